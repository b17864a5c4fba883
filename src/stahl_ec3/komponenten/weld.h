#ifndef STAHL_EC3_KOMPONENTEN_WELD_H
#define STAHL_EC3_KOMPONENTEN_WELD_H

/* Basic component 19, "Schweißnaht": one weld joining plate 1 to plate 2
   (or, in the 2025 edition, to an angle connected by one leg), designed by
   the directional or the simplified method of EN 1993-1-8 4.5.3. */

#include <cstdio>

#include "base/print_stream.h"
#include "fasteners/weld.h"
#include "material/steel_plate.h"
#include "profiles/profile.h"

struct WeldComponentRecord {
    int std_factors;            /* 1: γM2 from the national annex */
    double gamma_M2;
    WeldRecord weld;
    SteelPlate plate1;
    SteelPlate plate2;          /* replaced by the angle in Compute with the angle flag */
    int filler_flag;            /* filler plate under a fillet weld */
    double t_p;                 /* mm */
    int weld_side;              /* handed to the weld printer; Check sets 0 */
    int method;                 /* 1 directional, 0 simplified */
    int angle_flag;             /* plate 2 is an angle connected by one leg */
    ProfileRecord angle;
    int leg;                    /* connected leg, 1 or 2 */
    double F_w_Rd;              /* N; N/m when l_w is not given (Weld_Length_Given) */
    double f_w_1_Rd;            /* N/mm², directional method: f_u/(β_w γM2) */
    double f_w_2_Rd;            /* N/mm², directional method: 0.9 f_u/γM2 */
};

/* Version of the component's block in the input file. */
#define WELD_BLOCK_VERSION 4

/* Every field to its initial value: zeros, standard partial factors on
   (std_factors 1) and the sub-records initialised. */
void Weld_Init(WeldComponentRecord* rec);
/* Sets F_w_Rd to 0 before a new computation. */
void Weld_Clear(WeldComponentRecord* rec);
/* Init, then the input a new component starts with. */
void Weld_Defaults(WeldComponentRecord* rec);
/* dst becomes a copy of src, sub-records copied by their own functions. */
void Weld_Copy(const WeldComponentRecord* src, WeldComponentRecord* dst);
/* The derivations the file stores. Under std_factors the check computes with
   γM2 of the national annex, working values (In_Use); the record keeps
   the factors typed. */
void Weld_Prepare(WeldComponentRecord* rec);
/* Checks and completes the input before Compute; messages go to the print
   list s (may be null) and, with msgbox set, to a message box. 0 input
   complete, 1 input error. */
int Weld_Check(const WeldComponentRecord* stored, PrintStream* s, int detail, int msgbox);
/* Whether plate 2 is the angle connected by one leg: only the 2025 edition
   knows it; the 2010 edition keeps the angle in the record unread. */
int Weld_Angle_In_Use(const WeldComponentRecord* rec);
/* The 2010 edition's note of an angle switch kept beyond its values (it
   welds plate 2), as the list says it, into out: 1 when there is one. */
int Weld_Kept_Angle_Note(char* out, size_t size, const WeldComponentRecord* stored);
/* Why a working value differs from the stored one. */
struct WeldNotes {
    int a_at_leg;               /* the throat typed is thicker than the angle's leg */
    int angle_taken;            /* the opening angle is computed with another value */
    int penetration_dropped;    /* a deep penetration at or below its bound: none counted */
};
/* The record as the edition in force computes it, derived from stored into
   used (never stored itself) and why into notes (may be null): with the
   angle of 2025 a fillet weld at right angles without packing, its throat
   no thicker than the leg; the stored record keeps the weld's inputs for
   2010. */
void Weld_In_Use(const WeldComponentRecord* stored, WeldComponentRecord* used, WeldNotes* notes);
/* 1 when the weld's check reads the deep penetration of the record in use
   (Weld_In_Use): a fillet weld without filler plate. The page shows its
   field exactly then. */
int Weld_Reads_Penetration(const WeldComponentRecord* used);
/* Computes F_w_Rd (N; N/m without a length) into stored and writes the derivation
   to s (null: none) at the given detail (DETAIL_*). 0 success, 1 failure,
   also for a resistance of 0 or below (marked in the print list). */
int Weld_Compute(WeldComponentRecord* stored, PrintStream* s, int detail);
/* Writes the component's block (version WELD_BLOCK_VERSION first) to fp. 0
   success, 1 write error. */
int Weld_Write(FILE* fp, const WeldComponentRecord* rec);
/* Reads the component's block from fp into rec (an older version as far as
   it goes). 0 success, 1 read error, a value out of range or a block newer
   than the program. */
int Weld_Read(FILE* fp, WeldComponentRecord* rec);
/* The input as print-list lines to s, each value as stored and a working
   value that differs on a line of its own; info adds the material
   parameter lines. */
void Weld_Print_Input(const WeldComponentRecord* stored, PrintStream* s, int info);

/* The fields the block declares (its table beside the reader in weld.cpp):
   a reader, a check, a page or a test names a field by them, numbered
   apart from every other block's so that a block refuses another's. */
enum WeldComponentField {
    WELD_COMPONENT_FILLER_PLATE = 1700,
    WELD_COMPONENT_STD_FACTORS,
    WELD_COMPONENT_METHOD,
    WELD_COMPONENT_ANGLE,
    WELD_COMPONENT_LEG,
};

#endif
