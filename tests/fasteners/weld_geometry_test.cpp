#include "fasteners/weld.h"
#include "capture.h"
#include "platform/print_symbols.h"

#include <gtest/gtest.h>
#include <cmath>
#include <cstddef>
#include <string>

namespace fasteners_weld_geometry_test {
namespace {

class WeldGeometryTest : public ::testing::Test {
protected:
    void SetUp() override { Set_Edition(EDITION_2010); Set_NA_DE(0); Reset_Messages(); EC3_NOTICE_PENDING = 0; }
    void TearDown() override { Set_Edition(EDITION_2010); Set_NA_DE(0); EC3_NOTICE_PENDING = 0; }
};

static WeldRecord Fillet(double a)
{
    WeldRecord w;
    Init_Weld_Record(&w);
    w.a = a;
    w.l_w = 100;
    return w;
}

struct GeometryCase {
    const char* what;
    int edition, na_de, type, hollow, side;
    double a, t1, t2;
    int expected_result, expected_notice;
    const char* expected_text;   /* a part of the print-list text, or "" */
};

static const GeometryCase GEOMETRY_CASES[] = {
    { "2010 t1 3.5 < 4", EDITION_2010, 0, WELD_FILLET, 0, 0, 4, 3.5, 10, 1, 0,
      "Blechdicke t\xCE\\" "1\xCEr = 3.5 mm < 4.0 mm" },
    { "2010 hollow 3.0 >= 2.5", EDITION_2010, 0, WELD_FILLET, 1, 0, 3, 3.0, 3.0, 0, 0, "" },
    /* 2025: t_lim 3 mm; the throat 3 mm exceeds 0.7 * 3.5 (a warning only) */
    { "2025 t1 3.5 >= 3", EDITION_2025, 0, WELD_FILLET, 0, 0, 3, 3.5, 10, 0, 1,
      "Nahtdicke a = 3.0 mm > a\xCE\\max\xCEr" },
    { "a 2.5 below 3 mm", EDITION_2010, 0, WELD_FILLET, 0, 0, 2.5, 10, 10, 0, 1,
      "Nahtdicke a = 2.5 mm < a\xCE\\min\xCEr = 3 mm" },
    /* NA-DE: a_min = sqrt(20) - 0.5 = 3.97 */
    { "NA-DE t 20 a 3.5", EDITION_2010, 1, WELD_FILLET, 0, 0, 3.5, 20, 20, 0, 1,
      "t\xCE\\max\xCEr\xCE/1/2\xCEr - 0.5 = 3.97 mm" },
    { "NA-DE t 40 a 4", EDITION_2010, 1, WELD_FILLET, 0, 0, 4, 40, 40, 0, 1,
      "NA-DE: Blechdicke t\xCE\\max\xCEr \xF2 30 mm: Nahtdicke a = 4.0 mm < a\xCE\\min\xCEr = 5 mm" },
    /* a_max = 0.7 * 8 = 5.6 */
    { "t 8 a 6 warning", EDITION_2010, 0, WELD_FILLET, 0, 0, 6, 8, 12, 0, 1,
      "Nahtdicke a = 6.0 mm > a\xCE\\max\xCEr = 0.7\xCE/.\xCErt\xCE\\min\xCEr = 5.6 mm (Schwei\xE1technik, s. DIN 18800)" },
    /* the thinner part second: a_max = 0.7 * min(12, 8) = 5.6 */
    { "t 12 and 8 a 6 warning", EDITION_2010, 0, WELD_FILLET, 0, 0, 6, 12, 8, 0, 1,
      "Nahtdicke a = 6.0 mm > a\xCE\\max\xCEr = 0.7\xCE/.\xCErt\xCE\\min\xCEr = 5.6 mm (Schwei\xE1technik, s. DIN 18800)" },
    /* NA-DE with the thicker part second: t_max = max(10, 40) = 40 >= 30, a_min 5 */
    { "NA-DE t 10 and 40 a 4", EDITION_2010, 1, WELD_FILLET, 0, 0, 4, 10, 40, 0, 1,
      "NA-DE: Blechdicke t\xCE\\max\xCEr \xF2 30 mm: Nahtdicke a = 4.0 mm < a\xCE\\min\xCEr = 5 mm" },
    /* both sides, t 20: Δt = 0.2 * 20 = 4, (20 - 4) / 2 = 8 < 9 */
    { "butt both sides t 20 a 9", EDITION_2010, 0, WELD_BUTT, 0, 0, 9, 20, 20, 1, 0,
      "Nahtdicke a = 9.0 mm > (t-\xA3t)/2 = 8.0 mm, t = 20.0 mm, \xA3t = 4.0 mm" },
    { "butt both sides t 20 a 8", EDITION_2010, 0, WELD_BUTT, 0, 0, 8, 20, 20, 0, 0, "" },
    /* one side, t 10: Δt = 2, t - Δt = 8 */
    { "butt one side t 10 a 8.5", EDITION_2010, 0, WELD_BUTT, 0, 1, 8.5, 10, 10, 1, 0,
      "t-\xA3t = 8.0 mm, t = 10.0 mm, \xA3t = 2.0 mm" },
    /* both sides, t 12 <= 15: Δt = 3, (12 - 3) / 2 = 4.5 */
    { "butt both sides t 12 a 5", EDITION_2010, 0, WELD_BUTT, 0, 0, 5, 12, 12, 1, 0,
      "(t-\xA3t)/2 = 4.5 mm, t = 12.0 mm, \xA3t = 3.0 mm" },
};

TEST_F(WeldGeometryTest, TableOfRules)
{
    for (const GeometryCase& c : GEOMETRY_CASES) {
        Set_Edition(c.edition);
        Set_NA_DE(c.na_de);
        EC3_NOTICE_PENDING = 0;
        WeldRecord w = Fillet(c.a);
        w.weld_type = c.type;
        if (c.type == WELD_BUTT)
            w.angle = 0;
        CaptureStream cap;
        EXPECT_EQ(Check_Weld_Geometry(&w, c.t1, c.t2, c.side, c.hollow, cap.Stream(), 0, "", 0, nullptr), c.expected_result)
            << c.what;
        EXPECT_EQ(EC3_NOTICE_PENDING, c.expected_notice) << c.what;
        if (c.expected_text[0])
            EXPECT_TRUE(cap.Contains(c.expected_text)) << c.what << "\n" << cap.Text();
        else
            EXPECT_EQ(cap.Text(), "") << c.what;
    }
}

/* Each rule is written once from one format: its list line with the error
   mark (it refuses the weld) or with the EC 3 condition mark (it refuses
   nothing and leaves the pending notice), its box with the label, and its
   note under its field without the label; box and note read the list's
   symbols without mark-up. */
struct OneFormatCase {
    const char* what;
    int na_de, type, side;
    double a, t1, t2, slot_l;
    long field;                 /* where the note stands */
    int refuses;
    const char* line;           /* the list's text between label and mark */
    const char* note;           /* the box's text after the label, and the note */
};

/* The places of the weld record and of the two thicknesses in an owner's
   record; a's place follows from the weld's. */
static const WeldGeometryFields FIELDS = { 100, 8, 16 };
static const long A_FIELD = 100 + (long)offsetof(WeldRecord, a);
static const long SLOT_FIELD = 100 + (long)offsetof(WeldRecord, slot_l);

static const OneFormatCase ONE_FORMAT_CASES[] = {
    { "part 1 thinner than 4 mm", 0, WELD_FILLET, 0, 4, 3.5, 10, 0, 8, 1,
      "Blechdicke t\xCE\\" "1\xCEr = 3.5 mm < 4.0 mm", "Blechdicke t1 = 3.5 mm < 4.0 mm" },
    { "part 2 thinner than 4 mm", 0, WELD_FILLET, 0, 3, 10, 3.5, 0, 16, 1,
      "Blechdicke t\xCE\\" "2\xCEr = 3.5 mm < 4.0 mm", "Blechdicke t2 = 3.5 mm < 4.0 mm" },
    /* NA-DE: a >= 5 mm from t_max 30 mm on */
    { "NA-DE thick parts", 1, WELD_FILLET, 0, 4, 40, 40, 0, A_FIELD, 0,
      "NA-DE: Blechdicke t\xCE\\max\xCEr \xF2 30 mm: Nahtdicke a = 4.0 mm < a\xCE\\min\xCEr = 5 mm",
      "NA-DE: Blechdicke tmax \xF2 30 mm: Nahtdicke a = 4.0 mm < amin = 5 mm" },
    /* NA-DE: a_min = sqrt(20) - 0.5 = 3.97 mm */
    { "NA-DE root of t_max", 1, WELD_FILLET, 0, 3.5, 20, 20, 0, A_FIELD, 0,
      "NA-DE: Blechdicke t\xCE\\max\xCEr \xF2 3 mm: Nahtdicke a = 3.5 mm < a\xCE\\min\xCEr = "
      "t\xCE\\max\xCEr\xCE/1/2\xCEr - 0.5 = 3.97 mm",
      "NA-DE: Blechdicke tmax \xF2 3 mm: Nahtdicke a = 3.5 mm < amin = \xFBtmax - 0.5 = 3.97 mm" },
    /* a_max = 0.7 * 8 = 5.6 mm */
    { "maximum throat", 0, WELD_FILLET, 0, 6, 8, 12, 0, A_FIELD, 0,
      "Nahtdicke a = 6.0 mm > a\xCE\\max\xCEr = 0.7\xCE/.\xCErt\xCE\\min\xCEr = 5.6 mm (Schwei\xE1technik, s. DIN 18800)",
      "Nahtdicke a = 6.0 mm > amax = 0.7\xF9" "tmin = 5.6 mm (Schwei\xE1technik, s. DIN 18800)" },
    { "minimum throat 3 mm", 0, WELD_FILLET, 0, 2.5, 10, 10, 0, A_FIELD, 0,
      "Nahtdicke a = 2.5 mm < a\xCE\\min\xCEr = 3 mm", "Nahtdicke a = 2.5 mm < amin = 3 mm" },
    /* both sides, t 20: Δt = 0.2 * 20 = 4, (20 - 4)/2 = 8 mm */
    { "partial butt weld from both sides", 0, WELD_BUTT, 0, 9, 20, 20, 0, A_FIELD, 1,
      "nicht durchgeschwei\xE1t: Nahtdicke a = 9.0 mm > (t-\xA3t)/2 = 8.0 mm, t = 20.0 mm, \xA3t = 4.0 mm",
      "nicht durchgeschwei\xE1t: Nahtdicke a = 9.0 mm > (t-\xA3t)/2 = 8.0 mm, t = 20.0 mm, \xA3t = 4.0 mm" },
    /* one side, t 10: Δt = 0.2 * 10 = 2, t - Δt = 8 mm */
    { "partial butt weld from one side", 0, WELD_BUTT, 1, 8.5, 10, 10, 0, A_FIELD, 1,
      "nicht durchgeschwei\xE1t: Nahtdicke a = 8.5 mm > t-\xA3t = 8.0 mm, t = 10.0 mm, \xA3t = 2.0 mm",
      "nicht durchgeschwei\xE1t: Nahtdicke a = 8.5 mm > t-\xA3t = 8.0 mm, t = 10.0 mm, \xA3t = 2.0 mm" },
    { "slot no longer than wide", 0, WELD_SLOT, 0, 4, 10, 10, 20, SLOT_FIELD, 1,
      "Lochl\x84nge l = 20.0 mm \xF3 Schlitzdurchmesser d = 20.0 mm, l > d erforderlich",
      "Lochl\x84nge l = 20.0 mm \xF3 Schlitzdurchmesser d = 20.0 mm, l > d erforderlich" },
};

TEST_F(WeldGeometryTest, EachRuleWrittenOnceFromOneFormat)
{
    for (const OneFormatCase& c : ONE_FORMAT_CASES) {
        SCOPED_TRACE(c.what);
        Set_NA_DE(c.na_de);
        Reset_Messages();
        Clear_Input_Errors();
        EC3_NOTICE_PENDING = 0;
        WeldRecord w = Fillet(c.a);
        w.weld_type = c.type;
        if (c.type == WELD_BUTT)
            w.angle = 0;
        w.slot_d = 20;
        w.slot_l = c.slot_l;
        CaptureStream cap;
        EXPECT_EQ(Check_Weld_Geometry(&w, c.t1, c.t2, c.side, 0, cap.Stream(), 1, "Naht 1: ", 0, &FIELDS), c.refuses);
        const std::string mark = c.refuses ? Error_Mark_Markup() : EC3_Condition_Markup();
        EXPECT_EQ(cap.Text(), std::string("Naht 1: ") + c.line + " " + mark + "\n");
        EXPECT_EQ(EC3_NOTICE_PENDING, c.refuses ? 0 : 1);
        ASSERT_EQ(Message_Count(), 1);
        ASSERT_EQ(kwvtest::Messages()[0].lines.size(), 1u);
        EXPECT_EQ(kwvtest::Messages()[0].lines[0], std::string("Naht 1: ") + c.note);
        ASSERT_EQ(Input_Error_Count(), 1);
        ASSERT_NE(Input_Error_Text(c.field), nullptr);
        EXPECT_STREQ(Input_Error_Text(c.field), c.note);
        EXPECT_EQ(Input_Note_Is_Condition(c.field), c.refuses ? 0 : 1);
    }
    Clear_Input_Errors();
}

/* A rule that holds writes its line with the ok mark only where the
   satisfied rules are printed, and neither box nor note. */
TEST_F(WeldGeometryTest, RuleThatHoldsIsPrintedOnRequestOnly)
{
    Set_NA_DE(1);
    for (int satisfied : {0, 1}) {
        Reset_Messages();
        Clear_Input_Errors();
        WeldRecord w = Fillet(5);
        CaptureStream cap;
        EXPECT_EQ(Check_Weld_Geometry(&w, 40, 40, 0, 0, cap.Stream(), 1, "", satisfied, &FIELDS), 0);
        EXPECT_EQ(cap.Contains(std::string("a = 5.0 mm ") + G_GE + " a\xCE\\min\xCEr = 5 mm  " + Condition_Ok_Markup() +
                               "\n"),
                  satisfied == 1)
            << cap.Text();
        EXPECT_EQ(Message_Count(), 0);
        EXPECT_EQ(Input_Error_Count(), 0);
    }
}

TEST_F(WeldGeometryTest, AngleAndFillerAndHoles)
{
    WeldRecord w = Fillet(4);
    w.angle = 45;
    Check_Weld_Geometry(&w, 10, 10, 0, 0, nullptr, 0, "", 0, nullptr);
    EXPECT_EQ(w.angle, 60.0);
    w.angle = 0;
    Check_Weld_Geometry(&w, 10, 10, 0, 0, nullptr, 0, "", 0, nullptr);
    EXPECT_EQ(w.angle, 90.0);
    w.angle = 150; w.filler_index = 2;
    Check_Weld_Geometry(&w, 10, 10, 0, 0, nullptr, 0, "", 0, nullptr);
    EXPECT_EQ(w.angle, 120.0);
    EXPECT_EQ(w.f_u_fm, 770.0);

    w.weld_type = WELD_PLUG; w.slot_d = 20; w.slot_l = 10; w.angle = 30;
    CaptureStream cap;
    EXPECT_EQ(Check_Weld_Geometry(&w, 10, 10, 0, 0, cap.Stream(), 0, "", 0, nullptr), 0);
    EXPECT_EQ(w.slot_l, 20.0);
    EXPECT_EQ(w.angle, 90.0);
    EXPECT_EQ(cap.Text(), "Lochl\x84nge l = 10.0 mm < Lochdurchmesser d  \x88  l = d\n");

    w.weld_type = WELD_SLOT; w.slot_d = 20; w.slot_l = 20;
    EXPECT_EQ(Check_Weld_Geometry(&w, 10, 10, 0, 0, nullptr, 0, "", 0, nullptr), 1);
}

TEST_F(WeldGeometryTest, MinimumLength)
{
    /* l_eff >= 30 mm and >= 6 a */
    EXPECT_EQ(Check_Weld_Min_Length(WELD_FILLET, 0, 4, 25, nullptr, 0, "", 0, NO_FIELD), 1);
    EXPECT_EQ(Check_Weld_Min_Length(WELD_FILLET, 0, 8, 40, nullptr, 0, "", 0, NO_FIELD), 1);
    EXPECT_EQ(Check_Weld_Min_Length(WELD_FILLET, 0, 5, 30, nullptr, 0, "", 0, NO_FIELD), 0);
    EXPECT_EQ(Check_Weld_Min_Length(WELD_BUTT, 1, 8, 20, nullptr, 0, "", 0, NO_FIELD), 0);
    EXPECT_EQ(Check_Weld_Min_Length(WELD_SLOT, 0, 8, 20, nullptr, 0, "", 0, NO_FIELD), 0);
    EXPECT_EQ(Check_Weld_Min_Length(WELD_FILLET, 0, 8, 0, nullptr, 0, "", 0, NO_FIELD), 0);
}

/* A weld shorter than its minimum is a condition, written once through the
   condition's writer: the list line with the condition mark (the pending
   EC 3 notice set), the box and the note under the field, one text; a rule
   that holds writes nothing unless the satisfied rules are printed. */
TEST_F(WeldGeometryTest, MinimumLengthIsAConditionNotedUnderItsField)
{
    const long L_FIELD = 24;
    const std::string SHORT = ": statisch nicht wirksam";
    struct Case { double a, l_eff; int satisfied; const char* line; const char* note; };
    const Case CASES[] = {
        /* 6 a = 48 mm */
        {8, 40, 0, "wirksame Nahtl\x84nge l\xCE\\" "eff\xCEr = 40.0 mm < 6\xCE/.\xCEra = 48.0 mm: statisch nicht wirksam",
         "wirksame Nahtl\x84nge leff = 40.0 mm < 6\xF9" "a = 48.0 mm: statisch nicht wirksam"},
        {4, 25, 0, "wirksame Nahtl\x84nge l\xCE\\" "eff\xCEr = 25.0 mm < 30 mm: statisch nicht wirksam",
         "wirksame Nahtl\x84nge leff = 25.0 mm < 30 mm: statisch nicht wirksam"},
        {5, 30, 0, nullptr, nullptr},
        {5, 30, 1, nullptr, nullptr},
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(std::to_string(c.a) + " " + std::to_string(c.l_eff));
        Clear_Input_Errors();
        Reset_Messages();
        EC3_NOTICE_PENDING = 0;
        CaptureStream cap;
        Check_Weld_Min_Length(WELD_FILLET, 0, c.a, c.l_eff, cap.Stream(), 1, "", c.satisfied, L_FIELD);
        if (c.line) {
            EXPECT_EQ(cap.Text(), std::string(c.line) + " " + EC3_Condition_Markup() + "\n");
            ASSERT_NE(Input_Error_Text(L_FIELD), nullptr);
            EXPECT_STREQ(Input_Error_Text(L_FIELD), c.note);
            EXPECT_EQ(Input_Note_Is_Condition(L_FIELD), 1);
            EXPECT_EQ(Message_Count(), 1);
            EXPECT_EQ(EC3_NOTICE_PENDING, 1);
        } else {
            EXPECT_EQ(cap.Contains(SHORT), false) << cap.Text();
            EXPECT_EQ(cap.Contains(Condition_Ok_Markup()), c.satisfied == 1) << cap.Text();
            EXPECT_EQ(Input_Error_Count(), 0);
            EXPECT_EQ(Message_Count(), 0);
        }
    }
    Clear_Input_Errors();
    Reset_Messages();
    EC3_NOTICE_PENDING = 0;
}

TEST_F(WeldGeometryTest, Defaults)
{
    WeldRecord w;
    Set_Weld_Record_Defaults(&w);
    EXPECT_EQ(w.weld_type, WELD_FILLET);
    EXPECT_EQ(w.a, 4.0);
    EXPECT_EQ(w.l_w, 130.0);
    EXPECT_EQ(w.angle, 90.0);
    EXPECT_EQ(w.full_length, 1);
    EXPECT_EQ(w.f_u_fm, 500.0);   /* filler index 0 of the catalogue */
}

/* An oblique partially penetrated butt weld counts the second part with its
   cut t_2/sin θ: θ 60°, t_2 10 mm give t = 10/sin 60° = 11.55 mm, welded from
   both sides Δt = 3 mm (t <= 15), t - Δt = 8.55 mm and a <= (t-Δt)/2 = 4.27
   mm; with t_2 itself the limit would be (10 - 3)/2 = 3.5 mm. */
TEST_F(WeldGeometryTest, ObliqueButtWeldTakesTheCutOfThePart)
{
    const double t = 10.0 / std::sin(60.0 * M_PI / 180.0);
    EXPECT_NEAR(t - 3.0, 8.55, 0.005);
    struct ThroatCase { double a; int result; };
    static const ThroatCase CASES[] = { { 4.0, 0 }, { 4.5, 1 } };
    for (const ThroatCase& c : CASES) {
        WeldRecord w = Fillet(c.a);
        w.weld_type = WELD_BUTT;
        w.angle = 60;
        CaptureStream cap;
        EXPECT_EQ(Check_Weld_Geometry(&w, 20, 10, 0, 0, cap.Stream(), 0, "", 1, nullptr), c.result) << c.a;
        EXPECT_TRUE(cap.Contains("(t-\xA3t)/2 = 4.3 mm, t = 11.5 mm, \xA3t = 3.0 mm")) << c.a << "\n" << cap.Text();
    }
}

}  // namespace
}  // namespace fasteners_weld_geometry_test
