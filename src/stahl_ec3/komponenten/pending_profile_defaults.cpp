/* TEMPORARY stand-ins until the profile subsystem provides its default
   profiles and the profile print: a parametrised equal angle L 120 X 10 and
   a one-line description. */
#include "stahl_ec3/komponenten/pending_profile_defaults.h"

#include <cstring>

#include "stahl_ec3/textout.h"
#include "stahl_ec3/verdict.h"

/* EN 10056-1: L 120 x 120 x 10, root radius r1 = 13 mm. */
int Profile_Default_L120x10(ProfileRecord* p)
{
    if (!p)
        return 1;
    Profile_Init(p);
    p->source = SOURCE_PARAMETRIC;
    p->type = PROFILE_ANGLE;
    p->h = 120.0;               /* leg 1 */
    p->t_w = 10.0;
    p->b_fo = 120.0;            /* leg 2 */
    p->t_fo = 10.0;
    p->rolled = 1;
    p->r_o = 13.0;
    Set_Default_Steel_Material(&p->material);
    std::snprintf(p->name, sizeof p->name, "%s", "L 120 X 10");
    Pad_Blanks(p->name, PROFILE_NAME_SIZE);
    Profile_Closed_Form_Values(p);
    return 0;
}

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
