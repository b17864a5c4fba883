#ifndef NAD_NAD_FILES_H
#define NAD_NAD_FILES_H
/* National-annex files "NAD/Version 1": header with flag picture, name and
   NA-DE flag, then one tagged block per Eurocode part. Supplied annexes lie
   in DATA\NAD, user annexes are DRAM\NADS\n.NAD. */
#include <cstdio>

struct NadRecord;

/* Trace switch of the annex library (off; trace lines go to stdout). */
extern int NAD_TRACE;

/* Searches forward for a line beginning with tag: 1 found (stream after that
   line), 2 a line beginning with stop_tag came first, 0 end of file; in both
   latter cases the stream is back where it was. */
int Seek_NAD_Block_Tag(FILE* file, const char* tag, const char* stop_tag, int* version);

/* The whole annex file of record: header, then every tagged block (write
   errors are not reported). */
void Write_NAD_File(FILE* file, const NadRecord* record);
/* 1 when the file begins "NAD/Version n", else 0 and nothing changed. */
int  Read_NAD_File(FILE* file, NadRecord* record);

/* Overlays the record with an annex file: 1 loaded, 0 not loaded. */
int Load_NAD(int user_number, const char* supplied_name, NadRecord* record);
/* An annex file (or the old file of user annexes) for reading: only a
   regular file, opened without waiting, since a pipe of its name would hold
   the run for good. Something else of its name is a read error: one line
   on standard error names it (once a run for each name), null, and
   *not_a_file (may be null) 1. */
FILE* Open_Annex_File(const char* path, int* not_a_file = nullptr);
/* Writes user annex n, or deletes it for a null record: 0 done, -1 when
   DRAM is not set, the number is no user annex's or the file could not be
   written or removed. A failed write leaves the old file as it was. */
int Save_User_NAD(int user_number, const NadRecord* record);

/* One-time conversion of the old single annex file into user files: the
   folder of user annexes appears whole or not at all, and a failed
   conversion is done again at the next list build and the next start. Its
   error is reported once in a run, however often the list is built. */
void Safeguard_Proper_Version();
/* Forgets the errors reported, as at the program's start (tests). */
void Forget_NAD_Conversion_Errors();

/* Fills every block but the EN 1991 tables with its compiled-in values. */
void Init_NAD_Record_Blocks(NadRecord* record);

#endif
