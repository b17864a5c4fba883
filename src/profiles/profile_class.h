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

#endif
