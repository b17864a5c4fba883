#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "base/edition.h"
#include "formkit/views.h"
#include "platform/testhooks.h"
#include "stahl_ec3/komponenten/block_text.h"
#include "stahl_ec3/komponenten/flange_cleat.h"
#include "stahl_ec3/prtctrl.h"
#include "stahl_ec3/stahl_ec3.h"
#include "support/print_capture.h"
#include "support/edition_scope.h"
#include "given_records.h"

namespace stahl_ec3_komponenten_flange_cleat_test {
namespace {

namespace {

/* Given values: t_1a 10, l_1a 100, t_2a 10, r_a 13, b_a 260, g_a 5, e1 40,
   t_fc 13; S235 (f_y 235); bolts M20 10.9 preloaded (d_w 37, A_s 244.8);
   user factors γM0 1.05, γM2 1.25, γM7 1.10 (each its own number, so that
   a lost or exchanged factor shows); leg bending on. */
FlangeCleatRecord Sample()
{
    return Given_Cleat(1.05, 1.25, 1.10);
}

std::string Checked(FlangeCleatRecord* r, int* result)
{
    PrintCapture cap;
    *result = Flange_Cleat_Check(r, cap.Stream(), 0, 0);
    End_Print_List_Text(cap.Stream());
    return cap.Text();
}

std::string Computed(FlangeCleatRecord* r, int detail, int* result)
{
    PrintCapture cap;
    *result = Flange_Cleat_Compute(r, cap.Stream(), detail);
    End_Print_List_Text(cap.Stream());
    return cap.Text();
}

/* Plastic moment of the leg for modes 1 and 2: 0.25·130·10²·235/1.05. */
const double M_PL = 0.25 * 130.0 * 100.0 * 235.0 / 1.05;

} // namespace

TEST(FlangeCleat, LegBendingGovernsTheTStub)
{
    EditionScope ed(EDITION_2010);
    FlangeCleatRecord r = Sample();
    int result = -1;
    std::string text = Checked(&r, &result);
    ASSERT_EQ(result, 0) << text;
    text = Computed(&r, DETAIL_FULL, &result);
    EXPECT_EQ(result, 0) << text;

    /* m = l_1a - t_2a + t_1a/2 - e1 = 100 - 10 + 5 - 40 (g_a 5 > 0.4·10);
       lever arm a = 100 - 13 - 10 - 40 = 37; W_pl = 130·10²/4 = 3250 mm³ */
    const double F_T_f_Rd = 2.0 * 3250.0 / 37.0 * 235.0 / 1.05;        /* 39.32 kN */
    EXPECT_NEAR(r.F_a_Rd, F_T_f_Rd, 0.01);
    EXPECT_DOUBLE_EQ(r.l_eff, 130.0);
    EXPECT_TRUE(Contains(text, "\xCEHWirksame L\x84nge des T-Stummelflanschs (Winkel)\n")) << text;
    EXPECT_TRUE(Contains(text, "f\x81r Modus 1+2:  \xB2l\xCE\\eff\xCEr = 0.5\xCE/.\xCErb\xCE\\a\xCEr = 130.0 mm\n")) << text;
    EXPECT_TRUE(Contains(text, "Abstand der Schraubenachse vom 2. Schenkel m = l\xCE\\1a\xCEr-t\xCE\\2a\xCEr+t\xCE\\1a\xCEr/2-"
                               "e\xCE\\1\xCEr = 55.0 mm  f\x81r  g\xCE\\a\xCEr > 0.4\xCE/.\xCErt\xCE\\1a\xCEr = 4.0 mm\n"))
        << text;
    EXPECT_TRUE(Contains(text, "Grenzzugkraft des T-Stummelflanschs")) << text;
    EXPECT_TRUE(Contains(text, "\xCEHBiegung des Winkelschenkels\n")) << text;
    EXPECT_TRUE(Contains(text, "Nachweis am Anschnitt (Hebelarm a = 37.0 mm)\n")) << text;
    EXPECT_TRUE(Contains(text, "Zugtragf\x84higkeit F\xCE\\T,f,Rd\xCEr = 2\xCE/.\xCErW\xCE\\pl\xCEr/a \xCE/.\xCEr "
                               "f\xCE\\y\xCEr/\xC0\xCE\\M0\xCEr= 39.32 kN,  W\xCE\\pl\xCEr = 3.25 cm\xFA  (ma\xE1gebend)\n"))
        << text;
    EXPECT_TRUE(Contains(text, "\xCEHTragf\x84higkeit eines Winkels mit Biegung\xCEr  \n")) << text;
    EXPECT_TRUE(Contains(text, "F\xCE\\a,Rd\xCEr = 39.32 kN,  zugeh. l\xCE\\eff\xCEr = 130.0 mm\n")) << text;
    EXPECT_FALSE(Contains(text, "Widerstand")) << text;
}

TEST(FlangeCleat, TStubModeOneByTheChosenMethod)
{
    /* preloaded bolts: prying always; n = min(e_min, 1.25 m) = min(40, 68.75) = 40;
       mode 2 (2 M_pl + n·2·F_t,Rd)/(m + n) and mode 3 2·0.9·1000·244.8/1.25
       lie far above mode 1 */
    EditionScope ed(EDITION_2010);
    struct Case { int alternative; double expected; };
    const double e_w = 37.0 / 4.0;
    const Case cases[] = {
        { 0, 4.0 * M_PL / 55.0 },                                                   /* 52.90 kN */
        { 1, (8.0 * 40.0 - 2.0 * e_w) * M_PL / (2.0 * 55.0 * 40.0 - e_w * 95.0) },  /* 62.28 kN */
    };
    for (const Case& c : cases) {
        FlangeCleatRecord r = Sample();
        r.leg_bending = 0;
        r.alternative_method = c.alternative;
        ASSERT_EQ(Flange_Cleat_Check(&r, nullptr, 0, 0), 0);
        int result = -1;
        std::string text = Computed(&r, DETAIL_STANDARD, &result);
        EXPECT_EQ(result, 0) << text;
        EXPECT_NEAR(r.F_a_Rd, c.expected, 1.0) << c.alternative;
        EXPECT_FALSE(Contains(text, "Biegung des Winkelschenkels")) << text;
        /* silent run gives the same */
        FlangeCleatRecord quiet = r;
        EXPECT_EQ(Flange_Cleat_Compute(&quiet, nullptr, DETAIL_FULL), 0);
        EXPECT_DOUBLE_EQ(quiet.F_a_Rd, r.F_a_Rd);
    }
}

/* The cleat in a steel of its own, not the default S235 of the bolts'
   neighbours: S355 (f_y 355 for 10 mm).
   - Given values: the leg in bending, 2·3250/37·355/1.05 = 59.40 kN, governs
     the T-stub, whose mode 1 (alternative method) is
     (8·40 - 2·9.25)·M_pl/(2·55·40 - 9.25·95) = 94.08 kN with
     M_pl = 0.25·130·10²·355/1.05 = 1098.81 kNmm; mode 2
     (2 M_pl + 40·2·176.26 kN)/95 = 171.55 kN.
   - From the angle profile (L 150 x 100 x 10 in S355) while the record's own
     material still says S235: the preparation before the check takes the
     profile's steel, so the T-stub gives the same 94.08 kN (62.28 kN with
     S235). */
TEST(FlangeCleat, TheCleatInASteelOfItsOwn)
{
    EditionScope ed(EDITION_2010);
    const double M_pl = 0.25 * 130.0 * 100.0 * 355.0 / 1.05;
    const double e_w = 37.0 / 4.0;
    const double mode1 = (8.0 * 40.0 - 2.0 * e_w) * M_pl / (2.0 * 55.0 * 40.0 - e_w * 95.0);
    const double leg = 2.0 * 3250.0 / 37.0 * 355.0 / 1.05;
    EXPECT_NEAR(mode1, 94084.0, 1.0);
    EXPECT_NEAR(leg, 59395.1, 0.1);

    FlangeCleatRecord r = Sample();
    r.material.grade_index = 2;
    int result = -1;
    std::string text = Checked(&r, &result);
    ASSERT_EQ(result, 0) << text;
    text = Computed(&r, DETAIL_FULL, &result);
    EXPECT_EQ(result, 0) << text;
    EXPECT_NEAR(r.F_a_Rd, leg, 0.01) << text;
    r.leg_bending = 0;
    text = Computed(&r, DETAIL_FULL, &result);
    EXPECT_NEAR(r.F_a_Rd, mode1, 1.0) << text;

    FlangeCleatRecord p;
    Flange_Cleat_Defaults(&p);
    p.std_factors = 0;
    p.gamma_M0 = 1.05;
    p.gamma_M2 = 1.25;
    p.gamma_M7 = 1.10;
    Set_Default_Steel_Material(&p.profile.material);
    p.profile.material.grade_index = 2;
    Set_Default_Steel_Material(&p.material);
    ASSERT_EQ(p.profile_flag, 1);
    Flange_Cleat_Prepare(&p);
    text = Checked(&p, &result);
    ASSERT_EQ(result, 0) << text;
    EXPECT_EQ(p.material.grade_index, 2);
    text = Computed(&p, DETAIL_FULL, &result);
    EXPECT_EQ(result, 0) << text;
    EXPECT_NEAR(p.F_a_Rd, mode1, 1.0) << text;
}

TEST(FlangeCleat, DistanceMByTheGap)
{
    EditionScope ed(EDITION_2010);
    struct Case { double g_a; const char* line; };
    const Case cases[] = {
        /* 0.4 t_1a = 4.0 exactly: 100 - 10 - 0.8·13 - 40 = 39.6 */
        { 4.0, "m = l\xCE\\1a\xCEr-t\xCE\\2a\xCEr-0.8\xCE/.\xCErr\xCE\\a\xCEr-e\xCE\\1\xCEr = 39.6 mm  f\x81r  "
               "g\xCE\\a\xCEr \xF3 0.4\xCE/.\xCErt\xCE\\1a\xCEr = 4.0 mm\n" },
        { 4.002, "m = l\xCE\\1a\xCEr-t\xCE\\2a\xCEr+t\xCE\\1a\xCEr/2-e\xCE\\1\xCEr = 55.0 mm" },
        { 10.0, "= 55.0 mm  f\x81r  g\xCE\\a\xCEr > 0.4" },
    };
    for (const Case& c : cases) {
        FlangeCleatRecord r = Sample();
        r.g_a = c.g_a;
        ASSERT_EQ(Flange_Cleat_Check(&r, nullptr, 0, 0), 0) << c.g_a;
        int result = -1;
        std::string text = Computed(&r, DETAIL_FULL, &result);
        EXPECT_EQ(result, 0) << text;
        EXPECT_TRUE(Contains(text, c.line)) << c.g_a << "\n" << text;
    }
}

/* Legs of unequal thickness, t_1a 12 at the column and t_2a 8 on the beam,
   so that no formula can take one for the other: 0.4 t_1a = 4.8 decides the
   branch of m, M_pl = 0.25·130·12²·235/1.05 = 1047.43 kNmm, the lever arm of the
   leg bending a = l_1a - r_a - t_2a - e1 = 100 - 13 - 8 - 40 = 39 and
   W_pl = 130·12²/4 = 4680 mm³. Standard method, mode 1 governs: 4 M_pl / m. */
TEST(FlangeCleat, UnequalLegsTakeEachThicknessWhereItBelongs)
{
    EditionScope ed(EDITION_2010);
    const double M_pl = 0.25 * 130.0 * 12.0 * 12.0 * 235.0 / 1.05;
    const double F_leg = 2.0 * (130.0 * 144.0 / 4.0) / 39.0 * 235.0 / 1.05;         /* 53.71 kN */
    struct Case { double g_a, m; int leg_bending; double F; double r_a = 13.0; };
    const Case CASES[] = {
        /* g_a 5 > 4.8: m = l_1a - t_2a + t_1a/2 - e1 = 100 - 8 + 6 - 40 */
        { 5.0, 58.0, 0, 4.0 * M_pl / 58.0 },                                    /* 72.24 kN */
        /* g_a 4 <= 4.8: m = l_1a - t_2a - 0.8 r_a - e1 = 100 - 8 - 10.4 - 40 */
        { 4.0, 41.6, 0, 4.0 * M_pl / 41.6 },                                    /* 100.71 kN */
        { 5.0, 58.0, 1, F_leg },
        /* r_a 25: lever arm a = 100 - 25 - 8 - 40 = 27 > m/2, so the leg
           2·(130·12²/4)/27·235/1.05 = 77.59 kN lies above mode 1 and the
           T-stub's 4 M_pl/58 = 72.24 kN stays */
        { 5.0, 58.0, 1, 4.0 * M_pl / 58.0, 25.0 },
    };
    for (const Case& c : CASES) {
        FlangeCleatRecord r = Sample();
        r.t_1a = 12.0;
        r.t_2a = 8.0;
        r.g_a = c.g_a;
        r.r_a = c.r_a;
        r.alternative_method = 0;
        r.leg_bending = c.leg_bending;
        ASSERT_EQ(Flange_Cleat_Check(&r, nullptr, 0, 0), 0) << c.g_a;
        int result = -1;
        std::string text = Computed(&r, DETAIL_FULL, &result);
        EXPECT_EQ(result, 0) << text;
        char m_line[32];
        snprintf(m_line, sizeof m_line, " = %.1lf mm  f\x81r  g", c.m);
        EXPECT_TRUE(Contains(text, m_line)) << c.g_a << "\n" << text;
        EXPECT_NEAR(r.F_a_Rd, c.F, 1.0) << c.g_a << " " << c.leg_bending << "\n" << text;
    }
    EXPECT_NEAR(F_leg, 53714.3, 1.0);
}

TEST(FlangeCleat, CheckRules)
{
    EditionScope ed(EDITION_2010);
    struct Case {
        const char* name;
        void (*change)(FlangeCleatRecord*);
        int error;
        const char* line;           /* null: refused without a line of its own */
    };
    const Case cases[] = {
        { "given values", [](FlangeCleatRecord*) {}, 0, nullptr },
        { "gap above the leg", [](FlangeCleatRecord* r) { r->g_a = 10.002; }, 1,
          "Spaltabstand > Schenkeldicke des Winkels: g\xCE\\a\xCEr = 10.0 mm > t\xCE\\1a\xCEr = 10.0 mm " },
        { "gap equal to the leg", [](FlangeCleatRecord* r) { r->g_a = 10.0; }, 0, nullptr },
        { "no column flange, bolts not preloaded",
          [](FlangeCleatRecord* r) { r->t_fc = 0.0; r->bolts.hv_set = 0; }, 1,
          "Dicke des St\x81tzenflanschs (T-Stummel) t\xCE\\fc\xCEr = 0.0 mm nicht angegeben " },
        /* the jump at the least thickness: the value named as stored */
        { "column flange 0.00999, bolts not preloaded",
          [](FlangeCleatRecord* r) { r->t_fc = 0.00999; r->bolts.hv_set = 0; }, 1,
          "Dicke des St\x81tzenflanschs (T-Stummel) t\xCE\\fc\xCEr = 0.00999 mm nicht angegeben " },
        { "column flange 0.01001, bolts not preloaded",
          [](FlangeCleatRecord* r) { r->t_fc = 0.01001; r->bolts.hv_set = 0; }, 0, nullptr },
        { "no column flange, preloaded bolts", [](FlangeCleatRecord* r) { r->t_fc = 0.0; }, 0, nullptr },
        { "no leg thickness", [](FlangeCleatRecord* r) { r->t_1a = 0.005; r->g_a = 0.0; }, 1, nullptr },
        { "no width", [](FlangeCleatRecord* r) { r->b_a = 0.0; }, 1, nullptr },
        { "no edge distance", [](FlangeCleatRecord* r) { r->e1 = 0.0; }, 1, nullptr },
        { "no leg 2", [](FlangeCleatRecord* r) { r->t_2a = 0.0; }, 1, nullptr },
        /* a user factor of 0 would divide by zero */
        { "gamma M0 of 0", [](FlangeCleatRecord* r) { r->gamma_M0 = 0.0; }, 1, nullptr },
        { "gamma M2 of 0", [](FlangeCleatRecord* r) { r->gamma_M2 = 0.005; }, 1, nullptr },
        { "gamma M7 of 0", [](FlangeCleatRecord* r) { r->gamma_M7 = 0.0; }, 0, nullptr },
    };
    for (const Case& c : cases) {
        FlangeCleatRecord r = Sample();
        c.change(&r);
        int result = -1;
        std::string text = Checked(&r, &result);
        EXPECT_EQ(result, c.error) << c.name << "\n" << text;
        if (c.line) {
            EXPECT_TRUE(Contains(text, c.line)) << c.name << "\n" << text;
        } else if (c.error) {
            EXPECT_FALSE(Contains(text, "Spaltabstand")) << c.name;
            EXPECT_FALSE(Contains(text, "St\x81tzenflanschs")) << c.name;
        }
    }
}

TEST(FlangeCleat, CheckMessageBoxesOnlyWithTheFlag)
{
    EditionScope ed(EDITION_2010);
    for (int flag : { 0, 1 }) {
        Free_All_View_Areas();
        kwvtest::Reset();
        FlangeCleatRecord r = Sample();
        r.g_a = 11.0;
        r.t_fc = 0.0;
        r.bolts.hv_set = 0;
        EXPECT_EQ(Flange_Cleat_Check(&r, nullptr, 0, flag), 1);
        const auto& boxes = kwvtest::Messages();
        ASSERT_EQ(boxes.size(), flag ? 2u : 0u);
        if (flag) {
            std::string all;
            for (const auto& box : boxes)
                for (const std::string& line : box.lines)
                    all += line + "\n";
            EXPECT_TRUE(Contains(all, "Dicke des St\x81tzenflanschs (T-Stummel) tfc = 0.0 mm nicht angegeben\n")) << all;
            EXPECT_TRUE(Contains(all, "Spaltabstand > Schenkeldicke des Winkels: ga = 11.0 mm > t1a = 10.0 mm\n"))
                << all;
        }
    }
    Free_All_View_Areas();
    kwvtest::Reset();
}

TEST(FlangeCleat, NoEffectiveDistanceEndsTheComputation)
{
    /* g_a 4 ≤ 0.4 t_1a with e1 80: m = 100 - 10 - 10.4 - 80 = -0.4 */
    EditionScope ed(EDITION_2010);
    FlangeCleatRecord r = Sample();
    r.g_a = 4.0;
    r.e1 = 80.0;
    /* the check refuses it under e_1; the computation, run all the same, ends */
    ASSERT_EQ(Flange_Cleat_Check(&r, nullptr, 0, 0), 1);
    /* the results of an earlier run do not outlive this one */
    r.F_a_Rd = 94080.0;
    r.l_eff = 130.0;
    int result = -1;
    std::string text = Computed(&r, DETAIL_FULL, &result);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(r.F_a_Rd, 0.0);
    EXPECT_EQ(r.l_eff, 0.0);
    EXPECT_TRUE(Contains(text, "wirksame L\x84nge des \x84quivalenten T-Stummels nicht ermittelbar !")) << text;
    EXPECT_FALSE(Contains(text, "Grenzzugkraft")) << text;
    EXPECT_EQ(Flange_Cleat_Compute(&r, nullptr, 0), 1);
}

TEST(FlangeCleat, NoLeverArmGivesZeroNotADivision)
{
    /* r_a 50: a = 100 - 50 - 10 - 40 = 0; the leg then carries nothing */
    EditionScope ed(EDITION_2010);
    FlangeCleatRecord r = Sample();
    r.r_a = 50.0;
    /* the check refuses it under e_1; the computation, run all the same, ends */
    ASSERT_EQ(Flange_Cleat_Check(&r, nullptr, 0, 0), 1);
    int result = -1;
    std::string text = Computed(&r, DETAIL_FULL, &result);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(r.F_a_Rd, 0.0);
    EXPECT_TRUE(Contains(text, "Nachweis am Anschnitt (Hebelarm a = 0.0 mm)\n")) << text;
    EXPECT_TRUE(Contains(text, "= 0.00 kN,  W\xCE\\pl\xCEr = 3.25 cm\xFA  (ma\xE1gebend)\n")) << text;
    EXPECT_TRUE(Contains(text, "\xCEHWiderstand = 0 ")) << text;

    /* a negative lever arm (r_a 60: a = -10) is no lever arm either */
    r.r_a = 60.0;
    EXPECT_EQ(Flange_Cleat_Compute(&r, nullptr, DETAIL_FULL), 1);
    EXPECT_EQ(r.F_a_Rd, 0.0);
}

TEST(FlangeCleat, ResultLinesByDetail)
{
    EditionScope ed(EDITION_2010);
    FlangeCleatRecord r = Sample();
    ASSERT_EQ(Flange_Cleat_Check(&r, nullptr, 0, 0), 0);
    int result = -1;
    std::string text = Computed(&r, DETAIL_MINIMAL, &result);
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(Contains(text, "Tragf\x84higkeit eines Winkels mit Biegung\xCEr  F\xCE\\a,Rd\xCEr = 39.32 kN\n")) << text;
    EXPECT_FALSE(Contains(text, "irksame")) << text;
    EXPECT_FALSE(Contains(text, "zugeh.")) << text;

    text = Computed(&r, DETAIL_STANDARD, &result);
    EXPECT_TRUE(Contains(text, "wirksame L\x84nge des T-Stummelflanschs (Winkel):\n")) << text;
    EXPECT_TRUE(Contains(text, "Biegung des Winkelschenkels:\n")) << text;
    EXPECT_TRUE(Contains(text, "Zugtragf\x84higkeit F\xCE\\T,f,Rd\xCEr = 39.32 kN  (ma\xE1gebend)\n")) << text;
    EXPECT_FALSE(Contains(text, "Hebelarm")) << text;
    EXPECT_FALSE(Contains(text, "Abstand der Schraubenachse vom 2. Schenkel")) << text;
    EXPECT_TRUE(Contains(text, "Tragf\x84higkeit eines Winkels mit Biegung\xCEr  \n")) << text;
    EXPECT_FALSE(Contains(text, "\xCEHTragf\x84higkeit eines Winkels")) << text;
    EXPECT_TRUE(Contains(text, "F\xCE\\a,Rd\xCEr = 39.32 kN,  zugeh. l\xCE\\eff\xCEr = 130.0 mm\n")) << text;
}

TEST(FlangeCleat, BlockWrittenAndReadBack)
{
    FlangeCleatRecord r = Sample();
    r.gamma_M7 = 1.2;
    r.alternative_method = 0;
    r.profile_flag = 1;
    Profile_Init(&r.profile);
    r.profile.type = PROFILE_ANGLE;
    Set_Default_Steel_Material(&r.profile.material);
    const std::string text = Block_Written(Flange_Cleat_Write, &r);
    /* the flag, t_fc and the profile flag stand on one line */
    EXPECT_EQ(text.substr(0, 4), " 7\n ");
    EXPECT_TRUE(Contains(text, "\n 0 13.000000 1\n")) << text;
    EXPECT_TRUE(Contains(text, " 13.000000 260.000000 10.000000 100.000000 10.000000 5.000000 1.050000 1.250000 "
                               "40.000000\n")) << text;
    EXPECT_EQ(text.substr(text.size() - 14), " 1.200000 1 0\n") << text;

    FlangeCleatRecord back;
    Flange_Cleat_Init(&back);
    ASSERT_EQ(Block_Read(Flange_Cleat_Read, text, &back), 0);
    EXPECT_EQ(Block_Written(Flange_Cleat_Write, &back), text);
    EXPECT_EQ(back.profile_flag, 1);
    EXPECT_EQ(back.leg_bending, 1);
    EXPECT_EQ(back.alternative_method, 0);
    EXPECT_DOUBLE_EQ(back.gamma_M7, 1.2);
    EXPECT_DOUBLE_EQ(back.t_fc, 13.0);
    EXPECT_EQ(back.std_factors, 0);

    EXPECT_EQ(Flange_Cleat_Write(nullptr, &r), 1);
    FILE* f = tmpfile();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Flange_Cleat_Write(f, nullptr), 1);
    /* a whole block waiting in the file: a missing record still reads nothing */
    fputs(text.c_str(), f);
    rewind(f);
    EXPECT_EQ(Flange_Cleat_Read(f, nullptr), 1);
    EXPECT_EQ(Flange_Cleat_Read(nullptr, &back), 1);
    fclose(f);
}

TEST(FlangeCleat, OlderBlocksKeepWhatTheyLack)
{
    FlangeCleatRecord r = Sample();
    const std::string full = Block_Written(Flange_Cleat_Write, &r);
    /* body of lines 2 to 4 (after " 7\n"), up to the flag line */
    const std::string body = full.substr(3, full.find("\n 0 13.000000 0\n") + 1 - 3);

    struct Case { int version; std::string tail; int std_flag; double t_fc; int profile_flag; };
    const Case cases[] = {
        { 1, "", 1, 99.0, 1 },
        { 2, " 0\n", 0, 99.0, 1 },
        { 3, " 0 14.500000\n", 0, 14.5, 1 },
    };
    for (const Case& c : cases) {
        FlangeCleatRecord old;
        Flange_Cleat_Init(&old);
        old.t_fc = 99.0;
        old.profile_flag = 1;
        old.gamma_M7 = 1.3;
        old.leg_bending = 1;
        old.alternative_method = 0;
        const std::string block = " " + std::to_string(c.version) + "\n" + body + c.tail;
        ASSERT_EQ(Block_Read(Flange_Cleat_Read, block, &old), 0) << block;
        EXPECT_DOUBLE_EQ(old.b_a, 260.0) << c.version;
        EXPECT_DOUBLE_EQ(old.e1, 40.0) << c.version;
        EXPECT_EQ(old.std_factors, c.std_flag) << c.version;
        EXPECT_DOUBLE_EQ(old.t_fc, c.t_fc) << c.version;
        EXPECT_EQ(old.profile_flag, c.profile_flag) << c.version;
        EXPECT_DOUBLE_EQ(old.gamma_M7, 1.3) << c.version;
        EXPECT_EQ(old.leg_bending, 1) << c.version;
        EXPECT_EQ(old.alternative_method, 0) << c.version;
    }

    /* versions 4 to 6: the profile, then the last line ends earlier,
       γM7 from 5 on, leg bending from 6 on */
    ASSERT_EQ(full.substr(full.size() - 14), " 1.100000 1 1\n");
    const std::string upto4 = full.substr(3, full.size() - 3 - 14);
    struct Late { int version; std::string tail; double gamma_M7; int leg_bending; };
    const Late late[] = { { 4, "", 1.3, 0 }, { 5, " 1.100000\n", 1.1, 0 }, { 6, " 1.100000 1\n", 1.1, 1 } };
    for (const Late& c : late) {
        FlangeCleatRecord old;
        Flange_Cleat_Init(&old);
        old.profile_flag = 1;
        old.gamma_M7 = 1.3;
        old.leg_bending = 0;
        old.alternative_method = 0;
        const std::string block = " " + std::to_string(c.version) + "\n" + upto4 + c.tail;
        ASSERT_EQ(Block_Read(Flange_Cleat_Read, block, &old), 0) << block;
        EXPECT_DOUBLE_EQ(old.t_fc, 13.0) << c.version;
        EXPECT_EQ(old.profile_flag, 0) << c.version;
        EXPECT_DOUBLE_EQ(old.gamma_M7, c.gamma_M7) << c.version;
        EXPECT_EQ(old.leg_bending, c.leg_bending) << c.version;
        EXPECT_EQ(old.alternative_method, 0) << c.version;
    }

    /* version 0: nothing beyond the version */
    FlangeCleatRecord v0;
    Flange_Cleat_Init(&v0);
    v0.b_a = 77.0;
    EXPECT_EQ(Block_Read(Flange_Cleat_Read, " 0\n", &v0), 0);
    EXPECT_DOUBLE_EQ(v0.b_a, 77.0);

    /* one version newer is refused; above 9998 reads as the current one */
    FlangeCleatRecord x;
    Flange_Cleat_Init(&x);
    EXPECT_EQ(Block_Read(Flange_Cleat_Read, " 8\n" + full.substr(3), &x), 1);
    EXPECT_EQ(Block_Read(Flange_Cleat_Read, " 9999\n" + full.substr(3), &x), 0);
    EXPECT_EQ(x.leg_bending, 1);
    /* a short line is a read error */
    EXPECT_EQ(Block_Read(Flange_Cleat_Read, " 7\n 1.0 2.0\n", &x), 1);
}

TEST(FlangeCleat, InputProtocolOfGivenValues)
{
    EditionScope ed(EDITION_2010);
    FlangeCleatRecord r = Sample();
    ASSERT_EQ(Flange_Cleat_Check(&r, nullptr, 0, 0), 0);
    PrintCapture cap;
    Flange_Cleat_Print_Input(&r, cap.Stream(), 1);
    End_Print_List_Text(cap.Stream());
    const std::string text = cap.Text();
    const char* lines[] = {
        "Flanschwinkel:\n",
        "Schenkel 1 an der St\x81tze:  Schenkeldicke t\xCE\\1a\xCEr = 10.0 mm,  Schenkell\x84nge l\xCE\\1a\xCEr = 100.0 mm\n",
        "Schenkel 2 am Tr\x84ger:  Schenkeldicke t\xCE\\2a\xCEr = 10.0 mm\n",
        "Ausrundungsradius r\xCE\\a\xCEr = 13.0 mm\n",
        "Breite des Flanschwinkels b\xCE\\a\xCEr = 260.0 mm\n",
        "Abstand des Tr\x84gerkopfes vom St\x81tzenflansch g\xCE\\a\xCEr = 5.0 mm\n",
        "Dicke des St\x81tzenflanschs t\xCE\\" "fc\xCEr = 13.0 mm\n",
        "Verbindungsmittel:\n",
        "Schrauben, ",
        "Abstand der Schraubenreihe (im Schenkel 1) vom Rand e\xCE\\1\xCEr = 40.0 mm\n",
        "Die Berechnung der T-Stummel-Tragf\x84higkeit erfolgt mit dem alternativen Verfahren.\n",
        /* γM7 only for preloaded slip-resistant bolts, which the page does not offer */
        "Materialsicherheitsbeiwerte:  \xC0\xCE\\M0\xCEr = 1.05,  \xC0\xCE\\M2\xCEr = 1.25  (benutzerdefiniert)\n",
    };
    for (const char* line : lines)
        EXPECT_TRUE(Contains(text, line)) << line << "\n---\n" << text;

    r.t_fc = 0.0;
    r.alternative_method = 0;
    r.std_factors = 1;
    PrintCapture cap2;
    Flange_Cleat_Print_Input(&r, cap2.Stream(), 1);
    End_Print_List_Text(cap2.Stream());
    EXPECT_FALSE(Contains(cap2.Text(), "Dicke des St\x81tzenflanschs")) << cap2.Text();
    EXPECT_TRUE(Contains(cap2.Text(), "mit dem Standard-Verfahren.\n")) << cap2.Text();
    EXPECT_TRUE(Contains(cap2.Text(), "  (genormt)\n")) << cap2.Text();

    /* without a stream or a record nothing is printed */
    Flange_Cleat_Print_Input(&r, nullptr, 1);
    PrintCapture none;
    Flange_Cleat_Print_Input(nullptr, none.Stream(), 1);
    End_Print_List_Text(none.Stream());
    EXPECT_EQ(none.Text(), "");
}

TEST(FlangeCleat, DefaultsFromTheAngleProfile)
{
    /* L 150 X 100 X 10: leg 1 at the column is the 100 mm leg */
    EditionScope ed(EDITION_2010);
    FlangeCleatRecord r;
    Flange_Cleat_Defaults(&r);
    EXPECT_EQ(r.profile_flag, 1);
    EXPECT_EQ(r.leg_bending, 0);
    EXPECT_EQ(r.alternative_method, 1);
    EXPECT_DOUBLE_EQ(r.b_a, 260.0);
    EXPECT_DOUBLE_EQ(r.e1, 40.0);
    EXPECT_DOUBLE_EQ(r.t_fc, 13.0);
    EXPECT_DOUBLE_EQ(r.t_1a, 10.0);
    EXPECT_DOUBLE_EQ(r.l_1a, 100.0);
    EXPECT_DOUBLE_EQ(r.t_2a, 10.0);
    EXPECT_DOUBLE_EQ(r.g_a, 0.5 * r.t_1a);
    EXPECT_GT(r.r_a, 0.1);
    ASSERT_EQ(Flange_Cleat_Check(&r, nullptr, 0, 0), 0);
    int result = -1;
    std::string text = Computed(&r, DETAIL_FULL, &result);
    EXPECT_EQ(result, 0) << text;
    EXPECT_DOUBLE_EQ(r.l_eff, 130.0);
    /* g_a = 5 > 0.4·10: m = 100 - 10 + 5 - 40 */
    EXPECT_TRUE(Contains(text, "+t\xCE\\1a\xCEr/2-e\xCE\\1\xCEr = 55.0 mm")) << text;
}

TEST(FlangeCleat, CopyAndClear)
{
    FlangeCleatRecord r = Sample();
    r.F_a_Rd = 5.0;
    r.l_eff = 6.0;
    FlangeCleatRecord c;
    Flange_Cleat_Copy(&r, &c);
    EXPECT_DOUBLE_EQ(c.b_a, 260.0);
    EXPECT_EQ(c.leg_bending, 1);
    EXPECT_EQ(c.F_a_Rd, 0.0);
    EXPECT_EQ(c.l_eff, 0.0);
    /* a missing record on either side copies nothing */
    Flange_Cleat_Copy(nullptr, &c);
    Flange_Cleat_Copy(&r, nullptr);
    EXPECT_DOUBLE_EQ(c.b_a, 260.0);
    EXPECT_EQ(c.leg_bending, 1);
    Flange_Cleat_Clear(&r);
    EXPECT_EQ(r.F_a_Rd, 0.0);
    EXPECT_EQ(r.l_eff, 0.0);
    EXPECT_EQ(Flange_Cleat_Check(nullptr, nullptr, 0, 0), 0);
}

/* Bolts that are not preloaded (ordinary M20 10.9: washer t_p 3 on one
   side, head k 12.5, nut m 19, d_w 37) pry only when the clamped length is
   short: L_b = t_1a + t_fc + t_p + (k + m)/2 against
   L_b* = 8.8·m³·A_s·n_b/(l_eff·t_1a³). A thick leg t_1a 20 (l_1a 71, t_2a 10,
   g_a 10 > 0.4·20: m = 71 - 10 + 20/2 - 40 = 31) on b_a 400 (l_eff 200):
   L_b* = 8.8·31³·244.8/(200·20³) = 40.11 mm, which lies between
   L_b = 20 + 0 + 3 + 15.75 = 38.75 mm without the column flange and the
   lengths with it. M_pl = 0.25·200·20²·235/1.05, ΣF_t,Rd = 2·0.9·1000·244.8/1.25.
   - without prying: F = min(2·M_pl/m, ΣF_t,Rd) = 2·M_pl/31 = 288.79 kN;
   - with prying (alternative method, n = min(40, 1.25·31) = 38.75,
     e_w = 37/4): mode 2 (2·M_pl + n·ΣF_t,Rd)/(m + n) = 324.19 kN governs. */
TEST(FlangeCleat, BoltsWithoutPreloadPryOnlyBelowTheLimitLength)
{
    EditionScope ed(EDITION_2010);
    const double m = 31, leff = 200, t_f = 20;
    const double L_b_star = 8.8 * m * m * m * 244.8 * 1 / (leff * t_f * t_f * t_f);
    const double M_pl = 0.25 * leff * t_f * t_f * 235 / 1.05;
    const double sum_Ft = 2 * 0.9 * 1000 * 244.8 / 1.25;
    const double n = std::fmin(40, 1.25 * m), e_w = 37.0 / 4;
    const double no_prying = std::fmin(2 * M_pl / m, sum_Ft);
    const double prying = std::fmin(std::fmin((8 * n - 2 * e_w) * M_pl / (2 * m * n - e_w * (m + n)),
                                              (2 * M_pl + n * sum_Ft) / (m + n)), sum_Ft);
    ASSERT_GT(L_b_star, t_f + 3 + (12.5 + 19) / 2);
    struct Case { double t_fc; bool pries; double F; };
    const Case CASES[] = {
        { 12, false, no_prying },       /* L_b = 20 + 12 + 3 + 15.75 = 50.75 */
        { 30, false, no_prying },       /* 68.75 */
        { 1, true, prying },            /* 39.75 below L_b* */
    };
    for (const Case& c : CASES) {
        FlangeCleatRecord r = Sample();
        r.bolts.hv_set = 0;
        r.t_1a = t_f;
        r.l_1a = 71;
        r.t_2a = 10;
        r.g_a = 10;
        r.b_a = 400;
        r.leg_bending = 0;
        r.t_fc = c.t_fc;
        int result = -1;
        std::string text = Checked(&r, &result);
        ASSERT_EQ(result, 0) << text;
        text = Computed(&r, DETAIL_FULL, &result);
        EXPECT_EQ(result, 0) << text;
        const double L_b = t_f + c.t_fc + 3 + (12.5 + 19) / 2;
        char line[128];
        snprintf(line, sizeof line, "L\xCE\\b\xCEr = %.1lf mm %s %.1lf mm = L\xCE\\b\xCEr\xCE/*\xCEr", L_b,
                 c.pries ? "\xF3" : ">", L_b_star);
        EXPECT_TRUE(Contains(text, line)) << line << "\n" << text;
        EXPECT_EQ(Contains(text, "keine Abst\x81tzkr\x84" "fte"), !c.pries) << c.t_fc;
        EXPECT_NEAR(r.F_a_Rd, c.F, 1.0) << "t_fc " << c.t_fc << "\n" << text;
    }
}

}  // namespace
}  // namespace stahl_ec3_komponenten_flange_cleat_test
