/*
 * Checks the running-text side of the writer: paragraphs, comparisons of values with limits, tab
 * rows, the legend and literature lists, and the page of fill patterns. Most calls write to a
 * captured stream, while the comparison formatters return their text directly. The zero-strip
 * switch, the tab row and both lists are global state, so tests switch them off, end them or clear
 * them before others run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "itools/iprlplot.h"
#include "itools/iprlwrt.h"
#include "layout_records.h"
#include "support/print_capture.h"

namespace itools_iprlwrt_para_test {
namespace {

typedef std::vector<std::string> Calls;

TEST(Paragraphs, TrailingZerosAndRaisedDigits)
{
    PrintCapture capture;
    // The switch takes a pointer, hence a static that outlives the call. Passing nullptr
    // afterwards turns stripping off, which "1.500" in the second paragraph confirms. "x.50" keeps
    // its zero because no digit stands before the point.
    static const int on = 1;
    Set_Trailing_Zero_Strip(&on);
    Print_Paragraph(capture.Stream(), "a = %.3f m, b = %.3f, x.50, A = 12 cm\xFD", 1.5, 2.0);
    Set_Trailing_Zero_Strip(nullptr);
    Print_Paragraph(capture.Stream(), "c = 1.500");
    std::string text = Split_Layout_Records(capture.Text()).text;
    EXPECT_NE(text.find("\n a = 1.5 m, b = 2, x.50, A = 12 cm\xCE/2\xCEr\n"), std::string::npos)
        << text;
    EXPECT_NE(text.find("\n c = 1.500\n"), std::string::npos);
}

TEST(Paragraphs, ComparisonCodesAndTexts)
{
    // Values are compared after rounding: 1.004 becomes 1.00 and counts as equal. 1.02 is still
    // different but lies within the 5 % tolerance, giving 0xF7; 1.2 lies outside it and gives a
    // plain sign.
    EXPECT_EQ(Compare_Code(1.0, 1.004, 2, 0), '=');
    EXPECT_EQ(Compare_Code(1.0, 1.02, 2, 0.05), 0xF7);
    EXPECT_EQ(Compare_Code(1.0, 1.2, 2, 0.05), '<');
    EXPECT_EQ(Compare_Code(1.3, 1.2, 2, 0.05), '>');
    EXPECT_EQ(Compare_Code_Exact(1.0, 1.02, 2), '<');

    // The fifth argument chooses the appended result: 1 repeats the left value, 4 the right one, 2
    // adds nothing. A null unit is left out, and "%s" as a unit is printed literally, not treated
    // as a format.
    EXPECT_STREQ(Format_Comparison(1.5, 2.25, 2, 0, 1, "M", "kNm"),
                 "1.50 kNm < 2.25 kNm  \x88 M = 1.50 kNm");
    EXPECT_STREQ(Format_Comparison(1.5, 2.26, 1, 0, 2, "M", nullptr), "1.5 < 2.3");
    EXPECT_STREQ(Format_Comparison(3, 2, 1, 0, 4, "V", "%s"), "3.0 %s > 2.0 %s  \x88 V = 2.0 %s");

    char out[64];
    // The sign printed is the relation that really holds, not the one required: 5 against "<= 4"
    // shows ">" and the limit is appended as the value to use.
    EXPECT_STREQ(Format_Relation_Check("t", 5, "<=", 4, 1, out, sizeof out),
                 "5.0 > 4.0  \x88  t = 4.0");
    EXPECT_STREQ(Format_Relation_Check("t", 4, "=<", 4, 1, out, sizeof out), "4.0 = 4.0");
    // Eight bytes hold seven characters and the terminator, so the text stops after "5.0 > 4".
    char small[8];
    Format_Relation_Check("t", 5, "<=", 4, 1, small, sizeof small);
    EXPECT_STREQ(small, "5.0 > 4");
}

TEST(Paragraphs, RelationCheckMarksOnlyFailures)
{
    PrintCapture capture;
    EXPECT_EQ(Print_Relation_Check(capture.Stream(), "e1", 20, "<=", 20, 1, "mm", "ok", "zu gross"),
              1);
    LayoutSplit split = Split_Layout_Records(capture.Text());
    EXPECT_EQ(split.records, (Calls{"RESERVE 0.76"}));
    EXPECT_NE(split.text.find(" e1 20.0 = 20.0\xCEr mm ok\n"), std::string::npos);

    // The capture keeps growing, so the second check is split from this offset on.
    size_t before = capture.Text().size();
    EXPECT_EQ(Print_Relation_Check(capture.Stream(), "e1", 21, "<", 20, 1, "mm", "ok", "zu gross"),
              0);
    split = Split_Layout_Records(capture.Text().substr(before));
    // The literal is broken before "b" because b is a hex digit and would otherwise become part of
    // the escape \xCE.
    EXPECT_NE(split.text.find(" e1 \xCE" "b21.0 > 20.0\xCEr mm \xCE" "bzu gross\n"),
              std::string::npos);
    EXPECT_NE(split.text.find(" \xCE" "b!!\n"), std::string::npos);
    EXPECT_EQ(split.records, (Calls{"RESERVE 0.76", "SETYPOS 1 -0.38", "SETMARGINS 1 17 0",
                                    "SETMARGINS 1 0 0"}));
    // Without a stream the result is still returned; an unknown relation counts as not fulfilled.
    EXPECT_EQ(Print_Relation_Check(nullptr, "e1", 21, "?", 20, 1, "mm", "ok", "x"), 0);
}

TEST(Paragraphs, TabRowCells)
{
    PrintCapture capture;
    Begin_Tab_Row_3(0, 3, 8);
    Tab_Row_Cells(capture.Stream(), "a", "b", "%d", 3);
    Tab_Row_Comparison(capture.Stream(), "c", "d", "%.1f", 1.0, '<', "%.1f", 2.0);
    End_Tab_Rows(capture.Stream());
    // After End_Tab_Rows a cell is refused with 0 and leaves no text behind.
    EXPECT_EQ(Tab_Row_Cell(capture.Stream(), "after the end"), 0);
    std::string text = capture.Text();
    EXPECT_NE(text.find(" a\xCEtb\xCEt" "3\n c\xCEtd\xCEt" "1.0 < 2.0\n#END_OF_TEXT"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("after"), std::string::npos);
}

TEST(Paragraphs, LegendAndLiteratureDropWhatDoesNotFit)
{
    Clear_Legend();
    Clear_Literature();
    EXPECT_EQ(Add_Legend_Entry("f╬\\y", "Streckgrenze %d", 1), 1);
    EXPECT_EQ(Add_Legend_Entry("f╬\\y", "again"), 0);
    // One entry exists already, so 74 more reach the limit of 75. The repeated symbol before the
    // loop returned 0 and took no place.
    for (int i = 1; i < 75; i++)
        EXPECT_EQ(Add_Legend_Entry_Int("s%d", "Symbol", i), 1);
    EXPECT_EQ(Legend_Count(), 75);
    EXPECT_EQ(Add_Legend_Entry("extra", "x"), 0);
    Save_Legend_Count();
    // Dropping more entries than there are stops at 0, and the saved count brings back all 75.
    Drop_Legend_Entries(100);
    EXPECT_EQ(Legend_Count(), 0);
    Restore_Legend_Count();
    EXPECT_EQ(Legend_Count(), 75);
    Clear_Legend();

    EXPECT_EQ(Add_Literature("EN 1993-1-8"), 1);
    EXPECT_EQ(Add_Literature("EN 1990"), 2);
    // A known title returns its existing number. The legend entry relies on this to refer to EN
    // 1990 without adding it again.
    EXPECT_EQ(Add_Literature("EN 1993-1-8"), 1);
    EXPECT_EQ(Add_Legend_Literature("[N]", "siehe [%d]", "EN 1990"), 1);

    PrintCapture capture;
    Print_Literature(capture.Stream());
    LayoutSplit split = Split_Layout_Records(capture.Text());
    EXPECT_EQ(split.text, "#SHOWTABLE\n 0 1 0\n Literatur und Normen:\n0 0 -1 -1\n#END_OF_TEXT\n"
                          "#SHOWTABLE\n 0 0 2\n  [1] EN 1993-1-8\n  [2] EN 1990\n0 0 -1 -1\n"
                          "#END_OF_TEXT\n");
    EXPECT_EQ(split.records, (Calls{"RESERVE 1.43", "SETYPOS 1 -0.8", "CONVFLAGS 1",
                                    "CONVFLAGS 0"}));

    // Two titles are present, so numbers 3 to 20 fill the list and the next one gets 0.
    for (int i = 3; i <= 20; i++)
        EXPECT_EQ(Add_Literature(std::to_string(i).c_str()), i);
    EXPECT_EQ(Add_Literature("21"), 0);
    Clear_Literature();
}

TEST(Paragraphs, FillPatternSamplePage)
{
    PrintCapture capture;
    Set_Graphic_Fill_Switch(1);
    Write_Fill_Pattern_Sample(capture.Stream());
    std::string text = Split_Layout_Records(capture.Text()).text;
    EXPECT_NE(text.find(" \xCE" "bAuswahl an F\x81llmustern"), std::string::npos);
    EXPECT_NE(text.find("#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 15.000000 26.000000 0.000000\n"),
              std::string::npos);
    EXPECT_NE(text.find(" 20  64\n"), std::string::npos);
    EXPECT_NE(text.find(" 210 \xAE" "64\xAF\n"), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 4), " -1\n");
    Begin_Graphic(nullptr, 0, 0, 1, 1, 1, 1, 0, nullptr);
}

}  // namespace
}  // namespace itools_iprlwrt_para_test
