/*
 * Checks the material factor epsilon and the forces in a bolt group under eccentric shear, both as
 * numbers and as the derivation printed. The group's weighted centroid, area and second moments
 * come first. The load is then moved to the centroid, which adds a moment, and each bolt's force
 * is its share of the shear plus the moment times its lever arm. A PrintCapture collects the text,
 * and a null stream computes without printing. EC3_NOTICE_PENDING is global and is cleared by the
 * test that uses it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "stahl_ec3/boltgroup.h"
#include "stahl_ec3/verdict.h"
#include "support/print_capture.h"

namespace stahl_ec3_boltgroup_test {
namespace {

// Stands in front of the first text written to a capture and is not repeated by later calls to the
// same one. A call that prints nothing does not write it either.
static const std::string OPEN = "\n#SHOWPARA\n0x0\n4\n-1\n";

TEST(Epsilon, ValueAndDerivation)
{
    struct Case { double f_y, E, epsilon; const char* text; };
    // An E of 0 counts as 210000: both give sqrt(235 / 355) = 0.814 and the same text. Another E
    // enters as a ratio: for 200000 and f_y = 235 it is sqrt(0.952) = 0.976.
    static const Case CASES[] = {
        {355, 210000, std::sqrt(235.0 / 355), "\xBE = (235/355)╬/0.5╬r = 0.814"},
        {355, 0, std::sqrt(235.0 / 355), "\xBE = (235/355)╬/0.5╬r = 0.814"},
        {235, 200000, std::sqrt(200000.0 / 210000), "\xBE = (235/235╬/.╬r200000/210000)╬/0.5╬r = 0.976"},
        {3000, 200000, std::sqrt(235.0 / 3000 * 200000 / 210000), "\xBE = (200000/210000)╬/0.5╬r = 0.273"},
        {3000, 210000.5, std::sqrt(235.0 / 3000 * 210000.5 / 210000), "\xBE = 0.280"},
    };
    for (const Case& c : CASES) {
        // A new capture for each case, so OPEN is expected every time.
        PrintCapture out;
        EXPECT_NEAR(Compute_Epsilon(c.f_y, c.E, out.Stream()), c.epsilon, 1e-12) << c.f_y << " " << c.E;
        EXPECT_EQ(out.Text(), OPEN + " " + c.text) << c.f_y << " " << c.E;
    }
    PrintCapture out;
    // Yield strengths this close to 0 return 0 and print nothing, which keeps them out of the
    // denominator.
    EXPECT_EQ(Compute_Epsilon(0.0, 210000, out.Stream()), 0.0);
    EXPECT_EQ(Compute_Epsilon(0.0009, 210000, out.Stream()), 0.0);
    EXPECT_EQ(out.Text(), "");
    EXPECT_NEAR(Compute_Epsilon(460, 210000, nullptr), std::sqrt(235.0 / 460), 1e-12);
}

TEST(BoltGroup, GeometricValues)
{
    const double y[] = {0, 100, 0, 100};
    const double z[] = {0, 0, 100, 100};
    // The weights pull the centroid towards the upper row: z_s = 400 / 6 = 66.7 instead of 50. y_s
    // stays at 50, as both columns carry 3.
    const double w[] = {1, 1, 2, 2};
    struct Case { const double* weights; int mode; double ref_y, ref_z; double y_s, z_s, A, S_y, S_z; };
    const double zs = 400.0 / 6; /* (2*100 + 2*100) / 6 */
    // The mode picks the axes of the second moments: 0 the centroid, 1 the origin, 2 the reference
    // point. The centroid and A do not depend on it. For mode 2 and ref_y = 10, S_y = 3 * 10² + 3
    // * 90² = 24600.
    const Case cases[] = {
        {nullptr, 0, 0, 0, 50, 50, 4, 4 * 50.0 * 50, 4 * 50.0 * 50},
        {w, 0, 0, 0, 300.0 / 6, zs, 6, 6 * 50.0 * 50, 2 * zs * zs + 4 * (100 - zs) * (100 - zs)},
        {w, 1, 0, 0, 300.0 / 6, zs, 6, 3 * 100.0 * 100, 4 * 100.0 * 100},
        {w, 2, 10, 20, 300.0 / 6, zs, 6, 3 * 10.0 * 10 + 3 * 90.0 * 90, 2 * 20.0 * 20 + 4 * 80.0 * 80},
    };
    for (const Case& c : cases) {
        double y_s, z_s, A, S_z, S_y, I_p;
        // The call takes S_z before S_y, the reverse of the table's order; swapping them would
        // compile and mix up the results.
        Bolt_Group_Values(4, y, z, c.weights, &y_s, &z_s, &A, &S_z, &S_y, &I_p, c.mode, c.ref_y, c.ref_z);
        EXPECT_NEAR(y_s, c.y_s, 1e-9) << "mode " << c.mode;
        EXPECT_NEAR(z_s, c.z_s, 1e-9) << "mode " << c.mode;
        EXPECT_NEAR(A, c.A, 1e-9) << "mode " << c.mode;
        EXPECT_NEAR(S_y, c.S_y, 1e-6) << "mode " << c.mode;
        EXPECT_NEAR(S_z, c.S_z, 1e-6) << "mode " << c.mode;
        EXPECT_NEAR(I_p, c.S_y + c.S_z, 1e-6) << "mode " << c.mode;
    }
    double A = -1, I_p = -1;
    // Null outputs are skipped. No bolts means no division by the area; A and I_p start at -1 to
    // prove that 0 is really written.
    Bolt_Group_Values(0, y, z, nullptr, nullptr, nullptr, &A, nullptr, nullptr, &I_p, 0, 0, 0);
    EXPECT_EQ(A, 0.0);
    EXPECT_EQ(I_p, 0.0);
}

/* Four bolts at (+-50, +-50): A' = 4, I_p = 4 * (50² + 50²) = 20000 mm². */
static const double Y4[] = {-50, 50, -50, 50};
// Index i goes with Y4[i], so bolt 3 is at (50, 50). Calls count bolts from 0, the printed text
// from 1: index 3 appears as "Punkt 4".
static const double Z4[] = {-50, -50, 50, 50};

TEST(BoltGroup, CentricShearIsSharedEqually)
{
    PrintCapture out;
    // Bolt -1 asks for the largest force in the group. Here the bolts are all equal at 100000 / 4
    // = 25000 N, and the text names the first and prints kN.
    EXPECT_NEAR(Bolt_Group_Eccentric_Load(4, Y4, Z4, nullptr, 0, 100000, 0, 0, 0, -1, 0, nullptr,
                                          nullptr, nullptr, out.Stream(), 0),
                100000.0 / 4, 1e-9);
    EXPECT_EQ(out.Text(), OPEN + " Maximale Beanspruchung  max T╬\\i╬r = T╬\\1╬r = 25.00 kN  bei 4 Schrauben\n");
}

TEST(BoltGroup, EccentricShearByDirectionMode)
{
    /* V_z = 100 kN at y_F = 100 mm: M' = 100 * 100000 = 1e7 Nmm */
    const double M = 100.0 * 100000;
    // M / 20000 * 50 is 25000 N. Bolt 3 gets T_y = -25000 and T_z = 25000 + 25000 = 50000; at bolt
    // 0 the two parts of T_z cancel to 0. Modes 1 and 2 let one direction alone carry the moment,
    // with the smaller divisor 10000, so its share doubles to 50000.
    struct Case { int mode, bolt; double T_y, T_z; };
    const Case cases[] = {
        /* mode 0, I = I_p = 20000: T_y = -M/I * z, T_z = V/4 + M/I * y */
        {0, 3, -M / 20000 * 50, 25000 + M / 20000 * 50},
        {0, 0, -M / 20000 * -50, 25000 + M / 20000 * -50},
        /* mode 1, I = S_y = 10000: T_y = V_y/A = 0 */
        {1, 1, 0, 25000 + M / 10000 * 50},
        /* mode 2, I = S_z = 10000: T_z = V_z/A */
        {2, 2, -M / 10000 * 50, 25000},
    };
    for (const Case& c : cases) {
        double T_y = -1, T_z = -1;
        double T = Bolt_Group_Eccentric_Load(4, Y4, Z4, nullptr, 0, 100000, 0, 100, 0, c.bolt, c.mode,
                                             &T_y, &T_z, nullptr, nullptr, 0);
        EXPECT_NEAR(T_y, c.T_y, 1e-6) << "mode " << c.mode << " bolt " << c.bolt;
        EXPECT_NEAR(T_z, c.T_z, 1e-6) << "mode " << c.mode << " bolt " << c.bolt;
        // The returned force is the resultant of the two components, so it is never negative.
        EXPECT_NEAR(T, std::hypot(c.T_y, c.T_z), 1e-6) << "mode " << c.mode << " bolt " << c.bolt;
    }
    /* whole group: the largest force, first bolt reaching it (bolt 2) */
    double T_y = -1, T_z = -1;
    // Bolts 1 and 3 tie at 55902 N. With bolt -1 the components come back as 0, since they are
    // given for a chosen bolt; the -1 set beforehand shows that they are overwritten.
    EXPECT_NEAR(Bolt_Group_Eccentric_Load(4, Y4, Z4, nullptr, 0, 100000, 0, 100, 0, -1, 0, &T_y, &T_z,
                                          nullptr, nullptr, 0),
                std::hypot(25000.0, 50000.0), 1e-6);
    EXPECT_EQ(T_y, 0.0);
    EXPECT_EQ(T_z, 0.0);
    /* weights scale the bolt forces: f = 2 on every bolt doubles them */
    const double w[] = {2, 2, 2, 2};
    // The factor also enters the area: A' = 8, so the force is 2 * 100000 / 8 = 25000 N, the same
    // as without weights. Equal weights thus cancel out, and unequal ones shift load between the
    // bolts.
    EXPECT_NEAR(Bolt_Group_Eccentric_Load(4, Y4, Z4, w, 0, 100000, 0, 0, 0, 0, 0, &T_y, &T_z, nullptr,
                                          nullptr, 0),
                2 * 100000.0 / 8, 1e-6);
}

TEST(BoltGroup, DerivationInThePrintList)
{
    PrintCapture out;
    double T_y, T_z;
    // The last argument 1 adds centroid, section values, loads and formula in front of the result.
    // The calls after it pass 0 and print one line each.
    Bolt_Group_Eccentric_Load(4, Y4, Z4, nullptr, 0, 100000, 0, 100, 0, -1, 0, nullptr, nullptr,
                              nullptr, out.Stream(), 1);
    Bolt_Group_Eccentric_Load(4, Y4, Z4, nullptr, 0, 100000, 0, 100, 0, 3, 0, &T_y, &T_z, nullptr,
                              out.Stream(), 0);
    // The shear is centric and along y, so T_z is 0. The line then names the single component,
    // 20000 / 4 = 5.00 kN, instead of listing both and their resultant.
    Bolt_Group_Eccentric_Load(4, Y4, Z4, nullptr, 20000, 0, 0, 0, 0, 0, 0, &T_y, &T_z, nullptr,
                              out.Stream(), 0);
    /* a negative V_y still acts: both components are printed */
    Bolt_Group_Eccentric_Load(4, Y4, Z4, nullptr, -20000, 40000, 0, 0, 0, 0, 0, &T_y, &T_z, nullptr,
                              out.Stream(), 0);
    // A lone component is printed as an amount: -40000 / 4 appears as 10.00 kN.
    Bolt_Group_Eccentric_Load(4, Y4, Z4, nullptr, 0, -40000, 0, 0, 0, 1, 0, &T_y, &T_z, nullptr,
                              out.Stream(), 0);
    // The whole text is compared, so the order of the calls above counts. Units change on the way
    // out: 20000 mm² become 200.00 cm², and 1e7 Nmm become 10.00 kNm.
    EXPECT_EQ(out.Text(),
              OPEN +
                  " Schwerpunktskoordinaten  y╬\\s╬r' = 0.0 mm,  z╬\\s╬r' = 0.0 mm\n"
                  " Querschnittsfläche  A' = n╬\\x╬r╬/.╬rn╬\\z╬r = 4,  polares Trägheitsmoment "
                  "I╬\\p╬r' = \xB2" "y╬\\i╬r'² + \xB2" "z╬\\i╬r'² = 200.00 cm²\n"
                  " Schnittgrößen im Schwerpunkt  V╬\\y╬r' = 0.0 kN,  V╬\\z╬r' = 100.0 kN,  M╬\\x╬r' = 10.00 kNm\n"
                  " Beanspruchung  T╬\\y,i╬r╬r = V╬\\y╬r'/A' - M╬\\x╬r'/I╬\\p╬r'╬/.╬rz╬\\i╬r',  "
                  "T╬\\z,i╬r╬r = V╬\\z╬r'/A' + M╬\\x╬r'/I╬\\p╬r'╬/.╬ry╬\\i╬r',  "
                  "T╬\\i╬r╬r = (T╬\\y,i╬r² + T╬\\z,i╬r²)╬/1/2╬r\n"
                  " Maximale Beanspruchung  max T╬\\i╬r = T╬\\2╬r = 55.90 kN  bei 4 Schrauben\n"
                  " Punkt 4: ╬ty╬\\4╬r' = 50.0 mm ╬tz╬\\4╬r' = 50.0 mm ╬t"
                  "T╬\\y,4╬r = -25.00 kN ╬tT╬\\z,4╬r = 50.00 kN ╬tT╬\\4╬r = 55.90 kN\n"
                  " Punkt 1: ╬ty╬\\1╬r' = -50.0 mm ╬tz╬\\1╬r' = -50.0 mm ╬tT╬\\1╬r = T╬\\y,1╬r = 5.00 kN\n"
                  " Punkt 1: ╬ty╬\\1╬r' = -50.0 mm ╬tz╬\\1╬r' = -50.0 mm ╬t"
                  "T╬\\y,1╬r = -5.00 kN ╬tT╬\\z,1╬r = 10.00 kN ╬tT╬\\1╬r = 11.18 kN\n"
                  " Punkt 2: ╬ty╬\\2╬r' = 50.0 mm ╬tz╬\\2╬r' = -50.0 mm ╬tT╬\\2╬r = T╬\\z,2╬r = 10.00 kN\n");
}

TEST(BoltGroup, WeightedGroupPrintsTheWeightedFormula)
{
    PrintCapture out;
    // Weights of 1 leave the numbers as they are, yet the formula shows the factor f. The choice
    // hangs on an array being passed, not on its values.
    const double w[] = {1, 1, 1, 1};
    Bolt_Group_Eccentric_Load(4, Y4, Z4, w, 0, 100000, 0, 0, 0, -1, 0, nullptr, nullptr, nullptr,
                              out.Stream(), 1);
    EXPECT_NE(out.Text().find(" Beanspruchung  T╬\\y,i╬r╬r = f╬\\vt,i╬r ╬/.╬r (V╬\\y╬r'/A' - "), std::string::npos);
}

TEST(BoltGroup, SingleBoltCannotCarryTheEccentricity)
{
    /* one bolt, V_z = 10 kN at y_F = 50 mm: M' = 5e5 Nmm, I_p = 0;
       the residual is M_x - M' = -5e5 Nmm */
    const double y[] = {0}, z[] = {0};
    PrintCapture out;
    double residual = 0;
    // Cleared first, so that the 1 found below must come from this call.
    EC3_NOTICE_PENDING = 0;
    // With I_p = 0 the moment cannot be divided among lever arms. It is left out of the force,
    // which stays at 10000 / 1, and is handed back through the residual pointer.
    EXPECT_NEAR(Bolt_Group_Eccentric_Load(1, y, z, nullptr, 0, 10000, 0, 50, 0, -1, 0, nullptr, nullptr,
                                          &residual, out.Stream(), 0),
                10000.0, 1e-9);
    EXPECT_NEAR(residual, 0.0 - 50.0 * 10000, 1e-9);
    /* a condition of the standard: its mark, and the notice at the verdict */
    EXPECT_EQ(out.Text(),
              OPEN + " Maximale Beanspruchung  max T╬\\i╬r = T╬\\1╬r = 10.00 kN  bei 1 Schrauben\n"
                     " I╬\\p╬r' = 0: Das Exzentrizitätsmoment M' = -0.50 kNm kann nicht "
                     "aufgenommen werden (n╬\\x╬r╬/.╬rn╬\\z╬r < 2) ╬{C 1 165 75 165}EC 3-Bedingung !!╬{C 768}\n");
    EXPECT_EQ(EC3_NOTICE_PENDING, 1);
    // Taken back so that a later test in the same process does not meet a pending notice.
    EC3_NOTICE_PENDING = 0;
}

TEST(BoltGroup, NoLoadNoBoltsOrAMissingBoltGiveZero)
{
    PrintCapture out;
    double T_y = -1, T_z = -1, residual = -1;
    // Loads of up to 0.0009 count as none. The outputs are still set to 0, so a caller never reads
    // stale values after this early return.
    EXPECT_EQ(Bolt_Group_Eccentric_Load(4, Y4, Z4, nullptr, 0.0005, -0.0005, 0.0009, 0, 0, 1, 0, &T_y,
                                        &T_z, &residual, out.Stream(), 2),
              0.0);
    EXPECT_EQ(T_y, 0.0);
    EXPECT_EQ(T_z, 0.0);
    EXPECT_EQ(residual, 0.0);
    EXPECT_EQ(Bolt_Group_Eccentric_Load(0, Y4, Z4, nullptr, 1000, 0, 0, 0, 0, -1, 0, nullptr, nullptr,
                                        nullptr, out.Stream(), 2),
              0.0);
    // Valid indices are 0 to 3 here; 4 gives 0 and is not used to read past the arrays.
    EXPECT_EQ(Bolt_Group_Eccentric_Load(4, Y4, Z4, nullptr, 1000, 0, 0, 0, 0, 4, 0, &T_y, &T_z, nullptr,
                                        out.Stream(), 2),
              0.0);
    // Stream and print level 2 were passed to the three calls, yet not even the opening was
    // written.
    EXPECT_EQ(out.Text(), "");
    /* zero weights: no force can be determined */
    const double w[] = {0, 0, 0, 0};
    // Bolts and load are present, but the weights make A' = 0. Unlike the cases above this one is
    // reported, so the reader of the print list sees that no force could be found.
    Bolt_Group_Eccentric_Load(4, Y4, Z4, w, 1000, 0, 0, 0, 0, -1, 0, nullptr, nullptr, nullptr,
                              out.Stream(), 0);
    EXPECT_EQ(out.Text(), OPEN + " Maximale Beanspruchung nicht ermittelbar ╬{C 1 230 0 0}╬H!!╬{C 768}\n");
}

}  // namespace
}  // namespace stahl_ec3_boltgroup_test
