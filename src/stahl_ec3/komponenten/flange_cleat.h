#ifndef STAHL_EC3_KOMPONENTEN_FLANGE_CLEAT_H
#define STAHL_EC3_KOMPONENTEN_FLANGE_CLEAT_H

/* Basic component 6, "Flanschwinkel mit Biegung" (EN 1993-1-8 Table 6.1):
   an angle cleat whose leg 1 is bolted to the column flange with one bolt
   row and whose leg 2 lies on the beam flange. Leg 1 is the extension
   T-stub with l_eff = 0.5 b_a for modes 1 and 2 and the distance m of
   EN 1993-1-8 6.2.6.6 (2); optionally the bending of leg 1 at its root
   limits the result F_a,Rd. Lengths in mm, forces in N. */

#include <cstdio>

#include "base/print_stream.h"
#include "fasteners/fastener.h"
#include "material/steel_material.h"
#include "profiles/profile.h"

struct FlangeCleatRecord {
    int std_factors;            /* 1: γM0, γM2, γM7 from the national annex */
    double gamma_M0;
    double gamma_M2;
    double gamma_M7;
    double t_1a;                /* leg 1 (at the column): thickness */
    double l_1a;                /* leg 1: length */
    double t_2a;                /* leg 2 (on the beam): thickness */
    double r_a;                 /* root radius */
    double b_a;                 /* width of the cleat along the bolt row */
    double g_a;                 /* gap between beam end and column flange */
    SteelMaterial material;
    FastenerRecord bolts;       /* the bolts of the row in leg 1 */
    double t_fc;                /* column flange clamped with leg 1 */
    double e1;                  /* bolt row to the free edge of leg 1 */
    int profile_flag;           /* 1: legs and material from the profile */
    ProfileRecord profile;      /* leg 1 is the profile's second leg */
    int leg_bending;            /* 1: also check leg 1 in bending at its root */
    int alternative_method;     /* mode 1 of the T-stub: 1 alternative, 0 standard */
    double F_a_Rd;              /* N, result */
    double l_eff;               /* mm, effective length belonging to F_a,Rd */
};

/* Version of the component's block in the input file. */
#define FLANGE_CLEAT_BLOCK_VERSION 7

/* Every field to its initial value: zeros, standard partial factors on
   (std_factors 1) and the sub-records initialised. */
void Flange_Cleat_Init(FlangeCleatRecord* rec);
/* Sets F_a_Rd and l_eff to 0 before a new computation. */
void Flange_Cleat_Clear(FlangeCleatRecord* rec);
/* Init, then the input a new component starts with. */
void Flange_Cleat_Defaults(FlangeCleatRecord* rec);
/* dst becomes a copy of src, sub-records copied by their own functions. */
void Flange_Cleat_Copy(const FlangeCleatRecord* src, FlangeCleatRecord* dst);
/* The derivations the file stores. Under std_factors the check computes with
   γM0, γM2 and γM7 of the national annex, working values (In_Use); the
   record keeps the factors typed. */
void Flange_Cleat_Prepare(FlangeCleatRecord* rec);
/* What the bolts' derivation says; the strengths follow the grade and
   need no note. */
struct FlangeCleatNotes {
    FastenerNotes bolts;
};
/* The values the check and the computation work with, derived from stored
   into used (never stored itself): the grade's strengths for the legs
   (those of leg 2 in use), the bolts as the edition in force computes
   them. notes may be null. */
void Flange_Cleat_In_Use(const FlangeCleatRecord* stored, FlangeCleatRecord* used, FlangeCleatNotes* notes);
/* Checks the input before Compute; messages go to the print list s (may be
   null) and, with msgbox set, to a message box. 0 input complete, 1 input
   error. */
int Flange_Cleat_Check(const FlangeCleatRecord* stored, PrintStream* s, int detail, int msgbox);
/* 1 when the T-stub's bolts read γM7: the preload bounds F_t,Rd of
   preloaded slip-resistant bolts alone, which the page does not offer;
   the computation and the list take γM7 only then. */
int Flange_Cleat_Reads_Gamma_M7(const FlangeCleatRecord* used);
/* Computes F_a_Rd (N) and l_eff (mm) into stored and writes the derivation to s
   (null: none) at the given detail (DETAIL_*). 0 success, 1 failure, also for
   a resistance of 0 or below (marked in the print list). */
int Flange_Cleat_Compute(FlangeCleatRecord* stored, PrintStream* s, int detail);
/* Writes the component's block (version FLANGE_CLEAT_BLOCK_VERSION first) to
   fp. 0 success, 1 write error. */
int Flange_Cleat_Write(FILE* fp, const FlangeCleatRecord* rec);
/* Reads the component's block from fp into rec (an older version as far as
   it goes). 0 success, 1 read error, a value out of range or a block newer
   than the program. */
int Flange_Cleat_Read(FILE* fp, FlangeCleatRecord* rec);
/* The input as print-list lines to s; info adds the material parameter lines.
   */
void Flange_Cleat_Print_Input(const FlangeCleatRecord* stored, PrintStream* s, int info);

/* What the component's page leaves out of its fastener block (its page and
   its check take it from here). */
#define FLANGE_CLEAT_FASTENER_PAGE (FASTENER_PAGE_BOLT_NO_SINK | FASTENER_PAGE_NO_SLIP | FASTENER_PAGE_NO_FIT_BOLT)

/* The fields the block declares (its table beside the reader in flange_cleat.cpp):
   a reader, a check, a page or a test names a field by them, numbered
   apart from every other block's so that a block refuses another's. */
enum FlangeCleatField {
    FLANGE_CLEAT_STD_FACTORS = 1400,
    FLANGE_CLEAT_PROFILE,
    FLANGE_CLEAT_LEG_BENDING,
    FLANGE_CLEAT_ALTERNATIVE,
};

#endif
