#ifndef SKETCHES_SCREEN_PRIM_H
#define SKETCHES_SCREEN_PRIM_H

/* Drawing primitives of the screen sketches: lines, rectangles, polygons,
   circles, hexagons and octagons, the triangles of fillet welds and root
   fillets, and bolts in side view and seen along their axis. Everything is
   in whole screen pixels (x to the right, y downward) and drawn with the
   host's px calls. A negative colour leaves the part concerned out; a
   negative width leaves an outline out. Every routine puts the host's
   drawing colour back as it found it; those that return at once for a
   radius of 0 or less do not touch it at all.

   Angles are radians, positive counter-clockwise on the screen, except that
   Draw_Wedge and Draw_Corner_Triangle measure with y upward (0 to the
   right, pi/2 up) and Draw_Slotted_Hole takes degrees. Points are turned
   with fixed cosine and sine values within 0.001 of 0, pi, pi/2 and 3 pi/2. */

/* ---- turning points (written back into the caller's arrays) ---- */

void Rotate_Screen_Points(int cx, int cy, int x[], int y[], int n, double angle);
void Rotate_Four_Screen_Points(int cx, int cy, int x[4], int y[4], double angle);
void Rotate_One_Screen_Point(int cx, int cy, int* x, int* y, double angle);

/* ---- plain figures ---- */

void Draw_Line(int x0, int y0, int x1, int y1, int outline, int width);
void Draw_Rect(int x0, int y0, int x1, int y1, int fill, int width, int outline);
/* A count below 1 draws nothing. */
void Draw_Polygon(int n, const int x[], const int y[], int fill, int width, int outline);
void Draw_Quad(const int x[4], const int y[4], int fill, int width, int outline);
void Draw_Hexagon(const int x[6], const int y[6], int fill, int width, int outline);
/* The outline is always 1 pixel wide. */
void Draw_Octagon(const int x[8], const int y[8], int fill, int outline);
/* A regular 16-gon, its first corner straight below the centre. */
void Draw_Circle(int cx, int cy, int r, int fill, int width, int outline);
/* A regular hexagon of circumradius r, a corner straight below the centre. */
void Draw_Hex_Head_Top_View(int cx, int cy, int r, int fill, int width, int outline);

/* ---- triangles ---- */

/* The centre and the points at radius r at the angles start and
   start + sweep (y upward). */
void Draw_Wedge(int cx, int cy, int r, double start, double sweep, int fill, int width, int outline);
/* Legs of length r from (x, y): 0 right and up, 1 up and left, 2 left and
   down, 3 down and right; another quadrant draws nothing. */
void Draw_Corner_Triangle(int x, int y, int r, int quadrant, int fill, int width, int outline);
/* (x0, y0), (x0 - w, y0 + h) and (x0, y0 + h) (flag 0) or (x0 - w, y0),
   turned about (x0, y0); filled, and outlined 1 pixel wide. */
void Draw_Rotated_Corner(int x0, int y0, int w, int h, double angle, int flag, int fill, int outline);
void Draw_Rect_Rotated(int cx, int cy, int w, int h, double angle, int fill, int width, int outline);
void Draw_Band(int x1, int y1, int x2, int y2, int dx, int dy, int fill, int width, int outline);
/* Two half circles of radius r whose centres lie d apart, turned by the
   angle in degrees; nothing when r <= 0 or r > d. */
void Draw_Slotted_Hole(int cx, int cy, int r, int d, double angle_deg, int fill, int width,
                       int outline);

/* ---- bolts ----
   Sizes in pixels: r half the shank diameter, e_half half the width across
   corners (D = 2 e_half), k head height, m nut height, t1 and t2 the
   washers under head and nut, w half the washer width. Orientations and
   directions 1 and 3 lie along y, the others along x. */

/* The thread beyond the nut: width s, signed length h, chamfered end. */
void Draw_Bolt_End_Side_View(int x, int y, int s, int h, int orientation, int fill, int width,
                             int outline);
/* A hexagon body across its corners from its end face at (x, y): p3
   chamfer at the face, p1 straight part, p2 chamfer at the far end. */
void Draw_Hex_Side_View(int x, int y, int p1, int p2, int p3, int D, int orientation, int fill,
                        int width, int outline);
void Draw_Hex_Side_View_Rotated(int x, int y, int p1, int p2, int p3, int D, double angle, int fill,
                                int width, int outline);
/* A bolt through the plate pack between the faces x1 (+x side) and x2, or
   y1 (upper) and y2; direction 0 head towards +x, 1 towards -y, 2 towards
   -x, 3 towards +y; another direction draws nothing. */
void Draw_Bolt_Side_View(int x1, int y1, int x2, int y2, int r, int e_half, int k, int m, int t1,
                         int t2, int w, int direction, int fill, int width, int outline);
/* The same with the head face at (x, y), the pack reaching L towards -x
   before turning by the angle. */
void Draw_Bolt_Side_View_Rotated(int x, int y, int L, int r, int e_half, int k, int m, int t1, int t2,
                                 int w, double angle, int fill, int width, int outline);
/* Hole circle of radius a, head hexagon of circumradius b and, for R > 0, a
   broken ring of radius R in the ring colour; a negative ring colour
   outlines hole and hexagon in grey. */
void Draw_Bolt_Top_View(int cx, int cy, int R, int b, int a, int fill, int ring);
void Draw_Bolt_Top_View_Outline(int cx, int cy, int R, int b, int a, int width, int outline);

#endif
