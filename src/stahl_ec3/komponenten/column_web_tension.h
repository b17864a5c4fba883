#ifndef STAHL_EC3_KOMPONENTEN_COLUMN_WEB_TENSION_H
#define STAHL_EC3_KOMPONENTEN_COLUMN_WEB_TENSION_H

#include <cstdio>

/* Basic component 3: record and operations. This is the interim form of
   the component: it stores nothing but its block version and computes no
   resistance, so that the frame can load, save and print a job of it. */

typedef FILE PrintStream;

struct ColumnWebTensionRecord {
    int std_factors;           /* 1: partial factors from the national annex */
    double gamma_M0;
    double b_eff_t_wc;
    double F_t_wc_Rd;      /* design resistance F_t,wc,Rd */
};

/* Version of the component's block in the input file. */
#define COLUMN_WEB_TENSION_BLOCK_VERSION 7

void Column_Web_Tension_Init(ColumnWebTensionRecord* rec);
void Column_Web_Tension_Clear(ColumnWebTensionRecord* rec);
void Column_Web_Tension_Defaults(ColumnWebTensionRecord* rec);
void Column_Web_Tension_Copy(const ColumnWebTensionRecord* src, ColumnWebTensionRecord* dst);
void Column_Web_Tension_Prepare(ColumnWebTensionRecord* rec);
int Column_Web_Tension_Check(ColumnWebTensionRecord* rec, PrintStream* s, int detail, int msgbox);
int Column_Web_Tension_Compute(ColumnWebTensionRecord* rec, PrintStream* s, int detail);
int Column_Web_Tension_Write(FILE* fp, const ColumnWebTensionRecord* rec);
int Column_Web_Tension_Read(FILE* fp, ColumnWebTensionRecord* rec);
void Column_Web_Tension_Print_Input(ColumnWebTensionRecord* rec, PrintStream* s, int info, int graphic);

#endif
