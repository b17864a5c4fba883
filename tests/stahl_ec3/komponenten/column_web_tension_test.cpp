#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <string>

#include "base/edition.h"
#include "material/steel_grades.h"
#include "stahl_ec3/komponenten/count_limits.h"
#include "stahl_ec3/komponenten/column_web_tension.h"
#include "stahl_ec3/komponenten/input_errors.h"
#include "platform/print_symbols.h"
#include "stahl_ec3/prtctrl.h"
#include "stahl_ec3/stahl_ec3.h"
#include "stahl_ec3/textout.h"
#include "stahl_ec3/verdict.h"
#include "support/print_capture.h"
#include "stahl_ec3/komponenten/block_text.h"
#include "stahl_ec3/komponenten/checked_lines.h"
#include "support/edition_scope.h"

namespace stahl_ec3_komponenten_column_web_tension_test {
namespace {

namespace {

const double SQ2 = std::sqrt(2.0);
const double SQ3 = std::sqrt(3.0);

/* omega_1 of EN 1993-1-8 Table 6.3 */
double Omega_1(double b_eff, double t_w, double A)
{
    const double x = b_eff * t_w / A;
    return 1.0 / std::sqrt(1.0 + 1.3 * x * x);
}

/* HE 280 A: h 270, b 280, t_w 8, t_f 13, r 24; d_w = 270 - 26 - 48 = 196;
   A = 2·280·13 + 244·8 + (4 - π)·24² = 9726.44, A_vz = A - 2·280·13 + (8 + 48)·13 = 3174.44. */
const double A_VZ_HE280A = 2 * 280 * 13 + 244 * 8 + (4.0 - M_PI) * 24 * 24 - 2 * 280 * 13 + 56 * 13;
/* HE 300 B: h 300, b 300, t_w 11, t_f 19, r 27; d_w = 208;
   A_vz = 262·11 + (4 - π)·27² + 65·19 = 4742.8 */
const double A_VZ_HEB300 = 262 * 11 + (4.0 - M_PI) * 27 * 27 + 65 * 19;
/* The web panel areas A_wp = h·t_w the field holds in 2025 (an A_vz above
   them is refused there): HE 280 A 270·8 = 2160, HE 300 B 300·11 = 3300. */
const double A_WP_HE280A = 270 * 8, A_WP_HEB300 = 300 * 11;

/* the area of the field in the edition in force */
double Area_HE280A()
{
    return ACTIVE_EDITION == EDITION_2025 ? A_WP_HE280A : A_VZ_HE280A;
}

/* f_vw,d of S235 with γM2 1.25: 360/(√3·0.8·1.25) */
const double F_VW_S235 = 360.0 / (SQ3 * 0.8 * 1.25);

/* The column given by its dimensions, user factors γM0 1.0 and γM2 1.25. */
ColumnWebTensionRecord Column(double d_c, double t_wc, double t_fc, double s_c, double A_vc, int grade = 0)
{
    ColumnWebTensionRecord r;
    Column_Web_Tension_Init(&r);
    Set_Default_Steel_Material(&r.material);
    r.material.grade_index = grade;
    r.profile_flag = 0;
    r.d_c = d_c;
    r.t_wc = t_wc;
    r.t_fc = t_fc;
    r.s_c = s_c;
    r.A_vc = A_vc;
    r.beta = 1.0;
    r.std_factors = 0;
    r.gamma_M0 = 1.0;
    r.gamma_M2 = 1.25;
    return r;
}

ColumnWebTensionRecord Bolted_HE280A(double b_eff)
{
    ColumnWebTensionRecord r = Column(196, 8, 13, 24, Area_HE280A());
    r.connection = 1;
    r.b_eff_given = b_eff;
    return r;
}

ColumnWebTensionRecord Welded_HEB300(double t_fb, double a_b)
{
    ColumnWebTensionRecord r = Column(208, 11, 19, 27, ACTIVE_EDITION == EDITION_2025 ? A_WP_HEB300 : A_VZ_HEB300);
    r.connection = 0;
    r.t_fb = t_fb;
    r.a_b = a_b;
    return r;
}

ColumnWebTensionRecord Welded_HE280A()
{
    ColumnWebTensionRecord r = Column(196, 8, 13, 24, Area_HE280A());
    r.connection = 0;
    r.t_fb = 10;
    r.a_b = 7;
    return r;
}

/* Prepare and check, then compute with a print list. */
std::string Computed(ColumnWebTensionRecord* r, int detail, int* result)
{
    Column_Web_Tension_Prepare(r);
    EXPECT_EQ(Column_Web_Tension_Check(r, nullptr, 0, 0), 0);
    PrintCapture cap;
    *result = Column_Web_Tension_Compute(r, cap.Stream(), detail);
    End_Print_List_Text(cap.Stream());
    return cap.Text();
}

std::string Input_Printed(ColumnWebTensionRecord* r, int graphic)
{
    PrintCapture cap;
    Column_Web_Tension_Print_Input(r, cap.Stream(), 0, graphic);
    End_Print_List_Text(cap.Stream());
    return cap.Text();
}

} // namespace

/* ---- Effective width ------------------------------------------------------ */

struct BeffCase { double t_fb, a_b, t_fc, s_c, e, expected; };

TEST(ColumnWebTension, EffectiveWidthOfAWeldedBeamFlange)
{
    const BeffCase cases[] = {
        { 10, 7, 13, 24, 0, 10 + 5 * 37 + 2 * SQ2 * 7 },            /* 214.80 */
        { 10, 10, 13, 24, 0, 10 + 5 * 37 },                          /* full penetration: 195.00 */
        /* e' 0: the column runs on; any e' above 0.001 is its end */
        { 10, 7, 13, 24, 0.001, 10 + 5 * 37 + 2 * SQ2 * 7 },
        { 10, 7, 13, 24, 0.002, 10 + 5 * 18.5 + 2 * SQ2 * 3.5 },
        { 10, 7, 13, 24, 5, 10 + 5 * 18.5 + 2 * SQ2 * 3.5 },         /* e' < √2·7: 112.40 */
        { 10, 7, 13, 24, 20, 10 + 5 * 18.5 + 2 * SQ2 * 7 },          /* e' < √2·7 + 2.5·13 */
        { 10, 7, 13, 24, 60, 10 + 5 * (13 + 12) + 2 * SQ2 * 7 },     /* e' < √2·7 + 2.5·37 */
        { 10, 7, 13, 24, 200, 10 + 5 * 37 + 2 * SQ2 * 7 },           /* far from the end */
    };
    for (const BeffCase& c : cases)
        EXPECT_NEAR(Compute_Beff_Web_Tension(nullptr, 1, c.t_fb, c.a_b, c.t_fc, c.s_c, c.e), c.expected, 1e-9)
            << "e' " << c.e << " a_b " << c.a_b;
}

/* The line shows the width as computed: the formula where the column runs
   on, the column end wherever the width is the end's (e' 0.05 too). */
TEST(ColumnWebTension, ColumnEndIsNamedInTheWidthLine)
{
    struct Case { double e; double b; const char* line; };
    const Case cases[] = {
        { 5, 112.40, " b╬\\eff,t,wc╬r = 112.4 mm (Stützenende)\n" },
        { 0.05, 112.40, " b╬\\eff,t,wc╬r = 112.4 mm (Stützenende)\n" },
        { 0, 214.80, " b╬\\eff,t,wc╬r = t╬\\fb╬r + 2╬/.╬r2╬/1/2╬r╬/.╬ra╬\\b╬r + 5╬/.╬r(t╬\\fc╬r+s╬\\c╬r) = 214.8 mm\n" },
    };
    for (const Case& c : cases) {
        PrintCapture cap;
        const double b = Compute_Beff_Web_Tension(cap.Stream(), 1, 10, 7, 13, 24, c.e);
        End_Print_List_Text(cap.Stream());
        EXPECT_NEAR(b, c.b, 0.005) << c.e;
        EXPECT_TRUE(Contains(cap.Text(), c.line)) << c.e << "\n" << cap.Text();
    }
}

/* ---- Bolted connection ---------------------------------------------------- */

/* F_t,wc,Rd = ω·b_eff·t_wc·f_y/γM0 with b_eff 100, t_wc 8, S235, A_vc 3174.44. */
struct BetaCase { double beta, omega; };

TEST(ColumnWebTension, BoltedWebByTheTransformationParameter)
{
    EditionScope ed(EDITION_2010);
    const double w1 = Omega_1(100, 8, A_VZ_HE280A);                 /* 0.9611 */
    const BetaCase cases[] = {
        { 1.0, w1 },                                                 /* 180.69 kN */
        { 0.75, w1 + 2 * 0.25 * (1 - w1) },                          /* 0.9806: 184.34 kN */
        { 0.3, 1.0 },
        { 3.0, 1.0 },                                                /* outside Table 6.3 */
        { -1.0, 1.0 },
    };
    for (const BetaCase& c : cases) {
        ColumnWebTensionRecord r = Bolted_HE280A(100);
        r.beta = c.beta;
        int result = -1;
        Computed(&r, DETAIL_STANDARD, &result);
        EXPECT_EQ(result, 0);
        EXPECT_NEAR(r.F_t_wc_Rd, c.omega * 100 * 8 * 235, 0.5) << "beta " << c.beta;
        EXPECT_NEAR(r.b_eff_t_wc, 100.0, 1e-9);
    }
}

TEST(ColumnWebTension, BoltedResistanceLine)
{
    EditionScope ed(EDITION_2010);
    ColumnWebTensionRecord r = Bolted_HE280A(100);
    int result = -1;
    const std::string text = Computed(&r, DETAIL_STANDARD, &result);
    EXPECT_TRUE(Contains(text, "F╬\\t,wc,Rd╬r = \xD0 ╬/.╬r (b╬\\eff,t,wc╬r╬/.╬rt╬\\wc╬r╬/.╬rf╬\\y,wc╬r) / \xC0╬\\M0╬r"
                               " = 180.69 kN,  b╬\\eff,t,wc╬r = 100.0 mm\n"))
        << text;
    EXPECT_FALSE(Contains(text, "Tab. 6.3"));

    r.beta = 3.0;
    const std::string outside = Computed(&r, DETAIL_STANDARD, &result);
    EXPECT_TRUE(Contains(outside, "╬SDer lastabhängige Abminderungsbeiwert \xD0 (Tab. 6.3) wird nicht berücksichtigt, "
                                  "d.h. \xD0 = 1.\n"))
        << outside;
    EXPECT_TRUE(Contains(outside, " = 188.00 kN,  b╬\\eff,t,wc╬r = 100.0 mm\n"));
}

/* ---- Welded connection and the weld of the beam flange -------------------- */

TEST(ColumnWebTension, WeldedBeamFlangeOnHEB300)
{
    EditionScope ed(EDITION_2010);
    ColumnWebTensionRecord r = Welded_HEB300(10.7, 7);
    int result = -1;
    const std::string text = Computed(&r, DETAIL_STANDARD, &result);
    const double b_eff = 10.7 + 5 * (19 + 27) + 2 * SQ2 * 7;        /* 260.50 */
    const double F_Ed = b_eff * 11 * 235;                            /* 673.39 kN */
    const double F_Rd = 2 * 7 * b_eff * F_VW_S235;                   /* 758.01 kN */
    const double omega = Omega_1(b_eff, 11, A_VZ_HEB300);            /* 0.8235 */
    EXPECT_EQ(result, 0);
    EXPECT_NEAR(r.b_eff_t_wc, b_eff, 1e-6);
    EXPECT_NEAR(r.F_t_wc_Rd, omega * 11 * 235 * b_eff, 0.5);         /* 554.55 kN */
    char line[200];
    snprintf(line, sizeof line, " = %.2lf kN\n", F_Rd * 0.001);
    EXPECT_TRUE(Contains(text, line)) << text;
    snprintf(line, sizeof line, "F╬\\Ed╬r/F╬\\Rd╬r = %.3lf  <  1\n", F_Ed / F_Rd);
    EXPECT_TRUE(Contains(text, line)) << text;
    EXPECT_TRUE(Contains(text, "Fließbeanspruchbarkeit des Flanschs F╬\\Ed╬r = b╬\\eff,t,w╬r╬/.╬rt╬\\w╬r╬/.╬rf╬\\y╬r/\xC0╬\\M0╬r"
                               " = 673.39 kN\n"))
        << text;
}

/* A weld as thick as the beam flange is a full-penetration weld, also on a
   thicker web: the proof takes f_sw,d = 0.9·360/1.25 = 259.2 N/mm². Two
   fillets of throat 8.5 would give 842.71 kN and pass. */
TEST(ColumnWebTension, FullPenetrationWeldOnAThickerWebIsAButtWeld)
{
    EditionScope ed(EDITION_2010);
    ColumnWebTensionRecord r = Welded_HEB300(8.5, 8.5);
    int result = -1;
    const std::string text = Computed(&r, DETAIL_STANDARD, &result);
    const double b_eff = 8.5 + 5 * 46;                               /* 238.5 */
    const double F_Ed = b_eff * 11 * 235;                            /* 616.52 kN */
    const double F_Rd = 259.2 * 8.5 * b_eff;                         /* 525.46 kN */
    EXPECT_EQ(result, 1);
    EXPECT_EQ(r.F_t_wc_Rd, 0.0);
    EXPECT_TRUE(Contains(text, "F╬\\Rd╬r = f╬\\sw,d╬r╬/.╬ra╬/.╬rl╬\\w╬r = 525.46 kN\n")) << text;
    char line[200];
    snprintf(line, sizeof line, "F╬\\Ed╬r/F╬\\Rd╬r = %.3lf  >  1  \x88  Verfahren nicht anwendbar", F_Ed / F_Rd);
    EXPECT_TRUE(Contains(text, line)) << text;

    /* at minimal detail the failed proof still shows */
    const std::string brief = Computed(&r, DETAIL_MINIMAL, &result);
    EXPECT_TRUE(Contains(brief, "Nachweis der Schweißnähte: U╬\\w╬r = 1.173 > 1  \x88  Verfahren nicht anwendbar")) << brief;
}

/* A throat as thick as the web but thinner than the beam flange: the
   width keeps the fillet term, the proof takes the weld as a butt weld on
   the web. HE 280 A in S355 (f_y 355, f_u 490), t_fb 10, a_b 8 = t_wc:
   b_eff = 10 + 2·√2·8 + 5·(13 + 24) = 217.63 mm, F_Ed = b_eff·8·355 =
   618.06 kN > F_Rd = b_eff·8·f_sw,d = 614.23 kN with f_sw,d = 0.9·490/1.25
   = 352.8 N/mm². Two fillets, 2·8·b_eff·490/(√3·0.9·1.25), would pass at
   U = 0.706. */
TEST(ColumnWebTension, AThroatFromTheWebToTheFlangeIsAButtWeldOnTheWeb)
{
    EditionScope ed(EDITION_2010);
    ColumnWebTensionRecord r = Column(196, 8, 13, 24, A_VZ_HE280A, 2);
    r.connection = 0;
    r.t_fb = 10;
    r.a_b = 8;
    ASSERT_EQ(r.weld_method, 1);
    int result = -1;
    const std::string text = Computed(&r, DETAIL_STANDARD, &result);
    const double b_eff = 10 + 2 * SQ2 * 8 + 5 * 37;
    const double F_Ed = b_eff * 8 * 355;
    const double F_Rd = b_eff * 8 * (0.9 * 490 / 1.25);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(r.F_t_wc_Rd, 0.0);
    char line[200];
    snprintf(line, sizeof line, "F╬\\Rd╬r = f╬\\sw,d╬r╬/.╬ra╬/.╬rl╬\\w╬r = %.2lf kN\n", F_Rd * 0.001);
    EXPECT_TRUE(Contains(text, line)) << line << "\n" << text;
    snprintf(line, sizeof line, "F╬\\Ed╬r/F╬\\Rd╬r = %.3lf  >  1  \x88  Verfahren nicht anwendbar", F_Ed / F_Rd);
    EXPECT_TRUE(Contains(text, line)) << line << "\n" << text;
    EXPECT_TRUE(Contains(text, "F╬\\Ed╬r/F╬\\Rd╬r = 1.006  >  1")) << text;
}

/* The welded beam flange's weld reads γM2 as every weld does: refused
   below its least, said below 1, and the weld checked with it (a γM2 of
   0.1 or less left the check out without a word). The joint above, a_b 8
   on t_fb 10 of HE 280 A in S355: the butt weld carries
   F_Rd = b_eff·8·0.9·490/γM2 (7685.5 kN at γM2 0.0999). */
TEST(ColumnWebTension, TheBeamFlangeWeldReadsItsPartialFactor)
{
    EditionScope ed(EDITION_2010);
    const double b_eff = 10 + 2 * SQ2 * 8 + 5 * 37;
    struct Case {
        double gamma_M2;
        int refused;
        const char* said;           /* the check's line, null: none */
    };
    const Case CASES[] = {
        {0.0, 1, nullptr},
        {0.00999, 1, nullptr},
        {0.0999, 0, G_GAMMA "╬\\M2╬r = 0.0999 < 1.00: Bemessungswert über dem charakteristischen Wert"},
        {0.1001, 0, G_GAMMA "╬\\M2╬r = 0.1001 < 1.00: Bemessungswert über dem charakteristischen Wert"},
        {1.25, 0, nullptr},
    };
    for (const Case& c : CASES) {
        Clear_Input_Errors();
        ColumnWebTensionRecord r = Column(196, 8, 13, 24, A_VZ_HE280A, 2);
        r.connection = 0;
        r.t_fb = 10;
        r.a_b = 8;
        r.gamma_M2 = c.gamma_M2;
        Column_Web_Tension_Prepare(&r);
        PrintCapture check;
        EXPECT_EQ(Column_Web_Tension_Check(&r, check.Stream(), DETAIL_STANDARD, 0) != 0, c.refused != 0) << c.gamma_M2;
        End_Print_List_Text(check.Stream());
        if (c.said) {
            EXPECT_TRUE(Contains(check.Text(), c.said)) << check.Text();
        }
        EXPECT_TRUE(Contains(Input_Printed(&r, 0), G_GAMMA "╬\\M2╬r = ")) << c.gamma_M2;
        if (c.refused)
            continue;
        PrintCapture cap;
        Column_Web_Tension_Compute(&r, cap.Stream(), DETAIL_STANDARD);
        End_Print_List_Text(cap.Stream());
        char line[200];
        snprintf(line, sizeof line, "F╬\\Rd╬r = f╬\\sw,d╬r╬/.╬ra╬/.╬rl╬\\w╬r = %.2lf kN\n",
                 b_eff * 8 * (0.9 * 490 / c.gamma_M2) * 0.001);
        EXPECT_TRUE(Contains(cap.Text(), line)) << line << "\n" << cap.Text();
    }
    Clear_Input_Errors();
}

/* Fillets a_b 8 on the flange t_fb 12 of HE 300 B (t_wc 11): b_eff = 12 +
   2·√2·8 + 5·46 = 264.63 mm, F_Ed = b_eff·11·235 = 684.06 kN. The simplified
   method takes 2·a·l·f_vw,d (f_vw,d = 360/(√3·0.8·1.25) = 207.85 N/mm²), the
   directional one √2·a·l·f_1w,d (f_1w,d = 360/(0.8·1.25) = 360 N/mm²). */
TEST(ColumnWebTension, BeamFlangeWeldByItsMethod)
{
    EditionScope ed(EDITION_2010);
    const double b_eff = 12 + 2 * SQ2 * 8 + 5 * 46;
    const double F_Ed = b_eff * 11 * 235;
    struct Case {
        int method;
        double F_Rd;
        const char* formula;
    };
    const Case CASES[] = {
        { 1, 2 * 8 * b_eff * F_VW_S235, "F╬\\Rd╬r = 2╬/.╬rf╬\\vw,d╬r╬/.╬ra╬/.╬rl╬\\w╬r = " },
        { 0, SQ2 * 8 * b_eff * 360.0, "F╬\\Rd╬r = 2╬/1/2╬/.╬rf╬\\1w,d╬r╬/.╬ra╬/.╬rl╬\\w╬r = " },
    };
    for (const Case& c : CASES) {
        ColumnWebTensionRecord r = Welded_HEB300(12, 8);
        r.weld_method = c.method;
        int result = -1;
        const std::string text = Computed(&r, DETAIL_STANDARD, &result);
        EXPECT_EQ(result, 0) << c.method;
        char line[200];
        snprintf(line, sizeof line, "%s%.2lf kN\n", c.formula, c.F_Rd * 0.001);
        EXPECT_TRUE(Contains(text, line)) << c.method << "\n" << line << "\n" << text;
        snprintf(line, sizeof line, "F╬\\Ed╬r/F╬\\Rd╬r = %.3lf", F_Ed / c.F_Rd);
        EXPECT_TRUE(Contains(text, line)) << c.method << "\n" << text;
    }
}

/* A beam flange's weld too weak for the web's yield force: the method does
   not apply and, without stiffeners, no resistance is left. The check
   passes and notes a_b with the least throat that carries the force:
   2 a f_vw,d b_eff >= 1.001 b_eff t_wc f_y / γM0 (the list rounds U to
   1.001), a >= t_wc f_y / (2 · 1.001 · f_vw,d · γM0), in the field's steps
   of 0.1 upwards: that throat computes, 0.1 less does not. No throat up to
   the flange's thickness carries it on a flange of 5 mm (a butt weld of
   5 mm on an 11 mm web: 5 f_sw,d = 5 x 259.2 < 11 f_y = 11 x 235): the
   note stands under t_fb, also when a_b 7 is computed as t_fb; full-depth
   stiffeners stand without the weld. */
TEST(ColumnWebTension, AWeldTooWeakForTheWebIsNotedUnderItsThroat)
{
    EditionScope ed(EDITION_2010);
    const long THROAT = (long)offsetof(ColumnWebTensionRecord, a_b);
    struct Case {
        const char* what;
        ColumnWebTensionRecord r;
        double least;               /* 0: no throat carries it; -1: nothing noted */
    };
    ColumnWebTensionRecord stiffened = Welded_HE280A();
    stiffened.a_b = 3.5;
    stiffened.stiffener_flag = 1;
    stiffened.stiffener.t = 10;
    stiffened.stiffener.b = 100;
    Set_Default_Steel_Material(&stiffened.stiffener.material);
    ColumnWebTensionRecord he280a_35 = Welded_HE280A(), he280a_2 = Welded_HE280A(), he280a_5 = Welded_HE280A();
    he280a_35.a_b = 3.5;
    he280a_2.a_b = 2.0;
    he280a_5.a_b = 5.0;
    const Case CASES[] = {
        {"HE 280 A, a_b 3.5", he280a_35, std::ceil(10 * 8 * 235 / (2 * 1.001 * F_VW_S235)) / 10},     /* 4.6 */
        {"HE 280 A, a_b 2", he280a_2, std::ceil(10 * 8 * 235 / (2 * 1.001 * F_VW_S235)) / 10},
        {"HE 300 B, a_b 4", Welded_HEB300(20, 4), std::ceil(10 * 11 * 235 / (2 * 1.001 * F_VW_S235)) / 10}, /* 6.3 */
        {"HE 300 B, flange 5", Welded_HEB300(5, 4), 0.0},
        {"HE 300 B, flange 5, a_b 7 as 5", Welded_HEB300(5, 7), 0.0},
        /* the flange just thicker than a throat not given: its weld through
           the flange is computed, and cannot carry the web */
        {"HE 300 B, flange 0.1001, a_b 7 as 0.1001", Welded_HEB300(0.1001, 7), 0.0},
        {"HE 280 A, a_b 5 carries it", he280a_5, -1.0},
        {"full-depth stiffeners", stiffened, -1.0},
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.what);
        ColumnWebTensionRecord r = c.r;
        Clear_Input_Errors();
        EXPECT_EQ(Column_Web_Tension_Check(&r, nullptr, 0, 0), 0);
        const char* note = Input_Error_Text(THROAT);
        ColumnWebTensionRecord computed = r;
        if (c.least < 0.0) {
            EXPECT_EQ(note, nullptr) << note;
            EXPECT_EQ(Column_Web_Tension_Compute(&computed, nullptr, 0), 0);
            continue;
        }
        EXPECT_NE(Column_Web_Tension_Compute(&computed, nullptr, 0), 0);
        EXPECT_EQ(Input_Error_Count(), 1);
        char text[120];
        if (c.least == 0.0) {
            EXPECT_EQ(note, nullptr) << note;
            snprintf(text, sizeof text, "tfb = %.1f mm: auch durchgeschwei\xE1t zu schwach gegen twc = %.1f mm "
                     "(Verfahren nicht anwendbar)", r.t_fb, r.t_wc);
            EXPECT_STREQ(Input_Error_Text((long)offsetof(ColumnWebTensionRecord, t_fb)), text);
            continue;
        }
        ASSERT_NE(note, nullptr);
        snprintf(text, sizeof text, "ab = %.1f mm, mindestens %.1f mm (sonst Verfahren nicht anwendbar)", r.a_b, c.least);
        EXPECT_STREQ(note, text);
        computed = r;
        computed.a_b = c.least;
        EXPECT_EQ(Column_Web_Tension_Compute(&computed, nullptr, 0), 0);
        computed = r;
        computed.a_b = c.least - 0.1;
        EXPECT_NE(Column_Web_Tension_Compute(&computed, nullptr, 0), 0);
    }
    Clear_Input_Errors();
}

/* A throat typed through a flange no thicker than a throat not given
   (0.1 mm) would be taken as one not given, the weld's check left out and
   the web computed without it (U 0.976 at t_fb 0.0999 of the HE 280 A
   sample, "nicht ermittelbar" at 0.1001): refused under t_fb with its
   value as stored. A weld not given at all stays a condition. */
TEST(ColumnWebTension, AThroatThroughAFlangeOfAThroatNotGivenIsRefused)
{
    EditionScope ed(EDITION_2010);
    const long FLANGE = (long)offsetof(ColumnWebTensionRecord, t_fb);
    const long THROAT = (long)offsetof(ColumnWebTensionRecord, a_b);
    struct Case { double t_fb, a_b; int refused; const char* flange_note; int throat_condition; };
    const Case CASES[] = {
        {0.0999, 7.0, 1, "tfb = 0.0999 mm: Schwei\xE1naht ab = tfb nicht nachweisbar, > 0.1 mm erforderlich", 0},
        {0.1, 7.0, 1, "tfb = 0.1 mm: Schwei\xE1naht ab = tfb nicht nachweisbar, > 0.1 mm erforderlich", 0},
        /* no weld typed: computed without one, and said under a_b */
        {0.0999, 0.0, 0, nullptr, 1},
        /* above the bound the weld is checked, and too weak for the web */
        {0.1001, 7.0, 0, "tfb = 0.1 mm: auch durchgeschwei\xE1t zu schwach gegen twc = 11.0 mm "
                         "(Verfahren nicht anwendbar)", 0},
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(std::to_string(c.t_fb) + " / " + std::to_string(c.a_b));
        ColumnWebTensionRecord r = Welded_HEB300(c.t_fb, c.a_b);
        int checked = -1;
        const std::string list = Checked_Lines(Column_Web_Tension_Check, &r, &checked);
        EXPECT_EQ(checked, c.refused);
        if (c.flange_note) {
            EXPECT_STREQ(Input_Error_Text(FLANGE), c.flange_note);
            if (c.refused) {
                EXPECT_TRUE(Contains(list, c.flange_note)) << list;
            }
        } else {
            EXPECT_EQ(Input_Error_Text(FLANGE), nullptr);
        }
        EXPECT_EQ(Input_Error_Text(THROAT) != nullptr, c.throat_condition != 0);
    }
    EC3_NOTICE_PENDING = 0;
    Clear_Input_Errors();
}

/* A column profile given by its dimensions with a flange thinner than
   0.001 mm: the profile takes the other flange's thickness (13 mm of the
   HE 280 A), which the list and the page say as a condition with the
   stored digits; from 0.001 mm the flange is taken as it is. */
TEST(ColumnWebTension, AProfileFlangeNotGivenIsSaidWithTheFlangeTaken)
{
    EditionScope ed(EDITION_2010);
    const long PROFILE = (long)offsetof(ColumnWebTensionRecord, profile);
    struct Case { double ProfileRecord::*t; double value; long at; const char* note; };
    const Case CASES[] = {
        {&ProfileRecord::t_fo, 0.000999, (long)offsetof(ProfileRecord, t_fo),
         "tfo = 0.000999 mm: gerechnet mit tfo = tfu = 13.0 mm"},
        {&ProfileRecord::t_fo, 0.001001, (long)offsetof(ProfileRecord, t_fo), nullptr},
        {&ProfileRecord::t_fu, 0.000999, (long)offsetof(ProfileRecord, t_fu),
         "tfu = 0.000999 mm: gerechnet mit tfu = tfo = 13.0 mm"},
        {&ProfileRecord::t_fu, 0.001001, (long)offsetof(ProfileRecord, t_fu), nullptr},
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(std::to_string(c.value) + " at " + std::to_string(c.at));
        ColumnWebTensionRecord r;
        Column_Web_Tension_Defaults(&r);
        r.profile.source = SOURCE_PARAMETRIC;
        r.profile.*c.t = c.value;
        Column_Web_Tension_Prepare(&r);
        int checked = -1;
        const std::string list = Checked_Lines(Column_Web_Tension_Check, &r, &checked);
        if (c.note) {
            EXPECT_EQ(checked, 0);
            EXPECT_NEAR(r.t_fc, 13.0, 1e-6);      /* the lower flange, as computed */
            EXPECT_STREQ(Input_Error_Text(PROFILE + c.at), c.note);
            EXPECT_EQ(Input_Note_Is_Condition(PROFILE + c.at), 1);
            EXPECT_TRUE(Contains(list, std::string("St\x81tzenprofil: ") + c.note)) << list;
        } else {
            EXPECT_EQ(Input_Error_Text(PROFILE + c.at), nullptr);
        }
    }
    EC3_NOTICE_PENDING = 0;
    Clear_Input_Errors();
}

/* A welded beam flange with a throat of 0: the web is computed with the
   flange's own width, b_eff = t_fb + 5 (t_fc + s_c), and the weld is not
   checked here; that is a condition, said in the list with the EC 3
   notice and under a_b in the same words, the throat as stored; so up to
   0.1 mm. HE 300 B (t_wc 11, t_fc 19, s_c 27), t_fb 10.7: b_eff = 10.7 +
   5 x 46 = 240.7 mm. */
TEST(ColumnWebTension, ABeamFlangeWithoutAWeldSaysThatTheWeldIsNotChecked)
{
    EditionScope ed(EDITION_2010);
    const long THROAT = (long)offsetof(ColumnWebTensionRecord, a_b);
    const char* const NOTE = "ab = 0.0 mm: Schwei\xE1naht Tr\x84ger - St\x81tze nicht nachgewiesen, beff,t,wc ohne Naht";
    struct Case { double a_b; int bolted; const char* note; double b_eff; };
    const Case CASES[] = {
        {0.0, 0, NOTE, 10.7 + 5 * 46},
        {0.05, 0, "ab = 0.05 mm: Schwei\xE1naht Tr\x84ger - St\x81tze nicht nachgewiesen, beff,t,wc ohne Naht",
         10.7 + 5 * 46},
        {0.1, 0, "ab = 0.1 mm: Schwei\xE1naht Tr\x84ger - St\x81tze nicht nachgewiesen, beff,t,wc ohne Naht",
         10.7 + 5 * 46},
        {7.0, 0, nullptr, 10.7 + 5 * 46 + 2 * SQ2 * 7},
        /* bolted: the width is given, a_b is the beam's weld to the end plate */
        {0.0, 1, nullptr, 100.0},
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(std::to_string(c.a_b) + " bolted " + std::to_string(c.bolted));
        ColumnWebTensionRecord r = Welded_HEB300(10.7, c.a_b);
        if (c.bolted) {
            r.connection = 1;
            r.b_eff_given = 100.0;
        }
        int checked = -1;
        const std::string list = Checked_Lines(Column_Web_Tension_Check, &r, &checked);
        EXPECT_EQ(checked, 0);
        if (c.note) {
            EXPECT_STREQ(Input_Error_Text(THROAT), c.note);
            EXPECT_EQ(Input_Note_Is_Condition(THROAT), 1);
            EXPECT_TRUE(Contains(list, c.note)) << list;
        } else {
            EXPECT_EQ(Input_Error_Text(THROAT), nullptr);
        }
        EXPECT_EQ(EC3_NOTICE_PENDING, c.note != nullptr);
        int result = -1;
        const std::string text = Computed(&r, DETAIL_STANDARD, &result);
        EXPECT_EQ(result, 0) << text;
        EXPECT_NEAR(r.b_eff_t_wc, c.b_eff, 1e-6);
    }
    EC3_NOTICE_PENDING = 0;
    Clear_Input_Errors();
}

/* A partial factor γM2 below 0.01 divides the welded plate's weld strength
   by next to nothing: refused with its field, as every partial factor is,
   just below the bound; computed just above it. */
TEST(ColumnWebTension, AWeldedPlateTakesNoPartialFactorBelowItsLeast)
{
    EditionScope ed(EDITION_2010);
    struct Row { double gamma_M2; int refused; };
    const Row ROWS[] = { {0.0, 1}, {0.005, 1}, {0.00999, 1}, {0.0101, 0} };
    for (const Row& row : ROWS) {
        ColumnWebTensionRecord r = Bolted_HE280A(100);
        r.n_plates = 1;
        r.web_plate.t = 8;
        r.a_s = 4;
        r.welds_flag = 1;
        r.std_factors = 0;
        r.gamma_M2 = row.gamma_M2;
        Column_Web_Tension_Prepare(&r);
        PrintCapture cap;
        EXPECT_EQ(Column_Web_Tension_Check(&r, cap.Stream(), 0, 0), row.refused) << row.gamma_M2;
        End_Print_List_Text(cap.Stream());
        EXPECT_EQ(Contains(cap.Text(), "M2\xCEr = "), true) << row.gamma_M2 << "\n" << cap.Text();
    }
}

/* γM2 divides only the strengths of welds the computation checks: a web
   plate whose welds are switched off reads no γM2, so the check neither
   refuses 0 nor says 0.5, the list does not name it, and the resistance is
   the plate's alone. 2025, bolted, b_eff 100, β 0 (ω = 1), one plate t_s 8
   in contact, a_s 6 ≥ 8/√2: t_w = 8 + 0.4·8 = 11.2, F = 11.2·235·100; with
   the welds on they govern: F_w = f_vw,d·6·100 with f_vw,d = 360/(√3·0.8·γM2). */
TEST(ColumnWebTension, APlateWhoseWeldsAreOffReadsNoPartialFactor)
{
    EditionScope ed(EDITION_2025);
    struct Row { int welds; double gamma_M2; int refused; double F; };
    const Row ROWS[] = {
        {0, 1.25, 0, 11.2 * 235 * 100}, {0, 0.5, 0, 11.2 * 235 * 100}, {0, 0.0, 0, 11.2 * 235 * 100},
        {1, 1.25, 0, 360.0 / (SQ3 * 0.8 * 1.25) * 6 * 100},
        {1, 0.5, 0, 11.2 * 235 * 100},          /* F_w = 360/(√3·0.8·0.5)·600 = 311.8 kN above */
        {1, 0.0, 1, 0.0},
    };
    for (const Row& row : ROWS) {
        SCOPED_TRACE(std::to_string(row.welds) + " " + std::to_string(row.gamma_M2));
        EC3_NOTICE_PENDING = 0;
        ColumnWebTensionRecord r = Bolted_HE280A(100);
        r.beta = 0.0;
        r.n_plates = 1;
        r.web_plate.t = 8;
        r.web_plate.b = 196;
        r.a_s = 6;
        r.welds_flag = row.welds;
        r.gamma_M2 = row.gamma_M2;
        Column_Web_Tension_Prepare(&r);
        ColumnWebTensionRecord used;
        Column_Web_Tension_In_Use(&r, &used, nullptr);
        EXPECT_EQ(Column_Web_Tension_Reads_Gamma_M2(&used), row.welds);
        PrintCapture cap;
        EXPECT_EQ(Column_Web_Tension_Check(&r, cap.Stream(), DETAIL_STANDARD, 0), row.refused);
        End_Print_List_Text(cap.Stream());
        /* said where read and below 1 (a condition) or refused */
        EXPECT_EQ(Contains(cap.Text(), "M2\xCEr = "), row.welds == 1 && row.gamma_M2 < 1.0) << cap.Text();
        EXPECT_EQ(Contains(Input_Printed(&r, 0), "M2\xCEr = "), row.welds == 1);
        if (!row.refused) {
            PrintCapture list;
            EXPECT_EQ(Column_Web_Tension_Compute(&r, list.Stream(), DETAIL_STANDARD), 0);
            End_Print_List_Text(list.Stream());
            EXPECT_NEAR(r.F_t_wc_Rd, row.F, 0.5) << list.Text();
        }
        EC3_NOTICE_PENDING = 0;
    }
}

/* The rule over generated joints: γM2 is read where a weld the computation
   checks reads it, one predicate for both: the derivation divides by it
   there and nowhere else. Where it is not read, no γM2 moves the
   resistance and none is refused or named; where it is, 0 is refused and
   the list names it. */
TEST(ColumnWebTension, GammaM2IsReadWhereTheComputationReadsIt)
{
    int unread = 0, read = 0;
    for (int edition : {EDITION_2010, EDITION_2025})
        for (int connection = 0; connection <= 1; connection++)
            for (int n_plates = 0; n_plates <= 2; n_plates++)
                for (double b_s : {196.0, 300.0})
                    for (int welds = 0; welds <= 1; welds++)
                        for (double a_s : {0.0, 6.0})
                            for (int stiffeners = 0; stiffeners <= 1; stiffeners++)
                                for (double a_st : {0.0, 5.0})
                                    for (double a_b : {0.0, 7.0}) {
        EditionScope ed(edition);
        EC3_NOTICE_PENDING = 0;
        ColumnWebTensionRecord r = connection ? Bolted_HE280A(100) : Welded_HE280A();
        r.t_fb = 10;
        r.a_b = a_b;
        r.n_plates = n_plates;
        r.web_plate.t = 8;
        r.web_plate.b = b_s;
        r.a_s = a_s;
        r.welds_flag = welds;
        r.stiffener_flag = connection ? 0 : stiffeners;
        r.stiffener.t = 10;
        r.stiffener.b = 100;
        r.stiffener.l = 0;
        r.a_st = a_st;
        Set_Default_Steel_Material(&r.stiffener.material);
        Column_Web_Tension_Prepare(&r);
        const std::string trace = std::to_string(edition) + " c" + std::to_string(connection) + " n" +
                                  std::to_string(n_plates) + " b" + std::to_string(b_s) + " w" + std::to_string(welds) +
                                  " a_s" + std::to_string(a_s) + " st" + std::to_string(stiffeners) + " a_st" +
                                  std::to_string(a_st) + " a_b" + std::to_string(a_b);
        if (Column_Web_Tension_Check(&r, nullptr, 0, 0) != 0)
            continue;
        ColumnWebTensionRecord used;
        Column_Web_Tension_In_Use(&r, &used, nullptr);
        const int reads = Column_Web_Tension_Reads_Gamma_M2(&used);
        (reads ? read : unread)++;
        EXPECT_EQ(Contains(Input_Printed(&r, 0), "M2\xCEr = "), reads == 1) << trace;
        ColumnWebTensionRecord zero = r;
        zero.gamma_M2 = 0.0;
        EXPECT_EQ(Column_Web_Tension_Check(&zero, nullptr, 0, 0), reads) << trace;
        /* the derivation divides by γM2 exactly where it is read */
        int result = -1;
        ColumnWebTensionRecord full = r;
        const std::string derivation = Computed(&full, DETAIL_FULL, &result);
        EXPECT_EQ(Contains(derivation, "M2\xCEr"), reads == 1) << trace << "\n" << derivation;
        if (!reads) {
            double F[3];
            const double gammas[3] = {0.5, 1.25, 3.0};
            for (int k = 0; k < 3; k++) {
                ColumnWebTensionRecord g = r;
                g.gamma_M2 = gammas[k];
                Column_Web_Tension_Compute(&g, nullptr, DETAIL_STANDARD);
                F[k] = g.F_t_wc_Rd;
            }
            EXPECT_EQ(F[0], F[1]) << trace;
            EXPECT_EQ(F[2], F[1]) << trace;
        }
        EC3_NOTICE_PENDING = 0;
    }
    EXPECT_GT(read, 20);
    EXPECT_GT(unread, 20);
}

/* The beam flange t_fb and its weld a_b are read by a welded joint and, in
   2025, by two plates welded to the flanges whatever the joint; a bolted
   joint otherwise reads neither: the list does not print them, also under
   its picture, and a t_fb of 0 is refused only where it is read. */
TEST(ColumnWebTension, TheBeamFlangeIsPrintedAndRefusedWhereRead)
{
    struct Row { int edition, connection, n_plates; double b_s; int read; };
    const Row ROWS[] = {
        {EDITION_2010, 0, 0, 0, 1}, {EDITION_2010, 1, 0, 0, 0}, {EDITION_2025, 1, 1, 196, 0},
        {EDITION_2025, 1, 2, 300, 1}, {EDITION_2025, 1, 1, 300, 0}, {EDITION_2010, 1, 2, 300, 0},
    };
    for (const Row& row : ROWS) {
        SCOPED_TRACE(std::to_string(row.edition) + " " + std::to_string(row.connection) + " " +
                     std::to_string(row.n_plates) + " " + std::to_string(row.b_s));
        EditionScope ed(row.edition);
        EC3_NOTICE_PENDING = 0;
        ColumnWebTensionRecord r = row.connection ? Bolted_HE280A(100) : Welded_HE280A();
        r.t_fb = 0.0;
        r.a_b = 7;
        r.n_plates = row.n_plates;
        r.web_plate.t = 8;
        r.web_plate.b = row.b_s;
        r.a_s = 5;
        Column_Web_Tension_Prepare(&r);
        for (int graphic = 0; graphic <= 1; graphic++) {
            const std::string input = Input_Printed(&r, graphic);
            EXPECT_EQ(Contains(input, "Flanschdicke t\xCE\\" "fb\xCEr = 0.0 mm"), row.read == 1) << input;
            EXPECT_EQ(Contains(input, "a\xCE\\" "b\xCEr = 7.0 mm"), row.read == 1) << input;
        }
        PrintCapture cap;
        Column_Web_Tension_Check(&r, cap.Stream(), DETAIL_STANDARD, 0);
        End_Print_List_Text(cap.Stream());
        EXPECT_EQ(Contains(cap.Text(), "t\xCE\\" "fb\xCEr = 0"), row.read == 1) << cap.Text();
        EC3_NOTICE_PENDING = 0;
    }
}

/* ---- Web plates ----------------------------------------------------------- */

/* β = 0 makes ω = 1, so F_t,wc,Rd = t_w·f_y·b_eff/γM0 shows the effective web
   thickness t_w: t_wc 8, one plate t_s, b_eff 100. A plate thicker than the
   web counts with t_wc (EN 1993-1-8 6.2.6.3 (8): 1.5 t_wc, 1.4 t_wc). */
struct PlateCase { double t_s, a_s; int grade; double t_w; const char* line; };

TEST(ColumnWebTension, EffectiveThicknessOfAWebPlate2010)
{
    EditionScope ed(EDITION_2010);
    const PlateCase cases[] = {
        { 10, 10, 0, 8 + 0.5 * 8, "t╬\\w,eff╬r = t╬\\wc╬r+0.5╬/.╬rn╬\\s╬r╬/.╬rt╬\\s╬r = 12.0 mm\n" },
        { 10, 8, 2, 8 + 0.4 * 8, "t╬\\w,eff╬r = t╬\\wc╬r+0.4╬/.╬rt╬\\s╬r = 11.2 mm  für S355\n" },
        { 10, 5, 2, 8, "t╬\\w,eff╬r = t╬\\wc╬r = 8.0 mm  (a╬\\s╬r < t╬\\s╬r/2╬/1/2╬r  \x88  Verstärkung nicht wirksam)\n" },
        { 8, 8, 0, 8 + 0.5 * 8, "t╬\\w,eff╬r = t╬\\wc╬r+0.5╬/.╬rn╬\\s╬r╬/.╬rt╬\\s╬r = 12.0 mm\n" },
        { 8, 6, 2, 8 + 0.4 * 8, "umlaufende Kehlnaht mit a╬\\s╬r \xF2 t╬\\s╬r/2╬/1/2╬r = 5.7 mm: " },
        { 10, 8, 0, 8 + 0.4 * 8, "für S235\n" },
        /* S460 N/NL (grade 7): the factor 0.3 */
        { 10, 8, 7, 8 + 0.3 * 8, "t╬\\w,eff╬r = t╬\\wc╬r+0.3╬/.╬rt╬\\s╬r = 10.4 mm  für S460" },
    };
    for (const PlateCase& c : cases) {
        ColumnWebTensionRecord r = Bolted_HE280A(100);
        r.material.grade_index = c.grade;
        r.beta = 0.0;
        r.n_plates = 1;
        r.web_plate.t = c.t_s;
        r.a_s = c.a_s;
        int result = -1;
        const std::string text = Computed(&r, DETAIL_STANDARD, &result);
        const double f_y = c.grade == 2 ? 355.0 : c.grade == 7 ? 460.0 : 235.0;
        EXPECT_EQ(result, 0);
        EXPECT_NEAR(r.F_t_wc_Rd, c.t_w * f_y * 100, 0.5) << "t_s " << c.t_s << " a_s " << c.a_s;
        EXPECT_TRUE(Contains(text, c.line)) << text;
        EXPECT_EQ(Contains(text, "Stegblechdicke t╬\\s╬r > t╬\\wc╬r  \x88  t╬\\s╬r = t╬\\wc╬r = 8.0 mm\n"), c.t_s > 8.1)
            << text;
    }
}

TEST(ColumnWebTension, TwoButtWeldedPlatesDoubleTheWeb)
{
    EditionScope ed(EDITION_2010);
    ColumnWebTensionRecord r = Bolted_HE280A(100);
    r.beta = 0.0;
    r.n_plates = 2;
    r.web_plate.t = 8;
    r.a_s = 8;
    int result = -1;
    Computed(&r, DETAIL_STANDARD, &result);
    EXPECT_NEAR(r.F_t_wc_Rd, (8 + 0.5 * 2 * 8) * 235 * 100, 0.5);
}

TEST(ColumnWebTension, PlateInContact2025CountsAtMostTheWeb)
{
    EditionScope ed(EDITION_2025);
    ColumnWebTensionRecord r = Bolted_HE280A(100);
    r.beta = 0.0;
    r.n_plates = 1;
    r.web_plate.t = 10;
    r.a_s = 10;
    int result = -1;
    const std::string text = Computed(&r, DETAIL_STANDARD, &result);
    EXPECT_NEAR(r.F_t_wc_Rd, 12.0 * 235 * 100, 0.5);
    EXPECT_TRUE(Contains(text, "Stegblech an den Stützensteg geschweißt (Kontakt)\n")) << text;
    EXPECT_TRUE(Contains(text, "Verstärkung \xA3t╬\\s╬r = 8.0 mm\n")) << text;

    /* β 1: ω = ω_1 on the web panel area with the plate, A = A_wp + b_s·min(t_s, t_wc).
       Fillet welds a_s 5: a plate entered 190 wide stays 190 (above
       d_c - 2√2·a_s = 181.86); a_s < t_s/√2 = 7.07 leaves the web t_wc = 8 thick.
       A butt weld a_s 10: the plate entered 150 counts d_c = 196 wide, and
       thickens the web to 12 mm as above. */
    struct Case { double b_s, a_s, b_used, t_w; };
    const Case CASES[] = { { 190, 5, 190, 8 }, { 150, 10, 196, 12 } };
    for (const Case& c : CASES) {
        r.beta = 1.0;
        r.web_plate.b = c.b_s;
        r.a_s = c.a_s;
        const std::string beta_1 = Computed(&r, DETAIL_FULL, &result);
        const double A = A_WP_HE280A + c.b_used * 8;
        EXPECT_NEAR(r.F_t_wc_Rd, Omega_1(100, c.t_w, A) * c.t_w * 235 * 100, 0.5) << c.b_s << beta_1;
    }
}

/* Welds of a plate in contact govern: 2010, plate 8 x d_c 196 with fillet
   welds, welds counted, b_eff 100, β 0 (ω 1). a_s 4 (< 8/√2: no thicker
   web): F_w = f_vw,d·a·l_eff = 207.85·4·100 = 83.14 kN < F = 8·235·100
   = 188.0 kN; a_s 0.11: 2.29 kN. A throat at or below 0.1 mm is not given,
   for the rule a_s >= t_s/√2 and the welds alike: the plate counts as if
   its welds met the rule, t_w = 8 + 0.4·8 = 11.2 mm, F = 11.2·235·100
   = 263.2 kN, and the check says both as a condition; no heading of a weld
   not computed. */
TEST(ColumnWebTension, WeldsOfAPlateInContactLimitTheResistance)
{
    EditionScope ed(EDITION_2010);
    struct Case { double a_s; const char* stored; double F; };   /* stored: the throat said not given */
    const Case CASES[] = {
        {4.0, nullptr, F_VW_S235 * 4 * 100}, {0.11, nullptr, F_VW_S235 * 0.11 * 100},
        {0.1, "0.1", 11.2 * 235 * 100}, {0.05, "0.05", 11.2 * 235 * 100}, {0.0, "0.0", 11.2 * 235 * 100},
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.a_s);
        EC3_NOTICE_PENDING = 0;
        ColumnWebTensionRecord r = Bolted_HE280A(100);
        r.beta = 0.0;
        r.n_plates = 1;
        r.web_plate.t = 8;
        r.a_s = c.a_s;
        r.welds_flag = 1;
        Column_Web_Tension_Prepare(&r);
        PrintCapture cap;
        EXPECT_EQ(Column_Web_Tension_Check(&r, cap.Stream(), DETAIL_STANDARD, 0), 0);
        End_Print_List_Text(cap.Stream());
        const std::string checked = cap.Text();
        int result = -1;
        const std::string text = Computed(&r, DETAIL_STANDARD, &result);
        EXPECT_EQ(result, 0);
        EXPECT_NEAR(r.F_t_wc_Rd, c.F, 0.5) << text;
        EXPECT_EQ(Contains(text, "Tragfähigkeit der umlaufenden Schweißnaht am Stegblech:\n"), !c.stored) << text;
        EXPECT_EQ(Contains(checked, std::string("a╬\\s╬r = ") + (c.stored ? c.stored : "") +
                                        " mm: Schweißnähte der Stegbleche nicht nachgewiesen"),
                  c.stored != nullptr)
            << checked;
        EXPECT_EQ(Contains(checked, "nicht nachgewiesen"), c.stored != nullptr) << checked;
        EC3_NOTICE_PENDING = 0;
    }
}

/* 2025, two plates welded to the flanges only: each a welded web of its own,
   t_s 8, b_s = h_wc 244, a_s 5 fillet, β 0 (ω_p = 1):
   b_eff,p = 10 + 2√2·7 + 5·(13 + √2·5); dF = 235·8·b_eff,p; the column web
   with b_eff 100 and ω 1 adds 8·235·100. */
TEST(ColumnWebTension, PlatesWeldedToTheFlanges2025)
{
    EditionScope ed(EDITION_2025);
    ColumnWebTensionRecord r = Bolted_HE280A(100);
    r.beta = 0.0;
    r.t_fb = 10;
    r.a_b = 7;
    r.n_plates = 2;
    r.web_plate.t = 8;
    r.web_plate.b = 300;             /* computed as h_wc */
    r.a_s = 5;
    int result = -1;
    const std::string text = Computed(&r, DETAIL_STANDARD, &result);
    ColumnWebTensionRecord used;
    Column_Web_Tension_In_Use(&r, &used, nullptr);
    EXPECT_NEAR(used.b_s, 244.0, 1e-9);
    EXPECT_EQ(r.web_plate.b, 300.0);
    const double b_eff_p = 10 + 2 * SQ2 * 7 + 5 * (13 + SQ2 * 5);
    EXPECT_EQ(result, 0);
    EXPECT_NEAR(r.F_t_wc_Rd, 8 * 235 * 100 + 2 * 235 * 8 * b_eff_p, 1.0);
    EXPECT_TRUE(Contains(text, "Stegblech an die Flansche geschweißt (kein Kontakt)\n")) << text;

    r.n_plates = 1;                  /* one plate alone does not count */
    const std::string one = Computed(&r, DETAIL_STANDARD, &result);
    EXPECT_NEAR(r.F_t_wc_Rd, 8 * 235 * 100, 0.5);
    EXPECT_TRUE(Contains(one, "Stegblech wird nicht berücksichtigt")) << one;
}

/* omega of EN 1993-1-8 Table 6.3 for each band of beta */
static double Omega_Of_Beta(double b_eff, double t_w, double A, double beta)
{
    const double x = b_eff * t_w / A;
    const double w1 = 1.0 / std::sqrt(1.0 + 1.3 * x * x), w2 = 1.0 / std::sqrt(1.0 + 5.2 * x * x);
    if (beta <= 0.5)
        return 1.0;
    if (beta < 1.0)
        return w1 + 2.0 * (1.0 - beta) * (1.0 - w1);
    return w1 + (beta - 1.0) * (w2 - w1);
}

/* 2025, two plates welded to the flanges: each plate is a welded web of its
   own and takes ω of β like the column web, with its own area A = b_s·t_s:
   F = ω(100·8/A_wp)·8·235·100/γM0 + 2·ω(b_eff,p·8/(244·8))·235·8·b_eff,p/γM0,
   b_eff,p = 10 + 2√2·7 + 5·(13 + √2·5), γM0 1.05. One β inside each band
   near its edges. */
TEST(ColumnWebTension, PlatesWeldedToTheFlangesTakeOmegaOfBeta2025)
{
    EditionScope ed(EDITION_2025);
    const double b_eff_p = 10 + 2 * SQ2 * 7 + 5 * (13 + SQ2 * 5);
    const double G_M0 = 1.05;
    for (double beta : { 0.5, 0.9, 1.0, 1.1, 1.9, 2.0 }) {
        SCOPED_TRACE(beta);
        ColumnWebTensionRecord r = Bolted_HE280A(100);
        r.gamma_M0 = G_M0;
        r.beta = beta;
        r.t_fb = 10;
        r.a_b = 7;
        r.n_plates = 2;
        r.web_plate.t = 8;
        r.web_plate.b = 244;
        r.a_s = 5;
        int result = -1;
        const std::string text = Computed(&r, DETAIL_FULL, &result);
        EXPECT_EQ(result, 0);
        const double web = Omega_Of_Beta(100, 8, A_WP_HE280A, beta) * 8 * 235 * 100 / G_M0;
        const double plate = Omega_Of_Beta(b_eff_p, 8, 244 * 8, beta) * 235 * 8 * b_eff_p / G_M0;
        EXPECT_NEAR(r.F_t_wc_Rd, web + 2 * plate, 1.0) << text;
        char line[120];
        /* the plate's own line, ω included */
        snprintf(line, sizeof line, ") / \xC0╬\\M0╬r = %.2lf kN\n", plate * 0.001);
        EXPECT_TRUE(Contains(text, line)) << text;
        EXPECT_EQ(r.beta, beta);
    }
}

/* ---- Stiffeners ------------------------------------------------------------ */

/* Welded t_fb 10, a_b 7 on HE 280 A given by its dimensions: the unstiffened
   web b_eff 214.80 mm, F = ω_1·8·235·214.80 = 343.64 kN. */
double Unstiffened_HE280A()
{
    const double b_eff = 10 + 5 * 37 + 2 * SQ2 * 7;
    return Omega_1(b_eff, 8, A_VZ_HE280A) * 8 * 235 * b_eff;
}

/* The stiffeners' own grade and γM0: S355 stiffeners 100 × 10 on the S235
   HE 280 A, γM0 1.05: F_st = (2·100 + 8)·10·355/1.05 = 703.24 kN, above the
   unstiffened ω_1·8·235·214.80/1.05 (with the column's f_y it would be
   465.52 kN). */
TEST(ColumnWebTension, FullDepthStiffenersTakeTheirOwnGrade)
{
    EditionScope ed(EDITION_2010);
    ColumnWebTensionRecord r = Welded_HE280A();
    r.gamma_M0 = 1.05;
    r.stiffener_flag = 1;
    r.stiffener.t = 10;
    r.stiffener.b = 100;
    r.stiffener.l = 0;
    Set_Default_Steel_Material(&r.stiffener.material);
    r.stiffener.material.grade_index = 2;
    int result = -1;
    const std::string text = Computed(&r, DETAIL_STANDARD, &result);
    EXPECT_EQ(result, 0);
    const double F_st = (2 * 100 + 8) * 10 * 355.0 / 1.05;
    ASSERT_GT(F_st, Unstiffened_HE280A() / 1.05);
    EXPECT_NEAR(r.F_t_wc_Rd, F_st, 0.5) << text;
    EXPECT_EQ(r.stiffener.material.grade_index, 2);
}

TEST(ColumnWebTension, FullDepthStiffenersActAsATensionMember)
{
    EditionScope ed(EDITION_2010);
    ColumnWebTensionRecord r = Welded_HE280A();
    r.stiffener_flag = 1;
    r.stiffener.t = 10;
    r.stiffener.b = 100;
    r.stiffener.l = 0;               /* full depth */
    int result = -1;
    const std::string text = Computed(&r, DETAIL_STANDARD, &result);
    const double F_st = (2 * 100 + 8) * 10 * 235.0;                  /* 488.80 kN */
    EXPECT_EQ(result, 0);
    EXPECT_NEAR(r.F_t_wc_Rd, F_st, 0.5);
    EXPECT_NEAR(r.b_eff_t_wc, 10 + 5 * 37 + 2 * SQ2 * 7, 1e-6);     /* the unstiffened width stays */
    char line[200];
    snprintf(line, sizeof line, "ausgesteift F╬\\t,wc,Rd╬r = 488.80 kN  >  nicht ausgesteift F╬\\t,wc,Rd╬r = %.2lf kN"
             "  \x88  F╬\\t,wc,Rd╬r = 488.80 kN\n", Unstiffened_HE280A() * 0.001);
    EXPECT_TRUE(Contains(text, line)) << text;
    EXPECT_TRUE(Contains(text, "Kontrolle:\n"));

    /* fillet welds a_st 4: F_w = 2·4·f_vw,d·(2·100 + 8) = 345.86 kN governs the stiffeners */
    r.a_st = 4;
    const std::string welded = Computed(&r, DETAIL_STANDARD, &result);
    const double F_w = 2 * 4 * F_VW_S235 * 208;
    EXPECT_NEAR(r.F_t_wc_Rd, std::fmax(F_w, Unstiffened_HE280A()), 0.5);
    EXPECT_TRUE(Contains(welded, "  <  488.80 kN  \x88  F╬\\t,wc,Rd╬r = 345.86 kN\n")) << welded;
}

/* A stiffener length below 0.1 mm is not given, as for every transverse
   stiffener of the column web: the stiffeners run over the whole depth,
   F = (2·b_st + t_wc)·t_st·f_y / γM0 = 488.80 kN as at 0 (the condition
   that says it: CheckCutsStiffenersToTheClearHeight); from 0.1 mm on the
   length is the short stiffeners' own, which below 2·max(s_c, 1.5·s_c) = 72 mm do not act:
   the unstiffened web. */
TEST(ColumnWebTension, AStiffenerLengthNotGivenIsReadAtTheStiffenersBound)
{
    EditionScope ed(EDITION_2010);
    struct Case { double l; bool full_depth; };
    const Case CASES[] = {{0.0, true}, {0.00999, true}, {0.0101, true}, {0.0999, true}, {0.1001, false}};
    for (const Case& c : CASES) {
        ColumnWebTensionRecord r = Welded_HE280A();
        r.stiffener_flag = 1;
        r.stiffener.t = 10;
        r.stiffener.b = 100;
        r.stiffener.l = c.l;
        int result = -1;
        const std::string text = Computed(&r, DETAIL_STANDARD, &result);
        SCOPED_TRACE(std::to_string(c.l) + "\n" + text);
        EXPECT_EQ(result, 0);
        EXPECT_NEAR(r.F_t_wc_Rd, c.full_depth ? (2 * 100 + 8) * 10 * 235.0 : Unstiffened_HE280A(), 0.5);
        EXPECT_EQ(r.stiffener.l, c.l);
    }
}

/* A stiffener reaches no further than the flange's outstand: with the
   column from its profile (HE 280 A, b_fc 280, t_wc 8, here of S275) a width
   beyond (b_fc - t_wc)/2 = 136 mm or none given is computed as 136 mm and
   said; a narrower one and a column given by its dimensions keep theirs.
   Full-depth S235 stiffeners t 10 with γM0 1.0: F = (2·b_st + t_wc)·t_st·f_y,st
   / γM0, above the unstiffened web of S275: ω·8·275·214.80 = 402.1 kN
   (ω = 1/√(1 + 1.3·(214.80·8/3174.44)²) = 0.851). */
TEST(ColumnWebTension, StiffenerWidthCutToTheFlangeOutstand)
{
    EditionScope ed(EDITION_2010);
    struct Case { const char* what; int profile; double b, b_used; bool said; };
    const Case CASES[] = {
        { "from the profile, 150 wide", 1, 150, (280 - 8) / 2.0, true },    /* F = 280·10·235 = 658.0 kN */
        { "from the profile, width not given", 1, 0, (280 - 8) / 2.0, true },
        { "from the profile, 100 wide", 1, 100, 100, false },              /* 208·10·235 = 488.8 kN */
        { "given by its dimensions, 150 wide", 0, 150, 150, false },       /* 308·10·235 = 723.8 kN */
    };
    for (const Case& c : CASES) {
        ColumnWebTensionRecord r;
        Column_Web_Tension_Defaults(&r);
        r.profile.material.grade_index = 1;
        Column_Web_Tension_Prepare(&r);
        ASSERT_NEAR(r.material.f_y, 275.0, 1e-9) << c.what;
        ASSERT_NEAR(r.A_vc, A_VZ_HE280A, 0.05) << c.what;
        r.profile_flag = c.profile;
        r.connection = 0;
        r.t_fb = 10;
        r.a_b = 7;
        r.std_factors = 0;
        r.gamma_M0 = 1.0;
        r.gamma_M2 = 1.25;
        r.stiffener_flag = 1;
        r.stiffener.t = 10;
        r.stiffener.b = c.b;
        r.stiffener.l = 0;               /* full depth */
        Set_Default_Steel_Material(&r.stiffener.material);
        r.stiffener.material.grade_index = 0;
        Column_Web_Tension_Prepare(&r);
        PrintCapture check;
        EXPECT_EQ(Column_Web_Tension_Check(&r, check.Stream(), 0, 0), 0) << c.what << "\n" << check.Text();
        End_Print_List_Text(check.Stream());
        EXPECT_EQ(Contains(check.Text(), "b╬\\st╬r = (b╬\\fc╬r - t╬\\wc╬r)/2 = 136.0 mm"), c.said)
            << c.what << "\n" << check.Text();
        PrintCapture cap;
        EXPECT_EQ(Column_Web_Tension_Compute(&r, cap.Stream(), DETAIL_STANDARD), 0) << c.what;
        End_Print_List_Text(cap.Stream());
        const double F_st = (2 * c.b_used + 8) * 10 * 235.0 / 1.0;
        const double b_eff = 10 + 2 * SQ2 * 7 + 5 * (13 + 24);
        ASSERT_GT(F_st, Omega_1(b_eff, 8, A_VZ_HE280A) * 8 * 275.0 * b_eff) << c.what;
        EXPECT_NEAR(r.F_t_wc_Rd, F_st, 0.5) << c.what << "\n" << cap.Text();
        EXPECT_EQ(r.stiffener.b, c.b) << c.what;                 /* the record keeps the input */
    }
}

TEST(ColumnWebTension, ShortStiffenerBelowTheFilletZoneIsNotEffective)
{
    EditionScope ed(EDITION_2010);
    ColumnWebTensionRecord r = Welded_HE280A();
    r.stiffener_flag = 1;
    r.stiffener.t = 10;
    r.stiffener.b = 100;
    r.stiffener.l = 40;              /* < 2·max(s_c, 1.5·s_c) = 72 without a cut-out given */
    int result = -1;
    const std::string text = Computed(&r, DETAIL_STANDARD, &result);
    EXPECT_EQ(result, 0);
    EXPECT_NEAR(r.F_t_wc_Rd, Unstiffened_HE280A(), 0.5);
    EXPECT_TRUE(Contains(text, "Länge der Stegsteifen l╬\\st╬r < 72.0 mm: Stegsteifen nicht wirksam !\n")) << text;
    EXPECT_TRUE(Contains(text, "Tragfähigkeit eines nicht ausgesteiften Stützenstegs mit Querzug:\n")) << text;
    /* the heading of the unstiffened web is written once */
    EXPECT_EQ(text.find("nicht ausgesteiften"), text.rfind("nicht ausgesteiften"));

    /* a notch c_st 40 beyond s_c: the bound is 2·max(s_c, c_st) = 80 mm */
    r.c_st = 40;
    r.stiffener.l = 60;
    const std::string notched = Computed(&r, DETAIL_STANDARD, &result);
    EXPECT_NEAR(r.F_t_wc_Rd, Unstiffened_HE280A(), 0.5);
    EXPECT_TRUE(Contains(notched, "Länge der Stegsteifen l╬\\st╬r < 80.0 mm: Stegsteifen nicht wirksam !\n")) << notched;
}

/* ---- Input check ------------------------------------------------------------ */

/* A welded beam flange just above the thickness of a throat not given
   (0.1 mm) bounds the throat, which then counts: the flange and the throat
   computed with print on their side of the bound, never as "0.1". */
TEST(ColumnWebTension, ThinFlangePrintsOnItsSideOfAThroatNotGiven)
{
    EditionScope ed(EDITION_2010);
    struct Case { double t_fb; const char* shown; };
    const Case CASES[] = { {0.1001, "0.1001"}, {0.11, "0.11"}, {0.2, "0.2"} };
    for (const Case& c : CASES) {
        ColumnWebTensionRecord r = Welded_HE280A();
        r.t_fb = c.t_fb;
        PrintCapture cap;
        Column_Web_Tension_Check(&r, cap.Stream(), 0, 0);
        End_Print_List_Text(cap.Stream());
        EXPECT_TRUE(Contains(cap.Text(), std::string("a╬\\b╬r = 7.0 mm, gerechnet mit a╬\\b╬r = t╬\\fb╬r = ") + c.shown +
                                              " mm\n"))
            << cap.Text();
        EXPECT_TRUE(Contains(Input_Printed(&r, 1), std::string("Flanschdicke t╬\\fb╬r = ") + c.shown + " mm\n"))
            << Input_Printed(&r, 1);
    }
}

TEST(ColumnWebTension, CheckCompletesAndRefuses)
{
    EditionScope ed(EDITION_2010);
    {   /* bolted: stiffeners are dropped, a width is required */
        ColumnWebTensionRecord r = Bolted_HE280A(100);
        r.stiffener_flag = 1;
        PrintCapture cap;
        EXPECT_EQ(Column_Web_Tension_Check(&r, cap.Stream(), 0, 0), 0);
        End_Print_List_Text(cap.Stream());
        EXPECT_EQ(r.stiffener_flag, 1);             /* the record keeps the switch */
        EXPECT_TRUE(Contains(cap.Text(), "Stegsteifen werden bei dieser Anschlussart nicht angesetzt\n")) << cap.Text();
        r.b_eff_given = 0;
        EXPECT_EQ(Column_Web_Tension_Check(&r, nullptr, 0, 0), 1);
    }
    {   /* welded: a flange is required, the throat is capped at it */
        ColumnWebTensionRecord r = Welded_HE280A();
        r.a_b = 12;
        PrintCapture cap;
        EXPECT_EQ(Column_Web_Tension_Check(&r, cap.Stream(), 0, 0), 0);
        End_Print_List_Text(cap.Stream());
        EXPECT_EQ(r.a_b, 12.0);                     /* kept; computed with t_fb */
        EXPECT_TRUE(Contains(cap.Text(), "a╬\\b╬r = 12.0 mm, gerechnet mit a╬\\b╬r = t╬\\fb╬r = 10.0 mm\n")) << cap.Text();
        r.t_fb = 0;
        EXPECT_EQ(Column_Web_Tension_Check(&r, nullptr, 0, 0), 1);
    }
    {   /* 2010: a plate wider than d_c is cut without tolerance */
        ColumnWebTensionRecord r = Bolted_HE280A(100);
        r.n_plates = 1;
        r.web_plate.t = 8;
        r.web_plate.b = 196.005;
        EXPECT_EQ(Column_Web_Tension_Check(&r, nullptr, 0, 0), 0);
        ColumnWebTensionRecord used;
        Column_Web_Tension_In_Use(&r, &used, nullptr);
        EXPECT_EQ(used.b_s, 196.0);
        EXPECT_EQ(r.web_plate.b, 196.005);
        EXPECT_EQ(r.web_plate.l, 0.0);
    }
    {   /* 2025: a fillet-welded plate reaches at least d_c - 2√2·a_s = 200 - 2·1.4142·5 = 185.86 mm */
        EditionScope e25(EDITION_2025);
        ColumnWebTensionRecord r = Column(200, 8, 13, 24, A_WP_HE280A);
        r.connection = 1;
        r.b_eff_given = 100;
        r.n_plates = 1;
        r.web_plate.t = 10;
        r.web_plate.b = 150;
        r.a_s = 5;
        EXPECT_EQ(Column_Web_Tension_Check(&r, nullptr, 0, 0), 0);
        ColumnWebTensionRecord used;
        Column_Web_Tension_In_Use(&r, &used, nullptr);
        EXPECT_NEAR(used.b_s, 200 - 2 * SQ2 * 5, 1e-9);        /* computed with; the entry stays */
        EXPECT_NEAR(used.b_s, 185.86, 0.005);
        EXPECT_DOUBLE_EQ(r.web_plate.b, 150);
    }
    {   /* plate welds need γM2 */
        ColumnWebTensionRecord r = Bolted_HE280A(100);
        r.n_plates = 1;
        r.web_plate.t = 8;
        r.welds_flag = 1;
        r.gamma_M2 = 0;
        EXPECT_EQ(Column_Web_Tension_Check(&r, nullptr, 0, 0), 0);
        r.a_s = 3;
        EXPECT_EQ(Column_Web_Tension_Check(&r, nullptr, 0, 0), 1);
    }
    {   /* γM0 = 0 would give an unbounded resistance */
        ColumnWebTensionRecord r = Bolted_HE280A(100);
        r.gamma_M0 = 0.0;
        EXPECT_EQ(Column_Web_Tension_Check(&r, nullptr, 0, 0), 1);
        r.gamma_M0 = 0.009;
        EXPECT_EQ(Column_Web_Tension_Check(&r, nullptr, 0, 0), 1);
        r.gamma_M0 = 0.01;
        EXPECT_EQ(Column_Web_Tension_Check(&r, nullptr, 0, 0), 0);
    }
    EXPECT_EQ(Column_Web_Tension_Check(nullptr, nullptr, 0, 0), 0);
}

TEST(ColumnWebTension, CheckCutsStiffenersToTheClearHeight)
{
    ColumnWebTensionRecord r = Welded_HE280A();
    r.stiffener_flag = 1;
    r.stiffener.t = 10;
    r.stiffener.b = 100;
    /* computed with the length cut, the record keeps the length entered */
    struct Cut { double l, used; };
    const Cut CUTS[] = {
        { 250, 244 },                /* above h_wc = 196 + 48 = 244 */
        { 230, 244 - 36 },           /* above 244 - max(24, 1.5·24) = 208 */
    };
    for (const Cut& c : CUTS) {
        r.stiffener.l = c.l;
        PrintCapture cap;
        EXPECT_EQ(Column_Web_Tension_Check(&r, cap.Stream(), 0, 0), 0);
        End_Print_List_Text(cap.Stream());
        EXPECT_EQ(r.stiffener.l, c.l);
        char line[120];
        char stored[32];
        snprintf(line, sizeof line, "l╬\\st╬r = %s mm: gerechnet mit l╬\\st╬r = %.1f mm ",
                 Stored_Value_Text(stored, sizeof stored, c.l), c.used);
        EXPECT_TRUE(Contains(cap.Text(), line)) << cap.Text();
    }
    /* a length typed below 0.1 mm is full-depth stiffeners (h_wc 244),
       said with its digits; from 0.1 mm it is a short stiffener, as
       typed; 0 is the page's entry of full depth */
    struct Typed { double l; const char* line; };
    const Typed TYPED[] = {
        {0.00999, "Stegsteifen: l\xCE\\st\xCEr = 0.00999 mm: gerechnet mit l\xCE\\st\xCEr = h\xCE\\wc\xCEr = 244.0 mm "},
        {0.0999, "Stegsteifen: l\xCE\\st\xCEr = 0.0999 mm: gerechnet mit l\xCE\\st\xCEr = h\xCE\\wc\xCEr = 244.0 mm "},
        {0.1001, nullptr},
        {0.0, nullptr},
    };
    for (const Typed& c : TYPED) {
        SCOPED_TRACE(c.l);
        r.stiffener.l = c.l;
        r.a_st = 5.0;
        PrintCapture cap;
        EXPECT_EQ(Column_Web_Tension_Check(&r, cap.Stream(), 0, 0), 0);
        End_Print_List_Text(cap.Stream());
        EXPECT_EQ(Contains(cap.Text(), "l\xCE\\st\xCEr = 0."), c.line != nullptr) << cap.Text();
        if (c.line) {
            EXPECT_TRUE(Contains(cap.Text(), c.line)) << cap.Text();
        }
    }
    EC3_NOTICE_PENDING = 0;
    Clear_Input_Errors();
}

/* ---- Defaults and file block ------------------------------------------------ */

TEST(ColumnWebTension, DefaultsBoltedHE280A)
{
    EditionScope ed(EDITION_2010);
    ColumnWebTensionRecord r;
    Column_Web_Tension_Defaults(&r);
    EXPECT_EQ(r.connection, 1);
    EXPECT_EQ(r.b_eff_given, 100.0);
    EXPECT_EQ(r.t_fb, 10.0);
    EXPECT_EQ(r.a_b, 7.0);
    EXPECT_EQ(r.beta, 1.0);
    EXPECT_EQ(r.profile_flag, 1);
    EXPECT_EQ(r.weld_method, 1);
    /* the profile table holds single-precision values */
    EXPECT_NEAR(r.d_c, 196.0, 0.01);
    EXPECT_NEAR(r.t_wc, 8.0, 1e-5);
    EXPECT_NEAR(r.s_c, 24.0, 1e-5);
    EXPECT_NEAR(r.A_vc, A_VZ_HE280A, 0.05);
    EXPECT_NEAR(r.material.f_y, 235.0, 1e-9);
}

TEST(ColumnWebTension, BlockRoundTrip)
{
    ColumnWebTensionRecord r = Welded_HE280A();
    r.d_c = 196.5;
    r.beta = 0.75;
    r.n_plates = 2;
    r.web_plate.t = 9;
    r.web_plate.b = 150;
    r.a_s = 4.5;
    r.s_c = 21;
    r.b_eff_given = 123;
    r.stiffener_flag = 1;
    r.stiffener.t = 12;
    r.stiffener.b = 90;
    r.stiffener.l = 100;
    r.welds_flag = 1;
    r.gamma_M2 = 1.1;
    r.c_st = 15;
    r.a_st = 5;
    r.high_strength_filler = 1;
    r.filler_index = 2;
    r.filler_user = 1;
    r.f_u_FM = 777;
    r.e_end = 5;                      /* not on file */
    r.weld_method = 0;                /* not on file */
    r.F_t_wc_Rd = 1.0;

    const std::string text = Block_Written(Column_Web_Tension_Write, &r);
    EXPECT_EQ(text.substr(0, 4), " 7\n ");
    ColumnWebTensionRecord back;
    Column_Web_Tension_Init(&back);
    ASSERT_EQ(Block_Read(Column_Web_Tension_Read, text, &back), 0);
    EXPECT_EQ(back.std_factors, r.std_factors);
    EXPECT_EQ(back.gamma_M0, r.gamma_M0);
    EXPECT_EQ(back.d_c, r.d_c);
    EXPECT_EQ(back.t_wc, r.t_wc);
    EXPECT_NEAR(back.A_vc, r.A_vc, 1e-6);
    EXPECT_EQ(back.beta, r.beta);
    EXPECT_EQ(back.connection, 0);
    EXPECT_EQ(back.t_fb, r.t_fb);
    EXPECT_EQ(back.a_b, r.a_b);
    EXPECT_EQ(back.t_fc, r.t_fc);
    EXPECT_EQ(back.s_c, r.s_c);
    EXPECT_EQ(back.b_eff_given, r.b_eff_given);
    EXPECT_EQ(back.stiffener_flag, 1);
    EXPECT_EQ(back.stiffener.t, 12.0);
    EXPECT_EQ(back.stiffener.b, 90.0);
    EXPECT_EQ(back.stiffener.l, 100.0);
    EXPECT_EQ(back.n_plates, 2);
    EXPECT_EQ(back.web_plate.t, 9.0);
    EXPECT_EQ(back.web_plate.b, 150.0);
    EXPECT_EQ(back.a_s, 4.5);
    EXPECT_EQ(back.profile_flag, 0);
    EXPECT_EQ(back.welds_flag, 1);
    EXPECT_EQ(back.gamma_M2, 1.1);
    EXPECT_EQ(back.c_st, 15.0);
    EXPECT_EQ(back.a_st, 5.0);
    EXPECT_EQ(back.high_strength_filler, 1);
    EXPECT_EQ(back.filler_index, 2);
    EXPECT_EQ(back.filler_user, 1);
    EXPECT_EQ(back.f_u_FM, 777.0);
    EXPECT_EQ(back.e_end, 0.0);
    EXPECT_EQ(back.weld_method, 1);
    EXPECT_EQ(back.F_t_wc_Rd, 0.0);
    /* the materials come back with their derived values: a second pass is unchanged */
    const std::string again = Block_Written(Column_Web_Tension_Write, &back);
    ColumnWebTensionRecord second;
    Column_Web_Tension_Init(&second);
    ASSERT_EQ(Block_Read(Column_Web_Tension_Read, again, &second), 0);
    EXPECT_EQ(Block_Written(Column_Web_Tension_Write, &second), again);
}

/* Version 1 has no trailing integer on line 2, version 2 has it; version 4
   ends after the profile. The older blocks are cut from a written one. */
TEST(ColumnWebTension, OlderBlocks)
{
    ColumnWebTensionRecord written = Bolted_HE280A(120);
    written.gamma_M0 = 1.1;
    written.n_plates = 1;
    written.web_plate.t = 8;
    written.web_plate.b = 150;
    written.a_s = 4;
    written.profile_flag = 1;
    written.stiffener_flag = 1;
    written.stiffener.t = 10;
    written.gamma_M2 = 1.25;
    written.c_st = 3;
    written.high_strength_filler = 1;
    const std::string text = Block_Written(Column_Web_Tension_Write, &written);
    const size_t end1 = text.find('\n');
    const size_t end2 = text.find('\n', end1 + 1);
    ASSERT_EQ(text.substr(end2 - 2, 2), " 0");
    const std::string tail = text.substr(end2);
    {
        ColumnWebTensionRecord r;
        Column_Web_Tension_Init(&r);
        const std::string v1 = " 1" + text.substr(end1, end2 - 2 - end1) + tail;
        ASSERT_EQ(Block_Read(Column_Web_Tension_Read, v1, &r), 0);
        EXPECT_EQ(r.gamma_M0, 1.1);
        EXPECT_EQ(r.n_plates, 1);
        EXPECT_EQ(r.a_s, 4.0);
        EXPECT_EQ(r.connection, 1);
        EXPECT_EQ(r.b_eff_given, 120.0);
        EXPECT_EQ(r.web_plate.b, 150.0);
        EXPECT_EQ(r.std_factors, 1);               /* from version 3 on */
        EXPECT_EQ(r.profile_flag, 0);
    }
    {
        ColumnWebTensionRecord r;
        Column_Web_Tension_Init(&r);
        const std::string v2 = " 2" + text.substr(end1);
        ASSERT_EQ(Block_Read(Column_Web_Tension_Read, v2, &r), 0);
        EXPECT_EQ(r.b_eff_given, 120.0);
        EXPECT_EQ(r.web_plate.t, 8.0);
        EXPECT_EQ(r.profile_flag, 0);
    }
    {
        ColumnWebTensionRecord r;
        Column_Web_Tension_Init(&r);
        const std::string v4 = " 4" + text.substr(end1);
        ASSERT_EQ(Block_Read(Column_Web_Tension_Read, v4, &r), 0);
        EXPECT_EQ(r.std_factors, 0);
        EXPECT_EQ(r.profile_flag, 1);
        EXPECT_EQ(r.stiffener_flag, 0);
        EXPECT_EQ(r.stiffener.t, 0.0);
        EXPECT_EQ(r.gamma_M2, 0.0);
        EXPECT_EQ(r.c_st, 0.0);
        EXPECT_EQ(r.high_strength_filler, 0);
    }
}

TEST(ColumnWebTension, RefusedBlocks)
{
    ColumnWebTensionRecord w = Bolted_HE280A(100);
    const std::string text = Block_Written(Column_Web_Tension_Write, &w);
    ColumnWebTensionRecord r;
    Column_Web_Tension_Init(&r);

    std::string newer = text;
    newer[1] = '8';
    EXPECT_EQ(Block_Read(Column_Web_Tension_Read, newer, &r), 1);

    /* a filler index outside the filler-metal table is a damaged block */
    w.filler_index = 7;
    EXPECT_EQ(Block_Read(Column_Web_Tension_Read, Block_Written(Column_Web_Tension_Write, &w), &r), 1);
    w.filler_index = 3;
    EXPECT_EQ(Block_Read(Column_Web_Tension_Read, Block_Written(Column_Web_Tension_Write, &w), &r), 0);

    EXPECT_EQ(Block_Read(Column_Web_Tension_Read, text.substr(0, text.size() / 2), &r), 1);
    EXPECT_EQ(Column_Web_Tension_Write(nullptr, &w), 1);
}

/* ---- Input protocol ---------------------------------------------------------- */

TEST(ColumnWebTension, InputProtocol)
{
    EditionScope ed(EDITION_2010);
    ColumnWebTensionRecord r;
    Column_Web_Tension_Defaults(&r);
    const std::string text = Input_Printed(&r, 0);
    EXPECT_TRUE(Contains(text, "╬Hgeschraubte Verbindung\n")) << text;
    EXPECT_TRUE(Contains(text, "effektive Stegbreite aus Querzug b╬\\eff,t,wc╬r = 100.0 mm  (i.A. \xB2l╬\\eff╬r aus "
                               "Grundkomponente 4)\n"))
        << text;
    EXPECT_FALSE(Contains(text, "Träger:"));
    EXPECT_TRUE(Contains(text, "Übertragungsparameter durch den Einfluss des Stützenstegfelds \xBB = 1.00\n"));
    {
        /* outside 0 ... 2 it reads outside: 2.001, not 2.00 */
        ColumnWebTensionRecord outside = r;
        outside.beta = 2.001;
        EXPECT_TRUE(Contains(Input_Printed(&outside, 0),
                             "Übertragungsparameter durch den Einfluss des Stützenstegfelds \xBB = 2.001\n"));
    }
    EXPECT_TRUE(Contains(text, "Materialsicherheitsbeiwert:  \xC0╬\\M0╬r = 1.00  (genormt)\n")) << text;

    /* the picture shows the column flange; the bolted joint reads no beam
       flange, which the list does not name (TheBeamFlangeIsPrintedAndRefusedWhereRead) */
    const std::string with_picture = Input_Printed(&r, 1);
    EXPECT_FALSE(Contains(with_picture, "Träger:\n")) << with_picture;

    /* γM2 is listed where the stiffeners' welds are computed with it:
       full-depth ones from a throat above 0.001 mm up, short ones (the
       ribs) above 0.1 mm; the beam flange here without its weld, whose
       check reads γM2 too */
    ColumnWebTensionRecord w = Welded_HE280A();
    w.a_b = 0.0;
    w.stiffener_flag = 1;
    w.stiffener.t = 10;
    w.stiffener.b = 100;
    w.a_st = 5;
    w.stiffener.l = 0;
    const std::string full_depth = Input_Printed(&w, 0);
    EXPECT_TRUE(Contains(full_depth, "Materialsicherheitsbeiwert:  \xC0╬\\M0╬r = 1.00,  \xC0╬\\M2╬r = 1.25  "
                                     "(benutzerdefiniert)\n"))
        << full_depth;
    w.a_st = 0.001001;
    EXPECT_TRUE(Contains(Input_Printed(&w, 0), ",  \xC0╬\\M2╬r = 1.25"));
    w.a_st = 0.000999;
    EXPECT_FALSE(Contains(Input_Printed(&w, 0), "\xC0╬\\M2╬r"));
    w.a_st = 5;
    w.stiffener.l = 150;
    const std::string short_st = Input_Printed(&w, 0);
    EXPECT_TRUE(Contains(short_st, ",  \xC0╬\\M2╬r = 1.25  (benutzerdefiniert)\n")) << short_st;
    EXPECT_TRUE(Contains(short_st, "Nahtdicke an den Steifen a╬\\st╬r = 5.0 mm\n"));
    /* the short stiffeners' welds are checked above 0.1 mm (and said left
       out at or below it): γM2 is listed across that bound; the throat stored
       is listed from 0.001 mm up */
    w.a_st = 0.1001;
    const std::string given = Input_Printed(&w, 0);
    EXPECT_TRUE(Contains(given, ",  \xC0╬\\M2╬r = 1.25  (benutzerdefiniert)\n")) << given;
    w.a_st = 0.1;
    EXPECT_FALSE(Contains(Input_Printed(&w, 0), "\xC0╬\\M2╬r"));
    w.a_st = 0.002;
    const std::string thin = Input_Printed(&w, 0);
    EXPECT_FALSE(Contains(thin, "\xC0╬\\M2╬r")) << thin;
    EXPECT_TRUE(Contains(thin, "Nahtdicke an den Steifen a╬\\st╬r = 0.002 mm\n")) << thin;
    w.a_st = 0.001;
    const std::string none = Input_Printed(&w, 0);
    EXPECT_FALSE(Contains(none, "\xC0╬\\M2╬r")) << none;
    EXPECT_FALSE(Contains(none, "Nahtdicke an den Steifen")) << none;
}

/* Short stiffeners l_st 150 (h_wc 244, c* = 1.5·24 = 36): the web's yield
   force needs l_min = 0.5·F_Ed/(t_wc·τ_Rd) + c* = 0.5·244·√3 + 36 = 247.3 mm,
   so F_Ed is reduced until l_min = l_st: F_Ed = (150 - 36)·2·8·235/√3
   = 247.48 kN. Ribs 20 x 100 without welds carry it (U < 1), but the
   unstiffened web (343.64 kN) is stronger. */
TEST(ColumnWebTension, ShortStiffenersPassTheForceTheirLengthAllows)
{
    EditionScope ed(EDITION_2010);
    ColumnWebTensionRecord r = Welded_HE280A();
    r.stiffener_flag = 1;
    r.stiffener.t = 20;
    r.stiffener.b = 100;
    r.stiffener.l = 150;
    int result = -1;
    const std::string text = Computed(&r, DETAIL_STANDARD, &result);
    EXPECT_EQ(result, 0);
    EXPECT_NEAR(r.F_t_wc_Rd, Unstiffened_HE280A(), 0.5);
    EXPECT_TRUE(Contains(text, "Nachweis für F╬\\t,Ed╬r = 247.4")) << text;
    EXPECT_TRUE(Contains(text, "ausgesteift F╬\\t,wc,Rd╬r = 247.4")) << text;    /* (150 - 36)·2·8·235/√3 */
    EXPECT_TRUE(Contains(text, "Tragfähigkeit eines ausgesteiften Stützenstegs mit Querzug╬r F╬\\t,fc,Rd╬r = F╬\\t,Ed╬r"))
        << text;

    /* a notch c_st 5 and l_st 219, below h_wc - max(s_c, c_st) = 244 - 24:
       the web's yield force over h_wc = d_c + 2·s_c = 244, f_y·t_wc·h_wc/γM0
       = 235·8·244 = 458.72 kN, needs l_min = 0.5·F/(t_wc·f_y/√3) + c_st =
       5 + 0.866·244 = 216.3 mm <= 219 mm: the length does not decide (the
       ribs pass it, U 0.44) */
    r.c_st = 5;
    r.stiffener.l = 219;
    const std::string full = Computed(&r, DETAIL_FULL, &result);
    EXPECT_EQ(result, 0);
    EXPECT_NEAR(r.F_t_wc_Rd, 235.0 * 8 * (196 + 2 * 24), 0.5) << full;
    EXPECT_TRUE(Contains(full, "Nachweis für F╬\\t,Ed╬r = 458.72 kN\n")) << full;
    EXPECT_TRUE(Contains(full, "ausgesteift F╬\\t,wc,Rd╬r = 458.72 kN")) << full;

    /* a notch c_st 10 below s_c 24 and l_st 230: cut to h_wc - max(s_c, c_st)
       = 220 mm, shorter than l_min = 10 + 0.866·244 = 221.3 mm: the force
       falls to what 220 mm pass, (220 - 10)·2·t_wc·f_y/√3 = 455.87 kN */
    r.c_st = 10;
    r.stiffener.l = 230;
    Computed(&r, DETAIL_STANDARD, &result);
    EXPECT_EQ(result, 0);
    EXPECT_NEAR(r.F_t_wc_Rd, (220 - 10) * 2 * 8 * 235.0 / SQ3, 30.0);
}

/* Ribs shorter than the web check their welds to the web only for a throat
   given (above 0.1 mm); below it the check says the welds left out, so that
   a throat of 0.05 mm is never passed without a word where 0.11 mm fails. */
TEST(ColumnWebTension, ShortStiffenersWithoutAThroatSayTheirWeldsLeftOut)
{
    EditionScope ed(EDITION_2010);
    struct Row { double a_st; bool said; };
    const Row ROWS[] = { {0.0, true}, {0.05, true}, {0.1, true}, {0.1001, false}, {4.0, false} };
    for (const Row& row : ROWS) {
        ColumnWebTensionRecord r = Welded_HE280A();
        r.stiffener_flag = 1;
        r.stiffener.t = 20;
        r.stiffener.b = 100;
        r.stiffener.l = 150;
        r.a_st = row.a_st;
        Column_Web_Tension_Prepare(&r);
        PrintCapture cap;
        Column_Web_Tension_Check(&r, cap.Stream(), 0, 0);
        End_Print_List_Text(cap.Stream());
        EXPECT_EQ(Contains(cap.Text(), "Schweißnähte der Steifen nicht nachgewiesen"), row.said)
            << "a_st " << row.a_st << "\n" << cap.Text();
    }
}

/* The cut-out is read once, at the bound of a distance given: at 0.0999 mm
   the stiffeners clear the root by 1.5·s_c = 36 mm, so l_st 230 is cut to
   h_wc - 36 = 208 mm, and the check says the value computed with; at
   0.1001 mm the cut-out is s_c = 24 (the larger), 244 - 24 = 220 mm. */
TEST(ColumnWebTension, TheCutOutIsReadOnceAtTheBoundOfADistanceGiven)
{
    EditionScope ed(EDITION_2010);
    struct Row { double c_st, l_used; bool said; };
    const Row ROWS[] = { {0.0, 208.0, true}, {0.0999, 208.0, true}, {0.1001, 220.0, false}, {30.0, 214.0, false} };
    for (const Row& row : ROWS) {
        ColumnWebTensionRecord r = Welded_HE280A();
        r.stiffener_flag = 1;
        r.stiffener.t = 20;
        r.stiffener.b = 100;
        r.stiffener.l = 230;
        r.a_st = 5;
        r.c_st = row.c_st;
        Column_Web_Tension_Prepare(&r);
        ColumnWebTensionRecord used;
        Column_Web_Tension_Init(&used);
        Column_Web_Tension_In_Use(&r, &used, nullptr);
        EXPECT_NEAR(used.stiffener.l, row.l_used, 1e-9) << "c_st " << row.c_st;
        PrintCapture cap;
        Column_Web_Tension_Check(&r, cap.Stream(), 0, 0);
        End_Print_List_Text(cap.Stream());
        EXPECT_EQ(Contains(cap.Text(), "c╬\\st╬r = 1.5"), row.said) << "c_st " << row.c_st << "\n" << cap.Text();
        EXPECT_EQ(r.c_st, row.c_st);
    }
}

/* The print list only shows the derivation: every detail level, and the
   silent run, give the same resistance and width. */
TEST(ColumnWebTension, ResistanceDoesNotDependOnTheDetail)
{
    struct Setup { const char* what; int edition; void (*set)(ColumnWebTensionRecord*); };
    const Setup setups[] = {
        { "bolted", EDITION_2010, [](ColumnWebTensionRecord*) {} },
        { "welded, two plates with welds", EDITION_2010,
          [](ColumnWebTensionRecord* r) { r->connection = 0; r->t_fb = 10; r->a_b = 7; r->n_plates = 2;
                                          r->web_plate.t = 8; r->a_s = 4; r->welds_flag = 1; } },
        { "welded, plates apart from the web", EDITION_2025,
          [](ColumnWebTensionRecord* r) { r->connection = 0; r->t_fb = 10; r->a_b = 7; r->n_plates = 2;
                                          r->web_plate.t = 8; r->web_plate.b = 300; r->a_s = 5; r->welds_flag = 1; } },
        { "full-depth stiffeners with welds and a plate", EDITION_2025,
          [](ColumnWebTensionRecord* r) { r->connection = 0; r->t_fb = 10; r->a_b = 7; r->stiffener_flag = 1;
                                          r->stiffener.t = 10; r->stiffener.b = 100; r->a_st = 4; r->n_plates = 1;
                                          r->web_plate.t = 8; r->a_s = 8; } },
        { "short stiffeners", EDITION_2010,
          [](ColumnWebTensionRecord* r) { r->connection = 0; r->t_fb = 10; r->a_b = 7; r->stiffener_flag = 1;
                                          r->stiffener.t = 8; r->stiffener.b = 90; r->stiffener.l = 160;
                                          r->a_st = 4; } },
    };
    for (const Setup& c : setups) {
        EditionScope ed(c.edition);
        ColumnWebTensionRecord base = Bolted_HE280A(100);
        c.set(&base);
        ColumnWebTensionRecord silent = base;
        ASSERT_EQ(Column_Web_Tension_Check(&silent, nullptr, 0, 0), 0) << c.what;
        const int expected = Column_Web_Tension_Compute(&silent, nullptr, 1);
        for (int detail : { DETAIL_MINIMAL, DETAIL_STANDARD, DETAIL_FULL }) {
            ColumnWebTensionRecord r = base;
            int result = -1;
            const std::string text = Computed(&r, detail, &result);
            EXPECT_EQ(result, expected) << c.what << " detail " << detail;
            EXPECT_EQ(r.F_t_wc_Rd, silent.F_t_wc_Rd) << c.what << " detail " << detail;
            EXPECT_EQ(r.b_eff_t_wc, silent.b_eff_t_wc) << c.what << " detail " << detail;
            EXPECT_FALSE(text.empty()) << c.what;
        }
    }
}

/* Stiffeners without weld throat have no weld resistance: no weld lines,
   and γM2 (which the check then does not require) is never used. */
TEST(ColumnWebTension, FullDepthStiffenersWithoutWelds)
{
    EditionScope ed(EDITION_2010);
    ColumnWebTensionRecord r = Welded_HE280A();
    r.stiffener_flag = 1;
    r.stiffener.t = 10;
    r.stiffener.b = 100;
    int result = -1;
    const std::string text = Computed(&r, DETAIL_FULL, &result);
    EXPECT_EQ(result, 0);
    EXPECT_NEAR(r.F_t_wc_Rd, (2 * 100 + 8) * 10 * 235.0, 0.5);
    EXPECT_FALSE(Contains(text, "Tragfähigkeit der Schweißnaht")) << text;
}

/* A block with more web plates than the two faces of a web take is damaged. */
TEST(ColumnWebTension, PlateCountOfABlock)
{
    ColumnWebTensionRecord w = Bolted_HE280A(100);
    ColumnWebTensionRecord r;
    Column_Web_Tension_Init(&r);
    for (int n : { 0, 1, 2 }) {
        w.n_plates = n;
        EXPECT_EQ(Block_Read(Column_Web_Tension_Read, Block_Written(Column_Web_Tension_Write, &w), &r), 0) << n;
        EXPECT_EQ(r.n_plates, n);
    }
    for (int n : { -1, 3 }) {
        w.n_plates = n;
        EXPECT_EQ(Block_Read(Column_Web_Tension_Read, Block_Written(Column_Web_Tension_Write, &w), &r), 1) << n;
    }
}

}  // namespace
}  // namespace stahl_ec3_komponenten_column_web_tension_test
