/* Rotated world-view drawing on the host's pixel primitives. */
#include "sketches/worldview.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "formkit/uiutil.h"
#include "itools/geomlib.h"
#include "itools/numlib.h"
#include "itools/tolm.h"
#include "platform/vodudiredu.h"

namespace {

struct WorldView {
    double x0, y0;
    double angle;
    double sx, sy;
    int line_width;
    int line_style;
};

WorldView VIEW = {0.0, 0.0, 0.0, 1.0, 1.0, 1, 0};

const int FONT_BOLD_BIT = 0x10000;

}

static int _Round(double v)
{
    return (int)(v < 0 ? v - 0.5 : v + 0.5);
}

void Set_World_View(double x0, double y0, double angle, double sx, double sy)
{
    VIEW.x0 = x0;
    VIEW.y0 = y0;
    VIEW.angle = angle;
    VIEW.sx = sx;
    VIEW.sy = sy;
}

double Get_World_View_Scale_X(void)
{
    return VIEW.sx;
}

double Get_World_View_Scale_Y(void)
{
    return VIEW.sy;
}

void World_To_View(double* x, double* y)
{
    if (x && y) {
        double dx = *x - VIEW.x0, dy = *y - VIEW.y0;
        double c = std::cos(VIEW.angle), s = std::sin(VIEW.angle);
        *x = (dx * c + dy * s) * VIEW.sx;
        *y = (dy * c - dx * s) * VIEW.sy;
    } else if (x) {
        *x *= VIEW.sx;
    } else if (y) {
        *y *= VIEW.sy;
    }
}

void View_To_World(double* x, double* y)
{
    if (!x || !y)
        return;
    double u = *x / VIEW.sx, v = *y / VIEW.sy;
    double c = std::cos(VIEW.angle), s = std::sin(VIEW.angle);
    *x = u * c - v * s + VIEW.x0;
    *y = v * c + u * s + VIEW.y0;
}

double World_View_Distance(double x1, double y1, double x2, double y2)
{
    World_To_View(&x1, &y1);
    World_To_View(&x2, &y2);
    return std::hypot(x2 - x1, y2 - y1);
}

void Set_View_Line_Width(int pixels)
{
    VIEW.line_width = pixels;
}

void Set_View_Line_Style(int style)
{
    VIEW.line_style = style;
    pxSLn(style);
}

int Get_View_Line_Style(void)
{
    return VIEW.line_style;
}

/* ---- Fill patterns ---- */

void Set_View_Fill_Pattern_Dots(void)
{
    int rows[16];
    for (int i = 0; i < 16; i++)
        rows[i] = i % 2 == 0 ? 0x5555 : 0x0000;
    pxSUFA(rows);
}

void Set_View_Fill_Pattern_Waves(void)
{
    static const int WAVE[4] = {0x0810, 0x0660, 0x9189, 0x6006};
    int rows[16];
    for (int i = 0; i < 16; i++)
        rows[i] = WAVE[i % 4];
    pxSUFA(rows);
}

void Set_View_Fill_Pattern_Stripes(void)
{
    int rows[16];
    for (int i = 0; i < 16; i++)
        rows[i] = 0x1111;
    pxSUFA(rows);
}

/* ---- Lines ---- */

static void _View_Point(double x, double y, int* px, int* py)
{
    World_To_View(&x, &y);
    *px = _Round(x);
    *py = _Round(y);
}

/* The line procedure: width 1 one pixel line, wider or solid lines one
   thick line; a dashed line of width 2 or 3 as that many strokes beside
   each other, each starting its dash pattern anew. */
static void _Line(double x1, double y1, double x2, double y2)
{
    int a, b, c, d;
    _View_Point(x1, y1, &a, &b);
    _View_Point(x2, y2, &c, &d);
    int w = VIEW.line_width;
    if (w <= 0)
        return;
    if (w == 1) {
        pxLine(a, b, c, d);
        return;
    }
    if (w > 3 || VIEW.line_style == 0) {
        pxTkLn(a, b, c, d, w);
        return;
    }
    bool flat = std::abs(c - a) > std::abs(d - b);
    static const int OFFSETS[3] = {1, 0, -1};
    for (int i = 0; i < w; i++) {
        int k = OFFSETS[i];
        pxSLn(VIEW.line_style);
        if (flat)
            pxLine(a, b + k, c, d + k);
        else
            pxLine(a + k, b, c + k, d);
    }
}

void Draw_View_Line(double x1, double y1, double x2, double y2)
{
    _Line(x1, y1, x2, y2);
}

void Draw_View_Dot(double x, double y)
{
    int r = (int)(VIEW.line_width / 2.0 + 0.5);
    World_To_View(&x, &y);
    if (r <= 1) {
        pxDot(_Round(x), _Round(y));
        return;
    }
    int px[72], py[72];
    for (int i = 0; i < 72; i++) {
        double a = i * 5 * 3.141592653589793 / 180;
        px[i] = _Round(x + r * std::cos(a));
        py[i] = _Round(y + r * std::sin(a));
    }
    pxFill(72, px, py);
}

void Fill_View_Band(double x1, double y1, double x2, double y2, double width, const int* pattern)
{
    double sa, ca;
    if (std::fabs(x2 - x1) >= 1e-5) {
        double a = std::atan((y2 - y1) / (x2 - x1));
        sa = std::sin(a);
        ca = std::cos(a);
    } else {
        sa = 1.0;
        ca = 6.123233995736766e-17;
    }
    double s = sa * width / 2, c = ca * width / 2;
    const double wx[4] = {x1 - s, x2 - s, x2 + s, x1 + s};
    const double wy[4] = {y1 + c, y2 + c, y2 - c, y1 - c};
    int px[4], py[4];
    for (int i = 0; i < 4; i++)
        _View_Point(wx[i], wy[i], &px[i], &py[i]);
    if (pattern)
        pxSUFA(pattern);
    pxFill(4, px, py);
    if (pattern)
        pxSFA();
}

void Draw_View_Rectangle(double x1, double y1, double x2, double y2)
{
    _Line(x1, y1, x2, y1);
    _Line(x2, y1, x2, y2);
    _Line(x2, y2, x1, y2);
    _Line(x1, y2, x1, y1);
}

void Draw_View_Box_Centred(double x, double y, double w, double h)
{
    Draw_View_Rectangle(x - w / 2, y - h / 2, x + w / 2, y + h / 2);
}

void Fill_View_Rectangle(double x1, double y1, double x2, double y2)
{
    int a, b, c, d;
    _View_Point(x1, y1, &a, &b);
    _View_Point(x2, y2, &c, &d);
    pxRect(a, b, c, d);
}

void Fill_View_Box_Centred(double x, double y, double w, double h)
{
    Fill_View_Rectangle(x - w / 2, y - h / 2, x + w / 2, y + h / 2);
}

void Clear_View_Rectangle(double x1, double y1, double x2, double y2)
{
    int previous;
    pxQFgc(&previous);
    pxFgc(-1);
    Fill_View_Rectangle(x1, y1, x2, y2);
    pxFgc(previous);
}

/* The 72 points of a circle every 5 degrees from (x + r, y). */
static void _Circle_Points(double x, double y, double r, double* cx, double* cy)
{
    for (int i = 0; i < 72; i++) {
        double a = i * 5 * 3.141592653589793 / 180;
        cx[i] = x + r * std::cos(a);
        cy[i] = y + r * std::sin(a);
    }
}

void Draw_View_Circle(double x, double y, double r)
{
    double cx[72], cy[72];
    _Circle_Points(x, y, r, cx, cy);
    Draw_View_Polygon(72, cx, cy);
}

void Fill_View_Circle(double x, double y, double r)
{
    double cx[72], cy[72];
    _Circle_Points(x, y, r, cx, cy);
    Fill_View_Polygon(72, cx, cy);
}

void Draw_View_Polygon(int n, const double* x, const double* y)
{
    if (n <= 0 || !x || !y)
        return;
    for (int i = 0; i < n; i++) {
        int k = (i + 1) % n;
        _Line(x[i], y[i], x[k], y[k]);
    }
}

void Fill_View_Polygon(int n, const double* x, const double* y)
{
    if (n <= 0 || !x || !y)
        return;
    int* px = (int*)Realloc_Memory(nullptr, (size_t)n * sizeof(int), 0);
    int* py = (int*)Realloc_Memory(nullptr, (size_t)n * sizeof(int), 0);
    for (int i = 0; i < n; i++)
        _View_Point(x[i], y[i], &px[i], &py[i]);
    pxFill(n, px, py);
    Free_Memory(&px);
    Free_Memory(&py);
}

/* ---- Arrows and axes ---- */

void Draw_View_Arrow(double x1, double y1, double x2, double y2, double head_length, double head_width,
                     int filled)
{
    double L = std::fmin(head_length, std::hypot(x2 - x1, y2 - y1));
    double B = std::fmin(head_width, L);
    double phi = Calc_Line_Angle(x1, y1, x2, y2);
    /* tail, tip and the two back corners of the head */
    double px[4] = {x1, x2, x2, x2}, py[4] = {y1, y2, y2, y2};
    Rotate_Points(px, py, 4, 0, 0, phi, 1.0);
    px[2] -= L;
    py[2] -= B / 2;
    px[3] -= L;
    py[3] += B / 2;
    Rotate_Points(px, py, 4, 0, 0, -phi, 1.0);
    _Line(px[0], py[0], px[1], py[1]);
    if (filled == 1) {
        int hx[3], hy[3];
        _View_Point(px[1], py[1], &hx[0], &hy[0]);
        _View_Point(px[2], py[2], &hx[1], &hy[1]);
        _View_Point(px[3], py[3], &hx[2], &hy[2]);
        pxFill(3, hx, hy);
    } else {
        _Line(px[2], py[2], px[1], py[1]);
        _Line(px[3], py[3], px[1], py[1]);
    }
}

static void _Label(double x, double y, const char* text)
{
    if (!text)
        return;
    int px, py;
    _View_Point(x, y, &px, &py);
    Pop_RFont(0x1000);
    pxText(px, py, text, (int)std::strlen(text));
    Push_RFont();
}

void Draw_View_Axes(double x, double y, const char* label1, const char* label2, double length1,
                    double length2, double angle, double scale)
{
    double u = 1.0 / scale;
    double X1 = length1 * u, Y1 = length2 * u;
    Rotate_Points_Back(&X1, &Y1, 1, x, y, angle, 1.0);
    Draw_View_Arrow(x, y, X1, y, 10 * u, 8 * u, 1);
    Draw_View_Arrow(x, y, x, Y1, 10 * u, 8 * u, 1);
    _Label(x + 6 * u, Y1, label2);
    _Label(X1, y - 6 * u, label1);
}

void Draw_View_Axes_Ext(double x, double y, const char* label1, const char* label2, double unused,
                        double length1, double length2, double angle, double scale)
{
    (void)unused;
    Draw_View_Axes(x, y, label1, label2, length1, length2, angle, scale);
}

/* ---- Dimensions ---- */

/* German building drawings: metres with two decimals (whole centimetres
   below one metre) and a raised "5" for a half centimetre. */
static int _Dimension_Texts(double length, char* main, size_t main_size, char* raised, size_t raised_size)
{
    double l = Round_to_Decimals(length, 3);
    if (l < 0.01)
        return 0;
    double c = 100 * l;
    int m = (int)(c + 0.0001);
    double f2 = Round_to_Decimals(c - m, 2);
    bool five = 0.25 <= f2 && f2 < 0.74999;
    std::snprintf(raised, raised_size, "%s", five ? "5" : "");
    if (l < 1) {
        if (five)
            std::snprintf(main, main_size, "%d", m);
        else
            std::snprintf(main, main_size, "%.0f", c);
    } else {
        if (Round_to_Decimals(c - 0.75 - m, 2) >= 0)
            m++;
        std::snprintf(main, main_size, "%.2f", m / 100.0);
    }
    return 1;
}

void Draw_View_Dimension(int mode, double x1, double y1, double x2, double y2, double offset)
{
    char main[48], raised[8];
    if (!_Dimension_Texts(std::hypot(x2 - x1, y2 - y1), main, sizeof main, raised, sizeof raised))
        return;
    Draw_View_Dimension_Text(mode, x1, y1, x2, y2, main, raised, offset);
}

static int _Graphic_Text_Width(const char* text)
{
    int ext[4] = {0, 0, 0, 0};
    return pxQGTX(text, (int)std::strlen(text), ext);
}

static void _Graphic_Text(double height, int x, int y, const char* text)
{
    if (!text || !*text)
        return;
    pxChH(height);
    pxGBTt(x, y, x, y, text, (int)std::strlen(text), 210);
}

void Draw_View_Dimension_Text(int mode, double x1, double y1, double x2, double y2, const char* text,
                              const char* raised, double offset)
{
    if (!text)
        text = "";
    if (!raised)
        raised = "";
    pxExpF(0.7);
    pxSpac(0.1);
    pxChH(12.0);
    double W = 0;
    if (*text) {
        pxOrnt(0, 0);
        W = _Graphic_Text_Width(text);
    }
    pxChH(8.4);
    if (*raised)
        W += _Graphic_Text_Width(raised);

    if (mode == 0) {
        double a = 0, b = y1;
        View_To_World(&a, &b);
        y1 = b;
        b = y2;
        View_To_World(&a, &b);
        y2 = b;
    } else if (mode == 1) {
        double a = x1, b = 0;
        View_To_World(&a, &b);
        x1 = a;
        a = x2;
        View_To_World(&a, &b);
        x2 = a;
    }

    double phi = Calc_Line_Angle(x1, y1, x2, y2);
    double ax[2] = {x1, x2}, ay[2] = {y1, y2};
    Rotate_Points(ax, ay, 2, 0, 0, phi, 1.0);
    double a1 = ax[0], b1 = ay[0], a2 = ax[1], b2 = ay[1];
    double asx = std::fabs(VIEW.sx), asy = std::fabs(VIEW.sy);
    double g = 5 / asx, h = offset / asy, k = 1;
    if (a2 < a1) {
        k = -1;
        g = -5 / asx;
    }
    double m = (a1 + a2) / 2, t = b1 + 10 / asy;
    /* extension lines, dimension line ends, main and raised text points */
    double qx[10] = {a1, a2, a1, a1, a2, a2, a1 - g, a2 + g, m, m - k * W / (2 * asx)};
    double qy[10] = {b1, b2, b1 - 5 / asx, b1 + h, b2 - 5 / asx, b2 + h, b1, b2, t, t + k * h / 2};
    Rotate_Points_Back(qx, qy, 10, 0, 0, phi, 1.0);
    int px[10], py[10];
    for (int i = 0; i < 10; i++)
        _View_Point(qx[i], qy[i], &px[i], &py[i]);
    pxLine(px[6], py[6], px[7], py[7]);
    pxLine(px[2], py[2], px[3], py[3]);
    pxLine(px[4], py[4], px[5], py[5]);
    pxOrnt(3.141592653589793 - phi, 0);
    _Graphic_Text(12.0, px[8], py[8], text);
    _Graphic_Text(8.4, px[9], py[9], raised);
}

/* ---- Texts ---- */

void Draw_View_Text(double x, double y, const char* text, int font, int bold)
{
    if (!text)
        return;
    int px, py;
    _View_Point(x, y, &px, &py);
    int n = (int)std::strlen(text);
    Pop_RFont(font);
    pxText(px, py, text, n);
    if (bold)
        pxText(px + 1, py, text, n);
    Push_RFont();
}

void Draw_View_Text_Plain(double x, double y, const char* text, int font)
{
    Draw_View_Text(x, y, text, font, 0);
}

void Draw_View_Text_Bold(double x, double y, const char* text, int font)
{
    Draw_View_Text(x, y, text, font, 1);
}

void Draw_View_Text_Right(double x, double y, const char* text, int font)
{
    if (!text)
        return;
    int w = Get_Text_Width_In_Font(text, font & ~FONT_BOLD_BIT);
    int px, py;
    _View_Point(x, y, &px, &py);
    int left = px - (w - 2) - ((font & FONT_BOLD_BIT) ? 2 : 0);
    Pop_RFont(font);
    pxText(left, py, text, (int)std::strlen(text));
    Push_RFont();
}

void Draw_View_Text_Aligned(double x, double y, const char* text, int font, int vertical, int horizontal)
{
    if (!text)
        return;
    int px, py;
    _View_Point(x, y, &px, &py);
    int align = 0xC0 + (vertical == 0 ? 8 : vertical == 4 ? 16 : 32) +
                (horizontal == 1 ? 4 : horizontal == 4 ? 2 : 1);
    Pop_RFont(font);
    pxBTxt(px - 5, py - 5, px + 5, py + 5, text, (int)std::strlen(text), align);
    Push_RFont();
}
