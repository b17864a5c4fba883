#ifndef SKETCHES_BEAM_WEB_TENSION_SKETCH_H
#define SKETCHES_BEAM_WEB_TENSION_SKETCH_H

/* Print-list picture of basic component 8: the section across the web at
   the flange (view 1) and the web along its effective width (view 2). */

#include <cstdio>

#include "base/print_stream.h"
#include "stahl_ec3/komponenten/beam_web_tension.h"

/* Draws view 1 or 2 into the open graphic block at the reference (x_ref,
   y_ref) with the unit u. */
void Beam_Web_Tension_Print_Sketch(BeamWebTensionRecord* rec, PrintStream* s, double u, double x_ref, double y_ref,
                      double gap_x, double gap_y, int view);
/* Widths of views 1 and 2 and their heights in mm; each only when its
   pointer is given. */
void Beam_Web_Tension_Sketch_Extent(BeamWebTensionRecord* rec, double* width_1, double* width_2, double* height_1,
                       double* height_2);

#endif
