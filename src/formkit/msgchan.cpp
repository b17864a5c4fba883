/* Program messages of the libraries. The module uses the default mode only:
   every message goes to the host's message box; none in batch mode. */
#include "formkit/msgchan.h"

#include "platform/vodudiredu.h"
#include "stahl_ec3/stahl_ec3.h"

#include <cstdarg>
#include <cstdio>

int Print_Program_Message(const char* format, ...)
{
    if (!format || !format[0] || REFRESH_MODE)
        return 0;
    char text[500];
    va_list args;
    va_start(args, format);
    vsnprintf(text, sizeof text, format, args);
    va_end(args);
    /* Leading codes (a caret and one character) are not shown. */
    const char* shown = text;
    while (shown[0] == '^' && shown[1])
        shown += 2;
    PrintMessage("%s", shown);
    return 1;
}
