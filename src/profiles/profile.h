/* Cross-section profile of a member (column, beam, cleat, bracket), embedded
   by value in the component records: the input that defines it and the
   section values derived from it. Lengths in mm, areas mm², second moments
   and I_T mm⁴, I_w mm⁶, moduli mm³. */
#ifndef PROFILES_PROFILE_H
#define PROFILES_PROFILE_H

#include <cstdio>
#include "material/steel_material.h"
#include "stahl_ec3/textout.h"

enum {
    SOURCE_PARAMETRIC = 0,      /* described by its dimensions */
    SOURCE_MANAGER    = 1,      /* chosen by name from the profile data */
    SOURCE_NONE       = 2       /* no profile */
};

enum {
    PROFILE_DEFAULT     = 0,
    PROFILE_FLAT        = 1,
    PROFILE_ROUND_BAR   = 2,
    PROFILE_ANGLE       = 3,
    PROFILE_I           = 4,
    PROFILE_H           = 5,
    PROFILE_C           = 6,
    PROFILE_DIL         = 7,
    PROFILE_RECTANGLE   = 8,
    PROFILE_TUBE        = 9,
    PROFILE_S           = 10,
    PROFILE_T           = 11,
    PROFILE_U           = 12,
    PROFILE_W           = 13,
    PROFILE_Z           = 14,
    PROFILE_HALF_I      = 15,
    PROFILE_BOX         = 16,
    PROFILE_TRAPEZOID   = 17,
    PROFILE_TYPE_COUNT  = 18
};

const int PROFILE_BLOCK_VERSION = 11;
enum { PROFILE_NAME_SIZE = 40 };

struct ProfileRecord {
    int    source;
    int    type;
    double h;
    double t_w;
    double b_fo;
    double t_fo;
    double b_fu;
    double t_fu;
    double b_uo;                /* flange overhang beyond each web, box section */
    double b_uu;
    int    rolled;              /* 1 rolled, 0 welded */
    double r_o;                 /* root radius at the top flange */
    double r_u;
    double r_2o;                /* second radius: flange toe, inner corner, toe of angle leg 1 */
    double r_2u;
    double a_o;                 /* weld throat web to top flange */
    double a_u;
    int    weld_kind_o;         /* 0 fillet weld, non-zero full penetration */
    int    weld_kind_u;
    int    hot_formed;          /* hollow sections: 1 hot-finished */
    /* computed */
    double d_w;
    double c_fo;
    double c_fu;
    double A_vy;
    double A_vz;
    double A;
    double U;
    double y_s;                 /* from the top-left corner, y to the left: negative */
    double z_s;                 /* below the top edge */
    double y_M;
    double z_M;
    double I_y;
    double I_z;
    double I_yz;
    double I_T;
    double I_w;
    double alpha;               /* principal-axis angle, degrees */
    double W_pl_y;
    double W_pl_z;
    int    doubly_symmetric;
    int    new_manager;
    SteelMaterial material;
    char   name[PROFILE_NAME_SIZE];
    /* 1: a manager profile whose name the profile data lack, read with the
       values stored beside the name; shown and computed as a parametrised
       profile, written back as the manager profile it was read as */
    int    unlisted;
    /* 1: a manager profile read by its name: its type and rolled switch
       come from the name (a type its name does not fit, a flat bar named
       HE280A, is said in the print list), and the file gets back the type
       and switch it stored (stored_type, stored_rolled); only a profile
       chosen anew on the page replaces them */
    int    from_name;
    int    stored_type;
    int    stored_rolled;
    /* the name's bytes as the file stores them (blanks for '~', a name
       stored without trailing blanks without them); the writer writes them
       back while the name is that name, so that only a name the user
       changes is written anew */
    char   stored_name[PROFILE_NAME_SIZE];
    /* 1: a profile of the new manager read where that manager is missing:
       shown and computed parametrised, and written back as the manager
       profile while its class, switch and dimensions are the ones read
       (read_input); a profile the user changes is written as it is now */
    int    manager_missing;
    double read_input[8];
};

/* Names of the type codes, blank-padded to 10, and the profile-manager
   class letters a type may be chosen from ("-" none). */
extern const char* const PROFILE_TYPE_NAMES[PROFILE_TYPE_COUNT];
extern const char* const PROFILE_CLASS_LETTERS[PROFILE_TYPE_COUNT];

/* Record helpers. */
void   Get_Profile_Corner_Sizes(const ProfileRecord* p, double* top, double* bottom,
                                double* second_top, double* second_bottom);
double Get_Profile_Web_Inclination(const ProfileRecord* p);
double Get_Profile_Max_Thickness(const ProfileRecord* p);
double Get_Profile_Min_Thickness(const ProfileRecord* p);
int    Compare_Profile(const ProfileRecord* a, const ProfileRecord* b);
/* 1 when the record describes a profile to take values from: a type, and
   for a manager profile a name; 0 for none chosen yet. */
int    Profile_Chosen(const ProfileRecord* p);
/* Where a profile that is not chosen lacks its choice, as the offset of
   the field in ProfileRecord that a check's note stands under: the road
   (source) when none is taken, the class (type) on the parametrised road,
   the name on the manager's; -1 for a chosen profile. */
long   Profile_Unchosen_Field(const ProfileRecord* p);
void   Profile_Make_Symmetric(ProfileRecord* p);

/* Whole-record operations and the file block. */
int    Profile_Init(ProfileRecord* p);
int    Profile_Copy(const ProfileRecord* source, ProfileRecord* destination);
int    Profile_Write(FILE* file, ProfileRecord* p);
int    Profile_Read(FILE* file, ProfileRecord* p);
/* A less n holes of diameter d in the thickness t (an angle: of one leg). */
double Calc_Net_Profile_Area(const ProfileRecord* p, int leg, int n, double d, double t);

/* Closed forms on the completed dimensions. */
double Calc_Profile_Clear_Flange_Width(const ProfileRecord* p, int top);
double Calc_Profile_Area(const ProfileRecord* p);
double Calc_Profile_Shear_Area_Z(const ProfileRecord* p);
double Calc_Profile_Inertia_Y(const ProfileRecord* p);
void   Trapezoid_Section_Values(double height, double top, double bottom, double* area,
                                double* I_horizontal, double* z_centroid, double* I_vertical);
/* Fills d_w, c_fo, c_fu, A, U, z_s, y_s, I_y, I_z, I_yz, A_vz, A_vy and
   doubly_symmetric; values the closed forms leave to the thin-walled
   engine keep what the record holds. */
void   Profile_Closed_Form_Values(ProfileRecord* p);

/* Validation and section values: completes and checks the dimensions by
   type, applies the weld and hollow-section rules and fills every computed
   field. 0 usable (or nothing to do), 1 error. The prefix starts every line
   written and every message shown (null: empty). */
int    Profile_Compute(ProfileRecord* p, PrintStream* stream, int message_flag, const char* prefix);
/* The same, its refusal of the profile (no name, a description no section
   fits) an input error of the caller's record, the profile at offset field
   in it: noted under the profile's name or class, which the profile block
   of the page shows. */
int    Profile_Compute_Noted(ProfileRecord* p, PrintStream* stream, int message_flag, const char* prefix,
                             long field);
void   Normalize_Profile_Name(char* name);
int    Profile_Type_Matches(int type, int required);
double Trapezoid_Area(double height, double top, double bottom);

/* Stiffeners, openings and stress points of a profile model; the plain
   profile passes none. */
struct StiffenerGroup;
struct OpeningGroup;
struct ProfileStressPoint {
    int    id;                  /* negative: not in use */
    int    plate_flags;         /* 0x80 web, 0x20 top flange, 0x40 bottom flange */
    int    line;                /* model line found for the point, 0 none */
    double y, z;                /* mm, model coordinates */
    double sigma, tau, sigma_v; /* N/mm² */
};

/* Centre-line model of the record in the thin-walled engine (cm); the
   mirror flag puts an angle's vertical leg on the -y side. */
void   Build_Profile_Dwqb_Model(const ProfileRecord* p, const StiffenerGroup* stiffeners,
                                const OpeningGroup* openings, int mirror, int point_count,
                                ProfileStressPoint* points);
/* One line of kind 0 with its nine parameters in mm: thickness at start and
   end, rise, two end angles, fillet radii start+, start-, end+, end-. */
void   Add_Plate_Line(int id, int from, int to, const double par_mm[9]);

/* Section values from the engine (A, y_s, z_s, y_M, z_M, I_y, I_z, I_yz,
   I_T, I_w, alpha and, while switched on, the plastic moduli). 0 computed,
   else the engine's status or 1. */
int    Calc_Profile_Dwqb_Values(ProfileRecord* p, const StiffenerGroup* stiffeners,
                                const OpeningGroup* openings, int mirror, int point_count,
                                ProfileStressPoint* points);
extern int Plastic_Moduli_Switch;
void   Enable_Plastic_Moduli(int flag);
/* Torsion constant of a solid rectangle a x b (either order); W_T, when
   asked for, receives its torsional section modulus. */
double Calc_Rectangle_Torsion_Coefficient(double a, double b, double* W_T);

/* Profile manager: availability of the new manager, decided once per run. */
struct ManagerProfile;
struct ProfileDbRecord;
struct ProfileNameSlot {
    char name[PROFILE_NAME_SIZE];
    ManagerProfile* manager_profile;
    ProfileDbRecord* db_record;
};
void   Enable_New_Profile_Manager();
int    Is_New_Profile_Manager_Available();
int    Profile_Manager_Available(ProfileNameSlot* slot);
int    Is_Section_Modeller_Available();
/* The manager's default name (blanks sent as '~') and class letters. */
void   Set_Profile_Manager_Default(const char* name);
void   Set_Profile_Manager_Filter(const char* letters);
/* Starts the profile manager and waits for it; the chosen name (trimmed,
   valid until the next call) or null. Mode 0 only starts the old one. */
const char* Run_Profile_Manager(int mode);

/* Manager profiles: a name resolved into the slot, its data copied into a
   record (cm to mm), its fit to a wanted type (0: chosen from the name). */
int    Set_Profile_Name(ProfileNameSlot* slot, const char* name);
void   Fill_Profile_From_Manager(ProfileNameSlot* slot, ProfileRecord* p);
int    Match_Manager_Profile_Type(const char* name, int* type);
/* 1 when a profile read by its name stored a type the name does not fit
   (type 0 takes the name's type and fits every name). */
int    Profile_Type_Not_Its_Name(const ProfileRecord* p);
int    Profile_From_Manager_Name(ProfileRecord* p, const char* name);
struct SteelPlate;
int    Profile_From_Plate(const SteelPlate* plate, ProfileRecord* p);

/* Description of the profile in the print list: long form names every
   dimension; values recomputes the section values (with the plastic moduli)
   and prints them; flags bit 0 adds the steel material, bits 1 and 2 are its
   print flags. Nothing for a null record or stream. */
void   Profile_Print(const ProfileRecord* p, PrintStream* stream, int long_form, int values, int flags);

/* The lines of the profile's switches and choices (its source, its
   material's, its welds') that are computed as another value, as the block
   holds them, in the block's order ("Profil: Naht oben = 2, gerechnet mit
   ..."): a component's input lines open with them for each profile its
   block embeds. Nothing without a stream. */
void   Profile_Print_Kept_Values(const ProfileRecord* p, PrintStream* stream);

/* Default profiles of the components; each gives Profile_Compute's result. */
int    Profile_Default_HE280A(ProfileRecord* p);
int    Profile_Default_IPE200(ProfileRecord* p);
int    Profile_Default_L150x100x10(ProfileRecord* p);
int    Profile_Default_L120x10(ProfileRecord* p);
int    Profile_Default_L100x10(ProfileRecord* p);
int    Profile_Default_Half_IPE200(ProfileRecord* p);
int    Profile_Default_Tube88_9x5(ProfileRecord* p);
int    Profile_Default_Flat100x10(ProfileRecord* p);

/* Longitudinal stiffeners, openings and stress points of a plate model.
   Plate groups: 0 the web (the flat bar itself, both webs of a box), 1 the
   top flange, 2 the bottom flange. */
enum { STIFFENER_SPACINGS = 300, PLATE_FIELDS = 201, STRESS_POINTS = 50 };
struct StiffenerGroup {
    int    count;
    ProfileRecord stiffener;    /* 1, 3, 6, 12, 11, 15, 17 have a shape */
    double spacing[STIFFENER_SPACINGS];     /* mm, from the previous stiffener */
    int    side;                /* double-T web: 0 +y side, 1 -y side, 2 both */
};
struct OpeningGroup {
    double width[PLATE_FIELDS];     /* mm; 0.001 or less: no opening */
    double centre[PLATE_FIELDS];
};
struct StiffenedProfile {
    ProfileRecord profile;
    StiffenerGroup stiffeners[3];
    OpeningGroup openings[3];
    int    mirror;
    int    point_count;
    ProfileStressPoint points[STRESS_POINTS];
};
/* N (N), M_y (N·mm), V_z (N), M_z (N·mm), V_y (N), and a sixth value that
   only takes part in the test for all-zero forces. */
struct SectionForces {
    double N, M_y, V_z, M_z, V_y, other;
};

/* Adds the lines of one stiffener standing at (y, z) mm on a plate of
   thickness T, joined to node N (two-foot kinds also to N - 1). Orientation
   0: the plate runs along z, 1: along y. Clears the thicknesses and radii
   of the parameter set (mm, as Add_Plate_Line). */
void   Add_Stiffener_Model(double par_mm[9], const ProfileRecord* stiffener, int* node_counter,
                           double T, int* line_counter, int N, double y, double z, int direction,
                           int orientation);
int    Print_Stiffened_Profile_Values(StiffenedProfile* sp, ProfileRecord* p, PrintStream* stream,
                                      int detail, int plastic_flag);
int    Calc_Stiffened_Profile_Stresses(StiffenedProfile* sp, const SectionForces* forces,
                                       PrintStream* stream);
void   Init_Stiffened_Profile(StiffenedProfile* sp);
void   Clear_Section_Forces(SectionForces* f);
int    Is_Two_Foot_Stiffener(const ProfileRecord* s);
void   Get_Trapezoid_Web_Geometry(const ProfileRecord* s, double* alpha, double* w, double T,
                                  double* shift, double* e);
void   Get_Trapezoid_Stiffener_Geometry(const ProfileRecord* s, double T, double* alpha, double* w,
                                        double* shift, double* e);
void   Get_Stiffener_Foot_Offsets(const ProfileRecord* s, double T, double* alpha, double* w,
                                  double* shift, double* e);
double Get_Stiffener_Foot_Thickness(const ProfileRecord* s);
double Get_Stiffener_Foot_Span(const ProfileRecord* s, double T);
void   Set_Stiffener_Span_Mode(int flag);
int    Get_Stiffener_Span_Mode();

/* The fields the block declares (its table beside the reader in profile_record.cpp):
   a reader, a check, a page or a test names a field by them, numbered
   apart from every other block's so that a block refuses another's. */
enum ProfileField {
    PROFILE_SOURCE_FIELD = 200,
    PROFILE_TYPE_FIELD,
    PROFILE_ROLLED_FIELD,
    PROFILE_NEW_MANAGER_FIELD,
    PROFILE_WELD_TOP_FIELD,
    PROFILE_WELD_BOTTOM_FIELD,
    PROFILE_HOT_FORMED_FIELD,
};

#endif
