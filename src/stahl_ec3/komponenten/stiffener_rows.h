#ifndef STAHL_EC3_KOMPONENTEN_STIFFENER_ROWS_H
#define STAHL_EC3_KOMPONENTEN_STIFFENER_ROWS_H
/* Bolt rows at stiffeners of end plates and column flanges, the length of a
   stiffener that passes its force into the web by shear, row positions and
   the two lines with which a T-stub computation gives up. Lengths in mm,
   forces in N, strengths in N/mm². Row and stiffener tables hold 20 entries. */
#include "material/steel_plate.h"
#include "stahl_ec3/komponenten/input_errors.h"
#include "stahl_ec3/textout.h"

enum { STIFFENER_ROWS_MAX = 20 };

/* Where the page notes a row's place, in the component's record
   (NO_FIELD: noted nowhere): the first row's distance a, the spacing p[0],
   and the count of rows for grouping, which alone adds the rows beyond
   the given ones (the page shows spacings of the given rows only); and
   the first stiffener's distance b from the first row where the page
   shows it: the first row at that stiffener, or rows above it, are a
   matter of b alone (else they stand under a and p[0]). */
struct RowPlaceFields {
    long a;
    long p;
    int given_rows;
    long group_rows;
    long stiffener = NO_FIELD;
    /* where the first stiffener's place and the bolts' size (whose washer
       widens each zone) are given (NO_FIELD: nowhere): given, a row the
       check names at a place noted already (the first row twice, a
       spacing refused before) is noted under the first row's place or
       these, the first with no note yet */
    long first_stiffener = NO_FIELD;
    long bolt_size = NO_FIELD;
};

/* The field of the spacing p[i] (rows i + 1 and i + 2): its own slot while
   both rows are given; else the group count, unless that count has a note
   of its own already (then the list names it only). */
long Row_Spacing_Field(const RowPlaceFields* fields, int i);

/* 1 when a bolt row lies in the zone s_j ± (t_st,j/2 + a_st,j + d_p/2) of a
   stiffener or more than one row lies above the first one; n is only read.
   No stiffener (m < 1): no collision. Each collision is an input error
   noted under the place of the row: the first row's distance or the
   spacing to the row above (Row_Spacing_Field); fields may be null. */
int Check_Rows_At_Stiffener(const int* n, const double* p, double a, int m, const double* p_st, double b,
                            const double* t_st, const double* a_st, double d_p, PrintStream* stream, int message_flag,
                            const RowPlaceFields* fields);

/* Replaces n (n > 1) by the number of leading rows above the zone of the
   last stiffener and returns it; without a stiffener n stays. */
int Count_Rows_Above_Stiffener(int* n, const double* p, double a, int m, const double* p_st, double b,
                               const double* t_st, const double* a_st, double d_p);

/* l_min = 0.5·F_Ed/(τ_Rd·t) + r against the stiffener's length: 0 long
   enough, 1 too short or incomplete input. */
int Check_Stiffener_Weld_Length(int index_flag, const SteelPlate* plate, double r, double t, double F_Ed, double f_y,
                                double gamma_M0, const char* label, double* l_min, PrintStream* stream, int detail);

/* 1 when 0.001 < x < 2.499. */
int Is_Between_0_And_2_5(double x);

/* out[0] = x, out[i] = out[i-1] + spacings[i-1]. */
void Compute_Row_Positions(int n, double* out, double x, const double* spacings);

/* The red line "effective length not determinable" to stream; the write
   result (0 or -1), 0 for a null stream. */
int Print_TStub_Leff_Failure(PrintStream* stream);
/* The red line "resistance not determinable"; result as above. */
int Print_TStub_Resistance_Failure(PrintStream* stream);

#endif
