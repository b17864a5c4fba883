#include "sketches/weld_sketch.h"

#include <cmath>
#include <cstring>

#include "itools/iprlplot.h"
#include "itools/tolm.h"
#include "sketches/plotprim.h"
#include "sketches/plotweld.h"
#include "sketches/profsect.h"
#include "stahl_ec3/drawhelp.h"
#include "stahl_ec3/file_fields.h"

static const double PI = 3.14159265358979323846;

/* Filler plate under a fillet weld; none beside an angle. */
static double _Filler(const WeldComponentRecord* rec)
{
    if (Weld_Angle_In_Use(rec))
        return 0.0;
    return (rec->weld.weld_type == WELD_FILLET && rec->filler_flag) ? rec->t_p : 0.0;
}

/* Reach of the weld along the plate: a / cos(θ/2) for a fillet weld, a for a
   butt weld (t2 with full penetration). */
static double _Weld_Leg(const WeldComponentRecord* rec, double* a_used)
{
    const WeldRecord& w = rec->weld;
    double a = w.a;
    if (w.weld_type == WELD_BUTT && w.full_penetration)
        a = rec->plate2.t;
    if (a_used)
        *a_used = a;
    if (w.weld_type == WELD_BUTT)
        return a;
    return a / cos(w.angle * PI / 360.0);
}

void Weld_Sketch_Extent(WeldComponentRecord* entered, double* width_1, double* width_2, double* height_1,
                        double* height_2)
{
    if (entered == nullptr)
        return;
    WeldComponentRecord used;           /* drawn as the edition computes it */
    Weld_In_Use(entered, &used, nullptr);
    WeldComponentRecord* rec = &used;
    const WeldRecord& w = rec->weld;
    double t1 = rec->plate1.t, t2 = rec->plate2.t;
    double a;
    double L = _Weld_Leg(rec, &a);
    double G = fmax(1.2 * L, 1.5 * t1);
    double theta = w.angle * PI / 180.0;
    double tf = (w.weld_type == WELD_FILLET && rec->filler_flag) ? rec->t_p : 0.0;
    if (tf - 0.001 > a * sin(theta) / cos(theta / 2))
        G += 2 * a;
    double W, H;
    if (Weld_Angle_In_Use(rec)) {
        double ha = rec->angle.h, ba = rec->angle.b_fo;
        if (Declared_In_Use(&WELD_COMPONENT_BLOCK, WELD_COMPONENT_LEG, rec->leg) == 2) {
            W = ba + 2 * fmax(ha, G);
            H = t1 + ha;
        } else {
            W = ha + 2 * fmax(ba, G);
            H = t1 + ba;
        }
    } else if (w.angle < 0.1) {
        /* plates in line: each drawn 1.5 times the thicker plate long */
        W = 3 * fmax(t1, t2);
        H = fmax(t1, t2);
    } else {
        W = t2 / sin(theta) + 2 * G * fmax(1.0, fabs(cos(theta) / sin(theta)));
        H = t1 + G;
    }
    if (width_1)
        *width_1 = W;
    if (width_2)
        *width_2 = W;
    if (height_1)
        *height_1 = H;
    if (height_2)
        *height_2 = H;
}

void Weld_Print_Sketch(WeldComponentRecord* entered, PrintStream* s, double u, double x_ref, double y_ref,
                       double gap_x, double gap_y, int view)
{
    if (entered == nullptr)
        return;
    WeldComponentRecord used;           /* drawn as the edition computes it */
    Weld_In_Use(entered, &used, nullptr);
    WeldComponentRecord* rec = &used;
    Init_Plot_Palette();
    double w1, w2, h1, h2;
    Weld_Sketch_Extent(rec, &w1, &w2, &h1, &h2);
    Plot_Pen_Record(2);
    if (view != 1 || w1 <= 0.1)
        return;
    const WeldRecord* w = &rec->weld;
    double g = _Filler(rec);
    double t1 = rec->plate1.t, t2 = rec->plate2.t;
    double first = t1, second = t2, t = t2, lo = 0.0;
    int n1 = 1, n2 = 2;
    if (w->weld_type == WELD_BUTT && w->angle < 0.001) {
        if (t1 < t2) {
            first = t2;
            second = t1;
            n1 = 2;
            n2 = 1;
        }
        t = fmin(t1, t2);
    } else if (Weld_Angle_In_Use(rec)) {
        t = rec->leg == 1 ? rec->angle.h : rec->angle.b_fo;
        lo = rec->leg == 1 ? rec->angle.b_fo : rec->angle.h;
    }
    double ytop = y_ref + fmax(h1, h2);
    double y = ytop - first;

    if (!Weld_Angle_In_Use(rec)) {
        Plot_Welded_Plates(s, u, x_ref, y, w, rec->weld_side, g, first, second, n1, n2, x_ref - w1 / 2 + gap_x * u,
                           y_ref - gap_y * u, x_ref + w1 / 2 + gap_x * u);
    } else {
        double leg = w->weld_type == WELD_BUTT ? w->a : w->a / cos(w->angle * PI / 360.0);
        double e = fmax(lo, fmax(1.2 * leg, 1.5 * t1));
        double xl = x_ref - e - t / 2, xr = x_ref + t / 2 + e;
        double px[4] = {xl, xl, xr, xr}, py[4] = {y, ytop, ytop, y};
        Set_Graphic_Fill_Pattern(59);
        Set_Plot_Palette_Colour(PLOT_BLUE);
        Fill_Graphic_Polygon(4, px, py);
        Set_Plot_Palette_Colour(PLOT_BLACK);
        Draw_Graphic_Line(xl, y, xr, y);
        Draw_Graphic_Line(xl, ytop, xr, ytop);
        Draw_Graphic_Text_Rotated((xl + xr) / 2, (y + ytop) / 2, "1");

        ProfilePlotParams pp;
        Clear_Profile_Plot_Params(&pp);
        ProfileRecord angle = rec->angle;
        pp.profile = &angle;
        pp.x = x_ref + t / 2;
        pp.y = y;
        pp.scale = u;
        pp.fill = PLOT_LIGHT_BLUE;
        pp.pen = 2;
        pp.outline = PLOT_BLACK;
        pp.mirror_x = 1;
        if (rec->leg == 2) {
            pp.mirror_y = 1;
            pp.angle = -90;
        }
        Plot_Profile_Section(&pp, s, 0, 0, 0);
        /* thickness of the outstanding leg */
        double to = rec->leg == 1 ? rec->angle.t_fo : rec->angle.t_w;
        Set_Plot_Palette_Colour(PLOT_BLACK);
        Draw_Graphic_Text_Rotated(x_ref + t / 2 - to / 2, y - lo / 2, "2");
    }
    Plot_Weld_Seam(s, u, x_ref, y, w, rec->weld_side, g, t, 0);
    if (Weld_Length_Given(w->l_w))
        Draw_Graphic_Text(x_ref, ytop + 0.2 * gap_y * u, 0, 4, "lw = %.1lf mm", w->l_w);
}
