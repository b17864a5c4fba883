#ifndef STAHL_EC3_KOMPONENTEN_PLATE_BEARING_H
#define STAHL_EC3_KOMPONENTEN_PLATE_BEARING_H

#include <cstdio>

/* Basic component 12: record and operations. This is the interim form of
   the component: it stores nothing but its block version and computes no
   resistance, so that the frame can load, save and print a job of it. */

typedef FILE PrintStream;

struct PlateBearingRecord {
    int std_factors;           /* 1: partial factors from the national annex */
    double gamma_M2;
    double F_b_Rd;
};

/* Version of the component's block in the input file. */
#define PLATE_BEARING_BLOCK_VERSION 8

void Plate_Bearing_Init(PlateBearingRecord* rec);
void Plate_Bearing_Clear(PlateBearingRecord* rec);
void Plate_Bearing_Defaults(PlateBearingRecord* rec);
void Plate_Bearing_Copy(const PlateBearingRecord* src, PlateBearingRecord* dst);
void Plate_Bearing_Prepare(PlateBearingRecord* rec);
int Plate_Bearing_Check(PlateBearingRecord* rec, PrintStream* s, int detail, int msgbox);
int Plate_Bearing_Compute(PlateBearingRecord* rec, PrintStream* s, int detail);
int Plate_Bearing_Write(FILE* fp, const PlateBearingRecord* rec);
int Plate_Bearing_Read(FILE* fp, PlateBearingRecord* rec);
void Plate_Bearing_Print_Input(PlateBearingRecord* rec, PrintStream* s, int info);

#endif
