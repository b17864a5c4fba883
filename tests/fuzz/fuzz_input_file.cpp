#include <cstring>
#include <string>

#include "fuzz/fuzz_targets.h"
#include "kwvlib/kwvfile.h"
#include "stahl_ec3/job.h"
#include "stahl_ec3/stahl_ec3.h"

/* The input data file is read as the batch run reads it, once for every
   icon number: the component block of each component, the frame blocks and
   the national-annex block. */
int Fuzz_Input_File(const uint8_t* data, size_t size)
{
    std::string path = Fuzz_File("F_01.INP", data, size);
    Set_File_Prefix(path.substr(0, path.size() - std::strlen("_01.INP")).c_str());
    std::snprintf(INPUT_SUFFIX, sizeof INPUT_SUFFIX, "_01.INP");
    REFRESH_MODE = 1;
    for (int icon = COMPONENT_ICON_FIRST; icon <= COMPONENT_ICON_LAST; ++icon) {
        CURRENT_COMPONENT = Icon_To_Component(icon);
        Load_Job();
    }
    return 0;
}
