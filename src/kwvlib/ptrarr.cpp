/* Pointer array: the object lists of the library code. */
#include "kwvlib/ptrarr.h"

#include <cstdlib>
#include <cstring>

/* The slot storage comes straight from the runtime: the tracked memory
   wrappers pass through to it unchanged and keep no record. */

PtrArray* New_PtrArray(int capacity)
{
    PtrArray* array = (PtrArray*)calloc(1, sizeof(PtrArray));
    if (array == nullptr)
        return nullptr;
    if (capacity > 0) {
        array->items = (void**)calloc((size_t)capacity, sizeof(void*));
        if (array->items == nullptr) {
            free(array);
            return nullptr;
        }
        array->capacity = capacity;
    }
    return array;
}

void Free_PtrArray(PtrArray* array)
{
    if (array == nullptr)
        return;
    free(array->items);
    free(array);
}

int Count_PtrArray(const PtrArray* array)
{
    return array->count;
}

void* Get_PtrArray_Item(const PtrArray* array, int index)
{
    if (array == nullptr || index < 0 || index >= array->count)
        return nullptr;
    return array->items[index];
}

/* Grows the slot storage to hold index: the new capacity is the larger of
   index + 1 and capacity + 10; new slots are null. */
static int _Grow_PtrArray(PtrArray* array, int index)
{
    if (index < array->capacity)
        return 1;
    if (array->capacity > 0x7FFFFFFF - 10)
        return 0;
    int capacity = array->capacity + 10;
    if (index + 1 > capacity)
        capacity = index + 1;
    void** items = (void**)realloc(array->items, (size_t)capacity * sizeof(void*));
    if (items == nullptr)
        return 0;
    memset(items + array->capacity, 0, (size_t)(capacity - array->capacity) * sizeof(void*));
    array->items = items;
    array->capacity = capacity;
    return 1;
}

void* Set_PtrArray_Item(PtrArray* array, int index, void* item)
{
    if (array == nullptr || index < 0 || index == 0x7FFFFFFF)
        return nullptr;
    if (!_Grow_PtrArray(array, index))
        return nullptr;
    void* previous = index < array->count ? array->items[index] : nullptr;
    array->items[index] = item;
    if (index >= array->count)
        array->count = index + 1;
    return previous;
}

void* Remove_PtrArray_Item(PtrArray* array, int index)
{
    if (array == nullptr || index < 0 || index >= array->count)
        return nullptr;
    void* item = array->items[index];
    memmove(array->items + index, array->items + index + 1,
            (size_t)(array->count - index - 1) * sizeof(void*));
    array->count--;
    array->items[array->count] = nullptr;
    return item;
}

void* Find_PtrArray_Item(const PtrArray* array, const void* key,
                         int (*match)(const void* item, const void* key), int* index)
{
    int i = 0;
    if (array != nullptr && match != nullptr) {
        for (i = 0; i < array->count; i++) {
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
