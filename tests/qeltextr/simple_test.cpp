/*
 * Checks the engine with full mode off against closed-form section values. A test fills the global
 * model with nodes and plate lines, directly or through a fixture helper, sets its options and
 * then calls Dwqb_Compute, which leaves its results in DWQB_MODEL. The values are read from there,
 * because the return value is just a status code. One test switches full mode back on to compare
 * both methods on the same model.
 */
#include "engine_fixture.h"

#include <cmath>
#include <cstring>
#include <string>

namespace qeltextr_simple_test {
namespace {

namespace {

const double REL = 1e-6;

/* The older centre-line method: full mode off. */
class SimpleModeTest : public EngineTest {
protected:
    void SetUp() override
    {
        // The base set-up runs first, so nothing it does to the mode can undo the switch below.
        EngineTest::SetUp();
        Dwqb_Set_Full_Mode(0);
    }
};

TEST_F(SimpleModeTest, ThinPlateHasNoBendingStiffnessAcross)
{
    Plate(0, 0, 20, 0, 2);
    // The first call returns 0 although it records a status, so the status has to be read from the
    // model.
    EXPECT_EQ(Dwqb_Compute(), 0);
    EXPECT_EQ(DWQB_MODEL.status, DWQB_PRINCIPAL_NEAR_ZERO);
    // Exactly 0, not merely small: a line along y contributes no t^3 term across its own thickness
    // here.
    EXPECT_EQ(DWQB_MODEL.res.I_y, 0);
    EXPECT_REL(DWQB_MODEL.res.A, 40, REL);
    EXPECT_REL(DWQB_MODEL.res.I_T, 20.0 * 8 / 3, REL);
    EXPECT_REL(DWQB_MODEL.res.y_M, 10, REL);          /* the plate's centre */
    /* y_pl = b/2, W_pl_y = t b^2/4 */
    EXPECT_REL(DWQB_MODEL.res.y_pl, 10, REL);
    EXPECT_REL(DWQB_MODEL.res.W_pl_y, 2 * 400 / 4.0, REL);
    /* the recorded status comes back from the next computation */
    EXPECT_EQ(Dwqb_Compute(), DWQB_PRINCIPAL_NEAR_ZERO);
}

TEST_F(SimpleModeTest, ThickLinePlate)
{
    // Thick lines bring in the t^3 term, so I_y becomes 20 * 8 / 12 = 13.33 and the near-zero
    // status disappears.
    Dwqb_Set_Thick_Lines(1);
    Plate(0, 0, 20, 0, 2);
    EXPECT_EQ(Dwqb_Compute(), 0);
    EXPECT_EQ(DWQB_MODEL.status, 0);
    const double b = 20, t = 2;
    EXPECT_REL(DWQB_MODEL.res.I_y, b * t * t * t / 12, REL);
    EXPECT_REL(DWQB_MODEL.res.I_z, t * b * b * b / 12, REL);
    // Iz_0 refers to the origin, not the centroid: 1333.33 plus 40 * 10^2 gives 5333.33.
    EXPECT_REL(DWQB_MODEL.res.Iz_0, t * b * b * b / 12 + b * t * (b / 2) * (b / 2), REL);
}

TEST_F(SimpleModeTest, BoxHasOneCell)
{
    Box();
    EXPECT_EQ(Dwqb_Compute(), 0);
    EXPECT_EQ(DWQB_MODEL.ncells, 1);
    const double Am = 20 * 10, perimeter = 60;
    // Bredt part 4 * 200^2 / 60 = 2666.67 plus 20 for the open strips.
    EXPECT_REL(DWQB_MODEL.res.I_T, 4 * Am * Am / perimeter + perimeter / 3, REL);
    EXPECT_NEAR(DWQB_MODEL.res.y_M, 0, 1e-9);
    EXPECT_NEAR(DWQB_MODEL.res.z_M, 0, 1e-9);
}

TEST_F(SimpleModeTest, ChannelShearCentreAndWarping)
{
    Channel();
    EXPECT_EQ(Dwqb_Compute(), 0);
    const double b = 10, h = 20, t = 1;
    // Gives y_M = -300 / 80 = -3.75, on the far side of the web from the flanges; the tolerance is
    // wider than REL.
    EXPECT_REL(DWQB_MODEL.res.y_M, -3 * b * b / (6 * b + h), 1e-4);
    EXPECT_NEAR(DWQB_MODEL.res.z_M, 0, 1e-9);
    EXPECT_REL(DWQB_MODEL.res.I_w, t * b * b * b * h * h * (3 * b + 2 * h) / (12 * (6 * b + h)), 1e-4);
}

TEST_F(SimpleModeTest, ISectionWarpingConstant)
{
    I_Section();
    EXPECT_EQ(Dwqb_Compute(), 0);
    // t_f b^3 h^2 / 24 with t_f = 1.5, b = 20, h = 30, which is 450000.
    EXPECT_REL(DWQB_MODEL.res.I_w, 1.5 * 8000 * 900 / 24.0, 1e-6);
    EXPECT_EQ(DWQB_MODEL.ncells, 0);
    EXPECT_EQ(DWQB_MODEL.res.tau_t_min, 0);
    EXPECT_EQ(DWQB_MODEL.res.tau_t_max, 0);
}

TEST_F(SimpleModeTest, CellSearchBoundsFailTheComputation)
{
    /* a centre node with 51 spokes: more neighbours than the search holds */
    Dwqb_Add_Node(0, 0, 0);
    for (int i = 1; i <= 51; i++) {
        double a = 2 * M_PI * i / 51;
        Dwqb_Add_Node(i, 10 * std::cos(a), 10 * std::sin(a));
        Dwqb_Add_Plate_Line(i, 0, i, 1);
    }
    // A planted value: finding 0 afterwards proves that a failed computation clears the old result
    // instead of leaving it.
    DWQB_MODEL.res.A = 9;
    testing::internal::CaptureStdout();
    EXPECT_EQ(Dwqb_Compute(), DWQB_INCOMPLETE);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Find_Simple_Cells: Grenze ueberschritten\n");
    EXPECT_EQ(DWQB_MODEL.status, DWQB_INCOMPLETE);
    EXPECT_EQ(DWQB_MODEL.res.A, 0);
}

TEST_F(SimpleModeTest, FiftySpokesStillCompute)
{
    Dwqb_Add_Node(0, 0, 0);
    // One spoke fewer than in the failing test, so the two together pin the limit at exactly 50
    // neighbours. The area is 50 * 10 * 1 = 500.
    for (int i = 1; i <= 50; i++) {
        double a = 2 * M_PI * i / 50;
        Dwqb_Add_Node(i, 10 * std::cos(a), 10 * std::sin(a));
        Dwqb_Add_Plate_Line(i, 0, i, 1);
    }
    EXPECT_EQ(Dwqb_Compute(), 0);
    EXPECT_REL(DWQB_MODEL.res.A, 500, REL);
}

TEST_F(SimpleModeTest, StressTableOfAPlate)
{
    Plate(0, 0, 10, 0, 1);
    Dwqb_Set_Thick_Lines(1);
    // The calls build on one another, so an ASSERT stops the test before it reads a table that was
    // not filled.
    ASSERT_EQ(Dwqb_Compute(), 0);
    ASSERT_EQ(Dwqb_List_Model(), 0);
    ASSERT_EQ(Dwqb_Calc_Line_Stress_Table(), 0);
    const LineStressTable& T = PROFILE_STRESS_TABLE;
    const double I_T = 10.0 * 1 / 3;               /* L t^3 / 3 */
    // Three entries belong to a station, centre line first and then the two faces, so station 5
    // starts at 3 * 5 = 15 and lies at mid-length, y = 5. The torsion stress t / I_T = 0.3 changes
    // sign between the faces.
    EXPECT_NEAR(T.entry[16].z, 0.5, 1e-7);         /* j = 5, left face */
    EXPECT_NEAR(T.entry[17].z, -0.5, 1e-7);        /* right face */
    EXPECT_NEAR(T.entry[15].y, 5, 1e-6);
    EXPECT_REL(T.entry[16].t_T, -1 / I_T, REL);
    EXPECT_REL(T.entry[17].t_T, 1 / I_T, REL);
    EXPECT_REL(T.entry[15].s_N, 1 / 10.0, REL);
}

}  // namespace

namespace {

TEST_F(SimpleModeTest, TwoCellBox)
{
    const double pts[6][2] = {{-10, -5}, {0, -5}, {10, -5}, {10, 5}, {0, 5}, {-10, 5}};
    for (int i = 0; i < 6; i++)
        Dwqb_Add_Node(i + 1, pts[i][0], pts[i][1]);
    for (int i = 0; i < 6; i++)
        Dwqb_Add_Plate_Line(i + 1, i + 1, (i + 1) % 6 + 1, 1);
    Dwqb_Add_Plate_Line(7, 2, 5, 1);
    ASSERT_EQ(Dwqb_Compute(), 0);
    EXPECT_EQ(DWQB_MODEL.ncells, 2);
    const double Am = 20 * 10, outer = 60, all = 70;
    // By symmetry both cells carry the same flow and the middle wall none, so it adds just its
    // strip: 2666.67 + 70 / 3 = 2690.
    EXPECT_REL(DWQB_MODEL.res.I_T, 4 * Am * Am / outer + all / 3, 1e-6);
}

TEST_F(SimpleModeTest, UnequalCellsFollowBredt)
{
    /* cells 10 x 10 (left, t 1) and 20 x 10 (right, t 1), wall t 1:
       flexibilities a11 = 40, a22 = 60, a12 = -10; areas 100 and 200 */
    const double pts[6][2] = {{-10, 0}, {0, 0}, {20, 0}, {20, 10}, {0, 10}, {-10, 10}};
    for (int i = 0; i < 6; i++)
        Dwqb_Add_Node(i + 1, pts[i][0], pts[i][1]);
    for (int i = 0; i < 6; i++)
        Dwqb_Add_Plate_Line(i + 1, i + 1, (i + 1) % 6 + 1, 1);
    Dwqb_Add_Plate_Line(7, 2, 5, 1);
    ASSERT_EQ(Dwqb_Compute(), 0);
    /* [40 -10; -10 60] q = 2 [100; 200]: q1 = (200*60 + 10*400)/2300,
       q2 = (400*40 + 10*200)/2300; I_T = 2 (100 q1 + 200 q2) plus the
       open strips of 80 + 10 cm of wall, t = 1 */
    const double q1 = (200.0 * 60 + 10 * 400) / 2300, q2 = (400.0 * 40 + 10 * 200) / 2300;
    // q1 = 6.957 and q2 = 7.826 give 4521.74 + 30 = 4551.74. The flows differ, so the shared wall
    // is loaded and a wrong coupling term would show, which the symmetric box cannot reveal.
    const double expected = 2 * (100 * q1 + 200 * q2) + 90.0 / 3;
    EXPECT_REL(DWQB_MODEL.res.I_T, expected, 1e-6);

    /* full mode, computed twice: no state of one computation leaks into
       the next (the cell system is cleared where it is placed) */
    Dwqb_Set_Full_Mode(1);
    ASSERT_EQ(Dwqb_Compute(), 0);
    EXPECT_REL(DWQB_MODEL.res.I_T, expected, 1e-6);
    ASSERT_EQ(Dwqb_Compute(), 0);
    EXPECT_REL(DWQB_MODEL.res.I_T, expected, 1e-6);
}

}  // namespace

/* Unequal angle on centre lines, t 1: leg (0,20)-(0,0) along z, leg (0,0)-(10,0)
   along y. A = 30, y_s = 5/3, z_s = 20/3;
   I_y  = 20³/12 + 20·(10 - 20/3)² + 10·(20/3)²        = 1333.33,
   I_z  = 20·(5/3)² + 10³/12 + 10·(5 - 5/3)²           =  250.00,
   I_yz = -5/3·20·(10 - 20/3) - 20/3·10·(5 - 5/3)      = -333.33,
   α = atan2(-2 I_yz, I_y - I_z)/2 = +0.2758 rad (15.8°). */
TEST_F(SimpleModeTest, UnequalAngleProductMomentAndPrincipalAxis)
{
    Dwqb_Add_Node(1, 0, 20);
    Dwqb_Add_Node(2, 0, 0);
    Dwqb_Add_Node(3, 10, 0);
    Dwqb_Add_Plate_Line(1, 1, 2, 1);
    Dwqb_Add_Plate_Line(2, 2, 3, 1);
    EXPECT_EQ(Dwqb_Compute(), 0);
    const DwqbResults& r = DWQB_MODEL.res;
    const double y_s = 5.0 / 3.0, z_s = 20.0 / 3.0;
    // The leg along y enters with its distance term alone, 10 * z_s^2, because its own t^3 / 12
    // part is left out with thick lines off.
    const double I_y = 8000.0 / 12.0 + 20.0 * (10.0 - z_s) * (10.0 - z_s) + 10.0 * z_s * z_s;
    const double I_z = 20.0 * y_s * y_s + 1000.0 / 12.0 + 10.0 * (5.0 - y_s) * (5.0 - y_s);
    const double I_yz = -y_s * 20.0 * (10.0 - z_s) - z_s * 10.0 * (5.0 - y_s);
    EXPECT_REL(r.A, 30.0, REL);
    EXPECT_REL(r.y_s, y_s, REL);
    EXPECT_REL(r.z_s, z_s, REL);
    EXPECT_REL(r.I_y, I_y, REL);
    EXPECT_REL(r.I_z, I_z, REL);
    EXPECT_REL(r.I_yz, I_yz, REL);
    // Repeats the check with a plain number, so a slip in the formula above cannot hide a wrong
    // sign.
    EXPECT_REL(r.I_yz, -1000.0 / 3.0, REL);
    EXPECT_REL(r.alpha, std::atan2(-2.0 * I_yz, I_y - I_z) / 2.0, REL);
    // Guards the direction of rotation: with the sign of I_yz reversed the angle would be -0.2758.
    EXPECT_GT(r.alpha, 0.27);
    const double rr = std::sqrt((I_y - I_z) * (I_y - I_z) + 4.0 * I_yz * I_yz);
    // The larger principal value belongs to eta: rr = 1272.03 gives I_eta = 1427.68 and I_zeta =
    // 155.65.
    EXPECT_REL(r.I_eta, (I_y + I_z + rr) / 2.0, REL);
    EXPECT_REL(r.I_zeta, (I_y + I_z - rr) / 2.0, REL);
}

}  // namespace
}  // namespace qeltextr_simple_test
