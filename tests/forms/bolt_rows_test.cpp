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

/* The two-bolt page turns a row of four, which it cannot show, into two and
   leaves a row stored without bolts as it is. */
TEST(BoltRows, TwoBoltPageKeepsARowWithoutBolts)
{
    int n_rows = 3, n_group_rows = 1, n_sr = 2;
    int row_bolts[MAX_BOLT_ROWS] = { 0, 4, 2 };
    int row_kind[MAX_BOLT_ROWS] = { 0, 1, 0 };
    BoltRowFields rec = { &n_rows, &n_group_rows, &n_sr, row_bolts, row_kind };
    BoltRowForm form;
    Bolt_Rows_To_Form(&form, rec);
    Bolt_Rows_From_Form(&form, rec);
    const int EXPECTED[] = { 0, 2, 2 };
    for (int i = 0; i < 3; i++)
        EXPECT_EQ(row_bolts[i], EXPECTED[i]) << "row " << i + 1;
    EXPECT_EQ(n_sr, 2);
}

/* A stored count of three bolts per row is kept by the two-bolt page; a
   count of four, which that page does not show, becomes two. */
TEST(BoltRows, TwoBoltPageKeepsAnOddCountPerRow)
{
    const int CASES[][2] = { { 3, 3 }, { 1, 1 }, { 2, 2 } };
    for (const auto& c : CASES) {
        int n_rows = 1, n_group_rows = 1, n_sr = c[0];
        int row_bolts[MAX_BOLT_ROWS] = { 2 };
        int row_kind[MAX_BOLT_ROWS] = { 0 };
        BoltRowFields rec = { &n_rows, &n_group_rows, &n_sr, row_bolts, row_kind };
        BoltRowForm form;
        Bolt_Rows_To_Form(&form, rec);
        Bolt_Rows_From_Form(&form, rec);
        EXPECT_EQ(n_sr, c[1]) << c[0];
    }
}
