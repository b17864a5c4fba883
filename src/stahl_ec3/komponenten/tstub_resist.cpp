/* Tension resistance of the equivalent T-stub, EN 1993-1-8 6.2.4 and
   Table 6.2: plastic moments, bolt resistance, prying, failure modes 1 to 3,
   L-stub halving, the welds of the T-stub web and the utilisation. Rows of
   four bolts (not treated by EN 1993-1-8) follow the model chosen in
   four_bolt_method; their formulas sit beside the two-bolt ones below.
   Forces in N (printed in kN), moments in N·mm (printed in kNm). */
#include "stahl_ec3/komponenten/tstub.h"

#include "fasteners/fastener_services.h"
#include "fasteners/weld_connection.h"
#include "platform/print_symbols.h"
#include "stahl_ec3/komponenten/weld_throat.h"
#include "stahl_ec3/verdict.h"

#include <cmath>

// Works out the tension a T-stub can carry by computing one resistance per failure mode, taking
// the least, and then lowering it where the beam flange or the web welds are weaker.
// Compute_TStub_Tension_Resistance drives the steps in a fixed order: dimensions, lever arms,
// moments, bolts and prying fill records that the mode steps read. From _Governing_Resistance on,
// the steps change t->F_T_Rd in place, so each one sees the value left by the step before it. An
// optional proof divides the design force by that final value. Printing is interleaved with the
// arithmetic, but the formulas here do not depend on a print list.
static double _Min(double a, double b)
{
    return a < b ? a : b;
}

/* Plastic moment 0.25·Σl_eff·t²·f/γ. */
static double _Plastic_Moment(double l_eff, double t, double f, double gamma)
{
    // With l_eff = 200 mm, t = 20 mm, f = 235 N/mm² and gamma = 1.0 this gives 0.25·200·400·235 =
    // 4 700 000 N·mm, printed as 4.70 kNm. The thickness enters squared, so doubling t gives four
    // times the moment. gamma must not be zero; _Take_Dimensions rejects that before any caller
    // gets here.
    return 0.25 * l_eff * t * t * f / gamma;
}

/* Moment lines of the flange ("f", "pl") or of the stiffener ("st"):
   one line when both lengths agree, else one per mode. */
static void _Print_Moments(PrintStream* s, int detail, int stiffener, double l1, double l2, double M1, double M2,
                           double t, double f, double gamma, int ultimate)
{
    // The guard sits here so that _Flange_Moments can call without testing the print list or the
    // detail level itself.
    if (!s || detail < 1)
        return;
    const char* t_sym = stiffener ? "t╬\\st╬r" : "t╬\\" "f╬r";
    const char* f_sym = ultimate ? (stiffener ? "f╬\\u,st╬r" : "f╬\\u╬r")
                                 : (stiffener ? "f╬\\y,st╬r" : "f╬\\y╬r");
    const char* g_sym = ultimate ? G_GAMMA "╬\\M2╬r" : G_GAMMA "╬\\M0╬r";
    const char* M_one = stiffener ? "M╬\\pl,st,Rd╬r" : "M╬\\pl,Rd╬r";
    const char* M_1 = stiffener ? "M╬\\pl,st,1,Rd╬r" : "M╬\\pl,1,Rd╬r";
    const char* M_2 = stiffener ? "M╬\\pl,st,2,Rd╬r" : "M╬\\pl,2,Rd╬r";
    // Lengths that differ by less than 0.001 mm count as equal, and one line then stands for modes
    // 1 and 2. The test at the end of the function uses the same limit with the opposite sense, so
    // the mode 2 line appears exactly when this branch was not taken. Change both together.
    if (fabs(l1 - l2) < 0.001) {
        Print_List_Text(s, "%sfür Modus 1+2:  %s = (0.25%s" G_SUM "l╬\\" "eff╬r%s%s╬/2╬r%s%s) / %s = %.2lf kNm",
                        LINE_LEAD, M_one, MULTIPLY_SIGN, MULTIPLY_SIGN, t_sym, MULTIPLY_SIGN, f_sym, g_sym, M1 * 1e-6);
    } else {
        Print_List_Text(s, "%sfür Modus 1:  %s = (0.25%s" G_SUM "l╬\\" "eff,1╬r%s%s╬/2╬r%s%s) / %s = %.2lf kNm",
                        LINE_LEAD, M_1, MULTIPLY_SIGN, MULTIPLY_SIGN, t_sym, MULTIPLY_SIGN, f_sym, g_sym, M1 * 1e-6);
    }
    // The values are appended to the line still open from the branch above, and the line break
    // follows separately. The mode 2 line does not repeat them, since thickness, strength and
    // factor are the same for both modes.
    if (detail >= 2)
        Print_List_Text(s, ",  %s = %.1lf mm,  %s = %.1lf N/mm²,  %s = %.2lf", t_sym, t, f_sym, f, g_sym, gamma);
    Print_List_Text(s, "\n");
    if (fabs(l1 - l2) >= 0.001)
        Print_List_Text(s, "%sfür Modus 2:  %s = (0.25%s" G_SUM "l╬\\" "eff,2╬r%s%s╬/2╬r%s%s) / %s = %.2lf kNm\n",
                        LINE_LEAD, M_2, MULTIPLY_SIGN, MULTIPLY_SIGN, t_sym, MULTIPLY_SIGN, f_sym, g_sym, M2 * 1e-6);
}

static void _Print_Method_Line(PrintStream* s, int detail, int alternative)
{
    // Called from the branches of _Prying in which prying is taken for granted, because there no
    // comparison of elongation lengths is printed.
    if (s && detail >= 1)
        Print_List_Text(s, "%sBerechnung mit dem %sVerfahren\n", LINE_LEAD, alternative ? "alternativen " : "Standard-");
}

/* Closing summary of a stand-alone check with design forces. */
static void _Print_Summary(const TStub* t, PrintStream* s, int detail, int failed)
{
    // A T-stub checked without design forces has no utilisation to sum up, and an owner can switch
    // the summary off through t->summary. Either case also drops the closing EC3 notice.
    if (!s || !t->forces_given || !t->summary)
        return;
    const double U = t->U;
    // The lower bound catches the U = -1 set by _Not_Determinable, while a tiny negative rounding
    // error still passes. The failed argument covers failures that U alone does not show.
    const int not_ok = failed || U > 1.0 || U < -0.001;
    if (detail >= 1) {
        // The utilisation line is left out for a U of practically zero, for the -1 marker and for
        // values too large to print sensibly. The verdict line below is printed regardless.
        if (U > 0.001 && U < 999.999) {
            Add_Paragraph_Space(0.3);
            Print_List_Text(s, "%s", LINE_LEAD);
            if (detail >= 2)
                Print_List_Text(s, "╬H");
            Print_List_Text(s, "maximale Ausnutzung U╬\\max╬r");
            if (detail >= 2)
                Print_List_Text(s, "╬H");
            Print_List_Text(s, " = %.3lf  %s  1  %s\n", U, Relation_Sign_LE((float)U, 1.0f),
                            U > 1.0 ? Not_Ok_Markup() : Ok_Markup());
        }
        Add_Paragraph_Space(0.3);
        // The marker and the "B" are separate literals, as in the other format strings of this
        // file where a letter or digit follows a marker. Keep the split when editing the texts.
        Print_List_Text(s, "%s╬" "B%s\n", LINE_LEAD, not_ok ? Capacity_Not_Ensured_Text() : Proof_Ok_Text());
    } else if (not_ok) {
        // At detail 0 a passed check prints no verdict of its own; a failed one still has to be
        // visible.
        Print_List_Text(s, "%s╬" "B%s\n", LINE_LEAD, Capacity_Not_Ensured_Text());
    }
    Print_EC3_Notice(s);
}

/* The T-stub gives up: bit 0, U = -1; the owners write their own failure
   line, a stand-alone check gets the summary. */
static int _Not_Determinable(TStub* t, PrintStream* s, int detail, int quit_flag, double indent)
{
    // The flag is or-ed in, so bits already set survive. _Proof raises the same bit for U > 1, so
    // a caller that must tell the two cases apart has to look at U: -1 here, above 1 there.
    t->result_flags |= TSTUB_NOT_DETERMINABLE;
    t->U = -1;
    // The heading may already have moved the indent by 0.3. Restoring the caller's value here lets
    // every early exit of the main function go through this one place.
    Set_Paragraph_Indent(indent);
    if (!quit_flag)
        _Print_Summary(t, s, detail, 1);
    // Returned as a constant so that callers can write return _Not_Determinable(...) and hand the
    // failure code on directly.
    return 1;
}

/* The steps of Compute_TStub_Tension_Resistance pass their results on in
   one record each; a step reads the records of the steps before it. */

/* Set by Compute_TStub_Tension_Resistance before the steps. */
struct TStubSetup {
    // Input and output at once: the steps read geometry and options through this pointer, and the
    // later ones write F_T_Rd, l_eff, psi_F, U and the flags back through it.
    TStub* t;
    PrintStream* s;
    int detail;
    int full;                           /* a print list and detail >= 1 */
    int four;                           /* four bolts per row */
    int l_stub;                         /* an L-stub: F_T,Rd halved */
    double t_f;                         /* flange */
    double t_c;                         /* clamped for the bolt elongation length */
};

/* _Take_Dimensions: lengths, factors and strength of the flange. */
struct TStubDimensions {
    int kind, model, n_b;
    // Multiplies the single-bolt resistance in _Bolt_Resistance and the row forces in _Proof, so
    // that both sides of the proof count the same bolts.
    int k;                              /* bolts per row: 2 or 4 */
    double l1, l2, m, e_min;
    double gamma_M0, gamma_M2, gamma_M7;
    // The pair belongs together: a yield strength must never be combined with the factor for
    // ultimate strength. _Take_Dimensions picks both from the same t->ultimate switch.
    double f, gamma;                    /* f_y and γM0, or f_u and γM2 */
};

/* _Lever_Arms: where the bolt forces act. */
struct TStubLevers {
    int four_inner;                     /* four bolts between the flanges */
    int model1_inner;                   /* ... by model 1 */
    // Which of these are filled depends on the case. n is set in all of them, n_1 and n_2 for
    // inner rows of four outside model 1, n_s and m_s for model 1 when t->m2 is above 0.001. The
    // others stay 0, so a formula must not divide by them unchecked.
    double n, n_1, n_2, n_s, m_s;
};

/* _Flange_Moments: plastic moments of flange, backing plates, stiffener. */
struct TStubMoments {
    // The two switches tell the mode steps whether M_bp and the stiffener moments count. A zero
    // moment is no substitute for the switch: taking the minimum with an unset M_st would wipe out
    // the flange moment too.
    int backing, st_moments;
    double M_pl_1, M_pl_2, M_bp, M_st_1, M_st_2;
};

/* _Bolt_Resistance: one bolt and all bolts of the T-stub. */
struct TStubBoltTension {
    // F_t_Rd belongs to one bolt, sum_F_t_Rd to all bolts of all rows. Both are in N and not yet
    // reduced by the 0.9 that _Mode_3_With_Prying applies to inner rows of four.
    double F_t_Rd, sum_F_t_Rd;
};

/* _Four_Bolt_Weights: shares of a four-bolt row of model 1. */
struct TStubWeights {
    // Within each pair the shares add up to 1 when they could be determined; otherwise both are 0,
    // and the terms they multiply drop out.
    double psi_F, psi_S, rho_Fi, rho_Fa;
};

/* The mode steps: resistances of the failure modes and the least. */
struct TStubModes {
    // F_T_4 stays 0 unless four-bolt model 2 applies, and 0 means "no extra condition". F_T_Rd is
    // the least mode before L-stub halving, the beam flange limit and the welds.
    double F_T_1, F_T_2, F_T_3, F_T_4, F_T_Rd;
};

/* Dimensions, factors and strength of the flange; non-0 when a missing
   length or partial factor would divide by zero. */
static int _Take_Dimensions(const TStubSetup* u, TStubDimensions* d)
{
    TStub* t = u->t;
    const int four = u->four;

    const int kind = t->element_kind;
    const int model = t->four_bolt_method;
    const double l1 = t->sum_leff_1, l2 = t->sum_leff_2;
    const double m = t->m_res, e_min = t->e_min;
    const int n_b = t->rows;
    const int k = four ? 4 : 2;
    const PartialFactors* pf = t->partial_factors;
    // Without a set of partial factors the factors become 0, so the test at the end of this
    // function rejects the T-stub and no null pointer is followed.
    const double gamma_M0 = pf ? pf->annex.gamma_M0 : 0;
    const double gamma_M2 = pf ? pf->annex.gamma_M2 : 0;
    const double gamma_M7 = pf ? pf->annex.gamma_M7 : 0;
    // f and gamma switch together. For the ultimate variant the flange moments use f_u/γM2,
    // otherwise f_y/γM0.
    const double f = t->ultimate ? t->flange.material.f_u : t->flange.material.f_y;
    const double gamma = t->ultimate ? gamma_M2 : gamma_M0;
    d->kind = kind;
    d->model = model;
    d->l1 = l1;
    d->l2 = l2;
    d->m = m;
    d->e_min = e_min;
    d->n_b = n_b;
    d->k = k;
    d->gamma_M0 = gamma_M0;
    d->gamma_M2 = gamma_M2;
    d->gamma_M7 = gamma_M7;
    d->f = f;
    d->gamma = gamma;

    /* a missing partial factor would divide by zero: nothing can be determined */
    if (l1 < 0.001 || l2 < 0.001 || e_min < 0.001 || m < 0.001 || gamma < 0.001)
        return 1;
    return 0;
}

static void _Lever_Arms(const TStubSetup* u, const TStubDimensions* d, TStubLevers* lv)
{
    // The choice made here must match the later steps: _Mode_2_With_Prying reads n_1 and n_2
    // exactly for inner rows of four, and n in the remaining case.
    TStub* t = u->t;
    PrintStream* s = u->s;
    const int detail = u->detail;
    const int four = u->four, kind = d->kind, model = d->model;
    const double m = d->m, e_min = d->e_min;

    /* rows of four bolts between the flanges: n runs to the outer bolt */
    const int four_inner = four && kind != TSTUB_EXTENSION;
    // This switch also decides in the main function whether the weights and the model 1 formulas
    // run at all. A four-bolt row in the extension is not inner and therefore takes the general
    // formulas, whatever its model.
    const int model1_inner = four_inner && model == 1;
    double n = 0, n_1 = 0, n_2 = 0, n_s = 0, m_s = 0;
    if (!four_inner) {
        // The prying force cannot act beyond the plate edge, hence the cap. With m = 40 and e_min
        // = 45 the candidates are 45 and 1.25·40 = 50, so n = 45 mm.
        n = _Min(e_min, 1.25 * m);
        if (s && detail >= 2)
            Print_List_Text(s, "%sn = min(e╬\\min╬r,1.25%sm) = %.1lf mm,  e╬\\min╬r = %.1lf mm,  m = %.1lf mm\n",
                            LINE_LEAD, MULTIPLY_SIGN, n, e_min, m);
    } else if (model1_inner) {
        // Model 1 does not limit n by e_min. The fixed ratio n = 1.25·m also keeps the
        // denominators of the alternative mode 1 formula simple; see _Modes_Four_Bolt_Model_1.
        n = 1.25 * m;
        // Without a usable m2 both m_s and n_s stay 0. The weights then become 0 and the parts in
        // flange direction are skipped, since both would divide by these lengths.
        if (t->m2 > 0.001) {
            m_s = t->m2;
            n_s = 1.25 * m_s;
        }
        if (s && detail >= 2) {
            Print_List_Text(s, "%sn = 1.25%sm = %.1lf mm,  m = %.1lf mm\n", LINE_LEAD, MULTIPLY_SIGN, n, m);
            Print_List_Text(s, "%sn╬\\s╬r = 1.25%sm╬\\s╬r = %.1lf mm,  m╬\\s╬r = m╬\\" "2╬r = %.1lf mm\n",
                            LINE_LEAD, MULTIPLY_SIGN, n_s, m_s);
        }
    } else {
        // n feeds the alternative mode 1 formula, while n_1 and n_2 feed mode 2. With m = 40, w2 =
        // 60 and e_min = 50: n = min(110, 50) = 50, n_1 = 60 and n_2 = min(50, 50+60) = 50 mm.
        n = _Min(t->w2 + e_min, 1.25 * m);
        n_1 = t->w2;
        n_2 = _Min(e_min, 1.25 * m + n_1);
        if (s && detail >= 2) {
            Print_List_Text(s, "%sm = %.1lf mm,  n = min(w+e╬\\min╬r,1.25%sm) = %.1lf mm\n", LINE_LEAD, m,
                            MULTIPLY_SIGN, n);
            Print_List_Text(s, "%sn╬\\" "1╬r = w = %.1lf mm,  n╬\\" "2╬r = min(e╬\\min╬r,1.25%sm+n╬\\" "1╬r) = %.1lf mm,  e╬\\min╬r = %.1lf mm\n",
                            LINE_LEAD, n_1, MULTIPLY_SIGN, n_2, e_min);
        }
    }
    lv->four_inner = four_inner;
    lv->model1_inner = model1_inner;
    lv->n = n;
    lv->n_1 = n_1;
    lv->n_2 = n_2;
    lv->n_s = n_s;
    lv->m_s = m_s;
}

static void _Flange_Moments(const TStubSetup* u, const TStubDimensions* d, const TStubLevers* lv,
                            TStubMoments* mo)
{
    TStub* t = u->t;
    PrintStream* s = u->s;
    const int detail = u->detail;
    const int kind = d->kind, model1_inner = lv->model1_inner;
    const double l1 = d->l1, l2 = d->l2, t_f = u->t_f, f = d->f, gamma = d->gamma;

    /* plastic moments */
    const double M_pl_1 = _Plastic_Moment(l1, t_f, f, gamma);
    const double M_pl_2 = _Plastic_Moment(l2, t_f, f, gamma);
    if (s && detail >= 2)
        Print_List_Text(s, "%saufnehmbare plastische Momente:\n", LINE_LEAD);
    _Print_Moments(s, detail, 0, l1, l2, M_pl_1, M_pl_2, t_f, f, gamma, t->ultimate);

    /* backing plates count with the flange's strength (EN 1993-1-8 Table 6.2) */
    const int backing = kind == TSTUB_COLUMN_FLANGE && t->backing_plates;
    double M_bp = 0;
    if (backing) {
        // Uses the mode 1 length, because M_bp enters nothing but the mode 1 formulas. Backing
        // plates therefore raise mode 1 and leave modes 2 and 3 as they are.
        M_bp = _Plastic_Moment(l1, t->t_bp, f, gamma);
        if (s && detail >= 1) {
            const char* f_sym = t->ultimate ? "f╬\\u╬r" : "f╬\\y╬r";
            const char* g_sym = t->ultimate ? G_GAMMA "╬\\M2╬r" : G_GAMMA "╬\\M0╬r";
            Print_List_Text(s, "%sFlanschverstärkung:  M╬\\" "bp,Rd╬r = (0.25%s" G_SUM "l╬\\" "eff,1╬r%st╬\\" "bp╬r╬/2╬r%s%s) / %s = %.2lf kNm",
                            LINE_LEAD, MULTIPLY_SIGN, MULTIPLY_SIGN, MULTIPLY_SIGN, f_sym, g_sym, M_bp * 1e-6);
            if (detail >= 2)
                Print_List_Text(s, ",  %s = %.1lf N/mm²,  %s = %.2lf", f_sym, f, g_sym, gamma);
            Print_List_Text(s, "\n");
        }
    }

    /* stiffener moments of four-bolt model 1 (joint type given) */
    const int st_moments = model1_inner && t->joint_type != 0;
    double M_st_1 = 0, M_st_2 = 0;
    if (st_moments) {
        // The stiffener has its own strength but shares the flange's gamma, so its choice between
        // f_u and f_y has to follow the same t->ultimate switch.
        const double f_st = t->ultimate ? t->second_plate.material.f_u : t->second_plate.material.f_y;
        M_st_1 = _Plastic_Moment(l1, t->second_plate.t, f_st, gamma);
        M_st_2 = _Plastic_Moment(l2, t->second_plate.t, f_st, gamma);
        _Print_Moments(s, detail, 1, l1, l2, M_st_1, M_st_2, t->second_plate.t, f_st, gamma, t->ultimate);
    }
    mo->M_pl_1 = M_pl_1;
    mo->M_pl_2 = M_pl_2;
    mo->backing = backing;
    mo->M_bp = M_bp;
    mo->st_moments = st_moments;
    mo->M_st_1 = M_st_1;
    mo->M_st_2 = M_st_2;
}

static void _Bolt_Resistance(const TStubSetup* u, const TStubDimensions* d, TStubBoltTension* b)
{
    TStub* t = u->t;
    PrintStream* s = u->s;
    const int detail = u->detail;
    const int k = d->k, n_b = d->n_b;
    const double gamma_M2 = d->gamma_M2, gamma_M7 = d->gamma_M7;

    /* bolts */
    if (s && detail >= 2) {
        // The label is printed without a line break because the bolt routine gets the same print
        // list and continues the line; the break follows after the call.
        Print_List_Text(s, "%sBemessungswert der Zugtragfähigkeit:\n", LINE_LEAD);
        Print_List_Text(s, "%sZugtragfähigkeit einer Schraube:  ", LINE_LEAD);
    } else if (s && detail == 1) {
        Print_List_Text(s, "%s", LINE_LEAD);
    }
    // At detail 0 the bolt routine is handed a null print list, so the resistance is computed
    // without a stray text fragment in the output.
    const double F_t_Rd = Calc_Bolt_Tension_Resistance(&t->bolts, t->ultimate, gamma_M2, gamma_M7,
                                                       detail >= 1 ? s : nullptr, detail);
    if (s && detail >= 1)
        Print_List_Text(s, "\n");
    // Two bolts per row, two rows and 90 kN per bolt give 2·2·90 = 360 kN.
    const double sum_F_t_Rd = k * n_b * F_t_Rd;
    if (s && detail >= 1) {
        Print_List_Text(s, "%sfür Modus 3:  " G_SUM "F╬\\t,Rd╬r = %d%sn╬\\" "b╬r%sF╬\\t,Rd╬r = %.2lf kN", LINE_LEAD,
                        k, MULTIPLY_SIGN, MULTIPLY_SIGN, sum_F_t_Rd * 0.001);
        if (detail >= 2)
            Print_List_Text(s, ",  n╬\\" "b╬r = %d", n_b);
        Print_List_Text(s, "\n");
    }
    b->F_t_Rd = F_t_Rd;
    b->sum_F_t_Rd = sum_F_t_Rd;
}

/* Whether prying forces can arise (EN 1993-1-8 Table 6.2, L_b against
   L_b*); preloaded bolts and rows of four always pry. */
static int _Prying(const TStubSetup* u, const TStubDimensions* d)
{
    TStub* t = u->t;
    PrintStream* s = u->s;
    const int detail = u->detail;
    const int four = u->four, n_b = d->n_b;
    const double m = d->m, l1 = d->l1, t_f = u->t_f, t_c = u->t_c;

    /* prying */
    int prying = 1;
    // The order of the cases matters: preloading is tested first, so a preloaded row of four gets
    // the message about preloaded bolts. Both cases leave prying at 1 and skip the length
    // comparison.
    if (t->bolts.preloaded) {
        if (s && detail >= 1)
            Print_List_Text(s, "%sAbstützkräfte treten bei vorgespannten Schrauben immer auf !\n", LINE_LEAD);
        _Print_Method_Line(s, detail, t->alternative_method);
    } else if (four) {
        if (s && detail >= 1)
            Print_List_Text(s, "%sAbstützkräfte treten immer auf !\n", LINE_LEAD);
        _Print_Method_Line(s, detail, t->alternative_method);
    } else {
        // The elongation length is computed silently here, as the line below prints it next to its
        // limit.
        const double L_b = Calc_Bolt_Elongation_Length(&t->bolts, t_c, nullptr, 0);
        // With m = 40, A_s = 245, one row, l1 = 200 and t_f = 20 the limit is
        // 8.8·64000·245/(200·8000) = 86.2 mm. A thicker flange lowers the limit with the cube of
        // t_f, so stiff flanges on long bolts come out without prying.
        const double L_b_lim = 8.8 * m * m * m * t->bolts.A_s * n_b / (l1 * t_f * t_f * t_f);
        if (s && detail >= 2)
            Print_List_Text(s, "%sGrenzdehnlänge L╬\\" "b╬r╬/*╬r = (8.8%sm╬/3╬r%sA╬\\s╬r%sn╬\\" "b╬r) / (" G_SUM "l╬\\" "eff,1╬r%st╬\\" "f╬r╬/3╬r) = %.1lf mm,  n╬\\" "b╬r = %d\n",
                            LINE_LEAD, MULTIPLY_SIGN, MULTIPLY_SIGN, MULTIPLY_SIGN, MULTIPLY_SIGN, L_b_lim, n_b);
        // A length exactly at the limit still counts as prying. The result selects the whole set
        // of mode formulas in the main function and the wording in _Governing_Resistance.
        prying = L_b <= L_b_lim;
        if (s && detail >= 1) {
            if (prying)
                Print_List_Text(s, "%sL╬\\" "b╬r = %.1lf mm " G_LE " %.1lf mm = L╬\\" "b╬r╬/*╬r  " G_ARROW "  Abstützkräfte können auftreten !\n",
                                LINE_LEAD, L_b, L_b_lim);
            else
                Print_List_Text(s, "%s" "L╬\\" "b╬r = %.1lf mm > %.1lf mm = L╬\\" "b╬r╬/*╬r  " G_ARROW "  " "keine Abstützkräfte !\n",
                                LINE_LEAD, L_b, L_b_lim);
        }
    }
    return prying;
}

static void _Modes_Without_Prying(const TStubSetup* u, const TStubDimensions* d, const TStubMoments* mo,
                                  const TStubBoltTension* b, TStubModes* r)
{
    PrintStream* s = u->s;
    const int full = u->full;
    const double M_pl_1 = mo->M_pl_1, m = d->m, sum_F_t_Rd = b->sum_F_t_Rd;
    double F_T_1 = 0, F_T_2 = 0, F_T_3 = 0, F_T_Rd = 0;

    // Without prying the flange yields along two lines instead of four, hence 2·M and not the 4·M
    // of the prying case. M = 4.70 kNm and m = 40 mm give 235 kN. Rows of four never get here,
    // because _Prying returns 1 for them.
    F_T_1 = 2 * M_pl_1 / m;
    F_T_3 = sum_F_t_Rd;
    if (full) {
        Print_List_Text(s, "%sModus 1 und 2: Vollständiges Fließen des T-Stummelflanschs ggf. gleichzeitig mit Schraubenversagen\n",
                        LINE_LEAD);
        Print_List_Text(s, "%sF╬\\T,1-2,Rd╬r = (2%sM╬\\pl,1,Rd╬r) / m = %.2lf kN\n", LINE_LEAD, MULTIPLY_SIGN,
                        F_T_1 * 0.001);
        Print_List_Text(s, "%sModus 3: Schraubenversagen\n", LINE_LEAD);
        Print_List_Text(s, "%sF╬\\T,3,Rd╬r = " G_SUM "F╬\\t,Rd╬r = %.2lf kN\n", LINE_LEAD, F_T_3 * 0.001);
    }
    F_T_Rd = _Min(F_T_1, F_T_3);
    // Modes 1 and 2 merge into one formula. Copying the value keeps the record complete, so that
    // _Governing_Resistance can compare the two modes without a special case.
    F_T_2 = F_T_1;
    r->F_T_1 = F_T_1;
    r->F_T_2 = F_T_2;
    r->F_T_3 = F_T_3;
    r->F_T_Rd = F_T_Rd;
}

/* Weights of a four-bolt row of model 1 between flange and web part and
   between the inner and outer region. */
static void _Four_Bolt_Weights(const TStubSetup* u, const TStubDimensions* d, const TStubLevers* lv,
                               TStubWeights* wt)
{
    TStub* t = u->t;
    PrintStream* s = u->s;
    const int detail = u->detail;
    const double m = d->m, m_s = lv->m_s;

    /* four-bolt model 1: flange part towards the stiffener, web part towards the web */
    double psi_F = 0, psi_S = 0, rho_Fi = 0, rho_Fa = 0;
    const double w2 = t->w2;
    // Both lengths occur cubed in a denominator or decide the split, so missing ones leave both
    // weights at 0 instead of dividing by zero.
    if (w2 >= 0.001 && m_s >= 0.001) {
        const double l_1 = m_s, l_3 = m + w2, l_4 = m;
        // The shares follow 1/l³, the stiffness of the strips around the bolt, so the shorter
        // strip draws more load. With m_s = m = w2 = 40 the sums are 2/40³ and 1/80³ + 1/40³, in
        // the ratio 16 to 9, giving psi_F = 0.64 and psi_S = 0.36.
        const double inv_F = 2 / (l_1 * l_1 * l_1);
        const double inv_S = 1 / (l_3 * l_3 * l_3) + 1 / (l_4 * l_4 * l_4);
        psi_F = inv_F / (inv_F + inv_S);
        psi_S = inv_S / (inv_F + inv_S);
    }
    // w1 is what remains of the plate width after both outer strips. With b_p = 300, w2 = 40 and e
    // = 50 it is 300 - 180 = 120; for b_st = 200 that gives rho_Fi = 160/200 = 0.8 and rho_Fa =
    // 0.2.
    const double w1 = t->b_p - 2 * (w2 + t->e);
    // Needs a stiffener width to divide by and at least one weight from above. Otherwise both rho
    // stay 0, and the flange share of the moment drops out of mode 2.
    if (t->b_st >= 0.001 && w1 >= 0.001 && (psi_F > 0 || psi_S > 0)) {
        rho_Fi = (w1 + w2) / t->b_st;
        rho_Fa = 1 - rho_Fi;
    }
    if (s && detail >= 2) {
        static const double TABS[2] = { 6.0, 9.0 };
        Set_Paragraph_Tabs(2, nullptr, TABS, 2);
        Print_List_Text(s, "%sGewichtungsfaktoren für den ╬tFlanschteil ╬t" G_PSI_2 "╬\\" "F╬r = (1/l╬\\" "1╬r" G_CUBE "+1/l╬\\" "2╬r" G_CUBE ") / (1/" G_SUM "l╬\\i╬r" G_CUBE ") = %.3lf\n",
                        LINE_LEAD, psi_F);
        Print_List_Text(s, "%s╬tStegteil ╬t" G_PSI_2 "╬\\S╬r = (1/l╬\\" "3╬r" G_CUBE "+1/l╬\\" "4╬r" G_CUBE ") / (1/" G_SUM "l╬\\i╬r" G_CUBE ") = %.3lf\n",
                        LINE_LEAD, psi_S);
        Print_List_Text(s, "%sGewichtungsfaktoren für den ╬tinneren Bereich ╬t" G_RHO "╬\\" "Fi╬r = (w╬\\" "1╬r+w╬\\" "2╬r) / b╬\\st╬r = %.3lf\n",
                        LINE_LEAD, rho_Fi);
        Print_List_Text(s, "%s╬täußeren Bereich ╬t" G_RHO "╬\\" "Fa╬r = (1 - " G_RHO "╬\\" "Fi╬r) = %.3lf\n", LINE_LEAD, rho_Fa);
        Print_List_Text(s, "%s  mit  l╬\\" "1╬r = l╬\\" "2╬r = m╬\\s╬r = %.1lf mm,  l╬\\" "3╬r = m+w = %.1lf mm,  l╬\\" "4╬r = m = %.1lf mm,  w╬\\" "1╬r = %.1lf mm,  w╬\\" "2╬r = %.1lf mm,  b╬\\st╬r = %.1lf mm\n",
                        LINE_LEAD, m_s, m + w2, m, w1, w2, t->b_st);
        // Called again with a count of 0 so that the two tab stops do not carry over into the
        // lines that follow.
        Set_Paragraph_Tabs(2, nullptr, TABS, 0);
    }
    wt->psi_F = psi_F;
    wt->psi_S = psi_S;
    wt->rho_Fi = rho_Fi;
    wt->rho_Fa = rho_Fa;
}

static void _Modes_Four_Bolt_Model_1(const TStubSetup* u, const TStubDimensions* d, const TStubLevers* lv,
                                     const TStubMoments* mo, const TStubBoltTension* b, const TStubWeights* wt,
                                     TStubModes* r)
{
    TStub* t = u->t;
    PrintStream* s = u->s;
    const int detail = u->detail, full = u->full, st_moments = mo->st_moments;
    const double m = d->m, n = lv->n, m_s = lv->m_s, n_s = lv->n_s;
    const double M_pl_1 = mo->M_pl_1, M_pl_2 = mo->M_pl_2, M_st_1 = mo->M_st_1, M_st_2 = mo->M_st_2;
    const double F_t_Rd = b->F_t_Rd, sum_F_t_Rd = b->sum_F_t_Rd;
    const double psi_F = wt->psi_F, psi_S = wt->psi_S, rho_Fi = wt->rho_Fi, rho_Fa = wt->rho_Fa;
    double F_T_1 = 0, F_T_2 = 0, F_T_3 = 0, F_T_Rd = 0;

    double F_1_F = 0, F_1_S = 0;
    if (!t->alternative_method) {
        // Half of the yield lines can form in the stiffener, so two of the four moments are capped
        // by the stiffener's own moment when one is known. The test for m_s comes first because
        // m_s is the divisor.
        F_1_F = m_s >= 0.001 ? (st_moments ? (2 * M_pl_1 + 2 * _Min(M_pl_1, M_st_1)) : 4 * M_pl_1) * psi_F / m_s : 0;
        // With M = 4.70 kNm, m_s = m = 40 and weights 0.64 and 0.36, without stiffener moments,
        // the two parts are 300.8 kN and 169.2 kN. They add up to 470 kN, the plain 4·M/m, which
        // is a handy check when changing the weights.
        F_1_S = 4 * M_pl_1 * psi_S / m;
    } else {
        const double d0 = t->bolts.d + t->bolts.clearance;
        // For d = 20, clearance = 2, s = 30 and e = 33 this is 22/4 + 63/8 = 13.4 mm. With e_x = 0
        // the two formulas below fall back to 4·M·psi divided by the lever arm.
        const double e_x = d0 / 4 + (t->bolts.s + t->bolts.e) / 8;
        if (s && detail >= 2)
            Print_List_Text(s, "%sExzentrizität e' = d╬\\" "0╬r/4 + (d╬\\s╬r+d╬\\" "e╬r)/8 = %.1lf mm\n", LINE_LEAD, e_x);
        // n_s is 0 when no m_s was available; F_1_F then stays 0 instead of dividing by zero.
        if (n_s >= 0.001)
            F_1_F = M_pl_1 * psi_F * (4 - e_x / n_s) / (m_s - (m_s + n_s) * e_x / (2 * n_s));
        // Because n = 1.25·m, the factor (m+n)/(2n) is 0.9 and the denominator reduces to m -
        // 0.9·e_x. For m = 40 and e_x = 13.4 that is about 28 mm. The flange part has the same
        // form, since n_s = 1.25·m_s.
        F_1_S = M_pl_1 * psi_S * (4 - e_x / n) / (m - (m + n) * e_x / (2 * n));
    }
    F_T_1 = F_1_F + F_1_S;

    // Here the weaker of flange and stiffener counts for the whole outer flange part, whereas the
    // standard mode 1 formula caps only half of its moments.
    const double M_2 = st_moments ? _Min(M_pl_2, M_st_2) : M_pl_2;
    const double F_2_F = (m_s + n_s) >= 0.001 ? (2 * M_2 * rho_Fa * psi_F + 2 * n_s * F_t_Rd) / (m_s + n_s) : 0;
    // The mode 2 moment is shared out without loss: rho_Fa·psi_F goes to the flange direction, and
    // rho_Fi·psi_F + psi_S to the web. With 0.2, 0.8, 0.64 and 0.36 that is 0.128 + 0.872 = 1. The
    // web part always uses the flange moment, not the stiffener's.
    const double F_2_S = (2 * M_pl_2 * (rho_Fi * psi_F + psi_S) + 2 * n * F_t_Rd) / (m + n);
    F_T_2 = F_2_F + F_2_S;
    F_T_3 = sum_F_t_Rd;

    if (full) {
        Print_List_Text(s, "%sModus 1: Vollständiges Fließen des T-Stummelflanschs\n", LINE_LEAD);
        if (!t->alternative_method) {
            if (st_moments)
                Print_List_Text(s, "%sin Flanschrichtung ╬tF╬\\T,1,F,Rd╬r = (2%sM╬\\pl,1,Rd╬r+2%smin(M╬\\pl,1,Rd╬r,M╬\\pl,st,1,Rd╬r))%s" G_PSI_2 "╬\\" "F╬r / m╬\\s╬r = %.2lf kN\n",
                                LINE_LEAD, MULTIPLY_SIGN, MULTIPLY_SIGN, MULTIPLY_SIGN, F_1_F * 0.001);
            else
                Print_List_Text(s, "%sin Flanschrichtung ╬tF╬\\T,1,F,Rd╬r = (4%sM╬\\pl,1,Rd╬r%s" G_PSI_2 "╬\\" "F╬r) / m╬\\s╬r = %.2lf kN\n",
                                LINE_LEAD, MULTIPLY_SIGN, MULTIPLY_SIGN, F_1_F * 0.001);
            Print_List_Text(s, "%sin Stegrichtung ╬tF╬\\T,1,S,Rd╬r = (4%sM╬\\pl,1,Rd╬r%s" G_PSI_2 "╬\\S╬r) / m = %.2lf kN\n",
                            LINE_LEAD, MULTIPLY_SIGN, MULTIPLY_SIGN, F_1_S * 0.001);
        } else {
            Print_List_Text(s, "%sin Flanschrichtung ╬tF╬\\T,1,F,Rd╬r = M╬\\pl,1,Rd╬r%s" G_PSI_2 "╬\\" "F╬r%s(4-e'/n╬\\s╬r) / (m╬\\s╬r-(m╬\\s╬r+n╬\\s╬r)%se'/(2%sn╬\\s╬r)) = %.2lf kN\n",
                            LINE_LEAD, MULTIPLY_SIGN, MULTIPLY_SIGN, MULTIPLY_SIGN, MULTIPLY_SIGN, F_1_F * 0.001);
            Print_List_Text(s, "%sin Stegrichtung ╬tF╬\\T,1,S,Rd╬r = M╬\\pl,1,Rd╬r%s" G_PSI_2 "╬\\S╬r%s(4-e'/n) / (m-(m+n)%se'/(2%sn)) = %.2lf kN\n",
                            LINE_LEAD, MULTIPLY_SIGN, MULTIPLY_SIGN, MULTIPLY_SIGN, MULTIPLY_SIGN, F_1_S * 0.001);
        }
        Print_List_Text(s, "%sF╬\\T,1,Rd╬r = F╬\\T,1,F,Rd╬r + F╬\\T,1,S,Rd╬r = %.2lf kN\n", LINE_LEAD, F_T_1 * 0.001);
        Print_List_Text(s, "%sModus 2: Schraubenversagen gleichzeitig mit Fließen des T-Stummelflanschs\n", LINE_LEAD);
        Print_List_Text(s, "%sin Flanschrichtung ╬tF╬\\T,2,F,Rd╬r = (2%s%s%s" G_RHO "╬\\" "Fa╬r%s" G_PSI_2 "╬\\" "F╬r + 2%sn╬\\s╬r%sF╬\\t,Rd╬r) / (m╬\\s╬r+n╬\\s╬r) = %.2lf kN\n",
                        LINE_LEAD, MULTIPLY_SIGN,
                        st_moments ? "min(M╬\\pl,2,Rd╬r,M╬\\pl,st,2,Rd╬r)" : "M╬\\pl,2,Rd╬r",
                        MULTIPLY_SIGN, MULTIPLY_SIGN, MULTIPLY_SIGN, MULTIPLY_SIGN, F_2_F * 0.001);
        Print_List_Text(s, "%sin Stegrichtung ╬tF╬\\T,2,S,Rd╬r = (2%sM╬\\pl,2,Rd╬r%s(" G_RHO "╬\\" "Fi╬r%s" G_PSI_2 "╬\\" "F╬r+" G_PSI_2 "╬\\S╬r) + 2%sn%sF╬\\t,Rd╬r) / (m+n) = %.2lf kN\n",
                        LINE_LEAD, MULTIPLY_SIGN, MULTIPLY_SIGN, MULTIPLY_SIGN, MULTIPLY_SIGN, MULTIPLY_SIGN,
                        F_2_S * 0.001);
        Print_List_Text(s, "%sF╬\\T,2,Rd╬r = F╬\\T,2,F,Rd╬r + F╬\\T,2,S,Rd╬r = %.2lf kN\n", LINE_LEAD, F_T_2 * 0.001);
        Print_List_Text(s, "%sModus 3: Schraubenversagen\n", LINE_LEAD);
        Print_List_Text(s, "%sF╬\\T,3,Rd╬r = " G_SUM "F╬\\t,Rd╬r = %.2lf kN\n", LINE_LEAD, F_T_3 * 0.001);
    }
    // Published on the T-stub for later readers. The main function resets it to 0 at the start, so
    // outside this model it stays 0.
    t->psi_F = psi_F;
    F_T_Rd = _Min(_Min(F_T_1, F_T_2), F_T_3);
    r->F_T_1 = F_T_1;
    r->F_T_2 = F_T_2;
    r->F_T_3 = F_T_3;
    r->F_T_Rd = F_T_Rd;
}

static void _Mode_1_With_Prying(const TStubSetup* u, const TStubDimensions* d, const TStubLevers* lv,
                                const TStubMoments* mo, TStubModes* r)
{
    TStub* t = u->t;
    PrintStream* s = u->s;
    const int detail = u->detail, full = u->full, four = u->four, backing = mo->backing;
    const double m = d->m, n = lv->n, M_pl_1 = mo->M_pl_1, M_bp = mo->M_bp;
    double F_T_1 = 0;

    /* mode 1: standard or alternative method; four bolts take the nut's
       width across corners as d_w */
    if (!t->alternative_method) {
        // Backing plates add two more yield lines with their own moment. Without them M = 4.70 kNm
        // and m = 40 mm give 470 kN, twice the value without prying.
        F_T_1 = backing ? (4 * M_pl_1 + 2 * M_bp) / m : 4 * M_pl_1 / m;
    } else {
        const double d_w = four ? t->bolts.e : t->bolts.washer_d;
        const double e_w = d_w / 4;
        if (s && detail >= 2)
            Print_List_Text(s, "%smaßgebender Durchmesser der Schraube d╬\\w╬r = d╬\\%s╬r = %.2lf mm  " G_ARROW "  e╬\\w╬r = d╬\\w╬r/4 = %.1lf mm\n",
                            LINE_LEAD, four ? "e" : "p", d_w, e_w);
        // With m = 40, n = 45 and d_w = 37, e_w is 9.25 and the denominator 3600 - 9.25·85 =
        // 2813.75. For M = 4.70 kNm the result is (360 - 18.5)·4.70e6/2813.75 = 570 kN against 470
        // kN by the standard method. The gain comes from spreading the bolt force over e_w.
        const double denominator = 2 * m * n - e_w * (m + n);
        F_T_1 = backing ? ((8 * n - 2 * e_w) * M_pl_1 + 4 * n * M_bp) / denominator
                        : (8 * n - 2 * e_w) * M_pl_1 / denominator;
    }
    if (full) {
        Print_List_Text(s, "%sModus 1: Vollständiges Fließen des T-Stummelflanschs\n", LINE_LEAD);
        if (!t->alternative_method && !backing)
            Print_List_Text(s, "%sF╬\\T,1,Rd╬r = (4%sM╬\\pl,1,Rd╬r) / m = %.2lf kN\n", LINE_LEAD, MULTIPLY_SIGN,
                            F_T_1 * 0.001);
        else if (!t->alternative_method)
            Print_List_Text(s, "%sF╬\\T,1,Rd╬r = (4%sM╬\\pl,1,Rd╬r+2%sM╬\\" "bp,Rd╬r) / m = %.2lf kN\n", LINE_LEAD,
                            MULTIPLY_SIGN, MULTIPLY_SIGN, F_T_1 * 0.001);
        else if (!backing)
            Print_List_Text(s, "%sF╬\\T,1,Rd╬r = ((8%sn-2%se╬\\w╬r)%sM╬\\pl,1,Rd╬r) / (2%sm%sn-e╬\\w╬r%s(m+n)) = %.2lf kN\n",
                            LINE_LEAD, MULTIPLY_SIGN, MULTIPLY_SIGN, MULTIPLY_SIGN, MULTIPLY_SIGN, MULTIPLY_SIGN,
                            MULTIPLY_SIGN, F_T_1 * 0.001);
        else
            Print_List_Text(s, "%sF╬\\T,1,Rd╬r = ((8%sn-2%se╬\\w╬r)%sM╬\\pl,1,Rd╬r+4%sn%sM╬\\" "bp,Rd╬r) / (2%sm%sn-e╬\\w╬r%s(m+n)) = %.2lf kN\n",
                            LINE_LEAD, MULTIPLY_SIGN, MULTIPLY_SIGN, MULTIPLY_SIGN, MULTIPLY_SIGN, MULTIPLY_SIGN,
                            MULTIPLY_SIGN, MULTIPLY_SIGN, MULTIPLY_SIGN, F_T_1 * 0.001);
        // The heading of mode 2 is printed here already, so _Mode_2_With_Prying has to be called
        // directly after this step or its lines lose their heading.
        Print_List_Text(s, "%sModus 2: Schraubenversagen gleichzeitig mit Fließen des T-Stummelflanschs\n", LINE_LEAD);
    }
    r->F_T_1 = F_T_1;
}

static void _Mode_2_With_Prying(const TStubSetup* u, const TStubDimensions* d, const TStubLevers* lv,
                                const TStubMoments* mo, const TStubBoltTension* b, TStubModes* r)
{
    PrintStream* s = u->s;
    const int full = u->full, four_inner = lv->four_inner, model = d->model;
    const double m = d->m, n = lv->n, n_1 = lv->n_1, n_2 = lv->n_2;
    const double M_pl_1 = mo->M_pl_1, M_pl_2 = mo->M_pl_2, sum_F_t_Rd = b->sum_F_t_Rd;
    double F_T_2 = 0;

    if (four_inner && model == 0) {
        // Case with prying. With m = 40, n_1 = 60, n_2 = 50, a bolt sum of 360 kN and both moments
        // 4.70 kNm, the bracket is 14600/110 = 132.7 mm and F_2_p = 221.9 kN.
        const double F_2_p = (2 * M_pl_2 + 0.5 * sum_F_t_Rd * (n_1 * n_1 + 2 * n_2 * n_2 + 2 * n_1 * n_2) / (n_1 + n_2))
                             / (m + n_1 + n_2);
        // Case without prying, which takes the mode 1 moment. The same numbers give (9.4e6 +
        // 180000·60)/100 = 202 kN, so here it is this case that governs mode 2.
        const double F_2_np = (2 * M_pl_1 + 0.5 * sum_F_t_Rd * n_1) / (m + n_1);
        F_T_2 = _Min(F_2_p, F_2_np);
        if (full) {
            Print_List_Text(s, "%sF╬\\T,2,p,Rd╬r = (2%sM╬\\pl,2,Rd╬r + 0.5%s" G_SUM "F╬\\t,Rd╬r%s(n╬\\" "1╬r╬/2╬r+2%sn╬\\" "2╬r╬/2╬r+2%sn╬\\" "1╬r%sn╬\\" "2╬r)/(n╬\\" "1╬r+n╬\\" "2╬r)) / (m+n╬\\" "1╬r+n╬\\" "2╬r) = %.2lf kN\n",
                            LINE_LEAD, MULTIPLY_SIGN, MULTIPLY_SIGN, MULTIPLY_SIGN, MULTIPLY_SIGN, MULTIPLY_SIGN,
                            MULTIPLY_SIGN, F_2_p * 0.001);
            Print_List_Text(s, "%sF╬\\T,2,np,Rd╬r = (2%sM╬\\pl,1,Rd╬r + 0.5%s" G_SUM "F╬\\t,Rd╬r%sn╬\\" "1╬r) / (m+n╬\\" "1╬r) = %.2lf kN\n",
                            LINE_LEAD, MULTIPLY_SIGN, MULTIPLY_SIGN, MULTIPLY_SIGN, F_2_np * 0.001);
            Print_List_Text(s, "%sF╬\\T,2,Rd╬r = min(F╬\\T,2,p,Rd╬r,F╬\\T,2,np,Rd╬r) = %.2lf kN\n", LINE_LEAD,
                            F_T_2 * 0.001);
        }
    } else if (four_inner) {
        // Reached for inner rows of four that are not model 0; model 1 was already sent to its own
        // step by the main function. With the numbers of the case above the bolt term is
        // 110·90000·2.727 = 27.0e6, and F_T_2 = 36.4e6/150 = 242.7 kN.
        F_T_2 = (2 * M_pl_2 + (n_1 + n_2) * 0.25 * sum_F_t_Rd * (3.6 - 1.6 * n_1 / (n_1 + n_2))) / (m + n_1 + n_2);
        if (full)
            Print_List_Text(s, "%sF╬\\T,2,Rd╬r = (2%sM╬\\pl,2,Rd╬r + (n╬\\" "1╬r+n╬\\" "2╬r)%s0.25%s" G_SUM "F╬\\t,Rd╬r%s(3.6 - 1.6%sn╬\\" "1╬r/(n╬\\" "1╬r+n╬\\" "2╬r))) / (m+n╬\\" "1╬r+n╬\\" "2╬r) = %.2lf kN\n",
                            LINE_LEAD, MULTIPLY_SIGN, MULTIPLY_SIGN, MULTIPLY_SIGN, MULTIPLY_SIGN, MULTIPLY_SIGN,
                            F_T_2 * 0.001);
    } else {
        // Two-bolt rows and rows of four in the extension. M = 4.70 kNm, n = 45, m = 40 and a bolt
        // sum of 360 kN give (9.4e6 + 16.2e6)/85 = 301.2 kN.
        F_T_2 = (2 * M_pl_2 + n * sum_F_t_Rd) / (m + n);
        if (full)
            Print_List_Text(s, "%sF╬\\T,2,Rd╬r = (2%sM╬\\pl,2,Rd╬r + n%s" G_SUM "F╬\\t,Rd╬r) / (m+n) = %.2lf kN\n", LINE_LEAD,
                            MULTIPLY_SIGN, MULTIPLY_SIGN, F_T_2 * 0.001);
    }
    r->F_T_2 = F_T_2;
}

static void _Mode_3_With_Prying(const TStubSetup* u, const TStubDimensions* d, const TStubLevers* lv,
                                const TStubMoments* mo, const TStubBoltTension* b, TStubModes* r)
{
    PrintStream* s = u->s;
    const int full = u->full, four = u->four, four_inner = lv->four_inner, model = d->model;
    const double m = d->m, n_1 = lv->n_1, M_pl_1 = mo->M_pl_1, sum_F_t_Rd = b->sum_F_t_Rd;
    // Modes 1 and 2 are read back from the record, so this step has to run after both of them;
    // zeros there would become the least resistance.
    const double F_T_1 = r->F_T_1, F_T_2 = r->F_T_2;
    double F_T_3 = 0, F_T_4 = 0, F_T_Rd = 0;

    /* mode 3; rows of four bolts between the flanges carry 0.9 of the bolts */
    F_T_3 = four_inner ? 0.9 * sum_F_t_Rd : sum_F_t_Rd;
    // For M = 4.70 kNm, m = 40 and n_1 = 60 the inner formula gives 16.92e6/(72 + 48) = 141 kN. In
    // the other models F_T_4 stays 0, which switches the extra condition off further down.
    if (four && model == 2)
        F_T_4 = four_inner ? 3.6 * M_pl_1 / (1.8 * m + 0.8 * n_1) : 2 * M_pl_1 / m;
    if (full) {
        Print_List_Text(s, "%sModus 3: Schraubenversagen\n", LINE_LEAD);
        if (four_inner)
            Print_List_Text(s, "%sF╬\\T,3,Rd╬r = 0.9%s" G_SUM "F╬\\t,Rd╬r = %.2lf kN", LINE_LEAD, MULTIPLY_SIGN,
                            F_T_3 * 0.001);
        else
            Print_List_Text(s, "%sF╬\\T,3,Rd╬r = " G_SUM "F╬\\t,Rd╬r = %.2lf kN", LINE_LEAD, F_T_3 * 0.001);
        if (four && model == 2) {
            if (four_inner)
                Print_List_Text(s, ",  F╬\\T,4,Rd╬r = (3.6%sM╬\\pl,1,Rd╬r) / (1.8%sm + 0.8%sn╬\\" "1╬r) = %.2lf kN",
                                MULTIPLY_SIGN, MULTIPLY_SIGN, MULTIPLY_SIGN, F_T_4 * 0.001);
            else
                Print_List_Text(s, ",  F╬\\T,4,Rd╬r = 2%sM╬\\pl,1,Rd╬r / m = %.2lf kN", MULTIPLY_SIGN, F_T_4 * 0.001);
        }
        Print_List_Text(s, "\n");
    }
    /* the additional condition of model 2 only limits a governing mode 3 */
    if (F_T_4 > 0.001 && F_T_3 < F_T_1 && F_T_3 < F_T_2) {
        F_T_3 = _Min(F_T_3, F_T_4);
        if (full)
            Print_List_Text(s, "%sZusatzbedingung (Modus 3 maßgebend):  F╬\\T,3,Rd╬r  " G_LE "  F╬\\T,4,Rd╬r  " G_ARROW "  F╬\\T,3,Rd╬r = %.2lf kN\n",
                            LINE_LEAD, F_T_3 * 0.001);
    }
    F_T_Rd = _Min(_Min(F_T_1, F_T_2), F_T_3);
    r->F_T_3 = F_T_3;
    r->F_T_4 = F_T_4;
    r->F_T_Rd = F_T_Rd;
}

static void _Governing_Resistance(const TStubSetup* u, const TStubDimensions* d, int prying, const TStubModes* r)
{
    TStub* t = u->t;
    PrintStream* s = u->s;
    const int detail = u->detail, full = u->full, four = u->four, model = d->model;
    const double l1 = d->l1, l2 = d->l2, F_T_1 = r->F_T_1, F_T_2 = r->F_T_2, F_T_Rd = r->F_T_Rd;

    t->F_T_Rd = F_T_Rd;
    t->l_eff = l1;
    // The later steps need the length of the mode that governs: the web share of the beam flange
    // limit and the weld length both come from t->l_eff. A tie between modes 1 and 2 keeps l1.
    // Without model 1 the mode 1 length is used throughout.
    if (four && model == 1)
        t->l_eff = F_T_2 < F_T_1 ? l2 : l1;
    if (u->l_stub) {
        // The modes are computed for a full T-stub and halved once, after the minimum. The values
        // in the record and the mode lines already printed remain those of the full T-stub.
        t->F_T_Rd = 0.5 * t->F_T_Rd;
        if (full)
            Print_List_Text(s, "%sL-Stummelflansch: F╬\\T,1-3,Rd╬r werden halbiert\n", LINE_LEAD);
    }
    if (s && detail >= 1) {
        Print_List_Text(s, "%sZugtragfähigkeit des T-Stummelflanschs:  F╬\\T,Rd╬r", LINE_LEAD);
        Print_List_Text(s, prying ? " = min(F╬\\T,1,Rd╬r, F╬\\T,2,Rd╬r, F╬\\T,3,Rd╬r)"
                                  : " = min(F╬\\T,1-2,Rd╬r, F╬\\T,3,Rd╬r)");
        Print_List_Text(s, " = %.2lf kN\n", t->F_T_Rd * 0.001);
    }
}

/* Limit from the tension flange of the beam (four-bolt model 1). */
static void _Beam_Flange_Limit(const TStubSetup* u, const TStubDimensions* d, const TStubWeights* wt)
{
    TStub* t = u->t;
    PrintStream* s = u->s;
    const int detail = u->detail, full = u->full, kind = d->kind, l_stub = u->l_stub;
    const double gamma_M0 = d->gamma_M0;
    // _Four_Bolt_Weights runs for inner rows only, so this is 0 for the extension; the branch for
    // the extension does not use it.
    const double psi_S_row = wt->psi_S;         /* web share of the row, 0 without weights */

    const double b_st = t->b_st, t_st = t->second_plate.t, f_y_st = t->second_plate.material.f_y;
    // The area is halved for an L-stub because t->F_T_Rd, with which the limit is compared, has
    // been halved already.
    const double A_F = l_stub ? 0.5 * b_st * t_st : b_st * t_st;
    const char* half = l_stub ? "/2" : "";
    double A_S = 0, limit = 0;
    int applies = 0;
    if (kind == TSTUB_END_PLATE) {
        // With l_eff = 200, psi_S = 0.36 and t_w = 9 the web adds 648 mm². Together with a flange
        // of 200·15 = 3000 mm² and f_y = 235 the limit is 3648·235 = 857 kN for gamma_M0 = 1.0.
        A_S = t->l_eff * psi_S_row * t->t_w;
        if (A_S > 0) {
            limit = (A_F + A_S) * f_y_st / gamma_M0;
            applies = 1;
            if (full) {
                Print_List_Text(s, "%sZugtragfähigkeit des Trägerflanschs:  max F╬\\T,Rd╬r = (A╬\\" "F╬r+A╬\\S╬r)%sf╬\\y,st╬r / " G_GAMMA "╬\\M0╬r = %.2lf kN",
                                LINE_LEAD, MULTIPLY_SIGN, limit * 0.001);
                Print_List_Text(s, " %s F╬\\T,Rd╬r", Relation_Sign_GE((float)limit, (float)t->F_T_Rd));
            }
        } else if (full) {
            Print_List_Text(s, "%sA╬\\S╬r = 0: Die Kontrolle der Tragfähigkeit des Trägerflanschs und -stegs auf Zug kann nicht durchgeführt werden!\n",
                            LINE_LEAD);
        }
    } else if (A_F > 0) {
        // In the extension there is no web part beside the flange, so the flange area alone sets
        // the limit. An area of 0 leaves F_T_Rd unchanged and prints a notice that the check could
        // not be made.
        limit = A_F * f_y_st / gamma_M0;
        applies = 1;
        if (full) {
            Print_List_Text(s, "%sZugtragfähigkeit des Trägerflanschs:  max F╬\\T,Rd╬r = (A╬\\" "F╬r%sf╬\\y,st╬r) / " G_GAMMA "╬\\M0╬r = %.2lf kN",
                            LINE_LEAD, MULTIPLY_SIGN, limit * 0.001);
            Print_List_Text(s, " %s F╬\\T,Rd╬r", Relation_Sign_GE((float)limit, (float)t->F_T_Rd));
        }
    } else if (full) {
        Print_List_Text(s, "%sA╬\\" "F╬r = 0: Die Kontrolle der Tragfähigkeit des Trägerflanschs und -stegs auf Zug kann nicht durchgeführt werden!\n",
                        LINE_LEAD);
    }
    if (applies) {
        // The limit can only lower F_T_Rd. The text continues the line left open by the branches
        // above, which is why the line break comes after the verdict.
        if (t->F_T_Rd > limit) {
            t->F_T_Rd = limit;
            if (full)
                Print_List_Text(s, "  " G_ARROW "  F╬\\T,Rd╬r = %.1lf kN", limit * 0.001);
        } else if (full) {
            Print_List_Text(s, "  %s", Condition_Ok_Markup());
        }
        if (full) {
            Print_List_Text(s, "\n");
            if (detail >= 2 && kind == TSTUB_END_PLATE) {
                const double psi_S = psi_S_row;
                Print_List_Text(s, "%s  mit  A╬\\" "F╬r = b╬\\st╬r%st╬\\st╬r%s = %.1lf mm²,  A╬\\S╬r = l╬\\" "eff╬r%s" G_PSI_2 "╬\\S╬r%st╬\\w╬r = %.1lf mm²",
                                LINE_LEAD, MULTIPLY_SIGN, half, A_F, MULTIPLY_SIGN, MULTIPLY_SIGN, A_S);
                Print_List_Text(s, ",  l╬\\" "eff╬r%s" G_PSI_2 "╬\\S╬r = %.1lf%s%.3lf = %.1lf mm\n", MULTIPLY_SIGN, t->l_eff,
                                MULTIPLY_SIGN, psi_S, t->l_eff * psi_S);
                Print_List_Text(s, "%s    b╬\\st╬r = %.1lf mm,  t╬\\st╬r = %.1lf mm,  f╬\\y,st╬r = %.1lf N/mm²,  t╬\\w╬r = %.1lf mm\n",
                                LINE_LEAD, b_st, t_st, f_y_st, t->t_w);
            } else if (detail >= 2) {
                Print_List_Text(s, "%s  mit  A╬\\" "F╬r = b╬\\st╬r%st╬\\st╬r%s = %.1lf mm²", LINE_LEAD, MULTIPLY_SIGN, half, A_F);
                Print_List_Text(s, ",  b╬\\st╬r = %.1lf mm,  t╬\\st╬r = %.1lf mm,  f╬\\y,st╬r = %.1lf N/mm²\n", b_st, t_st,
                                f_y_st);
            }
        }
    }
}

static void _Web_Welds(const TStubSetup* u, const TStubDimensions* d)
{
    TStub* t = u->t;
    PrintStream* s = u->s;
    const int full = u->full;
    const double gamma_M2 = d->gamma_M2;

    const double a = t->a_st, l = t->l_eff;
    double F_w = 0;
    const char* formula;
    int dots = 3;
    // A throat as thick as the web plate is treated as a full butt weld and counted once; the
    // 0.001 mm absorbs rounding. The two other cases count a fillet on either side of the web.
    if (a > t->second_plate.t - 0.001) {
        F_w = Calc_Butt_Weld_Strength(&t->flange, &t->second_plate, t->f_u_FM, gamma_M2, nullptr, 0) * a * l;
        formula = " = f╬\\sw,d╬r%sa%sl╬\\" "eff╬r";
        dots = 2;
    } else if (t->weld_method == 1) {
        F_w = 2 * Calc_Weld_Shear_Strength(&t->flange, &t->second_plate, t->f_u_FM, gamma_M2, nullptr, 0) * a * l;
        formula = " = 2%sf╬\\vw,d╬r%sa%sl╬\\" "eff╬r";
    } else {
        // Two fillets under a pull across the weld carry stresses at 45° to the throat. The
        // equivalent stress is then F/(√2·a·l), which solved for F gives the factor √2 in place of
        // 2.
        F_w = sqrt(2.0) * Calc_Fillet_Weld_Strength(&t->flange, &t->second_plate, t->f_u_FM, gamma_M2, nullptr, 0) * a * l;
        formula = " = 2╬/1/2%sf╬\\" "1w,d╬r%sa%sl╬\\" "eff╬r";
    }
    if (full) {
        Print_List_Text(s, "%sZugtragfähigkeit der Schweißnähte:  F╬\\T,w,Rd╬r", LINE_LEAD);
        // formula is used as the format string, so the number of arguments must equal its %s
        // placeholders: two for the butt weld, three for both fillet variants. Adjust dots
        // whenever a formula text changes.
        if (dots == 2)
            Print_List_Text(s, formula, MULTIPLY_SIGN, MULTIPLY_SIGN);
        else
            Print_List_Text(s, formula, MULTIPLY_SIGN, MULTIPLY_SIGN, MULTIPLY_SIGN);
        Print_List_Text(s, " = %.2lf kN", F_w * 0.001);
    }
    // Compared with F_T_Rd as left by the steps before, so the welds count only if they are weaker
    // than the flange, the bolts and any beam flange limit. On a tie F_T_Rd keeps its value and
    // the welds are reported as not governing.
    if (F_w < t->F_T_Rd) {
        if (full) {
            Print_List_Text(s, ",  a = %.1lf mm,  l╬\\" "eff╬r = %.1lf mm", a, l);
            Print_List_Text(s, "\n%sGesamttragfähigkeit des T-Stummelflanschs:  F╬\\T,Rd╬r = F╬\\T,w,Rd╬r = %.2lf kN %s\n",
                            LINE_LEAD, F_w * 0.001, Warning_Mark_Markup());
        }
        t->F_T_Rd = F_w;
    } else if (full) {
        Print_List_Text(s, "  (" G_GE " %.2lf kN, nicht maßgebend)\n", t->F_T_Rd * 0.001);
    }
}

/* Proof with the design forces of the rows; non-0 when F_T,Rd came out
   negative and nothing can be determined. */
static int _Proof(const TStubSetup* u, const TStubDimensions* d, int* failed)
{
    TStub* t = u->t;
    PrintStream* s = u->s;
    const int detail = u->detail, four = u->four, kind = d->kind, k = d->k, n_b = d->n_b;

    // Applies to a two-bolt row in the extension where one bolt is to be proved alone. The force
    // then counts one bolt per row, and the resistance is halved further down to match.
    const int one_bolt = !four && kind == TSTUB_EXTENSION && t->one_bolt_in_extension;
    const int k_Ed = one_bolt ? 1 : k;
    // Keeps the loop inside F_t_Ed, whatever number of rows was entered. A count below 1 still
    // reads the first entry.
    const int rows = n_b < 1 ? 1 : (n_b > TSTUB_MAX_ROWS ? TSTUB_MAX_ROWS : n_b);
    double sum = 0;
    for (int i = 0; i < rows; i++)
        sum += t->F_t_Ed[i];
    // F_t_Ed is a force per bolt: two rows with 80 and 60 kN and two bolts each give 2·140 = 280
    // kN.
    const double F_T_Ed = k_Ed * sum;
    // Tested before the division, so that a negative resistance cannot turn into a negative
    // utilisation. The caller answers the 1 with _Not_Determinable.
    if (t->F_T_Rd < -0.001) {
        if (s)
            Print_List_Text(s, "%s╬HFehler╬r: F╬\\T,Rd╬r < 0 %s\n", LINE_LEAD, Error_Mark_Markup());
        return 1;
    }
    const double base = s ? Get_Paragraph_Indent() : 0;
    // A resistance of practically zero cannot be divided by. No proof is made, U keeps the 0 set
    // at the start and failed is left untouched.
    if (t->F_T_Rd < 0.001) {
        if (s)
            Print_List_Text(s, "%sF╬\\T,Rd╬r = 0  " G_ARROW "  Nachweis wird nicht geführt %s\n", LINE_LEAD,
                            Warning_Mark_Markup());
    } else {
        const double R = one_bolt ? 0.5 * t->F_T_Rd : t->F_T_Rd;
        // 280 kN against 301.2 kN gives U = 0.930. With one_bolt both force and resistance are
        // half of the two-bolt values, so U is the same and just the printed figures differ.
        const double U = F_T_Ed / R;
        t->U = U;
        if (U > 1.0) {
            // An exceeded resistance is reported twice: as a flag for owners that read the T-stub,
            // and through failed for the return value and the summary.
            t->result_flags |= TSTUB_NOT_DETERMINABLE;
            *failed = 1;
        }
        if (s) {
            if (detail >= 1) {
                Print_List_Text(s, "%s╬HNachweis%s\n", LINE_LEAD, one_bolt ? " für nur eine Schraube im Überstand" : "");
                // Indents the proof lines below their heading by 0.3; the saved base is restored
                // after the last of them.
                Set_Paragraph_Indent(base + 0.3);
            }
            Print_List_Text(s, "%sF╬\\T,Ed╬r = ", LINE_LEAD);
            if (detail >= 1)
                Print_List_Text(s, "%d%s%sF╬\\t,Ed╬r = ", k_Ed, MULTIPLY_SIGN, rows > 1 ? G_SUM : "");
            Print_List_Text(s, "%.1lf kN", F_T_Ed * 0.001);
            Print_List_Text(s, "  %s  F╬\\T,Rd╬r", Relation_Sign_LE((float)U, 1.0f));
            if (one_bolt)
                Print_List_Text(s, "/%d", 2);
            Print_List_Text(s, " = %.2lf kN  " G_ARROW "  Ausnutzung U = %.3lf  %s  1", R * 0.001, U,
                            Relation_Sign_LE((float)U, 1.0f));
            Print_List_Text(s, "  %s\n", U > 1.0 ? Not_Ok_Markup() : Ok_Markup());
            if (detail >= 1)
                Set_Paragraph_Indent(base);
        }
    }
    return 0;
}

int Compute_TStub_Tension_Resistance(TStub* t, PrintStream* s, int detail, int quit_flag)
{
    // Returns 0 when the resistance was found and no utilisation exceeds 1, otherwise 1. A null
    // T-stub also yields 1 and touches nothing.
    if (!t)
        return 1;
    TStubSetup u = TStubSetup();
    u.t = t;
    u.s = s;
    u.detail = detail;
    u.full = s && detail >= 1;
    u.t_f = t->flange.t;
    u.four = t->bolts_per_row == 4;

    /* clamped thickness for the bolt elongation length */
    u.t_c = u.t_f + (TStub_Connected_Given(t->t_connected) ? t->t_connected : u.t_f);
    if (!u.four && t->backing_plates)
        u.t_c += t->t_bp;
    // An L-stub is halved only when the lengths were entered directly or the stub is the
    // extension; in other cases the l_stub switch on the T-stub has no effect.
    u.l_stub = t->l_stub && (t->lengths_given || t->element_kind == TSTUB_EXTENSION);

    // All results are cleared before the first check, so an early exit does not leave values from
    // a previous run behind.
    t->result_flags = 0;
    t->F_T_Rd = 0;
    t->l_eff = 0;
    t->psi_F = 0;
    t->U = 0;

    // Taken before the heading shifts the indent, since every exit below has to restore this
    // value.
    const double indent = Get_Paragraph_Indent();
    if (Check_TStub_Dimensions(t, s, 0, 1))
        return _Not_Determinable(t, s, detail, quit_flag, indent);

    if (s && detail >= 1) {
        if (detail == 1)
            Print_List_Text(s, "%s%s%s%s", LINE_LEAD, "", "Grenzzugkraft des T-Stummelflanschs", ":");
        else
            Print_List_Text(s, "%s%s%s", LINE_LEAD, "╬H", "Grenzzugkraft des T-Stummelflanschs");
        Print_List_Text(s, "\n");
        Set_Paragraph_Indent(indent + 0.3);
    }

    // The records are value-initialised, so whatever a step leaves out reads as 0. The later steps
    // rely on this, for example for the weights when _Four_Bolt_Weights does not run.
    TStubDimensions d = TStubDimensions();
    if (_Take_Dimensions(&u, &d))
        return _Not_Determinable(t, s, detail, quit_flag, indent);

    TStubLevers lv = TStubLevers();
    TStubMoments mo = TStubMoments();
    TStubBoltTension b = TStubBoltTension();
    TStubWeights wt = TStubWeights();
    TStubModes r = TStubModes();
    _Lever_Arms(&u, &d, &lv);
    _Flange_Moments(&u, &d, &lv, &mo);
    _Bolt_Resistance(&u, &d, &b);
    const int prying = _Prying(&u, &d);
    // Exactly one of the three sets of mode formulas runs. Model 1 is tested after prying, which
    // is always 1 for rows of four, so its own formulas are never bypassed.
    if (!prying) {
        _Modes_Without_Prying(&u, &d, &mo, &b, &r);
    } else if (lv.model1_inner) {
        _Four_Bolt_Weights(&u, &d, &lv, &wt);
        _Modes_Four_Bolt_Model_1(&u, &d, &lv, &mo, &b, &wt, &r);
    } else {
        _Mode_1_With_Prying(&u, &d, &lv, &mo, &r);
        _Mode_2_With_Prying(&u, &d, &lv, &mo, &b, &r);
        _Mode_3_With_Prying(&u, &d, &lv, &mo, &b, &r);
    }
    // Must come before the beam flange and weld steps: it sets the t->F_T_Rd that they lower and
    // the t->l_eff from which they take their lengths.
    _Governing_Resistance(&u, &d, prying, &r);
    if (u.four && d.model == 1 && (d.kind == TSTUB_END_PLATE || d.kind == TSTUB_EXTENSION))
        _Beam_Flange_Limit(&u, &d, &wt);
    /* the owner's check says a weld switched on without its throat */
    if (Weld_Check_Runs(!t->welds_ignored, t->a_st))
        _Web_Welds(&u, &d);

    int failed = 0;
    // Without design forces there is no proof, so a negative resistance has to be caught
    // separately in the other branch. In both cases U becomes -1.
    if (t->forces_given) {
        if (_Proof(&u, &d, &failed))
            return _Not_Determinable(t, s, detail, quit_flag, indent);
    } else if (t->F_T_Rd < -0.001) {
        return _Not_Determinable(t, s, detail, quit_flag, indent);
    }

    // The normal exit restores the indent itself, before the summary, so that the verdict lines up
    // with the caller's text.
    Set_Paragraph_Indent(indent);
    _Print_Summary(t, s, detail, failed);
    return failed;
}

void Print_Four_Bolt_Row_Basis(int model, int joint_type, PrintStream* s, int detail)
{
    if (!s)
        return;
    static const double TAB[1] = { 12.0 };
    Set_Paragraph_Tabs(2, nullptr, TAB, 1);
    const char* lead = "";
    // For any other joint type the heading and its tab are omitted, lead stays empty, and the
    // basis of the design is printed at the left edge.
    if (joint_type == 1 || joint_type == 0) {
        Print_List_Text(s, "%s%s", LINE_LEAD, joint_type == 1 ? "IH2-Anschluss: " : "IH4-Anschluss: ");
        if (detail >= 2)
            Print_List_Text(s, "%s", joint_type == 1
                                     ? "╬tStirnblechverbindung ohne Überstand mit vier Schrauben in einer Schraubenreihe mit Zugbelastung"
                                     : "╬tStirnblechverbindung mit Überstand mit je vier Schrauben in zwei Schraubenreihen mit Zugbelastung");
        Print_List_Text(s, "\n");
        lead = "╬t";
    }
    Print_List_Text(s, "%s%sVerbindungen mit 4 Schrauben je Schraubenreihe werden im EC 3-1-8 ╬_nicht╬r behandelt.\n",
                    LINE_LEAD, lead);
    Print_List_Text(s, "%sDie Bemessung erfolgt nach ", LINE_LEAD);
    static const char* const SOURCES[3] = {
        "dem Schlussbericht eines Forschungsvorhabens zu Stirnblechverbindungen mit vier Schrauben je Reihe",
        "einer Dissertation zu Stirnblechverbindungen mit vier Schrauben in einer Reihe",
        "einem Bemessungshandbuch zum Eurocode 3 für Anschlüsse mit vier Schrauben je Reihe",
    };
    // Guards the array index; an unknown model leaves the sentence without a source but still
    // closed by the full stop.
    if (model >= 0 && model <= 2)
        Print_List_Text(s, "%s", SOURCES[model]);
    Print_List_Text(s, ".\n");
    Add_Paragraph_Space(0.3);
}
