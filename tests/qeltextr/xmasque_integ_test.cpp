/* Integration over areas, lines, points and circles; resultants of a mask;
   section values of a mask. */
#include "qeltextr/xmasque.h"
#include "xmasque_fixtures.h"

#include <gtest/gtest.h>
#include <cmath>

namespace qeltextr_xmasque_integ_test {
namespace {

// The Jacobian is a 4 x 4 matrix stored by columns. Rows are N, My, Mz, R4; columns are the
// uniform strain, the curvatures along y and z, and omega. J(r, 2, 1), the derivative of Mz by the
// curvature along y, is therefore r.J[6].
static double J(const ResultantRecord& r, int row, int col)
{
    return r.J[row + 4 * col];
}

/* Unit square (0,0)-(1,1) as four edges, counter-clockwise or clockwise. */
static void Integrate_Square(const LawState& st, int clockwise, ResultantRecord* r)
{
    // The nodes belong to no mask, so this function frees them itself after the last edge.
    MaskNode* n[4] = {New_Mask_Node(1, 0, 0), New_Mask_Node(2, 1, 0), New_Mask_Node(3, 1, 1),
                      New_Mask_Node(4, 0, 1)};
    for (int i = 0; i < 4; i++) {
        int a = i, b = (i + 1) % 4;
        // Swapping the ends of each edge reverses the way round. The area is summed from edge
        // contributions, so its sign follows the direction: counter-clockwise counts positive,
        // clockwise negative.
        if (clockwise)
            Integrate_Area_Edge(nullptr, &st, n[b], n[a], 1.0, r, 255);
        else
            Integrate_Area_Edge(nullptr, &st, n[a], n[b], 1.0, r, 255);
    }
    for (MaskNode* x : n)
        Free_Mask_Node(x);
}

TEST(Integration, UnitSquareLinearAndConstant)
{
    /* sigma = epsilon = y: N = 1/2, My = int y z = 1/4, Mz = -int y^2 = -1/3 */
    LawState lin = One_Segment_State(LAW_LINEAR, 0.0, 1.0, 0.0, 1.0);
    ResultantRecord r = {};
    Integrate_Square(lin, 0, &r);
    EXPECT_NEAR(r.N, 0.5, 1e-12);
    EXPECT_NEAR(r.My, 0.25, 1e-12);
    EXPECT_NEAR(r.Mz, -1.0 / 3, 1e-12);
    EXPECT_NEAR(J(r, 0, 0), 1.0, 1e-12);
    EXPECT_NEAR(J(r, 0, 1), 0.5, 1e-12);
    // Mz is -int y sigma dA, so its derivative by the curvature along y is -int y^2 dA = -1/3,
    // while the My row keeps a positive sign.
    EXPECT_NEAR(J(r, 2, 1), -1.0 / 3, 1e-12);
    EXPECT_NEAR(J(r, 1, 2), 1.0 / 3, 1e-12);
    EXPECT_NEAR(J(r, 1, 1), 0.25, 1e-12);   /* int y z */

    LawState one = One_Segment_State(LAW_CONSTANT, 1.0, 0.0, 1.0, 0.0);
    ResultantRecord c = {};
    Integrate_Square(one, 0, &c);
    EXPECT_NEAR(c.N, 1.0, 1e-12);
    EXPECT_NEAR(c.My, 0.5, 1e-12);
    EXPECT_NEAR(c.Mz, -0.5, 1e-12);
    // A constant stress does not change with strain, so every derivative must stay exactly zero.
    for (double j : c.J)
        EXPECT_EQ(j, 0.0);
    ResultantRecord cw = {};
    Integrate_Square(one, 1, &cw);
    EXPECT_NEAR(cw.N, -1.0, 1e-12);
}

TEST(Integration, EdgesAreCutAtSegmentEnds)
{
    /* sigma = 0 up to strain 0.25 (law -1), then 1: only 0.25 <= y <= 1 counts */
    LawState st = One_Segment_State(LAW_CONSTANT, 1.0, 0.0, 0.0, 1.0);
    st.segment_count = 2;
    // Segment 0 is copied before it is changed, so segment 1 keeps the unbounded end and the
    // constant law and takes over above strain 0.25.
    st.segments[1] = st.segments[0];
    st.segments[0].strain_to = 0.25;
    st.segments[0].law_number = LAW_NONE;
    ResultantRecord r = {};
    Integrate_Square(st, 0, &r);
    EXPECT_NEAR(r.N, 0.75, 1e-12);
    EXPECT_NEAR(r.Mz, -(1.0 - 0.0625) / 2, 1e-12);   /* -int y dA over 0.25..1 */

    /* a table ending at 0.5: the rest of the edge adds nothing */
    LawState end = One_Segment_State(LAW_CONSTANT, 1.0, 0.0, 0.0, 1.0);
    // Strain equals y here, so the only segment covers just the lower half of the square in y.
    end.segments[0].strain_to = 0.5;
    ResultantRecord e = {};
    Integrate_Square(end, 0, &e);
    EXPECT_NEAR(e.N, 0.5, 1e-12);
}

TEST(Integration, LineWithThickness)
{
    /* line (0,0)-(4,0), thickness 0.5, sigma 2: N = 2 * 0.5 * 4, Mz = -N * 2 */
    LawState st = One_Segment_State(LAW_CONSTANT, 2.0, 0.0, 0.0, 1.0);
    // The edge runs from y = 4 back to y = 0, yet N is expected positive: for a line with
    // thickness the direction does not set the sign, unlike for area edges.
    MaskNode* a = New_Mask_Node(1, 4, 0);
    MaskNode* b = New_Mask_Node(2, 0, 0);
    MaskEdge* e = New_Mask_Edge(1, a, b, 0);
    GroupLine gl = {e, 0.5};
    PtrArray* list = New_PtrArray(0);
    Set_PtrArray_Item(list, 0, &gl);
    double r[3] = {0, 0, 0};
    Integrate_Lines(&st, list, r, 1.0);
    EXPECT_NEAR(r[0], 4.0, 1e-12);
    EXPECT_NEAR(r[2], -8.0, 1e-12);
    Free_PtrArray(list);
    Free_Mask_Edge(e);
    Free_Mask_Node(a);
    Free_Mask_Node(b);
}

TEST(Integration, CirclesAndHalfDiscs)
{
    double p[LAW_PARAM_COUNT];
    Linear_Law_Params(p);
    StressStrainLine* law = New_Stress_Strain_Line(1, 2, nullptr, p);
    MaskNode* c = New_Mask_Node(1, 2.0, 3.0);
    MaskGroup* g = New_Circle_Group(1, law, c, 1.0);
    LawState one = One_Segment_State(LAW_CONSTANT, 1.0, 0.0, 0.0, 1.0);
    ResultantRecord r = {};
    Integrate_Circle(&one, g, &r, 1.0, 255);
    EXPECT_NEAR(r.N, M_PI, 1e-12);
    EXPECT_NEAR(r.My, M_PI * 3.0, 1e-12);
    EXPECT_NEAR(r.Mz, -M_PI * 2.0, 1e-12);
    // A negative radius turns the disc into a hole: the same integral with the opposite sign.
    Set_Circle_Radius(g, -1.0);
    ResultantRecord h = {};
    Integrate_Circle(&one, g, &h, 1.0, 255);
    EXPECT_NEAR(h.N, -M_PI, 1e-12);

    /* -1 below strain 0, +1 above, strain = y, centre at y = 0 */
    Set_Circle_Radius(g, 1.0);
    Set_Mask_Node(c, 0.0, 0.0);
    // The rotated coordinates are moved along with y and z, so both describe the same centre.
    c->y_rot = c->z_rot = 0.0;
    LawState two = One_Segment_State(LAW_CONSTANT, 1.0, 0.0, 0.0, 1.0);
    two.segment_count = 2;
    two.segments[1] = two.segments[0];
    two.segments[0].strain_to = 0.0;
    two.segments[0].stress_base = -1.0;
    ResultantRecord d = {};
    Integrate_Circle(&two, g, &d, 1.0, 255);
    EXPECT_NEAR(d.N, 0.0, 1e-12);
    // Each half disc has the area pi/2 and its centroid 4/(3 pi) from the diameter, a moment of
    // 2/3. Stress and y change sign together, so the halves add up to 4/3 in Mz while their forces
    // cancel in N.
    EXPECT_NEAR(d.Mz, -4.0 / 3, 1e-12);

    /* linear law, cut at y = 0.3: the 5-point rule over the angle gives
       int y^2 dA = pi/4 of the unit disc to about 1e-4 */
    LawState lin = One_Segment_State(LAW_LINEAR, 0.0, 1.0, 0.0, 1.0);
    lin.segment_count = 2;
    // Both segments carry the same linear law, so the cut at 0.3 must not alter the result beyond
    // the error of the numerical rule.
    lin.segments[1] = lin.segments[0];
    lin.segments[0].strain_to = 0.3;
    ResultantRecord l = {};
    Integrate_Circle(&lin, g, &l, 1.0, 255);
    EXPECT_NEAR(l.Mz, -M_PI / 4, 1e-4);
    EXPECT_NEAR(J(l, 0, 0), M_PI, 1e-6);
    EXPECT_NEAR(J(l, 1, 2), M_PI / 4, 1e-4);   /* int z^2 */
    Free_Mask_Group(g);
    Free_Mask_Node(c);
    Free_Stress_Strain_Line(law);
}

TEST(Integration, PointsWithAGroupPlane)
{
    // The integration options are shared by all callers, so the old value is kept and put back at
    // the end for the tests that follow.
    int saved = Get_Integration_Options();
    Set_Integration_Options(GROUP_PLANES_ENABLED);
    LawState lin = One_Segment_State(LAW_LINEAR, 0.0, 1.0, 0.5, 1.0);
    MaskNode* a = New_Mask_Node(1, 1.0, 2.0);
    MaskNode* b = New_Mask_Node(2, 3.0, -1.0);
    GroupPoint pa = {a, 0.5}, pb = {b, 0.25};
    PtrArray* list = New_PtrArray(0);
    Set_PtrArray_Item(list, 0, &pa);
    Set_PtrArray_Item(list, 1, &pb);
    // This plane gives w = 1 at every point. R4 weights each force with w, so it must equal N.
    GroupStrainPlane gp = {1.0, 0.0, 0.0, GROUP_PLANE_ACTIVE};
    ResultantRecord r = {};
    Integrate_Points(&gp, &lin, list, 1.0, &r, 255);
    // The strains come from the law state alone, 1.5 at a and 3.5 at b; the group plane does not
    // alter them here. N = 0.75 + 0.875 = 1.625.
    double N = 0.5 * 1.5 + 0.25 * 3.5;   /* sigma = 0.5 + y */
    EXPECT_NEAR(r.N, N, 1e-12);
    EXPECT_NEAR(r.R4, N, 1e-12);
    EXPECT_NEAR(r.My, 0.5 * 1.5 * 2.0 - 0.25 * 3.5, 1e-12);
    EXPECT_NEAR(J(r, 0, 1), 0.5 * 1.0 + 0.25 * 3.0, 1e-12);
    Set_Integration_Options(saved);
    Free_PtrArray(list);
    Free_Mask_Node(a);
    Free_Mask_Node(b);
}

TEST(MaskSectionValues, RectangleAndTurnedRectangle)
{
    double p[LAW_PARAM_COUNT];
    Linear_Law_Params(p);
    SectionMask* m = New_Section_Mask(1, 0);
    Add_Rectangle(m, -1, -0.5, 1, 0.5, p, 2);
    MaskSectionValues v;
    ASSERT_EQ(Mask_Section_Values(m, SELECT_ALL, 2, &v), 1);
    EXPECT_NEAR(v.A, 2.0, 1e-12);
    EXPECT_NEAR(v.I1, 2.0 * 1 / 12, 1e-12);   /* b h^3 / 12 about y */
    EXPECT_NEAR(v.I2, 1.0 * 8 / 12, 1e-12);
    EXPECT_EQ(v.angle, 0.0);

    // Detail level 1 stops at the area and leaves the second moments zero; level 2 above also gave
    // I1, I2 and the angle.
    ASSERT_EQ(Mask_Section_Values(m, SELECT_ALL, 1, &v), 1);
    EXPECT_NEAR(v.A, 2.0, 1e-12);
    EXPECT_EQ(v.Izz_y, 0.0);
    EXPECT_EQ(v.I1, 0.0);
    EXPECT_EQ(v.K4, 0.0);
    // An empty selection is no error: the call still returns 1, with a zero area.
    ASSERT_EQ(Mask_Section_Values(m, 0, 2, &v), 1);
    EXPECT_EQ(v.A, 0.0);

    /* turned by 30 degrees from y towards z */
    double c = cos(M_PI / 6), s = sin(M_PI / 6);
    for (int i = 0; i < Count_Mask_Nodes(m); i++) {
        MaskNode* n = Get_Mask_Node(m, i);
        // Both new coordinates are computed from the old y and z before the node is changed.
        Set_Mask_Node(n, c * n->y - s * n->z, s * n->y + c * n->z);
    }
    // The nodes were moved directly, so the mask is prepared again before its values are read.
    // Turning leaves the principal values at 1/6 and 2/3; only the angle changes.
    Prepare_Section_Mask(m, MASK_ROTATED);
    Mask_Section_Values(m, SELECT_ALL, 2, &v);
    EXPECT_NEAR(v.I1, 1.0 / 6, 1e-12);
    EXPECT_NEAR(v.I2, 2.0 / 3, 1e-12);
    EXPECT_NEAR(v.angle, M_PI / 6, 1e-12);
    Release_Section_Mask(m);
}

// Unit square centred on the origin: int y = int z = int y z = 0 and int y^2 = int z^2 = 1/12, on
// which the expected values below rest. The group is handed out only if g is given; the caller
// releases the mask.
static SectionMask* Centred_Square(MaskGroup** g)
{
    double p[LAW_PARAM_COUNT];
    Linear_Law_Params(p);
    SectionMask* m = New_Section_Mask(1, 0);
    MaskGroup* gg = Add_Rectangle(m, -0.5, -0.5, 0.5, 0.5, p, 2);
    if (g != nullptr)
        *g = gg;
    return m;
}

TEST(MaskResultants, PlanesAboutBothAxes)
{
    SectionMask* m = Centred_Square(nullptr);
    // The members are angle, uniform strain, curvature and omega. At angle 0 the strain here
    // equals y, so only Mz answers.
    StrainPlane about_z = {0.0, 0.0, 1.0, 0.0};
    double r[4];
    ASSERT_EQ(Mask_Resultant_Values(m, &about_z, 1.0, r), 1);
    EXPECT_NEAR(r[0], 0.0, 1e-12);
    EXPECT_NEAR(r[1], 0.0, 1e-12);
    EXPECT_NEAR(r[2], -1.0 / 12, 1e-12);
    // The system is shifted and set back, so the next result must show no trace of the shift.
    Set_Mask_System(m, 0.25, -0.125, 0.0, 0);
    Set_Mask_System(m, 0.0, 0.0, 0.0, 0);
    // At 90 degrees the strain grows with z, so the moment moves from Mz to My.
    StrainPlane about_y = {M_PI / 2, 0.0, 1.0, 0.0};
    ASSERT_EQ(Mask_Resultant_Values(m, &about_y, 1.0, r), 1);
    EXPECT_NEAR(r[1], 1.0 / 12, 1e-12);
    EXPECT_NEAR(r[2], 0.0, 1e-12);
    // The plane's angle is used only during the integration; the mask's own system must come back
    // unchanged.
    EXPECT_EQ(m->angle, 0.0);
    EXPECT_EQ(m->origin_y, 0.0);

    /* the Jacobian turned back: with a plane at 30 degrees J(My, k2) is still int z^2 */
    StrainPlane turned = {M_PI / 6, 0.0, 1.0, 0.0};
    ResultantRecord d;
    Mask_Resultants_With_Derivatives(m, &turned, 1.0, &d);
    EXPECT_NEAR(J(d, 1, 2), 1.0 / 12, 1e-12);
    EXPECT_NEAR(J(d, 2, 1), -1.0 / 12, 1e-12);
    EXPECT_NEAR(J(d, 1, 1), 0.0, 1e-12);
    EXPECT_NEAR(d.My, 0.5 / 12, 1e-12);   /* k_z = sin 30 = 0.5 */
    Release_Section_Mask(m);
}

TEST(MaskResultants, FactorSetSwitchesEquationsOff)
{
    SectionMask* m = Centred_Square(nullptr);
    // The shifted origin and the turned plane keep Mz from vanishing by symmetry, so its zero
    // below comes from the factor set.
    Set_Mask_System(m, 0.1, 0.2, 0.0, 0);
    double f[4] = {1, 1, 0, 0};
    Set_Factor_Set(f);
    StrainPlane p = {0.4, 0.3, 1.0, 0.0};
    ResultantRecord d;
    Mask_Resultants_With_Derivatives(m, &p, 1.0, &d);
    // The factor set stays in force until it is cleared, so it is removed right after the call.
    Set_Factor_Set(nullptr);
    EXPECT_EQ(d.Mz, 0.0);
    EXPECT_EQ(d.R4, 0.0);
    EXPECT_NE(d.My, 0.0);
    // A row of zeros would make the matrix singular. The small entry left in each switched-off row
    // keeps the system solvable. For Mz it sits in column 1, because Mz pairs with the curvature
    // along y.
    EXPECT_EQ(J(d, 2, 1), 1e-6);
    EXPECT_EQ(J(d, 3, 3), 1e-6);
    for (int k = 0; k < 4; k++) {
        if (k != 1) {
            EXPECT_EQ(J(d, 2, k), 0.0) << k;
        }
        if (k != 3) {
            EXPECT_EQ(J(d, 3, k), 0.0) << k;
        }
        if (k != 2) {
            EXPECT_EQ(J(d, k, 1), 0.0) << k;
        }
        if (k != 3) {
            EXPECT_EQ(J(d, k, 3), 0.0) << k;
        }
    }
    EXPECT_NE(J(d, 0, 0), 0.0);
    EXPECT_EQ(Get_Factor_Set(nullptr), nullptr);
    Release_Section_Mask(m);
}

TEST(MaskResultants, PrestrainScaleAndPointStrain)
{
    MaskGroup* g;
    SectionMask* m = Centred_Square(&g);
    g->law->params[LAW_EPS_V] = 2.0;
    // The parameter was written straight into the law, so its segments have to be prepared again
    // before the change counts.
    Prepare_Section_Mask(m, MASK_SEGMENTS);
    EXPECT_TRUE(m->flags & MASK_LAW_PRESTRAIN);
    double saved = PRESTRAIN_SCALE;
    PRESTRAIN_SCALE = 0.5;
    StrainPlane zero = {0, 0, 0, 0};
    double r[4];
    Mask_Resultant_Values(m, &zero, 1.0, r);
    PRESTRAIN_SCALE = saved;
    EXPECT_NEAR(r[0], 1.0, 1e-12);   /* prestrain 2 * 0.5 over the unit area */
    // The scale acts only during the integration; the law state keeps the unscaled prestrain 2.
    EXPECT_EQ(g->law->state.prestrain_plane.strain, 2.0);

    g->law->params[LAW_EPS_V] = 0.0;
    Prepare_Section_Mask(m, MASK_SEGMENTS);
    StrainPlane pl = {0.0, 1.0, 2.0, 0.0};
    double eps = 0, sig = 0;
    Point_Strain_Stress(m, g, &pl, 3, 4, &eps, &sig);
    // At angle 0 only y counts: 1 + 2 * 3 = 7. The linear law then gives the same number as
    // stress.
    EXPECT_EQ(eps, 7.0);
    EXPECT_EQ(sig, 7.0);
    // Without a group there is no law to evaluate, so the stress is 0.
    Point_Strain_Stress(m, nullptr, &pl, 3, 4, &eps, &sig);
    EXPECT_EQ(sig, 0.0);
    Release_Section_Mask(m);
}

TEST(MaskResultants, GroupPlaneGivesFourthResultant)
{
    MaskGroup* g;
    SectionMask* m = Centred_Square(&g);
    int saved = Get_Integration_Options();
    Set_Integration_Options(GROUP_PLANES_ENABLED);
    // The test switches group planes on for the integration, for the mask and for the plane
    // itself, then prepares the mask so that it knows of them.
    LawOptions o = {LAWOPT_GROUP_PLANES, 0.0};
    Set_Mask_Options(m, &o);
    GroupStrainPlane gp = {0.0, 1.0, 0.0, GROUP_PLANE_ACTIVE};   /* w = y */
    Set_Group_Strain_Plane(g, &gp);
    Prepare_Section_Mask(m, MASK_PLANES_KNOWN);
    EXPECT_EQ(Mask_Has_Group_Planes(m), 1);
    /* omega = -1: strain = +w = y, so N = 0, R4 = int y^2 = 1/12 */
    StrainPlane p = {0.0, 0.0, 0.0, -1.0};
    ResultantRecord d;
    Mask_Resultants_With_Derivatives(m, &p, 1.0, &d);
    EXPECT_NEAR(d.R4, 1.0 / 12, 1e-12);
    EXPECT_NEAR(d.Mz, -1.0 / 12, 1e-12);
    EXPECT_NEAR(J(d, 3, 3), -1.0 / 12, 1e-12);   /* dR4/domega = -int w^2 */
    MaskSectionValues v;
    // Detail level 3 adds K4, the integral of w^2, which is 1/12 for w = y.
    Mask_Section_Values(m, SELECT_ALL, 3, &v);
    EXPECT_NEAR(v.K4, 1.0 / 12, 1e-12);
    Set_Integration_Options(saved);
    Release_Section_Mask(m);
}

TEST(MaskResultants, TensionAndCompressionParts)
{
    /* rigid-plastic +-100 over the centred unit square, neutral axis y = 0:
       tension half N = 50 at y = 1/4, compression half -50 at y = -1/4 */
    double p[LAW_PARAM_COUNT] = {};
    // The strain limits stay zero, so the stress jumps from -100 to 100 where the strain changes
    // sign.
    p[LAW_BETA_D] = 100;
    p[LAW_BETA_Z] = 100;
    p[LAW_EXPONENT_PARAM] = 10000;
    SectionMask* m = New_Section_Mask(1, 0);
    Add_Rectangle(m, -0.5, -0.5, 0.5, 0.5, p, 2);
    StrainPlane bend = {0.0, 0.0, 1.0, 0.0};
    double out[6];
    ASSERT_EQ(Partial_Resultant_Points(m, &bend, 1.0, out), 1);
    // The output holds force, y and z of the tension part, then the same three for the compression
    // part.
    EXPECT_NEAR(out[0], 50, 1e-12);
    EXPECT_NEAR(out[1], 0.25, 1e-12);
    EXPECT_NEAR(out[2], 0.0, 1e-12);
    EXPECT_NEAR(out[3], -50, 1e-12);
    EXPECT_NEAR(out[4], -0.25, 1e-12);
    StrainPlane comp = {0.0, -1.0, 0.0, 0.0};
    Partial_Resultant_Points(m, &comp, 1.0, out);
    EXPECT_EQ(out[0], 0.0);   /* no tension part */
    // With no tension force there is no point of action to divide out, so the coordinates are
    // reported as 0.
    EXPECT_EQ(out[1], 0.0);
    EXPECT_NEAR(out[3], -100, 1e-12);
    /* the full tables are back */
    double r[4];
    Mask_Resultant_Values(m, &bend, 1.0, r);
    // Each half adds -50 * 0.25 = -12.5, as force and lever arm change sign together.
    EXPECT_NEAR(r[2], -2 * 50 * 0.25, 1e-12);
    Release_Section_Mask(m);
}

TEST(MaskResultants, BaseLineAndGroupWeights)
{
    double p[LAW_PARAM_COUNT];
    Linear_Law_Params(p);
    SectionMask* m = New_Section_Mask(1, 0);
    MaskGroup* a = Add_Rectangle(m, 0, 0, 1, 1, p, 2, 1);
    MaskGroup* b = Add_Rectangle(m, 2, 0, 3, 1, p, 1, 2);
    StrainPlane uniform = {0.0, 1.0, 0.0, 0.0};
    double r[4];
    LawOptions flagged = {1, 2.0}, old;
    Set_Group_Options(&old, a, &flagged);
    // The call hands back the options it replaces; a new group starts with the weight 1.
    EXPECT_EQ(old.value, 1.0);
    Set_Group_Options(&old, b, &flagged);
    Mask_Resultant_Values(m, &uniform, 3.0, r);
    // The value 2 weights both groups, and the group factor 3 multiplies only group a: 6 + 2 = 8.
    EXPECT_NEAR(r[0], 2.0 * 3.0 + 2.0, 1e-12);   /* the group factor only for the two-sided line */
    LawOptions off = {0, 0.0};
    // Weight 0 takes group b out of the sum, though its law still serves as the base of the other
    // one. Group a then gives 2 from its own law and -2 from b's law over the same square.
    Set_Group_Options(&old, b, &off);
    Set_Law_Base(a->law, b->law, -1.0);   /* the net section: minus the other line over the same group */
    Mask_Resultant_Values(m, &uniform, 1.0, r);
    EXPECT_NEAR(r[0], 2.0 - 2.0, 1e-12);
    Release_Section_Mask(m);
}

}  // namespace
}  // namespace qeltextr_xmasque_integ_test
