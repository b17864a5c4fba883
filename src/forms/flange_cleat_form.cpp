/* Basic component 6, flange cleat in bending (EN 1993-1-8 6.2.6.6): the
   form with the cleat's legs typed or taken from an angle profile, its
   width and material, the bolts through the column leg, the gap, the row's
   edge distance, the T-stub options and the partial factors; the sketch
   shows the column flange, the cleat, the beam flange and the bolt from
   the side with the force F_a. */
#include "forms/flange_cleat_form.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "forms/component_lines.h"
#include "forms/fastener_form.h"
#include "forms/formconv.h"
#include "forms/material_forms.h"
#include "forms/option_sides.h"
#include "forms/profile_form.h"
#include "platform/vodudiredu.h"
#include "sketches/screen_prim.h"
#include "sketches/screen_profile.h"
#include "stahl_ec3/declared_in_use.h"
#include "stahl_ec3/file_fields.h"
#include "stahl_ec3/enddlg.h"

/* What the page showed of the record: the values it shows in another
   shape than the record. */
struct FlangeCleatFormState {
    unsigned long job;          /* the job it was taken for */
    int leg_bending;            /* "Biegung des Winkelschenkels am Anschnitt" */
    /* the materials the page does not show follow the one it shows only
       after the user changed that one on the page */
    FollowedMaterial followed;
};

static FlangeCleatFormState FORM;

static void _Form_State_Init(FlangeCleatFormState* f)
{
    f->job = Page_State_Job();
    f->leg_bending = 0;
    Followed_Material_Init(&f->followed);
}

/* Symbols at x + 240 (subscripts 6 px right for two characters, 8 for
   one), values at x + 270, units at x + 335. */
static const FormColumns LEGS = {40, 240, 246, 270, 335};
static const FormColumns LEGS_1 = {40, 240, 248, 270, 335};
static const FormColumns MAIN = {0, 240, 246, 270, 335};
static const FormColumns MAIN_1 = {0, 240, 248, 270, 335};
static const int RIGHT_EDGE = 355;

/* 1 when the cleat's legs and material are the angle profile's: the
   switch as the check reads it (a value kept beyond 0 and 1 is on). */
static int _From_Profile(const FlangeCleatRecord* rec)
{
    return Declared_In_Use(&FLANGE_CLEAT_BLOCK, FLANGE_CLEAT_PROFILE, rec->profile_flag) == 1;
}

void Flange_Cleat_Record_To_Form(FlangeCleatRecord* rec)
{
    if (!rec)
        return;
    if (Page_State_Is_Stale(FORM.job))
        _Form_State_Init(&FORM);
    Fastener_Record_To_Form(&rec->bolts);
    FORM.leg_bending = rec->leg_bending;
    Followed_Material_Shown(&FORM.followed, &rec->material, rec->profile_flag);
}

void Flange_Cleat_Form_To_Record(FlangeCleatRecord* rec)
{
    if (!rec)
        return;
    Fastener_Form_To_Record(&rec->bolts);
    rec->leg_bending = FORM.leg_bending;
    /* from the profile the check takes the legs and the material */
    if (!_From_Profile(rec))
        Follow_Material(&FORM.followed, &rec->material, rec->profile_flag, &rec->profile.material);
}

/* Texts black and units grey 160, or both grey 130 when greyed. */
static void _Line(int view, int x, int y, const FormColumns& c, const ValueLine& line, int on, int* slot)
{
    Add_Value_Line(view, x, y, c, line, on ? UI_BLACK : UI_GREY, on ? UI_MID_GREY : UI_GREY, slot);
}

/* A line with its note 12 px lower; *y ends 22 px below the note. */
static void _Noted_Line(int view, int x, int* y, const FormColumns& c, const ValueLine& line, const char* note, int on,
                        int* slot)
{
    _Line(view, x, *y, c, line, on, slot);
    *y += FORM_SMALL_NOTE_STEP;
    Add_Caption_to_View(view, x + c.label, *y, note, FONT_SUBSCRIPT, on ? UI_BLACK : UI_GREY, 0);
    *y += FORM_LINE_STEP;
}

static void _Leg_Lines(FlangeCleatRecord* rec, int view, int x, int* y, int on, int* slot)
{
    _Noted_Line(view, x, y, LEGS, {"Dicke des Winkelschenkels", "t", "1a", &rec->t_1a, "%6.1f", Clamp_Non_Negative, "mm"},
                "der am Stützenflansch anliegt", on, slot);
    _Noted_Line(view, x, y, LEGS, {"Länge des Winkelschenkels", "l", "1a", &rec->l_1a, "%6.1f", Clamp_Non_Negative, "mm"},
                "der am Stützenflansch anliegt", on, slot);
    _Noted_Line(view, x, y, LEGS, {"Dicke des Winkelschenkels", "t", "2a", &rec->t_2a, "%6.1f", Clamp_Non_Negative, "mm"},
                "der am Trägerflansch anliegt", on, slot);
    _Noted_Line(view, x, y, LEGS_1, {"Ausrundung", "r", "a", &rec->r_a, "%6.1f", Clamp_Non_Negative, "mm"},
                "zwischen den Winkelschenkeln", on, slot);
}

void Flange_Cleat_Form(FlangeCleatRecord* rec, int view, int x, int* y, int width, int enabled)
{
    if (!rec || !y)
        return;
    int* slot = Begin_Form(view, x, y, 6, enabled);
    const int on = Is_Enabled(*slot);
    const int text = on ? UI_BLACK : UI_GREY;

    Add_Caption_to_View(view, x, *y, "Flanschwinkel:", FONT_BOLD, text, 0);
    *y += FORM_LINE_STEP;
    Add_Profile_Source_Options(view, x + 40, y, "L", text, &rec->profile_flag, slot, &FLANGE_CLEAT_BLOCK,
                               FLANGE_CLEAT_PROFILE);
    *y += FORM_LINE_STEP;
    if (_From_Profile(rec)) {
        int* profile_slot = Take_Enable_Slot(enabled);
        int wanted[2] = {PROFILE_ANGLE, -1};
        const int y_source = *y;
        Profile_Sub_Form(&rec->profile, view, x + 40, y, FORM_LINE_STEP, FORM_PAIR_STEP, width, *profile_slot, wanted,
                         PROFILE_FORM_MATERIAL, 0, 38, 0, nullptr);
        /* the legs the angle's road does not show: their notes under its
           source option */
        Add_Hidden_Angle_Notes(view, x + 60, y_source + FORM_PAIR_STEP, &rec->profile, profile_slot);
    } else {
        _Leg_Lines(rec, view, x, y, on, slot);
    }
    _Line(view, x, *y, {20, 240, 248, 270, 335},
          {"Breite des Flanschwinkels", "b", "a", &rec->b_a, "%6.1f", Clamp_Non_Negative, "mm"}, on, slot);
    *y += FORM_LINE_STEP;
    if (!_From_Profile(rec))
        Steel_Material_Sub_Form(&rec->material, view, x + 20, y, FORM_LINE_STEP, FORM_PAIR_STEP, width, *slot, UI_BLACK,
                                0);
    Add_Caption_to_View(view, x, *y, "Schrauben:", FONT_BOLD, text, 0);
    *y += FORM_LINE_STEP;
    Fastener_Sub_Form(&rec->bolts, view, x + 20, y, FORM_LINE_STEP, FORM_PAIR_STEP, width, *slot,
                      FLANGE_CLEAT_FASTENER_PAGE, 1);
    Add_Form_Separator(view, x, y, x + RIGHT_EDGE);

    _Noted_Line(view, x, y, MAIN_1, {"Abstand", "g", "a", &rec->g_a, "%6.1f", Clamp_Non_Negative, "mm"},
                "des Trägerkopfs vom Stützenflansch", on, slot);
    _Noted_Line(view, x, y, MAIN_1, {"Abstand", "e", "1", &rec->e1, "%6.1f", Clamp_Non_Negative, "mm"},
                "der Schraubenreihe vom Zugrand des Flanschwinkels", on, slot);
    _Line(view, x, *y, {0, 240, 245, 270, 335},
          {"T-Stummel: Dicke des Stützenflanschs", "t", "fc", &rec->t_fc, "%6.1f", Clamp_Non_Negative, "mm"}, on, slot);
    *y += FORM_LINE_STEP;
    *y += Add_Declared_Check_Box(view, x + 20, *y, "T-Stummel: alternatives Verfahren", FONT_NORMAL, text,
                                 &rec->alternative_method, slot, &FLANGE_CLEAT_BLOCK, FLANGE_CLEAT_ALTERNATIVE);
    *y += FORM_LINE_STEP;
    *y += Add_Declared_Check_Box(view, x + 20, *y, "Biegung des Winkelschenkels am Anschnitt", FONT_NORMAL, text,
                                 &FORM.leg_bending, slot, &FLANGE_CLEAT_BLOCK, FLANGE_CLEAT_LEG_BENDING);
    *y += FORM_LINE_STEP;
    Add_Form_Separator(view, x, y, x + RIGHT_EDGE);
    FactorLine factors[2] = {{"M0", &rec->gamma_M0}, {"M2", &rec->gamma_M2}};
    Add_Partial_Factor_Lines(view, x, y, "Materialsicherheitsbeiwerte", MAIN, &rec->std_factors, &FLANGE_CLEAT_BLOCK,
                             FLANGE_CLEAT_STD_FACTORS, enabled, on, slot, factors, 2);
    End_Form(enabled);
}

/* ---- Sketch ---- */

int Flange_Cleat_Sketch(FlangeCleatRecord* rec, int x0, int y0, int x1, int y1, double s, int* used_height)
{
    (void)x1;
    if (!rec)
        return 0;
    if (used_height)
        *used_height = y1 - y0;
    const int error = Flange_Cleat_Check(rec, nullptr, 0, 0);
    const FastenerRecord* b = &rec->bolts;
    const double d_e = b->e;
    const double c = 0.1 * (rec->t_1a + rec->b_a);
    /* without t_fc both flanges are drawn half c thick */
    const double T = rec->t_fc > 0.1 ? rec->t_fc : 0.5 * c;
    const double L = std::fmax(1.5 * rec->l_1a, rec->g_a + d_e);
    const int H = y1 - y0 - 20;

    const int T_px = Round_Pixel(T * s), c_px = Round_Pixel(c * s);
    const int X_f = x0 + 10 + Round_Pixel(5.0 * c * s) + c_px + T_px;
    const int Y0 = y0 + 10;

    const int Y_top = Y0 + Round_Pixel(d_e * s);
    const int Y_b = Y_top + Round_Pixel(rec->e1 * s);
    const int Y_h = Y_top + Round_Pixel(rec->l_1a * s);
    const int X_b = X_f + Round_Pixel(rec->g_a * s);
    const int X_r = X_b + Round_Pixel((d_e + L) * s);
    const int web = Y_h + Round_Pixel(0.5 * rec->b_a * s);
    /* the bolt, its head right of leg 1 and its nut with the thread's end
       left of the column flange */
    const int head = (b->hv_set ? Round_Pixel(b->washer_t * s) : 0) + Round_Pixel(b->head_k * s);
    const int nut = Round_Pixel(b->washer_t * s) + Round_Pixel(b->nut_m * s) + Round_Pixel(b->nut_m * s) / 2;
    const int bolt_half = std::max({Round_Pixel(0.5 * d_e * s), Round_Pixel(0.5 * b->washer_d * s),
                                    Round_Pixel(0.5 * b->d * s)});
    /* a bolt large against the cleat (every size near 0) reaches out of
       the picture, over the frame and under its error lines in the band
       below: the frame then holds the error lines alone, as on the pages
       that draw sound input only (the beam and the arrows run on to the
       right into the frame's margin by design) */
    const int outside = X_f - T_px - nut < x0 || X_f + Round_Pixel(rec->t_1a * s) + head > x1 ||
                        Y_b - bolt_half < y0 || Y_b + bolt_half > y1 || web > y1;
    if (outside) {
        if (error)
            Show_Sketch_Error(x0 + 30, y0 + 30);
        else
            Show_Sketch_Not_Drawable(x0 + 30, y0 + 30);
        return error ? 1 : 0;
    }
    Draw_Rect(X_f - T_px, Y0, X_f, Y0 + H, UI_LIGHT_BLUE, -1, -1);
    Draw_Line(X_f, Y0, X_f, Y0 + H, UI_BLACK, 1);
    Draw_Rect(x0 + 10, Y0, X_f - T_px, Y0 + H, UI_PALE_BLUE, -1, -1);
    Draw_Line(X_f - T_px, Y0, X_f - T_px, Y0 + H, UI_BLACK, 1);
    pxSLn(4);
    Draw_Line(X_f - T_px - c_px, Y0, X_f - T_px - c_px, Y0 + H, UI_BLUE, 1);
    pxSLn(0);

    Draw_Rect(X_b, Y_h, X_r, Y_h + T_px, UI_LIGHT_BLUE, -1, -1);
    Draw_Line(X_b, Y_h, X_r, Y_h, UI_BLACK, 1);
    Draw_Rect(X_b, Y_h + T_px, X_r, web, UI_PALE_BLUE, -1, -1);
    Draw_Line(X_b, Y_h + T_px, X_r, Y_h + T_px, UI_BLACK, 1);
    Draw_Line(X_b, Y_h, X_b, web, UI_BLACK, 1);

    ProfileRecord angle;
    if (_From_Profile(rec)) {
        Profile_Copy(&rec->profile, &angle);
    } else {
        Profile_Init(&angle);
        angle.source = SOURCE_PARAMETRIC;
        angle.type = PROFILE_ANGLE;
        angle.h = L;
        angle.t_w = rec->t_2a;
        angle.b_fo = rec->l_1a;
        angle.t_fo = rec->t_1a;
        angle.rolled = 1;
        angle.r_o = angle.r_u = rec->r_a;
    }
    Profile_Compute(&angle, nullptr, 0, "");
    ProfileSketchParams pp;
    Clear_Profile_Sketch_Params(&pp);
    pp.x0 = pp.x1 = X_f;
    pp.y0 = pp.y1 = Y_h;
    pp.scale = s;
    pp.fill = UI_BLUE_GREY;
    pp.width = 1;
    pp.outline = UI_BLACK;
    pp.profile = &angle;
    Draw_Profile_Section(&pp, 0);

    Draw_Bolt_Side_View(X_f + Round_Pixel(rec->t_1a * s), Y_b, X_f - T_px, Y_b, Round_Pixel(0.5 * b->d * s),
                        Round_Pixel(0.5 * d_e * s), Round_Pixel(b->head_k * s), Round_Pixel(b->nut_m * s),
                        b->hv_set ? Round_Pixel(b->washer_t * s) : 0, Round_Pixel(b->washer_t * s),
                        Round_Pixel(0.5 * b->washer_d * s), 0, UI_LIGHT_GREEN, 1, UI_BLACK);

    /* F_a: the arrow's length is d_e taken as pixels, at least 15 */
    const int A = (int)std::fmax(15.0, d_e);
    pxFgc(UI_DARK_RED_2);
    Draw_Screen_Force_Arrow(X_f - T_px - c_px - A / 2, Y_b, A, 1, "Fa", 0.0);
    Draw_Screen_Force_Arrow(X_f + Round_Pixel(L * s) + A / 2, Y_h - Round_Pixel(0.5 * rec->t_2a * s), A, 0, "", 0.0);
    pxFgc(UI_BLACK);
    if (error)
        Show_Sketch_Error(x0 + 30, y1 + SKETCH_ERROR_BASELINE);   /* in the band below */
    return error ? 1 : 0;
}
