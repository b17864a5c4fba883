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
