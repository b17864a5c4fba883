/* Concrete and reinforcement values and the concrete material of plates and
   anchors, against hand calculations after EN 1992-1-1 Table 3.1 and
   section 11, DIN 1045-1 and the tabulated classes. */
#include "material/concrete.h"
#include "material/concrete_material.h"
#include "material/steel_material.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

namespace material_concrete_test {
namespace {

// Class numbers as the functions expect them. B35 is one of the old classes 0 to 4, and FREE is
// the last number with a name. OE_B40 has the same f_ck of 30 as C30_37, so strength alone can't
// tell the two apart.
enum { C20_25 = 7, C30_37 = 9, C35_45 = 10, C50_60 = 13, B35 = 2, OE_B40 = 25, FREE = 30 };

TEST(ConcreteValues, EN1992NormalWeightC30)
{
    // The first argument picks the design code. In these tests 0 is DIN 1045, 1 DIN 1045-1, 2
    // DIN-Fachbericht, 3 ÖNORM and 4 EN 1992-1-1.
    EXPECT_EQ(Get_Concrete_Fck(4, C30_37), 30.0);
    EXPECT_EQ(Get_Concrete_Fcm(4, 30, 2200), 38.0);
    double E_c0 = 0;
    // E_cm is returned and E_c0 comes back through the pointer. The base 3.8 is f_cm / 10 with
    // f_cm = 30 + 8.
    const double E_cm = Get_Concrete_Ecm(4, C30_37, 30, 2200, &E_c0);
    EXPECT_NEAR(E_cm, 22000 * std::pow(3.8, 0.3), 1e-6);
    EXPECT_NEAR(E_c0, 1.05 * 22000 * std::pow(3.8, 0.3), 1e-6);
    // The separate getter must agree with the pointer output above: 1.05 · 22000 = 23100.
    EXPECT_NEAR(Get_Concrete_Ec0(4, C30_37, 30, 2200), 23100 * std::pow(3.8, 0.3), 1e-6);
    EXPECT_NEAR(Get_Concrete_Fctm(4, C30_37, 30, 2200, 0), 0.3 * std::pow(30, 2.0 / 3.0), 1e-9);
    EXPECT_NEAR(Get_Concrete_Scaled_Fctm(4, C30_37, 30, 2200, 0), 1.575 * 0.3 * std::pow(30, 2.0 / 3.0), 1e-9);
    double cu = 0;
    // Strains are in per mille and negative in compression. The return value is the strain at peak
    // stress, and the pointer receives the ultimate strain.
    EXPECT_EQ(Get_Concrete_Eps_c2(4, C30_37, 30, 2200, &cu), -2.0);
    EXPECT_EQ(cu, -3.5);
    EXPECT_EQ(Get_Concrete_Exponent_n(4, C30_37, 30), 2.0);
    /* ε_c1 = -0.7 f_cm^0.31 */
    EXPECT_NEAR(Get_Concrete_Eps_c1(4, C30_37, 30, 2200, &cu), -0.7 * std::pow(38, 0.31), 1e-12);
    EXPECT_EQ(cu, -3.5);
    EXPECT_EQ(Get_Concrete_Eps_c3(4, C30_37, 30, 2200, &cu), -1.75);
    EXPECT_EQ(cu, -3.5);
}

TEST(ConcreteValues, EN1992HighStrength)
{
    double cu = 0;
    /* f_ck 90: 40^0.53 = 7.065 > 7.0588, so ε_c2 = -2.6; ε_cu2 = -(2.6 + 0) */
    EXPECT_EQ(Get_Concrete_Eps_c2(4, 18, 90, 2200, &cu), -2.6);
    EXPECT_NEAR(cu, -2.6, 1e-12);
    EXPECT_NEAR(Get_Concrete_Exponent_n(4, 18, 90), 1.4, 1e-12);
    // Above f_ck 50 the logarithmic formula replaces the power of 2/3: 1 + f_cm / 10 = 1 + 98 / 10
    // = 10.8.
    EXPECT_NEAR(Get_Concrete_Fctm(4, 18, 90, 2200, 0), 2.12 * std::log(10.8), 1e-12);
    /* f_ck 80: ε_c2 = -(2.0 + 0.085 · 30^0.53), ε_cu2 = -(2.6 + 35 · 0.1^4) */
    EXPECT_NEAR(Get_Concrete_Eps_c2(4, 17, 80, 2200, &cu), -(2.0 + 0.085 * std::pow(30, 0.53)), 1e-12);
    EXPECT_NEAR(cu, -(2.6 + 35 * 1e-4), 1e-12);
    /* f_ck 60: ε_c3 = 1.75 + 0.01375 · 10, ε_cu3 = 2.6 */
    EXPECT_NEAR(Get_Concrete_Eps_c3(4, 15, 60, 2200, &cu), -(1.75 + 0.1375), 1e-12);
    EXPECT_NEAR(cu, -2.6, 1e-12);
    // The straight line would give 1.75 + 0.01375 · 50 = 2.4375 at f_ck 100, so the expected 2.4
    // checks the upper limit.
    EXPECT_NEAR(Get_Concrete_Eps_c3(-1, -1, 100, 2200, &cu), -2.4, 1e-12);
    /* ε_c1: f_cm 98, 98^0.31 = 4.14 > 4 gives -2.8; ε_cu1 = -(2.8 + 0) */
    EXPECT_EQ(Get_Concrete_Eps_c1(4, 18, 90, 2200, &cu), -2.8);
    EXPECT_NEAR(cu, -2.8, 1e-12);
}

TEST(ConcreteValues, LightweightConcrete)
{
    // The reduction is 1 at 2200 kg/m³ and about 0.891 at 1800. The ultimate strain below is then
    // 0.891 · 3.5 = 3.118, so the lower bound of 2.0 doesn't govern.
    const double eta1 = 0.4 + 0.6 * 1800.0 / 2200.0;
    EXPECT_NEAR(Get_Concrete_Fctm(4, C30_37, 30, 1800, 0), eta1 * 0.3 * std::pow(30, 2.0 / 3.0), 1e-9);
    double cu = 0;
    Get_Concrete_Eps_c2(4, C30_37, 30, 1800, &cu);
    EXPECT_NEAR(cu, -std::max(eta1 * 3.5, 2.0), 1e-12);
    /* E_cm scaled by (ρ/2200)² */
    EXPECT_NEAR(Get_Concrete_Ecm(4, C30_37, 30, 1800, nullptr),
                22000 * std::pow(3.8, 0.3) * (1800.0 / 2200) * (1800.0 / 2200), 1e-6);
    /* mean strength of lightweight concrete between 12 and 20 rises from f_ck + 5 to f_ck + 8 */
    EXPECT_NEAR(Get_Concrete_Fcm(4, 12, 1800), 17.0, 1e-12);
    // At f_ck 16 the sum is 16 + 4 · 0.25 + 5 = 22. This is slightly below the 22.5 of a straight
    // line between 17 and 28, so the rise is not linear.
    EXPECT_NEAR(Get_Concrete_Fcm(4, 16, 1800), 16 + 4 * (4.0 / 32 + 1.0 / 8) + 5, 1e-12);
    EXPECT_NEAR(Get_Concrete_Fcm(4, 20, 1800), 28.0, 1e-12);
    // Normal density keeps the plain f_ck + 8 for the same strength. Below 12, the next check but
    // one expects lightweight concrete to get no addition at all.
    EXPECT_NEAR(Get_Concrete_Fcm(4, 16, 2200), 24.0, 1e-12);
    EXPECT_NEAR(Get_Concrete_Fcm(4, 10, 1800), 10.0, 1e-12);
    /* ε_c1 = ε_cu1 = -1000 f_cm / E_cm with the same mean strength */
    const double f_cm = 16 + 4 * (4.0 / 32 + 1.0 / 8) + 5;
    // The modulus still takes f_cm as 16 + 8 = 24, hence the base 2.4, while the strain uses the
    // lightweight mean strength of 22. Mixing up the two would shift the result of about -1.149.
    const double E_cm = 22000 * std::pow(2.4, 0.3) * (1800.0 / 2200) * (1800.0 / 2200);
    EXPECT_NEAR(Get_Concrete_Eps_c1(4, -1, 16, 1800, &cu), -1000 * f_cm / E_cm, 1e-9);
    EXPECT_NEAR(cu, -1000 * f_cm / E_cm, 1e-9);
}

TEST(ConcreteValues, OtherCodes)
{
    /* DIN 1045-1, C50/60: E_c0 = 9500 · 58^(1/3), α_i = 0.8 + 58/440 */
    double E_c0 = 0;
    const double E_cm = Get_Concrete_Ecm(1, C50_60, 50, 2200, &E_c0);
    EXPECT_NEAR(E_c0, 9500 * std::cbrt(58.0), 1e-6);
    EXPECT_NEAR(E_cm, (0.8 + 58.0 / 440) * 9500 * std::cbrt(58.0), 1e-6);
    // 0.8 + 90 / 440 = 1.0045 would make E_cm larger than E_c0, so the ratio stops at 1.
    EXPECT_EQ(Get_Concrete_Ecm_Ratio(1, 90), 1.0);
    EXPECT_NEAR(Get_Concrete_Ecm_Ratio(4, 38), 1 / 1.05, 1e-15);
    EXPECT_EQ(Get_Concrete_Ecm_Ratio(2, 38), 1.0);
    /* DIN-Fachbericht: both moduli 9500 f_cm^(1/3) */
    EXPECT_NEAR(Get_Concrete_Ecm(2, C30_37, 30, 2200, &E_c0), 9500 * std::cbrt(38.0), 1e-6);
    EXPECT_NEAR(E_c0, 9500 * std::cbrt(38.0), 1e-6);

    /* ÖNORM, Ö-B40: tabulated E and f_ctm, τ_d 0.28 */
    EXPECT_EQ(Get_Concrete_Ecm(3, OE_B40, 30, 2200, &E_c0), 32500.0);
    EXPECT_EQ(E_c0, 32500.0);
    EXPECT_EQ(Get_Concrete_Fctm(3, OE_B40, 30, 2200, 0), 3.0);
    EXPECT_EQ(Get_Concrete_Tau_d(OE_B40, 30), 0.28);
    EXPECT_NEAR(Get_Concrete_Tau_d(C30_37, 30), 0.09 * std::cbrt(30.0), 1e-12);

    /* DIN 1045, B35: β_WN 35, E 34000, f_ctm 0.25 · 35^(2/3); class 7 has none */
    EXPECT_EQ(Get_Concrete_Fck(0, B35), 35.0);
    // The same class number has a different strength under another code: 35 as β_WN, but 28 as
    // f_ck. Code and class therefore have to be passed together.
    EXPECT_EQ(Get_Concrete_Fck(4, B35), 28.0);
    EXPECT_EQ(Get_Concrete_Ecm(0, B35, 35, 2200, nullptr), 34000.0);
    EXPECT_NEAR(Get_Concrete_Fctm(0, B35, 35, 2200, 0), 0.25 * std::pow(35, 2.0 / 3.0), 1e-12);
    double cu = 0;
    EXPECT_EQ(Get_Concrete_Eps_c2(0, B35, 35, 2200, &cu), -2.0);
    EXPECT_EQ(Get_Concrete_Eps_c3(0, B35, 35, 2200, &cu), -1.35);
    EXPECT_EQ(Get_Concrete_Ecm(0, C20_25, 20, 2200, nullptr), 0.0);
    // The last argument is the value handed back when the class has no tensile strength under the
    // chosen code. The modulus has no such fallback and gives 0.
    EXPECT_EQ(Get_Concrete_Fctm(0, C20_25, 20, 2200, 1.23), 1.23);
    EXPECT_EQ(Get_Concrete_Fck(4, 31), 0.0);
    EXPECT_EQ(Get_Concrete_Fck(0, C20_25), 0.0);
}

TEST(ConcreteValues, FreeClassLookup)
{
    double cu = 0;
    /* f_ck 31: first list value + 0.1 above 31 is 35 (C35/45) */
    EXPECT_EQ(Find_Concrete_Fck_Position(31), C35_45 - 5);
    // A free class has no table row of its own, so the strain is that of the class found by
    // strength, here C35/45.
    EXPECT_EQ(Get_Concrete_Eps_c1(1, FREE, 31, 2200, &cu), -2.4);
    /* f_ck 30 matches C30/37 exactly, not Ö-B40 of the same strength */
    EXPECT_EQ(Find_Concrete_Fck_Position(30), C30_37 - 5);
    // Positions count from class 5, so 23 means class 28. Position 24 is the result for a strength
    // that no entry covers.
    EXPECT_EQ(Find_Concrete_Fck_Position(41.3), 23);
    /* f_ck 120: nothing fits, the fallbacks */
    EXPECT_EQ(Find_Concrete_Fck_Position(120), 24);
    EXPECT_EQ(Get_Concrete_Eps_c2(1, FREE, 120, 2200, &cu), -2.0);
    EXPECT_EQ(cu, -3.5);
    EXPECT_EQ(Get_Concrete_Eps_c3(1, FREE, 120, 2200, &cu), -2.0);
    EXPECT_EQ(Get_Concrete_Exponent_n(1, FREE, 120), 2.0);
    EXPECT_EQ(Get_Concrete_Exponent_n(1, FREE, 70), 1.8);

    // A strength between two classes goes up to the next one, with a small tolerance: 25.05 still
    // counts as class 1, but 35.2 is past B35 (class 2) and gives 3. Class 4 also takes what lies
    // above the list.
    struct { double beta; int cls; } old[] = { { 15, 0 }, { 20, 1 }, { 25.05, 1 }, { 35.2, 3 }, { 60, 4 } };
    for (const auto& c : old)
        EXPECT_EQ(Get_Old_Class_By_Strength(c.beta), c.cls) << c.beta;
}

TEST(ConcreteValues, PartialFactorsAndKFactor)
{
    double gc = 0, gs = 0;
    Get_Concrete_Partial_Factors(1, 60, 0, &gc, &gs, nullptr);
    // For f_ck 60 the divisor is 1.1 - 0.12 = 0.98, which raises γ_c to about 1.531. The steel
    // factor is not affected.
    EXPECT_NEAR(gc, 1.5 / (1.1 - 0.002 * 60), 1e-12);
    EXPECT_EQ(gs, 1.15);
    // Marker values that no case returns, so an unwanted write in the next call would show.
    gc = 7;
    gs = 8;
    Get_Concrete_Partial_Factors(4, 30, 2, &gc, &gs, nullptr);   /* outputs untouched */
    EXPECT_EQ(gc, 7.0);
    EXPECT_EQ(gs, 8.0);
    Get_Concrete_Partial_Factors(4, 30, 1, &gc, &gs, nullptr);
    EXPECT_EQ(gc, 1.2);
    EXPECT_EQ(gs, 1.0);
    NadEc2Params block;
    // Zeroed first, so that each expected factor can only come from an entry set below. Situation
    // 1 reads index 3 of the arrays, not index 1, and situation 3 reads the sls pair.
    memset(&block, 0, sizeof block);
    block.gamma_c[0] = 1.45;
    block.gamma_s[0] = 1.1;
    block.gamma_c[3] = 1.3;
    block.gamma_s[3] = 1.05;
    block.gamma_c_sls = 1.01;
    block.gamma_s_sls = 1.02;
    Get_Concrete_Partial_Factors(21, 30, 0, &gc, &gs, &block);
    EXPECT_EQ(gc, 1.45);
    EXPECT_EQ(gs, 1.1);
    Get_Concrete_Partial_Factors(4, 30, 1, &gc, &gs, &block);
    EXPECT_EQ(gc, 1.3);
    EXPECT_EQ(gs, 1.05);
    Get_Concrete_Partial_Factors(4, 30, 3, &gc, &gs, &block);
    EXPECT_EQ(gc, 1.01);
    EXPECT_EQ(gs, 1.02);
    // γ_c is an input as well as an output here: situation 2 under DIN 1045-1 rescales the
    // caller's value, so it must be set before the call.
    gc = 1.5;
    Get_Concrete_Partial_Factors(1, 70, 2, &gc, &gs, nullptr);   /* rescaled by k = 0.96 */
    EXPECT_NEAR(gc, 1.5 / 0.96, 1e-12);
    Get_Concrete_Partial_Factors(0, 30, 0, &gc, &gs, nullptr);
    EXPECT_EQ(gc, 1.0);
    EXPECT_EQ(gs, 1.0);

    EXPECT_NEAR(Get_Plain_Concrete_Gamma_c(0, 60, 1.5), 1.8 / 0.98, 1e-12);
    EXPECT_NEAR(Get_Plain_Concrete_Gamma_c(2, 30, 1.5), 1.8, 1e-12);
    // At f_ck 600 the divisor 1.1 - 1.2 = -0.1 would give a negative factor, so the passed 1.5
    // comes back instead.
    EXPECT_EQ(Get_Plain_Concrete_Gamma_c(0, 600, 1.5), 1.5);

    /* k = 1.05 E_cm |ε_c1| / f_cm (EN 1992-1-1 3.1.5) */
    EXPECT_NEAR(Get_Concrete_K_Factor(4, 38, 32837, -2.2), 1.05 * 32837 * 2.2 / 38 / 1000, 1e-12);
    // The formula gives only 1.05 · 1000 · 2.2 / 38000 = 0.061, so the lower limit of 1.05
    // applies.
    EXPECT_EQ(Get_Concrete_K_Factor(4, 38, 1000, -2.2), 1.05);
    // DIN 1045-1 goes back to E_c0 by dividing E_cm by α_i = 0.886, in place of the factor 1.05.
    // The result is about 2.05.
    EXPECT_NEAR(Get_Concrete_K_Factor(1, 38, 30000, -2.3), 30000 / (0.8 + 38.0 / 440) * 2.3 / 38 / 1000, 1e-12);
}

TEST(ConcreteValues, NamesAndReinforcement)
{
    EXPECT_STREQ(Get_Concrete_Class_Name(C20_25), " C20/25");
    EXPECT_STREQ(Get_Concrete_Class_Name(0), " B15");
    // The Ö is the single byte 0x99, not UTF-8. The leading blank belongs to the names of the
    // listed classes.
    EXPECT_STREQ(Get_Concrete_Class_Name(OE_B40), " \x99-B40");
    EXPECT_STREQ(Get_Concrete_Class_Name(30), "frei");
    EXPECT_STREQ(Get_Concrete_Class_Name(31), "");
    EXPECT_STREQ(Get_Concrete_Class_Name(-1), "");
    EXPECT_STREQ(Get_Reinforcement_Grade_Name(13, 1), "Biegebemessung");
    EXPECT_STREQ(Get_Reinforcement_Grade_Name(13, 0), "frei");
    EXPECT_STREQ(Get_Reinforcement_Grade_Name(4, 0), " B500B    ");
    EXPECT_STREQ(Get_Reinforcement_Grade_Name(14, 0), "");

    double eps = 0;
    EXPECT_EQ(Get_Reinforcement_Fyk(1), 420.0);
    EXPECT_EQ(Get_Reinforcement_Fyk(13), 0.0);
    EXPECT_NEAR(Get_Reinforcement_Ftk(4, 500, &eps), 1.08 * 500, 1e-12);
    EXPECT_EQ(eps, 50.0);
    EXPECT_EQ(Get_Reinforcement_Ftk(1, 420, &eps), 420.0);
    EXPECT_EQ(eps, 5.0);
    // Grade 13 has no strain of its own: f_tk equals the passed f_yk and the output stays as the
    // caller left it, which the -1 makes visible.
    eps = -1;
    EXPECT_EQ(Get_Reinforcement_Ftk(13, 510, &eps), 510.0);
    EXPECT_EQ(eps, -1.0);
    EXPECT_EQ(Get_Reinforcement_Es(0), 210000.0);
    EXPECT_EQ(Get_Reinforcement_Es(5), 60000.0);
    EXPECT_EQ(Get_Reinforcement_Es(13), 0.0);
    EXPECT_EQ(Get_Reinforcement_Ductility_B(8), 1.0);
    EXPECT_EQ(Get_Reinforcement_Ductility_B(7), 0.0);

    EXPECT_STREQ(Format_Exponent_n(-1), "  --- ");
    EXPECT_STREQ(Format_Exponent_n(100), " Block");
    // The number has the same width of six characters as the two texts above, so columns stay
    // aligned.
    EXPECT_EQ(std::string(Format_Exponent_n(1.4)).size(), 6u);
    EXPECT_STREQ(Format_Exponent_n(1.4), "  1.40");
    EXPECT_NEAR(Compute_Exponential_Approach(2.7), 40000 * (1 - std::exp(-1.0)), 1e-9);
    EXPECT_EQ(Get_Kind_Factor(1, 1), 2.5);
    EXPECT_EQ(Get_Kind_Factor(1, 0), 3.0);
    EXPECT_EQ(Select_Percent_Or_24(0, 1, 50), 1.5);
    EXPECT_EQ(Select_Percent_Or_24(1, 0, 50), 24.0);
}

TEST(ConcreteMaterial, InitAndFromClass)
{
    SteelMaterial m;
    memset(&m, 0, sizeof m);
    // Set to a nonzero value so that the check below proves the initialisation clears it.
    m.user_values = 1;
    Init_Concrete_Material(&m);
    EXPECT_EQ(m.user_values, 0);
    EXPECT_EQ(m.grade_index, 7);
    EXPECT_STREQ(m.designation, " C20/25");
    // In a concrete record f_y holds f_ck, not a yield strength.
    EXPECT_EQ(m.f_y, 20.0);
    EXPECT_NEAR(m.E, 22000 * std::pow(2.8, 0.3), 1e-6);   /* f_cm 28 */

    m.grade_index = B35;   /* the old class under EN 1992-1-1: f_ck 28 */
    Set_Concrete_From_Class(&m);
    EXPECT_EQ(m.f_y, 28.0);
    EXPECT_NEAR(m.E, 22000 * std::pow(3.6, 0.3), 1e-6);
    EXPECT_STREQ(m.designation, " B35");

    // With user values set, the strength and modulus entered by hand survive. Only the designation
    // is blanked, although grade_index still names B35.
    m.user_values = 1;
    m.f_y = 33.3;
    m.E = 12345;
    Set_Concrete_From_Class(&m);
    EXPECT_STREQ(m.designation, " ");
    EXPECT_EQ(m.f_y, 33.3);
    EXPECT_EQ(m.E, 12345.0);
}

/* The block of a concrete read back into a concrete record stays concrete:
   the reader's material check takes neither a steel grade's strengths nor
   its modulus for the class number, and keeps E_cm, nu and G as stored. */
TEST(ConcreteMaterial, ReadBackBlockKeepsTheConcreteKind)
{
    SteelMaterial written;
    Init_Concrete_Material(&written);
    written.grade_index = C30_37;
    Set_Concrete_From_Class(&written);
    written.nu = 0.2;                        /* concrete, EN 1992-1-1 3.1.3 */
    // G is derived from E, so it has to follow Set_Concrete_From_Class, which fills E from the
    // class.
    written.G = written.E / (2 * (1 + 0.2));
    FILE* f = tmpfile();
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(Write_Steel_Material(f, &written), 0);
    // C requires repositioning between writing and reading on the same stream, and the block has
    // to be read from its start.
    rewind(f);
    SteelMaterial back;
    // The record must already be concrete before the read. Its default class differs from the
    // written one, so the class number checked below can only come from the block.
    Init_Concrete_Material(&back);           /* C20/25 until the block says otherwise */
    ASSERT_EQ(Read_Steel_Material(f, &back), 0);
    fclose(f);
    EXPECT_EQ(back.kind, MATERIAL_KIND_CONCRETE);
    EXPECT_EQ(back.grade_index, C30_37);
    EXPECT_EQ(back.equivalent_grade, C30_37);
    EXPECT_NEAR(back.E, 22000 * std::pow(3.8, 0.3), 1e-3);   /* f_cm = 30 + 8 */
    EXPECT_EQ(back.nu, 0.2);
    EXPECT_NEAR(back.G, 22000 * std::pow(3.8, 0.3) / 2.4, 1e-3);
    EXPECT_EQ(back.f_y, 20.0);               /* f_ck is not in the block: the record's, no steel grade's */
    // The name comes back padded with blanks, so comparing it with the unpadded class name would
    // fail.
    EXPECT_STREQ(back.designation, " C30/37                  ");
}

}  // namespace
}  // namespace material_concrete_test
