#ifndef SKETCHES_COLUMN_WEB_PANEL_SKETCH_H
#define SKETCHES_COLUMN_WEB_PANEL_SKETCH_H

/* Print-list picture of basic component 1: view 1 the column section with
   its web plates and stiffeners, view 2 the elevation of the web panel with
   the beam, the stiffeners, the web plates and the shear of the panel. */

#include <cstdio>

#include "base/print_stream.h"
#include "stahl_ec3/komponenten/column_web_panel.h"

/* Draws view 1 or 2 into the open graphic block at the reference (x_ref,
   y_ref) with the unit u. */
void Column_Web_Panel_Print_Sketch(ColumnWebPanelRecord* rec, PrintStream* s, double u, double x_ref, double y_ref,
                      double gap_x, double gap_y, int view);
/* Widths of views 1 and 2 and their heights in mm; each only when its
   pointer is given. */
void Column_Web_Panel_Sketch_Extent(ColumnWebPanelRecord* rec, double* width_1, double* width_2, double* height_1,
                       double* height_2);

#endif
