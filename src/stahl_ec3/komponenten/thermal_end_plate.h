#ifndef STAHL_EC3_KOMPONENTEN_THERMAL_END_PLATE_H
#define STAHL_EC3_KOMPONENTEN_THERMAL_END_PLATE_H
/* Basic component 15: a beam end-plate splice (or a steel beam on a
   reinforced-concrete column) with a thermal separation layer, an approved
   elastomer bearing pad, between the end plates. It gives the design
   compression resistance F_c,e,Rd of the layer at the compression flange,
   after checking the layer under the characteristic forces and the bolts of
   its compression zone as pins. mm, N, N·mm, N/mm². */
#include <cstdio>

#include "fasteners/fastener.h"
#include "material/steel_plate.h"
#include "stahl_ec3/textout.h"

/* Version of the component's block in the input file. */
#define THERMAL_END_PLATE_BLOCK_VERSION 2

enum { THERMAL_MAX_ROWS = 20 };

/* Approvals of the bearing type. */
enum { APPROVAL_UNTIL_2016 = 0, APPROVAL_UNTIL_2029 = 1 };

/* The layer thicknesses the approvals cover, mm; the page offers these
   and no other. */
enum { THERMAL_LAYER_SIZES = 4 };
extern const double THERMAL_LAYER_THICKNESS[THERMAL_LAYER_SIZES];
/* The index of t (within 0.01 mm) in THERMAL_LAYER_THICKNESS; -1 for a
   thickness no approval covers. */
int Thermal_Layer_Size(double t);

struct ThermalEndPlateRecord {
    int approval;               /* 0 until 2016 (withdrawn), 1 until 2029 */
    double gamma_Me;            /* partial factor of the layer */
    SteelPlate layer;           /* t_e, b_e, l_e (along the beam height) */
    double h_b;
    double t_fb;
    double z_sb;                /* system axis to the top edge of the beam */
    double z_se;                /* system axis below the top edge of the layer */
    int n_s;                    /* bolt rows, 0 to 20 */
    int n_sr;                   /* bolts per row, 2 or 4 */
    int uniform_forces;         /* 1: bolt forces from the elastic stresses */
    double F_r[THERMAL_MAX_ROWS];   /* given bolt force of each row */
    double z_r[THERMAL_MAX_ROWS];   /* rows from the system axis, downward positive */
    FastenerRecord bolts;
    double F_p_C;               /* preload per bolt taken into the layer check */
    double N_k;                 /* characteristic, in the system axis; positive compresses */
    double M_k;
    int std_factors;            /* 1: γM0 and γM2 of the pin check from the national annex */
    double gamma_M0;
    double gamma_M2;
    double t_p;                 /* end plate */
    double a_p;                 /* weld beam flange to end plate, 0: none */
    double V_Ed;                /* design shear force at the end plate */
    double u_e;                 /* overhang of the end plate beyond the layer */
    /* results */
    double A_eff;
    double sigma_m_zul;         /* admissible mean compression stress of the layer */
    double F_c_e_Rd;
    double eta_e;               /* utilisation of the layer */
    double eta_b;               /* utilisation of the bolts as pins */
};

/* Every field to its initial value: zeros, standard partial factors on
   (std_factors 1) and the sub-records initialised. */
void Thermal_End_Plate_Init(ThermalEndPlateRecord* rec);
/* Sets A_eff, sigma_m_zul, F_c_e_Rd, eta_e and eta_b to 0 before a new
   computation. */
void Thermal_End_Plate_Clear(ThermalEndPlateRecord* rec);
/* Init, then the input a new component starts with. */
void Thermal_End_Plate_Defaults(ThermalEndPlateRecord* rec);
/* dst becomes a copy of src, sub-records copied by their own functions. */
void Thermal_End_Plate_Copy(const ThermalEndPlateRecord* src, ThermalEndPlateRecord* dst);
/* The derivations the file stores. Under std_factors the check computes with
   γM0 and γM2 of the national annex, working values (In_Use); the record
   keeps the factors typed. */
void Thermal_End_Plate_Prepare(ThermalEndPlateRecord* rec);
/* Why the working values of Thermal_End_Plate_In_Use differ from the
   stored ones, for the check's lines. */
struct ThermalEndPlateNotes {
    int overhang;               /* u_e computed with 0 (1: below 0) or t_e (2: beyond the layer) */
    FastenerNotes bolts;        /* what the bolts' derivation says */
};
/* used becomes the copy of stored (never stored itself) that Check, Compute
   and the pictures work with, and notes (may be null) why it differs: the
   bolts derived for the edition in force, the overhang u_e of the end plate
   beyond the layer not below 0 and not beyond the layer's thickness t_e.
   Writes nothing; the check says it ("..., gerechnet mit ü_e = ..." and
   the bolts' lines). */
void Thermal_End_Plate_In_Use(const ThermalEndPlateRecord* stored, ThermalEndPlateRecord* used,
                              ThermalEndPlateNotes* notes);
/* Checks the input before Compute (on the working values of
   Thermal_End_Plate_In_Use); messages go to the print list s (may be null)
   and, with msgbox set, to a message box. 0 input complete, 1 input error. */
int Thermal_End_Plate_Check(const ThermalEndPlateRecord* stored, PrintStream* s, int detail, int msgbox);
/* Computes A_eff (mm²), sigma_m_zul (N/mm²), F_c_e_Rd (N) and the
   utilisations eta_e and eta_b on the working values and puts these results,
   and only these, into stored; writes the derivation to s (null: none) at
   the given detail (DETAIL_*). 0 success, 1 failure, also for a resistance
   of 0 or below (marked in the print list). */
int Thermal_End_Plate_Compute(ThermalEndPlateRecord* stored, PrintStream* s, int detail);
/* Writes the component's block (version THERMAL_END_PLATE_BLOCK_VERSION
   first) to fp. 0 success, 1 write error. */
int Thermal_End_Plate_Write(FILE* fp, const ThermalEndPlateRecord* rec);
/* Reads the component's block from fp into rec (an older version as far as
   it goes). 0 success, 1 read error, a value out of range or a block newer
   than the program. */
int Thermal_End_Plate_Read(FILE* fp, ThermalEndPlateRecord* rec);
/* The input as print-list lines to s; info adds the material parameter lines.
   */
void Thermal_End_Plate_Print_Input(const ThermalEndPlateRecord* stored, PrintStream* s, int info);

/* The layer under the characteristic forces and the bolts of its compression
   zone as pins, on the working record used: the effective length h_m (> 0),
   0 without compression zone or load, -1 when a check fails. Puts
   sigma_m_zul, eta_e and eta_b into used. */
double Check_Separation_Layer(ThermalEndPlateRecord* used, PrintStream* s, int detail);

/* What the component's page leaves out of its fastener block (its page and
   its check take it from here). */
#define THERMAL_END_PLATE_FASTENER_PAGE (FASTENER_PAGE_NO_FIT_BOLT | FASTENER_PAGE_HV | FASTENER_PAGE_NO_SLIP | FASTENER_PAGE_BOLT_NO_SINK)

/* The fields the block declares (its table beside the reader in thermal_end_plate.cpp):
   a reader, a check, a page or a test names a field by them, numbered
   apart from every other block's so that a block refuses another's. */
enum ThermalEndPlateField {
    THERMAL_END_PLATE_STD_FACTORS = 1900,
    THERMAL_END_PLATE_EVEN_FORCES,
    THERMAL_END_PLATE_BOLTS_PER_ROW,
    THERMAL_END_PLATE_ROWS,
    THERMAL_END_PLATE_APPROVAL,
};

#endif
