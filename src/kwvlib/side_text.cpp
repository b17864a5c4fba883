/*
 * Formats a number with a growing count of decimals until the text, read back, falls on the same
 * side of each bound as the number.
 */
#include "kwvlib/side_text.h"

#include <cstdio>
#include <cstdlib>

/* -1 below the bound, 0 at it, 1 above it. */
static int _Side(double x, double bound)
{
    return (x > bound) - (x < bound);
}

/* 1 when text reads on value's side of every bound. */
static int _Same_Sides(const char* text, double value, const double* bounds, int count)
{
    // The rounded text is judged: 0.11 with one decimal reads 0.1, at the bound 0.1 instead of
    // above it, so two decimals follow.
    const double shown = strtod(text, nullptr);
    for (int i = 0; i < count; i++)
        if (_Side(shown, bounds[i]) != _Side(value, bounds[i]))
            return 0;
    return 1;
}

const char* Bound_Side_Text(char* out, size_t size, double value, int decimals, const double* bounds, int count)
{
    if (!out || size == 0)
        return "";
    for (int d = decimals < 0 ? 0 : decimals; d <= 12; d++) {
        snprintf(out, size, "%.*lf", d, value);
        if (!bounds || _Same_Sides(out, value, bounds, count))
            return out;
    }
    snprintf(out, size, "%.17g", value);
    return out;
}
