#include "kwvlib/version_file.h"

#include <cstdio>
#include <cstring>

#include "platform/hostfs.h"
#include "platform/vodudiredu.h"

/* Reads one whole line (without "\n" and a "\r" before it) and keeps at most
   size - 1 bytes. -1 at the end of the file with nothing read. */
static int _Read_Version_Line(FILE* f, char* buf, int size)
{
    int n = 0, c, any = 0;
    while ((c = fgetc(f)) != EOF) {
        any = 1;
        if (c == '\n')
            break;
        if (n < size - 1)
            buf[n++] = (char)c;
    }
    if (n > 0 && buf[n - 1] == '\r')
        n--;
    buf[n] = 0;
    return any ? n : -1;
}

char* Read_Program_Version_Text(const char* product_folder)
{
    static char VERSION_TEXT[256];
    const char* exec = KWVGetEnv("EXEC");
    if (!exec || !product_folder)
        return nullptr;
    char path[1024];
    int len = snprintf(path, sizeof path, "%s\\%s\\VERSION", exec, product_folder);
    if (len < 0 || len >= (int)sizeof path)
        return nullptr;
    FILE* f = Host_Fopen(path, "r");
    if (!f)
        return nullptr;
    if (_Read_Version_Line(f, VERSION_TEXT, sizeof VERSION_TEXT) < 0) {
        fclose(f);
        return nullptr;
    }
    char line[4096];
    while (_Read_Version_Line(f, line, sizeof line) >= 0) {
        size_t text_len = strlen(VERSION_TEXT);
        for (char* p = line; (p = strchr(p, '<')) != nullptr; p++) {
            /* a patch mark: the two characters after '<' replace the last two */
            if (p[1] == 0 || p[2] == 0 || text_len < 2)
                continue;
            VERSION_TEXT[text_len - 2] = p[1];
            VERSION_TEXT[text_len - 1] = p[2];
        }
    }
    fclose(f);
    return VERSION_TEXT;
}
