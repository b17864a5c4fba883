#ifndef STAHL_EC3_KOMPONENTEN_WELD_THROAT_H
#define STAHL_EC3_KOMPONENTEN_WELD_THROAT_H

/* The throat a of a weld no thicker than the part of thickness t it joins.
   The file keeps the throat typed; the checks compute with the throat in
   use and say so in the print list, the pages under the field. Components
   2, 3, 4, 5, 7, 8 and 20 use it, and the web plates of components 2 and 3. */

#include "base/print_stream.h"
#include "fasteners/weld.h"
#include "kwvlib/side_text.h"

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

/* A throat of at most this is no weld at all: the stiffener welds of
   component 3 compute every thinner throat above it (a weld of 0.05 mm
   bears next to nothing, and the check says so by its utilisation), and
   leave the weld out at or below it. */
const double WELD_THROAT_NONE = 0.001;

/* The throat a (mm) as the print list shows it beside what reads it: one
   decimal, as its field, and more where one would show it on the other
   side of WELD_THROAT_NONE or WELD_THROAT_NOT_GIVEN (0.11 as "0.11", never
   "0.1", the text of a throat not given; 0.05 as "0.05", never "0.1" or
   "0.0"). Returns out. */
inline const char* Weld_Throat_Text(char* out, size_t size, double a)
{
    const double bounds[2] = {WELD_THROAT_NONE, WELD_THROAT_NOT_GIVEN};
    return Bound_Side_Text(out, size, a, 1, bounds, 2);
}

/* The gate of a weld check a switch of the block asks for (asked: the
   switch, or the part whose welds they are, as the component reads it):
   1 when the check runs, the throat a (mm) above bound (WELD_THROAT_NOT_GIVEN,
   or WELD_THROAT_NONE where the component reads so). The computation reads
   the gate here; the check of the inputs reads it through
   Check_Weld_Check_Runs, which says what it leaves out. */
inline int Weld_Check_Runs(int asked, double a, double bound = WELD_THROAT_NOT_GIVEN)
{
    return asked && a > bound;
}

/* The same gate in the check of the inputs. Asked with the throat at or
   below bound, the weld check is left out and a joint would pass with a
   lower utilisation: the condition "<symbol> = <a> mm: <what> nicht
   nachgewiesen" (the stored throat as the file holds it, Stored_Value_Text)
   with the EC 3 mark in the list (with a stream), the box (with msgbox) and
   the note under the throat's field. Returns Weld_Check_Runs. */
int Check_Weld_Check_Runs(PrintStream* s, int msgbox, int asked, const char* symbol, double a, const char* what,
                          long field, double bound = WELD_THROAT_NOT_GIVEN);

/* The rules the weld check of a computation says of a weld between parts
   t1 and t2 thick (its geometry, EN 1993-1-8 4.5.2 with the annex's least
   throat, and for a fillet weld its least length, 4.5.1), noted for the
   page under the fields (length_field: the weld's length, NO_FIELD: none)
   with no line and no box, the list's pending notice left as it was: the
   computation writes the lines, the check that the page runs notes them.
   side as the weld check takes it (0 on both sides). */
void Note_Weld_Rules(const WeldRecord* weld, double t1, double t2, int side, const WeldGeometryFields* fields,
                     long length_field);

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
