/* Whether a line segment enters a rectangle: the one test of the layout
   checks for a text standing on a line. */
#ifndef PLATFORM_SEGMENT_CLIP_H
#define PLATFORM_SEGMENT_CLIP_H

/* Whether the segment (ax, ay)-(bx, by) enters the open rectangle
   (x0, y0)-(x1, y1) (Liang-Barsky clipping); touching is not entering. */
bool Segment_Enters_Rect(double ax, double ay, double bx, double by, double x0, double y0, double x1, double y1);

#endif
