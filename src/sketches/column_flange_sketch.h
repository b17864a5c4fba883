#ifndef SKETCHES_COLUMN_FLANGE_SKETCH_H
#define SKETCHES_COLUMN_FLANGE_SKETCH_H

/* Print-list picture of basic component 4, the column flange in bending:
   view 1 the side view of the joint, view 2 the face of the column flange
   with the bolts along their axes. */

#include <cstdio>

#include "base/print_stream.h"
#include "stahl_ec3/komponenten/column_flange.h"

/* Draws view 1 or 2 into the open graphic block at the reference (x_ref,
   y_ref) with the unit u. */
void Column_Flange_Print_Sketch(ColumnFlangeRecord* rec, PrintStream* s, double u, double x_ref, double y_ref,
                      double gap_x, double gap_y, int view);
/* Widths of views 1 and 2 and their heights in mm; each only when its
   pointer is given. */
void Column_Flange_Sketch_Extent(ColumnFlangeRecord* rec, double* width_1, double* width_2, double* height_1,
                       double* height_2);

#endif
