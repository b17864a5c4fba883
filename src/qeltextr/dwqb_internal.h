/* Steps of the thin-walled engine shared between its source files. */
#ifndef QELTEXTR_DWQB_INTERNAL_H
#define QELTEXTR_DWQB_INTERNAL_H

#include "qeltextr/dwqb.h"

/* 5-point Gauss rule on -1..1 with half weights (they sum to 1). */
extern const double GAUSS_X[5];
extern const double GAUSS_W[5];

/* The 14 doubles of an edge-moment accumulator: int dA, y, z, y2, yz, z2,
   y3, y2z, yz2, z3, then y_min, y_max, z_min, z_max. */
struct EdgeMomentSums {
    double v[14];
};

/* Area and first and second moments about the origin of the part of the
   line from its start to s in [-1, 1] (each output may be null; zeros for
   a null line). */
void Calc_Line_Element_Values(const DwqbLine* line, double s, double* A, double* S_y, double* S_z,
                              double* I_yy, double* I_zz, double* I_yz);
/* Integral of z^n over the signed triangle (origin, P1, P2), n 0 to 3 (0
   for other n). */
double Edge_Moment_Z(int n, double y1, double z1, double y2, double z2);
/* Integral of y z^n over the triangle, n 0 to 2. */
double Edge_Moment_YZ(int n, double y1, double z1, double y2, double z2);
/* Integral of y^2 z^n over the triangle, n 0 and 1. */
double Edge_Moment_YYZ(int n, double y1, double z1, double y2, double z2);
/* Integral of y^3 over the triangle. */
double Edge_Moment_YYY(double y1, double z1, double y2, double z2);
/* Adds the edge's triangle moments to sums and widens the extents (the
   first edge, *first 0, sets them; *first becomes 1). */
void Add_Edge_Moments(EdgeMomentSums* sums, int* first, double y1, double z1, double y2, double z2);
/* q = 1 / (product of the principal values) of the tensor (the product
   itself when not positive). 1 when well conditioned; 0 when the smaller
   principal value was raised to 1e-6 of the larger and the tensor rebuilt
   in place. */
int Condition_Moment_Tensor(double* I_yy, double* I_zz, double* I_yz, double* q);
/* The value at t in [-1, 1] between the end values, corrected by the four
   deviations d at the inner points t = +-0.2 and +-0.6. */
double Interpolate_Along_Line(const double d[4], double v_start, double v_end, double t);

/* Topology, outlines, extents. */
/* Links the lines at their nodes and faces (winged edges) and counts
   parts and cells of the model. */
void _Winged_Edge_Structure();
/* The plate outline segments of every line, corners cut at the nodes. */
void _Set_Line_Outlines();
/* Tangent (dy, dz) by s of the curve u half thicknesses off the centre line
   ((0, 0) for a null geometry; either output may be null). */
void Line_Geometry_Tangent(double s, double u, const DwqbGeometry* g, double* dy, double* dz);
/* The parameters s along and u across the geometry of the point (y, z)
   (0, 0 for a null geometry). */
void Line_Geometry_Parameter(double y, double z, const DwqbGeometry* g, double* s, double* u);
/* Intersection of the two curves set up before, from the start values s1
   and s2, updated in place. 1 found, 0 not. */
int Intersect_Curves(double* s1, double* s2);
/* Joins the outline segments a and b at the corner (y, z). */
void Fix_Outline_Corner(DwqbOutlineSegment* a, DwqbOutlineSegment* b, double y, double z);
/* The parameter s where the ray from node at angle meets the line's curve
   u half thicknesses off; 1 found, 0 not. */
int _Calc_Line_Node_Rot_Outline(DwqbNode* node, DwqbLine* line, double* s, double angle, double u);
/* See dwqb.h. */
int Dwqb_Get_Extents(double* y_min, double* z_min, double* y_max, double* z_max);
/* See dwqb.h. */
int Dwqb_Transform_Model(const double shift_angle[3]);
/* See dwqb.h. */
void Dwqb_Outline_Point(double t, const DwqbOutlineSegment* seg, double* y, double* z);
/* 1 when the segment is set and not empty. */
int Outline_Segment_Counts(const DwqbOutlineSegment* seg);
/* Points of an arc segment's polygon: 2 npieces, at least 1. */
int Outline_Arc_Points(const DwqbOutlineSegment* seg);
/* Drops the kept points of the arcs (Dwqb_Outline_Arc): a new model is
   computed from its own points only. */
void Forget_Outline_Arcs();

/* Result tree. */
/* Builds the result tree (parts, lines, edges) in the work storage. 1, 0
   when the storage could not be grown or an edge could not be placed. */
int _Init_Result_Buffer();
/* The sums (area, moments, open torsion) of every line's node. */
void Calc_Line_Values();
/* The line's open-section torsion share into *result (0 for null). */
void _Calc_Line_Torsion(DwqbLine* line, double* result);
/* Walks one part with the walk's callbacks (a callback's 0 ends it). 1, 0
   when ended. */
int Walk_Result_Tree(ResultNode* group, TreeWalk* walk);
/* The part's sums from its children (null or not a part: nothing). */
void Sum_Result_Tree(ResultNode* group);
/* Adds the children's warping sums to the part's. */
void Sum_Warping_Sums(ResultNode* group);
/* The second totals from the sums (zeros first; null t: nothing). */
void Calc_Second_Totals(const double* sums, SecondTotals* t);
/* See dwqb.h. */
int Walk_All_Parts(TreeWalk* walk);
/* See dwqb.h. */
int Dwqb_Line_Edge_Code(int id, int* sign);
/* See dwqb.h. */
void Calc_Section_Values(ResultNode* node, const double* sums, SectionValues* out);
/* The shear centre from the warping sums into r (zeros for a zero area). */
void Calc_Shear_Centre(const double* sums, ShearCentreRecord* r);

/* Closed cells. */
struct CellCallbacks {
    int (*begin)(DwqbLine* face, int flags, void* data);
    int (*line)(DwqbLine* line, DwqbLine* face, int flags, void* data);
    int (*end)(DwqbLine* face, int flags, void* data);
    void* data;
};
/* Appends a cell of the face (the buffer grown). 1, 0 when out of memory. */
int REALLOC_DWQB_CELLS_BUFFER(DwqbLine* face, int flags);
/* Walks the closed cells of the part with the callbacks. 1, 0 when a
   callback stopped or part is not a part. */
int Walk_Part_Cells(ResultNode* part, CellCallbacks* cb);
/* The warping ordinates of the part's nodes and lines. */
void _Calc_Part_Warping(ResultNode* part);
/* Cells in the buffer. */
int Cells_Count();
/* Empties the buffer (kept allocated) and clears the failure. */
void Cells_Reset();
/* Frees the buffer. */
void Cells_Release();
/* 1 once a cell solve failed since the last reset. */
int Cells_Failed();
/* Warping, the three cell circulations, and the warping again with cells. */
void Cells_Solve_3(ResultNode* part);
/* The single (torsion) cell circulation. */
void Cells_Solve_1(ResultNode* part);
/* Edge step: multiplies the line's torsion circulation by *(double*)factor.
   Returns 1. */
int Scale_Line_Circulation(DwqbEdge* edge, void* factor);

/* Passes. */
/* The shear-flow pass over all parts. */
int _Calc_Shear_Flows();
/* The warping integrals of every line. Returns 1. */
int Calc_Warping_Integrals();
/* The shear centre and the warping about it (have_shear_centre). */
int Calc_Shear_Centre_Step();
/* The warping ordinate at s of the line (0 for a null line or one without
   results). */
double Line_Warping_Ordinate(const DwqbLine* line, double s);
/* The five unit warping values at s about the pole (y_r, z_r) into out
   (nothing for a line without results). Returns 1. */
int Line_Unit_Warping_Values(const DwqbLine* line, int code, double* out, double s, double y_r,
                             double z_r, int normalised);

/* Summary and unit values. */
struct UnitShearValues {
    double v[5];
};
struct ExtremeValuesRecord {
    int32_t first_done;
    int32_t mode;
    int32_t n;
    int32_t option;
    double angle;
    double min[5], max[5];
};
/* The summary of the computed section from the root's sums, the section
   values and the shear centre into out (zeros first). */
int Fill_Result_Summary(ResultSummary* out, ResultNode* root, const SectionValues* sv,
                        const ShearCentreRecord* sc);
/* The five unit shear values (option 0 flows, 1 stresses) at s of the line
   into out (nothing for a line without results). Returns 1. */
int Calc_Unit_Shear_Values(const DwqbLine* line, int mode, double* out, double s, double angle,
                           int option);
/* Unit normal stresses about the centroid in the principal axes:
   (1/A, zeta/I_eta, -eta/I_zeta) into out[3]. */
void Calc_Unit_Normal_Stress(double* out, double y, double z);
/* See dwqb.h. */
int Find_Shear_Extremes(int code, int n, double* minimum, double angle, double* maximum,
                        int option);

/* Compression parts and simple mode. */
/* See dwqb.h. */
int Calc_Compression_Parts(int use, int pass);
/* The simple-mode computation of the section; the status. */
int Dwqb_Simple_Section();
/* Frees the simple mode's cells and tables. */
void Simple_Release();
/* The equal-area axes y_pl and z_pl (start values y0, z0) and the plastic
   moduli W_pl_y and W_pl_z about them into the result block (moduli 0
   without lines). */
void Calc_Equal_Area_Axes(double A, double y0, double z0);

/* Fails the computation for lack of work storage: zeroed result block,
   status 7. */
int Dwqb_Incomplete();

#endif
