#include "material/partial_factors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "steel_rules_off.h"
#include "base/edition.h"
#include "nad/nad.h"
#include "stahl_ec3/komponenten/beam_flange_compression.h"
#include "stahl_ec3/job.h"
#include "stahl_ec3/komponenten/block_text.h"
#include "stahl_ec3/prtctrl.h"
#include "stahl_ec3/verdict.h"
#include "support/print_capture.h"
#include "support/edition_scope.h"
#include "given_records.h"

namespace stahl_ec3_komponenten_beam_flange_compression_test {
namespace {

namespace {

class NaDeScope {
public:
    explicit NaDeScope(int flag) : saved_(Get_NAD_Record()->na_de_flag) { Get_NAD_Record()->na_de_flag = flag; }
    ~NaDeScope() { Get_NAD_Record()->na_de_flag = saved_; }

private:
    int saved_;
};

/* A running-text line as the writer puts it: one leading blank. */
bool Has_Line(const std::string& text, const std::string& line)
{
    return Contains(text, " " + line + "\n");
}

/* Given values: h 270, t_f 13, W 1112 cm³, A_v 3174 mm², class 1, S355
   (f_y 355, f_u 490, β_w 0.9: no default steel, so that a strength taken
   from elsewhere shows), user factors each its own number: γM0 1.05,
   γM2 1.25. */
BeamFlangeCompressionRecord Given()
{
    return Given_Beam_Flange();
}

/* F_c,fb,Rd = W f_y / γM0 / (h - t_f); M_c,Rd = 1112·355/1.05 = 375.96 kNm */
const double F_Y = 355.0, G_M0 = 1.05;
const double F_GIVEN = 1112.0e3 * F_Y / G_M0 / (270.0 - 13.0);          /* 1462.89 kN */
const double V_PL_GIVEN = 3174.0 * F_Y / (std::sqrt(3.0) * G_M0);      /* 619.56 kN */

std::string Computed(BeamFlangeCompressionRecord* r, int detail, int* result)
{
    PrintCapture cap;
    *result = Beam_Flange_Compression_Compute(r, cap.Stream(), detail);
    End_Print_List_Text(cap.Stream());
    return cap.Text();
}

std::string Printed_Input(BeamFlangeCompressionRecord* r)
{
    PrintCapture cap;
    Beam_Flange_Compression_Print_Input(r, cap.Stream(), 0);
    End_Print_List_Text(cap.Stream());
    return cap.Text();
}

} // namespace

TEST(BeamFlangeCompression, GivenValuesGiveTheFlangeForceOfTheBendingResistance)
{
    EditionScope ed(EDITION_2010);
    BeamFlangeCompressionRecord r = Given();
    ASSERT_EQ(Beam_Flange_Compression_Check(&r, nullptr, 0, 0), 0);
    int result = -1;
    std::string text = Computed(&r, DETAIL_STANDARD, &result);
    EXPECT_EQ(result, 0);
    EXPECT_NEAR(r.F_c_fb_Rd, F_GIVEN, 1e-6);
    EXPECT_EQ(r.V_pl_Rd, 0.0);
    EXPECT_TRUE(Has_Line(text, "Tragf\x84higkeit M\xCE\\c,Rd\xCEr = M\xCE\\pl,Rd\xCEr = (W\xCE\\pl\xCEr\xCE/.\xCErf\xCE\\y\xCEr)"
                               " / \xC0\xCE\\M0\xCEr = 375.96 kNm,  W\xCE\\pl\xCEr = 1112.00 cm\xFA")) << text;
    EXPECT_TRUE(Has_Line(text, "Tragf\x84higkeit eines Flanschs und Stegs mit Druck")) << text;
    EXPECT_TRUE(Has_Line(text, "F\xCE\\" "c,f,Rd\xCEr = M\xCE\\" "c,Rd\xCEr / (h - t\xCE\\" "f\xCEr) = 1462.89 kN")) << text;

    /* detail 0: no moment line; detail 2: class heading and lever arm */
    text = Computed(&r, DETAIL_MINIMAL, &result);
    EXPECT_FALSE(Contains(text, "kNm")) << text;
    EXPECT_TRUE(Has_Line(text, "Tragf\x84higkeit eines Flanschs und Stegs mit Druck:")) << text;
    text = Computed(&r, DETAIL_FULL, &result);
    EXPECT_TRUE(Has_Line(text, "\xCEH" "Beanspruchung f\x81r Querschnittsklasse 1")) << text;
    EXPECT_TRUE(Has_Line(text, "F\xCE\\" "c,f,Rd\xCEr = M\xCE\\" "c,Rd\xCEr / (h - t\xCE\\" "f\xCEr) = 1462.89 kN,"
                               "  (h - t\xCE\\" "f\xCEr) = 257.0 mm")) << text;
    EXPECT_FALSE(Contains(text, "Querkraft")) << text;
}

TEST(BeamFlangeCompression, EachClassPrintsItsModulus)
{
    EditionScope ed(EDITION_2010);
    struct Case { int section_class; const char* line; };
    static const Case CASES[] = {
        { 2, "Tragf\x84higkeit M\xCE\\" "c,Rd\xCEr = M\xCE\\pl,Rd\xCEr = (W\xCE\\pl\xCEr\xCE/.\xCErf\xCE\\y\xCEr) / \xC0\xCE\\M0\xCEr"
             " = 375.96 kNm,  W\xCE\\pl\xCEr = 1112.00 cm\xFA" },
        { 3, "Tragf\x84higkeit M\xCE\\" "c,Rd\xCEr = M\xCE\\" "el,Rd\xCEr = (W\xCE\\" "el,min\xCEr\xCE/.\xCErf\xCE\\y\xCEr) / \xC0\xCE\\M0\xCEr"
             " = 375.96 kNm,  W\xCE\\" "el,min\xCEr = 1112.00 cm\xFA" },
        { 4, "Tragf\x84higkeit M\xCE\\" "c,Rd\xCEr = (W\xCE\\" "eff,min\xCEr\xCE/.\xCErf\xCE\\y\xCEr) / \xC0\xCE\\M0\xCEr"
             " = 375.96 kNm,  W\xCE\\" "eff,min\xCEr = 1112.00 cm\xFA" },
    };
    for (const Case& c : CASES) {
        BeamFlangeCompressionRecord r = Given();
        r.section_class = c.section_class;
        ASSERT_EQ(Beam_Flange_Compression_Check(&r, nullptr, 0, 0), 0) << c.section_class;
        int result = -1;
        std::string text = Computed(&r, DETAIL_STANDARD, &result);
        EXPECT_EQ(result, 0);
        EXPECT_NEAR(r.F_c_fb_Rd, F_GIVEN, 1e-6) << c.section_class;
        EXPECT_TRUE(Has_Line(text, c.line)) << c.section_class << "\n" << text;
    }
}

/* gamma_M0 not 1: it divides the moment resistance and the shear
   resistance that decides the reduction. gamma_M0 1.1: F = W f_y/gamma_M0/(h - t_f)
   = 1112e3*355/1.1/257 = 1396.39 kN; with V_Ed 450 kN, V_pl,Rd =
   3174*355/(sqrt3*1.1) = 591.40 kN, f = 450/(0.5*591.40) = 1.522,
   rho = (f-1)^2 = 0.272, f_y,red = (1-rho) 355 = 258.3 N/mm^2. Just above
   the bound f = 1.001: f = 1.002 gives rho = 0.000004 and F = 1396.39 kN
   less 5.6 N. */
TEST(BeamFlangeCompression, GammaM0DividesMomentAndShearResistance)
{
    EditionScope ed(EDITION_2010);
    const double V_pl = 3174.0 * F_Y / (std::sqrt(3.0) * 1.1);
    const double f = 450.0e3 / (0.5 * V_pl);
    const double f_y_red = (1.0 - (f - 1.0) * (f - 1.0)) * F_Y;
    struct Case { double V_Ed, F, V_pl; };
    const Case CASES[] = {
        { 0.0, 1112.0e3 * F_Y / 1.1 / 257.0, 0.0 },
        { 450.0e3, 1112.0e3 * f_y_red / 1.1 / 257.0, V_pl },
        { 1.002 * 0.5 * V_pl, 1112.0e3 * (1.0 - 0.002 * 0.002) * F_Y / 1.1 / 257.0, V_pl },
    };
    for (const Case& c : CASES) {
        BeamFlangeCompressionRecord r = Given();
        r.gamma_M0 = 1.1;
        r.V_Ed = c.V_Ed;
        ASSERT_EQ(Beam_Flange_Compression_Check(&r, nullptr, 0, 0), 0) << c.V_Ed;
        int result = -1;
        std::string text = Computed(&r, DETAIL_STANDARD, &result);
        EXPECT_EQ(result, 0) << c.V_Ed;
        EXPECT_NEAR(r.F_c_fb_Rd, c.F, 1e-6) << c.V_Ed << "\n" << text;
        EXPECT_NEAR(r.V_pl_Rd, c.V_pl, 1e-6) << c.V_Ed;
    }
    EXPECT_NEAR(1112.0e3 * F_Y / 1.1 / 257.0, 1396390.0, 5.0);
    EXPECT_NEAR(V_pl, 591400.0, 5.0);
    EXPECT_NEAR(f_y_red, 258.34, 0.005);
}

/* V_Ed 560 kN: f = 560/(0.5·619.56) = 1.808, ρ = (f-1)² = 0.652,
   f_y,red = (1-ρ)·355 = 123.4 N/mm², M_c,Rd = 1112 cm³·123.4/1.05 = 130.68 kNm,
   F = 130.68/0.257 = 508.47 kN. */
TEST(BeamFlangeCompression, ShearAboveHalfThePlasticResistanceReducesTheYieldStrength)
{
    EditionScope ed(EDITION_2010);
    BeamFlangeCompressionRecord r = Given();
    r.V_Ed = -560.0e3;                      /* the sign does not count */
    ASSERT_EQ(Beam_Flange_Compression_Check(&r, nullptr, 0, 0), 0);
    int result = -1;
    std::string text = Computed(&r, DETAIL_STANDARD, &result);
    EXPECT_EQ(result, 0);
    const double f = 560.0e3 / (0.5 * V_PL_GIVEN);
    const double rho = (f - 1.0) * (f - 1.0);
    const double f_y_red = (1.0 - rho) * F_Y;
    EXPECT_NEAR(r.V_pl_Rd, V_PL_GIVEN, 1e-6);
    EXPECT_NEAR(r.F_c_fb_Rd, 1112.0e3 * f_y_red / G_M0 / 257.0, 1e-6);
    EXPECT_NEAR(r.F_c_fb_Rd * 0.001, 508.47, 0.005);
    EXPECT_TRUE(Has_Line(text, "Beanspruchung durch Biegung mit Querkraft:  V\xCE\\" "Ed\xCEr > 0.5\xCE/.\xCErV\xCE\\pl,Rd\xCEr"
                               " = 309.8 kN  \x88  Streckgrenze abmindern !")) << text;
    EXPECT_TRUE(Has_Line(text, "f\xCE\\y,red\xCEr = (1-\xCB)\xCE/.\xCErf\xCE\\y\xCEr = 123.4 N/mm\xFD  mit  \xCB = 0.652")) << text;
    const std::string red = std::string(Red_Markup()) + ",red" + Colour_End_Markup();
    EXPECT_TRUE(Has_Line(text, "Tragf\x84higkeit M\xCE\\" "c,Rd\xCEr = M\xCE\\pl,Rd\xCEr = (W\xCE\\pl\xCEr\xCE/.\xCErf\xCE\\y" + red +
                               "\xCEr) / \xC0\xCE\\M0\xCEr = 130.68 kNm,  W\xCE\\pl\xCEr = 1112.00 cm\xFA")) << text;

    text = Computed(&r, DETAIL_FULL, &result);
    EXPECT_TRUE(Has_Line(text, "\xCEH" "Beanspruchung durch Biegung mit Querkraft")) << text;
    EXPECT_TRUE(Has_Line(text, "V\xCE\\pl,Rd\xCEr = A\xCE\\v\xCEr\xCE/.\xCEr(f\xCE\\y\xCEr/3\xCE/1/2\xCEr) / \xC0\xCE\\M0\xCEr"
                               " = 619.6 kN,  A\xCE\\v\xCEr = 31.74 cm\xFD")) << text;
    EXPECT_TRUE(Has_Line(text, "f = V\xCE\\" "Ed\xCEr/(0.5\xCE/.\xCErV\xCE\\pl,Rd\xCEr) = 1.808 > 1  mit  V\xCE\\" "Ed\xCEr = 560.0 kN"
                               " \x88  \xCB = (f-1)\xFD = 0.652")) << text;
    EXPECT_TRUE(Has_Line(text, "f\xCE\\y,red\xCEr = (1-\xCB)\xCE/.\xCErf\xCE\\y\xCEr = 123.4 N/mm\xFD,  f\xCE\\y\xCEr = 355.0 N/mm\xFD")) << text;

    /* the shortest print gives the force alone */
    text = Computed(&r, DETAIL_MINIMAL, &result);
    EXPECT_NEAR(r.F_c_fb_Rd * 0.001, 508.47, 0.005);
    EXPECT_FALSE(Contains(text, "Querkraft")) << text;
}

TEST(BeamFlangeCompression, ShearUpToHalfThePlasticResistanceHasNoInfluence)
{
    EditionScope ed(EDITION_2010);
    /* f = 1 and f = 1.0005 lie below the threshold 1.001 */
    for (double f : { 1.0, 1.0005 }) {
        BeamFlangeCompressionRecord r = Given();
        r.V_Ed = f * 0.5 * V_PL_GIVEN;
        ASSERT_EQ(Beam_Flange_Compression_Check(&r, nullptr, 0, 0), 0);
        int result = -1;
        std::string text = Computed(&r, DETAIL_STANDARD, &result);
        EXPECT_EQ(result, 0);
        EXPECT_NEAR(r.F_c_fb_Rd, F_GIVEN, 1e-6) << f;
        EXPECT_TRUE(Contains(text, "kein Einfluss")) << text;
        EXPECT_FALSE(Contains(text, "red")) << text;
        text = Computed(&r, DETAIL_FULL, &result);
        EXPECT_TRUE(Contains(text, "kein Einfluss auf die Biegetragf\x84higkeit !\n")) << text;
    }
    BeamFlangeCompressionRecord r = Given();
    r.V_Ed = 200.0e3;
    int result = -1;
    std::string text = Computed(&r, DETAIL_STANDARD, &result);
    EXPECT_TRUE(Has_Line(text, "Beanspruchung durch Biegung mit Querkraft:  V\xCE\\" "Ed\xCEr = 200.0 kN \xF3 0.5\xCE/.\xCEr"
                               "V\xCE\\pl,Rd\xCEr = 309.8 kN  \x88  kein Einfluss")) << text;
}

TEST(BeamFlangeCompression, ShearEqualToThePlasticResistanceLeavesNoYieldStrength)
{
    EditionScope ed(EDITION_2010);
    BeamFlangeCompressionRecord r = Given();
    r.V_Ed = V_PL_GIVEN;                    /* f = 2, ρ = 1 */
    ASSERT_EQ(Beam_Flange_Compression_Check(&r, nullptr, 0, 0), 0);
    int result = -1;
    std::string text = Computed(&r, DETAIL_STANDARD, &result);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(r.F_c_fb_Rd, 0.0);
    EXPECT_TRUE(Contains(text, "= 0.0 N/mm\xFD \xF3 0 " + std::string(Error_Mark_Markup()))) << text;
}

TEST(BeamFlangeCompression, CheckRefusesValuesThatCannotBeComputed)
{
    EditionScope ed(EDITION_2010);
    struct Case { const char* what; void (*set)(BeamFlangeCompressionRecord*); };
    static const Case CASES[] = {
        { "class 0", [](BeamFlangeCompressionRecord* r) { r->section_class = 0; } },
        { "class 5", [](BeamFlangeCompressionRecord* r) { r->section_class = 5; } },
        { "h 0", [](BeamFlangeCompressionRecord* r) { r->h = 0.0; } },
        { "t_f 0", [](BeamFlangeCompressionRecord* r) { r->t_f = 0.005; } },
        { "t_f = h", [](BeamFlangeCompressionRecord* r) { r->t_f = 270.0; } },
        { "t_f > h", [](BeamFlangeCompressionRecord* r) { r->t_f = 300.0; } },
        { "h - t_f below 0.01", [](BeamFlangeCompressionRecord* r) { r->t_f = 269.995; } },
        { "gamma_M0 0", [](BeamFlangeCompressionRecord* r) { r->gamma_M0 = 0.0; } },
        { "W 0", [](BeamFlangeCompressionRecord* r) { r->W = 0.0; } },
        { "shear without A_v", [](BeamFlangeCompressionRecord* r) { r->V_Ed = 10.0e3; r->A_v = 0.0; } },
        { "filler index 4", [](BeamFlangeCompressionRecord* r) { r->filler_index = 4; } },
        { "filler index -1", [](BeamFlangeCompressionRecord* r) { r->filler_index = -1; } },
        { "welds without gamma_M2", [](BeamFlangeCompressionRecord* r) { r->welds = 1; r->a_f = 5.0; r->gamma_M2 = 0.0; } },
    };
    for (const Case& c : CASES) {
        BeamFlangeCompressionRecord r = Given();
        c.set(&r);
        PrintCapture cap;
        EXPECT_EQ(Beam_Flange_Compression_Check(&r, cap.Stream(), 1, 0), 1) << c.what;
        End_Print_List_Text(cap.Stream());
        /* each refusal is named, with the error mark */
        EXPECT_NE(cap.Text().find(Error_Mark_Markup()), std::string::npos) << c.what << "\n" << cap.Text();
    }
    /* passes: no shear without A_v; γM2 0 when no weld is checked */
    BeamFlangeCompressionRecord r = Given();
    r.A_v = 0.0;
    EXPECT_EQ(Beam_Flange_Compression_Check(&r, nullptr, 0, 0), 0);
    r = Given();
    r.gamma_M2 = 0.0;
    r.welds = 1;
    r.a_f = 0.05;
    EXPECT_EQ(Beam_Flange_Compression_Check(&r, nullptr, 0, 0), 0);
    EXPECT_EQ(Beam_Flange_Compression_Check(nullptr, nullptr, 0, 0), 0);
}

/* The check keeps the weld input and the computation works with the
   share the edition and the annex allow: the weld takes
   N_c,Ed = (1 - share) F with F = 1462.89 kN; the German annex of 2025 lets
   at most 90 % pass by contact. */
TEST(BeamFlangeCompression, ContactShareIsComputedWithinItsBoundsAndKept)
{
    struct Case { int edition, na_de; double share, used; };
    static const Case CASES[] = {
        { EDITION_2010, 0, 1.2, 1.0 },
        { EDITION_2010, 1, 1.0, 1.0 },
        { EDITION_2025, 0, 1.2, 1.0 },
        { EDITION_2025, 1, 1.0, 0.9 },
        { EDITION_2025, 1, 0.5, 0.5 },
        { EDITION_2010, 0, -0.1, 0.0 },
    };
    for (const Case& c : CASES) {
        EditionScope ed(c.edition);
        NaDeScope na(c.na_de);
        BeamFlangeCompressionRecord r = Given();
        r.welds = 1;
        r.a_f = 5.0;
        r.contact_share = c.share;
        PrintCapture check;
        ASSERT_EQ(Beam_Flange_Compression_Check(&r, check.Stream(), 0, 0), 0);
        End_Print_List_Text(check.Stream());
        EXPECT_DOUBLE_EQ(r.contact_share, c.share) << c.edition << " " << c.na_de << " " << c.share;
        int result = -1;
        const std::string text = Computed(&r, DETAIL_STANDARD, &result);
        EXPECT_DOUBLE_EQ(r.contact_share, c.share);
        char line[96];
        snprintf(line, sizeof line, "Druckkraft N\xCE\\" "c,Ed\xCEr = %.1lf kN", (1.0 - c.used) * F_GIVEN * 0.001);
        EXPECT_TRUE(Contains(text, line)) << c.edition << " " << c.na_de << " " << c.share << "\n" << text;
        /* a share that is not computed as entered is said */
        EXPECT_EQ(Contains(check.Text(), "gerechnet mit"), c.used != c.share) << check.Text();
    }
    /* the German annex of 2025: 100 % entered, 90 % computed */
    EXPECT_NEAR(0.1 * F_GIVEN * 0.001, 146.3, 0.05);
    {
        EditionScope ed(EDITION_2025);
        NaDeScope na(1);
        BeamFlangeCompressionRecord r = Given();
        r.welds = 1;
        r.a_f = 5.0;
        r.contact_share = 1.0;
        PrintCapture check;
        ASSERT_EQ(Beam_Flange_Compression_Check(&r, check.Stream(), 0, 0), 0);
        End_Print_List_Text(check.Stream());
        EXPECT_TRUE(Has_Line(check.Text(), "Druckkontakt 100%, gerechnet mit 90% nach NA-DE")) << check.Text();
    }

    EditionScope ed(EDITION_2010);
    BeamFlangeCompressionRecord r = Given();
    r.welds = 1;
    r.a_f = 13.0 - 0.005;                   /* within 0.01 of t_f: full penetration */
    r.filler_index = 2;
    r.f_u_fm = 0.0;
    ASSERT_EQ(Beam_Flange_Compression_Check(&r, nullptr, 0, 0), 0);
    EXPECT_EQ(r.a_f, 13.0 - 0.005);
    EXPECT_EQ(r.f_u_fm, 0.0);
    std::string text = Printed_Input(&r);
    EXPECT_TRUE(Has_Line(text, "Schwei\xE1n\x84hte:  durchgeschwei\xE1t")) << text;

    r.a_f = 13.0 - 0.02;
    r.filler_user = 1;
    r.f_u_fm = 600.0;
    ASSERT_EQ(Beam_Flange_Compression_Check(&r, nullptr, 0, 0), 0);
    EXPECT_EQ(r.a_f, 13.0 - 0.02);
    EXPECT_EQ(r.f_u_fm, 600.0);

    /* a throat beyond the flange: the weld is computed as a butt weld of
       t_f, the record keeps the 20 mm typed */
    r.a_f = 20.0;
    PrintCapture check;
    ASSERT_EQ(Beam_Flange_Compression_Check(&r, check.Stream(), 0, 0), 0);
    End_Print_List_Text(check.Stream());
    EXPECT_EQ(r.a_f, 20.0);
    EXPECT_TRUE(Has_Line(check.Text(), "a\xCE\\f\xCEr = 20.0 mm > t\xCE\\f\xCEr = 13.0 mm, gerechnet mit a\xCE\\f\xCEr = 13.0 mm"))
        << check.Text();
    int result = -1;
    text = Computed(&r, DETAIL_FULL, &result);
    EXPECT_TRUE(Has_Line(text, "durchgeschwei\xE1te Stumpfnaht,  Nahtl\x84nge l\xCE\\w\xCEr = 280.0 mm,"
                               "  Flanschwinkel \xDA = 90.0\xF8")) << text;
}

/* Simplified method, side 1: the flange force not passing by contact,
   N_c,Ed = (1 - share) F, spread as N/2 over l_w = b_f against
   F_w,Rd = f_vw,d a; the resistance becomes F / U = f_vw,d a 2 b_f. */
TEST(BeamFlangeCompression, OverUtilisedWeldsLowerTheResistance)
{
    EditionScope ed(EDITION_2010);
    NaDeScope na(0);
    const double f_vw_d = 490.0 / (std::sqrt(3.0) * 0.9 * 1.25);      /* S355: 251.47 N/mm² */
    BeamFlangeCompressionRecord r = Given();
    r.welds = 1;
    r.a_f = 5.0;
    ASSERT_EQ(Beam_Flange_Compression_Check(&r, nullptr, 0, 0), 0);
    int result = -1;
    std::string text = Computed(&r, DETAIL_STANDARD, &result);
    EXPECT_EQ(result, 0);
    EXPECT_NEAR(r.F_c_fb_Rd, f_vw_d * 5.0 * 2.0 * 280.0, 0.5) << text;     /* 704.11 kN */
    EXPECT_TRUE(Has_Line(text, "Tragf\x84higkeit der Schwei\xE1n\x84hte")) << text;
    EXPECT_TRUE(Has_Line(text, "Druckkraft N\xCE\\" "c,Ed\xCEr = 1462.9 kN")) << text;
    EXPECT_TRUE(Has_Line(text, " \x88  F\xCE\\" "c,f,Rd\xCEr / max U = 704.11 kN " + std::string(Warning_Mark_Markup()))) << text;
    EXPECT_FALSE(Contains(text, "Nahtl\x84nge")) << text;          /* the weld's kind and length: full print only */

    /* 60 % of the force by contact: U = 0.4·1462.89/704.11 = 0.831, the resistance stays */
    r.contact_share = 0.6;
    text = Computed(&r, DETAIL_FULL, &result);
    EXPECT_EQ(result, 0);
    EXPECT_NEAR(r.F_c_fb_Rd, F_GIVEN, 1e-6);
    EXPECT_TRUE(Has_Line(text, "\xCEHTragf\x84higkeit der Schwei\xE1n\x84hte \xCEr(vereinfachtes Verfahren)")) << text;
    EXPECT_TRUE(Has_Line(text, "Druckkraft N\xCE\\" "c,Ed\xCEr = 585.2 kN (60% Druckkontakt)")) << text;
    EXPECT_TRUE(Has_Line(text, "beidseitige Kehlnaht mit a = 5.0 mm,  Nahtl\x84nge l\xCE\\w\xCEr = 280.0 mm,"
                               "  Flanschwinkel \xDA = 90.0\xF8")) << text;
    EXPECT_FALSE(Contains(text, "max U")) << text;

    /* the whole force by contact: U_max 0 keeps the resistance */
    r.contact_share = 1.0;
    text = Computed(&r, DETAIL_STANDARD, &result);
    EXPECT_EQ(result, 0);
    EXPECT_NEAR(r.F_c_fb_Rd, F_GIVEN, 1e-6) << text;
}

/* The resistance is lowered to F/U only from U = 1.001 on. S355 fillets
   over l_w = b_f = 280 mm with f_vw,d = 490/(√3·0.9·1.25) = 251.47 N/mm²
   and a = F/(2·b_f·f_vw,d·U): U 1.0005 keeps F = 1462.89 kN, U 1.002 gives
   F/1.002 = 1459.97 kN with the warning mark. */
TEST(BeamFlangeCompression, WeldUtilisationJustAboveOne)
{
    EditionScope ed(EDITION_2010);
    NaDeScope na(0);
    const double f_vw_d = 490.0 / (std::sqrt(3.0) * 0.9 * 1.25);
    for (double U : { 1.0005, 1.002 }) {
        BeamFlangeCompressionRecord r = Given();
        r.welds = 1;
        r.a_f = F_GIVEN / (2 * 280 * f_vw_d * U);
        ASSERT_EQ(Beam_Flange_Compression_Check(&r, nullptr, 0, 0), 0) << U;
        int result = -1;
        std::string text = Computed(&r, DETAIL_FULL, &result);
        EXPECT_EQ(result, 0) << U << "\n" << text;
        EXPECT_NEAR(r.F_c_fb_Rd, U < 1.001 ? F_GIVEN : F_GIVEN / U, 0.5) << U << "\n" << text;
        EXPECT_EQ(Contains(text, "/ max U = 1459.97 kN " + std::string(Warning_Mark_Markup())), U > 1.001) << U << "\n"
                                                                                                           << text;
    }
}

/* The filler metal of the flange welds (2025) on a high-strength beam,
   S460 N/NL (f_y 460, f_u 540, β_w 0.85; 2010: β_w 1.0), the German rules
   off for the steel as well. Fillets a = 5 mm over l_w = b_f = 280 mm are
   far too weak for F = 1112·460/1.05/257 = 1895.6 kN, so the resistance
   becomes F/U = 2·b_f·a·f_vw,d with f_vw,d = f_u/(√3 β_w γM2):
   - no filler given: 540/(√3·0.85·1.25) = 293.43 N/mm², 821.60 kN;
   - G42 from the catalogue (f_u,FM 500, β_w 0.89; the stored 999 is not
     used): f_u,mod = 0.25·540 + 0.75·500 = 510, 264.67 N/mm², 741.08 kN;
   - a strength of the user's own, f_u,FM 600 (β_w 1.09 for 530 < f_u,FM
     <= 770): f_u,mod = 585, 247.89 N/mm², 694.09 kN;
   - 2010 knows no filler metal: 540/(√3·1.0·1.25) = 249.42 N/mm²,
     698.36 kN. */
TEST(BeamFlangeCompression, FillerMetalOfTheFlangeWelds)
{
    NaDeScope na(0);
    SteelRulesOff steel_rules_off;
    struct Case { const char* name; int edition, given, user; double f_u_fm, f_u, beta_w; };
    const Case CASES[] = {
        { "no filler", EDITION_2025, 0, 0, 500, 540, 0.85 },
        { "G42", EDITION_2025, 1, 0, 999, 0.25 * 540 + 0.75 * 500, 0.89 },
        { "own 600", EDITION_2025, 1, 1, 600, 0.25 * 540 + 0.75 * 600, 1.09 },
        { "2010, G42", EDITION_2010, 1, 0, 999, 540, 1.0 },
    };
    for (const Case& c : CASES) {
        EditionScope ed(c.edition);
        BeamFlangeCompressionRecord r = Given();
        r.material.grade_index = 7;
        r.welds = 1;
        r.a_f = 5.0;
        r.filler_given = c.given;
        r.filler_index = 0;
        r.filler_user = c.user;
        r.f_u_fm = c.f_u_fm;
        ASSERT_EQ(Beam_Flange_Compression_Check(&r, nullptr, 0, 0), 0) << c.name;
        int result = -1;
        std::string text = Computed(&r, DETAIL_FULL, &result);
        EXPECT_EQ(result, 0) << c.name << "\n" << text;
        EXPECT_NEAR(r.F_c_fb_Rd, 2 * 280 * 5 * c.f_u / (std::sqrt(3.0) * c.beta_w * 1.25), 1e-6) << c.name << "\n"
                                                                                                << text;
    }
    EXPECT_NEAR(2 * 280 * 5 * 510 / (std::sqrt(3.0) * 0.89 * 1.25), 741084, 1);
}

/* An inclined flange: the weld meets the plate at θ = 90° - α_f, which the
   weld check gets as the angle of its plates (α_f 20°: 70°, not 20°). The
   force per length N/2 / l_w = 1462.89/2/0.280 = 2612.30 kN/m splits into
   σ_⊥ = F sin(θ/2) and τ_⊥ = F cos(θ/2). */
TEST(BeamFlangeCompression, InclinedFlangeWeldsAtNinetyLessTheInclination)
{
    EditionScope ed(EDITION_2010);
    BeamFlangeCompressionRecord r = Given();
    r.welds = 1;
    r.a_f = 5.0;
    r.alpha_f = 20.0;
    ASSERT_EQ(Beam_Flange_Compression_Check(&r, nullptr, 0, 0), 0);
    int result = -1;
    const std::string text = Computed(&r, DETAIL_FULL, &result);
    EXPECT_TRUE(Has_Line(text, "beidseitige Kehlnaht mit a = 5.0 mm,  Nahtl\x84nge l\xCE\\w\xCEr = 280.0 mm,"
                               "  Flanschwinkel \xDA = 70.0\xF8")) << text;
    EXPECT_EQ(r.alpha_f, 20.0);
    const double F = F_GIVEN / 2.0 / 280.0, half = 35.0 * M_PI / 180.0;
    char forces[160];
    snprintf(forces, sizeof forces, "F\xCE\\Ed\xCEr(\xCC\xCE\\s\xCEr) = %.2lf kN/m, F\xCE\\Ed\xCEr(\xD6\xCE\\s\xCEr) = %.2lf kN/m",
             F * std::sin(half), F * std::cos(half));
    EXPECT_TRUE(Contains(text, forces)) << forces << "\n" << text;
    EXPECT_NEAR(F * std::sin(half), 1498.35, 0.01);
}

TEST(BeamFlangeCompression, FailedWeldCheckLeavesNoResistance)
{
    EditionScope ed(EDITION_2010);
    BeamFlangeCompressionRecord r = Given();
    r.welds = 1;
    r.a_f = 5.0;
    r.b_f = 0.0;                            /* no weld length: the weld check fails */
    ASSERT_EQ(Beam_Flange_Compression_Check(&r, nullptr, 0, 0), 0);
    int result = -1;
    std::string text = Computed(&r, DETAIL_STANDARD, &result);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(r.F_c_fb_Rd, 0.0);
    EXPECT_TRUE(Has_Line(text, "\xCEHWiderstand = 0 " + std::string(Warning_Mark_Markup()))) << text;
}

/* The record of another component: Init, given values, silent check. */
TEST(BeamFlangeCompression, RunsOnATemporaryRecordOfAnotherComponent)
{
    EditionScope ed(EDITION_2010);
    SteelMaterial steel;
    Set_Default_Steel_Material(&steel);
    steel.grade_index = 2;
    BeamFlangeCompressionRecord t;
    Beam_Flange_Compression_Init(&t);
    t.std_factors = 0;
    t.gamma_M0 = 1.05;
    t.section_class = 1;
    t.profile_flag = 0;
    t.h = 270.0;
    t.t_f = 13.0;
    t.W = 1112.0e3;
    t.A_v = 3174.0;
    Copy_Steel_Material(&steel, &t.material);
    ASSERT_EQ(Beam_Flange_Compression_Check(&t, nullptr, 0, 0), 0);
    EXPECT_EQ(t.h, 270.0);
    EXPECT_EQ(t.t_f, 13.0);
    EXPECT_EQ(t.W, 1112.0e3);
    EXPECT_EQ(t.A_v, 3174.0);
    int result = -1;
    std::string text = Computed(&t, DETAIL_STANDARD, &result);
    EXPECT_EQ(result, 0);
    EXPECT_NEAR(t.F_c_fb_Rd, F_GIVEN, 1e-6);
    EXPECT_TRUE(Has_Line(text, "F\xCE\\" "c,f,Rd\xCEr = M\xCE\\" "c,Rd\xCEr / (h - t\xCE\\" "f\xCEr) = 1462.89 kN")) << text;

    BeamFlangeCompressionRecord own = Given();
    ASSERT_EQ(Beam_Flange_Compression_Check(&own, nullptr, 0, 0), 0);
    Computed(&own, DETAIL_STANDARD, &result);
    EXPECT_EQ(own.F_c_fb_Rd, t.F_c_fb_Rd);
}

/* HE280A from the profile data: class 1, W = W_pl,y of the profile engine,
   F = W·235/γM0/(270 - 13). */
TEST(BeamFlangeCompression, DefaultsTakeTheBeamFromTheProfileData)
{
    EditionScope ed(EDITION_2010);
    BeamFlangeCompressionRecord r;
    Beam_Flange_Compression_Defaults(&r);
    EXPECT_EQ(r.profile_flag, 1);
    EXPECT_EQ(r.section_class, 1);
    EXPECT_EQ(r.V_Ed, 0.0);
    EXPECT_EQ(r.f_u_fm, 500.0);
    EXPECT_NEAR(r.h, 270.0, 1e-4);
    EXPECT_NEAR(r.t_f, 13.0, 1e-4);
    EXPECT_NEAR(r.b_f, 280.0, 1e-4);
    /* W_pl,y = b t_f (h - t_f) + t_w h_w²/4 + the four root fillets (≈ 1112 cm³) */
    const double b = 280, tf = 13, tw = 8, h = 270, rr = 24, hw = h - 2 * tf;
    const double K = 1 - M_PI / 4, C = (10 - 3 * M_PI) / (12 - 3 * M_PI);
    const double W_pl = b * tf * (h - tf) + tw * hw * hw / 4 + 4 * K * rr * rr * (h / 2 - tf - C * rr);
    EXPECT_NEAR(r.W, W_pl, 0.01 * W_pl);
    /* the engine's own W_pl,y; the record's profile keeps none after the check */
    ProfileRecord p = r.profile;
    Enable_Plastic_Moduli(1);
    Profile_Compute(&p, nullptr, 0, "");
    Enable_Plastic_Moduli(0);
    EXPECT_NEAR(r.W, p.W_pl_y, 1e-6);

    Beam_Flange_Compression_Prepare(&r);
    ASSERT_EQ(Beam_Flange_Compression_Check(&r, nullptr, 0, 0), 0);
    EXPECT_NEAR(r.W, p.W_pl_y, 1e-6);
    EXPECT_NEAR(r.A_v, r.profile.A_vz, 1e-9);
    EXPECT_NEAR(r.material.f_y, 235.0, 1e-9);
    int result = -1;
    Computed(&r, DETAIL_STANDARD, &result);
    EXPECT_EQ(result, 0);
    EXPECT_NEAR(r.F_c_fb_Rd, r.W * 235.0 / r.gamma_M0 / (r.h - r.t_f), 1e-6);
    EXPECT_NEAR(r.F_c_fb_Rd, W_pl * 235.0 / r.gamma_M0 / (270.0 - 13.0), 0.01 * r.F_c_fb_Rd);
}

TEST(BeamFlangeCompression, ProfileClassesThreeAndFourTakeTheElasticModulus)
{
    EditionScope ed(EDITION_2010);
    for (int section_class : { 3, 4 }) {
        BeamFlangeCompressionRecord r;
        Beam_Flange_Compression_Defaults(&r);
        r.section_class = section_class;
        PrintCapture cap;
        ASSERT_EQ(Beam_Flange_Compression_Check(&r, cap.Stream(), 1, 0), 0);
        End_Print_List_Text(cap.Stream());
        /* W of the class from the profile */
        BeamFlangeCompressionRecord w;
        Beam_Flange_Compression_Section_Shown(&r, &w);
        const double z = std::max(w.profile.z_s, w.h - w.profile.z_s);
        EXPECT_NEAR(w.W, w.profile.I_y / z, 1e-6) << section_class;
        EXPECT_NEAR(w.W, 2.0 * w.profile.I_y / w.h, 1e-6) << section_class;     /* doubly symmetric */
        char line[128];
        if (section_class == 3)
            snprintf(line, sizeof line, "elastisches Widerstandsmoment W\xCE\\" "el,min\xCEr = %.3lf cm\xFA", w.W * 0.001);
        else
            snprintf(line, sizeof line, "effektives Widerstandsmoment W\xCE\\" "eff,min\xCEr = W\xCE\\" "el,min\xCEr = %.2lf cm\xFA",
                     w.W * 0.001);
        EXPECT_TRUE(Has_Line(cap.Text(), line)) << cap.Text();
    }
}

/* A welded I 400 high, web 10 mm, top flange 200 x 20, bottom flange 100 x 10,
   without fillet welds: A = 4000 + 3700 + 1000 = 8700 mm²,
   z_s = (4000·10 + 3700·205 + 1000·395)/8700 = 137.18 mm below the top, the
   farther edge is the bottom one at 400 - 137.18 = 262.82 mm, and
   W_el,min = I_y / 262.82. */
TEST(BeamFlangeCompression, UnequalFlangesTakeTheModulusOfTheFartherEdge)
{
    EditionScope ed(EDITION_2025);
    BeamFlangeCompressionRecord r = Given();
    r.profile_flag = 1;
    Profile_Init(&r.profile);
    r.profile.source = SOURCE_PARAMETRIC;
    r.profile.type = PROFILE_I;
    r.profile.rolled = 0;
    r.profile.h = 400.0;
    r.profile.t_w = 10.0;
    r.profile.b_fo = 200.0;
    r.profile.t_fo = 20.0;
    r.profile.b_fu = 100.0;
    r.profile.t_fu = 10.0;
    Set_Default_Steel_Material(&r.profile.material);
    r.section_class = 3;
    Beam_Flange_Compression_Prepare(&r);
    ASSERT_EQ(Beam_Flange_Compression_Check(&r, nullptr, 0, 0), 0);

    const double A1 = 200.0 * 20.0, A2 = 10.0 * 370.0, A3 = 100.0 * 10.0;
    const double z_s = (A1 * 10.0 + A2 * 205.0 + A3 * 395.0) / (A1 + A2 + A3);
    const double I_y = 200.0 * 8000.0 / 12.0 + A1 * (10.0 - z_s) * (10.0 - z_s)
                       + 10.0 * 370.0 * 370.0 * 370.0 / 12.0 + A2 * (205.0 - z_s) * (205.0 - z_s)
                       + 100.0 * 1000.0 / 12.0 + A3 * (395.0 - z_s) * (395.0 - z_s);
    EXPECT_NEAR(z_s, 137.18, 0.01);
    BeamFlangeCompressionRecord w;
    Beam_Flange_Compression_Section_Shown(&r, &w);
    EXPECT_NEAR(w.W, I_y / (400.0 - z_s), 1e-6 * w.W);

    /* the same I turned over (top 100 x 10, bottom 200 x 20): the centroid
       lies 400 - 137.18 = 262.82 mm below the top, now the farther edge, and
       W_el,min is the same I_y / 262.82 (the bottom edge's 137.18 mm would
       give I_y / 137.18, 1.9 times the modulus) */
    r.profile.b_fo = 100.0;
    r.profile.t_fo = 10.0;
    r.profile.b_fu = 200.0;
    r.profile.t_fu = 20.0;
    Beam_Flange_Compression_Prepare(&r);
    ASSERT_EQ(Beam_Flange_Compression_Check(&r, nullptr, 0, 0), 0);
    Beam_Flange_Compression_Section_Shown(&r, &w);
    EXPECT_NEAR(w.W, I_y / (400.0 - z_s), 1e-6 * w.W);
    /* the lever h - t_f with the mean flange (10 + 20)/2 = 15 mm, the welds
       along the second (bottom) flange, 200 mm */
    EXPECT_DOUBLE_EQ(w.t_f, 15.0);
    EXPECT_DOUBLE_EQ(w.b_f, 200.0);
}

/* A welded I 700 x 300, web 10 mm, flanges 20 mm: in the 2010 edition without
   the German annex the web counts with 0.2 t_w for W; W_pl loses
   0.8 t_w h_w²/4 = 0.8·10·660²/4. */
namespace {

/* Given() with a welded I 700 x 300 of S235 chosen as its profile, web
   10 mm, flanges 20 mm, no fillet welds: W_pl = 300·20·680 + 10·660²/4. */
BeamFlangeCompressionRecord Deep_Welded_I()
{
    BeamFlangeCompressionRecord r = Given();
    r.profile_flag = 1;
    Profile_Init(&r.profile);
    r.profile.source = SOURCE_PARAMETRIC;
    r.profile.type = PROFILE_I;
    r.profile.rolled = 0;
    r.profile.h = 700.0;
    r.profile.t_w = 10.0;
    r.profile.b_fo = r.profile.b_fu = 300.0;
    r.profile.t_fo = r.profile.t_fu = 20.0;
    Set_Default_Steel_Material(&r.profile.material);
    return r;
}

} // namespace

TEST(BeamFlangeCompression, DeepBeamOf2010CountsAFifthOfItsWeb)
{
    auto deep = Deep_Welded_I;
    struct Case { int edition, na_de, reduced; };
    static const Case CASES[] = {
        { EDITION_2010, 0, 1 }, { EDITION_2010, 1, 0 }, { EDITION_2025, 0, 0 },
    };
    double W_full = 0.0, W_reduced = 0.0;
    for (const Case& c : CASES) {
        EditionScope ed(c.edition);
        NaDeScope na(c.na_de);
        BeamFlangeCompressionRecord r = deep();
        Beam_Flange_Compression_Prepare(&r);
        const double W_typed = r.W;
        BeamFlangeCompressionRecord whole;
        Beam_Flange_Compression_Section_Shown(&r, &whole);
        const double W_stored = whole.W;
        PrintCapture cap;
        ASSERT_EQ(Beam_Flange_Compression_Check(&r, cap.Stream(), 0, 0), 0);
        End_Print_List_Text(cap.Stream());
        EXPECT_EQ(r.profile.t_w, 10.0);                 /* restored */
        const bool line = Has_Line(cap.Text(), "H\x94he des Tr\x84gers h\xCE\\" "b\xCEr = 700.0 mm > 600 mm  \x88  Annahme: "
                                               "t'\xCE\\w,v\xCEr = 0.2\xCE/.\xCErt\xCE\\w,v\xCEr = 2.00 mm (f\x81r W\xCE\\" "el\xCEr, "
                                               "W\xCE\\pl\xCEr)");
        EXPECT_EQ(line, c.reduced == 1) << c.edition << " " << c.na_de << "\n" << cap.Text();
        /* the record keeps the modulus typed; the section's is that of the
           whole section, the computation works with the one of the
           edition: F = W f_y / γM0 / (h - t_f) */
        int result = -1;
        Computed(&r, DETAIL_MINIMAL, &result);
        EXPECT_EQ(result, 0);
        EXPECT_EQ(r.W, W_typed);
        /* the profile's S235, not the record's S355 */
        const double W_used = r.F_c_fb_Rd * (700.0 - 20.0) * G_M0 / 235.0;
        if (!c.reduced) {
            EXPECT_NEAR(W_used, W_stored, 1e-6 * W_stored);
        }
        (c.reduced ? W_reduced : W_full) = W_used;
    }
    EXPECT_NEAR(W_full - W_reduced, 0.8 * 10.0 * 660.0 * 660.0 / 4.0, 0.01 * 871200.0);
}

/* The derivation writes nothing and notes why a working value differs
   from the stored one; the check says these in one order before its own
   lines: the deep web, the modulus (detail 1), the throat, the contact
   share. The welded I 700 x 300 (t_f 20) in 2010: without the German annex
   the web counts with t'_w = 0.2·10 = 2 mm, which takes 0.8·10·660²/4 off
   W_pl. A throat within 0.01 above t_f is a butt weld without a line. */
TEST(BeamFlangeCompression, TheDerivationNotesWhatTheCheckSays)
{
    EditionScope ed(EDITION_2010);
    struct Case { int na_de; double a_f, share; int deep; int a_f_noted; double a_f_used; int share_noted; double share_used; };
    static const Case CASES[] = {
        { 0, 25.0, 1.2, 1, 1, 20.0, 1, 1.0 },
        { 1, 20.0005, 0.5, 0, 0, 20.0, 0, 0.5 },
        { 0, 8.0, -0.1, 1, 0, 8.0, 1, 0.0 },
    };
    for (const Case& c : CASES) {
        NaDeScope na(c.na_de);
        BeamFlangeCompressionRecord r = Deep_Welded_I();
        Beam_Flange_Compression_Prepare(&r);
        r.welds = 1;
        r.a_f = c.a_f;
        r.contact_share = c.share;
        const std::string block = Block_Written(Beam_Flange_Compression_Write, &r);
        BeamFlangeCompressionRecord used;
        BeamFlangeCompressionNotes notes;
        Beam_Flange_Compression_In_Use(&r, &used, &notes);
        EXPECT_EQ(Block_Written(Beam_Flange_Compression_Write, &r), block) << c.a_f;
        EXPECT_EQ(notes.from_profile, 1);
        EXPECT_EQ(notes.deep_web, c.deep) << c.a_f;
        EXPECT_EQ(notes.a_f_clamped, c.a_f_noted) << c.a_f;
        EXPECT_EQ(notes.contact_clamped, c.share_noted) << c.a_f;
        EXPECT_DOUBLE_EQ(used.a_f, c.a_f_used) << c.a_f;
        EXPECT_DOUBLE_EQ(used.contact_share, c.share_used) << c.a_f;
        BeamFlangeCompressionRecord whole;
        Beam_Flange_Compression_Section_Shown(&r, &whole);
        EXPECT_NEAR(whole.W - used.W, c.deep ? 0.8 * 10.0 * 660.0 * 660.0 / 4.0 : 0.0, 0.01 * 871200.0) << c.a_f;
        if (c.deep) {
            EXPECT_DOUBLE_EQ(notes.t_w_reduced, 2.0);
        }

        PrintCapture cap;
        ASSERT_EQ(Beam_Flange_Compression_Check(&r, cap.Stream(), 1, 0), 0) << c.a_f;
        End_Print_List_Text(cap.Stream());
        EXPECT_EQ(Block_Written(Beam_Flange_Compression_Write, &r), block) << c.a_f;
        char modulus[96], throat[128];
        snprintf(modulus, sizeof modulus, "plastisches Widerstandsmoment W\xCE\\pl\xCEr = %.3lf cm\xFA", used.W * 0.001);
        snprintf(throat, sizeof throat, "a\xCE\\f\xCEr = %.1lf mm > t\xCE\\f\xCEr = 20.0 mm, gerechnet mit a\xCE\\f\xCEr = 20.0 mm",
                 c.a_f);
        struct Said { bool expected; std::string line; };
        const Said lines[] = {
            { c.deep == 1, "H\x94he des Tr\x84gers h\xCE\\" "b\xCEr = 700.0 mm > 600 mm  \x88  Annahme: t'\xCE\\w,v\xCEr"
                           " = 0.2\xCE/.\xCErt\xCE\\w,v\xCEr = 2.00 mm (f\x81r W\xCE\\" "el\xCEr, W\xCE\\pl\xCEr)" },
            { true, modulus },
            { c.a_f_noted == 1, throat },
            { c.share_noted == 1, c.share > 1.0 ? "Druckkontakt 120%, gerechnet mit 100%" : "Druckkontakt -10%, gerechnet mit 0%" },
        };
        size_t last = 0;
        for (const Said& l : lines) {
            const size_t at = cap.Text().find(" " + l.line + "\n");
            EXPECT_EQ(at != std::string::npos, l.expected) << l.line << "\n" << cap.Text();
            if (at == std::string::npos)
                continue;
            EXPECT_GT(at, last) << l.line << "\n" << cap.Text();
            last = at;
        }
    }
}

/* The stored record and its used copy are never one record. */
TEST(BeamFlangeCompression, TheDerivationRefusesTheStoredRecordAsItsWorkingRecord)
{
    EditionScope ed(EDITION_2010);
    BeamFlangeCompressionRecord r = Given();
    r.welds = 1;
    r.a_f = 20.0;
    EXPECT_DEBUG_DEATH(Beam_Flange_Compression_In_Use(&r, &r, nullptr), "");
    EXPECT_EQ(r.a_f, 20.0);
    BeamFlangeCompressionRecord used;
    Beam_Flange_Compression_In_Use(&r, &used, nullptr);
    EXPECT_EQ(used.a_f, 13.0);
}

/* The check and the computation derive alike: with "from profile" on they
   take the profile's section and steel even where the stored fields still
   hold other values (Prepare has not run), and only the results go back.
   The welded I 700 x 300 of S235 in 2025: W_pl = 300·20·680 + 10·660²/4
   = 5169 cm³ (the profile engine's W_pl,y lies within 0.1 % of it),
   F = W_pl·235/1.05/(700 - 20) = 1701.28 kN, where the stored values
   (h 270, t_f 13, W 1112 cm³, S355) would give 1462.89 kN. */
TEST(BeamFlangeCompression, CheckAndComputationTakeTheProfileAlike)
{
    EditionScope ed(EDITION_2025);
    BeamFlangeCompressionRecord r = Deep_Welded_I();
    const std::string block = Block_Written(Beam_Flange_Compression_Write, &r);
    PrintCapture cap;
    ASSERT_EQ(Beam_Flange_Compression_Check(&r, cap.Stream(), 1, 0), 0);
    End_Print_List_Text(cap.Stream());
    const double W_pl = 300.0 * 20.0 * 680.0 + 10.0 * 660.0 * 660.0 / 4.0;
    const std::string lead = " plastisches Widerstandsmoment W\xCE\\pl\xCEr = ";
    const size_t at = cap.Text().find(lead);
    ASSERT_NE(at, std::string::npos) << cap.Text();
    EXPECT_NEAR(std::atof(cap.Text().c_str() + at + lead.size()), W_pl * 0.001, 0.001 * W_pl * 0.001) << cap.Text();
    int result = -1;
    Computed(&r, DETAIL_MINIMAL, &result);
    EXPECT_EQ(result, 0);
    EXPECT_NEAR(r.F_c_fb_Rd, W_pl * 235.0 / G_M0 / 680.0, 0.001 * r.F_c_fb_Rd);
    EXPECT_NEAR(W_pl * 235.0 / G_M0 / 680.0 * 0.001, 1701.28, 0.005);
    EXPECT_EQ(Block_Written(Beam_Flange_Compression_Write, &r), block);
}

namespace {

/* A record whose every stored field differs from Given(). */
BeamFlangeCompressionRecord Stored()
{
    BeamFlangeCompressionRecord r;
    Beam_Flange_Compression_Init(&r);
    r.std_factors = 0;
    r.gamma_M0 = 1.1;
    r.section_class = 3;
    r.V_Ed = 12345.0;
    r.h = 300.0;
    r.t_f = 14.0;
    r.W = 1.5e6;
    r.A_v = 4000.0;
    Set_Default_Steel_Material(&r.material);
    r.profile_flag = 1;
    Profile_Init(&r.profile);
    r.profile.type = PROFILE_I;
    r.profile.h = 300.0;
    Set_Default_Steel_Material(&r.profile.material);
    r.welds = 1;
    r.a_f = 6.0;
    r.gamma_M2 = 1.3;
    r.b_f = 150.0;
    r.alpha_f = 5.0;
    r.contact_share = 0.25;
    r.filler_given = 1;
    r.filler_index = 3;
    r.filler_user = 1;
    r.f_u_fm = 880.0;
    return r;
}

/* The block of a stored version, written as that version wrote it. */
std::string Block_Of_Version(int v, BeamFlangeCompressionRecord r)
{
    FILE* f = tmpfile();
    fprintf(f, " %d\n", v);
    if (v >= 1) {
        fprintf(f, " %d\n %lf %lf %lf %lf %lf %lf %lf\n", r.section_class, r.V_Ed, r.gamma_M0, r.W, r.alpha_f, r.h, r.t_f,
                r.A_v);
        Write_Steel_Material(f, &r.material);
    }
    if (v >= 2)
        fprintf(f, " %d", r.std_factors);
    if (v >= 3) {
        fprintf(f, " %d\n", r.profile_flag);
        Profile_Write(f, &r.profile);
    }
    if (v >= 4)
        fprintf(f, " %d %lf %lf %lf", r.welds, r.a_f, r.gamma_M2, r.b_f);
    if (v >= 5)
        fprintf(f, " %lf", r.contact_share);
    fprintf(f, "\n");
    if (v >= 6)
        fprintf(f, " %d %d %d %lf\n", r.filler_given, r.filler_index, r.filler_user, r.f_u_fm);
    std::string text;
    rewind(f);
    int c;
    while ((c = fgetc(f)) != EOF)
        text.push_back((char)c);
    fclose(f);
    return text;
}

} // namespace

TEST(BeamFlangeCompression, WriteThenReadGivesTheSameRecord)
{
    BeamFlangeCompressionRecord a = Stored();
    const std::string text = Block_Written(Beam_Flange_Compression_Write, &a);
    EXPECT_EQ(text.substr(0, 6), " 6\n 3\n");
    EXPECT_TRUE(Contains(text, " 1 6.000000 1.300000 150.000000 0.250000\n 1 3 1 880.000000\n")) << text;
    BeamFlangeCompressionRecord b;
    Beam_Flange_Compression_Init(&b);
    ASSERT_EQ(Block_Read(Beam_Flange_Compression_Read, text, &b), 0);
    EXPECT_EQ(Block_Written(Beam_Flange_Compression_Write, &b), text);
    EXPECT_EQ(Block_Read(Beam_Flange_Compression_Read, Block_Of_Version(6, a), &b), 0);
    EXPECT_EQ(Block_Written(Beam_Flange_Compression_Write, &b), text);
}

TEST(BeamFlangeCompression, OlderBlocksKeepTheFieldsTheyLack)
{
    const BeamFlangeCompressionRecord stored = Stored();
    for (int v = 0; v <= 6; v++) {
        BeamFlangeCompressionRecord r = Given();
        ASSERT_EQ(Block_Read(Beam_Flange_Compression_Read, Block_Of_Version(v, stored), &r), 0) << v;
        const BeamFlangeCompressionRecord g = Given();
        const BeamFlangeCompressionRecord& want1 = v >= 1 ? stored : g;
        EXPECT_EQ(r.section_class, want1.section_class) << v;
        EXPECT_EQ(r.V_Ed, want1.V_Ed) << v;
        EXPECT_EQ(r.gamma_M0, want1.gamma_M0) << v;
        EXPECT_EQ(r.W, want1.W) << v;
        EXPECT_EQ(r.alpha_f, want1.alpha_f) << v;
        EXPECT_EQ(r.h, want1.h) << v;
        EXPECT_EQ(r.t_f, want1.t_f) << v;
        EXPECT_EQ(r.A_v, want1.A_v) << v;
        EXPECT_EQ(r.std_factors, (v >= 2 ? stored : g).std_factors) << v;
        EXPECT_EQ(r.profile_flag, (v >= 3 ? stored : g).profile_flag) << v;
        EXPECT_EQ(r.profile.type, (v >= 3 ? stored : g).profile.type) << v;
        const BeamFlangeCompressionRecord& want4 = v >= 4 ? stored : g;
        EXPECT_EQ(r.welds, want4.welds) << v;
        EXPECT_EQ(r.a_f, want4.a_f) << v;
        EXPECT_EQ(r.gamma_M2, want4.gamma_M2) << v;
        EXPECT_EQ(r.b_f, want4.b_f) << v;
        EXPECT_EQ(r.contact_share, (v >= 5 ? stored : g).contact_share) << v;
        const BeamFlangeCompressionRecord& want6 = v >= 6 ? stored : g;
        EXPECT_EQ(r.filler_given, want6.filler_given) << v;
        EXPECT_EQ(r.filler_index, want6.filler_index) << v;
        EXPECT_EQ(r.filler_user, want6.filler_user) << v;
        EXPECT_EQ(r.f_u_fm, want6.f_u_fm) << v;
    }
}

TEST(BeamFlangeCompression, ReaderRefusesNewerBlocksAndBadIndices)
{
    const BeamFlangeCompressionRecord stored = Stored();
    BeamFlangeCompressionRecord r = Given();
    EXPECT_EQ(Block_Read(Beam_Flange_Compression_Read, Block_Of_Version(7, stored), &r), 1);

    /* a version above 9998 reads as the current one */
    r = Given();
    EXPECT_EQ(Block_Read(Beam_Flange_Compression_Read, Block_Of_Version(9999, stored), &r), 0);
    EXPECT_EQ(r.f_u_fm, 880.0);
    EXPECT_EQ(r.contact_share, 0.25);

    for (int index : { 4, -1 }) {
        BeamFlangeCompressionRecord bad = stored;
        bad.filler_index = index;
        r = Given();
        EXPECT_EQ(Block_Read(Beam_Flange_Compression_Read, Block_Of_Version(6, bad), &r), 1) << index;
    }
    /* too few values */
    std::string cut = Block_Of_Version(6, stored);
    cut = cut.substr(0, cut.rfind(" 1 3 1"));
    r = Given();
    EXPECT_EQ(Block_Read(Beam_Flange_Compression_Read, cut, &r), 1);
}

TEST(BeamFlangeCompression, InputProtocolOfGivenValues)
{
    EditionScope ed(EDITION_2025);
    BeamFlangeCompressionRecord r = Given();
    r.V_Ed = 400.0e3;
    r.welds = 1;
    r.a_f = 5.0;
    r.alpha_f = 3.0;
    r.contact_share = 0.3;
    r.filler_given = 1;
    r.filler_index = 1;
    std::string text = Printed_Input(&r);
    EXPECT_TRUE(Has_Line(text, "Tr\x84ger / St\x81tze:")) << text;
    EXPECT_TRUE(Contains(text, " Profilh\x94he h = 270.0 mm,  Flanschdicke t\xCE\\" "f\xCEr = 13.0 mm,  -breite b\xCE\\" "f\xCEr"
                               " = 280.0 mm,  ")) << text;
    EXPECT_TRUE(Has_Line(text, "Querschnittsklasse 1")) << text;
    EXPECT_TRUE(Has_Line(text, "plastisches Widerstandsmoment W\xCE\\pl\xCEr = 1112.000 cm\xFA")) << text;
    EXPECT_TRUE(Has_Line(text, "Momenten-Querkraft-Interaktion:  Querkraft V\xCE\\" "Ed\xCEr = 400.00 kN,  Schubfl\x84" "che "
                               "A\xCE\\v\xCEr = 3174.0 mm\xFD")) << text;
    EXPECT_TRUE(Has_Line(text, "Schwei\xE1n\x84hte:  Kehlnahtdicke a\xCE\\" "f\xCEr = 5.0 mm,  Flanschneigung \xBA\xCE\\" "f\xCEr"
                               " = 3.0\xF8,  30% Spannungsabtrag \x81" "ber Druckkontakt")) << text;
    EXPECT_TRUE(Has_Line(text, "Schwei\xE1zusatzwerkstoff bei hochfesten Blechen G46")) << text;
    EXPECT_TRUE(Has_Line(text, "Materialsicherheitsbeiwerte:  \xC0\xCE\\M0\xCEr = 1.05,  \xC0\xCE\\M2\xCEr = 1.25  (benutzerdefiniert)"))
        << text;

    r.welds = 0;
    r.section_class = 4;
    r.std_factors = 1;
    text = Printed_Input(&r);
    EXPECT_TRUE(Has_Line(text, "effektives Widerstandsmoment W\xCE\\" "eff\xCEr = 1112.000 cm\xFA")) << text;
    /* "genormt": the annex's factor, not the 1.05 the record keeps */
    AnnexFactors annex;
    Fill_Annex_Factors(FACTOR_SOURCE_EC3, &annex);
    ASSERT_NE(annex.gamma_M0, 1.05);
    char genormt[96];
    snprintf(genormt, sizeof genormt, "Materialsicherheitsbeiwert:  \xC0\xCE\\M0\xCEr = %.2f  (genormt)", annex.gamma_M0);
    EXPECT_TRUE(Has_Line(text, genormt)) << text;
    EXPECT_EQ(r.gamma_M0, 1.05);
    EXPECT_FALSE(Contains(text, "Schwei\xE1")) << text;
}

TEST(BeamFlangeCompression, CopyTakesEveryStoredField)
{
    BeamFlangeCompressionRecord a = Stored();
    a.F_c_fb_Rd = 1.0;
    BeamFlangeCompressionRecord b = Given();
    Beam_Flange_Compression_Copy(&a, &b);
    EXPECT_EQ(Block_Written(Beam_Flange_Compression_Write, &b), Block_Written(Beam_Flange_Compression_Write, &a));
}

}  // namespace
}  // namespace stahl_ec3_komponenten_beam_flange_compression_test
