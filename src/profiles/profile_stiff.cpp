/* Longitudinal stiffeners, openings and stress points of the centre-line
   model of a parametrised profile. A stiffened plate becomes a chain of
   lines divided at its stiffeners and at the edges of its openings; the
   stiffener profiles hang on the chain's nodes. Lengths here in mm, the
   engine works in cm (Add_Plate_Line converts). */
#include "profiles/profile.h"
#include "profiles/profile_stiff.h"

#include <cmath>
#include <cstring>

#include "qeltextr/dwqb.h"
#include "qeltextr/dwqb_stress.h"
#include "stahl_ec3/verdict.h"

// Builds the engine model of a profile with stiffeners and openings, ties stress points to its
// lines and calculates their stresses. Build_Stiffened_Dwqb_Model describes each plate as a
// _StiffPlate; _Build_Plate turns it into a chain of lines and hangs the stiffeners on its nodes.
// Lines that can carry stress points are also recorded with the stretch they cover, and
// _Assign_Points searches these records afterwards. Calc_Stiffened_Profile_Stresses has to run
// once without forces before it is called with them. Builder, prepared points and span mode are
// static and shared by all callers, so calls must not overlap.
static int STIFFENER_SPAN_MODE = 1;

/* Unit stresses of the stress points of the last prepared profile. */
static DwqbStressPoint ENGINE_STRESS_POINTS[STRESS_POINTS];

/* ---------------------------------------------------------------- helpers */

int Is_Two_Foot_Stiffener(const ProfileRecord* s)
{
    // A two-foot stiffener meets the plate in two nodes instead of one. _Build_Plate creates both,
    // and _Add_Stiffener expects them as N - 1 and N.
    return s != nullptr && (s->type == PROFILE_C || s->type == PROFILE_U || s->type == PROFILE_TRAPEZOID);
}

// Lets callers pass null for the results they do not need.
static void _Set(double* out, double value)
{
    if (out != nullptr)
        *out = value;
}

void Get_Trapezoid_Web_Geometry(const ProfileRecord* s, double* alpha, double* w, double T,
                                double* shift, double* e)
{
    if (s == nullptr) {
        _Set(alpha, 0);
        _Set(w, 0);
        _Set(shift, 0);
        _Set(e, 0);
        return;
    }
    double a = Get_Profile_Web_Inclination(s);
    // Thickness of the inclined web measured along the plate, so it grows with the inclination: 6
    // mm at tan a = 0.2 gives about 6.12 mm.
    double width = s->t_w / std::cos(a);
    _Set(alpha, a);
    _Set(w, width);
    // Sideways run of a web between the plate's mid-plane and the centre line of the stiffener's
    // own flange. For h = 250, T = 10, t_fo = 6 and tan a = 0.2 it is 252 * 0.2 = 50.4.
    _Set(shift, (s->h + T / 2 - s->t_fo / 2) * std::tan(a));
    // Half the distance between the web axes at the plate's mid-plane. The webs are extended by T
    // / 2 into the plate, which widens the foot by T * tan(a) in total: b_fu = 300, T = 10, tan a
    // = 0.2 and t_w = 6 give (300 + 2 - 6.12) / 2 = 147.94.
    _Set(e, (s->b_fu + T * std::tan(a) - width) / 2);
}

void Get_Trapezoid_Stiffener_Geometry(const ProfileRecord* s, double T, double* alpha, double* w,
                                      double* shift, double* e)
{
    _Set(alpha, 0);
    _Set(w, 0);
    _Set(shift, 0);
    _Set(e, 0);
    if (s != nullptr)
        Get_Trapezoid_Web_Geometry(s, alpha, w, T, shift, e);
}

void Get_Stiffener_Foot_Offsets(const ProfileRecord* s, double T, double* alpha, double* w,
                                double* shift, double* e)
{
    // All results start at 0, so a stiffener with one foot reports e = 0 and C and U sections
    // report no inclination, width or shift.
    _Set(alpha, 0);
    _Set(w, 0);
    _Set(shift, 0);
    _Set(e, 0);
    if (s == nullptr)
        return;
    if (s->type == PROFILE_C || s->type == PROFILE_U)
        _Set(e, (s->h - s->t_fo) / 2);
    else if (s->type == PROFILE_TRAPEZOID)
        Get_Trapezoid_Stiffener_Geometry(s, T, alpha, w, shift, e);
}

double Get_Stiffener_Foot_Thickness(const ProfileRecord* s)
{
    if (s == nullptr)
        return 0;
    if (s->type == PROFILE_C || s->type == PROFILE_U)
        return s->t_fo;
    if (s->type == PROFILE_TRAPEZOID) {
        double w;
        // T = 0 is enough here, because the width along the plate depends only on thickness and
        // inclination.
        Get_Trapezoid_Stiffener_Geometry(s, 0, nullptr, &w, nullptr, nullptr);
        return w;
    }
    return s->t_w;
}

double Get_Stiffener_Foot_Span(const ProfileRecord* s, double T)
{
    if (s == nullptr)
        return 0;
    // With the mode on, the span reaches over the outer faces of the feet, otherwise from axis to
    // axis: 200 or 190 for h = 200 and t_fo = 10.
    if (s->type == PROFILE_C || s->type == PROFILE_U)
        return STIFFENER_SPAN_MODE ? s->h : s->h - s->t_fo;
    if (s->type == PROFILE_TRAPEZOID) {
        double a, w;
        Get_Trapezoid_Stiffener_Geometry(s, T, &a, &w, nullptr, nullptr);
        // Distance between the web axes, twice the e of Get_Trapezoid_Web_Geometry; the span mode
        // has no influence on it.
        return s->b_fu + T * std::tan(a) - w;
    }
    // A single foot spans its own thickness, or nothing when measured between axes.
    return STIFFENER_SPAN_MODE ? s->t_w : 0;
}

void Set_Stiffener_Span_Mode(int flag)
{
    // Stays in force for later Get_Stiffener_Foot_Span calls until it is set again; the model
    // itself does not use it.
    STIFFENER_SPAN_MODE = flag;
}

int Get_Stiffener_Span_Mode()
{
    return STIFFENER_SPAN_MODE;
}

/* ------------------------------------------------------ stiffener shapes */

enum { P_T1 = 0, P_T2 = 1, P_SP = 5, P_SN = 6, P_EP = 7, P_EN = 8 };

struct _Point2 {
    double y, z;
};

/* +1 when p lies on the positive side of the line a -> b (the side its
   direction turns to by a quarter turn from +y toward +z), else -1. */
static int _Side(_Point2 a, _Point2 b, _Point2 p)
{
    double cross = (b.y - a.y) * (p.z - a.z) - (b.z - a.z) * (p.y - a.y);
    // A point exactly on the line counts as the negative side.
    return cross > 0 ? 1 : -1;
}

static void _Clear_Parameters(double par[9])
{
    // Entries 2 to 4 are left untouched.
    par[P_T1] = par[P_T2] = 0;
    par[P_SP] = par[P_SN] = par[P_EP] = par[P_EN] = 0;
}

/* Radius r at the start (end = 0) or end of a line on the given side. */
static void _Radius(double par[9], int at_end, int side, double r)
{
    if (at_end)
        par[side > 0 ? P_EP : P_EN] = r;
    else
        par[side > 0 ? P_SP : P_SN] = r;
}

static int _Node_Position(int id, _Point2* p)
{
    // Searches the engine's own node list and converts cm back to mm. If the id is missing, p
    // keeps its value, which callers use to supply a fallback position beforehand.
    for (DwqbNode* n = DWQB_MODEL.node_head; n != nullptr; n = n->next) {
        if (n->id == id) {
            p->y = n->y * 10;
            p->z = n->z * 10;
            return 1;
        }
    }
    return 0;
}

struct _StiffFrame {
    double y, z;
    // Orientation 0 belongs to a plate running along z, whose stiffener stands off along y; any
    // other value to a plate along y with a stiffener along z. d picks the side.
    int d, orientation;
    double flip;            /* -1 mirrors the stiffener along the plate */
};

// u is the distance from the plate's axis and v the offset along the plate. In orientation 0 a
// positive d leads to -y: y = 50, z = 100, d = -1, u = 20 and v = 5 give (70, 105). In the other
// orientation a positive d leads to +z.
static _Point2 _At(const _StiffFrame& f, double u, double v)
{
    v *= f.flip;
    if (f.orientation == 0)
        return { f.y - f.d * u, f.z + v };
    return { f.y + v, f.z + f.d * u };
}

static int _New_Node(int* counter, _Point2 p)
{
    (*counter)++;
    Dwqb_Add_Node(*counter, 0.1 * p.y, 0.1 * p.z);
    return *counter;
}

static void _New_Line(int* counter, int from, int to, const double par[9])
{
    (*counter)++;
    Add_Plate_Line(*counter, from, to, par);
}

/* Lateral place of node id along the plate relative to the stiffener
   position, in the stiffener's own v (sign only matters). */
static double _Lateral(const _StiffFrame& f, int id)
{
    _Point2 p;
    // An unknown node counts as lying on the positive side.
    if (!_Node_Position(id, &p))
        return 1;
    double along = f.orientation == 0 ? p.z - f.z : p.y - f.y;
    return along * f.flip;
}

static void _Add_Stiffener(double par[9], const ProfileRecord* S, int* nc, double T, int* lc, int N,
                           const _StiffFrame& f)
{
    int rolled = S->rolled != 0;
    // The fillet weld's throat a_o becomes its leg length: 4 mm give about 5.66 mm. A rolled
    // stiffener uses its root radius, and only that kind has a toe radius.
    double root = rolled ? S->r_o : S->a_o * std::sqrt(2.0);
    double toe = rolled ? S->r_2o : 0;
    // The frame origin is the fallback; the engine's position of node N replaces it when found.
    // For a two-foot stiffener N lies beside the origin, and the side tests need the real place.
    _Point2 pN = _At(f, 0, 0);
    _Node_Position(N, &pN);
    double lines[9];
    switch (S->type) {
    case PROFILE_FLAT: {
        // The line begins at the plate's mid-plane, so T / 2 is added to reach the tip of the
        // flat.
        int A = _New_Node(nc, _At(f, T / 2 + S->h, 0));
        std::memset(lines, 0, sizeof lines);
        lines[P_T1] = lines[P_T2] = S->t_w;
        _New_Line(lc, N, A, lines);
        break;
    }
    case PROFILE_ANGLE: {
        double u = T / 2 + S->h - S->t_fo / 2;
        // In a plate along y the leg's direction follows d, so stiffeners above and below point
        // opposite ways; in a plate along z it points to +v before flip is applied.
        double sigma = f.orientation == 0 ? 1.0 : (double)f.d;
        _Point2 C = _At(f, u, 0), E = _At(f, u, sigma * (S->b_fo - S->t_w / 2));
        int nC = _New_Node(nc, C);
        int nE = _New_Node(nc, E);
        std::memset(lines, 0, sizeof lines);
        lines[P_T1] = lines[P_T2] = S->t_w;
        // The fillet is entered on both lines that meet in the corner, each time on the side of
        // the inner angle. The side comes from _Side, because it changes with direction and
        // mirroring.
        _Radius(lines, 1, _Side(pN, C, E), root);
        _New_Line(lc, N, nC, lines);
        std::memset(lines, 0, sizeof lines);
        lines[P_T1] = lines[P_T2] = S->t_fo;
        // The side facing the plate carries the root radius at the corner and the toe radius at
        // the free tip.
        int inside = _Side(C, E, pN);
        _Radius(lines, 0, inside, root);
        _Radius(lines, 1, inside, toe);
        _New_Line(lc, nC, nE, lines);
        break;
    }
    case PROFILE_C: case PROFILE_U: {
        double e = (S->h - S->t_fo) / 2;
        double u = T / 2 + S->b_fo - S->t_fo / 2;
        // Node A has to stand over foot N and node B over foot N - 1. The sign of N's offset
        // decides this, so the two flanges do not cross when the chain runs backward or the frame
        // is mirrored.
        double vA = _Lateral(f, N) >= 0 ? e : -e;
        _Point2 A = _At(f, u, vA), B = _At(f, u, -vA);
        // Expected place of the other foot, kept if node N - 1 cannot be found.
        _Point2 pM = _At(f, 0, -vA);
        _Node_Position(N - 1, &pM);
        int nA = _New_Node(nc, A);
        int nB = _New_Node(nc, B);
        std::memset(lines, 0, sizeof lines);
        lines[P_T1] = lines[P_T2] = S->t_fo;
        _Radius(lines, 1, _Side(pN, A, B), root);
        _New_Line(lc, N, nA, lines);
        std::memset(lines, 0, sizeof lines);
        lines[P_T1] = lines[P_T2] = S->t_w;
        int inside = _Side(A, B, pN);
        _Radius(lines, 0, inside, root);
        _Radius(lines, 1, inside, root);
        _New_Line(lc, nA, nB, lines);
        std::memset(lines, 0, sizeof lines);
        lines[P_T1] = lines[P_T2] = S->t_fo;
        _Radius(lines, 0, _Side(B, pM, A), root);
        // The last flange ends in the plate node N - 1, which closes the cell between stiffener
        // and plate.
        _New_Line(lc, nB, N - 1, lines);
        break;
    }
    case PROFILE_T: case PROFILE_HALF_I: {
        double u = T / 2 + S->h - S->t_fo / 2;
        _Point2 A = _At(f, u, 0);
        _Point2 B = _At(f, u, -f.d * S->b_fo / 2), C = _At(f, u, f.d * S->b_fo / 2);
        int nA = _New_Node(nc, A);
        int nB = _New_Node(nc, B);
        int nC = _New_Node(nc, C);
        std::memset(lines, 0, sizeof lines);
        lines[P_T1] = lines[P_T2] = S->t_w;
        // The web has a flange on both sides, so its end gets the root radius on the positive and
        // the negative side.
        lines[P_EP] = lines[P_EN] = root;
        _New_Line(lc, N, nA, lines);
        for (int k = 0; k < 2; k++) {
            _Point2 tip = k == 0 ? B : C;
            std::memset(lines, 0, sizeof lines);
            lines[P_T1] = lines[P_T2] = S->t_fo;
            // Both flange halves run from tip to web, so the toe radius is at the start and the
            // root radius at the end, on the side facing the plate.
            int inside = _Side(tip, A, pN);
            _Radius(lines, 1, inside, root);
            _Radius(lines, 0, inside, toe);
            _New_Line(lc, k == 0 ? nB : nC, nA, lines);
        }
        break;
    }
    case PROFILE_TRAPEZOID: {
        double beta, w;
        Get_Trapezoid_Stiffener_Geometry(S, T, &beta, &w, nullptr, nullptr);
        double u = T / 2 + S->h - S->t_fo / 2;
        // Half the distance between the web axes at the stiffener's flange. It equals e minus
        // shift of Get_Trapezoid_Web_Geometry, the plate thickness cancelling out: b_fu = 300, h =
        // 250, t_fo = 6, t_w = 6 and tan = 0.2 give 150 - 49.4 - 3.06 = 97.54.
        double yt = S->b_fu / 2 - (S->h - S->t_fo / 2) * std::tan(beta) - w / 2;
        // As for the channels, A belongs to the web rising from foot N, so that the webs do not
        // cross.
        double vA = _Lateral(f, N) >= 0 ? yt : -yt;
        int nA = _New_Node(nc, _At(f, u, vA));
        int nB = _New_Node(nc, _At(f, u, -vA));
        std::memset(lines, 0, sizeof lines);
        lines[P_T1] = lines[P_T2] = S->t_w;
        _New_Line(lc, N, nA, lines);
        std::memset(lines, 0, sizeof lines);
        lines[P_T1] = lines[P_T2] = S->t_fo;
        if (f.orientation == 0)
            lines[P_SP] = rolled ? S->r_u : S->a_u * std::sqrt(2.0);
        _New_Line(lc, nA, nB, lines);
        std::memset(lines, 0, sizeof lines);
        lines[P_T1] = lines[P_T2] = S->t_w;
        _New_Line(lc, nB, N - 1, lines);
        break;
    }
    default:
        break;              /* divides the plate, adds no lines */
    }
    // The caller's array is an output only: it comes back with thicknesses and radii at zero, and
    // what it held is not read.
    _Clear_Parameters(par);
}

void Add_Stiffener_Model(double par_mm[9], const ProfileRecord* stiffener, int* node_counter,
                         double T, int* line_counter, int N, double y, double z, int direction,
                         int orientation)
{
    // The counters hold the ids used last and are advanced by the nodes and lines added here. On a
    // null pointer or a negative number nothing is added. N must already be a node of the engine
    // model, and for two-foot stiffeners N - 1 as well.
    if (stiffener == nullptr || node_counter == nullptr || line_counter == nullptr ||
        *node_counter < 0 || *line_counter < 0 || N < 0)
        return;
    double scratch[9] = { 0 };
    if (par_mm == nullptr)
        par_mm = scratch;
    _StiffFrame f = { y, z, direction, orientation, 1.0 };
    _Add_Stiffener(par_mm, stiffener, node_counter, T, line_counter, N, f);
}

/* ------------------------------------------------------- divided plates */

enum { MODEL_LINE_RECORDS = 4000 };

/* A line of a plate with the stretch it covers along the plate's axis. */
struct _LineRecord {
    // The id is the engine's line number and not the index in rec, since stiffener lines and box
    // overhangs are numbered but not recorded.
    int id, flags, axis;
    double a, b;
};

struct _StiffBuilder {
    // node and line are the ids given out last, 0 before the first. Lines beyond the capacity of
    // rec still reach the engine, but stress points cannot find them.
    int node, line;
    int count;
    _LineRecord rec[MODEL_LINE_RECORDS];
};

/* A plate: a chain from its first to its last node along one axis (0: z
   varies, 1: y varies); x is the coordinate along that axis. */
struct _StiffPlate {
    int axis;
    double x_start, x_end;
    double fixed;               /* the other coordinate */
    int slanted;                /* box web: y = y_top + y_slope * z */
    double y_top, y_slope;
    double s_ref, s_dir;        /* stiffener i at s_ref + s_dir * (spacing 0 + ... + spacing i) */
    double o_ref, o_dir;        /* opening of field i centred at o_ref + o_dir * centre */
    double T;
    int flags;                  /* stress-point bit of the plate, 0 none */
    // Limits for the recorded stretch, in either order. They keep a stress point from matching the
    // part of a line that lies inside an adjoining plate.
    double clip_lo, clip_hi;
    double r_start[2], r_end[2];    /* radii (positive, negative side) at the chain's ends */
    const StiffenerGroup* group;
    const OpeningGroup* openings;
    int opening_fields;         /* fields whose openings count */
    // Two entries allow stiffeners on both faces of the plate at the same place.
    int dirs[2];                /* directions of the stiffeners, 0 none */
    int orientation;
    double flip;
};

static _StiffPlate _New_Plate()
{
    _StiffPlate pl;
    // Zeroing gives a plate without stiffeners, openings, radii or stress points, measured from
    // coordinate 0. The signs need a real 1, since a zero would put all stiffeners and openings at
    // the reference point.
    std::memset(&pl, 0, sizeof pl);
    pl.s_dir = pl.o_dir = 1;
    pl.flip = 1;
    pl.opening_fields = PLATE_FIELDS;
    return pl;
}

static _Point2 _Plate_Point(const _StiffPlate& pl, double x)
{
    // On a slanted web y follows from z: y_top = 195 and a slope of -0.05 give y = 170 at z = 500.
    if (pl.axis == 0)
        return { pl.slanted ? pl.y_top + pl.y_slope * x : pl.fixed, x };
    return { x, pl.fixed };
}

static int _Builder_Node(_StiffBuilder* b, _Point2 p)
{
    return _New_Node(&b->node, p);
}

static void _Record_Line(_StiffBuilder* b, int flags, int axis, double xa, double xb, double lo,
                         double hi)
{
    // A full table drops the record only; the line itself is already in the engine.
    if (b->count >= MODEL_LINE_RECORDS)
        return;
    if (lo > hi) {
        double t = lo;
        lo = hi;
        hi = t;
    }
    _LineRecord& r = b->rec[b->count++];
    // Takes the number of the line added last, so the call has to follow directly after the line
    // is created.
    r.id = b->line;
    r.flags = flags;
    r.axis = axis;
    // Both ends are clamped but not sorted, so a may be larger than b. A line wholly outside the
    // limits shrinks to a single point. With limits from 20 to 280, a web line from 10 to 150 is
    // recorded as 20 to 150.
    r.a = std::fmin(std::fmax(xa, lo), hi);
    r.b = std::fmin(std::fmax(xb, lo), hi);
}

static void _Chain_Line(_StiffBuilder* b, const _StiffPlate& pl, int from, int to, double xa, double xb,
                        int first, int last)
{
    double par[9] = { pl.T, pl.T, 0, 0, 0, 0, 0, 0, 0 };
    // Radii belong to the plate's joints with its neighbours, so only the outer ends of the chain
    // get them; a chain of one line gets both.
    if (first) {
        par[P_SP] = pl.r_start[0];
        par[P_SN] = pl.r_start[1];
    }
    if (last) {
        par[P_EP] = pl.r_end[0];
        par[P_EN] = pl.r_end[1];
    }
    _New_Line(&b->line, from, to, par);
    _Record_Line(b, pl.flags, pl.axis, xa, xb, pl.clip_lo, pl.clip_hi);
}

/* The plate from node first_node (at x_start) to last_node (at x_end),
   divided at the edges of its openings and at its stiffeners. */
static void _Build_Plate(_StiffBuilder* b, const _StiffPlate& pl, int first_node, int last_node)
{
    int count = pl.group != nullptr ? pl.group->count : 0;
    if (count < 0)
        count = 0;
    // Keeps the loop within the spacing array, whatever count the group holds.
    if (count > STIFFENER_SPACINGS)
        count = STIFFENER_SPACINGS;
    // Near and far edges and the feet of a stiffener are ordered along the chain, so they swap
    // when the plate runs toward smaller coordinates.
    double sense = pl.x_end >= pl.x_start ? 1.0 : -1.0;
    int prev = first_node;
    double x_prev = pl.x_start;
    int first = 1;
    double P = 0;
    // Stiffeners divide the plate into count + 1 fields. Each pass handles the opening of field i
    // and then the stiffener that ends the field, so the last pass has an opening but no
    // stiffener. The chain does not sort: openings and stiffeners must follow one another from the
    // plate's start.
    for (int i = 0; i <= count; i++) {
        if (pl.openings != nullptr && i < pl.opening_fields && i < PLATE_FIELDS &&
            pl.openings->width[i] > 0.001) {
            double w = pl.openings->width[i];
            double xc = pl.o_ref + pl.o_dir * pl.openings->centre[i];
            double x_near = xc - sense * w / 2, x_far = xc + sense * w / 2;
            int near = _Builder_Node(b, _Plate_Point(pl, x_near));
            _Chain_Line(b, pl, prev, near, x_prev, x_near, first, 0);
            first = 0;
            prev = _Builder_Node(b, _Plate_Point(pl, x_far));
            x_prev = x_far;
        }
        if (i == count)
            break;
        const ProfileRecord* S = &pl.group->stiffener;
        // Spacings are distances from one stiffener to the next and therefore summed: 200 and 300
        // put the stiffeners at 200 and 500.
        P += pl.group->spacing[i];
        double xs = pl.s_ref + pl.s_dir * P;
        int N;
        if (Is_Two_Foot_Stiffener(S)) {
            double e;
            Get_Stiffener_Foot_Offsets(S, pl.T, nullptr, nullptr, nullptr, &e);
            double x1 = xs - sense * e, x2 = xs + sense * e;
            // The feet are created one directly after the other, which gives them the ids N - 1
            // and N that _Add_Stiffener relies on. No other node may be added between them.
            int n1 = _Builder_Node(b, _Plate_Point(pl, x1));
            N = _Builder_Node(b, _Plate_Point(pl, x2));
            _Chain_Line(b, pl, prev, n1, x_prev, x1, first, 0);
            // The plate continues between the two feet as a line of its own.
            _Chain_Line(b, pl, n1, N, x1, x2, 0, 0);
            x_prev = x2;
        } else {
            N = _Builder_Node(b, _Plate_Point(pl, xs));
            _Chain_Line(b, pl, prev, N, x_prev, xs, first, 0);
            x_prev = xs;
        }
        first = 0;
        prev = N;
        // The frame sits at the stiffener's middle, not at a foot; for a two-foot stiffener that
        // point is no node.
        _Point2 at = _Plate_Point(pl, xs);
        for (int k = 0; k < 2; k++) {
            if (pl.dirs[k] == 0)
                continue;
            double par[9] = { 0 };
            _StiffFrame f = { at.y, at.z, pl.dirs[k], pl.orientation, pl.flip };
            // Adds the stiffener's nodes and lines to the same counters. The chain continues from
            // prev, which is already N, so these extra ids do not disturb it.
            _Add_Stiffener(par, S, &b->node, pl.T, &b->line, N, f);
        }
    }
    // Closes the chain at the existing end node; without stiffeners and openings this is the whole
    // plate.
    _Chain_Line(b, pl, prev, last_node, x_prev, pl.x_end, first, 1);
}

static void _Plain_Line(_StiffBuilder* b, int from, int to, double t)
{
    double par[9] = { t, t, 0, 0, 0, 0, 0, 0, 0 };
    // Not recorded, so no stress point can be assigned to such a line.
    _New_Line(&b->line, from, to, par);
}

static const StiffenerGroup* _Group(const StiffenerGroup* g, int i)
{
    return g != nullptr ? &g[i] : nullptr;
}

static const OpeningGroup* _Openings(const OpeningGroup* o, int i)
{
    return o != nullptr ? &o[i] : nullptr;
}

static int _Present(double width, double thickness)
{
    // Both dimensions must exceed 0.001 mm; a plate with only one of them counts as absent.
    return width > 0.001 && thickness > 0.001;
}

static void _Flat(_StiffBuilder* b, const ProfileRecord* p, const StiffenerGroup* sg,
                  const OpeningGroup* og)
{
    int n1 = _Builder_Node(b, { 0, 0 });
    int n2 = _Builder_Node(b, { 0, p->h });
    _StiffPlate pl = _New_Plate();
    pl.axis = 0;
    pl.x_start = 0;
    pl.x_end = p->h;
    pl.T = p->t_w;
    pl.flags = 0x80;
    pl.clip_lo = 0;
    pl.clip_hi = p->h;
    pl.group = _Group(sg, 0);
    pl.openings = _Openings(og, 0);
    pl.dirs[0] = -1;            /* on the +y side */
    _Build_Plate(b, pl, n1, n2);
}

/* One half of a double-T flange, from its tip to the web node. */
static void _Flange_Half(_StiffBuilder* b, const ProfileRecord* p, int top, double width, double t,
                         double z, double side, int tip, int web, const StiffenerGroup* g,
                         const OpeningGroup* o, double r_tip, double r_root)
{
    // Each half uses the same stiffener and opening group, so the flange ends up symmetrical and
    // every entry of the group appears on both sides.
    _StiffPlate pl = _New_Plate();
    pl.axis = 1;
    pl.fixed = z;
    pl.x_start = side * width / 2;
    pl.x_end = 0;
    // Distances count from the flange tip toward the web: at a width of 300 a first spacing of 50
    // gives y = 100 on the +y half and -100 on the other.
    pl.s_ref = pl.o_ref = side * width / 2;
    pl.s_dir = pl.o_dir = -side;
    pl.T = t;
    pl.flags = top ? 0x20 : 0x40;
    pl.clip_lo = side * width / 2;
    pl.clip_hi = 0;
    pl.group = g;
    pl.openings = o;
    pl.orientation = 1;
    pl.dirs[0] = top ? 1 : -1;  /* toward the web */
    // Mirrors the stiffeners of the -y half, so that unsymmetrical ones face each other in mirror
    // image.
    pl.flip = side;
    /* toe and root radii on the side facing the web, as the plain model */
    int web_side = (top ? 1 : -1) * (side > 0 ? -1 : 1);
    // The web side depends on the direction of the line: the upper flange running from +y to the
    // web has the web on its negative side, the half from -y on its positive one.
    pl.r_start[web_side > 0 ? 0 : 1] = r_tip;
    pl.r_end[web_side > 0 ? 0 : 1] = r_root;
    (void)p;
    _Build_Plate(b, pl, tip, web);
}

static void _Double_T(_StiffBuilder* b, const ProfileRecord* p, double c_o, double c_u, double c2o,
                      double c2u, const StiffenerGroup* sg, const OpeningGroup* og)
{
    double z_o = p->t_fo / 2, z_u = p->h - p->t_fu / 2;
    int top, bottom;
    if (_Present(p->b_fo, p->t_fo)) {
        int n1 = _Builder_Node(b, { p->b_fo / 2, z_o });
        top = _Builder_Node(b, { 0, z_o });
        _Flange_Half(b, p, 1, p->b_fo, p->t_fo, z_o, 1, n1, top, _Group(sg, 1), _Openings(og, 1), c2o, c_o);
        int n3 = _Builder_Node(b, { -p->b_fo / 2, z_o });
        _Flange_Half(b, p, 1, p->b_fo, p->t_fo, z_o, -1, n3, top, _Group(sg, 1), _Openings(og, 1), c2o, c_o);
    } else {
        // Without a flange the web still needs its end node, at the same height.
        top = _Builder_Node(b, { 0, z_o });
    }
    if (_Present(p->b_fu, p->t_fu)) {
        int n4 = _Builder_Node(b, { p->b_fu / 2, z_u });
        bottom = _Builder_Node(b, { 0, z_u });
        _Flange_Half(b, p, 0, p->b_fu, p->t_fu, z_u, 1, n4, bottom, _Group(sg, 2), _Openings(og, 2), c2u, c_u);
        int n6 = _Builder_Node(b, { -p->b_fu / 2, z_u });
        _Flange_Half(b, p, 0, p->b_fu, p->t_fu, z_u, -1, n6, bottom, _Group(sg, 2), _Openings(og, 2), c2u, c_u);
    } else {
        bottom = _Builder_Node(b, { 0, z_u });
    }
    _StiffPlate pl = _New_Plate();
    pl.axis = 0;
    pl.x_start = z_o;
    pl.x_end = z_u;
    // Stiffener spacings start at the inner face of the upper flange, whereas opening centres keep
    // the reference 0, the top edge of the profile.
    pl.s_ref = p->t_fo;
    pl.T = p->t_w;
    pl.flags = 0x80;
    // The web line runs between flange axes but is recorded only between the inner flange faces.
    pl.clip_lo = p->t_fo;
    pl.clip_hi = p->h - p->t_fu;
    pl.group = _Group(sg, 0);
    pl.openings = _Openings(og, 0);
    int side = pl.group != nullptr ? pl.group->side : 0;
    // Side 1 puts the stiffeners on the -y face and side 2 on both faces; other values, or no
    // group, mean the +y face.
    pl.dirs[0] = side == 1 ? 1 : -1;
    pl.dirs[1] = side == 2 ? 1 : 0;
    pl.r_start[0] = pl.r_start[1] = c_o;
    pl.r_end[0] = pl.r_end[1] = c_u;
    _Build_Plate(b, pl, top, bottom);
}

static void _Rectangle(_StiffBuilder* b, const ProfileRecord* p, double r, double r2,
                       const OpeningGroup* og)
{
    double tf = p->t_fo, h = p->h;
    // The corner nodes are where the wall axes meet, so they lie half a wall thickness inside the
    // outer faces.
    double y_w = (p->b_fo - p->t_w) / 2;
    int n1 = _Builder_Node(b, { y_w, tf / 2 });
    int n2 = _Builder_Node(b, { -y_w, tf / 2 });
    int n3 = _Builder_Node(b, { y_w, h - tf / 2 });
    int n4 = _Builder_Node(b, { -y_w, h - tf / 2 });
    for (int k = 0; k < 2; k++) {           /* top and bottom wall */
        _StiffPlate pl = _New_Plate();
        pl.axis = 1;
        pl.fixed = k == 0 ? tf / 2 : h - tf / 2;
        pl.x_start = y_w;
        pl.x_end = -y_w;
        pl.o_ref = p->b_fo / 2;
        pl.o_dir = -1;
        pl.T = tf;
        pl.flags = k == 0 ? 0x20 : 0x40;
        pl.clip_lo = -y_w;
        pl.clip_hi = y_w;
        pl.openings = _Openings(og, k + 1);
        pl.opening_fields = 1;
        // r is the outer radius and r2 the inner one. Both walls run toward -y, where the positive
        // side is up: outside for the top wall but inside for the bottom wall, so the two values
        // swap.
        double pos = k == 0 ? r : r2, neg = k == 0 ? r2 : r;
        pl.r_start[0] = pl.r_end[0] = pos;
        pl.r_start[1] = pl.r_end[1] = neg;
        _Build_Plate(b, pl, k == 0 ? n1 : n3, k == 0 ? n2 : n4);
    }
    for (int k = 0; k < 2; k++) {           /* side walls, the +y one first */
        _StiffPlate pl = _New_Plate();
        pl.axis = 0;
        pl.fixed = k == 0 ? y_w : -y_w;
        pl.x_start = tf / 2;
        pl.x_end = h - tf / 2;
        pl.T = p->t_w;
        // Only the +y wall takes web stress points; the other has the same stretch in z and would
        // match them too.
        pl.flags = k == 0 ? 0x80 : 0;
        pl.clip_lo = tf / 2;
        pl.clip_hi = h - tf / 2;
        pl.openings = _Openings(og, 0);
        pl.opening_fields = 1;
        // The walls run toward +z, where the positive side is -y: inside for the +y wall and
        // outside for the other.
        double pos = k == 0 ? r2 : r, neg = k == 0 ? r : r2;
        pl.r_start[0] = pl.r_end[0] = pos;
        pl.r_start[1] = pl.r_end[1] = neg;
        _Build_Plate(b, pl, k == 0 ? n1 : n2, k == 0 ? n3 : n4);
    }
}

/* One box flange: the overhangs plain, the part between the webs divided. */
static void _Box_Flange(_StiffBuilder* b, const ProfileRecord* p, int top, int* web_right,
                        int* web_left, const StiffenerGroup* g, const OpeningGroup* o)
{
    double width = top ? p->b_fo : p->b_fu;
    double overhang = top ? p->b_uo : p->b_uu;
    double t = top ? p->t_fo : p->t_fu;
    double z = top ? p->t_fo / 2 : p->h - p->t_fu / 2;
    // 0 can stand for no overhang because node ids start at 1.
    int prev = 0;
    if (overhang > 0.001)
        prev = _Builder_Node(b, { width / 2 + overhang, z });
    *web_right = _Builder_Node(b, { (width - p->t_w) / 2, z });
    if (prev)
        _Plain_Line(b, prev, *web_right, t);
    *web_left = _Builder_Node(b, { -(width - p->t_w) / 2, z });
    _StiffPlate pl = _New_Plate();
    pl.axis = 1;
    pl.fixed = z;
    pl.x_start = (width - p->t_w) / 2;
    pl.x_end = -(width - p->t_w) / 2;
    // Stiffeners are measured from the inner face of the +y web and openings from its outer face:
    // for a width of 400 and webs of 10 the references are 190 and 200.
    pl.s_ref = width / 2 - p->t_w;
    pl.s_dir = -1;
    pl.o_ref = width / 2;
    pl.o_dir = -1;
    pl.T = t;
    pl.group = g;
    pl.openings = o;
    pl.orientation = 1;
    pl.dirs[0] = top ? 1 : -1;      /* into the box */
    // Flags stay 0, so the lines of a box are recorded but match no stress point.
    _Build_Plate(b, pl, *web_right, *web_left);
    if (overhang > 0.001) {
        int tip = _Builder_Node(b, { -width / 2 - overhang, z });
        _Plain_Line(b, *web_left, tip, t);
    }
}

static void _Box(_StiffBuilder* b, const ProfileRecord* p, const StiffenerGroup* sg,
                 const OpeningGroup* og)
{
    int tr, tl, br, bl;
    // Both flanges have to be built before the webs, because they create the four corner nodes the
    // web chains start and end at.
    _Box_Flange(b, p, 1, &tr, &tl, _Group(sg, 1), _Openings(og, 1));
    _Box_Flange(b, p, 0, &br, &bl, _Group(sg, 2), _Openings(og, 2));
    for (int k = 0; k < 2; k++) {
        double side = k == 0 ? 1 : -1;
        _StiffPlate pl = _New_Plate();
        pl.axis = 0;
        pl.slanted = 1;
        pl.y_top = side * (p->b_fo - p->t_w) / 2;
        // The slope spreads half the difference of the flange widths over the full height: 400
        // above, 300 below and h = 1000 give -0.05 on the +y side. A height of 0 gives upright
        // webs instead of a division by zero.
        pl.y_slope = p->h > 0 ? side * (p->b_fu - p->b_fo) / 2 / p->h : 0;
        pl.x_start = p->t_fo / 2;
        pl.x_end = p->h - p->t_fu / 2;
        pl.s_ref = p->t_fo;
        pl.T = p->t_w;
        pl.group = _Group(sg, 0);
        pl.openings = _Openings(og, 0);
        // Stiffeners stand off along y even where the web slants, since their frame knows only the
        // two axes.
        pl.dirs[0] = k == 0 ? 1 : -1;   /* inward */
        _Build_Plate(b, pl, k == 0 ? tr : tl, k == 0 ? br : bl);
    }
}

static void _Assign_Points(const _StiffBuilder* b, int point_count, ProfileStressPoint* points)
{
    if (points == nullptr)
        return;
    for (int i = 0; i < point_count; i++) {
        ProfileStressPoint& pt = points[i];
        // A negative id marks an unused point.
        if (pt.id < 0)
            continue;
        for (int k = 0; k < b->count; k++) {
            const _LineRecord& r = b->rec[k];
            if ((r.flags & pt.plate_flags) == 0)
                continue;
            double x = r.axis == 0 ? pt.z : pt.y;
            // The product is positive between a and b in either order and 0 at an end; the
            // tolerance absorbs rounding. The search goes on after a hit, so at a node shared by
            // two recorded lines the later line wins. A point without a match keeps its line
            // number.
            if ((r.a - x) * (x - r.b) > -0.001)
                pt.line = r.id;
        }
    }
}

// One work area for both model functions; each resets the counters before use, so records of an
// earlier profile do not remain.
static _StiffBuilder BUILDER;

int Build_Stiffened_Dwqb_Model(const ProfileRecord* p, double c_o, double c_u, double c2o,
                               double c2u, const StiffenerGroup* stiffeners,
                               const OpeningGroup* openings, int point_count,
                               ProfileStressPoint* points)
{
    if (p == nullptr)
        return 0;
    _StiffBuilder* b = &BUILDER;
    // Numbering restarts at 1, so the engine model should be empty when this is called.
    b->node = b->line = b->count = 0;
    switch (p->type) {
    case PROFILE_FLAT:
        _Flat(b, p, stiffeners, openings);
        break;
    case PROFILE_I: case PROFILE_H: case PROFILE_DIL: case PROFILE_S: case PROFILE_W:
        _Double_T(b, p, c_o, c_u, c2o, c2u, stiffeners, openings);
        break;
    case PROFILE_RECTANGLE:
        // A rectangle takes openings but no stiffeners; c_o serves as the outer and c2o as the
        // inner corner radius.
        _Rectangle(b, p, c_o, c2o, openings);
        break;
    case PROFILE_BOX:
        _Box(b, p, stiffeners, openings);
        break;
    default:
        // Reports that no model was built, with the engine and the points unchanged.
        return 0;
    }
    _Assign_Points(b, point_count, points);
    return 1;
}

/* Lines of the plain models in the order the builder creates them. */
void Assign_Plain_Stress_Points(const ProfileRecord* p, int mirror, int point_count,
                                ProfileStressPoint* points)
{
    if (p == nullptr || points == nullptr || point_count <= 0)
        return;
    _StiffBuilder* b = &BUILDER;
    b->node = b->line = b->count = 0;
    // Only counts and records lines, without touching the engine. The sequence of add calls must
    // therefore stay the same as the order in which the plain model creates its lines, or points
    // get wrong line numbers.
    auto add = [b](int flags, int axis, double lo, double hi) {
        b->line++;
        _Record_Line(b, flags, axis, lo, hi, lo, hi);
    };
    double h = p->h, bf = p->b_fo, tf = p->t_fo, tw = p->t_w;
    int flanges = _Present(bf, tf);
    switch (p->type) {
    case PROFILE_ANGLE:
        if (flanges) {
            if (!mirror)
                add(0x40, 1, -bf / 2, (bf - tw) / 2);
            else
                add(0x40, 1, -(bf - tw) / 2, bf / 2);
        }
        add(0x80, 0, 0, h - tf / 2);
        break;
    case PROFILE_C: case PROFILE_U:
        if (flanges) {
            add(0x20, 1, -bf / 2, (bf - tw) / 2);
            add(0x40, 1, -bf / 2, (bf - tw) / 2);
        }
        // Recorded between the flanges' inner faces, so that a point inside a flange is not
        // matched to the web.
        add(0x80, 0, tf, h - tf);
        break;
    case PROFILE_T: case PROFILE_HALF_I:
        if (flanges) {
            add(0x20, 1, 0, bf / 2);
            add(0x20, 1, -bf / 2, 0);
        }
        add(0x80, 0, tf, h);
        break;
    case PROFILE_Z:
        if (flanges) {
            add(0x20, 1, 0, bf / 2);
            add(0x40, 1, -bf / 2, 0);
        }
        add(0x80, 0, tf / 2, h - tf / 2);
        break;
    case PROFILE_ROUND_BAR: case PROFILE_TUBE: {
        /* the ring of 32 lines: the first line whose y and z ranges hold
           the point */
        double r = p->type == PROFILE_TUBE ? (h - tw) / 2 : h / 4;
        for (int i = 0; i < point_count; i++) {
            ProfileStressPoint& pt = points[i];
            if (pt.id < 0)
                continue;
            if ((pt.plate_flags & 0x80) == 0)
                continue;
            for (int k = 1; k <= 32; k++) {
                double t1 = (k - 1) * M_PI / 16, t2 = k * M_PI / 16;
                double y1 = r * std::sin(t1), z1 = r * std::cos(t1);
                double y2 = r * std::sin(t2), z2 = r * std::cos(t2);
                if ((y1 - pt.y) * (pt.y - y2) > -0.001 && (z1 - pt.z) * (pt.z - z2) > -0.001) {
                    pt.line = k;
                    break;
                }
            }
        }
        return;
    }
    default:
        break;              /* boxes and trapezoids: no stress points */
    }
    _Assign_Points(b, point_count, points);
}

/* ------------------------------------------------- values and stresses */

static const char* _Prefix()
{
    return LINE_LEAD;
}

int Print_Stiffened_Profile_Values(StiffenedProfile* sp, ProfileRecord* p, PrintStream* stream,
                                   int detail, int plastic_flag)
{
    if (sp == nullptr || p == nullptr)
        return 1;
    // Its result code is passed on unchanged, while a failure of the engine run below returns 1.
    int result = Profile_Compute(p, nullptr, 0, "");
    if (result != 0)
        return result;
    // Read before the engine run, because y_s is printed as the shift against this value.
    double y0 = p->y_s;
    if (Calc_Profile_Dwqb_Values(p, sp->stiffeners, sp->openings, sp->mirror, 0, nullptr) != 0) {
        if (stream != nullptr)
            Print_List_Text(stream, "%sQuerschnittswerte nicht ermittelbar %s\n", _Prefix(),
                            Error_Mark_Markup());
        return 1;
    }
    // With detail 0 or without a stream the values are still calculated, only not printed.
    if (stream != nullptr && detail > 0) {
        Print_List_Text(stream, "%s", _Prefix());
        if (detail == 1)
            Print_List_Text(stream, "Querschnittswerte: ");
        else
            Print_List_Text(stream, "╬_Querschnittswerte\n%s", _Prefix());
        Print_List_Text(stream,
                        "A = %.2lf cm²,  z╬\\s╬r = %.1lf mm, I╬\\y╬r = %.2lf cm╬/4╬r,  "
                        "y╬\\s╬r = %.1lf mm, I╬\\z╬r = %.2lf cm╬/4╬r\n",
                        p->A / 100, p->z_s, p->I_y / 1e4, p->y_s - y0, p->I_z / 1e4);
        if (plastic_flag && (p->W_pl_y > 0.1 || p->W_pl_z > 0.1)) {
            Print_List_Text(stream, "%s", _Prefix());
            Print_List_Text(stream, "W╬\\pl,y╬r = %.2lf cm╬/3╬r, W╬\\pl,z╬r = %.2lf cm╬/3╬r",
                            p->W_pl_y / 1000, p->W_pl_z / 1000);
            Print_List_Text(stream, "\n");
        }
    }
    return 0;
}

static int _All_Zero(const SectionForces* f)
{
    // Values below 0.001 count as zero.
    const double v[6] = { f->N, f->M_y, f->V_z, f->M_z, f->V_y, f->other };
    for (double x : v)
        if (std::fabs(x) >= 0.001)
            return 0;
    return 1;
}

int Calc_Stiffened_Profile_Stresses(StiffenedProfile* sp, const SectionForces* forces,
                                    PrintStream* stream)
{
    if (sp == nullptr)
        return 1;
    int n = sp->point_count;
    if (n < 0)
        n = 0;
    // Without forces this is the preparing call: it checks the limits, calculates the section and
    // fills ENGINE_STRESS_POINTS. Later calls with forces use those entries, so they must belong
    // to the profile prepared last and can be repeated for further load cases.
    if (forces == nullptr) {
        if (n > STRESS_POINTS - 1) {
            if (stream != nullptr)
                Print_List_Text(stream, "%smax. Anzahl Spannungspunkte überschritten %s\n",
                                _Prefix(), Error_Mark_Markup());
            return 1;
        }
        for (int g = 0; g < 3; g++) {
            if (sp->stiffeners[g].count > 199) {
                if (stream != nullptr)
                    Print_List_Text(stream, "%smax. Anzahl Steifen überschritten %s\n", _Prefix(),
                                    Error_Mark_Markup());
                return 1;
            }
        }
        for (int k = 0; k < n; k++)
            sp->points[k].sigma = sp->points[k].tau = sp->points[k].sigma_v = 0;
        if (Calc_Profile_Dwqb_Values(&sp->profile, sp->stiffeners, sp->openings, sp->mirror, n,
                                     sp->points) != 0) {
            if (stream != nullptr)
                Print_List_Text(stream, "%sQuerschnittswerte nicht ermittelbar %s\n", _Prefix(),
                                Error_Mark_Markup());
            return 1;
        }
        int result = 0;
        for (int k = 0; k < n; k++) {
            // Cleared before the id is checked, so an unused point leaves no entry from an earlier
            // profile behind.
            std::memset(&ENGINE_STRESS_POINTS[k], 0, sizeof ENGINE_STRESS_POINTS[k]);
            const ProfileStressPoint& pt = sp->points[k];
            if (pt.id < 0)
                continue;
            if (!Dwqb_Set_Stress_Point(pt.line, pt.y * 0.1, pt.z * 0.1, 0, 1, 0, 0, 0, 0, 2, 0, 0,
                                       &ENGINE_STRESS_POINTS[k]))
                result = 1;
        }
        return result;
    }
    // Nothing is calculated and the points are not touched; directly after the preparing call
    // their stresses are zero.
    if (_All_Zero(forces))
        return 0;
    /* engine order: N, M_y, M_z, V_y, V_z, T, bimoment, warping torsion */
    double f[8] = { forces->N * 1e-3, forces->M_y * 1e-4, forces->M_z * 1e-4, forces->V_y * 1e-3,
                    forces->V_z * 1e-3, 0, 0, 0 };
    if (n > STRESS_POINTS)
        n = STRESS_POINTS;
    for (int k = 0; k < n; k++) {
        ProfileStressPoint& pt = sp->points[k];
        if (pt.id < 0)
            continue;
        double out[3];
        if (!Dwqb_Calc_Point_Stresses(&ENGINE_STRESS_POINTS[k], f, out))
            return 1;
        // The factor 10 turns kN/cm² into N/mm².
        pt.sigma = out[0] * 10;
        pt.tau = out[1] * 10;
        pt.sigma_v = out[2] * 10;
    }
    return 0;
}

void Init_Stiffened_Profile(StiffenedProfile* sp)
{
    if (sp == nullptr)
        return;
    // Has to come before the Profile_Init calls, since it would wipe what they set.
    std::memset(sp, 0, sizeof *sp);
    Profile_Init(&sp->profile);
    for (int g = 0; g < 3; g++)
        Profile_Init(&sp->stiffeners[g].stiffener);
}

void Clear_Section_Forces(SectionForces* f)
{
    if (f != nullptr)
        std::memset(f, 0, sizeof *f);
}
