/* Integration of stresses over the groups of a section mask: polygon
   areas and lines edge by edge (Green's theorem, 3-point Gauss-Legendre per
   piece of a law segment), points, circles in horizontal slices (5-point
   rule over the angle), the resultants of a whole mask with their Jacobian,
   and the elastic section values of a mask from unit laws. */
#include "qeltextr/xmasque.h"

#include <cmath>
#include <cstring>

// Integrates the stresses of a law table over the groups of a mask and derives section values from
// the same integrators. The integrators read strain and curvature from effective_plane in the law
// state and let strain vary along y_rot only, so callers first turn the mask until that holds and
// afterwards turn moments and derivatives back. Mask_Resultants does this for the angle of the
// given plane, Integrate_Group once more when prestrain or a group plane tilts the strain, and
// both add to the caller's record. Section values feed one-segment unit laws through the same
// code. The mask system, the effective plane in each law line, PRESTRAIN_SCALE and the factor set
// are shared state; the mask system is put back after each turn.
static_assert(sizeof(ResultantRecord) == 20 * sizeof(double), "ResultantRecord is 20 doubles");

static const double TWO_PI = 6.283185307179586;

/* 3-point rule on [0, 1]: the abscissas are kept with these fourteen digits. */
static const double GAUSS3_T[3] = {0.11270166537926, 0.5, 0.88729833462074};
// The weights sum to 1, so a piece's integral is its length times the weighted sum. The rule is
// exact for polynomials up to degree five along the edge.
static const double GAUSS3_W[3] = {0.2777777777777778, 0.4444444444444444, 0.2777777777777778};

/* 5-point rule on [0, 1] with half weights, for circle slices. */
static const double GAUSS5_T[5] = {0.04691007703066802, 0.2307653449471585, 0.5,
                                   0.7692346550528415, 0.9530899229693319};
// With these weights summing to 1, Integrate_Circle multiplies by the angle range of the slice and
// by 2 for its full width.
static const double GAUSS5_W[5] = {0.1184634425280945, 0.239314335249683, 0.2844444444444445,
                                   0.239314335249683, 0.1184634425280945};

/* Jacobian entry J(r, c), rows (N, My, Mz, R4), columns (eps0, k1, k2, omega). */
static inline double& _J(ResultantRecord* r, int row, int col)
{
    // Storage is column by column: dMz/dk1 is row 2, column 1 and sits at J[6].
    return r->J[row + 4 * col];
}

/* ---------------------------------------------------------------------
   Edges of areas and lines
   --------------------------------------------------------------------- */

struct EdgeSums {
    // Integrals of stress, of stress times y and of stress times z. For areas they cover the strip
    // between the edge and the axis z = 0, still without the sign of the edge direction.
    double SN, Sy, Sz;
    // The same integrals with the tangent in place of the stress, weighted by 1, y, z, yy, yz and
    // zz. They fill the Jacobian and stay zero for constant law segments.
    double D1, Dy, Dz, Dyy, Dyz, Dzz;
};

// Adds one piece of an edge that lies wholly within segment S. Since strain does not depend on z,
// the integral over z is done in closed form, giving the factors z, z*z/2 and z*z*z/3, and only
// the integral along y needs a rule. Lines use the piece length instead of dy and take z as it is.
static void _Add_Piece(EdgeSums& e, const LawSegment& S, double eps0, double kap, double y1,
                       double z1, double y2, double z2, int area)
{
    double dy = y2 - y1, dz = z2 - z1;
    // Constant stress makes the integrands polynomials in the end coordinates, so closed formulas
    // replace the rule. The tangent is zero, hence nothing is added to the D sums.
    if (S.law_number == LAW_CONSTANT) {
        double fs;
        // Stress is the same over the whole segment, so the factor is taken once, at the segment's
        // upper end.
        Branch_Factors(S.strain_to, &fs, nullptr);
        double s0 = S.stress_base * fs;
        if (area) {
            // The minus sign makes an outline that runs counterclockwise, with y to the right and
            // z up, count positive. For a unit square with stress 1, the top edge gives SN = -1 *
            // (1 + 1) / 2 = -1; it runs towards smaller y, so the caller's factor is -f and N
            // grows by f.
            e.SN += -dy * s0 * (z1 + z2) / 2.0;
            e.Sy += -dy * s0 * (z1 * y1 + z2 * y2 + (z1 + z2) * (y1 + y2)) / 6.0;
            e.Sz += -dy * s0 * (z1 * z1 + z1 * z2 + z2 * z2) / 3.0 / 2.0;
        } else {
            double len = sqrt(dy * dy + dz * dz);
            e.SN += len * s0;
            e.Sy += len * s0 * (y1 + y2) / 2.0;
            e.Sz += len * s0 * (z1 + z2) / 2.0;
        }
        return;
    }
    double len = area ? 0.0 : sqrt(dy * dy + dz * dz);
    for (int i = 0; i < 3; i++) {
        double y = y1 + GAUSS3_T[i] * dy;
        double z = z1 + GAUSS3_T[i] * dz;
        double eps = eps0 + kap * y;
        double fs, ft;
        double fe = Branch_Factors(eps, &fs, &ft);
        // x is the position within the segment. The strain is scaled by fe first because the
        // segment limits are held in scaled strain.
        double x = (eps * fe - S.strain_from) * S.strain_scale;
        double sig = S.stress_base + S.stress_range * Law_Value(S.law_number, x, S.exponent);
        // Chain rule: the slope of the law with respect to x times strain_scale gives the slope
        // per unit of scaled strain. The factor ft, applied through wt, completes the tangent.
        double T = S.strain_scale * S.stress_range * Law_Slope(S.law_number, x, S.exponent);
        double ws = GAUSS3_W[i] * fs;
        double wt = GAUSS3_W[i] * ft;
        if (area) {
            double a = -dy * ws * z * sig;
            e.SN += a;
            e.Sy += a * y;
            e.Sz += a * z / 2.0;
            double d = -dy * wt * z * T;
            e.D1 += d;
            e.Dy += d * y;
            e.Dz += d * z / 2.0;
            e.Dyy += d * y * y;
            e.Dyz += d * y * z / 2.0;
            e.Dzz += d * z * z / 3.0;
        } else {
            double a = len * ws * sig;
            e.SN += a;
            e.Sy += a * y;
            e.Sz += a * z;
            double d = len * wt * T;
            e.D1 += d;
            e.Dy += d * y;
            e.Dz += d * z;
            e.Dyy += d * y * y;
            e.Dyz += d * y * z;
            e.Dzz += d * z * z;
        }
    }
}

/* Walks the edge from A (smaller y) to B over the segment table, cutting it
   where the strain crosses a segment end. */
static void _Walk_Edge(const LawState* st, double yA, double zA, double yB, double zB, int area,
                       EdgeSums& e)
{
    // The walk needs a curvature that is not negative, so that strain does not fall from A to B,
    // and segments in rising order of strain_to. With zero curvature both ends have equal strain
    // and the edge is never cut.
    double eps0 = st->effective_plane.strain, kap = st->effective_plane.curvature;
    double eA = eps0 + kap * yA, eB = eps0 + kap * yB;
    eA *= Branch_Factors(eA, nullptr, nullptr);
    eB *= Branch_Factors(eB, nullptr, nullptr);
    double yC = yA, zC = zA, eC = eA;
    for (int k = 0; k < st->segment_count && k < MAX_LAW_SEGMENTS; k++) {
        const LawSegment& S = st->segments[k];
        // Segments that end at or below the current strain are passed over, so a strain exactly on
        // a limit belongs to the next segment here. If the strain lies beyond the last limit,
        // nothing is added.
        if (eC >= S.strain_to)
            continue;
        double yE = yB, zE = zB;
        int at_end = 1;
        if (S.strain_to < eB) {
            // The divisor is positive because eC < strain_to < eB. Example with factors of 1, eps0
            // = -1, curvature 1 and y from 0 to 4: strains run from -1 to 3, a limit at 0 gives q
            // = 0.25 and a cut at y = 1; a next limit at 1 gives q = 1/3 of the remaining 3, so y
            // = 2.
            double q = (S.strain_to - eC) / (eB - eC);
            yE = yC + q * (yB - yC);
            zE = zC + q * (zB - zC);
            at_end = 0;
        }
        // A negative law number marks a segment without stress. Its piece is skipped, but the walk
        // still moves past it so that later segments start at the right place.
        if (S.law_number >= 0)
            _Add_Piece(e, S, eps0, kap, yC, zC, yE, zE, area);
        if (at_end)
            return;
        // The next piece starts at the cut, with the strain set to the limit itself rather than
        // recomputed, so rounding cannot leave a sliver in the finished segment.
        yC = yE;
        zC = zE;
        eC = S.strain_to;
    }
}

// Maps the sums to the record's signs: My is the integral of stress times z, Mz is minus that of
// stress times y. In the Jacobian k1 raises strain with y and k2 raises it with z, which is why
// the Mz row is subtracted throughout.
static void _Add_Edge_Sums(ResultantRecord* r, const EdgeSums& e, double u, int flags)
{
    r->N += u * e.SN;
    r->My += u * e.Sz;
    r->Mz -= u * e.Sy;
    if (flags & INTEGRATE_DERIVATIVES) {
        _J(r, 0, 0) += u * e.D1;
        _J(r, 1, 0) += u * e.Dz;
        _J(r, 2, 0) -= u * e.Dy;
        _J(r, 0, 1) += u * e.Dy;
        _J(r, 1, 1) += u * e.Dyz;
        _J(r, 2, 1) -= u * e.Dyy;
        _J(r, 0, 2) += u * e.Dz;
        _J(r, 1, 2) += u * e.Dzz;
        _J(r, 2, 2) -= u * e.Dyz;
    }
}

// Adds the share of one directed outline edge to the record. Only the sum over a closed outline is
// an area integral; a single edge gives the strip down to z = 0. A group plane that is active also
// adds R4 and the omega row and column.
int Integrate_Area_Edge(const GroupStrainPlane* gp, const LawState* st, const MaskNode* start,
                        const MaskNode* end, double f, ResultantRecord* record, int flags)
{
    if (st == nullptr || start == nullptr || end == nullptr || record == nullptr)
        return 0;
    // An edge parallel to z has dy = 0 and contributes nothing to the outline integral, so this
    // counts as success.
    if (start->y_rot == end->y_rot)
        return 1;
    double u;
    const MaskNode *A, *B;
    // _Walk_Edge needs rising y, so a falling edge is walked backwards and its direction goes into
    // the sign of u.
    if (start->y_rot < end->y_rot) {
        u = f;
        A = start;
        B = end;
    } else {
        u = -f;
        A = end;
        B = start;
    }
    EdgeSums e = {};
    _Walk_Edge(st, A->y_rot, A->z_rot, B->y_rot, B->z_rot, 1, e);
    _Add_Edge_Sums(record, e, u, flags);
    if (Group_Plane_Active(gp)) {
        double g0 = gp->eps0, g1 = gp->ky, g2 = gp->kz;
        // R4 is the integral of stress times w, where w = g0 + g1 y + g2 z. That integral splits
        // into the three stress sums already at hand.
        record->R4 += u * (g0 * e.SN + g1 * e.Sy + g2 * e.Sz);
        if (flags & INTEGRATE_DERIVATIVES) {
            // W, Wy and Wz are the tangent integrals weighted by w, w y and w z. They serve both
            // the R4 row and the omega column.
            double W = g0 * e.D1 + g1 * e.Dy + g2 * e.Dz;
            double Wy = g0 * e.Dy + g1 * e.Dyy + g2 * e.Dyz;
            double Wz = g0 * e.Dz + g1 * e.Dyz + g2 * e.Dzz;
            _J(record, 3, 0) += u * W;
            _J(record, 3, 1) += u * Wy;
            _J(record, 3, 2) += u * Wz;
            // Omega enters the strain as minus omega times w, so this column has the opposite sign
            // to the strain and curvature columns; for Mz the two minus signs cancel.
            _J(record, 0, 3) -= u * W;
            _J(record, 1, 3) -= u * Wz;
            _J(record, 2, 3) += u * Wy;
            _J(record, 3, 3) -= u * (g0 * W + g1 * Wy + g2 * Wz);
        }
    }
    return 1;
}

static void _Line_Items(const LawState* st, const PtrArray* lines, double f, ResultantRecord* r, int flags)
{
    for (int i = 0; lines != nullptr && i < lines->count; i++) {
        const GroupLine* gl = (const GroupLine*)lines->items[i];
        // Lines without an edge or without one of its nodes are left out and do not make the
        // integration fail.
        if (gl == nullptr || gl->edge == nullptr || gl->edge->start == nullptr || gl->edge->end == nullptr)
            continue;
        const MaskNode* A = gl->edge->start;
        const MaskNode* B = gl->edge->end;
        // Swapping the ends gives the rising y that the walk needs. Unlike an outline edge, a line
        // has no direction, so the sign stays. Lines parallel to z count too, since their length
        // is not zero.
        if (B->y_rot < A->y_rot) {
            const MaskNode* t = A;
            A = B;
            B = t;
        }
        EdgeSums e = {};
        _Walk_Edge(st, A->y_rot, A->z_rot, B->y_rot, B->z_rot, 0, e);
        _Add_Edge_Sums(r, e, f * gl->thickness, flags);
    }
}

// Variant for a plain array of N, My and Mz: it adds to the three values, makes no derivatives and
// touches no further element.
int Integrate_Lines(const LawState* st, const PtrArray* lines, double* record, double f)
{
    if (st == nullptr || record == nullptr)
        return 0;
    ResultantRecord r = {};
    _Line_Items(st, lines, f, &r, 0);
    record[0] += r.N;
    record[1] += r.My;
    record[2] += r.Mz;
    return 1;
}

// Adds to a full record. There is no group plane argument, so R4 and its Jacobian entries stay as
// they are.
int Integrate_Line_Group(const LawState* st, const PtrArray* lines, double f, ResultantRecord* record,
                         int flags)
{
    if (st == nullptr || record == nullptr)
        return 0;
    _Line_Items(st, lines, f, record, flags);
    return 1;
}

/* ---------------------------------------------------------------------
   Points and circles
   --------------------------------------------------------------------- */

static const LawSegment* _Find_Segment(const LawState* st, double strain)
{
    // The first limit not below the strain wins, so the segments must be in rising order. A strain
    // exactly on a limit takes the lower segment, while the edge walk takes the upper one. Null
    // means the strain is above all limits.
    for (int i = 0; i < st->segment_count && i < MAX_LAW_SEGMENTS; i++)
        if (st->segments[i].strain_to >= strain)
            return &st->segments[i];
    return nullptr;
}

// Each point counts as its area times f, concentrated at its node, with the stress taken from the
// law at that node's strain. The derivative entries follow the same signs as those of areas and
// lines.
int Integrate_Points(const GroupStrainPlane* gp, const LawState* st, const PtrArray* points, double f,
                     ResultantRecord* r, int flags)
{
    if (st == nullptr || r == nullptr)
        return 0;
    int with_plane = Group_Plane_Active(gp);
    double eps0 = st->effective_plane.strain, kap = st->effective_plane.curvature;
    for (int i = 0; points != nullptr && i < points->count; i++) {
        const GroupPoint* p = (const GroupPoint*)points->items[i];
        if (p == nullptr || p->node == nullptr)
            continue;
        double y = p->node->y_rot, z = p->node->z_rot;
        double w = with_plane ? gp->eps0 + gp->ky * y + gp->kz * z : 0.0;
        double eps = eps0 + kap * y;
        double fs, ft;
        eps *= Branch_Factors(eps, &fs, &ft);
        const LawSegment* S = _Find_Segment(st, eps);
        // A point beyond the table or in a segment without stress carries nothing and is passed
        // over.
        if (S == nullptr || S->law_number < 0)
            continue;
        double P = f * p->area;
        double x = (eps - S->strain_from) * S->strain_scale;
        double F = fs * P * (S->stress_base + S->stress_range * Law_Value(S->law_number, x, S->exponent));
        r->N += F;
        r->My += F * z;
        r->Mz -= F * y;
        if (with_plane)
            r->R4 += F * w;
        // A constant segment has no tangent, so the slope evaluation is spared.
        if ((flags & INTEGRATE_DERIVATIVES) && S->law_number != LAW_CONSTANT) {
            double D = ft * P * S->strain_scale * S->stress_range * Law_Slope(S->law_number, x, S->exponent);
            _J(r, 0, 0) += D;
            _J(r, 1, 0) += D * z;
            _J(r, 2, 0) -= D * y;
            _J(r, 0, 1) += D * y;
            _J(r, 1, 1) += D * y * z;
            _J(r, 2, 1) -= D * y * y;
            _J(r, 0, 2) += D * z;
            _J(r, 1, 2) += D * z * z;
            _J(r, 2, 2) -= D * y * z;
            if (with_plane) {
                _J(r, 3, 0) += D * w;
                _J(r, 3, 1) += D * y * w;
                _J(r, 3, 2) += D * z * w;
                _J(r, 0, 3) -= D * w;
                _J(r, 1, 3) -= D * z * w;
                _J(r, 2, 3) += D * y * w;
                _J(r, 3, 3) -= D * w * w;
            }
        }
    }
    return 1;
}

// Cuts the circle into slices of constant y, using y = yc - r cos(phi) with phi from 0 at the
// lowest point to pi at the highest. Strain then rises with phi for a curvature that is not
// negative, and the segments are walked as in _Walk_Edge.
int Integrate_Circle(const LawState* st, const MaskGroup* circle, ResultantRecord* rec, double f, int flags)
{
    if (st == nullptr || circle == nullptr || rec == nullptr || circle->kind != GROUP_CIRCLE)
        return 0;
    // For a circle, items is the centre node itself and not an array as in the other kinds.
    const MaskNode* c = (const MaskNode*)circle->items;
    if (c == nullptr)
        return 0;
    double r = circle->radius;
    if (r == 0.0)
        return 1;
    if (r < 0.0) {   /* a hole */
        r = -r;
        f = -f;
    }
    double yc = c->y_rot, zc = c->z_rot;
    double eps0 = st->effective_plane.strain, kap = st->effective_plane.curvature;
    double elo = eps0 + kap * (yc - r), ehi = eps0 + kap * (yc + r);
    elo *= Branch_Factors(elo, nullptr, nullptr);
    ehi *= Branch_Factors(ehi, nullptr, nullptr);
    double phi_p = 0.0, ec = elo;
    double Nc = 0.0, Yc = 0.0, D1 = 0.0, Dy = 0.0, Dyy = 0.0, Dhh = 0.0;
    for (int k = 0; k < st->segment_count && k < MAX_LAW_SEGMENTS; k++) {
        const LawSegment& S = st->segments[k];
        if (ec >= S.strain_to)
            continue;
        double phi = M_PI;
        int last = 1;
        if (S.strain_to < ehi) {
            // d is the distance from the limit's y up to the centre, so cos(phi) = d / r.
            // Curvature is not zero here: with zero curvature elo equals ehi, and no limit can lie
            // between them.
            double d = yc - (S.strain_to - eps0) * (1.0 / kap);
            double q = r * r - d * d;
            // Rounding can bring d slightly beyond r, so the root's argument is held at zero or
            // above.
            phi = atan2(sqrt(q > 0.0 ? q : 0.0), d);
            last = 0;
        }
        if (S.law_number < 0) {
            if (last)
                break;
            phi_p = phi;
            ec = S.strain_to;
            continue;
        }
        double dphi = phi - phi_p;
        if (S.law_number == LAW_CONSTANT) {
            double fs;
            Branch_Factors(S.strain_to, &fs, nullptr);
            double s0 = S.stress_base * fs;
            // Q is the integral of 2 sin(phi)^2 over the slice range, and r * r * Q is the slice
            // area. For the full circle dphi = pi, the sine term vanishes, Q = pi and the area is
            // pi * r * r.
            double Q = dphi - cos(phi + phi_p) * sin(dphi);
            double sp = sin(phi_p), sf = sin(phi);
            Nc += s0 * r * r * Q;
            Yc += s0 * r * r * (yc * Q + (sp * sp * sp - sf * sf * sf) * 2.0 * r / 3.0);
        } else {
            double G = 2.0 * dphi;
            for (int i = 0; i < 5; i++) {
                double ph = phi_p + GAUSS5_T[i] * dphi;
                double ci = cos(ph);
                double yi = yc - r * ci;
                // The product r (r - r cos)(1 + cos) equals r * r * sin(phi)^2: half the slice
                // width times the change of y per unit of phi. G brings in the factor 2 for the
                // other half.
                double H = GAUSS5_W[i] * r * (r - r * ci) * (1.0 + ci);
                double eps = eps0 + kap * yi;
                double fs, ft;
                double fe = Branch_Factors(eps, &fs, &ft);
                double x = (eps * fe - S.strain_from) * S.strain_scale;
                double sig = S.stress_base + S.stress_range * Law_Value(S.law_number, x, S.exponent);
                double T = S.strain_scale * S.stress_range * Law_Slope(S.law_number, x, S.exponent);
                Nc += G * H * fs * sig;
                Yc += G * H * fs * sig * yi;
                D1 += G * H * ft * T;
                Dy += G * H * ft * T * yi;
                Dyy += G * H * ft * T * yi * yi;
                // The last two factors multiply to the square of the half width h. A slice has a
                // mean z * z of zc * zc + h * h / 3 about the origin, which is where Dhh / 3 comes
                // from below.
                Dhh += G * H * ft * T * (r * ci + r) * (r - r * ci);
            }
        }
        if (last)
            break;
        phi_p = phi;
        ec = S.strain_to;
    }
    rec->N += f * Nc;
    // Slices are symmetric about zc, so the moment over z is zc times the force.
    rec->My += f * zc * Nc;
    rec->Mz -= f * Yc;
    if (flags & INTEGRATE_DERIVATIVES) {
        _J(rec, 0, 0) += f * D1;
        _J(rec, 1, 0) += f * zc * D1;
        _J(rec, 2, 0) -= f * Dy;
        _J(rec, 0, 1) += f * Dy;
        _J(rec, 1, 1) += f * zc * Dy;
        _J(rec, 2, 1) -= f * Dyy;
        _J(rec, 0, 2) += f * zc * D1;
        _J(rec, 1, 2) += f * (zc * zc * D1 + Dhh / 3.0);
        _J(rec, 2, 2) -= f * zc * Dy;
    }
    return 1;
}

/* Runs the integrator of the group's kind; 0 for an unknown kind. */
static int _Integrate_Kind(const LawState* st, const MaskGroup* g, double w, ResultantRecord* r,
                           int flags, const GroupStrainPlane* gp)
{
    // Circles and lines receive no group plane and leave R4 alone. Integrate_Group passes null for
    // all kinds and forms R4 itself from N, My and Mz.
    switch (g->kind) {
    case GROUP_POINTS:
        return Integrate_Points(gp, st, (const PtrArray*)g->items, w, r, flags);
    case GROUP_AREA: {
        const PtrArray* edges = (const PtrArray*)g->items;
        for (int i = 0; edges != nullptr && i < edges->count; i++) {
            const MaskEdge* e = (const MaskEdge*)edges->items[i];
            // Empty entries are skipped, and the result of a single edge does not change the
            // group's result.
            if (e != nullptr)
                Integrate_Area_Edge(gp, st, e->start, e->end, w, r, flags);
        }
        return 1;
    }
    case GROUP_CIRCLE:
        return Integrate_Circle(st, g, r, w, flags);
    case GROUP_LINES:
        return Integrate_Line_Group(st, (const PtrArray*)g->items, w, r, flags);
    default:
        return 0;
    }
}

/* ---------------------------------------------------------------------
   Program-wide factor set and prestrain scale
   --------------------------------------------------------------------- */

double PRESTRAIN_SCALE = 1.0;

// Factors for N, My, Mz and R4, in that order, shared by the whole program. They are all 1 while
// the set is inactive.
static double FACTOR_SET[4] = {1.0, 1.0, 1.0, 1.0};
static int FACTOR_SET_ACTIVE = 0;

// Copies four factors and switches the set on. A null pointer resets them to 1 and switches it
// off.
int Set_Factor_Set(const double* factors)
{
    if (factors != nullptr) {
        for (int i = 0; i < 4; i++)
            FACTOR_SET[i] = factors[i];
        FACTOR_SET_ACTIVE = 1;
    } else {
        for (double& s : FACTOR_SET)
            s = 1.0;
        FACTOR_SET_ACTIVE = 0;
    }
    return 1;
}

/* With out: the stored factors, and out when the set is active, else null.
   Without out: non-null exactly when a set is active. */
const double* Get_Factor_Set(double* out)
{
    if (out != nullptr) {
        for (int i = 0; i < 4; i++)
            out[i] = FACTOR_SET[i];
        return FACTOR_SET_ACTIVE ? out : nullptr;
    }
    return FACTOR_SET_ACTIVE ? FACTOR_SET : nullptr;
}

// Multiplies the four values one by one and writes the result into a.
int Multiply_Resultants(double* a, const double* b)
{
    if (a == nullptr || b == nullptr)
        return 0;
    for (int i = 0; i < 4; i++)
        a[i] *= b[i];
    return 1;
}

int Apply_Factor_Set(double* values)
{
    if (values == nullptr)
        return 0;
    if (FACTOR_SET_ACTIVE)
        Multiply_Resultants(values, FACTOR_SET);
    return 1;
}

/* ---------------------------------------------------------------------
   Resultants of a mask
   --------------------------------------------------------------------- */

/* Turns the moments and their derivatives of a record from a system turned
   by theta back into the unturned system: (a, b) -> (c a + s b, c b - s a)
   with c = cos(theta), s = sin(-theta). */
static void _Turn_Back(ResultantRecord* r, double theta, int flags, int omega_pairs)
{
    // s carries the opposite sign of the angle. For theta = 90 degrees c = 0 and s = -1, so (My,
    // Mz) becomes (-Mz, My).
    double c = cos(theta), s = sin(-theta);
    auto pair = [c, s](double& a, double& b) {
        double na = c * a + s * b;
        double nb = c * b - s * a;
        a = na;
        b = nb;
    };
    pair(r->My, r->Mz);
    if (flags & INTEGRATE_DERIVATIVES) {
        // The moment rows of the eps0 column and the curvature columns of the N row need one turn
        // each. The 2 by 2 block of moments against curvatures needs two: first its rows, then its
        // columns.
        pair(_J(r, 1, 0), _J(r, 2, 0));
        pair(_J(r, 0, 1), _J(r, 0, 2));
        pair(_J(r, 1, 1), _J(r, 2, 1));
        pair(_J(r, 1, 2), _J(r, 2, 2));
        pair(_J(r, 1, 1), _J(r, 1, 2));
        pair(_J(r, 2, 1), _J(r, 2, 2));
        if (omega_pairs) {
            pair(_J(r, 3, 1), _J(r, 3, 2));
            pair(_J(r, 1, 3), _J(r, 2, 3));
        }
    }
}

// Adds one group under one law line to the record. The plane is taken in the current mask system
// and its angle is not applied here, so the caller must have turned the mask, as Mask_Resultants
// does. Prestrain and the group plane are combined with it into one effective strain plane.
int Integrate_Group(SectionMask* mask, StressStrainLine* line, const StrainPlane* plane, MaskGroup* group,
                    double weight, ResultantRecord* record, int flags)
{
    if (mask == nullptr || line == nullptr || group == nullptr || record == nullptr)
        return 0;
    if (group->kind < GROUP_POINTS || group->kind > GROUP_LINES)
        return 0;
    if (weight == 0.0)
        return 1;
    static const StrainPlane ZERO_PLANE = {0.0, 0.0, 0.0, 0.0};
    if (plane == nullptr)
        plane = &ZERO_PLANE;
    double system[3] = {mask->origin_y, mask->origin_z, mask->angle};
    int group_plane = (mask->options.flags & LAWOPT_GROUP_PLANES) &&
                      Group_Plane_Active(&group->strain_plane);
    const StrainPlane& pre = line->state.prestrain_plane;
    int prestrain = pre.strain != 0.0 || pre.curvature != 0.0;
    // The effective plane is written into the line's own state, where the integrators look for it,
    // and stays there after the return.
    LawState* st = &line->state;

    double g[4] = {0.0, 0.0, 0.0, 0.0};
    if (group_plane) {
        double gin[4] = {group->strain_plane.eps0, group->strain_plane.ky, group->strain_plane.kz, 0.0};
        // Brings the group plane into the current mask system, so that it matches the y_rot and
        // z_rot of the nodes.
        Transform_Cartesian_Plane(gin, system[0], system[1], system[2], g);
    }

    // Without prestrain or group plane the strain already varies along y_rot only, and the group
    // can go straight into the caller's record.
    if (!prestrain && !group_plane) {
        st->effective_plane = *plane;
        return _Integrate_Kind(st, group, weight, record, flags, nullptr);
    }

    double theta_e = 0.0;
    StrainPlane eff = *plane;
    if (prestrain || (group_plane && plane->fourth != 0.0)) {
        // The given plane starts the sum with angle 0, because the mask is already turned to its
        // direction.
        StrainPlane sum = {0.0, plane->strain, plane->curvature, 0.0};
        if (prestrain) {
            StrainPlane p = pre;
            p.strain *= PRESTRAIN_SCALE;
            p.curvature *= PRESTRAIN_SCALE;
            Add_Strain_Planes(&sum, &p, &sum);
        }
        if (group_plane && plane->fourth != 0.0) {
            StrainPlane gs;
            Scaled_Group_Plane(g, plane->fourth, &gs);
            Add_Strain_Planes(&sum, &gs, &sum);
        }
        eff = sum;
        theta_e = sum.angle;
        eff.angle = 0.0;
        eff.fourth = 0.0;
    }
    st->effective_plane = eff;

    int turned = 0;
    // The summed strain now rises along a direction theta_e away from y_rot, so the mask is turned
    // by that much. With zero curvature the strain is uniform and no turn is needed.
    if (eff.curvature != 0.0 && fabs(theta_e) > 1e-10) {
        Set_Mask_System(mask, system[0], system[1], system[2] + theta_e, 0);
        Prepare_Section_Mask(mask, 0);
        if (group_plane) {
            double gt[4];
            // The group plane must follow the turn, or R4 below would mix two coordinate systems.
            Transform_Cartesian_Plane(g, 0.0, 0.0, theta_e, gt);
            memcpy(g, gt, sizeof(g));
        }
        turned = 1;
    }

    ResultantRecord priv = {};
    // A private record is used when the result still has to be turned or extended by R4. Doing
    // that on the caller's record would also change what earlier groups put there.
    ResultantRecord* target = (group_plane || turned) ? &priv : record;
    int ok = _Integrate_Kind(st, group, weight, target, flags, nullptr);

    if (group_plane) {
        double g0 = g[0], g1 = g[1], g2 = g[2];
        // Integral of stress times w, rebuilt from the resultants. My holds the z moment, and Mz
        // the negative y moment, hence the minus sign.
        priv.R4 = g0 * priv.N + g2 * priv.My - g1 * priv.Mz;
        if (flags & INTEGRATE_DERIVATIVES) {
            // The R4 row is the same combination of the rows above it. It must come first, since
            // the omega column is read off it and the corner entry in turn uses that column.
            for (int c = 0; c < 3; c++)
                _J(&priv, 3, c) = g0 * _J(&priv, 0, c) + g2 * _J(&priv, 1, c) - g1 * _J(&priv, 2, c);
            _J(&priv, 0, 3) = -_J(&priv, 3, 0);
            _J(&priv, 1, 3) = -_J(&priv, 3, 2);
            _J(&priv, 2, 3) = _J(&priv, 3, 1);
            _J(&priv, 3, 3) = g0 * _J(&priv, 0, 3) + g2 * _J(&priv, 1, 3) - g1 * _J(&priv, 2, 3);
        }
    }
    // Comes after R4 is formed, because g and the moments are then in the same turned system.
    if (turned)
        _Turn_Back(&priv, theta_e, flags, group_plane);
    if (target == &priv)
        Add_Resultant_Records(record, &priv, record);

    if (turned) {
        Set_Mask_System_From(mask, system, 0);
        Prepare_Section_Mask(mask, 0);
    }
    return ok;
}

// Sums all groups of the mask. The record must be zero on entry: turning back and the factor set
// act on the whole record, including anything it held before. A group that fails gives the result
// 0, but the others are still added.
int Mask_Resultants(SectionMask* mask, const StrainPlane* plane, ResultantRecord* record,
                    double group_factor, int flags)
{
    if (mask == nullptr || plane == nullptr || record == nullptr)
        return 0;
    double system[3] = {mask->origin_y, mask->origin_z, mask->angle};
    double theta = plane->angle;
    if (theta != 0.0)
        Set_Mask_System(mask, system[0], system[1], system[2] + theta, 0);
    Prepare_Section_Mask(mask, 0);
    int ok = 1;
    for (int i = 0; i < Count_Mask_Groups(mask); i++) {
        MaskGroup* g = Get_Mask_Group(mask, i);
        if (g == nullptr || g->law == nullptr) {
            ok = 0;
            continue;
        }
        StressStrainLine* line = g->law;
        double weight = g->options.value;
        // group_factor applies only to groups with a steel-like law whose options carry flags.
        if (Law_Is_Steel_Like(line) && g->options.flags != 0)
            weight *= group_factor;
        if (!Integrate_Group(mask, line, plane, g, weight, record, flags)) {
            ok = 0;
            continue;
        }
        // A second law can act on the same group, weighted by base_factor. With base_factor = -1,
        // for example, the stress of the base law is taken away over that group. A line that names
        // itself as base is not counted twice.
        if (line->base != nullptr && line->base != line && line->base_factor != 0.0) {
            ResultantRecord base = {};
            if (Integrate_Group(mask, line->base, plane, g, line->base_factor * weight, &base, flags))
                Add_Resultant_Records(record, &base, record);
            else
                ok = 0;
        }
    }
    if (theta != 0.0) {
        _Turn_Back(record, theta, flags, (mask->options.flags & LAWOPT_GROUP_PLANES) != 0);
        Set_Mask_System_From(mask, system, 0);
    }
    if (FACTOR_SET_ACTIVE) {
        const double* s = FACTOR_SET;
        record->N *= s[0];
        record->My *= s[1];
        record->Mz *= s[2];
        record->R4 *= s[3];
        if (flags & INTEGRATE_DERIVATIVES) {
            // For each strain unknown, the row of the resultant it belongs to. The unknowns are
            // scaled by the same factors as their resultants, so entry (r, c) gets both factors.
            static const int PAIRED[4] = {0, 2, 1, 3};   /* eps0-N, k1-Mz, k2-My, omega-R4 */
            for (int c = 0; c < 4; c++)
                for (int r = 0; r < 4; r++) {
                    double& j = _J(record, r, c);
                    // A zero factor clears its row and column, and 1e-6 in the paired entry keeps
                    // them from being all zero. With factors 1, 1, 0, 1 the Mz row and the k1
                    // column vanish except for J(2, 1) = 1e-6.
                    if (r == PAIRED[c])
                        j = s[r] != 0.0 ? j * s[r] * s[r] : 1e-6;
                    else
                        j *= s[r] * s[PAIRED[c]];
                }
        }
    }
    return ok;
}

int Mask_Resultants_With_Derivatives(SectionMask* mask, const StrainPlane* plane, double group_factor,
                                     ResultantRecord* record)
{
    if (record == nullptr)
        return 0;
    // Clears the record before the other checks, so a missing mask or plane leaves zeros and not
    // old values.
    memset(record, 0, sizeof(*record));
    if (mask == nullptr || plane == nullptr)
        return 0;
    return Mask_Resultants(mask, plane, record, group_factor, 255);
}

int Mask_Resultant_Values(SectionMask* mask, const StrainPlane* plane, double group_factor, double* out)
{
    if (out == nullptr)
        return 0;
    ResultantRecord r = {};
    int ok = 0;
    if (mask != nullptr && plane != nullptr)
        ok = Mask_Resultants(mask, plane, &r, group_factor, 1);
    // Written on failure as well; without a mask or plane the four values are zero.
    out[0] = r.N;
    out[1] = r.My;
    out[2] = r.Mz;
    out[3] = r.R4;
    return ok;
}

/* ---------------------------------------------------------------------
   Point services
   --------------------------------------------------------------------- */

int Point_Strain_Stress(const SectionMask*, const MaskGroup* group, const StrainPlane* plane, double y,
                        double z, double* strain, double* stress)
{
    static const StrainPlane ZERO_PLANE = {0.0, 0.0, 0.0, 0.0};
    if (plane == nullptr)
        plane = &ZERO_PLANE;
    if (strain == nullptr && stress == nullptr)
        return 1;
    // y and z are in the unturned system, so the plane's direction comes in through its angle here
    // instead of a turn of the mask. The prestrain below uses its own angle in the same way.
    double eps = plane->strain + plane->curvature * (y * cos(plane->angle) + z * sin(plane->angle));
    const StressStrainLine* line = group != nullptr ? group->law : nullptr;
    if (line != nullptr) {
        const StrainPlane& p = line->state.prestrain_plane;
        if (p.strain != 0.0 || p.curvature != 0.0)
            eps += (p.strain + p.curvature * (y * cos(p.angle) + z * sin(p.angle))) * PRESTRAIN_SCALE;
    }
    if (group != nullptr) {
        const GroupStrainPlane& g = group->strain_plane;
        // The fourth component reduces the strain by its multiple of the group plane, the same
        // sign as in the omega column of the Jacobian.
        eps -= plane->fourth * (g.eps0 + g.ky * y + g.kz * z);
    }
    if (strain != nullptr)
        *strain = eps;
    if (stress == nullptr)
        return 1;
    *stress = 0.0;   /* no group or no line: no table to look in */
    if (line == nullptr)
        return 1;
    double fs;
    double scaled = eps * Branch_Factors(eps, &fs, nullptr);
    const LawSegment* S = _Find_Segment(&line->state, scaled);
    if (S != nullptr && S->law_number >= 0) {
        double x = (scaled - S->strain_from) * S->strain_scale;
        *stress = fs * (S->stress_base + S->stress_range * Law_Value(S->law_number, x, S->exponent));
    }
    return 1;
}

// Fills out with two triples, one per side of the laws: force N, then the y and z where it acts.
// For N = 100, My = 10 and Mz = -20 the point is y = 0.2, z = 0.1. A side without force gets zeros
// for the point.
int Partial_Resultant_Points(SectionMask* mask, const StrainPlane* plane, double group_factor, double* out)
{
    if (mask == nullptr || plane == nullptr || out == nullptr)
        return 0;
    for (int side = 1; side <= 2; side++) {
        Segment_Mask_Laws_One_Side(mask, side);
        double r[4];
        Mask_Resultant_Values(mask, plane, group_factor, r);
        double* o = out + 3 * (side - 1);
        o[0] = r[0];
        o[1] = r[0] != 0.0 ? -r[2] / r[0] : 0.0;
        o[2] = r[0] != 0.0 ? r[1] / r[0] : 0.0;
    }
    // The one-sided setting is held by the mask's laws, so it has to be ended before returning.
    Segment_Mask_Laws_One_Side(mask, 0);
    return 1;
}

/* ---------------------------------------------------------------------
   Section values of a mask
   --------------------------------------------------------------------- */

static LawState _Unit_Law(int law_number, double stress_base, double stress_range)
{
    // Builds a table with one used segment that starts at strain 0 and has scale 1, so x is the
    // scaled strain itself. The constant form serves for areas and first moments, the linear one
    // for second moments.
    LawState st;
    memset(&st, 0, sizeof(st));
    st.segment_count = 1;
    for (LawSegment& s : st.segments) {
        s.strain_scale = 1.0;
        s.law_number = LAW_NONE;
    }
    LawSegment& s = st.segments[0];
    s.strain_to = UNBOUNDED;
    s.stress_base = stress_base;
    s.stress_range = stress_range;
    s.strain_scale = 1.0;
    s.exponent = law_number == LAW_LINEAR ? 1.0 : 0.0;
    s.law_number = law_number;
    return st;
}

static void _Turn_Mask(SectionMask* mask, const double* system, double by)
{
    Set_Mask_System(mask, system[0], system[1], system[2] + by, 0);
    Prepare_Section_Mask(mask, 0);
}

// Adds the unscaled sums of one group to out. Mode 1 stops after area and first moments, mode 2
// after second moments, and other modes go on to K4. Nodes must already be prepared for the
// current mask system.
int Group_Section_Values(SectionMask* mask, MaskGroup* g, int mode, MaskSectionValues* out)
{
    if (mask == nullptr || g == nullptr || out == nullptr)
        return 0;
    if (g->kind < GROUP_POINTS || g->kind > GROUP_LINES)
        return 0;
    double w = g->options.value;
    if (w == 0.0)
        return 1;
    int ok = 1;
    LawState unit = _Unit_Law(LAW_CONSTANT, 1.0, 0.0);
    unit.effective_plane.strain = 1.0;
    ResultantRecord r = {};
    ok &= _Integrate_Kind(&unit, g, w, &r, 0, nullptr);
    out->A += r.N;
    out->ys += -r.Mz;   /* first moments, divided by A later */
    out->zs += r.My;
    if (mode == 1)
        return ok;

    LawState lin = _Unit_Law(LAW_LINEAR, 0.0, 1.0);
    // Curvature 1 and strain 0 make the strain equal to y, so the y moment of the stress is the
    // integral of y * y and the z moment that of y * z.
    lin.effective_plane.curvature = 1.0;
    memset(&r, 0, sizeof(r));
    ok &= _Integrate_Kind(&lin, g, w, &r, 0, nullptr);
    out->Iyy_z += -r.Mz;
    out->Iyz += r.My;

    double system[3] = {mask->origin_y, mask->origin_z, mask->angle};
    // The integrators cannot let strain vary with z. After a quarter turn the old z is the new y,
    // and the same law yields the integral of z * z.
    _Turn_Mask(mask, system, M_PI / 2);
    memset(&r, 0, sizeof(r));
    ok &= _Integrate_Kind(&lin, g, w, &r, 0, nullptr);
    out->Izz_y += -r.Mz;
    Set_Mask_System_From(mask, system, 0);
    Prepare_Section_Mask(mask, 0);
    if (mode == 2)
        return ok;

    if ((Get_Integration_Options() & GROUP_PLANES_ENABLED) &&
        (g->strain_plane.flags & GROUP_PLANE_ACTIVE) &&
        (g->strain_plane.eps0 != 0.0 || g->strain_plane.ky != 0.0 || g->strain_plane.kz != 0.0)) {
        double gin[4] = {g->strain_plane.eps0, g->strain_plane.ky, g->strain_plane.kz, 0.0};
        double gt[4];
        Transform_Cartesian_Plane(gin, system[0], system[1], system[2], gt);
        LawState lw = _Unit_Law(LAW_LINEAR, 0.0, 1.0);
        // The group plane is written as a strain of slope k along direction a. For slopes 3 and 4,
        // k = 5 and a is about 0.927 rad; after turning the mask by a, the strain depends on y_rot
        // only.
        double k = sqrt(gt[1] * gt[1] + gt[2] * gt[2]);
        double a = 0.0;
        if (k != 0.0) {
            a = atan2(gt[2], gt[1]);
            if (a < 0.0)
                a += TWO_PI;
        }
        lw.effective_plane.strain = gt[0];
        lw.effective_plane.curvature = k;
        int turned = 0;
        if (fabs(a) > 1e-10) {
            _Turn_Mask(mask, system, a);
            double g2[4];
            Transform_Cartesian_Plane(gt, 0.0, 0.0, a, g2);
            memcpy(gt, g2, sizeof(gt));
            turned = 1;
        }
        lw.effective_plane.angle = 0.0;
        GroupStrainPlane gp = {gt[0], gt[1], gt[2], GROUP_PLANE_ACTIVE};
        memset(&r, 0, sizeof(r));
        // With the strain equal to w and the group plane also w, R4 becomes the integral of w * w.
        ok &= _Integrate_Kind(&lw, g, w, &r, 0, &gp);
        out->K4 += r.R4;
        if (turned) {
            Set_Mask_System_From(mask, system, 0);
            Prepare_Section_Mask(mask, 0);
        }
    }
    return ok;
}

static int _Selected(const MaskGroup* g, int selection)
{
    if (g == nullptr || g->law == nullptr)
        return 0;
    // Groups without a law were ruled out above. For steel, the group's option flags decide which
    // of two selection bits applies; types that are neither concrete nor steel share SELECT_OTHER.
    int type = g->law->flags & LAW_TYPE_MASK;
    if (type == LAW_TYPE_CONCRETE)
        return (selection & SELECT_CONCRETE) != 0;
    if (type == LAW_TYPE_STEEL)
        return (selection & (g->options.flags != 0 ? SELECT_STEEL_FLAGGED : SELECT_STEEL_PLAIN)) != 0;
    return (selection & SELECT_OTHER) != 0;
}

int Mask_Section_Values(SectionMask* mask, int selection, int mode, MaskSectionValues* out)
{
    if (out == nullptr)
        return 0;
    memset(out, 0, sizeof(*out));
    if (mask == nullptr)
        return 0;
    // Modes below 1 ask for everything; 1000 is simply neither 1 nor 2.
    if (mode < 1)
        mode = 1000;
    Prepare_Section_Mask(mask, 0);
    int ok = 1;
    MaskSectionValues sum = {};
    for (int i = 0; i < Count_Mask_Groups(mask); i++) {
        MaskGroup* g = Get_Mask_Group(mask, i);
        if (_Selected(g, selection))
            ok &= Group_Section_Values(mask, g, mode, &sum);
    }
    *out = sum;
    // Only now do the first moments become a centroid. Groups must not be divided singly, as their
    // areas weight the mean.
    if (sum.A != 0.0) {
        out->ys = sum.ys / sum.A;
        out->zs = sum.zs / sum.A;
    } else {
        out->ys = out->zs = 0.0;
    }
    if (mode == 1)
        return ok;
    double A = out->A, ys = out->ys, zs = out->zs;
    // Parallel axis rule: moves the second moments from the origin to the centroid. The values
    // kept in out stay about the origin.
    double Iy = out->Izz_y - A * zs * zs;
    double Iz = out->Iyy_z - A * ys * ys;
    double Iyz = out->Iyz - A * ys * zs;
    // A product moment this small against the other two is taken as rounding, so symmetric
    // sections keep the angle 0.
    if (fabs(Iyz) <= 1e-10 * (fabs(Iy) + fabs(Iz))) {
        out->I1 = Iy;
        out->I2 = Iz;
        out->angle = 0.0;
    } else {
        double phi = atan2(-2.0 * Iyz, Iy - Iz);
        double R = sqrt(4.0 * Iyz * Iyz + (Iy - Iz) * (Iy - Iz));
        double I1 = (Iy + Iz + R) / 2.0, I2 = (Iy + Iz - R) / 2.0;
        double a = phi / 2.0;
        // The angle is held within 45 degrees either way, so I1 belongs to the axis nearer y and
        // need not be the larger value. With Iy = 2, Iz = 4 and Iyz = 1, a is -67.5 degrees; the
        // last branch turns it to 22.5 and sets I1 = 1.586, I2 = 4.414.
        if (a >= -M_PI / 4 && a <= M_PI / 4) {
            out->I1 = I1;
            out->I2 = I2;
            out->angle = a;
        } else if (a > M_PI / 4) {
            out->I1 = I2;
            out->I2 = I1;
            out->angle = a - M_PI / 2;
        } else {
            out->I1 = I2;
            out->I2 = I1;
            out->angle = a + M_PI / 2;
        }
    }
    return ok;
}

int Mean_Prestrain_Plane(SectionMask* mask, int selection, StrainPlane* out)
{
    if (mask == nullptr || out == nullptr)
        return 0;
    memset(out, 0, sizeof(*out));
    Prepare_Section_Mask(mask, 0);
    int ok = 1;
    double sA = 0.0, sN = 0.0, sMy = 0.0, sMz = 0.0;
    LawState unit = _Unit_Law(LAW_CONSTANT, 1.0, 0.0);
    unit.effective_plane.strain = 1.0;
    for (int i = 0; i < Count_Mask_Groups(mask); i++) {
        MaskGroup* g = Get_Mask_Group(mask, i);
        if (!_Selected(g, selection) || g->options.value == 0.0)
            continue;
        double w = g->options.value;
        ResultantRecord ra = {}, rp = {};
        LawState lin = _Unit_Law(LAW_LINEAR, 0.0, 1.0);
        // Using the prestrain as the strain of a linear law turns the resultants into area
        // integrals of the prestrain and its moments.
        lin.effective_plane = g->law->state.prestrain_plane;
        lin.prestrain_plane = g->law->state.prestrain_plane;
        // A group enters the sums only if both integrations succeed, so the area always covers the
        // same groups as the prestrain sums.
        if (!_Integrate_Kind(&unit, g, w, &ra, 0, nullptr) || !_Integrate_Kind(&lin, g, w, &rp, 0, nullptr)) {
            ok = 0;
            continue;
        }
        sA += ra.N;
        sN += rp.N;
        sMy += rp.My;
        sMz += rp.Mz;
    }
    // A zero area makes f zero and gives a zero plane without a division.
    double f = sA > 0.0 ? 1.0 / sA : sA;
    double my = sMy * f, mz = sMz * f;
    double k = sqrt(my * my + mz * mz);
    double a = 0.0;
    if (k != 0.0) {
        // -Mz is the y part and My the z part, so this is the direction from the y axis, brought
        // into the range from 0 to 2 pi.
        a = atan2(my, -mz);
        if (a < 0.0)
            a += TWO_PI;
    }
    out->angle = a;
    out->strain = sN * f;
    out->curvature = k;
    out->fourth = 0.0;
    return ok;
}
