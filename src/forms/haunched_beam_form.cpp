/* Basic component 20, a haunched beam in compression (EN 1993-1-8
   6.2.6.7): one material for beam, haunch and stiffeners; the haunch typed
   or taken from a T profile, its length and inclination; the beam typed or
   taken from an I profile; the sections at the column and at the end of
   the haunch; the welds between haunch and column. The sketch shows the
   joint in side view with the compression F_c in the haunch flange. */
#include "forms/haunched_beam_form.h"

#include <cmath>
#include <cstdio>

#include "base/edition.h"
#include "fasteners/weld.h"
#include "forms/error_notes.h"
#include "forms/factor_lines.h"
#include "forms/formconv.h"
#include "forms/material_forms.h"
#include "forms/option_sides.h"
#include "forms/profile_form.h"
#include "nad/nad.h"
#include "platform/print_symbols.h"
#include "platform/vodudiredu.h"
#include "sketches/screen_prim.h"
#include "stahl_ec3/enddlg.h"
#include "stahl_ec3/verdict.h"
#include "stahl_ec3/file_fields.h"

static const double PI = 3.14159265358979323846;

/* Symbols at x + 280 (subscripts 6 px right after "t", else 8), values at
   x + 330, units at x + 395. */
static const FormColumns COLUMNS = {40, 280, 288, 330, 395};
static const FormColumns COLUMNS_T = {40, 280, 286, 330, 395};
static const int RIGHT_EDGE = 415;

static const char* const CLASS_NAMES[4] = {"1", "2", "3", "4"};

/* What the page showed of the record, for the way back: the flange class
   (classes 1 to 4 as list rows 0 to 3), and the main material the ones the
   page does not show follow only after the user changed it there. */
struct HaunchedBeamFormState {
    KeptChoice section_class;
    FollowedMaterial followed;
};
static HaunchedBeamFormState FORM;

void Haunched_Beam_Record_To_Form(HaunchedBeamRecord* rec)
{
    if (!rec)
        return;
    rec->section_class = Form_Row_Of_Declared_Choice(rec->section_class, &HAUNCHED_BEAM_BLOCK,
                                                     HAUNCHED_BEAM_SECTION_CLASS, &FORM.section_class);
    rec->V_Ed_v *= 0.001;
    rec->contact *= 100.0;
    Followed_Material_Shown(&FORM.followed, &rec->material, rec->beam_junction && rec->stiffener);
}

/* Beam and haunch are of the main material; a stiffener shown on the form
   keeps its own. */
void Haunched_Beam_Form_To_Record(HaunchedBeamRecord* rec)
{
    if (!rec)
        return;
    rec->section_class = Form_Choice_Or_Kept(rec->section_class, &FORM.section_class);
    rec->V_Ed_v *= 1000.0;
    rec->contact *= 0.01;
    const int own_stiffener = rec->beam_junction && rec->stiffener;
    Follow_Material(&FORM.followed, &rec->material, own_stiffener, &rec->beam.material);
    Follow_Material(&FORM.followed, &rec->material, own_stiffener, &rec->haunch.material);
    if (!own_stiffener)
        Follow_Material(&FORM.followed, &rec->material, own_stiffener, &rec->stiffener_plate.material);
}

void Haunched_Beam_Clamp_Percent(double* value)
{
    if (*value < 0.0)
        *value = 0.0;
    if (*value > 100.0)
        *value = 100.0;
}

/* A value line with its label at x + label (20 or 40). */
static void _Line(int view, int x, int y, int label, const ValueLine& line, int colour, int unit, int* slot)
{
    FormColumns c = line.symbol && line.symbol[0] == 't' ? COLUMNS_T : COLUMNS;
    c.label = label;
    Add_Value_Line(view, x, y, c, line, colour, unit, slot);
}

/* Typed dimensions of the haunch or the beam: "Ausrundungsradius / " with
   the second half of its label 14 px lower. */
static void _Typed_Lines(int view, int x, int* y, const ValueLine* lines, int n, int colour, int unit, int* slot)
{
    for (int i = 0; i < n; i++) {
        _Line(view, x, *y, 40, lines[i], colour, unit, slot);
        if (i == n - 1) {
            *y += FORM_NOTE_STEP;
            Add_Caption_to_View(view, x + 40, *y, "Länge des Schweißnahtschenkels am Steg", FONT_NORMAL, colour, 0);
        }
        *y += FORM_LINE_STEP;
    }
}

static void _Profile_Block(ProfileRecord* profile, int view, int x, int* y, int width, int enabled, const int* types,
                           int n)
{
    int* slot = Take_Enable_Slot(enabled);
    int wanted[8];
    for (int i = 0; i < n && i < 8; i++)
        wanted[i] = types[i];
    Profile_Sub_Form(profile, view, x + 40, y, FORM_LINE_STEP, FORM_PAIR_STEP, width, *slot, wanted, 0, 0, 38, 0,
                     nullptr);
}

static void _Haunch_Block(HaunchedBeamRecord* rec, int view, int x, int* y, int width, int enabled, int colour,
                          int unit, int* slot)
{
    /* a kept switch shows the lines of the way it is computed */
    const int from_profile =
        Declared_In_Use(&HAUNCHED_BEAM_BLOCK, HAUNCHED_BEAM_HAUNCH_PROFILE, rec->haunch_from_profile);
    if (from_profile == 0) {
        const ValueLine lines[4] = {
            {"Stegdicke der Voute", "t", "w,v", &rec->t_w_v, "%6.1f", Clamp_Non_Negative, "mm"},
            {"Flanschdicke der Voute", "t", "f,v", &rec->t_f_v, "%6.1f", Clamp_Non_Negative, "mm"},
            {"Flanschbreite der Voute", "b", "f,v", &rec->b_f_v, "%6.1f", Clamp_Non_Negative, "mm"},
            {"Ausrundungsradius / ", "s", "v", &rec->s_v, "%6.1f", Clamp_Non_Negative, "mm"},
        };
        _Typed_Lines(view, x, y, lines, 4, colour, unit, slot);
    } else if (from_profile == 1) {
        static const int T_TYPES[] = {PROFILE_T, -1};
        _Profile_Block(&rec->haunch, view, x, y, width, enabled, T_TYPES, 2);
    }
}

static void _Beam_Block(HaunchedBeamRecord* rec, int view, int x, int* y, int width, int enabled, int colour,
                        int unit, int* slot)
{
    const int from_profile = Declared_In_Use(&HAUNCHED_BEAM_BLOCK, HAUNCHED_BEAM_BEAM_PROFILE, rec->beam_from_profile);
    if (from_profile == 0) {
        const ValueLine lines[5] = {
            {"Höhe des Trägers", "h", "b", &rec->h_b, "%6.1f", Clamp_Non_Negative, "mm"},
            {"Stegdicke des Trägers", "t", "w,b", &rec->t_w_b, "%6.1f", Clamp_Non_Negative, "mm"},
            {"Flanschdicke des Trägers", "t", "f,b", &rec->t_f_b, "%6.1f", Clamp_Non_Negative, "mm"},
            {"Flanschbreite des Trägers", "b", "f,b", &rec->b_f_b, "%6.1f", Clamp_Non_Negative, "mm"},
            {"Ausrundungsradius / ", "s", "b", &rec->s_b, "%6.1f", Clamp_Non_Negative, "mm"},
        };
        _Typed_Lines(view, x, y, lines, 5, colour, unit, slot);
    } else if (from_profile == 1) {
        static const int I_TYPES[] = {PROFILE_I, PROFILE_H, PROFILE_DIL, PROFILE_S, PROFILE_W, -1};
        _Profile_Block(&rec->beam, view, x, y, width, enabled, I_TYPES, 6);
    }
}

/* Lines in dark red while editable (the loads of the sections), grey 130
   otherwise. */
static int _Load_Colour(int on)
{
    return on ? UI_DARK_RED : UI_GREY;
}

static void _Column_Section(HaunchedBeamRecord* rec, int view, int x, int* y, int on, int* slot)
{
    Add_Caption_to_View(view, x + 20, *y, "Querschnittsklasse des Voutenflanschs", FONT_NORMAL, Form_Text_Colour(on),
                        0);
    /* the check refuses a kept class unless the German rules leave the
       class unused */
    Add_Choice_List(view, x + 330, *y, CLASS_NAMES, 4, 4, &rec->section_class, slot, &FORM.section_class, "Klasse");
    /* the check's note of the class, under the caption: the list stands
       at the form's right edge */
    Add_Error_Note(view, x + 20, *y, &rec->section_class, slot);
    *y += FORM_LINE_STEP;
    /* the shear at the column face enters only the 2010 edition without
       the German national rules */
    if (Get_NAD_NA_DE_Flag() == 0 && ACTIVE_EDITION == EDITION_2010) {
        _Line(view, x, *y, 20, {"Querkraft", "V", "Ed,v", &rec->V_Ed_v, "%6.1f", Clamp_Non_Negative, "kN"},
              _Load_Colour(on), Form_Unit_Colour(on), slot);
        *y += FORM_LINE_STEP;
    }
}

static void _Stiffener_Lines(HaunchedBeamRecord* rec, int view, int x, int* y, int width, int enabled)
{
    int* slot = Take_Enable_Slot(enabled);
    const int on = Is_Enabled(*slot);
    Plate_Sub_Form(&rec->stiffener_plate, view, x + 40, y, FORM_LINE_STEP, FORM_PAIR_STEP, width, *slot, UI_BLACK,
                   SUB_FORM_THICKNESS | SUB_FORM_WIDTH | SUB_FORM_LENGTH | SUB_FORM_MATERIAL, "st");
    /* on the length line: the material's "Stahlsorte" and "Kennung" lines,
       and with user values the two strength lines, lie below it */
    const int up = rec->stiffener_plate.material.user_values ? 110 : 66;
    Add_Caption_to_View(view, x + 255, Form_Field_Line(view, &rec->stiffener_plate.l, *y - up), "=0: zwischenliegend",
                        FONT_SUBSCRIPT, UI_BROWN, 0);
    const int colour = Form_Text_Colour(on);
    /* the cope is 1.5 s_b in the 2010 edition */
    Add_Value_Line(view, x, *y, {40, 120, 126, 150, 215},
                   {"Aussparung", "c", "st", &rec->c_st, "%6.1f", Clamp_Non_Negative, "mm"}, colour,
                   Form_Unit_Colour(on), ACTIVE_EDITION == EDITION_2025 ? slot : &ITEM_DISABLED);
    char note[40];
    snprintf(note, sizeof note, "= 0: cst = %.1lf x sb", 1.5);
    Add_Caption_to_View(view, x + 255, *y, note, FONT_SUBSCRIPT, UI_BROWN, 0);
    *y += FORM_LINE_STEP;
}

static void _Beam_Section(HaunchedBeamRecord* rec, int view, int x, int* y, int width, int enabled, int on,
                          int* slot)
{
    _Line(view, x, *y, 20,
          {"max. Längsdruckspannung im Trägersteg", G_SIGMA, "com,Ed", &rec->sigma_com_Ed, "%6.1f", Clamp_Non_Negative,
           "N/mm²"},
          _Load_Colour(on), Form_Unit_Colour(on), slot);
    *y += FORM_LINE_STEP;
    *y += Add_Declared_Check_Box(view, x + 40, *y, "Verstärkung des Profils durch Stegsteifen", FONT_NORMAL,
                                 Form_Text_Colour(on), &rec->stiffener, slot, &HAUNCHED_BEAM_BLOCK,
                                 HAUNCHED_BEAM_STIFFENERS);
    *y += FORM_LINE_STEP;
    if (rec->stiffener)
        _Stiffener_Lines(rec, view, x, y, width, enabled);
}

static void _Weld_Group(HaunchedBeamRecord* rec, int view, int x, int* y, int on, int* slot)
{
    const int colour = Form_Text_Colour(on), unit = Form_Unit_Colour(on);
    _Line(view, x, *y, 20, {"Nahtdicke", "a", "f", &rec->a_f, "%6.1f", Clamp_Non_Negative, "mm"}, colour, unit, slot);
    *y += FORM_LINE_STEP;
    if (rec->a_f > 0.01 && ACTIVE_EDITION == EDITION_2025) {
        const int given = Add_Declared_Check_Box(view, x + 40, *y, "Schweißzusatzwerkstoff bei hochfesten Blechen",
                                                 FONT_NORMAL, colour, &rec->filler_given, slot, &HAUNCHED_BEAM_BLOCK,
                                                 HAUNCHED_BEAM_FILLER_GIVEN);
        if (rec->filler_given) {
            Add_List_to_View(view, x + 336, *y, Filler_Metal_List(), FONT_NORMAL, 3, FILLER_METAL_COUNT,
                             &rec->filler_index, rec->filler_user ? &ITEM_DISABLED : slot);
            *y += given + Add_Declared_Check_Box(view, x + 415, *y, "Vorgabe", FONT_NORMAL, colour, &rec->filler_user,
                                                 slot, &HAUNCHED_BEAM_BLOCK, HAUNCHED_BEAM_FILLER_OWN,
                                                 {x + 60, *y + given});
            if (rec->filler_user) {
                *y += FORM_LINE_STEP;
                Add_Value_Line(view, x, *y, {40, 310, 316, 350, 415},
                               {"Zugfestigkeit des Schweißzusatzwerkstoffs", "f", "u,FM", &rec->f_u_fm, "%6.1f",
                                Clamp_Non_Negative, "N/mm²"},
                               colour, unit, slot);
            }
        } else {
            *y += given;
        }
        *y += FORM_LINE_STEP;
    }
    Add_Float_to_View(view, x + 25, *y, &rec->contact, "%3.0f", FONT_NORMAL, colour, slot);
    Set_View_Change_Callback(view, Haunched_Beam_Clamp_Percent);
    Add_Caption_to_View(view, x + 60, *y, "% der Druckspannung über Kontakt abtragen", FONT_NORMAL, colour, 0);
    *y += FORM_LINE_STEP;
}

static void _Factor_Lines(HaunchedBeamRecord* rec, int view, int x, int* y, int enabled, int on, int* slot)
{
    const FactorLine factors[3] = {{"M0", &rec->gamma_M0}, {"M1", &rec->gamma_M1}, {"M2", &rec->gamma_M2}};
    /* γM2 where the check reads it (the welds' check), so that its note
       has its field */
    HaunchedBeamRecord in_use;
    Haunched_Beam_In_Use(rec, &in_use, nullptr);
    Add_Partial_Factor_Lines(view, x, y, COLUMNS, "Materialsicherheitsbeiwerte", Form_Text_Colour(on),
                             &rec->std_factors, &HAUNCHED_BEAM_BLOCK, HAUNCHED_BEAM_STD_FACTORS, factors,
                             Haunched_Beam_Reads_Gamma_M2(&in_use) ? 3 : 2, enabled, slot, "", Form_Unit_Colour(on));
}

/* Each "aus Profil" option keeps the typed dimensions of its part for the
   way back, and "genormt" the own factors. */
static void _Keep_Typed_Sides(HaunchedBeamRecord* rec)
{
    const OptionPart haunch[] = {{&rec->t_w_v, sizeof rec->t_w_v}, {&rec->t_f_v, sizeof rec->t_f_v},
                                 {&rec->b_f_v, sizeof rec->b_f_v}, {&rec->s_v, sizeof rec->s_v},
                                 {&rec->haunch, sizeof rec->haunch}};
    Keep_Option_Sides(&rec->haunch_from_profile, haunch, 5);
    const OptionPart beam[] = {{&rec->h_b, sizeof rec->h_b},     {&rec->t_w_b, sizeof rec->t_w_b},
                               {&rec->t_f_b, sizeof rec->t_f_b}, {&rec->b_f_b, sizeof rec->b_f_b},
                               {&rec->s_b, sizeof rec->s_b},     {&rec->beam, sizeof rec->beam}};
    Keep_Option_Sides(&rec->beam_from_profile, beam, 6);
    const FactorLine factors[3] = {{"M0", &rec->gamma_M0}, {"M1", &rec->gamma_M1}, {"M2", &rec->gamma_M2}};
    Keep_Own_Factors(&rec->std_factors, factors, 3);
}

void Haunched_Beam_Form(HaunchedBeamRecord* rec, int view, int x, int* y, int width, int enabled)
{
    if (!rec || !y)
        return;
    _Keep_Typed_Sides(rec);
    int* slot = Begin_Form(view, x, y, 20, enabled);
    const int first_on = Is_Enabled(*slot);
    const int first_colour = Form_Text_Colour(first_on), first_unit = Form_Unit_Colour(first_on);

    Steel_Material_Sub_Form(&rec->material, view, x, y, FORM_LINE_STEP, FORM_PAIR_STEP, width, ITEM_ENABLED,
                            UI_BLACK, SUB_FORM_E);
    Add_Form_Separator(view, x, y, x + RIGHT_EDGE);
    Add_Caption_to_View(view, x, *y, "Voute:", FONT_BOLD, first_colour, 0);
    *y += FORM_LINE_STEP;
    Add_Profile_Source_Options(view, x + 40, y, "T", first_colour, &rec->haunch_from_profile, slot,
                               &HAUNCHED_BEAM_BLOCK, HAUNCHED_BEAM_HAUNCH_PROFILE);
    *y += FORM_LINE_STEP;
    _Haunch_Block(rec, view, x, y, width, enabled, first_colour, first_unit, slot);

    int* geometry = Take_Enable_Slot(enabled);
    const int on = Is_Enabled(*geometry);
    const int colour = Form_Text_Colour(on), unit = Form_Unit_Colour(on);
    _Line(view, x, *y, 20, {"Länge der Voute", "L", "v", &rec->L_v, "%6.1f", Clamp_Non_Negative, "mm"}, colour, unit,
          geometry);
    *y += FORM_LINE_STEP;
    /* the degree sign in the text colour */
    _Line(view, x, *y, 20,
          {"Neigungswinkel der Voute", G_ALPHA, "v", &rec->alpha_v, "%6.1f", Clamp_Non_Negative, "°"}, colour,
          colour, geometry);
    Set_View_Float_Limit(view, HAUNCH_ANGLE_LIMIT);
    *y += FORM_LINE_STEP;
    Add_Caption_to_View(view, x, *y, "Träger:", FONT_BOLD, colour, 0);
    *y += FORM_LINE_STEP;
    Add_Profile_Source_Options(view, x + 40, y, "I", colour, &rec->beam_from_profile, geometry, &HAUNCHED_BEAM_BLOCK,
                               HAUNCHED_BEAM_BEAM_PROFILE);
    *y += FORM_LINE_STEP;
    _Beam_Block(rec, view, x, y, width, enabled, colour, unit, geometry);

    int* sections = Take_Enable_Slot(enabled);
    const int sections_on = Is_Enabled(*sections);
    const int sections_colour = Form_Text_Colour(sections_on);
    *y += Add_Declared_Check_Box(view, x + 20, *y, "Anschnitt Voute-Stütze", FONT_BOLD, sections_colour,
                                 &rec->column_junction, sections, &HAUNCHED_BEAM_BLOCK, HAUNCHED_BEAM_COLUMN_JUNCTION);
    *y += FORM_LINE_STEP;
    if (rec->column_junction)
        _Column_Section(rec, view, x, y, sections_on, sections);
    *y += Add_Declared_Check_Box(view, x + 20, *y, "Anschnitt Voute-Träger", FONT_BOLD, sections_colour,
                                 &rec->beam_junction, sections, &HAUNCHED_BEAM_BLOCK, HAUNCHED_BEAM_HAUNCH_END);
    *y += FORM_LINE_STEP;
    if (rec->beam_junction)
        _Beam_Section(rec, view, x, y, width, enabled, sections_on, sections);
    /* the lines after the stiffener take a slot of their own */
    int* welds = rec->beam_junction && rec->stiffener ? Take_Enable_Slot(enabled) : sections;
    const int welds_on = Is_Enabled(*welds);
    *y += Add_Declared_Check_Box(view, x + 20, *y, "Kontrolle der Schweißnähte Voute-Stütze", FONT_BOLD,
                                 Form_Text_Colour(welds_on), &rec->welds, welds, &HAUNCHED_BEAM_BLOCK,
                                 HAUNCHED_BEAM_WELDS);
    *y += FORM_LINE_STEP;
    if (rec->welds)
        _Weld_Group(rec, view, x, y, welds_on, welds);
    Add_Form_Separator(view, x, y, x + RIGHT_EDGE);
    _Factor_Lines(rec, view, x, y, enabled, first_on, slot);
    End_Form(enabled);
}

/* ---- Sketch ---- */

/* A dashed line of width 1; solid lines again afterwards. */
static void _Dashed_Line(int xa, int ya, int xb, int yb, int colour)
{
    pxSLn(4);
    Draw_Line(xa, ya, xb, yb, colour, 1);
    pxSLn(0);
}

static void _Haunch(const HaunchedBeamRecord* rec, int X_c, int Y_b, double s, double alpha, double c, double n,
                    int light_grey, int blue_grey, int grey)
{
    const int D = Round_Pixel(rec->L_v * std::tan(alpha) * s);
    const int T_c = Round_Pixel(rec->t_f_v * s * c);
    const int T_s = Round_Pixel(rec->t_f_v * s * n);
    const int X_v = X_c + Round_Pixel(rec->L_v * s);
    /* web, and where the root radius or weld leg ends on it */
    const int wx[3] = {X_c, X_c, X_v - T_s};
    const int wy[3] = {Y_b, Y_b + D - T_c, Y_b};
    Draw_Polygon(3, wx, wy, light_grey, 1, UI_BLACK);
    _Dashed_Line(X_c, Y_b + D - T_c - Round_Pixel(rec->s_v * s * c), X_v - T_s - Round_Pixel(rec->s_v * s * n), Y_b,
                 UI_GREY);
    const int fx[4] = {X_c, X_c, X_v, X_v - T_s};
    const int fy[4] = {Y_b + D - T_c, Y_b + D, Y_b, Y_b};
    Draw_Polygon(4, fx, fy, blue_grey, 1, UI_BLACK);
    /* fillet welds at the column, not a full-penetration butt weld */
    if (rec->welds && rec->a_f > 0.01 && rec->a_f < rec->t_f_v - 0.001) {
        const int r = Round_Pixel(s * rec->a_f / std::cos((PI / 2.0 - alpha) / 2.0));
        Draw_Wedge(X_c, Y_b + D - T_c, r, alpha, PI / 2.0 - alpha, grey, 1, UI_BLACK);
        Draw_Wedge(X_c, Y_b + D, r, alpha, -PI / 2.0 - alpha, grey, 1, UI_BLACK);
    }
}

int Haunched_Beam_Sketch(HaunchedBeamRecord* entered, int x0, int y0, int x1, int y1, double s, int* used_height)
{
    (void)x1;
    if (!entered)
        return 0;
    if (used_height)
        *used_height = y1 - y0;
    if (Show_Sketch_Error_If(Haunched_Beam_Check(entered, nullptr, 0, 0), x0 + 30, y0 + 30))
        return 1;
    /* drawn as computed: the chosen profiles' dimensions, the stiffener's
       working size */
    HaunchedBeamRecord used;
    Haunched_Beam_In_Use(entered, &used, nullptr);
    const HaunchedBeamRecord* rec = &used;

    const double alpha = rec->alpha_v * PI / 180.0;
    const double cs = std::cos(alpha), sn = std::sin(alpha);
    const double c = cs != 0.0 ? 1.0 / cs : 0.0;
    const double n = sn != 0.0 ? 1.0 / sn : 0.0;
    int light_blue, light_grey, blue_grey, grey;
    Get_Sketch_Colours(&light_blue, &light_grey, &blue_grey, nullptr, &grey);
    const double t_fb = rec->t_f_b > 0.0 ? rec->t_f_b : 0.0;
    const int W = Round_Pixel(6.0 * t_fb * s);
    const int X_c = x0 + 10 + W;
    const int Y_t = y0 + 10 + W;
    const int Y_b = Y_t + Round_Pixel(rec->h_b * s);
    const int F = Round_Pixel(rec->t_f_b * s);
    const int X_e = X_c + Round_Pixel(rec->L_v * s) + W;

    /* column: flange at the face, the rest behind it */
    const int X_f = X_c - Round_Pixel(1.8 * rec->t_f_b * s);
    Draw_Rect(X_f, y0 + 10, X_c, y1 - 10, light_blue, -1, -1);
    Draw_Line(X_c, y0 + 10, X_c, y1 - 10, UI_BLACK, 1);
    Draw_Rect(x0 + 10, y0 + 10, X_f, y1 - 10, UI_PALE_BLUE, -1, -1);
    Draw_Line(X_f, y0 + 10, X_f, y1 - 10, UI_BLACK, 1);

    /* beam */
    Draw_Rect(X_c, Y_b - F, X_e, Y_b, light_blue, -1, -1);
    Draw_Line(X_c, Y_b, X_e, Y_b, UI_BLACK, 1);
    Draw_Rect(X_c, Y_t + F, X_e, Y_b - F, UI_PALE_BLUE, -1, -1);
    Draw_Line(X_c, Y_b - F, X_e, Y_b - F, UI_BLACK, 1);
    _Dashed_Line(X_c, Y_b - F - Round_Pixel(rec->s_b * s), X_e, Y_b - F - Round_Pixel(rec->s_b * s), UI_BLUE);
    Draw_Rect(X_c, Y_t, X_e, Y_t + F, UI_PALE_BLUE, -1, -1);
    Draw_Line(X_c, Y_t + F, X_e, Y_t + F, UI_BLACK, 1);
    Draw_Line(X_c, Y_t, X_e, Y_t, UI_BLACK, 1);
    Draw_Line(X_c, Y_t, X_c, Y_b, UI_BLACK, 1);

    if (rec->stiffener) {
        const double h_w = rec->h_b - 2.0 * rec->t_f_b;
        const double l = rec->stiffener_plate.l;
        const double h = l > 0.01 ? std::fmin(l, h_w) : h_w;
        /* where the haunch flange meets the beam flange */
        const int X_s = X_c + Round_Pixel(rec->L_v * s) - Round_Pixel(0.5 * s * rec->t_f_v * n);
        const int half = Round_Pixel(0.5 * s * rec->stiffener_plate.t);
        Draw_Rect(X_s - half, Y_b - F - Round_Pixel(h * s), X_s + half, Y_b - F, light_grey, 1, UI_GREY);
    }
    if (alpha > 0.001)
        _Haunch(rec, X_c, Y_b, s, alpha, c, n, light_grey, blue_grey, grey);

    /* F_c in the middle of the haunch flange, along it */
    const int A = W > 14 ? W : 15;
    const double tn = std::tan(alpha);
    const int yF = Y_t + Round_Pixel((rec->h_b + rec->L_v * tn) * s) + Round_Pixel(0.5 * s * rec->t_f_v * c) -
                   Round_Pixel(0.5 * s * rec->L_v * tn);
    pxFgc(UI_DARK_RED_2);
    Draw_Screen_Force_Arrow(X_c + Round_Pixel(0.5 * s * rec->L_v), yF, A, 1, "Fc", alpha);
    pxFgc(UI_BLACK);
    return 0;
}
