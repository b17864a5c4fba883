/*
 * Checks the layer that maps world coordinates to pixels by origin, rotation and scale, and the
 * lines, dots, dimensions, arrows, filled shapes and texts drawn through it. A test sets the view,
 * clears the recording, draws, and compares the recorded calls as strings such as
 * "pxLine(0,0,10,2)". View, line width and line style are global and outlive a reset of the
 * recording, so the setters run before the reset and their own calls stay out of the result. The
 * fixture puts all three back to neutral around each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "formkit/uiutil.h"
#include "platform/testhooks.h"
#include "platform/vodudiredu.h"
#include "sketches/worldview.h"

namespace sketches_worldview_test {
namespace {

namespace {

const double PI = 3.141592653589793;

class WorldView : public ::testing::Test {
protected:
    // With origin 0, no rotation and scale 1, a world coordinate is its own pixel, so expected
    // numbers can be read straight from the arguments. The second reset removes what the setters
    // may have recorded.
    void SetUp() override
    {
        kwvtest::Reset();
        Set_World_View(0, 0, 0, 1, 1);
        Set_View_Line_Width(1);
        Set_View_Line_Style(0);
        kwvtest::Reset();
    }
    // Restores the neutral state as well, since a scale or dash style left behind would change the
    // drawing of whatever runs next in the process.
    void TearDown() override
    {
        Set_World_View(0, 0, 0, 1, 1);
        Set_View_Line_Width(1);
        Set_View_Line_Style(0);
        kwvtest::Reset();
    }
};

/* The recorded drawing calls, without the colour queries. */
std::vector<kwvtest::DrawCall> Drawn()
{
    // The colour queries are dropped because they draw nothing and would shift the indices the
    // tests rely on.
    std::vector<kwvtest::DrawCall> v;
    for (const kwvtest::DrawCall& c : kwvtest::Draw_Calls())
        if (c.name != "pxQFgc")
            v.push_back(c);
    return v;
}

std::string Shape(const kwvtest::DrawCall& c)
{
    // Name and integer arguments alone go into the string. The text and colour of a call are left
    // out, so tests that care about those look at the call itself or at Calls_Of.
    std::string s = c.name + "(";
    for (size_t i = 0; i < c.args.size(); i++)
        s += (i ? "," : "") + std::to_string(c.args[i]);
    return s + ")";
}

std::vector<std::string> Shapes()
{
    std::vector<std::string> v;
    for (const kwvtest::DrawCall& c : Drawn())
        v.push_back(Shape(c));
    return v;
}

/* Text records of the given calls, in order. */
std::vector<std::string> Calls_Of(const std::vector<std::string>& prefixes)
{
    // A call is added once per prefix it matches, so overlapping prefixes would list it twice.
    // Ending a prefix with "(" limits it to that exact name.
    std::vector<std::string> v;
    for (const std::string& c : kwvtest::Calls())
        for (const std::string& p : prefixes)
            if (c.compare(0, p.size(), p) == 0)
                v.push_back(c);
    return v;
}

}

TEST_F(WorldView, TransformAndItsInverse)
{
    // The axes are turned by 90 degrees: (1, 3) is (0, 1) from the origin, lies on the turned x
    // axis and becomes 1 * 10 = 10, y = 0. The cosine of PI / 2 is not exactly 0 in floating
    // point, hence the tolerance.
    Set_World_View(1, 2, PI / 2, 10, 10);
    double x = 1, y = 3;
    World_To_View(&x, &y);
    EXPECT_NEAR(x, 10, 1e-12);
    EXPECT_NEAR(y, 0, 1e-12);
    View_To_World(&x, &y);
    EXPECT_NEAR(x, 1, 1e-12);
    EXPECT_NEAR(y, 3, 1e-12);
    /* one coordinate alone is only scaled, whatever the origin */
    double only_y = 2, only_x = 3;
    // A null pointer marks the coordinate that is absent. With the origin taken off, y = 2 would
    // give 0; the expected 20 shows scaling without shift or rotation.
    World_To_View(nullptr, &only_y);
    World_To_View(&only_x, nullptr);
    EXPECT_EQ(only_y, 20);
    EXPECT_EQ(only_x, 30);
    /* (1,2) and (1,3) are one world unit apart: 10 pixels */
    EXPECT_NEAR(World_View_Distance(1, 2, 1, 3), 10, 1e-12);
    EXPECT_EQ(Get_World_View_Scale_X(), 10);
    EXPECT_EQ(Get_World_View_Scale_Y(), 10);
}

TEST_F(WorldView, LinesByWidthAndStyle)
{
    struct Case {
        int width, style;
        double x2, y2;
        std::vector<std::string> calls;
    };
    // Width 0 draws nothing. Style 4 is split into single strokes at widths 2 and 3, while width 5
    // goes to pxTkLn like a solid line. The strokes are offset across the line's flatter
    // direction: by 1, 0, -1 in y for (10, 2), by 1, 0 in x for (2, 10).
    const Case cases[] = {
        {0, 0, 10, 2, {}},
        {1, 4, 10, 2, {"pxLine(0,0,10,2)"}},
        {3, 0, 10, 2, {"pxTkLn(0,0,10,2,3)"}},
        {5, 4, 10, 2, {"pxTkLn(0,0,10,2,5)"}},
        /* dashed and 3 wide: three strokes beside each other, each with its
           dash pattern started anew; across a flat line they lie above and below */
        {3, 4, 10, 2,
         {"pxSLn(4)", "pxLine(0,1,10,3)", "pxSLn(4)", "pxLine(0,0,10,2)", "pxSLn(4)", "pxLine(0,-1,10,1)"}},
        /* 2 wide and steep: side by side */
        {2, 4, 2, 10, {"pxSLn(4)", "pxLine(1,0,3,10)", "pxSLn(4)", "pxLine(0,0,2,10)"}},
    };
    for (const Case& c : cases) {
        // Width and style are set before the reset, so the pxSLn calls compared below come from
        // the drawing alone.
        Set_View_Line_Width(c.width);
        Set_View_Line_Style(c.style);
        kwvtest::Reset();
        Draw_View_Line(0, 0, c.x2, c.y2);
        EXPECT_EQ(Shapes(), c.calls) << "width " << c.width << " style " << c.style;
    }
    // The getter returns the style of the last case, so drawing dashed strokes has not altered the
    // stored style.
    EXPECT_EQ(Get_View_Line_Style(), 4);
}

TEST_F(WorldView, PixelsRoundHalfAwayFromZero)
{
    // -2.5 goes to -3 and -1.5 to -2; adding a half and rounding down would give -2 and -1. Lines
    // that mirror each other therefore stay mirrored in pixels.
    Draw_View_Line(-2.5, 2.5, 1.49, -1.5);
    EXPECT_EQ(Shapes(), (std::vector<std::string>{"pxLine(-3,3,1,-2)"}));
}

TEST_F(WorldView, DotsAreDiscsFromWidthThree)
{
    Set_View_Line_Width(2);
    Draw_View_Dot(10, 20);
    EXPECT_EQ(Shapes(), (std::vector<std::string>{"pxDot(10,20)"}));
    kwvtest::Reset();
    Set_View_Line_Width(3);
    Draw_View_Dot(10, 20);
    std::vector<kwvtest::DrawCall> d = Drawn();
    ASSERT_EQ(d.size(), 1u);
    ASSERT_EQ(d[0].name, "pxFill");
    // One count followed by 72 pairs of x and y, 5 degrees apart. Point k starts at index 1 + 2k,
    // so 90 degrees is k = 18. The size is asserted first because the lines below index into the
    // list.
    ASSERT_EQ(d[0].args.size(), 1u + 2 * 72);
    EXPECT_EQ(d[0].args[0], 72);
    /* radius 2: at 0 degrees (12, 20), at 90 degrees (10, 22) */
    EXPECT_EQ(d[0].args[1], 12);
    EXPECT_EQ(d[0].args[2], 20);
    EXPECT_EQ(d[0].args[1 + 2 * 18], 10);
    EXPECT_EQ(d[0].args[2 + 2 * 18], 22);
}

TEST_F(WorldView, DimensionTexts)
{
    struct Case {
        double length;
        const char* main;
        const char* raised;
    };
    /* metres with two decimals; below a metre whole centimetres; a half
       centimetre as a raised 5 */
    const Case cases[] = {
        {1.244, "1.24", "5"}, {1.2475, "1.25", ""}, {0.37, "37", ""}, {0.375, "37", "5"}, {2.0, "2.00", ""},
    };
    // Lengths go to the nearest half centimetre: 1.244 is 248.8 halves, so 249, which is 124 whole
    // and a raised 5. 1.2475 is 249.5 halves and goes up to 250, hence 1.25 with nothing raised.
    for (const Case& c : cases) {
        kwvtest::Reset();
        Draw_View_Dimension(2, 0, 0, c.length, 0, 0);
        std::vector<std::string> texts = Calls_Of({"pxGBTt("});
        // An empty raised string means a single text call. The count is asserted so that texts[1]
        // below exists.
        ASSERT_EQ(texts.size(), c.raised[0] ? 2u : 1u) << c.length;
        // The comma in front and ",210)" behind enclose the text, so "37" cannot be found inside
        // "1.37".
        EXPECT_NE(texts[0].find("," + std::string(c.main) + ",210)"), std::string::npos) << texts[0];
        if (c.raised[0]) {
            EXPECT_NE(texts[1].find(",5,210)"), std::string::npos) << texts[1];
        }
    }
    kwvtest::Reset();
    // A length of 0.009 yields no text and no lines; both recordings are checked because they are
    // separate lists.
    Draw_View_Dimension(2, 0, 0, 0.009, 0, 0);
    EXPECT_TRUE(kwvtest::Calls().empty());
    EXPECT_TRUE(kwvtest::Draw_Calls().empty());
}

TEST_F(WorldView, DimensionDrawing)
{
    /* 2 world units along x at 10 pixels a unit, offset 20 pixels: the
       dimension line overshoots 5 pixels, the extension lines run from 5
       pixels before the points to the offset, the text stands 10 pixels off */
    Set_World_View(0, 0, 0, 10, 10);
    kwvtest::Reset();
    Draw_View_Dimension(2, 0, 0, 2, 0, 20);
    // 2 units become 20 pixels, so the dimension line runs from -5 to 25 and the extension lines
    // stand at x = 0 and x = 20.
    EXPECT_EQ(Shapes(), (std::vector<std::string>{"pxLine(-5,0,25,0)", "pxLine(0,-5,0,20)", "pxLine(20,-5,20,20)"}));
    std::vector<std::string> setup = Calls_Of({"pxExpF", "pxSpac", "pxChH", "pxOrnt", "pxQGTX", "pxGBTt"});
    // The order is part of the check: the text is measured before it is placed. The height drops
    // to 0.7 * 12 = 8.4 for a while and is back at 12 before the text is drawn, at the middle of
    // the 20 pixels and 20 - 10 = 10 off.
    const std::vector<std::string> want = {"pxExpF(0.7)", "pxSpac(0.1)", "pxChH(12)", "pxOrnt(0,0)", "pxQGTX(2.00)",
                                           "pxChH(8.4)", "pxOrnt(3.14159,0)", "pxChH(12)",
                                           "pxGBTt(10,10,10,10,2.00,210)"};
    EXPECT_EQ(setup, want);

    /* mode 0: the ordinates are view pixels (here of a mirrored y axis); the
       dimension line lies on them */
    Set_World_View(0, 0, 0, 10, -10);
    kwvtest::Reset();
    // The lengths 0 and 2 are still scaled to 0 and 20, but the ordinate 50 passes unscaled; as a
    // world value it would land at -500.
    Draw_View_Dimension(0, 0, 50, 2, 50, 0);
    std::vector<std::string> s = Shapes();
    ASSERT_FALSE(s.empty());
    EXPECT_EQ(s[0], "pxLine(-5,50,25,50)");

    /* a raised text stands half its width and the offset further */
    Set_World_View(0, 0, 0, 10, 10);
    kwvtest::Reset();
    Draw_View_Dimension_Text(2, 0, 0, 2, 0, "1.24", "5", 20);
    int ext[4];
    int W = pxQTxX("1.24", 4, ext) + pxQTxX("5", 1, ext);
    // The middle of the line is at pixel 10, and the raised text is moved from there by W / 2
    // towards the start point. Half the sum of both widths is the distance between the centres of
    // two adjoining texts. With W = 24 it would stand at -2.
    double raised_x = 10 * (1 - W / 20.0);
    char want_raised[64];
    std::snprintf(want_raised, sizeof want_raised, "pxGBTt(%d,20,%d,20,5,210)", (int)std::lround(raised_x),
                  (int)std::lround(raised_x));
    std::vector<std::string> texts = Calls_Of({"pxGBTt("});
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[1], want_raised);
}

TEST_F(WorldView, Arrows)
{
    // The last argument 1 fills the head as a triangle: tip at 10, base at 10 - 4 = 6, half the
    // width of 2 to either side.
    Draw_View_Arrow(0, 0, 10, 0, 4, 2, 1);
    EXPECT_EQ(Shapes(), (std::vector<std::string>{"pxLine(0,0,10,0)", "pxFill(3,10,0,6,-1,6,1)"}));
    /* an arrow shorter than its head: the head as long as the arrow */
    kwvtest::Reset();
    // The head of 4 is cut to the arrow's 3, so its base falls on the start point and not behind
    // it. With the last argument 0 the head is two open lines.
    Draw_View_Arrow(0, 0, 3, 0, 4, 2, 0);
    EXPECT_EQ(Shapes(),
              (std::vector<std::string>{"pxLine(0,0,3,0)", "pxLine(0,-1,3,0)", "pxLine(0,1,3,0)"}));
    /* upward: the head turns with it */
    kwvtest::Reset();
    Draw_View_Arrow(0, 0, 0, 10, 4, 2, 1);
    EXPECT_EQ(Shapes(), (std::vector<std::string>{"pxLine(0,0,0,10)", "pxFill(3,0,10,1,6,-1,6)"}));
}

TEST_F(WorldView, AxesWithLabels)
{
    // Each axis is an arrow with a filled head 10 long and 8 wide. The labels stand 6 pixels
    // beside the tips; their letters are not in the strings, so their places alone are checked.
    Draw_View_Axes(0, 0, "y", "z", 50, 30, 0, 1);
    std::vector<std::string> s = Shapes();
    const std::vector<std::string> want = {"pxLine(0,0,50,0)", "pxFill(3,50,0,40,-4,40,4)",
                                           "pxLine(0,0,0,30)", "pxFill(3,0,30,4,20,-4,20)",
                                           "pxText(6,30)", "pxText(50,-6)"};
    EXPECT_EQ(s, want);
}

TEST_F(WorldView, BandsRectanglesCirclesPolygons)
{
    const int pattern[16] = {0};
    // Width 2 puts the edges 1 pixel to either side of the axis. With a pattern the fill is
    // enclosed by pxSUFA and pxSFA, in that order; with null neither is called.
    Fill_View_Band(0, 0, 10, 0, 2, pattern);
    EXPECT_EQ(Shapes(), (std::vector<std::string>{"pxFill(4,0,1,10,1,10,-1,0,-1)"}));
    EXPECT_EQ(Calls_Of({"pxSUFA", "pxSFA", "pxFill"}),
              (std::vector<std::string>{"pxSUFA()", "pxFill(4)", "pxSFA()"}));
    kwvtest::Reset();
    Fill_View_Band(5, 0, 5, 10, 2, nullptr);                 /* upright */
    EXPECT_EQ(Shapes(), (std::vector<std::string>{"pxFill(4,4,0,4,10,6,10,6,0)"}));
    EXPECT_TRUE(Calls_Of({"pxSUFA", "pxSFA"}).empty());

    kwvtest::Reset();
    // 4 by 2 around (5, 5) reaches from 3 to 7 and from 4 to 6. The outline closes with a fourth
    // line, while the filled form needs one pxRect.
    Draw_View_Box_Centred(5, 5, 4, 2);
    EXPECT_EQ(Shapes(), (std::vector<std::string>{"pxLine(3,4,7,4)", "pxLine(7,4,7,6)", "pxLine(7,6,3,6)",
                                                  "pxLine(3,6,3,4)"}));
    kwvtest::Reset();
    Fill_View_Box_Centred(5, 5, 4, 2);
    EXPECT_EQ(Shapes(), (std::vector<std::string>{"pxRect(3,4,7,6)"}));
    kwvtest::Reset();
    // The colour is read beforehand because clearing paints with -1 and must then set the caller's
    // colour again as its third call.
    int before;
    pxQFgc(&before);
    Clear_View_Rectangle(0, 0, 3, 3);
    std::vector<std::string> s = Shapes();
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[0], "pxFgc(-1)");
    EXPECT_EQ(s[1], "pxRect(0,0,3,3)");
    EXPECT_EQ(s[2], "pxFgc(" + std::to_string(before) + ")");

    kwvtest::Reset();
    // The circle is 72 chords of 5 degrees. The first ends at 100 * cos 5 = 99.6 and 100 * sin 5 =
    // 8.7, and the last ends exactly on the starting pixel, which leaves no gap. The filled form
    // is one polygon of 72 points.
    Draw_View_Circle(0, 0, 100);
    s = Shapes();
    ASSERT_EQ(s.size(), 72u);
    EXPECT_EQ(s[0], "pxLine(100,0,100,9)");              /* to 5 degrees: (99.6, 8.7) */
    EXPECT_EQ(s[71], "pxLine(100,-9,100,0)");
    kwvtest::Reset();
    Fill_View_Circle(0, 0, 100);
    std::vector<kwvtest::DrawCall> d = Drawn();
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].args[0], 72);

    kwvtest::Reset();
    const double px[3] = {0, 4, 0}, py[3] = {0, 0, 3};
    // A count of 0 draws nothing, so no reset is needed before the real triangle. There the
    // outline returns to the first point by itself; the caller does not repeat it.
    Draw_View_Polygon(0, px, py);
    Fill_View_Polygon(0, px, py);
    EXPECT_TRUE(Shapes().empty());
    Draw_View_Polygon(3, px, py);
    Fill_View_Polygon(3, px, py);
    EXPECT_EQ(Shapes(), (std::vector<std::string>{"pxLine(0,0,4,0)", "pxLine(4,0,0,3)", "pxLine(0,3,0,0)",
                                                  "pxFill(3,0,0,4,0,0,3)"}));
}

TEST_F(WorldView, Texts)
{
    // The bold text is printed twice, one pixel apart, and the plain one once.
    Draw_View_Text_Bold(10, 20, "abc", 0x1000);
    Draw_View_Text_Plain(10, 40, "d", 0x1000);
    EXPECT_EQ(Shapes(), (std::vector<std::string>{"pxText(10,20)", "pxText(11,20)", "pxText(10,40)"}));

    /* ending at the point: left edge x - (w - 2), 2 further left in bold */
    kwvtest::Reset();
    // The width is taken from the font at run time, so the expected left edge follows whatever
    // font metrics are in use.
    int w = Get_Text_Width_In_Font("abc", 0x1000);
    Draw_View_Text_Right(100, 20, "abc", 0x1000);
    Draw_View_Text_Right(100, 40, "abc", 0x1000 | 0x10000);
    EXPECT_EQ(Shapes(), (std::vector<std::string>{"pxText(" + std::to_string(100 - (w - 2)) + ",20)",
                                                  "pxText(" + std::to_string(100 - (w - 2) - 2) + ",40)"}));

    kwvtest::Reset();
    // The box is the same 10 by 10 pixels around (50, 60) in all three calls; the alignment shows
    // in the last argument alone, which is 0xC0 plus one of 1, 2, 4 and one of 8, 16, 32.
    // Arguments 4, 4 give 192 + 16 + 2 = 210.
    Draw_View_Text_Aligned(50, 60, "x", 0x1000, 4, 4);
    Draw_View_Text_Aligned(50, 60, "x", 0x1000, 0, 1);
    Draw_View_Text_Aligned(50, 60, "x", 0x1000, 9, 9);
    EXPECT_EQ(Shapes(), (std::vector<std::string>{"pxBTxt(45,55,55,65," + std::to_string(0xC0 + 16 + 2) + ")",
                                                  "pxBTxt(45,55,55,65," + std::to_string(0xC0 + 8 + 4) + ")",
                                                  "pxBTxt(45,55,55,65," + std::to_string(0xC0 + 32 + 1) + ")"}));
}

}  // namespace
}  // namespace sketches_worldview_test
