#ifndef MATERIAL_REBAR_H
#define MATERIAL_REBAR_H
/* Reinforcing bars: standard diameters, areas of bar groups, bar counts for
   a required area, spacings and counts along lengths and on circles.
   Diameters, lengths and spacings in m, areas in m². */

enum { BAR_DIAMETER_COUNT = 12, BAR_SEARCH_COUNT = 10 };

/* The searches use the first ten diameters (or an index range). */
extern const double BAR_DIAMETERS[BAR_DIAMETER_COUNT];

/* Largest of the first ten diameters below d; -1 when there is none. */
double Next_Smaller_Bar_Diameter(double d);
/* Axis distance a + b + d/2 of one layer, a + b + d of more. */
double Bar_Axis_Distance(double a, double b, int layers, double d);
int    Bars_For_Area(double A, double d);
int    Bars_For_Remaining_Area(double A, double d, double k, double A0);
/* n π/4 d², to six decimals. */
double Bars_Area(int n, double d);
/* n bundles of k bars: n π/4 (√k d)², at least 0. */
double Bundle_Area(int n, double k, double d);
/* Area per spacing π/4 d²/s to six decimals; 0 for s = 0. */
double Bar_Area_Per_Spacing(double s, double d);
/* Area per spacing in steps of 0.005 downwards (x.xx5 from .4999 up). */
double Bar_Area_Per_Metre(double s, double d);
/* Index 0-9 of the smallest diameter whose n bars in m layers give A; -1. */
int    Find_Bar_Diameter_For_Area(double A, int n, int m);
/* The first count from n on and the first index from first to last whose
   bars in m layers give A; nothing written for an empty range, an area
   that is no finite number or no layers. */
void   Find_Bar_Count_And_Diameter(double A, int n, int first, int last, int m, int* count, int* index);
/* max(2, ⌊L/s + 1⌋); 0 for a spacing of 0. */
int    Bars_For_Length(double L, double s);
int    Bar_Gaps_In_Width(double w, double c, double g, double d);
/* Chord 2 r sin(π/n) of n bars on a circle; 1e100 for n below 1. */
double Bar_Chord_On_Circle(int n, double r);
/* ⌊π / arcsin(s/(2r))⌋; 0 when s/(2r) is not in (0, 1]. */
int    Bars_On_Circle(double s, double r);
double Bar_Spacing_For_Count(int n, double L);

/* The modal sheet that adds up the areas of bar groups (counts of the
   first nine diameters, kept for the run with the sheet's place): the
   total in m² after OK, -1 after cancel. */
double Bar_Area_Sheet(void);

#endif
