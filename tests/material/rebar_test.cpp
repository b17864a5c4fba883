/* Reinforcing-bar helpers: values worked out by hand with π/4 = 0.785398. */
#include "material/rebar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace material_rebar_test {
namespace {

TEST(ReinforcingBars, DiametersAndCounts)
{
    struct Case { double d, smaller; };
    static const Case CASES[] = {
        { 0.032, 0.028 }, { 0.04, 0.032 }, { 0.006, -1.0 }, { 0.0065, 0.006 }, { 0.021, 0.020 },
    };
    for (const Case& c : CASES)
        EXPECT_DOUBLE_EQ(Next_Smaller_Bar_Diameter(c.d), c.smaller) << c.d;

    /* 0.000314 · 4/π / 0.010² = 3.998 -> 4 */
    EXPECT_EQ(Bars_For_Area(0.000314, 0.010), 4);
    /* (0.001 - 0.0002) · 4/π / (0.016² · 2) = 1.989 -> 2 */
    EXPECT_EQ(Bars_For_Remaining_Area(0.001, 0.016, -2.0, 0.0002), 2);
    EXPECT_DOUBLE_EQ(Bar_Axis_Distance(0.03, 0.01, 1, 0.02), 0.03 + 0.01 + 0.01);
    EXPECT_DOUBLE_EQ(Bar_Axis_Distance(0.03, 0.01, 2, 0.02), 0.03 + 0.01 + 0.02);
    /* 4 · π/4 · 0.016² = 0.00080425 -> 0.000804 */
    EXPECT_DOUBLE_EQ(Bars_Area(4, 0.016), 0.000804);
    EXPECT_NEAR(Bundle_Area(2, 3.0, 0.016), 2 * 0.785398163397448279 * 3 * 0.016 * 0.016, 1e-15);
    EXPECT_EQ(Bundle_Area(2, -3.0, 0.016), 0.0);
}

TEST(ReinforcingBars, AreasPerSpacing)
{
    /* d = 1, s = 0.15: c = 100 · 0.785398/0.15 = 523.6, .6 > .4999 -> 5.235 */
    EXPECT_DOUBLE_EQ(Bar_Area_Per_Metre(0.15, 1.0), 5.235);
    /* c = 100 · 0.785398 · 0.1²/0.5 = 1.5708 -> 0.015 */
    EXPECT_DOUBLE_EQ(Bar_Area_Per_Metre(0.5, 0.1), 0.015);
    /* c = 100 · 0.785398 · 0.1²/0.2 = 3.927 -> 0.035; c = 100 · 0.785398/0.4 = 196.35 -> 1.96 */
    EXPECT_DOUBLE_EQ(Bar_Area_Per_Metre(0.2, 0.1), 0.035);
    EXPECT_DOUBLE_EQ(Bar_Area_Per_Metre(0.4, 1.0), 1.96);
    EXPECT_EQ(Bar_Area_Per_Metre(0.0, 1.0), 0.0);
    /* π/4 · 0.012²/0.15 = 0.000753982 -> 0.000754 */
    EXPECT_DOUBLE_EQ(Bar_Area_Per_Spacing(0.15, 0.012), 0.000754);
    EXPECT_EQ(Bar_Area_Per_Spacing(1e-9, 0.012), 0.0);
}

TEST(ReinforcingBars, SearchesForDiameterAndCount)
{
    /* 3 bars: 10 mm 0.000236, 12 mm 3 · 0.000113 = 0.000339 >= 0.0003 */
    EXPECT_EQ(Find_Bar_Diameter_For_Area(0.0003, 3, 1), 3);
    /* 2 layers of 3 bars of 8 mm: 2 · 0.000151 = 0.000302 */
    EXPECT_EQ(Find_Bar_Diameter_For_Area(0.0003, 3, 2), 1);
    EXPECT_EQ(Find_Bar_Diameter_For_Area(0.01, 3, 1), -1);

    /* only 10 and 12 mm from 2 bars on: 0.0005 needs 5 bars of 12 mm
       (4 · 0.000113 = 0.000452 < 0.0005 <= 5 · 0.000113 = 0.000565;
       5 bars of 10 mm give 0.000393) */
    int count = -7, index = -7;
    Find_Bar_Count_And_Diameter(0.0005, 2, 2, 3, 1, &count, &index);
    EXPECT_EQ(count, 5);
    EXPECT_EQ(index, 3);
    /* an empty range, an area that is no number or no layers: nothing, no hang */
    count = index = -7;
    Find_Bar_Count_And_Diameter(0.0005, 2, 3, 2, 1, &count, &index);
    Find_Bar_Count_And_Diameter(std::numeric_limits<double>::quiet_NaN(), 2, 0, 9, 1, &count, &index);
    Find_Bar_Count_And_Diameter(0.0005, 2, 0, 9, 0, &count, &index);
    EXPECT_EQ(count, -7);
    EXPECT_EQ(index, -7);
}

TEST(ReinforcingBars, CountsAlongLengthsAndCircles)
{
    struct Case { double L, s; int n; };
    static const Case LENGTHS[] = {
        { 1.0, 0.15, 7 },   /* ⌊1/0.15 + 1⌋ = ⌊7.67⌋ */
        { 0.1, 0.15, 2 },   /* at least 2 */
        { 1.0, 0.0, 0 },    /* no spacing: no count instead of an infinite one */
        { 1.0, 1e-300, 0 },
    };
    for (const Case& c : LENGTHS)
        EXPECT_EQ(Bars_For_Length(c.L, c.s), c.n) << c.L << " " << c.s;

    /* w 0.3, c 0.03, g 0.02, d 0.02: ⌊(0.3 - 0.02 - 0.06)/0.04⌋ = 5 */
    EXPECT_EQ(Bar_Gaps_In_Width(0.3, 0.03, 0.02, 0.02), 5);
    EXPECT_EQ(Bar_Gaps_In_Width(0.1, 0.03, 0.02, 0.02), 0);

    /* ⌊π / arcsin(0.1/1.0)⌋ = ⌊31.35⌋ */
    EXPECT_EQ(Bars_On_Circle(0.1, 0.5), 31);
    EXPECT_EQ(Bars_On_Circle(1.0, 0.5), 2);      /* the diameter: arcsin 1 */
    EXPECT_EQ(Bars_On_Circle(2.0, 0.5), 0);      /* s > 2r: no such chord */
    EXPECT_EQ(Bars_On_Circle(0.1, 0.0), 0);
    EXPECT_EQ(Bars_On_Circle(0.0, 0.5), 0);
    EXPECT_EQ(Bars_On_Circle(1e-12, 0.5), 0);    /* beyond any count */
    EXPECT_NEAR(Bar_Chord_On_Circle(6, 0.5), 2 * 0.5 * std::sin(M_PI / 6), 1e-15);
    EXPECT_EQ(Bar_Chord_On_Circle(0, 0.5), 1e100);
    EXPECT_DOUBLE_EQ(Bar_Spacing_For_Count(5, 2.0), 0.5);
    EXPECT_EQ(Bar_Spacing_For_Count(1, 2.0), 1e100);
}

}  // namespace
}  // namespace material_rebar_test
