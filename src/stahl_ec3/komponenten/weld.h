#ifndef STAHL_EC3_KOMPONENTEN_WELD_H
#define STAHL_EC3_KOMPONENTEN_WELD_H

#include <cstdio>

/* Basic component 19: record and operations. This is the interim form of
   the component: it stores nothing but its block version and computes no
   resistance, so that the frame can load, save and print a job of it. */

typedef FILE PrintStream;

/* The weld of the component: type (0 fillet, 1 slot, 2 butt, 3 plug),
   throat a and length l_w in mm, full penetration of a butt weld. */
struct WeldStubRecord {
    int weld_type;
    double a;
    double penetration;
    double l_w;
    int full_penetration;
};

struct WeldComponentRecord {
    int std_factors;           /* 1: partial factors from the national annex */
    double gamma_M2;
    WeldStubRecord weld;
    int method;               /* 1 directional, 0 simplified */
    double F_w_Rd;
    double f_w_1_Rd;
    double f_w_2_Rd;
};

/* Version of the component's block in the input file. */
#define WELD_BLOCK_VERSION 4

void Weld_Init(WeldComponentRecord* rec);
void Weld_Clear(WeldComponentRecord* rec);
void Weld_Defaults(WeldComponentRecord* rec);
void Weld_Copy(const WeldComponentRecord* src, WeldComponentRecord* dst);
void Weld_Prepare(WeldComponentRecord* rec);
int Weld_Check(WeldComponentRecord* rec, PrintStream* s, int detail, int msgbox);
int Weld_Compute(WeldComponentRecord* rec, PrintStream* s, int detail);
int Weld_Write(FILE* fp, const WeldComponentRecord* rec);
int Weld_Read(FILE* fp, WeldComponentRecord* rec);
void Weld_Print_Input(WeldComponentRecord* rec, PrintStream* s, int info);

#endif
