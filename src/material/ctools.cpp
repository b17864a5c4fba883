/* Numeric tools of the materials library. */
#include "material/ctools.h"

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
