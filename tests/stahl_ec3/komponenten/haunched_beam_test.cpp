#include "steel_rules_off.h"
#include "base/edition.h"
#include "stahl_ec3/komponenten/haunch_fixture.h"
#include "stahl_ec3/komponenten/haunched_beam.h"
#include "stahl_ec3/komponenten/input_errors.h"
#include "stahl_ec3/verdict.h"
#include "fasteners/capture.h"
#include "nad/nad.h"
#include "stahl_ec3/komponenten/block_text.h"

#include <gtest/gtest.h>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <string>

namespace stahl_ec3_komponenten_haunched_beam_test {
namespace {

/* Beam and haunch given by their values (S235, f_y 235, f_u 360):
   beam b_f,b 280, t_w,b 8, t_f,b 13, h_b 270, s_b 24; haunch t_w,v 8,
   b_f,v 280, t_f,v 13, s_v 24; L_v 1200, α_v 20°; class 1; user factors
   each its own number, so that a factor taken for another shows:
   γM0 1.05, γM1 1.15, γM2 1.25. */
static const double F_Y = 235.0, F_U = 360.0;
static const double G_M0 = 1.05, G_M1 = 1.15, G_M2 = 1.25;

static double Rad(double degrees)
{
    return degrees * M_PI / 180.0;
}

static void Set_German_Rules(int flag)
{
    Get_NAD_Record()->na_de_flag = flag;
}

class HaunchedBeamTest : public ::testing::Test {
protected:
    HaunchedBeamRecord rec;

    void SetUp() override
    {
        Set_Edition(EDITION_2025);
        Set_German_Rules(0);
        Reset_Messages();
        Typed_Haunched_Beam(&rec, G_M0, G_M1, G_M2);
    }
    void TearDown() override
    {
        Set_Edition(EDITION_2010);
        Set_German_Rules(0);
    }

    int Run(PrintStream* s = nullptr, int detail = 1)
    {
        if (Haunched_Beam_Check(&rec, s, detail, 0))
            return -1;
        return Haunched_Beam_Compute(&rec, s, detail);
    }
};

/* Column face, 2025 without German rules: the flanges alone,
   W = b_f,v·t'·(h - t') with t' = 13/cos 20° = 13.83 mm, h = 270 + 1200·tan 20°
   = 706.8 mm; F_c,fb,Rd = W·f_y/γM0/(h - t') = b_f,v·t'·f_y/γM0 = 866.95 kN,
   referred to the haunch flange /cos 20° = 922.59 kN. */
TEST_F(HaunchedBeamTest, ColumnFaceOfTheSample)
{
    const double t = 13.0 / std::cos(Rad(20)), h = 270.0 + 1200.0 * std::tan(Rad(20));
    const double W = 280.0 * t * (h - t);
    const double F = 280.0 * t * F_Y / G_M0 / std::cos(Rad(20));
    EXPECT_NEAR(W * 0.001, 2684.138, 0.0005);
    EXPECT_NEAR(F * 0.001, 922.59, 0.005);
    for (int na_de = 0; na_de <= 1; na_de++) {
        Set_German_Rules(na_de);
        CaptureStream cap;
        ASSERT_EQ(Run(cap.Stream(), 2), 0) << cap.Text();
        EXPECT_NEAR(rec.F_c_v_Rd, F, 0.01) << na_de;
        EXPECT_NEAR(rec.F_c_f_Rd, F, 0.01) << na_de;
        EXPECT_TRUE(cap.Contains("Voraussetzung: Voutenflansch nicht beulgefährdet:  1 < 3  ")) << cap.Text();
        EXPECT_TRUE(cap.Contains("h\xCE\\" "b\xCEr+h\xCE\\v\xCEr = 706.8 mm\n")) << cap.Text();
        EXPECT_TRUE(cap.Contains("t\xCE\\" "f,v\xCEr/cos(\xBA\xCE\\v\xCEr) = 13.8 mm")) << cap.Text();
        EXPECT_TRUE(cap.Contains(" = 2684.138 cm\xFA\n")) << cap.Text();
        EXPECT_TRUE(cap.Contains("bezogen auf den Voutenflansch F\xCE\\" "c,f,Rd\xCEr/cos(\xBA\xCE\\v\xCEr) = 922.59 kN\n"))
            << cap.Text();
    }
}

/* Beam junction: component 2 on the beam web with b_eff = s_s + 5·(t_fb + s_b),
   s_s = 13/sin 20° = 38.01 mm; k_wc = 1 (σ 0), β = 1: ω1 with A_vz of the
   rolled section, ρ of λ_p = 0.815 (0.896); F_c,w,Rd = min(ω b_eff t_w f_y/γM0,
   ω ρ b_eff t_w f_y/γM1), here the second (ρ/γM1 = 0.779 < 1/γM0 = 0.952);
   F_c,w,Rd/sin 20° governs the minimum. */
TEST_F(HaunchedBeamTest, BeamJunctionAndTheMinimum)
{
    rec.beam_junction = 1;
    ASSERT_EQ(Run(), 0);
    const double s_s = 13.0 / std::sin(Rad(20));
    const double b_eff = s_s + 5 * (13 + 24);
    const double A = 2 * 280 * 13 + (270 - 26) * 8 + 4 * (1 - M_PI / 4) * 24 * 24;
    const double A_vz = A - 2 * 280 * 13 + (8 + 2 * 24) * 13;
    const double x = b_eff * 8 / A_vz, omega = 1 / std::sqrt(1 + 1.3 * x * x);
    const double lp = 0.932 * std::sqrt(b_eff * 196 * F_Y / (210000.0 * 64));
    const double rho = lp > 0.674 ? (lp - 0.22) / (lp * lp) : 1.0;
    const double F_w = std::fmin(omega * b_eff * 8 * F_Y / G_M0, omega * rho * b_eff * 8 * F_Y / G_M1);
    EXPECT_NEAR(rec.F_c_w_Rd, F_w, 5.0);
    EXPECT_LT(rho / G_M1, 1 / G_M0);
    const double F_f = 280.0 * (13.0 / std::cos(Rad(20))) * F_Y / G_M0 / std::cos(Rad(20));
    EXPECT_NEAR(rec.F_c_v_Rd, std::fmin(F_f, rec.F_c_w_Rd / std::sin(Rad(20))), 0.01);
    EXPECT_LT(rec.F_c_v_Rd, F_f);

    /* a beam web of 11 mm carries more: F_c,w,Rd/sin 20° lies above the
       flanges at the column face, which now govern with
       F_c,f,Rd = 280·t'·f_y/γM0/cos 20° = 922.59 kN (the column face takes
       min(t_w,b, t_w,v) = 8 mm, which 2025 does not count) */
    rec.t_w_b = 11;
    ASSERT_EQ(Run(), 0);
    EXPECT_GT(rec.F_c_w_Rd / std::sin(Rad(20)), F_f + 1000.0);
    EXPECT_NEAR(rec.F_c_v_Rd, F_f, 0.01);
}

/* The section at the column face: the thinner of the two webs, and under the German
   rules the flange width limited to 42·t_f,v'·ε with t_f,v' = t_f,v/cos α_v. */
TEST_F(HaunchedBeamTest, SectionAtTheColumnFace)
{
    /* t_w = min(t_w,b, t_w,v) = min(8.6, 6.0) = 6.0 mm */
    rec.t_w_b = 8.6;
    rec.t_w_v = 6.0;
    CaptureStream cap;
    ASSERT_EQ(Run(cap.Stream(), 2), 0) << cap.Text();
    EXPECT_TRUE(cap.Contains("\xCE\\" "f,v\xCEr/cos(\xBA\xCE\\v\xCEr) = 13.8 mm,  t\xCE\\w\xCEr = 6.0 mm\n")) << cap.Text();
    /* the other way round the beam's web is the thinner: min(6.0, 8.6) = 6.0 mm */
    rec.t_w_b = 6.0;
    rec.t_w_v = 8.6;
    CaptureStream other;
    ASSERT_EQ(Run(other.Stream(), 2), 0) << other.Text();
    EXPECT_TRUE(other.Contains("\xCE\\" "f,v\xCEr/cos(\xBA\xCE\\v\xCEr) = 13.8 mm,  t\xCE\\w\xCEr = 6.0 mm\n")) << other.Text();
    rec.t_w_b = 8.6;
    rec.t_w_v = 6.0;

    /* S355, t_f,v 10, b_f,v 200, α_v 20°: ε = √(235/355) = 0.8136, t' = 10/cos 20° = 10.64 mm,
       b_max = 42·10.64·0.8136 = 363.65 mm (without ε 446.95 mm), above b_f,v: the flange
       counts whole, F_c,f,Rd = 200·10.642·355/γM0/cos 20° = 765.77 kN */
    Set_German_Rules(1);
    rec.material.grade_index = 2;
    rec.t_f_v = 10;
    rec.b_f_v = 200;
    CaptureStream de;
    ASSERT_EQ(Run(de.Stream(), 2), 0) << de.Text();
    const double eps = std::sqrt(235.0 / 355.0), t = 10.0 / std::cos(Rad(20)), b_max = 42 * t * eps;
    EXPECT_NEAR(b_max, 363.65, 0.005);
    EXPECT_NEAR(rec.F_c_f_Rd, 200 * t * 355.0 / G_M0 / std::cos(Rad(20)), 0.01);
    EXPECT_NEAR(rec.F_c_f_Rd * 0.001, 765.77, 0.005);
    EXPECT_TRUE(de.Contains("Flanschbreite der Voute b\xCE\\" "f,v\xCEr = 200.0 mm  ")) << de.Text();
    EXPECT_TRUE(de.Contains(" = 363.6 mm  (\xBE = 0.81)")) << de.Text();
}

TEST_F(HaunchedBeamTest, PartsSwitchedOff)
{
    /* nothing checked: 0 and success, as the load check then says */
    rec.column_junction = 0;
    ASSERT_EQ(Run(), 0);
    EXPECT_DOUBLE_EQ(rec.F_c_v_Rd, 0.0);
    /* a flat haunch over the beam web alone: F/sin 0 counts 0 */
    rec.beam_junction = 1;
    rec.alpha_v = 0;
    EXPECT_EQ(Haunched_Beam_Compute(&rec, nullptr, 1), 0);
    EXPECT_DOUBLE_EQ(rec.F_c_v_Rd, 0.0);
}

TEST_F(HaunchedBeamTest, CheckCorrectsAndRefuses)
{
    /* the record keeps the angle as entered; a small negative one is
       computed with its size and said so */
    struct Angle { double alpha; int result; const char* line; };
    const Angle ANGLES[] = {
        { -10, 1, "" },
        { -0.005, 0, "\xBA\xCE\\v\xCEr = -0.005\xF8, gerechnet mit \xBA\xCE\\v\xCEr = 0.005\xF8\n" },
        { 50, 0, "\xBA\xCE\\v\xCEr-\xBA\xCE\\" "b\xCEr = 50.0\xF8 > 45\xF8 " },
    };
    for (const Angle& a : ANGLES) {
        SetUp();
        rec.alpha_v = a.alpha;
        CaptureStream cap;
        EXPECT_EQ(Haunched_Beam_Check(&rec, cap.Stream(), 1, 0), a.result) << a.alpha;
        EXPECT_DOUBLE_EQ(rec.alpha_v, a.alpha);
        if (a.line[0]) {
            EXPECT_TRUE(cap.Contains(a.line)) << cap.Text();
        }
    }
    SetUp();
    rec.t_f_v = 14;
    rec.a_f = 30;
    rec.welds = 1;
    rec.contact = 1.2;
    CaptureStream cap;
    EXPECT_EQ(Haunched_Beam_Check(&rec, cap.Stream(), 0, 0), 0);
    EXPECT_DOUBLE_EQ(rec.a_f, 30);
    EXPECT_DOUBLE_EQ(rec.contact, 1.2);
    EXPECT_TRUE(cap.Contains("a\xCE\\" "f\xCEr = 30.0 mm > t\xCE\\" "f,v\xCEr = 14.0 mm, gerechnet mit a\xCE\\" "f\xCEr = 14.0 mm\n"))
        << cap.Text();
    EXPECT_TRUE(cap.Contains("Druckkontakt 120%, gerechnet mit 100%\n")) << cap.Text();
    Set_German_Rules(1);
    rec.contact = 0.95;
    rec.section_class = 4;
    rec.V_Ed_v = 50000;
    CaptureStream de;
    EXPECT_EQ(Haunched_Beam_Check(&rec, de.Stream(), 0, 0), 0);
    EXPECT_DOUBLE_EQ(rec.contact, 0.95);
    EXPECT_DOUBLE_EQ(rec.V_Ed_v, 50000);
    EXPECT_TRUE(de.Contains("Druckkontakt 95%, gerechnet mit 90% nach NA-DE\n")) << de.Text();
    EXPECT_TRUE(de.Contains("V\xCE\\" "Ed,v\xCEr wird nach NA-DE nicht angesetzt\n")) << de.Text();
    /* the German rules compute the junction with the class too: 5 is named */
    rec.section_class = 5;
    CaptureStream de5;
    EXPECT_EQ(Haunched_Beam_Check(&rec, de5.Stream(), 0, 0), 1);
    EXPECT_TRUE(de5.Contains("Querschnittsklasse des Voutenflanschs 5 nicht zul\x84ssig, nur 1 bis 4")) << de5.Text();
    Set_German_Rules(0);
    EXPECT_EQ(Haunched_Beam_Check(&rec, nullptr, 0, 0), 1);

    /* indices and factors the computation cannot use */
    struct Bad { const char* name; void (*spoil)(HaunchedBeamRecord*); };
    const Bad BAD[] = {
        { "filler index", [](HaunchedBeamRecord* r) { r->filler_index = 4; } },
        { "gamma M0", [](HaunchedBeamRecord* r) { r->gamma_M0 = 0; } },
        { "gamma M1, beam part", [](HaunchedBeamRecord* r) { r->beam_junction = 1; r->gamma_M1 = 0; } },
        { "gamma M2, welds", [](HaunchedBeamRecord* r) { r->welds = 1; r->a_f = 5; r->gamma_M2 = 0; } },
    };
    for (const Bad& b : BAD) {
        SetUp();
        b.spoil(&rec);
        EXPECT_EQ(Haunched_Beam_Check(&rec, nullptr, 0, 0), 1) << b.name;
    }
    /* γM1 alone does not matter without the beam part */
    SetUp();
    rec.gamma_M1 = 0;
    EXPECT_EQ(Haunched_Beam_Check(&rec, nullptr, 0, 0), 0);
}

/* A dimension of the beam or the haunch taken from its profile is refused
   below 0.01 mm as a typed one is, its note where the page shows the
   value: under the profile's own field on the parametrised road, under the
   profile's name on the manager's (which shows none of its dimensions).
   Just above 0.01 mm it computes. */
TEST_F(HaunchedBeamTest, AProfileDimensionBelowItsLeastIsNotedWhereThePageShowsIt)
{
    const long BEAM = (long)offsetof(HaunchedBeamRecord, beam);
    const long HAUNCH = (long)offsetof(HaunchedBeamRecord, haunch);
    struct Row {
        const char* name;
        int beam, source;
        double ProfileRecord::*dim;
        long own, noted;
        const char* line;
    };
    const Row ROWS[] = {
        {"beam t_w, manager", 1, SOURCE_MANAGER, &ProfileRecord::t_w, (long)offsetof(HaunchedBeamRecord, t_w_b),
         BEAM + (long)offsetof(ProfileRecord, name), "Stegdicke des Tr\x84gers t\xCE\\w,b\xCEr = 0.00999 mm"},
        {"beam t_w, parametrised", 1, SOURCE_PARAMETRIC, &ProfileRecord::t_w,
         (long)offsetof(HaunchedBeamRecord, t_w_b), BEAM + (long)offsetof(ProfileRecord, t_w),
         "Stegdicke des Tr\x84gers t\xCE\\w,b\xCEr = 0.00999 mm"},
        {"haunch t_w, manager", 0, SOURCE_MANAGER, &ProfileRecord::t_w, (long)offsetof(HaunchedBeamRecord, t_w_v),
         HAUNCH + (long)offsetof(ProfileRecord, name), "Stegdicke der Voute t\xCE\\w,v\xCEr = 0.00999 mm"},
        {"haunch t_w, parametrised", 0, SOURCE_PARAMETRIC, &ProfileRecord::t_w,
         (long)offsetof(HaunchedBeamRecord, t_w_v), HAUNCH + (long)offsetof(ProfileRecord, t_w),
         "Stegdicke der Voute t\xCE\\w,v\xCEr = 0.00999 mm"},
    };
    for (const Row& r : ROWS) {
        for (double value : {0.00999, 0.01001}) {
            SCOPED_TRACE(testing::Message() << r.name << " " << value);
            SetUp();
            ProfileRecord* p = r.beam ? &rec.beam : &rec.haunch;
            (r.beam ? rec.beam_from_profile : rec.haunch_from_profile) = 1;
            p->source = r.source;
            p->*r.dim = value;
            CaptureStream cap;
            Clear_Input_Errors();
            const int refused = Haunched_Beam_Check(&rec, cap.Stream(), 0, 0);
            EXPECT_DOUBLE_EQ(p->*r.dim, value);
            if (value < 0.01) {
                EXPECT_EQ(refused, 1);
                EXPECT_TRUE(cap.Contains(std::string(r.line) + ", mindestens 0.01 mm erforderlich")) << cap.Text();
                const char* note = Input_Error_Text(r.noted);
                ASSERT_NE(note, nullptr);
                EXPECT_NE(std::string(note).find("= 0.00999 mm, mindestens 0.01 mm erforderlich"), std::string::npos)
                    << note;
                EXPECT_EQ(Input_Error_Text(r.own), nullptr);
            } else {
                EXPECT_EQ(refused, 0) << cap.Text();
                EXPECT_FALSE(cap.Contains("mindestens 0.01 mm")) << cap.Text();
            }
        }
    }
    /* a haunch web thinner than the beam's, both from profiles: the
       condition stands under the parametrised haunch's web, which the
       page shows (its name it does not) */
    SetUp();
    rec.beam_from_profile = 1;
    rec.haunch_from_profile = 1;
    rec.haunch.source = SOURCE_PARAMETRIC;
    rec.haunch.t_w = 5.0;
    Clear_Input_Errors();
    EXPECT_EQ(Haunched_Beam_Check(&rec, nullptr, 0, 0), 0);
    const char* thinner = Input_Error_Text(HAUNCH + (long)offsetof(ProfileRecord, t_w));
    ASSERT_NE(thinner, nullptr);
    EXPECT_NE(std::string(thinner).find("= 5.0 mm < Tr\x84gerstegdicke"), std::string::npos) << thinner;
    EXPECT_TRUE(Input_Note_Is_Condition(HAUNCH + (long)offsetof(ProfileRecord, t_w)));
    EXPECT_EQ(Input_Error_Text(HAUNCH + (long)offsetof(ProfileRecord, name)), nullptr);
}

/* "Parameter aus I-/T-Profil ermitteln" with no profile chosen (no road,
   the parametrised road without a class, the manager's without a name) is
   refused as such, noted where the road lacks its choice: the values the
   profile record still holds (the HE 280 A's, the 1/2 HE 300 A's) are not
   the user's choice, and neither the check nor Prepare reads them; the
   web typed for the way back stays. Chosen again, the profile computes,
   2025 without the German rules, the flanges alone at the column face:
   F_c,v,Rd = b_f,v t_f,v f_y / (γM0 cos² 20°), for the HE 280 A beam
   under the typed haunch 280·13·235/1.05/0.883022 = 922.59 kN, for the
   1/2 HE 300 A haunch 300·14·235/1.05/0.883022 = 1064.53 kN. */
TEST_F(HaunchedBeamTest, NoProfileChosenIsRefusedAndItsValuesAreNotRead)
{
    const long BEAM = (long)offsetof(HaunchedBeamRecord, beam);
    const long HAUNCH = (long)offsetof(HaunchedBeamRecord, haunch);
    struct Row {
        const char* name;
        int beam, source, type, nameless;
        long noted;
        double chosen_kN;
    };
    const Row ROWS[] = {
        {"beam, no road", 1, SOURCE_NONE, PROFILE_H, 0, BEAM + (long)offsetof(ProfileRecord, source), 922.59},
        {"beam, no class", 1, SOURCE_PARAMETRIC, PROFILE_DEFAULT, 0, BEAM + (long)offsetof(ProfileRecord, type),
         922.59},
        {"beam, no name", 1, SOURCE_MANAGER, PROFILE_H, 1, BEAM + (long)offsetof(ProfileRecord, name), 922.59},
        {"haunch, no road", 0, SOURCE_NONE, PROFILE_HALF_I, 0, HAUNCH + (long)offsetof(ProfileRecord, source),
         1064.53},
        {"haunch, no name", 0, SOURCE_MANAGER, PROFILE_HALF_I, 1, HAUNCH + (long)offsetof(ProfileRecord, name),
         1064.53},
    };
    for (const Row& r : ROWS) {
        SCOPED_TRACE(r.name);
        SetUp();
        ProfileRecord* p = r.beam ? &rec.beam : &rec.haunch;
        (r.beam ? rec.beam_from_profile : rec.haunch_from_profile) = 1;
        double& typed_web = r.beam ? rec.t_w_b : rec.t_w_v;
        typed_web = 9.5;
        const ProfileRecord chosen = *p;
        p->source = r.source;
        p->type = r.type;
        if (r.nameless)
            memset(p->name, ' ', sizeof p->name - 1);
        Haunched_Beam_Prepare(&rec);
        EXPECT_EQ(typed_web, 9.5);
        CaptureStream cap;
        Clear_Input_Errors();
        EXPECT_EQ(Haunched_Beam_Check(&rec, cap.Stream(), 0, 0), 1);
        EXPECT_TRUE(cap.Contains(r.beam ? "Tr\x84ger: Parameter aus I-Profil ermitteln: kein Profil gew\x84hlt"
                                        : "Voute: Parameter aus T-Profil ermitteln: kein Profil gew\x84hlt"))
            << cap.Text();
        EXPECT_EQ(Input_Error_Count(), 1);
        const char* note = Input_Error_Text(r.noted);
        ASSERT_NE(note, nullptr);
        EXPECT_STREQ(note, "kein Profil gew\x84hlt");

        *p = chosen;
        ASSERT_EQ(Run(), 0);
        EXPECT_NEAR(rec.F_c_v_Rd * 0.001, r.chosen_kN, 0.005);
    }
    /* typed values: the profile is not read, chosen or not */
    SetUp();
    rec.beam.source = SOURCE_NONE;
    rec.haunch.source = SOURCE_NONE;
    ASSERT_EQ(Run(), 0);
    EXPECT_NEAR(rec.F_c_v_Rd * 0.001, 922.59, 0.005);
    Clear_Input_Errors();
}

/* An angle outside its range is refused with the one range at either end
   and on each road: one list line, one box, one note, each with
   0° ≤ α_v < 90°. */
TEST_F(HaunchedBeamTest, AnAngleOutsideItsRangeNamesTheOneRange)
{
    const std::string range = ", zul\x84ssig 0\xF8 \xF3 \xBA\xCE\\v\xCEr < 90\xF8";
    const std::string box_range = ", zul\x84ssig 0\xF8 \xF3 \xBAv < 90\xF8";
    /* the list writes a number beyond 10^9 with its exponent, and the box
       says what the list says; just below zero the digits show it below */
    struct Angle { double alpha; const char* shown; const char* in_box; };
    const Angle ANGLES[] = {
        { -95, "-95.0", "-95.0" }, { -45, "-45.0", "-45.0" }, { -0.02, "-0.020", "-0.020" }, { -0.06, "-0.1", "-0.1" },
        { 90, "90.0", "90.0" }, { 95, "95.0", "95.0" }, { 1e15, "1.0e+15", "1.0e+15" },
        { -1e15, "-1.0e+15", "-1.0e+15" },
    };
    for (const Angle& a : ANGLES) {
        SCOPED_TRACE(a.shown);
        SetUp();
        rec.alpha_v = a.alpha;
        CaptureStream cap;
        EXPECT_EQ(Haunched_Beam_Check(&rec, cap.Stream(), 1, 1), 1);
        const std::string text = cap.Text();
        const std::string line = std::string("Neigungswinkel der Voute \xBA\xCE\\v\xCEr = ") + a.shown + "\xF8" + range;
        EXPECT_NE(text.find(line), std::string::npos) << text;
        EXPECT_EQ(text.find("Neigungswinkel"), text.rfind("Neigungswinkel")) << text;
        ASSERT_EQ(Message_Count(), 1);
        const std::string box = std::string("Neigungswinkel der Voute \xBAv = ") + a.in_box + "\xF8" + box_range;
        EXPECT_EQ(kwvtest::Messages()[0].lines.at(0), box);
    }
}

/* A run that fails after a successful one reports 0, not the old value. */
TEST_F(HaunchedBeamTest, FailedRunLeavesNoOldResult)
{
    ASSERT_EQ(Run(), 0);
    ASSERT_GT(rec.F_c_v_Rd, 0.0);
    rec.section_class = 4;                  /* refused at the column */
    EXPECT_EQ(Run(), 1);
    EXPECT_DOUBLE_EQ(rec.F_c_v_Rd, 0.0);
    Haunched_Beam_Clear(&rec);
    EXPECT_DOUBLE_EQ(rec.F_c_v_Rd, 0.0);
}

/* Class 4 chosen for the section at the column: the section of beam and
   haunch has neither a plastic nor an elastic modulus for it. The check
   passes it (the class is one of the four the page offers); the
   computation refuses the junction with a line that names the class and
   what it allows, in the words of the page's note under the class. Class
   3 beside it computes (with the elastic modulus), without a note. */
TEST_F(HaunchedBeamTest, ClassFourAtTheColumnIsRefusedByItsName)
{
    const std::string line =
        "Querschnittsklasse des Voutenflanschs 4 am Anschnitt Voute-Stütze nicht zulässig, nur 1 bis 3";
    const long CLASS = (long)offsetof(HaunchedBeamRecord, section_class);
    for (int c : {3, 4}) {
        SCOPED_TRACE(c);
        SetUp();
        rec.section_class = c;
        Clear_Input_Errors();
        CaptureStream checked;
        EXPECT_EQ(Haunched_Beam_Check(&rec, checked.Stream(), 1, 0), 0);
        EXPECT_FALSE(checked.Contains("Querschnittsklasse")) << checked.Text();
        const char* note = Input_Error_Text(CLASS);
        CaptureStream cap;
        const int failed = Haunched_Beam_Compute(&rec, cap.Stream(), 2);
        EXPECT_EQ(failed, c == 4) << cap.Text();
        EXPECT_EQ(cap.Contains(line + " " + Error_Mark_Markup() + "\n"), c == 4) << cap.Text();
        EXPECT_FALSE(cap.Contains("Widerstandsmoment W =")) << cap.Text();
        if (c == 4) {
            ASSERT_NE(note, nullptr);
            EXPECT_EQ(note, line);
        } else {
            EXPECT_EQ(note, nullptr);
            EXPECT_GT(rec.F_c_v_Rd, 0.0);
        }
    }
    Clear_Input_Errors();
}

/* Welds of the haunch flange, simplified method: each of the two fillets
   takes N/2 over l_w = b_f,v - t_w,v/2 - s_v = 252 mm against
   f_vw,d·a, f_vw,d = 360/(√3·0.8·1.25). */
TEST_F(HaunchedBeamTest, WeldsLowerTheResistance)
{
    const double F = 280.0 * (13.0 / std::cos(Rad(20))) * F_Y / G_M0 / std::cos(Rad(20));
    const double f_vw = F_U / (std::sqrt(3.0) * 0.8 * G_M2), l_w = 280 - 4 - 24;
    rec.welds = 1;
    rec.a_f = F / 2 / l_w / (f_vw * 1.25);          /* U = 1.25 */
    CaptureStream cap;
    ASSERT_EQ(Run(cap.Stream(), 1), 0) << cap.Text();
    EXPECT_NEAR(rec.F_c_v_Rd, F / 1.25, 1.0);
    EXPECT_TRUE(cap.Contains("F\xCE\\" "c,v,Rd\xCEr / max U = ")) << cap.Text();

    /* half by contact: U = 0.625, no change */
    rec.contact = 0.5;
    ASSERT_EQ(Run(), 0);
    EXPECT_NEAR(rec.F_c_v_Rd, F, 0.01);

    /* a weld the check cannot prove (no length left: 280 - 4 - 300 < 0)
       leaves no positive resistance; the beam part alone carries */
    rec.contact = 0;
    rec.column_junction = 0;
    rec.beam_junction = 1;
    rec.s_v = 300;
    CaptureStream bad;
    EXPECT_EQ(Run(bad.Stream(), 1), 1) << bad.Text();
    EXPECT_LT(rec.F_c_v_Rd, 0.0);
    EXPECT_TRUE(bad.Contains("\xCEHWiderstand < 0 ")) << bad.Text();
}

/* The filler metal of the haunch welds (2025) on a high-strength haunch,
   S460 N/NL (f_y 460, f_u 540, β_w 0.85; 2010: β_w 1.0), the German rules
   off for the steel as well. Fillets a = 5 mm over l_w = 252 mm are far
   too weak for the flange force (2025: F = 280·t'·460/γM0/cos 20°
   = 1805.9 kN), so the resistance becomes what the welds carry,
   F/U = 2·l_w·a·f_vw,d with f_vw,d = f_u/(√3 β_w γM2):
   - no filler given: 540/(√3·0.85·1.25) = 293.43 N/mm², 739.44 kN;
   - G42 from the catalogue (f_u,FM 500, β_w 0.89; the stored 999 is not
     used): f_u,mod = 0.25·540 + 0.75·500 = 510, 264.67 N/mm², 666.98 kN;
   - a strength of the user's own, f_u,FM 600 (β_w 1.09 for 530 < f_u,FM
     <= 770): f_u,mod = 585, 247.89 N/mm², 624.68 kN;
   - 2010 knows no filler metal: 540/(√3·1.0·1.25) = 249.42 N/mm²,
     628.53 kN. */
TEST_F(HaunchedBeamTest, FillerMetalOfTheHaunchWelds)
{
    SteelRulesOff steel_rules_off;
    struct Case { const char* name; int edition, given, user; double f_u_fm, f_u, beta_w; };
    const Case CASES[] = {
        { "no filler", EDITION_2025, 0, 0, 500, 540, 0.85 },
        { "G42", EDITION_2025, 1, 0, 999, 0.25 * 540 + 0.75 * 500, 0.89 },
        { "own 600", EDITION_2025, 1, 1, 600, 0.25 * 540 + 0.75 * 600, 1.09 },
        { "2010, G42", EDITION_2010, 1, 0, 999, 540, 1.0 },
    };
    for (const Case& c : CASES) {
        SetUp();
        Set_Edition(c.edition);
        rec.material.grade_index = 7;
        rec.welds = 1;
        rec.a_f = 5;
        rec.filler_given = c.given;
        rec.filler_index = 0;
        rec.filler_user = c.user;
        rec.f_u_fm = c.f_u_fm;
        const double f_vw = c.f_u / (std::sqrt(3.0) * c.beta_w * G_M2);
        CaptureStream cap;
        ASSERT_EQ(Run(cap.Stream(), 2), 0) << c.name << "\n" << cap.Text();
        EXPECT_NEAR(rec.F_c_v_Rd, 2 * 252 * 5 * f_vw, 1e-6) << c.name << "\n" << cap.Text();
    }
    EXPECT_NEAR(2 * 252 * 5 * 510 / (std::sqrt(3.0) * 0.89 * G_M2), 666980, 5);
}

TEST_F(HaunchedBeamTest, BlockRoundTripAndOldVersions)
{
    rec.welds = 1;
    rec.a_f = 6;
    rec.contact = 0.3;
    rec.stiffener = 1;
    rec.stiffener_plate.t = 10;
    Set_Default_Steel_Material(&rec.stiffener_plate.material);
    rec.filler_given = 1;
    rec.filler_index = 1;
    rec.V_Ed_v = 20000;
    const std::string text = Block_Written(Haunched_Beam_Write, &rec);
    EXPECT_EQ(text.substr(0, 4), " 8\n ");
    HaunchedBeamRecord back;
    Haunched_Beam_Init(&back);
    ASSERT_EQ(Block_Read(Haunched_Beam_Read, text, &back), 0);
    /* the profile reader pads the names; from then on the text stays */
    const std::string again = Block_Written(Haunched_Beam_Write, &back);
    HaunchedBeamRecord third;
    Haunched_Beam_Init(&third);
    ASSERT_EQ(Block_Read(Haunched_Beam_Read, again, &third), 0);
    EXPECT_EQ(Block_Written(Haunched_Beam_Write, &third), again);
    EXPECT_EQ(back.welds, 1);
    EXPECT_DOUBLE_EQ(back.a_f, 6);
    EXPECT_EQ(back.stiffener, 1);
    EXPECT_DOUBLE_EQ(back.stiffener_plate.t, 10);
    EXPECT_EQ(back.filler_given, 1);
    EXPECT_EQ(back.filler_index, 1);
    EXPECT_DOUBLE_EQ(back.V_Ed_v, 20000);
    EXPECT_DOUBLE_EQ(back.L_v, 1200);
    EXPECT_DOUBLE_EQ(back.alpha_v, 20);
    EXPECT_DOUBLE_EQ(back.s_v, 24);
    EXPECT_DOUBLE_EQ(back.contact, 0.3);

    /* version 6 stored the throat at the haunch web: 4 -> 4·√2 = 5.657 */
    rec.s_v = 4;
    std::string v6 = Block_Written(Haunched_Beam_Write, &rec);
    v6 = " 6" + v6.substr(2);
    HaunchedBeamRecord old;
    Haunched_Beam_Init(&old);
    ASSERT_EQ(Block_Read(Haunched_Beam_Read, v6, &old), 0);
    EXPECT_NEAR(old.s_v, 4 * std::sqrt(2.0), 1e-12);
    EXPECT_EQ(old.welds, 1);
    EXPECT_DOUBLE_EQ(old.a_f, 0.0);                  /* a version-7 field */
    std::string v7 = " 7" + Block_Written(Haunched_Beam_Write, &rec).substr(2);
    ASSERT_EQ(Block_Read(Haunched_Beam_Read, v7, &old), 0);
    EXPECT_DOUBLE_EQ(old.s_v, 4);

    EXPECT_EQ(Block_Read(Haunched_Beam_Read, " 9" + text.substr(2), &old), 1);
    EXPECT_EQ(Block_Read(Haunched_Beam_Read, text.substr(0, text.size() / 2), &old), 1);
    std::string bad = text;
    bad.replace(bad.rfind(" 1 1 0 "), 7, " 1 9 0 ");
    EXPECT_EQ(Block_Read(Haunched_Beam_Read, bad, &old), 1);
}

TEST_F(HaunchedBeamTest, InputProtocol)
{
    rec.beam_junction = 1;
    rec.welds = 1;
    rec.a_f = 13;
    rec.contact = 0.25;
    Haunched_Beam_Check(&rec, nullptr, 0, 0);
    CaptureStream cap;
    Haunched_Beam_Print_Input(&rec, cap.Stream(), 0);
    const std::string t = cap.Text();
    EXPECT_NE(t.find("Länge, Neigungswinkel L\xCE\\v\xCEr = 1200.0 mm,  \xBA\xCE\\v\xCEr = 20.0\xF8  \x88  "
                     "h\xCE\\v\xCEr = L\xCE\\v\xCEr\xCE/.\xCErtan(\xBA\xCE\\v\xCEr) = 436.76 mm\n"),
              std::string::npos)
        << t;
    EXPECT_NE(t.find("s\xCE\\s\xCEr = t\xCE\\" "f,v\xCEr/sin(\xBA\xCE\\v\xCEr) = 38.01 mm\n"), std::string::npos) << t;
    EXPECT_NE(t.find("Querschnittsklasse des Voutenflanschs 1\n"), std::string::npos) << t;
    EXPECT_NE(t.find("durchgeschweißte Stumpfnaht,  25% Spannungsabtrag über Druckkontakt\n"), std::string::npos) << t;
    EXPECT_NE(t.find("\xC0\xCE\\M2\xCEr = 1.25  (benutzerdefiniert)\n"), std::string::npos) << t;
}

/* A check or a computation works with its own values and never writes them
   into the record: for each stored value that a clamp, the edition or the
   German rules would change, the block after a run in context A, then B,
   then A again is the block as entered, and A's resistance comes back. */
TEST_F(HaunchedBeamTest, ContextsLeaveTheStoredBlock)
{
    struct Spoil { const char* name; void (*set)(HaunchedBeamRecord*); };
    static const Spoil SPOILS[] = {
        { "V_Ed,v 500 kN", [](HaunchedBeamRecord* r) { r->V_Ed_v = 500000; } },
        { "contact 1.0", [](HaunchedBeamRecord* r) { r->welds = 1; r->a_f = 6; r->contact = 1.0; } },
        { "contact -0.2", [](HaunchedBeamRecord* r) { r->welds = 1; r->a_f = 6; r->contact = -0.2; } },
        { "a_f 20 > t_f,v 13", [](HaunchedBeamRecord* r) { r->welds = 1; r->a_f = 20; } },
        { "alpha -0.005", [](HaunchedBeamRecord* r) { r->alpha_v = -0.005; } },
        /* S355: f_y,2 335 (2010) or 325 N/mm² (2025); the record holds one edition's */
        { "S355", [](HaunchedBeamRecord* r) {
              r->material.grade_index = 2; Check_Steel_Material(&r->material, 0.0, nullptr, 0, ""); } },
        { "filler strength 0", [](HaunchedBeamRecord* r) {
              r->welds = 1; r->a_f = 6; r->filler_given = 1; r->filler_index = 2; r->f_u_fm = 0; } },
        /* clear web height v = 270 - 2·13 = 244, cope max(24, 1.5·24) = 36 */
        { "stiffener b 0, l 240 in the cope", [](HaunchedBeamRecord* r) {
              r->beam_junction = 1; r->stiffener = 1; r->stiffener_plate.t = 10;
              Set_Default_Steel_Material(&r->stiffener_plate.material);
              r->stiffener_plate.b = 0; r->stiffener_plate.l = 240; } },
        { "stiffener b 300, l 1000", [](HaunchedBeamRecord* r) {
              r->beam_junction = 1; r->stiffener = 1; r->stiffener_plate.t = 10;
              Set_Default_Steel_Material(&r->stiffener_plate.material);
              r->stiffener_plate.b = 300; r->stiffener_plate.l = 1000; } },
    };
    struct Context { int edition, na_de; };
    static const Context CONTEXTS[] = {
        { EDITION_2010, 0 }, { EDITION_2025, 0 }, { EDITION_2010, 1 }, { EDITION_2025, 1 } };
    for (const Spoil& spoil : SPOILS)
        for (const Context& a : CONTEXTS)
            for (const Context& b : CONTEXTS) {
                if (&a == &b)
                    continue;
                SetUp();
                spoil.set(&rec);
                Haunched_Beam_Prepare(&rec);
                const std::string entered = Block_Written(Haunched_Beam_Write, &rec);
                Set_Edition(a.edition);
                Set_German_Rules(a.na_de);
                const int first = Run();
                const double F = rec.F_c_v_Rd;
                Set_Edition(b.edition);
                Set_German_Rules(b.na_de);
                Run();
                Set_Edition(a.edition);
                Set_German_Rules(a.na_de);
                EXPECT_EQ(Run(), first) << spoil.name;
                EXPECT_DOUBLE_EQ(rec.F_c_v_Rd, F) << spoil.name << " " << a.edition << a.na_de << b.edition << b.na_de;
                EXPECT_EQ(Block_Written(Haunched_Beam_Write, &rec), entered)
                    << spoil.name << " " << a.edition << a.na_de << b.edition << b.na_de;
            }
}

/* 2010 without the German rules takes the shear at the column face into the
   moment; 2025 does not and says so, and back in 2010 the interaction is
   there again. */
TEST_F(HaunchedBeamTest, ShearAtTheColumnFaceByEdition)
{
    Set_Edition(EDITION_2010);
    ASSERT_EQ(Run(), 0);
    const double without = rec.F_c_v_Rd;
    rec.V_Ed_v = 500000;
    ASSERT_EQ(Run(), 0);
    const double with = rec.F_c_v_Rd;
    EXPECT_LT(with, without - 1.0);
    Set_Edition(EDITION_2025);
    CaptureStream cap;
    ASSERT_EQ(Run(cap.Stream(), 1), 0);
    EXPECT_TRUE(cap.Contains("V\xCE\\" "Ed,v\xCEr wird in dieser Ausgabe nicht angesetzt\n")) << cap.Text();
    EXPECT_DOUBLE_EQ(rec.V_Ed_v, 500000);
    Set_Edition(EDITION_2010);
    ASSERT_EQ(Run(), 0);
    EXPECT_DOUBLE_EQ(rec.F_c_v_Rd, with);
}

/* A beam stiffener without a width, or wider than the outstand, counts with
   (b_f,b - t_w,b)/2: b_f,b 200, t_w,b 10 give (200 - 10)/2 = 95.0 mm; the
   record keeps the width entered. */
TEST_F(HaunchedBeamTest, StiffenerWidthFromTheOutstand)
{
    auto F_w = [this](double b, std::string* text) {
        SetUp();
        rec.column_junction = 0;
        rec.beam_junction = 1;
        rec.b_f_b = 200;
        rec.t_w_b = 10;
        rec.stiffener = 1;
        rec.stiffener_plate.t = 10;
        Set_Default_Steel_Material(&rec.stiffener_plate.material);
        rec.stiffener_plate.b = b;
        CaptureStream cap;
        EXPECT_EQ(Run(cap.Stream(), 1), 0) << cap.Text();
        EXPECT_DOUBLE_EQ(rec.stiffener_plate.b, b);
        if (text)
            *text = cap.Text();
        return rec.F_c_w_Rd;
    };
    std::string none, wide;
    const double F_95 = F_w(95.0, nullptr);
    EXPECT_DOUBLE_EQ(F_w(0.0, &none), F_95);
    EXPECT_DOUBLE_EQ(F_w(120.0, &wide), F_95);
    EXPECT_NE(F_w(50.0, nullptr), F_95);
    EXPECT_NE(none.find("Steifenbreite nicht angegeben, gerechnet mit b\xCE\\st\xCEr = (b\xCE\\" "f,b\xCEr-t\xCE\\w,b\xCEr)/2 = 95.0 mm\n"),
              std::string::npos) << none;
    EXPECT_NE(wide.find("b\xCE\\st\xCEr = 120.0 mm > (b\xCE\\" "f,b\xCEr-t\xCE\\w,b\xCEr)/2 = 95.0 mm, gerechnet mit b\xCE\\st\xCEr = 95.0 mm\n"),
              std::string::npos) << wide;
}

/* The stiffeners' cope is a distance, given above 0.1 mm, read once for the
   haunch's own length bound and the beam web's check at the junction:
   v = h_b - 2·t_f,b = 244, s_b 24. Not given (0, 0.0999) it is 1.5·s_b =
   36, said once, and l_st 230 is cut to v - 36 = 208; given (0.1001) it
   lies within s_b and l_st is cut to v - 24 = 220. */
TEST_F(HaunchedBeamTest, StiffenerCopeReadOnceAtOneBound)
{
    struct Case { double c_st, l_used; const char* said; };
    const Case CASES[] = {
        { 0.0, 208.0, "Stegsteifen: c\xCE\\st\xCEr = 0.0 mm, gerechnet mit c\xCE\\st\xCEr = 1.5\xCE/.\xCErs\xCE\\" "b\xCEr = 36.0 mm\n" },
        { 0.0999, 208.0,
          "Stegsteifen: c\xCE\\st\xCEr = 0.0999 mm, gerechnet mit c\xCE\\st\xCEr = 1.5\xCE/.\xCErs\xCE\\" "b\xCEr = 36.0 mm\n" },
        { 0.1001, 220.0, nullptr },
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(testing::Message() << "c_st " << c.c_st);
        SetUp();
        rec.column_junction = 0;
        rec.beam_junction = 1;
        rec.stiffener = 1;
        rec.stiffener_plate.t = 10;
        rec.stiffener_plate.b = 0;
        rec.stiffener_plate.l = 230;
        Set_Default_Steel_Material(&rec.stiffener_plate.material);
        rec.c_st = c.c_st;
        HaunchedBeamRecord used;
        Haunched_Beam_In_Use(&rec, &used, nullptr);
        EXPECT_DOUBLE_EQ(used.stiffener_plate.l, c.l_used);
        CaptureStream cap;
        EXPECT_EQ(Run(cap.Stream(), 1), 0) << cap.Text();
        EXPECT_DOUBLE_EQ(rec.c_st, c.c_st);
        char line[80];
        snprintf(line, sizeof line, "l\xCE\\st\xCEr = 230.0 mm, gerechnet mit l\xCE\\st\xCEr = %.1f mm\n", c.l_used);
        EXPECT_TRUE(cap.Contains(line)) << cap.Text();
        /* one cope said, in the haunch's terms: none of the web's own */
        EXPECT_EQ(cap.Contains("Stegsteifen: c\xCE\\st"), c.said != nullptr) << cap.Text();
        if (c.said) {
            EXPECT_TRUE(cap.Contains(c.said)) << cap.Text();
        }
        EXPECT_FALSE(cap.Contains("s\xCE\\" "c\xCEr = 36.0 mm")) << cap.Text();
        CaptureStream input;
        Haunched_Beam_Print_Input(&rec, input.Stream(), 0);
        EXPECT_EQ(input.Contains("Aussparung an den Steifen c\xCE\\st\xCEr = 0.1001 mm\n"), c.c_st > 0.1) << input.Text();
        EXPECT_FALSE(input.Contains("Aussparung an den Steifen c\xCE\\st\xCEr = 0.0")) << input.Text();
    }
}

}  // namespace
}  // namespace stahl_ec3_komponenten_haunched_beam_test
