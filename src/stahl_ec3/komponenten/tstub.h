#ifndef STAHL_EC3_KOMPONENTEN_TSTUB_H
#define STAHL_EC3_KOMPONENTEN_TSTUB_H
/* Equivalent T-stub in tension, EN 1993-1-8 6.2.4 and 6.2.6: the model that
   the column flange, the end plate, the flange cleat and the stand-alone
   T-stub check share. Lengths in mm, forces in N, strengths in N/mm². */
#include "fasteners/fastener.h"
#include "material/partial_factors.h"
#include "material/steel_plate.h"
#include "stahl_ec3/komponenten/input_errors.h"
#include "stahl_ec3/textout.h"

enum { TSTUB_MAX_ROWS = 20 };

/* Kind of element (also the text of message-box titles). */
enum {
    TSTUB_COLUMN_FLANGE = 0,
    TSTUB_END_PLATE = 1,        /* between the beam flanges */
    TSTUB_EXTENSION = 2         /* end-plate extension beyond the tension flange */
};

/* Where the owner's page shows the inputs the T-stub's checks refuse: the
   places of those fields in the owner's record (input_errors.h), NO_FIELD
   where the owner names the input itself or it stands on no page. */
/* The plate clamped against the T-stub's flange counts in the bolts'
   elongation length from above 0.1 mm; a thinner one is not given and the
   flange's own thickness is taken in its place. */
inline int TStub_Connected_Given(double t_connected)
{
    return t_connected > 0.1;
}

struct TStubFields {
    long flange_length;         /* l_f of an extension (the plate's width) */
    long e1;                    /* e1 of an extension */
    long m1;                    /* m1 of an extension */
};

struct TStub {
    int bolts_per_row;          /* 2 or 4 */
    int rows;                   /* 1 for a single row, n for a group */
    int single_row;             /* individual patterns of EN 1993-1-8 Tables 6.4-6.6 */
    int inner_row;
    int next_to_stiffener;      /* stiffener of the column flange or the beam's tension flange */
    int end_row;                /* end plate: free plate end at e1 */
    int rib;                    /* extension carries a rib */
    double e;                   /* bolt axis to the free edge, across the row */
    double p;                   /* row spacing in a group */
    double m;                   /* bolt axis to the web (weld toe or root radius deducted) */
    double m2;                  /* bolt axis to the stiffener or beam flange */
    double e1;                  /* bolt axis to the free plate end (0: none); extension: e_x */
    double m1;                  /* extension: m_x */
    double w;                   /* extension: spacing of the two bolts (<= 0.1: b_p - 2e) */
    double b_p;                 /* plate width */
    double w2;                  /* four bolts: outer to inner bolt */
    double b_st;                /* four bolts: width of the stiffening part */
    double a_st;                /* weld throat between web or stiffener and plate */
    int four_bolt_method;       /* 0, 1 or 2 */
    int lengths_given;          /* Σl_eff,1 and Σl_eff,2 are input values */
    int geometry_mode;          /* 0 no distance checks, 1 checks with error, 2 lines only */
    double sum_leff_1;          /* -1: not determinable */
    double sum_leff_2;
    SteelPlate flange;
    SteelPlate second_plate;
    int backing_plates;
    double t_bp;
    FastenerRecord bolts;
    int element_kind;
    int alternative_method;     /* mode 1 by the alternative method of Table 6.2 */
    double t_connected;         /* plate clamped against the flange; not given: t_f */
    double t_w;
    int joint_type;             /* four-bolt model 1: 1 "IH2", 0 "IH4", -1 none */
    int welds_ignored;
    int l_stub;
    int one_bolt_in_extension;
    int stored_flag;            /* stand-alone T-stub block: 1 after every read */
    double F_t_Ed[TSTUB_MAX_ROWS];
    int print_option;
    int forces_given;
    int summary;
    const PartialFactors* partial_factors;  /* not owned */
    double e_min;
    double m_res;
    int ultimate;               /* plastic moments with f_u/γM2, bolts with k2 = 1 */
    int weld_method;            /* 1 simplified (f_vw,d), else directional */
    double f_u_FM;
    /* results */
    int result_flags;           /* TSTUB_NOT_DETERMINABLE */
    double F_T_Rd;
    double l_eff;
    double psi_F;
    double U;
};

/* Bit of TStub::result_flags: the resistance could not be determined. */
enum { TSTUB_NOT_DETERMINABLE = 0x1 };

/* Record and geometry. */
/* Every field to its initial value (Reset_TStub_Geometry, plates and bolts
   initialised, column flange, simplified weld method, no partial factors). */
void Init_TStub(TStub* tstub);
/* Distances, row switches and Σl_eff to 0, one row, four-bolt method 2,
   geometry checks with error (geometry_mode 1). */
void Reset_TStub_Geometry(TStub* tstub);
/* Distance m (mm) of the bolt axis from the stub web: m1 for an extension,
   else m_given when >= 0.001, else 0.5 (b_f - t_w) - w_s - e; the line (from
   detail 1) to stream. */
double Compute_TStub_M(int kind, double b_f, double t_w, double w_s, double e, double m1, double m_given,
                       PrintStream* stream, int detail);
/* e_min (mm): e1 for an extension, else e less half the width by which this
   part is wider than the other (b_other >= 0.001); the line to stream. */
double Compute_TStub_E_Min(int kind, double b_this, double b_other, double e, double e1,
                           PrintStream* stream, int detail);
/* The row as the kind of element has it, in place: bolts_per_row 2 unless
   it is 4 (always 2 for a column flange); an end plate's inner row is no
   end row, its outer row lies next to no stiffener; an extension is one
   single outer row next to the beam flange, without a rib beside four
   bolts. */
void TStub_Row_In_Use(TStub* tstub, int kind);
/* The T-stub as its checks and its resistance work with it, in place: the
   plates' widths 0, bolts in normal holes, the mode-1 method, the kind of
   element (given lengths) and b_p, b_st of the four-bolt model, then the
   row of TStub_Row_In_Use for element_kind. */
void TStub_In_Use(TStub* tstub);
/* TStub_Row_In_Use, then the rules of the row: the four-bolt models'
   restrictions, given lengths above 0, the distances against d_p/2 (row
   spacing against d_p). Each failing rule is an input error (input_errors.h:
   the line to stream, with message_flag a box), noted under no field; with
   geometry_mode 2 the distance rules write their lines only. 1 when a rule
   fails and geometry_mode is not 2 (the four-bolt and length rules: always),
   else 0. */
int Check_TStub_Geometry(TStub* tstub, int kind, double d_p, PrintStream* stream, int message_flag);
/* TStub_In_Use, then the rules of the input of a stand-alone T-stub
   (geometry, plates, bolts) as input errors to stream and, with
   message_flag, to message boxes, noted under no field; without
   heading_flag an error ends with the line that the resistance cannot be
   determined. 0 input complete, 1 input error. */
int Check_TStub_Dimensions(TStub* tstub, PrintStream* stream, int message_flag, int heading_flag);
/* For an owner's check of its stored input: the rules of
   Check_TStub_Dimensions on the T-stub in use, without stream and box,
   each refused input that fields names noted under that field for the page
   (input_errors.h), in the text of the list's line. An extension's flange
   too short for its bolts is noted under flange_length only when no edge
   distance the geometry allows would fit it (else the distance is why).
   1 when the T-stub is refused. */
int Note_TStub_Refusal(const TStub* tstub, const TStubFields* fields);

/* Factor α of stiffened flanges, EN 1993-1-8 Figure 6.11 (2010) or the
   closed formula (2025). */
double Compute_Alpha_Stiffened_Flange(PrintStream* stream, int detail, double m, double e, double m2);

/* Yield-line patterns of one bolt row. */
struct LeffPatterns {
    int single_row;
    int next_to_stiffener;
    int inner_row;
    int rib;
    double m, e, e1, m2, p;
    double m_x;
    double b_p;
    double w;
    double w2;
    double b_st, a_st;
    /* results */
    double alpha;
    double leff_nc_i, leff_cp_i;
    double leff_nc_si, leff_cp_si;
    double leff_nc_a, leff_cp_a;
    double leff_nc_sa, leff_cp_sa;
};

/* The circular (cp) and non-circular (nc) effective lengths (mm) of the
   patterns of one column-flange row, EN 1993-1-8 Table 6.4, into the
   results of patterns (all cleared first); the formulas to stream. */
void Compute_Leff_Column_Flange(LeffPatterns* patterns, PrintStream* stream, int detail);
/* The same for an end-plate row, EN 1993-1-8 Table 6.6. */
void Compute_Leff_End_Plate(LeffPatterns* patterns, PrintStream* stream, int detail);
/* The same for a row of four bolts by the model method (1 or 2); patterns
   no model covers stay 0. */
void Compute_Leff_Four_Bolt_Row(LeffPatterns* patterns, int method, PrintStream* stream, int detail);
/* Σl_eff,1 and Σl_eff,2 (mm) of the T-stub (a row, or with rows > 1 a group;
   group_flag: a row's cp and nc as part of a group) into sum_leff_1 and
   sum_leff_2; -1 each when the geometry check fails. Input values
   (lengths_given) are kept. */
void Compute_TStub_Effective_Lengths(TStub* tstub, int kind, double d_p, PrintStream* stream, int detail,
                                     int group_flag);

/* Tension resistance F_T,Rd (EN 1993-1-8 6.2.4, Table 6.2; rows of four
   bolts by the model in four_bolt_method). The owner sets the effective
   lengths, e_min, m_res and the switches first. 0 computed, 1 not
   determinable or, with design forces, the proof failed. With the quit flag
   the operation returns at once on a failure and writes no summary. It
   raises no message box: owners compute a T-stub many times for one input
   (rows, groups, the bounds of their notes), and a refused input stands as
   its line in the list and its note on the page. */
int Compute_TStub_Tension_Resistance(TStub* tstub, PrintStream* stream, int detail, int quit_flag);

/* The note before rows of four bolts: joint type and the basis of the model. */
void Print_Four_Bolt_Row_Basis(int model, int joint_type, PrintStream* stream, int detail);

/* A flange thickness of a double-T or box profile below this bound (mm) is
   not given: the profile computes with the other flange's. */
const double PROFILE_FLANGE_NOT_GIVEN = 0.001;

/* 1 when the profile's flange thickness t (mm) is its own. */
inline int Profile_Flange_Given(double t)
{
    return !(t < PROFILE_FLANGE_NOT_GIVEN);
}

struct ProfileRecord;

/* The flange thickness of the member's profile, stored below the bound and
   computed with the other flange's: a condition under the profile's line
   of it (the profile at field), "<lead><symbol>,o/u = <stored> mm:
   gerechnet mit ... = <other> mm". */
void Say_Profile_Flanges_In_Use(const ProfileRecord* p, PrintStream* s, int msgbox, const char* lead,
                                const char* symbol, long field);

#endif
