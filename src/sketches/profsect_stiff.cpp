/* Transverse stiffeners beside the web and supplementary web plates welded to
   it, drawn into the section of an I-, H-, DIL-, S-, W-, T- or half-I
   profile. In the section's own frame x runs across the web and y from the
   flange at the reference point (y0) towards the other flange (y0 + h). */
#include <cmath>

#include "itools/iprlplot.h"
#include "sketches/plotprim.h"
#include "sketches/profsect.h"
#include "stahl_ec3/drawhelp.h"

static const double PI = 3.14159265358979323846;
static const double SQRT2 = 1.4142135623730951;

struct WebFrame {
    double x0, y0, phi;
    double tw, h, bo, bu, to, tu, dw;
    double xw, ya, yb, hw;
    double ca, cb;              /* corner sizes at the flanges at ya and yb */
    int rolled;
};

static WebFrame _Frame(const ProfileRecord* p, double x0, double y0, double phi)
{
    WebFrame f;
    f.x0 = x0;
    f.y0 = y0;
    f.phi = phi;
    f.h = p->h;
    f.tw = p->t_w;
    f.bo = p->b_fo;
    f.to = p->t_fo;
    int t_type = p->type == PROFILE_T || p->type == PROFILE_HALF_I;
    f.bu = t_type ? 0.0 : p->b_fu;
    f.tu = t_type ? 0.0 : p->t_fu;
    f.dw = p->d_w;
    f.xw = x0 - f.tw / 2;
    f.ya = y0 + f.to;
    f.yb = y0 + f.h - f.tu;
    f.hw = f.h - f.to - f.tu;
    f.rolled = p->rolled != 0;
    if (f.rolled) {
        f.ca = p->r_o;
        f.cb = p->r_u;
    } else {
        f.ca = (p->weld_kind_o != 0 || p->a_o > fmin(f.tw, f.to) - 0.001) ? 0.0 : SQRT2 * p->a_o;
        f.cb = (p->weld_kind_u != 0 || p->a_u > fmin(f.tw, f.tu) - 0.001) ? 0.0 : SQRT2 * p->a_u;
    }
    return f;
}

/* Mirrors the points about the web axis (the plate on the +x side), then
   turns them with the section. */
static void _Place(const WebFrame& f, double* x, double* y, int n, int mirrored)
{
    if (mirrored)
        for (int i = 0; i < n; i++)
            x[i] = 2 * f.x0 - x[i];
    Rotate_Plot_Points(f.x0, f.y0, x, y, n, f.phi);
}

static void _Sides(const double* x, const double* y, int n, int colour, int pen)
{
    for (int i = 1; i <= n; i++)
        Plot_Palette_Line(x[i - 1], y[i - 1], x[i % n], y[i % n], colour, pen);
}

/* ---- stiffeners ---------------------------------------------------------------- */

/* Five points cutting the corner at (xw, yc) between the flange face and the
   web face; dir +1 at the flange at ya (from the flange face to the web),
   -1 at the flange at yb (from the web to the flange face). */
static void _Stiffener_Corner(const WebFrame& f, double yc, int dir, double snipe, double c, double r_root,
                              double* x, double* y)
{
    double pts_x[5], pts_y[5];
    if (snipe > 0.1) {
        /* concave quarter circle about the corner */
        for (int j = 0; j <= 4; j++) {
            double t = j * PI / 8;
            pts_x[j] = f.xw - snipe * cos(t);
            pts_y[j] = yc + dir * snipe * sin(t);
        }
    } else if (!f.rolled) {
        for (int j = 0; j < 4; j++) {
            pts_x[j] = f.xw - c;
            pts_y[j] = yc;
        }
        pts_x[4] = f.xw;
        pts_y[4] = yc + dir * c;
    } else {
        /* along the root fillet, its centre at (xw - r, yc + dir r) */
        for (int j = 0; j <= 4; j++) {
            double t = j * PI / 8;
            pts_x[j] = f.xw - r_root + r_root * sin(t);
            pts_y[j] = yc + dir * (r_root - r_root * cos(t));
        }
    }
    for (int j = 0; j < 5; j++) {
        int k = dir > 0 ? j : 4 - j;
        x[j] = pts_x[k];
        y[j] = pts_y[k];
    }
}

static void _Stiffener(const ProfilePlotParams* pp, const WebFrame& f, int mirrored)
{
    const SteelPlate* st = pp->stiffener;
    double hs = st->l >= 0.1 ? fmin(st->l, f.hw) : f.hw;
    double bs = st->b >= 0.1 ? st->b : (f.bo - f.tw - fmax(f.bo - f.bu, 0.0)) / 2;
    double sa = pp->snipe, sb = pp->snipe;
    if (pp->snipe < 0.1) {
        sa = 1.5 * f.ca;
        sb = 1.5 * f.cb;
    }
    if (pp->snipe < -0.001)
        sa = sb = 0.0;

    double x[12], y[12];
    x[0] = f.xw - bs;
    y[0] = f.ya;
    _Stiffener_Corner(f, f.ya, 1, sa, f.ca, pp->profile->r_o, &x[1], &y[1]);
    _Stiffener_Corner(f, f.yb, -1, sb, f.cb, pp->profile->r_u, &x[6], &y[6]);
    x[11] = f.xw - bs;
    y[11] = f.yb;

    if (hs < f.hw - 0.1) {
        if (pp->stiffener_side == 0) {
            double ye = f.yb - fmin(hs, f.hw - sb);
            for (int i = 0; i <= 5; i++)
                y[i] = ye;
        } else {
            double ye = f.ya + fmin(hs, f.hw - sb);
            for (int i = 6; i <= 11; i++)
                y[i] = ye;
        }
    }
    _Place(f, x, y, 12, mirrored);

    Save_Graphic_State();
    if (pp->fill >= 0) {
        Set_Plot_Palette_Colour(PLOT_PALE_GREY);
        Set_Graphic_Fill_Pattern(FILL_PATTERN_D);
        Fill_Graphic_Polygon(12, x, y);
    }
    _Sides(x, y, 12, PLOT_GREY, 1);
    Plot_Palette_Line(x[3], y[3], x[4], y[4], PLOT_BLACK, pp->pen);
    Plot_Palette_Line(x[1], y[1], x[2], y[2], PLOT_BLACK, pp->pen);
    Restore_Graphic_State();
}

/* ---- web plates ---------------------------------------------------------------- */

/* A weld wedge at a point of the plate given in the section's own frame;
   start is the angle there, mirrored with the plate. */
static void _Plate_Weld(const WebFrame& f, double x, double y, double r, double start, double sweep,
                        int mirrored, int outline)
{
    if (mirrored) {
        x = 2 * f.x0 - x;
        start = PI - start;
        sweep = -sweep;
    }
    double px[1] = {x}, py[1] = {y};
    Rotate_Plot_Points(f.x0, f.y0, px, py, 1, f.phi);
    Plot_Wedge(px[0], py[0], r, start + f.phi, sweep, PLOT_GREY, 1, outline);
}

static void _Web_Plate(const ProfilePlotParams* pp, const WebFrame& f, int mirrored)
{
    const SteelPlate* wp = pp->web_plate;
    double tp = wp->t >= 0.1 ? wp->t : f.tw;
    double hp = wp->b >= 0.1 ? wp->b : f.dw;
    double yt = f.y0 + f.to + f.ca + (f.dw - hp) / 2;

    double delta = 0.0, beta_e = PI / 2;
    double r = fmax(f.ca, f.cb);
    if (hp > f.dw + 0.01 && r > 0) {
        double u = (hp - f.dw) / 2;
        double beta = (u / r < 1.0) ? asin(u / r) : 0.0;
        delta = r * (1 - cos(beta));
        beta_e = atan2(r - u, r * cos(beta));
    }

    double x[4] = {f.xw - delta, f.xw - delta, f.xw - delta - tp, f.xw - delta - tp};
    double y[4] = {yt, yt + hp, yt + hp, yt};
    double x0 = x[0], y0p = y[0], y1p = y[1];
    _Place(f, x, y, 4, mirrored);

    Save_Graphic_State();
    if (pp->fill >= 0) {
        Set_Plot_Palette_Colour(PLOT_LIGHT_GREY);
        Set_Graphic_Fill_Pattern(FILL_PATTERN_D);
        Fill_Graphic_Polygon(4, x, y);
    }
    _Sides(x, y, 4, PLOT_GREY, 1);
    Plot_Palette_Line(x[0], y[0], x[1], y[1], PLOT_BLACK, 1);

    int C = pp->outline;
    if (pp->web_plate_weld_kind == 2) {
        _Plate_Weld(f, x0, y0p, tp, PI, PI / 2, mirrored, C);
        _Plate_Weld(f, x0, y1p, tp, PI / 2, PI / 2, mirrored, C);
        _Plate_Weld(f, x0, y0p, f.tw, 3 * PI / 2, PI / 2, mirrored, C);
        _Plate_Weld(f, x0, y1p, f.tw, 0, PI / 2, mirrored, C);
    } else {
        double a = pp->web_plate_weld, leg = SQRT2 * a;
        if (delta == 0.0 && f.phi == 0.0) {
            _Plate_Weld(f, x0, y0p, leg, PI / 2, PI / 2, mirrored, C);
            _Plate_Weld(f, x0, y1p, leg, PI, PI / 2, mirrored, C);
        } else if (hp <= f.h - 0.1 - f.to - f.tu) {
            _Plate_Weld(f, x0, y0p, a, PI, -beta_e, mirrored, C);
            _Plate_Weld(f, x0, y1p, a, PI, beta_e, mirrored, C);
        } else if (hp > f.dw) {
            _Plate_Weld(f, x0, y0p, leg, 3 * PI / 2, PI / 2, mirrored, C);
            _Plate_Weld(f, x0, y1p, leg, 0, PI / 2, mirrored, C);
        } else {
            _Plate_Weld(f, x0, y0p, leg, PI / 2, PI / 2, mirrored, C);
            _Plate_Weld(f, x0, y1p, leg, PI, PI / 2, mirrored, C);
        }
    }
    Restore_Graphic_State();
}

void Plot_Profile_Stiffeners_And_Web_Plates(const ProfilePlotParams* params, double x0, double y0,
                                            double phi, int stiffeners, int web_plates)
{
    if (params == nullptr || params->profile == nullptr)
        return;
    WebFrame f = _Frame(params->profile, x0, y0, phi);
    if (stiffeners && params->stiffener) {
        _Stiffener(params, f, 0);
        _Stiffener(params, f, 1);
    }
    if (web_plates > 0 && params->web_plate) {
        _Web_Plate(params, f, 0);
        if (web_plates != 1)
            _Web_Plate(params, f, 1);
    }
}
