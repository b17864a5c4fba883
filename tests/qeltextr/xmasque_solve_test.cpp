/* Strain-plane solvers: context helpers, equilibrium plane, limit planes in
   a load direction, family search and the ultimate load factor. */
#include "qeltextr/xmasque_solve.h"
#include "xmasque_fixtures.h"

#include <gtest/gtest.h>
#include <cmath>

namespace qeltextr_xmasque_solve_test {
namespace {

/* Default steel law of the engine: f_yd = 240 / 1.1, eps_u 150, hardening f_yd / 150. */
static void Default_Steel(double* p)
{
    double fyd = 240.0 * 0.9090909090909091;
    Make_Steel_Law_Params(210000, fyd, 150, fyd * 0.006666666666666667, p);
}

// 240 / 1.1 is 218.18 N/mm^2, so about 218182 kN/m^2 here. With dimensions in metres, an area
// times this stress gives kN and a section modulus times it gives kNm.
static const double SIGMA_U = 1000.0 * 240.0 / 1.1;   /* kN/m^2 */

/* The plate fixture: 0.2 m (y) x 0.02 m (z), centred. */
static SectionMask* Plate_Mask()
{
    double p[LAW_PARAM_COUNT];
    Default_Steel(p);
    // The area is 0.2 * 0.02 = 0.004 m^2, the factor in the expected axial forces below. The
    // caller has to release the mask.
    SectionMask* m = New_Section_Mask(1, 0);
    Add_Rectangle(m, -0.1, -0.01, 0.1, 0.01, p, 2);
    return m;
}

TEST(SolverContext, BasisOfAZeroAndAnAxialTarget)
{
    // A zero target has no direction to normalise, so u falls back to the first axis and b holds
    // the other three unit vectors in order.
    double zero[4] = {0, 0, 0, 0};
    Build_Direction_Basis(zero);
    // c refers to the shared context itself, so the checks after each further
    // Build_Direction_Basis call see the new basis and not a copy of the first.
    const SolverContext& c = SOLVER_CONTEXT;
    EXPECT_EQ(c.u[0], 1.0);
    const double e[3][4] = {{0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    for (int k = 0; k < 3; k++)
        for (int i = 0; i < 4; i++)
            EXPECT_EQ(c.b[k][i], e[k][i]) << k << " " << i;

    /* a bending target about y: the basis spans N, Mz and the fourth */
    double my[4] = {0, 5, 0, 0};
    Build_Direction_Basis(my);
    EXPECT_EQ(c.b[0][0], 1.0);
    EXPECT_EQ(c.b[1][2], 1.0);
    EXPECT_EQ(c.b[2][3], 1.0);

    /* an oblique target: u, b1, b2, b3 orthonormal */
    double t[4] = {1, 2, -3, 0.5};
    Build_Direction_Basis(t);
    const double* v[4] = {c.u, c.b[0], c.b[1], c.b[2]};
    for (int a = 0; a < 4; a++)
        for (int b = 0; b < 4; b++) {
            double d = 0;
            for (int i = 0; i < 4; i++)
                d += v[a][i] * v[b][i];
            EXPECT_NEAR(d, a == b ? 1.0 : 0.0, 1e-14) << a << " " << b;
        }
}

TEST(SolverContext, EstimatedDomainParameter)
{
    double p[LAW_PARAM_COUNT];
    Default_Steel(p);
    SectionMask* steel = Plate_Mask();
    LimitParameters lp;
    double tension[4] = {1, 0, 0, 0}, bending[4] = {0, 1, 0, 0};
    Estimate_Limit_Parameters(steel, &lp, tension, 1.0, 0, 0);
    EXPECT_EQ(lp.d, 20.0);
    Estimate_Limit_Parameters(steel, &lp, bending, 1.0, 0, 0);
    // Pure bending gives 16, which is the value of the formula 16 + 30/pi * angle, noted at the
    // concrete case below, for an angle of zero.
    EXPECT_EQ(lp.d, 16.0);
    EXPECT_NEAR(lp.angle, M_PI / 2, 1e-9);
    Release_Section_Mask(steel);

    SectionMask* conc = New_Section_Mask(1, 0);
    Add_Rectangle(conc, 0, 0, 1, 0.5, Find_Library_Law("C30/37")->params, 1);
    double compression[4] = {-1, 0, 0, 0};
    Estimate_Limit_Parameters(conc, &lp, compression, 1.0, 0, 0);
    EXPECT_NEAR(lp.d, 1.0, 1e-12);   /* 16 + 30/pi * (-pi/2) */
    Release_Section_Mask(conc);
}

TEST(SolverContext, FamilyStepLimit)
{
    double x[2] = {10, 0};
    double p[2] = {3, 0.1};
    Family_Step_Limit(x, p);
    // The step is measured against 2 in its first part and 0.35 in its second (2.857... = 1 /
    // 0.35): t = sqrt(1.5^2 + 0.286^2) = 1.527. Both parts are divided by the same t, giving about
    // 1.96 and 0.065, so the step gets shorter but keeps its direction.
    double t = sqrt(1.5 * 1.5 + (0.1 * 2.857142857142857) * (0.1 * 2.857142857142857));
    EXPECT_NEAR(p[0], 3 / t, 1e-15);
    EXPECT_NEAR(p[1], 0.1 / t, 1e-15);
    double near_end[2] = {32, 0};
    double q[2] = {1, 0};
    Family_Step_Limit(near_end, q);
    EXPECT_NEAR(q[0], 0.5, 1e-15);   /* d' = 1: half the distance to 33 */
    double angle_only[2] = {10, 0};
    // Here the angle governs: 0.7 / 0.35 = 2, while the first part adds only 0.1 / 2 = 0.05. So t
    // = 2.0006 and r[1] = 0.3499, which is why the tolerance is as wide as 1e-3.
    double r[2] = {0.1, 0.7};
    Family_Step_Limit(angle_only, r);
    EXPECT_NEAR(r[1], 0.35, 1e-3);
    // The parts 0.25 and 0.286 give a length of 0.38, below 1. A step within the bounds must come
    // back unchanged, hence the exact comparison.
    double small[2] = {0.5, 0.1};
    Family_Step_Limit(x, small);
    EXPECT_EQ(small[0], 0.5);
}

TEST(EquilibriumPlane, LinearRectangleMatchesTheElasticSolution)
{
    double p[LAW_PARAM_COUNT];
    Linear_Law_Params(p);
    SectionMask* m = New_Section_Mask(1, 0);
    Add_Rectangle(m, -1, -0.5, 1, 0.5, p, 2);
    /* sigma = eps: eps0 = N/A, kz = My / int z^2, ky = -Mz / int y^2 */
    double T[4] = {1, 0.1, -0.2, 0};
    // The rectangle measures 2 in y and 1 in z, so A = 2, int y^2 = 2/3 and int z^2 = 1/6. The
    // expected plane is then eps0 = 0.5, ky = 0.3, kz = 0.6.
    EquilibriumResult r = {};
    ASSERT_EQ(Equilibrium_Plane(m, T, nullptr, 1.0, &r, 0), 1);
    EXPECT_EQ(r.status, 0);
    double c[4];
    Plane_To_Cartesian(&r.plane, c);
    EXPECT_NEAR(c[0], 1.0 / 2, 1e-4);
    EXPECT_NEAR(c[1], 0.2 / (2.0 / 3), 1e-4);
    EXPECT_NEAR(c[2], 0.1 / (1.0 / 6), 1e-4);
    EXPECT_LE(r.residual, 1e-4);
    EXPECT_LE(r.iterations, 100);
    // The load and the mask belong to the caller, so the shared context must not keep pointing at
    // them once the solver has returned.
    EXPECT_EQ(SOLVER_CONTEXT.target, nullptr);
    EXPECT_EQ(SOLVER_CONTEXT.mask, nullptr);

    double zero[4] = {0, 0, 0, 0};
    EquilibriumResult z = {};
    Equilibrium_Plane(m, zero, nullptr, 1.0, &z, 0);
    EXPECT_EQ(SOLVER_CONTEXT.scale[0], 1.0);
    EXPECT_EQ(SOLVER_CONTEXT.scale[1], 1.0);
    EXPECT_NEAR(z.plane.strain, 0.0, 1e-6);
    Release_Section_Mask(m);
}

TEST(LoadFactor, PlateInTensionAndBending)
{
    SectionMask* m = Plate_Mask();
    double T[4] = {1, 0, 0, 0};
    LimitResult r = {};
    ASSERT_EQ(Section_Load_Factor(m, T, 1.0, nullptr, &r, 0), 1);
    EXPECT_EQ(r.status, 0);
    // The load is a unit force, so lambda is the capacity itself: 0.004 * 218182 = 872.7 kN, to be
    // met within 0.2 %.
    EXPECT_NEAR(r.lambda, 0.004 * SIGMA_U, 0.002 * 0.004 * SIGMA_U);   /* A sigma_u */

    double M[4] = {0, 1, 0, 0};
    ASSERT_EQ(Section_Load_Factor(m, M, 1.0, nullptr, &r, 0), 1);
    // The plastic modulus is 2e-5 m^3, giving 4.36 kNm. About the other axis it is 2e-4 m^3 and
    // 43.6 kNm, and the minus sign of that load leaves lambda positive.
    double Wpl = 0.2 * 0.02 * 0.02 / 4;   /* b h^2 / 4, m^3 */
    EXPECT_NEAR(r.lambda, Wpl * SIGMA_U, 0.002 * Wpl * SIGMA_U);
    EXPECT_NEAR(r.utilisation, 1.0, 1e-3);

    double Mz[4] = {0, 0, -1, 0};
    ASSERT_EQ(Section_Load_Factor(m, Mz, 1.0, nullptr, &r, 0), 1);
    double Wz = 0.02 * 0.2 * 0.2 / 4;
    EXPECT_NEAR(r.lambda, Wz * SIGMA_U, 0.002 * Wz * SIGMA_U);

    double zero[4] = {0, 0, 0, 0};
    LimitResult z = {};
    // No factor can scale a zero load up to a limit, so the call returns 0 with lambda -1 and
    // status 1. The shared target utilisation and mask must still read 1.0 and null afterwards, or
    // the next solve would meet leftovers.
    EXPECT_EQ(Section_Load_Factor(m, zero, 1.0, nullptr, &z, 0), 0);
    EXPECT_EQ(z.lambda, -1.0);
    EXPECT_EQ(z.status, 1);
    EXPECT_EQ(TARGET_UTILISATION, 1.0);
    EXPECT_EQ(SOLVER_CONTEXT.mask, nullptr);
    Release_Section_Mask(m);
}

TEST(LoadFactor, DirectSolveAndFamilySearchAgree)
{
    SectionMask* m = Plate_Mask();
    double T[4] = {0.5, 0.02, 0, 0};
    double Mref[4], y0, z0;
    // Both solves below take the same reference magnitudes and the same y0 and z0, so their
    // lambdas can be compared directly.
    Section_Reference_Magnitudes(m, T, Mref, 1.0, &y0, &z0);
    EXPECT_NEAR(y0, 0.0, 1e-12);
    EXPECT_NEAR(Mref[0], 0.004 * SIGMA_U, 1e-6 * SIGMA_U);
    LimitResult direct = {};
    SolverOptions o = {1e-6, 100};
    ASSERT_EQ(Limit_Plane_In_Direction(m, T, &o, 1.0, Mref, y0, z0, &direct, 0, 1.0), 1);
    FamilyResult fam = {};
    ASSERT_EQ(Limit_Plane_Over_Family(m, T, &o, 1.0, Mref, y0, z0, &fam, 0), 1);
    EXPECT_NEAR(fam.lambda, direct.lambda, 0.002 * direct.lambda);
    EXPECT_GE(fam.angle, 0.0);
    EXPECT_LT(fam.angle, 2 * M_PI);
    EXPECT_EQ(FAMILY_RESIDUAL_MODE, 2);
    /* the resultant points along T */
    EXPECT_NEAR(direct.R[1] / direct.R[0], 0.02 / 0.5, 1e-4);

    FamilyResult scaled = {};
    // This load is T times 1e-9, so its factor must be 1e9 times larger. Multiplying by 1e-9
    // brings it back to the direct result.
    double tiny[4] = {0.5e-9, 0.02e-9, 0, 0};
    ASSERT_EQ(Limit_Plane_Over_Family_Scaled(m, tiny, 1.0, &o, &scaled, 0), 1);
    EXPECT_NEAR(scaled.lambda * 1e-9, direct.lambda, 0.002 * direct.lambda);
    Release_Section_Mask(m);
}

TEST(LoadFactor, BracketingAloneFindsTheLimit)
{
    SectionMask* m = Plate_Mask();
    double T[4] = {1, 0, 0, 0};
    LimitResult r = {};
    /* a hopeless start for the direct solve, no family search */
    r.plane = {0.0, -50.0, 0.0, 0.0};
    // r is input as well as result, so its plane has to be set before this call. The factor may be
    // off by 1 % here instead of 0.2 %, but the utilisation must not pass 1.
    ASSERT_EQ(Ultimate_Load_Factor(m, T, 1.0, nullptr, &r, SOLVE_GIVEN_START | SOLVE_NO_FAMILY, 1.0), 1);
    EXPECT_NEAR(r.lambda, 0.004 * SIGMA_U, 0.01 * 0.004 * SIGMA_U);
    EXPECT_LE(r.utilisation, 1.0 + 1e-9);

    EquilibriumResult e = {};
    // Half the axial capacity, about 436 kN, is a load the plate can carry, so an equilibrium
    // plane exists.
    double half[4] = {0.5 * 0.004 * SIGMA_U, 0, 0, 0};
    ASSERT_EQ(Equilibrium_With_Fallback(m, half, 1.0, nullptr, &e, 0), 1);
    EXPECT_EQ(PRESTRAIN_SCALE, 1.0);
    Release_Section_Mask(m);
}

}  // namespace
}  // namespace qeltextr_xmasque_solve_test
