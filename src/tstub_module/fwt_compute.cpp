/* Compute-and-print driver of the stand-alone component: the switched-on
   checks (fastener connection, weld connection, T-stub in tension, T-stub in
   compression), each with its chapter, then the result, the national-annex
   parameters and the standards. */
#include "tstub_module/tstub_module.h"

#include "base/edition.h"
#include "itools/iprlwrt.h"
#include "nad/nad.h"
#include "nad/nad_print.h"
#include "nad/standards.h"
#include "platform/diduvudoder.h"
#include "sketches/connfig.h"
#include "stahl_ec3/prlist.h"
#include "stahl_ec3/verdict.h"

// Everything starts in Fastener_Weld_TStub_Compute, which walks the enabled checks in the order of
// this enum. With a print stream each check gets a chapter with figure, input, factors and
// derivation; without one the same calculation runs silently. The index `which` picks the title,
// figure, input print, factor mask, linking and calculation in parallel switches whose default
// branch is the compression check, so a new value needs its own case in each. Both paths go
// through _Run_Check and _Update_U_Max, which gather the governing utilisation in r->U_max, and
// the result chapter reads it only after the last check.
enum { CHECK_FASTENER, CHECK_WELD, CHECK_TSTUB, CHECK_COMPRESSION, CHECK_COUNT };

/* Standards of the literature list. */
enum { STD_EN_1992_1_1 = 4, STD_EN_1990 = 11, STD_EN_1993_1_1 = 12, STD_EN_1993_1_8 = 13, STD_EN_1992_4 = 34 };

static const char* _Fastener_Title(const FastenerConnection* fc)
{
    if (fc->fastener.kind == FASTENER_RIVET)
        return "Nietverbindung";
    if (fc->fastener.kind == FASTENER_PIN)
        return "Bolzenverbindung";
    // Injection bolts and anchors have no title of their own and come under this one as well.
    return "Schraubenverbindung";
}

/* Partial factors printed with the fastener check (bits of
   Print_Partial_Factors): γM2 0x1, γM0/γM3 0x100 (category C), γM3,ser
   0x80 (category B), γM7 0x200, γM4 0x20, γM6,ser 0x40, γM0 0x10. */
static int _Fastener_Factor_Mask(const FastenerConnection* fc)
{
    const FastenerRecord* f = &fc->fastener;
    // Only ordinary and injection bolts use this value; rivets, pins and anchors return a fixed
    // mask whatever the shear category.
    int slip = fc->shear_category == SHEAR_CATEGORY_B ? 0x80 : (fc->shear_category == SHEAR_CATEGORY_C ? 0x100 : 0);
    switch (f->kind) {
    case FASTENER_RIVET:
        return 0x11;
    case FASTENER_PIN:
        return 0x41;
    case FASTENER_ANCHOR:
        return 1;
    case FASTENER_INJECTION_BOLT:
        return 0x21 | slip;
    default:
        // The last bit needs all three conditions at once. A preloaded, slip-resistant bolt in
        // shear category C and tension category E gives 1 | 0x100 | 0x200 = 0x301; without the
        // preload it drops to 0x101.
        return 1 | slip |
               (fc->tension_category == TENSION_CATEGORY_E && f->preloaded && f->slip_resistant ? 0x200 : 0);
    }
}

/* The four-bolt model basis, the effective lengths, e_min and m of the
   T-stub, then its tension resistance. */
static void _TStub_Sequence(TStub* t, PrintStream* s, int detail)
{
    const int kind = t->element_kind;
    if (t->bolts_per_row == 4) {
        int joint_type = -1;
        // -1 means that no joint type applies. Under method 1 an extension gets 0, and an inner
        // row next to a stiffener gets the type from the record; other rows, and other methods,
        // stay at -1.
        if (t->four_bolt_method == 1)
            joint_type = kind == TSTUB_EXTENSION ? 0 : (t->inner_row && t->next_to_stiffener ? t->joint_type : -1);
        Print_Four_Bolt_Row_Basis(t->four_bolt_method, joint_type, s, detail);
    }
    if (kind == TSTUB_EXTENSION)
        t->b_p = t->flange.l;
    // Given lengths skip the three helper calls of the else branch, so e_min and m_res are taken
    // straight from e and m. Either way both fields are filled before the resistance is computed.
    if (t->lengths_given) {
        t->e_min = t->e;
        if (s && detail > 1) {
            Print_List_Text(s, "%sminimaler Abstand der Schraubenachse vom Flanschrand e╬\\min╬r = e = %.1lf mm\n",
                            LINE_LEAD, t->e);
            Add_Paragraph_Space(0.3);
        }
        t->m_res = t->m;
    } else {
        // Zero rows count as a single row too. With two or more rows the flag is not cleared, so
        // the value already in the record stands.
        if (t->rows <= 1)
            t->single_row = 1;
        /* the washer diameter bounds the yield lines around the bolt */
        Compute_TStub_Effective_Lengths(t, kind, t->bolts.washer_d, s, detail, 0);
        t->e_min = Compute_TStub_E_Min(kind, 0, 0, t->e, t->e1, s, detail);
        t->m_res = Compute_TStub_M(kind, 0, 0, 0, 0, t->m1, t->m, s, detail);
    }
    Compute_TStub_Tension_Resistance(t, s, detail, 0);
}

/* Runs one check: 1 when it failed (its error flag). U is its utilisation. */
static int _Run_Check(FastenerWeldTStubRecord* r, int which, PrintStream* s, int detail, double* U)
{
    // Each check writes its results into its own part of the record, so U and the status bit are
    // read only after the call. The return value comes from that bit alone: a utilisation above 1
    // does not by itself make this function return 1.
    switch (which) {
    case CHECK_FASTENER:
        Check_Fastener_Connection(&r->fastener, s, detail);
        *U = r->fastener.U_max;
        return (r->fastener.status & FC_STATUS_ERROR) ? 1 : 0;
    case CHECK_WELD:
        Check_Weld_Connection(&r->weld, s, detail, 1, "");
        *U = r->weld.U_max;
        return (r->weld.status & WELD_STATUS_FAILED) ? 1 : 0;
    case CHECK_TSTUB:
        _TStub_Sequence(&r->tstub, s, detail);
        *U = r->tstub.U;
        return (r->tstub.result_flags & TSTUB_NOT_DETERMINABLE) ? 1 : 0;
    default:
        /* no message boxes: the page runs this after every change */
        Check_TStub_Compression(&r->compression, s, detail, 0);
        *U = r->compression.U;
        return (r->compression.status & TSTUB_COMPRESSION_FAILED) ? 1 : 0;
    }
}

static void _Link(FastenerWeldTStubRecord* r, int which)
{
    // The check functions receive only their own sub-record, while linking gets the whole record.
    // It therefore has to run before the check, in the printing and the silent path alike.
    switch (which) {
    case CHECK_FASTENER: Link_Fastener_Connection_Options(r); break;
    case CHECK_WELD: Link_Weld_Connection_Options(r); break;
    case CHECK_TSTUB: Link_TStub_Options(r); break;
    default: Link_TStub_Compression_Options(r); break;
    }
}

static void _Print_Figure(FastenerWeldTStubRecord* r, int which, PrintStream* s, double scale)
{
    switch (which) {
    case CHECK_FASTENER: Plot_Bolted_Connection_Figure(&r->fastener, s, scale); break;
    case CHECK_WELD: Plot_Weld_Connection_Figure(&r->weld, s, scale); break;
    case CHECK_TSTUB:
        // The T-stub check is the only one with two figures; the calls differ just in the last
        // argument.
        Plot_TStub_Figure(&r->tstub, s, scale, 1);
        Plot_TStub_Figure(&r->tstub, s, scale, 0);
        break;
    default: Plot_Base_Plate_Figure(&r->compression, s, scale); break;
    }
}

static void _Print_Input(FastenerWeldTStubRecord* r, int which, PrintStream* s, int info)
{
    switch (which) {
    case CHECK_FASTENER: Print_Fastener_Connection_Input(&r->fastener, s, info); break;
    case CHECK_WELD: Print_Weld_Connection_Input(&r->weld, s, info); break;
    case CHECK_TSTUB: Print_TStub_Input(&r->tstub, s, info); break;
    default: Print_TStub_Compression_Input(&r->compression, s, info); break;
    }
}

static int _Factor_Mask(const FastenerWeldTStubRecord* r, int which)
{
    if (which == CHECK_FASTENER)
        return _Fastener_Factor_Mask(&r->fastener);
    // Both T-stub checks share mask 4; only the fastener mask depends on the input.
    return which == CHECK_WELD ? 2 : 4;
}

static const char* _Title(const FastenerWeldTStubRecord* r, int which)
{
    switch (which) {
    case CHECK_FASTENER: return _Fastener_Title(&r->fastener);
    case CHECK_WELD: return "Schweißverbindung";
    case CHECK_TSTUB: return "T-Stummel mit Zugbeanspruchung";
    default: return "T-Stummel mit Druckbeanspruchung";
    }
}

/* A failed check's negative utilisation stays. */
static void _Update_U_Max(FastenerWeldTStubRecord* r, double U)
{
    // Starting from 0, utilisations 0.6 and 0.9 leave 0.9; a following -1 replaces it, and a later
    // 1.2 no longer gets in because U_max is then below -0.001. Values between -0.001 and 0 do not
    // count as failure.
    if (r->U_max > -0.001 && (U < -0.001 || U > r->U_max))
        r->U_max = U;
}

static int _Check_Chapter(FastenerWeldTStubRecord* r, int which, PrintStream* s)
{
    const PrintControl* pc = &r->print;
    // Pending list text is closed before space is reserved and a heading or figure is placed; the
    // same order recurs at the other headings.
    End_Print_List_Text(s);
    PRL_reserveSpaceCM(s, pc->graphic ? 10.0 : 3.0);
    Print_Heading_Bookmark(s, 1, 0, "%s", _Title(r, which));
    Print_List_Text(s, " ╬S%s, NA: %s\n", Get_Standard_Designation(STD_EN_1993_1_8, 1, 1), Get_NAD_Display_Name());
    Add_Paragraph_Space(0.3);
    // The heading appears for input values or partial factors; a figure on its own is printed
    // without it.
    if (pc->input_params || pc->material_factors) {
        End_Print_List_Text(s);
        PRL_reserveSpaceCM(s, 3.0);
        Print_Heading(s, 2, "%s", "Eingabeprotokoll");
        Add_Paragraph_Space(0.3);
    }
    if (pc->graphic) {
        End_Print_List_Text(s);
        _Print_Figure(r, which, s, pc->scale);
    }
    if (pc->input_params)
        _Print_Input(r, which, s, pc->additional_info);
    if (pc->material_factors) {
        Print_List_Text(s, "%s╬HMaterialsicherheitsbeiwerte\n", LINE_LEAD);
        // The indent is widened for the factor list only and then put back, so the text after it
        // keeps its old margin.
        double indent = Get_Paragraph_Indent();
        Set_Paragraph_Indent(indent + 0.3);
        Print_Partial_Factors(&r->partial_factors, s, _Factor_Mask(r, which));
        Set_Paragraph_Indent(indent);
    }
    End_Print_List_Text(s);
    PRL_reserveSpaceCM(s, 3.0);
    Print_Heading(s, 2, "%s", "Tragfähigkeit");
    Add_Paragraph_Space(0.3);
    double U = 0;
    // The calculation runs only here and prints its derivation as it goes. Figure, input and
    // factors above are thus printed before this run has written its results to the record.
    int failed = _Run_Check(r, which, s, pc->detail, &U);
    _Update_U_Max(r, U);
    Add_Paragraph_Space(0.3);
    return failed;
}

static void _Result_Chapter(FastenerWeldTStubRecord* r, const int* on, const int* failed, PrintStream* s)
{
    // Indexed by the check enum and used directly as format strings: every entry must take exactly
    // two strings, the line lead and the error mark.
    static const char* const FAILURE_LINES[CHECK_COUNT] = {
        "%sFehler - Schraubenverbindung %s\n", "%sFehler - Schweißverbindung %s\n",
        "%sFehler - T-Stummel unter Zugbelastung %s\n", "%sFehler - T-Stummel unter Druckbelastung %s\n"
    };
    End_Print_List_Text(s);
    Print_Heading_Bookmark(s, 1, 0, "%s", "Ergebnis");
    Add_Paragraph_Space(0.3);
    const double U = r->U_max;
    // The line is left out for a utilisation of practically zero, for a negative one from a failed
    // check and for values from 999.999 up; the verdict below is still reached.
    if (U > 0.001 && U < 999.999) {
        Print_List_Text(s, "%s╬HMaximale Ausnutzung:  ", LINE_LEAD);
        Print_List_Text(s, "U╬\\max╬r╬H = %.3lf  %s  1  %s", U, Relation_Sign_LE((float)U, 1.0f),
                        U <= 1 ? Ok_Markup() : Not_Ok_Markup());
        Print_List_Text(s, "\n");
    }
    int any_failed = 0;
    for (int i = 0; i < CHECK_COUNT; i++)
        if (on[i] && failed[i]) {
            Print_List_Text(s, FAILURE_LINES[i], LINE_LEAD, Error_Mark_Markup());
            any_failed = 1;
        }
    Add_Paragraph_Space(0.3);
    // Failure is tested first because a negative U would otherwise pass as U <= 1. With a
    // tolerance of 3, U = 1.02 lies below 1.03 and passes with the tolerance noted, while 1.05
    // does not.
    if (any_failed || U < -0.001)
        Print_List_Text(s, "%s╬B%s\n", LINE_LEAD, Capacity_Not_Ensured_Text());
    else if (U <= 1) {
        // At detail 0 a plain pass prints nothing; the other verdicts appear at every detail
        // level.
        if (r->print.detail >= 1)
            Print_List_Text(s, "%s╬B%s\n", LINE_LEAD, Proof_Ok_Text());
    } else if (U < 1 + r->print.tolerance / 100)
        Print_List_Text(s, "%s╬B%s╬r  (%.0lf%% Toleranz)\n", LINE_LEAD, Proof_Ok_Text(), r->print.tolerance);
    else
        Print_List_Text(s, "%s╬B%s\n", LINE_LEAD, Capacity_Not_Ensured_Text());
    Add_Paragraph_Space(0.3);
}

static void _Print_Standard(PrintStream* s, StandardCode code)
{
    // Entries start as null so that unfilled lines are skipped, and the loop is also bounded by
    // the array size in case the returned count is larger.
    char* lines[STANDARD_LITERATURE_LINES] = { nullptr };
    int n = Get_Standard_Literature(code, lines);
    for (int i = 0; i < n && i < STANDARD_LITERATURE_LINES; i++)
        if (lines[i])
            Print_List_Text(s, "%s%s\n", LINE_LEAD, lines[i]);
    if (n > 0)
        Add_Paragraph_Space(0.3);
}

static void _Standards_Chapter(const FastenerWeldTStubRecord* r, PrintStream* s)
{
    End_Print_List_Text(s);
    PRL_reserveSpaceCM(s, 3.0);
    Print_Heading_Bookmark(s, 1, 0, "%s", "Vorschriften");
    Add_Paragraph_Space(0.3);
    _Print_Standard(s, STD_EN_1990);
    _Print_Standard(s, STD_EN_1993_1_1);
    _Print_Standard(s, STD_EN_1993_1_8);
    // From here on a standard is listed only if an enabled check calls for it; the anchor standard
    // also depends on the active edition.
    if (r->compression_on)
        _Print_Standard(s, STD_EN_1992_1_1);
    if (ACTIVE_EDITION == 1 && r->fastener_on && r->fastener.fastener.kind == FASTENER_ANCHOR)
        _Print_Standard(s, STD_EN_1992_4);
    if (r->tstub_on && r->tstub.bolts_per_row == 4) {
        Print_Four_Bolt_Literature(s, r->tstub.four_bolt_method);
        Add_Paragraph_Space(0.3);
    }
}

void Fastener_Weld_TStub_Compute(FastenerWeldTStubRecord* r, PrintStream* s)
{
    if (!r)
        return;
    Set_Edition(r->edition);
    // Reset on every run, since _Update_U_Max only compares with what is there and a negative
    // value from an earlier run would block all new ones.
    r->U_max = 0;
    if (s)
        PRL_setFlags(s, 896);
    // The annex factors are refreshed before the loop, so linking, the printed factor lists and
    // the checks all come after the update.
    if (r->partial_factors.take_from_annex)
        Fill_Annex_Factors(r->partial_factors.source, &r->partial_factors.annex);
    if (s)
        Print_Remarks(s, r->print.remarks);

    // The order must match the check enum, because the loop index is passed on as `which`.
    const int on[CHECK_COUNT] = { r->fastener_on, r->weld_on, r->tstub_on, r->compression_on };
    int failed[CHECK_COUNT] = { 0, 0, 0, 0 };
    int count = 0;
    for (int i = 0; i < CHECK_COUNT; i++) {
        if (!on[i])
            continue;
        count++;
        _Link(r, i);
        if (s) {
            failed[i] = _Check_Chapter(r, i, s);
        } else {
            double U = 0;
            failed[i] = _Run_Check(r, i, nullptr, r->print.detail, &U);
            _Update_U_Max(r, U);
        }
    }
    // The silent path ends here, with U_max and the results of the single checks left in the
    // record.
    if (!s)
        return;
    // The summary needs at least two enabled checks and given forces; with one check its own
    // chapter already holds the outcome.
    if (r->forces_given && count >= 2)
        _Result_Chapter(r, on, failed, s);
    if (r->print.annex_params) {
        End_Print_List_Text(s);
        PRL_reserveSpaceCM(s, 3.0);
        Print_Heading_Bookmark(s, 1, 0, "%s", "Ausgewählte Bemessungsparameter des nationalen Anhangs");
        Print_NAD_EC3_Part1_Params(s);
        if (r->compression_on)
            Print_NAD_EC2_Params(s);
    }
    if (r->print.standards) {
        _Standards_Chapter(r, s);
        End_Print_List_Text(s);
    }
    End_Print_List_Text(s);
    New_Print_Paragraph();
}
