#include "base/edition.h"
#include "stahl_ec3/komponenten/column_web_panel.h"
#include "stahl_ec3/job.h"
#include "stahl_ec3/verdict.h"
#include "fasteners/capture.h"
#include "stahl_ec3/komponenten/block_text.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <string>

namespace stahl_ec3_komponenten_column_web_panel_test {
namespace {

/* Hand values: column S235 (f_y 235, f_u 360, ε = 1, β_w 0.8), stiffeners
   S355 (f_y 355), beam flange f_yb 275: each moment takes its own member's
   grade. γM0 1.05, γM2 1.25: every term but the welds' is divided by γM0.
   V_pl = 0.9·f_y·A/(√3·γM0); M_pl = b·t²/4·f_y/γM0.
   HE B 300 by its dimensions: h 300, b 300, t_w 11, t_f 19, r 27,
   A = 2·300·19 + 262·11 + (4 - π)·27², A_vz = A - 2·300·19 + (11 + 2·27)·19,
   d_c = 300 - 2·19 - 2·27 = 208. Beam IPE 200: h 200, b 100, t_f 8.5. */
static const double F_Y = 235, F_Y_ST = 355, F_Y_B = 275, G_M0 = 1.05, G_M2 = 1.25;
static const int S235 = 0, S355 = 2;
static const double HEB300_A = 2 * 300 * 19 + 262 * 11 + (4 - M_PI) * 27 * 27;
static const double HEB300_A_VZ = HEB300_A - 2 * 300 * 19 + (11 + 2 * 27) * 19;
static const double M_FC = 300 * 19 * 19 / 4.0 * F_Y / G_M0;               /* 6.060 kNm */
static const double M_ST = (2 * 144.5 + 11) * 10 * 10 / 4.0 * F_Y_ST / G_M0;  /* 2.536 kNm */
static const double M_FB = 100 * 8.5 * 8.5 / 4.0 * F_Y_B / G_M0;              /* 0.473 kNm */
static const double F_VW_D = 360 / (std::sqrt(3.0) * 0.8 * G_M2);            /* 207.85 N/mm² */

/* The area the field holds in each edition: A_vz in 2010, the web panel
   area A_wp = h·t_w = 300·11 in 2025 (A_vz above it is refused there). */
static const double HEB300_A_WP = 300 * 11;

static double HEB300_Area(int edition)
{
    return edition == EDITION_2025 ? HEB300_A_WP : HEB300_A_VZ;
}

static double V_Pl(double A)
{
    return 0.9 * F_Y * A / (std::sqrt(3.0) * G_M0);
}

static std::string Sub(const char* text)
{
    return std::string("\xCE\\") + text + "\xCEr";
}

class ColumnWebPanelTest : public ::testing::Test {
protected:
    ColumnWebPanelRecord rec;

    void SetUp() override
    {
        Set_Edition(EDITION_2010);
        Reset_Messages();
        EC3_NOTICE_PENDING = 0;
        HEB300();
    }
    void TearDown() override { Set_Edition(EDITION_2010); }

    /* HE B 300 column given by its dimensions with an IPE 200 beam,
       user partial factors. */
    void HEB300()
    {
        Column_Web_Panel_Init(&rec);
        Set_Default_Steel_Material(&rec.column_material);
        rec.std_factors = 0;
        rec.gamma_M0 = G_M0;
        rec.gamma_M2 = G_M2;
        rec.from_profiles = 0;
        rec.h_c = 300;
        rec.d_c = 208;
        rec.t_wc = 11;
        rec.t_fc = 19;
        rec.b_fc = 300;
        rec.A_vc = HEB300_Area(ACTIVE_EDITION);
        rec.bolted = 1;
        rec.h_r = 140;
        rec.h_b = 200;
        rec.t_fb = 8.5;
        rec.b_fb = 100;
        rec.f_yb = F_Y_B;
        Set_Default_Steel_Material(&rec.stiffener_plate.material);
        rec.stiffener_plate.material.grade_index = S355;
    }
    void Stiffeners(double t_st)
    {
        rec.stiffeners = 1;
        rec.stiffener_plate.t = t_st;
    }
    void Plates(int n, double t_s, double b_s, double a_s, int welds)
    {
        rec.n_web_plates = n;
        rec.web_plate.t = t_s;
        rec.web_plate.b = b_s;
        rec.a_s = a_s;
        rec.plate_welds_counted = welds;
    }
    /* the family order: Prepare, Check, Compute */
    int Run(PrintStream* s = nullptr, int detail = 2)
    {
        Column_Web_Panel_Prepare(&rec);
        if (Column_Web_Panel_Check(&rec, s, detail, 0))
            return -1;
        return Column_Web_Panel_Compute(&rec, s, detail);
    }
};

TEST_F(ColumnWebPanelTest, DefaultsWithTheProfilesInBothEditions)
{
    /* HE 280 A: h 270, b 280, t_w 8, t_f 13, r 24; IPE 200 h 200, h_r = 0.7·200. */
    const double A = 2 * 280 * 13 + 244 * 8 + (4 - M_PI) * 24 * 24;
    const double A_vz = A - 2 * 280 * 13 + (8 + 2 * 24) * 13;
    const double M_fc = 280 * 13 * 13 / 4.0 * F_Y / G_M0;

    Column_Web_Panel_Defaults(&rec);
    EXPECT_EQ(rec.from_profiles, 1);
    EXPECT_EQ(rec.bolted, 1);
    EXPECT_NEAR(rec.h_r, 0.7 * 200, 1e-9);
    EXPECT_NEAR(rec.d_c, 270 - 2 * 13 - 2 * 24, 1e-6);
    ColumnWebPanelRecord used;
    Column_Web_Panel_In_Use(&rec, &used, nullptr);
    EXPECT_NEAR(used.r_c, 24, 1e-6);
    rec.std_factors = 0;
    rec.gamma_M0 = G_M0;
    rec.gamma_M2 = G_M2;

    CaptureStream cap;
    ASSERT_EQ(Run(cap.Stream(), 0), 0) << cap.Text();
    EXPECT_NEAR(rec.A_vc, A_vz, 0.05);
    EXPECT_NEAR(rec.V_wp_Rd, V_Pl(A_vz), 0.05);           /* 369.17 kN */
    const std::string dot = MULTIPLY_SIGN;
    EXPECT_TRUE(cap.Contains("plastische Schubtragfähigkeit V" + Sub("wp,Rd") + " = (0.9" + dot + "f" + Sub("y,w") + dot
                             + "A" + Sub("v") + ") / (3\xCE/1/2\xCEr" + dot + "\xC0" + Sub("M0") + ") = 369.17 kN\n"))
        << cap.Text();

    /* 2025: A_wp = h·t_w of the rolled profile plus 4·M_pl,fc,Rd/h_r. */
    Set_Edition(EDITION_2025);
    ASSERT_EQ(Run(), 0);
    /* the record keeps its area; the check takes the profile's of the edition */
    EXPECT_NEAR(rec.A_vc, A_vz, 0.05);
    Column_Web_Panel_In_Use(&rec, &used, nullptr);
    EXPECT_NEAR(used.A_vc, 270 * 8, 1e-3);              /* the profile data are single precision */
    EXPECT_NEAR(rec.V_wp_Rd, V_Pl(270 * 8) + 4 * M_fc / 140, 0.05);    /* 343.19 kN */
}

struct ResistanceCase {
    const char* name;
    int edition, stiffeners, bolted, two_sided;
    double A_vc, d_st, expected;
};

TEST_F(ColumnWebPanelTest, ShearResistanceWithStiffenersAndFlanges)
{
    const double V_3300 = V_Pl(300 * 11);
    const ResistanceCase CASES[] = {
        { "2010 plain", EDITION_2010, 0, 1, 0, HEB300_A_VZ, 0, V_Pl(HEB300_A_VZ) },
        /* welded: d_st = 200 - 8.5; 4·M_fc/d_st = 126.57 kN above 2·(M_fc + M_st)/d_st = 89.77 kN */
        { "2010 stiffeners", EDITION_2010, 1, 0, 0, HEB300_A_VZ, 0, V_Pl(HEB300_A_VZ) + 2 * (M_FC + M_ST) / 191.5 },
        { "2025 bolted", EDITION_2025, 0, 1, 0, 3300, 0, V_3300 + 4 * M_FC / 140 },
        /* welded without stiffeners: the lever z_wp = h_b - t_fb = 191.5 */
        { "2025 welded", EDITION_2025, 0, 0, 0, 3300, 0, V_3300 + 4 * M_FC / (200 - 8.5) },
        /* with stiffeners the frame term holds the flange hinges: no 4·M_fc/z_wp besides it */
        { "2025 bolted, d_st within h_r", EDITION_2025, 1, 1, 0, 3300, 140.0005,
          V_3300 + (4 * M_FC + 4 * M_ST) / 140 },
        { "2025 bolted, d_st above h_r", EDITION_2025, 1, 1, 0, 3300, 141,
          V_3300 + (4 * M_FC + 2 * M_ST) / 140 },
        { "2025 welded one-sided", EDITION_2025, 1, 0, 0, 3300, 0,
          V_3300 + (4 * M_FC + std::fmin(2 * M_FB, 4 * M_ST)) / 191.5 },
        { "2025 welded two-sided", EDITION_2025, 1, 0, 1, 3300, 0,
          V_3300 + (4 * M_FC + std::fmin(4 * M_FB, 4 * M_ST)) / 191.5 },
    };
    for (const ResistanceCase& c : CASES) {
        Set_Edition(c.edition);
        HEB300();
        rec.A_vc = c.A_vc;
        rec.bolted = c.bolted;
        rec.two_sided = c.two_sided;
        rec.d_st = c.d_st;
        if (c.stiffeners) {
            Stiffeners(10);
            rec.stiffener_plate.b = 200;            /* limited to (300 - 11)/2 = 144.5 */
        }
        CaptureStream cap;
        EXPECT_EQ(Run(cap.Stream(), 2), 0) << c.name << "\n" << cap.Text();
        EXPECT_NEAR(rec.V_wp_Rd, c.expected, 1e-3) << c.name;
        if (c.stiffeners) {
            EXPECT_NEAR(rec.stiffener_plate.b, 200, 1e-9) << c.name;    /* the record keeps the entry */
        }
        if (!c.bolted) {
            EXPECT_NEAR(rec.d_st, 191.5, 1e-9) << c.name;
        }
        if (c.bolted && c.stiffeners) {
            /* (4·M_pl,fc,Rd + k·M_pl,st,Rd)/h_r written as two quotients */
            EXPECT_TRUE(cap.Contains(std::string(MULTIPLY_SIGN) + "M" + Sub("pl,st,Rd") + "/h" + Sub("r") + " = "))
                << c.name << cap.Text();
            EXPECT_FALSE(cap.Contains(Sub("pl,st,Rd") + ")/h")) << c.name;
        }
    }
}

/* Each term of the stiffener frame decides in one case: the stiffener
   (width limited to (300 - 11)/2 = 144.5) weaker and stronger than the
   column flange (2010) and than the beam flange (2025, welded one-sided,
   k = 2). M_pl,st,Rd = (2·144.5 + 11)·t_st²/4·f_y,st/γM0; d_st = 200 - 8.5. */
TEST_F(ColumnWebPanelTest, EachTermOfTheStiffenerFrameDecides)
{
    auto M_st = [](double t) { return (2 * 144.5 + 11) * t * t / 4.0 * F_Y_ST / G_M0; };
    struct Case {
        const char* name;
        int edition;
        double t_st, A_vc, expected;
    };
    const Case CASES[] = {
        /* M_st(10) = 2.54 kNm < M_fc = 6.06 kNm: 2·(M_fc + M_st)/d_st below 4·M_fc/d_st */
        { "2010, stiffener weaker than the flange", EDITION_2010, 10, HEB300_A_VZ,
          V_Pl(HEB300_A_VZ) + 2 * (M_FC + M_st(10)) / 191.5 },
        /* M_st(25) = 15.85 kNm > M_fc: 4·M_fc/d_st = 126.57 kN decides */
        { "2010, stiffener stronger than the flange", EDITION_2010, 25, HEB300_A_VZ,
          V_Pl(HEB300_A_VZ) + 4 * M_FC / 191.5 },
        /* 2·M_fb = 0.95 kNm < 4·M_st(10) = 10.14 kNm */
        { "2025, beam flange weaker", EDITION_2025, 10, 3300, V_Pl(3300) + (4 * M_FC + 2 * M_FB) / 191.5 },
        /* 4·M_st(2) = 4·0.1014 = 0.41 kNm < 2·M_fb = 0.95 kNm */
        { "2025, stiffener weaker", EDITION_2025, 2, 3300, V_Pl(3300) + (4 * M_FC + 4 * M_st(2)) / 191.5 },
    };
    for (const Case& c : CASES) {
        Set_Edition(c.edition);
        HEB300();
        rec.A_vc = c.A_vc;
        rec.bolted = 0;
        Stiffeners(c.t_st);
        rec.stiffener_plate.b = 144.5;
        ASSERT_EQ(Run(), 0) << c.name;
        EXPECT_NEAR(rec.V_wp_Rd, c.expected, 1e-3) << c.name;
    }
}

/* Column, stiffeners and beam of three grades: HE B 300 in S355, stiffeners
   2 × 144.5 × 10 in S235, beam flange f_yb 275, welded one-sided, d_st = 191.5:
     M_pl,fc,Rd = 300·19²/4·355 = 9.6116 kNm, M_pl,st,Rd = (2·144.5 + 11)·10²/4·235 = 1.7625 kNm,
     M_pl,fb,Rd = 100·8.5²/4·275 = 0.4967 kNm, γM0 1.0;
   2010: V_wp,add,Rd = 4·M_pl,fc,Rd/d_st = 200.77 kN, limited to
     2·(M_pl,fc,Rd + M_pl,st,Rd)/d_st = 2·(9.6116 + 1.7625)/0.1915 = 118.79 kN;
   2025 (A_wp 3300): + (4·M_pl,fc,Rd + min(2·M_pl,fb,Rd, 4·M_pl,st,Rd))/d_st. */
TEST_F(ColumnWebPanelTest, EachMomentTakesItsOwnMembersGrade)
{
    const double M_fc = 300 * 19 * 19 / 4.0 * 355 / 1.0;
    const double M_st = (2 * 144.5 + 11) * 10 * 10 / 4.0 * 235 / 1.0;
    const double M_fb = 100 * 8.5 * 8.5 / 4.0 * 275 / 1.0;
    ASSERT_NEAR(M_st, 1.7625e6, 1e-6);
    auto V_pl_355 = [](double A) { return 0.9 * 355 * A / (std::sqrt(3.0) * 1.0); };
    struct Case {
        const char* name;
        int edition;
        double A_vc, expected;
        const char* line;           /* the frame's value as printed */
    };
    const Case CASES[] = {
        { "2010", EDITION_2010, HEB300_A_VZ, V_pl_355(HEB300_A_VZ) + 2 * (M_fc + M_st) / 191.5, "= 118.79 kN" },
        { "2025", EDITION_2025, 3300, V_pl_355(3300) + (4 * M_fc + std::fmin(2 * M_fb, 4 * M_st)) / 191.5,
          "= 205.95 kN" },
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.name);
        Set_Edition(c.edition);
        HEB300();
        rec.gamma_M0 = 1.0;
        rec.column_material.grade_index = S355;
        rec.stiffener_plate.material.grade_index = S235;
        rec.A_vc = c.A_vc;
        rec.bolted = 0;
        Stiffeners(10);
        rec.stiffener_plate.b = 144.5;
        CaptureStream cap;
        ASSERT_EQ(Run(cap.Stream(), 2), 0) << cap.Text();
        EXPECT_NEAR(rec.V_wp_Rd, c.expected, 1e-3);
        EXPECT_TRUE(cap.Contains(c.line)) << cap.Text();
        EXPECT_TRUE(cap.Contains("plastische Biegetragfähigkeit der Stegsteife M" + Sub("pl,st,Rd")))
            << cap.Text();
        EXPECT_TRUE(cap.Contains(") / \xC0" + Sub("M0") + " = 1.76 kNm\n")) << cap.Text();
        EXPECT_EQ(rec.stiffener_plate.material.grade_index, S235);
    }
}

TEST_F(ColumnWebPanelTest, StiffenerFrameAboveItsLimitIsWrittenWithTheLimit)
{
    HEB300();
    rec.bolted = 0;
    Stiffeners(10);
    CaptureStream cap;
    ASSERT_EQ(Run(cap.Stream(), 1), 0);
    const std::string dot = MULTIPLY_SIGN;
    EXPECT_TRUE(cap.Contains("zusätzliche Tragfähigkeit V" + Sub("wp,add,Rd") + " = 4" + dot + "M" + Sub("pl,fc,Rd") + "/d"
                             + Sub("st") + " = 126.57 kN\n"))
        << cap.Text();
    EXPECT_TRUE(cap.Contains("  V" + Sub("wp,add,Rd") + "  >  2" + dot + "(M" + Sub("pl,fc,Rd") + "+M" + Sub("pl,st,Rd")
                             + ")/d" + Sub("st") + " = 89.77 kN  \x88  V" + Sub("wp,add,Rd") + " = 89.77 kN\n"))
        << cap.Text();
    EXPECT_TRUE(cap.Contains("plastische Schubtragfähigkeit mit Quersteifen V" + Sub("wp,Rd") + " = 641.33 kN\n"))
        << cap.Text();
}

/* 2025 with stiffeners: the frame of column flanges and stiffeners takes
   the place of the flange contribution 4·M_pl,fc,Rd/z_wp (both hold the same
   four hinges of the column flanges), and the print list says so.
   HE B 300 with A_wp = 300·11 = 3300 mm², stiffeners 10 mm, b_st = 144.5:
     M_pl,fc,Rd = 300·19²/4·235/1.05 = 6.0596 kNm, M_pl,st,Rd = (2·144.5 + 11)·10²/4·355/1.05 = 2.5357 kNm,
     M_pl,fb,Rd = 100·8.5²/4·275/1.05 = 0.4731 kNm, V_pl = 0.9·235·3300/(√3·1.05) = 383.77 kN.
   welded one-sided, d_st = z_wp = 200 - 8.5 = 191.5:
     V_wp,add,Rd = (4·6.0596 + min(2·0.4731, 4·2.5357))/0.1915 = 131.51 kN, V_wp,Rd = 515.29 kN
     (counted twice it would be 515.29 + 4·6.0596/0.1915 = 641.86 kN);
   bolted, h_r = 140, d_st = 120 <= h_r, k = 4:
     V_wp,add,Rd = (4·6.0596 + 4·2.5357)/0.140 = 245.58 kN, V_wp,Rd = 629.36 kN. */
TEST_F(ColumnWebPanelTest, StiffenersTakeThePlaceOfTheFlangeContribution)
{
    struct FrameCase {
        const char* name;
        int bolted;
        double d_st, V_add, V_wp_Rd;
        const char* V_add_text;
        const char* lever;
    };
    const double V_pl = 0.9 * 235 * 3300 / (std::sqrt(3.0) * G_M0);
    const double welded_add = (4 * M_FC + std::fmin(2 * M_FB, 4 * M_ST)) / 191.5;
    const double bolted_add = (4 * M_FC + 4 * M_ST) / 140;
    const FrameCase CASES[] = {
        { "welded", 0, 0, welded_add, V_pl + welded_add, "131.51", "d" },
        { "bolted", 1, 120, bolted_add, V_pl + bolted_add, "245.58", "h" },
    };
    const std::string dot = MULTIPLY_SIGN;
    for (const FrameCase& c : CASES) {
        SCOPED_TRACE(c.name);
        Set_Edition(EDITION_2025);
        HEB300();
        rec.A_vc = 3300;
        rec.bolted = c.bolted;
        rec.d_st = c.d_st;
        Stiffeners(10);
        rec.stiffener_plate.b = 200;
        for (int detail : {0, 1, 2}) {
            CaptureStream cap;
            ASSERT_EQ(Run(cap.Stream(), detail), 0) << cap.Text();
            EXPECT_NEAR(rec.V_wp_Rd, c.V_wp_Rd, 1e-3) << detail;
            /* the flange contribution of its own is neither added nor written */
            EXPECT_FALSE(cap.Contains("zzgl. Beitrag des Stützenflanschs")) << detail << cap.Text();
            EXPECT_FALSE(cap.Contains("Beitrag des Stützenflanschs:")) << detail << cap.Text();
            char result[64];
            snprintf(result, sizeof result, " = %.2lf kN\n", c.V_wp_Rd * 0.001);
            EXPECT_TRUE(cap.Contains("plastische Schubtragfähigkeit mit Quersteifen V" + Sub("wp,Rd") + result))
                << detail << cap.Text();
            if (detail >= 1) {
                const std::string lever = c.lever + Sub(c.bolted ? "r" : "st");
                EXPECT_TRUE(cap.Contains(" = " + std::string(c.V_add_text) + " kN")) << cap.Text();
                EXPECT_TRUE(cap.Contains("Beitrag des Stützenflanschs 4" + dot + "M" + Sub("pl,fc,Rd") + "/" + lever
                                         + " in V" + Sub("wp,add,Rd") + " enthalten, nicht zusätzlich angesetzt\n"))
                    << cap.Text();
            }
            if (detail >= 2) {
                /* the column flange's moment is still derived, once */
                const std::string line = "plastische Biegetragfähigkeit des Stützenflanschs";
                const std::string text = cap.Text();
                const size_t at = text.find(line);
                EXPECT_NE(at, std::string::npos) << text;
                EXPECT_EQ(text.find(line, at + 1), std::string::npos) << text;
            }
        }
    }
}

struct SlenderCase {
    const char* name;
    int edition;
    double d_c, t_wc, t_fc, h_c;
    int expected;
    const char* ratio;          /* the slenderness as printed */
};

TEST_F(ColumnWebPanelTest, SlenderWebIsNotApplicable)
{
    /* 2010: d_c/t_wc against 69ε; 2025: h_wc/t_wc against 72ε/1.2 = 60ε, h_wc = h_c - 2·t_fc
       = d_c + 2·r_c. S235, ε = 1. */
    const SlenderCase CASES[] = {
        /* r_c = (400 - 276 - 2·19)/2 = 43: h_wc would give 362/4 = 90.5 */
        { "2010 300/4 = 75", EDITION_2010, 300, 4, 19, 400, 2, "= 75.00" },
        { "2010 276/4 = 69", EDITION_2010, 276, 4, 19, 400, 0, "= 69.00" },
        { "2025 300/5 = 60", EDITION_2025, 300, 5, 10, 320, 0, "= 60.00" },
        { "2025 300/4.99", EDITION_2025, 300, 4.99, 10, 320, 2, "= 60.12" },
        /* r_c = (330 - 290 - 2·10)/2 = 10: (290 + 2·10)/5 = 62 > 60; d_c alone would pass at 58 */
        { "2025 (290 + 2·10)/5 = 62", EDITION_2025, 290, 5, 10, 330, 2, "= 62.00" },
    };
    for (const SlenderCase& c : CASES) {
        Set_Edition(c.edition);
        HEB300();
        rec.d_c = c.d_c;
        rec.t_wc = c.t_wc;
        rec.t_fc = c.t_fc;
        rec.h_c = c.h_c;
        if (c.edition == EDITION_2025)
            rec.A_vc = c.h_c * c.t_wc;          /* A_wp, at most h_c·t_wc */
        CaptureStream cap;
        EXPECT_EQ(Run(cap.Stream(), 0), c.expected) << c.name;
        EXPECT_TRUE(cap.Contains(std::string("t") + Sub("wc") + " " + c.ratio)) << c.name << cap.Text();
        if (c.expected == 2) {
            EXPECT_EQ(rec.V_wp_Rd, 0) << c.name;
            EXPECT_TRUE(cap.Contains(std::string("  \x88  Verfahren nicht anwendbar ") + Error_Mark_Markup() + "\n"))
                << c.name << cap.Text();
            EXPECT_FALSE(cap.Contains("plastische")) << c.name;
        } else {
            EXPECT_TRUE(cap.Contains("  \x88  Verfahren anwendbar\n")) << c.name << cap.Text();
        }
    }
}

TEST_F(ColumnWebPanelTest, SupplementaryWebPlates)
{
    /* 2010: one plate welded to the web, Δt = min(8, 11); a second plate is not counted. */
    Plates(2, 8, 0, 0, 0);
    CaptureStream cap;
    ASSERT_EQ(Run(cap.Stream(), 2), 0) << cap.Text();
    ColumnWebPanelRecord used;
    Column_Web_Panel_In_Use(&rec, &used, nullptr);
    EXPECT_NEAR(rec.web_plate.b, 0, 1e-9);              /* kept as entered ... */
    EXPECT_NEAR(used.b_s, 208, 1e-9);                   /* ... computed with d_c */
    EXPECT_NEAR(rec.V_wp_Rd, V_Pl(HEB300_A_VZ + 208 * 8), 1e-3);
    EXPECT_TRUE(cap.Contains(", nur ein Stegblech wird berücksichtigt")) << cap.Text();
    EXPECT_TRUE(cap.Contains("Stegdicke einschl. Verstärkung t" + Sub("wc") + " = t" + Sub("wc") + "'+\xA3t" + Sub("s")
                             + " = 19.0 mm,  t" + Sub("wc") + "' = 11.0 mm\n"))
        << cap.Text();
    EXPECT_EQ(EC3_NOTICE_PENDING, 1);                    /* t_s < t_wc: a condition, no error */

    /* a plate thicker than the web adds b_s·t_wc to the shear area, no more */
    Plates(1, 14, 0, 0, 0);
    CaptureStream thick;
    ASSERT_EQ(Run(thick.Stream(), 2), 0) << thick.Text();
    EXPECT_NEAR(rec.V_wp_Rd, V_Pl(HEB300_A_VZ + 208 * 11), 1e-3);
    EXPECT_TRUE(thick.Contains("Stegdicke einschl. Verstärkung t" + Sub("wc") + " = t" + Sub("wc") + "'+\xA3t" + Sub("s")
                               + " = 22.0 mm,  t" + Sub("wc") + "' = 11.0 mm\n"))
        << thick.Text();

    /* 2025, two plates of 8 mm not in contact, with stiffeners: Δt = 2·8 on b_s = h_wc = 250. */
    Set_Edition(EDITION_2025);
    HEB300();
    rec.d_c = 200;
    rec.h_c = 250 + 2 * 19;
    const double A_wp = (250 + 2 * 19) * 11;            /* h_c·t_wc = 3168 */
    rec.A_vc = A_wp;
    Stiffeners(10);
    rec.d_st = 190;                                      /* above h_r: k = 2 */
    Plates(2, 8, 250, 0, 0);
    CaptureStream cap25;
    ASSERT_EQ(Run(cap25.Stream(), 2), 0) << cap25.Text();
    EXPECT_NEAR(rec.web_plate.b, 250, 1e-9);
    /* both plates thicken the web: t_w = 11 + 2·8 = 27 mm */
    EXPECT_TRUE(cap25.Contains("Stegdicke einschl. Verstärkung t" + Sub("wc") + " = t" + Sub("wc") + "'+\xA3t" + Sub("s")
                               + " = 27.0 mm,  t" + Sub("wc") + "' = 11.0 mm\n"))
        << cap25.Text();
    const double V = V_Pl(A_wp + 250 * 16);
    EXPECT_NEAR(rec.V_wp_Rd, V + (4 * M_FC + 2 * M_ST) / 140, 1e-3);

    /* their welds count twice, over L = min(h_b, b_s) = 200: 2·4·200·f_vw,d < the plates' share */
    Plates(2, 8, 250, 4, 1);
    ASSERT_EQ(Run(), 0);
    const double F_w = 2 * 4 * 200 * F_VW_D;
    const double share = 250 * 16 * V / (A_wp + 250 * 16);
    EXPECT_NEAR(rec.V_wp_Rd, V - (share - F_w) + (4 * M_FC + 2 * M_ST) / 140, 1e-3);

    /* one plate without contact is not counted at all */
    Plates(1, 8, 250, 0, 0);
    CaptureStream cap2;
    ASSERT_EQ(Run(cap2.Stream(), 1), 0);
    EXPECT_NEAR(rec.V_wp_Rd, V_Pl(A_wp) + (4 * M_FC + 2 * M_ST) / 140, 1e-3);
    EXPECT_TRUE(cap2.Contains(std::string("Stegblech wird nicht berücksichtigt ") + Warning_Mark_Markup() + "\n"))
        << cap2.Text();
}

/* A width the edition does not offer is computed with the width it allows;
   the record keeps the width entered and the input protocol names both.
   2010, HE B 300 (d_c 208), one plate t 8 entered 250 wide: computed as
   208, V_wp,Rd = 0.9 f_y (A_vz + 208 * 8) / (sqrt(3) gamma_M0). 2025, the
   same plate reaches the flanges: h_wc = 208 + 2 * 27 = 262 (r_c from
   h_c 300, t_fc 19), one plate without contact is not counted. */
TEST_F(ColumnWebPanelTest, TheEditionsWidthIsComputedAndTheEnteredOneKept)
{
    Plates(1, 8, 250, 0, 0);
    CaptureStream cap;
    ASSERT_EQ(Run(cap.Stream(), 2), 0) << cap.Text();
    ColumnWebPanelRecord used;
    Column_Web_Panel_In_Use(&rec, &used, nullptr);
    EXPECT_EQ(rec.web_plate.b, 250);
    EXPECT_NEAR(used.b_s, 208, 1e-9);
    EXPECT_NEAR(rec.V_wp_Rd, V_Pl(HEB300_A_VZ + 208 * 8), 1e-3);
    CaptureStream input;
    Column_Web_Panel_Print_Input(&rec, input.Stream(), 1, 0);
    EXPECT_TRUE(input.Contains("Stegblechbreite b" + Sub("s") + " = 250.0 mm ist in dieser Ausgabe nicht vorgesehen, "
                               "gerechnet mit b" + Sub("s") + " = 208.0 mm\n"))
        << input.Text();

    Set_Edition(EDITION_2025);
    rec.A_vc = HEB300_A_WP;
    ASSERT_EQ(Run(), 0);
    Column_Web_Panel_In_Use(&rec, &used, nullptr);
    EXPECT_EQ(rec.web_plate.b, 250);
    EXPECT_NEAR(used.b_s, 262, 1e-9);
    Set_Edition(EDITION_2010);
    rec.A_vc = HEB300_A_VZ;
    ASSERT_EQ(Run(), 0);
    EXPECT_EQ(rec.web_plate.b, 250);
    EXPECT_NEAR(rec.V_wp_Rd, V_Pl(HEB300_A_VZ + 208 * 8), 1e-3);

    /* a width the edition takes as entered has no such line */
    Plates(1, 8, 208, 0, 0);
    ASSERT_EQ(Run(), 0);
    CaptureStream plain;
    Column_Web_Panel_Print_Input(&rec, plain.Stream(), 1, 0);
    EXPECT_FALSE(plain.Contains("nicht vorgesehen")) << plain.Text();

    /* beside its bounds the width shows its side: 2025 takes d_c = 208 up
       to d_c + 0.01 and h_wc = 208 + 2·27 = 262 above; 2010 d_c above d_c */
    struct Beside { int edition; double b_s; const char* shown; const char* used; };
    static const Beside BESIDE[] = {
        {EDITION_2025, 208.011, "208.011", "262.0"},
        {EDITION_2025, 208.009, "208.009", "208.0"},
        {EDITION_2010, 208.04, "208.04", "208.0"},
    };
    for (const Beside& c : BESIDE) {
        Set_Edition(c.edition);
        rec.A_vc = HEB300_Area(c.edition);
        Plates(1, 8, c.b_s, 0, 0);
        ASSERT_EQ(Run(), 0);
        CaptureStream beside;
        Column_Web_Panel_Print_Input(&rec, beside.Stream(), 1, 0);
        EXPECT_TRUE(beside.Contains("Stegblechbreite b" + Sub("s") + " = " + c.shown +
                                    " mm ist in dieser Ausgabe nicht vorgesehen, gerechnet mit b" + Sub("s") + " = " +
                                    c.used + " mm\n"))
            << c.b_s << "\n" << beside.Text();
    }
}

/* The bolted joint with stiffeners takes their distance d_st as entered:
   without it the check names the field, in the print list and the box, in
   both editions; the welded joint derives it from the beam. */
TEST_F(ColumnWebPanelTest, StiffenersWithoutTheirDistanceNameTheField)
{
    for (int edition : {EDITION_2010, EDITION_2025}) {
        Set_Edition(edition);
        Reset_Messages();
        HEB300();
        Stiffeners(10);
        rec.stiffener_plate.b = 100;
        /* refused up to the bound, named with the digits stored */
        for (double d_st : {0.0, 0.00999}) {
            Reset_Messages();
            rec.d_st = d_st;
            CaptureStream cap;
            EXPECT_EQ(Column_Web_Panel_Check(&rec, cap.Stream(), 1, 1), 1);
            EXPECT_TRUE(cap.Contains("Stegsteifen: Abstand der Stegsteifen d" + Sub("st") + " = " +
                                     (d_st == 0.0 ? "0.0" : "0.00999") + " mm fehlt, mindestens 0.01 mm erforderlich " +
                                     Error_Mark_Markup() + "\n"))
                << cap.Text();
            EXPECT_EQ(Message_Count(), 1);
        }
        rec.d_st = 0.01001;
        EXPECT_EQ(Column_Web_Panel_Check(&rec, nullptr, 0, 0), 0);
        rec.d_st = 190;
        CaptureStream ok;
        EXPECT_EQ(Column_Web_Panel_Check(&rec, ok.Stream(), 1, 0), 0);
        EXPECT_FALSE(ok.Contains("fehlt"));
    }
}

struct WeldCase {
    const char* name;
    double a_s;
    double expected;
    bool governs;
};

TEST_F(ColumnWebPanelTest, WeldOfTheWebPlateLimitsItsShare)
{
    /* 2010, one plate 208 x 8 with a fillet weld all round, L = b_s = 208:
       F_w,Rd = a·208·f_vw,d against V' = 208·8·f_y·0.9/(√3·γM0) = 193.51 kN; at
       a = 4.48 the weld is just the stronger (193.68 kN). */
    const double A = HEB300_A_VZ + 208 * 8;
    const double share = V_Pl(208 * 8);
    const WeldCase CASES[] = {
        { "a 3 governs", 3, V_Pl(A) - (share - 3 * 208 * F_VW_D), true },
        { "a 4.48 just above the share", 4.48, V_Pl(A), false },
        { "a 6 not governing", 6, V_Pl(A), false },
    };
    for (const WeldCase& c : CASES) {
        HEB300();
        Plates(1, 8, 208, c.a_s, 1);
        CaptureStream cap;
        ASSERT_EQ(Run(cap.Stream(), 2), 0) << c.name << cap.Text();
        EXPECT_NEAR(rec.V_wp_Rd, c.expected, 1e-3) << c.name;
        EXPECT_EQ(cap.Contains("nicht maßgebend"), !c.governs) << c.name << cap.Text();
        EXPECT_EQ(cap.Contains(std::string("kN ") + Warning_Mark_Markup()), c.governs) << c.name;
    }
}

/* 2025: the welds all round a plate in contact (b_s = d_c = 208) are as
   long as the beam is high, at most the plate's width: l_eff = min(h_b, b_s).
   Bolted (h_r 140), the flange contribution 4·M_pl,fc,Rd/h_r added. */
TEST_F(ColumnWebPanelTest, WeldLengthOfTheWebPlateIn2025)
{
    const double A = HEB300_A_WP + 208 * 8;
    const double share = V_Pl(208 * 8);
    struct Case {
        const char* name;
        double h_b, l_eff;
    };
    const Case CASES[] = {
        { "beam lower than the plate is wide", 200, 200 },
        { "beam higher than the plate is wide", 300, 208 },
    };
    for (const Case& c : CASES) {
        Set_Edition(EDITION_2025);
        HEB300();
        rec.h_b = c.h_b;
        Plates(1, 8, 208, 3, 1);
        CaptureStream cap;
        ASSERT_EQ(Run(cap.Stream(), 2), 0) << c.name << cap.Text();
        EXPECT_NEAR(rec.V_wp_Rd, V_Pl(A) - (share - 3 * c.l_eff * F_VW_D) + 4 * M_FC / 140, 1e-3) << c.name;
    }
}

struct PanelWidthCase {
    const char* name;
    int edition;
    double b_s, a_s, expected;
};

TEST_F(ColumnWebPanelTest, CheckLimitsTheWebPlate)
{
    /* d_c 200, r_c 24 (h_c = 200 + 48 + 2·19), t_s 10 */
    const PanelWidthCase CASES[] = {
        { "2010 wider than d_c", EDITION_2010, 250, 0, 200 },
        { "2025 wider: reaches the flanges", EDITION_2025, 250, 0, 248 },
        { "2025 within 0.01 of d_c", EDITION_2025, 200.005, 0, 200 },
        { "2025 narrow with fillet weld", EDITION_2025, 150, 5, 200 - 2 * std::sqrt(2.0) * 5 },
        { "2025 narrow with butt weld", EDITION_2025, 150, 10, 200 },
    };
    for (const PanelWidthCase& c : CASES) {
        Set_Edition(c.edition);
        HEB300();
        rec.d_c = 200;
        rec.h_c = 200 + 48 + 38;
        Plates(1, 10, c.b_s, c.a_s, 0);
        Column_Web_Panel_Check(&rec, nullptr, 0, 0);
        ColumnWebPanelRecord used;
        Column_Web_Panel_In_Use(&rec, &used, nullptr);
        EXPECT_NEAR(used.r_c, 24, 1e-9) << c.name;
        /* the edition computes with its width; the record keeps the width entered */
        EXPECT_NEAR(used.b_s, c.expected, 1e-9) << c.name;
        EXPECT_EQ(rec.web_plate.b, c.b_s) << c.name;
    }

    /* welded: d_st is derived from the beam before the check, whatever was
       entered (h_b - t_fb = 300 - 10) */
    HEB300();
    rec.bolted = 0;
    rec.h_b = 300;
    rec.t_fb = 10;
    rec.d_st = 50;
    Column_Web_Panel_Prepare(&rec);
    EXPECT_EQ(rec.d_st, 290);
    EXPECT_EQ(rec.web_plate.l, 0);
}

/* A clamp of the check is a working value: the record keeps what was
   entered (its block is written unchanged by check and computation), the
   print list says what is computed with, and the resistance is the one of
   the value computed with. */
TEST_F(ColumnWebPanelTest, ClampsAreWorkingValuesSaidInThePrintList)
{
    const std::string arrow = ", gerechnet mit ";
    struct Case {
        const char* name;
        void (*entered)(ColumnWebPanelRecord*);
        void (*computed)(ColumnWebPanelRecord*);  /* the same input with the value computed with */
        std::string line;
    };
    const Case CASES[] = {
        { "throat above t_s: a butt weld",
          [](ColumnWebPanelRecord* r) { r->n_web_plates = 1; r->web_plate.t = 10; r->web_plate.b = 200;
                                        r->a_s = 12; r->plate_welds_counted = 1; },
          [](ColumnWebPanelRecord* r) { r->a_s = 10; },
          "Stegblech: a" + Sub("s") + " = 12.0 mm" + arrow + "a" + Sub("s") + " = t" + Sub("s") + " = 10.0 mm\n" },
        /* a plate's size not given is said as a condition, with its digits
           (from 0.01 mm up it is a size, refused below 0.1 mm) */
        { "web plate without thickness: t_wc",
          [](ColumnWebPanelRecord* r) { r->n_web_plates = 1; r->web_plate.t = 0; r->web_plate.b = 200; },
          [](ColumnWebPanelRecord* r) { r->web_plate.t = 11; },
          "Stegblech: t" + Sub("s") + " = 0.0 mm: gerechnet mit t" + Sub("s") + " = t" + Sub("wc") + " = 11.0 mm " },
        { "web plate of 0.00999 mm: t_wc",
          [](ColumnWebPanelRecord* r) { r->n_web_plates = 1; r->web_plate.t = 0.00999; r->web_plate.b = 200; },
          [](ColumnWebPanelRecord* r) { r->web_plate.t = 11; },
          "Stegblech: t" + Sub("s") + " = 0.00999 mm: gerechnet mit t" + Sub("s") + " = t" + Sub("wc") + " = 11.0 mm " },
        { "web plate 0.00999 mm wide: d_c",
          [](ColumnWebPanelRecord* r) { r->n_web_plates = 1; r->web_plate.t = 11; r->web_plate.b = 0.00999; },
          [](ColumnWebPanelRecord* r) { r->web_plate.b = 208; },
          "Stegblech: b" + Sub("s") + " = 0.00999 mm: gerechnet mit b" + Sub("s") + " = d" + Sub("c") + " = 208.0 mm " },
        /* outstand (b_fc - t_wc)/2 = (300 - 11)/2 = 144.5 */
        { "stiffener wider than the outstand",
          [](ColumnWebPanelRecord* r) { r->stiffeners = 1; r->stiffener_plate.t = 10; r->stiffener_plate.b = 200;
                                        r->d_st = 190; },
          [](ColumnWebPanelRecord* r) { r->stiffener_plate.b = 144.5; },
          "Stegsteifen: b" + Sub("st") + " = 200.0 mm: gerechnet mit b" + Sub("st") + " = (b" + Sub("fc") + " - t"
              + Sub("wc") + ")/2 = 144.5 mm " },
        { "stiffener without thickness: t_fb",
          [](ColumnWebPanelRecord* r) { r->stiffeners = 1; r->stiffener_plate.t = 0; r->stiffener_plate.b = 100;
                                        r->d_st = 190; },
          [](ColumnWebPanelRecord* r) { r->stiffener_plate.t = 8.5; },
          "Stegsteifen: t" + Sub("st") + " = 0.0 mm: gerechnet mit t" + Sub("st") + " = t" + Sub("fb") + " = 8.5 mm " },
        /* a stiffener size not given, said with its digits (0.01 mm is a size) */
        { "stiffener 0.00999 mm thick: t_fb",
          [](ColumnWebPanelRecord* r) { r->stiffeners = 1; r->stiffener_plate.t = 0.00999; r->stiffener_plate.b = 100;
                                        r->d_st = 190; },
          [](ColumnWebPanelRecord* r) { r->stiffener_plate.t = 8.5; },
          "Stegsteifen: t" + Sub("st") + " = 0.00999 mm: gerechnet mit t" + Sub("st") + " = t" + Sub("fb") + " = 8.5 mm " },
        { "stiffener 0.00999 mm wide: the outstand",
          [](ColumnWebPanelRecord* r) { r->stiffeners = 1; r->stiffener_plate.t = 10; r->stiffener_plate.b = 0.00999;
                                        r->d_st = 190; },
          [](ColumnWebPanelRecord* r) { r->stiffener_plate.b = 144.5; },
          "Stegsteifen: b" + Sub("st") + " = 0.00999 mm: gerechnet mit b" + Sub("st") + " = (b" + Sub("fc") + " - t"
              + Sub("wc") + ")/2 = 144.5 mm " },
    };
    for (int edition : { EDITION_2010, EDITION_2025 }) {
        for (const Case& c : CASES) {
            Set_Edition(edition);
            HEB300();
            c.entered(&rec);
            Column_Web_Panel_Prepare(&rec);
            const std::string block = Block_Written(Column_Web_Panel_Write, &rec);
            CaptureStream cap;
            ASSERT_EQ(Run(cap.Stream(), 1), 0) << c.name << cap.Text();
            EXPECT_EQ(Block_Written(Column_Web_Panel_Write, &rec), block) << c.name;
            EXPECT_TRUE(cap.Contains(c.line)) << c.name << "\n" << cap.Text();
            const double V = rec.V_wp_Rd;
            c.computed(&rec);
            ASSERT_EQ(Run(), 0) << c.name;
            EXPECT_NEAR(V, rec.V_wp_Rd, 1e-6) << c.name << " " << edition;
        }
    }
}

TEST_F(ColumnWebPanelTest, CheckRefusesValuesTheResistanceDividesBy)
{
    struct Case {
        const char* name;
        void (*change)(ColumnWebPanelRecord*);
        int expected;
    };
    const Case CASES[] = {
        { "valid", [](ColumnWebPanelRecord*) {}, 0 },
        { "gamma_M0 0", [](ColumnWebPanelRecord* r) { r->gamma_M0 = 0; }, 1 },
        { "gamma_M2 0 without counted welds", [](ColumnWebPanelRecord* r) { r->gamma_M2 = 0; r->n_web_plates = 1; }, 0 },
        { "gamma_M2 0 with counted welds",
          [](ColumnWebPanelRecord* r) { r->gamma_M2 = 0; r->n_web_plates = 1; r->plate_welds_counted = 1; r->a_s = 4; }, 1 },
        { "no shear area", [](ColumnWebPanelRecord* r) { r->A_vc = 0; }, 1 },
        /* 2010 reads no lever arm */
        { "bolted without lever arm", [](ColumnWebPanelRecord* r) { r->h_r = 0; }, 0 },
        { "stiffeners without beam flange", [](ColumnWebPanelRecord* r) { r->stiffeners = 1; r->t_fb = 0; r->d_st = 190; }, 1 },
        { "stiffeners without distance", [](ColumnWebPanelRecord* r) { r->stiffeners = 1; r->d_st = 0; }, 1 },
    };
    for (const Case& c : CASES) {
        HEB300();
        c.change(&rec);
        CaptureStream cap;
        EXPECT_EQ(Column_Web_Panel_Check(&rec, cap.Stream(), 1, 0), c.expected) << c.name;
        EXPECT_EQ(Message_Count(), 0) << c.name;
    }
    /* 2025: the lever arm of a bolted joint is read */
    Set_Edition(EDITION_2025);
    HEB300();
    rec.bolted = 1;
    rec.h_r = 0;
    EXPECT_EQ(Column_Web_Panel_Check(&rec, nullptr, 0, 0), 1);
    /* 2025, welded, beam height equal to the flange: no lever arm z_wp */
    HEB300();
    rec.bolted = 0;
    rec.h_b = rec.t_fb;
    EXPECT_EQ(Column_Web_Panel_Check(&rec, nullptr, 0, 0), 1);
}

TEST_F(ColumnWebPanelTest, WriteThenReadGivesTheRecordBack)
{
    Column_Web_Panel_Defaults(&rec);
    rec.stiffeners = 1;
    Set_Default_Steel_Material(&rec.stiffener_plate.material);
    rec.stiffener_plate.t = 12;
    rec.n_web_plates = 2;
    rec.web_plate.t = 9;
    rec.a_s = 5;
    rec.d_st = 180;
    rec.two_sided = 1;
    rec.plate_welds_counted = 1;
    rec.filler_given = 1;
    rec.filler_index = 2;
    rec.gamma_M2 = 1.3;
    ASSERT_EQ(Column_Web_Panel_Check(&rec, nullptr, 0, 0), 0);
    const std::string text = Block_Written(Column_Web_Panel_Write, &rec);
    EXPECT_EQ(text.substr(0, 3), " 5\n");

    /* names come back blank-padded: compare without the padding */
    auto unpadded = [](std::string t) {
        t.erase(std::remove(t.begin(), t.end(), '~'), t.end());
        return t;
    };
    ColumnWebPanelRecord back;
    Column_Web_Panel_Init(&back);
    ASSERT_EQ(Block_Read(Column_Web_Panel_Read, text, &back), 0);
    EXPECT_EQ(unpadded(Block_Written(Column_Web_Panel_Write, &back)), unpadded(text));
    EXPECT_EQ(back.stiffeners, 1);
    EXPECT_EQ(back.n_web_plates, 2);
    EXPECT_EQ(back.filler_index, 2);
    EXPECT_EQ(back.two_sided, 1);

    ColumnWebPanelRecord copy;
    rec.V_wp_Rd = 1000;                                  /* results are not copied */
    Column_Web_Panel_Copy(&rec, &copy);
    EXPECT_EQ(Block_Written(Column_Web_Panel_Write, &copy), text);
    EXPECT_EQ(copy.V_wp_Rd, 0);
}

/* Replaces the line "line" (counted from 0) of a block text. */
static std::string Replace_Line(const std::string& text, int line, const std::string& by)
{
    size_t start = 0;
    for (int i = 0; i < line; i++)
        start = text.find('\n', start) + 1;
    const size_t end = text.find('\n', start);
    return text.substr(0, start) + by + text.substr(end);
}

TEST_F(ColumnWebPanelTest, OlderNewerAndDamagedBlocks)
{
    /* version 3 without profiles: the beam and lever arm follow from the column */
    HEB300();
    rec.d_c = 200;
    rec.t_fc = 15;
    rec.d_st = 300;
    rec.gamma_M2 = 2.0;
    FILE* f = tmpfile();
    fprintf(f, " 3\n %lf %lf %lf %lf %lf %lf\n", rec.d_c, rec.t_wc, rec.t_fc, rec.b_fc, rec.A_vc, rec.gamma_M0);
    fprintf(f, " 0 0 %lf 0.0 0.0 0.0\n", rec.d_st);
    Write_Steel_Material(f, &rec.column_material);
    Write_Steel_Plate(f, &rec.stiffener_plate);
    Write_Steel_Plate(f, &rec.web_plate);
    fprintf(f, " 0 0\n");
    Profile_Write(f, &rec.column_profile);
    fprintf(f, " 77\n");                                 /* not read: the block ends at the profile */
    rewind(f);
    ColumnWebPanelRecord old;
    Column_Web_Panel_Init(&old);
    EXPECT_EQ(Column_Web_Panel_Read(f, &old), 0);
    int next = 0;
    EXPECT_EQ(fscanf(f, "%d", &next), 1);
    EXPECT_EQ(next, 77);
    fclose(f);
    EXPECT_NEAR(old.h_c, 1.2 * 200 + 2 * 15, 1e-9);    /* 270 */
    EXPECT_NEAR(old.h_b, 15 + 300, 1e-9);              /* 315 */
    EXPECT_NEAR(old.h_r, 0.7 * 315, 1e-9);             /* 220.5 */
    EXPECT_EQ(old.gamma_M2, 1.25);
    EXPECT_EQ(old.bolted, 0);
    EXPECT_EQ(old.t_fb, 15);
    EXPECT_STREQ(old.beam_profile.name, "IPE200");

    /* version 4 leaves the filler values at their Init values */
    HEB300();
    rec.filler_given = 1;
    rec.filler_index = 3;
    rec.f_u_FM = 700;
    std::string text = Block_Written(Column_Web_Panel_Write, &rec);
    const size_t last = text.rfind('\n', text.size() - 2);
    std::string v4 = Replace_Line(text.substr(0, last + 1), 0, " 4");
    ColumnWebPanelRecord r4;
    Column_Web_Panel_Init(&r4);
    EXPECT_EQ(Block_Read(Column_Web_Panel_Read, v4, &r4), 0);
    EXPECT_EQ(r4.filler_given, 0);
    EXPECT_EQ(r4.filler_index, 0);
    EXPECT_EQ(r4.f_u_FM, 0);
    EXPECT_EQ(r4.h_r, 140);

    /* a newer version is refused; a filler index outside the table of four is a damaged file */
    EXPECT_EQ(Block_Read(Column_Web_Panel_Read, Replace_Line(text, 0, " 6"), &r4), 1);
    const int lines = (int)std::count(text.begin(), text.end(), '\n');
    EXPECT_EQ(Block_Read(Column_Web_Panel_Read, Replace_Line(text, lines - 1, " 1 7 0 0.000000"), &r4), 1);
    EXPECT_EQ(Block_Read(Column_Web_Panel_Read, Replace_Line(text, lines - 1, " 1 -1 0 0.000000"), &r4), 1);
    EXPECT_EQ(Block_Read(Column_Web_Panel_Read, text.substr(0, text.size() / 2), &r4), 1);
}

TEST_F(ColumnWebPanelTest, InputProtocol)
{
    /* from the profiles: the profile alone describes the column */
    Column_Web_Panel_Defaults(&rec);
    rec.n_web_plates = 1;
    rec.web_plate.t = 8;
    {
        CaptureStream cap;
        Column_Web_Panel_Print_Input(&rec, cap.Stream(), 0, 1);
        EXPECT_TRUE(cap.Contains("Stütze:\n")) << cap.Text();
        EXPECT_FALSE(cap.Contains("Flanschdicke t" + Sub("fc"))) << cap.Text();
        EXPECT_FALSE(cap.Contains("A" + Sub("vc"))) << cap.Text();
        EXPECT_TRUE(cap.Contains("Verstärkung des Stützenstegs durch 1 Stegblech:\n")) << cap.Text();
        EXPECT_FALSE(cap.Contains("Hebelarm")) << cap.Text();
        EXPECT_TRUE(cap.Contains("Sicherheitsbeiwert:  \xC0" + Sub("M0") + " = 1.00  (genormt)\n")) << cap.Text();
    }

    /* by dimensions: the flange line only with web plates or the picture */
    HEB300();
    {
        CaptureStream cap;
        Column_Web_Panel_Print_Input(&rec, cap.Stream(), 0, 0);
        EXPECT_TRUE(cap.Contains("Profilhöhe h" + Sub("c") + " = 300.0 mm, Steghöhe zwischen den Ausrundungen d" + Sub("c")
                                 + " = 208.0 mm, Stegdicke t" + Sub("wc") + " = 11.0 mm\n"))
            << cap.Text();
        EXPECT_FALSE(cap.Contains("Flanschdicke")) << cap.Text();
        EXPECT_TRUE(cap.Contains("Schubfläche A" + Sub("vc") + " = 4742.8 mm²\n")) << cap.Text();
        EXPECT_TRUE(cap.Contains("(benutzerdefiniert)\n")) << cap.Text();
    }
    {
        CaptureStream cap;
        Column_Web_Panel_Print_Input(&rec, cap.Stream(), 0, 1);
        EXPECT_TRUE(cap.Contains("Flanschdicke t" + Sub("fc") + " = 19.0 mm, Flanschbreite b" + Sub("fc") + " = 300.0 mm\n"))
            << cap.Text();
    }

    /* 2010 with stiffeners: no beam and no lever arm */
    Stiffeners(10);
    rec.d_st = 190;
    {
        CaptureStream cap;
        Column_Web_Panel_Print_Input(&rec, cap.Stream(), 0, 0);
        EXPECT_TRUE(cap.Contains("Abstand der Stegsteifen d" + Sub("st") + " = 190.0 mm\n")) << cap.Text();
        EXPECT_FALSE(cap.Contains("Träger:")) << cap.Text();
        EXPECT_FALSE(cap.Contains("Hebelarm")) << cap.Text();
    }

    /* 2025 without stiffeners: the lever arm, neither beam nor sides */
    Set_Edition(EDITION_2025);
    rec.stiffeners = 0;
    Plates(1, 8, 200, 8, 1);                             /* butt weld */
    {
        CaptureStream cap;
        Column_Web_Panel_Print_Input(&rec, cap.Stream(), 0, 0);
        EXPECT_TRUE(cap.Contains("geschraubte Verbindung: Hebelarm h" + Sub("r") + " = 140.0 mm\n")) << cap.Text();
        EXPECT_FALSE(cap.Contains("Träger:")) << cap.Text();
        EXPECT_FALSE(cap.Contains("Anschlusskonfiguration")) << cap.Text();
        EXPECT_TRUE(cap.Contains("Stegfläche (ohne Verstärkung) A" + Sub("wp") + " = 4742.8 mm²\n")) << cap.Text();
        EXPECT_TRUE(cap.Contains("durchgeschweißte Stumpfnaht, Tragfähigkeit wird berücksichtigt\n")) << cap.Text();
    }

    /* a throat of 0.05 is not given: no weld, no filler line and no γM2,
       which no weld check reads */
    Plates(1, 8, 200, 0.05, 1);
    rec.filler_given = 1;
    Stiffeners(10);
    rec.two_sided = 1;
    {
        CaptureStream cap;
        Column_Web_Panel_Print_Input(&rec, cap.Stream(), 0, 0);
        EXPECT_FALSE(cap.Contains("naht")) << cap.Text();
        EXPECT_FALSE(cap.Contains("Schweißzusatzwerkstoff")) << cap.Text();
        EXPECT_FALSE(cap.Contains(Sub("M2"))) << cap.Text();
        EXPECT_TRUE(cap.Contains("Träger:\n")) << cap.Text();
        EXPECT_TRUE(cap.Contains("char. Streckgrenze f" + Sub("yb") + " = 275.0 N/mm²\n")) << cap.Text();
        EXPECT_TRUE(cap.Contains("zweiseitige Anschlusskonfiguration\n")) << cap.Text();
    }

    /* a fillet weld with a filler metal of the table */
    Plates(1, 8, 200, 4, 1);
    rec.filler_index = 1;
    {
        CaptureStream cap;
        Column_Web_Panel_Print_Input(&rec, cap.Stream(), 0, 0);
        EXPECT_TRUE(cap.Contains("umlaufende Kehlnaht, Nahtdicke a" + Sub("s") + " = 4.0 mm, Tragfähigkeit wird berücksichtigt\n"))
            << cap.Text();
        EXPECT_TRUE(cap.Contains("Schweißzusatzwerkstoff bei hochfesten Blechen G46\n")) << cap.Text();
    }
}

/* The second line of the block holds the stiffener switch and the plate
   count: a switch other than 0/1 has no meaning and is a read error, like
   a plate count beyond 0 … 2. */
TEST_F(ColumnWebPanelTest, ReaderRefusesAStiffenerSwitchOutOfRange)
{
    Column_Web_Panel_Defaults(&rec);
    ASSERT_EQ(Column_Web_Panel_Check(&rec, nullptr, 0, 0), 0);
    const std::string text = Block_Written(Column_Web_Panel_Write, &rec);
    struct Case { const char* line; int refused; };
    const Case cases[] = {
        {" 0 0 0.000000 0.000000 0.000000 0.000000", 0},
        {" 1 2 0.000000 0.000000 0.000000 0.000000", 0},
        {" 2 0 0.000000 0.000000 0.000000 0.000000", 1},
        {" 20 0 0.000000 0.000000 0.000000 0.000000", 1},
        {" -3 0 0.000000 0.000000 0.000000 0.000000", 1},
        {" 0 3 0.000000 0.000000 0.000000 0.000000", 1},
    };
    for (const Case& c : cases) {
        ColumnWebPanelRecord r;
        Column_Web_Panel_Init(&r);
        EXPECT_EQ(Block_Read(Column_Web_Panel_Read, Replace_Line(text, 2, c.line), &r), c.refused) << c.line;
    }
}

}  // namespace
}  // namespace stahl_ec3_komponenten_column_web_panel_test
