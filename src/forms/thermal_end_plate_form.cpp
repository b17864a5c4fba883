/* Component 15, an end-plate splice with a thermal separation layer: the
   layer (approval, thickness of 5, 10, 15 or 20 mm, length and width), the
   end plates, the beams, the weld, the bolts with their preload, the bolt
   rows about the system axis and the characteristic loads. The sketch
   shows the splice from the side with the layer between the end plates,
   the bolt rows and the compression at the lower flange. */
#include "forms/thermal_end_plate_form.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>

#include "formkit/uiutil.h"
#include "forms/bolt_rows.h"
#include "forms/fastener_form.h"
#include "forms/error_notes.h"
#include "forms/factor_lines.h"
#include "forms/formconv.h"
#include "forms/option_sides.h"
#include "platform/print_symbols.h"
#include "platform/vodudiredu.h"
#include "sketches/screen_prim.h"
#include "stahl_ec3/enddlg.h"
#include "stahl_ec3/file_fields.h"

/* Captions at x + 20, symbols at x + 190 (subscripts 4 to 8 px right),
   values at x + 230, units at x + 295. */
static const FormColumns COLUMNS = {20, 190, 198, 230, 295};
static const FormColumns COLUMNS_T = {20, 190, 196, 230, 295};
static const int RIGHT_EDGE = 315;

/* the approved sizes, as the check knows them */
enum { LAYER_SIZES = THERMAL_LAYER_SIZES };
static const double* const LAYER_THICKNESS = THERMAL_LAYER_THICKNESS;

/* What the form shows in another shape than the record. */
struct ThermalEndPlateFormState {
    int four_bolts;             /* 0 two, 1 four bolts per row */
    double rows;                /* row count */
    int layer;                  /* index into LAYER_THICKNESS */
};

static ThermalEndPlateFormState FORM = {0, 1.0, 0};
static char LAYER_TEXT[LAYER_SIZES][4];
/* the approved sizes, and after them the row of a stored thickness the
   list does not offer */
static ListEntry LAYER_LIST[LAYER_SIZES + 1];
static char LAYER_KEPT_TEXT[24];
static ListEntry BOLTS_PER_ROW_LIST[2];
static int LISTS_BUILT = 0;

static void _Build_Lists(void)
{
    if (LISTS_BUILT)
        return;
    for (int i = 0; i < LAYER_SIZES; i++) {
        snprintf(LAYER_TEXT[i], sizeof LAYER_TEXT[i], "%2.0f", LAYER_THICKNESS[i] + 0.1);
        LAYER_LIST[i] = {UI_BLACK, LAYER_TEXT[i]};
    }
    BOLTS_PER_ROW_LIST[0] = {UI_BLACK, "2"};
    BOLTS_PER_ROW_LIST[1] = {UI_RED, "4"};
    LISTS_BUILT = 1;
}

/* The rows the record holds of a count: never more than its 20. */
static int _Rows(int count)
{
    if (count < 0)
        return 0;
    return count > THERMAL_MAX_ROWS ? THERMAL_MAX_ROWS : count;
}

/* The forces of the first rows, the preload and the loads scaled by f
   (N to kN: 0.001) and the moment by m. */
static void _Scale_Loads(ThermalEndPlateRecord* rec, int rows, double f, double m)
{
    rec->F_p_C *= f;
    for (int i = 0; i < _Rows(rows); i++)
        rec->F_r[i] *= f;
    rec->N_k *= f;
    rec->V_Ed *= f;
    rec->M_k *= m;
}

/* The size the list showed when the record came to the form, and whether
   the record's thickness is one of the list. */
static int LAYER_SHOWN = 0;
static int LAYER_LISTED = 1;

void Thermal_End_Plate_Record_To_Form(ThermalEndPlateRecord* rec)
{
    if (!rec)
        return;
    FORM.four_bolts = rec->n_sr == 4;
    FORM.rows = rec->n_s;
    /* a thickness outside the approved sizes stands on a red row of its
       own after them; the record keeps it until a size is chosen */
    FORM.layer = LAYER_SIZES;
    LAYER_LISTED = 0;
    for (int i = 0; i < LAYER_SIZES; i++)
        if (std::fabs(rec->layer.t - LAYER_THICKNESS[i]) <= 0.01) {
            FORM.layer = i;
            LAYER_LISTED = 1;
            break;
        }
    if (!LAYER_LISTED) {
        const double t = rec->layer.t;
        /* shown as the file holds it: whole millimetres without decimals */
        if (std::fabs(t - std::round(t)) < 1e-9 && std::fabs(t) < 1e6)
            snprintf(LAYER_KEPT_TEXT, sizeof LAYER_KEPT_TEXT, "%.0f", t);
        else
            snprintf(LAYER_KEPT_TEXT, sizeof LAYER_KEPT_TEXT, "%.6g", t);
    }
    LAYER_SHOWN = FORM.layer;
    _Scale_Loads(rec, rec->n_s, 0.001, 1e-6);
}

/* The row forces of the new count go back to N; forces of rows beyond it
   keep their kN values. */
void Thermal_End_Plate_Form_To_Record(ThermalEndPlateRecord* rec)
{
    if (!rec)
        return;
    rec->n_s = Form_Count_Or_Kept(FORM.rows, rec->n_s);
    /* a count the list does not offer (3 in a file) stays until a count is
       chosen: the check names it */
    if ((FORM.four_bolts == 1) != (rec->n_sr == 4))
        rec->n_sr = FORM.four_bolts == 1 ? 4 : 2;
    /* only a size chosen on the list replaces the record's thickness */
    if (FORM.layer != LAYER_SHOWN && FORM.layer >= 0 && FORM.layer < LAYER_SIZES)
        rec->layer.t = LAYER_THICKNESS[FORM.layer];
    _Scale_Loads(rec, rec->n_s, 1000.0, 1e6);
}

static void _Line(int view, int x, int y, const ValueLine& line, int colour, int unit, int* slot)
{
    FormColumns c = line.symbol && line.symbol[0] == 't' ? COLUMNS_T : COLUMNS;
    /* a wide symbol (M) pushes its subscript right so that the two do not
       touch in the dialog font */
    if (line.symbol) {
        const int end = c.symbol + Get_Text_Width_In_Font(line.symbol, FONT_NORMAL);
        if (c.index < end)
            c.index = end;
    }
    Add_Value_Line(view, x, y, c, line, colour, unit, slot);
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

static void _Layer_Lines(ThermalEndPlateRecord* rec, int view, int x, int* y, int on, int* slot)
{
    const int colour = _Text(on), unit = _Unit(on);
    Add_Caption_to_View(view, x, *y, "Trennschicht:", FONT_NORMAL, colour, 0);
    *y += FORM_NOTE_STEP;
    Add_Caption_to_View(view, x, *y, "Elastomerlager des bauaufsichtlich zugelassenen Lagertyps", FONT_SUBSCRIPT,
                        UI_BLUE, 0);
    *y += FORM_PAIR_STEP;
    Add_Option_Button_to_View(view, x + 20, *y, "Zulassung bis 2016", rec->approval == 0 ? FONT_BOLD : FONT_NORMAL,
                              colour, APPROVAL_UNTIL_2016, &rec->approval, slot);
    Add_Caption_to_View(view, x + 140, *y, "zurückgezogen", FONT_SUBSCRIPT, UI_RED, 0);
    Add_Option_Button_to_View(view, x + 250, *y, "Zulassung bis 2029", rec->approval == 1 ? FONT_BOLD : FONT_NORMAL,
                              colour, APPROVAL_UNTIL_2029, &rec->approval, slot);
    /* the distance of the system axis from the beam's top comes from the
       file only: the layer's rule of the approval takes it, and its note
       says where a refused value is mended */
    Add_Hidden_Error_Note(view, x + 20, *y, &rec->z_sb, slot,
                          "Abstand der Systemachse von Oberkante Träger (nur in der Eingabedatei zu ändern)");
    *y += FORM_LINE_STEP;
    Add_Caption_to_View(view, x + 20, *y, "Schichtdicke", FONT_NORMAL, colour, 0);
    Add_Caption_to_View(view, x + 190, *y, "t", FONT_NORMAL, colour, 0);
    Add_Caption_to_View(view, x + 196, *y + 2, "e", FONT_SUBSCRIPT, colour, 0);
    const int kept = !LAYER_LISTED && FORM.layer == LAYER_SIZES && LAYER_SHOWN == LAYER_SIZES;
    const int red = on ? UI_RED : UI_SILVER;
    LAYER_LIST[LAYER_SIZES] = {red, LAYER_KEPT_TEXT};
    Add_List_to_View(view, x + 244, *y, LAYER_LIST, FONT_NORMAL, 2, LAYER_SIZES + kept, &FORM.layer, slot);
    Set_View_List_Shows(view, &rec->layer.t);
    Add_Caption_to_View(view, x + 295, *y, "mm", FONT_NORMAL, unit, 0);
    if (kept) {
        char note[64];
        snprintf(note, sizeof note, "%s hier nicht vorgesehen", LAYER_KEPT_TEXT);
        Add_Caption_to_View(view, x + 320, *y + 2, note, FONT_SUBSCRIPT, red, 0);
    }
    /* a thickness the check refuses (0) has its note under the list */
    Add_Error_Note(view, x + 244, *y, &rec->layer.t, slot);
    *y += FORM_LINE_STEP;
    const ValueLine lines[3] = {
        {"Schichtlänge", "l", "e", &rec->layer.l, "%6.1f", Clamp_Non_Negative, "mm"},
        {"Schichtbreite", "b", "e", &rec->layer.b, "%6.1f", Clamp_Non_Negative, "mm"},
        {"Materialsicherheitsbeiwert", G_GAMMA, "Me", &rec->gamma_Me, "%6.2f", Clamp_Non_Negative, ""},
    };
    for (const ValueLine& line : lines) {
        _Line(view, x, *y, line, colour, unit, slot);
        *y += FORM_LINE_STEP;
    }
}

/* A group caption and its value lines. */
static void _Group(int view, int x, int* y, const char* caption, const ValueLine* lines, int n, int on, int* slot)
{
    Add_Caption_to_View(view, x, *y, caption, FONT_NORMAL, _Text(on), 0);
    for (int i = 0; i < n; i++) {
        *y += FORM_LINE_STEP;
        _Line(view, x, *y, lines[i], _Text(on), _Unit(on), slot);
    }
    *y += FORM_LINE_STEP;
}

static void _Bolt_Lines(ThermalEndPlateRecord* rec, int view, int x, int* y, int width, int enabled, int on,
                        int* slot)
{
    Add_Caption_to_View(view, x, *y, "Schrauben:", FONT_NORMAL, _Text(on), 0);
    *y += FORM_LINE_STEP;
    Fastener_Sub_Form(&rec->bolts, view, x + 20, y, FORM_LINE_STEP, FORM_PAIR_STEP, width, *slot,
                      THERMAL_END_PLATE_FASTENER_PAGE, 1);
    /* the preload enters the layer check only for HV sets */
    if (rec->bolts.hv_set) {
        _Line(view, x, *y, {"Vorspannkraft", "F", "p,C", &rec->F_p_C, "%6.1f", Clamp_Non_Negative, "kN"}, _Text(on),
              _Unit(on), slot);
        *y += FORM_LINE_STEP;
    }
    Add_Caption_to_View(view, x + 20, *y, "Materialsicherheitsbeiwerte", FONT_NORMAL, _Text(on), 0);
    const int box_y = *y + FORM_PAIR_STEP;
    int* values = Take_Enable_Slot(enabled && !rec->std_factors);
    const int colour = Is_Enabled(*values) ? UI_BLACK : UI_BLUE;
    _Line(view, x, *y, {nullptr, G_GAMMA, "M0", Partial_Factor_Shown(rec->std_factors, "M0", &rec->gamma_M0), "%6.2f",
                        Clamp_Non_Negative, "", &rec->gamma_M0}, colour, colour,
          values);
    *y += FORM_LINE_STEP;
    _Line(view, x, *y, {nullptr, G_GAMMA, "M2", Partial_Factor_Shown(rec->std_factors, "M2", &rec->gamma_M2), "%6.2f",
                        Clamp_Non_Negative, "", &rec->gamma_M2}, colour, colour,
          values);
    const int noted = std::max(*y - FORM_LINE_STEP + FORM_PAIR_STEP, *y);
    if (Add_Declared_Check_Box(view, x + 40, box_y, "genormt", FONT_NORMAL, _Text(on), &rec->std_factors, slot,
                               &THERMAL_END_PLATE_BLOCK, THERMAL_END_PLATE_STD_FACTORS, {x + 40, noted}))
        *y = noted + FORM_NOTE_STEP;
}

static void _Row_Lines(ThermalEndPlateRecord* rec, int view, int x, int* y, int enabled)
{
    int* slot = Take_Enable_Slot(enabled);
    const int on = Is_Enabled(*slot);
    const int colour = _Text(on), unit = _Unit(on);
    *y += FORM_LINE_STEP;
    Add_Line_to_View(view, x, *y, x + RIGHT_EDGE, *y, UI_GREY);
    *y += FORM_LINE_STEP;
    Add_Caption_to_View(view, x, *y, "Anzahl Schraubenreihen", FONT_NORMAL, colour, 0);
    Add_Float_to_View(view, x + 254, *y, &FORM.rows, "%-3.0f", FONT_NORMAL, colour, slot);
    /* a count of 0 or above the record's 20 rows stays as typed: the check
       names it, its note under the field that shows the record's count */
    Set_View_Change_Callback(view, Clamp_Non_Negative);
    Add_Error_Note(view, x + 254, *y, &rec->n_s, slot);
    *y += FORM_LINE_STEP;
    Add_Caption_to_View(view, x, *y, "Anzahl Schrauben je Reihe", FONT_NORMAL, colour, 0);
    Add_Caption_to_View(view, x + 190, *y, "n", FONT_NORMAL, colour, 0);
    Add_Caption_to_View(view, x + 198, *y + 2, "sr", FONT_SUBSCRIPT, colour, 0);
    Add_List_to_View(view, x + 252, *y, BOLTS_PER_ROW_LIST, FONT_NORMAL, 1, 2, &FORM.four_bolts, slot);
    *y += FORM_LINE_STEP;
    Add_Value_Line(view, x, *y, {0, 190, 198, 230, 295},
                   {"Abstand der Systemachse", "z", "se", &rec->z_se, "%6.1f", Clamp_Non_Negative, "mm"}, colour, unit,
                   slot);
    Add_Caption_to_View(view, x, *y + 10, "von Oberkante Trennschicht", FONT_SUBSCRIPT, colour, 0);
    *y += 30;
    Add_Caption_to_View(view, x, *y, "Abstand der Schraubenreihen", FONT_NORMAL, colour, 0);
    Add_Caption_to_View(view, x, *y + 10, "von der Systemachse", FONT_SUBSCRIPT, colour, 0);
    /* signed: a row above the system axis lies at a negative distance */
    const int n = _Rows((int)(FORM.rows + 0.1));
    for (int i = 0; i < n; i++) {
        char index[16];
        snprintf(index, sizeof index, "r,%d", i + 1);
        Add_Value_Line(view, x, *y, {0, 190, 198, 222, 295}, {nullptr, "z", index, &rec->z_r[i], "%7.1f", nullptr, "mm"},
                       colour, unit, slot);
        *y += FORM_LINE_STEP;
    }
    /* without rows the label's second line takes the row's place */
    if (n == 0)
        *y += FORM_LINE_STEP;
    if (n <= 1)
        *y += 8;
}

static void _Load_Lines(ThermalEndPlateRecord* rec, int view, int x, int* y, int enabled)
{
    int* slot = Take_Enable_Slot(enabled);
    const int on = Is_Enabled(*slot);
    /* the layer is checked with the bolt forces of the elastic stresses; a
       file that gives a force per row keeps it, red, until the user ticks */
    Add_Line_to_View(view, x, *y, x + RIGHT_EDGE, *y, UI_GREY);
    if (rec->uniform_forces != 1) {
        *y += FORM_LINE_STEP;
        const int red = on ? UI_RED : UI_SILVER;
        Add_Check_Box_to_View(view, x + 20, *y, "einheitliche Schraubenkräfte", FONT_NORMAL, red, &rec->uniform_forces,
                              slot);
        Add_Caption_to_View(view, x + 225, *y + 2, "hier nicht vorgesehen", FONT_SUBSCRIPT, red, 0);
    }
    const ValueLine lines[3] = {
        {"Biegemoment (charakteristisch)", "M", "k", &rec->M_k, "%6.1f", nullptr, "kNm"},
        {"Normalkraft (charakteristisch)", "N", "k", &rec->N_k, "%6.1f", nullptr, "kN"},
        {"Querkraft (design)", "V", "Ed", &rec->V_Ed, "%6.1f", nullptr, "kN"},
    };
    for (const ValueLine& line : lines) {
        *y += FORM_LINE_STEP;
        _Line(view, x, *y, line, _Text(on), _Unit(on), slot);
        Add_Caption_to_View(view, x + 345, *y, "EC3-konform", FONT_SUBSCRIPT, UI_BROWN, 0);
    }
    *y += FORM_LINE_STEP;
}

void Thermal_End_Plate_Form(ThermalEndPlateRecord* rec, int view, int x, int* y, int width, int enabled)
{
    if (!rec || !y)
        return;
    _Build_Lists();
    /* the own factors for the way back from "genormt" */
    const OptionPart own[] = {{&rec->gamma_M0, sizeof rec->gamma_M0}, {&rec->gamma_M2, sizeof rec->gamma_M2}};
    Keep_Option_Sides(&rec->std_factors, own, 2);
    int* slot = Begin_Form(view, x, y, 15, enabled);
    const int on = Is_Enabled(*slot);
    _Layer_Lines(rec, view, x, y, on, slot);
    const ValueLine plate[2] = {
        {"Blechdicke", "t", "p", &rec->t_p, "%6.1f", Clamp_Non_Negative, "mm"},
        {"Überstand", "ü", "e", &rec->u_e, "%6.1f", Clamp_Non_Negative, "mm"},
    };
    _Group(view, x, y, "Stirnblech:", plate, 2, on, slot);
    const ValueLine beam[2] = {
        {"Höhe", "h", "b", &rec->h_b, "%6.1f", Clamp_Non_Negative, "mm"},
        {"Flanschdicke", "t", "fb", &rec->t_fb, "%6.1f", Clamp_Non_Negative, "mm"},
    };
    _Group(view, x, y, "Träger:", beam, 2, on, slot);
    const ValueLine weld[1] = {{"Dicke", "a", "p", &rec->a_p, "%6.1f", Clamp_Non_Negative, "mm"}};
    _Group(view, x, y, "Schweißnaht:", weld, 1, on, slot);
    _Bolt_Lines(rec, view, x, y, width, enabled, on, slot);
    _Row_Lines(rec, view, x, y, enabled);
    _Load_Lines(rec, view, x, y, enabled);
    End_Form(enabled);
}

/* ---- Sketch ---- */

/* One beam stub from xa to xb: flanges light blue, the web between them,
   black lines along the flanges' faces. */
static void _Beam_Stub(int xa, int xb, int top, int bottom, int TF)
{
    Draw_Rect(xa, top, xb, top + TF, UI_LIGHT_BLUE, -1, -1);
    Draw_Rect(xa, top + TF, xb, bottom - TF, UI_PALE_BLUE, -1, -1);
    Draw_Rect(xa, bottom - TF, xb, bottom, UI_LIGHT_BLUE, -1, -1);
    for (int y : {top, top + TF, bottom - TF, bottom})
        Draw_Line(xa, y, xb, y, UI_BLACK, 1);
}

int Thermal_End_Plate_Sketch(ThermalEndPlateRecord* rec, int x0, int y0, int x1, int y1, double s, int* used_height)
{
    (void)x1;
    if (!rec)
        return 0;
    if (used_height)
        *used_height = y1 - y0;
    if (Show_Sketch_Error_If(Thermal_End_Plate_Check(rec, nullptr, 0, 0), x0 + 30, y0 + 30))
        return 1;

    const int TP = Round_Pixel(rec->t_p * s), TE = Round_Pixel(rec->layer.t * s);
    /* drawn as computed: the overhang in use */
    ThermalEndPlateRecord used;
    Thermal_End_Plate_In_Use(rec, &used, nullptr);
    const int UE = Round_Pixel(used.u_e * s);
    const int LE = Round_Pixel(rec->layer.l * s);
    const int B = Round_Pixel(10.0 * rec->t_p * s), TF = Round_Pixel(rec->t_fb * s);
    const int Y0 = y0 + 10;
    const int X_m = x0 + 10 + B + TP + TE / 2;
    const int xl = X_m - TE / 2, xr = xl + TE;
    const int outer_l = xl - TP, outer_r = xr + TP;

    Draw_Rect(xl, Y0 + UE, xr, Y0 + UE + LE, UI_PEACH, 1, UI_BLACK);
    Draw_Rect(outer_l, Y0, xl, Y0 + 2 * UE + LE, UI_BLUE_GREY, 1, UI_BLACK);
    Draw_Rect(xr, Y0, outer_r, Y0 + 2 * UE + LE, UI_BLUE_GREY, 1, UI_BLACK);

    /* the beam's top edge lies z_se - z_b below the layer's; the bottom
       flange as far above the layer's lower edge */
    const int dz = Round_Pixel((rec->z_se - rec->z_sb) * s);
    const int top = Y0 + UE + dz, bottom = Y0 + UE + LE - dz;
    _Beam_Stub(outer_l - B, outer_l, top, bottom, TF);
    _Beam_Stub(outer_r, outer_r + B, top, bottom, TF);

    const FastenerRecord* f = &rec->bolts;
    const int axis = Y0 + UE + Round_Pixel(rec->z_se * s);
    const int washer = Round_Pixel(f->washer_t * s);
    const int rows = _Rows(rec->n_s);
    for (int i = 0; i < rows; i++) {
        const int y = axis + Round_Pixel(rec->z_r[i] * s);
        /* the washer under the head belongs to an HV set */
        Draw_Bolt_Side_View(outer_r, y, outer_l, y, Round_Pixel(0.5 * f->d * s), Round_Pixel(0.5 * f->e * s),
                            Round_Pixel(f->head_k * s), Round_Pixel(f->nut_m * s), f->hv_set ? washer : 0, washer,
                            Round_Pixel(0.5 * f->washer_d * s), 0, UI_LIGHT_GREEN, 1, UI_BLACK);
    }

    pxSLn(5);
    Draw_Line(outer_l - B, axis, outer_r + B, axis, UI_BLACK, 1);
    pxSLn(0);

    int L = Round_Pixel(3.0 * rec->t_p * s);
    if (L <= 14)
        L = 15;
    const int yF = bottom - TF / 2;
    /* both labels below the flange the arrows lie on, clear of the bolts */
    pxFgc(UI_DARK_RED_2);
    Draw_Screen_Force_Arrow_Placed(outer_l - 2 * TP - L / 2, yF, L, 0, "Fc", 0.0, FORCE_LABEL_RIGHT);
    Draw_Screen_Force_Arrow_Placed(outer_r + 2 * TP + L / 2, yF, L, 1, "Fc", 0.0, FORCE_LABEL_LEFT);
    pxFgc(UI_BLACK);
    return 0;
}
