/* Basic component 7, beam flange and web in compression (EN 1993-1-8
   6.2.6.7): the form with the beam typed or taken from its I profile, the
   section class with its modulus, the shear force, the flange welds and
   the partial factors; the sketch shows the beam end at the plate from the
   side with F_c and V_Ed. The record holds W in mm³, V_Ed in N and the
   contact share as a ratio; the form shows cm³, kN and percent. */
#include "forms/beam_flange_compression_form.h"

#include <cmath>
#include <initializer_list>

#include "base/edition.h"
#include "forms/component_lines.h"
#include "forms/formconv.h"
#include "forms/material_forms.h"
#include "forms/option_sides.h"
#include "forms/profile_form.h"
#include "nad/nad.h"
#include "platform/print_symbols.h"
#include "platform/vodudiredu.h"
#include "sketches/screen_prim.h"
#include "stahl_ec3/enddlg.h"
#include "stahl_ec3/komponenten/contact_share.h"
#include "stahl_ec3/komponenten/weld_throat.h"
#include "stahl_ec3/textout.h"
#include "stahl_ec3/verdict.h"
#include "stahl_ec3/file_fields.h"

/* Symbols at x + 245 (one-letter subscripts 8 px right, 6 after "t"),
   values at x + 280, units at x + 345. */
static const FormColumns BEAM = {20, 245, 253, 280, 345};
static const FormColumns BEAM_T = {20, 245, 251, 280, 345};
static const FormColumns MAIN = {0, 245, 253, 280, 345};
static const int RIGHT_EDGE = 365;

static const int I_TYPES[] = {PROFILE_I, PROFILE_H, PROFILE_DIL, PROFILE_S, PROFILE_W, -1};

static const char* const CLASS_NAMES[4] = {"1", "2", "3", "4"};

/* What the page showed of the record, for the way back: the section
   class (classes 1 to 4 as list rows 0 to 3), and the material the ones
   the page does not show follow only after the user changed it there. */
struct BeamFlangeCompressionFormState {
    KeptChoice section_class;
    FollowedMaterial followed;
};
static BeamFlangeCompressionFormState FORM;

void Beam_Flange_Compression_Record_To_Form(BeamFlangeCompressionRecord* rec)
{
    if (!rec)
        return;
    rec->section_class = Form_Row_Of_Declared_Choice(rec->section_class, &BEAM_FLANGE_COMPRESSION_BLOCK,
                                                     BEAM_FLANGE_COMPRESSION_SECTION_CLASS, &FORM.section_class);
    rec->W *= 0.001;
    rec->V_Ed *= 0.001;
    rec->contact_share *= 100.0;
    Followed_Material_Shown(&FORM.followed, &rec->material, rec->profile_flag);
}

void Beam_Flange_Compression_Form_To_Record(BeamFlangeCompressionRecord* rec)
{
    if (!rec)
        return;
    rec->section_class = Form_Choice_Or_Kept(rec->section_class, &FORM.section_class);
    rec->W *= 1000.0;
    rec->V_Ed *= 1000.0;
    rec->contact_share *= 0.01;
    if (!rec->profile_flag)
        Follow_Material(&FORM.followed, &rec->material, rec->profile_flag, &rec->profile.material);
}

void Beam_Flange_Compression_Clamp_Percent(double* value)
{
    if (!value)
        return;
    if (*value < 0.0)
        *value = 0.0;
    else if (*value > 100.0)
        *value = 100.0;
}

static void _Beam_Block(BeamFlangeCompressionRecord* rec, int view, int x, int* y, int width, int enabled)
{
    int* slot = Take_Enable_Slot(enabled);
    if (rec->profile_flag) {
        int wanted[sizeof I_TYPES / sizeof I_TYPES[0]];
        for (size_t i = 0; i < sizeof I_TYPES / sizeof I_TYPES[0]; i++)
            wanted[i] = I_TYPES[i];
        Profile_Sub_Form(&rec->profile, view, x + 20, y, FORM_LINE_STEP, FORM_PAIR_STEP, width, *slot, wanted,
                         PROFILE_FORM_MATERIAL, 0, 38, 0, nullptr);
        return;
    }
    const int on = Is_Enabled(*slot);
    const int text = on ? UI_BLACK : UI_GREY, unit = Form_Unit_Colour(on);
    Add_Value_Line(view, x, *y, BEAM, {"Profilhöhe", "h", "", &rec->h, "%6.1f", Clamp_Non_Negative, "mm"}, text, unit,
                   slot);
    *y += FORM_LINE_STEP;
    Add_Value_Line(view, x, *y, BEAM_T, {"Flanschdicke", "t", "f", &rec->t_f, "%6.1f", Clamp_Non_Negative, "mm"}, text,
                   unit, slot);
    *y += FORM_LINE_STEP;
    if (rec->welds) {
        Add_Value_Line(view, x, *y, BEAM, {"Flanschbreite", "b", "f", &rec->b_f, "%6.1f", Clamp_Non_Negative, "mm"},
                       text, unit, slot);
        *y += FORM_LINE_STEP;
    }
    Steel_Material_Sub_Form(&rec->material, view, x + 20, y, FORM_LINE_STEP, FORM_PAIR_STEP, width, ITEM_ENABLED,
                            UI_BLACK, 0);
}

/* The class list, the modulus of the class (typed values only) and the
   shear force in dark red. */
static void _Class_Lines(BeamFlangeCompressionRecord* rec, int view, int x, int* y, int on, int* slot)
{
    const int text = on ? UI_BLACK : UI_GREY, unit = Form_Unit_Colour(on);
    Add_Caption_to_View(view, x, *y, "Querschnittsklasse", FONT_NORMAL, text, 0);
    Add_Choice_List(view, x + 280, *y, CLASS_NAMES, 4, 4, &rec->section_class, slot, &FORM.section_class, "Klasse");
    *y += FORM_LINE_STEP;
    if (!rec->profile_flag) {
        static const char* const LABELS[3] = {"plastisches Widerstandsmoment", "elastisches Widerstandsmoment",
                                              "effektives Widerstandsmoment"};
        static const char* const INDICES[3] = {"pl", "el", "eff"};
        /* the class of the row the list shows, or the kept one */
        const int kept = Form_Choice_Is_Kept(rec->section_class, &FORM.section_class);
        const int section_class = kept ? FORM.section_class.stored : rec->section_class + 1;
        const int k = section_class <= 2 ? 0 : section_class == 3 ? 1 : 2;
        Add_Value_Line(view, x, *y, {0, 213, 223, 248, 345},
                       {LABELS[k], "W", INDICES[k], &rec->W, "%10.3f", Clamp_Non_Negative, "cm" G_CUBE}, text, unit,
                       slot);
        *y += FORM_LINE_STEP;
    }
    Add_Value_Line(view, x, *y, MAIN, {"Querkraft", "V", "Ed", &rec->V_Ed, "%6.1f", Clamp_Non_Negative, "kN"},
                   on ? UI_DARK_RED : UI_GREY, unit, slot);
    *y += FORM_LINE_STEP;
}

static void _Weld_Block(BeamFlangeCompressionRecord* rec, int view, int x, int* y, int on, int* slot)
{
    const int text = Form_Text_Colour(on);
    Add_Value_Line(view, x, *y, BEAM, {"Nahtdicke", "a", "f", &rec->a_f, "%6.1f", Clamp_Non_Negative, "mm"}, text,
                   Form_Unit_Colour(on), slot);
    *y += FORM_LINE_STEP;
    /* a throat beyond the flange keeps its value; the weld is computed as a
       full-penetration weld of the flange's thickness */
    BeamFlangeCompressionRecord section;
    Beam_Flange_Compression_Section_Shown(rec, &section);
    if (Weld_Throat_Beyond_Part(rec->a_f, section.t_f)) {
        char note[64], t[32];
        Working_Value_Text(note, sizeof note, "", "a = %s mm (durchgeschweißt)", Weld_Throat_Text(t, sizeof t, section.t_f));
        Add_Caption_to_View(view, x + 60, *y, note, FONT_NORMAL, UI_BROWN, 0);
        *y += FORM_LINE_STEP;
    }
    /* a slope of the flange the file stores (the weld's angle 90° - α_f):
       its field, either sign */
    if (Beam_Flange_Compression_Lists_Slope(rec)) {
        Add_Value_Line(view, x, *y, BEAM, {"Flanschneigung", G_ALPHA, "f", &rec->alpha_f, "%6.1f", nullptr, "°"},
                       text, text, slot);
        *y += FORM_LINE_STEP;
    }
    Add_Float_to_View(view, x + 25, *y, &rec->contact_share, "%3.0f", FONT_NORMAL, text, slot);
    Set_View_Change_Callback(view, Beam_Flange_Compression_Clamp_Percent);
    Add_Caption_to_View(view, x + 60, *y, "% der Druckspannung über Kontakt abtragen", FONT_NORMAL, text, 0);
    *y += FORM_LINE_STEP;
    /* the field keeps the share typed (in percent); the note under it says
       the share computed with where the German annex caps it */
    if (const char* note = Contact_Share_Page_Note(rec->contact_share)) {
        Add_Caption_to_View(view, x + 25, *y, note, FONT_NORMAL, UI_BROWN, 0);
        *y += FORM_LINE_STEP;
    }
    if (rec->a_f > 0.01 && ACTIVE_EDITION == EDITION_2025) {
        Add_Filler_Metal_Lines(view, x, y, {40, 336, 415, {40, 310, 316, 350, 415}},
                               {&rec->filler_given, &rec->filler_index, &rec->filler_user, &rec->f_u_fm,
                                &BEAM_FLANGE_COMPRESSION_BLOCK, BEAM_FLANGE_COMPRESSION_FILLER_GIVEN,
                                BEAM_FLANGE_COMPRESSION_FILLER_OWN}, on, slot);
        *y += FORM_LINE_STEP;
    }
}

void Beam_Flange_Compression_Form(BeamFlangeCompressionRecord* rec, int view, int x, int* y, int width, int enabled)
{
    if (!rec || !y)
        return;
    /* the typed beam for the way back from the profile, the own factors
       for the way back from "genormt" */
    const OptionPart typed[] = {{&rec->h, sizeof rec->h},     {&rec->t_f, sizeof rec->t_f},
                                {&rec->b_f, sizeof rec->b_f}, {&rec->A_v, sizeof rec->A_v},
                                {&rec->W, sizeof rec->W},     {&rec->material, sizeof rec->material},
                                {&rec->profile, sizeof rec->profile}};
    Keep_Option_Sides(&rec->profile_flag, typed, 7);
    const FactorLine own[2] = {{"M0", &rec->gamma_M0}, {"M2", &rec->gamma_M2}};
    Keep_Own_Factors(&rec->std_factors, own, 2);
    int* slot = Begin_Form(view, x, y, 7, enabled);
    const int text = Form_Text_Colour(Is_Enabled(*slot));
    Add_Profile_Source_Options(view, x + 20, y, "I", text, &rec->profile_flag, slot, &BEAM_FLANGE_COMPRESSION_BLOCK,
                               BEAM_FLANGE_COMPRESSION_PROFILE);
    *y += FORM_LINE_STEP;
    _Beam_Block(rec, view, x, y, width, enabled);

    int* lines = Take_Enable_Slot(enabled);
    const int on = Is_Enabled(*lines);
    Add_Form_Separator(view, x, y, x + RIGHT_EDGE);
    _Class_Lines(rec, view, x, y, on, lines);
    if (std::fabs(rec->V_Ed) > 0.001 && !rec->profile_flag) {
        Add_Value_Line(view, x, *y, {0, 213, 222, 248, 345},
                       {"Schubfläche", "A", "v", &rec->A_v, "%10.1f", Clamp_Non_Negative, "mm²"}, Form_Text_Colour(on),
                       Form_Unit_Colour(on), lines);
        *y += FORM_LINE_STEP;
    }
    *y += Add_Declared_Check_Box(view, x + 20, *y, "Schweißnähte berücksichtigen", FONT_NORMAL, Form_Text_Colour(on),
                                 &rec->welds, lines, &BEAM_FLANGE_COMPRESSION_BLOCK, BEAM_FLANGE_COMPRESSION_WELDS);
    *y += FORM_LINE_STEP;
    if (rec->welds)
        _Weld_Block(rec, view, x, y, on, lines);
    Add_Form_Separator(view, x, y, x + RIGHT_EDGE);
    /* γM2 where the check reads it, so that its note has its field */
    BeamFlangeCompressionRecord in_use;
    Beam_Flange_Compression_In_Use(rec, &in_use, nullptr);
    FactorLine factors[2] = {{"M0", &rec->gamma_M0}, {"M2", &rec->gamma_M2}};
    Add_Partial_Factor_Lines(view, x, y, "Materialsicherheitsbeiwert", MAIN, &rec->std_factors,
                             &BEAM_FLANGE_COMPRESSION_BLOCK, BEAM_FLANGE_COMPRESSION_STD_FACTORS, enabled, on, lines,
                             factors, Beam_Flange_Compression_Reads_Gamma_M2(&in_use) ? 2 : 1);
    End_Form(enabled);
}

/* ---- Sketch ---- */

static const double SQRT2 = 1.4142135623730951;
static const double PI = 3.14159265358979323846;

int Beam_Flange_Compression_Sketch(BeamFlangeCompressionRecord* rec, int x0, int y0, int x1, int y1, double s,
                                   int* used_height)
{
    (void)x1;
    if (!rec)
        return 0;
    if (used_height)
        *used_height = y1 - y0;
    if (Show_Sketch_Error_If(Beam_Flange_Compression_Check(rec, nullptr, 0, 0), x0 + 30, y0 + 30))
        return 1;
    /* the section the check takes: the profile's while it is chosen */
    BeamFlangeCompressionRecord shown;
    Beam_Flange_Compression_Section_Shown(rec, &shown);
    rec = &shown;
    const double w = rec->welds && rec->a_f < rec->t_f - 0.001 ? rec->a_f * SQRT2 : 0.0;

    const double h = rec->h, t_f = rec->t_f;
    const double D = s * (0.7 * h + t_f);
    const int X_f = x0 + 10 + Round_Pixel(D);
    const int Y0 = y0 + 10;
    const int h_px = Round_Pixel(h * s), t_px = Round_Pixel(t_f * s), gap = Round_Pixel(0.2 * h * s);
    const int Y_p = Y0 + 2 * gap + h_px;

    /* the plate the beam bears on */
    Draw_Rect(X_f - t_px, Y0, X_f, Y_p, UI_LIGHT_BLUE, -1, -1);
    Draw_Line(X_f, Y0, X_f, Y_p, UI_BLACK, 1);
    Draw_Rect(x0 + 10, Y0, X_f - t_px, Y_p, UI_PALE_BLUE, -1, -1);
    Draw_Line(X_f - t_px, Y0, X_f - t_px, Y_p, UI_BLACK, 1);

    const int Y_bb = Y0 + gap + h_px;
    const int Y_c = Y_bb - Round_Pixel(0.5 * t_f * s);
    const int X_e = X_f + Round_Pixel(w * s) + Round_Pixel(D);
    const int Y_top = Y_bb - h_px;
    Draw_Rect(X_f, Y_bb - t_px, X_e, Y_bb, UI_LIGHT_BLUE, -1, -1);
    Draw_Rect(X_f, Y_top + t_px, X_e, Y_bb - t_px, UI_PALE_BLUE, -1, -1);
    Draw_Rect(X_f, Y_top, X_e, Y_top + t_px, UI_LIGHT_BLUE, -1, -1);
    for (int yl : {Y_top, Y_top + t_px, Y_bb - t_px, Y_bb})
        Draw_Line(X_f, yl, X_e, yl, UI_BLACK, 1);
    Draw_Line(X_f, Y_top, X_f, Y_bb, UI_BLACK, 1);
    if (w > 0.01) {
        const int leg = Round_Pixel(rec->a_f * SQRT2 * s);
        Draw_Corner_Triangle(X_f, Y_bb - t_px, leg, 0, UI_GREY, 1, UI_BLACK);
        Draw_Corner_Triangle(X_f, Y_bb, leg, 3, UI_GREY, 1, UI_BLACK);
    }

    int A = Round_Pixel(0.5 * D);
    if (A <= 14)
        A = 15;
    pxFgc(UI_DARK_RED_2);
    Draw_Screen_Force_Arrow(X_f + 10 + A, Y_c, A, 1, "Fc", 0.0);
    Draw_Screen_Force_Arrow(X_f - t_px - A, Y_c, A, 0, "", 0.0);
    if (std::fabs(rec->V_Ed) > 0.1) {
        int B = Round_Pixel(0.25 * h * s);
        if (B <= 14)
            B = 15;
        pxFgc(UI_BROWN);
        Draw_Screen_Force_Arrow(X_f + 20 + Round_Pixel(0.2 * D), Y_bb - Round_Pixel(0.5 * h * s), B, 1, "VEd", PI / 2);
    }
    pxFgc(UI_BLACK);
    return 0;
}

/* The earlier picture of the component: a beam panel h long with F_c at
   both ends of the lower flange and V at both ends; kept beside the
   current one. */
int Beam_Flange_Compression_Panel_Sketch(BeamFlangeCompressionRecord* rec, int x0, int y0, int x1, int y1, double s,
                                         int* used_height)
{
    if (!rec)
        return 0;
    if (used_height)
        *used_height = y1 - y0;
    if (Show_Sketch_Error_If(Beam_Flange_Compression_Check(rec, nullptr, 0, 0), x0 + 30, y0 + 30))
        return 1;
    const int X0 = x0 + 10, Y0 = y0 + 10;
    const int h_px = Round_Pixel(rec->h * s), t_px = Round_Pixel(rec->t_f * s);
    Draw_Rect(X0, Y0, X0 + h_px, Y0 + h_px, UI_LIGHT_BLUE, -1, -1);
    Draw_Rect(X0, Y0, X0 + h_px, Y0 + t_px, UI_PALE_BLUE, -1, -1);
    Draw_Rect(X0, Y0 + h_px - t_px, X0 + h_px, Y0 + h_px, UI_PALE_BLUE, -1, -1);
    for (int yl : {Y0, Y0 + t_px, Y0 + h_px - t_px, Y0 + h_px})
        Draw_Line(X0, yl, X0 + h_px, yl, UI_BLACK, 1);
    const int W = x1 - x0 - 20;
    int P = Round_Pixel(0.25 * rec->h * s);
    if (P <= 14)
        P = 15;
    const int y_c = Y0 + h_px - Round_Pixel(rec->t_f * s / 2.0);
    pxFgc(UI_DARK_RED_2);
    Draw_Screen_Force_Arrow(X0 + Round_Pixel(0.3 * W) - P / 2, y_c, P, 0, "Fc", 0.0);
    Draw_Screen_Force_Arrow(X0 + Round_Pixel(0.7 * W) + P / 2, y_c, P, 1, "Fc", 0.0);
    if (std::fabs(rec->V_Ed) > 0.1) {
        pxFgc(UI_BROWN);
        Draw_Screen_Force_Arrow(X0 + Round_Pixel(0.15 * W), Y0 + h_px / 2, P, 1, "V", PI / 2);
        Draw_Screen_Force_Arrow(X0 + Round_Pixel(0.85 * W), Y0 + h_px / 2, P, 0, "V", PI / 2);
    }
    pxFgc(UI_BLACK);
    return 0;
}
