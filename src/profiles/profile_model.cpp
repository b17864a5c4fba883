/* Centre-line model of a parametrised profile for the thin-walled section
   engine: nodes and straight lines with their wall thickness and the fillet
   radii at their ends. The record holds mm, the engine works in cm.

   Coordinates: y horizontal, z downward, z = 0 at the top edge (round bars
   and tubes centred on the origin). The positive side of a line is the side
   its direction turns to by a quarter turn from +y toward +z. */
#include "profiles/profile.h"

#include <cmath>

#include "profiles/profile_stiff.h"
#include "qeltextr/dwqb.h"

/* Node and line ids in the order of creation. */
struct _Builder {
    // Both counters start at 0 and are raised before use, so the first id is 1 and 0 is free to
    // mean "no node", as _Box_Flange uses it.
    int node;
    int line;
};

static int _Node(_Builder* b, double y, double z)
{
    b->node++;
    Dwqb_Add_Node(b->node, 0.1 * y, 0.1 * z);
    return b->node;
}

/* Radii in the order: start positive, start negative, end positive, end
   negative. */
static void _Line(_Builder* b, int from, int to, double t, double r_sp = 0, double r_sn = 0,
                  double r_ep = 0, double r_en = 0)
{
    // The wall thickness goes in twice, then three zeros, then the four radii. Add_Plate_Line
    // relies on this order and scales all nine entries alike.
    double par[9] = { t, t, 0, 0, 0, r_sp, r_sn, r_ep, r_en };
    b->line++;
    Add_Plate_Line(b->line, from, to, par);
}

// Takes millimetres and leaves the caller's array unchanged. The id comes from the caller, who
// must keep it distinct within the model.
void Add_Plate_Line(int id, int from, int to, const double par_mm[9])
{
    double par[9];
    for (int i = 0; i < 9; i++)
        par[i] = 0.1 * par_mm[i];
    Dwqb_Add_Line(id, 0, from, to, par);
}

static int _Present(double width, double thickness)
{
    return width > 0.001 && thickness > 0.001;
}

static void _Ring(_Builder* b, double r, double t)
{
    int first = 0;
    for (int k = 1; k <= 32; k++) {
        double theta = (k - 1) * M_PI / 16;
        int id = _Node(b, r * std::sin(theta), r * std::cos(theta));
        if (k == 1)
            first = id;
    }
    for (int k = 1; k <= 32; k++)
        _Line(b, first + k - 1, k < 32 ? first + k : first, t);
}

// The upright leg stands on the +y side unless mirrored. With h = 100, b_fo = 80 and both
// thicknesses 10, its centre line is at y = 35 and the lower leg runs from -40 to 35 at z = 95.
static void _Angle(_Builder* b, const ProfileRecord* p, int mirror, double r, double r21, double r22)
{
    double l1 = p->h, t1 = p->t_w, l2 = p->b_fo, t2 = p->t_fo;
    double s = mirror ? -1.0 : 1.0;
    double y_v = s * (l2 - t1) / 2, z_b = l1 - t2 / 2;
    int n1 = _Node(b, y_v, 0);
    if (_Present(l2, t2)) {
        int n2 = _Node(b, -s * l2 / 2, z_b);
        int n3 = _Node(b, y_v, z_b);
        if (!mirror) {
            _Line(b, n2, n3, t2, 0, r22, 0, r);
            _Line(b, n1, n3, t1, r21, 0, r, 0);
        } else {
            // Mirroring reverses the lower leg's direction and moves the inner corner across the
            // upright one, so each radius changes from one side of its line to the other.
            _Line(b, n2, n3, t2, r22, 0, r, 0);
            _Line(b, n1, n3, t1, 0, r21, 0, r);
        }
    } else {
        int n2 = _Node(b, y_v, z_b);
        if (!mirror)
            _Line(b, n1, n2, t1, r21, 0, r, 0);
        else
            _Line(b, n1, n2, t1, 0, r21, 0, r);
    }
}

// Each flange is two lines running from its tips to the web node, so their fillets lie on opposite
// sides by sign but both face the web. A missing flange still leaves its node at half its
// thickness, because the web line needs both ends.
static void _Double_T(_Builder* b, const ProfileRecord* p, double c_o, double c_u, double c2o,
                      double c2u)
{
    double z_o = p->t_fo / 2, z_u = p->h - p->t_fu / 2;
    int top, bottom;
    if (_Present(p->b_fo, p->t_fo)) {
        int n1 = _Node(b, p->b_fo / 2, z_o);
        top = _Node(b, 0, z_o);
        _Line(b, n1, top, p->t_fo, 0, c2o, 0, c_o);
        int n3 = _Node(b, -p->b_fo / 2, z_o);
        _Line(b, n3, top, p->t_fo, c2o, 0, c_o, 0);
    } else {
        top = _Node(b, 0, z_o);
    }
    if (_Present(p->b_fu, p->t_fu)) {
        int n4 = _Node(b, p->b_fu / 2, z_u);
        bottom = _Node(b, 0, z_u);
        _Line(b, n4, bottom, p->t_fu, c2u, 0, c_u, 0);
        int n6 = _Node(b, -p->b_fu / 2, z_u);
        _Line(b, n6, bottom, p->t_fu, 0, c2u, 0, c_u);
    } else {
        bottom = _Node(b, 0, z_u);
    }
    _Line(b, top, bottom, p->t_w, c_o, c_o, c_u, c_u);
}

// The web is on the +y side and the section opens toward -y; b_fo and t_fo serve both flanges.
// With b_fo = 80 and t_w = 8 the web's centre line is at y = 36. All radii are placed on the
// inside.
static void _Channel(_Builder* b, const ProfileRecord* p, double r, double r2)
{
    double l = p->b_fo, tf = p->t_fo, h = p->h;
    double y_w = (l - p->t_w) / 2;
    if (_Present(l, tf)) {
        int n1 = _Node(b, -l / 2, tf / 2);
        int n2 = _Node(b, y_w, tf / 2);
        int n3 = _Node(b, -l / 2, h - tf / 2);
        int n4 = _Node(b, y_w, h - tf / 2);
        _Line(b, n1, n2, tf, r2, 0, r, 0);
        _Line(b, n3, n4, tf, 0, r2, 0, r);
        _Line(b, n2, n4, p->t_w, r, 0, r, 0);
    } else {
        int n1 = _Node(b, y_w, tf / 2);
        int n2 = _Node(b, y_w, h - tf / 2);
        _Line(b, n1, n2, p->t_w, r, 0, r, 0);
    }
}

// r belongs to the outer corners and r2 to the inner ones. The top line runs toward -y, so its
// positive side is outside, while the bottom line runs the same way with its positive side inside;
// hence the swapped order.
static void _Rectangle(_Builder* b, const ProfileRecord* p, double r, double r2)
{
    double tf = p->t_fo, h = p->h;
    double y_w = (p->b_fo - p->t_w) / 2;
    int n1 = _Node(b, y_w, tf / 2);
    int n2 = _Node(b, -y_w, tf / 2);
    int n3 = _Node(b, y_w, h - tf / 2);
    int n4 = _Node(b, -y_w, h - tf / 2);
    _Line(b, n1, n2, tf, r, r2, r, r2);
    _Line(b, n3, n4, tf, r2, r, r2, r);
    _Line(b, n1, n3, p->t_w, r2, r, r2, r);
    _Line(b, n2, n4, p->t_w, r, r2, r, r2);
}

static void _Tee(_Builder* b, const ProfileRecord* p, double r, double r2)
{
    double bf = p->b_fo, tf = p->t_fo;
    if (_Present(bf, tf)) {
        int n1 = _Node(b, bf / 2, tf / 2);
        int n2 = _Node(b, 0, tf / 2);
        int n3 = _Node(b, -bf / 2, tf / 2);
        // The web's foot is a free edge, so it ends at the full height and not at half a thickness
        // before it.
        int n4 = _Node(b, 0, p->h);
        _Line(b, n1, n2, tf, 0, r2, 0, r);
        _Line(b, n2, n3, tf, 0, r, 0, r2);
        _Line(b, n2, n4, p->t_w, r, r);
    } else {
        int n1 = _Node(b, 0, tf / 2);
        int n2 = _Node(b, 0, p->h);
        _Line(b, n1, n2, p->t_w, r, r);
    }
}

// The web stands at y = 0, the top flange points to +y and the bottom one to -y. The web's fillets
// therefore change sides: negative at its start, positive at its end.
static void _Zed(_Builder* b, const ProfileRecord* p, double r, double r2)
{
    double w = p->b_fo, tf = p->t_fo, h = p->h;
    if (_Present(w, tf)) {
        int n1 = _Node(b, w / 2, tf / 2);
        int n2 = _Node(b, 0, tf / 2);
        int n3 = _Node(b, -w / 2, h - tf / 2);
        int n4 = _Node(b, 0, h - tf / 2);
        _Line(b, n1, n2, tf, 0, r2, 0, r);
        _Line(b, n3, n4, tf, 0, r2, 0, r);
        _Line(b, n2, n4, p->t_w, 0, r, r, 0);
    } else {
        int n1 = _Node(b, 0, tf / 2);
        int n2 = _Node(b, 0, h - tf / 2);
        _Line(b, n1, n2, p->t_w, 0, r, r, 0);
    }
}

/* One flange of a box as a chain at its mid-plane, right to left; gives the
   two web nodes. */
static void _Box_Flange(_Builder* b, double width, double overhang, double t, double t_w, double z,
                        int* web_right, int* web_left)
{
    // Zero marks a flange without overhang. With width 300, t_w 10 and overhang 20 the nodes lie
    // at 170, 145, -145 and -170.
    int prev = 0;
    if (overhang > 0.001)
        prev = _Node(b, width / 2 + overhang, z);
    *web_right = _Node(b, (width - t_w) / 2, z);
    if (prev)
        _Line(b, prev, *web_right, t);
    *web_left = _Node(b, -(width - t_w) / 2, z);
    _Line(b, *web_right, *web_left, t);
    if (overhang > 0.001) {
        int tip = _Node(b, -width / 2 - overhang, z);
        _Line(b, *web_left, tip, t);
    }
}

static void _Box(_Builder* b, const ProfileRecord* p)
{
    int tr, tl, br, bl;
    _Box_Flange(b, p->b_fo, p->b_uo, p->t_fo, p->t_w, p->t_fo / 2, &tr, &tl);
    _Box_Flange(b, p->b_fu, p->b_uu, p->t_fu, p->t_w, p->h - p->t_fu / 2, &br, &bl);
    // The webs reuse the node ids handed back by the flanges; new nodes at the same places would
    // leave the parts unconnected.
    _Line(b, tr, br, p->t_w);
    _Line(b, tl, bl, p->t_w);
}

/* Trapezoid standing on its two feet: the feet first, then the webs and the
   top flange from foot 2 round to foot 1. */
static void _Trapezoid(_Builder* b, const ProfileRecord* p)
{
    double alpha = Get_Profile_Web_Inclination(p);
    double c = std::cos(alpha);
    if (c < 1e-3)
        return;             /* a web lying flat has no width: no model */
    // A web leaning by alpha from the vertical is t_w / cos(alpha) wide when cut horizontally: 6
    // mm at 60 degrees gives 12 mm. Half of that places the foot node inside the outer width b_fu.
    double w = p->t_w / c;
    double y_f = (p->b_fu - w) / 2;
    double y_t = y_f - (p->h - p->t_fo / 2) * std::tan(alpha);
    int n1 = _Node(b, y_f, p->h);
    int n2 = _Node(b, -y_f, p->h);
    int n3 = _Node(b, -y_t, p->t_fo / 2);
    int n4 = _Node(b, y_t, p->t_fo / 2);
    _Line(b, n2, n3, p->t_w);
    _Line(b, n3, n4, p->t_fo);
    _Line(b, n4, n1, p->t_w);
}

// A null record or one without a source returns before the reset, so the engine keeps whatever
// model it had.
void Build_Profile_Dwqb_Model(const ProfileRecord* p, const StiffenerGroup* stiffeners,
                              const OpeningGroup* openings, int mirror, int point_count,
                              ProfileStressPoint* points)
{
    if (points == nullptr)
        point_count = 0;
    if (p == nullptr || p->source == SOURCE_NONE)
        return;
    Dwqb_Reset();
    double c_o, c_u, c2o, c2u;
    Get_Profile_Corner_Sizes(p, &c_o, &c_u, &c2o, &c2u);
    if (!p->rolled) {
        /* the legs of fillet welds do not enter the model */
        c_o = 0;
        c_u = 0;
    }
    // A nonzero result ends the work here, stress points included; with 0 the plain model below is
    // built instead.
    if ((stiffeners != nullptr || openings != nullptr || point_count > 0) &&
        Build_Stiffened_Dwqb_Model(p, c_o, c_u, c2o, c2u, stiffeners, openings, point_count, points))
        return;
    _Builder b = { 0, 0 };
    switch (p->type) {
    case PROFILE_FLAT: {
        int n1 = _Node(&b, 0, 0);
        int n2 = _Node(&b, 0, p->h);
        _Line(&b, n1, n2, p->t_w);
        break;
    }
    case PROFILE_ROUND_BAR:
        // For a bar of 40 mm the centre line has radius 10 and the wall is 20 thick, which covers
        // radii 0 to 20.
        _Ring(&b, p->h / 4, p->h / 2);      /* the ring fills the solid bar */
        break;
    case PROFILE_TUBE:
        _Ring(&b, (p->h - p->t_w) / 2, p->t_w);
        break;
    case PROFILE_ANGLE:
        // In the plain model only the angle is built differently when mirrored.
        _Angle(&b, p, mirror, c_o, c2o, c2u);
        break;
    case PROFILE_I: case PROFILE_H: case PROFILE_DIL: case PROFILE_S: case PROFILE_W:
        _Double_T(&b, p, c_o, c_u, c2o, c2u);
        break;
    case PROFILE_C: case PROFILE_U:
        _Channel(&b, p, c_o, c2o);
        break;
    case PROFILE_RECTANGLE:
        _Rectangle(&b, p, c_o, c2o);
        break;
    case PROFILE_T: case PROFILE_HALF_I:
        _Tee(&b, p, c_o, c2o);
        break;
    case PROFILE_Z:
        _Zed(&b, p, c_o, c2o);
        break;
    case PROFILE_BOX:
        _Box(&b, p);
        break;
    case PROFILE_TRAPEZOID:
        _Trapezoid(&b, p);
        break;
    default:
        break;              /* "Default" and unknown codes: empty model */
    }
    Assign_Plain_Stress_Points(p, mirror, point_count, points);
}
