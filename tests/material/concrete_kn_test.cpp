/*
 * Tests concrete and reinforcement records in kN and m: filling them from the class tables of DIN
 * 1045-1, EN 1992-1-1 and the older DIN 1045, the formulas for modulus, strains, tensile strength
 * and partial factors, and their storage in record files. Setters fill a record from a class
 * index, and the formulas take f_ck in kN/m². The factor functions share one loaded copy of the
 * national annex block. File access runs through a current record file, so Begin_Record_Write or
 * Begin_Record_Read has to come before the record calls.
 */
#include "material/concrete_kn.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "formkit/verrec.h"
#include "material_test_util.h"
#include "nad/nad.h"
#include "nad/nad_ec2.h"
#include "platform/testhooks.h"

namespace material_concrete_kn_test {
namespace {

/* DIN 1045-1: E_cm = 9500000 alpha_i f_cm^(1/3) kN/m², alpha_i = 0.8 +
   f_cm/440 below f_ck 80000 kN/m², with f_cm = f_ck/1000 + 8. */
TEST(ConcreteKN, ModulusAfterDin)
{
    // f_cm = 25 + 8 = 33, which gives alpha_i = 0.8 + 0.075 = 0.875.
    EXPECT_NEAR(Compute_Concrete_Ecm_DIN(25000.0), 9500000.0 * (0.8 + 33.0 / 440.0) * std::cbrt(33.0), 1e-3);
    // At the limit the formula itself gives 0.8 + 88/440 = 1.0, so the modulus has no jump there.
    EXPECT_NEAR(Compute_Concrete_Ecm_DIN(80000.0), 9500000.0 * 1.0 * std::cbrt(88.0), 1e-3);
}

TEST(ConcreteKN, NormalAndLightweightClasses)
{
    ConcreteRecordKN c;
    memset(&c, 0, sizeof c);
    // The arguments after the record are the class index, the lightweight flag and the density.
    // The 1500 passed here has no effect because the flag is 0.
    Set_Concrete_Class(&c, 4, 0, 1500.0);
    EXPECT_STREQ(c.name, "C30/37");
    EXPECT_DOUBLE_EQ(c.f_ck, 30000.0);
    EXPECT_DOUBLE_EQ(c.alpha, 0.85);
    EXPECT_DOUBLE_EQ(c.density, 2200.0);                   /* normal concrete: always 2200 */
    EXPECT_NEAR(c.eps_c1, -0.0023, 1e-12);
    EXPECT_NEAR(c.eps_cu2, -0.0035, 1e-12);
    EXPECT_DOUBLE_EQ(c.n, 2.0);
    EXPECT_EQ(c.automatic_E, 1);
    EXPECT_NEAR(c.E_cm, 9500000.0 * (0.8 + 38.0 / 440.0) * std::cbrt(38.0), 1e-3);

    Set_Concrete_Class(&c, 4, 1, 1800.0);
    EXPECT_STREQ(c.name, "LC30/33");
    EXPECT_DOUBLE_EQ(c.alpha, 0.8);
    EXPECT_DOUBLE_EQ(c.density, 1800.0);
    // Both strains get the same value for lightweight concrete, so the peak of the stress-strain
    // curve is also its end.
    double eps = -1.2 * 38000.0 / (9500000.0 * std::cbrt(38.0));
    EXPECT_NEAR(c.eps_c1, eps, 1e-12);
    EXPECT_NEAR(c.eps_cu1, eps, 1e-12);
    // The density factor is (1800/2200)² = 0.669, applied to the modulus of normal concrete of the
    // same f_ck.
    EXPECT_NEAR(c.E_cm,
                9500000.0 * (0.8 + 38.0 / 440.0) * std::cbrt(38.0) * (1800.0 / 2200.0) * (1800.0 / 2200.0),
                1e-3);

    /* beyond the table only the flag and the density change */
    Set_Concrete_Class(&c, 15, 0, 1800.0);
    EXPECT_EQ(c.lightweight, 0);
    EXPECT_DOUBLE_EQ(c.density, 2200.0);
    EXPECT_STREQ(c.name, "LC30/33");
    EXPECT_DOUBLE_EQ(c.f_ck, 30000.0);
}

TEST(ConcreteKN, ReinforcementGrades)
{
    ReinforcementRecordKN s;
    memset(&s, 0, sizeof s);
    Set_Reinforcement_Grade(&s, 1);
    EXPECT_STREQ(s.name, "BSt 500 (B)");
    EXPECT_DOUBLE_EQ(s.f_yk, 500000.0);
    // 1.05 * 500000 = 525000 kN/m².
    EXPECT_DOUBLE_EQ(s.f_tk, 1.05 * 500000.0);
    EXPECT_DOUBLE_EQ(s.eps_su, 0.025);
    EXPECT_DOUBLE_EQ(s.E_s, 2.0e8);
    // There is no grade 2 in this table, and an unknown index leaves the record alone.
    Set_Reinforcement_Grade(&s, 2);
    EXPECT_STREQ(s.name, "BSt 500 (B)");                   /* unchanged */
    Set_Reinforcement_Grade(&s, 0);
    EXPECT_STREQ(s.name, "BSt 500 (A)");
}

/* The values of Set_Concrete_Class for C30/37 at 2200 and LC30/33 at 1800,
   worked out by hand; the acceptance values of the library. */
TEST(ConcreteKN, AcceptanceValuesOfC30)
{
    ConcreteRecordKN c;
    Set_Concrete_Class(&c, 4, 0, 2200.0);
    // 0.8 + 38/440 = 0.8864 and 38^(1/3) = 3.362, so the product is about 28 309 000 kN/m².
    EXPECT_NEAR(c.E_cm, 2.8309e7, 0.0001e7);               /* 9 500 000·(0.8 + 38/440)·38^(1/3) */
    EXPECT_DOUBLE_EQ(c.density, 2200.0);
    const double E_normal = c.E_cm;
    Set_Concrete_Class(&c, 4, 1, 1800.0);
    EXPECT_NEAR(c.eps_c1, -0.001428, 0.0000005);          /* −1.2·38000/(9 500 000·38^(1/3)) */
    EXPECT_NEAR(c.E_cm, E_normal * (1800.0 / 2200.0) * (1800.0 / 2200.0), 1e-6);
    /* LC indices above 10 have no name */
    Set_Concrete_Class(&c, 12, 1, 1800.0);
    EXPECT_STREQ(c.name, "");
    EXPECT_DOUBLE_EQ(c.f_ck, 80000.0);
}

/* EN 1992-1-1 Table 3.1: E_cm = 22 (f_cm/10)^0.3 GN/m²; the lightweight
   strains keep the DIN expression. */
TEST(ConcreteKN, ClassesAfterEC2)
{
    ConcreteRecordKN c;
    Set_Concrete_Class_EC2(&c, 4, 0, 2200.0);
    EXPECT_STREQ(c.name, "C30/37");
    // 3.8^0.3 = 1.493 gives about 32 800 000 kN/m², against 28 309 000 for the same class after
    // DIN.
    EXPECT_NEAR(c.E_cm, 22000000.0 * std::pow(38.0 / 10.0, 0.3), 1e-3);
    // This is the DIN expression without the factor alpha_i; the lightweight strains below are
    // divided by it.
    EXPECT_NEAR(Compute_Ec0m_KN(30000.0), 9500000.0 * std::cbrt(38.0), 1e-6);
    Set_Concrete_Class_EC2(&c, 4, 1, 1800.0);
    EXPECT_NEAR(c.eps_cu1, -1.2 * 38000.0 / (9500000.0 * std::cbrt(38.0)), 1e-12);
    EXPECT_NEAR(c.E_cm, 22000000.0 * std::pow(3.8, 0.3) * (1800.0 / 2200.0) * (1800.0 / 2200.0), 1e-3);

    ReinforcementRecordKN s;
    Set_Reinforcement_Grade_EC2(&s, 0);
    EXPECT_STREQ(s.name, "B500A");
    EXPECT_DOUBLE_EQ(s.f_tk, 525000.0);
    Set_Reinforcement_Grade_EC2(&s, 1);
    EXPECT_STREQ(s.name, "B500B");
    Set_Reinforcement_Grade_EC2(&s, 2);
    EXPECT_STREQ(s.name, "B500B");
}

TEST(ConcreteKN, OldDinClassesAndGrades)
{
    OldConcreteRecordKN old;
    Set_Old_Concrete_Class_KN(&old, 2);
    EXPECT_STREQ(old.name, "B35");
    EXPECT_DOUBLE_EQ(old.beta_WN, 35000.0);
    EXPECT_DOUBLE_EQ(old.beta_R, 23000.0);
    EXPECT_DOUBLE_EQ(old.tau_02, 2400.0);
    EXPECT_DOUBLE_EQ(old.bond_II, 1100.0);
    EXPECT_DOUBLE_EQ(old.E_b, 3.4e7);
    Set_Old_Concrete_Class_KN(&old, 9);                   /* larger classes give B55 */
    EXPECT_STREQ(old.name, "B55");
    EXPECT_DOUBLE_EQ(old.E_b, 3.9e7);

    OldSteelRecordKN steel;
    Set_Old_Steel_Grade_KN(&steel, 0);
    EXPECT_STREQ(steel.name, "BSt 220/340");
    EXPECT_DOUBLE_EQ(steel.beta_S, 220000.0);
    EXPECT_DOUBLE_EQ(steel.third_value, 1.01);
    EXPECT_DOUBLE_EQ(steel.strain_limit, 0.005);
    EXPECT_DOUBLE_EQ(steel.E_s, 2.1e8);
    Set_Old_Steel_Grade_KN(&steel, 5);
    EXPECT_STREQ(steel.name, "BSt 500 S");

    /* B25 in the newer record: f_ck = 0.78125·25000 = 19531.25 lies between
       C16/20 (ε_c1 −1.9 ‰) and C20/25 (−2.1 ‰) */
    ConcreteRecordKN c;
    Set_Concrete_Class(&c, 0, 0, 2200.0);
    // The setter for the old classes writes into a record already filled for C12/15. Index 1 is
    // B25.
    Set_Old_Class_In_Concrete_Record_KN(&c, 1);
    EXPECT_STREQ(c.name, "B25 (nicht mehr genormt!)");
    EXPECT_DOUBLE_EQ(c.f_ck, 19531.25);
    // 3531.25/4000 = 0.883 of the way from -1.9 to -2.1, so about -2.077 per mille.
    EXPECT_NEAR(c.eps_c1, (-1.9 + (19531.25 - 16000.0) / 4000.0 * (-2.1 + 1.9)) / 1000.0, 1e-15);
    EXPECT_NEAR(c.eps_cu1, -0.0035, 1e-15);
    EXPECT_DOUBLE_EQ(c.eps_c2, -0.002);
    EXPECT_DOUBLE_EQ(c.n, 2.0);
    EXPECT_DOUBLE_EQ(c.E_cm, 3.0e7);
    // Set_Old_Concrete_Class_KN replaces an index that is too large by B55; here it is ignored
    // instead.
    Set_Old_Class_In_Concrete_Record_KN(&c, 5);           /* no such class: unchanged */
    EXPECT_STREQ(c.name, "B25 (nicht mehr genormt!)");

    ReinforcementRecordKN s;
    Set_Reinforcement_Grade(&s, 0);
    Set_Old_Steel_In_Reinforcement_Record_KN(&s, 1);
    EXPECT_STREQ(s.name, "BSt 420 S (nicht mehr genormt!)");
    EXPECT_DOUBLE_EQ(s.f_yk, 420000.0);
    // The tensile strength equals the yield strength, so this steel has no hardening, unlike the
    // factor 1.05 of the newer grades.
    EXPECT_DOUBLE_EQ(s.f_tk, 420000.0);
    EXPECT_DOUBLE_EQ(s.eps_su, 0.005);
    EXPECT_DOUBLE_EQ(s.E_s, 2.1e8);
    Set_Old_Steel_In_Reinforcement_Record_KN(&s, 3);
    EXPECT_STREQ(s.name, "BSt 420 S (nicht mehr genormt!)");

    ConcreteRecordKN copy;
    Copy_Concrete_Record_KN(&copy, &c);
    // Compares every byte of the record, including the name's bytes after its terminator.
    EXPECT_EQ(memcmp(&copy, &c, sizeof c), 0);
}

/* The message keeps its spelling; ü and ö are the CP850 bytes. */
TEST(ConcreteKN, DefaultSettersTellWhyOnStandardOutput)
{
    OldConcreteRecordKN old;
    ::testing::internal::CaptureStdout();
    // The return value 1 reports that free values are not possible; the record is still filled,
    // with B25.
    EXPECT_EQ(Set_Default_Old_Concrete_KN(&old), 1);
    // The message has no line end at its close, so it could otherwise still sit in the stdio
    // buffer when the captured text is taken.
    fflush(stdout);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(),
              "Freie Betondef. f\x81r DIN 1045 (7.88) nicht m\x94glich!\nIntialiesierung mit B25.");
    EXPECT_STREQ(old.name, "B25");
    EXPECT_DOUBLE_EQ(old.beta_R, 17500.0);

    OldSteelRecordKN steel;
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(Set_Default_Old_Steel_KN(&steel), 1);
    fflush(stdout);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(),
              "Freie Stahldef. f\x81r DIN 1045 (7.88) nicht m\x94glich!\nIntialiesierung mit BSt 500 S.");
    EXPECT_DOUBLE_EQ(steel.third_value, 1.4);
}

// One strength in kN/m² with the two strains expected for it; compression is negative.
struct EpsCase {
    double f_ck;
    double eps_c1, eps_cu1;
};

/* Per-mille values of the class table: C20/25 −2.1, C25/30 −2.2,
   C30/37 −2.3; ε_cu1 −3.5 up to C50/60; C90/105 −2.95 and −3.0,
   C100/115 −3.0 and −3.0. */
static const EpsCase EPS_CASES[] = {
    {5000.0, -0.0018, -0.0035},                           /* up to C12/15 */
    {12000.0, -0.0018, -0.0035},
    {22500.0, (-0.0021 - 0.0022) / 2.0, -0.0035},         /* mean of C20/25 and C25/30 */
    {30000.0, -0.0023, -0.0035},                          /* on a class */
    {95000.0, (-0.00295 - 0.0030) / 2.0, -0.003},
    {100000.0, -0.003, -0.003},
    {150000.0, -0.003, -0.003},                           /* above C100/115 */
};

TEST(ConcreteKN, InterpolatesEpsC1BetweenClasses)
{
    for (const EpsCase& e : EPS_CASES) {
        double c1 = 0.0, cu1 = 0.0;
        Interpolate_Eps_c1_KN(&c1, &cu1, e.f_ck);
        EXPECT_NEAR(c1, e.eps_c1, 1e-15) << e.f_ck;
        EXPECT_NEAR(cu1, e.eps_cu1, 1e-15) << e.f_ck;
    }
}

TEST(ConcreteKN, TensileStrengthAgeAndPartialFactors)
{
    // 0.4 + 0.6 * 0.818 = 0.891; at the full density of 2200 the factor is 1.
    const double eta_1800 = 0.4 + 0.6 * 1800.0 / 2200.0;
    EXPECT_DOUBLE_EQ(Compute_Eta1(2200.0), 1.0);
    /* 0.3·30^(2/3) = 2.896 → 2.9 MN/m² */
    EXPECT_NEAR(Compute_Fctm_KN(30000.0, 2200.0), 2900.0, 1e-9);
    // The 0.7 is applied to the rounded mean: 0.7 * 2900 = 2030 kN/m².
    EXPECT_NEAR(Compute_Fctk005_KN(30000.0, 2200.0), 0.7 * 2900.0, 1e-9);
    // The density factor comes after the rounding to 0.1 MN/m²: 2900 * 0.891 = 2584 is not rounded
    // again.
    EXPECT_NEAR(Compute_Fctm_KN(30000.0, 1800.0), 2900.0 * eta_1800, 1e-9);
    /* 2.12·ln(1 + 68/10) = 4.355 → 4.4 MN/m² */
    EXPECT_NEAR(Compute_Fctm_KN(60000.0, 2200.0), 4400.0, 1e-9);
    /* 54999.6 counts as 55000: 2.12·ln(1 + 63/10) = 4.217 → 4.2 */
    EXPECT_NEAR(Compute_Fctm_KN(54999.6, 2200.0), 4200.0, 1e-9);
    /* the power law up to C50/60 and beyond it to just below 55000:
       0.3·52^(2/3) = 4.178 → 4.2 (the log law would give 2.12·ln 7 = 4.125 → 4.1);
       54999.4 counts as 54999: 0.3·54.999^(2/3) = 4.339 → 4.3 */
    EXPECT_NEAR(Compute_Fctm_KN(52000.0, 2200.0), 4200.0, 1e-9);
    EXPECT_NEAR(Compute_Fctm_KN(54999.4, 2200.0), 4300.0, 1e-9);

    // At 28 days the exponent s(1 - sqrt(28/t)) is 0, whatever s the type stands for.
    for (int type = 0; type <= 4; type++)
        EXPECT_DOUBLE_EQ(Compute_Beta_cc(28.0, type), 1.0) << type;
    // sqrt(28/7) = 2, so the exponent is simply -s: 0.38 for type 1 gives 0.684. Type 3 has 0.2,
    // and the unlisted type 9 gets 0.21.
    EXPECT_NEAR(Compute_Beta_cc(7.0, 1), std::exp(0.38 * (1.0 - 2.0)), 1e-15);
    EXPECT_NEAR(Compute_Beta_cc(7.0, 3), std::exp(0.2 * (1.0 - 2.0)), 1e-15);
    EXPECT_NEAR(Compute_Beta_cc(7.0, 9), std::exp(0.21 * (1.0 - 2.0)), 1e-15);
    EXPECT_DOUBLE_EQ(Compute_Beta_cc(1.0, 2), 1.0);       /* no age given */
    EXPECT_DOUBLE_EQ(Compute_Beta_cc(0.0, 2), 1.0);

    EXPECT_DOUBLE_EQ(Compute_Gamma_c_KN(30000.0, 0), 1.5);
    EXPECT_DOUBLE_EQ(Compute_Gamma_c_KN(30000.0, 1), 1.3);
    EXPECT_DOUBLE_EQ(Compute_Gamma_c_KN(30000.0, 4), 1.0);
    // Above the normal strengths the factor is raised: 1.1 - 100/500 = 0.9, and 1.5/0.9 = 1.667.
    EXPECT_NEAR(Compute_Gamma_c_KN(100000.0, 3), 1.5 / (1.1 - 100.0 / 500.0), 1e-12);
    EXPECT_DOUBLE_EQ(Compute_Gamma_s_KN(1), 1.0);
    EXPECT_DOUBLE_EQ(Compute_Gamma_s_KN(0), 1.15);
    // -(2 * 3)/4 = -1.5. A divisor as small as 9e-6 counts as zero and gives 0 instead of a huge
    // number.
    EXPECT_DOUBLE_EQ(Negative_Product_Ratio(2.0, 3.0, 4.0), -1.5);
    EXPECT_DOUBLE_EQ(Negative_Product_Ratio(2.0, 3.0, 9e-6), 0.0);
}

/* The factors come from the current annex's EN 1992 block, which holds the
   situations as persistent, fatigue, earthquake, accidental. */
class EC2FactorsKN : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The pointer leads to the block shared by the whole program, so the block is copied by
        // value here and put back in TearDown; otherwise the changed factors would reach later
        // tests.
        saved_ = *Get_NAD_EC2_Params();
        NadEc2Params* b = Get_NAD_EC2_Params();
        b->na_de_flag = 1;
        // The four values differ from each other, so a mix-up of the situations shows in the
        // result.
        const double gamma_c[4] = {1.5, 1.4, 1.3, 1.2};
        const double gamma_s[4] = {1.15, 1.1, 1.05, 1.0};
        memcpy(b->gamma_c, gamma_c, sizeof gamma_c);
        memcpy(b->gamma_s, gamma_s, sizeof gamma_s);
        b->gamma_c_sls = 1.01;
        b->gamma_s_sls = 1.02;
        b->alpha_cc = 0.85;
        b->alpha_ct = 0.9;
    }
    void TearDown() override { *Get_NAD_EC2_Params() = saved_; }

    NadEc2Params saved_;
};

TEST_F(EC2FactorsKN, TakesTheSituationsInItsOwnOrder)
{
    // Fetching the record loads the factors from the annex block; the getters below read that
    // loaded copy.
    const Ec2FactorsKN* f = Get_EC2_Factor_Record();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->block_code, 1);
    // In terms of the block's positions the order is 0, 3, 2, 1, 3; the accidental value appears
    // twice.
    const double gamma_c[5] = {1.5, 1.2, 1.3, 1.4, 1.2};  /* persistent, accidental, earthquake, fatigue, accidental */
    for (int i = 0; i < 5; i++)
        EXPECT_DOUBLE_EQ(Get_EC2_Gamma_c(i), gamma_c[i]) << i;
    // Indices 0 to 4 are the situations as for concrete, 5 and 6 the two serviceability factors, 7
    // and 8 alpha_cc and alpha_ct.
    const double steel[9] = {1.15, 1.0, 1.05, 1.1, 1.0, 1.01, 1.02, 0.85, 0.9};
    for (int i = 0; i < 9; i++)
        EXPECT_DOUBLE_EQ(Get_EC2_Steel_Factor(i), steel[i]) << i;
    // An index outside the table gives 0, so a caller must not divide by the result unchecked.
    EXPECT_DOUBLE_EQ(Get_EC2_Steel_Factor(9), 0.0);
    EXPECT_DOUBLE_EQ(Get_EC2_Steel_Factor(-1), 0.0);
    EXPECT_DOUBLE_EQ(Get_EC2_Gamma_c(5), 0.0);

    /* the getters keep the last load; f_cd and the block code load anew */
    Get_NAD_EC2_Params()->gamma_c[0] = 1.6;
    Get_NAD_EC2_Params()->na_de_flag = 0;
    // The block already holds 1.6, but no load has happened since, so the old 1.5 is returned.
    EXPECT_DOUBLE_EQ(Get_EC2_Gamma_c(0), 1.5);
    // 0.85 * 30000 / 1.6 = 15937.5. Since this call loads the block, the getter on the next line
    // sees 1.6 too.
    EXPECT_NEAR(Compute_Fcd_KN(30000.0, 0), 0.85 * 30000.0 / 1.6, 1e-9);
    EXPECT_DOUBLE_EQ(Get_EC2_Gamma_c(0), 1.6);
    EXPECT_EQ(Get_EC2_Block_Code(), 0);
    EXPECT_NEAR(Compute_Fcd_KN(30000.0, 1), 0.85 * 30000.0 / 1.2, 1e-9);
    // Position 3 of the block is the accidental factor, which serves as situation 1 in the calls.
    Get_NAD_EC2_Params()->gamma_c[3] = 0.0;
    EXPECT_DOUBLE_EQ(Compute_Fcd_KN(30000.0, 1), 0.0);    /* no factor: no design strength */
    EXPECT_DOUBLE_EQ(Compute_Fcd_KN(30000.0, 7), 0.0);
}

/* ---- Record files ---- */

namespace {

/* A file of data version 1 with the given records after it. */
FILE* Record_File(const std::string& records) { return Bytes_File(" 1.000000  # Datenversionsnummer\n" + records); }

// Clears the recorded messages before each test, which the count of exactly one message in the
// last test relies on.
struct ConcreteKNRecords : ::testing::Test {
    void SetUp() override { kwvtest::Reset(); }
    void TearDown() override { kwvtest::Reset(); }
};

// A record that matches no table class. The setter runs first so that the strains missing from the
// file, eps_c1 and eps_cu1, are defined too. The lightweight flag lets the density of 1800 survive
// reading, and the switch 0 goes with an E_cm of its own.
ConcreteRecordKN Own_Concrete()
{
    ConcreteRecordKN c;
    Set_Concrete_Class(&c, 3, 1, 1800.0);
    snprintf(c.name, sizeof c.name, "eigener Beton");
    c.f_ck = 25000.0;
    c.alpha = 0.85;
    c.eps_c2 = -0.002;
    c.eps_cu2 = -0.0035;
    c.n = 2.0;
    c.density = 1800.0;
    c.automatic_E = 0;
    c.E_cm = 2.5e7;
    return c;
}

void Expect_Same_Concrete(const ConcreteRecordKN& a, const ConcreteRecordKN& b)
{
    EXPECT_STREQ(a.name, b.name);
    EXPECT_EQ(a.lightweight, b.lightweight);
    EXPECT_EQ(a.automatic_E, b.automatic_E);
    /* " %e " keeps seven significant digits */
    const double values_a[] = {a.f_ck, a.alpha, a.eps_c2, a.eps_cu2, a.n, a.density, a.E_cm};
    const double values_b[] = {b.f_ck, b.alpha, b.eps_c2, b.eps_cu2, b.n, b.density, b.E_cm};
    // Rounding to seven significant digits shifts a value by at most half a unit in the seventh
    // digit, which is no more than 5e-7 of the value.
    for (int i = 0; i < 7; i++)
        EXPECT_NEAR(values_a[i], values_b[i], std::fabs(values_b[i]) * 5e-7) << i;
}

}

TEST_F(ConcreteKNRecords, WritesVersionLineAndOneLineOfFields)
{
    FILE* f = tmpfile();
    ASSERT_EQ(Begin_Record_Write(f, 1.0), 0);
    const ConcreteRecordKN c = Own_Concrete();
    EXPECT_EQ(Write_Concrete_Record_KN(&c), 0);
    ReinforcementRecordKN s;
    Set_Reinforcement_Grade(&s, 1);
    EXPECT_EQ(Write_Reinforcement_Record_KN(&s), 0);
    // A blank in a name is written as the byte 8C, so that the name stays one word between the
    // blanks separating the fields. The literals are split after \x8C because the B or 5 that
    // follows would be read as part of the hex number.
    EXPECT_EQ(File_Text(f), " 1.000000  # Datenversionsnummer\n"
                            " 1.200000 # Strukturversionsnummer\n"
                            " eigener\x8C" "Beton  2.500000e+04  8.500000e-01  -2.000000e-03  -3.500000e-03 "
                            " 2.000000e+00  1  1.800000e+03  0.000000e+00  0  2.500000e+07 \n"
                            " 1.000000 # Strukturversionsnummer\n"
                            " BSt\x8C" "500\x8C(B)  5.000000e+05  5.250000e+05  2.500000e-02  2.000000e+08 "
                            " 0.000000e+00 \n");
    fclose(f);
}

/* Written and read back through the record file: equal (ε_c1 and ε_cu1 are
   not stored and stay as the record had them). */
TEST_F(ConcreteKNRecords, RecordsReadBackEqual)
{
    // The three cover a free record, a normal class and a lightweight class after EN 1992 with an
    // empty name.
    ConcreteRecordKN written[3];
    written[0] = Own_Concrete();
    Set_Concrete_Class(&written[1], 4, 0, 2200.0);
    Set_Concrete_Class_EC2(&written[2], 8, 1, 1600.0);
    written[2].name[0] = '\0';                            /* an empty name: the marker */
    ReinforcementRecordKN steel[2];
    Set_Reinforcement_Grade_EC2(&steel[0], 0);
    Set_Old_Steel_In_Reinforcement_Record_KN(&steel[1], 0);

    FILE* f = tmpfile();
    ASSERT_EQ(Begin_Record_Write(f, 1.0), 0);
    for (const ConcreteRecordKN& c : written)
        ASSERT_EQ(Write_Concrete_Record_KN(&c), 0);
    for (const ReinforcementRecordKN& s : steel)
        ASSERT_EQ(Write_Reinforcement_Record_KN(&s), 0);
    // The same stream is used for both directions: go back to the start, then begin reading, which
    // takes the version line first.
    rewind(f);
    ASSERT_EQ(Begin_Record_Read(f, 1.0), 0);
    for (const ConcreteRecordKN& c : written) {
        ConcreteRecordKN r;
        // Starts from a different class, so a field that was not read would keep a C12/15 value
        // and show up in the comparison.
        Set_Concrete_Class(&r, 0, 0, 2200.0);
        ASSERT_EQ(Read_Concrete_Record_KN(&r), 0);
        Expect_Same_Concrete(r, c);
        EXPECT_DOUBLE_EQ(r.eps_c1, -0.0018);              /* C12/15 as it was */
    }
    for (const ReinforcementRecordKN& s : steel) {
        ReinforcementRecordKN r;
        Set_Reinforcement_Grade(&r, 1);
        ASSERT_EQ(Read_Reinforcement_Record_KN(&r), 0);
        EXPECT_STREQ(r.name, s.name);
        EXPECT_DOUBLE_EQ(r.f_yk, s.f_yk);
        EXPECT_DOUBLE_EQ(r.f_tk, s.f_tk);
        EXPECT_DOUBLE_EQ(r.eps_su, s.eps_su);
        EXPECT_DOUBLE_EQ(r.E_s, s.E_s);
    }
    EXPECT_DOUBLE_EQ(Get_Record_Version(), 1.0);          /* every structure version popped */
    fclose(f);
}

/* A record of the first versions begins with its name and has neither the
   automatic-E switch (1) nor E_cm (DIN 1045-1 from f_ck, times (ρ/2200)²
   for lightweight concrete); version 1.1 stored E_cm without the switch. */
TEST_F(ConcreteKNRecords, ReadsRecordsOfOlderVersions)
{
    // Five records follow one another: two concretes without a structure version, one of version
    // 1.1, one of version 1, and a steel without a version. Each read has to stop exactly where
    // the next record begins.
    FILE* f = Record_File(" mein\x8C" "Beton 30000 0.85 -0.002 -0.0035 2 0 1500 0\n"
                          " LC30/33 30000 0.8 -0.002 -0.0035 2 1 1800 0\n"
                          " 1.1 # Strukturversionsnummer\n C25/30 25000 0.85 -0.002 -0.0035 2 0 2200 0 3.1e7\n"
                          " 1 # Strukturversionsnummer\n C25/30 25000 0.85 -0.002 -0.0035 2 0 2200 0\n"
                          " BSt\x8C" "500\x8CS 500000 500000 0.005 2.1e8 0\n");
    ASSERT_EQ(Begin_Record_Read(f, 1.0), 0);
    ConcreteRecordKN c;
    Set_Concrete_Class(&c, 0, 0, 2200.0);
    // Set to 0 first, so that the 1 expected below can only come from the reader.
    c.automatic_E = 0;
    ASSERT_EQ(Read_Concrete_Record_KN(&c), 0);
    EXPECT_STREQ(c.name, "mein Beton");
    EXPECT_DOUBLE_EQ(c.f_ck, 30000.0);
    EXPECT_DOUBLE_EQ(c.density, 2200.0);                  /* normal weight: 2200 whatever is stored */
    EXPECT_EQ(c.automatic_E, 1);
    EXPECT_NEAR(c.E_cm, 9500000.0 * (0.8 + 38.0 / 440.0) * std::cbrt(38.0), 1e-6);

    ASSERT_EQ(Read_Concrete_Record_KN(&c), 0);
    EXPECT_STREQ(c.name, "LC30/33");
    EXPECT_EQ(c.lightweight, 1);
    EXPECT_DOUBLE_EQ(c.density, 1800.0);
    EXPECT_NEAR(c.E_cm,
                9500000.0 * (0.8 + 38.0 / 440.0) * std::cbrt(38.0) * (1800.0 / 2200.0) * (1800.0 / 2200.0), 1e-6);

    c.automatic_E = 0;
    ASSERT_EQ(Read_Concrete_Record_KN(&c), 0);            /* version 1.1 */
    EXPECT_EQ(c.automatic_E, 1);
    // The stored modulus is kept although the switch is now 1; the DIN formula would give another
    // value for f_ck 25000.
    EXPECT_DOUBLE_EQ(c.E_cm, 3.1e7);

    ASSERT_EQ(Read_Concrete_Record_KN(&c), 0);            /* version 1 */
    // f_cm = 33 and the factor 0.875 replace the 3.1e7 left by the record before.
    EXPECT_NEAR(c.E_cm, 9500000.0 * (0.8 + 33.0 / 440.0) * std::cbrt(33.0), 1e-6);

    ReinforcementRecordKN s;
    Set_Reinforcement_Grade(&s, 0);
    ASSERT_EQ(Read_Reinforcement_Record_KN(&s), 0);
    EXPECT_STREQ(s.name, "BSt 500 S");
    EXPECT_DOUBLE_EQ(s.E_s, 2.1e8);
    EXPECT_DOUBLE_EQ(Get_Record_Version(), 1.0);
    fclose(f);
}

/* A name is at most 49 characters: a longer one in the file is cut and the
   fields after it still read; a record whose name fills its field without
   an end is written with 49 characters. */
TEST_F(ConcreteKNRecords, NamesAreCutAt49Characters)
{
    // The 60 characters are read as one word and the last 11 dropped. Were they left in the
    // stream, they would be taken for f_ck.
    const std::string long_name(60, 'N');
    FILE* f = Record_File(" 1.2 # Strukturversionsnummer\n " + long_name +
                          " 30000 0.85 -0.002 -0.0035 2 0 2200 0 1 2.8e7\n " + long_name +
                          " 500000 525000 0.025 2e8 0\n");
    ASSERT_EQ(Begin_Record_Read(f, 1.0), 0);
    ConcreteRecordKN c;
    Set_Concrete_Class(&c, 0, 0, 2200.0);
    ASSERT_EQ(Read_Concrete_Record_KN(&c), 0);
    EXPECT_EQ(std::string(c.name), std::string(49, 'N'));
    EXPECT_DOUBLE_EQ(c.E_cm, 2.8e7);
    ReinforcementRecordKN s;
    Set_Reinforcement_Grade(&s, 0);
    ASSERT_EQ(Read_Reinforcement_Record_KN(&s), 0);       /* old form, cut as well */
    EXPECT_EQ(std::string(s.name), std::string(49, 'N'));
    EXPECT_DOUBLE_EQ(s.f_tk, 525000.0);
    fclose(f);

    f = tmpfile();
    ASSERT_EQ(Begin_Record_Write(f, 1.0), 0);
    memset(s.name, 'M', sizeof s.name);                   /* no terminating zero */
    ASSERT_EQ(Write_Reinforcement_Record_KN(&s), 0);
    // The name field has no end of its own here, so finding f_yk directly after 49 M's shows that
    // the writer limits the length itself.
    EXPECT_NE(File_Text(f).find(" " + std::string(49, 'M') + "  5.000000e+05 "), std::string::npos);
    fclose(f);
}

// The fields are appended to a version 1.2 record named C30/37.
struct BadRecord {
    const char* fields;   /* after the name */
};

/* Each stored number is checked where it is read: not finite or out of
   range is a read error, and the record keeps what it had. */
static const BadRecord BAD_CONCRETE[] = {
    {"nan 0.85 -0.002 -0.0035 2 0 2200 0 1 2.8e7"},
    {"30000 inf -0.002 -0.0035 2 0 2200 0 1 2.8e7"},
    {"-30000 0.85 -0.002 -0.0035 2 0 2200 0 1 2.8e7"},
    {"30000 0.85 -2 -0.0035 2 0 2200 0 1 2.8e7"},
    {"30000 0.85 -0.002 -0.0035 -1 0 2200 0 1 2.8e7"},
    {"30000 0.85 -0.002 -0.0035 2 2 2200 0 1 2.8e7"},      /* lightweight flag */
    {"30000 0.85 -0.002 -0.0035 2 1 1e6 0 1 2.8e7"},       /* density */
    {"30000 0.85 -0.002 -0.0035 2 0 2200 nan 1 2.8e7"},    /* reserved */
    {"30000 0.85 -0.002 -0.0035 2 0 2200 0 5 2.8e7"},      /* automatic-E switch */
    {"30000 0.85 -0.002 -0.0035 2 0 2200 0 1 -2.8e7"},
    {"30000 0.85 -0.002 -0.0035 2 0 2200 0 1"},            /* ends early */
    {"30000 0.85 x"},
};

TEST_F(ConcreteKNRecords, RefusesBadNumbersAndNewerRecords)
{
    for (const BadRecord& bad : BAD_CONCRETE) {
        FILE* f = Record_File(std::string(" 1.2 # Strukturversionsnummer\n C30/37 ") + bad.fields + "\n");
        ASSERT_EQ(Begin_Record_Read(f, 1.0), 0);
        ConcreteRecordKN c;
        Set_Concrete_Class(&c, 0, 0, 2200.0);
        // The copy is compared as a whole, so even an error in the last field must leave the name
        // and the earlier fields untouched; the reader may store nothing until all fields have
        // passed.
        const ConcreteRecordKN before = c;
        EXPECT_EQ(Read_Concrete_Record_KN(&c), 1) << bad.fields;
        EXPECT_EQ(memcmp(&c, &before, sizeof c), 0) << bad.fields;
        // The structure version has to be taken off again on the error path too, otherwise later
        // reads would run under 1.2.
        EXPECT_DOUBLE_EQ(Get_Record_Version(), 1.0) << bad.fields;
        fclose(f);
    }

    FILE* f = Record_File(" 1 # Strukturversionsnummer\n B500B 500000 525000 nan 2e8 0\n");
    ASSERT_EQ(Begin_Record_Read(f, 1.0), 0);
    ReinforcementRecordKN s;
    Set_Reinforcement_Grade(&s, 0);
    EXPECT_EQ(Read_Reinforcement_Record_KN(&s), 1);
    EXPECT_STREQ(s.name, "BSt 500 (A)");
    fclose(f);

    /* a record of a newer program is refused with the message, and the
       version stack stays as it was */
    f = Record_File(" 1.3 # Strukturversionsnummer\n C30/37 30000 0.85 -0.002 -0.0035 2 0 2200 0 1 2.8e7\n");
    ASSERT_EQ(Begin_Record_Read(f, 1.0), 0);
    ConcreteRecordKN c;
    Set_Concrete_Class(&c, 0, 0, 2200.0);
    EXPECT_EQ(Read_Concrete_Record_KN(&c), 1);
    EXPECT_STREQ(c.name, "C12/15");
    // Exactly one message: the bad numbers above are reported only through the return value, and
    // just the newer version speaks to the user.
    ASSERT_EQ(kwvtest::Messages().size(), 1u);
    EXPECT_EQ(kwvtest::Messages()[0].lines.at(0), "Alte Programmversion -> kann Daten nicht lesen!");
    EXPECT_DOUBLE_EQ(Get_Record_Version(), 1.0);
    fclose(f);
}

}  // namespace
}  // namespace material_concrete_kn_test
