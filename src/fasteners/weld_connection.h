#ifndef FASTENERS_WELD_CONNECTION_H
#define FASTENERS_WELD_CONNECTION_H
/* Weld connection: one weld between two plates with the design forces,
   the options of the check and its results; the weld strengths, forces and
   stresses on the effective weld area and the check after EN 1993-1-8 4.5. */
#include "fasteners/weld.h"
#include "material/partial_factors.h"
#include "material/steel_grades.h"
#include "material/steel_material.h"
#include "material/steel_plate.h"

#include <cstdio>

/* options */
enum {
    WELD_OPTION_NO_GEOMETRY = 0x4,      /* no geometry and length checks */
    WELD_OPTION_DIRECTIONAL = 0x8,      /* directional method, else simplified */
    WELD_OPTION_SUMMARY_ONLY = 0x10,
    WELD_OPTION_ECCENTRICITY = 0x20,    /* one-sided weld: moment from load eccentricity */
    WELD_OPTION_NO_VERDICT = 0x40
};

/* status bits */
enum { WELD_STATUS_FAILED = 0x1, WELD_STATUS_WELD_FAILED = 0x2 };

/* Forces in N, moments in N·m, per-length forces in N/m, lengths in mm,
   stresses in N/mm². */
struct WeldConnection {
    WeldRecord weld;
    int side;                   /* 0 both sides, 1 one side left, 2 one side right */
    SteelPlate plate1;
    SteelPlate plate2;          /* the connected plate whose forces are given */
    int has_filler_plate;
    double t_filler;
    int options;
    int force_mode;             /* 0 forces in plate 2, 1 per-length forces, 2 weld stress */
    double N_Ed;
    double M_par_Ed;
    double M_perp_Ed;
    double V_par_Ed;
    double V_perp_Ed;
    double F_sigma_perp;
    double F_tau_perp;
    double F_tau_par;
    double sigma_perp;
    double tau_perp;
    double tau_par;
    double F_w_Ed_given;
    double sigma_w_Ed;
    int option7;
    double value7;
    int print_option;
    int forces_given;
    int summary;
    int skip_input_check;
    int geometry_written;       /* owner option: the owner's check wrote the geometry's rules; the
                                   input check runs them again without stream, box or note */
    PartialFactors* factors;
    double l_eff;
    int status;
    double sigma1_w_Ed;
    double sigma2_w_Ed;
    double f1w_d;
    double f2w_d;
    double F_w_Ed;
    double F_w_Rd;
    double f_vw_d;
    double A_w;
    double a_req;
    double U_max;
};

int Init_Weld_Connection(WeldConnection* connection);
void Copy_Weld_Connection(const WeldConnection* source, WeldConnection* target);
int Check_Weld_Connection_Input(WeldConnection* connection, PrintStream* stream, int message_flag, int print_satisfied);
int Write_Weld_Connection(FILE* file, const WeldConnection* connection);
int Read_Weld_Connection(FILE* file, WeldConnection* connection);

/* Strengths of the weaker of two plates (EN 1993-1-8 4.5.3 and 4.7). */
double Calc_Fillet_Weld_Strength(SteelPlate* plate1, SteelPlate* plate2, double f_u_fm, double gamma_M2,
                                 PrintStream* stream, int detail);
double Calc_Weld_Shear_Strength(SteelPlate* plate1, SteelPlate* plate2, double f_u_fm, double gamma_M2,
                                PrintStream* stream, int detail);
double Calc_Butt_Weld_Strength(SteelPlate* plate1, SteelPlate* plate2, double f_u_fm, double gamma_M2,
                               PrintStream* stream, int detail);
double Calc_Connection_Weld_Shear_Strength(WeldConnection* connection, PrintStream* stream);
int Calc_Weld_Resistance_Simplified(WeldConnection* connection, PrintStream* stream, int detail);
int Calc_Butt_Weld_Resistance(WeldConnection* connection, PrintStream* stream, int detail);
int Calc_Weld_Resistance(WeldConnection* connection, PrintStream* stream, int detail);

/* Forces per length and stresses on the effective weld area. */
int Calc_Weld_Forces(WeldConnection* connection, PrintStream* stream, int detail);
int Calc_Weld_Stresses(WeldConnection* connection, PrintStream* stream, int detail);
int Calc_Weld_Resultant_Force(WeldConnection* connection, PrintStream* stream, int detail);

/* The check. */
int Check_Weld_Connection(WeldConnection* connection, PrintStream* stream, int detail, int message_flag,
                          const char* label);
int Check_Fillet_Weld(WeldConnection* connection, PrintStream* stream, int detail, const char* label);
int Check_Butt_Weld(WeldConnection* connection, PrintStream* stream, int detail, const char* label);

/* The weaker plate of a connection (NA-DE rule for thick plates) with the
   filler metal of its weld on high-strength steel: f_u or f_u,mod, the
   plate's own f_u, β_w and the plate number; 1 when the filler applies. */
int Get_Weld_Plate_Strength(WeldConnection* connection, double* f_u, double* f_u_plate, double* beta_w,
                            int* plate_number);

/* γ_M2 of the connection, refreshed from the annex when taken from it. */
double Weld_Connection_Gamma_M2(WeldConnection* connection);

#endif
