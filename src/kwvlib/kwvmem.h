#ifndef KWVLIB_KWVMEM_H
#define KWVLIB_KWVMEM_H

#include <cstddef>

/* Allocation wrappers of the host-library code. The three leading arguments
   (caller's source path, line and a name text, "null" at the call sites) are
   ignored: nothing is counted or recorded, and a null result goes back to the
   caller unchanged. */
void* Malloc_Tracked(const char* source, int line, const char* name, size_t size);
void* Calloc_Tracked(const char* source, int line, const char* name, size_t count, size_t size);
void* Realloc_Tracked(const char* source, int line, const char* name, void* pointer, size_t size);
void Free_Tracked(const char* source, int line, const char* name, void* pointer);
char* Strdup_Tracked(const char* source, int line, const char* name, const char* text);

#endif
