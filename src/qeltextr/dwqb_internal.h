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

void Calc_Line_Element_Values(const DwqbLine* line, double s, double* A, double* S_y, double* S_z,
                              double* I_yy, double* I_zz, double* I_yz);
double Edge_Moment_Z(int n, double y1, double z1, double y2, double z2);
double Edge_Moment_YZ(int n, double y1, double z1, double y2, double z2);
double Edge_Moment_YYZ(int n, double y1, double z1, double y2, double z2);
double Edge_Moment_YYY(double y1, double z1, double y2, double z2);
void Add_Edge_Moments(EdgeMomentSums* sums, int* first, double y1, double z1, double y2, double z2);
int Condition_Moment_Tensor(double* I_yy, double* I_zz, double* I_yz, double* q);
double Interpolate_Along_Line(const double d[4], double v_start, double v_end, double t);

/* Topology, outlines, extents. */
void _Winged_Edge_Structure();
void _Set_Line_Outlines();
void Line_Geometry_Tangent(double s, double u, const DwqbGeometry* g, double* dy, double* dz);
void Line_Geometry_Parameter(double y, double z, const DwqbGeometry* g, double* s, double* u);
int Intersect_Curves(double* s1, double* s2);
void Fix_Outline_Corner(DwqbOutlineSegment* a, DwqbOutlineSegment* b, double y, double z);
int _Calc_Line_Node_Rot_Outline(DwqbNode* node, DwqbLine* line, double* s, double angle, double u);
int Dwqb_Get_Extents(double* y_min, double* z_min, double* y_max, double* z_max);
int Dwqb_Transform_Model(const double shift_angle[3]);
void Dwqb_Outline_Point(double t, const DwqbOutlineSegment* seg, double* y, double* z);
int Outline_Segment_Counts(const DwqbOutlineSegment* seg);
int Outline_Arc_Points(const DwqbOutlineSegment* seg);

/* Result tree. */
int _Init_Result_Buffer();
void Calc_Line_Values();
void _Calc_Line_Torsion(DwqbLine* line, double* result);
int Walk_Result_Tree(ResultNode* group, TreeWalk* walk);
void Sum_Result_Tree(ResultNode* group);
void Sum_Warping_Sums(ResultNode* group);
void Calc_Second_Totals(const double* sums, SecondTotals* t);
int Walk_All_Parts(TreeWalk* walk);
int Dwqb_Line_Edge_Code(int id, int* sign);
void Calc_Section_Values(ResultNode* node, const double* sums, SectionValues* out);
void Calc_Shear_Centre(const double* sums, ShearCentreRecord* r);

/* Closed cells. */
struct CellCallbacks {
    int (*begin)(DwqbLine* face, int flags, void* data);
    int (*line)(DwqbLine* line, DwqbLine* face, int flags, void* data);
    int (*end)(DwqbLine* face, int flags, void* data);
    void* data;
};
int REALLOC_DWQB_CELLS_BUFFER(DwqbLine* face, int flags);
int Walk_Part_Cells(ResultNode* part, CellCallbacks* cb);
void _Calc_Part_Warping(ResultNode* part);
int Cells_Count();
void Cells_Reset();
void Cells_Release();
int Cells_Failed();
void Cells_Solve_3(ResultNode* part);
void Cells_Solve_1(ResultNode* part);
int Scale_Line_Circulation(DwqbEdge* edge, void* factor);

/* Passes. */
int _Calc_Shear_Flows();
int Calc_Warping_Integrals();
int Calc_Shear_Centre_Step();
double Line_Warping_Ordinate(const DwqbLine* line, double s);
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
int Fill_Result_Summary(ResultSummary* out, ResultNode* root, const SectionValues* sv,
                        const ShearCentreRecord* sc);
int Calc_Unit_Shear_Values(const DwqbLine* line, int mode, double* out, double s, double angle,
                           int option);
void Calc_Unit_Normal_Stress(double* out, double y, double z);
int Find_Shear_Extremes(int code, int n, double* minimum, double angle, double* maximum,
                        int option);

/* Compression parts and simple mode. */
int Calc_Compression_Parts(int use, int pass);
int Dwqb_Simple_Section();
void Simple_Release();
void Calc_Equal_Area_Axes(double A, double y0, double z0);

/* Fails the computation for lack of work storage: zeroed result block,
   status 7. */
int Dwqb_Incomplete();

#endif
