/* Selection and warning sheets. Without the sheets the current annex stays
   as selected (the cancel road) and the warning offers no new choice. */
#include "nad/nad_select.h"
#include "nad/nad.h"

int Select_NAD_Dialog()
{
    return Activate_NAD();
}

int Show_NAD_Warning_Sheet(const char* requested, const char* substituted)
{
    (void)requested;
    (void)substituted;
    return 0;
}
