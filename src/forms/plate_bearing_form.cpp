/* Basic component 12, a plate in bearing (EN 1993-1-8 3.6.1, Table 3.4),
   in the 2025 edition also an angle connected by one leg (3.10.3) with
   block tearing (3.10.2): the bolt set, the connected part, a packing plate
   and the bolt pattern in and across the force direction. The sketch
   shows the part in plan with its bolts, dimensions and bearing forces,
   the force acting to the left. */
#include "forms/plate_bearing_form.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/edition.h"
#include "fasteners/fastconn.h"
#include "forms/component_lines.h"
#include "forms/fastener_form.h"
#include "forms/factor_lines.h"
#include "forms/error_notes.h"
#include "forms/formconv.h"
#include "forms/material_forms.h"
#include "forms/profile_form.h"
#include "platform/vodudiredu.h"
#include "sketches/screen_prim.h"
#include "stahl_ec3/enddlg.h"
#include "stahl_ec3/textout.h"
#include "stahl_ec3/verdict.h"
#include "stahl_ec3/declared_in_use.h"
#include "stahl_ec3/file_fields.h"

/* Labels at x + 20, symbols at x + 170, values at x + 210, units at x + 275. */
static const FormColumns COLUMNS = {20, 170, 178, 210, 275};
static const int RIGHT_EDGE = 295;

/* What the form shows in another shape than the record. */
struct PlateBearingFormState {
    double n_s1, n_s2;          /* bolts in and across the force direction */
    int long_joint_shown;       /* the component found a long joint */
    int single_row_shown;       /* single lap with one bolt row */
    double L_j;                 /* mm, the derivation's length of the joint, shown only */
};

static PlateBearingFormState FORM = {1.0, 1.0, 0, 0, 0.0};

void Plate_Bearing_Record_To_Form(PlateBearingRecord* rec)
{
    if (!rec)
        return;
    /* the length of the joint is the component's: the record stores none */
    PlateBearingRecord used;
    Plate_Bearing_In_Use(rec, &used, nullptr);
    FORM.L_j = used.L_j;
    Fastener_Record_To_Form(&rec->fastener);
    FORM.n_s1 = rec->n_s1;
    FORM.n_s2 = rec->n_s2;
    FORM.long_joint_shown = FORM.L_j > 0.01;
    /* the single-lap rule holds with one bolt row, whatever p1 (then a
       neighbour's distance): the box stands where it takes effect */
    FORM.single_row_shown = used.m == 1 && used.n_s1 == 1;
}

void Plate_Bearing_Form_To_Record(PlateBearingRecord* rec)
{
    if (!rec)
        return;
    Fastener_Form_To_Record(&rec->fastener);
    rec->n_s1 = Form_Count_Or_Kept(FORM.n_s1, rec->n_s1);
    rec->n_s2 = Form_Count_Or_Kept(FORM.n_s2, rec->n_s2);
}

/* Greyed lines of this form are grey 130. */
static int _Text(int on)
{
    return on ? UI_BLACK : UI_GREY;
}

static int _Unit(int on)
{
    return on ? UI_MID_GREY : UI_GREY;
}

static void _Line(int view, int x, int y, const ValueLine& line, int on, int* slot)
{
    Add_Value_Line(view, x, y, COLUMNS, line, _Text(on), _Unit(on), slot);
}

/* The plate, or in the 2025 edition the angle, with the shear planes of a
   plate; y ends on the packing-plate line. */
static void _Part_Block(PlateBearingRecord* rec, int view, int x, int* y, int width, int on, int* slot)
{
    const int colour = _Text(on);
    const int y2025 = ACTIVE_EDITION == EDITION_2025;
    if (y2025)
        Add_Option_Button_to_View(view, x + 20, *y, "Blech", FONT_NORMAL, colour, 0, &rec->angle_flag, slot);
    else
        Add_Caption_to_View(view, x, *y, "Blech:", FONT_NORMAL, colour, 0);
    /* the angle of 2025, which 2010 does not compute: the check's condition */
    if (!y2025)
        Add_Error_Note(view, x + 70, *y, &rec->angle_flag, slot);
    /* the 2010 edition shows the plate; an angle stays for 2025 */
    if (Plate_Bearing_Angle_In_Use(rec)) {
        *y += FORM_PAIR_STEP;
        const DeclaredOption ANGLE[] = {{x + 20, *y, "einseitig angeschlossener Winkel", 1}};
        *y += Add_Declared_Options(view, ANGLE, FONT_NORMAL, colour, &rec->angle_flag, slot, &PLATE_BEARING_BLOCK,
                                   PLATE_BEARING_ANGLE);
        *y += FORM_PAIR_STEP;
        int wanted[] = {PROFILE_ANGLE, -1};
        const int y_source = *y;
        Profile_Sub_Form(&rec->angle, view, x + 20, y, FORM_LINE_STEP, FORM_PAIR_STEP, width, *slot, wanted,
                         PROFILE_FORM_MATERIAL, 0, 38, 0, nullptr);
        /* the leg's thickness the angle's road does not show: its note
           under the angle's source option */
        Add_Hidden_Angle_Notes(view, x + 40, y_source + FORM_PAIR_STEP, &rec->angle, slot);
        if (std::fabs(rec->angle.h - rec->angle.b_fo) > 0.01) {
            Add_Caption_to_View(view, x + 20, *y, "Anschluss von", FONT_NORMAL, colour, 0);
            *y += Add_Angle_Leg_Options(view, x + 140, *y, colour, &rec->leg, slot, &PLATE_BEARING_BLOCK,
                                        PLATE_BEARING_LEG);
            *y += FORM_LINE_STEP;
        }
        *y += 5;
        return;
    }
    Set_Plate_Sub_Form_Style(1);
    Plate_Sub_Form(&rec->plate, view, x + 70, y, FORM_LINE_STEP, FORM_PAIR_STEP, width, *slot, UI_BLACK,
                   SUB_FORM_THICKNESS | SUB_FORM_MATERIAL, "");
    if (y2025) {
        Add_Option_Button_to_View(view, x + 20, *y, "einseitig angeschlossener Winkel", FONT_NORMAL, colour, 1,
                                  &rec->angle_flag, slot);
        *y += 27;
    } else {
        *y += 5;
    }
    Add_Option_Button_to_View(view, x + 20, *y, "einschnittiger ...", FONT_NORMAL, colour, 1, &rec->m, slot);
    Add_Option_Button_to_View(view, x + 150, *y, "zweischnittiger Anschluss", FONT_NORMAL, colour, 2, &rec->m, slot);
    *y += FORM_LINE_STEP;
}

/* Edge distance, spacing and number of bolts in one direction; p_note
   (or null): what the spacing is computed as, under its field. */
static void _Pattern_Lines(int view, int x, int* y, double* e, double* p, double* n, const int* noted_n, const char* i,
                           const char* n_i, const char* p_note,
                           int on, int* slot)
{
    _Line(view, x, *y, {"Randabstand", "e", i, e, "%6.1f", Clamp_Non_Negative, "mm"}, on, slot);
    *y += FORM_LINE_STEP;
    _Line(view, x, *y, {"Lochabstand", "p", i, p, "%6.1f", Clamp_Non_Negative, "mm"}, on, slot);
    *y += FORM_LINE_STEP;
    if (p_note) {
        Add_Caption_to_View(view, x + 20, *y, p_note, FONT_NORMAL, on ? UI_RED : UI_SILVER, 0);
        *y += FORM_LINE_STEP;
    }
    _Line(view, x, *y, {"Anzahl Schrauben", "n", n_i, n, "%6.0f", Clamp_Non_Negative, "", noted_n}, on, slot);
    *y += FORM_SMALL_NOTE_STEP;
    Add_Caption_to_View(view, x + 20, *y, "je Schraubenreihe", FONT_SUBSCRIPT, _Text(on), 0);
}

void Plate_Bearing_Form(PlateBearingRecord* rec, int view, int x, int* y, int width, int enabled)
{
    if (!rec || !y)
        return;
    int* slot = Begin_Form(view, x, y, 12, enabled);
    const int on = Is_Enabled(*slot);
    const int colour = _Text(on);

    Add_Caption_to_View(view, x, *y, "Schrauben:", FONT_NORMAL, colour, 0);
    Fastener_Sub_Form(&rec->fastener, view, x + 70, y, FORM_LINE_STEP, FORM_PAIR_STEP, width, *slot,
                      PLATE_BEARING_FASTENER_PAGE, 1);
    _Part_Block(rec, view, x, y, width, on, slot);
    Add_Value_Line(view, x, *y, {0, 170, 176, 210, 275},
                   {"Futterblech:", "t", "p", &rec->t_p, "%6.1f", Clamp_Non_Negative, "mm"}, colour, _Unit(on), slot);
    *y += FORM_LINE_STEP;
    Add_Form_Separator(view, x, y, x + RIGHT_EDGE);

    /* a p1 stored with one row, a p2 with one bolt a row: the distance to
       a neighbouring bolt, said under the field as the list says it */
    PlateBearingRecord used;
    PlateBearingNotes notes;
    Plate_Bearing_In_Use(rec, &used, &notes);
    char p1_note[96], p2_note[96];
    snprintf(p1_note, sizeof p1_note, "%s", Plate_Bearing_P1_Neighbour_Text());
    Strip_Markup(p1_note, 1, 0);
    snprintf(p2_note, sizeof p2_note, "%s", Plate_Bearing_P2_Neighbour_Text());
    Strip_Markup(p2_note, 1, 0);

    Add_Caption_to_View(view, x, *y, "in Kraftrichtung:", FONT_NORMAL, colour, 0);
    *y += FORM_LINE_STEP;
    _Pattern_Lines(view, x, y, &rec->e1, &rec->p1, &FORM.n_s1, &rec->n_s1, "1", "s1",
                   notes.p1_neighbour ? p1_note : nullptr, on, slot);
    *y += FORM_LINE_STEP;
    if (FORM.long_joint_shown) {
        const int noted = Add_Declared_Check_Box(view, x + 40, *y, "langer Anschluss für", FONT_NORMAL, colour,
                                                 &rec->long_joint, slot, &PLATE_BEARING_BLOCK,
                                                 PLATE_BEARING_LONG_JOINT, {0, 0, "langer Anschluss"});
        Add_Caption_to_View(view, x + 170, *y, "L   =", FONT_NORMAL, colour, 0);
        Add_Caption_to_View(view, x + 176, *y + 2, "j", FONT_SUBSCRIPT, colour, 0);
        /* L_j is the component's: the distance of the outer bolt rows */
        Add_Float_to_View(view, x + 210, *y, &FORM.L_j, "%6.1f", FONT_NORMAL, UI_BROWN, &ITEM_DISABLED);
        Add_Caption_to_View(view, x + 275, *y, "mm", FONT_NORMAL, _Unit(on), 0);
        *y += noted;
        *y += FORM_LINE_STEP;
    }
    if (FORM.single_row_shown) {
        *y += Add_Declared_Check_Box(view, x + 40, *y, "einschnittiger Anschluss mit nur einer Schraubenreihe",
                                     FONT_NORMAL, colour, &rec->single_lap, slot, &PLATE_BEARING_BLOCK,
                                     PLATE_BEARING_SINGLE_LAP);
        *y += FORM_LINE_STEP;
    }
    Add_Caption_to_View(view, x, *y, "quer zur Kraftrichtung:", FONT_NORMAL, colour, 0);
    if (Plate_Bearing_Angle_In_Use(rec)) {     /* the plate's bolts across stay for 2010 */
        char bolts[40], note[48];
        Working_Value_Text(bolts, sizeof bolts, "", "einer Schraube");
        snprintf(note, sizeof note, "Winkel: %s", bolts);
        Add_Caption_to_View(view, x + 160, *y, note, FONT_NORMAL, on ? UI_RED : UI_SILVER, 0);
    }
    *y += FORM_LINE_STEP;
    _Pattern_Lines(view, x, y, &rec->e2, &rec->p2, &FORM.n_s2, &rec->n_s2, "2", "s2",
                   notes.p2_neighbour ? p2_note : nullptr, on, slot);
    *y += FORM_LINE_STEP;
    if (ACTIVE_EDITION == EDITION_2025) {
        Add_Form_Separator(view, x, y, x + RIGHT_EDGE);
        *y += Add_Declared_Check_Box(view, x + 20, *y, "Lochleibungsverformung begrenzen", FONT_NORMAL, colour,
                                     &rec->limit_deformation, slot, &PLATE_BEARING_BLOCK,
                                     PLATE_BEARING_DEFORMATION_LIMIT);
        *y += FORM_LINE_STEP;
        *y += Add_Declared_Check_Box(view, x + 20, *y, "Blockversagen von Schraubengruppen", FONT_NORMAL, colour,
                                     &rec->block_tearing, slot, &PLATE_BEARING_BLOCK, PLATE_BEARING_BLOCK_TEARING);
        *y += FORM_LINE_STEP;
    } else {
        /* the choices of 2025 that 2010 does not compute: the check's
           conditions under the count of the bolts across, where 2025
           shows their boxes below */
        const int count_row = *y - FORM_LINE_STEP - FORM_SMALL_NOTE_STEP;
        Add_Error_Note(view, x + COLUMNS.value, count_row, &rec->limit_deformation, slot);
        Add_Error_Note(view, x + COLUMNS.value, count_row, &rec->block_tearing, slot);
    }
    Add_Form_Separator(view, x, y, x + RIGHT_EDGE);

    const FactorLine factors[1] = {{"M2", &rec->gamma_M2}};
    Add_Partial_Factor_Lines(view, x, y, COLUMNS, "Materialsicherheitsbeiwert", colour, &rec->std_factors,
                             &PLATE_BEARING_BLOCK, PLATE_BEARING_STD_FACTORS, factors, 1, enabled, slot);
    End_Form(enabled);
}

/* ---- Sketch ---- */

/* A dimension with its two extension lines: across y from ya to yb at the
   x values (horizontal dimension at yd), or along x (vertical at xd). The
   horizontal one lies in the narrow strip below the plate: its label stands
   beyond its second end, outside the extension line. */
/* How far below the plate the e1 / p1 dimension runs, in pixels. */
static const int DIMENSION_STRIP_OFFSET = 10;

static void _Dimension_X(int xa, int xb, int ya, int yb, int yd, const char* label)
{
    Draw_Line(xa, ya, xa, yb, UI_BLACK, 1);
    Draw_Line(xb, ya, xb, yb, UI_BLACK, 1);
    Draw_Screen_Dimension(xa, yd, xb, yd, label, DIMENSION_LABEL_BEYOND);
}

static void _Dimension_Y(int ya, int yb, int xa, int xb, int xd, const char* label)
{
    Draw_Line(xa, ya, xb, ya, UI_BLACK, 1);
    Draw_Line(xa, yb, xb, yb, UI_BLACK, 1);
    Draw_Screen_Dimension(xd, ya, xd, yb, label, 1);
}

/* Pixels right of a dimension line across the force that its label takes
   (Draw_Screen_Dimension writes it 4 px beside the line in its font), with
   2 px clear of the sketch's right end: at least the 10 px the line
   always kept. */
static int _Across_Label_Room(void)
{
    int ext[4];
    Pop_RFont(0x1000);
    const int width = std::max(pxQTxX("e2", 2, ext), pxQTxX("p2", 2, ext));
    Push_RFont();
    return std::max(0, 4 + width + 2 - 10);
}

int Plate_Bearing_Sketch(PlateBearingRecord* stored, int x0, int y0, int x1, int y1, double s, int* used_height)
{
    if (!stored)
        return 0;
    if (used_height)
        *used_height = y1 - y0;
    if (Show_Sketch_Error_If(Plate_Bearing_Check(stored, nullptr, 0, 0), x0 + 30, y0 + 30))
        return 1;
    PlateBearingRecord used;            /* drawn as the edition computes it */
    Plate_Bearing_Drawn(stored, &used);
    const FastenerRecord* f = &used.fastener;
    const double d = f->d, e1 = used.e1, e2 = used.e2, p1 = used.p1, p2 = used.p2;
    const int n1 = used.n_s1, n2 = used.n_s2;
    const int angle = Plate_Bearing_Angle_In_Use(&used);

    /* a missing spacing or edge distance is drawn at 5 d or 3 d, with a
       second bolt (unfilled) to show it */
    /* a distance not given is drawn at a size of the bolt's */
    const double P_1 = Distance_Given(p1) ? p1 : 5.0 * d;
    const double E_2 = Distance_Given(e2) ? e2 : 3.0 * d;
    const double P_2 = Distance_Given(p2) ? p2 : 3.0 * d;
    const int N_1 = n1 > 1 ? n1 : (Distance_Given(p1) ? 2 : 1);
    const int N_2 = n2 > 1 ? n2 : (Distance_Given(p2) ? 2 : 1);
    const ProfileRecord* L = &used.angle;
    const double B = angle ? (used.leg == 1 ? L->h : L->b_fo) : (N_2 - 1) * P_2 + 2.0 * E_2;

    /* the dimensions across the force stand right of the part, their
       labels beside the line: the line keeps the labels' room inside x1,
       where a narrow part (small p2, e2) lets the width set the scale and
       the sketch reach the frame's edge */
    const int X_D = x1 - 10 - _Across_Label_Room();
    const int X_R = X_D - 10;
    const int X_1 = X_R - Round_Pixel(0.5 * P_1 * s) - (N_1 - 1) * Round_Pixel(P_1 * s);
    const int Y0 = y0 + 10;
    const int Y_B = Y0 + Round_Pixel(B * s);

    if (!Distance_Given(e1)) {
        Draw_Rect(x0 + 10, Y0, X_R, Y_B, UI_LIGHT_BLUE, -1, -1);
        Draw_Line(x0 + 10, Y0, X_R, Y0, UI_BLACK, 1);
        Draw_Line(x0 + 10, Y_B, X_R, Y_B, UI_BLACK, 1);
    } else {
        const int X_e = X_1 - Round_Pixel(e1 * s);
        /* the member behind the part */
        Draw_Rect(x0 + 10, Y0, X_e, Y_B, UI_PALE_BLUE, -1, -1);
        Draw_Line(x0 + 10, Y0, X_e, Y0, UI_BLACK, 1);
        Draw_Line(x0 + 10, Y_B, X_e, Y_B, UI_BLACK, 1);
        Draw_Rect(X_e, Y0, X_R, Y_B, UI_LIGHT_BLUE, -1, -1);
        Draw_Line(X_e, Y0, X_R, Y0, UI_BLACK, 1);
        Draw_Line(X_e, Y_B, X_R, Y_B, UI_BLACK, 1);
        Draw_Line(X_e, Y0, X_e, Y_B, UI_BLACK, 1);
        if (angle) {
            /* the outstanding leg's face */
            const double t = used.leg == 1 ? L->t_fo : L->t_w;
            Draw_Line(X_e, Y_B - Round_Pixel(t * s), X_R, Y_B - Round_Pixel(t * s), UI_BLACK, 1);
        }
    }

    int R, b, a;
    if (f->countersunk && f->t_ks > 0.1) {
        R = 0;
        b = Round_Pixel(0.5 * d * s);
        a = Round_Pixel(0.5 * f->s * s);
    } else {
        R = Round_Pixel(0.5 * d * s);
        b = Round_Pixel(0.5 * f->e * s);
        a = f->washers == 2 ? Round_Pixel(0.5 * f->washer_d * s) : 0;
    }
    const int Y_1 = Y0 + Round_Pixel(E_2 * s);
    for (int j = 0; j < N_2; j++) {
        const int y = Y_1 + j * Round_Pixel(P_2 * s);
        for (int k = 0; k < N_1; k++) {
            const int real = j < n2 && (k == 0 || k < n1);
            Draw_Bolt_Top_View(X_1 + Round_Pixel(k * P_1 * s), y, R, b, a, real ? UI_LIGHT_GREEN : -1, UI_GREEN);
        }
    }

    pxFgc(UI_BLACK);
    /* e1 and p1 in the strip below the plate (the page's frame leaves 10 px
       and its margin below it): the extension lines from the plate's edge,
       the dimension and its labels well above the frame's bottom edge */
    const int Y_D = Y_B + DIMENSION_STRIP_OFFSET;
    if (Distance_Given(p1))
        _Dimension_X(X_1, X_1 + Round_Pixel(P_1 * s), Y_B, Y_D + 8, Y_D, "p1");
    if (Distance_Given(e1))
        _Dimension_X(X_1, X_1 - Round_Pixel(e1 * s), Y_B, Y_D + 8, Y_D, "e1");
    if (Distance_Given(e2))
        _Dimension_Y(Y0, Y0 + Round_Pixel(e2 * s), X_R, X_D + 10, X_D, "e2");
    int last = Y_1;
    if (Distance_Given(p2)) {
        const int spacings = (n2 > 2 ? n2 : 2) - 1;
        for (int j = 0; j < spacings; j++) {
            const int y = Y_1 + j * Round_Pixel(P_2 * s);
            _Dimension_Y(y, y + Round_Pixel(P_2 * s), X_R, X_D + 10, X_D, "p2");
            last = y + Round_Pixel(P_2 * s);
        }
    }
    if (!angle && Distance_Given(e2))
        Draw_Screen_Dimension(X_D, last, X_D, last + Round_Pixel(e2 * s), "e2", 1);

    int A = Round_Pixel(0.8 * e1 * s);
    if (A <= 14)
        A = 15;
    char label[32];
    if (n1 * n2 > 1)
        snprintf(label, sizeof label, "Fb/%d", n1 * n2);
    else
        snprintf(label, sizeof label, "Fb");
    pxFgc(UI_DARK_RED_2);
    for (int j = 0; j < n2; j++)
        Draw_Screen_Force_Arrow_Placed(X_1 - A, Y_1 + j * Round_Pixel(P_2 * s), A, 1, label, 0.0,
                                       FORCE_LABEL_BEYOND);
    pxFgc(UI_BLACK);
    return 0;
}
