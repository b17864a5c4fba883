/* Drawing primitives of the screen sketches, in whole pixels through the
   host's px calls; each keeps the host's drawing colour as it was. */
#include "sketches/screen_prim.h"

#include <cmath>

#include "platform/vodudiredu.h"
#include "sketches/plotprim.h"
#include "stahl_ec3/drawhelp.h"

static const double PI = 3.14159265358979323846;

static int _Saved_Colour(void)
{
    int colour = 0;
    pxQFgc(&colour);
    return colour;
}

/* ---- turning points ---- */

static void _Turn(int cx, int cy, int* x, int* y, double c, double s)
{
    double dx = *x - cx, dy = *y - cy;
    *x = cx + Round_Pixel(dx * c + dy * s);
    *y = cy + Round_Pixel(dy * c - dx * s);
}

void Rotate_Screen_Points(int cx, int cy, int x[], int y[], int n, double angle)
{
    if (n < 1 || !x || !y)
        return;
    double c, s;
    Plot_Rotation_Factors(angle, &c, &s);
    for (int i = 0; i < n; i++)
        _Turn(cx, cy, &x[i], &y[i], c, s);
}

void Rotate_Four_Screen_Points(int cx, int cy, int x[4], int y[4], double angle)
{
    Rotate_Screen_Points(cx, cy, x, y, 4, angle);
}

void Rotate_One_Screen_Point(int cx, int cy, int* x, int* y, double angle)
{
    Rotate_Screen_Points(cx, cy, x, y, 1, angle);
}

/* ---- plain figures ---- */

/* Fill and closed outline of n points, inside the caller's colour bracket. */
static void _Polygon(int n, const int x[], const int y[], int fill, int width, int outline)
{
    if (fill >= 0) {
        pxFgc(fill);
        pxFill(n, x, y);
    }
    if (outline >= 0 && width >= 0) {
        pxFgc(outline);
        for (int i = 0; i < n; i++) {
            int j = (i + 1) % n;
            pxTkLn(x[i], y[i], x[j], y[j], width);
        }
    }
}

void Draw_Line(int x0, int y0, int x1, int y1, int outline, int width)
{
    int saved = _Saved_Colour();
    if (outline >= 0 && width >= 0) {
        pxFgc(outline);
        pxTkLn(x0, y0, x1, y1, width);
    }
    pxFgc(saved);
}

void Draw_Rect(int x0, int y0, int x1, int y1, int fill, int width, int outline)
{
    int saved = _Saved_Colour();
    Fill_Screen_Rect(x0, y0, x1, y1, fill);
    if (outline >= 0 && width >= 0) {
        pxFgc(outline);
        pxTkLn(x0, y0, x0, y1, width);
        pxTkLn(x0, y1, x1, y1, width);
        pxTkLn(x1, y1, x1, y0, width);
        pxTkLn(x1, y0, x0, y0, width);
    }
    pxFgc(saved);
}

void Draw_Polygon(int n, const int x[], const int y[], int fill, int width, int outline)
{
    int saved = _Saved_Colour();
    /* a count below 1 would reach the host's fill unchecked */
    if (n >= 1 && x && y)
        _Polygon(n, x, y, fill, width, outline);
    pxFgc(saved);
}

void Draw_Quad(const int x[4], const int y[4], int fill, int width, int outline)
{
    Draw_Polygon(4, x, y, fill, width, outline);
}

void Draw_Hexagon(const int x[6], const int y[6], int fill, int width, int outline)
{
    Draw_Polygon(6, x, y, fill, width, outline);
}

void Draw_Octagon(const int x[8], const int y[8], int fill, int outline)
{
    Draw_Polygon(8, x, y, fill, 1, outline);
}

/* n corners on a circle, k pi / (n / 2) apart, the first straight below. */
static void _Regular_Polygon(int cx, int cy, int r, int n, int fill, int width, int outline)
{
    int x[16], y[16];
    for (int k = 0; k < n; k++) {
        double a = k * 2 * PI / n;
        x[k] = cx + Round_Pixel(r * std::sin(a));
        y[k] = cy + Round_Pixel(r * std::cos(a));
    }
    Draw_Polygon(n, x, y, fill, width, outline);
}

void Draw_Circle(int cx, int cy, int r, int fill, int width, int outline)
{
    if (r <= 0)
        return;
    _Regular_Polygon(cx, cy, r, 16, fill, width, outline);
}

void Draw_Hex_Head_Top_View(int cx, int cy, int r, int fill, int width, int outline)
{
    if (r <= 0)
        return;
    _Regular_Polygon(cx, cy, r, 6, fill, width, outline);
}

/* ---- triangles ---- */

void Draw_Wedge(int cx, int cy, int r, double start, double sweep, int fill, int width, int outline)
{
    double c1 = Snap_Unit_Value(std::cos(start)), s1 = Snap_Unit_Value(std::sin(start));
    double c2 = Snap_Unit_Value(std::cos(start + sweep)), s2 = Snap_Unit_Value(std::sin(start + sweep));
    int x[3] = {cx, cx + Round_Pixel(r * c1), cx + Round_Pixel(r * c2)};
    int y[3] = {cy, cy - Round_Pixel(r * s1), cy - Round_Pixel(r * s2)};
    int saved = _Saved_Colour();
    if (fill >= 0) {
        pxFgc(fill);
        pxFill(3, x, y);
    }
    if (outline >= 0 && width >= 0) {
        pxFgc(outline);
        pxTkLn(x[0], y[0], x[1], y[1], width);
        pxTkLn(x[0], y[0], x[2], y[2], width);
        pxTkLn(x[1], y[1], x[2], y[2], width);
    }
    pxFgc(saved);
}

void Draw_Corner_Triangle(int x, int y, int r, int quadrant, int fill, int width, int outline)
{
    if (quadrant < 0 || quadrant > 3) {
        pxFgc(_Saved_Colour());
        return;
    }
    Draw_Wedge(x, y, r, quadrant * PI / 2, PI / 2, fill, width, outline);
}

/* Callers pass valid colours; a negative one still never reaches pxFgc. */
void Draw_Rotated_Corner(int x0, int y0, int w, int h, double angle, int flag, int fill, int outline)
{
    int x[3] = {x0, x0 - w, flag == 0 ? x0 : x0 - w};
    int y[3] = {y0, y0 + h, flag == 0 ? y0 + h : y0};
    Rotate_Screen_Points(x0, y0, x, y, 3, angle);
    int saved = _Saved_Colour();
    if (fill >= 0) {
        pxFgc(fill);
        pxFill(3, x, y);
    }
    if (outline >= 0) {
        pxFgc(outline);
        pxTkLn(x[0], y[0], x[1], y[1], 1);
        pxTkLn(x[0], y[0], x[2], y[2], 1);
        pxTkLn(x[1], y[1], x[2], y[2], 1);
    }
    pxFgc(saved);
}

void Draw_Rect_Rotated(int cx, int cy, int w, int h, double angle, int fill, int width, int outline)
{
    int x[4] = {cx + w / 2, cx + w / 2, cx - w / 2, cx - w / 2};
    int y[4] = {cy + h / 2, cy - h / 2, cy - h / 2, cy + h / 2};
    Rotate_Four_Screen_Points(cx, cy, x, y, angle);
    Draw_Quad(x, y, fill, width, outline);
}

void Draw_Band(int x1, int y1, int x2, int y2, int dx, int dy, int fill, int width, int outline)
{
    int hx = dx / 2, hy = dy / 2;
    int x[4] = {x1 - hx, x2 - hx, x2 + hx, x1 + hx};
    int y[4] = {y1 - hy, y2 - hy, y2 + hy, y1 + hy};
    Draw_Quad(x, y, fill, width, outline);
}

void Draw_Slotted_Hole(int cx, int cy, int r, int d, double angle_deg, int fill, int width,
                       int outline)
{
    if (r <= 0)
        return;
    if (r > d) {
        pxFgc(_Saved_Colour());
        return;
    }
    int e = d / 2;
    int x[18], y[18];
    for (int k = 0; k <= 8; k++) {
        x[k] = e + Round_Pixel(r * std::sin(k * PI / 8));
        y[k] = Round_Pixel(r * std::cos(k * PI / 8));
    }
    x[9] = x[8] - d;
    y[9] = y[8];
    for (int k = 9; k <= 16; k++) {
        x[k + 1] = -e + Round_Pixel(r * std::sin(k * PI / 8));
        y[k + 1] = Round_Pixel(r * std::cos(k * PI / 8));
    }
    if (std::fabs(angle_deg) > 0.01) {
        double phi = angle_deg * 0.017453292519943295;
        double c = std::cos(phi), s = std::sin(phi);
        for (int i = 0; i < 18; i++) {
            double px = x[i], py = y[i];
            x[i] = (int)(px * c + py * s);
            y[i] = (int)(py * c - px * s);
        }
    }
    for (int i = 0; i < 18; i++) {
        x[i] += cx;
        y[i] += cy;
    }
    Draw_Polygon(18, x, y, fill, width, outline);
}

/* ---- bolts ---- */

/* The six corners of the thread beyond the nut: width s, signed length h
   from the nut face at (x, y), along y or along -x. */
static void _Bolt_End_Corners(int x, int y, int s, int h, int along_y, int px[6], int py[6])
{
    int d = s / 2, c = 3 * s / 20, e = h >= 0 ? c : -c;
    /* across the axis t, along it u */
    const int t[6] = {-d, -d, -d + c, s - d - c, s - d, s - d};
    const int u[6] = {0, h, h + e, h + e, h, 0};
    for (int i = 0; i < 6; i++) {
        px[i] = along_y ? x + t[i] : x - u[i];
        py[i] = along_y ? y + u[i] : y + t[i];
    }
}

void Draw_Bolt_End_Side_View(int x, int y, int s, int h, int orientation, int fill, int width,
                             int outline)
{
    int px[6], py[6];
    _Bolt_End_Corners(x, y, s, h, orientation == 1 || orientation == 3, px, py);
    Draw_Hexagon(px, py, fill, 1, width >= 0 ? outline : fill);
}

/* The eight corners across and along the axis (t, u) of a hexagon body. */
static void _Hex_Body(int p1, int p2, int p3, int D, int t[8], int u[8])
{
    int h = D / 2, v = D / 12;
    const int tt[8] = {-h, -h, -h + v, h - v, h, h, h - v, -h + v};
    const int uu[8] = {p3, p3 + p1, p3 + p1 + p2, p3 + p1 + p2, p3 + p1, p3, 0, 0};
    for (int i = 0; i < 8; i++) {
        t[i] = tt[i];
        u[i] = uu[i];
    }
}

void Draw_Hex_Side_View(int x, int y, int p1, int p2, int p3, int D, int orientation, int fill,
                        int width, int outline)
{
    int t[8], u[8], px[8], py[8];
    _Hex_Body(p1, p2, p3, D, t, u);
    for (int i = 0; i < 8; i++) {
        if (orientation == 1 || orientation == 3) {
            px[i] = x + t[i];
            py[i] = y - u[i];
        } else {
            px[i] = x + u[i];
            py[i] = y + t[i];
        }
    }
    Draw_Octagon(px, py, fill, width >= 0 ? outline : fill);
}

void Draw_Hex_Side_View_Rotated(int x, int y, int p1, int p2, int p3, int D, double angle, int fill,
                                int width, int outline)
{
    int t[8], u[8], px[8], py[8];
    _Hex_Body(p1, p2, p3, D, t, u);
    for (int i = 0; i < 8; i++) {
        px[i] = x + t[i];
        py[i] = y - u[i];
    }
    /* the body of orientation 1 rises towards -y: a further 3 pi/2 makes
       angle 0 point towards +x */
    Rotate_Screen_Points(x, y, px, py, 8, angle + 3 * PI / 2);
    Draw_Octagon(px, py, fill, width >= 0 ? outline : fill);
}

/* One row of the direction table of the side view. */
struct BoltLayout {
    int shank[4];               /* two corners */
    int washer1[4], washer2[4]; /* head side, nut side: two corners each */
    int head[2], head_p[3];     /* end face; p1, p2, p3 */
    int end[2], end_length;     /* point; signed length */
    int nut[2];                 /* end face */
};

static void _Bolt_Layout(int x1, int y1, int x2, int y2, int r, int k, int m, int t1, int t2, int w,
                         int direction, BoltLayout* b)
{
    int kb = 4 * k / 5, kc = k / 5, me = m / 2;
    switch (direction) {
    case 0: *b = BoltLayout{{x1 + t1, y1 - r, x2 - t2, y2 + r},
                            {x1, y1 - w, x1 + t1, y2 + w}, {x2, y2 - w, x2 - t2, y2 + w},
                            {x1 + t1, y1}, {kb, kc, 0},
                            {x2 - t2 - m, y2}, me,
                            {x2 - t2 - m, y2}};
        break;
    case 1: *b = BoltLayout{{x1 - r, y1 - t1, x2 + r, y2 + t2},
                            {x1 - w, y1, x2 + w, y1 - t1}, {x1 - w, y2, x2 + w, y2 + t2},
                            {x1, y1 - t1}, {kb, kc, 0},
                            {x1, y2 + t2 + m}, me,
                            {x1, y2 + t2 + m}};
        break;
    case 2: *b = BoltLayout{{x1 + t2, y1 - r, x2 - t1, y2 + r},
                            {x2, y1 - w, x2 - t1, y2 + w}, {x1, y2 - w, x1 + t2, y2 + w},
                            {x2 - t1 - k, y1}, {kb, 0, kc},
                            {x1 + t2 + m, y2}, -me,
                            {x1 + t2, y2}};
        break;
    default: *b = BoltLayout{{x1 - r, y1 - t2, x2 + r, y2 + t1},
                             {x1 - w, y2, x2 + w, y2 + t1}, {x1 - w, y1, x2 + w, y1 - t2},
                             {x1, y2 + t1 + k}, {kb, 0, kc},
                             {x1, y1 - t2 - m}, -me,
                             {x1, y1 - t2}};
        break;
    }
}

void Draw_Bolt_Side_View(int x1, int y1, int x2, int y2, int r, int e_half, int k, int m, int t1,
                         int t2, int w, int direction, int fill, int width, int outline)
{
    int saved = _Saved_Colour();
    if (direction < 0 || direction > 3) {
        pxFgc(saved);
        return;
    }
    BoltLayout b;
    _Bolt_Layout(x1, y1, x2, y2, r, k, m, t1, t2, w, direction, &b);
    int O = width >= 0 ? outline : fill;
    int D = 2 * e_half, along_x = direction == 0 || direction == 2;
    if (fill >= 0) {
        pxFgc(fill);
        pxRect(b.shank[0], b.shank[1], b.shank[2], b.shank[3]);
    }
    if (O >= 0) {
        pxFgc(O);
        if (along_x) {
            pxTkLn(b.shank[0], y1 - r, b.shank[2], y1 - r, 1);
            pxTkLn(b.shank[0], y2 + r, b.shank[2], y2 + r, 1);
        } else {
            pxTkLn(x1 - r, b.shank[1], x1 - r, b.shank[3], 1);
            pxTkLn(x2 + r, b.shank[1], x2 + r, b.shank[3], 1);
        }
    }
    if (t1 > 0)
        Draw_Rect(b.washer1[0], b.washer1[1], b.washer1[2], b.washer1[3], fill, 1, outline);
    Draw_Hex_Side_View(b.head[0], b.head[1], b.head_p[0], b.head_p[1], b.head_p[2], D, direction, fill,
                       width, outline);
    if (t2 > 0)
        Draw_Rect(b.washer2[0], b.washer2[1], b.washer2[2], b.washer2[3], fill, 1, outline);
    Draw_Bolt_End_Side_View(b.end[0], b.end[1], 2 * r, b.end_length, direction, fill, width, outline);
    Draw_Hex_Side_View(b.nut[0], b.nut[1], 7 * m / 10, 3 * m / 20, 3 * m / 20, D, direction, fill, width,
                       outline);
    pxFgc(saved);
}

/* The washer from x = a to x = b between y - w and y + w, turned. */
static void _Turned_Washer(int x, int y, int a, int b, int w, double angle, int fill, int outline)
{
    int qx[4] = {a, b, b, a}, qy[4] = {y - w, y - w, y + w, y + w};
    Rotate_Four_Screen_Points(x, y, qx, qy, angle);
    Draw_Quad(qx, qy, fill, 1, outline);
}

void Draw_Bolt_Side_View_Rotated(int x, int y, int L, int r, int e_half, int k, int m, int t1, int t2,
                                 int w, double angle, int fill, int width, int outline)
{
    int saved = _Saved_Colour();
    int O = width >= 0 ? outline : fill, D = 2 * e_half;
    int sx[4] = {x + t1, x - L - t2, x - L - t2, x + t1}, sy[4] = {y - r, y - r, y + r, y + r};
    Rotate_Four_Screen_Points(x, y, sx, sy, angle);
    Draw_Quad(sx, sy, fill, -1, outline);
    if (O >= 0) {
        pxFgc(O);
        pxTkLn(sx[0], sy[0], sx[1], sy[1], 1);
        pxTkLn(sx[2], sy[2], sx[3], sy[3], 1);
    }
    if (t1 > 0)
        _Turned_Washer(x, y, x, x + t1, w, angle, fill, outline);
    int hx = x + t1, hy = y;
    Rotate_One_Screen_Point(x, y, &hx, &hy, angle);
    Draw_Hex_Side_View_Rotated(hx, hy, 4 * k / 5, 2 * k / 5, 0, D, angle, fill, width, outline);
    if (t2 > 0)
        _Turned_Washer(x, y, x - L, x - L - t2, w, angle, fill, outline);
    /* the thread beyond the nut: the corners of orientation 1, turned on */
    int ex = x - L - t2 - m, ey = y;
    Rotate_One_Screen_Point(x, y, &ex, &ey, angle);
    int bx[6], by[6];
    _Bolt_End_Corners(ex, ey, 2 * r, m / 2, 1, bx, by);
    Rotate_Screen_Points(ex, ey, bx, by, 6, angle + 3 * PI / 2);
    Draw_Hexagon(bx, by, fill, 1, O);
    int nx = x - L - t2, ny = y;
    Rotate_One_Screen_Point(x, y, &nx, &ny, angle);
    Draw_Hex_Side_View_Rotated(nx, ny, 7 * m / 10, 3 * m / 20, 3 * m / 20, D, angle + PI, fill, width,
                               outline);
    pxFgc(saved);
}

void Draw_Bolt_Top_View(int cx, int cy, int R, int b, int a, int fill, int ring)
{
    int hole = UI_GREY, hexagon = UI_GREY;
    if (ring >= 0) {
        hole = R > 0 ? UI_GREY : UI_BLACK;
        hexagon = R > 0 ? UI_BLACK : UI_GREY;
    }
    int saved = _Saved_Colour();
    if (a > 0)
        Draw_Circle(cx, cy, a, fill, 1, hole);
    if (b > 0)
        Draw_Hex_Head_Top_View(cx, cy, b, fill, 1, hexagon);
    if (R > 0) {
        pxSLn(4);
        Draw_Circle(cx, cy, R, -1, 1, ring);
        pxSLn(0);
    }
    pxFgc(saved);
}

void Draw_Bolt_Top_View_Outline(int cx, int cy, int R, int b, int a, int width, int outline)
{
    int saved = _Saved_Colour();
    if (a > 0)
        Draw_Circle(cx, cy, a, -1, width, outline);
    if (b > 0)
        Draw_Hex_Head_Top_View(cx, cy, b, -1, width, outline);
    if (R > 0)
        Draw_Circle(cx, cy, R, -1, width, outline);
    pxFgc(saved);
}
