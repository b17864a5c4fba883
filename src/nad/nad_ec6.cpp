/* EN 1996 block: placeholder set-up. */
#include "nad/nad_ec6.h"

#include <cstring>

void Init_NAD_EC6_Params(NadEc6Params* block)
{
    if (block)
        memset(block, 0, sizeof *block);
}
