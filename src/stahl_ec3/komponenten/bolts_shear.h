#ifndef STAHL_EC3_KOMPONENTEN_BOLTS_SHEAR_H
#define STAHL_EC3_KOMPONENTEN_BOLTS_SHEAR_H

#include <cstdio>

/* Basic component 11: record and operations. This is the interim form of
   the component: it stores nothing but its block version and computes no
   resistance, so that the frame can load, save and print a job of it. */

typedef FILE PrintStream;

struct BoltsShearRecord {
    int std_factors;           /* 1: partial factors from the national annex */
    double gamma_M2;
    double gamma_M3;
    int shear_with_tension;   /* "einschl. Abscheren mit Zug" */
    double F_v_Rd;
    double F_t_Rd;
};

/* Version of the component's block in the input file. */
#define BOLTS_SHEAR_BLOCK_VERSION 9

void Bolts_Shear_Init(BoltsShearRecord* rec);
void Bolts_Shear_Clear(BoltsShearRecord* rec);
void Bolts_Shear_Defaults(BoltsShearRecord* rec);
void Bolts_Shear_Copy(const BoltsShearRecord* src, BoltsShearRecord* dst);
void Bolts_Shear_Prepare(BoltsShearRecord* rec);
int Bolts_Shear_Check(BoltsShearRecord* rec, PrintStream* s, int detail, int msgbox);
int Bolts_Shear_Compute(BoltsShearRecord* rec, PrintStream* s, int detail);
int Bolts_Shear_Write(FILE* fp, const BoltsShearRecord* rec);
int Bolts_Shear_Read(FILE* fp, BoltsShearRecord* rec);
void Bolts_Shear_Print_Input(BoltsShearRecord* rec, PrintStream* s, int info);

#endif
