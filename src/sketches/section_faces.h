/* The closed outline polygons of a section element model (outer contours
   and holes, arcs as chords or kept with their rise) in the polygon store,
   and a member of that cross-section between two 3-D points written as
   planar faces for the section exchange: one quadrilateral per outline
   edge along the member and one end face at each end, holes joined to the
   outer contour by bridge edges.

   Element i owns the store's slots 2i (its outline from the start to the
   end node) and 2i + 1 (back from the end to the start node); section
   points are measured from the centroid the engine reports. */
#ifndef SKETCHES_SECTION_FACES_H
#define SKETCHES_SECTION_FACES_H

#include <cstdio>

struct SectionElementModel;
struct DwqbOutlineSegment;

/* The store released, the chains loaded and assembled; the number of
   groups, 0 when the engine computes no section. */
int Build_Section_Polygons(SectionElementModel* model, int arc_mode);
/* Engine load and one outline chain per element side into a fresh store
   of 2 x elements slots; the number of slots, 0 when nothing is computed. */
int Load_Section_Outline_Chains(SectionElementModel* model, int arc_mode);
/* The points of one element's ten outline segments (null: none) into its
   two slots, measured from (y_s, z_s). */
void Add_Element_Outline_Chain(int element, const DwqbOutlineSegment* outline, int arc_mode, double y_s,
                               double z_s);
/* The chains linked into closed polygons through the nodes in angular
   order, areas and groups; the number of groups. */
int Assemble_Section_Polygons(SectionElementModel* model, int arc_mode);

/* With a model the store is rebuilt first (nothing is written when the
   engine computes no section); with null the current store is written.
   start and end are 3-D points, frame the unit vectors e_x (the member
   axis), e_y, e_z; section values are placed times 0.01. */
void Write_Section_Model_3D(SectionElementModel* model, FILE* file, int attribute, int arc_mode,
                            const double* start, const double* end, const double* frame);

#endif
