/* EN 1995 block: placeholder set-up. */
#include "nad/nad_ec5.h"

#include <cstring>

void Init_NAD_EC5_Params(NadEc5Params* block)
{
    if (block)
        memset(block, 0, sizeof *block);
}
