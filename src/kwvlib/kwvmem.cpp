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
