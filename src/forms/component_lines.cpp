/*
 * Builds the form lines that several component forms share, from the top down: each of the first
 * and third functions takes the caller's running y, places its captions, boxes and fields there
 * and moves y on by what it used, kept-value notes included. The web plate remark and the angle
 * notes stand at a fixed place and leave y alone. State lives in the caller's record through
 * pointers, and an enable slot passed along decides whether a field can be edited.
 */
#include "forms/component_lines.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "fasteners/weld.h"
#include "forms/error_notes.h"
#include "platform/print_symbols.h"
#include "stahl_ec3/enddlg.h"
#include "stahl_ec3/file_fields.h"

// The height of the first box's note is held back in "given" until the list and "Vorgabe" are
// placed, so that all three share one line. The caller steps to the next line itself, whichever of
// the exits is taken.
void Add_Filler_Metal_Lines(int view, int x, int* y, const FillerColumns& c, const FillerFields& f, int on,
                            int* slot)
{
    const int colour = Form_Text_Colour(on);
    const int given = Add_Declared_Check_Box(view, x + c.box, *y, "Schweißzusatzwerkstoff bei hochfesten Blechen",
                                             FONT_NORMAL, colour, f.given, slot, f.block, f.given_field);
    if (!*f.given) {
        *y += given;
        return;
    }
    Add_List_to_View(view, x + c.list, *y, Filler_Metal_List(), FONT_NORMAL, 3, FILLER_METAL_COUNT, f.index,
                     *f.user ? &ITEM_DISABLED : slot);
    *y += given + Add_Declared_Check_Box(view, x + c.user, *y, "Vorgabe", FONT_NORMAL, colour, f.user, slot, f.block,
                                         f.user_field, {x + c.box + 20, *y + given});
    if (!*f.user)
        return;
    *y += FORM_LINE_STEP;
    Add_Value_Line(view, x, *y, c.strength,
                   {"Zugfestigkeit des Schweißzusatzwerkstoffs", "f", "u,FM", f.f_u_FM, "%6.1f", Clamp_Non_Negative,
                    "N/mm²"},
                   colour, Form_Unit_Colour(on), slot);
}

void Add_Web_Plate_Remark(int view, int x_remark, int x_mark, int y, double b_s, double b_used, double d_c,
                          double fillet, char* buffer, size_t size)
{
    (void)b_used;       /* the print list names a width the edition limits */
    // The wider case is tested first because such a plate also passes the second test. With d_c =
    // 200 and fillet = 20, b_s = 245 exceeds 239.99 (no contact), 210 exceeds only 199.99
    // (contact), and 190 gives "< dc = 200.0 mm". The 0.01 mm keeps a plate of equal width from
    // counting as narrower.
    if (b_s > d_c - 0.01 + 2.0 * fillet)
        snprintf(buffer, size, "= hwc (kein Kontakt)");
    else if (b_s > d_c - 0.01)
        snprintf(buffer, size, "= dc (Kontakt)");
    else
        snprintf(buffer, size, "< dc = %.1lf mm", d_c);
    Add_Caption_to_View(view, x_remark, y, buffer, FONT_NORMAL, UI_BROWN, 0);
    if (d_c - 0.01 > b_s)
        Add_Warning_Mark(view, x_mark, y);
}

void Add_Partial_Factor_Lines(int view, int x, int* y, const char* caption, const FormColumns& c, int* standard,
                              const BlockDecl* block, int field, int enabled, int on, int* slot,
                              const FactorLine* factors, int n)
{
    Keep_Own_Factors(standard, factors, n);
    const int text = Form_Text_Colour(on);
    Add_Caption_to_View(view, x, *y, caption, FONT_NORMAL, text, 0);
    const int box_y = *y + FORM_PAIR_STEP;
    /* "genormt": the factors come from the national annex, blue and fixed */
    int* values = Take_Enable_Slot(enabled && !*standard);
    const int colour = Is_Enabled(*values) ? UI_BLACK : UI_BLUE;
    for (int i = 0; i < n; i++) {
        Add_Value_Line(view, x, *y, c, {nullptr, G_GAMMA, factors[i].index,
                                        Partial_Factor_Shown(*standard, factors[i].index, factors[i].value),
                                        "%6.2f", Clamp_Non_Negative, "", factors[i].value},
                       colour, colour, values);
        *y += FORM_LINE_STEP;
    }
    /* the box beside them; a kept value's note under the box or the last
       factor, whichever is lower, and a line's room below it */
    const int noted = std::max(box_y, *y - FORM_LINE_STEP);
    // With y = 100, steps of 18 and 22 and two factors, the box is at 118 and the last factor at
    // 122, so a note goes by 122; with one factor the box is the lower of the two.
    if (Add_Declared_Check_Box(view, x + 20, box_y, "genormt", FONT_NORMAL, text, standard, slot, block, field,
                               {x + 20, noted}))
        *y = noted + FORM_NOTE_STEP + FORM_LINE_STEP;
}

void Add_Hidden_Angle_Notes(int view, int x, int y, const ProfileRecord* angle, const int* slot)
{
    if (!angle)
        return;
    const int parametric =
        Declared_In_Use(&PROFILE_BLOCK, PROFILE_SOURCE_FIELD, angle->source) == SOURCE_PARAMETRIC;
    /* named as the detailed lines of an angle name them */
    const struct {
        const double* value;
        const char* name;
        int shown;
    } LEGS[] = {
        {&angle->h, "Schenkellänge 1", parametric},
        {&angle->t_w, "Schenkeldicke 1", parametric},
        {&angle->b_fo, "Schenkellänge 2", parametric},
        {&angle->t_fo, "Schenkeldicke 2", 0},
    };
    // A parametric angle leaves only t_fo to report here; with another source all four legs are
    // passed on.
    for (const auto& leg : LEGS)
        if (!leg.shown)
            Add_Hidden_Error_Note(view, x, y, leg.value, slot, leg.name);
}
