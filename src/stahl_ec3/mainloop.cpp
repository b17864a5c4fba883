#include "stahl_ec3/mainloop.h"

/* The interactive page comes with the screen of the host; until then an
   interactive start changes nothing and ends at once. */
int Run_Interactive(void)
{
    return 0;
}
