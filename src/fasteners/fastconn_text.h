#ifndef FASTENERS_FASTCONN_TEXT_H
#define FASTENERS_FASTCONN_TEXT_H
/* Small helpers shared by the resistances of a fastener connection: the
   text levels of the derivation and the division by a partial factor. */
#include "fasteners/fastconn.h"

/* A step "with text" runs with a stream from detail 1, "with full text"
   from detail 2. */
static inline int FC_Text(PrintStream* stream, int detail) { return stream && detail >= 1; }
static inline int FC_Full(PrintStream* stream, int detail) { return stream && detail >= 2; }
static inline const char* FC_Suffix(int detail) { return detail >= 2 ? ": " : ""; }

/* A partial factor below 0.001 is one the owner did not set: the resistance
   is then 0, never inf or NaN. */
static inline double FC_Divide(double value, double gamma) { return gamma < 0.001 ? 0.0 : value / gamma; }

/* 1 < U < 1.001 counts as 1. */
static inline double FC_Utilisation(double U) { return (U > 1.0 && U < 1.001) ? 1.0 : U; }

#endif
