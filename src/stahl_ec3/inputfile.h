#ifndef STAHL_EC3_INPUTFILE_H
#define STAHL_EC3_INPUTFILE_H

/* The input data file of a design item: file version, edition and proof
   switch, the component block, the print-control block and the load block.
   The caller opens and closes the file and handles the national-annex
   block at its end. */

#include <cstdio>

#include "stahl_ec3/job.h"

#define INPUT_FILE_VERSION 2
#define LOAD_BLOCK_VERSION 1

/* More load combinations than this mean a damaged file. */
#define LOAD_COUNT_MAX 10000

/* 1 while the job's input file could not be read in this run (the page
   shows defaults): a save asks before it replaces the file. Set by the
   loading of the job, cleared by a save. */
extern int INPUT_FILE_UNREADABLE;

/* 1 also when the job holds a number the readers would refuse (not
   finite, beyond FILE_NUMBER_MAX); the caller drops what was written. */
int Write_Input_File(FILE* fp, JobRecord* job, int component);
/* The first value of the job that a save refuses (not finite, beyond
   FILE_NUMBER_MAX), in the units the file holds it: in the component
   block, the print control or the load table (combination load, value
   column 0..2). 1 when there is one, else 0 (where REFUSED_NONE). */
enum { REFUSED_NONE, REFUSED_COMPONENT, REFUSED_PRINT_CONTROL, REFUSED_LOAD };
struct RefusedValue {
    int where;
    double value;
    int load, column;
};
int Find_Refused_Value(JobRecord* job, int component, RefusedValue* out);
/* The job (initialised first) from fp: a negative file version gives the
   component's defaults (2025 edition). Sets the active edition. 0 success,
   1 read error or a file newer than the program. */
int Read_Input_File(FILE* fp, JobRecord* job, int component);
/* The load block: version, count and per load combination its name and
   three design values. 0 success, 1 write error or a value the readers
   would refuse. */
int Write_Load_Block(FILE* fp, JobRecord* job);
/* The load block into job->loads (the old array released, the new one
   owned by the job, null for none); version-0 values are converted for the
   component. 0 success, 1 read error or a count outside 0..LOAD_COUNT_MAX. */
int Read_Load_Block(FILE* fp, JobRecord* job, int component);

#endif
