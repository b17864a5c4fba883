/* 2-D geometry: section values of plane polygons and polygon shaping
   (orientation, cutting, scaling, offsets, clean-up). */
#include <cmath>
#include <cstring>
#include <limits>

#include "itools/geomlib.h"
#include "itools/numlib.h"
#include "itools/tolm.h"

/* The doubles nearest to 1/6, 1/12 and 1/24, applied as multiplications. */
static const double SIXTH = 0.16666666666666666;
static const double TWELFTH = 0.08333333333333333;
static const double TWENTY_FOURTH = 0.041666666666666664;

/* ---- Section values ----
   For the edge i -> i + 1: c_i = y_i * z_(i+1) - y_(i+1) * z_i. */

enum MomentKind {
    SIGNED_AREA,
    STATIC_Y,
    STATIC_Z,
    SECOND_Y,
    SECOND_Z,
    PRODUCT
};

static double _Edge_Sum(int n, const double* y, const double* z, MomentKind kind)
{
    double sum = 0.0;
    for (int i = 0; i < n; i++) {
        int j = i + 1 < n ? i + 1 : 0;
        double c = y[i] * z[j] - y[j] * z[i];
        switch (kind) {
        case SIGNED_AREA:
            sum += c;
            break;
        case STATIC_Y:
            sum += c * (z[i] + z[j]);
            break;
        case STATIC_Z:
            sum += c * (y[i] + y[j]);
            break;
        case SECOND_Y:
            sum += c * (z[i] * z[i] + z[i] * z[j] + z[j] * z[j]);
            break;
        case SECOND_Z:
            sum += c * (y[i] * y[i] + y[i] * y[j] + y[j] * y[j]);
            break;
        case PRODUCT:
            sum += c * (2 * y[i] * z[i] + y[i] * z[j] + y[j] * z[i] + 2 * y[j] * z[j]);
            break;
        }
    }
    return sum;
}

int Polygon_Centroid(int n, const double* y, const double* z, double* yc, double* zc)
{
    *yc = 0.0;
    *zc = 0.0;
    if (n < 1) {
        *yc = std::numeric_limits<double>::quiet_NaN();
        *zc = std::numeric_limits<double>::quiet_NaN();
        return 0;
    }
    double signed_area = _Edge_Sum(n, y, z, SIGNED_AREA) / 2;
    *yc = _Edge_Sum(n, y, z, STATIC_Z) * SIXTH / signed_area;
    *zc = _Edge_Sum(n, y, z, STATIC_Y) * SIXTH / signed_area;
    return 0;
}

PolygonPoint Polygon_Centroid_Point(int n, const double* y, const double* z)
{
    PolygonPoint point;
    Polygon_Centroid(n, y, z, &point.y, &point.z);
    return point;
}

double Polygon_Area(int n, const double* y, const double* z)
{
    if (n <= 0)
        return 0.0;
    return std::fabs(_Edge_Sum(n, y, z, SIGNED_AREA)) / 2;
}

double Polygon_Perimeter(int n, const double* y, const double* z)
{
    double sum = 0.0;
    for (int i = 0; i < n; i++) {
        int j = i + 1 < n ? i + 1 : 0;
        sum += std::sqrt((y[i] - y[j]) * (y[i] - y[j]) + (z[i] - z[j]) * (z[i] - z[j]));
    }
    return sum;
}

double Polygon_Static_Moment_Y(int n, const double* y, const double* z)
{
    return _Edge_Sum(n, y, z, STATIC_Y) * SIXTH;
}

double Polygon_Static_Moment_Z(int n, const double* y, const double* z)
{
    return _Edge_Sum(n, y, z, STATIC_Z) * SIXTH;
}

double Polygon_Second_Moment_Y(int n, const double* y, const double* z)
{
    return _Edge_Sum(n, y, z, SECOND_Y) * TWELFTH;
}

double Polygon_Second_Moment_Z(int n, const double* y, const double* z)
{
    return _Edge_Sum(n, y, z, SECOND_Z) * TWELFTH;
}

double Polygon_Product_Moment(int n, const double* y, const double* z)
{
    return _Edge_Sum(n, y, z, PRODUCT) * TWENTY_FOURTH;
}

int Polygon_Equivalent_Rectangle(int n, double* y, double* z, double* width, double* height,
                                 double* angle)
{
    double yc, zc;
    Polygon_Centroid(n, y, z, &yc, &zc);
    for (int i = 0; i < n; i++) {
        y[i] -= yc;
        z[i] -= zc;
    }
    double A = Polygon_Area(n, y, z);
    double Iy = Polygon_Second_Moment_Y(n, y, z);
    double Iz = Polygon_Second_Moment_Z(n, y, z);
    double Iyz = Polygon_Product_Moment(n, y, z);
    double D = Iy - Iz, S = Iy + Iz;
    double phi = std::atan(2 * Iyz / D) / 2;
    double I1 = (S + D * std::cos(2 * phi)) / 2 + Iyz * std::sin(2 * phi);
    double I2 = (S - D * std::cos(2 * phi)) / 2 - Iyz * std::sin(2 * phi);
    double h = std::sqrt(A * std::sqrt(I1 / I2));
    *height = h;
    *width = A / h;
    *angle = phi;
    return 0;
}

/* ---- Shaping ---- */

static double _Signed_Area(int n, const double* x, const double* y)
{
    return _Edge_Sum(n, x, y, SIGNED_AREA) / 2;
}

void Orient_Polygon(int n, double* x, double* y, int flag)
{
    if (n <= 0)
        return;
    double A = _Signed_Area(n, x, y);
    int counterclockwise = flag & 1;
    if (!(counterclockwise ? A < 0 : A > 0))
        return;
    double* tx = (double*)Realloc_Memory(nullptr, sizeof(double) * (size_t)n, 0);
    double* ty = (double*)Realloc_Memory(nullptr, sizeof(double) * (size_t)n, 0);
    for (int i = 0; i < n; i++) {
        tx[i] = x[n - 1 - i];
        ty[i] = y[n - 1 - i];
    }
    memcpy(x, tx, sizeof(double) * (size_t)n);
    memcpy(y, ty, sizeof(double) * (size_t)n);
    Free_Memory(&tx);
    Free_Memory(&ty);
}

void Make_Polygon_Counterclockwise(int n, double* x, double* y)
{
    Orient_Polygon(n, x, y, 1);
}

void Make_Polygon_Clockwise(int n, double* x, double* y)
{
    Orient_Polygon(n, x, y, 0);
}

void Flip_Polygon_Y(int n, const double* x, const double* y, double h, double* out_x,
                    double* out_y)
{
    for (int i = 0; i < n; i++) {
        out_x[i] = x[i];
        out_y[i] = h - y[i];
    }
    Orient_Polygon(n, out_x, out_y, 1);
}

/* Appends to blocks of the caller that grow on demand: a line can cut a
   non-convex polygon more often than the n + 2 points the blocks start
   with. */
static void _Append_Grown(double** x, double** y, int* capacity, int* count, double px,
                          double py)
{
    if (*count >= *capacity) {
        *capacity *= 2;
        *x = (double*)Realloc_Memory(*x, sizeof(double) * (size_t)*capacity, 0);
        *y = (double*)Realloc_Memory(*y, sizeof(double) * (size_t)*capacity, 0);
    }
    (*x)[*count] = px;
    (*y)[*count] = py;
    (*count)++;
}

int Cut_Polygon_By_Line(int n, const double* x, const double* y, const double* line_x,
                        const double* line_y, int* count, double** result_x, double** result_y)
{
    int capacity = n + 2 > 1 ? n + 2 : 1;
    *result_x = (double*)Realloc_Memory(*result_x, sizeof(double) * (size_t)capacity, 0);
    *result_y = (double*)Realloc_Memory(*result_y, sizeof(double) * (size_t)capacity, 0);
    LineFrame f;
    Get_Line_Frame(line_x[0], line_y[0], line_x[1], line_y[1], &f);
    int cut = 0;
    *count = 0;
    for (int i = 0; i < n; i++) {
        int j = i + 1 < n ? i + 1 : 0;
        /* strictly left of the directed line, at 4 decimals */
        if (Round_to_Decimals((y[i] - line_y[0]) * f.c + (line_x[0] - x[i]) * f.s, 4) > 0)
            _Append_Grown(result_x, result_y, &capacity, count, x[i], y[i]);
        double ex[2] = {x[i], x[j]}, ey[2] = {y[i], y[j]};
        double px, py;
        if (Line_Segment_Intersection(&px, &py, line_x, line_y, ex, ey) == 1) {
            _Append_Grown(result_x, result_y, &capacity, count, px, py);
            cut = 1;
        }
    }
    return cut;
}

int Scale_Polygon(int n, double* x, double* y, double factor)
{
    if (n <= 0)
        return 0;
    double cx, cy;
    Polygon_Centroid(n, x, y, &cx, &cy);
    for (int i = 0; i < n; i++) {
        x[i] = cx + factor * (x[i] - cx);
        y[i] = cy + factor * (y[i] - cy);
    }
    return 0;
}

/* Moves a coordinate relative to the centre outwards by d; one on the
   centre's line (4 decimals) stays. */
static double _Grow_Away(double u, double d)
{
    if (Round_to_Decimals(u, 4) < 0)
        u -= d;
    if (Round_to_Decimals(u, 4) > 0)
        u += d;
    return u;
}

int Grow_Polygon(int n, double* x, double* y, double dx, double dy)
{
    if (n <= 0)
        return 0;
    double cx, cy;
    Polygon_Centroid(n, x, y, &cx, &cy);
    for (int i = 0; i < n; i++) {
        x[i] = cx + _Grow_Away(x[i] - cx, dx);
        y[i] = cy + _Grow_Away(y[i] - cy, dy);
    }
    return 0;
}

int Offset_Polygon_Corners(int n, double* x, double* y, double d)
{
    if (n < 1)
        return 0;
    double cx, cy;
    Polygon_Centroid(n, x, y, &cx, &cy);
    double* tx = (double*)Realloc_Memory(nullptr, sizeof(double) * (size_t)n, 0);
    double* ty = (double*)Realloc_Memory(nullptr, sizeof(double) * (size_t)n, 0);
    for (int i = 0; i < n; i++) {
        tx[i] = x[i] - cx;
        ty[i] = y[i] - cy;
    }
    /* angles and inside tests on the unmoved copy */
    for (int i = 0; i < n; i++) {
        int prev = i > 0 ? i - 1 : n - 1;
        int next = i + 1 < n ? i + 1 : 0;
        double a = Calc_Line_Angle(tx[prev], ty[prev], tx[i], ty[i]);
        double b = Calc_Line_Angle(tx[next], ty[next], tx[i], ty[i]);
        double m = (a + b) / 2;
        double ox = d * std::cos(m), oy = d * std::sin(m);
        if (Locate_Point_In_Polygon(n, tx, ty, tx[i] + ox, ty[i] + oy) == 0) {
            x[i] = tx[i] + ox + cx;
            y[i] = ty[i] + oy + cy;
        } else {
            x[i] = tx[i] - ox + cx;
            y[i] = ty[i] - oy + cy;
        }
    }
    Free_Memory(&tx);
    Free_Memory(&ty);
    return 0;
}

/* The shift of the segment P -> Q by d to its left; (d, 0) for a segment
   of zero length. */
static void _Segment_Shift(double px, double py, double qx, double qy, double d, double* sx,
                           double* sy)
{
    double length = std::sqrt((qx - px) * (qx - px) + (qy - py) * (qy - py));
    if (length == 0) {
        *sx = d;
        *sy = 0.0;
        return;
    }
    *sx = d * -(qy - py) / length;
    *sy = d * (qx - px) / length;
}

struct ShiftedSegment {
    double x1, y1, x2, y2;
};

static ShiftedSegment _Shifted(double px, double py, double qx, double qy, double d)
{
    double sx, sy;
    _Segment_Shift(px, py, qx, qy, d, &sx, &sy);
    return ShiftedSegment{px + sx, py + sy, qx + sx, qy + sy};
}

/* The joint of two shifted segments: the intersection of their lines, or
   for parallel lines the midpoint of the first one's end and the second
   one's start. */
static void _Joint(const ShiftedSegment& a, const ShiftedSegment& b, double* x, double* y)
{
    if (Line_Intersection(a.x1, a.y1, a.x2, a.y2, b.x1, b.y1, b.x2, b.y2, x, y) != 0) {
        *x = (a.x2 + b.x1) / 2;
        *y = (a.y2 + b.y1) / 2;
    }
}

void Offset_Polyline(double* x, double* y, int count, double d)
{
    int m = count < 0 ? -count : count;
    int closed = count > 0;
    if (m <= 1 || m > 99)
        return;
    /* joints recomputed without a shift give back the points */
    if (std::fabs(d) < 1e-5)
        d = 0.0;
    double ox[99], oy[99];
    memcpy(ox, x, sizeof(double) * (size_t)m);
    memcpy(oy, y, sizeof(double) * (size_t)m);

    ShiftedSegment first = _Shifted(ox[0], oy[0], ox[1], oy[1], d);
    x[0] = first.x1;
    y[0] = first.y1;
    x[1] = first.x2;
    y[1] = first.y2;
    if (m == 2)
        return;
    ShiftedSegment previous = first;
    for (int k = 1; k + 1 < m; k++) {
        ShiftedSegment s = _Shifted(ox[k], oy[k], ox[k + 1], oy[k + 1], d);
        _Joint(previous, s, &x[k], &y[k]);
        x[k + 1] = s.x2;
        y[k + 1] = s.y2;
        previous = s;
    }
    if (closed) {
        ShiftedSegment closing = _Shifted(ox[m - 1], oy[m - 1], ox[0], oy[0], d);
        _Joint(closing, first, &x[0], &y[0]);
        _Joint(previous, closing, &x[m - 1], &y[m - 1]);
    }
}

int Remove_Concave_Vertices(int n, double* x, double* y)
{
    if (n <= 0)
        return 0;
    double* tx = (double*)Realloc_Memory(nullptr, sizeof(double) * (size_t)n, 0);
    double* ty = (double*)Realloc_Memory(nullptr, sizeof(double) * (size_t)n, 0);
    memcpy(tx, x, sizeof(double) * (size_t)n);
    memcpy(ty, y, sizeof(double) * (size_t)n);
    int kept = 0;
    for (int i = 0; i < n; i++) {
        int prev = i > 0 ? i - 1 : n - 1;
        int next = i + 1 < n ? i + 1 : 0;
        double turn = (tx[i] - tx[prev]) * (ty[next] - ty[i])
            - (ty[i] - ty[prev]) * (tx[next] - tx[i]);
        if (turn >= 0) {
            x[kept] = tx[i];
            y[kept] = ty[i];
            kept++;
        }
    }
    Free_Memory(&tx);
    Free_Memory(&ty);
    return kept;
}

int Remove_Duplicate_Points(int n, double* x, double* y)
{
    if (n <= 0)
        return 0;
    /* the first vertex may be overwritten before the last is compared */
    double x0 = x[0], y0 = y[0];
    int kept = 0;
    for (int j = 0; j < n; j++) {
        double nx = j + 1 < n ? x[j + 1] : x0;
        double ny = j + 1 < n ? y[j + 1] : y0;
        if (Round_to_Decimals(std::fabs(x[j] - nx), 5) == 0
            && Round_to_Decimals(std::fabs(y[j] - ny), 5) == 0)
            continue;
        x[kept] = x[j];
        y[kept] = y[j];
        kept++;
    }
    return kept;
}
