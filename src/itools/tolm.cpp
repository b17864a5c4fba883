#include "itools/tolm.h"

#include <cstdarg>

static int CONSOLE_OUTPUT = 1;

int Print_to_Stream(FILE* stream, const char* format, ...)
{
    if (!stream || !format)
        return 0;
    va_list args;
    va_start(args, format);
    int written = vfprintf(stream, format, args);
    va_end(args);
    return written;
}

void Print_Console(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    vprintf(format, args);
    va_end(args);
}

void Set_Console_Output(int flag)
{
    CONSOLE_OUTPUT = flag;
}

void Print_Console_Debug(const char* format, ...)
{
    if (!CONSOLE_OUTPUT)
        return;
    va_list args;
    va_start(args, format);
    vprintf(format, args);
    va_end(args);
    fflush(stdout);
}
