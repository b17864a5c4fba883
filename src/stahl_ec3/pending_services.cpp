/* TEMPORARY stand-ins for services of other modules that are not in the tree
   yet; weak, so that the owners' versions take precedence as they land. */
#include "stahl_ec3/pending_services.h"

#include <cstdlib>

#include "kwvlib/kwvstdio.h"
#include "platform/vodudiredu.h"
#include "stahl_ec3/textout.h"

__attribute__((weak)) void Print_User_Comment(PrintStream* s, const char* text)
{
    Print_List_Text(s, "%s\n", text);
}

__attribute__((weak)) void Abort_Out_Of_Memory(void)
{
    exit(0);
}

__attribute__((weak)) void Init_Host_Stdio(void)
{
    Register_Stdio_Table();
    Set_MouseWheel_Activity(1);
}
