/*
 * Checks the tension and punching resistance of bolt groups against hand values, and with it the
 * wording of the print, the refusals and the stored block. Sample supplies a record with a given
 * bolt count and plate thickness; a test switches the two failure modes on or off, runs
 * Bolts_Tension_Check before Bolts_Tension_Compute, and reads F_tp_Rd or the captured text. The
 * two switches decide which inputs matter, so a plate or factor that no chosen mode uses must not
 * be refused. Categories are derived in a working record while the stored one stays as entered.
 * Notes on input fields go to a list outside the record, which has to be cleared between cases.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <string>

#include "base/edition.h"
#include "stahl_ec3/komponenten/bolts_tension.h"
#include "stahl_ec3/komponenten/input_errors.h"
#include "stahl_ec3/prtctrl.h"
#include "stahl_ec3/verdict.h"
#include "support/print_capture.h"
#include "stahl_ec3/komponenten/block_text.h"
#include "support/edition_scope.h"

namespace stahl_ec3_komponenten_bolts_tension_test {
namespace {

namespace {

/* Default bolt M20 10.9 (A_s 244.8 mm², s 32, e 35.03 mm), user factors
   γM2 1.25 and γM7 1.10, S235 plate. */
BoltsTensionRecord Sample(int n, double t_plate)
{
    BoltsTensionRecord r;
    // The defaults also set both failure modes, the fastener and the plate material; the lines
    // after this replace the values on which the hand calculation depends.
    Bolts_Tension_Defaults(&r);
    r.std_factors = 0;
    r.gamma_M2 = 1.25;
    r.gamma_M7 = 1.10;
    r.n = n;
    r.plate.t = t_plate;
    return r;
}

/* EN 1993-1-8 Table 3.4 by hand. */
const double F_T_RD = 0.9 * 1000.0 * 244.8 / 1.25;                              /* 176.26 kN */
// Punching grows in proportion to the plate thickness, by about 18.19 kN per mm. The mean of 32
// and 35.03 mm is the diameter of the punched cylinder, 360 N/mm² the strength of S235. The bolt's
// 176.26 kN is reached at about 9.69 mm; a thinner plate governs.
double B_p_Rd(double t) { return 0.6 * M_PI * ((32.0 + 35.03) / 2.0) * t * 360.0 / 1.25; }

// Calls the computation without a check before it, so a caller that wants the input tested does
// this itself. r receives F_tp_Rd, which stays available after the text has been returned.
std::string Computed(BoltsTensionRecord* r, int detail, int* result)
{
    PrintCapture cap;
    *result = Bolts_Tension_Compute(r, cap.Stream(), detail);
    End_Print_List_Text(cap.Stream());
    return cap.Text();
}

std::string Written(const BoltsTensionRecord* r)
{
    return Block_Written(Bolts_Tension_Write, r);
}

// Fields that the block does not contain keep what the caller put into r, so r has to be
// initialised beforehand.
int Read_Text(const std::string& text, BoltsTensionRecord* r)
{
    return Block_Read(Bolts_Tension_Read, text, r);
}

} // namespace

TEST(BoltsTension, GroupResistanceIsTheSmallerFailureModeTimesN)
{
    EditionScope ed(EDITION_2010);
    struct Case { double t; double expected; };
    // The two thicknesses lie on either side of the 9.69 mm where the governing mode changes, so a
    // computation that looked at one mode alone would fail in one of the rows.
    const Case cases[] = {
        { 15.0, 4 * std::min(F_T_RD, B_p_Rd(15.0)) },   /* 4 × 176.26 = 705.02 kN, tension governs */
        { 8.0,  4 * std::min(F_T_RD, B_p_Rd(8.0)) },    /* 4 × 145.55 = 582.21 kN, punching governs */
    };
    for (const Case& c : cases) {
        BoltsTensionRecord r = Sample(4, c.t);
        ASSERT_EQ(Bolts_Tension_Check(&r, nullptr, 0, 0), 0);
        int result = -1;
        Computed(&r, DETAIL_STANDARD, &result);
        EXPECT_EQ(result, 0);
        EXPECT_NEAR(r.F_tp_Rd, c.expected, 0.5) << "t " << c.t;
    }
    // These two lines test the hand formulas themselves against the numbers that the printed
    // summaries use.
    EXPECT_NEAR(4 * F_T_RD * 0.001, 705.02, 0.005);
    EXPECT_NEAR(4 * B_p_Rd(8.0) * 0.001, 582.21, 0.005);
}

TEST(BoltsTension, SummaryLineByDetailSwitchesAndCount)
{
    EditionScope ed(EDITION_2010);
    struct Case { int n, tension, punching, detail; const char* line; };
    // The rows cover the switches, the count and the detail. The symbol follows the modes: F_tp
    // with both, F_t with tension alone, B_p with punching alone. A group at the higher detail
    // shows the multiplication, at detail 0 the count follows in brackets, and a single bolt has
    // neither. Punching alone gives 4·272.91 = 1091.65 kN, more than the bolts can carry in
    // tension.
    const Case cases[] = {
        { 4, 1, 1, 1, "Zug-/Durchstanztragf\x84higkeit f\x81r 4 Schrauben:  \xB2" "F\xCE\\tp,Rd\xCEr = 4\xCE/.\xCEr"
                      "min(F\xCE\\t,Rd\xCEr, B\xCE\\p,Rd\xCEr) = 705.02 kN\n" },
        { 4, 1, 0, 1, "Zugtragf\x84higkeit f\x81r 4 Schrauben:  \xB2" "F\xCE\\t,Rd\xCEr = 4\xCE/.\xCEr" "F\xCE\\t,Rd\xCEr = 705.02 kN\n" },
        { 4, 0, 1, 1, "Durchstanztragf\x84higkeit f\x81r 4 Schrauben:  \xB2" "B\xCE\\p,Rd\xCEr = 4\xCE/.\xCEr"
                      "B\xCE\\p,Rd\xCEr = 1091.65 kN\n" },
        { 1, 1, 1, 1, "Zug-/Durchstanztragf\x84higkeit:  F\xCE\\tp,Rd\xCEr = min(F\xCE\\t,Rd\xCEr, B\xCE\\p,Rd\xCEr) = 176.26 kN\n" },
        { 4, 1, 1, 0, "Zug-/Durchstanztragf\x84higkeit F\xCE\\tp,Rd\xCEr = 705.02 kN  (4 Schrauben)\n" },
        { 1, 0, 1, 0, "Durchstanztragf\x84higkeit B\xCE\\p,Rd\xCEr = 272.91 kN\n" },
        { 1, 1, 0, 0, "Zugtragf\x84higkeit F\xCE\\t,Rd\xCEr = 176.26 kN\n" },
    };
    for (const Case& c : cases) {
        BoltsTensionRecord r = Sample(c.n, 15.0);
        r.check_tension = c.tension;
        r.check_punching = c.punching;
        ASSERT_EQ(Bolts_Tension_Check(&r, nullptr, 0, 0), 0);
        int result = -1;
        std::string text = Computed(&r, c.detail, &result);
        EXPECT_EQ(result, 0);
        EXPECT_TRUE(Contains(text, c.line)) << c.line << "\n---\n" << text;
    }
    /* a single bolt with one check: the single check's lines stand alone */
    BoltsTensionRecord r = Sample(1, 15.0);
    r.check_punching = 0;
    Bolts_Tension_Check(&r, nullptr, 0, 0);
    int result = -1;
    std::string text = Computed(&r, DETAIL_STANDARD, &result);
    // Neither the combined name nor a group count may appear, as one bolt with one mode has
    // nothing to combine or multiply.
    EXPECT_FALSE(Contains(text, "Zug-/Durchstanz")) << text;
    EXPECT_FALSE(Contains(text, "Schrauben:")) << text;
}

TEST(BoltsTension, CategoryLineAtFullDetail)
{
    EditionScope ed(EDITION_2010);
    BoltsTensionRecord r = Sample(4, 15.0);
    Bolts_Tension_Check(&r, nullptr, 0, 0);
    int result = -1;
    // The heading belongs to the full detail and disappears one level lower; both prints come from
    // the same record after a single check.
    EXPECT_TRUE(Contains(Computed(&r, DETAIL_FULL, &result), "Kategorie der Zugverbindung E:\n"));
    EXPECT_FALSE(Contains(Computed(&r, DETAIL_STANDARD, &result), "Kategorie der Zugverbindung"));
}

TEST(BoltsTension, NoCheckSwitchedOnGivesZeroResistance)
{
    EditionScope ed(EDITION_2010);
    BoltsTensionRecord r = Sample(2, 15.0);
    r.check_tension = 0;
    r.check_punching = 0;
    r.gamma_M2 = 0.0;           /* nothing divides by it */
    // Choosing no mode passes the check, and it is the computation that returns 1 with a
    // resistance of 0.
    ASSERT_EQ(Bolts_Tension_Check(&r, nullptr, 0, 0), 0);
    int result = -1;
    std::string text = Computed(&r, DETAIL_MINIMAL, &result);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(r.F_tp_Rd, 0.0);
    // With both switches off the label is the one of the tension mode, and the bolt count is still
    // given.
    EXPECT_TRUE(Contains(text, "Zugtragf\x84higkeit F\xCE\\t,Rd\xCEr = 0.00 kN  (2 Schrauben)\n")) << text;
    EXPECT_TRUE(Contains(text, std::string("\xCEHWiderstand = 0 ") + Warning_Mark_Markup() + "\n")) << text;
    /* silently the result is the same */
    EXPECT_EQ(Bolts_Tension_Compute(&r, nullptr, DETAIL_STANDARD), 1);
}

/* Which failure modes the input lines name; with none the line says so
   (no "Nachweis gegen ," with nothing before the comma) and the page notes
   it under the first switch, the check passing as before. */
TEST(BoltsTension, TheChosenModesAreNamedAndNoneIsNoted)
{
    EditionScope ed(EDITION_2010);
    // A null line marks the row without a mode, for which the longer text in none is expected
    // instead.
    struct Case { int tension, punching; const char* line; };
    const Case CASES[] = {
        {1, 1, "Nachweis gegen Zugversagen und Durchstanzen, nicht vorgespannte Zugverbindung (Kategorie D)\n"},
        {1, 0, "Nachweis gegen Zugversagen, nicht vorgespannte Zugverbindung (Kategorie D)\n"},
        {0, 1, "Nachweis gegen Durchstanzen, nicht vorgespannte Zugverbindung (Kategorie D)\n"},
        {0, 0, nullptr},
    };
    const std::string none = std::string("Nachweis gegen Zugversagen oder Durchstanzen: keiner gew\x84hlt ") +
                             Warning_Mark_Markup() + "\n nicht vorgespannte Zugverbindung (Kategorie D)\n";
    for (const Case& c : CASES) {
        BoltsTensionRecord r = Sample(1, 15.0);
        // Without the HV set the bolt is not preloaded, which is what makes the lines name
        // category D.
        r.fastener.hv_set = 0;
        r.check_tension = c.tension;
        r.check_punching = c.punching;
        // The list of input errors is shared by all cases, so it is emptied first; otherwise a
        // count would include notes from an earlier check.
        Clear_Input_Errors();
        // The check returns 0 in the last row too: the note marks the field without refusing the
        // input.
        EXPECT_EQ(Bolts_Tension_Check(&r, nullptr, 0, 0), 0);
        PrintCapture cap;
        Bolts_Tension_Print_Input(&r, cap.Stream(), 0);
        End_Print_List_Text(cap.Stream());
        const std::string text = cap.Text();
        EXPECT_FALSE(Contains(text, "Nachweis gegen ,")) << text;
        EXPECT_TRUE(Contains(text, c.line ? c.line : none)) << text;
        if (c.line) {
            EXPECT_EQ(Input_Error_Count(), 0) << text;
            continue;
        }
        EXPECT_EQ(Input_Error_Count(), 1);
        // Notes are looked up by the byte offset of a field in the record. The first switch
        // carries the note for both, so its offset is used.
        const char* note = Input_Error_Text((long)offsetof(BoltsTensionRecord, check_tension));
        ASSERT_NE(note, nullptr);
        EXPECT_STREQ(note, "Zugversagen oder Durchstanzen: keiner gew\x84hlt");
    }
    // The last row leaves a note behind, which must not reach a later test.
    Clear_Input_Errors();
}

TEST(BoltsTension, CheckKeepsTheRecordAndTheCategoryFollowsTheFastener)
{
    EditionScope ed(EDITION_2010);
    BoltsTensionRecord r = Sample(1, 15.0);
    r.fastener.slip_resistant = 1;
    // Set against the fastener on purpose: 4 is category D, but a preloaded bolt belongs to E,
    // which is 5. The difference shows whether a value was derived or merely copied.
    r.tension_category = 4;
    PrintCapture cap;
    EXPECT_EQ(Bolts_Tension_Check(&r, cap.Stream(), 0, 0), 0);
    End_Print_List_Text(cap.Stream());
    /* the friction switch is the user's: the tension check works without
       it and says so */
    EXPECT_EQ(r.fastener.slip_resistant, 1);
    EXPECT_TRUE(Contains(cap.Text(), "gleitfeste Verbindung wird bei Zugbeanspruchung nicht angesetzt\n"))
        << cap.Text();
    /* a preloaded fastener is category E also in batch mode, where no form
       runs: the working record has it; the stored record keeps its field
       through the check and the computation */
    EXPECT_EQ(r.tension_category, 4);
    BoltsTensionRecord used;
    Bolts_Tension_In_Use(&r, &used, nullptr);
    EXPECT_EQ(used.tension_category, 5);
    // The computation is run as well, because it too might write the derived category back into
    // the stored record.
    Bolts_Tension_Compute(&r, nullptr, DETAIL_MINIMAL);
    EXPECT_EQ(r.tension_category, 4);

    // Now the derived category is D, although nothing but the fastener has changed.
    r.fastener.hv_set = 0;
    EXPECT_EQ(Bolts_Tension_Check(&r, nullptr, 0, 0), 0);
    Bolts_Tension_In_Use(&r, &used, nullptr);
    EXPECT_EQ(used.tension_category, 4);
}

/* A count below one is an input error that names the field; the record
   keeps the count. */
TEST(BoltsTension, CountBelowOneIsAnInputError)
{
    EditionScope ed(EDITION_2010);
    // Both values are refused and must appear unchanged in the message, which prints the entered
    // count together with the limit of 1.
    for (int n : {0, -3}) {
        BoltsTensionRecord r = Sample(n, 15.0);
        PrintCapture cap;
        EXPECT_EQ(Bolts_Tension_Check(&r, cap.Stream(), 0, 0), 1) << n;
        End_Print_List_Text(cap.Stream());
        EXPECT_TRUE(Contains(cap.Text(), "Anzahl Schrauben n\xCE\\s\xCEr = " + std::to_string(n)
                                             + ", mindestens 1 erforderlich"))
            << cap.Text();
        EXPECT_EQ(r.n, n);
    }
}

TEST(BoltsTension, CheckRefusesAMissingPartialFactorAndAThinPlate)
{
    EditionScope ed(EDITION_2010);
    struct Case { int tension, punching; double gamma_M2, t; int expected; };
    // γM2 is needed as soon as one of the modes is on, and a value as small as 0.005 is refused
    // like 0. The plate thickness matters for punching only, so 0.05 mm is refused with both modes
    // and accepted with tension alone.
    const Case cases[] = {
        { 1, 1, 0.0,   15.0, 1 },
        { 1, 0, 0.005, 15.0, 1 },
        { 0, 1, 0.0,   15.0, 1 },
        { 0, 0, 0.0,   15.0, 0 },
        { 1, 1, 1.25,  0.05, 1 },       /* plate thinner than 0.1 mm */
        { 1, 0, 1.25,  0.05, 0 },       /* ... that no check reads */
        { 1, 1, 1.25,  15.0, 0 },
    };
    for (const Case& c : cases) {
        BoltsTensionRecord r = Sample(2, c.t);
        r.check_tension = c.tension;
        r.check_punching = c.punching;
        r.gamma_M2 = c.gamma_M2;
        EXPECT_EQ(Bolts_Tension_Check(&r, nullptr, 0, 0), c.expected)
            << c.tension << c.punching << " gamma " << c.gamma_M2 << " t " << c.t;
    }
}

/* The plate is read by the punching check alone: with punching switched
   off its thickness is neither refused nor printed, and the resistance is
   the bolts' n·F_t,Rd whatever the plate. */
TEST(BoltsTension, APlateReadByNoCheckIsNeitherRefusedNorPrinted)
{
    EditionScope ed(EDITION_2010);
    struct Case { int punching; double t; int refused; };
    // The rows combine both positions of the punching switch with a missing and a sound plate; the
    // one refusal expected is punching without a thickness.
    const Case cases[] = { { 0, 0.0, 0 }, { 0, 15.0, 0 }, { 1, 0.0, 1 }, { 1, 15.0, 0 } };
    for (const Case& c : cases) {
        BoltsTensionRecord r = Sample(2, c.t);
        r.check_tension = 1;
        r.check_punching = c.punching;
        EXPECT_EQ(Bolts_Tension_Check(&r, nullptr, 0, 0), c.refused) << c.punching << " t " << c.t;
        PrintCapture cap;
        // The input is printed even for the refused row: the plate heading depends on the punching
        // switch and not on whether the thickness is valid.
        Bolts_Tension_Print_Input(&r, cap.Stream(), 0);
        End_Print_List_Text(cap.Stream());
        EXPECT_EQ(Contains(cap.Text(), "Anschlussblech:\n"), c.punching == 1) << cap.Text();
        if (!c.refused) {
            int result = -1;
            Computed(&r, DETAIL_STANDARD, &result);
            EXPECT_EQ(result, 0);
            // At 15 mm punching allows 272.91 kN per bolt, so the smaller value is the bolt's
            // 176.26 kN with either switch position, 352.51 kN for the two.
            EXPECT_NEAR(r.F_tp_Rd, 2 * (c.punching ? std::fmin(F_T_RD, B_p_Rd(c.t)) : F_T_RD), 1.0) << c.t;
        }
    }
}

TEST(BoltsTension, WriteThenReadGivesTheSameRecord)
{
    BoltsTensionRecord r = Sample(3, 12.0);
    // Punching is on by default, so switching it off shows that the stored switch is read and not
    // left at its default.
    r.check_punching = 0;
    std::string text = Written(&r);
    EXPECT_EQ(text.substr(0, 3), " 6\n");
    // The second line holds γM2 alone, ten characters with its line break.
    EXPECT_EQ(text.substr(3, 10), " 1.250000\n");

    BoltsTensionRecord back;
    Bolts_Tension_Init(&back);
    ASSERT_EQ(Read_Text(text, &back), 0);
    EXPECT_EQ(back.std_factors, 0);
    EXPECT_DOUBLE_EQ(back.gamma_M2, 1.25);
    EXPECT_DOUBLE_EQ(back.gamma_M7, 1.10);
    EXPECT_EQ(back.n, 3);
    EXPECT_DOUBLE_EQ(back.plate.t, 12.0);
    EXPECT_EQ(back.check_tension, 1);
    EXPECT_EQ(back.check_punching, 0);
    EXPECT_EQ(back.fastener.size_index, r.fastener.size_index);
    EXPECT_EQ(back.fastener.grade_index, r.fastener.grade_index);
    // Comparing the complete text again also covers fastener and plate fields that have no
    // assertion of their own.
    EXPECT_EQ(Written(&back), text);
}

TEST(BoltsTension, OlderNewerAndFarFutureBlocks)
{
    BoltsTensionRecord r = Sample(3, 12.0);
    r.check_punching = 0;
    std::string text = Written(&r);
    const std::string body = text.substr(3);            /* after " 6\n" */

    /* version 2: γM2, the fastener and the flag; n, plate, γM7 and the switches stay */
    std::string fastener_part = body.substr(0, body.find(" 0 3\n"));
    BoltsTensionRecord old;
    Bolts_Tension_Init(&old);
    // The following values all differ from those in the written text, the two switches being just
    // reversed, so a field taken from the wrong place would be noticed.
    old.n = 7;
    old.plate.t = 33.0;
    old.gamma_M7 = 9.0;
    old.check_tension = 0;
    old.check_punching = 1;
    ASSERT_EQ(Read_Text(" 2\n" + fastener_part + " 0\n", &old), 0);
    EXPECT_DOUBLE_EQ(old.gamma_M2, 1.25);
    EXPECT_EQ(old.std_factors, 0);
    EXPECT_EQ(old.n, 7);
    EXPECT_DOUBLE_EQ(old.plate.t, 33.0);
    EXPECT_DOUBLE_EQ(old.gamma_M7, 9.0);
    EXPECT_EQ(old.check_tension, 0);
    EXPECT_EQ(old.check_punching, 1);

    /* version 0 reads nothing further */
    BoltsTensionRecord none;
    Bolts_Tension_Init(&none);
    EXPECT_EQ(Read_Text(" 0\n", &none), 0);
    // 1 is the count from the initialisation, which a block of version 0 leaves in place.
    EXPECT_EQ(none.n, 1);

    /* one version newer is refused; above 9998 reads as the current one */
    BoltsTensionRecord newer;
    Bolts_Tension_Init(&newer);
    EXPECT_EQ(Read_Text(" 7\n" + body, &newer), 1);
    BoltsTensionRecord far;
    Bolts_Tension_Init(&far);
    // The current body is read in full under this number, as the count of 3 and the punching
    // switch confirm.
    EXPECT_EQ(Read_Text(" 9999\n" + body, &far), 0);
    EXPECT_EQ(far.n, 3);
    EXPECT_EQ(far.check_punching, 0);

    /* a value that does not scan */
    BoltsTensionRecord bad;
    Bolts_Tension_Init(&bad);
    EXPECT_EQ(Read_Text(" 6\n x\n", &bad), 1);
    // Without its last four characters the block ends too early, which is reported as an error and
    // not filled up with defaults.
    EXPECT_EQ(Read_Text(text.substr(0, text.size() - 4), &bad), 1);
}

TEST(BoltsTension, InputProtocol)
{
    EditionScope ed(EDITION_2010);
    BoltsTensionRecord r = Sample(4, 15.0);
    Bolts_Tension_Check(&r, nullptr, 0, 0);
    PrintCapture cap;
    Bolts_Tension_Print_Input(&r, cap.Stream(), 0);
    End_Print_List_Text(cap.Stream());
    std::string text = cap.Text();
    EXPECT_TRUE(Contains(text, "Verbindungsmittel:\n")) << text;
    EXPECT_TRUE(Contains(text, "Anschlussblech:\n")) << text;
    EXPECT_TRUE(Contains(text, "Nachweis gegen Zugversagen und Durchstanzen, vorgespannte Zugverbindung (Kategorie E)\n"))
        << text;
    EXPECT_TRUE(Contains(text, "Anzahl Schrauben n\xCE\\s\xCEr = 4\n")) << text;
    // The closing bracket follows γM2 directly, so γM7 is not listed although the record has a
    // user value for it.
    EXPECT_TRUE(Contains(text, "Materialsicherheitsbeiwerte:  \xC0\xCE\\M2\xCEr = 1.25  (benutzerdefiniert)\n")) << text;

    // The second print turns the wording around: one mode, no preload, standard factors, and a
    // single bolt, for which the count line is left out.
    r.check_tension = 0;
    r.fastener.hv_set = 0;              /* without the HV set the bolt is not preloaded */
    r.tension_category = 4;
    r.n = 1;
    r.std_factors = 1;
    // A new capture keeps the first print out of the text, without which the assertion that the
    // count line is missing would fail.
    PrintCapture cap2;
    Bolts_Tension_Print_Input(&r, cap2.Stream(), 0);
    End_Print_List_Text(cap2.Stream());
    text = cap2.Text();
    EXPECT_TRUE(Contains(text, "Nachweis gegen Durchstanzen, nicht vorgespannte Zugverbindung (Kategorie D)\n")) << text;
    EXPECT_FALSE(Contains(text, "Anzahl Schrauben")) << text;
    EXPECT_TRUE(Contains(text, "(genormt)\n")) << text;
}

}  // namespace
}  // namespace stahl_ec3_komponenten_bolts_tension_test
