#ifndef STAHL_EC3_KOMPONENTEN_BEAM_FLANGE_COMPRESSION_H
#define STAHL_EC3_KOMPONENTEN_BEAM_FLANGE_COMPRESSION_H

/* Basic component 7, "Trägerflansch und -steg mit Druckbeanspruchung":
   F_c,fb,Rd = M_c,Rd / (h - t_f) after EN 1993-1-8 6.2.6.7, with M_c,Rd of
   the beam section for its class, the moment-shear interaction of
   EN 1993-1-1 6.2.8 and, on request, the check of the flange welds.

   Another component may run Init, Check and Compute on a record of its own:
   standard-factors flag 0, profile flag 0, welds flag 0 and the given
   h, t_f, W, A_v, class and material. */

#include <cstdio>

#include "base/print_stream.h"
#include "material/steel_material.h"
#include "profiles/profile.h"

struct BeamFlangeCompressionRecord {
    int std_factors;            /* 1: γM0 and γM2 from the national annex */
    double gamma_M0;
    int section_class;          /* 1 to 4 */
    double V_Ed;                /* N, shear force of the interaction; 0 none */
    double h;                   /* mm, height of the beam */
    double t_f;                 /* mm, flange thickness */
    double W;                   /* mm³, W_pl (classes 1, 2), W_el,min (3), W_eff,min (4) */
    double A_v;                 /* mm², shear area */
    SteelMaterial material;     /* f_y in use for t_f */
    int profile_flag;           /* 1: h, t_f, b_f, W, A_v and material from the profile */
    ProfileRecord profile;
    int welds;                  /* 1: check the welds of the flange */
    double a_f;                 /* mm, throat; above t_f - 0.01 a full-penetration weld */
    double gamma_M2;
    double b_f;                 /* mm, flange width = weld length */
    double alpha_f;             /* degrees, inclination of the flange */
    double contact_share;       /* 0..1, share of the force passing by contact */
    int filler_given;           /* 2025: filler metal for high-strength plates */
    int filler_index;           /* 0 G42, 1 G46, 2 G69, 3 G89 */
    int filler_user;            /* 1: f_u,FM is the user's value */
    double f_u_fm;              /* N/mm² */
    double F_c_fb_Rd;           /* N, result */
    double V_pl_Rd;             /* N, result when V_Ed is given */
};

/* Version of the component's block in the input file. */
#define BEAM_FLANGE_COMPRESSION_BLOCK_VERSION 6

/* Every field to its initial value: zeros, standard partial factors on
   (std_factors 1) and the sub-records initialised. */
void Beam_Flange_Compression_Init(BeamFlangeCompressionRecord* rec);
/* Sets F_c_fb_Rd and V_pl_Rd to 0 before a new computation. */
void Beam_Flange_Compression_Clear(BeamFlangeCompressionRecord* rec);
/* Init, then the input a new component starts with. */
void Beam_Flange_Compression_Defaults(BeamFlangeCompressionRecord* rec);
/* dst becomes a copy of src, sub-records copied by their own functions. */
void Beam_Flange_Compression_Copy(const BeamFlangeCompressionRecord* src, BeamFlangeCompressionRecord* dst);
/* The derivations the file stores. Under std_factors the check computes with
   γM0 and γM2 of the national annex, working values (In_Use); the record
   keeps the factors typed. */
void Beam_Flange_Compression_Prepare(BeamFlangeCompressionRecord* rec);
/* The record with the section the check takes: h, t_f, b_f, A_v, W and
   the material of the chosen profile while "from profile" is on, else as
   stored (no other working value): for a picture or a line that shows the
   section. */
void Beam_Flange_Compression_Section_Shown(const BeamFlangeCompressionRecord* stored,
                                           BeamFlangeCompressionRecord* shown);
/* Why the working values of Beam_Flange_Compression_In_Use differ from the
   stored ones, for the check's lines. */
struct BeamFlangeCompressionNotes {
    int from_profile;           /* h, t_f, b_f, A_v and W of the class taken from the profile */
    int deep_web;               /* W with the web at 0.2 t_w (a deep beam of 2010 without the German annex) */
    double t_w_reduced;         /* mm, that web thickness */
    int a_f_clamped;            /* a_f beyond t_f: computed with t_f */
    int contact_clamped;        /* the contact share beyond its bounds */
};
/* used becomes the copy of stored (never stored itself) that Check and
   Compute work with, and notes (may be null) why it differs: h, t_f, b_f,
   A_v and W of the class from the chosen profile (the web of a deep beam
   of 2010 without the German annex counted with 0.2 t_w), the strengths of
   the material's grade for t_f, a_f at most t_f, the contact share within
   its bounds, f_u,FM of the chosen filler. Writes nothing. */
void Beam_Flange_Compression_In_Use(const BeamFlangeCompressionRecord* stored, BeamFlangeCompressionRecord* used,
                                    BeamFlangeCompressionNotes* notes);
/* 1 when the check reads γM2 on the working values used: the welds
   considered with a throat given. There the check refuses or says γM2, the
   list prints it and the page shows its field. */
int Beam_Flange_Compression_Reads_Gamma_M2(const BeamFlangeCompressionRecord* used);
/* 1 when the input protocol lists the flange's slope α_f (the weld's angle
   90° - α_f): the weld check runs (a throat given) and a slope other
   than 0 stored. The page shows its
   field exactly then; a new input has none. */
int Beam_Flange_Compression_Lists_Slope(const BeamFlangeCompressionRecord* stored);
/* Checks the input before Compute (on the working values of
   Beam_Flange_Compression_In_Use, said in the print list where they differ
   from the stored ones); messages go to the print list s (may be null) and,
   with msgbox set, to a message box. 0 input complete, 1 input error. */
int Beam_Flange_Compression_Check(const BeamFlangeCompressionRecord* stored, PrintStream* s, int detail, int msgbox);
/* Computes F_c_fb_Rd (N; with V_Ed also V_pl_Rd) on the working values and
   puts these results, and only these, into stored; writes the derivation to
   s (null: none) at the given detail (DETAIL_*). 0 success, 1 failure, also
   for a resistance of 0 or below (marked in the print list). */
int Beam_Flange_Compression_Compute(BeamFlangeCompressionRecord* stored, PrintStream* s, int detail);
/* Writes the component's block (version BEAM_FLANGE_COMPRESSION_BLOCK_VERSION
   first) to fp. 0 success, 1 write error. */
int Beam_Flange_Compression_Write(FILE* fp, const BeamFlangeCompressionRecord* rec);
/* Reads the component's block from fp into rec (an older version as far as
   it goes). 0 success, 1 read error, a value out of range or a block newer
   than the program. */
int Beam_Flange_Compression_Read(FILE* fp, BeamFlangeCompressionRecord* rec);
/* The input as print-list lines to s; info adds the material parameter lines.
   */
void Beam_Flange_Compression_Print_Input(const BeamFlangeCompressionRecord* stored, PrintStream* s, int info);

/* The fields the block declares (its table beside the reader in beam_flange_compression.cpp):
   a reader, a check, a page or a test names a field by them, numbered
   apart from every other block's so that a block refuses another's. */
enum BeamFlangeCompressionField {
    BEAM_FLANGE_COMPRESSION_SECTION_CLASS = 1200,
    BEAM_FLANGE_COMPRESSION_STD_FACTORS,
    BEAM_FLANGE_COMPRESSION_PROFILE,
    BEAM_FLANGE_COMPRESSION_WELDS,
    BEAM_FLANGE_COMPRESSION_FILLER_GIVEN,
    BEAM_FLANGE_COMPRESSION_FILLER,
    BEAM_FLANGE_COMPRESSION_FILLER_OWN,
};

#endif
