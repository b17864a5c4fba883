#ifndef KWVLIB_PTRARR_H
#define KWVLIB_PTRARR_H

/* Growable array of untyped item pointers. The array owns its slot storage,
   never the items. Slots from count up to capacity - 1 are always null.
   Growth: an index at or beyond the capacity makes the capacity the larger
   of index + 1 and capacity + 10. */
struct PtrArray {
    void** items;
    int count;
    int capacity;
};

/* Null when memory runs out (nothing is left allocated). */
PtrArray* New_PtrArray(int capacity);
/* The same in a caller's record: 1 on success, 0 (record empty) on failure. */
int Init_PtrArray(PtrArray* array, int capacity);
void Clear_PtrArray(PtrArray* array);
void Free_PtrArray(PtrArray* array);
/* Sets the capacity exactly (below 1 empties the array); the count is cut
   to the capacity. 1 on success, 0 on failure (array unchanged). */
int Resize_PtrArray(PtrArray* array, int capacity);
int Count_PtrArray(const PtrArray* array);
int Get_PtrArray_Capacity(const PtrArray* array);
/* Null for an index outside 0..count-1. */
void* Get_PtrArray_Item(const PtrArray* array, int index);
/* The item the slot held before (null beyond the old count); null also for
   a negative index or when memory runs out (nothing stored). */
void* Set_PtrArray_Item(PtrArray* array, int index, void* item);
/* Moves the items from the index on up one slot; returns the item, null for
   a negative index or when memory runs out. */
void* Insert_PtrArray_Item(PtrArray* array, int index, void* item);
void* Remove_PtrArray_Item(PtrArray* array, int index);

/* Sorts the used slots; the comparator gets the items themselves and only
   non-null ones: null items sort last. */
void Sort_PtrArray(PtrArray* array, int (*compare)(const void* a, const void* b));
/* Binary search in an array sorted ascending by the comparator, which gets a
   pointer to the item's slot and the key (negative: item before key). The
   index is the match or the place where the key would be inserted. */
void* Search_PtrArray(const PtrArray* array, const void* key,
                      int (*compare)(const void* item_slot, const void* key), int* index);
/* Linear search: the first item whose comparator result (pointer to the
   item's slot, key) is 0; else null with the index = count. */
void* Find_PtrArray_Key(const PtrArray* array, const void* key,
                        int (*compare)(const void* item_slot, const void* key), int* index);
/* Linear search: the first item the match function accepts (non-0); else
   null with the index = count. */
void* Find_PtrArray_Item(const PtrArray* array, const void* key,
                         int (*match)(const void* item, const void* key), int* index);

#endif
