/* Plate outlines of the line elements: every line gets a closed contour of
   ten segments that follows its two faces, closes over free ends (cut and
   rounded) and runs to the corner points where it meets its neighbours. */
#include "qeltextr/dwqb_internal.h"
#include "qeltextr/syssolve.h"

#include <cmath>
#include <cstddef>
#include <cstring>
#include <vector>

// Builds the plate contours from corner points found by intersecting offset curves, and then hands
// out points along the finished segments. _Set_Line_Outlines drives the work: it looks up the
// neighbour at a corner, lets _Line_Outline write two segments on each line meeting there, joins
// the corners by the faces (segments 2 and 7), and finally tags and corrects the segments.
// Segments 0 to 4 follow the face u = -1 from the from node to the to node, and 5 to 9 return
// along u = +1. The intersection inputs, the last arc and the arc cache are static data, so calls
// must not overlap.
enum { CORNER_RIGHT = 5, CORNER_LEFT = 10 };

/* ---- geometry helpers ---- */

void Line_Geometry_Tangent(double s, double u, const DwqbGeometry* g, double* dy, double* dz)
{
    double ty = 0, tz = 0;
    if (g) {
        // The result is the derivative of the point by s at fixed u. The thickness varies with s,
        // so rho does too, and drho carries that change into the tangent; without it the Jacobian
        // would be wrong on tapered lines.
        double rho = g->R + (g->h_mean + g->h_slope * s) * u;
        double drho = g->h_slope * u;
        if (g->nseg < 1) {
            ty = g->cos * g->half_chord - g->sin * drho;
            tz = g->sin * g->half_chord + g->cos * drho;
        } else {
            // Curved case: the local point is rho * (sin a, cos a) with a = s * phi. p and q are
            // its derivatives by the product rule, turned afterwards into the global axes by the
            // line's cos and sin.
            double a = s * g->phi;
            double p = g->phi * rho * std::cos(a) + drho * std::sin(a);
            double q = drho * std::cos(a) - g->phi * rho * std::sin(a);
            ty = g->cos * p - g->sin * q;
            tz = g->sin * p + g->cos * q;
        }
    }
    if (dy)
        *dy = ty;
    if (dz)
        *dz = tz;
}

// Finds s and u for a global point by turning it into the line's own axes. s comes first, because
// the thickness h that scales u depends on s. A null geometry, a zero half chord, phi = 0 or h = 0
// gives 0 for the value that would need the division.
void Line_Geometry_Parameter(double y, double z, const DwqbGeometry* g, double* s, double* u)
{
    double ps = 0, pu = 0;
    if (g) {
        double dy = y - g->cy, dz = z - g->cz;
        if (g->nseg < 1) {
            if (g->half_chord > 0) {
                ps = (g->cos * dy + g->sin * dz) / g->half_chord;
                double h = g->h_mean + g->h_slope * ps;
                pu = h != 0 ? (g->cos * dz - g->sin * dy) / h : 0;
            }
        } else {
            double a1 = g->cos * dy + g->sin * dz;
            double a2 = g->cos * dz - g->sin * dy;
            double rho = std::sqrt(dy * dy + dz * dz);
            // With a negative R the points lie at negative rho, so both axes and the distance
            // change sign together. Otherwise atan2 would give an angle half a turn off.
            if (g->R < 0) {
                a1 = -a1;
                a2 = -a2;
                rho = -rho;
            }
            double ang = (a1 == 0 && a2 == 0) ? 0 : std::atan2(a1, a2);
            ps = g->phi != 0 ? ang / g->phi : 0;
            double h = g->h_mean + g->h_slope * ps;
            pu = h != 0 ? (rho - g->R) / h : 0;
        }
    }
    if (s)
        *s = ps;
    if (u)
        *u = pu;
}

/* ---- intersection of two offset curves ---- */

static struct {
    // Input of the solver callback, which has no argument for user data. The pointers may refer to
    // geometries local to the caller, so they hold only until that caller returns; each
    // intersection sets them anew.
    const DwqbGeometry* a;
    double u_a;
    const DwqbGeometry* b;
    double u_b;
    double tol;
} INTERSECTION;

static void _Outline_Intersection_Equations(int*, double* x, double* fvec, double* fjac, int* ld,
                                            int* iflag)
{
    // iflag 1 asks for the residual, the gap between the two points. tol is compared with the
    // squared gap, so 1e-10 means a distance of 1e-5; once that is reached, -1 stops the solver
    // early.
    if (*iflag == 1) {
        double ya = 0, za = 0, yb = 0, zb = 0;
        if (INTERSECTION.a)
            Line_Geometry_Point(INTERSECTION.a, x[0], INTERSECTION.u_a, &ya, &za);
        if (INTERSECTION.b)
            Line_Geometry_Point(INTERSECTION.b, x[1], INTERSECTION.u_b, &yb, &zb);
        fvec[0] = ya - yb;
        fvec[1] = za - zb;
        if (fvec[0] * fvec[0] + fvec[1] * fvec[1] <= INTERSECTION.tol)
            *iflag = -1;
    } else if (*iflag == 2) {
        double ty, tz;
        Line_Geometry_Tangent(x[0], INTERSECTION.u_a, INTERSECTION.a, &ty, &tz);
        // The Jacobian is stored by columns: the first holds the derivatives by x[0], the second,
        // starting at *ld, those by x[1]. The second is negative because the residual is a minus
        // b.
        fjac[0] = ty;
        fjac[1] = tz;
        Line_Geometry_Tangent(x[1], INTERSECTION.u_b, INTERSECTION.b, &ty, &tz);
        fjac[*ld] = -ty;
        fjac[*ld + 1] = -tz;
    }
}

static void _Set_Intersection(const DwqbGeometry* a, double u_a, const DwqbGeometry* b, double u_b)
{
    INTERSECTION.a = a;
    INTERSECTION.u_a = u_a;
    INTERSECTION.b = b;
    INTERSECTION.u_b = u_b;
    INTERSECTION.tol = 1e-10;
}

// On entry s1 and s2 are the start values, on return the last iterate, also after a failure. A
// caller that goes on after a 0 must restore its own values, as _Line_Outline does.
int Intersect_Curves(double* s1, double* s2)
{
    double x[2] = {*s1, *s2};
    double fvec[2] = {0, 0}, fjac[4] = {0, 0, 0, 0}, work[15];
    int n = 2, ld = 2, limit = 50, code = 0, lwork = 15, iterations = 0;
    // The solver tolerance comes to 1e-8, well below the 1e-5 gap at which the callback stops by
    // itself.
    double tol = std::sqrt(INTERSECTION.tol) * 0.001;
    Solve_Nonlinear_System(_Outline_Intersection_Equations, &n, x, fvec, fjac, &ld, &tol, &limit,
                           &code, work, &lwork, &iterations);
    *s1 = x[0];
    *s2 = x[1];
    // Code -1 is the early stop asked for by the callback, so it counts as success just like
    // convergence.
    return (code == 1 || code == -1) ? 1 : 0;
}

// Keeps the shared point of a and b from lying on the wrong side of their outer ends, seen along
// the direction from (y, z) to that point. Example: with (y, z) = (10, 0) and the shared point (0,
// 0), the direction is (-1, 0). If a starts at (0, 1) the cross product is +1 and nothing moves;
// if it starts at (0, -1) it is -1 and the shared point moves there.
void Fix_Outline_Corner(DwqbOutlineSegment* a, DwqbOutlineSegment* b, double y, double z)
{
    double dy = b->y1 - y, dz = b->z1 - z;
    double d = std::sqrt(dy * dy + dz * dz);
    // A zero distance has no direction, so the y axis stands in and the division is avoided.
    if (d == 0) {
        dy = 1;
        dz = 0;
    } else {
        dy /= d;
        dz /= d;
    }
    if ((b->z1 - a->z1) * dy - (b->y1 - a->y1) * dz < -1e-7) {
        // The end of a and the start of b move together, which keeps the contour closed. Here a
        // shrinks to a point; in the other branch b does.
        b->y1 = a->y2 = a->y1;
        b->z1 = a->z2 = a->z1;
    } else if ((b->z2 - b->z1) * dy - (b->y2 - b->y1) * dz < -1e-7) {
        b->y1 = a->y2 = b->y2;
        b->z1 = a->z2 = b->z2;
    }
}

// Intersects the face u of the line with a ray through the node. The ray runs along (-sin angle,
// cos angle), so angle is the direction square to the cut: angle 0 cuts along z. *s is the start
// value and changes only on success, so callers may ignore the return value and keep their
// default.
int _Calc_Line_Node_Rot_Outline(DwqbNode* node, DwqbLine* line, double* s, double angle, double u)
{
    DwqbGeometry ray;
    double len = line->geom.len;
    Build_Line_Geometry(&ray, node->y, node->z, node->y - len * std::sin(angle),
                        node->z + len * std::cos(angle), 0, 0, 0, 0.001);
    _Set_Intersection(&ray, 0, &line->geom, u);
    double sa = 0, sb = *s;
    if (Intersect_Curves(&sa, &sb)) {
        *s = sb;
        return 1;
    }
    Dwqb_Message("_Calc_Line_Node_Rot_Outline: Schnittpunkt nicht gefunden: Knoten %d, Rot = %.3f, Linie %d\n",
                 node->id, angle, line->id);
    return 0;
}

/* ---- segment writers ---- */

static void _Template(DwqbOutlineSegment* g)
{
    // Clearing also sets line to null and rise to 0. A null line is what later makes
    // Dwqb_Outline_Point draw an arc from chord and rise instead of from a line's geometry.
    std::memset(g, 0, sizeof *g);
    g->flags = OUTLINE_EMPTY;
    g->s1 = -1;
    g->s2 = 1;
    g->u1 = g->u2 = -1;
}

static void _Point_Segment(DwqbOutlineSegment* g, double y, double z, double s, double u)
{
    _Template(g);
    // Both flags together mean written but without extent: _Built accepts the segment, while
    // Outline_Segment_Counts leaves it out.
    g->flags = OUTLINE_EMPTY | OUTLINE_SET;
    g->y1 = g->y2 = y;
    g->z1 = g->z2 = z;
    g->s1 = g->s2 = s;
    g->u1 = g->u2 = u;
}

static void _Straight_Segment(DwqbOutlineSegment* g, double y1, double z1, double s1, double u1,
                              double y2, double z2, double s2, double u2)
{
    _Template(g);
    g->flags = OUTLINE_SET;
    g->y1 = y1;
    g->z1 = z1;
    g->y2 = y2;
    g->z2 = z2;
    g->s1 = s1;
    g->u1 = u1;
    g->s2 = s2;
    g->u2 = u2;
}

// Picks the number of pieces for an arc with chord c and rise g. A rise of at most 0.1 % of the
// chord gives 0, which also keeps a zero chord with zero rise out of the division.
static int _Arc_Pieces(double c, double g)
{
    if (std::fabs(g) > 0.001 * c) {
        // q is the cosine of half the opening angle, from tan(half / 2) = 2g / c. A half circle
        // with c = 2 and g = 1 gives q = 0 and half = 1.571, so k = 10 and 20 pieces. Since half
        // cannot exceed pi, the result stays between 20 and 40.
        double q = (c * c - 4 * g * g) / (c * c + 4 * g * g);
        double half = std::atan2(std::sqrt(std::fmax(0.0, 1 - q * q)), q);
        int k = (int)(half * 6.454972243679028);
        return 2 * k < 20 ? 20 : 2 * k;
    }
    return 0;
}

static void _Arc_Segment(DwqbOutlineSegment* g, double y1, double z1, double s1, double u1,
                         double y2, double z2, double s2, double u2, double rise)
{
    _Straight_Segment(g, y1, z1, s1, u1, y2, z2, s2, u2);
    g->flags = OUTLINE_SET | OUTLINE_ARC;
    g->rise = rise;
    double c = std::hypot(y2 - y1, z2 - z1);
    g->npieces = _Arc_Pieces(c, rise);
}

// Rise of an arc of radius r over the chord c, with the sign turned: r = 10 and c = 12 give
// sqrt(100 - 36) = 8 and so -2 for sign 1. A chord of 2r or more leaves no root and is taken as a
// half circle.
static double _Fillet_Rise(double sign, double r, double c)
{
    double arg = r * r - c * c / 4;
    return arg > 0 ? -sign * (r - std::sqrt(arg)) : -sign * r;
}

/* Plain pieces of an arriving line at Q: a point segment, then Q -> node. */
static void _Plain_Arriving(DwqbLine* l, int a, int b, DwqbNode* n, double e, double s, double u)
{
    double y, z;
    Line_Geometry_Point(&l->geom, s, u, &y, &z);
    _Point_Segment(&l->outline[a], y, z, s, u);
    _Straight_Segment(&l->outline[b], y, z, s, u, n->y, n->z, e, 0);
}

/* Plain pieces of a leaving line at Q: node -> Q, then a point segment. */
static void _Plain_Leaving(DwqbLine* l, int a, int b, DwqbNode* n, double e, double s, double u)
{
    double y, z;
    Line_Geometry_Point(&l->geom, s, u, &y, &z);
    _Straight_Segment(&l->outline[a], n->y, n->z, e, 0, y, z, s, u);
    _Point_Segment(&l->outline[b], y, z, s, u);
}

// The parameters belong to corners of the line: par[2] and par[3] are the left and right corner at
// the from node, par[4] and par[5] the left and right corner at the to node. The left face is
// walked backwards, so arriving on it means reaching the from node.
static double _Corner_Radius(const DwqbLine* l, int side, int arriving)
{
    if (arriving)
        return side == CORNER_RIGHT ? l->par[5] : l->par[2];
    return side == CORNER_RIGHT ? l->par[3] : l->par[4];
}

/* Free end of one line at node n. */
static void _Line_Node_Outline(DwqbNode* n, DwqbLine* l, int side, int a, int b, int arriving)
{
    double u = side == CORNER_LEFT ? 1.0 : -1.0;
    // e is the s of the line's end at this node. Arriving on the right face (u = -1) gives +1, the
    // to end; arriving on the left gives -1, the from end; leaving reverses both.
    double e = arriving ? -u : u;
    double p = (n == l->to) ? l->par[1] : l->par[0];
    double sc = e;
    // p is the cut angle measured from a square end, so the line's tangent direction at this end
    // is added to it. Without a cut the face simply ends at s = e.
    if (std::fabs(p) > 1e-6) {
        double tdir = (n == l->to) ? l->geom.dir - l->geom.phi : l->geom.dir + l->geom.phi;
        if (!_Calc_Line_Node_Rot_Outline(n, l, &sc, p + tdir, u)) {
            Dwqb_Message("_Line_Node_Outline: Schnittpunkt nicht gefunden: Linie %d\n", l->id);
            if (arriving)
                _Plain_Arriving(l, a, b, n, e, e, u);
            else
                _Plain_Leaving(l, a, b, n, e, e, u);
            return;
        }
    }
    double qy, qz;
    Line_Geometry_Point(&l->geom, sc, u, &qy, &qz);
    double r = _Corner_Radius(l, side, arriving);
    if (r <= 1e-6) {
        if (arriving)
            _Plain_Arriving(l, a, b, n, e, sc, u);
        else
            _Plain_Leaving(l, a, b, n, e, sc, u);
        return;
    }
    // The fillet centre is where the cap and the face meet after both are shifted by r. Its s
    // values, put back on the unshifted curves, give the two points where the arc touches. Only
    // copies are shifted; the line keeps its geometry.
    DwqbGeometry cap, cap_moved, face_moved;
    if (arriving)
        Build_Line_Geometry(&cap, qy, qz, n->y, n->z, 0, 0, 0, 0.001);
    else
        Build_Line_Geometry(&cap, n->y, n->z, qy, qz, 0, 0, 0, 0.001);
    cap_moved = cap;
    cap_moved.R += r;
    face_moved = l->geom;
    // The shift goes towards the middle of the plate: up for the right face at u = -1, down for
    // the left face at u = +1.
    face_moved.R += side == CORNER_RIGHT ? r : -r;
    _Set_Intersection(&cap_moved, 0, &face_moved, u);
    // The search starts from the sharp corner Q, which is the start of the cap for an arriving
    // line and its end for a leaving one.
    double s_cap = arriving ? -1.0 : 1.0, s_line = sc;
    if (!Intersect_Curves(&s_cap, &s_line)) {
        if (arriving) {
            Dwqb_Message("_Line_Outline (Ausrundung): Schnittpunkt nicht gefunden: Linie %d, Knoten %d\n",
                         l->id, n->id);
            _Plain_Arriving(l, a, b, n, e, sc, u);
        } else {
            Dwqb_Message("_Line_Outline (Ausrundung): Schnittpunkt nicht gefunden: Knoten %d, Linie %d\n",
                         n->id, l->id);
            _Plain_Leaving(l, a, b, n, e, sc, u);
        }
        return;
    }
    double cy, cz, fy, fz;
    Line_Geometry_Point(&cap, s_cap, 0, &cy, &cz);
    Line_Geometry_Point(&l->geom, s_line, u, &fy, &fz);
    double rise = _Fillet_Rise(1.0, r, std::hypot(fy - cy, fz - cz));
    if (arriving) {
        _Arc_Segment(&l->outline[a], fy, fz, s_line, u, cy, cz, sc, u / 2, rise);
        _Straight_Segment(&l->outline[b], cy, cz, sc, u / 2, n->y, n->z, e, 0);
    } else {
        _Straight_Segment(&l->outline[a], n->y, n->z, e, 0, cy, cz, s_line, u / 2);
        _Arc_Segment(&l->outline[b], cy, cz, s_line, u / 2, fy, fz, s_line, u, rise);
    }
}

// Writes the corner at n between the arriving l1 and the leaving l2, two segments on each. If one
// is missing or has type 1, both ends are closed separately, and a type 1 line gets a square end
// without cut or radius. Each path that fails to find an intersection still writes plain segments,
// so the contour stays complete.
static void _Line_Outline(DwqbNode* n, DwqbLine* l1, int side1, int a1, int b1, DwqbLine* l2,
                          int side2, int a2, int b2)
{
    if (!l1 && !l2)
        return;
    if (!l1 || !l2 || l1->type == 1 || l2->type == 1) {
        if (l1) {
            double u1 = side1 == CORNER_LEFT ? 1.0 : -1.0;
            if (l1->type == 1)
                _Plain_Arriving(l1, a1, b1, n, -u1, -u1, u1);
            else
                _Line_Node_Outline(n, l1, side1, a1, b1, 1);
        }
        if (l2) {
            double u2 = side2 == CORNER_LEFT ? 1.0 : -1.0;
            if (l2->type == 1)
                _Plain_Leaving(l2, a2, b2, n, u2, u2, u2);
            else
                _Line_Node_Outline(n, l2, side2, a2, b2, 0);
        }
        return;
    }

    double u1 = side1 == CORNER_LEFT ? 1.0 : -1.0, e1 = -u1;
    double u2 = side2 == CORNER_LEFT ? 1.0 : -1.0, e2 = u2;
    double d1y, d1z, d2y, d2z;
    Line_Geometry_Tangent(e1, u1, &l1->geom, &d1y, &d1z);
    Line_Geometry_Tangent(e2, u2, &l2->geom, &d2y, &d2z);
    double f1 = l1->geom.len > 0 ? 1.0 / l1->geom.len : 0.0;
    double f2 = l2->geom.len > 0 ? 1.0 / l2->geom.len : 0.0;
    // Tangents point towards growing s, but the left face is walked the other way. Turning the
    // sign makes both vectors follow the contour, so that C has the sign of its turn.
    if (side1 == CORNER_LEFT)
        f1 = -f1;
    if (side2 == CORNER_LEFT)
        f2 = -f2;
    d1y *= f1;
    d1z *= f1;
    d2y *= f2;
    d2z *= f2;
    double C = d1y * d2z - d1z * d2y;

    double s1 = e1, s2 = e2;
    int found = 0;
    // Nearly parallel faces have no usable intersection. With len the full length, straight lines
    // give vectors about one half long, so C is a quarter of the sine of the turn and 0.01
    // corresponds to about 2.3 degrees.
    if (std::fabs(C) > 0.01) {
        _Set_Intersection(&l1->geom, u1, &l2->geom, u2);
        found = Intersect_Curves(&s1, &s2);
        if (!found)
            Dwqb_Message("_Line_Outline: Schnittpunkt nicht gefunden: Knoten %d, Linien %d und %d\n",
                         n->id, l1->id, l2->id);
    }
    if (!found) {
        // The failed search may have left other values in s1 and s2, so both go back to the line
        // ends before the fallback.
        s1 = e1;
        s2 = e2;
        // Both faces are cut by one ray through the node, square to the mean direction of travel.
        // If the contour turns straight back the sum vanishes and has no direction, so the faces
        // end at e1 and e2.
        if (std::fabs(d1y + d2y) + std::fabs(d1z + d2z) > 1e-6) {
            double w = std::atan2(d1z + d2z, d1y + d2y);
            _Calc_Line_Node_Rot_Outline(n, l1, &s1, w, u1);
            _Calc_Line_Node_Rot_Outline(n, l2, &s2, w, u2);
        }
        _Plain_Arriving(l1, a1, b1, n, e1, s1, u1);
        _Plain_Leaving(l2, a2, b2, n, e2, s2, u2);
        return;
    }

    double r1 = _Corner_Radius(l1, side1, 1), r2 = _Corner_Radius(l2, side2, 0), r = r2;
    // Both lines hold a radius for the same corner. If they differ, the mean is used and a message
    // is written, because one arc has to serve both lines.
    if (std::fabs(r2 - r1) > 1e-6) {
        Dwqb_Message("_Line_Outline(%d->%d): rad_l = %.3f != rad_r = %.3f\n", l1->id, l2->id, r1, r2);
        r = (r1 + r2) / 2;
    }
    if (r <= 1e-6) {
        _Plain_Arriving(l1, a1, b1, n, e1, s1, u1);
        _Plain_Leaving(l2, a2, b2, n, e2, s2, u2);
        return;
    }
    // For C > 0 the contour turns around the plate and the fillet centre lies on the plate side of
    // both faces. For C < 0 the corner is re-entrant, so the shifts and the rise change sign.
    double rs = C < 0 ? -r : r;
    DwqbGeometry g1 = l1->geom, g2 = l2->geom;
    g1.R += side1 == CORNER_RIGHT ? rs : -rs;
    g2.R += side2 == CORNER_RIGHT ? rs : -rs;
    _Set_Intersection(&g1, u1, &g2, u2);
    double s1c = s1, s2c = s2;
    if (!Intersect_Curves(&s1c, &s2c)) {
        Dwqb_Message("_Line_Outline (Ausrundung): Schnittpunkt nicht gefunden: Knoten %d, Linien %d und %d\n",
                     n->id, l1->id, l2->id);
        _Plain_Arriving(l1, a1, b1, n, e1, s1, u1);
        _Plain_Leaving(l2, a2, b2, n, e2, s2, u2);
        return;
    }
    double t1y, t1z, t2y, t2z;
    Line_Geometry_Point(&l1->geom, s1c, u1, &t1y, &t1z);
    Line_Geometry_Point(&l2->geom, s2c, u2, &t2y, &t2z);
    double sign = rs < 0 ? -1.0 : 1.0;
    double f = _Fillet_Rise(sign, r, std::hypot(t2y - t1y, t2z - t1z));
    DwqbGeometry arc;
    // The whole fillet is built once to get its middle point, where it is split so that each line
    // owns one half. For r = 10 at a right angle the full chord is 14.142 with a rise of 2.929;
    // each half has a chord of 7.654 and a rise of 0.761, both taken negative here.
    Build_Line_Geometry(&arc, t1y, t1z, t2y, t2z, f, 0, 0, 0.001);
    double my, mz;
    Line_Geometry_Point(&arc, 0, 0, &my, &mz);
    double g_a = _Fillet_Rise(sign, r, std::hypot(my - t1y, mz - t1z));
    double g_b = _Fillet_Rise(sign, r, std::hypot(t2y - my, t2z - mz));
    _Arc_Segment(&l1->outline[a1], t1y, t1z, s1c, u1, my, mz, s1, u1 / 2, g_a);
    _Straight_Segment(&l1->outline[b1], my, mz, s1, u1 / 2, n->y, n->z, e1, 0);
    _Straight_Segment(&l2->outline[a2], n->y, n->z, e2, 0, my, mz, s2, u2 / 2);
    _Arc_Segment(&l2->outline[b2], my, mz, s2, u2 / 2, t2y, t2z, s2c, u2, g_b);
}

/* ---- all outlines ---- */

static int _Built(const DwqbLine* l, int i)
{
    return (l->outline[i].flags & OUTLINE_SET) != 0;
}

/* Partner at node n through a link; type-1 lines are passed over.
   Returns 1 with the partner (or none), 0 when the link is inconsistent. */
static int _Find_Partner(DwqbLine* l, DwqbNode* n, DwqbLine* w, int arriving, DwqbLine** partner,
                         int* side, int* a, int* b)
{
    *partner = nullptr;
    if (l->type == 1)
        return 1;
    // A chain of type 1 lines that never comes back to l would loop forever, so the walk gives up
    // after 10000 steps and reports no partner.
    int guard = 0;
    while (w && w != l) {
        if (w->from != n && w->to != n) {
            Dwqb_Message("Fehler in _Set_Line_Outlines: line %d\n", l->id);
            return 0;
        }
        if (w->type == 1) {
            if (w->from == n)
                w = arriving ? w->prev_at_from : w->next_at_from;
            else
                w = arriving ? w->prev_at_to : w->next_at_to;
            if (++guard > 10000)
                return 1;
            continue;
        }
        *partner = w;
        // The partner's own direction decides which of its faces meets the corner. An arriving
        // partner that ends at n comes in on its right face with segments 3 and 4; one that starts
        // there comes back on its left face with 8 and 9.
        if (arriving) {
            if (w->to == n) {
                *side = CORNER_RIGHT;
                *a = 3;
                *b = 4;
            } else {
                *side = CORNER_LEFT;
                *a = 8;
                *b = 9;
            }
        } else {
            if (w->from == n) {
                *side = CORNER_RIGHT;
                *a = 0;
                *b = 1;
            } else {
                *side = CORNER_LEFT;
                *a = 5;
                *b = 6;
            }
        }
        return 1;
    }
    return 1;
}

// Spans from the end of one corner to the start of the next, so both neighbouring segments must be
// written first. Setting line makes a curved face follow the line's geometry, taper included,
// instead of an arc from chord and rise.
static void _Face_Segment(DwqbLine* l, int i, int before, int after)
{
    DwqbOutlineSegment* g = &l->outline[i];
    const DwqbOutlineSegment& p = l->outline[before];
    const DwqbOutlineSegment& q = l->outline[after];
    _Template(g);
    g->flags = OUTLINE_SET;
    g->line = l;
    g->y1 = p.y2;
    g->z1 = p.z2;
    g->s1 = p.s2;
    g->u1 = p.u2;
    g->y2 = q.y1;
    g->z2 = q.z1;
    g->s2 = q.s1;
    g->u2 = q.u1;
    if (l->geom.nseg > 0) {
        g->flags |= OUTLINE_ARC;
        g->npieces = l->geom.nseg;
    }
}

void _Set_Line_Outlines()
{
    DwqbModel& m = DWQB_MODEL;
    // The flags from an earlier run must go first, since _Built relies on them to tell which
    // corners are done.
    for (DwqbLine* l = m.line_head; l; l = l->next)
        for (int i = 0; i < 10; i++)
            l->outline[i].flags = OUTLINE_EMPTY;

    for (DwqbLine* l = m.line_head; l; l = l->next) {
        DwqbLine* w;
        int side = 0, a = 0, b = 0;
        // A corner is written for both lines at once, so a neighbour handled earlier may already
        // have filled it. An inconsistent link skips the rest of this line only; the loop goes on
        // with the next one.
        if (!_Built(l, 0)) {
            if (!_Find_Partner(l, l->from, l->prev_at_from, 1, &w, &side, &a, &b))
                continue;
            _Line_Outline(l->from, w, side, a, b, l, CORNER_RIGHT, 0, 1);
        }
        if (!_Built(l, 4)) {
            if (!_Find_Partner(l, l->to, l->next_at_to, 0, &w, &side, &a, &b))
                continue;
            _Line_Outline(l->to, l, CORNER_RIGHT, 3, 4, w, side, a, b);
        }
        if (!_Built(l, 2)) {
            if (!(_Built(l, 0) && _Built(l, 1) && _Built(l, 3) && _Built(l, 4))) {
                Dwqb_Message("Fehler in _Set_Line_Outlines: line %d\n", l->id);
                continue;
            }
            _Face_Segment(l, 2, 1, 3);
        }
        if (!_Built(l, 5)) {
            if (!_Find_Partner(l, l->to, l->prev_at_to, 1, &w, &side, &a, &b))
                continue;
            _Line_Outline(l->to, w, side, a, b, l, CORNER_LEFT, 5, 6);
        }
        if (!_Built(l, 9)) {
            if (!_Find_Partner(l, l->from, l->next_at_from, 0, &w, &side, &a, &b))
                continue;
            _Line_Outline(l->from, l, CORNER_LEFT, 8, 9, w, side, a, b);
        }
        if (!_Built(l, 7)) {
            if (!(_Built(l, 5) && _Built(l, 6) && _Built(l, 8) && _Built(l, 9))) {
                Dwqb_Message("Fehler in _Set_Line_Outlines: line %d\n", l->id);
                continue;
            }
            _Face_Segment(l, 7, 6, 8);
        }
    }

    // This needs a pass of its own: the segment writers overwrite the flags, and a later line may
    // still write into an earlier one. Inner segments are those touching a node where the line has
    // a link to another.
    for (DwqbLine* l = m.line_head; l; l = l->next) {
        int at_start = l->next_at_from || l->prev_at_from;
        int at_end = l->prev_at_to || l->next_at_to;
        for (int i = 0; i < 10; i++) {
            l->outline[i].flags = (l->outline[i].flags & ~OUTLINE_INDEX_MASK) | (uint32_t)i;
            if (((i == 0 || i == 9) && at_start) || ((i == 4 || i == 5) && at_end))
                l->outline[i].flags |= OUTLINE_INNER;
        }
    }

    // The reference point is the node at the other end of the line. Only the point shared by 9 and
    // 0, or by 4 and 5, can move, so the faces stay joined to their corners.
    for (DwqbLine* l = m.line_head; l; l = l->next) {
        if (_Built(l, 9) && _Built(l, 0) && l->to)
            Fix_Outline_Corner(&l->outline[9], &l->outline[0], l->to->y, l->to->z);
        if (_Built(l, 4) && _Built(l, 5) && l->from)
            Fix_Outline_Corner(&l->outline[4], &l->outline[5], l->from->y, l->from->z);
    }
}

/* ---- points of a segment ---- */

int Outline_Segment_Counts(const DwqbOutlineSegment* seg)
{
    return (seg->flags & OUTLINE_SET) && !(seg->flags & OUTLINE_EMPTY);
}

// Gives the number of steps, two per piece; the points are one more. An arc with 0 pieces still
// gets one step, its chord.
int Outline_Arc_Points(const DwqbOutlineSegment* seg)
{
    int p = 2 * seg->npieces;
    return p < 1 ? 1 : p;
}

/* The arc of a segment without a line, built from its chord and rise. The
   callers walk the points of one segment in a row, so the arc of the last
   segment is kept; a segment with other values (compared bit for bit)
   builds its own, so a point is the same as if each were built anew. */
static const DwqbGeometry* _Segment_Arc(const DwqbOutlineSegment* seg)
{
    // The returned pointer refers to this one arc, so the next call with other values changes what
    // it shows.
    static double KEY[5];
    static DwqbGeometry ARC;
    static int VALID = 0;
    const double key[5] = { seg->y1, seg->z1, seg->y2, seg->z2, seg->rise };
    if (!VALID || std::memcmp(key, KEY, sizeof key) != 0) {
        Build_Line_Geometry(&ARC, key[0], key[1], key[2], key[3], key[4], 0, 0, 0.001);
        std::memcpy(KEY, key, sizeof key);
        VALID = 1;
    }
    return &ARC;
}

// t runs from -1 at the start to 1 at the end: y1 = 2, y2 = 6 and t = 0.5 give (8 + 2) / 2 = 5. On
// a line's arc s and u are interpolated instead of the coordinates. A null segment gives (0, 0).
void Dwqb_Outline_Point(double t, const DwqbOutlineSegment* seg, double* y, double* z)
{
    double py = 0, pz = 0;
    if (seg) {
        if (!(seg->flags & OUTLINE_ARC)) {
            py = ((seg->y1 + seg->y2) + (seg->y2 - seg->y1) * t) / 2;
            pz = ((seg->z1 + seg->z2) + (seg->z2 - seg->z1) * t) / 2;
        } else if (seg->line) {
            double s = ((seg->s1 + seg->s2) + (seg->s2 - seg->s1) * t) / 2;
            double u = ((seg->u1 + seg->u2) + (seg->u2 - seg->u1) * t) / 2;
            Line_Geometry_Point(&seg->line->geom, s, u, &py, &pz);
        } else {
            Line_Geometry_Point(_Segment_Arc(seg), t, 0, &py, &pz);
        }
    }
    if (y)
        *y = py;
    if (z)
        *z = pz;
}

/* The points of the arcs: the passes over the model (values, torsion,
   extreme fibres, extents, plastic mask) walk the same arcs, so the points
   of the last arcs are kept. An entry is found by the segment's values and,
   for an arc on its line, by that line's geometry, compared bit for bit:
   the points handed out are those Dwqb_Outline_Point gives. */
namespace {

// 129 points hold arcs of up to 64 pieces. Fillets have at most 40 and thus 81 points, so only
// faces of lines with a larger nseg go past the limit.
enum { ARC_CACHE_SIZE = 32, ARC_POINTS_MAX = 129 };

/* the geometry fields that Line_Geometry_Point reads, without the padding */
const size_t GEOMETRY_KEY_SIZE = offsetof(DwqbGeometry, nseg) + sizeof(int32_t);

// The geometry is stored as a copy beside the segment because its line pointer can stay the same
// while the line's geometry changes.
struct ArcEntry {
    int used;
    DwqbOutlineSegment seg;
    unsigned char geom[GEOMETRY_KEY_SIZE];
    int n;
    double y[ARC_POINTS_MAX], z[ARC_POINTS_MAX];
    double length;
};

ArcEntry ARC_CACHE[ARC_CACHE_SIZE];
int ARC_NEXT = 0;
std::vector<double> LONG_ARC_Y, LONG_ARC_Z;    /* an arc of more points, not kept */

void _Arc_Key(const DwqbOutlineSegment* seg, unsigned char geom[GEOMETRY_KEY_SIZE])
{
    std::memset(geom, 0, GEOMETRY_KEY_SIZE);
    if (seg->line)
        std::memcpy(geom, &seg->line->geom, GEOMETRY_KEY_SIZE);
}

int _Same_Segment(const DwqbOutlineSegment& a, const DwqbOutlineSegment& b)
{
    // The nine doubles from y1 on must stay adjacent in DwqbOutlineSegment for this comparison.
    // The flags include the segment index, so equal arcs at different places get separate entries.
    return a.flags == b.flags && a.npieces == b.npieces && a.line == b.line &&
           std::memcmp(&a.y1, &b.y1, sizeof(double) * 9) == 0;
}

/* The points and the length of the polygon through them, summed from the
   start. */
double _Fill_Arc_Points(const DwqbOutlineSegment* seg, int p, double* y, double* z)
{
    double length = 0;
    Dwqb_Outline_Point(-1.0, seg, &y[0], &z[0]);
    for (int i = 1; i <= p; i++) {
        // The last point uses exactly 1.0, so rounding in the step cannot move the end. With p =
        // 4, t takes -1, -0.5, 0, 0.5 and 1. Both arrays need room for p + 1 values.
        Dwqb_Outline_Point(i == p ? 1.0 : i * (2.0 / p) - 1.0, seg, &y[i], &z[i]);
        length += std::hypot(y[i] - y[i - 1], z[i] - z[i - 1]);
    }
    return length;
}

}  // namespace

void Forget_Outline_Arcs()
{
    for (ArcEntry& e : ARC_CACHE)
        e.used = 0;
    ARC_NEXT = 0;
}

// Returns the number of points and lends out pointers to them; length may be null. The arrays
// belong to the cache: a found entry can be replaced by the next arc that is not in it, and a long
// arc by the next long one, so a caller that needs the points longer must copy them.
int Dwqb_Outline_Arc(const DwqbOutlineSegment* seg, const double** y, const double** z,
                     double* length)
{
    double ignored;
    if (!length)
        length = &ignored;
    const int p = Outline_Arc_Points(seg);
    if (p + 1 > ARC_POINTS_MAX) {
        LONG_ARC_Y.resize((size_t)p + 1);
        LONG_ARC_Z.resize((size_t)p + 1);
        *length = _Fill_Arc_Points(seg, p, LONG_ARC_Y.data(), LONG_ARC_Z.data());
        *y = LONG_ARC_Y.data();
        *z = LONG_ARC_Z.data();
        return p + 1;
    }
    unsigned char geom[GEOMETRY_KEY_SIZE];
    _Arc_Key(seg, geom);
    for (ArcEntry& e : ARC_CACHE)
        if (e.used && _Same_Segment(e.seg, *seg) && std::memcmp(e.geom, geom, sizeof geom) == 0) {
            *y = e.y;
            *z = e.z;
            *length = e.length;
            return e.n;
        }
    // Entries are replaced in turn, whether or not they were used recently. A new entry therefore
    // lasts through the next 31 misses, and the 32nd overwrites it.
    ArcEntry& e = ARC_CACHE[ARC_NEXT];
    ARC_NEXT = (ARC_NEXT + 1) % ARC_CACHE_SIZE;
    e.used = 1;
    e.seg = *seg;
    std::memcpy(e.geom, geom, sizeof geom);
    e.n = p + 1;
    e.length = _Fill_Arc_Points(seg, p, e.y, e.z);
    *y = e.y;
    *z = e.z;
    *length = e.length;
    return e.n;
}
