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

#endif
