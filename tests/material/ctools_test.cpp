#include <gtest/gtest.h>
#include <cmath>

#include "material/ctools.h"

namespace material_ctools_test {
namespace {

struct ScaleCase {
    double width, height, available_width, available_height;
    int exact;
    double expected;
};

/* Needed percentage n = trunc(100 * max(w / W, h / H) + 0.999), raised to
   the step series unless exact; the factor is 100 / n. */
static const ScaleCase CASES[] = {
    {1000, 0, 200, 0, 0, 100.0 / 500},      /* 500: a multiple of 5 above 30 */
    {50, 0, 200, 0, 0, 100.0 / 25},
    {260, 0, 100, 0, 0, 100.0 / 260},
    {333, 0, 100, 0, 1, 100.0 / 333},
    {333, 0, 100, 0, 0, 100.0 / 335},
    {0, 0, 12.8, 20, 1, 100.0},             /* empty picture: 1 % */
    {0, 0, 12.8, 20, 0, 100.0},
    {6.1, 0, 100, 0, 0, 100.0 / 10},        /* 7 -> 10 */
    {10, 30, 100, 100, 0, 100.0 / 30},      /* the height governs */
    {16, 0, 100, 0, 0, 100.0 / 20},
    {50, 50, 0.999, 0.5, 1, 100.0},         /* available sizes not above 0.999 do not limit */
    {1.5, 0, 100, 0, 1, 100.0 / 2},
};

TEST(SketchScale, StepsAndExactFactors)
{
    for (const ScaleCase& c : CASES)
        EXPECT_DOUBLE_EQ(Compute_Sketch_Scale(c.width, c.height, c.available_width,
                                              c.available_height, c.exact),
                         c.expected)
            << c.width << " x " << c.height << " exact " << c.exact;
}

struct InterpolationCase { double x1, y1, x2, y2, x, y; int on_segment; };

/* Values by hand: y = y1 + (y2 - y1)(x - x1)/(x2 - x1); a vertical segment at
   x1 gives the mean (y1 + y2)/2; vertical and flat gives y1 + (x - x1). */
static const InterpolationCase INTERPOLATION_CASES[] = {
    { 0, 0, 10, 100, 5, 50, 1 },
    { 0, 0, 10, 100, 12, 120, 0 },
    { 0, 0, 10, 100, 10, 100, 1 },
    { 3, 10, 3, 20, 3, 15, 1 },
    { 3, 10, 3, 10, 3.5, 10.5, 0 },
    { 3, 10, 3, 20, 4, 0, 0 },
};

TEST(InterpolateLinear, SegmentVerticalAndFlatCases)
{
    for (const InterpolationCase& c : INTERPOLATION_CASES) {
        double y = -1;
        EXPECT_EQ(Interpolate_Linear(c.x1, c.y1, c.x2, c.y2, c.x, &y), c.on_segment) << c.x;
        EXPECT_NEAR(y, c.y, 1e-9) << c.x;
    }
}

TEST(InterpolateBetweenCurves, XGivenAndYGiven)
{
    /* Curve a = 0 through (0, 0)-(10, 10), curve b = 10 through (0, 20)-(10, 40).
       At x = 5: y_A = 5, y_B = 30; at t = 4: 5 + 0.4 · 25 = 15. */
    double x = 5, y = -1;
    EXPECT_EQ(Interpolate_Between_Curves(0, 0, 10, 0, 10, 10, 0, 10, 20, 40, 4, &y, &x, 1), 1);
    EXPECT_NEAR(y, 15.0, 1e-9);
    /* t outside [a, b]: value written, result 0: 5 + 1.2 · 25 = 35 */
    EXPECT_EQ(Interpolate_Between_Curves(0, 0, 10, 0, 10, 10, 0, 10, 20, 40, 12, &y, &x, 1), 0);
    EXPECT_NEAR(y, 35.0, 1e-9);
    /* x outside segment B: result 0, y untouched */
    x = 11;
    y = -1;
    EXPECT_EQ(Interpolate_Between_Curves(0, 0, 10, 0, 10, 10, 0, 10.5, 20, 40, 4, &y, &x, 1), 0);
    EXPECT_EQ(y, -1);
    /* y given: y = 8 lies at x_A = 8 on A and at x_B = 10·(8-0)/20... B from (0,0) to (10,20): x_B = 4;
       t = 5 between a = 0 and b = 10: 8 + 0.5 · (4 - 8) = 6 */
    y = 8;
    x = -1;
    EXPECT_EQ(Interpolate_Between_Curves(0, 0, 10, 0, 10, 10, 0, 10, 0, 20, 5, &y, &x, 0), 1);
    EXPECT_NEAR(x, 6.0, 1e-9);
}

TEST(NumericTools, SignStepPowersSwap)
{
    EXPECT_EQ(Sign_Of(-2e-6), -1);
    EXPECT_EQ(Sign_Of(5e-7), 0);
    EXPECT_EQ(Sign_Of(3.0), 1);

    struct { double x, step, expected; } snaps[] = {
        { -2.46, 0.1, -2.5 }, { 1.44, 0.1, 1.4 }, { 1.45, 0.1, 1.5 }, { 7.3, 0.0, 7.0 }, { 12.0, 5.0, 10.0 },
        { 12.3, 5.0, 15.0 },   /* 2.46 + 0.556 = 3.016 steps */
    };
    for (const auto& c : snaps)
        EXPECT_NEAR(Snap_To_Step(c.x, c.step), c.expected, 1e-12) << c.x << " step " << c.step;

    EXPECT_EQ(Square(-3.0), 9.0);
    EXPECT_EQ(Cube(-2.0), -8.0);
    double a = 1, b = 2;
    Swap_Values(&a, &b);
    EXPECT_EQ(a, 2.0);
    EXPECT_EQ(b, 1.0);
}

TEST(NumericTools, QuadraticRoots)
{
    double x1 = -9, x2 = -9;
    EXPECT_EQ(Solve_Quadratic(-3, 2, &x1, &x2), 0);   /* (x - 2)(x - 1) */
    EXPECT_DOUBLE_EQ(x1, 2.0);
    EXPECT_DOUBLE_EQ(x2, 1.0);
    EXPECT_EQ(Solve_Quadratic(0, 1, &x1, &x2), 1);    /* x² + 1: none */
    EXPECT_EQ(x1, 0.0);
    EXPECT_EQ(x2, 0.0);
    EXPECT_EQ(Solve_Quadratic(-4, 4, &x1, &x2), 0);   /* double root 2 */
    EXPECT_DOUBLE_EQ(x1, 2.0);
    EXPECT_DOUBLE_EQ(x2, 2.0);
}

TEST(NumericTools, SimpsonIntegral)
{
    const double squares[] = { 0, 1, 4, 9, 16 };
    EXPECT_NEAR(Simpson_Integral(0, 2, 3, squares), 8.0 / 3.0, 1e-12);   /* ∫ x² over [0, 2] */
    /* an even count leaves the last value out: h = 2/2 as with three values */
    EXPECT_NEAR(Simpson_Integral(0, 2, 4, squares), 8.0 / 3.0, 1e-12);
    /* five values over [0, 4]: h = 1, (0 + 4·1 + 2·4 + 4·9 + 16)/3 = 64/3 */
    EXPECT_NEAR(Simpson_Integral(0, 4, 5, squares), 64.0 / 3.0, 1e-12);
    EXPECT_EQ(Simpson_Integral(1, 1, 3, squares), 0.0);
    EXPECT_EQ(Simpson_Integral(0, 2, -1, squares), 0.0);
    EXPECT_EQ(Simpson_Integral(0, 2, 1, squares + 2), 4.0);
    EXPECT_EQ(Simpson_Integral(0, 2, 2, squares + 1), 2.5);
}

/* ---- Offset_Polygon ---- */

static const double H = 0.70710678118654752;       /* 1/√2: a corner of a right angle moves d/√2 each way */

static void Expect_Points(const double* xs, const double* ys, const double (*expected)[2], int n,
                          const char* what)
{
    for (int i = 0; i < n; i++) {
        EXPECT_NEAR(xs[i], expected[i][0], 1e-9) << what << " vertex " << i;
        EXPECT_NEAR(ys[i], expected[i][1], 1e-9) << what << " vertex " << i;
    }
}

TEST(OffsetPolygon, CornersMoveByTheDistanceAlongTheBisectorInEitherOrientation)
{
    double xs[4] = {0, 10, 10, 0}, ys[4] = {0, 0, 10, 10};
    EXPECT_EQ(Offset_Polygon(4, xs, ys, 1.0), 0);
    const double ccw[4][2] = {{-H, -H}, {10 + H, -H}, {10 + H, 10 + H}, {-H, 10 + H}};
    Expect_Points(xs, ys, ccw, 4, "counter-clockwise");

    double cx[4] = {0, 0, 10, 10}, cy[4] = {0, 10, 10, 0};
    EXPECT_EQ(Offset_Polygon(4, cx, cy, 1.0), 0);
    const double cw[4][2] = {{-H, -H}, {-H, 10 + H}, {10 + H, 10 + H}, {10 + H, -H}};
    Expect_Points(cx, cy, cw, 4, "clockwise");

    /* a negative distance moves inwards */
    double ix[4] = {0, 10, 10, 0}, iy[4] = {0, 0, 10, 10};
    EXPECT_EQ(Offset_Polygon(4, ix, iy, -2.0), 0);
    EXPECT_NEAR(ix[1], 10 - 2 * H, 1e-9);
    EXPECT_NEAR(iy[1], 2 * H, 1e-9);
}

TEST(OffsetPolygon, BisectorOfUnequalSidesAndOfAxisParallelChords)
{
    /* (20, 0) between (0, 0) 20 away and (20, 10) 10 away: the chord is taken
       from (10, 0), so the move is the bisector (1/√2, -1/√2), not the normal
       of the chord (20, 10) */
    double xs[4] = {0, 20, 20, 0}, ys[4] = {0, 0, 10, 10};
    EXPECT_EQ(Offset_Polygon(4, xs, ys, 1.0), 0);
    EXPECT_NEAR(xs[1], 20 + H, 1e-9);
    EXPECT_NEAR(ys[1], -H, 1e-9);
    /* a diamond: the neighbours of each vertex lie on one axis line */
    double dx[4] = {0, 10, 0, -10}, dy[4] = {-10, 0, 10, 0};
    EXPECT_EQ(Offset_Polygon(4, dx, dy, 1.0), 0);
    const double moved[4][2] = {{0, -11}, {11, 0}, {0, 11}, {-11, 0}};
    Expect_Points(dx, dy, moved, 4, "diamond");
}

TEST(OffsetPolygon, RepeatedVerticesMoveTogetherAndALeadingRepeatStays)
{
    double xs[5] = {0, 10, 10, 0, 0}, ys[5] = {0, 0, 10, 10, 0};
    EXPECT_EQ(Offset_Polygon(5, xs, ys, 1.0), 0);
    const double closed[5][2] = {{0, 0}, {10 + H, -H}, {10 + H, 10 + H}, {-H, 10 + H}, {-H, -H}};
    Expect_Points(xs, ys, closed, 5, "first vertex repeated at the end");

    double mx[5] = {0, 10, 10, 10, 0}, my[5] = {0, 0, 0, 10, 10};
    EXPECT_EQ(Offset_Polygon(5, mx, my, 1.0), 0);
    const double twice[5][2] = {{-H, -H}, {10 + H, -H}, {10 + H, -H}, {10 + H, 10 + H}, {-H, 10 + H}};
    Expect_Points(mx, my, twice, 5, "vertex given twice");
}

TEST(OffsetPolygon, RefusedPolygonsStayUnchanged)
{
    struct Case { int count; double x[3], y[3]; int result; const char* what; };
    static const Case CASES[] = {
        {3, {0, 5, 10}, {0, 0, 0}, 1, "no area"},
        {3, {0, 0, 10}, {0, 0, 0}, 1, "no area with a repeated vertex"},
        {0, {0, 0, 0}, {0, 0, 0}, 1, "no vertex"},
    };
    for (const Case& c : CASES) {
        double x[3], y[3];
        for (int i = 0; i < 3; i++) {
            x[i] = c.x[i];
            y[i] = c.y[i];
        }
        EXPECT_EQ(Offset_Polygon(c.count, x, y, 1.0), c.result) << c.what;
        for (int i = 0; i < 3; i++) {
            EXPECT_EQ(x[i], c.x[i]) << c.what;
            EXPECT_EQ(y[i], c.y[i]) << c.what;
        }
    }
    /* more vertices than the work copies hold: done, nothing moved */
    double bx[51], by[51];
    for (int i = 0; i < 51; i++) {
        bx[i] = 10 * cos(2 * M_PI * i / 51);
        by[i] = 10 * sin(2 * M_PI * i / 51);
    }
    double keep_x = bx[7], keep_y = by[7];
    EXPECT_EQ(Offset_Polygon(51, bx, by, 1.0), 0);
    EXPECT_EQ(bx[7], keep_x);
    EXPECT_EQ(by[7], keep_y);
}

/* ---- Polygon geometry ---- */

static const double SQ_X[4] = {0, 10, 10, 0}, SQ_Y[4] = {0, 0, 10, 10};       /* counter-clockwise */
static const double SQ_CW_X[4] = {0, 0, 10, 10}, SQ_CW_Y[4] = {0, 10, 10, 0};  /* the same, clockwise */

TEST(PolygonGeometry, PointInPolygonWithTheBoundaryTolerance)
{
    struct Case { double x, y; int expected; };
    static const Case CASES[] = {
        {5, 5, 1},  {15, 5, 0},   {10, 5, 1},   /* on the right edge */
        {5, 0.005, 1},                          /* within 0.01 of the bottom edge */
        {5, -0.02, 0}, {0, 0, 1},               /* below the edge; on a corner */
        {10.005, 10, 1}, {-1, 5, 0}, {5, 11, 0},
    };
    for (const Case& c : CASES) {
        EXPECT_EQ(Point_In_Polygon(4, SQ_X, SQ_Y, c.x, c.y), c.expected) << c.x << ", " << c.y;
        EXPECT_EQ(Point_In_Polygon(4, SQ_CW_X, SQ_CW_Y, c.x, c.y), c.expected) << "clockwise " << c.x << ", " << c.y;
    }
    EXPECT_EQ(Point_In_Polygon(0, SQ_X, SQ_Y, 5, 5), 0);
    /* a non-convex outline: the notch (4..6) x (5..10) of an L is outside */
    const double lx[6] = {0, 10, 10, 6, 6, 0}, ly[6] = {0, 0, 10, 10, 5, 5};
    EXPECT_EQ(Point_In_Polygon(6, lx, ly, 8, 8), 1);
    EXPECT_EQ(Point_In_Polygon(6, lx, ly, 3, 8), 0);
    /* a boundary point counts as inside only for a tolerance above -1e-6;
       a point inside stays inside, also one 0.005 above the bottom edge
       that a tolerance of 0.001 no longer puts on the boundary */
    EXPECT_EQ(Point_In_Polygon_Tol(4, SQ_X, SQ_Y, 10, 5, 0.001), 1);
    EXPECT_EQ(Point_In_Polygon_Tol(4, SQ_X, SQ_Y, 10, 5, -0.001), 0);
    EXPECT_EQ(Point_In_Polygon_Tol(4, SQ_X, SQ_Y, 5, 5, -0.001), 1);
    EXPECT_EQ(Point_In_Polygon_Tol(4, SQ_X, SQ_Y, 5, 0.005, 0.001), 1);
    EXPECT_EQ(Point_In_Polygon_Tol(4, SQ_X, SQ_Y, 5, -0.005, 0.001), 0);
}

TEST(PolygonGeometry, AreaCentroidPerimeterInEitherOrientation)
{
    double cx, cy, a, u;
    Polygon_Area_Centroid_Perimeter(4, SQ_X, SQ_Y, &cx, &cy, &a, &u);
    EXPECT_NEAR(a, 100, 1e-12);
    EXPECT_NEAR(cx, 5, 1e-12);
    EXPECT_NEAR(cy, 5, 1e-12);
    EXPECT_NEAR(u, 40, 1e-12);
    Polygon_Area_Centroid_Perimeter(4, SQ_CW_X, SQ_CW_Y, &cx, &cy, &a, &u);
    EXPECT_NEAR(a, 100, 1e-12);
    EXPECT_NEAR(cx, 5, 1e-12);
    EXPECT_NEAR(cy, 5, 1e-12);
    EXPECT_NEAR(u, 40, 1e-12);
    /* right triangle (0,0), (6,0), (0,3): A = 6·3/2, centroid (6/3, 3/3),
       perimeter 6 + 3 + √45; outputs may be left out */
    const double tx[3] = {0, 6, 0}, ty[3] = {0, 0, 3};
    Polygon_Area_Centroid_Perimeter(3, tx, ty, &cx, &cy, nullptr, nullptr);
    EXPECT_NEAR(cx, 2, 1e-12);
    EXPECT_NEAR(cy, 1, 1e-12);
    Polygon_Area_Centroid_Perimeter(3, tx, ty, nullptr, nullptr, &a, &u);
    EXPECT_NEAR(a, 9, 1e-12);
    EXPECT_NEAR(u, 9 + sqrt(45.0), 1e-12);
    /* no area: no centroid; no vertex: zeros */
    const double flat_x[3] = {0, 5, 10}, flat_y[3] = {1, 1, 1};
    Polygon_Area_Centroid_Perimeter(3, flat_x, flat_y, &cx, &cy, &a, &u);
    EXPECT_EQ(cx, 0.0);
    EXPECT_EQ(a, 0.0);
    EXPECT_NEAR(u, 20, 1e-12);
    Polygon_Area_Centroid_Perimeter(0, SQ_X, SQ_Y, &cx, &cy, &a, &u);
    EXPECT_EQ(u, 0.0);
}

TEST(PolygonGeometry, PointsOnLinesAndInsideSegments)
{
    EXPECT_EQ(Distance_2D(0, 0, 3, 4), 5.0);
    EXPECT_EQ(Distance_2D(1, 1, 1, 1), 0.0);
    struct Case { double x1, y1, x2, y2, x, y; int on_line, inside; };
    static const Case CASES[] = {
        {0, 0, 10, 10, 5, 5, 1, 1},
        {0, 0, 10, 10, 15, 15, 1, 0},       /* on the line beyond the end */
        {0, 0, 10, 10, 5, 6, 0, 0},
        {0, 0, 10, 10, 0.0005, 0.0005, 1, 0},   /* at the first end */
        {3, 0, 3, 10, 3, 4, 1, 1},          /* vertical */
        {3, 0, 3, 10, 4, 4, 0, 0},
        {0, 2, 10, 2, 7, 2, 1, 1},          /* horizontal */
        {0, 2, 10, 2, 7, 2.5, 0, 0},
    };
    for (const Case& c : CASES) {
        EXPECT_EQ(Is_Point_On_Line(c.x1, c.y1, c.x2, c.y2, c.x, c.y, 0.001), c.on_line) << c.x << ", " << c.y;
        EXPECT_EQ(Is_Point_Inside_Segment(c.x1, c.y1, c.x2, c.y2, c.x, c.y, 0.001), c.inside) << c.x << ", " << c.y;
    }
}

TEST(PolygonGeometry, LinesAndSegments)
{
    double x = -9, y = -9;
    EXPECT_EQ(Intersect_Lines(0, 0, 2, 2, 0, 2, 2, 0, &x, &y), 0);
    EXPECT_NEAR(x, 1, 1e-12);
    EXPECT_NEAR(y, 1, 1e-12);
    EXPECT_EQ(Intersect_Lines(0, 0, 2, 2, 0, 1, 2, 3, &x, &y), 1);      /* parallel */
    EXPECT_EQ(x, 0.0);
    EXPECT_EQ(y, 0.0);
    /* lines cross outside the given points */
    EXPECT_EQ(Intersect_Lines(0, 0, 1, 0, 5, 1, 5, 2, &x, &y), 0);
    EXPECT_NEAR(x, 5, 1e-12);
    EXPECT_NEAR(y, 0, 1e-12);

    struct Case { double s[8]; int result; double x, y; const char* what; };
    static const Case CASES[] = {
        {{0, 0, 1, 1, 2, 0, 0, 2}, 0, 1, 1, "crossing at the end of segment 1"},
        {{0, 0, 1, 1, 3, 0, 0, 3}, -1, 0, 0, "crossing beyond segment 1"},
        {{0, 0, 4, 4, 0, 4, 4, 0}, 0, 2, 2, "general crossing"},
        {{0, 0, 1, 1, 2, 2, 3, 3}, 1, 0, 0, "parallel"},
        {{5, -5, 5, 5, 0, 0, 10, 0}, 0, 5, 0, "segment 1 vertical"},
        {{5, 1, 5, 5, 0, 0, 10, 0}, -1, 0, 0, "segment 1 vertical, ends above"},
        {{0, 0, 10, 0, 5, -5, 5, 5}, 0, 5, 0, "segment 2 vertical"},
        {{0, 0, 4, 0, 5, -5, 5, 5}, -1, 0, 0, "segment 2 vertical, to the right"},
    };
    for (const Case& c : CASES) {
        x = y = -9;
        EXPECT_EQ(Intersect_Segments(c.s[0], c.s[1], c.s[2], c.s[3], c.s[4], c.s[5], c.s[6], c.s[7], &x, &y),
                  c.result) << c.what;
        EXPECT_NEAR(x, c.x, 1e-9) << c.what;
        EXPECT_NEAR(y, c.y, 1e-9) << c.what;
    }

    EXPECT_EQ(Segments_Cross(0, 0, 4, 4, 0, 4, 4, 0), 1);
    EXPECT_EQ(Segments_Cross(0, -1, 0, 1, -1, 0, 1, 0), 1);    /* vertical across horizontal */
    EXPECT_EQ(Segments_Cross(0, 0, 1, 1, 1, 1, 2, 0), 0);      /* touch at an end */
    EXPECT_EQ(Segments_Cross(0, 0, 2, 2, 1, 1, 2, 0), 0);      /* an end on the other segment */
    EXPECT_EQ(Segments_Cross(0, 0, 1, 1, 3, 0, 0, 3), 0);
    EXPECT_EQ(Segments_Cross(0, 0, 2, 2, 0, 1, 2, 3), 0);      /* parallel */
}

TEST(PolygonGeometry, DistanceOfAPointFromASegment)
{
    struct Case { double x1, y1, x2, y2, x, y, expected; };
    static const Case CASES[] = {
        {0, 0, 10, 0, 5, 3, 3},
        {0, 0, 10, 0, 12, 1, sqrt(2.0 * 2.0 + 1.0 * 1.0)},     /* nearer end (10, 0) */
        {0, 0, 10, 0, -3, -4, 5},                               /* before the first end */
        {0, 0, 4, 4, 0, 4, sqrt(8.0)},                          /* foot (2, 2) */
        {2, 2, 2, 2, 5, 6, 5},                                  /* a point segment */
    };
    for (const Case& c : CASES)
        EXPECT_NEAR(Distance_Point_Segment(c.x1, c.y1, c.x2, c.y2, c.x, c.y), c.expected, 1e-12)
            << c.x << ", " << c.y;
}

TEST(PolygonGeometry, CirclesMeetOnEitherSide)
{
    double x, y;
    /* l = 8²/(2·8) = 4, h = √(5² - 4²) = 3 */
    EXPECT_EQ(Intersect_Circles(0, 0, 5, 8, 0, 5, 0, &x, &y), 0);
    EXPECT_NEAR(x, 4, 1e-12);
    EXPECT_NEAR(y, -3, 1e-12);
    EXPECT_EQ(Intersect_Circles(0, 0, 5, 8, 0, 5, 1, &x, &y), 0);
    EXPECT_NEAR(x, 4, 1e-12);
    EXPECT_NEAR(y, 3, 1e-12);
    /* concentric: the outputs keep their preset half the centre offset */
    EXPECT_EQ(Intersect_Circles(0, 0, 5, 0, 0, 3, 0, &x, &y), 1);
    EXPECT_EQ(x, 0.0);
    EXPECT_EQ(y, 0.0);
    /* too far apart: no point, preset ((x2 - x1)/2, (y2 - y1)/2) */
    EXPECT_EQ(Intersect_Circles(0, 0, 1, 10, 4, 1, 0, &x, &y), 1);
    EXPECT_EQ(x, 5.0);
    EXPECT_EQ(y, 2.0);
    /* touching from outside: the single point */
    EXPECT_EQ(Intersect_Circles(0, 0, 2, 0, 5, 3, 0, &x, &y), 0);
    EXPECT_NEAR(x, 0, 1e-12);
    EXPECT_NEAR(y, 2, 1e-12);
}

TEST(PolygonGeometry, OverlapOfTwoPolygons)
{
    const int CAP = 20;
    double rx[CAP], ry[CAP];
    int n = -1;
    const double bx[4] = {5, 15, 15, 5}, by[4] = {5, 5, 15, 15};
    Intersect_Polygons(SQ_X, SQ_Y, 4, bx, by, 4, rx, ry, &n, CAP);
    const double overlap[4][2] = {{10, 10}, {10, 5}, {5, 5}, {5, 10}};
    ASSERT_EQ(n, 4);
    Expect_Points(rx, ry, overlap, 4, "overlap");

    /* far apart: empty */
    const double fx[4] = {50, 60, 60, 50}, fy[4] = {0, 0, 10, 10};
    Intersect_Polygons(SQ_X, SQ_Y, 4, fx, fy, 4, rx, ry, &n, CAP);
    EXPECT_EQ(n, 0);
    /* one inside the other: the inner one, clockwise, whichever is given first */
    const double ix[4] = {2, 4, 4, 2}, iy[4] = {2, 2, 4, 4};
    const double inner_cw[4][2] = {{2, 4}, {4, 4}, {4, 2}, {2, 2}};
    Intersect_Polygons(SQ_X, SQ_Y, 4, ix, iy, 4, rx, ry, &n, CAP);
    ASSERT_EQ(n, 4);
    Expect_Points(rx, ry, inner_cw, 4, "inner second");
    Intersect_Polygons(ix, iy, 4, SQ_X, SQ_Y, 4, rx, ry, &n, CAP);
    ASSERT_EQ(n, 4);
    Expect_Points(rx, ry, inner_cw, 4, "inner first");
    /* a capacity of 1 gives the start vertex only */
    Intersect_Polygons(SQ_X, SQ_Y, 4, bx, by, 4, rx, ry, &n, 1);
    ASSERT_EQ(n, 1);
    Expect_Points(rx, ry, overlap, 1, "capacity 1");
}

/* Squares sharing the edge x = 10: the walk runs along the shared edge, where
   a search can find no crossing; it ends in finite time with what it
   collected, within the result's room. */
TEST(PolygonGeometry, TouchingPolygonsEndTheWalk)
{
    const int CAP = 12;
    double rx[CAP + 1], ry[CAP + 1];
    rx[CAP] = ry[CAP] = 12345;          /* the element beyond the room stays untouched */
    int n = -1;
    const double tx[4] = {10, 20, 20, 10}, ty[4] = {0, 0, 10, 10};
    Intersect_Polygons(SQ_X, SQ_Y, 4, tx, ty, 4, rx, ry, &n, CAP);
    EXPECT_GE(n, 0);
    EXPECT_LE(n, CAP);
    for (int i = 0; i < n; i++)
        EXPECT_NEAR(rx[i], 10, 0.01) << i;
    EXPECT_EQ(rx[CAP], 12345);
    /* squares touching at one corner */
    const double cx[4] = {10, 20, 20, 10}, cy[4] = {10, 10, 20, 20};
    Intersect_Polygons(SQ_X, SQ_Y, 4, cx, cy, 4, rx, ry, &n, CAP);
    EXPECT_LE(n, 1);
}

}  // namespace
}  // namespace material_ctools_test
