#ifndef STAHL_EC3_KOMPONENTEN_COLUMN_WEB_COMPRESSION_H
#define STAHL_EC3_KOMPONENTEN_COLUMN_WEB_COMPRESSION_H

/* Basic component 2, "Stützensteg mit Querdruckbeanspruchung": the column
   web under the transverse compression of a beam flange, an end plate or an
   angle cleat (EN 1993-1-8 6.2.6.2), with supplementary web plates and short
   or full-depth transverse stiffeners (EN 1993-1-5 9.1-9.4). The haunched
   beam (component 20) runs Init, Check and Compute on a record of its own
   in haunched-beam mode. Lengths in mm, stresses N/mm², areas mm², forces N. */

#include <cstdio>

#include "base/print_stream.h"
#include "material/steel_material.h"
#include "material/steel_plate.h"
#include "profiles/profile.h"
#include "stahl_ec3/komponenten/colweb_helpers.h"

/* Connection types of the loading element. */
enum {
    CWC_WELDED_BEAM = 0,        /* beam flange welded to the column flange */
    CWC_END_PLATE   = 1,        /* bolted end plate */
    CWC_ANGLE_CLEAT = 2         /* angle flange cleat */
};

struct ColumnWebCompressionRecord {
    int std_factors;            /* 1: partial factors from the national annex */
    double gamma_M0;
    double gamma_M1;
    double d_c;                 /* web depth between the fillets or weld legs */
    double t_wc;
    double A_vc;                /* shear area (2025: web panel area A_wp), mm² */
    double beta;                /* transformation parameter */
    SteelMaterial material;     /* column */
    double sigma_com_Ed;        /* longitudinal compression in the web (negative: tension) */
    int connection;             /* CWC_* */
    double t_fb;                /* beam flange; angle t_a; haunched-beam mode: s_s */
    double a;                   /* a_b (welded), a_p (end plate) or r_a (angle) */
    double t_fc;
    double s_c;                 /* root radius or weld leg of the column */
    double s_p;                 /* dispersion through the end plate */
    int stiffener;              /* transverse web stiffeners present */
    SteelPlate stiffeners;      /* one of the pair: t_st, b_st, l_st (0: full depth) */
    double d_st;                /* stiffener spacing, length of the buckling panel */
    double c_st;                /* cope at the web-to-flange corner, a distance: not
                                   given (at most DISTANCE_NOT_GIVEN) it is 1.5 s_c; the
                                   working record holds the cope computed with */
    int n_plates;               /* supplementary web plates, 0-2 */
    SteelPlate web_plate;       /* t_s, b_s; l is 0 after the check */
    double a_s;                 /* weld of the web plates; >= t_s: butt weld */
    int profile_flag;           /* 1: column data from the profile */
    ProfileRecord profile;
    int welds;                  /* take the welds of plates and stiffeners into account */
    int weld_method;            /* 1 simplified (not on file) */
    double gamma_M2;
    double a_st;                /* stiffener welds; >= t_fc: butt weld */
    double contact;             /* share of the compression passed by contact, 0..1 */
    int filler_given;           /* 2025: filler metal for high-strength plates */
    int filler_index;           /* 0 G42, 1 G46, 2 G69, 3 G89 */
    int filler_user;            /* f_u,FM is a user value */
    double f_u_fm;
    int haunch_mode;            /* 1: record of the haunched beam (not on file) */
    double e_prime;             /* free length towards the column end, welded beam (not on file) */
    double b_s;                 /* working value only: the web plates' width the edition
                                   computes with (web_plate.b keeps the width entered) */
    double b_eff_c_wc;          /* result */
    double F_c_wc_Rd;           /* result: design resistance */
};

/* Why a working value differs from the stored one; the check says each in
   the print list. */
struct ColumnWebCompressionNotes {
    WebPlateNotes web_plate;
    int a_butt;                 /* the beam's weld as thick as its flange: a = t_fb */
    int b_st_outstand;          /* no stiffener width or beyond the flange's outstand */
    int c_st_not_given;         /* no cope given: c_st = 1.5 s_c */
};

/* Version of the component's block in the input file. */
#define COLUMN_WEB_COMPRESSION_BLOCK_VERSION 9

/* Every field to its initial value: zeros, standard partial factors on
   (std_factors 1) and the sub-records initialised. Returns the profile's
   Profile_Init result (0), 0 for a null record. */
int Column_Web_Compression_Init(ColumnWebCompressionRecord* rec);
/* Sets b_eff_c_wc and F_c_wc_Rd to 0 before a new computation. */
void Column_Web_Compression_Clear(ColumnWebCompressionRecord* rec);
/* Init, then the input a new component starts with. */
void Column_Web_Compression_Defaults(ColumnWebCompressionRecord* rec);
/* dst becomes a copy of src, sub-records copied by their own functions. */
void Column_Web_Compression_Copy(const ColumnWebCompressionRecord* src, ColumnWebCompressionRecord* dst);
/* The web plate takes the column material. Under std_factors the check
   computes with γM0, γM1 and γM2 of the national annex, working values
   (In_Use); the record keeps the factors typed. */
void Column_Web_Compression_Prepare(ColumnWebCompressionRecord* rec);
/* The working values the check, the computation and the sketches use: a
   copy of the stored record with the clamps and the edition's values
   applied, derived without a stream; notes (may be null) say why each
   differs. stored and used are two records. */
void Column_Web_Compression_In_Use(const ColumnWebCompressionRecord* stored, ColumnWebCompressionRecord* used,
                                   ColumnWebCompressionNotes* notes);
/* 1 when the check reads γM2 on the working values used: the welds
   considered, of web plates or of stiffeners with a throat given. There
   the check refuses or says γM2, the list prints it and the page shows
   its field. */
int Column_Web_Compression_Reads_Gamma_M2(const ColumnWebCompressionRecord* used);
/* 1 when the check reads the switch "Schweißnähte berücksichtigen" on the
   working values used: with web plates or stiffeners, whose welds it
   computes with a throat given and says as not proven without one. There
   the page shows the switch. */
int Column_Web_Compression_Reads_Welds(const ColumnWebCompressionRecord* used);
/* The fields of another component's record under which the notes of a
   web it computes as this component (haunch_mode) stand: of the web depth
   d_c and the shear area A_vc it derives (up to two fields each) and of
   its longitudinal stress; NO_FIELD: none. */
struct DerivedWebFields {
    long d_c[2];
    long A_vc[2];
    long sigma_com_Ed;
};
/* A web computed inside another component, the record as its computation
   takes it (prepared): the refusals of its depth and shear area that its
   check writes, and a longitudinal stress from 1.7 f_y on (k_wc < 0) that
   its computation writes, noted under the other component's fields with
   no line of their own. */
void Column_Web_Compression_Note_Derived_Web(const ColumnWebCompressionRecord* stored,
                                             const DerivedWebFields* fields);
/* Checks the input on its working values before Compute; messages go to
   the print list s (may be null) and, with msgbox set, to a message box.
   0 input complete, 1 input error. */
int Column_Web_Compression_Check(const ColumnWebCompressionRecord* stored, PrintStream* s, int detail, int msgbox);
/* Computes b_eff_c_wc (mm) and F_c_wc_Rd (N) into rec and writes the
   derivation to s (null: none) at the given detail (DETAIL_*). 0 success, 1
   failure, also for a resistance of 0 or below (marked in the print list). */
int Column_Web_Compression_Compute(ColumnWebCompressionRecord* stored, PrintStream* s, int detail);
/* Writes the component's block (version COLUMN_WEB_COMPRESSION_BLOCK_VERSION
   first) to fp. 0 success, 1 write error. */
int Column_Web_Compression_Write(FILE* fp, const ColumnWebCompressionRecord* rec);
/* Reads the component's block from fp into rec (an older version as far as
   it goes). 0 success, 1 read error, a value out of range or a block newer
   than the program. */
int Column_Web_Compression_Read(FILE* fp, ColumnWebCompressionRecord* rec);
/* The input as print-list lines to s; info adds the material parameter lines.
   The result of the last line written (0 or -1). */
int Column_Web_Compression_Print_Input(ColumnWebCompressionRecord* rec, PrintStream* s, int info);

/* The fields the block declares (its table beside the reader in column_web_compression.cpp):
   a reader, a check, a page or a test names a field by them, numbered
   apart from every other block's so that a block refuses another's. */
enum ColumnWebCompressionField {
    COLUMN_WEB_COMPRESSION_WEB_PLATES = 1000,
    COLUMN_WEB_COMPRESSION_CONNECTION,
    COLUMN_WEB_COMPRESSION_STD_FACTORS,
    COLUMN_WEB_COMPRESSION_STIFFENERS,
    COLUMN_WEB_COMPRESSION_PROFILE,
    COLUMN_WEB_COMPRESSION_WELDS,
    COLUMN_WEB_COMPRESSION_FILLER_GIVEN,
    COLUMN_WEB_COMPRESSION_FILLER,
    COLUMN_WEB_COMPRESSION_FILLER_OWN,
};

#endif
