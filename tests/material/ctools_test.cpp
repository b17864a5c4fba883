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
