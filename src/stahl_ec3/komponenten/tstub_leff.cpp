/* Effective lengths of bolt rows and groups of the equivalent T-stub:
   EN 1993-1-8 Tables 6.4 and 6.5 (column flange) and 6.6 (end plate). */
#include "stahl_ec3/komponenten/tstub.h"

#include "base/edition.h"
#include "fasteners/fastconn.h"
#include "platform/print_symbols.h"
#include "stahl_ec3/verdict.h"

#include <cmath>
#include <cstring>

static const double PI = M_PI;

/* Writes a formula line "%s<symbol> = <formula> = <value> mm<ending>\n"; a '*'
   in the formula stands for the multiplication dot. */
static void _Formula_Line(PrintStream* stream, int detail, const char* symbol, const char* formula, double value,
                          const char* ending)
{
    // Without a stream, or at detail 0, nothing is printed, so the pattern functions can call this
    // after each calculation without checks of their own.
    if (!stream || detail < 1)
        return;
    char text[600];
    size_t n = 0;
    const size_t dot = strlen(MULTIPLY_SIGN);
    // The limit leaves room for one whole multiplication sign and the terminating zero at each
    // step, as the sign may take several bytes. A formula too long for the buffer is cut off, not
    // written past its end.
    for (const char* c = formula; *c && n + dot + 1 < sizeof text; c++) {
        if (*c == '*') {
            memcpy(text + n, MULTIPLY_SIGN, dot);
            n += dot;
        } else {
            text[n++] = *c;
        }
    }
    text[n] = 0;
    Print_List_Text(stream, "%s%s = %s = %.1lf mm%s\n", LINE_LEAD, symbol, text, value, ending ? ending : "");
}

static void _Description(PrintStream* stream, int detail, const char* text)
{
    if (stream && detail >= 1)
        Print_List_Text(stream, "%s%s\n", LINE_LEAD, text);
}

// Each run fills one pair of lengths at most, and the others stay 0. Clearing first also means
// that an early return for a missing α leaves no lengths from a previous run, which matters
// because the group calculation reuses one LeffPatterns.
static void _Clear_Results(LeffPatterns* lp)
{
    lp->alpha = 0;
    lp->leff_nc_i = lp->leff_cp_i = 0;
    lp->leff_nc_si = lp->leff_cp_si = 0;
    lp->leff_nc_a = lp->leff_cp_a = 0;
    lp->leff_nc_sa = lp->leff_cp_sa = 0;
}

static double _Min2(double a, double b) { return a < b ? a : b; }

static const char CP_I[] = "l╬\\eff,cp,i╬r";
static const char NC_I[] = "l╬\\eff,nc,i╬r";
static const char CP_SI[] = "l╬\\eff,cp,si╬r";
static const char NC_SI[] = "l╬\\eff,nc,si╬r";
static const char CP_A[] = "l╬\\eff,cp,a╬r";
static const char NC_A[] = "l╬\\eff,nc,a╬r";
static const char CP_SA[] = "l╬\\eff,cp,sa╬r";
static const char NC_SA[] = "l╬\\eff,nc,sa╬r";
static const char E1_INFINITE[] = "  (e╬\\1╬r = " G_INFINITY ")";

/* Inner row (case i), the same in both tables. */
static void _Inner_Row(LeffPatterns* lp, PrintStream* stream, int detail)
{
    const double m = lp->m, e = lp->e, p = lp->p;
    // single_row selects between the lengths of a row acting alone and its share in a group. With
    // m = 40, e = 50 and p = 80 a single row gets cp = 251.3 and nc = 222.5, a group row only 2p =
    // 160 and p = 80.
    if (lp->single_row) {
        lp->leff_cp_i = 2 * PI * m;
        lp->leff_nc_i = 4 * m + 1.25 * e;
        _Formula_Line(stream, detail, CP_I, "2*" G_PI "*m", lp->leff_cp_i, nullptr);
        _Formula_Line(stream, detail, NC_I, "4*m+1.25*e", lp->leff_nc_i, nullptr);
    } else {
        lp->leff_cp_i = 2 * p;
        lp->leff_nc_i = p;
        _Formula_Line(stream, detail, CP_I, "2*p", lp->leff_cp_i, nullptr);
        _Formula_Line(stream, detail, NC_I, "p", lp->leff_nc_i, nullptr);
    }
}

/* Outer row (case a) with a free end at e1 (given, Distance_Given); a row
   without one takes e1 = ∞. */
static void _Outer_Row(LeffPatterns* lp, PrintStream* stream, int detail)
{
    const double m = lp->m, e = lp->e, p = lp->p, e1 = lp->e1;
    if (Distance_Given(e1)) {
        if (lp->single_row) {
            // The free end adds a second pattern to each length, and the shorter one governs. With
            // m = 40, e = 50 and e1 = 30, cp = min(251.3, 185.7) = 185.7 and nc = min(222.5,
            // 141.3) = 141.3.
            const double cp1 = 2 * PI * m, cp2 = PI * m + 2 * e1;
            const double nc1 = 4 * m + 1.25 * e, nc2 = 2 * m + 0.625 * e + e1;
            lp->leff_cp_a = _Min2(cp1, cp2);
            lp->leff_nc_a = _Min2(nc1, nc2);
            _Formula_Line(stream, detail, CP_A, "min(2*" G_PI "*m, " G_PI "*m+2*e╬\\1╬r)", lp->leff_cp_a, nullptr);
            _Formula_Line(stream, detail, NC_A, "min(4*m+1.25*e, 2*m+0.625*e+e╬\\1╬r)", lp->leff_nc_a, nullptr);
        } else {
            // Share of the end row in a group: half the pitch towards the next row plus the part
            // beyond the bolt, which the free end may shorten.
            lp->leff_cp_a = _Min2(PI * m + p, 2 * e1 + p);
            lp->leff_nc_a = _Min2(2 * m + 0.625 * e + 0.5 * p, e1 + 0.5 * p);
            _Formula_Line(stream, detail, CP_A, "min(" G_PI "*m+p, 2*e╬\\1╬r+p)", lp->leff_cp_a, nullptr);
            _Formula_Line(stream, detail, NC_A, "min(2*m+0.625*e+0.5*p, e╬\\1╬r+0.5*p)", lp->leff_nc_a, nullptr);
        }
    } else if (lp->single_row) {
        // With e1 = ∞ the patterns containing e1 can no longer be the minimum, so only the first
        // of each pair is left. The group case below follows the same reasoning.
        lp->leff_cp_a = 2 * PI * m;
        lp->leff_nc_a = 4 * m + 1.25 * e;
        _Formula_Line(stream, detail, CP_A, "2*" G_PI "*m", lp->leff_cp_a, E1_INFINITE);
        _Formula_Line(stream, detail, NC_A, "4*m+1.25*e", lp->leff_nc_a, E1_INFINITE);
    } else {
        lp->leff_cp_a = PI * m + p;
        lp->leff_nc_a = 2 * m + 0.625 * e + 0.5 * p;
        _Formula_Line(stream, detail, CP_A, G_PI "*m+p", lp->leff_cp_a, E1_INFINITE);
        _Formula_Line(stream, detail, NC_A, "2*m+0.625*e+0.5*p", lp->leff_nc_a, E1_INFINITE);
    }
}

/* Inner row next to a stiffener or the beam flange (case si). */
static void _Stiffened_Inner_Row(LeffPatterns* lp, PrintStream* stream, int detail)
{
    // α has to be set by the caller before this runs; the calling functions return early when it
    // is below 0.001.
    const double m = lp->m, e = lp->e, p = lp->p, alpha = lp->alpha;
    if (lp->single_row) {
        lp->leff_cp_si = 2 * PI * m;
        lp->leff_nc_si = alpha * m;
        _Formula_Line(stream, detail, CP_SI, "2*" G_PI "*m", lp->leff_cp_si, nullptr);
        _Formula_Line(stream, detail, NC_SI, G_ALPHA "*m", lp->leff_nc_si, nullptr);
    } else {
        lp->leff_cp_si = PI * m + p;
        // The deduction 2m + 0.625e is the same amount that the outer row without a free end
        // contributes, so it cancels in the group sum. With α = 6, m = 40, e = 50 and p = 80 this
        // row gives 168.75 and the outer row 151.25, together 320 = p + αm.
        lp->leff_nc_si = 0.5 * p + alpha * m - (2 * m + 0.625 * e);
        _Formula_Line(stream, detail, CP_SI, G_PI "*m+p", lp->leff_cp_si, nullptr);
        _Formula_Line(stream, detail, NC_SI, "0.5*p+" G_ALPHA "*m-(2*m+0.625*e)", lp->leff_nc_si, nullptr);
    }
}

// Used for a group row in case sa, for which there is no pattern; the zero lengths stand for "not
// relevant".
static void _Not_Relevant(LeffPatterns* lp, PrintStream* stream, int detail)
{
    lp->leff_cp_sa = lp->leff_nc_sa = 0;
    if (stream && detail >= 1)
        Print_List_Text(stream, "%sl╬\\eff,cp,sa╬r, l╬\\eff,nc,sa╬r nicht relevant\n", LINE_LEAD);
}

// The flags inner_row and next_to_stiffener select one of four cases, and only the matching pair
// of lengths is filled: i, a, si or sa. The edition changes the descriptions and, in case sa, the
// formulas as well.
void Compute_Leff_Column_Flange(LeffPatterns* lp, PrintStream* stream, int detail)
{
    if (!lp)
        return;
    _Clear_Results(lp);
    const int e2025 = ACTIVE_EDITION == EDITION_2025;
    const int e1_given = Distance_Given(lp->e1);
    // Both stiffened cases need α, so it is determined first. The test covers 0 as well as -1; on
    // that exit the lengths remain 0 and lp->alpha keeps the failure value.
    if (lp->next_to_stiffener) {
        lp->alpha = Compute_Alpha_Stiffened_Flange(stream, detail, lp->m, lp->e, lp->m2);
        if (lp->alpha < 0.001)
            return;
    }
    if (lp->inner_row && !lp->next_to_stiffener) {
        _Description(stream, detail, e2025 ? (lp->single_row ? "(äußere oder) innere Schraubenreihe" : "innere Schraubenreihe")
                                           : "(andere) innere Schraubenreihe");
        _Inner_Row(lp, stream, detail);
    } else if (!lp->inner_row && !lp->next_to_stiffener) {
        const char* text;
        if (e2025)
            text = e1_given ? "Schraubenreihe am Ende der Stütze"
                            : (lp->single_row ? "äußere (oder innere) Schraubenreihe" : "äußere Schraubenreihe");
        else
            text = (!lp->single_row && e1_given) ? "äußere Schraubenreihe" : "(andere) äußere Schraubenreihe";
        _Description(stream, detail, text);
        _Outer_Row(lp, stream, detail);
    } else if (lp->inner_row) {
        _Description(stream, detail, e2025 ? "äußere Schraubenreihe neben einer Quersteife"
                                           : "innere Schraubenreihe neben einer Steife");
        _Stiffened_Inner_Row(lp, stream, detail);
    } else {
        const char* text = "äußere Schraubenreihe neben einer Steife";
        if (e2025 && lp->single_row)
            text = e1_given ? "Schraubenreihe am Ende der Stütze neben einer Quersteife"
                            : "äußere Schraubenreihe neben einer Quersteife";
        _Description(stream, detail, text);
        // The outer row beside a stiffener has patterns only as a single row.
        // Compute_TStub_Effective_Lengths therefore places the stiffener at an inner row when it
        // sums a group.
        if (!lp->single_row) {
            _Not_Relevant(lp, stream, detail);
            return;
        }
        const double m = lp->m, e = lp->e, e1 = lp->e1, alpha = lp->alpha;
        if (e1_given) {
            lp->leff_cp_sa = _Min2(2 * PI * m, PI * m + 2 * e1);
            _Formula_Line(stream, detail, CP_SA, "min(2*" G_PI "*m, " G_PI "*m+2*e╬\\1╬r)", lp->leff_cp_sa, nullptr);
            // Starts from the stiffened length αm and replaces the half pattern 2m + 0.625e on the
            // free side by the end distance e1.
            const double nc = e1 + alpha * m - (2 * m + 0.625 * e);
            if (e2025) {
                // The 2025 edition also limits the length to αm, which takes effect once e1
                // exceeds 2m + 0.625e. With α = 6, m = 40, e = 50 and e1 = 150 the sum is 278.75,
                // but the result is 240; the other branch keeps 278.75.
                lp->leff_nc_sa = _Min2(alpha * m, nc);
                _Formula_Line(stream, detail, NC_SA, "min(" G_ALPHA "*m, e╬\\1╬r+" G_ALPHA "*m-(2*m+0.625*e))", lp->leff_nc_sa,
                              nullptr);
            } else {
                lp->leff_nc_sa = nc;
                _Formula_Line(stream, detail, NC_SA, "e╬\\1╬r+" G_ALPHA "*m-(2*m+0.625*e)", lp->leff_nc_sa, nullptr);
            }
        } else {
            lp->leff_cp_sa = 2 * PI * m;
            _Formula_Line(stream, detail, CP_SA, "2*" G_PI "*m", lp->leff_cp_sa, nullptr);
            if (e2025) {
                lp->leff_nc_sa = alpha * m;
                if (stream && detail >= 1)
                    Print_List_Text(stream, "%sl╬\\eff,nc,sa╬r = " G_ALPHA "%sm = %.1lf mm\n", LINE_LEAD, MULTIPLY_SIGN,
                                    lp->leff_nc_sa);
            } else {
                // Here the non-circular length is only stated to be at least the circular one, so
                // it is set equal to it. Both modes then work with 2πm.
                lp->leff_nc_sa = lp->leff_cp_sa;
                if (stream && detail >= 1)
                    Print_List_Text(stream, "%sl╬\\eff,nc,sa╬r " G_GE " l╬\\eff,cp,sa╬r\n", LINE_LEAD);
            }
        }
    }
}

/* Extension of an end plate beyond the tension flange (case sa, single). */
static void _Extension_Row(LeffPatterns* lp, PrintStream* stream, int detail)
{
    const int e2025 = ACTIVE_EDITION == EDITION_2025;
    // For the extension, e1 holds the distance e_x from the bolt row to the plate's free edge,
    // while e remains the distance to the side edge.
    const double m = lp->m, e = lp->e, e_x = lp->e1, m_x = lp->m_x, b_p = lp->b_p;
    const int w_derived = !Distance_Given(lp->w);
    // Without a given bolt spacing the row is taken as symmetric in the plate: b_p = 200 and e =
    // 50 give w = 100. Only the patterns without a rib use w.
    const double w = w_derived ? b_p - 2 * e : lp->w;
    if (stream && detail >= 2) {
        Print_List_Text(stream, "%s╬Se╬\\x╬r╬S = e╬\\1╬r╬S = %.1lf mm,  m╬\\x╬r╬S = m╬\\1╬r╬S = %.1lf mm",
                        LINE_LEAD, e_x, m_x);
        if (lp->rib) {
            Print_List_Text(stream, ",  ausgesteift,  e = %.1lf mm,  m = %.1lf mm", e, m);
        } else {
            if (!w_derived)
                Print_List_Text(stream, ",  w = %.1lf mm,  ", w);
            else
                Print_List_Text(stream, ",  w = b╬\\p╬r╬S-2%s╬Se = %.1lf mm  mit  ", MULTIPLY_SIGN, w);
            Print_List_Text(stream, "b╬\\p╬r╬S = %.1lf mm,  e = %.1lf mm", b_p, e);
        }
        Print_List_Text(stream, "\n");
    }
    if (stream && detail >= 1) {
        Print_List_Text(stream, "%säußere Schraubenreihe neben dem Trägerzugflansch", LINE_LEAD);
        Print_List_Text(stream, ", %s Stirnblechsteife", lp->rib ? "mit" : "ohne");
        if (!e2025)
            Print_List_Text(stream, " (nicht genormt)");
        Print_List_Text(stream, "\n");
    }
    // Without a rib, yield lines may run across the whole plate width, hence the patterns with w
    // and 0.5 * b_p. With b_p = 200, e = 50, w = 100, m_x = 35 and e_x = 40, cp is 210.0 and nc is
    // min(190, 145, 100, 145) = 100, so half the plate width governs.
    if (!lp->rib) {
        double cp = 2 * PI * m_x;
        cp = _Min2(cp, PI * m_x + w);
        cp = _Min2(cp, PI * m_x + 2 * e);
        double nc = 4 * m_x + 1.25 * e_x;
        nc = _Min2(nc, e + 2 * m_x + 0.625 * e_x);
        nc = _Min2(nc, 0.5 * b_p);
        nc = _Min2(nc, 0.5 * w + 2 * m_x + 0.625 * e_x);
        lp->leff_cp_sa = cp;
        lp->leff_nc_sa = nc;
        _Formula_Line(stream, detail, CP_SA, "min(2*" G_PI "*m╬\\x╬r, " G_PI "*m╬\\x╬r+w, " G_PI "*m╬\\x╬r+2*e)", cp, nullptr);
        _Formula_Line(stream, detail, NC_SA,
                      "min(4*m╬\\x╬r+1.25*e╬\\x╬r, e+2*m╬\\x╬r+0.625*e╬\\x╬r, 0.5*b╬\\p╬r, "
                      "0.5*w+2*m╬\\x╬r+0.625*e╬\\x╬r)",
                      nc, nullptr);
    } else if (!e2025) {
        // With a rib the patterns containing w or b_p drop out, and those of one bolt beside the
        // rib are left.
        lp->leff_cp_sa = _Min2(2 * PI * m_x, PI * m_x + 2 * e);
        lp->leff_nc_sa = _Min2(4 * m_x + 1.25 * e_x, e + 2 * m_x + 0.625 * e_x);
        _Formula_Line(stream, detail, CP_SA, "min(2*" G_PI "*m╬\\x╬r, " G_PI "*m╬\\x╬r+2*e)", lp->leff_cp_sa, nullptr);
        _Formula_Line(stream, detail, NC_SA, "min(4*m╬\\x╬r+1.25*e╬\\x╬r, e+2*m╬\\x╬r+0.625*e╬\\x╬r)",
                      lp->leff_nc_sa, nullptr);
    } else {
        const double alpha = lp->alpha;
        // The 2025 edition treats the ribbed extension like a stiffened row at a free end: m and e
        // are measured from the rib, e_x is the end distance, and m_x enters only through α.
        lp->leff_cp_sa = _Min2(2 * PI * m, PI * m + 2 * e_x);
        lp->leff_nc_sa = _Min2(alpha * m - (2 * m + 0.625 * e) + e_x, alpha * m);
        _Formula_Line(stream, detail, CP_SA, "min(2*" G_PI "*m, " G_PI "*m+2*e╬\\x╬r)", lp->leff_cp_sa, nullptr);
        _Formula_Line(stream, detail, NC_SA, "min(" G_ALPHA "*m-(2*m+0.625*e)+e╬\\x╬r, " G_ALPHA "*m)", lp->leff_nc_sa, nullptr);
    }
}

void Compute_Leff_End_Plate(LeffPatterns* lp, PrintStream* stream, int detail)
{
    if (!lp)
        return;
    _Clear_Results(lp);
    const int e2025 = ACTIVE_EDITION == EDITION_2025;
    // α is needed in two cases only: the inner row beside the tension flange, and the ribbed
    // extension in the 2025 edition. In the other cases lp->alpha stays 0.
    if (lp->next_to_stiffener && lp->inner_row) {
        lp->alpha = Compute_Alpha_Stiffened_Flange(stream, detail, lp->m, lp->e, lp->m2);
        if (lp->alpha < 0.001)
            return;
    } else if (lp->next_to_stiffener && lp->rib && lp->single_row && e2025) {
        // For the ribbed extension the distance to the beam flange is m_x, so it takes the place
        // of m2 in the calculation of α.
        lp->alpha = Compute_Alpha_Stiffened_Flange(stream, detail, lp->m, lp->e, lp->m_x);
        if (lp->alpha < 0.001)
            return;
    }
    if (lp->inner_row && !lp->next_to_stiffener) {
        _Description(stream, detail,
                     e2025 ? (lp->single_row ? "innere Schraubenreihe zwischen den Trägerflanschen" : "innere Schraubenreihe")
                           : "(andere) innere Schraubenreihe");
        _Inner_Row(lp, stream, detail);
    } else if (!lp->inner_row && !lp->next_to_stiffener) {
        if (Distance_Given(lp->e1)) {
            _Description(stream, detail, "Schraubenreihe am freien Rand");
            _Outer_Row(lp, stream, detail);
        } else if (!e2025) {
            _Description(stream, detail, "(andere) äußere Schraubenreihe");
            _Outer_Row(lp, stream, detail);
        } else {
            /* 2025: without a free end the outer row takes the inner-row
               patterns; the results stay in the a pair */
            _Description(stream, detail,
                         lp->single_row ? "innere Schraubenreihe zwischen den Trägerflanschen" : "innere Schraubenreihe");
            _Inner_Row(lp, stream, detail);
            // _Selected_Pair and the group sum read the a pair for an outer row. Without this move
            // they would find zeros, and the i pair would hold lengths for a case that was not
            // asked for.
            lp->leff_cp_a = lp->leff_cp_i;
            lp->leff_nc_a = lp->leff_nc_i;
            lp->leff_cp_i = lp->leff_nc_i = 0;
        }
    } else if (lp->inner_row) {
        _Description(stream, detail, e2025 ? "äußere Schraubenreihe zwischen den Trägerflanschen"
                                           : "innere Schraubenreihe neben dem Trägerzugflansch");
        _Stiffened_Inner_Row(lp, stream, detail);
    } else if (lp->single_row) {
        // lp->e1 is used as e_x from here on, so the extension needs it set although the general
        // outer row can do without.
        _Extension_Row(lp, stream, detail);
    } else {
        _Description(stream, detail, "äußere Schraubenreihe neben dem Trägerzugflansch");
        _Not_Relevant(lp, stream, detail);
    }
}

/* ---- the T-stub ------------------------------------------------------------ */

static void _Selected_Pair(const LeffPatterns* lp, double* cp, double* nc)
{
    // The order of the flags has to match the case selection in the functions that compute the
    // lengths; a pair belonging to another case would read as 0.
    if (lp->inner_row && !lp->next_to_stiffener) {
        *cp = lp->leff_cp_i;
        *nc = lp->leff_nc_i;
    } else if (lp->inner_row) {
        *cp = lp->leff_cp_si;
        *nc = lp->leff_nc_si;
    } else if (!lp->next_to_stiffener) {
        *cp = lp->leff_cp_a;
        *nc = lp->leff_nc_a;
    } else {
        *cp = lp->leff_cp_sa;
        *nc = lp->leff_nc_sa;
    }
}

static void _Run_Patterns(const TStub* t, int kind, LeffPatterns* lp, PrintStream* stream, int detail)
{
    // Four bolts per row take precedence over the kind of plate: column flange and end plate then
    // share the same patterns.
    if (t->bolts_per_row == 4)
        Compute_Leff_Four_Bolt_Row(lp, t->four_bolt_method, stream, detail);
    else if (kind == TSTUB_COLUMN_FLANGE)
        Compute_Leff_Column_Flange(lp, stream, detail);
    else
        Compute_Leff_End_Plate(lp, stream, detail);
}

static void _Sum_Line(PrintStream* stream, const char* kind_text, int with_si, int k, double sum)
{
    Print_List_Text(stream, "%s " G_ARROW "  " G_SUM "l╬\\eff,%s╬r = l╬\\eff,%s,a╬r", LINE_LEAD, kind_text, kind_text);
    if (with_si)
        Print_List_Text(stream, " + l╬\\eff,%s,si╬r", kind_text);
    // Prints the factor only from 2 upwards; with k = 0 the term for the other inner rows is left
    // out altogether.
    if (k == 1)
        Print_List_Text(stream, " + l╬\\eff,%s,i╬r", kind_text);
    else if (k >= 2)
        Print_List_Text(stream, " + %d%sl╬\\eff,%s,i╬r", k, MULTIPLY_SIGN, kind_text);
    Print_List_Text(stream, " = %.1lf mm\n", sum);
}

void Compute_TStub_Effective_Lengths(TStub* t, int kind, double d_p, PrintStream* stream, int detail, int group_flag)
{
    // Lengths entered by the user are kept as they are.
    if (!t || t->lengths_given)
        return;
    // -1 marks lengths that were not determined. It is set before the geometry check, so a
    // rejected T-stub does not keep the sums of an earlier run.
    t->sum_leff_1 = t->sum_leff_2 = -1;
    if (Check_TStub_Geometry(t, kind, d_p, nullptr, 0))
        return;
    // The output below tests only detail, so it has to be 0 when there is no stream to write to.
    if (!stream)
        detail = 0;
    // The single patterns are printed from detail 2 on; at detail 1 only the resulting lengths for
    // the two modes appear.
    const int pattern_detail = detail >= 2 ? detail : 0;

    LeffPatterns lp;
    // Fields that are not copied below, such as w2, b_st and a_st for rows with two bolts, are
    // then 0 and not undefined.
    memset(&lp, 0, sizeof lp);
    lp.single_row = t->single_row;
    lp.next_to_stiffener = t->next_to_stiffener;
    lp.inner_row = t->inner_row;
    lp.rib = t->rib;
    lp.m = t->m;
    lp.e = t->e;
    lp.e1 = t->e1;
    lp.m2 = t->m2;
    lp.p = t->p;
    lp.m_x = t->m1;
    lp.b_p = t->b_p;
    lp.w = t->w;
    if (t->bolts_per_row == 4) {
        lp.w2 = t->w2;
        lp.b_st = t->b_st;
        lp.a_st = t->a_st;
    }

    double cp = 0, nc = 0;
    // For a row that is evaluated as part of a group, the raw pair is returned without heading:
    // sum_leff_1 holds cp itself and not the minimum of cp and nc. A caller using group_flag has
    // to form the minimum after adding up its rows.
    if (group_flag && t->rows <= 1) {
        _Run_Patterns(t, kind, &lp, stream, pattern_detail);
        _Selected_Pair(&lp, &cp, &nc);
        t->sum_leff_1 = cp;
        t->sum_leff_2 = nc;
        return;
    }

    // The first letter is missing on purpose: the two formats below put a small w or a capital W
    // in front.
    const char* heading = kind == TSTUB_COLUMN_FLANGE ? "irksame Länge des T-Stummelflanschs (Stützenflansch)"
                                                      : "irksame Länge des T-Stummelflanschs (Stirnblech)";
    if (detail == 1)
        Print_List_Text(stream, "%sw%s:\n", LINE_LEAD, heading);
    else if (detail >= 2)
        Print_List_Text(stream, "%s╬HW%s\n", LINE_LEAD, heading);

    if (t->rows <= 1) {
        _Run_Patterns(t, kind, &lp, stream, pattern_detail);
        _Selected_Pair(&lp, &cp, &nc);
        // Mode 1 may fail in either pattern, so the shorter length counts; mode 2 uses the
        // non-circular one. With m = 40 and e = 100 an inner row has cp = 251.3 and nc = 285,
        // hence 251.3 for mode 1 and 285 for mode 2.
        t->sum_leff_1 = _Min2(nc, cp);
        t->sum_leff_2 = nc;
        if (detail >= 1) {
            Print_List_Text(stream,
                            "%sfür Modus 1:  " G_SUM "l╬\\eff,1╬r = l╬\\eff,1╬r = min(l╬\\eff,nc╬r, l╬\\eff,cp╬r) = %.1lf mm",
                            LINE_LEAD, t->sum_leff_1);
            if (detail == 1)
                Print_List_Text(stream, ",  l╬\\eff,cp╬r = %.1lf mm", cp);
            Print_List_Text(stream, "\n");
            Print_List_Text(stream, "%sfür Modus 2:  " G_SUM "l╬\\eff,2╬r = l╬\\eff,2╬r = l╬\\eff,nc╬r = %.1lf mm\n",
                            LINE_LEAD, t->sum_leff_2);
        }
        return;
    }

    if (t->bolts_per_row == 4) {
        /* groups of four-bolt rows have no patterns here */
        t->sum_leff_1 = t->sum_leff_2 = 0;
        return;
    }
    const int n = t->rows;
    if (detail >= 2) {
        Print_List_Text(stream, "%sGruppe von %d Schraubenreihen:\n", LINE_LEAD, n);
        // single_row is passed on unchanged, so with it set the group is summed from the lengths
        // of individual rows and not from the group shares.
        if (t->single_row)
            Print_List_Text(stream,
                            "%s╬SDie wirksame Länge einer Gruppe von Schraubenreihen wird mit den Werten für die "
                            "einzelnen Schraubenreihen ermittelt.\n",
                            LINE_LEAD);
    }
    const int with_si = t->next_to_stiffener != 0;
    /* every row of the group counts once: the outer row, the row next to the
       stiffener or beam flange, and the other inner rows */
    const int k = with_si ? n - 2 : n - 1;
    double sum_cp = 0, sum_nc = 0;

    // The same lp serves all runs with changed flags. Each run clears the previous results, so the
    // lengths have to be added before the next one starts.
    lp.inner_row = 0;
    lp.next_to_stiffener = 0;
    _Run_Patterns(t, kind, &lp, stream, pattern_detail);
    sum_cp += lp.leff_cp_a;
    sum_nc += lp.leff_nc_a;
    if (with_si) {
        lp.inner_row = 1;
        lp.next_to_stiffener = 1;
        _Run_Patterns(t, kind, &lp, stream, pattern_detail);
        sum_cp += lp.leff_cp_si;
        sum_nc += lp.leff_nc_si;
    }
    // Other inner rows are all alike: one run is multiplied by k, and with k = 0 no unused pattern
    // is printed.
    if (k > 0) {
        lp.inner_row = 1;
        lp.next_to_stiffener = 0;
        _Run_Patterns(t, kind, &lp, stream, pattern_detail);
        sum_cp += k * lp.leff_cp_i;
        sum_nc += k * lp.leff_nc_i;
    }
    if (detail >= 1) {
        if (with_si)
            Print_List_Text(stream, kind == TSTUB_COLUMN_FLANGE
                                        ? "%s╬SAnnahme: Eine innere Schraubenreihe befindet sich neben einer Steife\n"
                                        : "%s╬SAnnahme: Eine innere Schraubenreihe befindet sich neben dem Trägerzugflansch\n",
                            LINE_LEAD);
        _Sum_Line(stream, "cp", with_si, k, sum_cp);
        _Sum_Line(stream, "nc", with_si, k, sum_nc);
    }
    // The minimum is taken of the sums and not row by row, so one mechanism applies to the whole
    // group. For a column flange without a free end, with m = 40, e = 50, p = 80, α = 6 and three
    // rows including a stiffened one, cp adds up to 571.3 and nc to 151.25 + 168.75 + 80 = 400.
    t->sum_leff_1 = _Min2(sum_nc, sum_cp);
    t->sum_leff_2 = sum_nc;
    if (detail >= 1) {
        Print_List_Text(stream,
                        "%sfür Modus 1:  " G_SUM "l╬\\eff,1╬r = min(" G_SUM "l╬\\eff,nc╬r, " G_SUM "l╬\\eff,cp╬r) = %.1lf mm",
                        LINE_LEAD, t->sum_leff_1);
        if (detail == 1)
            Print_List_Text(stream, ",  " G_SUM "l╬\\eff,cp╬r = %.1lf mm", sum_cp);
        Print_List_Text(stream, "\n");
        Print_List_Text(stream, "%sfür Modus 2:  " G_SUM "l╬\\eff,2╬r = " G_SUM "l╬\\eff,nc╬r = %.1lf mm\n", LINE_LEAD,
                        t->sum_leff_2);
    }
}
