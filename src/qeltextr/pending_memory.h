#ifndef QELTEXTR_PENDING_MEMORY_H
#define QELTEXTR_PENDING_MEMORY_H
/* TEMPORARY stand-in for the tracked memory wrappers of the host-library
   base until they are on main; internal linkage so that nothing clashes.
   Delete this file and include the real header once they land. */
#include <cstdlib>
#include <cstring>

static inline void* Calloc_Tracked(const char*, int, const char*, size_t count, size_t size)
{
    return calloc(count, size);
}
static inline void* Realloc_Tracked(const char*, int, const char*, void* block, size_t size)
{
    return realloc(block, size);
}
static inline void Free_Tracked(const char*, int, const char*, void* block)
{
    free(block);
}
static inline char* Strdup_Tracked(const char*, int, const char*, const char* text)
{
    size_t n = strlen(text) + 1;
    char* copy = (char*)malloc(n);
    if (copy != nullptr)
        memcpy(copy, text, n);
    return copy;
}
#endif
