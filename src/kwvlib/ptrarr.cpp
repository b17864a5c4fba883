/* Pointer array: the object lists of the library code. */
#include "kwvlib/ptrarr.h"

#include <cstdlib>
#include <cstring>

#include "kwvlib/kwvmem.h"

static void* _Slots_Realloc(void** items, int capacity)
{
    return Realloc_Tracked(__FILE__, __LINE__, "null", items, (size_t)capacity * sizeof(void*));
}

static void _Slots_Free(void** items)
{
    if (items != nullptr)
        Free_Tracked(__FILE__, __LINE__, "null", items);
}

// Overwrites the record without freeing what it held, so it is meant for a fresh or cleared
// record. The fields are emptied before the allocation so that a failure leaves a usable empty
// array. A capacity below 1 succeeds without any slots.
int Init_PtrArray(PtrArray* array, int capacity)
{
    if (array == nullptr)
        return 0;
    array->items = nullptr;
    array->count = 0;
    array->capacity = 0;
    if (capacity < 1)
        return 1;
    void** items = (void**)Calloc_Tracked(__FILE__, __LINE__, "null", (size_t)capacity,
                                          sizeof(void*));
    if (items == nullptr)
        return 0;
    array->items = items;
    array->capacity = capacity;
    return 1;
}

PtrArray* New_PtrArray(int capacity)
{
    PtrArray* array = (PtrArray*)Calloc_Tracked(__FILE__, __LINE__, "null", 1, sizeof(PtrArray));
    if (array == nullptr)
        return nullptr;
    // The record is released when its slots cannot be allocated, so the caller gets either a
    // complete array or null.
    if (!Init_PtrArray(array, capacity)) {
        Free_Tracked(__FILE__, __LINE__, "null", array);
        return nullptr;
    }
    return array;
}

// Releases the slots but not the items they point to. The record itself stays usable: a later Set
// or Insert grows it again from capacity 0.
void Clear_PtrArray(PtrArray* array)
{
    if (array == nullptr)
        return;
    _Slots_Free(array->items);
    array->items = nullptr;
    array->count = 0;
    array->capacity = 0;
}

void Free_PtrArray(PtrArray* array)
{
    if (array == nullptr)
        return;
    Clear_PtrArray(array);
    Free_Tracked(__FILE__, __LINE__, "null", array);
}

int Resize_PtrArray(PtrArray* array, int capacity)
{
    if (array == nullptr)
        return 0;
    if (capacity < 1) {
        Clear_PtrArray(array);
        return 1;
    }
    // The result goes into a local first. On failure array->items still holds the old block and
    // the array stays as it was.
    void** items = (void**)_Slots_Realloc(array->items, capacity);
    if (items == nullptr)
        return 0;
    // realloc leaves the added bytes undefined. Zeroing them keeps the rule that slots beyond the
    // count are null, which Set and Insert rely on when they leave a gap.
    if (capacity > array->capacity)
        memset(items + array->capacity, 0, (size_t)(capacity - array->capacity) * sizeof(void*));
    array->items = items;
    array->capacity = capacity;
    // Items beyond the new capacity drop out of the array without being freed, so their owner must
    // still hold them elsewhere.
    if (array->count > capacity)
        array->count = capacity;
    return 1;
}

int Count_PtrArray(const PtrArray* array)
{
    return array != nullptr ? array->count : 0;
}

int Get_PtrArray_Capacity(const PtrArray* array)
{
    return array != nullptr ? array->capacity : 0;
}

void* Get_PtrArray_Item(const PtrArray* array, int index)
{
    if (array == nullptr || index < 0 || index >= array->count)
        return nullptr;
    return array->items[index];
}

/* Makes room for slot index: the new capacity is the larger of index + 1
   and capacity + 10; new slots are null. 1 on success. */
static int _Grow_PtrArray(PtrArray* array, int index)
{
    if (index < array->capacity)
        return 1;
    // Guards the two sums below: index + 1 and capacity + 10 would overflow an int.
    if (index == 0x7FFFFFFF || array->capacity > 0x7FFFFFFF - 10)
        return 0;
    // With capacity 10, index 10 gives 20 slots, while index 35 gives 36. The step of 10 saves a
    // reallocation on each append.
    int capacity = array->capacity + 10;
    if (index + 1 > capacity)
        capacity = index + 1;
    return Resize_PtrArray(array, capacity);
}

void* Set_PtrArray_Item(PtrArray* array, int index, void* item)
{
    if (array == nullptr || index < 0)
        return nullptr;
    if (!_Grow_PtrArray(array, index))
        return nullptr;
    // Read before the store, so the caller can free or reuse the replaced item. Slots between the
    // old count and the index are already null and become part of the used range.
    void* previous = index < array->count ? array->items[index] : nullptr;
    array->items[index] = item;
    if (index >= array->count)
        array->count = index + 1;
    return previous;
}

void* Insert_PtrArray_Item(PtrArray* array, int index, void* item)
{
    if (array == nullptr || index < 0)
        return nullptr;
    // At or behind the end nothing has to move. The item lands at exactly this index and the slots
    // skipped on the way count as null items.
    if (index >= array->count) {
        if (!_Grow_PtrArray(array, index))
            return nullptr;
        array->items[index] = item;
        array->count = index + 1;
        return item;
    }
    // The item count serves as the index here because the last item moves into that slot.
    if (!_Grow_PtrArray(array, array->count))
        return nullptr;
    // With 5 items and index 2, the three pointers at 2 to 4 move to 3 to 5. The ranges overlap,
    // which memmove allows and memcpy does not.
    memmove(array->items + index + 1, array->items + index,
            (size_t)(array->count - index) * sizeof(void*));
    array->items[index] = item;
    array->count++;
    return item;
}

// Hands the item back to the caller, who still owns it. The later items move down one slot, so a
// loop that removes while counting upwards must not advance after a removal.
void* Remove_PtrArray_Item(PtrArray* array, int index)
{
    if (array == nullptr || index < 0 || index >= array->count)
        return nullptr;
    void* item = array->items[index];
    memmove(array->items + index, array->items + index + 1,
            (size_t)(array->count - index - 1) * sizeof(void*));
    array->count--;
    // The last pointer now stands twice. Clearing the old slot keeps the slots beyond the count
    // null.
    array->items[array->count] = nullptr;
    return item;
}

/* The caller's comparator for the duration of one sort (one thread). */
static int (*SORT_COMPARE)(const void* a, const void* b) = nullptr;

// qsort passes addresses of slots, so one level is taken off before the caller's function sees the
// items. Nulls are settled here and never reach it.
static int _Compare_Slots(const void* a, const void* b)
{
    const void* item_a = *(void* const*)a;
    const void* item_b = *(void* const*)b;
    if (item_a == nullptr)
        return item_b == nullptr ? 0 : 1;
    if (item_b == nullptr)
        return -1;
    return SORT_COMPARE(item_a, item_b);
}

void Sort_PtrArray(PtrArray* array, int (*compare)(const void* a, const void* b))
{
    if (array == nullptr || compare == nullptr || array->count < 2)
        return;
    // qsort has no argument for extra data, so the comparator travels in a static. A comparator
    // must not call Sort_PtrArray itself: the inner call would reset the static before the outer
    // sort ends. Items that compare equal may end in either order.
    SORT_COMPARE = compare;
    qsort(array->items, (size_t)array->count, sizeof(void*), _Compare_Slots);
    SORT_COMPARE = nullptr;
}

void* Search_PtrArray(const PtrArray* array, const void* key,
                      int (*compare)(const void* item_slot, const void* key), int* index)
{
    int found = 0;
    void* item = nullptr;
    int count = array != nullptr ? array->count : 0;
    if (count == 0 || compare == nullptr) {
        found = 0;
    } else {
        // The end is tested before the halving, so looking up keys that arrive in ascending order
        // takes one comparison each and gives the count as the insertion place.
        int last = compare(&array->items[count - 1], key);
        if (last == 0) {
            found = count - 1;
            item = array->items[found];
        } else if (last < 0) {
            found = count;
        } else {
            int first = compare(&array->items[0], key);
            if (first >= 0) {
                found = 0;
                if (first == 0)
                    item = array->items[0];
            } else {
                // The insertion place stays within low to high. For 10, 20, 30, 40 and key 25:
                // middle 2 (30) sets high to 2, middle 1 (20) sets low to 2, and the result is
                // index 2. Among equal items the match need not be the first.
                int low = 0, high = count;
                found = -1;
                while (low < high) {
                    int middle = low + (high - low) / 2;
                    int c = compare(&array->items[middle], key);
                    if (c == 0) {
                        found = middle;
                        item = array->items[middle];
                        break;
                    }
                    if (c < 0)
                        low = middle + 1;
                    else
                        high = middle;
                }
                if (found < 0)
                    found = low;
            }
        }
    }
    if (index != nullptr)
        *index = found;
    return item;
}

void* Find_PtrArray_Key(const PtrArray* array, const void* key,
                        int (*compare)(const void* item_slot, const void* key), int* index)
{
    // No order is needed, unlike Search_PtrArray. The comparator gets slot addresses and has to
    // cope with a slot that holds null.
    int i = 0;
    if (array != nullptr && compare != nullptr) {
        for (i = 0; i < array->count; i++) {
            if (compare(&array->items[i], key) == 0) {
                if (index != nullptr)
                    *index = i;
                return array->items[i];
            }
        }
    }
    if (index != nullptr)
        *index = array != nullptr ? array->count : 0;
    return nullptr;
}

void* Find_PtrArray_Item(const PtrArray* array, const void* key,
                         int (*match)(const void* item, const void* key), int* index)
{
    int i = 0;
    if (array != nullptr && match != nullptr) {
        for (i = 0; i < array->count; i++) {
            // The sense is the reverse of Find_PtrArray_Key: non-zero accepts, and the function
            // gets the item itself, which may be null.
            if (match(array->items[i], key)) {
                if (index != nullptr)
                    *index = i;
                return array->items[i];
            }
        }
    }
    if (index != nullptr)
        *index = array != nullptr ? array->count : 0;
    return nullptr;
}
