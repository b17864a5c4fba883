#include "forms/factor_lines.h"

#include <algorithm>

#include "formkit/views.h"
#include "forms/option_sides.h"
#include "platform/print_symbols.h"
#include "platform/vodudiredu.h"
#include "stahl_ec3/enddlg.h"
#include "stahl_ec3/file_fields.h"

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
                       {nullptr, G_GAMMA, factors[i].index, factors[i].value, "%6.2f", Clamp_Non_Negative, unit},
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
