#ifndef STAHL_EC3_KOMPONENTEN_BEAM_WEB_TENSION_H
#define STAHL_EC3_KOMPONENTEN_BEAM_WEB_TENSION_H

/* Basic component 8, "Trägersteg mit Zugbeanspruchung":
   F_t,wb,Rd = b_eff,t,wb t_wb f_y,wb / γM0 after EN 1993-1-8 6.2.6.8, the
   effective width taken from the end plate's T-stub; optionally limited by
   the welds between end plate and web over the same width. */

#include <cstdio>

#include "base/print_stream.h"
#include "material/steel_material.h"
#include "profiles/profile.h"

struct BeamWebTensionRecord {
    int std_factors;            /* 1: γM0 and γM2 from the national annex */
    double gamma_M0;
    double t_wb;                /* mm, web thickness */
    double b_eff;               /* mm, effective width b_eff,t,wb */
    SteelMaterial material;     /* f_y in use for t_wb */
    int welds;                  /* 1: check the welds between end plate and web */
    double a_w;                 /* mm, throat; above t_wb - 0.01 a full-penetration weld */
    double gamma_M2;
    int profile_flag;           /* 1: t_wb and the material from the profile */
    ProfileRecord profile;
    int filler_given;           /* 2025: filler metal for high-strength plates */
    int filler_index;           /* 0 G42, 1 G46, 2 G69, 3 G89 */
    int filler_user;            /* 1: f_u,FM is the user's value */
    double f_u_fm;              /* N/mm² */
    double F_t_wb_Rd;           /* N, result */
};

/* Version of the component's block in the input file. */
#define BEAM_WEB_TENSION_BLOCK_VERSION 5

/* Every field to its initial value: zeros, standard partial factors on
   (std_factors 1) and the sub-records initialised. */
void Beam_Web_Tension_Init(BeamWebTensionRecord* rec);
/* Sets F_t_wb_Rd to 0 before a new computation. */
void Beam_Web_Tension_Clear(BeamWebTensionRecord* rec);
/* Init, then the input a new component starts with. */
void Beam_Web_Tension_Defaults(BeamWebTensionRecord* rec);
/* dst becomes a copy of src, sub-records copied by their own functions. */
void Beam_Web_Tension_Copy(const BeamWebTensionRecord* src, BeamWebTensionRecord* dst);
/* The derivations the file stores. Under std_factors the check computes with
   γM0 and γM2 of the national annex, working values (In_Use); the record
   keeps the factors typed. */
void Beam_Web_Tension_Prepare(BeamWebTensionRecord* rec);
/* Why a working value differs from the stored one. */
struct BeamWebTensionNotes {
    int a_w_cut;                /* a throat beyond the web: a full-penetration weld */
};
/* The values the check and the computation work with, derived from stored
   into used (never stored itself) and why into notes (may be null): the
   grade's strengths for t_wb, a throat beyond the web taken as t_wb, f_u,FM
   following the index unless the user gave it. */
void Beam_Web_Tension_In_Use(const BeamWebTensionRecord* stored, BeamWebTensionRecord* used,
                             BeamWebTensionNotes* notes);
/* 1 when the check reads γM2 on the working values used: the welds
   considered with a throat given. There the check refuses or says γM2, the
   list prints it and the page shows its field. */
int Beam_Web_Tension_Reads_Gamma_M2(const BeamWebTensionRecord* used);
/* Checks the input before Compute; messages go to the print list s (may be
   null) and, with msgbox set, to a message box. 0 input complete, 1 input
   error. */
int Beam_Web_Tension_Check(const BeamWebTensionRecord* stored, PrintStream* s, int detail, int msgbox);
/* Computes F_t_wb_Rd (N) into stored and writes the derivation to s (null: none)
   at the given detail (DETAIL_*). 0 success, 1 failure, also for a resistance
   of 0 or below (marked in the print list). */
int Beam_Web_Tension_Compute(BeamWebTensionRecord* stored, PrintStream* s, int detail);
/* Writes the component's block (version BEAM_WEB_TENSION_BLOCK_VERSION first)
   to fp. 0 success, 1 write error. */
int Beam_Web_Tension_Write(FILE* fp, const BeamWebTensionRecord* rec);
/* Reads the component's block from fp into rec (an older version as far as
   it goes). 0 success, 1 read error, a value out of range or a block newer
   than the program. */
int Beam_Web_Tension_Read(FILE* fp, BeamWebTensionRecord* rec);
/* The input as print-list lines to s; info adds the material parameter lines.
   */
void Beam_Web_Tension_Print_Input(const BeamWebTensionRecord* stored, PrintStream* s, int info);

/* The fields the block declares (its table beside the reader in beam_web_tension.cpp):
   a reader, a check, a page or a test names a field by them, numbered
   apart from every other block's so that a block refuses another's. */
enum BeamWebTensionField {
    BEAM_WEB_TENSION_STD_FACTORS = 1300,
    BEAM_WEB_TENSION_WELDS,
    BEAM_WEB_TENSION_PROFILE,
    BEAM_WEB_TENSION_FILLER_GIVEN,
    BEAM_WEB_TENSION_FILLER,
    BEAM_WEB_TENSION_FILLER_OWN,
};

#endif
