/* Screen drawings of a welded joint: the plates, the welds and one weld
   triangle with its dimension. Pixels, y downwards, angles in radians;
   half(n) and trunc(v) round toward zero. Sines and cosines within 0.001
   of 0 or +-1 count as those values, so that a right angle gives whole
   legs. */
#include <cmath>
#include <cstdio>
#include <cstring>

#include "forms/formconv.h"
#include "forms/weld_sub_form.h"
#include "platform/vodudiredu.h"
#include "sketches/screen_prim.h"

static const double PI = 3.14159265358979323846;

static double _Sin(double a)
{
    return Snap_Unit_Value(std::sin(a));
}

static double _Cos(double a)
{
    return Snap_Unit_Value(std::cos(a));
}

static int _Trunc(double v)
{
    return (int)v;
}

/* A dashed extension line one pixel wide. */
static void _Dashed_Line(int x0, int y0, int x1, int y1)
{
    pxSLn(3);
    Draw_Line(x0, y0, x1, y1, UI_BLACK, 1);
    pxSLn(0);
}

void Draw_Fillet_Weld(int x, int y, int b, int h, int s, int r, int i, int mirror, int kind, int no_dimension,
                      int width, int rotate, int label)
{
    if (kind != WELD_FILLET && kind != WELD_BUTT)
        return;
    const int rotated = kind == WELD_BUTT && rotate;
    int cx = x, cy = y, bx, by, ax, ay;
    if (rotated) {
        bx = x;
        by = mirror ? y - b : y + b;
        ax = x + h;
        ay = mirror ? y - b + s : y + b - s;
    } else {
        bx = mirror ? x - b : x + b;
        by = y;
        ax = mirror ? bx + s : bx - s;
        ay = y - h;
    }
    const int px[3] = {ax, bx, cx}, py[3] = {ay, by, cy};
    Draw_Polygon(3, px, py, UI_PALE_GREEN, width, UI_BLACK);
    pxFgc(UI_BLACK);
    if (!label)
        return;
    if (rotated) {
        if (!no_dimension) {
            _Dashed_Line(x + 5, cy, x - 25, cy);
            _Dashed_Line(x + 5, by, x - 25, by);
            Draw_Screen_Dimension(x - 20, cy, x - 20, by, "a", 1);
        }
    } else if (kind == WELD_BUTT) {
        if (!no_dimension) {
            _Dashed_Line(bx, y, bx, y + 25);
            _Dashed_Line(x, y, x, y + 25);
            if (mirror)
                Draw_Screen_Dimension(x, y + 20, bx, y + 20, "a", 0);
            else
                Draw_Screen_Dimension(bx, y + 20, x, y + 20, "a", 0);
        }
    } else if (r > 0 && i > 0) {
        Draw_Screen_Dimension(x, y, mirror ? bx + i : bx - i, y - r, "a", DIMENSION_LABEL_BEYOND);
    } else {
        Draw_Screen_Dimension(x, y, (ax + bx) / 2, (ay + by) / 2, "a", DIMENSION_LABEL_BEYOND);
    }
    pxFgc(UI_BLACK);
}

/* Butt welds of plates in line: the joint face x = X, plate 2 from Y to Y + t2. */
static void _Welds_In_Line(int X, int Y, int G, int t2, int full, int side, int width, int label)
{
    const int both = side == 0;
    int g, d, s = 0;
    if (full) {
        g = both ? t2 / 2 : t2;
        d = g;
    } else {
        g = G;
        const int D = both ? t2 / 2 : t2;
        d = G < D ? G : D;
        s = G > D ? G - D : 0;
    }
    if (side == 0 || side == 1)
        Draw_Fillet_Weld(X, Y + d, g, g, s, 0, 0, 1, WELD_BUTT, full, width, 1, label);
    if (side == 0 || side == 2)
        Draw_Fillet_Weld(X, Y + t2 - g, g, g, s, 0, 0, 0, WELD_BUTT, full, width, 1, label);
}

void Draw_Weld_Seam(int X, int Y, int G, int e, int t2, int f, int w, int type, int full, int side, double theta,
                    int width, int label)
{
    if (side < 0 || side > 2)
        return;
    if (theta < 0.001) {
        if (type == WELD_BUTT)
            _Welds_In_Line(X, Y, G, t2, full, side, width, label);
        pxFgc(UI_BLACK);
        return;
    }
    const double sin_r = _Sin(PI - theta);
    const double cos_r = _Cos(PI - theta);
    const int T = sin_r == 0.0 ? 0 : _Trunc(t2 / sin_r);
    int XL = X - T / 2;
    const double u = cos_r == 0.0 || sin_r == 0.0 ? 0.0 : cos_r / sin_r;
    const int full_butt = type == WELD_BUTT && full;
    const int g = full_butt ? (side == 0 ? T / 2 : T) : G;
    int E = 0;
    if (f > w) {
        E = 2 * g;
        XL = _Trunc(XL + f * u);
    } else {
        f = 0;
    }
    if (type != WELD_FILLET || f > 0)
        e = 0;
    /* the depth one butt weld may reach */
    const int gap = T <= 19 ? 3 : T / 5;
    const int D = side == 0 ? (T - gap) / 2 : T;
    const int q = _Trunc(g * 1.4142135623730951);

    for (int k = 0; k < 2; k++) {
        const int left = k == 0;
        if (left ? !(side == 0 || side == 1) : !(side == 0 || side == 2))
            continue;
        const double phi = left ? theta : PI - theta;
        const int K = left ? XL : XL + T;
        int delta, b, h, s, r = 0, i = 0;
        if (type == WELD_BUTT) {
            const int G2 = full ? g : G;
            const double cot = _Sin(phi) == 0.0 ? 0.0 : _Cos(phi) / _Sin(phi);
            delta = full ? g : (G < D ? G : D);
            b = h = G2;
            s = _Trunc(-G2 * cot);
            if (!full && G > D)
                s += G - D;
        } else {
            const double c2 = _Cos(phi / 2.0);
            const int V = c2 == 0.0 ? 0 : _Trunc(G / c2);
            delta = e;
            b = V;
            h = _Trunc((V - e) * _Sin(phi));
            s = _Trunc((V - e) * (1.0 - _Cos(phi)));
            r = _Trunc(G * _Sin(phi / 2.0));
            i = _Trunc(V - G * c2);
        }
        const int root = left ? K + delta : K - delta;
        Draw_Fillet_Weld(root, Y - f, b, h, s, r, i, left, type, full, width, 0, label);
        if (E > 0) {
            Draw_Fillet_Weld(left ? XL - E : XL + T + E, Y, q, q, q, 0, 0, left, type, full, width, 0, label);
        } else if (e > 0) {
            _Dashed_Line(root, Y, root, Y + 25);
            _Dashed_Line(K, Y, K, Y + 25);
            Draw_Screen_Dimension(root, Y + 20, K, Y + 20, "e", 0);
        }
    }
    pxFgc(UI_BLACK);
}

static void _Plate_Label(int x0, int y0, int x1, int y1, int number)
{
    if (number <= 0)
        return;
    char text[16];
    snprintf(text, sizeof text, "t%d", number);
    pxFgc(UI_BLACK);
    pxText((x0 + x1) / 2, (y0 + y1) / 2 + 3, text, (int)strlen(text));
}

static void _Plates_In_Line(int X, int Y, int L, int t1, int t2, int plate1, int plate2, int width, int label)
{
    char text[16];
    Draw_Rect(X - L, Y, X, Y + t1, UI_LIGHT_BLUE, -1, -1);
    Draw_Line(X - L, Y, X, Y, UI_BLACK, width);
    Draw_Line(X - L, Y + t1, X, Y + t1, UI_BLACK, width);
    Draw_Line(X, Y, X, Y + t1, UI_BLACK, width);
    if (label) {
        snprintf(text, sizeof text, "t%d", plate1);
        Draw_Screen_Dimension(X - L + 20, Y, X - L + 20, Y + t1, text, 1);
    } else {
        _Plate_Label(X - L, Y, X, Y + t1, plate1);
    }
    Draw_Rect(X, Y, X + L, Y + t2, UI_PALE_BLUE, -1, -1);
    Draw_Line(X, Y, X + L, Y, UI_BLACK, width);
    Draw_Line(X, Y + t2, X + L, Y + t2, UI_BLACK, width);
    Draw_Line(X, Y, X, Y + t2, UI_BLACK, width);
    if (label) {
        snprintf(text, sizeof text, "t%d", plate2);
        Draw_Screen_Dimension(X + L - 20, Y, X + L - 20, Y + t2, text, 1);
    } else {
        _Plate_Label(X, Y, X + L, Y + t2, plate2);
    }
}

void Draw_Welded_Plates(int X, int Y, int seam, int reach, int E, int L, int L2, int f, int t1, int t2, int plate1,
                        int plate2, double alpha, int width, int in_line, int label)
{
    (void)seam;
    (void)reach;
    if (in_line) {
        _Plates_In_Line(X, Y, L, t1, t2, plate1, plate2, width, label);
        pxFgc(UI_BLACK);
        return;
    }
    char text[16];
    const int square = std::fabs(alpha - PI / 2.0) <= 0.001;
    const double sin_a = _Sin(alpha), cos_a = _Cos(alpha);
    const double c = square ? 1e-20 : (sin_a == 0.0 || cos_a == 0.0 ? 0.0 : cos_a / sin_a);
    const double T = sin_a == 0.0 ? 0.0 : t2 / sin_a;
    const int XL = _Trunc(X - T / 2.0);
    const int XR = _Trunc(XL + T + L);

    /* plate 1 */
    const int p1x[4] = {XL - L, XL - L, XR, XR}, p1y[4] = {Y + t1, Y, Y, Y + t1};
    Draw_Polygon(4, p1x, p1y, UI_LIGHT_BLUE, -1, -1);
    Draw_Line(XL - L, Y + t1, XR, Y + t1, UI_BLACK, width);
    Draw_Line(XL - L, Y, XR, Y, UI_BLACK, width);
    snprintf(text, sizeof text, "t%d", plate1);
    if (label)
        Draw_Screen_Dimension(XL - L + 20, Y + t1, XL - L + 20, Y, text, 1);

    /* plate 2 on plate 1 or on the filler plate */
    const int x0 = _Trunc(XL + f * c), y0 = Y - f;
    const int x1 = _Trunc(x0 + L2 * c), y1 = y0 - L2;
    const int x2 = _Trunc(x1 + T), x3 = _Trunc(x0 + T);
    const int p2x[4] = {x0, x1, x2, x3}, p2y[4] = {y0, y1, y1, y0};
    Draw_Polygon(4, p2x, p2y, UI_PALE_BLUE, -1, -1);
    Draw_Line(x0, y0, x3, y0, UI_BLACK, width);
    Draw_Line(x0, y0, x1, y1, UI_BLACK, width);
    Draw_Line(x2, y1, x3, y0, UI_BLACK, width);
    if (label) {
        snprintf(text, sizeof text, "t%d", plate2);
        if (square) {
            const int ym = _Trunc((y1 + y0) / 2.0);
            Draw_Screen_Dimension(x0, ym, x3, ym, text, 0);
        } else if (alpha < PI / 2.0) {
            Draw_Screen_Dimension(x1, y1, _Trunc(x1 + t2 * sin_a), _Trunc(y1 + t2 * cos_a), text, 2);
        } else {
            Draw_Screen_Dimension(x2, y1, _Trunc(x2 - t2 * sin_a), _Trunc(y1 - t2 * cos_a), text, 2);
        }
    }

    /* filler plate */
    if (f > 0) {
        int fx[4], fy[4];
        if (E > 0) {
            const int xf = _Trunc(XL - E + f * c);
            const int xe = _Trunc(2 * E + T + xf);
            const int qx[4] = {xf, xf, xe, xe}, qy[4] = {Y, Y - f, Y - f, Y};
            for (int k = 0; k < 4; k++)
                fx[k] = qx[k], fy[k] = qy[k];
        } else {
            const int qx[4] = {XL, x0, x3, _Trunc(XL + T)}, qy[4] = {Y, Y - f, Y - f, Y};
            for (int k = 0; k < 4; k++)
                fx[k] = qx[k], fy[k] = qy[k];
        }
        Draw_Polygon(4, fx, fy, UI_KHAKI, width, UI_BLACK);
        if (label)
            Draw_Screen_Dimension(XL + t2 / 2, Y, XL + t2 / 2, Y - f, "tp", 1);
    }
    pxFgc(UI_BLACK);
}
