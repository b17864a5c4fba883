#include "stahl_ec3/loadcheck.h"

#include <cmath>

#include "platform/print_symbols.h"
#include "stahl_ec3/component_order.h"
#include "stahl_ec3/file_fields.h"
#include "stahl_ec3/textout.h"
#include "stahl_ec3/verdict.h"

/* Design values and resistances within this band count as zero. */
static const double ZERO_BAND = 0.001;

/* A ratio above 1 and below 1.001 counts as exactly 1. */
static double _Ratio(double value, double resistance)
{
    double u = value / resistance;
    if (u > 1.0 && u < 1.001)
        u = 1.0;
    return u;
}

/* The U rule: a utilisation below -0.001 is sticky; otherwise a larger ratio
   or a failure (below -0.001) replaces it. */
static void _Update_U(double* U, double u)
{
    if (*U < -ZERO_BAND)
        return;
    if (u > *U || u < -ZERO_BAND)
        *U = u;
}

static const char* _Verdict(double u)
{
    return u <= 1.0 ? Ok_Markup() : Not_Ok_Markup();
}

static const char* _Sign(double a, double b)
{
    return Relation_Sign_LE((float)a, (float)b);
}

/* The comparison "F_Ed = .. kN  <  F_Rd = .. kN  U = ..", shared by the
   generic, row, group and plate checks. */
static void _Print_Force_Comparison(PrintStream* s, const char* label, double v, double R, double u)
{
    Print_List_Text(s, "%s╬\\Ed╬r = %.1lf kN  %s  %s╬\\Rd╬r = %.1lf kN  " G_ARROW "  U = %.3lf  %s  1  %s\n",
                    label, v * 0.001, _Sign(v, R), label, R * 0.001, u, _Sign(u, 1.0), _Verdict(u));
}

/* Generic comparison of one design value with one resistance. */
static void _Compare_Generic(PrintStream* s, int printing, const char* label, const char* sub,
                             double v, double R, double* U)
{
    if (v < -ZERO_BAND) {
        if (s)
            Print_List_Text(s, "╬t%s╬\\%sEd╬r = %.1lf kN < 0  %s\n", label, sub, v * 0.001,
                            Not_Ok_Markup());
        *U = -1.0;
        return;
    }
    if (R < ZERO_BAND) {
        if (s)
            Print_List_Text(s, "╬t%s╬\\Rd╬r " G_LE " 0  %s\n", label, Not_Ok_Markup());
        _Update_U(U, -1.0);
        return;
    }
    double u = _Ratio(v, R);
    if (printing)
        Print_List_Text(s, "╬t%s╬\\%sEd╬r = %.1lf kN  %s  %s╬\\%sRd╬r = %.1lf kN  " G_ARROW "  U = %.3lf  %s  1  %s\n",
                        label, sub, v * 0.001, _Sign(v, R), label, sub, R * 0.001, u,
                        _Sign(u, 1.0), _Verdict(u));
    _Update_U(U, u);
}

static void _Check_Generic_All(const LoadRecord* l, PrintStream* s, int printing, const char* label,
                               double R, double* U)
{
    for (int k = 0; k < 3; k++)
        if (fabs(l->values[k]) > ZERO_BAND)
            _Compare_Generic(s, printing, label, "", l->values[k], R, U);
}

/* Component 4 with a welded beam flange. */
static void _Check_Welded_Column_Flange(const LoadRecord* l, PrintStream* s, int printing, double R,
                                        double* U)
{
    for (int k = 0; k < 3; k++) {
        double v = l->values[k];
        if (fabs(v) <= ZERO_BAND)
            continue;
        if (v < -ZERO_BAND) {
            if (s)
                Print_List_Text(s, "╬tF╬\\fc,Ed╬r = %.1lf kN < 0  %s\n", v * 0.001, Not_Ok_Markup());
            *U = -1.0;
        } else if (R < ZERO_BAND) {
            if (s)
                Print_List_Text(s, "╬tF╬\\Rd╬r " G_LE " 0  %s\n", Not_Ok_Markup());
            *U = -1.0;
        } else {
            _Compare_Generic(s, printing, "F", "", v, R, U);
        }
    }
}

/* Component 6: two bolts per row of the flange cleat. */
static void _Check_Flange_Cleat(const JobRecord* job, const LoadRecord* l, PrintStream* s, int printing,
                                int detail, double* U)
{
    (void)detail;
    const double R = job->flange_cleat.F_a_Rd;
    for (int k = 0; k < 3; k++) {
        double v = l->values[k];
        if (fabs(v) <= ZERO_BAND)
            continue;
        if (v < -ZERO_BAND) {
            if (s)
                Print_List_Text(s, "╬tF╬\\a,Ed╬r = %.1lf kN < 0  %s\n", v * 0.001, Not_Ok_Markup());
            *U = -1.0;
            continue;
        }
        double F = 2.0 * v;
        if (printing) {
            Print_List_Text(s, "╬tSchraubenreihe:  F╬\\Ed╬r = 2%sF╬\\a,Ed╬r = %.1lf kN\n",
                            MULTIPLY_SIGN, F * 0.001);
            Print_List_Text(s, "%s╬t", LINE_LEAD);
        }
        if (R < ZERO_BAND) {
            if (s)
                Print_List_Text(s, "F╬\\Rd╬r " G_LE " 0  %s\n", Not_Ok_Markup());
            *U = -1.0;
            continue;
        }
        double u = _Ratio(F, R);
        if (printing)
            _Print_Force_Comparison(s, "F", F, R, u);
        /* the U rule, as everywhere: a later, smaller value of the row
           must not hide a failing one */
        _Update_U(U, u);
    }
}

/* Component 9: tension, compression and shear of the plate, each only when
   its switch is on. */
static void _Check_Plate(const JobRecord* job, const LoadRecord* l, PrintStream* s, int printing,
                         int detail, double* U)
{
    (void)detail;
    const PlateComponentRecord* p = &job->plate;
    struct PlateCheck { int on; double v; double R; const char* head; const char* label; int shear; };
    const PlateCheck checks[3] = {
        { p->tension, l->values[0], p->N_t_Rd, "%s╬tZug:╬t", "F", 0 },
        { p->compression, l->values[1], p->N_c_Rd, "%s╬tDruck:╬t", "F", 0 },
        { p->shear, fabs(l->values[2]), p->V_Rd, "%s╬tSchub:╬t", "V", 1 },
    };
    for (const PlateCheck& c : checks) {
        if (!c.on || fabs(c.v) <= ZERO_BAND)
            continue;
        if (printing)
            Print_List_Text(s, c.head, LINE_LEAD);
        if (!c.shear && c.v < -ZERO_BAND) {
            if (s)
                Print_List_Text(s, "F╬\\Ed╬r = %.1lf kN < 0  %s\n", c.v * 0.001, Not_Ok_Markup());
            *U = -1.0;
            continue;
        }
        if (c.R < ZERO_BAND) {
            if (s)
                Print_List_Text(s, "%s╬\\Rd╬r " G_LE " 0  %s\n", c.label, Not_Ok_Markup());
            _Update_U(U, -1.0);
            continue;
        }
        double u = _Ratio(c.v, c.R);
        if (printing)
            _Print_Force_Comparison(s, c.label, c.v, c.R, u);
        _Update_U(U, u);
    }
}

/* Component 11: shear, tension and their interaction, EN 1993-1-8 Table 3.4:
   F_v,Ed/F_v,Rd + F_t,Ed/(1.4 F_t,Rd) <= 1. */
static void _Check_Bolts_Shear(const JobRecord* job, const LoadRecord* l, PrintStream* s, int printing,
                               int detail, double* U)
{
    (void)detail;
    const BoltsShearRecord* b = &job->bolts_shear;
    double E1 = l->values[0], E2 = l->values[1], E3 = l->values[2];
    /* no shear: said with the warning mark, and the row's other values are
       still compared (a tension above F_t,Rd fails without any shear) */
    if (fabs(E1) <= ZERO_BAND) {
        if (s)
            Print_List_Text(s, "╬tF╬\\v,Ed╬r = 0  %s\n", Warning_Mark_Markup());
    } else {
        _Compare_Generic(s, printing, "F", "v,", E1, b->F_v_Rd, U);
    }
    if (fabs(E2) > ZERO_BAND) {
        if (E2 >= -ZERO_BAND && b->F_t_Rd < ZERO_BAND && !b->shear_with_tension)
            _Update_U(U, 0.0);          /* tension not asked for: nothing to compare */
        else
            _Compare_Generic(s, printing, "F", "t,", E2, b->F_t_Rd, U);
    }
    /* E3 is no force of this component: a value there is named as not
       checked (_Print_Unchecked_Values), never compared with a resistance
       of 0, which would fail a joint whose bolts carry their loads */
    (void)E3;
    if (b->F_v_Rd > ZERO_BAND && b->F_t_Rd > ZERO_BAND && fabs(E1) > ZERO_BAND && E2 > ZERO_BAND) {
        double u = fabs(E1) / b->F_v_Rd + (E2 / b->F_t_Rd) * (1.0 / 1.4);
        if (u > 1.0 && u < 1.001)
            u = 1.0;
        if (s)
            Print_List_Text(s, "╬tF╬\\v,Ed╬r/F╬\\v,Rd╬r + F╬\\t,Ed╬r/(1.4%sF╬\\t,Rd╬r) = %.3lf  %s  1  %s\n",
                            MULTIPLY_SIGN, u, _Sign(u, 1.0), _Verdict(u));
        _Update_U(U, u);
    }
}

/* Bolt rows and groups of components 4 (bolted) and 5. The design value is a
   force per bolt; a row carries n_b bolts, a group k rows. */
struct RowGroupData {
    const char* sub;            /* "fc" or "ep" */
    int n_b;
    int n_rows;
    const double* F_row;
    int all_groups;
    int auto_groups;
    const int* first_g;
    const int* last_g;
    const double* F_g;
};

static void _Compare_Group(PrintStream* s, int printing, const RowGroupData& d, int k, double v,
                           double R, int direct_failure, double* U)
{
    double F = k * d.n_b * v;
    if (printing) {
        Print_List_Text(s, "F╬\\Ed╬r = %d%s%d%sF╬\\%s,Ed╬r = %.1lf kN\n", d.n_b, MULTIPLY_SIGN, k,
                        MULTIPLY_SIGN, d.sub, F * 0.001);
        Print_List_Text(s, "%s╬t", LINE_LEAD);
    }
    if (R < ZERO_BAND) {
        if (printing)
            Print_List_Text(s, "F╬\\Rd╬r " G_LE " 0  %s\n", Not_Ok_Markup());
        if (direct_failure)
            *U = -1.0;
        else
            _Update_U(U, -1.0);
        return;
    }
    double u = _Ratio(F, R);
    if (printing)
        _Print_Force_Comparison(s, "F", F, R, u);
    _Update_U(U, u);
}

/* The groups fixed by the record (all_groups other than 2) are those of
   the column flange's stiffeners when cf is given, else the end plate's. */
static void _Check_Rows_And_Groups(const LoadRecord* l, const RowGroupData& d,
                                   const ColumnFlangeRecord* cf, const EndPlateRecord* ep,
                                   PrintStream* s, int printing, double* U)
{
    for (int k = 0; k < 3; k++) {
        double v = l->values[k];
        if (fabs(v) <= ZERO_BAND)
            continue;
        if (v < -ZERO_BAND) {
            if (s)
                Print_List_Text(s, "╬tF╬\\%s,Ed╬r = %.1lf kN < 0  %s\n", d.sub, v * 0.001,
                                Not_Ok_Markup());
            *U = -1.0;
            continue;
        }
        double F_row = d.n_b * v;
        if (printing) {
            if (cf)
                Print_List_Text(s, "╬tje Schraubenreihe:   F╬\\Ed╬r = %d%sF╬\\fc,Ed╬r = %.1lf kN\n",
                                d.n_b, MULTIPLY_SIGN, F_row * 0.001);
            else
                Print_List_Text(s, "╬tje Schraubenreihe:  F╬\\Ed╬r = %d%sF╬\\ep,Ed╬r = %.1lf kN\n",
                                d.n_b, MULTIPLY_SIGN, F_row * 0.001);
        }
        for (int r = 0; r < d.n_rows; r++) {
            if (printing)
                Print_List_Text(s, "%s╬tReihe %2d:  ", LINE_LEAD, r + 1);
            double R = d.F_row[r];
            if (R < ZERO_BAND) {
                if (printing)
                    Print_List_Text(s, "F╬\\Rd╬r " G_LE " 0\n");
                continue;               /* a row without resistance does not decide */
            }
            double u = _Ratio(F_row, R);
            if (printing)
                _Print_Force_Comparison(s, "F", F_row, R, u);
            _Update_U(U, u);
        }
        if (d.all_groups == 2) {
            int n_groups = d.auto_groups ? d.n_rows - 1 : 1;
            if (n_groups > 20)
                n_groups = 20;
            for (int g = 0; g < n_groups; g++) {
                int rows = d.last_g[g] - d.first_g[g] + 1;
                if (rows <= 1)
                    continue;
                if (printing)
                    Print_List_Text(s, "%s╬tSchraubengruppe %d:  ", LINE_LEAD, g + 1);
                _Compare_Group(s, printing, d, rows, v, d.F_g[g], 0, U);
            }
        } else if (cf) {
            if (cf->upper_group_rows > 1) {
                if (printing)
                    Print_List_Text(s, "%s╬tSchraubengruppe (oberhalb einer Steife):  ", LINE_LEAD);
                _Compare_Group(s, printing, d, cf->upper_group_rows, v, cf->F_upper_group, 1, U);
            }
            if (cf->group_rows > 1) {
                if (printing) {
                    Print_List_Text(s, "%s╬tSchraubengruppe", LINE_LEAD);
                    Print_List_Text(s, " (zwischen den Steifen, %d Reihen)", cf->group_rows);
                    Print_List_Text(s, ":  ");
                }
                _Compare_Group(s, printing, d, cf->group_rows, v, cf->F_group, 1, U);
            }
        } else if (ep->group_rows > 1) {
            if (printing) {
                Print_List_Text(s, "%s╬tSchraubengruppe", LINE_LEAD);
                Print_List_Text(s, " (zwischen den Flanschen, %d Reihen)", ep->group_rows);
                Print_List_Text(s, ":  ");
            }
            _Compare_Group(s, printing, d, ep->group_rows, v, ep->F_group, 1, U);
        }
        if (printing && *U > ZERO_BAND) {
            Print_List_Text(s, "%s╬tmaximale Ausnutzung U╬\\max╬r", LINE_LEAD);
            Print_List_Text(s, " = %.3lf  %s  1  %s", *U, _Sign(*U, 1.0), _Verdict(*U));
            Print_List_Text(s, "\n");
        }
    }
}

static int _Clamp_Rows(int n)
{
    return n < 0 ? 0 : (n > 20 ? 20 : n);
}

/* Component 19: the weld forces F_1,w,Ed, F_2,w,Ed, F_3,w,Ed; with a weld
   length of 0 they are forces per cm. */
static void _Check_Weld(const JobRecord* job, const LoadRecord* l, PrintStream* s, int printing,
                        int detail, double* U)
{
    const WeldComponentRecord* w = &job->weld;
    double E1 = l->values[0], E2 = l->values[1], E3 = l->values[2];
    double l_w = w->weld.l_w, a = w->weld.a;

    if (!Load_Weld_Directional(job)) {
        /* simplified method: F_w,Ed against F_w,Rd by its magnitude */
        double F = fabs(E1);
        if (F <= ZERO_BAND)
            return;
        int per_length = !Weld_Length_Given(l_w);
        if (per_length)
            F *= 100.0;                 /* per cm -> per m */
        if (w->F_w_Rd < ZERO_BAND) {
            if (s)
                Print_List_Text(s, "╬tF╬\\Rd╬r " G_LE " 0  %s\n", Not_Ok_Markup());
            _Update_U(U, -1.0);
            return;
        }
        double u = _Ratio(F, w->F_w_Rd);
        if (printing) {
            Print_List_Text(s, "╬tF╬\\Ed╬r");
            Print_List_Text(s, per_length
                                ? " = %.1lf kN/m  %s  F╬\\Rd╬r = %.1lf kN/m  " G_ARROW "  U = %.3lf  %s  1  %s\n"
                                : " = %.1lf kN  %s  F╬\\Rd╬r = %.1lf kN  " G_ARROW "  U = %.3lf  %s  1  %s\n",
                            F * 0.001, _Sign(F, w->F_w_Rd), w->F_w_Rd * 0.001, u, _Sign(u, 1.0),
                            _Verdict(u));
        }
        _Update_U(U, u);
        return;
    }

    /* directional method, EN 1993-1-8 4.5.3.2. A combination is left out only
       when all three forces are zero in magnitude: negative forces load the
       weld as well. */
    if (fabs(E1) <= ZERO_BAND && fabs(E2) <= ZERO_BAND && fabs(E3) <= ZERO_BAND)
        return;
    double S = sqrt(E1 * E1 + 3.0 * (E2 * E2 + E3 * E3));
    const char* resultant = " = (F╬\\1,w,Ed╬r² + 3%s(F╬\\2,w,Ed╬r²+F╬\\3,w,Ed╬r²))╬/1/2╬r";

    if (w->weld.weld_type == 2 && w->weld.full_penetration) {
        if (w->F_w_Rd < ZERO_BAND) {
            if (s)
                Print_List_Text(s, "╬tF╬\\w,Rd╬r " G_LE " 0  %s\n", Not_Ok_Markup());
            _Update_U(U, -1.0);
            return;
        }
        double u = _Ratio(S, w->F_w_Rd);
        if (printing) {
            Print_List_Text(s, "╬tF╬\\w,Ed╬r");
            if (detail != 1) {
                Print_List_Text(s, resultant, MULTIPLY_SIGN);
                Print_List_Text(s, " = %.2lf kN\n", S * 0.001);
                Print_List_Text(s, "╬tF╬\\w,Ed╬r");
            }
            Print_List_Text(s, " = %.2lf kN  %s  F╬\\w,Rd╬r = %.2lf kN", S * 0.001, _Sign(S, w->F_w_Rd),
                            w->F_w_Rd * 0.001);
            Print_List_Text(s, "  " G_ARROW "  U = %.3lf  %s  1  %s\n", u, _Sign(u, 1.0), _Verdict(u));
        }
        _Update_U(U, u);
        return;
    }

    /* stresses on the throat area; forces per cm act on a strip of 10 mm.
       A weld with a length carries on the length the simplified method's
       resistance takes: l_w (the component computes fillet welds over
       their whole length), a slot weld on the two sides of its slot,
       2 (l - d), whatever l_w holds */
    int with_length = Weld_Length_Given(l_w);
    const int slot = w->weld.weld_type == WELD_SLOT;
    const double length = !with_length ? 10.0 : slot ? Calc_Weld_Effective_Length(&w->weld, nullptr) : l_w;
    double A = length * a;
    for (int check = 1; check <= 2; check++) {
        double force = check == 1 ? S : fabs(E1);
        double strength = check == 1 ? w->f_w_1_Rd : w->f_w_2_Rd;
        if (strength < ZERO_BAND) {
            if (s)
                Print_List_Text(s, "╬tf╬\\w,Rd╬r " G_LE " 0  %s\n", Not_Ok_Markup());
            _Update_U(U, -1.0);
            continue;
        }
        /* a weld area of 0 bears no stress: the weld cannot be checked,
           never a stress of 0 that passes (the component's check refuses
           a throat of 0; a result from elsewhere must not pass either) */
        if (A <= 0.0) {
            if (s)
                Print_List_Text(s, "╬tf╬\\%d,w,Ed╬r: Nahtdicke a = %.1lf mm  " G_ARROW "  nicht ermittelbar  %s\n",
                                check, a, Not_Ok_Markup());
            _Update_U(U, -1.0);
            continue;
        }
        const double stress = force / A;
        const double u = _Ratio(stress, strength);
        if (printing) {
            Print_List_Text(s, "╬tf╬\\%d,w,Ed╬r", check);
            if (detail != 1) {
                if (check == 1)
                    Print_List_Text(s, resultant, MULTIPLY_SIGN);
                else
                    Print_List_Text(s, " = |F╬\\1,w,Ed╬r|");
                if (with_length)
                    Print_List_Text(s, slot ? "/(l╬\\eff╬r%sa)" : "/(l╬\\w╬r%sa)", MULTIPLY_SIGN);
                else
                    Print_List_Text(s, "/a");
                if (check == 1) {
                    Print_List_Text(s, " = %.1lf N/mm²\n", stress);
                    Print_List_Text(s, "╬tf╬\\%d,w,Ed╬r", 1);
                }
            }
            Print_List_Text(s, " = %.1lf N/mm²  %s  f╬\\%dw,d╬r = %.1lf N/mm²", stress,
                            _Sign(stress, strength), check, strength);
            Print_List_Text(s, "  " G_ARROW "  U = %.3lf  %s  1  %s\n", u, _Sign(u, 1.0), _Verdict(u));
        }
        _Update_U(U, u);
    }
}

/* Component 4: a welded beam flange against F_t,fc,Rd, bolted rows and
   groups per bolt. */
static void _Check_Column_Flange(const JobRecord* job, const LoadRecord* l, PrintStream* s,
                                 int printing, int detail, double* U)
{
    (void)detail;
    /* the layout and the group switches as computed (a kept value at the
       value its declaration names, groups of four-bolt rows only in the
       model that forms them); the results are the stored record's */
    ColumnFlangeRecord work;
    Column_Flange_In_Use(&job->column_flange, &work, nullptr);
    const ColumnFlangeRecord* cf = &work;
    if (cf->connection_kind == CONNECTION_WELDED) {
        _Check_Welded_Column_Flange(l, s, printing, cf->F_t_fc_Rd, U);
        return;
    }
    /* the rows and the group evaluation the computation used (the stored
       count before any computation); the record keeps what was entered */
    const int rows = cf->rows_used > 0 ? cf->rows_used : cf->n_rows;
    RowGroupData d = { "fc", cf->n_sr == 4 ? 4 : 2, _Clamp_Rows(rows), cf->F_row,
                       cf->groups_used, cf->auto_groups, cf->first_g, cf->last_g, cf->F_g };
    _Check_Rows_And_Groups(l, d, cf, nullptr, s, printing, U);
}

/* Component 5: rows and groups per bolt. */
static void _Check_End_Plate(const JobRecord* job, const LoadRecord* l, PrintStream* s, int printing,
                             int detail, double* U)
{
    (void)detail;
    /* the rows and groups as computed (a layout or group switch the check
       limits is taken as limited) */
    EndPlateRecord work;
    End_Plate_In_Use(&job->end_plate, &work, nullptr);
    const EndPlateRecord* ep = &work;
    RowGroupData d = { "ep", ep->n_sr == 4 ? 4 : 2, _Clamp_Rows(ep->n_rows), ep->F_row,
                       ep->all_groups, ep->auto_groups, ep->first_g, ep->last_g, ep->F_g };
    _Check_Rows_And_Groups(l, d, nullptr, ep, s, printing, U);
}

/* The one resistance of a component that takes every design value alone. */
template <auto Member, auto Field>
static double _Resistance(const JobRecord* job)
{
    return (job->*Member).*Field;
}

/* How the design values of one load combination are checked per component:
   either every value alone against one resistance (symbol and resistance)
   or by the component's own check. Components missing here (0) check
   nothing: U stays 0. */
struct CombinationCheck {
    int component;
    const char* symbol;
    double (*resistance)(const JobRecord* job);
    void (*check)(const JobRecord* job, const LoadRecord* l, PrintStream* s, int printing, int detail,
                  double* U);
};

static constexpr CombinationCheck COMBINATION_CHECKS[] = {
    { 1,  "V", _Resistance<&JobRecord::column_web_panel, &ColumnWebPanelRecord::V_wp_Rd>, nullptr },
    { 2,  "F", _Resistance<&JobRecord::column_web_compression, &ColumnWebCompressionRecord::F_c_wc_Rd>,
      nullptr },
    { 3,  "F", _Resistance<&JobRecord::column_web_tension, &ColumnWebTensionRecord::F_t_wc_Rd>, nullptr },
    { 4,  nullptr, nullptr, _Check_Column_Flange },
    { 5,  nullptr, nullptr, _Check_End_Plate },
    { 6,  nullptr, nullptr, _Check_Flange_Cleat },
    { 7,  "F", _Resistance<&JobRecord::beam_flange_compression, &BeamFlangeCompressionRecord::F_c_fb_Rd>,
      nullptr },
    { 8,  "F", _Resistance<&JobRecord::beam_web_tension, &BeamWebTensionRecord::F_t_wb_Rd>, nullptr },
    { 9,  nullptr, nullptr, _Check_Plate },
    { 10, "F", _Resistance<&JobRecord::bolts_tension, &BoltsTensionRecord::F_tp_Rd>, nullptr },
    { 11, nullptr, nullptr, _Check_Bolts_Shear },
    { 12, "F", _Resistance<&JobRecord::plate_bearing, &PlateBearingRecord::F_b_Rd>, nullptr },
    { 19, nullptr, nullptr, _Check_Weld },
    { 20, "F", _Resistance<&JobRecord::haunched_beam, &HaunchedBeamRecord::F_c_v_Rd>, nullptr },
    { 15, "F", _Resistance<&JobRecord::thermal_end_plate, &ThermalEndPlateRecord::F_c_e_Rd>, nullptr },
};

static_assert(Rows_In_Icon_Order(COMBINATION_CHECKS),
              "COMBINATION_CHECKS must hold one row per component in icon order");

static void _Check_Combination(JobRecord* job, int component, LoadRecord* l, PrintStream* s,
                               int printing, int detail, double* U)
{
    for (const CombinationCheck& c : COMBINATION_CHECKS) {
        if (c.component != component)
            continue;
        if (c.check)
            c.check(job, l, s, printing, detail, U);
        else
            _Check_Generic_All(l, s, printing, c.symbol, c.resistance(job), U);
        return;
    }
}

int Load_Weld_Directional(const JobRecord* job)
{
    return Declared_In_Use(&WELD_COMPONENT_BLOCK, WELD_COMPONENT_METHOD, job->weld.method) == 1;
}

int Load_Bolts_Shear_With_Tension(const JobRecord* job)
{
    return Declared_In_Use(&BOLTS_SHEAR_BLOCK, BOLTS_SHEAR_AND_TENSION, job->bolts_shear.shear_with_tension) == 1;
}

/* A switch of the plate as its check reads it. */
static int _Plate_Switch_Off(int field, int stored)
{
    return Declared_In_Use(&PLATE_COMPONENT_BLOCK, field, stored) == 0;
}

/* The switches of the records that leave a design value column out. */
static int _Plate_Tension_Off(const JobRecord* job)
{
    return _Plate_Switch_Off(PLATE_COMPONENT_TENSION, job->plate.tension);
}
static int _Plate_Compression_Off(const JobRecord* job)
{
    return _Plate_Switch_Off(PLATE_COMPONENT_COMPRESSION, job->plate.compression);
}
static int _Plate_Shear_Off(const JobRecord* job)
{
    return _Plate_Switch_Off(PLATE_COMPONENT_SHEAR, job->plate.shear);
}
static int _Bolts_Tension_Off(const JobRecord* job) { return !Load_Bolts_Shear_With_Tension(job); }
static int _Weld_Directional_Off(const JobRecord* job) { return !Load_Weld_Directional(job); }
/* A column of a quantity the component does not take at all. */
static int _Not_Taken(const JobRecord*) { return 1; }

/* Design value columns that a switch of the component leaves out of the
   check, or that hold no quantity of the component at all: the column (its label in the print list is the load column's),
   the switch as the page names it, whether the check refuses a negative
   value there all the same (then it is not named as unchecked), and the
   switch itself (1: the column is off). */
struct SwitchedColumn {
    int component;
    int column;
    const char* reason;
    int refuses_negative;
    int (*off)(const JobRecord* job);
};

static const SwitchedColumn SWITCHED_COLUMNS[] = {
    { 9, 0, "Nachweis Zug nicht gewählt", 0, _Plate_Tension_Off },
    { 9, 1, "Nachweis Druck nicht gewählt", 0, _Plate_Compression_Off },
    { 9, 2, "Nachweis Schub nicht gewählt", 0, _Plate_Shear_Off },
    { 11, 1, "einschl. Abscheren mit Zug nicht gewählt", 1, _Bolts_Tension_Off },
    { 11, 2, "dritte Spalte; Schrauben auf Abscheren nehmen nur F╬\\v,Ed╬r und F╬\\t,Ed╬r der ersten beiden "
             "Spalten auf", 0, _Not_Taken },
    { 19, 1, "richtungsbezogenes Verfahren nicht gewählt", 0, _Weld_Directional_Off },
    { 19, 2, "richtungsbezogenes Verfahren nicht gewählt", 0, _Weld_Directional_Off },
};

static const SwitchedColumn* _Switched_Column(const JobRecord* job, int component, int column)
{
    if (!job)
        return nullptr;
    for (const SwitchedColumn& c : SWITCHED_COLUMNS)
        if (c.component == component && c.column == column)
            return c.off(job) ? &c : nullptr;
    return nullptr;
}

const char* Load_Column_Label(const LoadColumnHeading* h, char* label, int size)
{
    snprintf(label, (size_t)size, "%s╬\\%s╬r", h->symbol, h->index);
    return label;
}

const char* Load_Column_Switched_Off(const JobRecord* job, int component, int column)
{
    const SwitchedColumn* c = _Switched_Column(job, component, column);
    return c ? c->reason : nullptr;
}

/* One line for every value of the combination that stands in a column whose
   check is switched off, so that no typed load is left out without a word.
   A negative value the check refuses itself is left to it. */
static void _Print_Unchecked_Values(const JobRecord* job, int component, const LoadRecord* l, int number,
                                    PrintStream* s, int printing)
{
    for (int k = 0; k < 3; k++) {
        const SwitchedColumn* c = _Switched_Column(job, component, k);
        const double v = l->values[k];
        if (!c || fabs(v) <= ZERO_BAND || (c->refuses_negative && v < -ZERO_BAND))
            continue;
        const char* unit = Component_Loads_Per_Length(job, component) ? "kN/cm" : "kN";
        if (printing)
            Print_List_Text(s, "╬t");
        else
            Print_List_Text(s, "%sLk %d:╬t", LINE_LEAD, number);
        char label[32];
        Print_List_Text(s, "%s = %.1lf %s wird nicht nachgewiesen (%s)\n",
                        Load_Column_Label(&Load_Column_Headings(component)[k], label, sizeof label), v * 0.001,
                        unit, c->reason);
    }
}

static void _Print_Umax_Line(PrintStream* s, double U_max, int bold)
{
    if (U_max > 1.0)
        Print_List_Text(s, "%s", Red_Markup());
    Print_List_Text(s, "maximale Ausnutzung U╬\\max╬r");
    if (bold)
        Print_List_Text(s, "╬H");
    Print_List_Text(s, " = %.3lf  %s  1  %s", U_max, _Sign(U_max, 1.0), _Verdict(U_max));
    if (U_max > 1.0)
        Print_List_Text(s, "%s", Colour_End_Markup());
    Print_List_Text(s, "\n");
}

void Verify_Load_Combinations(JobRecord* job, int component, PrintStream* s, int detail)
{
    if (!job || !job->proof)
        return;
    int printing = s && detail > 0;
    int counted = 0;
    int governing = 0;
    double U_max = 0.0;

    for (int i = 0; job->loads && i < job->n_loads; i++) {
        LoadRecord* l = &job->loads[i];
        if (fabs(l->values[0]) <= ZERO_BAND && fabs(l->values[1]) <= ZERO_BAND
            && fabs(l->values[2]) <= ZERO_BAND)
            continue;
        if (printing) {
            Set_Paragraph_Tab(2, 5.0);
            Print_List_Text(s, "%s", LINE_LEAD);
            if (detail != 1)
                Print_List_Text(s, "╬H");
            Print_List_Text(s, "Lk %d╬r:", i + 1);
        }
        double U = 0.0;
        _Check_Combination(job, component, l, s, printing, detail, &U);
        if (s)
            _Print_Unchecked_Values(job, component, l, i + 1, s, printing);
        l->U = U;

        counted++;
        if (U_max >= -ZERO_BAND && (U > U_max || U < -ZERO_BAND)) {
            U_max = U;
            governing = i + 1;
        }
    }
    if (counted <= 1)
        governing = 0;
    if (!s)
        return;

    if ((counted > 1 || detail == 0) && U_max >= -ZERO_BAND) {
        if (detail == 0) {
            Print_List_Text(s, "%s", LINE_LEAD);
            if (governing)
                Print_List_Text(s, "Lk %d:╬r╬t", governing);
            _Print_Umax_Line(s, U_max, 0);
        } else {
            Set_Paragraph_Tab(2, 5.0);
            if (counted > 1)
                Print_List_Text(s, "%sGesamt:\n", LINE_LEAD);
            Print_List_Text(s, "%s╬H", LINE_LEAD);
            if (governing)
                Print_List_Text(s, "Lk %d:╬r╬t", governing);
            Print_List_Text(s, "╬H");
            _Print_Umax_Line(s, U_max, 1);
        }
    }
    if (U_max >= -ZERO_BAND && U_max <= 1.0) {
        if (detail > 0) {
            Add_Paragraph_Space(0.3);
            Print_List_Text(s, "%s╬B%s\n", LINE_LEAD, Proof_Ok_Text());
        }
        return;
    }
    Add_Paragraph_Space(0.3);
    double tolerance = job->print.tolerance;
    if (U_max > 1.0 && U_max < 1.0 + tolerance * 0.01)
        Print_List_Text(s, "%s╬B%s╬r  (%.0lf%% Toleranz)\n", LINE_LEAD, Proof_Ok_Text(),
                        tolerance * 0.01 * 100.0);
    else
        Print_List_Text(s, "%s╬B%s\n", LINE_LEAD, Capacity_Not_Ensured_Text());
}
