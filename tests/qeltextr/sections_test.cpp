#include "engine_fixture.h"

#include <cmath>

namespace qeltextr_sections_test {
namespace {

namespace {

const double REL = 1e-6;

TEST_F(EngineTest, PlateSectionValues)
{
    Plate(-10, 0, 10, 0, 2);
    testing::internal::CaptureStdout();
    ASSERT_EQ(Dwqb_Compute(), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    const DwqbResults& r = DWQB_MODEL.res;
    const double b = 20, t = 2;
    EXPECT_REL(r.A, b * t, REL);
    EXPECT_REL(r.I_y, b * t * t * t / 12, REL);
    EXPECT_REL(r.I_z, t * b * b * b / 12, REL);
    EXPECT_NEAR(r.I_yz, 0, 1e-9);
    EXPECT_NEAR(r.alpha, 0, 1e-12);
    EXPECT_REL(r.I_T, b * t * t * t / 3, REL);
    EXPECT_REL(r.y_min, -10, REL);
    EXPECT_REL(r.y_max, 10, REL);
    EXPECT_REL(r.z_min, -1, REL);
    EXPECT_REL(r.z_max, 1, REL);
    EXPECT_REL(r.t_max, 2, REL);
    EXPECT_NEAR(r.I_w, 0, 1e-9);
    EXPECT_NEAR(r.y_M, 0, 1e-9);
    EXPECT_NEAR(r.z_M, 0, 1e-9);
    /* equal-area axis at y = 0: W = t * 2 * (10 * 10/2) */
    EXPECT_REL(r.W_pl_y, t * 2 * (10 * 5), REL);

    double y0, z0, y1, z1;
    EXPECT_EQ(Dwqb_Get_Extents(&y0, &z0, &y1, &z1), 0);
    EXPECT_REL(y0, -10, REL);
    EXPECT_REL(z1, 1, REL);
}

TEST_F(EngineTest, ISectionSectionValues)
{
    I_Section();
    ASSERT_EQ(Dwqb_Compute(), 0);
    const DwqbResults& r = DWQB_MODEL.res;
    const double b = 20, tf = 1.5, tw = 1, h = 30, hw = h - tf;
    EXPECT_REL(r.A, 2 * b * tf + hw * tw, REL);
    EXPECT_REL(r.I_y, 2 * (b * tf * tf * tf / 12 + b * tf * (h / 2) * (h / 2)) + tw * hw * hw * hw / 12, REL);
    EXPECT_REL(r.I_z, 2 * tf * b * b * b / 12 + hw * tw * tw * tw / 12, REL);
    EXPECT_REL(r.W_eta_max, r.I_y / (h / 2 + tf / 2), REL);
    EXPECT_REL(r.W_eta_min, -r.I_y / (h / 2 + tf / 2), REL);
    /* bare strips on centre-line lengths */
    EXPECT_REL(r.I_T, 2 * b * tf * tf * tf / 3 + h * tw * tw * tw / 3, REL);
    /* I_w = t_f b^3 h^2 / 24 */
    EXPECT_REL(r.I_w, tf * b * b * b * h * h / 24, REL);
    /* doubly symmetric: the centroid is the shear centre */
    EXPECT_REL(r.I_w_s, r.I_w, REL);
    /* warping ordinate at the flange tips: +-(b/2)(h/2) */
    EXPECT_REL(r.omega_max, b / 2 * h / 2, REL);
    EXPECT_REL(r.omega_min, -b / 2 * h / 2, REL);
    EXPECT_NEAR(r.y_M, 0, 1e-9);
    EXPECT_NEAR(r.z_M, 0, 1e-9);
    EXPECT_NEAR(r.alpha, 0, 1e-12);

    /* unit shear flows on the centre-line model: flange at the web,
       S = t_f (b/2)^2/2 over I_zeta = 2 t_f b^3/12; web at mid-height,
       S = b t_f h/2 + t_w (h/2)^2/2 over I_eta = 2 b t_f (h/2)^2 + t_w h^3/12 */
    const double q_flange = tf * (b / 2) * (b / 2) / 2 / (2 * tf * b * b * b / 12);
    const double I_eta_thin = 2 * b * tf * (h / 2) * (h / 2) + tw * h * h * h / 12;
    const double q_web = (b * tf * h / 2 + tw * (h / 2) * (h / 2) / 2) / I_eta_thin;
    /* the flange flows (eta case) run one way and the web flow (zeta case)
       the other; field 41 is minus the largest maximum, field 42 minus the
       smallest minimum */
    EXPECT_REL(r.q_min, -q_flange, 1e-6);
    EXPECT_REL(r.q_max, q_web, 1e-6);
    EXPECT_REL(r.tau_q_min, -q_flange / tf, 1e-6);
    EXPECT_REL(r.tau_q_max, q_web / tw, 1e-6);
}

TEST_F(EngineTest, ISectionEdgeOrder)
{
    I_Section();
    ASSERT_EQ(Dwqb_Compute(), 0);
    ResultNode* root = DWQB_MODEL.root;
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->count, 1);
    ResultNode* part = root->children[0];
    ASSERT_EQ(part->nedges, 5);
    const int expected[5][2] = {
        {1, EDGE_FIRST | EDGE_FORWARD | EDGE_LAST},
        {2, EDGE_FIRST | EDGE_BACKWARD},
        {3, EDGE_FORWARD | EDGE_LAST},
        {4, EDGE_FIRST | EDGE_FORWARD},
        {5, EDGE_FORWARD | EDGE_LAST},
    };
    for (int i = 0; i < 5; i++) {
        EXPECT_EQ(part->edges[i].line->id, expected[i][0]) << i;
        EXPECT_EQ(part->edges[i].flags & 0x70003, expected[i][1]) << i;
    }
    int sign = 0;
    EXPECT_EQ(Dwqb_Line_Edge_Code(2, &sign), -1002);
    EXPECT_EQ(sign, -1);
    EXPECT_EQ(Dwqb_Line_Edge_Code(3, &sign), 2003);
    EXPECT_EQ(sign, 1);
}

TEST_F(EngineTest, BoxWithOneCell)
{
    Box();
    ASSERT_EQ(Dwqb_Compute(), 0);
    const DwqbResults& r = DWQB_MODEL.res;
    const double b = 20, h = 10, t = 1;
    EXPECT_REL(r.A, 2 * (b + h) * t, REL);
    EXPECT_REL(r.I_y, ((b + t) * std::pow(h + t, 3) - (b - t) * std::pow(h - t, 3)) / 12, REL);
    EXPECT_REL(r.I_z, ((h + t) * std::pow(b + t, 3) - (h - t) * std::pow(b - t, 3)) / 12, REL);
    EXPECT_EQ(DWQB_MODEL.ncells, 1);
    EXPECT_NEAR(r.y_M, r.y_s, 1e-6 * b);
    EXPECT_NEAR(r.z_M, r.z_s, 1e-6 * b);
    /* Bredt: 4 A_m^2 / (sum l/t), plus the open strips */
    const double Am = b * h, perimeter = 2 * (b + h);
    EXPECT_REL(r.I_T, 4 * Am * Am / (perimeter / t) + perimeter * t * t * t / 3, REL);
    EXPECT_REL(r.I_w, b * b * h * h * t * (b - h) * (b - h) / (24 * (b + h)), 0.005);

    ResultNode* part = DWQB_MODEL.root->children[0];
    EXPECT_EQ(part->edges[0].flags & 0x70003, EDGE_CUT | EDGE_FIRST | EDGE_FORWARD);
    EXPECT_TRUE(part->edges[3].flags & EDGE_LAST);
}

TEST_F(EngineTest, ChannelShearCentreAndWarping)
{
    Channel();
    ASSERT_EQ(Dwqb_Compute(), 0);
    const DwqbResults& r = DWQB_MODEL.res;
    const double b = 10, h = 20, t = 1;
    EXPECT_REL(r.y_M, -3 * b * b / (6 * b + h), REL);
    EXPECT_NEAR(r.z_M, 0, 1e-9);
    EXPECT_REL(r.I_w, t * b * b * b * h * h * (3 * b + 2 * h) / (12 * (6 * b + h)), REL);
}

}  // namespace

namespace {

TEST_F(EngineTest, TwoCellBoxWithAnUnloadedMiddleWall)
{
    const double pts[6][2] = {{-10, -5}, {0, -5}, {10, -5}, {10, 5}, {0, 5}, {-10, 5}};
    for (int i = 0; i < 6; i++)
        Dwqb_Add_Node(i + 1, pts[i][0], pts[i][1]);
    for (int i = 0; i < 6; i++)
        Dwqb_Add_Plate_Line(i + 1, i + 1, (i + 1) % 6 + 1, 1);
    Dwqb_Add_Plate_Line(7, 2, 5, 1);
    testing::internal::CaptureStdout();
    ASSERT_EQ(Dwqb_Compute(), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(DWQB_MODEL.ncells, 2);
    /* symmetric cells: the middle wall carries no torsion flow, so Bredt
       over the outer wall, plus the open strips of all seven walls */
    const double Am = 20 * 10, outer = 60, all = 70;
    EXPECT_REL(DWQB_MODEL.res.I_T, 4 * Am * Am / outer + all / 3, 1e-6);
    EXPECT_NEAR(DWQB_MODEL.res.y_M, 0, 1e-5);
    EXPECT_NEAR(DWQB_MODEL.res.z_M, 0, 1e-5);
}

}  // namespace

namespace {

/* A second computation of the same model gives the same result block, in
   both modes: nothing of one computation leaks into the next. */
TEST_F(EngineTest, RepeatedComputationGivesTheSameBlock)
{
    void (*const BUILD[])() = {I_Section, Box, Channel, Angle};
    for (int full = 0; full < 2; full++) {
        for (auto build : BUILD) {
            Dwqb_Reset();
            Dwqb_Set_Full_Mode(full);
            build();
            ASSERT_EQ(Dwqb_Compute(), 0);
            const DwqbResults first = DWQB_MODEL.res;
            ASSERT_EQ(Dwqb_Compute(), 0);
            const double* a = &first.A;
            const double* b = &DWQB_MODEL.res.A;
            for (int k = 0; k < 49; k++)
                EXPECT_EQ(a[k], b[k]) << "field " << k + 1 << " full " << full;
        }
    }
}

}  // namespace

namespace {

/* Circular tube of two half-circle arcs, centre-line radius 10, t 1. */
TEST_F(EngineTest, CircularTubeOfTwoArcs)
{
    const double R = 10, t = 1;
    Dwqb_Add_Node(1, R, 0);
    Dwqb_Add_Node(2, -R, 0);
    const double half[9] = {t, t, R, 0, 0, 0, 0, 0, 0};   /* rise R over chord 2R */
    Dwqb_Add_Line(1, 0, 1, 2, half);
    Dwqb_Add_Line(2, 0, 2, 1, half);
    testing::internal::CaptureStdout();
    ASSERT_EQ(Dwqb_Compute(), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    const DwqbResults& r = DWQB_MODEL.res;
    const double ro = R + t / 2, ri = R - t / 2;
    /* the outline follows the faces with chords: a relative error of about
       (2 pi/80)^2/6 */
    EXPECT_REL(r.A, M_PI * (ro * ro - ri * ri), 2e-3);
    EXPECT_REL(r.I_y, M_PI / 4 * (std::pow(ro, 4) - std::pow(ri, 4)), 3e-3);
    EXPECT_REL(r.I_z, r.I_y, 1e-9);
    EXPECT_EQ(DWQB_MODEL.ncells, 1);
    /* Bredt on the centre line: 4 (pi R^2)^2 / (2 pi R / t), plus the strip */
    EXPECT_REL(r.I_T, 2 * M_PI * R * R * R * t + 2 * M_PI * R * t * t * t / 3, 1e-6);
    EXPECT_NEAR(r.y_M, 0, 1e-6);
    EXPECT_NEAR(r.z_M, 0, 1e-6);
    EXPECT_NEAR(r.I_w, 0, 1e-6 * r.I_T * R * R);
}

}  // namespace

}  // namespace
}  // namespace qeltextr_sections_test
