/* Numeric and geometric tools of the materials library. */
#include "material/ctools.h"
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
    double area = 0.0;
    for (int i = 0; i < count; i++) {
        int prev = (i + count - 1) % count;
        area += xs[prev] * ys[i] - ys[prev] * xs[i];
    }
    area *= 0.5;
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
