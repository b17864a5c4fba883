/* Print-list figures of a whole fastener or weld connection to scale: the
   plates, filler plates and holes with one or two fasteners (pins with
   their eye bars and the section A-A), or the welded plates with the seam
   (slot and plug welds in plan view). Each figure is one complete graphic
   block below the running text; the scale is the denominator M of 1:M,
   0.001 or less for an automatic scale. */
#ifndef SKETCHES_CONNFIG_H
#define SKETCHES_CONNFIG_H

#include <cstdio>

#include "fasteners/fastconn.h"
#include "fasteners/weld_connection.h"

/* 0 when drawn; the input check's non-zero result, writing nothing, for an
   invalid connection. */
int Plot_Bolted_Connection_Figure(FastenerConnection* connection, PrintStream* stream, double scale);
int Plot_Weld_Connection_Figure(WeldConnection* connection, PrintStream* stream, double scale);

#endif
