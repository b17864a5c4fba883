/* Tension resistance of the equivalent T-stub, EN 1993-1-8 6.2.4 and
   Table 6.2: plastic moments, bolt resistance, prying, failure modes 1 to 3,
   L-stub halving, the welds of the T-stub web and the utilisation. Rows of
   four bolts (not treated by EN 1993-1-8) follow the model chosen in
   four_bolt_method; their formulas sit beside the two-bolt ones below.
   Forces in N (printed in kN), moments in N·mm (printed in kNm). */
#include "stahl_ec3/komponenten/tstub.h"

#include "fasteners/fastener_services.h"
#include "fasteners/weld_connection.h"
#include "stahl_ec3/verdict.h"

#include <cmath>

/* Symbols of the print font: Σ, γ, ≤, arrow, ψ, ρ, exponent 3. */
#define SUM "\xB2"
#define GAMMA "\xC0"
#define LE "\xF3"
#define GE "\xF2"
#define ARROW "\x88"
#define PSI "\xBD"
#define RHO "\xCB"
#define CUBE "\xFA"

static double _Min(double a, double b)
{
    return a < b ? a : b;
}

/* Plastic moment 0.25·Σl_eff·t²·f/γ. */
static double _Plastic_Moment(double l_eff, double t, double f, double gamma)
{
    return 0.25 * l_eff * t * t * f / gamma;
}

/* Moment lines of the flange ("f", "pl") or of the stiffener ("st"):
   one line when both lengths agree, else one per mode. */
static void _Print_Moments(PrintStream* s, int detail, int stiffener, double l1, double l2, double M1, double M2,
                           double t, double f, double gamma, int ultimate)
{
    if (!s || detail < 1)
        return;
    const char* t_sym = stiffener ? "t\xCE\\st\xCEr" : "t\xCE\\" "f\xCEr";
    const char* f_sym = ultimate ? (stiffener ? "f\xCE\\u,st\xCEr" : "f\xCE\\u\xCEr")
                                 : (stiffener ? "f\xCE\\y,st\xCEr" : "f\xCE\\y\xCEr");
    const char* g_sym = ultimate ? GAMMA "\xCE\\M2\xCEr" : GAMMA "\xCE\\M0\xCEr";
    const char* M_one = stiffener ? "M\xCE\\pl,st,Rd\xCEr" : "M\xCE\\pl,Rd\xCEr";
    const char* M_1 = stiffener ? "M\xCE\\pl,st,1,Rd\xCEr" : "M\xCE\\pl,1,Rd\xCEr";
    const char* M_2 = stiffener ? "M\xCE\\pl,st,2,Rd\xCEr" : "M\xCE\\pl,2,Rd\xCEr";
    if (fabs(l1 - l2) < 0.001) {
        Print_List_Text(s, "%sfür Modus 1+2:  %s = (0.25%s" SUM "l\xCE\\" "eff\xCEr%s%s\xCE/2\xCEr%s%s) / %s = %.2lf kNm",
                        LINE_LEAD, M_one, MULTIPLY_SIGN, MULTIPLY_SIGN, t_sym, MULTIPLY_SIGN, f_sym, g_sym, M1 * 1e-6);
    } else {
        Print_List_Text(s, "%sfür Modus 1:  %s = (0.25%s" SUM "l\xCE\\" "eff,1\xCEr%s%s\xCE/2\xCEr%s%s) / %s = %.2lf kNm",
                        LINE_LEAD, M_1, MULTIPLY_SIGN, MULTIPLY_SIGN, t_sym, MULTIPLY_SIGN, f_sym, g_sym, M1 * 1e-6);
    }
    if (detail >= 2)
        Print_List_Text(s, ",  %s = %.1lf mm,  %s = %.1lf N/mm²,  %s = %.2lf", t_sym, t, f_sym, f, g_sym, gamma);
    Print_List_Text(s, "\n");
    if (fabs(l1 - l2) >= 0.001)
        Print_List_Text(s, "%sfür Modus 2:  %s = (0.25%s" SUM "l\xCE\\" "eff,2\xCEr%s%s\xCE/2\xCEr%s%s) / %s = %.2lf kNm\n",
                        LINE_LEAD, M_2, MULTIPLY_SIGN, MULTIPLY_SIGN, t_sym, MULTIPLY_SIGN, f_sym, g_sym, M2 * 1e-6);
}

static void _Print_Method_Line(PrintStream* s, int detail, int alternative)
{
    if (s && detail >= 1)
        Print_List_Text(s, "%sBerechnung mit dem %sVerfahren\n", LINE_LEAD, alternative ? "alternativen " : "Standard-");
}

/* Closing summary of a stand-alone check with design forces. */
static void _Print_Summary(const TStub* t, PrintStream* s, int detail, int failed)
{
    if (!s || !t->forces_given || !t->summary)
        return;
    const double U = t->U;
    const int not_ok = failed || U > 1.0 || U < -0.001;
    if (detail >= 1) {
        if (U > 0.001 && U < 999.999) {
            Add_Paragraph_Space(0.3);
            Print_List_Text(s, "%s", LINE_LEAD);
            if (detail >= 2)
                Print_List_Text(s, "\xCEH");
            Print_List_Text(s, "maximale Ausnutzung U\xCE\\max\xCEr");
            if (detail >= 2)
                Print_List_Text(s, "\xCEH");
            Print_List_Text(s, " = %.3lf  %s  1  %s\n", U, Relation_Sign_LE((float)U, 1.0f),
                            U > 1.0 ? Not_Ok_Markup() : Ok_Markup());
        }
        Add_Paragraph_Space(0.3);
        Print_List_Text(s, "%s\xCE" "B%s\n", LINE_LEAD, not_ok ? Capacity_Not_Ensured_Text() : Proof_Ok_Text());
    } else if (not_ok) {
        Print_List_Text(s, "%s\xCE" "B%s\n", LINE_LEAD, Capacity_Not_Ensured_Text());
    }
    Print_EC3_Notice(s);
}

/* The T-stub gives up: bit 0, U = -1; the owners write their own failure
   line, a stand-alone check gets the summary. */
static int _Not_Determinable(TStub* t, PrintStream* s, int detail, int quit_flag, double indent)
{
    t->result_flags |= TSTUB_NOT_DETERMINABLE;
    t->U = -1;
    Set_Paragraph_Indent(indent);
    if (!quit_flag)
        _Print_Summary(t, s, detail, 1);
    return 1;
}

int Compute_TStub_Tension_Resistance(TStub* t, PrintStream* s, int detail, int quit_flag)
{
    if (!t)
        return 1;
    const double t_f = t->flange.t;
    const int four = t->bolts_per_row == 4;

    /* clamped thickness for the bolt elongation length */
    double t_c = t_f + (t->t_connected > 0.1 ? t->t_connected : t_f);
    if (!four && t->backing_plates)
        t_c += t->t_bp;
    const int l_stub = t->l_stub && (t->lengths_given || t->element_kind == TSTUB_EXTENSION);

    t->result_flags = 0;
    t->F_T_Rd = 0;
    t->l_eff = 0;
    t->psi_F = 0;
    t->U = 0;

    const double indent = Get_Paragraph_Indent();
    if (Check_TStub_Dimensions(t, s, REFRESH_MODE ? 0 : 1, 1))
        return _Not_Determinable(t, s, detail, quit_flag, indent);

    if (s && detail >= 1) {
        if (detail == 1)
            Print_List_Text(s, "%s%s%s%s", LINE_LEAD, "", "Grenzzugkraft des T-Stummelflanschs", ":");
        else
            Print_List_Text(s, "%s%s%s", LINE_LEAD, "\xCEH", "Grenzzugkraft des T-Stummelflanschs");
        Print_List_Text(s, "\n");
        Set_Paragraph_Indent(indent + 0.3);
    }

    const int kind = t->element_kind;
    const int model = t->four_bolt_method;
    const double l1 = t->sum_leff_1, l2 = t->sum_leff_2;
    const double m = t->m_res, e_min = t->e_min;
    const int n_b = t->rows;
    const int k = four ? 4 : 2;
    const PartialFactors* pf = t->partial_factors;
    const double gamma_M0 = pf ? pf->annex.gamma_M0 : 0;
    const double gamma_M2 = pf ? pf->annex.gamma_M2 : 0;
    const double gamma_M7 = pf ? pf->annex.gamma_M7 : 0;
    const double f = t->ultimate ? t->flange.material.f_u : t->flange.material.f_y;
    const double gamma = t->ultimate ? gamma_M2 : gamma_M0;

    /* a missing partial factor would divide by zero: nothing can be determined */
    if (l1 < 0.001 || l2 < 0.001 || e_min < 0.001 || m < 0.001 || gamma < 0.001)
        return _Not_Determinable(t, s, detail, quit_flag, indent);

    /* rows of four bolts between the flanges: n runs to the outer bolt */
    const int four_inner = four && kind != TSTUB_EXTENSION;
    const int model1_inner = four_inner && model == 1;
    double n = 0, n_1 = 0, n_2 = 0, n_s = 0, m_s = 0;
    if (!four_inner) {
        n = _Min(e_min, 1.25 * m);
        if (s && detail >= 2)
            Print_List_Text(s, "%sn = min(e\xCE\\min\xCEr,1.25%sm) = %.1lf mm,  e\xCE\\min\xCEr = %.1lf mm,  m = %.1lf mm\n",
                            LINE_LEAD, MULTIPLY_SIGN, n, e_min, m);
    } else if (model1_inner) {
        n = 1.25 * m;
        if (t->m2 > 0.001) {
            m_s = t->m2;
            n_s = 1.25 * m_s;
        }
        if (s && detail >= 2) {
            Print_List_Text(s, "%sn = 1.25%sm = %.1lf mm,  m = %.1lf mm\n", LINE_LEAD, MULTIPLY_SIGN, n, m);
            Print_List_Text(s, "%sn\xCE\\s\xCEr = 1.25%sm\xCE\\s\xCEr = %.1lf mm,  m\xCE\\s\xCEr = m\xCE\\" "2\xCEr = %.1lf mm\n",
                            LINE_LEAD, MULTIPLY_SIGN, n_s, m_s);
        }
    } else {
        n = _Min(t->w2 + e_min, 1.25 * m);
        n_1 = t->w2;
        n_2 = _Min(e_min, 1.25 * m + n_1);
        if (s && detail >= 2) {
            Print_List_Text(s, "%sm = %.1lf mm,  n = min(w+e\xCE\\min\xCEr,1.25%sm) = %.1lf mm\n", LINE_LEAD, m,
                            MULTIPLY_SIGN, n);
            Print_List_Text(s, "%sn\xCE\\" "1\xCEr = w = %.1lf mm,  n\xCE\\" "2\xCEr = min(e\xCE\\min\xCEr,1.25%sm+n\xCE\\" "1\xCEr) = %.1lf mm,  e\xCE\\min\xCEr = %.1lf mm\n",
                            LINE_LEAD, n_1, MULTIPLY_SIGN, n_2, e_min);
        }
    }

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
        M_bp = _Plastic_Moment(l1, t->t_bp, f, gamma);
        if (s && detail >= 1) {
            const char* f_sym = t->ultimate ? "f\xCE\\u\xCEr" : "f\xCE\\y\xCEr";
            const char* g_sym = t->ultimate ? GAMMA "\xCE\\M2\xCEr" : GAMMA "\xCE\\M0\xCEr";
            Print_List_Text(s, "%sFlanschverstärkung:  M\xCE\\" "bp,Rd\xCEr = (0.25%s" SUM "l\xCE\\" "eff,1\xCEr%st\xCE\\" "bp\xCEr\xCE/2\xCEr%s%s) / %s = %.2lf kNm",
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
        const double f_st = t->ultimate ? t->second_plate.material.f_u : t->second_plate.material.f_y;
        M_st_1 = _Plastic_Moment(l1, t->second_plate.t, f_st, gamma);
        M_st_2 = _Plastic_Moment(l2, t->second_plate.t, f_st, gamma);
        _Print_Moments(s, detail, 1, l1, l2, M_st_1, M_st_2, t->second_plate.t, f_st, gamma, t->ultimate);
    }

    /* bolts */
    if (s && detail >= 2) {
        Print_List_Text(s, "%sBemessungswert der Zugtragfähigkeit:\n", LINE_LEAD);
        Print_List_Text(s, "%sZugtragfähigkeit einer Schraube:  ", LINE_LEAD);
    } else if (s && detail == 1) {
        Print_List_Text(s, "%s", LINE_LEAD);
    }
    const double F_t_Rd = Calc_Bolt_Tension_Resistance(&t->bolts, t->ultimate, gamma_M2, gamma_M7,
                                                       detail >= 1 ? s : nullptr, detail);
    if (s && detail >= 1)
        Print_List_Text(s, "\n");
    const double sum_F_t_Rd = k * n_b * F_t_Rd;
    if (s && detail >= 1) {
        Print_List_Text(s, "%sfür Modus 3:  " SUM "F\xCE\\t,Rd\xCEr = %d%sn\xCE\\" "b\xCEr%sF\xCE\\t,Rd\xCEr = %.2lf kN", LINE_LEAD,
                        k, MULTIPLY_SIGN, MULTIPLY_SIGN, sum_F_t_Rd * 0.001);
        if (detail >= 2)
            Print_List_Text(s, ",  n\xCE\\" "b\xCEr = %d", n_b);
        Print_List_Text(s, "\n");
    }

    /* prying */
    int prying = 1;
    if (t->bolts.preloaded) {
        if (s && detail >= 1)
            Print_List_Text(s, "%sAbstützkräfte treten bei vorgespannten Schrauben immer auf !\n", LINE_LEAD);
        _Print_Method_Line(s, detail, t->alternative_method);
    } else if (four) {
        if (s && detail >= 1)
            Print_List_Text(s, "%sAbstützkräfte treten immer auf !\n", LINE_LEAD);
        _Print_Method_Line(s, detail, t->alternative_method);
    } else {
        const double L_b = Calc_Bolt_Elongation_Length(&t->bolts, t_c, nullptr, 0);
        const double L_b_lim = 8.8 * m * m * m * t->bolts.A_s * n_b / (l1 * t_f * t_f * t_f);
        if (s && detail >= 2)
            Print_List_Text(s, "%sGrenzdehnlänge L\xCE\\" "b\xCEr\xCE/*\xCEr = (8.8%sm\xCE/3\xCEr%sA\xCE\\s\xCEr%sn\xCE\\" "b\xCEr) / (" SUM "l\xCE\\" "eff,1\xCEr%st\xCE\\" "f\xCEr\xCE/3\xCEr) = %.1lf mm,  n\xCE\\" "b\xCEr = %d\n",
                            LINE_LEAD, MULTIPLY_SIGN, MULTIPLY_SIGN, MULTIPLY_SIGN, MULTIPLY_SIGN, L_b_lim, n_b);
        prying = L_b <= L_b_lim;
        if (s && detail >= 1) {
            if (prying)
                Print_List_Text(s, "%sL\xCE\\" "b\xCEr = %.1lf mm " LE " %.1lf mm = L\xCE\\" "b\xCEr\xCE/*\xCEr  " ARROW "  Abstützkräfte können auftreten !\n",
                                LINE_LEAD, L_b, L_b_lim);
            else
                Print_List_Text(s, "%s" "L\xCE\\" "b\xCEr = %.1lf mm > %.1lf mm = L\xCE\\" "b\xCEr\xCE/*\xCEr  " ARROW "  " "keine Abstützkräfte !\n",
                                LINE_LEAD, L_b, L_b_lim);
        }
    }

    double F_T_1 = 0, F_T_2 = 0, F_T_3 = 0, F_T_4 = 0, F_T_Rd = 0;
    double psi_S_row = 0;               /* web share of a model-1 row */
    const int full = s && detail >= 1;
    if (!prying) {
        F_T_1 = 2 * M_pl_1 / m;
        F_T_3 = sum_F_t_Rd;
        if (full) {
            Print_List_Text(s, "%sModus 1 und 2: Vollständiges Fließen des T-Stummelflanschs ggf. gleichzeitig mit Schraubenversagen\n",
                            LINE_LEAD);
            Print_List_Text(s, "%sF\xCE\\T,1-2,Rd\xCEr = (2%sM\xCE\\pl,1,Rd\xCEr) / m = %.2lf kN\n", LINE_LEAD, MULTIPLY_SIGN,
                            F_T_1 * 0.001);
            Print_List_Text(s, "%sModus 3: Schraubenversagen\n", LINE_LEAD);
            Print_List_Text(s, "%sF\xCE\\T,3,Rd\xCEr = " SUM "F\xCE\\t,Rd\xCEr = %.2lf kN\n", LINE_LEAD, F_T_3 * 0.001);
        }
        F_T_Rd = _Min(F_T_1, F_T_3);
        F_T_2 = F_T_1;
    } else if (model1_inner) {
        /* four-bolt model 1: flange part towards the stiffener, web part towards the web */
        double psi_F = 0, psi_S = 0, rho_Fi = 0, rho_Fa = 0;
        const double w2 = t->w2;
        if (w2 >= 0.001 && m_s >= 0.001) {
            const double l_1 = m_s, l_3 = m + w2, l_4 = m;
            const double inv_F = 2 / (l_1 * l_1 * l_1);
            const double inv_S = 1 / (l_3 * l_3 * l_3) + 1 / (l_4 * l_4 * l_4);
            psi_F = inv_F / (inv_F + inv_S);
            psi_S = inv_S / (inv_F + inv_S);
        }
        const double w1 = t->b_p - 2 * (w2 + t->e);
        if (t->b_st >= 0.001 && w1 >= 0.001 && (psi_F > 0 || psi_S > 0)) {
            rho_Fi = (w1 + w2) / t->b_st;
            rho_Fa = 1 - rho_Fi;
        }
        if (s && detail >= 2) {
            static const double TABS[2] = { 6.0, 9.0 };
            Set_Paragraph_Tabs(2, nullptr, TABS, 2);
            Print_List_Text(s, "%sGewichtungsfaktoren für den \xCEtFlanschteil \xCEt" PSI "\xCE\\" "F\xCEr = (1/l\xCE\\" "1\xCEr" CUBE "+1/l\xCE\\" "2\xCEr" CUBE ") / (1/" SUM "l\xCE\\i\xCEr" CUBE ") = %.3lf\n",
                            LINE_LEAD, psi_F);
            Print_List_Text(s, "%s\xCEtStegteil \xCEt" PSI "\xCE\\S\xCEr = (1/l\xCE\\" "3\xCEr" CUBE "+1/l\xCE\\" "4\xCEr" CUBE ") / (1/" SUM "l\xCE\\i\xCEr" CUBE ") = %.3lf\n",
                            LINE_LEAD, psi_S);
            Print_List_Text(s, "%sGewichtungsfaktoren für den \xCEtinneren Bereich \xCEt" RHO "\xCE\\" "Fi\xCEr = (w\xCE\\" "1\xCEr+w\xCE\\" "2\xCEr) / b\xCE\\st\xCEr = %.3lf\n",
                            LINE_LEAD, rho_Fi);
            Print_List_Text(s, "%s\xCEtäußeren Bereich \xCEt" RHO "\xCE\\" "Fa\xCEr = (1 - " RHO "\xCE\\" "Fi\xCEr) = %.3lf\n", LINE_LEAD, rho_Fa);
            Print_List_Text(s, "%s  mit  l\xCE\\" "1\xCEr = l\xCE\\" "2\xCEr = m\xCE\\s\xCEr = %.1lf mm,  l\xCE\\" "3\xCEr = m+w = %.1lf mm,  l\xCE\\" "4\xCEr = m = %.1lf mm,  w\xCE\\" "1\xCEr = %.1lf mm,  w\xCE\\" "2\xCEr = %.1lf mm,  b\xCE\\st\xCEr = %.1lf mm\n",
                            LINE_LEAD, m_s, m + w2, m, w1, w2, t->b_st);
            Set_Paragraph_Tabs(2, nullptr, TABS, 0);
        }

        double F_1_F = 0, F_1_S = 0;
        if (!t->alternative_method) {
            F_1_F = m_s >= 0.001 ? (st_moments ? (2 * M_pl_1 + 2 * _Min(M_pl_1, M_st_1)) : 4 * M_pl_1) * psi_F / m_s : 0;
            F_1_S = 4 * M_pl_1 * psi_S / m;
        } else {
            const double d0 = t->bolts.d + t->bolts.clearance;
            const double e_x = d0 / 4 + (t->bolts.s + t->bolts.e) / 8;
            if (s && detail >= 2)
                Print_List_Text(s, "%sExzentrizität e' = d\xCE\\" "0\xCEr/4 + (d\xCE\\s\xCEr+d\xCE\\" "e\xCEr)/8 = %.1lf mm\n", LINE_LEAD, e_x);
            if (n_s >= 0.001)
                F_1_F = M_pl_1 * psi_F * (4 - e_x / n_s) / (m_s - (m_s + n_s) * e_x / (2 * n_s));
            F_1_S = M_pl_1 * psi_S * (4 - e_x / n) / (m - (m + n) * e_x / (2 * n));
        }
        F_T_1 = F_1_F + F_1_S;

        const double M_2 = st_moments ? _Min(M_pl_2, M_st_2) : M_pl_2;
        const double F_2_F = (m_s + n_s) >= 0.001 ? (2 * M_2 * rho_Fa * psi_F + 2 * n_s * F_t_Rd) / (m_s + n_s) : 0;
        const double F_2_S = (2 * M_pl_2 * (rho_Fi * psi_F + psi_S) + 2 * n * F_t_Rd) / (m + n);
        F_T_2 = F_2_F + F_2_S;
        F_T_3 = sum_F_t_Rd;

        if (full) {
            Print_List_Text(s, "%sModus 1: Vollständiges Fließen des T-Stummelflanschs\n", LINE_LEAD);
            if (!t->alternative_method) {
                if (st_moments)
                    Print_List_Text(s, "%sin Flanschrichtung \xCEtF\xCE\\T,1,F,Rd\xCEr = (2%sM\xCE\\pl,1,Rd\xCEr+2%smin(M\xCE\\pl,1,Rd\xCEr,M\xCE\\pl,st,1,Rd\xCEr))%s" PSI "\xCE\\" "F\xCEr / m\xCE\\s\xCEr = %.2lf kN\n",
                                    LINE_LEAD, MULTIPLY_SIGN, MULTIPLY_SIGN, MULTIPLY_SIGN, F_1_F * 0.001);
                else
                    Print_List_Text(s, "%sin Flanschrichtung \xCEtF\xCE\\T,1,F,Rd\xCEr = (4%sM\xCE\\pl,1,Rd\xCEr%s" PSI "\xCE\\" "F\xCEr) / m\xCE\\s\xCEr = %.2lf kN\n",
                                    LINE_LEAD, MULTIPLY_SIGN, MULTIPLY_SIGN, F_1_F * 0.001);
                Print_List_Text(s, "%sin Stegrichtung \xCEtF\xCE\\T,1,S,Rd\xCEr = (4%sM\xCE\\pl,1,Rd\xCEr%s" PSI "\xCE\\S\xCEr) / m = %.2lf kN\n",
                                LINE_LEAD, MULTIPLY_SIGN, MULTIPLY_SIGN, F_1_S * 0.001);
            } else {
                Print_List_Text(s, "%sin Flanschrichtung \xCEtF\xCE\\T,1,F,Rd\xCEr = M\xCE\\pl,1,Rd\xCEr%s" PSI "\xCE\\" "F\xCEr%s(4-e'/n\xCE\\s\xCEr) / (m\xCE\\s\xCEr-(m\xCE\\s\xCEr+n\xCE\\s\xCEr)%se'/(2%sn\xCE\\s\xCEr)) = %.2lf kN\n",
                                LINE_LEAD, MULTIPLY_SIGN, MULTIPLY_SIGN, MULTIPLY_SIGN, MULTIPLY_SIGN, F_1_F * 0.001);
                Print_List_Text(s, "%sin Stegrichtung \xCEtF\xCE\\T,1,S,Rd\xCEr = M\xCE\\pl,1,Rd\xCEr%s" PSI "\xCE\\S\xCEr%s(4-e'/n) / (m-(m+n)%se'/(2%sn)) = %.2lf kN\n",
                                LINE_LEAD, MULTIPLY_SIGN, MULTIPLY_SIGN, MULTIPLY_SIGN, MULTIPLY_SIGN, F_1_S * 0.001);
            }
            Print_List_Text(s, "%sF\xCE\\T,1,Rd\xCEr = F\xCE\\T,1,F,Rd\xCEr + F\xCE\\T,1,S,Rd\xCEr = %.2lf kN\n", LINE_LEAD, F_T_1 * 0.001);
            Print_List_Text(s, "%sModus 2: Schraubenversagen gleichzeitig mit Fließen des T-Stummelflanschs\n", LINE_LEAD);
            Print_List_Text(s, "%sin Flanschrichtung \xCEtF\xCE\\T,2,F,Rd\xCEr = (2%s%s%s" RHO "\xCE\\" "Fa\xCEr%s" PSI "\xCE\\" "F\xCEr + 2%sn\xCE\\s\xCEr%sF\xCE\\t,Rd\xCEr) / (m\xCE\\s\xCEr+n\xCE\\s\xCEr) = %.2lf kN\n",
                            LINE_LEAD, MULTIPLY_SIGN,
                            st_moments ? "min(M\xCE\\pl,2,Rd\xCEr,M\xCE\\pl,st,2,Rd\xCEr)" : "M\xCE\\pl,2,Rd\xCEr",
                            MULTIPLY_SIGN, MULTIPLY_SIGN, MULTIPLY_SIGN, MULTIPLY_SIGN, F_2_F * 0.001);
            Print_List_Text(s, "%sin Stegrichtung \xCEtF\xCE\\T,2,S,Rd\xCEr = (2%sM\xCE\\pl,2,Rd\xCEr%s(" RHO "\xCE\\" "Fi\xCEr%s" PSI "\xCE\\" "F\xCEr+" PSI "\xCE\\S\xCEr) + 2%sn%sF\xCE\\t,Rd\xCEr) / (m+n) = %.2lf kN\n",
                            LINE_LEAD, MULTIPLY_SIGN, MULTIPLY_SIGN, MULTIPLY_SIGN, MULTIPLY_SIGN, MULTIPLY_SIGN,
                            F_2_S * 0.001);
            Print_List_Text(s, "%sF\xCE\\T,2,Rd\xCEr = F\xCE\\T,2,F,Rd\xCEr + F\xCE\\T,2,S,Rd\xCEr = %.2lf kN\n", LINE_LEAD, F_T_2 * 0.001);
            Print_List_Text(s, "%sModus 3: Schraubenversagen\n", LINE_LEAD);
            Print_List_Text(s, "%sF\xCE\\T,3,Rd\xCEr = " SUM "F\xCE\\t,Rd\xCEr = %.2lf kN\n", LINE_LEAD, F_T_3 * 0.001);
        }
        t->psi_F = psi_F;
        psi_S_row = psi_S;
        F_T_Rd = _Min(_Min(F_T_1, F_T_2), F_T_3);
    } else {
        /* mode 1: standard or alternative method; four bolts take the nut's
           width across corners as d_w */
        if (!t->alternative_method) {
            F_T_1 = backing ? (4 * M_pl_1 + 2 * M_bp) / m : 4 * M_pl_1 / m;
        } else {
            const double d_w = four ? t->bolts.e : t->bolts.washer_d;
            const double e_w = d_w / 4;
            if (s && detail >= 2)
                Print_List_Text(s, "%smaßgebender Durchmesser der Schraube d\xCE\\w\xCEr = d\xCE\\%s\xCEr = %.2lf mm  " ARROW "  e\xCE\\w\xCEr = d\xCE\\w\xCEr/4 = %.1lf mm\n",
                                LINE_LEAD, four ? "e" : "p", d_w, e_w);
            const double denominator = 2 * m * n - e_w * (m + n);
            F_T_1 = backing ? ((8 * n - 2 * e_w) * M_pl_1 + 4 * n * M_bp) / denominator
                            : (8 * n - 2 * e_w) * M_pl_1 / denominator;
        }
        if (full) {
            Print_List_Text(s, "%sModus 1: Vollständiges Fließen des T-Stummelflanschs\n", LINE_LEAD);
            if (!t->alternative_method && !backing)
                Print_List_Text(s, "%sF\xCE\\T,1,Rd\xCEr = (4%sM\xCE\\pl,1,Rd\xCEr) / m = %.2lf kN\n", LINE_LEAD, MULTIPLY_SIGN,
                                F_T_1 * 0.001);
            else if (!t->alternative_method)
                Print_List_Text(s, "%sF\xCE\\T,1,Rd\xCEr = (4%sM\xCE\\pl,1,Rd\xCEr+2%sM\xCE\\" "bp,Rd\xCEr) / m = %.2lf kN\n", LINE_LEAD,
                                MULTIPLY_SIGN, MULTIPLY_SIGN, F_T_1 * 0.001);
            else if (!backing)
                Print_List_Text(s, "%sF\xCE\\T,1,Rd\xCEr = ((8%sn-2%se\xCE\\w\xCEr)%sM\xCE\\pl,1,Rd\xCEr) / (2%sm%sn-e\xCE\\w\xCEr%s(m+n)) = %.2lf kN\n",
                                LINE_LEAD, MULTIPLY_SIGN, MULTIPLY_SIGN, MULTIPLY_SIGN, MULTIPLY_SIGN, MULTIPLY_SIGN,
                                MULTIPLY_SIGN, F_T_1 * 0.001);
            else
                Print_List_Text(s, "%sF\xCE\\T,1,Rd\xCEr = ((8%sn-2%se\xCE\\w\xCEr)%sM\xCE\\pl,1,Rd\xCEr+4%sn%sM\xCE\\" "bp,Rd\xCEr) / (2%sm%sn-e\xCE\\w\xCEr%s(m+n)) = %.2lf kN\n",
                                LINE_LEAD, MULTIPLY_SIGN, MULTIPLY_SIGN, MULTIPLY_SIGN, MULTIPLY_SIGN, MULTIPLY_SIGN,
                                MULTIPLY_SIGN, MULTIPLY_SIGN, MULTIPLY_SIGN, F_T_1 * 0.001);
            Print_List_Text(s, "%sModus 2: Schraubenversagen gleichzeitig mit Fließen des T-Stummelflanschs\n", LINE_LEAD);
        }

        if (four_inner && model == 0) {
            const double F_2_p = (2 * M_pl_2 + 0.5 * sum_F_t_Rd * (n_1 * n_1 + 2 * n_2 * n_2 + 2 * n_1 * n_2) / (n_1 + n_2))
                                 / (m + n_1 + n_2);
            const double F_2_np = (2 * M_pl_1 + 0.5 * sum_F_t_Rd * n_1) / (m + n_1);
            F_T_2 = _Min(F_2_p, F_2_np);
            if (full) {
                Print_List_Text(s, "%sF\xCE\\T,2,p,Rd\xCEr = (2%sM\xCE\\pl,2,Rd\xCEr + 0.5%s" SUM "F\xCE\\t,Rd\xCEr%s(n\xCE\\" "1\xCEr\xCE/2\xCEr+2%sn\xCE\\" "2\xCEr\xCE/2\xCEr+2%sn\xCE\\" "1\xCEr%sn\xCE\\" "2\xCEr)/(n\xCE\\" "1\xCEr+n\xCE\\" "2\xCEr)) / (m+n\xCE\\" "1\xCEr+n\xCE\\" "2\xCEr) = %.2lf kN\n",
                                LINE_LEAD, MULTIPLY_SIGN, MULTIPLY_SIGN, MULTIPLY_SIGN, MULTIPLY_SIGN, MULTIPLY_SIGN,
                                MULTIPLY_SIGN, F_2_p * 0.001);
                Print_List_Text(s, "%sF\xCE\\T,2,np,Rd\xCEr = (2%sM\xCE\\pl,1,Rd\xCEr + 0.5%s" SUM "F\xCE\\t,Rd\xCEr%sn\xCE\\" "1\xCEr) / (m+n\xCE\\" "1\xCEr) = %.2lf kN\n",
                                LINE_LEAD, MULTIPLY_SIGN, MULTIPLY_SIGN, MULTIPLY_SIGN, F_2_np * 0.001);
                Print_List_Text(s, "%sF\xCE\\T,2,Rd\xCEr = min(F\xCE\\T,2,p,Rd\xCEr,F\xCE\\T,2,np,Rd\xCEr) = %.2lf kN\n", LINE_LEAD,
                                F_T_2 * 0.001);
            }
        } else if (four_inner) {
            F_T_2 = (2 * M_pl_2 + (n_1 + n_2) * 0.25 * sum_F_t_Rd * (3.6 - 1.6 * n_1 / (n_1 + n_2))) / (m + n_1 + n_2);
            if (full)
                Print_List_Text(s, "%sF\xCE\\T,2,Rd\xCEr = (2%sM\xCE\\pl,2,Rd\xCEr + (n\xCE\\" "1\xCEr+n\xCE\\" "2\xCEr)%s0.25%s" SUM "F\xCE\\t,Rd\xCEr%s(3.6 - 1.6%sn\xCE\\" "1\xCEr/(n\xCE\\" "1\xCEr+n\xCE\\" "2\xCEr))) / (m+n\xCE\\" "1\xCEr+n\xCE\\" "2\xCEr) = %.2lf kN\n",
                                LINE_LEAD, MULTIPLY_SIGN, MULTIPLY_SIGN, MULTIPLY_SIGN, MULTIPLY_SIGN, MULTIPLY_SIGN,
                                F_T_2 * 0.001);
        } else {
            F_T_2 = (2 * M_pl_2 + n * sum_F_t_Rd) / (m + n);
            if (full)
                Print_List_Text(s, "%sF\xCE\\T,2,Rd\xCEr = (2%sM\xCE\\pl,2,Rd\xCEr + n%s" SUM "F\xCE\\t,Rd\xCEr) / (m+n) = %.2lf kN\n", LINE_LEAD,
                                MULTIPLY_SIGN, MULTIPLY_SIGN, F_T_2 * 0.001);
        }

        /* mode 3; rows of four bolts between the flanges carry 0.9 of the bolts */
        F_T_3 = four_inner ? 0.9 * sum_F_t_Rd : sum_F_t_Rd;
        if (four && model == 2)
            F_T_4 = four_inner ? 3.6 * M_pl_1 / (1.8 * m + 0.8 * n_1) : 2 * M_pl_1 / m;
        if (full) {
            Print_List_Text(s, "%sModus 3: Schraubenversagen\n", LINE_LEAD);
            if (four_inner)
                Print_List_Text(s, "%sF\xCE\\T,3,Rd\xCEr = 0.9%s" SUM "F\xCE\\t,Rd\xCEr = %.2lf kN", LINE_LEAD, MULTIPLY_SIGN,
                                F_T_3 * 0.001);
            else
                Print_List_Text(s, "%sF\xCE\\T,3,Rd\xCEr = " SUM "F\xCE\\t,Rd\xCEr = %.2lf kN", LINE_LEAD, F_T_3 * 0.001);
            if (four && model == 2) {
                if (four_inner)
                    Print_List_Text(s, ",  F\xCE\\T,4,Rd\xCEr = (3.6%sM\xCE\\pl,1,Rd\xCEr) / (1.8%sm + 0.8%sn\xCE\\" "1\xCEr) = %.2lf kN",
                                    MULTIPLY_SIGN, MULTIPLY_SIGN, MULTIPLY_SIGN, F_T_4 * 0.001);
                else
                    Print_List_Text(s, ",  F\xCE\\T,4,Rd\xCEr = 2%sM\xCE\\pl,1,Rd\xCEr / m = %.2lf kN", MULTIPLY_SIGN, F_T_4 * 0.001);
            }
            Print_List_Text(s, "\n");
        }
        /* the additional condition of model 2 only limits a governing mode 3 */
        if (F_T_4 > 0.001 && F_T_3 < F_T_1 && F_T_3 < F_T_2) {
            F_T_3 = _Min(F_T_3, F_T_4);
            if (full)
                Print_List_Text(s, "%sZusatzbedingung (Modus 3 maßgebend):  F\xCE\\T,3,Rd\xCEr  " LE "  F\xCE\\T,4,Rd\xCEr  " ARROW "  F\xCE\\T,3,Rd\xCEr = %.2lf kN\n",
                                LINE_LEAD, F_T_3 * 0.001);
        }
        F_T_Rd = _Min(_Min(F_T_1, F_T_2), F_T_3);
    }

    t->F_T_Rd = F_T_Rd;
    t->l_eff = l1;
    if (four && model == 1)
        t->l_eff = F_T_2 < F_T_1 ? l2 : l1;
    if (l_stub) {
        t->F_T_Rd = 0.5 * t->F_T_Rd;
        if (full)
            Print_List_Text(s, "%sL-Stummelflansch: F\xCE\\T,1-3,Rd\xCEr werden halbiert\n", LINE_LEAD);
    }
    if (s && detail >= 1) {
        Print_List_Text(s, "%sZugtragfähigkeit des T-Stummelflanschs:  F\xCE\\T,Rd\xCEr", LINE_LEAD);
        Print_List_Text(s, prying ? " = min(F\xCE\\T,1,Rd\xCEr, F\xCE\\T,2,Rd\xCEr, F\xCE\\T,3,Rd\xCEr)"
                                  : " = min(F\xCE\\T,1-2,Rd\xCEr, F\xCE\\T,3,Rd\xCEr)");
        Print_List_Text(s, " = %.2lf kN\n", t->F_T_Rd * 0.001);
    }

    /* limit from the tension flange of the beam (four-bolt model 1) */
    if (four && model == 1 && (kind == TSTUB_END_PLATE || kind == TSTUB_EXTENSION)) {
        const double b_st = t->b_st, t_st = t->second_plate.t, f_y_st = t->second_plate.material.f_y;
        const double A_F = l_stub ? 0.5 * b_st * t_st : b_st * t_st;
        const char* half = l_stub ? "/2" : "";
        double A_S = 0, limit = 0;
        int applies = 0;
        if (kind == TSTUB_END_PLATE) {
            A_S = t->l_eff * psi_S_row * t->t_w;
            if (A_S > 0) {
                limit = (A_F + A_S) * f_y_st / gamma_M0;
                applies = 1;
                if (full) {
                    Print_List_Text(s, "%sZugtragfähigkeit des Trägerflanschs:  max F\xCE\\T,Rd\xCEr = (A\xCE\\" "F\xCEr+A\xCE\\S\xCEr)%sf\xCE\\y,st\xCEr / " GAMMA "\xCE\\M0\xCEr = %.2lf kN",
                                    LINE_LEAD, MULTIPLY_SIGN, limit * 0.001);
                    Print_List_Text(s, " %s F\xCE\\T,Rd\xCEr", Relation_Sign_GE((float)limit, (float)t->F_T_Rd));
                }
            } else if (full) {
                Print_List_Text(s, "%sA\xCE\\S\xCEr = 0: Die Kontrolle der Tragfähigkeit des Trägerflanschs und -stegs auf Zug kann nicht durchgeführt werden!\n",
                                LINE_LEAD);
            }
        } else if (A_F > 0) {
            limit = A_F * f_y_st / gamma_M0;
            applies = 1;
            if (full) {
                Print_List_Text(s, "%sZugtragfähigkeit des Trägerflanschs:  max F\xCE\\T,Rd\xCEr = (A\xCE\\" "F\xCEr%sf\xCE\\y,st\xCEr) / " GAMMA "\xCE\\M0\xCEr = %.2lf kN",
                                LINE_LEAD, MULTIPLY_SIGN, limit * 0.001);
                Print_List_Text(s, " %s F\xCE\\T,Rd\xCEr", Relation_Sign_GE((float)limit, (float)t->F_T_Rd));
            }
        } else if (full) {
            Print_List_Text(s, "%sA\xCE\\" "F\xCEr = 0: Die Kontrolle der Tragfähigkeit des Trägerflanschs und -stegs auf Zug kann nicht durchgeführt werden!\n",
                            LINE_LEAD);
        }
        if (applies) {
            if (t->F_T_Rd > limit) {
                t->F_T_Rd = limit;
                if (full)
                    Print_List_Text(s, "  " ARROW "  F\xCE\\T,Rd\xCEr = %.1lf kN", limit * 0.001);
            } else if (full) {
                Print_List_Text(s, "  %s", Condition_Ok_Markup());
            }
            if (full) {
                Print_List_Text(s, "\n");
                if (detail >= 2 && kind == TSTUB_END_PLATE) {
                    const double psi_S = psi_S_row;
                    Print_List_Text(s, "%s  mit  A\xCE\\" "F\xCEr = b\xCE\\st\xCEr%st\xCE\\st\xCEr%s = %.1lf mm²,  A\xCE\\S\xCEr = l\xCE\\" "eff\xCEr%s" PSI "\xCE\\S\xCEr%st\xCE\\w\xCEr = %.1lf mm²",
                                    LINE_LEAD, MULTIPLY_SIGN, half, A_F, MULTIPLY_SIGN, MULTIPLY_SIGN, A_S);
                    Print_List_Text(s, ",  l\xCE\\" "eff\xCEr%s" PSI "\xCE\\S\xCEr = %.1lf%s%.3lf = %.1lf mm\n", MULTIPLY_SIGN, t->l_eff,
                                    MULTIPLY_SIGN, psi_S, t->l_eff * psi_S);
                    Print_List_Text(s, "%s    b\xCE\\st\xCEr = %.1lf mm,  t\xCE\\st\xCEr = %.1lf mm,  f\xCE\\y,st\xCEr = %.1lf N/mm²,  t\xCE\\w\xCEr = %.1lf mm\n",
                                    LINE_LEAD, b_st, t_st, f_y_st, t->t_w);
                } else if (detail >= 2) {
                    Print_List_Text(s, "%s  mit  A\xCE\\" "F\xCEr = b\xCE\\st\xCEr%st\xCE\\st\xCEr%s = %.1lf mm²", LINE_LEAD, MULTIPLY_SIGN, half, A_F);
                    Print_List_Text(s, ",  b\xCE\\st\xCEr = %.1lf mm,  t\xCE\\st\xCEr = %.1lf mm,  f\xCE\\y,st\xCEr = %.1lf N/mm²\n", b_st, t_st,
                                    f_y_st);
                }
            }
        }
    }

    /* welds of the T-stub web */
    if (!t->welds_ignored && t->a_st > 0.1) {
        const double a = t->a_st, l = t->l_eff;
        double F_w = 0;
        const char* formula;
        int dots = 3;
        if (a > t->second_plate.t - 0.001) {
            F_w = Calc_Butt_Weld_Strength(&t->flange, &t->second_plate, t->f_u_FM, gamma_M2, nullptr, 0) * a * l;
            formula = " = f\xCE\\sw,d\xCEr%sa%sl\xCE\\" "eff\xCEr";
            dots = 2;
        } else if (t->weld_method == 1) {
            F_w = 2 * Calc_Weld_Shear_Strength(&t->flange, &t->second_plate, t->f_u_FM, gamma_M2, nullptr, 0) * a * l;
            formula = " = 2%sf\xCE\\vw,d\xCEr%sa%sl\xCE\\" "eff\xCEr";
        } else {
            F_w = sqrt(2.0) * Calc_Fillet_Weld_Strength(&t->flange, &t->second_plate, t->f_u_FM, gamma_M2, nullptr, 0) * a * l;
            formula = " = 2\xCE/1/2%sf\xCE\\" "1w,d\xCEr%sa%sl\xCE\\" "eff\xCEr";
        }
        if (full) {
            Print_List_Text(s, "%sZugtragfähigkeit der Schweißnähte:  F\xCE\\T,w,Rd\xCEr", LINE_LEAD);
            if (dots == 2)
                Print_List_Text(s, formula, MULTIPLY_SIGN, MULTIPLY_SIGN);
            else
                Print_List_Text(s, formula, MULTIPLY_SIGN, MULTIPLY_SIGN, MULTIPLY_SIGN);
            Print_List_Text(s, " = %.2lf kN", F_w * 0.001);
        }
        if (F_w < t->F_T_Rd) {
            if (full) {
                Print_List_Text(s, ",  a = %.1lf mm,  l\xCE\\" "eff\xCEr = %.1lf mm", a, l);
                Print_List_Text(s, "\n%sGesamttragfähigkeit des T-Stummelflanschs:  F\xCE\\T,Rd\xCEr = F\xCE\\T,w,Rd\xCEr = %.2lf kN %s\n",
                                LINE_LEAD, F_w * 0.001, Warning_Mark_Markup());
            }
            t->F_T_Rd = F_w;
        } else if (full) {
            Print_List_Text(s, "  (" GE " %.2lf kN, nicht maßgebend)\n", t->F_T_Rd * 0.001);
        }
    }

    /* proof with the design forces of the rows */
    int failed = 0;
    if (t->forces_given) {
        const int one_bolt = !four && kind == TSTUB_EXTENSION && t->one_bolt_in_extension;
        const int k_Ed = one_bolt ? 1 : k;
        const int rows = n_b < 1 ? 1 : (n_b > TSTUB_MAX_ROWS ? TSTUB_MAX_ROWS : n_b);
        double sum = 0;
        for (int i = 0; i < rows; i++)
            sum += t->F_t_Ed[i];
        const double F_T_Ed = k_Ed * sum;
        if (t->F_T_Rd < -0.001) {
            if (s)
                Print_List_Text(s, "%s\xCEHFehler\xCEr: F\xCE\\T,Rd\xCEr < 0 %s\n", LINE_LEAD, Error_Mark_Markup());
            return _Not_Determinable(t, s, detail, quit_flag, indent);
        }
        const double base = s ? Get_Paragraph_Indent() : 0;
        if (t->F_T_Rd < 0.001) {
            if (s)
                Print_List_Text(s, "%sF\xCE\\T,Rd\xCEr = 0  " ARROW "  Nachweis wird nicht geführt %s\n", LINE_LEAD,
                                Warning_Mark_Markup());
        } else {
            const double R = one_bolt ? 0.5 * t->F_T_Rd : t->F_T_Rd;
            const double U = F_T_Ed / R;
            t->U = U;
            if (U > 1.0) {
                t->result_flags |= TSTUB_NOT_DETERMINABLE;
                failed = 1;
            }
            if (s) {
                if (detail >= 1) {
                    Print_List_Text(s, "%s\xCEHNachweis%s\n", LINE_LEAD, one_bolt ? " für nur eine Schraube im Überstand" : "");
                    Set_Paragraph_Indent(base + 0.3);
                }
                Print_List_Text(s, "%sF\xCE\\T,Ed\xCEr = ", LINE_LEAD);
                if (detail >= 1)
                    Print_List_Text(s, "%d%s%sF\xCE\\t,Ed\xCEr = ", k_Ed, MULTIPLY_SIGN, rows > 1 ? SUM : "");
                Print_List_Text(s, "%.1lf kN", F_T_Ed * 0.001);
                Print_List_Text(s, "  %s  F\xCE\\T,Rd\xCEr", Relation_Sign_LE((float)U, 1.0f));
                if (one_bolt)
                    Print_List_Text(s, "/%d", 2);
                Print_List_Text(s, " = %.2lf kN  " ARROW "  Ausnutzung U = %.3lf  %s  1", R * 0.001, U,
                                Relation_Sign_LE((float)U, 1.0f));
                Print_List_Text(s, "  %s\n", U > 1.0 ? Not_Ok_Markup() : Ok_Markup());
                if (detail >= 1)
                    Set_Paragraph_Indent(base);
            }
        }
    } else if (t->F_T_Rd < -0.001) {
        return _Not_Determinable(t, s, detail, quit_flag, indent);
    }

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
    if (joint_type == 1 || joint_type == 0) {
        Print_List_Text(s, "%s%s", LINE_LEAD, joint_type == 1 ? "IH2-Anschluss: " : "IH4-Anschluss: ");
        if (detail >= 2)
            Print_List_Text(s, "%s", joint_type == 1
                                     ? "\xCEtStirnblechverbindung ohne Überstand mit vier Schrauben in einer Schraubenreihe mit Zugbelastung"
                                     : "\xCEtStirnblechverbindung mit Überstand mit je vier Schrauben in zwei Schraubenreihen mit Zugbelastung");
        Print_List_Text(s, "\n");
        lead = "\xCEt";
    }
    Print_List_Text(s, "%s%sVerbindungen mit 4 Schrauben je Schraubenreihe werden im EC 3-1-8 \xCE_nicht\xCEr behandelt.\n",
                    LINE_LEAD, lead);
    Print_List_Text(s, "%sDie Bemessung erfolgt nach ", LINE_LEAD);
    static const char* const SOURCES[3] = {
        "dem Schlussbericht eines Forschungsvorhabens zu Stirnblechverbindungen mit vier Schrauben je Reihe",
        "einer Dissertation zu Stirnblechverbindungen mit vier Schrauben in einer Reihe",
        "einem Bemessungshandbuch zum Eurocode 3 für Anschlüsse mit vier Schrauben je Reihe",
    };
    if (model >= 0 && model <= 2)
        Print_List_Text(s, "%s", SOURCES[model]);
    Print_List_Text(s, ".\n");
    Add_Paragraph_Space(0.3);
}
