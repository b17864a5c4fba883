#include <cstdio>

#include "fuzz/fuzz_targets.h"
#include "qeltextr/xmasque.h"

/* A section mask in its text form, and the same bytes as one stress-strain
   line on its own. */
int Fuzz_Mask_Text(const uint8_t* data, size_t size)
{
    FILE* f = std::fopen(Fuzz_File("Mask.TXT", data, size), "rb");
    if (!f)
        return 0;
    SectionMask* mask = Read_Section_Mask(f);
    if (mask) {
        FILE* trace = std::fopen("/dev/null", "w");
        if (trace) {
            Dump_Section_Mask(trace, mask);
            std::fclose(trace);
        }
        Free_Section_Mask(mask);
    }
    std::rewind(f);
    StressStrainLine* line = Read_Stress_Strain_Line(f, nullptr);
    if (line)
        Free_Stress_Strain_Line(line);
    std::fclose(f);
    return 0;
}
