/*
 * Checks a drawing module by the exact text it writes: numbered records for a viewer and, in the
 * later tests, entities for a plot file. A test usually opens a block with Begin_Graphic on a
 * captured stream, drops the header with Take, calls a drawing function and compares either the
 * whole output or the records picked by their leading number. The module keeps its stream,
 * colours, switches, saved state and dimension settings between calls, so the order of calls
 * inside a test matters, and the fixture resets shared state around each test. Coordinates go in
 * as drawing units and come out multiplied by the two scales of the block, with the base rotation
 * applied where a primitive follows it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "itools/iprlplot.h"
#include "itools/tolm.h"
#include "graphic_capture.h"

namespace itools_iprlplot_test {
namespace {

static const double PI = 3.14159265358979323846;

// Gives each test a fresh capture and puts module state back afterwards, because that state
// outlives the fixture object and would leak into the next test.
class GraphicTest : public ::testing::Test {
protected:
    void SetUp() override { Reset_Graphic_Switches(); }
    void TearDown() override
    {
        // Runs first: the capture is destroyed after TearDown, so the module has to let go of its
        // stream, and the colour setters below write records that should no longer go into it.
        Begin_Graphic(nullptr, 0, 0, 1, 1, 1, 1, 0, nullptr);
        Set_Graphic_Colour_Lightness(0);
        Set_Graphic_Colour_RGB(0, 0, 0);
        Reset_Graphic_Switches();
    }
    StreamCapture out;
};

/* ---- Block and state ---- */

TEST_F(GraphicTest, BlockHeaderWithoutTitlesAndTheWindowLine)
{
    // The arguments are the corner pairs (-0.4, 20) and (14, -1), but the window line lists both x
    // values before both y values: -0.4 * 2, 14 * 2, 20 * 2, -1 * 2. Since y goes from 20 to -1,
    // the window counts as running down.
    Begin_Graphic(out.Stream(), -0.4, 20, 14, -1, 2, 2, 0, nullptr);
    EXPECT_EQ(out.Text(), "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n-0.800000 28.000000 40.000000 -2.000000\n");
    EXPECT_EQ(Get_Graphic_Y_Down(), 1);
    /* x runs up, y runs down: direction sign -1 turns the text angle */
    Set_Graphic_Text_Angle(1.0);
    EXPECT_DOUBLE_EQ(Get_Graphic_Text_Angle(), -1.0);
}

TEST_F(GraphicTest, TitleFlagsAndLines)
{
    GraphicTitles titles;
    // Zeroing leaves the other title lines empty, and an empty line gives flag 0 and no text. The
    // flags come in two rows of three, each followed by its texts, so index 1 is the middle flag
    // of the first row and index 5 the last of the second.
    memset(&titles, 0, sizeof titles);
    strcpy(titles.line[1], "Zweite Zeile");
    strcpy(titles.line[5], "Unten");
    Begin_Graphic(out.Stream(), 0, 0, 10, 5, 1, 1, 0, &titles);
    EXPECT_EQ(out.Text(), "#SHOWGRAFIC\n 0 1 0\n Zweite Zeile\n 0 0 1\n Unten\n-1\n"
                          "0.000000 10.000000 0.000000 5.000000\n");
}

TEST_F(GraphicTest, RotatedWindowBecomesTheBoxOfItsTurnedCorners)
{
    // An angle this small counts as no rotation. If it were applied, the right edge would become
    // about 10 + 5 * 0.0004 = 10.002, which six decimals would show.
    Begin_Graphic(out.Stream(), 0, 0, 10, 5, 1, 1, 0.0004, nullptr);
    EXPECT_EQ(Records(out.Take(), "0.")[0], "0.000000 10.000000 0.000000 5.000000");
    /* turned by -90 degrees: (x, y) -> (y, -x) */
    Begin_Graphic(out.Stream(), 0, 0, 10, 5, 1, 1, PI / 2, nullptr);
    // The corners (0,0), (10,0), (10,5), (0,5) turn into (0,0), (0,-10), (5,-10), (5,0), whose box
    // is x 0 to 5 and y -10 to 0. The box is written in rising order, so y does not count as
    // running down.
    EXPECT_EQ(Records(out.Take(), "0.")[0], "0.000000 5.000000 -10.000000 0.000000");
    EXPECT_EQ(Get_Graphic_Y_Down(), 0);
}

// A full turn is taken off only when the angle exceeds 2 pi: 7 becomes about 0.717, while exactly
// 2 pi and negative angles are kept as given.
TEST_F(GraphicTest, TextAngleIsReducedOnlyFromAbove)
{
    Begin_Graphic(out.Stream(), 0, 0, 10, 10, 1, 1, 0, nullptr);
    Set_Graphic_Text_Angle(7);
    EXPECT_DOUBLE_EQ(Get_Graphic_Text_Angle(), 7 - 2 * PI);
    Set_Graphic_Text_Angle(-1);
    EXPECT_DOUBLE_EQ(Get_Graphic_Text_Angle(), -1);
    Set_Graphic_Text_Angle(2 * PI);
    EXPECT_DOUBLE_EQ(Get_Graphic_Text_Angle(), 2 * PI);
}

// There is one slot and no stack: the second save overwrites 0.5 with 0.25, and restoring does not
// empty the slot, so both restores give 0.25. Each save and each restore still writes its own
// records.
TEST_F(GraphicTest, OneSaveSlotAndColourRecordsDecidedAtEachEnd)
{
    Begin_Graphic(out.Stream(), 0, 0, 10, 10, 1, 1, 0, nullptr);
    out.Take();
    Set_Graphic_Text_Angle(0.5);
    Save_Graphic_State();
    Set_Graphic_Text_Angle(0.25);
    Save_Graphic_State();
    Set_Graphic_Text_Angle(0.75);
    Restore_Graphic_State();
    EXPECT_DOUBLE_EQ(Get_Graphic_Text_Angle(), 0.25);
    Restore_Graphic_State();
    EXPECT_DOUBLE_EQ(Get_Graphic_Text_Angle(), 0.25);
    EXPECT_EQ(out.Take(), " 30\n 52\n 30\n 52\n 31\n 53\n 31\n 53\n");

    // Records 52 and 53 depend on the colour mode at the moment of the call, not on their partner.
    // Switching the mode off in between therefore leaves a 52 without a 53.
    Save_Graphic_State();
    Set_Graphic_Colour_Mode(0);
    Restore_Graphic_State();
    EXPECT_EQ(out.Take(), " 30\n 52\n 31\n");
}

// The stream to return to also sits in a single slot. The second redirect replaces the remembered
// block stream with a's, so restoring once or twice ends at a and never gets back to the block's
// own stream.
TEST_F(GraphicTest, RedirectKeepsOneStream)
{
    StreamCapture a, b;
    Begin_Graphic(out.Stream(), 0, 0, 10, 10, 1, 1, 0, nullptr);
    Redirect_Graphic_Stream(a.Stream());
    Redirect_Graphic_Stream(b.Stream());
    Restore_Graphic_Stream();
    EXPECT_EQ(Get_Graphic_Stream(), a.Stream());
    Restore_Graphic_Stream();
    EXPECT_EQ(Get_Graphic_Stream(), a.Stream());
}

TEST_F(GraphicTest, ExtentGrowsAndSurvivesTheNextBlock)
{
    Begin_Graphic(out.Stream(), 0, 0, 10, 10, 1, 1, 0, nullptr);
    Draw_Graphic_Line(1, 2, 3, -4);
    // The third argument is a diameter: centre 10 and radius 1 reach x = 11, which sets the right
    // edge. The other three limits come from the line.
    Fill_Graphic_Circle(10, 0, 2);
    Begin_Graphic(out.Stream(), 0, 0, 10, 10, 1, 1, 0, nullptr);
    double a, b, c, d;
    Get_Graphic_Extent(&a, &b, &c, &d);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, -4);
    EXPECT_EQ(c, 11);
    EXPECT_EQ(d, 2);
    Reset_Graphic_Extent();
    // After a reset the minimum is huge and the maximum hugely negative, so the first point drawn
    // replaces both. Null pointers are accepted for limits the caller does not want.
    Get_Graphic_Extent(&a, nullptr, nullptr, &d);
    EXPECT_EQ(a, 1e100);
    EXPECT_EQ(d, -1e100);
}

TEST_F(GraphicTest, PrintScaleSearch)
{
    // The denominators rise, so the scales 1/10, 1/20, 1/50 fall, and the result is the index of
    // the first scale strictly below f.
    const double denominators[3] = {10, 20, 50};
    /* f = min(20/100, 10/100) = 0.1: not above 1/10, above 1/20 */
    EXPECT_EQ(Find_Print_Scale(20, 10, 100, 100, 3, denominators), 1);
    // Here f = 0.01, and even 1/50 = 0.02 is too large, so no index fits and -1 comes back.
    EXPECT_EQ(Find_Print_Scale(1, 1, 100, 100, 3, denominators), -1);
    double dx, dy;
    Begin_Graphic(out.Stream(), 0, 0, 10, 10, 0.5, 0.25, 0, nullptr);
    // Goes from paper back to drawing units, so it divides by the scale of each axis: 1 / 0.5 = 2
    // and 1 / 0.25 = 4.
    Print_Length_To_Drawing(1, &dx, &dy);
    EXPECT_EQ(dx, 2);
    EXPECT_EQ(dy, 4);
}

/* ---- Colours, patterns, line styles ---- */

TEST_F(GraphicTest, ColourRecordsLightenedInHslSpace)
{
    Begin_Graphic(out.Stream(), 0, 0, 10, 10, 1, 1, 0, nullptr);
    Set_Graphic_Colour_Lightness(0);
    out.Take();
    Set_Graphic_Colour_RGB(40, 140, 255);
    EXPECT_EQ(out.Take(), "50 40 140 255\n");
    // The setting is a percentage on the HSL lightness. Pure red has lightness 0.5, and 0.5 * 1.5
    // = 0.75 gives 255, 127.5, 127.5, with the halves rounded up to 128.
    Set_Graphic_Colour_Lightness(50);
    out.Take();
    Set_Graphic_Colour_RGB(255, 0, 0);
    EXPECT_EQ(out.Take(), "50 255 128 128\n");
    // White has lightness 1 and no saturation, so the factor 1.5 reaches all three channels alike:
    // 255 * 1.5 = 382.5, written as 383.
    Set_Graphic_Colour_RGB(255, 255, 255);
    EXPECT_EQ(out.Take(), "50 383 383 383\n");
    // Changing the lightness rewrites the current colour at once from the stored base colour. At
    // -100 the factor is 0, which gives black; going back to 0 is lossless because the base itself
    // is never altered.
    Set_Graphic_Colour_Lightness(-100);
    EXPECT_EQ(out.Take(), "50 0 0 0\n");
    Set_Graphic_Colour_Lightness(0);
    out.Take();
    Set_Graphic_Colour2_RGB(0, 0, 255);
    EXPECT_EQ(out.Take(), "51 0 0 255\n");
    Set_Graphic_Colour(Pack_RGB(1, 2, 3));
    EXPECT_EQ(out.Take(), "50 1 2 3\n");

    /* colour mode off: nothing written, the base colour still stored */
    Set_Graphic_Colour_Mode(0);
    Set_Graphic_Colour_RGB(10, 20, 30);
    Set_Graphic_Group_Pattern(7, 12);
    Write_Colour_Record_59();
    EXPECT_EQ(out.Take(), "");
    // Turning the mode on writes nothing by itself. The lightness call that follows emits the
    // record, and that shows the colour set while the mode was off had been remembered.
    Set_Graphic_Colour_Mode(1);
    Set_Graphic_Colour_Lightness(0);
    EXPECT_EQ(out.Take(), "50 10 20 30\n");
}

TEST_F(GraphicTest, PatternsLineStylesAndGroups)
{
    Begin_Graphic(out.Stream(), 0, 0, 10, 10, 1, 1, 0, nullptr);
    out.Take();
    Set_Graphic_Fill_Pattern(33);
    // Styles 1 to 4 write a count followed by that many dash and gap lengths. Style 5 lies outside
    // the known ones and gives the same solid record as style 0.
    Set_Graphic_Line_Style(0);
    Set_Graphic_Line_Style(1);
    Set_Graphic_Line_Style(2);
    Set_Graphic_Line_Style(3);
    Set_Graphic_Line_Style(4);
    Set_Graphic_Line_Style(5);
    EXPECT_EQ(out.Take(), " 20  33\n 38 0   0\n 38 2 0.1 0.1 0\n 38 2 0.03 0.05 0\n"
                          " 38 4 0.28 0.05 0.04 0.05 0\n 38 2 0.01 0.28 0\n 38 0   0\n");
    // With filling on, the group number and the pattern are wrapped in a fixed run of records
    // whose order is part of the format.
    Set_Graphic_Group_Pattern(7, 12);
    EXPECT_EQ(out.Take(), "61\n62 7\n59\n 20  12\n60\n");
    // With the fill switch off both setters still write, but with pattern 0, and the group call
    // drops its surrounding records. The two spell the record with different spacing, so the exact
    // text matters.
    Set_Graphic_Fill_Switch(0);
    Set_Graphic_Fill_Pattern(33);
    Set_Graphic_Group_Pattern(7, 12);
    EXPECT_EQ(out.Take(), " 20  0\n20 0\n");

    // Each channel is limited to 0..255 before packing, 300 to 255 and -5 to 0. Red sits in the
    // lowest byte and blue is multiplied by 65536.
    EXPECT_EQ(Pack_RGB(300, -5, 128), 128 * 65536 + 255);
    int r = -1, b = -1;
    // A null pointer skips that channel. The variables start at -1, which no channel can be, so an
    // unwritten result would show.
    Unpack_RGB(128 * 65536 + 255, &r, nullptr, &b);
    EXPECT_EQ(r, 255);
    EXPECT_EQ(b, 128);
}

/* ---- Primitives ---- */

TEST_F(GraphicTest, PolylinesClosedAndOpen)
{
    Begin_Graphic(out.Stream(), 0, 0, 10, 10, 1, 1, 0, nullptr);
    out.Take();
    const double x[3] = {0, 1, 2}, y[3] = {0, 1, 0};
    Draw_Graphic_Polyline(3, x, y);
    EXPECT_EQ(Records(out.Take(), " 1  ").size(), 3u);
    Draw_Graphic_Polyline(-3, x, y);
    EXPECT_EQ(Records(out.Take(), " 1  ").size(), 2u);
    Draw_Graphic_Polyline(1, x, y);
    Draw_Graphic_Polyline(-1, x, y);
    EXPECT_EQ(out.Take(), "");
}

TEST_F(GraphicTest, PolygonIsTurnedInACopy)
{
    Begin_Graphic(out.Stream(), -10, -10, 10, 10, 2, 2, PI / 2, nullptr);
    out.Take();
    double x[3] = {1.1, 2.3, 0.7}, y[3] = {0.3, -1.9, 4.1};
    const double x0[3] = {1.1, 2.3, 0.7}, y0[3] = {0.3, -1.9, 4.1};
    Write_Graphic_Polygon(3, x, y);
    for (int i = 0; i < 3; i++) {
        // Compares bytes and not values: turning the caller's arrays and then turning them back
        // would leave tiny rounding differences that a tolerant comparison would miss.
        EXPECT_EQ(memcmp(&x[i], &x0[i], sizeof(double)), 0);
        EXPECT_EQ(memcmp(&y[i], &y0[i], sizeof(double)), 0);
    }
    /* (x, y) -> (y, -x), times 2 */
    EXPECT_EQ(out.Take(), " 18 3 0.600000 -2.200000 -3.800000 -4.600000 8.200000 -1.400000 \n");
    Set_Graphic_Fill_Switch(0);
    Fill_Graphic_Polygon(3, x, y);
    EXPECT_EQ(out.Take(), "");
}

// Separates the primitives that follow the base rotation from those that don't. The point (1, 0)
// at scale 2 is written as (0, -2) when turned and as (2, 0) when left alone.
TEST_F(GraphicTest, BaseRotationTurnsLinesButNotPlainTextsOrSectors)
{
    Begin_Graphic(out.Stream(), -10, -10, 10, 10, 2, 2, PI / 2, nullptr);
    out.Take();
    Draw_Graphic_Line(1, 0, 2, 0);
    EXPECT_EQ(out.Take(), " 1  0.000000 -2.000000 0.000000 -4.000000\n");
    Draw_Graphic_Text(1, 0, 4, 4, "T");
    EXPECT_EQ(out.Take(), " 9 2.000000 0.000000 2.000000 0.000000 210 \xAET\xAF\n");
    // The centre stays at (2, 0), and the first arc point is one scaled radius to the right of it:
    // 2 + 0.5 * 2 = 3.
    Fill_Graphic_Sector(1, 0, 1, 0, 90);
    EXPECT_TRUE(Starts_With(out.Take(), " 18 11 2.000000 0.000000 3.000")) << out.Take();
    // This variant turns its position and also writes the angle, -90 degrees, in a record of its
    // own ahead of the text.
    Draw_Graphic_Text_Rotated(1, 0, "R");
    EXPECT_EQ(out.Take(), " 14 -90.000000 0\n 10 0.000000 -2.000000 0.000000 -2.000000 210 \xAER\xAF\n");
}

TEST_F(GraphicTest, CircleSectorAndArcPoints)
{
    Begin_Graphic(out.Stream(), 0, 0, 10, 10, 1, 1, 0, nullptr);
    out.Take();
    Fill_Graphic_Circle(0, 0, 2);
    std::string circle = out.Take();
    EXPECT_TRUE(Starts_With(circle, " 18 32 1.000000 0.000000 0.9")) << circle;
    EXPECT_EQ(circle.back(), '\n');
    // A circle's record ends without a blank before the newline, unlike the record of
    // Write_Graphic_Polygon, which keeps one after its last coordinate.
    EXPECT_NE(circle[circle.size() - 2], ' ');

    // The outline begins at the centre, goes on to the start of the arc at (1, 0) and ends at the
    // end of the arc at (0, 1). The last 18 characters are exactly that final point and the
    // newline.
    Fill_Graphic_Sector(0, 0, 2, 0, 90);
    std::string sector = out.Take();
    EXPECT_TRUE(Starts_With(sector, " 18 11 0.000000 0.000000 1.000000 0.000000")) << sector;
    EXPECT_EQ(sector.substr(sector.size() - 18), "0.000000 1.000000\n");

    /* grid pi/32 up to 90 degrees: 16 lines and a last one of zero length */
    Draw_Graphic_Arc(0, 0, 2, 0, 90);
    std::vector<std::string> lines = Records(out.Take(), " 1  ");
    ASSERT_EQ(lines.size(), 17u);
    EXPECT_EQ(lines[16], " 1  0.000000 1.000000 0.000000 1.000000");
    /* above 180 degrees the grid is pi/16: 17 grid lines up to 200, then the end */
    Draw_Graphic_Arc(0, 0, 2, 0, 200);
    EXPECT_EQ(Records(out.Take(), " 1  ").size(), 18u);

    /* start -90: from 270 to 360 degrees */
    Draw_Graphic_Arc(0, 0, 2, -90, 90);
    lines = Records(out.Take(), " 1  ");
    ASSERT_FALSE(lines.empty());
    double x1, y1, x2, y2;
    // Only the first point of the first line and the last point of the last line are read. The
    // tolerance allows for the six decimals of the record.
    ASSERT_EQ(sscanf(lines.front().c_str(), " 1  %lf %lf", &x1, &y1), 2);
    ASSERT_EQ(sscanf(lines.back().c_str(), " 1  %*f %*f %lf %lf", &x2, &y2), 2);
    EXPECT_NEAR(x1, 0, 1e-6);
    EXPECT_NEAR(y1, -1, 1e-6);
    EXPECT_NEAR(x2, 1, 1e-6);
    EXPECT_NEAR(y2, 0, 1e-6);

    // Outer and inner circle share one polygon record, beginning on the outer circle at 4 / 2 = 2.
    Fill_Graphic_Ring(0, 0, 4, 2);
    EXPECT_TRUE(Starts_With(out.Take(), " 18 66 2.000000 0.000000 1.9")) << out.Take();
}

// Whatever order the corners are given in, the record begins with the x nearer the window's first
// x and the y nearer its second y. For corners (5, 3) and (2, 7) that is (2, 7) in a window rising
// both ways, and (2, 3) once y runs from 10 to 0.
TEST_F(GraphicTest, FilledRectangleCornersFollowTheWindow)
{
    Begin_Graphic(out.Stream(), 0, 0, 10, 10, 1, 1, 0, nullptr);
    out.Take();
    Fill_Graphic_Rectangle(5, 3, 2, 7);
    EXPECT_EQ(out.Take(), " 24  2.000000 7.000000 5.000000 3.000000\n");
    Begin_Graphic(out.Stream(), 0, 10, 10, 0, 1, 1, 0, nullptr);
    out.Take();
    Fill_Graphic_Rectangle(5, 3, 2, 7);
    EXPECT_EQ(out.Take(), " 24  2.000000 3.000000 5.000000 7.000000\n");
    Begin_Graphic(out.Stream(), 10, 0, 0, 10, 1, 1, 0, nullptr);
    out.Take();
    Fill_Graphic_Rectangle(2, 3, 5, 7);
    EXPECT_EQ(out.Take(), " 24  5.000000 7.000000 2.000000 3.000000\n");

    Begin_Graphic(out.Stream(), 0, 0, 10, 10, 1, 1, 0, nullptr);
    out.Take();
    // The hole is no real cut-out: the outer rectangle is filled, the pattern is set to 0 and the
    // inner rectangle is drawn over it. The order of the records therefore decides the picture.
    Fill_Graphic_Frame(0, 0, 10, 10, 2, 2, 8, 8);
    EXPECT_EQ(out.Take(), " 24  0.000000 10.000000 10.000000 0.000000\n 20  0\n"
                          " 24  2.000000 8.000000 8.000000 2.000000\n");
    Fill_Graphic_Frame(0, 0, 10, 10, 0, 2, 8, 8);   /* touches the outer edge: no hole */
    EXPECT_EQ(out.Take(), " 24  0.000000 10.000000 10.000000 0.000000\n 20  0\n");
}

TEST_F(GraphicTest, TextAlignmentCodes)
{
    Begin_Graphic(out.Stream(), 0, 0, 10, 10, 1, 1, 0, nullptr);
    out.Take();
    // Each row holds the third and fourth arguments of Draw_Graphic_Text, in that order, and the
    // alignment code expected in the record.
    struct { int v, h, code; } cases[] = {
        {4, 4, 210}, {0, 1, 204}, {2, 3, 225}, {4, 1, 212}, {4, 3, 209}, {0, 4, 202}, {2, 4, 226},
    };
    for (auto& c : cases) {
        Draw_Graphic_Text(1, 2, c.v, c.h, "%s-%d", "x", 5);
        char expected[100];
        snprintf(expected, sizeof expected, " 9 1.000000 2.000000 1.000000 2.000000 %d \xAEx-5\xAF\n",
                 c.code);
        EXPECT_EQ(out.Take(), expected) << c.v << " " << c.h;
    }
    Draw_Graphic_Text_Vertical(1, 2, "V");
    EXPECT_NE(Records(out.Take(), " 9 ")[0].find(" 466 \xAEV"), std::string::npos);

    /* a long text is cut, never overrun */
    std::string long_text(400, 'a');
    // The text argument is a printf format, so the long string is passed through "%s". Of its 400
    // characters, 254 arrive between the quote bytes.
    Draw_Graphic_Text(0, 0, 4, 4, "%s", long_text.c_str());
    EXPECT_EQ(Quoted(out.Take()), std::string(254, 'a'));
}

TEST_F(GraphicTest, BoxAndCircleLabels)
{
    Begin_Graphic(out.Stream(), 0, 0, 10, 10, 1, 1, 0, nullptr);
    out.Take();
    /* e = 0.8 * 0.25 / 1 = 0.2, w = 0.8 * 2 * e = 0.32 */
    Draw_Graphic_Label(5, 5, 0.25, "12");
    std::string label = out.Take();
    EXPECT_TRUE(Starts_With(label, " 13 0.250000\n 30\n 52\n 20  0\n 24  4.68")) << label;
    EXPECT_EQ(Records(label, " 1  ").size(), 4u);
    EXPECT_EQ(Quoted(Records(label, " 10 ")[0]), "12");

    Draw_Graphic_Circle_Number(5, 5, 0.25, 1, 7);
    std::string circle = out.Take();
    EXPECT_TRUE(Starts_With(circle, " 30\n 52\n 38 0   0\n 20  0\n 4 2\n 18 32")) << circle;
    /* D = 1 * 0.25 * 1.52 * 1.5 = 0.57: first point x = 5 + 0.285 */
    EXPECT_NE(circle.find(" 18 32 5.285000 5.000000"), std::string::npos);
}

/* ---- Dimensions ---- */

static std::string Main_Text(const std::string& text)
{
    std::vector<std::string> r = Records(text, " 10 ");
    return r.empty() ? "<none>" : Quoted(r[0]);
}

static std::string Small_Text(const std::string& text)
{
    std::vector<std::string> r = Records(text, " 3 ");
    return r.empty() ? "<none>" : Quoted(r[0]);
}

TEST_F(GraphicTest, DimensionNumberTexts)
{
    Begin_Graphic(out.Stream(), 0, 0, 3000, 3000, 0.01, 0.01, 0, nullptr);
    out.Take();
    // Plain lengths are rounded to one tenth before they are split: 7.25 becomes 7.3 and reads "7"
    // with a raised "3", and 0.96 becomes 1.0, which carries into the main number and leaves the
    // raised digit blank.
    struct { double length; const char* main; const char* small; } plain[] = {
        {120.04, "120", " "}, {120.4, "120", "4"}, {0.96, "1", " "}, {7.25, "7", "3"},
    };
    for (auto& c : plain) {
        Draw_Graphic_Dimension(0, 0, c.length, 0, 0.2, 0);
        std::string text = out.Take();
        EXPECT_EQ(Main_Text(text), c.main) << c.length;
        EXPECT_EQ(Small_Text(text), c.small) << c.length;
    }

    // The length is divided by 10 and rounded to the nearest half: 1234 gives 123.4, then 123.5;
    // 1238 gives 124; 1231 gives 123. Without flag 16 a value from 100 up is written divided by
    // 100, so 123.5 reads "1.23" with a raised "5", while 99.5 stays "99" and "5".
    struct { int flags; double length; const char* main; const char* small; } scaled[] = {
        {16, 1234, "123", "5"}, {16, 1238, "124", "<none>"}, {16, 1231, "123", "<none>"},
        {0, 1234, "1.23", "5"}, {0, 994, "99", "5"},
    };
    for (auto& c : scaled) {
        Set_Dimension_End_Flags(c.flags);
        Draw_Graphic_Dimension_Scaled(0, 0, 0, c.length, 0, 0.2, 10);
        std::string text = out.Take();
        EXPECT_EQ(Main_Text(text), c.main) << c.length;
        EXPECT_EQ(Small_Text(text), c.small) << c.length;
    }
    // The flags stay set until changed, so they are cleared before the remaining cases.
    Set_Dimension_End_Flags(0);
    // The factor reduces the length to 100 * 0.000001 = 0.0001, too small to be shown, so the call
    // returns 0 and writes nothing at all.
    EXPECT_EQ(Draw_Graphic_Dimension_Factor(0, 0, 100, 0, 0.2, 0.000001, 0), 0);
    EXPECT_EQ(out.Take(), "");

    // Works in hundredths with the same half steps: 2.344 is 234.4, rounded to 234.5 and written
    // "2.34" with a raised "5". Below 1 the whole hundredths stand alone, so 0.455 reads "45" and
    // "5".
    struct { double length; const char* main; const char* small; } metres[] = {
        {0.455, "45", "5"}, {2.344, "2.34", "5"}, {2.341, "2.34", "<none>"},
        {2.348, "2.35", "<none>"}, {0.42, "42", "<none>"},
    };
    for (auto& c : metres) {
        Draw_Graphic_Dimension_Metres(0, 0, c.length, 0, 0.2);
        std::string text = out.Take();
        EXPECT_EQ(Main_Text(text), c.main) << c.length;
        EXPECT_EQ(Small_Text(text), c.small) << c.length;
    }
    Draw_Graphic_Dimension_Metres(0, 0, 0.009, 0, 0.2);
    EXPECT_EQ(out.Take(), "");
}

/* The raised tenth stands behind the main number as the number reads on the
   page (the viewer sets texts upright) and a quarter of the text height
   towards its top, whichever way the line runs and the window's axes point,
   with a gap of a fifth of the text height to the last digit.
   H = 0.2, scales 0.1: main "40" (n = 2), along (0.5 * 2 + 0.2) * 2.1 * 0.2
   = 0.504, across 0.25 * 2.1 * 0.2 = 0.105, both in page units. */
TEST_F(GraphicTest, DimensionTenthBehindTheNumberAsItReads)
{
    // The signs right and up convert a difference between two record positions into page
    // directions. This lets one table of expected offsets serve every window.
    struct Window { double x1, y1, x2, y2, right, up; const char* name; };  /* record axes to page */
    const Window windows[] = {
        {0, 0, 100, 100, 1, -1, "y down the page"},
        {0, 100, 100, 0, 1, 1, "y up the page"},
        {100, 0, 0, 100, -1, -1, "x to the left"},
    };
    struct Line { double x1, y1, x2, y2, right, up; const char* name; };      /* expected offset, page */
    // Each line is 40.4 long, giving main "40" and raised "4". Reversing a line must not change
    // the offset. On the two vertical lines the number reads upwards, so its top points left and
    // the quarter height appears as a negative x.
    const Line lines[] = {
        {10, 10, 50.4, 10, 0.504, 0.105, "left to right"},
        {50.4, 10, 10, 10, 0.504, 0.105, "right to left"},
        {10, 10, 10, 50.4, -0.105, 0.504, "along +y"},
        {10, 50.4, 10, 10, -0.105, 0.504, "along -y"},
    };
    for (const Window& w : windows) {
        Begin_Graphic(out.Stream(), w.x1, w.y1, w.x2, w.y2, 0.1, 0.1, 0, nullptr);
        out.Take();
        for (const Line& l : lines) {
            Draw_Graphic_Dimension(l.x1, l.y1, l.x2, l.y2, 0.2, 0);
            std::string text = out.Take();
            ASSERT_EQ(Main_Text(text), "40") << w.name << ", " << l.name;
            ASSERT_EQ(Small_Text(text), "4") << w.name << ", " << l.name;
            double mx = 0, my = 0, sx = 0, sy = 0;
            ASSERT_EQ(sscanf(Records(text, " 10 ")[0].c_str(), " 10 %lf %lf", &mx, &my), 2);
            ASSERT_EQ(sscanf(Records(text, " 3 ")[0].c_str(), " 3 %lf %lf", &sx, &sy), 2);
            // Only the difference between the two text positions is tested, so the place of the
            // main number along the line is free to change.
            EXPECT_NEAR((sx - mx) * w.right, l.right, 1e-6) << w.name << ", " << l.name;
            EXPECT_NEAR((sy - my) * w.up, l.up, 1e-6) << w.name << ", " << l.name;
        }
    }
}

TEST_F(GraphicTest, DimensionRecordsAndDotEnds)
{
    Begin_Graphic(out.Stream(), 0, 0, 100, 100, 0.1, 0.1, 0, nullptr);
    out.Take();
    /* H = 0.2: the line runs H / sx = 2 beyond each end, strokes 8 up and 4 down */
    Draw_Graphic_Dimension(10, 10, 50, 10, 0.2, 0);
    std::string text = out.Take();
    std::vector<std::string> lines = Records(text, " 1  ");
    ASSERT_GE(lines.size(), 3u);
    // Scaled by 0.1, the line from 10 to 50 becomes 1.0 to 5.0 and is lengthened by 0.2 at both
    // ends. The stroke runs from 1 + 0.8 to 1 - 0.4.
    EXPECT_EQ(lines[0], " 1  0.800000 1.000000 5.200000 1.000000");
    EXPECT_EQ(lines[1], " 1  1.000000 1.800000 1.000000 0.600000");
    EXPECT_TRUE(Starts_With(text, " 30\n 52\n 4 1\n 38 0   0\n 1  ")) << text;
    // The main number's height is 2.1 * 0.2 = 0.42, and the second height, 0.315, is three
    // quarters of it.
    EXPECT_NE(text.find(" 13 0.420000\n 8 6\n"), std::string::npos);
    EXPECT_NE(text.find(" 13 0.315000\n"), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 8), " 31\n 53\n");

    // The dot is a filled circle of 32 points, so with the second end suppressed exactly one such
    // record may appear.
    Set_Dimension_End_Flags(8 | 2);      /* dots, none at the second end */
    Draw_Graphic_Dimension(10, 10, 50, 10, 0.2, 0);
    text = out.Take();
    EXPECT_EQ(Records(text, " 18 32").size(), 1u);
    EXPECT_EQ(Records(text, " 20  0").size(), 1u);

    // A length of 0.001 is too short to draw, but the state is saved and restored all the same,
    // leaving just the four bracket records.
    Draw_Graphic_Dimension(10, 10, 10.001, 10, 0.2, 0);
    EXPECT_EQ(out.Take(), " 30\n 52\n 31\n 53\n");
}

/* A number set beyond an end of a line that is not level is turned with
   the line; its last glyph keeps clear of the end's stroke (0.017 cm wide,
   across the line) by a quarter of the number's height, so that the two do
   not touch on the page. The number's half length from the print font's
   digits, 0.87 of the height each. Records in cm (scale 0.01: the lines
   measure 13 units, the number 0.21 cm high needs more). */
TEST_F(GraphicTest, ATurnedNumberBeyondAnEndKeepsClearOfItsStroke)
{
    struct Line {
        const char* name;
        double dx, dy;                  /* direction, unit length */
    } const LINES[] = {{"up", 0, 1}, {"down", 0, -1}, {"sloping", 0.6, 0.8}};
    for (const Line& l : LINES) {
        Begin_Graphic(out.Stream(), 0, 0, 1000, 1000, 0.01, 0.01, 0, nullptr);
        out.Take();
        const double x1 = 500, y1 = 500, x2 = x1 + 13 * l.dx, y2 = y1 + 13 * l.dy;
        Draw_Graphic_Dimension(x1, y1, x2, y2, 0.1, -2);     /* beyond the first end */
        const std::vector<std::string> texts = Records(out.Take(), " 10 ");
        ASSERT_EQ(texts.size(), 1u) << l.name;
        double ax = 0, ay = 0;
        ASSERT_EQ(std::sscanf(texts[0].c_str(), " 10 %lf %lf", &ax, &ay), 2) << l.name;
        EXPECT_EQ(Quoted(texts[0]), "13") << l.name;
        /* from the end (5, 5 cm) back along the line to the number's middle */
        const double along = -((ax - 5.0) * l.dx + (ay - 5.0) * l.dy);
        // The height is 2.1 * 0.1 = 0.21 and half the two digits 0.1827. The variable stroke holds
        // only half the stroke width, 0.0085, as the stroke is centred on the end. The distance
        // must therefore be at least 0.1827 + 0.0085 + 0.0525 = 0.2437.
        const double height = 0.21, half = 2 * 0.87 * height / 2, stroke = 0.017 / 2;
        EXPECT_GE(along - half - stroke, height / 4) << l.name;
    }
}

// The return value tells how far a crowded number was moved off its place. Successive crowded
// numbers alternate between 2.0 and 3.2 through a toggle kept inside the module, so each
// expectation depends on the calls before it.
TEST_F(GraphicTest, CrowdedDimensionTextsAlternate)
{
    Begin_Graphic(out.Stream(), 0, 0, 100, 100, 1, 1, 0, nullptr);
    /* "1" needs 1 * 2 * H / 1 = 2 > 1.5 */
    EXPECT_EQ(Draw_Graphic_Dimension(0, 0, 1.5, 0, 1, 0), 2.0);
    EXPECT_EQ(Draw_Graphic_Dimension(0, 0, 1.5, 0, 1, 0), 3.2);
    EXPECT_EQ(Draw_Graphic_Dimension(0, 0, 1.5, 0, 1, 0), 2.0);
    EXPECT_EQ(Draw_Graphic_Dimension(0, 0, 50, 0, 1, 0), 0.0);      /* fits: toggle back */
    // Without the reset by the fitting dimension above, this call would be due for 3.2.
    EXPECT_EQ(Draw_Graphic_Dimension(0, 0, 1.5, 0, 1, 0), 2.0);
    // From here on the toggle has no effect: the second of the next two calls would otherwise
    // return 3.2.
    Disable_Dimension_Stagger();
    EXPECT_EQ(Draw_Graphic_Dimension(0, 0, 1.5, 0, 1, 0), 2.0);
    EXPECT_EQ(Draw_Graphic_Dimension(0, 0, 1.5, 0, 1, 0), 2.0);
    /* a side given: placed at that end, nothing moved */
    EXPECT_EQ(Draw_Graphic_Dimension(0, 0, 1.5, 0, 1, 1), 0.0);
}

TEST_F(GraphicTest, PointListOwnsItsBlocks)
{
    PtrArray* list = New_PtrArray(0);
    // The result 1 reports success and is not a count, since the second call returns 1 as well.
    // Each point is stored as a block of two doubles, x then y.
    ASSERT_EQ(Add_Graphic_Point(list, 1.5, -2), 1);
    ASSERT_EQ(Add_Graphic_Point(list, 3, 4), 1);
    ASSERT_EQ(Count_PtrArray(list), 2);
    double* p = (double*)Get_PtrArray_Item(list, 1);
    EXPECT_EQ(p[0], 3);
    EXPECT_EQ(p[1], 4);
    for (int i = 0; i < Count_PtrArray(list); i++) {
        void* item = Get_PtrArray_Item(list, i);
        // The blocks are released before the array, because the array holds the only pointers to
        // them.
        Free_Memory(&item);
    }
    Free_PtrArray(list);
}

/* ---- Plot file ---- */

TEST_F(GraphicTest, PlotStateWithoutAFile)
{
    Begin_Graphic(out.Stream(), 0, 0, 10, 10, 1, 1, 0, nullptr);
    Set_Plot_Pen(100);
    EXPECT_EQ(Get_Plot_Pen(), 41);
    Set_Plot_Pen(-4);
    EXPECT_EQ(Get_Plot_Pen(), 0);
    EXPECT_EQ(Set_Plot_Filling(100), 17);
    EXPECT_EQ(Set_Plot_Filling(-3), -1);
    Set_Plot_Line_Type(9);
    EXPECT_EQ(Get_Plot_Line_Type(), 3);
    Set_Plot_Font(-1);
    EXPECT_EQ(Get_Plot_Font(), 0);
    EXPECT_EQ(Close_Plot_File(), 0);
    // The filling belongs to the module and is not part of a block, so it is put back for the
    // tests that follow.
    Set_Plot_Filling(0);
}

TEST_F(GraphicTest, PlotFileMirrorsADownwardWindow)
{
    StreamCapture plot;
    FILE* plot_stream = plot.Stream();
    // The window runs from y = 12 down to 7, so the plot file gets each y as 12 + 7 - y: 10
    // becomes 9, and 4 becomes 15.
    Begin_Graphic(out.Stream(), 0, 12, 10, 7, 1, 1, 0, nullptr);
    Open_Plot_File(plot_stream, 0, 12, 10, 7, 1, 0, "Bild %d", 1);
    std::string header = plot.Take();
    EXPECT_TRUE(Starts_With(header, "qelt-Bildschau (1.0)A\nBild 1\n10.000000 5.000000\n0\n\n*TAB")) << header;
    EXPECT_EQ(header.substr(header.size() - 42),
              "*EOT\n\n*ENTITIES\n-setcoorsys 0\n-setlayer 0\n");

    Draw_Graphic_Line(0, 10, 5, 4);        /* mirror sum 19 */
    EXPECT_EQ(plot.Take(), "-line @1 ( @1 0.000000 9.000000 ) #2 0 0 1 0.0\n"
                           "-point @2 5.000000 15.000000\n");
    Draw_Graphic_Text_Centered(1, 2, "ab");
    // The literal is split after \xAE because a hex escape takes in every hex digit that follows,
    // and "a" and "b" would become part of it. The same split appears before "Fc", "Folie" and
    // "1r".
    EXPECT_EQ(plot.Take(), "-text / 1 3 0 2 1 5 1.000000 17.000000 0. 1.2 0. 0.\n    \xAE" "ab\xAF\n");
    // Filling -1 suppresses filled shapes entirely, whereas 0 and above select an entry.
    Set_Plot_Filling(-1);
    Fill_Graphic_Circle(1, 1, 1);
    EXPECT_EQ(plot.Take(), "");
    Set_Plot_Filling(2);
    Fill_Graphic_Rectangle(0, 8, 2, 9);
    // The corner numbers go on from one edge to the next, and the last edge points back to #3, the
    // first corner, which closes the area. The y values 8 and 9 are mirrored to 11 and 10.
    EXPECT_EQ(plot.Take(), "-area / 0 2\n 4 0 ( @2 ( @3 0.000000 10.000000 ) #4 0 0 0 0.0 ) "
                           "0 ( @3 ( @4 0.000000 11.000000 ) #5 0 0 0 0.0 ) "
                           "0 ( @4 ( @5 2.000000 11.000000 ) #6 0 0 0 0.0 ) "
                           "0 ( @5 ( @6 2.0000 10.0000 ) #3 0 0 0 0.0 )\n");
    plot.Release();
    EXPECT_EQ(Close_Plot_File(), 0);
    Set_Plot_Filling(0);
}

// Counts the pen rows between the two section names, so that the number declared after -pens can
// be checked against the rows really written. The -pens name must be present, otherwise substr
// throws.
static int Count_Pen_Lines(const std::string& header)
{
    size_t a = header.find("-pens");
    size_t b = header.find("-linetypes");
    int count = 0;
    for (const std::string& line : Split_Lines(header.substr(a, b - a))) {
        int pen, colour;
        double width;
        char rest;
        // A result of exactly 3 means pen, width and colour were read and nothing followed. The %c
        // would make it 4 if the row carried more text, and the heading row fails at the first
        // number.
        if (sscanf(line.c_str(), " %d  %lf %d%c", &pen, &width, &colour, &rest) == 3)
            count++;
    }
    return count;
}

// The colour and grey headers are separate tables with their own spacing and number formats, such
// as "1.0 " against "1.00", so each is matched by its own exact text.
TEST_F(GraphicTest, PlotHeaderTables)
{
    StreamCapture colour, grey;
    Write_Plot_Header(colour.Stream(), "T", 0, 0, 1, 1);
    Write_Plot_Header_Grey(grey.Stream(), "T", 0, 0, 1, 1);
    std::string c = colour.Text(), g = grey.Text();
    EXPECT_NE(c.find("-pens 42\n 0  0.180000 0\n"), std::string::npos);
    EXPECT_EQ(Count_Pen_Lines(c), 42);
    EXPECT_NE(g.find("-pens 43\n"), std::string::npos);
    EXPECT_EQ(Count_Pen_Lines(g), 43);
    // The grey table has one pen more than the colour table, number 42, and this also pins it as
    // the last row before the line types.
    EXPECT_NE(g.find(" 42  0.0001 5\n\n-linetypes 5\n"), std::string::npos);
    EXPECT_NE(c.find(" 0 \xAE 0.18  normal  \xAF 0 0 1.800000 0.700000 3.000000 0.000000 1\n"),
              std::string::npos);
    EXPECT_NE(c.find(" 11 \xAE 1.0   kursiv  \xAF 0 1 10.000000 0.700000 3.000000 15.000000 1\n"),
              std::string::npos);
    EXPECT_NE(g.find("  0 \xAE 0.18  normal  \xAF 0 0  1.800000"), std::string::npos);
    EXPECT_NE(g.find(" 11 \xAE 1.00  kursiv  \xAF 0 1 10.000000"), std::string::npos);
    EXPECT_NE(c.find("-fillings 18\n 0 -45.000000 1   0 1.000000 6 0\n"), std::string::npos);
    EXPECT_NE(g.find("-fillings 8\n 0 00.0 1 0 0.20000 2 0\n"), std::string::npos);
    EXPECT_NE(c.find(" 2 \xAE" "Folie 3\xAF 1 1 \xAEVermaßung\xAF\n"), std::string::npos);
}

/* ---- Axes and force arrows ---- */

TEST_F(GraphicTest, ForceArrowAlongY)
{
    Begin_Graphic(out.Stream(), 0, 0, 100, 100, 0.1, 0.1, 0, nullptr);
    out.Take();
    /* m = 0.15 * 40 = 6: head base y 26, tail y 60, label y 60 + 9 */
    Draw_Graphic_Force_Arrow_Y(10, 20, 40, "Fc");
    EXPECT_EQ(out.Take(), " 30\n 52\n 4 2\n 38 0   0\n 20  55\n"
                          " 1  1.000000 2.600000 1.000000 6.000000\n"
                          " 18 3 1.000000 2.000000 1.300000 2.600000 0.700000 2.600000 \n"
                          " 13 0.220000\n 8 6\n 14 0.000000 0\n"
                          " 10 1.000000 6.900000 1.000000 6.900000 210 \xAE" "Fc\xAF\n"
                          " 31\n 53\n");
    /* a window running down negates the length; filling off: no head */
    Begin_Graphic(out.Stream(), 0, 100, 100, 0, 0.1, 0.1, 0, nullptr);
    Set_Graphic_Fill_Switch(0);
    out.Take();
    // The length becomes -40 and m becomes -6, so the shaft runs from 10 - 6 = 4 to 10 - 40 = -30,
    // written as 0.4 and -3.0. The null label leaves out all text records.
    Draw_Graphic_Force_Arrow_X(10, 20, 40, nullptr);
    EXPECT_EQ(out.Take(), " 30\n 52\n 4 2\n 38 0   0\n 20  0\n"
                          " 1  0.400000 2.000000 -3.000000 2.000000\n 31\n 53\n");
}

TEST_F(GraphicTest, InclinedForceArrowLabelPlaces)
{
    Begin_Graphic(out.Stream(), 0, 0, 100, 100, 1, 1, 0, nullptr);
    out.Take();
    Draw_Graphic_Force_Arrow(5, 5, -PI / 2, 3, 1, 0.5, 2, 0.3, "F");
    std::string down = out.Take();
    // A negative angle is brought up by a full turn, so -pi/2 and 3 pi/2 must give identical
    // output, label included.
    Draw_Graphic_Force_Arrow(5, 5, 3 * PI / 2, 3, 1, 0.5, 2, 0.3, "F");
    EXPECT_EQ(out.Take(), down);
    EXPECT_NE(Records(down, " 10 ")[0].find(" 202 "), std::string::npos);

    // The label's alignment follows the direction of the arrow. The entry just past 7 pi/4 already
    // counts as pointing right, like 0. The entry 5 pi/2 is expected to give 212 and not the 226
    // of pi/2, so a turn above 2 pi is not taken off here.
    struct { double angle; int code; } cases[] = {
        {0, 212}, {PI / 2, 226}, {PI, 209}, {7 * PI / 4 + 0.01, 212}, {5 * PI / 2, 212},
    };
    for (auto& c : cases) {
        Draw_Graphic_Force_Arrow(5, 5, c.angle, 3, 1, 0.5, 0, 0.3, "F");
        std::string text = out.Take();
        char code[8];
        // The blanks on both sides make the code match as a whole field and not as part of another
        // number.
        snprintf(code, sizeof code, " %d ", c.code);
        EXPECT_NE(Records(text, " 10 ")[0].find(code), std::string::npos) << c.angle;
        EXPECT_EQ(Records(text, " 1  ").size(), 3u);
    }
    /* head style 3: only the bracket and the label */
    Draw_Graphic_Force_Arrow(5, 5, 0, 3, 1, 0.5, 3, 0.3, "F");
    std::string none = out.Take();
    EXPECT_EQ(Records(none, " 1  ").size(), 0u);
    EXPECT_EQ(Records(none, " 18").size(), 0u);
    EXPECT_EQ(Records(none, " 10 ").size(), 1u);
    /* the extra text angle comes back after the label */
    Set_Graphic_Text_Angle(0.3);
    Draw_Graphic_Force_Arrow(5, 5, 0, 3, 1, 0.5, 1, 0.3, "F");
    EXPECT_DOUBLE_EQ(Get_Graphic_Text_Angle(), 0.3);
    // Head style 1 draws one line more than style 0, which gave three in the loop above.
    EXPECT_EQ(Records(out.Take(), " 1  ").size(), 4u);

    Draw_Graphic_Moment_Arrow(0, 0, 2, 0, PI / 2, 0.5, 0.3, 2, 0.3, nullptr);
    EXPECT_EQ(Records(out.Take(), " 18").size(), 0u);
}

TEST_F(GraphicTest, AxesLabelsAndSubscripts)
{
    Begin_Graphic(out.Stream(), 0, 0, 100, 100, 1, 1, 0, nullptr);
    out.Take();
    /* t = 0.18, l = 1: C = tip + (w * t / 2, t) for axis 1, (t, t) for axis 2 */
    Draw_Graphic_Axes(0, 0, "y", "z", 1, 0);
    std::string text = out.Take();
    std::vector<std::string> texts = Records(text, " 9 ");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], " 9 1.090000 0.180000 1.090000 0.180000 210 \xAEy\xAF");
    EXPECT_EQ(texts[1], " 9 0.180000 1.180000 0.180000 1.180000 210 \xAEz\xAF");
    EXPECT_TRUE(Starts_With(text, " 30\n 52\n 4 4\n 38 0   0\n 20  55")) << text;

    /* "z" with subscript "1r": w = 1 + 0.8 * 2 = 2.6, C.x = 1 + 2.6 * 0.09 */
    Draw_Graphic_Axes(0, 0, "z\xCE\\1r", "z\xCE\\1", 1, 0);
    text = out.Take();
    texts = Records(text, " 9 ");
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0], " 9 1.189000 0.180000 1.189000 0.180000 212 \xAEz\xAF");
    EXPECT_EQ(texts[1], " 9 1.234000 0.135000 1.234000 0.135000 209 \xAE" "1r\xAF");
    EXPECT_EQ(texts[2], " 9 0.180000 1.180000 0.180000 1.180000 210 \xAEz\xAF");
    EXPECT_NE(text.find(" 7 3\n 9 1.234"), std::string::npos);

    // An empty label still writes its text record, with nothing between the quote bytes, so the
    // first record belongs to axis 1.
    Draw_Graphic_Axes(0, 0, "", "z", 1, 0);
    EXPECT_EQ(Quoted(Records(out.Take(), " 9 ")[0]), "");

    // The switch is tested before anything is written: not even the save and restore records
    // appear.
    Set_Graphic_Axes_Switch(0);
    Draw_Graphic_Axes(0, 0, "y", "z", 1, 0);
    EXPECT_EQ(out.Take(), "");
}

}  // namespace
}  // namespace itools_iprlplot_test
