#ifndef SKETCHES_HAUNCHED_BEAM_SKETCH_H
#define SKETCHES_HAUNCHED_BEAM_SKETCH_H

/* Print-list picture of basic component 20 and the extents of its two
   views: the haunch along the beam at the column face, and the sections of
   beam and haunch in front of the column. */

#include <cstdio>

#include "base/print_stream.h"
#include "stahl_ec3/komponenten/haunched_beam.h"

/* Draws view 1 or 2 into the open graphic block at the reference (x_ref,
   y_ref) with the unit u. */
void Haunched_Beam_Print_Sketch(HaunchedBeamRecord* rec, PrintStream* s, double u, double x_ref, double y_ref,
                      double gap_x, double gap_y, int view);

/* Widths of views 1 and 2 and their heights in mm, each only when its
   pointer is given: w1 = L_v + 2 max(6 t_f,b, 0), w2 = max(b_f,v, b_f,b)
   + 10, h1 = h2 = h_b + 2 max(6 t_f,b, 0) + L_v tan(alpha_v). */
void Haunched_Beam_Sketch_Extent(const HaunchedBeamRecord* rec, double* width_1, double* width_2, double* height_1,
                                 double* height_2);

#endif
