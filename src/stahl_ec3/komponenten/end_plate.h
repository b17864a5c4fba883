#ifndef STAHL_EC3_KOMPONENTEN_END_PLATE_H
#define STAHL_EC3_KOMPONENTEN_END_PLATE_H

/* Basic component 5: end plate in bending (EN 1993-1-8 Table 6.1 no. 5),
   checked row by row and in groups of rows with the equivalent T-stub of
   6.2.4 and 6.2.6.5. Lengths in mm, strengths in N/mm², forces in N. */

#include <cstdio>

#include "base/print_stream.h"
#include "fasteners/fastener.h"
#include "material/steel_plate.h"
#include "profiles/profile.h"

/* Slots of the per-row arrays of the column flange and the end plate. */
#ifndef MAX_BOLT_ROWS
#define MAX_BOLT_ROWS 20
#endif

struct EndPlateRecord {
    int std_factors;            /* 1: partial factors from the national annex */
    double gamma_M0;
    double gamma_M2;
    double gamma_M7;            /* preload of the bolts */
    SteelPlate plate;           /* t_p, b_p across the joint, l_p along the beam */
    int n_rows;                 /* bolt rows, 0..20 */
    int n_group_rows;           /* first rows that may form groups */
    FastenerRecord bolts;
    double e1;                  /* first row from the tension edge */
    double p[MAX_BOLT_ROWS];    /* p[k-1]: spacing of rows k and k+1 */
    double e2;                  /* outer bolts from the side edge */
    double h_b;
    double t_fb;                /* tension flange */
    double t_fb2;               /* compression flange */
    double t_wb;
    double a_f;                 /* weld plate - tension flange */
    double a_w;                 /* weld plate - web */
    double a_f2;                /* weld plate - compression flange */
    double h_pu;                /* overhang beyond the tension flange */
    double b_fc;                /* column flange the plate bears on */
    double t_fc;
    int last_row_at_edge;       /* last row at the free end of the plate */
    int n_sr;                   /* bolts per row of the layout, 2 or 4 */
    double w2;                  /* outer to inner bolt of a four-bolt row */
    double b_fb;
    SteelMaterial beam_material;
    int four_bolt_method;       /* 0, 1, 2: basis of the four-bolt rows */
    int beam_source;            /* 1: from beam_profile */
    ProfileRecord beam_profile;
    int welds_ignored;
    int check_corresponding_row;
    int alternative_method;
    int stiffener;              /* intermediate stiffener (Zwischensteife) */
    double t_st;
    double p_st;                /* from the tension flange */
    double a_st;
    int auto_groups;
    int all_groups;             /* 0 governing group, 2 all groups */
    int row_bolts[MAX_BOLT_ROWS];   /* 2 or 4, 0 no bolts */
    int row_kind[MAX_BOLT_ROWS];    /* two bolts in a four-bolt layout: 0 outer, 1 inner, 2 none */
    int rib;                    /* triangular rib in the overhang */
    SteelPlate rib_plate;       /* t_R, b_R across the overhang, l_R along the beam */
    double a_R;
    double c_R;                 /* cut-out of the rib */
    int filler_given;           /* filler metal of high-strength plates (2025) */
    int filler_index;           /* 0..3: G42, G46, G69, G89 */
    int filler_user;
    double f_u_FM;
    /* results */
    int group_rows;
    double F_row[MAX_BOLT_ROWS];
    double leff_row[MAX_BOLT_ROWS];
    double F_group;
    double leff_group;
    double leff_min_row[MAX_BOLT_ROWS];
    double m2_row[MAX_BOLT_ROWS];
    double m_row[MAX_BOLT_ROWS];
    double leff_g[MAX_BOLT_ROWS];
    double F_g[MAX_BOLT_ROWS];
    int first_g[MAX_BOLT_ROWS];     /* 0-based, -1 no group */
    int last_g[MAX_BOLT_ROWS];
};

/* An overhang h_pu (mm) at or below this is none: a rib has nowhere to sit
   and is left out, which the check says under h_pu. */
const double OVERHANG_NOT_GIVEN = 0.01;

/* 1 when the end plate has an overhang beyond the tension flange. */
inline int End_Plate_Overhang_Given(double h_pu)
{
    return h_pu > OVERHANG_NOT_GIVEN;
}

/* A fillet weld of throat a takes 0.8·√2·a of the distances in the plate:
   the T-stub measures m, m_x and m2 from the weld's toe so. */
const double END_PLATE_WELD_LEG = 1.1313708498984762;

/* Version of the component's block in the input file. */
#define END_PLATE_BLOCK_VERSION 18

/* Every field to its initial value: zeros, standard partial factors on
   (std_factors 1) and the sub-records initialised. */
void End_Plate_Init(EndPlateRecord* rec);
/* Sets the row and group results to 0 (first_g and last_g to -1) before a
   new computation. */
void End_Plate_Clear(EndPlateRecord* rec);
/* Init, then the input a new component starts with. */
void End_Plate_Defaults(EndPlateRecord* rec);
/* dst becomes a copy of src, sub-records copied by their own functions. */
void End_Plate_Copy(const EndPlateRecord* src, EndPlateRecord* dst);
/* The values derived from other inputs: the beam of a chosen profile, the
   filler metal's strength of its class; with std_factors set γM0, γM2 and
   γM7 from the national annex. */
void End_Plate_Prepare(EndPlateRecord* rec);
/* The welds whose throat the derivation bounds by the part they join. */
enum { END_PLATE_WELD_F, END_PLATE_WELD_W, END_PLATE_WELD_F2, END_PLATE_WELD_ST, END_PLATE_WELD_R, END_PLATE_WELDS };

/* Why a working value differs from the stored one; the check says each in
   the print list ("..., gerechnet mit ..."). */
struct EndPlateNotes {
    int last_row_at_edge;       /* a beam profile has its compression flange */
    int h_pu;                   /* beyond half the tension flange */
    int t_fb2, a_f2;            /* left at 0: the tension flange's */
    int weld[END_PLATE_WELDS];  /* thicker than its part */
    double weld_before[END_PLATE_WELDS];
    int n_sr;                   /* neither 2 nor 4 bolts a row */
    int n_rows;                 /* fewer rows than group rows */
    int b_fc;                   /* left at 0: the plate's width */
    int t_fc;                   /* too thin to count: the plate's thickness in the T-stub */
    int row_bolts[MAX_BOLT_ROWS];   /* a row of neither 0 nor 2 bolts in a two-bolt layout */
    FastenerNotes bolts;        /* what the bolts' derivation says */
};

/* The values the check, the computation and the sketches work with,
   derived without a stream: used becomes a copy of stored in which what the
   rules limit or complete is replaced (a weld thicker than its part, an
   overhang beyond half the flange, a compression flange or column flange
   width left at 0, the rows normalised to the layout, the bolts and steels
   as the edition computes them); notes (may be null) say why. stored and
   used are two records. */
void End_Plate_In_Use(const EndPlateRecord* stored, EndPlateRecord* used, EndPlateNotes* notes);
/* The bolts of a layout of two a row stand Δe2 = e2 - (b_p - b_fb)/2 from
   the edge of the beam flange; below 0 they stand beside it, where the
   T-stub of the plate is not the one the method assumes. 1 then, with *de2
   and *field the field its note stands under (b_fb of a beam given by its
   values, else e2); 0 otherwise. used is a working copy. */
int End_Plate_Bolts_Beside_Flange(const EndPlateRecord* used, double* de2, long* field);
/* The condition of bolts beside the beam flange: "Die Gültigkeit des
   Verfahrens ist nicht gewährleistet" with the EC 3 mark (with a stream)
   and its note under the field. */
void End_Plate_Beside_Flange_Condition(PrintStream* s, int msgbox, long field);

/* Checks the input before Compute on the values in use (End_Plate_In_Use); messages go to the print
   list s (may be null) and, with msgbox set, to a message box. 0 input
   complete, 1 input error. */
int End_Plate_Check(const EndPlateRecord* stored, PrintStream* s, int detail, int msgbox);
/* 1 when the T-stub's bolts read γM7: the preload bounds F_t,Rd of
   preloaded slip-resistant bolts alone, which the page does not offer;
   the computation and the list take γM7 only then. */
int End_Plate_Reads_Gamma_M7(const EndPlateRecord* used);
/* Computes the resistances (N) and effective lengths (mm) of the rows and
   groups (F_row, leff_row, F_group, ...) into rec and writes the derivation
   to s (null: none) at the given detail (DETAIL_*). 0 success, 1 failure,
   also for a resistance of 0 or below (marked in the print list). */
int End_Plate_Compute(EndPlateRecord* rec, PrintStream* s, int detail);
/* Writes the component's block (version END_PLATE_BLOCK_VERSION first) to fp.
   0 success, 1 write error. */
int End_Plate_Write(FILE* fp, const EndPlateRecord* rec);
/* Reads the component's block from fp into rec (an older version as far as
   it goes). 0 success, 1 read error, a value out of range or a block newer
   than the program. */
int End_Plate_Read(FILE* fp, EndPlateRecord* rec);
/* The input as print-list lines to s; info adds the material parameter lines.
   The result of the last line written (0 or -1). */
int End_Plate_Print_Input(EndPlateRecord* rec, PrintStream* s, int info);

/* What the component's page leaves out of its fastener block (its page and
   its check take it from here). */
#define END_PLATE_FASTENER_PAGE (FASTENER_PAGE_BOLT_NO_SINK | FASTENER_PAGE_NO_SLIP | FASTENER_PAGE_NO_FIT_BOLT)

/* The fields the block declares (its table beside the reader in end_plate.cpp):
   a reader, a check, a page or a test names a field by them, numbered
   apart from every other block's so that a block refuses another's. */
enum EndPlateField {
    END_PLATE_GROUP_ROWS = 500,
    END_PLATE_STD_FACTORS,
    END_PLATE_LAST_ROW_AT_END,
    END_PLATE_BOLTS_PER_ROW,
    END_PLATE_BEAM_PROFILE,
    END_PLATE_METHOD,
    END_PLATE_ROWS,
    END_PLATE_WELDS_IGNORED,
    END_PLATE_STIFFENER,
    END_PLATE_AUTO_GROUPS,
    END_PLATE_ALTERNATIVE,
    END_PLATE_ROW_BOLTS,
    END_PLATE_ROW_KIND,
    END_PLATE_ALL_GROUPS,
    END_PLATE_CORRESPONDING_ROW,
    END_PLATE_RIB,
    END_PLATE_FILLER_GIVEN,
    END_PLATE_FILLER,
    END_PLATE_FILLER_OWN,
};

#endif
