#include "stahl_ec3/prlist.h"

#include "kwvlib/kwvfile.h"
#include "stahl_ec3/stahl_ec3.h"
#include "stahl_ec3/textout.h"

PrintStream* Open_Print_List(const char* code, const char* name, int no_new_page,
                             double reserved_cm, int numbering_suppressed)
{
    (void)reserved_cm;
    (void)numbering_suppressed;
    PrintStream* s = Open_Prefixed_File(PRINT_SUFFIX, "w");
    if (!s)
        return nullptr;
    if (!no_new_page)
        fprintf(s, "#NEWPAGE\n");
    End_Print_List_Text(s);
    New_Print_Paragraph();
    /* contents entry: " POS. code: name", " name" without a code, or an
       empty line */
    if (code && code[0]) {
        if (name && name[0])
            fprintf(s, "#CONTENTS\n POS. %s: %s\n", code, name);
        else
            fprintf(s, "#CONTENTS\n POS. %s\n", code);
    } else if (name && name[0]) {
        fprintf(s, "#CONTENTS\n %s\n", name);
    } else {
        fprintf(s, "#CONTENTS\n\n");
    }
    return s;
}

void Generate_Print_List(JobRecord* job, int component, PrintStream* s)
{
    if (!job)
        return;
    Component_Clear(job, component);
    if (s)
        Print_List_Text(s, "Gk %d, %s\n", component, Component_Title(component, 0));
    if (Component_Compute(job, component, s, job->print.detail) != 0)
        job->calc_failed = 1;
}

void Close_Print_List(PrintStream* s)
{
    if (!s)
        return;
    End_Print_List_Text(s);
    fclose(s);
}
