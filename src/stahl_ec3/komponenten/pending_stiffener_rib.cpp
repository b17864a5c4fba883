/* TEMPORARY stand-in of the stiffener rib check: reports that the check
   could not run, so short stiffeners count as not effective. */
#include "stahl_ec3/komponenten/pending_stiffener_rib.h"

int Pending_Check_Stiffener_Rib(const ProfileRecord*, int, int, int, double, int, const SteelPlate*, double, double, double,
                        double, double, double, double, double* U, double* web_share, PrintStream*, int)
{
    if (U)
        *U = 0.0;
    if (web_share)
        *web_share = 0.0;
    return 1;
}
