#ifndef STAHL_EC3_KOMPONENTEN_PLATE_BEARING_H
#define STAHL_EC3_KOMPONENTEN_PLATE_BEARING_H

/* Basic component 12, "Blech mit Lochleibungsbeanspruchung": a plate (or,
   in the 2025 edition, an angle connected by one leg) with n_s1 bolt rows
   in the force direction and n_s2 bolts per row; the sum of the bearing
   resistances, limited in the 2025 edition by the angle's tension
   resistance or by block tearing of the bolt group (EN 1993-1-8 3.10). */

#include <cstdio>

#include "base/print_stream.h"
#include "fasteners/fastener.h"
#include "material/steel_plate.h"
#include "profiles/profile.h"

struct PlateBearingRecord {
    int std_factors;            /* 1: γM2 from the national annex */
    double gamma_M2;
    FastenerRecord fastener;
    double t_p;                 /* filler plate, mm; 0 = none */
    SteelPlate plate;           /* plate in bearing ("Anschlussblech") */
    int n_s1;                   /* bolt rows in the force direction */
    int n_s2;                   /* bolts per row */
    double e1, e2, p1, p2;      /* mm */
    int single_lap;             /* single-lap rule for one bolt row */
    int m;                      /* shear planes */
    int limit_deformation;      /* "Begrenzung der Lochleibungsverformung" */
    int block_tearing;          /* check block tearing of the bolt group */
    int angle_flag;             /* the plate is an angle connected by one leg */
    ProfileRecord angle;
    int leg;                    /* connected leg, 1 or 2 */
    int long_joint;             /* pass L_j to the bearing check */
    double F_b_Rd;              /* N, governing resistance */
    double L_j;                 /* mm, first to last row; derived by Check */
};

/* Version of the component's block in the input file. */
#define PLATE_BEARING_BLOCK_VERSION 8

void Plate_Bearing_Init(PlateBearingRecord* rec);
void Plate_Bearing_Clear(PlateBearingRecord* rec);
void Plate_Bearing_Defaults(PlateBearingRecord* rec);
void Plate_Bearing_Copy(const PlateBearingRecord* src, PlateBearingRecord* dst);
void Plate_Bearing_Prepare(PlateBearingRecord* rec);
int Plate_Bearing_Check(PlateBearingRecord* rec, PrintStream* s, int detail, int msgbox);
/* Whether the connected part is the angle: only the 2025 edition knows it.
   The 2010 edition keeps the angle, the block tearing and the deformation
   limit in the record unread, so that a switch back finds them. */
int Plate_Bearing_Angle_In_Use(const PlateBearingRecord* rec);
int Plate_Bearing_Compute(PlateBearingRecord* rec, PrintStream* s, int detail);
int Plate_Bearing_Write(FILE* fp, const PlateBearingRecord* rec);
int Plate_Bearing_Read(FILE* fp, PlateBearingRecord* rec);
void Plate_Bearing_Print_Input(PlateBearingRecord* rec, PrintStream* s, int info);

#endif
