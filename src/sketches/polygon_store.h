/* The program-wide store of closed polygons of a cross-section in its
   (y, z) plane: outer contours and holes, edges straight or circular arcs,
   with signed areas, orientation control, arc subdivision, holes grouped
   under their outer polygons, queries, a print-list picture and a trace.
   Built slot by slot (Init_Polygon_Store, Next_Polygon, points,
   Close_Polygon, then Group_Polygons), as a circle, or from a section
   element model; one thread, one store, a second user replaces the first.
   Points allocate through the tool library, which ends the program when
   memory runs out. */
#ifndef SKETCHES_POLYGON_STORE_H
#define SKETCHES_POLYGON_STORE_H

#include <cstdio>

/* One point; s is the rise of the arc from this point to the next one
   (0 straight, positive bulging to the left of the direction of travel,
   along (-dz, dy)). */
struct PolygonPoint {
    double y, z, s;
    PolygonPoint* prev;
    PolygonPoint* next;
};

/* A closed polygon: its point list repeats the first point at the end,
   so it holds segments + 1 points. Holes are chained behind the outer
   polygon of their group through next. */
struct PolygonInfo {
    int segments;
    double area;                     /* signed: outer positive, holes negative */
    PolygonPoint* first;
    PolygonInfo* next;
};

struct PolygonGroup {
    int holes;
    double area;                     /* outer area plus the (negative) hole areas */
    PolygonInfo* outer;
};

/* Arc modes: 0 coarse chords, 1 fine chords, 2 and above arcs kept. */
int Init_Polygon_Store(int slots, int mode);
void Next_Polygon(void);
/* Appends to the slot being filled; null when no slot is open. */
PolygonPoint* Add_Polygon_Point(double y, double z, double s);
/* orientation > 0 counter-clockwise, < 0 clockwise, 0 as given. */
void Close_Polygon(int orientation);
/* Groups of outer polygons with their holes; the number of groups. */
int Group_Polygons(void);
void Make_Circle_Polygon_Store(double diameter, int mode);
void Free_Polygon_Store(void);

int Get_Polygon_Group_Count(void);
int Get_Polygon_Store_Bounds(double* y_min, double* y_max, double* z_min, double* z_max);
/* Groups from 0; polygon k = 0 the outer one, 1.. the holes. */
int Get_Group_Hole_Count(int group);
int Get_Group_Polygon_Size(int group, int k);
int Get_Group_Polygon_Point(int group, int k, int j, double* y, double* z, double* s);
void Get_Group_Polygon_Start(int group, int k, double* y, double* z, double* s);
/* A group with its net area and polygons, null for a bad index; the
   polygon closed in a slot (0-based) while the slots last, else null. */
const PolygonGroup* Get_Polygon_Group(int group);
const PolygonInfo* Get_Polygon_Slot_Info(int slot);

/* Signed area between the chord P1P2 and the arc of the given rise:
   negative for an arc bulging to the left. */
double Circular_Segment_Area(double y1, double z1, double y2, double z2, double rise);

/* The groups filled and outlined to fit the box (x1, y1)-(x2, y2) of the
   open graphic block, y of the section to the left, z downwards. */
void Plot_Polygon_Groups(FILE* stream, double x1, double y1, double x2, double y2);
/* The points of every slot still being built, to standard output. */
void Dump_Polygon_Store(void);

/* ---- Slot access for the assembly of section polygons ---- */

int Get_Polygon_Slot_Count(void);
int Get_Polygon_Store_Mode(void);
/* The point list of a slot (0-based), null for an empty slot or a bad
   index; Take_ empties the slot and hands its list over. */
PolygonPoint* Get_Polygon_Slot(int slot);
PolygonPoint* Take_Polygon_Slot(int slot);
/* Appends a point to a slot, or a whole list (which the slot then owns). */
PolygonPoint* Append_Polygon_Slot_Point(int slot, double y, double z, double s);
void Append_Polygon_Slot_List(int slot, PolygonPoint* list);
/* Unlinks and frees one point of a slot's list. */
void Remove_Polygon_Slot_Point(int slot, PolygonPoint* point);
/* Every non-empty slot as a polygon as it stands (no reorientation or
   subdivision), then Group_Polygons. */
int Finish_Polygon_Slots(void);

#endif
