#ifndef ITOOLS_NUMLIB_H
#define ITOOLS_NUMLIB_H

/* Numeric library: rounding to decimals (the program's tolerance test),
   guarded power and division, table interpolation, digit count, array
   extremes and a root finder by interval halving. */

/* Marks a result that is unbounded or undefined (used with its negative). */
const double INFINITE_VALUE = 1e100;

/* Filled by each of the four array-extreme functions on every call. */
struct ArrayExtremes {
    double max_value;
    double min_value;
    int max_index;
    int min_index;
};

extern ArrayExtremes ARRAY_EXTREMES;

/* x rounded to n decimals: floor(x * 10^n + 0.5) / 10^n, formed in extended
   precision, so halves go upwards for negative values too (-2.5 -> -2).
   A negative n counts as 0. */
double Round_to_Decimals(double x, int n);

double Safe_Power(double a, double b);
double Safe_Divide(double a, double b, int n);
double Safe_Divide_10(double a, double b);

double Interpolate_Table(const double* table, int rows, int stride, double x,
                         int key_column, int value_column, int extrapolate);
double Interpolate_Table_2D(const double* table, int rows, int columns,
                            double x, double y, int extrapolate);

int Count_Digits(int n);

double Array_Max(int count, const double* values);
double Array_Min(int count, const double* values);
int Array_Max_Index(int count, const double* values);
int Array_Min_Index(int count, const double* values);

double Bisect_Root(double (*f)(double), double a, double b, double tolerance);

#endif
