/* Concrete and reinforcement library: class and grade tables and the
   property laws of the concrete standards. */
#include "material/concrete.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

/* name, beta_WN, f_ck, beta_R, E_b, E (ÖNORM), f_ctm (ÖNORM), n,
   eps_c1, eps_cu1, eps_c2, eps_cu2, eps_c3, eps_cu3, tau_d */
const ConcreteClass CONCRETE_CLASSES[CONCRETE_CLASS_COUNT] = {
    { " B15", 15, 12, 10.5, 26000, 0, 0, 2, -2, -3.5, -2, -3.5, -1.35, -3.5, 0 },
    { " B25", 25, 20, 17.5, 30000, 0, 0, 2, -2, -3.5, -2, -3.5, -1.35, -3.5, 0 },
    { " B35", 35, 28, 23, 34000, 0, 0, 2, -2, -3.5, -2, -3.5, -1.35, -3.5, 0 },
    { " B45", 45, 33, 27, 37000, 0, 0, 2, -2, -3.5, -2, -3.5, -1.35, -3.5, 0 },
    { " B55", 55, 36, 30, 39000, 0, 0, 2, -2, -3.5, -2, -3.5, -1.35, -3.5, 0 },
    { " C12/15", 0, 12, 0, 0, 21800, 1.6, 2, -1.8, -3.5, -2, -3.5, -1.35, -3.5, 0 },
    { " C16/20", 0, 16, 0, 0, 23400, 1.9, 2, -1.9, -3.5, -2, -3.5, -1.35, -3.5, 0 },
    { " C20/25", 0, 20, 0, 0, 24900, 2.2, 2, -2.1, -3.5, -2, -3.5, -1.35, -3.5, 0 },
    { " C25/30", 0, 25, 0, 0, 26700, 2.6, 2, -2.2, -3.5, -2, -3.5, -1.35, -3.5, 0 },
    { " C30/37", 0, 30, 0, 0, 28300, 2.9, 2, -2.3, -3.5, -2, -3.5, -1.35, -3.5, 0 },
    { " C35/45", 0, 35, 0, 0, 29900, 3.2, 2, -2.4, -3.5, -2, -3.5, -1.35, -3.5, 0 },
    { " C40/50", 0, 40, 0, 0, 31400, 3.5, 2, -2.5, -3.5, -2, -3.5, -1.35, -3.5, 0 },
    { " C45/55", 0, 45, 0, 0, 32800, 3.8, 2, -2.55, -3.5, -2, -3.5, -1.35, -3.5, 0 },
    { " C50/60", 0, 50, 0, 0, 34300, 4.1, 2, -2.6, -3.5, -2, -3.5, -1.35, -3.5, 0 },
    { " C55/67", 0, 55, 0, 0, 35700, 4.2, 2, -2.65, -3.4, -2.03, -3.1, -1.35, -3.1, 0 },
    { " C60/75", 0, 60, 0, 0, 37000, 4.4, 1.9, -2.7, -3.3, -2.06, -2.7, -1.4, -2.7, 0 },
    { " C70/85", 0, 70, 0, 0, 39700, 4.6, 1.8, -2.8, -3.2, -2.1, -2.5, -1.5, -2.5, 0 },
    { " C80/95", 0, 80, 0, 0, 42300, 4.8, 1.7, -2.9, -3.1, -2.14, -2.4, -1.6, -2.4, 0 },
    { " C90/105", 0, 90, 0, 0, 43800, 5.0, 1.6, -2.95, -3.0, -2.17, -2.3, -1.65, -2.3, 0 },
    { " C100/115", 0, 100, 0, 0, 45200, 5.2, 1.55, -3.0, -3.0, -2.2, -2.2, -1.7, -2.2, 0 },
    { " Ö-B15", 0, 11.3, 0, 0, 26000, 1.6, 2, -2, -3.5, -2, -3.5, -2, -3.5, 0.18 },
    { " Ö-B20", 0, 15, 0, 0, 27500, 1.9, 2, -2, -3.5, -2, -3.5, -2, -3.5, 0.22 },
    { " Ö-B25", 0, 18.8, 0, 0, 29000, 2.2, 2, -2, -3.5, -2, -3.5, -2, -3.5, 0.24 },
    { " Ö-B30", 0, 22.5, 0, 0, 30500, 2.6, 2, -2, -3.5, -2, -3.5, -2, -3.5, 0.26 },
    { " Ö-C30/37", 0, 27.8, 0, 0, 32000, 2.9, 2, -2, -3.5, -2, -3.5, -2, -3.5, 0.27 },
    { " Ö-B40", 0, 30, 0, 0, 32500, 3.0, 2, -2, -3.5, -2, -3.5, -2, -3.5, 0.28 },
    { " Ö-C35/45", 0, 33.8, 0, 0, 34000, 3.3, 2, -2, -3.5, -2, -3.5, -2, -3.5, 0.30 },
    { " Ö-B50", 0, 37.5, 0, 0, 35000, 3.5, 2, -2, -3.5, -2, -3.5, -2, -3.5, 0.31 },
    { " Ö-C45/55", 0, 41.3, 0, 0, 36000, 3.8, 2, -2, -3.5, -2, -3.5, -2, -3.5, 0.32 },
    { " Ö-B60", 0, 45, 0, 0, 37000, 4.1, 2, -2, -3.5, -2, -3.5, -2, -3.5, 0.33 },
};

/* f_ck of classes 5 to 28; position p stands for class p + 5. */
const double CLASS_FCK_LIST[CLASS_FCK_COUNT] = {
    12, 16, 20, 25, 30, 35, 40, 45, 50, 55, 60, 70, 80, 90, 100,
    11.3, 15, 18.8, 22.5, 27.8, 30, 33.8, 37.5, 41.3,
};

const char* const LC_CLASS_NAMES[13] = {
    " LC12/13", " LC16/18", " LC20/22", " LC25/28", " LC30/33", " LC35/38", " LC40/44",
    " LC45/50", " LC50/55", " LC55/60", " LC60/66", " LC70/77", " LC80/88",
};

/* name, f_yk, k = f_tk/f_yk, eps_uk, E_s, ductility class B */
const ReinforcementGrade REINFORCEMENT_GRADES[REINFORCEMENT_GRADE_COUNT] = {
    { " BSt 220/340", 220, 1, 5, 210000, 0 },
    { " BSt 420", 420, 1, 5, 210000, 0 },
    { " BSt 500", 500, 1, 5, 210000, 0 },
    { " B500A    ", 500, 1.05, 25, 200000, 0 },
    { " B500B    ", 500, 1.08, 50, 200000, 1 },
    { " ComBAR GFK", 580, 1.0, 6.1, 60000, 0 },
    { " Gitterträger", 420, 1.0, 25, 200000, 0 },
    { " B550A    ", 550, 1.05, 25, 200000, 0 },
    { " B550B    ", 550, 1.08, 50, 200000, 1 },
    { " B600A    ", 600, 1.05, 25, 200000, 0 },
    { " B600B    ", 600, 1.08, 50, 200000, 1 },
    { " Ö-BSt 550", 550, 1.0, 20, 200000, 0 },
    { " Ö-BSt 600", 600, 1.0, 20, 200000, 0 },
};

// A negative code selects the EN 1992-1-1 laws as well, so a caller with no code set still gets a
// defined result from the functions that ask here.
static int _Is_EN1992(int code)
{
    return code < 0 || code == CONCRETE_CODE_EN1992_1;
}

// Density in kg/m³. The limit lies just above 2000, so a density of exactly 2000 still counts as
// lightweight and 2001 does not.
static int _Is_Lightweight(double density)
{
    return density < 2001.0;
}

/* eta_1 of lightweight concrete, EN 1992-1-1 11.3.1 */
static double _Eta1(double density)
{
    // The slope is 0.6 / 2200, so the factor reaches 1.0 at 2200 kg/m³; 1600 kg/m³ gives 0.4 +
    // 0.436 = 0.836.
    return 0.4 + density * 0.00027272727272727274;
}

/* (rho / 2200)² */
static double _Density_Factor(double density)
{
    // Multiplies by 1 / 2200. The callers apply this factor without asking whether the concrete is
    // lightweight, so normal concrete must come in with 2200 to keep its modulus: 2400 would raise
    // it by 19 %, 1600 lowers it to 0.529 of its value.
    const double r = density * 0.00045454545454545455;
    return r * r;
}

/* f_cm without the lightweight rule: f_ck below 12, else f_ck + 8 (DIN 1045:
   the mean cube strength f_ck + 5). */
static double _Basic_Fcm(int code, double f_ck)
{
    // Strengths below the lowest normal class, including 0 for an unknown class, pass through
    // without the surcharge, so an f_ck of 0 stays 0.
    if (f_ck < 12.0)
        return f_ck;
    return code == CONCRETE_CODE_DIN1045 ? f_ck + 5.0 : f_ck + 8.0;
}

/* alpha_i of DIN 1045-1 */
static double _Alpha_i(double f_cm)
{
    if (f_cm > 88.0)
        return 1.0;
    const double q = f_cm / 440.0;
    return q < 0.0 ? 0.8 : 0.8 + q;
}

/* Table row of a class for the codes with class tables: the class itself
   for 5-29, the class of the matching f_ck for a free class, else -1. */
static int _Table_Row(int concrete_class, double f_ck)
{
    if (concrete_class >= 5 && concrete_class < CONCRETE_CLASS_COUNT)
        return concrete_class;
    if (concrete_class >= CONCRETE_CLASS_FREE) {
        // A free strength between two classes takes the next higher one: 33 finds 35 at position
        // 5, hence row 10, C35/45. Above the list there is no row, and the callers fall back to
        // their default values.
        const int p = Find_Concrete_Fck_Position(f_ck);
        return p < CLASS_FCK_COUNT ? p + 5 : -1;
    }
    return -1;
}

// Classes 0 to 4 are the B15 to B55 rows, the ones with beta_WN and E_b filled in. _Table_Row
// gives -1 for them, so functions that need their values must test for them separately.
static int _Is_Old_Class(int concrete_class)
{
    return concrete_class >= 0 && concrete_class <= 4;
}

// Under DIN 1045 the strength is the cube strength beta_WN, under the other codes the cylinder
// strength: class 1 (B25) gives 25 or 20. A class outside the table gives 0, so the strength of a
// free class has to come from the caller.
double Get_Concrete_Fck(int code, int concrete_class)
{
    if (code == CONCRETE_CODE_DIN1045)
        return _Is_Old_Class(concrete_class) ? CONCRETE_CLASSES[concrete_class].beta_WN : 0.0;
    if (concrete_class >= 0 && concrete_class < CONCRETE_CLASS_COUNT)
        return CONCRETE_CLASSES[concrete_class].f_ck;
    return 0.0;
}

double Get_Concrete_Fcm(int code, double f_ck, double density)
{
    /* lightweight concrete after EN 1992-1-1 between 12 and 20: the mean
       strength rises from f_ck + 5 to f_ck + 8 */
    if (code == CONCRETE_CODE_EN1992_1 && _Is_Lightweight(density) && f_ck >= 12.0 && f_ck < 20.0) {
        // The polynomial adds 5 at f_ck = 12 and 8 at f_ck = 20 (x = 8: 8 * (0.25 + 0.125) + 5 =
        // 8), so it joins the normal rule without a step at the upper end.
        const double x = f_ck - 12.0;
        return f_ck + x * (x / 32.0 + 1.0 / 8.0) + 5.0;
    }
    return _Basic_Fcm(code, f_ck);
}

// Returns the secant modulus and, through E_c0 if given, the tangent modulus at the origin. f_cm
// comes from _Basic_Fcm for lightweight concrete too; the density enters through the squared
// density factor instead.
double Get_Concrete_Ecm(int code, int concrete_class, double f_ck, double density, double* E_c0)
{
    const double f_cm = _Basic_Fcm(code, f_ck);
    double E_cm, E0;
    if (_Is_EN1992(code)) {
        E_cm = 22000.0 * std::pow(f_cm / 10.0, 0.3) * _Density_Factor(density);
        E0 = 1.05 * E_cm;
    } else if (code == CONCRETE_CODE_DIN1045) {
        // The DIN 1045 modulus is tabulated for the old classes only; another class gives 0, which
        // callers must expect before dividing by it.
        E_cm = E0 = _Is_Old_Class(concrete_class) ? CONCRETE_CLASSES[concrete_class].E_b : 0.0;
    } else if (code == CONCRETE_CODE_ONORM) {
        // The ÖNORM branch takes tabulated moduli and uses the power law only for a class outside
        // the table. The density has no influence here.
        if (_Is_Old_Class(concrete_class))
            E_cm = CONCRETE_CLASSES[concrete_class].E_b;
        else if (concrete_class >= 5 && concrete_class < CONCRETE_CLASS_COUNT)
            E_cm = CONCRETE_CLASSES[concrete_class].E_onorm;
        else
            E_cm = 22000.0 * std::pow(f_cm / 10.0, 0.3);
        E0 = E_cm;
    } else if (code == CONCRETE_CODE_DIN1045_1) {
        // The tangent modulus comes first and alpha_i reduces it to the secant. C30/37 at 2200
        // kg/m³: 9500 * cbrt(38) = 31939, times 0.886 = 28309, in line with the 28300 in the
        // table.
        E0 = 9500.0 * std::cbrt(f_cm) * _Density_Factor(density);
        E_cm = _Alpha_i(f_cm) * E0;
    } else {
        E_cm = E0 = 9500.0 * std::cbrt(f_cm) * _Density_Factor(density);
    }
    if (E_c0)
        *E_c0 = E0;
    return E_cm;
}

double Get_Concrete_Ec0(int code, int concrete_class, double f_ck, double density)
{
    // 23100 is 1.05 * 22000, so this equals the E_c0 that Get_Concrete_Ecm reports for EN
    // 1992-1-1. If one constant changes, the other must follow.
    if (_Is_EN1992(code))
        return 23100.0 * std::pow(_Basic_Fcm(code, f_ck) / 10.0, 0.3) * _Density_Factor(density);
    double E0 = 0.0;
    Get_Concrete_Ecm(code, concrete_class, f_ck, density, &E0);
    return E0;
}

double Get_Concrete_Ecm_Ratio(int code, double f_cm)
{
    if (code == CONCRETE_CODE_DIN1045_1)
        return _Alpha_i(f_cm);
    // 1 / 1.05, the inverse of the step from E_cm to E_c0 in Get_Concrete_Ecm.
    if (code == CONCRETE_CODE_EN1992_1)
        return 0.9523809523809523;
    return 1.0;
}

double Get_Concrete_Fctm(int code, int concrete_class, double f_ck, double density, double fallback)
{
    // The order of the branches matters: the old classes use their cube strength, DIN 1045 with
    // another class takes the caller's fallback, ÖNORM classes read the table, and whatever
    // remains follows the f_ck laws.
    double f_ctm;
    if ((code == CONCRETE_CODE_DIN1045 || code == CONCRETE_CODE_ONORM) && _Is_Old_Class(concrete_class)) {
        // 0.25 * beta_WN^(2/3); B25 gives 0.25 * 8.55 = 2.14.
        const double b = std::cbrt(CONCRETE_CLASSES[concrete_class].beta_WN);
        f_ctm = 0.25 * b * b;
    } else if (code == CONCRETE_CODE_DIN1045) {
        f_ctm = fallback;
    } else if (code == CONCRETE_CODE_ONORM && concrete_class >= 5 && concrete_class < CONCRETE_CLASS_COUNT) {
        f_ctm = CONCRETE_CLASSES[concrete_class].f_ctm_onorm;
    } else if (f_ck < 54.9) {
        // f_ck^(2/3) law up to C50/60, where it gives 4.07. The limit of 54.9 sends C55/67 to the
        // logarithmic law even with small rounding errors in f_ck; that gives 2.12 * ln(7.3) =
        // 4.21.
        const double c = std::cbrt(f_ck);
        f_ctm = 0.3 * c * c;
    } else {
        f_ctm = 2.12 * std::log(1.0 + (f_ck + 8.0) / 10.0);
    }
    // Applies to the result of every branch above, so a fallback value is reduced as well and must
    // be passed in unreduced.
    if (_Is_Lightweight(density))
        f_ctm *= _Eta1(density);
    return f_ctm;
}

double Get_Concrete_Scaled_Fctm(int code, int concrete_class, double f_ck, double density, double fallback)
{
    return 1.575 * Get_Concrete_Fctm(code, concrete_class, f_ck, density, fallback);
}

double Get_Concrete_Exponent_n(int code, int concrete_class, double f_ck)
{
    if (_Is_EN1992(code)) {
        // At f_ck = 50 the formula gives 1.4 + 23.4 * 0.4^4 = 1.999, so it meets the constant 2.0
        // almost without a step. f_ck = 60 gives 1.59.
        if (f_ck > 50.0) {
            const double x = (90.0 - f_ck) / 100.0;
            return 1.4 + 23.4 * x * x * x * x;
        }
        return 2.0;
    }
    if (code == CONCRETE_CODE_DIN1045)
        return 2.0;
    const int row = _Table_Row(concrete_class, f_ck);
    return row < 0 ? 2.0 : CONCRETE_CLASSES[row].n;
}

double Get_Concrete_Eps_c2(int code, int concrete_class, double f_ck, double density, double* eps_cu2)
{
    // Strains are in per mille with compression negative. These defaults hold for normal strength
    // and for classes without a table row.
    double eps_c2 = -2.0, eps_cu = -3.5;
    if (code == CONCRETE_CODE_DIN1045) {
        /* tabulated, no lightweight rule */
    } else if (_Is_EN1992(code)) {
        if (f_ck > 50.0) {
            const double e = std::pow(f_ck - 50.0, 0.53);
            const double x = (90.0 - f_ck) / 100.0;
            // 7.0588 is 0.6 / 0.085, the point where the formula reaches -2.6; the cap takes
            // effect at about f_ck = 90. For f_ck = 60, e = 3.39 gives eps_c2 = -2.29, and eps_cu
            // is -2.88.
            eps_c2 = e > 7.058823529411765 ? -2.6 : -(2.0 + 0.085 * e);
            eps_cu = -(2.6 + 35.0 * x * x * x * x);
        }
        // Lightweight concrete loses ultimate strain by eta_1, but its magnitude may not drop
        // below that of eps_c2, or the curve would end before its parabola does.
        if (_Is_Lightweight(density))
            eps_cu = -std::max(_Eta1(density) * std::fabs(eps_cu), std::fabs(eps_c2));
    } else {
        const int row = _Table_Row(concrete_class, f_ck);
        if (row >= 0) {
            eps_c2 = CONCRETE_CLASSES[row].eps_c2;
            eps_cu = CONCRETE_CLASSES[row].eps_cu2;
        }
        // Both values are negative, so the maximum is the smaller magnitude. At 1600 kg/m³ the
        // limit is -2.93: it replaces -3.5, while the -2.5 of C70/85 stays.
        if (_Is_Lightweight(density))
            eps_cu = std::max(eps_cu, -3.5 * _Eta1(density));
    }
    if (eps_cu2)
        *eps_cu2 = eps_cu;
    return eps_c2;
}

double Get_Concrete_Eps_c3(int code, int concrete_class, double f_ck, double density, double* eps_cu3)
{
    double eps_c3, eps_cu;
    if (code == CONCRETE_CODE_DIN1045) {
        eps_c3 = -1.35;
        eps_cu = -3.5;
    } else if (_Is_EN1992(code)) {
        double c3 = 1.75, cu3 = 3.5;
        if (f_ck > 50.0) {
            c3 = f_ck > 97.27272727272725 ? 2.4 : 1.75 + 0.01375 * (f_ck - 50.0);
            cu3 = 2.6;
        }
        if (_Is_Lightweight(density))
            cu3 *= _Eta1(density);
        eps_c3 = -c3;
        // The ultimate strain is kept at least as large as eps_c3, so the horizontal branch of the
        // bilinear law cannot get a negative length after the eta_1 reduction.
        eps_cu = -std::max(c3, cu3);
    } else {
        const int row = _Table_Row(concrete_class, f_ck);
        // Old classes have row -1 and would end in the last branch with -2.0; testing them first
        // gives them their -1.35.
        if (_Is_Old_Class(concrete_class)) {
            eps_c3 = -1.35;
            eps_cu = -3.5;
        } else if (row >= 0) {
            eps_c3 = CONCRETE_CLASSES[row].eps_c3;
            eps_cu = CONCRETE_CLASSES[row].eps_cu3;
        } else {
            eps_c3 = -2.0;
            eps_cu = -3.5;
        }
        if (_Is_Lightweight(density))
            eps_cu = std::max(eps_cu, -3.5 * _Eta1(density));
    }
    if (eps_cu3)
        *eps_cu3 = eps_cu;
    return eps_c3;
}

double Get_Concrete_Eps_c1(int code, int concrete_class, double f_ck, double density, double* eps_cu1)
{
    double eps_c1 = -2.0, eps_cu = -3.5;
    if (code == CONCRETE_CODE_DIN1045) {
        /* tabulated */
    } else if (_Is_Lightweight(density)) {
        /* lightweight concrete: the linear law up to f_cm, EN 1992-1-1 11.3.5 */
        const double f = _Is_EN1992(code) ? Get_Concrete_Fcm(CONCRETE_CODE_EN1992_1, f_ck, density)
                                          : _Basic_Fcm(code, f_ck);
        // Both strains become f / E_cm in per mille, so the curve ends at its peak. With f_ck = 30
        // and 1600 kg/m³ under EN 1992-1-1: E_cm = 17368 and f = 38 give -2.19.
        const double E_cm = Get_Concrete_Ecm(code, concrete_class, f_ck, density, nullptr);
        // A modulus of 0, as for a strength of 0, would divide by zero; the default strains remain
        // in that case.
        if (E_cm > 0.001)
            eps_c1 = eps_cu = -1000.0 * f / E_cm;
    } else if (_Is_EN1992(code)) {
        const double f_cm = _Basic_Fcm(code, f_ck);
        // Clamping at 0 keeps pow from returning NaN for a negative base. f_cm = 38 gives e = 3.09
        // and eps_c1 = -2.16; from e = 4 on, the strain stays at -2.8.
        const double e = std::pow(std::max(f_cm, 0.0), 0.31);
        eps_c1 = e > 4.0 ? -2.8 : -0.7 * e;
        if (f_ck > 50.0) {
            const double x = (98.0 - f_cm) / 100.0;
            eps_cu = -(2.8 + 27.0 * x * x * x * x);
        }
    } else {
        const int row = _Table_Row(concrete_class, f_ck);
        if (row >= 0) {
            eps_c1 = CONCRETE_CLASSES[row].eps_c1;
            eps_cu = CONCRETE_CLASSES[row].eps_cu1;
        }
    }
    if (eps_cu1)
        *eps_cu1 = eps_cu;
    return eps_c1;
}

// k is the tangent modulus over the secant modulus at the peak, f_cm / |eps_c1|. eps_c1 must be
// negative and in per mille, hence the minus sign and the division by 1000. C30/37 under EN
// 1992-1-1: 34478 * 2.16 / 38 / 1000 = 1.96.
double Get_Concrete_K_Factor(int code, double f_cm, double E_cm, double eps_c1)
{
    double E_c0 = E_cm, lower = 1.0;
    if (code == CONCRETE_CODE_EN1992_1) {
        E_c0 = 1.05 * E_cm;
        // The lower bound is E_c0 / E_cm, so the secant at the peak never counts as stiffer than
        // E_cm. The linear lightweight law of Get_Concrete_Eps_c1 lands on this bound.
        lower = 1.05;
    } else if (code == CONCRETE_CODE_DIN1045_1) {
        const double alpha = _Alpha_i(f_cm);
        E_c0 = E_cm / alpha;
        lower = 1.0 / alpha;
    }
    if (f_cm <= 0.0)
        return lower;
    return std::max(lower, -E_c0 * eps_c1 / f_cm / 1000.0);
}

double Get_Concrete_Tau_d(int concrete_class, double f_ck)
{
    // Classes 20 to 29 are the Ö rows, the ones with a tabulated tau_d. The others use the cube
    // root: f_ck = 30 gives 0.28.
    if (concrete_class >= 20 && concrete_class < CONCRETE_CLASS_COUNT)
        return CONCRETE_CLASSES[concrete_class].tau_d;
    return 0.09 * std::cbrt(f_ck);
}

// Both outputs may be null. They can also serve as inputs: situation 2 leaves the caller's factors
// in place or only adjusts gamma_c, so the caller must set them before the call.
void Get_Concrete_Partial_Factors(int code, double f_ck, int situation, double* gamma_c, double* gamma_s,
                                  const NadEc2Params* ec2)
{
    double gc, gs;
    if (code == CONCRETE_CODE_DIN1045) {
        gc = gs = 1.0;
    } else if (code == CONCRETE_CODE_EN1992_1 || code == CONCRETE_CODE_EN1992_2) {
        // Situation 2 keeps the factors the caller passed in, even when a parameter block is
        // given.
        if (situation == 2)
            return;
        if (ec2) {
            /* the block's situations: persistent and transient, fatigue,
               earthquake, accidental; then the serviceability pair */
            if (situation == 0) {
                gc = ec2->gamma_c[0];
                gs = ec2->gamma_s[0];
            } else if (situation == 1) {
                // Situation 1 is the accidental one, which stands fourth in the block, after
                // fatigue and earthquake.
                gc = ec2->gamma_c[3];
                gs = ec2->gamma_s[3];
            } else {
                gc = ec2->gamma_c_sls;
                gs = ec2->gamma_s_sls;
            }
        } else if (situation == 0) {
            gc = 1.5;
            gs = 1.15;
        } else if (situation == 1) {
            gc = 1.2;
            gs = 1.0;
        } else {
            gc = gs = 1.0;
        }
    } else if (f_ck > 549.5) {
        // k below falls to 0 at f_ck = 550 (1.1 - 0.002 * 550), so such strengths must not reach
        // the divisions by k.
        gc = gs = 1.0;
    } else {
        /* DIN 1045-1 5.3.3: high-strength concrete above C50/60 */
        const double k = f_ck <= 50.0 ? 1.0 : 1.1 - 0.002 * f_ck;
        // k is 1.0 at f_ck = 50 and falls from there, which raises gamma_c: f_ck = 70 gives k =
        // 0.96 and gamma_c = 1.5 / 0.96 = 1.5625. The steel factor is not affected.
        if (situation == 0) {
            gc = 1.5 / k;
            gs = 1.15;
        } else if (situation == 1) {
            gc = 1.3 / k;
            gs = 1.0;
        } else if (situation == 2) {
            // Divides the caller's own gamma_c in place, so a second call with the same variable
            // would apply k twice. gamma_s stays as passed.
            if (gamma_c)
                *gamma_c /= k;
            return;
        } else {
            gc = gs = 1.0;
        }
    }
    if (gamma_c)
        *gamma_c = gc;
    if (gamma_s)
        *gamma_s = gs;
}

double Get_Plain_Concrete_Gamma_c(int situation, double f_ck, double gamma_c_given)
{
    // Same limit as in Get_Concrete_Partial_Factors: it keeps k away from 0.
    if (f_ck > 549.5)
        return gamma_c_given;
    const double k = f_ck <= 50.0 ? 1.0 : 1.1 - 0.002 * f_ck;
    switch (situation) {
    case 0: return 1.8 / k;
    case 1: return 1.55 / k;
    // Scales the caller's factor without k; the high-strength increase has to be in gamma_c_given
    // already if it is wanted.
    case 2: return 1.2 * gamma_c_given;
    default: return 1.0;
    }
}

int Find_Concrete_Fck_Position(double f_ck)
{
    // The exact pass must come first, because the list is not sorted as a whole: 18.8 has to find
    // its Ö class at position 17, while the second pass would stop at 20. Where a strength occurs
    // twice, as 30 does, the first position wins.
    for (int p = 0; p < CLASS_FCK_COUNT; p++)
        if (std::fabs(CLASS_FCK_LIST[p] - f_ck) < 0.001)
            return p;
    // Rounds up to the next listed strength with a tolerance of 0.1: 30.05 still counts as 30, 31
    // becomes 35. The search ends within the first 15 entries, since their last value, 100,
    // exceeds those after it.
    for (int p = 0; p < CLASS_FCK_COUNT; p++)
        if (CLASS_FCK_LIST[p] + 0.1 > f_ck)
            return p;
    return CLASS_FCK_COUNT;
}

int Get_Old_Class_By_Strength(double beta_WN)
{
    static const double NOMINAL[4] = { 15, 25, 35, 45 };
    for (int i = 0; i < 4; i++)
        if (std::fabs(beta_WN - NOMINAL[i]) < 0.001)
            return i;
    // Rounds up like the f_ck search: 20 gives class 1 (B25), 25.05 still gives class 1, and from
    // 45.1 upward the result is class 4 (B55).
    for (int i = 0; i < 4; i++)
        if (beta_WN < NOMINAL[i] + 0.1)
            return i;
    return 4;
}

// The text lives in one static buffer that the next call overwrites, so copy it before asking for
// a second name. Table names keep their leading blank; an unknown class gives an empty text.
const char* Get_Concrete_Class_Name(int concrete_class)
{
    static char name[16];
    const char* text = "";
    if (concrete_class >= 0 && concrete_class < CONCRETE_CLASS_COUNT)
        text = CONCRETE_CLASSES[concrete_class].name;
    else if (concrete_class == CONCRETE_CLASS_FREE)
        text = "frei";
    snprintf(name, sizeof name, "%s", text);
    return name;
}

// A grade outside the table, such as the free one, gives 0; the caller must supply its own yield
// strength then.
double Get_Reinforcement_Fyk(int grade)
{
    return grade >= 0 && grade < REINFORCEMENT_GRADE_COUNT ? REINFORCEMENT_GRADES[grade].f_yk : 0.0;
}

// Scales the f_yk passed in, not the tabulated one, so a changed yield strength keeps the
// hardening ratio of its grade: grade 4 with 500 gives 540. For a grade outside the table *eps_uk
// is not written, so it must be set beforehand.
double Get_Reinforcement_Ftk(int grade, double f_yk, double* eps_uk)
{
    if (grade >= 0 && grade <= 2) {
        if (eps_uk)
            *eps_uk = 5.0;
        return f_yk;
    }
    if (grade >= 3 && grade < REINFORCEMENT_GRADE_COUNT) {
        if (eps_uk)
            *eps_uk = REINFORCEMENT_GRADES[grade].eps_uk;
        return REINFORCEMENT_GRADES[grade].k * f_yk;
    }
    return f_yk;
}

double Get_Reinforcement_Es(int grade)
{
    return grade >= 0 && grade < REINFORCEMENT_GRADE_COUNT ? REINFORCEMENT_GRADES[grade].E_s : 0.0;
}

double Get_Reinforcement_Ductility_B(int grade)
{
    return grade >= 0 && grade < REINFORCEMENT_GRADE_COUNT && REINFORCEMENT_GRADES[grade].ductility_B ? 1.0 : 0.0;
}

// Uses a static buffer of its own, overwritten by the next call. The bending flag matters only for
// the free grade.
const char* Get_Reinforcement_Grade_Name(int grade, int bending)
{
    static char name[20];
    const char* text = "";
    if (grade >= 0 && grade < REINFORCEMENT_GRADE_COUNT)
        text = REINFORCEMENT_GRADES[grade].name;
    else if (grade == REINFORCEMENT_GRADE_FREE)
        text = bending ? "Biegebemessung" : "frei";
    snprintf(name, sizeof name, "%s", text);
    return name;
}

// Each form is six characters wide for the usual values, so columns stay aligned. A negative n
// prints as dashes, and 100 or more stands for a block. The static buffer is overwritten by the
// next call.
const char* Format_Exponent_n(double n)
{
    static char text[16];
    if (n < 0.0)
        snprintf(text, sizeof text, "  --- ");
    else if (n >= 100.0)
        snprintf(text, sizeof text, " Block");
    else
        snprintf(text, sizeof text, "%6.2f", n);
    return text;
}

double Compute_Exponential_Approach(double x)
{
    // Starts at 0 for x = 0 and approaches 40000; at x = 2.7 the exponent is -1 and the result
    // about 25285.
    return 40000.0 * (1.0 - std::exp(-10.0 * x / 27.0));
}

double Get_Kind_Factor(int kind, int flag)
{
    if (kind == 0)
        return 2.6749687014126984;
    return flag ? 2.5 : 3.0;
}

double Select_Percent_Or_24(int flag1, int flag2, double x)
{
    // With x = 30 and flag2 set, the result is 0.3 if flag1 is set and 1.3 if not; without flag2,
    // x is ignored and the result is 24 or 25.
    const double value = flag2 ? x / 100.0 : 24.0;
    return flag1 ? value : value + 1.0;
}
