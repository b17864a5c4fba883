#ifndef STAHL_EC3_KOMPONENTEN_HAUNCHED_BEAM_H
#define STAHL_EC3_KOMPONENTEN_HAUNCHED_BEAM_H

#include <cstdio>

/* Basic component 20: record and operations. This is the interim form of
   the component: it stores nothing but its block version and computes no
   resistance, so that the frame can load, save and print a job of it. */

typedef FILE PrintStream;

struct HaunchedBeamRecord {
    int std_factors;           /* 1: partial factors from the national annex */
    double gamma_M0;
    double gamma_M1;
    double gamma_M2;
    double b_f_b;
    double t_f_b;
    double h_b;
    double b_f_v;
    double L_v;
    double alpha_v;          /* haunch inclination in degrees */
    double F_c_v_Rd;
};

/* Version of the component's block in the input file. */
#define HAUNCHED_BEAM_BLOCK_VERSION 8

void Haunched_Beam_Init(HaunchedBeamRecord* rec);
void Haunched_Beam_Clear(HaunchedBeamRecord* rec);
void Haunched_Beam_Defaults(HaunchedBeamRecord* rec);
void Haunched_Beam_Copy(const HaunchedBeamRecord* src, HaunchedBeamRecord* dst);
void Haunched_Beam_Prepare(HaunchedBeamRecord* rec);
int Haunched_Beam_Check(HaunchedBeamRecord* rec, PrintStream* s, int detail, int msgbox);
int Haunched_Beam_Compute(HaunchedBeamRecord* rec, PrintStream* s, int detail);
int Haunched_Beam_Write(FILE* fp, const HaunchedBeamRecord* rec);
int Haunched_Beam_Read(FILE* fp, HaunchedBeamRecord* rec);
void Haunched_Beam_Print_Input(HaunchedBeamRecord* rec, PrintStream* s, int info);

#endif
