/* Block tearing of a bolt group (EN 1993-1-8 3.10.2) and the tension
   resistance of an angle connected by one leg (3.10.3). Both take every
   value from the caller; lengths in mm, strengths in N/mm², results in N. */
#include "fasteners/fastconn.h"
#include "fasteners/fastconn_text.h"
#include "material/ctools.h"
#include "platform/print_symbols.h"

#include <algorithm>
#include <cmath>

/* The formula of the edition; tension_prefix is "" for a centric group and
   "0.5·" for an eccentric one. */
static void _Block_Tearing_Formula(PrintStream* stream, const char* tension_prefix, double V_eff_Rd)
{
    // The editions differ in the shear part: 2025 takes the smaller of gross yielding and net
    // fracture and divides the whole sum by γM2, while the other branch uses net yielding divided
    // by γM0. V_eff_Rd arrives in N, so the factor 0.001 turns it into kN.
    if (ACTIVE_EDITION == EDITION_2025)
        Print_List_Text(stream,
                        "V╬\\eff,Rd╬r = (%sA╬\\nt╬r%sf╬\\u╬r + min(A╬\\gv╬r%sf╬\\y╬r, A╬\\nv╬r%sf╬\\u╬r)/3╬/1/2╬r) / "
                        G_GAMMA "╬\\M2╬r = %.2lf kN",
                        tension_prefix, MULTIPLY_SIGN, MULTIPLY_SIGN, MULTIPLY_SIGN, V_eff_Rd * 0.001);
    else
        Print_List_Text(stream,
                        "V╬\\eff,Rd╬r = (%sA╬\\nt╬r%sf╬\\u╬r) / " G_GAMMA "╬\\M2╬r + (A╬\\nv╬r%sf╬\\y╬r/3╬/1/2╬r) / "
                        G_GAMMA "╬\\M0╬r = %.2lf kN",
                        tension_prefix, MULTIPLY_SIGN, MULTIPLY_SIGN, V_eff_Rd * 0.001);
}

// Adds a tension part on the net area and a shear part along the force and returns the sum in N,
// or 0.0 when a required factor or the lengths are missing. The value is complete before any text
// is written, so neither stream nor detail changes it. Lengths are turned into areas by t, so a
// caller that already holds areas passes t = 1.0, as _Block_Tearing does. gamma_M0 is not read in
// the 2025 branch.
double Calc_Block_Tearing_Resistance(int centric, double t, double L_nt, double L_nv, double L_gv, double f_y,
                                     double f_u, double gamma_M0, double gamma_M2, PrintStream* stream, int detail)
{
    // γM2 is a divisor in both editions, so this guard stands before the branch.
    if (gamma_M2 < 0.001)
        return 0.0;
    const int edition_2025 = ACTIVE_EDITION == EDITION_2025;
    double A_nt, A_nv, A_gv, V_eff_Rd;
    int tension_alone;
    if (edition_2025) {
        if (L_nt < 0.001 && L_nv < 0.001 && L_gv < 0.001)
            return 0.0;
        A_nt = L_nt * t;
        A_nv = L_nv * t;
        A_gv = L_gv * t;
        // Without a shear length there is no eccentric reduction: centric is overwritten, which
        // also sends the text below into its centric branch with the plain tension formula.
        tension_alone = L_nv < 0.001 && L_gv < 0.001;
        if (tension_alone)
            centric = 1;
        const double A_nt_used = centric ? A_nt : 0.5 * A_nt;
        // With t = 10, L_nt = 50, L_nv = 100, L_gv = 150, f_y = 235, f_u = 360 and γM2 = 1.25, a
        // centric group gets (180000 + min(352500, 360000)/√3)/1.25 = 306813 N, about 306.8 kN.
        V_eff_Rd = (A_nt_used * f_u + std::min(A_gv * f_y, A_nv * f_u) / std::sqrt(3.0)) / gamma_M2;
    } else {
        // γM0 divides the shear part here, so it must be given as well; L_gv does not enter this
        // branch.
        if (gamma_M0 < 0.001 || (L_nt < 0.001 && L_nv < 0.001))
            return 0.0;
        A_nt = L_nt * t;
        A_nv = L_nv * t;
        A_gv = 0.0;
        tension_alone = L_nv < 0.001;
        if (tension_alone)
            centric = 1;
        const double A_nt_used = centric ? A_nt : 0.5 * A_nt;
        // The same lengths with γM0 = 1.0 give 144000 + 135677 = 279677 N, about 279.7 kN.
        V_eff_Rd = f_u * A_nt_used / gamma_M2 + f_y * A_nv / (std::sqrt(3.0) * gamma_M0);
    }

    if (!FC_Text(stream, detail))
        return V_eff_Rd;
    const int full = FC_Full(stream, detail);
    if (centric) {
        if (full)
            Print_List_Text(stream, "%ssymmetrisch angeordnete Schraubengruppe unter zentrischer Belastung\n",
                            LINE_LEAD);
        if (tension_alone) {
            Print_List_Text(stream, "%sZugwiderstand (ohne Schubanteil) ", LINE_LEAD);
            Print_List_Text(stream, "V╬\\eff,Rd╬r = (A╬\\nt╬r%sf╬\\u╬r) / " G_GAMMA "╬\\M2╬r = %.2lf kN", MULTIPLY_SIGN,
                            V_eff_Rd * 0.001);
            if (full) {
                Print_List_Text(stream, ",  A╬\\nt╬r = %.1lf mm²", A_nt);
                Print_List_Text(stream, ",  f╬\\u╬r = %.1lf N/mm²", f_u);
            }
            Print_List_Text(stream, "\n");
            return V_eff_Rd;
        }
        Print_List_Text(stream, "%sZug-Schubwiderstand ", LINE_LEAD);
        _Block_Tearing_Formula(stream, "", V_eff_Rd);
    } else {
        char prefix[16];
        snprintf(prefix, sizeof prefix, "0.5%s", MULTIPLY_SIGN);
        if (full)
            Print_List_Text(stream, "%sSchraubengruppe unter exzentrischer Belastung\n", LINE_LEAD);
        Print_List_Text(stream, "%sZug-Schubwiderstand ", LINE_LEAD);
        _Block_Tearing_Formula(stream, prefix, V_eff_Rd);
    }
    if (!full) {
        Print_List_Text(stream, "\n");
        return V_eff_Rd;
    }
    Print_List_Text(stream, "\n%s", LINE_LEAD);
    Print_List_Text(stream, "  A╬\\nt╬r = %.1lf mm²", A_nt);
    Print_List_Text(stream, ",  A╬\\nv╬r = %.1lf mm²", A_nv);
    if (edition_2025)
        Print_List_Text(stream, ",  A╬\\gv╬r = %.1lf mm²", A_gv);
    Print_List_Text(stream, ",  f╬\\u╬r = %.1lf N/mm²", f_u);
    if (A_gv >= 0.001)
        Print_List_Text(stream, ",  f╬\\y╬r = %.1lf N/mm²", f_y);
    Print_List_Text(stream, "\n");
    return V_eff_Rd;
}

// Chooses between three formulas: one bolt or no pitch p1, the 2025 rule with optional block
// tearing, and the beta rule. A negative result is handed back as it is; _Angle treats a value
// below -0.001 as an error.
double Calc_Angle_Tension_Resistance(int n, double e1, double p1, double e2, double d0, double t, double A_net,
                                     double f_y, double f_u, double gamma_M2, int check_block_tearing,
                                     PrintStream* stream, int detail)
{
    const int text = FC_Text(stream, detail), full = FC_Full(stream, detail);
    double N_u_Rd;

    /* one bolt (a count below one is taken as one) */
    if (n <= 1 || !Distance_Given(p1)) {
        // An edge distance e2 below half the hole makes this negative. With e2 = 35, d0 = 18, t =
        // 8, f_u = 360 and γM2 = 1.25 it gives 2·26·8·360/1.25 = 119808 N.
        N_u_Rd = FC_Divide(2.0 * (e2 - 0.5 * d0) * t * f_u, gamma_M2);
        if (text) {
            Print_List_Text(stream,
                            "%sTragfähigkeit N╬\\u,Rd╬r = 2%s(e╬\\2╬r-0.5%sd╬\\0╬r)%st%sf╬\\u╬r) / " G_GAMMA "╬\\M2╬r = %.2lf kN",
                            LINE_LEAD, MULTIPLY_SIGN, MULTIPLY_SIGN, MULTIPLY_SIGN, MULTIPLY_SIGN, N_u_Rd * 0.001);
            if (full)
                Print_List_Text(stream, ",  f╬\\u╬r = %.1lf N/mm²", f_u);
            Print_List_Text(stream, "\n");
        }
        return N_u_Rd;
    }

    if (ACTIVE_EDITION == EDITION_2025) {
        const double N_t_Rd = FC_Divide(0.75 * A_net * f_u, gamma_M2);
        N_u_Rd = N_t_Rd;
        if (text) {
            Print_List_Text(stream, check_block_tearing ? "%sZugwiderstand " : "%sTragfähigkeit N╬\\u,Rd╬r = ",
                            LINE_LEAD);
            Print_List_Text(stream, "N╬\\t,Rd╬r = (0.75%sA╬\\net,L╬r%sf╬\\u╬r / " G_GAMMA "╬\\M2╬r = %.2lf kN", MULTIPLY_SIGN,
                            MULTIPLY_SIGN, N_t_Rd * 0.001);
            if (full)
                Print_List_Text(stream, ",  A╬\\net,L╬r = %.1lf mm²,  f╬\\u╬r = %.1lf N/mm²", A_net, f_u);
            Print_List_Text(stream, "\n");
            if (full && check_block_tearing)
                Print_List_Text(stream, "%sBlockversagen: ", LINE_LEAD);
        }
        if (check_block_tearing) {
            /* block tearing of the leg: the bolts in one row along the force */
            const double L_gv = e1 + (n - 1) * p1;
            // The shear path runs from the end of the leg to the centre of the last hole, so it
            // loses n - 0.5 holes. For n = 3, e1 = 40, p1 = 70 and d0 = 18, L_gv = 180 and L_nv =
            // 180 - 36 - 9 = 135 mm.
            const double L_nv = L_gv - (n - 1) * d0 - 0.5 * d0;
            const double L_nt = e2 - 0.5 * d0;
            // γM0 may be passed as 0.0 because this call sits inside the 2025 branch, whose
            // formula does not use it.
            const double V_eff_Rd = Calc_Block_Tearing_Resistance(1, t, L_nt, L_nv, L_gv, f_y, f_u, 0.0, gamma_M2,
                                                                  stream, detail);
            N_u_Rd = std::min(N_t_Rd, V_eff_Rd);
            if (text)
                Print_List_Text(stream,
                                "%sTragfähigkeit N╬\\u,Rd╬r = min(N╬\\t,Rd╬r,V╬\\eff,Rd╬r) / " G_GAMMA "╬\\M2╬r = %.2lf kN\n",
                                LINE_LEAD, N_u_Rd * 0.001);
        }
        return N_u_Rd;
    }

    /* 2010: reduction factor beta_2 (two bolts) or beta_3 (three and more),
       linear in p1 between 2.5 d0 and 5 d0 */
    const int two = n == 2;
    const double beta_low = two ? 0.4 : 0.5, beta_high = 0.7;
    double beta;
    // The margins of 0.001 mm send a pitch at either limit to the constant value, so the
    // interpolation sees p1 strictly between its two points. For d0 = 18 and p1 = 70 the limits
    // are 45 and 90, which gives 0.4 + 0.3·25/45 = 0.567 for two bolts and 0.611 for more.
    if (p1 < 2.5 * d0 + 0.001)
        beta = beta_low;
    else if (p1 > 5.0 * d0 - 0.001)
        beta = beta_high;
    else
        Interpolate_Linear(2.5 * d0, beta_low, 5.0 * d0, beta_high, p1, &beta);
    N_u_Rd = FC_Divide(beta * A_net * f_u, gamma_M2);
    if (text) {
        if (full)
            Print_List_Text(stream, "%sAbminderungsbeiwert " G_BETA "╬\\%c╬r = %.2lf für p╬\\1╬r = %.1lf mm\n", LINE_LEAD,
                            two ? '2' : '3', beta, p1);
        Print_List_Text(stream, "%sTragfähigkeit N╬\\u,Rd╬r = (" G_BETA "╬\\%c╬r%sA╬\\net,L╬r%sf╬\\u╬r) / " G_GAMMA "╬\\M2╬r = %.2lf kN",
                        LINE_LEAD, two ? '2' : '3', MULTIPLY_SIGN, MULTIPLY_SIGN, N_u_Rd * 0.001);
        if (full)
            Print_List_Text(stream, ",  f╬\\u╬r = %.1lf N/mm²", f_u);
        Print_List_Text(stream, "\n");
    }
    return N_u_Rd;
}
