#ifndef SKETCHES_PLOTBOLT_H
#define SKETCHES_PLOTBOLT_H

/* Bolts in the print-list pictures: side view through the clamped plate pack
   with washers, head, nut and bolt end; top view along the axis; a slotted
   hole. Picture coordinates of the open graphic block, palette colours; a
   flag of 0 or more draws outlines black and washers brown, a negative flag
   draws both in the fill colour. */

/* Directions 0 and 2: axis along x, 1 and 3: along y; 0 and 1 put the head at
   the first face, 2 and 3 at the second. r half the shank, e_half half the
   width across corners, k head and m nut height, t1 / t2 washers at head and
   nut, w half the washer width. */
void Plot_Bolt_Side_View(double x1, double y1, double x2, double y2, double r, double e_half, double k,
                         double m, double t1, double t2, double w, int direction, int fill, int pattern,
                         int flag);
/* A head or nut across corners: from the end face at (x, y) a chamfer p3,
   the straight part p1 and a chamfer p2 along the axis (towards -y for
   orientations 1 and 3, towards +x otherwise); D the width across corners. */
void Plot_Hex_Side_View(int orientation, int fill, int pattern, double x, double y, double p1, double p2,
                        double p3, double D, int flag);
/* The bolt end beyond the nut: width s, straight length h, then the tip. */
void Plot_Bolt_End_Side_View(int orientation, int fill, int pattern, double x, double y, double s,
                             double h, int flag);
/* Washer disc of radius c, hexagon of circumradius b, dashed hole circle of
   radius a. */
void Plot_Bolt_Top_View(double cx, double cy, double a, double b, double c, int fill, int pattern,
                        int washer, int pen);
void Plot_Bolt_Top_View_Outline(double cx, double cy, double a, double b, double c, int pen, int outline);
/* Axis at any angle; (x, y) the head-side face of a pack L thick. */
void Plot_Bolt_Side_View_Rotated(double x, double y, double L, double r, double e_half, double k, double m,
                                 double t1, double t2, double w, double angle, int fill, int pattern,
                                 int flag);
void Plot_Hex_Side_View_Rotated(int fill, int pattern, int flag, double x, double y, double p1, double p2,
                                double p3, double D, double angle);
/* Two half circles of radius r, their centres d/2 either side of the centre. */
void Plot_Slotted_Hole(double cx, double cy, double r, double d, double angle_degrees, int fill,
                       int pattern, int pen, int outline);

#endif
