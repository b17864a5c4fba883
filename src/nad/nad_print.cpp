#include "nad/nad_print.h"

/* The EN 1993-1-1 parameter tables of the current annex are not written yet:
   the section heading of the print list stands without its tables. */
void Print_NAD_EC3_Part1_Params(FILE* /*stream*/)
{
}
