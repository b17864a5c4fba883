/* TEMPORARY stand-ins for services of other modules that are not in the tree
   yet; each goes as soon as its owner's version is there. */
#include "stahl_ec3/pending_services.h"

#include <cctype>
#include <cstdarg>
#include <cstdlib>
#include <cstring>

#include "stahl_ec3/stahl_ec3.h"

/* weak, so that the owners' versions take precedence as they land */
#define PENDING_WEAK __attribute__((weak))

extern const char LINE_LEAD[];
PENDING_WEAK extern const char LINE_LEAD[] = "";
PENDING_WEAK int EC3_NOTICE_PENDING;
PENDING_WEAK int ACTIVE_EDITION;

static int text_state;          /* 0 closed, 2 line start, 3 mid-line */

PENDING_WEAK int Print_List_Text(PrintStream* s, const char* format, ...)
{
    char buffer[1000];
    va_list ap;
    va_start(ap, format);
    int n = vsnprintf(buffer, sizeof buffer, format, ap);
    va_end(ap);
    if (!s || n < 0 || n >= (int)sizeof buffer)
        return -1;
    if (text_state == 0) {
        fprintf(s, "\n#SHOWPARA\n0x0\n4\n-1\n");
        text_state = 2;
    }
    for (const char* p = buffer; *p; p++) {
        if (text_state == 2)
            fputc(' ', s);
        fputc(*p, s);
        text_state = (*p == '\n') ? 2 : 3;
    }
    return 0;
}

PENDING_WEAK int End_Print_List_Text(PrintStream* s)
{
    if (!s || text_state == 0)
        return -1;
    if (text_state == 3)
        fputc('\n', s);
    fprintf(s, "#END_OF_TEXT\n0x0\n-1\n");
    text_state = 0;
    return 0;
}

PENDING_WEAK void New_Print_Paragraph(void) {}
PENDING_WEAK void Add_Paragraph_Space(double) {}
PENDING_WEAK void Init_Host_Stdio(void) {}

PENDING_WEAK void Set_Edition(int edition)
{
    ACTIVE_EDITION = edition;
    Set_Standards_Edition(edition);
}

PENDING_WEAK int Check_Block_Version(int stored, int supported, int)
{
    if (stored <= supported || stored > 9998)
        return 1;
    if (!REFRESH_MODE)
        PrintMessage("%s", "!! ACHTUNG !!\nDie Eingabedatei ist aktueller als die Programmversion\n"
                           "Bitte aktualisieren Sie das Programm.");
    return 0;
}

PENDING_WEAK int Tilde_To_Blank(char* text)
{
    int other = 0;
    for (char* p = text; *p; p++) {
        if (*p == '~')
            *p = ' ';
        else
            other = 1;
    }
    return other;
}

PENDING_WEAK int Trim_Blanks(char* text)
{
    if (!text || !text[0])
        return 0;
    size_t n = strlen(text);
    while (n > 0 && text[n - 1] == ' ')
        text[--n] = '\0';
    size_t k = 0;
    while (text[k] == ' ')
        k++;
    memmove(text, text + k, n - k + 1);
    return 1;
}

PENDING_WEAK void Print_User_Comment(PrintStream* s, const char* text)
{
    Print_List_Text(s, "%s\n", text);
}

static char prefix[261];

PENDING_WEAK const char* Set_File_Prefix(const char* path)
{
    snprintf(prefix, sizeof prefix, "%s", path ? path : "");
    return prefix;
}

PENDING_WEAK FILE* Open_Prefixed_File(const char* suffix, const char* mode)
{
    char name[300];
    snprintf(name, sizeof name, "%s%s", prefix, suffix ? suffix : "");
    return Host_Fopen(name, mode);
}

PENDING_WEAK char* Build_Prefixed_Path(char* buffer, const char* suffix, int size)
{
    if (!buffer)
        return nullptr;
    int n = snprintf(buffer, (size_t)size, "%s%s", prefix, suffix ? suffix : "");
    return n < size ? buffer : nullptr;
}

PENDING_WEAK void Abort_Out_Of_Memory(void)
{
    exit(0);
}

static char nad_name[100] = "";

PENDING_WEAK void Init_NAD_Hook(int) {}

PENDING_WEAK int Set_NAD_By_Name(const char* name)
{
    if (name && strcmp(name, "EC-Standardparameter") == 0)
        snprintf(nad_name, sizeof nad_name, "%s", name);
    else
        snprintf(nad_name, sizeof nad_name, "Deutschland");
    return 0;
}

PENDING_WEAK int Read_Legacy_NAD_Section(FILE*) { return 0; }
PENDING_WEAK const char* Get_Legacy_NAD_Name(void) { return "*** unbekannt ***"; }

PENDING_WEAK void Read_Active_NAD_Name(FILE* fp)
{
    Set_NAD_By_Name(nullptr);
    (void)fp;
}

PENDING_WEAK void Write_Active_NAD_Name(FILE* fp)
{
    if (!nad_name[0])
        Set_NAD_By_Name(nullptr);
    fprintf(fp, "\n\nACTIV_NADNAME\n«%s»\n", nad_name);
}

PENDING_WEAK const char* Get_NAD_Display_Name(void)
{
    if (!nad_name[0])
        Set_NAD_By_Name(nullptr);
    return nad_name;
}

PENDING_WEAK void Set_Standards_Edition(int) {}

PENDING_WEAK int Read_Partial_Factors(FILE* fp, PartialFactors* pf)
{
    int version = 0;
    if (!fp || !pf || fscanf(fp, "%d", &version) != 1 || !Check_Block_Version(version, 3, 0))
        return 1;
    if (fscanf(fp, "%d", &pf->from_annex) != 1)
        return 1;
    int n = 9 + (version >= 1) + (version >= 2) + (version >= 3);
    for (int i = 0; i < n; i++)
        if (fscanf(fp, "%lf", &pf->values[i]) != 1)
            return 1;
    return 0;
}
