/* Slip resistance of a preloaded fastener, EN 1993-1-8 3.9:
   F_s,Rd = k_s n μ (F_p,C - 0.8 F_t,Ed) / γM3, at the ultimate and the
   serviceability limit state. */
#include "fasteners/fastconn.h"
#include "fasteners/fastconn_text.h"
#include "platform/print_symbols.h"

// Calculates the slip resistance of a preloaded fastener from the hole type, the number of
// friction surfaces, the friction class and the preload. The calculation for both limit states
// lies in _Slip, and the two public functions at the end merely choose the state. That choice
// selects the partial factor, the tension force, the wording and the result field. The preload
// used is left in F_p_C, which both states share, so it belongs to the later call.
static const char* const HOLE_TEXT_ULS[HOLE_TYPE_COUNT] = {
    "normales Lochspiel", "übergroßes Loch", "kurzes Langloch s zur Kraftrichtung",
    "kurzes Langloch p zur Kraftrichtung", "großes Langloch s zur Kraftrichtung",
    "großes Langloch p zur Kraftrichtung",
};
// Indexed by bore_type like the table above and HOLE_TYPE_KS, so the order of the entries must
// agree in all three.
static const char* const HOLE_TEXT_SLS[HOLE_TYPE_COUNT] = {
    "normales Lochspiel", "übergroßes Loch", "kurzes Langloch, Längsachse quer zur Kraftrichtung",
    "kurzes Langloch, Längsachse parallel zur Kraftrichtung", "großes Langloch, Längsachse quer zur Kraftrichtung",
    "großes Langloch, Längsachse parallel zur Kraftrichtung",
};

/* An index outside its table gives 0 and no table read. */
double Get_Hole_Type_Ks(int bore_type)
{
    return (bore_type >= 0 && bore_type < HOLE_TYPE_COUNT) ? HOLE_TYPE_KS[bore_type] : 0.0;
}

double Get_Slip_Factor_Mu(int slip_class)
{
    // A factor of 0 makes the whole slip resistance 0 rather than stopping the calculation.
    return (slip_class >= 0 && slip_class < SLIP_CLASS_COUNT) ? SLIP_FACTOR_MU[slip_class] : 0.0;
}

const char* Get_Slip_Class_Letter(int slip_class)
{
    return (slip_class >= 0 && slip_class < SLIP_CLASS_COUNT) ? SLIP_CLASS_LETTERS[slip_class] : "";
}

static int _Slip(FastenerConnection* c, PrintStream* stream, int detail, int sls)
{
    if (!c)
        return 1;
    const FastenerRecord* f = &c->fastener;
    // Rivets return without an error, and their result fields are not touched.
    if (f->kind == FASTENER_RIVET)
        return 0;
    if (!c->partial_factors) {
        // Clears the result of the requested state and leaves the other one alone.
        if (sls)
            c->F_s_Rd_ser = 0.0;
        else
            c->F_s_Rd = 0.0;
        return 1;
    }
    // The result fields are not written on this path, so the caller has to go by the return value
    // of 1.
    if (!f->slip_resistant) {
        if (stream)
            Print_Error_Line(stream, "Schraube nicht gleitfest (kontrolliert voll) vorgespannt");
        return 1;
    }
    const int text = FC_Text(stream, detail), full = FC_Full(stream, detail);
    const double k_s = Get_Hole_Type_Ks(f->bore_type);
    // The number of shear planes serves as the number of friction surfaces, so two planes double
    // the resistance.
    const int n = c->shear_planes;
    const double mu = Get_Slip_Factor_Mu(c->slip_class);
    const int hole_ok = f->bore_type >= 0 && f->bore_type < HOLE_TYPE_COUNT;
    if (full) {
        Print_List_Text(stream, sls ? "%sBemessungswert des Gleitwiderstands im GZG:\n"
                                    : "%sBemessungswert des Gleitwiderstands:\n",
                        LINE_LEAD);
        Print_List_Text(stream, "%s%s", LINE_LEAD, hole_ok ? (sls ? HOLE_TEXT_SLS : HOLE_TEXT_ULS)[f->bore_type] : "");
        Print_List_Text(stream, "  " G_ARROW "  Beiwert k╬\\s╬r = %.2lf\n", k_s);
        Print_List_Text(stream, "%sAnzahl Reibflächen n = %d\n", LINE_LEAD, n);
    }
    // Opens the line that the preload value completes, so it has to be printed before the preload
    // is worked out.
    if (text)
        Print_List_Text(stream, "%sVorspannkraft ", LINE_LEAD);
    double F_p;
    if (sls) {
        F_p = Calc_Preload_Force(f->f_ub, f->A_s, 0.0, stream, detail);
    } else {
        // Run without a stream at first, because the user's value may still replace this one and
        // just one preload should be printed.
        F_p = Calc_Preload_Force(f->f_ub, f->A_s, 0.0, nullptr, detail);
        /* the user's preload counts only when it does not exceed F_p,C */
        if (Fastener_Value_Given(f->preload_given) && f->preload_given < F_p + 0.1) {
            F_p = f->preload_given;
            if (stream)
                Print_List_Text(stream, "F╬\\p,C╬r = %.1lf kN", F_p * 0.001);
        } else if (stream) {
            // Repeated for its text; the returned value is not needed again.
            Calc_Preload_Force(f->f_ub, f->A_s, 0.0, stream, detail);
        }
    }
    c->F_p_C = F_p;
    const double gamma = sls ? c->partial_factors->annex.gamma_M3_ser : c->partial_factors->annex.gamma_M3;
    const double F_t = sls ? c->F_t_Ed_ser : c->F_t_Ed;
    const char* state = sls ? "GZG" : "GZT";
    const char* sub = sls ? "s,Rd,ser" : "s,Rd";
    const char* gsub = sls ? "M3,ser" : "M3";
    double F;
    // Tension relieves the clamping force. This is counted for ordinary bolts with a tension
    // category above 0 and a real tension force; otherwise the full preload holds.
    if (f->kind == FASTENER_BOLT && F_t > 0.001 && c->tension_category > 0) {
        // With k_s = 1, n = 2, mu = 0.5, F_p = 171500, F_t = 50000 and gamma = 1.25 the result is
        // 131500 / 1.25 = 105200 N, against 137200 N without tension. Once F_t exceeds 1.25 F_p
        // the bracket turns negative.
        F = FC_Divide(k_s * n * mu * (F_p - 0.8 * F_t), gamma);
        if (text) {
            /* the tension the formula below uses, at its own limit state */
            Print_List_Text(stream, ",  Zugkraft F╬\\t,Ed%s╬r = %.1lf kN\n", sls ? ",ser" : "", F_t * 0.001);
            Print_List_Text(stream, "%sGleitwiderstand im %s (kombinierte Scher- und Zugbeanspr.)%s\n", LINE_LEAD, state,
                            FC_Suffix(detail));
            Print_List_Text(stream,
                            "%s  F╬\\%s╬r = (k╬\\s╬r%sn%s" G_MU "%s(F╬\\p,C╬r-0.8%sF╬\\t,Ed%s╬r)) / " G_GAMMA "╬\\%s╬r = %.2lf kN",
                            LINE_LEAD, sub, MULTIPLY_SIGN, MULTIPLY_SIGN, MULTIPLY_SIGN, MULTIPLY_SIGN,
                            sls ? ",ser" : "", gsub, F * 0.001);
            if (detail == 1)
                Print_List_Text(stream, ",  k╬\\s╬r = %.2lf,  n = %d", k_s, n);
            Print_List_Text(stream, "\n");
        }
    } else {
        F = FC_Divide(k_s * n * mu * F_p, gamma);
        if (text) {
            Print_List_Text(stream, "\n");
            Print_List_Text(stream, "%sGleitwiderstand im %s%s F╬\\%s╬r = (k╬\\s╬r%sn%s" G_MU "%sF╬\\p,C╬r) / " G_GAMMA "╬\\%s╬r = %.2lf kN",
                            LINE_LEAD, state, FC_Suffix(detail), sub, MULTIPLY_SIGN, MULTIPLY_SIGN, MULTIPLY_SIGN,
                            gsub, F * 0.001);
            if (detail == 1)
                Print_List_Text(stream, ",  k╬\\s╬r = %.2lf,  n = %d", k_s, n);
            Print_List_Text(stream, "\n");
        }
    }
    if (sls)
        c->F_s_Rd_ser = F;
    else
        c->F_s_Rd = F;
    // A negative resistance is stored as it is and reported by the return value 1.
    return F < -0.001 ? 1 : 0;
}

int Calc_Slip_Resistance(FastenerConnection* c, PrintStream* stream, int detail) { return _Slip(c, stream, detail, 0); }

int Calc_Slip_Resistance_SLS(FastenerConnection* c, PrintStream* stream, int detail)
{
    // Needs no earlier call for the ultimate state, since _Slip works out the preload afresh.
    return _Slip(c, stream, detail, 1);
}
