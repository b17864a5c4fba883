/* Graphic writer: distributed loads - load blocks of filled arrows with a
   boxed label, and linear loads of open arrows along, across and in the
   directions of the axes. */
#include <cmath>
#include <cstring>

#include "itools/iprlplot.h"
#include "itools/iprlplot_internal.h"
#include "itools/tolm.h"

/* Both turn the local arrow on the negative x axis so that its tail lies
   above its tip. */
static const double LINE_LOAD_TURN = 4.71238898038469;
static const double TRAPEZOID_LOAD_TURN = -1.5707963267948966;

/* Records that open a load block inside its state bracket. */
static void _Load_Block_Records(double text_height)
{
    Graphic_Int_Record(4, 2);
    Set_Graphic_Line_Style(0);
    Set_Graphic_Fill_Pattern(55);
    Graphic_Real_Record(13, text_height);
    Graphic_Int_Record(8, 6);
}

/* A filled arrow with its tip at the station and the height h. */
static void _Load_Arrow(double x, double y, double h, double turn)
{
    Draw_Graphic_Arrow(x, y, turn, h, 0.15 * h, 0.15 * h, 2);
}

/* A blank box with the label in the middle of the load block. */
static void _Load_Label(double cx, double cy, double text_height, const char* label)
{
    if (label == nullptr || label[0] == 0)
        return;
    double S = GRAPHIC.max_scale;
    Set_Graphic_Fill_Pattern(0);
    Fill_Graphic_Centred_Rectangle(cx, cy, strlen(label) * text_height / S * 0.75,
                                   text_height * 1.3 / S);
    GRAPHIC.text_angle = 0.0;
    Draw_Graphic_Text_Rotated(cx, cy, label);
}

/* Stations: a truncation, never a rounding, and at least 2. */
static const int MAX_LOAD_STATIONS = 1000;

static int _Block_Stations(double per_unit, double extent)
{
    /* the count is taken before it becomes an int: a load far longer than
       the page gets no more arrows than a page can show apart */
    const double n = std::trunc(per_unit * GRAPHIC.max_scale * extent + 0.0001);
    if (!(n >= 2))
        return 2;
    return n > MAX_LOAD_STATIONS ? MAX_LOAD_STATIONS : (int)n;
}

void Draw_Graphic_Line_Load(double x1, double y1, double x2, double y2, double q,
                            double text_height, const char* label)
{
    if (std::fabs(x2 - x1) < 0.00001)
        return;
    int n = _Block_Stations(5.0, x2 - x1);
    double dx = (x2 - x1) / n, dy = (y2 - y1) / n;
    Save_Graphic_State();
    _Load_Block_Records(text_height);
    for (int k = 0; k <= n; k++)
        _Load_Arrow(x1 + k * dx, y1 + k * dy, q, LINE_LOAD_TURN);
    Draw_Graphic_Line(x1, y1, x2, y2);
    Draw_Graphic_Line(x1, y1 + q, x2, y2 + q);
    _Load_Label((x1 + x2) / 2, (y1 + y2 + q) / 2, text_height, label);
    Restore_Graphic_State();
}

/* The symbol is consistent for a base line on y = 0 only: its arrows stand
   at y1 + k (y1 - y2) / n while its lines run through -y1 and -y2, and in
   a window running downwards the load starts at -q1 with the same step.
   Kept as the drawings made with it have it. */
void Draw_Graphic_Trapezoid_Load(double x1, double y1, double x2, double y2, double q1, double q2,
                                 double text_height, const char* label)
{
    if (std::fabs(x2 - x1) < 0.00001)
        return;
    int n = _Block_Stations(0.5, x2 - x1);
    double dx = (x2 - x1) / n, dq = (q2 - q1) / n;
    Save_Graphic_State();
    double q = GRAPHIC.vertical == 2 ? -q1 : q1;
    _Load_Block_Records(text_height);
    for (int k = 0; k <= n; k++) {
        _Load_Arrow(x1 + k * dx, y1 + k * (y1 - y2) / n, q, TRAPEZOID_LOAD_TURN);
        q += dq;
    }
    Draw_Graphic_Line(x1, -y1, x2, -y2);
    Draw_Graphic_Line(x1, q1 - y1, x2, q2 - y2);
    _Load_Label((x1 + x2) / 2, (q - y1 - y2) / 2, text_height, label);
    Restore_Graphic_State();
}

/* ---- Linear loads: stations at P1 + k s u, value q1 - k (q1 - q2) / n ---- */

struct LinearFrame {
    double length, theta, ux, uy, step;
    int n;
};

static LinearFrame _Linear_Frame(double x1, double y1, double x2, double y2, double per_unit)
{
    LinearFrame f;
    f.length = std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
    f.theta = std::atan2(y2 - y1, x2 - x1);
    f.ux = std::cos(f.theta);
    f.uy = std::sin(f.theta);
    const double n = std::trunc(f.length * per_unit);
    f.n = !(n >= 1) ? 1 : n > MAX_LOAD_STATIONS ? MAX_LOAD_STATIONS : (int)n;
    f.step = f.length / f.n;
    return f;
}

static double _Station_Value(const LinearFrame& f, int k, double q1, double q2)
{
    return q1 - k * (q1 - q2) / f.n;
}

void Draw_Graphic_Axial_Load(double x1, double y1, double x2, double y2, double q1, double q2)
{
    LinearFrame f = _Linear_Frame(x1, y1, x2, y2, 0.0033333333333333335);
    double a = std::fabs(0.35 * f.step), b = std::fabs(0.22 * f.step);
    Draw_Graphic_Line(x1, y1, x2, y2);
    /* with q2 != 0 the last arrow runs one step beyond P2 */
    for (int k = 0; k <= f.n; k++) {
        double q = _Station_Value(f, k, q1, q2);
        if (std::fabs(q) <= 0.000001 && q2 == 0)
            break;
        double sx = x1 + k * f.step * f.ux, sy = y1 + k * f.step * f.uy;
        double ex = sx + f.step * f.ux, ey = sy + f.step * f.uy;
        if (q > 0)
            Draw_Graphic_Line_Arrow(ex, ey, sx, sy, a, b);
        else
            Draw_Graphic_Line_Arrow(sx, sy, ex, ey, a, b);
    }
}

/* Arrows from the tail (station + q_k * direction) to the station. */
static void _Arrows_Towards_Line(double x1, double y1, double x2, double y2, double q1, double q2,
                                 double dir_x, double dir_y, double head_width)
{
    LinearFrame f = _Linear_Frame(x1, y1, x2, y2, 0.005);
    double b = head_width < 0 ? std::fabs(0.22 * f.step) : head_width * f.step;
    Draw_Graphic_Line(x1, y1, x2, y2);
    Draw_Graphic_Line(x1 + q1 * dir_x, y1 + q1 * dir_y, x2 + q2 * dir_x, y2 + q2 * dir_y);
    for (int k = 0; k <= f.n; k++) {
        double q = _Station_Value(f, k, q1, q2);
        double sx = x1 + k * f.step * f.ux, sy = y1 + k * f.step * f.uy;
        Draw_Graphic_Line_Arrow(sx, sy, sx + q * dir_x, sy + q * dir_y, std::fabs(0.35 * q), b);
    }
}

void Draw_Graphic_Load_X(double x1, double y1, double x2, double y2, double q1, double q2)
{
    _Arrows_Towards_Line(x1, y1, x2, y2, q1, q2, -1.0, 0.0, 0.2);
}

void Draw_Graphic_Load_Y(double x1, double y1, double x2, double y2, double q1, double q2)
{
    _Arrows_Towards_Line(x1, y1, x2, y2, q1, q2, 0.0, 1.0, 0.2);
}

void Draw_Graphic_Load_Normal(double x1, double y1, double x2, double y2, double q1, double q2)
{
    double theta = std::atan2(y2 - y1, x2 - x1);
    _Arrows_Towards_Line(x1, y1, x2, y2, q1, q2, -std::sin(theta), std::cos(theta), -1.0);
}
