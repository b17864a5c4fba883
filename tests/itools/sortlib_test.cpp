#include "itools/sortlib.h"

#include "itools/tolm.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace itools_sortlib_test {
namespace {

TEST(Comparators, ToleranceOfOneHundredThousandth)
{
    double a = 1.000001, b = 1.000002, c = 1.1;
    EXPECT_EQ(Compare_Double_Ascending(&a, &b), 0);
    EXPECT_EQ(Compare_Double_Ascending(&c, &a), 1);
    EXPECT_EQ(Compare_Double_Ascending(&a, &c), -1);
    EXPECT_EQ(Compare_Double_Descending(&c, &a), -1);
    EXPECT_EQ(Compare_Double_Descending(&a, &c), 1);
    /* 1e-5 apart is no longer equal. */
    double d = 1.0, e = 1.0 + 1.5e-5;
    EXPECT_EQ(Compare_Double_Ascending(&e, &d), 1);

    const int keys[] = { 5, 5, 9 };
    SORT_INT_KEYS = keys;
    int i0 = 0, i1 = 1, i2 = 2;
    EXPECT_EQ(Compare_Int_Key_Ascending(&i0, &i1), 0);
    EXPECT_EQ(Compare_Int_Key_Ascending(&i2, &i0), 1);
    EXPECT_EQ(Compare_Int_Key_Descending(&i2, &i0), -1);
}

TEST(SortDoubles, InPlace)
{
    double v[] = { 3, 1, 2 };
    Sort_Doubles(3, v, 1);
    EXPECT_EQ(v[0], 1.0);
    EXPECT_EQ(v[1], 2.0);
    EXPECT_EQ(v[2], 3.0);
    Sort_Doubles(3, v, 0);
    EXPECT_EQ(v[0], 3.0);
    EXPECT_EQ(v[2], 1.0);
}

TEST(SortIndex, KeysStayWhereTheyAre)
{
    const double keys[] = { 5, 7, 6 };
    int index[3];
    Sort_Index(3, keys, index, 0);
    EXPECT_EQ(index[0], 1);
    EXPECT_EQ(index[1], 2);
    EXPECT_EQ(index[2], 0);
    Sort_Index_Ascending(keys, index, 3);
    EXPECT_EQ(index[0], 0);
    EXPECT_EQ(index[1], 2);
    EXPECT_EQ(index[2], 1);
    EXPECT_EQ(keys[0], 5.0);

    const int int_keys[] = { 30, 10, 20 };
    Sort_Int_Index(3, int_keys, index, 1);
    EXPECT_EQ(index[0], 1);
    EXPECT_EQ(index[1], 2);
    EXPECT_EQ(index[2], 0);
    Sort_Int_Index(3, int_keys, index, 0);
    EXPECT_EQ(index[0], 0);
    EXPECT_EQ(index[2], 1);
}

TEST(SortUniqueDoubles, ChainOfCloseValuesKeepsItsFirst)
{
    /* Differences 0.004 round to 0 at 2 decimals, not at 3. */
    double v[] = { 1.008, 2, 1.004, 1 };
    int blocks = Get_Block_Count();
    EXPECT_EQ(Sort_Unique_Doubles(4, v, 1, 2), 2);
    EXPECT_EQ(v[0], 1.0);
    EXPECT_EQ(v[1], 2.0);
    EXPECT_EQ(Get_Block_Count(), blocks);   /* the scratch block is released */

    double w[] = { 1.008, 2, 1.004, 1 };
    EXPECT_EQ(Sort_Unique_Doubles(4, w, 1, 3), 4);
    EXPECT_EQ(w[0], 1.0);
    EXPECT_EQ(w[1], 1.004);
    EXPECT_EQ(w[2], 1.008);
    EXPECT_EQ(w[3], 2.0);

    double d[] = { 1, 3, 3, 2 };
    EXPECT_EQ(Sort_Unique_Doubles(4, d, 0, 2), 3);
    EXPECT_EQ(d[0], 3.0);
    EXPECT_EQ(d[1], 2.0);
    EXPECT_EQ(d[2], 1.0);
    EXPECT_EQ(Sort_Unique_Doubles(0, d, 1, 2), 0);
}

TEST(SortPairs, EqualKeysOrderedByValue)
{
    double keys[] = { 2, 1, 2 };
    double values[] = { 9, 8, 1 };
    Sort_Pairs(3, keys, 1, values, 1, 3);
    const double expected_keys[] = { 1, 2, 2 };
    const double expected_values[] = { 8, 1, 9 };
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(keys[i], expected_keys[i]) << i;
        EXPECT_EQ(values[i], expected_values[i]) << i;
    }

    /* Descending keys; the run of equal keys at the end is reordered too. */
    double k2[] = { 1, 5, 1, 1 };
    double v2[] = { 7, 0, 3, 5 };
    Sort_Pairs(4, k2, 0, v2, 1, 3);
    EXPECT_EQ(k2[0], 5.0);
    EXPECT_EQ(v2[0], 0.0);
    EXPECT_EQ(v2[1], 3.0);
    EXPECT_EQ(v2[2], 5.0);
    EXPECT_EQ(v2[3], 7.0);

    /* Without the by-value flag only the keys decide. */
    double k3[] = { 3, 1 };
    double v3[] = { 30, 10 };
    Sort_Pairs(2, k3, 1, v3, 0, 3);
    EXPECT_EQ(k3[0], 1.0);
    EXPECT_EQ(v3[0], 10.0);
}

TEST(ExtremeIndex, FirstOfEqualExtremes)
{
    const double v[] = { 4, 9, 9, 1 };
    EXPECT_EQ(Extreme_Index(4, v, 1), 1);
    EXPECT_EQ(Extreme_Index(4, v, 0), 3);
    EXPECT_EQ(Extreme_Index(1, v + 3, 1), 0);

    double a = 1, b = 2;
    Swap_Doubles(&a, &b);
    EXPECT_EQ(a, 2.0);
    EXPECT_EQ(b, 1.0);
    float f = 1, g = 2;
    Swap_Floats(&f, &g);
    EXPECT_EQ(f, 2.0f);
}

}  // namespace
}  // namespace itools_sortlib_test
