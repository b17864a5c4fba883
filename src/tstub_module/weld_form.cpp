/* Weld connection of the stand-alone component between record and form:
   internal forces N and N·m in the record, kN and kNm on the form; forces
   per length N/m in the record, shown as the total force over the effective
   weld length in kN (fillet and butt welds with a length), else in kN/m. */
#include "tstub_module/tstub_forms.h"

#include "forms/formconv.h"
#include "forms/material_forms.h"
#include "forms/weld_sub_form.h"
#include "platform/print_symbols.h"
#include "stahl_ec3/enddlg.h"
#include "platform/vodudiredu.h"
#include "stahl_ec3/drawhelp.h"

#include <cmath>

/* Form state: the method and the eccentricity flag (option bits 0x8 and
   0x20); every record-to-form conversion sets the eccentricity flag. */
static int DIRECTIONAL = 0;
static int ECCENTRICITY = 0;

/* mm over which a per-length force is totalled; 0 when it is shown per
   metre. */
static double _Total_Length(const WeldConnection* w)
{
    const int type = w->weld.weld_type;
    if ((type != WELD_FILLET && type != WELD_BUTT) || w->weld.l_w <= 0.001)
        return 0;
    double l_eff = Calc_Weld_Effective_Length(&w->weld, nullptr);
    return l_eff < 0.001 ? w->weld.l_w : l_eff;
}

static void _Scale(WeldConnection* w, double force_factor, double length_factor)
{
    double* forces[] = { &w->N_Ed, &w->M_par_Ed, &w->M_perp_Ed, &w->V_par_Ed, &w->V_perp_Ed };
    for (double* f : forces)
        *f *= force_factor;
    double* per_length[] = { &w->F_sigma_perp, &w->F_tau_perp, &w->F_tau_par, &w->F_w_Ed_given };
    for (double* f : per_length)
        *f *= length_factor;
}

WeldConnection* Fastener_Weld_TStub_Weld_Record_To_Form(WeldConnection* w)
{
    if (!w)
        return w;
    const double l = _Total_Length(w);
    _Scale(w, 0.001, l > 0 ? 1e-6 * l : 0.001);
    ECCENTRICITY = 1;
    DIRECTIONAL = (w->options & WELD_OPTION_DIRECTIONAL) ? 1 : 0;
    return w;
}

WeldConnection* Fastener_Weld_TStub_Weld_Form_To_Record(WeldConnection* w)
{
    if (!w)
        return w;
    const double l = _Total_Length(w);
    _Scale(w, 1000, l > 0 ? 1e6 / l : 1000);
    w->options = (DIRECTIONAL ? WELD_OPTION_DIRECTIONAL : 0) | (ECCENTRICITY ? WELD_OPTION_ECCENTRICITY : 0);
    return w;
}

/* ---- Form ---- */

/* Height the sketch used at its last painting; the weld form alone reads it. */
static int SKETCH_HEIGHT = 0;

struct WeldLineColours {
    int text, unit;
};

/* One force line: label at x + 20, symbol at x + 280 with its subscript,
   the field at x + 320, the unit at x + 401. */
static void _Force_Line(int view, int x, int y, const char* label, const char* symbol, const char* index,
                        int index_x, double* value, const char* unit, const WeldLineColours& c, int* slot)
{
    Add_Caption_to_View(view, x + 20, y, label, FONT_NORMAL, c.text, 0);
    Add_Caption_to_View(view, x + 280, y, symbol, FONT_NORMAL, c.text, 0);
    Add_Caption_to_View(view, x + index_x, y + 2, index, FONT_SUBSCRIPT, c.text, 0);
    Add_Float_to_View(view, x + 320, y, value, "%8.2f", FONT_NORMAL, c.text, slot);
    Add_Caption_to_View(view, x + 401, y, unit, FONT_NORMAL, c.unit, 0);
}

/* The stored/shown-in-total switch of the weld-plane forces. */
static int _Shown_In_Total(const WeldConnection* w)
{
    const int type = w->weld.weld_type;
    return (type == WELD_FILLET || type == WELD_BUTT) && Weld_Length_Given(w->weld.l_w);
}

static WeldLineColours _Colours(const int* slot, int black, int grey)
{
    WeldLineColours c;
    c.text = Is_Enabled(*slot) ? black : grey;
    c.unit = Is_Enabled(*slot) ? Nearest_RGB_Color(160, 160, 160) : grey;
    return c;
}

/* Layout and colours that pass between the steps of
   Fastener_Weld_TStub_Weld_Form. */
struct WeldFormWork {
    WeldConnection* w;
    int view, x, step, step2, right, on;
    int grey, black, brown, red;
    int type, fillet_or_butt;
    int yy;                             /* next line of the left column */
};

static void _Work_Init(WeldFormWork* wf)
{
    *wf = WeldFormWork();
}

/* The connected plates and the filler plate; returns the next line of the
   right column. */
static int _Plates(const WeldFormWork* wf, int* slot, int y0)
{
    WeldConnection* w = wf->w;
    const int view = wf->view, x = wf->x, step = wf->step, step2 = wf->step2, right = wf->right, on = wf->on;
    const int grey = wf->grey, black = wf->black, type = wf->type, fillet_or_butt = wf->fillet_or_butt;
    const int plate_flags = SUB_FORM_THICKNESS | SUB_FORM_BETA_W | (w->print_option == 0 ? SUB_FORM_MATERIAL : 0);
    auto colours = [&](int* s) { return _Colours(s, black, grey); };

    const int tc = colours(slot).text;
    int yr = y0;
    Add_Caption_to_View(view, x + 492, yr, "Anschlussbleche", FONT_BOLD, tc, 0);
    yr += step;
    Add_Caption_to_View(view, x + 492, yr, "Blech 1:", FONT_NORMAL, tc, 0);
    Plate_Sub_Form(&w->plate1, view, x + 552, &yr, step, step2, right, *slot, black, plate_flags, "1");
    if (fillet_or_butt) {
        yr += 5;
        Add_Caption_to_View(view, x + 492, yr, "Blech 2:", FONT_NORMAL, tc, 0);
        Plate_Sub_Form(&w->plate2, view, x + 552, &yr, step, step2, right, *slot, black, plate_flags, "2");
        yr += 5;
    }
    if (type == WELD_FILLET) {
        Add_Check_Box_to_View(view, x + 512, yr, "Futterblech", FONT_NORMAL, tc, &w->has_filler_plate, slot);
        if (w->has_filler_plate) {
            int* filler = Take_Enable_Slot(on);
            const WeldLineColours c = colours(filler);
            Set_Plate_Sub_Form_Style(0);
            Add_Caption_to_View(view, x + 587, yr, "mit", FONT_NORMAL, c.text, 0);
            Add_Caption_to_View(view, x + 632, yr, "t", FONT_NORMAL, c.text, 0);
            Add_Caption_to_View(view, x + 638, yr + 2, "p", FONT_SUBSCRIPT, c.text, 0);
            Add_Float_to_View(view, x + 662, yr, &w->t_filler, "%6.1f", FONT_NORMAL, c.text, filler);
            Set_View_Change_Callback(view, Clamp_Non_Negative);
            Add_Caption_to_View(view, x + 727, yr, "mm", FONT_NORMAL, c.unit, 0);
        }
        yr += step;
    }
    return yr;
}

/* The section forces of plate 1 or 2. */
static void _Section_Forces(WeldFormWork* wf)
{
    WeldConnection* w = wf->w;
    const int view = wf->view, x = wf->x, step = wf->step, on = wf->on, grey = wf->grey, black = wf->black;
    const int red = wf->red, fillet_or_butt = wf->fillet_or_butt;
    int yy = wf->yy;
    auto colours = [&](int* s) { return _Colours(s, black, grey); };

        yy += step;
        int* lines = Take_Enable_Slot(on && w->forces_given);
        const WeldLineColours lc = colours(lines);
        if (!Weld_Length_Given(w->weld.l_w)) {
            Add_Caption_to_View(view, x + 20, yy, "Schweißnahtlänge l  = 0  " G_ARROW "  kein Nachweis !!", FONT_NORMAL,
                                red, 0);
            Add_Caption_to_View(view, x + 132, yy + 2, "w", FONT_SUBSCRIPT, red, 0);
            yy += step;
        }
        if (fillet_or_butt) {
            _Force_Line(view, x, yy, "Normalkraft", "N", "Ed", 290, &w->N_Ed, "kN", lc, lines);
            yy += step;
            _Force_Line(view, x, yy, "Biegemoment senkrecht zur Nahtachse", "M", G_PERPENDICULAR ",Ed", 290, &w->M_perp_Ed, "kNm",
                        lc, lines);
            yy += step;
            _Force_Line(view, x, yy, "Querkraft parallel zur Nahtachse", "V", G_PARALLEL ",Ed", 288, &w->V_par_Ed, "kN", lc,
                        lines);
            yy += step;
            _Force_Line(view, x, yy, "Biegemoment parallel zur Nahtachse", "M", G_PARALLEL ",Ed", 290, &w->M_par_Ed, "kNm",
                        lc, lines);
            yy += step;
            _Force_Line(view, x, yy, "Querkraft senkrecht zur Nahtachse", "V", G_PERPENDICULAR ",Ed", 288, &w->V_perp_Ed, "kN",
                        lc, lines);
            yy += step;
        } else {
            _Force_Line(view, x, yy, "Querkraft parallel zur Nahtlängsachse", "V", G_PARALLEL ",Ed", 288, &w->V_par_Ed,
                        "kN", lc, lines);
            yy += step;
            _Force_Line(view, x, yy, "Querkraft senkrecht zur Nahtlängsachse", "V", G_PERPENDICULAR ",Ed", 288, &w->V_perp_Ed,
                        "kN", lc, lines);
            yy += step;
        }
    wf->yy = yy;
}

/* The forces or stresses given in the effective weld plane. */
static void _Weld_Plane_Forces(WeldFormWork* wf)
{
    WeldConnection* w = wf->w;
    const int view = wf->view, x = wf->x, step = wf->step, step2 = wf->step2, on = wf->on, grey = wf->grey;
    const int black = wf->black, brown = wf->brown;
    int yy = wf->yy;
    auto colours = [&](int* s) { return _Colours(s, black, grey); };

        int* mode = Take_Enable_Slot(on && w->forces_given);
        const WeldLineColours mc = colours(mode);
        const char* unit = _Shown_In_Total(w) ? "kN" : "kN/m";
        if (DIRECTIONAL) {
            Add_Option_Button_to_View(view, x + 20, yy, "Bemessungskräfte in der wirks. Nahtebene", FONT_NORMAL,
                                      black, 1, &w->force_mode, mode);
            if (w->side == 0)
                Add_Caption_to_View(view, x + 280, yy, "(je Naht)", FONT_SUBSCRIPT, brown, 0);
        } else {
            Add_Option_Button_to_View(view, x + 20, yy, "Bemessungskraft in der wirks. Nahtebene", FONT_NORMAL,
                                      black, 1, &w->force_mode, mode);
            if (w->side == 0) {
                if (w->force_mode == 1)
                    Add_Caption_to_View(view, x + 20, yy + 12, "(je Naht)", FONT_SUBSCRIPT, brown, 0);
                else
                    Add_Caption_to_View(view, x + 270, yy, "(je Naht)", FONT_SUBSCRIPT, brown, 0);
            }
        }
        if (w->force_mode == 1 && DIRECTIONAL) {
            static const struct { const char* label; const char* symbol; const char* index; const char* note; } L[3] = {
                { "Kraft senkrecht zur Nahtachse", "F(" G_SIGMA " )", G_PERPENDICULAR, "senkrecht zur Nahtfläche" },
                { "Kraft senkrecht zur Nahtachse", "F(" G_TAU " )", G_PERPENDICULAR, "in der Nahtfläche" },
                { "Kraft parallel zur Nahtachse", "F(" G_TAU " )", G_PARALLEL, "in der Nahtfläche" },
            };
            double* values[3] = { &w->F_sigma_perp, &w->F_tau_perp, &w->F_tau_par };
            yy += step;
            for (int i = 0; i < 3; i++) {
                _Force_Line(view, x, yy, L[i].label, L[i].symbol, L[i].index, 299, values[i], unit, mc, mode);
                Add_Caption_to_View(view, x + 20, yy + 12, L[i].note, FONT_SUBSCRIPT, mc.text, 0);
                yy += 12 + step;
            }
        } else if (w->force_mode == 1) {
            Add_Caption_to_View(view, x + 280, yy, "F", FONT_NORMAL, mc.text, 0);
            Add_Caption_to_View(view, x + 288, yy + 2, "w,Ed", FONT_SUBSCRIPT, mc.text, 0);
            Add_Float_to_View(view, x + 320, yy, &w->F_w_Ed_given, "%8.2f", FONT_NORMAL, mc.text, mode);
            Set_View_Change_Callback(view, Make_Absolute);
            Add_Caption_to_View(view, x + 401, yy, unit, FONT_NORMAL, mc.unit, 0);
            if (!_Shown_In_Total(w)) {
                Add_Caption_to_View(view, x + 20, yy + 12,
                                    w->side == 0 ? "bezogen auf die gesamte wirksame Nahtlänge"
                                                 : "bezogen auf die wirksame Nahtlänge",
                                    FONT_SUBSCRIPT, brown, 0);
                yy += 12;
            }
            yy += step;
        } else {
            yy += step2;
        }
        if (DIRECTIONAL) {
            Add_Option_Button_to_View(view, x + 20, yy, "Bemessungsspannungen in der wirks. Nahtebene", FONT_NORMAL,
                                      black, 2, &w->force_mode, mode);
            if (w->force_mode == 2) {
                if (Weld_Length_Given(w->weld.l_w)) {
                    const int note = Is_Enabled(*mode) ? brown : grey;
                    Add_Caption_to_View(view, x + 20, yy + 12, "l    nicht relevant", FONT_SUBSCRIPT, note, 0);
                    Add_Caption_to_View(view, x + 23, yy + 14, "w", FONT_SUBSCRIPT, note, 0);
                    yy += 12 - 5;
                }
                yy += step;
                static const struct { const char* label; const char* symbol; const char* index; const char* note; } S[3] = {
                    { "Spannung senkrecht zur Nahtachse", G_SIGMA, G_PERPENDICULAR ",Ed", "senkrecht zur Nahtfläche" },
                    { "Spannung senkrecht zur Nahtachse", G_TAU, G_PERPENDICULAR ",Ed", "in der Nahtfläche" },
                    { "Spannung parallel zur Nahtachse", G_TAU, G_PARALLEL ",Ed", "in der Nahtfläche" },
                };
                double* values[3] = { &w->sigma_perp, &w->tau_perp, &w->tau_par };
                for (int i = 0; i < 3; i++) {
                    _Force_Line(view, x, yy, S[i].label, S[i].symbol, S[i].index, 288, values[i], "N/mm²", mc, mode);
                    Add_Caption_to_View(view, x + 20, yy + 12, S[i].note, FONT_SUBSCRIPT, mc.text, 0);
                    yy += 12 + (i < 2 ? step - 5 : step - 5);
                }
            } else {
                yy += step;
            }
        } else if (w->force_mode == 2) {
            w->force_mode = 1;              /* stresses only with the directional method */
        }
    wf->yy = yy;
}

static void _Utilisation(WeldFormWork* wf)
{
    WeldConnection* w = wf->w;
    const int view = wf->view, x = wf->x, step = wf->step, grey = wf->grey, black = wf->black, red = wf->red;
    int yy = wf->yy;

        Add_Line_to_View(view, x, yy, x + 462, yy, grey);
        yy += step;
        char verdict[64];
        int colour;
        Fastener_Weld_TStub_Utilisation_Text(w->U_max, verdict, sizeof verdict, &colour);
        Add_Caption_to_View(view, x, yy, "maximale Ausnutzung", FONT_BOLD, black, 0);
        Add_Caption_to_View(view, x + 280, yy, "U      =", FONT_BOLD, colour, 0);
        Add_Caption_to_View(view, x + 290, yy + 2, "max", FONT_SUBSCRIPT, colour, 0);
        Add_Caption_to_View(view, x + 330, yy, verdict, FONT_BOLD, colour, 0);
        yy += step;
        if (w->status & WELD_STATUS_FAILED) {
            Add_Caption_to_View(view, x + 280, yy, "Fehler bei der Berechnung", FONT_BOLD, red, 0);
            yy += step;
        }
    wf->yy = yy;
}

/* The design forces of a check with forces, and the utilisation. */
static void _Forces(WeldFormWork* wf)
{
    WeldConnection* w = wf->w;
    const int view = wf->view, x = wf->x, step = wf->step, step2 = wf->step2, on = wf->on, grey = wf->grey;
    const int black = wf->black, fillet_or_butt = wf->fillet_or_butt;
    int yy = wf->yy;
    auto colours = [&](int* s) { return _Colours(s, black, grey); };
    int* slot = Take_Enable_Slot(on);
    const WeldLineColours c = colours(slot);
    yy += 5;
    if (!fillet_or_butt) {
        Add_Caption_to_View(view, x, yy, "Bemessungsschnittgrößen im Anschlussblech 1", FONT_NORMAL, c.text, 0);
        w->force_mode = 0;
    } else {
        Add_Option_Button_to_View(view, x + 20, yy, "Bemessungsschnittgrößen im Anschlussblech 2", FONT_NORMAL,
                                  c.text, 0, &w->force_mode, slot);
    }
    if (w->force_mode == 0) {
        wf->yy = yy;
        _Section_Forces(wf);
        yy = wf->yy;
    } else {
        yy += step2;
    }
    if (!fillet_or_butt) {
        yy += step2 + step;
    } else {
        wf->yy = yy;
        _Weld_Plane_Forces(wf);
        yy = wf->yy;
    }
    if (on) {
        wf->yy = yy;
        _Utilisation(wf);
        yy = wf->yy;
    }
    wf->yy = yy;
}

int Fastener_Weld_TStub_Weld_Form(WeldConnection* w, int view, int x, int* y, int step, int step2, int right,
                                  int enabled)
{
    if (!w || !y)
        return y ? *y : 0;
    const int y0 = *y;
    const int on = enabled == 1;
    const int grey = Nearest_RGB_Color(130, 130, 130), black = Nearest_RGB_Color(0, 0, 0);
    const int brown = Nearest_RGB_Color(128, 64, 0), red = Nearest_RGB_Color(255, 0, 0);
    const int type = w->weld.weld_type;
    const int fillet_or_butt = type == WELD_FILLET || type == WELD_BUTT;
    auto colours = [&](int* s) { return _Colours(s, black, grey); };
    WeldFormWork wf;
    _Work_Init(&wf);
    wf.w = w;
    wf.view = view;
    wf.x = x;
    wf.step = step;
    wf.step2 = step2;
    wf.right = right;
    wf.on = on;
    wf.grey = grey;
    wf.black = black;
    wf.brown = brown;
    wf.red = red;
    wf.type = type;
    wf.fillet_or_butt = fillet_or_butt;

    int* slot = Take_Enable_Slot(on);
    int yl = y0;
    Weld_Sub_Form(&w->weld, view, x, &yl, step, step2, right, *slot, 0, nullptr);
    if (fillet_or_butt) {
        slot = Take_Enable_Slot(on);
        const int c = colours(slot).text;
        Add_Option_Button_to_View(view, x + 20, yl, "einseitige Schweißnaht links", FONT_NORMAL, c, 1, &w->side, slot);
        Add_Option_Button_to_View(view, x + 240, yl, "... rechts", FONT_NORMAL, c, 2, &w->side, slot);
        yl += step2;
        Add_Option_Button_to_View(view, x + 20, yl, "beidseitige Schweißnaht", FONT_NORMAL, c, 0, &w->side, slot);
        yl += step;
    }

    int yr = _Plates(&wf, slot, y0);

    int yy = yl > yr ? yl : yr;
    Add_Line_to_View(view, x + 472, y0 - step, x + 472, yy - step, grey);
    Add_Line_to_View(view, x, yy, right - 10, yy, grey);
    yy += step;
    slot = Take_Enable_Slot(on);
    WeldLineColours c = colours(slot);
    Add_Caption_to_View(view, x, yy, "Nachweisparameter", FONT_BOLD, c.text, 0);
    const int y_p = yy;
    yy += step;
    if (type != WELD_PLUG) {
        Add_Option_Button_to_View(view, x + 20, yy, "Richtungsbezogenes Verfahren", FONT_NORMAL, c.text, 1,
                                  &DIRECTIONAL, slot);
        yy += step2;
        Add_Option_Button_to_View(view, x + 20, yy, "Vereinfachtes Verfahren", FONT_NORMAL, black, 0, &DIRECTIONAL,
                                  slot);
        yy += step;
    }
    if (!w->forces_given) {
        if (type == WELD_PLUG)
            Add_Caption_to_View(view, x, yy, "keine Parameter erforderlich", FONT_NORMAL, c.text, 0);
    } else {
        wf.yy = yy;
        _Forces(&wf);
        yy = wf.yy;
    }

    Add_Custom_Area_to_View(view, x + 492, y_p, right - 10, y_p + 200, w, Fastener_Weld_TStub_Weld_Sketch);
    int y_r = y_p + SKETCH_HEIGHT;
    if (fillet_or_butt && w->force_mode == 0) {
        Add_Bitmap_to_View(view, "schweisslast.bmp", x + 647, y_r - 10, x + 937, y_r + 140,
                           Nearest_RGB_Color(255, 255, 255));
        y_r += 150;
    }
    int y_end = y_r + step > yy ? y_r + step : yy;
    Add_Line_to_View(view, x + 472, y_p, x + 472, y_end - step, grey);
    Take_Enable_Slot(on);
    *y = y_end;
    return y_end;
}

/* ---- Screen sketch ---- */

int Fastener_Weld_TStub_Weld_Sketch_Height(void)
{
    return SKETCH_HEIGHT;
}

/* A hole of a slot or plug weld in plan: the band from xl to xr, half
   width r, with half discs at both ends; fill and outline may be -1. */
static void _Rounded_Band(int xl, int xr, int cy, int r, int fill, int outline)
{
    if (fill >= 0) {
        pxFgc(fill);
        pxRect(xl, cy - r, xr, cy + r);
        Draw_Round_Sector(xr, cy, r, 90, 180, fill, -1, -1);
        Draw_Round_Sector(xl, cy, r, 270, 180, fill, -1, -1);
    }
    if (outline >= 0) {
        pxFgc(outline);
        pxTkLn(xl, cy - r, xr, cy - r, 1);
        pxTkLn(xl, cy + r, xr, cy + r, 1);
        Draw_Round_Sector(xr, cy, r, 90, 180, -1, outline, 1);
        Draw_Round_Sector(xl, cy, r, 270, 180, -1, outline, 1);
    }
}

/* A plate in plan with one edge broken off (drawn in the centre-line style). */
static void _Plan_Plate(int x0, int y0, int x1, int y1, int fill, int broken_left)
{
    const int black = Nearest_RGB_Color(0, 0, 0);
    pxFgc(fill);
    pxRect(x0, y0, x1, y1);
    pxFgc(black);
    pxTkLn(x0, y1, x1, y1, 1);
    pxTkLn(x0, y0, x1, y0, 1);
    pxTkLn(broken_left ? x1 : x0, y0, broken_left ? x1 : x0, y1, 1);
    pxSLn(3);
    pxTkLn(broken_left ? x0 : x1, y0, broken_left ? x0 : x1, y1, 1);
    pxSLn(0);
}

static void _Plan_View(const WeldConnection* w, int x0, int y0, int x1, int y1, double s)
{
    const int D = Round_Pixel(s * w->weld.slot_d), A = Round_Pixel(s * w->weld.a);
    const int h = Round_Pixel(s * w->weld.slot_l) - D;
    const int cx = (x0 + x1) / 2, cy = (y0 + y1) / 2, r = D / 2, q = D / 4;
    const int xl = cx - h / 2, xr = cx + h / 2;
    const int black = Nearest_RGB_Color(0, 0, 0), inside = Nearest_RGB_Color(213, 213, 255);
    _Plan_Plate(xl - 3 * r, cy - r - 2 * q, xr + 2 * r, cy + r + 2 * q, inside, 1);
    _Plan_Plate(xl - 2 * r, cy - r - q, xr + 3 * r, cy + r + q, Nearest_RGB_Color(196, 196, 255), 0);
    _Rounded_Band(xl, xr, cy, r, Nearest_RGB_Color(196, 217, 196), -1);
    _Rounded_Band(xl, xr, cy, r, -1, black);
    const int c = (int)(A * 1.4142135623730951);
    if (w->weld.weld_type == WELD_SLOT)
        _Rounded_Band(xl, xr, cy, r - c, inside, black);
    pxFgc(black);
    Draw_Screen_Dimension(cx, cy - r, cx, cy + r, "", 1);
    pxText(cx + 2, cy - q, "d", 1);
    Draw_Screen_Dimension(xl - r, cy, xr + r, cy, "", 0);
    pxText(cx + h / 4, cy - 2, "l", 1);
    if (w->weld.weld_type == WELD_SLOT)
        Draw_Screen_Dimension(cx + 15, cy - r, cx + 15, cy - r + c, "a", 1);
    pxText(xr + 3 * D / 4, cy + 3, "Blech 1", 7);
}

static void _Weld_Sketch(WeldConnection* w, int x0, int y0, int x1, int y1)
{
    const WeldRecord* wr = &w->weld;
    const int type = wr->weld_type, side = w->side;
    double theta = wr->angle * 0.017453292519943295;
    double beta = (1 - wr->angle / 180) * M_PI;
    if (side == 2) {
        theta = M_PI - theta;
        beta = M_PI - beta;
    }
    const double k = cos(theta / 2) == 0 ? 0 : 1 / cos(theta / 2);
    if (Check_Weld_Connection_Input(w, nullptr, 0, 0)) {
        Show_Sketch_Error(x0 + 30, y0 + 30);
        SKETCH_HEIGHT = 60;
        return;
    }
    const double t1 = w->plate1.t, t2 = w->plate2.t, a = wr->a;
    const double f = type == WELD_FILLET && w->has_filler_plate ? w->t_filler : 0;
    double H, W, G = 0, V = 0, E = 0, L = 0, L2 = 0, seam_w = 0, t_a = t1, t_b = t2;
    int first = 1, second = 2, in_line = 0;
    const int cross_section = type == WELD_FILLET || type == WELD_BUTT;
    if (cross_section && (type == WELD_FILLET || wr->angle >= 0.001)) {
        const double Q = sin(theta) == 0 ? 0 : t2 / sin(theta);
        const double u = tan(theta) == 0 ? 1 : fabs(1 / tan(theta));
        if (type == WELD_FILLET) {
            G = a;
            V = side == 0 && beta > theta + 0.001 ? a / cos(beta / 2) : k * a;
        } else {
            G = V = wr->full_penetration ? t2 : a;
        }
        seam_w = k * G * sin(theta);
        E = seam_w < f - 0.001 ? 2 * G : 0;
        const double M = fmax(1.5 * t1, 1.2 * V) + E;
        L = fmax(u * M, M);
        L2 = M;
        H = f + t1 + M;
        W = 2 * L + Q;
    } else if (cross_section) {
        /* butt weld of plates in line: the thicker plate first */
        if (t1 < t2) {
            first = 2, second = 1;
            t_a = t2, t_b = t1;
        }
        G = V = wr->full_penetration ? t_b : a;
        L = 1.5 * t_a;
        H = t_a;
        W = 2 * L;
        in_line = 1;
    } else {
        H = 2 * wr->slot_d;
        W = wr->slot_l + 3 * wr->slot_d;
    }
    if (H < 1 || W < 1)
        return;
    const double s_x = (x1 - x0 - 20) / W, s_y = (y1 - y0 - 20) / H;
    double s;
    if (s_y <= s_x) {
        s = s_y;
        x1 = (int)(x0 + 20 + W * s);
    } else {
        s = s_x;
        y1 = (int)(y0 + 20 + H * s);
    }
    SKETCH_HEIGHT = y1 - y0;
    pxFgc(GetKWVColor(-21));
    pxRect(x0, y0, x1, y1);
    if (!cross_section) {
        _Plan_View(w, x0, y0, x1, y1, s);
        return;
    }
    auto px = [s](double v) { return Round_Pixel(s * v); };
    const int X = (x0 + x1) / 2, Y = y1 - 10 - px(t_a);
    Draw_Welded_Plates(X, Y, px(G), px(V), px(E), px(L), px(L2), px(f), px(t_a), px(t_b), first, second, beta, 1,
                       in_line, 1);
    Draw_Weld_Seam(X, Y, px(G), px(wr->penetration), px(t_b), px(f), px(seam_w), type, wr->full_penetration, side,
                   theta, 1, 1);
}

void Fastener_Weld_TStub_Weld_Sketch(int x0, int y0, int x1, int y1, void* data)
{
    WeldConnection* w = (WeldConnection*)data;
    if (!w)
        return;
    SKETCH_HEIGHT = 0;
    Fastener_Weld_TStub_Weld_Form_To_Record(w);
    _Weld_Sketch(w, x0, y0, x1, y1);
    Fastener_Weld_TStub_Weld_Record_To_Form(w);
}
