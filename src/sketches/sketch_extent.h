#ifndef SKETCHES_SKETCH_EXTENT_H
#define SKETCHES_SKETCH_EXTENT_H

#include <algorithm>
#include <cmath>

/* 1 when a picture of the extents W x H (mm) can be drawn, on the page and
   in the print list: both finite and neither more than SKETCH_MAX_ASPECT
   times the other (a larger one is taken as 1 mm below 1 mm, as the frame
   does). */
const double SKETCH_MAX_ASPECT = 40.0;

inline int Sketch_Extent_Drawable(double W, double H)
{
    if (!std::isfinite(W) || !std::isfinite(H))
        return 0;
    const double w = std::max(W, 1.0), h = std::max(H, 1.0);
    return w <= SKETCH_MAX_ASPECT * h && h <= SKETCH_MAX_ASPECT * w;
}

#endif
