/* Column flange in transverse bending under bolt rows (EN 1993-1-8
   6.2.6.4): each bolt row as an equivalent T-stub (6.2.4), then rows
   acting together in groups, the group's effective lengths being the sums
   over its rows (Tables 6.4 and 6.5). */
#include "stahl_ec3/komponenten/column_flange.h"

#include <cassert>
#include <cmath>

#include "base/edition.h"
#include "fasteners/fastconn.h"
#include "platform/print_symbols.h"
#include "stahl_ec3/komponenten/stiffener_rows.h"
#include "stahl_ec3/komponenten/tstub.h"
#include "stahl_ec3/prtctrl.h"
#include "stahl_ec3/textout.h"
#include "stahl_ec3/verdict.h"

/* Starting value of the row length limits; still above 1e9 at the end: none. */
static const double NO_LIMIT = 1e10;

/* 0.8·√2: the leg of a fillet weld of throat a counted into a distance */
static const double WELD_LEG_FACTOR = 1.1313708498984762;

// Both y and s must ascend along the column. The search finds the first stiffener beyond the row,
// so j is the one below and j - 1 the one above. Each side gives a clear distance from the bolt
// axis to the edge of the stiffener's zone, and the smaller usable one is returned. A row with no
// stiffener beyond it gets 0, even if one lies above.
double Compute_Row_Stiffener_Distance(int i, int n, const double* y, const double* o, int n_st, const double* s)
{
    if (!y || !o || !s || i < 0 || i >= n)
        return 0;
    int j = 0;
    while (j < n_st && !(s[j] > y[i]))
        j++;
    if (j >= n_st || s[j] < y[i] + 0.001)
        return 0;                           /* no stiffener below, or the row sits on it */
    double f = 0;
    // An offset of 0 marks a plate too thin to stiffen, as _Prepare_Positions sets it, so that
    // side gives no distance.
    if (o[j] > 0.001) {
        f = s[j] - y[i] - o[j];
        // A stiffener that lies beyond the next row belongs to that row. With rows at 50 and 120
        // and a stiffener at 200 with offset 10, row 0 finds 140 > 70 and drops it, while row 1,
        // the last, keeps 200 - 120 - 10 = 70. A negative distance means the axis falls inside the
        // zone.
        if (f < 0 || (i < n - 1 && f > y[i + 1] - y[i]))
            f = 0;
    }
    double d = 0;
    if (j > 0 && o[j - 1] > 0.001) {
        d = y[i] - (s[j - 1] + o[j - 1]);
        // The same rule upwards: with rows at 120 and 190 and a stiffener at 80 with offset 10,
        // row 0 keeps 120 - 90 = 30, while row 1 finds 100 > 70 and gets 0.
        if (d < 0 || (i > 0 && d > y[i] - y[i - 1]))
            d = 0;
    }
    // 0 stands for "no distance", so a plain minimum would be wrong: d = 0 with f = 35 has to give
    // 35.
    if (d > 0.001 && f > 0.001)
        return d < f ? d : f;
    if (d > 0.001)
        return d;
    return f;
}

namespace {

// Working state of one bolted computation, handed by reference through all the helpers below. The
// one T-stub t is reused for every row and group, so each helper must set whatever the previous
// row could have left in it. n may be lower than the record's row count once the stiffeners are
// known, but the position arrays are filled for all recorded rows.
struct Run {
    ColumnFlangeRecord* used;
    PrintStream* s;
    int detail;
    TStub t;
    PartialFactors factors;
    int n;                          /* rows of the computation */
    int n_g;
    double y[MAX_BOLT_ROWS];        /* row positions from the free column end */
    int n_st;                       /* 0 without stiffeners */
    double st[MAX_BOLT_ROWS];       /* stiffener positions */
    double A[MAX_BOLT_ROWS], B[MAX_BOLT_ROWS], o[MAX_BOLT_ROWS];
    double b_fc, b_ep, t_wc, w_s, e, d_p;
};

/* Failures that end the computation at once. */
enum { ROW_OK = 0, ROW_SKIPPED = 1, LEFF_FAILURE = 2, RESISTANCE_FAILURE = 3 };

/* Bolts, edge distance, stiffener distance and the four-bolt reduction of
   row i; the row's e into *e_i. */
int _Setup_Row(Run& r, int i, int single, double* e_i)
{
    ColumnFlangeRecord* used = r.used;
    TStub& t = r.t;
    PrintStream* s = r.s;
    const int full = s && r.detail >= DETAIL_FULL;
    // t still carries the previous row's geometry. Without this reset its m2 and next_to_stiffener
    // would act on a row that has no stiffener beside it.
    Reset_TStub_Geometry(&t);
    t.rows = 1;
    t.single_row = single;
    *e_i = r.e;
    if (used->n_sr != 4) {
        t.bolts_per_row = 2;
        t.w2 = 0;
    } else {
        t.bolts_per_row = used->row_bolts[i];
        if (t.bolts_per_row == 4) {
            t.w2 = used->w2;
            t.four_bolt_method = used->four_bolt_method;
        } else if (t.bolts_per_row == 2) {
            t.w2 = 0;
            // With four-bolt rows in the model, a two-bolt row may use the outer or the inner
            // positions. With e = 40 and w2 = 60 the outer bolts keep 40 and the inner ones lie
            // 100 from the flange edge.
            if (used->row_kind[i] != 0)
                *e_i = r.e + used->w2;       /* the two inner bolts */
        } else if (single) {
            if (s && r.detail >= 1)
                Print_List_Text(s, "%s%d Schrauben je Reihe: Schraubenreihe %d wird ignoriert", LINE_LEAD,
                                t.bolts_per_row, i + 1);
            return ROW_SKIPPED;
        }
    }
    // The stiffener test has to come before the four-bolt reduction below, which depends on
    // next_to_stiffener.
    if (r.n_st > 0) {
        const double e_m = t.bolts_per_row == 4 ? r.e + used->w2 : r.e;
        // This m is only the yardstick for the 2m limit, so it is computed without a stream. The m
        // used for the resistance is derived later by _Row_M, once the bolts that count are
        // settled.
        const double m_0 = Compute_TStub_M(TSTUB_COLUMN_FLANGE, r.b_fc, r.t_wc, r.w_s, e_m, 0, 0, nullptr, 0);
        double m2 = Compute_Row_Stiffener_Distance(i, r.n, r.y, r.o, r.n_st, r.st);
        const double found = m2;
        // With m_0 = 30 a stiffener 55 away counts, while one 65 away is beyond 60 and m2 becomes
        // 0. An m_0 of practically 0 cannot serve as a limit, so the stiffener is then accepted
        // and the unusable m is left to _Row_M to reject.
        if (m2 > 0.001) {
            /* a stiffener further than 2m away does not stiffen the row */
            if (m_0 <= 0.001 || m2 <= 2 * m_0 + 0.001)
                t.next_to_stiffener = 1;
            else
                m2 = 0;
        }
        t.m2 = m2;
        used->m2_row[i] = m2;
        if (full && found > 0.001) {
            Print_List_Text(s, "%sAbstand der Schraubenachse von der Steife m╬\\2╬r = %.1lf mm", LINE_LEAD, found);
            if (m2 <= 0.001)
                Print_List_Text(s, " > 2%sm = %.1lf mm  " G_ARROW "  m╬\\2╬r = 0", MULTIPLY_SIGN, 2 * m_0);
            Print_List_Text(s, "\n");
        }
    }
    // Four bolts count only beside a stiffener or under method 2; otherwise the row is computed
    // with two of them, and row_kind says which pair.
    if (t.bolts_per_row == 4 && !t.next_to_stiffener && used->four_bolt_method != 2) {
        t.bolts_per_row = 2;
        t.w2 = 0;
        const int inner = used->row_kind[i] != 0;
        *e_i = inner ? r.e + used->w2 : r.e;
        // The reduction is written into the working record, so when _Group sets up the same row
        // again it already finds two bolts.
        used->row_bolts[i] = 2;
        if (full)
            Print_List_Text(s, "%s4 Schrauben je Reihe: Es werden nur die beiden %sschrauben berücksichtigt.\n",
                            LINE_LEAD, inner ? "Innen" : "Außen");
    }
    return ROW_OK;
}

/* e1 of the first row of the column; 0 means no free end (the column
   continues: e_1s not given; the check refuses 0.001 < e_1s < d). */
double _First_Row_E1(const ColumnFlangeRecord* used)
{
    return Distance_Given(used->e1s) ? used->e1s : 0;
}

/* The distance m of the row (into the T-stub and the record). */
int _Row_M(Run& r, int i, double e_i, PrintStream* s, int detail)
{
    TStub& t = r.t;
    t.e = e_i;
    if (s && detail >= DETAIL_FULL)
        Print_List_Text(s, "%sAbstand der Schraubenachse vom Flanschrand e = %.1lf mm\n", LINE_LEAD, e_i);
    // t.e stays the distance of the outermost counted bolts, while m is measured from the inner
    // ones. For four bolts with e = 40 and w2 = 60, t.e is 40 and m is computed at 100; for two
    // bolts w2 is 0 and both use e_i.
    t.m = Compute_TStub_M(TSTUB_COLUMN_FLANGE, r.b_fc, r.t_wc, r.w_s, e_i + t.w2, 0, 0, s,
                          detail >= DETAIL_FULL ? detail : 0);
    r.used->m_row[i] = t.m;
    // A bolt axis with no distance left to the web or its root cannot form a T-stub, and callers
    // turn this into the end of the whole computation. The value is already stored in m_row, so
    // the record shows it even then.
    return t.m < 0.001 ? LEFF_FAILURE : ROW_OK;
}

// Computes row i alone: set up the bolts, place the row in the column, find m, check the geometry,
// then effective lengths and resistance. Each step reads what the one before left in t, so the
// order is fixed. F_row, leff_row and psi_F_row are written only on success; a skipped or failed
// row leaves them untouched.
int _Single_Row(Run& r, int i)
{
    ColumnFlangeRecord* used = r.used;
    TStub& t = r.t;
    PrintStream* s = r.s;
    double e_i;
    int status = _Setup_Row(r, i, 1, &e_i);
    if (status != ROW_OK)
        return status;

    if (i == 0) {
        t.e1 = _First_Row_E1(used);
        // Beside a stiffener the first row counts as an inner row if the column has no free end
        // near it, or if the first stiffener is not below the row (e_st of 0 or negative). With e1
        // = 50 and e_st = 40 it remains an end row.
        t.inner_row = t.next_to_stiffener && (t.e1 < 0.001 || used->e_st < 0.001);
    } else if (i == r.n_g - 1) {
        // The last row of the group range is an end row unless a stiffener is beside it. Rows
        // between the two ends, and those past the range, count as inner rows.
        t.e1 = 0;
        t.inner_row = t.next_to_stiffener;
    } else {
        t.inner_row = 1;
    }
    t.b_p = r.b_fc;
    if (_Row_M(r, i, e_i, s, r.detail) != ROW_OK)
        return LEFF_FAILURE;
    if (t.next_to_stiffener)
        t.b_st = r.b_fc;

    t.geometry_mode = used->stiffener_welds;
    if (Check_TStub_Geometry(&t, TSTUB_COLUMN_FLANGE, r.d_p, s, 0))
        return LEFF_FAILURE;
    Compute_TStub_Effective_Lengths(&t, TSTUB_COLUMN_FLANGE, r.d_p, s, r.detail, 0);
    if (t.sum_leff_1 < 0.001 || t.sum_leff_2 < 0.001)
        return LEFF_FAILURE;
    const double l_min = t.sum_leff_1 < t.sum_leff_2 ? t.sum_leff_1 : t.sum_leff_2;
    // leff_min_row starts at NO_LIMIT, so the first computed length replaces it: lengths of 180
    // and 210 for the two modes store 180. Rows that never get here keep the start value, which
    // Column_Flange_Compute_Bolted turns into 0 at the end.
    if (l_min < used->leff_min_row[i])
        used->leff_min_row[i] = l_min;

    // e_i is the edge distance of the bolts that count after the four-bolt reduction, not the
    // input value e2s, so a row reduced to its inner bolts is judged by their position.
    const double e_min = Compute_TStub_E_Min(TSTUB_COLUMN_FLANGE, r.b_fc, r.b_ep, e_i, t.e1, s, 0);
    if (e_min < 0.001)
        return LEFF_FAILURE;
    t.e_min = e_min;
    t.m_res = t.m;
    if (Compute_TStub_Tension_Resistance(&t, s, r.detail, 1))
        return RESISTANCE_FAILURE;
    used->F_row[i] = t.F_T_Rd;
    used->leff_row[i] = t.l_eff;
    used->psi_F_row[i] = t.psi_F;
    return ROW_OK;
}

/* ---- groups ---------------------------------------------------------------- */

struct GroupResult {
    int status;                 /* ROW_OK, or a failure that ends the computation */
    int closed;                 /* closed at row closed_at (from 0) */
    int closed_at;
    double F, l_eff;
};

/* One group of rows first..last (from 0) as one T-stub. */
GroupResult _Group(Run& r, int first, int last, double p_min, int row_headings)
{
    ColumnFlangeRecord* used = r.used;
    TStub& t = r.t;
    PrintStream* s = r.s;
    const int detail = r.detail;
    const int full = s && detail >= DETAIL_FULL;
    PrintStream* full_s = full ? s : nullptr;
    // Two limits derived from the smallest spacing keep the group regular. With p_min = 80 the
    // spacings on both sides of an inner row may differ by 40 at most, and a row's own p may reach
    // 120. The 0.001 keeps rounding from closing a group that lies exactly on a limit.
    const double dp_lim = p_min / 2 + 0.001;
    const double p_lim = 1.5 * p_min + 0.001;
    GroupResult g = { ROW_OK, 0, -1, 0, 0 };
    double sum_cp = 0, sum_nc = 0;
    const double indent = s ? Get_Paragraph_Indent() : 0;

    for (int i = first; i <= last; i++) {
        if (full && row_headings) {
            Print_List_Text(s, "%s╬HReihe %d\n", LINE_LEAD, i + 1);
            Set_Paragraph_Indent(indent + 0.3);
        }
        double e_i;
        // With single = 0 no row is skipped and the return value is ROW_OK in each case, so it is
        // not read here.
        _Setup_Row(r, i, 0, &e_i);
        const int end = i == first || i == last;
        if (end) {
            // Rows at the ends of the group are end rows even if more rows follow in the column,
            // unless a stiffener beside them makes them inner rows. Only row 0 of the column also
            // has to look at the free end, as in _Single_Row.
            t.inner_row = 0;
            if (t.next_to_stiffener)
                t.inner_row = i == 0 ? (_First_Row_E1(used) < 0.001 || used->e_st < 0.001) : 1;
        } else {
            t.inner_row = 1;
        }
        // The free column end matters to the first row of the column alone; a group that starts
        // further down has no e1.
        t.e1 = i == 0 ? _First_Row_E1(used) : 0;
        if (_Row_M(r, i, e_i, full_s, detail) != ROW_OK) {
            g.status = LEFF_FAILURE;
            break;
        }
        t.geometry_mode = used->stiffener_welds;

        /* spacing of the row within the group */
        const double above = i > first ? used->p[i - 1] : 0;
        const double below = i < last ? used->p[i] : 0;
        double p;
        // An end row has one neighbour in the group and takes that spacing whole; a row between
        // takes the mean, so 80 above and 100 below give p = 90.
        if (i == first)
            p = below;
        else if (i == last)
            p = above;
        else
            p = (above + below) / 2;
        // The mean alone would hide an uneven pair: with p_min = 80, spacings of 80 and 130
        // average 105, below the limit of 120, yet their difference of 50 exceeds 40 and closes
        // the group.
        if (i > first && i < last && std::fabs(above - below) > dp_lim) {
            if (s && detail >= 1)
                Print_List_Text(s, "%sAbstand der Schraubenreihen voneinander zu groß (p╬\\%d-%d╬r = %.1lf mm, p╬\\%d-%d╬r = %.1lf mm)  " G_ARROW "  Gruppe geschlossen\n",
                                LINE_LEAD, i, i + 1, above, i + 1, i + 2, below);
            g.closed = 1;
        } else if (p > p_lim) {
            if (s && detail >= 1)
                Print_List_Text(s, "%sAbstand der Schraubenreihen voneinander zu groß (p = %.1lf mm > " G_DELTA "p = %.1lf mm)  " G_ARROW "  Gruppe geschlossen\n",
                                LINE_LEAD, p, 1.5 * p_min);
            g.closed = 1;
        }
        // The loop stops before this row's lengths are added. closed_at names the row that broke
        // the rule, from which the caller chooses its next candidate.
        if (g.closed) {
            g.closed_at = i;
            break;
        }
        if (full && p > 0.001)
            Print_List_Text(s, "%sAbstand der Schraubenreihen voneinander p = %.1lf mm\n", LINE_LEAD, p);
        t.p = p;
        if (Check_TStub_Geometry(&t, TSTUB_COLUMN_FLANGE, r.d_p, full_s, 0)) {
            g.status = LEFF_FAILURE;
            break;
        }
        Compute_TStub_Effective_Lengths(&t, TSTUB_COLUMN_FLANGE, r.d_p, full_s, detail, 1);
        if (t.sum_leff_1 < 0.001 || t.sum_leff_2 < 0.001) {
            g.status = LEFF_FAILURE;
            break;
        }
        // The rows' lengths are summed separately for circular and non-circular patterns, because
        // the group has to follow one kind of pattern throughout. The minimum is taken after the
        // loop, not row by row.
        sum_cp += t.sum_leff_1;
        sum_nc += t.sum_leff_2;
        if (full && row_headings)
            Set_Paragraph_Indent(indent);
    }
    // A break above can leave the indent of a row heading in force, so it is restored here for
    // every way out of the loop.
    if (s)
        Set_Paragraph_Indent(indent);
    if (g.status != ROW_OK || g.closed)
        return g;

    // Mode 1 takes the smaller of the two sums, not the sum of the smaller values. Rows with cp
    // 200 and 150 and nc 180 and 190 give sums of 350 and 370, hence 350, where row-by-row minima
    // would give 330. Mode 2 uses the non-circular sum alone.
    const double sum_1 = sum_nc < sum_cp ? sum_nc : sum_cp;
    const double sum_2 = sum_nc;
    if (s && detail >= 1) {
        Print_List_Text(s, "%s%sirksame Länge des T-Stummelflanschs (Stützenflansch)%s\n", LINE_LEAD,
                        detail >= 2 ? "╬HW" : "w", detail == 1 ? ":" : "");
        Set_Paragraph_Indent(indent + 0.3);
        Print_List_Text(s, "%sfür Modus 1:  " G_SUM "l╬\\eff,1╬r = min(" G_SUM "l╬\\eff,nc╬r, " G_SUM "l╬\\eff,cp╬r) = %.1lf mm,  " G_SUM "l╬\\eff,cp╬r = %.1lf mm\n",
                        LINE_LEAD, sum_1, sum_cp);
        Print_List_Text(s, "%sfür Modus 2:  " G_SUM "l╬\\eff,2╬r = " G_SUM "l╬\\eff,nc╬r = %.1lf mm\n", LINE_LEAD, sum_2);
        Set_Paragraph_Indent(indent);
    }
    // _Setup_Row left t describing a single row, so the row count and the summed lengths are put
    // in before the resistance. Its other values, such as m and e, remain those of the last row in
    // the loop.
    t.rows = last - first + 1;
    t.single_row = 0;
    t.sum_leff_1 = sum_1;
    t.sum_leff_2 = sum_2;
    t.e_min = Compute_TStub_E_Min(TSTUB_COLUMN_FLANGE, r.b_fc, r.b_ep, t.e, t.e1, s, 0);
    t.m_res = t.m;
    if (Compute_TStub_Tension_Resistance(&t, s, detail, 1)) {
        g.status = RESISTANCE_FAILURE;
        return g;
    }
    g.F = t.F_T_Rd;
    g.l_eff = t.l_eff;
    return g;
}

/* The smallest spacing p_j-(j+1) for j = from..to (from 1). */
double _P_Min(const ColumnFlangeRecord* used, int from, int to)
{
    double p_min = 0;
    int any = 0;
    for (int j = from; j <= to; j++) {
        const double p = used->p[j - 1];
        // The flag any lets a spacing of 0 count as a real minimum instead of being taken for
        // "none yet". An empty range returns 0. Spacing j lies in slot j - 1, so from 1 to 2 over
        // {80, 100, 70} gives 80.
        if (!any || p < p_min)
            p_min = p;
        any = 1;
    }
    return p_min;
}

void _Group_Heading(PrintStream* s, const char* title, int size, const char* where)
{
    Print_List_Text(s, "%s╬HÄquivalenter T-Stummelflansch %s:\n", LINE_LEAD, title);
    Print_List_Text(s, "%s╬Shier: Anzahl Schraubenreihen n╬\\b╬r╬S = %d%s\n", LINE_LEAD, size, where);
}

/* The group above the first stiffener; -1 when no group was computed,
   else the outcome of its resistance test. */
int _Upper_Group(Run& r, int* failure)
{
    ColumnFlangeRecord* used = r.used;
    PrintStream* s = r.s;
    const int detail = r.detail;
    // Reads st[0], so it may be called only with stiffeners present. Positions ascend, hence the
    // rows above the stiffener are a run from row 0: rows at 50, 120 and 200 with a stiffener at
    // 160 give c = 2.
    if (r.y[0] > r.st[0] - 0.001)
        return -1;            /* the first row is not above the first stiffener */
    int c = 0;
    for (int i = 0; i < r.n_g && i < r.n; i++)
        if (r.y[i] < r.st[0] + 0.001)
            c++;
    // One row is no group; its count is still recorded, but F_upper_group is not set.
    if (c < 2) {
        used->upper_group_rows = c;
        return -1;
    }
    const double p_min = _P_Min(used, 1, c - 1);
    const double indent = s ? Get_Paragraph_Indent() : 0;
    if (s && detail >= 1) {
        Add_Paragraph_Space(0.3);
        Print_List_Text(s, "%s╬HÄquivalenter T-Stummelflansch (Gruppe von Schraubenreihen):\n", LINE_LEAD);
        Print_List_Text(s, "%s╬Shier: Anzahl Schraubenreihen n╬\\b╬r╬S = %d (oberhalb einer Steife)\n", LINE_LEAD, c);
    }
    GroupResult g = _Group(r, 0, c - 1, p_min, 1);
    // Both exits return -1, but a failure also goes through *failure and ends the computation,
    // while a closed group lets the caller carry on with the rows between the stiffeners.
    if (g.status != ROW_OK) {
        *failure = g.status;
        return -1;
    }
    if (g.closed)
        return -1;
    used->upper_group_rows = c;
    used->F_upper_group = g.F;
    used->leff_upper_group = g.l_eff;
    if (s) {
        Print_List_Text(s, "%s%sTragfähigkeit%s eines Stützenflanschs mit Biegung (Schraubengruppe, %d Reihen)\n",
                        LINE_LEAD, detail >= 1 ? "╬H" : "", g.l_eff > 0.001 ? " und effektive Länge" : "", c);
        Set_Paragraph_Indent(indent + 0.3);
        Print_List_Text(s, "%sF╬\\t,fc,Rd╬r = %.2lf kN", LINE_LEAD, g.F * 0.001);
        if (g.l_eff > 0.001)
            Print_List_Text(s, ",  l╬\\eff╬r = %.1lf mm", g.l_eff);
        Print_List_Text(s, "\n");
        Set_Paragraph_Indent(indent);
    }
    return Print_Resistance_End(s, g.F);
}

/* Groups between two stiffeners or among the first n_g rows; -1 when no
   group decides the result, else the outcome. */
int _Row_Groups(Run& r, int* failure)
{
    ColumnFlangeRecord* used = r.used;
    PrintStream* s = r.s;
    const int detail = r.detail;
    const int n_g = r.n_g < r.n ? r.n_g : r.n;
    int first = 0, last = n_g - 1;
    // With stiffeners, groups are formed only in the first bay that holds at least two rows; a row
    // on a stiffener counts for the bay. Rows at 50, 120, 200 and 280 with stiffeners at 90 and
    // 300 give first = 1 and last = 3. Later bays are not looked at.
    if (r.n_st > 0) {
        int found = 0;
        for (int k = 0; k + 1 < r.n_st && !found; k++) {
            int a = -1, b = -1;
            for (int i = 0; i < n_g; i++) {
                if (r.y[i] >= r.st[k] - 0.001 && r.y[i] <= r.st[k + 1] + 0.001) {
                    if (a < 0)
                        a = i;
                    b = i;
                }
            }
            if (a >= 0 && b - a + 1 >= 2) {
                first = a;
                last = b;
                found = 1;
            }
        }
        if (!found)
            return -1;
    }
    if (last - first + 1 < 2)
        return -1;
    const double p_min = _P_Min(used, first + 1, r.n_g - 1 < MAX_BOLT_ROWS - 1 ? r.n_g - 1 : MAX_BOLT_ROWS - 1);
    const char* where = r.n_st > 0 ? " (zwischen den Steifen)" : "";
    const double indent = s ? Get_Paragraph_Indent() : 0;
    const int automatic = used->auto_groups;
    // Automatic grouping grows the group downwards from two rows: rows 0 to 3 give three
    // candidates, 0-1, 0-2 and 0-3. Otherwise the whole range is the one candidate.
    const int candidates = automatic ? last - first : 1;
    int start = first, size = automatic ? 2 : last - first + 1;
    int computed = 0, governing = -1;
    double governing_ratio = 0;

    for (int k = 0; k < candidates; k++) {
        const int g_last = start + size - 1;
        if (g_last > last)
            break;
        if (s && detail >= 1) {
            if (k == 0 || detail >= DETAIL_FULL)
                Add_Paragraph_Space(0.3);
            char title[60];
            if (automatic)
                snprintf(title, sizeof title, "(Schraubengruppe %d)", k + 1);
            else
                snprintf(title, sizeof title, "(Gruppe von Schraubenreihen)");
            _Group_Heading(s, title, size, where);
        }
        // Results of the previous candidate are cleared first, so that a group that fails or
        // closes does not leave an older F_group behind as if it were its own.
        used->leff_g[k] = 0;
        used->group_rows = 0;
        used->F_group = used->leff_group = 0;
        GroupResult g = _Group(r, start, g_last, p_min, 1);
        if (g.status != ROW_OK) {
            *failure = g.status;
            return -1;
        }
        // A closed candidate uses up its slot k without writing first_g[k] or F_g[k], and the
        // summary of all groups passes over slots whose first_g is negative.
        if (g.closed) {
            const int row = g.closed_at + 1;          /* counted from 1 */
            if (row < r.n_g - 1) {
                start = g.closed_at + 1;
                size = 2;
            } else {
                size++;
            }
            continue;
        }
        computed = 1;
        used->group_rows = size;
        used->F_group = g.F;
        used->leff_group = g.l_eff;
        used->leff_g[k] = g.l_eff;
        used->F_g[k] = g.F;
        used->first_g[k] = start;
        used->last_g[k] = g_last;
        if (!automatic) {
            if (s && g.l_eff > 0.001) {
                if (detail < 1) {
                    Print_List_Text(s, "%sTragfähigkeit und effektive Länge eines Stützenflanschs mit Biegung (Schraubengruppe)\n",
                                    LINE_LEAD);
                    Set_Paragraph_Indent(indent + 0.3);
                    Print_List_Text(s, "%sF╬\\t,fc,Rd╬r = %.2lf kN,  " G_SUM "l╬\\eff╬r = %.1lf mm\n", LINE_LEAD, g.F * 0.001,
                                    g.l_eff);
                } else {
                    Set_Paragraph_Indent(indent + 0.3);
                    Print_List_Text(s, "%seffektive Länge:  " G_SUM "l╬\\eff╬r = %.1lf mm,  %d Reihen\n", LINE_LEAD, g.l_eff,
                                    size);
                }
                Set_Paragraph_Indent(indent);
            }
            return Print_Resistance_End(s, g.F);
        }
        // Candidates differ in size, so they are compared by resistance per row: 400 kN on two
        // rows is 200 each, 540 kN on three is 180, and the larger group governs despite its
        // higher total. The strict comparison keeps the earlier, smaller group on a tie.
        const double ratio = g.F / size;
        if (ratio > 0.001 && (governing < 0 || ratio < governing_ratio)) {
            governing = k;
            governing_ratio = ratio;
        }
        size++;
    }
    // A group given as a whole returns from inside the loop once computed, so arriving here means
    // it was closed and the single rows decide.
    if (!automatic)
        return -1;

    // Here only the governing group is reported: its values are copied back into F_group,
    // leff_group and group_rows, which so far hold those of the last candidate tried.
    if (used->all_groups == 0) {
        if (governing >= 0) {
            used->group_rows = used->last_g[governing] - used->first_g[governing] + 1;
            used->F_group = used->F_g[governing];
            used->leff_group = used->leff_g[governing];
        } else {
            used->group_rows = 0;
            used->F_group = used->leff_group = 0;
        }
        if (s) {
            if (detail >= DETAIL_FULL)
                Add_Paragraph_Space(0.3);
            Print_List_Text(s, "%s%sTragfähigkeit%s eines Stützenflanschs mit Biegung (maßgebende Schraubengruppe)\n",
                            LINE_LEAD, detail >= 1 ? "╬H" : "", used->leff_group > 0.001 ? " und effektive Länge" : "");
            Set_Paragraph_Indent(indent + 0.3);
            Print_List_Text(s, "%sF╬\\t,fc,Rd╬r = %.1lf kN", LINE_LEAD, used->F_group * 0.001);
            if (used->leff_group > 0.001)
                Print_List_Text(s, ",  " G_SUM "l╬\\eff╬r = %.1lf mm", used->leff_group);
            Print_List_Text(s, ",  %d Reihen\n", used->group_rows);
            Set_Paragraph_Indent(indent);
        }
        return Print_Resistance_End(s, used->F_group);
    }

    // When all groups are wanted no single one stands for the result: F_group stays 0 and the
    // values are read from F_g, leff_g, first_g and last_g.
    used->group_rows = 0;
    used->F_group = used->leff_group = 0;
    if (s) {
        int any_length = 0;
        for (int k = 0; k < candidates; k++)
            if (used->first_g[k] >= 0 && used->leff_g[k] > 0.001)
                any_length = 1;
        if (detail >= DETAIL_FULL)
            Add_Paragraph_Space(0.3);
        Print_List_Text(s, "%s%sTragfähigkeiten%s eines Stützenflanschs mit Biegung (je Schraubengruppe):\n", LINE_LEAD,
                        detail >= 1 ? "╬H" : "", any_length ? " und effektive Längen" : "");
        Set_Paragraph_Indent(indent + 0.3);
        for (int k = 0; k < candidates; k++) {
            if (used->first_g[k] < 0 || used->F_g[k] < 0.001)
                continue;
            Print_List_Text(s, "%sF╬\\ep,Rd,%d-%d╬r = %.2lf kN", LINE_LEAD, used->first_g[k] + 1, used->last_g[k] + 1,
                            used->F_g[k] * 0.001);
            if (used->leff_g[k] > 0.001)
                Print_List_Text(s, ",  " G_SUM "l╬\\eff╬r = %.1lf mm", used->leff_g[k]);
            if (detail >= 1)
                Print_List_Text(s, ",  %d Reihen", used->last_g[k] - used->first_g[k] + 1);
            Print_List_Text(s, "\n");
        }
        Set_Paragraph_Indent(indent);
    }
    return computed ? 0 : -1;
}

/* Row positions, stiffener positions, zones and offsets. */
void _Prepare_Positions(Run& r)
{
    ColumnFlangeRecord* used = r.used;
    // Positions are built for all recorded rows, since the effective number of rows can be found
    // only after the stiffener zones are known.
    const int n_rec = used->n_rows < MAX_BOLT_ROWS ? used->n_rows : MAX_BOLT_ROWS;
    Compute_Row_Positions(n_rec, r.y, used->e1s, used->p);
    r.n_st = 0;
    if (!used->stiffeners)
        return;
    // Stiffeners are handled at least as a pair, which the bay search in _Row_Groups needs, and at
    // most as many as the arrays hold.
    r.n_st = used->n_st < 2 ? 2 : used->n_st > MAX_BOLT_ROWS ? MAX_BOLT_ROWS : used->n_st;
    Column_Flange_Stiffener_Zones(used, r.n_st, r.A, r.B);
    if (used->n_st < 2)
        r.A[0] = r.A[1] = used->stiffener_plate.t;
    // Stiffeners are placed on the same axis as the rows: e1s = 50 and e_st = 40 put the first one
    // at 90. A negative e_st puts it above the first row.
    Compute_Row_Positions(r.n_st, r.st, used->e1s + used->e_st, used->p_st);
    for (int k = 0; k < r.n_st; k++) {
        // Half the zone's thickness plus the leg of the weld, so that m2 is measured from the weld
        // and not from the plate's axis: A = 12 and B = 5 give 6 + 5.66 = 11.66.
        r.o[k] = r.A[k] / 2 + WELD_LEG_FACTOR * r.B[k];
        /* a thin plate is no stiffener */
        if (Is_Between_0_And_2_5(r.A[k]))
            r.o[k] = 0;
    }
}

} // namespace

// Fills the run, computes each row with bolts on its own, then the groups where they apply, and
// writes the results into used. The value returned is 0 or 1 from the last resistance test that
// applied; a failure in any row or group makes it 1.
int Column_Flange_Compute_Bolted(ColumnFlangeRecord* used, double f_u_FM, PrintStream* s, int detail)
{
    Run r = Run();
    r.used = used;
    r.s = s;
    r.detail = detail;
    r.b_fc = used->column_flange.b;
    r.b_ep = used->b_ep;
    r.t_wc = used->t_wc;
    r.w_s = 0.8 * used->s_c;
    r.e = used->e2s;
    r.d_p = used->bolts.washer_d;
    // Only four-bolt method 1 distinguishes where the first stiffener lies: 1 when it is above the
    // first row, 0 otherwise. The other methods pass -1.
    int joint_type = -1;
    if (used->four_bolt_method == 1)
        joint_type = used->e_st < -0.001 ? 1 : 0;

    const int n_rec = used->n_rows < 0 ? 0 : used->n_rows > MAX_BOLT_ROWS ? MAX_BOLT_ROWS : used->n_rows;
    r.n = n_rec;
    r.n_g = used->n_group_rows < 0 ? 0 : used->n_group_rows > MAX_BOLT_ROWS ? MAX_BOLT_ROWS : used->n_group_rows;
    // Each slot must start above any possible length, because _Single_Row only ever lowers it.
    for (int i = 0; i < n_rec; i++)
        used->leff_min_row[i] = NO_LIMIT;
    int groups = 1;
    if (used->n_sr == 4) {
        Print_Four_Bolt_Row_Basis(used->four_bolt_method, joint_type, s, detail);
        // Rows with four bolts are grouped only under method 2; with the other methods the single
        // rows alone decide.
        groups = used->four_bolt_method == 2;
    }
    _Prepare_Positions(r);
    // _Prepare_Positions must have run, as this reads the number of stiffeners and their zones.
    // Only r.n is lowered; n_rec keeps the recorded count for the clean-up at the end.
    if (r.n_st > 0) {
        int n = n_rec;
        Count_Rows_Above_Stiffener(&n, used->p, used->e1s, r.n_st, used->p_st, used->e_st, r.A, r.B, r.d_p);
        if (n >= 0 && n < n_rec) {
            r.n = n;
            if (s && detail >= 1) {
                Print_List_Text(s, "%swirksame Anzahl Schraubenreihen n = %d\n", LINE_LEAD, n);
                Add_Paragraph_Space(0.3);
            }
        }
    }

    Init_Partial_Factors(&r.factors);
    r.factors.annex.gamma_M0 = used->gamma_M0;
    r.factors.annex.gamma_M2 = used->gamma_M2;
    r.factors.annex.gamma_M7 = used->gamma_M7;
    TStub& t = r.t;
    Init_TStub(&t);
    Copy_Steel_Plate(&used->column_flange, &t.flange);
    t.backing_plates = used->backing_plates;
    t.t_bp = used->backing_plate.t;
    Copy_Fastener_Record(&used->bolts, &t.bolts);
    /* the stiffener as the T-stub's second plate, as for the other kinds;
       a column flange's T-stub always has two bolts a row and no web welds,
       so no resistance of it reads this plate: the stiffeners act through
       m_2 and their zones */
    if (used->stiffeners) {
        double t_st = used->stiffener_plate.t;
        if (used->n_st > 2 && used->t_stz > 0.001 && used->t_stz < t_st)
            t_st = used->t_stz;
        t.second_plate.t = t_st;
        t.second_plate.l = r.b_fc;
        Copy_Steel_Material(&used->stiffener_plate.material, &t.second_plate.material);
    }
    t.element_kind = TSTUB_COLUMN_FLANGE;
    t.alternative_method = used->n_sr == 4 ? 1 : used->alternative_method;
    t.t_connected = used->t_ep;
    t.t_w = used->t_wc;
    t.joint_type = joint_type;
    t.welds_ignored = used->connection_kind == CONNECTION_END_PLATE ? used->welds_ignored : 1;
    // t keeps a pointer into r, so both must live equally long and r must not be copied while t is
    // in use. The helpers therefore take Run by reference.
    t.partial_factors = &r.factors;
    t.ultimate = used->ultimate_switch;
    t.weld_method = used->weld_option;
    t.f_u_FM = f_u_FM;
    t.print_option = 0;
    t.forces_given = 0;

    int failure = ROW_OK;
    int first = -1;
    const double indent = s ? Get_Paragraph_Indent() : 0;
    if (s && detail >= 1) {
        Print_List_Text(s, "%s╬HÄquivalenter T-Stummelflansch (jede einzelne Schraubenreihe):\n", LINE_LEAD);
        Print_List_Text(s, "%s╬Shier: Anzahl Schraubenreihen n╬\\b╬r╬S = 1\n", LINE_LEAD);
    }
    assert(r.n <= MAX_BOLT_ROWS);       /* n_rows clamped above, then only lowered */
    for (int i = 0; i < r.n && failure == ROW_OK; i++) {
        // Rows without bolts are not computed, and first remembers the first row that has some. If
        // there is none, first stays -1, the minimum is 0 and no groups are tried.
        if (used->row_bolts[i] <= 0)
            continue;
        if (first < 0)
            first = i;
        if (r.n != 1 && s && detail >= 1) {
            Print_List_Text(s, "%s%sReihe %d\n", LINE_LEAD, detail == 1 ? "" : "╬H", i + 1);
            Set_Paragraph_Indent(indent + 0.3);
        }
        const int status = _Single_Row(r, i);
        if (status == LEFF_FAILURE || status == RESISTANCE_FAILURE)
            failure = status;
        if (r.n != 1 && s && detail >= 1)
            Set_Paragraph_Indent(indent);
    }

    int result = 1;
    if (failure == ROW_OK) {
        if (s && first >= 0) {
            int any_length = 0;
            for (int i = first; i < r.n; i++)
                if (used->leff_row[i] > 0.001)
                    any_length = 1;
            Print_List_Text(s, "%s%sTragfähigkeiten%s eines Stützenflanschs mit Biegung (je Schraubenreihe)\n",
                            LINE_LEAD, detail >= 1 ? "╬H" : "", any_length ? " und effektive Längen" : "");
            Set_Paragraph_Indent(indent + 0.3);
            for (int i = first; i < r.n; i++) {
                Print_List_Text(s, "%sF╬\\t,fc,Rd,%d╬r = %.2lf kN", LINE_LEAD, i + 1, used->F_row[i] * 0.001);
                if (used->leff_row[i] > 0.001)
                    Print_List_Text(s, ",  l╬\\eff,%d╬r = %.1lf mm", i + 1, used->leff_row[i]);
                Print_List_Text(s, "\n");
            }
            Set_Paragraph_Indent(indent);
        }
        /* rows without bolts count with 0 */
        double F_min = 0;
        // Rows before the first one with bolts are left out of the minimum: F_row of 0, 210 and
        // 190 with first = 1 gives 190.
        if (first >= 0) {
            F_min = used->F_row[first];
            for (int i = first; i < r.n; i++)
                if (used->F_row[i] < F_min)
                    F_min = used->F_row[i];
        }
        result = Print_Resistance_End(s, F_min);

        /* without a row with bolts there is nothing to group */
        if (r.n_g > 1 && groups && first >= 0) {
            int group_result = -1;
            if (r.n_st > 0) {
                const int upper = _Upper_Group(r, &failure);
                if (upper >= 0)
                    group_result = upper;
            }
            if (failure == ROW_OK) {
                const int between = _Row_Groups(r, &failure);
                // The larger outcome wins, so a failed test (1) in either group is not covered by
                // a passed one (0). If neither group was computed, both are -1 and the outcome of
                // the single rows stands.
                if (between >= 0)
                    group_result = group_result > between ? group_result : between;
            }
            if (group_result >= 0)
                result = group_result;
        }
    }
    // A failure can come from the rows or from the groups, whose outcome may already have set
    // result, so it is handled after both and forces 1.
    if (failure == LEFF_FAILURE) {
        Print_TStub_Leff_Failure(s);
        result = 1;
    } else if (failure == RESISTANCE_FAILURE) {
        Print_TStub_Resistance_Failure(s);
        result = 1;
    }
    if (s)
        Set_Paragraph_Indent(indent);
    // Runs over n_rec and not r.n, because slots of rows cut off by the stiffeners were also given
    // the start value. Without this, rows that were not computed would show a length of 1e10 in
    // the record.
    for (int i = 0; i < n_rec; i++)
        if (used->leff_min_row[i] > 1e9)
            used->leff_min_row[i] = 0;
    return result;
}
