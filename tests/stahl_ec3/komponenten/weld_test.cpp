#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <string>

#include "base/edition.h"
#include "platform/print_symbols.h"
#include "stahl_ec3/komponenten/weld.h"
#include "stahl_ec3/prtctrl.h"
#include "stahl_ec3/verdict.h"
#include "support/print_capture.h"
#include "stahl_ec3/komponenten/block_text.h"
#include "support/edition_scope.h"
#include "stahl_ec3/komponenten/annex_scope.h"
#include "nad/nad.h"

namespace stahl_ec3_komponenten_weld_test {
namespace {

namespace {

/* Defaults: fillet weld a 4, l_w 130, plates 13 and 20 mm S235, user γM2 1.25. */
WeldComponentRecord Sample(int method)
{
    WeldComponentRecord r;
    Weld_Defaults(&r);
    r.std_factors = 0;
    r.gamma_M2 = 1.25;
    r.method = method;
    return r;
}

/* EN 1993-1-8 4.5.3.3: f_vw,d = (f_u/√3)/(β_w γM2), S235 f_u 360, β_w 0.8. */
const double F_VW_D = 360.0 / (std::sqrt(3.0) * 0.8 * 1.25);        /* 207.8 N/mm² */
const double PER_METRE = F_VW_D * 4.0 * 1000.0;                    /* 831.38 kN/m in N/m */

std::string Computed(WeldComponentRecord* r, int detail, int* result)
{
    PrintCapture cap;
    *result = Weld_Compute(r, cap.Stream(), detail);
    End_Print_List_Text(cap.Stream());
    return cap.Text();
}

/* The check and the computation of r at the standard detail, both
   passing, into one print list. */
std::string Checked_And_Computed(WeldComponentRecord* r)
{
    PrintCapture cap;
    EXPECT_EQ(Weld_Check(r, cap.Stream(), DETAIL_STANDARD, 0), 0);
    EXPECT_EQ(Weld_Compute(r, cap.Stream(), DETAIL_STANDARD), 0);
    End_Print_List_Text(cap.Stream());
    return cap.Text();
}

std::string Written(const WeldComponentRecord* r)
{
    return Block_Written(Weld_Write, r);
}

int Read_Text(const std::string& text, WeldComponentRecord* r)
{
    return Block_Read(Weld_Read, text, r);
}

} // namespace

TEST(Weld, SimplifiedMethodGivesTheWeldResistanceOverItsLength)
{
    EditionScope ed(EDITION_2010);
    WeldComponentRecord r = Sample(0);
    ASSERT_EQ(Weld_Check(&r, nullptr, 0, 0), 0);
    int result = -1;
    std::string text = Computed(&r, DETAIL_STANDARD, &result);
    EXPECT_EQ(result, 0);
    EXPECT_NEAR(r.F_w_Rd, PER_METRE * 130.0 * 0.001, 1.0);            /* 108.1 kN */
    EXPECT_TRUE(Contains(text, "Gesamt F\xCE\\w,Rd\xCEr = 108.1 kN (je Naht)\n")) << text;

    text = Computed(&r, DETAIL_FULL, &result);
    EXPECT_TRUE(Contains(text, "Nahtl\x84nge l\xCE\\" "eff\xCEr = 130.0 mm  \x88  F\xCE\\w,Rd\xCEr\xCE/.\xCErl\xCE\\" "eff\xCEr"
                               " = 108.1 kN (je Naht)\n")) << text;
    EXPECT_FALSE(Contains(text, "Gesamt")) << text;
    text = Computed(&r, DETAIL_MINIMAL, &result);
    EXPECT_FALSE(Contains(text, "Gesamt")) << text;
    EXPECT_NEAR(r.F_w_Rd, PER_METRE * 0.130, 1.0);
}

/* A new item computes with the annex's gamma_M2 (1.25 in both supplied
   annexes): the same 831.38 N/mm * 130 mm = 108.08 kN. */
TEST(Weld, NewItemWithTheFactorOfEachAnnex)
{
    EditionScope ed(EDITION_2010);
    for (const AnnexCase& a : BOTH_ANNEXES) {
        AnnexScope annex(a.annex);
        WeldComponentRecord r;
        Weld_Defaults(&r);
        ASSERT_EQ(r.std_factors, 1) << a.name;
        ASSERT_EQ(Weld_Check(&r, nullptr, 0, 0), 0) << a.name;
        EXPECT_EQ(Weld_Compute(&r, nullptr, 0), 0) << a.name;
        EXPECT_NEAR(r.F_w_Rd, PER_METRE * 0.130, 1.0) << a.name;
    }
}

/* A length up to WELD_LENGTH_NOT_GIVEN is none, one bound for every
   reading: the resistance stays per metre (the loads are read per cm), and
   the check says once, as a condition under the length, that the minimum
   length of EN 1993-1-8 4.5.1(2) is not checked. Just above the bound the
   length is one: F_w,Rd = 831.38 N/mm x 0.11 mm, far too short. */
TEST(Weld, WithoutLengthTheResistanceStaysPerMetre)
{
    struct Case {
        double l_w;
        const char* stored;         /* the length as the condition names it; null: a length */
    };
    const Case CASES[] = {
        {0.0, "0.0"}, {0.05, "0.05"}, {WELD_LENGTH_NOT_GIVEN, "0.1"}, {0.11, nullptr},
    };
    const long l_field = (long)(offsetof(WeldComponentRecord, weld) + offsetof(WeldRecord, l_w));
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.l_w);
        EditionScope ed(EDITION_2010);
        EC3_NOTICE_PENDING = 0;
        Clear_Input_Errors();
        WeldComponentRecord r = Sample(0);
        r.weld.l_w = c.l_w;
        const std::string text = Checked_And_Computed(&r);
        if (c.stored) {
            EXPECT_NEAR(r.F_w_Rd, PER_METRE, 1.0);
            EXPECT_FALSE(Contains(text, "Gesamt")) << text;
            EXPECT_FALSE(Contains(text, "statisch nicht wirksam")) << text;
            const std::string line = std::string("l\xCE\\w\xCEr = ") + c.stored +
                                     " mm: keine Nahtl\x84nge, Kr\x84" "fte je cm, Mindestnahtl\x84nge nicht nachgewiesen " +
                                     EC3_Condition_Markup() + "\n";
            EXPECT_EQ(Occurrences(text, line), 1u) << text;
            EXPECT_EQ(Input_Note_Is_Condition(l_field), 1);
            EXPECT_EQ(EC3_NOTICE_PENDING, 1);
        } else {
            EXPECT_NEAR(r.F_w_Rd, PER_METRE * 0.11 * 0.001, 0.01);
            EXPECT_TRUE(Contains(text, "statisch nicht wirksam")) << text;
            EXPECT_FALSE(Contains(text, "keine Nahtl\x84nge")) << text;
            /* a length read as given is never shown as the bound, 0.1 */
            PrintCapture input;
            Weld_Print_Input(&r, input.Stream(), 0);
            End_Print_List_Text(input.Stream());
            EXPECT_TRUE(Contains(input.Text(), "Nahtl\x84nge l\xCE\\w\xCEr = 0.11 mm (voll ausgef\x81hrt)"))
                << input.Text();
        }
        EC3_NOTICE_PENDING = 0;
    }
    Clear_Input_Errors();
}

/* A butt, slot or plug weld is designed per length the same way without a
   length: said once under the length just below the bound, nothing just
   above it. The slot is 60 x 120 mm (at least 4 t = 52 mm wide), the plug
   weld as thick as the 13 mm plate. */
TEST(Weld, AButtSlotOrPlugWeldWithoutLengthSaysSo)
{
    const long l_field = (long)(offsetof(WeldComponentRecord, weld) + offsetof(WeldRecord, l_w));
    struct Kind { int type; double a, slot_d, slot_l; };
    const Kind KINDS[] = {{WELD_BUTT, 4.0, 0.0, 0.0}, {WELD_SLOT, 4.0, 60.0, 120.0}, {WELD_PLUG, 13.0, 60.0, 0.0}};
    for (const Kind& k : KINDS)
    for (int edition : {EDITION_2010, EDITION_2025}) {
        for (double l_w : {0.0999, 0.1001}) {
            SCOPED_TRACE(l_w);
            SCOPED_TRACE(k.type);
            EditionScope ed(edition);
            EC3_NOTICE_PENDING = 0;
            Clear_Input_Errors();
            WeldComponentRecord r = Sample(0);
            r.weld.weld_type = k.type;
            r.weld.a = k.a;
            r.weld.slot_d = k.slot_d;
            r.weld.slot_l = k.slot_l;
            r.weld.l_w = l_w;
            const std::string text = Checked_And_Computed(&r);
            const std::string line = std::string("l\xCE\\w\xCEr = 0.0999 mm: keine Nahtl\x84nge, Kr\x84" "fte je cm ") +
                                     EC3_Condition_Markup() + "\n";
            EXPECT_EQ(Occurrences(text, line), l_w < WELD_LENGTH_NOT_GIVEN ? 1u : 0u) << text;
            EXPECT_EQ(Input_Note_Is_Condition(l_field), l_w < WELD_LENGTH_NOT_GIVEN ? 1 : 0);
            EC3_NOTICE_PENDING = 0;
        }
    }
    Clear_Input_Errors();
}

/* Slot and plug welds take their effective length from the hole, not from
   a fillet's length l_w = 130 mm the record still holds (the page keeps it
   when the kind changes). Slot 60 x 120 mm in the 13 mm plate 1 (d >= 4 t
   = 52): l_eff = 2 (l - d) = 120 mm, F_w,Rd = 831.38 N/mm * 120 mm
   = 99.77 kN. Plug d 30, l 50, a = t = 13: A_w = pi 30^2/4 + 20*30
   = 1306.86 mm^2 over pi 30 + 2*20 = 134.25 mm gives 2023.36 N/mm, times
   l_eff = l = 50 mm: 101.17 kN. The fillet weld runs over its full length
   in this component: l_eff = l_w = 130 mm, 108.08 kN. */
TEST(Weld, SlotAndPlugWeldsTakeTheLengthOfTheHole)
{
    EditionScope ed(EDITION_2010);
    struct Case { int type; double a, slot_d, slot_l, l_eff, F_w_Rd; const char* full; };
    const double plug = F_VW_D * (M_PI * 30 * 30 / 4 + 20 * 30) / (M_PI * 30 + 2 * 20);
    const Case CASES[] = {
        { WELD_SLOT, 4.0, 60.0, 120.0, 120.0, PER_METRE * 0.120, "120.0 mm  \x88  F\xCE\\w,Rd\xCEr\xCE/.\xCErl\xCE\\" "eff\xCEr = 99.8 kN" },
        { WELD_PLUG, 13.0, 30.0, 50.0, 50.0, plug * 50.0, "50.0 mm  \x88  F\xCE\\w,Rd\xCEr\xCE/.\xCErl\xCE\\" "eff\xCEr = 101.2 kN" },
        { WELD_FILLET, 4.0, 60.0, 120.0, 130.0, PER_METRE * 0.130, "130.0 mm  \x88  F\xCE\\w,Rd\xCEr\xCE/.\xCErl\xCE\\" "eff\xCEr = 108.1 kN" },
    };
    for (const Case& k : CASES) {
        WeldComponentRecord r = Sample(0);
        r.weld.weld_type = k.type;
        r.weld.a = k.a;
        r.weld.slot_d = k.slot_d;
        r.weld.slot_l = k.slot_l;
        ASSERT_DOUBLE_EQ(r.weld.l_w, 130.0);
        PrintCapture check;
        ASSERT_EQ(Weld_Check(&r, check.Stream(), 0, 0), 0) << k.type << "\n" << check.Text();
        int result = -1;
        std::string text = Computed(&r, DETAIL_FULL, &result);
        EXPECT_EQ(result, 0) << k.type << "\n" << text;
        EXPECT_NEAR(r.F_w_Rd, k.F_w_Rd, 1.0) << k.type;
        EXPECT_TRUE(Contains(text, std::string("Nahtl\x84nge l\xCE\\" "eff\xCEr = ") + k.full + " (je Naht)\n")) << k.type << "\n" << text;
        EXPECT_DOUBLE_EQ(r.weld.l_w, 130.0) << k.type;
    }
}

TEST(Weld, DirectionalMethodKeepsTheTwoStressResistances)
{
    EditionScope ed(EDITION_2010);
    WeldComponentRecord r = Sample(1);
    ASSERT_EQ(Weld_Check(&r, nullptr, 0, 0), 0);
    int result = -1;
    std::string text = Computed(&r, DETAIL_STANDARD, &result);
    EXPECT_EQ(result, 0);
    EXPECT_NEAR(r.f_w_1_Rd, 360.0 / (0.8 * 1.25), 1e-6);               /* 360.0 N/mm² */
    EXPECT_NEAR(r.f_w_2_Rd, 0.9 * 360.0 / 1.25, 1e-6);                 /* 259.2 N/mm² */
    EXPECT_EQ(r.F_w_Rd, 0.0);
    EXPECT_FALSE(Contains(text, "Gesamt")) << text;

    /* a full-penetration butt weld takes the simplified branch under either method */
    WeldComponentRecord b = Sample(1);
    b.weld.weld_type = WELD_BUTT;
    b.weld.full_penetration = 1;
    b.weld.a = 10.0;
    ASSERT_EQ(Weld_Check(&b, nullptr, 0, 0), 0);
    text = Computed(&b, DETAIL_STANDARD, &result);
    EXPECT_EQ(result, 0);
    /* the throat of a full-penetration weld is the thickness of plate 2, 20 mm */
    EXPECT_NEAR(b.F_w_Rd, 0.9 * 360.0 * 20.0 / 1.25 * 130.0, 1.0) << text;
    EXPECT_EQ(b.f_w_1_Rd, 0.0);
}

TEST(Weld, RequiredThroatOnAFillerPlate)
{
    EditionScope ed(EDITION_2010);
    /* No forces: a_erf = a = 4, a_1 = a_erf/cos 45° = 5.66 mm. A 6 mm filler is
       at least a_1 (separate welds, a_erf = 4.0); a 1 mm filler is not:
       a_erf = (a_1 + t_p) cos 45° = 4 + 0.707 = 4.71 mm. */
    struct Case { double t_p; double a_erf; int result; };
    const Case cases[] = {
        { 6.0, 4.0, 0 },
        { 1.0, 4.0 + 1.0 * std::cos(M_PI / 4.0), 1 },
        { 0.004, 4.0 + 0.004 * std::cos(M_PI / 4.0), 0 },     /* ratio 1.0007: within 0.1 % */
        { 0.014, 4.0 + 0.014 * std::cos(M_PI / 4.0), 1 },     /* ratio 1.0025 */
    };
    for (const Case& c : cases) {
        WeldComponentRecord r = Sample(0);
        r.filler_flag = 1;
        r.t_p = c.t_p;
        int result = -1;
        std::string text = Computed(&r, DETAIL_STANDARD, &result);
        EXPECT_EQ(result, c.result) << c.t_p << "\n" << text;
        EXPECT_GT(r.F_w_Rd, 0.001) << c.t_p;
        char line[128];
        snprintf(line, sizeof line, "Nahtdicke a = 4.0 mm  %s  a\xCE\\" "erf\xCEr = %.1lf mm  %s\n",
                 Relation_Sign_LE(4.0f, (float)c.a_erf), c.a_erf, c.result ? Not_Ok_Markup() : Ok_Markup());
        EXPECT_TRUE(Contains(text, line)) << c.t_p << "\n" << text;
    }
}

TEST(Weld, CheckOfTheAngleAndTheEdition)
{
    {
        EditionScope ed(EDITION_2010);
        WeldComponentRecord r = Sample(0);
        r.angle_flag = 1;
        r.leg = 2;
        r.angle.h = 90.0;
        r.weld_side = 2;
        EXPECT_EQ(Weld_Check(&r, nullptr, 0, 0), 0);
        /* 2010 welds plate 2 and keeps the angle for the 2025 edition */
        EXPECT_EQ(Weld_Angle_In_Use(&r), 0);
        EXPECT_EQ(r.angle_flag, 1);
        EXPECT_EQ(r.leg, 2);
        EXPECT_DOUBLE_EQ(r.angle.h, 90.0);
        /* the file's weld side stays; the component computes both sides */
        EXPECT_EQ(r.weld_side, 2);
        WeldComponentRecord used;
        Weld_In_Use(&r, &used, nullptr);
        EXPECT_EQ(used.weld_side, 0);
    }
    EditionScope ed(EDITION_2025);
    WeldComponentRecord r = Sample(0);
    r.angle_flag = 1;
    r.leg = 2;
    r.angle.t_fo = 6.0;
    r.weld.weld_type = WELD_BUTT;
    r.weld.full_penetration = 1;
    r.weld.a = 8.0;
    r.weld.angle = 60.0;
    r.filler_flag = 1;
    Weld_Check(&r, nullptr, 0, 0);
    EXPECT_EQ(r.angle_flag, 1);
    /* the angle is computed on a copy; the record keeps the weld for 2010 */
    WeldComponentRecord used;
    Weld_In_Use(&r, &used, nullptr);
    EXPECT_EQ(used.weld.full_penetration, 0);
    EXPECT_DOUBLE_EQ(used.weld.a, 6.0);             /* limited to the connected leg */
    EXPECT_EQ(used.filler_flag, 0);
    EXPECT_DOUBLE_EQ(used.weld.angle, 90.0);
    EXPECT_EQ(r.weld.full_penetration, 1);
    EXPECT_DOUBLE_EQ(r.weld.a, 8.0);
    EXPECT_EQ(r.filler_flag, 1);
    EXPECT_DOUBLE_EQ(r.weld.angle, 60.0);
}

TEST(Weld, AngleLegReplacesPlateTwoInTheComputation)
{
    /* S355 plates (f_u 490, beta_w 0.9); the S235 angle is the weaker part
       and decides f_vw,d once it replaces plate 2 */
    EditionScope ed(EDITION_2025);
    WeldComponentRecord r = Sample(0);
    r.plate1.material.grade_index = 2;
    r.plate2.material.grade_index = 2;
    ASSERT_EQ(Weld_Check(&r, nullptr, 0, 0), 0);
    int result = -1;
    Computed(&r, DETAIL_STANDARD, &result);
    EXPECT_EQ(result, 0);
    EXPECT_NEAR(r.F_w_Rd, 490.0 / (std::sqrt(3.0) * 0.9 * 1.25) * 4.0 * 130.0, 1.0);

    r.angle_flag = 1;
    r.leg = 2;
    ASSERT_EQ(Weld_Check(&r, nullptr, 0, 0), 0);
    Computed(&r, DETAIL_STANDARD, &result);
    EXPECT_EQ(result, 0);
    EXPECT_NEAR(r.F_w_Rd, PER_METRE * 0.130, 1.0);
}

/* With the angle of 2025 its connected leg stands for plate 2: the leg's
   thickness is checked at the least plate thickness 0.1 mm, noted under
   the angle's thickness of that leg, and plate 2, which the computation does not read, is
   not. Leg 1 is t_w; the throat is cut to the leg. Just above the bound
   the leg is still refused, by the fillet weld's least part of 3 mm. */
TEST(Weld, TheAnglesLegIsCheckedInPlaceOfPlateTwo)
{
    EditionScope ed(EDITION_2025);
    struct Case { double t_w, t2; int leg_line, error; };
    const Case CASES[] = {
        {0.0999, 20.0, 1, 1}, {0.1001, 20.0, 0, 1}, {10.0, 0.0999, 0, 0},
    };
    const long leg_t = (long)(offsetof(WeldComponentRecord, angle) + offsetof(ProfileRecord, t_w));
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.t_w);
        Clear_Input_Errors();
        WeldComponentRecord r = Sample(0);
        r.angle_flag = 1;
        r.leg = 1;
        r.angle.t_w = c.t_w;
        r.plate2.t = c.t2;
        PrintCapture cap;
        const int error = Weld_Check(&r, cap.Stream(), DETAIL_STANDARD, 0);
        End_Print_List_Text(cap.Stream());
        EXPECT_EQ(error, c.error) << cap.Text();
        EXPECT_FALSE(Contains(cap.Text(), "Blech 2")) << cap.Text();
        const std::string line = "Winkelschenkel: Blechdicke t = 0.0999 mm, mindestens 0.1 mm erforderlich";
        EXPECT_EQ(Contains(cap.Text(), line), c.leg_line == 1) << cap.Text();
        EXPECT_EQ(Input_Error_Text(leg_t) != nullptr, c.error == 1);
    }
    Clear_Input_Errors();
}

/* A leg stored beyond 1 and 2 is leg 2, as every value but 1 is: the
   input lines say "gerechnet mit Schenkel = 2" and the weld is bounded by that
   leg's thickness t_fo = 6 mm, not by t_w = 10 mm. */
TEST(Weld, ALegStoredBeyondItsValuesIsLegTwo)
{
    EditionScope ed(EDITION_2025);
    struct Case { int stored; double a; const char* line; };
    const Case CASES[] = {
        {3, 6.0, "Schenkel = 3, gerechnet mit Schenkel = 2"},
        {-1, 6.0, "Schenkel = -1, gerechnet mit Schenkel = 2"},
        {1, 8.0, nullptr},
    };
    for (const Case& c : CASES) {
        WeldComponentRecord r = Sample(0);
        r.angle_flag = 1;
        r.leg = c.stored;
        r.angle.t_w = 10.0;
        r.angle.t_fo = 6.0;
        r.weld.a = 8.0;
        PrintCapture cap;
        Weld_Print_Input(&r, cap.Stream(), 0);
        End_Print_List_Text(cap.Stream());
        const std::string text = cap.Text();
        WeldComponentRecord used;
        Weld_In_Use(&r, &used, nullptr);
        EXPECT_DOUBLE_EQ(used.weld.a, c.a) << c.stored;
        if (c.line)
            EXPECT_TRUE(Contains(text, c.line)) << c.stored << "\n" << text;
        else
            EXPECT_FALSE(Contains(text, "gerechnet mit Schenkel")) << text;
        EXPECT_EQ(r.leg, c.stored);
    }
}

/* An angle's switch kept beyond 0 and 1 is said as what the edition
   computes: 2025 the angle, 2010 plate 2, which is all 2010 welds. */
TEST(Weld, AnAngleSwitchKeptBeyondItsValuesIsSaidAsTheEditionComputesIt)
{
    struct Case { int edition, stored; const char* line; };
    const Case CASES[] = {
        {EDITION_2025, 3, "Winkel = 3, gerechnet mit Winkel = 1"},
        {EDITION_2010, 3, "Winkel = 3 ist in dieser Ausgabe nicht vorgesehen, gerechnet mit Blech 2"},
        {EDITION_2010, -1, "Winkel = -1 ist in dieser Ausgabe nicht vorgesehen, gerechnet mit Blech 2"},
        {EDITION_2010, 1, nullptr},
    };
    for (const Case& c : CASES) {
        EditionScope ed(c.edition);
        WeldComponentRecord r = Sample(0);
        r.angle_flag = c.stored;
        PrintCapture cap;
        Weld_Print_Input(&r, cap.Stream(), 0);
        End_Print_List_Text(cap.Stream());
        const std::string text = cap.Text();
        SCOPED_TRACE(std::to_string(c.edition) + " " + std::to_string(c.stored) + "\n" + text);
        if (c.line) {
            EXPECT_EQ(Occurrences(text, c.line), 1u);
        }
        EXPECT_EQ(Contains(text, "gerechnet mit Winkel"), c.edition == EDITION_2025);
        /* the input lines name the part 2010 computes with */
        EXPECT_EQ(Contains(text, "Blech 2:  "), c.edition == EDITION_2010);
    }
}

/* Plate 1 a user steel that keeps S235's β_w 0.80 with f_u 490 typed
   (S355's row, 0.90): a fillet weld reads it, which is a condition noted
   under β_w; a full-penetration butt weld does not read β_w. */
TEST(Weld, AUserSteelsCorrelationFactorOfAnotherRowIsACondition)
{
    EditionScope ed(EDITION_2010);
    const long BETA_W = (long)(offsetof(WeldComponentRecord, plate1) + offsetof(SteelPlate, material) +
                               offsetof(SteelMaterial, beta_w));
    for (int butt : {0, 1}) {
        WeldComponentRecord r = Sample(0);
        if (butt) {
            r.weld.weld_type = WELD_BUTT;
            r.weld.full_penetration = 1;
        }
        SteelMaterial& m = r.plate1.material;
        m.user_values = 1;
        m.f_y1 = m.f_y2 = m.f_y3 = 355.0;
        m.f_u1 = m.f_u2 = m.f_u3 = 490.0;
        m.beta_w = 0.8;
        PrintCapture cap;
        Clear_Input_Errors();
        Weld_Check(&r, cap.Stream(), DETAIL_STANDARD, 0);
        End_Print_List_Text(cap.Stream());
        EXPECT_EQ(cap.Text().find("entspricht S355 mit") != std::string::npos, butt == 0) << cap.Text();
        EXPECT_EQ(Input_Error_Text(BETA_W) != nullptr, butt == 0);
        EC3_NOTICE_PENDING = 0;
    }
    Clear_Input_Errors();
}

TEST(Weld, CheckRefusesAMissingPartialFactor)
{
    EditionScope ed(EDITION_2010);
    for (double g : { 0.0, 0.009 }) {
        WeldComponentRecord r = Sample(0);
        r.gamma_M2 = g;
        EXPECT_EQ(Weld_Check(&r, nullptr, 0, 0), 1) << g;
    }
    WeldComponentRecord thin = Sample(0);
    thin.plate2.t = 0.05;
    EXPECT_EQ(Weld_Check(&thin, nullptr, 0, 0), 1);
}

TEST(Weld, TemporaryRecordOfTheStiffenerRibCheck)
{
    /* filled as the rib check does: user factors, only γM2, plates and weld */
    EditionScope ed(EDITION_2010);
    WeldComponentRecord r;
    Weld_Init(&r);
    r.std_factors = 0;
    r.gamma_M2 = 1.25;
    Set_Weld_Record_Defaults(&r.weld);
    r.weld.l_w = 200.0;
    r.plate1.t = 10.0;
    Set_Default_Steel_Material(&r.plate1.material);
    r.plate2.t = 12.0;
    Set_Default_Steel_Material(&r.plate2.material);
    ASSERT_EQ(Weld_Check(&r, nullptr, 0, 0), 0);
    EXPECT_EQ(Weld_Compute(&r, nullptr, 0), 0);
    EXPECT_NEAR(r.F_w_Rd, PER_METRE * 0.200, 1.0);
}

TEST(Weld, WriteThenReadGivesTheSameRecord)
{
    WeldComponentRecord r = Sample(1);
    r.filler_flag = 1;
    r.t_p = 6.0;
    r.angle_flag = 1;
    r.leg = 2;
    std::string text = Written(&r);
    EXPECT_EQ(text.substr(0, 26), " 4\n 1.250000 0 1 6.000000\n");
    WeldComponentRecord back;
    Weld_Init(&back);
    ASSERT_EQ(Read_Text(text, &back), 0);
    EXPECT_DOUBLE_EQ(back.gamma_M2, 1.25);
    EXPECT_EQ(back.filler_flag, 1);
    EXPECT_DOUBLE_EQ(back.t_p, 6.0);
    EXPECT_EQ(back.std_factors, 0);
    EXPECT_EQ(back.method, 1);
    EXPECT_EQ(back.angle_flag, 1);
    EXPECT_EQ(back.leg, 2);
    EXPECT_DOUBLE_EQ(back.weld.a, 4.0);
    EXPECT_DOUBLE_EQ(back.weld.l_w, 130.0);
    EXPECT_DOUBLE_EQ(back.plate1.t, 13.0);
    EXPECT_DOUBLE_EQ(back.plate2.t, 20.0);
    EXPECT_DOUBLE_EQ(back.angle.h, 120.0);
    /* the default angle's name is stored trimmed, and goes back so */
    EXPECT_EQ(Written(&back), text);
}

TEST(Weld, OlderNewerAndDamagedBlocks)
{
    WeldComponentRecord r = Sample(1);
    std::string text = Written(&r);
    /* version 1 ends after the two plate blocks: flag, method and angle stay */
    size_t end = text.find(" 0 1 0 1\n");
    ASSERT_NE(end, std::string::npos);
    WeldComponentRecord old;
    Weld_Init(&old);
    old.method = 0;
    old.angle_flag = 1;
    ASSERT_EQ(Read_Text(" 1" + text.substr(2, end - 2), &old), 0);
    EXPECT_DOUBLE_EQ(old.weld.a, 4.0);
    EXPECT_EQ(old.std_factors, 1);
    EXPECT_EQ(old.method, 0);
    EXPECT_EQ(old.angle_flag, 1);
    /* version 3 adds flag and method */
    WeldComponentRecord v3;
    Weld_Init(&v3);
    ASSERT_EQ(Read_Text(" 3" + text.substr(2, end - 2) + " 0 1\n", &v3), 0);
    EXPECT_EQ(v3.std_factors, 0);
    EXPECT_EQ(v3.method, 1);

    WeldComponentRecord x;
    Weld_Init(&x);
    EXPECT_EQ(Read_Text(" 5" + text.substr(2), &x), 1);
    EXPECT_EQ(Read_Text(" 9999" + text.substr(2), &x), 0);
    EXPECT_EQ(x.method, 1);
    EXPECT_EQ(Read_Text(" 0\n", &x), 0);
    EXPECT_EQ(Read_Text(" 4\n 1.25 0 x 0\n", &x), 1);
}

TEST(Weld, InputProtocol)
{
    EditionScope ed(EDITION_2010);
    WeldComponentRecord r = Sample(0);
    r.filler_flag = 1;
    r.t_p = 6.0;
    Weld_Check(&r, nullptr, 0, 0);
    PrintCapture cap;
    Weld_Print_Input(&r, cap.Stream(), 0);
    End_Print_List_Text(cap.Stream());
    std::string text = cap.Text();
    EXPECT_TRUE(Contains(text, "Schwei\xE1naht:\n")) << text;
    EXPECT_TRUE(Contains(text, "Verbindungsbleche:\n")) << text;
    EXPECT_TRUE(Contains(text, "Blech 1:  ")) << text;
    EXPECT_TRUE(Contains(text, "Blech 2:  ")) << text;
    EXPECT_TRUE(Contains(text, "Futterblech mit t\xCE\\p\xCEr = 6.0 mm\n")) << text;
    EXPECT_TRUE(Contains(text, "vereinfachtes Verfahren\n")) << text;
    EXPECT_TRUE(Contains(text, "Materialsicherheitsbeiwert:  \xC0\xCE\\M2\xCEr = 1.25  (benutzerdefiniert)\n")) << text;

    r.method = 1;
    r.filler_flag = 0;
    PrintCapture cap2;
    Weld_Print_Input(&r, cap2.Stream(), 0);
    End_Print_List_Text(cap2.Stream());
    text = cap2.Text();
    EXPECT_TRUE(Contains(text, "richtungsbezogenes Verfahren\n")) << text;
    EXPECT_FALSE(Contains(text, "Futterblech")) << text;
}

/* A fillet weld's opening angle is computed within 60° to 120°
   (EN 1993-1-8 4.3.2.1) and at 90° when none is given: the list shows the
   angle computed with and says the stored one "gerechnet mit" in the
   page's words, the one line that names the angle; the file keeps its
   value. A butt weld's 0 is a butt joint ("Stoß") and stays. Welded on
   both sides, θ = 75° has 180° - 75° = 105° on the other. On the leg of an
   angle (2025) every weld is computed at right angles, a butt weld's 0
   too. */
TEST(Weld, AnOpeningAngleComputedWithAnotherIsSaidGerechnetMit)
{
    EditionScope ed(EDITION_2010);
    struct Case { int type; double angle, used; const char* line; const char* shown; int angle_leg_2025 = 0; };
    const Case CASES[] = {
        {WELD_FILLET, 45.0, 60.0, "Öffnungswinkel " G_THETA_2 " = 45" G_DEGREE ", gerechnet mit " G_THETA_2 " = 60" G_DEGREE "\n",
         nullptr},
        {WELD_FILLET, 150.0, 120.0, "Öffnungswinkel " G_THETA_2 " = 150" G_DEGREE ", gerechnet mit " G_THETA_2 " = 120" G_DEGREE "\n",
         nullptr},
        {WELD_FILLET, 0.0, 90.0, "Öffnungswinkel " G_THETA_2 " = 0" G_DEGREE ", gerechnet mit " G_THETA_2 " = 90" G_DEGREE "\n", nullptr},
        {WELD_FILLET, 75.0, 75.0, nullptr, G_THETA_2 " = 75" G_DEGREE " / 105" G_DEGREE},
        {WELD_BUTT, 0.0, 0.0, nullptr, "Stoß"},
        {WELD_BUTT, 0.0, 90.0, "Öffnungswinkel " G_THETA_2 " = 0" G_DEGREE ", gerechnet mit " G_THETA_2 " = 90" G_DEGREE "\n",
         nullptr, 1},
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.angle));
        EditionScope row_edition(c.angle_leg_2025 ? EDITION_2025 : EDITION_2010);
        WeldComponentRecord r = Sample(0);
        r.angle_flag = c.angle_leg_2025;
        if (c.angle_leg_2025)
            r.leg = 2;
        r.weld.weld_type = c.type;
        if (c.type == WELD_BUTT)
            r.weld.full_penetration = 1;
        r.weld.angle = c.angle;
        WeldComponentRecord used;
        WeldNotes notes;
        Weld_In_Use(&r, &used, &notes);
        EXPECT_DOUBLE_EQ(used.weld.angle, c.used);
        EXPECT_EQ(notes.angle_taken, c.line != nullptr);
        PrintCapture cap;
        Weld_Print_Input(&r, cap.Stream(), 0);
        End_Print_List_Text(cap.Stream());
        const std::string text = cap.Text();
        if (c.line) {
            EXPECT_TRUE(Contains(text, c.line)) << text;
            EXPECT_EQ(Occurrences(text, G_THETA_2 " = "), 2u) << text;     /* stored and computed, once */
        } else {
            EXPECT_FALSE(Contains(text, "gerechnet mit")) << text;
        }
        if (c.shown) {
            EXPECT_TRUE(Contains(text, c.shown)) << text;
        }
        EXPECT_FALSE(c.type == WELD_FILLET && Contains(text, "Stoß")) << text;
        EXPECT_DOUBLE_EQ(r.weld.angle, c.angle);
    }
}

/* 2025 on the leg of an L120x10 (t = 10 mm): a throat of 12 mm typed is
   listed as typed and computed as 10 mm, said on a line of its own; 8 mm
   stays as it is, with no such line. */
TEST(Weld, AThroatAboveTheLegIsListedAsTypedAndComputedWithTheLeg)
{
    EditionScope ed(EDITION_2025);
    struct Case {
        double a;
        bool limited;
    };
    for (const Case& c : {Case{12.0, true}, Case{8.0, false}}) {
        WeldComponentRecord r = Sample(0);
        r.angle_flag = 1;
        r.leg = 2;
        r.weld.a = c.a;
        PrintCapture cap;
        Weld_Print_Input(&r, cap.Stream(), 0);
        End_Print_List_Text(cap.Stream());
        const std::string text = cap.Text();
        char typed[64];
        snprintf(typed, sizeof typed, "Nahtdicke a = %.1f mm", c.a);
        EXPECT_TRUE(Contains(text, typed)) << text;
        EXPECT_EQ(Contains(text, "a = 12.0 mm > t = 10.0 mm (Winkelschenkel), gerechnet mit a = 10.0 mm\n"),
                  c.limited)
            << text;
        EXPECT_DOUBLE_EQ(r.weld.a, c.a);
    }
}

/* A butt weld not flagged as fully penetrated, welded from one side with
   a = t_2 = 10 mm at 90°, is one: the check takes it, the print list says so
   and F_w,Rd = 0.9·f_u·t/γM2·l_w = 0.9·360·10/1.25·130 = 336.96 kN. With
   a = 9 mm it is a partial penetration beyond (t-Δt)/2 = (10-3)/2 = 3.5 mm:
   an input error. */
TEST(Weld, ButtWeldThroughThePlateIsFullyPenetrated)
{
    EditionScope ed(EDITION_2010);
    WeldComponentRecord r = Sample(0);
    r.weld.weld_type = WELD_BUTT;
    r.weld.full_penetration = 0;
    r.weld.a = 10;
    r.plate2.t = 10;
    PrintCapture check;
    ASSERT_EQ(Weld_Check(&r, check.Stream(), 0, 0), 0) << check.Text();
    int result = -1;
    const std::string text = Computed(&r, DETAIL_FULL, &result);
    EXPECT_EQ(result, 0) << text;
    EXPECT_NE(text.find("Die Naht ist durchgeschwei\xE1t (a = 10.0 mm)\n"), std::string::npos) << text;
    EXPECT_NEAR(r.F_w_Rd, 0.9 * 360 * 10 / 1.25 * 130, 0.01);
    EXPECT_EQ(r.weld.full_penetration, 0);
    r.weld.a = 9;
    EXPECT_EQ(Weld_Check(&r, nullptr, 0, 0), 1);

    /* a butt joint (0°) of plates 13 and 20 mm: the thinner plate's 13 mm
       is through; F_w,Rd = 0.9·360·13/1.25·130 = 438.05 kN */
    r.weld.angle = 0;
    r.plate2.t = 20;
    r.weld.a = 13;
    ASSERT_EQ(Weld_Check(&r, nullptr, 0, 0), 0);
    Computed(&r, DETAIL_STANDARD, &result);
    EXPECT_EQ(result, 0);
    EXPECT_NEAR(r.F_w_Rd, 0.9 * 360 * 13 / 1.25 * 130, 0.01);
}

/* A partially penetrated butt weld with a thin throat, a 0.05 mm (above
   the 0.01 the check refuses below), is computed with it: every line says
   0.05, none "0.1" (a throat not given) or "0 -> kein Check". The throat
   rule holds: a = 0.05 <= (t-Δt)/2 = (20 - 0.2·20)/2 = 8 mm (plate 2 of
   20 mm, welded from one side), and F_w,Rd = f_vw,d·a·l_w = 207.8·0.05·130
   = 1.35 kN. */
TEST(Weld, ThinPartialButtThroatIsSaidAsComputed)
{
    EditionScope ed(EDITION_2010);
    WeldComponentRecord r = Sample(0);
    r.weld.weld_type = WELD_BUTT;
    r.weld.full_penetration = 0;
    r.weld.a = 0.05;
    PrintCapture input;
    Weld_Print_Input(&r, input.Stream(), 0);
    End_Print_List_Text(input.Stream());
    const std::string text = input.Text() + Checked_And_Computed(&r);
    EXPECT_TRUE(Contains(text, "Nahtdicke a = 0.05 mm")) << text;
    EXPECT_TRUE(Contains(text, "nicht durchgeschwei\xE1t: Nahtdicke a = 0.05 mm < (t-" G_DELTA "t)/2 = 8.0 mm"))
        << text;
    EXPECT_FALSE(Contains(text, "a = 0.1 mm")) << text;
    EXPECT_FALSE(Contains(text, "kein Check")) << text;
    EXPECT_NEAR(r.F_w_Rd, F_VW_D * 0.05 * 130, 0.01);

    /* welded from one side on a plate of 3 mm (2025's least thickness),
       t-Δt = 3 - 3 = 0: no throat fits, a thin one is refused as well */
    EditionScope ed25(EDITION_2025);
    r.plate2.t = 3;
    PrintCapture check;
    EXPECT_EQ(Weld_Check(&r, check.Stream(), DETAIL_STANDARD, 0), 1) << check.Text();
    EXPECT_TRUE(Contains(check.Text(), "Nahtdicke a = 0.05 mm > (t-" G_DELTA "t)/2 = 0.0 mm")) << check.Text();
    Clear_Input_Errors();
}

/* A check or a computation never writes into the record what the edition,
   the German rules or a clamp give: for plates of a grade whose table
   values differ by edition and annex (S355: f_y,2 335 / 325; S460 N/NL:
   β_w 1.0 / 0.85), a weld side the component does not use, and a butt weld
   through the plate, the block after a run in context A, then B, then A
   again is the block as entered, and A's resistance comes back. */
TEST(Weld, ContextsLeaveTheStoredBlock)
{
    struct Spoil { const char* name; void (*set)(WeldComponentRecord*); };
    static const Spoil SPOILS[] = {
        { "S355 plates", [](WeldComponentRecord* r) { r->plate1.material.grade_index = 2; r->plate2.material.grade_index = 2; } },
        { "S460 N/NL plates", [](WeldComponentRecord* r) { r->plate1.material.grade_index = 7; r->plate2.material.grade_index = 7; } },
        { "weld side 2", [](WeldComponentRecord* r) { r->weld_side = 2; } },
        { "butt weld through", [](WeldComponentRecord* r) {
              r->weld.weld_type = WELD_BUTT; r->weld.a = 20; r->method = 1; } },
        { "angle, leg 2", [](WeldComponentRecord* r) { r->angle_flag = 1; r->leg = 2; r->weld.a = 12; } },
    };
    struct Context { int edition, na_de; };
    static const Context CONTEXTS[] = {
        { EDITION_2010, 0 }, { EDITION_2025, 0 }, { EDITION_2010, 1 }, { EDITION_2025, 1 } };
    for (const Spoil& spoil : SPOILS)
        for (const Context& a : CONTEXTS)
            for (const Context& b : CONTEXTS) {
                if (&a == &b)
                    continue;
                WeldComponentRecord r = Sample(0);
                spoil.set(&r);
                /* the record as the page leaves it: the grade's values of 2010 */
                {
                    EditionScope ed(EDITION_2010);
                    Check_Steel_Plate(&r.plate1, nullptr, 0, 0, "", NO_FIELD);
                    Check_Steel_Plate(&r.plate2, nullptr, 0, 0, "", NO_FIELD);
                }
                Weld_Prepare(&r);
                const std::string entered = Written(&r);
                auto run = [&r](const Context& c) {
                    EditionScope ed(c.edition);
                    Get_NAD_Record()->na_de_flag = c.na_de;
                    int result = Weld_Check(&r, nullptr, 0, 0);
                    if (result == 0)
                        result = Weld_Compute(&r, nullptr, 0);
                    Get_NAD_Record()->na_de_flag = 0;
                    return result;
                };
                const int first = run(a);
                const double F = r.F_w_Rd;
                run(b);
                EXPECT_EQ(run(a), first) << spoil.name;
                EXPECT_DOUBLE_EQ(r.F_w_Rd, F) << spoil.name << " " << a.edition << a.na_de << b.edition << b.na_de;
                EXPECT_EQ(Written(&r), entered) << spoil.name << " " << a.edition << a.na_de << b.edition << b.na_de;
            }
}

/* A throat the weld rules only warn about is said once in the list, by
   the check, with the EC 3 condition mark and the closing notice; the
   computation's own weld check does not say it again, and the proof
   stands. a_max = 0.7·t_min = 0.7·13 = 9.1 mm; NA-DE: a ≥ 5 mm where the
   thicker part is 30 mm or more. */
TEST(Weld, ThroatConditionSaidOnceByTheCheck)
{
    struct Case {
        const char* what;
        int annex;
        double t1, a;
        const char* line;
    };
    const Case CASES[] = {
        {"a above 0.7 t", ANNEX_STANDARD, 13.0, 30.0,
         "Nahtdicke a = 30.0 mm > a\xCE\\max\xCEr = 0.7\xCE/.\xCErt\xCE\\min\xCEr = 9.1 mm (Schwei\xE1technik, s. DIN 18800)"},
        {"NA-DE a below 5 mm on a 30 mm part", ANNEX_DE, 30.0, 4.0,
         "NA-DE: Blechdicke t\xCE\\max\xCEr \xF2 30 mm: Nahtdicke a = 4.0 mm < a\xCE\\min\xCEr = 5 mm"},
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.what);
        EditionScope ed(EDITION_2010);
        AnnexScope annex(c.annex);
        EC3_NOTICE_PENDING = 0;
        WeldComponentRecord r = Sample(0);
        r.plate1.t = c.t1;
        r.weld.a = c.a;
        const std::string text = Checked_And_Computed(&r);
        EXPECT_EQ(Occurrences(text, c.line), 1u) << text;
        EXPECT_TRUE(Contains(text, std::string(c.line) + " " + EC3_Condition_Markup() + "\n")) << text;
        EXPECT_FALSE(Contains(text, Error_Mark_Markup())) << text;
        EXPECT_EQ(EC3_NOTICE_PENDING, 1);
        EC3_NOTICE_PENDING = 0;
    }
}

/* A fillet weld shorter than 30 mm or 6 a (EN 1993-1-8 4.5.1(2)) is said
   once, by the check, with the EC 3 condition mark and the note under the
   weld's length; the computation does not say it again and still counts
   the weld (F_w,Rd = f_vw,d · a · l_eff, the rule refusing nothing). */
TEST(Weld, MinimumLengthSaidOnceByTheCheckUnderTheLength)
{
    struct Case {
        double a, l_w;
        const char* line;           /* null: the rule holds */
    };
    const Case CASES[] = {
        {30.0, 130.0, "wirksame Nahtl\x84nge l\xCE\\" "eff\xCEr = 130.0 mm < 6\xCE/.\xCEra = 180.0 mm: statisch nicht wirksam"},
        {4.0, 25.0, "wirksame Nahtl\x84nge l\xCE\\" "eff\xCEr = 25.0 mm < 30 mm: statisch nicht wirksam"},
        {4.0, 130.0, nullptr},
    };
    const long l_field = (long)(offsetof(WeldComponentRecord, weld) + offsetof(WeldRecord, l_w));
    for (const Case& c : CASES) {
        SCOPED_TRACE(std::to_string(c.a) + " " + std::to_string(c.l_w));
        EditionScope ed(EDITION_2010);
        AnnexScope annex(ANNEX_STANDARD);
        EC3_NOTICE_PENDING = 0;
        Clear_Input_Errors();
        WeldComponentRecord r = Sample(0);
        r.weld.a = c.a;
        r.weld.l_w = c.l_w;
        const std::string text = Checked_And_Computed(&r);
        EXPECT_EQ(Occurrences(text, "statisch nicht wirksam"), c.line ? 1u : 0u) << text;
        const double f_vw_d = 360.0 / (std::sqrt(3.0) * 0.8 * 1.25);
        EXPECT_NEAR(r.F_w_Rd, f_vw_d * c.a * c.l_w, 1.0);
        if (c.line) {
            EXPECT_TRUE(Contains(text, std::string(c.line) + " " + EC3_Condition_Markup() + "\n")) << text;
            ASSERT_NE(Input_Error_Text(l_field), nullptr);
            EXPECT_EQ(Input_Note_Is_Condition(l_field), 1);
            EXPECT_EQ(EC3_NOTICE_PENDING, 1);
        } else {
            EXPECT_EQ(Input_Error_Text(l_field), nullptr);
        }
        EC3_NOTICE_PENDING = 0;
    }
    Clear_Input_Errors();
}

}  // namespace
}  // namespace stahl_ec3_komponenten_weld_test
