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
    int tension_category;       /* 4 D, 5 E, following the fastener: the working record's, not stored in the file */
};

/* Version of the component's block in the input file. */
#define BOLTS_TENSION_BLOCK_VERSION 6

/* Every field to its initial value: zeros, standard partial factors on
   (std_factors 1) and the sub-records initialised. */
void Bolts_Tension_Init(BoltsTensionRecord* rec);
/* Sets F_tp_Rd to 0 before a new computation. */
void Bolts_Tension_Clear(BoltsTensionRecord* rec);
/* Init, then the input a new component starts with. */
void Bolts_Tension_Defaults(BoltsTensionRecord* rec);
/* dst becomes a copy of src, sub-records copied by their own functions. */
void Bolts_Tension_Copy(const BoltsTensionRecord* src, BoltsTensionRecord* dst);
/* The derivations the file stores. Under std_factors the check computes with
   γM2 and γM7 of the national annex, working values (In_Use); the record
   keeps the factors typed. */
void Bolts_Tension_Prepare(BoltsTensionRecord* rec);
/* Why a working value differs from the stored one. */
struct BoltsTensionNotes {
    int slip_dropped;           /* a slip-resistant fastener: a tension connection has no friction surface */
    FastenerNotes fastener;     /* what the fastener's derivation says */
};
/* The values the check and the computation work with, derived from stored
   into used (never stored itself) and why into notes (may be null): the
   fastener as the edition in force computes it and never slip resistant,
   the plate's strengths for its thickness, the category following the
   fastener (the page shows it from here). */
void Bolts_Tension_In_Use(const BoltsTensionRecord* stored, BoltsTensionRecord* used, BoltsTensionNotes* notes);
/* Checks the input before Compute; messages go to the print list s (may be
   null) and, with msgbox set, to a message box. 0 input complete, 1 input
   error. */
int Bolts_Tension_Check(const BoltsTensionRecord* stored, PrintStream* s, int detail, int msgbox);
/* 1 when the computation reads the plate (t_p and its steel): the punching
   check alone does; the check refuses and the list prints it only then. */
int Bolts_Tension_Reads_Plate(const BoltsTensionRecord* used);
/* Computes F_tp_Rd (N, of the group) into stored and writes the
   derivation to s (null: none) at the given detail (DETAIL_*).
   0 success, 1 failure, also for a resistance of 0 or below (marked in the
   print list). */
int Bolts_Tension_Compute(BoltsTensionRecord* stored, PrintStream* s, int detail);
/* Writes the component's block (version BOLTS_TENSION_BLOCK_VERSION first) to
   fp. 0 success, 1 write error. */
int Bolts_Tension_Write(FILE* fp, const BoltsTensionRecord* rec);
/* Reads the component's block from fp into rec (an older version as far as
   it goes). 0 success, 1 read error, a value out of range or a block newer
   than the program. */
int Bolts_Tension_Read(FILE* fp, BoltsTensionRecord* rec);
/* The input as print-list lines to s; info adds the material parameter lines.
   */
void Bolts_Tension_Print_Input(const BoltsTensionRecord* stored, PrintStream* s, int info);

/* What the component's page leaves out of its fastener block (its page and
   its check take it from here). */
#define BOLTS_TENSION_FASTENER_PAGE (FASTENER_PAGE_BOLT_NO_NUT_SINK | FASTENER_PAGE_NO_SLIP | FASTENER_PAGE_NO_FIT_BOLT)

/* The fields the block declares (its table beside the reader in bolts_tension.cpp):
   a reader, a check, a page or a test names a field by them, numbered
   apart from every other block's so that a block refuses another's. */
enum BoltsTensionField {
    BOLTS_TENSION_STD_FACTORS = 800,
    BOLTS_TENSION_COUNT,
    BOLTS_TENSION_CHECKED,
    BOLTS_TENSION_PUNCHING,
};

#endif
