/* Preload, tension resistance of one fastener and elongation length of a
   bolt (EN 1993-1-8 Table 3.4, 3.6.1 and 6.2.4.1; preload 3.9.1). Each
   writes its formula into the middle of the caller's line. */
#include "fasteners/fastener.h"
#include "platform/print_symbols.h"

#include <cmath>

// Works out the preload, the tension resistance and the elongation length of one fastener,
// returning N or mm and printing forces in kN. Preload and resistance texts stay in the caller's
// line without a closing newline, so the caller ends it. The tension resistance first finds the
// fastener's own value, then calls the preload function with a null stream to compare, and calls
// it again with the real stream when the preload governs. That depends on Print_List_Text
// accepting a null stream. The detail level changes what is printed and not what is returned.
double Calc_Preload_Force(double f_ub, double A_s, double gamma_M7, PrintStream* stream, int detail)
{
    // A partial factor of 0.001 or less means no division, so the characteristic preload comes out
    // and the "d" index is dropped. With f_ub = 800 and A_s = 245, F is 137200 N; gamma_M7 = 1.1
    // makes it 124.7 kN.
    const int divided = gamma_M7 > 0.001;
    double F = 0.7 * f_ub * A_s;
    if (divided)
        F /= gamma_M7;
    Print_List_Text(stream, "F╬\\p,C%s╬r = 0.7%sf╬\\ub╬r%sA╬\\s╬r", divided ? "d" : "",
                    MULTIPLY_SIGN, MULTIPLY_SIGN);
    if (divided)
        Print_List_Text(stream, " / " G_GAMMA "╬\\M7╬r");
    Print_List_Text(stream, " = %.1lf kN", F * 0.001);
    if (detail > 1)
        Print_List_Text(stream, ",  f╬\\ub╬r = %.1lf N/mm²,  A╬\\s╬r = %.1lf mm²", f_ub, A_s);
    return F;
}

// Uses the yield strength f_yb where Calc_Preload_Force uses f_ub, and takes no partial factor.
// With 640 N/mm² and 245 mm² it gives 109760 N, printed as 109.8 kN.
double Calc_Standard_Preload(double f_yb, double A_s, PrintStream* stream, int detail)
{
    const double F = 0.7 * f_yb * A_s;
    Print_List_Text(stream, "F╬\\p,C╬r* = 0.7%sf╬\\yb╬r%sA╬\\s╬r", MULTIPLY_SIGN, MULTIPLY_SIGN);
    Print_List_Text(stream, " = %.1lf kN", F * 0.001);
    if (detail > 1)
        Print_List_Text(stream, ",  f╬\\yb╬r = %.1lf N/mm²,  A╬\\s╬r = %.1lf mm²", f_yb, A_s);
    return F;
}

// Returns half of the starred preload, so 109.8 kN becomes 54.9 kN. The text leads with the halved
// value and derives the full one on a second line, already from detail 1 on.
double Calc_Anti_Loosening_Preload(double f_yb, double A_s, PrintStream* stream, int detail)
{
    const double F_star = 0.7 * f_yb * A_s;
    const double F = 0.5 * F_star;
    Print_List_Text(stream, "0.5%sF╬\\p,C╬r*", MULTIPLY_SIGN);
    Print_List_Text(stream, " = %.1lf kN", F * 0.001);
    if (detail > 0) {
        Print_List_Text(stream, "\n%s  ", LINE_LEAD);
        Print_List_Text(stream, "F╬\\p,C╬r* = 0.7%sf╬\\yb╬r%sA╬\\s╬r", MULTIPLY_SIGN, MULTIPLY_SIGN);
        Print_List_Text(stream, " = %.1lf kN", F_star * 0.001);
    }
    return F;
}

double Calc_Bolt_Tension_Resistance(const FastenerRecord* f, int k2_is_1, double gamma_M2,
                                    double gamma_M7, PrintStream* stream, int detail)
{
    // A missing fastener or partial factor gives 0 and leaves the caller's line untouched.
    if (!f || gamma_M2 < 0.001)
        return 0.0;
    const int rivet = f->kind == FASTENER_RIVET;
    double F, k = 0.0, A_0 = 0.0;
    if (rivet) {
        /* F_t,Rd = 0.6 f_ur A_0 / γ_M2, countersunk rivets 0.7 of it */
        A_0 = M_PI / 4.0 * f->d0_given * f->d0_given;
        // 0.42 is 0.7 · 0.6, which is why the output puts "0.7" in front of the plain rivet
        // formula for countersunk rivets.
        k = f->countersunk ? 0.42 : 0.6;
        F = k * f->material.f_u * A_0 / gamma_M2;
    } else {
        /* F_t,Rd = k2 f_ub A_s / γ_M2; k2 = 0.63 for countersunk bolts (2010) */
        if (k2_is_1)
            k = 1.0;
        else if (f->countersunk && ACTIVE_EDITION == EDITION_2010)
            k = 0.63;
        else
            k = 0.9;
        // With k = 0.9, f_ub = 1000, A_s = 245 and gamma_M2 = 1.25 this is 176400 N.
        F = k * f->f_ub * f->A_s / gamma_M2;
    }

    /* a controlled preload limits the tension of a slip-resistant bolt */
    if (f->kind == FASTENER_BOLT && f->preloaded && f->slip_resistant && gamma_M7 > 0.01) {
        // A given preload is taken as characteristic and divided here; otherwise it is computed
        // silently, since nothing may be printed before it is known which limit governs.
        const int given = Fastener_Value_Given(f->preload_given);
        const double F_p = given ? f->preload_given / gamma_M7 : Calc_Preload_Force(f->f_ub, f->A_s, gamma_M7, nullptr, 0);
        // The preload must be above zero and clearly below F; a tie within 0.001 N stays with F.
        // For the 176.4 kN bolt with gamma_M7 = 1.1, F_p is 155.9 kN and replaces it.
        if (F_p > 0.001 && F_p < F - 0.001) {
            Print_List_Text(stream, "F╬\\t,Rd╬r = ");
            if (given) {
                Print_List_Text(stream, "F╬\\p,C%s╬r", gamma_M7 > 0.1 ? "d" : "");
                if (gamma_M7 > 0.1)
                    Print_List_Text(stream, " = F╬\\p,C╬r / " G_GAMMA "╬\\M7╬r");
                Print_List_Text(stream, " = %.1lf kN", F_p * 0.001);
            } else {
                // Same arguments as the silent call, so the printed value equals F_p and the
                // return value can be dropped.
                Calc_Preload_Force(f->f_ub, f->A_s, gamma_M7, stream, detail);
            }
            return F_p;
        }
    }

    // A gamma_M2 of 1.0 makes the result a characteristic one: the symbol changes to F_t,Rk and
    // the formulas below omit the division.
    const int characteristic = fabs(gamma_M2 - 1.0) <= 0.001;
    Print_List_Text(stream, characteristic ? "F╬\\t,Rk╬r = " : "F╬\\t,Rd╬r = ");
    if (detail <= 0) {
        Print_List_Text(stream, "%.2lf kN", F * 0.001);
    } else if (rivet) {
        if (f->countersunk)
            Print_List_Text(stream, "0.7%s", MULTIPLY_SIGN);
        if (characteristic)
            Print_List_Text(stream, "0.6%sf╬\\ur╬r%sA╬\\0╬r = %.2lf kN", MULTIPLY_SIGN, MULTIPLY_SIGN, F * 0.001);
        else
            Print_List_Text(stream, "(0.6%sf╬\\ur╬r%sA╬\\0╬r) / " G_GAMMA "╬\\M2╬r = %.2lf kN", MULTIPLY_SIGN,
                            MULTIPLY_SIGN, F * 0.001);
        if (detail > 1) {
            if (f->countersunk)
                Print_List_Text(stream, " (Senkniet)");
            Print_List_Text(stream, ",  f╬\\ur╬r = %.1lf N/mm²,  A╬\\0╬r = %.1lf mm²", f->material.f_u, A_0);
        }
    } else if (k2_is_1) {
        if (characteristic)
            Print_List_Text(stream, "f╬\\ub╬r%sA╬\\s╬r = %.2lf kN", MULTIPLY_SIGN, F * 0.001);
        else
            Print_List_Text(stream, "(f╬\\ub╬r%sA╬\\s╬r) / " G_GAMMA "╬\\M2╬r = %.2lf kN", MULTIPLY_SIGN, F * 0.001);
        if (detail > 1)
            Print_List_Text(stream, " (Bruchversagen),  f╬\\ub╬r = %.1lf N/mm²", f->f_ub);
    } else {
        if (characteristic)
            Print_List_Text(stream, "k╬\\2╬r%sf╬\\ub╬r%sA╬\\s╬r = %.2lf kN", MULTIPLY_SIGN, MULTIPLY_SIGN,
                            F * 0.001);
        else
            Print_List_Text(stream, "(k╬\\2╬r%sf╬\\ub╬r%sA╬\\s╬r) / " G_GAMMA "╬\\M2╬r = %.2lf kN", MULTIPLY_SIGN,
                            MULTIPLY_SIGN, F * 0.001);
        // k2 is shown at detail 1 too, because this branch can hold either 0.9 or 0.63.
        Print_List_Text(stream, ",  k╬\\2╬r = %.2lf", k);
        if (detail > 1) {
            if (f->countersunk)
                Print_List_Text(stream, " (Senkschraube)");
            Print_List_Text(stream, ",  f╬\\ub╬r = %.1lf N/mm²", f->f_ub);
        }
    }
    return F;
}

/* Elongation length L_b of EN 1993-1-8 Table 6.2: clamped thickness plus
   washers plus half the head and nut heights (anchor bolts: 8 d embedded). */
double Calc_Bolt_Elongation_Length(const FastenerRecord* f, double t_ges, PrintStream* stream, int detail)
{
    if (!f)
        return 0.0;
    // The fastener's own washer thickness is only the fallback for a size outside the table. The
    // HV table is read from M12 up; a smaller size marked as an HV set takes the ordinary one.
    double t_p = f->washer_t;
    if (f->size_index >= 0 && f->size_index < BOLT_SIZE_COUNT)
        t_p = BOLT_HEAD_TABLES[(f->hv_set && f->size_index >= SIZE_M12) ? 1 : 0][f->size_index].washer_t;
    const int both_sides = f->washers == 2;
    const int head_open = f->t_ks < 0.001;
    const int nut_open = !Fastener_Value_Given(f->t_ms);
    double L_b;
    // The nut plays no part for an anchor. With d = 20, t_ges = 30, t_p = 3 and a head of 13 mm,
    // L_b is 160 + 30 + 3 + 6.5 = 199.5 mm.
    if (f->kind == FASTENER_ANCHOR) {
        L_b = 8.0 * f->d + t_ges + t_p + f->head_k / 2.0;
    } else if (f->countersunk) {
        L_b = t_ges;
        // A sunk head adds neither its half height nor a washer. The nut side is judged separately
        // below, and its washer counts whatever the number of washers.
        if (head_open) {
            L_b += f->head_k / 2.0;
            if (both_sides)
                L_b += t_p;
        }
        if (nut_open)
            L_b += f->nut_m / 2.0 + t_p;
    } else {
        // For t_ges = 30, t_p = 3, head 13 and nut 16 mm, two washers give 30 + 6 + 14.5 = 50.5 mm
        // and one gives 47.5 mm.
        L_b = t_ges + (both_sides ? 2.0 : 1.0) * t_p + (f->head_k + f->nut_m) / 2.0;
    }

    if (!stream || detail < 1)
        return L_b;
    // Detail 1 continues the caller's line. Higher levels write their own heading here and close
    // it with the newline at the end, so both tests must stay alike.
    if (detail != 1)
        Print_List_Text(stream, f->kind == FASTENER_ANCHOR ? "%sDehnlänge einer Ankerschraube "
                                : f->countersunk          ? "%sDehnlänge einer Senkschraube "
                                                          : "%sDehnlänge einer Schraube ", LINE_LEAD);
    if (f->kind == FASTENER_ANCHOR) {
        Print_List_Text(stream, "L╬\\b╬r = 8%sd + t╬\\ges╬r + t╬\\p╬r + t╬\\k╬r/2 = %.1lf mm",
                        MULTIPLY_SIGN, L_b);
    } else if (f->countersunk) {
        Print_List_Text(stream, "L╬\\b╬r = t╬\\ges╬r");
        if (head_open) {
            Print_List_Text(stream, " + t╬\\k╬r/2");
            if (both_sides)
                Print_List_Text(stream, " + t╬\\p╬r");
        }
        if (nut_open)
            Print_List_Text(stream, " + t╬\\p╬r + t╬\\m╬r/2");
        Print_List_Text(stream, " = %.1lf mm", L_b);
    } else {
        char two[32];
        snprintf(two, sizeof two, "2%s", MULTIPLY_SIGN);
        Print_List_Text(stream, "L╬\\b╬r = t╬\\ges╬r + %st╬\\p╬r + (t╬\\k╬r+t╬\\m╬r)/2 = %.1lf mm",
                        both_sides ? two : "", L_b);
    }
    Print_List_Text(stream, ",  t╬\\ges╬r = %.1lf mm", t_ges);
    if (detail != 1)
        Print_List_Text(stream, "\n");
    return L_b;
}
