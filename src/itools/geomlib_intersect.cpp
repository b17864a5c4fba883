/* 2-D geometry: intersections of lines, segments, circles and polygons,
   containment of a point, common lengths and areas of polygons. */
#include <cmath>
#include <cstring>

#include "itools/geomlib.h"
#include "itools/numlib.h"
#include "itools/sortlib.h"
#include "itools/tolm.h"

static const double PI = 3.14159265358979323846;
static const double VERTICAL_SLOPE = 1e100;

/* ---- Shared helpers ---- */

/* Slope form of the line through two points; 1 when it counts as
   vertical. */
static int _Slope_Form(double x1, double y1, double x2, double y2, double* m, double* b)
{
    if (std::fabs(x2 - x1) < 1e-5) {
        *m = VERTICAL_SLOPE;
        *b = y1 - x1 * VERTICAL_SLOPE;
        return 1;
    }
    *m = (y2 - y1) / (x2 - x1);
    *b = y1 - x1 * *m;
    return 0;
}

/* p lies between a and b, with the tolerance of n decimals. */
static int _Between(double p, double a, double b, int n)
{
    if (Round_to_Decimals(a - p, n) <= 0 && Round_to_Decimals(p - b, n) <= 0)
        return 1;
    return Round_to_Decimals(b - p, n) <= 0 && Round_to_Decimals(p - a, n) <= 0;
}

static int _On_Segment(double x, double y, double x1, double y1, double x2, double y2, int n)
{
    return _Between(x, x1, x2, n) && _Between(y, y1, y2, n);
}

static int _Same_Point(double x1, double y1, double x2, double y2, int n)
{
    return Round_to_Decimals(std::fabs(x1 - x2), n) == 0
        && Round_to_Decimals(std::fabs(y1 - y2), n) == 0;
}

static double _Distance(double x1, double y1, double x2, double y2)
{
    return std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
}

/* The far end that stands in for a half-line: 1000 times the largest plain
   coordinate (at least 1000) along the direction. */
static void _Far_Point(double x1, double y1, double x2, double y2, double largest, double* x,
                       double* y)
{
    double m = 1000.0;
    const double values[5] = {x1, y1, x2, y2, largest};
    for (double v : values)
        if (v > m)
            m = v;
    Point_Along_Line(x1, y1, x2, y2, 1000.0 * m, 0, x, y);
}

/* ---- Result blocks of points ---- */

struct PointBlock {
    double** x;
    double** y;
    int capacity;
    int count;
};

static void _Block_Reserve(PointBlock* block, int capacity)
{
    if (capacity < 1)
        capacity = 1;
    *block->x = (double*)Realloc_Memory(*block->x, sizeof(double) * (size_t)capacity, 0);
    *block->y = (double*)Realloc_Memory(*block->y, sizeof(double) * (size_t)capacity, 0);
    block->capacity = capacity;
}

static void _Block_Start(PointBlock* block, double** x, double** y, int capacity)
{
    block->x = x;
    block->y = y;
    block->count = 0;
    _Block_Reserve(block, capacity);
}

/* Grows the blocks on demand: a polyline can meet a circle twice per
   segment, and polygons can cross more often than they have vertices. */
static void _Block_Append(PointBlock* block, double x, double y)
{
    if (block->count >= block->capacity)
        _Block_Reserve(block, 2 * block->capacity);
    (*block->x)[block->count] = x;
    (*block->y)[block->count] = y;
    block->count++;
}

/* Trims the blocks to the count, or frees them when it is 0. */
static int _Block_Finish(PointBlock* block)
{
    if (block->count == 0) {
        Free_Memory(block->x);
        Free_Memory(block->y);
        return 0;
    }
    _Block_Reserve(block, block->count);
    return block->count;
}

/* ---- Lines and segments ---- */

int Line_Intersection(double x1, double y1, double x2, double y2, double x3, double y3,
                      double x4, double y4, double* x, double* y)
{
    double m1, b1, m2, b2;
    int vertical1 = _Slope_Form(x1, y1, x2, y2, &m1, &b1);
    int vertical2 = _Slope_Form(x3, y3, x4, y4, &m2, &b2);
    if ((vertical1 && vertical2) || std::fabs(m1 - m2) < 1e-5) {
        *x = 0.0;
        *y = 0.0;
        return 1;
    }
    if (vertical1) {
        *x = x1;
        *y = x1 * m2 + b2;
    } else if (vertical2) {
        *x = x3;
        *y = x3 * m1 + b1;
    } else {
        *x = (b2 - b1) / (m1 - m2);
        *y = *x * m1 + b1;
    }
    return 0;
}

int Segment_Intersection(double x1, double y1, double x2, double y2, double x3, double y3,
                         double x4, double y4, double* x, double* y)
{
    if (Line_Intersection(x1, y1, x2, y2, x3, y3, x4, y4, x, y) != 0)
        return 0;
    return _On_Segment(*x, *y, x1, y1, x2, y2, 5) && _On_Segment(*x, *y, x3, y3, x4, y4, 5);
}

int Ray_Segment_Intersection(double x1, double y1, double x2, double y2, double x3, double y3,
                             double x4, double y4, double* x, double* y)
{
    double largest = x3;
    const double others[3] = {y3, x4, y4};
    for (double v : others)
        if (v > largest)
            largest = v;
    double ex, ey;
    _Far_Point(x1, y1, x2, y2, largest, &ex, &ey);
    return Segment_Intersection(x1, y1, ex, ey, x3, y3, x4, y4, x, y);
}

int Line_Segment_Intersection(double* x, double* y, const double* line_x, const double* line_y,
                              const double* segment_x, const double* segment_y)
{
    if (Line_Intersection(line_x[0], line_y[0], line_x[1], line_y[1], segment_x[0], segment_y[0],
                          segment_x[1], segment_y[1], x, y)
        != 0) {
        /* parallel: the segment lies on the line when its first point does */
        LineFrame f;
        Get_Line_Frame(line_x[0], line_y[0], line_x[1], line_y[1], &f);
        double v = (segment_y[0] - line_y[1]) * f.c - (segment_x[0] - line_x[1]) * f.s;
        return Round_to_Decimals(std::fabs(v), 8) == 0 ? 2 : 0;
    }
    return _On_Segment(*x, *y, segment_x[0], segment_y[0], segment_x[1], segment_y[1], 8);
}

static void _Order(double* low, double* high)
{
    if (*low > *high) {
        double t = *low;
        *low = *high;
        *high = t;
    }
}

int Parallel_Segment_Overlap(double x1, double y1, double x2, double y2, double x3, double y3,
                             double x4, double y4, double* low_x, double* low_y, double* high_x,
                             double* high_y)
{
    _Order(&x1, &x2);
    _Order(&y1, &y2);
    _Order(&x3, &x4);
    _Order(&y3, &y4);
    double m1 = std::fabs(x2 - x1) < 1e-5 ? VERTICAL_SLOPE : (y2 - y1) / (x2 - x1);
    double m2 = std::fabs(x4 - x3) < 1e-5 ? VERTICAL_SLOPE : (y4 - y3) / (x4 - x3);
    if (std::fabs(m1 - m2) >= 1e-5)
        return 0;
    if (x1 > x4 || x3 > x2)
        return 0;
    double lx = x1 > x3 ? x1 : x3;
    double hx = x2 < x4 ? x2 : x4;
    double ly, hy;
    if (std::fabs(m1) >= 1e-5) {
        if (y1 > y4 || y3 > y2)
            return 0;
        ly = y1 > y3 ? y1 : y3;
        hy = y2 < y4 ? y2 : y4;
    } else {
        if (y1 != y3)
            return 0;
        ly = y1;
        hy = y1;
    }
    *low_x = lx;
    *low_y = ly;
    *high_x = hx;
    *high_y = hy;
    return 1;
}

/* ---- Circles ---- */

static double _Clamped_Asin(double v)
{
    return std::asin(v > 1.0 ? 1.0 : (v < -1.0 ? -1.0 : v));
}

int Circle_Overlap(double r1, double r2, double d, double* area, double* width, double* chord)
{
    *area = 0.0;
    *width = 0.0;
    *chord = 0.0;
    if (r1 + r2 - d < 0)
        return 0;
    *width = r1 + r2 - d;
    if (d + r1 <= r2) {
        *area = PI * r1 * r1;
        *width = 2 * r1;
        *chord = 2 * r1;
        return 1;
    }
    if (d + r2 <= r1) {
        *area = PI * r2 * r2;
        *width = 2 * r2;
        *chord = 2 * r2;
        return 1;
    }
    /* chord from the triangle of the radii and the centre distance (Heron) */
    double s = (r1 + r2 + d) / 2;
    double heron = s * (s - r1) * (s - r2) * (s - d);
    double c = 4 / d * std::sqrt(heron > 0 ? heron : 0.0);
    double a1 = 2 * _Clamped_Asin(c / (2 * r1));
    double a2 = 2 * _Clamped_Asin(c / (2 * r2));
    double A1 = r1 * r1 / 2 * (a1 - std::sin(a1));
    double A2 = r2 * r2 / 2 * (a2 - std::sin(a2));
    double reach = std::sqrt(d * d + c * c / 4);
    if (r2 < r1 && reach < r1) {
        double q = std::sin(a1 / 4);
        *width = 2 * r1 * q * q + r2;
        A2 = PI * r2 * r2 - A2;
    } else if (r1 < r2 && reach < r2) {
        double q = std::sin(a2 / 4);
        *width = 2 * r2 * q * q + r1;
        A1 = PI * r1 * r1 - A1;
    }
    *area = A1 + A2;
    *chord = c;
    return 1;
}

double Circle_Overlap_Area(double r1, double r2, double d)
{
    double area, width, chord;
    Circle_Overlap(r1, r2, d, &area, &width, &chord);
    return area;
}

int Line_Circle_Intersection(double cx, double cy, double r, const double* line_x,
                             const double* line_y, double* out_x, double* out_y)
{
    LineFrame f;
    Get_Line_Frame(line_x[0], line_y[0], line_x[1], line_y[1], &f);
    double uc = cx * f.c + cy * f.s;
    double vc = cy * f.c - cx * f.s;
    double q = line_y[0] * f.c - line_x[0] * f.s;
    double d = vc - q;
    if (Round_to_Decimals(std::fabs(d) - r, 5) > 0)
        return 0;
    if (Round_to_Decimals(std::fabs(std::fabs(d) - r), 5) == 0) {
        out_x[0] = out_x[1] = uc * f.c - q * f.s;
        out_y[0] = out_y[1] = uc * f.s + q * f.c;
        return 1;
    }
    double h = std::sqrt(r * r - d * d);
    out_x[0] = (uc - h) * f.c - q * f.s;
    out_y[0] = (uc - h) * f.s + q * f.c;
    out_x[1] = (uc + h) * f.c - q * f.s;
    out_y[1] = (uc + h) * f.s + q * f.c;
    return 2;
}

int Segment_Circle_Intersection(double cx, double cy, double r, const double* segment_x,
                                const double* segment_y, int ends, double* out_x, double* out_y)
{
    out_x[0] = out_x[1] = 0.0;
    out_y[0] = out_y[1] = 0.0;
    double px[2], py[2];
    if (Line_Circle_Intersection(cx, cy, r, segment_x, segment_y, px, py) < 2)
        return 0;
    /* one condition on the ends for both points */
    int ends_free = ends
        || !(_Same_Point(px[0], py[0], segment_x[0], segment_y[0], 5)
             || _Same_Point(px[1], py[1], segment_x[1], segment_y[1], 5));
    int count = 0;
    for (int i = 0; i < 2; i++) {
        if (ends_free
            && _On_Segment(px[i], py[i], segment_x[0], segment_y[0], segment_x[1], segment_y[1],
                           5)) {
            out_x[count] = px[i];
            out_y[count] = py[i];
            count++;
        }
    }
    return count;
}

int Segment_Circle_Intersection_Ends(double cx, double cy, double r, const double* segment_x,
                                     const double* segment_y, double* out_x, double* out_y)
{
    return Segment_Circle_Intersection(cx, cy, r, segment_x, segment_y, 1, out_x, out_y);
}

int Ray_Circle_Intersection(double cx, double cy, double r, const double* x, const double* y,
                            double* out_x, double* out_y)
{
    double sx[2] = {x[0], 0.0}, sy[2] = {y[0], 0.0};
    _Far_Point(x[0], y[0], x[1], y[1], -1e300, &sx[1], &sy[1]);
    return Segment_Circle_Intersection(cx, cy, r, sx, sy, 1, out_x, out_y);
}

int Point_In_Circle(double x, double y, double r, double cx, double cy)
{
    double e = _Distance(x, y, cx, cy) - r;
    if (Round_to_Decimals(std::fabs(e), 5) == 0)
        return 2;
    return Round_to_Decimals(e, 5) < 0 ? 1 : 0;
}

/* ---- Polygons and polylines ---- */

int Polyline_Circle_Intersections(int n, const double* x, const double* y, int closed,
                                  double cx, double cy, double r, double** result_x,
                                  double** result_y)
{
    (void)closed; /* the vertices always form an open polyline */
    if (n < 2) {
        Free_Memory(result_x);
        Free_Memory(result_y);
        return 0;
    }
    PointBlock block;
    _Block_Start(&block, result_x, result_y, n);
    for (int i = 0; i + 1 < n; i++) {
        double px[2], py[2];
        int found = Segment_Circle_Intersection_Ends(cx, cy, r, x + i, y + i, px, py);
        for (int k = 0; k < found; k++)
            _Block_Append(&block, px[k], py[k]);
    }
    return _Block_Finish(&block);
}

int Polyline_Circle_Intersections_10(int n, const double* x, const double* y, int closed,
                                     double cx, double cy, double r, double* out_x,
                                     double* out_y)
{
    (void)closed;
    int count = 0;
    for (int i = 0; i + 1 < n; i++) {
        double px[2], py[2];
        int found = Segment_Circle_Intersection_Ends(cx, cy, r, x + i, y + i, px, py);
        for (int k = 0; k < found; k++) {
            out_x[count] = px[k];
            out_y[count] = py[k];
            count++;
        }
        if (count > 9)
            return count;
    }
    return count;
}

static int _Edge_Count(int n, int closed)
{
    return closed ? n : n - 1;
}

/* Edge i of a polygon or polyline as two-point arrays. */
static void _Edge(int n, const double* x, const double* y, int i, double* ex, double* ey)
{
    int j = (i + 1) % n;
    ex[0] = x[i];
    ey[0] = y[i];
    ex[1] = x[j];
    ey[1] = y[j];
}

int Line_Polygon_Intersections(int n, const double* x, const double* y, int closed,
                               const double* line_x, const double* line_y, double** result_x,
                               double** result_y)
{
    PointBlock block;
    _Block_Start(&block, result_x, result_y, n);
    if (n >= (closed ? 1 : 2)) {
        for (int i = 0; i < _Edge_Count(n, closed); i++) {
            double ex[2], ey[2], px, py;
            _Edge(n, x, y, i, ex, ey);
            if (Line_Segment_Intersection(&px, &py, line_x, line_y, ex, ey) != 1)
                continue;
            /* a point found again on the next edge (a vertex) is kept once */
            if (block.count > 0
                && _Same_Point(px, py, (*result_x)[block.count - 1], (*result_y)[block.count - 1],
                               6))
                continue;
            _Block_Append(&block, px, py);
        }
    }
    return _Block_Finish(&block);
}

int Line_Polygon_Intersections_10(int n, const double* x, const double* y, int closed,
                                  const double* line_x, const double* line_y, double* out_x,
                                  double* out_y)
{
    int count = 0;
    if (n < (closed ? 1 : 2))
        return 0;
    for (int i = 0; i < _Edge_Count(n, closed); i++) {
        double ex[2], ey[2], px, py;
        _Edge(n, x, y, i, ex, ey);
        if (Line_Segment_Intersection(&px, &py, line_x, line_y, ex, ey) != 1)
            continue;
        if (count > 0 && _Same_Point(px, py, out_x[count - 1], out_y[count - 1], 5))
            continue;
        out_x[count] = px;
        out_y[count] = py;
        count++;
        if (count == 10)
            return count;
    }
    return count;
}

int Segment_Polygon_Intersections(int n, const double* x, const double* y, int closed,
                                  double x1, double y1, double x2, double y2, double** result_x,
                                  double** result_y)
{
    PointBlock block;
    _Block_Start(&block, result_x, result_y, n);
    for (int i = 0; i < _Edge_Count(n, closed); i++) {
        double ex[2], ey[2], px, py;
        _Edge(n, x, y, i, ex, ey);
        if (Segment_Intersection(ex[0], ey[0], ex[1], ey[1], x1, y1, x2, y2, &px, &py) == 1)
            _Block_Append(&block, px, py);
    }
    /* the first point found again on the closing edge */
    if (closed && block.count >= 2 && (*result_x)[block.count - 1] == (*result_x)[0]
        && (*result_y)[block.count - 1] == (*result_y)[0])
        block.count--;
    return _Block_Finish(&block);
}

int Segment_Polygon_Intersections_10(int n, const double* x, const double* y, int closed,
                                     double x1, double y1, double x2, double y2, double* out_x,
                                     double* out_y)
{
    int count = 0;
    for (int i = 0; i < _Edge_Count(n, closed); i++) {
        double ex[2], ey[2], px, py;
        _Edge(n, x, y, i, ex, ey);
        if (Segment_Intersection(ex[0], ey[0], ex[1], ey[1], x1, y1, x2, y2, &px, &py) != 1)
            continue;
        out_x[count] = px;
        out_y[count] = py;
        count++;
        if (count > 9)
            return count;
    }
    return count;
}

int Polygon_Polygon_Intersections(int na, const double* xa, const double* ya, int closed_a,
                                  int nb, const double* xb, const double* yb, int closed_b,
                                  double** result_x, double** result_y)
{
    PointBlock block;
    _Block_Start(&block, result_x, result_y, na + nb);
    double* edge_x = nullptr;
    double* edge_y = nullptr;
    for (int i = 0; i < _Edge_Count(na, closed_a); i++) {
        double ex[2], ey[2];
        _Edge(na, xa, ya, i, ex, ey);
        int found = Segment_Polygon_Intersections(nb, xb, yb, closed_b, ex[0], ey[0], ex[1],
                                                  ey[1], &edge_x, &edge_y);
        for (int k = 0; k < found; k++) {
            if (k == 0 && block.count > 0 && edge_x[0] == (*result_x)[block.count - 1]
                && edge_y[0] == (*result_y)[block.count - 1])
                continue;
            _Block_Append(&block, edge_x[k], edge_y[k]);
        }
    }
    Free_Memory(&edge_x);
    Free_Memory(&edge_y);
    return _Block_Finish(&block);
}

/* ---- Containment ---- */

static int _Near(double x1, double y1, double x2, double y2)
{
    return std::fabs(x1 - x2) < 1e-5 && std::fabs(y1 - y2) < 1e-5;
}

static int _Within(double p, double a, double b)
{
    double low = a < b ? a : b, high = a < b ? b : a;
    return p >= low - 1e-5 && p <= high + 1e-5;
}

/* One cast of the ray from P towards F: 0 or 1 (parity), 2 on the
   boundary, -1 when the ray met a vertex and the cast is abandoned. */
static int _Cast_Ray(int n, const double* x, const double* y, double px, double py, double fx,
                     double fy)
{
    /* a ray with |px - fx| < 1e-5 is the vertical line x = px (slope form) */
    int count = 0;
    for (int i = 0; i < n; i++) {
        int j = (i + 1) % n;
        if (_Near(x[i], y[i], px, py) || _Near(x[j], y[j], px, py))
            return 2;
        double ix, iy;
        if (Line_Intersection(x[i], y[i], x[j], y[j], px, py, fx, fy, &ix, &iy) != 0)
            continue;
        if (_Near(ix, iy, x[i], y[i]) || _Near(ix, iy, x[j], y[j]))
            return _Near(ix, iy, px, py) ? 2 : -1;
        if (_Within(ix, x[i], x[j]) && _Within(iy, y[i], y[j])) {
            if (Point_Line_Distance(px, py, x[i], y[i], x[j], y[j]) < 1e-5)
                return 2;
            if (ix >= px && iy >= py)
                count++;
        }
    }
    return count % 2;
}

int Locate_Point_In_Polygon(int n, const double* x, const double* y, double px, double py)
{
    if (x == nullptr || y == nullptr || n < 1)
        return -1;
    if (n < 3)
        return 0;
    double largest_x = x[Extreme_Index(n, x, 1)];
    double largest_y = y[Extreme_Index(n, y, 1)];
    double fx = largest_x > 0.5 ? 2 * largest_x : 1.0;
    double fy = largest_y > 0.5 ? 2 * largest_y : 1.0;
    for (int attempt = 1; attempt <= 5; attempt++) {
        int result = _Cast_Ray(n, x, y, px, py, fx, fy);
        if (result >= 0)
            return result;
        /* the ray met a vertex: move the far point and cast again */
        if (attempt % 2 == 1)
            fx *= 1.5;
        else
            fy *= 1.5;
    }
    return 0;
}

double Polygon_Length_Inside(int na, const double* xa, const double* ya, int nb, const double* xb,
                             const double* yb)
{
    if (na < 1 || nb < 1)
        return 0.0;
    double* cx = (double*)Realloc_Memory(nullptr, sizeof(double) * (size_t)nb, 0);
    double* cy = (double*)Realloc_Memory(nullptr, sizeof(double) * (size_t)nb, 0);
    double qx = xa[na - 1], qy = ya[na - 1];
    int q = Locate_Point_In_Polygon(nb, xb, yb, qx, qy) != 0;
    double sum = 0.0;
    for (int k = 0; k < na; k++) {
        double px = xa[k], py = ya[k];
        int p = Locate_Point_In_Polygon(nb, xb, yb, px, py) != 0;
        int m = 0;
        for (int i = 0; i < nb; i++) {
            int j = (i + 1) % nb;
            double ix, iy;
            if (Line_Intersection(qx, qy, px, py, xb[i], yb[i], xb[j], yb[j], &ix, &iy) != 0)
                continue;
            if (_On_Segment(ix, iy, xb[i], yb[i], xb[j], yb[j], 5)
                && _On_Segment(ix, iy, qx, qy, px, py, 5)) {
                cx[m] = ix;
                cy[m] = iy;
                m++;
            }
        }
        if (m >= 2 && cx[m - 1] == cx[0] && cy[m - 1] == cy[0])
            m--;
        if (m == 0) {
            if (q && p)
                sum += _Distance(qx, qy, px, py);
        } else {
            if (q) {
                sum += _Distance(qx, qy, cx[0], cy[0]);
                for (int j = 2; j < m; j += 2)
                    sum += _Distance(cx[j - 1], cy[j - 1], cx[j], cy[j]);
            } else {
                for (int j = 1; j < m; j += 2)
                    sum += _Distance(cx[j - 1], cy[j - 1], cx[j], cy[j]);
            }
            if (p)
                sum += _Distance(cx[m - 1], cy[m - 1], px, py);
        }
        qx = px;
        qy = py;
        q = p;
    }
    Free_Memory(&cx);
    Free_Memory(&cy);
    return sum;
}

int Polygon_Overlap(int na, const double* xa, const double* ya, int nb, const double* xb,
                    const double* yb, double* area, double* width, double* height)
{
    *area = 0.0;
    *width = -2e100;
    *height = -2e100;
    double min_x = 1e100, min_y = 1e100, max_x = -1e100, max_y = -1e100;
    for (int i = 0; i < na; i++) {
        min_x = std::fmin(min_x, xa[i]);
        max_x = std::fmax(max_x, xa[i]);
        min_y = std::fmin(min_y, ya[i]);
        max_y = std::fmax(max_y, ya[i]);
    }
    for (int i = 0; i < nb; i++) {
        min_x = std::fmin(min_x, xb[i]);
        max_x = std::fmax(max_x, xb[i]);
        min_y = std::fmin(min_y, yb[i]);
        max_y = std::fmax(max_y, yb[i]);
    }
    double W = max_x - min_x, H = max_y - min_y;
    /* a box without extent has no cells to sample */
    if (!(W > 0) || !(H > 0))
        return 0;
    int rows, columns;
    if (W > H) {
        rows = 100;
        columns = (int)std::fmin(200.0, 100.0 * W / H);
    } else {
        columns = 100;
        rows = (int)std::fmin(200.0, 100.0 * H / W);
    }
    if (rows < 1 || columns < 1)
        return 0;
    double cell_w = W / columns, cell_h = H / rows;
    double lo_x = 1e100, lo_y = 1e100, hi_x = -1e100, hi_y = -1e100;
    for (int r = 0; r < rows; r++) {
        double sy = min_y + (r + 0.5) * cell_h;
        for (int c = 0; c < columns; c++) {
            double sx = min_x + (c + 0.5) * cell_w;
            if (Locate_Point_In_Polygon(na, xa, ya, sx, sy) == 0
                || Locate_Point_In_Polygon(nb, xb, yb, sx, sy) == 0)
                continue;
            *area += cell_w * cell_h;
            lo_x = std::fmin(lo_x, sx);
            hi_x = std::fmax(hi_x, sx);
            lo_y = std::fmin(lo_y, sy);
            hi_y = std::fmax(hi_y, sy);
        }
    }
    if (hi_x >= lo_x) {
        *width = hi_x - lo_x;
        *height = hi_y - lo_y;
    }
    return *area > 0 ? 1 : 0;
}

double Polygon_Overlap_Area(int na, const double* xa, const double* ya, int nb, const double* xb,
                            const double* yb)
{
    double area, width, height;
    if (Polygon_Overlap(na, xa, ya, nb, xb, yb, &area, &width, &height) == 1)
        return area;
    return 0.0;
}

int Count_Self_Intersections(int n, const double* x, const double* y, int closed)
{
    if (closed ? n < 2 : n < 3)
        return 0;
    int first_edges = closed ? n - 1 : n - 2;
    int last_edge = closed ? n - 1 : n - 2;
    int count = 0;
    for (int k = 0; k < first_edges; k++) {
        double kx[2], ky[2];
        _Edge(n, x, y, k, kx, ky);
        for (int i = k + 1; i <= last_edge; i++) {
            double ex[2], ey[2], px, py;
            _Edge(n, x, y, i, ex, ey);
            if (Line_Intersection(kx[0], ky[0], kx[1], ky[1], ex[0], ey[0], ex[1], ey[1], &px,
                                  &py)
                != 0)
                continue;
            if (!_On_Segment(px, py, kx[0], ky[0], kx[1], ky[1], 5)
                || !_On_Segment(px, py, ex[0], ey[0], ex[1], ey[1], 5))
                continue;
            /* shared vertices of neighbouring edges never count */
            if (_Same_Point(px, py, kx[0], ky[0], 5) || _Same_Point(px, py, kx[1], ky[1], 5))
                continue;
            count++;
        }
    }
    return count;
}
