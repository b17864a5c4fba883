/* The thin-walled engine's interface for programs that embed it: an
   extension slot, per-line queries and line records, read operations on the
   computed section (extreme values, unit values at a point, reference
   systems), a section mask for a material of the caller's own and the
   table of line resultants about the shear centre. Units as the engine's:
   cm, radians. */
#ifndef QELTEXTR_DWQB_ACCESS_H
#define QELTEXTR_DWQB_ACCESS_H

#include <cstdint>

#include "qeltextr/dwqb.h"

struct SectionMask;
struct MaskGroup;

/* ---- extension interface ---- */

/* Owned by the embedding program, which keeps it alive while installed.
   A handle of 0 means none. */
struct ExtensionOps {
    int32_t (*create)(double* key, int32_t user);
    int32_t (*call)(int32_t a, int32_t b, int32_t c, int32_t d, int32_t e, int32_t f, int32_t user);
    void (*release)(int32_t handle, int32_t user);
    int32_t user;
};

const ExtensionOps* Dwqb_Set_Extension(const ExtensionOps* ops);
const ExtensionOps* Dwqb_Get_Extension();
/* The handle for the key (created on demand; a key differing by more than
   1e-8 releases the old one); 0 outside full mode or after a failed create
   for the same key. */
int32_t Dwqb_Extension_Handle(double* key);
int32_t Dwqb_Current_Extension_Handle();
int32_t Dwqb_Call_Extension(int32_t a, int32_t b, int32_t c, int32_t d, int32_t e, int32_t f);

/* ---- small helpers ---- */

/* A piece of a sampled curve: (y0, z0) -> (y1, z1) at the parameters
   t0 -> t1; 0 stops the sampling. */
typedef int (*CurveStep)(double y0, double z0, double y1, double z1, double t0, double t1, void* user);

void Geometry_Centre_Point(const DwqbGeometry* geometry, double s, double* y, double* z);
int Sample_Line_Curve(const DwqbGeometry* geometry, int n, CurveStep step, void* user);

/* Area and first moments of a chain of edges (contour integrals). */
struct ContourSums {
    const int32_t* owner;       /* record whose first field is the id the message shows */
    int32_t started;
    double param;
    double y_last, z_last;
    double A, Sy, Sz;
};
int Apply_Init_Line_Shear_Constants(double y1, double z1, double y2, double z2, double s1, double s2,
                                    ContourSums* sums);

/* ---- line records ---- */

struct LineRecord;

struct LineRecordList {
    LineRecord* items;
    int32_t count;
    int32_t capacity;
};

/* Computed values of one line (or of one sub-arc of a circular line). */
struct LineRecord {
    int32_t id;
    int32_t type;
    double y, z;                /* centroid of the line */
    double dir;                 /* direction angle of the chord */
    double f1, f2, f3, f4;      /* shear-flow integrals of the two unit shear cases */
    double g1, g2;              /* and of warping */
    double m;                   /* share of the torsion constant */
    double h1, h2;              /* circulation flow, y and z */
    double w;                   /* area (the weight) */
    double inv_A1, inv_A2;      /* 1/A twice */
    double k;                   /* 4/(t (2A - t²)) */
    double omega;               /* mean warping ordinate about the shear centre */
    double A_per_length;
    double length;
    LineRecordList* sub;        /* sub-arcs, or null */
};

/* Header of the table, followed by its items in the same block. */
struct LineResultantTable {
    LineRecord* items;
    int32_t count;
    int32_t capacity;
    int32_t ncells;
    double y_M, z_M;
    double totals[16];
};

void Spread_Line_Residuals(LineRecord* record, double c1, double c2, double c3, double c4);
int Compare_Line_Ids(const void* a, const void* b);
int Count_Line_Edges(DwqbEdge* edge, void* counter);

/* Stress query of the normal-stress search. */
struct StressQuery {
    int32_t first_done;
    int32_t reference;          /* 1 a given point, 2 the shear centre, other the centroid */
    int32_t axis_mode;          /* 1 turned back by the given angle */
    double y, z, angle;
    double min[3], max[3];
};

void Line_Centre_Point(const DwqbLine* line, double s, double* y, double* z);
void Line_Parameter_Of_Point(const DwqbLine* line, double y, double z, double* s, double* o);
void Line_Outline_Point(const DwqbLine* line, double s, double o, double* y, double* z);
int Walk_Contour_Segment(const DwqbOutlineSegment* segment, int n, CurveStep step, void* user);
int Clip_Line_Outline(const DwqbLine* line, double limit, CurveStep step, void* user);
int _Line_Extreme_Unit_Stresses(DwqbLine* line, int kind, void* query);
int Fill_Line_Record(const DwqbLine* line, LineRecord* record);
int Get_Line_Record(const DwqbLine* line, LineRecord* record);
int _Append_Line_Record(DwqbEdge* edge, void* list);
/* A copy of the line's topology: type, start and end node id, side flags
   of the left and right side; thickness at start and end, mean thickness,
   node distance. 1 found. */
int Get_Line_Data(int id, int* type, int* from_id, int* to_id, int* left_flags, int* right_flags,
                  double* t_from, double* t_to, double* t_mean, double* length);

/* ---- result accessors ---- */

int Dwqb_Normal_Stress_Extremes(int reference, double y, double z, int axis_mode, double angle, double* minimum,
                                double* maximum);
int Dwqb_Unit_Shear_Flows(const DwqbLine* line, double s, int angle_code, double angle, double* out);
int Dwqb_Unit_Shear_Stresses(const DwqbLine* line, double s, int angle_code, double angle, double* out);
int Dwqb_Unit_Warping_Values(const DwqbLine* line, double s, int code, double y_r, double z_r, double* out);
int Dwqb_Unit_Warping_Values_Normalised(const DwqbLine* line, double s, double* out);
int Dwqb_Unit_Normal_Stress(double y, double z, int reference, double y_r, double z_r, int angle_code,
                            double angle, double* out);
int Dwqb_Reference_Point(int code, double y, double z, double* y_out, double* z_out);
int Dwqb_Reference_Angle(int code, double angle, double* out);

/* key: f, E (kN/cm²), ultimate strain, hardening factor, option value */
SectionMask* Dwqb_Get_Material_Mask(const double* key);
SectionMask* Dwqb_Current_Material_Mask();
MaskGroup* Dwqb_Find_Mask_Group(SectionMask* mask, int id);

int Dwqb_Build_Line_Resultants(LineResultantTable** table, int minimum_capacity);
void Sum_Line_Resultants(LineResultantTable* table, double* weight, const LineRecord* record, double y_0,
                         double z_0);
int Dwqb_Sort_Line_Resultants(LineResultantTable* table);
void Dwqb_Free_Line_Resultants(LineResultantTable* table);
void Free_Line_Resultant_Children(LineRecord* record);

/* ---- extreme values over all lines (n < 2: 11 points per line) ---- */

int Dwqb_Shear_Flow_Extremes(int code, double angle, int n, double* minimum, double* maximum);
int Dwqb_Shear_Stress_Extremes(int code, double angle, int n, double* minimum, double* maximum);
int Dwqb_Warping_Extremes(int code, double y_r, double z_r, int n, double* minimum, double* maximum);
int Dwqb_Unit_Warping_Extremes(int code, double y_r, double z_r, int n, double* minimum, double* maximum);
int Warping_Extremes_Line_Step(DwqbLine* line, int kind, void* context);

#endif
