/*
 * Exercises colour lightening, text and field drawing, the button raster, the zoom animation and
 * the two popup button menus. The drawing functions run against the kwvtest hooks, which record
 * calls, return screen pixels and play scripted input. A test sets up its scene, calls the
 * function, then compares the recording or the pixels with coordinates worked out by hand.
 * Recording, script and drawing state are shared by the whole process, so the fixture resets them
 * around each test. A menu or sheet waits for input inside its call, so its script has to be
 * pushed beforehand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "formkit/uitext.h"
#include "formkit/uiutil.h"
#include "itools/tolm.h"
#include "platform/testhooks.h"
#include "sketches/recorded_calls.h"
#include "platform/vodudiredu.h"

namespace sketches_uitext_test {
namespace {

namespace {

// The screen is not opened in SetUp, because several tests need just the recorded calls; those
// that read pixels or run a sheet call Open_Screen themselves.
class ScreenServices : public ::testing::Test {
protected:
    void SetUp() override { kwvtest::Reset(); }
    void TearDown() override { kwvtest::Reset(); }
    // The environment is set before Init_Grafik_Mode so that the mode starts headless and at
    // 800x600, a size the list menu test relies on. A failing ASSERT here leaves this helper but
    // not the test that called it.
    void Open_Screen()
    {
        kwvtest::Set_Env("KWV_BACKEND", "headless");
        kwvtest::Set_Env("KWV_SCREEN", "800x600");
        ASSERT_EQ(Init_Grafik_Mode(), 0);
    }
};

// Both corners are included and the order is row by row, so two results for the same area can be
// compared directly; 0..160 both ways gives 161 * 161 values.
std::vector<int> Area_Pixels(int x0, int y0, int x1, int y1)
{
    std::vector<int> v;
    for (int y = y0; y <= y1; y++)
        for (int x = x0; x <= x1; x++)
            v.push_back(kwvtest::Pixel(x, y));
    return v;
}

}

TEST(LightenColour, ThroughHueSaturationAndLightness)
{
    // The percentage scales the lightness and is not added to it: -50 takes blue from 0.5 to 0.25,
    // and -100 takes any lightness to 0, which is black.
    struct Case {
        int r, g, b;
        double percent;
        int R, G, B;
    };
    /* red: lightness 0.5 -> 0.6, v = 1, n = 2 * 0.6 - 1 = 0.2 (51);
       grey: no saturation, lightness times 1.1; blue darkened by half to
       lightness 0.25, v = 0.5 (127.5); lightness beyond 1 is white */
    const Case cases[] = {
        {255, 0, 0, 20, 255, 51, 51},
        {100, 100, 100, 10, 110, 110, 110},
        {0, 0, 255, -50, 0, 0, 128},
        {40, 200, 90, -100, 0, 0, 0},
        {230, 230, 230, 40, 255, 255, 255},
        {255, 200, 200, 40, 255, 255, 255},
    };
    for (const Case& c : cases) {
        // Lighten_RGB changes its arguments in place, so it works on copies and the table row
        // stays intact for the messages.
        int r = c.r, g = c.g, b = c.b;
        Lighten_RGB(&r, &g, &b, c.percent);
        EXPECT_EQ(r, c.R) << c.r << "," << c.g << "," << c.b << " by " << c.percent;
        EXPECT_EQ(g, c.G) << c.r << "," << c.g << "," << c.b << " by " << c.percent;
        EXPECT_EQ(b, c.B) << c.r << "," << c.g << "," << c.b << " by " << c.percent;
    }
    // Both sides go through Nearest_RGB_Color, so the comparison holds for whatever colour value
    // that function picks for (255, 51, 51).
    EXPECT_EQ(Lighten_Colour(Nearest_RGB_Color(255, 0, 0), 20), Nearest_RGB_Color(255, 51, 51));
}

TEST(LightenColour, NoComponentPassesWhite)
{
    // Steps of 15 hit both 0 and 255: 18 values per component and three percentages make 17496
    // combinations. ASSERT ends the test at the first bad one instead of flooding the log.
    for (int r = 0; r <= 255; r += 15)
        for (int g = 0; g <= 255; g += 15)
            for (int b = 0; b <= 255; b += 15)
                for (double percent : {40.0, 100.0, 300.0}) {
                    int R = r, G = g, B = b;
                    Lighten_RGB(&R, &G, &B, percent);
                    ASSERT_TRUE(R >= 0 && R <= 255 && G >= 0 && G <= 255 && B >= 0 && B <= 255)
                        << r << "," << g << "," << b << " by " << percent << " -> " << R << "," << G << "," << B;
                }
}

TEST_F(ScreenServices, TextsInFontColourAndState)
{
    struct Case {
        int state, colour;
    };
    const Case cases[] = {{-1, -6}, {0, -1}, {5, -9}};
    for (const Case& c : cases) {
        // The reset drops the previous case's calls, and the colour is queried after it, so it is
        // the one Draw_State_Text finds and has to put back.
        kwvtest::Reset();
        int before;
        pxQFgc(&before);
        Draw_State_Text(10, 20, "Wert", 0x1000, c.state);
        std::vector<kwvtest::DrawCall> fgc = Draw_Calls_Named("pxFgc");
        // Two colour changes are expected: the state's colour before the text and the former
        // colour after it. The colour recorded with pxText proves that the first one came in time.
        ASSERT_EQ(fgc.size(), 2u);
        EXPECT_EQ(fgc[0].args[0], c.colour) << c.state;
        EXPECT_EQ(fgc[1].args[0], before) << c.state;
        std::vector<kwvtest::DrawCall> text = Draw_Calls_Named("pxText");
        ASSERT_EQ(text.size(), 1u);
        EXPECT_EQ(text[0].colour, c.colour);
        EXPECT_EQ(text[0].text, "Wert");
    }
    // The field width is the bare text width plus 3 pixels; the flag 0x10000 adds 2 more for bold.
    int plain = Get_Font_Text_Width("Wert", 0x1000), bold = Get_Font_Text_Width("Wert", 0x1000 | 0x10000);
    EXPECT_EQ(plain, Get_Text_Width_In_Font("Wert", 0x1000) + 3);
    EXPECT_EQ(bold, plain + 2);
}

TEST_F(ScreenServices, TextFieldBackground)
{
    int before;
    pxQFgc(&before);
    // 5.5 characters at 8 pixels are 44, so the right edge is 10 + 44 = 54.
    Clear_Text_Field_Background(10, 20, 5.5);
    std::vector<kwvtest::DrawCall> rect = Draw_Calls_Named("pxRect");
    ASSERT_EQ(rect.size(), 1u);
    /* from x - 1, y + 3 to x + 8 characters, y - 10 */
    EXPECT_EQ(rect[0].args, (std::vector<int>{9, 23, 54, 10}));
    EXPECT_EQ(rect[0].colour, GetKWVColor(-1));
    int after;
    pxQFgc(&after);
    EXPECT_EQ(after, before);
    // Unlike the clearing variant above, which restores the colour, this one leaves 77 as the
    // current colour; a caller that needs the old one must save it.
    Fill_Text_Field_Background(10, 20, 2, 77);
    pxQFgc(&after);
    EXPECT_EQ(after, 77);
}

TEST_F(ScreenServices, BlankRasterAndVisualCheckButton)
{
    ButtonRaster r;
    // No screen is needed for a raster. The bits are allocated by the call and released by the
    // caller through the pointer's address.
    EXPECT_EQ(Init_Button_Raster(&r, 20, 10), 0);
    EXPECT_EQ(r.width, 20);
    EXPECT_EQ(r.height, 10);
    EXPECT_EQ(r.bytes_per_row, 0);
    ASSERT_NE(r.bits, nullptr);
    // The OR of the three bytes is 0 only if each of them is 0.
    EXPECT_EQ(r.bits[0] | r.bits[1] | r.bits[2], 0);
    Free_Memory(&r.bits);

    Open_Screen();
    Define_Prop_Sheet(100, 100, 300, 200, 0, 0, "", 1, 0);
    int button = Add_Visual_Check_Button(120, 130, 42);
    EXPECT_TRUE(Was_Called("Reset_Button_Frame(" + std::to_string(button) + ")"));
    EXPECT_TRUE(Was_Called("Set_Comment_to_Button_PS(" + std::to_string(button) + ",optische Kontrolle)"));
    Activate_Prop_Sheet();
    /* row 3 of the eye (01 ff f0 00 00) sets columns 7 to 19 */
    int ink = kwvtest::Pixel(120 + 10, 130 + 3), paper = kwvtest::Pixel(120 + 3, 130 + 3);
    // Column 10 lies inside the run and column 3 outside it. Checking 7, 19 and 20 as well pins
    // both ends, so a raster shifted by one pixel fails.
    EXPECT_NE(ink, paper);
    EXPECT_EQ(kwvtest::Pixel(120 + 7, 130 + 3), ink);
    EXPECT_EQ(kwvtest::Pixel(120 + 19, 130 + 3), ink);
    EXPECT_EQ(kwvtest::Pixel(120 + 20, 130 + 3), paper);
    // The click lies 5 pixels inside the button's corner at (120, 130); the sheet then returns the
    // code 42 given when the button was added.
    kwvtest::Push_Script("click 125 135\n");
    EXPECT_EQ(Edit_Prop_Sheet(), 42);
    Undefine_Prop_Sheet();
}

TEST_F(ScreenServices, ZoomRectangleLeavesTheScreenAsItWas)
{
    Open_Screen();
    pxFgc(Nearest_RGB_Color(200, 40, 90));
    pxRect(20, 20, 140, 140);
    std::vector<int> before = Area_Pixels(0, 0, 160, 160);
    // The same scene is built again from a reset, so the pixels after the animation are compared
    // with a picture in which none has run.
    kwvtest::Reset();
    Open_Screen();
    pxFgc(Nearest_RGB_Color(200, 40, 90));
    pxRect(20, 20, 140, 140);
    int colour;
    pxQFgc(&colour);
    Animate_Zoom_Rectangle(0, 0, 60, 60, 60, 60, 120, 120);
    EXPECT_EQ(Area_Pixels(0, 0, 160, 160), before);
    std::vector<kwvtest::DrawCall> lines = Draw_Calls_Named("pxLine");
    // Seven frames of eight lines: four sides to draw the rectangle and the same four to erase it.
    // Index 3 * 8 is thus the first side of frame 3, and 4 further on is its erasing twin.
    ASSERT_EQ(lines.size(), 7u * 8u);
    /* frame 3 of 0..6 lies half way: (30, 30)-(90, 90), drawn and erased */
    EXPECT_EQ(lines[3 * 8].args, (std::vector<int>{30, 30, 90, 30}));
    EXPECT_EQ(lines[3 * 8 + 4].args, (std::vector<int>{30, 30, 90, 30}));
    EXPECT_EQ(lines[0].colour, 1);
    // Mode 3 is set once before the frames and mode 0 once after them. Without the return to 0,
    // later drawing would still be combined with the screen.
    std::vector<kwvtest::DrawCall> op = Draw_Calls_Named("pxSBop");
    ASSERT_EQ(op.size(), 2u);
    EXPECT_EQ(op[0].args[0], 3);
    EXPECT_EQ(op[1].args[0], 0);
    int after;
    pxQFgc(&after);
    EXPECT_EQ(after, colour);
}

TEST_F(ScreenServices, ExclusiveOrTwiceRestores)
{
    Open_Screen();
    pxFgc(Nearest_RGB_Color(10, 200, 30));
    pxRect(0, 0, 50, 50);
    int green = kwvtest::Pixel(10, 10);
    pxFgc(Nearest_RGB_Color(255, 0, 255));
    pxSBop(3);
    pxLine(0, 10, 50, 10);
    // The mask flips red and blue and leaves green, so 10, 200, 30 becomes 245, 200, 225. The
    // second line flips the same bits back.
    EXPECT_EQ(kwvtest::Pixel(10, 10), green ^ 0xFF00FF);
    pxLine(0, 10, 50, 10);
    pxSBop(0);
    EXPECT_EQ(kwvtest::Pixel(10, 10), green);
}

namespace {

/* The sheet's own cancel, as the host gives it for a popup: the close
   button arms a break code of 5 (= four buttons + 1), Esc then takes it. */
int Arm_Cancel_Code()
{
    Set_Windows_Break_Button(5);
    return 0;
}

// The texts are used in this order, and a menu may be given a smaller count than four, as the
// two-button test does.
const char* const TIPS[4] = {"eins", "zwei", "drei", "vier"};

/* The line height of the dialog font the menus lay out with. */
int Font_0_Height()
{
    // The height is copied while font 0 is in force, between the two calls; read after Push_RFont
    // it could belong to another font.
    Pop_RFont(0);
    const int H = RFONT_HEIGHT;
    Push_RFont();
    return H;
}

}

TEST_F(ScreenServices, BarMenuAnswersTheButtonChosen)
{
    Open_Screen();
    const int w = 30, h = 20, H = Font_0_Height();
    int sx = 200, sy = 150;
    /* row of four: 4 w + 15 = 135 wide, the sheet 151; button 3 at 7 + 2 (w + 5) */
    const int bx = sx + 7 + 2 * (w + 5), by = sy + H + 12;
    // With sx = 200 the third button starts at 200 + 7 + 2 * 35 = 277. The click goes 5 pixels
    // inside it, and the menu counts its buttons from 1.
    kwvtest::Push_Script("click " + std::to_string(bx + 5) + " " + std::to_string(by + 5) + "\n");
    EXPECT_EQ(Popup_Button_Bar_Menu(100, 100, &sx, &sy, "Ab", w, h, 4, TIPS, "knoepfe.bmp"), 3);
    EXPECT_TRUE(Was_Called("Define_Prop_Sheet(200,150,351," + std::to_string(150 + H + 20 + h) + ",0,0,,4,0)"));
    EXPECT_TRUE(Was_Called("Add_Escape_Area_to_PS(200,150,351," + std::to_string(150 + H + 20 + h) + ",1,99)"));
    EXPECT_TRUE(Was_Called("Set_ClickOutsideEvent_to_PS(99)"));
    EXPECT_TRUE(Was_Called("Undefine_Prop_Sheet()"));

    /* beside the buttons: 99; the sheet's own cancel: -1 */
    kwvtest::Push_Script("click " + std::to_string(sx + 2) + " " + std::to_string(sy + 2) + "\n");
    EXPECT_EQ(Popup_Button_Bar_Menu(100, 100, &sx, &sy, "Ab", w, h, 4, TIPS, "knoepfe.bmp"), 99);
    // The closing function has to be installed before the script runs: "close" arms code 5, one
    // past the last button, and the menu turns that into -1 rather than returning it as a button.
    KWVSetCloseFct(Arm_Cancel_Code);
    kwvtest::Push_Script("close\nkey esc\n");
    EXPECT_EQ(Popup_Button_Bar_Menu(100, 100, &sx, &sy, "Ab", w, h, 4, TIPS, "knoepfe.bmp"), -1);
}

TEST_F(ScreenServices, BarMenuUnderAWideTitleIsCentred)
{
    Open_Screen();
    const char* title = "Ein sehr langer Titel ueber den Knoepfen";
    int ext[4];
    Pop_RFont(0);
    int T = pxQTxX(title, (int)std::string(title).size(), ext);
    Push_RFont();
    const int w = 20, h = 20, H = Font_0_Height(), R = 2 * w + 5;
    // Guards the premise: the row is 2 * 20 + 5 = 45 wide, so a title of 61 pixels or less would
    // not widen the sheet and the centring would go untested.
    ASSERT_GT(T, R + 16);
    int sx = 10, sy = 10;
    /* the sheet T + 16 wide, the row at c - 1 with c half the spare width */
    const int c = (T + 16 - R) / 2;
    const int bx = sx + c - 1 + (w + 5), by = sy + H + 12;
    kwvtest::Push_Script("click " + std::to_string(bx + 3) + " " + std::to_string(by + 3) + "\n");
    // The null bitmap name shows that the menu still lays out and answers its buttons without a
    // picture file.
    EXPECT_EQ(Popup_Button_Bar_Menu(0, 0, &sx, &sy, title, w, h, 2, TIPS, nullptr), 2);
    EXPECT_TRUE(Was_Called("Define_Prop_Sheet(10,10," + std::to_string(10 + T + 16) + "," +
                       std::to_string(10 + H + 20 + h) + ",0,0,,2,0)"));
}

TEST_F(ScreenServices, ListMenuShowsItsEntries)
{
    Open_Screen();
    const int w = 24, h = 18, H = Font_0_Height();
    int sx = 760, sy = 500;                              /* moved onto the 800 x 600 screen */
    // The sheet takes the widest of three needs: a button with margins, the title with margins,
    // and a button beside its longest text.
    int width = std::max({w + 16, Get_Text_Width_In_Font("Titel", 0) + 16});
    for (const char* t : TIPS)
        width = std::max(width, w + 21 + Get_Text_Width_In_Font(t, 0));
    const int height = H + 20 + 4 * h + 5 * 3;
    // 799 and 599 are the last column and row. The start point (760, 500) leaves too little room,
    // so the sheet is pushed back until it ends there, and the new corner comes back through sx
    // and sy.
    const int x1 = 799 - width, y1 = 599 - height;
    /* button 2 at the right, one row down */
    const int bx = x1 + width - 8 - w, by = y1 + H + 12 + (h + 5);
    kwvtest::Push_Script("click " + std::to_string(bx + 4) + " " + std::to_string(by + 4) + "\n");
    EXPECT_EQ(Popup_Button_List_Menu(100, 100, &sx, &sy, "Titel", w, h, 4, TIPS, "liste.bmp"), 2);
    EXPECT_EQ(sx, x1);
    EXPECT_EQ(sy, y1);
    std::vector<std::string> texts;
    for (const kwvtest::DrawCall& c : Draw_Calls_Named("pxText"))
        texts.push_back(c.text);
    // The title is recorded twice and each entry once, in the order of the rows.
    EXPECT_EQ(texts, (std::vector<std::string>{"Titel", "Titel", "eins", "zwei", "drei", "vier"}));
}

}  // namespace
}  // namespace sketches_uitext_test
