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

void Init_NAD_EC3_Params(NadEc3Params* block);
NadEc3Part1Params* Init_NAD_EC3_Part1_Params(NadEc3Part1Params* part);
NadEc3Part8Params* Init_NAD_EC3_Part8_Params(NadEc3Part8Params* part);
void Init_NAD_EC3_Params_NA_DE(NadEc3Params* block);
NadEc3Part1Params* Init_NAD_EC3_Part1_Params_NA_DE(NadEc3Part1Params* part);
NadEc3Part8Params* Init_NAD_EC3_Part8_Params_NA_DE(NadEc3Part8Params* part);
void Set_NAD_EC3_NA_DE_Flag(NadEc3Params* block, int flag);

void Write_NAD_EC3_Params(FILE* file, const NadEc3Params* block);
void Write_NAD_EC3_Part1_Params(FILE* file, const NadEc3Part1Params* part);
void Write_NAD_EC3_Part8_Params(FILE* file, const NadEc3Part8Params* part);
int  Read_NAD_EC3_Params(FILE* file, NadEc3Params* block, int current_format);
int  Read_NAD_EC3_Part1_Params(FILE* file, NadEc3Part1Params* part);
int  Read_NAD_EC3_Part8_Params(FILE* file, NadEc3Part8Params* part);

int  Compare_NAD_EC3_Params(const NadEc3Params* a, const NadEc3Params* b);
int  Compare_NAD_EC3_Part1_Params(const NadEc3Part1Params* a, const NadEc3Part1Params* b);
int  Compare_NAD_EC3_Part8_Params(const NadEc3Part8Params* a, const NadEc3Part8Params* b);
void Copy_NAD_EC3_Params(NadEc3Params* dst, const NadEc3Params* src);
void Copy_NAD_EC3_Part1_Params(NadEc3Part1Params* dst, const NadEc3Part1Params* src);
void Copy_NAD_EC3_Part8_Params(NadEc3Part8Params* dst, const NadEc3Part8Params* src);

#endif
