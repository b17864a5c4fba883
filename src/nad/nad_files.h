#ifndef NAD_NAD_FILES_H
#define NAD_NAD_FILES_H
/* National-annex files: block tag search; loading and the one-time
   conversion of the old annex file. */
#include <cstdio>

struct NadRecord;

/* Searches forward for a line beginning with tag: 1 found (stream after that
   line), 2 a line beginning with stop_tag came first, 0 end of file; in both
   latter cases the stream is back where it was. */
int Seek_NAD_Block_Tag(FILE* file, const char* tag, const char* stop_tag, int* version);

/* Overlays the record with an annex file: 1 loaded, 0 not loaded. */
int Load_NAD(int user_number, const char* supplied_name, NadRecord* record);

/* One-time conversion of the old single annex file into user files. */
void Safeguard_Proper_Version();

#endif
