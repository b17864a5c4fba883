/* Annex name section of the input data file. */
#include "nad/nad_infile.h"
#include "nad/nad.h"
#include "kwvlib/kwvtext.h"

#include <cstring>

/* Rewinds and stands after the first line that begins with the keyword;
   0 when there is none. */
static int _Find_Keyword_Line(FILE* f, const char* keyword)
{
    rewind(f);
    size_t len = strlen(keyword);
    char line[300];
    for (;;) {
        int n = 0, c;
        while ((c = fgetc(f)) != EOF && c != '\n')
            if (n < (int)sizeof line - 1)
                line[n++] = (char)c;
        line[n] = 0;
        if (strncmp(line, keyword, len) == 0)
            return 1;
        if (c == EOF)
            return 0;
    }
}

void Write_Active_NAD_Name(FILE* f)
{
    Ensure_NAD_Current();
    if (!f)
        return;
    fprintf(f, "\n\nACTIV_NADNAME\n");
    fprintf(f, "«%s»\n", Get_NAD_Name());
}

int Read_Active_NAD_Name(FILE* f)
{
    char name[NAD_NAME_SIZE];
    name[0] = 0;
    if (f && _Find_Keyword_Line(f, "ACTIV_NADNAME"))
        Read_Guillemet_String(f, name);
    name[NAD_NAME_SIZE - 1] = 0;
    if (name[0])
        return Set_NAD_By_Name(name);
    /* without a section "Deutschland" becomes current, without a warning */
    return Set_NAD_By_Name(nullptr);
}

/* Old embedded annexes are not read yet: every file counts as one without. */
int Read_Legacy_NAD_Section(FILE* f)
{
    (void)f;
    return 0;
}

const char* Get_Legacy_NAD_Name()
{
    return "*** unbekannt ***";
}
