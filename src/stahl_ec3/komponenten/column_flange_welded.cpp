/* Column flange in transverse bending under a beam flange welded to it
   (EN 1993-1-8 6.2.6.4.3 with 4.10): the effective breadth of the
   unstiffened flange, and the stiffened flange with transverse web
   stiffeners over the full clear height or shorter ones. */
#include "stahl_ec3/komponenten/column_flange.h"
#include "stahl_ec3/komponenten/colweb_helpers.h"
#include "stahl_ec3/komponenten/count_limits.h"

#include <cassert>
#include <cmath>

#include "base/edition.h"
#include "fasteners/weld_connection.h"
#include "material/partial_factors.h"
#include "platform/print_symbols.h"
#include "stahl_ec3/komponenten/stiffener_rib.h"
#include "stahl_ec3/komponenten/stiffener_rows.h"
#include "stahl_ec3/komponenten/weld_throat.h"
#include "stahl_ec3/prtctrl.h"
#include "stahl_ec3/textout.h"
#include "stahl_ec3/verdict.h"

/* Repetitions with which a too short stiffener's force is reduced. */
static const int MAX_FORCE_STEPS = 99;

/* 4.10 (2): b_eff = t_w + 2s + 7 k t_f, k = (t_f/t_p)(f_y,f/f_y,p) <= 1,
   before its bounds by b_p and b_c; *k_0 is k before its bound. */
static double _Beff_Unbounded(double t_p, double f_yp, double t_f, double f_yf, double t_w, double s_w, double* k_0,
                              double* k)
{
    *k_0 = t_p > 0.001 && f_yp > 0.001 ? (t_f / t_p) * (f_yf / f_yp) : 0;
    *k = *k_0 > 1 ? 1 : *k_0;
    // Example in mm: t_w = 10, s = 27, t_f = 20 and t_p = 10 of the same steel give k_0 = 2, k = 1
    // and 10 + 54 + 140 = 204. With t_f = 12 and t_p = 16, k stays 0.75 and the last term is 63. A
    // plate without thickness or yield strength has k = 0, which leaves t_w + 2s.
    return t_w + 2 * s_w + 7 * *k * t_f;
}

// Turns the condition b_eff >= (f_y,p/f_u,p) b_p around to get the widest beam flange, in mm, that
// an unstiffened column flange admits. It looks at the breadth alone; the weld check in
// Compute_Welded_Flange_Beff can still refuse a narrower plate.
double Welded_Flange_Widest_Plate(const SteelPlate* plate, double b_c, double t_f, double t_w, double s_w, double f_yf)
{
    // A null plate gives 0, the same value as "no width is admitted".
    if (!plate)
        return 0;
    const double f_yp = plate->material.f_y, f_up = plate->material.f_u;
    // Without strengths the required breadth in Compute_Welded_Flange_Beff drops to practically 0,
    // so the width has no limit here either.
    if (f_up <= 0.001 || f_yp <= 0.001)
        return HUGE_VAL;
    /* a plate no wider than b_eff is its own breadth: admitted while f_yp <= f_up */
    if (f_yp > f_up)
        return 0;
    double k_0, k;
    double b_eff = _Beff_Unbounded(plate->t, f_yp, t_f, f_yf, t_w, s_w, &k_0, &k);
    // The bound by b_p is left out because the width is the unknown here. A plate narrower than
    // this breadth has b_eff = b_p and meets the condition through f_yp <= f_up.
    if (b_eff > b_c)
        b_eff = b_c;
    // Example: 204 mm bounded by b_c = 200 mm, with f_y = 235 and f_u = 360 N/mm², gives 200 * 360
    // / 235 = 306.4 mm.
    return b_eff * f_up / f_yp;
}

// Returns the effective breadth in mm, or 0 when the method does not apply, be it for the breadth
// or for the welds. Callers have to treat 0 as a refusal and not as a small breadth. The stream
// may be null, and at detail 0 it receives just the reasons for a refusal.
double Compute_Welded_Flange_Beff(const SteelPlate* plate, int weld_option, PrintStream* s, double b_c, double t_f,
                                  double t_w, double s_w, double f_yf, double a, double f_u_FM, double gamma_M0,
                                  double gamma_M2, int detail)
{
    (void)weld_option;          /* always two fillet welds with f_vw,d */
    if (!plate)
        return 0;
    // The weld functions below get addresses of local copies, so the caller's plate stays as it
    // was.
    SteelPlate p = *plate;
    const double t_p = p.t, b_p = p.b;
    const double f_yp = p.material.f_y, f_up = p.material.f_u;

    double k_0, k;
    double b_eff = _Beff_Unbounded(t_p, f_yp, t_f, f_yf, t_w, s_w, &k_0, &k);
    if (s && detail >= 2) {
        Print_List_Text(s, "%sBeiwert k = (t╬\\f╬r/t╬\\p╬r)%s(f╬\\yf╬r/f╬\\yp╬r) = %.2lf %s 1.0  " G_ARROW "  k = %.2lf\n", LINE_LEAD,
                        MULTIPLY_SIGN, k_0, Relation_Sign_LE((float)k_0, 1.0f), k);
        Print_List_Text(s, "%s  f╬\\yf╬r = %.1lf N/mm²,  f╬\\yp╬r = %.1lf N/mm²", LINE_LEAD, f_yf, f_yp);
        Print_List_Text(s, ",  t╬\\f╬r = %.1lf mm,  t╬\\p╬r = %.1lf mm\n", t_f, t_p);
    }
    if (s && detail >= 1) {
        Print_List_Text(s, "%swirksame Breite für steifenlose Anschlüsse an Flansche b╬\\eff╬r = t╬\\w╬r + 2%ss + 7%sk%st╬\\f╬r = %.1lf mm",
                        LINE_LEAD, MULTIPLY_SIGN, MULTIPLY_SIGN, MULTIPLY_SIGN, b_eff);
        if (detail >= 2)
            Print_List_Text(s, ",  t╬\\w╬r = %.1lf mm,  s = %.1lf mm", t_w, s_w);
        else
            Print_List_Text(s, ",  k = %.2lf", k);
        Print_List_Text(s, "\n");
    }
    // Lines that explain a bound are set in by 0.3 and the indent is put back right after, so
    // later lines start where the caller left the paragraph.
    const double indent = s ? Get_Paragraph_Indent() : 0;
    // The two bounds together give the smallest of the three breadths. With 204 mm, b_p = 150 and
    // b_c = 200, the first sets 150 and the second no longer applies, so its line is not printed.
    if (b_eff > b_p) {
        b_eff = b_p;
        if (s && detail >= 1) {
            Set_Paragraph_Indent(indent + 0.3);
            Print_List_Text(s, "%sb╬\\eff╬r > b╬\\p╬r  " G_ARROW "  b╬\\eff╬r = b╬\\p╬r = %.1lf mm\n", LINE_LEAD, b_eff);
            Set_Paragraph_Indent(indent);
        }
    }
    if (b_eff > b_c) {
        b_eff = b_c;
        if (s && detail >= 1) {
            Set_Paragraph_Indent(indent + 0.3);
            Print_List_Text(s, "%sb╬\\eff╬r > b╬\\c╬r  " G_ARROW "  b╬\\eff╬r = b╬\\c╬r = %.1lf mm\n", LINE_LEAD, b_eff);
            Set_Paragraph_Indent(indent);
        }
    }

    /* 4.10 (3): b_eff >= (f_y,p/f_u,p) b_p, else the flange needs stiffeners */
    const double b_min = f_up > 0.001 ? f_yp / f_up * b_p : 0;
    // The 0.001 mm lets a breadth equal to the limit pass despite rounding. With b_eff = 200 mm
    // and 235/360 N/mm², b_p = 300 needs 195.8 mm and passes, while b_p = 310 needs 202.4 mm and
    // is refused.
    const int applicable = b_eff >= b_min - 0.001;
    if (s && (detail >= 1 || !applicable)) {
        if (applicable)
            Print_List_Text(s, "%sb╬\\eff╬r = %.2lf mm  " G_GE "  (f╬\\yp╬r/f╬\\up╬r)%sb╬\\p╬r = %.1lf mm", LINE_LEAD, b_eff,
                            MULTIPLY_SIGN, b_min);
        else
            Print_List_Text(s, "%sb╬\\eff╬r = %.2lf mm ╬H<╬r (f╬\\yp╬r/f╬\\up╬r)%sb╬\\p╬r = %.1lf mm", LINE_LEAD, b_eff,
                            MULTIPLY_SIGN, b_min);
        if (detail >= 2)
            Print_List_Text(s, ",  f╬\\up╬r = %.1lf N/mm²,  b╬\\p╬r = %.1lf mm", f_up, b_p);
        if (applicable)
            Print_List_Text(s, "  %s\n", Condition_Ok_Markup());
        else
            Print_List_Text(s, "  " G_ARROW "  Verfahren nicht anwendbar\n");
    }
    if (!applicable)
        return 0;

    /* without a throat the breadth alone: the check of the welded kind
       refuses a throat not given, and its note seeks the breadth so; every
       factor the check takes (Partial_Factor_Given) checks the welds */
    if (!(b_eff > 0.001 && Weld_Check_Runs(1, a) && Partial_Factor_Given(gamma_M0) && Partial_Factor_Given(gamma_M2)))
        return b_eff;

    /* the welds must carry the yield force of the plate over b_eff */
    const double F_Ed = b_eff * t_p * f_yp / gamma_M0;
    // A throat as large as the plate thickness counts as one butt weld and enters the resistance
    // once; a smaller one counts as two fillet welds and enters twice.
    const int butt = a > t_p - 0.001;
    // With detail 0 the strength functions get no stream and the intermediate lines are dropped; a
    // refusal is still written through s below.
    PrintStream* ds = detail > 0 ? s : nullptr;
    if (ds) {
        Print_List_Text(s, "%sNachweis der Schweißnähte:\n", LINE_LEAD);
        Print_List_Text(s, "%sFließbeanspruchbarkeit des Flanschs F╬\\Ed╬r = b╬\\eff╬r%st╬\\p╬r%sf╬\\yp╬r/" G_GAMMA "╬\\M0╬r = %.2lf kN\n",
                        LINE_LEAD, MULTIPLY_SIGN, MULTIPLY_SIGN, F_Ed * 0.001);
    }
    // Both joined parts are the beam flange, so the weld strength is taken with its steel; the
    // yield strength of the column flange enters through b_eff alone.
    SteelPlate q = p;
    double F_Rd;
    if (butt)
        F_Rd = Calc_Butt_Weld_Strength(&p, &q, f_u_FM, gamma_M2, ds, detail) * a * b_eff;
    else
        F_Rd = 2 * Calc_Weld_Shear_Strength(&p, &q, f_u_FM, gamma_M2, ds, detail) * a * b_eff;
    if (ds) {
        Print_List_Text(s, "%sTragfähigkeit der Schweißnähte:  F╬\\Rd╬r", LINE_LEAD);
        if (butt)
            Print_List_Text(s, " = f╬\\sw,d╬r%sa%sb╬\\eff╬r", MULTIPLY_SIGN, MULTIPLY_SIGN);
        else
            Print_List_Text(s, " = 2%sf╬\\vw,d╬r%sa%sb╬\\eff╬r", MULTIPLY_SIGN, MULTIPLY_SIGN, MULTIPLY_SIGN);
        Print_List_Text(s, " = %.2lf kN", F_Rd * 0.001);
        if (detail >= 2)
            Print_List_Text(s, ",  a = %.1lf mm", a);
        Print_List_Text(s, "\n");
    }
    /* Welds without resistance cannot carry the plate: the method does not
       apply (rather than a ratio that would pass every check). */
    if (F_Rd <= 0.001) {
        if (ds)
            Print_List_Text(s, "%sNachweis: F╬\\Rd╬r = 0  " G_ARROW "  Verfahren nicht anwendbar\n", LINE_LEAD);
        else if (s)
            Print_List_Text(s, "%sNachweis der Schweißnähte: F╬\\Rd╬r = 0  " G_ARROW "  Verfahren nicht anwendbar\n",
                            LINE_LEAD);
        return 0;
    }
    // b_eff cancels out of the ratio, so a broader plate does not help weak welds. Example: t_p =
    // 10 mm, f_y = 235 N/mm², gamma_M0 = 1 and f_vw,d = 207.8 N/mm² give 2350 / 2078 = 1.131 for a
    // = 5 mm, which is refused, and 0.942 for a = 6 mm.
    double U = F_Ed / F_Rd;
    // A ratio just above 1 is within tolerance; setting it to 1 keeps the printed relation sign in
    // agreement with the verdict.
    if (U > 1 && U < 1.001)
        U = 1;
    const int fails = U > 1.001;
    if (ds) {
        Print_List_Text(s, "%sNachweis: F╬\\Ed╬r/F╬\\Rd╬r = %.3lf  %s  1", LINE_LEAD, U, Relation_Sign_LE((float)U, 1.0f));
        if (fails)
            Print_List_Text(s, "  " G_ARROW "  Verfahren nicht anwendbar\n");
        else
            Print_List_Text(s, "\n");
    } else if (s && fails) {
        Print_List_Text(s, "%sNachweis der Schweißnähte: U╬\\w╬r = %.3lf > 1", LINE_LEAD, U);
        Print_List_Text(s, "  " G_ARROW "  Verfahren nicht anwendbar\n");
    }
    return fails ? 0 : b_eff;
}

namespace {

/* A heading of the welded kind: bold and indented at full detail, with ":"
   at detail 1 (and at detail 0 where asked). */
void _Heading(PrintStream* s, int detail, const char* text, double indent, int colon_at_0)
{
    if (!s)
        return;
    // This is the one branch that changes the indent and it does not put it back: the caller
    // returns to its own indent once the section is done. At detail 1 a caller that wants its
    // lines set in does so itself.
    if (detail >= DETAIL_FULL) {
        Print_List_Text(s, "%s╬H%s\n", LINE_LEAD, text);
        Set_Paragraph_Indent(indent + 0.3);
    } else if (detail == 1) {
        Print_List_Text(s, "%s%s:\n", LINE_LEAD, text);
    } else if (colon_at_0) {
        // No line end here, so the value printed next follows on the same line.
        Print_List_Text(s, "%s%s:  ", LINE_LEAD, text);
    }
}

void _Not_Effective(PrintStream* s, int detail)
{
    if (s && detail >= 1)
        Print_List_Text(s, "%sSteifen nicht wirksam %s\n", LINE_LEAD, Warning_Mark_Markup());
}

// State shared by the steps of one calculation. The record is both input and output: the steps
// write F_t_fc_Rd and b_eff_b_fc into it, and a fallback to the unstiffened flange overwrites what
// a stiffened step stored.
struct Welded {
    ColumnFlangeRecord* used;
    PrintStream* s;
    int detail;
    double f_u_FM;
    // Indent at entry in the paragraph units of the stream; sections are set in relative to it and
    // return to it.
    double indent;
    // Breadth 2 b_st + t_wc in mm, stored as b_eff_b_fc whenever the stiffened resistance is the
    // one that counts.
    double b_eff_st;
};

/* Unstiffened flange, and the control of shorter stiffeners whose
   resistance is F_st (0: none). */
int _Unstiffened(Welded& w, int heading, double F_st)
{
    // Returns 1 when no resistance can be given. F_st is above 0 only in the control at the end of
    // _Shorter; the other fallbacks pass 0 because their stiffeners have already dropped out.
    ColumnFlangeRecord* used = w.used;
    PrintStream* s = w.s;
    const int detail = w.detail;
    const SteelPlate& fc = used->column_flange;
    if (heading && s && detail >= 1) {
        Set_Paragraph_Indent(w.indent);
        _Heading(s, detail, "Tragfähigkeit eines nicht ausgesteiften Stützenflanschs mit Biegung", w.indent, 0);
    }
    const double b_eff = Compute_Welded_Flange_Beff(&used->beam_flange, used->weld_option, s, fc.b, fc.t, used->t_wc,
                                                    used->s_c, fc.material.f_y, used->a_r, w.f_u_FM, used->gamma_M0,
                                                    used->gamma_M2, detail);
    used->b_eff_b_fc = b_eff;
    // A breadth of 0 means that the unstiffened method is refused. Without stiffeners the joint
    // then has to be stiffened; with shorter stiffeners that passed their checks, their resistance
    // stands without a comparison; with stiffeners that failed, nothing is left to carry the
    // force.
    if (b_eff <= 0.001) {
        if (!used->stiffeners) {
            if (s)
                Print_List_Text(s, "%s%sDer Anschluss ist auszusteifen (Stegsteifen)%s\n", LINE_LEAD, Red_Markup(),
                                Colour_End_Markup());
            return 1;
        }
        if (F_st > 0.001) {
            used->F_t_fc_Rd = F_st;
            used->b_eff_b_fc = w.b_eff_st;
            return 0;
        }
        return 1;
    }
    // In N, printed in kN: 200 mm * 10 mm * 235 N/mm² / 1.0 = 470000 N = 470 kN.
    const double F = b_eff * used->beam_flange.t * used->beam_flange.material.f_y / used->gamma_M0;
    used->F_t_fc_Rd = F;
    if (s) {
        const double indent = Get_Paragraph_Indent();
        if (detail >= 1) {
            Print_List_Text(s, "%s%sTragfähigkeit eines nicht ausgesteiften Stützenflanschs mit Biegung╬r  \n", LINE_LEAD,
                            detail >= 2 ? "╬H" : "");
            Set_Paragraph_Indent(indent + 0.3);
            Print_List_Text(s, "%sF╬\\t,fc,Rd╬r = (b╬\\eff,b,fc╬r%st╬\\fb╬r%sf╬\\y,fb╬r) / " G_GAMMA "╬\\M0╬r = %.1lf kN", LINE_LEAD,
                            MULTIPLY_SIGN, MULTIPLY_SIGN, F * 0.001);
            if (detail >= 2)
                Print_List_Text(s, ",  b╬\\eff,b,fc╬r = b╬\\eff╬r = %.1lf mm", b_eff);
        } else {
            Print_List_Text(s, "%sTragfähigkeit eines nicht ausgesteiften Stützenflanschs mit Biegung╬r  F╬\\t,fc,Rd╬r = %.1lf kN",
                            LINE_LEAD, F * 0.001);
        }
        if (F_st > 0.001 && F > F_st - 0.001)
            Print_List_Text(s, " (maßgebend)");
        Print_List_Text(s, "\n");
        Set_Paragraph_Indent(indent);
    }
    // The larger resistance counts, and its breadth is stored with it. With F = 470 kN, an F_st of
    // 520 kN replaces both values, while an F_st of 450 kN leaves them and the stiffeners are
    // reported as not effective. Equal values go to the unstiffened flange.
    if (F_st > 0.001) {
        if (F < F_st - 0.001) {
            used->F_t_fc_Rd = F_st;
            used->b_eff_b_fc = w.b_eff_st;
            if (s)
                Print_List_Text(s, "%s " G_ARROW "  Tragfähigkeit des ausgesteiften Stützenflanschs F╬\\t,fc,Rd╬r = %.2lf kN,  b╬\\eff,b,fc╬r = %.1lf mm\n",
                                LINE_LEAD, F_st * 0.001, w.b_eff_st);
        } else {
            _Not_Effective(s, detail);
        }
    }
    return Print_Resistance_End(s, used->F_t_fc_Rd);
}

/* Stiffeners over the full clear height: the stiffener area carries the
   force; its welds to the flange are verified. */
int _Full_Height(Welded& w, double b_st_given)
{
    // The stiffener force is found first, then the welds are checked for this full force and may
    // lower it. If the stiffeners or the weld check give no result, the unstiffened flange takes
    // over.
    ColumnFlangeRecord* used = w.used;
    PrintStream* s = w.s;
    const int detail = w.detail;
    const SteelPlate& st = used->stiffener_plate;
    // The web between the two stiffeners counts as part of the area: (2 * 95 + 10) mm * 10 mm =
    // 2000 mm², printed as 20 cm². With f_y = 235 N/mm² and gamma_M0 = 1 this carries 470 kN.
    const double A_st = w.b_eff_st * st.t;
    const double F = A_st * st.material.f_y / used->gamma_M0;
    used->F_t_fc_Rd = F;
    used->b_eff_b_fc = w.b_eff_st;
    if (s && detail >= 1) {
        _Heading(s, detail, "Verstärkung des Flanschs durch zwischenliegende Quersteifen", w.indent, 0);
        Print_List_Text(s, "%sFläche der Steifen einschl. Steg A╬\\st╬r = (2%sb╬\\st╬r+t╬\\wc╬r)%st╬\\st╬r = %.2lf cm²\n",
                        LINE_LEAD, MULTIPLY_SIGN, MULTIPLY_SIGN, A_st * 0.01);
        Print_List_Text(s, "%sTragfähigkeit eines ausgesteiften Stützenflanschs mit Biegung F╬\\t,fc,Rd╬r = A╬\\st╬r%sf╬\\y,st╬r / " G_GAMMA "╬\\M0╬r = %.2lf kN",
                        LINE_LEAD, MULTIPLY_SIGN, F * 0.001);
        if (detail >= 2) {
            Print_List_Text(s, ",  f╬\\y,st╬r = %.1lf N/mm²\n", st.material.f_y);
            Print_List_Text(s, "%seffektive Länge b╬\\eff,b,fc╬r = 2%sb╬\\st╬r+t╬\\wc╬r = %.1lf mm", LINE_LEAD,
                            MULTIPLY_SIGN, w.b_eff_st);
            if (!Stiffener_Breadth_Given(b_st_given))
                Print_List_Text(s, ",  b╬\\st╬r = %.1lf mm", (w.b_eff_st - used->t_wc) / 2);
            Print_List_Text(s, "\n");
            Set_Paragraph_Indent(w.indent);
        } else {
            Print_List_Text(s, "\n");
        }
    } else if (s) {
        Print_List_Text(s, "%sF╬\\t,fc,Rd╬r = %.2lf kN\n", LINE_LEAD, F * 0.001);
    }
    // Stiffeners without thickness or yield strength carry nothing, and a weld check for a zero
    // force would say nothing about the flange.
    if (F <= 0.01)
        return _Unstiffened(w, 1, 0);

    if (s) {
        if (detail >= DETAIL_FULL) {
            _Heading(s, detail, "Nachweis der Schweißnähte am Flansch", w.indent, 0);
        } else {
            Print_List_Text(s, "%sNachweis der Schweißnähte am Flansch:%s", LINE_LEAD, detail == 1 ? "\n" : "  ");
        }
        if (detail >= 1)
            Print_List_Text(s, "%sNachweis für F╬\\t,Ed╬r = %.2lf kN,  l╬\\w╬r = %.1lf mm\n", LINE_LEAD, F * 0.001,
                            w.b_eff_st);
    }
    // The weld check reads its factors through a pointer in c, so this local set has to live as
    // long as c is used. Its gamma_M2 is replaced by the one of the record.
    PartialFactors factors;
    Init_Partial_Factors(&factors);
    factors.annex.gamma_M2 = used->gamma_M2;
    WeldConnection c;
    Init_Weld_Connection(&c);
    c.factors = &factors;
    if (ACTIVE_EDITION == EDITION_2025)
        assert(used->filler_index >= 0 && used->filler_index < FILLER_METAL_COUNT);    /* refused when read */
    Column_Flange_Stiffener_Weld(used, &c.weld);
    Copy_Steel_Plate(&used->column_flange, &c.plate1);
    Copy_Steel_Plate(&st, &c.plate2);
    // The force is the full plastic resistance of the stiffeners, not the acting force, so the
    // outcome is a resistance independent of the load.
    c.N_Ed = F;
    // Unlike the beam flange welds, which ignore weld_option, these welds follow it: 1 leaves the
    // directional option off, other values set it.
    c.options = used->weld_option == 1 ? 0 : WELD_OPTION_DIRECTIONAL;
    c.forces_given = 1;
    const int weld_result = Check_Weld_Connection(&c, s, detail >= DETAIL_FULL ? 1 : 0, 0, "st");
    if (weld_result) {
        _Not_Effective(s, detail);
        return _Unstiffened(w, weld_result == 1, 0);
    }
    // The factor 0.002 joins the two welds with the change from m to mm: 1039000 N/m over 200 mm
    // gives 415600 N. b_eff_b_fc keeps the full stiffened breadth even when the welds govern.
    if (c.U_max > 1.001) {
        /* the welds govern: two welds of F_w,Rd (N/m) over l_w (mm) */
        used->F_t_fc_Rd = c.F_w_Rd * c.weld.l_w * 0.002;
        if (s) {
            Print_List_Text(s, "%s%sSchweißnähte maßgebend F╬\\t,fc,Rd╬r", LINE_LEAD, detail >= 1 ? "Tragfähigkeit der " : "");
            if (detail >= 1)
                Print_List_Text(s, " = 2%sF╬\\w,Rd╬r%sa", MULTIPLY_SIGN, MULTIPLY_SIGN);
            Print_List_Text(s, " = %.2lf kN\n", used->F_t_fc_Rd * 0.001);
        }
    }
    if (s)
        Set_Paragraph_Indent(w.indent);
    return Print_Resistance_End(s, used->F_t_fc_Rd);
}

/* Shorter stiffeners: the force they pass into the web by shear over
   their length, then the ribs, with the unstiffened flange as control. */
int _Shorter(Welded& w)
{
    // F_Ed starts as the yield force of the column flange and can only shrink: first to what the
    // stiffener length passes into the web, then to what the ribs carry. What remains is F_st for
    // the final control.
    ColumnFlangeRecord* used = w.used;
    PrintStream* s = w.s;
    const int detail = w.detail;
    const SteelPlate& fc = used->column_flange;
    SteelPlate st = used->stiffener_plate;
    const double l_st = st.l;
    /* c_st is the working cut-out (1.5 s_c when not given): the bound, l_min
       and the ribs' corner read it alike */
    const double l_lim = 2 * (used->s_c > used->c_st ? used->s_c : used->c_st);
    if (l_st <= l_lim - 0.1) {
        if (s && detail >= 1)
            Print_List_Text(s, "%sLänge der Stegsteifen l╬\\st╬r < %.1lf mm: Stegsteifen nicht wirksam !\n", LINE_LEAD,
                            l_lim);
        return _Unstiffened(w, 1, 0);
    }
    const double r = used->c_st;
    if (s) {
        _Heading(s, detail, "Länge der Steifen", w.indent, 1);
        if (detail == 1)
            Set_Paragraph_Indent(w.indent + 0.3);
    }
    const double f_y = fc.material.f_y;
    double F_Ed = fc.b * fc.t * f_y / used->gamma_M0;        /* yield force of the column flange */
    double l_min = 0;
    int result;
    // The first run is silent and only tells whether the length suffices; the same check is
    // repeated with the stream for the force that is kept, so the output shows no rejected
    // attempts.
    if (Check_Stiffener_Weld_Length(1, &st, r, used->t_wc, F_Ed, f_y, used->gamma_M0, "w", &l_min, nullptr, detail) == 0) {
        result = Check_Stiffener_Weld_Length(1, &st, r, used->t_wc, F_Ed, f_y, used->gamma_M0, "w", &l_min, s, detail);
    } else {
        /* too short: the force it can pass, l_min being linear in F_Ed */
        for (int step = 0; step < MAX_FORCE_STEPS && l_min > l_st + 0.001 && l_min > 0.001; step++) {
            // If l_min is proportional to the force, one step is enough; a part independent of it
            // needs more. Were 80 of 200 mm constant, with l_st = 150 mm, 705 kN would become
            // 528.75 kN with l_min = 170 mm, then 466.5 kN with 159.4 mm, nearing the limit from
            // above. The check after the loop decides, not the loop.
            F_Ed = F_Ed * l_st / l_min;
            Check_Stiffener_Weld_Length(1, &st, r, used->t_wc, F_Ed, f_y, used->gamma_M0, "w", &l_min, nullptr, detail);
        }
        if (s && detail >= 1)
            Print_List_Text(s, "%sNachweis für F╬\\t,Ed╬r = %.2lf kN\n", LINE_LEAD, F_Ed * 0.001);
        result = Check_Stiffener_Weld_Length(1, &st, r, used->t_wc, F_Ed, f_y, used->gamma_M0, "w", &l_min, s, detail);
    }
    if (result) {
        if (s && detail >= 1)
            Print_List_Text(s, "%sLänge der Stegsteifen l╬\\st╬r < %.1lf mm: Stegsteifen nicht wirksam !\n", LINE_LEAD,
                            l_min);
        return _Unstiffened(w, result == 1, 0);
    }
    if (s) {
        Set_Paragraph_Indent(w.indent);
        if (detail >= 1) {
            _Heading(s, detail, "Tragfähigkeit der Stegsteifen", w.indent, 0);
            if (detail == 1)
                Set_Paragraph_Indent(w.indent + 0.3);
        }
    }

    // The rib check needs a whole column section, whereas the record may hold just the dimensions
    // of the component. The section is built in a local record, so the stored profile is not
    // changed.
    ProfileRecord column;
    if (used->column_source) {
        Profile_Copy(&used->column_profile, &column);
        /* the record keeps a flange thickness left out as stored */
        Profile_Compute(&column, nullptr, 0, nullptr);
    } else {
        Profile_Init(&column);
        column.source = SOURCE_PARAMETRIC;
        column.type = PROFILE_I;
        column.rolled = 1;
        // The depth is put together from the clear web, both radii and both flanges: 134 + 2 * (18
        // + 15) = 200 mm.
        column.h = used->d_c + 2 * (used->s_c + fc.t);
        column.t_w = used->t_wc;
        column.b_fo = column.b_fu = fc.b;
        column.t_fo = column.t_fu = fc.t;
        column.r_o = column.r_u = used->s_c;
        Copy_Steel_Material(&fc.material, &column.material);
        Profile_Compute(&column, nullptr, 0, nullptr);
    }
    double U = 0;
    // A silent run finds the utilisation, and an overloaded rib has its force divided by it: 500
    // kN at U = 1.25 becomes 400 kN. If the run itself fails, the force stays and the printed run
    // below meets the same failure.
    if (Check_Stiffener_Rib(&column, RIB_TENSION, RIB_SECTIONS_BOTH, RIB_WELD_SIMPLIFIED_QUIET, F_Ed, 2, &st, used->c_st,
                            used->a_st, 0, 0, w.f_u_FM, used->gamma_M0, used->gamma_M2, &U, nullptr, nullptr, detail) == 0
        && U > 1.001)
        F_Ed /= U;
    if (s && detail >= 1)
        Print_List_Text(s, "%sNachweis für F╬\\t,Ed╬r = %.2lf kN\n", LINE_LEAD, F_Ed * 0.001);
    const int rib = Check_Stiffener_Rib(&column, RIB_TENSION, RIB_SECTIONS_BOTH, RIB_WELD_SIMPLIFIED_QUIET, F_Ed, 2, &st,
                                        used->c_st, used->a_st, 0, 0, w.f_u_FM, used->gamma_M0, used->gamma_M2, &U,
                                        nullptr, s, detail);
    // Dividing by U is exact only where the utilisation is proportional to the force, so the
    // reduced force has to pass the check again before it counts.
    if (rib || U > 1.001) {
        _Not_Effective(s, detail);
        return _Unstiffened(w, 1, 0);
    }
    const double F_st = F_Ed;
    if (s) {
        Set_Paragraph_Indent(w.indent);
        Print_List_Text(s, "%s%sTragfähigkeit eines ausgesteiften Stützenflanschs mit Biegung╬r F╬\\t,fc,Rd╬r", LINE_LEAD,
                        detail >= 2 ? "╬H" : "");
        if (detail >= 1)
            Print_List_Text(s, " = F╬\\t,Ed╬r");
        Print_List_Text(s, " = %.2lf kN", F_st * 0.001);
        if (detail >= 2)
            Print_List_Text(s, ",  b╬\\eff,b,fc╬r = %.1lf mm", w.b_eff_st);
        Print_List_Text(s, "\n");
        Print_List_Text(s, "%sKontrolle:\n", LINE_LEAD);
        if (detail >= 1)
            Set_Paragraph_Indent(w.indent + 0.6);
    }
    // No heading is asked for, since the control line has just been printed. The unstiffened
    // flange may still give the larger resistance and then replaces F_st.
    return _Unstiffened(w, 0, F_st);
}

} // namespace

int Column_Flange_Full_Height_Stiffeners(const ColumnFlangeRecord* used)
{
    if (!used)
        return 0;
    const double l_st = used->stiffener_plate.l;
    return !Stiffener_Length_Given(l_st) || l_st > 2 * used->s_c + used->d_c - 0.01;
}

// Without a given breadth the stiffeners reach the edges of the flange: (200 - 9) / 2 = 95.5 mm on
// each side of the web.
double Column_Flange_Stiffener_Breadth(const ColumnFlangeRecord* used)
{
    if (!used)
        return 0;
    const double b_st = used->stiffener_plate.b;
    return Stiffener_Breadth_Given(b_st) ? b_st : (used->column_flange.b - used->t_wc) / 2;
}

/* The stiffened breadth 2 b_st + t_wc. */
static double _Stiffened_Breadth(const ColumnFlangeRecord* used)
{
    // With the default breadth this is the full flange width again: 2 * 95.5 + 9 = 200 mm.
    return 2 * Column_Flange_Stiffener_Breadth(used) + used->t_wc;
}

// Describes the weld between stiffeners and column flange from the record alone. _Full_Height
// checks exactly this weld, so a change here changes the resistance found there.
void Column_Flange_Stiffener_Weld(const ColumnFlangeRecord* used, WeldRecord* w)
{
    Init_Weld_Record(w);
    // The same rule as for the beam flange: a throat that reaches the plate thickness makes a butt
    // weld, here with full penetration.
    if (used->a_st >= used->stiffener_plate.t - 0.001) {
        w->weld_type = WELD_BUTT;
        w->full_penetration = 1;
    } else {
        w->weld_type = WELD_FILLET;
    }
    w->a = used->a_st;
    w->l_w = _Stiffened_Breadth(used);
    w->angle = 90.0;
    // The filler metal is passed on for the 2025 edition alone; otherwise these fields keep what
    // Init_Weld_Record gave them.
    if (ACTIVE_EDITION == EDITION_2025) {
        w->filler_given = used->filler_given;
        w->filler_index = used->filler_index;
        w->filler_user = used->filler_user;
        w->f_u_fm = used->f_u_FM;
    }
}

// Entry point for the welded kind. Returns 0 or the status of the chosen path and 1 for a null
// record; the resistance in N and its breadth in mm are left in the record, which is therefore not
// const.
int Column_Flange_Compute_Welded(ColumnFlangeRecord* used, double f_u_FM, PrintStream* s, int detail)
{
    if (!used)
        return 1;
    Welded w;
    w.used = used;
    w.s = s;
    w.detail = detail;
    w.f_u_FM = f_u_FM;
    w.indent = s ? Get_Paragraph_Indent() : 0;
    const double b_st = used->stiffener_plate.b;
    w.b_eff_st = _Stiffened_Breadth(used);
    int result;
    if (!used->stiffeners)
        result = _Unstiffened(w, 0, 0);
    else
        result = Column_Flange_Full_Height_Stiffeners(used) ? _Full_Height(w, b_st) : _Shorter(w);
    // The paths return from many places, some with the paragraph still set in, so the caller's
    // indent is restored here for all of them.
    if (s)
        Set_Paragraph_Indent(w.indent);
    return result;
}
