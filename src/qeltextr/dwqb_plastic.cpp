/* Plastic section moduli of the thin-walled model: the section mask of the
   computed model and the limit states under pure bending moments.
   The engine works in cm; the mask takes metres, stresses in kN/m^2 and
   strains in mm/m, so that W_pl = 1e6 * lambda cm^3. */
#include "qeltextr/dwqb_plastic.h"

#include "material/stguete.h"
#include "qeltextr/xmasque_guard.h"
#include "qeltextr/xmasque_solve.h"

#include <cmath>
#include <cstdint>
#include <cstring>

/* The engine's default material: grade 5 of the steel-grade library,
   "S235 (St37)", with gamma_M = 1.1. */
static const int DEFAULT_GRADE = 5;

/* The default steel law, built once per run, beside the two mask slots. */
static double DEFAULT_LAW[LAW_PARAM_COUNT];
static int DEFAULT_LAW_BUILT = 0;

/* Fingerprint of the computed model each slot's mask was built from. */
static uint64_t SLOT_MODEL_KEY[2];
static int MASK_BUILD_COUNT = 0;

// Counts attempts: Build_Dwqb_Mask raises the number before it knows whether the build succeeds.
int Dwqb_Mask_Build_Count()
{
    return MASK_BUILD_COUNT;
}

/* ---------------------------------------------------------------------
   Mask group of one line
   --------------------------------------------------------------------- */

static MaskNode* _Add_Node(MaskBuildContext* c, double y, double z)
{
    // Coordinates change from cm to m here. Until Add_Mask_Node accepts the node it belongs to
    // this function, which must free it on failure.
    MaskNode* n = New_Mask_Node(c->node_number + 1, y * 0.01, z * 0.01);
    if (n == nullptr)
        return nullptr;
    c->node_number++;
    if (!Add_Mask_Node(c->mask, n)) {
        Free_Mask_Node(n);
        return nullptr;
    }
    return n;
}

static int _Add_Edge(MaskBuildContext* c, MaskNode* a, MaskNode* b)
{
    MaskEdge* e = New_Mask_Edge(c->edge_number + 1, a, b, 0.0);
    if (e == nullptr)
        return 0;
    c->edge_number++;
    if (!Add_Mask_Edge(c->mask, e)) {
        Free_Mask_Edge(e);
        return 0;
    }
    // The edge is entered twice, in the mask and in the current group. From here on a failure no
    // longer frees it, because the mask already holds it.
    return Add_Group_Edge(c->group, e);
}

/* Least-squares fit of the warping ordinate about the shear centre by a
   plane over the line's area, and the sums the finishing step needs. */
static void _Line_Strain_Plane(MaskBuildContext* c, const ResultNode* entry)
{
    // Starts as a zero plane without the active flag, which is what a line without a result or
    // with a degenerate area keeps.
    GroupStrainPlane plane = {0.0, 0.0, 0.0, 0};
    if (entry != nullptr) {
        const double* s = entry->sums;
        double A = s[RS_A], Sy = s[RS_Y], Sz = s[RS_Z];
        double Iyy = s[RS_YY], Iyz = s[RS_YZ], Izz = s[RS_ZZ];
        double A2 = s[RS2_A], Sy2 = s[RS2_Y], Sz2 = s[RS2_Z];
        double Iyy2 = s[RS2_YY], Iyz2 = s[RS2_YZ], Izz2 = s[RS2_ZZ];
        double W = s[RS_W], Wy = s[RS_WY], Wz = s[RS_WZ], WW = s[RS_WW];
        double py = c->y_M, pz = c->z_M;
        double yr = entry->lv[LV_REF_Y], zr = entry->lv[LV_REF_Z];
        /* w = omega + pz (y - yr) - py (z - zr) over the second set */
        double Y1 = Sy2 - yr * A2, Z1 = Sz2 - zr * A2;
        // W0, Wyy and Wzz are the integrals of w alone, times y and times z: the right-hand side
        // of the fit.
        double W0 = W + pz * Y1 - py * Z1;
        double Wyy = Wy + pz * (Iyy2 - yr * Sy2) - py * (Iyz2 - zr * Sy2);
        double Wzz = Wz + pz * (Iyz2 - yr * Sz2) - py * (Izz2 - zr * Sz2);
        double YY = Iyy2 - 2 * yr * Sy2 + yr * yr * A2;
        double ZZ = Izz2 - 2 * zr * Sz2 + zr * zr * A2;
        double YZ = Iyz2 - yr * Sz2 - zr * Sy2 + yr * zr * A2;
        double WY = Wy - yr * W, WZ = Wz - zr * W;
        // Integral of w squared, expanded into the sums already at hand, so no new integration
        // along the line is needed.
        double w2 = WW + pz * pz * YY + py * py * ZZ + 2 * pz * WY - 2 * py * WZ - 2 * pz * py * YZ;
        // Moments about the line's centroid, each multiplied by A, which removes the constant term
        // from the fit. D is 0 if the area is zero or lies on a single straight line; no plane can
        // then be determined.
        double myy = A * Iyy - Sy * Sy, myz = A * Iyz - Sy * Sz, mzz = A * Izz - Sz * Sz;
        double D = mzz * myy - myz * myz;
        if (D != 0.0) {
            double gy = Wyy * A - W0 * Sy, gz = Wzz * A - W0 * Sz;
            double b = (mzz * gy - myz * gz) / D;
            double cc = (myy * gz - myz * gy) / D;
            double a = A != 0.0 ? (W0 - b * Sy - cc * Sz) / A : 0.0;
            c->w2 += w2;
            // p2 is the integral of the fitted plane squared; p1, py and pz are its integrals
            // alone, times y and times z. Finish_Mask_Warping uses these totals over all lines to
            // balance and scale the planes.
            c->p2 += a * a * A + b * b * Iyy + cc * cc * Izz + 2 * a * b * Sy + 2 * a * cc * Sz + 2 * b * cc * Iyz;
            c->p1 += a * A + b * Sy + cc * Sz;
            c->py += a * Sy + b * Iyy + cc * Iyz;
            c->pz += a * Sz + b * Iyz + cc * Izz;
            plane.eps0 = a * 1e-4;   /* warping in m^2 over coordinates in m */
            plane.ky = b * 0.01;
            plane.kz = cc * 0.01;
            plane.flags = GROUP_PLANE_ACTIVE;
        }
    }
    Set_Group_Strain_Plane(c->group, &plane);
}

// Gives each line its own law and group, then traces its outline as a closed polygon. Returning 0
// ends the walk and makes the whole build fail; a missing line or context is merely skipped.
int _Add_Line_Mask_Group(DwqbEdge* edge, void* data)
{
    MaskBuildContext* c = (MaskBuildContext*)data;
    if (edge == nullptr || edge->line == nullptr || c == nullptr)
        return 1;
    DwqbLine* line = edge->line;
    c->line_count++;
    StressStrainLine* law = New_Stress_Strain_Line(line->id, LAW_TYPE_STEEL, "DWQB", c->law_params);
    if (law == nullptr)
        return 0;
    // The law is freed here only if the mask refuses it; the group below follows the same rule.
    if (!Add_Mask_Law(c->mask, law)) {
        Free_Stress_Strain_Line(law);
        return 0;
    }
    MaskGroup* group = New_Area_Group(line->id, law);
    if (group == nullptr)
        return 0;
    if (!Add_Mask_Group(c->mask, group)) {
        Free_Mask_Group(group);
        return 0;
    }
    c->group = group;
    const ResultNode* entry = line->result;
    if (entry != nullptr && entry->kind == 2)
        return 1;   /* a line of type 1: its own law and an empty group */

    c->first_node = c->last_node = nullptr;
    for (int k = 0; k < 10; k++) {
        const DwqbOutlineSegment* seg = &line->outline[k];
        if (!(seg->flags & OUTLINE_SET) || (seg->flags & OUTLINE_EMPTY))
            continue;
        int arc = (seg->flags & OUTLINE_ARC) != 0;
        // An arc becomes twice as many chords as it has pieces, so 3 pieces give 6 edges. The arc
        // arrays must therefore hold n + 1 points, index 0 being the start.
        int n = arc && seg->npieces > 0 ? 2 * seg->npieces : 1;
        const double *arc_y = nullptr, *arc_z = nullptr;
        double py, pz;
        if (arc) {
            Dwqb_Outline_Arc(seg, &arc_y, &arc_z, nullptr);
            py = arc_y[0];
            pz = arc_z[0];
        } else {
            Dwqb_Outline_Point(-1.0, seg, &py, &pz);
        }
        for (int i = 1; i <= n; i++) {
            // The last step is set to exactly 1, so that rounding cannot move the segment's end
            // point.
            double t = i == n ? 1.0 : -1.0 + i * (2.0 / n);
            double y, z;
            if (arc) {
                y = arc_y[i];
                z = arc_z[i];
            } else {
                y = ((seg->y1 + seg->y2) + (seg->y2 - seg->y1) * t) / 2;
                z = ((seg->z1 + seg->z2) + (seg->z2 - seg->z1) * t) / 2;
            }
            // Only the first segment contributes its start point. Later ones continue from the
            // last node, so neighbouring segments share a node and any gap is bridged by a
            // straight edge.
            if (c->first_node == nullptr) {
                MaskNode* f = _Add_Node(c, py, pz);
                if (f == nullptr)
                    break;
                c->first_node = c->last_node = f;
            }
            MaskNode* nn = _Add_Node(c, y, z);
            if (nn == nullptr || !_Add_Edge(c, c->last_node, nn))
                break;
            c->last_node = nn;
        }
    }
    // Closes the polygon back to its first node.
    if (c->first_node != nullptr && c->last_node != nullptr &&
        !_Add_Edge(c, c->last_node, c->first_node))
        return 0;
    _Line_Strain_Plane(c, entry);
    return 1;
}

/* ---------------------------------------------------------------------
   Mask finishing and plastic bridge
   --------------------------------------------------------------------- */

int Start_Dwqb_Mask(ResultNode*, void* data)
{
    MaskBuildContext* c = (MaskBuildContext*)data;
    if (c == nullptr)
        return 0;
    c->mask_count++;
    c->mask = New_Section_Mask(c->mask_count, 0);
    return c->mask != nullptr;
}

static double _Det3(double a, double b, double c, double d, double e, double f, double g, double h, double i)
{
    return a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
}

// Balances the fitted planes over the whole section and then scales them to the warping they stand
// for. All line groups must be in the mask, since the totals in the context cover every line.
int Finish_Mask_Warping(ResultNode* root, void* data)
{
    MaskBuildContext* c = (MaskBuildContext*)data;
    if (c == nullptr || c->mask == nullptr || root == nullptr)
        return 1;
    const double* s = root->sums;
    double A = s[RS_A], Sy = s[RS_Y], Sz = s[RS_Z], Iyy = s[RS_YY], Iyz = s[RS_YZ], Izz = s[RS_ZZ];
    double det = A * (Iyy * Izz - Iyz * Iyz) - Sy * (Sy * Izz - Sz * Iyz) + Sz * (Sy * Iyz - Sz * Iyy);
    int n = Count_Mask_Groups(c->mask);
    if (det != 0.0) {
        // Looks for one plane, common to all groups, that cancels the total force and both moments
        // of the fitted planes. Cramer's rule: each _Det3 call puts the right-hand side in place
        // of one column.
        double r0 = -c->p1, r1 = -c->py, r2 = -c->pz;
        double x0 = _Det3(r0, Sy, Sz, r1, Iyy, Iyz, r2, Iyz, Izz) / det;
        double x1 = _Det3(A, r0, Sz, Sy, r1, Iyz, Sz, r2, Izz) / det;
        double x2 = _Det3(A, Sy, r0, Sy, Iyy, r1, Sz, Iyz, r2) / det;
        for (int i = 0; i < n; i++) {
            MaskGroup* g = Get_Mask_Group(c->mask, i);
            if (g == nullptr)
                continue;
            GroupStrainPlane p = g->strain_plane;
            p.eps0 += 0.0001 * x0;
            p.ky += 0.01 * x1;
            p.kz += 0.01 * x2;
            Set_Group_Strain_Plane(g, &p);
        }
        // The cross term enters once, not twice, because the quadratic term of the added plane
        // cancels half of it. A constant plane of 2 over A = 2 has p1 = 4 and p2 = 8; x0 is -2 and
        // p2 becomes 0, as it should.
        c->p2 += x0 * c->p1 + x1 * c->py + x2 * c->pz;
    }
    // Scales the planes so that their squared integral matches that of the real warping: w2 = 9
    // and p2 = 4 give a factor of 1.5. It is skipped if they already agree or if p2 is negligible,
    // where the quotient would blow up. One common factor keeps the balance reached above.
    if (fabs(c->p2 - c->w2) > 1e-8 * (fabs(c->w2) + fabs(c->p2)) && fabs(c->p2) > 1e-8 * fabs(c->w2)) {
        double f = sqrt(fabs(c->w2 / c->p2));
        for (int i = 0; i < n; i++) {
            MaskGroup* g = Get_Mask_Group(c->mask, i);
            if (g == nullptr)
                continue;
            g->strain_plane.eps0 *= f;
            g->strain_plane.ky *= f;
            g->strain_plane.kz *= f;
        }
    }
    return 1;
}

// Finds the limit state for one bending direction. Variant 1 lets the neutral axis turn freely,
// any other value holds it parallel to the bending axis. R must be preset by the caller, because a
// failed solution leaves W_pl as it was.
void Calc_Plastic_Variant(SectionMask* mask, PlasticModulusRecord* R, const LawOptions* saved_options,
                          double sigma_u, double y_r, double z_r, double theta, const double* saved_factors,
                          int variant)
{
    OptionWordGuard word_guard;
    const SolverOptions options = {1e-6, 100};
    // Using sigma_u as the moment makes the load factor itself the modulus in m^3, since lambda =
    // M / sigma_u.
    const double T[4] = {0.0, sigma_u, 0.0, 0.0};   /* pure moment about the turned y axis */
    R->y_r = y_r;
    R->z_r = z_r;
    R->theta = theta;
    LawOptions o = *saved_options;
    // The limit state is found without the warping planes; they are switched on again only to
    // evaluate the resultants afterwards.
    o.flags &= ~LAWOPT_GROUP_PLANES;
    Set_Mask_Options(mask, &o);
    LimitResult lr = {};
    int flags = 0;
    if (variant == 1) {
        static const double FREE[4] = {1.0, 1.0, 1.0, 0.0};
        Set_Factor_Set(FREE);
    } else {
        /* the perpendicular moment is switched off: the neutral axis stays
           parallel to the bending axis */
        static const double PARALLEL[4] = {1.0, 1.0, 0.0, 0.0};
        Set_Factor_Set(PARALLEL);
        lr.plane = {M_PI / 2, 0.0, 0.01, 0.0};
        flags = SOLVE_GIVEN_START;
    }
    Set_Integration_Options(word_guard.saved & ~GROUP_PLANES_ENABLED);
    if (Section_Load_Factor(mask, T, 1.0, &options, &lr, flags)) {
        R->W_pl = 1e6 * lr.lambda;
        R->curvature = lr.plane.curvature;
        R->fourth = lr.plane.fourth;
        double na[3];
        Neutral_Axis(mask, &lr.plane, na);
        double u = na[1] * 100.0, v = na[2] * 100.0;   /* m to cm */
        R->axis_angle = na[0];
        // Turns the point on the neutral axis from the mask's system back into the section's
        // coordinates, in cm.
        double Py = y_r * 100.0 + u * cos(theta) - v * sin(theta);
        double Pz = z_r * 100.0 + u * sin(theta) + v * cos(theta);
        double phi = theta + na[0];
        double ys = y_r * 100.0, zs = z_r * 100.0;
        // Reports where the axis crosses the line y = ys or z = zs, whichever it meets less
        // obliquely, so that neither tan(phi) nor its reciprocal grows large. For phi = 0 the
        // point is (ys, Pz).
        if (fabs(cos(phi)) > fabs(sin(phi))) {
            R->axis_y = ys;
            R->axis_z = Pz + (ys - Py) * tan(phi);
        } else {
            R->axis_y = Py + (zs - Pz) / tan(phi);
            R->axis_z = zs;
        }
        // Same strain plane, now with the warping planes and all four factors on: this shows the
        // perpendicular moment and the fourth resultant that accompany the limit state.
        LawOptions with = *saved_options;
        with.flags |= LAWOPT_GROUP_PLANES;
        Set_Mask_Options(mask, &with);
        static const double ALL[4] = {1.0, 1.0, 1.0, 1.0};
        Set_Factor_Set(ALL);
        Set_Integration_Options(word_guard.saved | GROUP_PLANES_ENABLED);
        double r[4];
        Mask_Resultant_Values(mask, &lr.plane, 1.0, r);
        R->W_perp = 1e6 * r[2] / sigma_u;
        // The fourth resultant has one more length than a moment, hence 1e8 for m^4 to cm^4.
        R->W_fourth = 1e8 * r[3] / sigma_u;
    }
    // Both outcomes pass through here, so the next variant starts with the caller's options and
    // factors.
    Set_Mask_Options(mask, saved_options);
    Set_Factor_Set(saved_factors);
}

static void _Clear_Record(PlasticModulusRecord* r)
{
    memset(r, 0, sizeof(*r));
    // A negative modulus marks a direction without a solution.
    r->W_pl = -1.0;
}

// Fills A with the parallel-axis result and B with the free-axis result for the direction theta.
// The records are cleared before the arguments are checked, so an early return still leaves a
// valid "no solution" in whichever was given.
void Calc_Plastic_Direction(SectionMask* mask, PlasticModulusRecord* A, PlasticModulusRecord* B, double sigma_u,
                            double y_s, double z_s, double theta)
{
    if (A != nullptr)
        _Clear_Record(A);
    if (B != nullptr)
        _Clear_Record(B);
    if (mask == nullptr || A == nullptr || B == nullptr)
        return;
    // The guards have to be set up before the mask's system and the factors are changed, as the
    // variants are given the saved state from them.
    MaskStateGuard state(mask);
    FactorSetGuard factors;
    Set_Mask_System(mask, 0.01 * y_s, 0.01 * z_s, theta, 0);
    const double* saved = factors.active ? factors.factors : nullptr;
    Calc_Plastic_Variant(mask, A, &state.options, sigma_u, 0.01 * y_s, 0.01 * z_s, theta, saved, 0);
    Calc_Plastic_Variant(mask, B, &state.options, sigma_u, 0.01 * y_s, 0.01 * z_s, theta, saved, 1);
}

/* ---------------------------------------------------------------------
   Section mask of the model
   --------------------------------------------------------------------- */

static void _Release_Slot(DwqbMaskSlot& slot)
{
    if (slot.mask != nullptr)
        Release_Section_Mask(slot.mask);
    slot.mask = nullptr;
    // Clearing the failure mark as well allows a new attempt at building.
    slot.failed = 0;
}

/* FNV-1a over the computed model's geometry and result block: a model that
   was changed and computed again gets a new key. */
static uint64_t _Model_Key()
{
    const DwqbModel& m = DWQB_MODEL;
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](const void* p, size_t n) {
        const unsigned char* b = (const unsigned char*)p;
        for (size_t i = 0; i < n; i++) {
            h ^= b[i];
            h *= 1099511628211ull;
        }
    };
    for (const DwqbLine* l = m.line_head; l != nullptr; l = l->next) {
        mix(&l->id, sizeof(l->id));
        mix(&l->type, sizeof(l->type));
        mix(&l->t_from, sizeof(l->t_from));
        mix(&l->t_to, sizeof(l->t_to));
        mix(l->par, sizeof(l->par));
        // Node coordinates are mixed in rather than the pointers, so the key follows the geometry
        // and not the memory addresses.
        if (l->from != nullptr) {
            mix(&l->from->y, sizeof(double));
            mix(&l->from->z, sizeof(double));
        }
        if (l->to != nullptr) {
            mix(&l->to->y, sizeof(double));
            mix(&l->to->z, sizeof(double));
        }
    }
    mix(&m.res, sizeof(m.res));
    mix(&m.status, sizeof(m.status));
    return h;
}

static void _Build_Default_Law()
{
    const DwqbModel& m = DWQB_MODEL;
    const LibraryGrade* grade = Get_Library_Grade(DEFAULT_GRADE);
    // Used only if the grade library has no entry.
    double E = grade != nullptr ? grade->E : 210000.0;
    /* the engine keeps the thickness in cm; the grade's limit is 40 (mm):
       harmless, W_pl is a ratio */
    double t_max = m.have_totals ? m.totals.t_max : 0.0;
    // The factor is 1 / 1.1, the reciprocal of gamma_M.
    double fyd = Get_Library_Grade_Fy(DEFAULT_GRADE, t_max) * 0.9090909090909091;
    Make_Steel_Law_Params(E, fyd, 150.0, fyd * 0.006666666666666667, DEFAULT_LAW);
}

// Builds the mask into slot 0 for the default law (null) or into slot 1 for a given law, replacing
// what the slot held. Needs a computed tree with a root of kind 3.
int Build_Dwqb_Mask(const double* law)
{
    OptionWordGuard word_guard;
    Set_Integration_Options(word_guard.saved | GROUP_PLANES_ENABLED);
    DwqbModel& m = DWQB_MODEL;
    int k = law == nullptr ? 0 : 1;
    if (law == nullptr) {
        // Built on first use only, so the thickness entering the law is that of the model computed
        // at that time.
        if (!DEFAULT_LAW_BUILT) {
            DEFAULT_LAW_BUILT = 1;
            m.mask_slot[0].failed = 0;
            _Build_Default_Law();
        }
        law = DEFAULT_LAW;
    }
    DwqbMaskSlot& slot = m.mask_slot[k];
    _Release_Slot(slot);

    MaskBuildContext c = {};
    c.law_params = law;
    if (m.have_shear_centre) {
        c.y_M = m.shear_centre.y_M;
        c.z_M = m.shear_centre.z_M;
    }
    MASK_BUILD_COUNT++;
    ResultNode* root = m.root;
    int ok = root != nullptr && root->kind == 3;
    if (ok) {
        c.mask_count++;
        c.mask = New_Section_Mask(1, 0);
        ok = c.mask != nullptr;
    }
    if (ok) {
        TreeWalk walk = {};
        walk.edge_step = _Add_Line_Mask_Group;
        walk.edge_data = &c;
        for (int i = 0; ok && i < root->count; i++)
            ok = Walk_Result_Tree(root->children[i], &walk);
        if (ok)
            ok = Finish_Mask_Warping(root, &c);
    }
    if (!ok) {
        // A half-built mask is dropped. Storing the key with the failure keeps
        // Dwqb_Calc_Plastic_Moduli from repeating the attempt until the model changes.
        Release_Section_Mask(c.mask);
        slot.failed = 1;
        SLOT_MODEL_KEY[k] = _Model_Key();
        return 0;
    }
    Prepare_Section_Mask(c.mask, 0);
    slot.mask = c.mask;
    slot.release = Release_Section_Mask;
    SLOT_MODEL_KEY[k] = _Model_Key();
    return 1;
}

// Fills eight records: 0 to 3 with the neutral axis held parallel, 4 to 7 with it free, each for
// the y axis, the z axis and the two principal axes. A return of 1 means the mask was available; a
// single direction may still have failed and then shows W_pl = -1.
int Dwqb_Calc_Plastic_Moduli(PlasticModuli* out)
{
    if (out == nullptr)
        return 0;
    for (PlasticModulusRecord& r : out->rec)
        _Clear_Record(&r);
    DwqbModel& m = DWQB_MODEL;
    // The records are already cleared at this point, so leaving early gives no stale values.
    if (!m.full_mode && !(m.desc.flags & DWQB_FLAG_FULL_MODE))
        return 0;
    DwqbMaskSlot& slot = m.mask_slot[0];
    /* A mask or a failure from before the model was changed and computed
       again belongs to the old geometry: start afresh. */
    if ((slot.mask != nullptr || slot.failed) && SLOT_MODEL_KEY[0] != _Model_Key())
        _Release_Slot(slot);
    if (slot.failed)
        return 0;
    if (slot.mask == nullptr) {
        if (!Build_Dwqb_Mask(nullptr) || slot.mask == nullptr || slot.failed)
            return 0;
    }
    const double* p = DEFAULT_LAW;
    // Stress at the law's ultimate strain: the line through (eps_z, beta_z) followed up to eps_u.
    // With strains 150 and 1, a slope of 0.01 and beta_z = 200 this is 201.49.
    double sigma_u = (p[LAW_EPS_U] - p[LAW_EPS_Z]) * p[LAW_STEIGUNG] + p[LAW_BETA_Z];
    double ys = 0.0, zs = 0.0, alpha = 0.0;
    if (m.have_totals) {
        ys = m.totals.y_s;
        zs = m.totals.z_s;
        alpha = m.totals.alpha;
    }
    const double angles[4] = {0.0, 1.5707963267948966, alpha, alpha + 1.5707963267948966};
    for (int i = 0; i < 4; i++)
        Calc_Plastic_Direction(slot.mask, &out->rec[i], &out->rec[i + 4], sigma_u, ys, zs, angles[i]);
    return 1;
}
