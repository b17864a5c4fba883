#ifndef SKETCHES_HAUNCHED_BEAM_SKETCH_H
#define SKETCHES_HAUNCHED_BEAM_SKETCH_H

/* Print-list picture of basic component 20. Interim form: the picture has
   no extent and draws nothing, until the component's drawing is built. */

#include <cstdio>

#include "stahl_ec3/komponenten/haunched_beam.h"

typedef FILE PrintStream;

/* Draws view 1 or 2 into the open graphic block at the reference (x_ref,
   y_ref) with the unit u. */
void Haunched_Beam_Print_Sketch(HaunchedBeamRecord* rec, PrintStream* s, double u, double x_ref, double y_ref,
                      double gap_x, double gap_y, int view);

#endif
