#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "itools/geomlib.h"
#include "itools/tolm.h"

namespace itools_geomlib_polygon_test {
namespace {

static const double PI = 3.14159265358979323846;

static void Expect_Points(int n, const double* x, const double* y,
                          const std::vector<std::pair<double, double>>& expected)
{
    ASSERT_EQ((size_t)n, expected.size());
    for (int i = 0; i < n; i++) {
        EXPECT_NEAR(x[i], expected[i].first, 1e-9) << "point " << i;
        EXPECT_NEAR(y[i], expected[i].second, 1e-9) << "point " << i;
    }
}

/* ---- Section values ---- */

TEST(PolygonSection, SquareInBothOrientations)
{
    const double y[4] = {0, 2, 2, 0}, z[4] = {0, 0, 2, 2};
    /* A = 2 * 2, U = 4 * 2, S = A * 1, I = b h^3 / 3 = 2 * 8 / 3 about the
       edge through the origin, Iyz = A * 1 * 1 */
    EXPECT_DOUBLE_EQ(Polygon_Area(4, y, z), 4);
    EXPECT_DOUBLE_EQ(Polygon_Perimeter(4, y, z), 8);
    double yc, zc;
    EXPECT_EQ(Polygon_Centroid(4, y, z, &yc, &zc), 0);
    EXPECT_DOUBLE_EQ(yc, 1);
    EXPECT_DOUBLE_EQ(zc, 1);
    EXPECT_NEAR(Polygon_Static_Moment_Y(4, y, z), 4, 1e-12);
    EXPECT_NEAR(Polygon_Static_Moment_Z(4, y, z), 4, 1e-12);
    EXPECT_NEAR(Polygon_Second_Moment_Y(4, y, z), 2 * 8 / 3.0, 1e-12);
    EXPECT_NEAR(Polygon_Second_Moment_Z(4, y, z), 2 * 8 / 3.0, 1e-12);
    EXPECT_NEAR(Polygon_Product_Moment(4, y, z), 4, 1e-12);

    /* clockwise: the same area and centroid, the moments negative */
    const double cy[4] = {0, 0, 2, 2}, cz[4] = {0, 2, 2, 0};
    EXPECT_DOUBLE_EQ(Polygon_Area(4, cy, cz), 4);
    PolygonPoint c = Polygon_Centroid_Point(4, cy, cz);
    EXPECT_DOUBLE_EQ(c.y, 1);
    EXPECT_DOUBLE_EQ(c.z, 1);
    EXPECT_NEAR(Polygon_Static_Moment_Y(4, cy, cz), -4, 1e-12);
    EXPECT_NEAR(Polygon_Static_Moment_Z(4, cy, cz), -4, 1e-12);
    EXPECT_NEAR(Polygon_Second_Moment_Y(4, cy, cz), -16 / 3.0, 1e-12);
    EXPECT_NEAR(Polygon_Second_Moment_Z(4, cy, cz), -16 / 3.0, 1e-12);
    EXPECT_NEAR(Polygon_Product_Moment(4, cy, cz), -4, 1e-12);
}

TEST(PolygonSection, RightTriangle)
{
    /* legs 3 along y and z: A = 3 * 3 / 2, centroid (3/3, 3/3),
       Iy = b h^3 / 12 = 3 * 27 / 12, Iyz = b^2 h^2 / 24 = 81 / 24 */
    const double y[3] = {0, 3, 0}, z[3] = {0, 0, 3};
    EXPECT_NEAR(Polygon_Area(3, y, z), 4.5, 1e-12);
    EXPECT_NEAR(Polygon_Perimeter(3, y, z), 3 + 3 + 3 * std::sqrt(2.0), 1e-12);
    PolygonPoint c = Polygon_Centroid_Point(3, y, z);
    EXPECT_NEAR(c.y, 1, 1e-12);
    EXPECT_NEAR(c.z, 1, 1e-12);
    EXPECT_NEAR(Polygon_Static_Moment_Y(3, y, z), 4.5 * 1, 1e-12);
    EXPECT_NEAR(Polygon_Second_Moment_Y(3, y, z), 3 * 27 / 12.0, 1e-12);
    EXPECT_NEAR(Polygon_Second_Moment_Z(3, y, z), 3 * 27 / 12.0, 1e-12);
    EXPECT_NEAR(Polygon_Product_Moment(3, y, z), 81 / 24.0, 1e-12);
}

TEST(PolygonSection, NoVertices)
{
    double yc = 0, zc = 0;
    EXPECT_EQ(Polygon_Area(0, nullptr, nullptr), 0);
    EXPECT_EQ(Polygon_Centroid(0, nullptr, nullptr, &yc, &zc), 0);
    EXPECT_TRUE(std::isnan(yc));
    EXPECT_TRUE(std::isnan(zc));
}

TEST(PolygonSection, EquivalentRectangleMovesTheVertices)
{
    /* 4 x 1: about the centroid Iy = 4 * 1 / 12 = 1/3, Iz = 1 * 64 / 12;
       h = sqrt(A sqrt(Iy / Iz)) = sqrt(4 * 1/4) = 1, b = A / h = 4 */
    double y[4] = {0, 4, 4, 0}, z[4] = {0, 0, 1, 1};
    double width, height, angle;
    EXPECT_EQ(Polygon_Equivalent_Rectangle(4, y, z, &width, &height, &angle), 0);
    EXPECT_NEAR(angle, 0, 1e-12);
    EXPECT_NEAR(width, 4, 1e-12);
    EXPECT_NEAR(height, 1, 1e-12);
    Expect_Points(4, y, z, {{-2, -0.5}, {2, -0.5}, {2, 0.5}, {-2, 0.5}});

    /* the same rectangle turned counterclockwise by 30 degrees: about the
       centroid Iy = 1/3 cos^2 + 16/3 sin^2 = 19/12, Iz = 49/12,
       Iyz = (16/3 - 1/3) sin cos = 5 sqrt(3) / 4, so
       phi = atan(2 Iyz / (Iy - Iz)) / 2 = atan(-sqrt(3)) / 2 = -30 degrees,
       and the rectangle is 4 x 1 again */
    const double c = std::cos(PI / 6), s = std::sin(PI / 6);
    double ty[4], tz[4];
    const double ly[4] = {-2, 2, 2, -2}, lz[4] = {-0.5, -0.5, 0.5, 0.5};
    for (int i = 0; i < 4; i++) {
        ty[i] = 10 + ly[i] * c - lz[i] * s;
        tz[i] = 5 + ly[i] * s + lz[i] * c;
    }
    EXPECT_EQ(Polygon_Equivalent_Rectangle(4, ty, tz, &width, &height, &angle), 0);
    EXPECT_NEAR(angle, -PI / 6, 1e-9);
    EXPECT_NEAR(width, 4, 1e-9);
    EXPECT_NEAR(height, 1, 1e-9);
}

/* ---- Shaping ---- */

TEST(PolygonShaping, Orientation)
{
    double x[4] = {0, 0, 1, 1}, y[4] = {0, 1, 1, 0};
    Orient_Polygon(4, x, y, 0);
    Expect_Points(4, x, y, {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    Make_Polygon_Counterclockwise(4, x, y);
    Expect_Points(4, x, y, {{1, 0}, {1, 1}, {0, 1}, {0, 0}});
    /* only bit 0 of the flag counts */
    Orient_Polygon(4, x, y, 2);
    Expect_Points(4, x, y, {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    /* zero area stays with either flag */
    double lx[3] = {0, 1, 2}, ly[3] = {0, 1, 2};
    Make_Polygon_Clockwise(3, lx, ly);
    Make_Polygon_Counterclockwise(3, lx, ly);
    Expect_Points(3, lx, ly, {{0, 0}, {1, 1}, {2, 2}});

    /* y downwards within h = 10: (0,10), (1,10), (1,9) runs clockwise */
    const double fx[3] = {0, 1, 1}, fy[3] = {0, 0, 1};
    double ox[3], oy[3];
    Flip_Polygon_Y(3, fx, fy, 10, ox, oy);
    Expect_Points(3, ox, oy, {{1, 9}, {1, 10}, {0, 10}});
}

TEST(PolygonShaping, CutByALine)
{
    const double x[4] = {0, 1, 1, 0}, y[4] = {0, 0, 1, 1};
    const double lx[2] = {0.5, 0.5}, ly[2] = {0, 1};
    double* rx = nullptr;
    double* ry = nullptr;
    int count = -1;
    EXPECT_EQ(Cut_Polygon_By_Line(4, x, y, lx, ly, &count, &rx, &ry), 1);
    Expect_Points(count, rx, ry, {{0, 0}, {0.5, 0}, {0.5, 1}, {0, 1}});
    /* a line beside the square cuts nothing and keeps everything left of it */
    const double fx[2] = {5, 5}, fy[2] = {0, 1};
    EXPECT_EQ(Cut_Polygon_By_Line(4, x, y, fx, fy, &count, &rx, &ry), 0);
    EXPECT_EQ(count, 4);
    Free_Memory(&rx);
    Free_Memory(&ry);
}

TEST(PolygonShaping, CutThroughEveryToothKeepsEveryPoint)
{
    /* a saw of 8 points cut by y = 1 running in -x (its left is below):
       5 vertices below the line and 6 cuts, more than the n + 2 = 10 points
       the blocks start with; the fifth tooth's edge (5,2)-(6,-1) meets
       y = 1 at x = 5 + 1/3 */
    const double x[8] = {0, 1, 2, 3, 4, 5, 6, 0};
    const double y[8] = {0, 2, 0, 2, 0, 2, -1, -1};
    const double lx[2] = {10, 0}, ly[2] = {1, 1};
    double* rx = nullptr;
    double* ry = nullptr;
    int count = 0;
    EXPECT_EQ(Cut_Polygon_By_Line(8, x, y, lx, ly, &count, &rx, &ry), 1);
    Expect_Points(count, rx, ry,
                  {{0, 0}, {0.5, 1}, {1.5, 1}, {2, 0}, {2.5, 1}, {3.5, 1}, {4, 0}, {4.5, 1},
                   {5 + 1 / 3.0, 1}, {6, -1}, {0, -1}});
    Free_Memory(&rx);
    Free_Memory(&ry);
}

TEST(PolygonShaping, ScaleGrowAndOffsetCorners)
{
    double x[4] = {0, 1, 1, 0}, y[4] = {0, 0, 1, 1};
    EXPECT_EQ(Scale_Polygon(4, x, y, 2), 0);
    Expect_Points(4, x, y, {{-0.5, -0.5}, {1.5, -0.5}, {1.5, 1.5}, {-0.5, 1.5}});

    double gx[4] = {0, 1, 1, 0}, gy[4] = {0, 0, 1, 1};
    EXPECT_EQ(Grow_Polygon(4, gx, gy, 1, 1), 0);
    Expect_Points(4, gx, gy, {{-1, -1}, {2, -1}, {2, 2}, {-1, 2}});
    /* a diamond's vertices on the centroid's lines keep that coordinate */
    double dx[4] = {1, 2, 1, 0}, dy[4] = {0, 1, 2, 1};
    Grow_Polygon(4, dx, dy, 1, 1);
    Expect_Points(4, dx, dy, {{1, -1}, {3, 1}, {1, 3}, {-1, 1}});

    /* every corner of the unit square moves by d along its bisector,
       outwards: d / sqrt(2) in x and y */
    double ox[4] = {0, 1, 1, 0}, oy[4] = {0, 0, 1, 1};
    const double k = 0.1 / std::sqrt(2.0);
    EXPECT_EQ(Offset_Polygon_Corners(4, ox, oy, 0.1), 0);
    Expect_Points(4, ox, oy, {{-k, -k}, {1 + k, -k}, {1 + k, 1 + k}, {-k, 1 + k}});
}

TEST(PolygonShaping, OffsetPolyline)
{
    double x[3] = {0, 1, 1}, y[3] = {0, 0, 1};
    Offset_Polyline(x, y, -3, 0.1);
    Expect_Points(3, x, y, {{0, 0.1}, {0.9, 0.1}, {0.9, 1}});

    /* a closed counterclockwise square shrinks: its left is inside */
    double sx[4] = {0, 1, 1, 0}, sy[4] = {0, 0, 1, 1};
    Offset_Polyline(sx, sy, 4, 0.1);
    Expect_Points(4, sx, sy, {{0.1, 0.1}, {0.9, 0.1}, {0.9, 0.9}, {0.1, 0.9}});

    /* no shift: the joints give back the points, collinear ones too */
    double cx[4] = {0, 1, 2, 2}, cy[4] = {0, 0, 0, 3};
    Offset_Polyline(cx, cy, -4, 0.000001);
    Expect_Points(4, cx, cy, {{0, 0}, {1, 0}, {2, 0}, {2, 3}});

    /* 100 points are refused */
    double big_x[100] = {0}, big_y[100] = {0};
    big_x[1] = 1;
    Offset_Polyline(big_x, big_y, -100, 1);
    EXPECT_EQ(big_y[0], 0);
}

TEST(PolygonShaping, CleanUp)
{
    double x[5] = {0, 0, 1, 1, 0}, y[5] = {0, 0, 0, 1, 0};
    int n = Remove_Duplicate_Points(5, x, y);
    Expect_Points(n, x, y, {{0, 0}, {1, 0}, {1, 1}});
    /* all points the same: nothing kept, the arrays unchanged */
    double sx[2] = {3, 3.000001}, sy[2] = {1, 1};
    EXPECT_EQ(Remove_Duplicate_Points(2, sx, sy), 0);
    EXPECT_EQ(sx[1], 3.000001);

    double ax[5] = {0, 2, 1, 2, 0}, ay[5] = {0, 0, 1, 2, 2};
    n = Remove_Concave_Vertices(5, ax, ay);
    Expect_Points(n, ax, ay, {{0, 0}, {2, 0}, {2, 2}, {0, 2}});
    EXPECT_EQ(Remove_Concave_Vertices(0, ax, ay), 0);
}

}  // namespace
}  // namespace itools_geomlib_polygon_test
