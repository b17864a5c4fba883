/* Transverse stiffener ribs between the flanges of a column. The force F
   enters the ribs at the column flange with the lever arm e_F from the web;
   the rib's welds to the web balance the moment F_R·e_F by a horizontal
   couple H over the lever arm e_H. Each rib is checked as a plate at the
   flange and at the web, and its welds are checked with the forces per
   length. */
#include "stahl_ec3/komponenten/stiffener_rib.h"

#include <cmath>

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

// Working data of one call. Check_Stiffener_Rib fills in the inputs, _Geometry derives dimensions
// and forces from them, and the check and print helpers take it as const. Lengths are in mm and
// forces in N; the pointers are borrowed from the caller.
struct RibContext {
    const ProfileRecord* p;
    const SteelPlate* rib;
    int kind;
    int n;
    double r_st;                /* corner cut as given */
    // Rib width, corner cut actually used, width left at the flange after the cut, and distance
    // from the web to the middle of that width.
    double b_R, r_R, b_1, e_F;
    // Rib length, length left at the web after the cuts, and lever arm of H.
    double l_R, l_1, e_H;
    // 1 when the rib ends short of the opposite flange and so is joined to one flange and the web
    // only; this changes l_1, e_H and the role of H at the web.
    int two_sided;
    // Both are per rib: F_R is normal to the flange, H is parallel to it.
    double F_R, H;
    double k_contact;           /* 0: no contact share */
    double contact_share;
    // Stays 0 for tension ribs, which are not classified.
    int section_class;          /* compression ribs */
    double gamma_M0, gamma_M2;
    double f_u_fm;
    int weld_method;
    // Null means compute without printing, so each use is guarded or sits in a helper called only
    // with a stream.
    PrintStream* s;
    int detail;
};

// Index letter of the force in the printed formulas; the contact kind and the kind at a beam share
// "c".
const char* _Letter(int kind)
{
    switch (kind) {
    case RIB_TENSION: return "t";
    case RIB_COMPRESSION: return "d";
    default: return "c";
    }
}

// The text starts with a blank because it is appended directly to the heading word. For a rib at a
// beam, the flange end is named as the column and the web end as the beam.
const char* _Place(const RibContext& c, int at_web)
{
    if (c.kind == RIB_COMPRESSION_AT_BEAM)
        return at_web ? " am Träger" : " an der Stütze";
    return at_web ? " am Steg" : " am Flansch";
}

// k_contact is 0 for kinds without contact and 1 for a contact share of 0. Neither may scale the
// weld forces, so the factor counts only strictly between the two.
int _Contact_Applies(const RibContext& c)
{
    return c.k_contact > 0.001 && c.k_contact < 0.999;
}

/* U = F_Ed/F_Rd with the verdict line; a value just above 1 (below 1.001)
   counts as 1. Without both values no line and U = 0. */
double _Verdict(PrintStream* s, double F_Ed, double F_Rd, const char* unit)
{
    // Written as a negated "greater than" so that NaN also lands here. The 0 returned then means
    // "no result", not "unloaded"; the callers report the failed run separately.
    if (!(F_Ed > 0.001 && F_Rd > 0.001))
        return 0;
    double U = F_Ed / F_Rd;
    // Done before printing so that the number, the sign and the verdict mark agree: 100.05 kN
    // against 100 kN gives 1.0005, which is shown and returned as 1.
    if (U > 1 && U < 1.001)
        U = 1;
    // The factor 0.001 turns N into kN and N/m into kN/m alike, so the unit text must match what
    // the caller passes in.
    if (s)
        Print_List_Text(s, "%sF╬\\Ed╬r = %.2lf %s  %s  F╬\\Rd╬r = %.2lf %s  " G_ARROW "  U = %.3lf  %s  1  %s\n", LINE_LEAD,
                        F_Ed * 0.001, unit, Relation_Sign_LE((float)F_Ed, (float)F_Rd), F_Rd * 0.001, unit, U,
                        Relation_Sign_LE((float)U, 1.0f), U <= 1 ? Ok_Markup() : Not_Ok_Markup());
    return U;
}

/* Dimensions and lever arms of the rib, forces per rib. */
void _Geometry(RibContext& c, double F)
{
    const ProfileRecord* p = c.p;
    // Clear height of the web between the two flanges.
    const double clear = p->h - (p->t_fo + p->t_fu);
    // A width below 0.01 mm counts as not given, and the rib then fills the whole flange outstand.
    c.b_R = c.rib->b >= 0.01 ? c.rib->b : Get_Flange_Outstand(p);
    // Three cases: a given cut is used as it is, a negative one means no cut, and about 0 derives
    // it from the profile. A root radius of 18 mm gives 27 mm; a web weld with throat 5 mm gives
    // 1.5·√2·5 = 10.6 mm, √2·a being the leg of the fillet.
    if (c.r_st > 0.01)
        c.r_R = c.r_st;
    else if (c.r_st < -0.001)
        c.r_R = 0;
    else
        c.r_R = p->rolled ? 1.5 * p->r_u : 1.5 * std::sqrt(2.0) * p->a_u;
    c.b_1 = c.b_R - c.r_R;
    // The force is taken at the middle of the width b_1 that bears on the flange. With b_R = 95
    // and r_R = 27, b_1 = 68 and e_F = 95 - 34 = 61 mm.
    c.e_F = c.b_R - 0.5 * c.b_1;
    c.l_R = c.rib->l >= 0.01 ? c.rib->l : clear;
    // The tolerance keeps a rib entered with exactly the clear height three-sided.
    c.two_sided = c.l_R > 0.001 && c.l_R < clear - 0.001;
    // A two-sided rib loses length at one corner only, a three-sided rib at both.
    c.l_1 = c.two_sided ? c.l_R - c.r_R : c.l_R - 2 * c.r_R;
    // Three-sided, H acts at the two flanges, a full rib length apart. Two-sided, its resultant on
    // the web lies a third of l_1 from the rib's end: l_R = 120 and r_R = 27 give l_1 = 93 and e_H
    // = 120 - 31 = 89 mm.
    c.e_H = c.two_sided ? c.l_R - c.l_1 / 3 : c.l_R;
    // Equal split over the ribs. For a rolled profile with b_fu = 200, t_w = 9 and r_u = 18, the
    // factor below is 155/200 = 0.775, so F = 400 kN on two ribs leaves 155 kN each.
    c.F_R = F / c.n;
    /* a rolled profile carries the part of F beside its root radii by the web */
    if (p->rolled && p->b_fu > 0.001)
        c.F_R *= (p->b_fu - p->t_w - 2 * p->r_u) / p->b_fu;
    // Moment equilibrium of the rib. 155 kN with e_F = 61 mm gives H = 45.9 kN for e_H = 206 mm,
    // but 106.2 kN for the two-sided e_H = 89 mm. The guard avoids dividing by zero; the caller
    // reports that case as failed.
    c.H = c.e_H > 0.001 ? c.F_R * c.e_F / c.e_H : 0;
}

void _Print_Head(const RibContext& c, int weld_to_check)
{
    PrintStream* s = c.s;
    const char* per_rib = c.n > 1 ? " je Rippe" : "";
    if (c.detail >= 2) {
        // RIB_WELD_SIMPLIFIED_QUIET is negative and drops this sentence, as does a rib without a
        // weld to check.
        if (weld_to_check && c.weld_method >= 0)
            Print_List_Text(s, "%sDie Schweißnähte werden mit dem %s Verfahren nachgewiesen.\n", LINE_LEAD,
                            c.weld_method == RIB_WELD_DIRECTIONAL ? "richtungsbezogenen" : "vereinfachten");
        Print_List_Text(s, "%s╬_Abmessungen, Hebelarme, Kräfte%s\n", LINE_LEAD, per_rib);
        // The indent stays raised when this function returns, so that the forces and the
        // classification are set in as well. Check_Stiffener_Rib restores it, on its early return
        // too.
        Set_Paragraph_Indent(Get_Paragraph_Indent() + 0.3);
        if (c.rib->b < 0.1)
            Print_List_Text(s, "%sb╬\\R╬r = %.1lf mm (maximale Breite),  ", LINE_LEAD, c.b_R);
        else
            Print_List_Text(s, "%sb╬\\R╬r = b╬\\st╬r = %.1lf mm,  ", LINE_LEAD, c.b_R);
        Print_List_Text(s, "b╬\\1╬r = b╬\\R╬r-r╬\\R╬r = %.1lf mm,  ", c.b_1);
        Print_List_Text(s, "e╬\\F╬r = b╬\\R╬r-0.5%sb╬\\1╬r = %.1lf mm", MULTIPLY_SIGN, c.e_F);
        if (c.r_st > 0.001)
            Print_List_Text(s, "  mit  r╬\\R╬r = r╬\\st╬r = %.1lf mm", c.r_R);
        else
            Print_List_Text(s, "  mit  r╬\\R╬r = %.1lf mm", c.r_R);
        Print_List_Text(s, "\n");
        if (c.two_sided) {
            Print_List_Text(s, "%szweiseitiger Rippenanschluss:\n", LINE_LEAD);
            Print_List_Text(s, "%sl╬\\R╬r = l╬\\st╬r = %.1lf mm,  ", LINE_LEAD, c.l_R);
            Print_List_Text(s, "l╬\\1╬r = l╬\\R╬r-r╬\\R╬r = %.1lf mm,  ", c.l_1);
            Print_List_Text(s, "e╬\\H╬r = l╬\\R╬r-l╬\\1╬r/3 = %.1lf mm,  ", c.e_H);
        } else {
            Print_List_Text(s, "%sdreiseitiger Rippenanschluss:\n", LINE_LEAD);
            if (c.rib->l < 0.1)
                Print_List_Text(s, "%sl╬\\R╬r = h-2%st╬\\f╬r = %.1lf mm,  ", LINE_LEAD, MULTIPLY_SIGN, c.l_R);
            else
                Print_List_Text(s, "%sl╬\\R╬r = l╬\\st╬r = %.1lf mm,  ", LINE_LEAD, c.l_R);
            Print_List_Text(s, "l╬\\1╬r = l╬\\R╬r-2%sr╬\\R╬r = %.1lf mm,  ", MULTIPLY_SIGN, c.l_1);
            Print_List_Text(s, "e╬\\H╬r = l╬\\R╬r = %.1lf mm,  ", c.e_H);
        }
        Print_List_Text(s, "t╬\\R╬r = %.1lf mm\n", c.rib->t);
    } else if (c.detail == 1) {
        Print_List_Text(s, "%s╬_Kräfte%s\n", LINE_LEAD, per_rib);
    }
}

// Here web_share serves only as a flag: the web's part is printed when the caller asked for it and
// it exceeds 0.1 N. The value comes from share.
void _Print_Forces(const RibContext& c, const double* web_share, double share)
{
    PrintStream* s = c.s;
    const char* letter = _Letter(c.kind);
    Print_List_Text(s, "%sF = ", LINE_LEAD);
    // Written only for several ribs, where F_R starts from an equal part of F.
    if (c.n > 1)
        Print_List_Text(s, "%.1lf%s", 1.0 / c.n, MULTIPLY_SIGN);
    Print_List_Text(s, "F╬\\%s,Ed╬r", letter);
    if (c.p->rolled)
        Print_List_Text(s, " %s (b╬\\f╬r-2%sr-t╬\\w╬r)/b╬\\f╬r", MULTIPLY_SIGN, MULTIPLY_SIGN);
    Print_List_Text(s, " = %.2lf kN", c.F_R * 0.001);
    Print_List_Text(s, ",  H = F %s e╬\\F╬r/e╬\\H╬r = %.2lf kN", MULTIPLY_SIGN, c.H * 0.001);
    Print_List_Text(s, "\n");
    if (web_share && share > 0.1)
        Print_List_Text(s, "%sSteglastanteil F╬\\%s,Ed╬r-%d%sF = %.2lf kN\n", LINE_LEAD, letter, c.n, MULTIPLY_SIGN,
                        share * 0.001);
}

/* One cross-section of the rib as a plate; 1 when the check failed to run. */
int _Check_Section(const RibContext& c, int at_web, double* U)
{
    PrintStream* s = c.s;
    // The web end of a three-sided rib carries F_R as pure shear, since H is taken at the flanges.
    // The other sections carry a normal force together with shear.
    const int shear = at_web && !c.two_sided;
    const double width = at_web ? c.l_1 : c.b_1;
    const double indent = s ? Get_Paragraph_Indent() : 0;
    int failed = 0;

    // The plate stands for one cut through the rib: its width is what the corner cuts leave, so no
    // further net section deduction is made for tension or shear.
    PlateComponentRecord plate;
    Plate_Init(&plate);
    // The factor set below comes from the caller, so it has to follow Plate_Init, which would
    // otherwise overwrite it.
    plate.std_factors = 0;
    plate.gamma_M0 = c.gamma_M0;
    plate.t = c.rib->t;
    plate.b = width;
    Copy_Steel_Material(&c.rib->material, &plate.material);
    if (shear) {
        plate.shear = 1;
        plate.b_net = width;
    } else if (c.kind == RIB_TENSION) {
        plate.tension = 1;
        plate.b_net = width;
    } else {
        plate.compression = 1;
        plate.section_class = c.section_class;
        if (c.section_class == 4)
            plate.b_eff = width;
    }

    if (s) {
        Print_List_Text(s, "%s%sQuerschnitt%s", LINE_LEAD, c.detail >= 1 ? "╬_" : "", _Place(c, at_web));
        // At detail 0 the heading stays open and the verdict continues on its line; with more
        // detail the heading gets a line of its own.
        if (c.detail < 1) {
            Print_List_Text(s, ":  ");
        } else {
            Print_List_Text(s, "\n");
            if (c.detail >= 2)
                Set_Paragraph_Indent(indent + 0.3);
        }
    }

    // Stays 0 when the plate check refuses the input. _Verdict then prints nothing and returns 0,
    // and only the returned flag shows that the section was not verified.
    double F_Rd = 0;
    if (Plate_Check(&plate, s, 0, 0)) {
        failed = 1;
    } else {
        if (Plate_Compute(&plate, c.detail > 0 ? s : nullptr, 0))
            failed = 1;
        // The resistance must be read from the same case that was switched on above: shear,
        // tension or compression.
        F_Rd = shear ? plate.V_Rd : c.kind == RIB_TENSION ? plate.N_t_Rd : plate.N_c_Rd;
    }

    double F_Ed;
    if (!at_web) {
        // Equivalent normal force after von Mises. At the flange F_R is normal to the cut and H is
        // the shear: 155 and 45.9 kN give √(155² + 3·45.9²) = 174.2 kN.
        F_Ed = std::sqrt(c.F_R * c.F_R + 3 * c.H * c.H);
        if (s && c.detail >= 1)
            Print_List_Text(s, "%sBemessungsgröße:  F╬\\Ed╬r = (F² + 3%sH²)╬/1/2╬r = %.2lf kN\n", LINE_LEAD,
                            MULTIPLY_SIGN, F_Ed * 0.001);
    } else if (c.two_sided) {
        // At the web the roles change: H is normal to the cut and F_R is the shear. 106.2 and 155
        // kN give 288.7 kN, clearly more than at the flange.
        F_Ed = std::sqrt(c.H * c.H + 3 * c.F_R * c.F_R);
        if (s && c.detail >= 1)
            Print_List_Text(s, "%sBemessungsgröße:  F╬\\Ed╬r = (H² + 3%sF²)╬/1/2╬r = %.2lf kN\n", LINE_LEAD,
                            MULTIPLY_SIGN, F_Ed * 0.001);
    } else {
        // Compared with a shear resistance, so the factor √3 must not be applied here again.
        F_Ed = c.F_R;
        if (s && c.detail >= 1)
            Print_List_Text(s, "%sBemessungsgröße:  F╬\\Ed╬r = F = %.2lf kN\n", LINE_LEAD, F_Ed * 0.001);
    }

    *U = _Verdict(s, F_Ed, F_Rd, "kN");
    if (s && c.detail < 1 && *U <= 0)
        Print_List_Text(s, "\n");           /* no verdict: end the heading's line */
    if (s && c.detail >= 2)
        Set_Paragraph_Indent(indent);
    return failed;
}

/* Design forces per length of one weld pair (N/m): the part of F_R normal
   to the weld and the part of H along it, before the contact factor. */
struct WeldForces {
    double sigma_part;          /* directional method: F_Ed(σ⊥) */
    double tau_part;            /* directional method: F_Ed(τ∥) */
    double resultant;           /* simplified method */
};

WeldForces _Weld_Forces(const RibContext& c, int at_web, double length)
{
    WeldForces f = { 0, 0, 0 };
    // Two weld lines share the force, and 1000 turns N/mm into N/m. For a length of 68 mm, 155 kN
    // becomes 155000·1000/136, about 1140 kN/m. Without a length the forces are 0.
    const double per = length > 0.001 ? 1000.0 / (2 * length) : 0;
    if (!at_web) {
        f.sigma_part = c.F_R * per;
        f.tau_part = c.H * per;
        f.resultant = std::sqrt(c.F_R * c.F_R + c.H * c.H) * per;
    } else if (c.two_sided) {
        f.sigma_part = c.H * per;
        f.tau_part = c.F_R * per;
        f.resultant = std::sqrt(c.F_R * c.F_R + c.H * c.H) * per;
    } else {
        // H does not load the web weld of a three-sided rib, so there is no normal part.
        f.tau_part = c.F_R * per;
        f.resultant = c.F_R * per;
    }
    // The contact factor reduces the weld forces only; the plate sections are checked with the
    // full F_R and H.
    if (_Contact_Applies(c)) {
        f.sigma_part *= c.k_contact;
        f.tau_part *= c.k_contact;
        f.resultant *= c.k_contact;
    }
    return f;
}

void _Set_Weld(WeldRecord* w, double a, double t_R, double length)
{
    Set_Weld_Record_Defaults(w);
    // A throat as thick as the rib is treated as a fully penetrated butt weld, a smaller one as a
    // fillet. For a 10 mm rib, a = 10 gives a butt weld and a = 5 a fillet.
    if (a >= t_R - 0.001) {
        w->weld_type = WELD_BUTT;
        w->full_penetration = 1;
    } else {
        w->weld_type = WELD_FILLET;
        w->full_penetration = 0;
    }
    w->a = a;
    w->angle = 90.0;
    w->l_w = length;
}

// The formula printed has to follow the same case split as _Weld_Forces. The values are those
// after the contact factor, which the formula does not show; the contact line below tells the
// reader.
void _Print_Design_Force(const RibContext& c, int at_web, const WeldForces& f, double length)
{
    PrintStream* s = c.s;
    const char* sym = at_web ? "l" : "b";
    if (c.weld_method != RIB_WELD_DIRECTIONAL) {
        if (!at_web || c.two_sided)
            Print_List_Text(s, "%sBemessungsgröße:  F╬\\Ed╬r = (F² + H²)╬/1/2╬r / (2%s%s╬\\1╬r) = %.2lf kN/m",
                            LINE_LEAD, MULTIPLY_SIGN, sym, f.resultant * 0.001);
        else
            Print_List_Text(s, "%sBemessungsgröße:  F╬\\Ed╬r = F / (2%sl╬\\1╬r) = %.2lf kN/m", LINE_LEAD,
                            MULTIPLY_SIGN, f.resultant * 0.001);
    } else if (!at_web || c.two_sided) {
        // The letters "s" and "p" are passed as arguments to stand as the index of σ and τ in the
        // symbol markup.
        Print_List_Text(s, "%sBemessungsgrößen:  F╬\\Ed╬r(" G_SIGMA "╬\\%s╬r) = %s / (2%s%s╬\\1╬r) = %.2lf kN/m", LINE_LEAD, "s",
                        at_web ? "H" : "F", MULTIPLY_SIGN, sym, f.sigma_part * 0.001);
        Print_List_Text(s, ",  F╬\\Ed╬r(" G_TAU "╬\\%s╬r) = %s / (2%s%s╬\\1╬r) = %.2lf kN/m", "p", at_web ? "F" : "H",
                        MULTIPLY_SIGN, sym, f.tau_part * 0.001);
    } else {
        Print_List_Text(s, "%sBemessungsgröße:  F╬\\Ed╬r(" G_TAU "╬\\%s╬r) = F / (2%sl╬\\1╬r) = %.2lf kN/m", LINE_LEAD, "p",
                        MULTIPLY_SIGN, f.tau_part * 0.001);
    }
    // At detail 1 the head prints no dimensions, so the weld length is given here.
    if (c.detail == 1)
        Print_List_Text(s, ",  %s╬\\1╬r = %.1lf mm", sym, length);
    Print_List_Text(s, "\n");
    if (_Contact_Applies(c))
        Print_List_Text(s, "%s%.0lf%% Spannungsabtrag über Druckkontakt\n", LINE_LEAD, c.contact_share * 100);
}

/* The welds of the rib to the flange or to the web; 1 when the check failed
   to run. */
int _Check_Weld(const RibContext& c, int at_web, double a, double* U)
{
    PrintStream* s = c.s;
    const ProfileRecord* p = c.p;
    const double length = at_web ? c.l_1 : c.b_1;
    // The weld joins the rib to the web or to the flange, and the thickness of that part goes with
    // it.
    const double t_1 = at_web ? p->t_w : p->t_fu;
    // The weld modules print one level less than the rib, down to 0.
    const int weld_detail = c.detail > 1 ? c.detail - 1 : 0;
    // Kept because the indent may be raised twice below, once for the heading and once for the
    // verification; the single reset at the end undoes both.
    const double indent = s ? Get_Paragraph_Indent() : 0;
    const WeldForces f = _Weld_Forces(c, at_web, length);
    int failed = 0;
    *U = 0;

    if (s) {
        Print_List_Text(s, "%s%sSchweißnähte%s", LINE_LEAD, c.detail >= 1 ? "╬_" : "", _Place(c, at_web));
        Print_List_Text(s, c.detail < 1 ? ":  \n" : "\n");
        if (c.detail >= 2) {
            Set_Paragraph_Indent(indent + 0.3);
            Print_List_Text(s, "%sKehlnaht mit a = %.1lf mm\n", LINE_LEAD, a);
        }
    }

    if (c.weld_method != RIB_WELD_DIRECTIONAL) {
        WeldComponentRecord w;
        Weld_Init(&w);
        w.std_factors = 0;
        w.gamma_M2 = c.gamma_M2;
        // The quiet variant differs from the simplified method only in its printed text, so its -1
        // is passed on as 0.
        w.method = c.weld_method < 0 ? 0 : c.weld_method;
        /* the weld's own length, so that F_w,Rd over it gives back the
           resistance per length */
        _Set_Weld(&w.weld, a, c.rib->t, length);
        w.plate1.t = t_1;
        Copy_Steel_Material(&c.rib->material, &w.plate1.material);
        w.plate2.t = c.rib->t;
        Copy_Steel_Material(&p->material, &w.plate2.material);
        InputNotesMuted weld_notes;     /* the weld's record is not the page's */
        // The length is tested first because the resistance is divided by it below; corner cuts
        // larger than the rib make it zero or negative.
        if (length <= 0.001 || Weld_Check(&w, s, 0, 0)) {
            failed = 1;
        } else {
            if (Weld_Compute(&w, c.detail > 0 ? s : nullptr, weld_detail))
                failed = 1;
            const double F_Rd = w.F_w_Rd * 1000.0 / length;      /* N/m */
            if (s && weld_detail > 1) {
                Print_List_Text(s, "%s╬HNachweis\n", LINE_LEAD);
                Set_Paragraph_Indent(Get_Paragraph_Indent() + 0.3);
            }
            if (s && c.detail >= 1)
                _Print_Design_Force(c, at_web, f, length);
            else if (s && _Contact_Applies(c))
                Print_List_Text(s, "%s%.0lf%% Spannungsabtrag über Druckkontakt\n", LINE_LEAD, c.contact_share * 100);
            *U = _Verdict(s, f.resultant, F_Rd, "kN/m");
        }
    } else {
        // w.factors only points to this object, so it must live until Check_Weld_Connection has
        // returned. The caller's gamma_M2 goes in after the initialisation.
        PartialFactors factors;
        Init_Partial_Factors(&factors);
        factors.annex.gamma_M2 = c.gamma_M2;
        WeldConnection w;
        Init_Weld_Connection(&w);
        w.factors = &factors;
        _Set_Weld(&w.weld, a, c.rib->t, length);
        // A filler strength counts only in the 2025 edition and only when given; otherwise the
        // defaults of the weld record stay.
        if (ACTIVE_EDITION == EDITION_2025 && c.f_u_fm > 0.01) {
            w.weld.filler_given = 1;
            w.weld.filler_user = 1;
            w.weld.f_u_fm = c.f_u_fm;
        }
        w.plate1.t = t_1;
        Copy_Steel_Material(&p->material, &w.plate1.material);
        w.plate2.t = c.rib->t;
        Copy_Steel_Material(&c.rib->material, &w.plate2.material);
        w.side = 1;
        w.options = WELD_OPTION_DIRECTIONAL;
        w.force_mode = 1;
        w.forces_given = 1;
        // The directional method needs the two parts separately, because they enter its stress
        // check differently; the resultant is not used in this branch.
        w.F_sigma_perp = f.sigma_part;
        w.F_tau_par = f.tau_part;
        if (s && weld_detail > 1) {
            Print_List_Text(s, "%s╬HNachweis\n", LINE_LEAD);
            Set_Paragraph_Indent(Get_Paragraph_Indent() + 0.3);
        }
        if (s && c.detail >= 1)
            _Print_Design_Force(c, at_web, f, length);
        else if (s && _Contact_Applies(c))
            Print_List_Text(s, "%s%.0lf%% Spannungsabtrag über Druckkontakt\n", LINE_LEAD, c.contact_share * 100);
        Check_Weld_Connection(&w, s, weld_detail, 0, "");
        *U = w.U_max > 0 ? w.U_max : 0;
    }
    if (s)
        Set_Paragraph_Indent(indent);
    return failed;
}

} // namespace

int Check_Stiffener_Rib(const ProfileRecord* profile, int rib_kind, int sections, int weld_method, double F,
                        int n, const SteelPlate* rib, double r_st, double a_flange, double a_web,
                        double contact_share, double f_u_fm, double gamma_M0, double gamma_M2, double* U,
                        double* web_share, PrintStream* s, int detail)
{
    // Both results are cleared before the arguments are tested, so a caller that gets 1 back still
    // reads defined values.
    if (U)
        *U = 0;
    if (web_share)
        *web_share = 0;
    if (!profile || !rib || !U || n < 1)
        return 1;

    // Zeroing the whole record matters: section_class keeps this 0 for tension ribs.
    RibContext c = {};
    c.p = profile;
    c.rib = rib;
    c.kind = rib_kind;
    c.n = n;
    c.r_st = r_st;
    c.contact_share = contact_share;
    // The part left to the welds: a contact share of 0.4 gives 0.6. Other kinds get 0, which
    // _Contact_Applies reads as "no reduction".
    c.k_contact = rib_kind == RIB_COMPRESSION_CONTACT ? 1 - contact_share : 0;
    c.gamma_M0 = gamma_M0;
    c.gamma_M2 = gamma_M2;
    c.f_u_fm = f_u_fm;
    c.weld_method = weld_method;
    c.s = s;
    c.detail = detail;
    _Geometry(c, F);
    // What the ribs do not take stays in the web: 400 - 2·155 = 90 kN in the rolled example. For a
    // welded profile the difference is only rounding, which may fall just below 0 and is cut off.
    double share = F - n * c.F_R;
    if (share < 0)
        share = 0;
    if (web_share)
        *web_share = share;

    // The run goes on so that the output is complete, but the result is already fixed as failed.
    int failed = c.e_H <= 0.001;        /* no lever arm for H: the rib has no length */
    /* a weld without a throat given is not checked: the callers say so
       where their check reads the throat (Check_Weld_Check_Runs) */
    const int flange_weld = Weld_Check_Runs(1, a_flange), web_weld = Weld_Check_Runs(1, a_web);
    const int weld_to_check = flange_weld || web_weld;
    const double indent = s ? Get_Paragraph_Indent() : 0;
    if (s)
        _Print_Head(c, weld_to_check);
    if (s && detail >= 1)
        _Print_Forces(c, web_share, share);

    // Tension ribs cannot buckle and skip the classification. A two-sided rib has a free edge on
    // two sides, so the smaller of width and length governs: b_R = 95 and l_R = 80 give 80 mm.
    if (rib_kind != RIB_TENSION) {
        const double width = c.two_sided ? (c.b_R < c.l_R ? c.b_R : c.l_R) : c.b_R;
        // This call prints and decides whether to stop. On a stop no section or weld is checked,
        // *U stays 0 and *web_share is already set.
        if (Classify_Stiffeners(width, rib->t, &rib->material, c.F_R, gamma_M0, s, detail)) {
            if (s && detail >= 2)
                Set_Paragraph_Indent(indent);
            return 1;
        }
        // Silent second classification with the same values, needed for the class number that
        // _Check_Section hands to the plate.
        c.section_class = Classify_Plate(PART_OUTSTAND, width, rib->t, &rib->material, c.F_R, gamma_M0, nullptr, 0);
    }

    if (s) {
        const double outstand = Get_Flange_Outstand(profile);
        // Welding round the outer edge needs room for the throat beside the rib. With an outstand
        // of 95.5 mm and a throat of 4 mm, a rib wider than 91.5 mm gets the note, provided a
        // corner cut is given.
        if ((c.b_R < 0.1 || c.b_R > outstand - a_flange + 0.001) && r_st > 0.001)
            Print_List_Text(s, "%sHinweis: b╬\\R╬r > %.1lf mm  " G_ARROW "  Umschweißung nicht möglich, auf Korrosionsschutz achten %s\n",
                            LINE_LEAD, outstand - a_flange, Warning_Mark_Markup());
        if (detail >= 2)
            Set_Paragraph_Indent(indent);
    }

    // u is overwritten by each check and *U keeps the largest.
    double u = 0;
    if (sections == RIB_SECTIONS_BOTH || sections == RIB_SECTION_FLANGE) {
        // The compound assignment always makes the call, so a check that failed to run does not
        // keep the later ones from running and printing.
        failed |= _Check_Section(c, 0, &u);
        if (u > *U)
            *U = u;
    }
    if (sections == RIB_SECTIONS_BOTH || sections == RIB_SECTION_WEB) {
        failed |= _Check_Section(c, 1, &u);
        if (u > *U)
            *U = u;
    }
    // The welds do not depend on the choice of sections; a given throat is enough.
    if (flange_weld) {
        failed |= _Check_Weld(c, 0, a_flange, &u);
        if (u > *U)
            *U = u;
    }
    if (web_weld) {
        failed |= _Check_Weld(c, 1, a_web, &u);
        if (u > *U)
            *U = u;
    }
    // Only a check that could not run counts here. A utilisation above 1 still returns 0, so
    // callers must look at *U as well.
    return failed ? 1 : 0;
}
