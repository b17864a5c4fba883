/* Switching the edition on the page and back loses no input: the program
   is run on each sample item (and on items that set what only one edition
   reads), once saving at once and once saving after switching to the other
   edition and back; both input files must be the same byte for byte. */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>
#include <algorithm>
#include <string>

#include "stahl_ec3/component_order.h"
#include "stahl_ec3/komponenten/sample_run.h"
#include "support/edition_scope.h"
#include "support/headless_page.h"

namespace stahl_ec3_edition_switch_test {
namespace {

namespace fs = std::filesystem;

namespace {

/* The list "Vorschrift" on the 1280 x 1024 page: a click opens it, the
   pointer leaves the popup, a key moves the choice, Enter takes it and goes
   on to the next field, whose editor Esc leaves unchanged. */
std::string Switch_Edition(const char* key)
{
    return std::string("press left 743 71\nrelease left 743 71\nmove 900 600\nkey ") + key +
           "\nkey enter\nedit \"\" esc\n";
}

/* The sample's text with one line replaced (lines counted from 1). */
std::string With_Line(const std::string& text, int line, const std::string& replacement)
{
    size_t at = 0;
    for (int i = 1; i < line; i++)
        at = text.find('\n', at) + 1;
    const size_t end = text.find('\n', at);
    return text.substr(0, at) + replacement + text.substr(end);
}

/* The text with the edition of its second line set (0 2010, 1 2025). */
std::string In_Edition(const std::string& text, int edition)
{
    return With_Line(text, 2, " " + std::to_string(edition) + " 1");
}

/* Every steel material line of the text set to the grade (a material line:
   grade, user-values flag 0, two reserved zeros, β_w, E, ν 0.3 and eight
   values more). */
std::string Every_Grade(const std::string& text, int grade)
{
    std::string out;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(at, end - at);
        std::vector<std::string> v;
        size_t from = 0;
        while ((from = line.find_first_not_of(' ', from)) != std::string::npos) {
            const size_t to = std::min(line.find(' ', from), line.size());
            v.push_back(line.substr(from, to - from));
            from = to;
        }
        if (v.size() == 15 && v[1] == "0" && v[2] == "0.000000" && v[3] == "0.000000" && v[6] == "0.300000")
            line = " " + std::to_string(grade) + line.substr(line.find(' ', 1));
        out += line;
        if (end < text.size())
            out += '\n';
        at = end + 1;
    }
    return out;
}

/* The text with one blank-separated value of a line replaced (lines and
   values counted from 1 and 0). */
std::string With_Value(const std::string& text, int line, int index, const std::string& value)
{
    size_t at = 0;
    for (int i = 1; i < line; i++)
        at = text.find('\n', at) + 1;
    const std::string old = text.substr(at, text.find('\n', at) - at);
    std::string out;
    size_t from = 0;
    for (int k = 0;; k++) {
        const size_t start = old.find_first_not_of(' ', from);
        if (start == std::string::npos)
            break;
        size_t end = old.find(' ', start);
        if (end == std::string::npos)
            end = old.size();
        out += " " + (k == index ? value : old.substr(start, end - start));
        from = end;
    }
    return With_Line(text, line, out);
}

struct SwitchCase {
    const char* name;
    int icon;
    std::string input;
    /* a value both saves must still hold: its line and place (from 1 and 0) */
    int kept_line = 0, kept_index = 0;
    const char* kept_value = nullptr;
};

}

/* grades only 2025 offers (stainless, quenched and tempered, flat
   products), one for each sample in turn */
static const int GRADES_2025_ONLY[] = {26, 31, 39, 44, 30};

/* The cases of the round trip below: every sample, and what one edition
   offers and the other does not. */
static std::vector<SwitchCase> Make_Switch_Cases()
{
    std::vector<SwitchCase> cases;
    for (int icon = COMPONENT_ICON_FIRST + 1; icon <= COMPONENT_ICON_LAST; icon++)
        cases.push_back({"sample", icon, Sample_Input(icon)});
    /* component 9 in 2025 with what 2010 does not read: holes with the
       user's reduction factor 0.75, category C, slotted holes in compression */
    std::string plate = With_Line(Sample_Input(19), 2, " 1 1");
    plate = With_Line(plate, 4, " 1 1 1 1");
    plate = With_Line(plate, 5, " 236.000000 280.000000 8.000000 0.000000 1.000000 1.250000");
    plate = With_Line(plate, 10, " 0 236.000000 3 0.750000 1 2 1");
    cases.push_back({"plate with holes, 2025", 19, plate});
    /* component 12: the angle connected by one leg and the deformation limit */
    cases.push_back({"angle, 2025", 22, With_Line(Sample_Input(22), 19, " 0 2 1 0.000000 1 2 1 1 1 1 1")});
    /* component 12 in 2010 with the angle of 2025 kept: two shear planes,
       two bolts across and the plate's thickness stay for 2010 */
    cases.push_back({"angle kept, 2010", 22,
                     In_Edition(With_Line(With_Line(Sample_Input(22), 19, " 0 2 1 0.000000 2 2 1 1 1 0 1"), 22,
                                          " " + std::string(39, '~')),
                                0)});
    /* component 19 in 2025: the angle connected by its second leg */
    cases.push_back({"weld to an angle, 2025", 23, With_Line(With_Line(Sample_Input(23), 2, " 1 1"), 20, " 0 0 1 2")});

    /* every component in 2025 with grades only 2025 offers in every
       material line (stainless, quenched and tempered, flat products): the
       2010 edition computes them as S235 and keeps them */
    for (int icon = COMPONENT_ICON_FIRST + 1; icon <= COMPONENT_ICON_LAST; icon++) {
        const int grade = GRADES_2025_ONLY[icon % 5];
        cases.push_back({"grades 2025 only", icon, Every_Grade(In_Edition(Sample_Input(icon), 1), grade)});
    }
    /* the web plates of components 1, 2 and 3: a plate up to the flanges
       (b 244 = h_wc of HE 280 A, 196 + 2 * 24) that 2010 limits to d_c
       196, and under 2010 a plate of 150 with a fillet weld a_s 3 that 2025
       widens to 196 - 2 sqrt(2) 3 = 187.5 */
    const std::string panel = With_Line(Sample_Input(11), 17, " 8.000000 244.000000 0.000000");
    cases.push_back({"web plate 244, 2025", 11,
                     In_Edition(With_Line(panel, 5, " 0 1 0.000000 0.000000 0.000000 0.000000"), 1)});
    cases.push_back({"web plate 150, 2010", 11,
                     With_Line(With_Line(panel, 17, " 8.000000 150.000000 0.000000"), 5,
                               " 0 1 0.000000 3.000000 0.000000 0.000000")});
    const std::string compression = With_Line(Sample_Input(12), 12, " 8.000000 244.000000 0.000000");
    cases.push_back({"web plate 244, 2025", 12, In_Edition(With_Line(compression, 5, " 1 0.000000"), 1)});
    cases.push_back({"web plate 150, 2010", 12,
                     With_Line(With_Line(compression, 12, " 8.000000 150.000000 0.000000"), 5, " 1 3.000000")});
    const std::string tension = With_Line(Sample_Input(13), 11, " 8.000000 244.000000 0.000000");
    const std::string tension_line = " 195.999999 8.000000 3174.442707 1.000000 1.000000 0.000000 1 ";
    cases.push_back({"web plate 244, 2025", 13, In_Edition(With_Line(tension, 4, tension_line + "0.000000 0"), 1)});
    cases.push_back({"web plate 150, 2010", 13,
                     With_Line(With_Line(tension, 11, " 8.000000 150.000000 0.000000"), 4,
                               tension_line + "3.000000 0")});

    /* the bolts of components 10 and 11 (their sixth line: kind 0, slip
       resistant 2, hole 3, t_k,s 4, HV set 5, size 7, countersunk 28, t_m,s
       29, 2 mm clearance 36) with what only one edition offers */
    const std::string shear_2025 = In_Edition(Sample_Input(21), 1);
    cases.push_back({"long slot across, 2025", 21, With_Value(shear_2025, 6, 3, "4")});
    cases.push_back({"M12 with 2 mm clearance, 2025", 21, With_Value(With_Value(shear_2025, 6, 7, "4"), 6, 36, "1")});
    cases.push_back({"countersunk at the nut, 2010", 21,
                     With_Value(With_Value(With_Value(With_Value(Sample_Input(21), 6, 5, "0"), 6, 28, "1"), 6, 4,
                                           "3.000000"),
                                6, 29, "5.000000")});
    /* slip class 4 (C, μ 0.35) of slip-resistant bolts: the first value of
       line 13 */
    cases.push_back({"slip class 4, 2025", 21, With_Value(With_Value(shear_2025, 6, 2, "1"), 13, 0, "4")});
    /* an anchor bolt, which the bolt-only page keeps (red) for the user to
       change: both saves keep the kind */
    cases.push_back({"anchor bolt, 2025", 20, With_Value(In_Edition(Sample_Input(20), 1), 6, 0, "4"), 6, 0, "4"});

    /* component 7 in 2010 with welds and the whole force by contact: the
       German annex of 2025 computes with 90 % and leaves the 100 % */
    cases.push_back({"contact share 100 %, 2010", 17,
                     With_Line(Sample_Input(17), 21, " 1 5.000000 1.250000 280.000000 1.000000")});
    /* component 9 in 2025 with holes ticked and a net width above the gross
       one: the input error stays, and 2010 keeps both */
    std::string wide = With_Line(Sample_Input(19), 2, " 1 1");
    wide = With_Line(wide, 5, " 300.000000 280.000000 8.000000 0.000000 1.000000 1.250000");
    cases.push_back({"net width above the gross width, 2025", 19, With_Line(wide, 10, " 0 236.000000 1 0.900000 0 0 1")});
    /* component 9 in 2025 with a net width stored the 2010 way, without the
       tick: said as a condition under the tick, the file kept */
    std::string untick = With_Line(Sample_Input(19), 2, " 1 1");
    untick = With_Line(untick, 5, " 236.000000 280.000000 8.000000 0.000000 1.000000 1.250000");
    cases.push_back({"net width without the tick, 2025", 19, With_Line(untick, 10, " 0 236.000000 1 0.900000 0 0 0")});

    return cases;
}

static const std::vector<SwitchCase>& Switch_Cases()
{
    static const std::vector<SwitchCase> cases = Make_Switch_Cases();
    return cases;
}

/* Each case is a test of its own, so that the shards of the program share
   out the cases (each runs the page twice). */
class EditionSwitchRoundTrip : public ::testing::TestWithParam<size_t> {};

TEST_P(EditionSwitchRoundTrip, ThereAndBackKeepsTheInputFile)
{
    const std::vector<SwitchCase>& cases = Switch_Cases();
    ASSERT_LT(GetParam(), cases.size());
    const SwitchCase& c = cases[GetParam()];
    SCOPED_TRACE("K" + std::to_string(c.icon) + " " + c.name);
    const std::string save = Toolbar_Click(5) + BOX_OK;
    const std::string leave = Toolbar_Click(7) + END_NO_SAVE + END_OK;
    /* the edition the item holds: the second line, " 0 ..." 2010 */
    const bool in_2010 = c.input.compare(c.input.find('\n') + 1, 3, " 0 ") == 0;
    std::string why;
    const std::string plain = Saved_After_Script(c.icon, c.input, save + leave, &why);
    ASSERT_FALSE(plain.empty()) << why;
    const std::string there_and_back = Switch_Edition(in_2010 ? "down" : "up") +
                                       Switch_Edition(in_2010 ? "up" : "down");
    const std::string switched = Saved_After_Script(c.icon, c.input, there_and_back + save + leave, &why);
    ASSERT_FALSE(switched.empty()) << why;
    EXPECT_EQ(switched, plain);
    if (c.kept_value) {
        EXPECT_EQ(With_Value(plain, c.kept_line, c.kept_index, c.kept_value), plain);
    }
}

/* a case of grades the sample already holds would switch nothing */
TEST(EditionSwitch, TheCasesOfGradesOnlyOneEditionOffersChangeTheSample)
{
    for (int icon = COMPONENT_ICON_FIRST + 1; icon <= COMPONENT_ICON_LAST; icon++)
        EXPECT_NE(Every_Grade(In_Edition(Sample_Input(icon), 1), GRADES_2025_ONLY[icon % 5]),
                  In_Edition(Sample_Input(icon), 1))
            << icon;
}

INSTANTIATE_TEST_SUITE_P(EditionSwitch, EditionSwitchRoundTrip,
                         ::testing::Range<size_t>(0, Switch_Cases().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                             const SwitchCase& c = Switch_Cases()[info.param];
                             return "K" + std::to_string(c.icon) + "_" + std::to_string(info.param);
                         });

/* A fastener kind the component does not offer (an anchor bolt or a rivet
   in any component with bolts, whose pages offer bolts only) is an input
   error in batch mode and on the page alike: the print list names it, and
   an unchanged save on the page keeps the kind, so the file gives the same
   list again. */
TEST(EditionSwitch, AFastenerKindTheComponentDoesNotOfferIsRefusedOnBothRoads)
{
    /* fastener_line: the line of the fastener values, whose first is the kind */
    struct Case { int icon, edition, fastener_line; const char* kind; const char* name; };
    const Case CASES[] = {
        {14, 1, 9, "4", "Ankerschraube"}, {15, 1, 8, "4", "Ankerschraube"}, {16, 1, 6, "1", "Niet"},
        {20, 1, 6, "4", "Ankerschraube"}, {21, 0, 6, "4", "Ankerschraube"}, {22, 1, 7, "1", "Niet"},
        {25, 1, 13, "4", "Ankerschraube"},
    };
    const std::string save = Toolbar_Click(5) + BOX_OK;
    const std::string leave = Toolbar_Click(7) + END_NO_SAVE + END_OK;
    for (const Case& c : CASES) {
        SCOPED_TRACE("K" + std::to_string(c.icon));
        const std::string refused = std::string("Verbindungsmittel ") + c.name + " ist hier nicht vorgesehen";
        const std::string input =
            With_Value(In_Edition(Sample_Input(c.icon), c.edition), c.fastener_line, 0, c.kind);
        int rc = 0;
        const std::string batch = Run_Input(c.icon, input, &rc);
        EXPECT_TRUE(Contains(batch, refused)) << batch;
        EXPECT_TRUE(Contains(batch, "Fehler in den Eingabedaten")) << batch;
        EXPECT_FALSE(Contains(batch, "Nachweis erbracht")) << batch;
        std::string why;
        const std::string saved = Saved_After_Script(c.icon, input, save + leave, &why);
        ASSERT_FALSE(saved.empty()) << why;
        EXPECT_EQ(With_Value(saved, c.fastener_line, 0, c.kind), saved) << "the page replaced the kind";
        const std::string again = Run_Input(c.icon, saved, &rc);
        EXPECT_TRUE(Contains(again, refused)) << again;
        EXPECT_FALSE(Contains(again, "Nachweis erbracht")) << again;
    }
}

/* What an edition does not offer is computed with what it allows, and the
   print list names both: the plate of component 9 (b 280, t 8, N/A annex
   γM0 1.0) in 1.4301, and the web plate of component 1 up to the flanges. */
TEST(EditionSwitch, ThePrintListNamesWhatTheEditionComputesWith)
{
    const std::string plate = Every_Grade(Sample_Input(19), 26);
    int rc = 0;
    std::string prl = Run_Input(19, plate, &rc);
    EXPECT_EQ(rc, 1);
    EXPECT_TRUE(Has_Line(prl, "Stahlsorte 1.4301 ist in dieser Ausgabe nicht vorgesehen, gerechnet mit S235")) << prl;
    /* 2010 as S235: N_pl,Rd = 280 * 8 * 235 / 1.0 = 526400 N */
    EXPECT_TRUE(Contains(prl, " = 526.40 kN")) << prl;
    prl = Run_Input(19, In_Edition(plate, 1), &rc);
    EXPECT_FALSE(Contains(prl, "nicht vorgesehen")) << prl;
    /* 2025 as 1.4301: N_pl,Rd = 280 * 8 * 210 / 1.0 = 470400 N */
    EXPECT_TRUE(Contains(prl, " = 470.40 kN")) << prl;

    /* the web plate entered 244 wide: 2010 computes with d_c 196.0, as if
       196 had been entered, and says so */
    const std::string panel = With_Line(With_Line(Sample_Input(11), 17, " 8.000000 244.000000 0.000000"), 5,
                                        " 0 1 0.000000 0.000000 0.000000 0.000000");
    const std::string limited = Run_Input(11, panel, &rc);
    EXPECT_TRUE(Has_Line(limited, "Stegblechbreite b\xCE\\s\xCEr = 244.0 mm ist in dieser Ausgabe nicht vorgesehen, "
                                  "gerechnet mit b\xCE\\s\xCEr = 196.0 mm"))
        << limited;
    const std::string narrow =
        Run_Input(11, With_Line(panel, 17, " 8.000000 195.999999 0.000000"), &rc);
    EXPECT_FALSE(Contains(narrow, "nicht vorgesehen"));
    const size_t from = limited.find("V\xCE\\wp,Rd"), from_narrow = narrow.find("V\xCE\\wp,Rd");
    ASSERT_NE(from, std::string::npos);
    ASSERT_NE(from_narrow, std::string::npos);
    EXPECT_EQ(limited.substr(from), narrow.substr(from_narrow));
}

}  // namespace
}  // namespace stahl_ec3_edition_switch_test
