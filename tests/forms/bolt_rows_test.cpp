#include <gtest/gtest.h>

#include <cmath>

#include "forms/bolt_rows.h"

namespace forms_bolt_rows_test {
namespace {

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

/* The two-bolt page keeps the rows as stored while the user leaves the
   model: a row of four, which it cannot show, and a row stored without
   bolts. Switched from four bolts to two on the page, a row of four
   becomes two and a row without bolts keeps its count. */
TEST(BoltRows, TwoBoltPageKeepsARowWithoutBolts)
{
    struct Case { int n_sr, four_bolts_chosen; int expected_bolts[3], expected_n_sr; };
    const Case CASES[] = {
        { 2, 0, { 0, 4, 2 }, 2 },               /* untouched */
        { 4, 0, { 0, 2, 2 }, 2 },               /* four bolts switched off */
    };
    for (const Case& c : CASES) {
        int n_rows = 3, n_group_rows = 1, n_sr = c.n_sr;
        int row_bolts[MAX_BOLT_ROWS] = { 0, 4, 2 };
        int row_kind[MAX_BOLT_ROWS] = { 0, 1, 0 };
        BoltRowFields rec = { &n_rows, &n_group_rows, &n_sr, row_bolts, row_kind };
        BoltRowForm form;
        Bolt_Rows_To_Form(&form, rec);
        form.four_bolts = c.four_bolts_chosen;
        Bolt_Rows_From_Form(&form, rec);
        for (int i = 0; i < 3; i++)
            EXPECT_EQ(row_bolts[i], c.expected_bolts[i]) << "n_sr " << c.n_sr << ", row " << i + 1;
        EXPECT_EQ(n_sr, c.expected_n_sr);
    }
}

/* Under four bolts per row the untouched page keeps each row as stored
   (a row of four stored as outer, a row without bolts); a row whose
   arrangement the user chose takes it. */
TEST(BoltRows, FourBoltPageChangesOnlyTheRowTheUserChose)
{
    int n_rows = 3, n_group_rows = 1, n_sr = 4;
    int row_bolts[MAX_BOLT_ROWS] = { 4, 0, 2 };
    int row_kind[MAX_BOLT_ROWS] = { 0, 0, 1 };
    BoltRowFields rec = { &n_rows, &n_group_rows, &n_sr, row_bolts, row_kind };
    BoltRowForm form;
    Bolt_Rows_To_Form(&form, rec);
    Bolt_Rows_From_Form(&form, rec);
    const int KEPT_BOLTS[] = { 4, 0, 2 }, KEPT_KIND[] = { 0, 0, 1 };
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(row_bolts[i], KEPT_BOLTS[i]) << "row " << i + 1;
        EXPECT_EQ(row_kind[i], KEPT_KIND[i]) << "row " << i + 1;
    }
    Bolt_Rows_To_Form(&form, rec);
    form.arrangement[1] = ROW_OUTER_BOLTS;
    Bolt_Rows_From_Form(&form, rec);
    EXPECT_EQ(row_bolts[1], 2);
    EXPECT_EQ(row_kind[1], 0);
    EXPECT_EQ(row_bolts[0], 4);
    EXPECT_EQ(row_kind[0], 0);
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

}  // namespace
}  // namespace forms_bolt_rows_test
