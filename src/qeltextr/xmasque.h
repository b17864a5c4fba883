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

/* Element headers. Every element starts with its header; the reference
   counts are bookkeeping of who points at an element, nothing is freed by
   them. A null element is ignored (getters give 0 or null). */
/* Class, id and references set, number 0; returns element. */
void* Init_Element_Header(void* element, const ElementClass* element_class, int id, int references);
/* Overwrites the element's header with a copy of header. */
void Copy_Element_Header(void* element, const ElementHeader* header);
/* Sets the element's number (its place in the mask's numbering). */
void Set_Element_Number(void* element, int number);
/* One more reference to the element. */
void Add_Element_Reference(void* element);
/* One reference fewer. */
void Drop_Element_Reference(void* element);
/* The element's reference count. */
int Get_Element_References(const void* element);
/* The element's id (the user's identifier). */
int Get_Element_Id(const void* element);
/* The element's number. */
int Get_Element_Number(const void* element);
/* The element's class. */
const ElementClass* Get_Element_Class(const void* element);
/* Search predicates of the containers: 1 when element is key itself, has
   the number *(int*)key or the id *(int*)key. */
int Match_Element_Pointer(const void* element, const void* key);
/* See Match_Element_Pointer. */
int Match_Element_Number(const void* element, const void* key);
/* See Match_Element_Pointer. */
int Match_Element_Id(const void* element, const void* key);

/* An empty mask with user_size bytes of user area after the record; owned
   by the caller (Free_Section_Mask). Null when out of memory. */
SectionMask* New_Section_Mask(int id, int user_size);
/* Free_Section_Mask unless the mask is kept (MASK_KEPT). */
void Release_Section_Mask(SectionMask* mask);
/* Frees the mask with every group, law, edge and node it holds and its
   hull. */
void Free_Section_Mask(SectionMask* mask);
/* The user area after the record (owned by the mask), null without one. */
void* Get_Mask_User_Area(SectionMask* mask);

/* A node at (y, z); owned by the caller until added to a mask. */
MaskNode* New_Mask_Node(int id, double y, double z);
/* Moves the node (the rotated position is not updated). 1, 0 for null. */
int Set_Mask_Node(MaskNode* node, double y, double z);
/* Frees the node. */
void Free_Mask_Node(MaskNode* node);
/* An edge from start to end (both get a reference; rise != 0: arc); owned by
   the caller until added to a mask. Null for a missing node. */
MaskEdge* New_Mask_Edge(int id, MaskNode* start, MaskNode* end, double rise);
/* Sets the arc rise (0: straight). 1, 0 for null. */
int Set_Edge_Rise(MaskEdge* edge, double rise);
/* Moves the edge's start to node (references moved). 1, 0 for null. */
int Set_Edge_Start(MaskEdge* edge, MaskNode* node);
/* Frees the edge, dropping its node references. */
void Free_Mask_Edge(MaskEdge* edge);

/* An empty group of points with the law (referenced); owned by the caller
   until added to a mask. Null without a law. */
MaskGroup* New_Point_Group(int id, StressStrainLine* law);
/* An empty area group (bounded by edges); as New_Point_Group. */
MaskGroup* New_Area_Group(int id, StressStrainLine* law);
/* An empty group of thick lines; as New_Point_Group. */
MaskGroup* New_Line_Group(int id, StressStrainLine* law);
/* A circular area around centre (referenced); null without law or centre. */
MaskGroup* New_Circle_Group(int id, StressStrainLine* law, MaskNode* centre, double radius);
/* Adds a point of the area at node to a point group; the point is owned by
   the group. Null for another kind of group or out of memory. */
GroupPoint* Add_Group_Point(MaskGroup* group, MaskNode* node, double area);
/* Points of a point group (0 for other kinds). */
int Count_Group_Points(const MaskGroup* group);
/* Point index of a point group, null outside the range. */
GroupPoint* Get_Group_Point(const MaskGroup* group, int index);
/* Adds a boundary edge to an area group. 1, 0 for another kind. */
int Add_Group_Edge(MaskGroup* group, MaskEdge* edge);
/* Edges of an area group (0 for other kinds). */
int Count_Group_Edges(const MaskGroup* group);
/* Edge index of an area group, null outside the range. */
MaskEdge* Get_Group_Edge(const MaskGroup* group, int index);
/* Adds a line of the thickness along edge to a line group; owned by the
   group. Null for another kind of group or out of memory. */
GroupLine* Add_Group_Line(MaskGroup* group, MaskEdge* edge, double thickness);
/* Lines of a line group (0 for other kinds). */
int Count_Group_Lines(const MaskGroup* group);
/* Line index of a line group, null outside the range. */
GroupLine* Get_Group_Line(const MaskGroup* group, int index);
/* Sets a circle group's radius. 1, 0 for another kind. */
int Set_Circle_Radius(MaskGroup* group, double radius);
/* Sets the value (area of a point, thickness of a line) of a group item.
   1, 0 for null. */
int Set_Group_Item_Value(void* item, double value);
/* Frees the group and its items, dropping their references and the law's. */
void Free_Mask_Group(MaskGroup* group);

/* Appends the node to the mask, which owns it from now on; a number of 0
   or below becomes the next free one. 1, 0 for null or out of memory. */
int Add_Mask_Node(SectionMask* mask, MaskNode* node);
/* Takes node index out of the mask; the caller owns it (null outside the
   range). */
MaskNode* Remove_Mask_Node(SectionMask* mask, int index);
/* The nodes of the mask (0 for null). */
int Count_Mask_Nodes(const SectionMask* mask);
/* Index of the node in the mask, -1 when not held (0 for a null mask). */
int Index_Of_Mask_Node(const SectionMask* mask, const MaskNode* node);
/* Node index (owned by the mask), null outside the range. */
MaskNode* Get_Mask_Node(const SectionMask* mask, int index);
/* The first node of the id (owned by the mask), null when none. */
MaskNode* Find_Mask_Node_By_Id(const SectionMask* mask, int id);
/* The node of the number (owned by the mask), null when none. */
MaskNode* Find_Mask_Node_By_Number(const SectionMask* mask, int number);

/* Appends the edge to the mask, which owns it from now on; a number of 0
   or below becomes the next free one. 1, 0 for null or out of memory. */
int Add_Mask_Edge(SectionMask* mask, MaskEdge* edge);
/* Takes edge index out of the mask; the caller owns it (null outside the
   range). */
MaskEdge* Remove_Mask_Edge(SectionMask* mask, int index);
/* The edges of the mask (0 for null). */
int Count_Mask_Edges(const SectionMask* mask);
/* Index of the edge in the mask, -1 when not held (0 for a null mask). */
int Index_Of_Mask_Edge(const SectionMask* mask, const MaskEdge* edge);
/* Edge index (owned by the mask), null outside the range. */
MaskEdge* Get_Mask_Edge(const SectionMask* mask, int index);
/* The first edge of the id (owned by the mask), null when none. */
MaskEdge* Find_Mask_Edge_By_Id(const SectionMask* mask, int id);
/* The edge of the number (owned by the mask), null when none. */
MaskEdge* Find_Mask_Edge_By_Number(const SectionMask* mask, int number);

/* Appends the stress-strain line to the mask, which owns it from now on; a number of 0
   or below becomes the next free one. 1, 0 for null or out of memory. */
int Add_Mask_Law(SectionMask* mask, StressStrainLine* law);
/* Takes stress-strain line index out of the mask; the caller owns it (null outside the
   range). */
StressStrainLine* Remove_Mask_Law(SectionMask* mask, int index);
/* The stress-strain lines of the mask (0 for null). */
int Count_Mask_Laws(const SectionMask* mask);
/* Index of the stress-strain line in the mask, -1 when not held (0 for a null mask). */
int Index_Of_Mask_Law(const SectionMask* mask, const StressStrainLine* law);
/* Stress-strain line index (owned by the mask), null outside the range. */
StressStrainLine* Get_Mask_Law(const SectionMask* mask, int index);
/* The first stress-strain line of the id (owned by the mask), null when none. */
StressStrainLine* Find_Mask_Law_By_Id(const SectionMask* mask, int id);
/* The stress-strain line of the number (owned by the mask), null when none. */
StressStrainLine* Find_Mask_Law_By_Number(const SectionMask* mask, int number);

/* Appends the group to the mask, which owns it from now on; a number of 0
   or below becomes the next free one. 1, 0 for null or out of memory. */
int Add_Mask_Group(SectionMask* mask, MaskGroup* group);
/* Takes group index out of the mask; the caller owns it (null outside the
   range). */
MaskGroup* Remove_Mask_Group(SectionMask* mask, int index);
/* The groups of the mask (0 for null). */
int Count_Mask_Groups(const SectionMask* mask);
/* Index of the group in the mask, -1 when not held (0 for a null mask). */
int Index_Of_Mask_Group(const SectionMask* mask, const MaskGroup* group);
/* Group index (owned by the mask), null outside the range. */
MaskGroup* Get_Mask_Group(const SectionMask* mask, int index);
/* The first group of the id (owned by the mask), null when none. */
MaskGroup* Find_Mask_Group_By_Id(const SectionMask* mask, int id);
/* The group of the number (owned by the mask), null when none. */
MaskGroup* Find_Mask_Group_By_Number(const SectionMask* mask, int number);

/* ---------- text format ---------- */

/* Writers: 1, or 0 when a write fails or an element is missing. */
/* The line "tag id number" of the element's class. */
int Write_Element_Header(FILE* stream, const void* element);
/* The mask's header, then count and elements of nodes, edges, laws and
   groups. */
int Write_Section_Mask(FILE* stream, const SectionMask* mask);
/* Header and coordinates. */
int Write_Mask_Node(FILE* stream, const MaskNode* node);
/* Header, kind, the node numbers and the rise. */
int Write_Mask_Edge(FILE* stream, const MaskEdge* edge);
/* Header, flags, name, params (not for LAW_EXTERN) and base factor and
   number. */
int Write_Stress_Strain_Line(FILE* stream, const StressStrainLine* line);
/* Header, kind, law and the items. */
int Write_Mask_Group(FILE* stream, const MaskGroup* group);
/* Readers: the element (added to the mask when one is given), or null; a
   failed read frees what it had made. Edges and groups need the mask. */
/* A header line of element_class into out (references 0). 1, 0 for a read
   error, another class's tag or a null argument. */
int Read_Element_Header(FILE* stream, const ElementClass* element_class, ElementHeader* out);
/* A whole mask as Write_Section_Mask writes it; owned by the caller. */
SectionMask* Read_Section_Mask(FILE* stream);
/* A node (its number kept). */
MaskNode* Read_Mask_Node(FILE* stream, SectionMask* mask);
/* An edge between two nodes of the mask. */
MaskEdge* Read_Mask_Edge(FILE* stream, SectionMask* mask);
/* A stress-strain line (its base looked up in the mask). */
StressStrainLine* Read_Stress_Strain_Line(FILE* stream, SectionMask* mask);
/* A group with its items (laws, nodes and edges looked up in the mask). */
MaskGroup* Read_Mask_Group(FILE* stream, SectionMask* mask);
/* Readable trace of the elements. */
/* The header as "class name id (number, R references)". */
void Dump_Element_Header(FILE* stream, const void* element);
/* The mask with all its elements. */
void Dump_Section_Mask(FILE* stream, const SectionMask* mask);
/* One node. */
void Dump_Mask_Node(FILE* stream, const MaskNode* node);
/* One edge. */
void Dump_Mask_Edge(FILE* stream, const MaskEdge* edge);
/* One stress-strain line. */
void Dump_Stress_Strain_Line(FILE* stream, const StressStrainLine* line);
/* One group with its items. */
void Dump_Mask_Group(FILE* stream, const MaskGroup* group);

/* ---------- stress-strain lines ---------- */

/* 1 concrete-like, 2 steel-like: the type bits, or without them by the sign
   of eps_u (negative: concrete-like); 0 for null. */
int Law_Type(const StressStrainLine* line);
/* Function code, bits 24-31 of the flags (0 for null). */
int Law_Function(const StressStrainLine* line);
/* 1 when Law_Type is 2. */
int Law_Is_Steel_Like(const StressStrainLine* line);

/* A line with a copy of name (may be null) and the LAW_PARAM_COUNT params;
   owned by the caller until added to a mask. Null without params or memory. */
StressStrainLine* New_Stress_Strain_Line(int id, int flags, const char* name, const double* params);
/* Frees the line and its name, dropping the reference to its base. */
void Free_Stress_Strain_Line(StressStrainLine* line);
/* A copy with its own name (the base is shared and referenced); owned by
   the caller. Null for null or out of memory. */
StressStrainLine* Clone_Stress_Strain_Line(const StressStrainLine* line);
/* Name, flags, params and base of source into target (header and state
   stay). 1, 0 for null or out of memory (target unchanged). */
int Copy_Stress_Strain_Line(StressStrainLine* target, const StressStrainLine* source);
/* The line scales base (referenced; null: none) by factor. 1, 0 for null. */
int Set_Law_Base(StressStrainLine* line, StressStrainLine* base, double factor);
/* New params of the line; the mask (may be null) segments its laws again.
   1, 0 for a null line or params. */
int Set_Law_Params(SectionMask* mask, StressStrainLine* line, const double* params);
/* The params of the group's law into out, then params (when given) into
   the law; a null group gives the third library law's, a group without law
   zeros. Returns out. */
double* Get_Group_Law_Params(double* out, MaskGroup* group, const double* params);
/* The params of the group's law into out; returns out. */
double* Copy_Group_Law_Params(double* out, const MaskGroup* group);
/* params[LAW_PRESTRAIN_CURVATURE] = pair[0], params[LAW_STEIGUNG] =
   pair[1] (null: nothing). */
void Set_Law_Pair(StressStrainLine* line, const double* pair);
/* The same two params into pair (1 and 0.1 for a null line). */
void Get_Law_Pair(double* pair, const StressStrainLine* line);
/* Strain range (mm/m): -|eps_u| to UNBOUNDED for a concrete-like line (1),
   to |eps_u| for a steel-like one (2); 0 for a null argument. */
int Get_Law_Strain_Range(const StressStrainLine* line, double* min, double* max);
/* The library line of the name (owned by the library), null when none. */
StressStrainLine* Find_Library_Law(const char* name);
/* Params of a bilinear steel line (E and the hardening modulus in kN/m^2 per
   mm/m, fy in N/mm^2, ultimate strain in mm/m, 150 when not positive) into
   out[LAW_PARAM_COUNT]. 1, 0 for a null out. */
int Make_Steel_Law_Params(double E, double fy, double ultimate_strain, double hardening, double* out);
/* The group's options into old_out, then options into the group (either
   null: old_out the defaults). Returns old_out. */
LawOptions* Set_Group_Options(LawOptions* old_out, MaskGroup* group, const LawOptions* options);
/* The group's options (null: the defaults) into out; returns out. */
LawOptions* Get_Group_Options(LawOptions* out, const MaskGroup* group);

/* ---------- preparation of a mask ---------- */

/* Clears the invalidate bits (of MASK_ROTATED, MASK_LIMITS, MASK_SEGMENTS
   and MASK_PLANES_KNOWN), then brings what is not valid up to date: rotated
   nodes, strain limits, law segments, group planes. 1, 0 when a step failed
   or for null. */
int Prepare_Section_Mask(SectionMask* mask, int invalidate);
/* Clears the bits (as above) so that the next preparation redoes them.
   1, 0 for null. */
int Invalidate_Section_Mask(SectionMask* mask, int bits);
/* Bit of the mode of the reference-system functions: the inverse
   transformation of the system given. */
enum { SYSTEM_INVERSE = 0x1 };

/* The mask's reference system: origin (y, z) and angle (rad); with
   SYSTEM_INVERSE in mode the inverse transformation. 1, 0 for null. */
int Set_Mask_System(SectionMask* mask, double y, double z, double angle, int mode);
/* Set_Mask_System from system[3] = (y, z, angle). */
int Set_Mask_System_From(SectionMask* mask, const double* system, int mode);
/* source[3] into target[3], inverted with SYSTEM_INVERSE. 1, 0 for null. */
int Copy_Mask_System(const double* source, double* target, int mode);
/* The Cartesian plane (eps0, ky, kz, fourth) moved by (dy, dz) and turned
   by angle (rad) into out. 1, 0 for a null plane (out zeros) or out. */
int Transform_Cartesian_Plane(const double* plane, double dy, double dz, double angle, double* out);
/* The mask's options (null: the defaults); a change segments the laws
   again. 1, 0 for a null mask. */
int Set_Mask_Options(SectionMask* mask, const LawOptions* options);
/* The mask's options into out. 1, 0 for null. */
int Get_Mask_Options(const SectionMask* mask, LawOptions* out);
/* The group's own strain plane: kept only when active, not zero and group
   planes are enabled in the integration options, else cleared. 1, 0 for a
   null group. */
int Set_Group_Strain_Plane(MaskGroup* group, const GroupStrainPlane* plane);
/* Sets MASK_GROUP_PLANES when a group has an active plane, and
   MASK_PLANES_KNOWN. 1, 0 for null. */
int Check_Group_Planes(SectionMask* mask);
/* Switches the hull's strain limits (MASK_HULL_LIMITS) on or off and marks
   the hull invalid; the previous setting (0 for a null mask). */
int Set_Mask_Hull_Limits(SectionMask* mask, int on);
/* The limit strains (mm/m) of the concrete-like and steel-like lines into
   conc_min, conc_pivot, steel_min and steel_max (a missing kind takes the
   other's, none: zeros); sets MASK_LIMITS. 1, 0 for null. */
int Compute_Mask_Strain_Limits(SectionMask* mask);
/* The nodes' coordinates in the mask's reference system (y_rot, z_rot);
   sets MASK_ROTATED. The mask must not be null. */
void Rotate_Mask_Nodes(SectionMask* mask);

/* ---------- law segments ---------- */

/* The line's state: prestrain plane and the law segments (at most
   MAX_LAW_SEGMENTS) over its strain range, under the options (null: none).
   1, 0 for a null line. */
int Segment_Stress_Strain_Line(StressStrainLine* line, const LawOptions* options);
/* Segments every law of the mask with the mask's options; sets
   MASK_LAW_PRESTRAIN when a law has a prestrain and MASK_SEGMENTS. 1, 0 for
   a null mask or a missing law. */
int Segment_Mask_Laws(SectionMask* mask);
/* Segment_Mask_Laws, then side 1 blanks the segments up to strain 0 (no
   compression), side 2 those above 0 (no tension). 1, 0 for null. */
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

/* Normalised law n (LAW_*) at x in [0, 1]: the stress share, k the
   exponent or shape parameter (constant and none: 0). */
double Law_Value(int n, double x, double k);
/* Derivative of Law_Value by x. */
double Law_Slope(int n, double x, double k);
/* Stress (kN/m^2) and tangent of the segment at strain (mm/m), weighted by
   w and the branch factors; either output may be null. 1, 0 for null. */
int Segment_Stress(const LawSegment* segment, double w, double strain, double* stress, double* tangent);
/* Segment_Stress of the state's segment that holds strain (nothing set
   beyond the last). 1, 0 for a null state. */
int Law_Stress(const LawState* state, double w, double strain, double* stress, double* tangent);
/* The current branch scaling into record. */
void Get_Branch_Scaling(BranchScaling* record);
/* Replaces the branch scaling; its further value (0 for null). */
int Set_Branch_Scaling(const BranchScaling* record);
/* Strain factor of the branch of strain (compression up to the threshold,
   else tension; 1 unless that branch's flag is set), with the stress and
   tangent factors into the outputs (either may be null). */
double Branch_Factors(double strain, double* stress_factor, double* tangent_factor);

/* ---------- integration option word ---------- */

enum { GROUP_PLANES_ENABLED = 0x10000 };
enum { GROUP_PLANE_ACTIVE = 0x10000 };

/* The program-wide integration option word. */
int Get_Integration_Options();
/* Replaces the integration option word. */
void Set_Integration_Options(int word);
/* 1 when group planes are enabled and the plane is active and not zero. */
int Group_Plane_Active(const GroupStrainPlane* plane);
/* The group plane's strain (mm/m) at (y, z), 0 when not active. */
double Group_Plane_Value(const GroupStrainPlane* plane, double y, double z);
/* 1 when group planes are enabled and a group of the mask has one. */
int Mask_Has_Group_Planes(const SectionMask* mask);
/* Stress (kN/m^2) of the line at strain (mm/m), on a segmented copy (the
   line is not changed); 0 beyond the line. 1, 0 for null or a failed
   segmentation. */
int Law_Stress_At(const StressStrainLine* line, double strain, double* stress);
/* (y min, y max, z min, z max) of the nodes, rotated or not, into out[4].
   1, 0 for null (out unchanged without nodes). */
int Mask_Node_Extent(const SectionMask* mask, double* out, int rotated);

/* ---------- strain planes ---------- */

/* Strain planes: Cartesian (eps0, ky, kz, fourth) and polar StrainPlane
   (angle in rad, in [0, 2 pi) from Plane_To_Polar). Results 1, 0 for a null
   argument. */
/* The Cartesian plane cartesian[4] as a polar plane. */
int Plane_To_Polar(const double* cartesian, StrainPlane* out);
/* The polar plane as Cartesian out[4]. */
int Plane_To_Cartesian(const StrainPlane* polar, double* out);
/* The sum of two planes (a null plane counts as zero) into out. */
void Add_Strain_Planes(const StrainPlane* a, const StrainPlane* b, StrainPlane* out);
/* Add_Strain_Planes with a result: 1, 0 for a null out. */
int Sum_Strain_Planes(const StrainPlane* a, const StrainPlane* b, StrainPlane* out);
/* The Cartesian group plane group_plane[3] times -omega as a polar plane
   (fourth 0). */
int Scaled_Group_Plane(const double* group_plane, double omega, StrainPlane* out);
/* The plane in the system moved to (y, z) and turned by alpha (rad);
   SYSTEM_INVERSE in mode: the inverse system. */
int Move_Strain_Plane(const StrainPlane* plane, double y, double z, double alpha, StrainPlane* out, int mode);
/* Move_Strain_Plane to system[3] = (y, z, alpha). */
int Move_Strain_Plane_To(const StrainPlane* plane, const double* system, StrainPlane* out, int mode);
/* Resultants (N, My, Mz, R4) about the point (y, z) in axes turned by alpha
   (SYSTEM_INVERSE in mode: the inverse system) into out[4]. */
int Move_Resultants(const double* resultants, double y, double z, double alpha, double* out, int mode);
/* Move_Resultants to system[3]. */
int Move_Resultants_To(const double* resultants, const double* system, double* out, int mode);
/* The inverse of Move_Resultants: back to the original point and axes. */
int Move_Resultants_Back(const double* resultants, double y, double z, double alpha, double* out, int mode);
/* Move_Resultants_Back from system[3]. */
int Move_Resultants_Back_From(const double* resultants, const double* system, double* out, int mode);
/* The neutral axis of the plane into out[3]: its direction angle (rad) and
   the foot point (y, z) nearest the origin (at 1e10 for a plane without
   curvature). */
int Neutral_Axis(const SectionMask* mask, const StrainPlane* plane, double* out);
/* The plane's strain (mm/m) at (y, z); mask is not read. */
int Plane_Strain_At(const SectionMask* mask, const StrainPlane* plane, double y, double z, double* out);
/* out[4] = a + b (a null input counts as zeros). 1, 0 for a null out. */
int Add_Resultants(const double* a, const double* b, double* out);
/* The same for whole records, derivatives included. */
int Add_Resultant_Records(const ResultantRecord* a, const ResultantRecord* b, ResultantRecord* out);

/* ---------- integration over the groups ---------- */

enum { INTEGRATE_DERIVATIVES = 2 };

/* The integrators add the stresses of the state's effective plane over
   their items, weighted by f, to record (INTEGRATE_DERIVATIVES in flags:
   with the derivatives); rotated node coordinates. 1, 0 for a null state or
   record. */
/* The trapezoid under the edge from start to end (area groups; nothing for
   a vertical edge). */
int Integrate_Area_Edge(const GroupStrainPlane* group_plane, const LawState* state,
                        const MaskNode* start, const MaskNode* end, double f,
                        ResultantRecord* record, int flags);
/* The lines (GroupLine items): N, My and Mz added to record[0..2]. */
int Integrate_Lines(const LawState* state, const PtrArray* lines, double* record, double f);
/* The lines (GroupLine items) into a whole record. */
int Integrate_Line_Group(const LawState* state, const PtrArray* lines, double f,
                         ResultantRecord* record, int flags);
/* The points (GroupPoint items), with the group plane when active. */
int Integrate_Points(const GroupStrainPlane* group_plane, const LawState* state,
                     const PtrArray* points, double f, ResultantRecord* record, int flags);
/* The circle group (a negative radius is a hole: f turns negative; radius
   0: nothing). 0 also for another kind or a missing centre. */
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

/* Section values of the groups the selection (SELECT_*) takes, each
   weighted by its options' value, into out (zeros first): mode 1 area and
   centroid, 2 also the moments of inertia about the centroid and the
   principal values and angle (rad), other modes also K4. 1, 0 for null or a
   failed integration. */
int Mask_Section_Values(SectionMask* mask, int selection, int mode, MaskSectionValues* out);
/* One group's contributions added to out as sums (area, first and second
   moments about the origin; centroid not divided). 1, 0 for null or an
   unknown kind. */
int Group_Section_Values(SectionMask* mask, MaskGroup* group, int mode, MaskSectionValues* out);
/* The area-weighted mean of the prestrain planes of the selected groups
   (fourth 0) into out. 1, 0 for null or a failed integration. */
int Mean_Prestrain_Plane(SectionMask* mask, int selection, StrainPlane* out);

/* ---------- resultants ---------- */

/* Factor on the laws' prestrain planes (1; the solver's fallback scales
   it for a restart). */
extern double PRESTRAIN_SCALE;

/* Resultants (N, My, Mz, R4; kN, kN m with lengths in m) of the stresses of
   the plane over every group, added to record; steel-like groups with
   options set are weighted by group_factor, a law's base is added with its
   factor, the factor set applies. flags: INTEGRATE_DERIVATIVES for J. 1, 0
   for a null argument or a group that failed. */
int Mask_Resultants(SectionMask* mask, const StrainPlane* plane, ResultantRecord* record,
                    double group_factor, int flags);
/* Mask_Resultants with derivatives into record (zeros first). */
int Mask_Resultants_With_Derivatives(SectionMask* mask, const StrainPlane* plane,
                                     double group_factor, ResultantRecord* record);
/* The resultants alone into out[4] (zeros on a null mask or plane); the
   result of Mask_Resultants. */
int Mask_Resultant_Values(SectionMask* mask, const StrainPlane* plane, double group_factor,
                          double* out);
/* One group's stresses under the line, weighted by weight, added to record
   (weight 0: nothing; null plane: zero plane). 1, 0 for a null argument,
   an unknown kind or a failed integration. */
int Integrate_Group(SectionMask* mask, StressStrainLine* line, const StrainPlane* plane,
                    MaskGroup* group, double weight, ResultantRecord* record, int flags);
/* Factors on (N, My, Mz, R4) of every resultant from now on; null switches
   them off. Returns 1. */
int Set_Factor_Set(const double* factors);
/* The factors into out (may be null); out, or the program's own array when
   out is null, while a set is active, else null. */
const double* Get_Factor_Set(double* out);
/* a[i] *= b[i] for the four values. 1, 0 for null. */
int Multiply_Resultants(double* a, const double* b);
/* The active factor set on values[4]. 1, 0 for null. */
int Apply_Factor_Set(double* values);
/* Strain (mm/m, with the law's prestrain and the group plane) and stress
   (kN/m^2, 0 without group or law) at (y, z) under the plane; either output
   may be null; mask is not read. Returns 1. */
int Point_Strain_Stress(const SectionMask* mask, const MaskGroup* group, const StrainPlane* plane,
                        double y, double z, double* strain, double* stress);
/* The tension part (out[0..2]: N and its point y, z) and the compression
   part (out[3..5]) of the resultants under the plane; the laws are
   segmented whole again afterwards. 1, 0 for null. */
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

/* Smallest and largest rotated y of the group's items. 1, 0 for null. */
int Group_Extent(const MaskGroup* group, double* min, double* max);
/* Smallest and largest strain (mm/m) of the concrete-like and steel-like
   groups under the plane, with the y of each (axes turned by the plane's
   angle), into out; a missing kind takes the other's values, none zeros.
   No argument may be null. Returns 1. */
int Mask_Strain_Extremes(SectionMask* mask, const StrainPlane* plane, StrainExtremes* out);
/* Mask_Strain_Extremes; 0 for a null argument. */
int Get_Mask_Strain_Extremes(SectionMask* mask, const StrainPlane* plane, StrainExtremes* out);
/* The group's strain range folded into out (which holds the extremes so
   far). 1, 0 for a null argument. */
int Group_Strain_Range(SectionMask* mask, const StrainPlane* plane, MaskGroup* group,
                       StrainExtremes* out);
/* Utilisation of the limit strains by the plane (1 = a limit strain
   reached; compressed concrete by the pivot rule) into out. 1, 0 for a null
   argument. */
int Mask_Strain_Utilisation(SectionMask* mask, const StrainPlane* plane, StrainUtilisation* out);

/* ---------- limit strain planes and the convex hull ---------- */

struct LimitParameters {
    double angle;
    double d;
};

/* The limit strain plane of the family: angle (rad) of the bending axis and
   position d from 0 (whole section at the concrete pivot strain) through 5
   (concrete limit at the compressed edge), 6 to 16 (steel strain rising to its limit)
   to 33 (steel limit with the concrete strain rising to the steel limit);
   with MASK_HULL_LIMITS from the convex hull. 1, 0 for a null argument. */
int Limit_Strain_Plane(SectionMask* mask, const LimitParameters* request, StrainPlane* out);
/* The resultants of the limit plane into out[4]. 1, 0 when the plane or
   the integration failed. */
int Limit_Plane_Resultants(SectionMask* mask, const LimitParameters* request, double group_factor,
                           double* out);
/* The strain extremes of the limit plane into out. 1, 0 on failure. */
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
/* Inverse derivatives of the limit plane by (angle, d) by central
   differences of step h (<= 0: 1e-4) into out[1] and out[2] (out[0] and
   out[3] 0). 1, 0 for a null argument or a failed plane. */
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

/* Builds the mask's convex hull of the limit strains over y for its
   current angle (owned by the mask); sets MASK_HULL_VALID. 1, 0 for null or
   out of memory (the hull then null). */
int Convex_Hull(SectionMask* mask);
/* Convex_Hull unless the hull is valid for the current angle. */
int Update_Convex_Hull(SectionMask* mask);
/* The limit strain plane of request from the convex hull (the mask turned
   by request's angle for the time of the call). 1, 0 for a null argument. */
int Get_Limit_Strain_Plane(SectionMask* mask, const LimitParameters* request, StrainPlane* out);

#endif
