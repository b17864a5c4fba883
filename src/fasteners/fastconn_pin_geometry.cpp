/* Geometric requirements of the eye bars of a pin connection,
   EN 1993-1-8 Table 3.9: option A (thickness and hole given: minimum edge
   distances a and c) and option B (geometry given: minimum thickness,
   maximum hole and the distances of the standard eye-bar shape). A
   requirement not met sets status bits; it never touches U_max. */
#include "fasteners/fastconn.h"
#include "fasteners/fastconn_text.h"
#include "platform/print_symbols.h"

#include <cmath>

// Acts only from detail 2 on. Calls come in pairs of +0.3 and -0.3, and a return between them
// would leave the indent shifted.
static void _Indent(PrintStream* stream, int detail, double delta)
{
    if (stream && detail >= 2)
        Set_Paragraph_Indent(Get_Paragraph_Indent() + delta);
}

struct Requirement {
    double shown;           /* the value, or the limit when within 0.01 of it */
    const char* sign;
    // Empty without a stream; the result of the check then lives only in the status bits.
    const char* verdict;
};

/* A minimum (or, with the flag, a maximum) requirement v against L. Within
   0.01 mm a value counts as the limit itself. */
static Requirement _Requirement(FastenerConnection* c, PrintStream* stream, double v, double L, int maximum)
{
    const int equal = std::fabs(v - L) < 0.01;
    // With L = 40 a v of 39.995 is taken as equal: it is met and shown as 40.0. The sign is formed
    // from the same shown value, so number, sign and verdict agree.
    const int met = equal || (maximum ? v <= L : v >= L);
    Requirement r;
    r.shown = equal ? L : v;
    r.sign = maximum ? Relation_Sign_GE((float)r.shown, (float)L) : Relation_Sign_LE((float)r.shown, (float)L);
    r.verdict = "";
    // Done with or without a stream. Bits are only added, so a later requirement that is met
    // cannot hide an earlier failure.
    if (!met)
        c->status |= FC_STATUS_ERROR | FC_STATUS_EYE_BAR;
    if (stream)
        r.verdict = met ? Ok_Markup() : Not_Ok_Markup();
    return r;
}

// The format must take the line lead, value, sign, limit and verdict in this order. Lines of
// option A that also contain a multiplication sign do not fit and call _Requirement directly.
static void _Print_Requirement(FastenerConnection* c, PrintStream* stream, const char* format, double v, double L,
                               int maximum)
{
    const Requirement r = _Requirement(c, stream, v, L, maximum);
    if (stream)
        Print_List_Text(stream, format, LINE_LEAD, r.shown, r.sign, L, r.verdict);
}

/* Minimum distances of option B, the same for both eye bars. */
static void _Option_B_Distances(FastenerConnection* c, PrintStream* stream, int detail, int eye_bar, double d0)
{
    // These two distances are read for either eye bar; there is no separate pair for eye bar 2
    // here.
    const double e1 = c->e1_1, e2 = c->e2_1;
    // For d0 = 40 mm the limits are 64, 30, 12 and 50 mm. The limits for c and e2 express the same
    // condition, since 50 - 40/2 = 30; both are still printed and checked.
    const double min_e1 = 1.6 * d0, min_c = 0.75 * d0, min_e1e2 = 0.3 * d0, min_e2 = 0.5 * 2.5 * d0;
    if (FC_Text(stream, detail)) {
        Print_List_Text(stream, "%sMinimale Abstände:\n", LINE_LEAD);
        if (eye_bar == 1) {
            Print_List_Text(stream, "%smin e╬\\1╬r = 1.6%sd╬\\0╬r = %.1lf mm, ", LINE_LEAD, MULTIPLY_SIGN, min_e1);
            Print_List_Text(stream, "min c = 0.75%sd╬\\0╬r = %.1lf mm\n", MULTIPLY_SIGN, min_c);
            Print_List_Text(stream, "%smin (e╬\\1╬r-e╬\\2╬r) = 0.3%sd╬\\0╬r = %.1lf mm, ", LINE_LEAD, MULTIPLY_SIGN,
                            min_e1e2);
            Print_List_Text(stream, "min e╬\\2╬r = 0.5%s2.5%sd╬\\0╬r = %.1lf mm\n", MULTIPLY_SIGN, MULTIPLY_SIGN, min_e2);
        } else {
            Print_List_Text(stream, "%smin e╬\\1╬r = 1.6%sd╬\\0╬r = %.1lf mm, ", LINE_LEAD, MULTIPLY_SIGN, min_e1);
            Print_List_Text(stream, "min c = 0.75%sd╬\\0╬r = %.1lf mm, ", MULTIPLY_SIGN, min_c);
            Print_List_Text(stream, "%s  min (e╬\\1╬r-e╬\\2╬r) = 0.3%sd╬\\0╬r = %.1lf mm, ", LINE_LEAD, MULTIPLY_SIGN,
                            min_e1e2);
            Print_List_Text(stream, "min e╬\\2╬r = 0.5%s2.5%sd╬\\0╬r = %.1lf mm\n", MULTIPLY_SIGN, MULTIPLY_SIGN, min_e2);
        }
    }
    _Print_Requirement(c, stream, "%se╬\\1╬r = %.1lf mm  %s  min e╬\\1╬r = %.1lf mm  %s\n", e1, min_e1, 0);
    _Print_Requirement(c, stream, "%sc = e╬\\2╬r-d╬\\0╬r/2 = %.1lf mm  %s  min c = %.1lf mm  %s\n", e2 - d0 / 2.0,
                       min_c, 0);
    _Print_Requirement(c, stream, "%se╬\\1╬r-e╬\\2╬r = %.1lf mm  %s  min (e╬\\1╬r-e╬\\2╬r) = %.1lf mm  %s\n", e1 - e2,
                       min_e1e2, 0);
    _Print_Requirement(c, stream, "%se╬\\2╬r = %.1lf mm  %s  min e╬\\2╬r = %.1lf mm  %s\n", e2, min_e2, 0);
}

// Checks one eye bar under the option chosen in c. The flag `both` says that the two bars are
// checked in this call; it forces the heading and lets eye bar 2 rely on the distances checked for
// eye bar 1.
static void _Eye_Bar(FastenerConnection* c, PrintStream* stream, int detail, int eye_bar, int both)
{
    const int second = eye_bar == 2;
    const SteelPlate* plate = second ? &c->plate2 : &c->plate1;
    /* eye bar 2 stands for one of the two outer plates: half the force */
    const double F = second ? c->F_v_Ed / 2.0 : c->F_v_Ed;
    const double t = plate->t, f_y = plate->material.f_y;
    const double d0 = c->fastener.d0_given;
    // Without partial factors the value is 0. The force terms then vanish, and option A keeps only
    // the parts that depend on the hole.
    const double gamma_M0 = c->partial_factors ? c->partial_factors->annex.gamma_M0 : 0.0;
    const int text = FC_Text(stream, detail), full = FC_Full(stream, detail);

    if (stream && (detail >= 2 || both)) {
        if (!second) {
            Print_List_Text(stream, "%s╬_Augenstab 1\n", LINE_LEAD);
        } else {
            Print_List_Text(stream, "%s╬_Augenstab 2╬r", LINE_LEAD);
            if (detail == 1)
                Print_List_Text(stream, "  ╬S(mit F╬\\Ed╬r╬S/2)");
            Print_List_Text(stream, "\n");
        }
    }
    _Indent(stream, detail, 0.3);

    // An option other than 1 or 2 checks nothing here and prints at most the heading.
    if (c->eye_bar_option == 1) {
        /* EN 1993-1-8 Table 3.9, option A */
        const double k = 2.0 * t * f_y > 0.001 ? F * gamma_M0 / (2.0 * t * f_y) : 0.0;
        // With F = 300 kN, gamma_M0 = 1.0, t = 20 mm, f_y = 235 N/mm² and d0 = 50 mm, k is
        // 300000/9400 = 31.9 mm. This gives a_min = 31.9 + 33.3 = 65.2 mm and c_min = 31.9 + 16.7
        // = 48.6 mm.
        const double a_min = k + 2.0 * d0 / 3.0, c_min = k + d0 / 3.0;
        if (full) {
            if (!second)
                Print_List_Text(stream,
                                "%sMöglichkeit A:  Vorgabe von t = t╬\\1╬r = %.1lf mm, d╬\\0╬r = %.1lf mm, F╬\\Ed╬r = "
                                "%.2lf kN\n",
                                LINE_LEAD, t, d0, F * 0.001);
            else
                Print_List_Text(stream,
                                "%sMöglichkeit A:  Vorgabe von t = t╬\\2╬r = %.1lf mm, d╬\\0╬r = %.1lf mm, F╬\\Ed╬r/2 = "
                                "%.1lf kN\n",
                                LINE_LEAD, t, d0, F * 0.001);
        }
        if (text)
            Print_List_Text(stream,
                            "%sMinimaler Randabstand in Kraftrichtung a╬\\min╬r = (F╬\\Ed╬r%s" G_GAMMA "╬\\M0╬r)/(2%st%sf╬\\y╬r) + "
                            "2/3%sd╬\\0╬r = %.1lf mm\n",
                            LINE_LEAD, MULTIPLY_SIGN, MULTIPLY_SIGN, MULTIPLY_SIGN, MULTIPLY_SIGN, a_min);
        {
            // The limit counts from the edge of the hole but e1 from its centre, hence half the
            // hole is taken off. With e1 = 90 mm and d0 = 50 mm, a is 65.0 mm and misses a limit
            // of 65.2 mm.
            const Requirement r = _Requirement(c, stream, c->e1_1 - 0.5 * d0, a_min, 0);
            if (stream)
                Print_List_Text(stream, "%sa = e╬\\1╬r-0.5%sd╬\\0╬r = %.1lf mm  %s  a╬\\min╬r = %.1lf mm  %s\n",
                                LINE_LEAD, MULTIPLY_SIGN, r.shown, r.sign, a_min, r.verdict);
        }
        if (text)
            Print_List_Text(stream,
                            "%sMinimaler Randabstand quer zur Kraftrichtung c╬\\min╬r = (F╬\\Ed╬r%s" G_GAMMA "╬\\M0╬r)/(2%st%sf╬\\y╬r) "
                            "+ d╬\\0╬r/3 = %.1lf mm\n",
                            LINE_LEAD, MULTIPLY_SIGN, MULTIPLY_SIGN, MULTIPLY_SIGN, c_min);
        {
            // The same conversion across the force: e2 = 75 mm gives c = 50.0 mm, enough for a
            // limit of 48.6 mm.
            const Requirement r = _Requirement(c, stream, c->e2_1 - 0.5 * d0, c_min, 0);
            if (stream)
                Print_List_Text(stream, "%sc = e╬\\2╬r-0.5%sd╬\\0╬r = %.1lf mm  %s  c╬\\min╬r = %.1lf mm  %s\n",
                                LINE_LEAD, MULTIPLY_SIGN, r.shown, r.sign, c_min, r.verdict);
        }
    } else if (c->eye_bar_option == 2) {
        /* EN 1993-1-8 Table 3.9, option B */
        const double ratio = f_y > 0.001 ? F * gamma_M0 / f_y : 0.0;
        // The inner test keeps a negative force from reaching the square root. F = 300 kN,
        // gamma_M0 = 1.0 and f_y = 235 N/mm² give 0.7 times 35.7, about 25.0 mm.
        const double t_min = 0.7 * std::sqrt(ratio > 0.0 ? ratio : 0.0);
        // For eye bar 2 the thickness counts twice, once for each outer plate: t = 20 mm allows 50
        // mm for eye bar 1 and 100 mm for eye bar 2.
        const double d0_max = second ? 2.5 * 2.0 * t : 2.5 * t;
        if (full)
            Print_List_Text(stream,
                            second ? "%sMöglichkeit B:  Vorgabe der Geometrie und F╬\\Ed╬r/2 = %.1lf kN\n"
                                   : "%sMöglichkeit B:  Vorgabe der Geometrie und F╬\\Ed╬r = %.1lf kN\n",
                            LINE_LEAD, F * 0.001);
        if (text)
            Print_List_Text(stream,
                            "%sMinimale Blechdicke t╬\\min╬r = 0.7%s(F╬\\Ed╬r%s" G_GAMMA "╬\\M0╬r/f╬\\y╬r)╬/1/2╬r = %.1lf mm\n",
                            LINE_LEAD, MULTIPLY_SIGN, MULTIPLY_SIGN, t_min);
        _Print_Requirement(c, stream, "%st = %.1lf mm  %s  t╬\\min╬r = %.1lf mm  %s\n", t, t_min, 0);
        if (text) {
            if (!second)
                Print_List_Text(stream, "%sMaximaler Lochdurchmesser d╬\\0,max╬r = 2.5%st = %.1lf mm\n", LINE_LEAD,
                                MULTIPLY_SIGN, d0_max);
            else
                Print_List_Text(stream, "%sMaximaler Lochdurchmesser d╬\\0,max╬r = 2.5%s2%st = %.1lf mm\n", LINE_LEAD,
                                MULTIPLY_SIGN, MULTIPLY_SIGN, d0_max);
        }
        // The only requirement with the maximum flag: the hole must not exceed the limit.
        _Print_Requirement(c, stream, "%sd╬\\0╬r = %.1lf mm  %s  d╬\\0,max╬r = %.1lf mm  %s\n", d0, d0_max, 1);
        // The distances of option B depend on d0, e1 and e2 alone, which are the same for both
        // bars, so a second check would only repeat the first. If eye bar 1 is excluded, eye bar 2
        // has to check them itself. Option A cannot share them, as its limits contain the force,
        // thickness and yield strength of each plate.
        if (second && both) {
            if (stream)
                Print_List_Text(stream, "%sKontrolle der Abstände s. Augenstab 1\n", LINE_LEAD);
        } else {
            _Option_B_Distances(c, stream, detail, eye_bar, d0);
        }
    }
    _Indent(stream, detail, -0.3);
}

// Prints the heading and checks each eye bar that is not excluded. Failures are reported through
// c->status only; nothing is returned. The eye_bar_option is not tested here but in _Eye_Bar.
void Check_Eye_Bar_Geometry(FastenerConnection* c, PrintStream* stream, int detail)
{
    if (!c)
        return;
    const int with1 = !(c->options & FC_NO_CHECK_PLATE1);
    const int with2 = !(c->options & FC_NO_CHECK_PLATE2);
    // Leaves before the heading, so nothing is printed when both plates are excluded.
    if (!with1 && !with2)
        return;
    if (stream)
        Print_List_Text(stream, "%s%sGeometrische Anforderungen\n", LINE_LEAD, detail >= 2 ? "╬H" : "");
    _Indent(stream, detail, 0.3);
    if (with1)
        _Eye_Bar(c, stream, detail, 1, with1 && with2);
    // Must follow eye bar 1, because under option B its text refers back to the distances shown
    // there.
    if (with2)
        _Eye_Bar(c, stream, detail, 2, with1 && with2);
    _Indent(stream, detail, -0.3);
}
