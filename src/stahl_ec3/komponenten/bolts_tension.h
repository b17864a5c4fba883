#ifndef STAHL_EC3_KOMPONENTEN_BOLTS_TENSION_H
#define STAHL_EC3_KOMPONENTEN_BOLTS_TENSION_H

#include <cstdio>

/* Basic component 10: record and operations. This is the interim form of
   the component: it stores nothing but its block version and computes no
   resistance, so that the frame can load, save and print a job of it. */

typedef FILE PrintStream;

struct BoltsTensionRecord {
    int std_factors;           /* 1: partial factors from the national annex */
    double gamma_M2;
    double gamma_M7;
    double F_tp_Rd;        /* tension resistance of the group */
};

/* Version of the component's block in the input file. */
#define BOLTS_TENSION_BLOCK_VERSION 6

void Bolts_Tension_Init(BoltsTensionRecord* rec);
void Bolts_Tension_Clear(BoltsTensionRecord* rec);
void Bolts_Tension_Defaults(BoltsTensionRecord* rec);
void Bolts_Tension_Copy(const BoltsTensionRecord* src, BoltsTensionRecord* dst);
void Bolts_Tension_Prepare(BoltsTensionRecord* rec);
int Bolts_Tension_Check(BoltsTensionRecord* rec, PrintStream* s, int detail, int msgbox);
int Bolts_Tension_Compute(BoltsTensionRecord* rec, PrintStream* s, int detail);
int Bolts_Tension_Write(FILE* fp, const BoltsTensionRecord* rec);
int Bolts_Tension_Read(FILE* fp, BoltsTensionRecord* rec);
void Bolts_Tension_Print_Input(BoltsTensionRecord* rec, PrintStream* s, int info);

#endif
