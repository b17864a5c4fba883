#ifndef SKETCHES_BOLTS_SHEAR_SKETCH_H
#define SKETCHES_BOLTS_SHEAR_SKETCH_H

/* Print-list picture of basic component 11 and the extents of its two views. */

#include <cstdio>

#include "base/print_stream.h"
#include "stahl_ec3/komponenten/bolts_shear.h"

/* Draws view 1 or 2 into the open graphic block at the reference (x_ref,
   y_ref) with the unit u. */
void Bolts_Shear_Print_Sketch(BoltsShearRecord* rec, PrintStream* s, double u, double x_ref, double y_ref,
                      double gap_x, double gap_y, int view);
/* Widths of views 1 and 2 and their heights in mm; each only when its
   pointer is given. */
void Bolts_Shear_Sketch_Extent(BoltsShearRecord* rec, double* width_1, double* width_2, double* height_1,
                       double* height_2);

#endif
