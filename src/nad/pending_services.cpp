/* TEMPORARY weak stand-in for the block-version test of the frame. Removed as
   soon as the owner's definition is on main; the weak binding lets it win. */
#include "nad/pending_services.h"

__attribute__((weak)) int Check_Block_Version(int stored, int supported, int import_flag)
{
    (void)import_flag;
    return (stored <= supported || stored > 9998) ? 1 : 0;
}
