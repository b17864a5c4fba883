/* Plate resistances in shear and tension, EN 1993-1-1 6.2.3 and 6.2.6 and
   EN 1993-1-8 3.10 (with the factor 1.27 of the 2025 edition in shear). */
#include "base/edition.h"
#include "material/plate_resistance.h"
#include "material/steel_grades.h"
#include "platform/print_symbols.h"
#include "stahl_ec3/verdict.h"

// Computes the design resistance of a plate in shear, tension and torsion and, when given a print
// stream, writes the derivation. Lengths are in mm and stresses in N/mm², so forces come out in N
// and are printed in kN. Shear and tension each work out a gross and a net section value, drop
// those not above PRESENT and return the smaller one left, or 0. ACTIVE_EDITION changes both. The
// detail level affects only the printing, not the result.
static const double INV_SQRT3 = 0.5773502691896258;
static const double INV_1_27  = 0.7874015748031495;
// Also serves as the tolerance for widths: a net width counts as reduced only when it is more than
// 0.01 mm smaller.
static const double PRESENT   = 0.01;      /* a value counts when it exceeds this */

double Check_Plate_Shear(double f_y, double f_u, double t, double b, double b_net, double gamma_M0,
                         double gamma_M2, PrintStream* s, int detail, const char* letter)
{
    int edition_2025 = ACTIVE_EDITION == EDITION_2025;
    // The net section is checked when holes reduce the width, or when no gross width is given at
    // all. Without gamma_M2 it is left out.
    int net = gamma_M2 > PRESENT && (b_net < b - PRESENT || b < PRESENT);
    // With t = 10, b_net = 160, f_u = 360 and gamma_M2 = 1.25 this gives about 266043 N, or 266.04
    // kN.
    double V_u = net ? t * b_net * f_u * INV_SQRT3 / gamma_M2 : 0.0;
    double V_pl = 0.0;
    if (gamma_M0 > PRESENT) {
        // With f_y = 235, t = 10, b = 200 and gamma_M0 = 1.0 this is 271.35 kN, so a net value of
        // 266.04 governs. Divided by 1.27 it falls to about 213.7 kN and governs itself.
        V_pl = f_y * t * b * INV_SQRT3 / gamma_M0;
        // The printed formula below tests the same condition; the two must stay alike, or the text
        // would not match the number.
        if (edition_2025 && gamma_M2 > PRESENT)
            V_pl *= INV_1_27;
    }
    int has_pl = V_pl > PRESENT, has_u = V_u > PRESENT;
    double V_Rd = has_pl && has_u ? (V_pl < V_u ? V_pl : V_u) : has_pl ? V_pl : has_u ? V_u : 0.0;
    // Without a stream the call is a pure calculation.
    if (!s)
        return V_Rd;

    // Only a letter of exactly one character is used as the symbol of the width; null, empty or
    // longer text gives "h".
    const char* h = (letter && letter[0] && !letter[1]) ? letter : "h";
    int both = has_pl && has_u;
    // A single resistance continues on the heading's own line. With two, each gets a named line
    // and the minimum follows as a third.
    if (!both)
        Print_List_Text(s, "%sSchubtragfähigkeit V╬\\Rd╬r", LINE_LEAD);
    if (has_pl) {
        if (both)
            Print_List_Text(s, "%sV╬\\pl,Rd╬r", LINE_LEAD);
        Print_List_Text(s, " = (A╬\\v╬r%sf╬\\y╬r) / (", MULTIPLY_SIGN);
        if (edition_2025 && gamma_M2 > PRESENT)
            Print_List_Text(s, "1.27%s", MULTIPLY_SIGN);
        Print_List_Text(s, "3╬/1/2╬r%s" G_GAMMA "╬\\M0╬r) = %.2lf kN", MULTIPLY_SIGN, V_pl * 0.001);
        if (detail > 1)
            Print_List_Text(s, ",  A╬\\v╬r = %s%st = %.2lf cm²,  %s = %.1lf mm", h, MULTIPLY_SIGN, t * b * 0.01, h, b);
        Print_List_Text(s, "\n");
    }
    if (has_u) {
        if (both)
            Print_List_Text(s, "%sV╬\\u,Rd╬r", LINE_LEAD);
        Print_List_Text(s, " = (A╬\\v,net╬r%sf╬\\u╬r) / (3╬/1/2╬r%s" G_GAMMA "╬\\M2╬r) = %.2lf kN", MULTIPLY_SIGN,
                        MULTIPLY_SIGN, V_u * 0.001);
        if (detail > 1)
            Print_List_Text(s, ",  A╬\\v,net╬r = %s╬\\net╬r%st = %.2lf cm²,  %s╬\\net╬r = %.1lf mm", h, MULTIPLY_SIGN,
                            t * b_net * 0.01, h, b_net);
        Print_List_Text(s, "\n");
    }
    if (both) {
        // Repeats the smaller value as the result; the min expression is left out at detail 0.
        Print_List_Text(s, "%sSchubtragfähigkeit V╬\\Rd╬r", LINE_LEAD);
        if (detail > 0)
            Print_List_Text(s, " = min(V╬\\pl,Rd╬r, V╬\\u,Rd╬r)");
        Print_List_Text(s, " = %.2lf kN\n", V_Rd * 0.001);
    }
    return V_Rd;
}

double Check_Plate_Tension(double f_y, double f_u, double t, double b, double b_net, double k, int net_yield,
                           double gamma_M0, double gamma_M2, PrintStream* s, int detail)
{
    // Replaces the caller's k before it is used, so the calculation and the printed k agree.
    if (ACTIVE_EDITION == EDITION_2010)
        k = 0.9;                        /* EN 1993-1-8:2005 3.10.1 */
    // Stricter than in shear: the net width must be present and smaller than b, so without a gross
    // width there is no net check.
    int net = b_net > PRESENT && b_net < b - PRESENT;
    double N_pl = gamma_M0 > PRESENT ? b * f_y * t / gamma_M0 : 0.0;
    double N_2 = 0.0;
    if (net) {
        // Net yielding uses the stress and factor of the gross section on a smaller width, so it
        // governs whenever it is checked. Otherwise the net section is checked for rupture with
        // f_u, k and gamma_M2.
        if (net_yield)
            N_2 = gamma_M0 > PRESENT ? t * b_net * f_y / gamma_M0 : 0.0;
        else
            N_2 = gamma_M2 > PRESENT ? b_net * f_u * k * t / gamma_M2 : 0.0;
    }
    int has_pl = N_pl > PRESENT, has_2 = N_2 > PRESENT;
    // For t = 10, b = 200, f_y = 235 and gamma_M0 = 1.0 the gross value is 470 kN. With b_net =
    // 160, f_u = 360, k = 0.9 and gamma_M2 = 1.25 the net one is 414.72 kN and governs.
    double N_t = has_pl && has_2 ? (N_pl < N_2 ? N_pl : N_2) : has_pl ? N_pl : has_2 ? N_2 : 0.0;
    if (!s || (!has_pl && !has_2))
        return N_t;

    // Shared by the lines that show a net area. Its arguments are the multiply sign, the area in
    // cm² and the width in mm, in that order.
    const char* net_area = ",  A╬\\net╬r = b╬\\net╬r%st = %.2lf cm²,  b╬\\net╬r = %.1lf mm";
    if (has_pl && has_2) {
        // Detail 0 skips both derivations and prints only the governing value.
        if (detail > 0) {
            Print_List_Text(s, "%sN╬\\pl,Rd╬r = (A%sf╬\\y╬r) / " G_GAMMA "╬\\M0╬r = %.2lf kN", LINE_LEAD, MULTIPLY_SIGN,
                            N_pl * 0.001);
            if (detail > 1)
                Print_List_Text(s, ",  A = b%st = %.2lf cm²,  b = %.1lf mm", MULTIPLY_SIGN, b * t * 0.01, b);
            Print_List_Text(s, "\n%s", LINE_LEAD);
            if (net_yield)
                Print_List_Text(s, "N╬\\net,Rd╬r = (A╬\\net╬r%sf╬\\y╬r) / " G_GAMMA "╬\\M0╬r = %.2lf kN", MULTIPLY_SIGN,
                                N_2 * 0.001);
            else
                Print_List_Text(s, "N╬\\u,Rd╬r = (k%sA╬\\net╬r%sf╬\\u╬r) / " G_GAMMA "╬\\M2╬r = %.2lf kN", MULTIPLY_SIGN,
                                MULTIPLY_SIGN, N_2 * 0.001);
            if (detail > 1) {
                if (!net_yield)
                    Print_List_Text(s, ",  k = %.2lf", k);
                Print_List_Text(s, net_area, MULTIPLY_SIGN, b_net * t * 0.01, b_net);
            }
            Print_List_Text(s, "\n");
            Print_List_Text(s, "%sZugtragfähigkeit N╬\\t,Rd╬r", LINE_LEAD);
            Print_List_Text(s, " = min(N╬\\pl,Rd╬r, N╬\\u,Rd╬r)");
        } else {
            Print_List_Text(s, "%sZugtragfähigkeit N╬\\t,Rd╬r", LINE_LEAD);
        }
        Print_List_Text(s, " = %.2lf kN\n", N_t * 0.001);
        return N_t;
    }
    // Only one resistance is left: the gross one for a plate without holes, or the net one alone
    // when gamma_M0 is not given.
    Print_List_Text(s, "%sZugtragfähigkeit N╬\\t,Rd╬r", LINE_LEAD);
    if (detail == 0) {
        Print_List_Text(s, " = %.2lf kN", N_t * 0.001);
    } else if (has_pl) {
        Print_List_Text(s, " = N╬\\pl,Rd╬r = (A%sf╬\\y╬r) / " G_GAMMA "╬\\M0╬r", MULTIPLY_SIGN);
        Print_List_Text(s, " = %.2lf kN", N_pl * 0.001);
        if (detail > 1)
            Print_List_Text(s, ",  A = b%st = %.2lf cm²,  b = %.1lf mm", MULTIPLY_SIGN, b * t * 0.01, b);
    } else if (net_yield) {
        Print_List_Text(s, " = N╬\\net,Rd╬r = (A╬\\net╬r%sf╬\\y╬r) / " G_GAMMA "╬\\M0╬r", MULTIPLY_SIGN);
        Print_List_Text(s, " = %.2lf kN", N_2 * 0.001);
        if (detail > 1)
            Print_List_Text(s, net_area, MULTIPLY_SIGN, b_net * t * 0.01, b_net);
    } else {
        /* the factor is γM2 (labelled so in both places) */
        Print_List_Text(s, " = N╬\\u,Rd╬r = (k%sA╬\\net╬r%sf╬\\u╬r) / " G_GAMMA "╬\\M2╬r", MULTIPLY_SIGN, MULTIPLY_SIGN);
        Print_List_Text(s, " = %.2lf kN", N_2 * 0.001);
        if (detail > 1) {
            Print_List_Text(s, ",  k = %.2lf", k);
            Print_List_Text(s, net_area, MULTIPLY_SIGN, b_net * t * 0.01, b_net);
            Print_List_Text(s, ",  " G_GAMMA "╬\\M2╬r = %.2lf", gamma_M2);
        }
    }
    Print_List_Text(s, "\n");
    return N_t;
}

/* Torsional resistance of a plate section t x b: M_T,Rd = W_t tau with
   W_t = t b²/6 and the design shear strength tau = f_y / (√3 γM0). */
double Calc_Plate_Torsion_Resistance(double f_y, double t, double b, double gamma_M0, PrintStream* s, int detail,
                                     const char* letter)
{
    double tau = gamma_M0 > PRESENT ? f_y * INV_SQRT3 / gamma_M0 : 0.0;
    // Sets a negligible stress to exactly 0, so that the moment is 0 as well.
    if (tau <= PRESENT)
        tau = 0.0;
    // For t = 10 and b = 200 this is 66667 mm³, printed as 66.67 cm³. With f_y = 235 and gamma_M0
    // = 1.0 the moment is about 9.05 kNm.
    const double W_t = t * b * b * 0.16666666666666666;
    const double M_Rd = W_t * tau;
    // Unlike shear and tension, detail 0 prints nothing here, not even the result.
    if (s && detail > 0) {
        const char* h = (letter && letter[0] && !letter[1]) ? letter : "h";
        Print_List_Text(s, "%sSchubtragfähigkeit infolge Torsion M╬\\Rd╬r", LINE_LEAD);
        Print_List_Text(s, " = W╬\\t╬r╬/.╬rf╬\\y╬r/(3╬/1/2╬r%s" G_GAMMA "╬\\M0╬r) = %.2lf kNm", MULTIPLY_SIGN, M_Rd * 1e-6);
        if (detail != 1)
            Print_List_Text(s, ",  W╬\\t╬r = t%s%s²/6 = %.2lf cm" G_CUBE ",  %s = %.1lf mm", MULTIPLY_SIGN, h, W_t * 0.001, h, b);
        Print_List_Text(s, "\n");
    }
    return M_Rd;
}
