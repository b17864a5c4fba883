#ifndef NAD_NAD_EC2_H
#define NAD_NAD_EC2_H
/* EN 1992 (concrete) block of the national annex: partial factors and the
   nationally determined parameters of EN 1992-1-1, -1-2 and EN 1992-2.
   Covers in cm; the options hold 1 (the double is the constant) or 2 (the
   double is the coefficient x of the standard's function). */
#include <cstdio>

struct NadEc2Params {
    int    na_de_flag;
    int    version;
    char   exposure_class[12][5];
    char   joint_surface[4][11];
    char   design_situation[4][21];
    double c_min_dur[12];
    double delta_c_dur_gamma[12];
    double gamma_c[4];
    double gamma_s[4];
    double gamma_c_sls;
    double gamma_s_sls;
    double delta_c_dev;
    double delta_c_dur_st;
    double delta_c_dur_add;
    double alpha_cc;
    double alpha_ct;
    double alpha_cc_pl;
    double alpha_ct_pl;
    double alpha_lcc;
    double alpha_lct;
    double gamma_cE;
    double as_min_beam;
    double as_min_column;
    double as_vmin_wall;
    double as_min_beam_lower;
    double as_min_column_lower;
    double k_redistribution[6];
    double unlabelled_coefficient;
    double c_rd_c;
    double v_min_factor;
    double k1_shear;
    double nu_shear;
    double nu_torsion;
    double c_lrd_c;
    double v_lmin_factor;
    double k_l1;
    double nu_l;
    double nu_l_torsion;
    double cot_theta_min;
    double cot_theta_max;
    double nu1;
    double nu1_l;
    double alpha_cw;
    double k_flange;
    double joint_c[4];
    double joint_mu[4];
    double joint_nu[4];
    double rho_w_min_factor;
    double cot_theta_f_tension;
    double cot_theta_f_compression;
    double k_p;
    double k3_crack;
    double k4_crack;
    double k1_fatigue;
    double gamma_F_fat;
    double K_system[5];
    double k1_bar_spacing;
    double beta1;
    double beta2;
    double theta0_denominator;
    double gamma_M_fi;
    double conductivity_factor;
    double k_fire_hsc;
    double k_m_fire_hsc;
    double lambda_lim_factor;
    double gamma_c_bridge[4];
    double gamma_s_bridge[4];
    double alpha_cc_bridge;
    double alpha_ct_bridge;
    double c_rd_c_bridge;
    double v_min_factor_bridge;
    double k1_shear_bridge;
    double cot_theta_min_bridge;
    double cot_theta_max_bridge;
    double alpha_cw_bridge;
    double nu1_bridge;
    double k1_fatigue_bridge;
    double k_stress[5];
    double as_min_column_bridge;
    double as_min_column_lower_bridge;
    double r_sup[2];
    double r_inf[2];
    int    opt_as_min_beam;
    int    opt_as_min_column;
    int    opt_as_vmin_wall;
    int    opt_k2;
    int    opt_k4;
    int    opt_v_min;
    int    opt_nu_shear;
    int    opt_v_lmin;
    int    opt_nu_l;
    int    opt_nu1;
    int    opt_nu1_l;
    int    opt_rho_w_min;
    int    conductivity_mode;
    int    steel_class_fire;
    int    hsc_class;
    int    opt_lambda_lim;
    int    opt_as_min_column_bridge;
    int    opt_v_min_bridge;
    int    opt_nu1_bridge;
    double unlabelled_value_a;
    double unlabelled_value_b;
    int    unlabelled_switch;
};

/* The recommended (EN) set, flag 0, the current version. */
void Init_NAD_EC2_Params(NadEc2Params* block);
/* The EN set for the standard codes 4 and 21, the German set for every
   other code (flag 0 in both). 1, 0 for a null block. */
int  Init_NAD_EC2_Params_For_Standard(int standard_code, NadEc2Params* block);
/* The EN 1992 block of the annex "Deutschland" (read once per process,
   compiled-in values where the file lacks it) into block. */
void Get_German_NAD_EC2_Params(NadEc2Params* block);
/* dst = src except dst's version and the two unlabelled values (null or the
   same block: nothing). */
void Copy_NAD_EC2_Params(NadEc2Params* dst, const NadEc2Params* src);
/* Sets the NA-DE flag of the block (null: nothing). */
void Set_NAD_EC2_NA_DE_Flag(NadEc2Params* block, int flag);
/* The block's values (write errors are not reported). */
void Write_NAD_EC2_Params(FILE* file, const NadEc2Params* block);
/* The block from file (the EN set first; values a version lacks carried
   forward). The count of a read that fell short (0 at the end of the file),
   else the number of invalid options as Check_NAD_EC2_Options counts them;
   the callers do not use it. */
int  Read_NAD_EC2_Params(FILE* file, NadEc2Params* block);
/* 0 equal (also when a version is below 1), 1 when a flag, option or value
   (within 0.0001) differs or an argument is null. */
int  Compare_NAD_EC2_Params(const NadEc2Params* a, const NadEc2Params* b);
/* Counts the options outside their values (1 or 2; classes and switch by
   their ranges), with repair set back to a valid value; also sets γM,fi to
   1 and, with the NA-DE flag, the high-strength fire factors to 1. */
int  Check_NAD_EC2_Options(NadEc2Params* block, int repair);

#endif
