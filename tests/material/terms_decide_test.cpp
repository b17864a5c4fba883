/* Each term of the plate resistances and each thickness band of the grade
   table made to decide by its own case: the net section against the gross
   one on either side, gamma_M0 1.05 apart from gamma_M2 1.25, thicknesses
   just inside and just beyond a band limit. Expected values are the formula
   with its inputs (EN 1993-1-1 6.2.3, 6.2.6 and Table 3.1, EN 1993-1-8 3.10). */
#include "base/edition.h"
#include "material/plate_resistance.h"
#include "material/steel_grades.h"
#include "material/steel_material.h"
#include "platform/testhooks.h"

#include <gtest/gtest.h>

#include <cmath>

namespace material_terms_decide_test {
namespace {

namespace {

/* S235 plate 10 x 200 mm: f_y 235, f_u 360. */
const double FY = 235, FU = 360, T = 10, B = 200, GM0 = 1.05, GM2 = 1.25;

struct ShearCase {
    const char* what;
    int edition;
    double b_net, gamma_M0, gamma_M2;
    double expected;
};

/* V_pl,Rd = f_y t b / (sqrt3 gamma_M0), under 2025 divided by 1.27 when
   gamma_M2 is given; V_u,Rd = t b_net f_u / (sqrt3 gamma_M2) when the net
   width is below b; the smaller governs. */
const ShearCase SHEAR[] = {
    /* 10*150*360/(sqrt3*1.25) = 249.4 kN < 235*10*200/(sqrt3*1.05) = 258.4 kN */
    { "net section decides", EDITION_2010, 150, GM0, GM2, T * 150 * FU / (std::sqrt(3.0) * GM2) },
    /* net 10*180*360/(sqrt3*1.25) = 299.3 kN > 258.4 kN */
    { "gross section decides", EDITION_2010, 180, GM0, GM2, FY * T * B / (std::sqrt(3.0) * GM0) },
    { "no hole", EDITION_2010, B, GM0, GM2, FY * T * B / (std::sqrt(3.0) * GM0) },
    /* 258.4 / 1.27 = 203.5 kN < 299.3 kN */
    { "2025: 1.27 in the gross section", EDITION_2025, 180, GM0, GM2, FY * T * B / (1.27 * std::sqrt(3.0) * GM0) },
    /* without gamma_M2 neither the net section nor the 1.27 */
    { "2025 without gamma_M2", EDITION_2025, 150, GM0, 0.0, FY * T * B / (std::sqrt(3.0) * GM0) },
    /* without gamma_M0 the net section alone */
    { "net section only", EDITION_2010, 180, 0.0, GM2, T * 180 * FU / (std::sqrt(3.0) * GM2) },
};

TEST(TermsDecidePlate, ShearEachTerm)
{
    for (const ShearCase& s : SHEAR) {
        Set_Edition(s.edition);
        EXPECT_NEAR(Check_Plate_Shear(FY, FU, T, B, s.b_net, s.gamma_M0, s.gamma_M2, nullptr, 0, "h"), s.expected, 0.01)
            << s.what;
    }
    Set_Edition(EDITION_2010);
}

struct TensionCase {
    const char* what;
    int edition;
    double b_net, k;
    int net_yield;
    double expected;
};

/* N_pl,Rd = b f_y t / gamma_M0 = 200*235*10/1.05 = 447.6 kN; the net
   section N_u,Rd = k b_net f_u t / gamma_M2 (k = 0.9 under 2010 whatever is
   passed) or, yielding, t b_net f_y / gamma_M0; the smaller governs. */
const TensionCase TENSION[] = {
    /* 0.9*150*360*10/1.25 = 388.8 kN, the k 0.7 passed is not used under 2010 */
    { "2010: net with 0.9 decides", EDITION_2010, 150, 0.7, 0, 0.9 * 150 * FU * T / GM2 },
    /* 0.9*180*360*10/1.25 = 466.6 kN > 447.6 kN */
    { "2010: gross decides", EDITION_2010, 180, 0.7, 0, B * FY * T / GM0 },
    /* 2025 takes the k given: 0.7*180*360*10/1.25 = 362.9 kN */
    { "2025: k given decides", EDITION_2025, 180, 0.7, 0, 0.7 * 180 * FU * T / GM2 },
    /* net yield: 10*150*235/1.05 = 335.7 kN */
    { "net yield decides", EDITION_2010, 150, 0.7, 1, T * 150 * FY / GM0 },
    { "no net width", EDITION_2010, 0, 0.7, 0, B * FY * T / GM0 },
};

TEST(TermsDecidePlate, TensionEachTerm)
{
    for (const TensionCase& s : TENSION) {
        Set_Edition(s.edition);
        EXPECT_NEAR(Check_Plate_Tension(FY, FU, T, B, s.b_net, s.k, s.net_yield, GM0, GM2, nullptr, 0), s.expected,
                    0.01)
            << s.what;
    }
    Set_Edition(EDITION_2010);
}

/* ---- the grade table's thickness bands: structural steels change at
   40 mm, flat products at 8 mm (a thickness up to the limit + 0.001 mm
   stays in the first band). ---- */

struct BandCase {
    unsigned grade;
    double t;
    double f_y, f_u;
};

const BandCase BANDS[] = {
    { 1, 40.0, 275, 430 },          /* S275 */
    { 1, 40.01, 255, 410 },
    { 42, 8.0, 650, 700 },          /* S650 MC */
    { 42, 8.01, 630, 700 },
};

TEST(TermsDecideGrades, ThicknessBandLimits)
{
    Set_Edition(EDITION_2010);
    for (const BandCase& s : BANDS) {
        EXPECT_DOUBLE_EQ(Get_Grade_Fy(0, s.grade, -1.0, s.t), s.f_y) << s.grade << " t " << s.t;
        EXPECT_DOUBLE_EQ(Get_Grade_Fu(0, s.grade, -1.0, s.t), s.f_u) << s.grade << " t " << s.t;
        EXPECT_DOUBLE_EQ(Get_Grade_Fy(1, s.grade, -1.0, s.t), -1.0) << "user values keep the fallback";
    }
}

/* User values: the band for the thickness, structural steels and the
   quenched grades at 40 and 80 mm, flat products at 8 and 20 mm. f_y of the
   bands 300 / 310 / 320. */
struct UserBandCase {
    int grade;
    double t;
    double f_y;
};

const UserBandCase USER_BANDS[] = {
    { 2, 40.0, 300 }, { 2, 40.01, 310 }, { 2, 80.0, 310 }, { 2, 80.01, 320 },
    { 32, 40.0, 300 }, { 32, 80.01, 320 },
    { 40, 8.0, 300 }, { 40, 8.01, 310 }, { 40, 20.0, 310 }, { 40, 20.01, 320 },
};

TEST(TermsDecideGrades, UserValueBandLimits)
{
    Set_Edition(EDITION_2010);
    for (const UserBandCase& s : USER_BANDS) {
        SteelMaterial m;
        Init_Steel_Material(&m);
        m.user_values = 1;
        m.grade_index = s.grade;
        m.f_y1 = 300; m.f_y2 = 310; m.f_y3 = 320;
        m.f_u1 = 400; m.f_u2 = 410; m.f_u3 = 420;
        EXPECT_EQ(Check_Steel_Material(&m, s.t, nullptr, 0, nullptr), 0) << s.grade << " t " << s.t;
        EXPECT_DOUBLE_EQ(m.f_y, s.f_y) << s.grade << " t " << s.t;
        EXPECT_DOUBLE_EQ(m.f_u, s.f_y + 100.0) << s.grade << " t " << s.t;
    }
}

}  // namespace

}  // namespace
}  // namespace material_terms_decide_test
