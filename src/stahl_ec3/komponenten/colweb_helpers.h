#ifndef STAHL_EC3_KOMPONENTEN_COLWEB_HELPERS_H
#define STAHL_EC3_KOMPONENTEN_COLWEB_HELPERS_H

/* Resistance formulas of the column web shared by the column-web components
   and the flange cleat (EN 1993-1-8, 6.2.6): section moduli of a rectangle,
   the reduction factors omega (Table 6.3) and rho (6.2.6.2), the shear area
   of the web panel and its increase by supplementary web plates, and the
   dimension rules of those plates (6.2.6.1). Lengths in mm, areas in mm²,
   strengths in N/mm². They read ACTIVE_EDITION and write their derivation
   with a null stream meaning silent. */

#include "material/steel_plate.h"
#include "stahl_ec3/textout.h"

/* Elastic section modulus b t² / 6 (mm³) of a b x t rectangle. */
double Compute_W_El_Rect(double b, double t);
/* Plastic section modulus b t² / 4 (mm³) of a b x t rectangle. */
double Compute_W_Pl_Rect(double b, double t);

/* omega for the transformation parameter beta; -1 for beta < 0 or > 2.
   A is A_vc (2010) or A_wp (2025). */
double Compute_Omega(double b_eff, double t_w, double A, double beta, PrintStream* stream, int detail);

/* Reduction factor rho for plate buckling of the web (1 up to the
   slenderness limit, 0.72 in 2010, 0.673 in 2025); 0 without web thickness
   or E. */
double Compute_Rho_Web_Buckling(double b_eff_c, double d_w, double E, double t_w, double f_y,
                                PrintStream* stream, int detail);

/* A_vc unchanged in the 2010 edition; A_wp of the 2025 edition. */
double Compute_Web_Panel_Area(double A_vc, int rolled, double h, double t_fo, double t_fu, double t_w,
                              PrintStream* stream, int detail);

/* The shear area A increased by n_s supplementary web plates b_s x t_s. */
double Compute_Web_Plate_Area_Increase(double A, int n_s, double b_s, double t_s, double d_c, double t_wc,
                                       int stiffeners, PrintStream* stream, int detail);

/* 1 only when the plate is wider than h_wc; every other missed rule is an
   EC 3 condition that sets EC3_NOTICE_PENDING. column may be null. */
/* The web plate as the edition computes it: the plate entered with the
   width b_s the component's check derived. */
SteelPlate Web_Plate_In_Use(const SteelPlate* entered, double b_s);
/* The line of the input protocol for a web-plate width the edition limits:
   the width entered and the width computed with; nothing when they agree. */
void Print_Web_Plate_Width_In_Use(PrintStream* stream, double b_entered, double b_used);
/* The line of the check for a value it computes with instead of the one
   entered (the record keeps the entry): "<label><symbol> = <entered> <unit>,
   gerechnet mit <symbol><rule> = <used> <unit>"; nothing when they agree. */
void Print_Value_In_Use(PrintStream* stream, const char* label, const char* symbol, double entered,
                        const char* rule, double used, const char* unit);
int Check_Web_Plate_Dimensions(const SteelPlate* plate, double a_s, double t_wc, double d_c, double h_wc,
                               const SteelMaterial* column, int mark, PrintStream* stream, int detail);

#endif
