#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "itools/graphic_capture.h"
#include "itools/iprlplot.h"
#include "sketches/plotbolt.h"
#include "stahl_ec3/drawhelp.h"

namespace sketches_plotbolt_test {
namespace {

namespace {

class PlotBolt : public ::testing::Test {
protected:
    void SetUp() override
    {
        Init_Plot_Palette();
        Begin_Graphic(out.Stream(), -100, -100, 100, 100, 1, 1, 0, nullptr);
        Set_Graphic_Colour_Mode(0);
        out.Take();
    }
    void TearDown() override { Set_Graphic_Colour_Mode(0); }
    std::vector<std::string> Taken(const std::string& prefix) { return Records(out.Take(), prefix); }
    StreamCapture out;
};

/* The numbers of a polygon record " 18 n x y ...", after the count. */
std::vector<double> Points(const std::string& record)
{
    std::vector<double> v;
    const char* p = record.c_str();
    char* end;
    strtod(p, &end);            /* 18 */
    p = end;
    strtod(p, &end);            /* n */
    p = end;
    for (;;) {
        double d = strtod(p, &end);
        if (end == p)
            break;
        v.push_back(d);
        p = end;
    }
    return v;
}

void Expect_Near(const std::vector<double>& got, const std::vector<double>& want)
{
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); i++)
        EXPECT_NEAR(got[i], want[i], 1e-6) << "value " << i;
}

} // namespace

/* M16-like bolt: r 8, e/2 16 (D 32, chamfer c = D/12), head k 12.5, nut m 16. */
TEST_F(PlotBolt, ThinWashersAreLeftOutAndBodiesSitOnThePack)
{
    Plot_Bolt_Side_View(0, 0, -20, 0, 8, 16, 12.5, 16, 0.05, 0.05, 18, 0, 0, 1, 1);
    std::string text = out.Take();
    /* no washer: only the two hexagon bodies and the bolt end are polygons */
    EXPECT_TRUE(Records(text, " 18 4 ").empty());
    auto bodies = Records(text, " 18 8 ");
    ASSERT_EQ(bodies.size(), 2u);
    /* head from x1 + t1 = 0.05: 0.8k straight to 10.05, 0.2k chamfer to 12.55 */
    EXPECT_EQ(bodies[0], " 18 8 0.050000 -16.000000 10.050000 -16.000000 12.550000 -13.333333 "
                         "12.550000 13.333333 10.050000 16.000000 0.050000 16.000000 0.050000 13.333333 "
                         "0.050000 -13.333333 ");
    /* nut from x2 - t2 - m = -36.05: chamfer 2.4, straight 11.2, chamfer 2.4, ending at x2 - t2 */
    EXPECT_EQ(bodies[1], " 18 8 -33.650000 -16.000000 -22.450000 -16.000000 -20.050000 -13.333333 "
                         "-20.050000 13.333333 -22.450000 16.000000 -33.650000 16.000000 -36.050000 13.333333 "
                         "-36.050000 -13.333333 ");
    /* shank between the washers, its long sides at y -+ r */
    EXPECT_EQ(Records(text, " 24 "), (std::vector<std::string>{" 24  -20.050000 8.000000 0.050000 -8.000000"}));

    Plot_Bolt_Side_View(0, 0, -20, 0, 8, 16, 12.5, 16, 2, 2, 18, 0, 0, 1, 1);
    EXPECT_EQ(Taken(" 18 4 ").size(), 2u);
}

TEST_F(PlotBolt, BoltEndLengthPerDirection)
{
    /* direction 1: half the head height (3.5) plus a chamfer of 0.15 * 2r = 2.4 */
    Plot_Bolt_Side_View(0, 0, 0, 0, 8, 16, 7, 8, 0, 0, 18, 1, 0, 1, 1);
    EXPECT_EQ(Taken(" 18 6 "), (std::vector<std::string>{
                                   " 18 6 -8.000000 8.000000 -8.000000 11.500000 -5.600000 13.900000 "
                                   "5.600000 13.900000 8.000000 11.500000 8.000000 8.000000 "}));
    /* direction 3: half the nut height (4), towards -y */
    Plot_Bolt_Side_View(0, 0, 0, 0, 8, 16, 7, 8, 0, 0, 18, 3, 0, 1, 1);
    EXPECT_EQ(Taken(" 18 6 "), (std::vector<std::string>{
                                   " 18 6 -8.000000 -8.000000 -8.000000 -12.000000 -5.600000 -14.400000 "
                                   "5.600000 -14.400000 8.000000 -12.000000 8.000000 -8.000000 "}));
    /* another direction draws no bolt */
    Plot_Bolt_Side_View(0, 0, 0, 0, 8, 16, 7, 8, 0, 0, 18, 4, 0, 1, 1);
    EXPECT_EQ(Split_Lines(out.Take()), (std::vector<std::string>{" 30", " 20  1", " 31"}));
}

TEST_F(PlotBolt, ShankRunsBetweenTheWashersInDirection2)
{
    Plot_Bolt_Side_View(0, 0, 40, 0, 8, 16, 12.5, 16, 2, 4, 18, 2, 0, 1, 1);
    std::string text = out.Take();
    EXPECT_EQ(Records(text, " 24 "), (std::vector<std::string>{" 24  4.000000 8.000000 38.000000 -8.000000"}));
    auto lines = Records(text, " 1  ");
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], " 1  4.000000 -8.000000 38.000000 -8.000000");
    EXPECT_EQ(lines[1], " 1  4.000000 8.000000 38.000000 8.000000");
}

TEST_F(PlotBolt, FlagChoosesWasherAndOutlineColours)
{
    Set_Graphic_Colour_Mode(1);
    const std::string black = "50 0 0 0", brown = "50 128 64 0";
    Plot_Bolt_Side_View(0, 0, -20, 0, 8, 16, 12.5, 16, 2, 2, 18, 0, PLOT_LIGHT_BLUE, 1, 1);
    std::string text = out.Take();
    EXPECT_FALSE(Records(text, black).empty());
    EXPECT_FALSE(Records(text, brown).empty());

    Plot_Bolt_Side_View(0, 0, -20, 0, 8, 16, 12.5, 16, 2, 2, 18, 0, PLOT_LIGHT_BLUE, 1, -1);
    text = out.Take();
    EXPECT_TRUE(Records(text, black).empty());
    EXPECT_TRUE(Records(text, brown).empty());
}

TEST_F(PlotBolt, TopView)
{
    Set_Graphic_Colour_Mode(1);
    /* no hole circle: no line-style records; washer -1: disc in the fill colour, outlined grey */
    Plot_Bolt_Top_View(0, 0, 0, 16, 18, PLOT_LIGHT_BLUE, 1, -1, 1);
    std::string text = out.Take();
    EXPECT_TRUE(Records(text, " 38 ").empty());
    EXPECT_FALSE(Records(text, "50 110 110 110").empty());
    EXPECT_FALSE(Records(text, " 20  59").empty());
    EXPECT_EQ(Records(text, " 18 16 ").size(), 1u);
    EXPECT_EQ(Records(text, " 18 6 ").size(), 1u);

    /* the hole circle is dashed, then the solid style comes back */
    Plot_Bolt_Top_View(0, 0, 9, 16, 18, PLOT_LIGHT_BLUE, 1, PLOT_BROWN, 1);
    EXPECT_EQ(Taken(" 38 "), (std::vector<std::string>{" 38 2 0.03 0.05 0", " 38 0   0"}));

    Plot_Bolt_Top_View(0, 0, 0.1, 0.1, 0.1, 0, 1, -1, 1);
    EXPECT_TRUE(out.Take().empty());

    Plot_Bolt_Top_View_Outline(0, 0, 9, 16, 18, 1, PLOT_BLACK);
    text = out.Take();
    EXPECT_TRUE(Records(text, " 18 ").empty());
    EXPECT_EQ(Records(text, " 1  ").size(), 16u + 6u + 16u);
}

TEST_F(PlotBolt, HexBodyChamferStrokes)
{
    /* p3 0: outline (8) + two edges + two chamfer strokes per edge at the far end */
    Plot_Hex_Side_View(1, 0, 1, 0, 0, 10, 2, 0, 24, 1);
    EXPECT_EQ(Taken(" 1  ").size(), 8u + 2u + 4u);
    Plot_Hex_Side_View(1, 0, 1, 0, 0, 10, 2, 2, 24, 1);
    EXPECT_EQ(Taken(" 1  ").size(), 8u + 2u + 8u);
    /* end-face corners on the face line: orientation 1, c = 2 */
    Plot_Hex_Side_View(1, 0, 1, 0, 0, 10, 0, 0, 24, 1);
    auto bodies = Taken(" 18 8 ");
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(bodies[0], " 18 8 -12.000000 0.000000 -12.000000 -10.000000 -10.000000 -10.000000 "
                         "10.000000 -10.000000 12.000000 -10.000000 12.000000 0.000000 10.000000 0.000000 "
                         "-10.000000 0.000000 ");
}

TEST_F(PlotBolt, RotatedHexAtZeroIsTheHorizontalBody)
{
    /* angle 0 turns the vertical layout by 3 pi/2: (v, u) -> (x + u, y + v), orientation 0 */
    Plot_Hex_Side_View_Rotated(0, 1, 1, 0, 0, 10, 2, 0, 24, 0);
    std::string turned = Taken(" 18 8 ")[0];
    Plot_Hex_Side_View(0, 0, 1, 0, 0, 10, 2, 0, 24, 1);
    std::string plain = Taken(" 18 8 ")[0];
    Expect_Near(Points(turned), Points(plain));
}

TEST_F(PlotBolt, SlottedHole)
{
    Plot_Slotted_Hole(0, 0, 5, 4.98, 0, 0, 1, 1, PLOT_BLACK);
    EXPECT_TRUE(out.Take().empty());

    Plot_Slotted_Hole(0, 0, 5, 20, 0, 0, 1, 1, PLOT_BLACK);
    auto fills = Taken(" 18 18 ");
    ASSERT_EQ(fills.size(), 1u);
    /* right half from its top (10, 5) to its bottom (10, -5), left half from (-10, -5) up to (-10, 5);
       the second point is (10 + 5 sin 22.5, 5 cos 22.5) */
    std::vector<double> p = Points(fills[0]);
    ASSERT_EQ(p.size(), 36u);
    Expect_Near({p[0], p[1], p[2], p[3]}, {10, 5, 11.913417, 4.619398});
    Expect_Near({p[16], p[17], p[18], p[19]}, {10, -5, -10, -5});
    Expect_Near({p[34], p[35]}, {-10, 5});

    /* 90 degrees: x' = y, y' = -x, so (10, 5) goes to (5, -10) */
    Plot_Slotted_Hole(0, 0, 5, 20, 90, 0, 1, 1, PLOT_BLACK);
    p = Points(Taken(" 18 18 ")[0]);
    ASSERT_EQ(p.size(), 36u);
    Expect_Near({p[0], p[1], p[2], p[3]}, {5, -10, 4.619398, -11.913417});
}

}  // namespace
}  // namespace sketches_plotbolt_test
