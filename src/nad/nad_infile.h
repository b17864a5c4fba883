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

/* Appends an entry "EC-Standardparameter" with the recommended values to
   the list and makes it current; owned by the list (null when out of
   memory). */
LegacyNadEntry* New_Legacy_NAD_Entry();
/* Builds the list: the standard entry, then the annexes of DRAM\NADs-EC2.DEF;
   the entry of flag 18 (else the first) becomes current. */
void Load_Legacy_NAD_List();
/* Reads an annex embedded in an old input file as a new entry ("lokale
   Definitionen", current); when an earlier entry matches it, that one
   becomes current and the new one is dropped. Returns 1. */
int  Read_Legacy_NAD_Entry(FILE* file);
/* The recommended EN 1990 building factors into factors. */
void Init_Legacy_NAD_Load_Factors(LegacyLoadFactors* factors);
/* The block "Lastfaktoren" into factors; any other word is left in the
   stream, values a failed read did not reach keep theirs. */
void Read_Legacy_NAD_Load_Factors(FILE* file, LegacyLoadFactors* factors);
/* Forgets the legacy list, so that the next old file reads it again (tests). */
void Reset_Legacy_NAD_List();
/* Entries of the legacy list (tests). */
int  Legacy_NAD_Count();
/* The first entry (owned by the list; null when empty). */
const LegacyNadEntry* Legacy_NAD_Head();

#endif
