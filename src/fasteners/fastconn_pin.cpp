/* Pin connection check, EN 1993-1-8, 3.13: shear, bearing, bending and
   tension of the pin with their combinations (3.13.2), and for a replaceable
   pin the serviceability checks of Table 3.10. The 2010 edition runs the
   sequence once, the 2025 edition once for each of its four load
   situations; the governing situation is the one where U_max was reached. */
#include "fasteners/fastconn.h"
#include "fasteners/fastconn_text.h"
#include "platform/print_symbols.h"

/* The lines of one check step. E and R are scaled by `scale` for printing
   (forces and moments to kN and kNm; the contact stress unscaled). */
struct PinStepFormats {
    // Takes the line lead, E, the relation sign, R, U and a second sign, in this order. It has no
    // line break because _Check_Step prints the verdict and the newline separately.
    const char* compare;
    const char* zero_R;
    const char* error;
    const char* resistance;
    const char* zero_E;      /* detail 0, E absent; null: none */
    double scale;
    // Set in c->status only when the resistance calculation reports an error. A utilisation above
    // 1 sets no bit; it shows in the printed verdict and in U_max.
    unsigned int bits;
};

static const PinStepFormats STEP_SHEAR = {
    "%sF╬\\v,Ed╬r = %.1lf kN  %s  F╬\\v,Rd╬r = %.2lf kN  " G_ARROW "  U = %.3lf  %s  1",
    "%sF╬\\v,Rd╬r = 0  " G_ARROW "  Nachweis wird nicht geführt %s\n",
    "%s╬HFehler╬r: F╬\\v,Rd╬r < 0 %s\n",
    "%sF╬\\v,Rd╬r = %.2lf kN\n",
    "%sScherkraft%s F╬\\v,Ed╬r = 0\n",
    0.001, FC_STATUS_ERROR | FC_STATUS_SHEAR
};
static const PinStepFormats STEP_BEARING_1 = {
    "%sF╬\\b,Ed╬r = %.1lf kN  %s  F╬\\b,Rd╬r = %.2lf kN  " G_ARROW "  U = %.3lf  %s  1",
    "%sF╬\\b,Rd╬r = 0  " G_ARROW "  Nachweis wird nicht geführt %s\n",
    "%s╬HFehler╬r: F╬\\b,Rd╬r < 0 %s\n",
    "%sF╬\\b,Rd╬r = %.2lf kN\n",
    "%sScherkraft%s F╬\\b,Ed╬r = 0\n",
    0.001, FC_STATUS_ERROR | FC_STATUS_BEARING
};
// Copies its first four texts from STEP_BEARING_1 and so must stay below it: objects of one source
// file are initialised in the order of their definition. Only the text for an absent force
// differs.
static const PinStepFormats STEP_BEARING_2 = {
    STEP_BEARING_1.compare, STEP_BEARING_1.zero_R, STEP_BEARING_1.error, STEP_BEARING_1.resistance,
    "%sF╬\\b,Ed╬r = 0\n",
    0.001, FC_STATUS_ERROR | FC_STATUS_BEARING
};
static const PinStepFormats STEP_BEARING_SLS_1 = {
    "%sF╬\\b,Ed,ser╬r = %.1lf kN  %s  F╬\\b,Rd,ser╬r = %.2lf kN  " G_ARROW "  U = %.3lf  %s  1",
    "%sF╬\\b,Rd,ser╬r = 0  " G_ARROW "  Nachweis wird nicht geführt %s\n",
    "%s╬HFehler╬r: F╬\\b,Rd,ser╬r < 0 %s\n",
    "%sF╬\\b,Rd,ser╬r = %.2lf kN\n",
    "%sScherkraft%s F╬\\b,Ed,ser╬r = 0\n",
    0.001, FC_STATUS_ERROR | FC_STATUS_BEARING
};
static const PinStepFormats STEP_BEARING_SLS_2 = {
    STEP_BEARING_SLS_1.compare, STEP_BEARING_SLS_1.zero_R, STEP_BEARING_SLS_1.error, STEP_BEARING_SLS_1.resistance,
    "%sF╬\\b,Ed,ser╬r = 0\n",
    0.001, FC_STATUS_ERROR | FC_STATUS_BEARING
};
// The contact step is called without the presence test, so its null text for an absent E is not
// reached. The scale is 1.0 because the stress is already in N/mm².
static const PinStepFormats STEP_CONTACT = {
    "%s" G_SIGMA "╬\\h,Ed╬r = %.1lf N/mm²  %s  f╬\\h,Rd╬r = %.2lf N/mm²  " G_ARROW "  U = %.3lf  %s  1",
    "%sf╬\\h,Rd╬r = 0  " G_ARROW "  Nachweis wird nicht geführt %s\n",
    "%s╬HFehler╬r: f╬\\h,Rd╬r < 0 %s\n",
    "%sf╬\\h,Rd╬r = %.2lf N/mm²\n",
    nullptr,
    1.0, FC_STATUS_ERROR | FC_STATUS_BEARING
};
static const PinStepFormats STEP_BENDING = {
    "%sM╬\\Ed╬r = %.2lf kNm  %s  M╬\\Rd╬r = %.3lf kNm  " G_ARROW "  U = %.3lf  %s  1",
    "%sM╬\\Rd╬r = 0  " G_ARROW "  Nachweis wird nicht geführt %s\n",
    "%s╬HFehler╬r: M╬\\Rd╬r < 0 %s\n",
    "%sM╬\\Rd╬r = %.3lf kNm\n",
    "%sM╬\\Ed╬r = 0\n",
    0.001, FC_STATUS_ERROR | FC_STATUS_PIN
};
static const PinStepFormats STEP_BENDING_SLS = {
    "%sM╬\\Ed,ser╬r = %.2lf kNm  %s  M╬\\Rd,ser╬r = %.3lf kNm  " G_ARROW "  U = %.3lf  %s  1",
    "%sM╬\\Rd,ser╬r = 0  " G_ARROW "  Nachweis wird nicht geführt %s\n",
    "%s╬HFehler╬r: M╬\\Rd,ser╬r < 0 %s\n",
    "%sM╬\\Rd,ser╬r = %.3lf kNm\n",
    "%sM╬\\Ed,ser╬r = 0\n",
    0.001, FC_STATUS_ERROR | FC_STATUS_PIN
};
// The null text for an absent force is not reached: _Pass calls this step only for F_t_Ed above
// 0.1, which always passes the 0.001 presence test.
static const PinStepFormats STEP_TENSION = {
    "%sF╬\\t,Ed╬r = %.2lf kN  %s  F╬\\t,Rd╬r = %.3lf kN  " G_ARROW "  U = %.3lf  %s  1",
    "%sF╬\\t,Rd╬r = 0  " G_ARROW "  Nachweis wird nicht geführt %s\n",
    "%s╬HFehler╬r: F╬\\t,Rd╬r < 0 %s\n",
    "%sF╬\\t,Rd╬r = %.3lf kN\n",
    nullptr,
    0.001, FC_STATUS_ERROR | FC_STATUS_PIN
};

// Selects the branch in _Compute. RES_TENSION has no case label of its own there and falls to the
// default, so a new value without a case would silently calculate the tension resistance.
enum { RES_SHEAR, RES_BEARING, RES_BEARING_SLS, RES_CONTACT, RES_BENDING, RES_BENDING_SLS, RES_TENSION };

// State of one Check_Pin_Connection call, passed by reference through the steps. Results go into
// c; only the current pass and the governing pass are kept here.
struct PinPass {
    FastenerConnection* c;
    PrintStream* stream;
    int detail;
    // Counts from 0. It indexes SITUATION_TEXTS and is handed to Calc_Pin_Moment_And_Shear to
    // choose the load situation.
    int pass;
    // Stays -1 until a step of this call actually raises U_max.
    int governing;
};

// Each +0.3 needs a matching -0.3 under the same stream and detail, otherwise the paragraph indent
// stays shifted for all later output.
static void _Indent(PrintStream* stream, int detail, double delta)
{
    if (stream && detail >= 2)
        Set_Paragraph_Indent(Get_Paragraph_Indent() + delta);
}

// The format must take three strings: the line lead, the heading markup and the closing colon. At
// detail 0 it returns before the indent; _Section_End stays balanced because _Indent does nothing
// below detail 2.
static void _Section_Start(const PinPass& p, const char* format)
{
    if (!p.stream || p.detail <= 0)
        return;
    if (p.detail >= 2)
        Print_List_Text(p.stream, format, LINE_LEAD, "╬H", "");
    else
        Print_List_Text(p.stream, format, LINE_LEAD, "", ":");
    _Indent(p.stream, p.detail, 0.3);
}

static void _Section_End(const PinPass& p) { _Indent(p.stream, p.detail, -0.3); }

// The strict comparison leaves the governing situation with the earliest pass when a later one
// reaches the same U. The second condition keeps an error final: once U_max is -1.0, a later U of
// 0.8 would be larger but must not replace it. U_max is not reset here, so the value the caller
// brings in counts as well.
static void _Raise_U_max(PinPass& p, double U)
{
    if (U > p.c->U_max && p.c->U_max > -0.1) {
        p.c->U_max = U;
        p.governing = p.pass;
    }
}

/* Computes the resistance of a step; non-0 when it is in error. */
static int _Compute(PinPass& p, int which, int eye_bar, double* R)
{
    FastenerConnection* c = p.c;
    int err = 0;
    // The functions called here leave their results in c, and R is a copy of the matching field.
    // The combinations in _Pass later read F_v_Rd, M_Rd and F_t_Rd from c again. Where eye_bar
    // matters, 2 selects the second set of fields and any other value the first.
    switch (which) {
    case RES_SHEAR:
        err = Calc_Shear_Resistance(c, p.stream, p.detail);
        *R = c->F_v_Rd;
        break;
    case RES_BEARING:
        err = Calc_Bearing_Resistance(c, p.stream, p.detail, eye_bar);
        *R = eye_bar == 2 ? c->F_b_Rd_2 : c->F_b_Rd_1;
        break;
    case RES_BEARING_SLS:
        err = Calc_Pin_Bearing_Resistance_SLS(c, p.stream, p.detail, eye_bar);
        *R = eye_bar == 2 ? c->F_b_Rd_ser_2 : c->F_b_Rd_ser_1;
        break;
    case RES_CONTACT:
        err = Calc_Pin_Allowable_Bearing_Stress(c, p.stream, p.detail, eye_bar);
        *R = eye_bar == 2 ? c->f_h_Rd_2 : c->f_h_Rd_1;
        break;
    case RES_BENDING:
        err = Calc_Pin_Bending_Resistance(c, p.stream, p.detail);
        *R = c->M_Rd;
        break;
    case RES_BENDING_SLS:
        err = Calc_Pin_Bending_Resistance_SLS(c, p.stream, p.detail);
        *R = c->M_Rd_ser;
        break;
    default:
        err = Calc_Fastener_Tension_Resistance(c, p.stream, p.detail);
        *R = c->F_t_Rd;
        break;
    }
    return err;
}

/* One single check: E against the resistance R of the step. With the flag
   `no_compare` the resistance is formed and printed, but not compared. */
static void _Check_Step(PinPass& p, const PinStepFormats& fm, int which, int eye_bar, double E, int presence_test,
                        int no_compare)
{
    FastenerConnection* c = p.c;
    PrintStream* stream = p.stream;
    // An absent force ends the step before the resistance is formed. Without given forces the step
    // must go on, since the resistance is then the whole result. The negated comparison also
    // treats a NaN as absent.
    if (presence_test && !(E > 0.001) && c->forces_given) {
        if (stream && p.detail <= 0 && fm.zero_E)
            Print_List_Text(stream, fm.zero_E, LINE_LEAD, "");
        return;
    }
    double R = 0.0;
    if (_Compute(p, which, eye_bar, &R)) {
        c->status |= fm.bits;
        if (c->forces_given) {
            if (stream)
                Print_List_Text(stream, fm.error, LINE_LEAD, Error_Mark_Markup());
            // -1.0 marks the failure for the rest of the call, as _Raise_U_max no longer changes
            // it. Without given forces only the status bits report the error.
            c->U_max = -1.0;
        }
        return;
    }
    if (!c->forces_given) {
        if (stream && p.detail <= 0)
            Print_List_Text(stream, fm.resistance, LINE_LEAD, R * fm.scale);
        return;
    }
    if (no_compare)
        return;
    // Guards the division below. A zero resistance gives a warning line but no utilisation, so
    // neither U_max nor the status changes.
    if (R < 0.001) {
        if (stream)
            Print_List_Text(stream, fm.zero_R, LINE_LEAD, Warning_Mark_Markup());
        return;
    }
    // For E = 80000 N and R = 100000 N the ratio is 0.8, while the line shows 80.0 kN and 100.00
    // kN. The first sign compares the unrounded E and R; the verdict and U_max use the value
    // returned by FC_Utilisation.
    const double U = FC_Utilisation(E / R);
    if (stream) {
        Print_List_Text(stream, fm.compare, LINE_LEAD, E * fm.scale, Relation_Sign_LE((float)E, (float)R),
                        R * fm.scale, U, Relation_Sign_LE((float)U, 1.0f));
        Print_List_Text(stream, "  %s\n", U <= 1.0 ? Ok_Markup() : Not_Ok_Markup());
    }
    _Raise_U_max(p, U);
}

/* A combination value below -0.001 is an error of the whole call. */
static int _Combination_Error(PinPass& p, double U)
{
    // Tiny negative values from rounding pass. A NaN fails this comparison and therefore takes the
    // error path too.
    if (U >= -0.001)
        return 0;
    if (p.stream)
        Print_List_Text(p.stream, "%s╬HFehler╬r: Ausnutzung U < 0 %s\n", LINE_LEAD, Error_Mark_Markup());
    p.c->status |= FC_STATUS_ERROR;
    p.c->U_max = -1.0;
    return 1;
}

// Checks one eye bar against the pin: bearing first, then for a replaceable pin the service
// bearing and the contact stress. The pass index is not used for the forces, so a bearing
// utilisation that merely repeats in a later pass leaves the governing situation unchanged.
static void _Bearing_Of_Eye_Bar(PinPass& p, int eye_bar)
{
    FastenerConnection* c = p.c;
    PrintStream* stream = p.stream;
    const int detail = p.detail;
    const int second = eye_bar == 2;
    if (stream) {
        if (!second)
            Print_List_Text(stream, "%s╬_Augenstab 1 und Bolzen\n", LINE_LEAD);
        else {
            Print_List_Text(stream, "%s╬_Augenstab 2 und Bolzen╬r", LINE_LEAD);
            Print_List_Text(stream, "\n");
        }
    }
    _Indent(stream, detail, 0.3);

    double F_b_Ed;
    if (!second) {
        // Eye bar 1 takes the whole pin force, without the factor k_v that _Pass applies to the
        // shear planes.
        F_b_Ed = c->F_v_Ed;
        if (FC_Text(stream, detail))
            Print_List_Text(stream, "%sScherkraft%s F╬\\b,Ed╬r = F╬\\Ed╬r = %.2lf kN\n", LINE_LEAD, FC_Suffix(detail),
                            F_b_Ed * 0.001);
    } else {
        F_b_Ed = Calc_Eye_Bar_2_Bearing_Force(c, 0, stream, detail);
    }
    _Check_Step(p, second ? STEP_BEARING_2 : STEP_BEARING_1, RES_BEARING, eye_bar, F_b_Ed, 1, 0);

    if (c->fastener.replaceable_pin) {
        double F_ser;
        if (!second) {
            F_ser = c->F_v_Ed_ser;
            if (FC_Text(stream, detail))
                Print_List_Text(stream, "%sScherkraft%s F╬\\b,Ed,ser╬r = F╬\\Ed,ser╬r = %.2lf kN\n", LINE_LEAD,
                                FC_Suffix(detail), F_ser * 0.001);
        } else {
            F_ser = Calc_Eye_Bar_2_Bearing_Force(c, 1, stream, detail);
        }
        _Check_Step(p, second ? STEP_BEARING_SLS_2 : STEP_BEARING_SLS_1, RES_BEARING_SLS, eye_bar, F_ser, 1, 0);

        int stress_error = 0;
        double sigma = 0.0;
        // The stress needs a force. Without one sigma stays 0 and _Check_Step ends after the
        // resistance, before any comparison.
        if (c->forces_given) {
            if (Calc_Pin_Bearing_Stress(c, stream, detail, eye_bar)) {
                stress_error = 1;
                if (stream)
                    Print_List_Text(stream, "%s╬HFehler╬r: " G_SIGMA "╬\\h,Ed╬r < 0 %s\n", LINE_LEAD, Error_Mark_Markup());
                c->status |= FC_STATUS_ERROR | FC_STATUS_BEARING;
            }
            sigma = second ? c->sigma_h_Ed_2 : c->sigma_h_Ed_1;
        }
        /* after a failed contact stress no comparison with a negative
           stress is printed */
        _Check_Step(p, STEP_CONTACT, RES_CONTACT, eye_bar, sigma, 0, stress_error);
    }
    _Indent(stream, detail, -0.3);
}

// Indexed by the pass, so its length must match the four passes of the 2025 edition in
// Check_Pin_Connection.
static const char* const SITUATION_TEXTS[4] = {
    "1: Symmetrische Situation - maximales Biegemoment",
    "2: Symmetrische Situation - maximale Scherkraft und zugehöriges Biegemoment",
    "3: Asymmetrische Situation - maximale Scherkraft und zugehöriges Biegemoment",
    "4: Asymmetrische Situation - hohe Scherkraft und zugehöriges hohes Biegemoment",
};

// Runs all steps for one load situation. The combinations must come last because they read the
// resistances that the single checks have stored in c.
static void _Pass(PinPass& p, int y2025)
{
    FastenerConnection* c = p.c;
    PrintStream* stream = p.stream;
    const int detail = p.detail;
    const unsigned int opt = c->options;
    /* EN 1993-1-8 3.13: a pin shears in two planes, half the force each;
       a bolt through a separation layer takes the whole force */
    const double k_v = (opt & FC_PIN_SEPARATION_LAYER) ? 1.0 : 0.5;

    if (y2025 && stream) {
        Print_List_Text(stream, "%s%s%s\n", LINE_LEAD, detail >= 2 ? "╬H" : "", SITUATION_TEXTS[p.pass]);
        if (detail >= 1)
            Set_Paragraph_Indent(Get_Paragraph_Indent() + 0.3);
    }

    // Remains 0 when the shear check is switched off; the combinations then have no shear part
    // unless the moment is given.
    double V = 0.0;
    if (!(opt & FC_PIN_NO_SHEAR)) {
        _Section_Start(p, "%s%sAbscheren%s\n");
        Calc_Pin_Moment_And_Shear(c, p.pass, 0, nullptr, &V, stream, detail);
        // A V of 200 kN is checked as 100 kN per shear plane, or as the full 200 kN with a
        // separation layer.
        _Check_Step(p, STEP_SHEAR, RES_SHEAR, 0, k_v * V, 1, 0);
        _Section_End(p);
    }

    // With both plates excluded the whole section is skipped, so no heading is printed with
    // nothing below it.
    if (!(opt & FC_PIN_NO_BEARING) && !((opt & FC_NO_CHECK_PLATE1) && (opt & FC_NO_CHECK_PLATE2))) {
        _Section_Start(p, "%s%sLochleibung%s\n");
        if (!(opt & FC_NO_CHECK_PLATE1))
            _Bearing_Of_Eye_Bar(p, 1);
        if (!(opt & FC_NO_CHECK_PLATE2))
            _Bearing_Of_Eye_Bar(p, 2);
        _Section_End(p);
    }

    _Section_Start(p, "%s%sBiegung%s\n");
    double M = 0.0;
    // A given moment replaces the calculated one in each pass. It serves the ultimate check only,
    // which is why the service bending step below is left out in that case.
    if (opt & FC_PIN_MOMENT_GIVEN)
        M = c->M_Ed_given;
    else
        Calc_Pin_Moment_And_Shear(c, p.pass, 0, &M, nullptr, stream, detail);
    _Check_Step(p, STEP_BENDING, RES_BENDING, 0, M, 1, 0);
    if (c->fastener.replaceable_pin && !(opt & FC_PIN_MOMENT_GIVEN)) {
        double M_ser = 0.0;
        Calc_Pin_Moment_And_Shear(c, p.pass, 1, &M_ser, nullptr, stream, detail);
        _Check_Step(p, STEP_BENDING_SLS, RES_BENDING_SLS, 0, M_ser, 1, 0);
    }
    _Section_End(p);

    if (c->F_t_Ed > 0.1) {
        _Section_Start(p, "%s%sZug%s\n");
        _Check_Step(p, STEP_TENSION, RES_TENSION, 0, c->F_t_Ed, 1, 0);
        _Section_End(p);
    }

    /* with a given moment the combinations take the whole pin force, not
       the shear of the situation */
    const double F_v_Ed = (opt & FC_PIN_MOMENT_GIVEN) ? k_v * c->F_v_Ed : k_v * V;

    // Both resistances are divisors below, so each must be clearly above zero.
    if (c->forces_given && c->F_v_Rd > 0.001 && c->M_Rd > 0.001) {
        _Section_Start(p, "%s%sKombination von Abscheren und Biegung%s\n");
        // The squares make this milder than a linear sum: ratios of 0.6 and 0.5 give 0.36 + 0.25 =
        // 0.61 instead of 1.1.
        const double a = F_v_Ed / c->F_v_Rd, b = M / c->M_Rd;
        double U = a * a + b * b;
        // Stored before the error test and before FC_Utilisation, and overwritten by each pass
        // that gets here. After the 2025 sequence it need not belong to the governing situation.
        c->U_vm = U;
        if (!_Combination_Error(p, U)) {
            U = FC_Utilisation(U);
            if (stream) {
                Print_List_Text(stream, "%s(F╬\\v,Ed╬r/F╬\\v,Rd╬r)² + (M╬\\Ed╬r/M╬\\Rd╬r)²", LINE_LEAD);
                Print_List_Text(stream, " = %.3lf  %s  1", U, Relation_Sign_LE((float)U, 1.0f));
                Print_List_Text(stream, "  %s\n", U <= 1.0 ? Ok_Markup() : Not_Ok_Markup());
            }
            _Raise_U_max(p, U);
        }
        _Section_End(p);
    }

    if (c->forces_given && c->F_v_Rd > 0.001 && c->F_t_Rd > 0.001) {
        /* EN 1993-1-8 Table 3.4: F_v/F_v,Rd + F_t/(1.4 F_t,Rd); this
           combination rounds up to 1.01 rather than 1.001 */
        double U = F_v_Ed / c->F_v_Rd + c->F_t_Ed / (1.4 * c->F_t_Rd);
        // A sum of 1.005 becomes 1.0 and passes, while 1.01 itself stays as it is and fails.
        if (U > 1.0 && U < 1.01)
            U = 1.0;
        // Controls only the printing. The utilisation still enters U_max when no text is wanted,
        // and the section is closed under the same condition that opened it.
        const int text = FC_Text(stream, detail);
        if (text)
            _Section_Start(p, "%s%sKombination von Abscheren und Zug%s\n");
        if (!_Combination_Error(p, U)) {
            if (text) {
                Print_List_Text(stream, "%s", LINE_LEAD);
                Print_List_Text(stream, "F╬\\v,Ed╬r/F╬\\v,Rd╬r + F╬\\t,Ed╬r/(1.4%sF╬\\t,Rd╬r)", MULTIPLY_SIGN);
                Print_List_Text(stream, " = %.3lf  %s  1  %s\n", U, Relation_Sign_LE((float)U, 1.0f),
                                U <= 1.0 ? Ok_Markup() : Not_Ok_Markup());
            }
            _Raise_U_max(p, U);
        }
        if (text)
            _Section_End(p);
    }

    // Takes back the indent set under the situation heading and must keep the same condition.
    if (y2025 && stream && detail >= 1)
        Set_Paragraph_Indent(Get_Paragraph_Indent() - 0.3);
}

// Entry point: checks the eye bar geometry once if required, then runs the passes. The governing
// situation is returned counting from 0, so 2 stands for the situation headed "3:". The pointer
// may be null.
void Check_Pin_Connection(FastenerConnection* c, int* governing_situation, PrintStream* stream, int detail)
{
    // Set before the early return, so the caller gets -1 also for a null connection or a fastener
    // that is not a pin.
    if (governing_situation)
        *governing_situation = -1;
    if (!c || c->fastener.kind != FASTENER_PIN)
        return;
    const unsigned int both_out = FC_NO_CHECK_PLATE1 | FC_NO_CHECK_PLATE2;
    // The geometry does not depend on the load situation and therefore stands outside the loop. It
    // needs the forces for its limits and at least one eye bar that is not excluded.
    if (c->forces_given && c->eye_bar_option != 0 && (c->options & both_out) != both_out)
        Check_Eye_Bar_Geometry(c, stream, detail);

    const int y2025 = ACTIVE_EDITION == EDITION_2025;
    PinPass p;
    p.c = c;
    p.stream = stream;
    p.detail = detail;
    p.governing = -1;
    // The loop variable is the field itself, so the steps and _Raise_U_max see the current
    // situation without a further argument.
    for (p.pass = 0; p.pass < (y2025 ? 4 : 1); p.pass++)
        _Pass(p, y2025);
    if (governing_situation)
        *governing_situation = p.governing;
}
