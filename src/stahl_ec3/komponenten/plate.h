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
