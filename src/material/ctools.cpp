/* Numeric and geometric tools of the materials library. */
#include "material/ctools.h"
#include "kwvlib/kwvmem.h"

#include <cmath>

static const int SCALE_STEPS[] = {1, 2, 3, 4, 5, 10, 15, 20, 25, 30};

double Compute_Sketch_Scale(double width, double height, double available_width,
                            double available_height, int exact)
{
    double e = available_width > 0.999 ? width / available_width * 100 : 0.0;
    double f = available_height > 0.999 ? height / available_height * 100 : 0.0;
    double needed = (e > f ? e : f) + 0.999;
    /* far beyond any drawable size: keep the step count in range */
    if (needed > 1e9)
        needed = 1e9;
    int n = (int)needed;
    if (n < 1)
        n = 1;                         /* an empty picture is drawn at full size */
    if (!exact) {
        int step = 0;
        for (int s : SCALE_STEPS) {
            if (n <= s) {
                step = s;
                break;
            }
        }
        if (step == 0)
            step = (n + 4) / 5 * 5;
        n = step;
    }
    return 100.0 / n;
}

int Interpolate_Linear(double x1, double y1, double x2, double y2, double x, double* y)
{
    double dx = x2 - x1, dy = y2 - y1, u = x - x1;
    double v;
    if (fabs(dx) >= 1e-6)
        v = y1 + dy * u / dx;
    else if (fabs(u) < 1e-6)
        v = (y1 + y2) / 2;
    else if (fabs(dy) < 1e-6)
        v = y1 + u;
    else {
        if (y)
            *y = 0.0;
        return 0;
    }
    if (y)
        *y = v;
    return u * (x2 - x) >= -0.0001 * fabs(v) ? 1 : 0;
}

int Interpolate_Between_Curves(double a, double xa1, double xa2, double ya1, double ya2, double b, double xb1,
                               double xb2, double yb1, double yb2, double t, double* y, double* x, int direction)
{
    double v_a, v_b;
    if (direction == 1) {
        if (!x)
            return 0;
        if (!Interpolate_Linear(xa1, ya1, xa2, ya2, *x, &v_a) || !Interpolate_Linear(xb1, yb1, xb2, yb2, *x, &v_b))
            return 0;
        return Interpolate_Linear(a, v_a, b, v_b, t, y);
    }
    if (!y)
        return 0;
    if (!Interpolate_Linear(ya1, xa1, ya2, xa2, *y, &v_a) || !Interpolate_Linear(yb1, xb1, yb2, xb2, *y, &v_b))
        return 0;
    return Interpolate_Linear(a, v_a, b, v_b, t, x);
}

int Sign_Of(double x)
{
    if (x < -1e-6)
        return -1;
    return x > 1e-6 ? 1 : 0;
}

double Snap_To_Step(double x, double step)
{
    const double c = step == 0.0 ? 1.0 : 1.0 / step;
    const double r = trunc(c * fabs(x) + 0.5555555555555556) / c;
    return x < 0.0 ? -r : r;
}

double Square(double x)
{
    return x * x;
}

double Cube(double x)
{
    return x * x * x;
}

void Swap_Values(double* a, double* b)
{
    if (!a || !b)
        return;
    const double t = *a;
    *a = *b;
    *b = t;
}

int Solve_Quadratic(double p, double q, double* x1, double* x2)
{
    double r1 = 0.0, r2 = 0.0;
    const double D = p * p / 4.0 - q;
    int result = 1;
    if (D >= 0.0) {
        r1 = -p / 2.0 + sqrt(D);
        r2 = -p / 2.0 - sqrt(D);
        result = 0;
    }
    if (x1)
        *x1 = r1;
    if (x2)
        *x2 = r2;
    return result;
}

double Simpson_Integral(double a, double b, int count, const double* values)
{
    if (a == b || count <= 0 || !values)
        return 0.0;
    if (count == 1)
        return values[0];
    if (count == 2)
        return (values[0] + values[1]) / 2.0;
    const int m = (count - 1) / 2 * 2;
    const double h = (b - a) / m;
    double sum = values[0] + values[m];
    for (int i = 1; i < m; i++)
        sum += (i % 2 ? 4.0 : 2.0) * values[i];
    return h / 3.0 * sum;
}

/* ---- Polygon geometry ---- */

/* A = 1/2 sum (x_prev y - y_prev x), the last vertex the predecessor of the
   first; positive for a counter-clockwise polygon. */
static double _Signed_Area(int count, const double xs[], const double ys[])
{
    double area = 0.0;
    for (int i = 0; i < count; i++) {
        int prev = (i + count - 1) % count;
        area += xs[prev] * ys[i] - ys[prev] * xs[i];
    }
    return 0.5 * area;
}

static int _Same_Point(const double xs[], const double ys[], int i, int j)
{
    return fabs(xs[i] - xs[j]) <= 1e-6 && fabs(ys[i] - ys[j]) <= 1e-6;
}

/* The move of vertex V between its neighbours P and N, s the orientation
   factor; 1 when the chord between the neighbours is degenerate. */
static int _Offset_Move(double px, double py, double vx, double vy, double nx, double ny, double s,
                        double d, double* mx, double* my)
{
    double cx = nx - px, cy = ny - py;
    *mx = *my = 0.0;
    if (fabs(cx) < 1e-6 && fabs(cy) < 1e-6)
        return 1;
    if (fabs(cx) < 1e-6) {
        *mx = -Sign_Of(cy) * s * d;
        return 0;
    }
    if (fabs(cy) < 1e-6) {
        *my = Sign_Of(cx) * s * d;
        return 0;
    }
    /* the chord between points at equal distances from V: its normal is the bisector */
    double ln = hypot(nx - vx, ny - vy), lp = hypot(px - vx, py - vy);
    if (ln > lp) {
        nx = vx + (nx - vx) * lp / ln;
        ny = vy + (ny - vy) * lp / ln;
    } else if (ln < lp) {
        px = vx + (px - vx) * ln / lp;
        py = vy + (py - vy) * ln / lp;
    }
    cx = nx - px;
    cy = ny - py;
    if (fabs(cx) < 1e-6)
        return 1;
    double len = hypot(cx, cy);
    *mx = -s * d * cy / len;
    *my = s * d * cx / len;
    return 0;
}

int Offset_Polygon(int count, double xs[], double ys[], double distance)
{
    if (count > OFFSET_POLYGON_MAX)
        return 0;
    if (count < 1 || !xs || !ys)
        return 1;
    double area = _Signed_Area(count, xs, ys);
    if (fabs(area) <= 1e-6)
        return 1;
    double s = area > 0 ? -1.0 : 1.0;
    int last = count - 1, start = 0;
    while (start < count && _Same_Point(xs, ys, start, last))
        start++;
    if (start == count)
        return 1;

    double wx[OFFSET_POLYGON_MAX], wy[OFFSET_POLYGON_MAX];
    for (int i = 0; i < count; i++) {
        wx[i] = xs[i];
        wy[i] = ys[i];
    }
    int prev = last, v = start;
    while (v <= last) {
        /* a run of vertices on the same point moves as one; past the last
           vertex it runs on into the start, whose vertices stay put */
        int run[OFFSET_POLYGON_MAX], runs = 0, n = v;
        do {
            run[runs++] = n;
            n = (n + 1) % count;
        } while (runs < count && _Same_Point(xs, ys, n, v));
        double mx, my;
        if (_Offset_Move(xs[prev], ys[prev], xs[v], ys[v], xs[n], ys[n], s, distance, &mx, &my))
            return 1;
        for (int k = 0; k < runs; k++) {
            if (run[k] < start)
                continue;
            wx[run[k]] = xs[v] + mx;
            wy[run[k]] = ys[v] + my;
        }
        if (n <= v)
            break;              /* the run reached the first vertex */
        prev = v;
        v = n;
    }
    for (int i = 0; i < count; i++) {
        xs[i] = wx[i];
        ys[i] = wy[i];
    }
    return 0;
}

int Point_In_Polygon_Tol(int count, const double xs[], const double ys[], double x, double y, double t)
{
    if (count < 1 || !xs || !ys)
        return 0;
    int inside = 0, boundary = 0;
    for (int q = 0, p = count - 1; q < count && !boundary; p = q++) {
        const double xp = xs[p], yp = ys[p], xq = xs[q], yq = ys[q];
        if (fabs(y - yp) < t) {
            if (fabs(y - yq) < t && fabs(yp - yq) < t) {
                /* a horizontal edge at the point's height */
                if ((xp < x + t && xq + t > x) || (x + t > xq && x < xp + t))
                    boundary = 1;
                continue;
            }
            if (fabs(x - xp) < t) {
                boundary = 1;           /* the point sits on P */
                continue;
            }
        }
        double xl = xp, yl = yp, xh = xq, yh = yq;
        if (yq < yp) {
            xl = xq, yl = yq;
            xh = xp, yh = yp;
        }
        if (y >= yl + t && y <= yh + t) {
            const double c = (xl - x) * (yh - y) + (yl - y) * (x - xh);
            if (c < -1e-6)
                inside = !inside;       /* the edge passes on the left of the point */
            else if (fabs(c) <= 1e-6)
                boundary = 1;
        }
    }
    if (boundary)
        return t > -1e-6 ? 1 : 0;
    return inside;
}

int Point_In_Polygon(int count, const double xs[], const double ys[], double x, double y)
{
    return Point_In_Polygon_Tol(count, xs, ys, x, y, 0.01);
}

double Distance_2D(double x1, double y1, double x2, double y2)
{
    const double sum = (x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1);
    return sum > 0.0 ? sqrt(sum) : 0.0;
}

int Is_Point_On_Line(double x1, double y1, double x2, double y2, double x, double y, double t)
{
    const double l = 0.01 * t;
    const double dx = x2 - x1, dy = y2 - y1, ex = x - x1, ey = y - y1;
    if (fabs(dx) < t)
        return fabs(ex) < t && fabs(dy) >= t && l > 0.0;
    if (fabs(dy) >= t)
        return fabs(ex / dx - ey / dy) < l;
    return fabs(ey) < t && l > 0.0;
}

/* A parameter along a segment that lies on it, ends excluded (open) or
   included (closed) within the tolerance 1e-6. */
static int _Segment_Parameter(double p)
{
    return p > -1e-6 && p < 1.000001;
}

static int _On_Segment(double p)
{
    return p >= -1e-6 && p <= 1.000001;
}

int Is_Point_Inside_Segment(double x1, double y1, double x2, double y2, double x, double y, double t)
{
    const double from_start = Distance_2D(x1, y1, x, y);
    if (!(from_start > t && from_start < Distance_2D(x1, y1, x2, y2) - t))
        return 0;
    const double dx = x2 - x1, dy = y2 - y1, ex = x - x1, ey = y - y1;
    double px, py;
    if (fabs(dx) < t) {
        if (!(fabs(ex) < t && fabs(dy) >= t))
            return 0;
        px = py = ey / dy;
    } else {
        px = ex / dx;
        if (fabs(dy) >= t) {
            py = ey / dy;
        } else {
            if (!(fabs(ey) < t))
                return 0;
            py = px;
        }
    }
    return fabs(px - py) < 0.01 * t && _Segment_Parameter(px) && _Segment_Parameter(py);
}

/* The polygon copied clockwise into the work arrays (count entries). */
static void _Copy_Clockwise(int count, const double xs[], const double ys[], double wx[], double wy[])
{
    const int reverse = _Signed_Area(count, xs, ys) > 1e-6;
    for (int i = 0; i < count; i++) {
        const int k = reverse ? count - 1 - i : i;
        wx[i] = xs[k];
        wy[i] = ys[k];
    }
}

void Polygon_Area_Centroid_Perimeter(int count, const double xs[], const double ys[], double* cx, double* cy,
                                     double* area, double* perimeter)
{
    double x_c = 0.0, y_c = 0.0, a = 0.0, u = 0.0;
    double* wx = nullptr;
    double* wy = nullptr;
    if (count >= 1 && xs && ys) {
        wx = (double*)Calloc_Tracked(__FILE__, __LINE__, "null", (size_t)count + 1, sizeof(double));
        wy = (double*)Calloc_Tracked(__FILE__, __LINE__, "null", (size_t)count + 1, sizeof(double));
    }
    if (wx && wy) {
        _Copy_Clockwise(count, xs, ys, wx, wy);
        wx[count] = wx[0];
        wy[count] = wy[0];
        double S = 0.0, Sx = 0.0, Sy = 0.0;
        for (int i = 0; i < count; i++) {
            const double cross = wx[i] * wy[i + 1] - wx[i + 1] * wy[i];
            S += cross;
            Sx += cross * (wx[i] + wx[i + 1]);
            Sy += cross * (wy[i] + wy[i + 1]);
            u += Distance_2D(wx[i], wy[i], wx[i + 1], wy[i + 1]);
        }
        a = fabs(S) / 2.0;
        if (a > 1e-6) {
            x_c = Sx / (6.0 * S / 2.0);
            y_c = Sy / (6.0 * S / 2.0);
        }
    }
    Free_Tracked(__FILE__, __LINE__, "null", wx);
    Free_Tracked(__FILE__, __LINE__, "null", wy);
    if (cx)
        *cx = x_c;
    if (cy)
        *cy = y_c;
    if (area)
        *area = a;
    if (perimeter)
        *perimeter = u;
}

/* Denominator and point of the lines through (x1, y1)-(x2, y2) and
   (x3, y3)-(x4, y4); the point only where the denominator is not 0. */
static double _Line_Crossing(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                             double y4, double* x, double* y)
{
    const double den = (y2 - y1) * (x3 - x4) + (x2 - x1) * (y4 - y3);
    if (den == 0.0)
        return den;
    *x = ((x4 - x3) * (y1 * x2 - x1 * y2) + (x3 * y4 - y3 * x4) * (x2 - x1)) / den;
    *y = ((y1 - y2) * (y3 * x4 - x3 * y4) + (y3 - y4) * (x1 * y2 - y1 * x2)) / den;
    return den;
}

int Intersect_Lines(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                    double* x, double* y)
{
    double X = 0.0, Y = 0.0;
    *y = 0.0;
    const double den = _Line_Crossing(x1, y1, x2, y2, x3, y3, x4, y4, &X, &Y);
    if (fabs(den) < 1e-6) {
        *x = 0.0;
        return 1;
    }
    *x = X;
    *y = Y;
    return 0;
}

int Intersect_Segments(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                       double* x, double* y)
{
    *x = *y = 0.0;
    double X = 0.0, Y = 0.0;
    const double den = _Line_Crossing(x1, y1, x2, y2, x3, y3, x4, y4, &X, &Y);
    if (fabs(den) < 1e-6)
        return 1;
    int result = 0;
    double s;                           /* on segment 2 */
    if (fabs(x2 - x1) < 1e-6) {
        if (fabs(x4 - x3) < 1e-6) {
            *x = X, *y = Y;
            return 1;
        }
        s = (x1 - x3) / (x4 - x3);
        if (fabs(y2 - y1) > 1e-6) {
            if (!_On_Segment((y3 - y1 + (y4 - y3) * s) / (y2 - y1)))
                return -1;
        } else {
            /* segment 1 is a point: on segment 2 when both of its
               coordinates give the same parameter */
            result = fabs(y4 - y3) > 1e-12 && fabs((y1 - y3) / (y4 - y3) - s) <= 1e-6 ? 0 : 1;
        }
    } else {
        const double u = (x3 - x1) / (x2 - x1);     /* on segment 1 when segment 2 is vertical */
        if (fabs(x4 - x3) < 1e-6 && fabs(y4 - y3) > 1e-6) {
            s = (y1 - y3 + u * (y2 - y1)) / (y4 - y3);
            if (!_On_Segment(u))
                return -1;
        } else if (fabs(x4 - x3) < 1e-6) {
            /* segment 2 is a point */
            if (!_On_Segment(u))
                return -1;
            result = fabs(y2 - y1) > 1e-12 && fabs((y3 - y1) / (y2 - y1) - u) <= 1e-6 ? 0 : 1;
            s = ((y2 - y1) * (x3 - x1) - (x2 - x1) * (y3 - y1)) / den;
        } else {
            s = ((y2 - y1) * (x3 - x1) - (x2 - x1) * (y3 - y1)) / den;
            if (!_On_Segment((x3 - x1 + (x4 - x3) * s) / (x2 - x1)))
                return -1;
        }
    }
    if (!_On_Segment(s))
        return -1;
    *x = X, *y = Y;
    return result;
}

int Segments_Cross(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4)
{
    if (fmax(x1, x2) <= fmin(x3, x4) + 1e-6 || fmax(x3, x4) <= fmin(x1, x2) + 1e-6
        || fmax(y1, y2) <= fmin(y3, y4) + 1e-6 || fmax(y3, y4) <= fmin(y1, y2) + 1e-6)
        return 0;
    const double D = (x3 - x4) * (y2 - y1) - (x2 - x1) * (y3 - y4);
    if (fabs(D) < 1e-6)
        return 0;
    const double a = (y3 - y4) * (x1 - x3) - (x3 - x4) * (y1 - y3);
    const double b = (x2 - x1) * (y1 - y3) - (y2 - y1) * (x1 - x3);
    if (D > 0.0)
        return a >= 1e-6 && a <= D && b >= 1e-6 && b <= D;
    return a >= D && a <= -1e-6 && b >= D && b <= -1e-6;
}

double Distance_Point_Segment(double x1, double y1, double x2, double y2, double x, double y)
{
    const double dx = x2 - x1, dy = y2 - y1;
    const double L = Distance_2D(x1, y1, x2, y2);
    if (L > 0.0) {
        const double t = (dy * (y - y1) + dx * (x - x1)) / (L * L);
        int foot_inside = t * t * L * L > 1e-6 && t * L < L - 0.001 && t > -1e-6;
        if (foot_inside && fabs(dx) > 0.001 && fabs(dy) > 0.001) {
            const double fx = x1 + t * dx, fy = y1 + t * dy;
            foot_inside = fabs((fx - x1) / dx - (fy - y1) / dy) < 1e-5;
        }
        if (foot_inside)
            return fabs(dy * (x - x1) - dx * (y - y1)) / L;
    }
    return fmin(Distance_2D(x1, y1, x, y), Distance_2D(x2, y2, x, y));
}

int Intersect_Circles(double x1, double y1, double r1, double x2, double y2, double r2, int side, double* x,
                      double* y)
{
    *x = (x2 - x1) / 2.0;
    *y = (y2 - y1) / 2.0;
    const double D2 = (x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1);
    if (D2 < 1e-12)
        return 1;
    const double D = sqrt(D2);
    const double l = (D2 + r1 * r1 - r2 * r2) / (2.0 * D);
    const double m = r1 * r1 - l * l;
    if (m < 0.0)
        return 1;
    const double u = (x2 - x1) / D, v = (y2 - y1) / D;
    const double bx = x1 + l * u, by = y1 + l * v;
    if (m < 1e-12) {
        *x = bx, *y = by;
        return 0;
    }
    const double h = sqrt(m);
    if (side) {
        *x = bx - h * v;
        *y = by + h * u;
    } else {
        *x = bx + h * v;
        *y = by - h * u;
    }
    return 0;
}

/* One polygon of the overlap walk: its clockwise copy, the inside marks of
   its vertices and where the next search over its edges begins. */
struct _WalkPolygon {
    int n;
    double* x;
    double* y;
    int* inside;
    int resume;
};

/* The crossing of the edge (from, to) with an edge of the other polygon,
   searched cyclically from that polygon's resume edge; the index of the
   other polygon's edge that crosses, -1 when none does. */
static int _Find_Crossing(const _WalkPolygon* other, double x1, double y1, double x2, double y2, double* x,
                          double* y)
{
    for (int j = 0; j < other->n; j++) {
        const int k = (other->resume + j) % other->n, k1 = (k + 1) % other->n;
        if (Intersect_Segments(other->x[k], other->y[k], other->x[k1], other->y[k1], x1, y1, x2, y2, x, y) == 0)
            return k;
    }
    return -1;
}

/* Vertices of the walk along the outlines, at most capacity; the first is
   the start vertex of polygon p[current]. */
static int _Walk_Overlap(_WalkPolygon p[2], int current, int start, double wx[], double wy[], int capacity)
{
    int count = 0, i = start;
    wx[count] = p[current].x[i];
    wy[count] = p[current].y[i];
    count++;
    double cx = wx[0], cy = wy[0];      /* the walk's position: a vertex or a crossing */
    while (count < capacity) {
        _WalkPolygon* c = &p[current];
        const int next = (i + 1) % c->n;
        if (c->inside[next]) {
            i = next;
            cx = c->x[i];
            cy = c->y[i];
        } else {
            const int k = _Find_Crossing(&p[1 - current], c->x[i], c->y[i], c->x[next], c->y[next], &cx, &cy);
            if (k < 0)
                break;                  /* touching outlines: no crossing ends the walk */
            c->resume = next;
            current = 1 - current;
            i = k;
        }
        wx[count] = cx;
        wy[count] = cy;
        count++;
    }
    return count;
}

void Intersect_Polygons(const double xs1[], const double ys1[], int count1, const double xs2[],
                        const double ys2[], int count2, double result_xs[], double result_ys[],
                        int* result_count, int capacity)
{
    if (!result_xs || !result_ys || !result_count)
        return;
    const int n1 = count1 > 0 && xs1 && ys1 ? count1 : 0, n2 = count2 > 0 && xs2 && ys2 ? count2 : 0;
    if (capacity < 0)
        capacity = 0;
    const size_t room = (size_t)(n1 + n2 > capacity ? n1 + n2 : capacity) + 1;
    double* wx = (double*)Calloc_Tracked(__FILE__, __LINE__, "null", room, sizeof(double));
    double* wy = (double*)Calloc_Tracked(__FILE__, __LINE__, "null", room, sizeof(double));
    double* px = (double*)Calloc_Tracked(__FILE__, __LINE__, "null", room, sizeof(double));
    double* py = (double*)Calloc_Tracked(__FILE__, __LINE__, "null", room, sizeof(double));
    int* inside = (int*)Calloc_Tracked(__FILE__, __LINE__, "null", room, sizeof(int));
    if (wx && wy && px && py && inside) {
        for (int i = 0; i < capacity; i++)
            result_xs[i] = result_ys[i] = 0.0;
        *result_count = 0;
        _WalkPolygon p[2] = { { n1, px, py, inside, 0 }, { n2, px + n1, py + n1, inside + n1, 0 } };
        if (n1 > 0 && n2 > 0) {
            _Copy_Clockwise(n1, xs1, ys1, p[0].x, p[0].y);
            _Copy_Clockwise(n2, xs2, ys2, p[1].x, p[1].y);
            int in[2] = { 0, 0 }, first[2] = { -1, -1 };
            for (int k = 0; k < 2; k++)
                for (int i = 0; i < p[k].n; i++) {
                    p[k].inside[i] = Point_In_Polygon(p[1 - k].n, p[1 - k].x, p[1 - k].y, p[k].x[i], p[k].y[i]);
                    if (p[k].inside[i] && in[k]++ == 0)
                        first[k] = i;
                }
            int whole = -1, start_polygon = -1;
            if (in[0] == 0) {
                if (in[1] == n2)
                    whole = 1;
                else if (in[1] > 0)
                    start_polygon = 1;
            } else if (in[1] == 0 && in[0] == n1) {
                whole = 0;
            } else {
                start_polygon = 0;
            }
            int n = 0;
            if (whole >= 0) {
                for (; n < p[whole].n && n < capacity; n++) {
                    wx[n] = p[whole].x[n];
                    wy[n] = p[whole].y[n];
                }
            } else if (start_polygon >= 0 && capacity > 0) {
                n = _Walk_Overlap(p, start_polygon, first[start_polygon], wx, wy, capacity);
            }
            /* the outline ends where a vertex repeats an earlier one */
            int copied = 0;
            for (; copied < n; copied++) {
                int repeat = 0;
                for (int j = 0; j < copied && !repeat; j++)
                    repeat = fabs(wx[copied] - wx[j]) <= 0.01 && fabs(wy[copied] - wy[j]) <= 0.01;
                if (repeat)
                    break;
                result_xs[copied] = wx[copied];
                result_ys[copied] = wy[copied];
            }
            *result_count = copied;
        }
    }
    Free_Tracked(__FILE__, __LINE__, "null", wx);
    Free_Tracked(__FILE__, __LINE__, "null", wy);
    Free_Tracked(__FILE__, __LINE__, "null", px);
    Free_Tracked(__FILE__, __LINE__, "null", py);
    Free_Tracked(__FILE__, __LINE__, "null", inside);
}
