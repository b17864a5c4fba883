/* Factor α of a bolt row next to a stiffener or the beam flange,
   EN 1993-1-8 6.2.6.4.2: Figure 6.11 in the 2010 edition (its analytic curve
   family, with the program's digitisation of the chart as a fallback), the
   closed formula in the 2025 edition. */
#include "stahl_ec3/komponenten/tstub.h"

#include "base/edition.h"
#include "platform/print_symbols.h"
#include "material/ctools.h"
#include "stahl_ec3/verdict.h"

#include <cmath>

/* Digitisation of Figure 6.11: nine curves (α) and fifteen rows (λ2). */
static const double ALPHA_CHART_ALPHAS[9] = { 8, 7, 6.2832, 6, 5.5, 5, 4.75, 4.5, 4.45 };
// _Chart_Lookup relies on the even spacing of 0.1: it takes the upper row as 0.1 * i and reads
// only the lower row from here.
static const double ALPHA_CHART_LAMBDA2[15] = { 0.0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0, 1.1, 1.2, 1.3, 1.4 };
// Rows follow λ2 and columns follow α; an entry is the λ1 at which that curve crosses the row, and
// -1 marks a point the curve does not have. Along a row λ1 rises while α falls, and the -1 entries
// stand at the right end, so the search from left to right in _Chart_Lookup depends on this order.
static const double ALPHA_CHART_LAMBDA1[15][9] = {
    { -1, -1, -1, -1, -1, -1, -1, -1, -1 },
    { 0.58, 0.68, 0.75, 0.82, 0.84, 0.88, -1, -1, -1 },
    { 0.39, 0.5, 0.6, 0.68, 0.73, 0.8, 0.84, 0.9, -1 },
    { 0.29, 0.4, 0.51, 0.58, 0.64, 0.73, 0.78, 0.84, 0.86 },
    { 0.24, 0.34, 0.44, 0.51, 0.58, 0.68, 0.75, 0.81, 0.83 },
    { 0.23, 0.3, 0.4, 0.46, 0.54, 0.63, 0.71, 0.79, 0.81 },
    { 0.23, 0.29, 0.37, 0.43, 0.51, 0.61, 0.69, 0.77, 0.79 },
    { 0.23, 0.29, 0.35, 0.4, 0.48, 0.59, 0.67, 0.76, 0.78 },
    { 0.23, 0.29, 0.35, 0.39, 0.47, 0.57, 0.66, 0.74, 0.76 },
    { 0.23, 0.29, 0.35, 0.39, 0.47, 0.56, 0.65, 0.73, 0.76 },
    { 0.23, 0.29, 0.35, 0.39, 0.46, 0.56, 0.64, 0.72, 0.75 },
    { 0.23, 0.29, 0.35, 0.39, 0.46, 0.56, 0.64, 0.72, 0.74 },
    { 0.23, 0.29, 0.35, 0.39, 0.46, 0.55, 0.63, 0.71, 0.74 },
    { 0.23, 0.29, 0.35, 0.39, 0.46, 0.55, 0.62, 0.71, 0.73 },
    { 0.23, 0.29, 0.35, 0.39, 0.46, 0.55, 0.62, 0.7, 0.73 },
};

/* Source of the analytic curve family, written behind a result of the fine search. */
static const char ALPHA_CURVE_SOURCE[] = " (Kurvenansatz nach Forschungsbericht zu Stirnplattenverbindungen)";

static const char HEADING[] = "%sBeiwert für ausgesteifte Stützenflansche/Stirnbleche";

/* λ1 of the curve α at λ2 (α > 2.75); margin: the power term applies only
   for λ2 < λ2,lim - margin. */
static double _Curve(double alpha, double lambda2, double margin)
{
    // Height of the horizontal branch. α has to stay above 2.75, where the quotient has its pole.
    // For α = 8 this gives 1.25 / 5.25 = 0.238, and the branch begins at λ2 = 8 * 0.238 / 2 =
    // 0.952.
    const double l1_lim = 1.25 / (alpha - 2.75);
    const double l2_lim = alpha * l1_lim / 2;
    // At λ2 = 0 the power term is 1 and λ1 = 1; at λ2,lim it is 0, so the curve joins the
    // horizontal branch without a step. The condition also keeps the base of pow positive, since a
    // negative base with a fractional exponent would give NaN.
    if (lambda2 < l2_lim - margin)
        return l1_lim + (1 - l1_lim) * pow((l2_lim - lambda2) / l2_lim, alpha / sqrt(2.0));
    return l1_lim;
}

static double _Chart_Lookup(double lambda1, double lambda2)
{
    // 0.23 is the smallest λ1 in the table, so anything lower is read as lying on the flat part of
    // the α = 8 curve.
    const double l1 = lambda1 > 0.23 ? lambda1 : 0.23;
    int i = 14;
    // Finds the rows i - 1 and i that enclose λ2: 0.25 gives i = 3, rows 0.2 and 0.3. From 1.3 on
    // the last two rows are used.
    for (int k = 1; k <= 13; k++)
        if (lambda2 < 0.1 * k) {
            i = k;
            break;
        }
    const double x_hi = 0.1 * i, x_lo = ALPHA_CHART_LAMBDA2[i - 1];
    double alpha = -1;
    for (int j = 0; j <= 8; j++) {
        if (ALPHA_CHART_LAMBDA1[i][j] < 0 || ALPHA_CHART_LAMBDA1[i - 1][j] < 0)
            continue;
        double y = 0;
        Interpolate_Linear(x_hi, ALPHA_CHART_LAMBDA1[i][j], x_lo, ALPHA_CHART_LAMBDA1[i - 1][j], lambda2, &y);
        // A point within 0.01 of a curve takes that curve's α without interpolation.
        if (fabs(y - l1) < 0.01) {
            alpha = ALPHA_CHART_ALPHAS[j];
            break;
        }
        // The first curve above the point closes the interval, and α is interpolated against the
        // curve to its left. With λ2 = 0.25 and λ1 = 0.40 the curves 8 and 7 lie at 0.34 and 0.45,
        // which gives α = 7.45. Below the α = 8 curve the same step extrapolates past 8, and the
        // limit at the end brings it back.
        if (l1 < y) {
            if (j == 0)
                continue;   /* the α = 8 curve has no neighbour above it */
            double y_prev = 0;
            Interpolate_Linear(x_hi, ALPHA_CHART_LAMBDA1[i][j - 1], x_lo, ALPHA_CHART_LAMBDA1[i - 1][j - 1], lambda2,
                               &y_prev);
            if (y_prev > 0.01) {
                Interpolate_Linear(y, ALPHA_CHART_ALPHAS[j], y_prev, ALPHA_CHART_ALPHAS[j - 1], l1, &alpha);
                break;
            }
        }
    }
    // Also catches the -1 of a point above all usable curves, so this function returns a value
    // from 4.45 to 8 and no failure code.
    if (alpha < 4.45)
        alpha = 4.45;
    if (alpha > 8)
        alpha = 8;
    return alpha;
}

/* Outside the chart: the α whose curve passes closest to the point. */
static double _Fine_Search(double lambda1, double lambda2)
{
    double best = 1000, best_alpha = -1;
    for (int k = 0; k < 100000; k++) {
        // Scans α from 2.76, just above the pole of _Curve, to about 12.76.
        const double alpha = 2.76 + 0.0001 * k;
        const double d = fabs(_Curve(alpha, lambda2, 0.001) - lambda1);
        if (d < best) {
            best = d;
            best_alpha = alpha;
            if (best < 0.0001)
                break;
        }
    }
    // The scan stops early at a distance below 0.0001; a closest distance of 0.001 or more counts
    // as no solution.
    return best < 0.001 ? best_alpha : -1;
}

static double _Alpha_2010(PrintStream* stream, int detail, double lambda1, double lambda2)
{
    if (stream && detail >= 2)
        Print_List_Text(stream,
                        "%sEingabewerte " G_LAMBDA "╬\\1╬r = m / (m+e) = %.3lf,  " G_LAMBDA "╬\\2╬r = m╬\\2╬r / (m+e) = %.3lf",
                        LINE_LEAD, lambda1, lambda2);
    double alpha = -1;
    const char* label = " (berechnet)";
    // At a fixed λ2 a larger α means a smaller λ1. Points beyond the two outer curves take the
    // limit values, and what is left lies between them, so the bisection starts with a bracketed
    // root.
    if (lambda1 >= _Curve(4.45, lambda2, 0)) {
        alpha = 4.45;
    } else if (lambda1 <= _Curve(8, lambda2, 0)) {
        alpha = 8;
    } else {
        double lo = 4.45, hi = 8;
        for (int k = 0; k < 100; k++) {
            const double a = (lo + hi) / 2;
            const double c = _Curve(a, lambda2, 0);
            // The tolerance is relative to λ1, which the caller keeps above zero by rejecting a
            // tiny m.
            if (fabs(c - lambda1) / lambda1 < 0.001) {
                alpha = a;
                break;
            }
            // A curve at or below the point means α is too large. For λ1 = λ2 = 0.5 the first
            // midpoint 6.225 gives about 0.41, so the upper end drops to 6.225.
            if (c <= lambda1)
                hi = a;
            else
                lo = a;
        }
        if (alpha < 0) {
            // Reached only if the bisection set no α. Points outside the range read from the chart
            // go to the fine search, which alone can still leave α negative.
            if (lambda1 > 0.9 || lambda2 < 0.02 || lambda2 > 1.4) {
                alpha = _Fine_Search(lambda1, lambda2);
                label = ALPHA_CURVE_SOURCE;
            } else {
                alpha = _Chart_Lookup(lambda1, lambda2);
                label = " (s. Bild 6.11)";
            }
        }
    }
    if (alpha < 0) {
        if (stream) {
            if (detail == 0) {
                Print_List_Text(stream, "%sBeiwert " G_ALPHA " für ausgesteifte Stützenflansche/Stirnbleche nicht ermittelbar !\n",
                                LINE_LEAD);
            } else {
                // Ends the line that the heading or the input values left open.
                Print_List_Text(stream, "\n");
                Print_List_Text(stream, "%sBeiwert " G_ALPHA " nicht ermittelbar !\n", LINE_LEAD);
                if (detail >= 2)
                    Set_Paragraph_Indent(Get_Paragraph_Indent() - 0.3);
            }
        }
        return -1;
    }
    if (stream && detail >= 1) {
        if (detail >= 2)
            Print_List_Text(stream, "  " G_ARROW " ");
        Print_List_Text(stream, " " G_ALPHA " = %.2lf", alpha);
        Print_List_Text(stream, "%s\n", label);
        if (detail >= 2)
            Set_Paragraph_Indent(Get_Paragraph_Indent() - 0.3);
    }
    return alpha;
}

static double _Alpha_2025(PrintStream* stream, int detail, double m, double e, double m2)
{
    // (m/m2) to the power 2/3; the caller has excluded an m2 near zero. For m = 40, e = 50, m2 =
    // 40 the term is 2.09 and α = 6.09; with m2 = 80 it falls to 1.32, and the lower bound 4 +
    // 1.25 * 50 / 40 = 5.56 governs.
    const double term = 1.67 * (e / m) * pow(cbrt(m / m2), 2);
    const double alpha_f = 4 + term;
    const double bound = 4 + 1.25 * e / m;
    double alpha;
    if (alpha_f < bound)
        alpha = bound;
    else
        alpha = term > 4 ? 8 : alpha_f;     /* the cap 8 only where α_f governs */
    if (stream && detail >= 2) {
        Print_List_Text(stream, "%s" G_ALPHA " = 4+1.67%se/m%s(m/m╬\\2╬r)╬/2/3╬r = %.2lf", LINE_LEAD, MULTIPLY_SIGN,
                        MULTIPLY_SIGN, alpha_f);
        // The comparison is printed only when the gap exceeds 0.1; the returned α does not depend
        // on this.
        if (alpha_f < bound - 0.1)
            Print_List_Text(stream, " < 4+1.25%se/m = %.2lf  " G_ARROW "  " G_ALPHA " = %.2lf", MULTIPLY_SIGN, bound, bound);
        if (alpha_f > 8.1)
            Print_List_Text(stream, " > %.0lf  " G_ARROW "  " G_ALPHA " = %.0lf", 8.0, 8.0);
        Print_List_Text(stream, ", e = %.1lf mm, m = %.1lf mm, m╬\\2╬r = %.1lf mm", e, m, m2);
        Print_List_Text(stream, "\n");
        Set_Paragraph_Indent(Get_Paragraph_Indent() - 0.3);
    } else if (stream && detail == 1) {
        Print_List_Text(stream, "%s" G_ALPHA " = %.2lf", LINE_LEAD, alpha);
        Print_List_Text(stream, "\n");
    }
    return alpha;
}

double Compute_Alpha_Stiffened_Flange(PrintStream* stream, int detail, double m, double e, double m2)
{
    // Both failure values, -1 here and 0 below, are under the 0.001 against which the callers test
    // α. They are returned before the heading is printed and the indent raised.
    if (m < 0.001 || e < 0.001)
        return -1;
    /* 2025 without a stiffener distance: no α, and no heading left open */
    if (ACTIVE_EDITION == EDITION_2025 && m2 <= 0.001)
        return 0;
    const double lambda1 = m / (m + e), lambda2 = m2 / (m + e);
    if (stream && detail >= 1) {
        Print_List_Text(stream, HEADING, LINE_LEAD);
        if (detail >= 2) {
            Print_List_Text(stream, ":\n");
            // The edition functions take this 0.3 back on each of their exits at detail 2 and
            // above; a new exit there has to do the same or later text stays indented.
            Set_Paragraph_Indent(Get_Paragraph_Indent() + 0.3);
        }
    }
    if (ACTIVE_EDITION == EDITION_2025)
        return _Alpha_2025(stream, detail, m, e, m2);
    return _Alpha_2010(stream, detail, lambda1, lambda2);
}
