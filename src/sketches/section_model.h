/* Centre-line element model of a cross-section for the section drawing:
   nodes in the (y, z) plane and plate elements between them. */
#ifndef SKETCHES_SECTION_MODEL_H
#define SKETCHES_SECTION_MODEL_H

#include <cstdio>

struct SectionModelNode {
    int    use_count;           /* element ends at the node; 1 or less: a free end */
    double y, z;
};

struct SectionModelElement {
    int    start, end;          /* node indices from 0 */
    int    outline_count;
    double t1, t2;              /* thickness at the start and at the end */
    double a1, a2;              /* end angles, degrees */
    double c6, c7, c8, c9;      /* fillet radii: start +, end +, start -, end - side */
    double rise;                /* arc rise of the centre line, 0 straight */
    double* outline_y;          /* owned, outline_count points */
    double* outline_z;
};

struct SectionElementModel {
    int    node_count;
    int    element_count;
    double y_min, y_max, z_min, z_max;
    SectionModelNode** nodes;           /* into one node block */
    SectionModelElement** elements;     /* into one element block */
};

/* Frees the node block, the element outlines, the element block, both
   lists and the header; null is allowed. 0. */
int Free_Section_Element_Model(SectionElementModel* model);

/* n zeroed nodes and m zeroed elements, bounds 0; null without memory. */
SectionElementModel* New_Section_Element_Model(int n, int m);
/* 1, or 0 for a null model or an index out of range. */
int Set_Section_Model_Node(SectionElementModel* model, int i, double y, double z);
/* Element i from node start to node end (indices) with its rise,
   thicknesses, end angles (degrees) and four further line values; one use
   at each of its nodes. 1, or 0 for an index out of range. */
int Set_Section_Model_Element(SectionElementModel* model, int i, int start, int end, double rise, double t1,
                              double t2, double a1, double a2, double c6, double c7, double c8, double c9);
/* Loads the model into the thin-walled engine (nodes in use, every
   element as a line), computes it and sets the bounds of the section. */
void Compute_Section_Model(SectionElementModel* model);
/* The model to scale in the window of a print-list graphic block. */
void Plot_Section_Model(FILE* stream, SectionElementModel* model, double x1, double y1, double x2, double y2);
/* The section of the model (or, without one, the polygon store) as 3-D
   faces of a member from start to end in the frame (e_x, e_y, e_z). */
void Write_Section_Model_3D(SectionElementModel* model, FILE* stream, int attribute, int arc_mode,
                            const double* start, const double* end, const double* frame);

#endif
