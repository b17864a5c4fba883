/* Stress points of a computed section: the unit stresses of a point on a
   line, and the stresses of a set of internal forces there. */
#ifndef QELTEXTR_DWQB_STRESS_H
#define QELTEXTR_DWQB_STRESS_H

#include <cstdint>

enum {
    STRESS_NO_NORMAL = 0x1,
    STRESS_NO_SHEAR = 0x2,
    STRESS_NO_WARPING = 0x4
};

struct DwqbStressPoint {
    int32_t flags;
    int32_t line_id;
    double y, z;                /* cm, model coordinates */
    double s, u;
    int32_t ref_sys, angle_mode, pole_sys;
    double y_ref, z_ref, angle, y_pole, z_pole;
    double y_ref_m, z_ref_m, y_pole_m, z_pole_m;
    double t, t_inv, omega;
    double c_N, c_M1, c_M2;
    double c_V1, c_V2, c_T;
    double c_B, c_Tw;
};

/* 1 filled, 0 without a record or when the line is not in the model. */
int Dwqb_Set_Stress_Point(int line_id, double y, double z, int flags, int ref_sys, double y_ref,
                          double z_ref, int angle_mode, double angle, int pole_sys, double y_pole,
                          double z_pole, DwqbStressPoint* point);

/* forces: N, M1, M2, V1, V2, T, B, T_w (kN, kN·cm); out: sigma, tau,
   sigma_v (kN/cm²). 1 computed, 0 for a missing argument. */
int Dwqb_Calc_Point_Stresses(const DwqbStressPoint* point, const double forces[8], double out[3]);

struct ResultSummary;
/* The summary of the computed section; 0 (and a cleared summary) without a
   full-mode computation. */
int Dwqb_Get_Result_Summary(ResultSummary* out);

#endif
