#ifndef STAHL_EC3_KOMPONENTEN_BOLTS_TENSION_H
#define STAHL_EC3_KOMPONENTEN_BOLTS_TENSION_H

/* Basic component 10, "Schrauben mit Zugbeanspruchung": a group of n equal
   fasteners in tension, limited by tension failure of the fastener and by
   punching of the connected plate (EN 1993-1-8 Table 3.4). */

#include <cstdio>

#include "base/print_stream.h"
#include "fasteners/fastener.h"
#include "material/steel_plate.h"

struct BoltsTensionRecord {
    int std_factors;            /* 1: γM2 and γM7 from the national annex */
    double gamma_M2;
    double gamma_M7;
    FastenerRecord fastener;
    int n;                      /* fasteners in the group */
    SteelPlate plate;           /* connected plate ("Anschlussblech") */
    int check_tension;          /* "Zugversagen" */
    int check_punching;         /* "Durchstanzen" */
    double F_tp_Rd;             /* N, tension resistance of the group */
    int tension_category;       /* 4 D, 5 E; not stored in the file */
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
