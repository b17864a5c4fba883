/*
 * Draws a plate under tension, compression or shear as a strip with its hole, width dimensions and
 * force arrows. Plate_Print_Sketch decides from the load flags and the section class whether the
 * requested view has anything to show, then builds it from _Plate_Strip, _Hole and the arrows.
 * View 1 carries tension, shear and compression below class 4. View 2 carries compression on the
 * effective width in class 4, or compression that view 1 leaves out because tension is present
 * too.
 */
#include "sketches/plate_sketch.h"

#include <cmath>

#include "base/edition.h"
#include "itools/iprlplot.h"
#include "itools/tolm.h"
#include "sketches/plotprim.h"
#include "stahl_ec3/drawhelp.h"

static double _Length(const PlateComponentRecord* rec)
{
    // A plate without a length is drawn twice as long as wide.
    return rec->l < 0.01 ? 2 * rec->b : rec->l;
}

void Plate_Sketch_Extent(PlateComponentRecord* rec, double* width_1, double* width_2, double* height_1,
                         double* height_2)
{
    if (rec == nullptr)
        return;
    double L = _Length(rec);
    if (width_1)
        *width_1 = L;
    if (width_2)
        *width_2 = L;
    if (height_1)
        *height_1 = rec->b;
    // Class 4 in compression counts with its effective width, as view 2 draws it.
    if (height_2)
        *height_2 = (rec->compression && rec->section_class == 4) ? rec->b_eff : rec->b;
}

/* Plate in section style with its two long edges. */
static void _Plate_Strip(double x1, double y1, double x2, double y2)
{
    Plot_Rect(x1, y1, x2, y2, PLOT_BLUE, FILL_PATTERN_D, -1, PLOT_BLACK);
    Plot_Palette_Line(x1, y1, x2, y1, PLOT_BLACK, 1);
    Plot_Palette_Line(x1, y2, x2, y2, PLOT_BLACK, 1);
}

/* The hole of the net section, white, with the two remaining widths. */
static void _Hole(const PlateComponentRecord* rec, double xc, double y_ref, double x_dim)
{
    // The hole takes the width missing from the net section and sits at mid-width. With b = 200
    // and b_net = 160 its diameter is 40 and the dimensions run from 0 to 80 and from 120 to 200.
    // It has to follow the strip, which would otherwise cover it.
    double b = rec->b, bn = rec->b_net;
    Plot_Palette_Circle(xc, y_ref + b / 2, (b - bn) / 2, PLOT_WHITE, 0, 1, PLOT_BLACK);
    Set_Plot_Palette_Colour(PLOT_BLACK);
    Draw_Graphic_Dimension(x_dim, y_ref, x_dim, y_ref + bn / 2, 0.1, -2);
    Draw_Graphic_Dimension(x_dim, y_ref + b - bn / 2, x_dim, y_ref + b, 0.1, -2);
}

static void _Arrow_Colour(void)
{
    // Colour and pen stay set after the return; the caller goes back to black once its arrows are
    // drawn.
    Set_Plot_Palette_Colour(PLOT_RED);
    Plot_Pen_Record(3);
}

void Plate_Print_Sketch(PlateComponentRecord* rec, PrintStream* s, double u, double x_ref, double y_ref,
                        double gap_x, double gap_y, int view)
{
    (void)s;
    if (rec == nullptr)
        return;
    Init_Plot_Palette();
    double w1, w2, h1, h2;
    Plate_Sketch_Extent(rec, &w1, &w2, &h1, &h2);
    double L = _Length(rec), b = rec->b;
    // The margins of 0.001 rule out a hole without size and one as wide as the plate.
    int hole = rec->holes && rec->b_net > 0.001 && rec->b_net < b - 0.001;
    double La = fmax(0.3 * b, 0.6 * u), yc = y_ref + b / 2;

    if (view == 1) {
        if (!(L > 0.1 && (rec->tension || rec->shear || (rec->compression && rec->section_class < 4))))
            return;
        // x_ref is the middle of the plate in view 1 and its right edge in view 2.
        double xr = x_ref + L / 2, xl = xr - L, yt = y_ref + b;
        _Plate_Strip(xr, y_ref, xl, yt);
        if (hole)
            _Hole(rec, x_ref, y_ref, xr);
        if (rec->tension || rec->compression || rec->shear) {
            Set_Plot_Palette_Colour(PLOT_BLACK);
            Draw_Graphic_Dimension(xr + gap_x * u, y_ref, xr + gap_x * u, yt, 0.1, -2);
        }
        Draw_Graphic_Text(x_ref, y_ref - 0.8 * gap_y * u, 0, 4, "Blechdicke %.1lf mm", rec->t);
        _Arrow_Colour();
        if (rec->tension) {
            // The arrows start 0.3 L from the middle, with the tip as reference and the sign of
            // the length as direction. For L = 400 and La = 60 they start at 120 either side;
            // tension tips lie at 180, compression tips at 60.
            Draw_Graphic_Force_Arrow_X(x_ref - La - 0.3 * L, yc, -La, "Ft");
            Draw_Graphic_Force_Arrow_X(x_ref + La + 0.3 * L, yc, La, "Ft");
        } else if (rec->compression) {
            Draw_Graphic_Force_Arrow_X(x_ref + La - 0.3 * L, yc, La, "Fc");
            Draw_Graphic_Force_Arrow_X(x_ref - La + 0.3 * L, yc, -La, "Fc");
        }
        if (rec->shear) {
            // Shifting the tip by La / 2 centres the shear arrow on the plate axis; the second one
            // points the opposite way.
            Draw_Graphic_Force_Arrow_Y(x_ref - La / 2 - 0.3 * L, yc + La / 2, La, "Vp");
            Draw_Graphic_Force_Arrow_Y(x_ref + La / 2 + 0.3 * L, yc - La / 2, -La, "Vp");
        }
        Set_Plot_Palette_Colour(PLOT_BLACK);
    } else if (view == 2) {
        int class4 = rec->section_class == 4;
        if (!(L > 0.1 && rec->compression &&
              ((class4 && rec->b_eff > 0.01) || (rec->section_class < 4 && rec->tension))))
            return;
        double B = class4 ? rec->b_eff : b;
        // The effective strip is centred in the full width: b = 200 and b_eff = 150 put it from 25
        // to 175, so yc remains its axis.
        double y0 = y_ref + (b - B) / 2, y1 = y0 + B, xl = x_ref - L;
        _Plate_Strip(x_ref, y0, xl, y1);
        /* the hole type is a choice of the 2025 edition only */
        if (ACTIVE_EDITION == EDITION_2025 && rec->section_class < 4 && rec->compression_hole_kind > 0 &&
            rec->b_net > 0.001 && rec->b_net < b - 0.001)
            _Hole(rec, x_ref - L / 2, y_ref, x_ref);
        Set_Plot_Palette_Colour(PLOT_BLACK);
        Draw_Graphic_Dimension(x_ref + gap_x * u, y0, x_ref + gap_x * u, y1, 0.1, -2);
        _Arrow_Colour();
        // 0.8 L and 0.2 L back from the right edge are the same points as 0.3 L either side of the
        // middle in view 1.
        Draw_Graphic_Force_Arrow_X(x_ref + La - 0.8 * L, yc, La, "Fc");
        Draw_Graphic_Force_Arrow_X(x_ref - La - 0.2 * L, yc, -La, "Fc");
        if (rec->shear) {
            Draw_Graphic_Force_Arrow_Y(x_ref + La / 2 - 0.8 * L, yc + La / 2, La, "Vp");
            Draw_Graphic_Force_Arrow_Y(x_ref - La / 2 - 0.2 * L, yc - La / 2, -La, "Vp");
        }
        Set_Plot_Palette_Colour(PLOT_BLACK);
    }
}
