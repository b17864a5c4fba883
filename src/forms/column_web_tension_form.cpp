/* Basic component 3, column web in transverse tension (EN 1993-1-8
   6.2.6.3): the form with the column typed or taken from its I profile,
   the web plates, the stiffeners of a welded connection, the beam flange
   with its weld, b_eff,t of a bolted connection, beta, the filler metal
   and the partial factors; the sketch shows the web in elevation at the
   tension flange with the force F_t. The record holds display units all
   the time: nothing is converted. */
#include "forms/column_web_tension_form.h"

#include <cmath>
#include <cstdio>
#include <initializer_list>

#include "base/edition.h"
#include "forms/component_lines.h"
#include "forms/error_notes.h"
#include "forms/formconv.h"
#include "forms/material_forms.h"
#include "forms/option_sides.h"
#include "forms/profile_form.h"
#include "platform/print_symbols.h"
#include "platform/vodudiredu.h"
#include "sketches/screen_prim.h"
#include "stahl_ec3/enddlg.h"
#include "stahl_ec3/file_fields.h"
#include "stahl_ec3/komponenten/weld_throat.h"

/* What the page showed of the record: the values it shows in another
   shape than the record, and what the record held when shown. */
struct ColumnWebTensionFormState {
    unsigned long job;          /* the job it was taken for */
    int web_plates;
    int stiffeners;
    int n_web_plates;           /* 1 or 2 */
    /* what the last conversion to the page showed: only a change the user
       made there is written back */
    int web_plates_read, stiffeners_read, n_read;
    /* the materials the page does not show follow the one it shows only
       after the user changed that one on the page */
    FollowedMaterial followed;
};

static ColumnWebTensionFormState FORM;

static void _Form_State_Init(ColumnWebTensionFormState* f)
{
    f->job = Page_State_Job();
    f->web_plates = 0;
    f->stiffeners = 0;
    f->n_web_plates = 1;
    f->web_plates_read = 0;
    f->stiffeners_read = 0;
    f->n_read = 0;
    Followed_Material_Init(&f->followed);
}

static char REMARK[32];

/* The column lines: symbols at x + 290, values at x + 330, units at
   x + 395; the beam, beta and factor lines: symbols at x + 270, values at
   x + 310, units at x + 375; the web-plate and stiffener lines: symbols at
   x + 100, values at x + 130, units at x + 195. Subscripts 8 px right of
   the symbol, 6 after "t". */
static const FormColumns COLUMN = {20, 290, 298, 330, 395};
static const FormColumns COLUMN_T = {20, 290, 296, 330, 395};
static const FormColumns BEAM = {20, 270, 278, 310, 375};
static const FormColumns BEAM_T = {20, 270, 276, 310, 375};
static const FormColumns BLOCK = {20, 100, 108, 130, 195};
static const int REMARK_X = 235;
static const int RIGHT_EDGE = 395;

static const int I_TYPES[] = {PROFILE_I, PROFILE_H, PROFILE_DIL, PROFILE_S, PROFILE_W, -1};

void Column_Web_Tension_Record_To_Form(ColumnWebTensionRecord* rec)
{
    if (!rec)
        return;
    if (Page_State_Is_Stale(FORM.job))
        _Form_State_Init(&FORM);
    FORM.web_plates = rec->n_plates > 0;
    /* the check takes every value but 0 as stiffeners: a value other than
       1 shows ticked and red */
    FORM.stiffeners = rec->stiffener_flag != 0;
    if (rec->n_plates > 0)
        FORM.n_web_plates = rec->n_plates;
    else if (FORM.n_web_plates < 1 || FORM.n_web_plates > 2)
        FORM.n_web_plates = 1;
    FORM.web_plates_read = FORM.web_plates;
    FORM.stiffeners_read = FORM.stiffeners;
    FORM.n_read = FORM.n_web_plates;
    Followed_Material_Shown(&FORM.followed, &rec->material, rec->profile_flag);
}

void Column_Web_Tension_Form_To_Record(ColumnWebTensionRecord* rec)
{
    if (!rec)
        return;
    if (FORM.web_plates != FORM.web_plates_read || FORM.n_web_plates != FORM.n_read)
        rec->n_plates = FORM.web_plates ? FORM.n_web_plates : 0;
    if (FORM.stiffeners != FORM.stiffeners_read)
        rec->stiffener_flag = FORM.stiffeners;
    if (!rec->profile_flag)
        Follow_Material(&FORM.followed, &rec->material, rec->profile_flag, &rec->profile.material);
    Follow_Material(&FORM.followed, &rec->material, rec->profile_flag, &rec->web_plate.material);
}

static void _Line(int view, int x, int y, const FormColumns& c, const ValueLine& line, int on, int* slot)
{
    Add_Value_Line(view, x, y, c, line, Form_Text_Colour(on), Form_Unit_Colour(on), slot);
}

static void _Column_Lines(ColumnWebTensionRecord* rec, int view, int x, int* y, int width, int on, int* slot)
{
    const int text = Form_Text_Colour(on);
    _Line(view, x, *y, COLUMN, {"Steghöhe (ohne Ausrundung)", "d", "c", &rec->d_c, "%6.1f", Clamp_Non_Negative, "mm"},
          on, slot);
    *y += FORM_LINE_STEP;
    _Line(view, x, *y, COLUMN, {"Stegdicke", "t", "wc", &rec->t_wc, "%6.1f", Clamp_Non_Negative, "mm"}, on, slot);
    *y += FORM_LINE_STEP;
    _Line(view, x, *y, COLUMN_T, {"Flanschdicke", "t", "fc", &rec->t_fc, "%6.1f", Clamp_Non_Negative, "mm"}, on,
          slot);
    *y += FORM_LINE_STEP;
    _Line(view, x, *y, COLUMN, {"Ausrundungsradius / ", "s", "c", &rec->s_c, "%6.1f", Clamp_Non_Negative, "mm"}, on,
          slot);
    *y += FORM_SMALL_NOTE_STEP;
    Add_Caption_to_View(view, x + 20, *y, "Länge des Schweißnahtschenkels am Steg", FONT_NORMAL, text, 0);
    *y += FORM_LINE_STEP;
    const int y2010 = ACTIVE_EDITION == EDITION_2010;
    _Line(view, x, *y, {20, 258, 267, 298, 395},
          {y2010 ? "Schubfläche" : "Stegfläche", "A", y2010 ? "vc" : "wp", &rec->A_vc, "%10.1f", Clamp_Non_Negative,
           "mm²"},
          on, slot);
    if (FORM.web_plates)
        Add_Caption_to_View(view, x + 95, *y, "ohne Verstärkung", FONT_SUBSCRIPT, text, 0);
    *y += FORM_LINE_STEP;
    Steel_Material_Sub_Form(&rec->material, view, x + 20, y, FORM_LINE_STEP, FORM_PAIR_STEP, width, ITEM_ENABLED,
                            UI_BLACK, SUB_FORM_BETA_W);
}

static void _Profile_Block(ColumnWebTensionRecord* rec, int view, int x, int* y, int width, int enabled)
{
    int* slot = Take_Enable_Slot(enabled);
    int wanted[sizeof I_TYPES / sizeof I_TYPES[0]];
    for (size_t i = 0; i < sizeof I_TYPES / sizeof I_TYPES[0]; i++)
        wanted[i] = I_TYPES[i];
    Profile_Sub_Form(&rec->profile, view, x + 20, y, FORM_LINE_STEP, FORM_PAIR_STEP, width, *slot, wanted,
                     PROFILE_FORM_MATERIAL | PROFILE_FORM_BETA_W, 0, 38, 0, nullptr);
}

/* Lines 12 to 16: plate count, plate, contact remark, weld and its
   capacity; *y ends on the capacity box's line, or on its note. */
static void _Web_Plate_Block(ColumnWebTensionRecord* rec, int view, int x, int* y, int width, int enabled)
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
    Add_Web_Plate_Remark(view, x + REMARK_X, x + 335, *y - FORM_LINE_STEP, rec->web_plate.b, rec->b_s, rec->d_c, rec->s_c,
                         REMARK, sizeof REMARK);
    _Line(view, x, *y, BLOCK, {"Schweißnaht", "a", "s", &rec->a_s, "%6.1f", Clamp_Non_Negative, "mm"}, on, slot);
    *y += FORM_LINE_STEP;
    *y += Add_Declared_Check_Box(view, x + 40, *y, "Schweißnahttragfähigkeit berücksichtigen", FONT_NORMAL, text,
                                 &rec->welds_flag, slot, &COLUMN_WEB_TENSION_BLOCK, COLUMN_WEB_TENSION_WELDS);
}

/* Lines 18 to 21 of a welded connection; *y ends a line below a_st. */
static void _Stiffener_Block(ColumnWebTensionRecord* rec, int view, int x, int* y, int width, int enabled)
{
    int* slot = Take_Enable_Slot(enabled);
    const int on = Is_Enabled(*slot);
    Set_Plate_Sub_Form_Style(0);
    Plate_Sub_Form(&rec->stiffener, view, x + 20, y, FORM_LINE_STEP, FORM_PAIR_STEP, width, *slot, UI_BLACK,
                   SUB_FORM_THICKNESS | SUB_FORM_WIDTH | SUB_FORM_LENGTH | SUB_FORM_MATERIAL | SUB_FORM_BETA_W, "st");
    /* beside the length line: two material lines lower, four with user values */
    const int length_line =
        Form_Field_Line(view, &rec->stiffener.l, *y - (rec->stiffener.material.user_values ? 110 : 66));
    Add_Caption_to_View(view, x + REMARK_X, length_line, "=0: zwischenliegend", FONT_SUBSCRIPT, UI_BROWN, 0);
    _Line(view, x, *y, BLOCK, {"Aussparung", "c", "st", &rec->c_st, "%6.1f", Clamp_Non_Negative, "mm"}, on, slot);
    char note[40];
    snprintf(note, sizeof note, "= 0: cst = %.1lf x sc", 1.5);
    Add_Caption_to_View(view, x + REMARK_X, *y, note, FONT_SUBSCRIPT, UI_BROWN, 0);
    *y += FORM_LINE_STEP;
    _Line(view, x, *y, BLOCK, {"Schweißnaht", "a", "st", &rec->a_st, "%6.1f", Clamp_Non_Negative, "mm"}, on, slot);
    *y += FORM_LINE_STEP;
    Take_Enable_Slot(enabled);
}

/* Lines 23 to 28; *y ends where the separator of line 29 goes. */
static void _Beam_Lines(ColumnWebTensionRecord* rec, int view, int x, int* y, int enabled, int on, int* slot)
{
    const int text = Form_Text_Colour(on);
    const int bolted = rec->connection != 0;
    const DeclaredOption JOINTS[] = {
        {x + 20, *y, "geschweißte Verbindung", 0},
        {x + 20, *y + FORM_PAIR_STEP, "geschraubte Verbindung", 1},
    };
    *y += FORM_PAIR_STEP;
    *y += Add_Declared_Options(view, JOINTS, FONT_NORMAL, text, &rec->connection, slot, &COLUMN_WEB_TENSION_BLOCK,
                               COLUMN_WEB_TENSION_CONNECTION);
    *y += FORM_LINE_STEP;
    _Line(view, x, *y, BEAM_T, {"Flanschdicke des Trägers", "t", "fb", &rec->t_fb, "%6.1f", Clamp_Non_Negative, "mm"},
          on, slot);
    *y += FORM_LINE_STEP;
    _Line(view, x, *y, BEAM,
          {bolted ? "Schweißnaht Träger - Stirnblech" : "Schweißnaht Träger - Stütze", "a", "b", &rec->a_b, "%6.1f",
           Clamp_Non_Negative, "mm"},
          on, slot);
    *y += FORM_LINE_STEP;
    if (!bolted)
        return;
    int* beff = Take_Enable_Slot(enabled);
    const int beff_on = Is_Enabled(*beff);
    _Line(view, x, *y, BEAM,
          {"wirksame Breite des Stützenstegs (Zug)", "b", "eff,t", &rec->b_eff_given, "%6.1f", Clamp_Non_Negative,
           "mm"},
          beff_on, beff);
    *y += FORM_SMALL_NOTE_STEP;
    Add_Caption_to_View(view, x + 20, *y, "i.A. leff oder " G_SUM "leff aus Grundkomponente 4", FONT_SUBSCRIPT, UI_BROWN,
                        0);
    *y += FORM_PAIR_STEP;
    Take_Enable_Slot(enabled);
}

void Column_Web_Tension_Form(ColumnWebTensionRecord* rec, int view, int x, int* y, int width, int enabled)
{
    if (!rec || !y)
        return;
    /* the typed column for the way back from the profile */
    const OptionPart typed[] = {{&rec->d_c, sizeof rec->d_c}, {&rec->t_wc, sizeof rec->t_wc}, {&rec->t_fc, sizeof rec->t_fc}, {&rec->s_c, sizeof rec->s_c}, {&rec->A_vc, sizeof rec->A_vc}, {&rec->material, sizeof rec->material}, {&rec->profile, sizeof rec->profile}};
    Keep_Option_Sides(&rec->profile_flag, typed, (int)(sizeof typed / sizeof typed[0]));
    int* slot = Begin_Form(view, x, y, 3, enabled);
    const int on = Is_Enabled(*slot);
    const int text = Form_Text_Colour(on);

    Add_Profile_Source_Options(view, x + 20, y, "I", text, &rec->profile_flag, slot, &COLUMN_WEB_TENSION_BLOCK,
                               COLUMN_WEB_TENSION_PROFILE);
    *y += FORM_LINE_STEP;
    if (rec->profile_flag)
        _Profile_Block(rec, view, x, y, width, enabled);
    else
        _Column_Lines(rec, view, x, y, width, on, slot);

    /* the next line follows 22 px below a check box or line, 18 below a
       box that opens a group */
    Add_Check_Box_to_View(view, x + 20, *y, "Verstärkung des Stützenprofils durch Stegbleche", FONT_NORMAL, text,
                          &FORM.web_plates, slot);
    int step = FORM_PAIR_STEP;
    if (FORM.web_plates) {
        *y += FORM_PAIR_STEP;
        _Web_Plate_Block(rec, view, x, y, width, enabled);
        step = FORM_LINE_STEP;
    }
    if (rec->connection == 0) {
        int* box_slot = slot;
        if (FORM.web_plates)
            box_slot = Take_Enable_Slot(enabled);
        *y += step;
        const int kept =
            !Stored_Value_Offered(&COLUMN_WEB_TENSION_BLOCK, COLUMN_WEB_TENSION_STIFFENERS, rec->stiffener_flag) &&
            FORM.stiffeners == FORM.stiffeners_read;
        const int box_on = Is_Enabled(*box_slot);
        Add_Check_Box_to_View(view, x + 20, *y, "Verstärkung des Stützenprofils durch Stegsteifen", FONT_NORMAL,
                              kept && box_on ? UI_RED : Form_Text_Colour(box_on), &FORM.stiffeners, box_slot);
        /* the check's refusal of the kept value, under the box */
        if (kept)
            Add_Error_Note(view, x + 40, *y, &rec->stiffener_flag, box_slot);
        *y += FORM_PAIR_STEP;
        if (FORM.stiffeners)
            _Stiffener_Block(rec, view, x, y, width, enabled);
    } else {
        *y += step;
    }
    Add_Form_Separator(view, x, y, x + RIGHT_EDGE);
    _Beam_Lines(rec, view, x, y, enabled, on, slot);
    Add_Form_Separator(view, x, y, x + RIGHT_EDGE);
    Add_Value_Line(view, x, *y, {0, 270, 278, 310, 375},
                   {"Übertragungsparameter", G_BETA, "", &rec->beta, "%6.2f", Clamp_Non_Negative, ""}, text,
                   Form_Unit_Colour(on), slot);
    const int plate_welds = FORM.web_plates && rec->a_s > 0.01 && rec->welds_flag;
    if (ACTIVE_EDITION == EDITION_2025 && (Weld_Throat_Given(rec->a_b) || plate_welds)) {
        *y += FORM_LINE_STEP;
        Add_Filler_Metal_Lines(view, x, y, {20, 316, 395, {20, 290, 296, 330, 395}},
                               {&rec->high_strength_filler, &rec->filler_index, &rec->filler_user, &rec->f_u_FM,
                                &COLUMN_WEB_TENSION_BLOCK, COLUMN_WEB_TENSION_FILLER_GIVEN, COLUMN_WEB_TENSION_FILLER_OWN}, on,
                               slot);
    }
    *y += FORM_LINE_STEP;
    Add_Form_Separator(view, x, y, x + RIGHT_EDGE);

    /* γM2 where the check reads it, so that its note has its field */
    ColumnWebTensionRecord in_use;
    Column_Web_Tension_In_Use(rec, &in_use, nullptr);
    const int with_M2 = Column_Web_Tension_Reads_Gamma_M2(&in_use);
    FactorLine factors[2] = {{"M0", &rec->gamma_M0}, {"M2", &rec->gamma_M2}};
    Add_Partial_Factor_Lines(view, x, y, with_M2 ? "Materialsicherheitsbeiwerte" : "Materialsicherheitsbeiwert", BEAM,
                             &rec->std_factors, &COLUMN_WEB_TENSION_BLOCK, COLUMN_WEB_TENSION_STD_FACTORS, enabled, on,
                             slot, factors, with_M2 ? 2 : 1);
    End_Form(enabled);
}

/* ---- Sketch ---- */

static const double SQRT2 = 1.4142135623730951;

/* A floating-point pixel value cut toward zero to a whole pixel. */
static int _Cut(double v)
{
    /* a dimension at its bound gives a value beyond an int: held at the
       range of Round_Pixel (NaN at its upper end), so that sums of a few
       pixel values stay ints */
    const double limit = 16777216.0;
    return std::fabs(v) <= limit ? (int)v : v < 0 ? -(int)limit : (int)limit;
}

int Column_Web_Tension_Sketch(ColumnWebTensionRecord* user, int x0, int y0, int x1, int y1, double s,
                              int* used_height)
{
    /* drawn as computed: the check's working record */
    ColumnWebTensionRecord in_use;
    if (user)
        Column_Web_Tension_In_Use(user, &in_use, nullptr);
    ColumnWebTensionRecord* rec = user ? &in_use : nullptr;
    (void)x1;
    if (!rec)
        return 0;
    if (used_height)
        *used_height = y1 - y0;
    if (Show_Sketch_Error_If(Column_Web_Tension_Check(rec, nullptr, 0, 0), x0 + 30, y0 + 30))
        return 1;

    const double d_c = rec->d_c, t_fc = rec->t_fc, s_c = rec->s_c, t_fb = rec->t_fb, a_b = rec->a_b;
    const SteelPlate* wp = &rec->web_plate;
    const SteelPlate* st = &rec->stiffener;
    const int plates = rec->n_plates > 0;
    const int stiff = rec->stiffener_flag != 0;
    const int bolted = rec->connection != 0;
    const int X0 = x0 + 10, Y0 = y0 + 10;
    const double H = (y1 - y0 - 20) / s;
    const int Yb = _Cut(Y0 + H * s);
    const double h = d_c + 2.0 * s_c + 2.0 * t_fc;
    const double clear = d_c + 2.0 * s_c;
    const double aw = plates && rec->a_s < wp->t - 0.001 ? rec->a_s * SQRT2 : 0.0;
    const double e = bolted ? 1.2 * t_fc : 0.0;
    const double o = stiff ? (H - h + t_fb) / 2.0 : 0.3 * d_c;
    double V = stiff ? h - 2.0 * aw - st->t - t_fb : h + 0.3 * d_c;

    /* the column seen onto the web */
    const int xA = _Cut(X0 + h * s);
    const int xB = _Cut(xA - t_fc * s);
    const int xC = _Cut(xB - clear * s);
    const int xD = _Cut(xC - t_fc * s);
    Draw_Rect(xB, Y0, xA, Yb, UI_LIGHT_BLUE, -1, -1);
    Draw_Rect(xC, Y0, xB, Yb, UI_PALE_BLUE, -1, -1);
    Draw_Rect(xD, Y0, xC, Yb, UI_LIGHT_BLUE, -1, -1);
    for (int xl : {xA, xB, xC, xD})
        Draw_Line(xl, Y0, xl, Yb, UI_BLACK, 1);
    pxSLn(4);
    Draw_Line(_Cut(xC + s_c * s), Y0, _Cut(xC + s_c * s), Yb, UI_BLUE, 1);
    Draw_Line(_Cut(xA - (t_fc + s_c) * s), Y0, _Cut(xA - (t_fc + s_c) * s), Yb, UI_BLUE, 1);
    pxSLn(0);

    if (plates) {
        const int xM = xA - (Round_Pixel(d_c / 2.0 * s) + Round_Pixel(s_c * s) + Round_Pixel(t_fc * s));
        const int yM = Y0 + Round_Pixel(H * s / 2.0);
        const double b_s = rec->b_s > 0.01 ? rec->b_s : wp->b;     /* as computed */
        const double b_drawn = aw > 0.01 && b_s > clear - 0.01 ? b_s - 2.0 * aw : b_s;
        if (aw > 0.01) {
            double mh = aw, mv = aw;
            if (b_s > d_c + 0.01) {
                mh = std::fmin((clear - b_s) / 2.0, aw);
                if (stiff && (st->l < 0.1 || st->l > clear - 0.1)) {
                    mv = aw;
                } else {
                    /* the end welds lie beyond the plate's length */
                    mv = 0.0;
                    V += 2.0 * aw;
                }
            }
            const int bx = Round_Pixel(b_s / 2.0 * s) + Round_Pixel(mh * s);
            const int by = Round_Pixel(V / 2.0 * s) + Round_Pixel(mv * s);
            Draw_Rect(xM - bx, yM - by, xM + bx, yM + by, UI_GREY, -1, -1);
        }
        const int px = Round_Pixel(b_drawn / 2.0 * s), py = Round_Pixel(V / 2.0 * s);
        Draw_Rect(xM - px, yM - py, xM + px, yM + py, UI_LIGHT_GREY, 1, UI_BLACK);
    }

    if (stiff) {
        const double lS = st->l > 0.1 ? std::fmin(st->l, clear) : clear;
        const int xF1 = _Cut(xA - t_fc * s);
        const int xS = _Cut(xF1 - lS * s);
        const int yL1 = _Cut(Yb + st->t * s / 2.0 - o * s);
        const int yL2 = _Cut(yL1 - st->t * s);
        const int yU1 = _Cut(Y0 + o * s + st->t * s / 2.0);
        const int yU2 = _Cut(yU1 - st->t * s);
        const int faces[2][2] = {{yL2, yL1}, {yU2, yU1}};
        for (const auto& f : faces) {
            Draw_Rect(xS, f[0], xF1, f[1], UI_LIGHT_GREY, 1, UI_GREY);
            Draw_Line(xF1, f[0], xF1, f[1], UI_BLACK, 1);
            Draw_Line(xS, f[0], xS, f[1], UI_BLACK, 1);
        }
        if (rec->a_st > 0.1) {
            const int r = _Cut(rec->a_st * SQRT2 * s);
            Draw_Corner_Triangle(xF1, yU1, r, 2, UI_GREY, 1, UI_BLACK);
            Draw_Corner_Triangle(xF1, yU2, r, 1, UI_GREY, 1, UI_BLACK);
            if (st->l < 0.1 || st->l > clear - 0.01) {
                Draw_Corner_Triangle(xS, yU1, r, 3, UI_GREY, 1, UI_BLACK);
                Draw_Corner_Triangle(xS, yU2, r, 0, UI_GREY, 1, UI_BLACK);
            }
        }
    }

    /* the beam to the right of the column, its upper flange in tension */
    const int xE = _Cut(xA + e * s);
    const int xF = _Cut(xE + (a_b * SQRT2 + 0.6 * d_c) * s);
    const int yF = _Cut(Y0 + o * s);
    const int yG = _Cut(yF - t_fb * s / 2.0);
    const int yH = _Cut(yG + t_fb * s);
    const int yJ = _Cut(y1 - 10 - t_fb * s / 2.0 - o * s);
    const int yK = _Cut(yJ + t_fb * s);
    Draw_Rect(xE, yG, xF, yH, UI_LIGHT_BLUE, -1, -1);
    Draw_Line(xE, yG, xF, yG, UI_BLACK, 1);
    Draw_Rect(xE, yH, xF, yJ, UI_PALE_BLUE, -1, -1);
    Draw_Line(xE, yH, xF, yH, UI_BLACK, 1);
    Draw_Rect(xE, yJ, xF, yK, UI_LIGHT_BLUE, -1, -1);
    Draw_Line(xE, yJ, xF, yJ, UI_BLACK, 1);
    Draw_Line(xE, yK, xF, yK, UI_BLACK, 1);
    Draw_Line(xE, yG, xE, yK, UI_BLACK, 1);
    const int r_b = _Cut(a_b * SQRT2 * s);
    Draw_Corner_Triangle(xE, _Cut(yF - t_fb * s / 2.0), r_b, 0, UI_GREY, 1, UI_BLACK);
    Draw_Corner_Triangle(xE, _Cut(yF + t_fb * s / 2.0), r_b, 3, UI_GREY, 1, UI_BLACK);

    if (bolted)
        Draw_Rect(xA, _Cut(yF - (t_fb / 2.0 + 2.0 * a_b) * s), xE, _Cut(Yb + (t_fb / 2.0 + 2.0 * a_b) * s - o * s),
                  UI_BLUE_GREY, 1, UI_BLACK);

    /* F_t pulls the web to the right */
    const int n = _Cut(std::fmax(0.2 * d_c * s, 15.0));
    pxFgc(UI_DARK_RED_2);
    Draw_Screen_Force_Arrow(_Cut(xA - (t_fc + s_c) * s - n / 2.0), yF, n, 1, "Ft", 0.0);
    Draw_Screen_Force_Arrow(_Cut(xA + e * s + a_b * SQRT2 * s + n / 2.0), yF, n, 0, "", 0.0);
    pxFgc(UI_BLACK);
    return 0;
}
