#ifndef STAHL_EC3_PENDING_SERVICES_H
#define STAHL_EC3_PENDING_SERVICES_H

/* TEMPORARY: declarations of services of other modules that are not in the
   tree yet. Each goes as soon as its own header is there. */

#include <cstdio>

typedef FILE PrintStream;

void Print_User_Comment(PrintStream* s, const char* text);
void Abort_Out_Of_Memory(void);

#endif
