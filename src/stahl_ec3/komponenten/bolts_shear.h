#ifndef STAHL_EC3_KOMPONENTEN_BOLTS_SHEAR_H
#define STAHL_EC3_KOMPONENTEN_BOLTS_SHEAR_H

/* Basic component 11, "Schrauben mit Abscherbeanspruchung": n equal
   fasteners in m shear planes, bearing type (category A) or slip resistant
   (category C), optionally also with tension (EN 1993-1-8 3.4, 3.6, 3.9). */

#include <cstdio>

#include "base/print_stream.h"
#include "fasteners/fastener.h"

/* The thread lies in the shear plane. */
#define BOLTS_SHEAR_THREAD_FLAG 4

struct BoltsShearRecord {
    int std_factors;            /* 1: γM2 and γM3 from the national annex */
    double gamma_M2;
    double gamma_M3;
    int shear_plane_flags;      /* 4: thread in the shear plane, 0: shank */
    FastenerRecord fastener;    /* its slip-resistant flag selects category C */
    int m;                      /* shear planes, friction surfaces */
    double t_p;                 /* filler plate, mm; 0 = none */
    int n;                      /* fasteners */
    int slip_class;             /* 0-4 */
    int shear_with_tension;     /* "Abscheren mit Zug" */
    double L_j;                 /* mm, first to last fastener in the force direction */
    double F_t_Ed;              /* N per fastener */
    double F_v_Rd;              /* N, shear (or slip) resistance of the group */
    double F_t_Rd;              /* N, tension resistance of the group */
    int shear_category;         /* 1 A, 3 C; set by Check */
    int tension_category;       /* 4 D, 5 E; set by Check */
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
