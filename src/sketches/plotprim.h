#ifndef SKETCHES_PLOTPRIM_H
#define SKETCHES_PLOTPRIM_H

/* Drawing primitives of the print-list pictures: weld and radius labels,
   circles as 16-gons, hexagons, polygons, rectangles, bands, wedges and
   corner triangles, arc points and point rotation. Everything is written into
   the graphic block that is open at the time, in picture coordinates, with
   colours taken from the print palette (a negative index: no fill / no
   outline). Every routine that writes anything brackets its output with
   save and restore records. */

/* ---- labels ---- */

/* Kind 1 single fillet weld "a%.0lf", 2 weld on both sides, 3 radius "r%.0lf"
   with the leader of kind 1. Direction 0-3, h the label size. */
void Plot_Leader_Label(int direction, int kind, int fill, double x, double y, double s, double h,
                       int pen, int outline);
void Plot_Weld_Label(double x, double y, double a, int direction, double h, int fill, int pen,
                     int outline);
void Plot_Weld_Label_Long(double x, double y, double a, int direction, double h, int fill, int pen,
                          int outline);
/* Text only, no leader; fill, pen and outline have no effect. */
void Plot_Radius_Label(double x, double y, double r, int direction, double h, int fill, int pen,
                       int outline);

/* ---- circles and polygons ---- */

void Plot_Circle(int fill, int pattern, int pen, double cx, double cy, double r, int outline);
void Plot_Filled_Circle(double cx, double cy, double r, int fill, int pattern, int pen, int outline);
void Plot_Hexagon(int fill, int pattern, int pen, double cx, double cy, double r, int outline);
/* 1 <= n <= 64 corners; another n draws nothing. */
void Plot_Regular_Polygon(double cx, double cy, double r, int n, int fill, int pattern, int pen,
                          int outline);
void Plot_Polygon(int n, double x[], double y[], int fill, int pattern, int pen, int outline);
void Plot_Rect(double x1, double y1, double x2, double y2, int fill, int pattern, int pen, int outline);
void Plot_Band(double x1, double y1, double x2, double y2, double w, double h, int fill, int pattern,
               int pen, int outline);
void Plot_Rect_Rotated(double cx, double cy, double w, double h, double angle, int fill, int pattern,
                       int pen, int outline);

/* ---- triangles ---- */

/* From the centre to radius r at the angles a and a + b (clockwise for y up). */
void Plot_Wedge(double cx, double cy, double r, double a, double b, int fill, int pen, int outline);
void Plot_Corner_Triangle(double x, double y, double r, int quadrant, int fill, int pen, int outline);
void Plot_Rotated_Corner(int quadrant, int fill, int outline, double x, double y, double a, double b,
                         double angle);

/* ---- points (no output) ---- */

void Fillet_Arc_Points(double x[], double y[], int k, double cx, double cy, double rx, double ry,
                       int order);
void Quarter_Arc_Points(double cx, double cy, double rx, double ry, double x[], double y[], int k, int n,
                        int order);

/* Cosine and sine of the picture rotation, with exact values within 0.001 of
   0, pi, pi/2 and 3pi/2 (tested in that order). */
void Plot_Rotation_Factors(double angle, double* c, double* s);
/* Turns (x, y) about (cx, cy): x' = cx + c dx + s dy, y' = cy - s dx + c dy. */
void Plot_Rotate_About(double* x, double* y, double cx, double cy, double c, double s);

/* No turn within 0.001 of 0 or 2 pi. */
void Rotate_Plot_Points(double cx, double cy, double x[], double y[], int n, double angle);
void Rotate_Plot_Point(double x[], double y[], double cx, double cy, double angle);
/* Always turn, exactly 1, 4 or 6 points. */
void Rotate_One_Plot_Point(double x[], double y[], double cx, double cy, double angle);
void Rotate_Four_Plot_Points(double x[], double y[], double cx, double cy, double angle);
void Rotate_Six_Plot_Points(double x[], double y[], double cx, double cy, double angle);

/* The pen record " 4 %d", the solid line-style record and the dashed one
   of hidden edges, on the graphic writer's current stream. */
void Plot_Pen_Record(int pen);
void Plot_Solid_Line_Style(void);
void Plot_Dashed_Line_Style(void);

#endif
