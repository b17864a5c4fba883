/* Section analysis for other programs: a concrete section with bars, the
   current-mask register and the five requests. */
#include "qeltextr/xmasque_iface.h"

#include <cmath>
#include <cstring>

// Builds a concrete section with bars, keeps one mask as the current one and answers numbered
// requests against it. Run_Mask_Request zeroes the record, converts the input moments to the
// origin and hands over to one request function. That function finds or receives a strain plane;
// types 1 to 4 then go through _Fill_Plane_Fields, while the lever arm request writes its own
// layout. Sampling and the extreme point search share one walk over the groups, so they see the
// same points. A mask must be registered with Set_Current_Mask before Run_Mask_Request can answer;
// the request functions can also be called directly with a mask.
static const double RAD_TO_DEG = 57.29577951308232;
static const SolverOptions REQUEST_OPTIONS = {1e-6, 100};
/* Preparation steps redone for every request: rotation, limits, segments,
   group planes. */
static const int REQUEST_INVALIDATE = MASK_ROTATED | MASK_LIMITS | MASK_SEGMENTS | MASK_PLANES_KNOWN;

// Borrowed from the caller and never released here. Run_Mask_Request dereferences it, so it must
// be cleared or replaced before its mask is freed.
static SectionMask* CURRENT_MASK = nullptr;
static int CURRENT_MASK_SET = 0;
static int CURRENT_MASK_MODE = 1;

/* ---------------------------------------------------------------------
   Building and registering a mask
   --------------------------------------------------------------------- */

static MaskNode* _Add_Node(SectionMask* mask, int id, double y, double z)
{
    // Until Add_Mask_Node succeeds the node belongs to this function, which therefore frees it on
    // failure. The caller sees null whether creation or adding failed. _Add_Clone and _Add_Group
    // follow the same pattern.
    MaskNode* node = New_Mask_Node(id, y, z);
    if (node != nullptr && !Add_Mask_Node(mask, node)) {
        Free_Mask_Node(node);
        return nullptr;
    }
    return node;
}

static StressStrainLine* _Add_Clone(SectionMask* mask, const StressStrainLine* line)
{
    StressStrainLine* copy = Clone_Stress_Strain_Line(line);
    if (copy != nullptr && !Add_Mask_Law(mask, copy)) {
        Free_Stress_Strain_Line(copy);
        return nullptr;
    }
    return copy;
}

// A template so that the caller gets back the group type it passed in. A null group from a failed
// constructor passes straight through, which lets the constructor call be nested in the argument.
template <typename T> static T* _Add_Group(SectionMask* mask, T* group)
{
    if (group != nullptr && !Add_Mask_Group(mask, group)) {
        Free_Mask_Group(group);
        return nullptr;
    }
    return group;
}

// Turns n corners into a closed ring of n edges in one area group. With n = 4 the loop makes edges
// 1 (1-2), 2 (2-3) and 3 (3-4), and the closing edge 4 joins corner 4 to corner 1. On failure it
// leaves the partly built ring in the mask, and the caller releases the whole mask.
static int _Build_Outline(SectionMask* mask, int n, const double* y, const double* z, StressStrainLine* law)
{
    MaskGroup* area = _Add_Group(mask, New_Area_Group(1, law));
    if (area == nullptr)
        return 0;
    MaskNode* first = nullptr;
    MaskNode* previous = nullptr;
    for (int i = 0; i < n; i++) {
        MaskNode* node = _Add_Node(mask, i + 1, y[i], z[i]);
        if (node == nullptr)
            return 0;
        if (i == 0)
            first = node;
        else if (previous != nullptr) {
            // Edge i ends at the corner of index i, so the first corner only sets the start and no
            // edge exists before i = 1.
            MaskEdge* edge = New_Mask_Edge(i, previous, node, 0.0);
            if (edge == nullptr || !Add_Mask_Edge(mask, edge)) {
                Free_Mask_Edge(edge);
                return 0;
            }
            if (!Add_Group_Edge(area, edge))
                return 0;
        }
        previous = node;
    }
    // Besides closing the ring, this edge makes the last corner a sample point, because area
    // groups are sampled at edge starts only.
    MaskEdge* closing = New_Mask_Edge(n, previous, first, 0.0);
    if (closing == nullptr || !Add_Mask_Edge(mask, closing)) {
        Free_Mask_Edge(closing);
        return 0;
    }
    return Add_Group_Edge(area, closing);
}

// The given laws are cloned into the mask, so the caller keeps its own. With n of 2 or less there
// is no outline and the mask holds only the bars.
SectionMask* Build_Concrete_Section(int id, int n, const double* y, const double* z, int m, const double* bar_y,
                                    const double* bar_z, const double* bar_area, const StressStrainLine* concrete,
                                    const StressStrainLine* steel)
{
    if (concrete == nullptr)
        concrete = Find_Library_Law("B25");
    if (steel == nullptr)
        steel = Find_Library_Law("BSt 500 SA");
    if (n > 2 && (y == nullptr || z == nullptr || concrete == nullptr))
        return nullptr;
    if (m > 0 && (bar_y == nullptr || bar_z == nullptr || bar_area == nullptr || steel == nullptr))
        return nullptr;
    SectionMask* mask = New_Section_Mask(id, 0);
    if (mask == nullptr)
        return nullptr;
    StressStrainLine* concrete_copy = _Add_Clone(mask, concrete);
    StressStrainLine* steel_copy = _Add_Clone(mask, steel);
    // Both clones are required, even when the section has no outline or no bars.
    int ok = concrete_copy != nullptr && steel_copy != nullptr;
    if (ok && n > 2)
        ok = _Build_Outline(mask, n, y, z, concrete_copy);
    for (int i = 0; ok && i < m; i++) {
        MaskNode* node = _Add_Node(mask, i + 1, bar_y[i], bar_z[i]);
        // Group 1 is the outline, so bar i gets group i + 2: the first bar is group 2. Each bar
        // has a group of its own, and all of them share the one steel clone.
        MaskGroup* bar = node != nullptr ? _Add_Group(mask, New_Point_Group(i + 2, steel_copy)) : nullptr;
        ok = bar != nullptr && Add_Group_Point(bar, node, bar_area[i]) != nullptr;
    }
    // One release here covers every partial state, since the helpers free whatever they could not
    // add to the mask.
    if (!ok) {
        Release_Section_Mask(mask);
        return nullptr;
    }
    return mask;
}

// A null mask is refused and leaves the register as it was. The previous mask is only forgotten,
// never freed, whatever replace says.
int Set_Current_Mask(int unused1, int unused2, int unused3, SectionMask* mask, int mode, int replace)
{
    (void)unused1;
    (void)unused2;
    (void)unused3;
    if (mask == nullptr)
        return 0;
    if (CURRENT_MASK != nullptr && replace)
        Clear_Current_Mask();
    CURRENT_MASK = mask;
    CURRENT_MASK_SET = 1;
    // Any mode other than 1 is stored as 0, moments about the origin.
    CURRENT_MASK_MODE = mode == 1 ? 1 : 0;
    return 1;
}

int Clear_Current_Mask()
{
    if (CURRENT_MASK == nullptr)
        return 0;
    CURRENT_MASK = nullptr;
    CURRENT_MASK_SET = 0;
    return 1;
}

/* ---------------------------------------------------------------------
   Sample points
   --------------------------------------------------------------------- */

/* Calls visit (y, z, group, data) for every sample point of the groups in
   container order; circles as the 32-gon of the circle's area. 0 for a
   group of another kind or a missing item. */
typedef int (*SampleVisit)(double y, double z, const MaskGroup* group, int area_like, void* data);

// A visit that returns 0 ends the walk at once and makes it fail, so results gathered up to then
// are incomplete.
static int _Visit_Sample_Points(SectionMask* mask, SampleVisit visit, void* data)
{
    if (mask == nullptr || mask->groups == nullptr)
        return 0;
    /* radius factor of the 32-gon with the circle's area */
    static const double STEP = M_PI / 16.0;
    // A 32-gon of corner radius R has the area 16 R² sin(pi/16), the circle pi r². Equating them
    // gives R = r sqrt(STEP / sin(STEP)), about 1.0032 r, so a radius of 100 is sampled at about
    // 100.32.
    const double enlarge = std::sqrt(STEP / std::sin(STEP));
    for (int g = 0; g < Count_Mask_Groups(mask); g++) {
        const MaskGroup* group = Get_Mask_Group(mask, g);
        if (group == nullptr || group->items == nullptr)
            return 0;
        switch (group->kind) {
        case GROUP_POINTS:
            for (int i = 0; i < Count_Group_Points(group); i++) {
                const GroupPoint* p = Get_Group_Point(group, i);
                if (p == nullptr || p->node == nullptr || !visit(p->node->y, p->node->z, group, 0, data))
                    return 0;
            }
            break;
        case GROUP_AREA:
            // Each corner of a closed outline is the start of exactly one edge, so taking starts
            // alone visits it once.
            for (int i = 0; i < Count_Group_Edges(group); i++) {
                const MaskEdge* e = Get_Group_Edge(group, i);
                if (e == nullptr || e->start == nullptr || !visit(e->start->y, e->start->z, group, 1, data))
                    return 0;
            }
            break;
        case GROUP_CIRCLE: {
            // For a circle group items is the centre node itself, not a container; the null check
            // above covers it.
            const MaskNode* c = (const MaskNode*)group->items;
            double r = group->radius * enlarge;
            for (int k = 0; k < 32; k++)
                if (!visit(c->y + r * std::cos(k * STEP), c->z + r * std::sin(k * STEP), group, 1, data))
                    return 0;
            break;
        }
        case GROUP_LINES:
            // Both ends of each line are visited, so a node shared by two lines is sampled twice
            // and uses two places in the record.
            for (int i = 0; i < Count_Group_Lines(group); i++) {
                const GroupLine* l = Get_Group_Line(group, i);
                if (l == nullptr || l->edge == nullptr || l->edge->start == nullptr || l->edge->end == nullptr)
                    return 0;
                if (!visit(l->edge->start->y, l->edge->start->z, group, 0, data) ||
                    !visit(l->edge->end->y, l->edge->end->z, group, 0, data))
                    return 0;
            }
            break;
        default:
            return 0;
        }
    }
    return 1;
}

// Carries the state of one sampling walk; count is the next free index in both result arrays.
struct SampleData {
    SectionMask* mask;
    const StrainPlane* plane;
    MaskResult* result;
    int count;
};

// Strain and stress of a point share one index, in the order of the walk. The limit counts points
// over all groups: eight circles fill the 256 places exactly, and one bar more makes the request
// fail.
static int _Sample_Point(double y, double z, const MaskGroup* group, int, void* data)
{
    SampleData* d = (SampleData*)data;
    /* the result record holds 256 points; a section that needs more fails */
    if (d->count >= MASK_SAMPLE_POINTS)
        return 0;
    double strain = 0.0, stress = 0.0;
    Plane_Strain_At(d->mask, d->plane, y, z, &strain);
    Law_Stress_At(group->law, strain, &stress);
    d->result->stress[d->count] = stress;
    d->result->sample_strain[d->count] = strain;
    d->count++;
    return 1;
}

int Sample_Section_States(SectionMask* mask, const StrainPlane* plane, MaskResult* result)
{
    if (plane == nullptr || result == nullptr)
        return 0;
    // The number of points is not stored in the result, so a reader has to derive it from the
    // groups in their container order.
    SampleData d = {mask, plane, result, 0};
    return _Visit_Sample_Points(mask, _Sample_Point, &d);
}

// Running extremes of one walk: a is the smallest strain of area-like points, b the largest strain
// of the others. Compression is negative.
struct ExtremeData {
    SectionMask* mask;
    const StrainPlane* plane;
    double a_strain, a_y, a_z;
    double b_strain, b_y, b_z;
};

static int _Extreme_Point(double y, double z, const MaskGroup*, int area_like, void* data)
{
    ExtremeData* d = (ExtremeData*)data;
    double strain = 0.0;
    Plane_Strain_At(d->mask, d->plane, y, z, &strain);
    // The strict comparison keeps the first point visited when several have the same strain, as
    // along an edge parallel to the neutral axis.
    if (area_like && strain < d->a_strain) {
        d->a_strain = strain;
        d->a_y = y;
        d->a_z = z;
    } else if (!area_like && strain > d->b_strain) {
        d->b_strain = strain;
        d->b_y = y;
        d->b_z = z;
    }
    return 1;
}

/* A, the most compressed fibre of the area and circle groups, into the
   scratch value and the first extreme; B, the most stretched point of the
   point and line groups, into the second and third extreme. */
int Find_Extreme_Points(SectionMask* mask, const StrainPlane* plane, MaskResult* result)
{
    if (plane == nullptr || result == nullptr)
        return 0;
    // The starting strains lie beyond any real one, so the first point of either kind replaces
    // them. Without bars or lines b_strain stays at -1e10 and the test for b_strain < 0 below
    // applies.
    ExtremeData d = {mask, plane, 1e10, 1e10, 1e10, -1e10, 1e10, 1e10};
    if (!_Visit_Sample_Points(mask, _Extreme_Point, &d))
        return 0;
    double A[2] = {1e10, 1e10}, B[2] = {1e10, 1e10};
    if (d.a_strain < 0.0 && d.b_strain > 0.0) {
        A[0] = d.a_y, A[1] = d.a_z, B[0] = d.b_y, B[1] = d.b_z;
    } else if (d.b_strain < 0.0) {
        A[0] = d.a_y, A[1] = d.a_z, B[0] = 0.0, B[1] = 0.0;
    } else if (d.a_strain > 0.0) {
        A[0] = 0.0, A[1] = 0.0, B[0] = d.b_y, B[1] = d.b_z;
    }
    result->scratch = A[0];
    result->extremes[0] = A[1];
    result->extremes[1] = B[0];
    result->extremes[2] = B[1];
    return 1;
}

/* ---------------------------------------------------------------------
   Requests
   --------------------------------------------------------------------- */

/* Centroid of the compression-only groups, to which the request's moments
   refer in mode 1. */
static void _Centroid(SectionMask* mask, double* c)
{
    MaskSectionValues v;
    Mask_Section_Values(mask, SELECT_CONCRETE, 1, &v);
    c[0] = v.ys;
    c[1] = v.zs;
}

/* The fields every request fills from its plane: resultants of the plane
   with the group factor (divided by a load factor other than 0), angle,
   neutral axis when asked, strain, strain extremes, centroid and the sample
   points. 0 when a step failed. */
static int _Fill_Plane_Fields(SectionMask* mask, const StrainPlane* plane, double group_factor, double lambda,
                              int with_axis, MaskResult* result)
{
    double c[2];
    _Centroid(mask, c);
    double R[4];
    if (!Mask_Resultant_Values(mask, plane, group_factor, R))
        return 0;
    // A lambda of 0 means no division. For a limit plane, division by its load factor brings the
    // resultants back to the level of the requested forces.
    double k = lambda != 0.0 ? 1.0 / lambda : 1.0;
    result->resultants[0] = R[0] * k;
    // Moves the moments from the origin to the centroid. With N = -1000, z_s = 0.3 and My = -250
    // about the origin, the result is -250 + 300 = 50. Run_Mask_Request applies the opposite shift
    // to its input, so the signs in both places must agree.
    result->resultants[1] = (R[1] - R[0] * c[1]) * k;
    result->resultants[2] = (R[2] + R[0] * c[0]) * k;
    result->angle = plane->angle * RAD_TO_DEG;
    if (with_axis) {
        double axis[3];
        if (!Neutral_Axis(mask, plane, axis))
            return 0;
        result->axis[0] = axis[0] * RAD_TO_DEG;
        result->axis[1] = axis[1];
        result->axis[2] = axis[2];
    }
    result->strain = plane->strain;
    StrainExtremes ex;
    if (!Get_Mask_Strain_Extremes(mask, plane, &ex))
        return 0;
    result->extremes[0] = ex.steel_lo;
    result->extremes[1] = ex.conc_lo;
    result->extremes[2] = ex.conc_hi;
    result->extremes[3] = ex.steel_hi;
    result->centroid[0] = c[0];
    result->centroid[1] = c[1];
    // Sampling comes last and can still fail on too many points, when the other fields are already
    // written.
    return Sample_Section_States(mask, plane, result);
}

int Equilibrium_Plane_For_Forces(SectionMask* mask, const double* forces, StrainPlane* out)
{
    if (mask == nullptr || forces == nullptr || out == nullptr)
        return 0;
    // The solver works on a local record, so out is untouched when no equilibrium is found.
    EquilibriumResult r = {};
    if (!Equilibrium_With_Fallback(mask, forces, 1.0, &REQUEST_OPTIONS, &r, 0))
        return 0;
    *out = r.plane;
    return 1;
}

int Fibre_Strain_Request(SectionMask* mask, const StrainPlane* plane, MaskResult* result)
{
    if (mask == nullptr || plane == nullptr || result == nullptr)
        return 0;
    return _Fill_Plane_Fields(mask, plane, 1.0, 0.0, 1, result);
}

int Force_Request(SectionMask* mask, const double* forces, MaskResult* result)
{
    if (mask == nullptr || forces == nullptr || result == nullptr)
        return 0;
    StrainPlane plane;
    if (!Equilibrium_Plane_For_Forces(mask, forces, &plane))
        return 0;
    StrainUtilisation u;
    if (!Mask_Strain_Utilisation(mask, &plane, &u))
        return 0;
    /* a plane beyond the limit strains by less than 20 % is replaced by the
       limit plane when the section carries the forces within 0.5 % */
    if (u.value >= 1.2)
        return 0;
    // A utilisation of 1.1 with a load factor of 0.997 is answered with the limit plane; with 0.99
    // the request fails. Up to 1.0 the equilibrium plane is used as it is.
    if (u.value > 1.0) {
        LimitResult lr = {};
        if (!Section_Load_Factor(mask, forces, 1.0, &REQUEST_OPTIONS, &lr, 0) || lr.lambda <= 0.995)
            return 0;
        plane = lr.plane;
    }
    // No load factor is passed, so after a replacement the resultants are those of the limit plane
    // itself and may fall short of the request by up to 0.5 %.
    return _Fill_Plane_Fields(mask, &plane, 1.0, 0.0, 1, result);
}

int Load_Factor_Request(SectionMask* mask, const double* forces, MaskResult* result)
{
    if (mask == nullptr || forces == nullptr || result == nullptr)
        return 0;
    LimitResult lr = {};
    if (!Section_Load_Factor(mask, forces, 1.0, &REQUEST_OPTIONS, &lr, 0))
        return 0;
    result->load_factor = lr.lambda;
    return _Fill_Plane_Fields(mask, &lr.plane, 1.0, lr.lambda, 1, result);
}

// Common ending of the direct estimate and the search. It asks for no neutral axis, so the axis
// fields are not written.
static int _Safety_Answer(SectionMask* mask, const StrainPlane* plane, double lambda, double t, MaskResult* result)
{
    result->load_factor = lambda;
    result->group_factor = t;
    return _Fill_Plane_Fields(mask, plane, t, lambda, 0, result);
}

int Safety_Factor_Request_Direct(SectionMask* mask, const double* forces, const SafetySearchParams* params,
                                 const double* centroid, MaskResult* result)
{
    (void)centroid;
    if (mask == nullptr || forces == nullptr || params == nullptr || result == nullptr)
        return 0;
    MaskSectionValues v;
    Mask_Section_Values(mask, SELECT_CONCRETE, 1, &v);
    // Written as a negated conjunction so that a NaN in one of the values also fails.
    if (!(params->t_min >= 0.0001 && params->third > 0.0 && v.A >= 0.0001))
        return 0;
    LimitResult lr = {};
    if (!Section_Load_Factor(mask, forces, params->t_min, &REQUEST_OPTIONS, &lr, 0))
        return 0;
    StrainExtremes ex;
    if (!Get_Mask_Strain_Extremes(mask, &lr.plane, &ex))
        return 0;
    double gamma = params->gamma;
    if (gamma < 0.0001) {
        double e = ex.steel_hi;
        // The required safety falls linearly from 2.1 at a strain of 0 to 1.75 at 3, without a
        // jump at either end: 1.5 gives 2.1 - 0.175 = 1.925.
        gamma = e > 3.0 ? 1.75 : (e < 0.0 ? 2.1 : 2.1 - 0.11666666666666665 * e);
    }
    if (!(lr.lambda / gamma > 1.0))
        return 0;
    // Assumes that the load factor is proportional to the group factor. With lambda = 3.5 and
    // gamma = 1.75, t is half of t_min. The check above means t is always below t_min here. The
    // second solve then supplies the actual load factor for t, which is reported without comparing
    // it with gamma.
    double t = params->t_min * gamma / lr.lambda;
    LimitResult trial = {};
    if (!Section_Load_Factor(mask, forces, t, &REQUEST_OPTIONS, &trial, 0))
        return 0;
    return _Safety_Answer(mask, &trial.plane, trial.lambda, t, result);
}

int Safety_Factor_Request(SectionMask* mask, const double* forces, const SafetySearchParams* params,
                          MaskResult* result)
{
    if (mask == nullptr || forces == nullptr || params == nullptr || result == nullptr)
        return 0;
    double c[2];
    _Centroid(mask, c);
    // The direct attempt may fail after it has written some fields, which is why the record is
    // cleared before the search. The gamma it derives from the strains stays local, so the search
    // receives params unchanged.
    if (Safety_Factor_Request_Direct(mask, forces, params, c, result))
        return 1;
    /* the search starts from a clean record but for the request's forces */
    double kept[3] = {result->forces[0], result->forces[1], result->forces[2]};
    std::memset(result, 0, sizeof *result);
    std::memcpy(result->forces, kept, sizeof kept);
    SafetyResult sr = {};
    Group_Factor_For_Safety(mask, forces, params, &REQUEST_OPTIONS, &sr);
    // This is the only status turned into a failure; after any other the plane, load factor and t
    // in sr are used.
    if (sr.status == 4096)
        return 0;
    return _Safety_Answer(mask, &sr.limit.plane, sr.limit.lambda, sr.t, result);
}

int Lever_Arm_Request(SectionMask* mask, const StrainPlane* plane, MaskResult* result)
{
    if (mask == nullptr || plane == nullptr || result == nullptr)
        return 0;
    double p[6];
    if (!Partial_Resultant_Points(mask, plane, 1.0, p))
        return 0;
    /* Ft, yt, zt, Fc, yc, zc over fields 2 to 5 */
    result->resultants[0] = p[0];
    result->resultants[1] = p[1];
    result->resultants[2] = p[2];
    result->load_factor = p[3];
    result->lever = p[4];
    result->angle = p[5];
    // With neither tension nor compression there is no axis to measure from, so this counts as
    // answered and the axis fields are left alone.
    if (p[0] == 0.0 && p[3] == 0.0)
        return 1;
    double lever = 0.0;
    // The distance between the two resultant points exists only when both forces do; otherwise the
    // lever arm is 0.
    if (p[0] != 0.0 && p[3] != 0.0)
        lever = std::sqrt((p[4] - p[1]) * (p[4] - p[1]) + (p[5] - p[2]) * (p[5] - p[2]));
    double axis[3];
    if (!Neutral_Axis(mask, plane, axis) || !Find_Extreme_Points(mask, plane, result))
        return 0;
    /* depth of the compression zone and effective depth, across the axis */
    const double s = std::sin(axis[0]), c = std::cos(axis[0]);
    // Find_Extreme_Points has left A and B in scratch and extremes. They are read here before
    // those fields are zeroed below.
    const double yA = result->scratch, zA = result->extremes[0];
    const double yB = result->extremes[1], zB = result->extremes[2];
    result->axis[0] = lever;
    // Signed distances from A along (s, -c), the normal to the axis direction. For an axis
    // parallel to y, s = 0 and c = 1: with zA = 0.5, the foot at z = 0.3 and zB = 0.05, the
    // compression depth is 0.2 and the effective depth 0.45.
    result->axis[1] = s * (axis[1] - yA) - c * (axis[2] - zA);
    result->axis[2] = s * (yB - yA) - c * (zB - zA);
    result->scratch = 0.0;
    result->extremes[0] = result->extremes[1] = result->extremes[2] = 0.0;
    return 1;
}

// The return value does not tell success, not even for a null result or a missing mask; callers
// have to look at the record.
int Run_Mask_Request(int type, const MaskRequest* request, MaskResult* result)
{
    if (result == nullptr)
        return 1;
    std::memset(result, 0, sizeof *result);
    SectionMask* mask = CURRENT_MASK;
    if (mask == nullptr || request == nullptr)
        return 1;
    mask->flags &= ~REQUEST_INVALIDATE;
    const double* v = request->v;
    double c[2];
    _Centroid(mask, c);
    /* forces of types 2 to 4: recorded about the centroid, solved about the
       origin, so that in mode 0 the moments count about the origin */
    double N = v[0], My = v[1], Mz = v[2];
    // Mode 0 input refers to the origin and is moved to the centroid for the record; the next step
    // moves it back for the solver. With N = -1000, z_s = 0.3 and My = 50, mode 0 records 350 and
    // solves with 50, while mode 1 records 50 and solves with -250.
    if (CURRENT_MASK_MODE == 0) {
        My -= N * c[1];
        Mz += N * c[0];
    }
    const double forces[4] = {N, My + N * c[1], Mz - N * c[0], 0.0};
    int ok = 0;
    switch (type) {
    case MASK_REQUEST_FIBRE_STRAINS:
    case MASK_REQUEST_LEVER_ARM: {
        // The angle arrives in degrees and is needed in radians. The selector counts only when it
        // is exactly 1.
        const double fibres[3] = {v[0] * 0.017453292519943295, v[1], v[2]};
        StrainPlane plane;
        if (Plane_Through_Fibre_Strains(mask, fibres, v[3] == 1.0 ? FIBRE_HIGH_CONCRETE : 0, &plane))
            ok = type == MASK_REQUEST_FIBRE_STRAINS ? Fibre_Strain_Request(mask, &plane, result)
                                                    : Lever_Arm_Request(mask, &plane, result);
        break;
    }
    case MASK_REQUEST_FORCES:
    case MASK_REQUEST_LOAD_FACTOR:
    case MASK_REQUEST_SAFETY: {
        // Recorded before the request runs, because Safety_Factor_Request saves these fields
        // across its own clearing.
        result->forces[0] = N;
        result->forces[1] = My;
        result->forces[2] = Mz;
        if (type == MASK_REQUEST_FORCES) {
            ok = Force_Request(mask, forces, result);
        } else if (type == MASK_REQUEST_LOAD_FACTOR) {
            ok = Load_Factor_Request(mask, forces, result);
        } else {
            MaskSectionValues steel, concrete;
            Mask_Section_Values(mask, SELECT_STEEL_FLAGGED, 0, &steel);
            Mask_Section_Values(mask, SELECT_CONCRETE, 0, &concrete);
            const double A1 = concrete.A, A2 = steel.A;
            SafetySearchParams params;
            // Turns a percentage of the concrete area into a factor on the present steel area.
            // With A1 = 0.18, A2 = 0.0009 and v[4] = 0.25, t_min is 200 * 0.01 * 0.25 = 0.5, since
            // half of A2 is 0.25 % of A1. Without steel it is 0, which the direct estimate
            // rejects.
            params.t_min = A2 > 0.0 ? A1 / A2 * 0.01 * v[4] : 0.0;
            params.t_max = A1 * 100.0 * v[5];
            params.third = A2;
            params.gamma = v[3];
            ok = Safety_Factor_Request(mask, forces, &params, result);
        }
        break;
    }
    default:
        break;
    }
    // Removes partly filled fields, the recorded forces included, so a failed or unknown request
    // leaves only zeros.
    if (!ok)
        std::memset(result, 0, sizeof *result);
    return 1;
}
