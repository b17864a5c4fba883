/* Block tag search inside annex files. */
#include "nad/nad_files.h"

#include <cstring>

/* One line of at most 299 characters; the rest of a longer line is dropped
   and "\r\n" counts as the line end. -1 at the end of the file. */
static int _Read_Tag_Line(FILE* f, char* line, int size)
{
    int n = 0, c;
    while ((c = fgetc(f)) != EOF && c != '\n') {
        if (n < size - 1)
            line[n++] = (char)c;
    }
    if (n > 0 && line[n - 1] == '\r')
        n--;
    line[n] = 0;
    if (c == EOF && n == 0)
        return -1;
    return n;
}

int Seek_NAD_Block_Tag(FILE* f, const char* tag, const char* stop_tag, int* version)
{
    if (!f || !tag)
        return 0;
    fpos_t start;
    if (fgetpos(f, &start) != 0)
        return 0;
    size_t tag_len = strlen(tag);
    size_t stop_len = stop_tag ? strlen(stop_tag) : 0;
    char line[300];
    while (_Read_Tag_Line(f, line, sizeof line) >= 0) {
        if (strncmp(line, tag, tag_len) == 0) {
            int v;
            if (version && sscanf(line + tag_len, "%d", &v) == 1)
                *version = v;
            return 1;
        }
        if (stop_len > 0 && strncmp(line, stop_tag, stop_len) == 0) {
            fsetpos(f, &start);
            return 2;
        }
    }
    clearerr(f);
    fsetpos(f, &start);
    return 0;
}

/* Until the annex files are read, every annex keeps the compiled-in values
   that activation has just filled in: nothing is loaded. */
int Load_NAD(int user_number, const char* supplied_name, NadRecord* record)
{
    (void)user_number;
    (void)supplied_name;
    (void)record;
    return 0;
}

void Safeguard_Proper_Version()
{
}
