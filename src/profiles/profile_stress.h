/* Stresses of a ready profile section from its unit-stress table. Forces
   F0..F7: N, V_y, V_z, M_T, M_y, M_z, M_w, B in kN and cm; stresses in
   kN/cm² unless stated. */
#ifndef PROFILES_PROFILE_STRESS_H
#define PROFILES_PROFILE_STRESS_H

#include "profiles/profile.h"

int Calc_Section_Stresses(double N, double V_y, double V_z, double M_T, double M_y, double M_z,
                          double M_w, double B);
int Calc_Section_Stresses_No_Warping(double N, double V_y, double V_z, double M_T, double M_y,
                                     double M_z, double B);
int Transform_Section_Forces(double* N, double* V_y, double* V_z, double* M_T, double* M_y,
                             double* M_z, double* M_w, double* B, double angle, int mode);
int Move_Section_Forces(double y_0, double z_0, double d_omega, double angle, double y_s, double z_s,
                        double y_M, double z_M, double* N, double* V_y, double* V_z, double* M_T,
                        double* M_y, double* M_z, double* M_w, double* B);
int Move_Section_Forces_Back(double y_0, double z_0, double d_omega, double angle, double y_s,
                             double z_s, double y_M, double z_M, double* N, double* V_y, double* V_z,
                             double* M_T, double* M_y, double* M_z, double* M_w, double* B);
/* Kind of the compression part of a listed line (-2 none); its c/t and the
   stresses at its ends in N/mm². */
int Get_Compression_Part_Stresses(int row, double* ct, double* start, double* end);
/* Inputs in kN, kNm and kNm²; outputs in N/mm². 0 or 1. */
int Calc_Profile_Stresses(const ProfileRecord* p, double N, double M_y, double M_z, double V_y,
                          double V_z, double M_T, double M_w, double B, double* sigma_max,
                          double* sigma_min, double* tau_max, double* leading);

#endif
