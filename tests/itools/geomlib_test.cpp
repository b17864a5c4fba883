/*
 * Checks the plane geometry helpers of itools/geomlib.h against results worked out by hand. The
 * tests share only the constant PI, but inside a test the arrays are passed on: rotated points are
 * turned back, and rectangle corners feed the width and box checks, so the order of the calls
 * matters there. Computed coordinates are compared within a small tolerance; exact comparison is
 * kept for rounded integers, flags, start values and results that doubles hold exactly.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "itools/geomlib.h"

namespace itools_geomlib_test {
namespace {

static const double PI = 3.14159265358979323846;

TEST(Geometry, RotateAndBack)
{
    double x[2] = {2, 5}, y[2] = {1, -3};
    Rotate_Points(x, y, 2, 1, 1, PI / 2, 2);
    /* dx = 1, dy = 0 turned by -90 degrees and doubled */
    EXPECT_NEAR(x[0], 0, 1e-12);
    EXPECT_NEAR(y[0], -2, 1e-12);
    /* dx = 4, dy = -4: x = 2*(4*0 + -4*1) = -8, y = 2*(-4*0 - 4*1) = -8 */
    EXPECT_NEAR(x[1], -8, 1e-12);
    EXPECT_NEAR(y[1], -8, 1e-12);
    Rotate_Points_Back(x, y, 2, 1, 1, PI / 2, 2);
    EXPECT_NEAR(x[0], 2, 1e-12);
    EXPECT_NEAR(y[0], 1, 1e-12);
    EXPECT_NEAR(x[1], 5, 1e-12);
    EXPECT_NEAR(y[1], -3, 1e-12);

    // Halves round away from zero: -2.5 becomes -3, where adding 0.5 and taking the floor would
    // give -2.
    double rx[2] = {1.5, -1.5}, ry[2] = {-2.5, 0.49};
    int ix[2], iy[2];
    Rotate_Points_To_Int(rx, ry, 2, 0, 0, 0, 1, ix, iy);
    EXPECT_EQ(ix[0], 2);
    EXPECT_EQ(ix[1], -2);
    EXPECT_EQ(iy[0], -3);
    EXPECT_EQ(iy[1], 0);
}

TEST(Geometry, LineAngles)
{
    // Only the row (1, -1) tells the two functions apart: -PI/4 against 7*PI/4. A dx of 0.000009
    // must count as vertical, since the true angle would miss PI/2 by about 9e-6. Coincident
    // points take the downward angle.
    struct { double x2, y2, angle, angle_2pi; } cases[] = {
        {-1, 0, PI, PI},
        {0.000009, 1, PI / 2, PI / 2},
        {0, -1, 3 * PI / 2, 3 * PI / 2},
        {0, 0, 3 * PI / 2, 3 * PI / 2},
        {1, -1, -PI / 4, 7 * PI / 4},
        {1, 1, PI / 4, PI / 4},
        {-1, -1, 5 * PI / 4, 5 * PI / 4},
    };
    for (auto& c : cases) {
        EXPECT_NEAR(Calc_Line_Angle(0, 0, c.x2, c.y2), c.angle, 1e-12) << c.x2 << " " << c.y2;
        EXPECT_NEAR(Calc_Line_Angle_2Pi(0, 0, c.x2, c.y2), c.angle_2pi, 1e-12)
            << c.x2 << " " << c.y2;
    }
    // Nearly level lines snap as well: the unsnapped angle would be PI - 1e-6.
    EXPECT_DOUBLE_EQ(Calc_Line_Angle_2Pi(0, 0, -1, 0.000001), PI);

    LineFrame f;
    // s and c are the sine and cosine of the line's angle with the rounding residue kept:
    // cos(3*PI/2) in doubles is -1.8369701987210297e-16, not 0.
    Get_Line_Frame(0, 0, 0, 0, &f);
    EXPECT_EQ(f.s, -1.0);
    EXPECT_EQ(f.c, -1.8369701987210297e-16);
    Get_Line_Frame(0, 0, 0, 1, &f);
    EXPECT_EQ(f.s, 1.0);
    EXPECT_EQ(f.c, 6.123233995736766e-17);

    EXPECT_NEAR(Calc_Angle_Between_Lines(0, 0, 1, 0, 0, 0, 0, 2), PI / 2, 1e-12);
    // Only the directions count; these two lines never meet.
    EXPECT_NEAR(Calc_Angle_Between_Lines(0, 0, 1, 0, 5, 5, 3, 5), PI, 1e-12);
}

TEST(Geometry, MeanAngles)
{
    // The mean lies on the shorter arc, across 0 if need be: 270 and 0 give 315, not 135.
    struct { double a, b, mean; } cases[] = {
        {350, 10, 0}, {90, 0, 45}, {270, 0, 315}, {-90, 0, 315}, {180, 0, 90}, {10, 350, 0},
    };
    for (auto& c : cases)
        EXPECT_NEAR(Mean_Angle_Degrees(c.a, c.b), c.mean, 1e-9) << c.a << " " << c.b;
    EXPECT_NEAR(Mean_Angle_Radians(PI / 2, 0), PI / 4, 1e-12);
    EXPECT_NEAR(Normalize_Angle(-PI / 2), 3 * PI / 2, 1e-12);
    // Only the negative angle is raised by a full turn; 3*PI is not reduced.
    EXPECT_NEAR(Normalize_Angle(3 * PI), 3 * PI, 1e-12);
}

TEST(Geometry, PointsAlongAndOnLines)
{
    double x, y;
    EXPECT_EQ(Point_Along_Segment(0, 0, 3, 4, 10, &x, &y), 1);
    EXPECT_NEAR(x, 6, 1e-12);
    EXPECT_NEAR(y, 8, 1e-12);
    // A negative distance runs back from the second point: 5 - 1 = 4 along (0.6, 0.8) gives (2.4,
    // 3.2).
    EXPECT_EQ(Point_Along_Segment(0, 0, 3, 4, -1, &x, &y), 0);
    EXPECT_NEAR(x, 2.4, 1e-12);
    EXPECT_NEAR(y, 3.2, 1e-12);

    Point_Along_Line(0, 0, 3, 4, 5, 0, &x, &y);
    EXPECT_NEAR(x, 3, 1e-12);
    EXPECT_NEAR(y, 4, 1e-12);
    // With the flag 1 the 5 units start at the second point, so the result is 10 from the first.
    Point_Along_Line(0, 0, 3, 4, 5, 1, &x, &y);
    EXPECT_NEAR(x, 6, 1e-12);
    EXPECT_NEAR(y, 8, 1e-12);

    EXPECT_EQ(Point_On_Line(0, 0, 2, 2, 1, 1, 3), 1);
    EXPECT_EQ(Point_On_Line(0, 0, 2, 2, 1, 1.01, 3), 0);
    EXPECT_EQ(Point_On_Line(1, 0, 1, 0, 7, 0, 3), 1);   /* one point: its ordinate */
    EXPECT_EQ(Point_On_Line(1, 0, 1, 5, 1, 3, 3), 0);   /* vertical: unbounded */

    double x1 = 0, y1 = 0, x2 = 4, y2 = 0;
    Offset_Segment(&x1, &y1, &x2, &y2, 2);     /* left of +x is +y */
    EXPECT_NEAR(x1, 0, 1e-12);
    EXPECT_NEAR(y1, 2, 1e-12);
    EXPECT_NEAR(x2, 4, 1e-12);
    EXPECT_NEAR(y2, 2, 1e-12);

    double px[2] = {1, 3}, py[2] = {5, -2};
    Project_Points_On_Line(2, px, py, 0, 1, 10, 1);
    EXPECT_NEAR(px[0], 1, 1e-12);
    EXPECT_NEAR(py[0], 1, 1e-12);
    EXPECT_NEAR(px[1], 3, 1e-12);
    EXPECT_NEAR(py[1], 1, 1e-12);

    /* distance of (0, 5) from the line through (0, 0) and (3, 4): 3*5/5 */
    EXPECT_NEAR(Point_Line_Distance(0, 5, 0, 0, 3, 4), 3, 1e-12);
    // The second argument is the mirror: 2*3 - 1 = 5.
    EXPECT_EQ(Mirror_Value(1, 3), 5);
}

TEST(Geometry, ConstructorsAndExtents)
{
    double x[4], y[4];
    Circle_As_Polygon(2, 1, 1, 4, x, y);
    /* square with diagonal 2R: area 2R^2 = pi r^2 */
    double R = x[0] - 1;
    EXPECT_EQ(y[0], 1);
    EXPECT_NEAR(2 * R * R, PI * 4, 1e-9);
    EXPECT_NEAR(x[2], 1 - R, 1e-12);

    Rectangle_Corners(4, 2, 1, 1, x, y);
    const double ex[4] = {-1, 3, 3, -1}, ey[4] = {0, 0, 2, 2};
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(x[i], ex[i]);
        EXPECT_EQ(y[i], ey[i]);
    }
    EXPECT_NEAR(Projected_Width(4, x, y, 0), 4, 1e-12);
    EXPECT_NEAR(Projected_Width(4, x, y, PI / 2), 2, 1e-12);
    // Without points the start values of 1e100 and -1e100 remain, and their distance is returned.
    EXPECT_EQ(Projected_Width(0, x, y, 0), 2e100);

    double a, b, c, d;
    // An empty set leaves an inverted box, minimum above maximum.
    Bounding_Box(0, x, y, &a, &b, &c, &d);
    EXPECT_EQ(a, 1e100);
    EXPECT_EQ(b, 1e100);
    EXPECT_EQ(c, -1e100);
    EXPECT_EQ(d, -1e100);
    Bounding_Box(4, x, y, &a, &b, &c, &d);
    EXPECT_EQ(a, -1);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(c, 3);
    EXPECT_EQ(d, 2);
}

}  // namespace
}  // namespace itools_geomlib_test
