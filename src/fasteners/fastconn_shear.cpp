/* Shear resistance per shear plane of a fastener, EN 1993-1-8 Table 3.4,
   3.6.1 (filler plates, 2 mm clearance) and 3.8 (long joints); anchor bolts
   after their steel failure in shear. */
#include "fasteners/fastconn.h"
#include "fasteners/fastconn_text.h"
#include "platform/print_symbols.h"
#include "stahl_ec3/komponenten/input_errors.h"

#include <algorithm>
#include <cmath>

// Calculates the shear resistance of one fastener in one shear plane and leaves it in F_v_Rd, in
// newtons, while the printed lines show kN. Calc_Shear_Resistance takes a basic value by fastener
// kind and then multiplies it by the reductions that apply: missing anchor tests, filler plate,
// hole clearance, long joint. Anchors with an anchor plate leave this path early for a steel
// failure check with its own partial factor. The partial factors must be attached to the record
// beforehand. The stream and the detail level govern the text and not the result.
int Get_Clearance_Reduction_Factor(const FastenerConnection* c, double* factor)
{
    int applies = 0;
    if (c) {
        const FastenerRecord* f = &c->fastener;
        // An oversized hole keeps its extra width in bore_extra, other hole types in clearance.
        const double clearance = f->bore_type == HOLE_OVERSIZED ? f->bore_extra : f->clearance;
        int asked = f->two_mm_clearance;
        // A nonstandard bolt nearest to M12 or M14 with a clearance of about 2 mm gets the
        // reduction even when the user did not ask for it. The limits 1.001 and 2.001 shut out a 1
        // mm clearance and let exactly 2 mm through despite rounding.
        if (f->kind == FASTENER_BOLT && f->nonstandard_size &&
            (f->nearest_size == SIZE_M12 || f->nearest_size == SIZE_M14) && clearance > 1.001 && clearance < 2.001)
            asked = 1;
        const int g = f->nearest_grade;
        // The request counts for these five grades. Grade 8.8 gives 0.85 and a return of 1, grade
        // 5.6 gives 1.0 and 0, even with the flag set.
        if (asked && (g == GRADE_4_8 || g == GRADE_5_8 || g == GRADE_6_8 || g == GRADE_8_8 || g == GRADE_10_9))
            applies = 1;
    }
    // The factor is written even when no reduction applies or c is null, so the caller can
    // multiply by it without a test. A caller that needs the yes or no alone may pass null.
    if (factor)
        *factor = applies ? 0.85 : 1.0;
    return applies;
}

/* The catalogue stores the oversize itself as the record's clearance: the
   comparison is with the normal hole of the size, so that every oversized
   hole of the catalogue counts as one. */
int Is_Oversized_Beyond_Normal(const FastenerRecord* f)
{
    return f && f->bore_type == HOLE_OVERSIZED && f->bore_extra > Get_Normal_Clearance(f) + 0.01;
}

double Calc_Long_Joint_Factor(const char* label, PrintStream* stream, int detail, double p1, double L_j, double d,
                              double F)
{
    // With no pitch given, or a joint no longer than one pitch, there is nothing to reduce. The
    // test on d also keeps the division below from running with zero.
    if (!Distance_Given(p1) || L_j <= p1 + 0.001 || d <= 0.0)
        return F;
    // The factor falls below 1 once the joint is longer than 15 d and is held at 0.75 from 65 d
    // on. For d = 20: L_j = 700 gives 1 - 400/4000 = 0.90, L_j = 1500 gives 0.70 and so 0.75, and
    // L_j = 200 gives 1.025, which leaves F unchanged.
    const double beta = 1.0 - (L_j - 15.0 * d) / (200.0 * d);
    // Without text the result is returned from here. The printing branch below repeats the same
    // limits, so a change to one must be made in both.
    if (!FC_Text(stream, detail)) {
        if (beta < 0.75)
            return 0.75 * F;
        return beta < 0.999 ? beta * F : F;
    }
    Print_List_Text(stream, "%slanger Anschluss in Kraftrichtung:  ", LINE_LEAD);
    Print_List_Text(stream, G_BETA "╬\\Lf╬r");
    if (FC_Full(stream, detail))
        Print_List_Text(stream, " = 1-(L╬\\j╬r-15%sd)/(200%sd)", MULTIPLY_SIGN, MULTIPLY_SIGN);
    double result = F;
    if (beta < 0.999) {
        if (beta < 0.75) {
            if (detail >= 2)
                Print_List_Text(stream, " = %.3lf < 0.75 = " G_BETA "╬\\Lf╬r", beta);
            else
                Print_List_Text(stream, " = %.3lf", 0.75);
            result = 0.75 * F;
        } else {
            Print_List_Text(stream, " = %.3lf", beta);
            result = beta * F;
        }
        Print_List_Text(stream, "  " G_ARROW "  F╬\\%s,Rd╬r = " G_BETA "╬\\Lf╬r%s%.2lf = %.2lf kN\n", label ? label : "",
                        MULTIPLY_SIGN, F * 0.001, result * 0.001);
    } else {
        Print_List_Text(stream, " = %.3lf", beta);
        if (detail >= 2)
            Print_List_Text(stream, " " G_GE " 1");
        Print_List_Text(stream, "  " G_ARROW "  keine Abminderung\n");
    }
    return result;
}

// Grades for which alpha is 0.6 instead of 0.5. It is asked for bolts with the thread in the shear
// plane and for pins with a separation layer.
static int _Is_Shank_Grade(int g) { return g == GRADE_4_6 || g == GRADE_5_6 || g == GRADE_8_8; }

/* Steel failure in shear of an anchor bolt with anchor plate or headed
   stud, with or without lever arm. */
static void _Anchor_Steel_Failure(FastenerConnection* c, PrintStream* stream, int detail)
{
    // The result goes straight into F_v_Rd and the caller returns at once, so neither gamma_M2 nor
    // the filler, clearance and long joint reductions touch it.
    const FastenerRecord* f = &c->fastener;
    // For an anchor plate2 stands for the concrete section, so its f_y is the concrete strength.
    // It counts up to 60 N/mm².
    const double f_ck = std::min(c->plate2.material.f_y, 60.0);
    double t_m = 0.0, f_c = 0.0;
    // Without the filler flag t_m stays 0, which leads to the branch without lever arm for a
    // normal bolt diameter.
    if (c->filler_flag) {
        t_m = c->filler_t;
        f_c = t_m > 0.01 ? f_ck : 0.0;
    }
    const double f_ub = f->f_ub, f_yb = f->f_yb, d = f->d;
    const int high = f_ub >= 800.001 || (f_ub > 0.0 && f_yb / f_ub >= 0.801);
    // High strength steel takes a fixed 1.5, other steel the ratio f_ub/f_yb but at least 1.25.
    // For 400/240 this gives 1.67, for 500/400 it gives 1.25, and for 1000/900 the ratio 0.9 leads
    // to 1.5. A missing yield strength ends at 1.25, unless f_ub is above 800.
    const double gamma_Ms = high ? 1.5 : std::max(f_yb > 0.0 ? f_ub / f_yb : 0.0, 1.25);
    const int full = FC_Full(stream, detail);
    double V_Rk_s;
    // A layer at least half a bolt diameter thick puts the bolt in bending: with d = 20 this
    // starts at t_m = 10. The small margin keeps that exact limit on the bending side.
    if (t_m >= d / 2.0 - 0.001) {
        double l_a = t_m + 0.5 * c->plate1.t;
        if (f_c >= 29.999)
            l_a += 0.5 * d;
        const double N_Rk_s = 0.9 * f_ub * f->A_s;
        const double N_Rd_s = N_Rk_s / gamma_Ms;
        const double W_pl = d * d * d / 6.0;
        const double M0_Rk_s = 0.9 * f_yb * W_pl;
        const double N_Ed = std::max(c->F_t_Ed, 0.0);
        // Tension uses up part of the bending resistance, while compression is cut to 0 above and
        // gives no gain. N_Ed at half of N_Rd_s leaves half of M0_Rk_s. Beyond N_Rd_s the moment
        // turns negative, and the final step then stores a resistance of 0.
        const double M_Rk_s = N_Rd_s > 0.0 ? M0_Rk_s * (1.0 - N_Ed / N_Rd_s) : 0.0;
        V_Rk_s = l_a > 0.0 ? c->clamping_degree * M_Rk_s / l_a : 0.0;
        // A detail of 0 or less prints just the characteristic value as a fragment of a line,
        // without a line break, so the caller can continue that line.
        if (stream && detail <= 0) {
            Print_List_Text(stream, "V╬\\Rk,s╬r");
            Print_List_Text(stream, " = %.2lf kN", V_Rk_s * 0.001);
        } else if (stream) {
            Print_List_Text(stream, "\n");
            if (full)
                Print_List_Text(stream, "%st╬\\m╬r > d/2  " G_ARROW "  mit Hebelarm\n", LINE_LEAD);
            Print_List_Text(stream, "%sWiderstand gegen Stahlbruch%s ", LINE_LEAD, FC_Suffix(detail));
            Print_List_Text(stream, "V╬\\Rk,s╬r");
            Print_List_Text(stream, " = (" G_ALPHA "╬\\M╬r%sM╬\\Rk,s╬r)/l╬\\a╬r", MULTIPLY_SIGN);
            Print_List_Text(stream, " = %.2lf kN", V_Rk_s * 0.001);
            Print_List_Text(stream, ",  " G_ALPHA "╬\\M╬r = %.1lf,  l╬\\a╬r = %.1lf mm", c->clamping_degree, l_a);
            if (!full) {
                Print_List_Text(stream, ",  M╬\\Rk,s╬r = %.2lf kNm", M_Rk_s * 1e-6);
            } else {
                Print_List_Text(stream, "\n%s  M╬\\Rk,s╬r = ", LINE_LEAD);
                Print_List_Text(stream, "M╬\\Rks╬/0╬r%s(1-N╬\\Ed╬r/N╬\\Rd,s╬r) = %.2lf kNm", MULTIPLY_SIGN,
                                M_Rk_s * 1e-6);
                Print_List_Text(stream, ",  M╬\\Rks╬/0╬r = 0.9%sW╬\\pl╬r%sf╬\\yk╬r = %.2lf kNm", MULTIPLY_SIGN,
                                MULTIPLY_SIGN, M0_Rk_s * 1e-6);
                Print_List_Text(stream, ",  W╬\\pl╬r = %.2lf cm" G_CUBE ",  f╬\\yk╬r = %.1lf N/mm²", W_pl * 0.001, f_yb);
                Print_List_Text(stream, "\n");
                Print_List_Text(stream, "%sWiderstand gegen Stahlbruch%s ", LINE_LEAD, "");
                Print_List_Text(stream, "N╬\\Rk,s╬r");
                Print_List_Text(stream, " = 0.9%sf╬\\uk╬r%sA╬\\s╬r", MULTIPLY_SIGN, MULTIPLY_SIGN);
                Print_List_Text(stream, " = %.2lf kN", N_Rk_s * 0.001);
                Print_List_Text(stream, "\n%s    N╬\\Ed╬r = %.1lf kN,  N╬\\Rd,s╬r = %.2lf kN\n", LINE_LEAD,
                                N_Ed * 0.001, N_Rd_s * 0.001);
            }
        }
    } else {
        const double k6 = f_ub >= 500.001 ? 0.5 : 0.6;
        double factor = 1.0;
        if (5.0 * d > f->thread_length && f_ck < 19.999)
            factor = 0.8;
        // For A_s = 245 and f_ub = 400, k6 is 0.6 and V0 is 58800 N, printed as 58.80 kN. With the
        // factor 0.8 it is 47040 N.
        const double V0 = factor * k6 * f->A_s * f_ub;
        V_Rk_s = 1.0 * V0;
        if (stream && detail <= 0) {
            Print_List_Text(stream, "V╬\\Rk,s╬r");
            Print_List_Text(stream, " = %.2lf kN", V_Rk_s * 0.001);
        } else if (stream) {
            Print_List_Text(stream, "\n");
            if (full)
                Print_List_Text(stream, "%st╬\\m╬r " G_LE " d/2  " G_ARROW "  ohne Hebelarm\n", LINE_LEAD);
            Print_List_Text(stream, "%sWiderstand gegen Stahlbruch%s ", LINE_LEAD, FC_Suffix(detail));
            Print_List_Text(stream, "V╬\\Rk,s╬r");
            Print_List_Text(stream, " = k╬\\7╬r%sV╬\\Rk,s╬/0╬r", MULTIPLY_SIGN);
            Print_List_Text(stream, " = %.2lf kN", V_Rk_s * 0.001);
            Print_List_Text(stream, ",  k╬\\7╬r = %.1lf", 1.0);
            if (!full) {
                Print_List_Text(stream, ",  V╬\\Rk,s╬/0╬r = %.2lf kN", V0 * 0.001);
            } else {
                Print_List_Text(stream, "\n%s  V╬\\Rk,s╬/0╬r = ", LINE_LEAD);
                if (factor < 0.999)
                    Print_List_Text(stream, "%.1lf%s", factor, MULTIPLY_SIGN);
                Print_List_Text(stream, "k╬\\6╬r%sA╬\\s╬r%sf╬\\uk╬r = %.2lf kN", MULTIPLY_SIGN, MULTIPLY_SIGN,
                                V0 * 0.001);
                Print_List_Text(stream, ",  k╬\\6╬r = %.1lf,  f╬\\uk╬r = %.1lf N/mm²", k6, f_ub);
            }
        }
    }
    /* a vanishing steel resistance stores 0 rather than a stale value */
    c->F_v_Rd = V_Rk_s > 0.001 ? V_Rk_s / gamma_Ms : 0.0;
    if (V_Rk_s > 0.001 && FC_Text(stream, detail)) {
        Print_List_Text(stream, "\n");
        if (full)
            Print_List_Text(stream, "%sStahlversagen:  ", LINE_LEAD);
        Print_List_Text(stream, "V╬\\Rd,s╬r = V╬\\Rk,s╬r/" G_GAMMA "╬\\Ms╬r = %.2lf kN,  ", c->F_v_Rd * 0.001);
        if (high)
            Print_List_Text(stream, G_GAMMA "╬\\Ms╬r = %.2lf  für  f╬\\uk╬r > 800 N/mm² oder f╬\\yk╬r/f╬\\uk╬r > 0.8", 1.5);
        else
            Print_List_Text(stream,
                            G_GAMMA "╬\\Ms╬r = max(f╬\\uk╬r/f╬\\yk╬r,1.25) = %.2lf  für  f╬\\uk╬r " G_LE " 800 N/mm² und "
                            "f╬\\yk╬r/f╬\\uk╬r " G_LE " 0.8",
                            gamma_Ms);
        Print_List_Text(stream, "\n");
        Print_List_Text(stream, "%sAbschertragfähigkeit einer Ankerschraube ", LINE_LEAD);
        Print_List_Text(stream, "F╬\\v,Rd╬r = V╬\\Rd,s╬r = %.2lf kN\n", c->F_v_Rd * 0.001);
    }
}

int Calc_Shear_Resistance(FastenerConnection* c, PrintStream* stream, int detail)
{
    if (!c)
        return 1;
    // Init_Fastener_Connection and Copy_Fastener_Connection leave this pointer null. Clearing the
    // result here keeps an earlier value from passing as the answer.
    if (!c->partial_factors) {
        c->F_v_Rd = 0.0;
        return 1;
    }
    const FastenerRecord* f = &c->fastener;
    const double gamma_M2 = c->partial_factors->annex.gamma_M2;
    double k = 1.0;
    // Taken before the switch because r decides there whether an oversized hole may go on; the
    // factor k itself is applied near the end.
    const int r = Get_Clearance_Reduction_Factor(c, &k);
    const int text = FC_Text(stream, detail), full = FC_Full(stream, detail);
    double F = 0.0, alpha = 0.0;

    switch (f->kind) {
    case FASTENER_BOLT:
    case FASTENER_INJECTION_BOLT:
    case FASTENER_ANCHOR: {
        if (f->kind == FASTENER_ANCHOR && f->anchor_plate >= 1) {
            _Anchor_Steel_Failure(c, stream, detail);
            return c->F_v_Rd < -0.001 ? 1 : 0;
        }
        if (f->kind != FASTENER_ANCHOR) {
            // The return of 0 means that this is no error, although F_v_Rd is 0. The caller has to
            // tell this case from a resistance that was really calculated. With the clearance
            // reduction active the bolt goes on and is reduced later instead.
            if (Is_Oversized_Beyond_Normal(f) && !r) {
                if (text)
                    Input_Condition(stream, 0, NO_FIELD, "",
                                    "Bei Schraubenlöchern mit großem Lochspiel ist Abscheren gesondert nachzuweisen");
                c->F_v_Rd = 0.0;
                return 0;
            }
            // A slot along the force ends the calculation for ordinary bolts; injection bolts go
            // on.
            if (f->kind == FASTENER_BOLT &&
                (f->bore_type == HOLE_SHORT_SLOT_ALONG || f->bore_type == HOLE_LONG_SLOT_ALONG)) {
                if (full)
                    Print_List_Text(stream, "%sLangloch in Kraftrichtung: Abschernachweis nicht erforderlich\n",
                                    LINE_LEAD);
                c->F_v_Rd = 0.0;
                return 0;
            }
        }
        double A;
        // Without the option flag the shank lies in the shear plane, so the full area A counts
        // with alpha 0.6, for anchors as well.
        if (!(c->options & FC_THREAD_IN_SHEAR_PLANE)) {
            alpha = 0.6;
            A = f->A;
            if (full)
                Print_List_Text(stream, "%sSchaft in der Scherfuge:  " G_ALPHA "╬\\v╬r = %.1lf,  A = %.2lf cm²\n", LINE_LEAD,
                                alpha, A * 0.01);
        } else if (f->kind == FASTENER_ANCHOR) {
            // The yield strength is held between 235 and 640 before it enters the formula, which
            // keeps alpha between 0.248 and 0.3695. For 240 N/mm² alpha is 0.44 - 0.072 = 0.368.
            const double f_yb = std::min(std::max(f->f_yb, 235.0), 640.0);
            alpha = 0.44 - 0.0003 * f_yb;
            A = f->A_s;
            if (full)
                Print_List_Text(stream,
                                "%sAnkerschraube:  " G_ALPHA "╬\\v╬r = 0.44-0.0003%sf╬\\yb╬r = %.3lf,  f╬\\yb╬r = %.1lf "
                                "N/mm²,  A = %.2lf cm²\n",
                                LINE_LEAD, MULTIPLY_SIGN, alpha, f_yb, A * 0.01);
        } else {
            // With A_s = 245 and gamma_M2 = 1.25, grade 8.8 gives 0.6 * 800 * 245 / 1.25 = 94080 N
            // and grade 10.9 gives 0.5 * 1000 * 245 / 1.25 = 98000 N.
            alpha = _Is_Shank_Grade(f->nearest_grade) ? 0.6 : 0.5;
            A = f->A_s;
            if (full) {
                Print_List_Text(stream, "%sGewinde in der Scherfuge: " G_ALPHA "╬\\v╬r = %.1lf", LINE_LEAD, alpha);
                if (!f->user_strengths)
                    Print_List_Text(stream, " für FK %s", Get_Bolt_Grade_Name(f->grade_index));
                Print_List_Text(stream, ",  A = %.2lf cm²\n", A * 0.01);
            }
        }
        F = FC_Divide(alpha * f->f_ub * A, gamma_M2);
        break;
    }
    case FASTENER_RIVET: {
        // A rivet counts with the area of its hole and not of its shank: d0 = 21 gives 346.4 mm².
        // The strength comes from the fastener's material and not from f_ub.
        const double A0 = M_PI * f->d0_given * f->d0_given / 4.0;
        if (full)
            Print_List_Text(stream, "%sQuerschnittsfläche des Nietlochs:  A╬\\0╬r = " G_PI "%sd╬\\0╬r²/4 = %.2lf cm²\n",
                            LINE_LEAD, MULTIPLY_SIGN, A0 * 0.01);
        alpha = 0.6;
        F = FC_Divide(0.6 * f->material.f_u * A0, gamma_M2);
        break;
    }
    case FASTENER_PIN: {
        const int layer = (c->options & FC_PIN_SEPARATION_LAYER) != 0;
        // A plain pin has alpha 0.6 whatever its grade. With a separation layer the grade decides,
        // as for a threaded bolt.
        alpha = (!layer || _Is_Shank_Grade(f->nearest_grade)) ? 0.6 : 0.5;
        const double A = M_PI * f->d_pin * f->d_pin / 4.0;
        if (full)
            Print_List_Text(stream, "%sQuerschnittsfläche %s:  A = " G_PI "%sd²/4 = %.2lf cm²\n", LINE_LEAD,
                            layer ? "der Schraube" : "des Bolzens", MULTIPLY_SIGN, A * 0.01);
        F = FC_Divide(alpha * f->material.f_u * A, gamma_M2);
        break;
    }
    default:
        F = 0.0;
        alpha = 0.0;
        break;
    }
    // Stored before the reductions, which from here on work on F_v_Rd itself. The text that
    // follows prints F, the unreduced value.
    c->F_v_Rd = F;

    if (text) {
        if (f->kind == FASTENER_PIN) {
            Print_List_Text(stream,
                            "%sAbschertragfähigkeit je Scherfuge%s F╬\\v,Rd╬r = (%.1lf%sf╬\\up╬r%sA) / " G_GAMMA "╬\\M2╬r = "
                            "%.2lf kN",
                            LINE_LEAD, FC_Suffix(detail), alpha, MULTIPLY_SIGN, MULTIPLY_SIGN, F * 0.001);
            if (full)
                Print_List_Text(stream, ",  f╬\\up╬r = %.1lf N/mm²", f->material.f_u);
        } else if (f->kind == FASTENER_RIVET) {
            Print_List_Text(stream,
                            "%sAbschertragfähigkeit je Scherfuge%s F╬\\v,Rd╬r = (0.6%sf╬\\ur╬r%sA╬\\0╬r) / "
                            G_GAMMA "╬\\M2╬r = %.2lf kN",
                            LINE_LEAD, FC_Suffix(detail), MULTIPLY_SIGN, MULTIPLY_SIGN, F * 0.001);
            if (full)
                Print_List_Text(stream, ",  f╬\\ur╬r = %.1lf N/mm²", f->material.f_u);
        } else {
            const int known = f->kind >= 0 && f->kind <= 4;
            Print_List_Text(stream, "%sAbschertragfähigkeit", LINE_LEAD);
            if (c->shear_planes > 1)
                Print_List_Text(stream, " je Scherfuge%s", FC_Suffix(detail));
            Print_List_Text(stream, " F╬\\v,Rd╬r = ");
            Print_List_Text(stream, G_ALPHA "╬\\v╬r%sf╬\\ub╬r%sA / " G_GAMMA "╬\\M2╬r = %.2lf kN", MULTIPLY_SIGN, MULTIPLY_SIGN,
                            F * 0.001);
            if (detail == 1)
                Print_List_Text(stream, ",  " G_ALPHA "╬\\v╬r = %.2lf", alpha);
            else if (full)
                Print_List_Text(stream, ",  f╬\\ub╬r = %.1lf N/mm²", known ? f->f_ub : 0.0);
        }
        Print_List_Text(stream, "\n");
    }

    if (f->kind == FASTENER_ANCHOR) {
        // Anchors that get here have no anchor plate. They take this reduction at most and then
        // return, so the filler and long joint steps do not apply to them.
        if (!f->anchor_tests) {
            c->F_v_Rd = 0.85 * c->F_v_Rd;
            if (text)
                Print_List_Text(stream, "%sAnkerschraube aus Rundstahl ohne Eignungsprüfungen:  F╬\\v,Rd╬r%s0.85 = "
                                        "%.2lf kN\n",
                                LINE_LEAD, MULTIPLY_SIGN, c->F_v_Rd * 0.001);
        }
        return c->F_v_Rd < -0.001 ? 1 : 0;
    }
    if (f->kind < 0 || f->kind > 3)
        return 0;

    const int pin = f->kind == FASTENER_PIN;
    const int layer = pin && (c->options & FC_PIN_SEPARATION_LAYER);
    // A filler reduces bolts and rivets. For a pin it counts just when the separation layer option
    // is set, and the same thickness then describes that layer.
    if (c->filler_flag && (!pin || layer)) {
        const double t_p = c->filler_t, d = f->d;
        if (t_p > 0.01) {
            const char* name = layer ? "%sTrennschicht" : "%sFutterblech";
            if (t_p > d / 3.0 + 0.001) {
                // For d = 20 and t_p = 10 this is 180 / (160 + 30) = 0.947. At t_p = d/3 the
                // formula gives exactly 1, so there is no jump where the reduction begins.
                const double beta_p = std::min(9.0 * d / (8.0 * d + 3.0 * t_p), 1.0);
                c->F_v_Rd *= beta_p;
                if (text) {
                    Print_List_Text(stream, name, LINE_LEAD);
                    Print_List_Text(stream, " mit t╬\\p╬r = %.1lf mm > d/3 = %.1lf mm:  Abminderungsfaktor " G_BETA "╬\\p╬r",
                                    t_p, d / 3.0);
                    if (full)
                        Print_List_Text(stream, " = 9%sd/(8%sd+3%st╬\\p╬r)", MULTIPLY_SIGN, MULTIPLY_SIGN,
                                        MULTIPLY_SIGN);
                    Print_List_Text(stream, " = %.2lf  " G_ARROW "  F╬\\v,Rd╬r = %.3lf kN\n", beta_p, c->F_v_Rd * 0.001);
                }
            } else if (full) {
                Print_List_Text(stream, name, LINE_LEAD);
                Print_List_Text(stream, " mit t╬\\p╬r " G_LE " d/3 = %.1lf mm  " G_ARROW "  keine Abminderung\n", d / 3.0);
            }
        }
    }
    // Pins stop here, before the clearance and long joint steps.
    if (pin)
        return c->F_v_Rd < -0.001 ? 1 : 0;

    if (r) {
        // The factor acts on the value already reduced for a filler, which is why it is kept for
        // the printed line.
        const double before = c->F_v_Rd;
        c->F_v_Rd = k * before;
        if (text && k < 0.999) {
            Print_List_Text(stream, "%sM12-Schraube mit vergrößertem Lochspiel von maximal 2 mm:  ", LINE_LEAD);
            Print_List_Text(stream, "F╬\\v,Rd╬r = %.1lf%s%.2lf = %.2lf kN\n", k, MULTIPLY_SIGN, before * 0.001,
                            c->F_v_Rd * 0.001);
        }
    }
    // Runs last, so that its printed product starts from the value with the other reductions in
    // it. The function returns its input when no reduction applies, so the assignment needs no
    // condition.
    c->F_v_Rd = Calc_Long_Joint_Factor("v", stream, detail, c->p1, c->L_j, f->d, c->F_v_Rd);
    return c->F_v_Rd < -0.001 ? 1 : 0;
}
