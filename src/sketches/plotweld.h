#ifndef SKETCHES_PLOTWELD_H
#define SKETCHES_PLOTWELD_H

/* Welded joints in section in the open print-list graphic block: the two
   joined plates (and a filler plate), the weld seam of a weld record, and one
   weld cross-section as a triangle. Plate 1 lies between y and y + t1; plate 2
   stands on it from the side of smaller y with its foot centred at x. Weld
   side 0 both welds, 1 only the first (smaller x), 2 only the second. */

#include <cstdio>

#include "fasteners/weld.h"

/* orient 0 on the side of larger x, 1 of smaller x; kind 0 fillet (throat
   dimensioned) or 2 butt (leg dimensioned), other kinds draw nothing. */
void Plot_Weld_Triangle(int orient, int kind, int no_dimension, double u, double x, double y, double A,
                        double B, double C, double D, double E, int rotate, int dimension, int outline_only);
void Plot_Weld_Seam(PrintStream* stream, double u, double x, double y, const WeldRecord* weld, int side,
                    double g, double t, int show_missing);
void Plot_Welded_Plates(PrintStream* stream, double u, double x, double y, const WeldRecord* weld, int side,
                        double g, double t1, double t2, int number1, int number2, double p, double q,
                        double r);

#endif
