#include <gtest/gtest.h>
#include <cmath>

#include "material/ctools.h"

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
