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

NadEc9Params* Init_NAD_EC9_Params(NadEc9Params* block);
NadEc9Params* Init_NAD_EC9_Params_NA_DE(NadEc9Params* block);
void Set_NAD_EC9_NA_DE_Flag(NadEc9Params* block, int flag);
int  Write_NAD_EC9_Params(FILE* file, const NadEc9Params* block);
int  Read_NAD_EC9_Params(FILE* file, NadEc9Params* block);
/* 1 when both blocks exist and are equal (flag and values within 0.0001). */
int  Compare_NAD_EC9_Params(const NadEc9Params* a, const NadEc9Params* b);
void Copy_NAD_EC9_Params(NadEc9Params* dst, const NadEc9Params* src);

/* Display flags: [0] the 6.1.3 rows, [1] the gamma_M2 row, [2] connections. */
extern int NAD_EC9_RULE_FLAGS[3];
void Load_NAD_EC9_Rule_Flags();
void Print_NAD_EC9_Params(FILE* stream);

#endif
