/* Reinforcing bars: areas, counts and spacings. π/4 and 4/π are the values
   the bar tables have always been worked with; areas are taken to six
   decimals of m² where the tables show them. */
#include "material/rebar.h"
#include "itools/numlib.h"

#include <cmath>

const double BAR_DIAMETERS[BAR_DIAMETER_COUNT] = { 0.006, 0.008, 0.010, 0.012, 0.014, 0.016,
                                                   0.020, 0.025, 0.028, 0.032, 0.018, 0.022 };

static const double QUARTER_PI = 0.785398163397448279;
static const double FOUR_BY_PI = 1.2732395447351628;

/* A count from a real value; 0 for one that is no finite number or beyond
   an int (a zero diameter or spacing), never an undefined conversion. */
static int _Count(double v)
{
    if (!(v > -2147483648.0 && v < 2147483647.0))
        return 0;
    return (int)v;
}

double Next_Smaller_Bar_Diameter(double d)
{
    for (int i = BAR_SEARCH_COUNT - 1; i >= 0; i--)
        if (BAR_DIAMETERS[i] < d)
            return BAR_DIAMETERS[i];
    return -1.0;
}

double Bar_Axis_Distance(double a, double b, int layers, double d)
{
    return layers < 2 ? a + b + d / 2.0 : a + b + d;
}

int Bars_For_Area(double A, double d)
{
    return _Count(std::ceil(A * FOUR_BY_PI / (d * d)));
}

int Bars_For_Remaining_Area(double A, double d, double k, double A0)
{
    return _Count(std::ceil((A - A0) * FOUR_BY_PI / (d * d * std::fabs(k))));
}

double Bars_Area(int n, double d)
{
    return Round_to_Decimals(n * QUARTER_PI * d * d, 6);
}

double Bundle_Area(int n, double k, double d)
{
    const double area = n * QUARTER_PI * k * d * d;
    return area > 0.0 ? area : 0.0;
}

double Bar_Area_Per_Spacing(double s, double d)
{
    if (std::fabs(s) < 1e-8)
        return 0.0;
    return Round_to_Decimals(QUARTER_PI * d * d / s, 6);
}

double Bar_Area_Per_Metre(double s, double d)
{
    if (std::fabs(s) < 1e-8)
        return 0.0;
    const double c = 100.0 * QUARTER_PI * d * d / s;
    const double k = std::floor(c);
    return c - k > 0.4999 ? (k + 0.5) / 100.0 : k / 100.0;
}

int Find_Bar_Diameter_For_Area(double A, int n, int m)
{
    for (int i = 0; i < BAR_SEARCH_COUNT; i++)
        if (Round_to_Decimals(Bars_Area(n, BAR_DIAMETERS[i]) * m - A, 6) >= 0.0)
            return i;
    return -1;
}

void Find_Bar_Count_And_Diameter(double A, int n, int first, int last, int m, int* count, int* index)
{
    /* the count grows until one diameter suffices: an area that is no
       number, no layers or no valid diameter would never end the search */
    if (first > last || first < 0 || last >= BAR_DIAMETER_COUNT || !std::isfinite(A) || (m <= 0 && A > 0.0))
        return;
    if (n < 0)
        n = 0;
    for (;; n++)
        for (int i = first; i <= last; i++)
            if (A <= m * Bars_Area(n, BAR_DIAMETERS[i])) {
                if (count)
                    *count = n;
                if (index)
                    *index = i;
                return;
            }
}

int Bars_For_Length(double L, double s)
{
    if (std::fabs(s) < 1e-8)
        return 0;   /* L/s would be infinite */
    const double n = std::floor(L / s + 1.0);
    return n < 2.0 ? 2 : _Count(n);
}

int Bar_Gaps_In_Width(double w, double c, double g, double d)
{
    const double room = w - d - 2.0 * c;
    if (d + g > room)
        return 0;
    return _Count(std::floor(room / (d + g)));
}

double Bar_Chord_On_Circle(int n, double r)
{
    if (n < 1)
        return 1e100;
    return 2.0 * r * std::sin(M_PI / n);
}

int Bars_On_Circle(double s, double r)
{
    if (r <= 0.0)
        return 0;
    const double q = s / (2.0 * r);
    if (!(q > 0.0 && q <= 1.0))
        return 0;   /* no chord of that length: arcsin would be NaN or 0 */
    return _Count(std::floor(M_PI / std::asin(q)));
}

double Bar_Spacing_For_Count(int n, double L)
{
    if (n < 2)
        return 1e100;
    return L / (n - 1);
}
