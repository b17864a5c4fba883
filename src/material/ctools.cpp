/* Numeric tools of the materials library. */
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
