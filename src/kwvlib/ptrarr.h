#ifndef KWVLIB_PTRARR_H
#define KWVLIB_PTRARR_H

/* Growable array of untyped item pointers. The array owns its slot storage,
   never the items. Slots from count up to capacity - 1 are always null. */
struct PtrArray {
    void** items;
    int count;
    int capacity;
};

PtrArray* New_PtrArray(int capacity);
void Free_PtrArray(PtrArray* array);
int Count_PtrArray(const PtrArray* array);
void* Get_PtrArray_Item(const PtrArray* array, int index);
void* Set_PtrArray_Item(PtrArray* array, int index, void* item);
void* Remove_PtrArray_Item(PtrArray* array, int index);
void* Find_PtrArray_Item(const PtrArray* array, const void* key,
                         int (*match)(const void* item, const void* key), int* index);

#endif
