/* Equivalent T-stub in compression on concrete or grout, EN 1993-1-8 6.2.5:
   F_c,Rd = f_jd · b_eff · l_eff with f_jd = β_j · f_cd · (A_c1/A_c0)^1/2 and
   the spreading width c = t_p · (f_y / (3 · f_jd · γM0))^1/2; the area ratio
   after EN 1992-1-1 6.7 is found by iteration when it is not given. */
#include "tstub_module/tstub_module.h"

#include "kwvlib/blockver.h"
#include "kwvlib/kwvscan.h"
#include "material/concrete_material.h"
#include "nad/nad.h"
#include "nad/nad_ec2.h"
#include "platform/print_symbols.h"
#include "platform/vodudiredu.h"
#include "stahl_ec3/verdict.h"

#include <cmath>

// Computes the compression resistance of a T-stub flange or base plate on concrete, proves a
// design force against it, and copies, stores, reads and prints the record.
// Check_TStub_Compression first validates and normalises the input, then fills one CompressionWork
// that the steps pass along in fixed order: concrete strength, area ratio, bearing strength,
// effective area, and finally the proof. The record itself receives the results and the status
// bits. Partial factors come from the owning record, so Link_TStub_Compression_Options has to run
// before the check. A c2 below 0.1 selects the base plate case throughout the check.
static int PASS_LIMIT = 20;

// The value is the index of the last pass, counted from 0, so 0 still permits one pass and 20
// permits 21. A negative argument restores 20. The setting is shared by all records, since
// PASS_LIMIT is a static of the module.
void Set_TStub_Compression_Pass_Limit(int last_pass)
{
    PASS_LIMIT = last_pass < 0 ? 20 : last_pass;
}

// Leaves partial_factors null and the dimensions zero, so a fresh record does not pass the check
// until it is filled and linked. An alpha of 0 means that the area ratio is to be found by
// iteration.
void Init_TStub_Compression(CompressionTStub* r)
{
    if (!r)
        return;
    Init_Steel_Plate(&r->plate);
    r->beta_j = 2.0 / 3.0;
    r->alpha = 0;
    Init_Concrete_Material(&r->concrete);
    // For concrete, the f_y of the material holds the characteristic strength, so f_ck starts at
    // the value of the default class.
    r->f_ck = r->concrete.f_y;
    r->print_option = r->forces_given = r->summary = 0;
    r->partial_factors = nullptr;
    r->F_c_Ed = r->c1 = r->c2 = r->t_s = r->b_s = r->l_eff = r->b_eff = 0;
}

// Only input values are taken over. The target is initialised first, which clears its options and
// its partial_factors pointer, so it must be linked to its own owner before it can be checked. A
// null source leaves the target at its defaults.
void Copy_TStub_Compression(const CompressionTStub* source, CompressionTStub* target)
{
    if (!target)
        return;
    Init_TStub_Compression(target);
    if (!source)
        return;
    Copy_Steel_Plate(&source->plate, &target->plate);
    target->beta_j = source->beta_j;
    Copy_Steel_Material(&source->concrete, &target->concrete);
    target->alpha = source->alpha;
    target->f_ck = source->f_ck;
    target->F_c_Ed = source->F_c_Ed;
    target->c1 = source->c1;
    target->c2 = source->c2;
    target->t_s = source->t_s;
    target->b_s = source->b_s;
}

void Link_TStub_Compression_Options(FastenerWeldTStubRecord* owner)
{
    if (!owner)
        return;
    CompressionTStub* r = &owner->compression;
    r->print_option = owner->print_option;
    r->forces_given = owner->forces_given;
    r->summary = 1;
    // The record keeps a pointer into the owner and not a copy of the factors. Later changes to
    // the owner's factors therefore take effect, but the owner must outlive this record, and a
    // record moved to another owner has to be linked again.
    r->partial_factors = &owner->partial_factors;
    // With both projections given, the full dimensions serve as provisional effective sizes: c1 =
    // 50, c2 = 60 and t_s = 10 give b_eff = 120. The check later replaces them with values limited
    // by the spreading width. For a base plate they stay 0 until then.
    if (r->c2 > 0.1) {
        r->l_eff = r->plate.b;
        r->b_eff = r->c1 + r->c2 + r->t_s;
    } else {
        r->l_eff = r->b_eff = 0;
    }
}

static void _Geometry_Error(PrintStream* s, int message_flag)
{
    Print_List_Text(s, "%sFehler in den Geometriedaten\n", LINE_LEAD);
    if (message_flag)
        PrintMessage("%s", "Fehler in den Geometriedaten");
}

static void _Input_Error_Line(PrintStream* s)
{
    Print_List_Text(s, "%s╬HFehler in den Eingabedaten. Die Tragfähigkeit kann nicht ermittelt werden %s\n",
                    LINE_LEAD, Error_Mark_Markup());
}

// Returns 1 for unusable input and 0 otherwise, also for a null record. It is not a pure test: it
// limits alpha, refreshes the concrete from its class and may overwrite f_ck, and the later
// calculation relies on these changes.
int Check_TStub_Compression_Input(CompressionTStub* r, PrintStream* s, int message_flag, int label_flag)
{
    if (!r)
        return 0;
    const char* label = label_flag ? "Äquivalenter T-Stummel (Druck): " : "";
    // A given ratio is brought into the range 1 to 9, so 0.5 becomes 1 and 12 becomes 9. Values
    // below 0.001 are left alone because they ask for the iteration.
    if (r->alpha > 0.001 && r->alpha < 1)
        r->alpha = 1;
    else if (r->alpha > 9)
        r->alpha = 9;
    int error;
    // Without a c2 the plate is a base plate: its second projection follows from the plate length,
    // and the width b_s of the column plate is needed as well. Otherwise c2 must be at least 1, so
    // a c2 of 0.5 counts as a geometry error and not as a base plate.
    if (r->c2 < 0.1) {
        error = Check_Steel_Plate(&r->plate, s, message_flag, 0x71, label, NO_FIELD);
        if (r->c1 < 1 || r->t_s < 1 || r->b_s < 1) {
            _Geometry_Error(s, message_flag);
            error = 1;
        } else if (r->b_s > r->plate.b + 0.001) {
            Print_List_Text(s, "%sBreite des Stützenblechs > Breite der Fußplatte\n", LINE_LEAD);
            if (message_flag)
                PrintMessage("%s", "Fehler in den Geometriedaten");
            error = 1;
        }
    } else {
        error = Check_Steel_Plate(&r->plate, s, message_flag, 0x61, label, NO_FIELD);
        if (r->c1 < 1 || r->c2 < 1 || r->t_s < 1) {
            _Geometry_Error(s, message_flag);
            error = 1;
        }
    }
    // The class has to be evaluated before f_ck is tested, because f_ck is taken from it unless
    // the user entered own values. In that case the f_ck of the record stands.
    Set_Concrete_From_Class(&r->concrete);
    if (!r->concrete.user_values)
        r->f_ck = r->concrete.f_y;
    if (r->f_ck < 5) {
        Print_List_Text(s, "%sBetonfestigkeit f╬\\ck╬r < 5 N/mm²\n", LINE_LEAD);
        if (message_flag)
            PrintMessage("%s", "Betonfestigkeit fck < 5 N/mm²");
        _Input_Error_Line(s);
        return 1;
    }
    // Geometry errors are held back until here so that the concrete strength is still tested and
    // reported in the same run. Either way the closing error line appears once.
    if (error) {
        _Input_Error_Line(s);
        return 1;
    }
    return 0;
}

/* Admissible spreading width for the root r of the area ratio. */
static double _Spread_Width(const CompressionTStub* r, double f_cd, double root, double gamma_M0)
{
    // A larger root raises the bearing strength and so narrows the spread. With t = 20, f_y = 235,
    // beta_j = 2/3, f_cd = 16.67, root = 1.5 and gamma_M0 = 1 the quotient is 235 / 50 = 4.7 and
    // the width 43.4 mm. The check turns away f_cd below 0.001 and gamma_M0 below 0.01 before this
    // division is reached.
    return r->plate.t * sqrt(r->plate.material.f_y / (3.0 * r->beta_j * f_cd * root * gamma_M0));
}

static double _Reduced(double value, double c)
{
    // The tolerance of 0.001 must match the one in _Print_Reduction, or the list could show a
    // reduction that the effective area does not contain.
    return value > c + 0.001 ? c : value;
}

/* "  ê  x = c mm" when the value is reduced to c, else the condition mark. */
static void _Print_Reduction(PrintStream* s, const char* name, double value, double c)
{
    if (value > c + 0.001)
        Print_List_Text(s, "  " G_ARROW "  %s = %.1lf mm", name, c);
    else
        Print_List_Text(s, "  %s", Condition_Ok_Markup());
    Print_List_Text(s, "\n");
}

static void _Print_Summary(CompressionTStub* r, PrintStream* s, int detail)
{
    // The closing verdict needs a design force and the summary flag, which
    // Link_TStub_Compression_Options sets.
    if (!s || !r->forces_given || !r->summary)
        return;
    // U is -1 after an input error and 0 when no proof was made. Both fall outside this range, so
    // no utilisation is printed for them.
    if (detail >= 1 && r->U > 0.001 && r->U < 999.999) {
        Add_Paragraph_Space(0.3);
        Print_List_Text(s, "%s", LINE_LEAD);
        if (detail == 1)
            Print_List_Text(s, "maximale Ausnutzung U╬\\max╬r");
        else
            Print_List_Text(s, "╬Hmaximale Ausnutzung U╬\\max╬r╬H");
        Print_List_Text(s, " = %.3lf  %s  1  %s\n", r->U, Relation_Sign_LE((float)r->U, 1.0f),
                        r->U <= 1 ? Ok_Markup() : Not_Ok_Markup());
    }
    // The status bit is tested besides U because an area ratio that did not settle fails the check
    // while U is still 0. The negative verdict is printed at any detail level, the positive one
    // from level 1 on.
    if (r->U < -0.001 || r->U > 1 || (r->status & TSTUB_COMPRESSION_FAILED)) {
        Add_Paragraph_Space(0.3);
        Print_List_Text(s, "%s╬B%s\n", LINE_LEAD, Capacity_Not_Ensured_Text());
    } else if (detail >= 1) {
        Add_Paragraph_Space(0.3);
        Print_List_Text(s, "%s╬B%s\n", LINE_LEAD, Proof_Ok_Text());
    }
    Print_EC3_Notice(s);
}

/* State that passes between the steps of Check_TStub_Compression. */
struct CompressionWork {
    CompressionTStub* r;
    PrintStream* s;
    // verbose is set when there is a stream and detail is at least 1, so the steps may print on
    // verbose without testing s again. base_plate is set when c2 is below 0.1.
    int detail, verbose, base_plate;
    double gamma_M0, t_p, b_p, l_p, indent;
    double f_cd;                        /* design strength of the concrete */
    double c1, c2, h;                   /* spreading widths to the plate's edges */
    double root;                        /* (A_c1/A_c0)^1/2 */
    int unsettled;                      /* the area ratio did not settle */
    double f_jd, c;
};

static void _Work_Init(CompressionWork* cw)
{
    *cw = CompressionWork();
}

/* EN 1992-1-1 3.1.6: f_cd = alpha_cc f_ck / gamma_c, persistent and transient. */
static double _Concrete_Strength(const CompressionWork* cw)
{
    CompressionTStub* r = cw->r;
    PrintStream* s = cw->s;
    const int detail = cw->detail, verbose = cw->verbose;

    const NadEc2Params* ec2 = Get_NAD_EC2_Params();
    // Without national parameters alpha_cc = 1.0 and gamma_c = 1.5 apply, so f_ck = 25 gives f_cd
    // = 16.67 N/mm². A gamma_c too small to divide by yields 0, which the caller treats as an
    // input error.
    double alpha_cc = ec2 ? ec2->alpha_cc : 1.0;
    double gamma_c = ec2 ? ec2->gamma_c[0] : 1.5;
    double f_cd = gamma_c > 0.001 ? r->f_ck * alpha_cc / gamma_c : 0;
    if (verbose && detail >= 2) {
        Print_List_Text(s, "%sBemessungswert der zul. Betondruckfestigkeit ", LINE_LEAD);
        Print_List_Text(s, "f╬\\cd╬r");
        Print_List_Text(s, " = " G_ALPHA "╬\\c╬r%sf╬\\ck╬r/" G_GAMMA "╬\\c╬r", MULTIPLY_SIGN);
        Print_List_Text(s, " = %.2lf N/mm²", f_cd);
        Print_List_Text(s, ",  " G_ALPHA "╬\\c╬r = %.2lf,  " G_GAMMA "╬\\c╬r = %.1lf", alpha_cc, gamma_c);
        Print_List_Text(s, "\n");
    }
    return f_cd;
}

/* Root of the area ratio, given or found by passes, and the spreading
   widths c1, c2 it leaves. */
static void _Area_Ratio(CompressionWork* cw)
{
    CompressionTStub* r = cw->r;
    PrintStream* s = cw->s;
    const int detail = cw->detail, verbose = cw->verbose, base_plate = cw->base_plate;
    const double gamma_M0 = cw->gamma_M0, t_p = cw->t_p, b_p = cw->b_p, l_p = cw->l_p, f_cd = cw->f_cd;

    double c1 = r->c1, c2 = r->c2;
    // Sideways overhang of the plate beyond b_s, the same on both sides.
    double h = (b_p - r->b_s) / 2;
    double root;
    int unsettled = 0;
    if (r->alpha >= 0.001) {
        // The root never exceeds 3, the square root of the largest permitted ratio 9.
        root = r->alpha > 9 ? 3 : sqrt(r->alpha);
    } else {
        /* EN 1992-1-1 6.7: A_c1/A_c0 of the effective area spread by t_p,
           at most 9 (root 3) */
        double c2_star = base_plate ? l_p - c1 - r->t_s : c2;
        // The iteration starts from the upper limit, that is from the narrowest spread. If the
        // first ratio is smaller, the root falls, the spread widens and the ratio drops further
        // until it settles.
        double previous = 9, ratio = 9, A_c0 = 0, A_c1 = 0;
        double c1_pass = c1, c2_pass = c2_star;
        int k = 0;
        root = 3;
        for (;;) {
            // One pass goes from root to spread, to effective area, to a new ratio. With t_p = 20,
            // f_y = 235, beta_j = 2/3, f_cd = 16.67, gamma_M0 = 1, b_s = 200, t_s = 10 and 100 mm
            // available on all sides, root 3 gives c = 30.7 and ratio 1.378. The next pass uses
            // root 1.174 and gives c = 49.0 and ratio 1.265.
            double c = _Spread_Width(r, f_cd, root, gamma_M0);
            c1_pass = fmin(c1, c);
            c2_pass = fmin(c2_star, c);
            double c3_pass = fmin(c, h);
            double l = r->b_s + 2 * c3_pass;
            double b = c1_pass + c2_pass + r->t_s;
            A_c0 = l * b;
            A_c1 = (b + t_p) * (l + t_p);
            ratio = A_c0 > 0 ? A_c1 / A_c0 : 9;
            // This test comes before root is updated, so on leaving the loop root still belongs to
            // previous, the ratio that is printed. A ratio above 9 settles too: the root stays at
            // 3, and the next pass repeats the same ratio.
            if (fabs(ratio - previous) <= 0.001)
                break;                  /* settled, at any pass */
            if (k >= PASS_LIMIT) {
                unsettled = 1;
                break;
            }
            root = ratio > 9 ? 3 : sqrt(ratio);
            previous = ratio;
            k++;
        }
        if (unsettled) {
            /* no resistance from a ratio that did not settle */
            if (s)
                Print_List_Text(s, "%sDrucktragfähigkeit des T-Stummelflanschs F╬\\c,Rd╬r nicht ermittelbar %s\n",
                                LINE_LEAD, Error_Mark_Markup());
        } else if (verbose) {
            Print_List_Text(s, "%sAusbreitungsfaktor A╬\\c1╬r/A╬\\c0╬r = %.3lf", LINE_LEAD, previous);
            if (detail >= 2)
                Print_List_Text(s, " (%d Iter.)", k + 1);
            Print_List_Text(s, ",  A╬\\c0╬r = l╬\\eff╬r%sb╬\\eff╬r = %.2lf cm²", MULTIPLY_SIGN, A_c0 / 100);
            Print_List_Text(s, ",  A╬\\c1╬r = (b╬\\eff╬r+t╬\\p╬r)%s(l╬\\eff╬r+t╬\\p╬r) = %.2lf cm²", MULTIPLY_SIGN,
                            A_c1 / 100);
            Print_List_Text(s, "\n");
        }
        c1 = c1_pass;
        if (!base_plate)
            c2 = c2_pass;
    }
    // The base plate's c2 is what remains of the plate length beyond the full c1, not the limited
    // one: l_p = 300, t_s = 10 and c1 = 100 give 190. It is not yet limited here, which
    // _Effective_Area does later.
    if (base_plate)
        c2 = l_p - r->t_s - r->c1;
    cw->c1 = c1;
    cw->c2 = c2;
    cw->h = h;
    cw->root = root;
    cw->unsettled = unsettled;
}

/* Bearing strength f_jd and the admissible spreading c. */
static void _Bearing_Strength(CompressionWork* cw)
{
    CompressionTStub* r = cw->r;
    PrintStream* s = cw->s;
    const int detail = cw->detail, verbose = cw->verbose, base_plate = cw->base_plate;
    const double gamma_M0 = cw->gamma_M0, b_p = cw->b_p, f_cd = cw->f_cd, c1 = cw->c1, c2 = cw->c2, h = cw->h;
    const double root = cw->root;

    double f_jd = r->beta_j * f_cd * root;
    // The width is computed again from the final root, so that c and f_jd belong to the same area
    // ratio, also when alpha was given and no pass was run.
    double c = _Spread_Width(r, f_cd, root, gamma_M0);
    r->c = c;
    if (verbose) {
        Print_List_Text(s, "%sBemessungswert der Beton-/Mörtelfestigkeit f╬\\jd╬r = " G_BETA "╬\\j╬r%sf╬\\cd╬r%s"
                           "(A╬\\c1╬r/A╬\\c0╬r)╬/1/2╬r = %.2lf N/mm²",
                        LINE_LEAD, MULTIPLY_SIGN, MULTIPLY_SIGN, f_jd);
        if (detail == 1)
            Print_List_Text(s, ",  (A╬\\c1╬r/A╬\\c0╬r)╬/1/2╬r = %.3lf", root);
        else
            Print_List_Text(s, ",  (A╬\\c1╬r/A╬\\c0╬r)╬/1/2╬r = %.3lf < 3", root);
        Print_List_Text(s, "\n");
        Print_List_Text(s, "%szul. Ausbreitungsmaß c╬\\max╬r = t╬\\%s╬r%s(f╬\\y╬r/(3%sf╬\\jd╬r%s" G_GAMMA "╬\\M0╬r)╬/1/2╬r = %.1lf mm",
                        LINE_LEAD, base_plate ? "p" : "f", MULTIPLY_SIGN, MULTIPLY_SIGN, MULTIPLY_SIGN, c);
        if (detail >= 2)
            Print_List_Text(s, ",  f╬\\y╬r = %.1lf N/mm²", r->plate.material.f_y);
        Print_List_Text(s, "\n");
        Print_List_Text(s, "%sc╬\\1╬r = %.1lf mm  %s  c╬\\max╬r", LINE_LEAD, c1, Relation_Sign_LE((float)c1, (float)c));
        _Print_Reduction(s, "c╬\\1╬r", c1, c);
        Print_List_Text(s, "%sc╬\\2╬r%s = %.1lf mm  %s  c╬\\max╬r", LINE_LEAD,
                        base_plate ? " = l╬\\p╬r - t╬\\s╬r - c╬\\1╬r" : "", c2, Relation_Sign_LE((float)c2, (float)c));
        _Print_Reduction(s, "c╬\\2╬r", c2, c);
        if (b_p - r->b_s > 0.2) {
            Print_List_Text(s, "%sc╬\\3╬r = 0.5 %s (b╬\\p╬r - b╬\\s╬r) = %.1lf mm  %s  c╬\\max╬r", LINE_LEAD,
                            MULTIPLY_SIGN, h, Relation_Sign_LE((float)h, (float)c));
            _Print_Reduction(s, "c╬\\3╬r", h, c);
        }
    }
    cw->f_jd = f_jd;
    cw->c = c;
}

static void _Effective_Area(const CompressionWork* cw)
{
    CompressionTStub* r = cw->r;
    PrintStream* s = cw->s;
    const int detail = cw->detail, verbose = cw->verbose;
    const double b_p = cw->b_p, f_cd = cw->f_cd, c1 = cw->c1, c2 = cw->c2, h = cw->h, root = cw->root, c = cw->c;

    double c1_eff = _Reduced(c1, c), c2_eff = _Reduced(c2, c), h_eff = _Reduced(h, c);
    // An overhang of 0.2 mm or less in total counts as none. The effective length is then the
    // plate width, and the c3 line is left out of the list under the same condition.
    int spread_sideways = b_p - r->b_s > 0.2;
    // With b_s = 200, h = 100 and c = 49 the overhang is cut to 49 on each side and l_eff becomes
    // 298.
    r->l_eff = spread_sideways ? r->b_s + 2 * h_eff : b_p;
    r->b_eff = c1_eff + r->t_s + c2_eff;
    if (verbose) {
        if (detail == 1)
            Print_List_Text(s, "%swirksame Länge/Breite des T-Stummelflanschs l╬\\eff╬r = %.1lf mm,  b╬\\eff╬r = %.1lf mm\n",
                            LINE_LEAD, r->l_eff, r->b_eff);
        else
            Print_List_Text(s, "%swirksame Länge/Breite des T-Stummelflanschs l╬\\eff╬r%s = %.1lf mm,  "
                               "b╬\\eff╬r = c╬\\1╬r+t╬\\s╬r+c╬\\2╬r = %.1lf mm\n",
                            LINE_LEAD, spread_sideways ? Format_Short_Text(" = b╬\\s╬r+2%sc╬\\3╬r", MULTIPLY_SIGN) : "",
                            r->l_eff, r->b_eff);
    }
    if (s && detail >= 2) {
        // Partial area load without beta_j, printed for information only. It is not stored and
        // takes no part in the proof.
        double F_Rd_u = r->l_eff * r->b_eff * f_cd * root;
        Print_List_Text(s, "%sZur Info: aufnehmbare Teilflächenlast F╬\\Rd,u╬r = A╬\\c0╬r%sf╬\\cd╬r%s"
                           "(A╬\\c1╬r/A╬\\c0╬r)╬/1/2╬r = %.2lf kN",
                        LINE_LEAD, MULTIPLY_SIGN, MULTIPLY_SIGN, F_Rd_u * 0.001);
        Print_List_Text(s, "  mit  A╬\\c0╬r = l╬\\eff╬r%sb╬\\eff╬r = %.1lf cm²", MULTIPLY_SIGN,
                        r->l_eff * r->b_eff / 100);
        Print_List_Text(s, "\n");
    }
}

/* Proof with the design force. */
static void _Proof(const CompressionWork* cw)
{
    CompressionTStub* r = cw->r;
    PrintStream* s = cw->s;
    const int verbose = cw->verbose;
    const double indent = cw->indent;

    if (verbose) {
        Print_List_Text(s, "%s╬HNachweis\n", LINE_LEAD);
        Set_Paragraph_Indent(indent + 0.3);
    }
    // A negative resistance is the mark for an area ratio that did not settle and counts as
    // failed. A resistance of practically zero is caught separately, since U would divide by it.
    if (r->F_c_Rd < -0.001) {
        Print_List_Text(s, "%s╬HFehler╬r: F╬\\c,Rd╬r < 0 %s\n", LINE_LEAD, Error_Mark_Markup());
        r->status |= TSTUB_COMPRESSION_FAILED;
    } else if (r->F_c_Rd < 0.001) {
        Print_List_Text(s, "%sF╬\\c,Rd╬r = 0  " G_ARROW "  Nachweis wird nicht geführt %s\n", LINE_LEAD,
                        Warning_Mark_Markup());
    } else {
        double U = r->F_c_Ed / r->F_c_Rd;
        // Excess below 0.1 % is rounding and is set to exactly 1, so 1000.5 kN against 1000 kN
        // gives U = 1. This keeps the proof in line with the summary, which compares with 1
        // without tolerance.
        if (U > 1 && U < 1.001)
            U = 1;
        Print_List_Text(s, "%sF╬\\c,Ed╬r = %.1lf kN  %s  F╬\\c,Rd╬r = %.2lf kN  " G_ARROW "  Ausnutzung U = %.3lf  %s  1",
                        LINE_LEAD, r->F_c_Ed * 0.001, Relation_Sign_LE((float)r->F_c_Ed, (float)r->F_c_Rd),
                        r->F_c_Rd * 0.001, U, Relation_Sign_LE((float)U, 1.0f));
        Print_List_Text(s, "  %s\n", U <= 1.001 ? Ok_Markup() : Not_Ok_Markup());
        // U collects the maximum and was set to 0 at the start of the check.
        if (U > r->U)
            r->U = U;
        if (U > 1.001)
            r->status |= TSTUB_COMPRESSION_FAILED;
    }
    if (verbose)
        Set_Paragraph_Indent(indent);
}

// Returns 1 when the input is unusable, the ratio does not settle or the proof fails, and 0
// otherwise, also for a null record. The stream may be null in the calculation steps, which then
// only fill the record.
int Check_TStub_Compression(CompressionTStub* r, PrintStream* s, int detail, int message_flag)
{
    if (!r)
        return 0;
    // Results are cleared before the first exit, so a failed check does not leave the resistance
    // or utilisation of an earlier run behind.
    r->status = 0;
    r->F_c_Rd = r->c = r->U = 0;
    if (Check_TStub_Compression_Input(r, s, message_flag, 1)) {
        r->status |= TSTUB_COMPRESSION_FAILED;
        r->U = -1;
        _Print_Summary(r, s, detail);
        return 1;
    }
    /* γM0 comes through the owner's partial factors; without them (or with
       a factor that would divide by zero) nothing can be computed */
    if (!r->partial_factors || r->partial_factors->annex.gamma_M0 < 0.01) {
        _Input_Error_Line(s);
        r->status |= TSTUB_COMPRESSION_FAILED;
        r->U = -1;
        _Print_Summary(r, s, detail);
        return 1;
    }
    CompressionWork cw;
    _Work_Init(&cw);
    cw.r = r;
    cw.s = s;
    cw.detail = detail;
    cw.gamma_M0 = r->partial_factors->annex.gamma_M0;
    const int verbose = s && detail >= 1;
    cw.verbose = verbose;
    cw.base_plate = r->c2 < 0.1;
    cw.t_p = r->plate.t;
    cw.b_p = r->plate.b;
    cw.l_p = r->plate.l;
    // The indent belongs to the shared print state. Every way out after it has been raised must
    // set it back to this value.
    const double indent = Get_Paragraph_Indent();
    cw.indent = indent;
    if (verbose) {
        Print_List_Text(s, "%s╬HGrenzdruckkraft des T-Stummelflanschs\n", LINE_LEAD);
        Set_Paragraph_Indent(indent + 0.3);
    }

    const double f_cd = _Concrete_Strength(&cw);
    cw.f_cd = f_cd;
    if (f_cd < 0.001) {
        _Input_Error_Line(s);
        if (verbose)
            Set_Paragraph_Indent(indent);
        r->status |= TSTUB_COMPRESSION_FAILED;
        r->U = -1;
        _Print_Summary(r, s, detail);
        return 1;
    }

    _Area_Ratio(&cw);
    _Bearing_Strength(&cw);
    _Effective_Area(&cw);

    // Stresses in N/mm² times mm² give N, and the output scales by 0.001 to kN. The value -1 marks
    // a ratio that did not settle: it suppresses the result line below and sets the failed status
    // even when no forces are given.
    r->F_c_Rd = cw.unsettled ? -1 : cw.f_jd * r->l_eff * r->b_eff;
    if (r->F_c_Rd > -0.001 && s) {
        Print_List_Text(s, "%sDrucktragfähigkeit des T-Stummelflanschs F╬\\c,Rd╬r", LINE_LEAD);
        if (verbose)
            Print_List_Text(s, " = f╬\\jd╬r%sb╬\\eff╬r%sl╬\\eff╬r", MULTIPLY_SIGN, MULTIPLY_SIGN);
        Print_List_Text(s, " = %.2lf kN\n", r->F_c_Rd * 0.001);
    }
    if (verbose)
        Set_Paragraph_Indent(indent);
    if (r->F_c_Rd < -0.001)
        r->status |= TSTUB_COMPRESSION_FAILED;

    // The resistance is determined in any case, but the proof runs only for a positive design
    // force.
    if (r->forces_given && r->F_c_Ed > 0.001)
        _Proof(&cw);
    _Print_Summary(r, s, detail);
    return (r->status & TSTUB_COMPRESSION_FAILED) ? 1 : 0;
}

// Returns 0 on success and 1 on a null argument or a failed write. The order of version, plate,
// numbers and concrete is the file format and has to match Read_TStub_Compression.
int Write_TStub_Compression(FILE* f, CompressionTStub* r)
{
    if (!f || !r)
        return 1;
    if (fprintf(f, " %d\n", TSTUB_COMPRESSION_VERSION) < 0)
        return 1;
    if (Write_Steel_Plate(f, &r->plate))
        return 1;
    if (fprintf(f, " %lf %lf %lf %lf %lf %lf %lf %lf\n", r->beta_j, r->alpha, r->f_ck, r->F_c_Ed, r->c1, r->c2,
                r->t_s, r->b_s) < 0)
        return 1;
    // This changes the record being written, which is why the parameter is not const. Reading
    // moves f_y1 back to f_y.
    r->concrete.f_y1 = r->concrete.f_y;     /* the block carries the class f_ck here */
    if (Write_Steel_Material(f, &r->concrete))
        return 1;
    return 0;
}

// Returns 0 on success and 1 on failure. Values are read straight into the record, so a failure
// part way leaves it partly overwritten.
int Read_TStub_Compression(FILE* f, CompressionTStub* r)
{
    if (!f || !r)
        return 1;
    int version = 0;
    if (Read_Values(f, "%d", &version) != 1)
        return 1;
    if (!Check_Block_Version(version, TSTUB_COMPRESSION_VERSION, 0))
        return 1;
    if (Read_Steel_Plate(f, &r->plate))
        return 1;
    if (Read_Values(f, "%lf%lf%lf%lf%lf%lf%lf", &r->beta_j, &r->alpha, &r->f_ck, &r->F_c_Ed, &r->c1, &r->c2,
                    &r->t_s) != 7)
        return 1;
    // Blocks of version 0 hold neither b_s nor a usable plate length. Both are derived here, which
    // works only because the plate and the projections have been read before: t_s = 10, c1 = 50
    // and c2 = 60 give a length of 120.
    if (version <= 0) {
        r->b_s = r->plate.b;
        r->plate.l = r->t_s + r->c1 + r->c2;
        return 0;
    }
    if (Read_Values(f, "%lf", &r->b_s) != 1)
        return 1;
    // Version 1 ends before the concrete block, so the concrete keeps what the record held before
    // the call.
    if (version == 1)
        return 0;
    if (Read_Steel_Material(f, &r->concrete))
        return 1;
    r->concrete.f_y = r->concrete.f_y1;
    return 0;
}

void Print_TStub_Compression_Input(CompressionTStub* r, PrintStream* s, int p)
{
    if (!r || !s)
        return;
    // The same limit as in the input check decides between base plate and flange, so the list
    // names the case that is calculated.
    int base_plate = r->c2 < 0.1;
    double indent = Get_Paragraph_Indent();
    if (base_plate) {
        Print_List_Text(s, "%s╬HFußplatte╬r mit ", LINE_LEAD);
        Print_Steel_Plate(&r->plate, s, 0x71, p, "p");
    } else {
        Print_List_Text(s, "%s╬HT-Stummelflansch╬r mit ", LINE_LEAD);
        Print_Steel_Plate(&r->plate, s, 0x61, p, "f");
    }
    if (r->forces_given) {
        Print_List_Text(s, "%s╬HBelastung\n", LINE_LEAD);
        Set_Paragraph_Indent(indent + 0.3);
        Print_List_Text(s, "%sBemessungswert der Druckkraft F╬\\c,Ed╬r = %.1lf kN\n", LINE_LEAD, r->F_c_Ed * 0.001);
        Set_Paragraph_Indent(indent);
    }
    Print_List_Text(s, "%s╬HNachweisparameter\n", LINE_LEAD);
    Set_Paragraph_Indent(indent + 0.3);
    Print_List_Text(s, "%sAnschlussbeiwert " G_BETA "╬\\j╬r = %.4lf\n", LINE_LEAD, r->beta_j);
    // Printed before a check, alpha appears as entered and not yet limited to the range 1 to 9.
    if (r->alpha < 0.001)
        Print_List_Text(s, "%sLastausbreitungsfaktor n. EC 2-1-1\n", LINE_LEAD);
    else
        Print_List_Text(s, "%sLastausbreitungsfaktor A╬\\c1╬r/A╬\\c0╬r = %.3lf\n", LINE_LEAD, r->alpha);
    Print_List_Text(s, "%sBeton-/Mörtelgüte ", LINE_LEAD);
    Print_Concrete_Material(&r->concrete, s, p);
    if (p == 0 && !r->concrete.user_values)
        Print_List_Text(s, "  " G_ARROW "  f╬\\ck╬r = %.1lf N/mm²\n", r->f_ck);
    if (base_plate) {
        Print_List_Text(s, "%sAusbreitungsmaß c╬\\1╬r = %.1lf mm", LINE_LEAD, r->c1);
        Print_List_Text(s, ",  Dicke, Breite des Stützenblechs t╬\\s╬r = %.1lf mm,  b╬\\s╬r = %.1lf mm\n", r->t_s,
                        r->b_s);
    } else {
        Print_List_Text(s, "%sAusbreitungsmaße c╬\\1╬r = %.1lf mm,  c╬\\2╬r = %.1lf mm", LINE_LEAD, r->c1, r->c2);
        Print_List_Text(s, ",  Stegdicke t╬\\s╬r = %.1lf mm\n", r->t_s);
    }
    Set_Paragraph_Indent(indent);
}
