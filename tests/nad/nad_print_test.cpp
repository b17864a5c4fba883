/* Printed annex tables, compared byte for byte inside their table records.
   No annex file is read (no DATA): the record holds the compiled-in values
   under the name "Deutschland". EXEC points at a folder of the test, with
   or without application definition files. */
#include "nad/nad.h"
#include "nad/nad_filter.h"
#include "nad/nad_print.h"
#include "platform/testhooks.h"
#include "nad_test_util.h"

#include <gtest/gtest.h>

namespace nad_nad_print_test {
namespace {

using namespace nadtest;

// Pads on the right with blanks, counting bytes and not visible characters, as printf does for
// %-Ns. The control bytes inside a symbol therefore use up width too.
static std::string Pad(const std::string& s, size_t width)
{
    // A string of full or greater width comes back unchanged. Without this test the unsigned
    // difference width - s.size() would wrap to a huge blank count. The ".11" of the print format
    // cuts a long symbol, Pad does not, so symbols passed in must fit their column:
    // "\xC0\xCE\\Ms,ser\xCEr" fills the 11 bytes exactly.
    return s.size() >= width ? s : s + std::string(width - s.size(), ' ');
}

/* "              %-11.11s = %-5.2lf               %-40s\n" */
static std::string Factor_Row(const std::string& symbol, const std::string& value, const std::string& meaning)
{
    // The meaning starts at byte 48 = 14 + 11 + 3 + 5 + 15. A value such as "1.00" is one short of
    // its 5 bytes, so 16 blanks separate it from the meaning. The meaning itself is filled up to
    // 40 bytes, which leaves trailing blanks that the comparison also checks.
    return std::string(14, ' ') + Pad(symbol, 11) + " = " + Pad(value, 5) + std::string(15, ' ') + Pad(meaning, 40)
           + "\n";
}

// Symbols as they stand in the printed bytes. Each of these three takes 7 bytes, 4 of them for
// \xCE, the backslash, \xCE and r around the subscript.
static const std::string GM0 = "\xC0\xCE\\M0\xCEr";
static const std::string GM1 = "\xC0\xCE\\M1\xCEr";
static const std::string GM2 = "\xC0\xCE\\M2\xCEr";
// Opens a value table and prints its column titles. The record stays open: the expected text has
// to add the rows and then "#END_OF_TEXT\n".
static const std::string HEAD = "#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 12 42\n"
                                " Kapitel      Wert                          Bedeutung\n";

// Gives each test its own EXEC folder. The application number is not set here, so a test that
// changes it has to put 152 back itself.
class NadPrint : public ::testing::Test {
protected:
    Folder exec;
    void SetUp() override
    {
        Env("DATA", nullptr);
        Env("DRAM", nullptr);
        Env("EXEC", exec.str().c_str());
        // This folder exists but holds no definition file, so a test that does not call App_File
        // runs without a filter.
        fs::create_directories(exec.path / "Y7-EC303");
    }
    // Writes a definition file and then drops the loaded display filter. Tests call this
    // repeatedly for the same file name; without the reset a filter loaded earlier could still
    // decide which rows appear. Nothing is loaded here: the print tests go straight on to the
    // print, while the rule-group test loads the filter explicitly.
    void App_File(const std::string& folder, const std::string& name, const std::string& text)
    {
        Write(exec.path / folder / name, text);
        Reset_NAD_Display_Filter();
    }
};

// Complete title record, closed by its own end mark. It precedes the value table and is expected
// even when a mask hides all the value rows.
static std::string Part1_Title()
{
    return "#SHOWTABLE\n0 0 1\n EN 1993-1-1 (EC 3, Hochbau), NA Deutschland\n0 0 -1 -1\n#END_OF_TEXT\n";
}

TEST_F(NadPrint, Ec3Part1WithoutFilterShowsEveryRowWithTheDefaults)
{
    // Four records are expected: title and values of EN 1993-1-1, then title and values of the
    // fire part. The count is an ASSERT because the indexing below depends on it.
    std::vector<std::string> t = Tables(Capture([](FILE* f) { Print_NAD_EC3_Part1_Params(f); }));
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[0], Part1_Title());
    // One row per buckling curve, with the elastic value before the plastic one. For i = 0 this
    // gives 1/350 and 1/300 for "Knicklinie a0"; both denominators drop by 50 per row, down to
    // 1/150 and 1/100 for "Knicklinie d".
    std::string e0;
    const char* curves[5] = { "Knicklinie a0", "Knicklinie a", "Knicklinie b", "Knicklinie c", "Knicklinie d" };
    const char* el[5] = { "350", "300", "250", "200", "150" };
    const char* pl[5] = { "300", "250", "200", "150", "100" };
    for (int i = 0; i < 5; i++)
        e0 += std::string("              e\xCE\\0\xCEr/L = 1/") + el[i] + "  e\xCE\\0\xCEr/L = 1/" + pl[i] + "    "
              + Pad(curves[i], 40) + "\n";
    // The three gamma_M rows appear twice with equal values, first for the persistent and then for
    // the accidental situation. Only the first group carries the two extra lines on bolts, welds
    // and bearing, so the order of the pieces matters here.
    std::string expected = HEAD
        + " 5.3.2(3)b)   elastisch     plastisch       eingeprägte Vorkrümmung von Bauteilen\n" + e0
        + " 6.1(1)                                     Teilsicherheitsbeiwerte für Baustahl\n"
        + Factor_Row(GM0, "1.00", "Querschnittsversagen") + Factor_Row(GM1, "1.00", "Stabilitätsversagen")
        + Factor_Row(GM2, "1.25", "Bruchversagen infolge Zug")
        + "                                            bzw. Beanspruchbarkeit von Schrauben,\n"
        + "                                            Schweißnähten, Blechen auf Lochleibung\n"
        + "              außergewöhnliche Situation    Teilsicherheitsbeiwerte für Baustahl\n"
        + Factor_Row(GM0, "1.00", "Querschnittsversagen") + Factor_Row(GM1, "1.00", "Stabilitätsversagen")
        + Factor_Row(GM2, "1.25", "Bruchversagen infolge Zug")
        + " 6.3.2.2(2)   Faktor f zur Modifizierung    Biegedrillknicken\n"
        + "              von \xBC\xCE\\LT\xCEr nicht ansetzen        Allgemeiner Fall\n"
        + " 6.3.2.3(1)   \xC5\xCE\\LT,0\xCEr = 0.40                  Schlankheitsgrad Gl. (6.57)\n"
        + "              \xBB = 0.75                      Korrekturfaktor Gl. (6.57)\n"
        + " 6.3.2.3(2)   Beiwert k\xCE\\c\xCEr aus Tabelle 6.6    Berechnung des Abminderungsfaktors \xBC\xCE\\LT\xCEr\n"
        + "#END_OF_TEXT\n";
    EXPECT_EQ(t[1], expected);
    EXPECT_EQ(t[2], "#SHOWTABLE\n0 0 1\n EN 1993-1-2 (EC 3, Brandfall), NA Deutschland\n0 0 -1 -1\n#END_OF_TEXT\n");
    EXPECT_EQ(t[3], HEAD + " 2.3(1)       Brandfall                     Teilsicherheitsbeiwert für\n"
                        + Factor_Row("\xC0\xCE\\M,fi\xCEr", "1.00", "mechanisches Versagen") + "#END_OF_TEXT\n");
}

TEST_F(NadPrint, GammaM0RowLayout)
{
    // Spells the row out without Pad and Factor_Row, so an error in those helpers cannot hide a
    // wrong layout. The blanks are 4 = 11 - 7 symbol bytes, 16 = 1 left over from the value field
    // + 15, and 20 = 40 - 20 letters of "Querschnittsversagen".
    std::string text = Capture([](FILE* f) { Print_NAD_EC3_Part1_Params(f); });
    std::string row = std::string(14, ' ') + "\xC0\xCE\\M0\xCEr" + std::string(4, ' ') + " = 1.00" + std::string(16, ' ')
                      + "Querschnittsversagen" + std::string(20, ' ') + "\n";
    EXPECT_NE(text.find(row), std::string::npos);
}

/* "#NADS" with a number: the application's fixed set F8, F9, F10. */
TEST_F(NadPrint, ApplicationNumberFilterShowsTheShortBlockOnly)
{
    App_File("X", "APP0152.DEF", "#NAME \xAEStahl\xAF\n#NADS 1\n");
    std::vector<std::string> t = Tables(Capture([](FILE* f) { Print_NAD_EC3_Part1_Params(f); }));
    // Two records instead of four: the fire title and its values are gone as well. In the value
    // table the curves, the accidental group and chapter 6.3.2 are missing too.
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[1], HEAD + " 6.1(1)                                     Teilsicherheitsbeiwerte für Baustahl\n"
                        + Factor_Row(GM0, "1.00", "Querschnittsversagen")
                        + Factor_Row(GM1, "1.00", "Stabilitätsversagen")
                        + Factor_Row(GM2, "1.25", "Bruchversagen infolge Zug")
                        + "                                            bzw. Beanspruchbarkeit von Schrauben,\n"
                        + "                                            Schweißnähten, Blechen auf Lochleibung\n"
                        + "#END_OF_TEXT\n");
}

struct MaskCase {
    const char* part3_mask;
    const char* expected_value_rows;    /* between head line and end */
};

/* Part-3 masks: position 0 is F10 ... position 10 is F0. */
TEST_F(NadPrint, Part3MaskSelectsRows)
{
    // This heading names the persistent situation and replaces the one with a blank middle column,
    // which the tests above expect when F8, F9 and F10 are all shown.
    const std::string long_heading =
        " 6.1(1)       ständige/vorüberg. Situation  Teilsicherheitsbeiwerte für Baustahl\n";
    // Each pair holds the mask and the rows expected between the head line and the end mark.
    const std::string cases[][2] = {
        /* no flag set: only the head line */
        { "00000000000", "" },
        /* F10 without F8 and F9: the long heading, no gamma_M2, no note */
        { "10000000000", long_heading + Factor_Row(GM0, "1.00", "Querschnittsversagen")
                             + Factor_Row(GM1, "1.00", "Stabilitätsversagen") },
        /* a mask "11" hides position 2 and beyond: F10 and F9, no F8 */
        { "11", long_heading + Factor_Row(GM0, "1.00", "Querschnittsversagen")
                    + Factor_Row(GM1, "1.00", "Stabilitätsversagen")
                    + Factor_Row(GM2, "1.25", "Bruchversagen infolge Zug") },
    };
    for (const auto& c : cases) {
        // The place in the "#NADS -1" line selects the block: the fourth entry belongs to EN
        // 1993-1-1. The tests below use the first entry for EN 1990, the sixth for EN 1995 and the
        // tenth for EN 1999.
        App_File("X", "APP0152.DEF", std::string("#NADS -1\n- - - ") + c[0] + " - - - - - -\n");
        std::vector<std::string> t = Tables(Capture([](FILE* f) { Print_NAD_EC3_Part1_Params(f); }));
        // Holds for the mask of zeros too: an empty selection still prints the title and a table
        // with its head line, not nothing.
        ASSERT_EQ(t.size(), 2u) << c[0];
        EXPECT_EQ(t[0], Part1_Title()) << c[0];
        EXPECT_EQ(t[1], HEAD + c[1] + "#END_OF_TEXT\n") << c[0];
    }
}

TEST_F(NadPrint, Ec9TableWithTheDefaults)
{
    std::vector<std::string> t = Tables(Capture([](FILE* f) { Print_NAD_EC9_Params(f); }));
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0], "#SHOWTABLE\n0 0 1\n EN 1999-1-1 (EC 9)\n0 0 -1 -1\n#END_OF_TEXT\n");
    // The row for C has a symbol field of 7 bytes instead of 11, since a plain letter lacks the 4
    // control bytes of the gamma symbols. An empty line stands before the end mark, which the EN
    // 1993 tables do not have.
    std::string expected = HEAD
        + " 6.1.3(1)     Teilsicherheitsbeiwerte für   Querschnitte / Bauteile \n"
        + Factor_Row(GM0, "1.10", "Querschnittsversagen") + Factor_Row(GM1, "1.10", "Stabilitätsversagen")
        + Factor_Row(GM2, "1.25", "Bruchversagen infolge Zug")
        + " 6.2.1(5)     Beanspruchbark. d. Querschn.\n"
        + std::string(14, ' ') + Pad("C", 7) + " = 1.20 " + std::string(15, ' ') + Pad("Konstante, ANMERKUNG 2", 40) + "\n"
        + " 8.1.1(2)     Teilsicherheitsbeiwerte für   Anschlüsse\n"
        + Factor_Row("\xC0\xCE\\Mp\xCEr", "1.25", "Bolzenverbindungen")
        + Factor_Row("\xC0\xCE\\Mw\xCEr", "1.25", "Schweißverbindungen")
        + Factor_Row("\xC0\xCE\\Ms,ser\xCEr", "1.10", "Gleitwiderstand im GZ d. Gebrauchst.")
        + Factor_Row("\xC0\xCE\\Ms,ult\xCEr", "1.25", "Gleitwiderstand im GZ d. Tragf.")
        + Factor_Row("\xC0\xCE\\Ma\xCEr", "3.00", "Geklebte Verbindungen")
        + Factor_Row("\xC0\xCE\\Mp,ser\xCEr", "1.00", "Bolzen im GZ d. Gebrauchst.") + "\n#END_OF_TEXT\n";
    EXPECT_EQ(t[1], expected);
}

/* Mask 9 "100": 6.1.3 with gamma_M0 and gamma_M1 and chapter 6.2; "001":
   chapter 6.2 only, the connections need position 0 as well. */
TEST_F(NadPrint, Ec9MaskRows)
{
    App_File("X", "APP0152.DEF", "#NADS -1\n- - - - - - - - - 100\n");
    // Index 1 is the value table; index 0 is the title. The three words searched for stand for the
    // gamma_M0 row, the gamma_M2 row and the heading of chapter 8.1.1.
    std::string a = Tables(Capture([](FILE* f) { Print_NAD_EC9_Params(f); }))[1];
    EXPECT_NE(a.find("Querschnittsversagen"), std::string::npos);
    EXPECT_EQ(a.find("Bruchversagen"), std::string::npos);
    EXPECT_EQ(a.find("Anschlüsse"), std::string::npos);
    App_File("X", "APP0152.DEF", "#NADS -1\n- - - - - - - - - 001\n");
    std::string b = Tables(Capture([](FILE* f) { Print_NAD_EC9_Params(f); }))[1];
    // Compared as a whole, so a stray row of 6.1.3 or 8.1.1 would show. The empty line before the
    // end mark remains although the connection rows are hidden.
    EXPECT_EQ(b, HEAD + " 6.2.1(5)     Beanspruchbark. d. Querschn.\n" + std::string(14, ' ') + Pad("C", 7)
                     + " = 1.20 " + std::string(15, ' ') + Pad("Konstante, ANMERKUNG 2", 40) + "\n\n#END_OF_TEXT\n");
}

TEST_F(NadPrint, Ec6TableWithAllRows)
{
    /* a number filter of application 94 shows the accidental and seismic
       rows as well */
    App_File("M", "APP0094.DEF", "#NADS 1\n");
    // The number must be set before the print, because the rows of a number filter depend on the
    // application.
    kwvtest::Set_Application_Number(94);
    std::vector<std::string> t = Tables(Capture([](FILE* f) { Print_NAD_EC6_Params(f); }));
    // Restored before the checks: a failing ASSERT leaves the test at once and would otherwise
    // pass 94 on to the tests that follow.
    kwvtest::Set_Application_Number(152);
    // One record comes before the title here, so title and values are at index 1 and 2.
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[1], "#SHOWTABLE\n0 0 1\n EN 1996-1-1 (EC 6)\n0 0 -1 -1\n#END_OF_TEXT\n");
    // Shared start of the three ultimate-limit rows. They all show 1.50 and differ only in the
    // situation named.
    std::string g = "              \xC0\xCE\\M\xCEr = ";
    EXPECT_EQ(t[2], HEAD + " 2.4.3                                      Teilsicherheitsbeiwerte für Mauerwerk\n"
                        + "                                            im Grenzzustand der Tragfähigkeit für die\n"
                        + g + "1.50                     - ständige und vorübergehende Bemessungssituation\n"
                        + g + "1.50                     - außergewöhnliche Bemessungssituation\n"
                        + g + "1.50                     - Erdbeben-Bemessungssituation\n"
                        + " 2.4.4        \xC0\xCE\\M\xCEr = 1.00                     im Grenzzustand der Gebrauchstauglichkeit\n"
                        + "#END_OF_TEXT\n");
}

TEST_F(NadPrint, Ec2TablesNullStreamAndSystemNames)
{
    Print_NAD_EC2_Tables(nullptr);      /* nothing, no crash */
    std::string text = Capture([](FILE* f) { Print_NAD_EC2_Tables(f); });
    std::vector<std::string> t = Tables(text);
    /* heading, EN 1992-1-1 title and values, fire and bridge tables */
    ASSERT_EQ(t.size(), 7u);
    // The system names are filled with blanks inside the subscript, before the closing control
    // bytes, so that the equals signs line up.
    EXPECT_NE(t[2].find("K\xCE\\Kragträger \xCEr = "), std::string::npos);
    EXPECT_NE(t[2].find("K\xCE\\Einfeld    \xCEr = "), std::string::npos);
}

/* Rule groups: without a filter every group; application 152 with a
   number filter takes the application path: 0, 2 and 30 only. */
TEST_F(NadPrint, Ec2RuleGroups)
{
    // The flags are read from the global array with no print in between, so both loads are called
    // here, the display filter first and the rule flags after it.
    Load_NAD_Display_Filter();
    Load_NAD_EC2_Rule_Flags();
    for (int g = 0; g < NAD_EC2_RULE_GROUPS; g++)
        EXPECT_EQ(nad_ec2_rule_flags[g], 1) << g;
    App_File("X", "APP0152.DEF", "#NADS 1\n");
    Load_NAD_Display_Filter();
    Load_NAD_EC2_Rule_Flags();
    // The comparison yields 0 or 1, so a shown group must hold exactly 1; another non-zero value
    // would fail.
    for (int g = 0; g < NAD_EC2_RULE_GROUPS; g++)
        EXPECT_EQ(nad_ec2_rule_flags[g], g == 0 || g == 2 || g == 30) << g;
}

/* EN 1995: without the crack-factor position and without NA-DE the table
   with 0.67 and 1.00 comes last; with it, once and near the top. */
TEST_F(NadPrint, Ec5CrackFactorTablePosition)
{
    // Compared with the nine ones used further down, this mask has a 0 at position 5 and ends
    // before position 8.
    App_File("X", "APP0152.DEF", "#NADS -1\n- - - - - 11111011 - - - -\n");
    std::string text;
    int r = 0;
    text = Capture([&r](FILE* f) { r = Print_NAD_EC5_Params(f); });
    EXPECT_GT(r, 0);
    const std::string crack = "#SHOWTABLE\n0 1 2\n Rissfaktor\n";
    size_t first = text.find(crack);
    ASSERT_NE(first, std::string::npos);
    // Searching on from first + 1 finds a second copy if the table was printed twice.
    EXPECT_EQ(text.find(crack, first + 1), std::string::npos);
    EXPECT_NE(text.find(" Tab. 2.3     \xC0\xCE\\M\xCEr = 1.30                     Vollholz\n"), std::string::npos);
    EXPECT_GT(first, text.find(" Tab. 2.3"));
    // The search starts at the table found above, so the two k_cr rows must come after its title.
    EXPECT_NE(text.find(" k\xCE\\cr\xCEr = 0.67   für Voll- und Brettschichtholz\n"
                        " k\xCE\\cr\xCEr = 1.00   sonst                         \n",
                        first),
              std::string::npos);

    App_File("X", "APP0152.DEF", "#NADS -1\n- - - - - 111111111 - - - -\n");
    text = Capture([](FILE* f) { Print_NAD_EC5_Params(f); });
    first = text.find(crack);
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(text.find(crack, first + 1), std::string::npos);
    EXPECT_LT(first, text.find(" Tab. 2.3"));
}

/* Application 242 without masks: no rule table, the print returns 0. */
TEST_F(NadPrint, Ec5Application242PrintsNoRuleTable)
{
    App_File("X", "APP0242.DEF", "#NADS 5\n");
    kwvtest::Set_Application_Number(242);
    // Starts at 1 so that the 0 expected below can only come from the print.
    int r = 1;
    std::string text = Capture([&r](FILE* f) { r = Print_NAD_EC5_Params(f); });
    kwvtest::Set_Application_Number(152);
    EXPECT_EQ(r, 0);
    // The column titles of the rule table must be absent, while the k_shape line checked next
    // shows that other text is still printed.
    EXPECT_EQ(text.find("Kapitel      Wert"), std::string::npos);
    EXPECT_NE(text.find(" k\xCE\\shape\xCEr = 1 + 0.15 h/b, jedoch maximal 2.00\n"), std::string::npos);
}

TEST_F(NadPrint, Ec0BuildingsAndRailTables)
{
    int r = 0;
    std::string text = Capture([&r](FILE* f) { r = Print_NAD_EC0_Params(f); });
    // The result is 1 with the bridges printed and 0 without them. In the rows below, "%5.2lf"
    // puts a blank before 1.35, which together with the separating blank makes two.
    EXPECT_EQ(r, 1);
    /* " %-33s %5.2lf %5.2lf": the first action of the persistent situation */
    EXPECT_NE(text.find(" " + Pad("ständige Lasten", 33) + "  1.35  1.00\n"), std::string::npos);
    /* " %-34s %5.2lf   a   %5.2lf": psi1 of LM 71, SW/0 and the earth pressure row */
    for (const char* row : { "LM 71", "SW/0", "Horizontaler Erddruck infolge" })
        EXPECT_NE(text.find(" " + Pad(row, 34) + "  0.80   a    0.00\n"), std::string::npos) << row;
    EXPECT_NE(text.find(" \xCEHa \xCEr 0.80 wenn nur 1 Gleis belastet wird\n"), std::string::npos);

    /* bridges hidden by the EN 1990 mask "10": the buildings only, result 0 */
    App_File("X", "APP0152.DEF", "#NADS -1\n10 - - - - - - - - -\n");
    // r still holds 1 from the first print, so the 0 has to come from this call.
    text = Capture([&r](FILE* f) { r = Print_NAD_EC0_Params(f); });
    EXPECT_EQ(r, 0);
    EXPECT_NE(text.find("Lastfaktoren (Hochbau)"), std::string::npos);
    EXPECT_EQ(text.find("Lastfaktoren (Brückenbau)"), std::string::npos);
}

}  // namespace
}  // namespace nad_nad_print_test
