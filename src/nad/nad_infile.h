#ifndef NAD_NAD_INFILE_H
#define NAD_NAD_INFILE_H
/* The annex name stored at the end of the input data file, and the embedded
   annexes of old input files matched against the legacy annex list. */
#include <cstdio>
#include "nad/nad.h"

/* Load factors of the old annex files and old input files: four groups of
   seven (gamma_sup, gamma_inf) pairs and twelve (psi0, psi1, psi2) triples. */
struct LegacyLoadFactors {
    double pairs[28][2];
    double triples[12][3];
};

struct LegacyNadEntry {
    int               flag_index;   /* 19 standard, 17 from an input file */
    int               kind;         /* 0 standard, 1 old annex file, 2 input file */
    char              name[32];
    NadEc2Params      ec2;
    NadEc3Params      ec3;
    NadEc5Params      ec5;
    LegacyLoadFactors load_factors;
    LegacyNadEntry*   prev;
    LegacyNadEntry*   next;
};

/* Appends "\n\nACTIV_NADNAME\n" and «name»\n of the current annex. */
void Write_Active_NAD_Name(FILE* file);
/* Selects the annex named in the file; "Deutschland" without one. */
int  Read_Active_NAD_Name(FILE* file);
/* 1 when the file carries an old embedded annex ("ACTIV_NAD_EC2"), which is
   then read and matched against the legacy list. */
int  Read_Legacy_NAD_Section(FILE* file);
/* Name of the current legacy entry, or "*** unbekannt ***". */
const char* Get_Legacy_NAD_Name();

LegacyNadEntry* New_Legacy_NAD_Entry();
void Load_Legacy_NAD_List();
int  Read_Legacy_NAD_Entry(FILE* file);
void Init_Legacy_NAD_Load_Factors(LegacyLoadFactors* factors);
void Read_Legacy_NAD_Load_Factors(FILE* file, LegacyLoadFactors* factors);
/* Forgets the legacy list, so that the next old file reads it again (tests). */
void Reset_Legacy_NAD_List();
/* Entries of the legacy list (tests). */
int  Legacy_NAD_Count();
const LegacyNadEntry* Legacy_NAD_Head();

#endif
