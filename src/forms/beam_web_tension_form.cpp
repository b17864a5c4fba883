/* Basic component 8, beam web in tension (EN 1993-1-8 6.2.6.8): the form
   with the web thickness typed or taken from an I profile, b_eff,t, the
   welds to the end plate and the partial factors; the sketch shows the
   end plate with the web as a T section and the web in elevation with the
   force F_t. The record stays in internal units all the time. */
#include "forms/beam_web_tension_form.h"

#include <cmath>
#include <initializer_list>

#include "base/edition.h"
#include "forms/component_lines.h"
#include "forms/formconv.h"
#include "forms/material_forms.h"
#include "forms/option_sides.h"
#include "forms/profile_form.h"
#include "platform/print_symbols.h"
#include "platform/vodudiredu.h"
#include "sketches/screen_prim.h"
#include "sketches/screen_profile.h"
#include "stahl_ec3/file_fields.h"
#include "stahl_ec3/enddlg.h"
#include "stahl_ec3/komponenten/weld_throat.h"
#include "stahl_ec3/textout.h"
#include "stahl_ec3/verdict.h"

/* Symbols at x + 240 (subscripts 8 px right, 6 after "t"), values at
   x + 280, units at x + 345. */
static const FormColumns WEB = {20, 240, 246, 280, 345};
static const FormColumns WELD = {20, 240, 248, 280, 345};
static const FormColumns MAIN = {0, 240, 248, 280, 345};
static const int RIGHT_EDGE = 365;

static const int I_TYPES[] = {PROFILE_I, PROFILE_H, PROFILE_DIL, PROFILE_S, PROFILE_W, -1};

/* Nothing to convert: mm and N/mm² in the record and in the form. */
void Beam_Web_Tension_Record_To_Form(BeamWebTensionRecord* rec)
{
    (void)rec;
}

void Beam_Web_Tension_Form_To_Record(BeamWebTensionRecord* rec)
{
    (void)rec;
}

void Beam_Web_Tension_Form(BeamWebTensionRecord* rec, int view, int x, int* y, int width, int enabled)
{
    if (!rec || !y)
        return;
    /* the typed web and its material for the way back from the profile,
       the own factors for the way back from "genormt" */
    const OptionPart typed[] = {{&rec->t_wb, sizeof rec->t_wb},
                                {&rec->material, sizeof rec->material},
                                {&rec->profile, sizeof rec->profile}};
    Keep_Option_Sides(&rec->profile_flag, typed, 3);
    const FactorLine own[2] = {{"M0", &rec->gamma_M0}, {"M2", &rec->gamma_M2}};
    Keep_Own_Factors(&rec->std_factors, own, 2);
    int* slot = Begin_Form(view, x, y, 8, enabled);
    const int on = Is_Enabled(*slot);
    const int text = Form_Text_Colour(on), unit = Form_Unit_Colour(on);
    Add_Profile_Source_Options(view, x + 20, y, "I", text, &rec->profile_flag, slot, &BEAM_WEB_TENSION_BLOCK,
                               BEAM_WEB_TENSION_PROFILE);
    *y += FORM_LINE_STEP;
    if (rec->profile_flag) {
        int* profile_slot = Take_Enable_Slot(enabled);
        int wanted[sizeof I_TYPES / sizeof I_TYPES[0]];
        for (size_t i = 0; i < sizeof I_TYPES / sizeof I_TYPES[0]; i++)
            wanted[i] = I_TYPES[i];
        Profile_Sub_Form(&rec->profile, view, x + 20, y, FORM_LINE_STEP, FORM_PAIR_STEP, width, *profile_slot, wanted,
                         PROFILE_FORM_MATERIAL | PROFILE_FORM_BETA_W, 0, 38, 0, nullptr);
    } else {
        Add_Value_Line(view, x, *y, WEB, {"Stegdicke", "t", "w", &rec->t_wb, "%6.1f", Clamp_Non_Negative, "mm"}, text,
                       unit, slot);
        *y += FORM_LINE_STEP;
        /* β_w of a user steel where the welds read it */
        Steel_Material_Sub_Form(&rec->material, view, x + 20, y, FORM_LINE_STEP, FORM_PAIR_STEP, width, ITEM_ENABLED,
                                UI_BLACK, rec->welds ? SUB_FORM_BETA_W : 0);
    }
    *y += 5;
    Add_Value_Line(view, x, *y, MAIN,
                   {"wirksame Breite des Trägerstegs (Zug)", "b", "eff,t", &rec->b_eff, "%6.1f", Clamp_Non_Negative,
                    "mm"},
                   text, unit, slot);
    *y += FORM_SMALL_NOTE_STEP;
    Add_Caption_to_View(view, x, *y, "i.A. leff oder " G_SUM "leff aus Grundkomponente 5", FONT_SUBSCRIPT, UI_BROWN, 0);
    *y += FORM_LINE_STEP;
    *y += Add_Declared_Check_Box(view, x + 20, *y, "Schweißnähte berücksichtigen", FONT_NORMAL, text, &rec->welds, slot,
                                 &BEAM_WEB_TENSION_BLOCK, BEAM_WEB_TENSION_WELDS);
    *y += FORM_LINE_STEP;
    if (rec->welds) {
        Add_Value_Line(view, x, *y, WELD, {"Dicke der Schweißnaht", "a", "w", &rec->a_w, "%6.1f", Clamp_Non_Negative, "mm"},
                       text, unit, slot);
        *y += FORM_SMALL_NOTE_STEP;
        Add_Caption_to_View(view, x + 20, *y, "zwischen Trägersteg und Stirnblech", FONT_SUBSCRIPT, text, 0);
        *y += FORM_LINE_STEP;
        /* a throat beyond the web keeps its value; the weld is computed as
           a full-penetration weld of the web's thickness */
        if (Weld_Throat_Beyond_Part(rec->a_w, rec->t_wb)) {
            char note[64], t[32];
            Working_Value_Text(note, sizeof note, "", "a = %s mm (durchgeschweißt)", Weld_Throat_Text(t, sizeof t, rec->t_wb));
            Add_Caption_to_View(view, x + 20, *y, note, FONT_NORMAL, UI_BROWN, 0);
            *y += FORM_LINE_STEP;
        }
        if (rec->a_w > 0.01 && ACTIVE_EDITION == EDITION_2025) {
            Add_Filler_Metal_Lines(view, x, y, {40, 336, 415, {40, 310, 316, 350, 415}},
                                   {&rec->filler_given, &rec->filler_index, &rec->filler_user, &rec->f_u_fm,
                                    &BEAM_WEB_TENSION_BLOCK, BEAM_WEB_TENSION_FILLER_GIVEN, BEAM_WEB_TENSION_FILLER_OWN}, on,
                                   slot);
            *y += FORM_LINE_STEP;
        }
    }
    Add_Form_Separator(view, x, y, x + RIGHT_EDGE);
    /* γM2 where the check reads it, so that its note has its field */
    BeamWebTensionRecord in_use;
    Beam_Web_Tension_In_Use(rec, &in_use, nullptr);
    FactorLine factors[2] = {{"M0", &rec->gamma_M0}, {"M2", &rec->gamma_M2}};
    Add_Partial_Factor_Lines(view, x, y, "Materialsicherheitsbeiwert", MAIN, &rec->std_factors, &BEAM_WEB_TENSION_BLOCK,
                             BEAM_WEB_TENSION_STD_FACTORS, enabled, on, slot, factors,
                             Beam_Web_Tension_Reads_Gamma_M2(&in_use) ? 2 : 1);
    End_Form(enabled);
}

/* ---- Sketch ---- */

static const double SQRT2 = 1.4142135623730951;

/* A weld strip beside the web: light grey, grey 130 along its upper end
   and its outer edge, black along the web face. */
static void _Weld_Strip(int x_web, int x_out, int y_top, int y_bottom)
{
    Draw_Rect(x_web < x_out ? x_web : x_out, y_top, x_web < x_out ? x_out : x_web, y_bottom, UI_LIGHT_GREY, -1, -1);
    Draw_Line(x_web, y_top, x_out, y_top, UI_GREY, 1);
    Draw_Line(x_out, y_top, x_out, y_bottom, UI_GREY, 1);
    Draw_Line(x_web, y_top, x_web, y_bottom, UI_BLACK, 1);
}

int Beam_Web_Tension_Sketch(BeamWebTensionRecord* rec, int x0, int y0, int x1, int y1, double s, int* used_height)
{
    if (!rec)
        return 0;
    const double t_w = rec->t_wb, b_eff = rec->b_eff;
    const double w = rec->welds && rec->a_w < t_w - 0.001 ? rec->a_w * SQRT2 : 0.0;
    if (used_height)
        *used_height = y1 - y0;
    if (Show_Sketch_Error_If(Beam_Web_Tension_Check(rec, nullptr, 0, 0), x0 + 30, y0 + 30))
        return 1;

    /* the end plate with the web as a T section: from the profile its
       flange stands for the plate, else 1.5 t_w thick with a root of 3 t_w */
    ProfileRecord tee;
    Profile_Init(&tee);
    double z, t_T, b_T, h_T;
    if (rec->profile_flag) {
        const ProfileRecord* p = &rec->profile;
        z = p->rolled ? p->r_o : p->a_o * SQRT2;
        t_T = p->t_w;
        b_T = p->b_fo;
        h_T = b_eff + t_T + z;
        tee.rolled = p->rolled;
        tee.r_o = tee.r_u = p->r_o;
        tee.a_o = tee.a_u = p->a_o;
    } else {
        z = 3.0 * t_w;
        t_T = 1.5 * t_w;
        h_T = b_T = b_eff + 4.5 * t_w;
        tee.rolled = 1;
        tee.r_o = tee.r_u = 3.0 * t_w;
    }
    tee.source = SOURCE_PARAMETRIC;
    tee.type = PROFILE_T;
    tee.h = h_T;
    tee.t_w = t_w;
    tee.b_fo = b_T;
    tee.t_fo = t_T;
    Profile_Compute(&tee, nullptr, 0, "");
    const int X_c = (int)(x0 + 10 + 0.5 * b_T * s);
    const int Y0 = y0 + 10;
    ProfileSketchParams pp;
    Clear_Profile_Sketch_Params(&pp);
    pp.x0 = pp.x1 = X_c;
    pp.y0 = pp.y1 = Y0;
    pp.scale = s;
    pp.fill = UI_LIGHT_BLUE;
    pp.width = 1;
    pp.outline = UI_BLACK;
    pp.profile = &tee;
    Draw_Profile_Section(&pp, 0);
    /* the web looks cut at its end */
    const int half_w = Round_Pixel(0.5 * t_w * s);
    const int y_end = Y0 + Round_Pixel(h_T * s);
    Draw_Line(X_c - half_w, y_end, X_c + half_w, y_end, UI_HOST_COLOUR, 1);
    if (w > 0.01) {
        const int y_top = Y0 + Round_Pixel(t_T * s) + Round_Pixel(z * s);
        const int w_px = Round_Pixel(w * s);
        _Weld_Strip(X_c - half_w, X_c - half_w - w_px, y_top, y_end);
        _Weld_Strip(X_c + half_w, X_c + half_w + w_px, y_top, y_end);
    }

    /* the web in elevation; its right end leaves room for the label of the
       right arrow (drawn 7 px past the web's end, two characters of 8 px),
       which would otherwise run over the frame */
    const int LABEL_ROOM = 16;
    const int X_L = (int)(x0 + 10 + b_T * s) + 10, X_R = x1 - 10 - LABEL_ROOM;
    const int Y_t = (int)(Y0 + t_T * s), Y_h = (int)(Y0 + h_T * s);
    Draw_Rect(X_L, Y0, X_R, Y_t, UI_LIGHT_BLUE, -1, -1);
    Draw_Line(X_L, Y0, X_R, Y0, UI_BLACK, 1);
    Draw_Rect(X_L, Y_t, X_R, Y_h, UI_PALE_BLUE, -1, -1);
    Draw_Line(X_L, Y_t, X_R, Y_t, UI_BLACK, 1);
    pxSLn(4);
    Draw_Line(X_R, (int)(Y_t + z * s), X_L, (int)(Y_t + z * s), UI_BLUE, 1);
    pxSLn(0);

    const int A = s * b_eff < 30.0 ? 15 : (int)(0.5 * s * b_eff);
    const int y_F = (int)(Y0 + t_T * s + z * s + 0.5 * s * b_eff);
    /* both labels below their arrows, as the picture is symmetric */
    pxFgc(UI_DARK_RED_2);
    Draw_Screen_Force_Arrow_Placed((int)(X_L + A / 2.0), y_F, A, 1, "Ft", 0.0, FORCE_LABEL_LEFT);
    Draw_Screen_Force_Arrow_Placed((int)(X_R - A / 2.0), y_F, A, 0, "Ft", 0.0, FORCE_LABEL_RIGHT);
    pxFgc(UI_BLACK);
    return 0;
}
