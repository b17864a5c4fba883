/*
 * Drives message lists, the load-combination table and the small in-text cell groups, and compares
 * the bytes they write with literal expected text. A PrintCapture supplies the stream; where
 * positioning records are mixed in, Split_Layout_Records separates them from the text so that both
 * can be checked in order. Lists are addressed by number and live outside the fixture: open one,
 * add lines, then print, which closes it again. Combination texts are built by the print call and
 * can be fetched by index afterwards, even when no stream was given.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "itools/iprlplot.h"
#include "itools/iprlwrt.h"
#include "itools/tolm.h"
#include "layout_records.h"
#include "support/print_capture.h"

namespace itools_iprlwrt_lists_test {
namespace {

typedef std::vector<std::string> Calls;

static std::string Blanks(int n)
{
    return std::string((size_t)(n > 0 ? n : 0), ' ');
}

// Start of a one-column list block. Two-column lists and style 4 notes do not begin with it, so
// their tests search for single rows instead.
static const std::string BLOCK_HEAD = "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n";

class MessageListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Layout version and stored positions are global, so they are set before each test.
        // BoxAroundTheLines relies on this: its position record must carry the number 0.
        Set_Layout_Version(338);
        Free_All_Y_Positions();
    }
    PrintCapture capture;
};

TEST_F(MessageListTest, HundredLinesOfAtMost299Characters)
{
    // List 0 is filled to its limit and left open, because the later checks read past its last
    // line and ask whether it is still open. The 101st line is refused with 0 and the count stays
    // at 100.
    Open_Message_List(0);
    for (int i = 0; i < 100; i++)
        EXPECT_EQ(Add_Message_List_Line(0, "Zeile %d", i), 1);
    EXPECT_EQ(Add_Message_List_Line(0, "Zeile 100"), 0);
    EXPECT_EQ(Message_List_Count(0), 100);
    EXPECT_STREQ(Get_Message_List_Line(0, 99), "Zeile 99");

    Open_Message_List(1);
    // 400 characters go in and exactly 299 come back: an overlong line is shortened, not refused.
    std::string long_line(400, 'x');
    Add_Message_List_Line(1, "%s", long_line.c_str());
    EXPECT_EQ(std::string(Get_Message_List_Line(1, 0)), std::string(299, 'x'));
    /* opening empties the list */
    Open_Message_List(1);
    EXPECT_EQ(Message_List_Count(1), 0);

    /* closed, unknown or outside the lines */
    EXPECT_STREQ(Get_Message_List_Line(2, 0), "?????");
    EXPECT_STREQ(Get_Message_List_Line(11, 0), "?????");
    EXPECT_STREQ(Get_Message_List_Line(0, 100), "?????");
    EXPECT_EQ(Add_Message_List_Line(2, "x"), 0);
    EXPECT_EQ(Add_Message_List_Line(-1, "x"), 0);
    EXPECT_EQ(Message_List_Count(11), 0);
    Open_Message_List(11);
    EXPECT_EQ(Is_Message_List_Open(11), 0);
    EXPECT_EQ(Is_Message_List_Open(0), 1);

    /* removing counts text lines only */
    Open_Message_List(3);
    // Two of the three entries hold text. Removing one leaves 2 entries; asking for five more
    // takes the one remaining text line, and the count ends at 1 instead of 0 because the blank
    // entry does not count as text.
    Add_Message_List_Line(3, "a");
    Add_Message_List_Line(3, " ");
    Add_Message_List_Line(3, "b");
    Remove_Message_List_Lines(3, 1);
    EXPECT_EQ(Message_List_Count(3), 2);
    Remove_Message_List_Lines(3, 5);
    EXPECT_EQ(Message_List_Count(3), 1);
}

TEST_F(MessageListTest, Styles)
{
    // A leading "+" marks a continuation. Style 0 prints it as it stands; styles 1 to 3 drop it
    // and indent the text under the line above. Style 2 numbers by position in the list, so "a" is
    // 0 and "c" is 3: the continuation and the blank line use up 1 and 2.
    struct {
        int style;
        std::string lines;
    } cases[] = {
        {0, " a\n +b\n \n c\n"},
        {1, " \xCE/o\xCEr a\n   b\n \n \xCE/o\xCEr c\n"},
        {2, "  0 a\n    b\n \n  3 c\n"},
        {3, " >>> a !\n     b !\n \n >>> c !\n"},
    };
    for (auto& c : cases) {
        // A fresh capture for each style keeps the outputs apart. The list has to be reopened each
        // time too, since printing closes it.
        PrintCapture out;
        Open_Message_List(4);
        Add_Message_List_Line(4, "a");
        Add_Message_List_Line(4, "+b");
        Add_Message_List_Line(4, "%s", Blanks(120).c_str()); /* blank: the first 99 are */
        Add_Message_List_Line(4, "c");
        Print_Message_List_Lines(4, c.style, out.Stream());
        EXPECT_EQ(out.Text(), BLOCK_HEAD + c.lines + "#END_OF_TEXT\n") << c.style;
        EXPECT_EQ(Is_Message_List_Open(4), 0);
    }
    /* an empty list writes the frame */
    Open_Message_List(4);
    Print_Message_List_Lines(4, 1, capture.Stream());
    EXPECT_EQ(capture.Text(), BLOCK_HEAD + "#END_OF_TEXT\n");

    /* notes: no block, "+" lines nothing, blank lines " \n" */
    PrintCapture notes;
    Open_Message_List(4);
    Add_Message_List_Line(4, "Hinweis");
    Add_Message_List_Line(4, "+weiter");
    // The empty line is passed as an argument, not as the format. It is added last so that the
    // final two characters of the output can prove how it is written.
    Add_Message_List_Line(4, "%s", "");
    Print_Message_List_Lines(4, 4, notes.Stream());
    std::string text = notes.Text();
    EXPECT_EQ(text.find("#SHOWTABLE"), std::string::npos);
    EXPECT_NE(text.find(" Hinweis\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("weiter"), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 2), " \n");
}

TEST_F(MessageListTest, TwoColumnsAsTabRows)
{
    // The two numbers are the column stops. Lines fill the columns row by row: a and b share the
    // first row, c and d the second, with the tab mark \xCEt between them.
    Open_Message_List_2(5, 0.0, 4.0);
    for (const char* line : {"a", "b", "c", "d"})
        Add_Message_List_Line(5, "%s", line);
    Print_Message_List_Lines(5, 0, capture.Stream());
    std::string text = capture.Text();
    /* the first stop at 0 is dropped: the rows start at the margin */
    EXPECT_NE(text.find(" a\xCEtb\n"), std::string::npos) << text;
    EXPECT_NE(text.find(" c\xCEtd\n"), std::string::npos) << text;
    /* printed: back to one column */
    PrintCapture again;
    // The same list number is used again on purpose: a column setting that survived the print
    // would show up as a tab row or a different block head.
    Open_Message_List(5);
    Add_Message_List_Line(5, "e");
    Print_Message_List_Lines(5, 0, again.Stream());
    EXPECT_EQ(again.Text(), BLOCK_HEAD + " e\n#END_OF_TEXT\n");
}

TEST_F(MessageListTest, BoxAroundTheLines)
{
    Open_Message_List(6);
    Add_Message_List_Line(6, "erste");
    Add_Message_List_Line(6, " ");
    Add_Message_List_Line(6, "zweite Zeile");
    Print_Message_List(capture.Stream(), 6, 5.0);
    // Two text lines and one blank line give h = 2.8 * 0.38 + 0.38 = 1.444. The same value is
    // formatted into the window, the frame and, with 0.5 added, the RESERVE record (1.944).
    LayoutSplit split = Split_Layout_Records(capture.Text());
    /* h = (2 + 0.8) * 0.38 + 1 * 0.38 */
    const double h = (2 + 0.8) * 0.38 + 1 * 0.38;
    char window[80];
    snprintf(window, sizeof window, "0.000000 5.000000 0.000000 %f\n", h);
    // The search needs the blank before -1. The earlier "-1" stands at the start of its line and
    // is passed over, so the cut falls at the end of the graphic. window + 27 skips three numbers
    // of nine characters including their blanks and lands on the height; its 8 characters suffice
    // while h is below 10.
    EXPECT_EQ(split.text.substr(0, split.text.find(" -1\n") + 4),
              std::string("#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n") + window
                  + " 1  0.000000 0.000000 0.000000 " + std::string(window + 27, 8) + "\n"
                  + " 1  0.000000 " + std::string(window + 27, 8) + " 5.000000 "
                  + std::string(window + 27, 8) + "\n"
                  + " 1  5.000000 " + std::string(window + 27, 8) + " 5.000000 0.000000\n"
                  + " 1  5.000000 0.000000 0.000000 0.000000\n -1\n");
    EXPECT_NE(split.text.find(BLOCK_HEAD + " erste\n \n zweite Zeile\n#END_OF_TEXT\n"),
              std::string::npos);
    char reserve[32];
    snprintf(reserve, sizeof reserve, "RESERVE %g", h + 0.5);
    // Order matters here: space is reserved, the position is stored, the frame is drawn and the
    // position restored, so that the text lands inside the frame. It then moves down half a line
    // (0.19) and indents by 0.3, and the margin goes back to 0 at the end.
    EXPECT_EQ(split.records, (Calls{reserve, "STOREYPOS 0", "RESTOREYPOS 0", "SETYPOS 1 0.19",
                                    "SETMARGINS 1 0.3 0", "SETMARGINS 1 0 0"}));

    /* notes: f = 0.286, and the width of the widest line (12) * 0.18 */
    PrintCapture notes;
    Open_Message_List(6);
    Add_Message_List_Line(6, "erste");
    Add_Message_List_Line(6, "zweite Zeile");
    // A width of -1 asks for a frame fitted to the text: "zweite Zeile" has 12 characters, so 12 *
    // 0.18 = 2.16. The height is 2.8 * 0.286 = 0.8008.
    Print_Message_List_Notes(notes.Stream(), 6, -1);
    snprintf(window, sizeof window, "0.000000 %f 0.000000 %f\n", 12 * 0.18, (2 + 0.8) * 0.286);
    EXPECT_NE(notes.Text().find(window), std::string::npos) << notes.Text();
}

/* ---- Load-combination table ---- */

class CombinationTest : public ::testing::Test {
protected:
    void SetUp() override { Set_Layout_Version(338); }
    // Frees whatever the last Init_Combination_Table set up. A test that initialises the table
    // twice has to free it in between.
    void TearDown() override { Free_Combination_Table(&table); }
    CombinationTable table;
    PrintCapture capture;
};

TEST_F(CombinationTest, GroupsOfEqualFactors)
{
    // Four load cases, five combinations. Case numbers start at 1 and the factors a and b at 1, so
    // a test sets only the factors that differ.
    Init_Combination_Table(4, 5, &table);
    EXPECT_EQ(table.names_off, 1);
    EXPECT_EQ(table.case_numbers[3], 4);
    /* 0: two cases with 1.35 and 1.0 */
    table.combinations[0].a[0] = table.combinations[0].a[1] = 1.35;
    table.combinations[0].a[2] = table.combinations[0].a[3] = 0;
    /* 1: one case with both factors 1 */
    table.combinations[1].a[1] = table.combinations[1].a[2] = table.combinations[1].a[3] = 0;
    /* 2: 1.35 on cases 1 and 3, 1.5 * 0.7 on case 2, case 4 left out */
    table.combinations[2].a[0] = table.combinations[2].a[2] = 1.35;
    table.combinations[2].a[1] = 1.5;
    table.combinations[2].b[1] = 0.7;
    // a is still 1 here, but the product with b = 0 is zero, which is enough to drop case 4 from
    // the text.
    table.combinations[2].b[3] = 0;
    /* 3 and 4: all factors 1: one group without brackets */
    Print_Load_Combination_Table(nullptr, &table);
    EXPECT_STREQ(Get_Combination_Text(0), "1.35\xCE/.\xCEr(Lf1+Lf2)");
    EXPECT_STREQ(Get_Combination_Text(1), "Lf1");
    // Cases with equal factors are gathered even when they are not neighbours: 1 and 3 share a
    // bracket, and case 2 follows with both of its factors written out.
    EXPECT_STREQ(Get_Combination_Text(2), "1.35\xCE/.\xCEr(Lf1+Lf3)+1.50\xCE/.\xCEr" "0.70\xCE/.\xCErLf2");
    EXPECT_STREQ(Get_Combination_Text(4), "Lf1+Lf2+Lf3+Lf4");
    EXPECT_STREQ(Get_Combination_Text(5), "???");
    EXPECT_STREQ(Get_Combination_Text(-1), "???");
}

static const char* Case_Name(int i)
{
    // Indexed from 0 without a range check, so a table using this function may have at most two
    // load cases.
    static const char* names[2] = {"G", "Q"};
    return names[i];
}

TEST_F(CombinationTest, LongTextsAreKeptTo74Characters)
{
    Init_Combination_Table(20, 1, &table);
    // Twenty different factors, 1.01 to 1.20, prevent any grouping. The full text would need 270
    // bytes; the limit of 74 counts mark-up bytes as well as visible characters.
    for (int i = 0; i < 20; i++)
        table.combinations[0].a[i] = 1.01 + 0.01 * i;
    Print_Load_Combination_Table(nullptr, &table);
    std::string text = Get_Combination_Text(0);
    EXPECT_EQ(text.size(), 74u);
    EXPECT_EQ(text.substr(0, 17), "1.01\xCE/.\xCErLf1+1.02");

    Free_Combination_Table(&table);
    Init_Combination_Table(2, 1, &table);
    // Names from the function replace "Lf" and the case number.
    table.case_name = Case_Name;
    Print_Load_Combination_Table(nullptr, &table);
    EXPECT_STREQ(Get_Combination_Text(0), "G+Q");

    /* case numbers: -1 leaves the case out */
    Free_Combination_Table(&table);
    Init_Combination_Table(3, 1, &table);
    table.case_numbers[1] = -1;
    table.case_numbers[2] = 7;
    Print_Load_Combination_Table(nullptr, &table);
    EXPECT_STREQ(Get_Combination_Text(0), "Lf1+Lf7");
}

TEST_F(CombinationTest, PrintedTable)
{
    Init_Combination_Table(1, 1, &table);
    Print_Load_Combination_Table(capture.Stream(), &table);
    LayoutSplit split = Split_Layout_Records(capture.Text());
    /* "LK" in 3; "Bemessungssit." and "Faktorisierung" widen their text
       columns to 14 + 1; without a situation function "???" */
    EXPECT_EQ(split.text, "#SHOWTABLE\n 0 0 0\n 1 0 -1 -1 2\n 4.000000 20.000000\n"
                          "  \xCErLK  \xCErBemessungssit.  \xCErFaktorisierung \n"
                          "   1  ???" + Blanks(11) + "  Lf1" + Blanks(11) + "\n"
                          "#END_OF_TEXT\n");
    EXPECT_EQ(split.records, (Calls{"SETYPOS 1 0.1", "SETYPOS 1 -0.4", "SETFLAGS 896"}));
}

TEST_F(CombinationTest, PagingFlagsFromElevenCombinations)
{
    // Eleven combinations is the first count that writes SETFLAGS 640 in front of the table; the
    // run with ten below shows the other side of the limit. Both end with SETFLAGS 896.
    Init_Combination_Table(1, 11, &table);
    table.wide_header = 1;
    table.names_off = 0;
    table.combinations[0].name = "Eigengewicht und Schnee";
    Print_Load_Combination_Table(capture.Stream(), &table);
    LayoutSplit split = Split_Layout_Records(capture.Text());
    EXPECT_EQ(split.records, (Calls{"SETFLAGS 640", "SETYPOS 1 0.1", "SETYPOS 1 -0.4",
                                    "SETFLAGS 896"}));
    EXPECT_NE(split.text.find(" 0 0 0 0 0 0 0 2\n"), std::string::npos);
    EXPECT_NE(split.text.find("Eigengewicht und Schnee"), std::string::npos);
    EXPECT_NE(split.text.find("???"), std::string::npos); /* the other names */

    Free_Combination_Table(&table);
    Init_Combination_Table(1, 10, &table);
    PrintCapture ten;
    Print_Load_Combination_Table(ten.Stream(), &table);
    EXPECT_EQ(Split_Layout_Records(ten.Text()).records,
              (Calls{"SETYPOS 1 0.1", "SETYPOS 1 -0.4", "SETFLAGS 896"}));
}

TEST_F(CombinationTest, NamesAreKeptTo29Characters)
{
    Init_Combination_Table(1, 1, &table);
    table.names_off = 0;
    std::string name(40, 'N');
    table.combinations[0].name = name.c_str();
    Print_Load_Combination_Table(capture.Stream(), &table);
    std::string text = capture.Text();
    // Both searches are needed: the first finds a run of exactly 29 characters between blanks, the
    // second rules out a longer one elsewhere.
    EXPECT_NE(text.find(" " + std::string(29, 'N') + " "), std::string::npos);
    EXPECT_EQ(text.find(std::string(30, 'N')), std::string::npos);
}

/* ---- In-text groups ---- */

TEST(CellGroups, FractionsAreClamped)
{
    PrintCapture capture;
    // Fractions above 1 become 1 and those below 0 become 0, but the leading -1 is written
    // unchanged. The area also has its last pair put in ascending order, 0.8 and 0.2 becoming 0.2
    // and 0.8. The double rule at 0.05 gives one line at 0 and one at 0.15.
    Write_Cell_Line(capture.Stream(), -1, 0.5, 1.5, -0.2);
    Write_Cell_Rule(capture.Stream(), 2);
    Write_Cell_Double_Rule(capture.Stream(), 0.05);
    Write_Cell_Area(capture.Stream(), 1, 70, 0.1, 0.9, 0.8, 0.2);
    Write_Cell_Fill(capture.Stream(), 0, 12);
    EXPECT_EQ(capture.Text(),
              " \xCE{\xCEL 0 -1.000000 0.500000 1.000000 0.000000 } "
              " \xCE{\xCEL 0 -1 -1 1.000000 1.000000 }"
              " \xCE{\xCEL 0 -1 -1 0.000000 0.000000 } "
              " \xCE{\xCEL 0 -1 -1 0.150000 0.150000 } "
              " \xCE{\xCER 3840 0.100000 0.900000 0.200000 0.800000 } "
              " \xCE{\xCER 12 -1 -1 -1 -1} ");
}

}  // namespace
}  // namespace itools_iprlwrt_lists_test
