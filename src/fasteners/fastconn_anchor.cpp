/* Concrete resistances of anchor bolts in tension: concrete cone failure of
   a single anchor, N_Rk,c = psi_s,N · k1 · sqrt(f_ck) · h_ef^1.5, and the
   combined pull-out and concrete failure of a bonded anchor pair,
   N_Rk,p = psi_g,Np · N0_Rk,p. plate2 of the connection is the concrete
   member: f_ck as its f_y in use, the member thickness h as its t.
   Characteristic values in N; the caller divides by gamma_c. */
#include "fasteners/fastconn.h"
#include "fasteners/fastconn_text.h"
#include "platform/print_symbols.h"

#include <algorithm>
#include <cmath>

/* The strength classes above C50/60 are not used for anchors. */
static double _Anchor_Fck(const FastenerConnection* c)
{
    return std::min(c->plate2.material.f_y, 60.0);
}

double Calc_Concrete_Shear_Strength(double h, double f_ck)
{
    const NadEc2Params* ec2 = Get_NAD_EC2_Params();
    const double gamma_c = ec2->gamma_c[0];
    if (gamma_c < 0.001)
        return 0.0;
    /* EN 1992-1-1 6.2.2 (1) with rho_l = 0: the first term vanishes and
       v_min governs */
    const double k = h <= 200.0 ? 2.0 : 1.0 + std::sqrt(200.0 / h);
    const double first = 0.0;
    const double v_min = ec2->opt_v_min == 1
                             ? ec2->v_min_factor
                             : ec2->v_min_factor / gamma_c * std::pow(k, 1.5) * std::sqrt(std::max(f_ck, 0.0));
    return gamma_c * std::max(first, v_min);
}

double Calc_Concrete_Cone_Resistance(const FastenerConnection* c, int mode, PrintStream* stream, int detail)
{
    if (!c)
        return 0.0;
    const FastenerRecord* f = &c->fastener;
    const double f_ck = _Anchor_Fck(c);
    const double h_ef = f->thread_length;
    const double k1 = f->anchor_plate == 0 ? 7.7 : 8.9;
    /* edge distance taken as c = c_cr,N = 1.5 h_ef: psi_s,N = 0.7 + 0.3 c/c_cr,N = 1 */
    const double psi_s_N = 1.0;

    if (mode == 0) {
        const double N0_Rk_c = h_ef > 0.0 && f_ck > 0.0 ? k1 * std::sqrt(f_ck) * std::pow(h_ef, 1.5) : 0.0;
        const double N_Rk_c = psi_s_N * N0_Rk_c;
        if (!stream)
            return N_Rk_c;
        if (detail <= 0) {
            Print_List_Text(stream, "N╬\\Rk,c╬r");
            Print_List_Text(stream, " = %.2lf kN", N_Rk_c * 0.001);
            return N_Rk_c;
        }
        Print_List_Text(stream, "%sWiderstand gegen kegelförmigen Betonausbruch%s ", LINE_LEAD, FC_Suffix(detail));
        Print_List_Text(stream, "N╬\\Rk,c╬r");
        Print_List_Text(stream,
                        " = N╬\\Rk,c╬/0╬r%sA╬\\c,N╬r/A╬\\c,N╬/0╬r%s" G_PSI_3 "╬\\s,N╬r%s" G_PSI_3 "╬\\re,N╬r%s" G_PSI_3 "╬\\ec,N╬r%s"
                        G_PSI_3 "╬\\M,N╬r",
                        MULTIPLY_SIGN, MULTIPLY_SIGN, MULTIPLY_SIGN, MULTIPLY_SIGN, MULTIPLY_SIGN);
        Print_List_Text(stream, " = %.2lf kN", N_Rk_c * 0.001);
        Print_List_Text(stream, "\n%s  ", LINE_LEAD);
        Print_List_Text(stream,
                        G_PSI_3 "╬\\s,N╬r = %.1lf,  " G_PSI_3 "╬\\re,N╬r = %.1lf,  " G_PSI_3 "╬\\ec,N╬r = %.1lf,  " G_PSI_3 "╬\\M,N╬r = %.1lf",
                        psi_s_N, 1.0, 1.0, 1.0);
        Print_List_Text(stream, ",  A╬\\c,N╬r/A╬\\c,N╬/0╬r = %.1lf", 1.0);
        if (detail == 1) {
            Print_List_Text(stream, ",  N╬\\Rk,c╬/0╬r = %.2lf kN", N0_Rk_c * 0.001);
        } else {
            Print_List_Text(stream, "\n%s  N╬\\Rk,c╬/0╬r = ", LINE_LEAD);
            Print_List_Text(stream, "k╬\\1╬r%sf╬\\ck╬/1/2╬r%sh╬\\ef╬/3/2╬r = %.2lf kN", MULTIPLY_SIGN, MULTIPLY_SIGN,
                            N0_Rk_c * 0.001);
            Print_List_Text(stream, ",  k╬\\1╬r = %.1lf,  f╬\\ck╬r = %.1lf N/mm²,  h╬\\ef╬r = %.1lf mm", k1, f_ck,
                            h_ef);
        }
        Print_List_Text(stream, "\n");
        return N_Rk_c;
    }

    /* bonded anchor: a pair at the spacing of the connection */
    if (f->anchor_plate != 2)
        return 0.0;
    double s;
    if (c->p1 >= 0.01 && c->p2 >= 0.01)
        s = (c->p1 + c->p2) / 2.0;
    else if (c->p1 >= 0.01)
        s = c->p1;
    else
        s = c->p2;
    const double d = f->d;
    const double h = c->plate2.t;
    const double tau_Rk = Calc_Concrete_Shear_Strength(h, f_ck);
    const double tau_Rk_20 = Calc_Concrete_Shear_Strength(h, 20.0);
    const double psi_sus = 0.8;
    const double N0_Rk_p = psi_sus * tau_Rk * M_PI * d * h_ef * psi_s_N;
    if (d <= 0.0 || h_ef <= 0.0)
        return std::max(N0_Rk_p, 0.0);
    double psi0_g = 1.0;
    if (c->p1 > 0.01 && c->p2 > 0.01 && f_ck > 0.0) {
        const double tau_Rk_c = 7.7 * std::sqrt(h_ef * f_ck) / (M_PI * d);
        psi0_g = std::max(std::sqrt(2.0) - (std::sqrt(2.0) - 1.0) * std::pow(tau_Rk_20 / tau_Rk_c, 1.5), 1.0);
    }
    const double s_cr_Np = std::min(7.3 * d * std::sqrt(psi_sus * tau_Rk_20), 3.0 * h_ef);
    /* a vanishing critical spacing leaves no group effect */
    const double psi_g_Np =
        s_cr_Np < 0.001 ? 1.0 : std::max(psi0_g - (psi0_g - 1.0) * std::sqrt(std::max(s, 0.0) / s_cr_Np), 1.0);
    return psi_g_Np * N0_Rk_p;
}
