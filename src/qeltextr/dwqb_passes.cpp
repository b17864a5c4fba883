/* The passes of a full-mode computation over the parts of the result tree:
   static moments and unit shear flows (with the closed cells), warping
   ordinates and their integrals, the part warping shift, the warping
   statics and the shear centre. */
#include "qeltextr/dwqb_internal.h"

#include <cassert>
#include <cmath>
#include <cstring>

/* Gauss-Legendre weights divided by 4, for the integral of ds/t. */
static const double GAUSS_Q[5] = {0.05923172126404725, 0.1196571676248415, 0.14222222222222225,
                                  0.1196571676248415, 0.05923172126404725};

// Number of equal integration pieces for a line: one for a straight line (nseg below 1), otherwise
// nseg capped at 4, so nseg 3 gives 3 and nseg 9 gives 4.
static int _Pieces(const DwqbLine* l)
{
    int n = l->geom.nseg;
    return n < 1 ? 1 : (n > 4 ? 4 : n);
}

/* Sum of w_i/n * f(s_i) over n equal pieces of -1..1 (the integral over
   the line when f carries the factor len). */
template <typename F>
static void _Integrate(const DwqbLine* l, int k, double* out, F f)
{
    int n = _Pieces(l);
    // One slot per value of the integrand, so k must not exceed 11, the larger count
    // _Shear_Part_End asks for.
    double v[11];
    for (int i = 0; i < k; i++)
        out[i] = 0;
    for (int j = 0; j < n; j++) {
        for (int i = 0; i < 5; i++) {
            // Maps the Gauss point of piece j into the line's own range -1..1. With n = 2, j = 0
            // and a point at 0 this gives s = -0.5, the middle of the first half.
            double s = (2.0 * j + 1.0 + GAUSS_X[i]) / n - 1.0;
            // The integrand may leave slots unset, so they are cleared before each evaluation.
            for (int q = 0; q < k; q++)
                v[q] = 0;
            f(v, s);
            for (int q = 0; q < k; q++)
                out[q] += GAUSS_W[i] / n * v[q];
        }
    }
}

// Must run before each walk that carries static moments through the nodes, because the line steps
// only add to carry. Slots 0 and 1 serve the shear pass, slot 2 the warping statics.
static void _Reset_Nodes()
{
    for (DwqbNode* n = DWQB_MODEL.node_head; n; n = n->next) {
        n->flags = 0;
        n->omega = 0;
        n->work = n->nlines;
        n->carry[0] = n->carry[1] = n->carry[2] = 0;
    }
}

/* Scaled tangent of the centre line at s, of length len. */
static void _Scaled_Tangent(const DwqbLine* l, double s, double* ty, double* tz)
{
    double dy, dz;
    Line_Geometry_Tangent(s, 0, &l->geom, &dy, &dz);
    double norm = std::hypot(dy, dz);
    // A tangent (3, 4) on a line of length 10 has norm 5 and becomes (6, 8). A vanishing tangent
    // gives the zero vector instead of a division by zero. Since the result carries len,
    // integrands built on it need no further length factor.
    double f = norm > 0 ? l->geom.len / norm : 0;
    *ty = dy * f;
    *tz = dz * f;
}

/* ---- warping ordinate ---- */

static double _Sector_Increment(const DwqbLine* l, double s, double y, double z)
{
    // Increase of the sectorial ordinate from the line's start to s, about the coordinate origin.
    // It is 0 at s = -1. At s = 1 it equals the value _Shear_Line_Moments stores in LV_OMEGA_TO,
    // so the two formulas must be changed together.
    const DwqbGeometry& g = l->geom;
    if (g.nseg < 1)
        return (s + 1) / 2 * (g.y1 * g.z2 - g.y2 * g.z1);
    return g.cy * (z - g.z1) - g.cz * (y - g.y1) - g.R * g.R * g.phi * (s + 1);
}

// Ordinate at s: the start value plus the sector increment, less the part that the circulating
// flow LV_Q_TWIST takes back through the integral of ds/t. A line without a result gives 0.
double Line_Warping_Ordinate(const DwqbLine* l, double s)
{
    if (!l || !l->result)
        return 0;
    const DwqbGeometry& g = l->geom;
    const double* E = l->result->lv;
    double y, z;
    Line_Geometry_Point(&g, s, 0, &y, &z);
    double omega = E[LV_OMEGA_FROM] + _Sector_Increment(l, s, y, z);
    // Without a circulating flow the thickness integral would be multiplied by zero, so it is
    // skipped.
    if (E[LV_Q_TWIST] == 0)
        return omega;
    double h = (s + 1) / 2, sum = 0;
    for (int i = 0; i < 5; i++) {
        // Spreads the Gauss points over -1..s rather than the whole line: for s = 0, h is 0.5 and
        // the middle point lands on -0.5.
        double sigma = (1 + GAUSS_X[i]) * h - 1;
        // This is half the thickness, which is why GAUSS_Q sums to 0.5: with a half thickness of
        // 0.5 the sum is 0.5 / 0.5 = 1, the reciprocal of the full thickness 1. Points of zero
        // thickness are left out.
        double tau = g.h_mean + sigma * g.h_slope;
        if (tau != 0)
            sum += GAUSS_Q[i] / tau;
    }
    return omega - E[LV_Q_TWIST] * g.len * h * sum;
}

// Moves the ordinate to the pole (yr, zr), measured from the reference point in LV_REF_Y and
// LV_REF_Z. At the reference point itself the ordinate does not change, so the stored reference
// must match the one used when the ordinates were shifted.
static double _Pole_Shift(const DwqbLine* l, double omega, double s, double yr, double zr)
{
    double y, z;
    Line_Geometry_Point(&l->geom, s, 0, &y, &z);
    const double* E = l->result->lv;
    return omega + yr * (E[LV_REF_Z] - z) + zr * (y - E[LV_REF_Y]);
}

// Fills out with the ordinate about the pole, the pole's y and z, the warping static moment and
// the reciprocal thickness. A line without a result leaves out untouched and still returns 1, so
// callers must preset the array.
int Line_Unit_Warping_Values(const DwqbLine* l, int code, double* out, double s, double yr, double zr,
                             int normalised)
{
    if (!l || !l->result)
        return 1;
    const DwqbModel& m = DWQB_MODEL;
    const double* E = l->result->lv;
    out[3] = Interpolate_Along_Line(&E[LV_QOMEGA_INNER], E[LV_QOMEGA_FROM], E[LV_QOMEGA_TO], s);
    // h_mean and h_slope describe half the thickness, hence the factor 2. Zero thickness gives a
    // reciprocal of 0, which drops such a point from the integrals.
    double t = 2 * (l->geom.h_mean + l->geom.h_slope * s);
    out[4] = t != 0 ? 1 / t : 0;
    double omega = Line_Warping_Ordinate(l, s);
    if (!normalised) {
        // The code selects the origin from which yr and zr are counted: 1 the section's y_s and
        // z_s, 2 the shear centre, any other value the coordinate origin.
        if (code == 1) {
            yr += m.totals.y_s;
            zr += m.totals.z_s;
        } else if (code == 2) {
            yr += m.shear_centre.y_M;
            zr += m.shear_centre.z_M;
        }
        out[1] = yr;
        out[2] = zr;
        out[0] = _Pole_Shift(l, omega, s, yr, zr);
        return 1;
    }
    // Normalised values take the shear centre as pole and ignore yr and zr. If I_w is not
    // positive, the first three slots keep what the caller put there.
    if (m.shear_centre.I_w > 0) {
        out[1] = m.shear_centre.y_M;
        out[2] = m.shear_centre.z_M;
        out[0] = _Pole_Shift(l, omega, s, out[1], out[2]) / m.shear_centre.I_w;
    }
    // Only the normalised form turns the static moment into moment over thickness; the other form
    // has already returned it undivided.
    out[3] *= out[4];
    return 1;
}

/* ---- shear-flow pass ---- */

namespace {

// State shared by the steps of the shear walk. V belongs to the whole section, W to the part being
// walked, and t runs on over all parts: 0 to 3 the tangential flow components, 4 to 6 the flow
// products eta-eta, eta-zeta and zeta-zeta, 7 the torsion share of the cells.
struct ShearWalk {
    SectionValues V;
    SectionValues W;
    double t[8];
    int ncells;
};

// Prepares W before the part's lines are walked. The centroid, the angle and the principal moments
// come from the second totals and replace those of Calc_Section_Values, so the order of the two
// calls matters.
int _Shear_Part_Start(ResultNode* P, void* data)
{
    ShearWalk* R = (ShearWalk*)data;
    if (!P || !R)
        return 1;
    Calc_Section_Values(nullptr, P->sums, &R->W);
    SecondTotals st;
    Calc_Second_Totals(P->sums, &st);
    R->W.y_s = st.y_s;
    R->W.z_s = st.z_s;
    R->W.alpha = st.alpha;
    R->W.I_eta = st.I_eta;
    R->W.I_zeta = st.I_zeta;
    const double* s = P->sums;
    double yc = R->V.y_s, zc = R->V.z_s, A = s[0];
    // Parallel-axis shift of the part's moments to the centroid of the whole section, not its own.
    // With A = 2, a first moment of 6, a second moment of 20 and zc = 1 the result is 20 - 12 + 2
    // = 10.
    R->W.I_y = s[5] - 2 * zc * s[2] + zc * zc * A;
    R->W.I_z = s[3] - 2 * yc * s[1] + yc * yc * A;
    R->W.I_yz = s[4] - (yc * s[2] + zc * s[1]) + yc * zc * A;
    return 1;
}

// Stores the line's static moments about the part's principal axes and passes them on through the
// nodes. The walk must reach a line after the lines that feed its starting node, because the carry
// is read here once.
int _Shear_Line_Moments(DwqbEdge* e, void* data)
{
    ShearWalk* R = (ShearWalk*)data;
    if (!e || !e->line || !R || !e->line->result)
        return 1;
    DwqbLine* l = e->line;
    double* E = l->result->lv;
    const double* s = l->result->sums;
    // Clears all line values, so the start ordinate and the circulating flow begin at zero. It has
    // to precede every write to E below.
    std::memset(E, 0, sizeof l->result->lv);
    double yp = R->W.y_s, zp = R->W.z_s, c = std::cos(R->W.alpha), sn = std::sin(R->W.alpha);
    double AL = s[RS2_A];
    double dY = s[RS2_Y] - yp * AL, dZ = s[RS2_Z] - zp * AL;
    const DwqbGeometry& g = l->geom;
    if (g.nseg < 1)
        E[LV_OMEGA_TO] = g.y1 * g.z2 - g.y2 * g.z1;
    else
        E[LV_OMEGA_TO] = g.cy * (g.z2 - g.z1) - g.cz * (g.y2 - g.y1) - 2 * g.phi * g.R * g.R;
    for (int k = 0; k < 4; k++) {
        // The four inner stations lie at -0.6, -0.2, 0.2 and 0.6.
        double t = 0.2 * (2 * k - 3);
        double At, Sy, Sz;
        Calc_Line_Element_Values(l, t, &At, &Sy, &Sz, nullptr, nullptr, nullptr);
        // Only the deviation from the straight line between the end values is kept. At t = -0.6
        // the share taken off is 0.4 / 2 = 0.2 of the line's total dY.
        double Py = Sy - yp * At - (t + 1) / 2 * dY;
        double Pz = Sz - zp * At - (t + 1) / 2 * dZ;
        E[LV_QETA_INNER + k] = c * Py + sn * Pz;
        E[LV_QZETA_INNER + k] = c * Pz - sn * Py;
    }
    double me = c * dY + sn * dZ, mz = c * dZ - sn * dY;
    DwqbNode* ns = l->from;
    DwqbNode* ne = l->to;
    // An edge walked from start to end begins with what its start node has collected and hands the
    // sum to its end node. A cut edge begins at zero but still passes on its own contribution.
    if (!(e->flags & EDGE_BACKWARD)) {
        double Me = 0, Mz = 0;
        if (!(e->flags & EDGE_CUT) && ns) {
            Me = ns->carry[0];
            Mz = ns->carry[1];
        }
        E[LV_QETA_FROM] = Me;
        E[LV_QZETA_FROM] = Mz;
        E[LV_QETA_TO] = Me + me;
        E[LV_QZETA_TO] = Mz + mz;
        if (ne) {
            ne->carry[0] += Me + me;
            ne->carry[1] += Mz + mz;
        }
    } else {
        // Walked backward, the flow enters at the end node, so both end values change sign. With a
        // carry of 3 and me = 2 the start gets -5 and the end -3: end minus start is still me, as
        // in the forward case, and the start node receives 5.
        double Me = 0, Mz = 0;
        if (!(e->flags & EDGE_CUT) && ne) {
            Me = ne->carry[0];
            Mz = ne->carry[1];
        }
        E[LV_QETA_FROM] = -(Me + me);
        E[LV_QZETA_FROM] = -(Mz + mz);
        E[LV_QETA_TO] = -Me;
        E[LV_QZETA_TO] = -Mz;
        if (ns) {
            ns->carry[0] += Me + me;
            ns->carry[1] += Mz + mz;
        }
    }
    if (ns)
        ns->flags |= NODE_REACHED;
    if (ne)
        ne->flags |= NODE_REACHED;
    return 1;
}

// The integrands are ordered so that a caller can ask for a leading group: the first three are the
// right-hand sides and ds/t for the cells, the rest the tangential components, the torsion share
// and the flow products.
void Line_Shear_Integrands(double* out, int k, const DwqbLine* l, double s)
{
    assert(k >= 1 && k <= 11);      /* the passes ask for 3 or 11 values */
    double us[5] = {0, 0, 0, 0, 0};
    Calc_Unit_Shear_Values(l, 0, us, s, 0, 0);
    double qe = us[0], qz = us[1], qt = us[2], rt = us[4], len = l->geom.len;
    double ty = 0, tz = 0, y = 0, z = 0;
    // Tangent and point are worked out only if a requested value needs them; the entries left at
    // zero are then not copied out.
    if (k > 3)
        _Scaled_Tangent(l, s, &ty, &tz);
    if (k > 7)
        Line_Geometry_Point(&l->geom, s, 0, &y, &z);
    double v[11] = {qe * len * rt,     qz * len * rt,     len * rt,         ty * qe,
                    ty * qz,           tz * qe,           tz * qz,          (y * tz - z * ty) * qt,
                    qe * qe * len * rt, qz * qz * len * rt, qe * qz * len * rt};
    for (int i = 0; i < k; i++)
        out[i] = v[i];
}

// Turns the raw moments of a part into unit shear flows, lets the cells be solved and then
// integrates the final flows. The steps must stay in this order, as each reads what the one before
// left in the line values.
void _Shear_Part_End(ResultNode* P, ShearWalk* R)
{
    if (!P->edges || P->nedges < 1)
        return;
    double t0[8];
    // R->t keeps running over all parts, so the part's own share is later found as the difference
    // from this copy.
    std::memcpy(t0, R->t, sizeof t0);
    double Iy = R->V.I_y, Iz = R->V.I_z, Iyz = R->V.I_yz, k = 0;
    Condition_Moment_Tensor(&Iy, &Iz, &Iyz, &k);
    double Jy = R->W.I_y, Jz = R->W.I_z, Jyz = R->W.I_yz;
    double c = std::cos(R->W.alpha), s = std::sin(R->W.alpha);
    // These combine the section's conditioned moments (Iy, Iz, Iyz) with the part's (Jy, Jz, Jyz).
    // If both tensors agree, a2 and a3 vanish and a1 equals a4, so each unit shear force acts on
    // its own axis only.
    double a1 = (Iy * Jz - Iyz * Jyz) * k, a2 = (Iz * Jyz - Jz * Iyz) * k;
    double a3 = (Iy * Jyz - Iyz * Jy) * k, a4 = (Iz * Jy - Iyz * Jyz) * k;
    double Ie = R->W.I_eta, Iz_p = R->W.I_zeta;
    // A principal moment that is tiny beside the other gets zero factors instead of a huge
    // quotient. With 1000 and 0 the limit is 1e-4 and the second axis is dropped.
    double tol = (std::fabs(Ie) + std::fabs(Iz_p)) * 1e-7;
    double e1 = 0, e2 = 0, e3 = 0, e4 = 0;
    if (std::fabs(Iz_p) > tol) {
        e1 = -(c * a1 + s * a3) / Iz_p;
        e2 = -(c * a2 + s * a4) / Iz_p;
    }
    if (std::fabs(Ie) > tol) {
        e3 = -(c * a3 - s * a1) / Ie;
        e4 = -(c * a4 - s * a2) / Ie;
    }
    for (int i = 0; i < P->nedges; i++) {
        DwqbLine* l = P->edges[i].line;
        if (!l || !l->result)
            continue;
        double* E = l->result->lv;
        auto turn = [&](int ie, int iz) {
            // Both old values are read before either is written, since each new flow mixes the
            // two.
            double eta = E[ie], zeta = E[iz];
            E[ie] = e1 * eta + e3 * zeta;
            E[iz] = e2 * eta + e4 * zeta;
        };
        turn(LV_QETA_FROM, LV_QZETA_FROM);
        turn(LV_QETA_TO, LV_QZETA_TO);
        for (int q = 0; q < 4; q++)
            turn(LV_QETA_INNER + q, LV_QZETA_INNER + q);
        double r[3];
        // Only the three values needed as input for the cells are integrated in this first round.
        _Integrate(l, 3, r, [&](double* v, double sp) { Line_Shear_Integrands(v, 3, l, sp); });
        E[LV_RHS_ETA] = r[0];
        E[LV_RHS_ZETA] = r[1];
        E[LV_DS_OVER_T] = r[2];
    }
    Cells_Solve_3(P);
    R->ncells += P->ncells;
    for (int i = 0; i < P->nedges; i++) {
        DwqbLine* l = P->edges[i].line;
        if (!l || !l->result)
            continue;
        double* E = l->result->lv;
        double* S = l->result->sums;
        double r[11];
        // Integrated a second time because the flows have to be taken as they stand after
        // Cells_Solve_3; this also renews the right-hand sides.
        _Integrate(l, 11, r, [&](double* v, double sp) { Line_Shear_Integrands(v, 11, l, sp); });
        E[LV_RHS_ETA] = r[0];
        E[LV_RHS_ZETA] = r[1];
        E[LV_DS_OVER_T] = r[2];
        for (int q = 0; q < 4; q++) {
            S[35 + q] = r[3 + q];
            R->t[q] += r[3 + q];
        }
        S[RS_IT_CELL] = r[7];
        R->t[7] += r[7];
        R->t[4] += r[8];
        R->t[6] += r[9];
        R->t[5] += r[10];
        // The flow product is multiplied by the line's own area, while the part and the root use
        // theirs. These entries therefore do not add up: integrals 0.1 and 0.2 with areas 2 and 3
        // give 0.2 and 0.6 for the lines, but 0.3 * 5 = 1.5 for the part.
        S[RS_Q_EE] = r[8] * S[RS2_A];
        S[RS_Q_ZZ] = r[9] * S[RS2_A];
        S[RS_Q_EZ] = r[10] * S[RS2_A];
    }
    for (int q = 0; q < 4; q++)
        P->sums[35 + q] = R->t[q] - t0[q];
    P->sums[RS_IT_CELL] = R->t[7] - t0[7];
    P->sums[RS_Q_EE] = (R->t[4] - t0[4]) * P->sums[RS2_A];
    P->sums[RS_Q_EZ] = (R->t[5] - t0[5]) * P->sums[RS2_A];
    P->sums[RS_Q_ZZ] = (R->t[6] - t0[6]) * P->sums[RS2_A];
}

int _Shear_Part_End_Step(ResultNode* P, void* data)
{
    if (P && data)
        _Shear_Part_End(P, (ShearWalk*)data);
    return 1;
}

/* ---- warping pass ---- */

struct WarpingPass {
    // State of the warping shift. The part step sets omega0, y_c and z_c, which the line step then
    // reads for the lines of the same part. prod holds two sets of seven sums, the second being
    // the fallback if the first gives no usable tensor.
    double* root_sums;
    double omega0;
    double y_c, z_c;
    double prod[14];
    double a, b;
    int pass;
    int nparts;
};

// Integrals of the ordinate over the line's area, alone and multiplied by the coordinates and by
// itself. LV_OMEGA_FROM and LV_OMEGA_TO must be set already.
void _Line_Warping_Sums(ResultNode* node)
{
    DwqbLine* l = node->line;
    const DwqbGeometry& g = l->geom;
    const double* E = node->lv;
    double* S = node->sums;
    double L = g.len, wf = E[LV_OMEGA_FROM], wt = E[LV_OMEGA_TO];
    // On a straight line of nearly even thickness the ordinate is taken as linear and the
    // integrals are written in closed form. The 12 and 80 come from integrating x^2 and x^4 over
    // -1/2..1/2. With L = 10, tm = 1, dt = 0 and an ordinate from 0 to 6, RS_W is 30 and RS_WW is
    // 10 * (9 + 36 / 12) = 120.
    if (g.nseg < 1 && std::fabs(g.h_slope) <= 0.0001 * std::fabs(g.h_mean)) {
        double tm = 2 * g.h_mean, wm = (wf + wt) / 2, ym = (g.y1 + g.y2) / 2, zm = (g.z1 + g.z2) / 2;
        double dt = 4 * g.h_slope, dw = wt - wf, dy = g.y2 - g.y1, dz = g.z2 - g.z1;
        S[RS_W] = L * (tm * wm + dt * dw / 12);
        S[RS_WY] = L * (tm * wm * ym + (tm * dw * dy + dt * (wm * dy + dw * ym)) / 12);
        S[RS_WZ] = L * (tm * wm * zm + (tm * dw * dz + dt * (wm * dz + dw * zm)) / 12);
        S[RS_WW] = L * (tm * wm * wm + dw * (tm * dw + 2 * dt * wm) / 12);
        S[RS_WYY] = L * (tm * wm * ym * ym +
                         (tm * (2 * dw * ym * dy + wm * dy * dy) + dt * (dw * ym * ym + 2 * wm * ym * dy)) / 12 +
                         dt * dw * dy * dy / 80);
        S[RS_WZZ] = L * (tm * wm * zm * zm +
                         (tm * (2 * dw * zm * dz + wm * dz * dz) + dt * (dw * zm * zm + 2 * wm * zm * dz)) / 12 +
                         dt * dw * dz * dz / 80);
        S[RS_WYZ] = L * (tm * wm * ym * zm +
                         (tm * (dw * (ym * dz + zm * dy) + wm * dy * dz) +
                          dt * (wm * (ym * dz + zm * dy) + dw * ym * zm)) /
                             12 +
                         dt * dw * dy * dz / 80);
        return;
    }
    int n = g.nseg < 1 ? 1 : (g.nseg > 4 ? 4 : g.nseg);
    // The loop below only adds, so its sums have to start from zero.
    for (int k = 28; k <= 34; k++)
        S[k] = 0;
    for (int j = 0; j < n; j++) {
        for (int i = 0; i < 5; i++) {
            double s = (2.0 * j + 1) / n - 1 + GAUSS_X[i] / n;
            double w = GAUSS_W[i] / n;
            double y, z;
            Line_Geometry_Point(&g, s, 0, &y, &z);
            double omega = wf + _Sector_Increment(l, s, y, z);
            if (E[LV_Q_TWIST] != 0) {
                // The same circulation term as in Line_Warping_Ordinate, here with the full
                // thickness and GAUSS_W in place of half the thickness and GAUSS_Q.
                double lam = (s + 1) / 2, sum = 0;
                for (int q = 0; q < 5; q++) {
                    double sig = -1 + lam * (1 + GAUSS_X[q]);
                    double t = 2 * (g.h_mean + g.h_slope * sig);
                    if (t != 0)
                        sum += GAUSS_W[q] / t;
                }
                omega -= E[LV_Q_TWIST] * L * lam * sum;
            }
            double f = w * 2 * (g.h_mean + g.h_slope * s) * L * omega;
            S[RS_W] += f;
            S[RS_WY] += f * y;
            S[RS_WZ] += f * z;
            S[RS_WW] += f * omega;
            S[RS_WYY] += f * y * y;
            S[RS_WYZ] += f * y * z;
            S[RS_WZZ] += f * z * z;
        }
    }
}

// Updates the warping sums for an ordinate lowered by w0. W may be the root's sums, which then
// take over just this part's change, or the same array as P. omega_sum must be the part's sum from
// before the shift. With A = 4, w0 = 2, omega_sum = 8 and RS_WW = 20 the new RS_WW is 20 + (8 -
// 16) * 2 = 4.
void _Shift_Sums(double* W, const double* P, double A, double w0, double omega_sum)
{
    W[RS_WW] += (A * w0 - 2 * omega_sum) * w0;
    W[RS_W] -= A * w0;
    W[RS_WY] -= w0 * P[RS2_Y];
    W[RS_WZ] -= w0 * P[RS2_Z];
    W[RS_WYY] -= w0 * P[RS2_YY];
    W[RS_WYZ] -= w0 * P[RS2_YZ];
    W[RS_WZZ] -= w0 * P[RS2_ZZ];
}

int _Shift_Part_Warping(ResultNode* P, void* data)
{
    WarpingPass* R = (WarpingPass*)data;
    if (!P || !R)
        return 1;
    double* s = P->sums;
    double A = s[RS2_A], k = A != 0 ? 1 / A : 0;
    double yP = k * s[RS2_Y], zP = k * s[RS2_Z], wbar = k * s[RS_W];
    // The first pass lowers each part by its mean ordinate and refers it to its own centroid, so
    // its warping sum becomes zero.
    if (R->pass == 0) {
        R->y_c = yP;
        R->z_c = zP;
        R->omega0 = wbar;
    } else {
        // The second pass refers all parts to the section's centroid. omega0 is chosen so that the
        // part's mean ordinate, moved to the common pole (a, b), is zero; the two added terms are
        // the pole shift at the part's centroid.
        double* r = R->root_sums;
        double Ar = r ? r[RS2_A] : 0;
        R->y_c = Ar != 0 ? r[RS2_Y] / Ar : 0;
        R->z_c = Ar != 0 ? r[RS2_Z] / Ar : 0;
        R->omega0 = wbar + (R->z_c - zP) * R->a + (yP - R->y_c) * R->b;
    }
    double omega_sum = s[RS_W];
    if (R->root_sums)
        _Shift_Sums(R->root_sums, s, A, R->omega0, omega_sum);
    _Shift_Sums(s, s, A, R->omega0, omega_sum);
    // Only a section of several parts needs a common pole. The part's shear centre is taken after
    // its sums were shifted, and weighted with its moments of inertia from two sources.
    if (R->pass == 0 && R->nparts > 1) {
        SecondTotals st;
        Calc_Second_Totals(s, &st);
        SectionValues sv;
        Calc_Section_Values(P, s, &sv);
        ShearCentreRecord sc;
        Calc_Shear_Centre(s, &sc);
        const double set[2][3] = {{st.I_y, st.I_z, st.I_yz}, {sv.I_y, sv.I_z, sv.I_yz}};
        for (int q = 0; q < 2; q++) {
            double Iy = set[q][0], Iz = set[q][1], Iyz = set[q][2];
            double* p = &R->prod[7 * q];
            p[0] += Iz;
            p[1] += Iy;
            p[2] += Iyz;
            p[3] += Iy * sc.y_M;
            p[4] += Iyz * sc.y_M;
            p[5] += Iyz * sc.z_M;
            p[6] += Iz * sc.z_M;
        }
    }
    return 1;
}

// Applies the part's shift to one line and stores the new reference point with it. It relies on
// _Shift_Part_Warping having run for the same part just before, since omega0 comes from there.
int Shift_Line_Warping(DwqbEdge* e, void* data)
{
    WarpingPass* R = (WarpingPass*)data;
    if (!e || !R || !e->line || !e->line->result)
        return 1;
    ResultNode* node = e->line->result;
    double* E = node->lv;
    double w0 = R->omega0;
    E[LV_OMEGA_FROM] -= w0;
    E[LV_OMEGA_TO] -= w0;
    E[LV_REF_Y] = R->y_c;
    E[LV_REF_Z] = R->z_c;
    _Shift_Sums(node->sums, node->sums, node->sums[RS2_A], w0, node->sums[RS_W]);
    return 1;
}

/* ---- warping statics walk ---- */

struct WarpingWalk {
    // State of the statics walk. The acc values run on over all parts; part_set and root_count
    // tell whether the minimum and maximum already hold a real value, so that the initial zeros do
    // not count as extremes.
    ShearCentreRecord section_record;
    ShearCentreRecord part_record;
    double acc_moment, acc_ty, acc_tz, acc_square;
    double* root_sums;
    double part_omega_min, part_omega_max;
    int root_count;
    int part_set;
};

int Warping_Root_Start(ResultNode* root, void* data)
{
    WarpingWalk* W = (WarpingWalk*)data;
    if (!root || !W)
        return 1;
    W->root_count = 0;
    W->root_sums = root->sums;
    Calc_Shear_Centre(root->sums, &W->section_record);
    double A = root->sums[RS2_A];
    // A warping constant this small beside the cube of the area is treated as none, for example
    // below 1e-3 for an area of 10. _Warping_Part_End then scales with 0 instead of a huge
    // reciprocal.
    if (std::fabs(W->section_record.I_w) < 1e-6 * std::fabs(A * A * A))
        W->section_record.I_w = 0;
    _Reset_Nodes();
    return 1;
}

int Warping_Part_Start(ResultNode* P, void* data)
{
    WarpingWalk* W = (WarpingWalk*)data;
    if (!P || !W)
        return 1;
    W->part_set = 0;
    W->part_omega_min = W->part_omega_max = 0;
    Calc_Shear_Centre(P->sums, &W->part_record);
    return 1;
}

// Integrand over the first fraction b of the line, mapped onto -1..1: b = 1 covers the whole line,
// b = 0.2 ends at -0.6.
double _Warping_Integrand(const DwqbLine* l, double b, double yr, double zr, double s)
{
    double sigma = (s + 1) * b - 1;
    double omega = Line_Warping_Ordinate(l, sigma);
    double wm = _Pole_Shift(l, omega, sigma, yr, zr);
    double t = 2 * (l->geom.h_mean + l->geom.h_slope * sigma);
    return wm * t * l->geom.len * b;
}

int Line_Warping_Statics(DwqbEdge* e, void* data)
{
    WarpingWalk* W = (WarpingWalk*)data;
    if (!e || !W || !e->line || !e->line->result)
        return 1;
    DwqbLine* l = e->line;
    ResultNode* node = l->result;
    double* E = node->lv;
    double yM = W->section_record.y_M, zM = W->section_record.z_M;
    double Q;
    _Integrate(l, 1, &Q, [&](double* v, double s) { v[0] = _Warping_Integrand(l, 1.0, yM, zM, s); });
    for (int k = 0; k < 4; k++) {
        double ck = 0.2 * (2 * k - 3) + 1;
        double part;
        _Integrate(l, 1, &part,
                   [&](double* v, double s) { v[0] = _Warping_Integrand(l, ck / 2, yM, zM, s); });
        // As in the shear pass, the inner stations keep only the deviation from the straight line
        // between the end values, so ck / 2 of the total Q is taken off.
        E[LV_QOMEGA_INNER + k] = part - ck * Q / 2;
    }
    DwqbNode* ns = l->from;
    DwqbNode* ne = l->to;
    double acc_s = ns ? ns->carry[2] : 0, acc_e = ne ? ne->carry[2] : 0;
    // Same sign rule as for the shear flows: backward edges store negative values, and the end
    // value minus the start value is Q in each case.
    if (!(e->flags & EDGE_BACKWARD)) {
        if (!(e->flags & EDGE_CUT)) {
            E[LV_QOMEGA_FROM] = acc_s;
            E[LV_QOMEGA_TO] = acc_s + Q;
            if (ne)
                ne->carry[2] += E[LV_QOMEGA_TO];
        } else {
            E[LV_QOMEGA_FROM] = 0;
            E[LV_QOMEGA_TO] = Q;
            if (ne)
                ne->carry[2] += Q;
        }
    } else {
        if (!(e->flags & EDGE_CUT)) {
            E[LV_QOMEGA_TO] = -acc_e;
            E[LV_QOMEGA_FROM] = -(acc_e + Q);
            if (ns)
                ns->carry[2] += acc_e + Q;
        } else {
            E[LV_QOMEGA_FROM] = -Q;
            E[LV_QOMEGA_TO] = 0;
            if (ns)
                ns->carry[2] += Q;
        }
    }
    if (ns)
        ns->flags |= NODE_REACHED;
    if (ne)
        ne->flags |= NODE_REACHED;

    const ShearCentreRecord& sc = DWQB_MODEL.shear_centre;
    double lo = 0, hi = 0;
    // The extremes are sampled at 12 points from -1 to 1, both ends included, so a peak between
    // two points of a curved line is only approximated.
    for (int i = -11; i <= 11; i += 2) {
        double s = i / 11.0;
        double wm = _Pole_Shift(l, Line_Warping_Ordinate(l, s), s, sc.y_M, sc.z_M);
        if (i == -11)
            lo = hi = wm;
        lo = std::fmin(lo, wm);
        hi = std::fmax(hi, wm);
    }
    node->sums[RS_OMEGA_MIN] = lo;
    node->sums[RS_OMEGA_MAX] = hi;
    if (W->part_set) {
        W->part_omega_min = std::fmin(W->part_omega_min, lo);
        W->part_omega_max = std::fmax(W->part_omega_max, hi);
    } else {
        W->part_omega_min = lo;
        W->part_omega_max = hi;
        W->part_set = 1;
    }
    return 1;
}

// Leading values by k, as in Line_Shear_Integrands: k = 1 serves the right-hand side for the
// cells, k = 5 adds the moment about the origin, the two tangential components and the square.
void Line_Warping_Integrands(double* out, int k, const DwqbLine* l, double s)
{
    assert(k >= 1 && k <= 5);       /* the passes ask for 1 or 5 values */
    double uv[5] = {0, 0, 0, 0, 0};
    Line_Unit_Warping_Values(l, 0, uv, s, 0, 0, 0);
    double S = uv[3], rt = uv[4], len = l->geom.len;
    out[0] = S * len * rt;
    if (k >= 2) {
        double y, z, ty = 0, tz = 0;
        Line_Geometry_Point(&l->geom, s, 0, &y, &z);
        if (k >= 3)
            _Scaled_Tangent(l, s, &ty, &tz);
        out[1] = k == 2 ? 0 : y * (tz * S) - z * (ty * S);
        if (k >= 3)
            out[2] = ty * S;
        if (k >= 4)
            out[3] = tz * S;
        if (k == 5)
            out[4] = S * S * len * rt;
    }
}

// Scales the static moments of a part by -1 / I_w, solves its cells and integrates the result, in
// the same two rounds as the shear pass.
int _Warping_Part_End(ResultNode* P, void* data)
{
    WarpingWalk* W = (WarpingWalk*)data;
    if (!P || !W || !P->edges || P->nedges < 1)
        return 1;
    double ty0 = W->acc_ty, tz0 = W->acc_tz, sq0 = W->acc_square;
    double f = W->section_record.I_w != 0 ? -1 / W->section_record.I_w : 0;
    for (int i = 0; i < P->nedges; i++) {
        DwqbLine* l = P->edges[i].line;
        if (!l || !l->result)
            continue;
        double* E = l->result->lv;
        E[LV_QOMEGA_FROM] *= f;
        E[LV_QOMEGA_TO] *= f;
        for (int q = 0; q < 4; q++)
            E[LV_QOMEGA_INNER + q] *= f;
        double r;
        _Integrate(l, 1, &r, [&](double* v, double s) { Line_Warping_Integrands(v, 1, l, s); });
        E[LV_RHS_OMEGA] = r;
    }
    Cells_Solve_1(P);
    for (int i = 0; i < P->nedges; i++) {
        DwqbLine* l = P->edges[i].line;
        if (!l || !l->result)
            continue;
        double* E = l->result->lv;
        double* S = l->result->sums;
        double r[5];
        _Integrate(l, 5, r, [&](double* v, double s) { Line_Warping_Integrands(v, 5, l, s); });
        E[LV_RHS_OMEGA] = r[0];
        S[RS_WSHEAR] = r[2];
        S[RS_WSHEAR + 1] = r[3];
        W->acc_moment += r[1];
        W->acc_ty += r[2];
        W->acc_tz += r[3];
        W->acc_square += r[4];
        // Uses the torsion constants, whose cell share is written by the shear pass, so that pass
        // has to come first. Line, part and root each use their own constant, so these entries do
        // not add up either.
        S[RS_SW2] = (S[RS_IT_OPEN] + S[RS_IT_CELL]) * r[4];
    }
    P->sums[RS_WSHEAR] = W->acc_ty - ty0;
    P->sums[RS_WSHEAR + 1] = W->acc_tz - tz0;
    P->sums[RS_SW2] = (W->acc_square - sq0) * (P->sums[RS_IT_OPEN] + P->sums[RS_IT_CELL]);
    P->sums[RS_OMEGA_MIN] = W->part_omega_min;
    P->sums[RS_OMEGA_MAX] = W->part_omega_max;
    if (W->part_set && W->root_sums) {
        if (W->root_count == 0) {
            W->root_sums[RS_OMEGA_MIN] = W->part_omega_min;
            W->root_sums[RS_OMEGA_MAX] = W->part_omega_max;
            W->root_count = 1;
        } else {
            W->root_sums[RS_OMEGA_MIN] = std::fmin(W->root_sums[RS_OMEGA_MIN], W->part_omega_min);
            W->root_sums[RS_OMEGA_MAX] = std::fmax(W->root_sums[RS_OMEGA_MAX], W->part_omega_max);
        }
    }
    return 1;
}

}  // namespace

// Runs the shear walk over each part and stores the section totals at the root. The warping
// integrals follow even if the root is not of kind 3.
int _Calc_Shear_Flows()
{
    DwqbModel& m = DWQB_MODEL;
    ShearWalk R;
    std::memset(&R, 0, sizeof R);
    TreeWalk w = {};
    w.group_start = _Shear_Part_Start;
    w.edge_step = _Shear_Line_Moments;
    w.group_end = _Shear_Part_End_Step;
    w.group_data = w.edge_data = &R;
    ResultNode* root = m.root;
    if (root && root->kind == 3) {
        Calc_Section_Values(nullptr, root->sums, &R.V);
        _Reset_Nodes();
        for (int i = 0; i < root->count; i++)
            if (!Walk_Result_Tree(root->children[i], &w))
                break;
        for (int q = 0; q < 4; q++)
            root->sums[35 + q] = R.t[q];
        root->sums[RS_Q_EE] = R.t[4] * root->sums[RS2_A];
        root->sums[RS_Q_EZ] = R.t[5] * root->sums[RS2_A];
        root->sums[RS_Q_ZZ] = R.t[6] * root->sums[RS2_A];
        root->sums[RS_IT_CELL] = R.t[7];
        root->ncells = R.ncells;
        // The cells' total is complete only after the last part, which is why scaling the
        // circulations takes a walk of its own. Without any cell share the factor is 0.
        double f = R.t[7] != 0 ? 1 / R.t[7] : 0;
        TreeWalk scale = {};
        scale.edge_step = Scale_Line_Circulation;
        scale.edge_data = &f;
        Walk_All_Parts(&scale);
    }
    Calc_Warping_Integrals();
    return 1;
}

// Works upward and then corrects: line integrals, their sums up the tree, the shift of each part,
// and for several parts a second shift to a common pole.
int Calc_Warping_Integrals()
{
    DwqbModel& m = DWQB_MODEL;
    if (m.all_lines) {
        for (int i = 0; i < m.all_lines->count; i++) {
            ResultNode* c = m.all_lines->children[i];
            if (c && (c->kind == 1 || c->kind == 2) && c->count == 1 && c->line)
                _Line_Warping_Sums(c);
        }
    }
    ResultNode* root = m.root;
    if (!root)
        return 1;
    Sum_Warping_Sums(root);
    WarpingPass R;
    std::memset(&R, 0, sizeof R);
    R.root_sums = root->sums;
    R.nparts = root->count;
    TreeWalk w = {};
    w.group_start = _Shift_Part_Warping;
    w.edge_step = Shift_Line_Warping;
    w.group_data = w.edge_data = &R;
    Walk_All_Parts(&w);
    if (R.nparts >= 2) {
        double Iz = R.prod[0], Iy = R.prod[1], Iyz = R.prod[2], q = 0;
        const double* p = R.prod;
        // If the first set of moments cannot be used, the second set of sums is taken, and p is
        // moved along so that the products match the tensor.
        if (!Condition_Moment_Tensor(&Iy, &Iz, &Iyz, &q)) {
            Iz = R.prod[7];
            Iy = R.prod[8];
            Iyz = R.prod[9];
            Condition_Moment_Tensor(&Iy, &Iz, &Iyz, &q);
            p = R.prod + 7;
        }
        double P1 = p[3], P2 = p[4], P3 = p[5], P4 = p[6];
        // Solves for the pole (a, b) at which the parts' weighted contributions balance. If all
        // parts share the same shear centre, the Iyz products cancel and a is y_M * q * (Iy * Iz -
        // Iyz * Iyz).
        R.a = q * (Iz * (P1 - P3) + Iyz * (P4 - P2));
        R.b = q * (Iy * (P4 - P2) + Iyz * (P1 - P3));
        R.pass = 1;
        Walk_All_Parts(&w);
    }
    // Taken only now, because the shifts have changed the root's warping sums.
    Calc_Shear_Centre(root->sums, &m.shear_centre);
    m.have_shear_centre = 1;
    return 1;
}

// Walks the warping statics. It needs the shifted ordinates and reference points that
// Calc_Warping_Integrals leaves in the lines.
int Calc_Shear_Centre_Step()
{
    DwqbModel& m = DWQB_MODEL;
    WarpingWalk D;
    std::memset(&D, 0, sizeof D);
    TreeWalk w = {};
    w.root_start = Warping_Root_Start;
    w.group_start = Warping_Part_Start;
    w.edge_step = Line_Warping_Statics;
    w.group_end = _Warping_Part_End;
    w.root_data = w.group_data = w.edge_data = &D;
    double a1 = 0, a2 = 0, a3 = 0;
    ResultNode* root = m.root;
    if (root && root->kind == 3) {
        // Called directly because the parts are walked one at a time from here; it clears the
        // nodes and sets the record that the line steps read.
        if (Warping_Root_Start(root, &D)) {
            for (int i = 0; i < root->count; i++)
                if (!Walk_Result_Tree(root->children[i], &w))
                    break;
        }
        a1 = D.acc_ty;
        a2 = D.acc_tz;
        a3 = D.acc_square;
        root->sums[RS_WSHEAR] = a1;
        root->sums[RS_WSHEAR + 1] = a2;
        root->sums[RS_SW2] = a3 * (root->sums[RS_IT_OPEN] + root->sums[RS_IT_CELL]);
        Calc_Shear_Centre(root->sums, &m.shear_centre);
    }
    return 1;
}
