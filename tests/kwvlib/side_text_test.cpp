#include "kwvlib/side_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

namespace kwvlib_side_text_test {
namespace {

static std::string Shown(double value, int decimals, double bound)
{
    char out[40];
    return Bound_Side_Text(out, sizeof out, value, decimals, bound);
}

/* The named cases: the field's decimals where they keep the side, more
   where they would show the bound itself or the other side. */
TEST(BoundSideText, MoreDecimalsOnlyWhereTheFieldsWouldShowAnotherSide)
{
    struct Case {
        double value;
        int decimals;
        double bound;
        const char* shown;
    };
    static const Case CASES[] = {
        {0.11, 1, 0.1, "0.11"},          /* above: not "0.1" */
        {0.1, 1, 0.1, "0.1"},            /* at */
        {0.09, 1, 0.1, "0.09"},          /* below: not "0.1" */
        {0.05, 1, 0.1, "0.05"},
        {0.04, 1, 0.1, "0.0"},           /* "0.0" is below as well */
        {196.011, 1, 196.01, "196.011"}, /* "196.0" and "196.01" read below or at */
        {196.009, 1, 196.01, "196.0"},
        {5.0, 1, 0.1, "5.0"},            /* away from the bound: as "%.1lf" */
        {20.0, 1, 20.0, "20.0"},
        {19.96, 1, 20.0, "19.96"},
    };
    for (const Case& c : CASES)
        EXPECT_EQ(Shown(c.value, c.decimals, c.bound), c.shown) << c.value << " against " << c.bound;
}

/* The rule as a property: the printed number lies on the value's side of
   every bound, and a value its decimals already show on its side prints
   with those decimals. */
TEST(BoundSideText, PrintedNumberKeepsTheSideOfEveryBound)
{
    std::mt19937 random(104);
    std::uniform_real_distribution<double> offset(-0.02, 0.02);
    const double BOUNDS[] = {0.001, 0.01, 0.1, 20.0, 196.01};
    auto side = [](double x, double b) { return (x > b) - (x < b); };
    for (int i = 0; i < 20000; i++) {
        const double bound = BOUNDS[i % 5], other = BOUNDS[(i + 2) % 5];
        /* values at, just beside and near the bound, on a grid of 1e-4 and off it */
        double value = bound + offset(random);
        if (i % 3 == 0)
            value = std::round(value * 1e4) / 1e4;
        if (i % 7 == 0)
            value = bound;
        const double bounds[2] = {bound, other};
        char out[40], plain[40];
        Bound_Side_Text(out, sizeof out, value, 1, bounds, 2);
        const double shown = strtod(out, nullptr);
        for (double b : bounds)
            ASSERT_EQ(side(shown, b), side(value, b)) << value << " shown " << out << " against " << b;
        snprintf(plain, sizeof plain, "%.1lf", value);
        const double one = strtod(plain, nullptr);
        if (side(one, bound) == side(value, bound) && side(one, other) == side(value, other)) {
            ASSERT_STREQ(out, plain) << value;
        }
    }
}

}  // namespace
}  // namespace kwvlib_side_text_test
