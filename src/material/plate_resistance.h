#ifndef MATERIAL_PLATE_RESISTANCE_H
#define MATERIAL_PLATE_RESISTANCE_H
/* Resistances of a rectangular plate cross-section in shear and in tension,
   with their derivation in the print list. N, mm, N/mm²; printed in kN. */
#include "material/steel_material.h"

/* V_Rd from the gross section (V_pl,Rd) and the net section at the holes
   (V_u,Rd); γM2 = 0 switches the net section off. letter: the symbol of the
   sheared dimension (one character), else "h". */
double Check_Plate_Shear(double f_y, double f_u, double t, double b, double b_net, double gamma_M0,
                         double gamma_M2, PrintStream* stream, int detail, const char* letter);

/* N_t,Rd = min(N_pl,Rd, N_u,Rd or N_net,Rd). k: factor of the net section
   under the 2025 edition (0.9 under 2010). */
double Check_Plate_Tension(double f_y, double f_u, double t, double b, double b_net, double k, int net_yield,
                           double gamma_M0, double gamma_M2, PrintStream* stream, int detail);

/* Torsional resistance M_T,Rd = W_t f_y / (√3 γM0) in N·mm, W_t = t b²/6
   (0 without a partial factor); letter as for the shear. */
double Calc_Plate_Torsion_Resistance(double f_y, double t, double b, double gamma_M0, PrintStream* stream,
                                     int detail, const char* letter);

#endif
