#include <gtest/gtest.h>

#include <cmath>

#include "itools/geomlib.h"
#include "itools/tolm.h"

namespace itools_geomlib_intersect_test {
namespace {

static const double PI = 3.14159265358979323846;

/* The unit square, counterclockwise from the origin. */
static const double SQ_X[4] = {0, 1, 1, 0};
static const double SQ_Y[4] = {0, 0, 1, 1};

/* ---- Lines and segments ---- */

TEST(Intersections, Lines)
{
    struct {
        double x1, y1, x2, y2, x3, y3, x4, y4;
        int result;
        double x, y;
    } cases[] = {
        /* y = x against y = -x + 2: x = 2 / 2 = 1 */
        {0, 0, 1, 1, 0, 2, 2, 0, 0, 1, 1},
        /* parallel lines y = x and y = x + 1 */
        {0, 0, 1, 1, 0, 1, 1, 2, 1, 0, 0},
        /* two vertical lines are parallel */
        {1, 0, 1, 1, 2, 0, 2, 5, 1, 0, 0},
        /* x = 3 against y = 2x: (3, 2 * 3) */
        {3, 0, 3, 5, 0, 0, 1, 2, 0, 3, 6},
        /* y = 2x against x = 3: the second line vertical */
        {0, 0, 1, 2, 3, 0, 3, 5, 0, 3, 6},
    };
    for (auto& c : cases) {
        double x = -7, y = -7;
        EXPECT_EQ(Line_Intersection(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4, &x, &y),
                  c.result);
        EXPECT_NEAR(x, c.x, 1e-12);
        EXPECT_NEAR(y, c.y, 1e-12);
    }
}

TEST(Intersections, SegmentsWriteThePointAndTellWhetherItLiesOnBoth)
{
    double x, y;
    /* the shared end point (1, 1) counts */
    EXPECT_EQ(Segment_Intersection(0, 0, 1, 1, 0, 2, 2, 0, &x, &y), 1);
    EXPECT_NEAR(x, 1, 1e-12);
    EXPECT_NEAR(y, 1, 1e-12);
    /* the lines meet at (3, 3), beyond the first segment */
    EXPECT_EQ(Segment_Intersection(0, 0, 1, 1, 3, 0, 3, 5, &x, &y), 0);
    EXPECT_NEAR(x, 3, 1e-12);
    EXPECT_NEAR(y, 3, 1e-12);
    /* within 5 decimals of the end still counts */
    EXPECT_EQ(Segment_Intersection(0, 0, 1, 0, 1.000004, -1, 1.000004, 1, &x, &y), 1);
    /* a half-line reaches what the segment does not */
    EXPECT_EQ(Ray_Segment_Intersection(0, 0, 1, 1, 3, 0, 3, 5, &x, &y), 1);
    EXPECT_NEAR(x, 3, 1e-9);
    EXPECT_NEAR(y, 3, 1e-9);
    /* but not behind its start */
    EXPECT_EQ(Ray_Segment_Intersection(0, 0, 1, 1, -3, 0, -3, -5, &x, &y), 0);
}

TEST(Intersections, LineAgainstSegment)
{
    const double lx[2] = {0, 1}, ly[2] = {0, 0};
    double x = -1, y = -1;
    /* a segment lying on the line: 2 and the point (0, 0) */
    const double on_x[2] = {3, 5}, on_y[2] = {0, 0};
    EXPECT_EQ(Line_Segment_Intersection(&x, &y, lx, ly, on_x, on_y), 2);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    /* parallel beside it */
    const double off_x[2] = {3, 5}, off_y[2] = {1, 1};
    EXPECT_EQ(Line_Segment_Intersection(&x, &y, lx, ly, off_x, off_y), 0);
    /* only the segment is bounded: x = 7 lies far beyond the line's points */
    const double cross_x[2] = {7, 7}, cross_y[2] = {-1, 2};
    EXPECT_EQ(Line_Segment_Intersection(&x, &y, lx, ly, cross_x, cross_y), 1);
    EXPECT_NEAR(x, 7, 1e-12);
    EXPECT_NEAR(y, 0, 1e-12);
    const double short_x[2] = {7, 7}, short_y[2] = {1, 2};
    EXPECT_EQ(Line_Segment_Intersection(&x, &y, lx, ly, short_x, short_y), 0);
}

TEST(Intersections, ParallelSegmentOverlap)
{
    double lx, ly, hx, hy;
    /* on y = x: (0, 0)-(2, 2) and (3, 3)-(1, 1) share (1, 1)-(2, 2) */
    EXPECT_EQ(Parallel_Segment_Overlap(0, 0, 2, 2, 3, 3, 1, 1, &lx, &ly, &hx, &hy), 1);
    EXPECT_EQ(lx, 1);
    EXPECT_EQ(ly, 1);
    EXPECT_EQ(hx, 2);
    EXPECT_EQ(hy, 2);
    /* horizontal segments need the same y */
    EXPECT_EQ(Parallel_Segment_Overlap(0, 1, 4, 1, 2, 1, 6, 1, &lx, &ly, &hx, &hy), 1);
    EXPECT_EQ(lx, 2);
    EXPECT_EQ(hx, 4);
    EXPECT_EQ(ly, 1);
    EXPECT_EQ(hy, 1);
    EXPECT_EQ(Parallel_Segment_Overlap(0, 1, 4, 1, 2, 1.5, 6, 1.5, &lx, &ly, &hx, &hy), 0);
    /* apart in x, and of different slopes */
    EXPECT_EQ(Parallel_Segment_Overlap(0, 0, 1, 1, 2, 2, 3, 3, &lx, &ly, &hx, &hy), 0);
    EXPECT_EQ(Parallel_Segment_Overlap(0, 0, 2, 2, 0, 0, 2, 1, &lx, &ly, &hx, &hy), 0);
}

/* ---- Circles ---- */

TEST(Intersections, CircleOverlap)
{
    double area, width, chord;
    /* r1 = 1 inside r2 = 10 at d = 5: the small circle whole */
    EXPECT_EQ(Circle_Overlap(1, 10, 5, &area, &width, &chord), 1);
    EXPECT_NEAR(area, PI * 1 * 1, 1e-12);
    EXPECT_NEAR(width, 2 * 1, 1e-12);
    EXPECT_NEAR(chord, 2 * 1, 1e-12);
    /* touching circles d = r1 + r2 */
    EXPECT_EQ(Circle_Overlap(1, 2, 3, &area, &width, &chord), 1);
    EXPECT_NEAR(area, 0, 1e-12);
    EXPECT_NEAR(chord, 0, 1e-12);
    /* apart */
    EXPECT_EQ(Circle_Overlap(1, 2, 3.5, &area, &width, &chord), 0);
    EXPECT_EQ(area, 0);
    EXPECT_EQ(Circle_Overlap_Area(1, 2, 3.5), 0);
    /* two unit circles at d = 1: chord sqrt(3), each segment
       1/2 * (2pi/3 - sin(2pi/3)), width 2 - 1 */
    EXPECT_EQ(Circle_Overlap(1, 1, 1, &area, &width, &chord), 1);
    EXPECT_NEAR(chord, std::sqrt(3.0), 1e-12);
    EXPECT_NEAR(area, 2 * 0.5 * (2 * PI / 3 - std::sin(2 * PI / 3)), 1e-12);
    EXPECT_NEAR(width, 1, 1e-12);
    /* r1 = 2, r2 = 1 at d = 1.5: the small circle's centre lies inside
       the large one, so its larger part counts. s = 2.25, chord
       c = 4/1.5 * sqrt(2.25 * 0.25 * 1.25 * 0.75), a1 = 2 asin(c/4),
       a2 = 2 asin(c/2); A1 = 2 (a1 - sin a1), A2 = pi - 0.5 (a2 - sin a2),
       width = 2 * 2 * sin^2(a1/4) + 1 */
    double c = 4 / 1.5 * std::sqrt(2.25 * 0.25 * 1.25 * 0.75);
    double a1 = 2 * std::asin(c / 4), a2 = 2 * std::asin(c / 2);
    EXPECT_EQ(Circle_Overlap(2, 1, 1.5, &area, &width, &chord), 1);
    EXPECT_NEAR(chord, c, 1e-12);
    EXPECT_NEAR(area, 2 * (a1 - std::sin(a1)) + PI - 0.5 * (a2 - std::sin(a2)), 1e-12);
    EXPECT_NEAR(width, 4 * std::sin(a1 / 4) * std::sin(a1 / 4) + 1, 1e-12);
}

TEST(Intersections, LineAndCircle)
{
    double ox[2] = {-9, -9}, oy[2] = {-9, -9};
    /* the line y = 1 touches the unit circle: the foot point twice */
    const double tx[2] = {-3, 3}, ty[2] = {1, 1};
    EXPECT_EQ(Line_Circle_Intersection(0, 0, 1, tx, ty, ox, oy), 1);
    EXPECT_NEAR(ox[0], 0, 1e-12);
    EXPECT_NEAR(oy[0], 1, 1e-12);
    EXPECT_NEAR(ox[1], 0, 1e-12);
    EXPECT_NEAR(oy[1], 1, 1e-12);
    /* y = 0.6 crosses at x = -+0.8, in the line's direction */
    const double rx[2] = {3, -3}, ry[2] = {0.6, 0.6};
    EXPECT_EQ(Line_Circle_Intersection(0, 0, 1, rx, ry, ox, oy), 2);
    EXPECT_NEAR(ox[0], 0.8, 1e-12);
    EXPECT_NEAR(ox[1], -0.8, 1e-12);
    EXPECT_NEAR(oy[0], 0.6, 1e-12);
    /* apart: the outputs are left alone */
    ox[0] = 42;
    const double fx[2] = {-3, 3}, fy[2] = {2, 2};
    EXPECT_EQ(Line_Circle_Intersection(0, 0, 1, fx, fy, ox, oy), 0);
    EXPECT_EQ(ox[0], 42);
}

TEST(Intersections, SegmentAndCircle)
{
    double ox[2], oy[2];
    /* a segment that only touches gives no point */
    const double tx[2] = {-3, 3}, ty[2] = {1, 1};
    EXPECT_EQ(Segment_Circle_Intersection(0, 0, 1, tx, ty, 0, ox, oy), 0);
    /* from the centre outwards: one point */
    const double cx[2] = {0, 2}, cy[2] = {0, 0};
    EXPECT_EQ(Segment_Circle_Intersection(0, 0, 1, cx, cy, 0, ox, oy), 1);
    EXPECT_NEAR(ox[0], 1, 1e-12);
    EXPECT_NEAR(oy[0], 0, 1e-12);
    /* a chord whose ends lie on the circle: only with the ends flag */
    const double ex[2] = {-1, 1}, ey[2] = {0, 0};
    EXPECT_EQ(Segment_Circle_Intersection(0, 0, 1, ex, ey, 0, ox, oy), 0);
    EXPECT_EQ(Segment_Circle_Intersection_Ends(0, 0, 1, ex, ey, ox, oy), 2);
    EXPECT_NEAR(ox[0], -1, 1e-12);
    EXPECT_NEAR(ox[1], 1, 1e-12);
    /* a half-line from inside the circle leaves it once */
    const double hx[2] = {0, 0.1}, hy[2] = {0, 0};
    EXPECT_EQ(Ray_Circle_Intersection(0, 0, 1, hx, hy, ox, oy), 1);
    EXPECT_NEAR(ox[0], 1, 1e-9);
}

TEST(Intersections, PointAgainstCircle)
{
    EXPECT_EQ(Point_In_Circle(0.5, 0, 1, 0, 0), 1);
    EXPECT_EQ(Point_In_Circle(0.6, 0.8, 1, 0, 0), 2);
    EXPECT_EQ(Point_In_Circle(1.000004, 0, 1, 0, 0), 2);
    EXPECT_EQ(Point_In_Circle(2, 0, 1, 0, 0), 0);
}

/* ---- Polygons ---- */

TEST(PolygonIntersections, PolylineMeetsACircleTwicePerSegment)
{
    /* three points, two segments, each a chord of the circle of radius 1
       about (1, 0): four points where the blocks start with room for three */
    const double x[3] = {0.5, 0.5, 1.5}, y[3] = {-2, 2, -2};
    double* rx = nullptr;
    double* ry = nullptr;
    int n = Polyline_Circle_Intersections(3, x, y, 0, 1, 0, 1, &rx, &ry);
    ASSERT_EQ(n, 4);
    /* x = 0.5: (x - 1)^2 + y^2 = 1 gives y = -+sqrt(0.75), upwards */
    const double h = std::sqrt(0.75);
    EXPECT_NEAR(rx[0], 0.5, 1e-12);
    EXPECT_NEAR(ry[0], -h, 1e-12);
    EXPECT_NEAR(rx[1], 0.5, 1e-12);
    EXPECT_NEAR(ry[1], h, 1e-12);
    /* y = -4 (x - 1): 17 (x - 1)^2 = 1, x = 1 -+ 1/sqrt(17) in the
       segment's direction */
    const double e = 1 / std::sqrt(17.0);
    EXPECT_NEAR(rx[2], 1 - e, 1e-12);
    EXPECT_NEAR(ry[2], 4 * e, 1e-12);
    EXPECT_NEAR(rx[3], 1 + e, 1e-12);
    EXPECT_NEAR(ry[3], -4 * e, 1e-12);
    double ox[11], oy[11];
    EXPECT_EQ(Polyline_Circle_Intersections_10(3, x, y, 0, 1, 0, 1, ox, oy), 4);
    EXPECT_NEAR(ox[3], 1 + e, 1e-12);
    Free_Memory(&rx);
    Free_Memory(&ry);

    /* fewer than two points: the blocks are freed */
    rx = (double*)Realloc_Memory(nullptr, 8 * sizeof(double), 0);
    EXPECT_EQ(Polyline_Circle_Intersections(1, x, y, 0, 1, 0, 1, &rx, &ry), 0);
    EXPECT_EQ(rx, nullptr);
    EXPECT_EQ(ry, nullptr);
}

TEST(PolygonIntersections, LineAndSegmentAgainstTheUnitSquare)
{
    double* rx = nullptr;
    double* ry = nullptr;
    /* y = 0.5: on the right edge first, then on the left */
    const double hx[2] = {-1, 2}, hy[2] = {0.5, 0.5};
    ASSERT_EQ(Line_Polygon_Intersections(4, SQ_X, SQ_Y, 1, hx, hy, &rx, &ry), 2);
    EXPECT_NEAR(rx[0], 1, 1e-12);
    EXPECT_NEAR(ry[0], 0.5, 1e-12);
    EXPECT_NEAR(rx[1], 0, 1e-12);
    /* y = x: (1, 1) found on two neighbouring edges is kept once, vertex 0
       on the first and the last edge twice */
    const double dx[2] = {0, 2}, dy[2] = {0, 2};
    ASSERT_EQ(Line_Polygon_Intersections(4, SQ_X, SQ_Y, 1, dx, dy, &rx, &ry), 3);
    EXPECT_NEAR(rx[0], 0, 1e-12);
    EXPECT_NEAR(rx[1], 1, 1e-12);
    EXPECT_NEAR(ry[1], 1, 1e-12);
    EXPECT_NEAR(rx[2], 0, 1e-12);
    double ox[10], oy[10];
    EXPECT_EQ(Line_Polygon_Intersections_10(4, SQ_X, SQ_Y, 1, dx, dy, ox, oy), 3);
    /* the open polyline has no closing edge */
    EXPECT_EQ(Line_Polygon_Intersections(4, SQ_X, SQ_Y, 0, dx, dy, &rx, &ry), 2);
    /* a line beside the square: nothing, blocks freed */
    const double fx[2] = {5, 5}, fy[2] = {0, 1};
    EXPECT_EQ(Line_Polygon_Intersections(4, SQ_X, SQ_Y, 1, fx, fy, &rx, &ry), 0);
    EXPECT_EQ(rx, nullptr);

    /* the segment (-1, -1)-(2, 2): only the closing repetition of the first
       point is dropped */
    ASSERT_EQ(Segment_Polygon_Intersections(4, SQ_X, SQ_Y, 1, -1, -1, 2, 2, &rx, &ry), 3);
    EXPECT_NEAR(rx[0], 0, 1e-12);
    EXPECT_NEAR(rx[1], 1, 1e-12);
    EXPECT_NEAR(rx[2], 1, 1e-12);
    EXPECT_NEAR(ry[2], 1, 1e-12);
    EXPECT_EQ(Segment_Polygon_Intersections_10(4, SQ_X, SQ_Y, 1, -1, -1, 2, 2, ox, oy), 4);
    Free_Memory(&rx);
    Free_Memory(&ry);
}

TEST(PolygonIntersections, PolygonsCrossingMoreOftenThanTheyHaveVertices)
{
    /* B: a comb of three upright teeth (x 0..1, 2..3, 4..5 up to y = 3);
       its six upright edges in outline order lie at x = 5, 4, 3, 2, 1, 0 */
    const double bx[12] = {0, 5, 5, 4, 4, 3, 3, 2, 2, 1, 1, 0};
    const double by[12] = {0, 0, 3, 3, 0.5, 0.5, 3, 3, 0.5, 0.5, 3, 3};
    /* A: a comb of three lying teeth whose six long edges run at
       y = 1, 2.7, 2.4, 2.0, 1.7, 1.3 across all of B's upright edges */
    const double ax[12] = {-1, 6.5, 6.5, -1, -1, 6, 6, -1, -1, 6, 6, -1};
    const double ay[12] = {1, 1, 2.7, 2.7, 2.4, 2.4, 2.0, 2.0, 1.7, 1.7, 1.3, 1.3};
    double* rx = nullptr;
    double* ry = nullptr;
    /* 6 x 6 = 36 crossings, more than the 12 + 12 the blocks start with */
    int n = Polygon_Polygon_Intersections(12, ax, ay, 1, 12, bx, by, 1, &rx, &ry);
    ASSERT_EQ(n, 36);
    const double rows[6] = {1, 2.7, 2.4, 2.0, 1.7, 1.3};
    const double columns[6] = {5, 4, 3, 2, 1, 0};
    for (int i = 0; i < 6; i++)
        for (int j = 0; j < 6; j++) {
            EXPECT_NEAR(rx[6 * i + j], columns[j], 1e-12) << i << " " << j;
            EXPECT_NEAR(ry[6 * i + j], rows[i], 1e-12) << i << " " << j;
        }
    Free_Memory(&rx);
    Free_Memory(&ry);
}

TEST(PolygonContainment, LocatePointInTheUnitSquare)
{
    struct {
        double x, y;
        int result;
    } cases[] = {
        {0.5, 0.5, 1},  /* its first ray meets vertex (0, 0): decided with F moved */
        {0.25, 0.75, 1},
        {2, 2, 0},
        {-0.5, 0.5, 0},
        {1, 0.5, 2},    /* on an edge */
        {0, 0, 2},      /* on a vertex */
        {0.5, 1, 2},
    };
    for (auto& c : cases)
        EXPECT_EQ(Locate_Point_In_Polygon(4, SQ_X, SQ_Y, c.x, c.y), c.result) << c.x << " " << c.y;
    EXPECT_EQ(Locate_Point_In_Polygon(2, SQ_X, SQ_Y, 0.5, 0), 0);
    EXPECT_EQ(Locate_Point_In_Polygon(4, nullptr, SQ_Y, 0.5, 0.5), -1);
    EXPECT_EQ(Locate_Point_In_Polygon(0, SQ_X, SQ_Y, 0.5, 0.5), -1);
}

TEST(PolygonContainment, LengthOfOneBoundaryInsideAnother)
{
    /* square A (0,0)-(2,2) against B = (1,-1)-(3,3): inside B lie the
       bottom piece x 1..2 (1), the right edge (2) and the top piece (1) */
    const double ax[4] = {0, 2, 2, 0}, ay[4] = {0, 0, 2, 2};
    const double bx[4] = {1, 3, 3, 1}, by[4] = {-1, -1, 3, 3};
    EXPECT_NEAR(Polygon_Length_Inside(4, ax, ay, 4, bx, by), 1 + 2 + 1, 1e-9);
    /* A wholly inside a larger square: its whole perimeter */
    const double cx[4] = {-5, 5, 5, -5}, cy[4] = {-5, -5, 5, 5};
    EXPECT_NEAR(Polygon_Length_Inside(4, ax, ay, 4, cx, cy), 8, 1e-9);
    /* apart */
    const double dx[4] = {10, 11, 11, 10};
    EXPECT_NEAR(Polygon_Length_Inside(4, ax, ay, 4, dx, SQ_Y), 0, 1e-12);
}

TEST(PolygonContainment, OverlapSampledOnAGrid)
{
    double area, width, height;
    /* equal unit squares: every sample counts, area 1 */
    EXPECT_EQ(Polygon_Overlap(4, SQ_X, SQ_Y, 4, SQ_X, SQ_Y, &area, &width, &height), 1);
    EXPECT_NEAR(area, 1, 1e-9);
    /* the sample centres run from 0.005 to 0.995 */
    EXPECT_NEAR(width, 0.99, 1e-9);
    EXPECT_NEAR(height, 0.99, 1e-9);
    EXPECT_NEAR(Polygon_Overlap_Area(4, SQ_X, SQ_Y, 4, SQ_X, SQ_Y), 1, 1e-9);
    /* half overlapping squares (0..1 and 0.5..1.5 in x): area 0.5 within
       the grid's cell */
    const double hx[4] = {0.5, 1.5, 1.5, 0.5};
    EXPECT_NEAR(Polygon_Overlap_Area(4, SQ_X, SQ_Y, 4, hx, SQ_Y), 0.5, 0.01);
    /* squares apart */
    const double fx[4] = {3, 4, 4, 3};
    EXPECT_EQ(Polygon_Overlap(4, SQ_X, SQ_Y, 4, fx, SQ_Y, &area, &width, &height), 0);
    EXPECT_EQ(area, 0);
    EXPECT_EQ(width, -2e100);
    EXPECT_EQ(height, -2e100);
    EXPECT_EQ(Polygon_Overlap_Area(4, SQ_X, SQ_Y, 4, fx, SQ_Y), 0);
    /* a box without extent is refused, not divided by */
    const double px[3] = {0, 1, 2}, py[3] = {0, 0, 0};
    EXPECT_EQ(Polygon_Overlap(3, px, py, 3, px, py, &area, &width, &height), 0);
    EXPECT_EQ(area, 0);
}

TEST(PolygonContainment, SelfIntersections)
{
    const double bow_x[4] = {0, 1, 1, 0}, bow_y[4] = {0, 1, 0, 1};
    EXPECT_EQ(Count_Self_Intersections(4, bow_x, bow_y, 1), 1);
    EXPECT_EQ(Count_Self_Intersections(4, SQ_X, SQ_Y, 1), 0);
    /* open: the closing edge is missing, and with it nothing changes here */
    EXPECT_EQ(Count_Self_Intersections(4, bow_x, bow_y, 0), 1);
    /* an open zigzag: its third and fourth segments cross the first at
       x = 1.25 and x = 2.25, and the fourth crosses the second at
       (2.6, 0.4667) */
    const double zx[5] = {0, 4, 1, 1.5, 3}, zy[5] = {0, 0, 1, -1, 1};
    EXPECT_EQ(Count_Self_Intersections(5, zx, zy, 0), 3);
    EXPECT_EQ(Count_Self_Intersections(2, zx, zy, 0), 0);
}

}  // namespace
}  // namespace itools_geomlib_intersect_test
