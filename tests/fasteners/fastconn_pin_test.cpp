/* Pin connections after EN 1993-1-8, 3.13 and Tables 3.9 and 3.10, against
   hand calculations: d = 30, d0 = 31, t1 = 20, t2 = 10, gap c = 1,
   f_yp = 640, eye bars f_y = 235 and E = 210000, γM0 = γM6,ser = 1.0,
   F_Ed = 100 kN, F_Ed,ser = 70 kN, two shear planes. The pin's f_up and
   γM2 give F_v,Rd = 0.6 · 442.1 · π · 30²/4 / 1.25 = 150.0 kN. */
#include "capture.h"
#include "fastconn_fixture.h"
#include "nad/nad.h"
#include "nad/nad_ec3.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace fasteners_fastconn_pin_test {
namespace {

// Elastic section modulus of the round pin, π·d³/32 = 2650.7 mm³ for d = 30. Multiplied by N/mm²
// it gives N·mm, so the expected moments below carry a factor 0.001 and are compared in N·m, for
// example 1.5 · 640 · 2650.7 · 0.001 = 2544.7 N·m.
static const double W_EL = M_PI * 30.0 * 30.0 * 30.0 / 32.0;     /* mm³ */
// Evaluates to 0.53125, slightly more than the even half. The 2025 cases use it for the larger
// part of the force and 1 - SHARE = 0.46875 for the smaller one, so 100 kN splits into 53.125 kN
// and 46.875 kN.
static const double SHARE = (20.0 + 10.0 + 4.0) / (2.0 * 30.0 + 4.0);   /* 34/64 */
static const double F_V_RD = 0.6 * 442.1 * M_PI * 900.0 / 4.0 / 1.25;

// Each test builds its own pin connection and changes only the fields it is about. The connection
// points at the pf member of the same object, so a copied fixture would still refer to the factors
// of the original; use it in place and keep it alive during the calls.
struct PinFixture {
    FastenerConnection c;
    PartialFactors pf;

    PinFixture()
    {
        // The edition is global state and the constructor resets it. A test for the 2025 edition
        // must therefore call Set_Edition after building its fixture; done the other way round, it
        // would silently run with 2010.
        Set_Edition(EDITION_2010);
        Init_Fastener_Connection(&c);
        // Zeroing leaves take_from_annex off and every factor not named below at 0, so the
        // calculations see exactly the three values set here.
        memset(&pf, 0, sizeof pf);
        pf.annex.gamma_M0 = 1.0;
        pf.annex.gamma_M2 = 1.25;
        pf.annex.gamma_M6_ser = 1.0;
        c.partial_factors = &pf;
        FastenerRecord* f = &c.fastener;
        f->kind = FASTENER_PIN;
        f->d_pin = 30.0;
        f->d0_given = 31.0;
        // The pin is much stronger than the S235 eye bars, so with these defaults the eye bar's
        // yield strength decides the bearing values while the pin's own 640 enters the bending
        // resistance.
        f->material.f_y = 640.0;
        f->material.f_u = 442.1;
        f->replaceable_pin = 1;
        Set_S235(&c.plate1, 20.0);
        Set_S235(&c.plate2, 10.0);
        // E stands under the root of the contact stress formula, so the tests fix it at a round
        // value for both eye bars to match the hand calculation.
        c.plate1.material.E = c.plate2.material.E = 210000.0;
        c.plate_gap = 1.0;
        c.shear_planes = 2;
        c.F_v_Ed = 100000.0;
        c.F_v_Ed_ser = 70000.0;
        c.forces_given = 1;
    }
    // Puts the 2010 edition back even after a test has switched to 2025, so tests that follow do
    // not depend on the order of execution.
    ~PinFixture() { Set_Edition(EDITION_2010); }
};

// Runs one pin through the single 2010 situation and the 2025 situations by index. In 2010 moment
// and full shear act together; in 2025 index 0 has the same 550 N·m but no shear, and the other
// indices trade moment against shear.
TEST(PinValues, MomentAndShearPerSituation)
{
    // Expected moments are in N·m and shears in N. Index 2 gives 0.53125 · 100000 · 5 mm = 265.6
    // N·m, index 3 gives 0.46875 · 100000 · 7 mm = 328.1 N·m. Index 4 lies past the last situation
    // and must yield zero for both.
    struct Case { int edition, situation; double M, V; } cases[] = {
        /* 2010: M = F (t1 + 4c + 2 t2)/8, V = F */
        { EDITION_2010, 0, 100000.0 * (20 + 4 + 20) / 8.0 * 0.001, 100000.0 },
        { EDITION_2025, 0, 100000.0 * (20 + 4 + 20) / 8.0 * 0.001, 0.0 },
        { EDITION_2025, 1, 100000.0 * (2 + 10) / 4.0 * 0.001, 50000.0 },
        { EDITION_2025, 2, SHARE * 100000.0 * 10.0 / 2.0 * 0.001, SHARE * 100000.0 },
        { EDITION_2025, 3, (1 - SHARE) * 100000.0 * (10 + 4) / 2.0 * 0.001, (1 - SHARE) * 100000.0 },
        { EDITION_2025, 4, 0.0, 0.0 },
    };
    for (const Case& k : cases) {
        PinFixture fx;
        Set_Edition(k.edition);
        // Starting from -1 proves that the function writes its outputs: an expected 0 could
        // otherwise come from a variable that was never touched.
        double M = -1.0, V = -1.0;
        Calc_Pin_Moment_And_Shear(&fx.c, k.situation, 0, &M, &V, nullptr, 0);
        EXPECT_NEAR(M, k.M, 1e-6) << "edition " << k.edition << " situation " << k.situation;
        EXPECT_NEAR(V, k.V, 1e-6) << "edition " << k.edition << " situation " << k.situation;
    }
    /* the moments of the edge case: 0.55 / 0.30 / 0.27 / 0.33 kNm */
    EXPECT_NEAR(SHARE, 0.53125, 1e-12);

    /* a fastener that is not a pin leaves the values alone */
    PinFixture fx;
    // With a bolt the function must return without writing, hence the start value 7.0, which none
    // of the pin cases could produce.
    fx.c.fastener.kind = FASTENER_BOLT;
    double M = 7.0, V = 7.0;
    Calc_Pin_Moment_And_Shear(&fx.c, 0, 0, &M, &V, nullptr, 0);
    EXPECT_EQ(M, 7.0);
    EXPECT_EQ(V, 7.0);
}

// Either output pointer may be null, and then only the line of the requested quantity is written.
// The three calls cover the moment with its formula at detail 2, a vanishing shear at detail 1 and
// silence at detail 0.
TEST(PinValues, MomentLinesCarryTheServiceabilitySuffix)
{
    PinFixture fx;
    Set_Edition(EDITION_2025);
    CaptureStream cap;
    double M = 0.0;
    // The third argument 1 selects the serviceability force, 70 kN instead of 100 kN, and adds the
    // suffix to the symbols. The result of 186 N·m is printed in kNm with two decimals, hence
    // 0.19.
    Calc_Pin_Moment_And_Shear(&fx.c, 2, 1, &M, nullptr, cap.Stream(), 2);
    /* M_Ed,ser = share · 70 kN · 10/2 mm = 186.0 N·m */
    EXPECT_EQ(cap.Text(), "Biegemoment:  M╬\\Ed,ser╬r = \xBA╬/.╬rF╬\\Ed,ser╬r ╬/.╬r t╬\\2╬r/2 = 0.19 kNm, \xBA = 0.531, "
                          "t╬\\2╬r = 10.0 mm\n");

    CaptureStream zero;
    double V = 0.0;
    // Index 0 of the 2025 edition has no shear, so a short zero line replaces the formula.
    Calc_Pin_Moment_And_Shear(&fx.c, 0, 0, nullptr, &V, zero.Stream(), 1);
    EXPECT_EQ(zero.Text(), "Scherkraft F╬\\v,Ed╬r = 0\n");

    CaptureStream none;
    Calc_Pin_Moment_And_Shear(&fx.c, 1, 0, &M, nullptr, none.Stream(), 0);
    EXPECT_EQ(none.Text(), "");
}

// In 2010 with two shear planes eye bar 2 takes half of the force, in 2025 the larger share. The
// second argument picks the design force (0) or the serviceability force (1).
TEST(PinValues, EyeBar2Share)
{
    PinFixture fx;
    EXPECT_NEAR(Calc_Eye_Bar_2_Bearing_Force(&fx.c, 0, nullptr, 0), 0.5 * 100000.0, 1e-6);
    EXPECT_NEAR(Calc_Eye_Bar_2_Bearing_Force(&fx.c, 1, nullptr, 0), 0.5 * 70000.0, 1e-6);
    // The same connection is reused after the switch, which shows that the edition is read at the
    // time of the call and not stored when the connection is set up.
    Set_Edition(EDITION_2025);
    EXPECT_NEAR(Calc_Eye_Bar_2_Bearing_Force(&fx.c, 0, nullptr, 0), SHARE * 100000.0, 1e-6);   /* 53.125 kN */
}

// A separation layer lowers the factor from 1.5 to 0.9 but lets grade 8.8 use the plastic modulus
// 30³/6 = 4500 mm³; grade 10.9 stays with the elastic 2650.7 mm³. The yield strength is 640 in all
// cases, so the grade index alone causes the difference between 2592 and 1527 N·m.
TEST(PinValues, BendingResistances)
{
    struct Case { unsigned int options; int grade; double M_Rd; } cases[] = {
        { 0, GRADE_8_8, 1.5 * 640 * W_EL * 0.001 },                                 /* pin: 2.545 kNm */
        { FC_PIN_SEPARATION_LAYER, GRADE_8_8, 0.9 * 640 * 30.0 * 900.0 / 6.0 * 0.001 },  /* W_pl = d³/6: 2.592 */
        { FC_PIN_SEPARATION_LAYER, GRADE_10_9, 0.9 * 640 * W_EL * 0.001 },           /* 10.9 elastic: 1.527 */
    };
    for (const Case& k : cases) {
        PinFixture fx;
        fx.c.options = k.options;
        fx.c.fastener.grade_index = k.grade;
        // The return value is the error flag, 0 for success; the resistance itself is stored in
        // the connection.
        EXPECT_EQ(Calc_Pin_Bending_Resistance(&fx.c, nullptr, 0), 0);
        EXPECT_NEAR(fx.c.M_Rd, k.M_Rd, 1e-6) << "options " << k.options << " grade " << k.grade;
        // The serviceability resistance is the same in all three cases: neither the separation
        // layer nor the grade may change its factor 0.8 or its elastic modulus.
        EXPECT_EQ(Calc_Pin_Bending_Resistance_SLS(&fx.c, nullptr, 0), 0);
        EXPECT_NEAR(fx.c.M_Rd_ser, 0.8 * 640 * W_EL * 0.001, 1e-6);               /* 1.357 kNm */
    }
}

// The last argument selects the eye bar, and each result goes into the field with the matching
// suffix. The test then changes the same connection step by step, so the later expectations depend
// on the earlier changes.
TEST(PinValues, ServiceabilityValuesOfEyeBars)
{
    PinFixture fx;
    EXPECT_EQ(Calc_Pin_Bearing_Resistance_SLS(&fx.c, nullptr, 0, 1), 0);
    EXPECT_EQ(Calc_Pin_Bearing_Resistance_SLS(&fx.c, nullptr, 0, 2), 0);
    EXPECT_NEAR(fx.c.F_b_Rd_ser_1, 0.6 * 30 * 20 * 235 / 1.0, 1e-6);   /* 84.60 kN, f_y of the eye bar governs */
    EXPECT_NEAR(fx.c.F_b_Rd_ser_2, 0.6 * 30 * 10 * 235 / 1.0, 1e-6);   /* 42.30 kN */

    EXPECT_EQ(Calc_Pin_Allowable_Bearing_Stress(&fx.c, nullptr, 0, 1), 0);
    EXPECT_NEAR(fx.c.f_h_Rd_1, 2.5 * 235 / 1.0, 1e-9);                 /* 587.50 N/mm² */

    /* σ_h,Ed = 0.591 √(E F (d0 - d) / (d² t)) */
    const double sigma1 = 0.591 * std::sqrt(210000.0 * 70000.0 * 1.0 / (900.0 * 20.0));   /* 534.1 */
    EXPECT_EQ(Calc_Pin_Bearing_Stress(&fx.c, nullptr, 0, 1), 0);
    EXPECT_EQ(Calc_Pin_Bearing_Stress(&fx.c, nullptr, 0, 2), 0);
    EXPECT_NEAR(fx.c.sigma_h_Ed_1, sigma1, 1e-9);
    EXPECT_NEAR(fx.c.sigma_h_Ed_2, sigma1, 1e-9);     /* half the force on half the thickness */
    // With a single shear plane eye bar 2 receives the whole 70 kN on its 10 mm. The force per
    // thickness doubles, so the stress rises by √2 from 534.1 to 755.3 N/mm².
    fx.c.shear_planes = 1;
    Calc_Pin_Bearing_Stress(&fx.c, nullptr, 0, 2);
    EXPECT_NEAR(fx.c.sigma_h_Ed_2, 0.591 * std::sqrt(210000.0 * 70000.0 / (900.0 * 10.0)), 1e-9);   /* 755.3 */

    // No force is a valid state: the stress is 0 and the call still reports success.
    fx.c.F_v_Ed_ser = 0.0;
    EXPECT_EQ(Calc_Pin_Bearing_Stress(&fx.c, nullptr, 0, 1), 0);
    EXPECT_EQ(fx.c.sigma_h_Ed_1, 0.0);

    // The force is still zero from the step before, so the error for the missing thickness has to
    // take precedence over the zero-force result. The stored -1 keeps it distinguishable from a
    // genuine stress of 0.
    fx.c.plate1.t = 0.0;                                  /* t d² = 0: error, -1 stored */
    EXPECT_EQ(Calc_Pin_Bearing_Stress(&fx.c, nullptr, 0, 1), 1);
    EXPECT_EQ(fx.c.sigma_h_Ed_1, -1.0);
}

/* Bearing, its serviceability twin and the admissible contact stress all
   take f_y,min, the weaker of pin and eye bar 1 (t 20, f_y 235): the
   fixture's pin of 640 leaves the eye bar's 235, a pin of 200 decides
   itself. F_b,Rd = 1.5·t·d·f_y,min/γM0, F_b,Rd,ser = 0.6·t·d·f_y,min/γM6,ser,
   f_h,Rd = 2.5·f_y,min/γM6,ser. */
TEST(PinValues, TheWeakerOfPinAndEyeBarBears)
{
    struct Case { double f_yp, F_b_Rd, F_b_Rd_ser, f_h_Rd; };
    const Case CASES[] = {
        { 640.0, 1.5 * 20 * 30 * 235 / 1.0, 0.6 * 20 * 30 * 235 / 1.0, 2.5 * 235 / 1.0 },   /* 211.50 kN, 84.60 kN */
        { 200.0, 1.5 * 20 * 30 * 200 / 1.0, 0.6 * 20 * 30 * 200 / 1.0, 2.5 * 200 / 1.0 },   /* 180.00 kN, 72.00 kN */
    };
    for (const Case& k : CASES) {
        PinFixture fx;
        // Only the pin's yield strength changes between the cases; the eye bar stays at 235. With
        // 640 the minimum is 235, with 200 it is 200, so all three results shrink in the ratio
        // 200/235.
        fx.c.fastener.material.f_y = k.f_yp;
        EXPECT_EQ(Calc_Bearing_Resistance(&fx.c, nullptr, 0, 1), 0);
        EXPECT_EQ(Calc_Pin_Bearing_Resistance_SLS(&fx.c, nullptr, 0, 1), 0);
        EXPECT_EQ(Calc_Pin_Allowable_Bearing_Stress(&fx.c, nullptr, 0, 1), 0);
        EXPECT_NEAR(fx.c.F_b_Rd_1, k.F_b_Rd, 1e-6) << k.f_yp;
        EXPECT_NEAR(fx.c.F_b_Rd_ser_1, k.F_b_Rd_ser, 1e-6) << k.f_yp;
        EXPECT_NEAR(fx.c.f_h_Rd_1, k.f_h_Rd, 1e-9) << k.f_yp;
    }
}

// Two kinds of missing input are kept apart. A factor of 0 yields a resistance of 0 and, for the
// bending resistance, no error; a missing factor table is an error with return value 1, and the
// resistance is 0 as well.
TEST(PinValues, MissingPartialFactorsGiveZeroNeverInfinity)
{
    PinFixture fx;
    fx.pf.annex.gamma_M0 = 0.0;
    fx.pf.annex.gamma_M6_ser = 0.0;
    EXPECT_EQ(Calc_Pin_Bending_Resistance(&fx.c, nullptr, 0), 0);
    EXPECT_EQ(fx.c.M_Rd, 0.0);
    Calc_Pin_Bending_Resistance_SLS(&fx.c, nullptr, 0);
    Calc_Pin_Bearing_Resistance_SLS(&fx.c, nullptr, 0, 1);
    Calc_Pin_Allowable_Bearing_Stress(&fx.c, nullptr, 0, 1);
    EXPECT_EQ(fx.c.M_Rd_ser, 0.0);
    EXPECT_EQ(fx.c.F_b_Rd_ser_1, 0.0);
    EXPECT_EQ(fx.c.f_h_Rd_1, 0.0);

    fx.c.partial_factors = nullptr;
    // Presetting 5.0 shows that the error path clears the fields. A stale resistance left from an
    // earlier run would otherwise look like a valid result.
    fx.c.M_Rd = fx.c.M_Rd_ser = fx.c.F_b_Rd_ser_2 = fx.c.f_h_Rd_2 = 5.0;
    EXPECT_EQ(Calc_Pin_Bending_Resistance(&fx.c, nullptr, 0), 1);
    EXPECT_EQ(Calc_Pin_Bending_Resistance_SLS(&fx.c, nullptr, 0), 1);
    EXPECT_EQ(Calc_Pin_Bearing_Resistance_SLS(&fx.c, nullptr, 0, 2), 1);
    EXPECT_EQ(Calc_Pin_Allowable_Bearing_Stress(&fx.c, nullptr, 0, 2), 1);
    EXPECT_EQ(fx.c.M_Rd, 0.0);
    EXPECT_EQ(fx.c.M_Rd_ser, 0.0);
    EXPECT_EQ(fx.c.F_b_Rd_ser_2, 0.0);
    EXPECT_EQ(fx.c.f_h_Rd_2, 0.0);
}

/* An annex whose nine factors all differ (γM0 1.01, γM1 1.02, γM2 1.03,
   γM3 1.04, γM4 1.05, γM5 1.06, γM6,ser 1.07, γM7 1.08, γM3,ser 1.09):
   each factor taken from the annex is its own entry, and a pin's
   serviceability values divide by γM6,ser: M_Rd,ser = 0.8·640·W_el/1.07,
   F_b,Rd,ser = 0.6·30·20·235/1.07, f_h,Rd = 2.5·235/1.07. */
TEST(PinValues, ServiceabilityTakesTheAnnexsOwnPinFactor)
{
    NadEc3Params* annex = Get_NAD_EC3_Params();
    // The annex parameters are shared by the whole program and edited in place, so the original is
    // kept and written back right after the factors have been taken over. The tests in between use
    // no assertion that could leave early and skip the restoration.
    const NadEc3Params saved = *annex;
    annex->part1.gamma_M0 = 1.01;
    annex->part1.gamma_M1 = 1.02;
    annex->part1.gamma_M2 = 1.03;
    annex->part8.gamma_M3 = 1.04;
    annex->part8.gamma_M4 = 1.05;
    annex->part8.gamma_M5 = 1.06;
    annex->part8.gamma_M6_ser = 1.07;
    annex->part8.gamma_M7 = 1.08;
    annex->part8.gamma_M3_ser = 1.09;
    PinFixture fx;
    // The fixture's own fixed factors are replaced by this route: with the flag and the source
    // set, Fill_Partial_Factors copies the annex values into pf. They are compared after the annex
    // has been restored, so they must be copies.
    fx.pf.take_from_annex = 1;
    fx.pf.source = FACTOR_SOURCE_EC3;
    Fill_Partial_Factors(&fx.pf);
    *annex = saved;
    const AnnexFactors& a = fx.pf.annex;
    const double got[9] = { a.gamma_M0, a.gamma_M1, a.gamma_M2, a.gamma_M3, a.gamma_M4,
                            a.gamma_M5, a.gamma_M6_ser, a.gamma_M7, a.gamma_M3_ser };
    // Since no two values are equal, a swapped or doubly used entry shows up by its index. The
    // order must match the array above, with γM6,ser at index 6.
    const double want[9] = { 1.01, 1.02, 1.03, 1.04, 1.05, 1.06, 1.07, 1.08, 1.09 };
    for (int i = 0; i < 9; i++)
        EXPECT_DOUBLE_EQ(got[i], want[i]) << "factor " << i;
    // With 1.07 as divisor the results are M_Rd,ser = 1268.4 N·m, F_b,Rd,ser = 79.07 kN and f_h,Rd
    // = 549.07 N/mm². Any other factor of the annex would miss these by far more than the
    // tolerance.
    EXPECT_EQ(Calc_Pin_Bending_Resistance_SLS(&fx.c, nullptr, 0), 0);
    EXPECT_NEAR(fx.c.M_Rd_ser, 0.8 * 640 * W_EL / 1.07 * 0.001, 1e-6);
    EXPECT_EQ(Calc_Pin_Bearing_Resistance_SLS(&fx.c, nullptr, 0, 1), 0);
    EXPECT_NEAR(fx.c.F_b_Rd_ser_1, 0.6 * 30 * 20 * 235 / 1.07, 1e-6);
    EXPECT_EQ(Calc_Pin_Allowable_Bearing_Stress(&fx.c, nullptr, 0, 1), 0);
    EXPECT_NEAR(fx.c.f_h_Rd_1, 2.5 * 235 / 1.07, 1e-9);
}

// Builds the end of a comparison line including the line break. Appended to an expected text, it
// pins the verdict to that very comparison, not to some other line of the output.
static std::string Verdict(bool ok) { return std::string("  ") + (ok ? Ok_Markup() : Not_Ok_Markup()) + "\n"; }

// The shear check compares the force of one plane, 50 kN, with the resistance of one plane. The
// combined value is 0.333² + 0.216² = 0.158. The contact stress governs with 534.1/587.5 = 0.909,
// ahead of the serviceability bearing with 0.827.
TEST(PinCheck, WorkedExample2010)
{
    PinFixture fx;
    CaptureStream cap;
    // 99 is neither of the results the tests expect: 0 for the first pass and -1 when no
    // utilization was found. It therefore reveals a call that leaves g unset.
    int g = 99;
    Check_Pin_Connection(&fx.c, &g, cap.Stream(), 2);
    const double sigma = 0.591 * std::sqrt(210000.0 * 70000.0 / 18000.0);
    const double M_Rd = 1.5 * 640 * W_EL * 0.001;
    EXPECT_NEAR(fx.c.F_v_Rd, F_V_RD, 1e-6);
    EXPECT_NEAR(fx.c.M_Rd, M_Rd, 1e-6);
    EXPECT_NEAR(fx.c.U_vm, std::pow(50000.0 / F_V_RD, 2) + std::pow(550.0 / M_Rd, 2), 1e-9);   /* 0.158 */
    EXPECT_NEAR(fx.c.U_max, sigma / 587.5, 1e-9);                                           /* 0.909 */
    EXPECT_EQ(g, 0);
    EXPECT_EQ(fx.c.status, 0u);

    const std::string text = cap.Text();
    EXPECT_NE(text.find("F╬\\v,Ed╬r = 50.0 kN  <  F╬\\v,Rd╬r = 150.00 kN  \x88  U = 0.333  <  1" + Verdict(true)),
              std::string::npos);
    EXPECT_NE(text.find("F╬\\b,Ed,ser╬r = 70.0 kN  <  F╬\\b,Rd,ser╬r = 84.60 kN  \x88  U = 0.827  <  1"),
              std::string::npos);
    // Eye bar 2 has half the force on half the thickness, so it reaches the same utilization as
    // eye bar 1: 35/42.30 = 70/84.60 = 0.827.
    EXPECT_NE(text.find("F╬\\b,Ed,ser╬r = 35.0 kN  <  F╬\\b,Rd,ser╬r = 42.30 kN  \x88  U = 0.827  <  1"),
              std::string::npos);
    EXPECT_NE(text.find("\xCC╬\\h,Ed╬r = 534.1 N/mm²  <  f╬\\h,Rd╬r = 587.50 N/mm²  \x88  U = 0.909  <  1"),
              std::string::npos);
    EXPECT_NE(text.find("M╬\\Ed╬r = 0.55 kNm  <  M╬\\Rd╬r = 2.545 kNm  \x88  U = 0.216  <  1" + Verdict(true)),
              std::string::npos);
    // The serviceability moment uses the same lever arms with 70 kN: 70000 · 44/8 mm = 385 N·m,
    // printed as 0.39 kNm.
    EXPECT_NE(text.find("M╬\\Ed,ser╬r = 0.39 kNm  <  M╬\\Rd,ser╬r = 1.357 kNm  \x88  U = 0.284  <  1"),
              std::string::npos);
    EXPECT_NE(text.find("(F╬\\v,Ed╬r/F╬\\v,Rd╬r)² + (M╬\\Ed╬r/M╬\\Rd╬r)² = 0.158  <  1" + Verdict(true)),
              std::string::npos);
    EXPECT_NE(text.find("╬HAbscheren\n"), std::string::npos);
    /* the pin carries no tension of its own: no tension section below 0.1 N */
    EXPECT_EQ(text.find("Zug"), std::string::npos);
    EXPECT_EQ(text.find("Situation"), std::string::npos);
}

// The 2025 edition checks the pin once for each of four situations, each with its own heading. The
// shear compared is again half of the situation's force, one plane of two.
TEST(PinCheck, FourSituations2025)
{
    PinFixture fx;
    Set_Edition(EDITION_2025);
    CaptureStream cap;
    int g = 99;
    Check_Pin_Connection(&fx.c, &g, cap.Stream(), 2);
    EXPECT_EQ(g, 0);   /* the contact stress of the first pass is never exceeded later */
    const std::string text = cap.Text();
    EXPECT_NE(text.find("╬H1: Symmetrische Situation - maximales Biegemoment\n"), std::string::npos);
    EXPECT_NE(text.find("╬H4: Asymmetrische Situation - hohe Scherkraft und zugehöriges hohes Biegemoment\n"),
              std::string::npos);
    EXPECT_NE(text.find("Scherkraft:  F╬\\v,Ed╬r = 0\n"), std::string::npos);
    /* situation 2: F_v,Ed = 0.5 · 50 kN; situation 3: 0.5 · 53.125 kN; situation 4: 0.5 · 46.875 kN */
    EXPECT_NE(text.find("F╬\\v,Ed╬r = 25.0 kN  <"), std::string::npos);
    EXPECT_NE(text.find("F╬\\v,Ed╬r = 26.6 kN  <"), std::string::npos);
    EXPECT_NE(text.find("F╬\\v,Ed╬r = 23.4 kN  <"), std::string::npos);
    EXPECT_NE(text.find("M╬\\Ed╬r = 0.33 kNm  <"), std::string::npos);
    EXPECT_NEAR(fx.c.U_max, 0.591 * std::sqrt(210000.0 * 70000.0 / 18000.0) / 587.5, 1e-9);
    /* U_vm of the last pass: (0.5 (1 - share) F_Ed / F_v,Rd)² + (M_4 / M_Rd)² */
    const double M4 = (1 - SHARE) * 100000.0 * 14.0 / 2.0 * 0.001;
    // U_vm is overwritten by each pass and is not a maximum: the fourth situation determines what
    // remains. U_max, in contrast, keeps the largest value over all passes.
    EXPECT_NEAR(fx.c.U_vm, std::pow(0.5 * (1 - SHARE) * 100000.0 / F_V_RD, 2) + std::pow(M4 / fx.c.M_Rd, 2), 1e-9);

    /* at detail 0 the first situation shows the zero shear line of E */
    PinFixture fx0;
    // Building fx0 has just reset the edition to 2010, so it must be selected once more.
    Set_Edition(EDITION_2025);
    CaptureStream cap0;
    Check_Pin_Connection(&fx0.c, &g, cap0.Stream(), 0);
    EXPECT_EQ(cap0.Text().find("1: Symmetrische Situation - maximales Biegemoment\nScherkraft F╬\\v,Ed╬r = 0\n"), 0u);
}

// Here the pin routine serves a bolt through a separation layer: eye bar 2 and bearing are
// switched off and the moment is supplied from outside. The given 800 N·m replaces the 550 N·m
// that the fixture's thicknesses would produce.
TEST(PinCheck, BoltThroughSeparationLayer)
{
    PinFixture fx;
    fx.c.options = FC_NO_CHECK_PLATE2 | FC_PIN_NO_BEARING | FC_PIN_MOMENT_GIVEN | FC_PIN_SEPARATION_LAYER;
    fx.c.fastener.grade_index = fx.c.fastener.nearest_grade = GRADE_8_8;
    fx.c.fastener.replaceable_pin = 0;
    fx.c.M_Ed_given = 800.0;
    CaptureStream cap;
    int g = 99;
    Check_Pin_Connection(&fx.c, &g, cap.Stream(), 1);
    const double M_Rd = 0.9 * 640 * 4500.0 * 0.001;
    EXPECT_NEAR(fx.c.M_Rd, M_Rd, 1e-6);
    /* k_v = 1: the whole force, U = 100/150 */
    EXPECT_NEAR(fx.c.U_max, 100000.0 / F_V_RD, 1e-9);
    EXPECT_NEAR(fx.c.U_vm, std::pow(100000.0 / F_V_RD, 2) + std::pow(800.0 / M_Rd, 2), 1e-9);   /* 0.540 */
    EXPECT_EQ(g, 0);
    const std::string text = cap.Text();
    EXPECT_EQ(text.find("Lochleibung"), std::string::npos);
    EXPECT_NE(text.find("M╬\\Ed╬r = 0.80 kNm  <  M╬\\Rd╬r = 2.592 kNm  \x88  U = 0.309"), std::string::npos);
    EXPECT_EQ(text.find("GZG"), std::string::npos);
}

// Forces not given means that resistances are printed without any comparison. The eye bar option
// is set on purpose, to show that the geometry check is skipped too, since its limits depend on
// the force.
TEST(PinCheck, WithoutForcesOnlyResistances)
{
    PinFixture fx;
    fx.c.forces_given = 0;
    fx.c.eye_bar_option = 2;
    CaptureStream cap;
    int g = 99;
    Check_Pin_Connection(&fx.c, &g, cap.Stream(), 0);
    EXPECT_EQ(g, -1);
    EXPECT_EQ(fx.c.U_max, 0.0);
    EXPECT_EQ(fx.c.status, 0u);
    const std::string text = cap.Text();
    EXPECT_EQ(text.find("F╬\\v,Rd╬r = 150.00 kN\n"), 0u);
    EXPECT_NE(text.find("f╬\\h,Rd╬r = 587.50 N/mm²\n"), std::string::npos);
    EXPECT_EQ(text.find("Geometrische"), std::string::npos);
    EXPECT_EQ(text.find("U ="), std::string::npos);
}

// Forces given but equal to zero differ from forces not given: the zero forces are printed, the
// resistances are not calculated and stay at 0, and no check governs.
TEST(PinCheck, NoForceNoResistance)
{
    PinFixture fx;
    fx.c.F_v_Ed = fx.c.F_v_Ed_ser = 0.0;
    CaptureStream cap;
    int g = 99;
    Check_Pin_Connection(&fx.c, &g, cap.Stream(), 0);
    EXPECT_EQ(g, -1);
    EXPECT_EQ(fx.c.U_max, 0.0);
    EXPECT_EQ(fx.c.F_v_Rd, 0.0);
    EXPECT_EQ(fx.c.M_Rd, 0.0);
    EXPECT_EQ(fx.c.F_b_Rd_1, 0.0);
    const std::string text = cap.Text();
    EXPECT_EQ(text.find("Scherkraft F╬\\v,Ed╬r = 0\n╬_Augenstab 1 und Bolzen\nScherkraft F╬\\b,Ed╬r = 0\n"
                        "Scherkraft F╬\\b,Ed,ser╬r = 0\n"),
              0u);
    EXPECT_NE(text.find("M╬\\Ed╬r = 0\nM╬\\Ed,ser╬r = 0\n"), std::string::npos);
}

TEST(PinCheck, ResistanceErrorHoldsUmaxAtMinusOne)
{
    PinFixture fx;
    // A resistance of -150 kN would give a negative utilization that passes as less than 1. It
    // must be reported as an error instead, and U_max stays at -1 although the later checks have
    // positive utilizations.
    fx.c.fastener.material.f_u = -442.1;          /* negative shear resistance */
    CaptureStream cap;
    int g = 99;
    Check_Pin_Connection(&fx.c, &g, cap.Stream(), 0);
    EXPECT_EQ(fx.c.U_max, -1.0);
    EXPECT_EQ(g, -1);
    EXPECT_EQ(fx.c.status, (unsigned int)(FC_STATUS_ERROR | FC_STATUS_SHEAR));
    EXPECT_NE(cap.Text().find(std::string("╬HFehler╬r: F╬\\v,Rd╬r < 0 ") + Error_Mark_Markup() + "\n"),
              std::string::npos);
}

TEST(PinCheck, ContactStressErrorWritesNoComparison)
{
    PinFixture fx;
    // The clearance d0 - d = -1 mm makes the radicand negative. Unlike the resistance error above,
    // this one sets the status bits but leaves U_max to the remaining checks.
    fx.c.fastener.d0_given = 29.0;               /* d0 < d: negative radicand */
    fx.c.options = FC_NO_CHECK_PLATE2;
    CaptureStream cap;
    int g = 99;
    Check_Pin_Connection(&fx.c, &g, cap.Stream(), 0);
    EXPECT_EQ(fx.c.status, (unsigned int)(FC_STATUS_ERROR | FC_STATUS_BEARING));
    EXPECT_GT(fx.c.U_max, 0.0);                   /* left alone by this error */
    const std::string text = cap.Text();
    EXPECT_NE(text.find(std::string("╬HFehler╬r: \xCC╬\\h,Ed╬r < 0 ") + Error_Mark_Markup() + "\n"), std::string::npos);
    EXPECT_EQ(text.find("\xCC╬\\h,Ed╬r = "), std::string::npos);
}

// Eye bar 2 fails by thickness alone: it needs 10.2 mm and has 10 mm, while every limit of eye bar
// 1 is met. The limits 0.75 · 31 = 23.25 and 23.25 + 15.5 = 38.75 are exact ties and are printed
// with an even last digit, 23.2 and 38.8.
TEST(EyeBarGeometry, OptionBThicknessOfEyeBar2)
{
    PinFixture fx;
    fx.c.eye_bar_option = 2;
    fx.c.e1_1 = 60.0;
    fx.c.e2_1 = 40.0;
    CaptureStream cap;
    int g = 99;
    Check_Pin_Connection(&fx.c, &g, cap.Stream(), 2);
    EXPECT_EQ(fx.c.status, (unsigned int)(FC_STATUS_ERROR | FC_STATUS_EYE_BAR));
    // The failed geometry appears only in the status bits; U_max still holds the utilization of
    // the contact stress.
    EXPECT_NEAR(fx.c.U_max, 0.591 * std::sqrt(210000.0 * 70000.0 / 18000.0) / 587.5, 1e-9);
    const std::string text = cap.Text();
    /* t_min = 0.7 √(F γM0 / f_y): 14.4 mm with 100 kN, 10.2 mm with 50 kN */
    EXPECT_NE(text.find("t = 20.0 mm  >  t╬\\min╬r = 14.4 mm" + Verdict(true)), std::string::npos);
    EXPECT_NE(text.find("t = 10.0 mm  <  t╬\\min╬r = 10.2 mm" + Verdict(false)), std::string::npos);
    EXPECT_NE(text.find("d╬\\0╬r = 31.0 mm  <  d╬\\0,max╬r = 50.0 mm" + Verdict(true)), std::string::npos);
    EXPECT_NE(text.find("c = e╬\\2╬r-d╬\\0╬r/2 = 24.5 mm  >  min c = 23.2 mm"), std::string::npos);
    EXPECT_NE(text.find("e╬\\2╬r = 40.0 mm  >  min e╬\\2╬r = 38.8 mm"), std::string::npos);
    EXPECT_NE(text.find("Kontrolle der Abstände s. Augenstab 1\n"), std::string::npos);
    EXPECT_NE(text.find("╬HGeometrische Anforderungen\n╬_Augenstab 1\n"), std::string::npos);
}

TEST(EyeBarGeometry, OptionAAndLimits)
{
    // Eye bar 2 is excluded in the two cases around 49.6 because its 10 mm thickness would set the
    // error bits by itself. The value 49.58 also prints as 49.6 but lies 0.02 below the limit, so
    // it fails. In the last case the distances are ample, and the thickness of eye bar 2 causes
    // the error.
    struct Case { int option; unsigned int options; double e1, e2; unsigned int status; const char* line; } cases[] = {
        /* a_min = 100000/(2·20·235) + 2·31/3 = 31.3, a = 60 - 15.5 = 44.5 */
        { 1, 0, 60.0, 40.0, 0, "a = e╬\\1╬r-0.5╬/.╬rd╬\\0╬r = 44.5 mm  >  a╬\\min╬r = 31.3 mm" },
        /* c_min = 10.64 + 31/3 = 21.0, the same for eye bar 2 (half the force on half the thickness) */
        { 1, 0, 60.0, 40.0, 0, "c = e╬\\2╬r-0.5╬/.╬rd╬\\0╬r = 24.5 mm  >  c╬\\min╬r = 21.0 mm" },
        /* a value within 0.01 of its limit shows the limit with the equality glyph: 1.6 · 31 = 49.6 */
        { 2, FC_NO_CHECK_PLATE2, 49.595, 40.0, 0, "e╬\\1╬r = 49.6 mm  \xF3  min e╬\\1╬r = 49.6 mm" },
        { 2, FC_NO_CHECK_PLATE2, 49.58, 40.0, FC_STATUS_ERROR | FC_STATUS_EYE_BAR,
          "e╬\\1╬r = 49.6 mm  <  min e╬\\1╬r = 49.6 mm" },
        /* eye bar 1 left out: the four limits in one line under eye bar 2 */
        { 2, FC_NO_CHECK_PLATE1, 100.0, 80.0, FC_STATUS_ERROR | FC_STATUS_EYE_BAR,
          "min e╬\\1╬r = 1.6╬/.╬rd╬\\0╬r = 49.6 mm, min c = 0.75╬/.╬rd╬\\0╬r = 23.2 mm,   min (e╬\\1╬r-e╬\\2╬r)" },
    };
    for (const Case& k : cases) {
        PinFixture fx;
        fx.c.eye_bar_option = k.option;
        fx.c.options = k.options;
        fx.c.e1_1 = k.e1;
        fx.c.e2_1 = k.e2;
        CaptureStream cap;
        Check_Eye_Bar_Geometry(&fx.c, cap.Stream(), 1);
        EXPECT_EQ(fx.c.status, k.status) << k.line;
        EXPECT_NE(cap.Text().find(k.line), std::string::npos) << cap.Text();
    }

    /* silent runs set the same bits */
    PinFixture fx;
    fx.c.eye_bar_option = 2;
    fx.c.e1_1 = 60.0;
    fx.c.e2_1 = 40.0;
    // The checks must not depend on an output stream: without one, the status is the same as in
    // the printed run.
    Check_Eye_Bar_Geometry(&fx.c, nullptr, 0);
    EXPECT_EQ(fx.c.status, (unsigned int)(FC_STATUS_ERROR | FC_STATUS_EYE_BAR));

    /* both eye bars left out: nothing at all */
    PinFixture none;
    none.c.eye_bar_option = 2;
    none.c.options = FC_NO_CHECK_PLATE1 | FC_NO_CHECK_PLATE2;
    CaptureStream cap;
    Check_Eye_Bar_Geometry(&none.c, cap.Stream(), 2);
    EXPECT_EQ(cap.Text(), "");
    EXPECT_EQ(none.c.status, 0u);
}

}  // namespace
}  // namespace fasteners_fastconn_pin_test
