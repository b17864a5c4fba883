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

/* Installs ops (null: none); the previously installed ops. */
const ExtensionOps* Dwqb_Set_Extension(const ExtensionOps* ops);
/* The installed ops, null when none. */
const ExtensionOps* Dwqb_Get_Extension();
/* The handle for the key (created on demand; a key differing by more than
   1e-8 releases the old one); 0 outside full mode or after a failed create
   for the same key. */
int32_t Dwqb_Extension_Handle(double* key);
/* The handle made last (0 outside full mode or after a failed create). */
int32_t Dwqb_Current_Extension_Handle();
/* The installed call with the ops' user value; 0 without one. */
int32_t Dwqb_Call_Extension(int32_t a, int32_t b, int32_t c, int32_t d, int32_t e, int32_t f);

/* ---- small helpers ---- */

/* A piece of a sampled curve: (y0, z0) -> (y1, z1) at the parameters
   t0 -> t1; 0 stops the sampling. */
typedef int (*CurveStep)(double y0, double z0, double y1, double z1, double t0, double t1, void* user);

/* The centre-line point at s in [-1, 1] ((0, 0) for a null geometry;
   either output may be null). */
void Geometry_Centre_Point(const DwqbGeometry* geometry, double s, double* y, double* z);
/* The centre line in n pieces (n < 0: the geometry's pieces; at least 1),
   each handed to step. 1, 0 for a null argument or when step stopped. */
int Sample_Line_Curve(const DwqbGeometry* geometry, int n, CurveStep step, void* user);

/* Area and first moments of a chain of edges (contour integrals). */
struct ContourSums {
    const int32_t* owner;       /* record whose first field is the id the message shows */
    int32_t started;
    double param;
    double y_last, z_last;
    double A, Sy, Sz;
};
/* Adds the edge (y1, z1) -> (y2, z2) to the sums; a gap to the previous
   edge's end is reported with Dwqb_Message. Returns 1. */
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

/* Adds c1 .. c4 times the record's area to f1 .. f4, sub-arcs included. */
void Spread_Line_Residuals(LineRecord* record, double c1, double c2, double c3, double c4);
/* qsort order of LineRecords by id. */
int Compare_Line_Ids(const void* a, const void* b);
/* Edge step of a tree walk: counts the edges with a line in *(int*)counter.
   Returns 1. */
int Count_Line_Edges(DwqbEdge* edge, void* counter);

/* Stress query of the normal-stress search. */
struct StressQuery {
    int32_t first_done;
    int32_t reference;          /* 1 a given point, 2 the shear centre, other the centroid */
    int32_t axis_mode;          /* 1 turned back by the given angle */
    double y, z, angle;
    double min[3], max[3];
};

/* Geometry_Centre_Point of the line. */
void Line_Centre_Point(const DwqbLine* line, double s, double* y, double* z);
/* The line parameter s along and o across the centre line of the point. */
void Line_Parameter_Of_Point(const DwqbLine* line, double y, double z, double* s, double* o);
/* The point at s on the right face (o <= 0) or the left face of the plate
   outline ((0, 0) for a null line). */
void Line_Outline_Point(const DwqbLine* line, double s, double o, double* y, double* z);
/* The outline segment in n pieces (n < 0: its own; at least 1), each handed
   to step. The last step's answer, 0 for a null argument or a stop. */
int Walk_Contour_Segment(const DwqbOutlineSegment* segment, int n, CurveStep step, void* user);
/* The line's outline up to the parameter limit, closed by cuts to the
   centre line, handed to step piece by piece. 1, 0 for a null argument or
   when step stopped. */
int Clip_Line_Outline(const DwqbLine* line, double limit, CurveStep step, void* user);
/* Line step of the normal-stress search: widens the query's extremes by the
   unit stresses at the line's outline corners. Returns 1. */
int _Line_Extreme_Unit_Stresses(DwqbLine* line, int kind, void* query);
/* The computed values of the line into record (sub-arcs of a circular line
   allocated into record->sub, owned by the record: Free_Line_Resultant_
   Children). 1, 0 for a null argument. */
int Fill_Line_Record(const DwqbLine* line, LineRecord* record);
/* Fill_Line_Record into a cleared record; 0 for a null line. */
int Get_Line_Record(const DwqbLine* line, LineRecord* record);
/* Edge step of a tree walk: the edge's line record appended to the
   LineRecordList (a reused slot's sub-arcs freed first). 1, 0 when the list
   is full. */
int _Append_Line_Record(DwqbEdge* edge, void* list);
/* A copy of the line's topology: type, start and end node id, side flags
   of the left and right side; thickness at start and end, mean thickness,
   node distance. 1 found. */
int Get_Line_Data(int id, int* type, int* from_id, int* to_id, int* left_flags, int* right_flags,
                  double* t_from, double* t_to, double* t_mean, double* length);

/* ---- result accessors ---- */

/* Smallest and largest unit normal stresses (N, M1, M2) over the plate
   outlines into minimum[3] and maximum[3] (either may be null); reference
   as in StressQuery. Returns 1. */
int Dwqb_Normal_Stress_Extremes(int reference, double y, double z, int axis_mode, double angle, double* minimum,
                                double* maximum);
/* The five unit shear flows at s of the line into out[5] (zeros first).
   1, 0 for a null line or out. */
int Dwqb_Unit_Shear_Flows(const DwqbLine* line, double s, int angle_code, double angle, double* out);
/* The same as unit shear stresses. */
int Dwqb_Unit_Shear_Stresses(const DwqbLine* line, double s, int angle_code, double angle, double* out);
/* The five unit warping values at s about the pole (y_r, z_r) by code into
   out[5]. 1, 0 for a null line or out. */
int Dwqb_Unit_Warping_Values(const DwqbLine* line, double s, int code, double y_r, double z_r, double* out);
/* The normalised unit warping values at s into out[5]. 1, 0 as above. */
int Dwqb_Unit_Warping_Values_Normalised(const DwqbLine* line, double s, double* out);
/* Unit normal stresses (N, M1, M2; 1/cm², 1/cm³) at (y, z), about the
   reference (1 the point y_r, z_r, 2 shear centre + offset, else centroid +
   offset) and the moment axes (angle_code 1: angle, else angle about the
   principal axes) into out[3]; zeros before a computation. 1, 0 for a null
   out. */
int Dwqb_Unit_Normal_Stress(double y, double z, int reference, double y_r, double z_r, int angle_code,
                            double angle, double* out);
/* (y, z) given relative to the origin (code 0), the centroid (1) or the
   shear centre (2) as model coordinates. 1, 0 for another code (point
   unchanged). */
int Dwqb_Reference_Point(int code, double y, double z, double* y_out, double* z_out);
/* The angle about the y axis (code 0) or the principal axis (1) as an angle
   about the y axis. 1 for codes 0 and 1, else 0. */
int Dwqb_Reference_Angle(int code, double angle, double* out);

/* key: f, E (kN/cm²), ultimate strain, hardening factor, option value */
/* The section mask of the model with the steel line of key (rebuilt when
   the key changes by more than 1e-8); owned by the model's slot 1. Null
   outside full mode or when the build failed. */
SectionMask* Dwqb_Get_Material_Mask(const double* key);
/* The mask of the last key (owned by the model), null outside full mode,
   before a build or after a failed one. */
SectionMask* Dwqb_Current_Material_Mask();
/* The group of the id in the mask (owned by it), null when none. */
MaskGroup* Dwqb_Find_Mask_Group(SectionMask* mask, int id);

/* Fills *table (grown or allocated to at least minimum_capacity and the
   number of edges; owned by the caller: Dwqb_Free_Line_Resultants) with the
   line records and totals, the unit shear residuals spread over the lines.
   1, 0 for a null link, out of memory or no result tree. */
int Dwqb_Build_Line_Resultants(LineResultantTable** table, int minimum_capacity);
/* Adds the record (or its sub-arcs) to the table's totals about (y_0, z_0). */
void Sum_Line_Resultants(LineResultantTable* table, double* weight, const LineRecord* record, double y_0,
                         double z_0);
/* Sorts the records by id; their number, 0 for null. */
int Dwqb_Sort_Line_Resultants(LineResultantTable* table);
/* Frees the table with the sub-arcs of every record (null: nothing). */
void Dwqb_Free_Line_Resultants(LineResultantTable* table);
/* Frees the record's sub-arcs; sub becomes null. */
void Free_Line_Resultant_Children(LineRecord* record);

/* ---- extreme values over all lines (n < 2: 11 points per line) ---- */

/* Extremes of the five unit shear flows into minimum[5] and maximum[5].
   Returns 1. */
int Dwqb_Shear_Flow_Extremes(int code, double angle, int n, double* minimum, double* maximum);
/* The same for the unit shear stresses. */
int Dwqb_Shear_Stress_Extremes(int code, double angle, int n, double* minimum, double* maximum);
/* Extremes of the warping values about the pole (y_r, z_r). */
int Dwqb_Warping_Extremes(int code, double y_r, double z_r, int n, double* minimum, double* maximum);
/* The same for the normalised warping values. */
int Dwqb_Unit_Warping_Extremes(int code, double y_r, double z_r, int n, double* minimum, double* maximum);
/* Line step of the warping extremes: widens the context's extremes by the
   line's values at its n points. Returns 1. */
int Warping_Extremes_Line_Step(DwqbLine* line, int kind, void* context);

#endif
