#ifndef STAHL_EC3_KOMPONENTEN_COLUMN_WEB_COMPRESSION_H
#define STAHL_EC3_KOMPONENTEN_COLUMN_WEB_COMPRESSION_H

#include <cstdio>

/* Basic component 2: record and operations. This is the interim form of
   the component: it stores nothing but its block version and computes no
   resistance, so that the frame can load, save and print a job of it. */

typedef FILE PrintStream;

struct ColumnWebCompressionRecord {
    int std_factors;           /* 1: partial factors from the national annex */
    double gamma_M0;
    double gamma_M1;
    double b_eff_c_wc;
    double F_c_wc_Rd;      /* design resistance F_c,wc,Rd */
};

/* Version of the component's block in the input file. */
#define COLUMN_WEB_COMPRESSION_BLOCK_VERSION 9

void Column_Web_Compression_Init(ColumnWebCompressionRecord* rec);
void Column_Web_Compression_Clear(ColumnWebCompressionRecord* rec);
void Column_Web_Compression_Defaults(ColumnWebCompressionRecord* rec);
void Column_Web_Compression_Copy(const ColumnWebCompressionRecord* src, ColumnWebCompressionRecord* dst);
void Column_Web_Compression_Prepare(ColumnWebCompressionRecord* rec);
int Column_Web_Compression_Check(ColumnWebCompressionRecord* rec, PrintStream* s, int detail, int msgbox);
int Column_Web_Compression_Compute(ColumnWebCompressionRecord* rec, PrintStream* s, int detail);
int Column_Web_Compression_Write(FILE* fp, const ColumnWebCompressionRecord* rec);
int Column_Web_Compression_Read(FILE* fp, ColumnWebCompressionRecord* rec);
void Column_Web_Compression_Print_Input(ColumnWebCompressionRecord* rec, PrintStream* s, int info);

#endif
