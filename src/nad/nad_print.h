#ifndef NAD_NAD_PRINT_H
#define NAD_NAD_PRINT_H

#include <cstdio>

/* Printed EN 1993 annex tables. Only the EN 1993-1-1 entry is called by the
   print-list driver; its tables come with the annex-file work, until then it
   writes nothing. */
void Print_NAD_EC3_Part1_Params(FILE* stream);

#endif
