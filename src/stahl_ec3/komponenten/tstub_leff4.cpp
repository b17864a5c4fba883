/* Effective lengths of bolt rows with four bolts. EN 1993-1-8 does not treat
   them; the patterns follow the three calculation models of the T-stub
   (0, 1, 2), model 2 for every row, models 0 and 1 only for the row next to
   the beam flange or stiffener and for the extension row. */
#include "stahl_ec3/komponenten/tstub.h"

#include "platform/print_symbols.h"
#include "stahl_ec3/verdict.h"

#include <cmath>
#include <cstring>

static const double PI = M_PI;

// One candidate yield pattern. The text is only printed and the value is calculated separately, so
// a change to one has to be made in the other as well.
struct _Pattern {
    const char* formula;        /* '*' stands for the multiplication dot */
    double value;
};

static void _Expand(const char* formula, char* text, size_t size)
{
    size_t n = 0;
    const size_t dot = strlen(MULTIPLY_SIGN);
    // Stops while a multiplication sign and the terminating zero still fit; a longer formula is
    // cut short.
    for (const char* c = formula; *c && n + dot + 1 < size; c++) {
        if (*c == '*') {
            memcpy(text + n, MULTIPLY_SIGN, dot);
            n += dot;
        } else {
            text[n++] = *c;
        }
    }
    text[n] = 0;
}

/* The minimum of the patterns; each is printed numbered, then the choice. */
static double _Choose(PrintStream* stream, int detail, const char* kind, const char* index, const _Pattern* patterns,
                      int count)
{
    // Reads the first entry without a check, so count has to be at least 1. The minimum is formed
    // before the output test and is the same with and without a stream.
    double best = patterns[0].value;
    for (int i = 1; i < count; i++)
        if (patterns[i].value < best)
            best = patterns[i].value;
    if (!stream || detail < 1)
        return best;
    char text[600];
    // A single pattern is printed directly under the name of the result, since there is nothing to
    // number or choose from.
    if (count == 1) {
        _Expand(patterns[0].formula, text, sizeof text);
        Print_List_Text(stream, "%sl╬\\eff,%s,%s╬r = %s = %.1lf mm\n", LINE_LEAD, kind, index, text, best);
        return best;
    }
    for (int i = 0; i < count; i++) {
        _Expand(patterns[i].formula, text, sizeof text);
        Print_List_Text(stream, "%sl╬\\eff,%s,%d╬r = %s = %.1lf mm\n", LINE_LEAD, kind, i + 1, text,
                        patterns[i].value);
    }
    Print_List_Text(stream, "%sl╬\\eff,%s,%s╬r = min(", LINE_LEAD, kind, index);
    for (int i = 0; i < count; i++)
        Print_List_Text(stream, "%sl╬\\eff,%s,%d╬r", i ? ", " : "", kind, i + 1);
    Print_List_Text(stream, ") = %.1lf mm\n", best);
    return best;
}

/* Model 1, inner row next to the stiffener: non-circular length of the
   yield-line mechanism with the inclined lines towards the stiffener. */
static double _Model1_Nc(double m, double w2, double w3, double m2, double* sin_beta, double* cos_alpha,
                         double* sin_gamma)
{
    // A / B equals 4 - m / B and so lies between 3 and 4 for positive lengths. This keeps sb
    // between 0.87 and 1 and ca below 1, so the square roots in the result stay real. m, w2, w3
    // and m2 all have to be positive.
    const double A = 4 * w3 + 3 * m + 4 * w2, B = m + w2 + w3;
    const double sb = 0.5 * sqrt(A / B);
    const double ca = 0.5 * sqrt(A * m) / B;
    const double hyp = sqrt(m * m + m2 * m2);
    const double sg = m / hyp;
    const double V = 2 * (w2 + w3) + m;
    *sin_beta = sb;
    *cos_alpha = ca;
    *sin_gamma = sg;
    // m2 appears in the numerator and in the denominator, so the length grows for a very near as
    // well as for a very distant stiffener. With m = 40, w2 = 60, w3 = 50 and m2 = 40, sb = 0.966,
    // ca = 0.499, sg = 0.707 and the result is about 319.6 mm.
    return 0.5 * m * ((1 + sqrt(1 - ca * ca)) / ca + hyp * ca / (m * sg) + sqrt(1 - sb * sb) / sb
                      + V * ca / (sb * sb * m) + m2 / m + V / m2);
}

static void _Extension(LeffPatterns* lp, int method, PrintStream* stream, int detail)
{
    // In a row of four bolts lp->e is the edge distance w3 of the outer bolt, and lp->e1 is again
    // the end distance e_x of the extension.
    const double m_x = lp->m_x, e_x = lp->e1, w2 = lp->w2, w3 = lp->e, b_p = lp->b_p;
    // Spacing of the two middle bolts, what is left of the plate width: b_p = 300, w2 = 60 and w3
    // = 50 give 80.
    const double w1 = b_p - 2 * (w2 + w3);
    if (stream && detail >= 2) {
        Print_List_Text(stream,
                        "%s╬Se╬\\x╬r╬S = %.1lf mm,  m╬\\x╬r╬S = %.1lf mm,  w╬\\3╬r╬S = %.1lf mm,  "
                        "w╬\\2╬r╬S = %.1lf mm",
                        LINE_LEAD, e_x, m_x, w3, w2);
        Print_List_Text(stream,
                        ",  w╬\\1╬r╬S = b╬\\p╬r╬S-2%s╬S(w╬\\2╬r╬S+w╬\\3╬r╬S) = %.1lf mm  mit  "
                        "b╬\\p╬r╬S = %.1lf mm,  b╬\\st╬r╬S = %.1lf mm",
                        MULTIPLY_SIGN, w1, b_p, lp->b_st);
        Print_List_Text(stream, "\n");
    }
    if (stream && detail >= 1)
        Print_List_Text(stream, "%säußere Schraubenreihe neben dem Trägerzugflansch / der Zugsteife\n", LINE_LEAD);
    // The first three patterns apply to all models. The arrays have room for the largest additions
    // below, three for cp and two for nc, and have to grow if a model gets more.
    _Pattern cp[6] = {
        { "2*(" G_PI "*m╬\\x╬r+w╬\\2╬r)", 2 * (PI * m_x + w2) },
        { G_PI "*m╬\\x╬r+2*w╬\\2╬r+w╬\\1╬r", PI * m_x + 2 * w2 + w1 },
        { G_PI "*m╬\\x╬r+2*(w╬\\2╬r+w╬\\3╬r)", PI * m_x + 2 * (w2 + w3) },
    };
    _Pattern nc[5] = {
        { "4*m╬\\x╬r+1.25*e╬\\x╬r+w╬\\2╬r", 4 * m_x + 1.25 * e_x + w2 },
        { "2*m╬\\x╬r+0.625*e╬\\x╬r+w╬\\2╬r+0.5*w╬\\1╬r", 2 * m_x + 0.625 * e_x + w2 + 0.5 * w1 },
        { "2*m╬\\x╬r+0.625*e╬\\x╬r+w╬\\2╬r+w╬\\3╬r", 2 * m_x + 0.625 * e_x + w2 + w3 },
    };
    int n_cp = 3, n_nc = 3;
    // Model 1 adds patterns that run to the free edge of the extension and limits nc by the
    // stiffener; models 0 and 2 share the other branch.
    if (method == 1) {
        cp[n_cp++] = { "0.5*" G_PI "*m╬\\x╬r+w╬\\2╬r+w╬\\3╬r+e╬\\x╬r", 0.5 * PI * m_x + w2 + w3 + e_x };
        cp[n_cp++] = { "0.5*" G_PI "*m╬\\x╬r+w╬\\2╬r+0.5*w╬\\1╬r+e╬\\x╬r", 0.5 * PI * m_x + w2 + 0.5 * w1 + e_x };
        cp[n_cp++] = { G_PI "*m╬\\x╬r+w╬\\2╬r+2*e╬\\x╬r", PI * m_x + w2 + 2 * e_x };
        // Half the plate width, or half the stiffener width plus a weld share if that is smaller.
        // With b_p = 300, b_st = 150 and a_st = 5 this is min(150, 75 + 5.66) = 80.7.
        const double a = 0.5 * b_p, b = 0.5 * lp->b_st + 0.8 * sqrt(2.0) * lp->a_st;
        nc[n_nc++] = { "min(0.5*b╬\\p╬r, 0.5*b╬\\st╬r+0.8*2╬/1/2╬r*a╬\\st╬r)", a < b ? a : b };
    } else {
        cp[n_cp++] = { "4*" G_PI "*m╬\\x╬r", 4 * PI * m_x };
        // Twice the length 4 * m_x + 1.25 * e_x, which is each bolt pair forming its own pattern;
        // it governs over the common one only if w2 is larger than that length.
        nc[n_nc++] = { "8*m╬\\x╬r+2.5*e╬\\x╬r", 8 * m_x + 2.5 * e_x };
        // With w1 from above this is half the plate width: 60 + 50 + 40 = 150 for b_p = 300.
        nc[n_nc++] = { "w╬\\2╬r+w╬\\3╬r+0.5*w╬\\1╬r", w2 + w3 + 0.5 * w1 };
    }
    lp->leff_cp_sa = _Choose(stream, detail, "cp", "sa", cp, n_cp);
    lp->leff_nc_sa = _Choose(stream, detail, "nc", "sa", nc, n_nc);
}

void Compute_Leff_Four_Bolt_Row(LeffPatterns* lp, int method, PrintStream* stream, int detail)
{
    if (!lp)
        return;
    // Cleared before any return, so a combination without patterns leaves zero lengths and no old
    // values.
    lp->alpha = 0;
    lp->leff_nc_i = lp->leff_cp_i = lp->leff_nc_si = lp->leff_cp_si = 0;
    lp->leff_nc_a = lp->leff_cp_a = lp->leff_nc_sa = lp->leff_cp_sa = 0;
    const int inner = lp->inner_row, stiff = lp->next_to_stiffener, single = lp->single_row;
    // The extension row is handled for all three models, but only as a single row; within a group
    // its lengths stay 0.
    if (!inner && stiff) {
        if (single)
            _Extension(lp, method, stream, detail);
        return;
    }
    // Models 0 and 1 cover just the single inner row beside the flange or stiffener. An ordinary
    // inner row with model 0, for example, returns cp = nc = 0.
    if (method != 2 && !(inner && stiff && single))
        return;

    const double m = lp->m, w2 = lp->w2, w3 = lp->e, p = lp->p, e1 = lp->e1;
    // Edge distance of the inner bolt. It takes the place of e in the formulas known from rows
    // with two bolts, and in the calculation of α.
    const double e_inner = w2 + w3;
    if (stream && detail >= 1)
        Print_List_Text(stream, "%sAbstand der inneren Schraubenachse vom Flanschrand e = %.1lf mm\n", LINE_LEAD, e_inner);
    if (inner && stiff) {
        lp->alpha = Compute_Alpha_Stiffened_Flange(stream, detail, m, e_inner, lp->m2);
        // This exit also applies to model 1, although its lengths do not use the factor α.
        if (lp->alpha < 0.001)
            return;
    }
    const double alpha = lp->alpha;
    const char* text = "andere innere Schraubenreihe";
    if (inner && stiff)
        text = single ? "innere Schraubenreihe neben dem Trägerzugflansch / der Zugsteife"
                      : "andere innere Schraubenreihe neben einer Steife";
    else if (!inner)
        text = "andere äußere Schraubenreihe";
    if (stream && detail >= 1)
        Print_List_Text(stream, "%s%s\n", LINE_LEAD, text);

    if (single) {
        if (inner && !stiff) {
            // With m = 40, w2 = 60 and w3 = 50 the circular patterns give 502.7, 371.3 and 345.7,
            // so the one reaching the plate edges governs; nc is 160 + 137.5 = 297.5.
            const _Pattern cp[3] = {
                { "4*" G_PI "*m", 4 * PI * m },
                { "2*(" G_PI "*m+w╬\\2╬r)", 2 * (PI * m + w2) },
                { G_PI "*m+2*(w╬\\2╬r+w╬\\3╬r)", PI * m + 2 * (w2 + w3) },
            };
            const _Pattern nc[1] = { { "4*m+1.25*(w╬\\2╬r+w╬\\3╬r)", 4 * m + 1.25 * e_inner } };
            lp->leff_cp_i = _Choose(stream, detail, "cp", "i", cp, 3);
            lp->leff_nc_i = _Choose(stream, detail, "nc", "i", nc, 1);
        } else if (!inner) {
            const _Pattern cp[2] = {
                { "4*" G_PI "*m", 4 * PI * m },
                { "2*" G_PI "*m+2*w╬\\2╬r", 2 * PI * m + 2 * w2 },
            };
            const _Pattern nc[2] = {
                { "4*m+1.25*(w╬\\2╬r+w╬\\3╬r)", 4 * m + 1.25 * e_inner },
                { "2*m+0.625*(w╬\\2╬r+w╬\\3╬r)+p╬\\1╬r", 2 * m + 0.625 * e_inner + e1 },
            };
            lp->leff_cp_a = _Choose(stream, detail, "cp", "a", cp, 2);
            lp->leff_nc_a = _Choose(stream, detail, "nc", "a", nc, 2);
        } else if (method == 0) {
            // Model 0 takes no minimum over several patterns: four full half circles around the
            // bolts, and αm for the non-circular length.
            lp->leff_cp_si = 4 * PI * m;
            lp->leff_nc_si = alpha * m;
            if (stream && detail >= 1) {
                Print_List_Text(stream, "%sl╬\\eff,cp,si╬r = l╬\\eff,cp╬r = 4%s" G_PI "%sm = %.1lf mm\n", LINE_LEAD,
                                MULTIPLY_SIGN, MULTIPLY_SIGN, lp->leff_cp_si);
                Print_List_Text(stream, "%sl╬\\eff,nc,si╬r = l╬\\eff,nc╬r = " G_ALPHA "%sm = %.1lf mm\n", LINE_LEAD,
                                MULTIPLY_SIGN, lp->leff_nc_si);
            }
        } else if (method == 1) {
            const _Pattern cp[2] = {
                { "2*(" G_PI "*m+w╬\\2╬r)", 2 * (PI * m + w2) },
                { G_PI "*m+2*(w╬\\2╬r+w╬\\3╬r)", PI * m + 2 * (w2 + w3) },
            };
            lp->leff_cp_si = _Choose(stream, detail, "cp", "si", cp, 2);
            double sb = 0, ca = 0, sg = 0;
            // _Model1_Nc divides by m2 and by values that vanish with m. If one of the distances
            // is missing, the length and the printed angles stay 0.
            if (m > 0.001 && w2 > 0.001 && w3 > 0.001 && lp->m2 > 0.001)
                lp->leff_nc_si = _Model1_Nc(m, w2, w3, lp->m2, &sb, &ca, &sg);
            if (stream && detail >= 1)
                Print_List_Text(stream, "%sl╬\\eff,nc,si╬r = %.1lf mm, sin(" G_BETA ") = %.3lf,  cos(" G_ALPHA ") = %.3lf,  sin(" G_GAMMA ") = %.3lf\n",
                                LINE_LEAD, lp->leff_nc_si, sb, ca, sg);
        } else {
            const _Pattern cp[3] = {
                { "4*" G_PI "*m", 4 * PI * m },
                { "2*(" G_PI "*m+w╬\\2╬r)", 2 * (PI * m + w2) },
                { G_PI "*m+2*(w╬\\2╬r+w╬\\3╬r)", PI * m + 2 * (w2 + w3) },
            };
            // The unstiffened length limits αm from above. With the distances used above, α = 6
            // gives 240, while α = 8 would give 320 and is held at 297.5.
            const _Pattern nc[2] = {
                { G_ALPHA "*m", alpha * m },
                { "4*m+1.25*(w╬\\2╬r+w╬\\3╬r)", 4 * m + 1.25 * e_inner },
            };
            lp->leff_cp_si = _Choose(stream, detail, "cp", "si", cp, 3);
            lp->leff_nc_si = _Choose(stream, detail, "nc", "si", nc, 2);
        }
        return;
    }
    /* rows in a group: model 2 only */
    if (inner && !stiff) {
        // Compute_TStub_Effective_Lengths returns zero sums for several four-bolt rows, so from
        // there these group patterns are reached only for one row with single_row = 0. The pitch p
        // enters once or twice, depending on the pattern.
        const _Pattern cp[2] = {
            { "2*" G_PI "*m+2*w╬\\2╬r+2*p", 2 * PI * m + 2 * w2 + 2 * p },
            { G_PI "*m+2*(w╬\\2╬r+w╬\\3╬r)+p", PI * m + 2 * e_inner + p },
        };
        const _Pattern nc[1] = { { "4*m+1.25*(w╬\\2╬r+w╬\\3╬r)+p", 4 * m + 1.25 * e_inner + p } };
        lp->leff_cp_i = _Choose(stream, detail, "cp", "i", cp, 2);
        lp->leff_nc_i = _Choose(stream, detail, "nc", "i", nc, 1);
    } else if (!inner) {
        // The end distance e1 enters two of the three patterns. With m = 40, w2 = 60, p = 80 and
        // e1 = 30 they give 531.3, 691.3 and 405.7, so the last one governs.
        const _Pattern cp[3] = {
            { "2*" G_PI "*m+2*w╬\\2╬r+2*p", 2 * PI * m + 2 * w2 + 2 * p },
            { "2*" G_PI "*m+4*e╬\\1╬r+4*p", 2 * PI * m + 4 * e1 + 4 * p },
            { G_PI "*m+2*e╬\\1╬r+2*p+w╬\\2╬r", PI * m + 2 * e1 + 2 * p + w2 },
        };
        const _Pattern nc[1] = { { "2*m+0.625*(w╬\\2╬r+w╬\\3╬r)+e╬\\1╬r", 2 * m + 0.625 * e_inner + e1 } };
        lp->leff_cp_a = _Choose(stream, detail, "cp", "a", cp, 3);
        lp->leff_nc_a = _Choose(stream, detail, "nc", "a", nc, 1);
    } else {
        // The circular patterns are those of the ordinary inner row in a group; the stiffener
        // changes only the non-circular length, through α.
        const _Pattern cp[2] = {
            { "2*" G_PI "*m+2*w╬\\2╬r+2*p", 2 * PI * m + 2 * w2 + 2 * p },
            { G_PI "*m+2*(w╬\\2╬r+w╬\\3╬r)+p", PI * m + 2 * e_inner + p },
        };
        const _Pattern nc[1] = { { G_ALPHA "*m+p", alpha * m + p } };
        lp->leff_cp_si = _Choose(stream, detail, "cp", "si", cp, 2);
        lp->leff_nc_si = _Choose(stream, detail, "nc", "si", nc, 1);
    }
}
