/* Basic component 5, end plate in bending: tension resistance F_t,ep,Rd with
   the equivalent T-stub of EN 1993-1-8 6.2.4 and 6.2.6.5 - the row in the
   overhang, every row between the beam flanges alone, then groups of rows
   and the governing resistance. */
#include <cassert>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "base/edition.h"
#include "fasteners/fastconn.h"
#include "material/partial_factors.h"
#include "platform/print_symbols.h"
#include "stahl_ec3/komponenten/end_plate.h"
#include "stahl_ec3/komponenten/column_flange.h"
#include "stahl_ec3/komponenten/count_limits.h"
#include "stahl_ec3/komponenten/stiffener_rows.h"
#include "stahl_ec3/komponenten/tstub.h"
#include "stahl_ec3/komponenten/weld_throat.h"
#include "stahl_ec3/textout.h"
#include "stahl_ec3/verdict.h"

static const double WELD_LEG = END_PLATE_WELD_LEG;

static const char SUM[] = G_SUM;
static const char ARROW[] = G_ARROW;

/* Working values of one computation. */
struct EndPlateWork {
    // Points to the copy local to End_Plate_Compute. The steps below read input from it and write
    // results into it; nothing reaches the caller's record before _Take_Results.
    EndPlateRecord* used;
    PrintStream* s;
    int detail;
    int printing;                       /* stream and detail >= 1 */
    PartialFactors pf;
    // -1 unless four_bolt_method is 1; then 1 when the first row lies beyond the tension flange's
    // outer face (e1 > h_pu) and 0 otherwise. The overhang's T-stub gets 0 instead.
    int J;                              /* joint type of four-bolt rows */
    double b_p, l_p, e, w_a, w_f, d_p, f_u_FM;
    double x[MAX_BOLT_ROWS];            /* row positions from the tension edge */
    // Starts as the clamped row count, loses the rows below the beam in _Start and may be lowered
    // again by the row count in _Single_Rows. Loops over rows take it as an exclusive upper bound.
    int n;                              /* effective rows */
    int n_g;                            /* group limit */
    // 0-based: 1 when row 0 sits in the overhang and is computed there, else 0.
    int first;                          /* first row between the flanges */
    int overhang;
    int n_st;                           /* stiffeners between the flanges */
    // Ordered from the tension edge downwards: tension flange, intermediate stiffener if there is
    // one, compression flange. Only the first n_st entries are filled.
    double s_pos[3], s_off[3];          /* centre positions, half widths to the weld toe */
    // Set by _Stiffener_Model, so _Single_Rows has to run before _Groups, which cuts the group
    // rows off at this position.
    double s_2;                         /* centre of the intermediate stiffener */
    int result;
};

// The indent is state of the print module, not of this computation, so each positive step needs
// its negative one. End_Plate_Compute restores the indent it found when a stream is given.
static void _Indent(double step)
{
    Set_Paragraph_Indent(Get_Paragraph_Indent() + step);
}

static int _Four_Bolt_Layout(const EndPlateRecord* used)
{
    return used->n_sr == 4;
}

/* Edge distance of row i: the inner bolts of a two-bolt row in a four-bolt
   layout stand w2 further in. */
static double _Row_E(const EndPlateWork* w, int i)
{
    const EndPlateRecord* used = w->used;
    // A row of kind 0 keeps e; the other kinds move in by w2. With e = 50 and w2 = 60 the inner
    // bolts stand 110 from the side edge. A row of four keeps e, the distance of its outer bolts,
    // and its callers add w2 where they need the inner bolt.
    if (_Four_Bolt_Layout(used) && used->row_bolts[i] == 2 && used->row_kind[i] != 0)
        return w->e + used->w2;
    return w->e;
}

/* The T-stub of the plate: its parts, bolts and switches. */
static void _Init_Stub(EndPlateWork* w, TStub* t, int kind, double t_second)
{
    const EndPlateRecord* used = w->used;
    Init_TStub(t);
    t->flange = used->plate;
    // The plate is copied whole, then its length is replaced: the stub's flange extends across the
    // joint, so it takes b_p and not the plate's length along the beam.
    t->flange.l = w->b_p;
    t->second_plate.material = used->beam_material;
    // The part the plate is welded to: callers pass the tension flange thickness for the overhang
    // and the web thickness for the rows between the flanges.
    t->second_plate.t = t_second;
    t->second_plate.l = std::fmin(used->b_fb, w->b_p);
    t->bolts = used->bolts;
    t->element_kind = kind;
    // A four-bolt layout sets this switch to 1 whatever the input says; only a two-bolt layout
    // follows the input.
    t->alternative_method = used->n_sr == 4 ? 1 : used->alternative_method;
    t->t_connected = used->t_fc;
    t->t_w = used->t_wb;
    t->joint_type = kind == TSTUB_EXTENSION ? 0 : w->J;
    t->welds_ignored = used->welds_ignored;
    // Only the address is handed over, so the stub must not outlive the EndPlateWork it was set up
    // from, and later changes to w->pf reach it.
    t->partial_factors = &w->pf;
    t->ultimate = 0;
    t->weld_method = 1;
    t->f_u_FM = w->f_u_FM;
}

static void _Leff_Failure(EndPlateWork* w)
{
    if (w->s)
        Print_TStub_Leff_Failure(w->s);
    // Set with or without a stream, so a silent computation reports the failure too. The caller
    // still has to return its own ending code to stop the steps that follow.
    w->result = 1;
}

static void _Resistance_Failure(EndPlateWork* w)
{
    if (w->s)
        Print_TStub_Resistance_Failure(w->s);
    w->result = 1;
}

/* ---- start ------------------------------------------------------------------ */

static void _Start(EndPlateWork* w)
{
    EndPlateRecord* used = w->used;
    // The working copy comes with the results of an earlier computation. They must go first,
    // because later steps skip rows and groups without writing their slots and count on the zeros
    // left here.
    End_Plate_Clear(used);
    // Keeps the loops within the arrays of MAX_BOLT_ROWS slots: a count of -1 becomes 0 and one of
    // 25 becomes 20.
    int n_rows = used->n_rows < 0 ? 0 : (used->n_rows > MAX_BOLT_ROWS ? MAX_BOLT_ROWS : used->n_rows);
    // A value larger than a real length, so that the first fmin with a computed length replaces
    // it. End_Plate_Compute turns what is still above 1e9 into 0 at the end.
    for (int i = 0; i < n_rows; i++)
        used->leff_min_row[i] = 1e10;

    Init_Partial_Factors(&w->pf);
    w->pf.annex.gamma_M0 = used->gamma_M0;
    w->pf.annex.gamma_M2 = used->gamma_M2;
    // 0 stands for a factor that is not read, in line with what End_Plate_Reads_Gamma_M7 tells the
    // print list.
    w->pf.annex.gamma_M7 = End_Plate_Reads_Gamma_M7(used) ? used->gamma_M7 : 0.0;
    w->J = used->four_bolt_method == 1 ? (used->e1 > used->h_pu ? 1 : 0) : -1;
    if (used->n_sr == 4)
        Print_Four_Bolt_Row_Basis(used->four_bolt_method, w->J, w->s, w->detail);

    w->b_p = used->plate.b;
    w->l_p = used->plate.l;
    w->e = used->e2;
    w->w_a = WELD_LEG * used->a_w;
    w->w_f = WELD_LEG * used->a_f;
    w->d_p = used->bolts.washer_d;
    // 0 means no filler metal strength is given; only the 2025 edition takes one, and only when
    // the input states it.
    w->f_u_FM = (ACTIVE_EDITION == EDITION_2025 && used->filler_given) ? used->f_u_FM : 0;

    Compute_Row_Positions(n_rows, w->x, used->e1, used->p);
    w->n = n_rows;
    // The limit is the outer face of the compression flange. With h_pu = 80 and h_b = 300 it lies
    // at 380, so of rows at 40, 140 and 400 two remain. Only the count is lowered, which drops the
    // right rows because positions grow with the index.
    for (int i = 0; i < n_rows; i++)
        if (w->x[i] > used->h_pu + used->h_b)
            w->n--;                     /* below the beam */
    // Group rows are counted from the first row of the plate, the overhang row included, and
    // cannot exceed the effective rows. A negative input ends as 0, which makes _Groups return at
    // once.
    w->n_g = used->n_group_rows < w->n ? used->n_group_rows : w->n;
    if (w->n_g < 0)
        w->n_g = 0;
    // Decided by the first row's position, not by the overhang alone: h_pu = 80 with e1 = 40 puts
    // row 0 in the overhang, while h_pu = 30 with e1 = 40 leaves it to the rows between the
    // flanges.
    w->overhang = used->h_pu > used->e1;
    w->first = w->overhang ? 1 : 0;

    double de2 = 0.0;
    long field = NO_FIELD;
    // The condition is only printed here. It does not touch the result, and the computation goes
    // on.
    if (End_Plate_Bolts_Beside_Flange(used, &de2, &field) && w->printing) {
        Print_List_Text(w->s,
                        "%sDer seitliche Abstand der Schraubenachse zum Rand des Trägerflanschs beträgt "
                        G_DELTA "e╬\\2╬r = %.1lf mm < 0.\n",
                        LINE_LEAD, de2);
        End_Plate_Beside_Flange_Condition(w->s, 0, field);
    }
}

int End_Plate_Bolts_Beside_Flange(const EndPlateRecord* used, double* de2, long* field)
{
    // A flange width of 0.1 or less counts as not given, and a four-bolt layout is not examined.
    // In both cases the outputs stay untouched, so callers set them beforehand.
    if (!(used->b_fb > 0.1 && used->n_sr == 2))
        return 0;
    // The bracket is the strip of plate beside the flange. For b_p = 200 and b_fb = 150 it is 25
    // wide: e2 = 30 gives 5 and passes, e2 = 20 gives -5 and the bolts stand beside the flange.
    // The tolerance of 0.001 below lets bolts exactly on the flange edge pass.
    const double d = used->e2 - (used->plate.b - used->b_fb) / 2;
    if (d >= -0.001)
        return 0;
    if (de2)
        *de2 = d;
    // A beam taken from a profile has its flange width from there, so the note goes to the edge
    // distance the user can change.
    if (field)
        *field = used->beam_source == 1 ? (long)offsetof(EndPlateRecord, e2) : (long)offsetof(EndPlateRecord, b_fb);
    return 1;
}

void End_Plate_Beside_Flange_Condition(PrintStream* s, int msgbox, long field)
{
    Input_Condition(s, msgbox, field, "", "Die Gültigkeit des Verfahrens ist nicht gewährleistet");
}

/* ---- overhang row ------------------------------------------------------------ */

/* 0 to go on, 1 when the computation ends. */
static int _Overhang_Row(EndPlateWork* w)
{
    EndPlateRecord* used = w->used;
    PrintStream* s = w->s;
    const int detail = w->detail;
    // A first row without bolts keeps its resistance of 0 and does not end the computation; the
    // rows between the flanges still follow.
    if (used->row_bolts[0] == 0)
        return 0;
    if (w->printing) {
        Print_List_Text(s, "%s╬HÜberstehender Teil des Stirnblechs\n", LINE_LEAD);
        Print_List_Text(s, "%s╬SIm überstehenden Teil des Stirnblechs wird nur eine Schraubenreihe (n╬\\b╬r╬S = 1) betrachtet",
                        LINE_LEAD);
        if (used->n_sr == 4)
            Print_List_Text(s, " (%d Schrauben je Reihe)", used->row_bolts[0]);
        Print_List_Text(s, ".\n");
    }
    TStub t;
    _Init_Stub(w, &t, TSTUB_EXTENSION, used->t_fb);
    // Clears the geometry before the row's values are set. Fields set only under a condition
    // below, such as w2 and rib, rely on it.
    Reset_TStub_Geometry(&t);
    t.bolts_per_row = used->row_bolts[0];
    t.rows = 1;
    t.single_row = 1;
    t.inner_row = 0;
    t.next_to_stiffener = 1;
    t.e = _Row_E(w, 0);
    if (t.bolts_per_row == 4) {
        t.w2 = used->w2;
        t.four_bolt_method = used->four_bolt_method;
    }
    t.b_p = w->b_p;
    t.b_st = std::fmin(used->b_fb, w->b_p);
    // In the overhang the plate is welded to the tension flange, so the flange weld is used here;
    // the rows between the flanges take the web weld a_w.
    t.a_st = used->a_f;
    t.e1 = used->e1;

    /* the rib counts when it is welded (the input check says a rib without
       a throat left out) and reaches past the bolt; without an overhang
       there is none (said by the input check) */
    if (used->rib && End_Plate_Overhang_Given(used->h_pu)) {
        // The rib must run from the flange to one bolt diameter past the bolt axis. With h_pu =
        // 80, e1 = 40 and d = 20 it needs 80 - 40 + 20 = 60 along the beam. A shorter rib is left
        // out and the row is computed as unstiffened.
        const double l_R = used->rib_plate.l, need = used->h_pu - used->e1 + used->bolts.d;
        if (!Weld_Throat_Given(used->a_R)) {
            char a_R[32];
            if (s && detail >= 1)
                Print_List_Text(s, "%sDreieckrippe: a╬\\R╬r = %s mm  %s  ohne Schweißnaht nicht wirksam\n", LINE_LEAD,
                                Stored_Value_Text(a_R, sizeof a_R, used->a_R), ARROW);
        } else if (l_R >= 0.001 && l_R >= need - 0.001) {
            t.rib = 1;
            // Distance from the bolt axis to the toe of the rib's weld, the rib standing in the
            // middle of the plate. For b_p = 200, t_R = 10, a_R = 5 and e = 50 it is 95 - 5.66 -
            // 50 = 39.3. It is set only for an effective rib.
            t.m = (w->b_p - used->rib_plate.t) / 2 - WELD_LEG * used->a_R - t.e;
        } else if (s && detail >= 2) {
            Print_List_Text(s, "%sDreieckrippe: l = %.1lf mm  <  %.1lf mm  %s  nicht wirksam\n", LINE_LEAD, l_R, need,
                            ARROW);
        }
    }

    // Measured along the beam from the bolt axis to the toe of the flange weld: h_pu = 80, e1 = 40
    // and a_f = 6 give 40 - 6.79 = 33.2.
    const double m_x = (used->h_pu - used->e1) - w->w_f;
    if (s && detail >= 2)
        Print_List_Text(s, "%sAbstand der Schraubenachse vom Trägerflansch m╬\\1╬r = %.1lf mm\n", LINE_LEAD, m_x);
    // A bolt axis on or inside the flange weld leaves no lever arm for the T-stub. This ends the
    // whole computation, so the rows between the flanges are not computed either.
    if (m_x < 0.001) {
        _Leff_Failure(w);
        return 1;
    }
    used->m_row[0] = m_x;
    t.m1 = m_x;
    // The overhang bends about the tension flange, so the edge that matters for the resistance is
    // the plate's tension edge and the lever arm is m_x, not the distances across the joint.
    t.e_min = used->e1;
    t.m_res = m_x;

    if (Check_TStub_Geometry(&t, TSTUB_EXTENSION, w->d_p, s, 0)) {
        _Leff_Failure(w);
        return 1;
    }
    Compute_TStub_Effective_Lengths(&t, TSTUB_EXTENSION, w->d_p, s, detail, 0);
    // Both modes need a length; one near 0 is treated as a failure before it can enter the
    // resistance.
    if (t.sum_leff_1 < 0.001 || t.sum_leff_2 < 0.001) {
        _Leff_Failure(w);
        return 1;
    }
    used->leff_min_row[0] = std::fmin(used->leff_min_row[0], std::fmin(t.sum_leff_1, t.sum_leff_2));

    /* corresponding row below the tension flange (EN 1993-1-8 Table 6.6) */
    if ((ACTIVE_EDITION == EDITION_2010 || used->check_corresponding_row) && used->h_pu > used->e1 + 0.01) {
        const double x = used->h_pu - used->e1;
        // Distance of the second row from the inner face of the tension flange, to be compared
        // with x outside it. With a single row the plate length stands in for it.
        const double y = used->n_rows > 1 ? w->x[1] - (used->h_pu + used->t_fb) : w->l_p;
        const double e_1 = _Row_E(w, 0);
        const double e_2 = used->n_rows > 1 ? _Row_E(w, 1) : e_1;
        const double de = std::fabs(e_2 - e_1);
        // Holds for y from 0 to 2x. With x = 40, a second row at y = 70 passes (30 <= 40) and one
        // at y = 90 does not (50 > 40). The edge distances may differ by a quarter of the first
        // row's: 12.5 for e = 50.
        const int position_ok = std::fabs(y - x) <= x;
        const int edge_ok = de <= 0.25 * e_1;
        if (!position_ok || !edge_ok) {
            // With the check switched on, the missing partner row changes the T-stub through
            // l_stub, which therefore has to be set before the resistance is computed. Without it
            // the finding is only printed with the error mark.
            if (used->check_corresponding_row) {
                t.l_stub = 1;
            } else if (s) {
                // The message names one violated condition: the position when that fails,
                // otherwise the edge distances.
                double a = position_ok ? de : std::fabs(y - x);
                double b = position_ok ? 0.25 * e_1 : x;
                Print_List_Text(s, "%sT-Stummel-Modell: korrespondierende Schraubenreihe nicht vorhanden (%.2lf > %.2lf) %s\n",
                                LINE_LEAD, a, b, Error_Mark_Markup());
            }
        }
    }

    if (Compute_TStub_Tension_Resistance(&t, s, detail, 1)) {
        _Resistance_Failure(w);
        return 1;
    }
    used->F_row[0] = t.F_T_Rd;
    used->leff_row[0] = t.l_eff;
    if (s) {
        Print_List_Text(s, "%s%sTragfähigkeit%s eines Stirnblechs mit Biegung (Überstand)\n", LINE_LEAD,
                        detail >= 2 ? "╬H" : "", t.l_eff > 0.001 ? " und effektive Länge" : "");
        _Indent(0.3);
        Print_List_Text(s, "%sF╬\\t,ep,Rd,%d╬r = %.2lf kN", LINE_LEAD, 1, t.F_T_Rd * 0.001);
        if (t.l_eff > 0.001)
            Print_List_Text(s, ",  l╬\\eff,%d╬r = %.1lf mm", 1, t.l_eff);
        Print_List_Text(s, "\n");
        _Indent(-0.3);
    }
    if (Print_Resistance_End(s, t.F_T_Rd))
        w->result = 1;
    return 0;
}

/* ---- stiffener model ------------------------------------------------------ */

static void _Stiffener_Model(EndPlateWork* w, double dist[3], double thick[3], double weld[3])
{
    const EndPlateRecord* used = w->used;
    // Positions count from the plate's tension edge and lie at the centre of each part. With h_pu
    // = 80, h_b = 300 and both flanges 10 thick the tension flange is at 85, the centres are 290
    // apart, and the compression flange is at 375.
    const double s1 = used->h_pu + used->t_fb / 2;
    const double flanges = used->h_b - (used->t_fb + used->t_fb2) / 2;
    int k = 0;
    w->s_pos[k] = s1;
    w->s_off[k] = used->t_fb / 2 + w->w_f;
    thick[k] = used->t_fb;
    weld[k] = used->a_f;
    k++;
    w->s_2 = 0;
    double p_st = 0;
    if (used->stiffener) {
        p_st = used->p_st;
        // A stiffener beyond the end of the plate, or one with no distance given, is placed at the
        // tension flange's centre, so it opens no zone of its own.
        if (used->p_st - 0.001 > w->l_p - (used->t_fb + used->h_pu))
            p_st = 0;
        if (p_st < 0.001)
            p_st = 0;
        w->s_pos[k] = s1 + p_st;
        w->s_off[k] = used->t_st / 2 + WELD_LEG * used->a_st;
        w->s_2 = w->s_pos[k];
        thick[k] = used->t_st;
        weld[k] = used->a_st;
        dist[k - 1] = used->p_st;        /* the row count takes the stiffener as given */
        k++;
    }
    // What is left from the stiffener to the compression flange. A stiffener beyond that flange
    // would make it negative; 0 keeps the positions from running backwards.
    double to_flange = flanges - p_st;
    if (to_flange < 0.001)
        to_flange = 0;
    w->s_pos[k] = w->s_pos[k - 1] + to_flange;
    /* the compression flange's toe lies at its weld a_f; its zone takes a_f2 */
    w->s_off[k] = used->t_fb2 / 2 + w->w_f;
    thick[k] = used->t_fb2;
    weld[k] = used->a_f2;
    // dist[i] is the distance from part i to part i+1, so it has one entry fewer than the parts;
    // thick and weld have one per part.
    dist[k - 1] = to_flange;
    k++;
    w->n_st = k;
}

/* ---- one row of the plate between the flanges ----------------------------- */

struct RowSetup {
    double m;           /* m of the row (to the inner bolt of four) */
    int skipped;        /* other than 2 or 4 bolts */
};

/* Bolts, e, m2 and the four-bolt reduction of row i; group rows print their
   lines at detail 2 only. */
static RowSetup _Row_Setup(EndPlateWork* w, TStub* t, int i, int single)
{
    EndPlateRecord* used = w->used;
    PrintStream* s = w->s;
    const int full = s && w->detail >= 2;
    RowSetup r = { 0, 0 };
    // The same stub serves one row after another. Without the reset a row would inherit
    // next_to_stiffener, w2 or m2 from the row before.
    Reset_TStub_Geometry(t);
    t->rows = 1;
    t->single_row = single;
    // A two-bolt layout takes the layout's number; only a four-bolt layout may differ from row to
    // row.
    t->bolts_per_row = _Four_Bolt_Layout(used) ? used->row_bolts[i] : used->n_sr;
    t->e = _Row_E(w, i);
    t->b_p = w->b_p;
    if (t->bolts_per_row != 2 && t->bolts_per_row != 4) {
        if (single ? w->printing : full)
            Print_List_Text(s, "%s%d Schrauben je Reihe: Schraubenreihe %d wird ignoriert\n", LINE_LEAD,
                            t->bolts_per_row, i + 1);
        r.skipped = 1;
        return r;
    }
    if (t->bolts_per_row == 4) {
        t->w2 = used->w2;
        t->four_bolt_method = used->four_bolt_method;
    }
    // A silent first value of m, needed to judge the stiffener distance. The edge distance runs to
    // the inner bolt: e + w2 for four bolts, while for two bolts w2 has to be 0 from the reset.
    // The caller computes m again afterwards, since e and w2 may still change below.
    double m0 = Compute_TStub_M(TSTUB_END_PLATE, w->b_p, used->t_wb, w->w_a, t->e + t->w2, 0, 0, nullptr, 0);
    double m2 = Compute_Row_Stiffener_Distance(i, w->n, w->x, w->s_off, w->n_st, w->s_pos);
    if (m2 > 0.001) {
        if (full)
            Print_List_Text(s, "%sAbstand der Schraubenachse von der Steife m╬\\2╬r = %.1lf mm", LINE_LEAD, m2);
        // A stiffener further away than 2m no longer supports the row. With m = 40 the limit is
        // 80: m2 = 60 marks the row as next to a stiffener, m2 = 95 is set to 0 and the row counts
        // as unstiffened.
        if (m0 > 0.001 && m2 > 2 * m0 + 0.001) {
            if (full)
                Print_List_Text(s, " > 2%sm = %.1lf mm  %s  m╬\\2╬r = 0", MULTIPLY_SIGN, 2 * m0, ARROW);
            m2 = 0;
        } else {
            t->next_to_stiffener = 1;
        }
        if (full)
            Print_List_Text(s, "\n");
    }
    t->m2 = m2;
    used->m2_row[i] = m2;

    // Away from a stiffener only two bolts of a four-bolt row are counted, unless method 2 is
    // chosen. This depends on next_to_stiffener, so it has to come after the test of m2.
    if (t->bolts_per_row == 4 && !t->next_to_stiffener && used->four_bolt_method != 2) {
        const int outer = used->row_kind[i] == 0;
        t->bolts_per_row = 2;
        // e below already points at the pair that counts. w2 must be 0 with it, or callers adding
        // e + w2 would move the inner bolts in twice.
        t->w2 = 0;
        t->e = outer ? w->e : w->e + used->w2;
        if (full) {
            /* the group's line keeps its singular, as the print lists always had it */
            Print_List_Text(s, single ? "%s4 Schrauben je Reihe: Es werden nur die beiden %sschrauben berücksichtigt.\n"
                                      : "%s4 Schraube je Reihe: Es werden nur die beiden %sschrauben berücksichtigt.\n",
                            LINE_LEAD, outer ? "Außen" : "Innen");
        }
        // Later steps and headings see two bolts, and _Row_E then returns the same e as chosen
        // here.
        used->row_bolts[i] = 2;
    }
    return r;
}

/* End-row rule: the last row may have a free plate end below it; every
   other row is an inner row. */
static void _End_Row(EndPlateWork* w, TStub* t, int i, int last)
{
    const EndPlateRecord* used = w->used;
    // For single rows last is the plate's last effective row, for groups the last row of the
    // group.
    if (i != last) {
        t->inner_row = 1;
        t->e1 = 0;
        return;
    }
    t->inner_row = 0;
    t->e1 = 0;
    if (used->last_row_at_edge) {
        // The free end counts only when it is nearer than the row above. With l_p = 400, a row at
        // 360 and a spacing of 80, e1 = 40 is used; a row at 300 would have 100 and keeps 0. The
        // test i > 0 guards p[i - 1].
        double e1 = w->l_p - w->x[i];
        if (Distance_Given(e1) && i > 0 && e1 < used->p[i - 1])
            t->e1 = e1;
        if (Distance_Given(t->e1) && w->s && w->detail >= 2)
            Print_List_Text(w->s, "%sAbstand der Schraubenachse vom freien Rand e╬\\1╬r = %.1lf mm\n", LINE_LEAD, t->e1);
    }
    // A last row held by a stiffener and without a free end acts as an inner row. The flag comes
    // from _Row_Setup, which must have run for this row before.
    if (t->next_to_stiffener && !Distance_Given(t->e1))
        t->inner_row = 1;
}

static void _Row_Heading(EndPlateWork* w, int i)
{
    Print_List_Text(w->s, "%s%sReihe %d", LINE_LEAD, w->detail >= 2 ? "╬H" : "", i + 1);
    if (w->used->n_sr == 4)
        Print_List_Text(w->s, "  ╬r╬S(%d Schrauben je Reihe)", w->used->row_bolts[i]);
    Print_List_Text(w->s, "\n");
}

/* Rows between the flanges, each alone. 0 to go on, 1 when the computation
   ends. */
static int _Single_Rows(EndPlateWork* w)
{
    EndPlateRecord* used = w->used;
    PrintStream* s = w->s;
    const int detail = w->detail;
    if (w->printing)
        Print_List_Text(s, "%s╬HTeil des Stirnblechs zwischen den Trägerflanschen\n", LINE_LEAD);

    double dist[3] = { 0, 0, 0 }, thick[3], weld[3];
    _Stiffener_Model(w, dist, thick, weld);
    int n = w->n;
    // Lowers n to the rows the stiffener model lets count. The row positions are handed over as
    // spacings, so the last distance is the one from the first row to the tension flange's centre:
    // 85 - 40 = 45 with the flange at 85 and e1 = 40. It must precede the loop, because the last
    // row is found from n.
    Count_Rows_Above_Stiffener(&n, used->p, used->e1, w->n_st, dist, w->s_pos[0] - std::fmax(used->e1, 0.0), thick,
                               weld, w->d_p);
    w->n = n;
    assert(w->n <= MAX_BOLT_ROWS);      /* clamped in _Start, then only lowered */
    if (used->n_rows > w->n && w->printing) {
        Print_List_Text(s, "%swirksame Anzahl Schraubenreihen n = %d\n", LINE_LEAD, w->n);
        Add_Paragraph_Space(0.3);
    }

    TStub t;
    _Init_Stub(w, &t, TSTUB_END_PLATE, used->t_wb);
    if (w->printing) {
        Print_List_Text(s, "%s╬HÄquivalenter T-Stummelflansch (jede einzelne Schraubenreihe):\n", LINE_LEAD);
        Print_List_Text(s, "%s╬Shier: Anzahl Schraubenreihen n╬\\b╬r╬S = 1", LINE_LEAD);
        Print_List_Text(s, "\n");
    }
    for (int i = w->first; i < w->n; i++) {
        // The row keeps its resistance of 0 and stays in the summary below.
        if (used->row_bolts[i] == 0)
            continue;
        // The indent opened here has to be closed on each way out of the row, the two failure
        // returns included.
        const int heading = w->printing && w->n > 1;
        if (heading) {
            _Row_Heading(w, i);
            _Indent(0.3);
        }
        RowSetup r = _Row_Setup(w, &t, i, 1);
        if (!r.skipped) {
            _End_Row(w, &t, i, w->n - 1);
            if (s && detail >= 2)
                Print_List_Text(s, "%sAbstand der Schraubenachse vom Flanschrand e = %.1lf mm\n", LINE_LEAD, t.e);
            // Now with the row's final e and w2, and printed at detail 2 and above.
            double m = Compute_TStub_M(TSTUB_END_PLATE, w->b_p, used->t_wb, w->w_a, t.e + t.w2, 0, 0,
                                       detail >= 2 ? s : nullptr, detail);
            int failed = m < 0.001;
            if (!failed) {
                used->m_row[i] = m;
                t.m = m;
                t.b_st = std::fmin(used->b_fb, w->b_p);
                t.a_st = used->a_w;
                t.geometry_mode = 1;
                // The distances m, e and the stiffener values must be complete in the stub before
                // this check; the effective lengths are computed only after it passes.
                failed = Check_TStub_Geometry(&t, TSTUB_END_PLATE, w->d_p, s, 0);
            }
            if (!failed) {
                Compute_TStub_Effective_Lengths(&t, TSTUB_END_PLATE, w->d_p, s, detail, 0);
                failed = t.sum_leff_1 < 0.001 || t.sum_leff_2 < 0.001;
            }
            if (!failed) {
                used->leff_min_row[i] = std::fmin(used->leff_min_row[i], std::fmin(t.sum_leff_1, t.sum_leff_2));
                // The effective lengths use the plate's own edge distance, while the resistance
                // takes this one, into which the column flange width and the free end distance
                // enter.
                t.e_min = Compute_TStub_E_Min(TSTUB_END_PLATE, w->b_p, used->b_fc, t.e, t.e1, s, 0);
                t.m_res = m;
                failed = t.e_min < 0.001;
            }
            if (failed) {
                if (heading)
                    _Indent(-0.3);
                _Leff_Failure(w);
                // One row that cannot be computed ends everything, groups included; results of the
                // rows before it stay in the record.
                return 1;
            }
            if (Compute_TStub_Tension_Resistance(&t, s, detail, 1)) {
                if (heading)
                    _Indent(-0.3);
                _Resistance_Failure(w);
                return 1;
            }
            used->F_row[i] = t.F_T_Rd;
            used->leff_row[i] = t.l_eff;
            w->result = 0;
        }
        if (heading)
            _Indent(-0.3);
    }

    // Printed at each detail level, also 0, where it is the only output for these rows. At detail
    // 0 the overhang row was listed just before, hence the added word for further rows.
    if (s && w->first < w->n) {
        int any_leff = 0;
        for (int i = w->first; i < w->n; i++)
            if (used->leff_row[i] > 0.001)
                any_leff = 1;
        Print_List_Text(s, "%s%sTragfähigkeiten%s eines Stirnblechs mit Biegung (je %sSchraubenreihe):\n", LINE_LEAD,
                        w->printing ? "╬H" : "", any_leff ? " und effektive Längen" : "",
                        w->overhang && detail == 0 ? "weitere " : "");
        _Indent(0.3);
        for (int i = w->first; i < w->n; i++) {
            Print_List_Text(s, "%sF╬\\ep,Rd,%d╬r = %.2lf kN", LINE_LEAD, i + 1, used->F_row[i] * 0.001);
            if (used->leff_row[i] > 0.001)
                Print_List_Text(s, ",  l╬\\eff,%d╬r = %.1lf mm", i + 1, used->leff_row[i]);
            Print_List_Text(s, "\n");
        }
        _Indent(-0.3);
    }
    if (w->first < w->n) {
        /* a row without bolts counts with 0 */
        double F_min = used->F_row[w->first];
        for (int i = w->first; i < w->n; i++)
            F_min = std::fmin(F_min, used->F_row[i]);
        // One closing check for all rows with the smallest resistance, so a single row at 0 is
        // enough to mark the result.
        if (Print_Resistance_End(s, F_min))
            w->result = 1;
    }
    return 0;
}

/* ---- groups ------------------------------------------------------------------ */

/* The closing line of a group whose spacings do not allow it. */
static void _Close_Line(EndPlateWork* w, int row, int differing, double p, double p_max)
{
    PrintStream* s = w->s;
    if (!s || w->detail < 1)
        return;
    // row is the 0-based index of a middle row, printed in 1-based numbers: row = 2 names the
    // spacings 2-3 and 3-4, which are p[1] and p[2]. This form needs row >= 1, which the caller
    // ensures by excluding the group's first row.
    if (differing)
        Print_List_Text(s,
                        "%sAbstand der Schraubenreihen voneinander zu groß (p╬\\%d-%d╬r = %.1lf mm, p╬\\%d-%d╬r = %.1lf mm)"
                        "  %s  Gruppe geschlossen\n",
                        LINE_LEAD, row, row + 1, w->used->p[row - 1], row + 1, row + 2, w->used->p[row], ARROW);
    else
        Print_List_Text(s,
                        "%sAbstand der Schraubenreihen voneinander zu groß (p = %.1lf mm > " G_DELTA "p╬\\max╬r = %.1lf mm)"
                        "  %s  Gruppe geschlossen\n",
                        LINE_LEAD, p, p_max, ARROW);
}

/* State of the group loop that passes between the steps of _Groups. */
struct GroupWork {
    // 0-based. _Group_Rows moves f and k when a spacing closes the group, and _Groups reads both
    // back after the call.
    int f;                              /* first row of the group */
    int k;                              /* rows in the group */
    int last;                           /* last row of the group */
    int G;                              /* number of groups */
    // Smallest spacing among all rows available for groups, not only those of the current group,
    // so the limit is the same for each group.
    double p_min;
    // Index into F_g and first_g, -1 while no group has a resistance.
    int best;                           /* governing group of the automatic search */
    double best_per_row;
    double cp, nc;                      /* sums of the circular and other patterns */
    double m_last, e_last, e1_last;     /* of the group's last row */
};

static void _Group_Work_Init(GroupWork* gw)
{
    *gw = GroupWork();
}

static void _Group_Heading(EndPlateWork* w, const GroupWork* gw, int g)
{
    EndPlateRecord* used = w->used;
    PrintStream* s = w->s;
    const int detail = w->detail;
    const int f = gw->f, k = gw->k, last = gw->last;

        if (g == 0 || detail >= 2)
            Add_Paragraph_Space(0.3);
        if (used->auto_groups)
            Print_List_Text(s, "%s╬HÄquivalenter T-Stummelflansch (Schraubengruppe %d):\n", LINE_LEAD, g + 1);
        else
            Print_List_Text(s, "%s╬HÄquivalenter T-Stummelflansch (Gruppe von Schraubenreihen):\n", LINE_LEAD);
        Print_List_Text(s, "%s╬Shier: Anzahl Schraubenreihen n╬\\b╬r╬S = %d", LINE_LEAD, k);
        if (detail == 1) {
            Print_List_Text(s, " (");
            int first_listed = 1;
            for (int i = f; i <= last; i++) {
                if (used->row_bolts[i] == 0)
                    continue;
                Print_List_Text(s, "%sR%d", first_listed ? "" : "+", i + 1);
                first_listed = 0;
            }
            Print_List_Text(s, ")");
        }
        Print_List_Text(s, "\n");
}

/* Rows of the group: spacing, effective lengths and their sums. Returns 1
   when a spacing closes the group, -1 when the effective lengths fail (the
   whole computation ends), else 0. */
static int _Group_Rows(EndPlateWork* w, GroupWork* gw, TStub* tstub)
{
    EndPlateRecord* used = w->used;
    PrintStream* s = w->s;
    const int detail = w->detail;
    const int last = gw->last;
    const double p_min = gw->p_min;
    int f = gw->f;
    TStub& t = *tstub;

    double cp = 0, nc = 0, m_last = 0, e_last = 0, e1_last = 0;
    int closed = 0;
    for (int i = f; i <= last && !closed; i++) {
        if (used->row_bolts[i] == 0)
            continue;
        const int full = s && detail >= 2;
        if (full) {
            _Row_Heading(w, i);
            _Indent(0.3);
        }
        RowSetup r = _Row_Setup(w, &t, i, 0);
        if (r.skipped) {
            if (full)
                _Indent(-0.3);
            continue;
        }
        _End_Row(w, &t, i, last);
        if (full)
            Print_List_Text(s, "%sAbstand der Schraubenachse vom Flanschrand e = %.1lf mm\n", LINE_LEAD, t.e);
        double m = Compute_TStub_M(TSTUB_END_PLATE, w->b_p, used->t_wb, w->w_a, t.e + t.w2, 0, 0,
                                   full ? s : nullptr, detail);
        t.m = m;

        /* spacing of the row in the group, EN 1993-1-8 Table 6.6 */
        double p;
        // An end row of the group takes the spacing to its only neighbour, an inner row half of
        // both: 80 and 100 give 90. Groups have at least two rows, so the first row is never the
        // last one as well.
        if (i == f)
            p = used->p[i];
        else if (i == last)
            p = used->p[i - 1];
        else
            p = (used->p[i - 1] + used->p[i]) / 2;
        // Both limits follow from the smallest spacing. With p_min = 80 a row may have up to 120,
        // and the two spacings beside an inner row may differ by 40: 80 and 130 close the group
        // although their mean of 105 is within the limit.
        const double p_max = 1.5 * p_min;
        if (i != f && i != last && std::fabs(used->p[i - 1] - used->p[i]) > p_min / 2 + 0.001) {
            _Close_Line(w, i, 1, p, p_max);
            closed = 1;
        } else if (p > p_max + 0.001) {
            _Close_Line(w, i, 0, p, p_max);
            closed = 1;
        }
        if (closed) {
            /* the following groups start after this row */
            if (i < w->n_g - 2) {
                gw->f = i + 1;
                gw->k = 1;          /* the loop step raises it to 2 */
            }
            if (full)
                _Indent(-0.3);
            break;
        }
        t.p = p;
        if (full && p > 0.001)
            Print_List_Text(s, "%sAbstand der Schraubenreihen voneinander p = %.1lf mm\n", LINE_LEAD, p);

        t.b_st = std::fmin(used->b_fb, w->b_p);
        t.geometry_mode = 1;
        t.a_st = used->a_w;
        int failed = Check_TStub_Geometry(&t, TSTUB_END_PLATE, w->d_p, s, 0);
        if (!failed) {
            Compute_TStub_Effective_Lengths(&t, TSTUB_END_PLATE, w->d_p, s, detail, 1);
            failed = t.sum_leff_1 < 0.001 || t.sum_leff_2 < 0.001;
        }
        if (failed) {
            if (full)
                _Indent(-0.3);
            _Leff_Failure(w);
            return -1;              /* ends the whole computation */
        }
        // Circular and other patterns are summed separately over the rows, since the group must
        // choose between the two totals and not row by row.
        cp += t.sum_leff_1;
        nc += t.sum_leff_2;
        m_last = m;
        e_last = t.e;
        e1_last = t.e1;
        if (full)
            _Indent(-0.3);
    }
    // Written for a closed group too, where the sums are incomplete; the caller skips the
    // resistance then.
    gw->cp = cp;
    gw->nc = nc;
    gw->m_last = m_last;
    gw->e_last = e_last;
    gw->e1_last = e1_last;
    return closed;
}

/* Resistance of the group from the summed effective lengths; non-0 when
   the T-stub fails. */
static int _Group_Resistance(EndPlateWork* w, const GroupWork* gw, TStub* tstub, int g)
{
    EndPlateRecord* used = w->used;
    PrintStream* s = w->s;
    const int detail = w->detail;
    const int f = gw->f, k = gw->k, last = gw->last;
    const double cp = gw->cp, nc = gw->nc;
    TStub& t = *tstub;

    // Mode 1 takes the smaller total, mode 2 only the non-circular one. Sums of cp = 380 and nc =
    // 430 give 380 and 430; with cp = 520 both are 430.
    const double leff_1 = std::fmin(nc, cp), leff_2 = nc;
    if (w->printing) {
        if (detail == 1)
            Print_List_Text(s, "%swirksame Länge des T-Stummelflanschs (Stirnblech):", LINE_LEAD);
        else
            Print_List_Text(s, "%s╬HWirksame Länge des T-Stummelflanschs (Stirnblech)", LINE_LEAD);
        Print_List_Text(s, "\n");
        _Indent(0.3);
        Print_List_Text(s,
                        "%sfür Modus 1:  %sl╬\\eff,1╬r = min(%sl╬\\eff,nc╬r, %sl╬\\eff,cp╬r) = %.1lf mm,  "
                        "%sl╬\\eff,cp╬r = %.1lf mm\n",
                        LINE_LEAD, SUM, SUM, SUM, leff_1, SUM, cp);
        Print_List_Text(s, "%sfür Modus 2:  %sl╬\\eff,2╬r = %sl╬\\eff,nc╬r = %.1lf mm\n", LINE_LEAD, SUM, SUM,
                        leff_2);
        _Indent(-0.3);
    }
    t.sum_leff_1 = leff_1;
    t.sum_leff_2 = leff_2;
    // The stub still holds the last computed row. Its edge distance, free end and m stand for the
    // whole group in the resistance.
    t.e_min = Compute_TStub_E_Min(TSTUB_END_PLATE, w->b_p, used->b_fc, gw->e_last, gw->e1_last, s, 0);
    t.m_res = gw->m_last;
    t.rows = k;
    if (Compute_TStub_Tension_Resistance(&t, s, detail, 1)) {
        _Resistance_Failure(w);
        return 1;
    }
    w->result = 0;
    const double F = t.F_T_Rd;
    // Holds the latest group for now. With the automatic search _Governing_Group or _Group_List
    // replaces it at the end; a group given by the user keeps it.
    used->F_group = F;
    used->group_rows = k;
    used->leff_group = t.l_eff;
    used->leff_g[g] = t.l_eff;
    used->F_g[g] = F;
    used->first_g[g] = f;
    used->last_g[g] = last;
    return 0;
}

/* A group given by the user prints its resistance; the automatic search
   keeps the group with the least resistance per row. */
static void _Group_Result(EndPlateWork* w, GroupWork* gw, const TStub* t, int g)
{
    EndPlateRecord* used = w->used;
    PrintStream* s = w->s;
    const int detail = w->detail;
    const int k = gw->k;
    const double F = t->F_T_Rd;

    if (!used->auto_groups) {
        if (s && t->l_eff > 0.001) {
            if (detail == 0) {
                Print_List_Text(s, "%sTragfähigkeit und effektive Länge eines Stirnblechs mit Biegung (Schraubengruppe)\n",
                                LINE_LEAD);
                _Indent(0.3);
                Print_List_Text(s, "%sF╬\\t,ep,Rd╬r = %.2lf kN,", LINE_LEAD, F * 0.001);
                Print_List_Text(s, "  %sl╬\\eff╬r = %.1lf mm", SUM, t->l_eff);
            } else {
                _Indent(0.3);
                Print_List_Text(s, "%seffektive Länge:", LINE_LEAD);
                Print_List_Text(s, "  %sl╬\\eff╬r = %.1lf mm", SUM, t->l_eff);
                Print_List_Text(s, ",  %d Reihen", k);
            }
            Print_List_Text(s, "\n");
            _Indent(-0.3);
        }
        if (Print_Resistance_End(s, F))
            w->result = 1;
    } else if (used->all_groups == 0) {
        const double per_row = F / k;
        // The first group with a result is taken as it is, later ones only with a smaller positive
        // value per row. 300 kN over two rows is 150 per row, 390 kN over three is 130, so the
        // larger group governs despite its higher total.
        if (gw->best < 0 || (per_row > 0.001 && per_row < gw->best_per_row)) {
            gw->best = g;
            gw->best_per_row = per_row;
        }
    }
}

/* The governing group of the automatic search. */
static void _Governing_Group(EndPlateWork* w, int best)
{
    EndPlateRecord* used = w->used;
    PrintStream* s = w->s;
    const int detail = w->detail;

    // With no group found the index is -1, and the zeros avoid reading the arrays with it.
    used->F_group = best >= 0 ? used->F_g[best] : 0;
    used->leff_group = best >= 0 ? used->leff_g[best] : 0;
    used->group_rows = best >= 0 ? used->last_g[best] - used->first_g[best] + 1 : 0;
    if (s) {
        if (detail >= 2)
            Add_Paragraph_Space(0.3);
        Print_List_Text(s, "%s%sTragfähigkeit%s eines Stirnblechs mit Biegung (maßgebende Schraubengruppe)\n",
                        LINE_LEAD, detail >= 1 ? "╬H" : "", used->leff_group > 0.001 ? " und effektive Länge" : "");
        _Indent(0.3);
        Print_List_Text(s, "%sF╬\\t,ep,Rd╬r = %.2lf kN", LINE_LEAD, used->F_group * 0.001);
        if (used->leff_group > 0.001)
            Print_List_Text(s, ",  %sl╬\\eff╬r = %.1lf mm", SUM, used->leff_group);
        Print_List_Text(s, ",  %d Reihen", used->group_rows);
        Print_List_Text(s, "\n");
        _Indent(-0.3);
    }
}

/* Every group of the automatic search, when all groups are asked for. */
static void _Group_List(EndPlateWork* w, int G)
{
    EndPlateRecord* used = w->used;
    PrintStream* s = w->s;
    const int detail = w->detail;

    // With all groups listed none is singled out, so the single group result is 0 and a caller has
    // to read F_g, leff_g, first_g and last_g.
    used->F_group = 0;
    used->leff_group = 0;
    used->group_rows = 0;
    if (s && G > 0) {
        int any_leff = 0;
        for (int g = 0; g < G; g++)
            if (used->leff_g[g] > 0.001)
                any_leff = 1;
        if (detail >= 2)
            Add_Paragraph_Space(0.3);
        Print_List_Text(s, "%s%sTragfähigkeiten%s eines Stirnblechs mit Biegung (je Schraubengruppe):\n", LINE_LEAD,
                        detail >= 1 ? "╬H" : "", any_leff ? " und effektive Längen" : "");
        _Indent(0.3);
        for (int g = 0; g < G; g++) {
            // Closed groups and indices never reached have no resistance and are left out of the
            // list.
            if (used->F_g[g] < 0.001)
                continue;
            Print_List_Text(s, "%sF╬\\ep,Rd,%d-%d╬r = %.2lf kN", LINE_LEAD, used->first_g[g] + 1, used->last_g[g] + 1,
                            used->F_g[g] * 0.001);
            if (used->leff_g[g] > 0.001)
                Print_List_Text(s, ",  %sl╬\\eff╬r = %.1lf mm", SUM, used->leff_g[g]);
            if (detail >= 1)
                Print_List_Text(s, ",  %d Reihen", used->last_g[g] - used->first_g[g] + 1);
            Print_List_Text(s, "\n");
        }
        _Indent(-0.3);
    }
}

static void _Groups(EndPlateWork* w)
{
    EndPlateRecord* used = w->used;
    // Four-bolt rows form groups only under method 2; under the others the rows count alone.
    if (used->n_sr == 4 && used->four_bolt_method != 2)
        return;
    int f = w->first;
    // A group needs two rows from the first row between the flanges on; the overhang row never
    // joins one.
    if (w->n_g <= f + 1)
        return;
    int n_a = w->n_g - f;
    if (used->stiffener) {
        // No group reaches across the intermediate stiffener. With rows at 140, 220 and 300 and
        // the stiffener at 235, two rows are available. Counting stops at the first row beyond it.
        n_a = 0;
        while (f + n_a < w->n_g && w->x[f + n_a] <= w->s_2)
            n_a++;
    }
    if (n_a < 2)
        return;
    const int last_available = f + n_a - 1;
    // p[k] lies between rows k and k+1, so the loop ends before the last available row; its
    // spacing to the next row is outside the groups.
    double p_min = used->p[f];
    for (int k = f; k < last_available; k++)
        p_min = std::fmin(p_min, used->p[k]);
    // The automatic search starts with two rows and adds one each time: four available rows give
    // groups of 2, 3 and 4. A user's group is a single one of all available rows.
    const int G = used->auto_groups ? n_a - 1 : 1;
    int k = used->auto_groups ? 2 : n_a;

    TStub t;
    _Init_Stub(w, &t, TSTUB_END_PLATE, used->t_wb);
    GroupWork gw;
    _Group_Work_Init(&gw);
    gw.G = G;
    gw.p_min = p_min;
    gw.best = -1;
    gw.best_per_row = 0;

    for (int g = 0; g < G; g++, k++) {
        const int last = f + k - 1;
        // After a group was closed f has moved on, so the rows can run out before g reaches G.
        if (last > last_available)
            break;
        gw.last = last;
        gw.k = k;
        gw.f = f;
        if (w->printing)
            _Group_Heading(w, &gw, g);

        // Cleared ahead of the rows, so a group that closes leaves zeros and not the values of the
        // group before.
        used->leff_g[g] = 0;
        used->group_rows = 0;
        used->leff_group = 0;
        used->F_group = 0;

        const int closed = _Group_Rows(w, &gw, &t);
        if (closed < 0)
            return;
        // Taken back before the loop step. After a closed group k is 1 here, and k++ makes the
        // next group start with two rows.
        f = gw.f;
        k = gw.k;
        if (closed)
            continue;
        if (_Group_Resistance(w, &gw, &t, g))
            return;
        _Group_Result(w, &gw, &t, g);
    }

    if (!used->auto_groups)
        return;
    if (used->all_groups == 0) {
        _Governing_Group(w, gw.best);
        return;
    }
    _Group_List(w, G);
}

/* The results of a computation on the values in use into the record. */
static void _Take_Results(const EndPlateRecord* used, EndPlateRecord* stored)
{
    // Only results are copied. What the working copy limited or completed in the input must not
    // appear here, or the user's stored values would change.
    stored->group_rows = used->group_rows;
    stored->F_group = used->F_group;
    stored->leff_group = used->leff_group;
    for (int i = 0; i < MAX_BOLT_ROWS; i++) {
        stored->F_row[i] = used->F_row[i];
        stored->leff_row[i] = used->leff_row[i];
        stored->leff_min_row[i] = used->leff_min_row[i];
        stored->m2_row[i] = used->m2_row[i];
        stored->m_row[i] = used->m_row[i];
        stored->leff_g[i] = used->leff_g[i];
        stored->F_g[i] = used->F_g[i];
        stored->first_g[i] = used->first_g[i];
        stored->last_g[i] = used->last_g[i];
    }
}

int End_Plate_Compute(EndPlateRecord* stored, PrintStream* s, int detail)
{
    if (!stored)
        return 1;
    /* the computation runs on the values in use; the record takes only the
       results, so a four-bolt row computed as a two-bolt row stays as given */
    EndPlateRecord used;
    End_Plate_In_Use(stored, &used, nullptr);
    EndPlateWork w;
    memset(&w, 0, sizeof w);
    w.used = &used;
    w.s = s;
    w.detail = detail;
    w.printing = s && detail >= 1;
    w.result = 0;
    // Failing steps may return with the indent still shifted, for instance inside a heading; the
    // saved value puts the print list back.
    const double indent = Get_Paragraph_Indent();

    // Must come first: it clears the results and sets the factors, positions, n and first, which
    // all later steps and the conditions here read.
    _Start(&w);
    int ended = 0;
    if (w.overhang)
        ended = _Overhang_Row(&w);
    // With an overhang row 0 is already done, so there must be more than one row; without it one
    // row is enough.
    if (!ended && w.n > 1 - (w.overhang ? 0 : 1) && w.first < w.n)
        ended = _Single_Rows(&w);
    if (!ended && w.n > 0)
        _Groups(&w);

    /* length limits never set are no limits */
    for (int i = 0; i < MAX_BOLT_ROWS; i++)
        if (used.leff_min_row[i] > 1e9)
            used.leff_min_row[i] = 0;
    /* no row and no group with a resistance (every row below the beam, say):
       nothing was found, which the caller must not take for a result */
    int found = 0;
    // Looks at groups as well as rows, with 0.001 N as the least value that counts as a
    // resistance.
    for (int i = 0; i < MAX_BOLT_ROWS; i++)
        if (used.F_row[i] > 0.001 || used.F_g[i] > 0.001)
            found = 1;
    if (!found)
        w.result = 1;
    if (s)
        Set_Paragraph_Indent(indent);
    // Done after a failure too, so the record then holds whatever was computed up to that point;
    // only the return value tells whether the results may be used.
    _Take_Results(&used, stored);
    return w.result;
}
