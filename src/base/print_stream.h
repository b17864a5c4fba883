#ifndef BASE_PRINT_STREAM_H
#define BASE_PRINT_STREAM_H

#include <cstdio>

/* An open print-list file. */
typedef FILE PrintStream;

#endif
