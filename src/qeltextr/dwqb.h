/* Thin-walled section engine (dwqb).

   A cross-section is described by its centre-line model: nodes in the
   y-z plane and line elements between two nodes, each with a thickness
   that varies linearly from its start to its end and an optional circular
   arc rise. Units are cm throughout (areas cm2, second moments cm4,
   warping constants cm6), angles in radians.

   There is one static model (no handle). Callers build it with
   Dwqb_Reset, Dwqb_Add_Node, Dwqb_Add_Line and compute it with
   Dwqb_Compute. */
#ifndef QELTEXTR_DWQB_H
#define QELTEXTR_DWQB_H

#include <cstddef>
#include <cstdint>

struct DwqbLine;
struct DwqbNode;
struct ResultNode;
struct SectionMask;       /* cached section mask, owned by the mask module */

/* Engine status codes (returned by Dwqb_Compute). */
enum {
    DWQB_OK = 0,
    DWQB_NO_NODES_OR_LINES = 1,
    DWQB_ZERO_LENGTH = 2,
    DWQB_ZERO_THICKNESS = 3,
    DWQB_NOT_CONNECTED = 4,
    DWQB_PRINCIPAL_NEAR_ZERO = 5,
    DWQB_UNKNOWN_NODE = 6,
    DWQB_INCOMPLETE = 7          /* no memory: the computation could not be completed */
};

/* Description flags. */
enum {
    DWQB_FLAG_THICK_LINES = 0x1,
    DWQB_KEEP_SECTION = 0x2,     /* A, centroid, principal axes and moduli 17-20 */
    DWQB_KEEP_IT = 0x4,
    DWQB_KEEP_IW = 0x8,
    DWQB_KEEP_WPL = 0x10,
    DWQB_KEEP_SHEAR_CENTRE = 0x20,
    DWQB_FLAG_FULL_MODE = 0x1000
};

/* Outline segment flags. */
const uint32_t OUTLINE_EMPTY = 0x80000000u;
const uint32_t OUTLINE_SET = 0x10000000u;
const uint32_t OUTLINE_ARC = 0x20000000u;
const uint32_t OUTLINE_INNER = 0x40000000u;
const uint32_t OUTLINE_INDEX_MASK = 0xFu;     /* the segment's index 0-9 */

/* Side flags of the winged-edge topology. */
enum {
    SIDE_LEFT = 0x1,
    SIDE_RIGHT = 0x2,
    WALK_TO_START = 0x4,
    WALK_TO_END = 0x8,
    FACE_FROM_RIGHT = 0x10,
    FACE_FROM_LEFT = 0x20,
    FACE_FROM_MASK = FACE_FROM_RIGHT | FACE_FROM_LEFT,
    FACE_CELL = 0x10000,
    FACE_OUTER = 0x20000
};

/* Edge flags of the shear-line order. */
enum {
    EDGE_FORWARD = 0x1,
    EDGE_BACKWARD = 0x2,
    EDGE_CUT = 0x10000,
    EDGE_FIRST = 0x20000,
    EDGE_LAST = 0x40000,
    EDGE_DONE = 0x100000
};

const int MAX_LINES_AT_NODE = 100;
const int DWQB_MAX_LISTED = 100;

/* Centre-line geometry of a line. */
struct DwqbGeometry {
    double y1, z1, y2, z2;
    double f;              /* arc rise, positive to the left of start->end */
    double h_mean;         /* (t_from + t_to)/4 */
    double h_slope;        /* (t_to - t_from)/4 */
    double len;            /* centre-line length */
    double half_chord;     /* straight lines only */
    double cy, cz;         /* chord mid point, or the circle's centre */
    double R;              /* signed arc radius, 0 for a straight line */
    double dir;            /* direction angle of the chord */
    double phi;            /* half opening angle, signed like f */
    double cos, sin;       /* direction cosines of the chord */
    double tol;
    int32_t nseg;          /* arc pieces, 0 for a straight line */
};

struct DwqbOutlineSegment {
    uint32_t flags;
    int32_t npieces;
    double y1, z1, y2, z2;
    double rise;
    double s1, s2;
    double u1, u2;
    DwqbLine* line;
};

struct DwqbNode {
    int32_t id;
    int32_t nlines;
    int32_t work;
    double y, z;
    double sm_y, sm_z;         /* simple mode: position relative to the centroid */
    double sm_Sy, sm_Sz;       /* simple mode: carried static moments */
    double sm_warp;            /* simple mode: carried warping shear value */
    DwqbNode* prev;
    DwqbNode* next;
    int32_t flags;             /* 0x1000 reached by the shear-flow pass, 0x2000 omega set */
    double omega;
    double carry[3];           /* full mode: carried values of the shear-flow pass */
};

enum { NODE_REACHED = 0x1000, NODE_OMEGA_SET = 0x2000 };

struct DwqbEdge;

struct DwqbLine {
    int32_t id;
    DwqbNode* from;
    DwqbNode* to;
    int32_t type;
    double t_from, t_to;
    double par[6];
    int32_t flags;
    int32_t cpart[5];          /* end flag 1, end flag 2, listed index 1, listed index 2, kind */
    double t_mean;
    double cp_t, cp_c;
    double length;
    double area;
    double omega_from, omega_to;
    double cell_term;
    double points[6][11];      /* simple mode: S_y, S_z, q1, q2, warping shear (raw, scaled) */
    DwqbLine* prev;
    DwqbLine* next;
    int32_t left_flags, right_flags;
    DwqbLine* next_at_from;
    DwqbLine* prev_at_from;
    DwqbLine* prev_at_to;
    DwqbLine* next_at_to;
    DwqbLine* left_face;
    DwqbLine* right_face;
    DwqbLine* part;
    DwqbGeometry geom;
    DwqbOutlineSegment outline[10];
    ResultNode* result;
    double cp_frac[2];
};

/* Simple-mode point sets of DwqbLine::points. */
enum { PT_SY = 0, PT_SZ = 1, PT_Q1 = 2, PT_Q2 = 3, PT_W_RAW = 4, PT_W = 5 };

/* Section description, filled by the engine's listing and by the profile code. */
struct DwqbDescription {
    char name[28];
    int32_t kind[3];           /* kept for the section file of the sibling program */
    int32_t flags;
    int32_t nlines_listed;
    int32_t nnodes_listed;
    int32_t node_id[DWQB_MAX_LISTED];
    int32_t line_id[DWQB_MAX_LISTED];
    int32_t line_from[DWQB_MAX_LISTED];
    int32_t line_to[DWQB_MAX_LISTED];
    float node_y[DWQB_MAX_LISTED];
    float node_z[DWQB_MAX_LISTED];
    float line_t[DWQB_MAX_LISTED];
};

/* The result block: 49 section values (field numbers 1..49 in the comments). */
struct DwqbResults {
    double A;                          /* 1 */
    double y_s, z_s;                   /* 2, 3 */
    double Sy_0, Sz_0;                 /* 4, 5 */
    double Iy_0, Iz_0, Iyz_0;          /* 6, 7, 8 */
    double I_T;                        /* 9 */
    double I_y, I_z, I_yz;             /* 10, 11, 12 */
    double I_p;                        /* 13 */
    double alpha;                      /* 14 */
    double I_eta, I_zeta;              /* 15, 16 */
    double W_eta_max, W_eta_min;       /* 17, 18 */
    double W_zeta_max, W_zeta_min;     /* 19, 20 */
    double r_zeta, r_eta;              /* 21, 22 */
    double y_M, z_M;                   /* 23, 24 */
    double i_p2;                       /* 25 */
    double r_omega;                    /* 26 */
    double S_omega_z, S_omega_y;       /* 27, 28 */
    double I_w_s;                      /* 29 */
    double I_w;                        /* 30 */
    double y_pl, z_pl;                 /* 31, 32 */
    double kappa_1, kappa_2;           /* 33, 34 */
    double W_pl_z, W_pl_y;             /* 35, 36 */
    double omega_min, omega_max;       /* 37, 38 */
    double tau_t_min, tau_t_max;       /* 39, 40 */
    double q_min, q_max;               /* 41, 42 */
    double tau_q_min, tau_q_max;       /* 43, 44 */
    double y_min, y_max, z_min, z_max; /* 45..48 */
    double t_max;                      /* 49 */
};

/* The line stress table and the compression parts of the listed lines
   (at most 100 lines, 1100 points, 3300 entries). The profile code keeps
   the one instance of each; the engine fills them on request.
   Entry e = 33*i + 3*j + k (line i, point j = 0..10, k = 0 centre line,
   1 left face, 2 right face); point p = 11*i + j. */
struct LineStressEntry {
    double y, z;
    double omega;
    double t;
    double s_N, s_Meta, s_Mzeta, s_B;
    double t_Veta, t_Vzeta, t_T, t_Tw;
};

struct LineStressPoint {
    double q_1, q_2, q_w;
};

struct LineStressLine {
    double cell_term;
    double omega_from, omega_to;
};

struct LineStressTable {
    int32_t nlines, npoints, nentries;
    double alpha, y_s, z_s, y_M, z_M;
    double cos_alpha, sin_alpha;
    LineStressLine line[DWQB_MAX_LISTED];
    LineStressPoint point[11 * DWQB_MAX_LISTED];
    LineStressEntry entry[33 * DWQB_MAX_LISTED];
};

/* cp_kind: 1 outstand supported at its first end, 0 outstand supported at
   its second end, 2 internal part, -2 none listed on this line. */
struct CompressionPartTable {
    int32_t cp_kind[DWQB_MAX_LISTED];
    double cp_ct[DWQB_MAX_LISTED];
    int32_t cp_from[DWQB_MAX_LISTED];
    int32_t cp_to[DWQB_MAX_LISTED];
    double cp_frac[DWQB_MAX_LISTED][2];
};

/* One slot of a cached section mask. The mask module stores the mask and
   its release operation; clearing the model calls the release operation. */
struct DwqbMaskSlot {
    SectionMask* mask;
    int32_t failed;
    void (*release)(SectionMask* mask);
};

/* Buffer attached by the extension interface, with its release operation. */
struct DwqbExtensionSlot {
    void* buffer;
    void (*release)(void* buffer);
};

/* The extension installed by an embedding program and the handle it
   created for the current key. */
struct ExtensionOps;
struct DwqbExtensionState {
    const ExtensionOps* ops;
    int32_t handle;              /* 0: none */
    double key;
    int32_t failed;              /* the last create for this key answered 0 */
};

/* Edge of a part's edge list (shear-line order). */
struct DwqbEdge {
    int32_t flags;
    DwqbLine* line;
};

/* Result tree node. Groups (kind 3) have children and an edge list;
   line nodes (kind 1, or 2 for a line of type 1) have a line, an edge and
   the 28 per-line values. */
struct ResultNode {
    int32_t kind;
    int32_t subkind;
    int32_t count;
    int32_t nedges;
    int32_t ncells;
    ResultNode** children;
    DwqbLine* line;
    DwqbEdge* edges;           /* group: its edge list; line node: its edge */
    double sums[50];
    double lv[28];             /* line entry */
};

/* Value block indices of ResultNode::sums. */
enum {
    RS_A = 0, RS_Y, RS_Z, RS_YY, RS_YZ, RS_ZZ, RS_YYY, RS_YYZ, RS_YZZ, RS_ZZZ,
    RS_YMIN = 10, RS_YMAX, RS_ZMIN, RS_ZMAX, RS_TMIN, RS_TMAX,
    RS_OMEGA_MIN = 16, RS_OMEGA_MAX = 17,
    RS2_A = 18, RS2_Y, RS2_Z, RS2_YY, RS2_YZ, RS2_ZZ, RS2_YYY, RS2_YYZ, RS2_YZZ, RS2_ZZZ,
    RS_W = 28, RS_WY, RS_WZ, RS_WW, RS_WYY, RS_WYZ, RS_WZZ,
    RS_SHEAR = 35,             /* 35..38 */
    RS_WSHEAR = 39,            /* 39, 40 */
    RS_Q_EE = 41, RS_Q_EZ = 42, RS_Q_ZZ = 43,
    RS_SW2 = 44,
    RS_IT_OPEN = 45, RS_IT_CELL = 46, RS_IT_ENDS = 47,
    RS_PERIM_OUT = 48, RS_PERIM_IN = 49
};

/* Line entry indices of ResultNode::lv. */
enum {
    LV_OMEGA_FROM = 0, LV_OMEGA_TO = 1, LV_REF_Y = 2, LV_REF_Z = 3,
    LV_QETA_FROM = 4, LV_QETA_TO = 5, LV_QETA_INNER = 6,
    LV_QZETA_FROM = 10, LV_QZETA_TO = 11, LV_QZETA_INNER = 12,
    LV_QOMEGA_FROM = 16, LV_QOMEGA_TO = 17, LV_QOMEGA_INNER = 18,
    LV_Q_TORSION = 22, LV_Q_TWIST = 23, LV_DS_OVER_T = 24,
    LV_RHS_ETA = 25, LV_RHS_ZETA = 26, LV_RHS_OMEGA = 27
};

/* Callback record of a tree walk. A step answers 1 to go on, 0 to stop. */
struct TreeWalk {
    int (*root_start)(ResultNode* root, void* data);
    int (*group_start)(ResultNode* group, void* data);
    int (*line_step)(DwqbLine* line, int kind, void* data);
    int (*edge_step)(DwqbEdge* edge, void* data);
    int (*group_end)(ResultNode* group, void* data);
    int (*root_end)(ResultNode* root, void* data);
    void* root_data;
    void* group_data;
    void* line_data;
    void* edge_data;
};

/* Section values of a tree node's area sums (38 values). */
struct SectionValues {
    double A;                        /* 0 */
    double y_s, z_s;                 /* 1, 2 */
    double S_y, S_z;                 /* 3, 4 */
    double I_y0, I_z0, I_yz0;        /* 5, 6, 7 */
    double I_y, I_z, I_yz;           /* 8, 9, 10 */
    double alpha;                    /* 11 */
    double I_eta, I_zeta;            /* 12, 13 */
    double r_eta, r_zeta;            /* 14, 15 */
    double dy_min, dy_max;           /* 16, 17 */
    double dz_min, dz_max;           /* 18, 19 */
    double t_min, t_max;             /* 20, 21 */
    double Wy_min, Wy_max;           /* 22, 23: bounding-box moduli about y */
    double Wz_min, Wz_max;           /* 24, 25 */
    double Wq_y_min, Wq_y_max;       /* 26, 27: 1/q_y extremes */
    double Wq_z_min, Wq_z_max;       /* 28, 29 */
    double eta_min, eta_max;         /* 30, 31 */
    double zeta_min, zeta_max;       /* 32, 33 */
    double W_eta_min, W_eta_max;     /* 34, 35: I_eta/zeta_min, I_eta/zeta_max */
    double W_zeta_min, W_zeta_max;   /* 36, 37: I_zeta/eta_min, I_zeta/eta_max */
};

/* Totals of the second (centre-line) sum set. */
struct SecondTotals {
    double A, y_s, z_s;
    double S_y, S_z;
    double Izz0, Iyy0, Iyz0;         /* int z2, int y2, int yz about the origin */
    double I_y, I_z, I_yz;
    double alpha;
    double I_eta, I_zeta;
};

/* Shear centre, warping extremes, warping constants and statics. */
struct ShearCentreRecord {
    double y_M, z_M;
    double omega_min, omega_max;
    double I_w_s, I_w;
    double S_omega_z, S_omega_y;
    double r_omega;
};

/* Flat summary of a computed section: the number of parts and of closed
   cells, then 85 values numbered from 1. */
struct ResultSummary {
    int32_t nparts, ncells;
    double v[86];                       /* v[1]..v[85] as numbered */
};

/* The one model of the engine. */
struct DwqbModel {
    DwqbDescription desc;
    int32_t ncells;
    DwqbResults res;
    int32_t full_mode;
    int32_t thick_lines;
    int32_t status;
    DwqbNode* node_head;
    DwqbNode* node_tail;
    DwqbNode* node_free;
    DwqbLine* line_head;
    DwqbLine* line_tail;
    DwqbLine* line_free;
    int32_t cache_id;
    DwqbLine* cache_line;
    DwqbMaskSlot mask_slot[2];
    DwqbExtensionSlot extension;
    DwqbExtensionState extension_state;

    /* Work values of the computation, kept between computations. */
    int32_t calc_flags;
    int32_t calc_thick;
    int32_t calc_full;
    DwqbResults given;
    SectionValues totals;
    SecondTotals second;
    ShearCentreRecord shear_centre;
    int32_t have_totals;
    int32_t have_shear_centre;
    SectionValues kept;                /* working copy R of the result filling */
    ResultNode* root;                  /* null: no result tree */
    ResultNode* all_lines;
    /* work storage, grown on demand */
    ResultNode* tree_block;
    int32_t tree_cap;
    ResultNode** child_block;
    int32_t child_cap;
    DwqbEdge* edge_block;
    int32_t edge_cap;
};

extern DwqbModel DWQB_MODEL;

/* Building and reading the model. Nodes and lines belong to the model
   (their storage is reused after a clear). Coordinates in cm. */
/* Dwqb_Clear_Model, then an empty description and result block. */
void Dwqb_Reset();
/* Returns every node and line to the free lists, releases the masks and
   the extension buffer and forgets the result tree; status DWQB_OK. */
void Dwqb_Clear_Model();
/* Appends a node; owned by the model. Null (status DWQB_INCOMPLETE) when
   out of memory. */
DwqbNode* Dwqb_Add_Node(int id, double y, double z);
/* Appends a line between the nodes of the ids with par[9] (t_from, t_to,
   arc rise, the six further parameters; null: zeros). Status
   DWQB_UNKNOWN_NODE when a node is missing, DWQB_INCOMPLETE when out of
   memory. */
void Dwqb_Add_Line(int id, int type, int from_id, int to_id, const double* par);
/* A straight line of type 0 and thickness t. */
void Dwqb_Add_Plate_Line(int id, int from_id, int to_id, double t);
/* The line of the id (owned by the model; the last one found is cached),
   null when none. */
DwqbLine* Dwqb_Find_Line(int id);
/* The ten outline segments of the line of the id (owned by the model),
   null when none. */
DwqbOutlineSegment* Dwqb_Get_Line_Outline(int id);
/* The warping ordinates at the line's ends (either output may be null).
   1, 0 when no line has the id. */
int Dwqb_Get_Line_Values(int id, double* omega_from, double* omega_to);
/* Lists nodes and lines (at most DWQB_MAX_LISTED each) in the description.
   0, 1 when the model has more than fit. */
int Dwqb_List_Model();
/* The full mode (all results) for the computations of this run. */
void Dwqb_Set_Full_Mode(int on);
/* Thick lines (plate outlines) for the computations of this run. */
void Dwqb_Set_Thick_Lines(int on);

/* Computation (returns the status). */
/* Dwqb_Calc_Section, then the profile cache is invalidated. */
int Dwqb_Compute();
/* Computes the section values, shear and warping of the model and fills
   the result block; DWQB_OK or the error status (the model's status first). */
int Dwqb_Calc_Section();
/* Fills the description's lists and the result block from the computed
   values (given values kept by the DWQB_KEEP_* flags). */
void Dwqb_Fill_Result_Block();

/* Extents (0: taken from the result block, 1: computed), transformation by
   {dy, dz, angle} (shift first, then rotation), points of outline segments. */
int Dwqb_Get_Extents(double* y_min, double* z_min, double* y_max, double* z_max);
/* Moves every node by (dy, dz), then turns it about the origin by the
   angle (rad), and rebuilds the line geometries. Returns 1. */
int Dwqb_Transform_Model(const double shift_angle[3]);
/* The point at t in [-1, 1] along the segment (straight, or on the line's
   arc); (0, 0) for a null segment. */
void Dwqb_Outline_Point(double t, const DwqbOutlineSegment* seg, double* y, double* z);
/* The Outline_Arc_Points + 1 points of an arc segment at t = -1, -1 + 2/p,
   ..., 1, as Dwqb_Outline_Point gives them, and in *length (when not null)
   the length of the polygon through them, summed from the start; the count
   is the result. The arrays stay valid until the next call. */
int Dwqb_Outline_Arc(const DwqbOutlineSegment* seg, const double** y, const double** z,
                     double* length);

/* Tables of the profile section routine: 0, or 10 / 11 for a listed line
   missing from the model. */
int Dwqb_Calc_Line_Stress_Table();
/* The compression parts of the listed lines into the profile table. */
int Dwqb_Get_Compression_Parts();

/* Compression parts of the lines: use != 0 measures c between the plate
   outlines; pass 0 cuts the largest overlap at supported ends, pass 1 the
   smallest. Returns the number of compression parts. */
int Calc_Compression_Parts(int use, int pass);

/* Result tree. */
int Walk_Result_Tree(ResultNode* group, TreeWalk* walk);
/* Walks every part of the result tree with the walk's callbacks (a
   callback's 0 ends the walk). 1 completed, 0 without a tree or ended. */
int Walk_All_Parts(TreeWalk* walk);
/* Code of the line's edge in the shear-line order: its position + 1, +1000
   first, +2000 last, +10000 cut, negative (sign -1) backwards; for a line
   not in the tree the number of edges, 0 (sign 0) for an unknown id. */
int Dwqb_Line_Edge_Code(int id, int* sign);
/* Section values (area, centroid, moments of inertia about it, ...) from
   the sums of a node (s[0] A, s[1..2] first moments, s[3..5] second) into
   out (zeros first; nothing for a null out). */
void Calc_Section_Values(ResultNode* node, const double* sums, SectionValues* out);
/* Smallest and largest of the five shear values of mode code over n points
   a line (below 2: 11) into minimum[5] and maximum[5] (either may be
   null). Returns 1. */
int Find_Shear_Extremes(int code, int n, double* minimum, double angle, double* maximum,
                        int option);

/* Centre-line geometry and its points (u = +1 left face, s = -1 start). */
void Build_Line_Geometry(DwqbGeometry* g, double y1, double z1, double y2, double z2,
                         double f, double t_from, double t_to, double tol);
/* The point at s in [-1, 1] along the centre line, moved across it by u
   half thicknesses (either output may be null). */
void Line_Geometry_Point(const DwqbGeometry* g, double s, double u, double* y, double* z);

/* The engine's message routine: printf-like, to standard output. */
void Dwqb_Message(const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;

/* Test seam: the next n allocations of the engine succeed, all later ones
   fail (n < 0: no failure). */
void Dwqb_Test_Fail_Allocations_After(int n);

/* Releases the work storage of the computation (result tree, edge lists,
   cell buffer, simple-mode tables); the next computation grows it anew. */
void Dwqb_Release_Work_Storage();
/* The engine's allocation (tracked; refused by the test seam); the caller
   owns the block and frees it with Dwqb_Free. Null when refused. */
void* Dwqb_Alloc(const char* file, int line, size_t size);
/* The engine's reallocation; null when refused (block kept). */
void* Dwqb_Realloc(const char* file, int line, void* block, size_t size);
/* Frees a block of Dwqb_Alloc or Dwqb_Realloc (null: nothing). */
void Dwqb_Free(const char* file, int line, void* block);

#endif
