/*
 * Checks the print-list writer byte by byte: texts and picture data go into a PrintCapture and the
 * whole captured string is compared, so an extra blank, line break or record fails a test. The
 * paragraph setters take no stream. They change a format shared by the whole writer, which the
 * next Print_List_Text compares with what is in force and turns into an opening or break record
 * before its text. End_Print_List_Text closes the block. Several tests leave their block open, so
 * the expected strings count on a fresh writer at the start of each test. The remaining tests
 * cover the text formatters, mark-up removal, frame drawing and the picture information file, and
 * put back the global hooks or tables they change.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "kwvlib/kwvstdio.h"
#include "platform/testhooks.h"
#include "platform/vodudiredu.h"
#include "stahl_ec3/textout.h"
#include "support/print_capture.h"

namespace stahl_ec3_textout_test {
namespace {

// Opening record of a block in the default format: flag word 0x0, paragraph style 4, and -1 as the
// end of the record. Each non-default property sets a bit in the flag word and adds its own line
// before the -1, so tests that change the format spell the record out instead.
static const std::string OPEN = "\n#SHOWPARA\n0x0\n4\n-1\n";
// Closing record with nothing pending. Space or a transition requested after the last text changes
// the 0x0, so this constant fits only blocks that end without either.
static const std::string CLOSE = "#END_OF_TEXT\n0x0\n-1\n";

// The second text continues the line of the first, so it gets neither a header nor a leading
// blank: "abc" and "def\n" give one line " abcdef".
TEST(TextWriter, FirstTextsOpenOneBlockAndEndCloses)
{
    PrintCapture out;
    EXPECT_EQ(Print_List_Text(out.Stream(), "abc"), 0);
    EXPECT_EQ(Print_List_Text(out.Stream(), "def\n"), 0);
    EXPECT_EQ(End_Print_List_Text(out.Stream()), 0);
    EXPECT_EQ(out.Text(), "\n#SHOWPARA\n0x0\n4\n-1\n abcdef\n#END_OF_TEXT\n0x0\n-1\n");
}

// The blank is written when a line receives its first output, not after each line break. "a\nb"
// leaves " b" open, and "c5\n" then completes it to " bc5". The empty text at the end writes
// nothing, not even the blank of a new line.
TEST(TextWriter, EveryLineBeginsWithOneBlank)
{
    PrintCapture out;
    Print_List_Text(out.Stream(), "\n\n");
    Print_List_Text(out.Stream(), "a\nb");
    Print_List_Text(out.Stream(), "c%d\n", 5);
    Print_List_Text(out.Stream(), "%s", "");
    End_Print_List_Text(out.Stream());
    EXPECT_EQ(out.Text(), OPEN + " \n \n a\n bc5\n" + CLOSE);
}

// With no earlier paragraph to break from, the space becomes part of the opening format: bit 0x10
// and the line "2 0.3" after the style.
TEST(TextWriter, SpaceBeforeTheFirstTextGoesIntoTheOpeningRecord)
{
    PrintCapture out;
    Add_Paragraph_Space(0.3);
    Print_List_Text(out.Stream(), "x\n");
    End_Print_List_Text(out.Stream());
    EXPECT_EQ(out.Text(), "\n#SHOWPARA\n0x10\n4\n2 0.3\n-1\n x\n" + CLOSE);
}

// The open line " a" has to be ended before #END_OF_TEXT, since the marker must stand on a line of
// its own. In the break record 0x4 announces that a format follows, 0x20 in that format stands for
// the indents, and "2 0.3 2 0" holds the first and the second indent, each with its unit.
TEST(TextWriter, IndentChangeInMidLineEndsTheLineAndStartsAParagraph)
{
    PrintCapture out;
    Print_List_Text(out.Stream(), "a");
    Set_Paragraph_Indent(0.3);
    EXPECT_DOUBLE_EQ(Get_Paragraph_Indent(), 0.3);
    Print_List_Text(out.Stream(), "b\n");
    EXPECT_EQ(out.Text(), OPEN + " a\n#END_OF_TEXT\n0x4\n0x20\n4\n2 0.3 2 0\n-1\n b\n");
}

// Between paragraphs the space belongs to the break and not to the new format: 0x1004 is 0x1000
// for the space plus 0x4 for the format that follows, and "2 0.6" stands before the format's
// flags. Writing the space uses it up, so "c" needs no record. The closing record has 0x1000
// without 0x4 because no format comes after it.
TEST(TextWriter, SpaceBeforeALaterParagraphGoesIntoTheBreakRecord)
{
    PrintCapture out;
    Print_List_Text(out.Stream(), "a\n");
    Add_Paragraph_Space(0.3);
    Add_Paragraph_Space(0.3); /* accumulates */
    Print_List_Text(out.Stream(), "b\n");
    Print_List_Text(out.Stream(), "c\n"); /* unchanged format: no record */
    Add_Paragraph_Space(0.3);             /* after the last text: in the closing record */
    End_Print_List_Text(out.Stream());
    EXPECT_EQ(out.Text(), OPEN + " a\n#END_OF_TEXT\n0x1004\n2 0.6\n0x0\n4\n-1\n b\n c\n"
                                 "#END_OF_TEXT\n0x1000\n2 0.3\n-1\n");
}

// New_Print_Paragraph sets the format back to its defaults and also forces a break. The record
// before "c" shows the force: the format was already the default one, and without it "c" would
// simply run on in the paragraph of "b".
TEST(TextWriter, NewParagraphWritesARecordEvenWithAnUnchangedFormat)
{
    PrintCapture out;
    Set_Paragraph_Indent(0.6);
    Print_List_Text(out.Stream(), "a\n");
    New_Print_Paragraph();
    EXPECT_DOUBLE_EQ(Get_Paragraph_Indent(), 0.0);
    Print_List_Text(out.Stream(), "b\n");
    New_Print_Paragraph();
    Print_List_Text(out.Stream(), "c\n");
    EXPECT_EQ(out.Text(), "\n#SHOWPARA\n0x20\n4\n2 0.6 2 0\n-1\n a\n"
                          "#END_OF_TEXT\n0x4\n0x0\n4\n-1\n b\n"
                          "#END_OF_TEXT\n0x4\n0x0\n4\n-1\n c\n");
}

// The first indent stays 0, yet "2 0 2 1.2" is written: a second indent alone is enough to set
// 0x20, and both values always go out together in that line.
TEST(TextWriter, StyleLineFactorExtraLengthAndSecondIndent)
{
    PrintCapture out;
    Set_Paragraph_Style(7);
    Set_Paragraph_Second_Indent(1.2);
    Set_Paragraph_Line_Factor(1.5);
    Set_Paragraph_Extra_Length(2.25);
    EXPECT_EQ(Get_Paragraph_Style(), 7);
    EXPECT_DOUBLE_EQ(Get_Paragraph_Second_Indent(), 1.2);
    EXPECT_DOUBLE_EQ(Get_Paragraph_Line_Factor(), 1.5);
    EXPECT_DOUBLE_EQ(Get_Paragraph_Extra_Length(), 2.25);
    Print_List_Text(out.Stream(), "x\n");
    /* 0x20 | 0x400 | 0x800; indent line, then line factor, then extra length */
    EXPECT_EQ(out.Text(), "\n#SHOWPARA\n0xc20\n7\n2 0 2 1.2\n1.5\n2 2.25\n-1\n x\n");
}

// The 0x1 is dropped by the mask and 0x80 reaches the format flags. While 0x80 is in force each
// break record carries 0x100, so the record before "b" is 0x1000 + 0x100 + 0x4 = 0x1104. A
// transition adds 0x2000 and forces a record although the format is unchanged. It holds for one
// break only, which is why it is flagged again before the end.
TEST(TextWriter, AlignmentKeepBitAndTransitionReachTheBreakRecords)
{
    PrintCapture out;
    Set_Paragraph_Alignment(0x80 | 0x1); /* only the bits 0x188 are taken */
    Print_List_Text(out.Stream(), "a\n");
    Add_Paragraph_Space(0.3);
    Print_List_Text(out.Stream(), "b\n");
    Flag_Paragraph_Transition();
    Print_List_Text(out.Stream(), "c\n");
    Flag_Paragraph_Transition();
    End_Print_List_Text(out.Stream());
    EXPECT_EQ(out.Text(), "\n#SHOWPARA\n0x80\n4\n-1\n a\n"
                          "#END_OF_TEXT\n0x1104\n2 0.3\n0x80\n4\n-1\n b\n"
                          "#END_OF_TEXT\n0x2104\n0x80\n4\n-1\n c\n"
                          "#END_OF_TEXT\n0x2100\n-1\n");
}

// The first text has to come before the tab setters, because stops set on a fresh writer are lost.
// A list is written as "0x0" with its count and one line for each stop, a single stop as "0x2"
// with its one line. The units 2, 17, 50 and 0 come out as the codes 2, 1, 2 and 4. Clearing stops
// that were set still needs a record, "0x0 0", so that the reader drops them; clearing an empty
// list needs none, and "e" follows "d" directly.
TEST(TextWriter, TabStops)
{
    PrintCapture out;
    Print_List_Text(out.Stream(), "a\n");
    const int units[] = {2, 17, 50, 0};
    const double positions[] = {1.5, 3, 4.25, 6};
    Set_Paragraph_Tabs(2, units, positions, 4);
    Print_List_Text(out.Stream(), "b\n");
    Set_Paragraph_Tab(17, 2.5);
    Print_List_Text(out.Stream(), "c\n");
    Set_Paragraph_Tabs(2, nullptr, positions, 0); /* stops were set: cleared list */
    Print_List_Text(out.Stream(), "d\n");
    Clear_Paragraph_Tabs(); /* none set: nothing changes */
    Print_List_Text(out.Stream(), "e\n");
    EXPECT_EQ(out.Text(), OPEN + " a\n"
                          "#END_OF_TEXT\n0x4\n0x40\n4\n0x0 4\n2 1.5\n1 3\n2 4.25\n4 6\n-1\n b\n"
                          "#END_OF_TEXT\n0x4\n0x40\n4\n0x2\n1 2.5\n-1\n c\n"
                          "#END_OF_TEXT\n0x4\n0x40\n4\n0x0 0\n-1\n d\n e\n");
}

// Stops beyond the hundredth are dropped without an error, and the count in the record is the
// reduced one, so it agrees with the lines that follow. With no unit array, the unit given as
// first argument applies to each stop.
TEST(TextWriter, TabListKeepsAtMostHundredStops)
{
    PrintCapture out;
    double positions[150];
    for (int i = 0; i < 150; i++)
        positions[i] = i + 1;
    Print_List_Text(out.Stream(), "a\n");
    Set_Paragraph_Tabs(2, nullptr, positions, 150);
    Print_List_Text(out.Stream(), "b\n");
    std::string expected = OPEN + " a\n#END_OF_TEXT\n0x4\n0x40\n4\n0x0 100\n";
    for (int i = 0; i < 100; i++)
        expected += "2 " + std::to_string(i + 1) + "\n";
    expected += "-1\n b\n";
    EXPECT_EQ(out.Text(), expected);
}

// Unlike indent, style or space, a tab stop set before the first text does not reach the opening
// record. Code that needs stops must print something first and set them afterwards.
TEST(TextWriter, TabSetterOnAFreshWriterHasNoLastingEffect)
{
    PrintCapture out;
    Set_Paragraph_Tab(2, 1.0);
    Print_List_Text(out.Stream(), "a\n");
    EXPECT_EQ(out.Text(), OPEN + " a\n");
}

// The limit counts the expanded text, not the format: 999 characters pass and 1000 fail. The
// length is settled before anything is written, so a refused text leaves no header behind and the
// block stays closed.
TEST(TextWriter, TextsOfThousandCharactersFailAndWriteNothing)
{
    PrintCapture out;
    std::string long_text(1000, 'x');
    EXPECT_EQ(Print_List_Text(out.Stream(), "%s", long_text.c_str()), -1);
    EXPECT_EQ(out.Text(), "");
    /* the writer is still fresh: closing it writes nothing */
    EXPECT_EQ(End_Print_List_Text(out.Stream()), -1);
    EXPECT_EQ(out.Text(), "");

    std::string longest(999, 'y');
    EXPECT_EQ(Print_List_Text(out.Stream(), "%s", longest.c_str()), 0);
    EXPECT_EQ(out.Text(), OPEN + " " + longest);
}

// Closing completes an unfinished line first, so "a" gets its line break. Closing with a null
// stream reports -1 but still resets the writer, which is why "c" starts with a header although
// the block of "b" has no closing record in the output.
TEST(TextWriter, EndWithoutOpenBlockOrStreamWritesNothing)
{
    PrintCapture out;
    Print_List_Text(out.Stream(), "a");
    EXPECT_EQ(End_Print_List_Text(out.Stream()), 0);
    EXPECT_EQ(End_Print_List_Text(out.Stream()), -1);
    EXPECT_EQ(out.Text(), OPEN + " a\n" + CLOSE);

    /* a later text opens a new block with header */
    Print_List_Text(out.Stream(), "b\n");
    EXPECT_EQ(End_Print_List_Text(nullptr), -1); /* closes without writing */
    Print_List_Text(out.Stream(), "c\n");
    EXPECT_EQ(out.Text(), OPEN + " a\n" + CLOSE + OPEN + " b\n" + OPEN + " c\n");
}

TEST(TextWriter, NullStreamOrUnregisteredTableFails)
{
    PrintCapture out;
    EXPECT_EQ(Print_List_Text(nullptr, "a\n"), -1);
    // The table is a global pointer that the other tests need as well, so it is put back below.
    // The checks in between are EXPECT and not ASSERT, because an early return would leave the
    // pointer null for whatever runs next.
    KWVStdioTable* table = KWV_STDIO_FCT;
    KWV_STDIO_FCT = nullptr;
    EXPECT_EQ(Print_List_Text(out.Stream(), "a\n"), -1);
    EXPECT_EQ(End_Print_List_Text(out.Stream()), -1);
    EXPECT_EQ(Write_Record_End(out.Stream()), -1);
    KWV_STDIO_FCT = table;
    EXPECT_EQ(out.Text(), "");
}

TEST(TextWriter, FailedWriteReturnsMinusOneAndKeepsWhatWasWritten)
{
    PrintCapture out;
    // The limit counts successful writes, and -1 lifts it again.
    out.Fail_After(2); /* "\n#SHOWPARA\n" and the flags line */
    EXPECT_EQ(Print_List_Text(out.Stream(), "a\n"), -1);
    EXPECT_EQ(out.Text(), "\n#SHOWPARA\n0x0\n");
    /* the block was not opened: the next try writes the header again */
    out.Fail_After(-1);
    EXPECT_EQ(Print_List_Text(out.Stream(), "a\n"), 0);
    EXPECT_EQ(out.Text(), "\n#SHOWPARA\n0x0\n" + OPEN + " a\n");
}

// A record callback adds lines of its own to a record. It returns nonzero for success; zero makes
// the record writer that called it fail.
static int _Record_Lines(PrintStream* stream, void* user_data)
{
    fprintf(stream, "R %s\n", (const char*)user_data);
    return 1;
}

static int _Failing_Lines(PrintStream*, void*)
{
    return 0;
}

// These writers put out bare pieces: the start and continuation records come without the closing
// -1, and the close record comes without the #END_OF_TEXT line, so the caller has to supply both.
// 0x213 is made of 0x1 and 0x2 for the two callbacks, 0x10 for the space and 0x200 for the extra
// pair. The return values differ: the paragraph writers give 0 or -1, the tab writers 1 or 0.
TEST(TextWriter, LowerLevelRecordWriters)
{
    PrintCapture out;
    ParagraphFormat format = DEFAULT_PARAGRAPH_FORMAT;
    char tag[] = "u";
    format.record_fn_1 = _Record_Lines;
    format.record_fn_2 = _Record_Lines;
    format.user_data = tag;
    format.extra_pair[1] = 3;
    format.space_before = 1;
    format.space_before_unit = 17;
    EXPECT_EQ(Write_Paragraph_Start(out.Stream(), &format), 0);
    EXPECT_EQ(Write_Paragraph_Start(out.Stream(), nullptr), 0);
    EXPECT_EQ(Write_Paragraph_Continuation(out.Stream(), nullptr, &DEFAULT_PARAGRAPH_FORMAT), 0);
    // The 0x4 is removed on closing, because no format follows, and the space adds 0x1000: 0x104
    // becomes 0x1100.
    ParagraphBreak brk = {0x100 | 0x4, 0.5, 2};
    EXPECT_EQ(Write_Paragraph_Close(out.Stream(), &brk), 0);
    EXPECT_EQ(Write_Paragraph_Close(out.Stream(), nullptr), 0);
    // A negative count is written as an empty list, so the null arrays are not read.
    EXPECT_EQ(Write_Tab_List(out.Stream(), 50, nullptr, nullptr, -3), 1);
    EXPECT_EQ(Write_Single_Tab(out.Stream(), 4, 7.5), 1);
    EXPECT_EQ(Write_End_Of_Text(out.Stream()), 0);
    EXPECT_EQ(out.Text(), "\n#SHOWPARA\n0x213\nR u\nR u\n4\n1 1\n0 3\n"
                          "\n#SHOWPARA\n0x0\n4\n"
                          "0x4\n0x0\n4\n"
                          "0x1100\n2 0.5\n-1\n"
                          "0x0\n-1\n"
                          "0x0 0\n"
                          "0x2\n4 7.5\n"
                          "#END_OF_TEXT\n");

    format.record_fn_2 = _Failing_Lines;
    EXPECT_EQ(Write_Paragraph_Start(out.Stream(), &format), -1);
    EXPECT_EQ(Write_Paragraph_Start(nullptr, &format), -1);
    EXPECT_EQ(Write_Paragraph_Close(nullptr, nullptr), -1);
    EXPECT_EQ(Write_Single_Tab(nullptr, 2, 1.0), 0);
    EXPECT_EQ(Write_Tab_List(nullptr, 2, nullptr, nullptr, 0), 0);
}

// On equality the two functions return different signs, 0xF3 for LE and 0xF2 for GE; otherwise
// both return the relation that really holds, even if it is the unwanted one. Floats just above 1
// are about 1.2e-7 apart, so 1.00000001 becomes exactly 1 and counts as equal.
TEST(TextWriter, RelationSignsCompareInSinglePrecision)
{
    struct Case { double a, b; const char* le; const char* ge; };
    static const Case CASES[] = {
        {1.00000001, 1.0, "\xF3", "\xF2"}, /* equal as floats */
        {1.001, 1.0, ">", ">"},
        {0.999, 1.0, "<", "<"},
        {-2.0, -2.0, "\xF3", "\xF2"},
    };
    for (const Case& c : CASES) {
        EXPECT_STREQ(Relation_Sign_LE((float)c.a, (float)c.b), c.le) << c.a << " " << c.b;
        EXPECT_STREQ(Relation_Sign_GE((float)c.a, (float)c.b), c.ge) << c.a << " " << c.b;
    }
}

// A text that does not fit is replaced by an empty one instead of being cut, so a shortened number
// cannot pass for a whole one.
TEST(TextWriter, ShortFormatterGivesEmptyTextAboveNinetyNineCharacters)
{
    std::string ok(99, 'a'), too_long(100, 'b');
    EXPECT_EQ(std::string(Format_Short_Text("%s", ok.c_str())), ok);
    EXPECT_STREQ(Format_Short_Text("%s", too_long.c_str()), "");
    EXPECT_STREQ(Format_Short_Text("%d-%s", 12, "x"), "12-x");
}

// Init_Host_Stdio replaces the global table, so the previous one is saved and put back for the
// tests that follow.
TEST(TextWriter, HostStdioRegistersTheProgramTable)
{
    KWVStdioTable* saved = KWV_STDIO_FCT;
    kwvtest::Reset();
    Init_Host_Stdio();
    EXPECT_EQ(KWV_STDIO_FCT, &PROGRAM_STDIO_TABLE);
    const std::vector<std::string>& calls = kwvtest::Calls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "Set_MouseWheel_Activity(1)"), calls.end());
    KWV_STDIO_FCT = saved;
}

// The byte 0xCE takes the byte after it along, even if that is another 0xCE. If a '{' follows,
// everything up to the first '}' goes, and a code inside the group does not nest. A missing '}'
// costs at most the rest of the line, since the line break stays. The last input is split into two
// literals because C++ would read the 'b' as a further hex digit of the escape.
TEST(MarkupStripper, RemovesCodesAndGroups)
{
    struct Case { const char* in; const char* out; };
    static const Case CASES[] = {
        {"F\xCE\\Ed\xCEr = 5 \xCE{C 1 40 140 255}\xCEHok\xCE{C 768}", "FEd = 5 ok"},
        {"a\xCE{C 1 2\nb", "a\nb"},            /* unclosed group up to the line end */
        {"a\xCE{C 1", "a"},                    /* ... or the end of the text */
        {"ab\xCE", "ab"},                      /* trailing escape byte */
        {" \xCE{\xCEL 0 -1 -1 2 3 } x", "  x"}, /* group runs to its first '}' */
        {"\xCE\xCE" "b", "b"},
    };
    for (const Case& c : CASES) {
        char text[64];
        snprintf(text, sizeof text, "%s", c.in);
        Strip_Markup(text, 1, 0);
        EXPECT_STREQ(text, c.out) << c.in;
    }
    // A null text is accepted even with both steps asked for.
    Strip_Markup(nullptr, 1, 1);
}

// Characters without a counterpart in code page 1252 are replaced by a similar one: shades and
// blocks by '_', horizontal box lines by '-', vertical ones by 0xA6, corners and crossings by '+'.
// 0xCE is such a crossing here, but it is the escape byte when mark-up is removed as well.
TEST(MarkupStripper, ConvertsCodePage850To1252)
{
    struct Case { unsigned char in, out; };
    static const Case CASES[] = {
        {'A', 'A'}, {0x84, 0xE4} /* ä */, {0x94, 0xF6} /* ö */, {0x81, 0xFC} /* ü */,
        {0xE1, 0xDF} /* ß */, {0x8E, 0xC4} /* Ä */, {0xFD, 0xB2} /* ² */, {0xAE, 0xAB} /* « */,
        {0xF8, 0xB0} /* ° */, {0xE6, 0xB5} /* µ */, {0x9C, 0xA3} /* £ */, {0xD5, 'i'},
        {0x0F, 0xA4}, {0x14, 0xB6}, {0x15, 0xA7}, {0xFF, ' '},
        {0xB0, '_'}, {0xDB, '_'}, {0xF2, '_'}, {0xDF, 0xB7}, {0xB3, 0xA6}, {0xBA, 0xA6},
        {0xC4, '-'}, {0xCD, '-'}, {0xC5, '+'}, {0xDA, '+'}, {0xCE, '+'},
    };
    for (const Case& c : CASES) {
        char text[2] = {(char)c.in, 0};
        Strip_Markup(text, 0, 1);
        EXPECT_EQ((unsigned char)text[0], c.out) << std::hex << (int)c.in;
    }
    /* both: the mark-up goes first, then the bytes are mapped */
    char text[32] = "Gr\x94\xE1" "e \xCE\\y\xCEr";
    // The order matters because the mapping turns 0xCE into '+': done first, it would destroy the
    // escape bytes and leave the codes standing in the text.
    Strip_Markup(text, 1, 1);
    EXPECT_STREQ(text, "Gr\xF6\xDF" "e y");
}

// The three calls vary one frame. In the first, the inner rectangle lies 2 units inside the border
// and is drawn before the text, so it cannot cover it. In the second, the fill value -1 leaves
// that rectangle out. In the third, style 0 draws a plain rectangle at the full size, and -10000
// as the ninth argument suppresses the text; the same value as the tenth argument, in the second
// call, does not.
TEST(TextFrame, DrawsFrameFillAndTextAndRestoresTheState)
{
    kwvtest::Reset();
    Init_RFont();
    pxFgc(7);
    pxView(0, 0, 500, 400);
    Draw_Text_Frame(10, 20, 110, 40, "Text", 209, 3, 0x1000, 1, 2);
    Draw_Text_Frame(10, 20, 110, 40, "Text", 209, 1, -1, 1, -10000);
    Draw_Text_Frame(10, 20, 110, 40, "Text", 209, 0, -1, -10000, 5);
    const std::vector<std::string> expected = {
        "Draw_Funny_Area_to_PS(3,10,20,110,40,0)", "pxRect(12,22,108,38)", "pxBTxt(15,22,107,38,Text,209)",
        "Draw_Funny_Area_to_PS(1,10,20,110,40,0)", "pxBTxt(14,21,108,39,Text,209)",
        "pxRect(10,20,110,40)",
    };
    // Only drawing calls are compared, and their order counts. Colour and viewport calls are left
    // out here because only their final state matters, which is queried at the end.
    std::vector<std::string> drawn;
    for (const std::string& call : kwvtest::Calls())
        if (call.rfind("Draw_Funny", 0) == 0 || call.rfind("pxRect", 0) == 0 || call.rfind("pxBTxt", 0) == 0)
            drawn.push_back(call);
    EXPECT_EQ(drawn, expected);
    int colour = 0, x0, y0, x1, y1;
    pxQFgc(&colour);
    pxQVwp(&x0, &y0, &x1, &y1);
    EXPECT_EQ(colour, 7);
    EXPECT_EQ(x0, 0);
    EXPECT_EQ(y0, 0);
    EXPECT_EQ(x1, 500);
    EXPECT_EQ(y1, 400);
}

static int _Title_Lines(PrintStream* stream, void* user_data)
{
    fprintf(stream, "T %s\n", (const char*)user_data);
    return 1;
}

// A null header writes the defaults. Optional parts add lines of their own: the title callback
// comes right after the marker, and the second window stands before the line "0 10 0 5". Flags are
// decimal in these records, so 0x10000 appears as 65536, whereas paragraph records use
// hexadecimal.
TEST(GraphicRecords, HeaderAndEnd)
{
    PrintCapture out;
    EXPECT_EQ(Write_Graphic_Header(out.Stream(), nullptr), 0);
    GraphicHeader header = DEFAULT_GRAPHIC_HEADER;
    char tag[] = "a";
    header.flags = 0x10000;
    header.title_fn_1 = _Title_Lines;
    header.user_data = tag;
    header.kind = 3;
    header.second_window[0] = 1;
    header.second_window[3] = 2.5;
    EXPECT_EQ(Write_Graphic_Header(out.Stream(), &header), 0);
    EXPECT_EQ(Write_Graphic_End(out.Stream()), 0);
    EXPECT_EQ(out.Text(), "\n\n#SHOWGRAFIC\n0 0 0\n0 0 0\n1\n0 10 0 5\n"
                          "\n\n#SHOWGRAFIC\nT a\n0 0 0\n-999 65536 3\n1 0 0 2.5\n0 10 0 5\n50\n"
                          "0\n\n");
    EXPECT_EQ(Write_Graphic_Header(nullptr, nullptr), -1);
}

/* A fresh folder of this test's own under the system's temporary folder. */
static std::string _Fresh_Folder()
{
    // mkdtemp replaces the X's in place, so the pattern has to be a writable array and not a
    // string literal. An empty result means failure; callers check for it before they build paths,
    // and they remove the folder themselves.
    char pattern[] = "/tmp/textout_testXXXXXX";
    const char* folder = mkdtemp(pattern);
    return folder ? folder : "";
}

static int _Count_Files(const std::string& folder)
{
    int n = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        (void)entry;
        n++;
    }
    return n;
}

// The flags decide how long the record is: 0x13, written as 19, brings the additional numbers,
// while a null record writes flags 0 and only the position and name. With 0x1000 the file's bytes
// are embedded as hex digits and the name shrinks to its extension. A line holds 64 bytes, so of
// the 65 bytes written here the last, 0x40, lands on a second line.
TEST(GraphicRecords, PictureRecordWithAndWithoutTheFileBytes)
{
    PrintCapture out;
    PictureRecord record = DEFAULT_PICTURE_RECORD;
    record.flags = 0x13;
    EXPECT_EQ(Write_Picture_Record(out.Stream(), 1.5, 2, "bilder\\logo.bmp", &record), 0);
    EXPECT_EQ(Write_Picture_Record(out.Stream(), 0, 0, "x.bmp", nullptr), 0);

    const std::string folder = _Fresh_Folder();
    ASSERT_FALSE(folder.empty());
    const std::string path = folder + "/logo.pic";
    FILE* file = fopen(path.c_str(), "wb");
    ASSERT_TRUE(file);
    std::string hex_line;
    for (int i = 0; i < 65; i++) {
        fputc(i, file);
        char digits[3];
        snprintf(digits, sizeof digits, "%02x", i);
        if (i < 64)
            hex_line += digits;
    }
    // Closing flushes the buffered bytes; before that the writer could find the file empty or
    // incomplete.
    fclose(file);
    record.flags = 0x1000;
    EXPECT_EQ(Write_Picture_Record(out.Stream(), 0, 0, path.c_str(), &record), 0);
    EXPECT_EQ(out.Text(), "75 19 1.5 2 300 1 1 10 10 \xAE" "bilder\\logo.bmp\xAF\n"
                          "75 0 0 0 \xAEx.bmp\xAF\n"
                          "75 4096 0 0 \xAE.pic\xAF\n{" + hex_line + "\n40}\n");

    PrintCapture nothing;
    // The flags still ask for the file's bytes, so the missing file fails the call. It has to be
    // noticed before the first output, or half a record would remain in the list.
    EXPECT_EQ(Write_Picture_Record(nothing.Stream(), 0, 0, (folder + "/missing.pic").c_str(), &record), -1);
    EXPECT_EQ(Write_Picture_Record(nothing.Stream(), 0, 0, nullptr, nullptr), -1);
    EXPECT_EQ(nothing.Text(), "");
    std::filesystem::remove_all(folder);
}

TEST(PictureInfoFile, WrittenAndReadBack)
{
    FILE* file = tmpfile();
    ASSERT_TRUE(file);
    PictureInfo info;
    snprintf(info.name, sizeof info.name, "Foto 1");
    info.size[0] = 640;
    info.size[1] = 480;
    info.resolution = 96;
    info.extent[0] = 16.93333;
    info.extent[1] = 12.7;
    EXPECT_EQ(Write_Picture_Info(file, &info), 1);
    EXPECT_EQ(Write_Picture_Info(file, nullptr), 1);
    fputs("PRL_GRAPHIC_Other\n", file);
    // C requires a repositioning between writing to a stream and reading from it.
    rewind(file);

    PictureInfo read;
    EXPECT_EQ(Read_Picture_Info(file, &read), 1);
    EXPECT_STREQ(read.name, "Foto 1");
    EXPECT_EQ(read.size[0], 640);
    EXPECT_EQ(read.size[1], 480);
    EXPECT_EQ(read.resolution, 96);
    EXPECT_DOUBLE_EQ(read.extent[0], 16.9333);
    EXPECT_DOUBLE_EQ(read.extent[1], 12.7);
    EXPECT_EQ(Read_Picture_Info(file, &read), 1);
    EXPECT_STREQ(read.name, "???");
    EXPECT_EQ(read.resolution, 300);
    // A value unlike the default shows that a line with another tag resets the structure as well
    // as returning 0.
    read.resolution = 5;
    EXPECT_EQ(Read_Picture_Info(file, &read), 0); /* another tag */
    EXPECT_EQ(read.resolution, 300);
    fclose(file);

    FILE* text = tmpfile();
    fputs("PRL_GRAPHIC_Picture_Info \xAE" "abcdefghijklmnopqrstuvwxyz\xAF 1 2\n 3\n", text);
    rewind(text);
    // A line that breaks off also returns 0, but what was read up to then stays: the name cut to
    // 19 characters and the resolution 3. Only the return value tells whether the structure is
    // complete.
    EXPECT_EQ(Read_Picture_Info(text, &read), 0); /* the reals are missing */
    EXPECT_STREQ(read.name, "abcdefghijklmnopqrs");
    EXPECT_EQ(read.resolution, 3);
    fclose(text);
}

// One empty folder serves as both EXEC and TEMP: no tool can be found in it, and a result file
// left behind would show up in the count. The resolution starts at 1 so that the 300 proves the
// defaults were set despite the failure.
TEST(PictureInfoFile, ToolMissingGivesNothingAndLeavesNoResultFile)
{
    const std::string temp = _Fresh_Folder();
    ASSERT_FALSE(temp.empty());
    kwvtest::Reset();
    kwvtest::Set_Env("TEMP", temp.c_str());
    kwvtest::Set_Env("EXEC", temp.c_str());
    PictureInfo info;
    info.resolution = 1;
    EXPECT_EQ(Get_Picture_Info("bild.bmp", &info), 0);
    EXPECT_EQ(info.resolution, 300);
    EXPECT_STREQ(info.name, "???");
    EXPECT_EQ(_Count_Files(temp), 0);
    kwvtest::Set_Env("EXEC", nullptr);
    EXPECT_EQ(Get_Picture_Info("bild.bmp", &info), 0);
    EXPECT_EQ(_Count_Files(temp), 0);
    EXPECT_EQ(Get_Picture_Info(nullptr, &info), 0);
    kwvtest::Reset();
    std::filesystem::remove_all(temp);
}

// The separate declaration carries the printf attribute, which lets the compiler check the
// arguments against the format; GCC does not accept it in this place on a definition. The result
// joins text and returned count with '|', so one comparison checks both.
static std::string Number_Text(const char* format, ...) __attribute__((format(printf, 1, 2)));
static std::string Number_Text(const char* format, ...)
{
    char text[1000];
    va_list args;
    va_start(args, format);
    int n = Format_Print_Number_Text(text, sizeof text, format, args);
    va_end(args);
    return n < 0 ? "<failed>" : std::string(text) + "|" + std::to_string(n);
}

/* The running text never shows more than 15 significant digits: a
   fixed-point value that would need more gets an exponent; everything
   else is written as printf writes it. */
TEST(TextWriter, NumbersHaveAtMost15SignificantDigits)
{
    /* 14 + 1 digits stay, 15 + 1 do not */
    EXPECT_EQ(Number_Text("t = %.1lf mm", 12345678901234.5), "t = 12345678901234.5 mm|23");
    // 15 digits before the point and one after make 16, so the value changes to an exponent with
    // the same number of decimals.
    EXPECT_EQ(Number_Text("t = %.1lf mm", 123456789012345.0), "t = 1.2e+14 mm|14");
    EXPECT_EQ(Number_Text("%.1lf", 1e300), "1.0e+300|8");
    // 14 digits and 3 decimals exceed the limit too. The first '|' belongs to the format, the
    // second comes from the helper, and the count of 11 includes only the first.
    EXPECT_EQ(Number_Text("%8.3f|", -1e13), "-1.000e+13||11");
    // With the exponent already there, the precision is cut instead: one digit before the point
    // and 14 after it.
    EXPECT_EQ(Number_Text("%.20e", 1.0 / 3.0), "3.33333333333333e-01|20");
    EXPECT_EQ(Number_Text("%.17g", 0.1), "0.1|3");
    EXPECT_EQ(Number_Text("%f", 1e10), "1.000000e+10|12");
    /* what needs no change is printf's text */
    char expected[200];
    snprintf(expected, sizeof expected, "%5.2f;%-4d;%s;%c;%x;%ld;%zu;%%;%*d;%.*f;%g;%+.3e", 3.14159, 7, "kN", 'x', 255,
             -3L, (size_t)12, 4, 9, 2, 2.5, 1e-7, 12345.678);
    // The '*' widths and precisions take int arguments of their own. If the formatter skipped one,
    // each later conversion would read the wrong argument.
    EXPECT_EQ(Number_Text("%5.2f;%-4d;%s;%c;%x;%ld;%zu;%%;%*d;%.*f;%g;%+.3e", 3.14159, 7, "kN", 'x', 255, -3L,
                          (size_t)12, 4, 9, 2, 2.5, 1e-7, 12345.678),
              std::string(expected) + "|" + std::to_string(strlen(expected)));
    EXPECT_EQ(Number_Text("%.1lf nan %.1lf", NAN, -INFINITY), "nan nan -inf|12");

    /* through the writer */
    PrintCapture out;
    EXPECT_EQ(Print_List_Text(out.Stream(), "t = %.1lf mm\n", 1e300), 0);
    End_Print_List_Text(out.Stream());
    EXPECT_EQ(out.Text(), OPEN + " t = 1.0e+300 mm\n" + CLOSE);
}

/* A value that rounds to zero is printed as zero, without a sign, in any
   conversion; a value that shows a digit keeps its sign. */
TEST(TextWriter, ZeroIsPrintedWithoutASign)
{
    struct ZeroCase {
        const char* format;
        double value;
        const char* text;
    };
    // The rounded text decides, not the value: -0.04 and -0.06 are both negative, but only the
    // second still shows a digit at one decimal. In "%6.2f" the dropped sign is made up by a
    // blank, so columns stay aligned.
    const ZeroCase CASES[] = {
        {"N = %.1lf kN", -0.0, "N = 0.0 kN|10"},
        {"N = %.1lf kN", -0.04, "N = 0.0 kN|10"},      /* rounds to 0.0 at one decimal */
        {"N = %.1lf kN", -0.06, "N = -0.1 kN|11"},     /* a digit: the sign stays */
        {"%6.2f|", -0.004, "  0.00||7"},              /* the width stays */
        {"%.2e", -0.0, "0.00e+00|8"},
        {"%g", -0.0, "0|1"},
        {"%+.1f", -0.0, "+0.0|4"},                    /* an asked-for sign is a plus */
    };
    for (const ZeroCase& c : CASES)
        EXPECT_EQ(Number_Text(c.format, c.value), c.text) << c.format << " " << c.value;
}

/* A working value's line: the stored part's arguments come first, the
   used part's after them; a percent sign in either part stays one. */
TEST(TextWriter, WorkingValueLineJoinsStoredAndUsedParts)
{
    PrintCapture out;
    EXPECT_EQ(Print_Working_Value(out.Stream(), "a = %.1lf mm > t = %.1lf mm", "a = %.1lf mm", 12.0, 10.0, 10.0), 0);
    EXPECT_EQ(Print_Working_Value(out.Stream(), "Druckkontakt %.0lf%%", "%.0lf%%", 100.0, 90.0), 0);
    EXPECT_EQ(Print_Working_Value(out.Stream(), "n = %d", "n = %d Schrauben", 3, 2), 0);
    End_Print_List_Text(out.Stream());
    EXPECT_EQ(out.Text(), OPEN +
                              " a = 12.0 mm > t = 10.0 mm, gerechnet mit a = 10.0 mm\n"
                              " Druckkontakt 100%, gerechnet mit 90%\n"
                              " n = 3, gerechnet mit n = 2 Schrauben\n" +
                              CLOSE);

    char text[64];
    // 11 characters for each part and 16 for ", gerechnet mit " make 38. Without a stored part the
    // comma and its blank go too, which leaves 14 + 11 = 25.
    EXPECT_EQ(Working_Value_Text(text, sizeof text, "b = %.1lf mm", "b = %.1lf mm", 20.0, 15.5), 38);
    EXPECT_STREQ(text, "b = 20.0 mm, gerechnet mit b = 15.5 mm");
    /* no stored part: the page's note under a field that shows the stored value */
    EXPECT_EQ(Working_Value_Text(text, sizeof text, "", "a = %.1lf mm", 10.0), 25);
    EXPECT_STREQ(text, "gerechnet mit a = 10.0 mm");
    /* too long for the buffer: the count of what did not fit, as snprintf */
    char small[8];
    // A result of at least the buffer's size tells the caller that the text was cut.
    EXPECT_GT(Working_Value_Text(small, sizeof small, "b = %.1lf mm", "b = %.1lf mm", 20.0, 15.5),
              (int)sizeof small - 1);
}

}  // namespace
}  // namespace stahl_ec3_textout_test
