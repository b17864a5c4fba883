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

/* 1 also when the job holds a number the readers would refuse (not
   finite, beyond FILE_NUMBER_MAX); the caller drops what was written. */
int Write_Input_File(FILE* fp, JobRecord* job, int component);
int Read_Input_File(FILE* fp, JobRecord* job, int component);
int Write_Load_Block(FILE* fp, JobRecord* job);
int Read_Load_Block(FILE* fp, JobRecord* job, int component);

#endif
