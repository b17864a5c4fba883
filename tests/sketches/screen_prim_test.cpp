/*
 * Checks the figures of the screen drawing functions by the pixel-level calls they make, not by
 * looking at pixels. Each test draws, then reads the recorded calls back by name: pxFill for
 * filled polygons, pxTkLn for outline edges, pxRect for the bolt shank, with the colour each was
 * made in. Mark() starts a new stretch of the record, so it has to come before the next figure or
 * the counts include earlier calls. The expected points are worked out by hand from the rounding
 * and truncation rules, and nearly every figure ends with a check that the drawing colour is the
 * same as before.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "sketches/screen_calls.h"
#include "sketches/screen_prim.h"

namespace sketches_screen_prim_test {
namespace {

namespace {

const double PI = 3.14159265358979323846;

// Holds a recorded line as {x0, y0, x1, y1, width} or the extents of a fill as {x0, y0, x1, y1},
// depending on where it is compared.
typedef std::vector<int> V;

// Adds nothing of its own: it gives these tests their suite name and takes the recording helpers
// from ScreenCalls.
class ScreenPrim : public ScreenCalls {};

/* ---- turning points ---- */

TEST_F(ScreenPrim, TurnsUseFixedValuesNearQuarterTurns)
{
    // The angle is in radians, (x, y) is the point before the turn and (ex, ey) after it. Screen y
    // grows downward, so a positive angle turns (10, 0) up to (0, -10).
    struct Case { double angle; int x, y, ex, ey; const char* what; };
    /* x' = cx + RP(dx c + dy s), y' = cy + RP(dy c - dx s) about (0, 0) */
    static const Case CASES[] = {
        {1.5705, 10, 0, 0, -10, "within 0.001 of pi/2"},
        {1.5705, 10000, 0, 0, -10000, "fixed cos: cos(1.5705) 10000 would give x 3"},
        {PI, 10, 0, -10, 0, "pi"},
        {3 * PI / 2, 10, 0, 0, 10, "3 pi/2"},
        {2 * PI, 10, 0, 10, 0, "2 pi by cos and sin"},
        {0.0, 10, 3, 10, 3, "no turn"},
        {PI / 4, 10, 0, 7, -7, "RP(10 cos 45) = RP(7.07) = 7"},
        {-PI / 2, 10, 0, 0, 10, "negative angles by cos and sin"},
    };
    // The points are turned in place, so every case needs fresh arrays. For -pi/2 the sine is -1
    // and the cosine about 0: x' = RP(0) = 0 and y' = RP(0 - 10 * -1) = 10.
    for (const Case& c : CASES) {
        int x[1] = {c.x}, y[1] = {c.y};
        Rotate_Screen_Points(0, 0, x, y, 1, c.angle);
        EXPECT_EQ(x[0], c.ex) << c.what;
        EXPECT_EQ(y[0], c.ey) << c.what;
    }
    /* about another centre, four and one point */
    int qx[4] = {110, 100, 90, 100}, qy[4] = {50, 40, 50, 60};
    // Offsets from the centre turn by (dx, dy) -> (dy, -dx). (110, 50) is (10, 0) away and goes to
    // (0, -10), that is (100, 40); (100, 60) is (0, 10) away and goes to (110, 50).
    Rotate_Four_Screen_Points(100, 50, qx, qy, PI / 2);
    EXPECT_EQ(qx[0], 100);
    EXPECT_EQ(qy[0], 40);
    EXPECT_EQ(qx[1], 90);
    EXPECT_EQ(qy[1], 50);
    EXPECT_EQ(qx[3], 110);
    EXPECT_EQ(qy[3], 50);
    int px = 100, py = 50;
    // The point is the centre itself, so its offset is (0, 0) and an ordinary angle such as 1.0
    // must leave it exactly where it is.
    Rotate_One_Screen_Point(100, 50, &px, &py, 1.0);
    EXPECT_EQ(px, 100);
    EXPECT_EQ(py, 50);
    int ox = 130, oy = 50;
    Rotate_One_Screen_Point(100, 50, &ox, &oy, PI);
    EXPECT_EQ(ox, 70);
    EXPECT_EQ(oy, 50);
    /* a count of 0 changes nothing */
    int zx[1] = {10}, zy[1] = {0};
    Rotate_Screen_Points(0, 0, zx, zy, 0, PI);
    EXPECT_EQ(zx[0], 10);
    EXPECT_EQ(zy[0], 0);
    // Turning points is pure arithmetic: none of the calls above may touch the screen, not even to
    // query the colour.
    EXPECT_TRUE(Since().empty());
}

/* ---- plain figures ---- */

TEST_F(ScreenPrim, LineAndRectangle)
{
    Draw_Line(1, 2, 30, 40, RED, 2);
    // This must be an ASSERT: the next lines index element 0, which would be out of range if no
    // line had been drawn.
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_EQ(Lines()[0], V({1, 2, 30, 40, 2}));
    EXPECT_EQ(Named("pxTkLn")[0].colour, RED);
    // A figure sets its own drawing colour, so the one in force before has to be back afterwards.
    // The text only labels a failure.
    Expect_Colour_Kept("line");

    Mark();
    Draw_Line(1, 2, 30, 40, RED, -1);                   /* negative width: nothing */
    Draw_Line(1, 2, 30, 40, -1, 1);                     /* negative colour: nothing */
    EXPECT_TRUE(Lines().empty());
    // One colour query for each of the two calls: a line that is left out still goes through the
    // saving of the colour.
    EXPECT_EQ(Named("pxQFgc").size(), 2u);
    Expect_Colour_Kept("line left out");

    Mark();
    Draw_Rect(10, 20, 50, 60, RED, 1, -1);              /* outline -1: the fill alone */
    ASSERT_EQ(Named("pxFill").size(), 1u);
    // The corners run (x1, y1), (x1, y2), (x2, y2), (x2, y1), so down the left side first. The
    // outline below follows the same order.
    EXPECT_EQ(Fill_Points(Named("pxFill")[0]), Pts({{10, 20}, {10, 60}, {50, 60}, {50, 20}}));
    EXPECT_EQ(Named("pxFill")[0].colour, RED);
    EXPECT_TRUE(Lines().empty());
    Expect_Colour_Kept("rectangle filled");

    Mark();
    Draw_Rect(10, 20, 50, 60, -1, 1, UI_BLACK);         /* no fill, four edges in order */
    EXPECT_TRUE(Named("pxFill").empty());
    // Four separate edges, each starting where the last one ended; the fourth returns to (10, 20)
    // and closes the outline.
    EXPECT_EQ(Lines(), std::vector<V>({{10, 20, 10, 60, 1}, {10, 60, 50, 60, 1},
                                       {50, 60, 50, 20, 1}, {50, 20, 10, 20, 1}}));
    EXPECT_EQ(Named("pxTkLn")[3].colour, UI_BLACK);
    Expect_Colour_Kept("rectangle outlined");
}

TEST_F(ScreenPrim, PolygonsOfEveryCount)
{
    // One zigzag of eight points serves every polygon here. A figure with n corners uses the first
    // n and must ignore the rest.
    const int x[8] = {0, 10, 20, 30, 40, 50, 60, 70}, y[8] = {5, 0, 5, 0, 5, 0, 5, 0};
    Draw_Polygon(3, x, y, RED, 2, UI_BLACK);
    ASSERT_EQ(Named("pxFill").size(), 1u);
    EXPECT_EQ(Fill_Points(Named("pxFill")[0]), Pts({{0, 5}, {10, 0}, {20, 5}}));
    EXPECT_EQ(Named("pxFill")[0].colour, RED);
    // Three points give three edges, the last one from point 2 back to point 0. The fill takes the
    // first colour and the edges the second.
    EXPECT_EQ(Lines(), std::vector<V>({{0, 5, 10, 0, 2}, {10, 0, 20, 5, 2}, {20, 5, 0, 5, 2}}));
    EXPECT_EQ(Named("pxTkLn")[0].colour, UI_BLACK);
    Expect_Colour_Kept("polygon");

    // width is the expected edge width, not an argument: Draw_Octagon takes none. The lambdas
    // capture x and y by reference, which works because both arrays outlive the loop.
    struct Case { int count; std::function<void()> draw; int width; const char* what; };
    const Case CASES[] = {
        {4, [&] { Draw_Quad(x, y, RED, 1, UI_BLACK); }, 1, "quad"},
        {6, [&] { Draw_Hexagon(x, y, RED, 3, UI_BLACK); }, 3, "hexagon"},
        {8, [&] { Draw_Octagon(x, y, RED, UI_BLACK); }, 1, "octagon, always 1 pixel"},
    };
    for (const Case& c : CASES) {
        Mark();
        c.draw();
        ASSERT_EQ(Named("pxFill").size(), 1u) << c.what;
        // The first argument recorded for pxFill is its number of points.
        EXPECT_EQ(Named("pxFill")[0].args[0], c.count) << c.what;
        ASSERT_EQ((int)Lines().size(), c.count) << c.what;
        // The closing edge shows that the right number of points was used: for the hexagon it runs
        // from point 5, (50, 0), to point 0, (0, 5), with width 3.
        EXPECT_EQ(Lines().back(), V({x[c.count - 1], y[c.count - 1], x[0], y[0], c.width})) << c.what;
        Expect_Colour_Kept(c.what);
    }
    Mark();
    Draw_Octagon(x, y, -1, UI_BLACK);                   /* no fill, still outlined */
    EXPECT_TRUE(Named("pxFill").empty());
    EXPECT_EQ(Lines().size(), 8u);
    Mark();
    Draw_Hexagon(x, y, RED, -1, UI_BLACK);              /* negative width: fill only */
    EXPECT_EQ(Named("pxFill").size(), 1u);
    EXPECT_TRUE(Lines().empty());
    Expect_Colour_Kept("hexagon without outline");
}

TEST_F(ScreenPrim, PolygonWithoutPointsDrawsNothingButKeepsTheColour)
{
    const int x[3] = {0, 10, 20}, y[3] = {0, 10, 0};
    for (int n : {0, -3}) {
        Mark();
        Draw_Polygon(n, x, y, RED, 1, UI_BLACK);
        EXPECT_TRUE(Named("pxFill").empty()) << n;
        EXPECT_TRUE(Lines().empty()) << n;
        // Even without points the colour is queried once. A circle of radius 0 differs: it returns
        // before any px call.
        EXPECT_EQ(Named("pxQFgc").size(), 1u) << n;
        Expect_Colour_Kept("no points");
    }
}

TEST_F(ScreenPrim, CircleAndHexagonHeadCorners)
{
    /* (cx + RP(10 sin(k pi/8)), cy + RP(10 cos(k pi/8))): 10 sin 22.5° = 3.83 -> 4,
       10 cos 22.5° = 9.24 -> 9, 10 sin 45° = 7.07 -> 7 */
    Draw_Circle(100, 100, 10, RED, 1, UI_BLACK);
    // The circle is a polygon of 16 corners. It starts straight below the centre at (100, 110) and
    // goes first towards +x. Offsets round alike on both sides: 9.24 gives 109 and -9.24 gives 91.
    ASSERT_EQ(Named("pxFill").size(), 1u);
    EXPECT_EQ(Fill_Points(Named("pxFill")[0]),
              Pts({{100, 110}, {104, 109}, {107, 107}, {109, 104}, {110, 100}, {109, 96}, {107, 93},
                   {104, 91}, {100, 90}, {96, 91}, {93, 93}, {91, 96}, {90, 100}, {91, 104},
                   {93, 107}, {96, 109}}));
    EXPECT_EQ(Lines().size(), 16u);
    // Edge 15 closes the circle, from the last corner back to the first.
    EXPECT_EQ(Lines()[15], V({96, 109, 100, 110, 1}));
    Expect_Colour_Kept("circle");

    /* six corners k pi/3: 10 sin 60° = 8.66 -> 9, 10 cos 60° = 5 */
    Mark();
    Draw_Hex_Head_Top_View(100, 100, 10, RED, 1, UI_GREY);
    ASSERT_EQ(Named("pxFill").size(), 1u);
    EXPECT_EQ(Fill_Points(Named("pxFill")[0]),
              Pts({{100, 110}, {109, 105}, {109, 95}, {100, 90}, {91, 95}, {91, 105}}));
    EXPECT_EQ(Named("pxTkLn")[0].colour, UI_GREY);
    Expect_Colour_Kept("hexagon head");

    /* a radius of 0 or less: no px call at all */
    Mark();
    // Both calls share one stretch of the record, so the empty result below covers the zero and
    // the negative radius together.
    Draw_Circle(100, 100, 0, RED, 1, UI_BLACK);
    Draw_Hex_Head_Top_View(100, 100, -2, RED, 1, UI_BLACK);
    EXPECT_TRUE(Since().empty());
}

/* ---- triangles ---- */

TEST_F(ScreenPrim, WedgesAndCornerTriangles)
{
    /* start 45°, sweep 90°, y upward: (50 + RP(7.07), 50 - RP(7.07)), then 135° */
    Draw_Wedge(50, 50, 10, PI / 4, PI / 2, RED, 1, UI_BLACK);
    ASSERT_EQ(Named("pxFill").size(), 1u);
    EXPECT_EQ(Fill_Points(Named("pxFill")[0]), Pts({{50, 50}, {57, 43}, {43, 43}}));
    // The edges are not drawn as one loop: both sides start at the centre, first to the start
    // corner, then to the end corner, and the far edge comes last.
    EXPECT_EQ(Lines(), std::vector<V>({{50, 50, 57, 43, 1}, {50, 50, 43, 43, 1}, {57, 43, 43, 43, 1}}));
    Expect_Colour_Kept("wedge");

    // The quadrants count counter-clockwise on the screen from right-and-up. With a leg of 9 about
    // (50, 50), quadrant 0 reaches (59, 50) and (50, 41); each next quadrant starts with the
    // corner that ended the one before.
    struct Case { int quadrant; Pts points; };
    static const Case CASES[] = {
        {0, {{50, 50}, {59, 50}, {50, 41}}},
        {1, {{50, 50}, {50, 41}, {41, 50}}},
        {2, {{50, 50}, {41, 50}, {50, 59}}},
        {3, {{50, 50}, {50, 59}, {59, 50}}},
    };
    for (const Case& c : CASES) {
        Mark();
        Draw_Corner_Triangle(50, 50, 9, c.quadrant, RED, -1, UI_BLACK);
        ASSERT_EQ(Named("pxFill").size(), 1u) << c.quadrant;
        EXPECT_EQ(Fill_Points(Named("pxFill")[0]), c.points) << c.quadrant;
        EXPECT_TRUE(Lines().empty());
        Expect_Colour_Kept("corner triangle");
    }
    Mark();
    // Quadrants run from 0 to 3. Any fill or line for 4 would be wrong, but the colour is still
    // queried once and kept.
    Draw_Corner_Triangle(50, 50, 9, 4, RED, 1, UI_BLACK);
    EXPECT_TRUE(Named("pxFill").empty());
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(Named("pxQFgc").size(), 1u);
    Expect_Colour_Kept("quadrant 4");
}

TEST_F(ScreenPrim, RotatedCornerRectangleAndBand)
{
    // flag chooses the third corner. The second is always (-6, 4) from the right-angle tip at (20,
    // 20) before turning; flag 0 adds the point straight below, (0, 4), and flag 1 the point
    // straight beside, (-6, 0).
    struct Case { int flag; double angle; Pts points; const char* what; };
    static const Case CASES[] = {
        {0, 0.0, {{20, 20}, {14, 24}, {20, 24}}, "flag 0"},
        {1, 0.0, {{20, 20}, {14, 24}, {14, 20}}, "flag 1"},
        /* (-6, 4) and (0, 4) from the corner, a quarter turn on: (4, 6) and (4, 0) */
        {0, PI / 2, {{20, 20}, {24, 26}, {24, 20}}, "turned"},
    };
    for (const Case& c : CASES) {
        Mark();
        Draw_Rotated_Corner(20, 20, 6, 4, c.angle, c.flag, RED, UI_BLACK);
        ASSERT_EQ(Named("pxFill").size(), 1u) << c.what;
        EXPECT_EQ(Fill_Points(Named("pxFill")[0]), c.points) << c.what;
        ASSERT_EQ(Lines().size(), 3u) << c.what;
        // The function has no width argument, so its outline is expected to be 1 pixel wide.
        EXPECT_EQ(Lines()[2][4], 1) << c.what;
        EXPECT_EQ(Named("pxTkLn")[0].colour, UI_BLACK) << c.what;
        Expect_Colour_Kept(c.what);
    }
    /* a negative colour never reaches pxFgc: that part is left out */
    Mark();
    Draw_Rotated_Corner(20, 20, 6, 4, 0.0, 0, RED, -1);
    EXPECT_EQ(Named("pxFill").size(), 1u);
    EXPECT_TRUE(Lines().empty());
    Expect_Colour_Kept("corner without outline");

    Mark();
    // The first two arguments are the centre, the next two the full width and height. The corners
    // go (+, +), (+, -), (-, -), (-, +) before the turn; (10, -5) for example becomes (-5, -10),
    // which is (95, 90).
    Draw_Rect_Rotated(100, 100, 20, 10, PI / 2, RED, 1, UI_BLACK);
    ASSERT_EQ(Named("pxFill").size(), 1u);
    /* (110, 105) is (10, 5) from the centre: a quarter turn gives (5, -10) */
    EXPECT_EQ(Fill_Points(Named("pxFill")[0]), Pts({{105, 90}, {95, 90}, {95, 110}, {105, 110}}));
    Expect_Colour_Kept("rectangle turned");

    Mark();
    // A band between (0, 0) and (100, 0). At each end it takes half of 8 and half of 6 as an
    // offset, first subtracted and then added: (0 - 4, 0 - 3) and (0 + 4, 0 + 3).
    Draw_Band(0, 0, 100, 0, 8, 6, RED, 1, UI_BLACK);
    ASSERT_EQ(Named("pxFill").size(), 1u);
    EXPECT_EQ(Fill_Points(Named("pxFill")[0]), Pts({{-4, -3}, {96, -3}, {104, 3}, {4, 3}}));
    Expect_Colour_Kept("band");
}

TEST_F(ScreenPrim, SlottedHole)
{
    // The distance 9 is smaller than the radius 10, so nothing is filled. A radius of 0, tested
    // next, goes further and makes no px call at all.
    Draw_Slotted_Hole(0, 0, 10, 9, 0.0, RED, 1, UI_BLACK);      /* r > d */
    EXPECT_TRUE(Named("pxFill").empty());
    Expect_Colour_Kept("r above d");
    Mark();
    Draw_Slotted_Hole(0, 0, 0, 40, 0.0, RED, 1, UI_BLACK);
    EXPECT_TRUE(Since().empty());

    /* e = 20: (e + RP(10 sin(k pi/8)), RP(10 cos(k pi/8))) for k = 0..8, the point
       40 to the left of the last one, then k = 9..16 about (-e, 0) */
    const Pts slot = {{20, 10}, {24, 9}, {27, 7}, {29, 4}, {30, 0}, {29, -4}, {27, -7}, {24, -9},
                      {20, -10}, {-20, -10}, {-24, -9}, {-27, -7}, {-29, -4}, {-30, 0}, {-29, 4},
                      {-27, 7}, {-24, 9}, {-20, 10}};
    Mark();
    Draw_Slotted_Hole(0, 0, 10, 40, 0.0, RED, 1, UI_BLACK);
    ASSERT_EQ(Named("pxFill").size(), 1u);
    EXPECT_EQ(Fill_Points(Named("pxFill")[0]), slot);
    // Nine corners for each rounded end make 18 edges. The two straight sides are the edge between
    // the ends and the closing edge.
    EXPECT_EQ(Lines().size(), 18u);
    Expect_Colour_Kept("slot");

    /* 10 degrees, truncated: (30, 0) -> (trunc(30 cos 10°), trunc(-30 sin 10°))
       = (trunc(29.54), trunc(-5.21)) = (29, -5) */
    Mark();
    // The angle here is in degrees, while the turns above take radians.
    Draw_Slotted_Hole(200, 100, 10, 40, 10.0, RED, 1, UI_BLACK);
    Pts turned = Fill_Points(Named("pxFill")[0]);
    // Only the offset is truncated, before the centre is added: trunc(-5.21) = -5 gives y 95,
    // whereas truncating 94.79 would give 94. Rounding would also show, as 29.54 would become 30.
    EXPECT_EQ(turned[4], Pt(200 + 29, 100 - 5));
    /* (20, 10) -> (trunc(20 cos 10° + 10 sin 10°), trunc(10 cos 10° - 20 sin 10°))
       = (trunc(21.43), trunc(6.37)) */
    EXPECT_EQ(turned[0], Pt(200 + 21, 100 + 6));
    Expect_Colour_Kept("slot turned");
}

/* ---- bolts ---- */

TEST_F(ScreenPrim, BoltEndAndHexagonBodies)
{
    // h carries a sign. In the expected points the shoulder lies at x = 180 - h for orientations 0
    // and 2 and at y = 100 + h for 1 and 3, and the chamfer goes 3 further the same way: 180 - 8 =
    // 172, then 169.
    struct Case { int orientation, h; Pts points; const char* what; };
    /* s = 20: d = 10, chamfer c = 3 s / 20 = 3 */
    static const Case CASES[] = {
        {0, 8, {{180, 90}, {172, 90}, {169, 93}, {169, 107}, {172, 110}, {180, 110}}, "along -x"},
        {2, -8, {{180, 90}, {188, 90}, {191, 93}, {191, 107}, {188, 110}, {180, 110}}, "along +x"},
        {1, 8, {{170, 100}, {170, 108}, {173, 111}, {187, 111}, {190, 108}, {190, 100}}, "along +y"},
        {3, -8, {{170, 100}, {170, 92}, {173, 89}, {187, 89}, {190, 92}, {190, 100}}, "along -y"},
    };
    for (const Case& c : CASES) {
        Mark();
        Draw_Bolt_End_Side_View(180, 100, 20, c.h, c.orientation, RED, 1, UI_BLACK);
        ASSERT_EQ(Named("pxFill").size(), 1u) << c.what;
        EXPECT_EQ(Fill_Points(Named("pxFill")[0]), c.points) << c.what;
        EXPECT_EQ(Named("pxTkLn")[0].colour, UI_BLACK) << c.what;
        Expect_Colour_Kept(c.what);
    }
    Mark();
    Draw_Bolt_End_Side_View(180, 100, 20, 8, 0, RED, -1, UI_BLACK);  /* outlined in the fill colour */
    // A negative width does not drop the outline here, as it does for polygons: the edges are
    // drawn 1 pixel wide in the fill colour.
    EXPECT_EQ(Named("pxTkLn")[0].colour, RED);
    EXPECT_EQ(Lines()[0][4], 1);

    /* D = 34: h = 17, v = 34 / 12 = 2; p1 9, p2 2, p3 0 (a head) */
    Mark();
    Draw_Hex_Side_View(303, 100, 9, 2, 0, 34, 0, RED, 1, UI_BLACK);
    // The body spans 100 -+ 17 = 83..117. From x 303 it runs p1 = 9 to 312, then bevels by p2 = 2
    // to 314 while each side moves in by v = 2. With p3 = 0 the face at 303 has no bevel.
    ASSERT_EQ(Named("pxFill").size(), 1u);
    EXPECT_EQ(Fill_Points(Named("pxFill")[0]), Pts({{303, 83}, {312, 83}, {314, 85}, {314, 115},
                                                    {312, 117}, {303, 117}, {303, 115}, {303, 85}}));
    Expect_Colour_Kept("hexagon body along x");
    /* a nut rising from its face towards -y: p1 11, p2 = p3 = 2 */
    Mark();
    // With p3 = 2 the face at y 320 is bevelled too: the full width starts at 320 - 2 = 318, ends
    // at 318 - 11 = 307, and the far side is at 307 - 2 = 305.
    Draw_Hex_Side_View(100, 320, 11, 2, 2, 34, 1, RED, -1, UI_BLACK);
    EXPECT_EQ(Fill_Points(Named("pxFill")[0]), Pts({{83, 318}, {83, 307}, {85, 305}, {115, 305},
                                                    {117, 307}, {117, 318}, {115, 320}, {85, 320}}));
    EXPECT_EQ(Named("pxTkLn")[0].colour, RED);
    Expect_Colour_Kept("hexagon body along y");
}

/* The figures of one bolt: the shank rectangle and the extents of the
   filled parts in drawing order. */
struct BoltCase {
    // Directions 0 and 1 put the head at (x1, y1), directions 2 and 3 at (x2, y2); the nut takes
    // the other end. t1 is the thickness of the washer under the head, and 0 leaves that washer
    // out.
    int x1, y1, x2, y2, t1, direction;
    // The shank runs through both washers: for direction 0 from 300 + t1 = 303 to 200 - t2 = 196.
    V shank;
    // The order is head washer, head, nut washer, bolt end, nut. With t1 = 0 the first is missing
    // and the others move up by one.
    std::vector<V> parts;       /* {x0, y0, x1, y1} of each pxFill */
    const char* what;
};

TEST_F(ScreenPrim, BoltSideViewInTheFourDirections)
{
    /* r 10, e_half 17, k 12, m 16, t2 4, w 18: kb = 4k/5 = 9, kc = k/5 = 2,
       mb = 7m/10 = 11, mc = 3m/20 = 2, bolt end m/2 = 8 with a chamfer of 3 */
    static const BoltCase CASES[] = {
        {300, 100, 200, 100, 3, 0, {303, 90, 196, 110},
         {{300, 82, 303, 118}, {303, 83, 314, 117}, {196, 82, 200, 118}, {169, 90, 180, 110},
          {180, 83, 195, 117}},
         "head towards +x"},
        {300, 100, 200, 100, 3, 2, {304, 90, 197, 110},
         {{197, 82, 200, 118}, {185, 83, 196, 117}, {300, 82, 304, 118}, {320, 90, 331, 110},
          {304, 83, 319, 117}},
         "head towards -x"},
        {100, 200, 100, 300, 3, 1, {90, 197, 110, 304},
         {{82, 197, 118, 200}, {83, 186, 117, 197}, {82, 300, 118, 304}, {90, 320, 110, 331},
          {83, 305, 117, 320}},
         "head towards -y"},
        {100, 200, 100, 300, 3, 3, {90, 196, 110, 303},
         {{82, 300, 118, 303}, {83, 304, 117, 315}, {82, 196, 118, 200}, {90, 169, 110, 180},
          {83, 181, 117, 196}},
         "head towards +y"},
        {300, 100, 200, 100, 0, 0, {300, 90, 196, 110},
         {{300, 83, 311, 117}, {196, 82, 200, 118}, {169, 90, 180, 110}, {180, 83, 195, 117}},
         "no washer under the head"},
    };
    for (const BoltCase& c : CASES) {
        Mark();
        Draw_Bolt_Side_View(c.x1, c.y1, c.x2, c.y2, 10, 17, 12, 16, c.t1, 4, 18, c.direction, RED, 1,
                            UI_BLACK);
        std::vector<kwvtest::DrawCall> rects = Named("pxRect");
        ASSERT_EQ(rects.size(), 1u) << c.what;
        EXPECT_EQ(rects[0].args, c.shank) << c.what;
        EXPECT_EQ(rects[0].colour, RED) << c.what;
        std::vector<kwvtest::DrawCall> fills = Named("pxFill");
        // The count is 5 with a head washer and 4 without. It must match before the loop, which
        // indexes c.parts by the number of fills.
        ASSERT_EQ(fills.size(), c.parts.size()) << c.what;
        for (size_t i = 0; i < fills.size(); i++)
            EXPECT_EQ(Fill_Bounds(fills[i]), c.parts[i]) << c.what << ", part " << i;
        /* the two long sides of the shank come first, 1 pixel in the outline colour */
        std::vector<V> lines = Lines();
        // The axis of the bolt lies at 100 across in every case, so its sides are at 100 -+ r = 90
        // and 110, as y values for directions 0 and 2 and as x values for 1 and 3.
        bool along_x = c.direction == 0 || c.direction == 2;
        V side1 = along_x ? V({c.shank[0], 90, c.shank[2], 90, 1}) : V({90, c.shank[1], 90, c.shank[3], 1});
        V side2 = along_x ? V({c.shank[0], 110, c.shank[2], 110, 1})
                          : V({110, c.shank[1], 110, c.shank[3], 1});
        EXPECT_EQ(lines[0], side1) << c.what;
        EXPECT_EQ(lines[1], side2) << c.what;
        EXPECT_EQ(Named("pxTkLn")[0].colour, UI_BLACK) << c.what;
        Expect_Colour_Kept(c.what);
    }
    /* the bolt end of direction 0 in full: from 180 back to 172, the tip at 169 */
    Mark();
    Draw_Bolt_Side_View(300, 100, 200, 100, 10, 17, 12, 16, 3, 4, 18, 0, RED, 1, UI_BLACK);
    EXPECT_EQ(Fill_Points(Named("pxFill")[3]),
              Pts({{180, 90}, {172, 90}, {169, 93}, {169, 107}, {172, 110}, {180, 110}}));
    /* width -1: the bodies are outlined in the fill colour, the washers still in the outline colour */
    Mark();
    Draw_Bolt_Side_View(300, 100, 200, 100, 10, 17, 12, 16, 3, 4, 18, 0, RED, -1, UI_BLACK);
    // The edges come in a fixed order: 0 and 1 the shank sides, 2 to 5 the head washer, 6 to 13
    // the eight edges of the head. A change in the drawing order would make these indices point at
    // other parts.
    std::vector<kwvtest::DrawCall> lines = Named("pxTkLn");
    EXPECT_EQ(lines[0].colour, RED);                    /* shank side */
    EXPECT_EQ(lines[2].colour, UI_BLACK);               /* head washer */
    EXPECT_EQ(lines[6].colour, RED);                    /* head */
    Expect_Colour_Kept("width -1");
    /* without a fill colour the shank is left out, never drawn in a negative colour */
    Mark();
    Draw_Bolt_Side_View(300, 100, 200, 100, 10, 17, 12, 16, 3, 4, 18, 0, -1, 1, UI_BLACK);
    EXPECT_TRUE(Named("pxRect").empty());
    EXPECT_TRUE(Named("pxFill").empty());
    // The terms are the shank sides, head washer, head, nut washer, bolt end and nut. All outlines
    // stay although nothing is filled.
    EXPECT_EQ(Lines().size(), 2u + 4 + 8 + 4 + 6 + 8);
    Expect_Colour_Kept("no fill");
    /* another direction draws nothing */
    Mark();
    Draw_Bolt_Side_View(300, 100, 200, 100, 10, 17, 12, 16, 3, 4, 18, 4, RED, 1, UI_BLACK);
    EXPECT_TRUE(Named("pxRect").empty());
    EXPECT_TRUE(Named("pxFill").empty());
    Expect_Colour_Kept("direction 4");
}

TEST_F(ScreenPrim, TurnedBoltIsTheBoltAtZeroTurned)
{
    /* at angle 0 along -x from the head face at x 300: shank 303..196, head
       p1 = 4k/5 = 9, p2 = 2k/5 = 4, nut face at 196 reaching m back to 180 */
    Draw_Bolt_Side_View_Rotated(300, 100, 100, 10, 17, 12, 16, 3, 4, 18, 0.0, RED, 1, UI_BLACK);
    std::vector<kwvtest::DrawCall> flat = Named("pxFill");
    // Six fills and not five, because a turned shank cannot be a pxRect and is filled as a
    // polygon.
    ASSERT_EQ(flat.size(), 6u);
    EXPECT_EQ(Fill_Points(flat[0]), Pts({{303, 90}, {196, 90}, {196, 110}, {303, 110}}));
    EXPECT_EQ(Fill_Bounds(flat[1]), V({300, 82, 303, 118}));
    EXPECT_EQ(Fill_Bounds(flat[2]), V({303, 83, 316, 117}));
    EXPECT_EQ(Fill_Bounds(flat[3]), V({196, 82, 200, 118}));
    EXPECT_EQ(Fill_Points(flat[4]), Pts({{180, 90}, {172, 90}, {169, 93}, {169, 107}, {172, 110}, {180, 110}}));
    // The nut is measured from the washer face at 196: 11 + 2 + 2 = 15 gives 181. The view without
    // an angle has 180..195 instead, so the two functions are not equal to the pixel.
    EXPECT_EQ(Fill_Bounds(flat[5]), V({181, 83, 196, 117}));
    EXPECT_EQ(Lines()[0], V({303, 90, 196, 90, 1}));
    Expect_Colour_Kept("turned bolt at 0");

    Mark();
    Draw_Bolt_Side_View_Rotated(300, 100, 100, 10, 17, 12, 16, 3, 4, 18, PI / 2, RED, 1, UI_BLACK);
    std::vector<kwvtest::DrawCall> up = Named("pxFill");
    // Both sizes are asserted before indexing, since the loops read flat and up, and then p and q,
    // side by side.
    ASSERT_EQ(up.size(), flat.size());
    for (size_t i = 0; i < up.size(); i++) {
        Pts p = Fill_Points(flat[i]), q = Fill_Points(up[i]);
        ASSERT_EQ(p.size(), q.size());
        for (size_t j = 0; j < p.size(); j++) {
            /* a quarter turn about (300, 100): (dx, dy) -> (dy, -dx) */
            Pt turned(300 + (p[j].second - 100), 100 - (p[j].first - 300));
            // For example the shank corner (303, 90) is (3, -10) from the head point and turns to
            // (-10, -3), which is (290, 97).
            EXPECT_EQ(q[j], turned) << "part " << i << " point " << j;
        }
    }
    Expect_Colour_Kept("turned bolt at pi/2");

    /* the hexagon body alone: angle 0 points towards +x */
    Mark();
    // The expected points are those of Draw_Hex_Side_View with orientation 0. Note the opposite
    // sense: at angle 0 this body grows towards +x, while the bolt above runs its shank towards
    // -x.
    Draw_Hex_Side_View_Rotated(303, 100, 9, 2, 0, 34, 0.0, RED, 1, UI_BLACK);
    EXPECT_EQ(Fill_Points(Named("pxFill")[0]), Pts({{303, 83}, {312, 83}, {314, 85}, {314, 115},
                                                    {312, 117}, {303, 117}, {303, 115}, {303, 85}}));
    Expect_Colour_Kept("turned hexagon body");
}

TEST_F(ScreenPrim, BoltTopViewColoursAndRing)
{
    const int GREEN = UI_GREEN;
    // R and ring are arguments; hole and hexagon are the expected outline colours, and dashed
    // tells whether the line style is expected to change.
    struct Case { int R, ring; int hole, hexagon; bool dashed; const char* what; };
    const Case CASES[] = {
        {15, -1, UI_GREY, UI_GREY, true, "ring -1: no ring, both grey"},
        {0, GREEN, UI_BLACK, UI_GREY, false, "R 0: hole black, hexagon grey"},
        {15, GREEN, UI_GREY, UI_BLACK, true, "ring: hole grey, hexagon black"},
    };
    for (const Case& c : CASES) {
        Mark();
        Draw_Bolt_Top_View(100, 100, c.R, 10, 6, RED, c.ring);
        std::vector<kwvtest::DrawCall> lines = Named("pxTkLn");
        // A ring needs both a radius above 0 and a colour that is not negative. The first case has
        // the radius only, so its style changes but no ring edge follows.
        int ring_edges = c.dashed && c.ring >= 0 ? 16 : 0;
        // Edges 0 to 15 are the hole, 16 to 21 the hexagon and 22 onwards the ring; the indices
        // below depend on that order.
        ASSERT_EQ((int)lines.size(), 16 + 6 + ring_edges) << c.what;
        EXPECT_EQ(lines[0].colour, c.hole) << c.what;
        EXPECT_EQ(lines[16].colour, c.hexagon) << c.what;
        EXPECT_EQ(Named("pxFill").size(), 2u) << c.what;
        std::vector<kwvtest::DrawCall> styles = Named("pxSLn");
        if (c.dashed) {
            // Style 4 is set first and 0 last, so later lines are not drawn in the changed style.
            ASSERT_EQ(styles.size(), 2u) << c.what;
            EXPECT_EQ(styles[0].args[0], 4);
            EXPECT_EQ(styles[1].args[0], 0);
        } else {
            EXPECT_TRUE(styles.empty()) << c.what;
        }
        if (ring_edges) {
            EXPECT_EQ(lines[22].colour, GREEN);
            EXPECT_EQ(lines[22].args, V({100, 115, 106, 114, 1}));  /* RP(15 sin 22.5°) = RP(5.74) = 6 */
        }
        Expect_Colour_Kept(c.what);
    }
    Mark();
    // The outline form draws two circles of 16 edges and a hexagon of 6, without fills or style
    // changes. The circle of radius 6 comes first, although 15 is the first radius passed.
    Draw_Bolt_Top_View_Outline(100, 100, 15, 10, 6, 2, RED);
    EXPECT_TRUE(Named("pxFill").empty());
    EXPECT_EQ(Lines().size(), 16u + 6u + 16u);
    EXPECT_EQ(Lines()[0], V({100, 106, 102, 106, 2}));          /* RP(6 sin 22.5°) = RP(2.30) = 2 */
    EXPECT_TRUE(Named("pxSLn").empty());
    Expect_Colour_Kept("outline");
}

} // namespace

}  // namespace
}  // namespace sketches_screen_prim_test
