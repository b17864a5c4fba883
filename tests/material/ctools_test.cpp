#include <gtest/gtest.h>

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
