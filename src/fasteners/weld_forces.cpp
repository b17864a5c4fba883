/* Forces per length on the effective weld area (EN 1993-1-8 4.5.3.2):
   the design forces in plate 2 spread over the effective length, resolved
   into F_Ed(σ⊥), F_Ed(τ⊥) and F_Ed(τ∥), the throat stresses and the
   resultant of the simplified method. Forces per length are kept in N/m
   and printed as N/mm with the unit kN/m; moments are kept in N·m. */
#include "fasteners/weld_connection.h"
#include "platform/print_symbols.h"

#include <cmath>
#include <string>

static double _Rad(double degrees)
{
    return degrees * M_PI / 180.0;
}

// A partially penetrated butt weld counts as a fillet weld here. The result only selects the
// wording of the force heading in Calc_Weld_Forces; the split of the loads depends on full_butt,
// shear_only and side instead.
static int _Is_Fillet_Like(const WeldRecord& w)
{
    return w.weld_type == WELD_FILLET || (w.weld_type == WELD_BUTT && !w.full_penetration);
}

/* Appends a formatted piece to a text (for formulas built term by term). */
static void _Append(std::string& text, const char* format, const char* a = "", const char* b = "")
{
    // One piece takes at most 199 characters; snprintf cuts off the rest instead of overrunning
    // the buffer. The format may use up to two %s, and arguments it doesn't use are ignored, so
    // fixed terms can be passed without any.
    char piece[200];
    snprintf(piece, sizeof piece, format, a, b);
    text += piece;
}

// Spreads the forces in plate 2 over l_eff, picks a load model by weld type, side and eccentricity
// option, then turns the result into the plane of the throat. l_eff must be current, as
// Check_Weld_Connection_Input leaves it. The design forces in the record stay untouched because
// all scaling and halving is done on locals. Detail 2 prints the derivation, detail 1 one line of
// results. Returns 1 for a null record or a zero length.
int Calc_Weld_Forces(WeldConnection* c, PrintStream* stream, int detail)
{
    if (!c)
        return 1;
    const WeldRecord& w = c->weld;
    const double l = c->l_eff;
    const double t2 = c->plate2.t;
    const int full_butt = w.weld_type == WELD_BUTT && w.full_penetration;
    const int shear_only = w.weld_type == WELD_SLOT || w.weld_type == WELD_PLUG;
    const int print = stream && detail >= 2;

    // Every force below is divided by l, so a length of practically zero ends here. The three
    // components are cleared so that no values from an earlier run remain beside the error return.
    if (l < 0.001) {
        if (print)
            Print_List_Text(stream, "%sBemessungswerte der auf die wirksame Nahtfläche einwirkenden Kräfte:\n", LINE_LEAD);
        Print_List_Text(stream, "%swirksame Nahtlänge = 0  " G_ARROW "  Kräfte nicht ermittelbar %s\n", LINE_LEAD, Error_Mark_Markup());
        c->F_sigma_perp = c->F_tau_perp = c->F_tau_par = 0.0;
        return 1;
    }

    // From here on the units are N and mm. A force divided by l is then N/mm, which equals kN/m,
    // so the printouts below need no factor for it.
    double N = c->N_Ed;
    double M_par = c->M_par_Ed * 1000.0;      /* N·mm */
    double M_perp = c->M_perp_Ed * 1000.0;
    double V_par = c->V_par_Ed;
    double V_perp = c->V_perp_Ed;
    const double t2_div = t2 > 0.001 ? t2 : 0.0;   /* no plate thickness: no couple */
    double F_N = 0.0;
    // Collects only the terms that are not zero, as text for the printed equation; it has no
    // influence on F_N.
    std::string formula;
    int moment_considered = 0;
    double delta_M = 0.0;

    if (print)
        Print_List_Text(stream, "%sBemessungswerte der %smaximalen Kräfte:\n", LINE_LEAD,
                        _Is_Fillet_Like(w) ? "im Wurzelpunkt wirkenden " : "");

    // Full butt welds and slot or plug welds are sorted out first, so side and the eccentricity
    // option matter only to fillet and partially penetrated butt welds.
    if (full_butt) {
        // Elastic edge stress of the section l by t2, multiplied by t2. N and M∥ are added with
        // their signs before the magnitude is taken, so they can relieve each other; M⊥ always
        // adds. Example: N = 100000 N, M∥ = 100000 N·mm, t2 = 10 and l = 200 give (100000 + 60000)
        // / 200 = 800 N/mm.
        F_N = (fabs(N + (t2_div > 0 ? 6.0 * M_par / t2_div : 0.0)) + 6.0 * fabs(M_perp) / l) / l;
        if (N != 0.0)
            _Append(formula, "N╬\\Ed╬r");
        if (M_par != 0.0) {
            if (!formula.empty()) formula += " + ";
            _Append(formula, "M╬\\%s,Ed╬r%s6/t╬\\2╬r", "p", MULTIPLY_SIGN);
        }
    } else if (shear_only) {
        // These welds carry shear only, so N and both moments are left out even if the record
        // still holds values for them.
        F_N = 0.0;
    } else if (c->side == 0) {
        /* each of the two welds takes half; M∥ acts as a couple over t2 */
        const double couple = t2_div > 0 ? fabs(M_par) / t2_div : 0.0;
        // The couple above is taken from the undivided moment, because each weld of the pair
        // receives the full force M∥/t2. Halving M_par before that line would lose half of it. The
        // halved M_par is used only for the printout and the formula text.
        N /= 2.0;
        M_par /= 2.0;
        M_perp /= 2.0;
        V_par /= 2.0;
        V_perp /= 2.0;
        if (print && (N != 0.0 || M_par != 0.0 || M_perp != 0.0 || V_par != 0.0 || V_perp != 0.0)) {
            const char* sep = "";
            Print_List_Text(stream, "%sje Naht: ", LINE_LEAD);
            if (N != 0.0) { Print_List_Text(stream, "%sN╬\\Ed╬r = N╬\\Ed╬r/2 = %.2lf kN", sep, N * 0.001); sep = ", "; }
            if (M_par != 0.0) { Print_List_Text(stream, "%sM╬\\p,Ed╬r = M╬\\p,Ed╬r/2 = %.2lf kNm", sep, M_par * 1e-6); sep = ", "; }
            if (M_perp != 0.0) { Print_List_Text(stream, "%sM╬\\s,Ed╬r = M╬\\s,Ed╬r/2 = %.2lf kNm", sep, M_perp * 1e-6); sep = ", "; }
            if (V_par != 0.0) { Print_List_Text(stream, "%sV╬\\p,Ed╬r = V╬\\p,Ed╬r/2 = %.2lf kN", sep, V_par * 0.001); sep = ", "; }
            if (V_perp != 0.0) { Print_List_Text(stream, "%sV╬\\s,Ed╬r = V╬\\s,Ed╬r/2 = %.2lf kN", sep, V_perp * 0.001); }
            Print_List_Text(stream, "\n");
        }
        // One of the two welds gets N/2 and the couple in the same direction whatever their signs,
        // so adding magnitudes gives the governing weld. Example: N = 100000 N, M∥ = 500000 N·mm,
        // t2 = 10, l = 200: (50000 + 50000) / 200 = 500 N/mm.
        F_N = (couple + fabs(N) + 6.0 * fabs(M_perp) / l) / l;
        if (M_par != 0.0)
            _Append(formula, "M╬\\%s,Ed╬r/t╬\\2╬r", "p");
        if (N != 0.0) {
            if (!formula.empty()) formula += " + ";
            _Append(formula, "N╬\\Ed╬r");
        }
    } else if (!(c->options & WELD_OPTION_ECCENTRICITY)) {
        if (print)
            Print_List_Text(stream, "%szweiseitige Naht, nur eine Seite wird betrachtet\n", LINE_LEAD);
        const double couple = t2_div > 0 ? M_par / t2_div : 0.0;
        // Only the chosen side is looked at, so here the sign of the couple counts: it adds on
        // side 1 and is subtracted on side 2. With N = 100000 N and a couple of 50000 N, side 1
        // gets 100000 N and side 2 nothing. The factor 3 is the 6 of the section modulus applied
        // to half of M⊥.
        F_N = (fabs(N / 2.0 + (c->side == 2 ? -couple : couple)) + 3.0 * fabs(M_perp) / l) / l;
        if (N != 0.0)
            _Append(formula, "N╬\\Ed╬r/2");
        if (M_par != 0.0)
            _Append(formula, " %s M╬\\%s,Ed╬r/t╬\\2╬r", c->side == 2 ? "-" : "+", "p");
    } else {
        /* one-sided weld: the load eccentricity opens the root */
        delta_M = c->side == 2 ? N * t2 / 2.0 + M_par : N * t2 / 2.0 - M_par;
        // Only a positive moment means tension in the root. For pure compression, N = -50000 N and
        // t2 = 10 give -250000 N·mm, and the moment is dropped.
        moment_considered = delta_M > 0.001;
        if (print) {
            if (moment_considered)
                Print_List_Text(stream, "%sMoment aus Lastexzentrizität " G_DELTA "M╬\\p,Ed╬r = N╬\\Ed╬r%st╬\\2╬r/2 %s M╬\\p,Ed╬r = %.2lf kNm\n",
                                LINE_LEAD, MULTIPLY_SIGN, c->side == 2 ? "+" : "-", delta_M * 1e-6);
            else
                Print_List_Text(stream, "%sMoment aus Lastexzentrizität wird nicht berücksichtigt (kein Zug in der Nahtwurzel)\n", LINE_LEAD);
        }
        // Must happen before the division by the throat, otherwise a closing moment would reduce
        // F_N.
        if (!moment_considered)
            delta_M = 0.0;
        /* the lever arm of the eccentricity moment is the throat a; without a
           throat the term is left out (the stresses then report a = 0) */
        const double from_moment = w.a >= 0.001 ? delta_M / w.a : 0.0;
        // Example: N = 50000 N, t2 = 10 and no M∥ give a moment of 250000 N·mm; with a = 5 this
        // adds another 50000 N, so the eccentricity doubles the normal force.
        F_N = (fabs(N + from_moment) + 6.0 * fabs(M_perp) / l) / l;
        if (N != 0.0)
            _Append(formula, "N╬\\Ed╬r");
        if (moment_considered) {
            if (!formula.empty()) formula += " + ";
            _Append(formula, G_DELTA "M╬\\%s,Ed╬r/a", "p");
        }
    }
    if (M_perp != 0.0 && !shear_only) {
        if (!formula.empty()) formula += " + ";
        _Append(formula, "M╬\\%s,Ed╬r%s6/l╬\\eff╬r", "s", MULTIPLY_SIGN);
    }
    // For a two-sided weld the shear forces were halved above, so these are values per weld. Signs
    // are dropped here.
    const double F_V_perp = fabs(V_perp) / l;
    const double F_V_par = fabs(V_par) / l;

    if (print) {
        if (!formula.empty()) {
            // A single N term needs no brackets in the printed equation.
            if (formula == "N╬\\Ed╬r")
                Print_List_Text(stream, "%sF╬\\N,Ed╬r = N╬\\Ed╬r / l╬\\eff╬r = %.2lf kN/m\n", LINE_LEAD, F_N);
            else
                Print_List_Text(stream, "%sF╬\\N,Ed╬r = (%s) / l╬\\eff╬r = %.2lf kN/m\n", LINE_LEAD, formula.c_str(), F_N);
        }
        if (F_V_perp != 0.0)
            Print_List_Text(stream, "%sF╬\\V%s,Ed╬r = V╬\\%s,Ed╬r / l╬\\eff╬r = %.2lf kN/m\n", LINE_LEAD, "s", "s", F_V_perp);
        if (F_V_par != 0.0)
            Print_List_Text(stream, "%sF╬\\V%s,Ed╬r = V╬\\%s,Ed╬r / l╬\\eff╬r = %.2lf kN/m\n", LINE_LEAD, "p", "p", F_V_par);
    }

    /* resolution on the effective weld area */
    const double psi_deg = w.angle < 0.1 ? 90.0 : (full_butt ? w.angle : w.angle / 2.0);
    // The throat of a fillet-like weld bisects the angle between the parts: 90° gives 45°. A full
    // butt weld uses its angle undivided, and an angle near zero, as in a butt joint, gives 90°,
    // so that F_N acts wholly as σ⊥ and the transverse shear as τ⊥.
    const double psi = _Rad(psi_deg);
    // A plain rotation, so F_s² + F_t² equals F_N² + F_V_perp². Example at 45°: F_N = 400 and
    // F_V_perp = 100 N/mm give F_s = 353.6 and F_t = 212.1 N/mm.
    const double F_s = F_N * sin(psi) + F_V_perp * cos(psi);
    const double F_t = F_N * cos(psi) - F_V_perp * sin(psi);
    const double F_p = F_V_par;
    // The record keeps N/m, hence the factor 1000. F_t can be negative and is stored with its
    // sign.
    c->F_sigma_perp = F_s * 1000.0;
    c->F_tau_perp = F_t * 1000.0;
    c->F_tau_par = F_p * 1000.0;

    if (print) {
        Print_List_Text(stream, "%sBemessungswerte der auf die wirksame Nahtfläche einwirkenden Kräfte (" G_ALPHA " = %.2lf°):\n",
                        LINE_LEAD, psi_deg);
        if (F_s != 0.0) {
            Print_List_Text(stream, "%sF╬\\Ed╬r(" G_SIGMA "╬\\%s╬r) = F╬\\N,Ed╬r%ssin(" G_ALPHA ")", LINE_LEAD, "s", MULTIPLY_SIGN);
            if (F_V_perp != 0.0)
                Print_List_Text(stream, " + F╬\\V%s,Ed╬r%scos(" G_ALPHA ")", "s", MULTIPLY_SIGN);
            Print_List_Text(stream, " = %.2lf kN/m\n", F_s);
        } else {
            Print_List_Text(stream, "%sF╬\\Ed╬r(" G_SIGMA "╬\\%s╬r) = 0\n", LINE_LEAD, "s");
        }
        if (F_t != 0.0) {
            Print_List_Text(stream, "%sF╬\\Ed╬r(" G_TAU "╬\\%s╬r) = F╬\\N,Ed╬r%scos(" G_ALPHA ")", LINE_LEAD, "s", MULTIPLY_SIGN);
            if (F_V_perp != 0.0)
                Print_List_Text(stream, " - F╬\\V%s,Ed╬r%ssin(" G_ALPHA ")", "s", MULTIPLY_SIGN);
            Print_List_Text(stream, " = %.2lf kN/m\n", F_t);
        } else {
            Print_List_Text(stream, "%sF╬\\Ed╬r(" G_TAU "╬\\%s╬r) = 0\n", LINE_LEAD, "s");
        }
        if (F_p != 0.0)
            Print_List_Text(stream, "%sF╬\\Ed╬r(" G_TAU "╬\\%s╬r) = F╬\\V%s,Ed╬r = %.2lf kN/m\n", LINE_LEAD, "p", "p", F_p);
        else
            Print_List_Text(stream, "%sF╬\\Ed╬r(" G_TAU "╬\\%s╬r) = 0\n", LINE_LEAD, "p");
    } else if (stream && detail == 1) {
        Print_List_Text(stream, "%sKräfte auf der wirksamen Nahtfläche: ", LINE_LEAD);
        Print_List_Text(stream, "F╬\\Ed╬r(" G_SIGMA "╬\\%s╬r) = %.2lf kN/m", "s", F_s);
        Print_List_Text(stream, ", F╬\\Ed╬r(" G_TAU "╬\\%s╬r) = %.2lf kN/m", "s", F_t);
        Print_List_Text(stream, ", F╬\\Ed╬r(" G_TAU "╬\\%s╬r) = %.2lf kN/m", "p", F_p);
        Print_List_Text(stream, "\n");
    }
    return 0;
}

// Takes the starting point from force_mode: mode 0 calculates the forces per length first, mode 1
// uses those stored in the record, mode 2 leaves the given stresses alone. Returns 1 when the
// forces fail or act on a weld without a throat.
int Calc_Weld_Stresses(WeldConnection* c, PrintStream* stream, int detail)
{
    if (!c)
        return 1;
    if (c->force_mode == 2)
        return 0;       /* the stresses are given */
    if (c->force_mode == 0 && Calc_Weld_Forces(c, stream, detail)) {
        c->sigma_perp = c->tau_perp = c->tau_par = 0.0;
        return 1;
    }
    const WeldRecord& w = c->weld;
    const double a = w.a;
    const int shear_only = w.weld_type == WELD_SLOT || w.weld_type == WELD_PLUG;
    if (c->force_mode == 1 && stream && detail >= 1) {
        const char* sep = "";
        int any = 0;
        const double values[3] = { c->F_sigma_perp, c->F_tau_perp, c->F_tau_par };
        const char* symbol[3] = { G_SIGMA, G_TAU, G_TAU };
        const char* index[3] = { "s", "s", "p" };
        for (int i = 0; i < 3; i++) {
            // 10 N/m is 0.01 kN/m, the last decimal printed; smaller values are left out of the
            // list but still enter the stresses.
            if (fabs(values[i]) <= 10.0)
                continue;
            if (!any)
                Print_List_Text(stream, "%sbezogene Nahtkräfte: ", LINE_LEAD);
            any = 1;
            Print_List_Text(stream, "%sF╬\\Ed╬r(%s╬\\%s╬r) = F╬\\Ed╬r(%s╬\\%s╬r)/l╬\\eff╬r = %.2lf kN/m",
                            sep, symbol[i], index[i], symbol[i], index[i], values[i] * 0.001);
            sep = ", ";
        }
        if (any)
            Print_List_Text(stream, "\n");
    }
    const int any_force = fabs(c->F_sigma_perp) > 0.001 || fabs(c->F_tau_perp) > 0.001 || fabs(c->F_tau_par) > 0.001;
    // A missing throat is an error only if there is something to carry; an unloaded weld passes
    // with zero stresses.
    if (a < 0.001) {
        c->sigma_perp = c->tau_perp = c->tau_par = 0.0;
        if (!any_force)
            return 0;
        Print_List_Text(stream, "%swirksame Nahtdicke = 0  " G_ARROW "  Spannungen nicht ermittelbar %s\n", LINE_LEAD, Error_Mark_Markup());
        return 1;
    }
    // N/m to N/mm, then divided by the throat in mm: 353600 N/m on a = 5 gives 70.7 N/mm².
    // Stresses are magnitudes, unlike the forces. Slot and plug welds drop σ⊥, since the rotation
    // can turn part of their transverse shear into a normal component.
    c->sigma_perp = shear_only ? 0.0 : fabs(c->F_sigma_perp) * 0.001 / a;
    c->tau_perp = fabs(c->F_tau_perp) * 0.001 / a;
    c->tau_par = fabs(c->F_tau_par) * 0.001 / a;
    if (stream && detail >= 1) {
        if (detail >= 2)
            Print_List_Text(stream, "%sBemessungswerte der auf die wirksame Nahtfläche einwirkenden Spannungen:\n%s", LINE_LEAD, LINE_LEAD);
        else
            Print_List_Text(stream, "%sSpannungen auf der wirksamen Nahtfläche:  ", LINE_LEAD);
        if (c->sigma_perp != 0.0)
            Print_List_Text(stream, G_SIGMA "╬\\%s╬r = F╬\\Ed╬r(" G_SIGMA "╬\\%s╬r)/a = %.1lf N/mm²,", "s", "s", c->sigma_perp);
        else
            Print_List_Text(stream, G_SIGMA "╬\\%s╬r = 0,", "s");
        if (c->tau_perp != 0.0)
            Print_List_Text(stream, " " G_TAU "╬\\%s╬r = F╬\\Ed╬r(" G_TAU "╬\\%s╬r)/a = %.1lf N/mm²,", "s", "s", c->tau_perp);
        else
            Print_List_Text(stream, " " G_TAU "╬\\%s╬r = 0,", "s");
        if (c->tau_par != 0.0)
            Print_List_Text(stream, " " G_TAU "╬\\%s╬r = F╬\\Ed╬r(" G_TAU "╬\\%s╬r)/a = %.1lf N/mm²\n", "p", "p", c->tau_par);
        else
            Print_List_Text(stream, " " G_TAU "╬\\%s╬r = 0\n", "p");
    }
    return 0;
}

// Provides the resultant and its stress for the simplified method. Mode 1 starts from the given
// force, mode 2 from the given stress, mode 0 from the design forces through Calc_Weld_Forces; the
// quantity not given is derived with the throat a.
int Calc_Weld_Resultant_Force(WeldConnection* c, PrintStream* stream, int detail)
{
    if (!c)
        return 1;
    const WeldRecord& w = c->weld;
    const double a = w.a;
    const int shear_only = w.weld_type == WELD_SLOT || w.weld_type == WELD_PLUG;

    if (c->force_mode == 1) {
        if (a < 0.001 && fabs(c->F_w_Ed_given) > 0.001) {
            Print_List_Text(stream, "%swirksame Nahtdicke = 0  " G_ARROW "  Kraft nicht wirksam %s\n", LINE_LEAD, Error_Mark_Markup());
            return 1;
        }
        c->F_w_Ed = c->F_w_Ed_given;
        if (stream && detail >= 1 && c->l_eff > 0.1)
            Print_List_Text(stream, "%s%sF╬\\w,Ed╬r = %.2lf kN/m\n", LINE_LEAD,
                            detail >= 2 ? "Bemessungswert der auf die wirksame Nahtfläche einwirkenden Kraft " : "Nahtkraft ",
                            c->F_w_Ed * 0.001);
        c->sigma_w_Ed = a >= 0.001 ? c->F_w_Ed * 0.001 / a : 0.0;
        return 0;
    }
    if (c->force_mode == 2) {
        if (a < 0.001 && fabs(c->sigma_w_Ed) > 0.001) {
            Print_List_Text(stream, "%swirksame Nahtdicke = 0  " G_ARROW "  Kraft nicht ermittelbar %s\n", LINE_LEAD, Error_Mark_Markup());
            return 1;
        }
        // N/mm² times mm is N/mm, and the factor 1000 makes it N/m: 70 N/mm² on a = 5 gives 350000
        // N/m.
        c->F_w_Ed = c->sigma_w_Ed * a * 1000.0;
        if (stream && detail >= 1) {
            Print_List_Text(stream, "%s%sF╬\\w,Ed╬r = " G_SIGMA "╬\\w,Ed╬r%sa", LINE_LEAD, detail == 1 ? "resultierende Nahtkraft " : "",
                            MULTIPLY_SIGN);
            Print_List_Text(stream, " = %.2lf kN/m\n", c->F_w_Ed * 0.001);
        }
        // F_w_Ed_given is the field that Write_Weld_Connection stores; F_w_Ed itself is not
        // written, so the result is copied over.
        c->F_w_Ed_given = c->F_w_Ed;
        return 0;
    }

    if (Calc_Weld_Forces(c, stream, detail))
        return 1;
    const double s = shear_only ? 0.0 : c->F_sigma_perp;
    // Since the components come from a rotation, the throat angle cancels out unless σ⊥ is
    // dropped. Example: F_N = 400, F_V_perp = 100 and F_V_par = 150 N/mm give 438.7 N/mm at any
    // angle.
    c->F_w_Ed = sqrt(s * s + c->F_tau_perp * c->F_tau_perp + c->F_tau_par * c->F_tau_par);
    if (stream && detail >= 1) {
        if (detail >= 2)
            Print_List_Text(stream, "%sBemessungswert der auf die wirksame Nahtfläche einwirkenden resultierenden Kraft:\n%s", LINE_LEAD, LINE_LEAD);
        else
            Print_List_Text(stream, "%sresultierende Nahtkraft: ", LINE_LEAD);
        if (shear_only)
            Print_List_Text(stream, "F╬\\w,Ed╬r = (F╬\\Ed╬r(" G_TAU "╬\\%s╬r)² + F╬\\Ed╬r(" G_TAU "╬\\%s╬r)²)╬/1/2╬r", "s", "p");
        else
            Print_List_Text(stream, "F╬\\w,Ed╬r = (F╬\\Ed╬r(" G_SIGMA "╬\\%s╬r)² + F╬\\Ed╬r(" G_TAU "╬\\%s╬r)² + F╬\\Ed╬r(" G_TAU "╬\\%s╬r)²)╬/1/2╬r",
                            "s", "s", "p");
        Print_List_Text(stream, " = %.2lf kN/m\n", c->F_w_Ed * 0.001);
    }
    // The resultant could be formed without a throat, but its stress cannot. A loaded weld is
    // therefore reported and its force cleared; an unloaded one ends with zero stress and no
    // error.
    if (a < 0.001) {
        if (c->F_w_Ed > 0.001) {
            Print_List_Text(stream, "%swirksame Nahtdicke = 0  " G_ARROW "  Kraft nicht ermittelbar %s\n", LINE_LEAD, Error_Mark_Markup());
            c->F_w_Ed = 0.0;
            return 1;
        }
        c->sigma_w_Ed = 0.0;
    } else {
        c->sigma_w_Ed = c->F_w_Ed * 0.001 / a;
    }
    c->F_w_Ed_given = c->F_w_Ed;
    return 0;
}
