#ifndef SKETCHES_FLANGE_CLEAT_SKETCH_H
#define SKETCHES_FLANGE_CLEAT_SKETCH_H

/* Print-list picture of basic component 6, the flange cleat: view 1 the
   joint cut along the bolt row, view 2 the cleat seen from the beam side. */

#include <cstdio>

#include "base/print_stream.h"
#include "stahl_ec3/komponenten/flange_cleat.h"

/* Draws view 1 or 2 into the open graphic block at the reference (x_ref,
   y_ref) with the unit u. */
void Flange_Cleat_Print_Sketch(FlangeCleatRecord* rec, PrintStream* s, double u, double x_ref, double y_ref,
                      double gap_x, double gap_y, int view);
/* Widths of views 1 and 2 and their heights in mm; each only when its
   pointer is given. */
void Flange_Cleat_Sketch_Extent(FlangeCleatRecord* rec, double* width_1, double* width_2, double* height_1,
                       double* height_2);

#endif
