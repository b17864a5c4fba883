#ifndef ITOOLS_GEOMLIB_H
#define ITOOLS_GEOMLIB_H

/* 2-D geometry of the tool library: moving, rotating and scaling point sets,
   the direction of a line and the frame it defines, means of directions,
   points along a line, projections and distances, and small constructors.
   Point sets are two parallel arrays x[], y[] with a count; the y axis
   points upwards, positive angles turn counterclockwise; angles in radians
   unless a name says degrees. */

/* Frame of the directed line P1 -> P2: angle theta with sine s and cosine c.
   Lines within 1e-5 of vertical get theta = pi/2 (upwards) or 3*pi/2 (also
   for P1 = P2). Frame coordinates: along u = x*c + y*s, across
   v = y*c - x*s (positive on the left); back x = u*c - v*s, y = u*s + v*c. */
struct LineFrame {
    double theta;
    double s;
    double c;
};

void Get_Line_Frame(double x1, double y1, double x2, double y2, LineFrame* frame);

/* Translates by -centre, turns by -angle and scales, in place; the centre
   is not added back. Nothing for n <= 0. */
void Rotate_Points(double* x, double* y, int n, double cx, double cy, double angle, double scale);
/* The exact inverse of Rotate_Points. */
void Rotate_Points_Back(double* x, double* y, int n, double cx, double cy, double angle,
                        double scale);
/* Rotate_Points, then each coordinate rounded half away from zero. */
void Rotate_Points_To_Int(double* x, double* y, int n, double cx, double cy, double angle,
                          double scale, int* ix, int* iy);

/* In (-pi/2, 3*pi/2]; a line of zero length gives 3*pi/2. */
double Calc_Line_Angle(double x1, double y1, double x2, double y2);
/* In [0, 2*pi); lines within 1e-5 of an axis snap to it. */
double Calc_Line_Angle_2Pi(double x1, double y1, double x2, double y2);
/* In [0, pi]. */
double Calc_Angle_Between_Lines(double x1, double y1, double x2, double y2, double x3,
                                double y3, double x4, double y4);
/* Bisector of the smaller angle between two directions, 0 or more. */
double Mean_Angle_Degrees(double a, double b);
double Mean_Angle_Radians(double a, double b);
/* Adds 2*pi while the angle is negative; angles of 2*pi or more are kept. */
double Normalize_Angle(double angle);
/* The angle brought near zero in bounded time, for the loops that turn an
   angle by one period at a time: beyond 16 periods the remainder of the
   division by the period replaces it, so such a loop runs at most 17
   times; a smaller angle is returned unchanged (a drawing keeps its
   digits). A non-finite angle gives 0. */
double Bounded_Angle(double angle, double period);

/* P1 + d*(c, s) for from_second 0, else P2 + d*(c, s). */
void Point_Along_Line(double x1, double y1, double x2, double y2, double d, int from_second,
                      double* x, double* y);
/* P1 + d*(c, s) for d > 0, P2 + d*(c, s) for d <= 0; 1 when |d| exceeds the
   segment's length, else 0. */
int Point_Along_Segment(double x1, double y1, double x2, double y2, double d, double* x,
                        double* y);
/* 1 when (x, y) lies on the line within n decimals. */
int Point_On_Line(double x1, double y1, double x2, double y2, double x, double y, int n);
/* Moves both points by d along the left normal. */
void Offset_Segment(double* x1, double* y1, double* x2, double* y2, double d);
/* Extent of the points along the direction angle; 2e100 for n < 1. */
double Projected_Width(int n, const double* x, const double* y, double angle);
/* Each point keeps its along coordinate and takes the across coordinate of P1. */
void Project_Points_On_Line(int n, double* x, double* y, double x1, double y1, double x2,
                            double y2);
double Point_Line_Distance(double x, double y, double x1, double y1, double x2, double y2);
double Mirror_Value(double a, double b);
/* Regular n-gon with the circle's area, first vertex (cx + R, cy). */
int Circle_As_Polygon(double r, double cx, double cy, int n, double* x, double* y);
/* Counterclockwise from the lower left. */
void Rectangle_Corners(double width, double height, double cx, double cy, double* x, double* y);
/* n <= 0 leaves (1e100, 1e100, -1e100, -1e100). */
int Bounding_Box(int n, const double* x, const double* y, double* min_x, double* min_y,
                 double* max_x, double* max_y);

/* ---- Intersections of lines, segments and circles ----
   A line counts as vertical when its x values differ by less than 1e-5
   (slope 1e100); lines whose slopes differ by less than 1e-5 are parallel.
   "Between" tests round to 5 decimals (8 for Line_Segment_Intersection). */

/* 0 found, 1 parallel (the point is then (0, 0)). */
int Line_Intersection(double x1, double y1, double x2, double y2, double x3, double y3,
                      double x4, double y4, double* x, double* y);
/* The point of the two lines is always written; 1 when it lies on both
   segments, else 0 (also for parallel segments). */
int Segment_Intersection(double x1, double y1, double x2, double y2, double x3, double y3,
                         double x4, double y4, double* x, double* y);
/* Half-line from (x1, y1) through (x2, y2) against a segment. */
int Ray_Segment_Intersection(double x1, double y1, double x2, double y2, double x3, double y3,
                             double x4, double y4, double* x, double* y);
/* 1: the point lies on the segment; 0: not; 2: parallel and the segment
   lies on the line (point (0, 0)). */
int Line_Segment_Intersection(double* x, double* y, const double* line_x, const double* line_y,
                              const double* segment_x, const double* segment_y);
int Parallel_Segment_Overlap(double x1, double y1, double x2, double y2, double x3, double y3,
                             double x4, double y4, double* low_x, double* low_y, double* high_x,
                             double* high_y);
/* Common area, width across the overlap and chord of two circles of the
   radii r1, r2 with the centre distance d; 1 when they overlap or touch. */
int Circle_Overlap(double r1, double r2, double d, double* area, double* width, double* chord);
double Circle_Overlap_Area(double r1, double r2, double d);
/* 0 apart, 1 tangent (the foot point twice), 2 crossing (in the line's
   direction). */
int Line_Circle_Intersection(double cx, double cy, double r, const double* line_x,
                             const double* line_y, double* out_x, double* out_y);
/* Number of crossing points 0..2 on the segment; a tangent gives 0. Without
   the ends flag, points where the circle passes through the segment's ends
   are not counted. */
int Segment_Circle_Intersection(double cx, double cy, double r, const double* segment_x,
                                const double* segment_y, int ends, double* out_x,
                                double* out_y);
int Segment_Circle_Intersection_Ends(double cx, double cy, double r, const double* segment_x,
                                     const double* segment_y, double* out_x, double* out_y);
int Ray_Circle_Intersection(double cx, double cy, double r, const double* x, const double* y,
                            double* out_x, double* out_y);
/* 0 outside, 1 inside, 2 on the circle (5 decimals). */
int Point_In_Circle(double x, double y, double r, double cx, double cy);

/* ---- Polygons and polylines: intersections and containment ----
   Result blocks: the caller's two pointers (null or earlier blocks of the
   tool library) are reallocated, grow as points are found, and are left
   trimmed to the count, or null when nothing was found. */

int Polyline_Circle_Intersections(int n, const double* x, const double* y, int closed,
                                  double cx, double cy, double r, double** result_x,
                                  double** result_y);
/* Into the caller's arrays; stops after the segment that raised the count
   above 9, so they must hold 11 points. */
int Polyline_Circle_Intersections_10(int n, const double* x, const double* y, int closed,
                                     double cx, double cy, double r, double* out_x,
                                     double* out_y);
int Line_Polygon_Intersections(int n, const double* x, const double* y, int closed,
                               const double* line_x, const double* line_y, double** result_x,
                               double** result_y);
int Line_Polygon_Intersections_10(int n, const double* x, const double* y, int closed,
                                  const double* line_x, const double* line_y, double* out_x,
                                  double* out_y);
int Segment_Polygon_Intersections(int n, const double* x, const double* y, int closed,
                                  double x1, double y1, double x2, double y2, double** result_x,
                                  double** result_y);
int Segment_Polygon_Intersections_10(int n, const double* x, const double* y, int closed,
                                     double x1, double y1, double x2, double y2, double* out_x,
                                     double* out_y);
int Polygon_Polygon_Intersections(int na, const double* xa, const double* ya, int closed_a,
                                  int nb, const double* xb, const double* yb, int closed_b,
                                  double** result_x, double** result_y);
/* -1 no polygon (null arrays, n < 1), 0 outside (also n < 3), 1 inside,
   2 on the boundary. */
int Locate_Point_In_Polygon(int n, const double* x, const double* y, double px, double py);
/* Length of A's closed boundary inside or on B. */
double Polygon_Length_Inside(int na, const double* xa, const double* ya, int nb, const double* xb,
                             const double* yb);
/* Common area sampled on a grid of at most 100 x 200 cells; width and
   height of the counted samples, -2e100 when none; 1 when the area is
   positive. */
int Polygon_Overlap(int na, const double* xa, const double* ya, int nb, const double* xb,
                    const double* yb, double* area, double* width, double* height);
double Polygon_Overlap_Area(int na, const double* xa, const double* ya, int nb, const double* xb,
                            const double* yb);
int Count_Self_Intersections(int n, const double* x, const double* y, int closed);

/* ---- Polygon shaping (the last vertex joins the first; in place) ---- */

/* Bit 0 of the flag set: counterclockwise, clear: clockwise. */
void Orient_Polygon(int n, double* x, double* y, int flag);
void Make_Polygon_Counterclockwise(int n, double* x, double* y);
void Make_Polygon_Clockwise(int n, double* x, double* y);
/* out = (x, h - y), made counterclockwise. */
void Flip_Polygon_Y(int n, const double* x, const double* y, double h, double* out_x,
                    double* out_y);
/* The part left of the directed line (line_x[0], line_y[0]) ->
   (line_x[1], line_y[1]) into blocks of at least n + 2 points that grow
   as needed; 1 when the line cut an edge. */
int Cut_Polygon_By_Line(int n, const double* x, const double* y, const double* line_x,
                        const double* line_y, int* count, double** result_x, double** result_y);
int Scale_Polygon(int n, double* x, double* y, double factor);
int Grow_Polygon(int n, double* x, double* y, double dx, double dy);
int Offset_Polygon_Corners(int n, double* x, double* y, double d);
/* count < 0: open polyline of -count points; count > 0: closed polygon;
   2..99 points. Shifted by d to the left of the direction of travel. */
void Offset_Polyline(double* x, double* y, int count, double d);
int Remove_Concave_Vertices(int n, double* x, double* y);
int Remove_Duplicate_Points(int n, double* x, double* y);

/* ---- Section values of a polygon in the y-z plane of a section ----
   Moments refer to the origin and carry the sign of the orientation
   (positive counterclockwise); only the area is made positive. */

struct PolygonPoint {
    double y;
    double z;
};

/* Quiet NaN for n < 1. Returns 0. */
int Polygon_Centroid(int n, const double* y, const double* z, double* yc, double* zc);
PolygonPoint Polygon_Centroid_Point(int n, const double* y, const double* z);
double Polygon_Area(int n, const double* y, const double* z);
double Polygon_Perimeter(int n, const double* y, const double* z);
double Polygon_Static_Moment_Y(int n, const double* y, const double* z);
double Polygon_Static_Moment_Z(int n, const double* y, const double* z);
double Polygon_Second_Moment_Y(int n, const double* y, const double* z);
double Polygon_Second_Moment_Z(int n, const double* y, const double* z);
double Polygon_Product_Moment(int n, const double* y, const double* z);
/* Moves the vertices so that the centroid becomes the origin (they stay
   there); the rectangle of the same area whose second moments stand in the
   principal moments' ratio, and the principal angle in (-pi/4, pi/4).
   Returns 0. */
int Polygon_Equivalent_Rectangle(int n, double* y, double* z, double* width, double* height,
                                 double* angle);

#endif
