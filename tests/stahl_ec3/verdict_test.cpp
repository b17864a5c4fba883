/*
 * Pins the exact bytes and return values of the verdict markup, the printed verdict lines, the
 * string helpers and the block version check. Markup and sign tests compare returned strings with
 * literals built from shared colour constants, while the line tests print through a PrintCapture
 * and compare its whole text. Several functions under test depend on global state: the suppression
 * switch, the current edition, the pending notice flag and REFRESH_MODE. Tests that touch it set
 * the value they need first and leave it at 0, so the order in which they run does not matter.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "base/edition.h"
#include "kwvlib/blockver.h"
#include "kwvlib/strhelp.h"
#include "stahl_ec3/stahl_ec3.h"
#include "stahl_ec3/verdict.h"
#include "nad/standards.h"
#include "platform/testhooks.h"
#include "support/print_capture.h"

namespace stahl_ec3_verdict_test {
namespace {

// These constants must stay above MARKS: both are built at run time, and within one source file
// that happens in order of definition, so a table placed earlier would copy strings not yet
// constructed.
static const std::string BLUE = "\xCE{C 1 40 140 255}";
static const std::string RED = "\xCE{C 1 230 0 0}";
static const std::string PURPLE = "\xCE{C 1 165 75 165}";
static const std::string GREY = "\xCE{C 1 110 110 110}";
static const std::string END = "\xCE{C 768}";

// The mark member says whether suppression empties the text: true for the short marks, false for
// the bare colour codes and the full sentences.
struct TextCase { const char* name; const char* (*fn)(void); std::string expected; bool mark; };

// Umlauts are single bytes of the DOS code page, such as \x84 for ä. A hex escape runs on over
// every following hex digit, so a text whose next letter is a to f would need its literal split at
// that point.
static const TextCase MARKS[] = {
    {"Grey", Grey_Markup, GREY, false},
    {"Purple", Purple_Markup, PURPLE, false},
    {"Blue", Blue_Markup, BLUE, false},
    {"Red", Red_Markup, RED, false},
    {"End", Colour_End_Markup, END, false},
    {"Ok", Ok_Markup, BLUE + "\xCEHok" + END, true},
    {"NotOk", Not_Ok_Markup, RED + "\xCEHnicht ok !!" + END, true},
    {"EC3Condition", EC3_Condition_Markup, PURPLE + "EC 3-Bedingung !!" + END, true},
    {"ErrorMark", Error_Mark_Markup, RED + "\xCEH!!" + END, true},
    {"WarningMark", Warning_Mark_Markup, PURPLE + "\xCEH!!" + END, true},
    {"ConditionOk", Condition_Ok_Markup, PURPLE + "ok" + END, true},
    {"ProofOk", Proof_Ok_Text, BLUE + "Nachweis erbracht" + END, false},
    {"NotEnsured", Capacity_Not_Ensured_Text,
     RED + "Tragf\x84higkeit nicht gew\x84hrleistet !!" + END, false},
    {"NotDeterminable", Capacity_Not_Determinable_Text,
     "\xCE{C 1 230 0 0}Tragf\x84higkeit nicht ermittelbar !!\xCE{C 768}", false},
};

TEST(Verdicts, TextsByteForByte)
{
    for (const TextCase& c : MARKS)
        EXPECT_EQ(std::string(c.fn()), c.expected) << c.name;
    EXPECT_STREQ(LINE_LEAD, "");
    EXPECT_STREQ(MULTIPLY_SIGN, "\xCE/.\xCEr");
}

TEST(Verdicts, SuppressionEmptiesTheMarksOnly)
{
    // The switch outlives the call, so it is set back to 0 below. EXPECT rather than ASSERT in the
    // loop makes sure that a failed row still reaches the reset.
    Suppress_Verdicts(1);
    for (const TextCase& c : MARKS)
        EXPECT_EQ(std::string(c.fn()), c.mark ? "" : c.expected) << c.name;
    Suppress_Verdicts(0);
    EXPECT_EQ(std::string(Ok_Markup()), BLUE + "\xCEHok" + END);
}

TEST(Verdicts, CheckSignsUseATolerance)
{
    // Only the violated direction is red: 0.998 against 1.0 fails "greater or equal" and gives a
    // red <, while the "less or equal" check gives a plain one. A difference of 0.0005 still
    // counts as equal and 0.002 does not, so the tolerance lies between them. With b at 1.0 in
    // each row, the cases do not tell a relative tolerance from an absolute one.
    const std::string red_lt = RED + "\xCEH<\xCEr" + END;
    const std::string red_gt = RED + "\xCEH>\xCEr" + END;
    struct Case { double a, b; std::string ge, le; };
    const Case cases[] = {
        {1.0005, 1.0, "=", "="},
        {0.9995, 1.0, "=", "="},
        {1.002, 1.0, ">", red_gt},
        {0.998, 1.0, red_lt, "<"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(std::string(Check_Sign_GE(c.a, c.b)), c.ge) << c.a;
        EXPECT_EQ(std::string(Check_Sign_LE(c.a, c.b)), c.le) << c.a;
    }
}

TEST(Verdicts, ColouredTextsAndTheirLengthLimit)
{
    EXPECT_EQ(std::string(Red_Text_Markup("zu kurz")), RED + "\xCEHzu kurz !!" + END);
    EXPECT_EQ(std::string(Purple_Text_Markup("Hinweis")), PURPLE + "Hinweis" + END);
    EXPECT_EQ(std::string(Grey_Text_Markup("grau")), GREY + "grau" + END);
    // 200 characters is the longest text accepted. At 201 the text is replaced as a whole, not
    // cut, and the purple function too falls back to the red "nicht ok !!" mark.
    std::string t200(200, 'x'), t201(201, 'x');
    EXPECT_EQ(std::string(Grey_Text_Markup(t200.c_str())), GREY + t200 + END);
    EXPECT_EQ(std::string(Red_Text_Markup(t201.c_str())), RED + "\xCEHnicht ok !!" + END);
    EXPECT_EQ(std::string(Purple_Text_Markup(t201.c_str())), RED + "\xCEHnicht ok !!" + END);
}

TEST(Verdicts, FillValuePair)
{
    double a = 0, b = 0;
    Fill_Value_Pair(5.0, &a, &b);
    EXPECT_EQ(a, 18.0);
    EXPECT_EQ(b, 24.0);
}

TEST(Verdicts, SetEditionMakesItCurrent)
{
    // Edition 1 comes first and 0 last, so both values are seen to take effect and later tests
    // find edition 0.
    Set_Edition(1);
    EXPECT_EQ(ACTIVE_EDITION, 1);
    EXPECT_EQ(Get_Standards_Edition(), 1);
    Set_Edition(0);
    EXPECT_EQ(ACTIVE_EDITION, 0);
    EXPECT_EQ(Get_Standards_Edition(), 0);
}

// Expected once per capture, ahead of the first printed line; the lines that follow in the same
// capture come without it.
static const std::string OPEN = "\n#SHOWPARA\n0x0\n4\n-1\n";

TEST(VerdictLines, LinePrintersWriteTheirLines)
{
    PrintCapture out;
    PrintStream* s = out.Stream();
    const std::string error_mark = RED + "\xCEH!!" + END;
    const std::string warning_mark = PURPLE + "\xCEH!!" + END;

    EXPECT_EQ(Print_Error_Line(s, "Blech zu d\x81nn"), 0);
    EXPECT_EQ(Print_Ok_Line(s, "Abstand"), 0);
    EXPECT_EQ(Print_Proof_Failed(s, "Tab. 3.4"), 0);
    // Without a reference the ", s. " goes too, not just the text after it. Likewise the empty
    // text below leaves no blank before the colour end, and a null one for Print_Not_Calculated
    // drops the colon.
    EXPECT_EQ(Print_Proof_Failed(s, nullptr), 0);
    EXPECT_EQ(Print_Calculation_Error(s, "Schraube"), 0);
    EXPECT_EQ(Print_Data_Check_Error(s, ""), 0);
    EXPECT_EQ(Print_Not_Calculated(s, "Zug"), 0);
    EXPECT_EQ(Print_Not_Calculated(s, nullptr), 0);

    EXPECT_EQ(out.Text(),
              OPEN + " " + RED + "Blech zu d\x81nn" + END + " " + error_mark + "\n" +
                  " Abstand  " + BLUE + "\xCEHok" + END + "\n" +
                  " \xCEHDer Nachweis konnte nicht erbracht werden, s. Tab. 3.4 " + error_mark + "\n" +
                  " \xCEHDer Nachweis konnte nicht erbracht werden " + error_mark + "\n" +
                  " \xCEH" + RED + "Fehler bei der Berechnung Schraube" + END + " " + error_mark + "\n" +
                  " \xCEH" + RED + "Fehler beim Datencheck" + END + " " + error_mark + "\n" +
                  " Zug: Berechnung nicht durchgef\x81hrt " + warning_mark + "\n" +
                  " Berechnung nicht durchgef\x81hrt " + warning_mark + "\n");

    EXPECT_EQ(Print_Error_Line(nullptr, "x"), 0);
    EXPECT_EQ(Print_Ok_Line(nullptr, "x"), 0);
    EXPECT_EQ(Print_Not_Calculated(nullptr, "x"), 0);
}

TEST(VerdictLines, EC3NoticePrintsOncePerRun)
{
    PrintCapture out;
    // The flag is global, so the test arms it itself. The first print with a stream clears it,
    // which is why the second adds nothing to the expected text.
    EC3_NOTICE_PENDING = 1;
    Print_EC3_Notice(nullptr); /* no stream: the flag stays */
    EXPECT_EQ(EC3_NOTICE_PENDING, 1);
    Print_EC3_Notice(out.Stream());
    Print_EC3_Notice(out.Stream());
    EXPECT_EQ(EC3_NOTICE_PENDING, 0);
    EXPECT_EQ(out.Text(),
              OPEN + " " + PURPLE + "Bedingung nach EC 3-1-8 sollte eingehalten werden" + END + "\n");
}

TEST(StringHelpers, TildesAndBlanks)
{
    // The result does not tell whether the text changed: "~~~" gives 0 although three characters
    // were replaced, and the text with tabs gives 1 although it stays as it was. In these rows
    // Tilde_To_Blank and Remove_Blanks give 0 when nothing but blanks, or nothing at all, is left;
    // Trim_Blanks gives 0 only for empty input.
    struct Case { const char* in; int (*fn)(char*); const char* out; int result; };
    static const Case CASES[] = {
        {"~~~", Tilde_To_Blank, "   ", 0},
        {"", Tilde_To_Blank, "", 0},
        {"LK~1", Tilde_To_Blank, "LK 1", 1},
        {" a b ", Blank_To_Tilde, "~a~b~", 1},
        {"   ", Trim_Blanks, "", 1},
        {"", Trim_Blanks, "", 0},
        {"\t a b \t", Trim_Blanks, "\t a b \t", 1}, /* only 0x20 is a blank */
        {"  a b  ", Trim_Blanks, "a b", 1},
        {" a b ", Remove_Blanks, "ab", 1},
        {"   ", Remove_Blanks, "", 0},
    };
    for (const Case& c : CASES) {
        // The helpers edit in place, so each literal is first copied into writable memory; a new
        // case must fit in 31 characters.
        char text[32];
        snprintf(text, sizeof text, "%s", c.in);
        EXPECT_EQ(c.fn(text), c.result) << "'" << c.in << "'";
        EXPECT_STREQ(text, c.out) << "'" << c.in << "'";
    }
    EXPECT_EQ(Tilde_To_Blank(nullptr), 0);
    EXPECT_EQ(Trim_Blanks(nullptr), 0);
    EXPECT_EQ(Remove_Blanks(nullptr), 0);
}

TEST(StringHelpers, PadBlanksFillsAndCuts)
{
    char text[16] = "abc";
    // The size counts the terminator: 6 gives "abc" plus two blanks, 4 cuts to three characters
    // and 1 leaves an empty string. Size 0 has no room even for the terminator, so the text stays
    // untouched.
    Pad_Blanks(text, 6);
    EXPECT_STREQ(text, "abc  ");
    char longer[16] = "abcdefgh";
    Pad_Blanks(longer, 4);
    EXPECT_STREQ(longer, "abc");
    char one[4] = "xy";
    Pad_Blanks(one, 1);
    EXPECT_STREQ(one, "");
    char left[4] = "xy";
    Pad_Blanks(left, 0);
    EXPECT_STREQ(left, "xy");
    Pad_Blanks(nullptr, 5);
}

TEST(StringHelpers, UpperCaseOnlyForAsciiLetters)
{
    // The three high bytes are ä, ö and ü in the DOS code page and must come through unchanged, as
    // must the blank and the digit.
    char text[] = "abz\x84\x94\x81 1m";
    To_Upper(text);
    EXPECT_STREQ(text, "ABZ\x84\x94\x81 1M");
}

TEST(StringHelpers, ReplaceTextOnlyOverANonEmptyDestination)
{
    // The size includes the terminator, so 5 keeps "neue" of "neuer Text". An empty destination
    // stays empty, and an empty source or a size of 1 leaves the old text instead of clearing it.
    struct Case { const char* dest; const char* src; int size; const char* out; };
    static const Case CASES[] = {
        {"alt", "neu", 10, "neu"},
        {"alt", "neuer Text", 5, "neue"},
        {"", "neu", 10, ""},
        {"alt", "", 10, "alt"},
        {"alt", "neu", 1, "alt"},
    };
    for (const Case& c : CASES) {
        char text[32];
        snprintf(text, sizeof text, "%s", c.dest);
        Replace_Text(text, c.src, c.size);
        EXPECT_STREQ(text, c.out) << c.dest << " <- " << c.src << " size " << c.size;
    }
}


TEST(BlockVersion, AcceptsOlderAndForeignVersionsAndWarnsOfNewerOnes)
{
    struct Case { int stored, supported, import_flag, expected; };
    // Equal, zero and negative versions pass, and so does 9999 although it is above the supported
    // 7; 9998 is refused below, which fixes where the foreign numbers begin.
    static const Case ACCEPTED[] = {
        {7, 7, 0, 1}, {0, 7, 0, 1}, {-1, 7, 0, 1}, {9999, 7, 0, 1}, {12000, 0, 1, 1},
    };
    kwvtest::Reset();
    REFRESH_MODE = 0;
    for (const Case& c : ACCEPTED)
        EXPECT_EQ(Check_Block_Version(c.stored, c.supported, c.import_flag), c.expected) << c.stored;
    EXPECT_TRUE(kwvtest::Messages().empty());

    EXPECT_EQ(Check_Block_Version(8, 7, 0), 0);
    EXPECT_EQ(Check_Block_Version(9998, 7, 1), 0);
    // ASSERT stops the test here if a message is missing, because the indexing below would
    // otherwise read past the end of the list.
    ASSERT_EQ(kwvtest::Messages().size(), 2u);
    const std::vector<std::string> input = {
        "!! ACHTUNG !!", "Die Eingabedatei ist aktueller als die Programmversion",
        "Bitte aktualisieren Sie das Programm."};
    const std::vector<std::string> import = {
        "!! ACHTUNG !!", "Die Importdatei ist aktueller als die Programmversion",
        "Bitte fordern Sie eine neue Programmversion an."};
    EXPECT_EQ(kwvtest::Messages()[0].lines, input);
    EXPECT_EQ(kwvtest::Messages()[1].lines, import);

    kwvtest::Reset();
    // A nonzero REFRESH_MODE silences the message only; the newer version is still refused with 0.
    REFRESH_MODE = 1;
    EXPECT_EQ(Check_Block_Version(8, 7, 0), 0);
    EXPECT_TRUE(kwvtest::Messages().empty());
    REFRESH_MODE = 0;
}

}  // namespace
}  // namespace stahl_ec3_verdict_test
