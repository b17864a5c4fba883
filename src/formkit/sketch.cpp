/* Form sketches: a transform from sketch coordinates onto the current form
   view, and lines, boxes, circles, arcs, polygons, discs and brackets
   drawn through it as view items. */
#include "formkit/sketch.h"

#include <cmath>
#include <vector>

#include "formkit/form_internal.h"
#include "formkit/formelem.h"
#include "formkit/views.h"
#include "itools/geomlib.h"
#include "platform/vodudiredu.h"

static double SHIFT_X = 0.0, SHIFT_Y = 0.0, ANGLE = 0.0, SCALE = 1.0;
static int DRAW_MODE = 1;

/* The polygon given last to Sketch_Fill_Polygon, in view coordinates. */
static std::vector<int> POLYGON_X, POLYGON_Y;

/* Points of circles and arcs: 72 every 5 degrees and the closing one. */
static const int ARC_POINTS = 73;
static const double FIVE_DEGREES = M_PI / 36.0;

static int _Round(double v) { return (int)(v < 0 ? v - 0.5 : v + 0.5); }

void Set_Sketch_Transform(double ox, double oy, double angle, double scale)
{
    SHIFT_X = ox;
    SHIFT_Y = oy;
    ANGLE = angle;
    SCALE = scale;
}

double Get_Sketch_Scale(void) { return SCALE; }
void Set_Sketch_Draw_Mode(int mode) { DRAW_MODE = mode; }

void Sketch_To_View(double* x, double* y)
{
    double c = std::cos(ANGLE), s = std::sin(ANGLE);
    double u = SCALE * *x - SHIFT_X, v = SCALE * *y - SHIFT_Y;
    *x = u * c + v * s;
    *y = v * c - u * s;
}

void View_To_Sketch(double* x, double* y)
{
    double c = std::cos(ANGLE), s = std::sin(ANGLE);
    double u = *x, v = *y;
    *x = (u * c - v * s + SHIFT_X) / SCALE;
    *y = (u * s + v * c + SHIFT_Y) / SCALE;
}

double Sketch_Distance(double x1, double y1, double x2, double y2)
{
    Sketch_To_View(&x1, &y1);
    Sketch_To_View(&x2, &y2);
    return std::hypot(x2 - x1, y2 - y1);
}

/* A point in view pixels, rounded. */
static void _View_Point(double x, double y, int* vx, int* vy)
{
    Sketch_To_View(&x, &y);
    *vx = _Round(x);
    *vy = _Round(y);
}

/* A line item between two sketch points, whatever the draw mode. */
static void _Line_Item(double x1, double y1, double x2, double y2)
{
    int a, b, c, d;
    _View_Point(x1, y1, &a, &b);
    _View_Point(x2, y2, &c, &d);
    Add_Line_to_View(FORM.view, a, b, c, d, Get_Form_Text_Colour());
}

void Sketch_Line(double x1, double y1, double x2, double y2)
{
    if (DRAW_MODE == 1)
        _Line_Item(x1, y1, x2, y2);
}

void Sketch_Rectangle(double x1, double y1, double x2, double y2)
{
    Sketch_Line(x1, y1, x2, y1);
    Sketch_Line(x2, y1, x2, y2);
    Sketch_Line(x2, y2, x1, y2);
    Sketch_Line(x1, y2, x1, y1);
}

void Sketch_Fill_Box(double x1, double y1, double x2, double y2)
{
    int a, b, c, d;
    _View_Point(x1, y1, &a, &b);
    _View_Point(x2, y2, &c, &d);
    Add_Frame_to_View(FORM.view, a, b, c, d, Get_Form_Fill_Colour());
}

/* Chords between the points; closed when it went round. */
static void _Chords(const double* x, const double* y, int n, bool closed)
{
    for (int i = 0; i + 1 < n; i++)
        Sketch_Line(x[i], y[i], x[i + 1], y[i + 1]);
    if (closed && n > 1)
        Sketch_Line(x[n - 1], y[n - 1], x[0], y[0]);
}

void Sketch_Circle(double cx, double cy, double r)
{
    double x[ARC_POINTS], y[ARC_POINTS];
    for (int k = 0; k < 72; k++) {
        x[k] = cx + r * std::cos(k * FIVE_DEGREES);
        y[k] = cy + r * std::sin(k * FIVE_DEGREES);
    }
    _Chords(x, y, 72, true);
}

void Sketch_Arc(double cx, double cy, double r, double start, double end)
{
    if (end <= start)
        return;
    double x[ARC_POINTS], y[ARC_POINTS];
    int n = 0;
    /* every 5 degrees while below the end (the end itself never), at most
       a full turn */
    for (int k = 0; k < 72; k++) {
        double a = start + k * FIVE_DEGREES;
        if (a >= end - 1e-9)
            break;
        x[n] = cx + r * std::cos(a);
        y[n] = cy + r * std::sin(a);
        n++;
    }
    _Chords(x, y, n, n == 72);
}

void Sketch_Polygon(int n, const double* x, const double* y)
{
    if (DRAW_MODE != 1 || n < 1 || !x || !y)
        return;
    _Chords(x, y, n, false);
    Sketch_Line(x[n - 1], y[n - 1], x[0], y[0]);
}

void Sketch_Disc(double cx, double cy, double r)
{
    double step = r < 10 ? M_PI / 32 : r < 100 ? M_PI / 64 : M_PI / 128;
    /* from the tall narrow box to the wide flat one near a quarter turn */
    for (int k = 0;; k++) {
        double t = k * step;
        double sn = std::sin(t), cs = std::cos(t);
        Sketch_Fill_Box(cx + r * sn, cy + r * cs, cx - r * sn, cy - r * cs);
        if ((k + 1) * step >= M_PI / 2 - 1e-12)
            break;
    }
}

/* Paints the stored polygon moved to the item's screen corner. */
static void Fill_Sketch_Polygon(int x0, int y0, int x1, int y1, void* data)
{
    (void)x1;
    (void)y1;
    (void)data;
    size_t n = POLYGON_X.size();
    if (n < 2)
        return;
    std::vector<int> x(n), y(n);
    for (size_t i = 0; i < n; i++) {
        x[i] = POLYGON_X[i] + x0;
        y[i] = POLYGON_Y[i] + y0;
    }
    int old;
    pxQFgc(&old);
    pxFgc(Get_Form_Fill_Colour());
    pxFill((int)n, x.data(), y.data());
    pxFgc(old);
}

void Sketch_Fill_Polygon(int n, const double* x, const double* y)
{
    if (n < 1 || !x || !y)
        return;
    POLYGON_X.resize((size_t)n);
    POLYGON_Y.resize((size_t)n);
    int min_x = 0, min_y = 0;
    for (int i = 0; i < n; i++) {
        _View_Point(x[i], y[i], &POLYGON_X[i], &POLYGON_Y[i]);
        if (i == 0 || POLYGON_X[i] < min_x)
            min_x = POLYGON_X[i];
        if (i == 0 || POLYGON_Y[i] < min_y)
            min_y = POLYGON_Y[i];
    }
    Add_Custom_Area_to_View(FORM.view, 0, 0, min_x, min_y, nullptr, Fill_Sketch_Polygon);
}

/* A coordinate given in view pixels into sketch units: the point's other
   coordinate is taken forward to the view first, then the whole point back. */
static double _Sketch_X(double xv, double ys)
{
    double xs = 0.0, yv = ys;
    Sketch_To_View(&xs, &yv);
    double x = xv, y = yv;
    View_To_Sketch(&x, &y);
    return x;
}

static double _Sketch_Y(double xs, double yv)
{
    double xv = xs, ys = 0.0;
    Sketch_To_View(&xv, &ys);
    double x = xv, y = yv;
    View_To_Sketch(&x, &y);
    return y;
}

void Sketch_Dimension_Bracket(int mode, double x1, double y1, double x2, double y2, double length)
{
    double d = 5.0 / SCALE;
    if (mode == 0) {
        y1 = _Sketch_Y(x1, y1);
        y2 = _Sketch_Y(x2, y2);
    } else if (mode == 1) {
        x1 = _Sketch_X(x1, y1);
        x2 = _Sketch_X(x2, y2);
    } else if (mode == 3) {
        View_To_Sketch(&x1, &y1);
        View_To_Sketch(&x2, &y2);
    }
    double alpha = Calc_Line_Angle(x1, y1, x2, y2);
    double px[8] = {x1, x2}, py[8] = {y1, y2};
    Rotate_Points(px, py, 2, 0.0, 0.0, alpha, 1.0);
    double X1 = px[0], Y1 = py[0], X2 = px[1], Y2 = py[1];
    double e = X2 - X1 >= 0 ? d : -d;
    double tick = length / SCALE;
    const double more_x[6] = {X1, X1 - e, X1, X2, X2 + e, X2};
    const double more_y[6] = {Y1 - d, Y1, Y1 + tick, Y2 - d, Y2, Y2 + tick};
    for (int i = 0; i < 6; i++) {
        px[2 + i] = more_x[i];
        py[2 + i] = more_y[i];
    }
    Rotate_Points_Back(px, py, 8, 0.0, 0.0, alpha, 1.0);
    _Line_Item(px[3], py[3], px[6], py[6]);  /* the line, 5 pixels longer at both ends */
    _Line_Item(px[2], py[2], px[4], py[4]);
    _Line_Item(px[5], py[5], px[7], py[7]);
}
