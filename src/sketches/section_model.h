/* Centre-line element model of a cross-section for the section drawing:
   nodes in the (y, z) plane and plate elements between them. */
#ifndef SKETCHES_SECTION_MODEL_H
#define SKETCHES_SECTION_MODEL_H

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

#endif
