#ifndef FASTENERS_BOLT_SPACING_H
#define FASTENERS_BOLT_SPACING_H
/* One edge distance and one spacing of a fastener against the limits of
   EN 1993-1-8 Table 3.3, and single values of the bolt catalogue. The
   fastener connection checks its distances itself; these belong to the
   fastener library for other callers. */
#include "fasteners/fastener.h"

enum {
    SPACING_MIN_VIOLATED = 0x1,
    SPACING_MAX_VIOLATED = 0x2
};

/* e and p in mm (|value| <= 0.01: not checked); direction flag: the
   distances run in the direction of the load (index 1, p_min 2.2 d0), else
   across it (index 2, p_min 2.4 d0). label: null "Randabstand:" or
   "Lochabstand:", "" no label and no index, else the label. Returns 0 or
   the bits above. */
int Check_Bolt_Spacing(const FastenerRecord* fastener, double t, double e, double p, int direction,
                       int weathering, const char* label, PrintStream* stream, int message_flag,
                       int print_satisfied, int check_maximum);

/* One distance of a bolt pattern that a component places, checked as the
   component's input with its field: an end or edge distance (spacing 0)
   or a spacing (spacing 1), along the load (direction 1, index 1) or
   across it (direction 0, index 2). Holes that reach each other or the
   edge (a spacing at most the hole's length in its direction, an edge
   distance at most half of it) are refused: Input_Error, "p╬\\2╬r = 20.0 mm
   ≤ d╬\\0╬r = 22.0 mm: ..."; a distance below the least value of
   Check_Bolt_Spacing is a condition in its words: Input_Condition,
   "p╬\\2╬r = 30.0 mm < 2.4·d╬\\0╬r = 52.8 mm". Every value is a distance
   (0: holes on one another); a caller that reads a small one as not
   given leaves it out. Returns 1 when refused, else 0. */
int Check_Bolt_Pattern_Distance(const FastenerRecord* fastener, double value, int spacing, int direction,
                                PrintStream* stream, int message_flag, long field);

/* The refusal of Check_Bolt_Pattern_Distance alone, for a component that
   places its bolts by positions of its own and leaves the least values
   out: holes that reach each other (a spacing at most the hole's length in
   its direction) or the edge (an edge distance at most half of it) are
   refused with Input_Error under field, the distance named by symbol (null:
   "p╬\\1╬r", "e╬\\2╬r", ... as Check_Bolt_Pattern_Distance names it).
   Returns 1 when refused, else 0. */
int Check_Bolt_Holes_Apart(const FastenerRecord* fastener, double value, int spacing, int direction,
                           const char* symbol, PrintStream* stream, int message_flag, long field);

/* Catalogue values by index; an index outside the catalogue gives the
   fallback passed in. */
double Get_Bolt_Fyb(int grade_index, double fallback);
double Get_Bolt_Fub(int grade_index, double fallback);
/* Elongation at fracture in per cent; the stainless classes 50, 70, 80 from
   0.6 d, 0.4 d, 0.3 d over the bolt length L (mm). */
double Get_Bolt_Elongation(int grade_index, double d, double L, double fallback);
double Get_Hole_Clearance(int size_index, double fallback, int fit_bolt, int two_mm, int oversize);
double Get_Shank_Diameter(int size_index, double fallback, int fit_bolt);
double Get_Shank_Area(int size_index, double fallback, int fit_bolt);
double Get_Stress_Area(int size_index, double fallback);            /* mm² */
double Get_Head_Width_Across_Flats(int size_index, double fallback, int hv_set);
double Get_Head_Width_Across_Corners(int size_index, double fallback, int hv_set);
double Get_Washer_Thickness(int size_index, double fallback, int hv_set);
double Get_Washer_Diameter(int size_index, double fallback, int hv_set);
double Get_Head_Height(int size_index, double fallback, int hv_set);
double Get_Nut_Height(int size_index, double fallback, int hv_set);

/* Minimum distances of Table 3.3 from the record's hole diameter d0. */
double Get_Min_End_Distance(const FastenerRecord* fastener);
double Get_Min_Edge_Distance(const FastenerRecord* fastener);
double Get_Min_Spacing_P1(const FastenerRecord* fastener);
double Get_Min_Spacing_P2(const FastenerRecord* fastener);
double Get_Min_Distance_Plain(const FastenerRecord* fastener);

#endif
