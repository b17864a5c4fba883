/* EN 1992 block of the national annex: the recommended (EN) and German
   value sets, the "#EC2" file block with its versions, compare, copy and the
   check of the option fields. */
#include "nad/nad_ec2.h"
#include "kwvlib/kwvscan.h"
#include "nad/nad.h"
#include "nad/nad_files.h"
#include "nad/standards.h"

#include <cmath>
#include <cstddef>
#include <cstring>

// Holds the EN 1992 parameters of an annex as two compiled-in value sets and moves them to and
// from text. The sets are tables of byte offsets into the record, so one routine fills in either
// the recommended or the German values. Reading starts from the recommended set, takes a fixed
// head, then the version number, then the parts that version holds; older versions are carried
// forward before the options are checked. Writing emits layout 20, whatever version the block
// carries. A new stored field therefore needs matching places in the writer and in the versioned
// reader.
static const int EC2_VERSION = 20;

// The record's arrays are filled with memcpy of these sizes, so the row widths here and in the
// record must match. The index is the one the cover tables below use: 5 is XC4 and 6 is XD1.
static const char EXPOSURE_CLASSES[12][5] = {
    "---", "X0 ", "XC1", "XC2", "XC3", "XC4", "XD1", "XD2", "XD3", "XS1", "XS2", "XS3" };
static const char JOINT_SURFACES[4][11] = { "verzahnt", "rau", "glatt", "sehr glatt" };
// The longest text, "ständig/veränderlich", has 20 characters and fills its row of 21 with the
// terminator, so an umlaut must take one byte in the execution character set; with two-byte
// umlauts the initializer would not fit.
static const char DESIGN_SITUATIONS[4][21] = {
    "ständig/veränderlich", "Ermüdung", "Erdbeben", "außergewöhnlich" };

/* Covers in cm per exposure class, 4.4.1.2(5) and (6). */
static const double C_MIN_DUR_EN[12]     = { 0.0, 1.0, 1.5, 2.5, 2.5, 3.0, 3.5, 4.0, 4.5, 3.5, 4.0, 4.5 };
// XC4, element 5, takes 2.5 cm here against 3.0 in the recommended set, while XD1, element 6,
// takes 4.0 against 3.5.
static const double C_MIN_DUR_DE[12]     = { 0.0, 0.0, 1.0, 2.0, 2.0, 2.5, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0 };
// Non-zero only for the first two classes of XD and of XS, with 1.0 and 0.5.
static const double DELTA_C_GAMMA_DE[12] = { 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.5, 0.0, 1.0, 0.5, 0.0 };

static void _Fill_Names(NadEc2Params* b)
{
    memcpy(b->exposure_class, EXPOSURE_CLASSES, sizeof EXPOSURE_CLASSES);
    memcpy(b->joint_surface, JOINT_SURFACES, sizeof JOINT_SURFACES);
    memcpy(b->design_situation, DESIGN_SITUATIONS, sizeof DESIGN_SITUATIONS);
}

/* The two value sets of the annex: each value of the record with its place
   in it, the recommended value of EN 1992 and the German value
   (DIN EN 1992-1-1/NA). */
struct Ec2Value  { size_t offset; double en, de; };
// Kept apart from Ec2Value because _Fill_Set writes through a pointer of the field's type; an int
// field listed among the doubles would be overwritten beyond its end and damage its neighbour.
struct Ec2Option { size_t offset; int en, de; };
struct Ec2EnValue { size_t offset; double en; };

// offsetof accepts an array element such as gamma_c[3], so a row can address a single element.
#define AT(field) offsetof(NadEc2Params, field)

// Only double fields may stand here. Fields not listed, such as version, na_de_flag and the
// covers, are set elsewhere. As an example of a row, gamma_c[3] gets 1.2 from the recommended set
// and 1.3 from the German one. The German cot_theta_min 0.5773503 is the cotangent of 60 degrees,
// and k4_crack is 1 / 3.6 = 0.27778.
static const Ec2Value EC2_VALUES[] = {
    { AT(gamma_c[0]),                  1.5,       1.5 },
    { AT(gamma_c[1]),                  1.5,       1.5 },
    { AT(gamma_c[2]),                  1.5,       1.5 },
    { AT(gamma_c[3]),                  1.2,       1.3 },
    { AT(gamma_s[0]),                  1.15,      1.15 },
    { AT(gamma_s[1]),                  1.15,      1.15 },
    { AT(gamma_s[2]),                  1.15,      1.15 },
    { AT(gamma_s[3]),                  1.0,       1.0 },
    { AT(gamma_c_sls),                 1.0,       1.0 },
    { AT(gamma_s_sls),                 1.0,       1.0 },
    { AT(delta_c_dev),                 1.0,       1.5 },
    { AT(delta_c_dur_st),              0.0,       0.0 },
    { AT(delta_c_dur_add),             0.0,       0.0 },
    { AT(alpha_cc),                    1.0,       0.85 },
    { AT(alpha_ct),                    1.0,       1.0 },
    { AT(alpha_cc_pl),                 0.8,       0.85 },
    { AT(alpha_ct_pl),                 0.8,       1.0 },
    { AT(alpha_lcc),                   0.85,      0.75 },
    { AT(alpha_lct),                   0.85,      1.0 },
    { AT(gamma_cE),                    1.2,       1.5 },
    { AT(as_min_beam),                 0.26,      1.0 },
    { AT(as_min_column),               0.1,       0.15 },
    { AT(as_vmin_wall),                0.002,     0.0015 },
    { AT(as_min_beam_lower),           0.0013,    0.0 },
    { AT(as_min_column_lower),         0.002,     0.0 },
    { AT(k_redistribution[0]),         0.44,      0.64 },
    { AT(k_redistribution[1]),         1.25,      0.8 },
    { AT(k_redistribution[2]),         0.54,      0.72 },
    { AT(k_redistribution[3]),         1.25,      0.8 },
    { AT(k_redistribution[4]),         0.7,       0.7 },
    { AT(k_redistribution[5]),         0.8,       0.85 },
    { AT(unlabelled_coefficient),      0.7,       0.8 },
    { AT(c_rd_c),                      0.18,      0.15 },
    { AT(v_min_factor),                0.0525,    0.0 },
    { AT(k1_shear),                    0.15,      0.12 },
    { AT(nu_shear),                    0.6,       0.75 },
    { AT(nu_torsion),                  0.6,       0.75 },
    { AT(c_lrd_c),                     0.15,      0.15 },
    { AT(v_lmin_factor),               0.042,     0.0 },
    { AT(k_l1),                        0.15,      0.12 },
    { AT(nu_l),                        0.5,       0.75 },
    { AT(nu_l_torsion),                0.5,       0.75 },
    { AT(cot_theta_min),               1.0,       0.5773503 },
    { AT(cot_theta_max),               2.5,       3.0 },
    { AT(nu1),                         0.6,       0.75 },
    { AT(nu1_l),                       0.5,       0.75 },
    { AT(alpha_cw),                    1.0,       1.0 },
    { AT(k_flange),                    0.4,       0.0 },
    { AT(rho_w_min_factor),            0.08,      0.16 },
    { AT(cot_theta_f_tension),         1.0,       1.0 },
    { AT(cot_theta_f_compression),     1.2,       1.2 },
    { AT(k_p),                         1.5,       1.0 },
    { AT(k3_crack),                    3.4,       0.0 },
    { AT(k4_crack),                    0.425,     1.0 / 3.6 },
    { AT(k1_fatigue),                  0.85,      1.0 },
    { AT(gamma_F_fat),                 1.0,       1.0 },
    { AT(K_system[0]),                 1.0,       1.0 },
    { AT(K_system[1]),                 1.3,       0.8 },
    { AT(K_system[2]),                 1.5,       0.6 },
    { AT(K_system[3]),                 1.2,       0.7 },
    { AT(K_system[4]),                 0.4,       2.4 },
    { AT(k1_bar_spacing),              1.0,       1.0 },
    { AT(beta1),                       0.15,      0.25 },
    { AT(beta2),                       0.25,      0.25 },
    { AT(theta0_denominator),          200,       200 },
    { AT(gamma_M_fi),                  1.0,       1.0 },
    { AT(conductivity_factor),         0.5,       0.0 },
    { AT(k_fire_hsc),                  1.1,       1.0 },
    { AT(k_m_fire_hsc),                0.95,      1.0 },
    { AT(lambda_lim_factor),           10.78,     16.0 },
    /* EN 1992-2, bridges; in the German set the values of buildings */
    { AT(gamma_c_bridge[0]),           1.5,       1.5 },
    { AT(gamma_c_bridge[1]),           1.5,       1.5 },
    { AT(gamma_c_bridge[2]),           1.5,       1.5 },
    { AT(gamma_c_bridge[3]),           1.2,       1.3 },
    { AT(gamma_s_bridge[0]),           1.15,      1.15 },
    { AT(gamma_s_bridge[1]),           1.15,      1.15 },
    { AT(gamma_s_bridge[2]),           1.15,      1.15 },
    { AT(gamma_s_bridge[3]),           1.0,       1.0 },
    { AT(alpha_cc_bridge),             0.85,      0.85 },
    { AT(alpha_ct_bridge),             1.0,       1.0 },
    { AT(c_rd_c_bridge),               0.18,      0.15 },
    { AT(v_min_factor_bridge),         0.0525,    0.0 },
    { AT(k1_shear_bridge),             0.15,      0.12 },
    { AT(cot_theta_min_bridge),        1.0,       0.5773503 },
    { AT(cot_theta_max_bridge),        2.5,       3.0 },
    { AT(alpha_cw_bridge),             1.0,       1.0 },
    { AT(nu1_bridge),                  0.6,       0.75 },
    { AT(k1_fatigue_bridge),           0.85,      1.0 },
    { AT(as_min_column_bridge),        0.1,       0.15 },
    { AT(as_min_column_lower_bridge),  0.002,     0.0 },
};

// The two sets differ in opt_k2 and opt_k4 alone, 2 against 1. The opt_ fields must be 1 or 2,
// which Check_NAD_EC2_Options tests.
static const Ec2Option EC2_OPTIONS[] = {
    { AT(opt_as_min_beam),           2,  2 },
    { AT(opt_as_min_column),         2,  2 },
    { AT(opt_as_vmin_wall),          2,  2 },
    { AT(opt_k2),                    2,  1 },
    { AT(opt_k4),                    2,  1 },
    { AT(opt_v_min),                 2,  2 },
    { AT(opt_nu_shear),              2,  2 },
    { AT(opt_v_lmin),                2,  2 },
    { AT(opt_nu_l),                  2,  2 },
    { AT(opt_nu1),                   2,  2 },
    { AT(opt_nu1_l),                 2,  2 },
    { AT(opt_rho_w_min),             2,  2 },
    { AT(conductivity_mode),         1,  1 },
    { AT(steel_class_fire),          0,  0 },
    { AT(hsc_class),                 1,  1 },
    { AT(opt_lambda_lim),            2,  2 },
    { AT(opt_as_min_column_bridge),  2,  2 },
    { AT(opt_v_min_bridge),          2,  2 },
    { AT(opt_nu1_bridge),            2,  2 },
};

/* The German set leaves k_stress, r_sup and r_inf as they are. */
static const Ec2EnValue EC2_EN_ONLY[] = {
    { AT(k_stress[0]),  0.6 },
    { AT(k_stress[1]),  0.45 },
    { AT(k_stress[2]),  0.8 },
    { AT(k_stress[3]),  1.0 },
    { AT(k_stress[4]),  0.65 },
    { AT(r_sup[0]),     1.05 },
    { AT(r_sup[1]),     1.10 },
    { AT(r_inf[0]),     0.95 },
    { AT(r_inf[1]),     0.90 },
};

#undef AT

/* Interface between concrete cast at different times, per joint surface
   (verzahnt, rau, glatt, sehr glatt): c, mu and nu. The German values depend
   on the DIN 1045-1 edition in force (2001 or 2008). */
struct JointValues { double c[4], mu[4], nu[4]; };

// One surface is the same element of all three arrays: element 0, verzahnt, has c 0.5, mu 0.9 and
// nu 0.6.
static const JointValues JOINTS_EN = {
    { 0.5, 0.4, 0.2, 0.05 }, { 0.9, 0.7, 0.6, 0.5 }, { 0.6, 0.6, 0.6, 0.6 } };
// Chosen when Get_DIN1045_1_Edition gives a non-zero result. For a rough joint, element 1, c is
// 2.0 and nu 0.75 here against 0.4 and 0.5 in the 2008 set.
static const JointValues JOINTS_DE_2001 = {
    { 2.4, 2.0, 1.4, 0.0 }, { 1.0, 0.7, 0.6, 0.5 }, { 0.75, 0.75, 0.75, 0.75 } };
static const JointValues JOINTS_DE_2008 = {
    { 0.5, 0.4, 0.2, 0.0 }, { 0.9, 0.7, 0.6, 0.5 }, { 0.7, 0.5, 0.2, 0.0 } };

// The elements without an initializer are zero too, so the recommended set has no such addition in
// any class.
static const double DELTA_C_GAMMA_EN[12] = { 0.0 };

// The recommended set covers k_stress, r_sup and r_inf as well. After the German set these hold
// whatever was there before, so a caller that needs them must have them set first.
static void _Fill_Set(NadEc2Params* b, int german)
{
    // Offsets count bytes, hence the char pointer as base; each row then writes through a pointer
    // of the field's own type.
    char* base = reinterpret_cast<char*>(b);
    for (const Ec2Value& v : EC2_VALUES)
        *reinterpret_cast<double*>(base + v.offset) = german ? v.de : v.en;
    for (const Ec2Option& v : EC2_OPTIONS)
        *reinterpret_cast<int*>(base + v.offset) = german ? v.de : v.en;
    if (!german)
        for (const Ec2EnValue& v : EC2_EN_ONLY)
            *reinterpret_cast<double*>(base + v.offset) = v.en;

    // The edition matters for the German set only; for the recommended set the function is not
    // even called.
    const JointValues* joints = !german ? &JOINTS_EN
                              : Get_DIN1045_1_Edition() ? &JOINTS_DE_2001 : &JOINTS_DE_2008;
    // The sizes are those of the target, so each record array must be 4 doubles long, like its
    // source.
    memcpy(b->joint_c, joints->c, sizeof b->joint_c);
    memcpy(b->joint_mu, joints->mu, sizeof b->joint_mu);
    memcpy(b->joint_nu, joints->nu, sizeof b->joint_nu);

    _Fill_Names(b);
    memcpy(b->c_min_dur, german ? C_MIN_DUR_DE : C_MIN_DUR_EN, sizeof b->c_min_dur);
    memcpy(b->delta_c_dur_gamma, german ? DELTA_C_GAMMA_DE : DELTA_C_GAMMA_EN, sizeof b->delta_c_dur_gamma);
}

// Also the starting point of Read_NAD_EC2_Params: fields an older file does not hold begin with
// these values.
void Init_NAD_EC2_Params(NadEc2Params* b)
{
    if (!b)
        return;
    _Fill_Set(b, 0);
    b->na_de_flag = 0;
    // A version of at least 1 is what makes Compare_NAD_EC2_Params look at the values at all.
    b->version = EC2_VERSION;
    b->unlabelled_value_a = 0.0;
    b->unlabelled_value_b = 0.0;
    b->unlabelled_switch = 0;
}

int Init_NAD_EC2_Params_For_Standard(int standard_code, NadEc2Params* b)
{
    if (!b)
        return 0;
    // Codes 4 and 21 take the recommended set; any other code, known or not, takes the German one.
    if (standard_code == 4 || standard_code == 21) {
        Init_NAD_EC2_Params(b);
        return 1;
    }
    _Fill_Set(b, 1);
    // The flag is 0 even with the German values; Set_NAD_EC2_NA_DE_Flag sets it separately.
    b->na_de_flag = 0;
    b->version = EC2_VERSION;
    b->unlabelled_value_a = 0.0;
    b->unlabelled_value_b = 0.0;
    b->unlabelled_switch = 0;
    return 1;
}

void Get_German_NAD_EC2_Params(NadEc2Params* b)
{
    // Static, so the annex is loaded on the first call with a non-null block and later calls copy
    // from memory; a file changed meanwhile is not noticed while the program runs.
    static NadRecord GERMAN;
    static int loaded = 0;
    if (!b)
        return;
    if (!loaded) {
        Init_NAD_EC2_Params(b);
        /* set up with the compiled-in values first, so that a missing
           "Deutschland" file still gives the EN set rather than zeros */
        Setup_NAD_Record(&GERMAN);
        Load_NAD(0, "Deutschland", &GERMAN);
        loaded = 1;
    }
    // The copy leaves the caller's version and its two unlabelled values as they are.
    Copy_NAD_EC2_Params(b, &GERMAN.ec2);
}

// Copies the whole record and then puts back three fields of the target. A target of version 20
// that receives a block read as version 12 stays version 20. na_de_flag and unlabelled_switch do
// come from the source.
void Copy_NAD_EC2_Params(NadEc2Params* dst, const NadEc2Params* src)
{
    if (!dst || !src || dst == src)
        return;
    int version = dst->version;
    double a = dst->unlabelled_value_a;
    double bv = dst->unlabelled_value_b;
    *dst = *src;
    dst->version = version;
    dst->unlabelled_value_a = a;
    dst->unlabelled_value_b = bv;
}

// The values stay as they are until Check_NAD_EC2_Options next runs; with the flag set it forces
// k_fire_hsc and k_m_fire_hsc to 1.0.
void Set_NAD_EC2_NA_DE_Flag(NadEc2Params* b, int flag)
{
    if (b)
        b->na_de_flag = flag;
}

/* ---- file block ------------------------------------------------------ */

void Write_NAD_EC2_Params(FILE* f, const NadEc2Params* b)
{
    if (!f || !b)
        return;
    const double* k = b->k_redistribution;
    // The file holds no field names, so position is all that identifies a value: the order from
    // here to the version number must be that of Read_NAD_EC2_Params, and after it that of
    // _Read_Versioned_Part.
    fprintf(f, " %d %d", b->opt_k2, b->opt_k4);
    fprintf(f, " %d %d", b->opt_as_min_beam, b->opt_v_min);
    fprintf(f, " %d %d", b->opt_nu_shear, b->opt_v_lmin);
    fprintf(f, " %d %d", b->opt_nu_l, b->opt_nu1);
    fprintf(f, " %d %lf", b->opt_rho_w_min, b->delta_c_dev);
    fprintf(f, " %lf %lf", b->delta_c_dur_st, b->delta_c_dur_add);
    fprintf(f, " %lf %lf\n", b->gamma_F_fat, b->alpha_ct);
    fprintf(f, " %lf %lf", b->as_min_beam, b->rho_w_min_factor);
    fprintf(f, " %lf %lf", b->cot_theta_f_tension, b->cot_theta_f_compression);
    fprintf(f, " %lf %lf", k[0], k[1]);
    fprintf(f, " %lf %lf\n", k[2], k[3]);
    fprintf(f, " %lf %lf", k[4], k[5]);
    fprintf(f, " %lf %lf", b->nu_torsion, b->c_rd_c);
    fprintf(f, " %lf %lf", b->v_min_factor, b->k1_shear);
    fprintf(f, " %lf %lf", b->nu_shear, b->c_lrd_c);
    fprintf(f, " %lf %lf\n", b->v_lmin_factor, b->k_l1);
    // %lf writes six decimals, so a cot_theta_min of 0.5773503 becomes 0.577350; the difference of
    // 0.0000003 is far below the 0.0001 that Compare_NAD_EC2_Params allows.
    fprintf(f, " %lf %lf", b->nu_l, b->cot_theta_min);
    fprintf(f, " %lf %lf", b->cot_theta_max, b->unlabelled_value_b);
    fprintf(f, " %lf %lf", b->nu1, b->alpha_cw);
    fprintf(f, " %lf %lf", b->k_flange, b->k1_fatigue);
    fprintf(f, " %lf %lf\n", b->k3_crack, b->k4_crack);
    for (int i = 0; i < 4; i++)
        fprintf(f, " %lf %lf", b->joint_c[i], b->joint_mu[i]);
    fprintf(f, "\n");
    for (int i = 0; i < 12; i++)
        fprintf(f, " %lf", b->c_min_dur[i]);
    fprintf(f, "\n");
    for (int i = 0; i < 12; i++)
        fprintf(f, " %lf", b->delta_c_dur_gamma[i]);
    fprintf(f, "\n");
    // The number stands in the middle of the block, after the part common to the versions. It is
    // the constant and not b->version, because the lines written here follow layout 20 even if the
    // block was read from an older file.
    fprintf(f, " %d\n", EC2_VERSION);
    fprintf(f, " %d %lf %lf\n", b->opt_nu1_l, b->nu1_l, b->unlabelled_value_a);
    fprintf(f, " %d %lf %d %lf\n", b->opt_as_min_column, b->as_min_column, b->opt_as_vmin_wall,
            b->as_vmin_wall);
    // Version 19 has gamma_M_fi right after these values; version 20 has it at the very end, where
    // it is written below.
    fprintf(f, " %d %lf %d\n", b->conductivity_mode, b->conductivity_factor, b->steel_class_fire);
    for (int i = 0; i < 5; i++)
        fprintf(f, " %lf", b->K_system[i]);
    fprintf(f, "\n");
    fprintf(f, " %lf %lf %lf\n", b->alpha_cc, b->alpha_cc_pl, b->alpha_ct_pl);
    fprintf(f, " %lf\n", b->k_p);
    // These eight stand in the order of line15 in _Read_Versioned_Part; an exchange on one side
    // only would load, say, beta2 into k1_bar_spacing without any error.
    fprintf(f, " %lf %lf %lf %lf %lf %lf %lf %lf\n", b->beta1, b->nu_l_torsion, b->k1_bar_spacing,
            b->beta2, b->gamma_c_sls, b->gamma_s_sls, b->as_min_column_lower, b->as_min_beam_lower);
    for (int i = 0; i < 4; i++)
        fprintf(f, " %lf %lf", b->gamma_c[i], b->gamma_s[i]);
    fprintf(f, "\n");
    fprintf(f, " %d %d\n", b->unlabelled_switch, b->na_de_flag);
    for (int i = 0; i < 4; i++)
        fprintf(f, " %lf", b->joint_nu[i]);
    fprintf(f, "\n");
    fprintf(f, " %lf %lf\n", b->alpha_lcc, b->alpha_lct);
    fprintf(f, " %d %lf\n", b->hsc_class, b->k_fire_hsc);
    fprintf(f, " %lf\n", b->gamma_cE);
    fprintf(f, " %lf\n", b->k_m_fire_hsc);
    fprintf(f, " %d %lf\n", b->opt_lambda_lim, b->lambda_lim_factor);
    fprintf(f, " %lf\n", b->unlabelled_coefficient);
    // The order is that of line25 in the reader, which takes these twelve from version 15 on.
    fprintf(f, " %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf\n", b->alpha_cc_bridge,
            b->alpha_ct_bridge, b->c_rd_c_bridge, b->v_min_factor_bridge, b->k1_shear_bridge,
            b->cot_theta_min_bridge, b->cot_theta_max_bridge, b->alpha_cw_bridge, b->nu1_bridge,
            b->k1_fatigue_bridge, b->as_min_column_bridge, b->as_min_column_lower_bridge);
    fprintf(f, " %d %d %d\n", b->opt_as_min_column_bridge, b->opt_v_min_bridge, b->opt_nu1_bridge);
    fprintf(f, " %lf  %lf  %lf  %lf %lf\n", b->k_stress[0], b->k_stress[1], b->k_stress[2],
            b->k_stress[3], b->k_stress[4]);
    for (int i = 0; i < 4; i++)
        fprintf(f, " %lf %lf", b->gamma_c_bridge[i], b->gamma_s_bridge[i]);
    fprintf(f, "\n");
    // Written in pairs of one r_sup and one r_inf, not array by array; the reader takes them the
    // same way.
    fprintf(f, " %lf %lf", b->r_sup[0], b->r_inf[0]);
    fprintf(f, " %lf %lf", b->r_sup[1], b->r_inf[1]);
    fprintf(f, "\n");
    fprintf(f, " %lf", b->theta0_denominator);
    fprintf(f, " %lf\n", b->gamma_M_fi);
}

/* Reads count doubles; the number of items converted. */
static int _Read_Doubles(FILE* f, double* const* v, int count)
{
    // Stops at the first failure and returns its index, which equals the number read: if the third
    // of 8 fails, the result is 2 and the first two targets hold their new values.
    for (int i = 0; i < count; i++)
        if (Read_Values(f, "%lf", v[i]) != 1)
            return i;
    return count;
}

// Leaves the calling function as soon as a read gives another count than n, and returns that
// count, with a negative result turned into 0. With two numbers expected and one found, the caller
// returns 1. The do-while form makes it a single statement, which its use between if and else
// needs.
#define READ_OR_STOP(expr, n) do { int _r = (expr); if (_r != (n)) return _r < 0 ? 0 : _r; } while (0)

/* Everything the block's versions hold after the version number. */
static int _Read_Versioned_Part(FILE* f, NadEc2Params* b, int v)
{
    double skip;
    // The parts are cumulative: version 8 passes the tests up to v >= 8 and ends there, and the
    // fields of later versions keep what Init_NAD_EC2_Params gave them. The order of the tests is
    // the order in the file and cannot be changed.
    if (v >= 1) {
        READ_OR_STOP(Read_Values(f, "%d%lf", &b->opt_nu1_l, &b->nu1_l), 2);
        // Version 12 has a token here that is skipped, so unlabelled_value_a keeps 0.0. A
        // suppressed conversion is not counted, hence the expected 0.
        if (v == 12)
            READ_OR_STOP(Read_Values(f, "%*s") , 0);
        else
            READ_OR_STOP(Read_Values(f, "%lf", &b->unlabelled_value_a), 1);
    }
    if (v >= 2)
        READ_OR_STOP(Read_Values(f, "%d%lf%d%lf", &b->opt_as_min_column, &b->as_min_column,
                            &b->opt_as_vmin_wall, &b->as_vmin_wall), 4);
    if (v >= 3) {
        READ_OR_STOP(Read_Values(f, "%d%lf%d", &b->conductivity_mode, &b->conductivity_factor,
                            &b->steel_class_fire), 3);
        // Only version 19 holds gamma_M_fi at this place. Check_NAD_EC2_Options later sets it to
        // 1.0 anyway, but the number must be consumed to keep the following reads in step.
        if (v == 19)
            READ_OR_STOP(Read_Values(f, "%lf", &b->gamma_M_fi), 1);
    }
    if (v >= 4)
        READ_OR_STOP(Read_Values(f, "%lf%lf%lf%lf%lf", &b->K_system[0], &b->K_system[1], &b->K_system[2],
                            &b->K_system[3], &b->K_system[4]), 5);
    if (v >= 5)
        READ_OR_STOP(Read_Values(f, "%lf%lf%lf", &b->alpha_cc, &b->alpha_cc_pl, &b->alpha_ct_pl), 3);
    if (v >= 6)
        READ_OR_STOP(Read_Values(f, "%lf", &b->k_p), 1);
    if (v >= 7) {
        if (v == 12) {
            /* version 12 holds two further tokens where the SLS factors stand */
            READ_OR_STOP(Read_Values(f, "%lf%lf%lf%lf", &b->beta1, &b->nu_l_torsion, &b->k1_bar_spacing,
                                &b->beta2), 4);
            // Skipping the two tokens leaves the SLS factors at their initial 1.0, which
            // _Carry_Forward sets for version 12 as well.
            READ_OR_STOP(Read_Values(f, "%*s"), 0);
            READ_OR_STOP(Read_Values(f, "%*s"), 0);
            READ_OR_STOP(Read_Values(f, "%lf%lf", &b->as_min_column_lower, &b->as_min_beam_lower), 2);
        } else {
            double* line15[8] = { &b->beta1, &b->nu_l_torsion, &b->k1_bar_spacing, &b->beta2,
                                  &b->gamma_c_sls, &b->gamma_s_sls, &b->as_min_column_lower,
                                  &b->as_min_beam_lower };
            READ_OR_STOP(_Read_Doubles(f, line15, 8), 8);
        }
        for (int i = 0; i < 4; i++)
            READ_OR_STOP(Read_Values(f, "%lf%lf", &b->gamma_c[i], &b->gamma_s[i]), 2);
        READ_OR_STOP(Read_Values(f, "%d%d", &b->unlabelled_switch, &b->na_de_flag), 2);
        READ_OR_STOP(Read_Values(f, "%lf%lf%lf%lf", &b->joint_nu[0], &b->joint_nu[1], &b->joint_nu[2],
                            &b->joint_nu[3]), 4);
        READ_OR_STOP(Read_Values(f, "%lf%lf", &b->alpha_lcc, &b->alpha_lct), 2);
    }
    if (v >= 8)
        READ_OR_STOP(Read_Values(f, "%d%lf", &b->hsc_class, &b->k_fire_hsc), 2);
    if (v >= 9)
        READ_OR_STOP(Read_Values(f, "%lf", &b->gamma_cE), 1);
    if (v >= 10)
        READ_OR_STOP(Read_Values(f, "%lf", &b->k_m_fire_hsc), 1);
    if (v >= 11)
        READ_OR_STOP(Read_Values(f, "%d%lf", &b->opt_lambda_lim, &b->lambda_lim_factor), 2);
    if (v >= 12)
        READ_OR_STOP(Read_Values(f, "%lf", &b->unlabelled_coefficient), 1);
    // Versions 13 and 14 add no fields after those of version 12, so the tests go from 12 to 15.
    if (v >= 15) {
        double* line25[12] = { &b->alpha_cc_bridge, &b->alpha_ct_bridge, &b->c_rd_c_bridge,
                               &b->v_min_factor_bridge, &b->k1_shear_bridge, &b->cot_theta_min_bridge,
                               &b->cot_theta_max_bridge, &b->alpha_cw_bridge, &b->nu1_bridge,
                               &b->k1_fatigue_bridge, &b->as_min_column_bridge,
                               &b->as_min_column_lower_bridge };
        READ_OR_STOP(_Read_Doubles(f, line25, 12), 12);
        READ_OR_STOP(Read_Values(f, "%d%d%d", &b->opt_as_min_column_bridge, &b->opt_v_min_bridge,
                            &b->opt_nu1_bridge), 3);
    }
    if (v >= 16)
        READ_OR_STOP(Read_Values(f, "%lf%lf%lf%lf%lf", &b->k_stress[0], &b->k_stress[1], &b->k_stress[2],
                            &b->k_stress[3], &b->k_stress[4]), 5);
    if (v >= 17) {
        for (int i = 0; i < 4; i++)
            READ_OR_STOP(Read_Values(f, "%lf%lf", &b->gamma_c_bridge[i], &b->gamma_s_bridge[i]), 2);
        READ_OR_STOP(Read_Values(f, "%lf%lf", &b->r_sup[0], &b->r_inf[0]), 2);
        READ_OR_STOP(Read_Values(f, "%lf%lf", &b->r_sup[1], &b->r_inf[1]), 2);
    }
    if (v >= 18)
        READ_OR_STOP(Read_Values(f, "%lf", &b->theta0_denominator), 1);
    if (v >= 20)
        READ_OR_STOP(Read_Values(f, "%lf", &b->gamma_M_fi), 1);
    (void)skip;
    // Negative, because a result from 0 up means that a read stopped early.
    return -1;          /* complete */
}

static void _Set4(double* a, double v0, double v1, double v2, double v3)
{
    a[0] = v0; a[1] = v1; a[2] = v2; a[3] = v3;
}

static void _Set5(double* a, double v0, double v1, double v2, double v3, double v4)
{
    a[0] = v0; a[1] = v1; a[2] = v2; a[3] = v3; a[4] = v4;
}

/* Older versions carried forward to the current meaning of the fields. */
static void _Carry_Forward(NadEc2Params* b, int v)
{
    // Comes first because later steps branch on the flag: a file older than version 7 holds none
    // and so takes the branches without it.
    if (v < 7)
        b->na_de_flag = 0;
    if (v <= 6) {
        // A stored 0.035 becomes 0.035 x 1.5 = 0.0525, the value of the recommended set. The
        // product is formed in place, so a second run on the same block would apply the factor
        // twice.
        b->v_min_factor *= 1.5;         /* older files store it without γc */
        // nu_torsion is in the head of these files but is replaced all the same; nu_l_torsion came
        // with version 7 and has no value of its own here.
        b->nu_torsion = b->nu_shear;
        b->nu_l_torsion = b->nu_l;
    }
    // Whatever versions 7 to 13 stored for these two is replaced by 1.0.
    if (v <= 13) {
        b->gamma_c_sls = 1.0;
        b->gamma_s_sls = 1.0;
    }
    // Without the flag, the bridge values from Init_NAD_EC2_Params stay. With it they are
    // replaced, for example cot_theta_max_bridge 2.5 by 1.75 and opt_nu1_bridge 2 by 1.
    if (v <= 14 && b->na_de_flag) {
        b->alpha_cc_bridge = 0.85;
        b->alpha_ct_bridge = 1.0;
        b->c_rd_c_bridge = 0.15;
        b->v_min_factor_bridge = 0.0525;
        b->k1_shear_bridge = 0.12;
        b->cot_theta_min_bridge = 1.0;
        b->cot_theta_max_bridge = 1.75;
        b->alpha_cw_bridge = 1.0;
        b->nu1_bridge = 0.75;
        b->k1_fatigue_bridge = 1.0;
        b->as_min_column_bridge = 0.15;
        b->as_min_column_lower_bridge = 0.003;
        b->opt_as_min_column_bridge = 2;
        b->opt_v_min_bridge = 2;
        b->opt_nu1_bridge = 1;
    }
    if (v <= 15 && b->na_de_flag)
        _Set5(b->k_stress, 0.6, 0.45, 0.8, 1.0, 0.65);
    // The branches differ in the fourth concrete factor, 1.3 against 1.2, and in r_sup and r_inf:
    // without the flag these become 1.0, in place of the 1.05, 1.10, 0.95 and 0.90 of the
    // recommended set.
    if (v <= 16) {
        if (b->na_de_flag) {
            _Set4(b->gamma_c_bridge, 1.5, 1.5, 1.5, 1.3);
            _Set4(b->gamma_s_bridge, 1.15, 1.15, 1.15, 1.0);
            b->r_sup[0] = 1.05;
            b->r_sup[1] = 1.10;
            b->r_inf[0] = 0.95;
            b->r_inf[1] = 0.90;
        } else {
            _Set4(b->gamma_c_bridge, 1.5, 1.5, 1.5, 1.2);
            _Set4(b->gamma_s_bridge, 1.15, 1.15, 1.15, 1.0);
            b->r_sup[0] = b->r_sup[1] = 1.0;
            b->r_inf[0] = b->r_inf[1] = 1.0;
        }
    }
}

// On an early stop the function returns at once: fields read so far stay in the block, and neither
// the carry-forward nor the option check runs. After a complete read the result is the number of
// invalid options, which are counted but not repaired.
int Read_NAD_EC2_Params(FILE* f, NadEc2Params* b)
{
    static char SCRATCH[512];
    if (!f || !b)
        return 0;
    Init_NAD_EC2_Params(b);
    double* k = b->k_redistribution;

    READ_OR_STOP(Read_Values(f, "%d%d", &b->opt_k2, &b->opt_k4), 2);
    READ_OR_STOP(Read_Values(f, "%d%d", &b->opt_as_min_beam, &b->opt_v_min), 2);
    READ_OR_STOP(Read_Values(f, "%d%d", &b->opt_nu_shear, &b->opt_v_lmin), 2);
    READ_OR_STOP(Read_Values(f, "%d%d", &b->opt_nu_l, &b->opt_nu1), 2);
    READ_OR_STOP(Read_Values(f, "%d%lf", &b->opt_rho_w_min, &b->delta_c_dev), 2);
    READ_OR_STOP(Read_Values(f, "%lf%lf", &b->delta_c_dur_st, &b->delta_c_dur_add), 2);
    READ_OR_STOP(Read_Values(f, "%lf%lf", &b->gamma_F_fat, &b->alpha_ct), 2);
    READ_OR_STOP(Read_Values(f, "%lf%lf", &b->as_min_beam, &b->rho_w_min_factor), 2);
    READ_OR_STOP(Read_Values(f, "%lf%lf", &b->cot_theta_f_tension, &b->cot_theta_f_compression), 2);
    READ_OR_STOP(Read_Values(f, "%lf%lf", &k[0], &k[1]), 2);
    READ_OR_STOP(Read_Values(f, "%lf%lf", &k[2], &k[3]), 2);
    READ_OR_STOP(Read_Values(f, "%lf%lf", &k[4], &k[5]), 2);
    READ_OR_STOP(Read_Values(f, "%lf%lf", &b->nu_torsion, &b->c_rd_c), 2);
    READ_OR_STOP(Read_Values(f, "%lf%lf", &b->v_min_factor, &b->k1_shear), 2);
    READ_OR_STOP(Read_Values(f, "%lf%lf", &b->nu_shear, &b->c_lrd_c), 2);
    READ_OR_STOP(Read_Values(f, "%lf%lf", &b->v_lmin_factor, &b->k_l1), 2);
    READ_OR_STOP(Read_Values(f, "%lf%lf", &b->nu_l, &b->cot_theta_min), 2);
    READ_OR_STOP(Read_Values(f, "%lf", &b->cot_theta_max), 1);
    // Taken as text because the version, which decides whether this token is converted, comes only
    // later. At most 511 characters and the terminator fill SCRATCH.
    READ_OR_STOP(Read_Values(f, "%511s", SCRATCH), 1);
    READ_OR_STOP(Read_Values(f, "%lf%lf", &b->nu1, &b->alpha_cw), 2);
    READ_OR_STOP(Read_Values(f, "%lf%lf", &b->k_flange, &b->k1_fatigue), 2);
    READ_OR_STOP(Read_Values(f, "%lf%lf", &b->k3_crack, &b->k4_crack), 2);
    for (int i = 0; i < 4; i++)
        READ_OR_STOP(Read_Values(f, "%lf%lf", &b->joint_c[i], &b->joint_mu[i]), 2);
    for (int i = 0; i < 12; i++)
        READ_OR_STOP(Read_Values(f, "%lf", &b->c_min_dur[i]), 1);
    for (int i = 0; i < 12; i++)
        READ_OR_STOP(Read_Values(f, "%lf", &b->delta_c_dur_gamma[i]), 1);

    int v = 0;
    READ_OR_STOP(Read_Values(f, "%d", &v), 1);
    // In version 12 the token is left unconverted, and unlabelled_value_b keeps 0.0.
    if (v != 12)
        READ_OR_STOP(Scan_Values(SCRATCH, "%lf", &b->unlabelled_value_b), 1);
    // A file of version 0 ends with the head; one above 20 is read like version 20.
    if (v > 0) {
        int r = _Read_Versioned_Part(f, b, v);
        if (r >= 0)
            return r;
    }
    _Carry_Forward(b, v);
    // The version of the file is kept, not 20, although older values have been carried forward; a
    // version below 1 keeps the block out of comparisons.
    b->version = v;
    return Check_NAD_EC2_Options(b, 0);
}

/* ---- compare and option check --------------------------------------- */

static int _Differs(double a, double b)
{
    // The tolerance is absolute, so 0.85 and 0.85005 count as equal.
    return fabs(a - b) > 0.0001;
}

int Compare_NAD_EC2_Params(const NadEc2Params* a, const NadEc2Params* b)
{
    if (!a || !b)
        return 1;
    // A block with a version below 1 counts as equal to any other, whatever its flags and values.
    if (a->version < 1 || b->version < 1)
        return 0;
    if (a->na_de_flag != b->na_de_flag || a->unlabelled_switch != b->unlabelled_switch)
        return 1;
    /* the int options, opt_as_min_beam .. opt_nu1_bridge, stand together */
    const int* ia = &a->opt_as_min_beam;
    const int* ib = &b->opt_as_min_beam;
    // The distance between the first and last member plus 1: places 0 to 3 give 3 + 1 = 4. The
    // loop relies on nothing but ints lying between the two; a double added there would be
    // compared as pieces of ints.
    int n_int = (int)(&a->opt_nu1_bridge - &a->opt_as_min_beam) + 1;
    for (int i = 0; i < n_int; i++)
        if (ia[i] != ib[i])
            return 1;
    /* every double from c_min_dur to r_inf */
    const double* da = a->c_min_dur;
    const double* db = b->c_min_dur;
    // The same count for the doubles, compared with the tolerance. A field moved out of this range
    // in the record would no longer be compared here.
    int n_dbl = (int)(&a->r_inf[1] - &a->c_min_dur[0]) + 1;
    for (int i = 0; i < n_dbl; i++)
        if (_Differs(da[i], db[i]))
            return 1;
    return 0;
}

static int _Check_Option(int* opt, int repair)
{
    // An invalid option counts even when it is repaired, so the total tells how many were invalid
    // before the call.
    if (*opt == 1 || *opt == 2)
        return 0;
    if (repair)
        *opt = 2;
    return 1;
}

int Check_NAD_EC2_Options(NadEc2Params* b, int repair)
{
    if (!b)
        return 0;
    // These assignments happen even when repair is 0, so a mere check can change the block; after
    // a complete read gamma_M_fi is 1.0 whatever the file held.
    b->gamma_M_fi = 1.0;
    if (b->na_de_flag) {
        b->k_fire_hsc = 1.0;
        b->k_m_fire_hsc = 1.0;
    }
    // Addresses instead of values, so that _Check_Option can repair the fields in place.
    int* forms[] = { &b->opt_as_min_beam, &b->opt_as_min_column, &b->opt_as_vmin_wall, &b->opt_k2,
                     &b->opt_k4, &b->opt_v_min, &b->opt_nu_shear, &b->opt_v_lmin, &b->opt_nu_l,
                     &b->opt_nu1, &b->opt_nu1_l, &b->opt_rho_w_min, &b->opt_lambda_lim,
                     &b->opt_as_min_column_bridge, &b->opt_v_min_bridge, &b->opt_nu1_bridge };
    int invalid = 0;
    for (int* opt : forms)
        invalid += _Check_Option(opt, repair);
    if (b->steel_class_fire != 0 && b->steel_class_fire != 1) {
        invalid++;
        if (repair) b->steel_class_fire = 0;
    }
    // With opt_k2 = 5 and hsc_class = 0 as the only invalid fields the result is 2; with repair
    // they become 2 and 1, and a second call gives 0.
    if (b->hsc_class < 1 || b->hsc_class > 3) {
        invalid++;
        if (repair) b->hsc_class = 1;
    }
    // The repaired value is 1, while a freshly set up block starts with 0.
    if (b->unlabelled_switch < 0 || b->unlabelled_switch > 2) {
        invalid++;
        if (repair) b->unlabelled_switch = 1;
    }
    return invalid;
}
