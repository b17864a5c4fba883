/* Section mask objects, containers, stress-strain lines and preparation. */
#include "qeltextr/xmasque.h"
#include "xmasque_fixtures.h"

#include <gtest/gtest.h>
#include <cmath>

namespace qeltextr_xmasque_objects_test {
namespace {

// Exercises the life of a section mask: adding and removing elements, reference counts, release,
// the stress-strain lines it holds and the preparation that derives data from them. Nodes, laws
// and groups added to a mask belong to it and go with Release_Section_Mask; a removed element goes
// back to the caller. Prepare_Section_Mask computes rotated coordinates, strain limits, group
// planes and segments, and flags in the mask record which of these are up to date. The integration
// options are shared by all masks, so the test that changes them saves and restores the word.
TEST(MaskObjects, NumbersGivenOnAdd)
{
    SectionMask* m = New_Section_Mask(1, 0);
    ASSERT_NE(m, nullptr);
    MaskNode* a = New_Mask_Node(10, 0, 0);
    MaskNode* b = New_Mask_Node(11, 1, 0);
    MaskNode* c = New_Mask_Node(12, 2, 0);
    Set_Element_Number(b, 7);
    EXPECT_EQ(Add_Mask_Node(m, a), 1);
    EXPECT_EQ(Get_Element_Number(a), 1);
    EXPECT_EQ(Add_Mask_Node(m, b), 1);
    EXPECT_EQ(Get_Element_Number(b), 7);
    EXPECT_EQ(m->max_number, 7);
    EXPECT_EQ(Add_Mask_Node(m, c), 1);
    EXPECT_EQ(Get_Element_Number(c), 8);
    EXPECT_EQ(Find_Mask_Node_By_Id(m, 11), b);
    EXPECT_EQ(Find_Mask_Node_By_Number(m, 8), c);
    EXPECT_EQ(Index_Of_Mask_Node(m, c), 2);
    EXPECT_EQ(Count_Mask_Nodes(m), 3);

    /* a node of another mask is not found; a removed one belongs to the caller */
    SectionMask* other = New_Section_Mask(2, 0);
    MaskNode* foreign = New_Mask_Node(1, 0, 0);
    Add_Mask_Node(other, foreign);
    EXPECT_EQ(Index_Of_Mask_Node(m, foreign), -1);
    EXPECT_EQ(Index_Of_Mask_Node(nullptr, foreign), 0);
    EXPECT_EQ(Remove_Mask_Node(m, 0), a);
    EXPECT_EQ(Get_Mask_Node(m, 0), b);
    EXPECT_EQ(m->max_number, 8);
    Free_Mask_Node(a);
    Release_Section_Mask(other);
    Release_Section_Mask(m);
}

TEST(MaskObjects, GroupItemsOfTheWrongKindAreRefused)
{
    // One law is shared by the attempts below, so its reference count shows which of them really
    // took hold of it.
    double p[LAW_PARAM_COUNT];
    Linear_Law_Params(p);
    StressStrainLine* law = New_Stress_Strain_Line(1, 2, "L", p);
    MaskGroup* area = New_Area_Group(1, law);
    MaskNode* n = New_Mask_Node(1, 0, 0);
    EXPECT_EQ(Add_Group_Point(area, n, 1.0), nullptr);
    EXPECT_EQ(Get_Element_References(n), 0);
    EXPECT_EQ(Get_Element_References(law), 1);
    EXPECT_EQ(New_Area_Group(2, nullptr), nullptr);
    // A circle without a centre is refused, and the law must not keep a reference from the
    // attempt: the count is back at 0 once the area group is freed.
    EXPECT_EQ(New_Circle_Group(2, law, nullptr, 1.0), nullptr);
    Free_Mask_Group(area);
    EXPECT_EQ(Get_Element_References(law), 0);
    // Freeing the group only gave up its reference. The node and the law were never added to a
    // mask, so they are freed by hand, the law after the group that used it.
    Free_Mask_Node(n);
    Free_Stress_Strain_Line(law);
}

TEST(MaskObjects, KeptMaskSurvivesReleaseAndUserArea)
{
    SectionMask* m = New_Section_Mask(1, 0);
    EXPECT_EQ(Get_Mask_User_Area(m), nullptr);
    // MASK_KEPT turns the release into a call without effect, so the mask may still be used
    // afterwards. Free_Section_Mask ignores the flag and really frees it.
    m->flags |= MASK_KEPT;
    Release_Section_Mask(m);
    EXPECT_EQ(Count_Mask_Nodes(m), 0);   /* still a valid mask */
    Free_Section_Mask(m);

    // The second argument is the size of the user area in bytes. The area starts out zeroed, and a
    // size of 0, as above, gives a null pointer instead.
    SectionMask* u = New_Section_Mask(1, 16);
    unsigned char* area = (unsigned char*)Get_Mask_User_Area(u);
    ASSERT_NE(area, nullptr);
    for (int i = 0; i < 16; i++)
        EXPECT_EQ(area[i], 0);
    Release_Section_Mask(u);
}

/* Every element freed exactly once whatever the reference counts say; the
   address sanitizer reports a double free or a leak. */
TEST(MaskObjects, ReleaseFreesEveryElementOnce)
{
    SectionMask* m = New_Section_Mask(1, 8);
    double p[LAW_PARAM_COUNT];
    Linear_Law_Params(p);
    MaskGroup* g = Add_Rectangle(m, 0, 0, 1, 1, p, 2);
    const double bars[2][3] = {{0.1, 0.1, 0.01}, {0.9, 0.9, 0.01}};
    Add_Bars(m, bars, 2, p, 2);
    // From here on elements are shared on purpose: the first law is base of the second and also
    // law of the circle and line groups, and the line group borrows an edge of the rectangle. The
    // release must cope with these cross links in whatever order it frees.
    StressStrainLine* base = Get_Mask_Law(m, 0);
    Set_Law_Base(Get_Mask_Law(m, 1), base, -1.0);
    MaskNode* centre = New_Mask_Node(0, 0.5, 0.5);
    Add_Mask_Node(m, centre);
    MaskGroup* circle = New_Circle_Group(3, base, centre, 0.1);
    Add_Mask_Group(m, circle);
    MaskGroup* lines = New_Line_Group(4, base);
    Add_Group_Line(lines, Get_Group_Edge(g, 0), 0.01);
    Add_Mask_Group(m, lines);
    Prepare_Section_Mask(m, 0);
    Convex_Hull(m);
    Release_Section_Mask(m);
}

// Holds the four inputs of Make_Steel_Law_Params and the parameters expected from them. The rows
// pick out its corrections: an ultimate strain of 0 becomes 150; fy = 355 with eu = 1 exceeds E *
// eu, so the stiffness is raised to 355000 and ey becomes 1; a hardening modulus above E is cut to
// 0.9999 E; a negative one becomes 0.
struct SteelLawCase {
    double E, fy, eu, Eh;
    double expect_eu, expect_ey, expect_beta, expect_Eh;
};

/* Hand values: f = 1000 fy; E' = f/eu when f > E eu; ey = (f - eu Eh)/(E' - Eh). */
static const SteelLawCase STEEL_LAWS[] = {
    {210000, 235, 0, 0, 150, 235000.0 / 210000.0, 235000, 0},
    {210000, 355, 1, 0, 1, 1, 355000, 0},
    {210000, 235, 150, 300000, 150, (235000 - 150 * 0.9999 * 210000) / (210000 - 0.9999 * 210000),
     210000 * (235000 - 150 * 0.9999 * 210000) / (210000 - 0.9999 * 210000), 0.9999 * 210000},
    {210000, 235, 150, -5, 150, 235000.0 / 210000.0, 235000, 0},
};

TEST(StressStrainLines, SteelLawParameters)
{
    // Tolerances are scaled by the absolute value since the third row has a negative ey of about
    // -1.5 million: the divisor E - Eh is only 21 there. epsD must mirror epsZ with the opposite
    // sign, and both strengths must be equal.
    for (const SteelLawCase& c : STEEL_LAWS) {
        double p[LAW_PARAM_COUNT];
        ASSERT_EQ(Make_Steel_Law_Params(c.E, c.fy, c.eu, c.Eh, p), 1);
        EXPECT_NEAR(p[LAW_EPS_U], c.expect_eu, 1e-9) << c.fy;
        EXPECT_NEAR(p[LAW_EPS_Z], c.expect_ey, 1e-6 * fabs(c.expect_ey)) << c.fy;
        EXPECT_NEAR(p[LAW_EPS_D], -c.expect_ey, 1e-6 * fabs(c.expect_ey)) << c.fy;
        EXPECT_NEAR(p[LAW_BETA_D], c.expect_beta, 1e-6 * fabs(c.expect_beta)) << c.fy;
        EXPECT_EQ(p[LAW_BETA_Z], p[LAW_BETA_D]);
        EXPECT_NEAR(p[LAW_STEIGUNG], c.expect_Eh, 1e-9 * (1 + c.expect_Eh)) << c.fy;
        EXPECT_EQ(p[LAW_EXPONENT_PARAM], 1.0);
    }
    EXPECT_EQ(Make_Steel_Law_Params(1, 1, 1, 1, nullptr), 0);
}

TEST(StressStrainLines, LibraryAndStrainRange)
{
    StressStrainLine* b500 = Find_Library_Law("BSt 500 S");
    ASSERT_NE(b500, nullptr);
    EXPECT_EQ(Get_Element_Id(b500), -500);
    EXPECT_EQ(b500->params[LAW_EPS_Z], 2.381);
    // A name that is not in the library gives null, so callers must test the result before using
    // it.
    EXPECT_EQ(Find_Library_Law("b25"), nullptr);
    EXPECT_EQ(Find_Library_Law("C100/115")->params[LAW_BETA_D], 100000);

    double p[LAW_PARAM_COUNT] = {};
    // The sign of epsU decides the range. A value of -4 limits compression only, with return value
    // 1 and no upper bound, while +4 is applied to both sides and returns 2.
    p[LAW_EPS_U] = -4;
    StressStrainLine* l = New_Stress_Strain_Line(1, 3, nullptr, p);
    double lo, hi;
    EXPECT_EQ(Get_Law_Strain_Range(l, &lo, &hi), 1);
    EXPECT_EQ(lo, -4);
    EXPECT_EQ(hi, UNBOUNDED);
    l->params[LAW_EPS_U] = 4;
    EXPECT_EQ(Get_Law_Strain_Range(l, &lo, &hi), 2);
    EXPECT_EQ(lo, -4);
    EXPECT_EQ(hi, 4);
    Free_Stress_Strain_Line(l);

    double out[LAW_PARAM_COUNT];
    // Without a group the result comes from the library law B35 and not from p, whose betaD is 0.
    Get_Group_Law_Params(out, nullptr, p);
    EXPECT_EQ(out[LAW_BETA_D], 23000);   /* "B35" */
    EXPECT_EQ(Find_Library_Law("B35")->params[LAW_EPS_U], -3.5);
}

TEST(MaskPreparation, RotatesOnlyWhenTheSystemChangesBitForBit)
{
    SectionMask* m = New_Section_Mask(1, 0);
    double p[LAW_PARAM_COUNT];
    Linear_Law_Params(p);
    Add_Rectangle(m, 1, 0, 2, 1, p, 2);
    MaskNode* n = Get_Mask_Node(m, 0);
    ASSERT_EQ(Prepare_Section_Mask(m, 0), 1);
    // The marker stands in for a rotated coordinate. It survives as long as angle and origin are
    // unchanged, which shows that the preparation skipped the rotation.
    n->y_rot = 99;   /* a second preparation must not touch it */
    Prepare_Section_Mask(m, 0);
    EXPECT_EQ(n->y_rot, 99);
    // The two zeros compare equal as numbers, so only a comparison of the stored bits notices the
    // change and rotates again, replacing the marker by 1.
    m->angle = -0.0;   /* differs from 0.0 in its bits */
    Prepare_Section_Mask(m, 0);
    EXPECT_EQ(n->y_rot, 1.0);
    Set_Mask_System(m, 0, 0, M_PI / 2, 0);
    Prepare_Section_Mask(m, 0);
    EXPECT_NEAR(n->y_rot, 0.0, 1e-15);   /* node (1, 0) turned by 90 degrees */
    EXPECT_NEAR(n->z_rot, -1.0, 1e-15);

    // With the last argument set to 1 the system is stored reversed: the angle 0.5 becomes -0.5,
    // and at angle 0 the origin 1 becomes -1.
    Set_Mask_System(m, 0, 0, 0.5, 1);
    EXPECT_EQ(m->angle, -0.5);
    EXPECT_EQ(m->origin_y, 0.0);
    Set_Mask_System(m, 1, 0, 0.0, 1);
    EXPECT_EQ(m->origin_y, -1.0);
    Release_Section_Mask(m);
}

TEST(MaskPreparation, StrainLimitsOfTheLaws)
{
    SectionMask* m = New_Section_Mask(1, 0);
    // A mask without laws is prepared too: its limits become 0 and the flag marks them as done.
    Prepare_Section_Mask(m, 0);
    EXPECT_TRUE(m->flags & MASK_LIMITS);
    EXPECT_EQ(m->conc_min, 0.0);
    EXPECT_EQ(m->steel_max, 0.0);
    Add_Mask_Law(m, Clone_Stress_Strain_Line(Find_Library_Law("C30/37")));
    Add_Mask_Law(m, Clone_Stress_Strain_Line(Find_Library_Law("BSt 500 S")));
    // Passing MASK_LIMITS has the limits worked out anew, so the two laws added after the first
    // preparation are taken into account.
    Prepare_Section_Mask(m, MASK_LIMITS);
    EXPECT_EQ(m->conc_min, -3.5);
    EXPECT_EQ(m->conc_pivot, -2.0);
    EXPECT_EQ(m->steel_min, -5.0);
    EXPECT_EQ(m->steel_max, 5.0);
    Release_Section_Mask(m);

    SectionMask* s = New_Section_Mask(1, 0);
    double p[LAW_PARAM_COUNT];
    Steel_Params(p, 235000, 1.119, 25);
    Add_Mask_Law(s, New_Stress_Strain_Line(1, 2, nullptr, p));
    Prepare_Section_Mask(s, 0);
    // With no concrete law the pivot holds the upper steel limit, +25, so code reading conc_pivot
    // must not assume a negative strain.
    EXPECT_EQ(s->conc_min, -25.0);   /* steel only: conc limits taken from steel */
    EXPECT_EQ(s->conc_pivot, 25.0);
    Release_Section_Mask(s);
}

TEST(MaskPreparation, GroupPlanesAndOptions)
{
    SectionMask* m = New_Section_Mask(1, 0);
    double p[LAW_PARAM_COUNT];
    Linear_Law_Params(p);
    MaskGroup* g = Add_Rectangle(m, 0, 0, 1, 1, p, 2);
    int saved = Get_Integration_Options();
    Set_Integration_Options(GROUP_PLANES_ENABLED);
    // The plane counts only with GROUP_PLANE_ACTIVE set. Passing one without the flag clears the
    // stored plane, so eps0 falls back to 0 even though 1 was given.
    GroupStrainPlane plane = {1.0, 0.0, 0.0, GROUP_PLANE_ACTIVE};
    Set_Group_Strain_Plane(g, &plane);
    EXPECT_EQ(g->strain_plane.eps0, 1.0);
    GroupStrainPlane off = {1.0, 0.0, 0.0, 0};
    Set_Group_Strain_Plane(g, &off);
    EXPECT_EQ(g->strain_plane.eps0, 0.0);
    Set_Group_Strain_Plane(g, &plane);
    // With the option off, the queries below report no planes and a value of 0, although the group
    // still stores one. The preparation finds it all the same and must leave the option word at 0.
    Set_Integration_Options(0);
    Prepare_Section_Mask(m, 0);   /* the plane step looks with the word forced on */
    EXPECT_TRUE(m->flags & MASK_GROUP_PLANES);
    EXPECT_EQ(Get_Integration_Options(), 0);
    EXPECT_EQ(Mask_Has_Group_Planes(m), 0);
    EXPECT_EQ(Group_Plane_Value(&plane, 1, 1), 0.0);
    Set_Integration_Options(GROUP_PLANES_ENABLED);
    EXPECT_EQ(Mask_Has_Group_Planes(m), 1);
    Set_Integration_Options(saved);

    LawOptions o = {0, -0.0};   /* differs from the default {0, 0.0} in its bits */
    EXPECT_TRUE(m->flags & MASK_SEGMENTS);
    // Changed options clear MASK_SEGMENTS, as the existing tables no longer fit them; the next
    // preparation builds new ones. Setting the same bits a second time must keep the flag, which
    // avoids needless work.
    Set_Mask_Options(m, &o);
    EXPECT_FALSE(m->flags & MASK_SEGMENTS);
    Prepare_Section_Mask(m, 0);
    Set_Mask_Options(m, &o);
    EXPECT_TRUE(m->flags & MASK_SEGMENTS);
    Release_Section_Mask(m);
}

}  // namespace
}  // namespace qeltextr_xmasque_objects_test
