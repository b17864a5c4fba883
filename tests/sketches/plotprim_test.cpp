#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "itools/graphic_capture.h"
#include "itools/iprlplot.h"
#include "sketches/plotprim.h"
#include "stahl_ec3/drawhelp.h"

namespace sketches_plotprim_test {
namespace {

namespace {

const double PI = 3.14159265358979323846;

/* A graphic block at scale 1 with colour records off, so the records are
   exactly the drawing. */
class PlotPrim : public ::testing::Test {
protected:
    void SetUp() override
    {
        Init_Plot_Palette();
        Begin_Graphic(out.Stream(), 0, 0, 100, 100, 1, 1, 0, nullptr);
        Set_Graphic_Colour_Mode(0);
        out.Take();
    }
    std::vector<std::string> Lines() { return Split_Lines(out.Take()); }
    StreamCapture out;
};

std::vector<std::string> With_Prefix(const std::vector<std::string>& lines, const std::string& p)
{
    std::vector<std::string> found;
    for (const std::string& l : lines)
        if (l.compare(0, p.size(), p) == 0)
            found.push_back(l);
    return found;
}

const std::string SOLID = " 38 0   0";

} // namespace

TEST_F(PlotPrim, WeldLabelLeaderShoulderTextAndSymbol)
{
    Plot_Weld_Label(0, 0, 0.0009, 0, 10, -1, 1, PLOT_BLACK);
    EXPECT_TRUE(out.Take().empty());

    /* h 10 -> d 1: elbow (1, -1), shoulder 5d to x 6, symbol (6,-1) (4,-3) (4,-1) */
    Plot_Weld_Label(0, 0, 5, 0, 10, -1, 1, PLOT_BLACK);
    auto lines = Lines();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], " 30");
    EXPECT_EQ(lines[1], " 4 1");
    EXPECT_EQ(lines[2], SOLID);
    EXPECT_EQ(lines.back(), " 31");
    EXPECT_EQ(With_Prefix(lines, " 1  "),
              (std::vector<std::string>{
                  " 1  0.000000 0.000000 1.000000 -1.000000",
                  " 1  1.000000 -1.000000 6.000000 -1.000000",
                  " 1  6.000000 -1.000000 4.000000 -3.000000",
                  " 1  4.000000 -3.000000 4.000000 -1.000000",
                  " 1  6.000000 -1.000000 4.000000 -1.000000",
              }));
    /* the leader comes down from above and the symbol hangs below: the
       text follows the shoulder's end (6 + 0.8d), middle, left end: 192 + 16 + 1 */
    EXPECT_EQ(With_Prefix(lines, " 9 "),
              (std::vector<std::string>{" 9 6.800000 -1.000000 6.800000 -1.000000 209 \xAE" "a5\xAF"}));
}

/* The text never lies on its own leader, shoulder or symbol: beside the
   elbow on the free side of the shoulder (0.4d off both) when leader and
   symbol share a side, else behind the shoulder's end (0.8d). h 10 -> d 1. */
TEST_F(PlotPrim, WeldLabelTextKeepsClearOfItsOwnLines)
{
    struct { double wy1, wy2; int dir; const char* text; } cases[] = {
        /* record y runs down the page: the side +d is the page's lower side */
        {0, 100, 0, " 9 6.800000 -1.000000 6.800000 -1.000000 209 "},    /* middle, left end */
        {0, 100, 1, " 9 -6.800000 -1.000000 -6.800000 -1.000000 212 "},  /* middle, right end */
        {0, 100, 2, " 9 -1.400000 2.400000 -1.400000 2.400000 228 "},    /* hanging, right end */
        {0, 100, 3, " 9 1.400000 2.400000 1.400000 2.400000 225 "},      /* hanging, left end */
        /* record y runs up the page: the text stands on the shoulder */
        {100, 0, 3, " 9 1.400000 2.400000 1.400000 2.400000 201 "},
        {100, 0, 2, " 9 -1.400000 2.400000 -1.400000 2.400000 204 "},
    };
    for (auto& c : cases) {
        Begin_Graphic(out.Stream(), 0, c.wy1, 100, c.wy2, 1, 1, 0, nullptr);
        Set_Graphic_Colour_Mode(0);
        out.Take();
        Plot_Weld_Label(0, 0, 5, c.dir, 10, -1, 1, PLOT_BLACK);
        EXPECT_EQ(With_Prefix(Lines(), " 9 "), (std::vector<std::string>{std::string(c.text) + "\xAE" "a5\xAF"}))
            << "window y " << c.wy1 << " to " << c.wy2 << ", direction " << c.dir;
    }
    /* the long mark has a symbol on either side: behind the shoulder's end */
    Begin_Graphic(out.Stream(), 0, 0, 100, 100, 1, 1, 0, nullptr);
    Set_Graphic_Colour_Mode(0);
    out.Take();
    Plot_Weld_Label_Long(0, 0, 5, 3, 10, 0, 1, PLOT_BLACK);
    EXPECT_EQ(With_Prefix(Lines(), " 9 "),
              (std::vector<std::string>{" 9 6.800000 3.000000 6.800000 3.000000 209 \xAE" "a5\xAF"}));
}

TEST_F(PlotPrim, ShoulderGrowsForTwoDigitSizes)
{
    struct { double a; int dir; double x2; const char* text; } cases[] = {
        {9.45, 0, 6.0, "a9"},   /* 5d */
        {9.46, 0, 7.0, "a9"},   /* 6d */
        {9.6, 0, 7.0, "a10"},
        {9.6, 1, -7.0, "a10"},  /* direction 1: elbow (-1,-1), shoulder to the left */
    };
    for (auto& c : cases) {
        Plot_Weld_Label(0, 0, c.a, c.dir, 10, -1, 1, PLOT_BLACK);
        auto lines = With_Prefix(Lines(), " 1  ");
        ASSERT_GE(lines.size(), 2u) << c.a;
        char want[80];
        snprintf(want, sizeof want, " 1  %f -1.000000 %f -1.000000", c.dir == 0 ? 1.0 : -1.0, c.x2);
        EXPECT_EQ(lines[1], want) << c.a;
    }
    Plot_Weld_Label(0, 0, 9.6, 0, 10, -1, 1, PLOT_BLACK);
    EXPECT_NE(out.Take().find("\xAE" "a10\xAF"), std::string::npos);
}

TEST_F(PlotPrim, WeldLabelWithoutPenIsTextOnly)
{
    Plot_Weld_Label(0, 0, 5, 2, 10, 3, -1, PLOT_BLACK);
    auto lines = Lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], " 30");
    EXPECT_EQ(lines[1], SOLID);
    EXPECT_EQ(lines[2].compare(0, 3, " 9 "), 0);
    EXPECT_EQ(lines[3], " 31");
}

TEST_F(PlotPrim, DoubleWeldLabelDrawsBothSymbols)
{
    /* elbow (1, -2); single symbol (6,-2) (4,-4) (4,-2), then the double one reaching y1 + 2d = 0 */
    Plot_Weld_Label_Long(0, 0, 5, 0, 10, 0, 1, PLOT_BLACK);
    auto lines = Lines();
    EXPECT_EQ(With_Prefix(lines, " 1  ")[0], " 1  0.000000 0.000000 1.000000 -2.000000");
    EXPECT_EQ(With_Prefix(lines, " 18 "),
              (std::vector<std::string>{
                  " 18 3 6.000000 -2.000000 4.000000 -4.000000 4.000000 -2.000000 ",
                  " 18 3 6.000000 -2.000000 4.000000 -4.000000 4.000000 0.000000 ",
              }));
    EXPECT_EQ(With_Prefix(lines, " 20  64").size(), 2u);
}

TEST_F(PlotPrim, RadiusLabelNeverDrawsALine)
{
    Plot_Radius_Label(0, 0, 12, 3, 10, 2, 1, PLOT_BLACK);
    auto lines = Lines();
    EXPECT_TRUE(With_Prefix(lines, " 1  ").empty());
    EXPECT_EQ(With_Prefix(lines, " 9 "),
              (std::vector<std::string>{" 9 1.000000 2.000000 1.000000 2.000000 225 \xAE" "r12\xAF"}));

    Plot_Radius_Label(0, 0, 12, 4, 10, 2, 1, PLOT_BLACK);
    EXPECT_EQ(Lines(), (std::vector<std::string>{" 30", SOLID, " 31"}));
}

TEST_F(PlotPrim, CircleThresholdsAndCorners)
{
    Plot_Circle(0, 1, 1, 0, 0, 0.0999, PLOT_BLACK);
    Plot_Filled_Circle(0, 0, 0.1, 0, 1, 1, PLOT_BLACK);
    EXPECT_TRUE(out.Take().empty());

    Plot_Circle(0, 1, 1, 0, 0, 2, PLOT_BLACK);
    auto lines = Lines();
    auto fills = With_Prefix(lines, " 18 16 ");
    ASSERT_EQ(fills.size(), 1u);
    /* corner 0 at the top, corner 4 at (r, 0), running clockwise */
    /* 2 sin 22.5 = 0.765367, 2 cos 22.5 = 1.847759, 2 sin 45 = 1.414214 */
    EXPECT_EQ(fills[0], " 18 16 0.000000 2.000000 0.765367 1.847759 1.414214 1.414214 1.847759 0.765367 "
                        "2.000000 0.000000 1.847759 -0.765367 1.414214 -1.414214 0.765367 -1.847759 "
                        "0.000000 -2.000000 -0.765367 -1.847759 -1.414214 -1.414214 -1.847759 -0.765367 "
                        "-2.000000 0.000000 -1.847759 0.765367 -1.414214 1.414214 -0.765367 1.847759 ");
    EXPECT_EQ(With_Prefix(lines, " 1  ").size(), 16u);

    /* no fill, no pen: the closed outline in the current colour, no pen record */
    Plot_Circle(-1, 1, -1, 0, 0, 0.1, PLOT_BLACK);
    lines = Lines();
    EXPECT_EQ(With_Prefix(lines, " 1  ").size(), 16u);
    EXPECT_TRUE(With_Prefix(lines, " 4 ").empty());
    EXPECT_TRUE(With_Prefix(lines, " 18 ").empty());
}

TEST_F(PlotPrim, HexagonAndRegularPolygon)
{
    Plot_Hexagon(0, 1, -1, 0, 0, 2, -1);
    auto fills = With_Prefix(Lines(), " 18 6 ");
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0], " 18 6 0.000000 2.000000 1.732051 1.000000 1.732051 -1.000000 0.000000 -2.000000 "
                        "-1.732051 -1.000000 -1.732051 1.000000 ");

    /* four corners on radius 1; each side is a palette line of its own */
    Plot_Regular_Polygon(0, 0, 1, 4, -1, 0, 2, PLOT_BLACK);
    auto lines = Lines();
    auto sides = With_Prefix(lines, " 1  ");
    ASSERT_EQ(sides.size(), 4u);
    EXPECT_EQ(sides[0], " 1  0.000000 1.000000 1.000000 0.000000");
    EXPECT_EQ(With_Prefix(lines, " 4 2").size(), 4u);

    Plot_Regular_Polygon(0, 0, 1, 65, 0, 0, 2, PLOT_BLACK);
    Plot_Regular_Polygon(0, 0, 1, 0, 0, 0, 2, PLOT_BLACK);
    EXPECT_TRUE(out.Take().empty());
}

TEST_F(PlotPrim, RectanglesAndBands)
{
    Plot_Rect(0, 0, 2, 1, 0, 5, -1, PLOT_BLACK);
    EXPECT_EQ(With_Prefix(Lines(), " 18 "),
              (std::vector<std::string>{" 18 4 0.000000 0.000000 0.000000 1.000000 2.000000 1.000000 "
                                        "2.000000 0.000000 "}));

    /* band around (0,0)-(10,0), 2 wide in x and 4 in y */
    Plot_Band(0, 0, 10, 0, 2, 4, 0, 5, -1, -1);
    EXPECT_EQ(With_Prefix(Lines(), " 18 "),
              (std::vector<std::string>{" 18 4 -1.000000 -2.000000 9.000000 -2.000000 11.000000 2.000000 "
                                        "1.000000 2.000000 "}));

    /* a quarter turn of a 4 x 2 rectangle about its centre: (2,1) -> (1,-2) */
    Plot_Rect_Rotated(0, 0, 4, 2, PI / 2, 0, 5, -1, -1);
    auto fills = With_Prefix(Lines(), " 18 4 ");
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].compare(0, 27, " 18 4 1.000000 -2.000000 -1"), 0) << fills[0];
}

TEST_F(PlotPrim, CornerTrianglesAndWedges)
{
    Plot_Corner_Triangle(0, 0, 2, 1, 0, 1, PLOT_BLACK);
    auto lines = Lines();
    EXPECT_EQ(With_Prefix(lines, " 18 "),
              (std::vector<std::string>{" 18 3 0.000000 0.000000 0.000000 -2.000000 -2.000000 0.000000 "}));
    EXPECT_EQ(With_Prefix(lines, " 1  ").size(), 3u);

    Plot_Corner_Triangle(0, 0, 2, 4, 0, 1, PLOT_BLACK);
    Plot_Corner_Triangle(0, 0, 0.0009, 0, 0, 1, PLOT_BLACK);
    EXPECT_TRUE(out.Take().empty());

    /* pen -1: the filled triangle only */
    Plot_Wedge(0, 0, 1, 0, PI / 2, 0, -1, PLOT_BLACK);
    lines = Lines();
    EXPECT_EQ(With_Prefix(lines, " 18 "),
              (std::vector<std::string>{" 18 3 0.000000 0.000000 1.000000 0.000000 0.000000 -1.000000 "}));
    EXPECT_TRUE(With_Prefix(lines, " 1  ").empty());
}

TEST_F(PlotPrim, RotatedCornerSnapsNearRightAngles)
{
    /* quadrant 1, legs 1 and 1 at the origin: (0,0) (1,0) (1,1) */
    Plot_Rotated_Corner(1, 0, PLOT_BLACK, 0, 0, 1, 1, 0.0005);
    EXPECT_EQ(With_Prefix(Lines(), " 18 "),
              (std::vector<std::string>{" 18 3 0.000000 0.000000 1.000000 0.000000 1.000000 1.000000 "}));

    /* exact quarter turn: (1,0) -> (0,-1), (1,1) -> (1,-1) */
    Plot_Rotated_Corner(1, 0, PLOT_BLACK, 0, 0, 1, 1, PI / 2 + 0.0009);
    EXPECT_EQ(With_Prefix(Lines(), " 18 "),
              (std::vector<std::string>{" 18 3 0.000000 0.000000 0.000000 -1.000000 1.000000 -1.000000 "}));
}

TEST(PlotPoints, RotationHelpers)
{
    double x[6] = {1, 0, 2, 3, 4, 5}, y[6] = {0, 1, 0, 0, 0, 0};
    Rotate_Plot_Points(0, 0, x, y, 2, 2 * PI - 0.0005);
    EXPECT_EQ(x[0], 1.0);
    EXPECT_EQ(y[1], 1.0);

    /* a turn by minus the angle: (1,0) by pi/2 goes to (0,-1), (0,1) to (1,0) */
    Rotate_Plot_Points(0, 0, x, y, 2, PI / 2);
    EXPECT_NEAR(x[0], 0.0, 1e-15);
    EXPECT_EQ(y[0], -1.0);
    EXPECT_EQ(x[1], 1.0);
    EXPECT_NEAR(y[1], 0.0, 1e-15);

    /* about a centre, half a turn */
    double px[1] = {3}, py[1] = {1};
    Rotate_One_Plot_Point(px, py, 1, 1, PI);
    EXPECT_EQ(px[0], -1.0);
    EXPECT_NEAR(py[0], 1.0, 1e-15);

    double qx[6] = {1, 1, 1, 1, 1, 1}, qy[6] = {0, 0, 0, 0, 0, 0};
    Rotate_Four_Plot_Points(qx, qy, 0, 0, 3 * PI / 2);
    EXPECT_NEAR(qx[3], 0.0, 1e-15);
    EXPECT_EQ(qy[3], 1.0);
    EXPECT_EQ(qx[4], 1.0);   /* only four turned */
    Rotate_Six_Plot_Points(qx, qy, 0, 0, 0.3);
    EXPECT_NEAR(qx[5], cos(0.3), 1e-15);
    EXPECT_NEAR(qy[5], -sin(0.3), 1e-15);
}

TEST(PlotPoints, ArcPoints)
{
    double x[4], y[4];
    /* quarter from angle 0: 22.5, 45 and 67.5 degrees */
    Fillet_Arc_Points(x, y, 0, 0, 0, 2, 1, 1);
    EXPECT_NEAR(x[0], 2 * sin(PI / 8), 1e-12);
    EXPECT_NEAR(y[0], -cos(PI / 8), 1e-12);
    EXPECT_NEAR(x[2], 2 * sin(3 * PI / 8), 1e-12);
    Fillet_Arc_Points(x, y, 4, 0, 0, 1, 1, -1);
    EXPECT_NEAR(x[0], sin(7 * PI / 8), 1e-12);   /* first and third swapped */
    EXPECT_NEAR(x[2], sin(5 * PI / 8), 1e-12);

    Quarter_Arc_Points(1, 1, 1, 1, x, y, 0, 1, -1);
    EXPECT_NEAR(x[0], 1 + sin(PI / 4), 1e-12);
    EXPECT_NEAR(y[0], 1 - cos(PI / 4), 1e-12);
    Quarter_Arc_Points(0, 0, 1, 1, x, y, 0, 3, -1);   /* 22.5 .. 67.5 degrees, reversed */
    EXPECT_NEAR(x[0], sin(3 * PI / 8), 1e-12);
    EXPECT_NEAR(x[2], sin(PI / 8), 1e-12);
    x[0] = 99;
    Quarter_Arc_Points(0, 0, 1, 1, x, y, 0, 0, 1);
    EXPECT_EQ(x[0], 99);
}

}  // namespace
}  // namespace sketches_plotprim_test
