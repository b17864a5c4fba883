#ifndef KWVLIB_SIDE_TEXT_H
#define KWVLIB_SIDE_TEXT_H

#include <cstddef>

/* A value the print list shows beside a bound it is read against: with
   the field's decimals, and as many more as it takes for the number as
   printed to lie on the value's own side of every bound (below it, at it
   or above it), so that a line never reads as the other side: 0.11 as
   "0.11" against 0.1 (never "0.1", the text of the bound itself), 0.05 as
   "0.05", 196.011 as "196.011" against 196.01. A value away from its
   bounds prints exactly as "%.*lf" with the decimals. Beyond 12 decimals a
   double shows its binary noise: the value then as it is ("%.17g").
   Returns out. */
const char* Bound_Side_Text(char* out, size_t size, double value, int decimals, const double* bounds, int count);

/* The same against one bound. */
inline const char* Bound_Side_Text(char* out, size_t size, double value, int decimals, double bound)
{
    return Bound_Side_Text(out, size, value, decimals, &bound, 1);
}

#endif
