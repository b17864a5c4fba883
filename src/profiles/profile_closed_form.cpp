/* Closed-form section values of parametrised profiles: the profile as
   rectangles plus, when rolled, the fillet spandrels added at root corners
   and removed at toe or outer corners. Coordinates here: u from the left
   edge of the bounding box (the record's y is -u), z below the top edge. */
#include "profiles/profile.h"

#include <cmath>

/* Spandrel between a quarter circle of radius r and its two tangents:
   area k r², centroid 0.22337 r from the corner along both tangents. */
static const double SPANDREL_K = 1.0 - M_PI / 4.0;
// Follows from the r by r square less the quarter circle: (0.5 - 0.7854 · 0.5756) / 0.2146 =
// 0.2234. The factors 0.4292 and 0.8584 in the shear areas further down are 2 and 4 times the area
// factor 0.2146.
static const double SPANDREL_C = 0.22337;

// The fullest decomposition, a rolled rectangular hollow section, takes 4 rectangles and 8
// spandrels. A part past the limit would be dropped without notice.
enum { MAX_PARTS = 16 };

// A removed corner carries a negative area, so plain sums over the parts already subtract it.
struct _Part {
    double area;
    double u, z;                /* centroid */
    double I_own_z_dir;         /* own second moment about its horizontal axis (b d³/12) */
    double I_own_u_dir;         /* own second moment about its vertical axis (d b³/12) */
};

struct _Decomposition {
    int n;
    _Part part[MAX_PARTS];
};

// An empty or inverted rectangle is skipped and adds nothing. One 100 wide and 12 high has area
// 1200 and own second moments of 14 400 about the horizontal and 1 000 000 about the vertical
// axis.
static void _Rect(_Decomposition* d, double u0, double u1, double z0, double z1)
{
    double b = u1 - u0, h = z1 - z0;
    if (d->n >= MAX_PARTS || b <= 0 || h <= 0)
        return;
    _Part& p = d->part[d->n++];
    p.area = b * h;
    p.u = (u0 + u1) / 2;
    p.z = (z0 + z1) / 2;
    p.I_own_z_dir = b * h * h * h / 12;
    p.I_own_u_dir = h * b * b * b / 12;
}

/* sign +1 adds, -1 removes; du, dz (+1 or -1) point from the corner point
   along the two tangents into the spandrel. */
static void _Spandrel(_Decomposition* d, int sign, double r, double u, double z, int du, int dz)
{
    if (d->n >= MAX_PARTS || r <= 0)
        return;
    _Part& p = d->part[d->n++];
    // r = 10 gives an area of 21.46 with its centroid 2.23 from the corner.
    p.area = sign * SPANDREL_K * r * r;
    p.u = u + du * SPANDREL_C * r;
    p.z = z + dz * SPANDREL_C * r;
    // The own second moments are neglected; a spandrel counts only through its area and its
    // distance from the axis.
    p.I_own_z_dir = 0;
    p.I_own_u_dir = 0;
}

static int _Is_Double_T(int type)
{
    return type == PROFILE_I || type == PROFILE_H || type == PROFILE_DIL ||
           type == PROFILE_S || type == PROFILE_W;
}

/* 0 when the type has no rectangle decomposition (0, 2, 9, 17). */
static int _Decompose(const ProfileRecord* p, _Decomposition* d)
{
    // Cleared before the switch, so a type without a decomposition leaves an empty list whose sums
    // are 0. Calc_Profile_Area relies on this and ignores the return value.
    d->n = 0;
    double T, B, T2, B2;
    Get_Profile_Corner_Sizes(p, &T, &B, &T2, &B2);
    // A flag, not a radius: only rolled profiles get spandrels, the others stay plain rectangles.
    int r = p->rolled;
    double h = p->h, tw = p->t_w;
    switch (p->type) {
    case PROFILE_FLAT:
        _Rect(d, 0, tw, 0, h);
        return 1;
    case PROFILE_ANGLE: {
        double l1 = h, t1 = tw, l2 = p->b_fo, t2 = p->t_fo;
        // The upright leg stops at the top of the lower one, so the corner is counted once: h =
        // 100, b_fo = 60 and thicknesses of 10 give 900 + 600 = 1500.
        _Rect(d, 0, t1, 0, l1 - t2);
        _Rect(d, 0, l2, l1 - t2, l1);
        if (r) {
            // The root fillet fills the inner corner to the right and upward; the two removed
            // spandrels round the inner edges of the leg tips.
            _Spandrel(d, +1, T, t1, l1 - t2, +1, -1);
            _Spandrel(d, -1, T2, t1, 0, -1, +1);
            _Spandrel(d, -1, B2, l2, l1 - t2, -1, +1);
        }
        return 1;
    }
    case PROFILE_C: case PROFILE_U: {
        double l = p->b_fo, tf = p->t_fo;
        // t_fo serves both flanges, and the web fills only the depth between them so that nothing
        // overlaps.
        _Rect(d, 0, l, 0, tf);
        _Rect(d, 0, l, h - tf, h);
        _Rect(d, 0, tw, tf, h - tf);
        if (r) {
            _Spandrel(d, +1, T, tw, tf, +1, +1);
            _Spandrel(d, +1, T, tw, h - tf, +1, -1);
            _Spandrel(d, -1, T2, l, tf, -1, -1);
            _Spandrel(d, -1, T2, l, h - tf, -1, +1);
        }
        return 1;
    }
    case PROFILE_RECTANGLE: {
        double b = p->b_fo, tf = p->t_fo;
        _Rect(d, 0, b, 0, tf);
        _Rect(d, 0, b, h - tf, h);
        _Rect(d, 0, tw, tf, h - tf);
        _Rect(d, b - tw, b, tf, h - tf);
        if (r) {
            // In this hollow section T is the outer radius, cut off at four corners, and T2 the
            // inner one, filled in at four. In the open sections T is a root fillet and T2 a toe.
            _Spandrel(d, -1, T, 0, 0, +1, +1);
            _Spandrel(d, -1, T, b, 0, -1, +1);
            _Spandrel(d, -1, T, 0, h, +1, -1);
            _Spandrel(d, -1, T, b, h, -1, -1);
            _Spandrel(d, +1, T2, tw, tf, +1, +1);
            _Spandrel(d, +1, T2, b - tw, tf, -1, +1);
            _Spandrel(d, +1, T2, tw, h - tf, +1, -1);
            _Spandrel(d, +1, T2, b - tw, h - tf, -1, -1);
        }
        return 1;
    }
    case PROFILE_T: case PROFILE_HALF_I: {
        double b = p->b_fo, tf = p->t_fo, c = b / 2;
        _Rect(d, 0, b, 0, tf);
        _Rect(d, c - tw / 2, c + tw / 2, tf, h);
        if (r) {
            _Spandrel(d, +1, T, c - tw / 2, tf, -1, +1);
            _Spandrel(d, +1, T, c + tw / 2, tf, +1, +1);
            _Spandrel(d, -1, T2, 0, tf, +1, -1);
            _Spandrel(d, -1, T2, b, tf, -1, -1);
        }
        return 1;
    }
    case PROFILE_Z: {
        // b_fo is the overall width, and each flange reaches from its tip to the far face of the
        // web. With b_fo = 100 and t_w = 10, f is 55: the upper flange spans 0 to 55, the lower 45
        // to 100 and the web 45 to 55.
        double b = p->b_fo, tf = p->t_fo, f = (b + tw) / 2;
        _Rect(d, b / 2 - tw / 2, b / 2 + tw / 2, tf, h - tf);
        _Rect(d, 0, f, 0, tf);
        _Rect(d, b - f, b, h - tf, h);
        if (r) {
            _Spandrel(d, +1, T, b / 2 - tw / 2, tf, -1, +1);
            _Spandrel(d, +1, T, b / 2 + tw / 2, h - tf, +1, -1);
            _Spandrel(d, -1, T2, 0, tf, +1, -1);
            _Spandrel(d, -1, T2, b, h - tf, -1, +1);
        }
        return 1;
    }
    case PROFILE_BOX: {
        // b_fo and b_fu are widths over the webs, so the overhangs come on top. Both flanges are
        // centred on c: a total of 240 above one of 300 puts the upper flange at 30 to 270. The
        // webs stand upright at b_fo here, which is why I_z of a box is not taken from these
        // parts.
        double bo = p->b_fo + 2 * p->b_uo, bu = p->b_fu + 2 * p->b_uu;
        double c = std::fmax(bo, bu) / 2;
        _Rect(d, c - bo / 2, c + bo / 2, 0, p->t_fo);
        _Rect(d, c - bu / 2, c + bu / 2, h - p->t_fu, h);
        _Rect(d, c - p->b_fo / 2, c - p->b_fo / 2 + tw, p->t_fo, h - p->t_fu);
        _Rect(d, c + p->b_fo / 2 - tw, c + p->b_fo / 2, p->t_fo, h - p->t_fu);
        return 1;
    }
    default:
        if (_Is_Double_T(p->type)) {
            // Half the wider flange is the web axis, and both flanges are centred on it.
            // Profile_Closed_Form_Values uses the same value as the axis for I_z, so the two must
            // stay in step.
            double c = std::fmax(p->b_fo, p->b_fu) / 2;
            double to = p->t_fo, tu = p->t_fu;
            _Rect(d, c - p->b_fo / 2, c + p->b_fo / 2, 0, to);
            _Rect(d, c - tw / 2, c + tw / 2, to, h - tu);
            _Rect(d, c - p->b_fu / 2, c + p->b_fu / 2, h - tu, h);
            if (r) {
                _Spandrel(d, +1, T, c - tw / 2, to, -1, +1);
                _Spandrel(d, +1, T, c + tw / 2, to, +1, +1);
                _Spandrel(d, +1, B, c - tw / 2, h - tu, -1, -1);
                _Spandrel(d, +1, B, c + tw / 2, h - tu, +1, -1);
                // The toes are rounded at the inner faces of the flange tips; each spandrel points
                // back into its flange.
                _Spandrel(d, -1, T2, c - p->b_fo / 2, to, +1, -1);
                _Spandrel(d, -1, T2, c + p->b_fo / 2, to, -1, -1);
                _Spandrel(d, -1, B2, c - p->b_fu / 2, h - tu, +1, +1);
                _Spandrel(d, -1, B2, c + p->b_fu / 2, h - tu, -1, +1);
            }
            return 1;
        }
        return 0;
    }
}

struct _Sums {
    double A, Su, Sz;
};

// The first moments refer to the left and top edges. The callers divide by A for the centroid only
// when A exceeds 0.001.
static _Sums _Sum(const _Decomposition* d)
{
    _Sums s = { 0, 0, 0 };
    for (int i = 0; i < d->n; i++) {
        s.A += d->part[i].area;
        s.Su += d->part[i].area * d->part[i].u;
        s.Sz += d->part[i].area * d->part[i].z;
    }
    return s;
}

// For a trapezoid symmetric about its vertical axis, with top as the shorter side. A side or
// height below 0.001, or a top wider than the bottom by more than 0.001, gives zeros. Result
// pointers may be null.
void Trapezoid_Section_Values(double height, double top, double bottom, double* area,
                              double* I_horizontal, double* z_centroid, double* I_vertical)
{
    double A = 0, I = 0, z = 0, Iv = 0;
    double a = top, b = bottom, H = height;
    if (a >= 0.001 && H >= 0.001 && b >= a - 0.001) {
        if (b > a + 0.001) {
            A = H * (a + b) / 2;
            // Measured from the top. With a = 100, b = 200 and H = 60 the area is 9000, z = 60 -
            // 60 · 400 / 900 = 33.33 and I = 2 600 000.
            z = H - H * (b + 2 * a) / (3 * (a + b));
            I = H * H * H * (a * a + 4 * a * b + b * b) / (36 * (a + b));
        } else {
            A = H * a;
            z = H / 2;
            I = a * H * H * H / 12;
        }
        // Holds for both branches: with a = b it becomes H a³ / 12.
        Iv = H * (a + b) * (a * a + b * b) / 48;
    }
    if (area) *area = A;
    if (I_horizontal) *I_horizontal = I;
    if (z_centroid) *z_centroid = z;
    if (I_vertical) *I_vertical = Iv;
}

/* The outer and the inner trapezoid of a "Trapez" profile. */
static void _Trapezoid_Pair(const ProfileRecord* p, double* outer_A, double* outer_Iv,
                            double* inner_A, double* inner_Iv)
{
    // The section is the outer trapezoid less the space inside it. That space begins below the
    // flange, is open at the bottom and is narrower by t_w / cos(al) on each side, which is the
    // width of a horizontal cut through a sloping web.
    double al = Get_Profile_Web_Inclination(p);
    Trapezoid_Section_Values(p->h, p->b_fo, p->b_fu, outer_A, nullptr, nullptr, outer_Iv);
    Trapezoid_Section_Values(p->h - p->t_fo,
                             p->b_fo + 2 * (p->t_fo * std::tan(al) - p->t_w / std::cos(al)),
                             p->b_fu - 2 * p->t_w / std::cos(al), inner_A, nullptr, nullptr,
                             inner_Iv);
}

double Calc_Profile_Area(const ProfileRecord* p)
{
    if (p == nullptr || p->source == SOURCE_NONE)
        return 0;
    switch (p->type) {
    case PROFILE_DEFAULT:   return p->A;
    case PROFILE_ROUND_BAR: return M_PI * p->h * p->h / 4;
    // Mean circumference times wall: h = 100 and t_w = 5 give π · 5 · 95 = 1492.
    case PROFILE_TUBE:      return M_PI * p->t_w * (p->h - p->t_w);
    case PROFILE_TRAPEZOID: {
        double Ao, Iv_o, Ai, Iv_i;
        _Trapezoid_Pair(p, &Ao, &Iv_o, &Ai, &Iv_i);
        return Ao - Ai;
    }
    default: {
        _Decomposition d;
        _Decompose(p, &d);
        return _Sum(&d).A;
    }
    }
}

/* Flange trapezoid and webs of a "Trapez" profile for z_s and I_y. */
static void _Trapezoid_Parts(const ProfileRecord* p, double* Af, double* If, double* zf,
                             double* Aw, double* zw)
{
    double al = Get_Profile_Web_Inclination(p);
    // The flange widens downward with the slope of the webs, so it is a trapezoid itself.
    Trapezoid_Section_Values(p->t_fo, p->b_fo, p->b_fo + 2 * p->t_fo * std::tan(al), Af, If, zf,
                             nullptr);
    *Aw = (p->h - p->t_fo) * p->t_w / std::cos(al);   /* each of the two webs */
    *zw = (p->t_fo + p->h) / 2;
}

double Calc_Profile_Inertia_Y(const ProfileRecord* p)
{
    if (p == nullptr || p->source == SOURCE_NONE)
        return 0;
    switch (p->type) {
    case PROFILE_DEFAULT:
        return p->I_y;
    case PROFILE_ROUND_BAR: {
        double r = p->h / 2;
        return M_PI * r * r * r * r / 4;
    }
    case PROFILE_TUBE: {
        double ro = p->h / 2, ri = (p->h - 2 * p->t_w) / 2;
        return M_PI * (ro * ro * ro * ro - ri * ri * ri * ri) / 4;
    }
    case PROFILE_TRAPEZOID: {
        double Af, If, zf, Aw, zw;
        _Trapezoid_Parts(p, &Af, &If, &zf, &Aw, &zw);
        double hw = p->h - p->t_fo;
        // Reads z_s from the record, so z_s must be current before the call. The web area is
        // spread evenly over the height hw, hence hw² / 12 in spite of the slope.
        return If + Af * (zf - p->z_s) * (zf - p->z_s) +
               2 * (Aw * hw * hw / 12 + Aw * (zw - p->z_s) * (zw - p->z_s));
    }
    default: {
        /* about the centroid of the parts, which is z_s wherever the
           closed forms set it and the engine's z_s of a flat bar */
        _Decomposition d;
        _Decompose(p, &d);
        _Sums s = _Sum(&d);
        // The centroid comes from the parts, so with an area present this branch does not depend
        // on a current z_s.
        double z_c = s.A > 0.001 ? s.Sz / s.A : p->z_s;
        double I = 0;
        for (int i = 0; i < d.n; i++) {
            const _Part& q = d.part[i];
            // Parallel axis theorem; the negative area of a removed corner takes its share off.
            I += q.I_own_z_dir + q.area * (q.z - z_c) * (q.z - z_c);
        }
        return I;
    }
    }
}

double Calc_Profile_Clear_Flange_Width(const ProfileRecord* p, int top)
{
    if (p == nullptr || p->source == SOURCE_NONE)
        return 0;
    double T, B, T2, B2;
    Get_Profile_Corner_Sizes(p, &T, &B, &T2, &B2);
    switch (p->type) {
    case PROFILE_ANGLE:
        // B2 is the toe of the lower leg and T2 that of the upright one, as in _Decompose.
        return p->b_fo - p->t_w - B2 - T;
    case PROFILE_C: case PROFILE_U:
        return p->b_fo - p->t_w - T2 - T;
    case PROFILE_RECTANGLE: {
        /* rolled aluminium hollow sections with an outer radius keep the
           inner radii in the flat width */
        int keep = p->material.kind == MATERIAL_KIND_ALUMINIUM && p->rolled && T > 0.1;
        return p->b_fo - 2 * p->t_w - (keep ? 0 : 2 * T2);
    }
    case PROFILE_T: case PROFILE_Z: case PROFILE_HALF_I:
        return (p->b_fo - p->t_w) / 2 - T2 - T;
    case PROFILE_BOX:
        return (top ? p->b_fo : p->b_fu) - 2 * p->t_w;
    case PROFILE_TRAPEZOID: {
        double al = Get_Profile_Web_Inclination(p);
        return p->b_fo + 2 * (p->t_fo * std::tan(al) - p->t_w / std::cos(al));
    }
    default:
        if (_Is_Double_T(p->type))
            return top ? (p->b_fo - p->t_w) / 2 - T2 - T : (p->b_fu - p->t_w) / 2 - B2 - B;
        return 0;
    }
}

// Works with the stored p->A, so the area must be current. Types whose formula does not depend on
// rolling are settled first; the rest split into rolled and other sections.
double Calc_Profile_Shear_Area_Z(const ProfileRecord* p)
{
    if (p == nullptr || p->source == SOURCE_NONE)
        return 0;
    double A = p->A, h = p->h, tw = p->t_w;
    switch (p->type) {
    case PROFILE_TUBE:      return 2 * A / M_PI;
    case PROFILE_FLAT: case PROFILE_ROUND_BAR: return A;
    // The slope cancels out: the web area carries 1 / cos(al) and its vertical share cos(al).
    case PROFILE_TRAPEZOID: return 2 * tw * (h - p->t_fo);
    default: break;
    }
    double T, B, T2, B2;
    Get_Profile_Corner_Sizes(p, &T, &B, &T2, &B2);
    if (p->rolled) {
        switch (p->type) {
        case PROFILE_ANGLE: case PROFILE_RECTANGLE:
            // Shares A in proportion to depth and width: A = 900, h = 100 and b_fo = 50 give 600.
            return A * h / (h + p->b_fo);
        case PROFILE_C: case PROFILE_U:
            return A - 2 * p->b_fo * p->t_fo + (tw + p->r_o) * p->t_fo + 0.8584 * T2 * T2;
        case PROFILE_T: case PROFILE_HALF_I:
            // Subtracting the full b_fo by t_fo flange also takes off two rounded toe corners that
            // A never held; 0.4292 T2² puts them back.
            return A - p->b_fo * p->t_fo + p->t_fo * (2 * p->r_o + tw) / 2 + 0.4292 * T2 * T2;
        case PROFILE_Z:
            return (h - 2 * p->t_fo) * tw + (tw / 2 + T) * p->t_fo + 0.4292 * T * T;
        default:
            if (_Is_Double_T(p->type)) {
                /* EN 1993-1-1 6.2.6(3) a), with the flanges of both sides */
                double hw = h - p->t_fo - p->t_fu;
                // With h = 200, flanges of 100 by 10, t_w = 6, T = B = 12 and sharp toes, A is
                // 3203.6. Less 2000 for the flanges, plus 60 for the web strips and 240 for the
                // fillet strips, this leaves 1503.6.
                double a = A - p->b_fo * p->t_fo - p->b_fu * p->t_fu +
                           tw * (p->t_fo + p->t_fu) / 2 + T * p->t_fo + B * p->t_fu +
                           0.4292 * (T2 * T2 + B2 * B2);
                // The plain web area is the lower bound, 180 · 6 = 1080 in the same example.
                return std::fmax(a, hw * tw);
            }
            return 0;
        }
    }
    double hw = h - p->t_fo - p->t_fu;
    switch (p->type) {
    case PROFILE_ANGLE: case PROFILE_Z:
        return hw * tw;
    case PROFILE_C: case PROFILE_RECTANGLE: case PROFILE_U: case PROFILE_BOX:
        return 2 * tw * hw;
    case PROFILE_T: case PROFILE_HALF_I:
        // The depth counts from the middle of the flange to the free edge.
        return tw * (h - p->t_fo / 2);
    default:
        return _Is_Double_T(p->type) ? hw * tw : 0;
    }
}

// Straight web depth between the corners, used as c in the c/t ratios of the web. Types without
// such a web give 0.
static double _Clear_Web_Depth(const ProfileRecord* p)
{
    double T, B, T2, B2;
    Get_Profile_Corner_Sizes(p, &T, &B, &T2, &B2);
    switch (p->type) {
    case PROFILE_FLAT:      return p->h;
    case PROFILE_ANGLE:     return p->h - p->t_fo - T - T2;
    case PROFILE_C: case PROFILE_U: case PROFILE_Z:
        return p->h - 2 * T - 2 * p->t_fo;
    case PROFILE_RECTANGLE: {
        // Same rule as in Calc_Profile_Clear_Flange_Width; the two must change together, or flange
        // and web would treat the same corner differently.
        int keep = p->material.kind == MATERIAL_KIND_ALUMINIUM && p->rolled && T > 0.1;
        return p->h - 2 * p->t_fo - (keep ? 0 : 2 * T2);
    }
    case PROFILE_TUBE:      return p->h - 2 * p->t_w;
    case PROFILE_T: case PROFILE_HALF_I:
        return p->h - T - p->t_fo;
    case PROFILE_BOX:       return p->h - p->t_fo - p->t_fu - T - B;
    // Length along the slope, not the vertical depth.
    case PROFILE_TRAPEZOID: return (p->h - p->t_fo) / std::cos(Get_Profile_Web_Inclination(p));
    default:
        return _Is_Double_T(p->type) ? p->h - p->t_fo - p->t_fu - T - B : 0;
    }
}

static double _Perimeter(const ProfileRecord* p)
{
    double T, B, T2, B2;
    Get_Profile_Corner_Sizes(p, &T, &B, &T2, &B2);
    double c = p->rolled ? 1.0 : 0.0;       /* (2 - pi/2) r per rounded corner */
    double h = p->h, tw = p->t_w, b = p->b_fo, tf = p->t_fo;
    switch (p->type) {
    case PROFILE_FLAT:      return 2 * (h + tw);
    case PROFILE_ROUND_BAR: case PROFILE_TUBE: return M_PI * h;
    case PROFILE_ANGLE:     return 2 * h - tf + 2 * b - tw - c * 0.4292 * (T2 + B2 + T);
    case PROFILE_C: case PROFILE_U:
        return 2 * (h - tf) + 4 * b - 2 * tw - c * 0.8584 * (T2 + T);
    // Only the outer surface counts, so the inner radius T2 is absent. 1.7168 is four times
    // 0.4292, one share for each outer corner.
    case PROFILE_RECTANGLE: return 2 * (h + b) - c * 1.7168 * T;
    case PROFILE_T: case PROFILE_HALF_I:
        return h + tf + 2 * (b - tw) - c * 0.8584 * (T2 + T);
    case PROFILE_Z:         return 2 * (h + b) - c * 0.8584 * (T2 + T);
    /* each overhang shows its upper and its lower face */
    case PROFILE_BOX:       return 2 * h + b + p->b_fu + 4 * (p->b_uo + p->b_uu);
    case PROFILE_TRAPEZOID: return b + p->b_fu + 2 * h / std::cos(Get_Profile_Web_Inclination(p));
    default:
        // The sharp outline is 788 for h = 200, two flanges of 100 and t_w = 6. Eight rounded
        // corners then come off, two of each size; a radius of 10 shortens its corner by 20 -
        // 15.71 = 4.29.
        if (_Is_Double_T(p->type))
            return 2 * (h + b + p->b_fu - tw) - c * 0.8584 * (T + B + T2 + B2);
        return 0;
    }
}

// Fills the derived values of the record from its sizes. The order counts: A comes before the
// shear areas, z_s before I_y, I_y before the I_z of round sections and A_vz before A_vy. Some
// values, such as z_s of a flat bar, keep what the record already holds.
void Profile_Closed_Form_Values(ProfileRecord* p)
{
    if (p == nullptr || p->source == SOURCE_NONE)
        return;
    int type = p->type;
    double h = p->h;
    p->d_w = _Clear_Web_Depth(p);
    p->c_fo = Calc_Profile_Clear_Flange_Width(p, 1);
    p->c_fu = Calc_Profile_Clear_Flange_Width(p, 0);
    p->U = _Perimeter(p);
    p->A = Calc_Profile_Area(p);

    // One decomposition serves z_s, y_s, I_z and I_yz below, so these values rest on the same
    // parts.
    _Decomposition d;
    int decomposed = _Decompose(p, &d);
    _Sums s = _Sum(&d);
    double u_s = 0;                 /* centroid of the decomposition from the left */
    if (decomposed && s.A > 0.001)
        u_s = s.Su / s.A;

    /* z_s: by the decomposition only with a first moment and an area
       above 0.001; otherwise the engine's value stays */
    switch (type) {
    case PROFILE_DEFAULT: case PROFILE_FLAT:
        break;
    // The centroid of these shapes lies at mid-depth by symmetry, so no first moment is needed.
    case PROFILE_ROUND_BAR: case PROFILE_TUBE: case PROFILE_C: case PROFILE_U: case PROFILE_Z:
        p->z_s = h / 2;
        break;
    case PROFILE_TRAPEZOID: {
        double Af, If, zf, Aw, zw;
        _Trapezoid_Parts(p, &Af, &If, &zf, &Aw, &zw);
        double area = Af + 2 * Aw, moment = Af * zf + 2 * Aw * zw;
        if (area > 0.001 && moment > 0.001)
            p->z_s = moment / area;
        break;
    }
    default:
        if (s.A > 0.001 && s.Sz > 0.001)
            p->z_s = s.Sz / s.A;
        break;
    }

    switch (type) {
    case PROFILE_ROUND_BAR: case PROFILE_TUBE:
        // Negative because y is -u: the centre lies h / 2 to the right of the left edge.
        p->y_s = -h / 2;
        break;
    case PROFILE_ANGLE: case PROFILE_C: case PROFILE_U:
        if (s.A > 0.001 && s.Su > 0.001)
            p->y_s = -u_s;
        break;
    case PROFILE_Z:
        p->y_s = -p->b_fo / 2;
        break;
    case PROFILE_BOX:
        p->y_s = -std::fmax(p->b_fo + 2 * p->b_uo, p->b_fu + 2 * p->b_uu) / 2;
        break;
    case PROFILE_TRAPEZOID:
        p->y_s = -p->b_fu / 2;
        break;
    // The remaining types, among them the double-T sections, keep the y_s already in the record.
    default:
        break;
    }

    // Must follow z_s, which the trapezoid branch reads.
    p->I_y = Calc_Profile_Inertia_Y(p);

    switch (type) {
    case PROFILE_DEFAULT:
        break;
    case PROFILE_FLAT:
        p->I_z = h * p->t_w * p->t_w * p->t_w / 12;
        break;
    case PROFILE_ROUND_BAR: case PROFILE_TUBE:
        // Both axes are alike, so the I_y just set is reused.
        p->I_z = p->I_y;
        break;
    case PROFILE_BOX: {
        double bo = p->b_fo + 2 * p->b_uo, bu = p->b_fu + 2 * p->b_uu;
        double hw = h - p->t_fo - p->t_fu;
        /* the webs stand at the flange widths over the webs, not at the
           overhangs' tips, and lean where the two widths differ: a line
           from x_o to x_u carries t_w h_w (x_o^2 + x_o x_u + x_u^2)/3 */
        double xo = p->b_fo / 2 - p->t_w / 2, xu = p->b_fu / 2 - p->t_w / 2;
        // With equal widths, x_o = x_u = x, the bracket below becomes 3x² and each web adds its
        // area times x².
        double web = p->t_w * hw;
        p->I_z = bo * bo * bo * p->t_fo / 12 + bu * bu * bu * p->t_fu / 12 +
                 2 * (hw * p->t_w * p->t_w * p->t_w / 12 + web * (xo * xo + xo * xu + xu * xu) / 3);
        break;
    }
    case PROFILE_TRAPEZOID: {
        double Ao, Iv_o, Ai, Iv_i;
        _Trapezoid_Pair(p, &Ao, &Iv_o, &Ai, &Iv_i);
        p->I_z = Iv_o - Iv_i;
        break;
    }
    default: {
        /* double-T sections about the web axis, the others about the
           centroid of the decomposition */
        double axis = _Is_Double_T(type) ? std::fmax(p->b_fo, p->b_fu) / 2 : u_s;
        double I = 0;
        for (int i = 0; i < d.n; i++) {
            const _Part& q = d.part[i];
            I += q.I_own_u_dir + q.area * (q.u - axis) * (q.u - axis);
        }
        p->I_z = I;
        break;
    }
    }

    // Reset whatever the type; only angles and Z sections get a value, since the other decomposed
    // shapes have an axis of symmetry.
    p->I_yz = 0;
    if (type == PROFILE_ANGLE || type == PROFILE_Z) {
        /* y counted to the left (y = -u), z downward */
        double z_c = s.A > 0.001 ? s.Sz / s.A : 0;
        double I = 0;
        for (int i = 0; i < d.n; i++) {
            const _Part& q = d.part[i];
            // Only the distance terms count, as a rectangle parallel to the axes has no product of
            // its own. An angle with h = 100, b_fo = 60 and thicknesses of 10 has its centroid at
            // u = 15, z = 65 and gives 900 · 10 · (-20) + 600 · (-15) · 30 = -450 000.
            I += q.area * (-(q.u - u_s)) * (q.z - z_c);
        }
        p->I_yz = I;
    }

    // Must follow A, which it reads, and precede A_vy, which is A less A_vz for the types without
    // a formula of their own.
    p->A_vz = Calc_Profile_Shear_Area_Z(p);
    double T, B, T2, B2;
    Get_Profile_Corner_Sizes(p, &T, &B, &T2, &B2);
    // The flange areas less their four rounded toes, two of size T2 and two of size B2.
    if (_Is_Double_T(type))
        p->A_vy = p->b_fo * p->t_fo + p->b_fu * p->t_fu - 0.4292 * (B2 * B2 + T2 * T2);
    else if (type == PROFILE_FLAT || type == PROFILE_ROUND_BAR)
        p->A_vy = p->A;
    else if (type == PROFILE_TUBE)
        p->A_vy = 2 * p->A / M_PI;
    else if (type == PROFILE_Z)
        p->A_vy = (p->b_fo + p->t_w) * p->t_fo - 0.4292 * T2 * T2;
    else
        p->A_vy = p->A - p->A_vz;

    // The flag rests only on these four pairs of upper and lower sizes, each compared with a
    // tolerance of 0.01; the type is not consulted.
    p->doubly_symmetric = std::fabs(p->t_fo - p->t_fu) < 0.01 &&
                          std::fabs(p->b_fo - p->b_fu) < 0.01 &&
                          std::fabs(p->a_o - p->a_u) < 0.01 &&
                          std::fabs(p->r_o - p->r_u) < 0.01;
}
