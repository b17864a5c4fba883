#ifndef STAHL_EC3_PRLIST_H
#define STAHL_EC3_PRLIST_H

/* The print list: opening with its contents entry, the generator that runs
   the job and writes the document (or only computes without a stream), and
   closing. */

#include <cstdio>

#include "stahl_ec3/job.h"

typedef FILE PrintStream;

PrintStream* Open_Print_List(const char* code, const char* name, int no_new_page,
                             double reserved_cm, int numbering_suppressed);
void Generate_Print_List(JobRecord* job, int component, PrintStream* s);
void Close_Print_List(PrintStream* s);

#endif
