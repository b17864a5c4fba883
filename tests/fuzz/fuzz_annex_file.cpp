#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "fuzz/fuzz_targets.h"
#include "nad/nad.h"
#include "nad/nad_files.h"

/* A national-annex file ("NAD/Version 1", the supplied and the user's
   annexes) read into a record of its own, and the same bytes as the old
   single annex file of the user's data, which is converted into user
   annexes once. */
int Fuzz_Annex_File(const uint8_t* data, size_t size)
{
    FILE* f = std::fopen(Fuzz_File("Annex.NAD", data, size), "r");
    if (f) {
        static NadRecord record;
        Init_NAD_Record_Blocks(&record);
        Read_NAD_File(f, &record);
        std::fclose(f);
    }

    /* the conversion reads DRAM\NADs-EC2.DEF when DRAM\NADS is not there */
    std::string old = Fuzz_File("NADs-EC2.DEF", data, size);
    std::string folder = old.substr(0, old.rfind('/'));
    std::error_code ec;
    std::filesystem::remove_all(folder + "/NADS", ec);
    const char* dram = std::getenv("DRAM");
    std::string saved = dram ? dram : "";
    setenv("DRAM", folder.c_str(), 1);
    Safeguard_Proper_Version();
    if (dram)
        setenv("DRAM", saved.c_str(), 1);
    else
        unsetenv("DRAM");
    return 0;
}
