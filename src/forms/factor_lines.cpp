#include "forms/factor_lines.h"

#include <algorithm>

#include "formkit/views.h"
#include "forms/option_sides.h"
#include "material/partial_factors.h"
#include "platform/print_symbols.h"
#include "platform/vodudiredu.h"
#include "stahl_ec3/enddlg.h"
#include "stahl_ec3/file_fields.h"

/* One slot per factor of a record, found again at every build; a factor
   not met before takes the slot used longest ago (a page shows far fewer
   factors than there are slots). */
static struct {
    const double* own;
    double shown;
} SHOWN_FACTORS[64];
static unsigned SHOWN_FACTORS_NEXT;

double* Partial_Factor_Shown(int standard, const char* index, double* own)
{
    if (!standard)
        return own;
    const int n = (int)(sizeof SHOWN_FACTORS / sizeof SHOWN_FACTORS[0]);
    int at = -1;
    for (int i = 0; i < n && at < 0; i++)
        if (SHOWN_FACTORS[i].own == own)
            at = i;
    if (at < 0) {
        at = (int)(SHOWN_FACTORS_NEXT++ % (unsigned)n);
        SHOWN_FACTORS[at].own = own;
    }
    SHOWN_FACTORS[at].shown = Annex_Factor_Of_Index(index);
    return &SHOWN_FACTORS[at].shown;
}

const double* Partial_Factor_Shown_Slot(const double* own)
{
    for (const auto& slot : SHOWN_FACTORS)
        if (own && slot.own == own)
            return &slot.shown;
    return nullptr;
}

void Keep_Own_Factors(int* standard, const FactorLine* factors, int n)
{
    OptionPart parts[16];
    int count = 0;
    for (int i = 0; i < n && count < 16; i++)
        parts[count++] = {factors[i].value, sizeof *factors[i].value};
    Keep_Option_Sides(standard, parts, count);
}

void Add_Partial_Factor_Lines(int view, int x, int* y, const FormColumns& columns, const char* caption, int text_colour,
                              int* standard, const BlockDecl* block, int field, const FactorLine* factors, int n,
                              int enabled, int* slot, const char* unit, int unit_colour)
{
    Keep_Own_Factors(standard, factors, n);
    Add_Caption_to_View(view, x, *y, caption, FONT_NORMAL, text_colour, 0);
    const int box_y = *y + FORM_PAIR_STEP;
    int* values = Take_Enable_Slot(enabled && !*standard);
    const int colour = Is_Enabled(*values) ? UI_BLACK : UI_BLUE;
    for (int i = 0; i < n; i++) {
        Add_Value_Line(view, x, *y, columns,
                       {nullptr, G_GAMMA, factors[i].index,
                        Partial_Factor_Shown(*standard, factors[i].index, factors[i].value), "%6.2f",
                        Clamp_Non_Negative, unit, factors[i].value},
                       colour, unit_colour >= 0 ? unit_colour : colour, values);
        *y += FORM_LINE_STEP;
    }
    /* the box beside them; a kept value's note under the box or the last
       factor, whichever is lower, and a line's room below it */
    const int noted = std::max(box_y, *y - FORM_LINE_STEP);
    if (Add_Declared_Check_Box(view, x + 20, box_y, "genormt", FONT_NORMAL, text_colour, standard, slot, block, field,
                               {x + 20, noted}))
        *y = noted + FORM_NOTE_STEP + FORM_LINE_STEP;
}
