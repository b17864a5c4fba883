/*
 * Checks the bookkeeping of view areas without looking at what is painted: slots, item fields,
 * content size, sliders and scroll position. A test creates its own view, adds items and reads the
 * results from VIEW_AREAS, where last is the item just added. The Add functions return a y for the
 * caller and enlarge content_width and content_height; Layout_View_Area then decides from these
 * sizes which sliders are shown. The fixture frees all areas before a test, so slot numbers start
 * at 0 again.
 */
#include "formkit/views.h"

#include "platform/testhooks.h"
#include "platform/vodudiredu.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace formkit_views_test {
namespace {

/* Font 0 of the host layer: n characters are 8n - 3 pixels wide. */
/* Width of a text in raster font 0, as the host measures it. */
static int Width0(const char* text)
{
    Pop_RFont(0x1000);
    int ext[4];
    int w = pxQTxX(text, (int)strlen(text), ext);
    Push_RFont();
    return w;
}

class ViewAreas : public ::testing::Test {
protected:
    void SetUp() override
    {
        Free_All_View_Areas();
        kwvtest::Reset();
        Init_Grafik_Mode();
        Init_Prop_Sheets();
        Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, 0, "", 0, 0);
    }
    void TearDown() override
    {
        Free_All_View_Areas();
        kwvtest::Reset();
    }
};

TEST_F(ViewAreas, YRuleGrowsTheContentHeightOnlyWhenReached)
{
    int v = Create_View_Area(10, 10, 400, 300, 0, 1);
    ASSERT_GE(v, 0);
    // The result is y + 10 when that reaches past the content height, which then grows to it;
    // otherwise it is y + 9 and the height stays. Here 20 gives 30, then 15 gives 24 because 25 is
    // below 30, and 21 gives 31.
    EXPECT_EQ(Add_Caption_to_View(v, 10, 20, "a", 0, BLACK_CI, 0), 30);
    EXPECT_EQ(VIEW_AREAS[v].content_height, 30);
    EXPECT_EQ(Add_Caption_to_View(v, 10, 15, "b", 0, BLACK_CI, 0), 24);
    EXPECT_EQ(VIEW_AREAS[v].content_height, 30);
    EXPECT_EQ(Add_Caption_to_View(v, 10, 21, "c", 0, BLACK_CI, 0), 31);
    EXPECT_EQ(VIEW_AREAS[v].content_height, 31);
}

TEST_F(ViewAreas, RightAlignedCaptionEndsAtX)
{
    int v = Create_View_Area(10, 10, 400, 300, 0, 0);
    /* the rule with the width the font gives the text */
    const char* text = "abcdefghij";
    Add_Caption_to_View(v, 300, 20, text, 0, BLACK_CI, 1);
    const ViewItem* it = VIEW_AREAS[v].last;
    ASSERT_NE(it, nullptr);
    EXPECT_EQ(it->x, 300 - Width0(text));
    // The width of the text cancels out: the content ends at 310, a margin of 10 to the right of x
    // = 300.
    EXPECT_EQ(VIEW_AREAS[v].content_width, 300 - Width0(text) + Width0(text) + 10);
}

TEST_F(ViewAreas, CaptionStylesFromTheFontBits)
{
    struct Case { int font; int style; };
    // Style bits are taken out of the font and kept in x2. With both shadow bits set, the full
    // shadow wins over the faint one.
    const Case cases[] = {
        {0x1000, TEXT_PLAIN},
        {0x1000 | FONT_STYLE_BOLD, TEXT_BOLD},
        {0x1000 | FONT_STYLE_SHADOW, TEXT_SHADOW},
        {0x1000 | FONT_STYLE_FAINT_SHADOW, TEXT_FAINT_SHADOW},
        {0x1000 | FONT_STYLE_SHADOW | FONT_STYLE_FAINT_SHADOW, TEXT_SHADOW},
    };
    int v = Create_View_Area(10, 10, 400, 300, 0, 0);
    for (const Case& c : cases) {
        Add_Caption_to_View(v, 10, 20, "x", c.font, BLACK_CI, 0);
        EXPECT_EQ(VIEW_AREAS[v].last->x2, c.style) << std::hex << c.font;
        EXPECT_EQ(VIEW_AREAS[v].last->font, 0x1000) << std::hex << c.font;
    }
    /* fields drop bit 0x1000 as well */
    double d = 1.0;
    Add_Float_to_View(v, 10, 40, &d, "%8.3f", 0x1000 | FONT_STYLE_BOLD, BLACK_CI, nullptr);
    EXPECT_EQ(VIEW_AREAS[v].last->font, 0);
    EXPECT_EQ(VIEW_AREAS[v].last->x2, TEXT_BOLD);
    // aux holds the field width read from the format, 8 for %8.3f.
    EXPECT_EQ(VIEW_AREAS[v].last->aux, 8);
}

TEST_F(ViewAreas, TextMaximumLengthCanOnlyBeLowered)
{
    int v = Create_View_Area(10, 10, 400, 300, 0, 0);
    // Add_Text_to_View gets no buffer size, so the length of the text at that moment, 40, becomes
    // the upper limit. A caller must therefore fill the buffer to its full length before adding
    // the field; a limit of 200 would let an edit write past the 41 bytes.
    char buffer[41];
    memset(buffer, 'x', 40);
    buffer[40] = '\0';
    Add_Text_to_View(v, 10, 20, buffer, 0, BLACK_CI, nullptr);
    Set_View_Text_Max_Length(v, 200);
    EXPECT_EQ(VIEW_AREAS[v].last->y2, 40);
    Set_View_Text_Max_Length(v, 12);
    EXPECT_EQ(VIEW_AREAS[v].last->y2, 12);
    EXPECT_EQ(VIEW_AREAS[v].last->aux, 40);
}

TEST_F(ViewAreas, TwentyFirstCreationFailsWithAMessage)
{
    for (int i = 0; i < MAX_VIEW_AREAS; i++)
        ASSERT_EQ(Create_View_Area(0, 0, 100, 100, 0, 0), i);
    // Both failed calls lie inside the capture, because the message is expected at every failure
    // and not just the first.
    testing::internal::CaptureStdout();
    EXPECT_EQ(Create_View_Area(0, 0, 100, 100, 0, 0), -1);
    EXPECT_EQ(Create_View_Area(0, 0, 100, 100, 0, 0), -1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "maximale Anzahl Scrollable_View_Areas erreicht\n"
              "maximale Anzahl Scrollable_View_Areas erreicht\n");
    /* a freed slot is taken again, the lowest first */
    Free_View_Area(7);
    Free_View_Area(3);
    EXPECT_EQ(Create_View_Area(0, 0, 100, 100, 0, 0), 3);
}

TEST_F(ViewAreas, BadOrFreeViewDoesNothing)
{
    int v = Create_View_Area(10, 10, 400, 300, 0, 0);
    Free_View_Area(v);
    // One index below the range, one past its end, and one that was valid until its area was
    // freed.
    const int bad[] = {-1, 20, v};
    for (int b : bad) {
        EXPECT_EQ(Add_Caption_to_View(b, 10, 20, "a", 0, 0, 0), 0) << b;
        EXPECT_EQ(Get_View_Background(b), -1) << b;
        // Get_View_Size leaves its outputs untouched for a bad view, so a caller has to initialise
        // them; 77 and 88 would show a write.
        int w = 77, h = 88;
        Get_View_Size(b, &w, &h);
        EXPECT_EQ(w, 77);
        EXPECT_EQ(h, 88);
        EXPECT_EQ(Handle_View_Events(b), 0);
    }
}

TEST_F(ViewAreas, SlidersNarrowTheRectangle)
{
    int v = Create_View_Area(10, 20, 410, 320, 1, 1);
    int w = 0, h = 0;
    Get_View_Size(v, &w, &h);
    // Right after creation, before any layout, both strips are already taken off although the view
    // is empty: 383 x 283 remain of 400 x 300.
    EXPECT_EQ(w, 400 - 17);
    EXPECT_EQ(h, 300 - 17);
    EXPECT_NE(VIEW_AREAS[v].vslider, 0);
    EXPECT_NE(VIEW_AREAS[v].hslider, 0);
    EXPECT_EQ(Get_View_Background(v), Nearest_Color_Index(255, 251, 240));
    EXPECT_EQ(VIEW_AREAS[v].frame, 1);
    EXPECT_EQ(VIEW_AREAS[v].activity, 1);
}

/* A slider only where the content exceeds the view: the view keeps the
   strip of a slider it does not need, and one slider narrows the view for
   the other. The caller's rectangle is 400 x 300; a slider takes 17. */
TEST_F(ViewAreas, SlidersOnlyWhereTheContentExceedsTheView)
{
    struct SliderCase {
        int content_w, content_h;
        int vslider, hslider;                   /* 1: shown */
    };
    const SliderCase CASES[] = {
        {400, 300, 0, 0},                       /* fits exactly */
        {380, 310, 1, 0},                       /* 380 <= 400 - 17 */
        {390, 310, 1, 1},                       /* 390 > 400 - 17: the vertical one asks for the other */
        {410, 280, 0, 1},                       /* 280 <= 300 - 17 */
        {410, 290, 1, 1},                       /* 290 > 300 - 17 */
        {390, 290, 0, 0},                       /* and back: both strips are the view's again */
    };
    int v = Create_View_Area(10, 20, 410, 320, 1, 1);
    for (const SliderCase& c : CASES) {
        SCOPED_TRACE(testing::Message() << c.content_w << " x " << c.content_h);
        // The sizes are set directly, as items would add their margins. All cases run on the same
        // view, so a slider shown by one case must also disappear again in a later one.
        VIEW_AREAS[v].content_width = c.content_w;
        VIEW_AREAS[v].content_height = c.content_h;
        Layout_View_Area(v);
        int w = 0, h = 0;
        Get_View_Size(v, &w, &h);
        // The vertical slider takes its 17 pixels from the width, the horizontal one from the
        // height.
        EXPECT_EQ(w, 400 - 17 * c.vslider);
        EXPECT_EQ(h, 300 - 17 * c.hslider);
        EXPECT_EQ(ActivState_of_Button_PS(VIEW_AREAS[v].vslider), c.vslider);
        EXPECT_EQ(ActivState_of_Button_PS(VIEW_AREAS[v].hslider), c.hslider);
    }
}

TEST_F(ViewAreas, ListIndexOutOfRangeBecomesZeroAtOnce)
{
    static const ListEntry entries[3] = {{0, "a"}, {0, "b"}, {0, "c"}};
    int v = Create_View_Area(10, 10, 400, 300, 0, 0);
    // Valid indices for 3 entries are 0 to 2, so these are the nearest values outside on either
    // side. The caller's variable is corrected through the pointer while the list is being added.
    const int bad[] = {-1, 3};
    for (int b : bad) {
        int selected = b;
        Add_List_to_View(v, 10, 20, entries, 0, 10, 3, &selected, nullptr);
        EXPECT_EQ(selected, 0);
    }
    int selected = 2;
    Add_List_to_View(v, 10, 20, entries, 0, 10, 3, &selected, nullptr);
    EXPECT_EQ(selected, 2);
    EXPECT_EQ(VIEW_AREAS[v].last->aux, 10 * (6 + 1));   /* font 0: width 6, space 1 */
    // For a list item, colour holds the width in characters that was passed in, and aux the same
    // width in pixels, 70.
    EXPECT_EQ(VIEW_AREAS[v].last->colour, 10);
}

TEST_F(ViewAreas, ContentGrowthOfRectangleItems)
{
    int v = Create_View_Area(10, 10, 400, 300, 0, 0);
    /* frames and bitmap buttons grow by plain maxima */
    EXPECT_EQ(Add_Frame_to_View(v, 5, 6, 50, 60, 0), 0);
    EXPECT_EQ(VIEW_AREAS[v].content_width, 50);
    EXPECT_EQ(VIEW_AREAS[v].content_height, 60);
    int target = 0;
    Add_Bitmap_Button_to_View(v, 40, 50, 36, 36, "b.bmp", 0, 0, 18, "tip", 3, &target, nullptr);
    EXPECT_EQ(VIEW_AREAS[v].content_width, 76);
    EXPECT_EQ(VIEW_AREAS[v].content_height, 86);
    /* a line: margin rule on its x ends and y1, y rule on y2 */
    EXPECT_EQ(Add_Line_to_View(v, 10, 10, 100, 100, 0), 110);
    EXPECT_EQ(VIEW_AREAS[v].content_width, 110);
    EXPECT_EQ(VIEW_AREAS[v].content_height, 110);
    /* a button area: margin rule on x1, y rule on y0 */
    EXPECT_EQ(Add_Button_Area_to_View(v, 0, 50, 200, 300, 1, &target), 59);
    // The width grows to 200 + 10. The returned 59 is 50 + 9, since 60 does not reach the content
    // height of 110.
    EXPECT_EQ(VIEW_AREAS[v].content_width, 210);
    /* a text box: width x1 + 4, height y1 + 4 when reached */
    char* text = (char*)calloc(101, 1);
    text[0] = '\n';
    EXPECT_EQ(Add_Text_Box_to_View(v, 5, 60, 300, 100, text, 100, 0, 0, 1, nullptr), 100 + 3);
    EXPECT_EQ(Add_Text_Box_to_View(v, 5, 60, 300, 220, text, 100, 0, 0, 1, nullptr), 220 + 4);
    // The first box returned y1 + 3, as 104 lies below the height of 110; the second reached 224
    // and so returned y1 + 4. The width is 300 + 4.
    EXPECT_EQ(VIEW_AREAS[v].content_width, 304);
    Clear_View_Area(v);
    EXPECT_EQ(VIEW_AREAS[v].first, nullptr);
    EXPECT_EQ(VIEW_AREAS[v].content_width, 0);
    // The buffer belongs to the test and is freed only after Clear_View_Area has dropped the items
    // that were given its address.
    free(text);
}

TEST_F(ViewAreas, ClearKeepsTheScrollPosition)
{
    int v = Create_View_Area(10, 10, 410, 110, 0, 1);
    for (int y = 20; y < 1000; y += 20)
        Add_Caption_to_View(v, 10, y, "zeile", 0, BLACK_CI, 0);
    Layout_View_Area(v);
    // The position is set in the host's area, not in VIEW_AREAS, so the 300 found in scroll_y
    // after the clearing must have been fetched from there. The same captions are added again,
    // which keeps the content tall enough for 300 to remain a valid position in a view 100 pixels
    // high.
    Set_Scrollable_Area_PS(VIEW_AREAS[v].host_area, 0, 300);   /* the user scrolls */
    Clear_View_Area(v);
    EXPECT_EQ(VIEW_AREAS[v].scroll_y, 300);
    for (int y = 20; y < 1000; y += 20)
        Add_Caption_to_View(v, 10, y, "zeile", 0, BLACK_CI, 0);
    Layout_View_Area(v);
    int sx = -1, sy = -1;
    Get_View_Scroll(v, &sx, &sy);
    EXPECT_EQ(sx, 0);
    EXPECT_EQ(sy, 300);
}

TEST_F(ViewAreas, RemoveGroupCutsTheListAtTheMark)
{
    int v = Create_View_Area(10, 10, 410, 110, 0, 0);
    Add_Caption_to_View(v, 10, 20, "a", 0, 0, 0);
    Add_Group_Mark_to_View(v, 5);
    Add_Caption_to_View(v, 10, 40, "b", 0, 0, 0);
    // No mark carries 6, so the list must stay as it is.
    Remove_View_Group(v, 6);
    EXPECT_EQ(VIEW_AREAS[v].last->kind, VIEW_CAPTION);
    EXPECT_STREQ(VIEW_AREAS[v].last->text, "b");
    Remove_View_Group(v, 5);
    EXPECT_EQ(VIEW_AREAS[v].first, VIEW_AREAS[v].last);
    EXPECT_STREQ(VIEW_AREAS[v].last->text, "a");
    // The mark goes together with everything behind it, and the item before it becomes the end of
    // the list. Its next must be null, or a walk would run into removed items.
    EXPECT_EQ(VIEW_AREAS[v].last->next, nullptr);
}

}  // namespace
}  // namespace formkit_views_test
