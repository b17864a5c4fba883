#ifndef STAHL_EC3_KOMPONENTEN_BEAM_WEB_TENSION_H
#define STAHL_EC3_KOMPONENTEN_BEAM_WEB_TENSION_H

#include <cstdio>

/* Basic component 8: record and operations. This is the interim form of
   the component: it stores nothing but its block version and computes no
   resistance, so that the frame can load, save and print a job of it. */

typedef FILE PrintStream;

struct BeamWebTensionRecord {
    int std_factors;           /* 1: partial factors from the national annex */
    double gamma_M0;
    double gamma_M2;
    double F_t_wb_Rd;
};

/* Version of the component's block in the input file. */
#define BEAM_WEB_TENSION_BLOCK_VERSION 5

void Beam_Web_Tension_Init(BeamWebTensionRecord* rec);
void Beam_Web_Tension_Clear(BeamWebTensionRecord* rec);
void Beam_Web_Tension_Defaults(BeamWebTensionRecord* rec);
void Beam_Web_Tension_Copy(const BeamWebTensionRecord* src, BeamWebTensionRecord* dst);
void Beam_Web_Tension_Prepare(BeamWebTensionRecord* rec);
int Beam_Web_Tension_Check(BeamWebTensionRecord* rec, PrintStream* s, int detail, int msgbox);
int Beam_Web_Tension_Compute(BeamWebTensionRecord* rec, PrintStream* s, int detail);
int Beam_Web_Tension_Write(FILE* fp, const BeamWebTensionRecord* rec);
int Beam_Web_Tension_Read(FILE* fp, BeamWebTensionRecord* rec);
void Beam_Web_Tension_Print_Input(BeamWebTensionRecord* rec, PrintStream* s, int info);

#endif
