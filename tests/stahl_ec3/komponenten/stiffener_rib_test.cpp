#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "stahl_ec3/komponenten/input_errors.h"
#include "stahl_ec3/komponenten/stiffener_rib.h"
#include "stahl_ec3/prtctrl.h"
#include "stahl_ec3/verdict.h"
#include "support/print_capture.h"

namespace stahl_ec3_komponenten_stiffener_rib_test {
namespace {

namespace {

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

/* Rolled I column h 300, t_w 11, t_f 19, b 300, r 27, S235. */
ProfileRecord Rolled_Column()
{
    ProfileRecord p;
    Profile_Init(&p);
    p.source = SOURCE_PARAMETRIC;
    p.type = PROFILE_I;
    p.h = 300;
    p.t_w = 11;
    p.b_fo = p.b_fu = 300;
    p.t_fo = p.t_fu = 19;
    p.rolled = 1;
    p.r_o = p.r_u = 27;
    Set_Default_Steel_Material(&p.material);
    return p;
}

/* Rib 10 mm thick, S235, width, length and cut not given. */
SteelPlate Rib(double t = 10, double b = 0, double l = 0)
{
    SteelPlate r;
    Init_Steel_Plate(&r);
    Set_Default_Steel_Material(&r.material);
    r.t = t;
    r.b = b;
    r.l = l;
    return r;
}

struct RibRun {
    int result;
    double U;
    double web_share;
    std::string text;
};

RibRun Run_Rib(const ProfileRecord& p, const SteelPlate& rib, int kind, int sections, double F, double r_st,
           double a_flange, double a_web, int detail, bool print = true, double contact = 0, int n = 2)
{
    RibRun run;
    PrintCapture cap;
    run.result = Check_Stiffener_Rib(&p, kind, sections, RIB_WELD_SIMPLIFIED_QUIET, F, n, &rib, r_st, a_flange,
                                     a_web, contact, 0, 1.0, 1.25, &run.U, &run.web_share,
                                     print ? cap.Stream() : nullptr, detail);
    End_Print_List_Text(cap.Stream());
    run.text = cap.Text();
    return run;
}

/* Hand values of the rolled column with F = 400 kN on two ribs:
   b_R = (300-11)/2 = 144.5, r_R = 1.5*27 = 40.5, b_1 = 104, e_F = 144.5-52 = 92.5,
   l_R = 300-2*19 = 262 (three-sided), l_1 = 262-81 = 181, e_H = 262. */
const double F_400 = 400000.0;
const double F_R = 200000.0 * (300 - 11 - 54) / 300;        /* 156.67 kN */
const double H = F_R * 92.5 / 262;                         /* 55.31 kN */
const double F_VW_D = 360.0 / (std::sqrt(3.0) * 0.8 * 1.25); /* N/mm², S235 */

} // namespace

TEST(StiffenerRib, DimensionsAndForcesOfARolledColumn)
{
    SteelPlate rib = Rib();
    RibRun run = Run_Rib(Rolled_Column(), rib, RIB_TENSION, RIB_SECTIONS_BOTH, F_400, 0, 0, 0, DETAIL_FULL);
    EXPECT_EQ(run.result, 0);
    EXPECT_NEAR(run.web_share, F_400 - 2 * F_R, 0.01);                /* 86.67 kN */
    const std::string& t = run.text;
    EXPECT_TRUE(Contains(t, "\xCE_Abmessungen, Hebelarme, Kr\x84" "fte je Rippe\n")) << t;
    EXPECT_TRUE(Contains(t, "b\xCE\\R\xCEr = 144.5 mm (maximale Breite),  b\xCE\\" "1\xCEr = b\xCE\\R\xCEr-r\xCE\\R\xCEr = 104.0 mm,  "
                            "e\xCE\\" "F\xCEr = b\xCE\\R\xCEr-0.5\xCE/.\xCErb\xCE\\" "1\xCEr = 92.5 mm  mit  r\xCE\\R\xCEr = 40.5 mm\n")) << t;
    EXPECT_TRUE(Contains(t, "dreiseitiger Rippenanschluss:\n")) << t;
    EXPECT_TRUE(Contains(t, "l\xCE\\R\xCEr = h-2\xCE/.\xCErt\xCE\\" "f\xCEr = 262.0 mm,  l\xCE\\" "1\xCEr = l\xCE\\R\xCEr-2\xCE/.\xCErr\xCE\\R\xCEr = 181.0 mm,  "
                            "e\xCE\\H\xCEr = l\xCE\\R\xCEr = 262.0 mm,  t\xCE\\R\xCEr = 10.0 mm\n")) << t;
    EXPECT_TRUE(Contains(t, "F = 0.5\xCE/.\xCErF\xCE\\t,Ed\xCEr \xCE/.\xCEr (b\xCE\\" "f\xCEr-2\xCE/.\xCErr-t\xCE\\w\xCEr)/b\xCE\\" "f\xCEr = 156.67 kN,  "
                            "H = F \xCE/.\xCEr e\xCE\\" "F\xCEr/e\xCE\\H\xCEr = 55.31 kN\n")) << t;
    EXPECT_TRUE(Contains(t, "Steglastanteil F\xCE\\t,Ed\xCEr-2\xCE/.\xCErF = 86.67 kN\n")) << t;
    EXPECT_TRUE(Contains(t, "Querschnitt am Flansch")) << t;
    EXPECT_TRUE(Contains(t, "Querschnitt am Steg")) << t;
}

TEST(StiffenerRib, UtilisationOfEachCheck)
{
    const ProfileRecord p = Rolled_Column();
    const SteelPlate rib = Rib();
    struct Case {
        const char* what;
        int sections;
        double a_flange, a_web;
        double expected_U;
    };
    const Case CASES[] = {
        /* tension section at the flange: (F² + 3H²)^½ / (b_1 t f_y/γM0) */
        { "flange section", RIB_SECTION_FLANGE, 0, 0, std::sqrt(F_R * F_R + 3 * H * H) / (104 * 10 * 235.0) },
        /* three-sided: the web section is in shear, F_Ed = F_R, V = l_1 t f_y/(√3 γM0) */
        { "web section", RIB_SECTION_WEB, 0, 0, F_R / (181 * 10 * 235.0 / std::sqrt(3.0)) },
        /* both sections: the larger */
        { "both sections", RIB_SECTIONS_BOTH, 0, 0, std::sqrt(F_R * F_R + 3 * H * H) / (104 * 10 * 235.0) },
        /* fillet welds a 5 at the flange: (F² + H²)^½/(2 b_1) against f_vw,d a */
        { "flange welds", 0, 5, 0, std::sqrt(F_R * F_R + H * H) / (2 * 104) / (F_VW_D * 5) },
        /* fillet welds a 4 at the web, three-sided: F/(2 l_1) */
        { "web welds", 0, 0, 4, F_R / (2 * 181) / (F_VW_D * 4) },
        /* a = t_R: full-penetration butt weld, 0.9 f_u/γM2 t_R */
        { "butt weld", 0, 10, 0, std::sqrt(F_R * F_R + H * H) / (2 * 104) / (0.9 * 360 / 1.25 * 10) },
    };
    for (const Case& c : CASES) {
        RibRun run = Run_Rib(p, rib, RIB_TENSION, c.sections, F_400, 0, c.a_flange, c.a_web, DETAIL_FULL);
        EXPECT_EQ(run.result, 0) << c.what << run.text;
        EXPECT_NEAR(run.U, c.expected_U, 1e-4) << c.what << run.text;
        /* the silent run gives the same */
        RibRun quiet = Run_Rib(p, rib, RIB_TENSION, c.sections, F_400, 0, c.a_flange, c.a_web, DETAIL_FULL, false);
        EXPECT_NEAR(quiet.U, c.expected_U, 1e-4) << c.what;
    }
}

TEST(StiffenerRib, ShortRibIsTwoSided)
{
    /* l_R = 100 < 262: l_1 = 100-40.5 = 59.5, e_H = 100-59.5/3 = 80.17 */
    const SteelPlate rib = Rib(10, 0, 100);
    RibRun run = Run_Rib(Rolled_Column(), rib, RIB_TENSION, RIB_SECTION_WEB, F_400, 0, 0, 0, DETAIL_FULL);
    const double e_H = 100 - 59.5 / 3;
    const double h = F_R * 92.5 / e_H;
    EXPECT_TRUE(Contains(run.text, "zweiseitiger Rippenanschluss:\n")) << run.text;
    EXPECT_TRUE(Contains(run.text, "l\xCE\\R\xCEr = l\xCE\\st\xCEr = 100.0 mm,  l\xCE\\" "1\xCEr = l\xCE\\R\xCEr-r\xCE\\R\xCEr = 59.5 mm,  "
                                   "e\xCE\\H\xCEr = l\xCE\\R\xCEr-l\xCE\\" "1\xCEr/3 = 80.2 mm,  ")) << run.text;
    /* the web section of a two-sided rib is in tension with (H² + 3F²)^½ */
    EXPECT_NEAR(run.U, std::sqrt(h * h + 3 * F_R * F_R) / (59.5 * 10 * 235.0), 1e-4) << run.text;
    /* web welds of a two-sided rib: (F² + H²)^½/(2 l_1) */
    run = Run_Rib(Rolled_Column(), rib, RIB_TENSION, 0, F_400, 0, 0, 4, DETAIL_STANDARD);
    EXPECT_NEAR(run.U, std::sqrt(F_R * F_R + h * h) / (2 * 59.5) / (F_VW_D * 4), 1e-4) << run.text;
}

TEST(StiffenerRib, NegativeCutMeansNoCut)
{
    /* r_R = 0: b_1 = b_R = 144.5, e_F = 72.25; l_1 = l_R = 262 */
    RibRun run = Run_Rib(Rolled_Column(), Rib(), RIB_TENSION, RIB_SECTION_FLANGE, F_400, -1, 0, 0, DETAIL_FULL);
    const double h = F_R * 72.25 / 262;
    EXPECT_NEAR(run.U, std::sqrt(F_R * F_R + 3 * h * h) / (144.5 * 10 * 235.0), 1e-4) << run.text;
    EXPECT_TRUE(Contains(run.text, "r\xCE\\R\xCEr = 0.0 mm\n")) << run.text;
}

TEST(StiffenerRib, WeldedColumnTakesTheWeldForTheCutAndCarriesNoWebShare)
{
    ProfileRecord p = Rolled_Column();
    p.rolled = 0;
    p.a_o = p.a_u = 5;
    RibRun run = Run_Rib(p, Rib(), RIB_TENSION, RIB_SECTION_FLANGE, F_400, 0, 0, 0, DETAIL_FULL);
    /* r_R = 1.5·√2·5 = 10.61, b_1 = 144.5-10.61 = 133.89, e_F = 144.5-66.95 = 77.55 */
    const double r_R = 1.5 * std::sqrt(2.0) * 5;
    const double b_1 = 144.5 - r_R;
    const double e_F = 144.5 - 0.5 * b_1;
    const double h = 200000.0 * e_F / 262;      /* three-sided: e_H = l_R = 262 */
    EXPECT_TRUE(Contains(run.text, "r\xCE\\R\xCEr = 10.6 mm\n")) << run.text;
    EXPECT_TRUE(Contains(run.text, "F = 0.5\xCE/.\xCErF\xCE\\t,Ed\xCEr = 200.00 kN")) << run.text;
    EXPECT_FALSE(Contains(run.text, "Steglastanteil")) << run.text;
    EXPECT_NEAR(run.web_share, 0, 1e-9);
    EXPECT_NEAR(run.U, std::sqrt(200000.0 * 200000.0 + 3 * h * h) / (b_1 * 10 * 235.0), 1e-4) << run.text;
}

TEST(StiffenerRib, UtilisationJustAboveOneCountsAsMet)
{
    /* flange section only: choose F so that F_Ed = 1.0005·N_t,Rd */
    const double N_t = 104 * 10 * 235.0;
    const double F_r = 1.0005 * N_t / std::sqrt(1 + 3 * (92.5 / 262) * (92.5 / 262));
    const double F = 2 * F_r * 300 / 235;
    RibRun run = Run_Rib(Rolled_Column(), Rib(), RIB_TENSION, RIB_SECTION_FLANGE, F, 0, 0, 0, DETAIL_STANDARD);
    EXPECT_EQ(run.result, 0);
    EXPECT_DOUBLE_EQ(run.U, 1.0);
    EXPECT_TRUE(Contains(run.text, "U = 1.000")) << run.text;
    EXPECT_TRUE(Contains(run.text, Ok_Markup())) << run.text;
}

TEST(StiffenerRib, DetailZeroWritesOneLinePerCheck)
{
    RibRun run = Run_Rib(Rolled_Column(), Rib(), RIB_TENSION, RIB_SECTIONS_BOTH, F_400, 0, 5, 0, DETAIL_MINIMAL);
    EXPECT_FALSE(Contains(run.text, "Abmessungen")) << run.text;
    EXPECT_FALSE(Contains(run.text, "Kr\x84" "fte")) << run.text;
    EXPECT_FALSE(Contains(run.text, "Steglastanteil")) << run.text;
    EXPECT_TRUE(Contains(run.text, "Querschnitt am Flansch:  F\xCE\\" "Ed\xCEr = 183.64 kN  ")) << run.text;
    EXPECT_TRUE(Contains(run.text, "Querschnitt am Steg:  F\xCE\\" "Ed\xCEr = 156.67 kN  ")) << run.text;
    EXPECT_TRUE(Contains(run.text, "Schwei\xE1n\x84hte am Flansch:  \n")) << run.text;
}

TEST(StiffenerRib, CompressionRibOfClassFourIsNotChecked)
{
    /* c/t = 144.5/3 = 48 is far beyond the outstand limits */
    RibRun run = Run_Rib(Rolled_Column(), Rib(3), RIB_COMPRESSION, RIB_SECTIONS_BOTH, F_400, 0, 5, 0, DETAIL_FULL);
    EXPECT_EQ(run.result, 1);
    EXPECT_EQ(run.U, 0.0);
    EXPECT_FALSE(Contains(run.text, "Querschnitt am")) << run.text;
}

TEST(StiffenerRib, ContactShareReducesTheWeldForces)
{
    /* kind 0, 40 % by contact: the weld forces are taken with 0.6 */
    RibRun run = Run_Rib(Rolled_Column(), Rib(12), RIB_COMPRESSION_CONTACT, 0, F_400, 0, 5, 0, DETAIL_STANDARD, true, 0.4);
    EXPECT_EQ(run.result, 0) << run.text;
    EXPECT_NEAR(run.U, 0.6 * std::sqrt(F_R * F_R + H * H) / (2 * 104) / (F_VW_D * 5), 1e-4) << run.text;
    EXPECT_TRUE(Contains(run.text, "40% Spannungsabtrag \x81" "ber Druckkontakt\n")) << run.text;
}

TEST(StiffenerRib, NoRibsIsAFailureNotADivision)
{
    RibRun run = Run_Rib(Rolled_Column(), Rib(), RIB_TENSION, RIB_SECTIONS_BOTH, F_400, 0, 5, 0, DETAIL_FULL, true, 0, 0);
    EXPECT_EQ(run.result, 1);
    EXPECT_EQ(run.U, 0.0);
}

/* The rib's welds are checked as a weld component of their own: a throat
   the rules warn about (a = 9 mm > a_max = 0.7·t_R = 0.7·10 = 7 mm) is said
   in the list, and noted under no field, since the weld's record is not
   the record of the page the rib belongs to. */
TEST(StiffenerRib, WeldRuleOfTheRibNotesNoFieldOfThePage)
{
    Clear_Input_Errors();
    const int pending = EC3_NOTICE_PENDING;
    RibRun run = Run_Rib(Rolled_Column(), Rib(), RIB_TENSION, RIB_SECTIONS_BOTH, F_400, 0, 9, 9, DETAIL_FULL);
    EXPECT_TRUE(Contains(run.text, "Nahtdicke a = 9.0 mm > a\xCE\\max\xCEr = 0.7\xCE/.\xCErt\xCE\\min\xCEr = 7.0 mm"))
        << run.text;
    EXPECT_EQ(Input_Error_Count(), 0);
    Clear_Input_Errors();
    EC3_NOTICE_PENDING = pending;
}

}  // namespace
}  // namespace stahl_ec3_komponenten_stiffener_rib_test
