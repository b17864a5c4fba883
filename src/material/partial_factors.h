#ifndef MATERIAL_PARTIAL_FACTORS_H
#define MATERIAL_PARTIAL_FACTORS_H
/* Partial factors γM: the nine factors that the national annex supplies for
   steel joints, and the record a component or connection keeps. */
#include <cstdio>

#include "base/print_stream.h"

struct AnnexFactors {
    double gamma_M0;        /* EN 1993-1-1: resistance of cross-sections */
    double gamma_M1;        /* EN 1993-1-1: members in stability checks */
    double gamma_M2;        /* EN 1993-1-1: bolts, welds, plates in bearing, net sections */
    double gamma_M3;        /* EN 1993-1-8: slip resistance, ULS (category C) */
    double gamma_M4;        /* EN 1993-1-8: bearing of injection bolts */
    double gamma_M5;        /* EN 1993-1-8: joints of hollow sections */
    double gamma_M6_ser;    /* EN 1993-1-8: pins, SLS */
    double gamma_M7;        /* EN 1993-1-8: preload of high-strength bolts */
    double gamma_M3_ser;    /* EN 1993-1-8: slip resistance, SLS (category B) */
};

enum {
    FACTOR_SOURCE_EC3 = 0,  /* the EN 1993 block of the annex */
    FACTOR_SOURCE_EC9 = 2   /* the EN 1999 block: only γM0 and γM1 */
};

struct PartialFactors {
    int          take_from_annex;   /* non-zero: the factors come from the national annex */
    AnnexFactors annex;
    double       gamma_M_ser;       /* serviceability */
    double       gamma_M_fi;        /* fire */
    double       gamma_Mu;          /* anchorage */
    int          source;            /* FACTOR_SOURCE_EC3 or FACTOR_SOURCE_EC9; others give zeros */
};

/* Fills the nine factors from the current annex: source 0 all nine (EN 1993),
   source 2 only γM0 and γM1 (EN 1999); any other source zeroes the nine and
   gives null. Returns the annex block used. */
const void* Fill_Annex_Factors(int source, AnnexFactors* target);
/* The factor a component computes with: under "genormt" (standard
   non-zero) the current annex's EN 1993 factor, else the one stored. The
   record keeps the factor typed either way, so that a save writes it as
   read; the annex's is a working value. */
double Partial_Factor_In_Use(int standard, double stored, double AnnexFactors::*factor);
/* The annex's EN 1993 factor of a subscript ("M0", "M2", "M7", ...); 0 for
   one the annex does not set. */
double Annex_Factor_Of_Index(const char* index);
double Get_Annex_Gamma_M_ser();
double Get_Annex_Gamma_M_fi();
void Fill_Partial_Factors(PartialFactors* factors);
void Init_Partial_Factors(PartialFactors* factors);
void Copy_Partial_Factors(const PartialFactors* source, PartialFactors* destination);
/* 1 when the flags agree and all twelve factors agree within 0.01. */
int  Compare_Partial_Factors(const PartialFactors* a, const PartialFactors* b);
int  Write_Partial_Factors(FILE* file, const PartialFactors* factors);
int  Read_Partial_Factors(FILE* file, PartialFactors* factors);
/* The factor lines of the print list; mask 0 all but γM5, else the lines
   the bits select. */
void Print_Partial_Factors(const PartialFactors* factors, PrintStream* stream, int mask);

/* The least partial factor a design takes as given: EN 1993-1-1 6.1 and
   EN 1993-1-8 2.2 divide a characteristic resistance by a γM of 1.0 or
   more (every annex sets its factors from 1.0 up); a factor below it lifts
   a design resistance above the characteristic one, which a user may mean
   (a test load, a study) but must be told of. */
const double PARTIAL_FACTOR_LEAST = 1.0;

/* 1 when a positive partial factor lies below PARTIAL_FACTOR_LEAST: the
   check computes with it and says it as a condition. */
int Partial_Factor_Below_Least(double gamma);

#endif
