/* The profile section routine: one section header with its key text and
   shape parameters becomes the computed section of the thin-walled engine
   with its unit-stress table; the last section is cached under its key. */
#ifndef PROFILES_PROFILE_SECTION_H
#define PROFILES_PROFILE_SECTION_H

#include <cstdio>

enum {
    SHAPE_CODE_NONE = -1,
    SHAPE_CODE_TABLE = 0,
    SHAPE_CODE_IMPORTED = 99,
    SECTION_KEY_TEXT = 40,
    SECTION_MESSAGE_SIZE = 512
};

struct SectionHeader {
    int  grade_id;
    int  record_no;             /* table profiles, else 0 */
    int  shape_code;            /* -1 none, 0 table, 1-13 shape, 99 imported */
    int  setting[3];            /* carried */
    char key_text[SECTION_KEY_TEXT + 1];
};

/* Messages of a call, each " %s\n", appended while there is room. */
struct SectionMessages {
    char text[SECTION_MESSAGE_SIZE];
};

extern int PROFILE_VALUE_MASK;
extern int PROFILE_STRESS_MODE;
/* The first leading value of the ready section's stress table (I_y, cm⁴). */
extern double PROFILE_LEADING_VALUE;

/* Name and values (36, the rest cleared) of a parametrised standard shape;
   null for a shape without a name. */
const char* Describe_Standard_Shape(int shape, const float* f, float* values);

/* 0 when the section is ready, a positive value when it is not. position:
   shift y, shift z (cm), angle (radians), or null. params: f0..f7 (cm). */
int  Calc_Profile_Section(const double* position, const SectionHeader* header, const char* key_text,
                          const float* params, int mode, FILE* section_file, SectionMessages* messages);
int  Calc_Profile_Section_Header(const SectionHeader* header, const char* key_text,
                                 const float* params, int mode, FILE* section_file,
                                 SectionMessages* messages);
void Reset_Profile_Results();

/* Results of the last stress evaluation (kN/cm²). */
struct SectionStressResults {
    int    count;
    double sigma[1100 * 3], tau[1100 * 3], sigma_v[1100 * 3];
    double sigma_min, sigma_max, tau_min, tau_max, sv_min, sv_max;
    int    i_sigma_min, i_sigma_max, i_tau_min, i_tau_max, i_sv_min, i_sv_max;
    double sigma_abs, tau_abs, sv_abs;
    int    i_sigma_abs, i_tau_abs, i_sv_abs;
};
extern SectionStressResults PROFILE_STRESS_RESULTS;

#endif
