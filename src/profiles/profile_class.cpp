/* c/t classification of compression parts, EN 1993-1-1 Table 5.2 (2010 and
   2025 value sets) and EN 1999-1-1 6.1.4 for aluminium; the class of plates
   and stiffeners; the profile-table type of a name. */
#include "profiles/profile_class.h"

#include "base/edition.h"
#include "formkit/uiutil.h"
#include "platform/print_symbols.h"
#include "profiles/profile_db.h"
#include "stahl_ec3/boltgroup.h"
#include "stahl_ec3/verdict.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>

// Largest ratios that still count as class 1, 2 and 3, in units of ε or ε², so that one comparison
// serves every material and part kind.
struct _Limits {
    double L1, L2, L3;
    char text[80];              /* stress distribution, empty: none */
};

/* Steel limits as multiples of ε (ε² for circular hollow sections). */
static void _Steel_Limits(int part, int compression, int bending, int tip_tension, double alpha, double psi,
                          _Limits* L)
{
    const int e2025 = ACTIVE_EDITION == EDITION_2025;
    L->text[0] = 0;
    // Zero limits for classes 1 and 2 make the angle conditions yield class 3 or 4 only, because
    // the caller has already returned for ratios below 0.001.
    if (part == PART_ANGLE_CONDITION_1 || part == PART_ANGLE_CONDITION_2) {
        L->L1 = L->L2 = 0;
        L->L3 = part == PART_ANGLE_CONDITION_1 ? 15 : 11.5;
        return;
    }
    if (part == PART_CIRCULAR_HOLLOW) {
        L->L1 = 50;
        L->L2 = 70;
        if (!e2025) {
            L->L3 = 90;
            strcpy(L->text, "Biegung/Druck");
        } else if (compression) {
            L->L3 = 90;
            strcpy(L->text, "Druck");
        } else if (bending) {
            L->L3 = 140;
            strcpy(L->text, "Biegung");
        } else {
            // Meets the bending limit at ψ = -1: 2520 / 18 = 140. The caller keeps ψ at -3 or
            // above, so the divisor stays at 8 or more.
            L->L3 = 2520 / (5 * psi + 23);
            strcpy(L->text, "Biegung/Druck");
        }
        return;
    }
    if (part == PART_OUTSTAND) {
        if (compression) {
            L->L1 = 9;
            L->L2 = 10;
            L->L3 = 14;
            strcpy(L->text, "Druck");
            return;
        }
        double k_sigma;
        // alpha arrives here without its sign, so tip_tension alone tells which edge is
        // compressed. Example with the tip compressed: α = 0.8 gives ψ = -0.25 and k_sigma =
        // 0.627, hence limits of 11.25, 12.5 and 16.6.
        if (!tip_tension) {
            L->L1 = 9 / alpha;
            L->L2 = 10 / alpha;
            k_sigma = 0.57 - 0.21 * psi + 0.07 * psi * psi;
        } else {
            L->L1 = 9 / (alpha * sqrt(alpha));
            L->L2 = 10 / (alpha * sqrt(alpha));
            k_sigma = 1.7 - 5 * psi + 17.1 * psi * psi;
        }
        if (k_sigma < 0.43)
            k_sigma = 0.43;
        L->L3 = 21 * sqrt(k_sigma);
        snprintf(L->text, sizeof L->text, "Druck+Biegung (" G_PSI_3 " = %.2lf, k╬\\" G_SIGMA "╬r = %.2lf)", psi, k_sigma);
        return;
    }
    /* internal part */
    if (compression) {
        L->L1 = e2025 ? 28 : 33;
        L->L2 = e2025 ? 34 : 38;
        L->L3 = e2025 ? 38 : 42;
        strcpy(L->text, "Druck");
        return;
    }
    if (bending) {
        L->L1 = 72;
        L->L2 = 83;
        L->L3 = e2025 ? 121 : 124;
        strcpy(L->text, "Biegung");
        return;
    }
    // Both branches meet at α = 0.5: 396 / 5.5 and 36 / 0.5 are both 72. At α = 1 the upper branch
    // gives the pure compression values, 33 and 38 for 2010. Change the branches together or the
    // class jumps at the boundary.
    if (alpha > 0.5) {
        L->L1 = e2025 ? 126 / (5.5 * alpha - 1) : 396 / (13 * alpha - 1);
        L->L2 = e2025 ? 188 / (6.53 * alpha - 1) : 456 / (13 * alpha - 1);
    } else {
        L->L1 = 36 / alpha;
        L->L2 = 41.5 / alpha;
    }
    /* the 2010 limit 126/(ψ + 2) is the one the program has always used */
    if (psi > -1)
        L->L3 = e2025 ? 38 / (0.608 + 0.343 * psi + 0.049 * psi * psi) : 126 / (psi + 2);
    else
        L->L3 = e2025 ? 60.5 * (1 - psi) : 62 * (1 - psi) * sqrt(-psi);
    snprintf(L->text, sizeof L->text, "Druck+Biegung (" G_PSI_3 " = %.2lf)", psi);
}

/* Aluminium limits β1..β3 (× 1/ε) by support, buckling class and welding. */
static void _Aluminium_Limits(int part, int class_B, int unwelded, _Limits* L)
{
    static const double BETA[2][2][2][3] = {
        /* internal: A welded, A unwelded; B welded, B unwelded */
        { { { 9, 13, 18 }, { 11, 16, 22 } }, { { 10, 13.5, 15 }, { 13, 16.5, 18 } } },
        /* outstand */
        { { { 2.5, 4, 5 }, { 3, 4.5, 6 } }, { { 3, 3.5, 4 }, { 3.5, 4.5, 5 } } },
    };
    // Each flag is reduced to 0 or 1 before indexing, so any nonzero value is accepted. An
    // unwelded internal part of class A reads 11, 16, 22. L->text is not set here and is left to
    // the caller.
    const double* b = BETA[part == PART_OUTSTAND ? 1 : 0][class_B ? 1 : 0][unwelded ? 1 : 0];
    L->L1 = b[0];
    L->L2 = b[1];
    L->L3 = b[2];
}

int Classify_Compression_Part(const SteelMaterial* material, int part_kind, int unwelded, double c_t, double alpha,
                              double sigma_com_Ed, double gamma_M0, int utilisation_class, double* utilisation,
                              PrintStream* stream, int detail, const char* label)
{
    // Cleared before the first early return, so a caller that gets 0 also reads a utilisation of
    // 0.
    if (utilisation)
        *utilisation = 0;
    if (!material)
        return 0;
    int part = part_kind;
    if (part < PART_INTERNAL || part > PART_ANGLE_CONDITION_2)
        part = PART_INTERNAL;
    const int aluminium = material->kind == MATERIAL_KIND_ALUMINIUM;
    const double f_y = material->f_y;

    double eps;
    // A missing f_y gives ε = 0, which makes the ratio 0 and ends in the return below instead of a
    // division by zero. Example: f_y = 160 gives ε = 1.25.
    if (aluminium)
        eps = f_y < 0.001 ? 0 : sqrt(250 / f_y);
    else
        eps = Compute_Epsilon(f_y, material->E, nullptr);
    double r = eps > 0 ? c_t / eps : 0;
    if (r < 0.001)
        return 0;

    int tip_tension = 0;
    // The sign of alpha only carries the tip-in-tension case and is removed before the formulas.
    // For PART_INTERNAL a negative alpha keeps its sign and ends in the return of 0 below.
    if (part_kind > 0 && alpha < 0) {
        tip_tension = 1;
        alpha = -alpha;
    }
    double psi;
    if (alpha >= UNIFORM_COMPRESSION) {
        alpha = 1;
        psi = 1;
    } else {
        // Also keeps the division below away from zero. For a linear stress distribution α = 0.5
        // gives ψ = -1 and α = 0.8 gives ψ = -0.25. ψ is held at -3 for α below 0.25, while α
        // itself keeps its value.
        if (alpha < 0.01)
            return 0;
        psi = 1 - 1 / alpha;
        if (psi < -3)
            psi = -3;
    }
    // The tolerances absorb rounding in a computed α. Outstands have no separate bending case and
    // use the combined formulas at α = 0.5 too.
    const int compression = alpha > 0.99;
    const int bending = !compression && fabs(alpha - 0.5) < 0.01
                        && (part == PART_INTERNAL || part == PART_CIRCULAR_HOLLOW);

    _Limits L;
    double eta = 1;
    // Other part kinds in aluminium take the steel limits, but with the aluminium ε from above and
    // without the raise of the class-3 limit.
    const int aluminium_limits = aluminium && (part == PART_INTERNAL || part == PART_OUTSTAND);
    if (aluminium_limits) {
        _Aluminium_Limits(part, material->buckling_class, unwelded, &L);
        L.text[0] = 0;
        if (compression) {
            strcpy(L.text, "Druck");
        } else if (bending) {
            eta = 0.4;
            strcpy(L.text, "Biegung");
        } else {
            // η lowers the ratio instead of raising the limits. The two formulas meet at ψ = -1,
            // where both give the 0.4 used for bending; ψ = -0.25 gives 0.625. An outstand with
            // its tip in compression keeps η = 1.
            if (part == PART_INTERNAL || tip_tension)
                eta = psi > -1.001 ? 0.70 + 0.30 * psi : 0.80 / (1 - psi);
            snprintf(L.text, sizeof L.text, "Druck+Biegung (" G_PSI_3 " = %.2lf, " G_ETA " = %.2lf)", psi, eta);
        }
    } else {
        _Steel_Limits(part, compression, bending, tip_tension, alpha, psi, &L);
    }

    const int circular = part == PART_CIRCULAR_HOLLOW;
    const double eps_k = circular ? eps * eps : eps;    /* unit of the limits */
    // Second division by ε, since the limits for circular sections are multiples of ε². Example:
    // d/t = 50 with ε = 0.81 gives 76.2, which lies between 70 and 90 and so is class 3.
    if (circular && eps > 0)
        r /= eps;
    r *= eta;

    /* EN 1993-1-1 5.5.2(9): a lower compression stress raises the class-3 limit */
    const double L3_plain = L.L3;
    double F = 0;
    int raised = 0;
    // The class-3 limit grows with the root of f_y over the design stress for flat parts, and
    // linearly for circular ones because their limits go with ε². Example: f_y = 235, gamma_M0 = 1
    // and 100 N/mm² give F = 1.53, raising 14 to 21.5. A factor of 1 or less is ignored, so the
    // limit is not lowered, and a stress of zero or less skips the step.
    if (!aluminium && sigma_com_Ed * gamma_M0 > 0) {
        F = f_y / (gamma_M0 * sigma_com_Ed);
        if (!circular)
            F = sqrt(F);
        if (F > 1) {
            L.L3 *= F;
            raised = 1;
        }
    }

    /* a ratio on a limit is within it; ε carries rounding noise (S235 gives
       0.9999999999999999), so "above" means above by more than that */
    const double noise = 1e-9;
    // Tested from the highest limit down, so the first limit exceeded decides. This relies on L1 ≤
    // L2 ≤ L3, which the raise above cannot disturb.
    int cls;
    if (r > L.L3 + noise)
        cls = 4;
    else if (r > L.L2 + noise)
        cls = 3;
    else if (r > L.L1 + noise)
        cls = 2;
    else
        cls = 1;

    double U = 0;
    if (utilisation_class > 0) {
        // Values above 3 refer to the class-3 limit, which is already raised here if the stress
        // allows it.
        const int k = utilisation_class < 3 ? utilisation_class : 3;
        const double L_k = k == 1 ? L.L1 : k == 2 ? L.L2 : L.L3;
        // Skips the zero limits of the angle conditions, leaving U at 0 for classes 1 and 2. An
        // excess below 0.001 is set to exactly 1, so rounding does not show as a failed check.
        if (L_k > 0.001) {
            U = r / L_k;
            if (U > 1 && U < 1.001)
                U = 1;
        }
    }

    if (stream && detail >= 1) {
        const int has_label = label && label[0];
        if (has_label) {
            Print_List_Text(stream, "%s", label);
            if (aluminium)
                Print_List_Text(stream, " (%sgeschweißt)", unwelded ? "un" : "");
        }
        // Detail 1 keeps everything on one line; higher levels add the ratio, the limit and the
        // utilisation on further lines.
        if (detail == 1) {
            if (has_label)
                Print_List_Text(stream, ": ");
            Print_List_Text(stream, "Q-Klasse %d", cls);
            if (U > 0.001)
                Print_List_Text(stream, ",  Ausnutzung U╬\\c/t╬r = %.3lf", U);
        } else {
            if (has_label)
                Print_List_Text(stream, "\n%s  ", LINE_LEAD);
            Print_List_Text(stream, "Q-Klasse %d für", cls);
            if (part == PART_ANGLE_CONDITION_1) {
                Print_List_Text(stream, " c/t = %.2lf (knickstabähnl. Verhalten)", r * eps);
            } else if (circular) {
                Print_List_Text(stream, " c/t = %.2lf (runder Hohlquerschnitt)", r * eps * eps);
            } else {
                Print_List_Text(stream, " ");
                if (alpha > 0.99)
                    Print_List_Text(stream, G_ALPHA " = %.3lf,  ", alpha);
                // The value printed next is r times ε and still contains η, so the factor has to
                // stand before c/t for the equation to hold.
                if (fabs(eta - 1) > 0.01)
                    Print_List_Text(stream, "%.2lf%s", eta, MULTIPLY_SIGN);
                Print_List_Text(stream, "c/t = %.2lf", r * eps);
                if (part == PART_INTERNAL || part == PART_OUTSTAND) {
                    Print_List_Text(stream, " (%s gestützt", part == PART_INTERNAL ? "beidseitig" : "einseitig");
                    // "Druck" has five letters, so pure compression is not spelled out and only
                    // longer texts are added.
                    if (strlen(L.text) > 5)
                        Print_List_Text(stream, ", %s", L.text);
                    Print_List_Text(stream, ")");
                }
            }
            // Class 4 has no limit of its own and is printed against L3, the limit it exceeds. The
            // comparison in float hides differences as small as the noise allowed above, so that a
            // ratio on its limit is shown as equal.
            const double L_cls = cls == 1 ? L.L1 : cls == 2 ? L.L2 : L.L3;
            Print_List_Text(stream, " %s %.2lf%s" G_EPS "%s = %.2lf", Relation_Sign_LE((float)r, (float)L_cls), L_cls,
                            MULTIPLY_SIGN, circular ? "²" : "", L_cls * eps_k);
            // This note already states the raised max c/t, so the utilisation line below leaves it
            // out when the note was written.
            const int note = utilisation_class >= 3 && raised;
            if (note)
                Print_List_Text(stream, "\n%s  " G_SIGMA "╬\\com,Ed╬r = %.2lf N/mm²:  max c/t = %.2f%s%.2lf%s" G_EPS "%s = %.2lf%s" G_EPS "%s = %.2lf",
                                LINE_LEAD, sigma_com_Ed, F, MULTIPLY_SIGN, L3_plain, MULTIPLY_SIGN, circular ? "²" : "",
                                F * L3_plain, MULTIPLY_SIGN, circular ? "²" : "", F * L3_plain * eps_k);
            if (U > 0.001) {
                Print_List_Text(stream, "\n%s  Ausnutzung U╬\\c/t╬r = (c/t) / (max c/t) = %.3lf", LINE_LEAD, U);
                // r / U recovers the limit chosen by utilisation_class, and multiplying by eps_k
                // turns it into a plain c/t.
                if (!note)
                    Print_List_Text(stream, ",  max c/t = %.2lf%s" G_EPS "%s = %.2lf", r / U, MULTIPLY_SIGN,
                                    circular ? "²" : "", r * eps_k / U);
            }
        }
    }
    if (utilisation)
        *utilisation = U;
    return cls;
}

// Treats the plate as unwelded and uniformly compressed with stress F / (b·t), which can raise the
// class-3 limit for steel. Example: b = 200, t = 10 and F = 200000 give a ratio of 20 under 100
// N/mm². With F = 0 the plain limits apply.
int Classify_Plate(int part_kind, double b, double t, const SteelMaterial* material, double F, double gamma_M0,
                   PrintStream* stream, int detail)
{
    if (t < 0.001 || b < 0.001)
        return 0;
    return Classify_Compression_Part(material, part_kind, 1, b / t, UNIFORM_COMPRESSION, F / (b * t), gamma_M0, 0, nullptr,
                                     stream, detail, nullptr);
}

int Classify_Stiffeners(double c, double t, const SteelMaterial* material, double F, double gamma_M0,
                        PrintStream* stream, int detail)
{
    // With a missing dimension the classification is skipped, which avoids dividing by zero; the
    // class stays 0 and the result is 0.
    const int missing = c < 0.001 || t < 0.001;
    if (stream && detail >= 1) {
        Print_List_Text(stream, "%sVoraussetzung: Steifen nicht beulgefährdet:", LINE_LEAD);
        if (detail == 1)
            Print_List_Text(stream, "  ");
        else
            Print_List_Text(stream, "\n%s", LINE_LEAD);
    } else if (stream) {
        Print_List_Text(stream, "%sQ-Klasse der Steifen ", LINE_LEAD);
    }
    int cls = 0;
    // The stream is passed on only from detail 1 upwards. Below that the classification stays
    // silent and this function prints just the class number.
    if (!missing)
        cls = Classify_Compression_Part(material, PART_OUTSTAND, 1, c / t, UNIFORM_COMPRESSION, F / (c * t), gamma_M0, 0,
                                        nullptr, stream && detail >= 1 ? stream : nullptr, detail, nullptr);
    // The result is a failure flag, not a class: classes 1 to 3 all give 0.
    const int result = cls == 4 ? 1 : 0;
    if (!stream)
        return result;
    if (detail >= 1) {
        Print_List_Text(stream, ",  Q-Klasse %d", cls);
        if (result)
            Print_List_Text(stream, " %s╬H>╬r%s %d  %s\n", Red_Markup(), Colour_End_Markup(), 3, Not_Ok_Markup());
        else
            Print_List_Text(stream, " " G_LE " %d  %s\n", 3, Condition_Ok_Markup());
    } else {
        Print_List_Text(stream, "%d", cls);
        if (result)
            Print_List_Text(stream, " %s╬H>╬r%s %d  %s", Red_Markup(), Colour_End_Markup(), 3, Not_Ok_Markup());
        else
            Print_List_Text(stream, "  %s", Condition_Ok_Markup());
        Print_List_Text(stream, "\n");
    }
    return result;
}

double Get_Flange_Outstand(const ProfileRecord* p)
{
    if (!p)
        return 0;
    // Measured from the web face, without deducting root radius or weld. Example: flanges of 200
    // and 180 with t_w = 10 give 85. A web wider than the flange gives 0.
    const double b = p->b_fo < p->b_fu ? p->b_fo : p->b_fu;
    const double c = (b - p->t_w) / 2;
    return c < 0 ? 0 : c;
}

int Has_Short_Flange_Outstand(const ProfileRecord* p)
{
    if (!p || p->source != SOURCE_PARAMETRIC)
        return 0;
    if (p->type != PROFILE_I && p->type != PROFILE_H && p->type != PROFILE_DIL && p->type != PROFILE_S
        && p->type != PROFILE_W)
        return 0;
    // k_o and k_u are the flange widths taken up by the web and its two radii or welds. A fillet
    // weld adds √2·a on each side, and weld kinds other than 0 add nothing.
    double k_o, k_u;
    if (p->rolled) {
        k_o = p->t_w + 2 * p->r_o;
        k_u = p->t_w + 2 * p->r_u;
    } else {
        k_o = p->weld_kind_o == 0 ? p->t_w + 2 * sqrt(2.0) * p->a_o : p->t_w;
        k_u = p->weld_kind_u == 0 ? p->t_w + 2 * sqrt(2.0) * p->a_u : p->t_w;
    }
    // Requires one t_w of free flange on each side. Example: t_w = 10 with a radius of 15 takes up
    // 40, so a flange narrower than 60 is reported.
    return (k_o + 2 * p->t_w > p->b_fo || k_u + 2 * p->t_w > p->b_fu) ? 1 : 0;
}

/* Type letter of a name in the profile database of the new profile
   manager (the trimmed name, at most 36 characters); 0 when absent. */
static int _Database_Type_Letter(const char* name)
{
    char key[37];
    snprintf(key, sizeof key, "%s", Trim_Text(name));
    const ProfileDbRecord* record = Find_Db_Profile(key);
    return record ? record->type_letter : 0;
}

int Get_Profile_Table_Type(const char* name)
{
    if (!name)
        return 0;
    // The database has priority. A name it lacks, or a letter not listed here, falls through to
    // the guess from the first letters. The two alphabets differ: the database letter R means type
    // 4, while a name starting with R is type 7 unless a second R follows.
    if (Is_New_Profile_Manager_Available()) {
        switch (_Database_Type_Letter(name)) {
        case 'D': return 1;
        case 'F': return 11;
        case 'K': return 7;
        case 'L': return 5;
        case 'O': return 12;
        case 'R': return 4;
        case 'T': return 2;
        case 'U': return 3;
        case 'Z': return 6;
        default: break;
        }
    }
    // The casts matter because toupper is undefined for negative char values, and 0xAB must
    // compare as a positive number. The second character is read only if the first is not the
    // terminator.
    const unsigned char first = (unsigned char)toupper((unsigned char)name[0]);
    const unsigned char second = name[0] ? (unsigned char)toupper((unsigned char)name[1]) : 0;
    switch (first) {
    case '1': case 'T': case 0xAB: return 2;        /* 0xAB: ½ of a half section */
    case 'C': case 'U': return 3;
    case 'D': case 'H': case 'I': case 'S': case 'W': return 1;
    case 'F': return 11;
    case 'L': return 5;
    case 'M': return 4;
    case 'Q': return second == 'R' ? 4 : 0;
    case 'R': return second == 'R' ? 4 : 7;
    case 'Z': return 6;
    default: return 0;
    }
}

int Get_Profile_Class(const char* name)
{
    // Indexed by table type without a bounds check, so a type above 13 needs a longer table. Type
    // 0 maps to -1, types 2 to 4 map to 3, 2 and 1, and the others to one less than the type.
    static const int CLASS_OF_TYPE[14] = { -1, 0, 3, 2, 1, 4, 5, 6, 7, 8, 9, 10, 11, 12 };
    return CLASS_OF_TYPE[Get_Profile_Table_Type(name)];
}
