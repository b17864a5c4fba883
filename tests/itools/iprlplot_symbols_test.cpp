#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "graphic_capture.h"
#include "itools/iprlplot.h"
#include "itools/tolm.h"
#include "kwvlib/ptrarr.h"

namespace itools_iprlplot_symbols_test {
namespace {

typedef std::vector<std::string> Texts;

/* The texts of the records that begin with the prefix, in order. */
static Texts Quoted_Texts(const std::string& text, const std::string& prefix)
{
    Texts found;
    for (const std::string& r : Records(text, prefix))
        found.push_back(Quoted(r));
    return found;
}

static size_t Count(const std::string& text, const std::string& prefix)
{
    return Records(text, prefix).size();
}

class SymbolTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Reset_Graphic_Switches();
        Set_Graphic_Colour_Mode(0);
    }
    void TearDown() override
    {
        Begin_Graphic(nullptr, 0, 0, 1, 1, 1, 1, 0, nullptr);
        Reset_Graphic_Switches();
    }
    /* A block of the window with scale 1; its header is taken away. */
    void Open(double x1 = 0, double y1 = 0, double x2 = 10, double y2 = 10, double scale = 1)
    {
        Begin_Graphic(out.Stream(), x1, y1, x2, y2, scale, scale, 0, nullptr);
        out.Take();
    }
    StreamCapture out;
};

/* ---- Dimension chains ---- */

static void Add_Points(PtrArray* list, const std::vector<std::pair<double, double>>& points)
{
    for (auto& p : points)
        Add_Graphic_Point(list, p.first, p.second);
}

TEST_F(SymbolTest, ChainMovesItsPointsOntoTheLineAndDimensionsNeighbours)
{
    PtrArray list;
    Init_PtrArray(&list, 4);
    int blocks = Get_Block_Count();
    Add_Points(&list, {{5, 0}, {0, 0}, {2, 0}});
    Open();
    EXPECT_EQ(Draw_Graphic_Dimension_Chain(&list, "mm", 0, 1, 0, 0.2, 1, 0), 0.0);
    std::string chain = out.Take();
    EXPECT_EQ(Count_PtrArray(&list), 0);
    EXPECT_EQ(Get_Block_Count(), blocks); /* every point released */

    /* the same links drawn one by one: 0-2 and 2-5 at y = 1 */
    Open();
    Draw_Graphic_Dimension(0, 1, 2, 1, 0.2, 0);
    Draw_Graphic_Dimension(2, 1, 5, 1, 0.2, 0);
    EXPECT_EQ(chain, out.Take());

    /* "cm" without a conversion factor: nothing, 0, and still released */
    Add_Points(&list, {{0, 0}, {2, 0}});
    EXPECT_EQ(Draw_Graphic_Dimension_Chain(&list, "cm", 0, 1, 0, 0.2, 0, 0), 0.0);
    EXPECT_EQ(out.Take(), "");
    EXPECT_EQ(Count_PtrArray(&list), 0);
    EXPECT_EQ(Get_Block_Count(), blocks);

    /* "mm " is not "mm": the metre style */
    Add_Points(&list, {{0, 0}, {2, 0}});
    Draw_Graphic_Dimension_Chain(&list, "mm ", 0, 1, 0, 0.2, 1, 0);
    chain = out.Take();
    Open();
    Draw_Graphic_Dimension_Metres(0, 1, 2, 1, 0.2);
    EXPECT_EQ(chain, out.Take());

    /* fewer than two points: the list is left alone */
    Add_Points(&list, {{1, 1}});
    EXPECT_EQ(Draw_Graphic_Dimension_Chain(&list, "mm", 0, 0, 0, 0.2, 1, 0), 0.0);
    EXPECT_EQ(Count_PtrArray(&list), 1);
    double* p = (double*)Get_PtrArray_Item(&list, 0);
    Free_Memory(&p);
    Clear_PtrArray(&list);
}

TEST_F(SymbolTest, AxisChainSkipsCoincidentNeighbours)
{
    PtrArray list;
    Init_PtrArray(&list, 4);
    Add_Points(&list, {{5, 0}, {0, 0}, {0, 2}, {3, 7}});
    /* order 7 draws nothing and leaves the list */
    Open();
    EXPECT_EQ(Draw_Graphic_Dimension_Chain_Axis(&list, "mm", 7, 1, 0.2, 1, 0), 0.0);
    EXPECT_EQ(Count_PtrArray(&list), 4);
    EXPECT_EQ(out.Take(), "");
    /* order 2: x ascending at y = 1, the link between the two x = 0 skipped */
    Draw_Graphic_Dimension_Chain_Axis(&list, "mm", 2, 1, 0.2, 1, 0);
    std::string chain = out.Take();
    EXPECT_EQ(Count_PtrArray(&list), 0);
    Open();
    Draw_Graphic_Dimension(0, 1, 3, 1, 0.2, 0);
    Draw_Graphic_Dimension(3, 1, 5, 1, 0.2, 0);
    EXPECT_EQ(chain, out.Take());
    Clear_PtrArray(&list);
}

TEST_F(SymbolTest, DimensionLineWithItsTextInTheGap)
{
    Open();
    Draw_Graphic_Dimension_Line(0, 0, 10, 0, "", "1234");
    std::string text = out.Take();
    /* gap 4 bytes * 0.0625 / 1 on both sides of the middle */
    Texts lines = Records(text, " 1 ");
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], " 1  0.000000 0.000000 4.750000 0.000000");
    EXPECT_EQ(lines[1], " 1  5.250000 0.000000 10.000000 0.000000");
    /* heads of 0.35 at 18 degrees pointing outwards */
    char head[96];
    snprintf(head, sizeof head, " 1  %f %f 0.000000 0.000000", 0.35 * std::cos(0.3141592653589793),
             0.35 * std::sin(0.3141592653589793));
    EXPECT_EQ(lines[2], head);
    /* the upper text 0.2 above the middle, the lower one in the gap */
    Texts texts = Records(text, " 10 ");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], " 10 5.000000 0.200000 5.000000 0.200000 210 \xAE\xAF");
    EXPECT_EQ(texts[1], " 10 5.000000 0.000000 5.000000 0.000000 210 \xAE" "1234\xAF");
    EXPECT_EQ(Records(text, " 6 ")[0], " 6 0.017000");
}

/* ---- Level marks and supports ---- */

TEST_F(SymbolTest, LevelMarkLooksTheSameInEveryWindowOrientation)
{
    Open();
    Draw_Graphic_Level_Mark(5, 5, "+1.20", 1, 1);
    std::string text = out.Take();
    EXPECT_EQ(Records(text, " 20")[0], " 20  64");
    /* tip at the level point, corners 0.16 to the side and 0.22 above */
    EXPECT_EQ(Records(text, " 18")[0],
              " 18 3 5.000000 5.000000 5.160000 5.220000 4.840000 5.220000 ");
    EXPECT_EQ(Records(text, " 3 ")[0], " 3 4.860000 5.330000 \xAE+1.20\xAF");

    /* a window given backwards in x and y mirrors the offsets */
    Open(10, 10, 0, 0);
    Draw_Graphic_Level_Mark(5, 5, "+1.20", 0, 1);
    text = out.Take();
    EXPECT_EQ(Records(text, " 20")[0], " 20  0");
    EXPECT_EQ(Records(text, " 18")[0],
              " 18 3 5.000000 5.000000 4.840000 4.780000 5.160000 4.780000 ");
    EXPECT_EQ(Records(text, " 3 ")[0], " 3 5.140000 4.670000 \xAE+1.20\xAF");

    /* ground level: the mark and two lines under the tip */
    Open();
    Draw_Graphic_Ground_Level_Mark(5, 5, "", 1);
    Texts lines = Records(out.Take(), " 1 ");
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[3], " 1  4.840000 4.920000 5.160000 4.920000");
    EXPECT_EQ(lines[4], " 1  4.900000 4.840000 5.100000 4.840000");
}

TEST_F(SymbolTest, Supports)
{
    Open();
    Draw_Graphic_Support(0, 0, 0, 11, 0, 0, 1);
    std::string text = out.Take();
    /* only the triangle: filled, then its outline */
    EXPECT_EQ(text, " 30\n 20  11\n"
                    " 18 3 0.000000 0.000000 0.080000 -0.150000 -0.080000 -0.150000 \n"
                    " 6 0.015000\n"
                    " 1  0.000000 0.000000 0.080000 -0.150000\n"
                    " 1  0.080000 -0.150000 -0.080000 -0.150000\n"
                    " 1  0.000000 0.000000 -0.080000 -0.150000\n"
                    " 31\n");
    /* turned by 90 degrees: a quarter turn clockwise, (x, y) -> (y, -x) */
    Draw_Graphic_Support(0, 0, 90, 11, 1, 1, 1);
    text = out.Take();
    EXPECT_EQ(Records(text, " 18")[0],
              " 18 3 0.000000 0.000000 -0.150000 -0.080000 -0.150000 0.080000 ");
    /* the ground line 0.04 beyond the base, then the hinge circle */
    EXPECT_EQ(Records(text, " 1 ")[3], " 1  -0.190000 -0.080000 -0.190000 0.080000");
    EXPECT_EQ(Count(text, " 20"), 2u);

    Draw_Graphic_Fixed_Support(0, 0, 0, 1);
    Texts lines = Records(out.Take(), " 1 ");
    /* one base line and six hatch lines, each leaning back by a sixth */
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], " 1  0.150000 0.000000 -0.150000 0.000000");
    EXPECT_EQ(lines[1], " 1  -0.100000 0.000000 -0.150000 0.100000");
    EXPECT_EQ(lines[6], " 1  0.150000 0.000000 0.100000 0.100000");
}

/* ---- Distributed loads ---- */

TEST_F(SymbolTest, LoadBlocks)
{
    Open();
    /* a vertical line: not even the bracket */
    Draw_Graphic_Line_Load(2, 0, 2, 5, 1, 0.3, "q");
    EXPECT_EQ(out.Take(), "");
    /* 0.1 page units: n = trunc(0.5) raised to 2, three arrows */
    Draw_Graphic_Line_Load(0, 0, 0.1, 0, 1, 0.3, nullptr);
    std::string text = out.Take();
    EXPECT_EQ(Count(text, " 18 3"), 3u);
    EXPECT_EQ(Count(text, " 24"), 0u);
    /* the arrow at x = 0.05: shaft from the head base 0.15 up to the tail */
    EXPECT_NE(text.find(" 1  0.050000 0.150000 0.050000 1.000000\n"), std::string::npos);
    /* with a label: the blank box centred in the block */
    Draw_Graphic_Line_Load(0, 0, 4, 0, 1, 0.3, "q");
    text = out.Take();
    EXPECT_EQ(Records(text, " 24")[0], " 24  1.887500 0.695000 2.112500 0.305000");
    EXPECT_EQ(Quoted_Texts(text, " 10"), (Texts{"q"}));

    /* trapezoid on y = 0: n = trunc(0.5 * 4) = 2, heights 1, 1.5, 2 */
    Draw_Graphic_Trapezoid_Load(0, 0, 4, 0, 1, 2, 0.3, nullptr);
    text = out.Take();
    EXPECT_EQ(Count(text, " 18 3"), 3u);
    EXPECT_NE(text.find(" 1  2.000000 0.225000 2.000000 1.500000\n"), std::string::npos);
    EXPECT_NE(text.find(" 1  0.000000 1.000000 4.000000 2.000000\n"), std::string::npos);
}

TEST_F(SymbolTest, LinearLoads)
{
    Open(0, 0, 1000, 1000);
    /* q1 = 10, q2 = 0 over 900: three arrows towards P2, the chain ends
       where the value reaches 0 */
    Draw_Graphic_Axial_Load(0, 0, 900, 0, 10, 0);
    std::string text = out.Take();
    EXPECT_EQ(Count(text, " 30"), 3u);
    Texts lines = Records(text, " 1 ");
    EXPECT_EQ(lines[0], " 1  0.000000 0.000000 900.000000 0.000000");
    EXPECT_EQ(lines[1], " 1  300.000000 0.000000 0.000000 0.000000");
    Draw_Graphic_Axial_Load(0, 0, 900, 0, 0, 0);
    EXPECT_EQ(Count(out.Take(), " 1 "), 1u);

    /* 150 long: one step, arrows at both ends */
    Draw_Graphic_Load_Y(0, 0, 150, 0, 2, 2);
    EXPECT_EQ(Count(out.Take(), " 30"), 2u);
    /* a negative load in x: the tails right of the line, the heads on it */
    Draw_Graphic_Load_X(0, 0, 0, 200, -1, -1);
    lines = Records(out.Take(), " 1 ");
    EXPECT_EQ(lines[1], " 1  1.000000 0.000000 1.000000 200.000000");
    /* the arrow from its head on the line to its tail at x = 1 (the arrow
       turns its points: y may come out as -0) */
    EXPECT_EQ(lines[2].substr(0, 31), " 1  0.000000 0.000000 1.000000 ");
    /* perpendicular to a line in +x: the normal points up */
    Draw_Graphic_Load_Normal(0, 0, 200, 0, 3, 3);
    lines = Records(out.Take(), " 1 ");
    EXPECT_EQ(lines[1], " 1  0.000000 3.000000 200.000000 3.000000");
}

/* ---- Reinforcement bar, section mark, bold text ---- */

TEST_F(SymbolTest, RebarDrawnFromFiveUnitsAndOnlyWithTableIndices)
{
    Open();
    Draw_Graphic_Rebar(0, 0, 3, 3.99, 0.1, 2, 5, 15, 2.5, 0.03, 2, 4);
    EXPECT_EQ(out.Take(), "");
    Draw_Graphic_Rebar(0, 0, 3, 4, 0.1, 2, 12, 15, 2.5, 0.03, 2, 4);
    Draw_Graphic_Rebar(0, 0, 3, 4, 0.1, 2, -1, 15, 2.5, 0.03, 2, 4);
    Draw_Graphic_Rebar(0, 0, 3, 4, 0.1, 3, 5, 15, 2.5, 0.03, 2, 4);
    EXPECT_EQ(out.Take(), "");

    Draw_Graphic_Rebar(0, 0, 3, 4, 0.1, 2, 5, 15, 2.5, 0.03, 2, 4);
    std::string text = out.Take();
    EXPECT_EQ(Quoted_Texts(text, " 10"),
              (Texts{" 2.50 cm\xFD", "   18/15.0", "C=3cm V=2", "BSt 500S Nr. 4"}));
    /* cos = 0.6, sin = 0.8: T = M + 4.8 * 0.1 * (-0.8, 0.6) = (1.116, 2.288);
       the picture at (1.116 - 0.848, 2.288 + 0.13) */
    EXPECT_EQ(Records(text, " 27")[0], " 27 0.3 2.4 %FONT%\\DURCHM.OCM");
    /* the bar extended by d at both ends */
    EXPECT_EQ(Records(text, " 1 ")[0], " 1  -0.060000 -0.080000 3.060000 4.080000");

    /* index 10 has the diameter 0; no position number: the grade alone */
    Draw_Graphic_Rebar(0, 0, 3, 4, 0.1, 0, 10, 15, 2.5, 0.03, 2, 0);
    Texts texts = Quoted_Texts(out.Take(), " 10");
    EXPECT_EQ(texts[1], "   0/15.0");
    EXPECT_EQ(texts[3], "BSt 220/340");
}

TEST_F(SymbolTest, SectionMark)
{
    Open();
    Draw_Graphic_Section_Mark(0, 0, 4, 0, 0.5, "A", nullptr);
    std::string text = out.Take();
    /* tick at P1 (up by 2 * 0.5), the cut line, no tick at P2 */
    Texts lines = Records(text, " 1 ");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], " 1  0.000000 1.000000 0.000000 0.000000");
    EXPECT_EQ(Count(text, " 18 3"), 1u);
    EXPECT_EQ(Quoted_Texts(text, " 10"), (Texts{"A"}));
    /* the letter 1.5 * 0.0926 beyond the tick's end */
    EXPECT_EQ(Records(text, " 10")[0].substr(0, 24), " 10 0.000000 1.138889 0.");

    /* a negative size puts the ticks below; an empty label keeps its tick
       and head but writes no letter */
    Draw_Graphic_Section_Mark(0, 0, 4, 0, -0.5, "", "B");
    text = out.Take();
    lines = Records(text, " 1 ");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], " 1  0.000000 -1.000000 0.000000 0.000000");
    EXPECT_EQ(Count(text, " 18 3"), 2u);
    EXPECT_EQ(Quoted_Texts(text, " 10"), (Texts{"B"}));
}

TEST_F(SymbolTest, BoldTextFourTimes)
{
    Open(0, 0, 10, 10, 2);
    Draw_Graphic_Bold_Text(1, 1, "fett");
    EXPECT_EQ(out.Take(), " 2 2.000000 2.000000 \xAE" "fett\xAF\n"
                          " 2 2.010000 2.000000 \xAE" "fett\xAF\n"
                          " 2 2.000000 2.010000 \xAE" "fett\xAF\n"
                          " 2 2.010000 2.010000 \xAE" "fett\xAF\n");
}

/* ---- Member diagrams ---- */

TEST_F(SymbolTest, MemberDiagramLabelsWhereItTurns)
{
    MemberDiagram m;
    Init_Member_Diagram(&m, 3);
    EXPECT_EQ(m.fill_pattern, 11);
    EXPECT_EQ(m.values[2], 0);
    m.x2 = 2;
    const double positions[3] = {0, 1, 2}, values[3] = {0, 5, 2};
    memcpy(m.positions, positions, sizeof positions);
    memcpy(m.values, values, sizeof values);
    Open(-1, -10, 5, 10);
    Draw_Graphic_Member_Diagram(&m);
    std::string text = out.Take();
    EXPECT_EQ(Quoted_Texts(text, " 9 "), (Texts{"0.00", "5.00", "+", "2.00"}));
    /* the opposite side: 5 drawn at y = -5; the sign mark halfway up the
       ordinate, the label 0.3 beyond its tip */
    Texts labels = Records(text, " 9 ");
    EXPECT_EQ(labels[1].substr(0, 22), " 9 1.000000 -5.300000 ");
    EXPECT_EQ(labels[2].substr(0, 22), " 9 1.000000 -2.500000 ");
    /* polygon of the tips, P2 and P1 */
    EXPECT_EQ(Records(text, " 18 5")[0],
              " 18 5 0.000000 0.000000 1.000000 -5.000000 2.000000 -2.000000 2.000000 0.000000 "
              "0.000000 0.000000 ");

    /* falling from the start: marks at the first and the second ordinate */
    const double falling[3] = {0, -4, -1};
    memcpy(m.values, falling, sizeof falling);
    m.fill_pattern = -1;
    m.reference_line = 0;
    Draw_Graphic_Member_Diagram(&m);
    text = out.Take();
    EXPECT_EQ(Quoted_Texts(text, " 9 "), (Texts{"0.00", "+", "-4.00", "-", "-1.00"}));
    /* no pattern before the area: the two records of the marks only */
    EXPECT_EQ(Count(text, " 20"), 2u);
    EXPECT_EQ(Count(text, " 38 2"), 0u);

    /* copies own their arrays */
    MemberDiagram copy;
    Init_Member_Diagram(&copy, 0);
    Copy_Member_Diagram(&copy, &m);
    EXPECT_NE(copy.values, m.values);
    EXPECT_EQ(copy.values[1], -4);
    /* a member of 0.05 page units draws nothing */
    copy.x2 = 0.05;
    Draw_Graphic_Member_Diagram(&copy);
    EXPECT_EQ(out.Take(), "");
    Free_Member_Diagram(&copy);
    Free_Member_Diagram(&m);
    EXPECT_EQ(m.values, nullptr);
}

/* ---- Charts ---- */

TEST_F(SymbolTest, ChartFrameTicksAndEmptyRange)
{
    ChartFrame frame;
    Init_Chart_Frame(&frame);
    frame.x_step = 25;
    EXPECT_EQ(Begin_Chart(out.Stream(), &frame), 0);
    std::string text = out.Take();
    /* W = (5 - 0.5 - 0.5) / 100 = 0.04 page units per value */
    EXPECT_NE(text.find("-0.500000 4.500000 -0.500000 4.500000\n"), std::string::npos);
    /* ticks at 25, 50, 75 and none at 0 or 100; the titles are empty */
    EXPECT_EQ(Quoted_Texts(text, " 10"), (Texts{"", "25", "50", "75", ""}));
    EXPECT_NE(text.find(" 1  1.000000 -0.100000 1.000000 0.100000\n"), std::string::npos);
    EXPECT_EQ(End_Chart(), 4);
    EXPECT_EQ(out.Take(), " -1\n");

    /* a step of 0.05 gives two decimals, 0.5 one, 2 none */
    frame.x_step = -1;
    frame.y_max = 0.2;
    frame.y_step = 0.05;
    Begin_Chart(out.Stream(), &frame);
    EXPECT_EQ(Quoted_Texts(out.Take(), " 10"), (Texts{"", "", "0.05", "0.10", "0.15"}));
    frame.y_max = 1.2;
    frame.y_step = 0.5;
    Begin_Chart(out.Stream(), &frame);
    EXPECT_EQ(Quoted_Texts(out.Take(), " 10"), (Texts{"", "", "0.5", "1.0"}));
    frame.y_max = 5;
    frame.y_step = 2;
    Begin_Chart(out.Stream(), &frame);
    EXPECT_EQ(Quoted_Texts(out.Take(), " 10"), (Texts{"", "", "2", "4"}));

    /* an empty range: 1, nothing written, and nothing closed */
    frame.x_max = frame.x_min;
    EXPECT_EQ(Begin_Chart(out.Stream(), &frame), 1);
    EXPECT_EQ(End_Chart(), 0);
    const double x[2] = {0, 1}, y[2] = {0, 1};
    Draw_Graphic_Quick_Plot(out.Stream(), 2, x, y, 1, 0, 4, 4);
    EXPECT_EQ(out.Take(), "");
}

TEST(QuickPlot, OnePointWritesTheAxes)
{
    StreamCapture out;
    Reset_Graphic_Switches();
    /* a chart with a range begun before (an empty one switches plots off) */
    StreamCapture earlier;
    ChartFrame frame;
    Begin_Chart(earlier.Stream(), Init_Chart_Frame(&frame));
    End_Chart();
    const double x[1] = {3}, y[1] = {4};
    /* ranges 0..3 and 0..4 on 6 x 8: scales 2 and 2, one unit of margin */
    Draw_Graphic_Quick_Plot(out.Stream(), 1, x, y, 1, 0, 6, 8);
    EXPECT_EQ(out.Text(), "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n"
                          "-1.000000 7.000000 -1.000000 9.000000\n"
                          " 1  0.000000 0.000000 6.000000 0.000000\n"
                          " 1  0.000000 0.000000 0.000000 8.000000\n"
                          " -1\n");
    Begin_Graphic(nullptr, 0, 0, 1, 1, 1, 1, 0, nullptr);
}

/* ---- Vertical value diagrams ---- */

TEST_F(SymbolTest, VerticalDiagramTicks)
{
    struct {
        std::vector<double> values;
        Texts labels;
    } cases[] = {
        {{0, 3, 5, 2, 0}, {"2", "4", "A"}},
        {{-1, 3}, {"0", "2", "A"}},       /* mixed: "0" alone, no -2 below -1 */
        {{0, 0.5}, {"0.2", "0.4", "A"}},
        {{0, 500}, {"200", "400", "A"}},
        {{0, 0, 0}, {"A"}},               /* no ticks */
    };
    Open();
    for (auto& c : cases) {
        std::vector<double> positions;
        for (size_t i = 0; i < c.values.size(); i++)
            positions.push_back((double)i);
        EXPECT_EQ(Draw_Graphic_Vertical_Diagram(0, 0, 10, 10, positions.data(), c.values.data(),
                                                (int)c.values.size(), "A", "", 0.5),
                  1);
        std::string text = out.Take();
        EXPECT_EQ(Quoted_Texts(text, " 10"), c.labels) << c.values.size();
        if (c.values[1] == 0) {
            EXPECT_EQ(Count(text, " 18"), 0u); /* all zero: no polygon */
        }
    }
}

TEST_F(SymbolTest, VerticalDiagramOfConstantValuesChangesTheCallersArray)
{
    Open();
    double values[4] = {5, 5, 5, 5};
    const double positions[4] = {0, 1, 2, 3};
    EXPECT_EQ(Draw_Graphic_Vertical_Diagram(0, 0, 10, 10, positions, values, 4, "A", "", 0.5), 1);
    EXPECT_EQ(values[0], 0);
    EXPECT_EQ(values[1], 5);
    EXPECT_EQ(values[2], 5);
    EXPECT_EQ(values[3], 0);
    std::string text = out.Take();
    EXPECT_EQ(Quoted_Texts(text, " 10"), (Texts{"2", "4", "A"}));
    /* x0 = 0.5 - 0.04, W = 10.04 - 0.5, sx = W / 5: the tick "2" at
       x0 + 2 sx, across the top T = 10 */
    double u = 0.46 + 2 * (9.54 / 5);
    char tick[80];
    snprintf(tick, sizeof tick, " 1  %f 9.940000 %f 10.060000", u, u);
    EXPECT_NE(text.find(tick), std::string::npos) << text;
}

TEST_F(SymbolTest, VerticalDiagramRefusals)
{
    Open();
    double values[101] = {1, 2};
    double positions[101];
    for (int i = 0; i < 101; i++)
        positions[i] = i;
    EXPECT_EQ(Draw_Graphic_Vertical_Diagram(0, 0, 10, 10, positions, values, 1, "", "", 0.5), 0);
    EXPECT_EQ(Draw_Graphic_Vertical_Diagram(0, 0, 10, 10, positions, values, 101, "", "", 0.5), 0);
    const double close[2] = {0, 0.05};
    EXPECT_EQ(Draw_Graphic_Vertical_Diagram(0, 0, 10, 10, close, values, 2, "", "", 0.5), 0);
    EXPECT_EQ(Draw_Graphic_Vertical_Diagram_Equidistant(0, 0, 10, 10, 0, 0.05, values, 2, "", "",
                                                        0.5),
              0);
    EXPECT_EQ(out.Take(), "");

    /* a title raises the bottom by 1.3 th and stands 0.95 th below it */
    EXPECT_EQ(Draw_Graphic_Vertical_Diagram_Equidistant(0, 0, 10, 10, 0, 1, values, 2, "A", "T",
                                                        0.5),
              1);
    std::string text = out.Take();
    EXPECT_NE(text.find(" 9 5.230000 0.175000 5.230000 0.175000 210 \xAET\xAF"),
              std::string::npos)
        << text;
}

/* ---- Hatched strips and leader texts ---- */

TEST_F(SymbolTest, HatchedStripSides)
{
    Open();
    struct {
        int side;
        std::string quad;
    } cases[] = {
        {1, " 18 4 0.000000 0.000000 10.000000 0.000000 10.000000 2.000000 0.000000 2.000000 "},
        {0, " 18 4 0.000000 0.000000 10.000000 0.000000 10.000000 -2.000000 0.000000 -2.000000 "},
        {3, " 18 4 0.000000 0.000000 10.000000 0.000000 10.000000 2.000000 0.000000 2.000000 "},
    };
    for (auto& c : cases) {
        Draw_Graphic_Hatched_Strip(0, 0, 10, 0, 2, c.side);
        EXPECT_EQ(Records(out.Take(), " 18")[0], c.quad) << c.side;
    }
    /* side 7: the degenerate quadrilateral along the edge, nothing more */
    Draw_Graphic_Hatched_Strip(0, 0, 10, 0, 2, 7);
    EXPECT_EQ(out.Take(), " 30\n 6 0.000000\n 38 2 0.01 0.55 0\n 20  45\n"
                          " 18 4 0.000000 0.000000 10.000000 0.000000 10.000000 0.000000 "
                          "0.000000 0.000000 \n 31\n");
}

TEST_F(SymbolTest, HatchedStripInThePlotFileHasNoHatchWithoutWidth)
{
    StreamCapture plot;
    Open();
    Open_Plot_File(plot.Stream(), 0, 0, 10, 10, 1, 0, "Test");
    plot.Take();
    Draw_Graphic_Hatched_Strip(0, 0, 10, 0, 2, 7);
    EXPECT_EQ(Count(plot.Take(), "-line"), 0u);
    /* width 2 across the edge: a hatch line every 2 along it */
    Draw_Graphic_Hatched_Strip(0, 0, 10, 0, 2, 1);
    EXPECT_EQ(Count(plot.Take(), "-line"), 6u);
    /* the area itself goes to the print list only */
    EXPECT_EQ(Count(out.Take(), " 18 4"), 2u);
    plot.Release();
    Close_Plot_File();
}

TEST_F(SymbolTest, LeaderTexts)
{
    Open();
    /* one letter and two blanks measure one character: the underline
       ends at 1 + (1 + 1) * 0.5 */
    Draw_Graphic_Leader_Text(0, 0, 1, 1, 0.5, "A  ");
    std::string text = out.Take();
    Texts lines = Records(text, " 1 ");
    EXPECT_EQ(lines, (Texts{" 1  0.000000 0.000000 1.000000 1.000000",
                            " 1  1.000000 1.000000 2.000000 1.000000"}));
    EXPECT_EQ(Records(text, " 10")[0], " 10 1.300000 1.100000 1.300000 1.100000 225 \xAE" "A\xAF");
    /* the point right of the underline's end: the leader to that end, the
       text ending 0.6 text heights before it */
    Draw_Graphic_Leader_Text(5, 0, 1, 1, 0.5, "%s", "A");
    text = out.Take();
    EXPECT_EQ(Records(text, " 1 ")[0], " 1  5.000000 0.000000 2.000000 1.000000");
    EXPECT_EQ(Records(text, " 10")[0], " 10 1.700000 1.100000 1.700000 1.100000 228 \xAE" "A\xAF");

    /* without the marker: the pattern and pen records, no triangle */
    Draw_Graphic_Leader_Mark_Text(0, 0, 1, 1, 1, 0.5, "%d", 12);
    text = out.Take();
    EXPECT_EQ(Count(text, " 20  1"), 1u);
    EXPECT_EQ(Count(text, " 4 2"), 1u);
    EXPECT_EQ(Count(text, " 18"), 0u);
    EXPECT_EQ(Count(text, " 1 "), 2u);
    Draw_Graphic_Leader_Mark_Text(0, 0, 1, 1, 0, 0.5, "%d", 12);
    text = out.Take();
    EXPECT_EQ(Count(text, " 18 3"), 1u);
    EXPECT_EQ(Count(text, " 1 "), 5u);
}

/* ---- Fastener symbols ---- */

TEST_F(SymbolTest, FastenerSymbols)
{
    Open();
    Draw_Graphic_Fastener_Symbol(0, 8, 2, 0, 0, 0);
    EXPECT_EQ(out.Take(), " 30\n 6 0.020000\n 31\n");

    /* type 1: plate, three bands and the shank stub, each with its pattern;
       the lower band light, the upper one dark */
    Draw_Graphic_Fastener_Symbol(0, 1, 2, 0, 0, 0);
    std::string text = out.Take();
    EXPECT_EQ(Records(text, " 20"), (Texts{" 20  1", " 20  19", " 20  11", " 20  1", " 20  20"}));
    Texts quads = Records(text, " 18 4");
    ASSERT_EQ(quads.size(), 5u);
    EXPECT_EQ(quads[0], " 18 4 0.000000 -5.000000 4.000000 -5.000000 4.000000 5.000000 0.000000 "
                        "5.000000 ");
    EXPECT_EQ(Records(text, " 1 "), (Texts{" 1  2.000000 0.000000 7.000000 0.000000"}));
    /* a window running downwards exchanges the bands' patterns */
    Open(0, 10, 10, 0);
    Draw_Graphic_Fastener_Symbol(0, 1, 2, 0, 0, 0);
    EXPECT_EQ(Records(out.Take(), " 20"),
              (Texts{" 20  1", " 20  1", " 20  11", " 20  19", " 20  20"}));

    /* with filling off: the pattern records as 0, no areas, the centre line */
    Open();
    Set_Graphic_Fill_Switch(0);
    Draw_Graphic_Fastener_Symbol(0, 0, 2, 0, 0, 0);
    text = out.Take();
    EXPECT_EQ(Records(text, " 20"), (Texts{" 20  0", " 20  0", " 20  0", " 20  0"}));
    EXPECT_EQ(Count(text, " 18"), 0u);
    EXPECT_EQ(Records(text, " 1 "), (Texts{" 1  -7.000000 0.000000 -2.000000 0.000000"}));
    Set_Graphic_Fill_Switch(1);

    /* 2 and 3 the same outer hexagon and cross, 3 with the inner one */
    Draw_Graphic_Fastener_Symbol(0, 2, 2, 0, 0, 0);
    std::string two = out.Take();
    Draw_Graphic_Fastener_Symbol(0, 3, 2, 0, 0, 0);
    std::string three = out.Take();
    EXPECT_EQ(Count(two, " 18 6"), 1u);
    EXPECT_EQ(Count(three, " 18 6"), 2u);
    EXPECT_EQ(Records(two, " 18 6")[0], Records(three, " 18 6")[0]);
    EXPECT_EQ(Records(two, " 1 "), Records(three, " 1 "));

    /* 5 with L = 0: the axis from x - d/2 to x + d/2, ticks at -+ d/4 */
    Draw_Graphic_Fastener_Symbol(0, 5, 2, 0, 0, 0);
    EXPECT_EQ(Records(out.Take(), " 1 "),
              (Texts{" 1  -1.000000 0.000000 1.000000 0.000000",
                     " 1  -0.500000 -0.500000 -0.500000 0.500000",
                     " 1  0.500000 -0.500000 0.500000 0.500000"}));
    /* 6: cross, dot and flag */
    Draw_Graphic_Fastener_Symbol(0, 6, 2, 0, 0, 0);
    text = out.Take();
    EXPECT_EQ(Count(text, " 1 "), 4u);
    EXPECT_EQ(Count(text, " 18 32"), 1u);
}

}  // namespace
}  // namespace itools_iprlplot_symbols_test
