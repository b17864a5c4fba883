#include "base/edition.h"
#include "platform/print_symbols.h"
#include "stahl_ec3/komponenten/tstub.h"
#include "stahl_ec3/verdict.h"
#include "stahl_ec3/job.h"
#include "fasteners/capture.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>

namespace stahl_ec3_komponenten_tstub_leff_test {
namespace {

static const double PI = M_PI;

class TStubLeffTest : public ::testing::Test {
protected:
    void SetUp() override { Set_Edition(EDITION_2010); Reset_Messages(); }
    void TearDown() override { Set_Edition(EDITION_2010); }

    /* a column-flange row with m 30, e 40, d_p 37 */
    static TStub Row(int kind)
    {
        TStub t;
        Init_TStub(&t);
        Reset_TStub_Geometry(&t);
        t.element_kind = kind;
        t.bolts_per_row = 2;
        t.m = 30;
        t.e = 40;
        t.single_row = 1;
        return t;
    }
};

TEST_F(TStubLeffTest, DistancesMAndEMin)
{
    /* m = 0.5·(b_f - t_w) - w_s - e */
    EXPECT_NEAR(Compute_TStub_M(0, 200, 10, 12, 40, 0, 0, nullptr, 0), 0.5 * (200 - 10) - 12 - 40, 1e-9);
    EXPECT_NEAR(Compute_TStub_M(0, 100, 10, 12, 40, 0, 0, nullptr, 0), 0.5 * (100 - 10) - 12 - 40, 1e-9);
    EXPECT_NEAR(Compute_TStub_M(0, 200, 10, 12, 40, 0, 33, nullptr, 0), 33, 1e-9);
    EXPECT_NEAR(Compute_TStub_M(2, 200, 10, 12, 40, 25, 0, nullptr, 0), 25, 1e-9);
    /* e_min = e - (b_this - b_other)/2 */
    EXPECT_NEAR(Compute_TStub_E_Min(0, 250, 200, 40, 0, nullptr, 0), 40 - (250 - 200) / 2.0, 1e-9);
    EXPECT_NEAR(Compute_TStub_E_Min(0, 200, 250, 40, 0, nullptr, 0), 40, 1e-9);
    EXPECT_NEAR(Compute_TStub_E_Min(0, 200, 0, 40, 0, nullptr, 0), 40, 1e-9);
    EXPECT_NEAR(Compute_TStub_E_Min(2, 200, 250, 40, 50, nullptr, 0), 50, 1e-9);

    CaptureStream cap;
    Compute_TStub_M(0, 100, 10, 12, 40, 0, 0, cap.Stream(), 2);
    EXPECT_TRUE(cap.Contains("Abstand m \xF3 0  \x88  Fehler")) << cap.Text();
}

TEST_F(TStubLeffTest, GeometryCheckRules)
{
    /* kind 0 always has two bolts per row, no four-bolt restriction */
    TStub t = Row(0);
    t.bolts_per_row = 4;
    t.four_bolt_method = 0;
    EXPECT_EQ(Check_TStub_Geometry(&t, 0, 37, nullptr, 1), 0);
    EXPECT_EQ(t.bolts_per_row, 2);
    EXPECT_EQ(Message_Count(), 0);

    /* kind 1 inner row: e1 = 10 is no free end; as an end row it is an error, also at e1 = 0 */
    t = Row(1);
    t.inner_row = 1;
    t.e1 = 10;
    EXPECT_EQ(Check_TStub_Geometry(&t, 1, 37, nullptr, 0), 0);
    t = Row(1);
    t.end_row = 1;
    t.e1 = 0;
    EXPECT_EQ(Check_TStub_Geometry(&t, 1, 37, nullptr, 0), 1);

    /* kind 2 checks only e1 and m1; flags are completed */
    t = Row(2);
    t.e = 10;
    t.m = 12;
    t.e1 = 50;
    t.m1 = 25;
    t.rows = 3;
    EXPECT_EQ(Check_TStub_Geometry(&t, 2, 37, nullptr, 0), 0);
    EXPECT_EQ(t.rows, 1);
    EXPECT_EQ(t.single_row, 1);
    EXPECT_EQ(t.inner_row, 0);
    EXPECT_EQ(t.next_to_stiffener, 1);

    /* four bolts, model 0, in a group: refused whatever the geometry mode */
    t = Row(1);
    t.bolts_per_row = 4;
    t.four_bolt_method = 0;
    t.rows = 2;
    t.inner_row = 1;
    t.next_to_stiffener = 1;
    t.geometry_mode = 2;
    t.w2 = 60;
    t.p = 70;
    t.m2 = 35;
    CaptureStream cap;
    EXPECT_EQ(Check_TStub_Geometry(&t, 1, 37, cap.Stream(), 0), 1);
    EXPECT_TRUE(cap.Contains("Verfahren ist für Schraubengruppen nicht zugelassen!"));
    t.four_bolt_method = 2;
    EXPECT_EQ(Check_TStub_Geometry(&t, 1, 37, nullptr, 0), 0);

    /* geometry mode 2: line, no box, result 0; mode 0: nothing */
    t = Row(0);
    t.e = 10;
    t.geometry_mode = 2;
    CaptureStream cap2;
    EXPECT_EQ(Check_TStub_Geometry(&t, 0, 37, cap2.Stream(), 1), 0);
    EXPECT_TRUE(cap2.Contains("Abstand der Schraubenachse zum Rand e = 10.0 mm < d\xCE\\p\xCEr/2 = 18.5 mm"));
    EXPECT_EQ(Message_Count(), 0);
    t.geometry_mode = 1;
    EXPECT_EQ(Check_TStub_Geometry(&t, 0, 37, nullptr, 1), 1);
    EXPECT_EQ(Message_Count(), 1);
    t.geometry_mode = 0;
    EXPECT_EQ(Check_TStub_Geometry(&t, 0, 37, nullptr, 0), 0);
}

/* Each rule of the row writes its line with the error mark, its box and
   (for an owner that names its fields) its note from one text: the box
   says what the line says, without the print mark-up. d_p 37. */
struct GeometryRuleCase {
    const char* what;
    void (*set)(TStub* t);
    int kind;
    const char* line;           /* after "Äquivalenter T-Stummel: " */
    const char* box;
};

static const GeometryRuleCase GEOMETRY_RULES[] = {
    {"edge", [](TStub* t) { t->e = 10; }, 0,
     "Abstand der Schraubenachse zum Rand e = 10.0 mm < d\xCE\\p\xCEr/2 = 18.5 mm",
     "Abstand der Schraubenachse zum Rand e = 10.0 mm < dp/2 = 18.5 mm"},
    {"web", [](TStub* t) { t->m = 12; }, 1,
     "Abstand der Schraubenachse zum Steganschnitt m = 12.0 mm < d\xCE\\p\xCEr/2 = 18.5 mm",
     "Abstand der Schraubenachse zum Steganschnitt m = 12.0 mm < dp/2 = 18.5 mm"},
    {"end row without end distance", [](TStub* t) { t->end_row = 1; }, 1,
     "Abstand der Schraubenachse zum freien Rand e\xCE\\1\xCEr = 0.0 mm < d\xCE\\p\xCEr/2 = 18.5 mm",
     "Abstand der Schraubenachse zum freien Rand e1 = 0.0 mm < dp/2 = 18.5 mm"},
    {"stiffener", [](TStub* t) { t->next_to_stiffener = 1; t->m2 = 10; }, 0,
     "Abstand der Schraubenachse zur Steife m\xCE\\2\xCEr = 10.0 mm < d\xCE\\p\xCEr/2 = 18.5 mm",
     "Abstand der Schraubenachse zur Steife m2 = 10.0 mm < dp/2 = 18.5 mm"},
    {"row spacing", [](TStub* t) { t->rows = 2; t->single_row = 0; t->p = 30; }, 0,
     "Abstand der Schraubenachsen untereinander p = 30.0 mm < d\xCE\\p\xCEr = 37.0 mm",
     "Abstand der Schraubenachsen untereinander p = 30.0 mm < dp = 37.0 mm"},
    {"extension toe", [](TStub* t) { t->e1 = 50; t->m1 = 10; }, 2,
     "Abstand der Schraubenachse zum Flanschanschnitt m\xCE\\1\xCEr = 10.0 mm < d\xCE\\p\xCEr/2 = 18.5 mm",
     "Abstand der Schraubenachse zum Flanschanschnitt m1 = 10.0 mm < dp/2 = 18.5 mm"},
    {"bolt spacing", [](TStub* t) { t->bolts_per_row = 4; t->inner_row = 1; t->w2 = 10; }, 1,
     "Abstand der Schraubenachsen nebeneinander w = 10.0 mm < d\xCE\\p\xCEr/2 = 18.5 mm",
     "Abstand der Schraubenachsen nebeneinander w = 10.0 mm < dp/2 = 18.5 mm"},
    {"four bolts away from a stiffener",
     [](TStub* t) { t->bolts_per_row = 4; t->four_bolt_method = 0; t->inner_row = 1; t->w2 = 60; }, 1,
     "4 Schrauben je Schraubenreihe: die Schraubenreihe muss neben einer Steife liegen!",
     "4 Schrauben je Schraubenreihe: die Schraubenreihe muss neben einer Steife liegen!"},
    {"given length 0", [](TStub* t) { t->lengths_given = 1; t->sum_leff_2 = 100; }, 0,
     "wirksame Längen " G_SUM "l\xCE\\eff,1\xCEr " G_LE " 0  oder  " G_SUM "l\xCE\\eff,2\xCEr " G_LE " 0",
     "wirksame Längen " G_SUM "leff,1 " G_LE " 0  oder  " G_SUM "leff,2 " G_LE " 0"},
};

TEST_F(TStubLeffTest, EachGeometryRuleWritesLineBoxAndNoteFromOneText)
{
    for (const GeometryRuleCase& c : GEOMETRY_RULES) {
        SCOPED_TRACE(c.what);
        TStub t = Row(c.kind);
        c.set(&t);
        Reset_Messages();
        CaptureStream cap;
        EXPECT_EQ(Check_TStub_Geometry(&t, c.kind, 37, cap.Stream(), 1), 1);
        const std::string line = std::string("Äquivalenter T-Stummel: ") + c.line + " " + Error_Mark_Markup() + "\n";
        EXPECT_EQ(cap.Text(), line);
        ASSERT_EQ(Message_Count(), 1);
        std::string box;
        for (const std::string& part : kwvtest::Messages()[0].lines)
            box += part;
        EXPECT_EQ(box, std::string("Äquivalenter T-Stummel: ") + c.box);
    }
}

struct LeffCase {
    const char* what;
    int kind, edition, inner, stiff, single;
    double e1, p, m2;
    double cp, nc;
    double e = 40;
};

/* m = 30, e = 40 unless a row gives e; EN 1993-1-8 Tables 6.4 to 6.6;
   α(m 30, e 40, m2 35) = 6.0725 (2010) */
static const double A_35 = 6.0725;
static const LeffCase LEFF_CASES[] = {
    { "cf inner single", 0, EDITION_2010, 1, 0, 1, 0, 0, 0, 2 * PI * 30, 4 * 30 + 1.25 * 40 },
    { "cf outer e1 50", 0, EDITION_2010, 0, 0, 1, 50, 0, 0, 2 * PI * 30, 2 * 30 + 0.625 * 40 + 50 },
    { "cf outer e1 inf", 0, EDITION_2010, 0, 0, 1, 0, 0, 0, 2 * PI * 30, 4 * 30 + 1.25 * 40 },
    { "cf inner group", 0, EDITION_2010, 1, 0, 0, 0, 70, 0, 2 * 70, 70 },
    { "cf outer group e1 50", 0, EDITION_2010, 0, 0, 0, 50, 70, 0, PI * 30 + 70, 50 + 0.5 * 70 },
    { "cf si single", 0, EDITION_2010, 1, 1, 1, 0, 0, 35, 2 * PI * 30, A_35 * 30 },
    { "cf si group", 0, EDITION_2010, 1, 1, 0, 0, 70, 35, PI * 30 + 70, 0.5 * 70 + A_35 * 30 - (2 * 30 + 0.625 * 40) },
    { "cf sa e1 50 2010", 0, EDITION_2010, 0, 1, 1, 50, 0, 35, std::min(2 * PI * 30, PI * 30 + 2 * 50),
      50 + A_35 * 30 - (2 * 30 + 0.625 * 40) },
    { "cf sa e1 inf 2010", 0, EDITION_2010, 0, 1, 1, 0, 0, 35, 2 * PI * 30, 2 * PI * 30 },
    /* 2025: α = 4 + 1.67·(40/30)·(30/35)^(2/3) */
    { "cf sa e1 inf 2025", 0, EDITION_2025, 0, 1, 1, 0, 0, 35, 2 * PI * 30,
      (4 + 1.67 * (40.0 / 30) * pow(30.0 / 35, 2.0 / 3)) * 30 },
    { "ep outer e1 inf 2025 group", 1, EDITION_2025, 0, 0, 0, 0, 70, 0, 2 * 70, 70 },
    { "ep outer e1 inf 2010 group", 1, EDITION_2010, 0, 0, 0, 0, 70, 0, PI * 30 + 70, 2 * 30 + 0.625 * 40 + 0.5 * 70 },
    /* the free end decides l_eff,cp: π·30 + 2·30 = 154.25 < 2π·30 = 188.5;
       e 60, m2 20: α = 8 in both editions (2010: λ1 = 30/90 = 0.333 below
       the α = 8 curve at λ2 = 20/90, 0.408; 2025: 1.67·(60/30)·(30/20)^(2/3)
       = 4.38 > 4); nc = 30 + 8·30 - (2·30 + 0.625·60) = 172.5, in 2025
       below α·m = 240 */
    /* each side of the outer row's bounds: e1 30 below πm/2 and e1 100
       beyond 2m + 0.625e = 85 */
    { "cf outer e1 30", 0, EDITION_2010, 0, 0, 1, 30, 0, 0, PI * 30 + 2 * 30, 2 * 30 + 0.625 * 40 + 30 },
    { "cf outer e1 100", 0, EDITION_2010, 0, 0, 1, 100, 0, 0, 2 * PI * 30, 4 * 30 + 1.25 * 40 },
    { "cf outer group e1 30", 0, EDITION_2010, 0, 0, 0, 30, 70, 0, 2 * 30 + 70, 30 + 0.5 * 70 },
    { "cf outer group e1 100", 0, EDITION_2010, 0, 0, 0, 100, 70, 0, PI * 30 + 70, 2 * 30 + 0.625 * 40 + 0.5 * 70 },
    /* 2025, e1 100 > 2m + 0.625e: α·m below e1 + α·m - 85 */
    { "cf sa e1 100 2025", 0, EDITION_2025, 0, 1, 1, 100, 0, 35, 2 * PI * 30,
      (4 + 1.67 * (40.0 / 30) * pow(30.0 / 35, 2.0 / 3)) * 30 },
    { "cf sa e1 30 2010", 0, EDITION_2010, 0, 1, 1, 30, 0, 20, PI * 30 + 2 * 30,
      30 + 8 * 30 - (2 * 30 + 0.625 * 60), 60 },
    { "cf sa e1 30 2025", 0, EDITION_2025, 0, 1, 1, 30, 0, 20, PI * 30 + 2 * 30,
      30 + 8 * 30 - (2 * 30 + 0.625 * 60), 60 },
};

TEST_F(TStubLeffTest, PatternsMatchTables)
{
    for (const LeffCase& c : LEFF_CASES) {
        Set_Edition(c.edition);
        LeffPatterns lp = {};
        lp.m = 30;
        lp.e = c.e;
        lp.inner_row = c.inner;
        lp.next_to_stiffener = c.stiff;
        lp.single_row = c.single;
        lp.e1 = c.e1;
        lp.p = c.p;
        lp.m2 = c.m2;
        if (c.kind == 0)
            Compute_Leff_Column_Flange(&lp, nullptr, 0);
        else
            Compute_Leff_End_Plate(&lp, nullptr, 0);
        double cp = c.inner ? (c.stiff ? lp.leff_cp_si : lp.leff_cp_i) : (c.stiff ? lp.leff_cp_sa : lp.leff_cp_a);
        double nc = c.inner ? (c.stiff ? lp.leff_nc_si : lp.leff_nc_i) : (c.stiff ? lp.leff_nc_sa : lp.leff_nc_a);
        EXPECT_NEAR(cp, c.cp, 0.02) << c.what;
        EXPECT_NEAR(nc, c.nc, 0.02) << c.what;
    }
}

TEST_F(TStubLeffTest, EndPlateExtension)
{
    /* no rib: cp = min(2π·25, π·25 + w, π·25 + 2·40) = 2π·25 (157.1);
       nc = min(4·25 + 1.25·50, 40 + 2·25 + 0.625·50, 125, 0.5·w + 2·25 + 0.625·50) = 121.25 */
    for (double w : { 100.0, 0.0 }) {
        LeffPatterns lp = {};
        lp.single_row = 1;
        lp.next_to_stiffener = 1;
        lp.m = 30;
        lp.e = 40;
        lp.e1 = 50;
        lp.m_x = 25;
        lp.w = w;
        lp.b_p = 250;
        CaptureStream cap;
        Compute_Leff_End_Plate(&lp, cap.Stream(), 2);
        EXPECT_NEAR(lp.leff_cp_sa, 2 * PI * 25, 1e-9);
        EXPECT_NEAR(lp.leff_nc_sa, 40 + 2 * 25 + 0.625 * 50, 1e-9);
        if (w < 0.1) {
            EXPECT_TRUE(cap.Contains(" = 170.0 mm  mit  ")) << cap.Text();
        }
    }
}

TEST_F(TStubLeffTest, ColumnFlangeGroupWithStiffener)
{
    /* 3 rows, one next to a stiffener, 2010 (α = 6.0725):
       Σcp = (π·30 + 70) + (π·30 + 70) + 2·70; Σnc = (50 + 35) + (35 + α·30 - 85) + 70 */
    TStub t = Row(0);
    t.rows = 3;
    t.single_row = 0;
    t.next_to_stiffener = 1;
    t.e1 = 50;
    t.p = 70;
    t.m2 = 35;
    CaptureStream cap;
    Compute_TStub_Effective_Lengths(&t, 0, 37, cap.Stream(), 2, 0);
    const double cp = 2 * (PI * 30 + 70) + 140, nc = 85 + (35 + A_35 * 30 - 85) + 70;
    EXPECT_NEAR(t.sum_leff_1, std::min(cp, nc), 0.05);
    EXPECT_NEAR(t.sum_leff_2, nc, 0.05);
    EXPECT_TRUE(cap.Contains("l\xCE\\eff,cp,a\xCEr + l\xCE\\eff,cp,si\xCEr + l\xCE\\eff,cp,i\xCEr = 468.5 mm")) << cap.Text();

    /* 2 rows, the second next to a stiffener, e 60, no free end, p 40,
       m2 20, α = 8: Σcp = 2·(π·30 + 40) = 268.5 below
       Σnc = (2·30 + 0.625·60 + 20) + (20 + 8·30 - (2·30 + 0.625·60)) = 280 */
    t = Row(0);
    t.rows = 2;
    t.single_row = 0;
    t.next_to_stiffener = 1;
    t.e = 60;
    t.p = 40;
    t.m2 = 20;
    Compute_TStub_Effective_Lengths(&t, 0, 37, nullptr, 0, 0);
    EXPECT_NEAR(t.sum_leff_1, 2 * (PI * 30 + 40), 1e-9);
    EXPECT_NEAR(t.sum_leff_2, (2 * 30 + 0.625 * 60 + 20) + (20 + 8 * 30 - (2 * 30 + 0.625 * 60)), 1e-9);
}

TEST_F(TStubLeffTest, EndPlateGroupCountsEveryRowOnce)
{
    /* 3 rows without si: a + 2·i = (π·30 + 70 | 2·30 + 25 + 35) + 2·(140 | 70) */
    TStub t = Row(1);
    t.rows = 3;
    t.single_row = 0;
    t.inner_row = 1;
    t.p = 70;
    CaptureStream cap;
    Compute_TStub_Effective_Lengths(&t, 1, 37, cap.Stream(), 2, 0);
    const double cp = PI * 30 + 70 + 2 * 140, nc = (2 * 30 + 0.625 * 40 + 35) + 2 * 70;
    EXPECT_NEAR(t.sum_leff_2, nc, 1e-9);
    EXPECT_NEAR(t.sum_leff_1, std::min(cp, nc), 1e-9);
    EXPECT_TRUE(cap.Contains("l\xCE\\eff,nc,a\xCEr + 2\xCE/.\xCErl\xCE\\eff,nc,i\xCEr = 260.0 mm")) << cap.Text();
}

TEST_F(TStubLeffTest, TStubSingleRowGroupFlagAndGivenLengths)
{
    TStub t = Row(0);
    t.inner_row = 1;
    Compute_TStub_Effective_Lengths(&t, 0, 37, nullptr, 0, 0);
    EXPECT_NEAR(t.sum_leff_1, 4 * 30 + 1.25 * 40, 1e-9);   /* min(170, 188.5) */
    EXPECT_NEAR(t.sum_leff_2, 170, 1e-9);

    /* one row of a group that the owner sums: cp and nc of the row */
    t = Row(0);
    t.inner_row = 1;
    t.single_row = 0;
    t.p = 70;
    Compute_TStub_Effective_Lengths(&t, 0, 37, nullptr, 0, 1);
    EXPECT_NEAR(t.sum_leff_1, 2 * 70, 1e-9);
    EXPECT_NEAR(t.sum_leff_2, 70, 1e-9);

    /* geometry error: both -1 */
    t = Row(0);
    t.e = 10;
    Compute_TStub_Effective_Lengths(&t, 0, 37, nullptr, 0, 0);
    EXPECT_EQ(t.sum_leff_1, -1);
    EXPECT_EQ(t.sum_leff_2, -1);

    t = Row(0);
    t.lengths_given = 1;
    t.sum_leff_1 = 123;
    t.sum_leff_2 = 456;
    Compute_TStub_Effective_Lengths(&t, 0, 37, nullptr, 0, 0);
    EXPECT_EQ(t.sum_leff_1, 123);
    EXPECT_EQ(t.sum_leff_2, 456);
}

TEST_F(TStubLeffTest, FourBoltRows)
{
    /* model 2 extension, b_p 250, w2 60, w3 40, m_x 25, e_x 50: w1 = 250 - 2·100 = 50;
       cp = min(2(π25+60), π25+120+50, π25+200, 4π25) = π·25 + 170; nc = min(..., w2+w3+0.5·w1) = 125 */
    LeffPatterns lp = {};
    lp.single_row = 1;
    lp.next_to_stiffener = 1;
    lp.e = 40;
    lp.w2 = 60;
    lp.e1 = 50;
    lp.m_x = 25;
    lp.b_p = 250;
    CaptureStream cap;
    Compute_Leff_Four_Bolt_Row(&lp, 2, cap.Stream(), 1);
    EXPECT_NEAR(lp.leff_cp_sa, PI * 25 + 120 + 50, 1e-9);
    EXPECT_NEAR(lp.leff_nc_sa, 60 + 40 + 0.5 * 50, 1e-9);
    /* the choice closes its parenthesis */
    EXPECT_TRUE(cap.Contains("l\xCE\\eff,cp,sa\xCEr = min(l\xCE\\eff,cp,1\xCEr, l\xCE\\eff,cp,2\xCEr, l\xCE\\eff,cp,3\xCEr, "
                             "l\xCE\\eff,cp,4\xCEr) = 248.5 mm\n")) << cap.Text();

    /* model 2 extension close to the flange, m_x 10, e_x 20, w2 100, w3 40,
       b_p 340: w1 = 340 - 2·140 = 60;
       cp = min(2(π10+100) = 262.8, π10+200+60 = 291.4, π10+280 = 311.4, 4π·10 = 125.7);
       nc = min(40+25+100 = 165, 20+12.5+100+30 = 162.5, 20+12.5+100+40 = 172.5,
                8·10+2.5·20 = 130, 100+40+30 = 170) */
    LeffPatterns near = lp;
    near.m_x = 10;
    near.e1 = 20;
    near.w2 = 100;
    near.b_p = 340;
    Compute_Leff_Four_Bolt_Row(&near, 2, nullptr, 0);
    EXPECT_NEAR(near.leff_cp_sa, 4 * PI * 10, 1e-9);
    EXPECT_NEAR(near.leff_nc_sa, 8 * 10 + 2.5 * 20, 1e-9);

    /* model 1 extension, the same row with a stiffener b_st, a_st:
       nc = min(4·25 + 1.25·50 + 60 = 222.5, 2·25 + 0.625·50 + 60 + 0.5·50 = 166.25,
                2·25 + 0.625·50 + 60 + 40 = 181.25, min(0.5·b_p, 0.5·b_st + 0.8·√2·a_st));
       cp = min(277.1, 248.5, 278.5, 0.5π·25 + 60 + 40 + 50 = 189.3,
                0.5π·25 + 60 + 0.5·50 + 50 = 174.3, π·25 + 60 + 2·50 = 238.5) */
    struct ExtensionCase { double b_st, a_st, nc; };
    const ExtensionCase EXTENSIONS[] = {
        { 100, 5, 0.5 * 100 + 0.8 * std::sqrt(2.0) * 5 },     /* 55.66 mm */
        { 300, 5, 0.5 * 250 },                                /* 0.5·b_p = 125 < 155.66 */
    };
    for (const ExtensionCase& c : EXTENSIONS) {
        LeffPatterns ex = lp;
        ex.b_st = c.b_st;
        ex.a_st = c.a_st;
        Compute_Leff_Four_Bolt_Row(&ex, 1, nullptr, 0);
        EXPECT_NEAR(ex.leff_nc_sa, c.nc, 1e-9) << c.b_st;
        EXPECT_NEAR(ex.leff_cp_sa, 0.5 * PI * 25 + 60 + 0.5 * 50 + 50, 1e-9) << c.b_st;
    }

    /* model 1, si single, m 30, w2 60, w3 40, m2 35: nc = 253.8 */
    LeffPatterns si = {};
    si.single_row = 1;
    si.inner_row = 1;
    si.next_to_stiffener = 1;
    si.m = 30;
    si.e = 40;
    si.w2 = 60;
    si.m2 = 35;
    Compute_Leff_Four_Bolt_Row(&si, 1, nullptr, 0);
    EXPECT_NEAR(si.leff_nc_si, 253.8, 0.05);
    EXPECT_NEAR(si.leff_cp_si, std::min(2 * (PI * 30 + 60), PI * 30 + 200), 1e-9);

    /* model 0, si single, m 30, w2 60, w3 40, m2 35: cp = 4π·30 = 377.0 mm;
       nc = α·m, α of m 30, e = w2 + w3 = 100, m2 35 (2010: λ1 = 30/130 = 0.231
       below the α = 8 curve at λ2 = 35/130, 0.355): 8·30 */
    LeffPatterns m0 = si;
    CaptureStream cap0;
    Compute_Leff_Four_Bolt_Row(&m0, 0, cap0.Stream(), 1);
    EXPECT_NEAR(m0.leff_cp_si, 4 * PI * 30, 1e-9);
    EXPECT_NEAR(m0.leff_nc_si, 8 * 30, 1e-9);
    EXPECT_TRUE(cap0.Contains("l\xCE\\eff,cp,si\xCEr = l\xCE\\eff,cp\xCEr = 4\xCE/.\xCEr" G_PI "\xCE/.\xCErm = 377.0 mm\n"))
        << cap0.Text();

    /* model 0 outside its cases: nothing */
    LeffPatterns in = {};
    in.single_row = 1;
    in.inner_row = 1;
    in.m = 30;
    in.e = 40;
    in.w2 = 60;
    Compute_Leff_Four_Bolt_Row(&in, 0, nullptr, 0);
    EXPECT_EQ(in.leff_cp_i, 0);
    EXPECT_EQ(in.leff_nc_i, 0);
}

/* Rows of four bolts, each pattern of each minimum made to decide by its
   own row (m, w2, w3 = e, p, e1, m2 in mm; the extension row with m_x,
   e_x = e1, w1 = b_p - 2(w2 + w3)). Every other length of the record stays
   0. α of a row beside a stiffener: 2010 with e = w2 + w3 = 100, m 30,
   m2 35: λ1 = 30/130 = 0.231 lies below the α = 8 curve at λ2 = 35/130
   (0.355), likewise m 10, e 70, m2 12 (λ1 0.125 below 0.527): α = 8; 2025:
   α = 4 + 1.67·(e/m)·(m/m2)^(2/3). */
struct FourBoltCase {
    const char* what;
    int method, edition, inner, stiff, single;
    double m, w2, w3, p, e1, m2;
    double m_x, b_p, b_st, a_st;
    double cp, nc;
};

static const double ALPHA_4B_2025 = 4 + 1.67 * (50.0 / 30) * std::pow(30.0 / 35, 2.0 / 3);    /* 6.5115 */

static const FourBoltCase FOUR_BOLT_CASES[] = {
    /* i, single: cp = min(4πm, 2(πm + w2), πm + 2(w2 + w3)), nc = 4m + 1.25(w2 + w3) */
    { "i single 4pi m", 2, EDITION_2010, 1, 0, 1, 10, 40, 30, 0, 0, 0, 0, 0, 0, 0,
      4 * PI * 10, 4 * 10 + 1.25 * 70 },                                    /* 125.7 < 142.8, 171.4 */
    { "i single 2(pi m + w2)", 2, EDITION_2010, 1, 0, 1, 30, 20, 80, 0, 0, 0, 0, 0, 0, 0,
      2 * (PI * 30 + 20), 4 * 30 + 1.25 * 100 },                            /* 228.5 < 377.0, 294.2 */
    { "i single pi m + 2(w2 + w3)", 2, EDITION_2010, 1, 0, 1, 30, 20, 30, 0, 0, 0, 0, 0, 0, 0,
      PI * 30 + 2 * 50, 4 * 30 + 1.25 * 50 },                               /* 194.2 < 228.5, 377.0 */
    /* a, single: cp = min(4πm, 2πm + 2w2) (with w3: 2π·30 + 160 = 348.5),
       nc = min(4m + 1.25(w2 + w3), 2m + 0.625(w2 + w3) + e1) */
    { "a single 2pi m + 2 w2, e1 far", 2, EDITION_2010, 0, 0, 1, 30, 20, 80, 0, 200, 0, 0, 0, 0, 0,
      2 * PI * 30 + 2 * 20, 4 * 30 + 1.25 * 100 },                          /* 228.5 < 377.0; 245 < 322.5 */
    { "a single 4pi m, e1 near", 2, EDITION_2010, 0, 0, 1, 10, 40, 30, 0, 20, 0, 0, 0, 0, 0,
      4 * PI * 10, 2 * 10 + 0.625 * 70 + 20 },                              /* 125.7 < 142.8; 83.75 < 127.5 */
    /* si, single, model 2: cp as i; nc = min(α·m, 4m + 1.25(w2 + w3)) */
    { "si single 2025 4m + 1.25(w2 + w3)", 2, EDITION_2025, 1, 1, 1, 30, 20, 30, 0, 0, 35, 0, 0, 0, 0,
      PI * 30 + 2 * 50, 4 * 30 + 1.25 * 50 },                               /* 182.5 < α·m = 195.35 */
    { "si single 2010 alpha m", 2, EDITION_2010, 1, 1, 1, 30, 60, 40, 0, 0, 35, 0, 0, 0, 0,
      PI * 30 + 2 * 100, 8 * 30 },                                          /* 240 < 245; cp 294.2 < 308.5 */
    { "si single 2010 2(pi m + w2)", 2, EDITION_2010, 1, 1, 1, 30, 20, 80, 0, 0, 35, 0, 0, 0, 0,
      2 * (PI * 30 + 20), 8 * 30 },
    { "si single 2010 4pi m", 2, EDITION_2010, 1, 1, 1, 10, 40, 30, 0, 0, 12, 0, 0, 0, 0,
      4 * PI * 10, 8 * 10 },                                                /* 80 < 127.5 */
    /* 2025 without m2 there is no α: no lengths at all */
    { "si single 2025 no m2", 2, EDITION_2025, 1, 1, 1, 30, 20, 30, 0, 0, 0, 0, 0, 0, 0, 0, 0 },
    /* si, single, model 1: cp = min(2(πm + w2), πm + 2(w2 + w3)); nc of the
       yield lines (depends on w2 + w3 only: 253.8 as for 60/40) */
    { "si single model 1 2(pi m + w2)", 1, EDITION_2010, 1, 1, 1, 30, 20, 80, 0, 0, 35, 0, 0, 0, 0,
      2 * (PI * 30 + 20), 253.83 },                                         /* 228.5 < 294.2 */
    /* models 0 and 1 away from a stiffener: nothing */
    { "i single model 1", 1, EDITION_2010, 1, 0, 1, 30, 20, 80, 0, 0, 0, 0, 0, 0, 0, 0, 0 },
    { "a group model 0", 0, EDITION_2010, 0, 0, 0, 30, 20, 80, 50, 100, 0, 0, 0, 0, 0, 0, 0 },
    /* extension, model 2: cp1 = 2(πm_x + w2), cp2 = πm_x + 2w2 + w1,
       cp3 = πm_x + 2(w2 + w3), cp4 = 4πm_x; nc1 = 4m_x + 1.25e_x + w2,
       nc2 = 2m_x + 0.625e_x + w2 + 0.5w1, nc3 = 2m_x + 0.625e_x + w2 + w3,
       nc4 = 8m_x + 2.5e_x, nc5 = w2 + w3 + 0.5w1 */
    /* w1 150: cp 185.7 < 202.8, 251.3, 272.8; nc 128.75 < 145, 147.5, 163.75, 235 */
    { "sa model 2 cp1 nc3", 2, EDITION_2010, 0, 1, 1, 0, 30, 40, 0, 30, 0, 20, 290, 0, 0,
      2 * (PI * 20 + 30), 2 * 20 + 0.625 * 30 + 30 + 40 },
    /* w1 100: cp 234.2 < 248.5, 254.2, 377.0; nc 120 < 155, 165, 200, 340 */
    { "sa model 2 cp3 nc5", 2, EDITION_2010, 0, 1, 1, 0, 30, 40, 0, 40, 0, 30, 240, 0, 0,
      PI * 30 + 2 * (30 + 40), 30 + 40 + 0.5 * 100 },
    /* w1 150: nc 147.5 < 158.75, 163.75, 175, 235 */
    { "sa model 2 nc1", 2, EDITION_2010, 0, 1, 1, 0, 30, 70, 0, 30, 0, 20, 350, 0, 0,
      2 * (PI * 20 + 30), 4 * 20 + 1.25 * 30 + 30 },
    /* w1 100: nc 138.75 < 147.5, 160, 168.75, 235 */
    { "sa model 2 nc2", 2, EDITION_2010, 0, 1, 1, 0, 30, 80, 0, 30, 0, 20, 320, 0, 0,
      2 * (PI * 20 + 30), 2 * 20 + 0.625 * 30 + 30 + 0.5 * 100 },
    /* extension, model 1: cp4 = 0.5πm_x + w2 + w3 + e_x, cp5 = 0.5πm_x + w2
       + 0.5w1 + e_x, cp6 = πm_x + w2 + 2e_x beside cp1 to cp3; nc4 =
       min(0.5b_p, 0.5b_st + 0.8√2·a_st) beside nc1 to nc3; b_st 400, a_st 10 */
    /* w1 300: cp 121.4 < 162.8, 172.8, 185.7; nc 115 < 160, 200, 245 */
    { "sa model 1 cp4 nc3", 1, EDITION_2010, 0, 1, 1, 0, 30, 20, 0, 40, 0, 20, 400, 400, 10,
      0.5 * PI * 20 + 30 + 20 + 40, 2 * 20 + 0.625 * 40 + 30 + 20 },
    /* w1 150: cp 132.8 < 151.4, 156.4, 185.7; nc 135 < 152.5, 157.5, 175 */
    { "sa model 1 cp6 nc1", 1, EDITION_2010, 0, 1, 1, 0, 30, 70, 0, 20, 0, 20, 350, 400, 10,
      PI * 20 + 30 + 2 * 20, 4 * 20 + 1.25 * 20 + 30 },
    /* w1 160: cp 102.8 < 195.7, 211.4, 215.7; nc 160 < 170, 190, 200 */
    { "sa model 1 cp1 nc1", 1, EDITION_2010, 0, 1, 1, 0, 20, 100, 0, 80, 0, 10, 400, 400, 10,
      2 * (PI * 10 + 20), 4 * 10 + 1.25 * 80 + 20 },
    /* w1 100: cp 141.4 < 152.8, 171.4, 185.7; nc 138.75 < 147.5, 160, 168.75 */
    { "sa model 1 cp5 nc2", 1, EDITION_2010, 0, 1, 1, 0, 30, 80, 0, 30, 0, 20, 320, 400, 10,
      0.5 * PI * 20 + 30 + 0.5 * 100 + 30, 2 * 20 + 0.625 * 30 + 30 + 0.5 * 100 },
    /* rows in a group, model 2 only */
    /* i: cp = min(2πm + 2w2 + 2p, πm + 2(w2 + w3) + p), nc = 4m + 1.25(w2 + w3) + p */
    { "i group 2pi m + 2w2 + 2p", 2, EDITION_2010, 1, 0, 0, 30, 20, 80, 50, 0, 0, 0, 0, 0, 0,
      2 * PI * 30 + 2 * 20 + 2 * 50, 4 * 30 + 1.25 * 100 + 50 },            /* 328.5 < 344.2 */
    { "i group pi m + 2(w2 + w3) + p", 2, EDITION_2010, 1, 0, 0, 30, 20, 30, 50, 0, 0, 0, 0, 0, 0,
      PI * 30 + 2 * 50 + 50, 4 * 30 + 1.25 * 50 + 50 },                     /* 244.2 < 328.5 */
    /* a: cp = min(2πm + 2w2 + 2p, 2πm + 4e1 + 4p, πm + 2e1 + 2p + w2),
       nc = 2m + 0.625(w2 + w3) + e1 */
    { "a group 2pi m + 2w2 + 2p", 2, EDITION_2010, 0, 0, 0, 30, 20, 80, 50, 100, 0, 0, 0, 0, 0,
      2 * PI * 30 + 2 * 20 + 2 * 50, 2 * 30 + 0.625 * 100 + 100 },          /* 328.5 < 414.2, 788.5 */
    { "a group 2pi m + 4e1 + 4p", 2, EDITION_2010, 0, 0, 0, 10, 120, 30, 20, 10, 0, 0, 0, 0, 0,
      2 * PI * 10 + 4 * 10 + 4 * 20, 2 * 10 + 0.625 * 150 + 10 },           /* 182.8 < 211.4, 342.8 */
    { "a group pi m + 2e1 + 2p + w2", 2, EDITION_2010, 0, 0, 0, 30, 20, 80, 50, 30, 0, 0, 0, 0, 0,
      PI * 30 + 2 * 30 + 2 * 50 + 20, 2 * 30 + 0.625 * 100 + 30 },          /* 274.2 < 328.5, 508.5 */
    /* si: cp as i, nc = α·m + p */
    { "si group 2pi m + 2w2 + 2p", 2, EDITION_2010, 1, 1, 0, 30, 20, 80, 50, 0, 35, 0, 0, 0, 0,
      2 * PI * 30 + 2 * 20 + 2 * 50, 8 * 30 + 50 },                         /* 328.5 < 344.2 */
    { "si group pi m + 2(w2 + w3) + p", 2, EDITION_2010, 1, 1, 0, 30, 60, 40, 50, 0, 35, 0, 0, 0, 0,
      PI * 30 + 2 * 100 + 50, 8 * 30 + 50 },                                /* 344.2 < 408.5 */
    /* an extension in a group: nothing */
    { "sa group", 2, EDITION_2010, 0, 1, 0, 30, 20, 80, 50, 30, 35, 20, 320, 400, 10, 0, 0 },
};

TEST_F(TStubLeffTest, FourBoltRowsEachPatternDecides)
{
    /* the 2025 row beside a stiffener: α·m = 195.35 above 4m + 1.25(w2 + w3) = 182.5 */
    EXPECT_NEAR(ALPHA_4B_2025 * 30, 195.35, 0.01);
    for (const FourBoltCase& c : FOUR_BOLT_CASES) {
        Set_Edition(c.edition);
        LeffPatterns lp = {};
        lp.inner_row = c.inner;
        lp.next_to_stiffener = c.stiff;
        lp.single_row = c.single;
        lp.m = c.m;
        lp.w2 = c.w2;
        lp.e = c.w3;
        lp.p = c.p;
        lp.e1 = c.e1;
        lp.m2 = c.m2;
        lp.m_x = c.m_x;
        lp.b_p = c.b_p;
        lp.b_st = c.b_st;
        lp.a_st = c.a_st;
        Compute_Leff_Four_Bolt_Row(&lp, c.method, nullptr, 0);
        const double cp = c.inner ? (c.stiff ? lp.leff_cp_si : lp.leff_cp_i) : (c.stiff ? lp.leff_cp_sa : lp.leff_cp_a);
        const double nc = c.inner ? (c.stiff ? lp.leff_nc_si : lp.leff_nc_i) : (c.stiff ? lp.leff_nc_sa : lp.leff_nc_a);
        EXPECT_NEAR(cp, c.cp, 0.01) << c.what;
        EXPECT_NEAR(nc, c.nc, 0.01) << c.what;
        /* the other cases' lengths stay 0 */
        const double all = lp.leff_cp_i + lp.leff_nc_i + lp.leff_cp_si + lp.leff_nc_si + lp.leff_cp_a + lp.leff_nc_a +
                           lp.leff_cp_sa + lp.leff_nc_sa;
        EXPECT_NEAR(all, cp + nc, 1e-9) << c.what;
    }
}

/* The extension row without a rib, each term deciding in turn:
   l_eff,cp = min(2πm_x, πm_x + w, πm_x + 2e),
   l_eff,nc = min(4m_x + 1.25e_x, e + 2m_x + 0.625e_x, 0.5b_p, 0.5w + 2m_x + 0.625e_x). */
TEST_F(TStubLeffTest, EndPlateExtensionEachTermDecides)
{
    struct Case { double m_x, e_x, e, w, b_p, cp, nc; };
    const Case CASES[] = {
        /* 4·10 + 1.25·20 = 65 against 112.5, 150, 132.5; cp 2π·10 */
        { 10, 20, 80, 200, 300, 2 * PI * 10, 4 * 10 + 1.25 * 20 },
        /* 20 + 2·30 + 0.625·40 = 105 against 170, 200, 185; cp π·30 + 2·20 */
        { 30, 40, 20, 200, 400, PI * 30 + 2 * 20, 20 + 2 * 30 + 0.625 * 40 },
        /* 0.5·200 = 100 against 170, 165, 185; cp 2π·30 */
        { 30, 40, 80, 200, 200, 2 * PI * 30, 0.5 * 200 },
        /* 0.5·60 + 2·30 + 0.625·40 = 115 against 170, 165, 150 (with w for 0.5w: 145);
           cp π·30 + 60 */
        { 30, 40, 80, 60, 300, PI * 30 + 60, 0.5 * 60 + 2 * 30 + 0.625 * 40 },
    };
    for (int ed : { EDITION_2010, EDITION_2025 }) {
        Set_Edition(ed);
        for (const Case& c : CASES) {
            LeffPatterns lp = {};
            lp.single_row = 1;
            lp.next_to_stiffener = 1;
            lp.m = 30;
            lp.e = c.e;
            lp.e1 = c.e_x;
            lp.m_x = c.m_x;
            lp.w = c.w;
            lp.b_p = c.b_p;
            Compute_Leff_End_Plate(&lp, nullptr, 0);
            EXPECT_NEAR(lp.leff_cp_sa, c.cp, 1e-9) << c.m_x << " " << c.e << " " << c.w << " " << c.b_p;
            EXPECT_NEAR(lp.leff_nc_sa, c.nc, 1e-9) << c.m_x << " " << c.e << " " << c.w << " " << c.b_p;
        }
    }
}

/* The extension row with a rib. 2010: l_eff,cp = min(2πm_x, πm_x + 2e),
   l_eff,nc = min(4m_x + 1.25e_x, e + 2m_x + 0.625e_x). 2025 (m and α of
   the row; α from the row's own curve, read back): l_eff,cp = min(2πm,
   πm + 2e_x), l_eff,nc = min(αm - (2m + 0.625e) + e_x, αm). */
TEST_F(TStubLeffTest, EndPlateExtensionWithRibEachTermDecides)
{
    struct Case { int edition; double m_x, e_x, e; };
    const Case CASES[] = {
        /* 2010, m_x 30, e_x 40: e 80: cp 2π·30 = 188.5 < 254.2, nc 165 < 170 */
        { EDITION_2010, 30, 40, 80 },
        /* e 200: nc 4·30 + 1.25·40 = 170 < 285 */
        { EDITION_2010, 30, 40, 200 },
        /* e 20: cp π·30 + 40 = 134.2 < 188.5 */
        { EDITION_2010, 30, 40, 20 },
        /* 2025, m 30 (m_x 25 only for α), e 40: e_x 20 and 50 against e_x
           beyond 2m + 0.625e = 85 */
        { EDITION_2025, 25, 20, 40 },
        { EDITION_2025, 25, 50, 40 },
        { EDITION_2025, 25, 150, 40 },
    };
    for (const Case& c : CASES) {
        Set_Edition(c.edition);
        LeffPatterns lp = {};
        lp.single_row = 1;
        lp.next_to_stiffener = 1;
        lp.rib = 1;
        lp.m = 30;
        lp.e = c.e;
        lp.e1 = c.e_x;
        lp.m_x = c.m_x;
        lp.b_p = 300;
        Compute_Leff_End_Plate(&lp, nullptr, 0);
        double cp, nc;
        if (c.edition == EDITION_2010) {
            cp = std::min(2 * PI * c.m_x, PI * c.m_x + 2 * c.e);
            nc = std::min(4 * c.m_x + 1.25 * c.e_x, c.e + 2 * c.m_x + 0.625 * c.e_x);
        } else {
            const double a = lp.alpha, m = 30;
            ASSERT_GT(a, 0.001);
            cp = std::min(2 * PI * m, PI * m + 2 * c.e_x);
            nc = std::min(a * m - (2 * m + 0.625 * c.e) + c.e_x, a * m);
        }
        EXPECT_NEAR(lp.leff_cp_sa, cp, 1e-9) << c.edition << " " << c.e_x << " " << c.e;
        EXPECT_NEAR(lp.leff_nc_sa, nc, 1e-9) << c.edition << " " << c.e_x << " " << c.e;
    }
}

}  // namespace
}  // namespace stahl_ec3_komponenten_tstub_leff_test
