#include "kwvlib/kwvmem.h"

#include <cstdlib>
#include <cstring>

void* Malloc_Tracked(const char*, int, const char*, size_t size)
{
    return malloc(size);
}

void* Calloc_Tracked(const char*, int, const char*, size_t count, size_t size)
{
    return calloc(count, size);
}

void* Realloc_Tracked(const char*, int, const char*, void* pointer, size_t size)
{
    return realloc(pointer, size);
}

void Free_Tracked(const char*, int, const char*, void* pointer)
{
    free(pointer);
}

char* Strdup_Tracked(const char*, int, const char*, const char* text)
{
    if (!text)
        return nullptr;
    size_t length = strlen(text) + 1;
    char* copy = (char*)malloc(length);
    if (copy)
        memcpy(copy, text, length);
    return copy;
}

void Memory_Begin_Session(void) {}
void Memory_End_Session(void) {}
void Memory_Report(void) {}
void Memory_Reset(void) {}
int Memory_Blocks_In_Use(void) { return 0; }
int Memory_Bytes_In_Use(void) { return 0; }
int Memory_Check_Heap(void) { return 0; }
int Memory_Layer_Ready(void) { return 1; }
