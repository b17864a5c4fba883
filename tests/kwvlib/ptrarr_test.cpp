/*
 * Tests a growing array of untyped pointers: storing, inserting, removing, resizing, sorting and
 * searching. Items are addresses of static or local ints that the array only refers to. Two rules
 * run through the cases: the count is the highest index stored plus one, with gaps reading as
 * null, and slots between count and capacity stay null. Sorting must come before the ordered
 * search, and the null items it moves to the end must be cut off first.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "kwvlib/ptrarr.h"

namespace kwvlib_ptrarr_test {
namespace {

// The tests use only the addresses of these ints, to tell items apart; their values are not read.
static int ITEMS[40];

// For sorting: it gets the items themselves, not their slots as Compare_Slot_Key does. The
// difference cannot overflow with the small values used here.
static int Compare_Ints(const void* a, const void* b)
{
    return *(const int*)a - *(const int*)b;
}

/* Search comparators get the address of the item's slot. */
static int Compare_Slot_Key(const void* slot, const void* key)
{
    // The first dereference goes from the slot to the item, the second from the item to its int.
    return **(int* const*)slot - *(const int*)key;
}

// Returns nonzero for a match, the opposite sense of the comparators, where 0 means equal.
static int Match_Int(const void* item, const void* key)
{
    return *(const int*)item == *(const int*)key;
}

// Reads the slots directly, because going through Get_PtrArray_Item would not show what is stored
// beyond the count.
static void Expect_Nulls_Beyond_Count(const PtrArray* a)
{
    for (int i = a->count; i < a->capacity; i++)
        EXPECT_EQ(a->items[i], nullptr) << "slot " << i;
}

TEST(PtrArray, SetGrowsByTenOrToTheIndex)
{
    PtrArray* a = New_PtrArray(0);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(Get_PtrArray_Capacity(a), 0);
    // The new capacity is max(index + 1, capacity + 10), here max(1, 10) = 10.
    EXPECT_EQ(Set_PtrArray_Item(a, 0, &ITEMS[0]), nullptr);
    EXPECT_EQ(Get_PtrArray_Capacity(a), 10);
    EXPECT_EQ(Count_PtrArray(a), 1);
    Expect_Nulls_Beyond_Count(a);

    // Ten more slots would give only 20, so the index decides: max(26, 20) = 26. Indices 1 to 24
    // become null gaps that count as items.
    EXPECT_EQ(Set_PtrArray_Item(a, 25, &ITEMS[25]), nullptr);
    EXPECT_EQ(Get_PtrArray_Capacity(a), 26);
    EXPECT_EQ(Count_PtrArray(a), 26);
    for (int i = 1; i < 25; i++)
        EXPECT_EQ(Get_PtrArray_Item(a, i), nullptr);

    /* the previous item comes back; a negative index stores nothing */
    EXPECT_EQ(Set_PtrArray_Item(a, 0, &ITEMS[1]), &ITEMS[0]);
    EXPECT_EQ(Set_PtrArray_Item(a, -1, &ITEMS[2]), nullptr);
    EXPECT_EQ(Count_PtrArray(a), 26);

    /* 26 -> max(27, 36) */
    Set_PtrArray_Item(a, 26, &ITEMS[3]);
    EXPECT_EQ(Get_PtrArray_Capacity(a), 36);
    Expect_Nulls_Beyond_Count(a);
    Free_PtrArray(a);
}

TEST(PtrArray, InsertIntoFullArrayShiftsAll)
{
    PtrArray a;
    ASSERT_EQ(Init_PtrArray(&a, 10), 1);
    for (int i = 0; i < 10; i++)
        Set_PtrArray_Item(&a, i, &ITEMS[i]);
    // Insert returns the new item, while Set returns the one it replaced. The full array grows to
    // max(11, 20) = 20 before the ten items move up.
    EXPECT_EQ(Insert_PtrArray_Item(&a, 0, &ITEMS[30]), &ITEMS[30]);
    EXPECT_EQ(Get_PtrArray_Capacity(&a), 20);
    EXPECT_EQ(Count_PtrArray(&a), 11);
    EXPECT_EQ(Get_PtrArray_Item(&a, 0), &ITEMS[30]);
    for (int i = 0; i < 10; i++)
        EXPECT_EQ(Get_PtrArray_Item(&a, i + 1), &ITEMS[i]);
    Expect_Nulls_Beyond_Count(&a);

    /* beyond the count: as Set */
    EXPECT_EQ(Insert_PtrArray_Item(&a, 15, &ITEMS[31]), &ITEMS[31]);
    EXPECT_EQ(Count_PtrArray(&a), 16);
    EXPECT_EQ(Get_PtrArray_Item(&a, 12), nullptr);
    EXPECT_EQ(Insert_PtrArray_Item(&a, -1, &ITEMS[32]), nullptr);
    // Clear releases the slots and zeroes the fields; the struct itself is a local variable here.
    Clear_PtrArray(&a);
    EXPECT_EQ(a.items, nullptr);
    EXPECT_EQ(Count_PtrArray(&a), 0);
    EXPECT_EQ(Get_PtrArray_Capacity(&a), 0);
}

TEST(PtrArray, RemoveAndResize)
{
    PtrArray a;
    Init_PtrArray(&a, 0);
    for (int i = 0; i < 5; i++)
        Set_PtrArray_Item(&a, i, &ITEMS[i]);
    EXPECT_EQ(Remove_PtrArray_Item(&a, 4), &ITEMS[4]);
    EXPECT_EQ(Count_PtrArray(&a), 4);
    EXPECT_EQ(Get_PtrArray_Item(&a, 4), nullptr);
    EXPECT_EQ(a.items[4], nullptr);
    EXPECT_EQ(Remove_PtrArray_Item(&a, 1), &ITEMS[1]);
    EXPECT_EQ(Get_PtrArray_Item(&a, 1), &ITEMS[2]);
    // Two removals have brought the count down from 5 to 3, so index 3 is just past the end.
    EXPECT_EQ(Remove_PtrArray_Item(&a, 3), nullptr);
    Expect_Nulls_Beyond_Count(&a);

    for (int i = 0; i < 5; i++)
        Set_PtrArray_Item(&a, i, &ITEMS[i]);
    ASSERT_EQ(Resize_PtrArray(&a, 3), 1);
    EXPECT_EQ(Count_PtrArray(&a), 3);
    EXPECT_EQ(Get_PtrArray_Capacity(&a), 3);
    EXPECT_EQ(Get_PtrArray_Item(&a, 2), &ITEMS[2]);
    Set_PtrArray_Item(&a, 4, &ITEMS[9]); /* 3 -> max(5, 13) */
    EXPECT_EQ(Get_PtrArray_Capacity(&a), 13);
    EXPECT_EQ(Get_PtrArray_Item(&a, 3), nullptr);
    Expect_Nulls_Beyond_Count(&a);
    ASSERT_EQ(Resize_PtrArray(&a, 0), 1);
    EXPECT_EQ(a.items, nullptr);
    EXPECT_EQ(Count_PtrArray(&a), 0);
}

TEST(PtrArray, SortPutsNullsLastAndSearches)
{
    int values[6] = {5, 1, 4, 9, 2, 7};
    PtrArray a;
    Init_PtrArray(&a, 0);
    // Indices 1, 4 and 7 are left out, so the array counts nine items, three of them null.
    Set_PtrArray_Item(&a, 0, &values[0]);
    Set_PtrArray_Item(&a, 2, &values[1]);
    Set_PtrArray_Item(&a, 3, &values[2]);
    Set_PtrArray_Item(&a, 5, &values[3]);
    Set_PtrArray_Item(&a, 6, &values[4]);
    Set_PtrArray_Item(&a, 8, &values[5]);
    Sort_PtrArray(&a, Compare_Ints);
    ASSERT_EQ(Count_PtrArray(&a), 9);
    const int expected[6] = {1, 2, 4, 5, 7, 9};
    for (int i = 0; i < 6; i++)
        EXPECT_EQ(*(int*)Get_PtrArray_Item(&a, i), expected[i]);
    for (int i = 6; i < 9; i++)
        EXPECT_EQ(Get_PtrArray_Item(&a, i), nullptr);

    /* Search over the six sorted items */
    Resize_PtrArray(&a, 6);
    // On a miss the index is where the key would have to be inserted: 3 belongs before the 4, at
    // index 2, and 10 goes to the end, at 6.
    struct { int key; int found; int index; } cases[] = {
        {10, 0, 6}, {0, 0, 0}, {1, 1, 0}, {9, 1, 5}, {5, 1, 3}, {4, 1, 2}, {3, 0, 2}, {8, 0, 5},
    };
    for (auto& c : cases) {
        int index = -5;
        void* item = Search_PtrArray(&a, &c.key, Compare_Slot_Key, &index);
        EXPECT_EQ(item != nullptr, c.found == 1) << "key " << c.key;
        if (item) {
            EXPECT_EQ(*(int*)item, c.key);
        }
        EXPECT_EQ(index, c.index) << "key " << c.key;
    }

    int key = 7, index = -1;
    EXPECT_EQ(*(int*)Find_PtrArray_Key(&a, &key, Compare_Slot_Key, &index), 7);
    EXPECT_EQ(index, 4);
    key = 3;
    // Unlike Search_PtrArray, which gives 2 for this key, a miss here sets the index to the count.
    EXPECT_EQ(Find_PtrArray_Key(&a, &key, Compare_Slot_Key, &index), nullptr);
    EXPECT_EQ(index, 6);
    key = 9;
    EXPECT_EQ(*(int*)Find_PtrArray_Item(&a, &key, Match_Int, &index), 9);
    EXPECT_EQ(index, 5);
    Clear_PtrArray(&a);

    index = -1;
    EXPECT_EQ(Search_PtrArray(&a, &key, Compare_Slot_Key, &index), nullptr);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(Find_PtrArray_Item(&a, &key, Match_Int, &index), nullptr);
    EXPECT_EQ(index, 0);
}

}  // namespace
}  // namespace kwvlib_ptrarr_test
