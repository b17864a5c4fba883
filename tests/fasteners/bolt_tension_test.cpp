/*
 * Checks the preload, tension resistance and elongation length of bolts, a rivet and an anchor
 * bolt against hand-calculated values, and compares printed formulas byte for byte. A test takes a
 * fastener record, alters a few fields, runs a calculation and compares the returned number. Where
 * the printout matters, a CaptureStream supplies the stream and hands back the text. Forces are in
 * N in the numbers and in kN in the text. The edition and the annex flag are global, so the
 * fixture sets them before a test body runs.
 */
#include "fasteners/fastener.h"
#include "capture.h"

#include <gtest/gtest.h>
#include <cmath>

namespace fasteners_bolt_tension_test {
namespace {

// gtest builds a new fixture object per test, but the edition and annex flag live outside it. They
// are therefore set in SetUp instead of relying on what an earlier test left, and the edition goes
// back to 2010 afterwards.
class BoltTensionTest : public ::testing::Test {
protected:
    void SetUp() override { Set_Edition(EDITION_2010); Set_NA_DE(0); }
    void TearDown() override { Set_Edition(EDITION_2010); }

    // Returned by value, so a test can change its copy without affecting the next case.
    static FastenerRecord Bolt()
    {
        FastenerRecord f;
        Set_Fastener_Record_Defaults(&f);   /* M20 10.9 HV, A_s 244.8 */
        return f;
    }
};

TEST_F(BoltTensionTest, PreloadValues)
{
    /* F_p,C = 0.7 f_ub A_s, F_p,C* = 0.7 f_yb A_s */
    EXPECT_NEAR(Calc_Preload_Force(1000, 244.8, 0, nullptr, 0), 0.7 * 1000 * 244.8, 1e-6);     /* 171360 */
    // A partial factor divides the preload: 171360 / 1.1 = 155781.8 N. The factor 0 in the call
    // before it means no division, not a division by zero.
    EXPECT_NEAR(Calc_Preload_Force(1000, 244.8, 1.1, nullptr, 0), 0.7 * 1000 * 244.8 / 1.1, 1e-6);
    EXPECT_NEAR(Calc_Standard_Preload(900, 244.8, nullptr, 0), 0.7 * 900 * 244.8, 1e-6);
    // Half the standard preload: 0.7 * 900 * 244.8 = 154224 N gives 77112 N. Both values appear in
    // the text expected below, as 154.2 and 77.1 kN.
    EXPECT_NEAR(Calc_Anti_Loosening_Preload(900, 244.8, nullptr, 0), 0.5 * 0.7 * 900 * 244.8, 1e-6);

    CaptureStream cap;
    Calc_Preload_Force(1000, 244.8, 1.1, cap.Stream(), 2);
    EXPECT_EQ(cap.Text(), "F\xCE\\p,Cd\xCEr = 0.7\xCE/.\xCErf\xCE\\ub\xCEr\xCE/.\xCErA\xCE\\s\xCEr / \xC0\xCE\\M7\xCEr = 155.8 kN,"
                          "  f\xCE\\ub\xCEr = 1000.0 N/mm\xFD,  A\xCE\\s\xCEr = 244.8 mm\xFD");
    CaptureStream cap2;
    Calc_Anti_Loosening_Preload(900, 244.8, cap2.Stream(), 1);
    EXPECT_EQ(cap2.Text(), "0.5\xCE/.\xCErF\xCE\\p,C\xCEr* = 77.1 kN\n  F\xCE\\p,C\xCEr* = 0.7\xCE/.\xCErf\xCE\\yb\xCEr\xCE/.\xCErA\xCE\\s\xCEr = 154.2 kN");
}

// One row of the table. edition, countersunk and slip shape the global state and the record, while
// k2_is_1 and the two factors go in as arguments; what names the row when it fails.
struct TensionCase { const char* what; int edition, countersunk, k2_is_1, slip; double gamma_M2, gamma_M7, expected; };

/* F_t,Rd = k2 f_ub A_s / γ_M2 of an M20 10.9 (f_ub 1000, A_s 244.8) */
static const TensionCase TENSION_CASES[] = {
    { "plain", EDITION_2010, 0, 0, 0, 1.25, 0, 0.9 * 1000 * 244.8 / 1.25 },                 /* 176256 */
    { "countersunk 2010", EDITION_2010, 1, 0, 0, 1.25, 0, 0.63 * 1000 * 244.8 / 1.25 },     /* 123379.2 */
    { "countersunk 2025", EDITION_2025, 1, 0, 0, 1.25, 0, 0.9 * 1000 * 244.8 / 1.25 },
    { "k2 = 1", EDITION_2010, 0, 1, 0, 1.25, 0, 1000 * 244.8 / 1.25 },
    { "slip-resistant", EDITION_2010, 0, 0, 1, 1.25, 1.1, 0.7 * 1000 * 244.8 / 1.1 },        /* 155781.8 */
    { "no partial factor", EDITION_2010, 0, 0, 0, 0.0, 0, 0.0 },
};

// The two countersunk rows differ only in edition: 2010 lowers the factor from 0.9 to 0.63, 2025
// keeps 0.9. The slip-resistant row swaps the tension formula for the design preload with
// gamma_M7, and a gamma_M2 of 0 must give 0 instead of infinity.
TEST_F(BoltTensionTest, TensionResistance)
{
    for (const TensionCase& c : TENSION_CASES) {
        Set_Edition(c.edition);
        FastenerRecord f = Bolt();
        f.countersunk = c.countersunk;
        f.slip_resistant = c.slip;
        EXPECT_NEAR(Calc_Bolt_Tension_Resistance(&f, c.k2_is_1, c.gamma_M2, c.gamma_M7, nullptr, 1), c.expected, 1e-6)
            << c.what;
    }
    /* a given preload per bolt F_p,C / γ_M7 */
    FastenerRecord f = Bolt();
    // A given preload replaces 0.7 f_ub A_s, so the result is 120000 / 1.1 = 109090.9 N and the
    // printed formula starts from F_p,C.
    f.slip_resistant = 1; f.preload_given = 120000;
    CaptureStream cap;
    EXPECT_NEAR(Calc_Bolt_Tension_Resistance(&f, 0, 1.25, 1.1, cap.Stream(), 1), 120000 / 1.1, 1e-6);
    EXPECT_EQ(cap.Text(), "F\xCE\\t,Rd\xCEr = F\xCE\\p,Cd\xCEr = F\xCE\\p,C\xCEr / \xC0\xCE\\M7\xCEr = 109.1 kN");
}

TEST_F(BoltTensionTest, RivetTension)
{
    FastenerRecord f;
    Init_Fastener_Record(&f);
    f.kind = FASTENER_RIVET; f.d0_given = 21; f.material.f_u = 370;
    /* 0.6 f_ur A_0 / γ_M2, A_0 = π/4 21² = 346.36 */
    const double A_0 = M_PI / 4 * 21 * 21;
    // The rivet has no stress area to fall back on here; its area comes from the hole diameter 21.
    EXPECT_NEAR(Calc_Bolt_Tension_Resistance(&f, 0, 1.25, 0, nullptr, 0), 0.6 * 370 * A_0 / 1.25, 1e-6);   /* 61513.6 */
    f.countersunk = 1;
    CaptureStream cap;
    // A countersunk head brings the factor 0.7: 0.7 * 0.6 * 370 * 346.36 = 53824 N. With gamma_M2
    // = 1.0 the text names the value F_t,Rk instead of F_t,Rd and drops the division.
    EXPECT_NEAR(Calc_Bolt_Tension_Resistance(&f, 0, 1.0, 0, cap.Stream(), 1), 0.7 * 0.6 * 370 * A_0, 1e-6);
    EXPECT_EQ(cap.Text(), "F\xCE\\t,Rk\xCEr = 0.7\xCE/.\xCEr" "0.6\xCE/.\xCErf\xCE\\ur\xCEr\xCE/.\xCErA\xCE\\" "0\xCEr = 53.82 kN");
}

TEST_F(BoltTensionTest, PrintedFormula)
{
    FastenerRecord f = Bolt();
    f.preloaded = 0;
    CaptureStream cap;
    Calc_Bolt_Tension_Resistance(&f, 0, 1.25, 0, cap.Stream(), 1);
    EXPECT_EQ(cap.Text(), "F\xCE\\t,Rd\xCEr = (k\xCE\\2\xCEr\xCE/.\xCErf\xCE\\ub\xCEr\xCE/.\xCErA\xCE\\s\xCEr) / \xC0\xCE\\M2\xCEr = 176.26 kN,  k\xCE\\2\xCEr = 0.90");
    CaptureStream cap2;
    Calc_Bolt_Tension_Resistance(&f, 0, 1.0, 0, cap2.Stream(), 1);
    // rfind with position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(cap2.Text().rfind("F\xCE\\t,Rk\xCEr = ", 0), 0u);
    CaptureStream cap3;
    Calc_Bolt_Tension_Resistance(&f, 0, 1.25, 0, cap3.Stream(), 0);
    // Detail 0 leaves out the formula and k2 and keeps just the result.
    EXPECT_EQ(cap3.Text(), "F\xCE\\t,Rd\xCEr = 176.26 kN");
}

TEST_F(BoltTensionTest, ElongationLength)
{
    FastenerRecord f = Bolt();
    f.hv_set = 0;
    Derive_Fastener_Record(&f, nullptr, 0);
    f.washers = 2;
    /* L_b = t_ges + 2 t_p + (k + m) / 2 = 30 + 2 * 3 + (12.5 + 19) / 2 */
    CaptureStream cap;
    // 30 + 6 + 15.75 = 51.75, printed as 51.8. Head height 12.5 and nut height 19 come from the
    // derived record, so Derive_Fastener_Record has to run first.
    EXPECT_NEAR(Calc_Bolt_Elongation_Length(&f, 30, cap.Stream(), 1), 30 + 2 * 3 + (12.5 + 19) / 2.0, 1e-9);
    EXPECT_EQ(cap.Text(), "L\xCE\\" "b\xCEr = t\xCE\\ges\xCEr + 2\xCE/.\xCErt\xCE\\p\xCEr + (t\xCE\\k\xCEr+t\xCE\\m\xCEr)/2 = 51.8 mm,  t\xCE\\ges\xCEr = 30.0 mm");
    f.washers = 1;
    EXPECT_NEAR(Calc_Bolt_Elongation_Length(&f, 30, nullptr, 0), 30 + 3 + (12.5 + 19) / 2.0, 1e-9);

    /* countersunk head, open nut: t_ges + m/2 + t_p */
    f.countersunk = 1; f.t_ks = 6;
    // The half head height drops out, and one washer is still set from above: 30 + 9.5 + 3 = 42.5.
    EXPECT_NEAR(Calc_Bolt_Elongation_Length(&f, 30, nullptr, 0), 30 + 19 / 2.0 + 3, 1e-9);

    /* anchor bolt: 8 d + t_ges + t_p + nut/2 */
    FastenerRecord a = Bolt();
    a.kind = FASTENER_ANCHOR; a.material_index = 0;
    Derive_Fastener_Record(&a, nullptr, 0);
    CaptureStream cap2;
    // 160 + 40 + 3 + 9.5 = 212.5; the 8 d stands for the length within the concrete.
    EXPECT_NEAR(Calc_Bolt_Elongation_Length(&a, 40, cap2.Stream(), 2), 8 * 20 + 40 + 3 + 19 / 2.0, 1e-9);
    EXPECT_EQ(cap2.Text().rfind("Dehnl\x84nge einer Ankerschraube L", 0), 0u);
    EXPECT_EQ(cap2.Text().back(), '\n');
}

}  // namespace
}  // namespace fasteners_bolt_tension_test
