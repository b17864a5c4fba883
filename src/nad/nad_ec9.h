#ifndef NAD_NAD_EC9_H
#define NAD_NAD_EC9_H
/* EN 1999-1-1 (aluminium) block of the national annex. */
#include <cstdio>

struct NadEc9Params {
    int    na_de_flag;
    int    version;
    double gamma_M0;        /* 6.1.3(1) cross-sections */
    double gamma_M1;        /* 6.1.3(1) members, instability */
    double gamma_M2;        /* 6.1.3(1) fracture in tension */
    double gamma_Mp;        /* 8.1.1(2) pin connections */
    double gamma_Mw;        /* welded connections */
    double gamma_Ms_ser;    /* sliding, serviceability */
    double gamma_Ms_ult;    /* sliding, ultimate */
    double gamma_Ma;        /* adhesive bonded connections */
    double gamma_Mp_ser;    /* pins, serviceability */
    double C;               /* constant of equation 6.15 */
};

/* The recommended values, version 5, flag 0; returns block (null for null). */
NadEc9Params* Init_NAD_EC9_Params(NadEc9Params* block);
/* The recommended values with flag 1; returns block (null for null). */
NadEc9Params* Init_NAD_EC9_Params_NA_DE(NadEc9Params* block);
/* Sets the NA-DE flag of the block (null: nothing). */
void Set_NAD_EC9_NA_DE_Flag(NadEc9Params* block, int flag);
/* Version 5, flag and the values; the last fprintf result (negative on a
   write error), 0 for a null argument. */
int  Write_NAD_EC9_Params(FILE* file, const NadEc9Params* block);
/* The block from file (recommended values first; values a version does not
   hold keep them, γM1 = γM0 before version 4). 1 success, else the failed
   read's result (0 or EOF), 0 for a null argument. */
int  Read_NAD_EC9_Params(FILE* file, NadEc9Params* block);
/* 1 when both blocks exist and are equal (flag and values within 0.0001). */
int  Compare_NAD_EC9_Params(const NadEc9Params* a, const NadEc9Params* b);
/* dst = src except dst's version (null: nothing). */
void Copy_NAD_EC9_Params(NadEc9Params* dst, const NadEc9Params* src);

/* Display flags: [0] the 6.1.3 rows, [1] the gamma_M2 row, [2] connections. */
extern int NAD_EC9_RULE_FLAGS[3];
/* The display flags from the display filter (all 1 without masks). */
void Load_NAD_EC9_Rule_Flags();
/* The table of the current annex's EN 1999 parameters to a print list. */
void Print_NAD_EC9_Params(FILE* stream);

#endif
