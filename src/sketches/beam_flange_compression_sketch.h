#ifndef SKETCHES_BEAM_FLANGE_COMPRESSION_SKETCH_H
#define SKETCHES_BEAM_FLANGE_COMPRESSION_SKETCH_H

/* Print-list picture of basic component 7: the beam end against the plate
   in elevation (view 1) and the beam section in front of it (view 2). */

#include <cstdio>

#include "base/print_stream.h"
#include "stahl_ec3/komponenten/beam_flange_compression.h"

/* Draws view 1 or 2 into the open graphic block at the reference (x_ref,
   y_ref) with the unit u. */
void Beam_Flange_Compression_Print_Sketch(BeamFlangeCompressionRecord* rec, PrintStream* s, double u, double x_ref, double y_ref,
                      double gap_x, double gap_y, int view);
/* Widths of views 1 and 2 and their heights in mm; each only when its
   pointer is given. */
void Beam_Flange_Compression_Sketch_Extent(BeamFlangeCompressionRecord* rec, double* width_1, double* width_2, double* height_1,
                       double* height_2);

#endif
