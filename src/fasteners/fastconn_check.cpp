/* Check driver of a fastener connection: the input check, then the single
   checks that the kind of fastener, the categories of EN 1993-1-8 Table 3.2
   and the switches ask for, in a fixed order, one result line each, the
   combined checks, the largest utilisation U_max and the verdict. The
   driver itself forms the net section of category C, the bearing of the
   resin of injection bolts (EN 1993-1-8 3.6.2) and the pry-out and cone
   resistances of anchor bolts (EN 1992-4). */
#include "fasteners/fastconn.h"
#include "fasteners/fastconn_text.h"
#include "nad/nad.h"
#include "nad/nad_ec2.h"
#include "platform/print_symbols.h"

#include <algorithm>
#include <cmath>

// Carries what the check functions share. They take it by const reference, but c is a plain
// pointer, so resistances, status bits and U_max are still written into the caller's connection.
struct Driver {
    FastenerConnection* c;
    // May be null: no text is then written by the driver, but the resistances and utilisations are
    // still formed.
    PrintStream* stream;
    // At 0 a title and its result share one line, from 1 the title has its own line, and from 2
    // indents and emphasised section titles are added.
    int detail;
};

// The change is relative to the current indent, so each step in needs the same step out under the
// same stream and detail; otherwise the following text stays shifted. Below detail 2 or without a
// stream it does nothing, so callers can pair their calls without testing again.
static void _Indent(const Driver& d, double delta)
{
    if (d.stream && d.detail >= 2)
        Set_Paragraph_Indent(Get_Paragraph_Indent() + delta);
}

/* Title of a single check; a section stands emphasised at the outer indent
   from detail 2. At detail 0 the result follows on the same line. */
static void _Title(const Driver& d, const char* title, int section)
{
    if (!d.stream)
        return;
    if (d.detail >= 1) {
        Print_List_Text(d.stream, "%s%s%s\n", LINE_LEAD, section && d.detail >= 2 ? "╬H" : "╬_", title);
        _Indent(d, 0.3);
    } else {
        Print_List_Text(d.stream, "%s%s: ", LINE_LEAD, title);
    }
}

// Takes back the indent set by _Title. A check that has printed its title must reach this call,
// which is why early returns such as those in _Pry_Out come before the title.
static void _Title_End(const Driver& d)
{
    if (d.detail >= 1)
        _Indent(d, -0.3);
}

// A U_max of -1.0 marks an error found earlier, and the test against -0.1 keeps that mark. After
// 0.62, a utilisation of 0.85 raises U_max to 0.85 and a later 0.40 leaves it; once it is -1.0, a
// later 0.85 changes nothing.
static void _Raise_U_max(FastenerConnection* c, double U)
{
    if (U > c->U_max && c->U_max > -0.1)
        c->U_max = U;
}

static void _Verdict(const Driver& d, double U)
{
    Print_List_Text(d.stream, "  %s\n", U <= 1.0 ? Ok_Markup() : Not_Ok_Markup());
}

/* One check's result: its symbol, the result line (with a "%s" after the
   force symbol when `half` is not null), the status bits of an error and
   whether an error of the resistance is possible at all. */
struct ResultLine {
    const char* symbol;
    // Used as a format string, so its conversions must match the argument list in _Result: line
    // lead, optional half text, force, sign, resistance, utilisation, sign. A row with the second
    // "%s" has to be used with a non-null half, if need be an empty string; a mismatch shifts the
    // variable arguments, which is undefined behaviour.
    const char* line;
    const char* error_line;      /* null: "Fehler: " + symbol + " < 0" */
    unsigned int bits;
    // Zero makes _Result ignore its error argument; a negative resistance then falls into the
    // branch for values below 0.001 and the check is reported as not performed.
    int with_error;
};

static const ResultLine R_SHEAR = { "F╬\\v,Rd╬r",
    "%sF╬\\v,Ed╬r%s = %.1lf kN  %s  F╬\\v,Rd╬r = %.2lf kN  " G_ARROW "  U = %.3lf  %s  1", nullptr, 0x3, 1 };
static const ResultLine R_BEARING = { "F╬\\b,Rd╬r",
    "%sF╬\\v,Ed╬r%s = %.1lf kN  %s  F╬\\b,Rd╬r = %.2lf kN  " G_ARROW "  U = %.3lf  %s  1", nullptr, 0x101, 1 };
// Same symbol and status bits as R_BEARING, but without the slot for the half text, because
// _Anchor_Shear passes null for it.
static const ResultLine R_BEARING_ANCHOR = { "F╬\\b,Rd╬r",
    "%sF╬\\v,Ed╬r = %.1lf kN  %s  F╬\\b,Rd╬r = %.2lf kN  " G_ARROW "  U = %.3lf  %s  1", nullptr, 0x101, 1 };
static const ResultLine R_SLIP_SLS = { "F╬\\s,Rd,ser╬r",
    "%sF╬\\v,Ed,ser╬r = %.1lf kN  %s  F╬\\s,Rd,ser╬r = %.2lf kN  " G_ARROW "  U = %.3lf  %s  1",
    "%s╬HFehler╬r: F╬\\v,Ed,ser╬r < 0 %s\n", 0x3, 1 };
static const ResultLine R_SLIP = { "F╬\\s,Rd╬r",
    "%sF╬\\v,Ed╬r = %.1lf kN  %s  F╬\\s,Rd╬r = %.2lf kN  " G_ARROW "  U = %.3lf  %s  1", nullptr, 0x3, 1 };
static const ResultLine R_NET = { "N╬\\net,Rd╬r",
    "%s" G_SUM "F╬\\v,Ed╬r = %.1lf kN  %s  N╬\\net,Rd╬r = %.2lf kN  " G_ARROW "  U = %.3lf  %s  1", nullptr, 0x7, 1 };
static const ResultLine R_RESIN = { "F╬\\b,Rd,resin╬r",
    "%sF╬\\v,Ed╬r = %.1lf kN  %s  F╬\\b,Rd,resin╬r = %.2lf kN  " G_ARROW "  U = %.3lf  %s  1", nullptr, 0x101, 1 };
static const ResultLine R_PRY_OUT = { "V╬\\Rd,cp╬r",
    "%sF╬\\v,Ed╬r = %.1lf kN  %s  V╬\\Rd,cp╬r = %.2lf kN  " G_ARROW "  U = %.3lf  %s  1", nullptr, 0, 0 };
static const ResultLine R_TENSION = { "F╬\\t,Rd╬r",
    "%sF╬\\t,Ed╬r = %.1lf kN  %s  F╬\\t,Rd╬r = %.2lf kN  " G_ARROW "  U = %.3lf  %s  1", nullptr, 0x5, 1 };
static const ResultLine R_PUNCHING = { "B╬\\p,Rd╬r",
    "%sF╬\\t,Ed╬r = %.1lf kN  %s  B╬\\p,Rd╬r = %.2lf kN  " G_ARROW "  U = %.3lf  %s  1", nullptr, 0x401, 1 };
static const ResultLine R_CONE = { "N╬\\Rd,c╬r",
    "%sF╬\\t,Ed╬r = %.1lf kN  %s  N╬\\Rd,c╬r = %.2lf kN  " G_ARROW "  U = %.3lf  %s  1", nullptr, 0, 0 };
static const ResultLine R_BLOCK = { "V╬\\eff,Rd╬r",
    "%sV╬\\eff,Ed╬r = %.1lf kN  %s  V╬\\eff,Rd╬r = %.2lf kN  " G_ARROW "  U = %.3lf  %s  1", nullptr, 0x1, 1 };
static const ResultLine R_ANGLE = { "N╬\\u,Rd╬r",
    "%sN╬\\Ed╬r = %.1lf kN  %s  N╬\\u,Rd╬r = %.2lf kN  " G_ARROW "  U = %.3lf  %s  1", nullptr, 0x1, 1 };

/* The result step of a single check with the design force F and the
   resistance R in N. `half` is the text after the force symbol of the
   lines that have one ("/2" or ""), null for the others. */
static void _Result(const Driver& d, const ResultLine& r, int error, double F, double R, const char* half)
{
    FastenerConnection* c = d.c;
    PrintStream* s = d.stream;
    // The order of these tests matters: an error must be caught before the test for a small
    // resistance, which would also accept a negative value and leave the status unmarked.
    if (error && r.with_error) {
        if (s) {
            if (r.error_line)
                Print_List_Text(s, r.error_line, LINE_LEAD, Error_Mark_Markup());
            else
                Print_List_Text(s, "%s╬HFehler╬r: %s < 0 %s\n", LINE_LEAD, r.symbol, Error_Mark_Markup());
        }
        // Assigned directly, so it also replaces a utilisation found by an earlier check;
        // _Raise_U_max then refuses the later ones.
        c->U_max = -1.0;
        c->status |= r.bits;
        return;
    }
    // Keeps a zero resistance out of the division below. The check is reported as not performed,
    // and U_max and the status stay as they are.
    if (R < 0.001) {
        if (s)
            Print_List_Text(s, "%s%s = 0  " G_ARROW "  Nachweis wird nicht geführt %s\n", LINE_LEAD, r.symbol,
                            Warning_Mark_Markup());
        return;
    }
    // Without design forces the driver serves to find resistances. At detail 0 the title line is
    // still open, so the resistance is written to finish it.
    if (!c->forces_given) {
        if (s && d.detail <= 0)
            Print_List_Text(s, "%s%s = %.2lf kN\n", LINE_LEAD, r.symbol, R * 0.001);
        return;
    }
    // Both values are in N, so the ratio needs no conversion: 90000 N against 120000 N gives 0.75.
    const double U = FC_Utilisation(F / R);
    if (s) {
        const char* sign = Relation_Sign_LE((float)F, (float)R);
        const char* sign_U = Relation_Sign_LE((float)U, 1.0f);
        if (half)
            Print_List_Text(s, r.line, LINE_LEAD, half, F * 0.001, sign, R * 0.001, U, sign_U);
        else
            Print_List_Text(s, r.line, LINE_LEAD, F * 0.001, sign, R * 0.001, U, sign_U);
        _Verdict(d, U);
    }
    _Raise_U_max(c, U);
}

/* ---- Resistances the driver forms itself ---------------------------------- */

/* Net section of category C, EN 1993-1-8 Table 3.2: N_net,Rd = A_net f_y / γM0. */
static int _Net_Section(const Driver& d)
{
    FastenerConnection* c = d.c;
    const double f_y = c->plate1.material.f_y;
    // Stored in N and compared later with F_v_Ed_sum, the force of the whole group, not of one
    // bolt. A_net = 1200 mm², f_y = 235 and γM0 = 1.0 give 282000 N.
    c->N_net_Rd = FC_Divide(c->A_net * f_y, c->partial_factors->annex.gamma_M0);
    if (FC_Full(d.stream, d.detail))
        Print_List_Text(d.stream,
                        "%sBemessungswert des plastischen Widerstands des Nettoquerschnitts längs der kritischen "
                        "Risslinie:\n",
                        LINE_LEAD);
    if (FC_Text(d.stream, d.detail)) {
        Print_List_Text(d.stream, "%splastischer Zugwiderstand N╬\\net,Rd╬r = (A╬\\net╬r%sf╬\\y╬r) / " G_GAMMA "╬\\M0╬r = %.2lf kN",
                        LINE_LEAD, MULTIPLY_SIGN, c->N_net_Rd * 0.001);
        if (FC_Full(d.stream, d.detail))
            Print_List_Text(d.stream, ",  f╬\\y╬r = %.1lf N/mm²", f_y);
        Print_List_Text(d.stream, "\n");
    }
    // A result within 0.001 of zero is not an error; _Result reports it as a check not performed.
    return c->N_net_Rd < -0.001 ? 1 : 0;
}

/* Bearing of the resin of an injection bolt, EN 1993-1-8 3.6.2:
   F_b,Rd,resin = k_t k_s d t_b,resin β f_b,resin / γM4. */
static int _Resin_Bearing(const Driver& d)
{
    FastenerConnection* c = d.c;
    const FastenerRecord* f = &c->fastener;
    PrintStream* s = d.stream;
    const int sls = c->shear_category == SHEAR_CATEGORY_B;
    const double k_t = sls ? 1.0 : 1.2;
    const int oversized = f->bore_type == HOLE_OVERSIZED;
    /* m = oversized minus normal hole clearance (the record holds the oversize) */
    const double k_s_raw = oversized ? 1.0 - 0.1 * (f->bore_extra - Get_Normal_Clearance(f)) : 1.0;
    // An oversize of 6 mm against a normal clearance of 2 mm gives m = 4 and k_s = 0.6. Beyond m =
    // 10 the raw value turns negative and is held at 0, which makes the resistance zero; the raw
    // value is kept for the text.
    const double k_s = std::max(k_s_raw, 0.0);
    const double t1 = c->plate1.t, t2 = c->plate2.t, dd = f->d;
    // A missing plate 2 gets the ratio 2.0 to avoid a division by zero. Its thickness still makes
    // t_b zero below, so no resistance arises from it.
    const double r = t2 > 0.0 ? t1 / t2 : 2.0;
    // Falls linearly from 4/3 at equal thickness to 1.0 at a ratio of 2, without a jump at either
    // end. For t1 = 15 and t2 = 10 the ratio is 1.5 and beta = 5/3 - 0.5 = 1.167.
    const double beta = r <= 1.0 ? 4.0 / 3.0 : r >= 2.0 ? 1.0 : 5.0 / 3.0 - r / 3.0;
    double t_b = std::min(std::min(t1, 2.0 * t2), 1.5 * dd);
    const double t_b_table = t_b;
    double L_b = 0.0;
    int long_bolt = 0;
    if (ACTIVE_EDITION == EDITION_2025) {
        L_b = Calc_Bolt_Elongation_Length(f, t1 + c->shear_planes * t2, nullptr, 0);
        if (L_b > 3.0 * dd && t_b > 3.0 * dd) {
            t_b = 3.0 * dd;
            long_bolt = 1;
        }
    }
    c->F_b_Rd_resin = FC_Divide(k_t * k_s * dd * t_b * beta * f->f_b_resin, c->partial_factors->annex.gamma_M4);

    if (FC_Full(s, d.detail)) {
        Print_List_Text(s, "%s%s", LINE_LEAD, oversized ? "übergroßes Loch" : "normales Lochspiel");
        if (!oversized) {
            Print_List_Text(s, "  " G_ARROW "  Beiwert k╬\\s╬r = %.1lf", 1.0);
        } else {
            Print_List_Text(s, "  " G_ARROW "  Beiwert k╬\\s╬r = 1-0.1%s(" G_DELTA "d╬\\groß╬r-" G_DELTA "d) = %.3lf", MULTIPLY_SIGN,
                            k_s_raw);
            if (k_s_raw < 0.0)
                Print_List_Text(s, " < 0  " G_ARROW "  ks = 0");
        }
        Print_List_Text(s, "\n");
        Print_List_Text(s, "%sBeiwerte für t╬\\1╬r/t╬\\2╬r = %.2lf:  " G_BETA " = %.3lf,  t╬\\b,resin╬r = %.1lf mm\n", LINE_LEAD, r,
                        beta, t_b_table);
        if (long_bolt)
            Print_List_Text(s, "%slange Injektionsschraube mit L╬\\b╬r = %.1lf mm > 3%sd = %.1lf mm  " G_ARROW "  t╬\\b,resin╬r = %.1lf mm\n",
                            LINE_LEAD, L_b, MULTIPLY_SIGN, 3.0 * dd, t_b);
    }
    if (FC_Text(s, d.detail)) {
        Print_List_Text(s,
                        "%sLochleibungstragfähigkeit%s F╬\\b,Rd,resin╬r = (k╬\\t╬r%sk╬\\s╬r%sd%st╬\\b,resin╬r%s" G_BETA "%sf╬\\b,"
                        "resin╬r) / " G_GAMMA "╬\\M4╬r = %.2lf kN",
                        LINE_LEAD, FC_Suffix(d.detail), MULTIPLY_SIGN, MULTIPLY_SIGN, MULTIPLY_SIGN, MULTIPLY_SIGN,
                        MULTIPLY_SIGN, c->F_b_Rd_resin * 0.001);
        if (d.detail >= 2) {
            Print_List_Text(s, "\n");
            Print_List_Text(s, "%s  mit k╬\\t╬r = %.1lf  (%s)", LINE_LEAD, k_t, sls ? "GZG" : "GZT");
        } else {
            Print_List_Text(s, ",  k╬\\t╬r = %.2lf,  k╬\\s╬r = %.2lf", k_t, k_s);
        }
        Print_List_Text(s, "\n");
    }
    return c->F_b_Rd_resin < -0.001 ? 1 : 0;
}

/* Concrete cone of a single anchor, EN 1992-4 (7.2.1.4) without edge and
   spacing effects: N_Rk,c = k1 √f_ck h_ef^1.5, f_ck at most 60 N/mm². */
static double _Cone_N_Rk_c(const FastenerConnection* c, double k1)
{
    // For an anchor, plate2 stands for the concrete, and its strength f_ck is held in the material
    // field f_y.
    const double f_ck = std::min(c->plate2.material.f_y, 60.0);
    // The embedment depth is taken from thread_length of the fastener record.
    const double h_ef = c->fastener.thread_length;
    // Returns 0.0 without a strength or a depth; _Pry_Out and _Concrete_Cone then leave before
    // printing a title.
    if (f_ck <= 0.0 || h_ef <= 0.0)
        return 0.0;
    // With k1 = 7.7, f_ck = 25 and h_ef = 100 this is 7.7·5·1000 = 38500 N, or 38.5 kN.
    return k1 * std::sqrt(f_ck) * std::pow(h_ef, 1.5);
}

static double _Gamma_Mc()
{
    const NadEc2Params* ec2 = Get_NAD_EC2_Params();
    // Returns 0.0 when no parameter set is available. Both concrete checks therefore divide
    // through FC_Divide instead of dividing directly.
    return ec2 ? ec2->gamma_c[0] : 0.0;
}

static void _Print_Gamma_Mc(const Driver& d, double gamma_Mc)
{
    if (d.detail >= 2)
        Print_List_Text(d.stream, ",  " G_GAMMA "╬\\Mc╬r = " G_GAMMA "╬\\c╬r = %.2lf", gamma_Mc);
    else
        Print_List_Text(d.stream, ",  " G_GAMMA "╬\\Mc╬r = %.2lf", gamma_Mc);
}

/* Pry-out failure, EN 1992-4 (7.2.2.4): V_Rk,cp = k8 N_Rk,c with k8 = 1. */
static void _Pry_Out(const Driver& d)
{
    FastenerConnection* c = d.c;
    const FastenerRecord* f = &c->fastener;
    // Leaving here keeps V_Rd_cp at the zero set by _Clear_Results, so _Combined also omits the
    // concrete interaction.
    if (f->anchor_plate > 2)
        return;
    double N_Rk_c = _Cone_N_Rk_c(c, f->anchor_plate == 0 ? 7.7 : 8.9);
    // For this value the cone resistance from Calc_Concrete_Cone_Resistance is a second upper
    // limit, and the smaller one counts. The null stream keeps this call from adding text before
    // the title.
    if (f->anchor_plate == 2)
        N_Rk_c = std::min(N_Rk_c, Calc_Concrete_Cone_Resistance(c, 1, nullptr, 0));
    if (N_Rk_c <= 0.001)
        return;
    const double k8 = 1.0;
    const double V_Rk_cp = k8 * N_Rk_c;
    const double gamma_Mc = _Gamma_Mc();
    c->V_Rd_cp = FC_Divide(V_Rk_cp, gamma_Mc);
    PrintStream* s = d.stream;
    _Title(d, "Betonausbruch auf der lastabgewandten Seite", 1);
    if (s && d.detail >= 1) {
        Print_List_Text(s, "%sWiderstand gegen Betonausbruch%s ", LINE_LEAD, FC_Suffix(d.detail));
        Print_List_Text(s, "V╬\\Rk,cp╬r");
        Print_List_Text(s, " = k╬\\8╬r%sN╬\\Rk,c╬r", MULTIPLY_SIGN);
        Print_List_Text(s, " = %.2lf kN", V_Rk_cp * 0.001);
        Print_List_Text(s, ",  k╬\\8╬r = %.1lf", k8);
        if (d.detail >= 2) {
            Print_List_Text(s, "\n%s  ", LINE_LEAD);
            Calc_Concrete_Cone_Resistance(c, 0, s, d.detail - 1);
        } else {
            Print_List_Text(s, ",  N╬\\Rk,c╬r = %.2lf kN", N_Rk_c * 0.001);
        }
        Print_List_Text(s, "\n");
        Print_List_Text(s, "%s  V╬\\Rd,cp╬r = V╬\\Rk,cp╬r/" G_GAMMA "╬\\Mc╬r = %.2lf kN", LINE_LEAD, c->V_Rd_cp * 0.001);
        _Print_Gamma_Mc(d, gamma_Mc);
        Print_List_Text(s, "\n");
    } else if (s) {
        /* one line at detail 0: the resistance, then the result */
        Print_List_Text(s, "V╬\\Rk,cp╬r");
        Print_List_Text(s, " = %.2lf kN", V_Rk_cp * 0.001);
        Print_List_Text(s, ",  ");
    }
    // The shear force enters whole, without the halving for two shear planes that _Shear applies.
    _Result(d, R_PRY_OUT, 0, c->F_v_Ed, c->V_Rd_cp, nullptr);
    _Title_End(d);
}

/* Concrete cone failure in tension, EN 1992-4 (7.2.1.4). */
static void _Concrete_Cone(const Driver& d)
{
    FastenerConnection* c = d.c;
    const FastenerRecord* f = &c->fastener;
    const double N_Rk_c = _Cone_N_Rk_c(c, f->anchor_plate == 0 ? 7.7 : 8.9);
    if (N_Rk_c <= 0.001)
        return;
    const double gamma_Mc = _Gamma_Mc();
    // With N_Rk,c = 38.5 kN and a factor of 1.5 this gives 25.67 kN. The value stays in the
    // connection because _Combined reads it for the concrete interaction.
    c->N_Rd_c = FC_Divide(N_Rk_c, gamma_Mc);
    PrintStream* s = d.stream;
    _Title(d, "kegelförmiger Betonausbruch", 1);
    if (s) {
        // Called for its text; the check itself uses N_Rk_c from above.
        Calc_Concrete_Cone_Resistance(c, 0, s, d.detail);
        if (d.detail >= 1) {
            Print_List_Text(s, "%s  N╬\\Rd,c╬r = N╬\\Rk,c╬r/" G_GAMMA "╬\\Mc╬r = %.2lf kN", LINE_LEAD, c->N_Rd_c * 0.001);
            _Print_Gamma_Mc(d, gamma_Mc);
            Print_List_Text(s, "\n");
        } else {
            Print_List_Text(s, ",  ");
        }
    }
    _Result(d, R_CONE, 0, c->F_t_Ed, c->N_Rd_c, nullptr);
    _Title_End(d);
}

/* ---- The single checks ------------------------------------------------------ */

struct Ran {
    int shear;           /* the shear check ran with a positive resistance */
    int bearing;         /* the bearing checks ran with positive resistances */
    // Set like shear: the tension check ran without an error and with a positive resistance.
    // _Combined divides by F_t_Rd on the strength of this flag.
    int tension;
    // Smaller bearing resistance of the plates checked, in N; _Clearance_Rule reads it after
    // testing the bearing flag.
    double F_b_Rd_min;
};

static void _Shear(const Driver& d, Ran& ran)
{
    FastenerConnection* c = d.c;
    if (!c->check_shear)
        return;
    const int two = c->shear_planes == 2;
    // The title is written here and not through _Title because it needs the note on the halved
    // force; the indent below matches the one _Title_End takes back.
    if (d.stream) {
        if (d.detail >= 1)
            Print_List_Text(d.stream, "%s╬_Abscheren%s\n", LINE_LEAD, two ? "╬r  ╬S(mit F╬\\v,Ed╬r╬S/2)" : "");
        else
            Print_List_Text(d.stream, "%sAbscheren%s: ", LINE_LEAD, two ? "╬r  ╬S(mit F╬\\v,Ed╬r╬S/2)" : "");
    }
    if (d.detail >= 1)
        _Indent(d, 0.3);
    const int err = Calc_Shear_Resistance(c, d.stream, d.detail);
    // F_v_Rd is compared with the force of one shear plane. With two planes and F_v,Ed = 120 kN
    // the check uses 60 kN, and "/2" is printed after the symbol to show it.
    _Result(d, R_SHEAR, err, two ? c->F_v_Ed / 2.0 : c->F_v_Ed, c->F_v_Rd, two ? "/2" : "");
    // Stays 0 after an error or a zero resistance, which protects the divisions by F_v_Rd in
    // _Combined.
    ran.shear = !err && c->F_v_Rd > 0.001;
    _Title_End(d);
}

static void _Bearing(const Driver& d, Ran& ran)
{
    FastenerConnection* c = d.c;
    if (!c->check_bearing)
        return;
    PrintStream* s = d.stream;
    const int two = c->shear_planes == 2;
    const int with2 = !(c->options & FC_NO_CHECK_PLATE2);
    const char* name = c->fastener.kind == FASTENER_RIVET ? "Niet" : "Schraube";
    if (s) {
        if (d.detail >= 1) {
            if (with2)
                Print_List_Text(s, "%s╬_Lochleibung von Blech 1 und %s\n", LINE_LEAD, name);
            else
                Print_List_Text(s, "%s╬_Lochleibung\n", LINE_LEAD);
        } else {
            Print_List_Text(s, "%sLochleibung: ", LINE_LEAD);
        }
    }
    if (d.detail >= 1)
        _Indent(d, 0.3);
    int err = Calc_Bearing_Resistance(c, s, d.detail, 1);
    // Plate 1 takes the whole force, also with two shear planes; plate 2 below then takes half of
    // it.
    _Result(d, R_BEARING, err, c->F_v_Ed, c->F_b_Rd_1, "");
    int ok = !err && c->F_b_Rd_1 > 0.001;
    double minimum = c->F_b_Rd_1;
    _Title_End(d);
    if (with2) {
        if (s && d.detail >= 1) {
            Print_List_Text(s, "%s╬_Lochleibung von Blech 2 und %s╬r", LINE_LEAD, name);
            if (two)
                Print_List_Text(s, "  ╬S(mit F╬\\v,Ed╬r╬S/2)");
            Print_List_Text(s, "\n");
            _Indent(d, 0.3);
        }
        err = Calc_Bearing_Resistance(c, s, d.detail, 2);
        _Result(d, R_BEARING, err, two ? c->F_v_Ed / 2.0 : c->F_v_Ed, c->F_b_Rd_2, two ? "/2" : "");
        // A failure at either plate clears the flag, so _Clearance_Rule is skipped unless both
        // values are usable.
        ok = ok && !err && c->F_b_Rd_2 > 0.001;
        minimum = std::min(minimum, c->F_b_Rd_2);
        _Title_End(d);
    }
    ran.bearing = ok;
    ran.F_b_Rd_min = minimum;
}

// Common frame for checks that need no extra title text: compute fills the connection, and the
// result is then read through R. R is a pointer because the field still holds its cleared value
// when the arguments are formed; passing the number itself would hand on zero.
static void _Check(const Driver& d, const char* title, const ResultLine& r, int (*compute)(FastenerConnection*,
                   PrintStream*, int), const double* R, double F)
{
    _Title(d, title, 0);
    const int err = compute(d.c, d.stream, d.detail);
    _Result(d, r, err, F, *R, nullptr);
    _Title_End(d);
}

/* EN 1993-1-8 3.6.1(12): the 0.85 rule of M12 and M14 bolts in 2 mm
   clearance holds only while bearing governs. */
static void _Clearance_Rule(const Driver& d, const Ran& ran)
{
    FastenerConnection* c = d.c;
    // Needs the results of both earlier checks, so _Shear and _Bearing must have run before. With
    // the shear or bearing check switched off, the flags stay 0 and the rule is left out.
    if (!ran.shear || !ran.bearing || Get_Clearance_Reduction_Factor(c, nullptr) != 1)
        return;
    _Title(d, "M12-Schraube mit vergrößertem Lochspiel von maximal 2 mm", 0);
    const int ok = c->F_v_Rd <= ran.F_b_Rd_min;
    // This failure is recorded in the status and not in U_max, so a utilisation below 1 can stand
    // next to a connection that is not verified.
    if (!ok)
        c->status |= FC_STATUS_ERROR | FC_STATUS_SHEAR;
    if (d.stream) {
        if (ok)
            Print_List_Text(d.stream, "%sF╬\\v,Rd╬r = %.2lf kN " G_LE " %.2lf kN = F╬\\b,Rd╬r  %s", LINE_LEAD,
                            c->F_v_Rd * 0.001, ran.F_b_Rd_min * 0.001, Ok_Markup());
        else
            Print_List_Text(d.stream, "%sF╬\\v,Rd╬r = %.2lf kN > %.2lf kN = F╬\\b,Rd╬r  %s", LINE_LEAD,
                            c->F_v_Rd * 0.001, ran.F_b_Rd_min * 0.001, Not_Ok_Markup());
        Print_List_Text(d.stream, "\n");
    }
    _Title_End(d);
}

// The text is itself the format and must hold exactly one "%s", for the line lead. Unlike _Title
// it prints nothing below detail 2, and _Heading_End repeats the same condition to keep the indent
// balanced.
static void _Heading(const Driver& d, const char* format)
{
    if (d.stream && d.detail >= 2) {
        Print_List_Text(d.stream, format, LINE_LEAD);
        _Indent(d, 0.3);
    }
}

static void _Heading_End(const Driver& d)
{
    if (d.stream && d.detail >= 2)
        _Indent(d, -0.3);
}

static void _Shear_Connection(const Driver& d, Ran& ran)
{
    FastenerConnection* c = d.c;
    const int kind = c->fastener.kind;
    const int category = c->shear_category;
    // Leaves ran at its zeros, so the combined check, which relies on the shear flag, is skipped
    // for a connection without a shear category.
    if (category < SHEAR_CATEGORY_A || category > SHEAR_CATEGORY_C)
        return;
    static const char* const HEADINGS[] = {
        "%s╬HScherverbindung Kategorie A:  Scher-/Lochleibungsverbindung\n",
        "%s╬HScherverbindung Kategorie B:  Gleitfeste Verbindung im GZG\n",
        "%s╬HScherverbindung Kategorie C:  Gleitfeste Verbindung im GZT\n",
    };
    // The index works as long as the categories A, B and C are the consecutive values 1, 2 and 3;
    // a new category needs a heading and a wider range test above.
    _Heading(d, HEADINGS[category - 1]);
    // Categories A and B share shear and bearing, and B adds slip at the serviceability force
    // F_v_Ed_ser. Category C checks slip at the full design force instead and does not call
    // _Shear, so ran.shear stays 0.
    if (category != SHEAR_CATEGORY_C) {
        _Shear(d, ran);
        _Bearing(d, ran);
        if (category == SHEAR_CATEGORY_B && c->check_slip)
            _Check(d, "Gleiten", R_SLIP_SLS, Calc_Slip_Resistance_SLS, &c->F_s_Rd_ser, c->F_v_Ed_ser);
    } else {
        if (c->check_slip)
            _Check(d, "Gleiten", R_SLIP, Calc_Slip_Resistance, &c->F_s_Rd, c->F_v_Ed);
        // Bearing is part of category C under the 2010 edition; under 2025 this branch leaves it
        // out.
        if (ACTIVE_EDITION == EDITION_2010)
            _Bearing(d, ran);
        if (c->check_net_section && c->A_net > 0.001) {
            _Title(d, "Querschnittsversagen", 0);
            const int err = _Net_Section(d);
            _Result(d, R_NET, err, c->F_v_Ed_sum, c->N_net_Rd, nullptr);
            _Title_End(d);
        }
    }
    // The resin check comes on top of the plate bearing and under the same switch, so it also runs
    // in category C, where plate bearing may have been left out.
    if (kind == FASTENER_INJECTION_BOLT && c->check_bearing) {
        _Title(d, "Lochleibung des Injektionsharzes", 0);
        const int err = _Resin_Bearing(d);
        _Result(d, R_RESIN, err, c->F_v_Ed, c->F_b_Rd_resin, nullptr);
        _Title_End(d);
    }
    if (kind == FASTENER_BOLT && category != SHEAR_CATEGORY_C)
        _Clearance_Rule(d, ran);
    _Heading_End(d);
}

static void _Anchor_Shear(const Driver& d, Ran& ran)
{
    FastenerConnection* c = d.c;
    // The category serves here as a switch: a value other than none leads to the same shear and
    // bearing checks, without slip or net section.
    if (c->shear_category != SHEAR_CATEGORY_NONE) {
        _Heading(d, "%s╬HScher-/Lochleibungsverbindung\n");
        _Shear(d, ran);
        if (c->check_bearing) {
            _Title(d, "Lochleibung von Stahlplatte und Schraube", 0);
            // Plate 1, the steel plate, is the one checked, since the other side is concrete.
            // ran.bearing is left at 0 because its reader, _Clearance_Rule, is not used for
            // anchors.
            const int err = Calc_Bearing_Resistance(c, d.stream, d.detail, 1);
            _Result(d, R_BEARING_ANCHOR, err, c->F_v_Ed, c->F_b_Rd_1, nullptr);
            _Title_End(d);
        }
        _Heading_End(d);
    }
    // Stands outside the category test, so pry-out is examined even when no steel shear check is
    // asked for.
    _Pry_Out(d);
}

static void _Tension_Connection(const Driver& d, Ran& ran)
{
    FastenerConnection* c = d.c;
    const int kind = c->fastener.kind;
    if (c->tension_category != TENSION_CATEGORY_D && c->tension_category != TENSION_CATEGORY_E)
        return;
    if (kind == FASTENER_ANCHOR)
        _Heading(d, "%s╬HZugverbindung\n");
    else if (c->tension_category == TENSION_CATEGORY_D)
        _Heading(d, "%s╬HZugverbindung Kategorie D:  Nicht vorgespannt\n");
    else
        _Heading(d, "%s╬HZugverbindung Kategorie E:  Vorgespannt\n");
    /* category D: the resistance of a bolt without preload */
    if (c->tension_category == TENSION_CATEGORY_D)
        c->fastener.preloaded = 0;
    const int y2010 = ACTIVE_EDITION == EDITION_2010;
    if (c->check_tension) {
        // Rivets under the 2010 edition get no title from the driver. The same condition guards
        // _Title_End below, so the indent stays balanced.
        if (!(kind == FASTENER_RIVET && y2010))
            _Title(d, "Zugversagen", 0);
        const int err = Calc_Fastener_Tension_Resistance(c, d.stream, d.detail);
        _Result(d, R_TENSION, err, c->F_t_Ed, c->F_t_Rd, nullptr);
        // A positive F_t_Rd is what the combined checks need as a divisor, hence the same limit as
        // in _Result.
        ran.tension = !err && c->F_t_Rd > 0.001;
        if (!(kind == FASTENER_RIVET && y2010))
            _Title_End(d);
    }
    if (c->check_punching && !(kind == FASTENER_RIVET && y2010))
        _Check(d, "Durchstanzen", R_PUNCHING, Calc_Punching_Shear_Resistance, &c->B_p_Rd, c->F_t_Ed);
    _Heading_End(d);
}

/* A combined value below zero is an error of the connection; U_max keeps
   its value. */
static int _Combined_Error(const Driver& d, double U)
{
    // The tolerance lets rounding noise around zero pass. Since U_max is left alone, the status
    // bits are what carries this error to the caller.
    if (U >= -0.001)
        return 0;
    if (d.stream)
        Print_List_Text(d.stream, "%s╬HFehler╬r: Ausnutzung U < 0 %s\n", LINE_LEAD, Error_Mark_Markup());
    d.c->status |= 0x7;
    return 1;
}

/* EN 1993-1-8 Table 3.4: F_v,Ed/F_v,Rd + F_t,Ed/(1.4 F_t,Rd) ≤ 1. */
static void _Shear_Tension_Sum(const Driver& d, const char* title)
{
    FastenerConnection* c = d.c;
    const int two = c->shear_planes == 2;
    const double F_v = two ? c->F_v_Ed / 2.0 : c->F_v_Ed;
    // The constant is 1/1.4. With F_v = 60, F_v,Rd = 120, F_t,Ed = 70 and F_t,Rd = 100 kN the sum
    // is 0.5 + 0.5 = 1.0. Both divisors must be positive, which _Combined ensures through
    // ran.shear and ran.tension.
    double U = F_v / c->F_v_Rd + 0.7142857142857143 * c->F_t_Ed / c->F_t_Rd;
    _Title(d, title, 1);
    if (!_Combined_Error(d, U)) {
        U = FC_Utilisation(U);
        c->U_vt = U;
        if (d.stream) {
            Print_List_Text(d.stream, "%s%s/F╬\\v,Rd╬r + F╬\\t,Ed╬r/(1.4%sF╬\\t,Rd╬r) = %.3lf  %s  1", LINE_LEAD,
                            two ? "(F╬\\v,Ed╬r/2)" : "F╬\\v,Ed╬r", MULTIPLY_SIGN, U, Relation_Sign_LE((float)U, 1.0f));
            _Verdict(d, U);
        }
        _Raise_U_max(c, U);
    } else {
        // The negative value is kept, so a reader of U_vt can see that the combination failed.
        c->U_vt = U;
    }
    _Title_End(d);
}

// std::pow gives NaN for a negative base with the exponent 1.5. Keeping the sign outside lets a
// negative force lower the sum and be recognised by _Combined_Error.
static double _Signed_Power_1_5(double x) { return x < 0.0 ? -std::pow(-x, 1.5) : std::pow(x, 1.5); }

static void _Combined(const Driver& d, const Ran& ran)
{
    FastenerConnection* c = d.c;
    const FastenerRecord* f = &c->fastener;
    if (!c->forces_given)
        return;
    const int kind = f->kind;
    // Category C does not appear because its shear resistance is not formed. The two flags replace
    // a test of the resistances before they are used as divisors.
    if ((kind == FASTENER_BOLT || kind == FASTENER_RIVET) &&
        (c->shear_category == SHEAR_CATEGORY_A || c->shear_category == SHEAR_CATEGORY_B) &&
        c->tension_category != TENSION_CATEGORY_NONE && ran.shear && ran.tension)
        _Shear_Tension_Sum(d, "Kombination von Abscheren und Zug");
    if (kind != FASTENER_ANCHOR)
        return;
    if (ran.shear && ran.tension) {
        // This value of anchor_plate takes the linear rule of bolts, the others the sum of squares
        // below.
        if (f->anchor_plate == 0) {
            _Shear_Tension_Sum(d, "Kombination von Abscheren und Zug (Stahlbruch)");
        } else {
            _Title(d, "Kombination von Querlast mit Zug (Stahlbruch)", 1);
            /* a shear load with lever arm is already covered by the
               reduced steel resistance in shear */
            if (c->filler_flag && c->filler_t > 0.5 * f->d + 0.001) {
                // Set explicitly so that U_vt does not suggest a utilisation for a combination
                // that is not required; U_max is not touched.
                c->U_vt = 0.0;
                if (d.stream)
                    Print_List_Text(d.stream, "%sQuerlast mit Hebelarm: Nachweis nicht erforderlich\n", LINE_LEAD);
            } else {
                const double a = c->F_v_Ed / c->F_v_Rd, b = c->F_t_Ed / c->F_t_Rd;
                // Ratios of 0.6 and 0.8 give 0.36 + 0.64 = 1.0, where a plain sum would already be
                // 1.4.
                double U = a * a + b * b;
                if (!_Combined_Error(d, U)) {
                    U = FC_Utilisation(U);
                    if (d.stream) {
                        Print_List_Text(d.stream, "%s(%s/F╬\\v,Rd╬r)² + (F╬\\t,Ed╬r/F╬\\t,Rd╬r)² = %.3lf  %s  1",
                                        LINE_LEAD, "F╬\\v,Ed╬r", U, Relation_Sign_LE((float)U, 1.0f));
                        _Verdict(d, U);
                    }
                    _Raise_U_max(c, U);
                }
                c->U_vt = U;
            }
            _Title_End(d);
        }
    }
    // Both concrete checks can leave early and keep their zero, so this test protects the
    // divisions below. It is independent of the steel flags in ran.
    if (c->V_Rd_cp > 0.001 && c->N_Rd_c > 0.001) {
        /* EN 1992-4 (7.56): the smaller of the power rule and the linear one */
        _Title(d, "Kombination von Querlast mit Zug (Betonbruch)", 1);
        const double a = c->F_v_Ed / c->V_Rd_cp, b = c->F_t_Ed / c->N_Rd_c;
        const double U1 = FC_Utilisation(_Signed_Power_1_5(a) + _Signed_Power_1_5(b));
        const double U2 = FC_Utilisation(0.8333333333333334 * (a + b));
        double U = 0.0;
        // With a = b = 0.6 the power rule gives 0.930 and the linear one 1.0, so 0.930 counts;
        // with a = 1.0 and b = 0.2 they give 1.089 and 1.0, so the linear one counts. A value that
        // is not clearly positive is passed over when the other one is; if neither is positive, a
        // negative one is kept for _Combined_Error.
        if (U1 > 0.001 && U2 > 0.001)
            U = std::min(U1, U2);
        else if (U1 > 0.001)
            U = U1;
        else if (U2 > 0.001)
            U = U2;
        else if (U1 < -0.001 || U2 < -0.001)
            U = std::min(U1, U2);
        if (!_Combined_Error(d, U)) {
            if (d.stream) {
                if (U1 > 0.001)
                    Print_List_Text(d.stream,
                                    "%s(%s/V╬\\Rd,cp╬r)╬/1.5╬r + (F╬\\t,Ed╬r/N╬\\Rd,c╬r)╬/1.5╬r = %.3lf", LINE_LEAD,
                                    "F╬\\v,Ed╬r", U1);
                if (U2 > 0.001)
                    Print_List_Text(d.stream, "  oder  (%s/V╬\\Rd,cp╬r + F╬\\t,Ed╬r/N╬\\Rd,c╬r)/1.2 = %.3lf\n",
                                    "F╬\\v,Ed╬r", U2);
                else if (U1 > 0.001)
                    Print_List_Text(d.stream, "\n");
                Print_List_Text(d.stream, "%s " G_ARROW "  Ausnutzung U = %.3lf  %s  1", LINE_LEAD, U,
                                Relation_Sign_LE((float)U, 1.0f));
                _Verdict(d, U);
            }
            // This result goes into U_max alone; U_vt keeps the value of the steel combination.
            _Raise_U_max(c, U);
        }
        _Title_End(d);
    }
}

static void _Block_Tearing(const Driver& d)
{
    FastenerConnection* c = d.c;
    _Title(d, "Blockversagen von Schraubengruppen", 1);
    if (FC_Text(d.stream, d.detail))
        Print_List_Text(d.stream, "%s╬SSchubversagen in Kombination mit Zugversagen des Blechs\n", LINE_LEAD);
    if (FC_Full(d.stream, d.detail))
        Print_List_Text(d.stream, "%sBemessungswert für den Widerstand gegen Blockversagen:\n", LINE_LEAD);
    const AnnexFactors* g = &c->partial_factors->annex;
    // The connection already holds areas in mm², so they are passed in place of the lengths with a
    // thickness of 1.0. A thickness from plate 1 would count it twice.
    c->V_eff_Rd = Calc_Block_Tearing_Resistance((c->options & FC_BLOCK_CENTRIC) != 0, 1.0, c->A_nt, c->A_nv, c->A_gv,
                                                c->plate1.material.f_y, c->plate1.material.f_u, g->gamma_M0,
                                                g->gamma_M2, d.stream, d.detail);
    // A zero resistance, as returned for missing areas or factors, is no error here and leads
    // _Result to skip the check.
    _Result(d, R_BLOCK, c->V_eff_Rd < -0.001, c->V_eff_Ed, c->V_eff_Rd, nullptr);
    _Title_End(d);
}

static void _Angle(const Driver& d)
{
    FastenerConnection* c = d.c;
    const FastenerRecord* f = &c->fastener;
    _Title(d, "Einseitig angeschlossene Winkel unter Zugbeanspruchung", 1);
    if (FC_Text(d.stream, d.detail))
        Print_List_Text(d.stream, "%s╬Sund andere unsymmetrisch angschlossene Bauteile\n", LINE_LEAD);
    if (FC_Full(d.stream, d.detail)) {
        Print_List_Text(d.stream, "%sTragfähigkeit eines einseitg mit einer Schraubenreihe angeschlossenen Winkels:\n",
                        LINE_LEAD);
        Print_List_Text(d.stream, "%sAnschluss mit %d Schraube%s:\n", LINE_LEAD, c->bolts_per_row,
                        c->bolts_per_row != 1 ? "n" : "");
    }
    // For a rivet the hole diameter is given directly; otherwise it is the diameter plus one
    // allowance, such as 16 + 2 = 18 mm. For an oversized hole bore_extra replaces the normal
    // clearance and is not added to it.
    double d0;
    if (f->kind == FASTENER_RIVET)
        d0 = f->d0_given;
    else
        d0 = f->d + (f->bore_type == HOLE_OVERSIZED ? f->bore_extra : f->clearance);
    // check_block_tearing, which also switches _Block_Tearing, makes the 2025 rule take the
    // smaller of net section and block tearing of the leg.
    c->N_u_Rd = Calc_Angle_Tension_Resistance(c->bolts_per_row, c->e1_1, c->p1, c->e2_1, d0, c->plate1.t,
                                              c->A_net_angle, c->plate1.material.f_y, c->plate1.material.f_u,
                                              c->partial_factors->annex.gamma_M2, c->check_block_tearing, d.stream,
                                              d.detail);
    // An e2 smaller than half the hole is one way to a negative resistance, and it is reported
    // here as an error.
    _Result(d, R_ANGLE, c->N_u_Rd < -0.001, c->N_Ed, c->N_u_Rd, nullptr);
    _Title_End(d);
}

static void _Summary(const Driver& d, int governing)
{
    FastenerConnection* c = d.c;
    PrintStream* s = d.stream;
    if (!s || !c->forces_given || !c->print_summary)
        return;
    const double U_max = c->U_max;
    // With no error and no utilisation above 0.001 there is no maximum to show, and the block is
    // left out.
    if (U_max > 0.001 || (c->status & FC_STATUS_ERROR)) {
        Add_Paragraph_Space(0.3);
        Print_List_Text(s, "%s%sMaximale Ausnutzung", LINE_LEAD, d.detail >= 2 ? "╬H" : "");
        if (U_max > 0.001 && U_max < 999.999) {
            // governing counts from 0 while the printed situations count from 1.
            if (c->fastener.kind == FASTENER_PIN && ACTIVE_EDITION == EDITION_2025)
                Print_List_Text(s, " (Situation %d)", governing + 1);
            Print_List_Text(s, " U╬\\max╬r = %.3lf  %s  1  %s\n", U_max, Relation_Sign_LE((float)U_max, 1.0f),
                            U_max <= 1.0 ? Ok_Markup() : Not_Ok_Markup());
        } else {
            /* also a utilisation too large to print: no value can be given */
            Print_List_Text(s, " nicht ermittelbar\n");
        }
        if (c->status & FC_STATUS_EYE_BAR)
            Print_Error_Line(s, "Voraussetzungen nicht erfüllt (Geometrie)");
        if (c->status & FC_STATUS_THREAD)
            Print_Error_Line(s, "Voraussetzungen nicht erfüllt (Einschraubtiefe)");
    }
    if (d.detail >= 1) {
        Add_Paragraph_Space(0.3);
        // The status has to be tested as well, because the error value -1.0 would pass the
        // comparison with 1.0.
        const int ensured = !(c->status & FC_STATUS_ERROR) && U_max <= 1.0;
        Print_List_Text(s, "%s╬B%s\n", LINE_LEAD, ensured ? Proof_Ok_Text() : Capacity_Not_Ensured_Text());
    }
    Print_EC3_Notice(s);
}

// Resets the results so that a connection can be checked again. A U_max of -1.0 left from an
// earlier run would block _Raise_U_max, and old values of V_Rd_cp and N_Rd_c would start the
// concrete interaction in _Combined even if neither check had run.
static void _Clear_Results(FastenerConnection* c)
{
    c->status = 0;
    c->F_v_Rd = c->F_b_Rd_1 = c->F_b_Rd_ser_1 = c->F_b_Rd_2 = c->F_b_Rd_ser_2 = 0.0;
    c->F_t_Rd = c->B_p_Rd = c->U_vt = c->F_p_C = c->F_s_Rd = c->F_s_Rd_ser = 0.0;
    c->N_net_Rd = c->V_eff_Rd = c->N_u_Rd = c->F_b_Rd_resin = 0.0;
    c->M_Rd = c->M_Rd_ser = c->U_vm = 0.0;
    c->sigma_h_Ed_1 = c->f_h_Rd_1 = c->sigma_h_Ed_2 = c->f_h_Rd_2 = 0.0;
    c->V_Rd_cp = c->N_Rd_c = 0.0;
    c->U_max = 0.0;
}

// Clears the results, checks the input, then runs the checks for the kind of fastener and prints
// the summary. The return value is nonzero for a null connection or when the error bit is set. The
// driver sets no error bit for a utilisation above 1, so a caller must read U_max as well to know
// whether the connection holds.
int Check_Fastener_Connection(FastenerConnection* c, PrintStream* stream, int detail)
{
    if (!c)
        return 1;
    _Clear_Results(c);
    Driver d;
    d.c = c;
    d.stream = stream;
    d.detail = detail;
    int governing = -1;

    int input_error = Check_Fastener_Connection_Input(c, stream, nullptr);
    // The checks read partial_factors without testing it, so a null pointer must end here. The
    // message is kept for the case in which the input check itself found no error.
    if (!c->partial_factors && !input_error) {
        /* no partial factors: nothing can be computed */
        if (stream)
            Print_List_Text(stream, "%s╬HFehler in den Eingabedaten. Die Tragfähigkeit kann nicht ermittelt werden %s\n",
                            LINE_LEAD, Error_Mark_Markup());
        input_error = 1;
    }
    if (input_error) {
        c->status |= FC_STATUS_ERROR;
        // The summary still runs after an input error; with this value it prints that no maximum
        // utilisation can be given.
        c->U_max = -1.0;
    } else if (c->fastener.kind == FASTENER_PIN) {
        // Pins have a check routine of their own, which also receives the index that the summary
        // prints as the governing situation.
        Check_Pin_Connection(c, &governing, stream, detail);
    } else {
        const int kind = c->fastener.kind;
        // Starts at zero because switched-off checks leave their flags untouched, and _Combined
        // must then take them as not run.
        Ran ran = { 0, 0, 0, 0.0 };
        if (kind == FASTENER_BOLT || kind == FASTENER_RIVET || kind == FASTENER_INJECTION_BOLT)
            _Shear_Connection(d, ran);
        // Injection bolts end with the shear part: they get no tension, combined, block tearing or
        // angle check here.
        if (kind != FASTENER_INJECTION_BOLT) {
            if (kind == FASTENER_ANCHOR)
                _Anchor_Shear(d, ran);
            _Tension_Connection(d, ran);
            if (kind == FASTENER_ANCHOR)
                _Concrete_Cone(d);
            // Has to follow the shear, tension and cone checks, since it reads their flags in ran
            // and the stored resistances F_v_Rd, F_t_Rd, V_Rd_cp and N_Rd_c.
            _Combined(d, ran);
            if ((kind == FASTENER_BOLT || kind == FASTENER_ANCHOR) && c->check_block_tearing)
                _Block_Tearing(d);
            if ((kind == FASTENER_BOLT || kind == FASTENER_ANCHOR) && c->check_angle)
                _Angle(d);
            if (kind == FASTENER_BOLT && c->fastener.threaded_hole) {
                _Title(d, "Einschraubtiefe bei Bohrlöchern mit Gewinde", 1);
                // The outcome is yes or no without a utilisation, so it is recorded in the status;
                // _Summary turns the thread bit into its own error line.
                if (Check_Thread_Engagement(&c->plate2, c, stream, detail))
                    c->status |= FC_STATUS_THREAD | FC_STATUS_ERROR;
                _Title_End(d);
            }
        }
    }
    _Summary(d, governing);
    return (int)(c->status & FC_STATUS_ERROR);
}
