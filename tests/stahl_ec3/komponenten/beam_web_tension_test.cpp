/*
 * Checks the tension resistance of a beam web against values worked out by hand, along with the
 * weld check, the printed text and the stored block. Most tests start from the record built by
 * Given, change a few fields, pass it through Beam_Web_Tension_Check and then compute through
 * Computed, which returns the captured print while the resistance stays in the record's F_t_wb_Rd.
 * The input notes and EC3_NOTICE_PENDING outlive a single call, so the tests that read them clear
 * them by hand. The storage tests pit the product's writer and reader against Block_Of_Version, a
 * second writer that can also produce older blocks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <string>

#include "base/edition.h"
#include "stahl_ec3/job.h"
#include "stahl_ec3/komponenten/beam_web_tension.h"
#include "stahl_ec3/komponenten/block_text.h"
#include "stahl_ec3/komponenten/checked_lines.h"
#include "stahl_ec3/komponenten/input_errors.h"
#include "stahl_ec3/prtctrl.h"
#include "stahl_ec3/verdict.h"
#include "support/print_capture.h"
#include "support/edition_scope.h"

namespace stahl_ec3_komponenten_beam_web_tension_test {
namespace {

namespace {

/* A running-text line as the writer puts it: one leading blank. */
bool Has_Line(const std::string& text, const std::string& line)
{
    // The closing newline makes the match fail when the printed line goes on. A line expected to
    // end in "179.05 kN" is thus not found at full detail, where the yield strength follows on the
    // same line.
    return Contains(text, " " + line + "\n");
}

/* Given values: t_wb 8, b_eff,t,wb 100, S235, user factors γM0 1.05, γM2 1.25
   (γM0 not 1, so that a lost division by it shows). */
BeamWebTensionRecord Given()
{
    BeamWebTensionRecord r;
    Beam_Web_Tension_Init(&r);
    // With 0 the factors below stand as typed. InputProtocol shows the other case: after switching
    // to 1 and calling Beam_Web_Tension_Prepare, 1.05 is printed as 1.00.
    r.std_factors = 0;
    r.gamma_M0 = 1.05;
    r.gamma_M2 = 1.25;
    r.profile_flag = 0;
    r.t_wb = 8.0;
    r.b_eff = 100.0;
    Set_Default_Steel_Material(&r.material);
    return r;
}

/* F_t,wb,Rd = b_eff,t,wb t_wb f_y / γM0 */
const double F_WEB = 100.0 * 8.0 * 235.0 / 1.05;                          /* 179.05 kN */
/* f_vw,d = (f_u/√3) / (β_w γM2), S235 f_u 360, β_w 0.8 */
const double F_VW_D = 360.0 / (std::sqrt(3.0) * 0.8 * 1.25);            /* 207.85 N/mm² */

// Hands back two results besides the text: the return code through result, and the resistance in
// r->F_t_wb_Rd. The caller therefore passes its own record and reads the force from it afterwards.
std::string Computed(BeamWebTensionRecord* r, int detail, int* result)
{
    PrintCapture cap;
    *result = Beam_Web_Tension_Compute(r, cap.Stream(), detail);
    // The list is ended before the capture is read, so that the text compared is the finished one.
    End_Print_List_Text(cap.Stream());
    return cap.Text();
}

// Prints the input alone, without a check or computation, so a test sees the record's fields as
// they stand at that moment.
std::string Printed_Input(BeamWebTensionRecord* r)
{
    PrintCapture cap;
    Beam_Web_Tension_Print_Input(r, cap.Stream(), 0);
    End_Print_List_Text(cap.Stream());
    return cap.Text();
}

} // namespace

TEST(BeamWebTension, WebResistanceOverTheEffectiveWidth)
{
    // The edition is set before anything else because results depend on it: the same record with a
    // filler metal gives different forces under 2010 and 2025.
    EditionScope ed(EDITION_2010);
    BeamWebTensionRecord r = Given();
    // A return of 0 means the record can be computed. The stream may be null when a test wants
    // only the verdict and not the messages.
    ASSERT_EQ(Beam_Web_Tension_Check(&r, nullptr, 0, 0), 0);
    int result = -1;
    std::string text = Computed(&r, DETAIL_STANDARD, &result);
    EXPECT_EQ(result, 0);
    EXPECT_NEAR(r.F_t_wb_Rd, F_WEB, 1e-6);
    EXPECT_TRUE(Has_Line(text, "wirksame Breite b\xCE\\" "eff,t,wb\xCEr = 100.0 mm  (l\xCE\\" "eff\xCEr aus Gk 5)")) << text;
    EXPECT_TRUE(Has_Line(text, "Tragf\x84higkeit eines Tr\x84gerstegs mit Zugbeanspruchung")) << text;
    EXPECT_TRUE(Has_Line(text, "F\xCE\\t,wb,Rd\xCEr = b\xCE\\" "eff,t,wb\xCEr\xCE/.\xCErt\xCE\\wb\xCEr\xCE/.\xCErf\xCE\\y,wb\xCEr"
                               " / \xC0\xCE\\M0\xCEr = 179.05 kN")) << text;
    // The weld switch has not been turned on, so no word about welds may appear, not even that
    // they do not govern.
    EXPECT_FALSE(Contains(text, "Schwei\xE1")) << text;

    // The same record is computed again at another level of detail. Full detail adds a heading, a
    // longer wording for the width and the yield strength behind the result.
    text = Computed(&r, DETAIL_FULL, &result);
    EXPECT_TRUE(Has_Line(text, "\xCEHwirksame Breite")) << text;
    EXPECT_TRUE(Has_Line(text, "wirksame Breite des Tr\x84gerstegs mit Zugbeanspruchung b\xCE\\" "eff,t,wb\xCEr = 100.0 mm"
                               "  (l\xCE\\" "eff\xCEr aus Gk 5)")) << text;
    EXPECT_TRUE(Has_Line(text, "F\xCE\\t,wb,Rd\xCEr = b\xCE\\" "eff,t,wb\xCEr\xCE/.\xCErt\xCE\\wb\xCEr\xCE/.\xCErf\xCE\\y,wb\xCEr"
                               " / \xC0\xCE\\M0\xCEr = 179.05 kN,  f\xCE\\y,wb\xCEr = 235.0 N/mm\xFD")) << text;
    text = Computed(&r, DETAIL_MINIMAL, &result);
    EXPECT_FALSE(Contains(text, "wirksame Breite")) << text;
    // The level of detail changes the print but not the force: the minimal run must leave the same
    // 179.05 kN in the record.
    EXPECT_NEAR(r.F_t_wb_Rd, F_WEB, 1e-6);
}

/* The web's thickness takes the strength of its band: S235 at t_wb 45 mm
   lies in 40 < t <= 80 with f_y 215 (whatever the throat, here 5 mm with
   the welds off): F_t,wb,Rd = 100·45·215/1.05 = 921.43 kN. */
TEST(BeamWebTension, TheWebsThicknessDecidesItsStrengthBand)
{
    EditionScope ed(EDITION_2010);
    BeamWebTensionRecord r = Given();
    r.t_wb = 45.0;
    r.welds = 0;
    // A throat is stored while the switch is off, so it must not influence the band or bring in a
    // weld limit.
    r.a_w = 5.0;
    ASSERT_EQ(Beam_Web_Tension_Check(&r, nullptr, 0, 0), 0);
    int result = -1;
    const std::string text = Computed(&r, DETAIL_FULL, &result);
    EXPECT_EQ(result, 0) << text;
    // Had the strength of the thinner band been kept, the result would be 100·45·235/1.05 =
    // 1007.14 kN, far outside the tolerance of 0.01 N.
    EXPECT_NEAR(r.F_t_wb_Rd, 100.0 * 45.0 * 215.0 / 1.05, 0.01) << text;      /* 921.43 kN */
}

/* Fillet welds a_w 4 on both sides: F_t,w,Rd = 2 f_vw,d a b = 166.28 kN governs. */
TEST(BeamWebTension, FilletWeldsLimitTheResistance)
{
    EditionScope ed(EDITION_2010);
    BeamWebTensionRecord r = Given();
    r.welds = 1;
    r.a_w = 4.0;
    ASSERT_EQ(Beam_Web_Tension_Check(&r, nullptr, 0, 0), 0);
    int result = -1;
    std::string text = Computed(&r, DETAIL_STANDARD, &result);
    EXPECT_EQ(result, 0);
    // The smaller of web and weld resistance is stored: the web alone would carry 179.05 kN, the
    // two fillets 2·207.85·4·100 N = 166.28 kN.
    EXPECT_NEAR(r.F_t_wb_Rd, 2.0 * F_VW_D * 4.0 * 100.0, 1e-6);
    EXPECT_TRUE(Has_Line(text, "Zugtragf\x84higkeit der Schwei\xE1n\x84hte:  F\xCE\\t,w,Rd\xCEr = 2\xCE/.\xCErf\xCE\\vw,d\xCEr"
                               "\xCE/.\xCEra\xCE/.\xCErb\xCE\\" "eff,t\xCEr = 166.28 kN")) << text;
    EXPECT_TRUE(Has_Line(text, "Gesamttragf\x84higkeit des Blechs:  F\xCE\\t,wb,Rd\xCEr = F\xCE\\t,w,Rd\xCEr = 166.28 kN " +
                               std::string(Warning_Mark_Markup()))) << text;

    text = Computed(&r, DETAIL_FULL, &result);
    // Full detail appends throat and width to the weld line, so only its tail is compared here.
    EXPECT_TRUE(Contains(text, " = 166.28 kN,  a = 4.0 mm,  b\xCE\\" "eff,t\xCEr = 100.0 mm\n")) << text;
    text = Computed(&r, DETAIL_MINIMAL, &result);
    EXPECT_TRUE(Has_Line(text, "Zugtragf\x84higkeit der Schwei\xE1n\x84hte:  F\xCE\\t,w,Rd\xCEr = 166.28 kN")) << text;
    // At minimal detail the total ends right after "kN", without the warning mark that follows it
    // at standard detail.
    EXPECT_TRUE(Has_Line(text, "Gesamttragf\x84higkeit des Blechs:  F\xCE\\t,wb,Rd\xCEr = F\xCE\\t,w,Rd\xCEr = 166.28 kN")) << text;
    EXPECT_FALSE(Contains(text, "Scherfestigkeit")) << text;        /* the weld routines get no stream */
}

/* "Schweißnähte berücksichtigen" with a throat of 0: the resistance is
   the web's alone, F = b_eff t_wb f_y / γM0, higher than with any weld,
   so the list says as a condition (with the EC 3 notice) that the welds
   are not checked, and the page says it under a_w in the same words. */
TEST(BeamWebTension, WeldsToBeConsideredWithoutAThroatAreSaidUnderTheThroat)
{
    EditionScope ed(EDITION_2010);
    // Notes are filed under the byte offset of the field in the record, so the offset of a_w is
    // the key for finding what was said about the throat.
    const long THROAT = (long)offsetof(BeamWebTensionRecord, a_w);
    // A null note stands for a case in which nothing may be said; F is the resistance expected in
    // N.
    struct Case { int welds; double a_w; const char* note; double F; };
    const Case CASES[] = {
        {1, 0.0, "aw = 0.0 mm: Schweißnähte bei der Zugtragfähigkeit nicht nachgewiesen", F_WEB},
        /* up to 0.1 mm no throat either, said as stored */
        {1, 0.05, "aw = 0.05 mm: Schweißnähte bei der Zugtragfähigkeit nicht nachgewiesen", F_WEB},
        {1, 0.1, "aw = 0.1 mm: Schweißnähte bei der Zugtragfähigkeit nicht nachgewiesen", F_WEB},
        {0, 0.0, nullptr, F_WEB},
        {1, 4.0, nullptr, 2.0 * F_VW_D * 4.0 * 100.0},
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(std::to_string(c.welds) + " " + std::to_string(c.a_w));
        BeamWebTensionRecord r = Given();
        r.welds = c.welds;
        r.a_w = c.a_w;
        int checked = -1;
        const std::string list = Checked_Lines(Beam_Web_Tension_Check, &r, &checked);
        EXPECT_EQ(checked, 0);
        // One comparison serves both kinds of case. With a note its exact words must be in the
        // list; without one the general phrase must be missing, whatever throat it might name.
        EXPECT_EQ(Contains(list, c.note ? c.note : "nicht nachgewiesen"), c.note != nullptr) << list;
        EXPECT_EQ(EC3_NOTICE_PENDING, c.note ? 1 : 0);
        // The flag is global, so it is put back by hand; otherwise the 1 from a noted case could
        // be taken for the result of the next one.
        EC3_NOTICE_PENDING = 0;
        if (c.note) {
            EXPECT_STREQ(Input_Error_Text(THROAT), c.note);
            // The note is a condition and not an error, which fits the check returning 0: the
            // record is still computed, with the stated limitation.
            EXPECT_EQ(Input_Note_Is_Condition(THROAT), 1);
        } else {
            // The loop does not clear the notes between cases, so this also shows that the note
            // left by an earlier case has gone once the next record is checked.
            EXPECT_EQ(Input_Error_Text(THROAT), nullptr);
        }
        // The input print treats a switch that is off and a throat up to 0.1 mm alike: welds 1
        // with 0.05 mm prints the sentence, welds 1 with 4 mm does not.
        EXPECT_EQ(Has_Line(Printed_Input(&r), "Die Schweißnähte werden bei Ermittlung der Zugtragfähigkeit nicht "
                                               "berücksichtigt."),
                  !(c.welds && c.a_w > 0.1));
        int result = -1;
        Computed(&r, DETAIL_STANDARD, &result);
        EXPECT_EQ(result, 0);
        // A throat of 0.1 mm taken as a real weld would limit the force to 2·207.85·0.1·100 N =
        // 4.16 kN. Expecting the web's 179.05 kN shows that it is left out.
        EXPECT_NEAR(r.F_t_wb_Rd, c.F, 1e-6);
    }
    // The notes are shared by the whole program, so they are removed before other tests count or
    // read them.
    Clear_Input_Errors();
}

/* A user steel keeps the β_w of the grade picked before "Vorgabe"
   (S235: 0.80). f_y 355, f_u 490 typed: the welds read 0.80, which the
   input and the weld's line name; f_u 490 is S355's row of EN 1993-1-8
   Table 4.1 (0.90), a condition noted under β_w. The row is the grade of
   the nearest f_u, the first on a tie: 365 lies as near to S235 (360) as
   to S275 M/ML (370), 366 nearer to S275 M/ML (0.85). */
TEST(BeamWebTension, AUserSteelsCorrelationFactorIsNamedAndItsRowSaid)
{
    EditionScope ed(EDITION_2010);
    // β_w sits in a struct inside the record, so its key is the offset of the material plus the
    // offset within the material.
    const long BETA_W = (long)offsetof(BeamWebTensionRecord, material) + (long)offsetof(SteelMaterial, beta_w);
    struct Case { double f_y, f_u, beta_w; const char* row; double F; };
    const double A_B = 4.0 * 100.0;       /* a_w b_eff,t */
    // A null row means that the typed β_w already agrees with the row of the nearest f_u. The
    // forces lie below the web's in each case, for instance 226.32 kN against 355·800/1.05 =
    // 270.48 kN in the first, so the welds govern and β_w shows in the result.
    const Case CASES[] = {
        {355.0, 490.0, 0.80, "S355 mit \xBBw = 0.90", 2.0 * 490.0 / (std::sqrt(3.0) * 0.80 * 1.25) * A_B},
        {355.0, 490.0, 0.90, nullptr, 2.0 * 490.0 / (std::sqrt(3.0) * 0.90 * 1.25) * A_B},
        {235.0, 365.0, 0.80, nullptr, 2.0 * 365.0 / (std::sqrt(3.0) * 0.80 * 1.25) * A_B},
        {235.0, 366.0, 0.80, "S275 M/ML mit \xBBw = 0.85", 2.0 * 366.0 / (std::sqrt(3.0) * 0.80 * 1.25) * A_B},
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(std::to_string(c.f_u) + " " + std::to_string(c.beta_w));
        BeamWebTensionRecord r = Given();
        r.welds = 1;
        r.a_w = 4.0;
        r.material.user_values = 1;
        // The three strength bands get the same value, so the thickness of the web has no say in
        // which strength is used.
        r.material.f_y1 = r.material.f_y2 = r.material.f_y3 = c.f_y;
        r.material.f_u1 = r.material.f_u2 = r.material.f_u3 = c.f_u;
        r.material.beta_w = c.beta_w;
        int checked = -1;
        const std::string list = Checked_Lines(Beam_Web_Tension_Check, &r, &checked);
        EXPECT_EQ(checked, 0);
        EXPECT_EQ(Contains(list, "Korrelationsbeiwert"), c.row != nullptr) << list;
        EXPECT_EQ(EC3_NOTICE_PENDING, c.row ? 1 : 0);
        EC3_NOTICE_PENDING = 0;
        if (c.row) {
            EXPECT_TRUE(Contains(list, c.row)) << list;
            ASSERT_NE(Input_Error_Text(BETA_W), nullptr);
            EXPECT_EQ(Input_Note_Is_Condition(BETA_W), 1);
        } else {
            EXPECT_EQ(Input_Error_Text(BETA_W), nullptr);
        }
        char beta[64];
        snprintf(beta, sizeof beta, "Korrelationsbeiwert f\x81r Kehln\x84hte \xBB\xCE\\w\xCEr = %.2f", c.beta_w);
        EXPECT_TRUE(Contains(Printed_Input(&r), beta)) << Printed_Input(&r);
        int result = -1;
        const std::string text = Computed(&r, DETAIL_STANDARD, &result);
        EXPECT_EQ(result, 0);
        EXPECT_NEAR(r.F_t_wb_Rd, c.F, 1e-6);
        // The strength is worked out with the typed β_w and not with that of the suggested row:
        // for f_u 490 and 0.80 it is 490/(√3·0.80·1.25) = 282.9 N/mm², although the note names
        // 0.90.
        snprintf(beta, sizeof beta, "\xCE\\M2\xCEr) = %.1f N/mm\xFD,  \xBB\xCE\\w\xCEr = %.2f\n",
                 c.f_u / (std::sqrt(3.0) * c.beta_w * 1.25), c.beta_w);
        EXPECT_TRUE(Contains(text, beta)) << text;
    }
    Clear_Input_Errors();

    /* a listed grade's β_w is named by the grade: neither line changes */
    BeamWebTensionRecord listed = Given();
    // The welds are switched on here too, so a missing β_w in the two prints comes from the listed
    // grade and not from a skipped weld check.
    listed.welds = 1;
    listed.a_w = 4.0;
    EXPECT_FALSE(Contains(Printed_Input(&listed), "Korrelationsbeiwert"));
    int result = -1;
    EXPECT_FALSE(Contains(Computed(&listed, DETAIL_STANDARD, &result), "\xBB\xCE\\w\xCEr = 0.80"));
}

// Covers the branch in which the web stays decisive: the weld line is still printed but marked as
// not governing, and no total follows it.
TEST(BeamWebTension, WeldsThatDoNotGovernAreNamedSo)
{
    EditionScope ed(EDITION_2010);
    /* a_w 7.995 lies within 0.01 of t_wb: a full-penetration weld,
       f_sw,d a b = 0.9·360/1.25·8·100 = 207.36 kN */
    BeamWebTensionRecord r = Given();
    r.welds = 1;
    // The printed 207.36 kN shows that the throat is raised to the full 8 mm for the computation;
    // with 7.995 mm the butt weld would give 207.23 kN.
    r.a_w = 7.995;
    ASSERT_EQ(Beam_Web_Tension_Check(&r, nullptr, 0, 0), 0);
    EXPECT_EQ(r.a_w, 7.995);                /* kept: computed as the butt weld */
    int result = -1;
    std::string text = Computed(&r, DETAIL_STANDARD, &result);
    EXPECT_EQ(result, 0);
    EXPECT_NEAR(r.F_t_wb_Rd, F_WEB, 1e-6);
    EXPECT_TRUE(Has_Line(text, "Zugtragf\x84higkeit der Schwei\xE1n\x84hte:  F\xCE\\t,w,Rd\xCEr = f\xCE\\sw,d\xCEr\xCE/.\xCEr"
                               "a\xCE/.\xCErb\xCE\\" "eff,t\xCEr = 207.36 kN  (\xF2 179.05 kN, nicht ma\xE1gebend)")) << text;
    EXPECT_TRUE(Contains(text, "durchgeschwei\xE1ten Stumpfnaht")) << text;
    EXPECT_FALSE(Contains(text, "Gesamt")) << text;

    /* fillet welds as strong as the web, within 0.01 N: the web value stays */
    r = Given();
    r.welds = 1;
    // Solves the fillet formula for the throat that equals the web's resistance, about 4.307 mm.
    // The added 1e-9 mm lifts the weld force by some 0.00004 N, far less than the 0.01 N that
    // counts as equal.
    r.a_w = F_WEB / (2.0 * F_VW_D * 100.0) + 1e-9;
    ASSERT_EQ(Beam_Web_Tension_Check(&r, nullptr, 0, 0), 0);
    text = Computed(&r, DETAIL_STANDARD, &result);
    // Compared exactly, so that the web's own value is shown to be kept and not the nearly equal
    // one from the welds.
    EXPECT_EQ(r.F_t_wb_Rd, F_WEB);
    EXPECT_TRUE(Contains(text, " = 179.05 kN  (\xF2 179.05 kN, nicht ma\xE1gebend)\n")) << text;
}

TEST(BeamWebTension, NegativeWidthEndsWithNegativeResistance)
{
    EditionScope ed(EDITION_2010);
    BeamWebTensionRecord r = Given();
    r.b_eff = -50.0;
    ASSERT_EQ(Beam_Web_Tension_Check(&r, nullptr, 0, 0), 0);
    int result = -1;
    std::string text = Computed(&r, DETAIL_STANDARD, &result);
    // The width passes the check, so it is the computation that reports the failure. It returns 1,
    // yet still stores the force: -50·8·235/1.05 N = -89.52 kN.
    EXPECT_EQ(result, 1);
    EXPECT_NEAR(r.F_t_wb_Rd, -50.0 * 8.0 * 235.0 / 1.05, 1e-6);
    EXPECT_TRUE(Has_Line(text, "\xCEHWiderstand < 0 " + std::string(Error_Mark_Markup()))) << text;
}

/* A width below 0 (only a file holds one) passes the check and leaves a
   resistance below 0: the page notes the width, and only below 0. */
TEST(BeamWebTension, ANegativeWidthIsNotedUnderTheWidth)
{
    EditionScope ed(EDITION_2010);
    const long WIDTH = (long)offsetof(BeamWebTensionRecord, b_eff);
    struct Case { double b_eff; const char* note; };
    // The note shows the width with one decimal, so -0.02 appears as 0.0 without a sign. The small
    // positive width draws no note, which puts the limit at zero for these values.
    const Case CASES[] = {
        {-50.0, "beff,t,wb = -50.0 mm, > 0 erforderlich (sonst Widerstand < 0)"},
        {-0.02, "beff,t,wb = 0.0 mm, > 0 erforderlich (sonst Widerstand < 0)"},
        {0.02, nullptr},
        {100.0, nullptr},
    };
    for (const Case& c : CASES) {
        BeamWebTensionRecord r = Given();
        r.b_eff = c.b_eff;
        // Cleared before the check, so that the count below belongs to this width alone.
        Clear_Input_Errors();
        EXPECT_EQ(Beam_Web_Tension_Check(&r, nullptr, 0, 0), 0) << c.b_eff;
        if (!c.note) {
            EXPECT_EQ(Input_Error_Count(), 0) << c.b_eff;
            continue;
        }
        EXPECT_EQ(Input_Error_Count(), 1) << c.b_eff;
        const char* note = Input_Error_Text(WIDTH);
        ASSERT_NE(note, nullptr) << c.b_eff;
        EXPECT_STREQ(note, c.note);
    }
    Clear_Input_Errors();
}

TEST(BeamWebTension, CheckRefusesValuesThatCannotBeComputed)
{
    EditionScope ed(EDITION_2010);
    // Each case carries a function that spoils one field of a fresh record. Lambdas without
    // captures convert to plain function pointers, so the table can be static.
    struct Case { const char* what; void (*set)(BeamWebTensionRecord*); };
    // Values of 0.005 in either direction are refused like zero, whereas the test above has widths
    // of ±0.02 accepted. The filler index has to lie within 0 to 3, and γM2 is examined only when
    // a weld is really computed.
    static const Case CASES[] = {
        { "t_wb 0", [](BeamWebTensionRecord* r) { r->t_wb = 0.005; } },
        { "b_eff 0", [](BeamWebTensionRecord* r) { r->b_eff = 0.005; } },
        { "b_eff -0.005", [](BeamWebTensionRecord* r) { r->b_eff = -0.005; } },
        { "gamma_M0 0", [](BeamWebTensionRecord* r) { r->gamma_M0 = 0.0; } },
        { "welds without gamma_M2", [](BeamWebTensionRecord* r) { r->welds = 1; r->a_w = 4.0; r->gamma_M2 = 0.005; } },
        { "filler index 4", [](BeamWebTensionRecord* r) { r->filler_index = 4; } },
        { "filler index -1", [](BeamWebTensionRecord* r) { r->filler_index = -1; } },
    };
    for (const Case& c : CASES) {
        BeamWebTensionRecord r = Given();
        c.set(&r);
        PrintCapture cap;
        EXPECT_EQ(Beam_Web_Tension_Check(&r, cap.Stream(), 0, 0), 1) << c.what;
        End_Print_List_Text(cap.Stream());
        /* each refusal is named, with the error mark */
        EXPECT_NE(cap.Text().find(Error_Mark_Markup()), std::string::npos) << c.what << "\n" << cap.Text();
    }
    /* γM2 is not needed without a weld check */
    BeamWebTensionRecord r = Given();
    // First the switch is off in spite of a 4 mm throat, then it is on with a throat of 0.1 mm,
    // which counts as none. In both cases γM2 of 0 would never be divided by.
    r.gamma_M2 = 0.0;
    r.a_w = 4.0;
    EXPECT_EQ(Beam_Web_Tension_Check(&r, nullptr, 0, 0), 0);
    r.welds = 1;
    r.a_w = 0.1;
    EXPECT_EQ(Beam_Web_Tension_Check(&r, nullptr, 0, 0), 0);
    // A null record is accepted with 0, without anything to check.
    EXPECT_EQ(Beam_Web_Tension_Check(nullptr, nullptr, 0, 0), 0);

    /* f_u,FM follows the index unless it is the user's; the record keeps
       what was stored (the computation's filler table shows the values) */
    r = Given();
    // The index selects a table strength, but the check does not write it back: f_u_fm stays 0.0
    // in the record.
    r.filler_index = 3;
    ASSERT_EQ(Beam_Web_Tension_Check(&r, nullptr, 0, 0), 0);
    EXPECT_EQ(r.f_u_fm, 0.0);
    r.filler_user = 1;
    r.f_u_fm = 700.0;
    ASSERT_EQ(Beam_Web_Tension_Check(&r, nullptr, 0, 0), 0);
    EXPECT_EQ(r.f_u_fm, 700.0);
}

/* A high-strength web welded with a filler metal: user strengths f_y 500,
   f_u 550 N/mm², β_w 0.90; fillet welds a 4 mm on both sides over b 100 mm,
   F_t,w,Rd = 2 f_vw,d a b with f_vw,d = f_u / (√3 β_w γM2), below the web's
   100·8·500/1.05 = 380.95 kN. The filler counts only under 2025: there
   f_u,mod = 0.25 f_u + 0.75 f_u,FM and β_w is the filler's. */
TEST(BeamWebTension, FillerMetalCountsOnlyUnder2025)
{
    // f_u and beta_w are the values expected to enter the weld formula, not those typed into the
    // material, which are 550 and 0.90 throughout.
    struct Case { const char* what; int edition, user, index; double f_u_fm, f_u, beta_w; };
    // The third case gives 0.25·550 + 0.75·600 = 587.5 N/mm², the last 0.25·550 + 0.75·940 = 842.5
    // N/mm² and with β_w 1.19 a force of 261.60 kN. That is still below the web's, so the filler
    // decides the result.
    static const Case CASES[] = {
        { "2010, user's filler", EDITION_2010, 1, 0, 600.0, 550.0, 0.90 },
        { "2010, G89", EDITION_2010, 0, 3, 0.0, 550.0, 0.90 },
        { "2025, user's filler 600", EDITION_2025, 1, 0, 600.0, 0.25 * 550.0 + 0.75 * 600.0, 1.09 },
        { "2025, G89 from the table", EDITION_2025, 0, 3, 0.0, 0.25 * 550.0 + 0.75 * 940.0, 1.19 },
    };
    for (const Case& c : CASES) {
        // Set inside the loop because the edition changes from case to case.
        EditionScope ed(c.edition);
        BeamWebTensionRecord r = Given();
        r.material.user_values = 1;
        r.material.f_y1 = r.material.f_y2 = r.material.f_y3 = 500.0;
        r.material.f_u1 = r.material.f_u2 = r.material.f_u3 = 550.0;
        r.material.beta_w = 0.90;
        r.welds = 1;
        r.a_w = 4.0;
        r.filler_given = 1;
        r.filler_user = c.user;
        r.filler_index = c.index;
        r.f_u_fm = c.f_u_fm;
        ASSERT_EQ(Beam_Web_Tension_Check(&r, nullptr, 0, 0), 0) << c.what;
        int result = -1;
        std::string text = Computed(&r, DETAIL_FULL, &result);
        EXPECT_EQ(result, 0) << c.what;
        const double f_vw_d = c.f_u / (std::sqrt(3.0) * c.beta_w * 1.25);
        EXPECT_NEAR(r.F_t_wb_Rd, 2.0 * f_vw_d * 4.0 * 100.0, 1e-6) << c.what << "\n" << text;
        // The strength read from the table is used but not stored: in the G89 cases the record
        // still holds 0.0 afterwards.
        EXPECT_EQ(r.f_u_fm, c.f_u_fm) << c.what;
    }
    /* the hand values: 2010 225.81 kN, 2025 with 600 N/mm² 199.16 kN */
    EXPECT_NEAR(2.0 * 550.0 / (std::sqrt(3.0) * 0.90 * 1.25) * 400.0, 225810.0, 5.0);
    EXPECT_NEAR(2.0 * 587.5 / (std::sqrt(3.0) * 1.09 * 1.25) * 400.0, 199160.0, 5.0);
}

/* A throat beyond the web is a full-penetration weld: the computation works
   with a = t_wb and says so, the record keeps the 12 mm typed. Butt weld:
   F_t,w,Rd = 0.9 f_u / γM2 · a · b = 0.9·360/1.25·8·100 = 207.36 kN. */
TEST(BeamWebTension, ThroatBeyondTheWebIsComputedAsFullPenetration)
{
    EditionScope ed(EDITION_2010);
    BeamWebTensionRecord r = Given();
    r.welds = 1;
    r.a_w = 12.0;
    PrintCapture cap;
    // The stream is passed because the change of throat is reported by the check; the computation
    // then works it out again from the 12 mm still in the record.
    ASSERT_EQ(Beam_Web_Tension_Check(&r, cap.Stream(), 0, 0), 0);
    End_Print_List_Text(cap.Stream());
    EXPECT_EQ(r.a_w, 12.0);
    EXPECT_TRUE(Has_Line(cap.Text(), "a = 12.0 mm > t\xCE\\wb\xCEr = 8.0 mm, gerechnet mit a = 8.0 mm")) << cap.Text();
    int result = -1;
    Computed(&r, DETAIL_STANDARD, &result);
    EXPECT_EQ(result, 0);
    // The butt weld's 207.36 kN exceeds the web's 179.05 kN, so the web's value is the one
    // expected.
    EXPECT_NEAR(r.F_t_wb_Rd, std::min(F_WEB, 0.9 * 360.0 / 1.25 * 8.0 * 100.0), 1e-6);
    EXPECT_EQ(r.a_w, 12.0);
}

/* HE280A: t_wb 8 mm from the profile, F = 100·8·235/γM0. */
TEST(BeamWebTension, DefaultsTakeTheWebFromTheProfileData)
{
    EditionScope ed(EDITION_2010);
    BeamWebTensionRecord r;
    Beam_Web_Tension_Defaults(&r);
    EXPECT_EQ(r.profile_flag, 1);
    EXPECT_EQ(r.t_wb, 8.0);
    EXPECT_EQ(r.b_eff, 100.0);
    EXPECT_EQ(r.welds, 0);
    // Exact equality is asked for before this call and a tolerance of 1e-5 after it, so a tiny
    // rounding difference in the thickness is allowed.
    Beam_Web_Tension_Prepare(&r);
    ASSERT_EQ(Beam_Web_Tension_Check(&r, nullptr, 0, 0), 0);
    EXPECT_NEAR(r.t_wb, 8.0, 1e-5);
    int result = -1;
    std::string text = Computed(&r, DETAIL_STANDARD, &result);
    EXPECT_EQ(result, 0);
    EXPECT_NEAR(r.F_t_wb_Rd, 100.0 * 8.0 * 235.0 / r.gamma_M0, 0.01);
    // The default γM0 is not fixed by the test, so the force above is divided by whatever the
    // record holds. The printed 188.00 kN is right only for a factor of 1.0.
    if (r.gamma_M0 == 1.0) {
        EXPECT_TRUE(Contains(text, "= 188.00 kN\n")) << text;
    }
}

namespace {

// The values are chosen apart from those in Given, such as t_wb 9.5 against 8 and b_eff 123
// against 100. After a read, each such field tells whether it came from the block or was left
// alone.
BeamWebTensionRecord Stored()
{
    BeamWebTensionRecord r;
    Beam_Web_Tension_Init(&r);
    r.std_factors = 0;
    r.gamma_M0 = 1.1;
    r.t_wb = 9.5;
    r.b_eff = 123.0;
    Set_Default_Steel_Material(&r.material);
    r.welds = 1;
    r.a_w = 5.0;
    r.gamma_M2 = 1.3;
    r.profile_flag = 1;
    r.profile.type = PROFILE_I;
    r.profile.h = 300.0;
    Set_Default_Steel_Material(&r.profile.material);
    r.filler_given = 1;
    r.filler_index = 2;
    r.filler_user = 1;
    r.f_u_fm = 800.0;
    return r;
}

/* The block of a stored version, written as that version wrote it. */
std::string Block_Of_Version(int v, BeamWebTensionRecord r)
{
    // Each version adds its fields behind those of the one before, so the conditions build on one
    // another. The record comes in as a copy, and numbers above 5 produce the version 5 layout
    // under a different heading.
    FILE* f = tmpfile();
    fprintf(f, " %d\n", v);
    if (v >= 1) {
        fprintf(f, " %lf %lf %lf\n", r.t_wb, r.b_eff, r.gamma_M0);
        Write_Steel_Material(f, &r.material);
    }
    if (v >= 2)
        fprintf(f, " %d", r.std_factors);
    if (v >= 3)
        fprintf(f, " %d %lf %lf", r.welds, r.a_w, r.gamma_M2);
    // Ends the line that the switches and weld values share. It is written for version 0 too,
    // whose block is then just the number and an empty line.
    fprintf(f, "\n");
    if (v >= 4) {
        fprintf(f, " %d\n", r.profile_flag);
        Profile_Write(f, &r.profile);
    }
    if (v >= 5)
        fprintf(f, " %d %d %d %lf\n", r.filler_given, r.filler_index, r.filler_user, r.f_u_fm);
    std::string text;
    // A stream opened for update has to be repositioned between writing and reading; the rewind
    // does this and goes back to the start.
    rewind(f);
    int c;
    while ((c = fgetc(f)) != EOF)
        text.push_back((char)c);
    fclose(f);
    return text;
}

} // namespace

TEST(BeamWebTension, WriteThenReadGivesTheSameRecord)
{
    BeamWebTensionRecord a = Stored();
    const std::string text = Block_Written(Beam_Web_Tension_Write, &a);
    // The 33 characters are the version line with 3 and the line of three numbers with 30,
    // newlines included.
    EXPECT_EQ(text.substr(0, 33), " 5\n 9.500000 123.000000 1.100000\n") << text;
    // In order: factor switch, weld switch, throat and γM2 on one line, then the profile flag,
    // then the first line of the profile block.
    EXPECT_TRUE(Contains(text, " 0 1 5.000000 1.300000\n 1\n 11\n")) << text;
    BeamWebTensionRecord b;
    Beam_Web_Tension_Init(&b);
    ASSERT_EQ(Block_Read(Beam_Web_Tension_Read, text, &b), 0);
    // Writing the record again and comparing texts covers the stored fields at once, including
    // those of the nested material and profile.
    EXPECT_EQ(Block_Written(Beam_Web_Tension_Write, &b), text);
    // The block built by the test must be read the same way as the product's own; this ties
    // Block_Of_Version to the real format for the tests of older versions.
    EXPECT_EQ(Block_Read(Beam_Web_Tension_Read, Block_Of_Version(5, a), &b), 0);
    EXPECT_EQ(Block_Written(Beam_Web_Tension_Write, &b), text);
}

TEST(BeamWebTension, OlderBlocksKeepTheFieldsTheyLackAndInvertTheWeldSwitch)
{
    const BeamWebTensionRecord stored = Stored();
    for (int v = 0; v <= 5; v++) {
        // Blocks before version 3 hold no weld switch, so the value already in the record matters
        // and both states are tried.
        for (int held : { 0, 1 }) {
            BeamWebTensionRecord r = Given();
            r.welds = held;
            ASSERT_EQ(Block_Read(Beam_Web_Tension_Read, Block_Of_Version(v, stored), &r), 0) << v;
            const BeamWebTensionRecord g = Given();
            // The expected source changes with the version in which a field first appeared: from
            // there on the stored record, before that the untouched defaults from Given.
            const BeamWebTensionRecord& want1 = v >= 1 ? stored : g;
            EXPECT_EQ(r.t_wb, want1.t_wb) << v;
            EXPECT_EQ(r.b_eff, want1.b_eff) << v;
            EXPECT_EQ(r.gamma_M0, want1.gamma_M0) << v;
            EXPECT_EQ(r.std_factors, (v >= 2 ? stored : g).std_factors) << v;
            const BeamWebTensionRecord& want3 = v >= 3 ? stored : g;
            EXPECT_EQ(r.a_w, want3.a_w) << v;
            EXPECT_EQ(r.gamma_M2, want3.gamma_M2) << v;
            /* versions 0-3 stored the opposite switch, or none: the value is turned */
            const int welds = v >= 3 ? stored.welds : held;
            // For version 2 with 0 held, nothing is read and the switch still ends as 1. For
            // version 3 the stored 1 becomes 0, while from version 4 on it stays 1. Anyone
            // altering the reader must keep the turn for blocks without the field as well.
            EXPECT_EQ(r.welds, v <= 3 ? !welds : welds) << v << " held " << held;
            EXPECT_EQ(r.profile_flag, (v >= 4 ? stored : g).profile_flag) << v;
            EXPECT_EQ(r.profile.type, (v >= 4 ? stored : g).profile.type) << v;
            const BeamWebTensionRecord& want5 = v >= 5 ? stored : g;
            EXPECT_EQ(r.filler_given, want5.filler_given) << v;
            EXPECT_EQ(r.filler_index, want5.filler_index) << v;
            EXPECT_EQ(r.filler_user, want5.filler_user) << v;
            EXPECT_EQ(r.f_u_fm, want5.f_u_fm) << v;
        }
    }
    /* a version-3 block with the switch 1 reads 0, with 0 reads 1 */
    for (int stored_welds : { 1, 0 }) {
        BeamWebTensionRecord s = stored;
        s.welds = stored_welds;
        BeamWebTensionRecord r = Given();
        ASSERT_EQ(Block_Read(Beam_Web_Tension_Read, Block_Of_Version(3, s), &r), 0);
        EXPECT_EQ(r.welds, 1 - stored_welds);
    }
}

TEST(BeamWebTension, ReaderRefusesNewerBlocksAndBadIndices)
{
    const BeamWebTensionRecord stored = Stored();
    BeamWebTensionRecord r = Given();
    // Version 6 has the same content as version 5, so the refusal rests on the number alone.
    EXPECT_EQ(Block_Read(Beam_Web_Tension_Read, Block_Of_Version(6, stored), &r), 1);
    r = Given();
    // 9999 is the exception among the higher numbers: the block is read in full to the last field,
    // and the weld switch is not turned.
    EXPECT_EQ(Block_Read(Beam_Web_Tension_Read, Block_Of_Version(9999, stored), &r), 0);
    EXPECT_EQ(r.f_u_fm, 800.0);
    EXPECT_EQ(r.welds, 1);
    for (int index : { 4, -1 }) {
        BeamWebTensionRecord bad = stored;
        bad.filler_index = index;
        r = Given();
        EXPECT_EQ(Block_Read(Beam_Web_Tension_Read, Block_Of_Version(5, bad), &r), 1) << index;
    }
    std::string cut = Block_Of_Version(5, stored);
    // Cuts at the filler line, which holds 1, 2 and 1 for this record. Searching from the end
    // finds that line even if the same digits occur earlier. The block still claims version 5, so
    // the reader has to fail on the absent values.
    cut = cut.substr(0, cut.rfind(" 1 2 1"));
    r = Given();
    EXPECT_EQ(Block_Read(Beam_Web_Tension_Read, cut, &r), 1);
}

TEST(BeamWebTension, InputProtocol)
{
    EditionScope ed(EDITION_2025);
    BeamWebTensionRecord r = Given();
    std::string text = Printed_Input(&r);
    EXPECT_TRUE(Contains(text, " Tr\x84ger:  Stegdicke t\xCE\\wb\xCEr = 8.0 mm,  ")) << text;
    EXPECT_TRUE(Has_Line(text, "effektive Breite des Tr\x84gerstegs mit Zug b\xCE\\" "eff,t,wb\xCEr = 100.0 mm  (i.A. \xB2l\xCE\\"
                               "eff\xCEr aus Grundkomponente 5)")) << text;
    EXPECT_TRUE(Has_Line(text, "Die Schwei\xE1n\x84hte werden bei Ermittlung der Zugtragf\x84higkeit nicht ber\x81" "cksichtigt."))
        << text;
    EXPECT_TRUE(Has_Line(text, "Materialsicherheitsbeiwert:  \xC0\xCE\\M0\xCEr = 1.05  (benutzerdefiniert)")) << text;

    r.welds = 1;
    r.a_w = 4.0;
    r.filler_given = 1;
    r.filler_index = 1;
    // Changing the switch alone does not replace the factors; Beam_Web_Tension_Prepare has to run
    // before the print to show 1.00 and 1.25 as standard values.
    r.std_factors = 1;
    Beam_Web_Tension_Prepare(&r);
    text = Printed_Input(&r);
    EXPECT_TRUE(Has_Line(text, "Schwei\xE1n\x84hte zwischen Stirnblech und Tr\x84gersteg  a\xCE\\w\xCEr = 4.0 mm")) << text;
    EXPECT_TRUE(Has_Line(text, "Schwei\xE1zusatzwerkstoff bei hochfesten Blechen G46")) << text;
    EXPECT_TRUE(Has_Line(text, "Materialsicherheitsbeiwert:  \xC0\xCE\\M0\xCEr = 1.00,  \xC0\xCE\\M2\xCEr = 1.25  (genormt)")) << text;
    // A throat equal to the web thickness is printed as a full-penetration weld, without a throat
    // size.
    r.a_w = 8.0;
    text = Printed_Input(&r);
    EXPECT_TRUE(Has_Line(text, "Schwei\xE1n\x84hte zwischen Stirnblech und Tr\x84gersteg durchgeschwei\xE1t")) << text;
}

TEST(BeamWebTension, CopyTakesTheInputButNoResult)
{
    BeamWebTensionRecord a = Stored();
    a.F_t_wb_Rd = 1000.0;
    BeamWebTensionRecord b = Given();
    // The target starts with a result of its own, so the 0.0 at the end shows that the old force
    // is wiped and the source's 1000.0 is not taken over.
    b.F_t_wb_Rd = 5.0;
    Beam_Web_Tension_Copy(&a, &b);
    EXPECT_EQ(Block_Written(Beam_Web_Tension_Write, &b), Block_Written(Beam_Web_Tension_Write, &a));
    EXPECT_EQ(b.F_t_wb_Rd, 0.0);
}

}  // namespace
}  // namespace stahl_ec3_komponenten_beam_web_tension_test
