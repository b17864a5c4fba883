/*
 * Narrows the range 0..1 along the segment, side by side, to the part within the rectangle.
 */
#include "platform/segment_clip.h"

#include <algorithm>

bool Segment_Enters_Rect(double ax, double ay, double bx, double by, double x0, double y0, double x1, double y1)
{
    double t0 = 0, t1 = 1, dx = bx - ax, dy = by - ay;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {ax - x0, x1 - ax, ay - y0, y1 - ay};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            // Parallel to this side: lying on it already counts as outside.
            if (q[i] <= 0)
                return false;
            continue;
        }
        double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
    }
    // A touched corner leaves both equal: (0,2)-(2,0) against (1,1)-(3,3) ends with 0.5 and 0.5.
    return t0 < t1;
}
