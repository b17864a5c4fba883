/*
 * Works out the factors and areas that the resistance of a column web depends on, and checks the
 * supplementary web plates and stiffener sizes that go with it. The Compute functions settle their
 * number first or on the way and return it with or without a stream; stream and detail govern the
 * text alone. Many results and rules switch on ACTIVE_EDITION, which is read anew at each call.
 * For a web plate, Web_Plate_Derive fills in the working sizes and notes,
 * Print_Web_Plate_Working_Values turns the notes into messages, and Check_Web_Plate_In_Use tests
 * the working plate. Deviations are mostly reported as conditions, while functions returning int
 * pass a refusal back to the caller.
 */
#include "stahl_ec3/komponenten/colweb_helpers.h"

#include <cassert>
#include <cmath>
#include <cstddef>
#include <cstdio>

#include "base/edition.h"
#include "kwvlib/side_text.h"
#include "material/steel_grades.h"
#include "platform/print_symbols.h"
#include "stahl_ec3/boltgroup.h"
#include "stahl_ec3/komponenten/count_limits.h"
#include "stahl_ec3/komponenten/input_errors.h"
#include "stahl_ec3/komponenten/weld_throat.h"
#include "stahl_ec3/verdict.h"

// Elastic section modulus of a rectangle. t is the side in the direction of bending and enters
// squared, so the arguments must not be swapped: b = 100, t = 10 gives 1666.7 mm³, the reverse
// 16667 mm³.
double Compute_W_El_Rect(double b, double t)
{
    return b * t * t / 6.0;
}

// Plastic section modulus, 1.5 times the elastic one: b = 100, t = 10 gives 2500 mm³.
double Compute_W_Pl_Rect(double b, double t)
{
    return b * t * t / 4.0;
}

/* Prints the definition of omega_1 (and omega_2) after the omega line. */
static void _Print_Omega_Terms(PrintStream* stream, int with_1, int with_2, double omega_1, double omega_2,
                               double b_eff, double t_w)
{
    // The index of the area in the formula follows the edition, matching the wording of
    // Compute_Web_Plate_Area_Increase.
    const char* area = (ACTIVE_EDITION == EDITION_2025) ? "wp" : "v";
    if (with_1)
        Print_List_Text(stream,
                        "%s  mit  " G_OMEGA "╬\\1╬r = 1 / [1 + 1.3%s(b╬\\eff╬r%st╬\\w╬r/A╬\\%s╬r)╬/2╬r]╬/1/2╬r = %.3lf",
                        LINE_LEAD, MULTIPLY_SIGN, MULTIPLY_SIGN, area, omega_1);
    // With both factors asked for, omega_2 continues the open line after a comma; alone it has to
    // start the line with its own lead.
    if (with_1 && with_2)
        Print_List_Text(stream,
                        ",  " G_OMEGA "╬\\2╬r = 1 / [1 + 5.2%s(b╬\\eff╬r%st╬\\w╬r/A╬\\%s╬r)╬/2╬r]╬/1/2╬r = %.3lf",
                        MULTIPLY_SIGN, MULTIPLY_SIGN, area, omega_2);
    else if (with_2)
        Print_List_Text(stream,
                        "%s  mit  " G_OMEGA "╬\\2╬r = 1 / [1 + 5.2%s(b╬\\eff╬r%st╬\\w╬r/A╬\\%s╬r)╬/2╬r]╬/1/2╬r = %.3lf",
                        LINE_LEAD, MULTIPLY_SIGN, MULTIPLY_SIGN, area, omega_2);
    // No line end is written here: the newline that closes Compute_Omega ends this line.
    Print_List_Text(stream, ",  b╬\\eff╬r = %.1lf mm", b_eff);
    Print_List_Text(stream, ",  t╬\\w╬r = %.1lf mm", t_w);
}

// Uses the 0.001 tolerance of the outer branches in Compute_Omega, so 2.0005 still counts as 2
// while 2.01 is outside. The negated form makes a NaN count as outside too, which fits the -1 that
// Compute_Omega returns for it.
int Beta_Outside_Omega_Table(double beta)
{
    return !(beta > -0.001 && beta < 2.001);
}

// Announces a beta for which Compute_Omega gives no factor. It is a condition without a return
// value, so a caller cannot treat it as an input error.
void Check_Beta_In_Omega_Table(PrintStream* s, int msgbox, long field, double beta)
{
    if (!Beta_Outside_Omega_Table(beta))
        return;
    OutsideTexts shown;
    // A plain two-decimal format would print 2.003 as 2.00, a value that seems to lie within the
    // range the message says it has left. The bounds are therefore handed over along with the
    // value.
    Outside_Range_Texts(beta, 2, 0.0, 2.0, &shown);
    Input_Condition(s, msgbox, field, "", G_BETA " = %s außerhalb 0 ... 2: " G_OMEGA " nicht berücksichtigt",
                    shown.value);
}

// Text of beta for an input line, written to the caller's buffer and returned so that the call can
// stand directly among print arguments.
const char* Beta_Input_Text(char* out, size_t size, double beta)
{
    // Without a usable buffer nothing is written, and the pointer comes back as it was, possibly
    // null.
    if (!out || size == 0)
        return out;
    if (!Beta_Outside_Omega_Table(beta)) {
        snprintf(out, size, "%.2lf", beta);
        return out;
    }
    OutsideTexts shown;
    Outside_Range_Texts(beta, 2, 0.0, 2.0, &shown);
    // The text has to be copied, as shown ends with this function; snprintf cuts it to size and
    // terminates it.
    snprintf(out, size, "%s", shown.value);
    return out;
}

/* EN 1993-1-8 Table 6.3: omega by the transformation parameter beta, with
   omega_1 = 1/sqrt(1 + 1.3 x²), omega_2 = 1/sqrt(1 + 5.2 x²), x = b_eff t_w / A. */
double Compute_Omega(double b_eff, double t_w, double A, double beta, PrintStream* stream, int detail)
{
    /* No shear area: no interaction factor can be formed. */
    if (A < 0.001)
        return -1.0;
    // Share of the effective web area in the shear area. With b_eff = 200, t_w = 10 and A = 4000,
    // x = 0.5, omega_1 = 1/sqrt(1.325) = 0.869 and omega_2 = 1/sqrt(2.3) = 0.659.
    const double x = b_eff * t_w / A;
    const double omega_1 = 1.0 / std::sqrt(1.0 + 1.3 * x * x);
    const double omega_2 = 1.0 / std::sqrt(1.0 + 5.2 * x * x);

    // The case is remembered with the number, so the printed formula belongs to the branch that
    // was computed and the bounds need not be tested twice.
    enum { NEGATIVE, UP_TO_HALF, HALF_TO_ONE, ONE, ONE_TO_TWO, TWO, ABOVE_TWO } branch;
    double omega;
    // The bounds lie 0.001 beside 0, 0.5, 1 and 2 so that a beta with rounding noise still lands
    // in the case of its nominal value. The result -1 means no factor, as it does without a shear
    // area; a caller must test for it before multiplying.
    if (beta < -0.001) {
        branch = NEGATIVE;
        omega = -1.0;
    } else if (beta < 0.501) {
        branch = UP_TO_HALF;
        omega = 1.0;
    } else if (beta < 0.999) {
        branch = HALF_TO_ONE;
        // Linear from 1 at beta = 0.5 to omega_1 at beta = 1. For beta = 0.75 and omega_1 = 0.869
        // this gives 0.869 + 0.5 · 0.131 = 0.934.
        omega = omega_1 + 2.0 * (1.0 - beta) * (1.0 - omega_1);
    } else if (beta < 1.001) {
        branch = ONE;
        omega = omega_1;
    } else if (beta < 1.999) {
        branch = ONE_TO_TWO;
        // Linear from omega_1 at beta = 1 to omega_2 at beta = 2. For beta = 1.5 with 0.869 and
        // 0.659 this gives 0.764.
        omega = omega_1 + (beta - 1.0) * (omega_2 - omega_1);
    } else if (beta < 2.001) {
        branch = TWO;
        omega = omega_2;
    } else {
        branch = ABOVE_TWO;
        omega = -1.0;
    }

    // The result is complete at this point. Detail 1 prints the value alone, detail 2 adds the
    // formula and the terms it uses.
    if (!stream || detail < 1)
        return omega;
    Print_List_Text(stream, "%sAbminderungsbeiwert für die Interaktion mit Schubbeanspruchung", LINE_LEAD);
    switch (branch) {
    case NEGATIVE:
        Print_List_Text(stream, " " G_BETA " < 0  %s", Not_Ok_Markup());
        break;
    case UP_TO_HALF:
        if (detail >= 2)
            Print_List_Text(stream, ": 0 " G_LE " " G_BETA " " G_LE " 0.5  " G_ARROW " ");
        Print_List_Text(stream, " " G_OMEGA " = %.3lf", omega);
        break;
    case HALF_TO_ONE:
        Print_List_Text(stream, " 0.5 < " G_BETA " < 1  " G_ARROW " ");
        if (detail == 1) {
            Print_List_Text(stream, " " G_OMEGA " = %.3lf", omega);
        } else {
            Print_List_Text(stream, " " G_OMEGA " = " G_OMEGA "╬\\1╬r + 2%s(1-" G_BETA ")%s(1-" G_OMEGA "╬\\1╬r) = %.3lf\n",
                            MULTIPLY_SIGN, MULTIPLY_SIGN, omega);
            _Print_Omega_Terms(stream, 1, 0, omega_1, omega_2, b_eff, t_w);
        }
        break;
    case ONE:
        Print_List_Text(stream, " " G_BETA " = 1  " G_ARROW " ");
        if (detail == 1) {
            Print_List_Text(stream, " " G_OMEGA " = %.3lf", omega);
        } else {
            Print_List_Text(stream, " " G_OMEGA " = " G_OMEGA "╬\\1╬r = %.3lf\n", omega);
            _Print_Omega_Terms(stream, 1, 0, omega_1, omega_2, b_eff, t_w);
        }
        break;
    case ONE_TO_TWO:
        Print_List_Text(stream, " 1 < " G_BETA " < 2  " G_ARROW " ");
        if (detail == 1) {
            Print_List_Text(stream, " " G_OMEGA " = %.3lf", omega);
        } else {
            Print_List_Text(stream, " " G_OMEGA " = " G_OMEGA "╬\\1╬r + (" G_BETA "-1)%s(" G_OMEGA "╬\\2╬r-" G_OMEGA "╬\\1╬r) = %.3lf\n",
                            MULTIPLY_SIGN, omega);
            _Print_Omega_Terms(stream, 1, 1, omega_1, omega_2, b_eff, t_w);
        }
        break;
    case TWO:
        Print_List_Text(stream, " " G_BETA " = 2  " G_ARROW " ");
        if (detail == 1) {
            Print_List_Text(stream, " " G_OMEGA " = %.3lf", omega);
        } else {
            Print_List_Text(stream, " " G_OMEGA " = " G_OMEGA "╬\\2╬r = %.3lf\n", omega);
            _Print_Omega_Terms(stream, 0, 1, omega_1, omega_2, b_eff, t_w);
        }
        break;
    case ABOVE_TWO:
        break;
    }
    // Closes the line that the cases, and _Print_Omega_Terms after them, leave open.
    Print_List_Text(stream, "\n");
    return omega;
}

/* EN 1993-1-8 6.2.6.2 (1): plate slenderness of the web and its reduction
   factor; the 2025 edition uses the limit 0.673 and (lambda_p - 0.22). */
double Compute_Rho_Web_Buckling(double b_eff_c, double d_w, double E, double t_w, double f_y,
                                PrintStream* stream, int detail)
{
    // Formed before the division so that a zero web thickness or modulus is caught instead of
    // producing an infinite slenderness.
    const double denominator = E * t_w * t_w;
    /* Without web thickness or stiffness nothing carries: no resistance. */
    if (denominator < 1e-9)
        return 0.0;
    // Example: b_eff,c = 200, d_w = 300, f_y = 235, E = 210000 and t_w = 8 give 0.932 ·
    // sqrt(14100000 / 13440000) = 0.955. The reduction factor is then 0.828 in the 2010 edition
    // and 0.806 in the 2025 edition.
    const double lambda_p = 0.932 * std::sqrt(b_eff_c * d_w * f_y / denominator);
    // Stays 1, no reduction, for a web whose slenderness does not exceed the limit of the edition.
    double rho = 1.0;
    if (ACTIVE_EDITION == EDITION_2025) {
        if (lambda_p > 0.673 + 0.001)
            rho = (lambda_p - 0.22) / (lambda_p * lambda_p);
    } else {
        if (lambda_p > 0.72 + 0.001)
            rho = (lambda_p - 0.2) / (lambda_p * lambda_p);
    }

    if (!stream || detail < 1)
        return rho;
    Print_List_Text(stream,
                    "%sPlattenschlankheitsgrad " G_LAMBDA "╬\\p╬r = 0.932%s[(b╬\\eff,c╬r%sd╬\\w╬r%sf╬\\y╬r) / (E%st╬\\w╬r╬/2╬r)]╬/1/2╬r = %.3lf",
                    LINE_LEAD, MULTIPLY_SIGN, MULTIPLY_SIGN, MULTIPLY_SIGN, MULTIPLY_SIGN, lambda_p);
    if (detail >= 2)
        Print_List_Text(stream, ",  E = %.0lf N/mm²", E);
    Print_List_Text(stream, "\n");
    if (ACTIVE_EDITION == EDITION_2025) {
        if (rho < 1.0)
            Print_List_Text(stream,
                            "%sAbminderungsbeiwert für Stegbeulen " G_RHO " = (" G_LAMBDA "╬\\p╬r-0.22) / " G_LAMBDA "╬\\p╬r╬/2╬r = %.3lf  für " G_LAMBDA "╬\\p╬r > 0.673\n",
                            LINE_LEAD, rho);
    } else if (rho < 1.0) {
        Print_List_Text(stream,
                        "%sAbminderungsbeiwert für Stegbeulen " G_RHO " = (" G_LAMBDA "╬\\p╬r-0.2) / " G_LAMBDA "╬\\p╬r╬/2╬r = %.3lf  für " G_LAMBDA "╬\\p╬r > 0.72\n",
                        LINE_LEAD, rho);
    } else {
        Print_List_Text(stream,
                        "%sAbminderungsbeiwert für Stegbeulen " G_RHO " = 1  für " G_LAMBDA "╬\\p╬r " G_LE " 0.72\n",
                        LINE_LEAD);
    }
    return rho;
}

/* Shear area of the web panel: A_vc of EN 1993-1-1 6.2.6 (3) in the 2010
   edition; A_wp of the 2025 edition (whole height for a rolled profile). */
double Compute_Web_Panel_Area(double A_vc, int rolled, double h, double t_fo, double t_fu, double t_w,
                              PrintStream* stream, int detail)
{
    // Outside the 2025 edition the caller's shear area passes through unchanged, and the remaining
    // arguments have no effect.
    if (ACTIVE_EDITION != EDITION_2025)
        return A_vc;
    double A_wp;
    // Any value other than 1 is computed as a welded section. With h = 300 and t_w = 10 a rolled
    // profile gives 3000 mm²; welded with two 15 mm flanges it is 270 · 10 = 2700 mm².
    if (rolled == 1) {
        A_wp = h * t_w;
        if (stream && detail >= 2)
            Print_List_Text(stream, "%sQuerschnittsfläche des Stegfelds A╬\\wp╬r = h%st╬\\w╬r = %.1lf mm²\n",
                            LINE_LEAD, MULTIPLY_SIGN, A_wp);
    } else {
        A_wp = (h - t_fo - t_fu) * t_w;
        if (stream && detail >= 2)
            Print_List_Text(stream,
                            "%sQuerschnittsfläche des Stegfelds A╬\\wp╬r = (h-t╬\\fo╬r-t╬\\fu╬r)%st╬\\w╬r = %.1lf mm²\n",
                            LINE_LEAD, MULTIPLY_SIGN, A_wp);
    }
    return A_wp;
}

// Refuses a panel area larger than the full column height times the web thickness. The bound
// applies in the 2025 edition and needs both sizes; without them the result is 0. h_c_terms is the
// caller's text on how h_c came about and is inserted into the message.
int Check_Web_Panel_Area_Limit(PrintStream* s, int msgbox, double A_wp, double h_c, const char* h_c_terms,
                               double t_wc, long field)
{
    if (ACTIVE_EDITION != EDITION_2025 || !Positive_Input_Given(h_c) || !Positive_Input_Given(t_wc))
        return 0;
    const double limit = h_c * t_wc;
    // The area must exceed the bound by more than the tolerance, so h_c · t_wc itself, which
    // Compute_Web_Panel_Area yields for a rolled profile of that height, is accepted.
    if (!(A_wp > limit + WEB_PANEL_AREA_TOLERANCE))
        return 0;
    char shown[32];
    return Input_Error(s, msgbox, field, "Stegfläche: ",
                       "A╬\\wp╬r = %s mm², höchstens %.1lf mm² = h╬\\c╬r%st╬\\wc╬r (%s, t╬\\wc╬r = %.1lf mm)",
                       Stored_Value_Text(shown, sizeof shown, A_wp), limit, MULTIPLY_SIGN, h_c_terms, t_wc);
}

// The same limit for a caller that knows the column by its web depth: the height is rebuilt from
// the depth, the fillets and the flanges before the bound is tested.
int Check_Column_Web_Area_Limit(PrintStream* s, int msgbox, double A_wp, double d_c, double s_c, double t_fc,
                                double t_wc, long field)
{
    // Without the flange thickness the rebuilt height would come out too small and a correct area
    // could be refused, so the check is left out.
    if (!Positive_Input_Given(t_fc))
        return 0;
    // Two fillets and two flanges are added to the web depth: d_c = 208, s_c = 27 and t_fc = 19
    // give 208 + 2 · 46 = 300 mm.
    const double h_c = d_c + 2.0 * (s_c + t_fc);
    char terms[96];
    snprintf(terms, sizeof terms, "h╬\\c╬r = d╬\\c╬r+2%s(s╬\\c╬r+t╬\\fc╬r) = %.1lf mm", MULTIPLY_SIGN, h_c);
    return Check_Web_Panel_Area_Limit(s, msgbox, A_wp, h_c, terms, t_wc, field);
}

// Shared by the cases in which the plates add nothing to the area, so the warning reads the same
// at every detail.
static void _Print_Plate_Not_Counted(PrintStream* stream)
{
    Print_List_Text(stream, "%sStegblech wird nicht berücksichtigt  %s\n", LINE_LEAD, Warning_Mark_Markup());
}

/* EN 1993-1-8 6.2.6.1 (6)-(8): supplementary web plates. In the 2010
   edition one plate welded to the web adds b_s min(t_s, t_wc); in the 2025
   edition a plate in contact with the web adds the same, plates without
   contact count only as a pair with web stiffeners (2 t_s). */
double Compute_Web_Plate_Area_Increase(double A, int n_s, double b_s, double t_s, double d_c, double t_wc,
                                       int stiffeners, PrintStream* stream, int detail)
{
    const int e2025 = (ACTIVE_EDITION == EDITION_2025);
    const char* word = e2025 ? "Steg" : "Schub";
    const char* index = e2025 ? "wp" : "v";

    // Without plates the area is returned as it came. Areas are computed in mm² and printed in
    // cm², hence the factor 0.01 in the lines of this function.
    if (n_s <= 0) {
        if (stream && detail >= 2)
            Print_List_Text(stream, "%s%sfläche A╬\\%s╬r = %.2lf cm²\n", LINE_LEAD, word, index, A * 0.01);
        return A;
    }

    // A plate without a thickness of its own takes that of the web, the same substitute
    // Web_Plate_Derive uses.
    const double t = (t_s < 0.1) ? t_wc : t_s;
    // Contact is judged from the width alone: a plate no wider than d_c fits between the fillets
    // and lies on the web, a wider one does not. The distinction matters in the 2025 edition.
    const int contact = (b_s < d_c + 0.001);
    double delta_t;
    if (!e2025 || contact)
        delta_t = std::fmin(t, t_wc);
    else if (n_s == 2 && stiffeners)
        delta_t = 2.0 * t;
    else
        delta_t = 0.0;
    // Example: t_s = 12, t_wc = 10, b_s = 200 and A = 4000. In contact the thickness is capped at
    // 10, giving 6000 mm²; a pair without contact but with stiffeners adds 2 · 12 = 24 mm
    // uncapped. With nothing to add, A is returned and the text below speaks of a plate not
    // counted.
    const int counted = (delta_t >= 0.001);
    const double result = counted ? A + b_s * delta_t : A;

    if (!stream)
        return result;

    if (detail >= 2) {
        Print_List_Text(stream, "%sAnordnung von zusätzlichen Stegblechen", LINE_LEAD);
        Print_List_Text(stream, ":\n");
        // The indent is a setting that outlasts this call, so it is saved here and put back after
        // the block. A return inserted in between would leave later print lines shifted.
        const double indent = Get_Paragraph_Indent();
        Set_Paragraph_Indent(indent + 0.3);
        if (!e2025 || contact) {
            Print_List_Text(stream, e2025 ? "%sStegblech an den Stützensteg geschweißt (Kontakt)"
                                          : "%sStegblech an den Stützensteg geschweißt",
                            LINE_LEAD);
            // The text explains what has already happened: delta_t holds one plate thickness
            // whatever the number of plates.
            if (n_s != 1)
                Print_List_Text(stream, ", nur ein Stegblech wird berücksichtigt %s", Warning_Mark_Markup());
            Print_List_Text(stream, "\n");
            if (t > t_wc + 0.1)
                Print_List_Text(stream,
                                "%sStegblechdicke t╬\\s╬r > t╬\\wc╬r  " G_ARROW "  t╬\\s╬r = t╬\\wc╬r = %.1lf mm\n",
                                LINE_LEAD, t_wc);
            if (e2025)
                Print_List_Text(stream, "%sVerstärkung " G_DELTA "t╬\\s╬r = t╬\\s╬r = %.1lf mm\n", LINE_LEAD,
                                delta_t);
        } else {
            Print_List_Text(stream, "%sStegblech an Flansche und Steifen geschweißt (kein Kontakt)", LINE_LEAD);
            // The order mirrors the choice of delta_t: a single plate is named first, then missing
            // stiffeners. The pair with stiffeners is the one case here that counts, and more than
            // two plates fall through to the last branch.
            if (n_s == 1) {
                Print_List_Text(stream, ", 2 Stegbleche erforderlich %s", Warning_Mark_Markup());
                Print_List_Text(stream, "\n");
                _Print_Plate_Not_Counted(stream);
            } else if (!stiffeners) {
                Print_List_Text(stream, "  " G_ARROW " Stegsteifen erforderlich");
                Print_List_Text(stream, "\n");
                _Print_Plate_Not_Counted(stream);
            } else if (n_s == 2) {
                Print_List_Text(stream, "\n");
                Print_List_Text(stream, "%sVerstärkung " G_DELTA "t╬\\s╬r = 2%st╬\\s╬r = %.1lf mm\n", LINE_LEAD,
                                MULTIPLY_SIGN, delta_t);
            } else {
                Print_List_Text(stream, "\n");
                _Print_Plate_Not_Counted(stream);
            }
        }
        Set_Paragraph_Indent(indent);
        if (!counted) {
            Print_List_Text(stream, "%s%sfläche A╬\\%s╬r = %.2lf cm²\n", LINE_LEAD, word, index, A * 0.01);
        } else {
            // The prime marks the area before the plates, so that the sum printed below can name
            // both areas.
            Print_List_Text(stream, "%s%sfläche ohne Verstärkung A╬\\%s╬r' = %.2lf cm²\n", LINE_LEAD, word, index,
                            A * 0.01);
            Print_List_Text(stream,
                            "%sVergrößerung der %sfläche um " G_DELTA "A╬\\%s╬r = b╬\\s╬r%s" G_DELTA "t╬\\s╬r = %.2lf cm²,  b╬\\s╬r = %.1lf mm\n",
                            LINE_LEAD, word, index, MULTIPLY_SIGN, b_s * delta_t * 0.01, b_s);
            Print_List_Text(stream, "%s%sfläche mit Verstärkung A╬\\%s╬r", LINE_LEAD, word, index);
            Print_List_Text(stream, " = A╬\\%s╬r'+" G_DELTA "A╬\\%s╬r", index, index);
            Print_List_Text(stream, " = %.2lf cm²\n", result * 0.01);
        }
        return result;
    }

    // Reached below detail 2. A plate that is not counted is mentioned even at detail 0, because
    // the resistance is then computed without something the user entered; the enlarged area waits
    // for detail 1.
    if (e2025 && !contact && !counted)
        _Print_Plate_Not_Counted(stream);
    else if (detail == 1 && counted) {
        Print_List_Text(stream, "%s%sfläche mit Verstärkung A╬\\%s╬r", LINE_LEAD, word, index);
        Print_List_Text(stream, " = %.2lf cm²\n", result * 0.01);
    }
    return result;
}

// Returns a copy of the plate with the width the edition computes with, so the width entered stays
// in the caller's record.
SteelPlate Web_Plate_In_Use(const SteelPlate* plate, double b_s)
{
    SteelPlate in_use = *plate;
    in_use.b = b_s;
    return in_use;
}

// Derives the working plate and throat without printing, leaving the reasons in notes for a later
// message. The steps depend on each other: the thickness must be settled first, since the throat
// and the material values are taken for it.
void Web_Plate_Derive(const SteelPlate* stored, double stored_a_s, const SteelMaterial* column, double t_wc,
                      double d_c, SteelPlate* used, double* used_a_s, WebPlateNotes* notes)
{
    // used is overwritten at once, and the messages later compare it with stored; with one record
    // for both the entered values would be lost.
    assert(stored != used);
    WebPlateNotes n = {};
    *used = *stored;
    *used_a_s = stored_a_s;
    // The plate computes with the column's steel, whatever material its own record holds.
    Copy_Steel_Material(column, &used->material);
    if (!Web_Plate_Size_Given(used->t)) {
        used->t = t_wc;
        n.t_from_web = 1;
    }
    if (!Web_Plate_Size_Given(used->b)) {
        used->b = d_c;
        n.b_from_web = 1;
    }
    // Judged against the thickness in use. With no thickness entered and a 10 mm web, the throat
    // is compared with 10 and not with the stored 0.
    n.a_butt = Weld_Throat_Beyond_Part(stored_a_s, used->t);
    *used_a_s = Weld_Throat_In_Use(stored_a_s, used->t);
    /* the plate's material values for its own thickness */
    Check_Steel_Material(&used->material, used->t, nullptr, 0, "");
    // The notes are collected locally, so a caller that needs no reasons may pass null.
    if (notes)
        *notes = n;
}

// Reports a stored size the computation replaces, as a condition on its input field. rule is
// inserted between the symbol and the working value to show where that value comes from; an empty
// text leaves the bare number.
void Check_Value_In_Use(PrintStream* s, int msgbox, long field, const char* label, const char* symbol,
                        double stored, const char* rule, double used)
{
    // Differences below 0.0005 mm are taken as rounding, so an unchanged size causes no message.
    if (std::fabs(stored - used) < 0.0005)
        return;
    char text[32];
    Input_Condition(s, msgbox, field, label, "%s = %s mm: gerechnet mit %s%s = %.1lf mm", symbol,
                    Stored_Value_Text(text, sizeof text, stored), symbol, rule, used);
}

void Check_Profile_Flanges_In_Use(PrintStream* s, int msgbox, long field, const char* lead,
                                  const ProfileRecord* stored)
{
    if (!stored)
        return;
    // The profile is computed on a copy without a stream: the flange thicknesses it would use
    // become visible while the stored record keeps what was entered.
    ProfileRecord computed = *stored;
    Profile_Compute(&computed, nullptr, 0, "");
    // Ties a thickness member to its own symbol and to that of the opposite flange, so one loop
    // serves both directions.
    struct Flange {
        double ProfileRecord::*t;
        const char* symbol;
        const char* other;
    };
    static const Flange FLANGES[] = {
        {&ProfileRecord::t_fo, "t╬\\fo╬r", "t╬\\fu╬r"},
        {&ProfileRecord::t_fu, "t╬\\fu╬r", "t╬\\fo╬r"},
    };
    for (const Flange& f : FLANGES) {
        // Example: with t_fo = 15 and t_fu = 0 entered and the profile computing t_fu = 15, the
        // second pass reports t_fu = t_fo = 15; the first finds 15 on both sides and stays silent.
        const double kept = stored->*f.t, used = computed.*f.t;
        /* only a flange the profile widened to the other's thickness; a
           flange the section has not (a T, an angle) is 0 in both */
        if (!(used > kept + 0.0005))
            continue;
        char text[32];
        // A field number is the number of the record plus the byte offset of the member. NO_FIELD
        // has to be kept as it is, since adding an offset would turn it into the number of some
        // field.
        const long at = field == NO_FIELD ? NO_FIELD : field + (long)((const char*)&(stored->*f.t) - (const char*)stored);
        Input_Condition(s, msgbox, at, lead, "%s = %s mm: gerechnet mit %s = %s = %.1lf mm", f.symbol,
                        Stored_Value_Text(text, sizeof text, kept), f.symbol, f.other, used);
    }
}

// Turns the notes of Web_Plate_Derive into messages, so it has to be called after it with the same
// plate, web thickness and depth.
void Print_Web_Plate_Working_Values(PrintStream* s, int msgbox, long field, const SteelPlate* stored,
                                    double stored_a_s, const SteelPlate* used, double used_a_s, double t_wc,
                                    double d_c, const WebPlateNotes* notes)
{
    const long t_field = field == NO_FIELD ? NO_FIELD : field + (long)offsetof(SteelPlate, t);
    const long b_field = field == NO_FIELD ? NO_FIELD : field + (long)offsetof(SteelPlate, b);
    char text[32];
    // If the web thickness is itself below the minimum size, the substitute is no usable value and
    // announcing it would mislead; the same holds for d_c below.
    if (notes->t_from_web && !(t_wc < PLATE_MIN_SIZE))
        Input_Condition(s, msgbox, t_field, "Stegblech: ", "t╬\\s╬r = %s mm: gerechnet mit t╬\\s╬r = t╬\\wc╬r = %.1lf mm",
                        Stored_Value_Text(text, sizeof text, stored->t), t_wc);
    if (notes->b_from_web && !(d_c < PLATE_MIN_SIZE))
        Input_Condition(s, msgbox, b_field, "Stegblech: ", "b╬\\s╬r = %s mm: gerechnet mit b╬\\s╬r = d╬\\c╬r = %.1lf mm",
                        Stored_Value_Text(text, sizeof text, stored->b), d_c);
    // The throat limited to the plate thickness goes to the print list without a message box, as
    // Print_Value_In_Use takes none.
    if (notes->a_butt)
        Print_Value_In_Use(s, "Stegblech: ", "a╬\\s╬r", stored_a_s, " = t╬\\s╬r", used->t, "mm");
    (void)used_a_s;
}

// Tests the plate as it is computed with: the width is replaced by b_s and the material by the
// column's before either check runs. Returns 1 if one of them refuses.
int Check_Web_Plate_In_Use(const SteelPlate* used, double b_s, double a_s, const SteelMaterial* column,
                           double t_wc, double d_c, double h_wc, int mask, PrintStream* s, int detail, int msgbox,
                           long field)
{
    SteelPlate plate = Web_Plate_In_Use(used, b_s);
    Copy_Steel_Material(column, &plate.material);
    int error = 0;
    if (Check_Steel_Plate(&plate, s, msgbox, mask, "Stegblech: ", field))
        error = 1;
    // Runs even after a failed plate check, so the user gets the messages of both in one pass.
    if (Check_Web_Plate_Dimensions(&plate, a_s, t_wc, d_c, h_wc, column, s, detail, msgbox, field))
        error = 1;
    return error;
}

// Length of a stiffener after the cut-out at the far flange. With h_wc = 262 and cut = 30, a
// length of 262 stays 262, 250 becomes 232 and 200 stays 200.
double Stiffener_Length_In_Use(double l, double h_wc, double cut)
{
    // Full depth has to be tested first: the next condition is true for it as well and would
    // shorten the stiffener by the cut.
    if (l > h_wc - 0.001)
        return h_wc;
    if (l > h_wc - cut)
        return h_wc - cut;
    return l;
}

void Print_Web_Plate_Width_In_Use(PrintStream* s, double b_stored, double b_used, double d_c, double h_wc)
{
    // A width that the edition takes over unchanged needs no line; a null stream is accepted.
    if (!s || std::fabs(b_stored - b_used) < 0.001)
        return;
    /* the width entered on its side of every bound the editions read it
       against (196.011 beside d_c + 0.01 = 196.01 as "196.011", never
       "196.0", a width the edition takes) */
    const double bounds[] = {d_c - 0.01, d_c, d_c + 0.01, h_wc - 0.01, h_wc};
    char stored[40];
    Print_Working_Value(s, "Stegblechbreite b╬\\s╬r = %s mm ist in dieser Ausgabe nicht vorgesehen",
                        "b╬\\s╬r = %.1lf mm",
                        Bound_Side_Text(stored, sizeof stored, b_stored, 1, bounds, (int)(sizeof bounds / sizeof *bounds)),
                        b_used);
}

// Counterpart of Check_Value_In_Use for values that belong in the print list alone: no field and
// no message box, but a unit of the caller's choice.
void Print_Value_In_Use(PrintStream* s, const char* label, const char* symbol, double stored, const char* rule,
                        double used, const char* unit)
{
    if (!s || std::fabs(stored - used) < 0.0005)
        return;
    Print_Working_Value(s, "%s%s = %.1lf %s", "%s%s = %.1lf %s", label, symbol, stored, unit, symbol, rule, used,
                        unit);
}

/* EN 1993-1-8 6.2.6.1 (6)-(13): dimensions of a supplementary web plate.
   A missed rule is a condition noted under the size it is about, the
   width beyond h_wc the one refusal; a met rule is written from detail 1. */
int Check_Web_Plate_Dimensions(const SteelPlate* plate, double a_s, double t_wc, double d_c, double h_wc,
                               const SteelMaterial* column, PrintStream* stream, int detail, int msgbox, long field)
{
    if (!plate)
        return 0;
    const int e2025 = (ACTIVE_EDITION == EDITION_2025);
    const double b_s = plate->b;
    const double t_s = plate->t;
    // The rules use the column's yield strength if a column material is given, otherwise that of
    // the plate itself.
    const double f_y_ref = column ? column->f_y : plate->material.f_y;
    const double eps = Compute_Epsilon(f_y_ref, 0.0, nullptr);
    const long t_field = field == NO_FIELD ? NO_FIELD : field + (long)offsetof(SteelPlate, t);
    const long b_field = field == NO_FIELD ? NO_FIELD : field + (long)offsetof(SteelPlate, b);
    // From detail 1 rules that are met are written too; at detail 0 the list holds the missed
    // ones.
    const int held = detail >= 1;
    int result = 0;

    /* Thickness of the plate against the web. */
    if (t_s > 0.1 && (!e2025 || b_s < d_c + 0.05)) {
        // A plate up to 0.05 mm thinner than the web still passes: against a 10 mm web 9.96 is
        // met, 9.94 is noted. In the 2025 edition the comparison is made for plates up to about
        // the width d_c.
        Input_Rule(stream, msgbox, t_field, "", INPUT_CONDITION, t_s < t_wc - 0.05, held,
                   "Stegblechdicke t╬\\s╬r = %.1lf mm %s Stegdicke t╬\\wc╬r = %.1lf mm", t_s,
                   Relation_Sign_LE((float)t_s, (float)t_wc), t_wc);
    } else if (t_s <= 0.1 && stream && detail >= 1) {
        Print_List_Text(stream, "%sStegblechdicke t╬\\s╬r = Stegdicke t╬\\wc╬r = %.1lf mm\n", LINE_LEAD, t_wc);
    }

    /* Slenderness of the plate (2025): t_s >= h_wc / (40 eps). */
    if (e2025 && t_s > 0.1 && eps > 0.001 && h_wc > 0.05) {
        // Example: h_wc = 262 and eps = 0.81 give 262 / 32.4 = 8.09 mm.
        const double limit = h_wc / (40.0 * eps);
        // Within the tolerance the limit is shown in place of the thickness. Otherwise 8.06 beside
        // 8.09 would print a sign that contradicts a rule accepted as met.
        const double shown = (std::fabs(t_s - limit) <= 0.05) ? limit : t_s;
        Input_Rule(stream, msgbox, t_field, "", INPUT_CONDITION, t_s < limit - 0.05, held,
                   "Stegblechdicke t╬\\s╬r = %.1lf mm  %s  h╬\\wc╬r/(40%s" G_EPS ") = %.2lf mm,  h╬\\wc╬r = %.1lf mm,  " G_EPS
                   " = %.2lf",
                   shown, Relation_Sign_LE((float)shown, (float)limit), MULTIPLY_SIGN, limit, h_wc, eps);
    }

    /* Width reaching the root radii (2025). */
    if (e2025 && b_s > 0.1 && d_c > 0.05)
        Input_Rule(stream, msgbox, b_field, "", INPUT_CONDITION, b_s < d_c - 0.05, held,
                   "Stegblechbreite b╬\\s╬r = %.1lf mm  %s  d╬\\c╬r = %.1lf mm", b_s,
                   Relation_Sign_LE((float)b_s, (float)d_c), d_c);

    /* Width against thickness (2010): b_s <= 40 eps t_s. A plate without a
       thickness of its own has the web's (t_s = t_wc, as the area increase
       counts it). */
    if (!e2025 && b_s > 0.1) {
        const double t = (t_s <= 0.1) ? t_wc : t_s;
        // Example: t = 8 and eps = 0.81 allow a width of 259.2 mm.
        const double limit = 40.0 * eps * t;
        /* within the tolerance above the bound the rule is met, and its
           line at detail 1 already carries the condition's colour */
        const int in_tolerance = b_s > limit + 0.001 && b_s <= limit + 0.05;
        // In the tolerance band the rule's own line is switched off, because the block below
        // writes it with the condition's colour; otherwise it would appear twice.
        Input_Rule(stream, msgbox, b_field, "", INPUT_CONDITION, b_s > limit + 0.05, held && !in_tolerance,
                   "Stegblechbreite b╬\\s╬r = %.1lf mm %s 40%s" G_EPS "%st╬\\s╬r = %.2lf mm,  " G_EPS " = %.2lf", b_s,
                   Relation_Sign_GE((float)b_s, (float)limit), MULTIPLY_SIGN, MULTIPLY_SIGN, limit, eps);
        if (in_tolerance && held && stream)
            Print_List_Text(stream, "%sStegblechbreite b╬\\s╬r = %.1lf mm %s 40%s" G_EPS "%st╬\\s╬r = %.2lf mm,  " G_EPS
                            " = %.2lf  %s\n",
                            LINE_LEAD, b_s, Relation_Sign_GE((float)b_s, (float)limit), MULTIPLY_SIGN, MULTIPLY_SIGN,
                            limit, eps, EC3_Condition_Markup());
    }

    /* Width limit h_wc: the only rule that refuses the plate. */
    if (b_s > 0.1 && (!e2025 || h_wc > 0.05))
        result |= Input_Rule(stream, msgbox, b_field, "", INPUT_REFUSAL, b_s > h_wc + 0.05, held,
                             "Stegblechbreite b╬\\s╬r = %.1lf mm  %s  h╬\\wc╬r = %.1lf mm", b_s,
                             Relation_Sign_GE((float)b_s, (float)h_wc), h_wc);

    /* Width against the welds (2010): b_s >= d_c - 2 sqrt(2) a_s; without a
       weld throat and at detail 0 the width against d_c alone, said only
       when it is missed. */
    if (!e2025 && b_s > 0.1 && (a_s > 0.001 || detail >= 1)) {
        // The welds may fill the gap beside the plate: d_c = 208 and a_s = 5 give 208 - 14.1 =
        // 193.9 mm. With a_s = 0 the limit is d_c itself.
        const double limit = d_c - 2.0 * std::sqrt(2.0) * a_s;
        Input_Rule(stream, msgbox, b_field, "", INPUT_CONDITION, b_s < limit - 0.05, held,
                   "Stegblechbreite b╬\\s╬r = %.1lf mm %s d╬\\c╬r-2%sa╬\\s╬r%s2╬/1/2╬r = %.1lf mm", b_s,
                   Relation_Sign_LE((float)b_s, (float)limit), MULTIPLY_SIGN, MULTIPLY_SIGN, limit);
    } else if (!e2025 && b_s > 0.1) {
        Input_Rule(stream, msgbox, b_field, "", INPUT_CONDITION, b_s < d_c - 0.05, 0,
                   "Stegblechbreite b╬\\s╬r = %.1lf mm %s Stützensteghöhe zwischen den Ausrundungen d╬\\c╬r = %.1lf mm",
                   b_s, Relation_Sign_LE((float)b_s, (float)d_c), d_c);
    }

    /* Steel strength of the plate not below the column's. */
    {
        // Without a column material the plate is compared with itself, so the rule counts as met.
        const SteelMaterial* ref = column ? column : &plate->material;
        // A shortfall of 0.1 N/mm² in either the yield or the tensile strength misses the rule.
        // The 1e-9 keeps a difference of exactly 0.1 from slipping through by floating-point
        // rounding.
        const int met = !(ref->f_y - plate->material.f_y >= 0.1 - 1e-9 || ref->f_u - plate->material.f_u >= 0.1 - 1e-9);
        Input_Rule(stream, msgbox, field, "", INPUT_CONDITION, !met, held,
                   "Stahlfestigkeit Stegblech %s Stahlfestigkeit Stützenprofil", met ? G_GE : "<");
    }
    return result;
}

// Reports how the stiffener values in use differ from the stored ones. It takes both records after
// the working values have been derived and changes neither.
void Check_Stiffener_Values_In_Use(PrintStream* stream, int msgbox, long field, const SteelPlate* stored,
                                   const SteelPlate* used, int c_st_not_given, double stored_c_st, double used_c_st,
                                   int length_given, double h_wc)
{
    char text[32];
    if (c_st_not_given)
        Print_Working_Value(stream, "Stegsteifen: c╬\\st╬r = %s mm", "c╬\\st╬r = 1.5%ss╬\\c╬r = %.1lf mm",
                            Stored_Value_Text(text, sizeof text, stored_c_st), MULTIPLY_SIGN, used_c_st);
    const long l_field = field + (long)offsetof(SteelPlate, l);
    // Covers a length that was clamped, for example by Stiffener_Length_In_Use; with equal lengths
    // nothing is said.
    Check_Value_In_Use(stream, msgbox, l_field, "Stegsteifen: ", "l╬\\st╬r", stored->l, "", used->l);
    // A stored length that does not count as given is replaced by the full web height and must be
    // announced. A stored 0 is the regular entry for full depth and passes without a message.
    if (stored->l != 0.0 && !length_given)
        Input_Condition(stream, msgbox, l_field, "Stegsteifen: ",
                        "l╬\\st╬r = %s mm: gerechnet mit l╬\\st╬r = h╬\\wc╬r = %.1lf mm",
                        Stored_Value_Text(text, sizeof text, stored->l), h_wc);
}
