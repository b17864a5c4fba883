#ifndef STAHL_EC3_KOMPONENTEN_COLUMN_FLANGE_H
#define STAHL_EC3_KOMPONENTEN_COLUMN_FLANGE_H

/* Basic component 4, "Stützenflansch mit Biegung" (EN 1993-1-8 Table 6.1
   number 4): the column flange in transverse bending under a beam flange
   welded to it, or under the bolt rows of an end plate or a flange cleat
   bolted to it, each row an equivalent T-stub, rows also in groups.
   mm, N, N/mm². */

#include <cstdio>

#include "base/print_stream.h"
#include "fasteners/fastener.h"
#include "fasteners/weld.h"
#include "material/steel_plate.h"
#include "profiles/profile.h"

/* Bolt rows and the result arrays hold this many slots. */
#ifndef MAX_BOLT_ROWS
#define MAX_BOLT_ROWS 20
#endif

/* Version of the component's block in the input file. */
#define COLUMN_FLANGE_BLOCK_VERSION 19

/* What is connected to the column flange (connection_kind). The values are
   stored in the input file as they are. */
enum ColumnFlangeConnection {
    CONNECTION_WELDED = 0,      /* beam flange welded to the column flange */
    CONNECTION_END_PLATE = 1,   /* end plate bolted to it */
    CONNECTION_CLEAT = 2        /* flange cleat bolted to it */
};

struct ColumnFlangeRecord {
    int std_factors;            /* 1: partial factors from the national annex */
    double gamma_M0;
    double gamma_M2;
    double gamma_M7;
    double t_wc;
    SteelPlate column_flange;   /* t_fc, b_fc and the flange material */
    double s_c;                 /* root radius, or √2·a of the web weld */
    int column_source;          /* 1: column values from column_profile */
    ProfileRecord column_profile;
    int connection_kind;        /* a ColumnFlangeConnection */
    int n_rows;                 /* n */
    int n_group_rows;           /* n_g: rows from the first that may form groups */
    FastenerRecord bolts;
    int backing_plates;
    SteelPlate backing_plate;
    /* working values only (Column_Flange_In_Use): the backing plates' width
       and length as computed; 2025 takes b_free/2 and 2d for a size not
       entered, the record keeps 0 */
    double b_bp, l_bp;
    double e1s;                 /* first row from the free column end; 0: column continues */
    double p[MAX_BOLT_ROWS];    /* slot j: spacing of rows j+1 and j+2 */
    double e2s;
    int stiffeners;             /* transverse web stiffeners */
    int n_st;
    SteelPlate stiffener_plate; /* t_st, b_st (one side), l_st (along the web) */
    double e_st;                /* first stiffener below the first row (negative: above) */
    double a_st1;
    double a_st;
    double t_st1;
    double p_st[MAX_BOLT_ROWS]; /* slot k: spacing of stiffeners k+1 and k+2 */
    double t_stz;               /* intermediate stiffeners; <= 0.1: t_st */
    double b_ep;
    double t_ep;
    int welds_ignored;          /* end plate: welds not counted in the T-stub */
    int alternative_method;     /* 1 alternative method of the T-stub, 0 standard */
    int auto_groups;
    int all_groups;             /* 0 governing group only, 2 all groups */
    int n_sr;                   /* bolt-row model, 2 or 4 */
    double w2;
    int four_bolt_method;       /* 0, 1 or 2 */
    int row_bolts[MAX_BOLT_ROWS];
    int row_kind[MAX_BOLT_ROWS];   /* 0 outer bolts, 1 inner bolts or four, 2 no bolts */
    double e_fb;                /* flange cleat: row on the cleat */
    SteelPlate beam_flange;     /* welded kind: t_fb, b_fb */
    double a_r;                 /* welded kind: throat beam flange to column flange */
    double c_st;                /* cut-out of the stiffeners at the root, a distance: not
                                   given (at most DISTANCE_NOT_GIVEN) it is 1.5 s_c; the
                                   working record holds the cut-out computed with */
    double d_c;
    int filler_given;           /* 2025: filler metal for high-strength plates */
    int filler_index;
    int filler_user;
    double f_u_FM;
    /* results */
    int upper_group_rows;
    int group_rows;
    double F_row[MAX_BOLT_ROWS];
    double leff_row[MAX_BOLT_ROWS];
    double F_upper_group;
    double leff_upper_group;
    double F_group;
    double leff_group;
    double F_t_fc_Rd;
    double b_eff_b_fc;
    double leff_min_row[MAX_BOLT_ROWS];
    double psi_F_row[MAX_BOLT_ROWS];
    double m2_row[MAX_BOLT_ROWS];
    double m_row[MAX_BOLT_ROWS];
    double leff_g[MAX_BOLT_ROWS];
    double F_g[MAX_BOLT_ROWS];
    int first_g[MAX_BOLT_ROWS];    /* first row of group k from 0; -1 no group */
    int last_g[MAX_BOLT_ROWS];
    int ultimate_switch;        /* always 0 */
    int weld_option;            /* always 1 */
    int stiffener_welds;        /* always 1 */
    double d_st;                /* working value only: sum of the stiffener spacings (end plates) */
    /* results: the bolt rows and the group evaluation the computation used */
    int rows_used;
    int groups_used;
};

/* Every field to its initial value: zeros, standard partial factors on
   (std_factors 1) and the sub-records initialised. */
void Column_Flange_Init(ColumnFlangeRecord* rec);
/* Sets the row and group results and F_t_fc_Rd to 0 (first_g and last_g
   to -1) before a new computation. */
void Column_Flange_Clear(ColumnFlangeRecord* rec);
/* Init, then the input a new component starts with. */
void Column_Flange_Defaults(ColumnFlangeRecord* rec);
/* dst becomes a copy of src, sub-records copied by their own functions. */
void Column_Flange_Copy(const ColumnFlangeRecord* src, ColumnFlangeRecord* dst);
/* The derivations the file stores. Under std_factors the check computes with
   γM0, γM2 and γM7 of the national annex, working values (In_Use); the
   record keeps the factors typed. */
void Column_Flange_Prepare(ColumnFlangeRecord* rec);
/* Checks the input on its working values before Compute; messages go to
   the print list s (may be null) and, with msgbox set, to a message box.
   0 input complete, 1 input error. */
int Column_Flange_Check(const ColumnFlangeRecord* stored, PrintStream* s, int detail, int msgbox);
/* Computes F_t_fc_Rd (N) with the values of the rows and groups (F_row,
   leff_row, F_group, ...; lengths mm) into rec and writes the derivation to s
   (null: none) at the given detail (DETAIL_*). 0 success, 1 failure, also for
   a resistance of 0 or below (marked in the print list). */
int Column_Flange_Compute(ColumnFlangeRecord* rec, PrintStream* s, int detail);
/* Writes the component's block (version COLUMN_FLANGE_BLOCK_VERSION first) to
   fp. 0 success, 1 write error. */
int Column_Flange_Write(FILE* fp, const ColumnFlangeRecord* rec);
/* Reads the component's block from fp into rec (an older version as far as
   it goes). 0 success, 1 read error, a value out of range or a block newer
   than the program. */
int Column_Flange_Read(FILE* fp, ColumnFlangeRecord* rec);
/* The input as print-list lines to s; info adds the material parameter lines.
   The result of the last line written (0 or -1). */
int Column_Flange_Print_Input(ColumnFlangeRecord* rec, PrintStream* s, int info);

/* Clear distance m2 of bolt row i (from 0) to the nearest stiffener, from
   the row positions y, the stiffener offsets o and positions s; 0 when
   none applies. */
double Compute_Row_Stiffener_Distance(int i, int n, const double* y, const double* o, int n_st, const double* s);

/* Effective breadth of a plate welded to an unstiffened flange of an I or
   H section (EN 1993-1-8 4.10) with the check of its welds; 0 when the
   method is not applicable. */
double Compute_Welded_Flange_Beff(const SteelPlate* plate, int weld_option, PrintStream* s, double b_c, double t_f,
                                  double t_w, double s_w, double f_yf, double a, double f_u_FM, double gamma_M0,
                                  double gamma_M2, int detail);

/* The widest plate (thickness and grade as given) that the effective
   breadth of an unstiffened flange admits, EN 1993-1-8 4.10 (3)
   b_eff >= (f_yp/f_up) b_p: min(b_eff, b_c) f_up / f_yp with b_eff of
   4.10 (2) before its bounds; unbounded for a plate without strengths, 0
   for one whose f_yp exceeds f_up (none is admitted). */
double Welded_Flange_Widest_Plate(const SteelPlate* plate, double b_c, double t_f, double t_w, double s_w, double f_yf);

/* Zone of each stiffener: thickness A_k and weld B_k (0 where the weld
   does not widen the zone), for n_st stiffeners (at most 20). */
void Column_Flange_Stiffener_Zones(const ColumnFlangeRecord* rec, int n_st, double* A, double* B);

/* Why a working value differs from the stored one; the check says each in
   the print list. */
struct ColumnFlangeNotes {
    int a_r;                    /* the beam's weld bounded by its flange */
    int l_st;                   /* 1: the clear web height, 2: less the root or cut-out */
    double h_w, cut;            /* the bounds of l_st */
    int b_st;                   /* beyond the flange's free edge */
    int b_st_not_given;         /* no breadth: the flange's half beside the web */
    int c_st_not_given;         /* no cut-out given: c_st = 1.5 s_c */
    int a_st;                   /* the stiffeners' weld bounded by their thickness */
    int n_sr;                   /* neither 2 nor 4 bolts a row */
    int cleat_rows;             /* a flange cleat holds one row */
    int group_rows;             /* more group rows than rows */
    int n_st;                   /* fewer than two stiffeners */
    FastenerNotes bolts;        /* what the bolts' derivation says */
};

/* The working values of a check, a computation or a sketch, derived
   without a stream: a copy of the stored record with the bounds and the
   model's values applied (a weld no thicker than its plate, a stiffener
   within the web, the counts of a cleat, the backing plates' sizes, the
   plates' material values, ...); notes (may be null) say why a value
   differs. stored and used are two records. */
void Column_Flange_In_Use(const ColumnFlangeRecord* stored, ColumnFlangeRecord* used, ColumnFlangeNotes* notes);

/* 1 when the welded kind's stiffeners of the working record reach over the
   clear web height (their length not given, or beyond d_c + 2 s_c): the
   stiffener area carries the flange and their welds are checked as a weld
   connection at any throat; shorter ones pass the force through ribs whose
   flange welds are checked only with a throat given (Weld_Check_Runs). */
int Column_Flange_Full_Height_Stiffeners(const ColumnFlangeRecord* used);

/* Parts of the computation in their own files, each on the working record. */
int Column_Flange_Compute_Welded(ColumnFlangeRecord* used, double f_u_FM, PrintStream* s, int detail);
/* The welds of stiffeners over the full height to the column flange as
   the welded kind checks them: a fillet weld a_st, a full-penetration butt
   weld where a_st reaches the stiffener's thickness, 2 b_st + t_wc long (b_st
   not given: half the flange beside the web), at right angles; in 2025 with
   the filler metal the block names. */
void Column_Flange_Stiffener_Weld(const ColumnFlangeRecord* used, WeldRecord* w);
int Column_Flange_Compute_Bolted(ColumnFlangeRecord* used, double f_u_FM, PrintStream* s, int detail);

/* The breadth b_st of the welded kind's stiffeners on one side of the web
   as computed (working record): as given, or not given
   (Stiffener_Breadth_Given) the flange's half beside the web,
   (b_fc - t_wc)/2. */
double Column_Flange_Stiffener_Breadth(const ColumnFlangeRecord* used);

/* 1 when the computation reads γM7 (working record): the preload of
   preloaded slip-resistant bolts bounds their tension resistance in the
   T-stubs of a bolted connection. The list prints γM7 and the page shows
   its field there only. */
int Column_Flange_Reads_Gamma_M7(const ColumnFlangeRecord* used);

/* What the component's page leaves out of its fastener block (its page and
   its check take it from here). */
#define COLUMN_FLANGE_FASTENER_PAGE (FASTENER_PAGE_BOLT_NO_SINK | FASTENER_PAGE_NO_SLIP | FASTENER_PAGE_NO_FIT_BOLT)

/* The fields the block declares (its table beside the reader in column_flange.cpp):
   a reader, a check, a page or a test names a field by them, numbered
   apart from every other block's so that a block refuses another's. */
enum ColumnFlangeField {
    COLUMN_FLANGE_CONNECTION = 700,
    COLUMN_FLANGE_BACKING_PLATES,
    COLUMN_FLANGE_GROUP_ROWS,
    COLUMN_FLANGE_STIFFENERS,
    COLUMN_FLANGE_STD_FACTORS,
    COLUMN_FLANGE_ROWS,
    COLUMN_FLANGE_BOLTS_PER_ROW,
    COLUMN_FLANGE_COLUMN_PROFILE,
    COLUMN_FLANGE_WELDS_IGNORED,
    COLUMN_FLANGE_STIFFENER_COUNT,
    COLUMN_FLANGE_AUTO_GROUPS,
    COLUMN_FLANGE_METHOD,
    COLUMN_FLANGE_ROW_BOLTS,
    COLUMN_FLANGE_ROW_KIND,
    COLUMN_FLANGE_ALL_GROUPS,
    COLUMN_FLANGE_ALTERNATIVE,
    COLUMN_FLANGE_FILLER_GIVEN,
    COLUMN_FLANGE_FILLER,
    COLUMN_FLANGE_FILLER_OWN,
};

#endif
