/* TEMPORARY stand-ins until the profile subsystem provides its default
   profiles and the profile print: a parametrised equal angle L 120 X 10 and
   a one-line description. */
#include "stahl_ec3/komponenten/pending_profile_defaults.h"

#include <cstring>

#include "stahl_ec3/textout.h"
#include "stahl_ec3/verdict.h"

void Profile_Print(const ProfileRecord* p, PrintStream* stream, int long_form, int values, int flags)
{
    (void)long_form;
    (void)values;
    (void)flags;
    if (!p || !stream)
        return;
    char name[PROFILE_NAME_SIZE];
    std::snprintf(name, sizeof name, "%s", p->name);
    Trim_Blanks(name);
    Print_List_Text(stream, "%s%s  (l╬\\1╬r = %.1lf mm, t╬\\1╬r = %.1lf mm, l╬\\2╬r = %.1lf mm, t╬\\2╬r = %.1lf mm)\n",
                    LINE_LEAD, name, p->h, p->t_w, p->b_fo, p->t_fo);
}
