#ifndef STAHL_EC3_KOMPONENTEN_WELD_THROAT_H
#define STAHL_EC3_KOMPONENTEN_WELD_THROAT_H

/* The throat a of a weld no thicker than the part of thickness t it joins.
   The file keeps the throat typed; the checks compute with the throat in
   use and say so in the print list, the pages under the field. Components
   2, 3, 4, 5, 7, 8 and 20 use it, and the web plates of components 2 and 3. */

#include "base/print_stream.h"

/* A throat less than this below the part is the part's thickness: the weld
   is a full-penetration butt weld of the part. */
extern const double WELD_THROAT_BUTT_BAND;

/* A throat beyond the part by no more than this is the part's thickness as
   the weld checks compare thicknesses (a butt weld is a throat of t within
   0.001 mm there): it is computed with t and not said. */
extern const double WELD_THROAT_TOLERANCE;

/* A throat of at most 0.1 mm is not given: the weld is not checked where
   the component reads it so, it counts nothing in a width, and the
   component says it as a condition in the list and under the throat's
   field. One bound for the reading and for what says it; above it a
   throat is a real (if thin) weld and computed as one. */
const double WELD_THROAT_NOT_GIVEN = 0.1;

/* 1 when the throat (mm) is given, above WELD_THROAT_NOT_GIVEN. */
inline int Weld_Throat_Given(double a)
{
    return a > WELD_THROAT_NOT_GIVEN;
}

/* The throat a check computes with: t when the stored throat lies above
   t - WELD_THROAT_BUTT_BAND, otherwise the stored throat. */
double Weld_Throat_In_Use(double stored, double t);

/* 1 when the stored throat lies beyond the part by more than
   WELD_THROAT_TOLERANCE: the check computes with t and says so (the line
   below, the page's note), otherwise 0. */
int Weld_Throat_Beyond_Part(double stored, double t);

/* The print list's line of a throat beyond its part, a and t the symbols:
   "a╬\f╬r = 25.0 mm > t╬\f╬r = 20.0 mm, gerechnet mit a╬\f╬r = 20.0 mm".
   Nothing without a stream. */
void Print_Weld_Throat_In_Use(PrintStream* s, const char* a, double stored, const char* t, double thickness);

#endif
