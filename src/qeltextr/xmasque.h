#ifndef QELTEXTR_XMASQUE_H
#define QELTEXTR_XMASQUE_H

/* Section mask: the general cross-section model of the nonlinear section
   analysis (nodes, edges, stress-strain lines and groups), its preparation,
   the law segments and their evaluation, the integration of stresses over
   the groups and the strain extremes and limit strain planes.
   Units: stresses in kN/m^2, strains in mm/m, lengths as the user chose
   (the thin-walled engine hands in metres). */

#include "kwvlib/ptrarr.h"

#include <cstdio>

/* The largest single-precision value, used as "no limit". */
static const double UNBOUNDED = 3.4028234663852886e38;

/* ---------- Element header and classes ---------- */

struct ElementClass {
    const char* name;
    const char* tag;
};

extern const ElementClass MASK_CLASS;
extern const ElementClass NODE_CLASS;
extern const ElementClass EDGE_CLASS;
extern const ElementClass LAW_CLASS;
extern const ElementClass GROUP_CLASS;

struct ElementHeader {
    const ElementClass* element_class;
    int id;
    int number;
    int references;
};

/* ---------- Records of the analysis ---------- */

/* Polar strain plane: strain eps0 + curvature * (y cos(angle) + z sin(angle)),
   the fourth component scales the group strain planes. */
struct StrainPlane {
    double angle;
    double strain;
    double curvature;
    double fourth;
};

/* A group's own strain plane, Cartesian: eps0 + ky*y + kz*z; active only with
   GROUP_PLANE_ACTIVE in flags. */
struct GroupStrainPlane {
    double eps0;
    double ky;
    double kz;
    int flags;
};

struct LawOptions {
    int flags;
    double value;
};

enum {
    LAW_NONE = -1,
    LAW_CONSTANT = 0,
    LAW_LINEAR = 1,
    LAW_PARABOLA = 2,
    LAW_EXPONENT = 3,
    LAW_RATIONAL = 4,
    LAW_CUBIC_RATIONAL = 5,
    LAW_CIRCLE = 6
};

struct LawSegment {
    double strain_from;
    double strain_to;
    double stress_jump;
    double tangent_jump;
    double stress_base;
    double stress_range;
    double strain_scale;
    double exponent;
    int law_number;
};

enum { MAX_LAW_SEGMENTS = 10 };

struct LawState {
    StrainPlane effective_plane;
    StrainPlane prestrain_plane;
    int segment_count;
    LawSegment segments[MAX_LAW_SEGMENTS];
};

/* Parameter indices of a stress-strain line. */
enum {
    LAW_BETA_D = 0,
    LAW_BETA_Z = 1,
    LAW_EPS_D = 2,
    LAW_EPS_Z = 3,
    LAW_EPS_U = 4,
    LAW_EPS_V = 5,
    LAW_EXPONENT_PARAM = 6,
    LAW_STEIGUNG = 7,
    LAW_PRESTRAIN_CURVATURE = 8,
    LAW_PRESTRAIN_ANGLE = 9,
    LAW_TENSION_FACTOR = 10,
    LAW_TENSION_LENGTH = 11,
    LAW_PARAM_COUNT = 14
};

enum {
    LAW_TYPE_CONCRETE = 1,
    LAW_TYPE_STEEL = 2,
    LAW_TYPE_MASK = 0x3FFF,
    LAW_EXTERN = 0x8000
};

struct StressStrainLine {
    ElementHeader header;
    int flags;
    char* name;
    double params[LAW_PARAM_COUNT];
    StressStrainLine* base;
    double base_factor;
    int base_number;
    LawState state;
};

struct MaskNode {
    ElementHeader header;
    double y, z;
    double y_rot, z_rot;
};

enum { EDGE_STRAIGHT = 0, EDGE_ARC = 1 };

struct MaskEdge {
    ElementHeader header;
    int kind;
    MaskNode* start;
    MaskNode* end;
    double rise;
};

enum { GROUP_POINTS = 0, GROUP_AREA = 1, GROUP_CIRCLE = 2, GROUP_LINES = 3 };

struct GroupPoint {
    MaskNode* node;
    double area;
};

struct GroupLine {
    MaskEdge* edge;
    double thickness;
};

struct MaskGroup {
    ElementHeader header;
    int kind;
    StressStrainLine* law;
    void* items;        /* PtrArray* for kinds 0, 1, 3; MaskNode* centre for kind 2 */
    double radius;
    LawOptions options;
    GroupStrainPlane strain_plane;
};

/* Mask flags */
enum {
    MASK_ROTATED = 0x1,
    MASK_LIMITS = 0x2,
    MASK_SEGMENTS = 0x4,
    MASK_HULL_VALID = 0x800,
    MASK_KEPT = 0x1000,
    MASK_LAW_PRESTRAIN = 0x2000,
    MASK_HULL_PRESTRAIN = 0x4000,
    MASK_HULL_LIMITS = 0x8000,
    MASK_PLANES_KNOWN = 0x10000,
    MASK_GROUP_PLANES = 0x20000
};

/* Option bits of a mask's LawOptions */
enum {
    LAWOPT_ADD_STIFFNESS = 0x1,
    LAWOPT_NO_CONCRETE = 0x2,
    LAWOPT_NO_STEEL = 0x4,
    LAWOPT_NO_PRESTRAIN = 0x1000,
    LAWOPT_GROUP_PLANES = 0x2000
};

struct ConvexHull;

struct SectionMask {
    ElementHeader header;
    int max_number;
    PtrArray* nodes;
    PtrArray* edges;
    PtrArray* laws;
    PtrArray* groups;
    double origin_y, origin_z, angle;
    double prepared_y, prepared_z, prepared_angle;
    double reserved;
    double conc_min, conc_pivot, steel_min, steel_max;
    double further[4];
    LawOptions options;
    int flags;
    int user_size;
    ConvexHull* hull;
    /* the user block follows the record in the same allocation */
};

/* N, My, Mz, R4 and the derivatives J(r, c) at J[r + 4c] (column by column),
   r over (N, My, Mz, R4), c over (eps0, kappa1, kappa2, omega). */
struct ResultantRecord {
    double N, My, Mz, R4;
    double J[16];
};

/* ---------- element objects and containers ---------- */

void* Init_Element_Header(void* element, const ElementClass* element_class, int id, int references);
void Copy_Element_Header(void* element, const ElementHeader* header);
void Set_Element_Number(void* element, int number);
void Add_Element_Reference(void* element);
void Drop_Element_Reference(void* element);
int Get_Element_References(const void* element);
int Get_Element_Id(const void* element);
int Get_Element_Number(const void* element);
const ElementClass* Get_Element_Class(const void* element);
int Match_Element_Pointer(const void* element, const void* key);
int Match_Element_Number(const void* element, const void* key);
int Match_Element_Id(const void* element, const void* key);

SectionMask* New_Section_Mask(int id, int user_size);
void Release_Section_Mask(SectionMask* mask);
void Free_Section_Mask(SectionMask* mask);
void* Get_Mask_User_Area(SectionMask* mask);

MaskNode* New_Mask_Node(int id, double y, double z);
int Set_Mask_Node(MaskNode* node, double y, double z);
void Free_Mask_Node(MaskNode* node);
MaskEdge* New_Mask_Edge(int id, MaskNode* start, MaskNode* end, double rise);
int Set_Edge_Rise(MaskEdge* edge, double rise);
int Set_Edge_Start(MaskEdge* edge, MaskNode* node);
void Free_Mask_Edge(MaskEdge* edge);

MaskGroup* New_Point_Group(int id, StressStrainLine* law);
MaskGroup* New_Area_Group(int id, StressStrainLine* law);
MaskGroup* New_Line_Group(int id, StressStrainLine* law);
MaskGroup* New_Circle_Group(int id, StressStrainLine* law, MaskNode* centre, double radius);
GroupPoint* Add_Group_Point(MaskGroup* group, MaskNode* node, double area);
int Count_Group_Points(const MaskGroup* group);
GroupPoint* Get_Group_Point(const MaskGroup* group, int index);
int Add_Group_Edge(MaskGroup* group, MaskEdge* edge);
int Count_Group_Edges(const MaskGroup* group);
MaskEdge* Get_Group_Edge(const MaskGroup* group, int index);
GroupLine* Add_Group_Line(MaskGroup* group, MaskEdge* edge, double thickness);
int Count_Group_Lines(const MaskGroup* group);
GroupLine* Get_Group_Line(const MaskGroup* group, int index);
int Set_Circle_Radius(MaskGroup* group, double radius);
int Set_Group_Item_Value(void* item, double value);
void Free_Mask_Group(MaskGroup* group);

int Add_Mask_Node(SectionMask* mask, MaskNode* node);
MaskNode* Remove_Mask_Node(SectionMask* mask, int index);
int Count_Mask_Nodes(const SectionMask* mask);
int Index_Of_Mask_Node(const SectionMask* mask, const MaskNode* node);
MaskNode* Get_Mask_Node(const SectionMask* mask, int index);
MaskNode* Find_Mask_Node_By_Id(const SectionMask* mask, int id);
MaskNode* Find_Mask_Node_By_Number(const SectionMask* mask, int number);

int Add_Mask_Edge(SectionMask* mask, MaskEdge* edge);
MaskEdge* Remove_Mask_Edge(SectionMask* mask, int index);
int Count_Mask_Edges(const SectionMask* mask);
int Index_Of_Mask_Edge(const SectionMask* mask, const MaskEdge* edge);
MaskEdge* Get_Mask_Edge(const SectionMask* mask, int index);
MaskEdge* Find_Mask_Edge_By_Id(const SectionMask* mask, int id);
MaskEdge* Find_Mask_Edge_By_Number(const SectionMask* mask, int number);

int Add_Mask_Law(SectionMask* mask, StressStrainLine* law);
StressStrainLine* Remove_Mask_Law(SectionMask* mask, int index);
int Count_Mask_Laws(const SectionMask* mask);
int Index_Of_Mask_Law(const SectionMask* mask, const StressStrainLine* law);
StressStrainLine* Get_Mask_Law(const SectionMask* mask, int index);
StressStrainLine* Find_Mask_Law_By_Id(const SectionMask* mask, int id);
StressStrainLine* Find_Mask_Law_By_Number(const SectionMask* mask, int number);

int Add_Mask_Group(SectionMask* mask, MaskGroup* group);
MaskGroup* Remove_Mask_Group(SectionMask* mask, int index);
int Count_Mask_Groups(const SectionMask* mask);
int Index_Of_Mask_Group(const SectionMask* mask, const MaskGroup* group);
MaskGroup* Get_Mask_Group(const SectionMask* mask, int index);
MaskGroup* Find_Mask_Group_By_Id(const SectionMask* mask, int id);
MaskGroup* Find_Mask_Group_By_Number(const SectionMask* mask, int number);

/* ---------- text format ---------- */

/* Writers: 1, or 0 when a write fails or an element is missing. */
int Write_Element_Header(FILE* stream, const void* element);
int Write_Section_Mask(FILE* stream, const SectionMask* mask);
int Write_Mask_Node(FILE* stream, const MaskNode* node);
int Write_Mask_Edge(FILE* stream, const MaskEdge* edge);
int Write_Stress_Strain_Line(FILE* stream, const StressStrainLine* line);
int Write_Mask_Group(FILE* stream, const MaskGroup* group);
/* Readers: the element (added to the mask when one is given), or null; a
   failed read frees what it had made. Edges and groups need the mask. */
int Read_Element_Header(FILE* stream, const ElementClass* element_class, ElementHeader* out);
SectionMask* Read_Section_Mask(FILE* stream);
MaskNode* Read_Mask_Node(FILE* stream, SectionMask* mask);
MaskEdge* Read_Mask_Edge(FILE* stream, SectionMask* mask);
StressStrainLine* Read_Stress_Strain_Line(FILE* stream, SectionMask* mask);
MaskGroup* Read_Mask_Group(FILE* stream, SectionMask* mask);
/* Readable trace of the elements. */
void Dump_Element_Header(FILE* stream, const void* element);
void Dump_Section_Mask(FILE* stream, const SectionMask* mask);
void Dump_Mask_Node(FILE* stream, const MaskNode* node);
void Dump_Mask_Edge(FILE* stream, const MaskEdge* edge);
void Dump_Stress_Strain_Line(FILE* stream, const StressStrainLine* line);
void Dump_Mask_Group(FILE* stream, const MaskGroup* group);

/* ---------- stress-strain lines ---------- */

int Law_Type(const StressStrainLine* line);          /* 1 concrete-like, 2 steel-like */
int Law_Function(const StressStrainLine* line);      /* function code, bits 24-31 */
int Law_Is_Steel_Like(const StressStrainLine* line);

StressStrainLine* New_Stress_Strain_Line(int id, int flags, const char* name, const double* params);
void Free_Stress_Strain_Line(StressStrainLine* line);
StressStrainLine* Clone_Stress_Strain_Line(const StressStrainLine* line);
int Copy_Stress_Strain_Line(StressStrainLine* target, const StressStrainLine* source);
int Set_Law_Base(StressStrainLine* line, StressStrainLine* base, double factor);
int Set_Law_Params(SectionMask* mask, StressStrainLine* line, const double* params);
double* Get_Group_Law_Params(double* out, MaskGroup* group, const double* params);
double* Copy_Group_Law_Params(double* out, const MaskGroup* group);
void Set_Law_Pair(StressStrainLine* line, const double* pair);
void Get_Law_Pair(double* pair, const StressStrainLine* line);
int Get_Law_Strain_Range(const StressStrainLine* line, double* min, double* max);
StressStrainLine* Find_Library_Law(const char* name);
int Make_Steel_Law_Params(double E, double fy, double ultimate_strain, double hardening, double* out);
LawOptions* Set_Group_Options(LawOptions* old_out, MaskGroup* group, const LawOptions* options);
LawOptions* Get_Group_Options(LawOptions* out, const MaskGroup* group);

/* ---------- preparation of a mask ---------- */

int Prepare_Section_Mask(SectionMask* mask, int invalidate);
int Invalidate_Section_Mask(SectionMask* mask, int bits);
int Set_Mask_System(SectionMask* mask, double y, double z, double angle, int mode);
int Set_Mask_System_From(SectionMask* mask, const double* system, int mode);
int Copy_Mask_System(const double* source, double* target, int mode);
int Transform_Cartesian_Plane(const double* plane, double dy, double dz, double angle, double* out);
int Set_Mask_Options(SectionMask* mask, const LawOptions* options);
int Get_Mask_Options(const SectionMask* mask, LawOptions* out);
int Set_Group_Strain_Plane(MaskGroup* group, const GroupStrainPlane* plane);
int Check_Group_Planes(SectionMask* mask);
int Set_Mask_Hull_Limits(SectionMask* mask, int on);
int Compute_Mask_Strain_Limits(SectionMask* mask);
void Rotate_Mask_Nodes(SectionMask* mask);

/* ---------- law segments ---------- */

int Segment_Stress_Strain_Line(StressStrainLine* line, const LawOptions* options);
int Segment_Mask_Laws(SectionMask* mask);
int Segment_Mask_Laws_One_Side(SectionMask* mask, int side);

/* ---------- law evaluation ---------- */

enum { BRANCH_COMPRESSION = 1, BRANCH_TENSION = 2 };

struct BranchScaling {
    double threshold;
    double compression_strain_factor, compression_stress_factor, compression_tangent_factor;
    double tension_strain_factor, tension_stress_factor, tension_tangent_factor;
    int flags;
    int further;
};

double Law_Value(int n, double x, double k);
double Law_Slope(int n, double x, double k);
int Segment_Stress(const LawSegment* segment, double w, double strain, double* stress, double* tangent);
int Law_Stress(const LawState* state, double w, double strain, double* stress, double* tangent);
void Get_Branch_Scaling(BranchScaling* record);
int Set_Branch_Scaling(const BranchScaling* record);
double Branch_Factors(double strain, double* stress_factor, double* tangent_factor);

/* ---------- integration option word ---------- */

enum { GROUP_PLANES_ENABLED = 0x10000 };
enum { GROUP_PLANE_ACTIVE = 0x10000 };

int Get_Integration_Options();
void Set_Integration_Options(int word);
int Group_Plane_Active(const GroupStrainPlane* plane);
double Group_Plane_Value(const GroupStrainPlane* plane, double y, double z);
int Mask_Has_Group_Planes(const SectionMask* mask);
int Law_Stress_At(const StressStrainLine* line, double strain, double* stress);
int Mask_Node_Extent(const SectionMask* mask, double* out, int rotated);

/* ---------- strain planes ---------- */

int Plane_To_Polar(const double* cartesian, StrainPlane* out);
int Plane_To_Cartesian(const StrainPlane* polar, double* out);
void Add_Strain_Planes(const StrainPlane* a, const StrainPlane* b, StrainPlane* out);
int Sum_Strain_Planes(const StrainPlane* a, const StrainPlane* b, StrainPlane* out);
int Scaled_Group_Plane(const double* group_plane, double omega, StrainPlane* out);
int Move_Strain_Plane(const StrainPlane* plane, double y, double z, double alpha, StrainPlane* out, int mode);
int Move_Strain_Plane_To(const StrainPlane* plane, const double* system, StrainPlane* out, int mode);
int Move_Resultants(const double* resultants, double y, double z, double alpha, double* out, int mode);
int Move_Resultants_To(const double* resultants, const double* system, double* out, int mode);
int Move_Resultants_Back(const double* resultants, double y, double z, double alpha, double* out, int mode);
int Move_Resultants_Back_From(const double* resultants, const double* system, double* out, int mode);
int Neutral_Axis(const SectionMask* mask, const StrainPlane* plane, double* out);
int Plane_Strain_At(const SectionMask* mask, const StrainPlane* plane, double y, double z, double* out);
int Add_Resultants(const double* a, const double* b, double* out);
int Add_Resultant_Records(const ResultantRecord* a, const ResultantRecord* b, ResultantRecord* out);

/* ---------- integration over the groups ---------- */

enum { INTEGRATE_DERIVATIVES = 2 };

int Integrate_Area_Edge(const GroupStrainPlane* group_plane, const LawState* state,
                        const MaskNode* start, const MaskNode* end, double f,
                        ResultantRecord* record, int flags);
int Integrate_Lines(const LawState* state, const PtrArray* lines, double* record, double f);
int Integrate_Line_Group(const LawState* state, const PtrArray* lines, double f,
                         ResultantRecord* record, int flags);
int Integrate_Points(const GroupStrainPlane* group_plane, const LawState* state,
                     const PtrArray* points, double f, ResultantRecord* record, int flags);
int Integrate_Circle(const LawState* state, const MaskGroup* circle, ResultantRecord* record,
                     double f, int flags);

/* ---------- section values ---------- */

struct MaskSectionValues {
    double A, ys, zs;
    double Izz_y;   /* integral z^2 dA */
    double Iyy_z;   /* integral y^2 dA */
    double Iyz;     /* integral y z dA */
    double I1, I2, angle;
    double K4;      /* integral w^2 dA */
};

enum {
    SELECT_CONCRETE = 1,
    SELECT_STEEL_FLAGGED = 2,
    SELECT_STEEL_PLAIN = 4,
    SELECT_OTHER = 0x10000,
    SELECT_ALL = 0x10007
};

int Mask_Section_Values(SectionMask* mask, int selection, int mode, MaskSectionValues* out);
int Group_Section_Values(SectionMask* mask, MaskGroup* group, int mode, MaskSectionValues* out);
int Mean_Prestrain_Plane(SectionMask* mask, int selection, StrainPlane* out);

/* ---------- resultants ---------- */

extern double PRESTRAIN_SCALE;

int Mask_Resultants(SectionMask* mask, const StrainPlane* plane, ResultantRecord* record,
                    double group_factor, int flags);
int Mask_Resultants_With_Derivatives(SectionMask* mask, const StrainPlane* plane,
                                     double group_factor, ResultantRecord* record);
int Mask_Resultant_Values(SectionMask* mask, const StrainPlane* plane, double group_factor,
                          double* out);
int Integrate_Group(SectionMask* mask, StressStrainLine* line, const StrainPlane* plane,
                    MaskGroup* group, double weight, ResultantRecord* record, int flags);
int Set_Factor_Set(const double* factors);
const double* Get_Factor_Set(double* out);
int Multiply_Resultants(double* a, const double* b);
int Apply_Factor_Set(double* values);
int Point_Strain_Stress(const SectionMask* mask, const MaskGroup* group, const StrainPlane* plane,
                        double y, double z, double* strain, double* stress);
int Partial_Resultant_Points(SectionMask* mask, const StrainPlane* plane, double group_factor,
                             double* out);

/* ---------- strain extremes and utilisation ---------- */

struct StrainExtremes {
    double angle;
    double conc_lo, conc_hi;
    double steel_lo, steel_hi;
    double y_conc_lo, y_conc_hi, y_steel_lo, y_steel_hi;
};

struct StrainUtilisation {
    double most_negative;
    double largest;
    double value;
};

int Group_Extent(const MaskGroup* group, double* min, double* max);
int Mask_Strain_Extremes(SectionMask* mask, const StrainPlane* plane, StrainExtremes* out);
int Get_Mask_Strain_Extremes(SectionMask* mask, const StrainPlane* plane, StrainExtremes* out);
int Group_Strain_Range(SectionMask* mask, const StrainPlane* plane, MaskGroup* group,
                       StrainExtremes* out);
int Mask_Strain_Utilisation(SectionMask* mask, const StrainPlane* plane, StrainUtilisation* out);

/* ---------- limit strain planes and the convex hull ---------- */

struct LimitParameters {
    double angle;
    double d;
};

int Limit_Strain_Plane(SectionMask* mask, const LimitParameters* request, StrainPlane* out);
int Limit_Plane_Resultants(SectionMask* mask, const LimitParameters* request, double group_factor,
                           double* out);
int Limit_Plane_Extremes(SectionMask* mask, const LimitParameters* request, StrainExtremes* out);
/* Bits of the flags of Plane_Through_Fibre_Strains: which extreme fibre
   each of the two given strains belongs to. */
enum {
    FIBRE_LOW_STEEL = 0x02,      /* first strain: the lowest steel fibre (else the lowest concrete fibre) */
    FIBRE_HIGH_CONCRETE = 0x10   /* second strain: the highest concrete fibre (else the highest steel fibre) */
};

/* Plane of angle request[0] (rad) through the strains request[1] and
   request[2] (mm/m) at the two extreme fibres the flags choose, into out
   (fourth 0). 1 success, 0 for a null argument, failed extremes or fibres
   that do not fix a plane. */
int Plane_Through_Fibre_Strains(SectionMask* mask, const double* request, int flags, StrainPlane* out);
int Limit_Plane_Stiffness(SectionMask* mask, const LimitParameters* request, double h, double* out);

struct HullPoint {
    double y;
    double limit;
    MaskNode* node;
    MaskGroup* group;
};

struct ConvexHull {
    double angle;
    HullPoint* compression;
    HullPoint* tension;
    double* compression_slopes;
    double* tension_slopes;
    double start_slope;
    double diagonal_slope;
    double end_slope;
    int capacity;
    int compression_count, tension_count;
    int compression_peak;
    int diagonal_compression;
    int diagonal_tension;
    int tension_peak;
};

int Convex_Hull(SectionMask* mask);
int Update_Convex_Hull(SectionMask* mask);
int Get_Limit_Strain_Plane(SectionMask* mask, const LimitParameters* request, StrainPlane* out);

#endif
