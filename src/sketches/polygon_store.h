/* The program-wide store of closed polygons of a cross-section (outer
   contours and holes, edges may be arcs), filled point by point and
   grouped into outer contours with their holes. */
#ifndef SKETCHES_POLYGON_STORE_H
#define SKETCHES_POLYGON_STORE_H

/* 1, or 0 when memory runs out (the store is then empty). */
int Init_Polygon_Store(int slots, int mode);
void Next_Polygon();
/* s: the rise of the arc edge that starts at the point, 0 straight. */
void Add_Polygon_Point(double y, double z, double s);
/* orientation > 0 outer contour, < 0 hole. */
void Close_Polygon(int orientation);
/* The number of outer contours. */
int Group_Polygons();
int Get_Polygon_Group_Count();
void Free_Polygon_Store();

#endif
