/* Plastic section moduli of computed engine models, against W_pl by hand. */
#include "qeltextr/dwqb_plastic.h"
#include "qeltextr/xmasque_solve.h"
#include "engine_fixture.h"

#include <gtest/gtest.h>
#include <cmath>

namespace qeltextr_plastic_moduli_test {
namespace {

class PlasticModuliTest : public EngineTest {};

static void Expect_Within(double value, double expected, double rel, const char* what)
{
    EXPECT_NEAR(value, expected, rel * fabs(expected)) << what;
}

/* Program-wide values the computation restores. */
struct WorldState {
    int word;
    double factors[4];
    int factors_active;
    double prestrain, target;
    WorldState()
    {
        word = Get_Integration_Options();
        factors_active = Get_Factor_Set(factors) != nullptr;
        prestrain = PRESTRAIN_SCALE;
        target = TARGET_UTILISATION;
    }
    void Expect_Same() const
    {
        WorldState now;
        EXPECT_EQ(now.word, word);
        EXPECT_EQ(now.factors_active, factors_active);
        for (int i = 0; i < 4; i++)
            EXPECT_EQ(now.factors[i], factors[i]);
        EXPECT_EQ(now.prestrain, prestrain);
        EXPECT_EQ(now.target, target);
        EXPECT_EQ(SOLVER_CONTEXT.mask, nullptr);
        EXPECT_EQ(SOLVER_CONTEXT.target, nullptr);
    }
};

TEST_F(PlasticModuliTest, PlateAboutBothAxes)
{
    Plate(-10, 0, 10, 0, 2);
    ASSERT_EQ(Dwqb_Compute(), 0);
    WorldState before;
    PlasticModuli P;
    ASSERT_EQ(Dwqb_Calc_Plastic_Moduli(&P), 1);
    before.Expect_Same();
    Expect_Within(P.rec[0].W_pl, 20.0 * 2 * 2 / 4, 0.002, "W_pl,y = b t^2/4");
    Expect_Within(P.rec[1].W_pl, 2.0 * 20 * 20 / 4, 0.002, "W_pl,z = t b^2/4");
    Expect_Within(P.rec[4].W_pl, P.rec[0].W_pl, 1e-6, "variant 1 about y");
    Expect_Within(P.rec[5].W_pl, P.rec[1].W_pl, 1e-6, "variant 1 about z");
    /* principal angle 0: records 2 and 3 are the axes of 0 and 1 */
    Expect_Within(P.rec[2].W_pl, P.rec[0].W_pl, 1e-6, "alpha");
    Expect_Within(P.rec[3].W_pl, P.rec[1].W_pl, 1e-6, "alpha + pi/2");
    EXPECT_NEAR(P.rec[4].W_perp, 0.0, 1e-3);   /* doubly symmetric: no perpendicular moment */
    EXPECT_EQ(P.rec[1].theta, 1.5707963267948966);
    EXPECT_EQ(P.rec[0].y_r, 0.0);
    EXPECT_NEAR(P.rec[0].axis_z, 0.0, 1e-6);   /* the plastic neutral axis through the centroid */
    SectionMask* mask = DWQB_MODEL.mask_slot[0].mask;
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->angle, 0.0);
    EXPECT_EQ(mask->origin_y, 0.0);
    EXPECT_EQ(mask->options.flags, 0);
}

/* W_pl by hand on the plate outlines (thick-walled, as the engine's outlines are):
   I-section: flanges 20 x 1.5 at z = +-15, web t 1 between the flanges' inner faces;
   RHS: outer 21 x 11 minus inner 19 x 9. */
TEST_F(PlasticModuliTest, HandValuesOfSimpleSections)
{
    struct Case {
        const char* name;
        void (*build)();
        double W_y, W_z;
    };
    const Case cases[] = {
        {"plate", [] { Plate(-10, 0, 10, 0, 2); }, 20.0 * 2 * 2 / 4, 2.0 * 20 * 20 / 4},
        {"I-section", I_Section, 2 * 30.0 * 15 + 28.5 * 28.5 / 4, 2 * 1.5 * 20 * 20 / 4 + 28.5 * 1 * 1 / 4},
        {"RHS", Box, (21.0 * 11 * 11 - 19.0 * 9 * 9) / 4, (11.0 * 21 * 21 - 9.0 * 19 * 19) / 4},
    };
    for (const Case& c : cases) {
        Dwqb_Reset();
        c.build();
        ASSERT_EQ(Dwqb_Compute(), 0) << c.name;
        PlasticModuli P;
        ASSERT_EQ(Dwqb_Calc_Plastic_Moduli(&P), 1) << c.name;
        Expect_Within(P.rec[0].W_pl, c.W_y, 0.002, c.name);
        Expect_Within(P.rec[1].W_pl, c.W_z, 0.002, c.name);
        Expect_Within(P.rec[4].W_pl, c.W_y, 0.002, c.name);
        Expect_Within(P.rec[5].W_pl, c.W_z, 0.002, c.name);
    }
}

TEST_F(PlasticModuliTest, NotComputedWithoutFullModeOrOutput)
{
    Dwqb_Set_Full_Mode(0);
    Plate(-10, 0, 10, 0, 2);
    Dwqb_Compute();
    PlasticModuli P;
    P.rec[0].W_pl = 5;
    EXPECT_EQ(Dwqb_Calc_Plastic_Moduli(&P), 0);
    for (const PlasticModulusRecord& r : P.rec)
        EXPECT_EQ(r.W_pl, -1.0);
    Dwqb_Set_Full_Mode(1);
    Dwqb_Reset();
    Plate(-10, 0, 10, 0, 2);
    ASSERT_EQ(Dwqb_Compute(), 0);
    int builds = Dwqb_Mask_Build_Count();
    EXPECT_EQ(Dwqb_Calc_Plastic_Moduli(nullptr), 0);
    EXPECT_EQ(Dwqb_Mask_Build_Count(), builds);
    EXPECT_EQ(DWQB_MODEL.mask_slot[0].mask, nullptr);
}

TEST_F(PlasticModuliTest, MaskBuiltOncePerComputedModel)
{
    Plate(-10, 0, 10, 0, 2);
    ASSERT_EQ(Dwqb_Compute(), 0);
    int builds = Dwqb_Mask_Build_Count();
    PlasticModuli P;
    Dwqb_Calc_Plastic_Moduli(&P);
    Dwqb_Calc_Plastic_Moduli(&P);
    EXPECT_EQ(Dwqb_Mask_Build_Count(), builds + 1);
    Dwqb_Clear_Model();
    EXPECT_EQ(DWQB_MODEL.mask_slot[0].mask, nullptr);
    Plate(-10, 0, 10, 0, 2);
    ASSERT_EQ(Dwqb_Compute(), 0);
    Dwqb_Calc_Plastic_Moduli(&P);
    EXPECT_EQ(Dwqb_Mask_Build_Count(), builds + 2);
}

/* A model changed and computed again without Reset or Clear must not keep
   the mask of its old geometry. */
TEST_F(PlasticModuliTest, TransformedModelGetsANewMask)
{
    Plate(-10, 0, 10, 0, 2);
    ASSERT_EQ(Dwqb_Compute(), 0);
    PlasticModuli P;
    ASSERT_EQ(Dwqb_Calc_Plastic_Moduli(&P), 1);
    Expect_Within(P.rec[0].W_pl, 20.0, 0.002, "before");
    const double turn[3] = {0, 0, M_PI / 2};
    Dwqb_Transform_Model(turn);
    ASSERT_EQ(Dwqb_Compute(), 0);
    ASSERT_EQ(Dwqb_Calc_Plastic_Moduli(&P), 1);
    Expect_Within(P.rec[0].W_pl, 200.0, 0.002, "after the quarter turn");
}

/* The mask of one line: a straight plate is a quadrilateral in metres,
   law "DWQB" and group with the line's id, node ids counted on. */
TEST_F(PlasticModuliTest, MaskOfAPlate)
{
    Plate(-10, 0, 10, 0, 2);
    ASSERT_EQ(Dwqb_Compute(), 0);
    int word = Get_Integration_Options();
    ASSERT_EQ(Build_Dwqb_Mask(nullptr), 1);
    EXPECT_EQ(Get_Integration_Options(), word);
    SectionMask* m = DWQB_MODEL.mask_slot[0].mask;
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(Count_Mask_Groups(m), 1);
    ASSERT_EQ(Count_Mask_Laws(m), 1);
    EXPECT_STREQ(Get_Mask_Law(m, 0)->name, "DWQB");
    EXPECT_EQ(Get_Element_Id(Get_Mask_Group(m, 0)), 1);
    /* one node per counting contour segment plus the opening one, one edge
       per node, the last closing back to the first; ids 1, 2, 3, ... */
    int segments = 0;
    const DwqbOutlineSegment* outline = Dwqb_Get_Line_Outline(1);
    for (int k = 0; k < 10; k++)
        if ((outline[k].flags & OUTLINE_SET) && !(outline[k].flags & OUTLINE_EMPTY))
            segments++;
    MaskGroup* g = Get_Mask_Group(m, 0);
    ASSERT_EQ(Count_Mask_Nodes(m), segments + 1);
    ASSERT_EQ(Count_Group_Edges(g), segments + 1);
    EXPECT_EQ(Get_Group_Edge(g, segments)->end, Get_Mask_Node(m, 0));
    int corners = 0;
    for (int i = 0; i < Count_Mask_Nodes(m); i++) {
        const MaskNode* n = Get_Mask_Node(m, i);
        EXPECT_EQ(Get_Element_Id(n), i + 1);
        EXPECT_LE(fabs(n->y), 0.1 + 1e-12);
        EXPECT_LE(fabs(n->z), 0.01 + 1e-12);
        if (fabs(fabs(n->y) - 0.1) < 1e-12 && fabs(fabs(n->z) - 0.01) < 1e-12)
            corners++;
    }
    EXPECT_GE(corners, 4);
    /* the default law: f_yd = 240 / 1.1, sigma_u = 1000 f_yd */
    const double* p = Get_Mask_Law(m, 0)->params;
    EXPECT_NEAR((p[LAW_EPS_U] - p[LAW_EPS_Z]) * p[LAW_STEIGUNG] + p[LAW_BETA_Z], 1000 * 240 / 1.1, 1e-6);
    EXPECT_EQ(p[LAW_EPS_U], 150.0);
    MaskSectionValues v;
    Mask_Section_Values(m, SELECT_ALL, 2, &v);
    EXPECT_NEAR(v.A, 40e-4, 1e-15);   /* 40 cm^2 in m^2 */
}

/* Finishing the warping planes: the correction x solves the 3 x 3 system of
   the root's sums, then the planes are scaled to sqrt(w2 / p2). */
TEST(MaskWarpingFinish, CorrectionAndScaling)
{
    int word = Get_Integration_Options();
    Set_Integration_Options(word | GROUP_PLANES_ENABLED);
    double law[LAW_PARAM_COUNT];
    Make_Steel_Law_Params(210000, 235, 150, 0, law);
    struct Case {
        double A, p1, p2, w2;
        double eps0, ky;   /* expected plane afterwards */
    };
    /* A = Iyy = Izz = 1: x0 = -p1, p2' = p2 + x0 p1, factor sqrt(w2 / p2') */
    const Case cases[] = {
        {1, 2, 8, 16, (5e-4 - 2e-4) * 2, 0.01 * 2},
        {1, 0, 0, 16, 5e-4, 0.01},                  /* p2 = 0: no scaling */
        {0, 2, 4, 16, 5e-4 * 2, 0.01 * 2},          /* singular: no correction, still scaled */
    };
    for (const Case& c : cases) {
        SectionMask* m = New_Section_Mask(1, 0);
        StressStrainLine* l = New_Stress_Strain_Line(1, 2, "DWQB", law);
        Add_Mask_Law(m, l);
        MaskGroup* g = New_Area_Group(1, l);
        Add_Mask_Group(m, g);
        GroupStrainPlane plane = {5e-4, 0.01, 0.0, GROUP_PLANE_ACTIVE};
        Set_Group_Strain_Plane(g, &plane);
        ResultNode root = {};
        root.kind = 3;
        root.sums[RS_A] = c.A;
        root.sums[RS_YY] = 1;
        root.sums[RS_ZZ] = 1;
        MaskBuildContext ctx = {};
        ctx.mask = m;
        ctx.p1 = c.p1;
        ctx.p2 = c.p2;
        ctx.w2 = c.w2;
        EXPECT_EQ(Finish_Mask_Warping(&root, &ctx), 1);
        EXPECT_NEAR(g->strain_plane.eps0, c.eps0, 1e-15) << c.p2;
        EXPECT_NEAR(g->strain_plane.ky, c.ky, 1e-15) << c.p2;
        EXPECT_EQ(g->strain_plane.flags, GROUP_PLANE_ACTIVE);
        Release_Section_Mask(m);
    }
    MaskBuildContext empty = {};
    EXPECT_EQ(Finish_Mask_Warping(nullptr, &empty), 1);
    Set_Integration_Options(word);
}

/* Equal-leg angle: symmetric about its 45-degree line, so about both
   principal axes the neutral axis stays parallel to the bending axis: the
   two variants agree and the perpendicular moment vanishes. */
TEST_F(PlasticModuliTest, AngleAboutItsPrincipalAxes)
{
    Angle();
    ASSERT_EQ(Dwqb_Compute(), 0);
    EXPECT_NEAR(fabs(DWQB_MODEL.totals.alpha), M_PI / 4, 1e-6);
    PlasticModuli P;
    ASSERT_EQ(Dwqb_Calc_Plastic_Moduli(&P), 1);
    for (int i = 2; i <= 3; i++) {
        ASSERT_GT(P.rec[i].W_pl, 0.0) << i;
        Expect_Within(P.rec[i + 4].W_pl, P.rec[i].W_pl, 0.002, "variants agree");
        EXPECT_NEAR(P.rec[i + 4].W_perp, 0.0, 1e-3 * P.rec[i].W_pl) << i;
    }
    /* about y the neutral axis of variant 0 stays parallel to y */
    ASSERT_GT(P.rec[0].W_pl, 0.0);
    EXPECT_NEAR(P.rec[0].axis_angle, M_PI, 1e-4);   /* the zero-strain line of a plane near pi/2 */
}

}  // namespace
}  // namespace qeltextr_plastic_moduli_test
