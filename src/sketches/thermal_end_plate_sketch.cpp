/* Print picture of the end-plate splice with a thermal separation layer:
   the two beam ends with their end plates and the layer between them, seen
   from the side, with the bolt rows, the levels of the system axis and the
   compression at the flange. One view only. */
#include "sketches/thermal_end_plate_sketch.h"

#include <cmath>
#include <initializer_list>

#include "fasteners/bolt_catalogue.h"
#include "itools/iprlplot.h"
#include "itools/tolm.h"
#include "sketches/plotbolt.h"
#include "sketches/plotprim.h"
#include "stahl_ec3/drawhelp.h"

/* Length of each beam end drawn: L0 = max(0.5 h_b, 10 t_p). */
static double _Beam_Length(const ThermalEndPlateRecord* rec)
{
    return std::fmax(0.5 * rec->h_b, 10 * rec->t_p);
}

void Thermal_End_Plate_Sketch_Extent(ThermalEndPlateRecord* rec, double* width_1, double* width_2, double* height_1,
                                     double* height_2)
{
    if (rec == nullptr)
        return;
    const double W = 2 * _Beam_Length(rec) + 2 * rec->t_p + rec->layer.t;
    ThermalEndPlateRecord used;
    Thermal_End_Plate_In_Use(rec, &used, nullptr);
    const double H = 2 * used.u_e + rec->layer.l;
    if (width_1)
        *width_1 = W;
    if (width_2)
        *width_2 = 0.0;
    if (height_1)
        *height_1 = H;
    if (height_2)
        *height_2 = H;
}

/* One beam end: flanges in section style, the web in elevation style and
   the edge lines over its length. */
static void _Beam(double x1, double x2, double yb, double h_b, double t_fb)
{
    Plot_Rect(x1, yb, x2, yb + t_fb, PLOT_BLUE, FILL_PATTERN_D, -1, PLOT_BLACK);
    Plot_Rect(x1, yb + t_fb, x2, yb + h_b - t_fb, PLOT_LIGHT_BLUE, FILL_PATTERN_C, -1, PLOT_BLACK);
    Plot_Rect(x1, yb + h_b - t_fb, x2, yb + h_b, PLOT_BLUE, FILL_PATTERN_D, -1, PLOT_BLACK);
    for (double y : { yb, yb + t_fb, yb + h_b - t_fb, yb + h_b })
        Plot_Palette_Line(x1, y, x2, y, PLOT_BLACK, 1);
}

void Thermal_End_Plate_Print_Sketch(ThermalEndPlateRecord* rec, PrintStream* s, double u, double x_ref, double y_ref,
                                    double gap_x, double gap_y, int view)
{
    (void)s;
    if (rec == nullptr)
        return;
    Init_Plot_Palette();
    double w1 = 0;
    Thermal_End_Plate_Sketch_Extent(rec, &w1, nullptr, nullptr, nullptr);
    if (view != 1 || !(w1 > 0.1))
        return;
    const double W = w1, t_e = rec->layer.t, l_e = rec->layer.l, t_p = rec->t_p;
    ThermalEndPlateRecord used;
    Thermal_End_Plate_In_Use(rec, &used, nullptr);
    const double h_b = rec->h_b, t_fb = rec->t_fb, u_e = used.u_e;
    const FastenerRecord* b = &rec->bolts;
    const double x0 = x_ref - W / 2;

    /* levels: the layer's top edge, the beam's top edge, the system axis */
    const double y1 = y_ref + u_e;
    const double yb = y1 + rec->z_se - rec->z_sb;
    const double ya = y1 + rec->z_se;
    const double xL = x_ref - t_e / 2 - t_p, xR = x_ref + t_e / 2 + t_p;

    _Beam(x0, xL, yb, h_b, t_fb);
    _Beam(xR, x0 + W, yb, h_b, t_fb);

    Plot_Rect(xL, y_ref, x_ref - t_e / 2, y1 + u_e + l_e, PLOT_SLATE, FILL_PATTERN_C, 1, PLOT_BLACK);
    Plot_Rect(x_ref + t_e / 2, y_ref, xR, y1 + u_e + l_e, PLOT_SLATE, FILL_PATTERN_C, 1, PLOT_BLACK);
    Plot_Rect(x_ref - t_e / 2, y1, x_ref + t_e / 2, y1 + l_e, PLOT_BROWN, FILL_PATTERN_B, 1, PLOT_BLACK);

    Set_Plot_Palette_Colour(PLOT_BLACK);
    const double yD = y_ref + l_e + 2 * u_e + gap_y * u;
    Draw_Graphic_Dimension(x_ref - t_e / 2, yD, xL, yD, 0.1, 2);
    Draw_Graphic_Dimension(xR, yD, x_ref + t_e / 2, yD, 0.1, -2);
    /* the layer's text, too long for its span, stands off the line: above
       it, where the plates do not reach */
    Draw_Graphic_Dimension(x_ref - t_e / 2, yD, x_ref + t_e / 2, yD, 0.1, 0);
    const double xD = x_ref + W / 2;
    Draw_Graphic_Dimension(xD, y1, xD, yb, 0.1, -2);
    /* the flange's text, too long for its span, stands outside the beam
       beyond the flange's inner edge (drawn downwards, the line puts it on
       the outer side); the line keeps 0.15 u from the beam's end, so that
       the raised small digit, which leans towards the line, stays off the
       web's hatch. On the inner side the text sat on the flange's edge. */
    Draw_Graphic_Dimension(xD + 0.15 * u, yb + t_fb, xD + 0.15 * u, yb, 0.1, -2);
    if (rec->n_s < 4)
        Draw_Graphic_Dimension(xD + gap_x * u, yb, xD + gap_x * u, yb + h_b, 0.1, 2);
    if (rec->n_s < 5)
        Draw_Graphic_Dimension(xD + 2 * gap_x * u, y1, xD + 2 * gap_x * u, y1 + l_e, 0.1, 2);

    /* one bolt per row; a count beyond the record's rows is never drawn */
    const int rows = rec->n_s < 0 ? 0 : (rec->n_s > THERMAL_MAX_ROWS ? THERMAL_MAX_ROWS : rec->n_s);
    for (int i = 0; i < rows; i++) {
        const double yi = ya + rec->z_r[i];
        Plot_Bolt_Side_View(xR, yi, xL, yi, b->d / 2, b->e / 2, b->head_k, b->nut_m, b->hv_set ? b->washer_t : 0.0,
                            b->washer_t, b->washer_d / 2, 0, PLOT_GREEN, FILL_PATTERN_A, 1);
        if (!b->nonstandard_size)
            Draw_Graphic_Text(xL - 2 * b->nut_m - b->washer_t, yi, 4, 1, "%s", Get_Bolt_Size_Name(b->size_index));
    }
    Set_Plot_Palette_Colour(PLOT_BLACK);
    for (int i = 0; i < rows; i++) {
        const double yi = ya + rec->z_r[i];
        const double x = x_ref + t_e / 2 + t_p + b->washer_t + b->nut_m + (i + 1) * gap_x * u;
        Draw_Graphic_Dimension(x, std::fmin(ya, yi), x, std::fmax(ya, yi), 0.1, -2);
    }
    Draw_Graphic_Dimension(gap_x * u, y1, gap_x * u, ya, 0.1, 0);
    Draw_Graphic_Dimension(2 * gap_x * u, yb, 2 * gap_x * u, ya, 0.1, 0);

    /* the system axis and, when apart from it, the layer's centre line */
    Set_Graphic_Line_Style(3);
    Plot_Palette_Line(0, ya, W, ya, PLOT_GREY, 2);
    if (std::fabs(l_e / 2 - rec->z_se) > 1.0) {
        Plot_Palette_Line(0, y1 + l_e / 2, W, y1 + l_e / 2, PLOT_BROWN, 1);
        Draw_Graphic_Dimension(0.3 * gap_x * u, y1 + l_e / 2, 0.3 * gap_x * u, ya, 0.1, -2);
    }
    Set_Graphic_Line_Style(0);

    /* compression at the middle of the flange away from the layer's edge */
    const double La = std::fmax(3 * t_p, 0.6 * u), yF = yb + h_b - t_fb / 2;
    Set_Plot_Palette_Colour(PLOT_RED);
    Plot_Pen_Record(3);
    Draw_Graphic_Force_Arrow_X(xL - La / 2, yF, La, "");
    Draw_Graphic_Force_Arrow_X(xR + La / 2, yF, -La, "");
    /* the labels above the beam's outer face, clear of the flange's edges
       (a label hangs from its point, 0.22 high) */
    const double yl = yb + h_b + 0.3 * u;
    Draw_Graphic_Force_Arrow_X(xL - 2 * La, yl, 0.0, "Fc");
    Draw_Graphic_Force_Arrow_X(xR + 2 * La, yl, 0.0, "Fc");
    Set_Plot_Palette_Colour(PLOT_BLACK);
}
