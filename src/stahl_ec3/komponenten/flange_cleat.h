#ifndef STAHL_EC3_KOMPONENTEN_FLANGE_CLEAT_H
#define STAHL_EC3_KOMPONENTEN_FLANGE_CLEAT_H

#include <cstdio>

/* Basic component 6: record and operations. This is the interim form of
   the component: it stores nothing but its block version and computes no
   resistance, so that the frame can load, save and print a job of it. */

typedef FILE PrintStream;

struct FlangeCleatRecord {
    int std_factors;           /* 1: partial factors from the national annex */
    double gamma_M0;
    double gamma_M2;
    double gamma_M7;
    double F_a_Rd;         /* resistance per bolt row */
    double l_eff;
};

/* Version of the component's block in the input file. */
#define FLANGE_CLEAT_BLOCK_VERSION 7

void Flange_Cleat_Init(FlangeCleatRecord* rec);
void Flange_Cleat_Clear(FlangeCleatRecord* rec);
void Flange_Cleat_Defaults(FlangeCleatRecord* rec);
void Flange_Cleat_Copy(const FlangeCleatRecord* src, FlangeCleatRecord* dst);
void Flange_Cleat_Prepare(FlangeCleatRecord* rec);
int Flange_Cleat_Check(FlangeCleatRecord* rec, PrintStream* s, int detail, int msgbox);
int Flange_Cleat_Compute(FlangeCleatRecord* rec, PrintStream* s, int detail);
int Flange_Cleat_Write(FILE* fp, const FlangeCleatRecord* rec);
int Flange_Cleat_Read(FILE* fp, FlangeCleatRecord* rec);
void Flange_Cleat_Print_Input(FlangeCleatRecord* rec, PrintStream* s, int info);

#endif
