#ifndef NAD_NAD_EC3_H
#define NAD_NAD_EC3_H
/* EN 1993 block of the national annex: nationally determined parameters of
   EN 1993-1-1/-1-2 (part 1) and EN 1993-1-8/-1-5/-1-9/EN 1993-6 (part 8). */
#include <cstdio>

struct NadEc3Part1Params {
    int    version;
    double gamma_M0;
    double gamma_M1;
    double gamma_M2;
    double gamma_M0_acc;
    double gamma_M1_acc;
    double gamma_M2_acc;
    int    chi_LT_modified;
    double gamma_M_fi;
    double lambda_LT_0;
    double beta;
    int    f_given;
    double f;
    int    k_c_from_table;
    double k_c;
    double e0_L_elastic[5];     /* denominators x of e0/L = 1/x, curves a0, a, b, c, d */
    double e0_L_plastic[5];
};

struct NadEc3Part8Params {
    int    version;
    double gamma_M3;
    double gamma_M4;
    double gamma_M5;
    double gamma_M6_ser;
    double gamma_M7;
    double gamma_M3_ser;
    int    shear_lag_note;
    double eta;
    double gamma_Mf[4];
    double gamma_M_ser;
    double gamma_Mu;
};

struct NadEc3Params {
    int               na_de_flag;
    NadEc3Part1Params part1;
    NadEc3Part8Params part8;
};

/* The recommended values of both parts, flag 0 (null: nothing). */
void Init_NAD_EC3_Params(NadEc3Params* block);
/* The recommended values of part 1 with the current version; returns part
   (null for null). */
NadEc3Part1Params* Init_NAD_EC3_Part1_Params(NadEc3Part1Params* part);
/* The recommended values of part 8 with the current version; returns part
   (null for null). */
NadEc3Part8Params* Init_NAD_EC3_Part8_Params(NadEc3Part8Params* part);
/* The German values of both parts, flag 1 (null: nothing). */
void Init_NAD_EC3_Params_NA_DE(NadEc3Params* block);
/* Part 1 of the German annex (γM1 1.1, accidental γM2 1.15, modified χLT,
   its imperfection table); returns part (null for null). */
NadEc3Part1Params* Init_NAD_EC3_Part1_Params_NA_DE(NadEc3Part1Params* part);
/* Part 8 of the German annex: the recommended values; returns part. */
NadEc3Part8Params* Init_NAD_EC3_Part8_Params_NA_DE(NadEc3Part8Params* part);
/* Sets the NA-DE flag of the block (null: nothing). */
void Set_NAD_EC3_NA_DE_Flag(NadEc3Params* block, int flag);

/* Both parts with their tags (write errors are not reported). */
void Write_NAD_EC3_Params(FILE* file, const NadEc3Params* block);
/* Part 1 after its tag, always as version 5. */
void Write_NAD_EC3_Part1_Params(FILE* file, const NadEc3Part1Params* part);
/* Part 8 after its tag, always as version 5. */
void Write_NAD_EC3_Part8_Params(FILE* file, const NadEc3Part8Params* part);
/* The block from file, the older forms included (current_format 0: after
   its tag); a part not found reads as version 0 with the recommended
   values. 1 read, 0 end of file or failed read, 2 the next annex's tag came
   first; current_format for a null argument. */
int  Read_NAD_EC3_Params(FILE* file, NadEc3Params* block, int current_format);
/* Part 1 (recommended values first; values its version lacks keep them).
   0 success, 1 read error or null argument (version 0 then). */
int  Read_NAD_EC3_Part1_Params(FILE* file, NadEc3Part1Params* part);
/* Part 8, as part 1. 0 success, 1 read error or null argument. */
int  Read_NAD_EC3_Part8_Params(FILE* file, NadEc3Part8Params* part);

/* 0 equal (values within 0.0001), 1 when the flag or a part differs or an
   argument is null. */
int  Compare_NAD_EC3_Params(const NadEc3Params* a, const NadEc3Params* b);
/* 0 equal (also when a version is below 2), 1 differs or null argument. */
int  Compare_NAD_EC3_Part1_Params(const NadEc3Part1Params* a, const NadEc3Part1Params* b);
/* 0 equal (also when a version is 0), 1 differs or null argument. */
int  Compare_NAD_EC3_Part8_Params(const NadEc3Part8Params* a, const NadEc3Part8Params* b);
/* Both parts of src into dst, each keeping dst's version; the flag stays. */
void Copy_NAD_EC3_Params(NadEc3Params* dst, const NadEc3Params* src);
/* dst = src except dst's version (null: nothing). */
void Copy_NAD_EC3_Part1_Params(NadEc3Part1Params* dst, const NadEc3Part1Params* src);
/* dst = src except dst's version (null: nothing). */
void Copy_NAD_EC3_Part8_Params(NadEc3Part8Params* dst, const NadEc3Part8Params* src);

#endif
