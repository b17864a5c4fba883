#ifndef SKETCHES_PLOTFAST_H
#define SKETCHES_PLOTFAST_H

/* One fastener in the open print-list graphic block: side view cut along its
   axis through the plate pack, the hexagon head or nut, the top view, and the
   program-wide symbol mode (pen 2 outlines, size label, anchor-plate
   dimensions when on). The axis is parallel to y; y is the underside of
   plate 1 (for pins the middle plane of the middle plate). */

#include <cstdio>

#include "fasteners/fastener.h"

void Set_Fastener_Symbol_Mode(int mode);
int Get_Fastener_Symbol_Mode(void);
/* y is the bearing face; the body extends towards smaller y. */
void Plot_Fastener_Head(int colour, int pattern, double x, double y, double h, double c_far, double c_near,
                        double w);
/* The gap between the outline of the head (or the anchor's nut) and the
   top of the size label below it, in units u. */
const double SIZE_LABEL_GAP = 0.15;
/* t1 plate on the head side, t2 on the nut side, t3 a filler between them,
   t4 (pins) the gap to each outer plate. */
void Plot_Fastener(PrintStream* stream, double u, double x, double y, const FastenerRecord* fastener,
                   double t1, double t2, double t3, double t4, int thread_flag);
/* Extents of a one-fastener picture: both views 4 washer diameters wide and
   d_factor d + 2 h_w + 1.5 k + m high. */
void Fastener_Picture_Extent(const FastenerRecord* fastener, double d_factor, double* width_1, double* width_2,
                             double* height_1, double* height_2);
void Plot_Fastener_Top_View(PrintStream* stream, double u, double x, double y,
                            const FastenerRecord* fastener, int dimensions);

#endif
