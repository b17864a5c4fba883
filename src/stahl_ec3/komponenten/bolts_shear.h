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
    int    retired;             /* a field no longer used: written back as read */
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
    int shear_category;         /* 1 A, 3 C, following the fastener: the working record's, not stored in the file */
    int tension_category;       /* 4 D, 5 E, following the fastener: the working record's, not stored in the file */
};

/* Version of the component's block in the input file. */
#define BOLTS_SHEAR_BLOCK_VERSION 9

/* Every field to its initial value: zeros, standard partial factors on
   (std_factors 1) and the sub-records initialised. */
void Bolts_Shear_Init(BoltsShearRecord* rec);
/* Sets F_v_Rd and F_t_Rd to 0 before a new computation. */
void Bolts_Shear_Clear(BoltsShearRecord* rec);
/* Init, then the input a new component starts with. */
void Bolts_Shear_Defaults(BoltsShearRecord* rec);
/* dst becomes a copy of src, sub-records copied by their own functions. */
void Bolts_Shear_Copy(const BoltsShearRecord* src, BoltsShearRecord* dst);
/* The derivations the file stores. Under std_factors the check computes with
   γM2 and γM3 of the national annex, working values (In_Use); the record
   keeps the factors typed. */
void Bolts_Shear_Prepare(BoltsShearRecord* rec);
/* Why a working value differs from the stored one. */
struct BoltsShearNotes {
    int slip_class;             /* a class the edition in force does not offer */
    FastenerNotes fastener;     /* what the fastener's derivation says */
};
/* The values the check and the computation work with, derived from stored
   into used (never stored itself) and why into notes (may be null): the
   fastener as the edition in force computes it, the categories following
   it, the slip class the edition offers (the stored one, or for the class
   only 2025 offers the last class of 2010). The page shows the categories
   and the slip class from here. */
void Bolts_Shear_In_Use(const BoltsShearRecord* stored, BoltsShearRecord* used, BoltsShearNotes* notes);
/* 1 when the record holds a tension per bolt (F_t_Ed, in N or in the page's
   kN) that no check takes: shear with tension ticked on a connection that
   is not slip resistant as the edition computes it, whose interaction takes
   the tension of each load combination instead. The value stays in the
   file for a switch back. */
int Bolts_Shear_Kept_Tension_Unused(const BoltsShearRecord* stored);
/* Checks the input before Compute; messages go to the print list s (may be
   null) and, with msgbox set, to a message box. 0 input complete, 1 input
   error. */
int Bolts_Shear_Check(const BoltsShearRecord* stored, PrintStream* s, int detail, int msgbox);
/* Computes F_v_Rd and F_t_Rd (N, of the group) into stored and writes the derivation to s (null: none) at the given detail
   (DETAIL_*). 0 success, 1 failure, also for a resistance of 0 or below
   (marked in the print list). */
int Bolts_Shear_Compute(BoltsShearRecord* stored, PrintStream* s, int detail);
/* Writes the component's block (version BOLTS_SHEAR_BLOCK_VERSION first) to
   fp. 0 success, 1 write error. */
int Bolts_Shear_Write(FILE* fp, const BoltsShearRecord* rec);
/* Reads the component's block from fp into rec (an older version as far as
   it goes). 0 success, 1 read error, a value out of range or a block newer
   than the program. */
int Bolts_Shear_Read(FILE* fp, BoltsShearRecord* rec);
/* The input as print-list lines to s; info adds the material parameter lines.
   */
void Bolts_Shear_Print_Input(const BoltsShearRecord* stored, PrintStream* s, int info);

/* What the component's page leaves out of its fastener block (its page and
   its check take it from here): with tension the nut is needed, so no
   countersunk nut; without it no countersunk bolt. */
#define BOLTS_SHEAR_FASTENER_PAGE(rec) ((rec)->shear_with_tension ? FASTENER_PAGE_BOLT_NO_NUT_SINK : FASTENER_PAGE_BOLT_NO_SINK)

/* The fields the block declares (its table beside the reader in bolts_shear.cpp):
   a reader, a check, a page or a test names a field by them, numbered
   apart from every other block's so that a block refuses another's. */
enum BoltsShearField {
    BOLTS_SHEAR_PLANE_FLAGS = 600,
    BOLTS_SHEAR_STD_FACTORS,
    BOLTS_SHEAR_COUNT,
    BOLTS_SHEAR_SLIP_CLASS,
    BOLTS_SHEAR_AND_TENSION,
    BOLTS_SHEAR_PLANES,
};

#endif
