/* Graphic writer: lines, polygons, rectangles, circles, arcs and slots. */
#include <cmath>
#include <cstdlib>

#include "itools/geomlib.h"
#include "itools/iprlplot.h"
#include "itools/iprlplot_internal.h"
#include "itools/numlib.h"
#include "itools/tolm.h"

static const double PI = 3.14159265358979323846;
static const double DEGREE = 0.017453292519943295;     /* pi / 180 */
static const double ONE_OVER_PI = 0.3183098861837907;

/* ---- Lines and polygons ---- */

void Draw_Graphic_Line(double x1, double y1, double x2, double y2)
{
    Graphic_Widen_Extent(x1, y1);
    Graphic_Widen_Extent(x2, y2);
    double tx1, ty1, tx2, ty2;
    Graphic_Turn_Point(x1, y1, &tx1, &ty1);
    Graphic_Turn_Point(x2, y2, &tx2, &ty2);
    Print_to_Stream(GRAPHIC.stream, " 1  %lf %lf %lf %lf\n", tx1 * GRAPHIC.sx, ty1 * GRAPHIC.sy,
                    tx2 * GRAPHIC.sx, ty2 * GRAPHIC.sy);
    Plot_Entity_Line(tx1, ty1, tx2, ty2);
}

void Draw_Graphic_Polyline(int n, const double* x, const double* y)
{
    int closed = n > 0;
    int count = n < 0 ? -n : n;
    if (count < 2)
        return;
    for (int i = 0; i + 1 < count; i++)
        Draw_Graphic_Line(x[i], y[i], x[i + 1], y[i + 1]);
    if (closed)
        Draw_Graphic_Line(x[0], y[0], x[count - 1], y[count - 1]);
}

/* Writes the " 18" record of the turned, scaled points; the caller's points
   stay as they are. With out arrays the turned points are handed back. */
static int _Polygon_Record(int n, const double* x, const double* y, double** turned_x,
                           double** turned_y)
{
    double* tx = (double*)malloc(sizeof(double) * (size_t)(n > 0 ? 2 * n : 1));
    if (tx == nullptr)
        return 0;
    double* ty = tx + n;
    for (int i = 0; i < n; i++)
        Graphic_Turn_Point(x[i], y[i], &tx[i], &ty[i]);
    Print_to_Stream(GRAPHIC.stream, " 18 %d", n);
    for (int i = 0; i < n; i++)
        Print_to_Stream(GRAPHIC.stream, " %lf %lf", tx[i] * GRAPHIC.sx, ty[i] * GRAPHIC.sy);
    Print_to_Stream(GRAPHIC.stream, " \n");
    *turned_x = tx;
    *turned_y = ty;
    return 1;
}

/* The points are turned in a copy: the caller's arrays are never changed,
   not even by rounding. */
void Write_Graphic_Polygon(int n, const double* x, const double* y)
{
    if (n < 0)
        n = 0;
    for (int i = 0; i < n; i++)
        Graphic_Widen_Extent(x[i], y[i]);
    double *tx, *ty;
    if (!_Polygon_Record(n, x, y, &tx, &ty))
        return;
    Plot_Entity_Polygon(n, tx, ty);
    free(tx);
}

void Fill_Graphic_Polygon(int n, const double* x, const double* y)
{
    if (GRAPHIC.fill_switch)
        Write_Graphic_Polygon(n, x, y);
}

void Write_Graphic_Triangle(const double* x, const double* y)
{
    Write_Graphic_Polygon(3, x, y);
}

void Write_Graphic_Quad(const double* x, const double* y)
{
    Write_Graphic_Polygon(4, x, y);
}

void Draw_Graphic_Thick_Line(double x1, double y1, double x2, double y2, double width,
                             int outline)
{
    double angle = Calc_Line_Angle_2Pi(x1, y1, x2, y2);
    double x[4] = {x1, x2, x2, x1};
    double y[4] = {y1, y2, y2, y1};
    Rotate_Points(x, y, 4, x1, y1, angle, 1.0);
    y[0] -= width / 2;
    y[1] -= width / 2;
    y[2] += width / 2;
    y[3] += width / 2;
    Rotate_Points_Back(x, y, 4, x1, y1, angle, 1.0);
    if (GRAPHIC.fill_switch)
        Write_Graphic_Quad(x, y);
    if (outline)
        Draw_Graphic_Polyline(4, x, y);
}

void Draw_Graphic_Line_Arrow(double tip_x, double tip_y, double tail_x, double tail_y,
                             double head_length, double head_width)
{
    double phi = std::atan2(tail_y - tip_y, tail_x - tip_x) + PI;
    double L = std::sqrt((tail_x - tip_x) * (tail_x - tip_x) + (tail_y - tip_y) * (tail_y - tip_y));
    double x[4] = {0.0, -head_length, -head_length, -L};
    double y[4] = {0.0, -head_width / 2, head_width / 2, 0.0};
    Rotate_Points_Back(x, y, 4, 0.0, 0.0, phi, 1.0);
    for (int i = 0; i < 4; i++) {
        x[i] += tip_x;
        y[i] += tip_y;
    }
    Save_Graphic_State();
    Draw_Graphic_Line(x[0], y[0], x[3], y[3]);
    Draw_Graphic_Line(x[0], y[0], x[1], y[1]);
    Draw_Graphic_Line(x[0], y[0], x[2], y[2]);
    Restore_Graphic_State();
}

/* ---- Rectangles ---- */

void Draw_Graphic_Rectangle(double x1, double y1, double x2, double y2)
{
    Draw_Graphic_Line(x1, y1, x1, y2);
    Draw_Graphic_Line(x1, y2, x2, y2);
    Draw_Graphic_Line(x2, y2, x2, y1);
    Draw_Graphic_Line(x2, y1, x1, y1);
}

/* Both corners turned and ordered by the window's orientation, so that the
   viewer gets them the way round its window runs. */
static void _Rectangle_Record(double x1, double y1, double x2, double y2, double* X1,
                              double* Y1, double* X2, double* Y2)
{
    Graphic_Widen_Extent(x1, y1);
    Graphic_Widen_Extent(x2, y2);
    double ax, ay, bx, by;
    Graphic_Turn_Point(x1, y1, &ax, &ay);
    Graphic_Turn_Point(x2, y2, &bx, &by);
    if ((GRAPHIC.horizontal == 1 && ax > bx) || (GRAPHIC.horizontal == 3 && ax < bx)) {
        double t = ax;
        ax = bx;
        bx = t;
    }
    if ((GRAPHIC.vertical == 0 && ay > by) || (GRAPHIC.vertical == 2 && ay < by)) {
        double t = ay;
        ay = by;
        by = t;
    }
    Print_to_Stream(GRAPHIC.stream, " 24  %lf %lf %lf %lf\n", ax * GRAPHIC.sx, by * GRAPHIC.sy,
                    bx * GRAPHIC.sx, ay * GRAPHIC.sy);
    *X1 = ax;
    *Y1 = ay;
    *X2 = bx;
    *Y2 = by;
}

void Fill_Graphic_Rectangle(double x1, double y1, double x2, double y2)
{
    double X1, Y1, X2, Y2;
    _Rectangle_Record(x1, y1, x2, y2, &X1, &Y1, &X2, &Y2);
    Plot_Entity_Rectangle(X1, Y1, X2, Y2);
}

void Draw_Graphic_Centred_Rectangle(double x, double y, double width, double height)
{
    Draw_Graphic_Rectangle(x - width / 2, y - height / 2, x + width / 2, y + height / 2);
}

void Fill_Graphic_Centred_Rectangle(double x, double y, double width, double height)
{
    Fill_Graphic_Rectangle(x - width / 2, y - height / 2, x + width / 2, y + height / 2);
}

void Fill_Graphic_Frame(double ox1, double oy1, double ox2, double oy2, double ix1, double iy1,
                        double ix2, double iy2)
{
    double X1, Y1, X2, Y2;
    _Rectangle_Record(ox1, oy1, ox2, oy2, &X1, &Y1, &X2, &Y2);
    Print_to_Stream(GRAPHIC.stream, " 20  %d\n", 0);
    double ax, ay, bx, by;
    Graphic_Turn_Point(ix1, iy1, &ax, &ay);
    Graphic_Turn_Point(ix2, iy2, &bx, &by);
    if (ax > bx) {
        double t = ax;
        ax = bx;
        bx = t;
    }
    if (ay > by) {
        double t = ay;
        ay = by;
        by = t;
    }
    double lo_x = X1 < X2 ? X1 : X2, hi_x = X1 < X2 ? X2 : X1;
    double lo_y = Y1 < Y2 ? Y1 : Y2, hi_y = Y1 < Y2 ? Y2 : Y1;
    int hole = 0;
    if (ax > lo_x && bx < hi_x && ay > lo_y && by < hi_y) {
        Print_to_Stream(GRAPHIC.stream, " 24  %lf %lf %lf %lf\n", ax * GRAPHIC.sx,
                        by * GRAPHIC.sy, bx * GRAPHIC.sx, ay * GRAPHIC.sy);
        hole = 1;
    }
    Plot_Entity_Frame(X1, Y1, X2, Y2, hole, ax, ay, bx, by);
}

/* ---- Circles, rings, arcs and sectors ---- */

static void _Circle_Points(double cx, double cy, double r, int first, int last)
{
    for (int k = first; k <= last; k++) {
        double a = k * PI / 16;
        Print_to_Stream(GRAPHIC.stream, " %lf %lf", (cx + r * std::cos(a)) * GRAPHIC.sx,
                        (cy + r * std::sin(a)) * GRAPHIC.sy);
    }
}

void Fill_Graphic_Circle(double x, double y, double d)
{
    double r = d / 2;
    Graphic_Widen_Extent(x - r, y - r);
    Graphic_Widen_Extent(x + r, y + r);
    double cx, cy;
    Graphic_Turn_Point(x, y, &cx, &cy);
    Print_to_Stream(GRAPHIC.stream, " 18 32");
    _Circle_Points(cx, cy, r, 0, 31);
    Print_to_Stream(GRAPHIC.stream, "\n");
    Plot_Entity_Circle(cx, cy, r);
}

void Fill_Graphic_Ring(double x, double y, double outer_d, double inner_d)
{
    double r = outer_d / 2;
    Graphic_Widen_Extent(x - r, y - r);
    Graphic_Widen_Extent(x + r, y + r);
    double cx, cy;
    Graphic_Turn_Point(x, y, &cx, &cy);
    Print_to_Stream(GRAPHIC.stream, " 18 66");
    _Circle_Points(cx, cy, r, 0, 32);
    _Circle_Points(cx, cy, inner_d / 2, 0, 32);
    Print_to_Stream(GRAPHIC.stream, "\n");
    Plot_Entity_Ring(cx, cy, r, inner_d / 2);
}

/* Start and end in radians: a negative start is raised by full turns, the
   end follows until it lies at or after the start. */
static void _Arc_Angles(double start, double sweep, double* s, double* e)
{
    *s = Bounded_Angle(start * DEGREE, 2 * PI);
    *e = *s + Bounded_Angle(sweep * DEGREE, 2 * PI);
    while (*s < 0)
        *s += 2 * PI;
    while (*s > *e)
        *e += 2 * PI;
}

typedef void (*ArcLineFn)(double x, double y, double r, double a1, double a2);

static void _Arc_Line(double x, double y, double r, double a1, double a2)
{
    Draw_Graphic_Line(x + r * std::cos(a1), y + r * std::sin(a1), x + r * std::cos(a2),
                      y + r * std::sin(a2));
}

static void _Arc_Line_At(double x, double y, double r, double a1, double a2)
{
    Draw_Graphic_Line_At(r * std::cos(a1), r * std::sin(a1), r * std::cos(a2), r * std::sin(a2),
                         x, y);
}

/* Lines from the start along the grid angles to the end; the grid is
   pi/32 for sweeps up to 180 degrees, else pi/16. */
static void _Arc_Chain(double x, double y, double d, double start, double sweep, ArcLineFn line)
{
    double s, e;
    _Arc_Angles(start, sweep, &s, &e);
    double r = d / 2;
    double step = sweep <= 180.0 ? PI / 32 : PI / 16;
    double previous = s;
    Plot_Open_Group();
    for (int k = 0; k * step < 4 * PI; k++) {
        double a = k * step;
        if (a > s && a <= e) {
            line(x, y, r, previous, a);
            previous = a;
        }
        if (Round_to_Decimals(a - e, 5) >= 0)
            break;
    }
    line(x, y, r, previous, e);
    Plot_Close_Group();
}

void Draw_Graphic_Arc(double x, double y, double d, double start, double sweep)
{
    _Arc_Chain(x, y, d, start, sweep, _Arc_Line);
}

void Draw_Graphic_Round_Arc(double x, double y, double d, double start, double sweep)
{
    _Arc_Chain(x, y, d, start, sweep, _Arc_Line_At);
}

void Fill_Graphic_Sector(double x, double y, double d, double start, double sweep)
{
    double s, e;
    _Arc_Angles(start, sweep, &s, &e);
    double r = d / 2;
    Graphic_Widen_Extent(x - r, y - r);
    Graphic_Widen_Extent(x + r, y + r);
    int grid[64];
    int count = 0;
    for (int k = 1; k <= 64; k++) {
        double a = k * PI / 16;
        double past = Round_to_Decimals(a - e, 5);
        if (a > s && past <= 0)
            grid[count++] = k;
        if (past >= 0)
            break;
    }
    double sx = GRAPHIC.sx, sy = GRAPHIC.sy;
    Print_to_Stream(GRAPHIC.stream, " 18 %d", count + 3);
    Print_to_Stream(GRAPHIC.stream, " %lf %lf", x * sx, y * sy);
    Print_to_Stream(GRAPHIC.stream, " %lf %lf", (x + r * std::cos(s)) * sx,
                    (y + r * std::sin(s)) * sy);
    for (int i = 0; i < count; i++) {
        double a = grid[i] * PI / 16;
        Print_to_Stream(GRAPHIC.stream, " %lf %lf", (x + r * std::cos(a)) * sx,
                        (y + r * std::sin(a)) * sy);
    }
    Print_to_Stream(GRAPHIC.stream, " %lf %lf", (x + r * std::cos(e)) * sx,
                    (y + r * std::sin(e)) * sy);
    Print_to_Stream(GRAPHIC.stream, "\n");
    Plot_Open_Group();
    Plot_Close_Group();
}

/* Offsets keep their shape when the scales differ: both offset parts are
   scaled with the x scale. */
void Draw_Graphic_Line_At(double dx1, double dy1, double dx2, double dy2, double ox, double oy)
{
    Graphic_Widen_Extent(ox + dx1, oy + dy1);
    Graphic_Widen_Extent(ox + dx2, oy + dy2);
    double tox, toy, tx1, ty1, tx2, ty2;
    Graphic_Turn_Point(ox, oy, &tox, &toy);
    Graphic_Turn_Point(dx1, dy1, &tx1, &ty1);
    Graphic_Turn_Point(dx2, dy2, &tx2, &ty2);
    double sx = GRAPHIC.sx, sy = GRAPHIC.sy;
    Print_to_Stream(GRAPHIC.stream, " 1  %lf %lf %lf %lf\n", (tox + tx1) * sx, toy * sy + ty1 * sx,
                    (tox + tx2) * sx, toy * sy + ty2 * sx);
    Plot_Entity_Line(tox + tx1, toy + ty1, tox + tx2, toy + ty2);
}

void Fill_Graphic_Round_Circle(double x, double y, double d)
{
    double r = d / 2;
    Graphic_Widen_Extent(x - r, y - r);
    Graphic_Widen_Extent(x + r, y + r);
    double cx, cy;
    Graphic_Turn_Point(x, y, &cx, &cy);
    Print_to_Stream(GRAPHIC.stream, " 18 32");
    for (int k = 0; k < 32; k++) {
        double a = k * PI / 16;
        Print_to_Stream(GRAPHIC.stream, " %lf %lf", (cx + r * std::cos(a)) * GRAPHIC.sx,
                        cy * GRAPHIC.sy + r * std::sin(a) * GRAPHIC.sx);
    }
    Print_to_Stream(GRAPHIC.stream, "\n");
    Plot_Entity_Circle(cx, cy, r);
}

/* ---- Slots: a rectangle with semicircular ends on its long axis ---- */

struct SlotShape {
    double r;            /* half the shorter side */
    double c1x, c1y;     /* centre of the first end */
    double c2x, c2y;     /* centre of the second end */
    double a1;           /* start angle of the first semicircle */
};

static SlotShape _Slot_Shape(double x, double y, double width, double height)
{
    SlotShape shape;
    if (width >= height) {
        double c = (width - height) / 2;
        shape.r = height / 2;
        shape.c1x = x + c;
        shape.c1y = y;
        shape.c2x = x - c;
        shape.c2y = y;
        shape.a1 = -PI / 2;
    } else {
        double c = (height - width) / 2;
        shape.r = width / 2;
        shape.c1x = x;
        shape.c1y = y + c;
        shape.c2x = x;
        shape.c2y = y - c;
        shape.a1 = 0.0;
    }
    return shape;
}

void Draw_Graphic_Slot(double x, double y, double width, double height)
{
    SlotShape p = _Slot_Shape(x, y, width, height);
    const double step = PI / 16;
    for (int end = 0; end < 2; end++) {
        double cx = end == 0 ? p.c1x : p.c2x;
        double cy = end == 0 ? p.c1y : p.c2y;
        double a0 = p.a1 + end * PI;
        /* the straight side leading into this end */
        double ox = end == 0 ? p.c2x : p.c1x;
        double oy = end == 0 ? p.c2y : p.c1y;
        Draw_Graphic_Line(ox + p.r * std::cos(a0), oy + p.r * std::sin(a0),
                          cx + p.r * std::cos(a0), cy + p.r * std::sin(a0));
        for (int k = 0; k < 16; k++) {
            double a = a0 + k * step;
            double b = a0 + (k + 1) * step;
            Draw_Graphic_Line(cx + p.r * std::cos(a), cy + p.r * std::sin(a),
                              cx + p.r * std::cos(b), cy + p.r * std::sin(b));
        }
    }
}

void Fill_Graphic_Slot(double x, double y, double width, double height)
{
    SlotShape p = _Slot_Shape(x, y, width, height);
    Graphic_Widen_Extent(x - (width - height) / 2, y - height / 2);
    Graphic_Widen_Extent(x + (width - height) / 2, y + height / 2);
    const double step = PI / 16;
    double px[34], py[34];
    int n = 0;
    for (int end = 0; end < 2; end++) {
        double cx = end == 0 ? p.c1x : p.c2x;
        double cy = end == 0 ? p.c1y : p.c2y;
        double a0 = p.a1 + end * PI;
        for (int k = 0; k <= 16; k++) {
            px[n] = cx + p.r * std::cos(a0 + k * step);
            py[n] = cy + p.r * std::sin(a0 + k * step);
            n++;
        }
    }
    Print_to_Stream(GRAPHIC.stream, " 18 34");
    for (int i = 0; i < 34; i++)
        Print_to_Stream(GRAPHIC.stream, " %lf %lf", px[i] * GRAPHIC.sx, py[i] * GRAPHIC.sy);
    Print_to_Stream(GRAPHIC.stream, "\n");
    Plot_Entity_Polygon(34, px, py);
}

/* ---- Polygon with holes ---- */

void Fill_Graphic_Polygon_With_Holes(int n, const double* x, const double* y, int hole_count,
                                     const int* hole_sizes, const double* hx, const double* hy,
                                     int circle_count, const double* cx, const double* cy,
                                     const double* areas)
{
    if (n < 0)
        n = 0;
    for (int i = 0; i < n; i++)
        Graphic_Widen_Extent(x[i], y[i]);
    double *tx, *ty;
    if (!_Polygon_Record(n, x, y, &tx, &ty))
        return;
    Print_to_Stream(GRAPHIC.stream, " 20  %d\n", 0);

    int hole_points = 0;
    for (int h = 0; h < hole_count; h++)
        hole_points += hole_sizes[h] > 0 ? hole_sizes[h] : 0;
    double* thx = (double*)malloc(sizeof(double) * (size_t)(2 * hole_points + 1));
    double* circle = (double*)malloc(sizeof(double) * (size_t)(3 * circle_count + 1));
    if (thx == nullptr || circle == nullptr) {
        free(thx);
        free(circle);
        free(tx);
        return;
    }
    double* thy = thx + hole_points;
    int offset = 0;
    for (int h = 0; h < hole_count; h++) {
        int size = hole_sizes[h] > 0 ? hole_sizes[h] : 0;
        double *px, *py;
        if (_Polygon_Record(size, hx + offset, hy + offset, &px, &py)) {
            for (int i = 0; i < size; i++) {
                thx[offset + i] = px[i];
                thy[offset + i] = py[i];
            }
            free(px);
        }
        offset += size;
    }
    double* tcx = circle;
    double* tcy = circle + circle_count;
    double* radii = circle + 2 * circle_count;
    for (int c = 0; c < circle_count; c++) {
        radii[c] = std::sqrt(areas[c] * ONE_OVER_PI);
        Graphic_Turn_Point(cx[c], cy[c], &tcx[c], &tcy[c]);
        Print_to_Stream(GRAPHIC.stream, " 18 32");
        _Circle_Points(tcx[c], tcy[c], radii[c], 0, 31);
        Print_to_Stream(GRAPHIC.stream, "\n");
    }
    Plot_Entity_Polygon_With_Holes(n, tx, ty, hole_count, hole_sizes, thx, thy, circle_count, tcx,
                                   tcy, radii);
    free(circle);
    free(thx);
    free(tx);
}
