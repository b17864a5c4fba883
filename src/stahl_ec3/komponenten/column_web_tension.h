#ifndef STAHL_EC3_KOMPONENTEN_COLUMN_WEB_TENSION_H
#define STAHL_EC3_KOMPONENTEN_COLUMN_WEB_TENSION_H

/* Basic component 3, "Stützensteg mit Querzugbeanspruchung": the web of a
   column under the transverse tension of a welded beam flange or a bolted
   connection (EN 1993-1-8 6.2.6.3), with supplementary web plates and, for
   welded connections, transverse stiffeners. Lengths in mm, stresses in
   N/mm², areas in mm², forces in N. */

#include <cstdio>

#include "base/print_stream.h"
#include "material/steel_plate.h"
#include "profiles/profile.h"
#include "stahl_ec3/komponenten/colweb_helpers.h"

struct ColumnWebTensionRecord {
    int std_factors;            /* 1: partial factors from the national annex */
    double gamma_M0;
    double d_c;                 /* web depth between the fillets (or weld legs) */
    double t_wc;
    double A_vc;                /* shear area of the column (A_vz) */
    double beta;                /* transformation parameter */
    SteelMaterial material;     /* column */
    int connection;             /* 0 welded beam flange, otherwise bolted */
    double t_fb;                /* beam tension flange */
    double a_b;                 /* weld beam flange to column flange; a_b = t_fb: full penetration */
    double t_fc;
    double s_c;                 /* rolled: root radius; welded: leg sqrt(2) a_c */
    double e_end;               /* e': free length towards the column end; not on file */
    double b_eff_given;         /* bolted: sum of l_eff of the bolt rows */
    int stiffener_flag;         /* welded connections only */
    SteelPlate stiffener;       /* one of the pair; l = 0 or the full height: full depth */
    int n_plates;               /* supplementary web plates, 0, 1 or 2 */
    SteelPlate web_plate;
    double a_s;                 /* web-plate welds; a_s >= t_s: butt weld */
    int profile_flag;           /* 1: d_c, t_wc, A_vc, material, t_fc, s_c from the profile */
    ProfileRecord profile;
    int welds_flag;             /* resistance of the web-plate welds taken into account */
    int weld_method;            /* 1 simplified, otherwise directional; not on file */
    double gamma_M2;
    double c_st;                /* cope of the stiffeners at the web-to-flange corner */
    double a_st;                /* stiffener welds */
    int high_strength_filler;   /* 2025: filler metal for high-strength plates given */
    int filler_index;           /* 0 G42, 1 G46, 2 G69, 3 G89 */
    int filler_user;            /* f_u_FM is the user's */
    double f_u_FM;
    double b_s;                 /* working value only: the web plates' width the edition
                                   computes with (web_plate.b keeps the width entered) */
    double b_eff_t_wc;          /* result: effective width */
    double F_t_wc_Rd;           /* result: design resistance F_t,wc,Rd */
};

/* Why a working value differs from the stored one; the check says each in
   the print list. */
struct ColumnWebTensionNotes {
    WebPlateNotes web_plate;
    int stiffeners_dropped;     /* a bolted joint takes no stiffeners */
    int a_b_butt;               /* the beam's weld as thick as its flange: a_b = t_fb */
    int b_st_outstand;          /* no stiffener width or beyond the flange's outstand */
    int c_st_not_given;         /* no cut-out given: 1.5 s_c */
};

/* Version of the component's block in the input file. */
#define COLUMN_WEB_TENSION_BLOCK_VERSION 7

/* Every field to its initial value: zeros, standard partial factors on
   (std_factors 1) and the sub-records initialised. Returns the profile's
   Profile_Init result (0), 0 for a null record. */
int Column_Web_Tension_Init(ColumnWebTensionRecord* rec);
/* Sets b_eff_t_wc and F_t_wc_Rd to 0 before a new computation. */
void Column_Web_Tension_Clear(ColumnWebTensionRecord* rec);
/* Init, then the input a new component starts with. */
void Column_Web_Tension_Defaults(ColumnWebTensionRecord* rec);
/* dst becomes a copy of src, sub-records copied by their own functions. */
void Column_Web_Tension_Copy(const ColumnWebTensionRecord* src, ColumnWebTensionRecord* dst);
/* The web plate takes the column material. Under std_factors the check
   computes with γM0 and γM2 of the national annex, working values
   (In_Use); the record keeps the factors typed. */
void Column_Web_Tension_Prepare(ColumnWebTensionRecord* rec);
/* The working values the check, the computation and the sketches use: a
   copy of the stored record with the clamps and the edition's values
   applied, derived without a stream; notes (may be null) say why each
   differs. stored and used are two records. */
void Column_Web_Tension_In_Use(const ColumnWebTensionRecord* stored, ColumnWebTensionRecord* used,
                               ColumnWebTensionNotes* notes);
/* 1 when the check reads γM2 on the working values used: the web plates
   with a throat given, the stiffeners with a throat above the bound their
   welds' check reads. There the check refuses or says γM2, the list prints
   it and the page shows its field. */
int Column_Web_Tension_Reads_Gamma_M2(const ColumnWebTensionRecord* used);
/* Checks the input on its working values before Compute; messages go to
   the print list s (may be null) and, with msgbox set, to a message box.
   0 input complete, 1 input error. */
int Column_Web_Tension_Check(const ColumnWebTensionRecord* stored, PrintStream* s, int detail, int msgbox);
/* Computes b_eff_t_wc (mm) and F_t_wc_Rd (N) into rec and writes the
   derivation to s (null: none) at the given detail (DETAIL_*). 0 success, 1
   failure, also for a resistance of 0 or below (marked in the print list). */
int Column_Web_Tension_Compute(ColumnWebTensionRecord* stored, PrintStream* s, int detail);
/* Writes the component's block (version COLUMN_WEB_TENSION_BLOCK_VERSION
   first) to fp. 0 success, 1 write error. */
int Column_Web_Tension_Write(FILE* fp, const ColumnWebTensionRecord* rec);
/* Reads the component's block from fp into rec (an older version as far as
   it goes). 0 success, 1 read error, a value out of range or a block newer
   than the program. */
int Column_Web_Tension_Read(FILE* fp, ColumnWebTensionRecord* rec);
/* The input as print-list lines to s; info adds the material parameter lines.
   The result of the last line written (0 or -1). */
int Column_Web_Tension_Print_Input(ColumnWebTensionRecord* rec, PrintStream* s, int info, int graphic);

/* Effective width b_eff,t,wc of the web under a welded beam flange, with
   e' > 0 near the column end. */
double Compute_Beff_Web_Tension(PrintStream* s, int detail, double t_fb, double a_b, double t_fc, double s_c,
                                double e_end);

/* Resistance (N) of the welds of one web plate; l is the weld length of a
   plate in contact with the web. 0 without plates, welds flag or weld. */
double Compute_Web_Plate_Weld_Resistance(const ColumnWebTensionRecord* used, PrintStream* s, int detail, double l);
/* Its result where no weld resistance is computed (no plate, no weld
   asked for or no throat, no weld length). */
const double WEB_PLATE_WELD_NONE = 0.0;

/* The fields the block declares (its table beside the reader in column_web_tension.cpp):
   a reader, a check, a page or a test names a field by them, numbered
   apart from every other block's so that a block refuses another's. */
enum ColumnWebTensionField {
    COLUMN_WEB_TENSION_WEB_PLATES = 1100,
    COLUMN_WEB_TENSION_CONNECTION,
    COLUMN_WEB_TENSION_STD_FACTORS,
    COLUMN_WEB_TENSION_PROFILE,
    COLUMN_WEB_TENSION_STIFFENERS,
    COLUMN_WEB_TENSION_WELDS,
    COLUMN_WEB_TENSION_FILLER_GIVEN,
    COLUMN_WEB_TENSION_FILLER,
    COLUMN_WEB_TENSION_FILLER_OWN,
};

#endif
