#ifndef SKETCHES_THERMAL_END_PLATE_SKETCH_H
#define SKETCHES_THERMAL_END_PLATE_SKETCH_H

/* Print-list picture of basic component 15: the splice seen from the side
   (view 1); there is no view 2. */

#include <cstdio>

#include "base/print_stream.h"
#include "stahl_ec3/komponenten/thermal_end_plate.h"

/* Draws view 1 or 2 into the open graphic block at the reference (x_ref,
   y_ref) with the unit u. */
void Thermal_End_Plate_Print_Sketch(ThermalEndPlateRecord* rec, PrintStream* s, double u, double x_ref, double y_ref,
                      double gap_x, double gap_y, int view);
/* Widths of views 1 and 2 and their heights in mm; each only when its
   pointer is given. */
void Thermal_End_Plate_Sketch_Extent(ThermalEndPlateRecord* rec, double* width_1, double* width_2, double* height_1,
                       double* height_2);

#endif
