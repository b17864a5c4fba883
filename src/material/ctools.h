#ifndef MATERIAL_CTOOLS_H
#define MATERIAL_CTOOLS_H

/* Numeric and geometric tools of the materials library. */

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

/* Interpolation between two curve segments: segment A belongs to the curve
   parameter a, segment B to b. Direction 1 takes x (through the x pointer)
   and writes y; any other direction takes y and writes x. The values on A
   and B are combined linearly at the parameter t. Returns 1 when t lies
   between a and b, 0 when it does not or the point lies outside a segment
   (then nothing is written). */
int Interpolate_Between_Curves(double a, double xa1, double xa2, double ya1, double ya2, double b, double xb1,
                               double xb2, double yb1, double yb2, double t, double* y, double* x, int direction);

/* -1, 0 or 1 with a dead band of 1e-6. */
int Sign_Of(double x);
/* x rounded to a multiple of the step (a step of 0 counts as 1); the
   rounding threshold is 0.444 of a step. */
double Snap_To_Step(double x, double step);
double Square(double x);
double Cube(double x);
void Swap_Values(double* a, double* b);
/* Real roots of x² + p x + q = 0: 0 with roots (x1 >= x2), 1 without
   (x1 = x2 = 0). */
int Solve_Quadratic(double p, double q, double* x1, double* x2);
/* Simpson's rule over [a, b] for count equally spaced values; an even count
   leaves the last value out. One value gives itself, two their mean. */
double Simpson_Integral(double a, double b, int count, const double* values);

/* ---- Polygon geometry: a polygon is a count and the x and y arrays of its
   vertices, closed implicitly (the last vertex joins the first). ---- */

enum { OFFSET_POLYGON_MAX = 50 };

/* Moves every vertex in place by the distance along the bisecting normal,
   outwards for a positive distance whatever the orientation (a corner moves
   by the distance, not to the corner of the offset polygon). Repeated
   vertices move together; vertices at the start that repeat the last one
   keep their place. 0 done, also for more than OFFSET_POLYGON_MAX vertices
   (then nothing moves); 1 for a degenerate polygon (no area, coinciding
   neighbours, fewer than one vertex), nothing moved. */
int Offset_Polygon(int count, double xs[], double ys[], double distance);

/* 1 when (x, y) lies inside the polygon or on its boundary within 0.01,
   else 0 (also for fewer than one vertex). */
int Point_In_Polygon(int count, const double xs[], const double ys[], double x, double y);
/* The same with the given tolerance; a point on the boundary counts as
   inside only for a tolerance above -1e-6. */
int Point_In_Polygon_Tol(int count, const double xs[], const double ys[], double x, double y,
                         double tolerance);
double Distance_2D(double x1, double y1, double x2, double y2);
/* 1 when (x, y) lies on the straight line through (x1, y1) and (x2, y2). */
int Is_Point_On_Line(double x1, double y1, double x2, double y2, double x, double y, double tolerance);
/* 1 when (x, y) lies on the segment and more than the tolerance away from
   both of its ends. */
int Is_Point_Inside_Segment(double x1, double y1, double x2, double y2, double x, double y,
                            double tolerance);
/* Centroid, area (positive in either orientation) and perimeter; each
   output may be null. Zeros for fewer than one vertex or without memory. */
void Polygon_Area_Centroid_Perimeter(int count, const double xs[], const double ys[], double* cx, double* cy,
                                     double* area, double* perimeter);

/* Point of intersection of the straight lines through (x1, y1)-(x2, y2) and
   (x3, y3)-(x4, y4): 0 with the point, 1 for parallel lines (point 0, 0). */
int Intersect_Lines(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                    double* x, double* y);
/* Crossing of two segments: 0 within both (ends included within 1e-6), -1
   outside one of them (outputs 0), 1 parallel or degenerate. */
int Intersect_Segments(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                       double* x, double* y);
/* 1 when the two segments cross properly, 0 when they miss, touch at an
   end or run parallel. */
int Segments_Cross(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4);
double Distance_Point_Segment(double x1, double y1, double x2, double y2, double x, double y);
/* One point where the circles (x1, y1, r1) and (x2, y2, r2) meet: left of
   the line from centre 1 to centre 2 with the side switch set, else right.
   0 with the point; 1 when they do not meet or share their centre. */
int Intersect_Circles(double x1, double y1, double r1, double x2, double y2, double r2, int side, double* x,
                      double* y);
/* The overlap of two polygons, clockwise, into result arrays of room for
   capacity vertices; *result_count 0 when they do not overlap. Polygons
   that only touch give what the walk along their outlines collected. */
void Intersect_Polygons(const double xs1[], const double ys1[], int count1, const double xs2[],
                        const double ys2[], int count2, double result_xs[], double result_ys[],
                        int* result_count, int capacity);

#endif
