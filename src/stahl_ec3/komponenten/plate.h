#ifndef STAHL_EC3_KOMPONENTEN_PLATE_H
#define STAHL_EC3_KOMPONENTEN_PLATE_H
/* Basic component 9 (EN 1993-1-8 Table 6.1): a flat plate in tension, in
   compression and in shear, each check switched on by its own flag, with an
   optional deduction of fastener holes. mm, N/mm², N. */
#include <cstdio>

#include "material/steel_material.h"
#include "stahl_ec3/textout.h"

/* Version of the component's block in the input file. */
#define PLATE_BLOCK_VERSION 5

/* Reduction factor k of the net section in tension, by the kind of hole edge. */
enum { HOLE_EDGE_KINDS = 4, HOLE_EDGE_TEXT_SIZE = 20, COMPRESSION_HOLE_KINDS = 3 };
extern const char HOLE_EDGE_TEXTS[HOLE_EDGE_KINDS][HOLE_EDGE_TEXT_SIZE];

struct PlateComponentRecord {
    int std_factors;            /* 1: γM0 and γM2 from the national annex */
    double gamma_M0;
    double gamma_M2;
    double t;
    double b;                   /* gross width */
    double l;                   /* length, for the picture only */
    SteelMaterial material;
    int tension;
    int compression;
    int shear;
    double b_net;               /* width after the deduction of holes */
    int section_class;          /* class in compression, 1-4 */
    double b_eff;               /* effective width of class 4 */
    int holes;                  /* holes for fasteners are deducted */
    int category_c;             /* slip-resistant at ULS: net section with f_y/γM0 */
    int hole_edge_kind;         /* index into HOLE_EDGE_TEXTS */
    double k;
    int compression_hole_kind;  /* 0 normal clearance, 1 oversize, 2 slotted */
    /* results */
    double N_t_Rd;
    double N_c_Rd;
    double V_Rd;
};

/* Every field to its initial value: zeros, standard partial factors on
   (std_factors 1) and the sub-records initialised. */
void Plate_Init(PlateComponentRecord* rec);
/* Sets N_t_Rd, N_c_Rd and V_Rd to 0 before a new computation. */
void Plate_Clear(PlateComponentRecord* rec);
/* Init, then the input a new component starts with. */
void Plate_Defaults(PlateComponentRecord* rec);
/* dst becomes a copy of src, sub-records copied by their own functions. */
void Plate_Copy(const PlateComponentRecord* src, PlateComponentRecord* dst);
/* The derivations the file stores. Under std_factors the check computes with
   γM0 and γM2 of the national annex, working values (In_Use); the record
   keeps the factors typed. */
void Plate_Prepare(PlateComponentRecord* rec);
/* 1 when the check deducts holes: the tick under 2025; under 2010, whose
   page has no tick, a net width above 0. */
int Plate_Holes_In_Use(const PlateComponentRecord* rec);
/* Why a working value differs from the stored one. */
struct PlateNotes {
    int b_eff_cut;              /* b_eff wider than the plate */
    int k_cut;                  /* the user's k outside (0, 1] */
};
/* The values the check and the computation work with, derived from stored
   into used (never stored itself) and why into notes (may be null): the
   holes deducted as the edition asks, without them the gross width as the
   net width, b_eff at most b, k following the hole edge, the grade's
   strengths for t. */
void Plate_In_Use(const PlateComponentRecord* stored, PlateComponentRecord* used, PlateNotes* notes);
/* 1 when the check reads γM2 on the working values used: tension or shear
   with the net section computed (holes deducted, b_net within b). There
   the check refuses or says γM2, the list prints it and the page shows its
   field. */
int Plate_Reads_Gamma_M2(const PlateComponentRecord* used);
/* Checks the input before Compute; messages go to the print list s (may be
   null) and, with msgbox set, to a message box. 0 input complete, 1 input
   error. */
int Plate_Check(const PlateComponentRecord* stored, PrintStream* s, int detail, int msgbox);
/* Computes N_t_Rd, N_c_Rd and V_Rd (N) into stored and writes the derivation to
   s (null: none) at the given detail (DETAIL_*). 0 success, 1 failure, also
   for a resistance of 0 or below (marked in the print list). */
int Plate_Compute(PlateComponentRecord* stored, PrintStream* s, int detail);
/* Writes the component's block (version PLATE_BLOCK_VERSION first) to fp. 0
   success, 1 write error. */
int Plate_Write(FILE* fp, const PlateComponentRecord* rec);
/* Reads the component's block from fp into rec (an older version as far as
   it goes). 0 success, 1 read error, a value out of range or a block newer
   than the program. */
int Plate_Read(FILE* fp, PlateComponentRecord* rec);
/* The input as print-list lines to s, each value as stored and a working
   value that differs on a line of its own; info adds the material
   parameter lines. */
void Plate_Print_Input(const PlateComponentRecord* stored, PrintStream* s, int info);

/* The fields the block declares (its table beside the reader in plate.cpp):
   a reader, a check, a page or a test names a field by them, numbered
   apart from every other block's so that a block refuses another's. */
enum PlateComponentField {
    PLATE_COMPONENT_TENSION = 1500,
    PLATE_COMPONENT_COMPRESSION,
    PLATE_COMPONENT_SHEAR,
    PLATE_COMPONENT_SECTION_CLASS,
    PLATE_COMPONENT_STD_FACTORS,
    PLATE_COMPONENT_HOLE_EDGE_FACTOR,
    PLATE_COMPONENT_CATEGORY_C,
    PLATE_COMPONENT_HOLE_IN_COMPRESSION,
    PLATE_COMPONENT_HOLE_DEDUCTION,
};

#endif
