/* TEMPORARY stand-in, see pending_row_stiffener_distance.h. */
#include "stahl_ec3/komponenten/pending_row_stiffener_distance.h"

/* m2 of row i at y[i]: the clear distance to the stiffener below it (its
   centre s[j] less its offset o[j]) or above it, 0 when none applies. */
double Pending_Row_Stiffener_Distance(int i, int n, const double* y, const double* o, int n_st, const double* s)
{
    if (i < 0 || i >= n || n_st < 1)
        return 0;
    int j = 0;
    while (j < n_st && s[j] <= y[i])
        j++;
    if (j >= n_st || s[j] < y[i] + 0.001)
        return 0;
    double f = 0;
    if (o[j] > 0.001) {
        f = s[j] - y[i] - o[j];
        if (f < 0 || (i < n - 1 && f > y[i + 1] - y[i]))
            f = 0;
    }
    double d = 0;
    if (j > 0 && o[j - 1] > 0.001) {
        d = y[i] - (s[j - 1] + o[j - 1]);
        if (d < 0 || (i > 0 && d > y[i] - y[i - 1]))
            d = 0;
    }
    if (d > 0.001 && f > 0.001)
        return d < f ? d : f;
    if (d > 0.001)
        return d;
    return f;
}
