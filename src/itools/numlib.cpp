#include "itools/numlib.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

ArrayExtremes ARRAY_EXTREMES = { -INFINITE_VALUE, INFINITE_VALUE, -1, -1 };

/* 10^0 .. 10^18; rounding uses the entries up to 10^13. */
static const double POWERS_OF_TEN[] = {
    1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9,
    1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18,
};

/* With this many decimals every double is already written exactly (the
   smallest subnormal has 1074 decimals): rounding leaves x as it is. */
static const int EXACT_DECIMALS = 1080;

static char ROUND_TEXT[200];
static char ROUND_FORMAT[24];

/* More than 13 decimals: format and read back. The small addend lifts values
   whose stored double lies just below a half. A text that does not fit the
   static buffer is formatted into one of the size it needs. */
static double _Round_By_Formatting(double x, int n)
{
    if (n >= EXACT_DECIMALS)
        return x;
    snprintf(ROUND_FORMAT, sizeof ROUND_FORMAT, "%%.%dlf", n);
    double lifted = (double)((long double)x + powl(10.0L, (long double)-(n + 6)));
    int length = snprintf(ROUND_TEXT, sizeof ROUND_TEXT, ROUND_FORMAT, lifted);
    if (length < 0)
        return x;
    if ((size_t)length < sizeof ROUND_TEXT)
        return strtod(ROUND_TEXT, nullptr);
    std::vector<char> text((size_t)length + 1);
    snprintf(text.data(), text.size(), ROUND_FORMAT, lifted);
    return strtod(text.data(), nullptr);
}

double Round_to_Decimals(double x, int n)
{
    if (n < 0)
        n = 0;
    if (n > 13)
        return _Round_By_Formatting(x, n);
    /* Product, sum and floor in the 64-bit significand, so x * 10^n is not
       rounded to a double first (2.675 at 2 decimals stays 2.67). */
    long double p = POWERS_OF_TEN[n];
    long double r = floorl((long double)x * p + 0.5L) / p;
    return (double)r;
}

double Safe_Power(double a, double b)
{
    if (a <= 0.0)
        return 0.0;
    if (b == 2.0)
        return a * a;
    return pow(a, b);
}

double Safe_Divide(double a, double b, int n)
{
    if (Round_to_Decimals(fabs(b), n) > 0.0)
        return a / b;
    return a >= 0.0 ? INFINITE_VALUE : -INFINITE_VALUE;
}

double Safe_Divide_10(double a, double b)
{
    return Safe_Divide(a, b, 10);
}

double Interpolate_Table(const double* table, int rows, int stride, double x,
                         int key_column, int value_column, int extrapolate)
{
    const double* first = table;
    const double* last = table + (rows - 1) * stride;
    int rising = last[key_column] > first[key_column];

    int u = rows - 1;
    for (int i = 1; i < rows; i++) {
        double key = table[i * stride + key_column];
        if (rising ? key >= x : key <= x) {
            u = i;
            break;
        }
    }
    int l = u - 1;

    if (!extrapolate) {
        double before = rising ? first[key_column] - x : x - first[key_column];
        double beyond = rising ? x - last[key_column] : last[key_column] - x;
        if (before > 1e-5)
            l = u = 0;
        else if (beyond > 1e-5)
            l = u = rows - 1;
    }

    double kl = table[l * stride + key_column];
    double ku = table[u * stride + key_column];
    double vl = table[l * stride + value_column];
    double vu = table[u * stride + value_column];
    if (fabs(vu - vl) < 1e-5)
        return vl;
    if (kl != ku)
        return vl + (vu - vl) / (ku - kl) * (x - kl);
    return x >= 0.0 ? INFINITE_VALUE : -INFINITE_VALUE;
}

double Interpolate_Table_2D(const double* table, int rows, int columns,
                            double x, double y, int extrapolate)
{
    /* Header row: table[1..columns] are the column keys; data rows follow,
       each with its row key first. */
    const double* keys = table;
    int stride = columns + 1;
    int rising = keys[1] <= keys[2];

    int j = columns;
    if (columns == 2) {
        j = 2;
    } else {
        for (int c = 2; c <= columns; c++) {
            if (rising ? keys[c] >= y : keys[c] <= y) {
                j = c;
                break;
            }
        }
    }
    int lower = j - 1;
    int upper = j;

    if (!extrapolate) {
        double before = rising ? keys[1] - y : y - keys[1];
        double beyond = rising ? y - keys[columns] : keys[columns] - y;
        if (before > 1e-5)
            lower = upper = 1;
        else if (beyond > 1e-5)
            lower = upper = columns;
    }

    const double* data = table + stride;
    double r1 = Interpolate_Table(data, rows, stride, x, 0, lower, extrapolate);
    double r2 = Interpolate_Table(data, rows, stride, x, 0, upper, extrapolate);
    if (fabs(r1 - r2) < 1e-5)
        return r1;
    if (keys[upper] != keys[lower])
        return r1 + (r2 - r1) / (keys[upper] - keys[lower]) * (y - keys[lower]);
    return y >= 0.0 ? INFINITE_VALUE : -INFINITE_VALUE;
}

/* Counts divisions by ten while the rest, rounded to 8 decimals, is at least
   1; the tolerance counts 999999999 as 10 digits, as stored lists expect. */
int Count_Digits(int n)
{
    int count = 0;
    double t = n;
    do {
        t *= 0.1;
        count++;
    } while (floor((t - 1.0) * 1e8 + 0.5) * 1e-8 >= 0.0);
    return count;
}

static void _Scan_Extremes(int count, const double* values)
{
    ARRAY_EXTREMES.max_value = -INFINITE_VALUE;
    ARRAY_EXTREMES.min_value = INFINITE_VALUE;
    ARRAY_EXTREMES.max_index = -1;
    ARRAY_EXTREMES.min_index = -1;
    if (count < 1 || !values)
        return;
    for (int i = 0; i < count; i++) {
        if (values[i] < ARRAY_EXTREMES.min_value) {
            ARRAY_EXTREMES.min_value = values[i];
            ARRAY_EXTREMES.min_index = i;
        }
        if (values[i] > ARRAY_EXTREMES.max_value) {
            ARRAY_EXTREMES.max_value = values[i];
            ARRAY_EXTREMES.max_index = i;
        }
    }
}

double Array_Max(int count, const double* values)
{
    _Scan_Extremes(count, values);
    return ARRAY_EXTREMES.max_value;
}

double Array_Min(int count, const double* values)
{
    _Scan_Extremes(count, values);
    return ARRAY_EXTREMES.min_value;
}

int Array_Max_Index(int count, const double* values)
{
    _Scan_Extremes(count, values);
    return ARRAY_EXTREMES.max_index;
}

int Array_Min_Index(int count, const double* values)
{
    _Scan_Extremes(count, values);
    return ARRAY_EXTREMES.min_index;
}

double Bisect_Root(double (*f)(double), double a, double b, double tolerance)
{
    double fa = f(a);
    double fb = f(b);
    if (fa * fb >= 0.0)
        return -INFINITE_VALUE;
    if (b - a <= tolerance)
        return (a + b) / 2.0;
    for (int halvings = 1;; halvings++) {
        double m = (a + b) / 2.0;
        double fm = f(m);
        if (fm == 0.0)
            return m;
        if (fa * fm < 0.0) {
            b = m;
        } else {
            a = m;
            fa = fm;
        }
        if (b - a <= tolerance || halvings >= 100)
            return (a + b) / 2.0;
    }
}
