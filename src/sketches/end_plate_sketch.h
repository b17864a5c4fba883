#ifndef SKETCHES_END_PLATE_SKETCH_H
#define SKETCHES_END_PLATE_SKETCH_H

/* Print-list picture of basic component 5, the end plate in bending: view 1
   the side view of column flange, end plate and beam, view 2 the view onto
   the end plate with the beam in section. */

#include <cstdio>

#include "base/print_stream.h"
#include "stahl_ec3/komponenten/end_plate.h"

/* Draws view 1 or 2 into the open graphic block at the reference (x_ref,
   y_ref) with the unit u. */
void End_Plate_Print_Sketch(EndPlateRecord* rec, PrintStream* s, double u, double x_ref, double y_ref,
                      double gap_x, double gap_y, int view);
/* Widths of views 1 and 2 and their heights in mm; each only when its
   pointer is given. */
void End_Plate_Sketch_Extent(EndPlateRecord* rec, double* width_1, double* width_2, double* height_1,
                       double* height_2);

#endif
