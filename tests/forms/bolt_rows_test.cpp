#include <gtest/gtest.h>

#include <cmath>

#include "forms/bolt_rows.h"

/* A row count stays within the 20 rows of the records. */
TEST(BoltRows, ClampOneToTwenty)
{
    const double CASES[][2] = {
        {-3.0, 1.0}, {0.0, 1.0}, {0.5, 1.0}, {1.0, 1.0}, {7.0, 7.0},
        {19.95, 19.95}, {20.0, 20.0}, {20.4, 20.0}, {25.0, 20.0}, {1e300, 20.0},
    };
    for (const auto& c : CASES) {
        double v = c[0];
        Clamp_One_To_Twenty(&v);
        EXPECT_EQ(v, c[1]) << c[0];
    }
    double nan = std::nan("");
    Clamp_One_To_Twenty(&nan);          /* not a count: the smallest one */
    EXPECT_EQ(nan, 1.0);
    Clamp_One_To_Twenty(nullptr);
}
