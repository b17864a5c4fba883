#include <cstdio>
#include <string>

#include "formkit/backup.h"
#include "formkit/verrec.h"
#include "fuzz/fuzz_targets.h"

/* A temporary backup left by an irregular end: compared with the regular
   save and with the current data, and read with a versioned-record reader
   as an editing program reads its data. */

namespace fuzz_backup_file {
namespace {

int _Write_Current(FILE* file)
{
    if (Begin_Record_Write(file, 2.0) != 0 || Write_Struct_Version(2.0) != 0)
        return 1;
    int i = 3;
    double d = 0.5;
    Write_Record_Field(&i, 'i');
    Write_Record_Field(&d, 'd');
    End_Struct_Write();
    return End_Record_Line() != 0 ? 1 : 0;
}

int _Read_Data(FILE* file)
{
    Fuzz_Read_Versioned_Fields(file);
    return 0;
}

int _Read_Opened(FILE* file, const char*)
{
    Fuzz_Read_Versioned_Fields(file);
    std::fclose(file);
    return 0;
}

}  // namespace
}  // namespace fuzz_backup_file

int Fuzz_Backup_File(const uint8_t* data, size_t size)
{
    std::string regular = Fuzz_File("Pos.DAT", data, size > 16 ? 16 : size);
    std::string backup = Fuzz_File("Pos.bak", data, size);
    std::string folder = backup.substr(0, backup.rfind('/') + 1);
    if (Setup_Temp_Backup(fuzz_backup_file::_Read_Data, fuzz_backup_file::_Write_Current, folder.c_str(), "Pos", regular.c_str(), nullptr) == 0) {
        Temp_Backup_Exists();
        Backup_Differs();
        Regular_Differs();
        Files_Differ(backup.c_str(), regular.c_str());
        Read_Temp_Backup_With(fuzz_backup_file::_Read_Opened);
        Read_File_With(fuzz_backup_file::_Read_Opened, regular.c_str());
    }
    return 0;
}
