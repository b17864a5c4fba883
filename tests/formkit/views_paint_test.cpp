/*
 * Paints a view into the host layer's record of drawing calls and checks which calls appear, with
 * their exact coordinates and text. The fixture creates one view without sliders; a test adds
 * items to it, paints, and searches the record with Called for strings built by Format. Items are
 * given the addresses of the test's variables, so these must live until the last painting.
 */
#include "formkit/views.h"

#include "platform/testhooks.h"
#include "platform/vodudiredu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

namespace formkit_views_paint_test {
namespace {

static bool Called(const std::string& call)
{
    const auto& calls = kwvtest::Calls();
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

static std::string Format(const char* format, int a, int b, int c = 0, int d = 0)
{
    // All four numbers are passed whatever the format holds; snprintf ignores the surplus ones.
    // Literal text inside the format must have no percent sign.
    char text[128];
    snprintf(text, sizeof text, format, a, b, c, d);
    return text;
}

class ViewPainting : public ::testing::Test {
protected:
    int view = -1;
    // A content point (x, y) is expected at (X0 + x, Y0 + y), because no test here scrolls the
    // view.
    static const int X0 = 20, Y0 = 30, X1 = 620, Y1 = 430;

    void SetUp() override
    {
        Free_All_View_Areas();
        kwvtest::Reset();
        Init_Grafik_Mode();
        view = Create_View_Area(X0, Y0, X1, Y1, 0, 0);
    }
    void TearDown() override
    {
        Free_All_View_Areas();
        kwvtest::Reset();
    }
    void Paint() { Paint_View_Area(0, 0, X0, Y0, X1, Y1, &VIEW_AREAS[view]); }
};

TEST_F(ViewPainting, DisabledNumberFieldHasNoWhiteBox)
{
    double value = 2.5;
    int enabled = 0;
    Add_Float_to_View(view, 50, 40, &value, "%6.2f", 0, BLACK_CI, &enabled);
    Paint();
    int x = X0 + 50, y = Y0 + 40;
    /* "  2.50" as wide as font 0 makes it, rounded up to even */
    Pop_RFont(0x1000);
    int ext[4];
    int w = pxQTxX("  2.50", 6, ext);
    Push_RFont();
    w += w % 2;
    EXPECT_FALSE(Called(Format("pxRect(%d,%d,%d,%d)", x - 6, y - 13, x + w + 6, y + 5)));
    EXPECT_TRUE(Called(Format("pxText(%d,%d,  2.50)", x, y)));
    EXPECT_TRUE(Called(Format("pxLine(%d,%d,%d,%d)", x - 7, y - 13, x + w + 7, y - 13)));
    kwvtest::Reset();
    Init_Grafik_Mode();
    // The field was given the address of enabled, so the next Paint sees the new value without the
    // item being added again.
    enabled = 1;
    Paint();
    EXPECT_TRUE(Called(Format("pxRect(%d,%d,%d,%d)", x - 6, y - 13, x + w + 6, y + 5)));
}

TEST_F(ViewPainting, DisabledTextFieldShowsItsDisabledText)
{
    char buffer[] = "Wert";
    int enabled = 0;
    Add_Text_to_View(view, 50, 40, buffer, 0, BLACK_CI, &enabled);
    Set_View_Disabled_Text(view, "gesperrt");
    Paint();
    EXPECT_TRUE(Called(Format("pxText(%d,%d,gesperrt)", X0 + 50, Y0 + 40)));
    EXPECT_FALSE(Called(Format("pxText(%d,%d,Wert)", X0 + 50, Y0 + 40)));
}

TEST_F(ViewPainting, CaptionsBelowTheBottomEdge)
{
    // With h = 400 a base line at 412 is still painted, since letters rise above it into the view;
    // at 413 the caption is left out.
    int h = Y1 - Y0;
    Add_Caption_to_View(view, 10, h + 12, "zwoelf", 0, BLACK_CI, 0);
    Add_Caption_to_View(view, 10, h + 13, "dreizehn", 0, BLACK_CI, 0);
    Paint();
    EXPECT_TRUE(Called(Format("pxText(%d,%d,zwoelf)", X0 + 10, Y1 + 12)));
    EXPECT_FALSE(Called(Format("pxText(%d,%d,dreizehn)", X0 + 10, Y1 + 13)));
}

TEST_F(ViewPainting, BoldCaptionIsDrawnTwice)
{
    Add_Caption_to_View(view, 10, 20, "fett", FONT_STYLE_BOLD, BLACK_CI, 0);
    Paint();
    EXPECT_TRUE(Called(Format("pxText(%d,%d,fett)", X0 + 10, Y0 + 20)));
    EXPECT_TRUE(Called(Format("pxText(%d,%d,fett)", X0 + 11, Y0 + 20)));
}

TEST_F(ViewPainting, CheckBoxAndOptionMasks)
{
    // Both are drawn as chosen: the check box by its value 1, the option button because option
    // equals its own value 2.
    int value = 1, option = 2;
    Add_Check_Box_to_View(view, 100, 50, "an", 0, BLACK_CI, &value, nullptr);
    Add_Option_Button_to_View(view, 100, 80, "zwei", 0, BLACK_CI, 2, &option, nullptr);
    Paint();
    int x = X0 + 100;
    EXPECT_TRUE(Called(Format("pxMask(%d,%d,%d,%d,2)", x - 20, Y0 + 50 - 10, x - 8, Y0 + 50 + 2)));
    EXPECT_TRUE(Called(Format("pxMask(%d,%d,%d,%d,2)", x - 20, Y0 + 80 - 10, x - 9, Y0 + 80 + 1)));
}

TEST_F(ViewPainting, InactiveAreaIsNotRepaintedByTheHost)
{
    Add_Caption_to_View(view, 10, 20, "text", 0, BLACK_CI, 0);
    Set_View_Activity(view, 0);
    // The host's callback is called here instead of Paint. The same call below draws the text once
    // activity is 1, so only the switch can have kept it silent.
    View_Redraw_Callback(0, 0, 0, X0, Y0, X1, Y1, &VIEW_AREAS[view]);
    EXPECT_FALSE(Called(Format("pxText(%d,%d,text)", X0 + 10, Y0 + 20)));
    Set_View_Activity(view, 1);
    View_Redraw_Callback(0, 0, 0, X0, Y0, X1, Y1, &VIEW_AREAS[view]);
    EXPECT_TRUE(Called(Format("pxText(%d,%d,text)", X0 + 10, Y0 + 20)));
}

/* A number field shows its value in the width its format gives 0, never a
   cut number: what does not fit takes fewer digits or an exponent, never
   rounded by a unit or more (99999999 is no "1e+08"), else its whole
   number wider than the field; beyond the files' magnitudes stars. */
TEST_F(ViewPainting, NumberFieldNeverShowsACutNumber)
{
    struct Case {
        const char* format;
        double value;
        const char* shown;
    };
    // The number after the percent sign is the field width. 123456.7 with one decimal takes 8
    // characters, without decimals 6, which fits. 99999999 as 1e+08 would fit but is off by a
    // whole unit, so its 8 digits overrun the field. For 999999.6 the exponent is off by only 0.4
    // and is accepted. In a width of 4 even 1e+09 is too long, so 1e9 is written out.
    const Case cases[] = {
        {"%6.1f", 12.5, "  12.5"},
        {"%6.1f", 1e9, " 1e+09"},           /* once "100000" */
        {"%6.1f", 123456.7, "123457"},      /* once "123456" */
        {"%6.1f", -2e9, "-2e+09"},
        {"%6.1f", -1e300, "******"},
        {"%8.1f", 1e12, "   1e+12"},
        {"%6.1f", 99999999, "99999999"},    /* once " 1e+08" */
        {"%6.1f", 99999999.4, "99999999"},
        {"%6.1f", -99999999, "-99999999"},
        {"%6.1f", 999999.6, " 1e+06"},      /* less than half a unit away */
        {"%4.0f", 1e9, "1000000000"},       /* once "****" */
        {"%4.0f", -1e17, "****"},
    };
    for (const Case& c : cases) {
        Free_All_View_Areas();
        kwvtest::Reset();
        Init_Grafik_Mode();
        view = Create_View_Area(X0, Y0, X1, Y1, 0, 0);
        double value = c.value;
        int enabled = 1;
        Add_Float_to_View(view, 50, 40, &value, c.format, 0, BLACK_CI, &enabled);
        Paint();
        EXPECT_TRUE(Called(Format("pxText(%d,%d,", X0 + 50, Y0 + 40) + c.shown + ")"))
            << c.format << " " << c.value;
    }
}

}  // namespace
}  // namespace formkit_views_paint_test
