#include "kwvlib/blockver.h"

#include "base/run_mode.h"
#include "platform/vodudiredu.h"

int Check_Block_Version(int stored_version, int supported_version, int import_flag)
{
    if (stored_version <= supported_version || stored_version > 9998)
        return 1;
    if (!REFRESH_MODE) {
        if (import_flag)
            PrintMessage("%s", "!! ACHTUNG !!\nDie Importdatei ist aktueller als die Programmversion\n"
                               "Bitte fordern Sie eine neue Programmversion an.");
        else
            PrintMessage("%s", "!! ACHTUNG !!\nDie Eingabedatei ist aktueller als die Programmversion\n"
                               "Bitte aktualisieren Sie das Programm.");
    }
    return 0;
}
