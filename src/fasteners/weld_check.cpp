/* Check of a weld connection after EN 1993-1-8 4.5.3: fillet and slot
   welds by the directional method (4.5.3.2, conditions 1 and 2) or the
   simplified method (4.5.3.3), butt welds by their strength (4.7), plug
   welds by their shear area (4.3.6), welds through filler plates by their
   required throat. The largest utilisation stays in the record. */
#include "fasteners/weld_connection.h"
#include "platform/print_symbols.h"
#include "stahl_ec3/komponenten/weld_throat.h"

#include <cmath>

// Works out how far a weld connection is used and prints each comparison in the list.
// Check_Weld_Connection clears the results, checks the input, branches on the weld type and closes
// with the summary. The branches leave forces, stresses and resistances in the WeldConnection,
// while _Raise_U_Max keeps the largest ratio. An overloaded weld does not by itself make a check
// return 1: it returns 0 with U_max above 1, so callers must look at both. The weld record's angle
// and throat are changed on the way and put back before the return.
static double _Rad(double degrees)
{
    return degrees * M_PI / 180.0;
}

/* a utilisation between 1 and 1.001 counts as 1 */
static double _Utilisation(double U)
{
    // 1.0005 becomes 1.0 and passes the later test U <= 1; 1.001 stays as it is and fails it.
    return (U > 1.0 && U < 1.001) ? 1.0 : U;
}

static const char* _Verdict(const WeldConnection* c, double U)
{
    // The option only blanks the mark on the line; the ratio is still printed and still raises
    // U_max.
    if (c->options & WELD_OPTION_NO_VERDICT)
        return "";
    return U <= 1.0 ? Ok_Markup() : Not_Ok_Markup();
}

// Check_Weld_Connection sets U_max to 0 once, so the maximum spans both conditions and both angles
// of an oblique joint. Check_Fillet_Weld and Check_Butt_Weld do not reset it when called directly.
static void _Raise_U_Max(WeldConnection* c, double U)
{
    if (U > c->U_max)
        c->U_max = U;
}

/* The utilisation line of a force comparison; returns U. */
static double _Force_Utilisation(WeldConnection* c, PrintStream* stream, const char* label)
{
    // _Compare_Forces has ruled out a resistance below 0.001 before this division. Both forces are
    // in N/m and the factor 0.001 shows them in kN/m: 300000 against 400000 prints 300.00 and
    // 400.00 and gives U = 0.75.
    const double U = _Utilisation(c->F_w_Ed / c->F_w_Rd);
    Print_List_Text(stream, "%sF╬\\w,Ed╬r = %.2lf kN/m  %s  F╬\\w,Rd╬r = %.2lf kN/m  " G_ARROW "  U╬\\%s╬r = %.3lf  %s  1",
                    LINE_LEAD, c->F_w_Ed * 0.001, Relation_Sign_LE((float)c->F_w_Ed, (float)c->F_w_Rd), c->F_w_Rd * 0.001,
                    label, U, Relation_Sign_LE((float)U, 1.0f));
    Print_List_Text(stream, "  %s\n", _Verdict(c, U));
    _Raise_U_Max(c, U);
    return U;
}

/* Compares F_w,Ed with F_w,Rd: 1 when the check failed. */
static int _Compare_Forces(WeldConnection* c, PrintStream* stream, int resistance_failed, const char* label)
{
    // The tests run from invalid to usable: a negative force or a failed resistance ends the check
    // with 1 before any ratio is formed.
    if (c->F_w_Ed < -0.001) {
        Print_List_Text(stream, "%s╬H" "Fehler╬r: F╬\\w,Ed╬r < 0 %s\n", LINE_LEAD, Error_Mark_Markup());
        return 1;
    }
    if (resistance_failed) {
        Print_List_Text(stream, "%s╬H" "Fehler╬r: F╬\\w,Rd╬r < 0 %s\n", LINE_LEAD, Error_Mark_Markup());
        return 1;
    }
    // Keeps the division away from zero. The line says that no check is made, and U_max stays as
    // it was.
    if (c->F_w_Rd < 0.001) {
        Print_List_Text(stream, "%sF╬\\w,Rd╬r = 0  " G_ARROW "  Nachweis wird nicht geführt %s\n", LINE_LEAD, Warning_Mark_Markup());
        return 0;
    }
    _Force_Utilisation(c, stream, label);
    return 0;
}

static int _Fillet_Simplified(WeldConnection* c, PrintStream* stream, int detail, const char* label)
{
    if (c->forces_given && Calc_Weld_Resultant_Force(c, stream, detail)) {
        // 1000 marks forces that could not be determined. It lies above the 999.999 up to which
        // _Summary prints a ratio, so the list shows the verdict without a number.
        c->U_max = 1000.0;
        return 1;
    }
    const int resistance_failed = Calc_Weld_Resistance_Simplified(c, stream, detail);
    // Without forces the resistance is itself the result, and U_max is not touched.
    if (!c->forces_given) {
        if (detail == 0)
            Print_List_Text(stream, "%sTragfähigkeit einer Schweißnaht:  F╬\\w,Rd╬r = %.2lf kN/m\n", LINE_LEAD, c->F_w_Rd * 0.001);
        return resistance_failed;
    }
    return _Compare_Forces(c, stream, resistance_failed, label);
}

static int _Fillet_Directional(WeldConnection* c, PrintStream* stream, int detail, const char* label)
{
    double f_u, f_u_plate, beta_w;
    int plate_number;
    // A nonzero filler means that f_u is the mixed strength printed below as f_u,mod. f_u_plate is
    // kept apart because condition 2 works with it and not with the mixture.
    const int filler = Get_Weld_Plate_Strength(c, &f_u, &f_u_plate, &beta_w, &plate_number);
    const double gamma_M2 = Weld_Connection_Gamma_M2(c);
    /* f1w,d = f_u / (β_w γ_M2), f2w,d = 0.9 f_u / γ_M2 */
    const double f1 = beta_w * gamma_M2 < 0.01 ? 0.0 : f_u / (beta_w * gamma_M2);
    // With f_u = 490 for both, β_w = 0.9 and γ_M2 = 1.25, f1 = 490 / 1.125 = 435.6 and f2 = 441 /
    // 1.25 = 352.8 N/mm². A divisor below 0.01 gives a strength of 0, which is reported further
    // down instead of being divided by.
    const double f2 = gamma_M2 < 0.01 ? 0.0 : 0.9 * f_u_plate / gamma_M2;
    const int forces = c->forces_given;
    const int lines = detail >= 1;
    int failed = 0;

    // In force mode 2 the stresses in the record are used as they stand; in the other modes they
    // are first calculated from the forces.
    if (forces && c->force_mode != 2 && Calc_Weld_Stresses(c, stream, detail)) {
        c->sigma1_w_Ed = 0.0;
        c->U_max = 1000.0;
        return 1;
    }
    c->f1w_d = f1;
    // Stays 0 until condition 2 is reached, so a condition that was left out leaves no strength
    // behind.
    c->f2w_d = 0.0;

    // With no forces and the lowest detail the two strengths are the whole answer. A higher detail
    // goes on, so that the formulas are printed as well.
    if (!forces && detail == 0) {
        c->f2w_d = f2;
        Print_List_Text(stream, "%sTragfähigkeiten einer Schweißnaht:", LINE_LEAD);
        Print_List_Text(stream, "  f╬\\1w,d╬r = %.1lf N/mm²", f1);
        Print_List_Text(stream, ", f╬\\2w,d╬r = %.1lf N/mm²", f2);
        Print_List_Text(stream, "\n");
        return 0;
    }

    /* condition 1: σ1 = (σ⊥² + 3 (τ⊥² + τ∥²))^1/2 <= f_u / (β_w γ_M2) */
    const double s = c->sigma_perp, tp = c->tau_perp, tq = c->tau_par;
    // Stresses of 100, 100 and 50 N/mm² give (10000 + 3 (10000 + 2500))^1/2 = 217.9 N/mm², which
    // is U = 0.500 against a strength of 435.6.
    c->sigma1_w_Ed = sqrt(s * s + 3.0 * (tp * tp + tq * tq));
    if (lines) {
        Print_List_Text(stream, "%sBedingung 1:\n", LINE_LEAD);
        if (forces)
            Print_List_Text(stream, "%s" G_SIGMA "╬\\1,w,Ed╬r = (" G_SIGMA "╬\\%s╬r² + 3%s(" G_TAU "╬\\%s╬r² + " G_TAU "╬\\%s╬r²))╬/1/2╬r = %.1lf N/mm²\n",
                            LINE_LEAD, "s", MULTIPLY_SIGN, "s", "p", c->sigma1_w_Ed);
        Print_List_Text(stream, "%sTragfähigkeit einer Kehlnaht (Bed.1):  ", LINE_LEAD);
        Print_List_Text(stream, "f╬\\1w,d╬r = f╬\\u%s╬r / (" G_BETA "╬\\w╬r%s" G_GAMMA "╬\\M2╬r) = %.1lf N/mm²",
                        filler ? ",mod" : "", MULTIPLY_SIGN, f1);
        Print_List_Text(stream, ",  " G_BETA "╬\\w╬r = %.2lf", beta_w);
        if (filler)
            Print_List_Text(stream, "\n%s  f╬\\u,mod╬r = 0.25%sf╬\\u╬r+0.75%sf╬\\u,FM╬r = %.1lf N/mm²", LINE_LEAD,
                            MULTIPLY_SIGN, MULTIPLY_SIGN, f_u);
        else
            Print_List_Text(stream, " (Blech %d)", plate_number);
        Print_List_Text(stream, "\n");
    }
    if (forces) {
        // A negative strength counts as a failure, one near zero only skips the ratio. Neither
        // ends the function, so condition 2 is still examined.
        if (f1 < -0.001) {
            Print_List_Text(stream, "%s╬H" "Fehler╬r: f╬\\" "1w,d╬r < 0 %s\n", LINE_LEAD, Error_Mark_Markup());
            failed = 1;
        } else if (f1 < 0.001) {
            Print_List_Text(stream, "%sf╬\\1w,d╬r = 0  " G_ARROW "  Nachweis wird nicht geführt %s\n", LINE_LEAD, Warning_Mark_Markup());
        } else {
            const double U1 = _Utilisation(c->sigma1_w_Ed / f1);
            Print_List_Text(stream, "%s" G_SIGMA "╬\\1,w,Ed╬r = %.1lf N/mm²  %s  f╬\\1w,d╬r = %.1lf N/mm²  " G_ARROW "  U╬\\%s╬r = %.3lf  %s  1",
                            LINE_LEAD, c->sigma1_w_Ed, Relation_Sign_LE((float)c->sigma1_w_Ed, (float)f1), f1, label, U1,
                            Relation_Sign_LE((float)U1, 1.0f));
            Print_List_Text(stream, "  %s\n", _Verdict(c, U1));
            _Raise_U_Max(c, U1);
        }
    }

    /* condition 2: σ⊥ <= 0.9 f_u / γ_M2 */
    c->sigma2_w_Ed = fabs(s);
    // Without a normal stress condition 2 cannot govern, so its lines are left out and the result
    // of condition 1 stands.
    if (forces && c->sigma2_w_Ed <= 0.001)
        return failed;
    c->f2w_d = f2;
    if (lines) {
        Print_List_Text(stream, "%sBedingung 2:\n", LINE_LEAD);
        if (forces)
            Print_List_Text(stream, "%s" G_SIGMA "╬\\2,w,Ed╬r = |" G_SIGMA "╬\\%s╬r| = %.1lf N/mm²\n", LINE_LEAD, "s", c->sigma2_w_Ed);
        Print_List_Text(stream, "%sTragfähigkeit einer Kehlnaht (Bed.2):  ", LINE_LEAD);
        Print_List_Text(stream, "f╬\\2w,d╬r = 0.9%sf╬\\u╬r / " G_GAMMA "╬\\M2╬r = %.1lf N/mm²", MULTIPLY_SIGN, f2);
        Print_List_Text(stream, ",  f╬\\u╬r = %.1lf N/mm²", f_u_plate);
        Print_List_Text(stream, "\n");
    }
    if (forces) {
        if (f2 < -0.001) {
            Print_List_Text(stream, "%s╬H" "Fehler╬r: f╬\\" "2w,d╬r < 0 %s\n", LINE_LEAD, Error_Mark_Markup());
            failed = 1;
        } else if (c->sigma2_w_Ed < -0.001) {
            Print_List_Text(stream, "%s╬H" "Fehler╬r: " G_SIGMA "╬\\2,w,Ed╬r < 0 %s\n", LINE_LEAD, Error_Mark_Markup());
            failed = 1;
        } else if (f2 < 0.001) {
            Print_List_Text(stream, "%sf╬\\2w,d╬r = 0  " G_ARROW "  Nachweis wird nicht geführt %s\n", LINE_LEAD, Warning_Mark_Markup());
        } else {
            // Continuing the numbers above, 100 / 352.8 = 0.283 is less than the 0.500 of
            // condition 1, so U_max stays at 0.500.
            const double U2 = _Utilisation(c->sigma2_w_Ed / f2);
            Print_List_Text(stream, "%s" G_SIGMA "╬\\2,w,Ed╬r = %.1lf N/mm²  %s  f╬\\2w,d╬r = %.1lf N/mm²  " G_ARROW "  U╬\\%s╬r = %.3lf  %s  1",
                            LINE_LEAD, c->sigma2_w_Ed, Relation_Sign_LE((float)c->sigma2_w_Ed, (float)f2), f2, label, U2,
                            Relation_Sign_LE((float)U2, 1.0f));
            Print_List_Text(stream, "  %s\n", _Verdict(c, U2));
            _Raise_U_Max(c, U2);
        }
    }
    return failed;
}

// Serves slot welds and butt welds without full penetration as well as fillet welds. A null label
// becomes an empty text because it is printed through %s.
int Check_Fillet_Weld(WeldConnection* c, PrintStream* stream, int detail, const char* label)
{
    if (!c)
        return 1;
    if (!label)
        label = "";
    if (c->options & WELD_OPTION_DIRECTIONAL)
        return _Fillet_Directional(c, stream, detail, label);
    return _Fillet_Simplified(c, stream, detail, label);
}

int Check_Butt_Weld(WeldConnection* c, PrintStream* stream, int detail, const char* label)
{
    if (!c)
        return 1;
    if (!label)
        label = "";
    WeldRecord* w = &c->weld;
    const double t1 = c->plate1.t;
    const double t2 = c->plate2.t;
    // Without an angle the parts form a butt joint and the thinner one counts: 10 and 8 mm give 8.
    // With an angle the second part decides, whatever the first measures.
    const double t = w->angle < 0.001 ? (t1 < t2 ? t1 : t2) : t2;
    if (!w->full_penetration) {
        // A weld not flagged as penetrated is calculated like a fillet weld, unless its throat
        // already reaches through the part; then it goes on as a full one.
        if (!Butt_Weld_Reaches_Through(w, t1, t2, c->side))
            return Check_Fillet_Weld(c, stream, detail, label);
        if (stream && detail >= 2)
            Print_List_Text(stream, "%sDie Naht ist durchgeschweißt (a = %.1lf mm)\n", LINE_LEAD, w->a);
    }
    // The part's thickness takes the place of the throat for the calculations below. Each way out
    // from here has to restore the old value, or the second pass of an oblique joint would start
    // from a wrong throat.
    const double saved_a = w->a;
    w->a = t;
    int failed = 0;
    if (c->forces_given) {
        if (!(c->options & WELD_OPTION_DIRECTIONAL)) {
            /* force mode 1 compares the given resultant as it stands */
            failed = Calc_Weld_Resultant_Force(c, stream, detail);
        } else if (c->force_mode == 2 || !(failed = Calc_Weld_Stresses(c, stream, detail))) {
            // Reached with failed still 0: force mode 2 skips the stress calculation through the
            // short circuit, and any other mode gets here only after it succeeded.
            const double s = c->sigma_perp, tp = c->tau_perp, tq = c->tau_par;
            const double sigma = sqrt(s * s + 3.0 * (tp * tp + tq * tq));
            // N/mm² times mm times 1000 mm per metre gives N/m: 200 N/mm² on 10 mm is 2000000 N/m,
            // printed as 2000.00 kN/m.
            c->F_w_Ed = sigma * w->a * 1000.0;
            if (stream && detail >= 1) {
                Print_List_Text(stream, "%s" G_SIGMA " = (" G_SIGMA "╬\\%s╬r² + 3%s(" G_TAU "╬\\%s╬r² + " G_TAU "╬\\%s╬r²))╬/1/2╬r = %.1lf N/mm²",
                                LINE_LEAD, "s", MULTIPLY_SIGN, "s", "p", sigma);
                // Given stresses have no derivation in the list, so those other than 0 are named
                // here. The separator changes to a comma after the first one printed.
                if (c->force_mode == 2) {
                    const char* sep = "  mit ";
                    if (s != 0.0) { Print_List_Text(stream, "%s" G_SIGMA "╬\\%s╬r = %.1lf N/mm²", sep, "s", s); sep = ", "; }
                    if (tp != 0.0) { Print_List_Text(stream, "%s" G_TAU "╬\\%s╬r = %.1lf N/mm²", sep, "s", tp); sep = ", "; }
                    if (tq != 0.0) Print_List_Text(stream, "%s" G_TAU "╬\\%s╬r = %.1lf N/mm²", sep, "p", tq);
                }
                Print_List_Text(stream, "\n");
                Print_List_Text(stream, "%sBelastung F╬\\w,Ed╬r = " G_SIGMA "%sa = %.2lf kN/m\n", LINE_LEAD, MULTIPLY_SIGN, c->F_w_Ed * 0.001);
            }
        }
        if (failed) {
            c->U_max = 1000.0;
            w->a = saved_a;
            return 1;
        }
    }
    const int resistance_failed = Calc_Butt_Weld_Resistance(c, stream, detail);
    // A force of at most 0.001 N/m is not compared, so it adds no line and does not raise U_max.
    if (c->forces_given && c->F_w_Ed > 0.001)
        failed = _Compare_Forces(c, stream, resistance_failed, label);
    w->a = saved_a;
    return failed;
}

/* Plug weld: the shear area π d²/4 + (l - d) d spread over the perimeter
   π d + 2 (l - d); the forces are spread over l (both on the safe side). */
static int _Check_Plug_Weld(WeldConnection* c, PrintStream* stream, int detail, const char* label)
{
    const WeldRecord& w = c->weld;
    if (c->forces_given && Calc_Weld_Resultant_Force(c, stream, detail)) {
        c->U_max = 1000.0;
        return 1;
    }
    const double d = w.slot_d;
    // A length not above the diameter means a round hole, so the straight part is held at 0 and
    // cannot reduce the area.
    const double l_d = w.slot_l - d > 0.0 ? w.slot_l - d : 0.0;
    // For d = 20 and l = 50 mm the straight part is 30 mm, and the area 314.2 + 600 = 914.2 mm²,
    // printed as 9.14 cm².
    c->A_w = M_PI * d * d / 4.0 + l_d * d;
    Print_List_Text(stream, "%swirksame Schweißnahtfläche:  A╬\\w╬r = " G_PI "%sd²/4 + (l-d)%sd = %.2lf cm²\n", LINE_LEAD,
                    MULTIPLY_SIGN, MULTIPLY_SIGN, c->A_w / 100.0);
    // Has to come before the resistance, which needs f_vw_d. Below detail 2 it gets no stream, and
    // detail 1 shows the value at the end of the resistance line instead.
    Calc_Connection_Weld_Shear_Strength(c, detail >= 2 ? stream : nullptr);
    const double perimeter = M_PI * d + 2.0 * l_d;
    // The same hole has a perimeter of 62.8 + 60 = 122.8 mm; with f_vw_d = 200 N/mm² the
    // resistance is about 1488 kN/m. A hole without size gives 0 rather than a division by zero.
    c->F_w_Rd = perimeter <= 0.001 ? 0.0 : c->f_vw_d * c->A_w / perimeter * 1000.0;
    Print_List_Text(stream, "%sTragfähigkeit bezogen auf die Nahtlänge:  F╬\\w,Rd╬r = f╬\\vw,d╬r%sA╬\\w╬r/(" G_PI "%sd+2%s(l-d)) = %.2lf kN/m",
                    LINE_LEAD, MULTIPLY_SIGN, MULTIPLY_SIGN, MULTIPLY_SIGN, c->F_w_Rd * 0.001);
    if (detail == 1)
        Print_List_Text(stream, ",  f╬\\vw,d╬r = %.1lf N/mm²", c->f_vw_d);
    Print_List_Text(stream, "\n");
    if (!c->forces_given)
        return c->F_w_Rd < -0.001 ? 1 : 0;
    return _Compare_Forces(c, stream, c->F_w_Rd < -0.001, label);
}

static void _Angle_Line(PrintStream* stream, double angle)
{
    Print_List_Text(stream, "%s%sSchweißnahtwinkel " G_THETA_2 " = %.1lf°:\n", LINE_LEAD, "", angle);
}

/* Welds through filler plates: the required leg must fit the filler plate,
   else the throat grows by the filler thickness (EN 1993-1-8 4.5.2). */
static int _Check_Filler_Plate(WeldConnection* c, PrintStream* stream, int detail)
{
    const double a = c->weld.a;
    double theta = c->weld.angle;
    // On a two-sided joint the weld meets both θ and 180° - θ. The smaller one is taken because
    // the filler adds t_filler cos(θ/2) to the throat: 4 mm add 3.5 mm at 60° but only 2 mm at
    // 120°.
    if (c->side == 0 && theta > 90.0)
        theta = 180.0 - theta;
    const double psi = theta / 2.0;
    const double cos_psi = cos(_Rad(psi));
    const int lines = detail >= 1;
    if (lines) {
        Print_List_Text(stream, "%s╬HSchweißen mit Futterblechen\n", LINE_LEAD);
        if (fabs(psi - 45.0) > 0.001)
            Print_List_Text(stream, "%sminimaler Neidungswinkel " G_THETA_2 " = %.0lf°\n", LINE_LEAD, theta);
    }
    double a_erf;
    // Relies on the fillet check having filled U_max. The throat is scaled by it, so a = 5 mm at U
    // = 0.8 needs 4 mm; with no utilisation the full throat is taken.
    if (c->U_max >= 0.001) {
        a_erf = c->U_max * a;
        if (lines)
            Print_List_Text(stream, "%serforderliche Schweißnahtdicke a╬\\erf╬r = U╬\\max╬r%sa = %.1lf mm,  U╬\\max╬r = %.3lf\n",
                            LINE_LEAD, MULTIPLY_SIGN, a_erf, c->U_max);
    } else {
        a_erf = a;
        if (lines)
            Print_List_Text(stream, "%sSchweißnahtdicke a╬\\erf╬r = a = %.1lf mm\n", LINE_LEAD, a_erf);
    }
    // The required throat never goes below 3 mm: a = 5 mm at U = 0.4 would need 2 mm and continues
    // with 3.
    if (a_erf < 3.0) {
        if (lines)
            Print_List_Text(stream, "%sNahtdicke a╬\\erf╬r = %.1lf mm < %.1lf mm  " G_ARROW "  a╬\\erf╬r = %.1lf mm\n",
                            LINE_LEAD, a_erf, 3.0, 3.0);
        a_erf = 3.0;
    }
    // The leg belonging to the throat: 4 mm at 90° give 4 / 0.707 = 5.66 mm.
    const double a1 = a_erf / cos_psi;
    if (lines)
        Print_List_Text(stream, "%serforderliche Schenkellänge der Schweißnaht a╬\\1╬r = a╬\\erf╬r/cos(" G_THETA_2 "/2) = %.1lf mm,  cos(" G_THETA_2 "/2) = %.3lf\n",
                        LINE_LEAD, a1, cos_psi);
    // A filler of 6 mm takes the leg of 5.66 mm, so both parts get their own welds and 4 mm stay
    // enough. The 0.001 lets a filler that just equals the leg pass despite rounding.
    const int separate = c->t_filler >= a1 - 0.001;
    if (separate) {
        c->a_req = a_erf;
        if (lines) {
            Print_List_Text(stream, "%sFutterblechdicke " G_GE " erforderliche Schenkellänge der Schweißnaht  " G_ARROW "  \n", LINE_LEAD);
            Print_List_Text(stream, "Verbindung der Bauteile mit dem Futterblech mittels separater Schweißnähte der Dicke 2 x a╬\\erf╬r = 2 x %.1lf mm.\n",
                            c->a_req);
        }
    } else {
        // A filler of 3 mm is too thin for that leg and is bridged by it: (5.66 + 3) 0.707 = 6.12
        // mm, the same as 4 mm plus the filler's share of 2.12.
        c->a_req = (a1 + c->t_filler) * cos_psi;
        if (lines) {
            Print_List_Text(stream, "%sFutterblechdicke < erforderliche Schenkellänge der Schweißnaht  " G_ARROW "  \n", LINE_LEAD);
            Print_List_Text(stream, "erforderliche Schweißnahtdicke  a╬\\erf╬r = (a╬\\1╬r+t╬\\p╬r)%scos(" G_THETA_2 "/2) = %.1lf mm,  a╬\\1╬r = %.1lf mm\n",
                            MULTIPLY_SIGN, c->a_req, a1);
        }
    }
    // The shortest list without forces gets just the result, since the derivation above was not
    // printed.
    if (!lines && !c->forces_given) {
        if (separate)
            Print_List_Text(stream, "%s2 x a╬\\erf╬r = 2 x %.1lf mm\n", LINE_LEAD, c->a_req);
        else
            Print_List_Text(stream, "%sa╬\\erf╬r = %.1lf mm\n", LINE_LEAD, c->a_req);
    }
    if (c->forces_given) {
        // A throat of 5 mm against the 6.12 required gives U = 1.224. A throat of practically zero
        // gets 1000 in place of a division.
        const double U = a > 0.001 ? _Utilisation(c->a_req / a) : 1000.0;
        char shown[32];
        Print_List_Text(stream, "%sNahtdicke a = %s mm  %s  a╬\\erf╬r = %.1lf mm", LINE_LEAD,
                        Weld_Throat_Text(shown, sizeof shown, a), Relation_Sign_GE((float)a, (float)c->a_req), c->a_req);
        Print_List_Text(stream, "  %s\n", _Verdict(c, U));
        /* the throat is a utilisation of the weld like its stresses: the
           summary shows the largest, and a throat too thin fails the weld */
        _Raise_U_Max(c, U);
        // Unlike a force or stress ratio above 1, this one is returned as a failure.
        if (U > 1.0)
            return 1;
    }
    return 0;
}

static void _Summary(WeldConnection* c, PrintStream* stream, int detail, int failed)
{
    if (!c->forces_given || !c->summary || !stream)
        return;
    // The ratio is left out at 0, where nothing was compared, at the negative value of a refused
    // input and at the 1000 of forces that could not be determined.
    if (detail >= 1 && c->U_max >= 0.001 && c->U_max <= 999.999) {
        Add_Paragraph_Space(0.3);
        Print_List_Text(stream, "%s", LINE_LEAD);
        Print_List_Text(stream, detail == 1 ? "maximale Ausnutzung U╬\\max╬r" : "╬Hmaximale Ausnutzung U╬\\max╬r╬H");
        Print_List_Text(stream, " = %.3lf  %s  1", c->U_max, Relation_Sign_LE((float)c->U_max, 1.0f));
        Print_List_Text(stream, "  %s", _Verdict(c, c->U_max));
        Print_List_Text(stream, "\n");
    }
    // Both tests are needed: failed covers checks that broke off, U_max above 1 covers overloaded
    // welds whose check returned 0.
    if (failed || c->U_max < -0.001 || c->U_max > 1.0) {
        Add_Paragraph_Space(0.3);
        Print_List_Text(stream, "%s╬B%s\n", LINE_LEAD, Capacity_Not_Ensured_Text());
    } else if (detail >= 1) {
        Add_Paragraph_Space(0.3);
        Print_List_Text(stream, "%s╬B%s\n", LINE_LEAD, Proof_Ok_Text());
    }
    // Stands last so that a pending notice follows the verdict.
    Print_EC3_Notice(stream);
}

// Apart from a null record, a return of 1 leaves U_max at -1. message_flag goes to the input check
// alone.
int Check_Weld_Connection(WeldConnection* c, PrintStream* stream, int detail, int message_flag, const char* label)
{
    if (!c)
        return 1;
    if (!label)
        label = "";
    /* 1. */
    c->status = 0;
    c->sigma1_w_Ed = c->sigma2_w_Ed = c->f1w_d = c->f2w_d = 0.0;
    // U_max can only grow during the check, so a value from an earlier call would hide the new
    // one.
    c->F_w_Ed = c->F_w_Rd = c->f_vw_d = c->A_w = c->a_req = c->U_max = 0.0;

    /* 2. */
    if (!c->skip_input_check) {
        if (Check_Weld_Connection_Input(c, stream, message_flag, detail >= 2)) {
            c->status |= WELD_STATUS_FAILED;
            // Set before the summary, so that it skips the ratio and prints only that the capacity
            // is not ensured.
            c->U_max = -1.0;
            _Summary(c, stream, detail, 1);
            return 1;
        }
    } else if (c->l_eff < 0.001) {
        /* the owner checked the input itself: the effective length still follows from the weld */
        c->l_eff = Calc_Weld_Effective_Length(&c->weld, nullptr);
    }

    int failed = 0;
    /* 3., 4. */
    if (!(c->options & WELD_OPTION_SUMMARY_ONLY)) {
        // The old indent is kept for step 6. The code in between has no return, so the summary is
        // printed at the caller's indent again.
        const double indent = Get_Paragraph_Indent();
        const int headings = stream && detail >= 2;
        Set_Paragraph_Indent(indent + 0.3);
        WeldRecord* w = &c->weld;
        const double theta = w->angle;
        // At 90° both sides of the joint have the same angle, and a butt joint has none, so a
        // single pass covers them.
        const int oblique = theta > 0.1 && fabs(theta - 90.0) > 0.001;
        switch (w->weld_type) {
        case WELD_FILLET:
            if (headings)
                Print_List_Text(stream, "%s╬HTragfähigkeit einer Kehlnaht\n", LINE_LEAD);
            if (c->side == 0 && oblique) {
                /* a weld on both sides of an oblique joint: θ and 180° - θ */
                _Angle_Line(stream, theta);
                failed = Check_Fillet_Weld(c, stream, detail, label);
                // The second pass takes the other side, 60° becoming 120°. U_max keeps the larger
                // result of the two, whereas the forces and stresses left in the record are those
                // of this pass.
                w->angle = 180.0 - theta;
                _Angle_Line(stream, w->angle);
                if (Check_Fillet_Weld(c, stream, detail, label))
                    failed = 1;
                w->angle = theta;
            } else {
                failed = Check_Fillet_Weld(c, stream, detail, label);
            }
            break;
        case WELD_SLOT:
            if (headings)
                Print_List_Text(stream, "%s╬HTragfähigkeit einer Schlitznaht\n", LINE_LEAD);
            // Takes the route of a fillet weld in a single pass, whatever the stored angle and
            // side.
            failed = Check_Fillet_Weld(c, stream, detail, label);
            break;
        case WELD_BUTT:
            if (headings) {
                Print_List_Text(stream, "%s╬HTragfähigkeit einer ", LINE_LEAD);
                if (!w->full_penetration)
                    Print_List_Text(stream, "nicht ");
                Print_List_Text(stream, "durchgeschweißten Stumpfnaht\n");
            }
            // A butt weld is calculated at 180° - θ first. Only a weld not flagged as fully
            // penetrated, on both sides of an oblique joint, gets a second pass at θ itself.
            if (theta > 0.1)
                w->angle = 180.0 - theta;
            failed = Check_Butt_Weld(c, stream, detail, label);
            if (!w->full_penetration && c->side == 0 && oblique) {
                _Angle_Line(stream, theta);
                w->angle = theta;
                if (Check_Butt_Weld(c, stream, detail, label))
                    failed = 1;
            }
            // Also needed after a single pass, which leaves the supplementary angle in the record.
            w->angle = theta;
            break;
        case WELD_PLUG:
            if (headings)
                Print_List_Text(stream, "%s╬HTragfähigkeit von Lochschweißungen\n", LINE_LEAD);
            failed = _Check_Plug_Weld(c, stream, detail, label);
            break;
        default:
            break;
        }
        if (failed)
            c->status |= WELD_STATUS_FAILED | WELD_STATUS_WELD_FAILED;

        /* 5. */
        if (w->weld_type == WELD_FILLET && c->has_filler_plate && !failed) {
            // Comes after the fillet check because it scales the throat by that check's U_max, and
            // is skipped when the check failed and left no usable ratio.
            if (_Check_Filler_Plate(c, stream, detail)) {
                // Only the general flag is set here, so the status still tells a throat too thin
                // for the filler from a failed weld check.
                c->status |= WELD_STATUS_FAILED;
                failed = 1;
            }
        }
        /* 6. */
        Set_Paragraph_Indent(indent);
    }

    /* 7. */
    _Summary(c, stream, detail, failed);
    /* 8. */
    if (failed) {
        // Must follow the summary, which still reads the value from the check. An overloaded weld
        // whose check returned 0 does not come here and keeps its ratio above 1 for the caller.
        c->U_max = -1.0;
        return 1;
    }
    return 0;
}
