#ifndef SKETCHES_PLATE_BEARING_SKETCH_H
#define SKETCHES_PLATE_BEARING_SKETCH_H

/* Print-list picture of basic component 12 and the extents of its two views. */

#include <cstdio>

#include "base/print_stream.h"
#include "stahl_ec3/komponenten/plate_bearing.h"

/* Draws view 1 or 2 into the open graphic block at the reference (x_ref,
   y_ref) with the unit u. */
void Plate_Bearing_Print_Sketch(PlateBearingRecord* stored, PrintStream* s, double u, double x_ref, double y_ref,
                      double gap_x, double gap_y, int view);
/* Widths of views 1 and 2 and their heights in mm; each only when its
   pointer is given. */
void Plate_Bearing_Sketch_Extent(PlateBearingRecord* stored, double* width_1, double* width_2, double* height_1,
                       double* height_2);

#endif
