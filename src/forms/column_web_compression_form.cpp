/* Basic component 2, column web in transverse compression (EN 1993-1-8
   6.2.6.2): the form with the column typed or taken from its I profile,
   the web plates and stiffeners, the loading element (welded beam, end
   plate or flange cleats), sigma_com,Ed, beta and the partial factors; the
   sketch shows the web in elevation at the compression flange with the
   force F_c. The record holds the contact share as a ratio, the form in
   percent. */
#include "forms/column_web_compression_form.h"

#include <cmath>
#include <cstdio>
#include <initializer_list>

#include "base/edition.h"
#include "forms/column_web_panel_form.h"
#include "forms/component_lines.h"
#include "forms/error_notes.h"
#include "forms/formconv.h"
#include "forms/material_forms.h"
#include "forms/option_sides.h"
#include "forms/profile_form.h"
#include "nad/nad.h"
#include "platform/print_symbols.h"
#include "platform/vodudiredu.h"
#include "sketches/screen_prim.h"
#include "sketches/screen_profile.h"
#include "stahl_ec3/enddlg.h"
#include "stahl_ec3/file_fields.h"
#include "stahl_ec3/komponenten/contact_share.h"
#include "stahl_ec3/komponenten/weld_throat.h"
#include "stahl_ec3/textout.h"
#include "stahl_ec3/verdict.h"

/* What the page showed of the record: the values it shows in another
   shape than the record, and what the record held when shown. */
struct ColumnWebCompressionFormState {
    unsigned long job;          /* the job it was taken for */
    int stiffeners;
    int web_plates;
    int n_web_plates;           /* 1 or 2 */
    /* what the last conversion to the page showed: only a change the user
       made there is written back */
    int web_plates_read, stiffeners_read, n_read;
    /* the materials the page does not show follow the one it shows only
       after the user changed that one on the page */
    FollowedMaterial followed;
};

static ColumnWebCompressionFormState FORM;

static void _Form_State_Init(ColumnWebCompressionFormState* f)
{
    f->job = Page_State_Job();
    f->stiffeners = 0;
    f->web_plates = 0;
    f->n_web_plates = 1;
    f->web_plates_read = 0;
    f->stiffeners_read = 0;
    f->n_read = 0;
    Followed_Material_Init(&f->followed);
}

static char REMARK[32];

/* Main lines: labels at x + 20, symbols at x + 270 (subscripts 8 px right,
   6 after "t"), values at x + 310, units at x + 375. The web-plate and
   stiffener blocks: symbols at x + 100 (subscripts 8 px right, 6 after
   "c"), values at x + 130, units at x + 195, remarks at x + 235. */
static const FormColumns MAIN = {20, 270, 278, 310, 375};
static const FormColumns MAIN_T = {20, 270, 276, 310, 375};
static const FormColumns BLOCK = {20, 100, 108, 130, 195};
static const FormColumns BLOCK_C = {20, 100, 106, 130, 195};
static const int BLOCK_REMARK = 235;
static const int RIGHT_EDGE = 395;

static const int I_TYPES[] = {PROFILE_I, PROFILE_H, PROFILE_DIL, PROFILE_S, PROFILE_W, -1};

void Column_Web_Compression_Record_To_Form(ColumnWebCompressionRecord* rec)
{
    if (!rec)
        return;
    if (Page_State_Is_Stale(FORM.job))
        _Form_State_Init(&FORM);
    FORM.web_plates = rec->n_plates > 0;
    /* the check takes every value but 0 as stiffeners: a value other than
       1 shows ticked and red */
    FORM.stiffeners = rec->stiffener != 0;
    if (rec->n_plates > 0)
        FORM.n_web_plates = rec->n_plates;
    else if (FORM.n_web_plates < 1 || FORM.n_web_plates > 2)
        FORM.n_web_plates = 1;
    FORM.web_plates_read = FORM.web_plates;
    FORM.stiffeners_read = FORM.stiffeners;
    FORM.n_read = FORM.n_web_plates;
    rec->contact *= 100.0;
    Followed_Material_Shown(&FORM.followed, &rec->material, rec->profile_flag);
}

void Column_Web_Compression_Form_To_Record(ColumnWebCompressionRecord* rec)
{
    if (!rec)
        return;
    if (FORM.web_plates != FORM.web_plates_read || FORM.n_web_plates != FORM.n_read)
        rec->n_plates = FORM.web_plates ? FORM.n_web_plates : 0;
    if (FORM.stiffeners != FORM.stiffeners_read)
        rec->stiffener = FORM.stiffeners;
    rec->contact *= 0.01;
    if (!rec->profile_flag)
        Follow_Material(&FORM.followed, &rec->material, rec->profile_flag, &rec->profile.material);
    Follow_Material(&FORM.followed, &rec->material, rec->profile_flag, &rec->web_plate.material);
}

void Column_Web_Compression_Clamp_Percent(double* value)
{
    if (!value)
        return;
    if (*value < 0.0)
        *value = 0.0;
    else if (*value > 100.0)
        *value = 100.0;
}

static void _Line(int view, int x, int y, const FormColumns& c, const ValueLine& line, int text, int on, int* slot)
{
    Add_Value_Line(view, x, y, c, line, text, Form_Unit_Colour(on), slot);
}

static void _Column_Lines(ColumnWebCompressionRecord* rec, int view, int x, int* y, int width, int on, int* slot)
{
    const int text = Form_Text_Colour(on);
    _Line(view, x, *y, MAIN, {"Steghöhe (ohne Ausrundung)", "d", "c", &rec->d_c, "%6.1f", Clamp_Non_Negative, "mm"},
          text, on, slot);
    *y += FORM_LINE_STEP;
    _Line(view, x, *y, MAIN_T, {"Stegdicke", "t", "wc", &rec->t_wc, "%6.1f", Clamp_Non_Negative, "mm"}, text, on,
          slot);
    *y += FORM_LINE_STEP;
    _Line(view, x, *y, MAIN_T, {"Flanschdicke", "t", "fc", &rec->t_fc, "%6.1f", Clamp_Non_Negative, "mm"}, text, on,
          slot);
    *y += FORM_LINE_STEP;
    _Line(view, x, *y, MAIN, {"Ausrundungsradius / ", "s", "c", &rec->s_c, "%6.1f", Clamp_Non_Negative, "mm"}, text,
          on, slot);
    Add_Caption_to_View(view, x + 20, *y + FORM_NOTE_STEP, "Länge des Schweißnahtschenkels am Steg", FONT_NORMAL,
                        text, 0);
    *y += FORM_NOTE_STEP + FORM_LINE_STEP;
    const int y2010 = ACTIVE_EDITION == EDITION_2010;
    _Line(view, x, *y, {20, 238, 247, 278, 375},
          {y2010 ? "Schubfläche" : "Stegfläche", "A", y2010 ? "vc" : "wp", &rec->A_vc, "%10.1f", Clamp_Non_Negative,
           "mm²"},
          text, on, slot);
    if (FORM.web_plates || FORM.stiffeners)
        Add_Caption_to_View(view, x + 95, *y, "ohne Verstärkung", FONT_SUBSCRIPT, text, 0);
    *y += FORM_LINE_STEP;
    Steel_Material_Sub_Form(&rec->material, view, x + 20, y, FORM_LINE_STEP, FORM_PAIR_STEP, width, ITEM_ENABLED,
                            UI_BLACK, SUB_FORM_BETA_W | SUB_FORM_E);
}

static void _Profile_Block(ColumnWebCompressionRecord* rec, int view, int x, int* y, int width, int enabled)
{
    int* slot = Take_Enable_Slot(enabled);
    int wanted[sizeof I_TYPES / sizeof I_TYPES[0]];
    for (size_t i = 0; i < sizeof I_TYPES / sizeof I_TYPES[0]; i++)
        wanted[i] = I_TYPES[i];
    Profile_Sub_Form(&rec->profile, view, x + 20, y, FORM_LINE_STEP, FORM_PAIR_STEP, width, *slot, wanted,
                     PROFILE_FORM_MATERIAL | PROFILE_FORM_BETA_W | PROFILE_FORM_E, 0, 38, 0, nullptr);
}

static void _Web_Plate_Block(ColumnWebCompressionRecord* rec, int view, int x, int* y, int width, int enabled)
{
    int* slot = Take_Enable_Slot(enabled);
    const int on = Is_Enabled(*slot);
    const int text = Form_Text_Colour(on);
    Add_Option_Button_to_View(view, x + 40, *y, "ein Stegblech", FONT_NORMAL, text, 1, &FORM.n_web_plates, slot);
    Add_Option_Button_to_View(view, x + 170, *y, "zwei Stegbleche", FONT_NORMAL, text, 2, &FORM.n_web_plates, slot);
    *y += FORM_LINE_STEP;
    Set_Plate_Sub_Form_Style(0);
    Plate_Sub_Form(&rec->web_plate, view, x + 20, y, FORM_LINE_STEP, FORM_PAIR_STEP, width, *slot, UI_BLACK,
                   SUB_FORM_THICKNESS | SUB_FORM_WIDTH, "s");
    Add_Web_Plate_Remark(view, x + BLOCK_REMARK, x + 335, *y - FORM_LINE_STEP, rec->web_plate.b, rec->b_s, rec->d_c, rec->s_c,
                         REMARK, sizeof REMARK);
    _Line(view, x, *y, BLOCK, {"Schweißnaht", "a", "s", &rec->a_s, "%6.1f", Clamp_Non_Negative, "mm"}, text, on,
          slot);
    *y += FORM_LINE_STEP;
    Take_Enable_Slot(enabled);
}

static void _Stiffener_Block(ColumnWebCompressionRecord* rec, int view, int x, int* y, int width, int enabled)
{
    int* slot = Take_Enable_Slot(enabled);
    const int on = Is_Enabled(*slot);
    const int text = on ? UI_BLACK : UI_GREY;
    _Line(view, x, *y, BLOCK, {"Abstand", "d", "st", &rec->d_st, "%6.1f", Clamp_Non_Negative, "mm"}, text, on, slot);
    *y += FORM_LINE_STEP;
    Set_Plate_Sub_Form_Style(0);
    Plate_Sub_Form(&rec->stiffeners, view, x + 20, y, FORM_LINE_STEP, FORM_PAIR_STEP, width, *slot, UI_BLACK,
                   SUB_FORM_THICKNESS | SUB_FORM_WIDTH | SUB_FORM_LENGTH | SUB_FORM_MATERIAL | SUB_FORM_BETA_W | SUB_FORM_E,
                   "st");
    /* beside the length line: two material lines lower, four with user values */
    const int length_line =
        Form_Field_Line(view, &rec->stiffeners.l, *y - (rec->stiffeners.material.user_values ? 110 : 66));
    Add_Caption_to_View(view, x + BLOCK_REMARK, length_line, "=0: zwischenliegend", FONT_SUBSCRIPT, UI_BROWN, 0);
    _Line(view, x, *y, BLOCK_C, {"Aussparung", "c", "st", &rec->c_st, "%6.1f", Clamp_Non_Negative, "mm"}, text, on,
          slot);
    char note[40];
    snprintf(note, sizeof note, "= 0: cst = %.1lf x sc", 1.5);
    Add_Caption_to_View(view, x + BLOCK_REMARK, *y, note, FONT_SUBSCRIPT, UI_BROWN, 0);
    *y += FORM_LINE_STEP;
    _Line(view, x, *y, BLOCK, {"Nahtdicke", "a", "st", &rec->a_st, "%6.1f", Clamp_Non_Negative, "mm"}, text, on,
          slot);
    *y += FORM_LINE_STEP;
    Add_Float_to_View(view, x + 25, *y, &rec->contact, "%3.0f", FONT_NORMAL, text, slot);
    Set_View_Change_Callback(view, Column_Web_Compression_Clamp_Percent);
    Add_Caption_to_View(view, x + 60, *y, "% der Druckspannung über Kontakt abtragen", FONT_NORMAL, text, 0);
    *y += FORM_LINE_STEP;
    /* the field keeps the share typed (in percent); the note under it says
       the share computed with where the German annex caps it */
    if (const char* note = Contact_Share_Page_Note(rec->contact)) {
        Add_Caption_to_View(view, x + 25, *y, note, FONT_NORMAL, UI_BROWN, 0);
        *y += FORM_LINE_STEP;
    }
    Take_Enable_Slot(enabled);
}

/* The switch of the welds; the filler metal where the weld strengths it
   enters are computed (with γM2). */
static void _Weld_Block(ColumnWebCompressionRecord* rec, int view, int x, int* y, int on, int* slot, int with_M2)
{
    *y += Add_Declared_Check_Box(view, x + 20, *y, "Schweißnähte berücksichtigen", FONT_NORMAL, Form_Text_Colour(on),
                                 &rec->welds, slot, &COLUMN_WEB_COMPRESSION_BLOCK, COLUMN_WEB_COMPRESSION_WELDS);
    if (ACTIVE_EDITION == EDITION_2025 && with_M2) {
        *y += FORM_PAIR_STEP;
        Add_Filler_Metal_Lines(view, x, y, {20, 315, 395, {20, 290, 296, 330, 395}},
                               {&rec->filler_given, &rec->filler_index, &rec->filler_user, &rec->f_u_fm,
                                &COLUMN_WEB_COMPRESSION_BLOCK, COLUMN_WEB_COMPRESSION_FILLER_GIVEN,
                                COLUMN_WEB_COMPRESSION_FILLER_OWN}, on, slot);
    }
    *y += FORM_LINE_STEP;
}

/* A throat beyond the beam flange keeps its value; the web is computed
   with a full-penetration weld of the flange's thickness. */
static void _Throat_Note(const ColumnWebCompressionRecord* rec, int view, int x, int* y, int on)
{
    if (!Weld_Throat_Beyond_Part(rec->a, rec->t_fb))
        return;
    char note[64], t[32];
    Working_Value_Text(note, sizeof note, "", "a = %s mm (durchgeschweißt)", Weld_Throat_Text(t, sizeof t, rec->t_fb));
    Add_Caption_to_View(view, x + 20, *y, note, FONT_NORMAL, on ? UI_BROWN : UI_SILVER, 0);
    *y += FORM_LINE_STEP;
}

/* The loading element: welded beam, end plate or flange cleats. */
static void _Connection_Block(ColumnWebCompressionRecord* rec, int view, int x, int* y, int enabled, int on,
                              int* slot)
{
    const int text = Form_Text_Colour(on);
    Add_Form_Separator(view, x, y, x + RIGHT_EDGE);
    static const char* const TYPES[3] = {"geschweißte Verbindung", "geschraubte Stirnblechverbindung",
                                         "geschraubte Verbindung mit Flanschwinkeln"};
    for (int i = 0; i < 3; i++)
        Add_Option_Button_to_View(view, x + 20, *y + i * FORM_PAIR_STEP, TYPES[i], FONT_NORMAL, text, i,
                                  &rec->connection, slot);
    *y += 2 * FORM_PAIR_STEP + FORM_LINE_STEP;
    int* type_slot = Take_Enable_Slot(enabled);
    const int type_on = Is_Enabled(*type_slot);
    const int type_text = Form_Text_Colour(type_on);
    if (rec->connection == CWC_ANGLE_CLEAT) {
        _Line(view, x, *y, MAIN_T, {"Blechdicke des Winkels", "t", "a", &rec->t_fb, "%6.1f", Clamp_Non_Negative, "mm"},
              type_text, type_on, type_slot);
        *y += FORM_LINE_STEP;
        _Line(view, x, *y, MAIN_T,
              {"Ausrundungsradius des Winkels", "r", "a", &rec->a, "%6.1f", Clamp_Non_Negative, "mm"}, type_text,
              type_on, type_slot);
        *y += FORM_LINE_STEP;
        return;
    }
    _Line(view, x, *y, MAIN_T, {"Flanschdicke des Trägers", "t", "fb", &rec->t_fb, "%6.1f", Clamp_Non_Negative, "mm"},
          type_text, type_on, type_slot);
    *y += FORM_LINE_STEP;
    if (rec->connection == CWC_END_PLATE) {
        _Line(view, x, *y, MAIN,
              {"Schweißnaht Träger - Stirnblech", "a", "p", &rec->a, "%6.1f", Clamp_Non_Negative, "mm"}, type_text,
              type_on, type_slot);
        *y += FORM_LINE_STEP;
        _Throat_Note(rec, view, x, y, type_on);
        _Line(view, x, *y, MAIN,
              {"Ausbreitungsmaß durch das Stirnblech", "s", "p", &rec->s_p, "%6.1f", Clamp_Non_Negative, "mm"},
              type_text, type_on, type_slot);
        *y += FORM_SMALL_NOTE_STEP;
        Add_Caption_to_View(view, x + 20, *y, "tp " G_LE " sp " G_LE " 2 tp,  tp = Dicke des Stirnblechs", FONT_SUBSCRIPT,
                            UI_BROWN, 0);
        *y += FORM_PAIR_STEP;
    } else {
        _Line(view, x, *y, MAIN, {"Schweißnaht Träger - Stütze", "a", "b", &rec->a, "%6.1f", Clamp_Non_Negative, "mm"},
              type_text, type_on, type_slot);
        *y += FORM_LINE_STEP;
        _Throat_Note(rec, view, x, y, type_on);
    }
}

/* sigma_com,Ed in dark red and beta, both grey 130 when greyed. */
static void _Stress_Lines(ColumnWebCompressionRecord* rec, int view, int x, int* y, int on, int* slot)
{
    Add_Form_Separator(view, x, y, x + RIGHT_EDGE);
    const int unit = Form_Unit_Colour(on);
    Add_Value_Line(view, x, *y, {0, 260, 268, 310, 375},
                   {"max. Längsdruckspannung im Stützensteg", G_SIGMA, "com,Ed", &rec->sigma_com_Ed, "%6.1f",
                    Clamp_Non_Negative, "N/mm²"},
                   on ? UI_DARK_RED : UI_GREY, unit, slot);
    *y += FORM_LINE_STEP;
    Add_Value_Line(view, x, *y, {0, 270, 278, 310, 375},
                   {"Übertragungsparameter", G_BETA, "", &rec->beta, "%6.2f", Clamp_Non_Negative, ""},
                   on ? UI_BLACK : UI_GREY, unit, slot);
    *y += FORM_LINE_STEP;
}

void Column_Web_Compression_Form(ColumnWebCompressionRecord* rec, int view, int x, int* y, int width, int enabled)
{
    if (!rec || !y)
        return;
    /* the typed column for the way back from the profile */
    const OptionPart typed[] = {{&rec->d_c, sizeof rec->d_c}, {&rec->t_wc, sizeof rec->t_wc}, {&rec->t_fc, sizeof rec->t_fc}, {&rec->s_c, sizeof rec->s_c}, {&rec->A_vc, sizeof rec->A_vc}, {&rec->material, sizeof rec->material}, {&rec->profile, sizeof rec->profile}};
    Keep_Option_Sides(&rec->profile_flag, typed, (int)(sizeof typed / sizeof typed[0]));
    int* slot = Begin_Form(view, x, y, 2, enabled);
    const int on = Is_Enabled(*slot);
    const int text = Form_Text_Colour(on);

    Add_Profile_Source_Options(view, x + 20, y, "I", text, &rec->profile_flag, slot, &COLUMN_WEB_COMPRESSION_BLOCK,
                               COLUMN_WEB_COMPRESSION_PROFILE);
    *y += FORM_LINE_STEP;
    if (rec->profile_flag)
        _Profile_Block(rec, view, x, y, width, enabled);
    else
        _Column_Lines(rec, view, x, y, width, on, slot);

    Add_Check_Box_to_View(view, x + 20, *y, "Verstärkung des Stützenprofils durch Stegbleche", FONT_NORMAL, text,
                          &FORM.web_plates, slot);
    *y += FORM_PAIR_STEP;
    if (FORM.web_plates)
        _Web_Plate_Block(rec, view, x, y, width, enabled);
    const int kept = !Stored_Value_Offered(&COLUMN_WEB_COMPRESSION_BLOCK, COLUMN_WEB_COMPRESSION_STIFFENERS,
                                           rec->stiffener) &&
                     FORM.stiffeners == FORM.stiffeners_read;
    Add_Check_Box_to_View(view, x + 20, *y, "Verstärkung des Stützenprofils durch Stegsteifen", FONT_NORMAL,
                          kept && on ? UI_RED : text, &FORM.stiffeners, slot);
    /* the check's refusal of the kept value, under the box */
    if (kept)
        Add_Error_Note(view, x + 40, *y, &rec->stiffener, slot);
    *y += FORM_PAIR_STEP;
    if (FORM.stiffeners)
        _Stiffener_Block(rec, view, x, y, width, enabled);
    /* the welds' switch, the filler metal and γM2 where the check reads
       them, so that their notes have their fields */
    ColumnWebCompressionRecord in_use;
    Column_Web_Compression_In_Use(rec, &in_use, nullptr);
    const int with_M2 = Column_Web_Compression_Reads_Gamma_M2(&in_use);
    if (Column_Web_Compression_Reads_Welds(&in_use))
        _Weld_Block(rec, view, x, y, on, slot, with_M2);

    _Connection_Block(rec, view, x, y, enabled, on, slot);
    _Stress_Lines(rec, view, x, y, on, slot);
    /* the separator 17 px below the beta line */
    Add_Form_Separator(view, x, y, x + RIGHT_EDGE);
    FactorLine factors[3] = {{"M0", &rec->gamma_M0}, {"M1", &rec->gamma_M1}, {"M2", &rec->gamma_M2}};
    Add_Partial_Factor_Lines(view, x, y, "Materialsicherheitsbeiwerte", MAIN, &rec->std_factors,
                             &COLUMN_WEB_COMPRESSION_BLOCK, COLUMN_WEB_COMPRESSION_STD_FACTORS, enabled, on, slot,
                             factors, with_M2 ? 3 : 2);
    End_Form(enabled);
}

/* ---- Sketch ---- */

static const double SQRT2 = 1.4142135623730951;

/* The two cleats of a bolted flange-cleat connection: rolled equal-leg
   angles with legs 0.6 d_c, the lower one upside down under the lower
   flange, the upper one on the upper flange. */
static void _Cleats(const ColumnWebCompressionRecord* rec, int x_R, int y_lower, int y_upper, double s)
{
    ProfileRecord angle;
    Profile_Init(&angle);
    angle.source = 0;
    angle.type = PROFILE_ANGLE;
    angle.h = angle.b_fo = 0.6 * rec->d_c;
    angle.t_w = angle.t_fo = rec->t_fb;
    angle.rolled = 1;
    angle.r_o = angle.r_u = rec->a;
    Profile_Compute(&angle, nullptr, 0, "");
    ProfileSketchParams pp;
    Clear_Profile_Sketch_Params(&pp);
    pp.scale = s;
    pp.fill = UI_BLUE_GREY;
    pp.width = 1;
    pp.outline = UI_BLACK;
    pp.profile = &angle;
    pp.x0 = pp.x1 = x_R;
    pp.y0 = pp.y1 = y_lower;
    pp.mirror_y = 1;
    Draw_Profile_Section(&pp, 0);
    pp.y0 = pp.y1 = y_upper;
    pp.mirror_y = 0;
    Draw_Profile_Section(&pp, 0);
}

int Column_Web_Compression_Sketch(ColumnWebCompressionRecord* user, int x0, int y0, int x1, int y1, double s,
                                  int* used_height)
{
    /* drawn as computed: the check's working record */
    ColumnWebCompressionRecord in_use;
    if (user)
        Column_Web_Compression_In_Use(user, &in_use, nullptr);
    ColumnWebCompressionRecord* rec = user ? &in_use : nullptr;
    (void)x1;
    if (!rec)
        return 0;
    const int H = y1 - y0;
    if (used_height)
        *used_height = H;
    if (Show_Sketch_Error_If(Column_Web_Compression_Check(rec, nullptr, 0, 0), x0 + 30, y0 + 30))
        return 1;

    const double d_c = rec->d_c, t_fc = rec->t_fc, s_c = rec->s_c, a = rec->a, t_fb = rec->t_fb;
    const int kind = rec->connection;
    const int cleat = kind == CWC_ANGLE_CLEAT;
    const int plates = rec->n_plates > 0;
    const int stiff = rec->stiffener != 0;
    const SteelPlate* wp = &rec->web_plate;
    const SteelPlate* st = &rec->stiffeners;
    const double D = (H - 20) / s;
    const double h_c = 2.0 * (t_fc + s_c) + d_c;
    const double plate_t = cleat ? t_fb / 2.0 : kind == CWC_END_PLATE ? 1.2 * t_fc : 0.0;
    const double leg = cleat ? 0.0 : SQRT2 * a;
    const double beam_term = cleat ? t_fb + 1.4 * d_c : 0.6 * d_c;
    double w = plates && rec->a_s < wp->t - 0.001 ? rec->a_s * SQRT2 : 0.0;
    double o, L;
    if (stiff) {
        o = cleat ? (D - rec->d_st + 2.0 * t_fb) / 2.0 : (D - rec->d_st) / 2.0;
        L = rec->d_st - st->t - 2.0 * w;
    } else {
        o = beam_term / 2.0;
        L = h_c + o;
    }

    const int top = y0 + 10;
    const int bottom = top + Round_Pixel(H - 20);
    const int mid = top + Round_Pixel((H - 20) / 2.0);
    const int x_R = x0 + 10 + Round_Pixel(h_c * s);

    const int x_fr = Draw_Column_Elevation(x_R, top, bottom, t_fc, d_c, s_c, s);

    if (plates) {
        const int x_c = x_R - (Round_Pixel(s * d_c / 2.0) + Round_Pixel(s * s_c) + Round_Pixel(s * t_fc));
        const double b_s = rec->b_s > 0.01 ? rec->b_s : wp->b;     /* as computed */
        double b = b_s, w_outline = w;
        if (w > 0.01) {
            double leg_h = w, leg_v = w;
            if (b_s > d_c + 0.01) {
                leg_h = std::fmin(w, (2.0 * s_c + d_c - b_s) / 2.0);
                if (b_s > 2.0 * s_c + d_c - 0.01)
                    b = b_s - 2.0 * w;
                /* a plate on the flanges' roots or a short stiffener: the
                   plate's end welds lie beyond its length */
                if (!stiff || (st->l >= 0.1 && st->l <= 2.0 * s_c + d_c - 0.1)) {
                    L += 2.0 * w;
                    leg_v = 0.0;
                    w_outline = 0.0;
                }
            }
            const int bx = Round_Pixel(s * b_s / 2.0) + Round_Pixel(leg_h * s);
            const int by = Round_Pixel(L * s / 2.0) + Round_Pixel(leg_v * s);
            Draw_Rect(x_c - bx, mid - by, x_c + bx, mid + by, UI_GREY, 1, UI_GREY);
        }
        const int grey_outline = w_outline > 0.01 && b_s > d_c + 0.01;
        const int px = Round_Pixel(s * b / 2.0), half_L = Round_Pixel(L * s / 2.0);
        Draw_Rect(x_c - px, mid - half_L, x_c + px, mid + half_L, UI_LIGHT_GREY, 1, grey_outline ? UI_GREY : UI_BLACK);
    }

    const int o_px = Round_Pixel(o * s);
    const int ta_px = cleat ? Round_Pixel(s * t_fb) : 0;
    int band_top = 0, band_bottom = -1;          /* the lower stiffener, where it is drawn */
    if (stiff) {
        const double Ls = st->l > 0.1 && st->l < 2.0 * s_c + d_c ? st->l : 2.0 * s_c + d_c;
        const int t_st = Round_Pixel(s * st->t);
        const int xs = x_fr - Round_Pixel(Ls * s);
        const int lower = bottom - o_px + Round_Pixel(st->t * s / 2.0) + ta_px;
        band_top = lower - t_st;
        band_bottom = lower;
        const int upper = top + o_px + Round_Pixel(st->t * s / 2.0) - ta_px;
        Draw_Rect(xs, lower - t_st, x_fr, lower, UI_LIGHT_GREY, 1, UI_BLACK);
        Draw_Rect(xs, upper - t_st, x_fr, upper, UI_LIGHT_GREY, 1, UI_BLACK);
        if (rec->a_st > 0.01 && rec->a_st < st->t - 0.01) {
            const int r = Round_Pixel(SQRT2 * rec->a_st * s);
            Draw_Corner_Triangle(x_fr, lower, r, 2, UI_GREY, 1, UI_BLACK);
            Draw_Corner_Triangle(x_fr, lower - t_st, r, 1, UI_GREY, 1, UI_BLACK);
        }
    }

    /* the beam from the right; its lower flange is the compression flange */
    const int x_e = x_R + Round_Pixel(plate_t * s);
    const int x_end = x_e + Round_Pixel(leg * s) + Round_Pixel(0.2 * d_c * s) + Round_Pixel(0.6 * d_c * s);
    const int y_F = bottom - o_px;
    const int y_G = top + o_px;
    const int half_t = Round_Pixel(t_fb * s / 2.0);
    const int t_px = Round_Pixel(t_fb * s);
    Draw_Rect(x_e, y_G - half_t, x_end, y_G - half_t + t_px, UI_LIGHT_BLUE, -1, -1);
    Draw_Rect(x_e, y_G - half_t + t_px, x_end, y_F - half_t, UI_PALE_BLUE, -1, -1);
    Draw_Rect(x_e, y_F - half_t, x_end, y_F - half_t + t_px, UI_LIGHT_BLUE, -1, -1);
    for (int yl : {y_G - half_t, y_G - half_t + t_px, y_F - half_t, y_F - half_t + t_px})
        Draw_Line(x_e, yl, x_end, yl, UI_BLACK, 1);
    Draw_Line(x_e, y_G - half_t, x_e, y_F - half_t + t_px, UI_BLACK, 1);

    if (!cleat && a > 0.1) {
        const int r = Round_Pixel(SQRT2 * a * s);
        Draw_Corner_Triangle(x_e, y_F - half_t, r, 0, UI_GREY, 1, UI_BLACK);
        Draw_Corner_Triangle(x_e, y_F + half_t, r, 3, UI_GREY, 1, UI_BLACK);
    }
    if (kind == CWC_END_PLATE) {
        /* the spread through the end plate, 1:1 from the weld toes */
        const double e = std::fmax(rec->s_p / 2.0 + SQRT2 * a, 2.0 * a);
        Draw_Rect(x_R, top + o_px - half_t - 2 * Round_Pixel(s * a), x_e, y_F + t_px + Round_Pixel(e * s),
                  UI_BLUE_GREY, 1, UI_BLACK);
        const int sp = Round_Pixel(rec->s_p * s / 2.0);
        const int Y1 = y_F + half_t + Round_Pixel(SQRT2 * a * s) + sp;
        const int Y2 = y_F - half_t - Round_Pixel(SQRT2 * a * s) - sp;
        Draw_Line(x_R, Y1, x_e, Y1 - sp, UI_BLACK, 4);
        Draw_Line(x_R, Y2, x_e, Y2 + sp, UI_BLACK, 4);
    } else if (cleat) {
        _Cleats(rec, x_R, y_F + Round_Pixel(t_fb * s / 2.0), top + o_px - Round_Pixel(t_fb * s / 2.0), s);
    }

    /* F_c into the web */
    int La = Round_Pixel(0.2 * d_c * s);
    if (La < 15)
        La = 15;
    const int half = La == 15 ? 7 : La / 2;
    const int y_A = cleat ? y_F + 2 * Round_Pixel(t_fb * s / 2.0) : y_F;
    const int x_in = cleat ? x_R + Round_Pixel(s * t_fb) + Round_Pixel(s * a) + half
                           : x_e + Round_Pixel(leg * s) + half;
    const int x_web = x_R - Round_Pixel(s * t_fc) - Round_Pixel(s * s_c) - half;
    /* in the web the arrow and its label stand above the lower stiffener,
       not on its band */
    const int y_web = y_A >= band_top - 8 && y_A <= band_bottom + 8 ? band_top - 9 : y_A;
    pxFgc(UI_DARK_RED_2);
    Draw_Screen_Force_Arrow(x_in, y_A, La, 1, "", 0.0);
    Draw_Screen_Force_Arrow(x_web, y_web, La, 0, "", 0.0);
    pxText(x_web - La - 5, y_web, "Fc", 2);
    pxFgc(UI_BLACK);
    return 0;
}
