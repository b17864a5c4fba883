#include "base/edition.h"
#include "stahl_ec3/komponenten/count_limits.h"
#include "stahl_ec3/komponenten/column_web_compression.h"
#include "stahl_ec3/komponenten/haunched_beam.h"
#include "stahl_ec3/verdict.h"
#include "fasteners/capture.h"
#include "stahl_ec3/komponenten/block_text.h"
#include "nad/nad.h"

#include <gtest/gtest.h>
#include <cmath>
#include <cstdio>
#include <string>

namespace stahl_ec3_komponenten_column_web_compression_test {
namespace {

/* Column HE 280 A in S235 (f_y 235, f_u 360, E 210000): h 270, t_w 8,
   t_f 13, r 24, d_c 196, A_vz 3174.44 mm²; h_wc = 196 + 2·24 = 244 mm.
   User factors γM0 = γM1 = 1.0, γM2 = 1.25. */
static const double F_Y = 235.0, F_U = 360.0, E_S = 210000.0;
static const double D_C = 196.0, T_WC = 8.0, T_FC = 13.0, S_C = 24.0, A_VC = 3174.44;
/* HE 280 A's web panel area of 2025, A_wp = h·t_w = (d_c + 2·(s_c + t_fc))·t_wc = 2160: the
   field holds it there (A_vz above it is refused) */
static const double A_WP = (D_C + 2 * (S_C + T_FC)) * T_WC;
/* the defaults' end plate: t_fb + 2√2·a_p + 5·(t_fc + s_c) + s_p */
static const double B_EFF = 10 + 2 * std::sqrt(2.0) * 7 + 5 * (T_FC + S_C) + 40;

/* The NA-DE flag of the current national annex. */
static void Set_German_Rules(int flag)
{
    Get_NAD_Record()->na_de_flag = flag;
}

static double Omega_1(double b_eff, double t_w, double A)
{
    const double x = b_eff * t_w / A;
    return 1.0 / std::sqrt(1.0 + 1.3 * x * x);
}

static double Lambda_p(double b_eff, double d, double t_w)
{
    return 0.932 * std::sqrt(b_eff * d * F_Y / (E_S * t_w * t_w));
}

class ColumnWebCompressionTest : public ::testing::Test {
protected:
    ColumnWebCompressionRecord rec;

    void SetUp() override
    {
        Set_Edition(EDITION_2010);
        Set_German_Rules(0);
        Reset_Messages();
        /* the noted fields are the program's; a test before may have filled them */
        Clear_Input_Errors();
        Column_Web_Compression_Defaults(&rec);
        rec.std_factors = 0;
        rec.gamma_M0 = 1.0;
        rec.gamma_M1 = 1.0;
        rec.gamma_M2 = 1.25;
    }
    void TearDown() override
    {
        Set_Edition(EDITION_2010);
        Set_German_Rules(0);
    }

    /* The column given by its values instead of the profile. */
    void Given_Column(double d_c = D_C, double t_wc = T_WC, double A_vc = -1.0)
    {
        rec.profile_flag = 0;
        rec.d_c = d_c;
        rec.t_wc = t_wc;
        rec.A_vc = A_vc >= 0.0 ? A_vc : ACTIVE_EDITION == EDITION_2025 ? A_WP : A_VC;
        rec.t_fc = T_FC;
        rec.s_c = S_C;
    }

    /* the family order: Prepare, Check, Compute */
    int Run(PrintStream* s = nullptr, int detail = 1)
    {
        Column_Web_Compression_Prepare(&rec);
        if (Column_Web_Compression_Check(&rec, s, detail, 0))
            return -1;
        return Column_Web_Compression_Compute(&rec, s, detail);
    }
};

/* A profile switch kept beyond 0 and 1 computes with the profile: the
   input lines name the profile as for 1, not the column's typed values. */
TEST_F(ColumnWebCompressionTest, AKeptProfileSwitchListsTheProfile)
{
    auto input = [this](int flag) {
        rec.profile_flag = flag;
        CaptureStream cap;
        Column_Web_Compression_Print_Input(&rec, cap.Stream(), 0);
        return cap.Text();
    };
    const std::string from_profile = input(1);
    ASSERT_EQ(from_profile.find("Steghöhe zwischen den Ausrundungen"), std::string::npos) << from_profile;
    ASSERT_NE(from_profile.find("HE"), std::string::npos) << from_profile;
    EXPECT_EQ(input(2), from_profile);
    EXPECT_NE(input(0), from_profile);
}

/* b_eff = 10 + 2√2·7 + 5·(13+24) + 40 = 254.80 mm; λ_p = 0.871 > 0.72 gives
   ρ = (λ_p-0.2)/λ_p²; σ_com,Ed = 0.8·235 = 188 > 0.7·235: k_wc = 1.7-0.8 = 0.9;
   F_M0 = ω·k·b·t·f_y = 347.86 kN, F_M1 = ρ·F_M0 = 307.69 kN. */
TEST_F(ColumnWebCompressionTest, DefaultsOnHE280A)
{
    EXPECT_EQ(rec.connection, CWC_END_PLATE);
    EXPECT_DOUBLE_EQ(rec.t_fb, 10.0);
    EXPECT_DOUBLE_EQ(rec.a, 7.0);
    EXPECT_DOUBLE_EQ(rec.s_p, 40.0);
    EXPECT_DOUBLE_EQ(rec.beta, 1.0);
    EXPECT_NEAR(rec.sigma_com_Ed, 0.8 * 235.0, 1e-9);
    EXPECT_EQ(rec.n_plates, 0);
    EXPECT_EQ(rec.stiffener, 0);
    EXPECT_NEAR(rec.d_c, D_C, 0.01);
    /* the profile data are held in single precision */
    EXPECT_NEAR(rec.t_wc, T_WC, 1e-5);
    EXPECT_NEAR(rec.t_fc, T_FC, 1e-5);
    EXPECT_NEAR(rec.s_c, S_C, 1e-5);
    EXPECT_NEAR(rec.A_vc, A_VC, 0.01);

    CaptureStream cap;
    ASSERT_EQ(Run(cap.Stream(), 1), 0) << cap.Text();
    const double b_eff = 10 + 2 * std::sqrt(2.0) * 7 + 5 * (13 + 24) + 40;
    const double lp = Lambda_p(b_eff, D_C, T_WC);
    const double rho = (lp - 0.2) / (lp * lp);
    const double F_M0 = Omega_1(b_eff, T_WC, A_VC) * 0.9 * b_eff * T_WC * F_Y / 1.0;
    EXPECT_NEAR(rec.b_eff_c_wc, 254.80, 0.005);
    EXPECT_NEAR(lp, 0.871, 0.0005);
    EXPECT_NEAR(rho, 0.8845, 0.0001);
    EXPECT_NEAR(F_M0, 347860.0, 10.0);
    EXPECT_NEAR(rec.F_c_wc_Rd, rho * F_M0, 2.0);            /* single-precision profile data */
    EXPECT_NEAR(rec.F_c_wc_Rd, 307690.0, 10.0);

    const std::string t = cap.Text();
    EXPECT_NE(t.find("wirksame Breite des Stegs für Querdruck b\xCE\\" "eff,c\xCEr = t\xCE\\" "fb\xCEr + "
                     "2\xCE/.\xCEr" "2\xCE/1/2\xCEr\xCE/.\xCEr" "a\xCE\\p\xCEr + 5\xCE/.\xCEr(t\xCE\\" "fc\xCEr+s\xCE\\" "c\xCEr) + "
                     "s\xCE\\p\xCEr = 254.8 mm\n"),
              std::string::npos)
        << t;
    EXPECT_NE(t.find("k\xCE\\w\xCEr = 1.7-\xCC\xCE\\" "com,Ed\xCEr/f\xCE\\y,w\xCEr = 0.900\n"), std::string::npos) << t;
    EXPECT_NE(t.find("/ \xC0\xCE\\M0\xCEr = 347.86 kN\n"), std::string::npos) << t;
    EXPECT_NE(t.find("/ \xC0\xCE\\M1\xCEr = 307.69 kN (maßgebend)\n"), std::string::npos) << t;
}

/* HEB 300 (d_c 208, t_w 11, t_f 19, r 27, A_vz 4743 mm²) with the same end
   plate: b_eff = 10 + 19.80 + 5·46 + 40 = 299.80 mm; λ_p = 0.708 <= 0.72 so
   ρ = 1; F = ω·0.9·299.8·11·235 = 546.56 kN on one line. */
TEST_F(ColumnWebCompressionTest, StockyWebHasOneResistanceLine)
{
    Given_Column(208.0, 11.0, 4743.0);
    rec.t_fc = 19.0;
    rec.s_c = 27.0;
    CaptureStream cap;
    ASSERT_EQ(Run(cap.Stream(), 1), 0) << cap.Text();
    const double b_eff = 10 + 2 * std::sqrt(2.0) * 7 + 5 * (19 + 27) + 40;
    EXPECT_NEAR(b_eff, 299.80, 0.005);
    EXPECT_NEAR(Lambda_p(b_eff, 208, 11), 0.708, 0.0005);
    EXPECT_NEAR(Omega_1(b_eff, 11, 4743), 0.7836, 0.0001);
    EXPECT_NEAR(rec.F_c_wc_Rd, Omega_1(b_eff, 11, 4743) * 0.9 * b_eff * 11 * F_Y, 1e-6);
    EXPECT_NEAR(rec.F_c_wc_Rd, 546560.0, 10.0);
    EXPECT_EQ(cap.Text().find("maßgebend"), std::string::npos) << cap.Text();
    EXPECT_EQ(cap.Text().find("M1"), std::string::npos) << cap.Text();
}

struct CompressionWidthCase {
    const char* name;
    int connection;
    double t_fb, a, e_prime;
    int haunch;
    double expected;
};

/* X = √2·a + 2.5·(t_fc + s_c); t_fc 12, s_c 12, a 0 give X = 60. */
TEST_F(ColumnWebCompressionTest, EffectiveWidthByConnection)
{
    const double r2 = std::sqrt(2.0);
    const CompressionWidthCase CASES[] = {
        { "welded", CWC_WELDED_BEAM, 10, 0, 0, 0, 10 + 2 * 60.0 },
        { "welded, a_b 5", CWC_WELDED_BEAM, 10, 5, 0, 0, 10 + 2 * (r2 * 5 + 60.0) },
        { "welded, butt weld", CWC_WELDED_BEAM, 10, 10, 0, 0, 10 + 2 * 60.0 },
        { "welded, column end e' 20", CWC_WELDED_BEAM, 10, 0, 20, 0, 10 + 60.0 + 20.0 },
        { "welded, e' beyond X", CWC_WELDED_BEAM, 10, 0, 90, 0, 10 + 60.0 + 60.0 },
        { "haunched beam ignores e'", CWC_WELDED_BEAM, 10, 0, 20, 1, 10 + 120.0 },
        { "end plate, a_p = t_fb", CWC_END_PLATE, 10, 12, 0, 0, 10 + 5 * 24.0 + 40 },
        { "angle cleat", CWC_ANGLE_CLEAT, 10, 12, 20, 0, 2 * 10 + 0.6 * 12 + 5 * 24.0 },
    };
    for (const CompressionWidthCase& c : CASES) {
        SetUp();
        Given_Column();
        rec.t_fc = 12;
        rec.s_c = 12;
        rec.connection = c.connection;
        rec.t_fb = c.t_fb;
        rec.a = c.a;
        rec.e_prime = c.e_prime;
        rec.haunch_mode = c.haunch;
        EXPECT_EQ(Run(), 0) << c.name;
        EXPECT_NEAR(rec.b_eff_c_wc, c.expected, 1e-9) << c.name;
    }
    /* the cleat computed without e' (the table's value), the record keeps it */
    EXPECT_DOUBLE_EQ(rec.e_prime, 20.0);
    /* a_p above t_fb: computed with t_fb, the record keeps a_p and the
       print list says it */
    SetUp();
    rec.a = 12;
    CaptureStream cap;
    EXPECT_EQ(Column_Web_Compression_Check(&rec, cap.Stream(), 0, 0), 0);
    EXPECT_DOUBLE_EQ(rec.a, 12.0);
    EXPECT_TRUE(cap.Contains("a\xCE\\p\xCEr = 12.0 mm, gerechnet mit a\xCE\\p\xCEr = t\xCE\\fb\xCEr = 10.0 mm\n"))
        << cap.Text();
    rec.e_prime = -3;
    rec.connection = CWC_WELDED_BEAM;
    Column_Web_Compression_Check(&rec, nullptr, 0, 0);
    EXPECT_DOUBLE_EQ(rec.e_prime, -3.0);
}

/* k_wc = 1 up to 0.7 f_y, then 1.7 - σ/f_y; above 1.7 f_y it is 0 and the
   unstiffened web carries nothing. */
TEST_F(ColumnWebCompressionTest, LongitudinalStressAndBeta)
{
    Given_Column();
    const double b_eff = B_EFF;
    const double lp = Lambda_p(b_eff, D_C, T_WC), rho = (lp - 0.2) / (lp * lp);
    const double w1 = Omega_1(b_eff, T_WC, A_VC);
    const double base = b_eff * T_WC * F_Y * rho;      /* ω·k_wc times this, γM1 = 1 */

    struct Case { double sigma, beta, omega, k; };
    const Case CASES[] = {
        { -50, 1.0, w1, 1.0 },
        { 0.7 * F_Y, 1.0, w1, 1.0 },
        { 0.8 * F_Y, 0.75, w1 + 2 * (1 - 0.75) * (1 - w1), 0.9 },    /* not 1 + 2(1-β)(1-ω1) */
        { 0.8 * F_Y, 0.4, 1.0, 0.9 },
        { 0.8 * F_Y, 2.5, 1.0, 0.9 },
        { 0.8 * F_Y, -0.5, 1.0, 0.9 },
    };
    for (const Case& c : CASES) {
        rec.sigma_com_Ed = c.sigma;
        rec.beta = c.beta;
        CaptureStream cap;
        ASSERT_EQ(Run(cap.Stream(), 1), 0) << c.sigma << " " << c.beta;
        EXPECT_NEAR(rec.F_c_wc_Rd, c.omega * c.k * base, 0.01) << c.sigma << " " << c.beta;
        const bool tab_line = c.beta > 2.001 || c.beta < -0.001;
        EXPECT_EQ(cap.Contains("\xCESDer lastabhängige Abminderungsbeiwert \xD0 (Tab. 6.3) wird nicht berücksichtigt, "
                               "d.h. \xD0 = 1.\n"),
                  tab_line)
            << cap.Text();
    }

    rec.beta = 1.0;
    rec.sigma_com_Ed = 1.8 * F_Y;
    CaptureStream cap;
    EXPECT_EQ(Run(cap.Stream(), 2), 1);
    EXPECT_DOUBLE_EQ(rec.F_c_wc_Rd, 0.0);
    EXPECT_TRUE(cap.Contains(" < 0  \x88  k\xCE\\w\xCEr = 0 ")) << cap.Text();
    EXPECT_TRUE(cap.Contains("\xCEHWiderstand = 0 ")) << cap.Text();
}

/* ρ = 1 and γM0 = γM1: F_M0 = F_M1, one line at every detail. */
TEST_F(ColumnWebCompressionTest, EqualResistancesPrintOneLine)
{
    Given_Column(120.0, 10.0, 3000.0);
    for (int detail = 0; detail <= 2; detail++) {
        CaptureStream cap;
        ASSERT_EQ(Run(cap.Stream(), detail), 0);
        EXPECT_EQ(cap.Text().find("maßgebend"), std::string::npos) << cap.Text();
        EXPECT_EQ(cap.Text().find("\xC0\xCE\\M1\xCEr = "), std::string::npos) << cap.Text();
        EXPECT_NE(cap.Text().find("\xC0\xCE\\M0\xCEr = "), std::string::npos) << cap.Text();
    }
    /* detail 0 with two different values: only the governing line */
    Given_Column();
    CaptureStream cap;
    ASSERT_EQ(Run(cap.Stream(), 0), 0);
    EXPECT_EQ(cap.Text().find("\xC0\xCE\\M0\xCEr = "), std::string::npos) << cap.Text();
    EXPECT_NE(cap.Text().find("\xC0\xCE\\M1\xCEr = 307.69 kN (maßgebend)\n"), std::string::npos) << cap.Text();
}

/* One web plate in contact: t_w = t_wc + 0.5·n·min(t_s, t_wc). */
TEST_F(ColumnWebCompressionTest, WebPlateInContactThickensTheWeb)
{
    Given_Column(D_C, 10.0, A_VC);
    rec.n_plates = 1;
    rec.web_plate.t = 15.0;
    CaptureStream cap;
    ASSERT_EQ(Run(cap.Stream(), 2), 0) << cap.Text();
    EXPECT_TRUE(cap.Contains("Stegblechdicke t\xCE\\s\xCEr > t\xCE\\wc\xCEr  \x88  t\xCE\\s\xCEr = t\xCE\\wc\xCEr = 10.0 mm\n"))
        << cap.Text();
    EXPECT_TRUE(cap.Contains("wirksame Stegdicke t\xCE\\w\xCEr = t\xCE\\w\xCEr+0.5\xCE/.\xCEr" "1\xCE/.\xCEr"
                             "t\xCE\\s\xCEr = 15.0 mm\n"))
        << cap.Text();
    /* the plate without a width is computed with d_c and keeps its entry;
       its length is no input (0) */
    ColumnWebCompressionRecord used;
    Column_Web_Compression_In_Use(&rec, &used, nullptr);
    EXPECT_DOUBLE_EQ(rec.web_plate.b, 0.0);
    EXPECT_DOUBLE_EQ(used.b_s, D_C);
    EXPECT_DOUBLE_EQ(rec.web_plate.l, 0.0);
    /* ω with the area increased by b_s·min(t_s, t_wc), t_w = 15 */
    const double b_eff = B_EFF, t_w = 15.0;
    const double A = A_VC + D_C * 10.0;
    const double lp = Lambda_p(b_eff, D_C, t_w);
    const double rho = lp > 0.721 ? (lp - 0.2) / (lp * lp) : 1.0;
    EXPECT_NEAR(rec.F_c_wc_Rd, Omega_1(b_eff, t_w, A) * 0.9 * rho * b_eff * t_w * F_Y, 0.01);
}

/* Plates in contact (2010) count with min(t_s, t_wc): a plate thinner than
   the web (t_s 6 < t_wc 10) decides with its own thickness; two plates add
   it twice to the web, once to the shear area. t_w = t_wc + 0.5·n·min(t_s,
   t_wc), A = A_vc + d_c·min(t_s, t_wc). */
TEST_F(ColumnWebCompressionTest, ThePlateOrTheWebThicknessDecides)
{
    struct Case {
        double t_s;
        int n;
        double t_w, A;
    };
    const Case CASES[] = {
        { 6, 1, 10 + 0.5 * 1 * 6, A_VC + D_C * 6 },
        { 6, 2, 10 + 0.5 * 2 * 6, A_VC + D_C * 6 },
        { 15, 1, 10 + 0.5 * 1 * 10, A_VC + D_C * 10 },
    };
    for (const Case& c : CASES) {
        SetUp();
        Given_Column(D_C, 10.0, A_VC);
        rec.n_plates = c.n;
        rec.web_plate.t = c.t_s;
        ASSERT_EQ(Run(), 0) << c.t_s << " " << c.n;
        const double lp = Lambda_p(B_EFF, D_C, c.t_w);
        const double rho = lp > 0.721 ? (lp - 0.2) / (lp * lp) : 1.0;
        EXPECT_NEAR(rec.F_c_wc_Rd, Omega_1(B_EFF, c.t_w, c.A) * 0.9 * rho * B_EFF * c.t_w * F_Y, 0.01)
            << c.t_s << " " << c.n;
    }
}

/* 2025, plates welded to the flanges (b_s = h_wc = 244): one plate is
   ignored; two plates add 2·ΔF, each a welded web of its own with
   b_eff,p = t_fb + 2·(√2·a_p + 2.5·(t_fc + √2·a_s)). */
TEST_F(ColumnWebCompressionTest, PlatesWithoutContactIn2025)
{
    Set_Edition(EDITION_2025);
    Given_Column();
    rec.n_plates = 1;
    rec.web_plate.t = 10.0;
    rec.web_plate.b = 244.0;
    rec.a_s = 5.0;
    const double b_eff = B_EFF;
    const double lp = Lambda_p(b_eff, D_C, T_WC), rho = (lp - 0.22) / (lp * lp);
    const double F_un = Omega_1(b_eff, T_WC, A_WP) * 0.9 * rho * b_eff * T_WC * F_Y;
    {
        CaptureStream cap;
        ASSERT_EQ(Run(cap.Stream(), 2), 0) << cap.Text();
        EXPECT_DOUBLE_EQ(rec.web_plate.b, 244.0);
        EXPECT_TRUE(cap.Contains("Stegblech an die Flansche geschweißt (kein Kontakt), 2 Stegbleche erforderlich ")) << cap.Text();
        EXPECT_TRUE(cap.Contains("Stegblech wird nicht berücksichtigt  ")) << cap.Text();
        EXPECT_NEAR(rec.F_c_wc_Rd, F_un, 0.01);
    }
    rec.n_plates = 2;
    CaptureStream cap;
    ASSERT_EQ(Run(cap.Stream(), 2), 0) << cap.Text();
    const double b_p = 10 + 2 * (std::sqrt(2.0) * 7 + 2.5 * (13 + std::sqrt(2.0) * 5));
    const double lp_p = 0.932 * std::sqrt(b_p * 244.0 * F_Y / (E_S * 100.0));
    ASSERT_LT(lp_p, 0.673);                                  /* ρ_p = 1 */
    const double dF = Omega_1(b_p, 10.0, 244.0 * 10.0) * b_p * 10.0 * F_Y / 1.0;
    EXPECT_NEAR(rec.F_c_wc_Rd, F_un + 2 * dF, 0.01);
    EXPECT_TRUE(cap.Contains("Vergrößung der Tragfähigkeit durch Stegbleche: ")) << cap.Text();

    /* the welds counted, a_s 1: each plate's share is limited by its weld
       f_vw,d·a_s·b_eff,p, f_vw,d = 360/(√3·0.8·1.25) = 207.85 N/mm²,
       b_eff,p = 10 + 2·(√2·7 + 2.5·(13 + √2·1)) = 101.87 mm: 21.17 kN */
    rec.welds = 1;
    rec.a_s = 1.0;
    const double b_p1 = 10 + 2 * (std::sqrt(2.0) * 7 + 2.5 * (13 + std::sqrt(2.0) * 1));
    const double F_w = F_U / (std::sqrt(3.0) * 0.8 * 1.25) * 1.0 * b_p1;
    ASSERT_EQ(Run(), 0);
    EXPECT_NEAR(rec.F_c_wc_Rd, F_un + 2 * F_w, 0.01);
}

/* 2025, two web plates welded to the flanges (b_s 244 > d_c 196, no
   contact) on a column in S355 given by its values, σ_com,Ed 270 (k_wc =
   1.7 - 270/355), γM0 1.05, γM1 1.15, γM2 1.3. Each plate is a welded web of
   its own: b_eff,p = t_fb + 2·(√2·a_p + 2.5·(t_fc + √2·a_s)) = 116.01 mm,
   halved beside stiffeners (here 40 mm short ones, below 2·s_c = 48 and so
   not effective: the web with its plates stands); ω_p with A = b_s·t_s,
   ρ_p with d = b_s (2025: (λ_p - 0.22)/λ_p² above 0.673), r = ρ_p·γM0/γM1
   (1 at most), ΔF = ω_p·b_eff,p·t_s·f_y·r/γM0. The web: F = min(ω·k·b·t·
   f_y/γM0, ω·k·ρ·b·t·f_y/γM1) + 2·ΔF. Plates of 8 mm (the least the check
   takes in S355 is h_wc/(40·ε) = 7.5 mm): ρ_p = 0.90 on the whole width,
   1 on the half; a stocky plate (ρ_p = 1) still gives r = γM0/γM1. With
   the welds counted (a_s 1) each plate carries at most its weld over the
   halved width, f_vw,d·a_s·b_eff,p, f_vw,d = 490/(√3·0.9·1.3). An annex
   with γM0 1.12 above γM1 1.04 makes ρ_p·γM0/γM1 = 1.077: r stays 1.
   A beam flange butt-welded to the end plate (a_p = t_fb = 10) drops the
   weld term of both widths: the web's b_eff = 10 + 5·(13+24) + 40 = 235 mm,
   each plate's b_eff,p = 10 + 5·(13 + √2·3) = 96.21 mm (ρ_p = 0.954). */
TEST_F(ColumnWebCompressionTest, PlatesWithoutContactBesideStiffenersAndWithTheirOwnFactors)
{
    const double G_M2 = 1.3, F_Y355 = 355.0, SIGMA = 270.0, B_S = 244.0;
    const double k_wc = 1.7 - SIGMA / F_Y355;
    const double f_vw = 490 / (std::sqrt(3.0) * 0.9 * G_M2);
    struct Case {
        const char* name;
        int stiffened;
        double t_s, a_s;
        int welds;
        int buckles;                /* ρ_p < 1 */
        double G_M0 = 1.05, G_M1 = 1.15;
        double a_p = 7.0;           /* = t_fb: butt weld */
    };
    const Case CASES[] = {
        { "plates beside stiffeners", 1, 8.0, 3.0, 0, 0 },
        { "slender plates", 0, 8.0, 3.0, 0, 1 },
        { "stocky plates", 0, 12.0, 3.0, 0, 0 },
        { "welds of plates beside stiffeners", 1, 8.0, 1.0, 1, 0 },
        { "gamma_M0 above gamma_M1", 0, 12.0, 3.0, 0, 0, 1.12, 1.04 },
        { "butt-welded beam flange", 0, 8.0, 3.0, 0, 1, 1.05, 1.15, 10.0 },
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.name);
        const double G_M0 = c.G_M0, G_M1 = c.G_M1;
        const int butt = c.a_p == 10.0;
        const double b_web = butt ? 10 + 5 * (T_FC + S_C) + 40 : B_EFF;
        const double lp = 0.932 * std::sqrt(b_web * D_C * F_Y355 / (E_S * T_WC * T_WC));
        ASSERT_GT(lp, 0.674);
        const double rho = (lp - 0.22) / (lp * lp);
        const double w = Omega_1(b_web, T_WC, A_WP);
        const double F_web = std::min(w * k_wc * b_web * T_WC * F_Y355 / G_M0, w * k_wc * rho * b_web * T_WC * F_Y355 / G_M1);
        const double b_full = 10 + 2 * ((butt ? 0.0 : std::sqrt(2.0) * c.a_p) + 2.5 * (T_FC + std::sqrt(2.0) * c.a_s));
        const double b_p = c.stiffened ? b_full / 2 : b_full;
        const double lp_p = 0.932 * std::sqrt(b_p * B_S * F_Y355 / (E_S * c.t_s * c.t_s));
        ASSERT_TRUE(lp_p < 0.673 || lp_p > 0.674) << lp_p;
        const double rho_p = lp_p > 0.673 ? (lp_p - 0.22) / (lp_p * lp_p) : 1.0;
        ASSERT_EQ(rho_p < 1.0, c.buckles) << rho_p;
        const double r = std::min(1.0, rho_p * G_M0 / G_M1);
        const double dF = Omega_1(b_p, c.t_s, B_S * c.t_s) * b_p * c.t_s * F_Y355 * r / G_M0;
        const double F_w = f_vw * c.a_s * b_p;
        if (c.welds) {
            ASSERT_LT(F_w, dF);
        }

        SetUp();
        Set_Edition(EDITION_2025);
        Given_Column();
        rec.material.grade_index = 2;
        rec.sigma_com_Ed = SIGMA;
        rec.gamma_M0 = G_M0;
        rec.gamma_M1 = G_M1;
        rec.gamma_M2 = G_M2;
        rec.n_plates = 2;
        rec.web_plate.t = c.t_s;
        rec.web_plate.b = B_S;
        rec.a_s = c.a_s;
        rec.welds = c.welds;
        rec.a = c.a_p;
        if (c.stiffened) {
            rec.stiffener = 1;
            rec.stiffeners.t = 10;
            rec.stiffeners.b = 100;
            rec.stiffeners.l = 40;
            rec.d_st = 300;
            Set_Default_Steel_Material(&rec.stiffeners.material);
        }
        CaptureStream cap;
        ASSERT_EQ(Run(cap.Stream(), 2), 0) << cap.Text();
        EXPECT_NEAR(rec.F_c_wc_Rd, F_web + 2 * (c.welds ? F_w : dF), 0.01) << cap.Text();
        char line[120];
        snprintf(line, sizeof line, "Tragfähigkeit eines Stegblechs \xA3" "F\xCE\\c,w,Rd\xCEr");
        EXPECT_TRUE(cap.Contains(line)) << cap.Text();
        snprintf(line, sizeof line, " = %.2lf kN\n", dF * 0.001);
        EXPECT_TRUE(cap.Contains(line)) << line << cap.Text();
        EXPECT_EQ(cap.Contains("Stegsteifen vorhanden: b\xCE\\" "eff,c\xCEr/2 = "), c.stiffened == 1) << cap.Text();
        snprintf(line, sizeof line,
                 "b\xCE\\" "eff,c\xCEr = t\xCE\\" "fb\xCEr + 5\xCE/.\xCEr(t\xCE\\" "fc\xCEr+s\xCE\\" "c\xCEr) = %.1lf mm\n",
                 b_full);
        EXPECT_EQ(cap.Contains(line), butt == 1) << line << cap.Text();
    }
}

/* Welds of a web plate in contact: n·f_vw,d·a_s·b_eff limits the web.
   f_vw,d = 360/(√3·0.8·1.25) = 207.85 N/mm². */
TEST_F(ColumnWebCompressionTest, WebPlateWeldsLimitTheResistance)
{
    Given_Column();
    rec.n_plates = 1;
    rec.web_plate.t = 8.0;
    rec.a_s = 0.4;
    rec.welds = 1;
    CaptureStream cap;
    ASSERT_EQ(Run(cap.Stream(), 1), 0) << cap.Text();
    const double f_vw = F_U / (std::sqrt(3.0) * 0.8 * 1.25);
    EXPECT_NEAR(rec.F_c_wc_Rd, f_vw * 0.4 * B_EFF, 0.01);
    EXPECT_TRUE(cap.Contains("Schweißnahttragfähigkeit 1\xCE/.\xCEr" "F\xCE\\w,Rd\xCEr = 21.18 kN  <  ")) << cap.Text();

    /* the other weld method: f_1w,d·a·b_eff/√2 with f_1w,d = 360/(0.8·1.25),
       25.94 kN; a throat as thick as a 2 mm plate: a butt weld,
       0.9·360/1.25·2·b_eff = 132.09 kN */
    struct Weld { int method; double t_s, a_s, expected; };
    const Weld WELDS[] = {
        { 0, 8.0, 0.4, F_U / (0.8 * 1.25) * 0.4 * B_EFF / std::sqrt(2.0) },
        { 1, 2.0, 2.0, 0.9 * F_U / 1.25 * 2.0 * B_EFF },
    };
    for (const Weld& w : WELDS) {
        rec.weld_method = w.method;
        rec.web_plate.t = w.t_s;
        rec.a_s = w.a_s;
        ASSERT_EQ(Run(), 0) << w.method << " " << w.a_s;
        EXPECT_NEAR(rec.F_c_wc_Rd, w.expected, 0.01) << w.method << " " << w.a_s;
    }
}

/* Every partial factor its own number, γM0 1.05, γM1 1.1, γM2 1.3, each
   dividing its own resistance: F_M0 = ω·k_wc·b_eff·t_w·f_y/γM0,
   F_M1 = ω·k_wc·ρ·b_eff·t_w·f_y/γM1, the welds of a web plate
   F_w = a_s·b_eff·f_u/(√3·β_w·γM2). The HE 280 A of the defaults (ρ 0.8845)
   and a stocky HE B 300 (ρ = 1: F_M1 = F_M0·γM0/γM1 still governs). */
TEST_F(ColumnWebCompressionTest, EachPartialFactorDividesItsOwnResistance)
{
    const double G_M0 = 1.05, G_M1 = 1.1, G_M2 = 1.3;
    const double b_stocky = 10 + 2 * std::sqrt(2.0) * 7 + 5 * (19 + 27) + 40;
    const double lp = Lambda_p(B_EFF, D_C, T_WC), rho = (lp - 0.2) / (lp * lp);
    const double w_he280 = Omega_1(B_EFF, T_WC, A_VC), w_stocky = Omega_1(b_stocky, 11, 4743);
    struct Case {
        const char* name;
        int stocky;
        double a_s;                 /* web plate with welds, 0: none */
        double F_M0, F_M1, expected;
    };
    const double F_M0_he280 = w_he280 * 0.9 * B_EFF * T_WC * F_Y / G_M0;
    const double F_M1_he280 = w_he280 * 0.9 * rho * B_EFF * T_WC * F_Y / G_M1;
    const double F_M0_stocky = w_stocky * 0.9 * b_stocky * 11 * F_Y / G_M0;
    const double F_M1_stocky = w_stocky * 0.9 * 1.0 * b_stocky * 11 * F_Y / G_M1;
    const Case CASES[] = {
        { "HE 280 A", 0, 0, F_M0_he280, F_M1_he280, F_M1_he280 },
        { "HE B 300, rho 1", 1, 0, F_M0_stocky, F_M1_stocky, F_M1_stocky },
        { "welds of a plate", 0, 0.4, 0, 0, 0.4 * B_EFF * F_U / (std::sqrt(3.0) * 0.8 * G_M2) },
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.name);
        SetUp();
        rec.gamma_M0 = G_M0;
        rec.gamma_M1 = G_M1;
        rec.gamma_M2 = G_M2;
        if (c.stocky) {
            Given_Column(208.0, 11.0, 4743.0);
            rec.t_fc = 19.0;
            rec.s_c = 27.0;
        } else {
            Given_Column();
        }
        if (c.a_s > 0) {
            rec.n_plates = 1;
            rec.web_plate.t = 8.0;
            rec.a_s = c.a_s;
            rec.welds = 1;
        }
        CaptureStream cap;
        ASSERT_EQ(Run(cap.Stream(), 1), 0) << cap.Text();
        EXPECT_NEAR(rec.F_c_wc_Rd, c.expected, 0.01) << cap.Text();
        if (c.F_M0 > 0) {
            char line[80];
            snprintf(line, sizeof line, "/ \xC0\xCE\\M0\xCEr = %.2lf kN\n", c.F_M0 * 0.001);
            EXPECT_TRUE(cap.Contains(line)) << line << cap.Text();
            snprintf(line, sizeof line, "/ \xC0\xCE\\M1\xCEr = %.2lf kN (maßgebend)\n", c.F_M1 * 0.001);
            EXPECT_TRUE(cap.Contains(line)) << line << cap.Text();
        }
    }
}

TEST_F(ColumnWebCompressionTest, CheckCompletesAndRefuses)
{
    /* a column given directly without depth fails silently */
    Given_Column(0.0);
    EXPECT_EQ(Column_Web_Compression_Check(&rec, nullptr, 0, 0), 1);

    /* 2010: an empty plate is computed as d_c × t_wc, a throat above t_s as
       t_s; the record keeps the entries and the print list says it */
    SetUp();
    rec.n_plates = 1;
    rec.a_s = 20;
    CaptureStream plate;
    EXPECT_EQ(Column_Web_Compression_Check(&rec, plate.Stream(), 0, 0), 0);
    ColumnWebCompressionRecord used;
    Column_Web_Compression_In_Use(&rec, &used, nullptr);
    EXPECT_DOUBLE_EQ(used.b_s, rec.d_c);
    EXPECT_DOUBLE_EQ(rec.web_plate.b, 0.0);
    EXPECT_DOUBLE_EQ(rec.web_plate.t, 0.0);
    EXPECT_DOUBLE_EQ(rec.a_s, 20.0);
    EXPECT_TRUE(plate.Contains("Stegblech: t\xCE\\s\xCEr = 0.0 mm: gerechnet mit t\xCE\\s\xCEr = t\xCE\\wc\xCEr = 8.0 mm "))
        << plate.Text();
    EXPECT_TRUE(plate.Contains("Stegblech: b\xCE\\s\xCEr = 0.0 mm: gerechnet mit b\xCE\\s\xCEr = d\xCE\\c\xCEr = 196.0 mm "))
        << plate.Text();
    EXPECT_NE(Input_Error_Text((long)(offsetof(ColumnWebCompressionRecord, web_plate) + offsetof(SteelPlate, t))),
              nullptr);
    /* just above the bound of a size not given, a thickness, and refused */
    {
        ColumnWebCompressionRecord thin = rec;
        thin.web_plate.t = 0.01001;
        Clear_Input_Errors();
        EXPECT_EQ(Column_Web_Compression_Check(&thin, nullptr, 0, 0), 1);
        Clear_Input_Errors();
        EC3_NOTICE_PENDING = 0;
    }
    EXPECT_TRUE(plate.Contains("Stegblech: a\xCE\\s\xCEr = 20.0 mm, gerechnet mit a\xCE\\s\xCEr = t\xCE\\s\xCEr = 8.0 mm\n"))
        << plate.Text();

    /* 2025 widths against h_wc = 244 and d_c = 196 */
    struct Width { double b_s, a_s, expected; };
    const Width WIDTHS[] = {
        { 244, 0, 244 },
        { 239, 0, 196 },
        { 186, 3, 196 - 2 * std::sqrt(2.0) * 3 },
        /* wider than d_c - 2√2·a_s = 187.5: the plate's own 190 */
        { 190, 3, 190 },
        /* a throat as thick as the plate (t_s 10): max(186, d_c) = 196 */
        { 186, 10, 196 },
    };
    for (const Width& w : WIDTHS) {
        SetUp();
        Set_Edition(EDITION_2025);
        Given_Column();
        rec.n_plates = 1;
        rec.web_plate.t = 10;
        rec.web_plate.b = w.b_s;
        rec.a_s = w.a_s;
        Column_Web_Compression_Check(&rec, nullptr, 0, 0);
        /* the edition computes with its width; the record keeps the width entered */
        Column_Web_Compression_In_Use(&rec, &used, nullptr);
        EXPECT_NEAR(used.b_s, w.expected, 1e-9) << w.b_s;
        EXPECT_EQ(rec.web_plate.b, w.b_s);
    }

    /* stiffener lengths: 0 stays, beyond h_wc becomes h_wc, h_wc - 10
       becomes h_wc - 1.5·24 */
    struct Length { double l, expected; double c_st = 0; const char* cope = "0.0"; };
    const Length LENGTHS[] = { { 0, 0 }, { 300, 244 }, { 234, 244 - 36 },
                               /* a cope c_st 30 above s_c 24 is cut: 244 - max(24, 30) */
                               { 234, 244 - 30, 30 },
                               /* a cope c_st 20 below s_c 24: 244 - max(24, 20) */
                               { 234, 244 - 24, 20 },
                               /* a cope is a distance, given above 0.1 mm: at 0.0999 it
                                  is 1.5·s_c = 36 (244 - max(24, 36)), at 0.1001 the cope
                                  typed, within s_c (244 - 24) */
                               { 234, 244 - 36, 0.0999, "0.0999" },
                               { 234, 244 - 24, 0.1001 } };
    for (const Length& l : LENGTHS) {
        SetUp();
        Given_Column();
        rec.c_st = l.c_st;
        rec.stiffener = 1;
        rec.stiffeners.t = 10;
        rec.stiffeners.b = 100;
        rec.stiffeners.l = l.l;
        Set_Default_Steel_Material(&rec.stiffeners.material);
        rec.d_st = 500;
        CaptureStream cap;
        EXPECT_EQ(Column_Web_Compression_Check(&rec, cap.Stream(), 0, 0), 0);
        EXPECT_NEAR(rec.stiffeners.l, l.l, 1e-9) << l.l;          /* kept as entered */
        char line[120];
        char stored[32];
        snprintf(line, sizeof line, "l\xCE\\st\xCEr = %s mm: gerechnet mit l\xCE\\st\xCEr = %.1f mm ",
                 Stored_Value_Text(stored, sizeof stored, l.l), l.expected);
        EXPECT_EQ(cap.Contains(line), l.l != l.expected) << l.l << cap.Text();
        /* a cope not given is said with the one computed with */
        snprintf(line, sizeof line,
                 "Stegsteifen: c\xCE\\st\xCEr = %s mm, gerechnet mit c\xCE\\st\xCEr = 1.5%ss\xCE\\c\xCEr = 36.0 mm\n",
                 l.cope, MULTIPLY_SIGN);
        EXPECT_EQ(cap.Contains(line), l.c_st <= 0.1) << l.c_st << cap.Text();
    }
    /* without a spacing the stiffeners are refused */
    rec.d_st = 0;
    EXPECT_EQ(Column_Web_Compression_Check(&rec, nullptr, 0, 0), 1);

    /* contact share: 1.2 -> 1; 0.95 -> 0.9 only in 2025 under NA-DE, which
       the line names as the reason */
    struct Share { int edition, na_de; double p, expected; const char* reason; };
    const Share SHARES[] = {
        { EDITION_2010, 0, 1.2, 1.0, "" }, { EDITION_2010, 1, 0.95, 0.95, "" }, { EDITION_2025, 0, 0.95, 0.95, "" },
        { EDITION_2025, 1, 0.95, 0.9, " nach NA-DE" }, { EDITION_2025, 1, 1.2, 0.9, " nach NA-DE" },
        { EDITION_2025, 1, -0.2, 0.0, "" },
    };
    for (const Share& c : SHARES) {
        SetUp();
        Set_Edition(c.edition);
        Set_German_Rules(c.na_de);
        rec.contact = c.p;
        rec.stiffener = 1;
        rec.a_st = 3;
        CaptureStream cap;
        Column_Web_Compression_Check(&rec, cap.Stream(), 0, 0);
        EXPECT_DOUBLE_EQ(rec.contact, c.p) << c.edition << " " << c.p;    /* kept as entered */
        char line[120];
        snprintf(line, sizeof line, "\nDruckkontakt %.0f%%, gerechnet mit %.0f%%%s\n", 100 * c.p, 100 * c.expected,
                 c.reason);
        EXPECT_EQ(cap.Contains(line), c.p != c.expected) << c.edition << " " << c.p << cap.Text();
    }
}

/* A user factor of 0 would divide by zero and pass: an input error. */
TEST_F(ColumnWebCompressionTest, ZeroPartialFactorsAreRefused)
{
    for (int which = 0; which < 2; which++) {
        SetUp();
        (which == 0 ? rec.gamma_M0 : rec.gamma_M1) = 0.0;
        EXPECT_EQ(Column_Web_Compression_Check(&rec, nullptr, 0, 0), 1) << which;
    }
    /* γM2 only counts with the welds taken into account and a weld given */
    SetUp();
    rec.gamma_M2 = 0.0;
    EXPECT_EQ(Column_Web_Compression_Check(&rec, nullptr, 0, 0), 0);
    rec.n_plates = 1;
    rec.a_s = 4;
    EXPECT_EQ(Column_Web_Compression_Check(&rec, nullptr, 0, 0), 0);
    rec.welds = 1;
    EXPECT_EQ(Column_Web_Compression_Check(&rec, nullptr, 0, 0), 1);
}

/* Short stiffeners: L = 2·max(s_c, c_st) = 72 mm with the cope not given,
   c_st = 1.5·s_c = 36; l_min = 0.5·F_M0/(t_w·τ_Rd) + 1.5·s_c with τ_Rd = 235/√3; k_F = 6 + 2·(244/1000)², F_cr = 0.9·k_F·E·t_w³
   /244, λ_F = √(254.8·8·235/F_cr) = 0.444. */
TEST_F(ColumnWebCompressionTest, ShortStiffeners)
{
    Given_Column();
    rec.stiffener = 1;
    rec.stiffeners.t = 10;
    rec.stiffeners.b = 100;
    Set_Default_Steel_Material(&rec.stiffeners.material);
    rec.d_st = 1000;
    const double b_eff = B_EFF;
    const double F_M0 = Omega_1(b_eff, T_WC, A_VC) * 0.9 * b_eff * T_WC * F_Y;
    const double lp = Lambda_p(b_eff, D_C, T_WC), rho = (lp - 0.2) / (lp * lp);

    rec.stiffeners.l = 40;
    CaptureStream cap;
    ASSERT_EQ(Run(cap.Stream(), 1), 0) << cap.Text();
    EXPECT_NEAR(rec.F_c_wc_Rd, rho * F_M0, 0.01);
    EXPECT_TRUE(cap.Contains("Länge der Stegsteifen l\xCE\\st\xCEr < 72.0 mm: Stegsteifen nicht wirksam !\n")) << cap.Text();

    const double l_min = 0.5 * F_M0 / (T_WC * F_Y / std::sqrt(3.0)) + 1.5 * S_C;
    const double k_F = 6 + 2 * (244.0 / 1000) * (244.0 / 1000);
    const double lambda_F = std::sqrt(b_eff * T_WC * F_Y / (0.9 * k_F * E_S * T_WC * T_WC * T_WC / 244.0));
    ASSERT_LT(l_min, 200.0);
    ASSERT_LT(lambda_F, 0.5);
    rec.stiffeners.l = 200;
    CaptureStream ok;
    ASSERT_EQ(Run(ok.Stream(), 1), 0) << ok.Text();
    EXPECT_NEAR(rec.F_c_wc_Rd, F_M0, 0.01);
    EXPECT_TRUE(ok.Contains("\xC5\xCE\\F\xCEr \xF3 0.5: Stegbeulen nicht relevant\n")) << ok.Text();

    /* a spacing d_st is given above 0.1 mm only, as every distance: at 0.1
       the buckling coefficient is k_F = 6 without the spacing's term (not
       6 + 2·(244/0.1)², twelve million), just above it with the term; the
       stiffeners act on either side (l_y = d_st) */
    rec.d_st = 0.1;
    CaptureStream at;
    ASSERT_EQ(Run(at.Stream(), 1), 0) << at.Text();
    EXPECT_TRUE(at.Contains("Beulwert k\xCE\\F\xCEr = 6.000")) << at.Text();
    EXPECT_NEAR(rec.F_c_wc_Rd, F_M0, 0.01);
    rec.d_st = 0.1001;
    CaptureStream above;
    ASSERT_EQ(Run(above.Stream(), 1), 0) << above.Text();
    EXPECT_TRUE(above.Contains("(h\xCE\\wc\xCEr/d\xCE\\st\xCEr)²")) << above.Text();
    EXPECT_FALSE(above.Contains("Beulwert k\xCE\\F\xCEr = 6.000")) << above.Text();
    EXPECT_NEAR(rec.F_c_wc_Rd, F_M0, 0.01);
    rec.d_st = 1000;

    /* too short for the force: l_min > 190 */
    rec.stiffeners.l = 150;
    ASSERT_GT(l_min, 150.1);
    ASSERT_EQ(Run(), 0);
    EXPECT_NEAR(rec.F_c_wc_Rd, rho * F_M0, 0.01);

    /* stiffeners 200 apart, closer than b_eff = 254.8, on a web of 5.5 mm
       (A_vc 1800): l_y = min(b_eff, d_st) = 200, k_F = 6 + 2·(244/200)² =
       8.977, λ_F = √(200·5.5·235/F_cr) = 0.473 ≤ 0.5 (with b_eff it would be
       0.534): the stiffeners act and the web carries F_M0 = ω1·k_wc·b_eff·
       t_w·f_y = 221.66 kN with k_wc 0.9 of the defaults' σ = 0.8·f_y (not
       ρ·F_M0 with ρ 0.665); the length 240, cut to 244 - 36 = 208, lies
       above l_min = 0.5·F_M0/(t_w·f_y/√3) + 36 = 184.5 */
    Given_Column(D_C, 5.5, 1800.0);
    rec.d_st = 200;
    rec.stiffeners.l = 240;
    const double F_M0_narrow = Omega_1(b_eff, 5.5, 1800.0) * 0.9 * b_eff * 5.5 * F_Y;
    CaptureStream narrow;
    ASSERT_EQ(Run(narrow.Stream(), 1), 0) << narrow.Text();
    EXPECT_TRUE(narrow.Contains("/F\xCE\\cr\xCEr)\xCE/1/2\xCEr = 0.473")) << narrow.Text();
    EXPECT_NEAR(rec.F_c_wc_Rd, F_M0_narrow, 0.01);

    /* a cope c_st 60 above s_c 3 sets the length bound L = 2·max(s_c, c_st)
       = 120 mm: a welded beam flange t_fb 10 (a_b 0) on a flange t_fc 5 gives
       b_eff = 10 + 5·(5 + 3) = 50, web d_c 200, t_wc 4, A_vc 1000, σ 0:
       F_M0 = ω1·b_eff·t_wc·f_y = 45.83 kN, l_min = 0.5·F_M0/(t_wc·f_y/√3)
       + 60 = 102.2 mm; stiffeners 110 long are shorter than L and do not act
       (λ_F = 0.363 would let them), the web keeps ρ·F_M0 with λ_p = 0.779,
       ρ = 0.954 */
    Given_Column(200.0, 4.0, 1000.0);
    rec.t_fc = 5;
    rec.s_c = 3;
    rec.connection = CWC_WELDED_BEAM;
    rec.t_fb = 10;
    rec.a = 0;
    rec.sigma_com_Ed = 0;
    rec.c_st = 60;
    rec.d_st = 1000;
    rec.stiffeners.l = 110;
    const double lp_cope = Lambda_p(50.0, 200.0, 4.0), rho_cope = (lp_cope - 0.2) / (lp_cope * lp_cope);
    CaptureStream cope;
    ASSERT_EQ(Run(cope.Stream(), 1), 0) << cope.Text();
    EXPECT_TRUE(cope.Contains("Länge der Stegsteifen l\xCE\\st\xCEr < 120.0 mm: Stegsteifen nicht wirksam !\n")) << cope.Text();
    EXPECT_NEAR(rec.F_c_wc_Rd, rho_cope * Omega_1(50.0, 4.0, 1000.0) * 50.0 * 4.0 * F_Y, 0.01);
}

/* Short stiffeners act while λ_F = √(l_y·t_w·f_y/F_cr) ≤ 0.5, with
   F_cr = 0.9·k_F·E·t_w³/h_wc, k_F = 6 + 2·(244/1000)², l_y = b_eff = 254.8:
   λ_F = √(254.8·235·244/(0.9·k_F·210000·t_w²)), 0.4937 at t_w 7.2 (effective,
   F = F_M0) and 0.5078 at t_w 7.0 (not effective, F = ρ·F_M0; without the
   0.9 of F_cr it would be 0.4817). The stiffeners S355 on the S235 column. */
TEST_F(ColumnWebCompressionTest, ShortStiffenersActUpToLambdaFOfOneHalf)
{
    struct Case { double t_wc; int effective; const char* lambda; };
    const Case CASES[] = {
        { 7.2, 1, " = 0.494" },
        { 7.0, 0, " = 0.508" },
    };
    const double b_eff = B_EFF, k_F = 6 + 2 * (244.0 / 1000) * (244.0 / 1000);
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.t_wc);
        const double lambda_F = std::sqrt(b_eff * c.t_wc * F_Y / (0.9 * k_F * E_S * std::pow(c.t_wc, 3) / 244.0));
        EXPECT_EQ(lambda_F < 0.5, c.effective == 1);
        const double F_M0 = Omega_1(b_eff, c.t_wc, A_VC) * 0.9 * b_eff * c.t_wc * F_Y;
        const double lp = Lambda_p(b_eff, D_C, c.t_wc), rho = (lp - 0.2) / (lp * lp);
        Given_Column(D_C, c.t_wc, A_VC);
        rec.stiffener = 1;
        rec.stiffeners.t = 10;
        rec.stiffeners.b = 100;
        rec.stiffeners.l = 240;             /* above l_min = 0.5·F_M0/(t_w·f_y/√3) + 1.5·s_c ≈ 203 */
        Set_Default_Steel_Material(&rec.stiffeners.material);
        rec.stiffeners.material.grade_index = 2;
        rec.d_st = 1000;
        CaptureStream cap;
        ASSERT_EQ(Run(cap.Stream(), 2), 0) << cap.Text();
        EXPECT_TRUE(cap.Contains(std::string("/F\xCE\\cr\xCEr)\xCE/1/2\xCEr") + c.lambda)) << cap.Text();
        if (c.effective) {
            EXPECT_NEAR(rec.F_c_wc_Rd, F_M0, 0.01);
            EXPECT_TRUE(cap.Contains("\xC5\xCE\\F\xCEr \xF3 0.5: Stegbeulen nicht relevant\n")) << cap.Text();
        } else {
            EXPECT_NEAR(rec.F_c_wc_Rd, rho * F_M0, 0.01);
            EXPECT_TRUE(cap.Contains("\xC5\xCE\\F\xCEr > 0.5: Stegsteifen nicht wirksam\n")) << cap.Text();
        }
    }
}

/* Full-depth stiffeners (l_st = 0) as a cruciform column: I_st,min by a/h,
   χ of curve c, then the welds and the maximum with the unstiffened web. */
TEST_F(ColumnWebCompressionTest, FullDepthStiffeners)
{
    Given_Column();
    rec.stiffener = 1;
    rec.stiffeners.t = 10;
    rec.stiffeners.b = 100;
    rec.stiffeners.l = 0;
    Set_Default_Steel_Material(&rec.stiffeners.material);
    rec.stiffeners.material.grade_index = 2;    /* S355 stiffeners on the S235 column */
    rec.gamma_M1 = 1.1;
    /* a/h = 1.4137 lies within 0.001 below √2: I_st,min = 0.75·244·8³ = 9.37 cm⁴
       (the 1.5 rule would give 9.17) */
    rec.d_st = 1.4137 * 244.0;
    CaptureStream cap;
    ASSERT_EQ(Run(cap.Stream(), 2), 0) << cap.Text();
    EXPECT_TRUE(cap.Contains("a/h\xCE\\wc\xCEr = 1.41 \xF2 2\xCE/1/2\xCEr:  I\xCE\\st,min\xCEr")) << cap.Text();
    EXPECT_TRUE(cap.Contains(" = 9.37 cm\xCE/4\xCEr")) << cap.Text();
    /* A_st = 208·10; λ̄ = 244/(i·76.4) < 0.2: F = A_st·f_y,st/γM1 = 208·10·355/1.1 = 671.27 kN */
    EXPECT_NEAR(rec.F_c_wc_Rd, 208.0 * 10.0 * 355.0 / 1.1, 0.01);
    EXPECT_TRUE(cap.Contains("(Tragfähigkeit mit Quersteifen)")) << cap.Text();
    rec.stiffeners.material.grade_index = 0;
    rec.gamma_M1 = 1.0;

    /* λ̄ = 0.2005 with b_st 20, t_st 15: i = 48/√12, h_wc = 0.2005·i·λ_1 */
    const double lambda_1 = M_PI * std::sqrt(E_S / F_Y);
    const double h_wc = 0.2005 * (48.0 / std::sqrt(12.0)) * lambda_1;
    Given_Column(h_wc - 2 * S_C);
    rec.stiffeners.b = 20;
    rec.stiffeners.t = 15;
    rec.d_st = 1000;
    rec.sigma_com_Ed = 1.8 * F_Y;               /* no unstiffened resistance */
    CaptureStream chi;
    ASSERT_EQ(Run(chi.Stream(), 2), 0) << chi.Text();
    EXPECT_TRUE(chi.Contains("\xC5 \xF3 0.2  \x88  keine Abminderung (\xBC = 1.0)\n")) << chi.Text();
    EXPECT_NEAR(rec.F_c_wc_Rd, 48.0 * 15.0 * F_Y, 0.01);

    /* λ̄ = 0.5 with b_st 40, t_st 15: i = 88/√12, h_wc = 0.5·i·λ_1 = 1192.9 mm;
       a/h_wc = 3000/1192.9 > √2: I_st,min = 0.75·1192.9·8³ = 45.8 cm⁴ below
       I_st = 15·88³/12 = 85.2 cm⁴. Buckling curve c: Φ = 0.5·(1 + 0.49·0.3
       + 0.25) = 0.6985, χ = 1/(Φ + √(Φ² - 0.25)) = 0.843, F = χ·88·15·f_y. */
    const double h_wc_c = 0.5 * (88.0 / std::sqrt(12.0)) * lambda_1;
    Given_Column(h_wc_c - 2 * S_C);
    rec.stiffeners.b = 40;
    rec.stiffeners.t = 15;
    rec.d_st = 3000;
    const double Phi = 0.5 * (1 + 0.49 * (0.5 - 0.2) + 0.5 * 0.5);
    const double chi_c = 1 / (Phi + std::sqrt(Phi * Phi - 0.5 * 0.5));
    CaptureStream reduced;
    ASSERT_EQ(Run(reduced.Stream(), 2), 0) << reduced.Text();
    EXPECT_TRUE(reduced.Contains(" = 0.843 \xF3 1\n")) << reduced.Text();
    EXPECT_NEAR(rec.F_c_wc_Rd, chi_c * 88.0 * 15.0 * F_Y, 0.01);

    /* a short panel, a = d_st = 244 = h_wc (a/h 1 < √2): I_st,min =
       1.5·(244·8)³/244² = 18.74 cm⁴ above I_st = (2·25 + 8)³·8/12 = 13.01 cm⁴
       (the 0.75 rule of long panels would pass it with 9.37 cm⁴), so b_st 25,
       t_st 8 do not stiffen the web; with σ = 1.6·f_y (k_wc = 0.1) the web
       alone carries 0.1·ω1·ρ·b_eff·t_wc·f_y/γM1, not the stiffeners'
       A_st·f_y = 58·8·235 = 109.04 kN */
    Given_Column();
    rec.beta = 1.0;
    rec.stiffeners.b = 25;
    rec.stiffeners.t = 8;
    rec.d_st = 244.0;
    rec.sigma_com_Ed = 1.6 * F_Y;
    const double lp = Lambda_p(B_EFF, D_C, T_WC), rho = (lp - 0.2) / (lp * lp);
    CaptureStream panel;
    ASSERT_EQ(Run(panel.Stream(), 2), 0) << panel.Text();
    EXPECT_TRUE(panel.Contains("a/h\xCE\\wc\xCEr = 1.00 < 2\xCE/1/2\xCEr:  I\xCE\\st,min\xCEr")) << panel.Text();
    EXPECT_TRUE(panel.Contains(" = 18.74 cm\xCE/4\xCEr")) << panel.Text();
    EXPECT_NEAR(rec.F_c_wc_Rd, 0.1 * Omega_1(B_EFF, T_WC, A_VC) * rho * B_EFF * T_WC * F_Y, 0.01);

    /* the same stiffeners 1000 apart (a/h > √2: I_st,min = 9.37 cm⁴ below
       13.01 cm⁴) act, but carry only A_st·f_y/γM1 = 58·8·235 = 109.04 kN
       (λ̄ = 0.155 ≤ 0.2); without longitudinal stress the unstiffened web's
       ω1·ρ·b_eff·t_wc·f_y/γM1 is the larger and stays */
    rec.d_st = 1000.0;
    rec.sigma_com_Ed = 0.0;
    ASSERT_EQ(Run(), 0);
    EXPECT_NEAR(rec.F_c_wc_Rd, Omega_1(B_EFF, T_WC, A_VC) * rho * B_EFF * T_WC * F_Y, 0.01);
    EXPECT_GT(rec.F_c_wc_Rd, 58.0 * 8.0 * F_Y);
}

/* Full-depth flats against torsional buckling, EN 1993-1-5 (9.3):
   I_T/I_p >= 5.3·f_y,st/E with I_T = b·t³/3 and I_p = t·b³/3 + b·t³/12 about
   the edge welded to the web, so I_T/I_p = t²/(b² + t²/4); the slack is
   relative, not effective below 0.999 of the limit. S235: limit 5.3·235/
   210000 = 0.00593, S355: 0.00896. Effective stiffeners (λ̄ < 0.2) carry
   (2·b + t_wc)·t_st·f_y,st; not effective ones leave the unstiffened web,
   k_wc·ω1·ρ·b_eff·t_wc·f_y with k_wc = 1.7 - 188/235 = 0.9. */
TEST_F(ColumnWebCompressionTest, FlatStiffenersAgainstTorsionalBuckling)
{
    const double t = 10.0;
    auto b_for = [t](double ratio) { return std::sqrt(t * t / ratio - t * t / 4); };
    const double limit_235 = 5.3 * 235.0 / E_S, bound_235 = limit_235 * (1 - 0.001);
    struct Case { const char* what; int grade; double b, f_y, ratio; int effective; const char* sign; };
    const Case CASES[] = {
        /* 45000 / 8212500 = 0.00548 < 0.00593 */
        { "S235, b/t 13.5", 0, 135, 235, 45000.0 / 8212500.0, 0, "<" },
        /* 41666.7 / 6520833.3 = 0.00639 */
        { "S235, b/t 12.5", 0, 125, 235, (125000.0 / 3) / (19531250.0 / 3 + 125000.0 / 12), 1, ">" },
        /* 36666.7 / 4445833.3 = 0.00825 < 0.00896 */
        { "S355, b/t 11", 2, 110, 355, (110000.0 / 3) / (13310000.0 / 3 + 110000.0 / 12), 0, "<" },
        /* across 0.999 of the limit: within it the ratio counts as the limit */
        { "S235, just above the slack", 0, b_for(bound_235 * 1.0002), 235, bound_235 * 1.0002, 1, "\xF2" },
        { "S235, just below the slack", 0, b_for(bound_235 * 0.9998), 235, bound_235 * 0.9998, 0, "<" },
    };
    const double lp = Lambda_p(B_EFF, D_C, T_WC), rho = (lp - 0.2) / (lp * lp);
    const double F_un = 0.9 * Omega_1(B_EFF, T_WC, A_VC) * rho * B_EFF * T_WC * F_Y;
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.what);
        Given_Column();
        rec.stiffener = 1;
        rec.stiffeners.t = t;
        rec.stiffeners.b = c.b;
        rec.stiffeners.l = 0;
        Set_Default_Steel_Material(&rec.stiffeners.material);
        rec.stiffeners.material.grade_index = c.grade;
        rec.d_st = 1000;
        CaptureStream cap;
        ASSERT_EQ(Run(cap.Stream(), 2), 0) << cap.Text();
        EXPECT_NEAR(t * t / (c.b * c.b + t * t / 4), c.ratio, 1e-7);
        const double limit = 5.3 * c.f_y / E_S;
        char line[300];
        snprintf(line, sizeof line, "I\xCE\\T\xCEr / I\xCE\\p\xCEr \xF7 %.5lf %s %.5lf = 5.3%sf\xCE\\y,st\xCEr/E\xCE\\st\xCEr  %s\n",
                 c.ratio, c.sign, limit, MULTIPLY_SIGN, c.effective ? Condition_Ok_Markup() : Not_Ok_Markup());
        EXPECT_TRUE(cap.Contains(line)) << line << "\n" << cap.Text();
        EXPECT_EQ(cap.Contains("Quersteifen nicht wirksam"), !c.effective) << cap.Text();
        const double expected = c.effective ? (2 * c.b + T_WC) * t * c.f_y : F_un;
        EXPECT_NEAR(rec.F_c_wc_Rd, expected, 0.01);
    }
    /* the polar moment as computed: 10·135³/3 + 135·10³/12 = 821.25 cm⁴ */
    rec.stiffeners.b = 135;
    rec.stiffeners.material.grade_index = 0;
    CaptureStream cap;
    ASSERT_EQ(Run(cap.Stream(), 2), 0) << cap.Text();
    char line[300];
    snprintf(line, sizeof line, "I\xCE\\p\xCEr = t\xCE\\st\xCEr%sb\xCE\\st\xCEr\xFA / 3 + b\xCE\\st\xCEr%st\xCE\\st\xCEr\xFA / 12 = 821.25 cm\xCE/4\xCEr\n",
             MULTIPLY_SIGN, MULTIPLY_SIGN);
    EXPECT_TRUE(cap.Contains(line)) << cap.Text();
}

/* Welds of full-depth stiffeners with a contact share p: the welds carry
   1 - p, F_c,f,w,Rd = F_w/(1 - p), F_w = 2·a_st·f_vw,d·2·(b_st - 1.5·s_c). */
TEST_F(ColumnWebCompressionTest, ContactShareOfStiffenerWelds)
{
    const double f_vw = F_U / (std::sqrt(3.0) * 0.8 * 1.25);
    const double F_w = 2 * 3.0 * f_vw * 2 * (100 - 1.5 * S_C);
    const double F_st = 208.0 * 10.0 * F_Y;
    struct Case {
        int edition, na_de;
        double p, expected;
        const char* divisor;
        int weld_method = 1;
        double a_st = 3.0;
        double c_st = 0.0;
    };
    const Case CASES[] = {
        { EDITION_2010, 0, 0.0, F_w, nullptr },
        { EDITION_2010, 0, 0.5, 2 * F_w, "/0.50 = " },
        { EDITION_2010, 0, 0.01, F_w / 0.99, "/0.99 = " },
        { EDITION_2010, 0, 1.0, F_st, nullptr },          /* all by contact: no weld limit */
        { EDITION_2025, 1, 0.95, F_st, "/0.10 = " },      /* cut to 0.9: 10·F_w > F_st */
        /* the other weld method: √2·a_st·f_1w,d·l_w, f_1w,d = 360/(0.8·1.25),
           l_w = 2·(100 - 36): 195.49 kN */
        { EDITION_2010, 0, 0.0, std::sqrt(2.0) * 3.0 * (F_U / (0.8 * 1.25)) * 2 * (100 - 1.5 * S_C), "2\xCE/1/2", 0 },
        /* a_st 13 = t_fc: a butt weld, f_sw,d·l_w·a_st with f_sw,d = 0.9·360/1.25:
           431.31 kN, whichever method is chosen */
        { EDITION_2010, 0, 0.0, 0.9 * F_U / 1.25 * 2 * (100 - 1.5 * S_C) * 13.0, "f\xCE\\sw,d", 0, 13.0 },
        /* a cope is given above 0.1 mm: at 0.0999 the welds run beyond
           1.5·s_c = 36 (159.62 kN), at 0.1001 beyond the cope typed,
           2·3·f_vw,d·2·(100 - 0.1001) = 249.19 kN */
        { EDITION_2010, 0, 0.0, F_w, nullptr, 1, 3.0, 0.0999 },
        { EDITION_2010, 0, 0.0, 2 * 3.0 * f_vw * 2 * (100 - 0.1001), nullptr, 1, 3.0, 0.1001 },
    };
    for (const Case& c : CASES) {
        SetUp();
        Set_Edition(c.edition);
        Set_German_Rules(c.na_de);
        Given_Column();
        rec.sigma_com_Ed = 1.8 * F_Y;           /* the unstiffened web carries nothing */
        rec.stiffener = 1;
        rec.stiffeners.t = 10;
        rec.stiffeners.b = 100;
        rec.stiffeners.l = 0;
        Set_Default_Steel_Material(&rec.stiffeners.material);
        rec.d_st = 1000;
        rec.welds = 1;
        rec.a_st = c.a_st;
        rec.weld_method = c.weld_method;
        rec.contact = c.p;
        rec.c_st = c.c_st;
        CaptureStream cap;
        ASSERT_EQ(Run(cap.Stream(), 1), 0) << c.p << cap.Text();
        EXPECT_DOUBLE_EQ(rec.contact, c.p);     /* the record keeps the share entered */
        EXPECT_NEAR(rec.F_c_wc_Rd, c.expected, 0.5) << c.p << " " << c.c_st;
        if (c.divisor) {
            EXPECT_TRUE(cap.Contains(c.divisor)) << c.p << cap.Text();
        }
    }
}

/* A full-depth stiffener no wider than its cope (c_st not given: 1.5·24 =
   36) has no edge on the flange beyond it: with the welds taken into
   account no weld and no contact face carry it, so the web keeps its own
   resistance, k_wc·ω1·ρ·b_eff·t_wc·f_y with σ = 1.6·f_y (k_wc = 0.1), not
   the stiffeners' (2·b_st + t_wc)·t_st·f_y (λ̄ < 0.2). Just wider, l_w =
   2·(36.1 - 36) = 0.2 mm carries 2·3·f_vw,d·0.2 = 0.25 kN, below the web's
   own: the same resistance on both sides, whatever the contact share but
   all of it. All in contact the welds set no limit, as for any width. */
TEST_F(ColumnWebCompressionTest, StiffenerNoWiderThanItsCopeTakesNothingFromTheFlange)
{
    const double lp = Lambda_p(B_EFF, D_C, T_WC), rho = (lp - 0.2) / (lp * lp);
    const double F_un = 0.1 * Omega_1(B_EFF, T_WC, A_VC) * rho * B_EFF * T_WC * F_Y;
    struct Case { double b_st, c_st, p, expected; const char* line; };
    const Case CASES[] = {
        { 35.9, 0.0, 0.0, F_un, "b\xCE\\st\xCEr = 35.9 mm, c\xCE\\st\xCEr = 36.0 mm:  l\xCE\\w\xCEr = 2" },
        { 36.1, 0.0, 0.0, F_un, nullptr },
        { 35.9, 0.0, 0.5, F_un, "keine Schweißnaht und kein Druckkontakt am Flansch" },
        { 36.1, 0.0, 0.5, F_un, nullptr },
        { 35.9, 0.0, 1.0, F_un, "F\xCE\\c,f,w,Rd\xCEr = 0 " },
        { 36.1, 0.0, 1.0, (2 * 36.1 + T_WC) * 10.0 * F_Y, nullptr },
        /* a cope typed, as wide as the stiffener */
        { 40.0, 40.0, 0.0, F_un, "b\xCE\\st\xCEr = 40.0 mm, c\xCE\\st\xCEr = 40.0 mm:" },
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(testing::Message() << "b_st " << c.b_st << ", c_st " << c.c_st << ", p " << c.p);
        SetUp();
        Given_Column();
        rec.sigma_com_Ed = 1.6 * F_Y;
        rec.stiffener = 1;
        rec.stiffeners.t = 10;
        rec.stiffeners.b = c.b_st;
        rec.stiffeners.l = 0;
        Set_Default_Steel_Material(&rec.stiffeners.material);
        rec.d_st = 1000;
        rec.c_st = c.c_st;
        rec.welds = 1;
        rec.a_st = 3;
        rec.contact = c.p;
        CaptureStream cap;
        ASSERT_EQ(Run(cap.Stream(), 1), 0) << cap.Text();
        EXPECT_NEAR(rec.F_c_wc_Rd, c.expected, 0.01) << cap.Text();
        EXPECT_EQ(cap.Contains("kein Druckkontakt am Flansch"), c.line != nullptr) << cap.Text();
        if (c.line) {
            EXPECT_TRUE(cap.Contains(c.line)) << cap.Text();
        }
    }
}

TEST_F(ColumnWebCompressionTest, BlockRoundTripAndOldVersions)
{
    rec.gamma_M2 = 1.3;
    rec.n_plates = 2;
    rec.a_s = 4.5;
    rec.web_plate.t = 9;
    rec.web_plate.b = 180;
    rec.stiffener = 1;
    rec.stiffeners.t = 12;
    rec.stiffeners.b = 90;
    rec.stiffeners.l = 150;
    Set_Default_Steel_Material(&rec.stiffeners.material);
    rec.d_st = 450;
    rec.c_st = 20;
    rec.welds = 1;
    rec.a_st = 6;
    rec.contact = 0.25;
    rec.filler_given = 1;
    rec.filler_index = 2;
    rec.filler_user = 1;
    rec.f_u_fm = 700;
    rec.weld_method = 0;
    rec.haunch_mode = 1;
    rec.e_prime = 12;
    const std::string text = Block_Written(Column_Web_Compression_Write, &rec);
    EXPECT_EQ(text.substr(0, 4), " 9\n ");
    /* the fourth value of line 2 and the integer after d_st are 0 */
    EXPECT_NE(text.find(" 0.000000 188.000000 1.000000 1.000000 1.000000\n"), std::string::npos) << text;
    EXPECT_NE(text.find(" 450.000000 0 1\n"), std::string::npos) << text;

    ColumnWebCompressionRecord back;
    Column_Web_Compression_Init(&back);
    ASSERT_EQ(Block_Read(Column_Web_Compression_Read, text, &back), 0);
    /* the profile's name goes back with the bytes the block stored */
    EXPECT_EQ(Block_Written(Column_Web_Compression_Write, &back), text);
    EXPECT_EQ(back.n_plates, 2);
    EXPECT_DOUBLE_EQ(back.contact, 0.25);
    EXPECT_EQ(back.filler_index, 2);
    EXPECT_DOUBLE_EQ(back.f_u_fm, 700);
    EXPECT_EQ(std::string(back.profile.name).substr(0, 7), "HE280A ");
    /* not on file: weld method, haunched-beam mode and e' keep Init */
    EXPECT_EQ(back.weld_method, 1);
    EXPECT_EQ(back.haunch_mode, 0);
    EXPECT_DOUBLE_EQ(back.e_prime, 0.0);

    /* version 4 ends after d_st: the later fields keep their Init values */
    const size_t cut = text.find(" 1\n", text.find(" 450.000000 0"));
    const std::string v4 = " 4" + text.substr(2, cut - 2);
    ColumnWebCompressionRecord old;
    Column_Web_Compression_Init(&old);
    ASSERT_EQ(Block_Read(Column_Web_Compression_Read, v4 + "\n", &old), 0) << v4;
    EXPECT_DOUBLE_EQ(old.d_st, 450);
    EXPECT_EQ(old.profile_flag, 0);
    EXPECT_EQ(old.profile.source, SOURCE_MANAGER);
    EXPECT_DOUBLE_EQ(old.c_st, 0);
    EXPECT_EQ(old.welds, 0);
    EXPECT_DOUBLE_EQ(old.gamma_M2, 0);
    EXPECT_DOUBLE_EQ(old.a_st, 0);
    EXPECT_DOUBLE_EQ(old.contact, 0);
    EXPECT_EQ(old.filler_given, 0);

    /* version 0 reads nothing; 10 is refused */
    EXPECT_EQ(Block_Read(Column_Web_Compression_Read, std::string(" 0\n"), &old), 0);
    EXPECT_EQ(Block_Read(Column_Web_Compression_Read, " 10" + text.substr(2), &old), 1);
    /* a short block and indices outside their tables are read errors */
    EXPECT_EQ(Block_Read(Column_Web_Compression_Read, text.substr(0, text.size() / 2), &old), 1);
    std::string bad_filler = text;
    bad_filler.replace(bad_filler.rfind(" 1 2 1 "), 7, " 1 7 1 ");
    EXPECT_EQ(Block_Read(Column_Web_Compression_Read, bad_filler, &old), 1);
    std::string bad_count = text;
    bad_count.replace(bad_count.find("\n 2 4.5"), 7, "\n 3 4.5");
    EXPECT_EQ(Block_Read(Column_Web_Compression_Read, bad_count, &old), 1);
}

TEST_F(ColumnWebCompressionTest, InputProtocol)
{
    Column_Web_Compression_Check(&rec, nullptr, 0, 0);
    CaptureStream cap;
    Column_Web_Compression_Print_Input(&rec, cap.Stream(), 0);
    const std::string t = cap.Text();
    EXPECT_NE(t.find("Stütze:\n"), std::string::npos) << t;
    EXPECT_NE(t.find("Ausbreitungsmaß durch das Stirnblech:  s\xCE\\p\xCEr = 2\xCE/.\xCEr" "20.0 = 40.0 mm\n"),
              std::string::npos)
        << t;
    EXPECT_NE(t.find("maximale Längsdruckspannung im Stützensteg \xCC\xCE\\" "com,Ed\xCEr = 188.0 N/mm²\n"),
              std::string::npos)
        << t;
    EXPECT_NE(t.find("Übertragungsparameter \xBB = 1.00\n"), std::string::npos) << t;
    /* a beta just outside 0 ... 2 reads outside, as the condition below says */
    for (const auto& b : {std::make_pair(2.0, "2.00"), std::make_pair(2.0009, "2.00"), std::make_pair(2.001, "2.001"),
                          std::make_pair(-0.002, "-0.002")}) {
        const double keep = rec.beta;
        rec.beta = b.first;
        CaptureStream beta;
        Column_Web_Compression_Print_Input(&rec, beta.Stream(), 0);
        EXPECT_TRUE(beta.Contains(std::string("Übertragungsparameter \xBB = ") + b.second + "\n")) << beta.Text();
        rec.beta = keep;
    }
    EXPECT_EQ(t.find("Schweißnähte"), std::string::npos) << t;
    EXPECT_NE(t.find("Sicherheitsbeiwerte:  \xC0\xCE\\M0\xCEr = 1.00,  \xC0\xCE\\M1\xCEr = 1.00  (benutzerdefiniert)\n"),
              std::string::npos)
        << t;

    /* web plates and stiffeners of length 0 */
    rec.n_plates = 1;
    rec.web_plate.t = 10;
    rec.a_s = 4;
    rec.stiffener = 1;
    rec.stiffeners.l = 0;
    rec.a_st = 5;
    rec.welds = 1;
    CaptureStream more;
    Column_Web_Compression_Print_Input(&rec, more.Stream(), 0);
    const std::string m = more.Text();
    EXPECT_NE(m.find("Kehlnaht, Nahtdicke a\xCE\\s\xCEr = 4.0 mm\n"), std::string::npos) << m;
    EXPECT_NE(m.find("Verstärkung des Stützenstegs durch Stegsteifen (zwischenliegend):\n"), std::string::npos) << m;
    EXPECT_EQ(m.find("maximale Längsdruckspannung"), std::string::npos) << m;
    EXPECT_NE(m.find("Tragfähigkeit der Schweißnähte wird berücksichtigt\n"), std::string::npos) << m;
    EXPECT_NE(m.find(",  \xC0\xCE\\M2\xCEr = 1.25  (benutzerdefiniert)\n"), std::string::npos) << m;
    rec.a_s = 10;
    CaptureStream butt;
    Column_Web_Compression_Print_Input(&rec, butt.Stream(), 0);
    EXPECT_TRUE(butt.Contains("durchgeschweißte Stumpfnaht\n")) << butt.Text();

    /* a cope is listed where it is given, above 0.1 mm, with the digits
       that show it there; at 0.1 the check says the cope computed with */
    rec.c_st = 0.1;
    CaptureStream at;
    Column_Web_Compression_Print_Input(&rec, at.Stream(), 0);
    EXPECT_FALSE(at.Contains("Aussparung")) << at.Text();
    rec.c_st = 0.1001;
    CaptureStream above;
    Column_Web_Compression_Print_Input(&rec, above.Stream(), 0);
    EXPECT_TRUE(above.Contains("Aussparung an den Steifen c\xCE\\st\xCEr = 0.1001 mm\n")) << above.Text();
}

/* The spread through the end plate is written s_p = 2·(s_p/2) = s_p: the
   product holds as printed, over spreads of one and of more decimals (45.5
   is 2·22.75; a half rounded to one decimal, 22.8, would give 45.6). */
TEST_F(ColumnWebCompressionTest, SpreadThroughTheEndPlateIsTwiceItsPrintedHalf)
{
    const std::string lead = "Ausbreitungsmaß durch das Stirnblech:  s\xCE\\p\xCEr = 2\xCE/.\xCEr";
    ASSERT_EQ(rec.connection, CWC_END_PLATE);
    for (int k = 0; k <= 400; k++) {
        rec.s_p = 20.0 + 0.05 * k + (k % 7) * 0.001;
        Column_Web_Compression_Check(&rec, nullptr, 0, 0);
        CaptureStream cap;
        Column_Web_Compression_Print_Input(&rec, cap.Stream(), 0);
        const std::string t = cap.Text();
        const size_t at = t.find(lead);
        ASSERT_NE(at, std::string::npos) << t;
        const std::string line = t.substr(at + lead.size(), t.find('\n', at) - at - lead.size());
        double half = 0.0, whole = 0.0;
        ASSERT_EQ(sscanf(line.c_str(), "%lf = %lf mm", &half, &whole), 2) << line;
        char product[32], shown[32];
        snprintf(product, sizeof product, "%.1f", 2.0 * half);
        snprintf(shown, sizeof shown, "%.1f", whole);
        EXPECT_STREQ(product, shown) << "s_p = " << rec.s_p << ": " << line;
        snprintf(shown, sizeof shown, "%.1f", rec.s_p);
        EXPECT_EQ(line.substr(line.find("= ") + 2), std::string(shown) + " mm") << line;
    }
    rec.s_p = 45.5;
    Column_Web_Compression_Check(&rec, nullptr, 0, 0);
    CaptureStream cap;
    Column_Web_Compression_Print_Input(&rec, cap.Stream(), 0);
    EXPECT_NE(cap.Text().find(lead + "22.75 = 45.5 mm\n"), std::string::npos) << cap.Text();
}

/* The haunch's junction with the beam runs this component on the beam web:
   a beam taken from its profile (HE 280 A of the defaults) and the same
   beam typed (b_f 280, t_w 8, t_f 13, h 270, r 24) give one resistance
   (2010: the shear area A_vz on both roads). */
TEST(ColumnWebCompressionInTheHaunch, BeamFromItsProfileAsTyped)
{
    const int edition = ACTIVE_EDITION;
    double F[2] = { 0, 0 };
    for (int typed = 0; typed < 2; typed++) {
        Set_Edition(EDITION_2010);
        HaunchedBeamRecord rec;
        Haunched_Beam_Defaults(&rec);
        rec.std_factors = 0;
        rec.gamma_M0 = rec.gamma_M1 = 1.0;
        rec.gamma_M2 = 1.25;
        rec.beam_junction = 1;
        rec.column_junction = 0;
        ASSERT_EQ(rec.beam_from_profile, 1);
        if (typed) {
            rec.beam_from_profile = 0;
            rec.b_f_b = 280;
            rec.t_w_b = 8;
            rec.t_f_b = 13;
            rec.h_b = 270;
            rec.s_b = 24;
        }
        Haunched_Beam_Prepare(&rec);
        ASSERT_EQ(Haunched_Beam_Check(&rec, nullptr, 0, 0), 0) << typed;
        Haunched_Beam_Compute(&rec, nullptr, 0);
        F[typed] = rec.F_c_w_Rd;
    }
    Set_Edition(edition);
    EXPECT_GT(F[1], 0.0);
    EXPECT_NEAR(F[0], F[1], 1e-3 * F[1]);
}

/* The rule over generated columns: γM2 is read where a weld the computation
   checks reads it, one predicate for the computation and the check: the
   derivation divides by it exactly there, the check refuses 0 and the list
   names it there, and elsewhere no γM2 moves the resistance. */
TEST_F(ColumnWebCompressionTest, GammaM2IsReadWhereTheComputationReadsIt)
{
    int read = 0, unread = 0;
    for (int edition : {EDITION_2010, EDITION_2025})
        for (int n_plates = 0; n_plates <= 2; n_plates++)
            for (double b_s : {196.0, 244.0})
                for (int welds = 0; welds <= 1; welds++)
                    for (double a_s : {0.0, 6.0})
                        for (int stiffened = 0; stiffened <= 1; stiffened++)
                            for (double a_st : {0.0, 5.0}) {
        SetUp();
        Set_Edition(edition);
        Given_Column();
        rec.n_plates = n_plates;
        rec.web_plate.t = 8;
        rec.web_plate.b = b_s;
        rec.a_s = a_s;
        rec.welds = welds;
        rec.stiffener = stiffened;
        rec.stiffeners.t = 10;
        rec.stiffeners.b = 100;
        rec.stiffeners.l = 0;
        rec.a_st = a_st;
        Set_Default_Steel_Material(&rec.stiffeners.material);
        Column_Web_Compression_Prepare(&rec);
        const std::string trace = std::to_string(edition) + " n" + std::to_string(n_plates) + " b" +
                                  std::to_string(b_s) + " w" + std::to_string(welds) + " a_s" + std::to_string(a_s) +
                                  " st" + std::to_string(stiffened) + " a_st" + std::to_string(a_st);
        if (Column_Web_Compression_Check(&rec, nullptr, 0, 0) != 0)
            continue;
        ColumnWebCompressionRecord used;
        Column_Web_Compression_In_Use(&rec, &used, nullptr);
        const int reads = Column_Web_Compression_Reads_Gamma_M2(&used);
        (reads ? read : unread)++;
        CaptureStream input;
        Column_Web_Compression_Print_Input(&rec, input.Stream(), 0);
        EXPECT_EQ(input.Contains("M2\xCEr = "), reads == 1) << trace;
        ColumnWebCompressionRecord zero = rec;
        zero.gamma_M2 = 0.0;
        EXPECT_EQ(Column_Web_Compression_Check(&zero, nullptr, 0, 0), reads) << trace;
        ColumnWebCompressionRecord full = rec;
        CaptureStream derivation;
        Column_Web_Compression_Compute(&full, derivation.Stream(), 2);
        EXPECT_EQ(derivation.Contains("M2\xCEr"), reads == 1) << trace << "\n" << derivation.Text();
        if (!reads) {
            double F[3];
            const double gammas[3] = {0.5, 1.25, 3.0};
            for (int k = 0; k < 3; k++) {
                ColumnWebCompressionRecord g = rec;
                g.gamma_M2 = gammas[k];
                Column_Web_Compression_Compute(&g, nullptr, 1);
                F[k] = g.F_c_wc_Rd;
            }
            EXPECT_EQ(F[0], F[1]) << trace;
            EXPECT_EQ(F[2], F[1]) << trace;
        }
    }
    EXPECT_GT(read, 10);
    EXPECT_GT(unread, 10);
}

}  // namespace
}  // namespace stahl_ec3_komponenten_column_web_compression_test
