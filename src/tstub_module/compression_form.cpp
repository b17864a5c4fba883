/* Input form and screen sketch of the T-stub in compression: the base plate
   on a column plate ("Fußplatte", c2 < 0.1) or the T-stub flange on its web,
   the joint coefficient, the spreading factor, the concrete, the projections
   and the design compression force (kN on the form, N in the record). */
#include "tstub_module/tstub_forms.h"

#include "forms/formconv.h"
#include "forms/material_forms.h"
#include "material/concrete_material.h"
#include "platform/print_symbols.h"
#include "platform/vodudiredu.h"
#include "stahl_ec3/enddlg.h"

#include <cmath>

/* Height the sketch used at its last painting; this form alone reads it. */
static int SKETCH_HEIGHT = 0;

// Zero until the first painting, and zero again when the painter leaves early because the plate is
// too small to draw. A layout made before the first painting therefore reserves no room for the
// sketch.
int Fastener_Weld_TStub_Compression_Sketch_Height(void)
{
    return SKETCH_HEIGHT;
}

// Scales in place, so it must run exactly once per switch to the form: 250000 N becomes 250 kN, a
// second call would make it 0.25. A null record is handed back untouched.
CompressionTStub* Fastener_Weld_TStub_Compression_Record_To_Form(CompressionTStub* r)
{
    if (r)
        r->F_c_Ed *= 0.001;
    return r;
}

// Counterpart of the conversion above, and like it not repeatable: 250 kN becomes 250000 N.
CompressionTStub* Fastener_Weld_TStub_Compression_Form_To_Record(CompressionTStub* r)
{
    if (r)
        r->F_c_Ed *= 1000;
    return r;
}

// Anything below 0.01, including zero and negative input, is replaced by the default 2/3. There is
// no upper limit, so 1.5 stays 1.5.
double* Fastener_Weld_TStub_Clamp_Joint_Coefficient(double* value)
{
    if (value && *value < 0.01)
        *value = 2.0 / 3.0;
    return value;
}

// Drops the returned pointer so that the clamp can be handed to _Param_Line as a change callback.
static void _Clamp_Joint_Coefficient(double* value)
{
    Fastener_Weld_TStub_Clamp_Joint_Coefficient(value);
}

/* "U = ..." with the verdict: green up to 1, red above, grey "XXXXXX"
   when nothing sensible was computed. */
void Fastener_Weld_TStub_Utilisation_Text(double U, char* text, int size, int* colour)
{
    // The range test comes first: otherwise 1200 would be shown as a real failure in red and 0 as
    // a pass in green. Exactly 0.01 still counts as a result.
    if (U > 999.9 || U < 0.01) {
        snprintf(text, size, "XXXXXX");
        *colour = Nearest_RGB_Color(130, 130, 130);
    } else if (U > 1) {
        // The comparison uses the unrounded value, so 1.0004 is printed as 1.000 and is still red.
        snprintf(text, size, "%.3lf  > 1  nicht ok !!", U);
        *colour = Nearest_RGB_Color(255, 0, 0);
    } else {
        snprintf(text, size, "%.3lf  " G_LE " 1  ok", U);
        *colour = Nearest_RGB_Color(0, 128, 0);
    }
}

// One input line on fixed columns: label at x, symbol at x + 210, field at x + 240, unit at x +
// 305. Only the subscript column is passed in, because the symbols differ in width. A null label
// leaves the label column empty.
static void _Param_Line(int view, int x, int y, const char* label, const char* symbol, const char* index,
                        int index_x, double* value, const char* format, ViewFloatChangeFct clamp, const char* unit,
                        int text, int unit_colour, int* slot)
{
    if (label)
        Add_Caption_to_View(view, x, y, label, FONT_NORMAL, text, 0);
    Add_Caption_to_View(view, x + 210, y, symbol, FONT_NORMAL, text, 0);
    Add_Caption_to_View(view, x + index_x, y + 2, index, FONT_SUBSCRIPT, text, 0);
    Add_Float_to_View(view, x + 240, y, value, format, FONT_NORMAL, text, slot);
    // The callback call names no field, only the view, so it has to stay directly behind the field
    // it belongs to.
    if (clamp)
        Set_View_Change_Callback(view, clamp);
    Add_Caption_to_View(view, x + 305, y, unit, FONT_NORMAL, unit_colour, 0);
}

// Expects the record already converted to kN, since the force field edits F_c_Ed directly. The
// upper block holds sketch and plate, the lower one parameters on the left and load on the right.
// The y below the taller column is both returned and written to *y.
int Fastener_Weld_TStub_Compression_Form(CompressionTStub* r, int view, int x, int* y, int step, int step2,
                                         int right, int enabled)
{
    // Without a record nothing is laid out and *y stays as it was, so a caller can go on with the
    // same position.
    if (!r || !y)
        return y ? *y : 0;
    const int y0 = *y;
    // The sketch painter repeats this test, so both must change together. c2 is editable further
    // down: raising it from 0 to 60 turns the base plate into a flange at the next layout.
    const int base_plate = r->c2 < 0.1;
    const int grey = Nearest_RGB_Color(130, 130, 130);
    const int text = enabled == 1 ? Nearest_RGB_Color(0, 0, 0) : grey;
    const int unit = enabled == 1 ? Nearest_RGB_Color(160, 160, 160) : grey;
    const int brown = Nearest_RGB_Color(128, 64, 0);
    int* slot = Take_Enable_Slot(enabled == 1);

    Add_Custom_Area_to_View(view, x + 10, y0, x + 462, y0 + 160, r, Fastener_Weld_TStub_Compression_Sketch);
    Add_Caption_to_View(view, x + 492, y0, base_plate ? "Fußplatte" : "T-Stummelflansch", FONT_BOLD, text, 0);
    int flags = SUB_FORM_THICKNESS | SUB_FORM_WIDTH | SUB_FORM_MATERIAL | (base_plate ? SUB_FORM_LENGTH : 0);
    // With a print option set, the plate's material is left out of the sub form, while thickness
    // and width remain.
    if (r->print_option != 0)
        flags &= ~SUB_FORM_MATERIAL;
    int plate_y = y0 + step;
    Plate_Sub_Form(&r->plate, view, x + 492, &plate_y, step, step2, right, *slot, text, flags,
                   base_plate ? "p" : "f");
    // The block ends below the plate fields or below the sketch, whichever is lower. With y0 =
    // 100, step = 20, plate_y = 220 and a sketch height of 150, y1 is the larger of 225 and 270,
    // so 270.
    int y1 = plate_y + 5;
    if (y0 + step + SKETCH_HEIGHT > y1)
        y1 = y0 + step + SKETCH_HEIGHT;
    if (y0 > y1)
        y1 = y0;
    Add_Line_to_View(view, x + 472, y0 - step, x + 472, y1 - step, grey);
    Add_Line_to_View(view, x, y1, right - 10, y1, grey);

    int yl = y1 + step;
    // Kept so that the right column and the vertical separator start level with this heading.
    const int y_p = yl;
    Add_Caption_to_View(view, x, yl, "Nachweisparameter", FONT_BOLD, text, 0);
    yl += step;
    _Param_Line(view, x, yl, "Anschlussbeiwert", G_BETA, "j", 218, &r->beta_j, "%6.4f", _Clamp_Joint_Coefficient,
                "", text, unit, slot);
    yl += step;
    Add_Caption_to_View(view, x, yl, "Lastausbreitungsfaktor", FONT_NORMAL, text, 0);
    Add_Caption_to_View(view, x + 175, yl, "A   /A", FONT_NORMAL, text, 0);
    Add_Caption_to_View(view, x + 185, yl + 2, "c1", FONT_SUBSCRIPT, text, 0);
    Add_Caption_to_View(view, x + 213, yl + 2, "c0", FONT_SUBSCRIPT, text, 0);
    // Zero is a valid entry here and asks for the factor to be calculated, so the clamp stops at 0
    // and not above it.
    Add_Float_to_View(view, x + 240, yl, &r->alpha, "%6.3f", FONT_NORMAL, text, slot);
    Set_View_Change_Callback(view, Clamp_Non_Negative);
    Add_Caption_to_View(view, x + 335, yl, "= 0: wird berechnet", FONT_SUBSCRIPT, brown, 0);
    yl += step;
    // The sub form moves yl itself through the pointer, which is why no step follows it.
    Concrete_Sub_Form(&r->concrete, view, x, &yl, 240, step, step2, right, *slot);
    _Param_Line(view, x, yl, "zusätzliches Ausbreitungsmaß", "c", "1", 218, &r->c1, "%6.1f", Clamp_Non_Negative,
                "mm", text, unit, slot);
    yl += step;
    _Param_Line(view, x, yl, nullptr, "c", "2", 218, &r->c2, "%6.1f", Clamp_Non_Negative, "mm", text, unit, slot);
    Add_Caption_to_View(view, x + 335, yl, "= 0: wird berechnet", FONT_SUBSCRIPT, brown, 0);
    yl += step;
    _Param_Line(view, x, yl, "Dicke des Stützenblechs", "t", "s", 216, &r->t_s, "%6.1f", Clamp_Non_Negative, "mm",
                text, unit, slot);
    Add_Caption_to_View(view, x, yl + FORM_NOTE_STEP, "= Stegdicke des T-Stummels", FONT_SUBSCRIPT, text, 0);
    yl += FORM_NOTE_STEP + step;
    // Only the base plate needs the column plate's width; for a flange the line is dropped and the
    // column ends one step higher.
    if (base_plate) {
        _Param_Line(view, x, yl, "Breite des Stützenblechs", "b", "s", 216, &r->b_s, "%6.1f", Clamp_Non_Negative,
                    "mm", text, unit, slot);
        yl += step;
    }

    int yr = y_p;
    if (r->forces_given) {
        int* load = Take_Enable_Slot(enabled == 1);
        Add_Caption_to_View(view, x + 492, yr, "Belastung", FONT_BOLD, text, 0);
        yr += step;
        Add_Caption_to_View(view, x + 492, yr, "Bemessungswert der Druckkraft", FONT_NORMAL, text, 0);
        Add_Caption_to_View(view, x + 692, yr, "F", FONT_NORMAL, text, 0);
        Add_Caption_to_View(view, x + 700, yr + 2, "c,Ed", FONT_SUBSCRIPT, text, 0);
        Add_Float_to_View(view, x + 742, yr, &r->F_c_Ed, "%6.1f", FONT_NORMAL, text, load);
        Set_View_Change_Callback(view, Make_Absolute);
        Add_Caption_to_View(view, x + 807, yr, "kN", FONT_NORMAL, unit, 0);
        // A disabled form shows the load but no verdict.
        if (enabled == 1) {
            // The extra 12 make room for the rule under the force: it lands at the old yr + 12 +
            // 5, which is 17 below the force line.
            yr += step + 12;
            Add_Line_to_View(view, x + 692, yr - step + 5, x + 827, yr - step + 5, Nearest_RGB_Color(0, 0, 0));
            char verdict[64];
            int colour;
            Fastener_Weld_TStub_Utilisation_Text(r->U, verdict, sizeof verdict, &colour);
            Add_Caption_to_View(view, x + 492, yr, "maximale Ausnutzung", FONT_BOLD, Nearest_RGB_Color(0, 0, 0), 0);
            Add_Caption_to_View(view, x + 692, yr, "U      =", FONT_BOLD, colour, 0);
            Add_Caption_to_View(view, x + 702, yr + 2, "max", FONT_SUBSCRIPT, colour, 0);
            Add_Caption_to_View(view, x + 742, yr, verdict, FONT_BOLD, colour, 0);
        }
        yr += step;
        yr += 5;
        Add_Line_to_View(view, x + 492, yr, right - 10, yr, grey);
        yr += step;
    }
    Take_Enable_Slot(enabled == 1);
    // The explanatory notes depend on a computed utilisation alone, so they can appear even when
    // no forces are given on this form.
    if (r->U > 0.01) {
        const int blue = Nearest_RGB_Color(4, 2, 252);
        Add_Caption_to_View(view, x + 492, yr,
                            "Das Modell des äquivalenten T-Stummels mit Druckbeanspruchung dient zur Bemessung",
                            FONT_SUBSCRIPT, blue, 0);
        yr += FORM_NOTE_STEP;
        Add_Caption_to_View(view, x + 492, yr, "- einer Fußplatte mit Biegung aufgrund der Lagerpressung",
                            FONT_SUBSCRIPT, blue, 0);
        yr += FORM_SMALL_NOTE_STEP;
        Add_Caption_to_View(view, x + 492, yr, "- von Beton und/oder Mörtelfüllung unterhalb eines Lagers",
                            FONT_SUBSCRIPT, blue, 0);
        yr += step;
    }
    // The longer column decides where the caller continues, and the separator stops one step above
    // that.
    int y_end = yl > yr ? yl : yr;
    Add_Line_to_View(view, x + 472, y_p, x + 472, y_end - step, grey);
    Take_Enable_Slot(enabled == 1);
    *y = y_end;
    return y_end;
}

/* Fillet weld at the foot of a plate: the right-angled triangle with legs
   w in the corner at (x, y); orientation 1 lies left of x, 0 right of it. */
void Draw_Weld_Triangle(int x, int y, int w, int orientation, int fill_colour)
{
    // Screen y grows downwards, so the upright leg ends at y - w. For (100, 80), w = 10 and
    // orientation 1 the corners are (100, 80), (90, 80) and (100, 70).
    const int dx = orientation == 1 ? -w : w;
    const int px[3] = { x, x + dx, x };
    const int py[3] = { y, y, y - w };
    // Fill before outline, or the fill would cover the inner half of the black edges.
    pxFgc(fill_colour);
    pxFill(3, px, py);
    pxFgc(Nearest_RGB_Color(0, 0, 0));
    pxTkLn(px[0], py[0], px[1], py[1], 1);
    pxTkLn(px[1], py[1], px[2], py[2], 1);
    pxTkLn(px[2], py[2], px[0], py[0], 1);
}

// Scales the section to the given area, paints it and leaves the height it used in SKETCH_HEIGHT
// for the next layout. Expects the force in N.
static void _Compression_Sketch(int x0, int y0, int x1, int y1, CompressionTStub* r)
{
    // Reset first, so that an early return does not leave the height of an earlier painting
    // behind.
    SKETCH_HEIGHT = 0;
    // Only the yes or no of the check matters here, so no message buffer is passed. A failed check
    // shows the notice and reserves a fixed 60 for it.
    if (Check_TStub_Compression_Input(r, nullptr, 0, 0)) {
        Show_Sketch_Error(x0 + 30, y0 + 30);
        SKETCH_HEIGHT = 60;
        return;
    }
    const int base_plate = r->c2 < 0.1;
    const double t_p = r->plate.t;
    // The base plate has its own length; the flange's length is the sum of its parts, for example
    // 50 + 10 + 60 = 120.
    const double E = base_plate ? r->plate.l : r->c1 + r->t_s + r->c2;
    // Projection right of the column plate. For a base plate it is what remains of the length: 300
    // - 50 - 10 = 240.
    const double f = base_plate ? r->plate.l - r->c1 - r->t_s : r->c2;
    // 1.2 t_p of column plate above plus the plate's own thickness, matching K and T below.
    const double H = 2.2 * t_p;
    // Both are divisors of the scale, so lengths close to zero must not get past this point.
    if (E < 1 || H < 1)
        return;
    // The 20 are margins of 10 on both sides. The smaller scale wins and the other direction
    // shrinks: a 452 by 160 area with E = 300 and H = 44 gives 1.44 and 3.18, so s = 1.44 and the
    // sketch is 83 high.
    const double s_w = (x1 - x0 - 20) / E, s_h = (y1 - y0 - 20) / H;
    double s;
    int right = x1, bottom = y1;
    if (s_h > s_w) {
        s = s_w;
        bottom = (int)(y0 + 20 + H * s);
    } else {
        s = s_h;
        right = (int)(x0 + 20 + E * s);
    }
    SKETCH_HEIGHT = bottom - y0;
    const int L = Round_Pixel(E * s), T = Round_Pixel(t_p * s), C = Round_Pixel(r->c1 * s), F = Round_Pixel(f * s);
    const int K = Round_Pixel(1.2 * t_p * s), w = Round_Pixel(0.25 * t_p * s);
    const int X_l = x0 + 10, X_r = X_l + L;
    // The right edge is measured back from X_r, so rounding differences end up in the width of the
    // column plate and not in the projections.
    const int col_l = X_l + C, col_r = X_r - F;
    const int Y_t = y0 + 10 + K, Y_b = Y_t + T;
    const int black = Nearest_RGB_Color(0, 0, 0), bed = Nearest_RGB_Color(224, 224, 224);

    // Painted from back to front: background, concrete, welds, column plate, then the base plate
    // or flange. Changing the order lets a later fill hide earlier outlines.
    pxFgc(GetKWVColor(-21));
    pxRect(x0, y0, right, bottom);
    pxFgc(bed);
    pxRect(x0, Y_b, right, bottom);
    pxFgc(black);
    pxTkLn(x0, Y_b, right, Y_b, 1);
    Draw_Weld_Triangle(col_l, Y_t, w, 1, bed);
    Draw_Weld_Triangle(col_r, Y_t, w, 0, bed);
    pxFgc(Nearest_RGB_Color(213, 213, 255));
    pxRect(col_l, y0 + 10, col_r, Y_t);
    pxFgc(black);
    pxTkLn(col_l, y0 + 10, col_l, Y_t, 1);
    pxTkLn(col_r, y0 + 10, col_r, Y_t, 1);
    pxFgc(Nearest_RGB_Color(196, 196, 255));
    pxRect(X_l, Y_t, X_r, Y_b);
    pxFgc(black);
    pxTkLn(X_l, Y_t, X_r, Y_t, 1);
    pxTkLn(X_r, Y_t, X_r, Y_b, 1);
    pxTkLn(X_r, Y_b, X_l, Y_b, 1);
    pxTkLn(X_l, Y_b, X_l, Y_t, 1);
    // The line style applies to the two extension lines only and must go back to 0 before the
    // dimensions are drawn.
    pxSLn(3);
    pxTkLn(X_l, Y_t - 5, X_l, y0 + 20, 1);
    pxTkLn(X_r, Y_t - 5, X_r, y0 + 20, 1);
    pxSLn(0);
    // A base plate needs two dimension levels, parts at y0 + 25 and the whole length at y0 + 13.
    // The flange has no length input, so its three parts share one level.
    if (base_plate) {
        Draw_Screen_Dimension(x0 + 20, Y_t, x0 + 20, Y_b, "tp", 1);
        Draw_Screen_Dimension(col_l, y0 + 25, X_l, y0 + 25, "c1", 0);
        Draw_Screen_Dimension(col_r, y0 + 25, col_l, y0 + 25, "ts", 0);
        Draw_Screen_Dimension(X_r, y0 + 13, X_l, y0 + 13, "lp", 0);
    } else {
        Draw_Screen_Dimension(x0 + 20, Y_t, x0 + 20, Y_b, "tf", 1);
        Draw_Screen_Dimension(col_l, y0 + 20, X_l, y0 + 20, "c1", 0);
        Draw_Screen_Dimension(X_r, y0 + 20, col_r, y0 + 20, "c2", 0);
        Draw_Screen_Dimension(col_r, y0 + 20, col_l, y0 + 20, "ts", 0);
    }
}

// Paint callback; data is the record registered with the custom area. The drawing sits in its own
// function so that each of its early returns still comes back here and the force is put back to
// kN.
void Fastener_Weld_TStub_Compression_Sketch(int x0, int y0, int x1, int y1, void* data)
{
    CompressionTStub* r = (CompressionTStub*)data;
    if (!r)
        return;
    /* the record holds kN while the page is shown */
    Fastener_Weld_TStub_Compression_Form_To_Record(r);
    _Compression_Sketch(x0, y0, x1, y1, r);
    Fastener_Weld_TStub_Compression_Record_To_Form(r);
}
