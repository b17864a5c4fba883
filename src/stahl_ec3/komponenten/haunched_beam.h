#ifndef STAHL_EC3_KOMPONENTEN_HAUNCHED_BEAM_H
#define STAHL_EC3_KOMPONENTEN_HAUNCHED_BEAM_H

/* Basic component 20, "Gevouteter Träger mit Druckbeanspruchung": the
   compression resistance F_c,v,Rd of the inclined flange of a haunch under
   a beam (EN 1993-1-8 6.2.6.7). The junction at the column face runs
   component 7 on the section of beam and haunch, the junction with the
   beam's lower flange runs component 2 on the beam web; the welds of the
   haunch at the column may reduce the result. Lengths in mm, angles in
   degrees, forces N, stresses N/mm². */

#include <cstdio>

#include "base/print_stream.h"
#include "material/steel_material.h"
#include "material/steel_plate.h"
#include "profiles/profile.h"

/* α_v lies below it, degrees: the haunch flange turns away from the
   beam flange by less than a right angle. */
const double HAUNCH_ANGLE_LIMIT = 90.0;

struct HaunchedBeamRecord {
    int std_factors;            /* 1: γM0, γM1, γM2 from the national annex */
    double gamma_M0;
    double gamma_M1;
    int beam_junction;          /* check "Anschnitt Voute-Träger" */
    int column_junction;        /* check "Anschnitt Voute-Stütze" */
    double b_f_b;               /* beam: lower flange width */
    double t_w_b;
    double t_f_b;
    double h_b;
    double t_w_v;               /* haunch */
    double b_f_v;
    double t_f_v;
    double L_v;                 /* length of the haunch */
    double s_v;                 /* fillet radius or weld leg at the haunch web */
    double alpha_v;             /* inclination of the haunch flange, degrees */
    SteelMaterial material;     /* beam, haunch and stiffeners */
    int beam_from_profile;
    ProfileRecord beam;
    int section_class;          /* class of the section at the column face, 1-4 */
    double V_Ed_v;              /* shear at the column face for the interaction */
    double sigma_com_Ed;        /* longitudinal compression in the beam web */
    double s_b;                 /* fillet radius or weld leg at the beam web */
    int stiffener;              /* beam web stiffened at the junction */
    SteelPlate stiffener_plate; /* t, b, l (l = 0: between the flanges) */
    double c_st;                /* cope of the stiffeners, a distance: not given (at most
                                   DISTANCE_NOT_GIVEN) it is 1.5 s_b; the working record
                                   holds the cope computed with */
    int welds;                  /* check the welds between haunch and column */
    double a_f;                 /* throat; >= t_f,v: full-penetration butt weld */
    double gamma_M2;
    double contact;             /* share of the compression passed by contact, 0..1 */
    int haunch_from_profile;
    ProfileRecord haunch;
    int filler_given;           /* filler metal for high-strength steel */
    int filler_index;           /* 0 G42, 1 G46, 2 G69, 3 G89 */
    int filler_user;            /* f_u,FM is a user value */
    double f_u_fm;
    double F_c_f_Rd;            /* result: column face, referred to the haunch flange */
    double F_c_w_Rd;            /* result: beam web at the junction (not divided by sin α_v) */
    double F_c_v_Rd;            /* result: design resistance of the haunch flange */
};

/* Version of the component's block in the input file. */
#define HAUNCHED_BEAM_BLOCK_VERSION 8

/* Every field to its initial value: zeros, standard partial factors on
   (std_factors 1) and the sub-records initialised. */
void Haunched_Beam_Init(HaunchedBeamRecord* rec);
/* Sets F_c_f_Rd, F_c_w_Rd and F_c_v_Rd to 0 before a new computation. */
void Haunched_Beam_Clear(HaunchedBeamRecord* rec);
/* Init, then the input a new component starts with. */
void Haunched_Beam_Defaults(HaunchedBeamRecord* rec);
/* dst becomes a copy of src, sub-records copied by their own functions. */
void Haunched_Beam_Copy(const HaunchedBeamRecord* src, HaunchedBeamRecord* dst);
/* The derivations the file stores. Under std_factors the check computes with
   γM0, γM1 and γM2 of the national annex, working values (In_Use); the
   record keeps the factors typed. */
void Haunched_Beam_Prepare(HaunchedBeamRecord* rec);
/* Why a working value differs from the stored one; each is said once in the
   print list, the stored record keeps what the user entered. */
struct HaunchedBeamNotes {
    int V_dropped;              /* 1: this edition, 2: German rules */
    int alpha_negative;
    int a_f_clamped;
    int contact_clamped;
    int stiffener_l;            /* 1: the clear web height, 2: less the cope */
    int stiffener_b;            /* 1: no width given, 2: wider than the outstand */
    int c_st_not_given;         /* no cope given: c_st = 1.5 s_b */
};
/* used becomes the copy of stored (never stored itself) that Check and
   Compute work with, and notes (may be null) why it differs: the
   dimensions of the chosen profiles, α_v positive, V_Ed,v dropped where the
   edition or the German rules take none, a_f at most t_f,v, the stiffener
   within the web and the outstand, the contact share within its bounds,
   f_u,FM of the chosen filler. */
void Haunched_Beam_In_Use(const HaunchedBeamRecord* stored, HaunchedBeamRecord* used, HaunchedBeamNotes* notes);
/* 1 when the check reads γM2 on the working values used: the welds
   considered with a throat given. There the check refuses or says γM2, the
   list prints it and the page shows its field. */
int Haunched_Beam_Reads_Gamma_M2(const HaunchedBeamRecord* used);
/* Checks the input before Compute (on the working values of
   Haunched_Beam_In_Use); messages go to the print list s (may be null) and,
   with msgbox set, to a message box. 0 input complete, 1 input error. */
int Haunched_Beam_Check(const HaunchedBeamRecord* stored, PrintStream* s, int detail, int msgbox);
/* Computes F_c_f_Rd, F_c_w_Rd and F_c_v_Rd (N) into stored and writes the
   derivation to s (null: none) at the given detail (DETAIL_*). 0 success, 1
   failure, also for a resistance of 0 or below (marked in the print list). */
int Haunched_Beam_Compute(HaunchedBeamRecord* stored, PrintStream* s, int detail);
/* Writes the component's block (version HAUNCHED_BEAM_BLOCK_VERSION first) to
   fp. 0 success, 1 write error. */
int Haunched_Beam_Write(FILE* fp, const HaunchedBeamRecord* rec);
/* Reads the component's block from fp into rec (an older version as far as
   it goes). 0 success, 1 read error, a value out of range or a block newer
   than the program. */
int Haunched_Beam_Read(FILE* fp, HaunchedBeamRecord* rec);
/* The input as print-list lines to s; info adds the material parameter lines.
   */
void Haunched_Beam_Print_Input(const HaunchedBeamRecord* stored, PrintStream* s, int info);

/* The fields the block declares (its table beside the reader in haunched_beam.cpp):
   a reader, a check, a page or a test names a field by them, numbered
   apart from every other block's so that a block refuses another's. */
enum HaunchedBeamField {
    HAUNCHED_BEAM_SECTION_CLASS = 1800,
    HAUNCHED_BEAM_COLUMN_JUNCTION,
    HAUNCHED_BEAM_HAUNCH_END,
    HAUNCHED_BEAM_STD_FACTORS,
    HAUNCHED_BEAM_STIFFENERS,
    HAUNCHED_BEAM_BEAM_PROFILE,
    HAUNCHED_BEAM_WELDS,
    HAUNCHED_BEAM_HAUNCH_PROFILE,
    HAUNCHED_BEAM_FILLER_GIVEN,
    HAUNCHED_BEAM_FILLER,
    HAUNCHED_BEAM_FILLER_OWN,
};

#endif
