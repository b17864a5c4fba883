#ifndef MATERIAL_CTOOLS_H
#define MATERIAL_CTOOLS_H

/* Numeric tools of the materials library. */

/* Factor by which an object of width x height is drawn so that it fills at
   most the available space: 100 / n, n the needed percentage rounded up.
   Without the exact switch n is first raised to the next step 1, 2, 3, 4,
   5, 10, 15, 20, 25, 30 and above 30 to the next multiple of 5. An
   available size of 0.999 or less is not limiting; a needed percentage
   below 1 counts as 1. */
double Compute_Sketch_Scale(double width, double height, double available_width,
                            double available_height, int exact);

/* Linear interpolation on the segment (x1, y1)-(x2, y2): writes y and
   returns 1 when x lies on the segment within a tolerance proportional to
   |y|, else 0. A vertical segment gives the mean at x1, y1 + (x - x1) when it
   is also flat, else y = 0 and 0. */
int Interpolate_Linear(double x1, double y1, double x2, double y2, double x, double* y);

#endif
