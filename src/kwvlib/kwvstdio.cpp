/*
 * Gathers the C stream functions into one table that the host receives at start-up. Opening goes
 * through the file layer, the formatted calls go through small wrappers, and the remaining entries
 * are the C library's own functions.
 */
#include "kwvlib/kwvstdio.h"

#include "platform/hostfs.h"

#include <cstdarg>
#include <cstdio>

/* Opens through the file layer: the program forms host paths. */
static FILE* _Stdio_Fopen(const char* name, const char* mode)
{
    return Host_Fopen(name, mode);
}

static int _Stdio_Fscanf(FILE* f, const char* format, ...)
{
    // A variadic call cannot pass its "..." on, so this wrapper and the three after it hand a
    // va_list to the v-form and return its result unchanged.
    va_list args;
    va_start(args, format);
    int result = vfscanf(f, format, args);
    va_end(args);
    return result;
}

static int _Stdio_Fprintf(FILE* f, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    int result = vfprintf(f, format, args);
    va_end(args);
    return result;
}

static int _Stdio_Sscanf(const char* s, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    int result = vsscanf(s, format, args);
    va_end(args);
    return result;
}

static int _Stdio_Sprintf(char* buffer, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    int result = vsprintf(buffer, format, args);
    va_end(args);
    return result;
}

// The entries are matched by position, so their order has to follow the members of KWVStdioTable.
KWVStdioTable PROGRAM_STDIO_TABLE = {
    18,
    _Stdio_Fopen,
    fclose,
    fread,
    fwrite,
    ferror,
    _Stdio_Fscanf,
    _Stdio_Fprintf,
    fseek,
    ftell,
    fsetpos,
    fgetpos,
    fgets,
    fgetc,
    fputs,
    fputc,
    ungetc,
    _Stdio_Sscanf,
    _Stdio_Sprintf,
};

void Register_Stdio_Table(void)
{
    KWVSetStdioFctPtr(&PROGRAM_STDIO_TABLE);
}
