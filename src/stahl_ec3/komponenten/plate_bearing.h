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
    int    retired;             /* a field no longer used: written back as read */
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
    double L_j;                 /* mm, first to last row: the working record's, not stored in the file */
};

/* Version of the component's block in the input file. */
#define PLATE_BEARING_BLOCK_VERSION 8

/* Every field to its initial value: zeros, standard partial factors on
   (std_factors 1) and the sub-records initialised. */
void Plate_Bearing_Init(PlateBearingRecord* rec);
/* Sets F_b_Rd to 0 before a new computation. */
void Plate_Bearing_Clear(PlateBearingRecord* rec);
/* Init, then the input a new component starts with. */
void Plate_Bearing_Defaults(PlateBearingRecord* rec);
/* dst becomes a copy of src, sub-records copied by their own functions. */
void Plate_Bearing_Copy(const PlateBearingRecord* src, PlateBearingRecord* dst);
/* The derivations the file stores. Under std_factors the check computes with
   γM2 of the national annex, working values (In_Use); the record keeps
   the factors typed. */
void Plate_Bearing_Prepare(PlateBearingRecord* rec);
/* Checks the input before Compute; messages go to the print list s (may be
   null) and, with msgbox set, to a message box. 0 input complete, 1 input
   error. */
int Plate_Bearing_Check(const PlateBearingRecord* stored, PrintStream* s, int detail, int msgbox);
/* Whether the connected part is the angle: only the 2025 edition knows it.
   The 2010 edition keeps the angle, the block tearing and the deformation
   limit in the record unread, so that a switch back finds them. */
int Plate_Bearing_Angle_In_Use(const PlateBearingRecord* rec);
/* What the derivation says of the fastener; the angle and its leg are
   listed as the connected part. */
struct PlateBearingNotes {
    FastenerNotes fastener;
    int p1_neighbour;           /* one bolt row with a p1 stored: the distance to a neighbouring bolt */
    int p2_neighbour;           /* one bolt a row with a p2 stored: the same across the force */
};
/* The text that says how a p1 stored with one bolt row is read ("Abstand
   zur Nachbarschraube, in α_b berücksichtigt"), symbols in print mark-up
   as the list writes it; the page's note under p1 shows it without. */
const char* Plate_Bearing_P1_Neighbour_Text(void);
/* The same across the force for a p2 stored with one bolt a row: 2010
   reads it in k1 (printed k_m), 2025's bearing not at all. */
const char* Plate_Bearing_P2_Neighbour_Text(void);
/* The record as the edition in force computes it, derived from stored into
   used (never stored itself): the fastener for the edition, the length of
   the joint, with the angle of 2025 one bolt across the force, one shear
   plane and the angle's leg as the plate; the stored record keeps the
   plate's inputs for 2010. A spacing stored with one bolt in its direction
   is kept: the distance to a neighbouring bolt, read by the bearing as
   every given spacing is; the counts alone decide the sum, the single-lap
   rule, the block tearing and the sketch. notes may be null. */
void Plate_Bearing_In_Use(const PlateBearingRecord* stored, PlateBearingRecord* used, PlateBearingNotes* notes);
/* The record as the sketches draw it: Plate_Bearing_In_Use with the bolts
   the sum counts, a spacing stored with one bolt in its direction (a
   neighbour outside the pattern) not drawn. */
void Plate_Bearing_Drawn(const PlateBearingRecord* stored, PlateBearingRecord* drawn);
/* Computes F_b_Rd (N, governing) into stored and writes the derivation to s
   (null: none) at the given detail (DETAIL_*). 0 success, 1 failure, also for
   a resistance of 0 or below (marked in the print list). */
int Plate_Bearing_Compute(PlateBearingRecord* stored, PrintStream* s, int detail);
/* Writes the component's block (version PLATE_BEARING_BLOCK_VERSION first) to
   fp. 0 success, 1 write error. */
int Plate_Bearing_Write(FILE* fp, const PlateBearingRecord* rec);
/* Reads the component's block from fp into rec (an older version as far as
   it goes). 0 success, 1 read error, a value out of range or a block newer
   than the program. */
int Plate_Bearing_Read(FILE* fp, PlateBearingRecord* rec);
/* The input as print-list lines to s, as the edition in force computes it;
   info adds the material parameter lines. */
void Plate_Bearing_Print_Input(const PlateBearingRecord* stored, PrintStream* s, int info);

/* What the component's page leaves out of its fastener block (its page and
   its check take it from here). */
#define PLATE_BEARING_FASTENER_PAGE (FASTENER_PAGE_BOLT_NO_NUT_SINK | FASTENER_PAGE_NO_SLIP)

/* The fields the block declares (its table beside the reader in plate_bearing.cpp):
   a reader, a check, a page or a test names a field by them, numbered
   apart from every other block's so that a block refuses another's. */
enum PlateBearingField {
    PLATE_BEARING_STD_FACTORS = 1600,
    PLATE_BEARING_BOLTS_PER_ROW,
    PLATE_BEARING_SINGLE_LAP,
    PLATE_BEARING_SHEAR_PLANES,
    PLATE_BEARING_ROWS,
    PLATE_BEARING_DEFORMATION_LIMIT,
    PLATE_BEARING_BLOCK_TEARING,
    PLATE_BEARING_ANGLE,
    PLATE_BEARING_LEG,
    PLATE_BEARING_LONG_JOINT,
};

#endif
