#include <cstdio>

#include "fuzz/fuzz_targets.h"
#include "kwvlib/kwvexport.h"

/* A file of the host's export format: its sections, the header object,
   every object after it until one cannot be read, and the keyed records
   with the values a reader takes from them. */
int Fuzz_Export_File(const uint8_t* data, size_t size)
{
    FILE* f = std::fopen(Fuzz_File("Export.EX2", data, size), "rb");
    if (!f)
        return 0;
    for (int section = 0; section < 4; ++section)
        Find_KXP_Section(f, section, 1);
    std::rewind(f);
    Free_KWVExport_Object(Read_KWVExport_Header(f));
    for (int k = 0; k < 1000; ++k) {
        KWVExportObject* o = Read_KWVExport_Object(f);
        if (!o)
            break;
        KWVObjectValues values;
        Get_KWVObject_Values(o, &values);
        KWVFrame frame;
        Get_KWVExport_Frame(o, &frame, 1, 0);
        Get_KWVExport_Text(o);
        Free_KWVExport_Object(o);
    }
    std::rewind(f);
    KWVKeyedRecord record;
    Reset_KWVKeyedRecord(&record);
    for (int k = 0; k < 1000 && Read_KWVKeyedRecord(f, nullptr, &record) == 1; ++k) {
        double values[8];
        Get_Result_Values(&record, nullptr, 8, values);
        Get_Result_Kmod(&record);
        Get_KWVKeyed_String(&record, 0);
    }
    Clear_KWVKeyedRecord(&record);
    std::fclose(f);
    return 0;
}
