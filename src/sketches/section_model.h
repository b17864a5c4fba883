/* Centre-line element model of a cross-section for the section drawing:
   nodes in the (y, z) plane and plate elements between them, computed with
   the thin-walled section engine (which gives each element its plate
   outline) and drawn to scale on screen and in the print list; database
   profiles drawn by name. Lengths in the engine's unit. */
#ifndef SKETCHES_SECTION_MODEL_H
#define SKETCHES_SECTION_MODEL_H

#include <cstdio>

struct ProfileDbRecord;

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

/* n zeroed nodes and m zeroed elements, bounds 0; null when memory runs
   out (every caller tests it). */
SectionElementModel* New_Section_Element_Model(int n, int m);
/* Frees the node block, the element outlines, the element block, both
   lists and the header; null is allowed. 0. */
int Free_Section_Element_Model(SectionElementModel* model);
/* 1, or 0 for a null model or an index out of range. */
int Set_Section_Model_Node(SectionElementModel* model, int i, double y, double z);
/* Element i from node start to node end (indices) with its rise,
   thicknesses, end angles (degrees) and four further line values; one use
   at each of its ends (two when both are the same node). 1, or 0 for a
   null model or an index out of range. */
int Set_Section_Model_Element(SectionElementModel* model, int i, int start, int end, double rise, double t1,
                              double t2, double a1, double a2, double c6, double c7, double c8, double c9);

/* Loads the model into the thin-walled engine (the nodes in use, every
   element as a line) and computes it; the engine's status (0 computed). */
int Load_Section_Model(const SectionElementModel* model);
/* Load_Section_Model, then each element's plate outline from the engine
   and the bounds of all outline points. */
void Compute_Section_Model(SectionElementModel* model);

/* Host colour values; 0x40000000 restores the initial colour. */
void Set_Section_Draw_Colours(int fill, int outline, int rulers_on, int ruler_colour1, int ruler_colour2);
/* To scale in the screen box, with the host's rulers when they are on. */
void Draw_Section_Model(SectionElementModel* model, int x1, int y1, int x2, int y2);
void Draw_Section_Model_If_Any(SectionElementModel* model, int x1, int y1, int x2, int y2);
void Set_Section_Plot_Style(int fill_r, int fill_g, int fill_b, int outline_r, int outline_g, int outline_b,
                            int pen, int fill_pattern);
/* To scale in the box of the open print-list graphic block. */
void Plot_Section_Model(FILE* stream, SectionElementModel* model, double x1, double y1, double x2, double y2);

/* A profile of the profile database by name, through its element model
   or, for a round bar, as a circle; nothing for an unknown name. */
void Draw_Db_Profile_Section(const char* name, int x1, int y1, int x2, int y2);
void Plot_Db_Profile_Section(FILE* stream, const char* name, double x1, double y1, double x2, double y2);
/* Flat bar ('F': first dimension the thickness, second the width) or
   round bar ('O': first dimension the diameter); other records nothing. */
void Draw_Db_Profile_Outline(const ProfileDbRecord* record, int x1, int y1, int x2, int y2);
void Plot_Db_Profile_Outline(FILE* stream, const ProfileDbRecord* record, double x1, double y1, double x2,
                             double y2);

#endif
