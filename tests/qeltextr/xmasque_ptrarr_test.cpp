/* The pointer array under the section mask's containers. */
#include "kwvlib/ptrarr.h"

#include <gtest/gtest.h>

namespace qeltextr_xmasque_ptrarr_test {
namespace {

// Checks how the pointer array grows, counts and searches, using pointers to local integers that
// the array does not free. Slots may be null, so the matcher given to Find_PtrArray_Item tests the
// item before reading it.
static int Match_Int(const void* item, const void* key)
{
    return item != nullptr && *(const int*)item == *(const int*)key;
}

TEST(PtrArray, GrowthRuleAndNullSlots)
{
    PtrArray* a = New_PtrArray(0);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->capacity, 0);
    int v[3] = {1, 2, 3};
    EXPECT_EQ(Set_PtrArray_Item(a, 0, &v[0]), nullptr);
    EXPECT_EQ(a->capacity, 10);   /* max(index + 1, capacity + 10) */
    // Index 25 exceeds 10 + 10, so the capacity becomes 26. The count also becomes 26, since the
    // empty slots in between are included.
    Set_PtrArray_Item(a, 25, &v[1]);
    EXPECT_EQ(a->capacity, 26);
    EXPECT_EQ(Count_PtrArray(a), 26);
    EXPECT_EQ(Get_PtrArray_Item(a, 10), nullptr);
    EXPECT_EQ(Set_PtrArray_Item(a, 0, &v[2]), &v[0]);   /* the previous item */
    EXPECT_EQ(Set_PtrArray_Item(a, -1, &v[2]), nullptr);
    EXPECT_EQ(Remove_PtrArray_Item(a, 25), &v[1]);
    EXPECT_EQ(Count_PtrArray(a), 25);
    EXPECT_EQ(a->items[25], nullptr);
    EXPECT_EQ(Get_PtrArray_Item(a, 25), nullptr);
    int key = 3, index = -7;
    EXPECT_EQ(Find_PtrArray_Item(a, &key, Match_Int, &index), &v[2]);
    EXPECT_EQ(index, 0);
    key = 9;
    EXPECT_EQ(Find_PtrArray_Item(a, &key, Match_Int, &index), nullptr);
    // A failed search leaves the count in index, here 25, and not -1.
    EXPECT_EQ(index, 25);
    Free_PtrArray(a);

    PtrArray* b = New_PtrArray(3);
    EXPECT_EQ(b->capacity, 3);
    EXPECT_EQ(Count_PtrArray(b), 0);
    EXPECT_EQ(Remove_PtrArray_Item(b, 0), nullptr);
    Free_PtrArray(b);
}

}  // namespace
}  // namespace qeltextr_xmasque_ptrarr_test
