#include <cstdio>

#include "formkit/verrec.h"
#include "fuzz/fuzz_targets.h"
#include "material/concrete_kn.h"

/* The concrete and reinforcing-steel records in kN/m² in a versioned record
   file, alternating until one fails. */
int Fuzz_KN_Records(const uint8_t* data, size_t size)
{
    FILE* f = std::fopen(Fuzz_File("Material.DAT", data, size), "rb");
    if (!f)
        return 0;
    if (Begin_Record_Read(f, 1.0) == 0) {
        for (int k = 0; k < 50; ++k) {
            ConcreteRecordKN concrete = {};
            ReinforcementRecordKN steel = {};
            if (Read_Concrete_Record_KN(&concrete) != 0 || Read_Reinforcement_Record_KN(&steel) != 0)
                break;
        }
    }
    std::fclose(f);
    return 0;
}
