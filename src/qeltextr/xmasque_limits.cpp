/* Strain extremes and strain utilisation of a section mask, the family of
   limit strain planes, and the convex hull of the limit strains. */
#include "qeltextr/xmasque.h"

#include "kwvlib/kwvmem.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdio>
#include <cstring>

// Finds the strains a plane causes in a section's groups, rates them against the mask's limits,
// and builds planes that lie on those limits. Strain is e0 + k * y_rot, so the mask is turned to
// the plane's angle before extents are read, and its saved system is put back afterwards. Limit
// planes follow a parameter d from 0 to 33, taken from the extreme fibres or, with
// MASK_HULL_LIMITS, from a hull of limit strains over y. The hull is kept in the mask and reused
// while it is marked valid and its angle matches.
#define LIMITS_SRC "c:/src/qeltextr/xmasque_limits.c"

/* ---------------------------------------------------------------------
   Extremes
   --------------------------------------------------------------------- */

static void _Fold_Node(const MaskNode* n, double& lo, double& hi, int& any)
{
    if (n == nullptr)
        return;
    if (!any || n->y_rot < lo)
        lo = n->y_rot;
    if (!any || n->y_rot > hi)
        hi = n->y_rot;
    any = 1;
}

// Gives the y_rot range of a group, so the result holds just for the angle the mask is turned to.
// Null entries are skipped, and min and max are written only when 1 is returned.
int Group_Extent(const MaskGroup* g, double* min, double* max)
{
    if (g == nullptr || min == nullptr || max == nullptr)
        return 0;
    double lo = 0.0, hi = 0.0;
    int any = 0;
    const PtrArray* items = (const PtrArray*)g->items;
    switch (g->kind) {
    case GROUP_POINTS:
        for (int i = 0; items != nullptr && i < items->count; i++) {
            const GroupPoint* p = (const GroupPoint*)items->items[i];
            if (p != nullptr)
                _Fold_Node(p->node, lo, hi, any);
        }
        break;
    case GROUP_AREA:
        for (int i = 0; items != nullptr && i < items->count; i++) {
            const MaskEdge* e = (const MaskEdge*)items->items[i];
            if (e != nullptr) {
                _Fold_Node(e->start, lo, hi, any);
                _Fold_Node(e->end, lo, hi, any);
            }
        }
        break;
    case GROUP_LINES:
        for (int i = 0; items != nullptr && i < items->count; i++) {
            const GroupLine* l = (const GroupLine*)items->items[i];
            if (l != nullptr && l->edge != nullptr) {
                _Fold_Node(l->edge->start, lo, hi, any);
                _Fold_Node(l->edge->end, lo, hi, any);
            }
        }
        break;
    case GROUP_CIRCLE: {
        // For a circle, items is the centre node itself and not a PtrArray. A centre at 0.1 with
        // radius 0.25 gives the range -0.15 to 0.35.
        const MaskNode* c = (const MaskNode*)g->items;
        if (c == nullptr || g->radius < 0.0)
            return 0;
        lo = c->y_rot - g->radius;
        hi = c->y_rot + g->radius;
        any = 1;
        break;
    }
    default:
        return 0;
    }
    if (!any)
        return 0;
    *min = lo;
    *max = hi;
    return 1;
}

/* Strain range of one group under a plane whose angle the mask has already
   been turned to: the effective plane as the integration forms it (the
   line's prestrain only with MASK_HULL_PRESTRAIN). 1 with the range, 0 when
   the group does not count or has no extent. */
static int _Group_Range(SectionMask* mask, const StrainPlane* plane, MaskGroup* g, double* elo,
                        double* ehi, double* ylo, double* yhi, int* type)
{
    if (g == nullptr || g->law == nullptr)
        return 0;
    const StressStrainLine* line = g->law;
    int t = line->flags & LAW_TYPE_MASK;
    if (t != LAW_TYPE_CONCRETE && t != LAW_TYPE_STEEL)
        return 0;
    *type = t;
    double system[3] = {mask->origin_y, mask->origin_z, mask->angle};
    const StrainPlane& pre = line->state.prestrain_plane;
    int prestrain = (mask->flags & MASK_HULL_PRESTRAIN) && (pre.strain != 0.0 || pre.curvature != 0.0);
    int group_plane = (mask->options.flags & LAWOPT_GROUP_PLANES) &&
                      Group_Plane_Active(&g->strain_plane) && plane->fourth != 0.0;
    double e0 = plane->strain, k = plane->curvature;
    int turned = 0;
    if (prestrain || group_plane) {
        // The sum starts at angle 0 because the mask already stands at the plane's angle; the
        // resulting angle is the further turn needed from there.
        StrainPlane sum = {0.0, plane->strain, plane->curvature, 0.0};
        if (prestrain) {
            StrainPlane p = pre;
            p.strain *= PRESTRAIN_SCALE;
            p.curvature *= PRESTRAIN_SCALE;
            Add_Strain_Planes(&sum, &p, &sum);
        }
        if (group_plane) {
            double gin[4] = {g->strain_plane.eps0, g->strain_plane.ky, g->strain_plane.kz, 0.0};
            double gt[4];
            Transform_Cartesian_Plane(gin, system[0], system[1], system[2], gt);
            StrainPlane gs;
            Scaled_Group_Plane(gt, plane->fourth, &gs);
            Add_Strain_Planes(&sum, &gs, &sum);
        }
        e0 = sum.strain;
        k = sum.curvature;
        // Added planes can change the direction of the strain gradient, and the extent must be
        // measured along the new direction. Without curvature the direction has no effect, so the
        // mask is not prepared again.
        if (k != 0.0 && fabs(sum.angle) > 1e-10) {
            Set_Mask_System(mask, system[0], system[1], system[2] + sum.angle, 0);
            Prepare_Section_Mask(mask, 0);
            turned = 1;
        }
    }
    double y0, y1;
    int ok = Group_Extent(g, &y0, &y1);
    // The turn is undone before ok is tested, so a group without extent also leaves the mask as
    // the next group expects it.
    if (turned) {
        Set_Mask_System_From(mask, system, 0);
        Prepare_Section_Mask(mask, 0);
    }
    if (!ok)
        return 0;
    double s0 = e0 + k * y0, s1 = e0 + k * y1;
    if (s0 <= s1) {
        *elo = s0; *ylo = y0; *ehi = s1; *yhi = y1;
    } else {
        *elo = s1; *ylo = y1; *ehi = s0; *yhi = y0;
    }
    return 1;
}

// Widens the concrete or steel range in out by one group. The caller must have seeded out and
// turned the mask to the plane's angle. A group that does not count changes nothing and still
// returns 1.
int Group_Strain_Range(SectionMask* mask, const StrainPlane* plane, MaskGroup* group, StrainExtremes* out)
{
    if (mask == nullptr || plane == nullptr || group == nullptr || out == nullptr)
        return 0;
    double elo, ehi, ylo, yhi;
    int type;
    if (!_Group_Range(mask, plane, group, &elo, &ehi, &ylo, &yhi, &type))
        return 1;
    if (type == LAW_TYPE_CONCRETE) {
        if (elo < out->conc_lo) { out->conc_lo = elo; out->y_conc_lo = ylo; }
        if (ehi > out->conc_hi) { out->conc_hi = ehi; out->y_conc_hi = yhi; }
    } else {
        if (elo < out->steel_lo) { out->steel_lo = elo; out->y_steel_lo = ylo; }
        if (ehi > out->steel_hi) { out->steel_hi = ehi; out->y_steel_hi = yhi; }
    }
    return 1;
}

int Mask_Strain_Extremes(SectionMask* mask, const StrainPlane* plane, StrainExtremes* out)
{
    assert(mask != nullptr && plane != nullptr && out != nullptr);   /* Get_Mask_Strain_Extremes checks */
    out->angle = plane->angle;
    // The bounds start inverted, so the first group that counts replaces both, and a missing
    // material shows below as lo above hi.
    out->conc_lo = out->steel_lo = UNBOUNDED;
    out->conc_hi = out->steel_hi = -UNBOUNDED;
    out->y_conc_lo = out->y_conc_hi = out->y_steel_lo = out->y_steel_hi = 0.0;
    double system[3] = {mask->origin_y, mask->origin_z, mask->angle};
    if (plane->angle != 0.0)
        Set_Mask_System(mask, system[0], system[1], system[2] + plane->angle, 0);
    Prepare_Section_Mask(mask, 0);
    for (int i = 0; i < Count_Mask_Groups(mask); i++)
        Group_Strain_Range(mask, plane, Get_Mask_Group(mask, i), out);
    int has_conc = out->conc_lo <= out->conc_hi;
    int has_steel = out->steel_lo <= out->steel_hi;
    // A material without groups takes over the other's range, so callers can read both pairs
    // without asking which exist. With neither, the strains become 0 instead of the unbounded
    // seeds.
    if (!has_conc) {
        if (has_steel) {
            out->conc_lo = out->steel_lo;
            out->conc_hi = out->steel_hi;
            out->y_conc_lo = out->y_steel_lo;
            out->y_conc_hi = out->y_steel_hi;
        } else {
            out->conc_lo = out->conc_hi = out->steel_lo = out->steel_hi = 0.0;
        }
    } else if (!has_steel) {
        out->steel_lo = out->conc_lo;
        out->steel_hi = out->conc_hi;
        out->y_steel_lo = out->y_conc_lo;
        out->y_steel_hi = out->y_conc_hi;
    }
    if (plane->angle != 0.0)
        Set_Mask_System_From(mask, system, 0);
    return 1;
}

int Get_Mask_Strain_Extremes(SectionMask* mask, const StrainPlane* plane, StrainExtremes* out)
{
    if (mask == nullptr || plane == nullptr || out == nullptr)
        return 0;
    return Mask_Strain_Extremes(mask, plane, out);
}

// Divides both strains by the limit L, which must not be 0. A strain with the limit's sign gives a
// positive ratio: L = -0.0035 with elo = -0.00175 and ehi = 0.0007 yields 0.5 and -0.2.
static void _Plain_Rule(StrainUtilisation* u, double elo, double ehi, double L)
{
    double r[2] = {elo / L, ehi / L};
    for (double v : r) {
        if (v > 0.0 && v > u->largest)
            u->largest = v;
        if (v < 0.0 && v < u->most_negative)
            u->most_negative = v;
    }
}

int Mask_Strain_Utilisation(SectionMask* mask, const StrainPlane* plane, StrainUtilisation* out)
{
    if (mask == nullptr || plane == nullptr || out == nullptr)
        return 0;
    StrainExtremes ex;
    Mask_Strain_Extremes(mask, plane, &ex);
    // This is the highest concrete strain of the whole mask, not of one group, so the concrete
    // groups are all judged by the same state.
    double e_top = ex.conc_hi;
    out->most_negative = out->largest = out->value = 0.0;
    double system[3] = {mask->origin_y, mask->origin_z, mask->angle};
    if (plane->angle != 0.0)
        Set_Mask_System(mask, system[0], system[1], system[2] + plane->angle, 0);
    Prepare_Section_Mask(mask, 0);
    double ecu = mask->conc_min, ec2 = mask->conc_pivot;
    for (int i = 0; i < Count_Mask_Groups(mask); i++) {
        double elo, ehi, ylo, yhi;
        int type;
        if (!_Group_Range(mask, plane, Get_Mask_Group(mask, i), &elo, &ehi, &ylo, &yhi, &type))
            continue;
        if (type == LAW_TYPE_CONCRETE) {
            // The pivot rule needs all concrete at or below zero strain and a negative ec2, which
            // is also a divisor here. One concrete fibre in tension sends every concrete group to
            // the plain rule.
            if (ec2 < 0.0 && e_top <= 0.0 && ehi <= 0.0) {
                /* compressed throughout: the pivot rule */
                double t = e_top * (ecu - ec2) / ec2;
                double r;
                // t is negative only if ecu lies below ec2 and e_top is not 0. Otherwise ecu alone
                // governs, which also avoids dividing by t = 0.
                if (t >= 0.0) {
                    r = elo / ecu;
                } else {
                    // q below is a root of t * q * q - ecu * q + elo = 0. With ecu = -0.0035, ec2
                    // = -0.002, e_top = -0.001 and elo = -0.002, t is -0.00075, D is 6.25e-6 and q
                    // is 0.667.
                    double D = ecu * ecu - 4.0 * t * elo;
                    if (D < 0.0) {
                        r = elo / ec2;
                    } else {
                        double q = (sqrt(D) + ecu) * 0.5 / t;
                        // q counts only while elo lies between q * ecu and q * ec2. In the example
                        // that band is -0.00233 to -0.00133, so elo = -0.002 is inside and r =
                        // 0.667.
                        if (ec2 * q < elo)
                            r = elo / ec2;
                        else if (elo < q * ecu)
                            r = elo / ecu;
                        else
                            r = q;
                    }
                }
                if (r > out->largest)
                    out->largest = r;
            } else {
                if (ec2 > 0.0)
                    _Plain_Rule(out, elo, ehi, ec2);
                if (ecu < 0.0)
                    _Plain_Rule(out, elo, ehi, ecu);
            }
        } else {
            if (mask->steel_max > 0.0)
                _Plain_Rule(out, elo, ehi, mask->steel_max);
            if (mask->steel_min < 0.0)
                _Plain_Rule(out, elo, ehi, mask->steel_min);
        }
        out->value = out->largest;
    }
    if (plane->angle != 0.0)
        Set_Mask_System_From(mask, system, 0);
    return 1;
}

/* ---------------------------------------------------------------------
   Limit strain planes
   --------------------------------------------------------------------- */

int Limit_Strain_Plane(SectionMask* mask, const LimitParameters* request, StrainPlane* out)
{
    if (mask == nullptr || request == nullptr || out == nullptr)
        return 0;
    if (mask->flags & MASK_HULL_LIMITS)
        return Get_Limit_Strain_Plane(mask, request, out);
    // With strain 0 and curvature 1 the strain equals y as long as no prestrain is added, so the
    // extremes of this plane are the coordinates of the outermost concrete and steel fibres.
    StrainPlane unit = {request->angle, 0.0, 1.0, 0.0};
    StrainExtremes ex;
    Mask_Strain_Extremes(mask, &unit, &ex);
    double ylo = ex.conc_lo, yc = ex.conc_hi, ys = ex.steel_hi;
    double ecu = mask->conc_min, ec2 = mask->conc_pivot, esu = mask->steel_max;
    double d = request->d;
    double e, yhi, f;
    // The plane is laid through strain e at ylo and strain f at yhi. Up to d = 5 it goes from
    // uniform ec2 to ecu at ylo with zero at yc; d = 2.5 puts e halfway between ec2 and ecu, and f
    // at ec2 / 2.
    if (d <= 5.0) {
        if (d < 0.0)
            d = 0.0;
        e = ec2 + (ecu - ec2) * 0.2 * d;
        yhi = yc;
        f = (5.0 - d) * (ec2 * 0.2);
    } else if (d <= 6.0) {
        // The fibre of zero strain moves from the highest concrete to the highest steel, which
        // joins the ranges on either side without a jump.
        e = ecu;
        yhi = (6.0 - d) * yc + (d - 5.0) * ys;
        f = 0.0;
    } else if (d <= 16.0) {
        e = ecu;
        yhi = ys;
        f = esu * (d - 6.0) * 0.1;
    } else {
        // The steel stays at esu while the strain at ylo goes from ecu to esu. The factor is 1 /
        // 17, for the span from 16 to 33; larger d is cut off.
        if (d > 33.0)
            d = 33.0;
        e = ecu + (d - 16.0) * 0.058823529411764705 * (esu - ecu);
        yhi = ys;
        f = esu;
    }
    out->angle = request->angle;
    out->fourth = 0.0;
    // With ylo = -0.2, yhi = 0.3, e = -0.0035 and f = 0.0125 the strain is 0.0029 and the
    // curvature 0.032; 0.0029 - 0.2 * 0.032 gives back -0.0035. Without a positive depth a zero
    // plane is returned, still with 1.
    if (yhi > ylo) {
        out->strain = (f * ylo - e * yhi) / (ylo - yhi);
        out->curvature = (e - f) / (ylo - yhi);
    } else {
        out->strain = 0.0;
        out->curvature = 0.0;
    }
    return 1;
}

int Limit_Plane_Resultants(SectionMask* mask, const LimitParameters* request, double group_factor, double* out)
{
    if (mask == nullptr || request == nullptr || out == nullptr)
        return 0;
    StrainPlane p;
    if (!Limit_Strain_Plane(mask, request, &p))
        return 0;
    ResultantRecord r = {};
    // out is filled from the zeroed record even if the integration reports failure, so callers
    // must test the return value.
    int ok = Mask_Resultants(mask, &p, &r, group_factor, 1);
    out[0] = r.N;
    out[1] = r.My;
    out[2] = r.Mz;
    out[3] = r.R4;
    return ok;
}

int Limit_Plane_Extremes(SectionMask* mask, const LimitParameters* request, StrainExtremes* out)
{
    if (out == nullptr)
        return 0;
    StrainPlane p;
    if (!Limit_Strain_Plane(mask, request, &p))
        return 0;
    return Mask_Strain_Extremes(mask, &p, out);
}

int Plane_Through_Fibre_Strains(SectionMask* mask, const double* request, int flags, StrainPlane* out)
{
    if (mask == nullptr || request == nullptr || out == nullptr)
        return 0;
    double th = request[0];
    // The two unit planes show what each unknown adds at the fibres: pa for a strain of 1, and pb
    // for a curvature of 1, which gives the fibre's y.
    StrainPlane pa = {th, 1.0, 0.0, 0.0}, pb = {th, 0.0, 1.0, 0.0};
    StrainExtremes A, B;
    if (!Get_Mask_Strain_Extremes(mask, &pa, &A) || !Get_Mask_Strain_Extremes(mask, &pb, &B))
        return 0;
    double e = (flags & FIBRE_LOW_STEEL) ? A.steel_lo : A.conc_lo;
    double b = (flags & FIBRE_LOW_STEEL) ? B.steel_lo : B.conc_lo;
    double dd = (flags & FIBRE_HIGH_CONCRETE) ? A.conc_hi : A.steel_hi;
    double c = (flags & FIBRE_HIGH_CONCRETE) ? B.conc_hi : B.steel_hi;
    // Cramer's rule for two strains at two fibres. With fibres at y = -0.2 and 0.3 and wanted
    // strains -0.002 and 0.003, D is 0.5, the strain 0 and the curvature 0.01. Fibres at the same
    // y give D = 0 and no plane.
    double D = c * e - b * dd;
    if (D == 0.0)
        return 0;
    out->angle = th;
    out->strain = (c * request[1] - b * request[2]) / D;
    out->curvature = (e * request[2] - dd * request[1]) / D;
    out->fourth = 0.0;
    return 1;
}

// Tells how d reacts to a change of the plane: out[1] is its derivative by strain, out[2] by
// curvature, and out[0] and out[3] stay 0. Central differences by angle and by d give a 2 by 2
// matrix, which is then inverted.
int Limit_Plane_Stiffness(SectionMask* mask, const LimitParameters* request, double h, double* out)
{
    if (mask == nullptr || request == nullptr || out == nullptr)
        return 0;
    out[0] = out[1] = out[2] = out[3] = 0.0;
    double dth;
    // h is a fraction of the full ranges, 2 pi for the angle and 33 for d; the default 1e-4 gives
    // a step of 0.0033 in d.
    if (h <= 0.0) {
        dth = 0.0006283185307179586;
        h = 1e-4;
    } else {
        dth = 6.283185307179586 * h;
    }
    double dd = 33.0 * h;
    LimitParameters q[4] = {{request->angle - dth, request->d}, {request->angle + dth, request->d},
                            {request->angle, request->d - dd}, {request->angle, request->d + dd}};
    StrainPlane p[4];
    for (int i = 0; i < 4; i++)
        if (!Limit_Strain_Plane(mask, &q[i], &p[i]))
            return 0;
    double a = (p[1].strain - p[0].strain) * 0.5 / dth;
    double b = (p[1].curvature - p[0].curvature) * 0.5 / dth;
    double c = (p[3].strain - p[2].strain) * 0.5 / dd;
    double e = (p[3].curvature - p[2].curvature) * 0.5 / dd;
    // This is the negative of the determinant of the matrix with rows a, c and b, e, so the minus
    // sign falls on out[2] and not on out[1].
    double det = b * c - a * e;
    if (det != 0.0) {
        out[1] = b / det;
        out[2] = -a / det;
    } else {
        // In the singular case an entry still gets a plain reciprocal if the angle has no effect
        // on its component. Where neither reacts to the angle, a and b are 0 and both entries can
        // be set.
        if (a == 0.0 && c != 0.0)
            out[1] = 1.0 / c;
        if (e != 0.0 && b == 0.0)
            out[2] = 1.0 / e;
    }
    return 1;
}

/* ---------------------------------------------------------------------
   Convex hull of the limit strains
   --------------------------------------------------------------------- */

struct HullContext {
    ConvexHull* hull;
    MaskGroup* group;
    double lo, hi;
    int steel;
    double e0, ky, kz;        /* prestrain plane, Cartesian */
    double ymin, ymax;
    int full;
};

/* Adds a node's points once per group. */
static void Add_Hull_Node(HullContext* c, MaskNode* node)
{
    if (node == nullptr) {
        c->full = 1;
        return;
    }
    ConvexHull* h = c->hull;
    // Neighbouring edges share nodes, so a node can arrive twice for one group. Two groups on one
    // node keep separate points, since their laws and prestrains can differ.
    for (int i = 0; i < h->compression_count; i++)
        if (h->compression[i].node == node && h->compression[i].group == c->group)
            return;
    if (h->compression_count >= h->capacity || (c->steel && h->tension_count >= h->capacity)) {
        c->full = 1;
        return;
    }
    // The plane's strain comes on top of the prestrain, so the prestrain is taken off the limit:
    // -0.0035 with a prestrain of 0.001 leaves -0.0045. Steel enters both lists, other laws the
    // compression list alone.
    double pre = c->e0 + c->ky * node->y_rot + c->kz * node->z_rot;
    h->compression[h->compression_count++] = {node->y_rot, c->lo - pre, node, c->group};
    if (c->steel) {
        h->tension[h->tension_count++] = {node->y_rot, c->hi - pre, node, c->group};
    } else {
        if (node->y_rot < c->ymin)
            c->ymin = node->y_rot;
        if (node->y_rot > c->ymax)
            c->ymax = node->y_rot;
    }
}

/* Adds the start and end node of every edge of the context's area group;
   kept for other users of the hull, the hull itself walks the groups. */
static void Add_Area_Group_Hull_Points(HullContext* c)
{
    const PtrArray* items = (const PtrArray*)c->group->items;
    for (int i = 0; items != nullptr && i < items->count; i++) {
        MaskEdge* e = (MaskEdge*)items->items[i];
        if (e == nullptr) {
            c->full = 1;
            return;
        }
        Add_Hull_Node(c, e->start);
        Add_Hull_Node(c, e->end);
    }
}

// With b to the right of a, the result is positive when p lies above the line from a to b, 0 on it
// and negative below.
static double _Cross(const HullPoint& a, const HullPoint& b, const HullPoint& p)
{
    return (b.y - a.y) * (p.limit - a.limit) - (b.limit - a.limit) * (p.y - a.y);
}

/* Upper (sign +1) or lower (sign -1) hull of a point list, in place;
   returns the number of vertices packed to the front. */
static int _Hull_Of(HullPoint* pts, int n, int sign)
{
    if (n <= 0)
        return 0;
    std::sort(pts, pts + n, [](const HullPoint& a, const HullPoint& b) {
        return a.y < b.y || (a.y == b.y && a.limit < b.limit);
    });
    /* one representative per run of equal y: the largest limit for the
       upper hull, the smallest for the lower hull */
    int m = 0;
    for (int i = 0; i < n;) {
        int j = i;
        while (j + 1 < n && pts[j + 1].y == pts[i].y)
            j++;
        // Limits rise within a run, so its last entry is the largest. m never passes i, so packing
        // overwrites only entries already read.
        pts[m++] = sign > 0 ? pts[j] : pts[i];
        i = j + 1;
    }
    if (m == 1)
        return 1;
    HullPoint first = pts[0], last = pts[m - 1];
    int k = 1;   /* chain pts[0..k) */
    for (int i = 1; i < m - 1; i++) {
        HullPoint p = pts[i];
        if (sign * _Cross(first, last, p) <= 0.0)
            continue;
        // Drops the last kept vertex while p shows that the chain does not bend the right way
        // there; the equality removes points on a straight line too.
        while (k >= 2 && sign * _Cross(pts[k - 2], pts[k - 1], p) >= 0.0)
            k--;
        pts[k++] = p;
    }
    pts[k++] = last;
    return k;
}

int Convex_Hull(SectionMask* mask)
{
    if (mask == nullptr)
        return 0;
    // Room for one point per counted reference to a node, plus one for the pivot point, which
    // belongs to no node.
    int w = 1;
    for (int i = 0; i < Count_Mask_Nodes(mask); i++)
        w += Get_Element_References(Get_Mask_Node(mask, i));
    ConvexHull* h = mask->hull;
    if (h == nullptr || h->capacity < w) {
        // One block holds the header, two point lists and two slope lists. The slope lists have
        // one entry more, as n vertices are bounded by n + 1 slopes.
        size_t size = sizeof(ConvexHull) + 2 * (size_t)w * sizeof(HullPoint) + 2 * ((size_t)w + 1) * sizeof(double);
        ConvexHull* n = (ConvexHull*)Realloc_Tracked(LIMITS_SRC, 380, "null", h, size);
        if (n == nullptr) {
            Free_Tracked(LIMITS_SRC, 382, "null", h);
            mask->hull = nullptr;
            return 0;
        }
        h = n;
        mask->hull = h;
        h->capacity = w;
    }
    // The pointers lead into the block itself and must be set again on each call, because a resize
    // may have moved it.
    char* base = (char*)(h + 1);
    h->compression = (HullPoint*)base;
    h->tension = h->compression + h->capacity;
    h->compression_slopes = (double*)(h->tension + h->capacity);
    h->tension_slopes = h->compression_slopes + h->capacity + 1;
    h->angle = mask->angle;
    h->compression_count = h->tension_count = 0;
    // Cleared before the work starts, so each early return below leaves the hull marked invalid.
    mask->flags &= ~MASK_HULL_VALID;

    HullContext c = {};
    c.hull = h;
    c.ymin = UNBOUNDED;
    c.ymax = -UNBOUNDED;
    double conc_lower = -UNBOUNDED, pivot = -UNBOUNDED;
    int pivot_flag = 0;
    for (int gi = 0; gi < Count_Mask_Groups(mask); gi++) {
        MaskGroup* g = Get_Mask_Group(mask, gi);
        if (g == nullptr || g->law == nullptr)
            return 0;
        const StressStrainLine* line = g->law;
        c.group = g;
        c.e0 = c.ky = c.kz = 0.0;
        if (mask->flags & MASK_HULL_PRESTRAIN) {
            StrainPlane p = line->state.prestrain_plane;
            // Expresses the prestrain plane in the turned axes, so that ky and kz fit the y_rot
            // and z_rot used in Add_Hull_Node.
            p.angle -= h->angle;
            double cart[4];
            Plane_To_Cartesian(&p, cart);
            c.e0 = cart[0];
            c.ky = cart[1];
            c.kz = cart[2];
        }
        c.lo = -fabs(line->params[LAW_EPS_U]);
        c.steel = Law_Is_Steel_Like(line);
        if (c.steel) {
            c.hi = fabs(line->params[LAW_EPS_U]);
        } else {
            if (c.lo < line->params[LAW_EPS_D]) {
                pivot_flag = 1;
                if (line->params[LAW_EPS_D] > pivot)
                    pivot = line->params[LAW_EPS_D];
            }
            if (c.lo > conc_lower)
                conc_lower = c.lo;
        }
        const PtrArray* items = (const PtrArray*)g->items;
        switch (g->kind) {
        case GROUP_AREA:
            Add_Area_Group_Hull_Points(&c);
            break;
        case GROUP_LINES:
            for (int i = 0; items != nullptr && i < items->count && !c.full; i++) {
                const GroupLine* l = (const GroupLine*)items->items[i];
                if (l == nullptr || l->edge == nullptr) {
                    c.full = 1;
                    break;
                }
                Add_Hull_Node(&c, l->edge->start);
                Add_Hull_Node(&c, l->edge->end);
            }
            break;
        case GROUP_POINTS:
            for (int i = 0; items != nullptr && i < items->count && !c.full; i++) {
                const GroupPoint* p = (const GroupPoint*)items->items[i];
                if (p == nullptr) {
                    c.full = 1;
                    break;
                }
                Add_Hull_Node(&c, p->node);
            }
            break;
        default:
            break;
        }
        if (c.full)
            return 0;
    }
    // The extra point lies where the line from conc_lower at ymin to zero at ymax reaches the
    // pivot strain. Limits of -0.0035 and -0.002 give r = 3/7, and ymin = -0.3 with ymax = 0.4
    // then gives y = 0. Its node and group are null, which readers of the list must accept.
    if (pivot_flag && c.ymax >= c.ymin && conc_lower < 0.0 && pivot > conc_lower) {
        if (h->compression_count >= h->capacity)
            return 0;
        double r = (conc_lower - pivot) / conc_lower;
        double y = c.ymin * (1.0 - r) + c.ymax * r;
        h->compression[h->compression_count++] = {y, pivot, nullptr, nullptr};
    }
    h->compression_peak = h->diagonal_compression = h->diagonal_tension = h->tension_peak = -1;

    h->compression_count = _Hull_Of(h->compression, h->compression_count, +1);
    h->tension_count = _Hull_Of(h->tension, h->tension_count, -1);

    int nc = h->compression_count, nt = h->tension_count;
    const HullPoint* C = h->compression;
    const HullPoint* T = h->tension;
    if (nc > 0) {
        // s[k] is the slope from vertex k - 1 to vertex k, with unbounded values at both ends.
        // Vertex k thus covers the slopes from s[k + 1] up to s[k], which Get_Limit_Strain_Plane
        // relies on in its search.
        double* s = h->compression_slopes;
        s[0] = UNBOUNDED;
        for (int k = 1; k < nc; k++) {
            double dy = C[k].y - C[k - 1].y;
            s[k] = dy > 0.0 ? (C[k].limit - C[k - 1].limit) / dy : s[k - 1];
        }
        s[nc] = -UNBOUNDED;
        int peak = 0;
        for (int k = 1; k < nc; k++)
            if (C[k].limit > C[peak].limit)
                peak = k;
        h->compression_peak = peak;
    }
    if (nt > 0) {
        // On a lower hull the slopes rise with k, so the unbounded ends have the opposite signs.
        double* s = h->tension_slopes;
        s[nt] = UNBOUNDED;
        for (int k = nt - 2; k >= 0; k--) {
            double dy = T[k + 1].y - T[k].y;
            s[k + 1] = dy > 0.0 ? (T[k + 1].limit - T[k].limit) / dy : s[k + 2];
        }
        s[0] = -UNBOUNDED;
        int peak = 0;
        for (int k = 1; k < nt; k++)
            if (T[k].limit >= T[peak].limit)
                peak = k;
        h->tension_peak = peak;
    }
    h->start_slope = 0.0;
    h->end_slope = 0.0;
    if (nc > 0 && nt > 0) {
        int i = h->compression_peak, j = h->tension_peak;
        if (C[i].limit > T[j].limit)
            printf("Convex_Hull: Druck > Zug !!!\n");
        int hh = 0, o = nt - 1;
        int found = 0;
        if (i >= 0 && j < nt) {
            for (;;) {
                // a is _Cross of C[hh], T[o] and C[hh + 1] written out, and b is the same with T[o
                // - 1] as the third point. Both are worked out before hh moves, so they refer to
                // the same candidate diagonal.
                double a = 0.0;
                if (hh < i)
                    a = (C[hh + 1].y - C[hh].y) * (C[hh].limit - T[o].limit) +
                        (C[hh + 1].limit - C[hh].limit) * (T[o].y - C[hh].y);
                if (o <= j) {
                    if (a > 0.0)
                        hh++;
                    found = 1;
                    break;
                }
                double b = (T[o - 1].y - C[hh].y) * (C[hh].limit - T[o].limit) +
                           (T[o - 1].limit - C[hh].limit) * (T[o].y - C[hh].y);
                if (a > 0.0)
                    hh++;
                if (b >= 0.0) {
                    found = 1;
                    break;
                }
                o--;
                if (hh > i || o < j)
                    break;
            }
        }
        if (!found) {
            printf("Convex_Hull: Keine Diagonale gefunden !!!\n");
            hh = std::min(hh, i);
            o = std::max(o, j);
        }
        h->diagonal_compression = hh;
        h->diagonal_tension = o;
        if (hh >= 0 && hh < nc && o >= 0 && o < nt) {
            double dy = T[o].y - C[hh].y;
            // Two points at the same y have no finite slope, so 1.0 stands in.
            h->diagonal_slope = dy != 0.0 ? (T[o].limit - C[hh].limit) / dy : 1.0;
        }
    }
    mask->flags |= MASK_HULL_VALID;
    return 1;
}

// The points depend on the angle, so a valid hull is reused only if it was built at exactly the
// mask's present angle.
int Update_Convex_Hull(SectionMask* mask)
{
    if (mask == nullptr)
        return 0;
    if ((mask->flags & MASK_HULL_VALID) && mask->hull != nullptr && mask->hull->angle == mask->angle)
        return 1;
    return Convex_Hull(mask);
}

// Derives the curvature from d and lays the plane against a hull vertex. Without a hull it still
// returns 1 and leaves out untouched.
int Get_Limit_Strain_Plane(SectionMask* mask, const LimitParameters* request, StrainPlane* out)
{
    if (mask == nullptr || request == nullptr || out == nullptr)
        return 0;
    double system[3] = {mask->origin_y, mask->origin_z, mask->angle};
    if (request->angle != 0.0)
        mask->angle += request->angle;
    Prepare_Section_Mask(mask, 0);
    Update_Convex_Hull(mask);
    const ConvexHull* h = mask->hull;
    if (h != nullptr) {
        double d = request->d;
        double kappa;
        int vertex = -1;
        const HullPoint* list;
        int count;
        if (d <= 16.0) {
            double a = d > 0.0 ? d : 0.0;
            // The slope runs from start_slope at d = 0 to the diagonal's at d = 16. From 0 to a
            // diagonal of 0.032, d = 4 gives 0.008.
            kappa = h->start_slope + a * 0.0625 * (h->diagonal_slope - h->start_slope);
            list = h->compression;
            count = h->compression_count;
            const double* s = h->compression_slopes;
            int i = h->diagonal_compression, j = h->compression_peak;
            // Closes in from both ends on the vertex whose neighbouring slopes enclose kappa. If
            // none is found, vertex stays -1 and the strain stays 0.
            while (i >= 0 && i <= j) {
                if (kappa <= s[j]) { vertex = j; break; }
                if (kappa >= s[i + 1]) { vertex = i; break; }
                i++;
                j--;
            }
        } else {
            double a = d < 33.0 ? d : 33.0;
            kappa = h->diagonal_slope + (a - 16.0) * 0.058823529411764705 * (h->end_slope - h->diagonal_slope);
            list = h->tension;
            count = h->tension_count;
            const double* s = h->tension_slopes;
            int i = h->diagonal_tension, j = h->tension_peak;
            while (i >= 0 && i <= j) {
                if (kappa <= s[i + 1]) { vertex = i; break; }
                if (kappa >= s[j]) { vertex = j; break; }
                i++;
                j--;
            }
        }
        double e0 = 0.0;
        // Makes the line of slope kappa pass through the vertex: limit -0.0035 at y = -0.2 with
        // kappa = 0.008 gives -0.0035 + 0.0016 = -0.0019.
        if (vertex >= 0 && vertex < count)
            e0 = list[vertex].limit - kappa * list[vertex].y;
        out->angle = request->angle;
        out->strain = e0;
        out->curvature = kappa;
        out->fourth = 0.0;
    }
    Set_Mask_System_From(mask, system, 0);
    return 1;
}
