/* A bracket plate on the flange of a profile: checked like a stiffener rib
   without lever arms. The cross-section is a plate in tension or compression
   of width b_k; the welds to the flange carry F over b_k, the welds to the
   web F over d_w. */
#include "stahl_ec3/komponenten/bracket.h"

#include "base/edition.h"
#include "fasteners/weld_connection.h"
#include "material/partial_factors.h"
#include "platform/print_symbols.h"
#include "profiles/profile_class.h"
#include "stahl_ec3/komponenten/plate.h"
#include "stahl_ec3/komponenten/input_errors.h"
#include "stahl_ec3/komponenten/weld.h"
#include "stahl_ec3/komponenten/weld_throat.h"
#include "stahl_ec3/verdict.h"

namespace {

// What the section check and the weld checks share during one call of Check_Bracket. The pointers
// are borrowed from its caller, and nothing here outlives the call.
struct BracketContext {
    const ProfileRecord* p;
    const SteelPlate* bracket;
    // The width computed with, in mm: the bracket's own or, if none is given, the flange's.
    double b_k;
    // 1 for the directional weld method, 0 for the simplified one.
    int directional;
    // Filler metal strength; only the directional method under the 2025 edition reads it.
    double f_u_fm;
    double gamma_M0, gamma_M2;
    PrintStream* s;
    int detail;
    // One level below detail and not under 0: 3 gives 2, while 1 and 0 both give 0. The plate's
    // and the welds' own derivations thus print less than the bracket's.
    int weld_detail;
};

/* U = F_Ed/F_Rd with the verdict line; a value just above 1 (below 1.001)
   counts as 1. Without both values no line and U = 0. */
double _Verdict(PrintStream* s, double F_Ed, double F_Rd, const char* unit)
{
    // A utilisation of 0 therefore does not tell a check without load from one without resistance;
    // the callers report a check that could not run through their return value.
    if (!(F_Ed > 0.001 && F_Rd > 0.001))
        return 0.0;
    // 100 kN against 80 kN gives 1.25 and the mark for not fulfilled. The value is rounded down to
    // 1 before printing, so the printed sign, the mark and the returned utilisation agree.
    double U = F_Ed / F_Rd;
    if (U > 1.0 && U < 1.001)
        U = 1.0;
    // F_Ed and F_Rd come in N or in N/m, so the same factor 0.001 leads to kN and to kN/m; unit
    // only names which.
    if (s)
        Print_List_Text(s, "%sF╬\\Ed╬r = %.2lf %s  %s  F╬\\Rd╬r = %.2lf %s  " G_ARROW "  U = %.3lf  %s  1  %s\n", LINE_LEAD,
                        F_Ed * 0.001, unit, Relation_Sign_LE((float)F_Ed, (float)F_Rd), F_Rd * 0.001, unit, U,
                        Relation_Sign_LE((float)U, 1.0f), U <= 1.0 ? Ok_Markup() : Not_Ok_Markup());
    return U;
}

/* The bracket's cross-section; 1 when the check failed to run. */
int _Check_Section(const BracketContext& c, int load_case, double F, double* U)
{
    PrintStream* s = c.s;
    const SteelPlate* k = c.bracket;
    int failed = 0;
    *U = 0.0;

    PlateComponentRecord plate;
    Plate_Init(&plate);
    // Switched off so that the plate component computes with the factors handed over here and not
    // with those of the annex.
    plate.std_factors = 0;
    plate.gamma_M0 = c.gamma_M0;
    plate.gamma_M2 = c.gamma_M2;
    plate.t = k->t;
    plate.b = c.b_k;
    Copy_Steel_Material(&k->material, &plate.material);
    int section_class = 0;
    if (load_case == BRACKET_TENSION) {
        plate.tension = 1;
        // Net width equal to gross width: no holes are deducted from the bracket.
        plate.b_net = c.b_k;
    } else if (load_case == BRACKET_COMPRESSION) {
        plate.compression = 1;
        PrintStream* cs = c.detail >= 2 ? s : nullptr;
        // The bracket counts as an outstand part, held along one edge. The class is needed at
        // every detail level, its derivation is printed from detail 2 on.
        section_class = Classify_Plate(PART_OUTSTAND, c.b_k, k->t, &k->material, F, c.gamma_M0, cs, c.detail);
        plate.section_class = section_class;
        // In class 4 the full width is entered as the effective one, and the notice below marks
        // this in the list. The notice does not make the check fail.
        if (section_class >= 4)
            plate.b_eff = c.b_k;
        if (cs)
            Print_List_Text(s, "\n");
        if (s && c.detail >= 1 && section_class >= 4)
            Print_List_Text(s, "%sHinweis: Drucksteife in Querschnittsklasse 4 %s\n", LINE_LEAD, Error_Mark_Markup());
    }

    double F_Rd = 0.0;
    // If the plate's input is refused, F_Rd stays 0, so no verdict is printed, U remains 0 and the
    // return value carries the failure.
    if (Plate_Check(&plate, s, 0, 0)) {
        failed = 1;
    } else {
        if (Plate_Compute(&plate, c.detail > 0 ? s : nullptr, c.weld_detail))
            failed = 1;
        // A load case other than tension or compression has no resistance here and ends without a
        // verdict.
        F_Rd = load_case == BRACKET_TENSION ? plate.N_t_Rd : load_case == BRACKET_COMPRESSION ? plate.N_c_Rd : 0.0;
    }
    if (s && c.detail >= 2)
        Print_List_Text(s, "%sBemessungsgröße:  F╬\\Ed╬r = %.2lf kN\n", LINE_LEAD, F * 0.001);
    *U = _Verdict(s, F, F_Rd, "kN");
    if (s && c.detail < 1 && *U <= 0.0)
        Print_List_Text(s, "\n");       /* no verdict: end the heading's line */
    return failed;
}

// Defaults first, then the few values that differ. A butt weld is taken as fully penetrated; a is
// set for both kinds, and l is the length the force per length refers to.
void _Set_Weld(WeldRecord* w, int butt, double a, double l)
{
    Set_Weld_Record_Defaults(w);
    w->weld_type = butt ? WELD_BUTT : WELD_FILLET;
    w->full_penetration = butt ? 1 : 0;
    w->a = a;
    w->angle = 90.0;
    w->l_w = l;
}

/* One weld check with the force per length F_Ed (N/m) of one weld of length
   l; t_1 the thickness of the first plate. 1 when it failed to run. */
int _Check_Weld(const BracketContext& c, int at_web, int butt, double a, double l, double t_1, double F_Ed,
                double* U)
{
    PrintStream* s = c.s;
    int failed = 0;
    *U = 0.0;
    // The simplified method compares a force per length with a resistance per length. The
    // directional one hands the force to the weld connection as a stress component and takes over
    // its utilisation.
    if (!c.directional) {
        WeldComponentRecord w;
        Weld_Init(&w);
        w.std_factors = 0;
        w.gamma_M2 = c.gamma_M2;
        w.method = 0;
        /* the weld's own length, so that F_w,Rd over it gives back the
           resistance per length */
        _Set_Weld(&w.weld, butt, a, l);
        w.plate1.t = t_1;
        Copy_Steel_Material(&c.bracket->material, &w.plate1.material);
        w.plate2.t = c.bracket->t;
        Copy_Steel_Material(&c.p->material, &w.plate2.material);
        InputNotesMuted weld_notes;     /* the weld's record is not the page's */
        // The length is tested first, since the resistance is divided by l further down; a weld
        // without length counts as a check that could not run.
        if (l <= 0.001 || Weld_Check(&w, s, 0, 0)) {
            failed = 1;
        } else {
            if (Weld_Compute(&w, c.detail > 0 ? s : nullptr, c.weld_detail))
                failed = 1;
            // F_w_Rd is in N and l in mm, so the factor 1000 turns N/mm into N/m: 200000 N over
            // 100 mm are 2000000 N/m, printed as 2000 kN/m.
            const double F_Rd = w.F_w_Rd * 1000.0 / l;          /* N/m */
            if (s && c.weld_detail > 1)
                Print_List_Text(s, "%s╬HNachweis\n", LINE_LEAD);
            *U = _Verdict(s, F_Ed, F_Rd, "kN/m");
        }
    } else {
        // The weld connection holds a pointer to these factors, so they must stay alive until
        // Check_Weld_Connection has returned.
        PartialFactors factors;
        Init_Partial_Factors(&factors);
        factors.annex.gamma_M2 = c.gamma_M2;
        WeldConnection w;
        Init_Weld_Connection(&w);
        w.factors = &factors;
        _Set_Weld(&w.weld, butt, a, l);
        // Without the 2025 edition or a given strength, the filler values stay at the defaults of
        // the weld record.
        if (ACTIVE_EDITION == EDITION_2025 && c.f_u_fm > 0.01) {
            w.weld.filler_given = 1;
            w.weld.filler_user = 1;
            w.weld.f_u_fm = c.f_u_fm;
        }
        w.plate1.t = t_1;
        Copy_Steel_Material(&c.bracket->material, &w.plate1.material);
        w.plate2.t = c.bracket->t;
        Copy_Steel_Material(&c.p->material, &w.plate2.material);
        w.side = 1;
        w.options = WELD_OPTION_DIRECTIONAL;
        w.force_mode = 1;
        w.forces_given = 1;
        // Along the web the force runs parallel to the weld and shears it; at the flange it acts
        // across the weld as a normal stress component.
        if (at_web)
            w.F_tau_par = F_Ed;
        else
            w.F_sigma_perp = F_Ed;
        Check_Weld_Connection(&w, s, c.weld_detail, 0, "");
        *U = w.U_max > 0.0 ? w.U_max : 0.0;
    }
    return failed;
}

} // namespace

// Section, flange weld and web weld are checked one after the other, and *U becomes the largest
// utilisation of them. The return value only says whether a check could not run: a utilisation
// above 1 still returns 0, so the caller has to look at both. F is in N, lengths are in mm.
int Check_Bracket(const ProfileRecord* profile, int load_case, int weld_method, double F, const SteelPlate* bracket,
                  int butt, double a_flange, double a_web, double f_u_fm, double gamma_M0, double gamma_M2, double* U,
                  PrintStream* s, int detail)
{
    // Set before the arguments are tested, so that a call with a missing profile or bracket also
    // leaves a defined value.
    if (U)
        *U = 0.0;
    if (!profile || !bracket || !U)
        return 1;

    BracketContext c = {};
    c.p = profile;
    c.bracket = bracket;
    // A width below 0.1 mm counts as not given: with b = 0 on a flange 200 mm wide the bracket is
    // computed 200 mm wide.
    c.b_k = bracket->b >= 0.1 ? bracket->b : profile->b_fo;
    c.directional = weld_method == BRACKET_WELD_DIRECTIONAL;
    c.f_u_fm = f_u_fm;
    c.gamma_M0 = gamma_M0;
    c.gamma_M2 = gamma_M2;
    c.s = s;
    c.detail = detail;
    c.weld_detail = detail > 1 ? detail - 1 : 0;
    const double indent = s ? Get_Paragraph_Indent() : 0.0;
    /* a weld without a throat given is not checked (Weld_Check_Runs) */
    const int flange_weld = Weld_Check_Runs(1, a_flange), web_weld = Weld_Check_Runs(1, a_web);
    const int weld_to_check = flange_weld || web_weld;

    /* head */
    if (s) {
        if (detail >= 2) {
            if (weld_to_check)
                Print_List_Text(s, "%sDie Schweißnähte werden mit dem %s Verfahren nachgewiesen.\n", LINE_LEAD,
                                c.directional ? "richtungsbezogenen" : "vereinfachten");
            Print_List_Text(s, "%s╬_Abmessungen\n", LINE_LEAD);
            Set_Paragraph_Indent(indent + 0.3);
            Print_List_Text(s, "%st╬\\k╬r = %.1lf mm, ", LINE_LEAD, bracket->t);
            Print_List_Text(s, "b╬\\k╬r = %.1lf mm,  ", c.b_k);
            Print_List_Text(s, "l╬\\k╬r = %.1lf mm\n", bracket->l);
            Set_Paragraph_Indent(indent);
            Print_List_Text(s, "%s╬_Querschnitt\n", LINE_LEAD);
            Set_Paragraph_Indent(indent + 0.3);
        } else if (detail == 1) {
            Print_List_Text(s, "%s╬_Querschnitt\n", LINE_LEAD);
        } else {
            Print_List_Text(s, "%sQuerschnitt:  ", LINE_LEAD);
        }
    }

    int failed = 0;
    double u = 0.0;
    // The results are joined with |=, so the welds are still checked and printed after a failed
    // section check.
    failed |= _Check_Section(c, load_case, F, &u);
    if (u > *U)
        *U = u;
    if (s)
        Set_Paragraph_Indent(indent);

    /* a rolled profile carries the part of F beside its root radii by the web */
    const int reduced = profile->rolled && !butt && profile->b_fu > 0.001;
    // With b_fu = 200, t_w = 9 and r_u = 18 mm the share is (200 - 9 - 36) / 200 = 0.775, so of
    // 100 kN the welds get 77.5 kN. Welded profiles and butt welds take the whole of F; the test
    // of b_fu keeps the division from meeting a zero width.
    const double F_w = reduced ? F * (profile->b_fu - profile->t_w - 2.0 * profile->r_u) / profile->b_fu : F;

    if (flange_weld) {
        // A fillet weld lies on both sides of the bracket and each takes half of the force; a butt
        // weld is one weld and takes all of it.
        const double share = butt ? 1.0 : 0.5;
        // The force per metre of one weld: 0.5 times 77500 N over 200 mm gives 193750 N/m, or
        // 193.75 kN/m.
        const double F_Ed = c.b_k > 0.001 ? share * F_w / c.b_k * 1000.0 : 0.0;
        if (s) {
            const char* heading = c.directional ? "Schweißnähte Flansch" : "Schweißnaht Flansch";
            if (detail >= 1)
                Print_List_Text(s, "%s╬_%s\n", LINE_LEAD, heading);
            else
                Print_List_Text(s, "%s%s:  ", LINE_LEAD, heading);
            if (detail >= 2) {
                Set_Paragraph_Indent(indent + 0.3);
                if (butt)
                    Print_List_Text(s, "%sdurchgeschweißte Stumpfnaht\n", LINE_LEAD);
                else
                    Print_List_Text(s, "%sbeidseitige Kehlnaht mit a = %.1lf mm\n", LINE_LEAD, a_flange);
                Print_List_Text(s, "%sF = ", LINE_LEAD);
                Print_List_Text(s, "F╬\\t,Ed╬r");
                if (reduced)
                    Print_List_Text(s, " %s (b╬\\f╬r-2%sr-t╬\\w╬r)/b╬\\f╬r", MULTIPLY_SIGN, MULTIPLY_SIGN);
                Print_List_Text(s, c.directional ? " = %.1lf kN" : " = %.2lf kN", F_w * 0.001);
                Print_List_Text(s, "\n");
            }
            if (detail >= 1) {
                Print_List_Text(s, "%s", LINE_LEAD);
                Print_List_Text(s, c.directional ? "Bemessungsgröße:  F╬\\Ed╬r(" G_SIGMA "╬\\%s╬r) = " : "Bemessungsgröße:  F╬\\Ed╬r = ",
                                "s");
                if (!butt)
                    Print_List_Text(s, "0.5%s", MULTIPLY_SIGN);
                Print_List_Text(s, "F / b╬\\z╬r = %.2lf kN/m", F_Ed * 0.001);
                if (detail >= 2)
                    Print_List_Text(s, ",  b╬\\z╬r = %.1lf mm", c.b_k);
                else
                    Print_List_Text(s, c.directional ? ",  F = %.1lf kN" : ",  F = %.2lf kN", F_w * 0.001);
                Print_List_Text(s, "\n");
            }
        }
        // The length passed is the same b_k that F_Ed was divided by; the two have to stay in
        // step, as the resistance is also referred to it.
        failed |= _Check_Weld(c, 0, butt, a_flange, c.b_k, profile->t_fo, F_Ed, &u);
        if (u > *U)
            *U = u;
        if (s)
            Set_Paragraph_Indent(indent);
    }

    if (web_weld) {
        // The web weld's kind follows from its throat and not from butt: at t_w = 9 mm a throat of
        // 9 counts as a butt weld with share 1, a throat of 4 as a pair of fillet welds with share
        // 0.5 each.
        const int web_butt = a_web >= profile->t_w - 0.001;
        const double d_w = profile->d_w;
        const double share = web_butt ? 1.0 : 0.5;
        // The web welds are checked for the same F_w as the flange welds, the force is not split
        // between the two. With 77500 N, fillet welds and d_w = 134 mm this gives about 289.18
        // kN/m.
        const double F_Ed = d_w > 0.001 ? share * F_w / d_w * 1000.0 : 0.0;
        if (s) {
            if (detail >= 1)
                Print_List_Text(s, "%s╬_Schweißnähte am Steg\n", LINE_LEAD);
            else
                Print_List_Text(s, "%sSchweißnähte am Steg:  ", LINE_LEAD);
            if (detail >= 2) {
                Set_Paragraph_Indent(indent + 0.3);
                Print_List_Text(s, "%sKehlnaht mit a = %.1lf mm\n", LINE_LEAD, a_web);
            }
            Print_List_Text(s, "%s", LINE_LEAD);
            if (c.directional)
                Print_List_Text(s, "Bemessungsgröße:  F╬\\Ed╬r(" G_TAU "╬\\%s╬r) = F / ", "p");
            else
                Print_List_Text(s, "Bemessungsgröße:  F╬\\Ed╬r = F / ");
            if (web_butt)
                Print_List_Text(s, "d╬\\w╬r");
            else
                Print_List_Text(s, "(2%sd╬\\w╬r)", MULTIPLY_SIGN);
            Print_List_Text(s, " = %.2lf kN/m", F_Ed * 0.001);
            Print_List_Text(s, c.directional ? ",  F = %.1lf kN" : ",  F = %.2lf kN", F_w * 0.001);
            if (detail != 1)
                Print_List_Text(s, ",  d╬\\w╬r = %.1lf mm", d_w);
            Print_List_Text(s, "\n");
        }
        // Passes 1 for at_web, so the directional method takes the force as shear along the weld.
        failed |= _Check_Weld(c, 1, web_butt, a_web, d_w, profile->t_w, F_Ed, &u);
        if (u > *U)
            *U = u;
        if (s)
            Set_Paragraph_Indent(indent);
    }
    return failed ? 1 : 0;
}
