/* Strain planes, strain extremes and utilisation, limit strain planes and
   the convex hull of the limit strains. */
#include "qeltextr/xmasque.h"
#include "xmasque_fixtures.h"

#include <gtest/gtest.h>
#include <cmath>

namespace qeltextr_xmasque_limits_test {
namespace {

// Follows strain planes from their plain arithmetic to the limit states of a section. A plane is
// an angle, a strain at the origin and a curvature, so at angle 0 the strain of a fibre is strain
// + curvature * y. The utilisation tests compare the fibre strains of a given plane with the
// limits of the laws, while the limit-plane tests go the other way and obtain the plane from an
// angle and a position d between 0 and 33. The hull tests reach such planes through the convex
// hull of the limit strains, which needs a prepared mask before Convex_Hull is called.
TEST(StrainPlanes, PolarCartesianSumsAndMoves)
{
    double cart[4] = {1, 0, -2, 0};
    StrainPlane p;
    Plane_To_Polar(cart, &p);
    EXPECT_NEAR(p.angle, 1.5 * M_PI, 1e-15);
    EXPECT_EQ(p.curvature, 2.0);
    double back[4];
    Plane_To_Cartesian(&p, back);
    EXPECT_NEAR(back[1], 0.0, 1e-15);
    EXPECT_NEAR(back[2], -2.0, 1e-15);

    StrainPlane a = {0, 1, 1, 0}, b = {0, 2, 3, 0}, s;
    Add_Strain_Planes(&a, &b, &s);
    EXPECT_EQ(s.angle, 0.0);
    EXPECT_EQ(s.strain, 3.0);
    EXPECT_EQ(s.curvature, 4.0);
    StrainPlane c = {M_PI / 2, 0, 1, 0}, d = {0, 0, 1, 0};
    Add_Strain_Planes(&c, &d, &s);
    EXPECT_NEAR(s.curvature, sqrt(2.0), 1e-15);
    EXPECT_NEAR(s.angle, M_PI / 4, 1e-15);
    // A sum reports its angle between -pi and pi, so 1.5 pi comes back as -pi/2, whereas
    // Plane_To_Polar above gives 1.5 pi for the same direction. Compare angles from the two
    // functions only modulo 2 pi.
    StrainPlane e = {1.5 * M_PI, 0, 1, 0};
    Add_Strain_Planes(&e, nullptr, &s);
    EXPECT_NEAR(s.angle, -M_PI / 2, 1e-15);

    // Moving to another system and back with the same arguments must restore the four values. The
    // first one is not touched by the move at all, as its zero tolerance demands.
    double r[4] = {2, 3, 5, 7}, m[4], o[4];
    Move_Resultants(r, 0.5, -0.25, 0.3, m, 0);
    Move_Resultants_Back(m, 0.5, -0.25, 0.3, o, 0);
    for (int i = 0; i < 4; i++)
        EXPECT_NEAR(o[i], r[i], 1e-14);
    EXPECT_NEAR(m[0], 2.0, 0);
}

TEST(StrainPlanes, NeutralAxis)
{
    SectionMask* m = New_Section_Mask(1, 0);
    double out[3];
    // Strain without curvature has no zero line at a finite distance, so the axis is placed at
    // 1e10 instead of dividing by zero.
    StrainPlane flat = {0, 1, 0, 0};
    Neutral_Axis(m, &flat, out);
    EXPECT_EQ(out[1], 1e10);
    StrainPlane none = {0, 0, 0, 0};
    Neutral_Axis(m, &none, out);
    EXPECT_EQ(out[1], 0.0);   /* no strain at all: through the origin */
    EXPECT_EQ(out[2], 0.0);
    // At angle pi/2 the strain varies along z as -0.5 + 2z, which is zero at z = 0.25. The axis
    // itself runs at right angles to that direction, hence the angle pi.
    StrainPlane bend = {M_PI / 2, -0.5, 2, 0};
    Neutral_Axis(m, &bend, out);
    EXPECT_NEAR(out[0], M_PI, 1e-15);
    EXPECT_NEAR(out[1], 0.0, 1e-15);
    EXPECT_NEAR(out[2], 0.25, 1e-15);   /* -eps0 / kappa along z */
    Release_Section_Mask(m);
}

TEST(StrainUtilisation, SteelBarsAndConcretePivot)
{
    double p[LAW_PARAM_COUNT];
    Steel_Params(p, 500000, 2.5, 25);
    SectionMask* m = New_Section_Mask(1, 0);
    const double bars[2][3] = {{0.0, 0.0, 1.0}, {1.0, 0.0, 1.0}};
    Add_Bars(m, bars, 2, p, 2);
    StrainPlane uniform = {0, 10, 0, 0};
    StrainUtilisation u;
    ASSERT_EQ(Mask_Strain_Utilisation(m, &uniform, &u), 1);
    EXPECT_NEAR(u.most_negative, -0.4, 1e-15);   /* 10 / -25 */
    EXPECT_NEAR(u.largest, 0.4, 1e-15);          /* 10 / 25 */
    EXPECT_NEAR(u.value, 0.4, 1e-15);
    Release_Section_Mask(m);

    /* C30/37 under -2: t = -1.5, D = 0.25, q = 1, utilisation 1 */
    SectionMask* c = New_Section_Mask(1, 0);
    const StressStrainLine* lib = Find_Library_Law("C30/37");
    Add_Rectangle(c, 0, 0, 1, 1, lib->params, 1);
    // Uniform compression is exhausted at the pivot strain -2, not at -3.5, so this plane already
    // has a utilisation of 1.
    StrainPlane comp = {0, -2, 0, 0};
    Mask_Strain_Utilisation(c, &comp, &u);
    EXPECT_NEAR(u.value, 1.0, 1e-15);
    StrainPlane bent = {0, -3.5, 3.5, 0};   /* -3.5 at y 0, 0 at y 1 */
    Mask_Strain_Utilisation(c, &bent, &u);
    EXPECT_NEAR(u.value, 1.0, 1e-15);       /* -3.5 / -3.5 */
    StrainExtremes ex;
    Mask_Strain_Extremes(c, &bent, &ex);
    // Without steel in the section the steel extremes repeat the concrete ones, so steel_lo reads
    // -3.5 here although there is no bar.
    EXPECT_EQ(ex.conc_lo, -3.5);
    EXPECT_EQ(ex.steel_lo, -3.5);   /* compression-only values copied */
    EXPECT_EQ(ex.y_conc_hi, 1.0);
    Release_Section_Mask(c);
}

TEST(LimitPlanes, SteelOnlyFamily)
{
    double p[LAW_PARAM_COUNT];
    Steel_Params(p, 235000, 1.119, 150);
    SectionMask* m = New_Section_Mask(1, 0);
    Add_Rectangle(m, -0.1, -0.01, 0.1, 0.01, p, 2);
    StrainPlane s;
    LimitParameters top = {0, 33};
    ASSERT_EQ(Limit_Strain_Plane(m, &top, &s), 1);
    EXPECT_NEAR(s.strain, 150, 1e-9);
    EXPECT_NEAR(s.curvature, 0, 1e-9);
    // A position above 33 is held at the end of the range and gives the same plane as 33.
    LimitParameters beyond = {0, 40};
    Limit_Strain_Plane(m, &beyond, &s);
    EXPECT_NEAR(s.strain, 150, 1e-9);
    /* d = 16: -150 at y -0.1 and +150 at y 0.1 */
    LimitParameters mid = {0, 16};
    Limit_Strain_Plane(m, &mid, &s);
    EXPECT_NEAR(s.strain, 0, 1e-9);
    EXPECT_NEAR(s.curvature, 300 / 0.2, 1e-6);
    /* turned by pi/2 the fibres run along z: -150 at z -0.01 */
    LimitParameters up = {M_PI / 2, 16};
    Limit_Strain_Plane(m, &up, &s);
    EXPECT_NEAR(s.curvature, 300 / 0.02, 1e-6);
    // The plane was asked for at pi/2, but the mask's own angle must read 0 after the call.
    EXPECT_EQ(m->angle, 0.0);
    Release_Section_Mask(m);
}

TEST(LimitPlanes, ConcreteAndBarsOverTheDomain)
{
    SectionMask* m = New_Section_Mask(1, 0);
    Add_Rectangle(m, 0, 0, 10, 1, Find_Library_Law("C30/37")->params, 1);
    double p[LAW_PARAM_COUNT];
    Steel_Params(p, 500000, 2.5, 25);
    const double bars[1][3] = {{9.0, 0.5, 0.01}};
    Add_Bars(m, bars, 1, p, 2);
    // Each row gives d, the strain expected at y = 0, and a second strain with the y where it is
    // checked: 10 is the concrete edge and 9 the bar. For d = 16 the plane climbs 28.5 over 9, a
    // curvature of 3.1667.
    struct { double d, at0, at_hi, y_hi; } cases[] = {
        {0, -2, -2, 10},             /* uniform pivot strain */
        {5, -3.5, 0, 10},            /* eps_cu at the bottom, 0 at the top */
        {16, -3.5, 25, 9},           /* eps_cu and eps_su at the bar */
        {33, 25, 25, 9},
    };
    for (auto& c : cases) {
        LimitParameters q = {0, c.d};
        StrainPlane s;
        Limit_Strain_Plane(m, &q, &s);
        EXPECT_NEAR(s.strain, c.at0, 1e-9) << c.d;
        EXPECT_NEAR(s.strain + s.curvature * c.y_hi, c.at_hi, 1e-9) << c.d;
    }
    StrainPlane through;
    // The request holds the angle, then the strains of the lowest and highest fibres. The upper
    // one is taken at the bar at 9, not at the concrete edge at 10, so the curvature is 3 / 9.
    double req[3] = {0, -1, 2};
    ASSERT_EQ(Plane_Through_Fibre_Strains(m, req, 0, &through), 1);
    EXPECT_NEAR(through.strain, -1, 1e-12);
    EXPECT_NEAR(through.strain + 9 * through.curvature, 2, 1e-12);   /* upper: the bar */
    Release_Section_Mask(m);
}

/* Concrete 0..10 with one steel point at 9: compression hull (0,-3.5),
   pivot (30/7, -2), (10,-3.5); diagonal from (0,-3.5) to (9,25). */
TEST(ConvexHull, ConcreteWithOneBar)
{
    SectionMask* m = New_Section_Mask(1, 0);
    Add_Rectangle(m, 0, 0, 10, 1, Find_Library_Law("C30/37")->params, 1);
    double p[LAW_PARAM_COUNT];
    Steel_Params(p, 500000, 2.5, 25);
    const double bars[1][3] = {{9.0, 0.5, 0.01}};
    Add_Bars(m, bars, 1, p, 2);
    // The hull is built from the rotated coordinates and strain limits that the preparation
    // provides, so this step has to come first.
    Prepare_Section_Mask(m, 0);
    ASSERT_EQ(Convex_Hull(m), 1);
    const ConvexHull* h = m->hull;
    ASSERT_EQ(h->compression_count, 3);
    // The pivot lies where a plane from -3.5 at y = 0 to 0 at y = 10 passes -2: -3.5 + 0.35 * 30/7
    // = -2.
    EXPECT_NEAR(h->compression[1].y, 30.0 / 7, 1e-12);
    EXPECT_EQ(h->compression[1].limit, -2.0);
    EXPECT_EQ(h->compression_peak, 1);
    ASSERT_EQ(h->tension_count, 1);
    EXPECT_EQ(h->tension[0].limit, 25.0);
    EXPECT_NEAR(h->diagonal_slope, 28.5 / 9, 1e-12);
    // From here on Limit_Strain_Plane takes its planes from the hull, and both ends of the range
    // must still be uniform: -2 at d = 0 and 25 at d = 33.
    Set_Mask_Hull_Limits(m, 1);
    StrainPlane s;
    LimitParameters d0 = {0, 0}, d33 = {0, 33};
    Limit_Strain_Plane(m, &d0, &s);
    EXPECT_NEAR(s.strain, -2, 1e-12);
    EXPECT_EQ(s.curvature, 0.0);
    Limit_Strain_Plane(m, &d33, &s);
    EXPECT_NEAR(s.strain, 25, 1e-12);
    EXPECT_EQ(s.curvature, 0.0);
    /* the hull is built once for one angle */
    const ConvexHull* before = m->hull;
    // Overwriting the slope marks the stored hull. Since d = 16 returns exactly this curvature,
    // the hull was reused for the same angle; a rebuild would bring back 28.5 / 9.
    m->hull->diagonal_slope = 1.0;
    LimitParameters d16 = {0, 16};
    Limit_Strain_Plane(m, &d16, &s);
    EXPECT_EQ(m->hull, before);
    EXPECT_EQ(s.curvature, 1.0);
    Release_Section_Mask(m);
}

TEST(ConvexHull, SteelOnlyHullsAreHorizontal)
{
    double p[LAW_PARAM_COUNT];
    Steel_Params(p, 235000, 1.119, 150);
    SectionMask* m = New_Section_Mask(1, 0);
    Add_Rectangle(m, -0.1, -0.01, 0.1, 0.01, p, 2);
    Prepare_Section_Mask(m, 0);
    // Steel has the same limit of 150 at both edges and no pivot, so each hull needs only its two
    // end points. The diagonal rises from -150 to 150 over 0.2, a slope of 1500.
    ASSERT_EQ(Convex_Hull(m), 1);
    EXPECT_EQ(m->hull->compression_count, 2);
    EXPECT_EQ(m->hull->tension_count, 2);
    EXPECT_NEAR(m->hull->diagonal_slope, 300 / 0.2, 1e-9);
    Release_Section_Mask(m);
}

}  // namespace
}  // namespace qeltextr_xmasque_limits_test
