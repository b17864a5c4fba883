#ifndef STAHL_EC3_KOMPONENTEN_BEAM_FLANGE_COMPRESSION_H
#define STAHL_EC3_KOMPONENTEN_BEAM_FLANGE_COMPRESSION_H

#include <cstdio>

/* Basic component 7: record and operations. This is the interim form of
   the component: it stores nothing but its block version and computes no
   resistance, so that the frame can load, save and print a job of it. */

typedef FILE PrintStream;

struct BeamFlangeCompressionRecord {
    int std_factors;           /* 1: partial factors from the national annex */
    double gamma_M0;
    double gamma_M2;
    double F_c_fb_Rd;
    double V_pl_Rd;
};

/* Version of the component's block in the input file. */
#define BEAM_FLANGE_COMPRESSION_BLOCK_VERSION 6

void Beam_Flange_Compression_Init(BeamFlangeCompressionRecord* rec);
void Beam_Flange_Compression_Clear(BeamFlangeCompressionRecord* rec);
void Beam_Flange_Compression_Defaults(BeamFlangeCompressionRecord* rec);
void Beam_Flange_Compression_Copy(const BeamFlangeCompressionRecord* src, BeamFlangeCompressionRecord* dst);
void Beam_Flange_Compression_Prepare(BeamFlangeCompressionRecord* rec);
int Beam_Flange_Compression_Check(BeamFlangeCompressionRecord* rec, PrintStream* s, int detail, int msgbox);
int Beam_Flange_Compression_Compute(BeamFlangeCompressionRecord* rec, PrintStream* s, int detail);
int Beam_Flange_Compression_Write(FILE* fp, const BeamFlangeCompressionRecord* rec);
int Beam_Flange_Compression_Read(FILE* fp, BeamFlangeCompressionRecord* rec);
void Beam_Flange_Compression_Print_Input(BeamFlangeCompressionRecord* rec, PrintStream* s, int info);

#endif
