/*
 * Runs the section engine on small shapes whose results can be worked out by hand. The engine
 * cases follow one path: add nodes, add the lines that refer to them by id, call Dwqb_Compute,
 * then compare the returned status and DWQB_MODEL.res with closed-form values. All of them share
 * the one global model, so the fixture empties it around each test, and a test that builds a
 * second shape calls Dwqb_Reset itself. The EngineKernels cases skip the model and feed single
 * numeric routines directly.
 */
#include "engine_fixture.h"
#include "profiles/profile_cache.h"
#include "qeltextr/dwqb_internal.h"
#include "qeltextr/qimport.h"

#include <cmath>
#include <cstring>
#include <string>

namespace qeltextr_driver_test {
namespace {

namespace {

// Relative tolerance for EXPECT_REL: an expected 20 may be missed by 2e-5.
const double REL = 1e-6;

TEST_F(EngineTest, StatusCodes)
{
    EXPECT_EQ(Dwqb_Compute(), DWQB_NO_NODES_OR_LINES);

    Dwqb_Reset();
    Dwqb_Add_Node(1, 0, 0);
    Dwqb_Add_Node(2, 4, 0);
    Dwqb_Add_Plate_Line(1, 1, 2, 1);
    Dwqb_Add_Plate_Line(2, 2, 2, 1);
    DWQB_MODEL.res.A = 123;                    /* stands for an earlier result */
    EXPECT_EQ(Dwqb_Compute(), DWQB_ZERO_LENGTH);
    EXPECT_EQ(Dwqb_Find_Line(1)->length, 4);
    EXPECT_EQ(DWQB_MODEL.res.A, 123);

    Dwqb_Reset();
    Dwqb_Add_Node(1, 0, 0);
    Dwqb_Add_Node(2, 4, 0);
    // Null parameters mean thickness 0. The length is 4 here, so only the thickness can stop the
    // run.
    Dwqb_Add_Line(1, 0, 1, 2, nullptr);
    EXPECT_EQ(Dwqb_Compute(), DWQB_ZERO_THICKNESS);
}

TEST_F(EngineTest, UnknownNodeIsReturnedAndCacheStillInvalidated)
{
    Plate(0, 0, 1, 0, 1);
    Dwqb_Add_Plate_Line(2, 1, 9, 1);
    // Read after the model is built, so that the step of one belongs to Dwqb_Compute alone.
    int before = Profile_Cache_Invalidations();
    EXPECT_EQ(Dwqb_Compute(), DWQB_UNKNOWN_NODE);
    EXPECT_EQ(Profile_Cache_Invalidations(), before + 1);
    EXPECT_EQ(Profile_Cache_Key_Kind(), PROFILE_KEY_INVALID);
}

TEST_F(EngineTest, SeparatePlatesNeedFullMode)
{
    // The fixture switches full mode on; this case needs it off first. The plates at z = 0 and z =
    // 5 share no node.
    Dwqb_Set_Full_Mode(0);
    Dwqb_Add_Node(1, 0, 0);
    Dwqb_Add_Node(2, 10, 0);
    Dwqb_Add_Node(3, 0, 5);
    Dwqb_Add_Node(4, 10, 5);
    Dwqb_Add_Plate_Line(1, 1, 2, 1);
    Dwqb_Add_Plate_Line(2, 3, 4, 1);
    EXPECT_EQ(Dwqb_Compute(), DWQB_NOT_CONNECTED);

    // The same model is computed again without a Dwqb_Reset, so the status is set back by hand.
    DWQB_MODEL.status = 0;
    Enable_Section_Import();
    EXPECT_EQ(Section_Import_Enabled(), 1);
    // Enabling the import also turns full mode on, and that is what lets the unconnected plates
    // through.
    EXPECT_EQ(DWQB_MODEL.full_mode, 1);
    EXPECT_EQ(Dwqb_Compute(), 0);
    ASSERT_NE(DWQB_MODEL.root, nullptr);
    EXPECT_EQ(DWQB_MODEL.root->count, 2);
    // Two plates of 10 x 1 each.
    EXPECT_REL(DWQB_MODEL.res.A, 20, REL);
}

TEST_F(EngineTest, KeepFlags)
{
    Plate(-10, 0, 10, 0, 2);
    DWQB_MODEL.desc.flags = DWQB_KEEP_IT | DWQB_KEEP_WPL;
    DWQB_MODEL.res.I_T = 0;                    /* not above 0: computed value */
    DWQB_MODEL.res.W_pl_z = 0;                 /* one given modulus 0: both computed */
    DWQB_MODEL.res.W_pl_y = 999;
    ASSERT_EQ(Dwqb_Compute(), 0);
    // L t^3 / 3 = 20 * 2^3 / 3 = 53.33 for the plate of length 20 and thickness 2.
    EXPECT_REL(DWQB_MODEL.res.I_T, 20.0 * 8 / 3, REL);
    // t L^2 / 4 = 2 * 400 / 4 = 200. The given 999 is dropped because its partner W_pl_z was 0;
    // the two moduli are kept or computed as a pair.
    EXPECT_REL(DWQB_MODEL.res.W_pl_y, 200, REL);

    // All three are now above 0 and must survive. None of them fits this plate, so a recomputed
    // value could not pass unnoticed.
    DWQB_MODEL.res.I_T = 77;
    DWQB_MODEL.res.W_pl_z = 5;
    DWQB_MODEL.res.W_pl_y = 6;
    ASSERT_EQ(Dwqb_Compute(), 0);
    EXPECT_EQ(DWQB_MODEL.res.I_T, 77);
    EXPECT_EQ(DWQB_MODEL.res.W_pl_z, 5);
    EXPECT_EQ(DWQB_MODEL.res.W_pl_y, 6);
}

TEST_F(EngineTest, NoWorkStorageGivesStatusSeven)
{
    I_Section();
    DWQB_MODEL.res.A = 5;
    // Storage kept from earlier runs would hide the failure; once it is released, Dwqb_Compute has
    // to allocate again and the first request is refused.
    Dwqb_Release_Work_Storage();
    Dwqb_Test_Fail_Allocations_After(0);
    EXPECT_EQ(Dwqb_Compute(), DWQB_INCOMPLETE);
    EXPECT_EQ(DWQB_MODEL.status, DWQB_INCOMPLETE);
    const DwqbResults zero = {};
    // Unlike the zero-length return in StatusCodes, this one clears the whole result block,
    // including the 5 set above.
    EXPECT_EQ(std::memcmp(&DWQB_MODEL.res, &zero, sizeof zero), 0);
    Dwqb_Test_Fail_Allocations_After(-1);
}

TEST_F(EngineTest, NoCellBufferGivesStatusSeven)
{
    // A closed ring is needed: its single cell is the "ncells = 1" of the message.
    Box();
    Dwqb_Release_Work_Storage();
    /* the tree, child and edge blocks are granted, the cell buffer is not */
    Dwqb_Test_Fail_Allocations_After(3);
    testing::internal::CaptureStdout();
    EXPECT_EQ(Dwqb_Compute(), DWQB_INCOMPLETE);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("REALLOC_DWQB_CELLS_BUFFER: ncells = 1, Speicherfehler !!!\n"), std::string::npos);
    EXPECT_EQ(DWQB_MODEL.res.A, 0);
}

TEST_F(EngineTest, EulerMessageForAnIsolatedNode)
{
    Plate(-10, 0, 10, 0, 2);
    // No line uses node 9. The plate alone balances as 2 + 0 - 1 - 1 = 0; the extra node leaves 1.
    Dwqb_Add_Node(9, 50, 50);
    testing::internal::CaptureStdout();
    EXPECT_EQ(Dwqb_Compute(), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "_Winged_Edge_Structure: n_nodes + n_cells - n_lines - n_parts = 3 + 0 - 1 - 1 = 1 != 0\n");
    // The imbalance is only printed; the run still counts as successful.
    EXPECT_EQ(DWQB_MODEL.status, 0);
}

TEST_F(EngineTest, ExtentsWithoutFullModeAndTransform)
{
    Dwqb_Set_Full_Mode(0);
    Plate(0, 0, 10, 0, 1);
    double y0, z0, y1, z1;
    // The extents need neither full mode nor a previous Dwqb_Compute. They include the thickness:
    // half of 1 on both sides of z = 0.
    EXPECT_EQ(Dwqb_Get_Extents(&y0, &z0, &y1, &z1), 1);
    EXPECT_EQ(y0, 0);
    EXPECT_EQ(y1, 10);
    EXPECT_EQ(z0, -0.5);
    EXPECT_EQ(z1, 0.5);

    // Shift in y, shift in z, then angle. The shift is applied before the rotation about the
    // origin: node 1 goes from (0, 0) to (1, 0) and then to (0, 1). The other order would end at
    // (1, 0).
    const double move[3] = {1, 0, M_PI / 2};
    EXPECT_EQ(Dwqb_Transform_Model(move), 1);
    DwqbNode* n = DWQB_MODEL.node_head;
    EXPECT_NEAR(n->y, 0, 1e-12);
    EXPECT_NEAR(n->z, 1, 1e-12);
    EXPECT_NEAR(Dwqb_Find_Line(1)->geom.dir, M_PI / 2, 1e-12);
}

TEST_F(EngineTest, TransformKeepsArcPiecesOfANegativeRise)
{
    Dwqb_Add_Node(1, 0, 0);
    Dwqb_Add_Node(2, 2, 0);
    double par[9] = {1, 1, -1, 0, 0, 0, 0, 0, 0};
    Dwqb_Add_Line(1, 0, 1, 2, par);
    ASSERT_EQ(Dwqb_Find_Line(1)->geom.nseg, 20);
    const double none[3] = {0, 0, 0};
    Dwqb_Transform_Model(none);
    // The count must not take the sign of phi: with -pi/2 the formula in
    // ArcGeometryFollowsRiseAndChord would give -20.
    EXPECT_EQ(Dwqb_Find_Line(1)->geom.nseg, 20);
    EXPECT_NEAR(Dwqb_Find_Line(1)->geom.phi, -M_PI / 2, 1e-12);
}

TEST_F(EngineTest, OutlinePointOfAStraightSegment)
{
    DwqbOutlineSegment seg = {};
    seg.flags = OUTLINE_SET;
    seg.y1 = 1;
    seg.z1 = 2;
    seg.y2 = 5;
    seg.z2 = -2;
    double y, z;
    // The parameter runs from -1 at the first point to 1 at the second, so 0 is the midpoint: (1 +
    // 5) / 2 = 3 and (2 - 2) / 2 = 0.
    Dwqb_Outline_Point(0, &seg, &y, &z);
    EXPECT_EQ(y, 3);
    EXPECT_EQ(z, 0);
    Dwqb_Outline_Point(-1, &seg, &y, &z);
    EXPECT_EQ(y, 1);
    EXPECT_EQ(z, 2);
    Dwqb_Outline_Point(1, &seg, &y, &z);
    EXPECT_EQ(y, 5);
    EXPECT_EQ(z, -2);
    // A null segment still writes the output; y held 5 before this call.
    Dwqb_Outline_Point(1, nullptr, &y, &z);
    EXPECT_EQ(y, 0);
}

TEST_F(EngineTest, PlateOutlineIsTheRectangle)
{
    Plate(0, 0, 10, 0, 2);
    ASSERT_EQ(Dwqb_Compute(), 0);
    const DwqbOutlineSegment* o = Dwqb_Get_Line_Outline(1);
    ASSERT_NE(o, nullptr);
    /* node -> right face at the start, along the right face, ... */
    EXPECT_EQ(o[0].y1, 0);
    EXPECT_EQ(o[0].z1, 0);
    EXPECT_NEAR(o[0].z2, -1, 1e-12);
    EXPECT_NEAR(o[2].y2, 10, 1e-12);
    EXPECT_NEAR(o[2].z2, -1, 1e-12);
    EXPECT_NEAR(o[7].z1, 1, 1e-12);
    // A plain plate flags these four places as empty, yet they keep their index, so the faces are
    // still found at 2 and 7.
    for (int i : {1, 3, 6, 8})
        EXPECT_EQ(o[i].flags & (OUTLINE_SET | OUTLINE_EMPTY), OUTLINE_SET | OUTLINE_EMPTY) << i;
    for (int i = 0; i < 10; i++)
        EXPECT_FALSE(o[i].flags & OUTLINE_INNER) << i;
}

TEST_F(EngineTest, FilletedCornerUsesArcsOfAtLeastTwentyPieces)
{
    /* two perpendicular plates with radius 1 on the inner corner */
    Dwqb_Add_Node(1, 0, 10);
    Dwqb_Add_Node(2, 0, 0);
    Dwqb_Add_Node(3, 10, 0);
    /* parameters: t_from, t_to, rise, then cut angles and radii par[0..5];
       line 1 ends at node 2 with its left face (+y) inside the corner
       (par[4]), line 2 starts there with its left face (+z) inside (par[2]) */
    const double p1[9] = {1, 1, 0, 0, 0, 0, 0, 1, 0};
    // The radii and angles start at the fourth entry, so par[4] is p1[7] and par[2] is p2[5].
    const double p2[9] = {1, 1, 0, 0, 0, 1, 0, 0, 0};
    Dwqb_Add_Line(1, 0, 1, 2, p1);
    Dwqb_Add_Line(2, 0, 2, 3, p2);
    testing::internal::CaptureStdout();
    ASSERT_EQ(Dwqb_Compute(), 0);
    std::string out = testing::internal::GetCapturedStdout();
    // Empty output means that no intersection was reported as missing while the outline was built.
    EXPECT_EQ(out, "");
    int arcs = 0;
    for (int id : {1, 2}) {
        const DwqbOutlineSegment* o = Dwqb_Get_Line_Outline(id);
        for (int i = 0; i < 10; i++)
            if ((o[i].flags & OUTLINE_ARC) && !o[i].line) {
                arcs++;
                EXPECT_GE(o[i].npieces, 20);
            }
    }
    EXPECT_EQ(arcs, 2);
    /* the fillet adds the area of the corner square minus the quarter disc */
    EXPECT_REL(DWQB_MODEL.res.A, 10.5 + 9.5 + (1 - M_PI / 4), 1e-4);
}

TEST(EngineKernels, UnitSquareEdgeMoments)
{
    // The first corner is repeated at the end so that four edges close the square.
    const double sq[5][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}};
    EdgeMomentSums ccw = {}, cw = {};
    int f1 = 0, f2 = 0;
    for (int i = 0; i < 4; i++) {
        Add_Edge_Moments(&ccw, &f1, sq[i][0], sq[i][1], sq[i + 1][0], sq[i + 1][1]);
        // Walks the same edges backwards, from corner 4 - i to 3 - i, so every integral must
        // change its sign.
        Add_Edge_Moments(&cw, &f2, sq[4 - i][0], sq[4 - i][1], sq[3 - i][0], sq[3 - i][1]);
    }
    // Integrals over the unit square: the area, two first moments, three second moments with the
    // mixed 1/4 in the middle, then four third moments.
    const double expected[10] = {1, 0.5, 0.5, 1.0 / 3, 0.25, 1.0 / 3, 0.25, 1.0 / 6, 1.0 / 6, 0.25};
    for (int k = 0; k < 10; k++) {
        EXPECT_NEAR(ccw.v[k], expected[k], 1e-15) << k;
        EXPECT_NEAR(cw.v[k], -expected[k], 1e-15) << k;
    }
    EXPECT_EQ(ccw.v[10], 0);
    EXPECT_EQ(ccw.v[11], 1);
}

TEST(EngineKernels, ConditionMomentTensor)
{
    double a = 1, b = 1e-9, c = 0, q = 0;
    EXPECT_EQ(Condition_Moment_Tensor(&a, &b, &c, &q), 0);
    // b is far too small beside a = 1 and is raised to 1e-6; return value 0 reports the change. q
    // is the reciprocal determinant, 1 / (1 * 1e-6 - 0) = 1e6.
    EXPECT_NEAR(b, 1e-6, 1e-18);
    EXPECT_NEAR(q, 1e6, 1e-3);
    double a2 = 4, b2 = 2, c2 = 1, q2 = 0;
    EXPECT_EQ(Condition_Moment_Tensor(&a2, &b2, &c2, &q2), 1);
    EXPECT_NEAR(q2, 1.0 / (4 * 2 - 1), 1e-15);
    EXPECT_EQ(a2, 4);
}

TEST(EngineKernels, InterpolateAlongLine)
{
    const double zero[4] = {0, 0, 0, 0};
    // With no deviations only the straight line from 2 to 6 is left: 2 + 4 * (0.5 + 1) / 2 = 5.
    EXPECT_NEAR(Interpolate_Along_Line(zero, 2, 6, 0.5), 5, 1e-12);
    const double d[4] = {0.1, 0.7, -0.3, 0.2};
    /* at an inner point: the linear value plus its deviation */
    EXPECT_NEAR(Interpolate_Along_Line(d, 2, 6, -0.2), 3.6 + 0.7, 1e-12);
    EXPECT_NEAR(Interpolate_Along_Line(d, 2, 6, 0.6), 5.2 + 0.2, 1e-12);
    // At the ends the deviation is zero, so the end value comes back unchanged.
    EXPECT_NEAR(Interpolate_Along_Line(d, 2, 6, -1), 2, 1e-12);
}

TEST_F(EngineTest, LineElementValues)
{
    /* straight line t = 2 from (0,0) to (L,0): A = tL, S_y = tL^2/2, int y2 = tL^3/3 */
    Plate(0, 0, 6, 0, 2);
    const DwqbLine* l = Dwqb_Find_Line(1);
    double A, Sy, Sz, Iyy, Izz, Iyz;
    // Sy is the integral of y, not the moment about the y axis, so a line lying on that axis has
    // Sz = 0.
    Calc_Line_Element_Values(l, 1, &A, &Sy, &Sz, &Iyy, &Izz, &Iyz);
    EXPECT_NEAR(A, 12, 1e-12);
    EXPECT_NEAR(Sy, 2 * 36 / 2.0, 1e-12);
    EXPECT_NEAR(Sz, 0, 1e-12);
    EXPECT_NEAR(Iyy, 2 * 216 / 3.0, 1e-12);
    EXPECT_NEAR(Izz, 0, 1e-12);
    // The second argument is the position where the integral stops. At 0 it covers half the line:
    // length 3, A = 2 * 3 = 6, Sy = 2 * 9 / 2 = 9. Null outputs are skipped.
    Calc_Line_Element_Values(l, 0, &A, &Sy, nullptr, nullptr, nullptr, nullptr);
    EXPECT_NEAR(A, 6, 1e-12);
    EXPECT_NEAR(Sy, 2 * 36 / 8.0, 1e-12);

    /* tapered: S_y = A l/2 + A l (t2 - t1)/(6 (t1 + t2)) */
    Dwqb_Reset();
    Dwqb_Add_Node(1, 0, 0);
    Dwqb_Add_Node(2, 10, 0);
    double par[9] = {1, 3, 0, 0, 0, 0, 0, 0, 0};
    Dwqb_Add_Line(1, 0, 1, 2, par);
    Calc_Line_Element_Values(Dwqb_Find_Line(1), 1, &A, &Sy, nullptr, nullptr, nullptr, nullptr);
    EXPECT_NEAR(A, 20, 1e-12);
    EXPECT_NEAR(Sy, 20 * 10 / 2.0 + 20 * 10 * 2 / (6.0 * 4), 1e-12);

    /* the open strip of the tapered line: L/3 t_m (t_m^2 + dt^2/4) = 33.33 */
    ASSERT_EQ(Dwqb_Compute(), 0);
    // Cubing the mean thickness alone would give 26.67; the taper raises it to 10 / 3 * 2 * 5.
    EXPECT_REL(DWQB_MODEL.res.I_T, 10.0 / 3 * 2 * (4 + 1), REL);
}

TEST(EngineKernels, SecondTotalsKeepTheQuarterAngle)
{
    double s[50] = {};
    s[23] = 1;      /* int z2 */
    s[21] = 1;      /* int y2 */
    s[22] = -0.5;   /* int yz */
    SecondTotals t;
    Calc_Second_Totals(s, &t);
    // With equal diagonal terms the usual tan(2 alpha) quotient divides by zero, so the sign of
    // the mixed term has to decide between +45 and -45 degrees. The larger principal value is 1 +
    // 0.5 either way.
    EXPECT_NEAR(t.alpha, M_PI / 4, 1e-15);
    EXPECT_NEAR(t.I_eta, 1.5, 1e-15);
    s[22] = 0.5;
    Calc_Second_Totals(s, &t);
    EXPECT_NEAR(t.alpha, -M_PI / 4, 1e-15);
    EXPECT_NEAR(t.I_eta, 1.5, 1e-15);
}

}  // namespace

namespace {

TEST_F(EngineTest, CurvesThatDoNotMeet)
{
    /* the face z = +0.5 of a plate along y and a ray through the start node
       along y (angle -pi/2 + pi/2 = 0): parallel, no intersection */
    Plate(0, 0, 10, 0, 1);
    DwqbLine* l = Dwqb_Find_Line(1);
    double s = -1;
    testing::internal::CaptureStdout();
    EXPECT_EQ(_Calc_Line_Node_Rot_Outline(l->from, l, &s, -M_PI / 2, 1.0), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "_Calc_Line_Node_Rot_Outline: Schnittpunkt nicht gefunden: Knoten 1, Rot = -1.571, Linie 1\n");
    // On failure the caller's start value stays as it was.
    EXPECT_EQ(s, -1);

    /* a ray across the plate at 45 degrees meets the face at y = 0.5 */
    s = -1;
    EXPECT_EQ(_Calc_Line_Node_Rot_Outline(l->from, l, &s, -M_PI / 4, 1.0), 1);
    // The half length is 5, so 0.5 along y is a step of 0.1 in s.
    EXPECT_NEAR(s, -1 + 0.5 / 5, 1e-7);
}

}  // namespace

namespace {

TEST_F(EngineTest, KeptSectionValuesReplaceTheTotals)
{
    I_Section();
    // A reference into the global model: it carries the given values in and shows the results
    // after the run.
    DwqbResults& r = DWQB_MODEL.res;
    DWQB_MODEL.desc.flags = DWQB_KEEP_SECTION;
    r.A = 100;
    r.y_s = 1;
    r.z_s = 2;
    r.alpha = 0;
    r.I_eta = 20000;
    r.I_zeta = 3000;
    r.W_eta_max = 1000;
    r.W_eta_min = -1000;
    r.W_zeta_max = 300;
    r.W_zeta_min = -300;
    ASSERT_EQ(Dwqb_Compute(), 0);
    EXPECT_EQ(r.A, 100);
    EXPECT_EQ(r.y_s, 1);
    EXPECT_EQ(r.Sy_0, 100 * 1);
    EXPECT_EQ(r.Sz_0, 100 * 2);
    // With alpha = 0 the principal axes are parallel to y and z, so I_y equals I_eta. The values
    // about the origin add A times the squared distance: 20000 + 400 and 3000 + 100.
    EXPECT_NEAR(r.I_y, 20000, 1e-9);
    EXPECT_NEAR(r.Iy_0, 20000 + 100 * 2 * 2, 1e-9);
    EXPECT_NEAR(r.Iz_0, 3000 + 100 * 1 * 1, 1e-9);
    EXPECT_EQ(r.W_eta_max, 1000);
    EXPECT_EQ(r.W_zeta_min, -300);
    EXPECT_EQ(r.I_p, 23000);
    // I_p / A = 23000 / 100.
    EXPECT_EQ(r.i_p2, 230);
    /* the torsion constant is still computed */
    EXPECT_NEAR(r.I_T, 55, 1e-9);
}

}  // namespace

}  // namespace
}  // namespace qeltextr_driver_test
