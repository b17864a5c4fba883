#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "base/edition.h"
#include "stahl_ec3/komponenten/block_text.h"
#include "stahl_ec3/komponenten/end_plate.h"
#include "stahl_ec3/komponenten/weld_throat.h"
#include "stahl_ec3/prtctrl.h"
#include "stahl_ec3/verdict.h"
#include "support/print_capture.h"
#include "support/edition_scope.h"

namespace stahl_ec3_komponenten_end_plate_test {
namespace {

namespace {

/* Defaults (HE 280 A beam, plate 20 x 280 x 400 S235, M20 10.9, e1 40,
   h_pü 80, e2 70, p 95) with the partial factors of the annex defaults. */
EndPlateRecord Sample()
{
    EndPlateRecord r;
    End_Plate_Defaults(&r);
    r.std_factors = 0;
    r.gamma_M0 = 1.0;
    r.gamma_M2 = 1.25;
    r.gamma_M7 = 1.1;
    return r;
}

/* A beam given by its dimensions instead of a profile. */
EndPlateRecord Sample_Given_Beam(double h_b)
{
    EndPlateRecord r = Sample();
    r.beam_source = 0;
    r.h_b = h_b;
    r.t_fb = r.t_fb2 = 13;
    r.t_wb = 8;
    r.b_fb = 280;
    return r;
}

std::string Checked(EndPlateRecord* r, int* result)
{
    PrintCapture cap;
    *result = End_Plate_Check(r, cap.Stream(), 0, 0);
    End_Print_List_Text(cap.Stream());
    return cap.Text();
}

std::string Computed(EndPlateRecord* r, int detail, int* result)
{
    PrintCapture cap;
    *result = End_Plate_Compute(r, cap.Stream(), detail);
    End_Print_List_Text(cap.Stream());
    return cap.Text();
}

std::string Protocol(EndPlateRecord* r, int info = 0)
{
    PrintCapture cap;
    End_Plate_Print_Input(r, cap.Stream(), info);
    End_Print_List_Text(cap.Stream());
    return cap.Text();
}

/* Hand values of the defaults. f_y 235, t_p 20, γM0 1.0; two bolts M20 10.9:
   ΣF_t,Rd = 2·0.9·1000·244.8/1.25. */
const double LEG = 0.8 * std::sqrt(2.0);
const double SUM_FT = 2 * 0.9 * 1000 * 244.8 / 1.25;
const double MPL = 0.25 * 20 * 20 * 235 / 1.0;          /* per mm of l_eff */

/* Mode 2 of EN 1993-1-8 Table 6.2: (2 M_pl,2 + n ΣF_t,Rd) / (m + n). */
double Mode_2(double leff, double m, double n)
{
    return (2 * MPL * leff + n * SUM_FT) / (m + n);
}

} // namespace

TEST(EndPlate, DefaultsFillTheRecord)
{
    EndPlateRecord r;
    End_Plate_Defaults(&r);
    EXPECT_EQ(r.n_rows, 2);
    EXPECT_EQ(r.n_group_rows, 2);
    EXPECT_EQ(r.n_sr, 2);
    EXPECT_DOUBLE_EQ(r.e1, 40);
    EXPECT_DOUBLE_EQ(r.h_pu, 80);
    EXPECT_DOUBLE_EQ(r.b_fc, 280);
    EXPECT_DOUBLE_EQ(r.t_fc, 20);
    EXPECT_DOUBLE_EQ(r.p[0], 95);
    EXPECT_DOUBLE_EQ(r.p[1], 80);
    EXPECT_DOUBLE_EQ(r.p[MAX_BOLT_ROWS - 1], 0);
    EXPECT_EQ(r.row_bolts[0], 2);
    EXPECT_EQ(r.row_kind[18], 1);
    EXPECT_EQ(r.row_bolts[MAX_BOLT_ROWS - 1], 0);
    /* both flange welds of the new component: a_f2 = a_f */
    EXPECT_DOUBLE_EQ(r.a_f2, 7);
    /* the beam's dimensions come from HE 280 A */
    EXPECT_NEAR(r.t_fb, 13, 1e-6);
    EXPECT_NEAR(r.t_wb, 8, 1e-6);
    EXPECT_NEAR(r.h_b, 270, 1e-6);
    EXPECT_EQ(r.first_g[0], -1);
    EXPECT_EQ(r.all_groups, 2);
    EXPECT_EQ(r.alternative_method, 1);
    EXPECT_EQ(r.check_corresponding_row, 1);
}

TEST(EndPlate, DefaultsComputeTheOverhangRowAndTheRowBetweenTheFlanges)
{
    EditionScope ed(EDITION_2010);
    EndPlateRecord r = Sample();
    ASSERT_EQ(End_Plate_Check(&r, nullptr, 0, 0), 0);
    int result = -1;
    std::string text = Computed(&r, DETAIL_STANDARD, &result);
    EXPECT_EQ(result, 0);

    /* overhang: m_x = (h_pü - e1) - 0.8√2 a_f; l_eff = b_p/2 = 140, n = e_x = 40 */
    const double m_x = 40 - LEG * 7;
    EXPECT_NEAR(r.m_row[0], m_x, 1e-5);
    EXPECT_NEAR(r.leff_row[0], 140.0, 0.05);
    EXPECT_NEAR(r.leff_min_row[0], 140.0, 0.05);
    EXPECT_NEAR(r.F_row[0], Mode_2(140, m_x, 40), 1.0);            /* 286.91 kN */

    /* row 2: m = (b_p - t_wb)/2 - 0.8√2 a_w - e; m2 to the tension flange's weld toe;
       α = 6.953 (Figure 6.11): Σl_eff,2 = α m, n = e = 70 */
    const double m = (280 - 8) / 2.0 - LEG * 4 - 70;
    const double m2 = 135 - (80 + 13 / 2.0) - (13 / 2.0 + LEG * 7);
    EXPECT_NEAR(r.m_row[1], m, 1e-5);           /* the profile data are single precision */
    EXPECT_NEAR(r.m2_row[1], m2, 1e-5);
    EXPECT_NEAR(r.F_row[1], Mode_2(6.953 * m, m, 70), 20.0);         /* 340.49 kN */
    EXPECT_NEAR(r.leff_row[1], 2 * M_PI * m, 0.05);                  /* 386.3 mm */
    EXPECT_NEAR(r.leff_min_row[1], 2 * M_PI * m, 0.05);              /* below α·m */

    /* no groups: only one row below the overhang */
    EXPECT_EQ(r.first_g[0], -1);
    EXPECT_DOUBLE_EQ(r.F_group, 0);

    EXPECT_TRUE(Contains(text, "Tragfähigkeit und effektive Länge eines Stirnblechs mit Biegung (Überstand)\n")) << text;
    EXPECT_TRUE(Contains(text, "F╬\\t,ep,Rd,1╬r = 286.91 kN,  l╬\\eff,1╬r = 140.0 mm\n")) << text;
    EXPECT_TRUE(Contains(text, "F╬\\ep,Rd,2╬r = 340.49 kN,  l╬\\eff,2╬r = 386.3 mm\n")) << text;
    EXPECT_TRUE(Contains(text, "╬HTeil des Stirnblechs zwischen den Trägerflanschen\n")) << text;

    /* the short list names the row between the flanges a further one */
    text = Computed(&r, DETAIL_MINIMAL, &result);
    EXPECT_TRUE(Contains(text, "eines Stirnblechs mit Biegung (je weitere Schraubenreihe):\n")) << text;
    EXPECT_FALSE(Contains(text, "Überstehender Teil")) << text;

    /* a column flange b_fc 200 narrower than the plate b_p 280: row 2's
       bolts stand e_min = e - (b_p - b_fc)/2 = 70 - 40 = 30 mm from the
       column flange's edge, n = min(e_min, 1.25m) = 30; mode 2 with
       Σl_eff,2 = α·m (α = 6.953) governs: 335.23 kN (mode 3 352.51 kN) */
    r.b_fc = 200;
    ASSERT_EQ(End_Plate_Check(&r, nullptr, 0, 0), 0);
    text = Computed(&r, DETAIL_FULL, &result);
    EXPECT_EQ(result, 0) << text;
    EXPECT_TRUE(Contains(text, "n = min(e╬\\min╬r,1.25╬/.╬rm) = 30.0 mm,  e╬\\min╬r = 30.0 mm")) << text;
    EXPECT_NEAR(r.F_row[1], Mode_2(6.953 * m, m, 70 - (280 - 200) / 2.0), 100.0);    /* 335.23 kN */
    EXPECT_TRUE(Contains(text, "F╬\\ep,Rd,2╬r = 335.23 kN")) << text;
}

/* The plate's own grade and each partial factor its own: plate S355 on the
   S235 beam, γM0 1.05, γM2 1.3. Overhang row, mode 2 of Table 6.2 governs:
   (2·0.25·140·20²·355/1.05 + 40·2·0.9·1000·244.8/1.3)/(m_x + 40) = 319.53 kN
   (mode 3 ΣF_t,Rd = 338.95 kN). */
TEST(EndPlate, OverhangRowTakesThePlatesGradeAndItsOwnFactors)
{
    EditionScope ed(EDITION_2010);
    EndPlateRecord r = Sample();
    r.gamma_M0 = 1.05;
    r.gamma_M2 = 1.3;
    r.plate.material.grade_index = 2;
    ASSERT_EQ(End_Plate_Check(&r, nullptr, 0, 0), 0);
    int result = -1;
    const std::string text = Computed(&r, DETAIL_STANDARD, &result);
    EXPECT_EQ(result, 0);
    const double m_x = 40 - LEG * 7;
    const double M_pl = 0.25 * 140 * 20 * 20 * 355 / 1.05;
    const double sum_F_t = 2 * 0.9 * 1000 * 244.8 / 1.3;
    const double F = (2 * M_pl + 40 * sum_F_t) / (m_x + 40);
    ASSERT_LT(F, sum_F_t);
    EXPECT_NEAR(r.F_row[0], F, 1.0) << text;
    EXPECT_EQ(r.plate.material.grade_index, 2);
}

TEST(EndPlate, MissingCorrespondingRowHalvesTheOverhangOrIsReported)
{
    EditionScope ed(EDITION_2010);
    /* row 2 at 40 + 200 = 240: y = 240 - (80 + 13) = 147, x = 40, |y - x| = 107 > 40 */
    EndPlateRecord r = Sample();
    r.p[0] = 200;
    ASSERT_EQ(End_Plate_Check(&r, nullptr, 0, 0), 0);
    int result = -1;
    Computed(&r, DETAIL_STANDARD, &result);
    const double full = Mode_2(140, 40 - LEG * 7, 40);
    EXPECT_NEAR(r.F_row[0], 0.5 * full, 1.0);

    r.check_corresponding_row = 0;
    std::string text = Computed(&r, DETAIL_STANDARD, &result);
    EXPECT_NEAR(r.F_row[0], full, 1.0);
    EXPECT_TRUE(Contains(text, "T-Stummel-Modell: korrespondierende Schraubenreihe nicht vorhanden (107.00 > 40.00) "))
        << text;

    /* the rows' edge distances may differ by 0.25·e_1 at most: the overhang row of two
       inner bolts of a four-bolt layout stands at e_1 = e + w2 = 40 + 40 = 80, the next
       row of four at e_2 = 40; |e_2 - e_1| = 40 > 0.25·80 = 20 */
    r = Sample();
    r.check_corresponding_row = 0;
    r.n_sr = 4;
    r.e2 = 40;
    r.w2 = 40;
    r.row_bolts[0] = 2;
    r.row_kind[0] = 1;
    r.row_bolts[1] = 4;
    ASSERT_EQ(End_Plate_Check(&r, nullptr, 0, 0), 0);
    text = Computed(&r, DETAIL_STANDARD, &result);
    EXPECT_TRUE(Contains(text, "T-Stummel-Modell: korrespondierende Schraubenreihe nicht vorhanden (40.00 > 20.00) "))
        << text;

    /* in 2025 the test is made only on request */
    EditionScope ed25(EDITION_2025);
    text = Computed(&r, DETAIL_STANDARD, &result);
    EXPECT_FALSE(Contains(text, "korrespondierende")) << text;
}

TEST(EndPlate, RowWithoutBoltsGivesZeroButTheGroupCounts)
{
    EditionScope ed(EDITION_2010);
    EndPlateRecord r = Sample();
    r.n_rows = r.n_group_rows = 3;
    r.row_bolts[2] = 0;
    ASSERT_EQ(End_Plate_Check(&r, nullptr, 0, 0), 0);
    ASSERT_EQ(r.row_bolts[2], 0);
    int result = -1;
    std::string text = Computed(&r, DETAIL_STANDARD, &result);
    EXPECT_TRUE(Contains(text, "╬HWiderstand = 0 ")) << text;
    /* one group of rows 2 and 3, computed */
    EXPECT_EQ(r.first_g[0], 1);
    EXPECT_EQ(r.last_g[0], 2);
    EXPECT_GT(r.F_group, 0.001);
    EXPECT_EQ(r.group_rows, 2);
    EXPECT_EQ(result, 0);

    /* a middle row without bolts (row 3 of 4): the smallest row is 0 though
       the last row has a resistance */
    r = Sample();
    r.n_rows = r.n_group_rows = 4;
    r.row_bolts[2] = 0;
    ASSERT_EQ(End_Plate_Check(&r, nullptr, 0, 0), 0);
    text = Computed(&r, DETAIL_STANDARD, &result);
    EXPECT_GT(r.F_row[3], 0.001);
    EXPECT_TRUE(Contains(text, "╬HWiderstand = 0 ")) << text;
}

TEST(EndPlate, RowInTheCompressionFlangeZoneIsNotEffective)
{
    EditionScope ed(EDITION_2010);
    /* row 2 at 40 + 280 = 320: below the top of the compression flange's zone
       80 + 6.5 + 257 - (6.5 + 7 + 37/2) = 311.5, still above the beam's end 350 */
    EndPlateRecord r = Sample();
    r.p[0] = 280;
    End_Plate_Check(&r, nullptr, 0, 0);
    int result = -1;
    std::string text = Computed(&r, DETAIL_STANDARD, &result);
    EXPECT_TRUE(Contains(text, "wirksame Anzahl Schraubenreihen n = 1\n")) << text;
    EXPECT_DOUBLE_EQ(r.F_row[1], 0);
    EXPECT_GT(r.F_row[0], 0.001);
    EXPECT_EQ(result, 0);
}

/* The last row at the free end of the plate (beam 100 high given by its
   dimensions, rows at 40 and 135): its distance to the end l_p - 135
   counts when it is below the spacing p = 95. */
TEST(EndPlate, LastRowAtTheFreeEndTakesItsEndDistance)
{
    EditionScope ed(EDITION_2010);
    struct FreeEndCase { double l_p; const char* line; };
    static const FreeEndCase CASES[] = {
        { 160, "Abstand der Schraubenachse vom freien Rand e╬\\1╬r = 25.0 mm\n" },     /* 160 - 135 */
        { 240, nullptr },                                                              /* 105 > 95 */
    };
    for (const FreeEndCase& c : CASES) {
        EndPlateRecord r = Sample_Given_Beam(100);
        r.last_row_at_edge = 1;
        r.plate.l = c.l_p;
        int result = -1;
        ASSERT_EQ(Checked(&r, &result), "") << c.l_p;
        ASSERT_EQ(result, 0) << c.l_p;
        const std::string text = Computed(&r, DETAIL_FULL, &result);
        if (c.line)
            EXPECT_TRUE(Contains(text, c.line)) << text;
        else
            EXPECT_FALSE(Contains(text, "vom freien Rand")) << text;
    }
}

/* A stiffener stiffens a row only within 2m of it: a row between 2m and 3m
   from the tension flange's weld toe is an outer row without a free end.
   Plate 20 × 280 S355 on a given beam h_b 600 (t_fb 13, t_wb 8) in S275,
   welds not counted, γM0 1.05, γM2 1.3, γM7 1.15. m = (280 - 8)/2 - 0.8√2·4
   - 70 = 61.47 mm; row 2 placed m_2 = 2.1·m and 2.9·m below the toe
   (13/2 + 0.8√2·7 below the flange's centre at 80 + 13/2). Table 6.6, end
   row without e_1: l_eff,cp = 2πm, l_eff,nc = 4m + 1.25e, e = e_min = 70,
   n = min(e_min, 1.25m) = 70; mode 1 by the alternative method (e_w =
   37/4) or the standard one (4·M_pl,1/m), mode 2, mode 3 of ΣF_t,Rd =
   2·0.9·1000·244.8/1.3. */
TEST(EndPlate, StiffenerBeyondTwiceMDoesNotStiffenTheRow)
{
    EditionScope ed(EDITION_2010);
    const double G_M0 = 1.05, G_M2 = 1.3;
    const double m = (280 - 8) / 2.0 - LEG * 4 - 70, e = 70, n = 70, e_w = 37 / 4.0;
    const double toe = 80 + 13 / 2.0 + 13 / 2.0 + LEG * 7;
    const double l_eff_nc = 4 * m + 1.25 * e, l_eff = std::min(2 * M_PI * m, l_eff_nc);
    const double M_1 = 0.25 * l_eff * 20 * 20 * 355 / G_M0, M_2 = 0.25 * l_eff_nc * 20 * 20 * 355 / G_M0;
    const double sum_F_t = 2 * 0.9 * 1000 * 244.8 / G_M2;
    const double F2 = (2 * M_2 + n * sum_F_t) / (m + n);
    struct Case { double ratio; int alternative; double F1; };
    const Case CASES[] = {
        { 2.1, 1, (8 * n - 2 * e_w) * M_1 / (2 * m * n - e_w * (m + n)) },
        { 2.9, 1, (8 * n - 2 * e_w) * M_1 / (2 * m * n - e_w * (m + n)) },
        { 2.5, 0, 4 * M_1 / m },
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.ratio);
        const double F = std::min(std::min(c.F1, F2), sum_F_t);
        EndPlateRecord r = Sample_Given_Beam(600);
        r.alternative_method = c.alternative;
        r.gamma_M0 = G_M0;
        r.gamma_M2 = G_M2;
        r.gamma_M7 = 1.15;
        r.plate.material.grade_index = 2;
        r.beam_material.grade_index = 1;
        r.plate.l = 750;
        r.welds_ignored = 1;
        const double m_2 = c.ratio * m;
        r.p[0] = toe + m_2 - 40;
        int result = -1;
        ASSERT_EQ(Checked(&r, &result), "");
        ASSERT_EQ(result, 0);
        const std::string text = Computed(&r, DETAIL_FULL, &result);
        EXPECT_EQ(result, 0) << text;
        EXPECT_DOUBLE_EQ(r.m2_row[1], 0) << text;
        char line[160];
        snprintf(line, sizeof line, "m╬\\2╬r = %.1lf mm > 2%sm = %.1lf mm  \x88  m╬\\2╬r = 0\n", m_2, MULTIPLY_SIGN, 2 * m);
        EXPECT_TRUE(Contains(text, line)) << line << text;
        EXPECT_NEAR(r.leff_row[1], l_eff, 1e-6) << text;
        EXPECT_NEAR(r.F_row[1], F, 0.01) << text;
        snprintf(line, sizeof line, "%s = %.2lf kN\n", c.alternative ? "(m+n))" : ") / m", c.F1 * 0.001);
        EXPECT_TRUE(Contains(text, std::string("F╬\\T,1,Rd╬r = ") + (c.alternative ? "((8" : "(4"))) << text;
        EXPECT_TRUE(Contains(text, line)) << line << text;
    }
}

/* The welds of the beam web to the plate bound the row between the flanges
   with the weaker steel of plate and beam: plate S355 (f_u 490, β_w 0.9) on
   a beam in S235 (f_u 360, β_w 0.8), welds counted; the row of the test
   above at m_2 = 2.5·m, m = (280 - 8)/2 - 0.8√2·a_w - 70 (63.74 mm at a_w 2),
   l_eff = 4m + 1.25e. F_T,w,Rd = 2·f_vw,d·a_w·l_eff, f_vw,d = 360/(√3·0.8·1.3)
   = 199.85 N/mm², lies below the plate's modes (mode 3, ΣF_t,Rd = 338.95 kN,
   the least of them) and governs; with the plate's steel it would be 241.8
   N/mm². A throat at or below 0.1 mm is not given: the weld is not computed,
   mode 3 governs, and the check says the weld left out as a condition under
   a_w; 0.11 mm is a (thin) weld and governs. */
TEST(EndPlate, RowWeldsTakeTheWeakerSteelOfPlateAndBeam)
{
    EditionScope ed(EDITION_2010);
    const double G_M0 = 1.05, G_M2 = 1.3, e = 70;
    const double f_vw_d = 360 / (std::sqrt(3.0) * 0.8 * G_M2);
    const double sum_F_t = 2 * 0.9 * 1000 * 244.8 / G_M2;
    const long a_w_field = (long)offsetof(EndPlateRecord, a_w);
    struct Case { double a_w; const char* condition; };     /* condition: the stored throat said; null: computed */
    const Case CASES[] = {{2.0, nullptr}, {0.11, nullptr}, {WELD_THROAT_NOT_GIVEN, "0.1"}, {0.0, "0.0"}};
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.a_w);
        Clear_Input_Errors();
        EC3_NOTICE_PENDING = 0;
        const double m = (280 - 8) / 2.0 - LEG * c.a_w - 70;
        const double toe = 80 + 13 / 2.0 + 13 / 2.0 + LEG * 7;
        const double l_eff = std::min(2 * M_PI * m, 4 * m + 1.25 * e);
        const double F_w = 2 * f_vw_d * c.a_w * l_eff;
        EndPlateRecord r = Sample_Given_Beam(600);
        r.gamma_M0 = G_M0;
        r.gamma_M2 = G_M2;
        r.gamma_M7 = 1.15;
        r.plate.material.grade_index = 2;
        r.beam_material.grade_index = 0;
        r.plate.l = 750;
        r.welds_ignored = 0;
        r.a_w = c.a_w;
        r.p[0] = toe + 2.5 * m - 40;
        int result = -1;
        const std::string checked = Checked(&r, &result);
        ASSERT_EQ(result, 0) << checked;
        if (c.condition) {
            const std::string line = std::string(" a\xCE\\w\xCEr = ") + c.condition +
                                     " mm: Schwei\xE1n\x84hte am Tr\x84gersteg nicht nachgewiesen " +
                                     EC3_Condition_Markup() + "\n";
            EXPECT_NE(checked.find(line), std::string::npos) << checked;
            EXPECT_EQ(checked.find("Tr\x84gerflansch"), std::string::npos) << checked;
            EXPECT_EQ(Input_Note_Is_Condition(a_w_field), 1);
            EXPECT_EQ(EC3_NOTICE_PENDING, 1);
        } else {
            EXPECT_EQ(checked, "");
            EXPECT_EQ(Input_Error_Text(a_w_field), nullptr);
        }
        const std::string text = Computed(&r, DETAIL_FULL, &result);
        EXPECT_EQ(result, 0) << text;
        EXPECT_DOUBLE_EQ(r.m2_row[1], 0) << text;
        EXPECT_NEAR(r.leff_row[1], l_eff, 1e-6) << text;
        ASSERT_LT(F_w, sum_F_t);
        EXPECT_NEAR(r.F_row[1], c.condition ? sum_F_t : F_w, 0.01) << text;
        EC3_NOTICE_PENDING = 0;
    }
    Clear_Input_Errors();
}

/* A rib stiffens the extension only through its welds. Defaults (2010,
   m_x = 40 - 0.8√2·7, e = 70, e_x = e1 = 40, b_p 280, w = b_p - 2e = 140)
   with a rib 10 x 60 x 60, long enough (60 >= h_pü - e1 + d = 60). Welded
   (a_R 0.11), the stiffened patterns: Σl_eff = min(4m_x + 1.25e_x,
   e + 2m_x + 0.625e_x) = 159.16 mm; a_R 0.1 or 0 is no weld: the plain
   extension's min(..., 0.5b_p, 0.5w + 2m_x + 0.625e_x) = 140 mm, and the
   check says the rib left out under a_R. Mode 2 governs both. */
TEST(EndPlate, RibWithoutItsWeldDoesNotStiffenTheOverhang)
{
    EditionScope ed(EDITION_2010);
    const double m_x = 40 - LEG * 7;
    const long a_R_field = (long)offsetof(EndPlateRecord, a_R);
    struct Case { double a_R; double l_eff; const char* condition; };    /* the stored throat said; null: counted */
    const Case CASES[] = {{0.11, 70 + 2 * m_x + 0.625 * 40, nullptr}, {0.1, 140, "0.1"}, {0.0, 140, "0.0"}};
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.a_R);
        Clear_Input_Errors();
        EC3_NOTICE_PENDING = 0;
        EndPlateRecord r = Sample();
        r.rib = 1;
        r.rib_plate.t = 10; r.rib_plate.l = 60; r.rib_plate.b = 60;
        Set_Default_Steel_Material(&r.rib_plate.material);
        r.a_R = c.a_R;
        int result = -1;
        const std::string checked = Checked(&r, &result);
        ASSERT_EQ(result, 0) << checked;
        const std::string left_out = std::string("Dreieckrippe: a╬\\R╬r = ") + (c.condition ? c.condition : "") +
                                     " mm: ohne Schweißnaht nicht wirksam, gerechnet ohne Rippe " +
                                     EC3_Condition_Markup() + "\n";
        if (c.condition) {
            EXPECT_TRUE(Contains(checked, left_out)) << checked;
            EXPECT_EQ(Input_Note_Is_Condition(a_R_field), 1);
            EXPECT_EQ(EC3_NOTICE_PENDING, 1);
        } else {
            /* a thin weld, said as one: the welding practice's 3 mm */
            EXPECT_FALSE(Contains(checked, "ohne Schweißnaht")) << checked;
            EXPECT_TRUE(Contains(checked, "wirksame Nahtdicke a╬\\R╬r = 0.11 mm < 3.0 mm")) << checked;
        }
        /* the input line shows the throat on its side of 0.1: a counted
           weld never as "0.1", the text of one the rib goes without */
        const std::string input = Protocol(&r);
        EXPECT_EQ(Contains(input, "Schweißnahtdicke a╬\\R╬r = 0.11 mm\n"), c.condition == nullptr) << input;
        EXPECT_FALSE(Contains(input, "Schweißnahtdicke a╬\\R╬r = 0.1 mm")) << input;
        const std::string text = Computed(&r, DETAIL_STANDARD, &result);
        EXPECT_EQ(result, 0) << text;
        EXPECT_NEAR(r.leff_row[0], c.l_eff, 0.05) << text;
        EXPECT_NEAR(r.F_row[0], Mode_2(c.l_eff, m_x, 40), 1.0) << text;         /* 299.40 / 286.91 kN */
        EXPECT_EQ(Contains(text, "ohne Schweißnaht nicht wirksam\n"), c.condition != nullptr) << text;
        EC3_NOTICE_PENDING = 0;
    }
    Clear_Input_Errors();
}

/* 2025, the rib's T-stub: HE 280 A, plate 280 × 400 × 12 S235, M20 10.9,
   e1 40, h_pü 80, e2 70, a rib 10 × 60 × 60 S235 welded with a_R 5 (the
   beam flange's a_f 7 another throat), no intermediate stiffener. The rib
   takes the place of the web: m = (b_p - t_R)/2 - 0.8√2·a_R - e. */
TEST(EndPlate, TheRibsTStubMeasuresMFromTheRibsOwnWeld)
{
    EditionScope ed(EDITION_2025);
    EndPlateRecord r = Sample();
    r.plate.t = 12;
    r.rib = 1;
    r.rib_plate.t = 10; r.rib_plate.l = 60; r.rib_plate.b = 60;
    Set_Default_Steel_Material(&r.rib_plate.material);
    r.a_R = 5;
    r.stiffener = 0;
    int result = -1;
    const std::string checked = Checked(&r, &result);
    ASSERT_EQ(result, 0) << checked;
    const std::string text = Computed(&r, DETAIL_FULL, &result);
    EXPECT_EQ(result, 0) << text;
    const double m = (280 - 10) / 2.0 - LEG * 5 - 70;                   /* 59.34 mm */
    char line[80];
    snprintf(line, sizeof line, "ausgesteift,  e = 70.0 mm,  m = %.1lf mm", m);
    EXPECT_TRUE(Contains(text, line)) << text;
    /* Table 6.6 with the rib in the web's place: l_eff,cp = min(2πm, πm + 2e_x) */
    EXPECT_NEAR(r.leff_row[0], M_PI * m + 2 * 40, 0.05) << text;          /* 266.4 mm */
    /* α = 4 + 1.67·(e/m)·(m/m_x)^(2/3) with m_x = 40 - 0.8√2·7 in the place
       of m2; l_eff,nc = αm - (2m + 0.625e) + e_x = 291.1 mm; mode 2 of the
       overhang's T-stub (m_x, n = e_x = 40) governs: 263.95 kN */
    const double m_x = 40 - LEG * 7;
    const double alpha = 4 + 1.67 * (70 / m) * std::pow(m / m_x, 2.0 / 3.0);
    const double nc = alpha * m - (2 * m + 0.625 * 70) + 40;
    EXPECT_NEAR(r.F_row[0], (2 * 0.25 * nc * 12 * 12 * 235 + 40 * SUM_FT) / (m_x + 40), 1.0) << text;
}

/* A compression flange thinner than the tension flange (2010, a beam given:
   h_b 270, t_fb 13, t_fb2 8, t_wb 8, b_fb 280, a_f 7, a_f2 5; γM0 1.0, γM2
   1.25, γM7 1.1): the flanges' centre lines lie h_b - (t_fb + t_fb2)/2
   apart, so the compression flange's weld toe lies at h_pü + h_b - t_fb2 -
   0.8√2·a_f from the plate's top. A row at 300 measures m2 to it. */
TEST(EndPlate, TheDistanceBetweenTheFlangesReadsBothThicknesses)
{
    EditionScope ed(EDITION_2010);
    EndPlateRecord r = Sample_Given_Beam(270);
    r.t_fb2 = 8;
    r.a_f2 = 5;
    r.n_rows = 3;
    r.p[0] = 95;
    r.p[1] = 165;                      /* rows at 40, 135 and 300 */
    int result = -1;
    const std::string checked = Checked(&r, &result);
    ASSERT_EQ(result, 0) << checked;
    const std::string text = Computed(&r, DETAIL_FULL, &result);
    EXPECT_NEAR(r.m2_row[2], 80 + 270 - 8 - LEG * 7 - 300, 1e-6) << text;     /* 34.08 mm */
    EXPECT_NEAR(r.m2_row[1], 135 - (80 + 13) - LEG * 7, 1e-6) << text;        /* 32.08 mm */
}

TEST(EndPlate, NothingComputedIsNoResult)
{
    /* both rows below the beam: h_pü + h_b = 0 + 270 < 300 */
    EndPlateRecord r = Sample();
    r.h_pu = 0;
    r.e1 = 300;
    r.plate.l = 600;
    End_Plate_Check(&r, nullptr, 0, 0);
    int result = -1;
    Computed(&r, DETAIL_STANDARD, &result);
    EXPECT_EQ(result, 1);
    EXPECT_DOUBLE_EQ(r.F_row[0], 0);
    EXPECT_DOUBLE_EQ(r.leff_min_row[0], 0);       /* no limit left at its start value */
}

TEST(EndPlate, FullDetailShowsTheGeometry)
{
    EditionScope ed(EDITION_2010);
    EndPlateRecord r = Sample();
    ASSERT_EQ(End_Plate_Check(&r, nullptr, 0, 0), 0);
    int result = -1;
    std::string text = Computed(&r, DETAIL_FULL, &result);
    EXPECT_EQ(result, 0);
    /* m_x = 40 - 0.8·√2·7 = 32.08; m2 = 135 - 86.5 - 14.42 = 34.08 */
    EXPECT_TRUE(Contains(text, "Abstand der Schraubenachse vom Trägerflansch m╬\\1╬r = 32.1 mm\n")) << text;
    EXPECT_TRUE(Contains(text, "Abstand der Schraubenachse von der Steife m╬\\2╬r = 34.1 mm\n")) << text;
    EXPECT_TRUE(Contains(text, "Abstand der Schraubenachse vom Flanschrand e = 70.0 mm\n")) << text;
    EXPECT_TRUE(Contains(text, "╬HReihe 2\n")) << text;
}

TEST(EndPlate, BoltsOutsideTheBeamFlangeAreNoted)
{
    EditionScope ed(EDITION_2010);
    /* Δe2 = e2 - (b_p - b_fb)/2 = 70 - (280 - 100)/2 = -20 */
    EndPlateRecord r = Sample_Given_Beam(270);
    r.b_fb = 100;
    End_Plate_Check(&r, nullptr, 0, 0);
    int result = -1;
    std::string text = Computed(&r, DETAIL_STANDARD, &result);
    EXPECT_TRUE(Contains(text, "Trägerflanschs beträgt \xA3" "e╬\\2╬r = -20.0 mm < 0.\n")) << text;
    EXPECT_TRUE(Contains(text, "Die Gültigkeit des Verfahrens ist nicht gewährleistet")) << text;
}

TEST(EndPlate, CopyTakesTheInputOnly)
{
    EndPlateRecord a = Sample();
    a.n_rows = 3;
    a.p[1] = 77;
    a.F_row[0] = 123;
    EndPlateRecord b;
    End_Plate_Copy(&a, &b);
    EXPECT_EQ(b.n_rows, 3);
    EXPECT_DOUBLE_EQ(b.p[1], 77);
    EXPECT_DOUBLE_EQ(b.e2, 70);
    EXPECT_DOUBLE_EQ(b.F_row[0], 0);
    EXPECT_EQ(b.first_g[0], -1);
    EXPECT_EQ(End_Plate_Write(nullptr, &a), 1);
    EXPECT_EQ(End_Plate_Read(nullptr, &b), 1);
}

namespace {

/* Flush end plate (no overhang) on a beam 500 high: rows from 50 mm below
   the tension edge with the given spacings, automatic groups. */
EndPlateRecord Flush(const double* spacings, int n, int all_groups)
{
    EndPlateRecord r = Sample_Given_Beam(500);
    r.plate.l = 600;
    r.h_pu = 0;
    r.e1 = 50;
    r.n_rows = r.n_group_rows = n;
    for (int k = 0; k < n - 1; k++)
        r.p[k] = spacings[k];
    r.auto_groups = 1;
    r.all_groups = all_groups;
    return r;
}

} // namespace

TEST(EndPlate, AutomaticGroupsListEveryGroupOrTheGoverningOne)
{
    EditionScope ed(EDITION_2010);
    const double p[] = { 80, 80 };
    EndPlateRecord r = Flush(p, 3, 2);
    ASSERT_EQ(End_Plate_Check(&r, nullptr, 0, 0), 0);
    int result = -1;
    std::string text = Computed(&r, DETAIL_STANDARD, &result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(r.first_g[0], 0);
    EXPECT_EQ(r.last_g[0], 1);
    EXPECT_EQ(r.first_g[1], 0);
    EXPECT_EQ(r.last_g[1], 2);
    EXPECT_EQ(r.first_g[2], -1);
    EXPECT_DOUBLE_EQ(r.F_group, 0);
    char line[80];
    snprintf(line, sizeof line, "F╬\\ep,Rd,1-3╬r = %.2lf kN", r.F_g[1] * 0.001);
    EXPECT_TRUE(Contains(text, line)) << text;
    EXPECT_TRUE(Contains(text, "eines Stirnblechs mit Biegung (je Schraubengruppe):\n")) << text;

    r.all_groups = 0;
    Computed(&r, DETAIL_STANDARD, &result);
    int g = r.F_g[0] / 2 <= r.F_g[1] / 3 ? 0 : 1;
    EXPECT_DOUBLE_EQ(r.F_group, r.F_g[g]);
    EXPECT_EQ(r.group_rows, g + 2);
}

/* Rows 2 and 3 of the defaults 38 mm apart: row 2 beside the tension
   flange (si, α = 6.953 as alone), row 3 the last row without a free end
   (a, 2010). m = (280 - 8)/2 - 0.8·√2·4 - 70 = 61.47 mm, e 70:
   Σl_eff,cp = 2·(πm + p) = 462.3 mm below
   Σl_eff,nc = (0.5p + αm - (2m + 0.625e)) + (2m + 0.625e + 0.5p) = p + αm = 465.4 mm,
   so the circular patterns decide mode 1. */
TEST(EndPlate, GroupBesideTheBeamFlangeWhereTheCircularPatternsDecide)
{
    EditionScope ed(EDITION_2010);
    EndPlateRecord r = Sample();
    r.n_rows = r.n_group_rows = 3;
    r.p[1] = 38;
    ASSERT_EQ(End_Plate_Check(&r, nullptr, 0, 0), 0);
    int result = -1;
    const std::string text = Computed(&r, DETAIL_STANDARD, &result);
    EXPECT_EQ(result, 0) << text;
    const double m = (280 - 8) / 2.0 - LEG * 4 - 70;
    const double cp = 2 * (M_PI * m + 38);
    ASSERT_LT(cp + 2.0, 38 + 6.953 * m);
    char line[160];
    snprintf(line, sizeof line, "l╬\\eff,1╬r = min(▓l╬\\eff,nc╬r, ▓l╬\\eff,cp╬r) = %.1lf mm,  ▓l╬\\eff,cp╬r = %.1lf mm\n",
             cp, cp);
    EXPECT_TRUE(Contains(text, line)) << line << text;
}

TEST(EndPlate, GroupsCloseAtDifferingOrLargeSpacings)
{
    EditionScope ed(EDITION_2010);
    int result = -1;
    {
        /* rows 1-4 with 80, 80, 200: row 3 lies between 80 and 200, |80 - 200| > 80/2 */
        const double p[] = { 80, 80, 200 };
        EndPlateRecord r = Flush(p, 4, 2);
        ASSERT_EQ(End_Plate_Check(&r, nullptr, 0, 0), 0);
        std::string text = Computed(&r, DETAIL_STANDARD, &result);
        EXPECT_TRUE(Contains(text, "Abstand der Schraubenreihen voneinander zu groß (p╬\\2-3╬r = 80.0 mm, "
                                   "p╬\\3-4╬r = 200.0 mm)  \x88  Gruppe geschlossen\n")) << text;
        EXPECT_EQ(r.last_g[1], 2);
        EXPECT_EQ(r.first_g[2], -1);        /* the group of four is not computed */
    }
    {
        /* 80, 80, 150: the smallest spacing 80 is not the last; |80 - 150| > 80/2 */
        const double p[] = { 80, 80, 150 };
        EndPlateRecord r = Flush(p, 4, 2);
        ASSERT_EQ(End_Plate_Check(&r, nullptr, 0, 0), 0);
        std::string text = Computed(&r, DETAIL_STANDARD, &result);
        EXPECT_TRUE(Contains(text, "Abstand der Schraubenreihen voneinander zu groß (p╬\\2-3╬r = 80.0 mm, "
                                   "p╬\\3-4╬r = 150.0 mm)  \x88  Gruppe geschlossen\n")) << text;
        EXPECT_EQ(r.last_g[1], 2);
        EXPECT_EQ(r.first_g[2], -1);
    }
    {
        /* 130, 80, 80: the first row's spacing 130 > 1.5·80; the next groups start at row 2 */
        const double p[] = { 130, 80, 80 };
        EndPlateRecord r = Flush(p, 4, 2);
        ASSERT_EQ(End_Plate_Check(&r, nullptr, 0, 0), 0);
        std::string text = Computed(&r, DETAIL_STANDARD, &result);
        EXPECT_TRUE(Contains(text, "(p = 130.0 mm > \xA3p╬\\max╬r = 120.0 mm)  \x88  Gruppe geschlossen\n")) << text;
        EXPECT_EQ(r.first_g[0], -1);
        EXPECT_EQ(r.first_g[1], 1);
        EXPECT_EQ(r.last_g[1], 2);
        EXPECT_EQ(r.first_g[2], 1);
        EXPECT_EQ(r.last_g[2], 3);

        /* the group of rows 2-3 (p 80): its first row counts as an inner row of the group,
           its last as an end row without a free plate end (Table 6.6, 2010);
           m = (280 - 8)/2 - 0.8·√2·4 - 70 = 61.47 mm, e 70:
           Σl_eff,cp = 2p + (πm + p) = 160 + 273.13 = 433.1 mm,
           Σl_eff,nc = p + (2m + 0.625e + 0.5p) = 80 + 206.70 = 286.7 mm;
           mode 1 takes min(nc, cp) = 286.7 mm, mode 2 Σl_eff,nc = 286.7 mm;
           F_T,2,Rd = (2·0.25·286.7·20²·235 + n·4·F_t,Rd) / (m + n), n = min(e, 1.25m) = 70,
           = (13.475e6 + 49.352e6) / 131.47 = 477.86 kN */
        const double m = (280 - 8) / 2.0 - LEG * 4 - 70;
        const double cp = 2 * 80 + (M_PI * m + 80), nc = 80 + (2 * m + 0.625 * 70 + 0.5 * 80);
        EXPECT_NEAR(nc, 286.7, 0.05);
        EXPECT_NEAR(cp, 433.1, 0.05);
        EXPECT_TRUE(Contains(text, "für Modus 1:  \xB2l╬\\eff,1╬r = min(\xB2l╬\\eff,nc╬r, \xB2l╬\\eff,cp╬r) = 286.7 mm,  "
                                   "\xB2l╬\\eff,cp╬r = 433.1 mm\n")) << text;
        EXPECT_TRUE(Contains(text, "für Modus 2:  \xB2l╬\\eff,2╬r = \xB2l╬\\eff,nc╬r = 286.7 mm\n")) << text;
        const double F_2 = (2 * MPL * nc + 70 * 2 * SUM_FT) / (m + 70);
        char line[160];
        snprintf(line, sizeof line, "F╬\\T,2,Rd╬r = (2%sM╬\\pl,2,Rd╬r + n%s\xB2" "F╬\\t,Rd╬r) / (m+n) = %.2lf kN\n",
                 MULTIPLY_SIGN, MULTIPLY_SIGN, F_2 * 0.001);
        EXPECT_TRUE(Contains(text, line)) << line << text;
    }
}

TEST(EndPlate, FourBoltRowsWithoutTheHandbookMethodFormNoGroups)
{
    EditionScope ed(EDITION_2010);
    const double p[] = { 80, 80 };
    EndPlateRecord r = Flush(p, 3, 2);
    r.n_sr = 4;
    r.w2 = 40;
    r.e2 = 40;
    for (int i = 0; i < 3; i++)
        r.row_bolts[i] = 4;
    r.four_bolt_method = 0;
    int result = -1;
    std::string text = Checked(&r, &result);
    EXPECT_TRUE(Contains(text, "Schraubengruppen werden bei Anschlüssen mit 4 Schrauben je Reihe nicht untersucht.\n"))
        << text;
    Computed(&r, DETAIL_STANDARD, &result);
    EXPECT_EQ(r.first_g[0], -1);
    /* a four-bolt row off the stiffeners is computed with two bolts; the
       record keeps the four bolts given */
    EXPECT_EQ(r.row_bolts[1], 4);
    r.auto_groups = 1;
    text = Checked(&r, &result);
    EXPECT_TRUE(Contains(text, "Schraubengruppen werden bei Anschlüssen mit 4 Schrauben je Reihe nicht untersucht.\n"))
        << text;
    Computed(&r, DETAIL_STANDARD, &result);
    EXPECT_EQ(r.auto_groups, 1);
    EXPECT_EQ(r.first_g[0], -1);

    /* the defaults with four rows of four bolts (e2 40, w2 40): row 3 lies
       m2 = 215 - (80 + 13/2) - (13/2 + 0.8√2·7) = 114.08 mm from either
       flange, beyond 2m: it is computed as an inner row of its two inner
       bolts, e = e2 + w2 = 80, m = (280 - 8)/2 - 0.8√2·4 - 80 = 51.47 mm,
       l_eff = 4m + 1.25e = 305.9 mm (2πm 323.4), n = min(e_min 80, 1.25m) = 64.34;
       mode 2 (2·M_pl,2 + n·ΣF_t,Rd)/(m + n) = 319.98 kN governs (mode 1
       642.44, mode 3 352.51 kN) */
    r = Sample();
    r.n_rows = r.n_group_rows = 4;
    r.n_sr = 4;
    r.w2 = 40;
    r.e2 = 40;
    for (int i = 0; i < 4; i++)
        r.row_bolts[i] = 4;
    r.four_bolt_method = 0;
    Checked(&r, &result);
    ASSERT_EQ(result, 0);
    text = Computed(&r, DETAIL_STANDARD, &result);
    const double m = (280 - 8) / 2.0 - LEG * 4 - (40 + 40);
    EXPECT_NEAR(r.m_row[2], m, 1e-5) << text;
    EXPECT_NEAR(r.F_row[2], Mode_2(4 * m + 1.25 * 80, m, 1.25 * m), 1.0) << text;    /* 319.98 kN */
}

/* Prepare takes what follows from other inputs: the beam of the chosen
   profile (HE 280 A: h 270, b 280, t_w 8, t_f 13) and the filler metal's
   f_u,FM of its class (G69: 770 N/mm²) while no user value is given. */
TEST(EndPlateCheck, PrepareTakesTheProfileAndTheFillerStrength)
{
    EndPlateRecord r = Sample();
    r.h_b = 99; r.t_fb = 99; r.t_fb2 = 99; r.t_wb = 99; r.b_fb = 99;
    r.filler_index = 2;
    r.filler_user = 0;
    r.f_u_FM = 1;
    End_Plate_Prepare(&r);
    EXPECT_NEAR(r.h_b, 270, 1e-6);
    EXPECT_NEAR(r.t_fb, 13, 1e-6);
    EXPECT_NEAR(r.t_fb2, 13, 1e-6);
    EXPECT_NEAR(r.t_wb, 8, 1e-6);
    EXPECT_NEAR(r.b_fb, 280, 1e-6);
    EXPECT_DOUBLE_EQ(r.f_u_FM, 770);
    /* a beam given by its dimensions and a user strength stay */
    r.beam_source = 0;
    r.t_fb = 15;
    r.filler_user = 1;
    r.f_u_FM = 650;
    End_Plate_Prepare(&r);
    EXPECT_DOUBLE_EQ(r.t_fb, 15);
    EXPECT_DOUBLE_EQ(r.f_u_FM, 650);
}

/* A value the check limits or completes: the record keeps it, the check
   and the computation work with the limited one and the print list says
   so. Given beam t_fb = t_fb2 = 20, t_wb 8, plate 20 x 280. */
struct InUseCase {
    const char* what;
    double EndPlateRecord::*field;
    double given;
    double in_use;
    const char* note;           /* the print-list line, null: none */
};

static const InUseCase IN_USE_CASES[] = {
    /* the overhang reaches back at most to -t_fb/2 = -10 */
    { "overhang below -t_fb/2", &EndPlateRecord::h_pu, -30, -20.0 / 2,
      "h╬\\pü╬r = -30.0 mm < -t╬\\f╬r/2 = -10.0 mm, gerechnet mit h╬\\pü╬r = -10.0 mm\n" },
    { "overhang at -t_fb/2", &EndPlateRecord::h_pu, -10, -10, nullptr },
    /* a fillet weld no thicker than its part: a <= t */
    { "a_f above t_fb", &EndPlateRecord::a_f, 25, 20,
      "a╬\\f╬r = 25.0 mm > t╬\\f╬r = 20.0 mm, gerechnet mit a╬\\f╬r = 20.0 mm\n" },
    { "a_f within 0.01 of t_fb", &EndPlateRecord::a_f, 19.995, 20, nullptr },
    { "a_f just below", &EndPlateRecord::a_f, 19.985, 19.985, nullptr },
    { "a_w above t_wb", &EndPlateRecord::a_w, 9, 8,
      "a╬\\w╬r = 9.0 mm > t╬\\w╬r = 8.0 mm, gerechnet mit a╬\\w╬r = 8.0 mm\n" },
    /* the compression flange's weld named as the page shows it: by the one
       weld field a_f and the lower flange (t_fb,u) */
    { "a_f2 above t_fb2", &EndPlateRecord::a_f2, 22, 20,
      "a╬\\f╬r am unteren Flansch = 22.0 mm > t╬\\fb,u╬r = 20.0 mm, gerechnet mit a╬\\f╬r am unteren Flansch = 20.0 mm\n" },
    /* left at 0: the compression flange and its weld are the tension flange's */
    { "a_f2 left at 0", &EndPlateRecord::a_f2, 0, 7,
      "a╬\\f╬r am unteren Flansch = 0.0 mm, gerechnet mit a╬\\f╬r am unteren Flansch = a╬\\f╬r = 7.0 mm\n" },
    /* a weld of 0.1 mm is not given: the tension flange's, across the bound */
    { "a_f2 not given", &EndPlateRecord::a_f2, 0.1, 7,
      "a╬\\f╬r am unteren Flansch = 0.1 mm, gerechnet mit a╬\\f╬r am unteren Flansch = a╬\\f╬r = 7.0 mm\n" },
    { "a_f2 a thin weld", &EndPlateRecord::a_f2, 0.11, 0.11, nullptr },
    { "t_fb2 left at 0", &EndPlateRecord::t_fb2, 0, 20,
      "t╬\\f2╬r = 0.0 mm, gerechnet mit t╬\\f2╬r = t╬\\f╬r = 20.0 mm\n" },
    /* the column flange left at 0 is as wide as the plate */
    { "b_fc left at 0", &EndPlateRecord::b_fc, 0, 280,
      "b╬\\fc╬r = 0.0 mm, gerechnet mit b╬\\fc╬r = b╬\\ep╬r = 280.0 mm\n" },
};

TEST(EndPlateCheck, LimitedValuesAreWorkingValuesTheRecordKeepsTheInput)
{
    for (const InUseCase& c : IN_USE_CASES) {
        EndPlateRecord r = Sample_Given_Beam(270);
        r.t_fb = r.t_fb2 = 20;
        r.*c.field = c.given;
        const std::string stored = Block_Written(End_Plate_Write, &r);
        int result = -1;
        const std::string text = Checked(&r, &result);
        EXPECT_DOUBLE_EQ(r.*c.field, c.given) << c.what;
        EXPECT_EQ(Block_Written(End_Plate_Write, &r), stored) << c.what;
        EndPlateRecord w;
        End_Plate_In_Use(&r, &w, nullptr);
        EXPECT_DOUBLE_EQ(w.*c.field, c.in_use) << c.what;
        if (c.note)
            EXPECT_TRUE(Contains(text, c.note)) << c.what << "\n" << text;
        else
            EXPECT_FALSE(Contains(text, "gerechnet mit")) << c.what << "\n" << text;
    }
}

/* The derivation refuses to write its working values into the stored
   record itself: an overhang of -50 mm beyond -t_f/2 = -10 mm stays -50. */
TEST(EndPlateCheck, TheDerivationRefusesTheStoredRecordAsItsWorkingRecord)
{
    EndPlateRecord r = Sample_Given_Beam(270);
    r.t_fb = r.t_fb2 = 20;
    r.h_pu = -50;
    EXPECT_DEBUG_DEATH(End_Plate_In_Use(&r, &r, nullptr), "");
    EXPECT_DOUBLE_EQ(r.h_pu, -50);
    EndPlateRecord used;
    End_Plate_In_Use(&r, &used, nullptr);
    EXPECT_DOUBLE_EQ(used.h_pu, -10);
}

/* The weld at the stiffener and at the rib: a_st <= t_st, a_R <= t_R. */
TEST(EndPlateCheck, StiffenerAndRibWeldsAreLimitedInUse)
{
    EndPlateRecord r = Sample();
    r.stiffener = 1; r.t_st = 10; r.p_st = 120; r.a_st = 12;
    r.rib = 1; r.rib_plate.t = 8; r.rib_plate.l = 60; r.rib_plate.b = 60; r.a_R = 9;
    Set_Default_Steel_Material(&r.rib_plate.material);
    int result = -1;
    const std::string text = Checked(&r, &result);
    EXPECT_DOUBLE_EQ(r.a_st, 12);
    EXPECT_DOUBLE_EQ(r.a_R, 9);
    EndPlateRecord w;
    End_Plate_In_Use(&r, &w, nullptr);
    EXPECT_DOUBLE_EQ(w.a_st, 10);
    EXPECT_DOUBLE_EQ(w.a_R, 8);
    EXPECT_TRUE(Contains(text, "a╬\\st╬r = 12.0 mm > t╬\\st╬r = 10.0 mm, gerechnet mit a╬\\st╬r = 10.0 mm\n")) << text;
    EXPECT_TRUE(Contains(text, "a╬\\R╬r = 9.0 mm > t╬\\R╬r = 8.0 mm, gerechnet mit a╬\\R╬r = 8.0 mm\n")) << text;
}

/* A thin flange typed and left again (t_fb 13 -> 5.7 -> 13) leaves the
   weld as entered: a_f 7.0 is computed with 5.7 only while the flange is
   5.7 mm, and the overhang row's resistance is that of the first state. */
TEST(EndPlateCheck, ThinFlangeTypedAndLeftKeepsTheWeld)
{
    EditionScope ed(EDITION_2010);
    EndPlateRecord r = Sample_Given_Beam(270);
    int result = -1;
    ASSERT_EQ(Checked(&r, &result), "");
    Computed(&r, DETAIL_MINIMAL, &result);
    const double F_first = r.F_row[0];
    const std::string first = Block_Written(End_Plate_Write, &r);

    r.t_fb = r.t_fb2 = 5.7;
    std::string text = Checked(&r, &result);
    EXPECT_TRUE(Contains(text, "a╬\\f╬r = 7.0 mm > t╬\\f╬r = 5.7 mm, gerechnet mit a╬\\f╬r = 5.7 mm\n")) << text;
    EXPECT_DOUBLE_EQ(r.a_f, 7.0);
    r.t_fb = r.t_fb2 = 13;
    EXPECT_EQ(Checked(&r, &result), "");
    Computed(&r, DETAIL_MINIMAL, &result);
    EXPECT_DOUBLE_EQ(r.a_f, 7.0);
    EXPECT_DOUBLE_EQ(r.F_row[0], F_first);
    EXPECT_EQ(Block_Written(End_Plate_Write, &r), first);
}

/* The rule itself over generated inputs: whatever a stored field holds
   (0, negative, at and beyond a limit), in either edition, the check and
   the computation leave the block the file would get as it was. */
TEST(EndPlateCheck, CheckAndComputationNeverChangeTheStoredBlock)
{
    static double EndPlateRecord::*const FIELDS[] = {
        &EndPlateRecord::t_fb, &EndPlateRecord::t_wb, &EndPlateRecord::h_b, &EndPlateRecord::b_fc,
        &EndPlateRecord::a_f, &EndPlateRecord::a_w, &EndPlateRecord::h_pu, &EndPlateRecord::e2,
        &EndPlateRecord::e1, &EndPlateRecord::t_fc, &EndPlateRecord::w2, &EndPlateRecord::b_fb,
        &EndPlateRecord::t_st, &EndPlateRecord::p_st, &EndPlateRecord::a_st, &EndPlateRecord::t_fb2,
        &EndPlateRecord::a_f2, &EndPlateRecord::a_R, &EndPlateRecord::c_R, &EndPlateRecord::f_u_FM,
    };
    static int EndPlateRecord::*const COUNTS[] = {
        &EndPlateRecord::n_rows, &EndPlateRecord::n_group_rows, &EndPlateRecord::n_sr,
        &EndPlateRecord::four_bolt_method, &EndPlateRecord::auto_groups, &EndPlateRecord::last_row_at_edge,
        &EndPlateRecord::stiffener, &EndPlateRecord::rib, &EndPlateRecord::filler_given,
    };
    static const double VALUES[] = { 0, -5, 0.005, 5.7, 13, 13.005, 25, 400 };
    static const int COUNT_VALUES[] = { 0, -3, 1, 3, 4, 20, 21 };
    struct Layout { int n_sr, method, beam_source; };
    static const Layout LAYOUTS[] = { { 2, 2, 0 }, { 4, 0, 0 }, { 4, 1, 1 } };
    for (int edition : { EDITION_2010, EDITION_2025 }) {
        EditionScope ed(edition);
        for (const Layout& l : LAYOUTS) {
            auto run = [&](EndPlateRecord r, const std::string& what) {
                r.beam_source = l.beam_source;
                if (r.n_sr == 2 && r.four_bolt_method == 2)
                    r.n_sr = l.n_sr, r.four_bolt_method = l.method;
                r.w2 = r.w2 > 0 ? r.w2 : 40;
                r.rib_plate.t = 8; r.rib_plate.l = 50; r.rib_plate.b = 60;
                Set_Default_Steel_Material(&r.rib_plate.material);
                for (int i = 0; i < MAX_BOLT_ROWS; i++)
                    r.row_bolts[i] = i % 3 == 1 ? 4 : i % 3 == 2 ? 3 : 2;
                End_Plate_Prepare(&r);
                const std::string before = Block_Written(End_Plate_Write, &r);
                int result = -1;
                Checked(&r, &result);
                EXPECT_EQ(Block_Written(End_Plate_Write, &r), before) << what << " check";
                Computed(&r, DETAIL_FULL, &result);
                EXPECT_EQ(Block_Written(End_Plate_Write, &r), before) << what << " computation";
            };
            for (double EndPlateRecord::*f : FIELDS)
                for (double v : VALUES) {
                    EndPlateRecord r = Sample_Given_Beam(270);
                    r.stiffener = 1; r.t_st = 10; r.p_st = 120; r.a_st = 5; r.rib = 1; r.a_R = 4;
                    r.*f = v;
                    run(r, "value " + std::to_string(v) + " layout " + std::to_string(l.n_sr));
                }
            for (int EndPlateRecord::*f : COUNTS)
                for (int v : COUNT_VALUES) {
                    EndPlateRecord r = Sample_Given_Beam(270);
                    r.a_f = 25; r.a_w = 10; r.h_pu = -20;
                    r.*f = v;
                    run(r, "count " + std::to_string(v) + " layout " + std::to_string(l.n_sr));
                }
        }
    }
}

TEST(EndPlateCheck, RowCountsAndBoltsPerRow)
{
    EndPlateRecord r = Sample();
    r.n_group_rows = 3;
    r.n_rows = 0;
    EndPlateRecord w;
    int result = -1;
    std::string text = Checked(&r, &result);
    End_Plate_In_Use(&r, &w, nullptr);
    /* no rows in all besides the group rows: computed with the group rows, no error */
    EXPECT_EQ(result, 0) << text;
    EXPECT_EQ(r.n_rows, 0);
    EXPECT_EQ(w.n_rows, 3);
    EXPECT_TRUE(Contains(text, "0 Schraubenreihen insgesamt < 3 zur Gruppenbildung, gerechnet mit 3 Schraubenreihen\n"))
        << text;
    /* the spacings of the rows computed with, which the block stores with
       the group's, stand in the list */
    text = Protocol(&r);
    EXPECT_TRUE(Contains(text, "Abstand der Schraubenreihen voneinander p╬\\1-2╬r = 95.0 mm, p╬\\2-3╬r = 80.0 mm\n"))
        << text;

    r = Sample();
    r.n_group_rows = 0;
    r.n_rows = 2;
    EXPECT_EQ(End_Plate_Check(&r, nullptr, 0, 0), 1);

    r = Sample();
    r.n_sr = 3;
    r.row_bolts[0] = 4;
    r.row_kind[0] = 1;
    text = Checked(&r, &result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(r.n_sr, 3);
    EXPECT_EQ(r.row_bolts[0], 4);
    EXPECT_TRUE(Contains(text, "n╬\\sr╬r = 3, gerechnet mit n╬\\sr╬r = 2 Schrauben je Reihe\n")) << text;
    EXPECT_TRUE(Contains(text, "Reihe 1: 4 Schrauben, gerechnet mit 2 Schrauben je Reihe\n")) << text;
    End_Plate_In_Use(&r, &w, nullptr);
    EXPECT_EQ(w.n_sr, 2);
    EXPECT_EQ(w.row_bolts[0], 2);
    EXPECT_EQ(w.row_kind[0], 0);
    /* rows after the last get the layout's bolts and no spacing */
    EXPECT_EQ(w.row_bolts[5], 2);
    EXPECT_DOUBLE_EQ(w.p[1], 0);
}

/* More rows than the 20 the record holds: an input error that names the
   field and the limit, the record keeps the count; a refused group count
   is not computed with besides (no "gerechnet mit 21 Schraubenreihen"). */
TEST(EndPlateCheck, RowCountAboveTwentyIsNamed)
{
    struct CountCase { int n_rows, n_group_rows; const char* line; };
    static const CountCase CASES[] = {
        { 21, 2, "Anzahl Schraubenreihen insgesamt n = 21, höchstens 20 zulässig " },
        { 21, 21, "Anzahl Schraubenreihen zur Gruppenbildung n╬\\g╬r = 21, höchstens 20 zulässig " },
        /* the group limit alone above 20: the total as given is not named */
        { 2, 21, "Anzahl Schraubenreihen zur Gruppenbildung n╬\\g╬r = 21, höchstens 20 zulässig " },
        { 20, 2, nullptr },
    };
    for (const CountCase& c : CASES) {
        EndPlateRecord r = Sample();
        for (int k = 0; k < MAX_BOLT_ROWS - 1; k++)
            r.p[k] = 40;
        r.plate.l = 900;
        r.n_rows = c.n_rows;
        r.n_group_rows = c.n_group_rows;
        int result = -1;
        const std::string text = Checked(&r, &result);
        EXPECT_EQ(r.n_rows, c.n_rows);
        if (c.line) {
            EXPECT_EQ(result, 1) << c.n_rows;
            EXPECT_TRUE(Contains(text, c.line)) << text;
            EXPECT_EQ(Contains(text, "insgesamt n = 21"), c.n_rows > 20) << text;
            EXPECT_FALSE(Contains(text, "gerechnet mit")) << text;
        } else {
            EXPECT_FALSE(Contains(text, "höchstens")) << text;
        }
    }
}

/* A column flange of at most 0.1 mm (above the least value the check
   takes) does not count in the bolts' elongation length: the T-stub takes
   the plate's 20 mm. The input names t_fc as stored and the check says
   what is taken; above 0.1 the flange counts and nothing is said. */
TEST(EndPlateCheck, AColumnFlangeTooThinToCountIsNamedAndSaid)
{
    const struct { double t_fc; const char* input; bool said; } CASES[] = {
        {0.05, "t\xCE\\" "fc\xCEr = 0.05 mm\n", true},
        {0.1, "t\xCE\\" "fc\xCEr = 0.1 mm\n", true},
        {0.12, "t\xCE\\" "fc\xCEr = 0.1 mm\n", false},
        {13.0, "t\xCE\\" "fc\xCEr = 13.0 mm\n", false},
    };
    for (const auto& c : CASES) {
        EndPlateRecord r = Sample();
        r.t_fc = c.t_fc;
        EXPECT_TRUE(Contains(Protocol(&r), c.input)) << c.t_fc << "\n" << Protocol(&r);
        int result = -1;
        const std::string text = Checked(&r, &result);
        EXPECT_EQ(result, 0) << c.t_fc;
        EXPECT_EQ(Contains(text, "gerechnet mit t\xCE\\" "fc\xCEr = t\xCE\\" "ep\xCEr = 20.0 mm"), c.said)
            << c.t_fc << "\n" << text;
    }
}

TEST(EndPlateCheck, ColumnFlangeWidthZeroIsThePlatesWidth)
{
    EndPlateRecord r = Sample();
    r.b_fc = 0;
    EXPECT_EQ(End_Plate_Check(&r, nullptr, 0, 0), 0);
    EXPECT_DOUBLE_EQ(r.b_fc, 0);
    EXPECT_EQ(End_Plate_Check(&r, nullptr, 0, 0), 0);
}

TEST(EndPlateCheck, ErrorLines)
{
    int result = -1;
    EndPlateRecord r = Sample();
    r.p[0] = 30;                              /* below d_p = 37 */
    std::string text = Checked(&r, &result);
    EXPECT_EQ(result, 1);
    EXPECT_TRUE(Contains(text, std::string("Abstand zwischen den Schraubenreihen p╬\\1-2╬r = 30.0 mm < d╬\\p╬r = 37.0 mm ") +
                                   Error_Mark_Markup() + "\n"))
        << text;

    r = Sample();
    r.b_fc = 150;                             /* b_p - 2(e2 - d_p/2) = 280 - 2·(70 - 18.5) = 177 */
    text = Checked(&r, &result);
    EXPECT_EQ(result, 1);
    EXPECT_TRUE(Contains(text, "Stützenflansch: Blechbreite b╬\\fc╬r = 150.0 mm < b╬\\ep╬r - 2")) << text;
    EXPECT_TRUE(Contains(text, std::string("= 177.0 mm ") + Error_Mark_Markup() + "\n")) << text;

    r = Sample();
    r.plate.l = 150;                          /* l_p - h_pü = 70 < h_w = 270 - 26 = 244 */
    text = Checked(&r, &result);
    EXPECT_EQ(result, 1);
    EXPECT_TRUE(Contains(text, std::string("Stirnblechlänge l╬\\ep╬r-h╬\\pü╬r = 70.0 mm < Steghöhe h╬\\w╬r = 244.0 mm ") +
                                   Error_Mark_Markup() + "\n"))
        << text;
}

/* Rows on the plate: e_min = min(e1, l_p - x_last) against d = 20 (M20).
   Rows at e1 and e1 + 95. */
TEST(EndPlateCheck, RowsOnThePlateTakeTheNearerEnd)
{
    struct EndCase { double e1, l_p; const char* line; };
    static const EndCase CASES[] = {
        /* the last row 135 from the top of a plate 150 long: 150 - 135 = 15 */
        { 40, 150, "(e╬\\1╬r = 15.0 mm < d = 20.0 mm) " },
        /* the first row 12 from the top, the last 400 - 107 = 293 from the end */
        { 12, 400, "(e╬\\1╬r = 12.0 mm < d = 20.0 mm) " },
        /* 40 and 400 - 135 = 265 */
        { 40, 400, nullptr },
    };
    for (const EndCase& c : CASES) {
        EndPlateRecord r = Sample();
        r.e1 = c.e1;
        r.plate.l = c.l_p;
        int result = -1;
        const std::string text = Checked(&r, &result);
        if (c.line) {
            EXPECT_EQ(result, 1) << c.e1;
            EXPECT_TRUE(Contains(text, std::string("Eine oder mehrere Schraubenreihen befinden sich nicht am Stirnblech ") +
                                           c.line))
                << text;
        } else {
            EXPECT_FALSE(Contains(text, "nicht am Stirnblech")) << text;
        }
    }
}

/* The rules of the rib and the intermediate stiffener at their limits.
   Defaults (HE 280 A: t_fb 13, t_wb 8, S235; h_pü 80) with a rib 10 x 60
   x 60 S235 or a stiffener t_st 10, a_st 5 at p_st 120. */
struct PartRuleCase {
    const char* what;
    void (*set)(EndPlateRecord*);
    int error;
    const char* line;           /* the line expected, null: none of the rib's or stiffener's */
};

static const PartRuleCase PART_RULE_CASES[] = {
    { "rib longer than the overhang: 81 > 80", [](EndPlateRecord* r) { r->rib_plate.l = 81; }, 1,
      "Dreieckrippe oben: Blechlänge l╬\\R╬r = 81.0 mm > Stirnblechüberstand h╬\\pü╬r = 80.0 mm " },
    { "rib as long as the overhang", [](EndPlateRecord* r) { r->rib_plate.l = 80; r->rib_plate.b = 80; }, 0, nullptr },
    /* a rib width left at 0 is its length: the plate check passes */
    { "rib width 0", [](EndPlateRecord* r) { r->rib_plate.b = 0; }, 0, nullptr },
    { "cut-out as long as the rib", [](EndPlateRecord* r) { r->c_R = 60; }, 1, "Dreieckrippe: Blechlänge l╬\\R╬r = 60.0 mm < Aussparung c╬\\R╬r = 60.0 mm " },
    { "cut-out just shorter", [](EndPlateRecord* r) { r->c_R = 59.98; }, 0, nullptr },
    { "rib weld below 3 mm", [](EndPlateRecord* r) { r->a_R = 2.5; }, 0,
      "Dreieckrippe: wirksame Nahtdicke a╬\\R╬r = 2.5 mm < 3.0 mm " },
    { "rib weld of 3 mm", [](EndPlateRecord* r) { r->a_R = 3; }, 0, nullptr },
    /* t_req = t_wb·f_y,beam/f_y,rib = 8·235/355 = 5.3 */
    { "S355 rib thinner than 8·235/355", [](EndPlateRecord* r) { r->rib_plate.t = 5; r->rib_plate.material.grade_index = 2; }, 0,
      "Dreieckrippe: Blechdicke t╬\\R╬r = 5.0 mm < 5.3 mm " },
    { "S355 rib of 6 mm", [](EndPlateRecord* r) { r->rib_plate.t = 6; r->rib_plate.material.grade_index = 2; }, 0, nullptr },
    /* the stiffener on the tension flange: p_st < t_fb = 13 */
    { "stiffener within the flange", [](EndPlateRecord* r) { r->rib = 0; r->stiffener = 1; r->p_st = 12; }, 1,
      "Zwischensteife liegt auf dem oberen Trägerflansch (p╬\\st╬r = 12.0 mm < t╬\\fb╬r = 13.0 mm) " },
    /* to the compression flange: 270 - (13 + 13)/2 - 250 = 7 < t_st = 10 */
    { "stiffener 7 from the compression flange", [](EndPlateRecord* r) { r->rib = 0; r->stiffener = 1; r->p_st = 250; }, 1,
      "Abstand zwischen den Steifen p╬\\st,2-3╬r = 7.0 mm \xF3 t╬\\st╬r = 10.0 mm " },
    { "stiffener 17 from the compression flange", [](EndPlateRecord* r) { r->rib = 0; r->stiffener = 1; r->p_st = 240; }, 0,
      nullptr },
    /* 270 - 13 - 246 = 11: more than the stiffener's 10, less than the
       flange's 13 - the distance is held against the stiffener it starts at */
    { "stiffener 11 from the compression flange", [](EndPlateRecord* r) { r->rib = 0; r->stiffener = 1; r->p_st = 246; }, 0,
      nullptr },
    /* a row's room is measured from the weld's toe, 0.8·√2·a, as the
       T-stub measures m2 and m_x (d_p/2 = 18.5): row 2 at 40 + 95 = 135
       below a stiffener at 80 + 13/2 + p_st */
    { "row 2 28.5 below the stiffener: m2 = 17.84",
      [](EndPlateRecord* r) { r->rib = 0; r->stiffener = 1; r->p_st = 20; }, 1,
      "Schraubenreihe 2 befindet sich in Höhe einer Steife (eines Flanschs) " },
    { "row 2 29.2 below the stiffener: m2 = 18.54", [](EndPlateRecord* r) { r->rib = 0; r->stiffener = 1; r->p_st = 19.3; },
      0, nullptr },
    /* the overhang row above the tension flange (a_f 7): m_x = 80 - e1 - 0.8·√2·7 */
    { "overhang row at e1 54: m_x = 18.08", [](EndPlateRecord* r) { r->e1 = 54; }, 1,
      "Die erste Schraubenreihe befindet sich in Höhe einer Steife (eines Flanschs) " },
    { "overhang row at e1 53.5: m_x = 18.58", [](EndPlateRecord* r) { r->e1 = 53.5; }, 0, nullptr },
};

TEST(EndPlateCheck, RibAndStiffenerRulesAtTheirLimits)
{
    for (const PartRuleCase& c : PART_RULE_CASES) {
        EndPlateRecord r = Sample();
        r.rib = 1;
        r.rib_plate.t = 10; r.rib_plate.l = 60; r.rib_plate.b = 60;
        Set_Default_Steel_Material(&r.rib_plate.material);
        r.a_R = 4;
        r.t_st = 10; r.a_st = 5; r.p_st = 120;
        c.set(&r);
        int result = -1;
        const std::string text = Checked(&r, &result);
        EXPECT_EQ(result, c.error) << c.what << "\n" << text;
        if (c.line)
            EXPECT_TRUE(Contains(text, c.line)) << c.what << "\n" << text;
        else
            EXPECT_FALSE(Contains(text, "Dreieckrippe") || Contains(text, "Steife")) << c.what << "\n" << text;
    }
}

/* A row the rule at the stiffeners passes has the room its T-stub asks:
   the two cases of the table above just outside the zones compute, with
   m2 = 135 - (86.5 + 19.3) - 10/2 - 0.8·√2·5 and m_x = 80 - 53.5 -
   0.8·√2·7, both above d_p/2 = 18.5. */
TEST(EndPlateCheck, ARowTheStiffenerRulePassesHasTheTStubsRoom)
{
    EditionScope ed(EDITION_2010);
    struct RoomCase { const char* what; double p_st, e1, m; };
    const RoomCase CASES[] = {
        { "row 2 below the stiffener", 19.3, 40, 135 - (86.5 + 19.3) - 5 - LEG * 5 },
        { "overhang row", 0, 53.5, 80 - 53.5 - LEG * 7 },
    };
    for (const RoomCase& c : CASES) {
        SCOPED_TRACE(c.what);
        EndPlateRecord r = Sample();
        r.stiffener = c.p_st > 0;
        r.t_st = 10; r.a_st = 5; r.p_st = c.p_st;
        r.e1 = c.e1;
        int result = -1;
        const std::string checked = Checked(&r, &result);
        ASSERT_EQ(result, 0) << checked;
        const std::string text = Computed(&r, DETAIL_FULL, &result);
        EXPECT_EQ(result, 0) << text;
        EXPECT_NEAR(c.p_st > 0 ? r.m2_row[1] : r.m_row[0], c.m, 1e-5) << text;
    }
}

TEST(EndPlateCheck, RibNotesLeaveTheInputValid)
{
    struct RibCase { double l_R, b_R; const char* note; };
    static const RibCase CASES[] = {
        { 60, 60, nullptr },                                            /* 45° */
        { 30, 60, "Dreieckrippe: Blechlänge/Blechbreite < 0.58 " },     /* 26.6° */
        { 70, 40, "Dreieckrippe: Blechlänge/Blechbreite > 1.0 " },      /* 60.3° */
    };
    for (const RibCase& c : CASES) {
        EndPlateRecord r = Sample();
        r.rib = 1;
        r.rib_plate.t = 10;
        r.rib_plate.l = c.l_R;
        r.rib_plate.b = c.b_R;
        Set_Default_Steel_Material(&r.rib_plate.material);
        EC3_NOTICE_PENDING = 0;
        int result = -1;
        std::string text = Checked(&r, &result);
        EXPECT_EQ(result, 0) << c.l_R << text;
        if (c.note) {
            EXPECT_TRUE(Contains(text, c.note)) << text;
            EXPECT_EQ(EC3_NOTICE_PENDING, 1);
        } else {
            EXPECT_FALSE(Contains(text, "Blechlänge/Blechbreite")) << text;
        }
    }
    EC3_NOTICE_PENDING = 0;
}

TEST(EndPlateCheck, MissingPartialFactorFailsByNameTooManyRowsFail)
{
    struct FactorCase { double g0, g2, g7; int expected; };
    static const FactorCase CASES[] = {
        { 0.0, 1.25, 1.1, 1 },
        { 1.0, 0.0, 1.1, 1 },
        { 1.0, 1.25, 0.0, 0 },                /* no preload factor: no preload limit */
    };
    for (const FactorCase& c : CASES) {
        EndPlateRecord r = Sample();
        r.gamma_M0 = c.g0;
        r.gamma_M2 = c.g2;
        r.gamma_M7 = c.g7;
        int result = -1;
        std::string text = Checked(&r, &result);
        EXPECT_EQ(result, c.expected) << c.g0 << " " << c.g2 << " " << c.g7;
        /* a refused factor is named; γM7 0 is no refusal */
        EXPECT_EQ(text.find("Teilsicherheitsbeiwert") != std::string::npos, c.expected == 1) << text;
    }
    EndPlateRecord r = Sample();
    r.n_rows = 25;
    r.n_group_rows = 25;
    EXPECT_EQ(End_Plate_Check(&r, nullptr, 0, 0), 1);
    /* the computation stays inside the 20 slots whatever the record holds */
    int result = -1;
    Computed(&r, DETAIL_FULL, &result);
}

/* ---- file block ------------------------------------------------------------ */

TEST(EndPlateBlock, RoundTripKeepsEveryInput)
{
    EndPlateRecord r = Sample();
    r.n_rows = 4;
    r.n_group_rows = 3;
    r.p[2] = 85;
    r.stiffener = 1; r.t_st = 10; r.p_st = 150; r.a_st = 5;
    r.rib = 1; r.a_R = 4; r.c_R = 15; r.rib_plate.t = 10; r.rib_plate.l = 60; r.rib_plate.b = 60;
    r.filler_given = 1; r.filler_index = 2; r.filler_user = 1; r.f_u_FM = 700;
    r.auto_groups = 1; r.all_groups = 0; r.welds_ignored = 1; r.last_row_at_edge = 1;
    r.t_fb2 = 15; r.a_f2 = 6;
    Set_Default_Steel_Material(&r.rib_plate.material);
    std::string text = Block_Written(End_Plate_Write, &r);
    EndPlateRecord back;
    End_Plate_Init(&back);
    ASSERT_EQ(Block_Read(End_Plate_Read, text, &back), 0);
    EXPECT_EQ(back.n_rows, 4);
    EXPECT_EQ(back.n_group_rows, 3);
    for (int k = 0; k < 3; k++)
        EXPECT_DOUBLE_EQ(back.p[k], r.p[k]) << k;
    EXPECT_DOUBLE_EQ(back.p[3], 0);
    EXPECT_DOUBLE_EQ(back.e1, 40);
    EXPECT_DOUBLE_EQ(back.h_pu, 80);
    EXPECT_DOUBLE_EQ(back.gamma_M7, 1.1);
    EXPECT_EQ(back.std_factors, 0);
    EXPECT_EQ(back.beam_source, 1);
    EXPECT_EQ(back.stiffener, 1);
    EXPECT_DOUBLE_EQ(back.p_st, 150);
    EXPECT_EQ(back.rib, 1);
    EXPECT_DOUBLE_EQ(back.rib_plate.l, 60);
    EXPECT_DOUBLE_EQ(back.c_R, 15);
    EXPECT_EQ(back.filler_index, 2);
    EXPECT_DOUBLE_EQ(back.f_u_FM, 700);
    EXPECT_EQ(back.all_groups, 0);
    EXPECT_EQ(back.welds_ignored, 1);
    EXPECT_EQ(back.last_row_at_edge, 1);
    EXPECT_DOUBLE_EQ(back.t_fb2, 15);
    EXPECT_DOUBLE_EQ(back.a_f2, 6);
    EXPECT_DOUBLE_EQ(back.plate.l, 400);
    /* the profile's name goes back with the bytes the block stored */
    EXPECT_EQ(Block_Written(End_Plate_Write, &back), text);
}

TEST(EndPlateBlock, SpacingsAreSplitAtTheGroupLimit)
{
    EndPlateRecord r = Sample();
    r.n_rows = 3;
    r.n_group_rows = 1;
    r.p[0] = 95; r.p[1] = 90;
    std::string text = Block_Written(End_Plate_Write, &r);
    /* line 4 is empty; line 11 holds both spacings after the method and the count */
    EXPECT_EQ(text.rfind(" 18\n 1\n", 0), 0u) << text;
    EXPECT_TRUE(Contains(text, "\n\n")) << text;
    EXPECT_TRUE(Contains(text, " 2 3 95.000000 90.000000\n")) << text;
    EndPlateRecord back;
    End_Plate_Init(&back);
    ASSERT_EQ(Block_Read(End_Plate_Read, text, &back), 0);
    EXPECT_DOUBLE_EQ(back.p[0], 95);
    EXPECT_DOUBLE_EQ(back.p[1], 90);
}

TEST(EndPlateBlock, OlderVersionsAndRefusedBlocks)
{
    EndPlateRecord r = Sample();
    r.all_groups = 1;
    r.t_fb2 = 99;
    r.a_f2 = 9;
    std::string text = Block_Written(End_Plate_Write, &r);
    ASSERT_EQ(text.rfind(" 18\n", 0), 0u);

    /* version 14 ends after all_groups: the second flange follows the first */
    std::string v14 = " 14\n" + text.substr(4);
    EndPlateRecord back;
    End_Plate_Init(&back);
    back.rib = 7;                             /* not in a version-14 block: kept */
    ASSERT_EQ(Block_Read(End_Plate_Read, v14, &back), 0);
    EXPECT_EQ(back.all_groups, 1);                  /* read as stored */
    EndPlateRecord w;
    End_Plate_In_Use(&back, &w, nullptr);
    EXPECT_EQ(w.all_groups, 2);                     /* a stored 1 means all groups */
    EXPECT_DOUBLE_EQ(back.t_fb2, back.t_fb);
    EXPECT_DOUBLE_EQ(back.a_f2, back.a_f);
    EXPECT_EQ(back.rib, 7);

    End_Plate_Init(&back);
    EXPECT_EQ(Block_Read(End_Plate_Read, " 19\n" + text.substr(4), &back), 1);

    /* a count beyond the 20 slots or below 1 is read as it stands, for the
       check to refuse; the filler index indexes a table: out of range fails
       the block */
    for (int count : { 25, 0 }) {
        EndPlateRecord odd = Sample();
        odd.n_rows = odd.n_group_rows = count;
        const std::string written = Block_Written(End_Plate_Write, &odd);
        End_Plate_Init(&back);
        EXPECT_EQ(Block_Read(End_Plate_Read, written, &back), 0) << count;
        EXPECT_EQ(back.n_group_rows, count);
        EXPECT_EQ(back.n_rows, count);
        EXPECT_EQ(End_Plate_Check(&back, nullptr, 0, 0), 1) << count;
    }
    size_t last = text.rfind(" 0 0 0 ");
    ASSERT_NE(last, std::string::npos) << text;
    std::string bad_filler = text;
    bad_filler.replace(last, 7, " 0 7 0 ");
    End_Plate_Init(&back);
    EXPECT_EQ(Block_Read(End_Plate_Read, bad_filler, &back), 1);
}

/* ---- input protocol ------------------------------------------------------- */

/* The beam's steel is named where the T-stubs' welds read its f_u (or a
   four-bolt layout reads the beam), not with the welds left out. */
TEST(EndPlateProtocol, TheBeamsSteelIsNamedWhereTheWeldsReadIt)
{
    EditionScope ed(EDITION_2010);
    for (int ignored : {0, 1}) {
        EndPlateRecord r = Sample();
        r.welds_ignored = ignored;
        const std::string text = Protocol(&r);
        EXPECT_EQ(Contains(text, "Profil  HE280A, Stahlgüte S235\n"), ignored == 0) << text;
        EXPECT_EQ(Contains(text, "Profil  HE280A\n"), ignored == 1) << text;
    }
}

/* A user steel of the end plate keeps the β_w of the grade picked
   before (S235: 0.80): where the T-stubs' welds read it, the input names
   it, and f_u 490 (S355's row, 0.90) is a condition noted under β_w;
   with the welds left out neither. */
TEST(EndPlateProtocol, AUserSteelsCorrelationFactorIsNamedWhereTheWeldsReadIt)
{
    EditionScope ed(EDITION_2010);
    const long BETA_W = (long)(offsetof(EndPlateRecord, plate) + offsetof(SteelPlate, material) +
                               offsetof(SteelMaterial, beta_w));
    for (int ignored : {0, 1}) {
        EndPlateRecord r = Sample();
        r.welds_ignored = ignored;
        SteelMaterial& m = r.plate.material;
        m.user_values = 1;
        m.f_y1 = m.f_y2 = m.f_y3 = 355.0;
        m.f_u1 = m.f_u2 = m.f_u3 = 490.0;
        m.beta_w = 0.8;
        int result = -1;
        Clear_Input_Errors();
        const std::string text = Checked(&r, &result);
        EXPECT_EQ(Contains(text, "entspricht S355 mit"), ignored == 0) << text;
        EXPECT_EQ(Input_Error_Text(BETA_W) != nullptr, ignored == 0);
        EC3_NOTICE_PENDING = 0;
        EXPECT_EQ(Contains(Protocol(&r), "Korrelationsbeiwert f\x81r Kehln\x84hte \xBB\xCE\\wep\xCEr = 0.80"), ignored == 0)
            << Protocol(&r);
    }
    Clear_Input_Errors();
}

TEST(EndPlateProtocol, DefaultsPrintTheKeyLines)
{
    EditionScope ed(EDITION_2010);
    EndPlateRecord r = Sample();
    r.std_factors = 1;
    End_Plate_Check(&r, nullptr, 0, 0);
    std::string text = Protocol(&r);
    EXPECT_TRUE(Contains(text, "Stirnblech:\n")) << text;
    EXPECT_TRUE(Contains(text, "Träger:\n")) << text;
    /* the beam's steel, which the T-stubs' welds read */
    EXPECT_TRUE(Contains(text, "Profil  HE280A, Stahlgüte S235\n")) << text;
    EXPECT_TRUE(Contains(text, "Breite, Dicke des Stützenflanschs b╬\\fc╬r = 280.0 mm,  t╬\\fc╬r = 20.0 mm\n")) << text;
    EXPECT_TRUE(Contains(text, "Überstand des Stirnblechs h╬\\pü╬r = 80.0 mm\n")) << text;
    EXPECT_TRUE(Contains(text, "Die Schweißnähte werden bei Ermittlung der T-Stummel-Tragfähigkeit  berücksichtigt.\n"))
        << text;
    EXPECT_TRUE(Contains(text, "Insgesamt 2 Schraubenreihen, davon maximal 2 Schraubenreihen für die Gruppenbildung\n"))
        << text;
    EXPECT_TRUE(Contains(text, "Abstand der Schraubenreihen voneinander p╬\\1-2╬r = 95.0 mm\n")) << text;
    EXPECT_TRUE(Contains(text, "Die Berechnung der T-Stummel-Tragfähigkeit erfolgt mit dem alternativen Verfahren.\n"))
        << text;
    /* γM7 only for preloaded slip-resistant bolts, which the page does not offer */
    EXPECT_TRUE(Contains(text, "Materialsicherheitsbeiwerte:  └╬\\M0╬r = 1.00,  └╬\\M2╬r = 1.25  (genormt)\n")) << text;
    r.bolts.preloaded = 1;
    r.bolts.slip_resistant = 1;
    PrintCapture slip;
    End_Plate_Print_Input(&r, slip.Stream(), 0);
    End_Print_List_Text(slip.Stream());
    EXPECT_TRUE(Contains(slip.Text(), "Materialsicherheitsbeiwerte:  └╬\\M0╬r = 1.00,  └╬\\M2╬r = 1.25,  └╬\\M7╬r = "))
        << slip.Text();
}

TEST(EndPlateProtocol, GivenBeamTallerThanThePlateAndSevenRows)
{
    EditionScope ed(EDITION_2010);
    EndPlateRecord r = Sample_Given_Beam(300);
    r.h_pu = 120;
    r.n_rows = 7;
    for (int k = 0; k < 6; k++)
        r.p[k] = 50 + k;
    r.check_corresponding_row = 0;
    std::string text = Protocol(&r);
    EXPECT_TRUE(Contains(text, "Höhe h╬\\b╬r = 300.0 mm > l╬\\p╬r-h╬\\pü╬r = 280.0 mm  \x88  Es wird nur ein "
                               "Trägerflansch berücksichtigt.\n")) << text;
    EXPECT_TRUE(Contains(text, " p╬\\4-5╬r = 53.0 mm\n  p╬\\5-6╬r = 54.0 mm, p╬\\6-7╬r = 55.0 mm\n")) << text;
    EXPECT_TRUE(Contains(text, "Schraubenreihe im Überstand: keine Kontrolle der korrespondierenden Reihe ")) << text;
}

TEST(EndPlateProtocol, FourBoltRowList)
{
    EndPlateRecord r = Sample();
    r.n_sr = 4;
    r.w2 = 40;
    r.e2 = 40;
    r.n_rows = 6;
    for (int i = 0; i < 6; i++) {
        r.row_bolts[i] = 4;
        r.row_kind[i] = 1;
    }
    std::string text = Protocol(&r);
    EXPECT_TRUE(Contains(text, "Anzahl Schrauben je Schraubenreihe n╬\\sr╬r = 4\n")) << text;
    EXPECT_FALSE(Contains(text, "Reihe 1:")) << text;
    EXPECT_FALSE(Contains(text, "davon maximal")) << text;

    r.row_bolts[1] = 2; r.row_kind[1] = 0;
    r.row_bolts[2] = 2; r.row_kind[2] = 1;
    r.row_kind[4] = 2;
    text = Protocol(&r);
    EXPECT_TRUE(Contains(text, "n╬\\sr╬r = 4 (maximal)\n")) << text;
    EXPECT_TRUE(Contains(text, "Reihe 1: 4 Schrauben,  Reihe 2: 2 Außenschrauben,  Reihe 3: 2 Innenschrauben,  "
                               "Reihe 4: 4 Schrauben\n Reihe 5: 0 Schrauben,  Reihe 6: 4 Schrauben\n")) << text;
    EXPECT_TRUE(Contains(text, "Abstand der Schrauben einer Reihe w╬\\2╬r = 40.0 mm,  w╬\\1╬r = 120.0 mm\n")) << text;
    EXPECT_TRUE(Contains(text, "Berechnungsmethode nach ")) << text;
}

TEST(EndPlateProtocol, FillerMetalOnlyIn2025WithAnEffectiveWeld)
{
    EndPlateRecord r = Sample();
    r.filler_given = 1;
    r.filler_index = 1;
    End_Plate_Check(&r, nullptr, 0, 0);
    {
        EditionScope ed(EDITION_2010);
        EXPECT_FALSE(Contains(Protocol(&r), "Schweißzusatzwerkstoff"));
    }
    EditionScope ed(EDITION_2025);
    std::string text = Protocol(&r);
    EXPECT_TRUE(Contains(text, "Schweißzusatzwerkstoff bei hochfesten Blechen G46\n")) << text;
    /* no note on the corresponding row in 2025 */
    r.check_corresponding_row = 0;
    EXPECT_FALSE(Contains(Protocol(&r), "korrespondierenden")) << text;

    r.filler_user = 1;
    r.f_u_FM = 640;
    text = Protocol(&r);
    EXPECT_TRUE(Contains(text, "Schweißzusatzwerkstoff bei hochfesten Blechen: Zugfestigkeit f╬\\u,FM╬r = 640.0 N/mm²\n"))
        << text;

    r.a_f = r.a_w = 0;
    EXPECT_FALSE(Contains(Protocol(&r), "Schweißzusatzwerkstoff"));
}

TEST(EndPlate, ShortRibIsNotEffective)
{
    EditionScope ed(EDITION_2010);
    /* the rib must reach h_pü - e1 + d = 80 - 40 + 20 = 60 mm */
    EndPlateRecord r = Sample();
    r.rib = 1;
    r.rib_plate.t = 10;
    r.rib_plate.l = 50;
    r.rib_plate.b = 50;
    Set_Default_Steel_Material(&r.rib_plate.material);
    r.a_R = 4;
    ASSERT_EQ(End_Plate_Check(&r, nullptr, 0, 0), 0);
    int result = -1;
    std::string text = Computed(&r, DETAIL_FULL, &result);
    EXPECT_TRUE(Contains(text, "Dreieckrippe: l = 50.0 mm  <  60.0 mm  \x88  nicht wirksam\n")) << text;
    /* without the rib the overhang row is that of the defaults */
    EXPECT_NEAR(r.F_row[0], Mode_2(140, 40 - LEG * 7, 40), 1.0);
}

/* A row holds 0 to 4 bolts and is outer (0), inner (1) or empty (2): a block
   with another count or kind is a read error; 0 bolts is read as stored. */
TEST(EndPlateBlock, RowBoltsAndKindsOutsideTheirRangeAreRefused)
{
    struct RowCase { int bolts, kind, read_result; };
    const RowCase CASES[] = {
        { 0, 0, 0 }, { 4, 2, 0 }, { 2, 1, 0 },
        { -3, 0, 1 }, { 5, 0, 1 }, { 20, 1, 1 }, { 2, -1, 1 }, { 2, 3, 1 },
    };
    for (const RowCase& c : CASES) {
        EndPlateRecord r = Sample();
        r.n_rows = 2;
        r.row_bolts[0] = 2; r.row_kind[0] = 0;
        r.row_bolts[1] = c.bolts; r.row_kind[1] = c.kind;
        std::string text = Block_Written(End_Plate_Write, &r);
        EndPlateRecord back;
        End_Plate_Init(&back);
        EXPECT_EQ(Block_Read(End_Plate_Read, text, &back), c.read_result)
            << "bolts " << c.bolts << " kind " << c.kind;
        if (c.read_result == 0) {
            EXPECT_EQ(back.row_bolts[1], c.bolts);
        }
    }
}

/* Bolts per row: every count is read as stored; the check computes a
   value other than 2 or 4 as 2 and says so. */
TEST(EndPlateBlock, BoltsPerRowAreReadAsStored)
{
    struct SrCase { int n_sr, read_result; };
    const SrCase CASES[] = { { 2, 0 }, { 4, 0 }, { 3, 0 }, { 1, 0 }, { 0, 0 }, { -3, 0 }, { 5, 0 }, { 20, 0 } };
    for (const SrCase& c : CASES) {
        EndPlateRecord r = Sample();
        r.n_sr = c.n_sr;
        std::string text = Block_Written(End_Plate_Write, &r);
        EndPlateRecord back;
        End_Plate_Init(&back);
        EXPECT_EQ(Block_Read(End_Plate_Read, text, &back), c.read_result) << "n_sr " << c.n_sr;
        if (c.read_result == 0) {
            EXPECT_EQ(back.n_sr, c.n_sr);
        }
    }
}

namespace {

/* Rows of four bolts in the handbook's model (four_bolt_method 1), e2 40,
   w2 40: a flush plate with the first row 70 below its edge (h_pü 0 < e1:
   the second joint type) or an extended one with a row in the overhang
   (e1 40 < h_pü 80: the first joint type), the next rows 120 and 90 on. The beam (S355) is of
   another steel than the plate (S235), γM0 1.05 of its own. */
EndPlateRecord Four_Bolt_Model_1(int second_joint_type)
{
    const double flush[] = { 90, 90 }, extended[] = { 120, 90 };
    EndPlateRecord r = Flush(second_joint_type ? flush : extended, 3, 2);
    r.auto_groups = 0;
    r.n_sr = 4;
    r.e2 = 40;
    r.w2 = 40;
    r.four_bolt_method = 1;
    r.gamma_M0 = 1.05;
    r.beam_material.grade_index = 2;
    r.h_pu = second_joint_type ? 0 : 80;
    r.e1 = second_joint_type ? 70 : 40;
    for (int i = 0; i < 3; i++)
        r.row_bolts[i] = 4;
    return r;
}

std::vector<double> Row_Resistances(EndPlateRecord r)
{
    int result = -1;
    const std::string check = Checked(&r, &result);
    EXPECT_EQ(result, 0) << check;
    const std::string text = Computed(&r, DETAIL_STANDARD, &result);
    EXPECT_EQ(result, 0) << text;
    std::vector<double> F(r.F_row, r.F_row + 3);
    F.push_back(r.F_group);
    return F;
}

} // namespace

/* The beam part of a four-bolt row reaches no further than the plate: a
   beam flange wider than the plate gives the rows of one as wide as the
   plate (b_st = min(b_fb, b_p)), in both joint types. */
TEST(EndPlate, FourBoltRowsTakeTheBeamNoWiderThanThePlate)
{
    EditionScope ed(EDITION_2010);
    for (int second : { 0, 1 }) {
        EndPlateRecord r = Four_Bolt_Model_1(second);
        r.b_fb = r.plate.b;
        const std::vector<double> as_wide = Row_Resistances(r);
        EXPECT_GT(as_wide[1], 0);
        for (double wider : { 0.5, 60.0 }) {
            r.b_fb = r.plate.b + wider;
            EXPECT_EQ(Row_Resistances(r), as_wide) << "joint type " << second + 1 << ", b_fb = b_p + " << wider;
        }
        r.b_fb = r.plate.b - 60;
        EXPECT_NE(Row_Resistances(r), as_wide) << "joint type " << second + 1;
    }
}

/* Rows of four bolts are computed with the alternative method of mode 1
   whatever the record's switch says: the switch belongs to rows of two. */
TEST(EndPlate, FourBoltRowsTakeTheAlternativeMethodWhateverTheSwitch)
{
    EditionScope ed(EDITION_2010);
    for (int second : { 0, 1 }) {
        EndPlateRecord r = Four_Bolt_Model_1(second);
        r.alternative_method = 1;
        const std::vector<double> alternative = Row_Resistances(r);
        r.alternative_method = 0;
        EXPECT_EQ(Row_Resistances(r), alternative) << "joint type " << second + 1;
    }
}

/* In the second joint type the row next to the tension flange is
   stiffened by the beam: the beam's plastic moment (t_st = t_wb 8, the
   beam's f_y) is below the plate's in mode 2 and lowers that row's
   resistance, less so in S355 than in S235. In the first joint type the
   beam's steel enters only the beam flange's limit, which governs no row
   here (welds left out). */
TEST(EndPlate, TheBeamsSteelStiffensTheFirstRowOfTheSecondJointType)
{
    EditionScope ed(EDITION_2010);
    for (int second : { 0, 1 }) {
        EndPlateRecord r = Four_Bolt_Model_1(second);
        r.t_wb = 8;
        r.welds_ignored = 1;
        const std::vector<double> s355 = Row_Resistances(r);
        r.beam_material.grade_index = 0;
        const std::vector<double> s235 = Row_Resistances(r);
        if (second)
            EXPECT_GT(s355[0], s235[0] + 1000.0);
        else
            EXPECT_EQ(s355, s235);
    }
}

/* A row of four bolts in the extension beside a beam flange narrower than
   the plate (handbook model, b_fb 150 < b_p 280, a_f 5, e2 40, w2 60,
   γM0 1.05, γM2 1.20, beam S355 beside the S235 plate t_p 20, HV M20 10.9).
   m_x = (h_pü - e1) - 0.8·√2·a_f = 40 - 0.8·√2·5, e_x = 40, w3 = 40,
   w1 = 280 - 2·(60 + 40) = 80. The beam flange bounds the non-circular
   pattern: nc4 = min(0.5·280, 0.5·150 + 0.8·√2·5) = 80.66 mm below every
   other pattern (cp 193.9, nc 193.7), so l_eff,1 = l_eff,2 = 80.66 mm.
   Four bolts: alternative mode 1 with e_w = d_e/4 = 35.03/4, n = min(e_x,
   1.25·m_x) = 40, ΣF_t,Rd = 4·0.9·1000·244.8/1.20. Mode 1 governs; the
   web welds (fillet, 2·f_vw,d·a_f·l_eff with f_vw,d = 360/(√3·0.8·1.20))
   govern below it where they count; the beam flange's limit A_F·f_y,st/γM0 =
   150·13·355/1.05 lies above both. */
TEST(EndPlate, FourBoltOverhangRowTakesTheNarrowerBeamFlange)
{
    EditionScope ed(EDITION_2010);
    const double w_f = 0.8 * std::sqrt(2.0) * 5;
    const double m_x = 40 - w_f, e_x = 40, w1 = 280 - 2 * (60 + 40);
    const double cp = std::fmin(std::fmin(2 * (M_PI * m_x + 60), M_PI * m_x + 2 * 60 + w1),
                                std::fmin(std::fmin(M_PI * m_x + 2 * (60 + 40), 0.5 * M_PI * m_x + 60 + 40 + e_x),
                                          std::fmin(0.5 * M_PI * m_x + 60 + 0.5 * w1 + e_x, M_PI * m_x + 60 + 2 * e_x)));
    const double nc = std::fmin(std::fmin(4 * m_x + 1.25 * e_x + 60, 2 * m_x + 0.625 * e_x + 60 + 0.5 * w1),
                                std::fmin(2 * m_x + 0.625 * e_x + 60 + 40, std::fmin(0.5 * 280, 0.5 * 150 + w_f)));
    const double leff = std::fmin(cp, nc);
    EXPECT_NEAR(leff, 80.657, 0.001);
    const double M_pl = 0.25 * leff * 20 * 20 * 235 / 1.05;
    const double n = std::fmin(e_x, 1.25 * m_x), e_w = 35.03 / 4;
    const double sum_Ft = 4 * 0.9 * 1000 * 244.8 / 1.20;
    const double mode_1 = (8 * n - 2 * e_w) * M_pl / (2 * m_x * n - e_w * (m_x + n));
    const double mode_2 = (2 * M_pl + n * sum_Ft) / (m_x + n);
    ASSERT_LT(mode_1, std::fmin(mode_2, sum_Ft));
    const double welds = 2 * 360 / (std::sqrt(3.0) * 0.8 * 1.20) * 5 * leff;
    ASSERT_LT(welds, mode_1);
    ASSERT_GT(150 * 13 * 355 / 1.05, mode_1);

    struct Case { int welds_ignored; double F; };
    const Case CASES[] = { { 1, mode_1 }, { 0, welds } };
    for (const Case& c : CASES) {
        EndPlateRecord r = Four_Bolt_Model_1(0);
        r.w2 = 60;
        r.b_fb = 150;
        r.a_f = 5;
        r.gamma_M2 = 1.20;
        r.welds_ignored = c.welds_ignored;
        int result = -1;
        const std::string check = Checked(&r, &result);
        ASSERT_EQ(result, 0) << check;
        const std::string text = Computed(&r, DETAIL_FULL, &result);
        EXPECT_NEAR(r.F_row[0], c.F, 1.0) << "welds ignored " << c.welds_ignored << "\n" << text;
        EXPECT_NEAR(r.leff_row[0], leff, 0.01) << text;
    }
}

/* Rows of four bolts of a plate wider than the beam (handbook model, b_p
   360 beside b_fb 280, t_fb 13, beam S235 beside an S355 plate t_p 25, M27
   10.9, e2 40, w2 60, γM0 1.05): the beam takes no more of a row than its
   own width, not the plate's. In the extension the T-stub of the plate
   carries more than the beam flange it hangs on, so the flange's limit
   governs: max F_T,Rd = A_F·f_y,st/γM0 with A_F = b_st·t_st = 280·13. The
   rows between the flanges share out by ρ_Fi = (w1 + w2)/b_st with
   w1 = b_p - 2·(w2 + e2) = 360 - 2·(60 + 40). */
TEST(EndPlate, FourBoltRowsOfAWiderPlateAreBoundByTheBeamFlange)
{
    EditionScope ed(EDITION_2010);
    EndPlateRecord r = Four_Bolt_Model_1(0);
    r.plate.b = 360;
    r.plate.t = 25;
    r.plate.material.grade_index = 2;
    r.beam_material.grade_index = 0;
    r.b_fc = 400;
    r.w2 = 60;
    r.bolts.size_index = SIZE_M27;
    r.welds_ignored = 1;
    int result = -1;
    const std::string check = Checked(&r, &result);
    ASSERT_EQ(result, 0) << check;
    const std::string text = Computed(&r, DETAIL_FULL, &result);
    EXPECT_NEAR(r.F_row[0], 280 * 13 * 235 / 1.05, 1.0) << text;
    char rho[120];
    snprintf(rho, sizeof rho, "(w\xCE\\1\xCEr+w\xCE\\2\xCEr) / b\xCE\\st\xCEr = %.3lf\n",
             (360 - 2 * (60 + 40) + 60) / 280.0);
    EXPECT_NE(text.find(rho), std::string::npos) << rho << text;
}

/* The group evaluation 1 of an older block means all groups: the file
   keeps 1 (a save writes the block as read), the computation takes 2 and
   its list says so. */
TEST(EndPlate, GroupEvaluationOneIsKeptAndComputedAsAllGroups)
{
    EndPlateRecord r = Sample();
    r.auto_groups = 1;
    r.all_groups = 1;
    const std::string block = Block_Written(End_Plate_Write, &r);
    EndPlateRecord back;
    End_Plate_Init(&back);
    ASSERT_EQ(Block_Read(End_Plate_Read, block, &back), 0);
    EXPECT_EQ(back.all_groups, 1);
    EXPECT_EQ(Block_Written(End_Plate_Write, &back), block);
    EndPlateRecord used;
    End_Plate_In_Use(&back, &used, nullptr);
    EXPECT_EQ(used.all_groups, 2);
    int result = -1;
    const std::string text = Checked(&back, &result);
    EXPECT_NE(text.find("alle Gruppen = 1, gerechnet mit alle Gruppen = 2"), std::string::npos) << text;
}

/* A beam of a chosen profile is of the profile's steel, and the steel
   typed for the beam's own values stays as stored for the way back:
   HE 280 A in S275 beside a typed S235 (and, as its twin, beside a typed
   S275), each prepared, checked and computed as the page does it, beside a
   plate of S355. From the profile both rows are the same; typed again, the
   beam is of the S235 the user typed, whose welds carry less (f_u / β_w =
   360 / 0.80 = 450 N/mm² against 430 / 0.85 = 505.9 N/mm²). */
TEST(EndPlate, AProfilesSteelLeavesTheBeamsTypedSteelAsStored)
{
    EditionScope ed(EDITION_2010);
    auto rows = [](EndPlateRecord* r) {
        End_Plate_Prepare(r);
        int result = -1;
        const std::string check = Checked(r, &result);
        EXPECT_EQ(result, 0) << check;
        const std::string text = Computed(r, DETAIL_STANDARD, &result);
        EXPECT_EQ(result, 0) << text;
        return std::vector<double>(r->F_row, r->F_row + 2);
    };
    /* a grade picked on the page, its values in use derived */
    auto grade = [](SteelMaterial* m, int index) {
        m->grade_index = index;
        Check_Steel_Material(m, 0.0, nullptr, 0, "");
    };
    EndPlateRecord r = Sample();
    r.a_f = 3;
    r.a_w = 3;
    grade(&r.plate.material, 2);
    grade(&r.beam_profile.material, 1);
    grade(&r.beam_material, 0);
    EndPlateRecord twin = r;
    grade(&twin.beam_material, 1);
    EXPECT_EQ(rows(&r), rows(&twin));
    EXPECT_EQ(r.beam_material.grade_index, 0);
    r.beam_source = twin.beam_source = 0;
    EXPECT_LT(rows(&r)[0], rows(&twin)[0] - 500.0);
}

}  // namespace
}  // namespace stahl_ec3_komponenten_end_plate_test
