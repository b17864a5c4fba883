#include "weld_fixture.h"

#include <cmath>

namespace fasteners_weld_check_test {
namespace {

class WeldCheckTest : public WeldTest {};

TEST_F(WeldCheckTest, ForcesOnTheWeldArea)
{
    Standard_Fillet(0);
    c.l_eff = 100;
    CaptureStream cap;
    ASSERT_EQ(Calc_Weld_Forces(&c, cap.Stream(), 2), 0);
    /* per weld F_N = 50000 / 100 = 500 N/mm; ψ = 45°: 500 sin 45° */
    EXPECT_NEAR(c.F_sigma_perp, 500 * sin(M_PI / 4) * 1000, 0.1);      /* 353553.4 N/m */
    EXPECT_NEAR(c.F_tau_perp, 500 * cos(M_PI / 4) * 1000, 0.1);
    EXPECT_EQ(c.F_tau_par, 0.0);
    EXPECT_NE(cap.Text().find("F\xCE\\" "Ed\xCEr(\xCC\xCE\\s\xCEr) = F\xCE\\N,Ed\xCEr\xCE/.\xCErsin(\xBA) = 353.55 kN/m\n"), std::string::npos)
        << cap.Text();
    ASSERT_EQ(Calc_Weld_Stresses(&c, nullptr, 0), 0);
    EXPECT_NEAR(c.sigma_perp, 500 * sin(M_PI / 4) / 4, 1e-9);          /* 88.4 */
    EXPECT_NEAR(c.tau_perp, 500 * cos(M_PI / 4) / 4, 1e-9);

    /* one side with the eccentricity moment: ΔM = N t2 / 2 = 500000 N mm, over a = 5 */
    c.side = 1; c.options = WELD_OPTION_ECCENTRICITY; c.weld.a = 5;
    ASSERT_EQ(Calc_Weld_Forces(&c, nullptr, 0), 0);
    const double F_N = (100000 + 100000 * 10 / 2.0 / 5) / 100;
    EXPECT_NEAR(c.F_sigma_perp, F_N * sin(M_PI / 4) * 1000, 1e-6);

    /* one side without it: N/2 and the couple of M∥ over t2 */
    c.options = 0; c.M_par_Ed = 100;        /* N·m */
    ASSERT_EQ(Calc_Weld_Forces(&c, nullptr, 0), 0);
    EXPECT_NEAR(c.F_sigma_perp, (50000 + 100000.0 / 10) / 100 * sin(M_PI / 4) * 1000, 1e-6);

    /* shear along the weld on both sides: V∥ / 2 per weld */
    c.side = 0; c.N_Ed = 0; c.M_par_Ed = 0; c.V_par_Ed = 40000;
    ASSERT_EQ(Calc_Weld_Forces(&c, nullptr, 0), 0);
    EXPECT_NEAR(c.F_tau_par, 20000 / 100.0 * 1000, 1e-9);
    EXPECT_NEAR(c.F_sigma_perp, 0.0, 1e-9);

    /* M⊥ = 1 kNm alone over l = 100 mm: two welds take M⊥/2 each with
       6·(M⊥/2)/l² = 6·500000/100² = 300 N/mm; one weld considered without
       the eccentricity: 3·M⊥/l² = 300 N/mm; with it (no ΔM from N = 0):
       6·M⊥/l² = 600 N/mm */
    struct MomentCase { int side, options; double F_N; };
    const MomentCase MOMENTS[] = {
        { 0, 0, 6 * 500000.0 / (100 * 100) },
        { 1, 0, 3 * 1000000.0 / (100 * 100) },
        { 1, WELD_OPTION_ECCENTRICITY, 6 * 1000000.0 / (100 * 100) },
    };
    for (const MomentCase& m : MOMENTS) {
        c.side = m.side; c.options = m.options;
        c.N_Ed = 0; c.M_par_Ed = 0; c.V_par_Ed = 0; c.M_perp_Ed = 1000;     /* N·m */
        ASSERT_EQ(Calc_Weld_Forces(&c, nullptr, 0), 0);
        EXPECT_NEAR(c.F_sigma_perp, m.F_N * sin(M_PI / 4) * 1000, 1e-6) << m.side << " " << m.options;
        EXPECT_NEAR(c.F_tau_perp, m.F_N * cos(M_PI / 4) * 1000, 1e-6) << m.side << " " << m.options;
    }
    c.side = 0; c.options = 0; c.M_perp_Ed = 0;

    /* no effective length: the forces cannot be determined */
    c.l_eff = 0;
    CaptureStream cap2;
    EXPECT_EQ(Calc_Weld_Forces(&c, cap2.Stream(), 1), 1);
    EXPECT_EQ(cap2.Text(), std::string("wirksame Nahtl\x84nge = 0  \x88  Kr\x84" "fte nicht ermittelbar ") + Error_Mark_Markup() + "\n");

    /* a given stress without a throat */
    c.force_mode = 2; c.sigma_w_Ed = 100; c.weld.a = 0;
    EXPECT_EQ(Calc_Weld_Resultant_Force(&c, nullptr, 0), 1);
}

/* The moments by weld side and kind, F_N in N/mm worked out by hand.
   Fillet: t2 10, a 4, l 100, ψ = 45°. One side without the eccentricity:
   (|N/2 ± M∥/t2| + 3·M⊥/l)/l, side 1 adds the couple, side 2 takes it off.
   With it: ΔM = N·t2/2 ∓ M∥ (side 1 takes M∥ off, side 2 adds it), only
   when positive, over a: (|N + ΔM/a| + 6·M⊥/l)/l. Full butt weld (either
   side, nothing halved): t2 20, l 200, ψ = 90°: (|N + 6·M∥/t2| + 6·M⊥/l)/l. */
TEST_F(WeldCheckTest, MomentsBySideAndKind)
{
    struct Case {
        const char* what;
        int butt, side, options;
        double N, M_par, M_perp;        /* N, N·m, N·m */
        double F_N;
    };
    const int ECC = WELD_OPTION_ECCENTRICITY;
    const Case CASES[] = {
        {"side 1, couple added", 0, 1, 0, 100000, 100, 0, (50000 + 100000.0 / 10) / 100},          /* 600 */
        {"side 2, couple taken off", 0, 2, 0, 100000, 100, 0, (50000 - 100000.0 / 10) / 100},      /* 400 */
        {"side 2, couple beyond N/2", 0, 2, 0, 10000, 100, 0, (100000.0 / 10 - 5000) / 100},       /* 50 */
        {"side 2 with M perp", 0, 2, 0, 100000, 100, 1000, (40000 + 3 * 1e6 / 100) / 100},         /* 700 */
        {"side 1, eccentricity less M par", 0, 1, ECC, 100000, 100, 0,
         (100000 + (100000 * 10 / 2.0 - 1e5) / 4) / 100},                                           /* 2000 */
        {"side 2, eccentricity plus M par", 0, 2, ECC, 100000, 100, 0,
         (100000 + (100000 * 10 / 2.0 + 1e5) / 4) / 100},                                          /* 2500 */
        {"side 1, M par closes the root", 0, 1, ECC, 100000, 600, 0, 100000 / 100.0},               /* 1000 */
        {"butt, both sides", 1, 0, 0, 300000, 1000, 2000,
         (300000 + 6 * 1e6 / 20 + 6 * 2e6 / 200) / 200},                                            /* 3300 */
        {"butt, M par against N", 1, 1, 0, 300000, -1000, 2000, (0 + 6 * 2e6 / 200) / 200},         /* 300 */
    };
    for (const Case& k : CASES) {
        Standard_Fillet(k.options);
        c.l_eff = 100;
        if (k.butt) {
            c.weld.weld_type = WELD_BUTT; c.weld.full_penetration = 1; c.weld.angle = 0;
            c.plate2 = Plate(GRADE_S235, 20);
            c.l_eff = 200;
        }
        c.side = k.side;
        c.N_Ed = k.N; c.M_par_Ed = k.M_par; c.M_perp_Ed = k.M_perp;
        ASSERT_EQ(Calc_Weld_Forces(&c, nullptr, 0), 0) << k.what;
        const double psi = k.butt ? M_PI / 2 : M_PI / 4;
        EXPECT_NEAR(c.F_sigma_perp, k.F_N * sin(psi) * 1000, 1e-6) << k.what;
        EXPECT_NEAR(c.F_tau_perp, k.F_N * cos(psi) * 1000, 1e-6) << k.what;
    }
}

TEST_F(WeldCheckTest, DirectionalMethod)
{
    Standard_Fillet(WELD_OPTION_DIRECTIONAL);
    CaptureStream cap;
    EXPECT_EQ(Check_Weld_Connection(&c, cap.Stream(), 2, 0, "1"), 0);
    const double s = 500 * sin(M_PI / 4) / 4;                 /* σ⊥ = τ⊥ = 88.4 */
    const double sigma1 = sqrt(s * s + 3 * s * s);             /* 176.8 */
    EXPECT_NEAR(c.sigma1_w_Ed, sigma1, 1e-9);
    EXPECT_NEAR(c.f1w_d, 360 / (0.8 * 1.25), 1e-9);            /* 360 */
    EXPECT_NEAR(c.f2w_d, 0.9 * 360 / 1.25, 1e-9);              /* 259.2 */
    EXPECT_NEAR(c.sigma2_w_Ed, s, 1e-9);
    EXPECT_NEAR(c.U_max, sigma1 / 360, 1e-9);                  /* 0.491 */
    EXPECT_EQ(c.status, 0);
    const std::string text = cap.Text();
    EXPECT_NE(text.find("U\xCE\\" "1\xCEr = 0.491  <  1  " + std::string(Ok_Markup())), std::string::npos) << text;
    EXPECT_NE(text.find("U\xCE\\" "1\xCEr = 0.341  <  1"), std::string::npos) << text;
    EXPECT_NE(text.find(Proof_Ok_Text()), std::string::npos) << text;
    EXPECT_NE(text.find("\xCEHmaximale Ausnutzung U\xCE\\max\xCEr\xCEH = 0.491  <  1"), std::string::npos) << text;
}

TEST_F(WeldCheckTest, SimplifiedMethod)
{
    Standard_Fillet(0);
    CaptureStream cap;
    EXPECT_EQ(Check_Weld_Connection(&c, cap.Stream(), 1, 0, "1"), 0);
    const double f_vw = 360 / (sqrt(3.0) * 0.8 * 1.25);       /* 207.8 */
    EXPECT_NEAR(c.f_vw_d, f_vw, 1e-9);
    EXPECT_NEAR(c.F_w_Rd, f_vw * 4 * 1000, 1e-6);              /* 831384.4 N/m */
    EXPECT_NEAR(c.F_w_Ed, 500000, 1e-6);                        /* (353.55² + 353.55²)^1/2 kN/m */
    EXPECT_NEAR(c.U_max, 500000 / (f_vw * 4000), 1e-9);         /* 0.601 */
    EXPECT_NE(cap.Text().find("F\xCE\\w,Ed\xCEr = 500.00 kN/m  <  F\xCE\\w,Rd\xCEr = 831.38 kN/m  \x88  U\xCE\\" "1\xCEr = 0.601  <  1"),
              std::string::npos) << cap.Text();
}

TEST_F(WeldCheckTest, NoLengthFails)
{
    Standard_Fillet(WELD_OPTION_DIRECTIONAL);
    c.weld.l_w = 0;
    CaptureStream cap;
    EXPECT_EQ(Check_Weld_Connection(&c, cap.Stream(), 1, 0, ""), 1);
    EXPECT_EQ(c.U_max, -1.0);
    EXPECT_EQ(c.status, WELD_STATUS_FAILED | WELD_STATUS_WELD_FAILED);
    EXPECT_NE(cap.Text().find(Capacity_Not_Ensured_Text()), std::string::npos);
}

TEST_F(WeldCheckTest, ObliqueTwoSidedWeldCheckedAtBothAngles)
{
    Standard_Fillet(WELD_OPTION_DIRECTIONAL);
    c.weld.angle = 60;
    CaptureStream cap;
    EXPECT_EQ(Check_Weld_Connection(&c, cap.Stream(), 1, 0, ""), 0);
    EXPECT_EQ(c.weld.angle, 60.0);
    const std::string text = cap.Text();
    const size_t first = text.find("Schwei\xE1nahtwinkel \xDA = 60.0\xF8:\n");
    const size_t second = text.find("Schwei\xE1nahtwinkel \xDA = 120.0\xF8:\n");
    EXPECT_NE(first, std::string::npos) << text;
    EXPECT_NE(second, std::string::npos) << text;
    EXPECT_LT(first, second);
    /* the larger utilisation of the two: ψ = 60° gives σ⊥ = 500 sin 60° / 4, τ⊥ = 500 cos 60° / 4 */
    const double s60 = 500 * sin(M_PI / 3) / 4, t60 = 500 * cos(M_PI / 3) / 4;
    const double s30 = 500 * sin(M_PI / 6) / 4, t30 = 500 * cos(M_PI / 6) / 4;
    const double U60 = sqrt(s60 * s60 + 3 * t60 * t60) / 360, U30 = sqrt(s30 * s30 + 3 * t30 * t30) / 360;
    EXPECT_NEAR(c.U_max, U60 > U30 ? U60 : U30, 1e-9);
}

TEST_F(WeldCheckTest, FillerPlateWithoutForces)
{
    Standard_Fillet(WELD_OPTION_DIRECTIONAL);
    c.forces_given = 0; c.summary = 0; c.has_filler_plate = 1; c.t_filler = 10;
    CaptureStream cap;
    EXPECT_EQ(Check_Weld_Connection(&c, cap.Stream(), 0, 0, ""), 0);
    /* a1 = 4 / cos 45° = 5.66 <= 10: separate welds of 2 x 4 mm */
    EXPECT_EQ(c.a_req, 4.0);
    EXPECT_NE(cap.Text().find("2 x a\xCE\\" "erf\xCEr = 2 x 4.0 mm\n"), std::string::npos) << cap.Text();
    /* a thinner filler plate: a_req = (a1 + t_p) cos 45° */
    c.t_filler = 5;
    Check_Weld_Connection(&c, nullptr, 0, 0, "");
    EXPECT_NEAR(c.a_req, (4 / cos(M_PI / 4) + 5) * cos(M_PI / 4), 1e-9);
}

/* Forces given: a throat too thin for the filler plate fails the whole
   check. N_Ed 150 kN: σ⊥ = τ⊥ = 750 sin 45° / 4 = 132.58 N/mm², U1 = 2·132.58 / 360
   = 0.737; a_erf = 0.737·4 = 2.95 -> 3 mm; a1 = 3 / cos 45° = 4.24 mm > t_p = 2:
   a_req = (a1 + t_p) cos 45° = 3 + 2 cos 45° = 4.41 mm > a = 4 mm. */
TEST_F(WeldCheckTest, FillerPlateThroatTooThinFailsTheCheck)
{
    Standard_Fillet(WELD_OPTION_DIRECTIONAL);
    c.N_Ed = 150000;
    c.has_filler_plate = 1;
    c.t_filler = 2;
    CaptureStream cap;
    EXPECT_EQ(Check_Weld_Connection(&c, cap.Stream(), 1, 0, ""), 1);
    EXPECT_EQ(c.U_max, -1.0);
    EXPECT_TRUE(c.status & WELD_STATUS_FAILED);
    EXPECT_NEAR(c.a_req, 3 + 2 * cos(M_PI / 4), 1e-9);
    const std::string text = cap.Text();
    EXPECT_NE(text.find("Nahtdicke a = 4.0 mm  <  a\xCE\\" "erf\xCEr = 4.4 mm  " + std::string(Not_Ok_Markup())),
              std::string::npos) << text;
    /* the summary shows the throat's utilisation (3 + 2 cos 45°) / 4 = 1.104 and the red verdict */
    EXPECT_NE(text.find("maximale Ausnutzung U\xCE\\max\xCEr = 1.104  >  1  " + std::string(Not_Ok_Markup())),
              std::string::npos) << text;
    EXPECT_NE(text.find(Capacity_Not_Ensured_Text()), std::string::npos) << text;
    EXPECT_EQ(text.find(Proof_Ok_Text()), std::string::npos) << text;

    /* a filler plate of 10 mm takes separate welds of a_erf = 3 mm: U = 3 / 4 */
    c.t_filler = 10;
    CaptureStream ok;
    EXPECT_EQ(Check_Weld_Connection(&c, ok.Stream(), 1, 0, ""), 0);
    EXPECT_NEAR(c.U_max, 3.0 / 4.0, 1e-9);
    EXPECT_NE(ok.Text().find(Proof_Ok_Text()), std::string::npos) << ok.Text();
}

TEST_F(WeldCheckTest, PlugWeld)
{
    c.weld.weld_type = WELD_PLUG;
    c.weld.slot_d = 20; c.weld.slot_l = 40; c.weld.a = 10;
    c.plate1 = Plate(GRADE_S235, 10);
    c.plate2 = Plate(GRADE_S235, 10);
    c.V_par_Ed = 50000;
    c.forces_given = 1;
    EXPECT_EQ(Check_Weld_Connection(&c, nullptr, 1, 0, ""), 0);
    const double A_w = M_PI * 20 * 20 / 4 + 20 * 20;          /* 714.2 mm² */
    const double f_vw = 360 / (sqrt(3.0) * 0.8 * 1.25);
    EXPECT_NEAR(c.A_w, A_w, 1e-9);
    EXPECT_NEAR(c.F_w_Rd, f_vw * A_w / (M_PI * 20 + 2 * 20) * 1000, 1e-6);
    /* shear V∥ over l_eff = l: 50000 / 40 N/mm */
    EXPECT_NEAR(c.F_w_Ed, 50000 / 40.0 * 1000, 1e-6);
    EXPECT_NEAR(c.U_max, c.F_w_Ed / c.F_w_Rd, 1e-9);

    /* force mode 1 with the input check skipped: the given resultant is compared */
    c.skip_input_check = 1; c.force_mode = 1; c.F_w_Ed_given = 300000;
    EXPECT_EQ(Check_Weld_Connection(&c, nullptr, 1, 0, ""), 0);
    EXPECT_EQ(c.F_w_Ed, 300000.0);
    EXPECT_NEAR(c.U_max, 300000 / c.F_w_Rd, 1e-9);

    /* no hole: zero resistance, the check is not performed, nothing divides by zero */
    c.weld.slot_d = 0; c.weld.slot_l = 0;
    CaptureStream cap;
    EXPECT_EQ(Check_Weld_Connection(&c, cap.Stream(), 1, 0, ""), 0);
    EXPECT_EQ(c.F_w_Rd, 0.0);
    EXPECT_NE(cap.Text().find(std::string("F\xCE\\w,Rd\xCEr = 0  \x88  Nachweis wird nicht gef\x81hrt ") + Warning_Mark_Markup() + "\n"),
              std::string::npos) << cap.Text();
}

TEST_F(WeldCheckTest, ButtWeld)
{
    c.weld.weld_type = WELD_BUTT; c.weld.full_penetration = 1; c.weld.angle = 0; c.weld.a = 0; c.weld.l_w = 200;
    c.plate1 = Plate(GRADE_S235, 12);
    c.plate2 = Plate(GRADE_S235, 20);
    c.N_Ed = 300000; c.side = 1;
    c.forces_given = 1;
    c.options = WELD_OPTION_DIRECTIONAL;
    EXPECT_EQ(Check_Weld_Connection(&c, nullptr, 1, 0, ""), 0);
    /* throat 12 (the thinner plate), F_N = N / l, ψ = 90°: σ⊥ = 1500 / 12 */
    EXPECT_NEAR(c.F_w_Ed, 300000 / 200.0 / 12 * 12 * 1000, 1e-6);
    EXPECT_NEAR(c.F_w_Rd, 0.9 * 360 * 12 / 1.25 * 1000, 1e-6);
    EXPECT_EQ(c.weld.a, 0.0);

    /* an oblique joint at θ = 60°: F_N = 1500 N/mm resolved at ψ = θ (not θ/2) */
    c.weld.angle = 60;
    ASSERT_EQ(Calc_Weld_Forces(&c, nullptr, 0), 0);
    EXPECT_NEAR(c.F_sigma_perp, 1500 * sin(M_PI / 3) * 1000, 1e-6);
    EXPECT_NEAR(c.F_tau_perp, 1500 * cos(M_PI / 3) * 1000, 1e-6);
    c.weld.angle = 0;

    /* γ_M2 0: no division, the check is not performed */
    factors.annex.gamma_M2 = 0;
    CaptureStream cap;
    EXPECT_EQ(Check_Weld_Connection(&c, cap.Stream(), 1, 0, ""), 0);
    EXPECT_NE(cap.Text().find("Nachweis wird nicht gef\x81hrt"), std::string::npos);
    EXPECT_FALSE(std::isnan(c.U_max));
}

/* A full-penetration butt weld under shear along it, by both methods.
   Straight joint of 12 and 20 mm S235: throat t = 12 mm, l = 200 mm,
   V_par = 384 kN: F_V = 384000/200 = 1920 N/mm, tau_par = 1920/12 = 160 N/mm^2.
   F_w,Rd = 0.9 f_u t / gamma_M2 = 0.9*360*12/1.25 = 3110.4 N/mm.
   Directional: sigma = (3 tau^2)^1/2 = 277.13 N/mm^2, F_w,Ed = sigma a
   = 3325.5 N/mm, U = 1.069 (fails). Simplified: the resultant 1920 N/mm,
   U = 0.617 (passes). */
TEST_F(WeldCheckTest, ButtWeldUnderShearByBothMethods)
{
    /* the verdict is the utilisation; the result says whether the check ran */
    struct Case { int options; double F_w_Ed; bool not_ok; };
    const Case CASES[] = {
        { WELD_OPTION_DIRECTIONAL, std::sqrt(3.0) * 160.0 * 12.0 * 1000, true },
        { 0, 1920.0 * 1000, false },
    };
    for (const Case& k : CASES) {
        SetUp();
        c.weld.weld_type = WELD_BUTT; c.weld.full_penetration = 1; c.weld.angle = 0; c.weld.a = 0; c.weld.l_w = 200;
        c.plate1 = Plate(GRADE_S235, 12);
        c.plate2 = Plate(GRADE_S235, 20);
        c.V_par_Ed = 384000; c.side = 1;
        c.forces_given = 1;
        c.options = k.options;
        CaptureStream cap;
        EXPECT_EQ(Check_Weld_Connection(&c, cap.Stream(), 1, 0, ""), 0) << k.options << "\n" << cap.Text();
        EXPECT_NEAR(c.F_w_Rd, 0.9 * 360 * 12 / 1.25 * 1000, 1e-6) << k.options;
        EXPECT_NEAR(c.F_w_Ed, k.F_w_Ed, 1e-6) << k.options;
        EXPECT_NEAR(c.U_max, k.F_w_Ed / (0.9 * 360 * 12 / 1.25 * 1000), 1e-9) << k.options;
        EXPECT_EQ(cap.Contains(Not_Ok_Markup()), k.not_ok) << k.options << "\n" << cap.Text();
    }
}

TEST_F(WeldCheckTest, ZeroPartialFactorDirectional)
{
    Standard_Fillet(WELD_OPTION_DIRECTIONAL);
    factors.annex.gamma_M2 = 0;
    CaptureStream cap;
    EXPECT_EQ(Check_Weld_Connection(&c, cap.Stream(), 1, 0, ""), 0);
    EXPECT_EQ(c.f1w_d, 0.0);
    EXPECT_NE(cap.Text().find(std::string("f\xCE\\" "1w,d\xCEr = 0  \x88  Nachweis wird nicht gef\x81hrt ") + Warning_Mark_Markup()),
              std::string::npos) << cap.Text();
}

/* A butt weld not flagged as full penetration whose throat reaches through
   the thinner part (t = min(12, 10) = 10 mm) is one: from one side a = t,
   from both a = t/2. It then has the butt weld's resistance
   F_w,Rd = 0.9·f_u·t/γM2 = 0.9·360·10/1.25 = 2592 N/mm; a throat short of it
   is checked as a fillet weld. */
TEST_F(WeldCheckTest, ButtWeldThroughTheThickness)
{
    struct ThroughCase { int side; double a; bool through; };
    static const ThroughCase CASES[] = { { 1, 10, true }, { 0, 5, true }, { 1, 5, false } };
    for (const ThroughCase& k : CASES) {
        SetUp();
        c.weld.weld_type = WELD_BUTT; c.weld.full_penetration = 0; c.weld.angle = 0; c.weld.a = k.a; c.weld.l_w = 200;
        c.plate1 = Plate(GRADE_S235, 12);
        c.plate2 = Plate(GRADE_S235, 10);
        c.N_Ed = 300000; c.side = k.side;
        c.forces_given = 1;
        c.options = WELD_OPTION_DIRECTIONAL;
        CaptureStream cap;
        Check_Weld_Connection(&c, cap.Stream(), 2, 0, "");
        char line[80];
        snprintf(line, sizeof line, "Die Naht ist durchgeschwei\xE1t (a = %.1lf mm)\n", k.a);
        EXPECT_EQ(cap.Contains(line), k.through) << k.side << " " << k.a << "\n" << cap.Text();
        if (k.through) {
            EXPECT_NEAR(c.F_w_Rd, 0.9 * 360 * 10 / 1.25 * 1000, 1e-6) << k.side << " " << k.a;
        } else {
            EXPECT_GT(std::fabs(c.F_w_Rd - 0.9 * 360 * 10 / 1.25 * 1000), 1.0) << k.a;
        }
    }
}

}  // namespace
}  // namespace fasteners_weld_check_test
