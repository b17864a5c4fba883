/*
 * Checks how the main toolbar draws, follows the mouse and places tooltips, by comparing the
 * drawing calls that the test platform recorded as text. The fixture empties that record and puts
 * the bar at x 300 before each test. Tracking tests set the pointer, queue a script of events, run
 * Track_Toolbar and then look at its result and at the record. MAIN_TOOLBAR is global, so a test
 * that changes more of it than x0 and x1 has to put that back itself.
 */
#include "formkit/toolbar.h"
#include "formkit/views.h"

#include "platform/testhooks.h"
#include "platform/vodudiredu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace formkit_toolbar_test {
namespace {

// The whole text has to match, arguments included, so one coordinate that is off by a pixel gives
// false.
static bool Called(const std::string& call)
{
    const auto& calls = kwvtest::Calls();
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

// rfind with position 0 can match only at the start of the call, and the comparison adds 1 or 0.
// Calls add up until the next Reset.
static int Count_Prefix(const std::string& prefix)
{
    int n = 0;
    for (const std::string& c : kwvtest::Calls())
        n += c.rfind(prefix, 0) == 0;
    return n;
}

class Toolbars : public ::testing::Test {
protected:
    void SetUp() override
    {
        kwvtest::Reset();
        Init_Grafik_Mode();
        // Screen positions in the tests follow from this 300: the print-settings button at offset
        // 45 starts at 345. Setting both ends anew undoes the shift made by the right-edge test.
        MAIN_TOOLBAR.x0 = 300;
        MAIN_TOOLBAR.x1 = 525;
    }
    void TearDown() override { kwvtest::Reset(); }
    // Starts with the pointer at (x, y) and the left button up (0) or held (1). The script, one
    // event a line, must be queued before the call, since Track_Toolbar takes its events from
    // there.
    int Track_From(int x, int y, int left, const std::string& script)
    {
        M_XPOS = x;
        M_YPOS = y;
        M_LEFT = left;
        kwvtest::Push_Script(script);
        return Track_Toolbar(&MAIN_TOOLBAR);
    }
};

TEST_F(Toolbars, MainBarLayout)
{
    struct Case { int code; int sprite_x; int x; const char* tip; };
    const Case cases[] = {
        {TOOLBAR_NATIONAL_ANNEX, 302, -10, "nationaler Anhang zum EC"},
        {TOOLBAR_PRINT_SETTINGS, 259, 45, "Druckeinstellung"},
        {TOOLBAR_PREVIEW, 216, 90, "Vorschau"},
        {TOOLBAR_PRINT, 1, 135, "drucken"},
        {TOOLBAR_SAVE, 87, 180, "sichern"},
        {TOOLBAR_HELP, 130, 225, "Hilfe"},
        {TOOLBAR_EXIT, 173, 270, "Ende"},
    };
    ASSERT_EQ(MAIN_TOOLBAR.count, 7);
    for (int i = 0; i < 7; i++) {
        const ToolbarButton& b = MAIN_TOOLBAR.buttons[i];
        EXPECT_EQ(b.code, cases[i].code);
        EXPECT_EQ(b.normal_x, cases[i].sprite_x);
        EXPECT_EQ(b.x, cases[i].x);
        EXPECT_EQ(b.y, 6);
        EXPECT_STREQ(b.tooltip, cases[i].tip);
    }
    // The corner is 300 + 45 = 345 and 3 + 6 = 9. The picture measures 300 - 259 = 41 by 87 - 51 =
    // 36, so it ends at (386, 45).
    Draw_Toolbar(&MAIN_TOOLBAR);
    /* the print-settings button: sprite (259, 51), on screen at (345, 9) */
    EXPECT_TRUE(Called("pxDrawPartialTransparentDIB(Buttons.bmp,259,51,300,87,345,9,386,45,201,-1,192,192,192)"));
}

/* What the program draws over a button (the annex's flag) follows the
   button's picture: at its corner, a pixel further while pressed (the
   picture moves with the face), never over an inactive button. */
static std::vector<std::string> OVERLAID;

// Keeps each overlay call as "code x y", so "8 290 9" is code 8 at 300 - 10 = 290 and 3 + 6 = 9.
static void Record_Overlay(int code, int x, int y)
{
    OVERLAID.push_back(std::to_string(code) + " " + std::to_string(x) + " " + std::to_string(y));
}

TEST_F(Toolbars, AnOverlayFollowsTheButtonPicture)
{
    OVERLAID.clear();
    MAIN_TOOLBAR.overlay = Record_Overlay;
    ToolbarButton& annex = MAIN_TOOLBAR.buttons[0];     /* at (-10, 6) in the bar at (300, 3) */
    const struct {
        int state, enabled;
        const char* overlaid;                           /* null: nothing */
    } CASES[] = {
        {1, 1, "8 290 9"},
        {TOOLBAR_HOVER, 1, "8 290 9"},
        {TOOLBAR_PRESSED, 1, "8 291 10"},
        {TOOLBAR_INACTIVE, 1, nullptr},
        {1, 0, nullptr},
    };
    for (const auto& c : CASES) {
        SCOPED_TRACE(testing::Message() << "state " << c.state << " enabled " << c.enabled);
        OVERLAID.clear();
        annex.enabled = c.enabled;
        Draw_Toolbar_Button(MAIN_TOOLBAR.x0, MAIN_TOOLBAR.y0, &annex, &MAIN_TOOLBAR, c.state);
        if (c.overlaid)
            EXPECT_EQ(OVERLAID, std::vector<std::string>{c.overlaid});
        else
            EXPECT_TRUE(OVERLAID.empty());
    }
    // The last case left the button disabled, which suppresses its overlay; enabled again, the bar
    // must give one call for each of its 7 buttons.
    annex.enabled = 1;
    OVERLAID.clear();
    Draw_Toolbar(&MAIN_TOOLBAR);
    EXPECT_EQ(OVERLAID.size(), 7u);
    // The bar outlives this test, so the callback is taken off again.
    MAIN_TOOLBAR.overlay = nullptr;
}

// The press at (360, 20) falls into the button from 345 to 386 and decides the result; where the
// release happens does not matter.
TEST_F(Toolbars, ReleaseOutsideStillReturnsTheCode)
{
    EXPECT_EQ(Track_From(360, 20, 0, "press 360 20\nrelease 900 600\n"), TOOLBAR_PRINT_SETTINGS);
    /* pressed picture, then the normal one again */
    EXPECT_TRUE(Called("pxDrawPartialTransparentDIB(Buttons.bmp,259,165,300,201,345,9,386,45,201,-1,192,192,192)"));
}

TEST_F(Toolbars, HoverStartsOnlyStrictlyInside)
{
    /* print settings: bx = 345; x = 345 is its outermost column */
    Track_From(345, 20, 0, "move 345 20\nmove 345 21\nmove 900 600\n");
    // The record is not emptied between the two runs, so the 1 expected below counts both and
    // relies on the 0 here.
    EXPECT_EQ(Count_Prefix("pxDrawPartialTransparentDIB(Buttons.bmp,259,89"), 0);
    Track_From(346, 20, 0, "move 346 20\nmove 900 600\n");
    EXPECT_EQ(Count_Prefix("pxDrawPartialTransparentDIB(Buttons.bmp,259,89"), 1);
}

// The first button ends at 290 + 41 = 331 and the next starts at 345, so 338 hits neither.
// Tracking returns 0 and leaves the key event in the queue.
TEST_F(Toolbars, HeldButtonOutsideAllButtonsWaitsForTheRelease)
{
    /* x = 338 lies in the bar between two buttons */
    EXPECT_EQ(Track_From(338, 20, 1, "move 338 21\nrelease 338 21\nkey x\n"), 0);
    EXPECT_EQ(M_LEFT, 0);
    EXPECT_EQ(hitkey(), 'x');                     /* nothing after the release was taken */
}

TEST_F(Toolbars, QuickMovesShowNoTooltip)
{
    Track_From(350, 20, 0, "move 352 20\nmove 354 20\nmove 356 20\nmove 900 600\n");
    EXPECT_EQ(Count_Prefix("pxText("), 0);
    /* a message without movement is a rest */
    Track_From(350, 20, 0, "move 350 20\nmove 350 20\nmove 900 600\n");
    // Two messages at the unchanged position still show the tooltip just once.
    EXPECT_EQ(Count_Prefix("pxText("), 1);
}

TEST_F(Toolbars, TooltipKeepsFivePixelsFromTheRightEdge)
{
    // The last button, at offset 270, now starts at NPIXEL_X - 51 and ends at NPIXEL_X - 10, so
    // the pointer at NPIXEL_X - 20 lies inside it.
    MAIN_TOOLBAR.x0 = NPIXEL_X - 321;
    MAIN_TOOLBAR.x1 = NPIXEL_X - 6;
    int x = NPIXEL_X - 20;
    std::string at = "move " + std::to_string(x) + " 20\n";
    // The same position is sent twice so that it counts as a rest and brings up the tooltip.
    Track_From(x, 20, 0, at + at + "move 10 600\n");
    /* "Ende" in font 0x1000: its width + 10 wide, the line height + 5 high */
    Pop_RFont(0x1000);
    // Width and RFONT_HEIGHT belong to the selected font, so both must be read before Push_RFont
    // goes back to the former one.
    int ext[4];
    int w = pxQTxX("Ende", 4, ext) + 10, h = RFONT_HEIGHT + 5;
    Push_RFont();
    char expected[64];
    snprintf(expected, sizeof expected, "pxRect(%d,%d,%d,%d)", NPIXEL_X - 5 - w, 40, NPIXEL_X - 5, 40 + h);
    EXPECT_TRUE(Called(expected)) << expected;
}

TEST_F(Toolbars, HostTimerIsRestored)
{
    // KWVSetTimer returns the value set before, so the later call with 0 reads what tracking left
    // behind.
    KWVSetTimer(5);
    Track_From(900, 600, 0, "");
    EXPECT_EQ(KWVSetTimer(0), 5);
}

TEST_F(Toolbars, ViewTooltipKeepsNinePixels)
{
    M_XPOS = NPIXEL_X - 10;
    M_YPOS = 100;
    Show_View_Tooltip("abc", 1);
    /* "abc": its width + 10 wide, the line height + 5 high */
    Pop_RFont(0x1000);
    int ext[4];
    int w = pxQTxX("abc", 3, ext) + 10, h = RFONT_HEIGHT + 5;
    Push_RFont();
    char expected[64];
    snprintf(expected, sizeof expected, "pxRect(%d,%d,%d,%d)", NPIXEL_X - 9 - w, 120, NPIXEL_X - 9, 120 + h);
    EXPECT_TRUE(Called(expected)) << expected;
    Show_View_Tooltip(nullptr, 0);
}

}  // namespace
}  // namespace formkit_toolbar_test
