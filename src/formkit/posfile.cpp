#include "formkit/posfile.h"

#include <cstdio>
#include <cstring>

#include "platform/hostfs.h"

PositionTitle POSITION_TITLE;
char POSITION_FILE_SUFFIX[16];

/* One whole line: its first size - 1 characters are kept, the rest and the
   line end ("\n" or "\r\n") are dropped. 0 at the end of the file. */
static int _Read_Whole_Line(FILE* fp, char* buffer, int size)
{
    int n = 0;
    int c = fgetc(fp);
    if (c == EOF)
        return 0;
    while (c != EOF && c != '\n') {
        if (n < size - 1)
            buffer[n++] = (char)c;
        c = fgetc(fp);
    }
    if (n > 0 && buffer[n - 1] == '\r')
        n--;
    buffer[n] = '\0';
    return 1;
}

static void _Copy_Cut(char* dst, int size, const char* src, int length)
{
    if (length > size - 1)
        length = size - 1;
    memcpy(dst, src, (size_t)length);
    dst[length] = '\0';
}

/* Two layouts: three lines or more (a line that is not used, the code, the
   name), or one line "code:name". */
int Read_Position_File(const char* path)
{
    char line1[1024], line2[1024], line3[1024];
    POSITION_TITLE.code[0] = '\0';
    POSITION_TITLE.name[0] = '\0';
    if (!path)
        return 1;
    FILE* fp = Host_Fopen(path, "r");
    if (!fp)
        return 1;
    if (!_Read_Whole_Line(fp, line1, sizeof line1)) {
        fclose(fp);
        return 1;
    }
    if (_Read_Whole_Line(fp, line2, sizeof line2)) {
        _Copy_Cut(POSITION_TITLE.code, sizeof POSITION_TITLE.code, line2, (int)strlen(line2));
        if (!_Read_Whole_Line(fp, line3, sizeof line3)) {
            fclose(fp);
            return 1;
        }
        _Copy_Cut(POSITION_TITLE.name, sizeof POSITION_TITLE.name, line3, (int)strlen(line3));
        fclose(fp);
        return 0;
    }
    const char* colon = strchr(line1, ':');
    if (colon) {
        _Copy_Cut(POSITION_TITLE.code, sizeof POSITION_TITLE.code, line1, (int)(colon - line1));
        _Copy_Cut(POSITION_TITLE.name, sizeof POSITION_TITLE.name, colon + 1, (int)strlen(colon + 1));
    } else {
        _Copy_Cut(POSITION_TITLE.code, sizeof POSITION_TITLE.code, line1, (int)strlen(line1));
    }
    fclose(fp);
    return 0;
}

int Read_Position_Title(const char* identifier)
{
    char path[64];
    if (!identifier)
        identifier = "";
    snprintf(path, sizeof path, "%.4s%s", identifier, POSITION_FILE_SUFFIX);
    return Read_Position_File(path);
}
