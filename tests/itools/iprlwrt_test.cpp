/*
 * Checks what the print-list heading functions write for given levels, titles and layout versions.
 * Tests print into a captured stream, Split_Layout_Records takes the host records out, and the
 * remaining text and the records are compared with exact strings. Counters, numbering flags and
 * depths live outside the test object, so the fixture brings them into the driver's state before a
 * test and sets closing values after it. The split loses where a record stood between the text
 * blocks; only the order among the records is compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "itools/iprlplot.h"
#include "itools/iprlwrt.h"
#include "layout_records.h"
#include "support/print_capture.h"

namespace itools_iprlwrt_test {
namespace {

typedef std::vector<std::string> Calls;

/* The print-list driver's set-up of the headings. */
static void Driver_Reset(int flags)
{
    // Also sets the counters back to zero. Flags 1 give numbered titles in these tests, flags 3
    // the bare title and a null number text.
    Reset_Heading_Numbers(0, 0, flags);
    Set_Heading_Contents_Depth(6);
    Set_Heading_Nesting_Depth(1);
}

class HeadingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The version picks the form of a heading: 338 gives #SHOWPARA blocks, 334 a #SHOWGRAFIC
        // block.
        Set_Layout_Version(338);
        Driver_Reset(1);
    }
    void TearDown() override
    {
        Set_Layout_Version(338);
        Reset_Heading_Numbers(3, 1, 0);
        Set_Heading_Contents_Depth(2);
        Set_Heading_Nesting_Depth(3);
        // StoredPositionsAndCharactersPerLine ends with slots still taken; a later test that
        // stores positions needs them free.
        Free_All_Y_Positions();
    }
    PrintCapture capture;
};

TEST_F(HeadingTest, FirstLevelHeadingOfTheDriver)
{
    Print_Heading_Bookmark(capture.Stream(), 1, 0, "Eingabeprotokoll");
    LayoutSplit split = Split_Layout_Records(capture.Text());
    EXPECT_EQ(split.text, "\n#SHOWPARA\n0x0\n5\n-1\n \xCE@1. Eingabeprotokoll\n#END_OF_TEXT\n"
                          "0x1000\n2 0.1\n-1\n");
    EXPECT_EQ(split.records, (Calls{"SETYPOS 1 0.254", "RESERVE 3",
                                    "BOOKMARK 0 \xAE\xCE@1. Eingabeprotokoll\xAF",
                                    "SETYPOS 1 0.1", "SETYPOS 1 -0.19"}));
}

TEST_F(HeadingTest, SecondLevelIsEmphasisedWithoutSpace)
{
    Print_Heading_Bookmark(capture.Stream(), 1, 0, "Berechnung");
    // Only the output behind this offset is compared. The first heading is still needed, as it
    // makes the next number 1.1.
    size_t before = capture.Text().size();
    Print_Heading(capture.Stream(), 2, "Tragf%s", "ähigkeit");
    LayoutSplit split = Split_Layout_Records(capture.Text().substr(before));
    EXPECT_EQ(split.text, "\n#SHOWPARA\n0x0\n4\n-1\n \xCEH\xCE@1.1. Tragfähigkeit\xCEr\n"
                          "#END_OF_TEXT\n0x0\n-1\n");
    EXPECT_EQ(split.records, (Calls{"SETYPOS 1 0.254", "RESERVE 3",
                                    "BOOKMARK 0 \xAE\xCE@1.1. Tragfähigkeit\xAF"}));
}

TEST_F(HeadingTest, NumberingOfLevels)
{
    // A higher heading restarts the levels below it: 2.1. follows 2., not 2.3. Skipped levels show
    // as 0, so level 3 right after 3. gives 3.0.1. Level 7 is counted as level 6 and yields six
    // numbers.
    struct { int level; const char* number; } steps[] = {
        {1, "1."}, {2, "1.1."}, {2, "1.2."}, {1, "2."}, {2, "2.1."}, {3, "2.1.1."}, {1, "3."},
        {3, "3.0.1."}, {7, "3.0.1.0.0.1."}, {7, "3.0.1.0.0.2."},
    };
    for (auto& s : steps) {
        Print_Heading(capture.Stream(), s.level, "T");
        EXPECT_STREQ(Get_Heading_Number_Text(), s.number) << s.level;
    }
    EXPECT_EQ(Get_Heading_Counter(6), 2);
    EXPECT_EQ(Get_Heading_Counter(9), 2);

    /* a silent run still counts */
    Driver_Reset(1);
    // The null stream suppresses output only. The reset before it matters: the counter stood at 3,
    // so without it the result would be 5.
    Print_Heading(nullptr, 1, "T");
    Print_Heading(nullptr, 1, "T");
    EXPECT_EQ(Get_Heading_Counter(1), 2);
}

TEST_F(HeadingTest, WithoutNumbersTheTitleStandsAlone)
{
    Print_Heading(capture.Stream(), 1, "Eins");
    size_t before = capture.Text().size();
    // The reset clears the counter and hides the numbers, but the next heading still counts. That
    // is why Heading_Numbers_On brings up "1." and not "2.".
    Driver_Reset(3);
    Print_Heading_Bookmark(capture.Stream(), 1, 0, "Vorschriften");
    LayoutSplit split = Split_Layout_Records(capture.Text().substr(before));
    EXPECT_NE(split.text.find("\n Vorschriften\n"), std::string::npos);
    EXPECT_EQ(split.records[2], "BOOKMARK 0 \xAEVorschriften\xAF");
    EXPECT_EQ(Get_Heading_Number_Text(), nullptr);
    Heading_Numbers_On();
    EXPECT_STREQ(Get_Heading_Number_Text(), "1.");
}

TEST_F(HeadingTest, ContentsLevelsOpenAndClose)
{
    Print_Heading(capture.Stream(), 1, "A");
    Print_Heading(capture.Stream(), 2, "B");
    Print_Heading(capture.Stream(), 1, "C");
    Print_Heading_Bookmark(capture.Stream(), 1, 0, "D");
    Close_Heading_Bookmarks(capture.Stream());
    std::vector<std::string> bookmarks;
    for (const std::string& r : Split_Layout_Records(capture.Text()).records)
        if (r.compare(0, 8, "BOOKMARK") == 0)
            bookmarks.push_back(r.substr(0, 11));
    // Cut to 11 characters, an entry reads "BOOKMARK 0 " with its blank, while the codes 16 and 17
    // fit whole and the titles drop out. Each 16 must be followed by its 17 before the next 16.
    EXPECT_EQ(bookmarks, (Calls{"BOOKMARK 16", "BOOKMARK 0 ", "BOOKMARK 17", "BOOKMARK 16",
                                "BOOKMARK 0 ", "BOOKMARK 17"}));
}

TEST_F(HeadingTest, CountingWritesOnlyTheEntry)
{
    // No first-level heading came before, so the number starts with 0.
    Count_Heading(capture.Stream(), 2, "Still");
    LayoutSplit split = Split_Layout_Records(capture.Text());
    EXPECT_EQ(split.text, "");
    EXPECT_EQ(split.records, (Calls{"BOOKMARK 0 \xAE\xCE@0.1. Still\xAF"}));
    EXPECT_EQ(Get_Heading_Counter(2), 1);
}

TEST_F(HeadingTest, LevelZeroIsAnEmphasisedLine)
{
    Print_Heading(capture.Stream(), 0, "Hinweis %d", 1);
    LayoutSplit split = Split_Layout_Records(capture.Text());
    EXPECT_EQ(split.text, "\n#SHOWPARA\n0x0\n4\n-1\n \xCEHHinweis 1\xCEr\n#END_OF_TEXT\n0x0\n-1\n");
    EXPECT_EQ(split.records, (Calls{"SETYPOS 1 0.114"}));
    EXPECT_EQ(Get_Heading_Counter(1), 0);
}

TEST_F(HeadingTest, IndentedHeadingMovesTheMargin)
{
    // Replaces the numbering set by SetUp; the second argument 1 turns on the indent, and a \xCEt
    // code then stands between number and title instead of a blank.
    Reset_Heading_Numbers(0, 1, 0);
    Set_Heading_Contents_Depth(6);
    Set_Heading_Nesting_Depth(1);
    Print_Heading_Bookmark(capture.Stream(), 1, 0, "Titel");
    LayoutSplit split = Split_Layout_Records(capture.Text());
    /* x = indent of level 1 (0.28) + 0.35 */
    EXPECT_EQ(split.records, (Calls{"SETMARGINS 1 0 0", "SETYPOS 1 0.254", "RESERVE 3",
                                    "BOOKMARK 0 \xAE\xCE@1. Titel\xAF", "SETYPOS 1 0.1",
                                    "SETMARGINS 1 0.63 0", "SETYPOS 1 -0.19"}));
    EXPECT_NE(split.text.find(" \xCE@1.\xCEtTitel\n"), std::string::npos);
    EXPECT_FLOAT_EQ(Get_Left_Margin(), 0.63f);
    // TearDown has no Set_Left_Margin call, so a test that moves the margin must put it back
    // itself.
    Set_Left_Margin(capture.Stream(), 0.0f);
}

TEST_F(HeadingTest, GraphicFormOfOlderLayouts)
{
    Set_Layout_Version(334);
    Print_Heading_Bookmark(capture.Stream(), 1, 0, "Eins");
    size_t before = capture.Text().size();
    Print_Heading_Bookmark(capture.Stream(), 2, 0, "Zwei");
    LayoutSplit split = Split_Layout_Records(capture.Text().substr(before));
    // The title is drawn four times, shifted by 0.01 in x, in y and in both, which thickens the
    // strokes. The literals are split after \xAE because a hex escape would otherwise swallow the
    // digit 1 that follows.
    EXPECT_EQ(split.text, "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n 0.000000 17.000000 0.000000 0.700000\n"
                          " 7 4\n"
                          " 2 0.000000 0.100000 \xAE" "1.1. Zwei\xAF\n"
                          " 2 0.010000 0.100000 \xAE" "1.1. Zwei\xAF\n"
                          " 2 0.000000 0.110000 \xAE" "1.1. Zwei\xAF\n"
                          " 2 0.010000 0.110000 \xAE" "1.1. Zwei\xAF\n -1\n");
    EXPECT_EQ(split.records, (Calls{"SETMARGINS 1 0 0", "RESERVE 3",
                                    "BOOKMARK 0 \xAE" "1.1. Zwei\xAF", "BOOKMARK 15 \xAE\xAF",
                                    "SETYPOS 1 -0.6", "SETMARGINS 1 0 0"}));
}

TEST_F(HeadingTest, StoredPositionsAndCharactersPerLine)
{
    // There are ten slots, handed out from 0 to 9; a further request returns -1 and writes no
    // record.
    for (int i = 0; i < 10; i++)
        EXPECT_EQ(Store_Y_Position(capture.Stream()), i);
    EXPECT_EQ(Store_Y_Position(capture.Stream()), -1);
    EXPECT_EQ(Store_Y_Position(nullptr), -1);
    Restore_Y_Position(capture.Stream(), 4);
    Restore_Y_Position(capture.Stream(), 4);            /* free now: no call */
    Return_To_Y_Position(capture.Stream(), 5);
    EXPECT_EQ(Store_Y_Position(capture.Stream()), 4);
    Calls records = Split_Layout_Records(capture.Text()).records;
    // Ten stores, one restore, one return and the store that reuses slot 4 make 13; the refused
    // stores and the second restore add nothing. ASSERT stops here so that the indices below
    // exist.
    ASSERT_EQ(records.size(), 13u);
    EXPECT_EQ(records[10], "RESTOREYPOS 4");
    EXPECT_EQ(records[11], "RESTOREYPOS 5");
    EXPECT_EQ(records[12], "STOREYPOS 4");

    EXPECT_EQ(Chars_Per_Line(4), 96);
    EXPECT_EQ(Chars_Per_Line(11), 96);
    EXPECT_EQ(Chars_Per_Line(2), 165);
    Set_Left_Margin(capture.Stream(), 8.5f);
    EXPECT_EQ(Chars_Per_Line(4), 48);
    Set_Left_Margin(capture.Stream(), 0.0f);
}

}  // namespace
}  // namespace itools_iprlwrt_test
