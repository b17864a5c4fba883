#ifndef NAD_NAD_EC6_H
#define NAD_NAD_EC6_H
/* EN 1996-1-1 (masonry) block of the national annex: gamma_M of masonry.
   No check of this module reads it. */
#include <cstdio>

struct NadEc6Params {
    int    na_de_flag;
    double gamma_M_persistent;      /* 2.4.3(1) persistent and transient */
    double gamma_M_accidental;
    double gamma_M_seismic;
    double gamma_M_serviceability;  /* 2.4.4 */
};

/* The recommended values (γM 1.5, serviceability 1.0), flag 0; returns
   block (null for null). */
NadEc6Params* Init_NAD_EC6_Params(NadEc6Params* block);
/* The German values (γM 1.5, 1.3 accidental, 1.2 seismic), flag 1; returns
   block (null for null). */
NadEc6Params* Init_NAD_EC6_Params_NA_DE(NadEc6Params* block);
/* Sets the NA-DE flag of the block (null: nothing). */
void Set_NAD_EC6_NA_DE_Flag(NadEc6Params* block, int flag);
/* Version 1, flag and the four factors; the last fprintf result (negative
   on a write error), 0 for a null argument. */
int  Write_NAD_EC6_Params(FILE* file, const NadEc6Params* block);
/* The block from file (zeros first). 1 success, 0 read error, version 0 or
   null argument. */
int  Read_NAD_EC6_Params(FILE* file, NadEc6Params* block);
/* 1 when both blocks exist and are equal (flag and factors within 0.0001). */
int  Compare_NAD_EC6_Params(const NadEc6Params* a, const NadEc6Params* b);
/* dst = src (null: nothing). */
void Copy_NAD_EC6_Params(NadEc6Params* dst, const NadEc6Params* src);

/* Display flags: [0] the 2.4.3 and 2.4.4 rows, [1] accidental and seismic. */
extern int NAD_EC6_RULE_FLAGS[2];
/* The display flags from the display filter (without masks: [1] only for
   the applications 94 and 100). */
void Load_NAD_EC6_Rule_Flags();
/* The table of the current annex's EN 1996 parameters to a print list. */
void Print_NAD_EC6_Params(FILE* stream);

#endif
