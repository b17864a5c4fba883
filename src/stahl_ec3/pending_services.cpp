/* TEMPORARY stand-in for the start-up call of the text writer's module;
   weak, so that the owner's version takes precedence as it lands. */
#include "kwvlib/kwvstdio.h"
#include "platform/vodudiredu.h"
#include "stahl_ec3/textout.h"

__attribute__((weak)) void Init_Host_Stdio(void)
{
    Register_Stdio_Table();
    Set_MouseWheel_Activity(1);
}
