#include <cstdio>

#include "fuzz/fuzz_targets.h"
#include "stahl_ec3/komponenten/tstub.h"
#include "tstub_module/tstub_module.h"

/* The input-file block of the stand-alone T-stub and fastener component,
   and the same bytes as the T-stub block in tension and in compression. */
int Fuzz_TStub_Block(const uint8_t* data, size_t size)
{
    FILE* f = std::fopen(Fuzz_File("TStub.INP", data, size), "rb");
    if (!f)
        return 0;
    static FastenerWeldTStubRecord record;
    Fastener_Weld_TStub_Init(&record);
    Fastener_Weld_TStub_Read(f, &record);
    std::rewind(f);
    static TStub tstub;
    Init_TStub(&tstub);
    Read_TStub(f, &tstub);
    std::rewind(f);
    static CompressionTStub compression;
    Init_TStub_Compression(&compression);
    Read_TStub_Compression(f, &compression);
    std::fclose(f);
    return 0;
}
