/* Tension resistance of the fastener (EN 1993-1-8 Table 3.4; anchor bolts
   by steel failure, bond and pull-out) and punching shear of the plate under the
   head or nut, B_p,Rd = 0.6 π d_m t_p f_u / γM2. */
#include "fasteners/fastconn.h"
#include "fasteners/fastconn_text.h"
#include "material/concrete.h"
#include "platform/print_symbols.h"

#include <algorithm>
#include <cmath>

/* Bond of a threaded rod or ribbed bar in the concrete of plate2
   (EN 1992-1-1 8.4.2, poor bond conditions): F_bd = 4 f_bd l_e A_s / d with
   f_bd = 2.25 eta1 eta2 f_ctd; the smaller of F_bd and the steel value
   governs. */
static void _Bond_Resistance(FastenerConnection* c, PrintStream* stream, int detail)
{
    // Needs F_t_Rd to hold the steel value already, because the end of this function reads it from
    // the connection and writes the smaller value back. Forces are computed in N and printed in
    // kN.
    const FastenerRecord* f = &c->fastener;
    const NadEc2Params* ec2 = Get_NAD_EC2_Params();
    const int text = FC_Text(stream, detail), full = FC_Full(stream, detail);
    // The concrete's f_ck is carried in the f_y field of plate2's material. The cap at 60 N/mm²
    // limits the tensile strength used for bond, as EN 1992-1-1 requires for higher concrete
    // classes.
    const double f_ck = std::min(c->plate2.material.f_y, 60.0);
    const double d = f->d, le = f->thread_length;
    const double eta1 = 0.7;
    // The two branches meet at d = 32, where (132 - 32) / 100 is also 1.0; d = 36 gives 0.96. The
    // 0.001 margin only absorbs rounding of a size entered as 32.
    const double eta2 = d < 32.001 ? 1.0 : (132.0 - d) / 100.0;
    const double f_ctm = Get_Concrete_Fctm(-1, -1, f_ck, 2200.0, 0.0);
    // The factor 0.7 turns the mean tensile strength into its lower characteristic value before
    // alpha_ct and gamma_c are applied. If gamma_c is not set, f_ctd becomes 0, and f_bd and F_bd
    // with it.
    const double f_ctd = FC_Divide(ec2->alpha_ct * 0.7 * f_ctm, ec2->gamma_c[0]);
    const double f_bd = 2.25 * eta1 * eta2 * f_ctd;
    // For example f_bd = 2.0, le = 500, A_s = 353 and d = 24 give 4 · 2.0 · 500 · 353 / 24 = 58833
    // N, printed as 58.83 kN. The test on d avoids a division by zero.
    const double F_bd = d > 0.0 ? 4.0 * f_bd * le * f->A_s / d : 0.0;
    if (text) {
        Print_List_Text(stream, "\n%sVerbundtragfähigkeit einer Ankerschraube%s ", LINE_LEAD, FC_Suffix(detail));
        Print_List_Text(stream, "F╬\\bd╬r");
        Print_List_Text(stream, " = " G_DELTA "e%sAs%sf╬\\bd╬r%s4/d", MULTIPLY_SIGN, MULTIPLY_SIGN, MULTIPLY_SIGN);
        Print_List_Text(stream, " = %.2lf kN", F_bd * 0.001);
        if (!full) {
            Print_List_Text(stream, ",  f╬\\bd╬r = %.2lf N/mm²", f_bd);
        } else {
            Print_List_Text(stream, ",  " G_DELTA "e = %.1lf mm", le);
            Print_List_Text(stream, "\n  ");
            Print_List_Text(stream, "%sVerbundfestigkeit ", LINE_LEAD);
            Print_List_Text(stream, "f╬\\bd╬r");
            Print_List_Text(stream, " = 2.25%s" G_ETA "╬\\1╬r%s" G_ETA "╬\\2╬r%sf╬\\ctd╬r", MULTIPLY_SIGN, MULTIPLY_SIGN,
                            MULTIPLY_SIGN);
            Print_List_Text(stream, " = %.2lf N/mm²", f_bd);
            Print_List_Text(stream, ", " G_ETA "╬\\1╬r = %.1lf (mäßiger Verbund)", eta1);
            Print_List_Text(stream, ", " G_ETA "╬\\2╬r = %.1lf", eta2);
            Print_List_Text(stream, ",  ");
            Print_List_Text(stream, "f╬\\ctd╬r");
            Print_List_Text(stream, " = %.2lf N/mm²", f_ctd);
            Print_List_Text(stream, "\n");
        }
    }
    // The steel value is saved before F_t_Rd is overwritten, since the printed comparison needs
    // both. If either value is not above 0.001 N, F_t_Rd stays as it was, so a negative steel
    // result still reaches the caller's error test.
    const double steel = c->F_t_Rd;
    if (steel > 0.001 && F_bd > 0.001) {
        c->F_t_Rd = std::min(steel, F_bd);
        if (text) {
            Print_List_Text(stream, "\n%sZugtragfähigkeit einer Ankerschraube ", LINE_LEAD);
            // The comparison is left out when the two values lie within 1 N of each other.
            if (std::fabs(steel - F_bd) > 1.0)
                Print_List_Text(stream, "für F╬\\bd╬r %s F╬\\t,Rd╬r: ", Relation_Sign_LE((float)F_bd, (float)steel));
            Print_List_Text(stream, "F╬\\t,Rd╬r = %.2lf kN\n", c->F_t_Rd * 0.001);
        }
    } else if (text && !full) {
        /* the bond line stays open at detail 1 until the result line */
        Print_List_Text(stream, "\n");
    }
}

// Leaves the result in c->F_t_Rd, in N. Bolts, rivets and anchors with anchor_plate <= 0 take the
// bolt formula, and anchor_plate 0 is then reduced by bond. Anchors with a positive anchor_plate
// take steel failure, and only the value 1 adds pull-out. Returns 1 for a null connection, missing
// partial factors or a negative result, otherwise 0.
int Calc_Fastener_Tension_Resistance(FastenerConnection* c, PrintStream* stream, int detail)
{
    if (!c)
        return 1;
    if (!c->partial_factors) {
        c->F_t_Rd = 0.0;
        return 1;
    }
    const FastenerRecord* f = &c->fastener;
    // For these two kinds F_t_Rd is left untouched, so the return value 0 does not mean that a
    // resistance was computed.
    if (f->kind == FASTENER_INJECTION_BOLT || f->kind == FASTENER_PIN)
        return 0;
    const int text = FC_Text(stream, detail), full = FC_Full(stream, detail);
    const double gamma_M2 = c->partial_factors->annex.gamma_M2;
    if (text)
        Print_List_Text(stream, f->kind == FASTENER_RIVET ? "%sZugtragfähigkeit eines Niets%s "
                                                          : "%sZugtragfähigkeit einer Schraube%s ",
                        LINE_LEAD, FC_Suffix(detail));
    const int anchor = f->kind == FASTENER_ANCHOR;
    if (!anchor || f->anchor_plate <= 0) {
        // Calc_Bolt_Tension_Resistance writes its formula into the line opened above, which is why
        // the heading comes first and the line break after the call. Below detail 1 it gets no
        // stream, as there is no heading to continue.
        c->F_t_Rd = gamma_M2 < 0.001 ? 0.0
                                     : Calc_Bolt_Tension_Resistance(f, c->k2_one, gamma_M2,
                                                                    c->partial_factors->annex.gamma_M7,
                                                                    text ? stream : nullptr, detail);
        if (text)
            Print_List_Text(stream, "\n");
        // Has to follow the bolt formula, whose result it takes as the steel value. A negative
        // anchor_plate skips bond and keeps that result.
        if (anchor && f->anchor_plate == 0)
            _Bond_Resistance(c, stream, detail);
        // A negative resistance marks a failure; exactly 0, as with gamma_M2 not set, still
        // returns 0.
        return c->F_t_Rd < -0.001 ? 1 : 0;
    }

    /* anchor plate or headed stud: steel failure */
    const double N_Rk_s = 0.9 * f->f_ub * f->A_s;
    if (stream && detail <= 0) {
        Print_List_Text(stream, "N╬\\Rk,s╬r");
        Print_List_Text(stream, " = %.2lf kN", N_Rk_s * 0.001);
    } else if (text) {
        Print_List_Text(stream, "\n%sWiderstand gegen Stahlbruch%s ", LINE_LEAD, FC_Suffix(detail));
        Print_List_Text(stream, "N╬\\Rk,s╬r");
        Print_List_Text(stream, " = 0.9%sf╬\\uk╬r%sA╬\\s╬r", MULTIPLY_SIGN, MULTIPLY_SIGN);
        Print_List_Text(stream, " = %.2lf kN", N_Rk_s * 0.001);
        if (full)
            Print_List_Text(stream, ",  f╬\\uk╬r = %.1lf N/mm²,  A╬\\s╬r = %.1lf mm²", f->f_ub, f->A_s);
    }
    if (N_Rk_s > 0.001) {
        const double f_ub = f->f_ub, f_yb = f->f_yb;
        // The margins keep limit values on the lower side: f_ub = 800 with f_yb = 640 has the
        // ratio 0.8 and is not high, while 1000 with 900 is.
        const int high = f_ub >= 800.001 || (f_ub > 0.0 && f_yb / f_ub >= 0.801);
        // f_ub = 500 with f_yb = 300 gives 1.67, and 800 with 640 gives exactly the minimum 1.25.
        // Without a yield strength the ratio counts as 0, so the minimum applies.
        const double gamma_Ms = high ? 1.5 : std::max(f_yb > 0.0 ? f_ub / f_yb : 0.0, 1.25);
        const double N_Rd_s = N_Rk_s / gamma_Ms;
        // Unlike the bolt branch, this one reads the F_t_Rd already in the connection. A value
        // near 0 counts as none and is replaced, a larger one is lowered to N_Rd_s, and a smaller
        // one stays. A negative one also stays and makes the function return 1.
        const double earlier = c->F_t_Rd;
        if (std::fabs(earlier) < 0.001 || earlier > N_Rd_s)
            c->F_t_Rd = N_Rd_s;
        if (text) {
            Print_List_Text(stream, "\n%s  N╬\\Rd,s╬r = N╬\\Rk,s╬r/" G_GAMMA "╬\\Ms╬r = %.2lf kN", LINE_LEAD, N_Rd_s * 0.001);
            if (high)
                Print_List_Text(stream, G_GAMMA "╬\\Ms╬r = %.2lf  für  f╬\\uk╬r > 800 N/mm² oder f╬\\yk╬r/f╬\\uk╬r > 0.8",
                                1.5);
            else
                Print_List_Text(stream,
                                G_GAMMA "╬\\Ms╬r = max(f╬\\uk╬r/f╬\\yk╬r,1.25) = %.2lf  für  f╬\\uk╬r " G_LE " 800 N/mm² und "
                                "f╬\\yk╬r/f╬\\uk╬r " G_LE " 0.8",
                                gamma_Ms);
            Print_List_Text(stream, "\n%sZugtragfähigkeit einer Ankerschraube ", LINE_LEAD);
            // The relation is printed only if there was an earlier value to compare with and it
            // differs by more than 1 N.
            if (earlier > 0.001 && std::fabs(earlier - N_Rd_s) > 1.0)
                Print_List_Text(stream, "für N╬\\Rd,s╬r %s F╬\\t,Rd╬r: ", Relation_Sign_LE((float)N_Rd_s, (float)earlier));
            Print_List_Text(stream, "F╬\\t,Rd╬r = %.2lf kN\n\n", c->F_t_Rd * 0.001);
        }
    } else if (text) {
        Print_List_Text(stream, "\n");
    }

    if (f->anchor_plate == 1) {
        /* pull-out of the anchor plate, N_Rk,p = k2 A_h f_ck with k2 = 7.5 */
        const double f_ck = std::min(c->plate2.material.f_y, 60.0);
        // The thickness t_h limits how much of d_h counts: d_h = 100, t_h = 10 and d = 24 give
        // min(100, 84) = 84. The area below is then π/4 · (84² - 24²) = 5089 mm², and f_ck = 25
        // leads to N_Rk_p of about 954 kN.
        const double d_h_eff = std::min(f->d_h, 6.0 * f->t_h + f->d);
        const double A_h = M_PI / 4.0 * (d_h_eff * d_h_eff - f->d * f->d);
        const double N_Rk_p = 7.5 * A_h * f_ck;
        const double gamma_c = Get_NAD_EC2_Params()->gamma_c[0];
        const double N_Rd_p = FC_Divide(N_Rk_p, gamma_c);
        if (stream && detail <= 0) {
            Print_List_Text(stream, "N╬\\Rk,p╬r");
            Print_List_Text(stream, " = %.2lf kN", N_Rk_p * 0.001);
        } else if (text) {
            Print_List_Text(stream, "\n%sWiderstand gegen Herausziehen%s ", LINE_LEAD, FC_Suffix(detail));
            Print_List_Text(stream, "N╬\\Rk,p╬r");
            Print_List_Text(stream, " = k╬\\2╬r%sA╬\\h╬r%sf╬\\ck╬r", MULTIPLY_SIGN, MULTIPLY_SIGN);
            Print_List_Text(stream, " = %.2lf kN", N_Rk_p * 0.001);
            Print_List_Text(stream, ",  k╬\\2╬r = %.1lf,  A╬\\h╬r = %.2lf cm²", 7.5, A_h * 0.01);
            if (full)
                Print_List_Text(stream, ",  f╬\\ck╬r = %.1lf N/mm²", f_ck);
            Print_List_Text(stream, "\n");
            if (full)
                Print_List_Text(stream, "%s  N╬\\Rd,p╬r = N╬\\Rk,p╬r/" G_GAMMA "╬\\Mc╬r = %.2lf kN,  " G_GAMMA "╬\\Mc╬r = " G_GAMMA "╬\\c╬r = %.2lf\n",
                                LINE_LEAD, N_Rd_p * 0.001, gamma_c);
        }
        const double steel = c->F_t_Rd;
        // F_t_Rd holds the steel result here, so this step must come after it. A pull-out value
        // that is zero or negative, for instance from d_h below d or gamma_c not set, does not
        // change it.
        if (steel > 0.001 && N_Rd_p > 0.001) {
            c->F_t_Rd = std::min(steel, N_Rd_p);
            if (text) {
                Print_List_Text(stream, "%sZugtragfähigkeit einer Ankerschraube ", LINE_LEAD);
                if (std::fabs(steel - N_Rd_p) > 1.0)
                    Print_List_Text(stream, "für N╬\\Rd,p╬r %s F╬\\t,Rd╬r: ", Relation_Sign_LE((float)N_Rd_p, (float)steel));
                Print_List_Text(stream, "F╬\\t,Rd╬r = %.2lf kN\n", c->F_t_Rd * 0.001);
            }
        }
    }
    return c->F_t_Rd < -0.001 ? 1 : 0;
}

// Leaves the result in c->B_p_Rd, in N, independently of the tension resistance. Returns 1 for a
// null connection, missing partial factors or a negative result, otherwise 0.
int Calc_Punching_Shear_Resistance(FastenerConnection* c, PrintStream* stream, int detail)
{
    if (!c)
        return 1;
    if (!c->partial_factors) {
        c->B_p_Rd = 0.0;
        return 1;
    }
    const FastenerRecord* f = &c->fastener;
    // These cases return 0 without writing B_p_Rd, so it keeps whatever value it had.
    if ((f->kind == FASTENER_BOLT && f->threaded_hole) || f->kind == FASTENER_ANCHOR ||
        (f->kind == FASTENER_RIVET && !f->countersunk))
        return 0;
    const SteelPlate* plate = &c->plate2;
    // In the d_m formula the resistance grows with t · f_u, so the plate with the smaller product
    // is taken: 10 · 360 = 3600 against 8 · 490 = 3920 selects plate1. Equal products, or two
    // shear planes, keep plate2.
    if (c->shear_planes != 2 && c->plate1.t * c->plate1.material.f_u < c->plate2.t * c->plate2.material.f_u)
        plate = &c->plate1;
    const double t_p = plate->t, f_u = plate->material.f_u;
    const double gamma_M2 = c->partial_factors->annex.gamma_M2;
    double d_m = (f->s + f->e) / 2.0, d0 = 0.0;
    const int rivet_rule = f->kind != FASTENER_BOLT;
    const int countersunk_2025 = f->countersunk && ACTIVE_EDITION == EDITION_2025;
    if (countersunk_2025) {
        // A bolt's d0 is built from its size and clearance, while the other kinds use the given
        // d0. For a bolt with d = 20, clearance 2, t_p = 10, f_u = 360 and gamma_M2 = 1.25 the
        // result is 0.3π · 32 · 10 · 360 / 1.25, about 86.9 kN.
        d0 = rivet_rule ? f->d0_given : f->d + f->clearance;
        c->B_p_Rd = FC_Divide(0.3 * M_PI * (d0 + t_p) * t_p * f_u, gamma_M2);
    } else {
        // Only a countersunk bolt has its d_m limited this way; a countersunk rivet keeps the mean
        // of s and e.
        if (f->countersunk && f->kind == FASTENER_BOLT)
            d_m = std::min(d_m, f->d_m_countersunk);
        c->B_p_Rd = FC_Divide(0.6 * M_PI * d_m * t_p * f_u, gamma_M2);
    }
    // Prints at detail 0 as well, in a short form, so the test is on the stream alone and not on
    // FC_Text.
    if (stream) {
        Print_List_Text(stream, "%s", LINE_LEAD);
        if (detail <= 0) {
            Print_List_Text(stream, "B╬\\p,Rd╬r");
            Print_List_Text(stream, " = %.2lf kN", c->B_p_Rd * 0.001);
        } else {
            Print_List_Text(stream, "Durchstanztragfähigkeit %s%s ",
                            f->kind == FASTENER_BOLT ? "einer Schraube" : "eines Niets", FC_Suffix(detail));
            Print_List_Text(stream, "B╬\\p,Rd╬r");
            if (countersunk_2025)
                Print_List_Text(stream, " = (0.3%s" G_PI "%s(d╬\\0╬r+t╬\\p╬r)%st╬\\p╬r%sf╬\\u╬r)) / " G_GAMMA "╬\\M2╬r", MULTIPLY_SIGN,
                                MULTIPLY_SIGN, MULTIPLY_SIGN, MULTIPLY_SIGN);
            else
                Print_List_Text(stream, " = (0.6%s" G_PI "%sd╬\\m╬r%st╬\\p╬r%sf╬\\u╬r)) / " G_GAMMA "╬\\M2╬r", MULTIPLY_SIGN,
                                MULTIPLY_SIGN, MULTIPLY_SIGN, MULTIPLY_SIGN);
            Print_List_Text(stream, " = %.2lf kN", c->B_p_Rd * 0.001);
            if (detail >= 2) {
                // Prints the diameter that entered the formula; d0 is still 0 outside the 2025
                // countersunk case.
                if (countersunk_2025)
                    Print_List_Text(stream, ",  d╬\\0╬r = %.1lf mm", d0);
                else
                    Print_List_Text(stream, ",  d╬\\m╬r = %.1lf mm", d_m);
            }
            Print_List_Text(stream, ",  t╬\\p╬r = %.1lf mm", t_p);
        }
        Print_List_Text(stream, "\n");
    }
    return c->B_p_Rd < -0.001 ? 1 : 0;
}
