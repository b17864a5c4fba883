/* Values of a pin connection, EN 1993-1-8, 3.13: moment and shear of the
   pin (2010: lever arm (b + 4c + 2a)/8; 2025: four load situations), the
   share of eye bar 2, the bending resistances and the serviceability values
   of Table 3.10. Moments in N·m (N × mm × 0.001), printed in kNm. */
#include "fasteners/fastconn.h"
#include "fasteners/fastconn_text.h"
#include "platform/print_symbols.h"

#include <algorithm>
#include <cmath>

// Works out the design values of a pin connection and writes each formula with its numbers as a
// line of German protocol text if a stream and a detail level ask for it. The moment, shear and
// eye bar force functions leave the connection unchanged and hand their results back, while the
// resistance and stress functions store theirs in the FastenerConnection and return 0 for success
// or 1 for failure. No function here reads a field that another one here writes, so their order is
// free. The load side depends on the global ACTIVE_EDITION, which selects the 2010 or the 2025
// rules. Inputs are in N, mm and N/mm².
static const char* _Ser(int serviceability) { return serviceability ? ",ser" : ""; }

/* Share of the force that eye bar 2 takes in the 2025 situations:
   (t1 + t2 + 4c) / (2 (t1 + t2) + 4c). */
static double _Share(const FastenerConnection* c)
{
    const double t1 = c->plate1.t, t2 = c->plate2.t, gap = c->plate_gap;
    // With t1 = 10, t2 = 20 and a gap of 2 mm the share is 38 / 68 = 0.559. Without a gap it is
    // exactly 0.5, and it moves towards 1 as the gap grows.
    const double den = 2.0 * (t1 + t2) + 4.0 * gap;
    // Without thicknesses and gap the denominator vanishes; the share is then 0, which leaves the
    // whole force to the (1 - share) part of situation 3.
    return den > 0.001 ? (t1 + t2 + 4.0 * gap) / den : 0.0;
}

static const SteelPlate* _Eye_Bar(const FastenerConnection* c, int eye_bar)
{
    // Any number other than 2 means eye bar 1, and the callers choose their target field by the
    // same test, so plate and result stay paired.
    return eye_bar == 2 ? &c->plate2 : &c->plate1;
}

void Calc_Pin_Moment_And_Shear(const FastenerConnection* c, int situation, int serviceability, double* moment,
                               double* shear, PrintStream* stream, int detail)
{
    // This return and the one for a negative lever arm leave *moment and *shear untouched, so the
    // caller has to initialise them.
    if (!c || c->fastener.kind != FASTENER_PIN)
        return;
    const double t1 = c->plate1.t, t2 = c->plate2.t, gap = c->plate_gap;
    // For t1 = 10, t2 = 20 and a gap of 2 mm the arm is (10 + 8 + 40) / 8 = 7.25 mm; a force of
    // 80000 N then gives M = 580 N·m, printed as 0.58 kNm.
    const double lever = (t1 + 4.0 * gap + 2.0 * t2) / 8.0;
    if (lever < 0.0)
        return;
    const double K = serviceability ? c->F_v_Ed_ser : c->F_v_Ed;
    const double share = _Share(c);
    const int y2025 = ACTIVE_EDITION == EDITION_2025;
    // Under the 2010 rules the situation argument is ignored. Under 2025 a situation above 3 falls
    // to the default branch, gives zero moment and shear and prints nothing.
    const int s = y2025 ? situation : -1;     /* -1: the 2010 rule */
    double M = 0.0, V = 0.0;
    switch (s) {
    case -1: M = K * lever * 0.001; V = K; break;
    case 0: M = K * lever * 0.001; V = 0.0; break;
    case 1: M = K * (2.0 * gap + t2) / 4.0 * 0.001; V = c->F_v_Ed / 2.0; break;
    // Situations 2 and 3 split the force into share and 1 - share, so their shear forces add up to
    // the full K.
    case 2: M = share * K * t2 / 2.0 * 0.001; V = share * K; break;
    case 3: M = (1.0 - share) * K * (t2 + 4.0 * gap) / 2.0 * 0.001; V = (1.0 - share) * K; break;
    default: break;
    }
    // Either result pointer may be null. The choice also steers the text below: a null moment
    // drops the moment part, and a null shear ends the line after it.
    if (moment)
        *moment = M;
    if (shear)
        *shear = V;

    if (!stream || detail <= 0 || s > 3)
        return;
    const char* sep = FC_Suffix(detail);
    const char* ser = _Ser(serviceability);
    const int full = detail >= 2;
    if (moment) {
        switch (s) {
        case -1:
        case 0:
            Print_List_Text(stream,
                            s < 0 ? "%sBiegemoment%s M╬\\Ed%s╬r = F╬\\Ed%s╬r %s (t╬\\1╬r+4%s" G_DELTA "t+2%st╬\\2╬r)/8 = %.2lf kNm"
                                  : "%sBiegemoment%s M╬\\Ed%s╬r = F╬\\Ed%s╬r%s(t╬\\1╬r+4%s" G_DELTA "t+2%st╬\\2╬r)/8 = %.2lf kNm",
                            LINE_LEAD, sep, ser, ser, MULTIPLY_SIGN, MULTIPLY_SIGN, MULTIPLY_SIGN, M * 0.001);
            // The thicknesses and the gap that went into the formula are added from detail level 2
            // on.
            if (full)
                Print_List_Text(stream, ", t╬\\1╬r = %.1lf mm, t╬\\2╬r = %.1lf mm, " G_DELTA "t = %.1lf mm", t1, t2, gap);
            break;
        case 1:
            Print_List_Text(stream, "%sBiegemoment%s M╬\\Ed%s╬r = F╬\\Ed%s╬r %s (2%s" G_DELTA "t+t╬\\2╬r)/4 = %.2lf kNm",
                            LINE_LEAD, sep, ser, ser, MULTIPLY_SIGN, MULTIPLY_SIGN, M * 0.001);
            if (full)
                Print_List_Text(stream, ", t╬\\2╬r = %.1lf mm, " G_DELTA "t = %.1lf mm", t2, gap);
            break;
        case 2:
            Print_List_Text(stream, "%sBiegemoment%s M╬\\Ed%s╬r = " G_ALPHA "%sF╬\\Ed%s╬r %s t╬\\2╬r/2 = %.2lf kNm", LINE_LEAD,
                            sep, ser, MULTIPLY_SIGN, ser, MULTIPLY_SIGN, M * 0.001);
            // The share is printed at every level that prints at all, because the formula shows it
            // only as a symbol.
            Print_List_Text(stream, ", " G_ALPHA " = %.3lf", share);
            if (full)
                Print_List_Text(stream, ", t╬\\2╬r = %.1lf mm", t2);
            break;
        default:
            Print_List_Text(stream, "%sBiegemoment%s M╬\\Ed%s╬r = (1-" G_ALPHA ")%sF╬\\Ed%s╬r %s (t╬\\2╬r+4%s" G_DELTA "t)/2 = %.2lf kNm",
                            LINE_LEAD, sep, ser, MULTIPLY_SIGN, ser, MULTIPLY_SIGN, MULTIPLY_SIGN, M * 0.001);
            Print_List_Text(stream, ", " G_ALPHA " = %.3lf", share);
            if (full)
                Print_List_Text(stream, ", t╬\\2╬r = %.1lf mm", t2);
            break;
        }
        // The moment text has no line end yet. It is closed here if no shear is wanted; otherwise
        // the shear follows on the same line after a comma, except in situation 0, where the zero
        // shear gets a line of its own.
        if (!shear) {
            Print_List_Text(stream, "\n");
            return;
        }
        if (s == 0) {
            Print_List_Text(stream, "\n");
        } else {
            Print_List_Text(stream, ", ");
        }
    }
    if (s == 0) {
        Print_List_Text(stream, "%sScherkraft%s F╬\\v,Ed%s╬r = 0\n", LINE_LEAD, sep, ser);
        return;
    }
    // The line lead is normally written with the moment; without a moment the shear text starts
    // the line and needs its own.
    if (!moment)
        Print_List_Text(stream, "%s", LINE_LEAD);
    switch (s) {
    case -1:
        Print_List_Text(stream, "Scherkraft%s F╬\\v,Ed%s╬r = F╬\\Ed%s╬r = %.2lf kN", sep, ser, ser, V * 0.001);
        break;
    case 1:
        Print_List_Text(stream, "Scherkraft%s F╬\\v,Ed%s╬r = F╬\\Ed%s╬r/2 = %.2lf kN", sep, ser, ser, V * 0.001);
        break;
    case 2:
        Print_List_Text(stream, "Scherkraft%s F╬\\v,Ed%s╬r = " G_ALPHA "%sF╬\\Ed%s╬r = %.2lf kN", sep, ser, MULTIPLY_SIGN, ser,
                        V * 0.001);
        Print_List_Text(stream, ", " G_ALPHA " = %.3lf", share);
        break;
    default:
        Print_List_Text(stream, "Scherkraft%s F╬\\v,Ed%s╬r = (1-" G_ALPHA ")%sF╬\\Ed%s╬r = %.2lf kN", sep, ser, MULTIPLY_SIGN,
                        ser, V * 0.001);
        Print_List_Text(stream, ", " G_ALPHA " = %.3lf", share);
        break;
    }
    Print_List_Text(stream, "\n");
}

double Calc_Eye_Bar_2_Bearing_Force(const FastenerConnection* c, int serviceability, PrintStream* stream, int detail)
{
    if (!c)
        return 0.0;
    // The 2010 rule gives bar 2 half of the force, the 2025 rule the share from the thicknesses
    // and the gap. With a share of 0.559 a force of 100 kN becomes about 55.9 kN; without a gap
    // both editions give the same half.
    const double factor = ACTIVE_EDITION == EDITION_2025 ? _Share(c) : 0.5;
    const double F = (serviceability ? c->F_v_Ed_ser : c->F_v_Ed) * factor;
    if (FC_Text(stream, detail))
        Print_List_Text(stream, "%sScherkraft%s F╬\\b,Ed%s╬r = %.3lf%sF╬\\Ed%s╬r = %.2lf kN\n", LINE_LEAD,
                        FC_Suffix(detail), _Ser(serviceability), factor, MULTIPLY_SIGN, _Ser(serviceability),
                        F * 0.001);
    return F;
}

/* Elastic section modulus of the pin, π d³ / 32 (mm³). */
static double _W_el(const FastenerConnection* c)
{
    // For d = 40 mm this gives π × 64000 / 32 = 6283 mm³, which the callers print as 6.28 cm³.
    const double d = c->fastener.d_pin;
    return M_PI * d * d * d / 32.0;
}

int Calc_Pin_Bending_Resistance(FastenerConnection* c, PrintStream* stream, int detail)
{
    if (!c)
        return 1;
    if (!c->partial_factors) {
        // The field is cleared before the failure is reported, so that no resistance from an
        // earlier run remains in the connection.
        c->M_Rd = 0.0;
        return 1;
    }
    const FastenerRecord* f = &c->fastener;
    const double gamma_M0 = c->partial_factors->annex.gamma_M0;
    const double f_yp = f->material.f_y;
    const double W_el = _W_el(c);
    // The factor 16 / (3π) = 1.698 turns π d³ / 32 into the plastic modulus d³ / 6 of a solid
    // round section; d = 40 mm gives 10667 mm³.
    const double W_pl = W_el * 16.0 / (3.0 * M_PI);
    // This option switches from the pin formula with 1.5 W_el to the bolt formula with 0.9 W_pl,
    // or 0.9 W_el for class 10.9, and also changes the wording of the protocol.
    const int bolt = (c->options & FC_PIN_SEPARATION_LAYER) != 0;
    /* a bolt of class 10.9 keeps the elastic modulus: its low ductility
       does not allow the plastic reserve */
    const int hv = bolt && f->grade_index == GRADE_10_9;
    double M;
    if (!bolt)
        M = FC_Divide(1.5 * f_yp * W_el, gamma_M0) * 0.001;
    else
        M = FC_Divide(0.9 * f_yp * (hv ? W_el : W_pl), gamma_M0) * 0.001;
    c->M_Rd = M;

    if (FC_Full(stream, detail)) {
        if (hv)
            Print_List_Text(stream, "%s╬SBei Schrauben der Festigkeitsklasse 10.9 (HV) wird der Biegewiderstand mit dem "
                                    "elastischen Widerstandsmoment berechnet.\n",
                            LINE_LEAD);
        Print_List_Text(stream, "%sWiderstandsmoment %s%s W╬\\el╬r = " G_PI "%sd" G_CUBE "/32 = %.2lf cm" G_CUBE, LINE_LEAD,
                        bolt ? "der Schraube" : "des Bolzens", ": ", MULTIPLY_SIGN, W_el * 0.001);
        // The plastic modulus is printed just where the resistance uses it; in the other cases the
        // line ends after W_el.
        if (bolt && !hv)
            Print_List_Text(stream, ",  W╬\\pl╬r = W╬\\el╬r%s16/(3%s" G_PI ") = %.2lf cm" G_CUBE "\n", MULTIPLY_SIGN,
                            MULTIPLY_SIGN, W_pl * 0.001);
        else
            Print_List_Text(stream, "\n");
    }
    if (FC_Text(stream, detail)) {
        Print_List_Text(stream,
                        !bolt ? "%sBiegewiderstand%s M╬\\Rd╬r = (1.5%sf╬\\yp╬r%sW╬\\el╬r) / " G_GAMMA "╬\\M0╬r"
                        : hv  ? "%sBiegewiderstand%s M╬\\Rd╬r = (0.9%sf╬\\yp╬r%sW╬\\el╬r) / " G_GAMMA "╬\\M0╬r"
                              : "%sBiegewiderstand%s M╬\\Rd╬r = (0.9%sf╬\\yp╬r%sW╬\\pl╬r) / " G_GAMMA "╬\\M0╬r",
                        LINE_LEAD, FC_Suffix(detail), MULTIPLY_SIGN, MULTIPLY_SIGN);
        Print_List_Text(stream, " = %.3lf kNm", M * 0.001);
        if (FC_Full(stream, detail))
            Print_List_Text(stream, ",  f╬\\yp╬r = %.1lf N/mm²", f_yp);
        Print_List_Text(stream, "\n");
    }
    // Only a clearly negative resistance counts as a failure. A result of zero still returns 0, so
    // the caller has to look at the value too.
    return M < -0.001 ? 1 : 0;
}

int Calc_Pin_Bending_Resistance_SLS(FastenerConnection* c, PrintStream* stream, int detail)
{
    if (!c)
        return 1;
    if (!c->partial_factors) {
        c->M_Rd_ser = 0.0;
        return 1;
    }
    const double f_yp = c->fastener.material.f_y;
    const double W_el = _W_el(c);
    // The serviceability value uses the elastic modulus with 0.8 whatever the bolt option says.
    // For d = 40 mm, 235 N/mm² and a factor of 1.0 it is about 1181 N·m.
    const double M = FC_Divide(0.8 * f_yp * W_el, c->partial_factors->annex.gamma_M6_ser) * 0.001;
    c->M_Rd_ser = M;
    if (FC_Full(stream, detail))
        Print_List_Text(stream, "%sWiderstandsmoment des Bolzens%s W╬\\el╬r = " G_PI "%sd" G_CUBE "/32 = %.2lf cm" G_CUBE "\n", LINE_LEAD,
                        ": ", MULTIPLY_SIGN, W_el * 0.001);
    if (FC_Text(stream, detail)) {
        Print_List_Text(stream,
                        "%sBiegewiderstand im GZG%s M╬\\Rd,ser╬r = (0.8%sf╬\\yp╬r%sW╬\\el╬r) / " G_GAMMA "╬\\M6,ser╬r = %.3lf kNm",
                        LINE_LEAD, FC_Suffix(detail), MULTIPLY_SIGN, MULTIPLY_SIGN, M * 0.001);
        if (FC_Full(stream, detail))
            Print_List_Text(stream, ",  f╬\\yp╬r = %.1lf N/mm²", f_yp);
        Print_List_Text(stream, "\n");
    }
    return M < -0.001 ? 1 : 0;
}

int Calc_Pin_Bearing_Resistance_SLS(FastenerConnection* c, PrintStream* stream, int detail, int eye_bar)
{
    if (!c)
        return 1;
    double* target = eye_bar == 2 ? &c->F_b_Rd_ser_2 : &c->F_b_Rd_ser_1;
    if (!c->partial_factors) {
        *target = 0.0;
        return 1;
    }
    const SteelPlate* plate = _Eye_Bar(c, eye_bar);
    // The weaker of pin and plate governs the contact, so the lower of the two yield strengths is
    // used.
    const double f_y_min = std::min(c->fastener.material.f_y, plate->material.f_y);
    // With d = 40 mm, t = 20 mm, f_y = 235 N/mm² and a factor of 1.0 the resistance is 0.6 × 40 ×
    // 20 × 235 = 112800 N, printed as 112.80 kN.
    const double F = FC_Divide(0.6 * c->fastener.d_pin * plate->t * f_y_min, c->partial_factors->annex.gamma_M6_ser);
    *target = F;
    if (FC_Text(stream, detail)) {
        Print_List_Text(stream,
                        "%sLochleibungstragfähigkeit im GZG%s F╬\\b,Rd,ser╬r = (0.6%sf╬\\y,min╬r%sd%st) / "
                        G_GAMMA "╬\\M6,ser╬r = %.2lf kN",
                        LINE_LEAD, FC_Suffix(detail), MULTIPLY_SIGN, MULTIPLY_SIGN, MULTIPLY_SIGN, F * 0.001);
        if (FC_Full(stream, detail))
            Print_List_Text(stream, ",  f╬\\y,min╬r = %.1lf N/mm²,  t = %.1lf mm", f_y_min, plate->t);
        Print_List_Text(stream, "\n");
    }
    return F < -0.001 ? 1 : 0;
}

int Calc_Pin_Bearing_Stress(FastenerConnection* c, PrintStream* stream, int detail, int eye_bar)
{
    if (!c)
        return 1;
    const FastenerRecord* f = &c->fastener;
    // Other fasteners have no such contact stress; that is not an error, and the fields keep their
    // old values.
    if (f->kind != FASTENER_PIN)
        return 0;
    double* target = eye_bar == 2 ? &c->sigma_h_Ed_2 : &c->sigma_h_Ed_1;
    const SteelPlate* plate = _Eye_Bar(c, eye_bar);
    // With two shear planes bar 2 is one of two outer bars and carries half of the force, while
    // bar 1 carries all of it.
    const int halved = eye_bar == 2 && c->shear_planes == 2;
    const double F = halved ? c->F_v_Ed_ser / 2.0 : c->F_v_Ed_ser;
    const double d = f->d_pin, d0 = f->d0_given;
    const double den = plate->t * d * d;
    /* EN 1993-1-8 (3.14): σ_h,Ed = 0.591 √(E F_Ed,ser (d0 - d) / (d² t)) */
    const double q = den > 0.001 ? plate->material.E * F * (d0 - d) / den : -1.0;
    // A pin wider than its hole or a negative force makes q negative, and a missing diameter or
    // thickness empties the denominator. Both store -1 as a mark for "no valid stress" and return
    // 1. The negated comparison also catches a NaN, which a plain q <= -0.001 would let through.
    if (den <= 0.001 || !(q > -0.001)) {
        *target = -1.0;
        return 1;
    }
    // A q within 0.001 of zero, as with no clearance, gives a stress of 0, which also keeps
    // slightly negative rounding errors out of the root. With E = 210000 N/mm², F = 50000 N, a
    // clearance of 1 mm, d = 40 mm and t = 20 mm, q is 328125 and the stress 338.5 N/mm².
    const double sigma = q < 0.001 ? 0.0 : 0.591 * std::sqrt(q);
    *target = sigma;
    if (FC_Text(stream, detail)) {
        Print_List_Text(stream,
                        "%sLochleibungsspannung%s " G_SIGMA "╬\\h,Ed╬r = 0.591%s(E%sF╬\\b,Ed,ser╬r%s(d╬\\0╬r-d)/(d²%st))╬/1/2╬r "
                        "= %.1lf N/mm²",
                        LINE_LEAD, FC_Suffix(detail), MULTIPLY_SIGN, MULTIPLY_SIGN, MULTIPLY_SIGN, MULTIPLY_SIGN, sigma);
        if (FC_Full(stream, detail) && halved)
            Print_List_Text(stream, ", F╬\\b,Ed,ser╬r = F╬\\Ed,ser╬r/2");
        Print_List_Text(stream, "\n");
    }
    return 0;
}

int Calc_Pin_Allowable_Bearing_Stress(FastenerConnection* c, PrintStream* stream, int detail, int eye_bar)
{
    if (!c)
        return 1;
    // As with the acting stress, a fastener that is not a pin returns success and leaves the
    // fields alone.
    if (c->fastener.kind != FASTENER_PIN)
        return 0;
    double* target = eye_bar == 2 ? &c->f_h_Rd_2 : &c->f_h_Rd_1;
    if (!c->partial_factors) {
        *target = 0.0;
        return 1;
    }
    const SteelPlate* plate = _Eye_Bar(c, eye_bar);
    const double f_y = std::min(c->fastener.material.f_y, plate->material.f_y);
    // The limit is a stress and needs neither diameter nor thickness: 235 N/mm² and a factor of
    // 1.0 give 587.5 N/mm².
    const double f_h = FC_Divide(2.5 * f_y, c->partial_factors->annex.gamma_M6_ser);
    *target = f_h;
    if (FC_Text(stream, detail)) {
        Print_List_Text(stream, "%szul. Lochleibungsspannung%s f╬\\h,Rd╬r = (2.5%sf╬\\y╬r) / " G_GAMMA "╬\\M6,ser╬r = %.2lf N/mm²",
                        LINE_LEAD, FC_Suffix(detail), MULTIPLY_SIGN, f_h);
        if (FC_Full(stream, detail))
            Print_List_Text(stream, ",  f╬\\y╬r = %.1lf N/mm²", f_y);
        Print_List_Text(stream, "\n");
    }
    return f_h < -0.001 ? 1 : 0;
}
