#ifndef STAHL_EC3_KOMPONENTEN_THERMAL_END_PLATE_H
#define STAHL_EC3_KOMPONENTEN_THERMAL_END_PLATE_H

#include <cstdio>

/* Basic component 15: record and operations. This is the interim form of
   the component: it stores nothing but its block version and computes no
   resistance, so that the frame can load, save and print a job of it. */

typedef FILE PrintStream;

struct ThermalEndPlateRecord {
    int std_factors;           /* 1: partial factors from the national annex */
    double gamma_M0;
    double gamma_M2;
    double F_c_e_Rd;
};

/* Version of the component's block in the input file. */
#define THERMAL_END_PLATE_BLOCK_VERSION 2

void Thermal_End_Plate_Init(ThermalEndPlateRecord* rec);
void Thermal_End_Plate_Clear(ThermalEndPlateRecord* rec);
void Thermal_End_Plate_Defaults(ThermalEndPlateRecord* rec);
void Thermal_End_Plate_Copy(const ThermalEndPlateRecord* src, ThermalEndPlateRecord* dst);
void Thermal_End_Plate_Prepare(ThermalEndPlateRecord* rec);
int Thermal_End_Plate_Check(ThermalEndPlateRecord* rec, PrintStream* s, int detail, int msgbox);
int Thermal_End_Plate_Compute(ThermalEndPlateRecord* rec, PrintStream* s, int detail);
int Thermal_End_Plate_Write(FILE* fp, const ThermalEndPlateRecord* rec);
int Thermal_End_Plate_Read(FILE* fp, ThermalEndPlateRecord* rec);
void Thermal_End_Plate_Print_Input(ThermalEndPlateRecord* rec, PrintStream* s, int info);

#endif
