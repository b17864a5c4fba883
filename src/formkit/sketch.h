#ifndef FORMKIT_SKETCH_H
#define FORMKIT_SKETCH_H

/* Small sketches on form pages: drawing in sketch coordinates mapped onto
   the current view of the form context by a transform of scale, shift and
   rotation. Lines go in the context's text colour, areas in its fill
   colour. View coordinates are rounded half away from zero. */

void Set_Sketch_Transform(double ox, double oy, double angle, double scale);
double Get_Sketch_Scale(void);
/* 1: lines become line items; other values: the line operations only
   compute (filled boxes, discs, polygons and brackets are added always). */
void Set_Sketch_Draw_Mode(int mode);
/* x' = (s x - ox) cos a + (s y - oy) sin a; y' = (s y - oy) cos a - (s x - ox) sin a */
void Sketch_To_View(double* x, double* y);
void View_To_Sketch(double* x, double* y);
double Sketch_Distance(double x1, double y1, double x2, double y2);
void Sketch_Line(double x1, double y1, double x2, double y2);
void Sketch_Rectangle(double x1, double y1, double x2, double y2);
void Sketch_Fill_Box(double x1, double y1, double x2, double y2);
/* 72 chords, every 5 degrees. */
void Sketch_Circle(double cx, double cy, double r);
/* Points every 5 degrees from start while below end (radians). */
void Sketch_Arc(double cx, double cy, double r, double start, double end);
void Sketch_Polygon(int n, const double* x, const double* y);
void Sketch_Disc(double cx, double cy, double r);
void Sketch_Fill_Polygon(int n, const double* x, const double* y);
/* A line between two points with end ticks reaching 5 view pixels to one
   side and length pixels to the other. Mode 0 takes the y values, 1 the x
   values and 3 all four in view pixels; others are sketch units. */
void Sketch_Dimension_Bracket(int mode, double x1, double y1, double x2, double y2, double length);

#endif
