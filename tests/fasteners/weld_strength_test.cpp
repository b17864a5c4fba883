#include "weld_fixture.h"

#include <cmath>

namespace fasteners_weld_strength_test {
namespace {

class WeldStrengthTest : public WeldTest {};

TEST_F(WeldStrengthTest, TwoS355Plates)
{
    SteelPlate p1 = Plate(GRADE_S355, 10), p2 = Plate(GRADE_S355, 10);
    /* f_u 490, β_w 0.9, γ_M2 1.25 */
    EXPECT_NEAR(Calc_Fillet_Weld_Strength(&p1, &p2, 0, 1.25, nullptr, 0), 490 / (0.9 * 1.25), 1e-9);            /* 435.6 */
    EXPECT_NEAR(Calc_Weld_Shear_Strength(&p1, &p2, 0, 1.25, nullptr, 0), 490 / (sqrt(3.0) * 0.9 * 1.25), 1e-9);  /* 251.5 */
    EXPECT_NEAR(Calc_Butt_Weld_Strength(&p1, &p2, 0, 1.25, nullptr, 0), 0.9 * 490 / 1.25, 1e-9);                 /* 352.8 */

    CaptureStream cap;
    Calc_Fillet_Weld_Strength(&p1, &p2, 0, 1.25, cap.Stream(), 2);
    EXPECT_EQ(cap.Text(), "Tragf\x84higkeit einer Kehlnaht (Bed.1):  f\xCE\\" "1w,d\xCEr = f\xCE\\u\xCEr / (\xBB\xCE\\w\xCEr\xCE/.\xCEr\xC0\xCE\\M2\xCEr) = 435.6 N/mm\xFD"
                          ",  f\xCE\\u\xCEr = 490.0 N/mm\xFD,  \xBB\xCE\\w\xCEr = 0.90\n");
}

TEST_F(WeldStrengthTest, WeakerPlateAndFillerMetal)
{
    SteelPlate p235 = Plate(GRADE_S235, 10), p460 = Plate(GRADE_S460_NL, 10);
    /* S235 is weaker: f_u 360, β_w 0.8 */
    EXPECT_NEAR(Calc_Fillet_Weld_Strength(&p460, &p235, 530, 1.25, nullptr, 0), 360 / (0.8 * 1.25), 1e-9);
    /* S460 with G46: f_u,mod = 0.25 * 540 + 0.75 * 530 = 532.5, β_w 0.85 */
    EXPECT_NEAR(Calc_Fillet_Weld_Strength(&p460, &p460, 530, 1.25, nullptr, 0), (0.25 * 540 + 0.75 * 530) / (0.85 * 1.25), 1e-9);
    /* without filler its own β_w (1.0) */
    EXPECT_NEAR(Calc_Fillet_Weld_Strength(&p460, &p460, 0, 1.25, nullptr, 0), 540 / (1.0 * 1.25), 1e-9);
    /* filler of G89: β_w 1.19 */
    EXPECT_NEAR(Calc_Weld_Shear_Strength(&p460, &p460, 940, 1.0, nullptr, 0), (0.25 * 540 + 0.75 * 940) / (sqrt(3.0) * 1.19), 1e-9);
}

/* With a filler metal on high-strength steel the line names what it
   computes with: f_u,mod = 0.25 f_u + 0.75 f_u,FM and the filler's β_w;
   on a plate below high strength the filler is not read and the plate's
   f_u and β_w are named. */
TEST_F(WeldStrengthTest, FillerLineNamesTheModifiedStrength)
{
    SteelPlate p460 = Plate(GRADE_S460_NL, 10), p355 = Plate(GRADE_S355, 10);
    CaptureStream shear, fillet, plain;
    /* f_u,mod = 0.25 * 540 + 0.75 * 530 = 532.5, β_w 0.85 */
    const double f_vw = Calc_Weld_Shear_Strength(&p460, &p460, 530, 1.25, shear.Stream(), 2);
    EXPECT_NEAR(f_vw, (0.25 * 540 + 0.75 * 530) / (sqrt(3.0) * 0.85 * 1.25), 1e-9);
    EXPECT_NE(shear.Text().find("f\xCE\\vw,d\xCEr = (f\xCE\\u,mod\xCEr/3"), std::string::npos) << shear.Text();
    EXPECT_NE(shear.Text().find(",  \xBB\xCE\\w\xCEr = 0.85 (Schwei\xE1zusatz)\n"
                                "  f\xCE\\u,mod\xCEr = 0.25\xCE/.\xCErf\xCE\\u\xCEr+0.75\xCE/.\xCErf\xCE\\u,FM\xCEr = 532.5 N/mm\xFD,  "
                                "f\xCE\\u,FM\xCEr = 530.0 N/mm\xFD\n"),
              std::string::npos)
        << shear.Text();
    EXPECT_EQ(shear.Text().find("f\xCE\\u\xCEr = 532.5"), std::string::npos) << shear.Text();
    Calc_Fillet_Weld_Strength(&p460, &p460, 530, 1.25, fillet.Stream(), 2);
    EXPECT_NE(fillet.Text().find("f\xCE\\1w,d\xCEr = f\xCE\\u,mod\xCEr / ("), std::string::npos) << fillet.Text();
    EXPECT_NE(fillet.Text().find("f\xCE\\u,mod\xCEr = 0.25"), std::string::npos) << fillet.Text();
    /* S355 (f_y 355 < 460): the filler is not read, f_u 490 and β_w 0.9 named */
    Calc_Weld_Shear_Strength(&p355, &p355, 530, 1.25, plain.Stream(), 2);
    EXPECT_NE(plain.Text().find("(f\xCE\\u\xCEr/3"), std::string::npos) << plain.Text();
    EXPECT_NE(plain.Text().find(",  f\xCE\\u\xCEr = 490.0 N/mm\xFD,  \xBB\xCE\\w\xCEr = 0.90\n"), std::string::npos)
        << plain.Text();
    EXPECT_EQ(plain.Text().find("u,mod"), std::string::npos) << plain.Text();
}

TEST_F(WeldStrengthTest, GermanAnnexThickPlate)
{
    SteelPlate thick = Plate(GRADE_S355, 50);
    ASSERT_EQ(thick.material.f_u, 470.0);
    EXPECT_NEAR(Calc_Fillet_Weld_Strength(&thick, &thick, 0, 1.25, nullptr, 0), 470 / (0.9 * 1.25), 1e-9);
    Set_NA_DE(1);
    /* NA-DE: the first-band f_u 490 for plates thicker than 40 mm */
    EXPECT_NEAR(Calc_Fillet_Weld_Strength(&thick, &thick, 0, 1.25, nullptr, 0), 490 / (0.9 * 1.25), 1e-9);
    EXPECT_NEAR(Calc_Weld_Shear_Strength(&thick, &thick, 0, 1.25, nullptr, 0), 490 / (sqrt(3.0) * 0.9 * 1.25), 1e-9);
}

TEST_F(WeldStrengthTest, NoPartialFactorGivesZero)
{
    SteelPlate p = Plate(GRADE_S355, 10);
    CaptureStream cap;
    EXPECT_EQ(Calc_Fillet_Weld_Strength(&p, &p, 0, 0.0, cap.Stream(), 2), 0.0);
    EXPECT_EQ(Calc_Weld_Shear_Strength(&p, &p, 0, 0.0, cap.Stream(), 2), 0.0);
    EXPECT_EQ(Calc_Butt_Weld_Strength(&p, &p, 0, 0.0, cap.Stream(), 2), 0.0);
    EXPECT_EQ(cap.Text(), "");
    /* flat products carry β_w = 0: no division either */
    p.material.beta_w = 0.0;
    EXPECT_EQ(Calc_Fillet_Weld_Strength(&p, &p, 0, 1.25, nullptr, 0), 0.0);
}

TEST_F(WeldStrengthTest, ConnectionResistances)
{
    c.plate1 = Plate(GRADE_S355, 10);
    c.plate2 = Plate(GRADE_S355, 10);
    c.weld.a = 5;
    CaptureStream cap;
    EXPECT_EQ(Calc_Weld_Resistance_Simplified(&c, cap.Stream(), 1), 0);
    /* F_w,Rd = f_vw,d a = 490 / (√3 0.9 1.25) * 5, per metre */
    EXPECT_NEAR(c.F_w_Rd, 490 / (sqrt(3.0) * 0.9 * 1.25) * 5 * 1000, 1.0);      /* 1257341 */
    EXPECT_EQ(cap.Text(), "Tragf\x84higkeit einer Schwei\xE1naht:  F\xCE\\w,Rd\xCEr = f\xCE\\vw,d\xCEr\xCE/.\xCEra = 1257.34 kN/m"
                          ",  f\xCE\\vw,d\xCEr = 251.5 N/mm\xFD,  a = 5.0 mm\n");

    /* plate 2 weaker: its number in the shear strength line */
    c.plate2 = Plate(GRADE_S235, 10);
    CaptureStream cap2;
    Calc_Connection_Weld_Shear_Strength(&c, cap2.Stream());
    EXPECT_NE(cap2.Text().find(",  f\xCE\\u\xCEr = 360.0 N/mm\xFD (Blech 2)\n"), std::string::npos) << cap2.Text();

    /* butt weld: 0.9 f_u a / γ_M2 of the weaker plate */
    c.weld.weld_type = WELD_BUTT;
    c.weld.full_penetration = 1;
    c.weld.a = 10;
    EXPECT_EQ(Calc_Weld_Resistance(&c, nullptr, 0), 0);
    EXPECT_NEAR(c.F_w_Rd, 0.9 * 360 * 10 / 1.25 * 1000, 1e-6);

    /* γ_M2 0: zero resistance, no division */
    factors.annex.gamma_M2 = 0.0;
    EXPECT_EQ(Calc_Butt_Weld_Resistance(&c, nullptr, 0), 0);
    EXPECT_EQ(c.F_w_Rd, 0.0);
    c.weld.weld_type = WELD_FILLET;
    EXPECT_EQ(Calc_Weld_Resistance_Simplified(&c, nullptr, 0), 0);
    EXPECT_EQ(c.F_w_Rd, 0.0);
    EXPECT_EQ(c.f_vw_d, 0.0);
}

TEST_F(WeldStrengthTest, FactorsFromTheAnnex)
{
    factors.take_from_annex = 1;
    factors.annex.gamma_M2 = 9.0;
    EXPECT_NEAR(Weld_Connection_Gamma_M2(&c), 1.25, 1e-12);   /* refreshed from the current annex */
}

TEST_F(WeldStrengthTest, ConnectionFillerMetalOnHighStrengthSteel)
{
    c.plate1 = Plate(GRADE_S460_NL, 10);
    c.plate2 = Plate(GRADE_S460_NL, 10);
    c.weld.filler_given = 1;
    c.weld.filler_index = 1;          /* G46: β_w 0.85 by its index */
    c.weld.f_u_fm = 530;
    CaptureStream cap;
    /* f_u,mod = 0.25 * 540 + 0.75 * 530 = 532.5 */
    EXPECT_NEAR(Calc_Connection_Weld_Shear_Strength(&c, cap.Stream()), 532.5 / sqrt(3.0) / (0.85 * 1.25), 1e-9);
    EXPECT_EQ(cap.Text(), "Scherfestigkeit:  f\xCE\\vw,d\xCEr = (f\xCE\\u,mod\xCEr/3\xCE/1/2\xCEr) / (\xBB\xCE\\w\xCEr\xCE/.\xCEr\xC0\xCE\\M2\xCEr) = 289.4 N/mm\xFD"
                          ",  \xBB\xCE\\w\xCEr = 0.85\n  f\xCE\\u,mod\xCEr = 0.25\xCE/.\xCErf\xCE\\u\xCEr+0.75\xCE/.\xCErf\xCE\\u,FM\xCEr = 532.5 N/mm\xFD"
                          ",  f\xCE\\u,FM\xCEr = 530.0 N/mm\xFD,  f\xCE\\u\xCEr = 540.0 N/mm\xFD\n");
    /* a user filler strength takes β_w by the thresholds: 600 -> 1.09 */
    c.weld.filler_user = 1;
    c.weld.f_u_fm = 600;
    EXPECT_NEAR(Calc_Connection_Weld_Shear_Strength(&c, nullptr), (0.25 * 540 + 0.75 * 600) / sqrt(3.0) / (1.09 * 1.25), 1e-9);
    /* the butt weld resistance: f_u,mod = 0.85 (0.9 f_u) + 0.15 f_u,FM */
    c.weld.weld_type = WELD_BUTT; c.weld.full_penetration = 1; c.weld.a = 10;
    Calc_Butt_Weld_Resistance(&c, nullptr, 0);
    EXPECT_NEAR(c.F_w_Rd, (0.85 * 0.9 * 540 + 0.15 * 600) * 10 / 1.25 * 1000, 1e-6);
}

}  // namespace
}  // namespace fasteners_weld_strength_test
