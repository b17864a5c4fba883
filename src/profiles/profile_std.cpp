/* Standard profile shapes as centre-line models: nodes numbered from 1,
   plate lines, and per line its compression part (kind and c/t). The
   shapes lie between z = -h and z = 0, mostly at y <= 0; the section
   routine centres them afterwards. */
#include "profiles/profile_std.h"

#include <cmath>
#include <cstring>

#include "profiles/profile_cache.h"
#include "profiles/profile_class.h"
#include "qeltextr/dwqb.h"

// Turns the name and table values of a standard profile into nodes and plate lines for the
// thin-walled engine and lists each line's compression part on the way.
// Build_Standard_Profile_Model picks the shape from the table type or else from the name, copies
// K0 to K7 and calls one builder. The builders count through a shared _Std, so the order of their
// _N calls fixes the ids their _L calls name. Nodes lie on plate centre lines, while c/t of the
// flat plates uses a width reduced by the adjoining plates. The parts go to the global
// PROFILE_COMPRESSION_PARTS, which a new run overwrites from index 0.
enum { SHAPE_NONE = 0, SHAPE_DOUBLE_T = 1, SHAPE_TEE = 2, SHAPE_CHANNEL = 3, SHAPE_RHS = 4,
       SHAPE_ANGLE = 5, SHAPE_Z = 6, SHAPE_TUBE = 7, SHAPE_Q31 = 8, SHAPE_Q23 = 9, SHAPE_Q24 = 10,
       SHAPE_Q22 = 13 };

static int _Upper(int c)
{
    // The mask turns a negative char into its byte value. Without it the byte 0xAB would arrive as
    // -85 where char is signed and miss its case in _Shape_From_Name.
    c &= 0xFF;
    return (c >= 'a' && c <= 'z') ? c - 'a' + 'A' : c;
}

static int _Starts(const char* name, const char* prefix)
{
    // A name shorter than the prefix fails at its terminating zero, which matches no prefix
    // character, so nothing behind the end of the name is read.
    for (; *prefix; prefix++, name++)
        if (_Upper(*name) != _Upper(*prefix))
            return 0;
    return 1;
}

// Longer prefixes are tested before the single letter: RR has to be caught ahead of the R that
// means a tube, and Q, D and 1 have no case in the switch at all. A Q name outside the listed
// prefixes therefore ends as SHAPE_NONE.
static int _Shape_From_Name(const char* name)
{
    if (name == nullptr || name[0] == '\0')
        return SHAPE_NONE;
    if (_Starts(name, "Q31"))
        return SHAPE_Q31;
    if (_Starts(name, "Q23"))
        return SHAPE_Q23;
    if (_Starts(name, "Q24"))
        return SHAPE_Q24;
    if (_Starts(name, "Q22"))
        return SHAPE_Q22;
    if (_Starts(name, "QR") || _Starts(name, "RR"))
        return SHAPE_RHS;
    if (_Starts(name, "DIL"))
        return SHAPE_DOUBLE_T;
    if (_Starts(name, "1/2I"))
        return SHAPE_TEE;
    switch (_Upper(name[0])) {
    case 'H': case 'I': case 'S': case 'W':
        return SHAPE_DOUBLE_T;
    case 'T': case 0xAB:        /* '½' */
        return SHAPE_TEE;
    case 'C': case 'U':
        return SHAPE_CHANNEL;
    case 'M':
        return SHAPE_RHS;
    case 'L':
        return SHAPE_ANGLE;
    case 'Z':
        return SHAPE_Z;
    case 'R':
        return SHAPE_TUBE;
    default:
        return SHAPE_NONE;
    }
}

struct _Std {
    // Ids handed out last; both start at 0, so the first node and the first line are number 1.
    int nodes, lines;
};

static void _N(_Std* b, double y, double z)
{
    b->nodes++;
    Dwqb_Add_Node(b->nodes, y, z);
}

/* Line between nodes a and b (1-based) with its compression part. */
static void _L(_Std* b, int from, int to, double t, int kind, double ct)
{
    // The line always goes to the engine, but its compression part is stored only while the index
    // is below DWQB_MAX_LISTED. The direction from -> to matters, because the kind says at which
    // of the two nodes the free edge lies.
    b->lines++;
    Dwqb_Add_Plate_Line(b->lines, from, to, t);
    int i = b->lines - 1;
    if (i < DWQB_MAX_LISTED) {
        PROFILE_COMPRESSION_PARTS.cp_kind[i] = kind;
        PROFILE_COMPRESSION_PARTS.cp_ct[i] = ct;
        PROFILE_COMPRESSION_PARTS.cp_from[i] = 33 * i;
        PROFILE_COMPRESSION_PARTS.cp_to[i] = 33 * i + 30;
        PROFILE_COMPRESSION_PARTS.cp_frac[i][0] = PROFILE_COMPRESSION_PARTS.cp_frac[i][1] = 0;
    }
}

// A plate of zero thickness gets c/t = 0 instead of a division by zero.
static double _Ct(double c, double t)
{
    return t != 0 ? c / t : 0;
}

/* Doubly symmetric I and H sections. */
static void _Double_T(_Std* B, const double* K, double r)
{
    const double h = K[0], b = K[1], s = K[2], t = K[3];
    // Allowance for the weld at a corner, the smaller of web and flange thickness; it is used
    // where no root radius is given.
    const double mu = std::fmin(K[2], K[3]);
    _N(B, 0, t / 2 - h);
    _N(B, -b / 2, t / 2 - h);
    _N(B, -b, t / 2 - h);
    _N(B, 0, -t / 2);
    _N(B, -b / 2, -t / 2);
    _N(B, -b, -t / 2);
    /* a rolled section's root radius, else the welded allowance min(s, t) */
    double ct_f = r > 0.01 ? _Ct(b / 2 - s / 2 - r, t) : _Ct(b / 2 - (s / 2 + mu), t);
    // With h = 30, s = 0.71, t = 1.07 and r = 1.5 the clear web is 30 - 2.14 - 3 = 24.86, so c/t
    // is about 35.0. Without a radius mu = 0.71 takes its place and gives 26.44 / 0.71, about
    // 37.2.
    double ct_w = r > 0.01 ? _Ct(h - 2 * t - 2 * r, s) : _Ct(h - 2 * t - 2 * mu, s);
    // The flange halves run from tip to web, which puts the free edge at the start node as kind 0
    // demands. Swapping the nodes would need kind 1.
    _L(B, 1, 2, t, 0, ct_f);
    _L(B, 3, 2, t, 0, ct_f);
    _L(B, 2, 5, s, 2, ct_w);
    _L(B, 4, 5, t, 0, ct_f);
    _L(B, 6, 5, t, 0, ct_f);
}

/* Welded I section with unequal flanges. */
static void _Q22(_Std* B, const double* K)
{
    const double h = K[0];
    double t_fo = K[1], t_fu = K[2], sw = K[3], b_fo = K[4], b_fu = K[5];
    _N(B, b_fo / 2, t_fo / 2 - h);
    _N(B, 0, t_fo / 2 - h);
    _N(B, -b_fo / 2, t_fo / 2 - h);
    _N(B, b_fu / 2, -t_fu / 2);
    _N(B, 0, -t_fu / 2);
    _N(B, -b_fu / 2, -t_fu / 2);
    double ct_o = _Ct(b_fo / 2 - (sw / 2 + std::fmin(t_fo, sw)), t_fo);
    double ct_u = _Ct(b_fu / 2 - (sw / 2 + std::fmin(sw, t_fu)), t_fu);
    // The smallest of the three thicknesses is taken off at both web ends. For h = 50, t_fo = 2,
    // t_fu = 3 and sw = 1 the clear web is 50 - 2 - 5 = 43.
    double ct_w = _Ct(h - 2 * std::fmin(std::fmin(t_fo, sw), t_fu) - (t_fo + t_fu), sw);
    _L(B, 1, 2, t_fo, 0, ct_o);
    _L(B, 3, 2, t_fo, 0, ct_o);
    _L(B, 2, 5, sw, 2, ct_w);
    _L(B, 4, 5, t_fu, 0, ct_u);
    _L(B, 6, 5, t_fu, 0, ct_u);
}

/* T sections. */
static void _Tee(_Std* B, const double* K)
{
    const double h = K[0], b = K[1], s = K[2], t = K[3];
    const double mu = std::fmin(K[2], K[3]);
    _N(B, 0, t / 2 - h);
    _N(B, -b / 2, t / 2 - h);
    _N(B, -b, t / 2 - h);
    _N(B, -b / 2, 0);
    double ct_f = _Ct((b - s) / 2 - mu, t), ct_s = _Ct(h - t - mu, s);
    _L(B, 1, 2, t, 0, ct_f);
    _L(B, 3, 2, t, 0, ct_f);
    // The stem starts at its free edge at z = 0 and ends in the flange, so it is an outstand of
    // kind 0 and loses the allowance only once.
    _L(B, 4, 2, s, 0, ct_s);
}

/* Channels. */
static void _Channel(_Std* B, const double* K)
{
    const double h = K[0], b = K[1], s = K[2], t = K[3];
    const double mu = std::fmin(K[2], K[3]);
    _N(B, -b, t / 2 - h);
    _N(B, -s / 2, t / 2 - h);
    _N(B, -s / 2, -t / 2);
    _N(B, -b, -t / 2);
    double ct_f = _Ct(b - (mu + s / 2), t), ct_w = _Ct(h - 2 * t - 2 * mu, s);
    _L(B, 1, 2, t, 0, ct_f);
    _L(B, 2, 3, s, 2, ct_w);
    // This flange is drawn away from the web, so its free edge is at the end node and the kind is
    // 1, unlike the first flange.
    _L(B, 3, 4, t, 1, ct_f);
}

/* Rectangular hollow sections. */
static void _Rhs(_Std* B, const double* K)
{
    const double h = K[0], b = K[1], s = K[2], t = K[3];
    const double mu = std::fmin(K[2], K[3]);
    _N(B, -s / 2, -t / 2);
    _N(B, s / 2 - b, -t / 2);
    _N(B, -s / 2, t / 2 - h);
    _N(B, s / 2 - b, t / 2 - h);
    double ct_f = _Ct(b - 2 * s - 2 * mu, t), ct_w = _Ct(h - 2 * t - 2 * mu, s);
    // The four lines close the ring 1-2-4-3-1. Nodes 3 and 4 are both on the upper wall, hence the
    // step from 2 to 4.
    _L(B, 1, 2, t, 2, ct_f);
    _L(B, 2, 4, s, 2, ct_w);
    _L(B, 4, 3, t, 2, ct_f);
    _L(B, 3, 1, s, 2, ct_w);
}

/* Angles; one thickness for both legs when the second is 0. */
static void _Angle(_Std* B, const double* K)
{
    const double h = K[0], b = K[1], s = K[2], t = K[3];
    double l1 = h, l2 = b, t1 = s, t2 = t, m = std::fmin(t1, t2);
    // The replacement has to come before the nodes and c/t, which both use t2. For legs of 10, s =
    // 1 and t = 0 both clear widths become 10 - 1 - 0.5 = 8.5.
    if (std::fabs(t2) < 0.01) {     /* one thickness for both legs */
        t2 = t1;
        m = t1;
    }
    _N(B, -t1 / 2, -l1);
    _N(B, -t1 / 2, -t2 / 2);
    _N(B, -l2, -t2 / 2);
    _L(B, 1, 2, t1, 0, _Ct(l1 - m - t2 / 2, t1));
    _L(B, 3, 2, t2, 0, _Ct(l2 - t1 / 2 - m, t2));
}

/* Z sections. */
static void _Z(_Std* B, const double* K)
{
    const double h = K[0], b = K[1], s = K[2], t = K[3];
    const double mu = std::fmin(K[2], K[3]);
    _N(B, 0, t / 2 - h);
    // b is the overall width across both flanges, so the web stands at its middle and each flange
    // is b / 2 long on opposite sides.
    _N(B, -b / 2, t / 2 - h);
    _N(B, -b / 2, -t / 2);
    _N(B, -b, -t / 2);
    double ct_f = _Ct((b - s) / 2 - mu, t), ct_w = _Ct(h - 2 * t - 2 * mu, s);
    _L(B, 1, 2, t, 0, ct_f);
    _L(B, 2, 3, s, 2, ct_w);
    _L(B, 4, 3, t, 0, ct_f);
}

/* Circular hollow sections as a polygon of 16 nodes. */
static void _Tube(_Std* B, const double* K)
{
    const double h = K[0], s = K[2];
    double d = h, wall = s, rho = (d - wall) / 2;
    for (int k = 0; k < 16; k++) {
        // Node 1 is the top of the centre-line circle and the angle grows toward -y in steps of
        // 22.5 degrees. For d = 20 and a wall of 1, rho is 9.5, node 1 lies at (-10, -19.5) and
        // node 9 at (-10, -0.5).
        double a = k * 22.5 * M_PI / 180;
        _N(B, -d / 2 - rho * std::sin(a), -d / 2 - rho * std::cos(a));
    }
    double ct = _Ct(d, wall);
    // Both halves start at node 9, the bottom: eight lines go back to node 1 and seven go on to
    // node 16. The last line from 16 to 1 closes the ring.
    for (int j = 0; j < 8; j++)
        _L(B, 9 - j, 8 - j, wall, -1, ct);
    for (int k = 0; k < 7; k++)
        _L(B, k + 9, k + 10, wall, -1, ct);
    _L(B, 16, 1, wall, -1, ct);
}

/* Welded box with two webs and overhanging flanges. */
static void _Q31(_Std* B, const double* K)
{
    double t_fu = K[1], ov = K[2], bb = K[4], t_fo = K[5], sw = K[6] / 2, hh = K[7];
    // Distance from flange tip to web axis. The floor of 0.001 keeps the tip and web nodes apart,
    // and sw / 2 keeps the web from reaching past the tip. With bb = 40, ov = 5 and K6 = 2, sw is
    // 1, the webs stand at y = 15 and -15, and the plate between them is 40 - 10 - 1 = 29 clear.
    double a = std::fmax(std::fmax(ov, 0.001), sw / 2);
    _N(B, bb / 2, t_fo / 2 - hh);
    _N(B, bb / 2 - a, t_fo / 2 - hh);
    _N(B, a - bb / 2, t_fo / 2 - hh);
    _N(B, -bb / 2, t_fo / 2 - hh);
    _N(B, bb / 2, -t_fu / 2);
    _N(B, bb / 2 - a, -t_fu / 2);
    _N(B, a - bb / 2, -t_fu / 2);
    _N(B, -bb / 2, -t_fu / 2);
    double web = _Ct(hh - t_fu - t_fo, sw);
    _L(B, 5, 6, t_fu, 0, _Ct(a - sw / 2, t_fu));
    _L(B, 6, 7, t_fu, 2, _Ct(bb - 2 * a - sw, t_fu));
    _L(B, 6, 2, sw, 2, web);
    _L(B, 1, 2, t_fo, 0, _Ct(a - sw / 2, t_fo));
    _L(B, 2, 3, t_fo, 2, _Ct(bb - 2 * a - sw, t_fo));
    _L(B, 8, 7, t_fu, 0, _Ct(a - sw / 2, t_fu));
    _L(B, 7, 3, sw, 2, web);
    _L(B, 4, 3, t_fo, 0, _Ct(a - sw / 2, t_fo));
}

/* Welded box with a lipped bottom flange. */
static void _Q23(_Std* B, const double* K)
{
    double b_fu = K[0], t_fu = K[1], ov_h = K[2], ov_0 = K[3], b_fo = K[4], t_fo = K[5];
    double sw = K[6] / 2, hh = K[7];
    double a_o = std::fmax(std::fmax(ov_h, 0.001), sw / 2);
    double a_u = std::fmax(std::fmax(ov_0, 0.001), sw / 2);
    double w;
    // w must exceed a_u so that the inner tip lies beyond the web node and the line keeps a
    // length. With a_u = 3 and sw = 1, b_fu = 12 is used as it is, while b_fu = 3.2 leaves only
    // 0.2 inside the web axis and is raised to 3.5.
    if (std::fmax(sw / 2, b_fu - a_u) < 0.001)
        w = a_u + 0.001;
    else if (sw / 2 > b_fu - a_u)
        w = sw / 2 + a_u;
    else
        w = b_fu;
    double e = b_fo / 2 - a_o;
    _N(B, b_fo / 2, t_fo / 2 - hh);
    _N(B, e, t_fo / 2 - hh);
    _N(B, -e, t_fo / 2 - hh);
    _N(B, -b_fo / 2, t_fo / 2 - hh);
    _N(B, e + a_u, -t_fu / 2);
    _N(B, e, -t_fu / 2);
    // Each web has its own bottom flange of width w, measured inward from the outer tip; no line
    // joins nodes 7 and 8.
    _N(B, e + a_u - w, -t_fu / 2);
    _N(B, w - e - a_u, -t_fu / 2);
    _N(B, -e, -t_fu / 2);
    _N(B, -e - a_u, -t_fu / 2);
    double ov_u = _Ct(a_u - sw / 2, t_fu);
    double lip = _Ct(w, t_fu) - ov_u;
    double web = _Ct(hh - (t_fo + t_fu), sw);
    double ov_o = _Ct(a_o - sw / 2, t_fo);
    _L(B, 5, 6, t_fu, 0, ov_u);
    _L(B, 7, 6, t_fu, 0, lip);
    _L(B, 6, 2, sw, 0, web);
    _L(B, 1, 2, t_fo, 0, ov_o);
    _L(B, 2, 3, t_fo, 2, _Ct(2 * e - sw, t_fo));
    _L(B, 10, 9, t_fu, 0, ov_u);
    _L(B, 8, 9, t_fu, 0, lip);
    _L(B, 9, 3, sw, 0, web);
    _L(B, 4, 3, t_fo, 0, ov_o);
}

/* Welded box with a set-in bottom plate. */
static void _Q24(_Std* B, const double* K)
{
    double bb = K[0], t_fu = K[1], ov = K[2], set_in = K[3], b_fo = K[4], t_fo = K[5];
    double sw = K[6] / 2, hh = K[7];
    // Height of the plate axis above the web ends. At least t_fu / 2 keeps the plate's underside
    // from dropping below them. For set_in = 3 and t_fu = 2 the web end below the plate is 3 - 1 =
    // 2 long.
    double g = std::fmax(std::fmax(set_in, 0.001), t_fu / 2);
    double a = std::fmax(std::fmax(ov, 0.001), sw / 2);
    _N(B, b_fo / 2, t_fo / 2 - hh);
    _N(B, b_fo / 2 - a, t_fo / 2 - hh);
    _N(B, a - b_fo / 2, t_fo / 2 - hh);
    _N(B, -b_fo / 2, t_fo / 2 - hh);
    _N(B, b_fo / 2 - a, -g);
    _N(B, a - b_fo / 2, -g);
    _N(B, b_fo / 2 - a, 0);
    _N(B, a - b_fo / 2, 0);
    double end = _Ct(g - t_fu / 2, sw), web = _Ct(hh - t_fo - (t_fu / 2 + g), sw);
    _L(B, 7, 5, sw, 0, end);
    _L(B, 6, 5, t_fu, 2, _Ct(bb - sw, t_fu));
    _L(B, 5, 2, sw, 2, web);
    _L(B, 1, 2, t_fo, 0, _Ct(a - sw / 2, t_fo));
    _L(B, 2, 3, t_fo, 2, _Ct(bb - sw, t_fo));
    _L(B, 8, 6, sw, 0, end);
    _L(B, 6, 3, sw, 2, web);
    _L(B, 4, 3, t_fo, 0, _Ct(a - sw / 2, t_fo));
}

int Build_Standard_Profile_Model(int record_no, const char* name, const float* values, int* listed)
{
    // Set before the early returns, so the flag is 1 even when no model is built.
    if (listed)
        *listed = 1;
    int shape = SHAPE_NONE;
    if (record_no >= 1) {
        int type = Get_Profile_Table_Type(name);
        // These two table types end here with an empty model; the name's letters are not tried for
        // them.
        if (type == 11 || type == 12)
            return 0;
        // Table types share the numbering of the SHAPE_ values. Type 0 equals SHAPE_NONE and falls
        // through to the name.
        shape = type;
    }
    if (shape == SHAPE_NONE)
        shape = _Shape_From_Name(name);
    if (values == nullptr || shape == SHAPE_NONE)
        return 0;
    double K[8];
    // values must hold at least 8 entries, and 26 for a double-T table record, whose radius is
    // read from index 25.
    for (int i = 0; i < 8; i++)
        K[i] = values[i];
    _Std B = { 0, 0 };
    switch (shape) {
    case SHAPE_DOUBLE_T:
        _Double_T(&B, K, record_no >= 1 ? values[25] : 0);
        break;
    case SHAPE_Q22:
        _Q22(&B, K);
        break;
    case SHAPE_TEE:
        _Tee(&B, K);
        break;
    case SHAPE_CHANNEL:
        _Channel(&B, K);
        break;
    case SHAPE_RHS:
        _Rhs(&B, K);
        break;
    case SHAPE_ANGLE:
        _Angle(&B, K);
        break;
    case SHAPE_Z:
        _Z(&B, K);
        break;
    case SHAPE_TUBE:
        _Tube(&B, K);
        break;
    case SHAPE_Q31:
        _Q31(&B, K);
        break;
    case SHAPE_Q23:
        _Q23(&B, K);
        break;
    case SHAPE_Q24:
        _Q24(&B, K);
        break;
    default:
        break;
    }
    return 0;
}
