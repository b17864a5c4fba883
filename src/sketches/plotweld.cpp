#include "sketches/plotweld.h"

#include <cmath>

#include "itools/iprlplot.h"
#include "itools/tolm.h"
#include "sketches/plotprim.h"
#include "stahl_ec3/drawhelp.h"

static const double PI = 3.14159265358979323846;
static const double SQRT2 = 1.4142135623730951;


static double _Rad(double degrees)
{
    return degrees * PI / 180.0;
}

static double _Cot(double a)
{
    return cos(a) / sin(a);
}

void Plot_Weld_Triangle(int orient, int kind, int no_dimension, double u, double x, double y, double A,
                        double B, double C, double D, double E, int rotate, int dimension, int outline_only)
{
    if (kind != WELD_FILLET && kind != WELD_BUTT)
        return;
    double sg = orient == 0 ? 1.0 : -1.0;
    double px[3] = {x + sg * (A - C), x + sg * A, x};
    double py[3] = {y - B, y, y};
    if (rotate) {
        for (int i = 0; i < 3; i++) {
            double qx = x + (y - py[i]), qy = y + (px[i] - x);
            px[i] = qx;
            py[i] = qy;
        }
    }
    if (outline_only) {
        Set_Plot_Palette_Colour(PLOT_BLACK);
        Draw_Graphic_Polyline(3, px, py);
    } else {
        Set_Graphic_Fill_Pattern(orient == 0 ? 43 : 34);
        Set_Plot_Palette_Colour(PLOT_GREEN);
        Fill_Graphic_Polygon(3, px, py);
        Set_Plot_Palette_Colour(PLOT_BLACK);
        Draw_Graphic_Polyline(3, px, py);
    }
    if (!dimension)
        return;
    if (!rotate) {
        if (kind == WELD_FILLET) {
            double fx, fy;
            if (D >= 0.001 && E >= 0.001) {
                fx = px[1] - sg * E;
                fy = y - D;
            } else {
                fx = (px[0] + px[1]) / 2;
                fy = (py[0] + py[1]) / 2;
            }
            /* the throat's text beyond the weld's face, off the plates'
               edges */
            if (orient == 0)
                Draw_Graphic_Dimension(fx, fy, x, y, 0.1, -1);
            else
                Draw_Graphic_Dimension(x, y, fx, fy, 0.1, 1);
        } else if (!no_dimension) {
            if (orient == 0)
                Draw_Graphic_Dimension(px[1], y + u / 2, px[2], y + u / 2, 0.1, 2);
            else
                Draw_Graphic_Dimension(px[2], y + u / 2, px[1], y + u / 2, 0.1, 2);
        }
    } else if (!no_dimension) {
        if (orient == 0)
            Draw_Graphic_Dimension(x - u / 2, y, x - u / 2, py[1], 0.1, -2);
        else
            Draw_Graphic_Dimension(x - u / 2, py[1], x - u / 2, y, 0.1, 2);
    }
}

/* ---- seam ---------------------------------------------------------------------- */

static void _Square_Butt(double u, double x, double y, const WeldRecord* w, int side, double t, int show_missing)
{
    double leg, h, shift = 0.0;
    if (!w->full_penetration) {
        h = side == 0 ? t / 2 : t;
        if (w->a <= h)
            h = w->a;
        else
            shift = w->a - h;
        leg = w->a;
    } else {
        leg = h = side == 0 ? t / 2 : t;
    }
    int fp = w->full_penetration != 0;
    if (side == 0 || side == 1 || show_missing)
        Plot_Weld_Triangle(1, WELD_BUTT, fp, u, x, y + h, leg, leg, shift, 0, 0, 1, 1, side == 2);
    if (side == 0 || side == 2 || show_missing)
        Plot_Weld_Triangle(0, WELD_BUTT, fp, u, x, y + t - leg, leg, leg, shift, 0, 0, 1, 1, side == 1);
}

/* Root and corner values of one weld of an angled joint: opening angle
   `open`, inclination `incl`; dir +1 for the first weld (root from the
   foot's end xf into the joint), -1 for the second. */
struct WeldShape {
    double root_x, A, B, C, D, E, s;
};

static WeldShape _Shape(const WeldRecord* w, int side, double open, double incl, double width, double xf, int dir,
                        double e)
{
    WeldShape sh = {xf, 0, 0, 0, 0, 0, 0};
    double a = w->a;
    if (w->weld_type == WELD_BUTT) {
        if (!w->full_penetration) {
            double k = side == 0 ? (width <= 15 ? 3.0 : 0.2 * width) : -width;
            double h = (width - k) / 2;
            sh.A = sh.B = a;
            if (a <= h) {
                sh.root_x = xf + dir * a;
                sh.C = a * _Cot(incl);
            } else {
                sh.root_x = xf + dir * h;
                sh.C = a * _Cot(incl) + a - h;
            }
        } else {
            double b = side == 0 ? width / 2 : width;
            sh.root_x = xf + dir * b;
            sh.A = sh.B = b;
            sh.C = b * _Cot(incl);
        }
        return sh;
    }
    double s = a / cos(open / 2);
    sh.s = s;
    sh.A = s;
    sh.B = (s - e) * sin(incl);
    sh.C = (s - e) * (1 + cos(incl));
    sh.D = a * sin(open / 2);
    sh.E = s - a * cos(open / 2);
    sh.root_x = xf + dir * e;
    return sh;
}

void Plot_Weld_Seam(PrintStream* stream, double u, double x, double y, const WeldRecord* weld, int side,
                    double g, double t, int show_missing)
{
    (void)stream;
    if (weld == nullptr)
        return;
    Plot_Pen_Record(2);
    const WeldRecord* w = weld;
    if (w->angle < 0.001) {
        if (w->weld_type == WELD_BUTT)
            _Square_Butt(u, x, y, w, side, t, show_missing);
        return;
    }
    double alpha = _Rad(side == 2 ? 180.0 - w->angle : w->angle);
    double beta = PI - alpha;
    double width = t / sin(beta);
    double xL = x - width / 2, xR = xL + width;
    int fp = w->full_penetration != 0;

    /* size of the first weld */
    double b = w->a;
    if (w->weld_type == WELD_BUTT && fp)
        b = side == 0 ? width / 2 : width;
    int filler = g - 0.001 > sin(alpha) * b / cos(alpha / 2);
    double e = (w->weld_type == WELD_FILLET && g <= 0.001) ? w->penetration : 0.0;
    double y0 = y;
    if (filler) {
        y0 = y - g;
        xL += g * _Cot(beta);
        xR += g * _Cot(beta);
    }
    int right_angle = fabs(w->angle - 90.0) <= 0.1;

    if (side == 0 || side == 1 || show_missing) {
        int outline = side == 2;
        WeldShape sh = _Shape(w, side, alpha, beta, width, xL, 1, e);
        Plot_Weld_Triangle(1, w->weld_type, fp, u, sh.root_x, y0, sh.A, sh.B, sh.C, sh.D, sh.E, 0, 1, outline);
        if (filler) {
            double l = SQRT2 * b;
            Plot_Weld_Triangle(0, w->weld_type, fp, u, xL - 2 * b, y, l, l, l, 0, 0, 0, 1, outline);
        } else if (e > 0.1) {
            double ca = cos(alpha / 2), sa = sin(alpha / 2);
            Draw_Graphic_Dimension(xL, y, xL - (sh.s - e) * ca * ca, y - (sh.s - e) * sa * ca, 0.1, 2);
            Draw_Graphic_Dimension(xL + e, y + u / 2, xL, y + u / 2, 0.1, 2);
        }
    }
    if (side == 0 || side == 2 || show_missing) {
        int outline = side == 1;
        WeldShape sh;
        if (w->weld_type == WELD_BUTT && fp) {
            double b2 = side == 0 ? width / 2 : width;
            sh = WeldShape{side == 0 ? xR - width / 2 : xL, b2, b2, b2 * _Cot(alpha), 0, 0, 0};
        } else {
            sh = _Shape(w, side, beta, alpha, width, xR, -1, e);
        }
        Plot_Weld_Triangle(0, w->weld_type, fp, u, sh.root_x, y0, sh.A, sh.B, sh.C, sh.D, sh.E, 0, !right_angle,
                           outline);
        if (filler) {
            double l = SQRT2 * b;
            Plot_Weld_Triangle(1, w->weld_type, fp, u, xR + 2 * b, y, l, l, l, 0, 0, 0, 0, outline);
        } else if (e > 0.1 && !right_angle) {
            double cb = cos(beta / 2), sb = sin(beta / 2);
            Draw_Graphic_Dimension(xR + (sh.s - e) * cb * cb, y - (sh.s - e) * sb * cb, xR, y, 0.1, -2);
            Draw_Graphic_Dimension(xR, y + u / 2, xR - e, y + u / 2, 0.1, -2);
        }
    }
    Plot_Pen_Record(1);
}

/* ---- plates -------------------------------------------------------------------- */

static void _Plate_Number(const double* px, const double* py, int n, int number)
{
    double cx = 0, cy = 0;
    for (int i = 0; i < n; i++) {
        cx += px[i];
        cy += py[i];
    }
    char text[16];
    snprintf(text, sizeof text, "%d", number);
    Draw_Graphic_Text_Rotated(cx / n, cy / n, text);
}

static void _Fill(int n, const double* px, const double* py, int colour)
{
    Set_Graphic_Fill_Pattern(59);
    Set_Plot_Palette_Colour(colour);
    Fill_Graphic_Polygon(n, px, py);
    Set_Plot_Palette_Colour(PLOT_BLACK);
}

void Plot_Welded_Plates(PrintStream* stream, double u, double x, double y, const WeldRecord* weld, int side,
                        double g, double t1, double t2, int number1, int number2, double p, double q,
                        double r)
{
    (void)stream;
    (void)u;
    if (weld == nullptr)
        return;
    const WeldRecord* w = weld;
    Plot_Pen_Record(2);
    if (w->angle < 0.1) {
        if (w->weld_type != WELD_BUTT)
            return;
        double tm = fmax(t1, t2);
        double ax[4] = {x - 1.5 * tm, x - 1.5 * tm, x, x}, ay[4] = {y, y + t1, y + t1, y};
        _Fill(4, ax, ay, PLOT_BLUE);
        Draw_Graphic_Line(ax[0], y, x, y);
        Draw_Graphic_Line(ax[0], y + t1, x, y + t1);
        Draw_Graphic_Line(x, y, x, y + t1);
        _Plate_Number(ax, ay, 4, number1);
        Draw_Graphic_Dimension(p, y, p, y + t1, 0.1, 2);
        double bx[4] = {x, x, x + 1.5 * tm, x + 1.5 * tm}, by[4] = {y, y + t2, y + t2, y};
        _Fill(4, bx, by, PLOT_BLUE);
        Draw_Graphic_Line(x, y, bx[2], y);
        Draw_Graphic_Line(x, y + t2, bx[2], y + t2);
        Draw_Graphic_Line(x, y, x, y + t2);
        _Plate_Number(bx, by, 4, number2);
        Draw_Graphic_Dimension(r, y, r, y + t2, 0.1, 2);
        return;
    }
    double alpha = _Rad(side == 2 ? 180.0 - w->angle : w->angle);
    double beta = PI - alpha;
    double width = t2 / sin(beta);
    double xL = x - width / 2, xR = xL + width;

    int fp_butt = w->weld_type == WELD_BUTT && w->full_penetration;
    double leg;
    if (w->weld_type == WELD_BUTT) {
        leg = fp_butt ? t2 : w->a;
    } else {
        leg = w->a / cos(alpha / 2);
        if (side == 0 && alpha + 0.001 < beta)
            leg = w->a / cos(beta / 2);
    }
    double ap = fp_butt ? t2 : w->a;
    int widened = g > sin(alpha) * ap / cos(alpha / 2);
    double V = fmax(1.2 * leg, 1.5 * t1) + (widened ? 2 * ap : 0.0);
    double Vp = fmax(fabs(_Cot(alpha)) * V, V);

    /* plate 1 */
    double ax[4] = {xL - Vp, xL - Vp, xR + Vp, xR + Vp}, ay[4] = {y, y + t1, y + t1, y};
    _Fill(4, ax, ay, PLOT_BLUE);
    Draw_Graphic_Line(ax[0], y, ax[2], y);
    Draw_Graphic_Line(ax[0], y + t1, ax[2], y + t1);
    _Plate_Number(ax, ay, 4, number1);
    Draw_Graphic_Dimension(r, y, r, y + t1, 0.1, 2);

    /* plate 2 */
    double ct = _Cot(beta);
    double xLp = xL + g * ct, yf = y - g;
    double bx[4] = {xLp, xLp + width, xLp + width + V * ct, xLp + V * ct};
    double by[4] = {yf, yf, yf - V, yf - V};
    _Fill(4, bx, by, PLOT_LIGHT_BLUE);
    Draw_Graphic_Line(bx[0], by[0], bx[1], by[1]);
    Draw_Graphic_Line(bx[1], by[1], bx[2], by[2]);
    Draw_Graphic_Line(bx[0], by[0], bx[3], by[3]);
    _Plate_Number(bx, by, 4, number2);
    if (fabs(PI / 2 - alpha) <= 0.001)
        Draw_Graphic_Dimension(bx[1], q, bx[0], q, 0.1, 2);
    else if (alpha >= PI / 2)
        Draw_Graphic_Dimension(bx[3] + t2 * sin(beta), by[3] + t2 * cos(beta), bx[3], by[3], 0.1, 2);
    else
        Draw_Graphic_Dimension(bx[2], by[2], bx[2] - t2 * sin(beta), by[2] - t2 * cos(beta), 0.1, 2);

    /* filler */
    if (g > 0.001) {
        double fx[4], fy[4];
        if (widened) {
            double x1 = xLp - 2 * ap, x2 = xLp + width + 2 * ap;
            fx[0] = x1; fy[0] = y;
            fx[1] = x1; fy[1] = yf;
            fx[2] = x2; fy[2] = yf;
            fx[3] = x2; fy[3] = y;
        } else {
            fx[0] = xL; fy[0] = y;
            fx[1] = xLp; fy[1] = yf;
            fx[2] = xLp + width; fy[2] = yf;
            fx[3] = xL + width; fy[3] = y;
        }
        Set_Graphic_Fill_Pattern(59);
        Set_Plot_Palette_Colour(PLOT_OLIVE);
        Fill_Graphic_Polygon(4, fx, fy);
        Set_Plot_Palette_Colour(PLOT_BLACK);
        Draw_Graphic_Polyline(4, fx, fy);
        Draw_Graphic_Dimension(r, y - g, r, y, 0.1, -2);
    }
    Plot_Pen_Record(1);
}
