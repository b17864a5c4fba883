#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>

#include "base/edition.h"
#include "fasteners/bolt_catalogue.h"
#include "platform/print_symbols.h"
#include "platform/testhooks.h"
#include "stahl_ec3/komponenten/plate_bearing.h"
#include "stahl_ec3/komponenten/input_errors.h"
#include "stahl_ec3/prtctrl.h"
#include "stahl_ec3/stahl_ec3.h"
#include "stahl_ec3/textout.h"
#include "stahl_ec3/verdict.h"
#include "support/print_capture.h"
#include "stahl_ec3/komponenten/block_text.h"
#include "stahl_ec3/komponenten/checked_lines.h"
#include "support/edition_scope.h"

namespace stahl_ec3_komponenten_plate_bearing_test {
namespace {

namespace {

/* Defaults: M20 10.9 (d0 22), 2 rows × 2 bolts, e1 40, e2 30, p1 120, p2 80,
   S235 plate 20 mm (f_y 235, f_u 360); user γM2 1.25. */
PlateBearingRecord Sample()
{
    PlateBearingRecord r;
    Plate_Bearing_Defaults(&r);
    r.std_factors = 0;
    r.gamma_M2 = 1.25;
    return r;
}

std::string Computed(PlateBearingRecord* r, int detail, int* result)
{
    PrintCapture cap;
    *result = Plate_Bearing_Compute(r, cap.Stream(), detail);
    End_Print_List_Text(cap.Stream());
    return cap.Text();
}

/* The sample connected by one leg of a typed rolled angle 150 x b_fo
   (t_w 10, r 12, the default steel) in place of its plate (2025), block
   tearing off. */
PlateBearingRecord Angle_Connected(int leg, double b_fo, double t_fo)
{
    PlateBearingRecord r = Sample();
    r.angle_flag = 1;
    r.leg = leg;
    r.block_tearing = 0;
    Profile_Init(&r.angle);
    r.angle.source = SOURCE_PARAMETRIC;
    r.angle.type = PROFILE_ANGLE;
    r.angle.h = 150.0;
    r.angle.t_w = 10.0;
    r.angle.b_fo = b_fo;
    r.angle.t_fo = t_fo;
    r.angle.rolled = 1;
    r.angle.r_o = 12.0;
    Set_Default_Steel_Material(&r.angle.material);
    return r;
}

std::string Written(const PlateBearingRecord* r)
{
    return Block_Written(Plate_Bearing_Write, r);
}

int Read_Text(const std::string& text, PlateBearingRecord* r)
{
    return Block_Read(Plate_Bearing_Read, text, r);
}

/* 2025 block tearing, EN 1993-1-8:2025 3.10.2:
   V_eff,Rd = (k A_nt f_u + min(A_gv f_y, A_nv f_u)/√3) / γM2, k = 1 centric,
   0.5 eccentric; t 20, L_nv = 40 + (120 - 22) - 11 = 127, L_gv = 160. */
double V_eff(double k, double L_nt, double L_nv, double L_gv)
{
    return (k * L_nt * 20.0 * 360.0 + std::fmin(L_gv * 20.0 * 235.0, L_nv * 20.0 * 360.0) / std::sqrt(3.0)) / 1.25;
}

} // namespace

TEST(PlateBearing, SumOfTheBearingResistances2010)
{
    /* EN 1993-1-8:2005 Table 3.4, d 20, d0 22, t 20: edge bolts k1 = 2.8·30/22 - 1.7 = 2.12;
       row 1 alpha_b = 40/(3·22) = 0.61, row 2 alpha_b = min(120/66 - 0.25, 1) = 1 */
    EditionScope ed(EDITION_2010);
    PlateBearingRecord r = Sample();
    ASSERT_EQ(Plate_Bearing_Check(&r, nullptr, 0, 0), 0);
    EXPECT_EQ(r.block_tearing, 1);          /* bearing only in 2010, the switch kept for 2025 */
    const double k1 = 2.8 * 30.0 / 22.0 - 1.7;
    const double row1 = k1 * (40.0 / 66.0) * 360.0 * 20.0 * 20.0 / 1.25;        /* 147.89 kN */
    const double row2 = k1 * 1.0 * 360.0 * 20.0 * 20.0 / 1.25;                  /* 244.01 kN */
    int result = -1;
    std::string text = Computed(&r, DETAIL_STANDARD, &result);
    EXPECT_EQ(result, 0);
    EXPECT_NEAR(r.F_b_Rd, 2 * row1 + 2 * row2, 1.0);
    EXPECT_TRUE(Contains(text, "Lochleibungstragf\x84higkeit f\x81r 2x2 Schrauben:  \xB2" "F\xCE\\b,Rd\xCEr = 783.80 kN\n"))
        << text;
    EXPECT_TRUE(Contains(text, "Schraube 1: ")) << text;
    EXPECT_FALSE(Contains(text, "Schraubenreihe")) << text;
    text = Computed(&r, DETAIL_FULL, &result);
    EXPECT_TRUE(Contains(text, "Schraubenreihe 2:\n")) << text;
    text = Computed(&r, DETAIL_MINIMAL, &result);
    EXPECT_TRUE(Contains(text, "\xB2" "F\xCE\\b,Rd\xCEr = 783.80 kN\n")) << text;
    EXPECT_FALSE(Contains(text, "Schraube 1")) << text;
}

/* The bolt's own grade and the plate's own grade: with bolts 4.6
   (f_ub 400) in an S355 plate (f_u 490) the inner row takes
   alpha_b = f_ub/f_u = 0.816 < alpha_d = 120/66 - 0.25 = 1.568; the end
   row keeps alpha_d = 40/66 = 0.606. k1 = 2.8*30/22 - 1.7 = 2.118,
   F_b,Rd = k1 alpha_b f_u d t / gamma_M2 with d 20, t 20, gamma_M2 1.25:
   row 1 2.118*0.606*490*400/1.25 = 201.29 kN, row 2 271.13 kN per bolt.
   With 10.9 bolts in S235 (f_u 360) the inner row is at alpha_b = 1. */
TEST(PlateBearing, TheBoltGradeAgainstThePlateGrade)
{
    EditionScope ed(EDITION_2010);
    struct Case { int bolt_grade, plate_grade; double f_ub, f_u; };
    const Case CASES[] = { { 0, 2, 400.0, 490.0 }, { 6, 0, 1000.0, 360.0 } };
    for (const Case& c : CASES) {
        PlateBearingRecord r = Sample();
        r.fastener.grade_index = c.bolt_grade;
        r.fastener.slip_resistant = 0;
        r.plate.material.grade_index = c.plate_grade;
        PrintCapture check;
        ASSERT_EQ(Plate_Bearing_Check(&r, check.Stream(), 0, 0), 0) << c.bolt_grade << "\n" << check.Text();
        const double k1 = 2.8 * 30.0 / 22.0 - 1.7;
        const double row1 = k1 * std::fmin(40.0 / 66.0, c.f_ub / c.f_u) * c.f_u * 20.0 * 20.0 / 1.25;
        const double row2 = k1 * std::fmin(std::fmin(120.0 / 66.0 - 0.25, c.f_ub / c.f_u), 1.0) * c.f_u * 20.0 * 20.0 / 1.25;
        int result = -1;
        std::string text = Computed(&r, DETAIL_STANDARD, &result);
        EXPECT_EQ(result, 0) << text;
        EXPECT_NEAR(r.F_b_Rd, 2 * row1 + 2 * row2, 1.0) << c.bolt_grade << "\n" << text;
    }
}

/* Counts above two: 3 rows of 3 bolts have an inner column and inner rows.
   Across the force k1 = min(2.8 e2/d0 - 1.7, 1.4 p2/d0 - 1.7, 2.5) for the
   two edge columns = min(2.118, 3.391, 2.5) = 2.118, and
   min(1.4 p2/d0 - 1.7, 2.5) = 2.5 for the inner one; along it alpha_b =
   40/66 = 0.606 for the end row, min(120/66 - 0.25, 1) = 1 for the two
   inner rows. k1 alpha_b f_u d t / gamma_M2 with 360*20*20/1.25 = 115.2 kN:
   (2*2.118 + 2.5) * (0.606 + 1 + 1) * 115.2 kN = 2022.38 kN. */
TEST(PlateBearing, InnerRowsAndAnInnerColumn2010)
{
    EditionScope ed(EDITION_2010);
    PlateBearingRecord r = Sample();
    r.n_s1 = 3;
    r.n_s2 = 3;
    PrintCapture check;
    ASSERT_EQ(Plate_Bearing_Check(&r, check.Stream(), 0, 0), 0) << check.Text();
    const double k1_edge = std::fmin(std::fmin(2.8 * 30.0 / 22.0 - 1.7, 1.4 * 80.0 / 22.0 - 1.7), 2.5);
    const double k1_inner = std::fmin(1.4 * 80.0 / 22.0 - 1.7, 2.5);
    const double unit = 360.0 * 20.0 * 20.0 / 1.25;
    const double expected = (2 * k1_edge + k1_inner) * (40.0 / 66.0 + 1.0 + 1.0) * unit;
    int result = -1;
    std::string text = Computed(&r, DETAIL_FULL, &result);
    EXPECT_EQ(result, 0) << text;
    EXPECT_NEAR(r.F_b_Rd, expected, 1.0) << text;
    EXPECT_NEAR(expected, 2022380.0, 5.0);

    /* The sum is the same whichever row takes e1; the list shows where it
       stands: alpha_d,a = e1/(3·d0) = 40/66 under each bolt of the first row,
       under the other rows only alpha_d,i = p1/(3·d0) - 1/4 = 120/66 - 0.25. */
    char end_line[96], inner_line[96];
    snprintf(end_line, sizeof end_line, "╬\\d,a╬r = e╬\\1╬r/(3╬/.╬rd╬\\0╬r) = %.2lf", 40.0 / 66.0);
    snprintf(inner_line, sizeof inner_line, "╬\\d,i╬r = p╬\\1╬r/(3╬/.╬rd╬\\0╬r)-1/4 = %.2lf", 120.0 / 66.0 - 0.25);
    auto count = [](const std::string& part, const char* line) {
        size_t n = 0;
        for (size_t at = part.find(line); at != std::string::npos; at = part.find(line, at + 1))
            n++;
        return n;
    };
    for (int row = 1; row <= 3; row++) {
        const size_t from = text.find("Schraubenreihe " + std::to_string(row) + ":\n");
        ASSERT_NE(from, std::string::npos) << row << "\n" << text;
        const size_t to = text.find("Schraubenreihe " + std::to_string(row + 1) + ":\n", from);
        const std::string part = text.substr(from, to == std::string::npos ? std::string::npos : to - from);
        EXPECT_EQ(count(part, end_line), row == 1 ? 3u : 0u) << "row " << row << "\n" << part;
        EXPECT_EQ(count(part, inner_line), 3u) << "row " << row << "\n" << part;
    }
}

/* EN 1993-1-8 3.6.1(10): a single-lap joint with one bolt row in the force
   direction caps each bolt at 1.5 f_u d t / γM2; the rule holds with one
   shear plane and one row (n_s1), whatever the bolts across (n_s2) and
   whatever p1 stored with the one row. M20 8.8 (f_ub 800, d0 22) in an
   S235 plate t 10 (f_u 360), e1 60, e2 50, p2 80, γM2 1.25; both bolts of
   a row lie at an edge: 2010 k1 = min(2.8·50/22 - 1.7 = 4.66,
   1.4·80/22 - 1.7 = 3.39, 2.5) = 2.5, α_b = min(60/66, 800/360, 1) =
   0.909, k1·α_b = 2.27 > 1.5; 2025 k_m·α_b = 1.0·min(60/22, 3·800/360, 3)
   = 2.73 > 1.5, the edge N_u,Rd = 2·(50 - 11)·10·360/1.25 = 224.6 kN above
   each bolt's value. A p1 stored with one row is the distance to a
   neighbouring bolt: read in α_b (70/66 - 0.25 = 0.811, 2025 70/22 - 0.5 =
   2.68) and the cap holds by the count. A p2 stored with one bolt a row
   likewise in the 2010 k1: min(4.66, 1.4·40/22 - 1.7 = 0.845, 2.5). */
TEST(PlateBearing, SingleLapWithOneRowCapsEveryBolt)
{
    struct Case {
        const char* what;
        int edition, single_lap, m, n_s1, n_s2;
        double e1, p1, expected;
        int grade = GRADE_8_8;
        double p2 = -1;                 /* -1: 80 with bolts across, else 0 */
    };
    const double unit = 360.0 * 20.0 * 10.0 / 1.25;       /* f_u d t / γM2 = 57.6 kN */
    const double k1_p2_40 = 1.4 * 40.0 / 22.0 - 1.7;       /* 0.845 */
    const Case CASES[] = {
        { "one row, two bolts across", EDITION_2010, 1, 1, 1, 2, 60, 0, 2 * 1.5 * unit },          /* 172.8 kN */
        { "one bolt", EDITION_2010, 1, 1, 1, 1, 60, 0, 1 * 1.5 * unit },                           /* 86.4 kN */
        { "single lap off", EDITION_2010, 0, 1, 1, 2, 60, 0, 2 * 2.5 * (60.0 / 66.0) * unit },     /* 261.8 kN */
        { "two shear planes", EDITION_2010, 1, 2, 1, 2, 60, 0, 2 * 2.5 * (60.0 / 66.0) * unit },
        /* row 1 min(60/66, 120/66 - 0.25 = 1.57) = 0.909, row 2 min(1.57, 1) = 1 */
        { "two rows", EDITION_2010, 1, 1, 2, 2, 60, 120, 2 * 2.5 * (60.0 / 66.0) * unit + 2 * 2.5 * 1.0 * unit },
        /* k1·α_b = 2.5·30/66 = 1.14 stays below the cap */
        { "below the cap", EDITION_2010, 1, 1, 1, 2, 30, 0, 2 * 2.5 * (30.0 / 66.0) * unit },    /* 130.9 kN */
        { "2025 one row, two bolts across", EDITION_2025, 1, 1, 1, 2, 60, 0, 2 * 1.5 * unit },
        { "2025 single lap off", EDITION_2025, 0, 1, 1, 2, 60, 0, 2 * 1.0 * (60.0 / 22.0) * unit }, /* 314.2 kN */
        /* 2.5·0.811 = 2.03 capped */
        { "one row, p1 70 stored, 10.9", EDITION_2010, 1, 1, 1, 2, 60, 70, 2 * 1.5 * unit, GRADE_10_9 }, /* 172.8 kN */
        { "2025 one row, p1 70 stored", EDITION_2025, 1, 1, 1, 2, 60, 70, 2 * 1.5 * unit, GRADE_10_9 },
        /* 2.5·(60/66 - 0.25 = 0.659) = 1.65 capped */
        { "one row, p1 60 stored", EDITION_2010, 1, 1, 1, 2, 60, 60, 2 * 1.5 * unit },
        /* no cap with two shear planes: the stored p1 is read in α_b */
        { "two shear planes, p1 70 stored", EDITION_2010, 1, 2, 1, 2, 60, 70,
          2 * 2.5 * (70.0 / 66.0 - 0.25) * unit },                                                 /* 233.5 kN */
        /* one bolt a row, a p2 stored: read in k1, below the cap */
        { "one bolt, p2 40 stored", EDITION_2010, 1, 1, 1, 1, 60, 0, k1_p2_40 * (60.0 / 66.0) * unit, GRADE_8_8,
          40 },                                                                                    /* 44.24 kN */
        { "one bolt, p2 80 stored", EDITION_2010, 1, 1, 1, 1, 60, 0, 1 * 1.5 * unit, GRADE_8_8, 80 },
        { "one bolt, p2 just not given", EDITION_2010, 1, 1, 1, 1, 60, 0, 1 * 1.5 * unit, GRADE_8_8, 0.0999 },
        { "one bolt, p2 40 stored, single lap off", EDITION_2010, 0, 1, 1, 1, 60, 0,
          k1_p2_40 * (60.0 / 66.0) * unit, GRADE_8_8, 40 },
    };
    for (const Case& c : CASES) {
        EditionScope ed(c.edition);
        PlateBearingRecord r = Sample();
        r.fastener.grade_index = c.grade;
        r.fastener.slip_resistant = 0;
        r.plate.t = 10.0;
        r.single_lap = c.single_lap;
        r.m = c.m;
        r.n_s1 = c.n_s1;
        r.n_s2 = c.n_s2;
        r.e1 = c.e1;
        r.e2 = 50.0;
        r.p1 = c.p1;
        r.p2 = c.p2 >= 0 ? c.p2 : c.n_s2 > 1 ? 80.0 : 0.0;
        r.block_tearing = 0;
        PrintCapture check;
        ASSERT_EQ(Plate_Bearing_Check(&r, check.Stream(), 0, 0), 0) << c.what << "\n" << check.Text();
        End_Print_List_Text(check.Stream());
        char said[160];
        snprintf(said, sizeof said, "p\xCE\\1\xCEr = %.1f mm: Abstand zur Nachbarschraube, in \xBA\xCE\\b\xCEr "
                 "ber\x81" "cksichtigt\n", c.p1);
        EXPECT_EQ(Contains(check.Text(), said), c.n_s1 == 1 && c.p1 > 0) << c.what << "\n" << check.Text();
        snprintf(said, sizeof said, "p\xCE\\2\xCEr = %.1f mm: Abstand zur Nachbarschraube, in k\xCE\\m\xCEr "
                 "ber\x81" "cksichtigt\n", r.p2);
        EXPECT_EQ(Contains(check.Text(), said), c.n_s2 == 1 && r.p2 > 0.1) << c.what << "\n" << check.Text();
        EXPECT_FALSE(Contains(check.Text(), "gerechnet ohne")) << c.what << "\n" << check.Text();
        PrintCapture input;
        Plate_Bearing_Print_Input(&r, input.Stream(), 0);
        End_Print_List_Text(input.Stream());
        EXPECT_EQ(Contains(input.Text(), "Lochabstand p\xCE\\1\xCEr"), c.p1 > 0.1) << c.what << "\n" << input.Text();
        EXPECT_EQ(Contains(input.Text(), "Lochabstand p\xCE\\2\xCEr"), r.p2 > 0.1) << c.what << "\n" << input.Text();
        EXPECT_EQ(Contains(input.Text(), "einschnittige Verbindung mit nur einer Schraubenreihe"),
                  c.single_lap && c.m == 1 && c.n_s1 == 1) << c.what << "\n" << input.Text();
        int result = -1;
        const std::string text = Computed(&r, DETAIL_FULL, &result);
        EXPECT_EQ(result, 0) << c.what << "\n" << text;
        EXPECT_NEAR(r.F_b_Rd, c.expected, 1.0) << c.what << "\n" << text;
        EXPECT_EQ(Contains(text, "1-schnittiger Anschluss mit nur einer Schraubenreihe in Kraftrichtung"),
                  c.single_lap && c.m == 1 && c.n_s1 == 1) << c.what << "\n" << text;
    }
}

/* One bolt (n_s1 = n_s2 = 1) of a larger pattern, M20 8.8 (d0 22) in S275
   (f_u 430), γM2 1.25, single lap off: a spacing the user stored is the
   distance to the neighbouring bolt and is read as the bearing reads every
   given spacing (2010, EN 1993-1-8 Table 3.4):
   α_b = min(e1/(3 d0), p1/(3 d0) - 1/4, f_ub/f_u, 1),
   k1 = min(2.8 e2/d0 - 1.7, 1.4 p2/d0 - 1.7, 2.5), F_b,Rd = k1 α_b f_u d t / γM2;
   2025: α_b = min(e1/d0, p1/d0 - 1/2, 3 f_ub/f_u, 3), k_m = 1, the edge bolt
   N_u,Rd = 2 (e2 - d0/2) t f_u / γM2. Dropped, they gave 17 % to 51 % more. */
TEST(PlateBearing, AStoredSpacingOfOneBoltIsTheNeighboursDistance)
{
    struct Case {
        const char* what;
        int edition;
        double t, e1, p1, e2, p2, expected;
    };
    const double f_u = 430.0, f_u_2025 = 390.0, d0 = 22.0;     /* S275, t <= 40, each edition's */
    auto unit = [&](double t) { return f_u * 20.0 * t / 1.25; };
    auto k1 = [&](double e2, double p2) {
        double k = 2.5;
        if (e2 > 0)
            k = std::fmin(k, 2.8 * e2 / d0 - 1.7);
        if (p2 > 0)
            k = std::fmin(k, 1.4 * p2 / d0 - 1.7);
        return k;
    };
    auto alpha = [&](double e1, double p1) {
        double a = std::fmin(800.0 / f_u, 1.0);
        if (e1 > 0)
            a = std::fmin(a, e1 / (3 * d0));
        if (p1 > 0)
            a = std::fmin(a, p1 / (3 * d0) - 0.25);
        return a;
    };
    const Case CASES[] = {
        /* k1 2.12, α_b 0.61: 88.3 kN (104.24 with both dropped) */
        { "e1 40 p1 70 e2 50 p2 60", EDITION_2010, 10, 40, 70, 50, 60, k1(50, 60) * alpha(40, 70) * unit(10) },
        { "p2 not stored", EDITION_2010, 10, 40, 70, 50, 0, k1(50, 0) * alpha(40, 70) * unit(10) },
        /* k1 2.5, α_b 0.66: 113.4 kN (172.00 with p1 dropped) */
        { "e1 0 p1 60 e2 40 p2 70", EDITION_2010, 10, 0, 60, 40, 70, k1(40, 70) * alpha(0, 60) * unit(10) },
        { "p1 not stored", EDITION_2010, 10, 0, 0, 40, 70, k1(40, 70) * alpha(0, 0) * unit(10) },
        /* k1 2.12, α_b 0.81, t 12: 141.7 kN (174.88 with p1 dropped) */
        { "e1 0 p1 70 e2 30 t 12", EDITION_2010, 12, 0, 70, 30, 0, k1(30, 0) * alpha(0, 70) * unit(12) },
        /* 2025 (S275 f_u 390): α_b = min(60/22 - 1/2 = 2.23, 3) governs the edge
           bolt's 2·(40 - 11)·10·390/1.25 = 180.96 kN: 138.98 kN */
        { "2025 e1 0 p1 60 e2 40", EDITION_2025, 10, 0, 60, 40, 70,
          (60.0 / d0 - 0.5) * f_u_2025 * 20.0 * 10.0 / 1.25 },
        { "2025 p1 not stored", EDITION_2025, 10, 0, 0, 40, 70,
          std::fmin(3.0 * f_u_2025 * 20.0 * 10.0 / 1.25, 2 * (40 - 11) * 10 * f_u_2025 / 1.25) },
    };
    EXPECT_NEAR(CASES[0].expected, 88.3e3, 100.0);
    EXPECT_NEAR(CASES[2].expected, 113.4e3, 100.0);
    EXPECT_NEAR(CASES[4].expected, 141.7e3, 100.0);
    for (const Case& c : CASES) {
        EditionScope ed(c.edition);
        PlateBearingRecord r = Sample();
        r.fastener.grade_index = GRADE_8_8;
        r.fastener.slip_resistant = 0;
        r.plate.material.grade_index = 1;       /* S275 */
        r.plate.t = c.t;
        r.single_lap = 0;
        r.block_tearing = 0;
        r.n_s1 = r.n_s2 = 1;
        r.e1 = c.e1;
        r.p1 = c.p1;
        r.e2 = c.e2;
        r.p2 = c.p2;
        PrintCapture check;
        ASSERT_EQ(Plate_Bearing_Check(&r, check.Stream(), 0, 0), 0) << c.what << "\n" << check.Text();
        End_Print_List_Text(check.Stream());
        EXPECT_EQ(Contains(check.Text(), "Abstand zur Nachbarschraube, in \xBA\xCE\\b\xCEr"), c.p1 > 0) << c.what;
        /* 2025's k_m reads no p2: the stored one counts for the least spacing */
        EXPECT_EQ(Contains(check.Text(), c.edition == EDITION_2025
                                             ? "p\xCE\\2\xCEr = 70.0 mm: Abstand zur Nachbarschraube, f\x81r die Mindestabst\x84nde"
                                             : "Abstand zur Nachbarschraube, in k\xCE\\m\xCEr"),
                  c.p2 > 0) << c.what << "\n" << check.Text();
        int result = -1;
        const std::string text = Computed(&r, DETAIL_FULL, &result);
        EXPECT_EQ(result, 0) << c.what << "\n" << text;
        EXPECT_NEAR(r.F_b_Rd, c.expected, 1.0) << c.what << "\n" << text;
    }
}

/* A bolt pattern that cannot be built is not certified: M20 10.9 in a
   normal hole, d0 = 22. A spacing at most d0 (the holes touch or
   overlap) or an edge distance at most d0/2 (the hole reaches the edge)
   is refused under its field; below the least values of EN 1993-1-8
   Table 3.3 (e 1.2·d0 = 26.4, p1 2.2·d0 = 48.4, p2 2.4·d0 = 52.8) the
   check says a condition under its field. Each bound by its jump, in both
   editions, on the sample (2 × 2 bolts, e1 40, e2 30, p1 120, p2 80);
   with one bolt in a direction a stored spacing is the neighbour's and is
   checked alike. Before, p2 20 passed with U 0.723 in 2025 and the sketch
   drew the bolts over each other. */
TEST(PlateBearing, AnUnbuildablePatternIsRefusedAndTheLeastDistancesAreSaid)
{
    enum { NONE, CONDITION, REFUSED };
    struct Case { const char* field; double PlateBearingRecord::*member; double value; int said; int n = 2; };
    const Case CASES[] = {
        { "p2", &PlateBearingRecord::p2, 20.0, REFUSED },
        { "p2", &PlateBearingRecord::p2, 21.9, REFUSED },
        { "p2", &PlateBearingRecord::p2, 22.0, REFUSED },
        { "p2", &PlateBearingRecord::p2, 22.1, CONDITION },
        { "p2", &PlateBearingRecord::p2, 52.7, CONDITION },
        { "p2", &PlateBearingRecord::p2, 52.9, NONE },
        { "p1", &PlateBearingRecord::p1, 21.9, REFUSED },
        { "p1", &PlateBearingRecord::p1, 22.1, CONDITION },
        { "p1", &PlateBearingRecord::p1, 48.3, CONDITION },
        { "p1", &PlateBearingRecord::p1, 48.5, NONE },
        { "e1", &PlateBearingRecord::e1, 10.9, REFUSED },
        { "e1", &PlateBearingRecord::e1, 11.1, CONDITION },
        { "e1", &PlateBearingRecord::e1, 26.3, CONDITION },
        { "e1", &PlateBearingRecord::e1, 26.5, NONE },
        { "e2", &PlateBearingRecord::e2, 10.9, REFUSED },
        { "e2", &PlateBearingRecord::e2, 11.1, CONDITION },
        { "e2", &PlateBearingRecord::e2, 26.3, CONDITION },
        { "e2", &PlateBearingRecord::e2, 26.5, NONE },
        /* one bolt a row (one row): the neighbour's spacing */
        { "p2", &PlateBearingRecord::p2, 21.9, REFUSED, 1 },
        { "p2", &PlateBearingRecord::p2, 52.7, CONDITION, 1 },
        { "p1", &PlateBearingRecord::p1, 21.9, REFUSED, 1 },
        { "p1", &PlateBearingRecord::p1, 48.5, NONE, 1 },
    };
    for (int edition : { EDITION_2010, EDITION_2025 }) {
        for (const Case& c : CASES) {
            EditionScope ed(edition);
            PlateBearingRecord r = Sample();
            r.block_tearing = 0;        /* 2010 says it as a condition of its own */
            if (c.n == 1) {
                if (c.member == &PlateBearingRecord::p2)
                    r.n_s2 = 1;
                else
                    r.n_s1 = 1;
            }
            r.*c.member = c.value;
            const long field = (long)((char*)&(r.*c.member) - (char*)&r);
            Clear_Input_Errors();
            EC3_NOTICE_PENDING = 0;
            PrintCapture check;
            const int refused = Plate_Bearing_Check(&r, check.Stream(), 0, 0);
            End_Print_List_Text(check.Stream());
            const std::string what = std::string(c.field) + " = " + std::to_string(c.value) + " n " +
                                     std::to_string(c.n) + (edition == EDITION_2025 ? " 2025" : " 2010");
            EXPECT_EQ(refused, c.said == REFUSED) << what << "\n" << check.Text();
            const char* note = Input_Error_Text(field);
            EXPECT_EQ(note != nullptr, c.said != NONE) << what << "\n" << check.Text();
            if (note) {
                EXPECT_EQ(Input_Note_Is_Condition(field), c.said == CONDITION) << what << " " << note;
                EXPECT_EQ(std::string(note).rfind(c.field, 0), 0u) << what << " " << note;     /* names its field */
            }
            EXPECT_EQ(EC3_NOTICE_PENDING != 0, c.said == CONDITION) << what << "\n" << check.Text();
            EXPECT_EQ(Contains(check.Text(), "die L\x94" "cher ber\x81hren oder \x81" "berschneiden sich") ||
                          Contains(check.Text(), "das Loch reicht an den Rand oder dar\x81" "ber"),
                      c.said == REFUSED) << what << "\n" << check.Text();
        }
    }
    EC3_NOTICE_PENDING = 0;
    Clear_Input_Errors();
}

TEST(PlateBearing, BlockTearingLimitsTheSum2025)
{
    EditionScope ed(EDITION_2025);
    PlateBearingRecord r = Sample();
    ASSERT_EQ(Plate_Bearing_Check(&r, nullptr, 0, 0), 0);
    EXPECT_EQ(r.block_tearing, 1);
    int result = -1;
    std::string text = Computed(&r, DETAIL_FULL, &result);
    EXPECT_EQ(result, 0);
    /* mode 3 (eccentric, L_nt = 80 - 2·22 + 30 = 66) governs */
    const double m1 = V_eff(1.0, 58.0, 127.0, 160.0);              /* 681.4 kN */
    const double m2 = V_eff(1.0, 38.0, 127.0, 160.0);              /* 566.2 kN */
    const double m3 = V_eff(0.5, 66.0, 127.0, 160.0);              /* 537.4 kN */
    const double m4 = 96.0 * 20.0 * 360.0 / 1.25;                   /* 553.0 kN */
    EXPECT_NEAR(m1 * 0.001, 681.4, 0.05);
    EXPECT_NEAR(m2 * 0.001, 566.2, 0.05);
    EXPECT_NEAR(m4 * 0.001, 553.0, 0.05);
    EXPECT_NEAR(r.F_b_Rd, m3, 1.0);
    EXPECT_TRUE(Contains(text, "Versagensform 1: A\xCE\\nt\xCEr = 1160.0 mm\xFD, A\xCE\\nv\xCEr = 2540.0 mm\xFD, "
                               "A\xCE\\gv\xCEr = 3200.0 mm\xFD\n")) << text;
    EXPECT_TRUE(Contains(text, "Versagensform 4: A\xCE\\nt\xCEr = 1920.0 mm\xFD\n")) << text;
    EXPECT_TRUE(Contains(text, "Lochleibungstragf\x84higkeit f\x81r 2x2 Schrauben:  \xB2" "F\xCE\\b,Rd\xCEr = 856.67 kN\n"))
        << text;
    EXPECT_TRUE(Contains(text, "Tragf\x84higkeit aus Blockversagen:  min V\xCE\\" "eff,Rd\xCEr = 537.4 kN\n")) << text;
    EXPECT_TRUE(Contains(text, "\xCEHGesamt\n")) << text;
    EXPECT_TRUE(Contains(text, "Lochleibungstragf\x84higkeit einschl. Blockversagen:  min(\xB2" "F\xCE\\b,Rd\xCEr, "
                               "min V\xCE\\" "eff,Rd\xCEr) = 537.4 kN\n")) << text;
    text = Computed(&r, DETAIL_STANDARD, &result);
    EXPECT_TRUE(Contains(text, "\xCE_Blockversagen von Schraubengruppen\n")) << text;
    EXPECT_TRUE(Contains(text, "Versagensform 3:\n")) << text;

    /* the edge bolt of row 2 is limited by 2 (e2 - d0/2) t f_u / γM2 = 218.88 kN */
    EXPECT_NEAR(2 * (30.0 - 11.0) * 20.0 * 360.0 / 1.25 * 0.001, 218.88, 0.005);

    /* e2 25, p2 120: mode 2 (centric, L_nt = 2·(e2 - d0/2) = 28) governs;
       modes 1, 3 and 4: L_nt = 98, 120 - 44 + 25 = 101 (eccentric),
       120 - 44 + 50 = 126 */
    r.e2 = 25.0;
    r.p2 = 120.0;
    ASSERT_EQ(Plate_Bearing_Check(&r, nullptr, 0, 0), 0);
    text = Computed(&r, DETAIL_FULL, &result);
    EXPECT_NEAR(V_eff(1.0, 98.0, 127.0, 160.0) * 0.001, 911.8, 0.05);
    EXPECT_NEAR(V_eff(0.5, 101.0, 127.0, 160.0) * 0.001, 638.2, 0.05);
    EXPECT_NEAR(126.0 * 20.0 * 360.0 / 1.25 * 0.001, 725.8, 0.05);
    EXPECT_NEAR(V_eff(1.0, 28.0, 127.0, 160.0) * 0.001, 508.6, 0.05);
    EXPECT_TRUE(Contains(text, "Versagensform 2: A\xCE\\nt\xCEr = 560.0 mm\xFD, A\xCE\\nv\xCEr = 2540.0 mm\xFD, "
                               "A\xCE\\gv\xCEr = 3200.0 mm\xFD\n")) << text;
    EXPECT_TRUE(Contains(text, "Tragf\x84higkeit aus Blockversagen:  min V\xCE\\" "eff,Rd\xCEr = 508.6 kN\n")) << text;
    EXPECT_LE(r.F_b_Rd, V_eff(1.0, 28.0, 127.0, 160.0) + 1.0);
}

TEST(PlateBearing, BlockTearingWithoutAnyModeGivesZero)
{
    /* one bolt per row and no edge distance: none of the four modes applies */
    EditionScope ed(EDITION_2025);
    PlateBearingRecord r = Sample();
    r.n_s2 = 1;
    r.e2 = 0.0;
    r.p2 = 0.0;
    ASSERT_EQ(Plate_Bearing_Check(&r, nullptr, 0, 0), 0);
    int result = -1;
    std::string text = Computed(&r, DETAIL_STANDARD, &result);
    EXPECT_EQ(result, 1);
    EXPECT_FALSE(Contains(text, "Versagensform")) << text;
    EXPECT_FALSE(Contains(text, "Tragf\x84higkeit aus Blockversagen")) << text;
    EXPECT_TRUE(Contains(text, std::string("\xCEHWiderstand = 0 ") + Warning_Mark_Markup() + "\n")) << text;
    EXPECT_EQ(r.F_b_Rd, 0.0);
}

TEST(PlateBearing, NetAreaOfAnAngleConnectedByOneLeg)
{
    /* A_net = A - d0 t, and for the shorter leg 2 also - t (l1 - l2) */
    EditionScope ed(EDITION_2025);
    for (int leg : { 1, 2 }) {
        /* a typed-in L 150 x 100 x 10 */
        PlateBearingRecord r = Angle_Connected(leg, 100.0, 10.0);
        ASSERT_EQ(Plate_Bearing_Check(&r, nullptr, 0, 0), 0);
        /* the angle is computed with one bolt across and its leg as the
           plate; the record keeps the plate's inputs for 2010 */
        PlateBearingRecord used;
        Plate_Bearing_In_Use(&r, &used, nullptr);
        EXPECT_EQ(used.n_s2, 1);
        EXPECT_DOUBLE_EQ(used.p2, 0.0);
        EXPECT_DOUBLE_EQ(used.plate.t, 10.0);
        EXPECT_EQ(used.m, 1);
        const PlateBearingRecord sample = Sample();
        EXPECT_EQ(r.n_s2, sample.n_s2);
        EXPECT_DOUBLE_EQ(r.p2, sample.p2);
        EXPECT_DOUBLE_EQ(r.plate.t, sample.plate.t);
        const double A = used.angle.A;     /* the section values of the working copy */
        ASSERT_GT(A, 2000.0);
        const double A_net = A - 22.0 * 10.0 - (leg == 2 ? 10.0 * (150.0 - 100.0) : 0.0);
        int result = -1;
        std::string text = Computed(&r, DETAIL_FULL, &result);
        EXPECT_EQ(result, 0) << text;
        char area[64];
        snprintf(area, sizeof area, "A\xCE\\net,L\xCEr = %.1lf mm\xFD", A_net);
        EXPECT_TRUE(Contains(text, area)) << leg << " " << area << "\n" << text;
        EXPECT_TRUE(Contains(text, "\xCEH" "Einseitig angeschlossener Winkel unter Zugbeanspruchung\n")) << text;
        EXPECT_TRUE(Contains(text, "\xCESoder ein anderes unsymmetrisch angschlossenes Bauteil\n")) << text;
        EXPECT_TRUE(Contains(text, "Anschluss mit 2 Schrauben\n")) << text;
        EXPECT_TRUE(Contains(text, "Lochleibungstragf\x84higkeit einschl. Winkelanschluss:  min(\xB2" "F\xCE\\b,Rd\xCEr, "
                                   "N\xCE\\u,Rd\xCEr) = ")) << text;
        const double N_u = 0.75 * A_net * 360.0 / 1.25;
        EXPECT_LE(r.F_b_Rd, N_u + 1.0);
    }
}

TEST(PlateBearing, CheckRules)
{
    EditionScope ed(EDITION_2025);
    /* a count below one is an input error that names its field; the
       record keeps the count */
    struct CountCase { int n_s1, n_s2; const char* line; };
    const CountCase counts[] = {
        { 0, 2, "Anzahl Schraubenreihen n\xCE\\s1\xCEr = 0, mindestens 1 erforderlich" },
        { 2, -3, "Anzahl Schrauben je Schraubenreihe n\xCE\\s2\xCEr = -3, mindestens 1 erforderlich" },
    };
    for (const CountCase& c : counts) {
        PlateBearingRecord r = Sample();
        r.n_s1 = c.n_s1;
        r.n_s2 = c.n_s2;
        PrintCapture cap;
        EXPECT_EQ(Plate_Bearing_Check(&r, cap.Stream(), 0, 0), 1) << c.line;
        End_Print_List_Text(cap.Stream());
        EXPECT_TRUE(Contains(cap.Text(), c.line)) << cap.Text();
        EXPECT_EQ(r.n_s1, c.n_s1);
        EXPECT_EQ(r.n_s2, c.n_s2);
    }

    struct Case { int n_s1, n_s2; double p1, p2, gamma_M2; int expected; };
    const Case cases[] = {
        { 2, 2, 120.0, 80.0, 1.25, 0 },
        { 2, 1, 0.005, 0.0, 1.25, 1 },      /* rows without a spacing */
        { 1, 2, 0.0, 0.005, 1.25, 1 },
        /* a spacing up to 0.1 mm is not given, as the bearing reads it;
           above, a real one, here so small that the holes overlap */
        { 2, 1, 0.1, 0.0, 1.25, 1 },
        { 2, 2, 120.0, 0.05, 1.25, 1 },
        { 2, 2, 0.2, 80.0, 1.25, 1 },
        { 1, 1, 0.0, 0.0, 1.25, 0 },
        { 2, 2, 120.0, 80.0, 0.0, 1 },      /* γM2 divides every resistance */
    };
    for (const Case& c : cases) {
        PlateBearingRecord x = Sample();
        x.n_s1 = c.n_s1;
        x.n_s2 = c.n_s2;
        x.p1 = c.p1;
        x.p2 = c.p2;
        x.gamma_M2 = c.gamma_M2;
        EXPECT_EQ(Plate_Bearing_Check(&x, nullptr, 0, 0), c.expected) << c.n_s1 << " " << c.n_s2 << " " << c.p1;
    }

    /* L_j = (n_s1 - 1) p1 from three rows on: the working record's; the
       stored one keeps its field through the check and the computation */
    PlateBearingRecord j = Sample(), used;
    j.n_s1 = 5;
    Plate_Bearing_In_Use(&j, &used, nullptr);
    EXPECT_DOUBLE_EQ(used.L_j, 4 * 120.0);
    Plate_Bearing_Check(&j, nullptr, 0, 0);
    Plate_Bearing_Compute(&j, nullptr, DETAIL_MINIMAL);
    EXPECT_DOUBLE_EQ(j.L_j, 0.0);
    j.n_s1 = 2;
    Plate_Bearing_In_Use(&j, &used, nullptr);
    EXPECT_DOUBLE_EQ(used.L_j, 0.0);

}

/* The 2010 edition computes bearing only and leaves what only 2025 reads
   (angle, block tearing, deformation limit) in the record: the block
   written after a 2010 check and computation is the block before it, and
   the 2025 result is the same after the round trip. K22: 400 kN on the
   defaults with block tearing, 2025 F_b,Rd = min V_eff,Rd = 537.4 kN (mode 3
   above), U = 400/537.4 = 0.744; 2010 the sum of the four bolts, 783.80 kN. */
TEST(PlateBearing, The2010EditionLeavesThe2025InputsAlone)
{
    struct Case { const char* name; int angle, leg, limit, block; };
    const Case CASES[] = {
        { "block tearing (K22)", 0, 1, 0, 1 },
        { "angle by leg 2, deformation limit", 1, 2, 1, 1 },
        { "deformation limit alone", 0, 1, 1, 0 },
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.name);
        PlateBearingRecord r = Sample();
        r.angle_flag = c.angle;
        r.leg = c.leg;
        r.limit_deformation = c.limit;
        r.block_tearing = c.block;
        double before_2025 = 0;
        {
            EditionScope e25(EDITION_2025);
            ASSERT_EQ(Plate_Bearing_Check(&r, nullptr, 0, 0), 0);
            ASSERT_EQ(Plate_Bearing_Compute(&r, nullptr, 0), 0);
            before_2025 = r.F_b_Rd;
        }
        const std::string block = Written(&r);
        {
            EditionScope e10(EDITION_2010);
            ASSERT_EQ(Plate_Bearing_Check(&r, nullptr, 0, 0), 0);
            int result = -1;
            const std::string text = Computed(&r, DETAIL_FULL, &result);
            EXPECT_EQ(result, 0);
            EXPECT_EQ(Written(&r), block);
            EXPECT_EQ(r.angle_flag, c.angle);
            EXPECT_EQ(r.leg, c.leg);
            EXPECT_EQ(r.limit_deformation, c.limit);
            EXPECT_EQ(r.block_tearing, c.block);
            /* without the angle the 2010 sum of the plate, whatever the deformation limit says:
               2·k1·(40/66 + 1)·360·20·20/1.25 = 783.80 kN (SumOfTheBearingResistances2010) */
            if (!c.angle) {
                EXPECT_NEAR(r.F_b_Rd, 2 * (2.8 * 30.0 / 22.0 - 1.7) * (40.0 / 66.0 + 1.0) * 360.0 * 20.0 * 20.0 / 1.25, 1.0);
            }
            /* bearing of the plate (for the angle its leg, 10 mm) and nothing more */
            EXPECT_FALSE(Contains(text, "Blockversagen")) << text;
            EXPECT_FALSE(Contains(text, "Winkel")) << text;
            PrintCapture input;
            Plate_Bearing_Print_Input(&r, input.Stream(), 0);
            End_Print_List_Text(input.Stream());
            EXPECT_FALSE(Contains(input.Text(), "Blockversagen")) << input.Text();
            EXPECT_FALSE(Contains(input.Text(), "Lochleibungsverformung")) << input.Text();
            EXPECT_FALSE(Contains(input.Text(), "Winkel")) << input.Text();
        }
        EditionScope e25(EDITION_2025);
        ASSERT_EQ(Plate_Bearing_Check(&r, nullptr, 0, 0), 0);
        ASSERT_EQ(Plate_Bearing_Compute(&r, nullptr, 0), 0);
        EXPECT_DOUBLE_EQ(r.F_b_Rd, before_2025);
    }

    /* K22 by hand: the 2025 result before and after the round trip, the 2010 sum in between */
    const double k1 = 2.8 * 30.0 / 22.0 - 1.7;
    const double sum_2010 = 2 * k1 * (40.0 / 66.0) * 360.0 * 20.0 * 20.0 / 1.25 + 2 * k1 * 360.0 * 20.0 * 20.0 / 1.25;
    const double block_2025 = (0.5 * 66.0 * 20.0 * 360.0 + std::fmin(160.0 * 20.0 * 235.0, 127.0 * 20.0 * 360.0) /
                                                                std::sqrt(3.0)) / 1.25;
    PlateBearingRecord k22 = Sample();
    for (int edition : {EDITION_2025, EDITION_2010, EDITION_2025}) {
        EditionScope e(edition);
        ASSERT_EQ(Plate_Bearing_Check(&k22, nullptr, 0, 0), 0);
        ASSERT_EQ(Plate_Bearing_Compute(&k22, nullptr, 0), 0);
        EXPECT_NEAR(k22.F_b_Rd, edition == EDITION_2025 ? block_2025 : sum_2010, 1.0) << edition;
        if (edition == EDITION_2025) {
            EXPECT_NEAR(400000.0 / k22.F_b_Rd, 0.744, 0.0005);
        }
    }
}

TEST(PlateBearing, WriteThenReadGivesTheSameRecord)
{
    PlateBearingRecord r = Sample();
    r.t_p = 4.0;
    r.m = 2;
    r.n_s1 = 3;
    r.single_lap = 0;
    r.limit_deformation = 1;
    r.angle_flag = 1;
    r.leg = 2;
    r.long_joint = 0;
    std::string text = Written(&r);
    EXPECT_EQ(text.substr(0, 57), " 8\n 0 1.250000\n 40.000000 30.000000 120.000000 80.000000\n");
    PlateBearingRecord back;
    Plate_Bearing_Init(&back);
    ASSERT_EQ(Read_Text(text, &back), 0);
    EXPECT_DOUBLE_EQ(back.gamma_M2, 1.25);
    EXPECT_DOUBLE_EQ(back.e1, 40.0);
    EXPECT_DOUBLE_EQ(back.p2, 80.0);
    EXPECT_DOUBLE_EQ(back.t_p, 4.0);
    EXPECT_EQ(back.std_factors, 0);
    EXPECT_EQ(back.n_s1, 3);
    EXPECT_EQ(back.n_s2, 2);
    EXPECT_EQ(back.m, 2);
    EXPECT_EQ(back.single_lap, 0);
    EXPECT_EQ(back.limit_deformation, 1);
    EXPECT_EQ(back.block_tearing, 1);
    EXPECT_EQ(back.angle_flag, 1);
    EXPECT_EQ(back.leg, 2);
    EXPECT_EQ(back.long_joint, 0);
    EXPECT_DOUBLE_EQ(back.plate.t, 20.0);
    /* byte for byte up to the angle's block; the profile reader pads the
       angle's name, so the whole block is stable from the second round on */
    const std::string again = Written(&back);
    const size_t angle_at = text.find("\n 11\n");
    ASSERT_NE(angle_at, std::string::npos);
    EXPECT_EQ(again.substr(0, angle_at), text.substr(0, angle_at));
    PlateBearingRecord twice;
    Plate_Bearing_Init(&twice);
    ASSERT_EQ(Read_Text(again, &twice), 0);
    EXPECT_EQ(Written(&twice), again);
}

TEST(PlateBearing, OldBlocksGetARowCount)
{
    PlateBearingRecord r = Sample();
    std::string text = Written(&r);
    /* everything up to the flag line " 0 2 1 0.000000 1 2 ..." */
    size_t tail = text.find(" 0 2 1 0.000000 1 2");
    ASSERT_NE(tail, std::string::npos);
    std::string body = text.substr(3, tail - 3);       /* after " 8\n" */

    struct Case { double p1; int refresh; int n_s1; size_t messages; };
    const Case cases[] = {
        { 70.0, 0, 2, 1 },       /* interactive: the notice about the row count */
        { 70.0, 1, 2, 0 },       /* batch mode: no box stops the run */
        { 0.0,  0, 1, 0 },
        { 0.1,  0, 1, 0 },       /* a spacing not given: one row */
    };
    const int saved_refresh = REFRESH_MODE;
    for (const Case& c : cases) {
        std::string block = " 4\n" + body + " 0 3\n";
        char p1[32];
        snprintf(p1, sizeof p1, " %lf", c.p1);
        block.replace(block.find(" 120.000000"), 11, p1);
        kwvtest::Reset();
        REFRESH_MODE = c.refresh;
        PlateBearingRecord old;
        Plate_Bearing_Init(&old);
        old.n_s1 = 9;
        old.single_lap = 0;
        old.m = 4;
        ASSERT_EQ(Read_Text(block, &old), 0) << block;
        EXPECT_EQ(old.n_s1, c.n_s1) << c.p1;
        EXPECT_EQ(old.n_s2, 3);
        EXPECT_EQ(old.single_lap, 1);
        EXPECT_EQ(old.m, 4);                /* not in a version-4 block */
        EXPECT_EQ(kwvtest::Messages().size(), c.messages) << c.p1 << " " << c.refresh;
    }
    REFRESH_MODE = saved_refresh;
    kwvtest::Reset();

    /* version 6 has m and n_s1 but sets the single-lap flag */
    PlateBearingRecord v6;
    Plate_Bearing_Init(&v6);
    ASSERT_EQ(Read_Text(" 6\n" + body + " 0 2 0 1.500000 2 3\n", &v6), 0);
    EXPECT_EQ(v6.single_lap, 1);
    EXPECT_EQ(v6.m, 2);
    EXPECT_EQ(v6.n_s1, 3);
    EXPECT_DOUBLE_EQ(v6.t_p, 1.5);

    PlateBearingRecord x;
    Plate_Bearing_Init(&x);
    EXPECT_EQ(Read_Text(" 9" + text.substr(2), &x), 1);
    EXPECT_EQ(Read_Text(" 9999" + text.substr(2), &x), 0);
    EXPECT_EQ(x.n_s1, 2);
    EXPECT_EQ(Read_Text(" 8\n 0 x\n", &x), 1);
}

TEST(PlateBearing, InputProtocol)
{
    EditionScope ed(EDITION_2025);
    PlateBearingRecord r = Sample();
    r.n_s1 = 3;
    Plate_Bearing_Check(&r, nullptr, 0, 0);
    PrintCapture cap;
    Plate_Bearing_Print_Input(&r, cap.Stream(), 0);
    End_Print_List_Text(cap.Stream());
    std::string text = cap.Text();
    EXPECT_TRUE(Contains(text, "1-schnittige Verbindung\n")) << text;
    EXPECT_TRUE(Contains(text, "Lochleibung in Kraftrichtung:\n")) << text;
    EXPECT_TRUE(Contains(text, "Anzahl Schraubenreihen n\xCE\\s1\xCEr = 3\n")) << text;
    EXPECT_TRUE(Contains(text, "Randabstand e\xCE\\" "1\xCEr = 40.0 mm,  Lochabstand p\xCE\\" "1\xCEr = 120.0 mm\n")) << text;
    EXPECT_TRUE(Contains(text, "langer Anschluss: Abstand zwischen erster und letzter Schraube L\xCE\\j\xCEr = 240.0 mm\n"))
        << text;
    EXPECT_TRUE(Contains(text, "Anzahl Schrauben je Schraubenreihe n\xCE\\s2\xCEr = 2\n")) << text;
    EXPECT_TRUE(Contains(text, "Randabstand e\xCE\\" "2\xCEr = 30.0 mm,  Lochabstand p\xCE\\" "2\xCEr = 80.0 mm\n")) << text;
    EXPECT_TRUE(Contains(text, "Blockversagen von Schraubengruppen\n")) << text;
    EXPECT_TRUE(Contains(text, "Materialsicherheitsbeiwert:  \xC0\xCE\\M2\xCEr = 1.25  (benutzerdefiniert)\n")) << text;
}

/* An end distance e1 or an edge distance e2 of 0 or below reads as no
   free end (edge) in that direction: the joint is computed without it,
   and what that leaves out is a condition, one list line (with the EC 3
   notice) whose words stand under the field on the page.
   Sample: M20 10.9 (d0 22), 2 x 2 bolts, p1 120, p2 80, t 20, S235
   (f_u 360), gamma_M2 1.25; one bolt bears F = k alpha_b f_u d t / gamma_M2
   = k alpha_b 115200 N.
   2025 (k = 1): alpha_b = min(e1/d0 = 1.818, p1/d0 - 1/2 = 4.95, 3), the
   edge bolt N_u,Rd = 2 (e2 - d0/2) t f_u / gamma_M2 (e2 30: 218880 N,
   e2 60: 564480 N); block tearing V_eff as V_eff() above, modes 1 (L_nt 58)
   and 3 (L_nt 66, eccentric) against L_nv 127, L_gv 160.
   2010: k1 = min(2.8 e2/d0 - 1.7, 1.4 p2/d0 - 1.7, 2.5) (e2 30: 2.118,
   e2 0: 2.5), alpha_b = min(e1/(3 d0) = 0.606, p1/(3 d0) - 1/4, f_ub/f_u,
   1) (inner row 1.0).
   A distance up to 0.1 mm is not given as 0 is, and the line shows it as
   stored; above it is a real one. 2025, block tearing off, e2 60, F_Ed
   1200 kN: e1 40 gives 1200 / (2 ROW1 + 2 INNER) = 1200 / 1110.1 = 1.081,
   e1 0.1 (not given) 1200 / 4 INNER = 1200 / 1382.4 = 0.868 with the line. */
TEST(PlateBearing, AMissingEndOrEdgeDistanceIsAConditionSaidInTheListAndUnderItsField)
{
    /* no note, or a given distance below its least value (the other notes
       say a distance not given) */
    auto Below_Least = [](const char* note) { return note == nullptr || strstr(note, " < ") != nullptr; };
    const double BOLT = 360.0 * 20.0 * 20.0 / 1.25;
    const double ROW1 = 40.0 / 22.0 * BOLT, INNER = 3.0 * BOLT;
    const double N_U30 = 2.0 * (30.0 - 11.0) * 20.0 * 360.0 / 1.25;
    const double K30 = 2.8 * 30.0 / 22.0 - 1.7, ALPHA1 = 40.0 / 66.0;
    struct Case {
        int edition, block;
        double e1, e2;
        const char* e1_note;
        const char* e2_note;
        double F_b_Rd;
    };
    const Case CASES[] = {
        /* the sample: mode 3 governs */
        {EDITION_2025, 1, 40.0, 30.0, nullptr, nullptr, V_eff(0.5, 66.0, 127.0, 160.0)},
        /* e2 20: the edge-bolt rule, 4·2·(20 - 11)·t·f_u/γM2 = 414.72 kN, lies
           below block tearing (mode 2, L_nt = 2·(20 - 11): 451.0 kN); 20 lies
           below the least edge distance 1.2·d0 */
        {EDITION_2025, 1, 40.0, 20.0, nullptr, "e2 = 20.0 mm < 1.2\xF9" "d0 = 26.4 mm",
         4.0 * 2.0 * (20.0 - 11.0) * 20.0 * 360.0 / 1.25},
        /* no edge: no edge-bolt rule, block tearing of mode 1 only */
        {EDITION_2025, 1, 40.0, 0.0, nullptr,
         "e2 = 0.0 mm: kein Randabstand, Nu,Rd (Randschraube) und Versagensform 2-4 nicht nachgewiesen",
         std::fmin(2.0 * ROW1 + 2.0 * INNER, V_eff(1.0, 58.0, 127.0, 160.0))},
        /* no end: every row bears as an inner one, no block tearing */
        {EDITION_2025, 1, 0.0, 30.0,
         "e1 = 0.0 mm: kein Randabstand, " G_ALPHA "b ohne e1, Blockversagen nicht nachgewiesen", nullptr,
         4.0 * N_U30},
        {EDITION_2025, 1, -5.0, 30.0,
         "e1 = -5.0 mm: kein Randabstand, " G_ALPHA "b ohne e1, Blockversagen nicht nachgewiesen", nullptr,
         4.0 * N_U30},
        /* block tearing off: the end row's term is what e1 = 0 leaves out */
        {EDITION_2025, 0, 40.0, 60.0, nullptr, nullptr, 2.0 * ROW1 + 2.0 * INNER},
        {EDITION_2025, 0, 0.0, 60.0, "e1 = 0.0 mm: kein Randabstand, " G_ALPHA "b ohne e1", nullptr, 4.0 * INNER},
        {EDITION_2025, 0, 40.0, 0.0, nullptr, "e2 = 0.0 mm: kein Randabstand, Nu,Rd (Randschraube) nicht nachgewiesen",
         2.0 * ROW1 + 2.0 * INNER},
        /* up to 0.1 mm not given, as 0 */
        {EDITION_2025, 0, 0.05, 60.0, "e1 = 0.05 mm: kein Randabstand, " G_ALPHA "b ohne e1", nullptr, 4.0 * INNER},
        {EDITION_2025, 0, 0.1, 60.0, "e1 = 0.1 mm: kein Randabstand, " G_ALPHA "b ohne e1", nullptr, 4.0 * INNER},
        {EDITION_2025, 1, 0.1, 30.0,
         "e1 = 0.1 mm: kein Randabstand, " G_ALPHA "b ohne e1, Blockversagen nicht nachgewiesen", nullptr,
         4.0 * N_U30},
        {EDITION_2025, 0, 40.0, 0.05, nullptr,
         "e2 = 0.05 mm: kein Randabstand, Nu,Rd (Randschraube) nicht nachgewiesen", 2.0 * ROW1 + 2.0 * INNER},
        /* a real end distance (just above 0.1 the hole reaches the end and
           is refused), alpha_b = e1/d0 = 26.5/22 */
        {EDITION_2025, 0, 26.5, 60.0, nullptr, nullptr, 2.0 * 26.5 / 22.0 * BOLT + 2.0 * INNER},
        /* 2010 */
        {EDITION_2010, 1, 40.0, 30.0, nullptr, nullptr, 2.0 * K30 * (ALPHA1 + 1.0) * BOLT},
        {EDITION_2010, 1, 40.0, 0.0, nullptr, "e2 = 0.0 mm: kein Randabstand, km ohne e2",
         2.0 * 2.5 * (ALPHA1 + 1.0) * BOLT},
        {EDITION_2010, 1, 0.0, 0.0, "e1 = 0.0 mm: kein Randabstand, " G_ALPHA "b ohne e1",
         "e2 = 0.0 mm: kein Randabstand, km ohne e2", 4.0 * 2.5 * 1.0 * BOLT},
        {EDITION_2010, 1, 0.1, 30.0, "e1 = 0.1 mm: kein Randabstand, " G_ALPHA "b ohne e1", nullptr,
         4.0 * K30 * 1.0 * BOLT},
        {EDITION_2010, 1, 40.0, 0.1, nullptr, "e2 = 0.1 mm: kein Randabstand, km ohne e2",
         2.0 * 2.5 * (ALPHA1 + 1.0) * BOLT},
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(std::to_string(c.edition) + " block " + std::to_string(c.block) + " e1 " + std::to_string(c.e1) +
                     " e2 " + std::to_string(c.e2));
        EditionScope ed(c.edition);
        PlateBearingRecord r = Sample();
        r.block_tearing = c.block;
        r.e1 = c.e1;
        r.e2 = c.e2;
        int checked = -1;
        const std::string list = Checked_Lines(Plate_Bearing_Check, &r, &checked);
        EXPECT_EQ(checked, 0);
        const struct { const char* note; long field; } NOTES[] = {
            {c.e1_note, (long)offsetof(PlateBearingRecord, e1)}, {c.e2_note, (long)offsetof(PlateBearingRecord, e2)}};
        for (const auto& n : NOTES) {
            const char* noted = Input_Error_Text(n.field);
            if (!n.note) {
                EXPECT_EQ(noted, nullptr) << noted;
                continue;
            }
            EXPECT_STREQ(noted, n.note);
            EXPECT_EQ(Input_Note_Is_Condition(n.field), 1);
            if (!Below_Least(n.note)) {
                EXPECT_TRUE(Contains(list, n.note)) << list;
            }
        }
        /* 2010 also says the block tearing it does not check */
        EXPECT_EQ(EC3_NOTICE_PENDING, c.e1_note || c.e2_note || (c.edition == EDITION_2010 && c.block)) << list;
        /* said once: the input lines carry no second word of it */
        PrintCapture input;
        Plate_Bearing_Print_Input(&r, input.Stream(), 0);
        End_Print_List_Text(input.Stream());
        EXPECT_FALSE(Contains(input.Text(), "nicht nachgewiesen")) << input.Text();
        /* a distance not given is no input line */
        EXPECT_EQ(Contains(input.Text(), "Randabstand e\xCE\\" "1"), Below_Least(c.e1_note)) << input.Text();
        EXPECT_EQ(Contains(input.Text(), "Randabstand e\xCE\\" "2"), Below_Least(c.e2_note)) << input.Text();
        int result = -1;
        const std::string computed = Computed(&r, DETAIL_STANDARD, &result);
        EXPECT_EQ(result, 0) << computed;
        EXPECT_NEAR(r.F_b_Rd, c.F_b_Rd, 1.0) << computed;
    }
    EC3_NOTICE_PENDING = 0;
    Clear_Input_Errors();
}

/* The angle's tension resistance N_u,Rd takes e1 as well: without a free
   end it is not checked either, and the one line of e1 names each check
   left out. */
TEST(PlateBearing, AngleTensionLeftUncheckedWithoutAnEndDistanceIsSaid)
{
    struct Case { int edition, block; double e1; const char* note; };
    const Case CASES[] = {
        {EDITION_2025, 0, 0.0, "e1 = 0.0 mm: kein Randabstand, " G_ALPHA "b ohne e1, Winkel auf Zug nicht nachgewiesen"},
        {EDITION_2025, 1, -5.0,
         "e1 = -5.0 mm: kein Randabstand, " G_ALPHA "b ohne e1, Winkel auf Zug und Blockversagen nicht nachgewiesen"},
        {EDITION_2025, 0, 40.0, nullptr},
        /* 2010 has no angle: the end row's term only */
        {EDITION_2010, 0, 0.0, "e1 = 0.0 mm: kein Randabstand, " G_ALPHA "b ohne e1"},
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(std::to_string(c.edition) + " " + std::to_string(c.block) + " " + std::to_string(c.e1));
        EditionScope ed(c.edition);
        PlateBearingRecord r = Sample();
        r.angle_flag = 1;
        r.block_tearing = c.block;
        r.n_s1 = 2;
        r.e1 = c.e1;
        ASSERT_EQ(Profile_Default_L100x10(&r.angle), 0);
        Set_Default_Steel_Material(&r.angle.material);
        Clear_Input_Errors();
        EXPECT_EQ(Plate_Bearing_Check(&r, nullptr, 0, 0), 0);
        const char* noted = Input_Error_Text((long)offsetof(PlateBearingRecord, e1));
        if (c.note)
            EXPECT_STREQ(noted, c.note);
        else
            EXPECT_EQ(noted, nullptr) << noted;
        int result = -1;
        const std::string computed = Computed(&r, DETAIL_STANDARD, &result);
        EXPECT_EQ(result, 0);
        EXPECT_EQ(Contains(computed, "Einseitig angeschlossener Winkel"), c.edition == EDITION_2025 && c.e1 > 0.0)
            << computed;
    }
    EC3_NOTICE_PENDING = 0;
    Clear_Input_Errors();
}

/* An angle connected by one leg (2025): F_b,Rd = min(ΣF_b,Rd, N_u,Rd) with
   N_u,Rd = 0.75 A_net f_u / γM2. L 100 x 10 (r1 12, r2 6: A = 10 (2 x 100 -
   10) + (1 - π/4)(12² - 2 x 6²) = 1915.45 mm²), six M20 10.9 in one row
   (d0 22), e1 40, e2 40, p1 55, S235: the bolts bear far more than the net
   section carries, N_u,Rd = 0.75 (1915.45 - 22 x 10) 360 / 1.25 = 366.22 kN
   governs. */
TEST(PlateBearing, TheNetSectionOfTheAngleLimitsTheBearingSum)
{
    EditionScope ed(EDITION_2025);
    PlateBearingRecord r = Sample();
    r.angle_flag = 1;
    r.leg = 1;
    r.block_tearing = 0;
    r.n_s1 = 6;
    r.n_s2 = 1;
    r.e1 = 40.0;
    r.e2 = 40.0;
    r.p1 = 55.0;
    r.p2 = 0.0;
    ASSERT_EQ(Profile_Default_L100x10(&r.angle), 0);
    Set_Default_Steel_Material(&r.angle.material);
    ASSERT_EQ(Plate_Bearing_Check(&r, nullptr, 0, 0), 0);
    PlateBearingRecord used;
    Plate_Bearing_In_Use(&r, &used, nullptr);
    const double A = 10.0 * (2.0 * 100.0 - 10.0) + (1.0 - M_PI / 4.0) * (12.0 * 12.0 - 2.0 * 6.0 * 6.0);
    ASSERT_NEAR(used.angle.A, A, 0.01);
    int result = -1;
    std::string text = Computed(&r, DETAIL_FULL, &result);
    EXPECT_EQ(result, 0) << text;
    const double N_u = 0.75 * (A - 22.0 * 10.0) * 360.0 / 1.25;
    EXPECT_NEAR(r.F_b_Rd, N_u, 1.0) << text;
    EXPECT_TRUE(Contains(text, "N\xCE\\u,Rd\xCEr) = 366.2 kN\n")) << text;

    /* one bolt: the leg carries N_u,Rd = 2·(e2 - d0/2)·t·f_u/γM2
       = 2·(40 - 11)·10·360/1.25 = 167.04 kN, more than the bolt bears in
       single lap with one bolt row, k_m·α_b = min(40/22, 1.5):
       1.5·f_u·d·t/γM2 = 1.5·360·20·10/1.25 = 86.40 kN */
    r.n_s1 = 1;
    r.p1 = 0.0;
    ASSERT_EQ(Plate_Bearing_Check(&r, nullptr, 0, 0), 0);
    text = Computed(&r, DETAIL_FULL, &result);
    EXPECT_EQ(result, 0) << text;
    EXPECT_NEAR(r.F_b_Rd, 1.5 * 360.0 * 20.0 * 10.0 / 1.25, 1.0) << text;
    EXPECT_TRUE(Contains(text, "N\xCE\\u,Rd\xCEr) = 86.4 kN\n")) << text;
}

/* The leg that is connected is the plate: leg 1 bears with t_w, leg 2 with
   t_fo, and the net area A - d0 t takes the same thickness (for the shorter
   leg 2 also - t (h - b_fo)). L 150 x 100 typed with t_w 10, t_fo 12. */
TEST(PlateBearing, TheConnectedLegGivesTheThickness)
{
    EditionScope ed(EDITION_2025);
    struct Case { int leg; double t; };
    const Case CASES[] = { { 1, 10.0 }, { 2, 12.0 } };
    for (const Case& c : CASES) {
        PlateBearingRecord r = Angle_Connected(c.leg, 100.0, 12.0);
        ASSERT_EQ(Plate_Bearing_Check(&r, nullptr, 0, 0), 0);
        PlateBearingRecord used;
        Plate_Bearing_In_Use(&r, &used, nullptr);
        EXPECT_DOUBLE_EQ(used.plate.t, c.t) << c.leg;
        const double A_net = used.angle.A - 22.0 * c.t - (c.leg == 2 ? c.t * (150.0 - 100.0) : 0.0);
        int result = -1;
        std::string text = Computed(&r, DETAIL_FULL, &result);
        char area[64];
        snprintf(area, sizeof area, "A\xCE\\net,L\xCEr = %.1lf mm\xFD", A_net);
        EXPECT_TRUE(Contains(text, area)) << c.leg << " " << area << "\n" << text;
    }
}

/* A leg stored beyond 1 and 2 is computed as the leg on its side: above
   2 as leg 2, below 1 as leg 1, and the list says so. L 150 x 90 x 10
   typed: the net area of the shorter leg 2 also loses t (h - b_fo) =
   10 (150 - 90) = 600 mm², leg 1 does not. */
TEST(PlateBearing, ALegStoredBeyondItsValuesIsTheLegOnItsSide)
{
    EditionScope ed(EDITION_2025);
    struct Case { int stored, used; double t, deduction; const char* line; };
    const Case CASES[] = {
        {3, 2, 10.0, 10.0 * (150.0 - 90.0), "Schenkel = 3, gerechnet mit Schenkel = 2"},
        {0, 1, 10.0, 0.0, "Schenkel = 0, gerechnet mit Schenkel = 1"},
        {2, 2, 10.0, 10.0 * (150.0 - 90.0), nullptr},
    };
    for (const Case& c : CASES) {
        PlateBearingRecord r = Angle_Connected(c.stored, 90.0, 10.0);
        PrintCapture cap;
        ASSERT_EQ(Plate_Bearing_Check(&r, cap.Stream(), DETAIL_FULL, 0), 0) << c.stored;
        PlateBearingRecord used;
        Plate_Bearing_In_Use(&r, &used, nullptr);
        EXPECT_EQ(used.leg, c.used) << c.stored;
        EXPECT_DOUBLE_EQ(used.plate.t, c.t) << c.stored;
        /* A_net = A - d0 t - (leg 2: t (h - b_fo)) */
        const double A_net = used.angle.A - 22.0 * c.t - c.deduction;
        EXPECT_EQ(Plate_Bearing_Compute(&r, cap.Stream(), DETAIL_FULL), 0) << c.stored;
        End_Print_List_Text(cap.Stream());
        const std::string text = cap.Text();
        char area[64];
        snprintf(area, sizeof area, "A\xCE\\net,L\xCEr = %.1lf mm\xFD", A_net);
        EXPECT_TRUE(Contains(text, area)) << c.stored << " " << area << "\n" << text;
        if (c.line)
            EXPECT_TRUE(Contains(text, c.line)) << c.stored << "\n" << text;
        else
            EXPECT_FALSE(Contains(text, "gerechnet mit Schenkel")) << text;
        EXPECT_EQ(r.leg, c.stored);
    }
}

/* The first value of the block's first line belongs to no field any more:
   whatever a file holds there is written back unchanged. */
TEST(PlateBearingBlock, RetiredValueIsWrittenBackAsRead)
{
    PlateBearingRecord r;
    Plate_Bearing_Init(&r);
    const std::string zero = Block_Written(Plate_Bearing_Write, &r);
    const size_t at = zero.find('\n') + 1;          /* after the version line */
    ASSERT_EQ(zero.substr(at, 3), " 0 ");
    const std::string text = zero.substr(0, at) + " -3 " + zero.substr(at + 3);
    PlateBearingRecord back;
    Plate_Bearing_Init(&back);
    ASSERT_EQ(Block_Read(Plate_Bearing_Read, text, &back), 0);
    EXPECT_EQ(back.retired, -3);
    EXPECT_EQ(Block_Written(Plate_Bearing_Write, &back).substr(at, 4), " -3 ");
}

}  // namespace
}  // namespace stahl_ec3_komponenten_plate_bearing_test
