#include "itools/numlib.h"

#include <gtest/gtest.h>

#include <cmath>

namespace itools_numlib_test {
namespace {

struct RoundCase { double x; int n; double expected; };

/* floor(x * 10^n + 0.5) / 10^n: halves go up, for negative values too. */
static const RoundCase ROUND_CASES[] = {
    { 2.5, 0, 3.0 },
    { -2.5, 0, -2.0 },
    { -2.51, 0, -3.0 },
    { 0.5, 0, 1.0 },
    { -0.5, 0, 0.0 },
    { 0.125, 2, 0.13 },
    { -0.125, 2, -0.12 },
    { 0.25, 1, 0.3 },
    { -0.25, 1, -0.2 },
    { 1.23456, 3, 1.235 },
    /* 2.675 is stored as 2.67499999999999982...; in extended precision
       267.4999999999999822 + 0.5 stays below 268. */
    { 2.675, 2, 2.67 },
    { 0.1234567890123449, 13, 0.1234567890123 },
    { 0.12345678901234567, 14, 0.12345678901235 },
    { -1.000000000000004, 14, -1.0 },
};

TEST(RoundToDecimals, HalvesGoUpwards)
{
    for (const RoundCase& c : ROUND_CASES)
        EXPECT_DOUBLE_EQ(Round_to_Decimals(c.x, c.n), c.expected)
            << "x " << c.x << " n " << c.n;
}

TEST(RoundToDecimals, ZeroBandIsClosedBelowOpenAbove)
{
    /* The three outcomes callers use as equal / greater / smaller: the band
       [-0.5, 0.5) of x * 10^n rounds to zero. */
    EXPECT_EQ(Round_to_Decimals(-0.5, 0), 0.0);
    EXPECT_GT(Round_to_Decimals(0.5, 0), 0.0);
    EXPECT_LT(Round_to_Decimals(-0.500001, 0), 0.0);
    EXPECT_EQ(Round_to_Decimals(0.499999, 0), 0.0);
}

TEST(RoundToDecimals, NegativeDecimalsCountAsZero)
{
    EXPECT_EQ(Round_to_Decimals(2.5, -1), 3.0);
    EXPECT_EQ(Round_to_Decimals(-2.5, -7), -2.0);
    EXPECT_EQ(Round_to_Decimals(1234.4, -3), 1234.0);
}

TEST(RoundToDecimals, ManyDecimalsNeverOverflow)
{
    /* 1e250 with 20 decimals needs a text of 272 characters; 300 decimals
       of 0.5 need 302. Both are rounded without writing past a buffer. */
    EXPECT_EQ(Round_to_Decimals(1e250, 20), 1e250);
    EXPECT_EQ(Round_to_Decimals(-1e250, 20), -1e250);
    EXPECT_EQ(Round_to_Decimals(0.5, 300), 0.5);
    EXPECT_EQ(Round_to_Decimals(1e-40, 30), 0.0);
    EXPECT_EQ(Round_to_Decimals(0.1, 2000000000), 0.1);
}

TEST(SafePower, GuardsNonPositiveBase)
{
    EXPECT_EQ(Safe_Power(-8.0, 1.0 / 3.0), 0.0);
    EXPECT_EQ(Safe_Power(0.0, 2.0), 0.0);
    EXPECT_EQ(Safe_Power(3.0, 2.0), 9.0);
    EXPECT_DOUBLE_EQ(Safe_Power(8.0, 1.0 / 3.0), 2.0);
}

TEST(SafeDivide, DivisorRoundingToZeroGivesSignedInfinity)
{
    EXPECT_EQ(Safe_Divide(-3.0, 0.4e-10, 10), -INFINITE_VALUE);
    EXPECT_EQ(Safe_Divide(0.0, 0.0, 5), INFINITE_VALUE);
    /* The sign of the divisor plays no part once it counts as zero. */
    EXPECT_EQ(Safe_Divide(3.0, -1e-12, 10), INFINITE_VALUE);
    EXPECT_DOUBLE_EQ(Safe_Divide(3.0, 0.6e-10, 10), 3.0 / 0.6e-10);
    EXPECT_DOUBLE_EQ(Safe_Divide_10(1.0, -4.0), -0.25);
}

/* keys 0, 10, 20; values 0, 100, 400 (stride 2: key, value). */
static const double TABLE_1D[] = { 0, 0, 10, 100, 20, 400 };
/* Same table with falling keys. */
static const double TABLE_1D_FALLING[] = { 20, 400, 10, 100, 0, 0 };

struct InterpolationCase { double x; int extrapolate; double expected; };

static const InterpolationCase INTERPOLATION_CASES[] = {
    { 5.0, 0, 0 + (100 - 0) / 10.0 * 5.0 },
    { 15.0, 0, 100 + (400 - 100) / 10.0 * 5.0 },
    { 25.0, 0, 400.0 },
    { 25.0, 1, 100 + (400 - 100) / 10.0 * 15.0 },
    { -5.0, 0, 0.0 },
    { -5.0, 1, 0 + (100 - 0) / 10.0 * -5.0 },
    /* Within 1e-5 beyond the end the last pair is extended. */
    { 20.000005, 0, 100 + (400 - 100) / 10.0 * 10.000005 },
};

TEST(InterpolateTable, RisingAndFallingKeys)
{
    for (const InterpolationCase& c : INTERPOLATION_CASES) {
        EXPECT_NEAR(Interpolate_Table(TABLE_1D, 3, 2, c.x, 0, 1, c.extrapolate),
                    c.expected, 1e-9) << "rising x " << c.x;
        EXPECT_NEAR(Interpolate_Table(TABLE_1D_FALLING, 3, 2, c.x, 0, 1, c.extrapolate),
                    c.expected, 1e-9) << "falling x " << c.x;
    }
}

TEST(InterpolateTable, CloseValuesAndEqualKeys)
{
    /* Neighbouring values closer than 1e-5: the lower row's value. */
    static const double CLOSE[] = { 0, 5.0, 10, 5.000009 };
    EXPECT_EQ(Interpolate_Table(CLOSE, 2, 2, 7.0, 0, 1, 0), 5.0);
    /* Same key, different values: signed infinity by x. */
    static const double SAME_KEY[] = { 1, 1.0, 1, 2.0 };
    EXPECT_EQ(Interpolate_Table(SAME_KEY, 2, 2, 1.0, 0, 1, 0), INFINITE_VALUE);
    static const double SAME_NEG_KEY[] = { -1, 1.0, -1, 2.0 };
    EXPECT_EQ(Interpolate_Table(SAME_NEG_KEY, 2, 2, -1.0, 0, 1, 0), -INFINITE_VALUE);
}

TEST(InterpolateTable2D, BilinearInsideAndClampedOutside)
{
    /* Column keys y = 1, 2; rows x = 0 and 10.
       f(0,1)=0, f(0,2)=10, f(10,1)=100, f(10,2)=300. */
    static const double T[] = {
        0, 1, 2,
        0, 0, 10,
        10, 100, 300,
    };
    /* x = 5: column 1 gives 50, column 2 gives 155; y = 1.5 halfway. */
    EXPECT_NEAR(Interpolate_Table_2D(T, 2, 2, 5.0, 1.5, 0), 50 + (155 - 50) * 0.5, 1e-9);
    EXPECT_NEAR(Interpolate_Table_2D(T, 2, 2, 5.0, 3.0, 0), 155.0, 1e-9);
    EXPECT_NEAR(Interpolate_Table_2D(T, 2, 2, 5.0, 3.0, 1), 50 + (155 - 50) * 2.0, 1e-9);
    EXPECT_NEAR(Interpolate_Table_2D(T, 2, 2, 5.0, 0.0, 0), 50.0, 1e-9);

    /* Three falling column keys 30, 20, 10; one value per column, two rows
       equal: the column interpolation alone. */
    static const double F[] = {
        0, 30, 20, 10,
        0, 3, 2, 1,
        1, 3, 2, 1,
    };
    EXPECT_NEAR(Interpolate_Table_2D(F, 2, 3, 0.5, 15.0, 0), 1.5, 1e-9);
    EXPECT_NEAR(Interpolate_Table_2D(F, 2, 3, 0.5, 25.0, 0), 2.5, 1e-9);
    EXPECT_NEAR(Interpolate_Table_2D(F, 2, 3, 0.5, 5.0, 0), 1.0, 1e-9);
    EXPECT_NEAR(Interpolate_Table_2D(F, 2, 3, 0.5, 40.0, 0), 3.0, 1e-9);
}

TEST(CountDigits, ToleranceOfEightDecimals)
{
    struct { int n, digits; } cases[] = {
        { 0, 1 }, { 9, 1 }, { 10, 2 }, { 100, 3 }, { 99999999, 8 },
        { 999999999, 10 }, { -5, 1 }, { 123456, 6 },
    };
    for (auto& c : cases)
        EXPECT_EQ(Count_Digits(c.n), c.digits) << c.n;
}

TEST(ArrayExtremes, FirstOfEqualExtremesKeepsItsIndex)
{
    const double v[] = { 3, 7, 7, 1, 1 };
    EXPECT_EQ(Array_Max(5, v), 7.0);
    EXPECT_EQ(Array_Min(5, v), 1.0);
    EXPECT_EQ(Array_Max_Index(5, v), 1);
    EXPECT_EQ(Array_Min_Index(5, v), 3);
    EXPECT_EQ(ARRAY_EXTREMES.max_index, 1);
    EXPECT_EQ(ARRAY_EXTREMES.min_value, 1.0);

    EXPECT_EQ(Array_Min_Index(0, v), -1);
    EXPECT_EQ(Array_Max(0, v), -INFINITE_VALUE);
    EXPECT_EQ(Array_Min(0, v), INFINITE_VALUE);

    const double huge[] = { 1e100, 2e100 };
    EXPECT_EQ(Array_Min(2, huge), 1e100);
    EXPECT_EQ(Array_Min_Index(2, huge), -1);
}

static int CALLS = 0;
static double Root_Two(double t) { CALLS++; return t * t - 2.0; }
static double Zero_At_One(double t) { CALLS++; return t - 1.0; }

TEST(BisectRoot, HalvesUntilTolerance)
{
    EXPECT_NEAR(Bisect_Root(Root_Two, 0.0, 2.0, 1e-12), sqrt(2.0), 1e-11);
    EXPECT_EQ(Bisect_Root(Root_Two, 2.0, 3.0, 1e-12), -INFINITE_VALUE);
    CALLS = 0;
    EXPECT_EQ(Bisect_Root(Zero_At_One, 0.0, 2.0, 1e-12), 1.0);
    EXPECT_EQ(CALLS, 3); /* f(a), f(b), the first midpoint */
    /* Interval already within the tolerance: its midpoint. */
    EXPECT_EQ(Bisect_Root(Root_Two, 1.0, 2.0, 1.5), 1.5);
    /* Never more than 100 halvings, even with a zero tolerance. */
    CALLS = 0;
    Bisect_Root(Root_Two, 0.0, 2.0, 0.0);
    EXPECT_LE(CALLS, 102);
}

}  // namespace
}  // namespace itools_numlib_test
