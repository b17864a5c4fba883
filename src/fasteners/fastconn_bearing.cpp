/* Bearing resistance of one plate against the fastener, EN 1993-1-8
   Table 3.4 in the formula set of the edition in force; pins 1.5 t d f_y. */
#include "fasteners/fastconn.h"
#include "fasteners/fastconn_text.h"
#include "platform/print_symbols.h"

#include <algorithm>

// Computes how much force one plate can take in bearing from the fastener and stores it in N in
// the connection, as plate 1 or plate 2. The entry function fills one BearingWork and passes it
// through fixed steps: thickness, hole and strengths, then the factors of the active edition, then
// the basic formula. The reductions for hole, edge, filler plate and long joint then each take the
// running force and hand on a new one. The order matters, since each step reads what earlier ones
// left in the work record. Pins and slots along the force leave this path early.
static int _Store(FastenerConnection* c, int plate_number, double F)
{
    // Any number other than 2 counts as plate 1, matching how the entry function sets w.second.
    if (plate_number == 2)
        c->F_b_Rd_2 = F;
    else
        c->F_b_Rd_1 = F;
    // A negative force is still stored but reported as 1. It can arise from a very small spacing:
    // p1 = 10 with d0 = 22 gives 10/66 - 0.25 = -0.10 in the 2010 factors.
    return F < -0.001 ? 1 : 0;
}

/* State that passes between the steps of Calc_Bearing_Resistance. */
struct BearingWork {
    // Both pointers are borrowed from the caller's connection, f being its fastener member, and
    // the record lives only for one call.
    FastenerConnection* c;
    const FastenerRecord* f;
    PrintStream* stream;
    // text switches the lines that show the resistance and its reductions, full the lines that
    // derive the factors. Neither may influence a computed value.
    int detail, text, full;
    int second;                         /* the second plate of the connection */
    int r;                              /* clearance reduction factor applies */
    int stainless, single_lap;
    const char* label;
    double e1, e2, gamma_M0, gamma_M2;
    // t and f_u start as the plate's own values and are overwritten by _Set_Up with the effective
    // ones, so every later step works with the reduced thickness and strength. ratio is f_ub/f_u
    // with that reduced f_u.
    double t, f_u, f_y, f_ub, d, d0, c_s, ratio;
    // alpha_b and k come from the factor step of the edition and have different scales there: in
    // 2010 alpha_b ends at 1.0 and k at 2.5, in 2025 at 3.0 and 1.0. The two must come from the
    // same step.
    double alpha_b, k, k_alpha;
};

// Assigning a value-initialised record sets all pointers, flags and numbers to zero, so nothing is
// read uninitialised before its step has run.
static void _Work_Init(BearingWork* w)
{
    *w = BearingWork();
}

/* Pins: 1.5 t d f_y,min / gamma_M0. */
static double _Pin_Bearing(const BearingWork* w)
{
    const FastenerRecord* f = w->f;
    PrintStream* stream = w->stream;
    const int detail = w->detail, text = w->text, full = w->full;
    const double gamma_M0 = w->gamma_M0, t = w->t, f_y = w->f_y;

    // The weaker of plate and pin decides. With a 355 plate, a 235 pin, t = 20, d = 50 and
    // gamma_M0 = 1.0 the result is 1.5 · 20 · 50 · 235 = 352.5 kN.
    const double f_y_min = std::min(f_y, f->material.f_y);
    const double F = FC_Divide(1.5 * t * f->d_pin * f_y_min, gamma_M0);
    if (text) {
        Print_List_Text(stream,
                        "%sLochleibungstragfähigkeit%s F╬\\b,Rd╬r = (1.5%sf╬\\y,min╬r%sd%st) / " G_GAMMA "╬\\M0╬r = %.2lf kN",
                        LINE_LEAD, FC_Suffix(detail), MULTIPLY_SIGN, MULTIPLY_SIGN, MULTIPLY_SIGN, F * 0.001);
        if (full)
            Print_List_Text(stream, ",  f╬\\y,min╬r = %.1lf N/mm²,  t = %.1lf mm", f_y_min, t);
        Print_List_Text(stream, "\n");
    }
    return F;
}

/* Thickness, hole and strengths of the plate against the fastener; non-0
   for a slot along the force, which needs no bearing check. */
static int _Set_Up(BearingWork* w)
{
    FastenerConnection* c = w->c;
    const FastenerRecord* f = w->f;
    PrintStream* stream = w->stream;
    const int full = w->full, second = w->second;
    double t = w->t;
    double f_u = w->f_u;
    const double f_y = w->f_y;

    // In a tapped second plate the bolt bears over its thread length, so that replaces the plate
    // thickness.
    if (second && f->kind == FASTENER_BOLT && f->threaded_hole)
        t = f->thread_length;
    double f_ub = f->f_ub, d = f->d;
    // An oversized hole takes its own extra width in place of the normal clearance: d = 20 with a
    // clearance of 2 gives d0 = 22.
    double d0 = d + (f->bore_type == HOLE_OVERSIZED ? f->bore_extra : f->clearance);
    // A rivet is computed with the hole diameter for both d and d0, and its material's f_u stands
    // in for the bolt strength.
    if (f->kind == FASTENER_RIVET) {
        f_ub = f->material.f_u;
        d = d0 = f->d0_given;
    }
    double c_s = 0.0;
    const int no_countersink =
        f->kind == FASTENER_INJECTION_BOLT || (f->kind == FASTENER_RIVET && ACTIVE_EDITION == EDITION_2010);
    if (f->countersunk && !no_countersink) {
        // With two shear planes the first plate loses nothing and the second takes the deeper of
        // the two countersinks. With one plane the head side is charged to plate 1 and the nut
        // side to plate 2.
        if (c->shear_planes == 2)
            c_s = second ? std::max(f->t_ks, f->t_ms) : 0.0;
        else
            c_s = second ? f->t_ms : f->t_ks;
    }
    // Half the countersink depth is lost for bearing: t = 20 with a 10 mm countersink leaves 15
    // mm.
    t -= c_s / 2.0;
    // Only the yes/no answer is needed, hence no factor pointer; _Hole_Reductions reads it to
    // decide on the 0.8 factor.
    w->r = Get_Clearance_Reduction_Factor(c, nullptr);
    // The caller stores 0 for such a slot and still returns 0, so a stored 0 here means no check
    // and not a failed one. Injection bolts do not take this exit.
    if (f->kind == FASTENER_BOLT && (f->bore_type == HOLE_SHORT_SLOT_ALONG || f->bore_type == HOLE_LONG_SLOT_ALONG)) {
        if (full)
            Print_List_Text(stream, "%sLangloch in Kraftrichtung: Lochleibungsnachweis nicht erforderlich\n",
                            LINE_LEAD);
        return 1;
    }
    // This relies on the order of the grade constants: everything listed after GRADE_10_9 is
    // treated as stainless.
    const int stainless = f->kind == FASTENER_BOLT && f->grade_index > GRADE_10_9;
    // For f_y = 210 and f_u = 520 the strength drops to 105 + 312 = 417 N/mm². The minimum keeps
    // f_u when the mix is higher, as with 460 and 550, which would give 560. It must come before
    // the ratio, which uses the reduced value.
    if (stainless)
        f_u = std::min(f_u, 0.5 * f_y + 0.6 * f_u);
    // A plate without a strength gives ratio 0 instead of a division by zero.
    const double ratio = f_u > 0.0 ? f_ub / f_u : 0.0;
    w->t = t;
    w->f_u = f_u;
    w->f_ub = f_ub;
    w->d = d;
    w->d0 = d0;
    w->c_s = c_s;
    w->stainless = stainless;
    w->ratio = ratio;
    return 0;
}

/* alpha_b and k_1 of the 2010 edition. */
static void _Factors_2010(BearingWork* w)
{
    FastenerConnection* c = w->c;
    PrintStream* stream = w->stream;
    const char* label = w->label;
    const int full = w->full, stainless = w->stainless;
    const double e1 = w->e1, e2 = w->e2, f_u = w->f_u, d0 = w->d0, ratio = w->ratio;
    double alpha_b, k;

    // A distance that is not given drops its term instead of entering as zero, which would push
    // alpha_b to zero or below.
    const int have_p1 = Distance_Given(c->p1), have_e1 = Distance_Given(e1);
    if (have_p1 || have_e1) {
        alpha_b = std::min(ratio, 1.0);
        if (have_p1) {
            // For p1 = 70 and d0 = 22 this is 70/66 - 0.25 = 0.81.
            const double a = c->p1 / (3.0 * d0) - 0.25;
            alpha_b = std::min(alpha_b, a);
            if (full)
                Print_List_Text(stream,
                                "%sin Kraftrichtung wirkend:  " G_ALPHA "╬\\d,i╬r = p╬\\1╬r/(3%sd╬\\0╬r)-1/4 = %.2lf  "
                                "(innen liegende%s)\n",
                                LINE_LEAD, MULTIPLY_SIGN, a, label);
        }
        if (have_e1) {
            // For e1 = 40 and d0 = 22 this is 40/66 = 0.61, which then governs over the 0.81 of p1
            // = 70.
            const double a = e1 / (3.0 * d0);
            alpha_b = std::min(alpha_b, a);
            if (full)
                Print_List_Text(stream,
                                "%sin Kraftrichtung wirkend:  " G_ALPHA "╬\\d,a╬r = e╬\\1╬r/(3%sd╬\\0╬r) = %.2lf  "
                                "(am Rand liegende%s)\n",
                                LINE_LEAD, MULTIPLY_SIGN, a, label);
        }
        if (full) {
            Print_List_Text(stream,
                            "%s  " G_ARROW "  " G_ALPHA "╬\\b╬r = %.2lf  (der kleinste Wert von  " G_ALPHA "╬\\d╬r  oder  "
                            "f╬\\ub╬r/f╬\\u╬r = %.2lf  oder  1.0)\n",
                            LINE_LEAD, alpha_b, ratio);
            if (stainless)
                Print_List_Text(stream,
                                "%s  mit f╬\\u╬r = 0.5%sf╬\\y╬r + 0.6%sf╬\\u╬r = %.1lf N/mm² " G_LE " f╬\\u╬r  "
                                "(Edelstahl)\n",
                                LINE_LEAD, MULTIPLY_SIGN, MULTIPLY_SIGN, f_u);
        }
    } else {
        // With no distance along the force alpha_b takes its upper bound.
        alpha_b = 1.0;
        if (full)
            Print_List_Text(stream, "%sin Kraftrichtung wirkend:  " G_ALPHA "╬\\b╬r = %.2lf\n", LINE_LEAD, alpha_b);
    }
    double k_i = 0.0, k_a = 0.0;
    const int have_p2 = Distance_Given(c->p2), have_e2 = Distance_Given(e2);
    if (have_p2) {
        // For p2 = 60 and d0 = 22 this is 84/22 - 1.7 = 2.12.
        k_i = 1.4 * c->p2 / d0 - 1.7;
        if (full)
            Print_List_Text(stream,
                            "%squer zur Kraftrichtung wirkend:  k╬\\m,i╬r = 1.4%sp╬\\2╬r/d╬\\0╬r-1.7 = %.2lf  "
                            "(innen liegende%s)\n",
                            LINE_LEAD, MULTIPLY_SIGN, k_i, label);
    }
    if (have_e2) {
        k_a = 2.8 * e2 / d0 - 1.7;
        // The edge bolt also has the neighbour at p2, so it takes the smaller term. With e2 = 35
        // and d0 = 22 its own 2.75 falls to the 2.12 of p2 = 60.
        if (have_p2)
            k_a = std::min(k_a, k_i);
        if (full) {
            // Holds the list of terms that took part in the minimum, so the printed formula
            // matches whether p2 was given.
            char inner[128];
            if (have_p2)
                snprintf(inner, sizeof inner, "2.8%se╬\\2╬r/d╬\\0╬r-1.7, 1.4%sp╬\\2╬r/d╬\\0╬r-1.7", MULTIPLY_SIGN,
                         MULTIPLY_SIGN);
            else
                snprintf(inner, sizeof inner, "2.8%se╬\\2╬r/d╬\\0╬r-1.7", MULTIPLY_SIGN);
            Print_List_Text(stream,
                            "%squer zur Kraftrichtung wirkend:  k╬\\m,a╬r = min(%s) = %.2lf  (am Rand "
                            "liegende%s)\n",
                            LINE_LEAD, inner, k_a, label);
        }
    }
    // Starting from 2.5 makes that the cap: the terms 2.12 and 2.12 give k = 2.12, while two large
    // distances leave 2.5.
    if (have_p2 || have_e2) {
        k = 2.5;
        if (have_p2)
            k = std::min(k, k_i);
        if (have_e2)
            k = std::min(k, k_a);
        if (full)
            Print_List_Text(stream, "%s  " G_ARROW "  k╬\\m╬r = %.2lf  (der kleinste Wert von  k╬\\m╬r  oder  2.5)\n",
                            LINE_LEAD, k);
    } else {
        k = 2.5;
        if (full)
            Print_List_Text(stream, "%squer zur Kraftrichtung wirkend:  k╬\\m╬r = %.2lf\n", LINE_LEAD, 2.5);
    }
    w->alpha_b = alpha_b;
    w->k = k;
}

/* alpha_b and k_m of the 2025 edition, with the slotted holes across the force. */
static void _Factors_2025(BearingWork* w)
{
    FastenerConnection* c = w->c;
    const FastenerRecord* f = w->f;
    PrintStream* stream = w->stream;
    const char* label = w->label;
    const int full = w->full, stainless = w->stainless;
    const double e1 = w->e1, f_u = w->f_u, f_y = w->f_y, d0 = w->d0, ratio = w->ratio;
    double alpha_b, k;

    if (full) {
        if (f->kind == FASTENER_BOLT &&
            (f->bore_type == HOLE_SHORT_SLOT_ACROSS || f->bore_type == HOLE_LONG_SLOT_ACROSS))
            Print_List_Text(stream,
                            "%sSchraube mit Langloch quer zur Kraftrichtung: Lochdurchmesser d╬\\0╬r = %.1lf mm\n",
                            LINE_LEAD, d0);
        else if ((f->kind == FASTENER_BOLT || f->kind == FASTENER_INJECTION_BOLT) &&
                 f->bore_type == HOLE_OVERSIZED)
            Print_List_Text(stream, "%sSchraube mit übergroßem Loch: Lochdurchmesser d╬\\0╬r = %.1lf mm\n",
                            LINE_LEAD, d0);
    }
    const int have_p1 = Distance_Given(c->p1), have_e1 = Distance_Given(e1);
    if (have_p1 || have_e1) {
        // The factor 3 that divides the distances in the 2010 set sits in alpha_b here, so
        // strength ratio and cap are tripled.
        alpha_b = std::min(3.0 * ratio, 3.0);
        if (have_p1) {
            // For p1 = 70 and d0 = 22 this is 3.18 - 0.5 = 2.68; an end distance of 40 gives 1.82
            // below and governs.
            const double a = c->p1 / d0 - 0.5;
            alpha_b = std::min(alpha_b, a);
            if (full)
                Print_List_Text(stream, "%sinnen liegende%s:  " G_ALPHA "╬\\d,i╬r = p╬\\1╬r/d╬\\0╬r-1/2 = %.2lf\n",
                                LINE_LEAD, label, a);
        }
        if (have_e1) {
            const double a = e1 / d0;
            alpha_b = std::min(alpha_b, a);
            if (full)
                Print_List_Text(stream, "%sam Rand liegende%s:  " G_ALPHA "╬\\d,a╬r = e╬\\1╬r/d╬\\0╬r = %.2lf\n",
                                LINE_LEAD, label, a);
        }
        if (full) {
            Print_List_Text(stream,
                            "%s  " G_ARROW "  " G_ALPHA "╬\\b╬r = %.2lf  (der kleinste Wert von  " G_ALPHA "╬\\d,i╬r, " G_ALPHA "╬\\d,a╬r  "
                            "oder  3%sf╬\\ub╬r/f╬\\u╬r = %.2lf  oder  3.0)\n",
                            LINE_LEAD, alpha_b, MULTIPLY_SIGN, 3.0 * ratio);
            if (stainless)
                Print_List_Text(stream,
                                "%s  mit f╬\\u╬r = 0.5%sf╬\\y╬r + 0.6%sf╬\\u╬r = %.1lf N/mm² " G_LE " f╬\\u╬r  "
                                "(Edelstahl)\n",
                                LINE_LEAD, MULTIPLY_SIGN, MULTIPLY_SIGN, f_u);
        }
    } else {
        alpha_b = 3.0;
        if (full)
            Print_List_Text(stream, "%s" G_ALPHA "╬\\b╬r = %.1lf\n", LINE_LEAD, alpha_b);
    }
    // The plate's yield strength decides, not the grade of the bolt.
    const int high = Is_High_Strength_Steel(f_y);
    if (c->limit_bearing_deformation) {
        // High-strength plates are capped at 2.0, others scaled by 0.8, so 1.82 becomes 1.45. This
        // must precede the slot factors, since the long slot derives k_b from the limited alpha_b.
        alpha_b = high ? std::min(alpha_b, 2.0) : 0.8 * alpha_b;
        if (full)
            Print_List_Text(stream, "%sBegrenzung der Lochleibungsverformung: " G_ALPHA "╬\\b╬r = %.1lf\n", LINE_LEAD,
                            alpha_b);
    }
    const double k_m = high ? 0.9 : 1.0;
    if (full) {
        if (high)
            Print_List_Text(stream, "%shochfestes Material  " G_ARROW "  k╬\\m╬r = %.1lf\n", LINE_LEAD, 0.9);
        else
            Print_List_Text(stream, "%snormale Schraube k╬\\m╬r = %.1lf\n", LINE_LEAD, 1.0);
    }
    k = k_m;
    if (f->bore_type == HOLE_SHORT_SLOT_ACROSS) {
        // The slot factor multiplies k_m, so a high-strength plate ends at 0.9 · 0.9 = 0.81.
        k = 0.9 * k_m;
        if (full) {
            Print_List_Text(stream, "%skurzes Langloch  " G_ARROW "  k╬\\b╬r = %.1lf", LINE_LEAD, 0.9);
            Print_List_Text(stream, "  " G_ARROW "  k╬\\m╬r = %.1lf\n", k);
        }
    } else if (f->bore_type == HOLE_LONG_SLOT_ACROSS) {
        // At alpha_b = 2.0 this reaches 0.75 + 0.15 = 0.90, so the switch to the fixed 0.9 above
        // 2.0 makes no jump. At alpha_b = 1.5 it gives 0.713.
        const double k_b = 0.375 * alpha_b + 0.15;
        if (full)
            Print_List_Text(stream, "%slanges Langloch  " G_ARROW "  k╬\\b╬r = 0.375%s" G_ALPHA "╬\\b╬r+0.15 = %.3lf", LINE_LEAD,
                            MULTIPLY_SIGN, k_b);
        if (alpha_b <= 2.0) {
            k = k_m * k_b;
            if (full)
                Print_List_Text(stream, " " G_LE " 0.9");
        } else {
            k = 0.9 * k_m;
            if (full)
                Print_List_Text(stream, " > 0.9  " G_ARROW "  k╬\\b╬r = %.1lf", 0.9);
        }
        if (full)
            Print_List_Text(stream, "  " G_ARROW "  k╬\\m╬r = %.1lf\n", k);
    }
    w->alpha_b = alpha_b;
    w->k = k;
}

/* F_b,Rd = k alpha_b f_u d t / gamma_M2, a single lap with one row limited to
   k alpha_b <= 1.5 (EN 1993-1-8 3.6.1(10): the rows decide, not a spacing). */
static double _Bearing_Formula(BearingWork* w)
{
    FastenerConnection* c = w->c;
    const FastenerRecord* f = w->f;
    PrintStream* stream = w->stream;
    const int detail = w->detail, text = w->text, full = w->full, stainless = w->stainless;
    const double gamma_M2 = w->gamma_M2, t = w->t, f_u = w->f_u, d = w->d, c_s = w->c_s, k = w->k;
    const double alpha_b = w->alpha_b;

    double k_alpha = alpha_b * k;
    // The limit needs a bolt or injection bolt, one shear plane, the option bit and a single row.
    // A row counted by the caller satisfies the last even when p1 is given; without that count a
    // missing p1 does.
    const int single_lap = (f->kind == FASTENER_BOLT || f->kind == FASTENER_INJECTION_BOLT) &&
                           (c->one_row_counted || !Distance_Given(c->p1)) && c->shear_planes == 1 &&
                           (c->options & FC_SINGLE_LAP_ONE_ROW);
    if (single_lap) {
        if (full) {
            Print_List_Text(stream,
                            "%s1-schnittiger Anschluss mit nur einer Schraubenreihe in Kraftrichtung:  "
                            "k╬\\m╬r%s" G_ALPHA "╬\\b╬r = %.2lf %s 1.5",
                            LINE_LEAD, MULTIPLY_SIGN, k_alpha, Relation_Sign_LE((float)k_alpha, 1.5f));
            if (k_alpha > 1.5)
                Print_List_Text(stream, "  " G_ARROW "  k╬\\m╬r%s" G_ALPHA "╬\\b╬r = %.2lf", MULTIPLY_SIGN, 1.5);
            Print_List_Text(stream, "\n");
        }
        // Done outside the printing block so the cap holds for silent calls too: 1.0 · 2.5 = 2.5
        // becomes 1.5.
        k_alpha = std::min(k_alpha, 1.5);
    }
    // With k_alpha = 1.5, f_u = 360, d = 20, t = 10 and gamma_M2 = 1.25 this is 86400 N.
    double F = FC_Divide(k_alpha * f_u * d * t, gamma_M2);
    if (text) {
        Print_List_Text(stream,
                        "%sLochleibungstragfähigkeit%s F╬\\b,Rd╬r = (k╬\\m╬r%s" G_ALPHA "╬\\b╬r%sf╬\\u╬r%sd%st) / "
                        G_GAMMA "╬\\M2╬r = %.2lf kN",
                        LINE_LEAD, FC_Suffix(detail), MULTIPLY_SIGN, MULTIPLY_SIGN, MULTIPLY_SIGN, MULTIPLY_SIGN,
                        F * 0.001);
        // Detail 1 shows the factors because their derivation is not printed; under the single-lap
        // limit only the capped product is shown, as k and alpha_b alone would not reproduce F.
        if (detail == 1) {
            if (single_lap)
                Print_List_Text(stream, ",  k╬\\m╬r%s" G_ALPHA "╬\\b╬r = %.2lf", MULTIPLY_SIGN, k_alpha);
            else
                Print_List_Text(stream, ",  k╬\\m╬r = %.2lf,  " G_ALPHA "╬\\b╬r = %.2lf", k, alpha_b);
        } else {
            Print_List_Text(stream, ",  f╬\\u╬r = %.1lf N/mm²%s,  t = %.1lf mm", f_u, stainless ? " (s.o.)" : "", t);
            if (c_s > 0.0)
                Print_List_Text(stream, " (Senkschraube)");
            else
                Print_List_Text(stream, ",  d = %.1lf mm", d);
        }
        Print_List_Text(stream, "\n");
    }
    w->k_alpha = k_alpha;
    w->single_lap = single_lap;
    return F;
}

/* Slotted or oversized holes (2010), the edge across the force (2025). */
static double _Hole_Reductions(const BearingWork* w, double F)
{
    const FastenerRecord* f = w->f;
    PrintStream* stream = w->stream;
    const int text = w->text, full = w->full, r = w->r;
    const double e2 = w->e2, gamma_M2 = w->gamma_M2, t = w->t, f_u = w->f_u, d0 = w->d0;

    // Rivets pass through unchanged. The printed lines repeat F after each change because the
    // value in the formula line above is then out of date.
    if (f->kind == FASTENER_BOLT || f->kind == FASTENER_INJECTION_BOLT || f->kind == FASTENER_ANCHOR) {
        if (ACTIVE_EDITION != EDITION_2025) {
            if (f->bore_type == HOLE_SHORT_SLOT_ACROSS || f->bore_type == HOLE_LONG_SLOT_ACROSS) {
                // Under this edition the slot acts on the finished force, whereas the 2025 set has
                // already put it into k.
                F *= 0.6;
                if (text)
                    Print_List_Text(stream,
                                    "%sLangloch quer zur Kraftrichtung  " G_ARROW "  Lochleibungstragfähigkeit wird mit 0.6 "
                                    "abgemindert (F╬\\b,Rd╬r = %.2lf kN)\n",
                                    LINE_LEAD, F * 0.001);
            } else if (Is_Oversized_Beyond_Normal(f) && !r) {
                // Reached only when the hole is not a slot across the force, so 0.6 and 0.8 do not
                // multiply. It is also skipped when the clearance reduction flag r is set.
                F *= 0.8;
                if (text)
                    Print_List_Text(stream,
                                    "%sGroßes Lochspiel  " G_ARROW "  Lochleibungstragfähigkeit wird mit 0.8 abgemindert "
                                    "(F╬\\b,Rd╬r = %.2lf kN)\n",
                                    LINE_LEAD, F * 0.001);
            }
        } else if ((f->bore_type == HOLE_NORMAL || f->bore_type == HOLE_OVERSIZED) && Distance_Given(e2)) {
            // Twice the strip between hole and edge carries the force: e2 = 30, d0 = 22, t = 10,
            // f_u = 360 and gamma_M2 = 1.25 give 2 · 19 · 10 · 360 / 1.25 = 109.4 kN. An edge
            // closer than half the hole gives 0 instead of a negative force.
            const double N_u = std::max(0.0, FC_Divide(2.0 * (e2 - d0 / 2.0) * t * f_u, gamma_M2));
            /* When the edge governs, the line is written at every detail that
               shows F_b,Rd: the value printed above is no longer the one used. */
            if (full || (text && F > N_u)) {
                Print_List_Text(stream,
                                "%sRandschraube quer zur Kraftrichtung:  N╬\\u,Rd╬r = 2%s(e╬\\2╬r-d╬\\0╬r/2)%st%s"
                                "f╬\\u╬r/" G_GAMMA "╬\\M2╬r = %.2lf kN",
                                LINE_LEAD, MULTIPLY_SIGN, MULTIPLY_SIGN, MULTIPLY_SIGN, N_u * 0.001);
                Print_List_Text(stream, " %s F╬\\b,Rd╬r", Relation_Sign_LE((float)N_u, (float)F));
                if (F <= N_u)
                    Print_List_Text(stream, "  %s", Condition_Ok_Markup());
                else
                    Print_List_Text(stream, "  " G_ARROW "  F╬\\b,Rd╬r = %.2lf kN", N_u * 0.001);
                Print_List_Text(stream, "\n");
            }
            // Applied whether or not the line was printed.
            F = std::min(F, N_u);
        }
    }
    return F;
}

// Lowers F for a thick filler plate between the parts and returns it unchanged for anchors or when
// no filler is flagged.
static double _Filler_Reduction(const BearingWork* w, double F)
{
    FastenerConnection* c = w->c;
    const FastenerRecord* f = w->f;
    PrintStream* stream = w->stream;
    const int text = w->text, full = w->full;
    const double d = w->d;

    if (f->kind != FASTENER_ANCHOR && c->filler_flag) {
        const double t_p = c->filler_t;
        // The 0.001 mm margin keeps a filler of exactly d/3 on the side without reduction.
        if (t_p <= d / 3.0 + 0.001) {
            if (full)
                Print_List_Text(stream, "%sFutterblech mit t╬\\p╬r " G_LE " d/3 = %.1lf mm  " G_ARROW "  keine Abminderung\n",
                                LINE_LEAD, d / 3.0);
        } else {
            // At t_p = d/3 the expression is 9d/9d = 1, so the reduction starts without a step.
            // For d = 20 and t_p = 10 it is 180/190 = 0.947.
            const double beta_p = std::min(9.0 * d / (8.0 * d + 3.0 * t_p), 1.0);
            F *= beta_p;
            if (text) {
                Print_List_Text(stream, "%sFutterblech mit t╬\\p╬r = %.1lf mm > d/3 = %.1lf mm:  " G_BETA "╬\\p╬r",
                                LINE_LEAD, t_p, d / 3.0);
                if (full)
                    Print_List_Text(stream, " = 9%sd/(8%sd+3%st╬\\p╬r)", MULTIPLY_SIGN, MULTIPLY_SIGN, MULTIPLY_SIGN);
                Print_List_Text(stream, " = %.3lf  " G_ARROW "  F╬\\b,Rd╬r = %.2lf kN\n", beta_p, F * 0.001);
            }
        }
    }
    return F;
}

int Calc_Bearing_Resistance(FastenerConnection* c, PrintStream* stream, int detail, int plate_number)
{
    // Without a connection there is nowhere to store a result, so only the 1 tells of the failure.
    if (!c)
        return 1;
    // _Store reports 0 as valid, so the added 1 marks the missing partial factors as an error
    // while the old result is still cleared.
    if (!c->partial_factors)
        return _Store(c, plate_number, 0.0) | 1;
    const FastenerRecord* f = &c->fastener;
    // An unknown kind returns 0 and leaves the result stored earlier as it was.
    if (f->kind < 0 || f->kind > 4)
        return 0;
    BearingWork w;
    _Work_Init(&w);
    w.c = c;
    w.f = f;
    w.stream = stream;
    w.detail = detail;
    w.second = plate_number == 2;
    const SteelPlate* plate = w.second ? &c->plate2 : &c->plate1;
    w.e1 = w.second ? c->e1_2 : c->e1_1;
    w.e2 = w.second ? c->e2_2 : c->e2_1;
    w.gamma_M0 = c->partial_factors->annex.gamma_M0;
    w.gamma_M2 = c->partial_factors->annex.gamma_M2;
    w.text = FC_Text(stream, detail);
    w.full = FC_Full(stream, detail);
    // The label completes the printed word "liegende", giving "liegender Niet" or "liegende
    // Schraube"; hence the leading "r" and the leading blank.
    w.label = f->kind == FASTENER_RIVET ? "r Niet" : " Schraube";
    w.t = plate->t;
    w.f_u = plate->material.f_u;
    w.f_y = plate->material.f_y;

    // Pins need only the plate and gamma_M0 values set above; distances, filler and joint length
    // do not affect them.
    if (f->kind == FASTENER_PIN)
        return _Store(c, plate_number, _Pin_Bearing(&w));
    if (_Set_Up(&w)) {
        _Store(c, plate_number, 0.0);
        return 0;
    }
    // Any edition other than 2025 runs the 2010 set; _Hole_Reductions splits the same way, so both
    // tests must change together.
    if (ACTIVE_EDITION != EDITION_2025)
        _Factors_2010(&w);
    else
        _Factors_2025(&w);
    double F = _Bearing_Formula(&w);
    // The edge limit is a minimum and the later steps are factors, so the order counts: a force
    // cut to 109.4 kN by the edge is still reduced by the filler, to 103.7 kN with 0.947.
    F = _Hole_Reductions(&w, F);
    F = _Filler_Reduction(&w, F);
    F = Calc_Long_Joint_Factor("b", stream, detail, c->p1, c->L_j, f->d, F);
    return _Store(c, plate_number, F);
}
