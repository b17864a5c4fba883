#ifndef ITOOLS_TOLM_H
#define ITOOLS_TOLM_H

#include <cstddef>
#include <cstdio>

/* Tool library: the stream printf of every print-list record, console output,
   counted memory blocks, table interpolation, string helpers, integer lists
   and numbers as German text, version stamps, text-file replacement, the idle
   callbacks of the host's property sheets, run-time measurement, file times
   and comparison functions for sorting. */

/* Formatted output to the stream; a null stream writes nothing and gives 0,
   which makes a whole run silent. Returns the number of characters written. */
int Print_to_Stream(FILE* stream, const char* format, ...)
    __attribute__((format(printf, 2, 3)));
void Print_Console(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Set_Console_Output(int flag);
void Print_Console_Debug(const char* format, ...) __attribute__((format(printf, 1, 2)));

#endif
