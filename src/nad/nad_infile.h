#ifndef NAD_NAD_INFILE_H
#define NAD_NAD_INFILE_H
/* The annex name stored at the end of the input data file, and the embedded
   annexes of old input files. */
#include <cstdio>

/* Appends "\n\nACTIV_NADNAME\n" and «name»\n of the current annex. */
void Write_Active_NAD_Name(FILE* file);
/* Selects the annex named in the file; "Deutschland" without one. */
int  Read_Active_NAD_Name(FILE* file);
/* Non-zero when the file carries an old embedded annex ("ACTIV_NAD_EC2"). */
int  Read_Legacy_NAD_Section(FILE* file);
/* Name of the legacy annex read last, or "*** unbekannt ***". */
const char* Get_Legacy_NAD_Name();

#endif
