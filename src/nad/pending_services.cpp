/* TEMPORARY weak stand-ins for frame and platform services (environment,
   file opening, the «» name reader, the block-version test). Removed as soon
   as the owners' definitions are on main; the weak binding lets theirs win. */
#include "nad/pending_services.h"

#include <cstdlib>
#include <string>

__attribute__((weak)) const char* KWVGetEnv(const char* name)
{
    const char* v = getenv(name);
    return (v && *v) ? v : nullptr;
}

__attribute__((weak)) FILE* Host_Fopen(const char* path, const char* mode)
{
    if (!path || !mode) return nullptr;
    std::string p(path);
    for (char& c : p) if (c == '\\') c = '/';
    return fopen(p.c_str(), mode);
}

__attribute__((weak)) int Read_Guillemet_String(FILE* stream, char* buffer)
{
    int c;
    buffer[0] = 0;
    do { c = fgetc(stream); } while (c == ' ' || c == '\t' || c == '\n' || c == '\r');
    if (c != 0xAE) return 0;
    int n = 0;
    while ((c = fgetc(stream)) != EOF && c != 0xAF) {
        if (n < 99) buffer[n++] = (char)c;
    }
    buffer[n] = 0;
    return n;
}

__attribute__((weak)) int Check_Block_Version(int stored, int supported, int import_flag)
{
    (void)import_flag;
    return (stored <= supported || stored > 9998) ? 1 : 0;
}

__attribute__((weak)) int pxDrawPartialTransparentDIB(const char*, int, int, int, int, int, int, int, int,
                                                      int, int, int, int, int)
{
    return 0;
}
