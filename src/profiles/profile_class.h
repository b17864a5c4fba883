#ifndef PROFILES_PROFILE_CLASS_H
#define PROFILES_PROFILE_CLASS_H
/* Cross-section class of compression parts by their width-to-thickness
   ratio (EN 1993-1-1 Table 5.2 in the value set of the current edition,
   EN 1999-1-1 Table 6.2 for aluminium), the class of plates and stiffeners
   of the joint components, and the profile-table type of a profile name. */
#include "material/steel_material.h"
#include "profiles/profile.h"
#include "stahl_ec3/textout.h"

/* Support of a compression part. */
enum {
    PART_INTERNAL = 0,                  /* supported on both edges */
    PART_OUTSTAND = 1,                  /* supported on one edge */
    PART_CIRCULAR_HOLLOW = 2,           /* ratio d/t */
    PART_ANGLE_CONDITION_1 = 3,         /* angles in compression: h/t */
    PART_ANGLE_CONDITION_2 = 4          /* angles in compression: (b + h)/2t */
};

/* α at or above this value means uniform compression. */
#define UNIFORM_COMPRESSION 1000.0

/* Class 1-4 of one part, 0 when not classified. alpha: compressed fraction
   of c (negative for an outstand with its tip in tension); sigma_com_Ed in
   N/mm² raises the class-3 limit (steel); utilisation_class 1-3 selects the
   limit that *utilisation refers to. Writes no line end. */
int Classify_Compression_Part(const SteelMaterial* material, int part_kind, int unwelded, double c_t, double alpha,
                              double sigma_com_Ed, double gamma_M0, int utilisation_class, double* utilisation,
                              PrintStream* stream, int detail, const char* label);

/* Class of a plate part b × t under the compression force F (N); 0 when
   t or b is missing. */
int Classify_Plate(int part_kind, double b, double t, const SteelMaterial* material, double F, double gamma_M0,
                   PrintStream* stream, int detail);

/* Stiffeners of outstand c and thickness t under F: 1 when they are of
   class 4, else 0; writes the condition line. */
int Classify_Stiffeners(double c, double t, const SteelMaterial* material, double F, double gamma_M0,
                        PrintStream* stream, int detail);

/* Free outstand (min(b_fo, b_fu) - t_w)/2 of the narrower flange, at least 0. */
double Get_Flange_Outstand(const ProfileRecord* profile);

/* 1 when a flange of a parametrised I, H, DIL, S or W profile is too narrow
   for an outstand of t_w beside its root radius or weld. */
int Has_Short_Flange_Outstand(const ProfileRecord* profile);

/* Profile-table type 0-13 and profile class 0-12 (-1 unknown) of a name. */
int Get_Profile_Table_Type(const char* name);
int Get_Profile_Class(const char* name);

/* Stress distribution over the plate parts of a profile under N
   (compression positive, N), M_y and M_z (N·mm): α of the top and bottom
   flange (or the single flange or leg; null: skipped) and of the main part
   (web, leg 1 or the only part), and their largest compression stress as a
   positive value. All outputs are set to 0 first. */
void Calc_Stress_Ratio_Psi(const ProfileRecord* p, double* alpha1, double* alpha2, double N, double M_y, double M_z,
                           double* alpha_main, double* sigma1, double* sigma2, double* sigma_main, PrintStream* stream);

/* Class 1-4 of the profile under N, M_y, M_z; 0 when there is nothing to
   classify, -1 for type 0 and unknown types (outputs untouched). no_raise:
   no raise of the class-3 limits; standard_E: ε with E = 210000. The classes
   of the top flange, bottom flange and web (0: no such part) and the largest
   c/t utilisation for utilisation_class 1-3 go to the out-values. */
int Classify_Profile(const ProfileRecord* p, double N, double M_y, double M_z, double gamma_M0, int no_raise,
                     int standard_E, int* class_top, int* class_bottom, int* class_web, int utilisation_class,
                     double* U_ct, PrintStream* s, int detail, const char* label);

/* Verdicts for a verification method: 0 "Elastisch-Elastisch" (class 3
   allowed), positive "Elastisch-Plastisch" (class 2); a negative method or a
   profile of source 2 gives 0 at once. */
double Get_Profile_Ct_Utilisation(const ProfileRecord* p, int method, double N, double M_y, double M_z,
                                  double gamma_M0, int no_raise, int standard_E, PrintStream* s, int detail);
int Check_Profile_Class_For_Method(const ProfileRecord* p, int method, double N, double M_y, double M_z,
                                   double gamma_M0, int no_raise, int standard_E, PrintStream* s, int detail);
int Check_Profile_Plate_Buckling(const ProfileRecord* p, int method, double N, double M_y, double M_z,
                                 double gamma_M0, PrintStream* s, int detail);
int Check_Web_Plate_Buckling(const ProfileRecord* p, int method, double N, double M_y, double M_z, double gamma_M0,
                             PrintStream* s, int detail);
/* 1 when the web plate h_p x t_p needs a shear-buckling check. */
int Check_Shear_Buckling(double h_p, double t_p, double f_y, double E, PrintStream* s, int detail);

#endif
