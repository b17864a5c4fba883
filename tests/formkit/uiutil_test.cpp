/*
 * Exercises small helpers for reading text files, trimming, measuring and converting text, hit
 * testing, progress bars, zoom frames and timers. File helpers read temporary streams built from a
 * string, while drawing helpers are judged by the calls recorded since the last kwvtest::Reset.
 * Hit tolerance, progress bar slots, zoom settings and timers are kept between calls, so the steps
 * inside such a test build on each other and cannot be reordered freely.
 */
#include "formkit/uiutil.h"

#include "platform/testhooks.h"
#include "platform/vodudiredu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>

#include "stahl_ec3/stahl_ec3.h"

namespace formkit_uiutil_test {
namespace {

// The rewind is needed before the stream may change from writing to reading, and it puts the first
// read at the start. The temporary file goes away with the caller's fclose.
static FILE* Stream_Of(const std::string& bytes)
{
    FILE* f = tmpfile();
    fwrite(bytes.data(), 1, bytes.size(), f);
    rewind(f);
    return f;
}

// Compares the complete call text, so every argument has to agree.
static bool Was_Called(const std::string& call)
{
    const auto& calls = kwvtest::Calls();
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

TEST(FindKeywordLine, FromTheStartOnEveryCall)
{
    // The keyword counts only at the start of a line: "#TAG" passes over the 9 in the second line
    // and finds 42 in the third. Each search rewinds, so the second one gives 42 again and does
    // not go on to "#TAG x".
    FILE* f = Stream_Of("eins\nzwei #TAG 9\n#TAG 42 rest\n#TAG x\n");
    int value = -1;
    EXPECT_EQ(Find_Keyword_Line("#TAG", f, &value), 1);
    EXPECT_EQ(value, 42);
    value = -1;
    EXPECT_EQ(Find_Keyword_Line("#TAG", f, &value), 1);
    EXPECT_EQ(value, 42);
    // A null pointer is allowed when only the presence of the keyword matters.
    EXPECT_EQ(Find_Keyword_Line("#TAG", f, nullptr), 1);
    EXPECT_EQ(Find_Keyword_Line("zwei #TAG", f, &value), 1);
    EXPECT_EQ(value, 9);
    EXPECT_EQ(Find_Keyword_Line("#NONE", f, &value), 0);
    fclose(f);

    /* No number behind the keyword: the value stays. */
    f = Stream_Of("#TAG x\n");
    value = 7;
    // The result says that the keyword was found, not that a number was read, so a caller has to
    // preset the value.
    EXPECT_EQ(Find_Keyword_Line("#TAG", f, &value), 1);
    EXPECT_EQ(value, 7);
    fclose(f);
}

TEST(ReadTextLine, DropsTheLineEnd)
{
    // Covers a line ending in LF, one in CR LF and a last one with no line end, which still counts
    // as a line. Only the read after it returns null.
    FILE* f = Stream_Of("abcdef\nxy\r\nz");
    char buffer[8];
    EXPECT_EQ(Read_Text_Line(buffer, 8, f), buffer);
    EXPECT_STREQ(buffer, "abcdef");
    EXPECT_EQ(Read_Text_Line(buffer, 8, f), buffer);
    EXPECT_STREQ(buffer, "xy");
    EXPECT_EQ(Read_Text_Line(buffer, 8, f), buffer);
    EXPECT_STREQ(buffer, "z");
    EXPECT_EQ(Read_Text_Line(buffer, 8, f), nullptr);
    // A size of 0, a null buffer and a null stream are each answered with null.
    EXPECT_EQ(Read_Text_Line(buffer, 0, f), nullptr);
    EXPECT_EQ(Read_Text_Line(nullptr, 8, f), nullptr);
    EXPECT_EQ(Read_Text_Line(buffer, 8, nullptr), nullptr);
    fclose(f);
}

TEST(TextCopies, TrimAndPad)
{
    EXPECT_STREQ(Trim_Text("   "), "");
    EXPECT_STREQ(Trim_Text("  a b  "), "a b");
    EXPECT_STREQ(Trim_Text(nullptr), "");
    // Results are limited to 511 characters: 600 go in and 511 come back, and padding to 600 stops
    // at the same length.
    EXPECT_EQ(std::string(Trim_Text(std::string(600, 'x').c_str())), std::string(511, 'x'));
    EXPECT_STREQ(Pad_Text("ab", 5), "ab   ");
    // A text longer than the width asked for is cut to it, so the result has exactly that width up
    // to the limit.
    EXPECT_STREQ(Pad_Text("abcdef", 3), "abc");
    EXPECT_EQ(std::string(Pad_Text("a", 600)).size(), 511u);
    EXPECT_EQ(Trimmed_Length("ab  "), 2);
    EXPECT_EQ(Trimmed_Length("  "), 0);
    // Zero counts as positive and there is no tolerance around it: even -1e-300 gives -1.
    EXPECT_EQ(Sign(0.0), 1);
    EXPECT_EQ(Sign(-1e-300), -1);
}

TEST(TextWidth, InTheCurrentAndInAGivenFont)
{
    kwvtest::Reset();
    Init_RFont();
    /* the host's extent, right minus left, in the font selected */
    int ext[4];
    int w0 = pxQTxX("abc", 3, ext);
    EXPECT_GT(w0, 0);
    EXPECT_EQ(Get_Text_Width("abc"), w0);
    EXPECT_EQ(Get_Text_Width(""), 0);
    EXPECT_EQ(Get_Text_Width(nullptr), 0);
    // Selects font 1 for the measurement below; Push_RFont then returns to font 0, which the last
    // check of this test relies on.
    Pop_RFont(1);
    int w1 = pxQTxX("abc", 3, ext);
    Push_RFont();
    EXPECT_GT(w1, w0);                              /* font 1 is the larger one */
    EXPECT_EQ(Get_Text_Width_In_Font("abc", 1), w1);
    EXPECT_EQ(Get_Text_Width("abc"), w0);           /* font 0 again */
}

TEST(GuillemetText, ReadsUpTo255)
{
    char buffer[GUILLEMET_TEXT_SIZE];
    FILE* f = Stream_Of("  «abc» rest");
    // Leading blanks are skipped and the result is the number of characters between the marks. The
    // closing mark is consumed too, so the next byte is the blank before "rest".
    EXPECT_EQ(Read_Guillemet_Text(f, buffer), 3);
    EXPECT_STREQ(buffer, "abc");
    EXPECT_EQ(fgetc(f), ' ');
    fclose(f);

    f = Stream_Of("x«abc»");
    EXPECT_EQ(Read_Guillemet_Text(f, buffer), -1);
    EXPECT_EQ(fgetc(f), 0xAE);   /* only the letter was consumed */
    fclose(f);

    // 255 letters a and 45 letters b make 300 characters. The first 255 are stored, and the next
    // byte in the stream is the first b.
    std::string long_text(255, 'a');
    long_text += std::string(45, 'b');
    f = Stream_Of("\r\n\t«" + long_text + "»");
    EXPECT_EQ(Read_Guillemet_Text(f, buffer), 255);
    EXPECT_EQ(std::string(buffer), std::string(255, 'a'));
    EXPECT_EQ(fgetc(f), 'b');   /* the rest is left unread */
    fclose(f);

    f = Stream_Of(" \n\tz");
    // Line feeds and tabs are skipped like blanks, and the first other character is returned.
    EXPECT_EQ(Skip_Blanks(f), 'z');
    fclose(f);
}

TEST(CodePages, GermanLetters)
{
    /* Latin-1 bytes of "ÄÖÜßäöü" and the same letters in CP850. */
    const char latin1[] = "\xC4\xD6\xDC\xDF\xE4\xF6\xFC x";
    // This literal has to reach the compiler as CP850 bytes, so the source file must stay in that
    // encoding; saved as UTF-8, the comparisons would fail.
    const char cp850[] = "ÄÖÜßäöü x";
    EXPECT_STREQ(Latin1_To_CP850(latin1), cp850);
    EXPECT_STREQ(CP850_To_Latin1(cp850), latin1);
    EXPECT_STREQ(To_HTML_Entities("Grüße, Öl"), "Gr&uuml;&szlig;e, &Ouml;l");

    /* The output stops once it has passed 503 characters. */
    std::string many(600, '\x81');   /* ü */
    // Each letter becomes the 6 characters of "&uuml;". After 83 letters the length is 498 and
    // another is added; after 84 it is 504, which is past 503, so 84 * 6 characters remain.
    std::string html = To_HTML_Entities(many.c_str());
    EXPECT_EQ(html.size(), 84u * 6u);

    char text[] = "a b c";
    // The return value is the length of the text, 5, not the 2 characters replaced. The change is
    // made in place, so the text must be a writable array.
    EXPECT_EQ(Blanks_To_Question_Marks(text), 5);
    EXPECT_STREQ(text, "a?b?c");
    EXPECT_EQ(Question_Marks_To_Blanks(text), 5);
    EXPECT_STREQ(text, "a b c");
}

/* The number of message boxes shown, reported as the process ends. */
static void Report_Messages(void)
{
    // It must go to stderr, because that is the output EXPECT_EXIT matches.
    fprintf(stderr, "messages=%d\n", (int)kwvtest::Messages().size());
}

// The call ends the process, so each case runs in a child process and its REFRESH_MODE does not
// reach the other tests. The handler is registered before the abort and prints the count on the
// way out.
TEST(AbortOutOfMemory, EndsWithExitCodeZero)
{
    EXPECT_EXIT({
        kwvtest::Reset();
        REFRESH_MODE = 0;
        atexit(Report_Messages);
        Abort_Out_Of_Memory();
    }, testing::ExitedWithCode(0), "messages=1");
    /* Batch mode never shows a message box. */
    EXPECT_EXIT({
        kwvtest::Reset();
        REFRESH_MODE = 1;
        atexit(Report_Messages);
        Abort_Out_Of_Memory();
    }, testing::ExitedWithCode(0), "messages=0");
}

TEST(NearLine, DistanceWithinTheTolerance)
{
    Set_Hit_Tolerance(2);
    EXPECT_EQ(Get_Hit_Tolerance(), 2);
    /* Segment (0,0)-(10,10), point (5,7): |10*7 - 10*5| / sqrt(200) = 1.41. */
    EXPECT_EQ(Is_Near_Line(0, 0, 10, 10, 5, 7), 1);
    // With tolerance 1 the distance of 1.41 is too far. The box around the segment is widened by
    // the tolerance as well, to 10 + 1 = 11, so (11,11) still hits and (12,12) does not.
    Set_Hit_Tolerance(1);
    EXPECT_EQ(Is_Near_Line(0, 0, 10, 10, 5, 7), 0);
    /* Outside the widened box, although on the line's extension. */
    EXPECT_EQ(Is_Near_Line(0, 0, 10, 10, 12, 12), 0);
    EXPECT_EQ(Is_Near_Line(0, 0, 10, 10, 11, 11), 1);
    /* A segment of length 0. */
    EXPECT_EQ(Is_Near_Line(3, 3, 3, 3, 3, 3), 0);
}

TEST(ProgressBars, SixSlotsAndClampedLength)
{
    kwvtest::Reset();
    int slots[PROGRESS_BAR_SLOTS];
    for (int i = 0; i < PROGRESS_BAR_SLOTS; i++)
        slots[i] = Open_Progress_Bar(10, 20 + 20 * i, 100, 0);
    for (int i = 0; i < PROGRESS_BAR_SLOTS; i++)
        EXPECT_EQ(slots[i], i);
    // All slots are taken, so a further bar is refused with -1.
    EXPECT_EQ(Open_Progress_Bar(10, 200, 100, 0), -1);

    // This empties the call record but leaves the bars open, so slot 0 can still be updated below.
    kwvtest::Reset();
    // 1.5 is clamped to 1, which puts the end line at 10 + 100 = 110; -1.0 is clamped to 0 and
    // puts it at 10.
    Update_Progress_Bar(0, 1.5);   /* full: the end line at x + width */
    EXPECT_TRUE(Was_Called("pxLine(10,20,110,20)"));
    EXPECT_TRUE(Was_Called("pxLine(10,27,110,27)"));
    EXPECT_TRUE(Was_Called("pxLine(110,20,110,27)"));
    Update_Progress_Bar(0, -1.0);  /* empty: the freed part in background */
    EXPECT_TRUE(Was_Called("pxRect(10,20,110,27)"));
    EXPECT_TRUE(Was_Called("pxLine(10,20,10,27)"));

    // Slot 3 lies at y = 20 + 20 * 3 = 80. Closing clears one pixel more on each side: x from 9 to
    // 111, y from 79 to 80 + 7 + 1 = 88.
    Close_Progress_Bar(3);
    EXPECT_TRUE(Was_Called("pxRect(9,79,111,88)"));
    // The freed slot is handed out again. With 1 as the last argument the bar gets a box, and the
    // screen under it is saved first; closing then restores that same rectangle instead of
    // clearing the bar.
    EXPECT_EQ(Open_Progress_Bar(10, 200, 100, 1), 3);
    EXPECT_TRUE(Was_Called("Save_Screen_Rectangle(0,190,130,228)"));
    EXPECT_TRUE(Was_Called("Draw_Prop_Sheet_Box(0,190,120,218)"));
    Close_Progress_Bar(3);
    EXPECT_TRUE(Was_Called("Restore_Screen_Rectangle(0,190,130,228)"));

    /* A free slot or one outside does nothing. */
    size_t calls = kwvtest::Calls().size();
    Update_Progress_Bar(3, 0.5);
    Update_Progress_Bar(6, 0.5);
    Close_Progress_Bar(-1);
    EXPECT_EQ(kwvtest::Calls().size(), calls);
    // The slots are shared by the whole process, so they are all freed here; slot 3 is free
    // already and closing it does nothing.
    for (int i = 0; i < PROGRESS_BAR_SLOTS; i++)
        Close_Progress_Bar(i);
}

TEST(ScreenHelpers, ButtonStateAndZoomFrames)
{
    kwvtest::Reset();
    Set_Button_State(7, 1, "Hinweis");
    Set_Button_State(8, 0, nullptr);
    std::vector<std::string> expected = {
        "Reset_Button_Frame(7)", "Change_Action_State_PS(7,0)",
        "Snap_Colored_Layout_of_Single_Button(7)", "Set_Comment_to_Button_PS(7,Hinweis)",
        "Reset_Button_Frame(8)", "Change_Action_State_PS(8,0)",
    };
    // Comparing the whole list checks the order and that nothing else was called: the button with
    // state 0 and a null text gets neither the snap nor a comment.
    EXPECT_EQ(kwvtest::Calls(), expected);

    kwvtest::Reset();
    Set_Zoom_Frames(1, 0);
    Draw_Zoom_Frames(0, 0, 10, 10, 100, 100, 200, 200);
    /* Frame i of count + 1: from + i / 2 * (to - from). */
    EXPECT_TRUE(Was_Called("pxLine(0,0,10,0)"));
    // With count 1 there are two frames. The second lies halfway: 0 + 0.5 * 100 = 50 on the left
    // and 10 + 0.5 * 190 = 105 on the right; the target rectangle itself is not drawn.
    EXPECT_TRUE(Was_Called("pxLine(50,50,105,50)"));
    EXPECT_FALSE(Was_Called("pxLine(100,100,200,100)"));
    EXPECT_TRUE(Was_Called("pxSBop(0)"));
    Set_Zoom_Frames(-1, 0);
}

TEST(Timers, TooltipDeadline)
{
    Start_Tooltip_Timer(0.0);
    EXPECT_EQ(Tooltip_Timer_Expired(), 1);
    // 100 seconds are far longer than the test runs, while a delay of 0 has expired at once.
    Start_Tooltip_Timer(100.0);
    EXPECT_EQ(Tooltip_Timer_Expired(), 0);
}

/* The next frame is due 0.05 s after the last. Whether a step comes before
   that is the machine's business: the test reads the same steady clock
   around the steps and expects no frame only when both steps lay within
   0.05 s, and a frame once 0.05 s have surely passed. */
TEST(Timers, SandClockStepsOnItsDeadline)
{
    using Clock = std::chrono::steady_clock;
    const auto seconds = [](Clock::time_point a, Clock::time_point b) {
        return std::chrono::duration<double>(b - a).count();
    };
    kwvtest::Reset();
    Start_Sand_Clock(5, 6, 3);
    // Taken before the first step, as "after" is taken behind the second, so the span includes
    // both. If it is below 0.05 s, the second step cannot have been due.
    const Clock::time_point before = Clock::now();
    Step_Sand_Clock();
    EXPECT_TRUE(Was_Called("pxRect(5,6,36,67)"));
    size_t calls = kwvtest::Calls().size();
    Step_Sand_Clock();
    const Clock::time_point after = Clock::now();
    if (seconds(before, after) < 0.05) {
        EXPECT_EQ(kwvtest::Calls().size(), calls);
    }
    // Counted again because on a slow machine the second step may have drawn a frame.
    calls = kwvtest::Calls().size();
    // The last frame came no later than "after", so 0.06 s from there is surely beyond its
    // deadline.
    while (seconds(after, Clock::now()) < 0.06)
        KWVSleep(10);
    Step_Sand_Clock();
    EXPECT_GT(kwvtest::Calls().size(), calls);
}

}  // namespace
}  // namespace formkit_uiutil_test
