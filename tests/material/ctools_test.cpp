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
