/* EN 1990 block: placeholder set-up. */
#include "nad/nad_ec0.h"

#include <cstring>

void Init_NAD_EC0_Params(NadEc0Params* block)
{
    if (block)
        memset(block, 0, sizeof *block);
}
