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

NadEc6Params* Init_NAD_EC6_Params(NadEc6Params* block);
NadEc6Params* Init_NAD_EC6_Params_NA_DE(NadEc6Params* block);
void Set_NAD_EC6_NA_DE_Flag(NadEc6Params* block, int flag);
int  Write_NAD_EC6_Params(FILE* file, const NadEc6Params* block);
int  Read_NAD_EC6_Params(FILE* file, NadEc6Params* block);
/* 1 when both blocks exist and are equal (flag and factors within 0.0001). */
int  Compare_NAD_EC6_Params(const NadEc6Params* a, const NadEc6Params* b);
void Copy_NAD_EC6_Params(NadEc6Params* dst, const NadEc6Params* src);

/* Display flags: [0] the 2.4.3 and 2.4.4 rows, [1] accidental and seismic. */
extern int NAD_EC6_RULE_FLAGS[2];
void Load_NAD_EC6_Rule_Flags();
void Print_NAD_EC6_Params(FILE* stream);

#endif
