#ifndef STAHL_EC3_KOMPONENTEN_END_PLATE_H
#define STAHL_EC3_KOMPONENTEN_END_PLATE_H

#include <cstdio>

/* Basic component 5: record and operations. This is the interim form of
   the component: it stores nothing but its block version and computes no
   resistance, so that the frame can load, save and print a job of it. */

typedef FILE PrintStream;

struct EndPlateRecord {
    int std_factors;           /* 1: partial factors from the national annex */
    double gamma_M0;
    double gamma_M2;
    double gamma_M7;
    int n_rows;
    int n_sr;
    int four_bolt_method;
    int stiffener;            /* intermediate stiffener (Zwischensteife) */
    int auto_groups;
    int all_groups;
    int rib;                  /* triangular rib in the extension */
    int group_rows;
    double F_row[20];
    double F_group;
    double F_g[20];
    int first_g[20];
    int last_g[20];
};

/* Version of the component's block in the input file. */
#define END_PLATE_BLOCK_VERSION 18

void End_Plate_Init(EndPlateRecord* rec);
void End_Plate_Clear(EndPlateRecord* rec);
void End_Plate_Defaults(EndPlateRecord* rec);
void End_Plate_Copy(const EndPlateRecord* src, EndPlateRecord* dst);
void End_Plate_Prepare(EndPlateRecord* rec);
int End_Plate_Check(EndPlateRecord* rec, PrintStream* s, int detail, int msgbox);
int End_Plate_Compute(EndPlateRecord* rec, PrintStream* s, int detail);
int End_Plate_Write(FILE* fp, const EndPlateRecord* rec);
int End_Plate_Read(FILE* fp, EndPlateRecord* rec);
void End_Plate_Print_Input(EndPlateRecord* rec, PrintStream* s, int info);

#endif
