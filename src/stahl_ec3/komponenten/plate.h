#ifndef STAHL_EC3_KOMPONENTEN_PLATE_H
#define STAHL_EC3_KOMPONENTEN_PLATE_H

#include <cstdio>

/* Basic component 9: record and operations. This is the interim form of
   the component: it stores nothing but its block version and computes no
   resistance, so that the frame can load, save and print a job of it. */

typedef FILE PrintStream;

struct PlateComponentRecord {
    int std_factors;           /* 1: partial factors from the national annex */
    double gamma_M0;
    double gamma_M2;
    int tension;
    int compression;
    int shear;
    double N_t_Rd;
    double N_c_Rd;
    double V_Rd;
};

/* Version of the component's block in the input file. */
#define PLATE_BLOCK_VERSION 5

void Plate_Init(PlateComponentRecord* rec);
void Plate_Clear(PlateComponentRecord* rec);
void Plate_Defaults(PlateComponentRecord* rec);
void Plate_Copy(const PlateComponentRecord* src, PlateComponentRecord* dst);
void Plate_Prepare(PlateComponentRecord* rec);
int Plate_Check(PlateComponentRecord* rec, PrintStream* s, int detail, int msgbox);
int Plate_Compute(PlateComponentRecord* rec, PrintStream* s, int detail);
int Plate_Write(FILE* fp, const PlateComponentRecord* rec);
int Plate_Read(FILE* fp, PlateComponentRecord* rec);
void Plate_Print_Input(PlateComponentRecord* rec, PrintStream* s, int info);

#endif
