#include "sketches/profsect.h"

#include <cmath>
#include <cstring>

#include "itools/iprlplot.h"
#include "itools/tolm.h"
#include "material/ctools.h"
#include "platform/diduvudoder.h"
#include "sketches/plotprim.h"
#include "stahl_ec3/drawhelp.h"

static const double PI = 3.14159265358979323846;

/* Height available to the automatic scale. */
static int PLOT_HEIGHT = 5;

enum { OUTLINE_MAX = 50, INNER_MAX = 30 };

struct Outline {
    int n;
    double x[OUTLINE_MAX], y[OUTLINE_MAX];
    int compact;                /* an unrounded corner gives one point */
};

static void _Put(Outline* o, double x, double y)
{
    if (o->n < OUTLINE_MAX) {
        o->x[o->n] = x;
        o->y[o->n] = y;
        o->n++;
    }
}

/* A corner C between two straight sides, u1 the direction of the side it is
   entered from (pointing away from C) and u2 of the side it leaves by. A
   rounded corner: the arc of radius r tangent to both sides, its two ends and
   three points at 22.5, 45 and 67.5 degrees. An unrounded corner keeps the
   ends (offset by r, a weld leg) and the corner point three times. */
static void _Corner(Outline* o, double cx, double cy, double u1x, double u1y, double u2x, double u2y,
                    double r, int rounded)
{
    if (!rounded || r <= 0.0) {
        if (o->compact) {
            _Put(o, cx, cy);
            return;
        }
        _Put(o, cx + r * u1x, cy + r * u1y);
        for (int i = 0; i < 3; i++)
            _Put(o, cx, cy);
        _Put(o, cx + r * u2x, cy + r * u2y);
        return;
    }
    double ox = cx + r * (u1x + u2x), oy = cy + r * (u1y + u2y);
    for (int j = 0; j <= 4; j++) {
        double f = j * PI / 8;
        _Put(o, ox - r * (u2x * cos(f) + u1x * sin(f)), oy - r * (u2y * cos(f) + u1y * sin(f)));
    }
}

/* Appends the mirror image about x = xm of the points from..n-1, reversed. */
static void _Mirror_Append_X(Outline* o, int from, double xm)
{
    int n = o->n;
    for (int i = n - 1; i >= from; i--)
        _Put(o, 2 * xm - o->x[i], o->y[i]);
}

static void _Mirror_Append_Y(Outline* o, int from, double ym)
{
    int n = o->n;
    for (int i = n - 1; i >= from; i--)
        _Put(o, o->x[i], 2 * ym - o->y[i]);
}

struct Dims {
    double d1, d2, d3, d4, d5, d6, d7, d8;
};

static Dims _Dims(const ProfileRecord* p)
{
    Dims d = {p->h, p->t_w, p->b_fo, p->t_fo, p->b_fu, p->t_fu, p->b_uo, p->b_uu};
    return d;
}

static int _Is_I_Type(int type)
{
    return type == PROFILE_I || type == PROFILE_H || type == PROFILE_DIL || type == PROFILE_S ||
           type == PROFILE_W;
}

/* The outer outline of every polygonal type about (x0, y0), not yet mirrored
   or turned. */
static void _Build_Outline(const ProfileRecord* p, double x0, double y0, double ra, double rb, double rc,
                           double rd, Outline* o)
{
    Dims d = _Dims(p);
    int tip_c = rc > 0.01, tip_d = rd > 0.01;
    int rolled = p->rolled != 0;
    switch (p->type) {
    case PROFILE_FLAT:
        _Put(o, x0, y0);
        _Put(o, x0, y0 + d.d1);
        _Put(o, x0 + d.d2, y0 + d.d1);
        _Put(o, x0 + d.d2, y0);
        break;
    case PROFILE_ANGLE: {
        double l1 = d.d1, t1 = d.d2, l2 = d.d3, t2 = d.d4;
        _Put(o, x0, y0 - l2);
        _Put(o, x0, y0);
        _Put(o, x0 + l1, y0);
        _Corner(o, x0 + l1, y0 - t1, 0, 1, -1, 0, rc, tip_c);
        _Corner(o, x0 + t2, y0 - t1, 1, 0, 0, -1, ra, rolled);
        _Corner(o, x0 + t2, y0 - l2, 0, 1, -1, 0, rd, tip_d);
        break;
    }
    case PROFILE_I: case PROFILE_H: case PROFILE_DIL: case PROFILE_S: case PROFILE_W: {
        double h = d.d1, tw = d.d2, bo = d.d3, to = d.d4, bu = d.d5, tu = d.d6;
        _Put(o, x0 - bo / 2, y0);
        _Corner(o, x0 - bo / 2, y0 + to, 0, -1, 1, 0, rc, tip_c);
        _Corner(o, x0 - tw / 2, y0 + to, -1, 0, 0, 1, ra, rolled);
        _Corner(o, x0 - tw / 2, y0 + h - tu, 0, -1, -1, 0, rb, rolled);
        _Corner(o, x0 - bu / 2, y0 + h - tu, 1, 0, 0, 1, rd, tip_d);
        _Put(o, x0 - bu / 2, y0 + h);
        _Mirror_Append_X(o, 0, x0);
        break;
    }
    case PROFILE_C: case PROFILE_U: {
        double h = d.d1, tw = d.d2, l = d.d3, tf = d.d4;
        double yb = y0 - h / 2;
        _Corner(o, x0 + tw, yb + tf, 0, 1, 1, 0, ra, rolled);
        _Corner(o, x0 + l, yb + tf, -1, 0, 0, -1, rc, tip_c);
        _Put(o, x0 + l, yb);
        _Put(o, x0, yb);
        _Mirror_Append_Y(o, 0, y0);
        break;
    }
    case PROFILE_T: case PROFILE_HALF_I: {
        double h = d.d1, tw = d.d2, bf = d.d3, tf = d.d4;
        _Put(o, x0 - bf / 2, y0);
        _Corner(o, x0 - bf / 2, y0 + tf, 0, -1, 1, 0, rc, tip_c);
        _Corner(o, x0 - tw / 2, y0 + tf, -1, 0, 0, 1, ra, rolled);
        _Put(o, x0 - tw / 2, y0 + h);
        _Mirror_Append_X(o, 0, x0);
        break;
    }
    case PROFILE_Z: {
        double h = d.d1, tw = d.d2, b = d.d3, tf = d.d4;
        _Corner(o, x0 - tw / 2, y0 + tf, 0, 1, -1, 0, ra, rolled);
        _Corner(o, x0 - b / 2, y0 + tf, 1, 0, 0, -1, rc, tip_c);
        _Put(o, x0 - b / 2, y0);
        _Put(o, x0 + tw / 2, y0);
        int n = o->n;
        for (int i = 0; i < n; i++)
            _Put(o, 2 * x0 - o->x[i], 2 * (y0 + h / 2) - o->y[i]);
        break;
    }
    case PROFILE_RECTANGLE: {
        double h = d.d1, b = d.d3;
        _Corner(o, x0 + b / 2, y0, -1, 0, 0, 1, ra, rolled);
        _Corner(o, x0 + b / 2, y0 + h, 0, -1, -1, 0, ra, rolled);
        _Corner(o, x0 - b / 2, y0 + h, 1, 0, 0, -1, ra, rolled);
        _Corner(o, x0 - b / 2, y0, 0, 1, 1, 0, ra, rolled);
        break;
    }
    case PROFILE_BOX: {
        double h = d.d1, bo = d.d3, to = d.d4, bu = d.d5, tu = d.d6, uo = d.d7, uu = d.d8;
        _Put(o, x0 - bo / 2 - uo, y0);
        _Put(o, x0 - bo / 2 - uo, y0 + to);
        _Put(o, x0 - bo / 2, y0 + to);
        _Put(o, x0 - bu / 2, y0 + h - tu);
        _Put(o, x0 - bu / 2 - uu, y0 + h - tu);
        _Put(o, x0 - bu / 2 - uu, y0 + h);
        _Mirror_Append_X(o, 0, x0);
        break;
    }
    case PROFILE_TRAPEZOID: {
        double h = d.d1, tw = d.d2, bo = d.d3, tf = d.d4, bu = d.d5;
        double psi = Get_Profile_Web_Inclination(p);
        double e = tw / cos(psi);
        _Put(o, x0 - bo / 2, y0);
        _Put(o, x0 - bu / 2, y0 + h);
        _Put(o, x0 - bu / 2 + e, y0 + h);
        _Put(o, x0 - bo / 2 + e - tf * tan(psi), y0 + tf);
        _Mirror_Append_X(o, 0, x0);
        break;
    }
    default: break;
    }
}

/* The inner contour of the rectangular tube and the box. */
static void _Build_Inner(const ProfileRecord* p, double x0, double y0, double rc, Outline* o)
{
    Dims d = _Dims(p);
    if (p->type == PROFILE_RECTANGLE) {
        double h = d.d1, tw = d.d2, b = d.d3, tf = d.d4;
        int rolled = p->rolled != 0;
        double xr = x0 + b / 2 - tw, xl = x0 - b / 2 + tw, yb = y0 + tf, yt = y0 + h - tf;
        _Corner(o, xr, yb, -1, 0, 0, 1, rc, rolled);
        _Corner(o, xr, yt, 0, -1, -1, 0, rc, rolled);
        _Corner(o, xl, yt, 1, 0, 0, -1, rc, rolled);
        _Corner(o, xl, yb, 0, 1, 1, 0, rc, rolled);
    } else if (p->type == PROFILE_BOX) {
        double h = d.d1, tw = d.d2, bo = d.d3, to = d.d4, bu = d.d5, tu = d.d6;
        double psi = atan2((bo - bu) / 2, h - to - tu);
        double e = tw / cos(psi);
        _Put(o, x0 - bo / 2 + e, y0 + to);
        _Put(o, x0 - bu / 2 + e, y0 + h - tu);
        _Mirror_Append_X(o, 0, x0);
    }
}

static void _Mirror(Outline* o, int mirror_y, int mirror_x, double x0, double y0)
{
    for (int i = 0; i < o->n; i++) {
        if (mirror_y)
            o->y[i] = 2 * y0 - o->y[i];
        if (mirror_x)
            o->x[i] = 2 * x0 - o->x[i];
    }
}

static int _Mirrors_Y(int type)
{
    return type == PROFILE_ANGLE || type == PROFILE_T || type == PROFILE_HALF_I;
}

static int _Mirrors_X(int type)
{
    return type == PROFILE_FLAT || type == PROFILE_ANGLE || type == PROFILE_C || type == PROFILE_U ||
           type == PROFILE_Z;
}

static void _Sides(const Outline* o, int outline, int pen)
{
    for (int i = 1; i <= o->n; i++)
        Plot_Palette_Line(o->x[i - 1], o->y[i - 1], o->x[i % o->n], o->y[i % o->n], outline, pen);
}

/* A point of the section turned with it about the reference. */
static void _Turn(double* x, double* y, double x0, double y0, double phi)
{
    Rotate_Plot_Point(x, y, x0, y0, phi);
}

static double _Half_F(double v)
{
    return (double)(float)(0.5 * v);
}

/* Width and height of the section for the automatic scale. */
static void _Section_Size(const ProfileRecord* p, double* w, double* h)
{
    Dims d = _Dims(p);
    switch (p->type) {
    case PROFILE_FLAT: *w = d.d2; *h = d.d1; break;
    case PROFILE_ROUND_BAR: case PROFILE_TUBE: *w = d.d1; *h = d.d1; break;
    case PROFILE_ANGLE: *w = d.d1; *h = d.d3; break;
    case PROFILE_BOX: *w = fmax(2 * d.d7 + d.d3, 2 * d.d8 + d.d5); *h = d.d1; break;
    default:
        if (_Is_I_Type(p->type) || p->type == PROFILE_TRAPEZOID)
            *w = fmax(d.d3, d.d5);
        else
            *w = d.d3;
        *h = d.d1;
        break;
    }
}

/* Reference point of the automatically scaled block. */
static void _Auto_Reference(const ProfileRecord* p, const ProfilePlotParams* pp, double* x0, double* y0)
{
    Dims d = _Dims(p);
    *x0 = *y0 = 0;
    switch (p->type) {
    case PROFILE_FLAT: *x0 = pp->mirror_x ? d.d2 : 0; break;
    case PROFILE_ROUND_BAR: case PROFILE_TUBE: *x0 = d.d1 / 2; break;
    case PROFILE_ANGLE: *y0 = pp->mirror_y ? 0 : d.d3; break;
    case PROFILE_C: case PROFILE_U: *y0 = d.d1 / 2; break;
    case PROFILE_RECTANGLE: case PROFILE_Z: *x0 = d.d3 / 2; break;
    case PROFILE_T: case PROFILE_HALF_I:
        *x0 = d.d3 / 2;
        *y0 = pp->mirror_y ? d.d1 : 0;
        break;
    case PROFILE_BOX: *x0 = fmax(2 * d.d7 + d.d3, 2 * d.d8 + d.d5) / 2; break;
    default:
        if (_Is_I_Type(p->type) || p->type == PROFILE_TRAPEZOID)
            *x0 = fmax(d.d3, d.d5) / 2;
        break;
    }
}

static void _Dimension(double x1, double y1, double x2, double y2, int side)
{
    Draw_Graphic_Dimension(x1, y1, x2, y2, 0.1, side);
}

static void _Dimension_Lines(const ProfileRecord* p, const ProfilePlotParams* pp, double x0, double y0,
                             double s, double m3, double m5, int flags, int axes)
{
    Dims d = _Dims(p);
    double o = 0.8 * m3 * s, q = 0.8 * m5 * s;
    Set_Plot_Palette_Colour(PLOT_BLACK);
    switch (p->type) {
    case PROFILE_FLAT:
        _Dimension(x0 - o, y0, x0 - o, y0 + d.d1, -2);
        _Dimension(x0 + d.d2, y0 + d.d1 - 0.4 * s, x0, y0 + d.d1 - 0.4 * s, -2);
        break;
    case PROFILE_ROUND_BAR:
        _Dimension(x0 - d.d1 / 2 - m3 * s, y0, x0 - d.d1 / 2 - m3 * s, y0 + d.d1, -2);
        break;
    case PROFILE_TUBE:
        _Dimension(x0 + d.d1 / 2 + m3 * s, y0, x0 + d.d1 / 2 + m3 * s, y0 + d.d1, -2);
        _Dimension(x0 - d.d1 / 2 - m3 * s, y0 + d.d2, x0 - d.d1 / 2 - m3 * s, y0 + d.d1 - d.d2, -2);
        break;
    case PROFILE_ANGLE: {
        double l1 = d.d1, l2 = d.d3;
        if (!pp->mirror_y) {
            _Dimension(x0 - o, y0 - l2, x0 - o, y0, -2);
            _Dimension(x0 + l1, y0 - l2 + q, x0, y0 - l2 + q, -2);
        } else {
            _Dimension(x0 + l1 + o, y0, x0 + l1 + o, y0 + l2, -2);
            _Dimension(x0 + l1, y0 + l2 + q, x0, y0 + l2 + q, -2);
        }
        break;
    }
    case PROFILE_C: case PROFILE_U: {
        double xd = x0 - o;
        if (axes > 0 && fabs(p->y_M) > 0.1)
            xd -= p->y_M + p->y_s;
        _Dimension(xd, y0 - d.d1 / 2, xd, y0 + d.d1 / 2, -2);
        double yd = y0 - d.d1 / 2 + d.d4 + q;
        _Dimension(x0 + d.d3, yd, x0, yd, -2);
        break;
    }
    case PROFILE_RECTANGLE: {
        double h = d.d1, tw = d.d2, b = d.d3, tf = d.d4;
        _Dimension(x0 + b / 2 + m3 * s, y0, x0 + b / 2 + m3 * s, y0 + h, -2);
        if (!(flags & 8))
            _Dimension(x0 - b / 2 - m3 * s, y0 + tf, x0 - b / 2 - m3 * s, y0 + h - tf, -2);
        double yb = y0 + h / 2 + 0.5 * m5 * s;
        _Dimension(x0 + b / 2, yb, x0 - b / 2, yb, -2);
        if (!(flags & 8)) {
            double yi = y0 + h / 2 - 0.5 * m5 * s;
            _Dimension(x0 + b / 2 - tw, yi, x0 - b / 2 + tw, yi, -2);
        }
        break;
    }
    case PROFILE_T: case PROFILE_HALF_I: {
        double h = d.d1, bf = d.d3;
        double shift = pp->mirror_y ? -h : 0;
        _Dimension(x0 - bf / 2 - o, y0 + shift, x0 - bf / 2 - o, y0 + shift + h, -2);
        _Dimension(x0 + bf / 2, y0 - q + shift, x0 - bf / 2, y0 - q + shift, -2);
        break;
    }
    case PROFILE_Z: {
        double h = d.d1, b = d.d3, tf = d.d4;
        _Dimension(x0 - b / 2 - o, y0, x0 - b / 2 - o, y0 + h, -2);
        _Dimension(x0 + b / 2, y0 + tf + q, x0 - b / 2, y0 + tf + q, -2);
        break;
    }
    case PROFILE_BOX: {
        double h = d.d1, bo = d.d3, bu = d.d5, tu = d.d6, uo = d.d7, uu = d.d8;
        double w = fmax(2 * uo + bo, 2 * uu + bu);
        _Dimension(x0 - w / 2 - o, y0, x0 - w / 2 - o, y0 + h, -2);
        double yd = y0 - 0.4 * m5 * s;
        _Dimension(x0 + bo / 2 + uo, yd, x0 + bo / 2, yd, 2);
        _Dimension(x0 + bo / 2, yd, x0 - bo / 2, yd, 2);
        _Dimension(x0 - bo / 2, yd, x0 - bo / 2 - uo, yd, 2);
        if (fabs(bu - bo) > 0.1 || fabs(uu - uo) > 0.1) {
            double yu = yd + h - tu;
            _Dimension(x0 + bu / 2 + uu, yu, x0 + bu / 2, yu, 2);
            _Dimension(x0 + bu / 2, yu, x0 - bu / 2, yu, 2);
            _Dimension(x0 - bu / 2, yu, x0 - bu / 2 - uu, yu, 2);
        }
        break;
    }
    case PROFILE_TRAPEZOID: {
        double h = d.d1, bo = d.d3, bu = d.d5;
        _Dimension(x0 - fmax(bo, bu) / 2 - o, y0, x0 - fmax(bo, bu) / 2 - o, y0 + h, -2);
        _Dimension(x0 + bo / 2, y0 - q, x0 - bo / 2, y0 - q, -2);
        _Dimension(x0 + bu / 2, y0 + h - q, x0 - bu / 2, y0 + h - q, -2);
        break;
    }
    default:
        if (_Is_I_Type(p->type)) {
            double h = d.d1, bo = d.d3, bu = d.d5, tu = d.d6;
            _Dimension(x0 - fmax(bo, bu) / 2 - o, y0, x0 - fmax(bo, bu) / 2 - o, y0 + h, -2);
            double yd = y0 - 0.4 * m5 * s;
            _Dimension(x0 + bo / 2, yd, x0 - bo / 2, yd, -2);
            if (fabs(bo - bu) > 0.1)
                _Dimension(x0 + bu / 2, yd + h - tu, x0 - bu / 2, yd + h - tu, -2);
        }
        break;
    }
}

/* A filled green disc with its outline and a letter beside it. */
static void _Centre_Mark(double x, double y, double s, const char* letter)
{
    Fill_Graphic_Circle(x, y, 0.1 * s);
    Draw_Graphic_Arc(x, y, 0.1 * s, 0, 360);
    Draw_Graphic_Text(x + 0.15 * s, y, 4, 3, "%s", letter);
}

static void _Centroid_And_Axes(const ProfileRecord* p, const ProfilePlotParams* pp, double x0, double y0,
                               double s, int axes)
{
    Dims d = _Dims(p);
    double xr = x0, yr = y0;
    switch (p->type) {
    case PROFILE_ROUND_BAR: case PROFILE_TUBE: xr = x0 - _Half_F(d.d1); break;
    case PROFILE_BOX: xr = x0 - _Half_F(fmax(2 * d.d7 + d.d3, 2 * d.d8 + d.d5)); break;
    case PROFILE_RECTANGLE: case PROFILE_T: case PROFILE_HALF_I: xr = x0 - _Half_F(d.d3); break;
    case PROFILE_Z: xr = x0 + p->y_s; break;
    case PROFILE_ANGLE: xr = x0 + d.d1; break;
    case PROFILE_C: case PROFILE_U: yr = y0 - _Half_F(d.d1); break;
    default:
        if (_Is_I_Type(p->type) || p->type == PROFILE_TRAPEZOID)
            xr = x0 - _Half_F(fmax(d.d3, d.d5));
        break;
    }
    double sign = pp->mirror_y ? -1.0 : 1.0;
    int angle_l = p->type == PROFILE_ANGLE;
    /* the angle's section values run across its legs */
    double sx = angle_l ? xr - p->z_s : xr - p->y_s;
    double sy = angle_l ? yr + p->y_s : yr + sign * p->z_s;
    Set_Plot_Palette_Colour(PLOT_GREEN);
    if (axes == 1)
        Draw_Graphic_Axes(sx, sy, angle_l ? "y" : "z", angle_l ? "z" : "y", 0.5, PI / 2);
    else if (axes == 2)
        Draw_Graphic_Axes(sx, sy, "", "", 1.0, PI / 2);
    else if (axes == 3)
        Fill_Graphic_Circle(sx, sy, 0.1 * s);
    Set_Graphic_Fill_Pattern(64);
    Set_Plot_Palette_Colour(PLOT_GREEN);
    _Centre_Mark(sx, sy, s, "S");
    if (fabs(p->y_M) > 0.1 || fabs(p->z_M) > 0.1) {
        double mx = angle_l ? sx - p->z_M : sx - p->y_M;
        double my = angle_l ? sy + p->y_M : sy + sign * p->z_M;
        _Centre_Mark(mx, my, s, "M");
    }
}

/* Grey weld wedges and the joint line of a welded web-flange connection. */
static void _Joint_Line(double xl, double xr, double y, double x0, double y0, double phi, int outline, int pen)
{
    double lx[1] = {xl}, ly[1] = {y}, rx[1] = {xr}, ry[1] = {y};
    _Turn(lx, ly, x0, y0, phi);
    _Turn(rx, ry, x0, y0, phi);
    Plot_Palette_Line(lx[0], ly[0], rx[0], ry[0], outline, pen);
}

static void _Weld_Wedge(double x, double y, double r, double start, double x0, double y0, double phi,
                        int outline)
{
    double px[1] = {x}, py[1] = {y};
    _Turn(px, py, x0, y0, phi);
    Plot_Wedge(px[0], py[0], r, start, PI / 2, PLOT_GREY, 1, outline);
}

static void _Corner_Mark(int quadrant, double x, double y, double a, double b, double x0, double y0,
                         double phi, int outline)
{
    double px[1] = {x}, py[1] = {y};
    _Turn(px, py, x0, y0, phi);
    Plot_Rotated_Corner(quadrant, PLOT_GREY, outline, px[0], py[0], a, b, phi);
}

static void _Weld_Marks(const ProfileRecord* p, const ProfilePlotParams* pp, double x0, double y0, double phi,
                        double ra, double rb)
{
    Dims d = _Dims(p);
    int C = pp->outline, pen = pp->pen;
    if (_Is_I_Type(p->type)) {
        double h = d.d1, tw = d.d2, to = d.d4, tu = d.d6;
        double yt = y0 + to, yb = y0 + h - tu;
        _Joint_Line(x0 - tw / 2, x0 + tw / 2, yt, x0, y0, phi, C, pen);
        _Joint_Line(x0 - tw / 2, x0 + tw / 2, yb, x0, y0, phi, C, pen);
        if (p->weld_kind_o == 0) {
            _Weld_Wedge(x0 - tw / 2, yt, ra, phi + PI, x0, y0, phi, C);
            _Weld_Wedge(x0 + tw / 2, yt, ra, phi + 3 * PI / 2, x0, y0, phi, C);
        }
        if (p->weld_kind_u == 0) {
            _Weld_Wedge(x0 - tw / 2, yb, rb, phi + PI / 2, x0, y0, phi, C);
            _Weld_Wedge(x0 + tw / 2, yb, rb, phi, x0, y0, phi, C);
        }
        return;
    }
    switch (p->type) {
    case PROFILE_T: case PROFILE_HALF_I: {
        double tw = d.d2, tf = d.d4;
        double yj = pp->mirror_y ? y0 - tf : y0 + tf;
        _Joint_Line(x0 - tw / 2, x0 + tw / 2, yj, x0, y0, phi, C, pen);
        if (p->weld_kind_o == 0) {
            double a1 = pp->mirror_y ? phi + PI / 2 : phi + PI;
            double a2 = pp->mirror_y ? phi : phi + 3 * PI / 2;
            _Weld_Wedge(x0 - tw / 2, yj, ra, a1, x0, y0, phi, C);
            _Weld_Wedge(x0 + tw / 2, yj, ra, a2, x0, y0, phi, C);
        }
        break;
    }
    case PROFILE_C: case PROFILE_U: {
        double h = d.d1, tw = d.d2, tf = d.d4;
        if (p->a_o > 0.1 && tw >= 0.001 && tf >= 0.001) {
            double sx = pp->mirror_x ? -1 : 1;
            double xc = x0 + sx * tw;
            /* marks in the two web-flange junctions */
            _Corner_Mark(pp->mirror_x ? 1 : 0, xc, y0 + h / 2 - tf, tw, tf, x0, y0, phi, C);
            _Corner_Mark(pp->mirror_x ? 2 : 3, xc, y0 - h / 2 + tf, tw, tf, x0, y0, phi, C);
        }
        break;
    }
    case PROFILE_Z: {
        double h = d.d1, tw = d.d2, tf = d.d4;
        if (p->a_o > 0.1 && tw >= 0.001 && tf >= 0.001) {
            double sx = pp->mirror_x ? -1 : 1;
            _Corner_Mark(pp->mirror_x ? 3 : 2, x0 - sx * tw / 2, y0 + tf, tw, tf, x0, y0, phi, C);
            _Corner_Mark(pp->mirror_x ? 1 : 0, x0 + sx * tw / 2, y0 + h - tf, tw, tf, x0, y0, phi, C);
        }
        break;
    }
    case PROFILE_ANGLE: {
        double t1 = d.d2, t2 = d.d4;
        if (p->a_o > 0.1 && t1 >= 0.001 && t2 >= 0.001) {
            double sx = pp->mirror_x ? -1 : 1, sy = pp->mirror_y ? -1 : 1;
            int q = pp->mirror_y ? (pp->mirror_x ? 2 : 3) : (pp->mirror_x ? 1 : 0);
            _Corner_Mark(q, x0 + sx * t2, y0 - sy * t1, t2, t1, x0, y0, phi, C);
        }
        break;
    }
    default: break;
    }
}

/* ---- the section --------------------------------------------------------------- */

void Clear_Profile_Plot_Params(ProfilePlotParams* params)
{
    if (params)
        memset(params, 0, sizeof *params);
}

void Set_Profile_Plot_Height(double height)
{
    PLOT_HEIGHT = (int)height;
}

double Plot_Profile_Section(ProfilePlotParams* pp, PrintStream* stream, int flags, int axes, int dimensions)
{
    if (pp == nullptr)
        return 0.0;
    ProfileRecord* p = pp->profile;
    if (p == nullptr || p->source == SOURCE_NONE || p->type <= 0 || p->type > PROFILE_TRAPEZOID)
        return pp->scale;
    double m1 = dimensions ? 1.0 : 0.4, m2 = dimensions ? 1.2 : 0.0, m3 = dimensions ? 0.6 : 0.0;
    double m4 = m1, m5 = m3;
    if (p->type == PROFILE_FLAT) {
        m4 = 0.4;
        m5 = 0.0;
    }

    int i_type = _Is_I_Type(p->type);
    int t_type = p->type == PROFILE_T || p->type == PROFILE_HALF_I;
    int web_plates = 0, stiffeners = 0;
    if ((i_type || t_type) && pp->web_plates > 0 && pp->web_plate)
        web_plates = pp->web_plates;
    if (i_type && pp->stiffeners >= 1 && pp->stiffener && pp->stiffener->t >= 0.1)
        stiffeners = 1;
    if (t_type && pp->stiffeners >= 1 && pp->stiffener)
        stiffeners = 1;

    double ra, rb, rc, rd;
    Get_Profile_Corner_Sizes(p, &ra, &rb, &rc, &rd);
    double phi = pp->angle * PI / 180.0;
    double s, x0, y0;
    int automatic = 0;
    if (pp->scale >= 1e-8) {
        x0 = pp->x;
        y0 = pp->y;
        s = pp->scale;
        if (fabs(phi) > 0.001)
            axes = dimensions = 0;
    } else {
        if (stream == nullptr)
            return pp->scale;
        double w, hb;
        _Section_Size(p, &w, &hb);
        if (w < 1 || hb < 1)
            return pp->scale;
        double pct = Compute_Sketch_Scale(w, hb, 15.2 - m2, (PLOT_HEIGHT - 0.8) - m5, 1);
        if (pct <= 0)
            return pp->scale;
        s = 1.0 / pct;
        Begin_Graphic(stream, -m1 * s, hb + 0.4 * s, w + m1 * s, -m4 * s, pct, pct, phi, nullptr);
        Set_Graphic_Colour_Mode(1);
        Print_to_Stream(stream, " 8 %d\n", 6);
        Print_to_Stream(stream, " 7 %d\n", 9);
        Print_to_Stream(stream, " 4 %d\n", 1);
        Plot_Solid_Line_Style();
        Set_Dimension_End_Flags(8);
        Set_Plot_Palette_Colour(PLOT_BLACK);
        phi = 0.0;
        _Auto_Reference(p, pp, &x0, &y0);
        automatic = 1;
    }

    Save_Graphic_State();
    int pattern = pp->fill == 0 ? 0 : FILL_PATTERN_D;
    Dims d = _Dims(p);

    if (p->type == PROFILE_ROUND_BAR || p->type == PROFILE_TUBE) {
        double yc = y0 + _Half_F(d.d1);
        if (pp->fill >= 0) {
            Set_Plot_Palette_Colour(pp->fill);
            Set_Graphic_Fill_Pattern(pattern);
            if (p->type == PROFILE_ROUND_BAR)
                Fill_Graphic_Circle(x0, yc, d.d1);
            else
                Fill_Graphic_Ring(x0, yc, d.d1, d.d1 - 2 * d.d2);
        }
        Set_Plot_Palette_Colour(pp->outline);
        Draw_Graphic_Arc(x0, yc, d.d1, 0, 360);
        if (p->type == PROFILE_TUBE && !(flags & 2))
            Draw_Graphic_Arc(x0, yc, d.d1 - 2 * d.d2, 0, 360);
    } else {
        Outline o;
        memset(&o, 0, sizeof o);
        _Build_Outline(p, x0, y0, ra, rb, rc, rd, &o);
        _Mirror(&o, _Mirrors_Y(p->type) && pp->mirror_y, _Mirrors_X(p->type) && pp->mirror_x, x0, y0);
        Rotate_Plot_Points(x0, y0, o.x, o.y, o.n, phi);

        Outline in;
        memset(&in, 0, sizeof in);
        int hollow = (p->type == PROFILE_RECTANGLE && !(flags & 8)) || p->type == PROFILE_BOX;
        if (hollow) {
            _Build_Inner(p, x0, y0, rc, &in);
            Rotate_Plot_Points(x0, y0, in.x, in.y, in.n, phi);
        }

        if (p->type == PROFILE_RECTANGLE && hollow) {
            /* outer contour, back to its start, then the inner one the other way round */
            double fx[41], fy[41];
            int n = 0;
            for (int i = 0; i < o.n; i++, n++) {
                fx[n] = o.x[i];
                fy[n] = o.y[i];
            }
            fx[n] = o.x[0];
            fy[n] = o.y[0];
            n++;
            for (int i = 0; i < in.n; i++, n++) {
                int k = (in.n - i) % in.n;
                fx[n] = in.x[k];
                fy[n] = in.y[k];
            }
            if (pp->fill >= 0) {
                Set_Plot_Palette_Colour(pp->fill);
                Set_Graphic_Fill_Pattern(pattern);
                Fill_Graphic_Polygon(n, fx, fy);
            }
            for (int i = 1; i <= o.n; i++) {
                Plot_Palette_Line(o.x[i - 1], o.y[i - 1], o.x[i % o.n], o.y[i % o.n], pp->outline, pp->pen);
                if (!(flags & 2))
                    Plot_Palette_Line(in.x[i - 1], in.y[i - 1], in.x[i % in.n], in.y[i % in.n], pp->outline,
                                      pp->pen);
            }
        } else {
            if (pp->fill >= 0) {
                Set_Plot_Palette_Colour(pp->fill);
                Set_Graphic_Fill_Pattern(pattern);
                Fill_Graphic_Polygon(o.n, o.x, o.y);
            }
            _Sides(&o, pp->outline, pp->pen);
            if (p->type == PROFILE_BOX && !(flags & 2))
                _Sides(&in, pp->outline, pp->pen);
        }

        /* extras of the type */
        if (p->type == PROFILE_ANGLE && (flags & 1)) {
            double sx = pp->mirror_x ? -1 : 1, sy = pp->mirror_y ? -1 : 1;
            double l1 = d.d1, t1 = d.d2, l2 = d.d3, t2 = d.d4;
            double x2[1] = {x0 + sx * t2 / 2}, y2[1] = {y0 - sy * l2 / 2};
            double x1[1] = {x0 + sx * l1 / 2}, y1[1] = {y0 - sy * t1 / 2};
            _Turn(x2, y2, x0, y0, phi);
            _Turn(x1, y1, x0, y0, phi);
            Draw_Graphic_Text_Rotated(x2[0], y2[0], "2");
            Draw_Graphic_Text_Rotated(x1[0], y1[0], "1");
        }
        if (!p->rolled)
            _Weld_Marks(p, pp, x0, y0, phi, ra, rb);
        if (p->type == PROFILE_RECTANGLE && !p->rolled && !(flags & 8) && d.d2 >= 0.001 && d.d4 >= 0.001) {
            double h = d.d1, tw = d.d2, b = d.d3, tf = d.d4;
            const double cx[4] = {x0 + b / 2 - tw, x0 + b / 2 - tw, x0 - b / 2 + tw, x0 - b / 2 + tw};
            const double cy[4] = {y0 + tf, y0 + h - tf, y0 + h - tf, y0 + tf};
            const int quadrant[4] = {2, 1, 0, 3};
            for (int i = 0; i < 4; i++)
                _Corner_Mark(quadrant[i], cx[i], cy[i], tw, tf, x0, y0, phi, pp->outline);
        }
        if (p->type == PROFILE_BOX) {
            double h = d.d1, tw = d.d2, bo = d.d3, to = d.d4, bu = d.d5, tu = d.d6;
            double psi = atan2((bo - bu) / 2, h - to - tu);
            double e = tw / cos(psi);
            const double wx[4] = {x0 - bo / 2, x0 + bo / 2, x0 - bu / 2, x0 + bu / 2};
            const double wy[4] = {y0 + to, y0 + to, y0 + h - tu, y0 + h - tu};
            const double start[4] = {phi, phi + PI, phi, phi + PI};
            const double sweep[4] = {psi - PI / 2, PI / 2 - psi, psi + PI / 2, -PI / 2 - psi};
            for (int i = 0; i < 4; i++) {
                double px[1] = {wx[i]}, py[1] = {wy[i]};
                _Turn(px, py, x0, y0, phi);
                Plot_Wedge(px[0], py[0], e, start[i], sweep[i], PLOT_GREY, 1, pp->outline);
            }
        }
        if (stiffeners || web_plates)
            Plot_Profile_Stiffeners_And_Web_Plates(pp, x0, y0, phi, stiffeners, web_plates);
    }

    if (dimensions)
        _Dimension_Lines(p, pp, x0, y0, s, m3, m5, flags, axes);
    if (axes > 0)
        _Centroid_And_Axes(p, pp, x0, y0, s, axes);
    Restore_Graphic_State();
    if (automatic) {
        Print_to_Stream(stream, " -1\n");
        PRL_setYPositionCM(stream, 1, -0.5);
    }
    return s;
}

/* ---- outline without drawing ----------------------------------------------------- */

void Profile_Section_Outline(ProfileRecord* profile, int mirror_y, int mirror_x, int inner, double* x,
                             double* y, double angle, int* count, double x_out[], double y_out[],
                             double* px, double* py)
{
    if (count)
        *count = 0;
    if (profile == nullptr || x_out == nullptr || y_out == nullptr)
        return;
    double x0 = (x && y) ? *x : 0.0, y0 = (x && y) ? *y : 0.0;
    double ra, rb, rc, rd;
    Get_Profile_Corner_Sizes(profile, &ra, &rb, &rc, &rd);
    Outline o;
    memset(&o, 0, sizeof o);
    o.compact = 1;
    Dims d = _Dims(profile);
    if (profile->type == PROFILE_ROUND_BAR || profile->type == PROFILE_TUBE) {
        double r = d.d1 / 2;
        if (inner)
            r = profile->type == PROFILE_TUBE ? d.d1 / 2 - d.d2 : 0.0;
        if (r > 0)
            for (int k = 0; k < 32; k++)
                _Put(&o, x0 + r * cos(k * PI / 16), y0 + d.d1 / 2 + r * sin(k * PI / 16));
    } else if (inner) {
        if (profile->type == PROFILE_RECTANGLE || profile->type == PROFILE_BOX)
            _Build_Inner(profile, x0, y0, rc, &o);
    } else if (profile->type >= PROFILE_FLAT && profile->type <= PROFILE_TRAPEZOID) {
        _Build_Outline(profile, x0, y0, ra, rb, rc, rd, &o);
    }
    _Mirror(&o, _Mirrors_Y(profile->type) && mirror_y, _Mirrors_X(profile->type) && mirror_x, x0, y0);
    double phi = angle * PI / 180.0;
    Rotate_Plot_Points(x0, y0, o.x, o.y, o.n, phi);
    for (int i = 0; i < o.n; i++) {
        x_out[i] = o.x[i];
        y_out[i] = o.y[i];
    }
    if (count)
        *count = o.n;
    if (x && y)
        Rotate_Plot_Point(x, y, x0, y0, phi);
    else if (px && py)
        Rotate_Plot_Point(px, py, x0, y0, phi);
}
