#include "stahl_ec3/komponenten/flange_cleat.h"

#include <cassert>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "kwvlib/blockver.h"
#include "kwvlib/field_decl.h"
#include "kwvlib/kwvscan.h"
#include "material/partial_factors.h"
#include "platform/print_symbols.h"
#include "stahl_ec3/declared_in_use.h"
#include "stahl_ec3/komponenten/count_limits.h"
#include "platform/vodudiredu.h"
#include "stahl_ec3/komponenten/colweb_helpers.h"
#include "stahl_ec3/komponenten/stiffener_rows.h"
#include "stahl_ec3/komponenten/tstub.h"
#include "stahl_ec3/textout.h"
#include "stahl_ec3/verdict.h"

/* The place of a field in the record, for the page's note of its input error. */
#define FIELD(member) ((long)offsetof(FlangeCleatRecord, member))

void Flange_Cleat_Init(FlangeCleatRecord* rec)
{
    if (!rec)
        return;
    memset(rec, 0, sizeof *rec);
    rec->std_factors = 1;
    Init_Steel_Material(&rec->material);
    Init_Fastener_Record(&rec->bolts);
    Profile_Init(&rec->profile);
    rec->profile.source = SOURCE_MANAGER;
    rec->alternative_method = 1;
}

void Flange_Cleat_Clear(FlangeCleatRecord* rec)
{
    if (!rec)
        return;
    rec->F_a_Rd = 0.0;
    rec->l_eff = 0.0;
}

/* Leg 1 at the column is the angle's second leg. */
static void _Legs_From_Profile(FlangeCleatRecord* rec)
{
    /* the profile's material lines stay as stored: the computation takes
       the strengths of the edition on a copy */
    const SteelMaterial stored = rec->profile.material;
    Profile_Compute(&rec->profile, nullptr, 0, "");        /* its result is not used */
    rec->profile.material = stored;
    rec->t_1a = rec->profile.t_fo;
    rec->l_1a = rec->profile.b_fo;
    rec->t_2a = rec->profile.t_w;
    rec->r_a = rec->profile.r_o;
    Follow_Steel_Material(&rec->profile.material, &rec->material);
}

void Flange_Cleat_Defaults(FlangeCleatRecord* rec)
{
    if (!rec)
        return;
    Flange_Cleat_Init(rec);
    Set_Default_Steel_Material(&rec->material);
    rec->profile_flag = 1;
    Profile_Default_L150x100x10(&rec->profile);
    _Legs_From_Profile(rec);
    Flange_Cleat_Check(rec, nullptr, 0, 0);     /* the material's strengths for the legs */
    rec->b_a = 260.0;
    rec->g_a = 0.5 * rec->t_1a;
    rec->e1 = 40.0;
    rec->t_fc = 13.0;
    Set_Fastener_Record_Defaults(&rec->bolts);
    Flange_Cleat_Prepare(rec);
    /* a new item's own factors start as those of the annex it takes */
    rec->gamma_M0 = Partial_Factor_In_Use(rec->std_factors, rec->gamma_M0, &AnnexFactors::gamma_M0);
    rec->gamma_M2 = Partial_Factor_In_Use(rec->std_factors, rec->gamma_M2, &AnnexFactors::gamma_M2);
    rec->gamma_M7 = Partial_Factor_In_Use(rec->std_factors, rec->gamma_M7, &AnnexFactors::gamma_M7);
}

void Flange_Cleat_Copy(const FlangeCleatRecord* src, FlangeCleatRecord* dst)
{
    if (!src || !dst)
        return;
    Flange_Cleat_Init(dst);
    FlangeCleatRecord fresh = *dst;
    *dst = *src;
    dst->material = fresh.material;
    dst->bolts = fresh.bolts;
    dst->profile = fresh.profile;
    Copy_Steel_Material(&src->material, &dst->material);
    Copy_Fastener_Record(&src->bolts, &dst->bolts);
    Profile_Copy(&src->profile, &dst->profile);
    dst->F_a_Rd = 0.0;
    dst->l_eff = 0.0;
}

/* Prepare takes the legs, the root radius and the material from the chosen
   angle while "from profile" is on: the file stores them as the profile
   gives them. */
void Flange_Cleat_Prepare(FlangeCleatRecord* rec)
{
    if (!rec)
        return;
    if (rec->profile_flag)
        _Legs_From_Profile(rec);
}

extern const BlockDecl FLANGE_CLEAT_BLOCK;

/* The switches and choices the block keeps beyond their offered values,
   taken at the value their declaration computes them as. */
static const DeclaredSwitch<FlangeCleatRecord> FLANGE_CLEAT_SWITCHES[] = {
    {FLANGE_CLEAT_STD_FACTORS, &FlangeCleatRecord::std_factors},
    {FLANGE_CLEAT_PROFILE, &FlangeCleatRecord::profile_flag},
    {FLANGE_CLEAT_LEG_BENDING, &FlangeCleatRecord::leg_bending},
    {FLANGE_CLEAT_ALTERNATIVE, &FlangeCleatRecord::alternative_method},
};

void Flange_Cleat_In_Use(const FlangeCleatRecord* stored, FlangeCleatRecord* used, FlangeCleatNotes* notes)
{
    assert(stored != used);
    if (!stored || !used || stored == used)
        return;
    *used = *stored;
    Declared_Switches_In_Use(&FLANGE_CLEAT_BLOCK, FLANGE_CLEAT_SWITCHES, used);
    /* under "genormt" the annex's factors; the record keeps those typed */
    used->gamma_M0 = Partial_Factor_In_Use(used->std_factors, stored->gamma_M0, &AnnexFactors::gamma_M0);
    used->gamma_M2 = Partial_Factor_In_Use(used->std_factors, stored->gamma_M2, &AnnexFactors::gamma_M2);
    used->gamma_M7 = Partial_Factor_In_Use(used->std_factors, stored->gamma_M7, &AnnexFactors::gamma_M7);
    /* the strengths of the edition's grade; those in use are leg 2's */
    Check_Steel_Material(&used->material, stored->t_1a, nullptr, 0, "");
    Check_Steel_Material(&used->material, stored->t_2a, nullptr, 0, "");
    /* the bolts as computed: the catalogue's values of the edition in force */
    FlangeCleatNotes n = {};
    Fastener_Record_In_Use(&stored->bolts, &used->bolts, &n.bolts);
    if (notes)
        *notes = n;
}

static double _Distance_M(const FlangeCleatRecord* rec);
static void _Set_Up_TStub(const FlangeCleatRecord* used, TStub* t, PartialFactors* factors);
static int _Compute(FlangeCleatRecord* used, PrintStream* s, int detail);

/* 1 when the working copy with leg 1 of length l_1a leaves a resistance. */
static int _Resistance_Left(const FlangeCleatRecord* used, double l_1a)
{
    FlangeCleatRecord tried = *used;
    tried.l_1a = l_1a;
    return _Compute(&tried, nullptr, 0) == 0;
}

/* A leg 1 so long that the bolt's distance m from leg 2 (and with the
   leg's bending its lever arm a) takes F_a,Rd to what the list prints as
   0: each mode of the T-stub falls as m grows, the leg's bending as a
   grows. The computation writes its lines; for the page the check notes
   the leg's length, with the longest leg that still leaves a resistance,
   found on the computation itself. Only when a usual leg (m = e_1, and
   a >= e_1 with the leg's bending) leaves a resistance: else the length
   is not why. */
static void _Note_Leg_Length(const FlangeCleatRecord* stored)
{
    FlangeCleatRecord used;
    Flange_Cleat_In_Use(stored, &used, nullptr);
    /* the leg of a chosen angle is the profile's second leg */
    const long leg = stored->profile_flag ? FIELD(profile) + (long)offsetof(ProfileRecord, b_fo) : FIELD(l_1a);
    /* a T-stub the library refuses fails with any leg: its refusal stands
       under the cleat's own fields, the width as the T-stub's flange, the
       bolt's distance e1 and, for m1 = m, the leg it is measured on (each
       distance a note of its own: both may fail at once) */
    const TStubFields cleat_fields = {FIELD(b_a), FIELD(e1), leg};
    PartialFactors factors;
    TStub t;
    _Set_Up_TStub(&used, &t, &factors);
    if (Note_TStub_Refusal(&t, &cleat_fields) || _Resistance_Left(&used, used.l_1a))
        return;
    /* m and a grow with l_1a one for one */
    const double m_at_0 = _Distance_M(&used) - used.l_1a;
    double usual = used.e1 - m_at_0;
    const double bending = used.r_a + used.t_2a + 2.0 * used.e1;
    if (used.leg_bending && bending > usual)
        usual = bending;
    if (used.l_1a <= usual || !_Resistance_Left(&used, usual))
        return;
    double low = usual, high = used.l_1a;
    Narrow_To_Change([&used](double l_1a) { return _Resistance_Left(&used, l_1a); }, &low, &high, 0.01);
    /* the bound as printed: it computes, a printed step above it does not */
    double tenths = std::floor(low * 10.0);
    if ((tenths + 1.0) / 10.0 < high && _Resistance_Left(&used, (tenths + 1.0) / 10.0))
        tenths += 1.0;
    OutsideTexts shown;
    Outside_Range_Texts(stored->l_1a, 1, -HUGE_VAL, tenths / 10.0, &shown);
    Input_Error(nullptr, 0, leg, "Länge des Winkelschenkels: ",
                "l╬\\1a╬r = %s mm, höchstens %s mm (sonst F╬\\a,Rd╬r = 0)", shown.value, shown.high);
}

int Flange_Cleat_Check(const FlangeCleatRecord* stored, PrintStream* s, int detail, int msgbox)
{
    (void)detail;
    if (!stored)
        return 0;
    int error = 0;
    /* an angle "from the profile" without one (a file's source 2) has no
       legs to compute with */
    if (stored->profile_flag && !Profile_Chosen(&stored->profile))
        return Input_Error(s, msgbox, FIELD(profile) + Profile_Unchosen_Field(&stored->profile),
                           "Parameter aus L-Profil ermitteln: ", "kein Profil gewählt");
    /* the legs of a chosen angle came in by Prepare; the check only reads.
       Their notes stand under the field the value comes from: the leg's,
       or for a chosen angle the angle's dimension (leg 1 is its second
       leg, leg 2 its first), which the page names where its road hides it */
    FlangeCleatRecord used;             /* the values the edition computes with */
    FlangeCleatNotes notes;
    Flange_Cleat_In_Use(stored, &used, &notes);
    const int angle = stored->profile_flag;
    const long profile = FIELD(profile);
    error |= Check_Positive_Input(s, msgbox, "Dicke des Winkelschenkels", "t╬\\1a╬r", stored->t_1a, "mm",
                                  angle ? profile + (long)offsetof(ProfileRecord, t_fo) : FIELD(t_1a));
    error |= Check_Positive_Input(s, msgbox, "Länge des Winkelschenkels", "l╬\\1a╬r", stored->l_1a, "mm",
                                  angle ? profile + (long)offsetof(ProfileRecord, b_fo) : FIELD(l_1a));
    error |= Check_Positive_Input(s, msgbox, "Dicke des Winkelschenkels", "t╬\\2a╬r", stored->t_2a, "mm",
                                  angle ? profile + (long)offsetof(ProfileRecord, t_w) : FIELD(t_2a));
    error |= Check_Positive_Input(s, msgbox, "Breite des Flanschwinkels", "b╬\\a╬r", stored->b_a, "mm",
                                  FIELD(b_a));
    error |= Check_Positive_Input(s, msgbox, "Abstand", "e╬\\1╬r", stored->e1, "mm", FIELD(e1));
    /* the T-stub and the leg bending divide by γM0, the bolts by γM2; γM7 may
       be 0, which the preload reads as "no γM7" */
    error |= Check_Partial_Factor(s, msgbox, "Teilsicherheitsbeiwert", G_GAMMA "╬\\M0╬r", used.gamma_M0,
                                  FIELD(gamma_M0));
    error |= Check_Partial_Factor(s, msgbox, "Teilsicherheitsbeiwert", G_GAMMA "╬\\M2╬r", used.gamma_M2,
                                  FIELD(gamma_M2));
    /* the grade's derivation of the working record, with its messages */
    SteelMaterial material = stored->material;
    if (Check_Steel_Material(&material, stored->t_1a, s, msgbox, "Winkelschenkel 1: ", FIELD(material)))
        error = 1;
    /* the strengths in use afterwards are those of leg 2 */
    if (Check_Steel_Material(&material, stored->t_2a, s, msgbox, "Winkelschenkel 2: ", FIELD(material)))
        error = 1;
    /* the page offers bolts only: another kind (an anchor bolt of rebar
       steel, a rivet) has no tension resistance of a bolt */
    if (Check_Fastener_Kind_Offered(&stored->bolts, FASTENER_OFFERS_BOLT, s, msgbox, FIELD(bolts)))
        error = 1;
    /* the bolts as the working record holds them, with what their derivation says */
    Print_Declared_Switches_In_Use(s, &FLANGE_CLEAT_BLOCK, FLANGE_CLEAT_SWITCHES, stored);
    const FastenerRecord& bolts = used.bolts;
    if (Print_Fastener_Notes(s, msgbox, &notes.bolts, FIELD(bolts)))
        error = 1;
    if (Check_Fastener_Options_Offered(&stored->bolts, FLANGE_CLEAT_FASTENER_PAGE, s, msgbox, FIELD(bolts)))
        error = 1;
    if (!bolts.preloaded && stored->t_fc < POSITIVE_INPUT_LEAST) {
        char t_fc[32];
        error |= Input_Error(s, msgbox, FIELD(t_fc), "Dicke des Stützenflanschs (T-Stummel) ",
                             "t╬\\fc╬r = %s mm nicht angegeben", Stored_Value_Text(t_fc, sizeof t_fc, stored->t_fc));
    }
    if (stored->g_a > stored->t_1a + 0.001)
        error |= Input_Error(s, msgbox, FIELD(g_a), "Spaltabstand > Schenkeldicke des Winkels: ",
                             "g╬\\a╬r = %.1lf mm > t╬\\1a╬r = %.1lf mm", stored->g_a, stored->t_1a);
    /* the bolt stands on leg 1 clear of leg 2 (m > 0), and with the leg's
       bending clear of its root (a > 0): else there is no T-stub and no
       lever arm, and the resistance could not be determined */
    if (stored->e1 >= 0.01 && stored->l_1a >= 0.01) {
        const double m = _Distance_M(stored);
        const double a = stored->l_1a - stored->r_a - stored->t_2a - stored->e1;
        if (m < 0.001)
            error |= Input_Error(s, msgbox, FIELD(e1), "Abstand der Schraubenachse vom 2. Schenkel ",
                                 "m = %.1lf mm mit e╬\\1╬r = %.1lf mm, > 0 erforderlich", m, stored->e1);
        else if (stored->leg_bending && a < 0.001)
            error |= Input_Error(s, msgbox, FIELD(e1), "Biegung des Winkelschenkels: ",
                                 "Hebelarm a = %.1lf mm mit e╬\\1╬r = %.1lf mm, > 0 erforderlich", a, stored->e1);
    }
    if (!error) {
        PendingNoticeKept kept;
        _Note_Leg_Length(stored);
    }
    return error;
}

/* Distance m of the bolt axis from leg 2, EN 1993-1-8 6.2.6.6 (2) and
   Figure 6.13: with a gap g_a > 0.4 t_1a from the middle of leg 2, else from
   0.8 r_a beyond it. */
static double _Distance_M(const FlangeCleatRecord* rec)
{
    if (rec->g_a > 0.4 * rec->t_1a)
        return rec->l_1a - rec->t_2a + 0.5 * rec->t_1a - rec->e1;
    return rec->l_1a - rec->t_2a - 0.8 * rec->r_a - rec->e1;
}

static void _Print_M_Line(const FlangeCleatRecord* rec, double m, PrintStream* s)
{
    if (rec->g_a > 0.4 * rec->t_1a)
        Print_List_Text(s, "%sAbstand der Schraubenachse vom 2. Schenkel m = l╬\\1a╬r-t╬\\2a╬r+t╬\\1a╬r/2-e╬\\1╬r = %.1lf mm"
                           "  für  g╬\\a╬r > 0.4%st╬\\1a╬r = %.1lf mm\n",
                        LINE_LEAD, m, MULTIPLY_SIGN, 0.4 * rec->t_1a);
    else
        Print_List_Text(s, "%sAbstand der Schraubenachse vom 2. Schenkel m = l╬\\1a╬r-t╬\\2a╬r-0.8%sr╬\\a╬r-e╬\\1╬r = %.1lf mm"
                           "  für  g╬\\a╬r " G_LE " 0.4%st╬\\1a╬r = %.1lf mm\n",
                        LINE_LEAD, MULTIPLY_SIGN, m, MULTIPLY_SIGN, 0.4 * rec->t_1a);
}

/* Leg 1 in bending at its root: F_T,f,Rd = 2 W_pl / a · f_y / γM0 with
   W_pl = l_eff t_1a² / 4 and the lever arm a from the bolt axis to the root. */
static void _Leg_Bending(FlangeCleatRecord* used, double f_y, PrintStream* s, int detail)
{
    const double a = used->l_1a - used->r_a - used->t_2a - used->e1;
    const double W_pl = Compute_W_Pl_Rect(used->l_eff, used->t_1a);
    /* no lever arm left: the leg carries nothing (never divide by a) */
    const double F_T_f_Rd = a < 0.001 ? 0.0 : 2.0 * W_pl / a * f_y / used->gamma_M0;
    const int governs = F_T_f_Rd < used->F_a_Rd - 0.001;

    if (s && detail >= 1) {
        const double indent = Get_Paragraph_Indent();
        if (detail == 1)
            Print_List_Text(s, "%s%s%s\n", LINE_LEAD, "Biegung des Winkelschenkels", ":");
        else
            Print_List_Text(s, "%s%s%s\n", LINE_LEAD, "╬H", "Biegung des Winkelschenkels");
        Set_Paragraph_Indent(indent + 0.3);
        if (detail >= 2)
            Print_List_Text(s, "%sNachweis am Anschnitt (Hebelarm a = %.1lf mm)\n", LINE_LEAD, a);
        Print_List_Text(s, "%sZugtragfähigkeit F╬\\T,f,Rd╬r ", LINE_LEAD);
        if (detail >= 2)
            Print_List_Text(s, "= 2%sW╬\\pl╬r/a %s f╬\\y╬r/" G_GAMMA "╬\\M0╬r", MULTIPLY_SIGN, MULTIPLY_SIGN);
        Print_List_Text(s, "= %.2lf kN", F_T_f_Rd * 0.001);
        if (detail >= 2)
            Print_List_Text(s, ",  W╬\\pl╬r = %.2lf cm" G_CUBE, W_pl * 0.001);
        if (governs)
            Print_List_Text(s, "  (maßgebend)");
        Print_List_Text(s, "\n");
        Set_Paragraph_Indent(indent);
    }
    if (F_T_f_Rd < used->F_a_Rd)
        used->F_a_Rd = F_T_f_Rd;
}

static int _Compute(FlangeCleatRecord* used, PrintStream* s, int detail);

int Flange_Cleat_Compute(FlangeCleatRecord* stored, PrintStream* s, int detail)
{
    if (!stored)
        return 1;
    FlangeCleatRecord used;
    Flange_Cleat_In_Use(stored, &used, nullptr);
    const int result = _Compute(&used, s, detail);
    /* the results only: the file stores neither */
    stored->F_a_Rd = used.F_a_Rd;
    stored->l_eff = used.l_eff;
    return result;
}

/* Leg 1 as the extension T-stub: e_x and m_x take the place of e_min and
   m. The T-stub points to factors. */
static void _Set_Up_TStub(const FlangeCleatRecord* used, TStub* t, PartialFactors* factors)
{
    Init_Partial_Factors(factors);
    factors->annex.gamma_M0 = used->gamma_M0;
    factors->annex.gamma_M2 = used->gamma_M2;
    factors->annex.gamma_M7 = Flange_Cleat_Reads_Gamma_M7(used) ? used->gamma_M7 : 0.0;

    Init_TStub(t);
    Copy_Steel_Material(&used->material, &t->flange.material);
    t->flange.t = used->t_1a;
    t->flange.l = used->b_a;
    Copy_Fastener_Record(&used->bolts, &t->bolts);
    t->element_kind = TSTUB_EXTENSION;
    t->alternative_method = used->alternative_method;
    t->t_connected = used->t_fc;
    t->welds_ignored = 1;
    t->l_stub = 0;
    t->forces_given = 0;
    t->partial_factors = factors;
    Reset_TStub_Geometry(t);
    const double half_width = 0.5 * used->b_a;
    t->rows = 1;
    t->single_row = 1;
    t->inner_row = 0;
    t->next_to_stiffener = 1;
    t->e1 = used->e1;
    t->m1 = _Distance_M(used);
    t->b_p = used->b_a;
    t->sum_leff_1 = half_width;
    t->sum_leff_2 = half_width;
}

static int _Compute(FlangeCleatRecord* used, PrintStream* s, int detail)
{
    used->F_a_Rd = 0.0;
    used->l_eff = 0.0;
    const SteelMaterial& material = used->material;

    PartialFactors factors;
    TStub t;
    _Set_Up_TStub(used, &t, &factors);
    const double m = _Distance_M(used);
    const double half_width = 0.5 * used->b_a;

    const double indent = Get_Paragraph_Indent();
    if (s && detail >= 1) {
        if (detail == 1)
            Print_List_Text(s, "%s%s%s%s\n", LINE_LEAD, "w", "irksame Länge des T-Stummelflanschs (Winkel)", ":");
        else
            Print_List_Text(s, "%s%s%s\n", LINE_LEAD, "╬HW", "irksame Länge des T-Stummelflanschs (Winkel)");
        Set_Paragraph_Indent(indent + 0.3);
        Print_List_Text(s, "%sfür Modus 1+2:  " G_SUM "l╬\\eff╬r = 0.5%sb╬\\a╬r = %.1lf mm\n", LINE_LEAD, MULTIPLY_SIGN,
                        half_width);
        Set_Paragraph_Indent(indent);
    }
    if (half_width < 0.001) {
        Print_TStub_Leff_Failure(s);
        return 1;
    }
    if (s && detail >= 2)
        _Print_M_Line(used, m, s);
    if (m < 0.001 || used->e1 < 0.001) {
        Print_TStub_Leff_Failure(s);
        return 1;
    }

    t.e_min = used->e1;
    t.m_res = m;
    if (Compute_TStub_Tension_Resistance(&t, s, detail, 1)) {
        Print_TStub_Resistance_Failure(s);
        return 1;
    }
    used->F_a_Rd = t.F_T_Rd;
    used->l_eff = t.l_eff;

    if (used->leg_bending)
        _Leg_Bending(used, material.f_y, s, detail);

    if (!s)
        return used->F_a_Rd < 0.001 ? 1 : 0;

    if (detail <= 0) {
        Print_List_Text(s, "%s%s", LINE_LEAD, "Tragfähigkeit eines Winkels mit Biegung╬r  ");
        Print_List_Text(s, "F╬\\a,Rd╬r = %.2lf kN", used->F_a_Rd * 0.001);
        Print_List_Text(s, "\n");
    } else {
        Print_List_Text(s, "%s%s%s\n", LINE_LEAD, detail >= 2 ? "╬H" : "", "Tragfähigkeit eines Winkels mit Biegung╬r  ");
        Set_Paragraph_Indent(indent + 0.3);
        Print_List_Text(s, "%sF╬\\a,Rd╬r = %.2lf kN", LINE_LEAD, used->F_a_Rd * 0.001);
        if (used->l_eff > 0.001)
            Print_List_Text(s, ",  zugeh. l╬\\eff╬r = %.1lf mm", used->l_eff);
        Print_List_Text(s, "\n");
        Set_Paragraph_Indent(indent);
    }
    return Print_Resistance_End(s, used->F_a_Rd);
}

int Flange_Cleat_Write(FILE* fp, const FlangeCleatRecord* rec)
{
    if (!fp || !rec)
        return 1;
    SteelMaterial material = rec->material;
    ProfileRecord profile = rec->profile;
    if (fprintf(fp, " %d\n", FLANGE_CLEAT_BLOCK_VERSION) < 0)
        return 1;
    if (fprintf(fp, " %lf %lf %lf %lf %lf %lf %lf %lf %lf\n", rec->r_a, rec->b_a, rec->t_1a, rec->l_1a, rec->t_2a,
                rec->g_a, rec->gamma_M0, rec->gamma_M2, rec->e1) < 0)
        return 1;
    if (Write_Fastener_Record(fp, &rec->bolts) || Write_Steel_Material(fp, &material))
        return 1;
    /* the flag, t_fc and the profile flag share one line */
    if (fprintf(fp, " %d", rec->std_factors) < 0 || fprintf(fp, " %lf", rec->t_fc) < 0 ||
        fprintf(fp, " %d\n", rec->profile_flag) < 0)
        return 1;
    if (Profile_Write(fp, &profile))
        return 1;
    if (fprintf(fp, " %lf %d %d\n", rec->gamma_M7, rec->leg_bending, rec->alternative_method) < 0)
        return 1;
    return 0;
}

/* The switches are tested as non-zero. */
static constexpr FieldDecl FLANGE_CLEAT_FIELDS[] = {
    Kept_Switch(FLANGE_CLEAT_STD_FACTORS, "Standardbeiwerte", Since{2}),
    Kept_Switch(FLANGE_CLEAT_PROFILE, "aus Profil", Since{4}, "aus Profil"),
    Kept_Switch(FLANGE_CLEAT_LEG_BENDING, "Schenkelbiegung", Since{6}),
    Kept_Switch(FLANGE_CLEAT_ALTERNATIVE, "alternatives Verfahren", Since{7}),
};
extern const BlockDecl FLANGE_CLEAT_BLOCK;
const BlockDecl FLANGE_CLEAT_BLOCK = {"Flanschwinkel", FLANGE_CLEAT_FIELDS, (int)(sizeof FLANGE_CLEAT_FIELDS / sizeof FLANGE_CLEAT_FIELDS[0])};

static int _Declared(FILE* fp, int field, int value, int back)
{
    return Read_Declared(fp, &FLANGE_CLEAT_BLOCK, field, value, back);
}

int Flange_Cleat_Read(FILE* fp, FlangeCleatRecord* rec)
{
    int v = 0;
    if (!fp || !rec)
        return 1;
    if (Read_Values(fp, "%d", &v) != 1)
        return 1;
    if (!Check_Block_Version(v, FLANGE_CLEAT_BLOCK_VERSION, 0))
        return 1;
    if (v >= 1) {
        if (Read_Values(fp, "%lf%lf%lf%lf%lf%lf%lf%lf%lf", &rec->r_a, &rec->b_a, &rec->t_1a, &rec->l_1a, &rec->t_2a,
                   &rec->g_a, &rec->gamma_M0, &rec->gamma_M2, &rec->e1) != 9)
            return 1;
        if (Read_Fastener_Record(fp, &rec->bolts) || Read_Steel_Material(fp, &rec->material))
            return 1;
    }
    if (v >= 2 && (Read_Values(fp, "%d", &rec->std_factors) != 1
        || _Declared(fp, FLANGE_CLEAT_STD_FACTORS, rec->std_factors, 0)))
        return 1;
    if (v >= 3 && Read_Values(fp, "%lf", &rec->t_fc) != 1)
        return 1;
    if (v >= 4) {
        if (Read_Values(fp, "%d", &rec->profile_flag) != 1 || _Declared(fp, FLANGE_CLEAT_PROFILE, rec->profile_flag, 0))
            return 1;
        if (Profile_Read(fp, &rec->profile))
            return 1;
    }
    if (v >= 5 && Read_Values(fp, "%lf", &rec->gamma_M7) != 1)
        return 1;
    if (v >= 6 && (Read_Values(fp, "%d", &rec->leg_bending) != 1
        || _Declared(fp, FLANGE_CLEAT_LEG_BENDING, rec->leg_bending, 0)))
        return 1;
    if (v >= 7 && (Read_Values(fp, "%d", &rec->alternative_method) != 1
                   || _Declared(fp, FLANGE_CLEAT_ALTERNATIVE, rec->alternative_method, 0)))
        return 1;
    return 0;
}

/* The kept values of the records the block embeds, in the order the reader
   above takes them. */
static void _Print_Embedded_Kept_Values(const FlangeCleatRecord* r, PrintStream* s)
{
    Print_Fastener_Kept_Values(&r->bolts, s);
    Print_Steel_Material_Kept_Values(&r->material, s);
    Profile_Print_Kept_Values(&r->profile, s);
}

int Flange_Cleat_Reads_Gamma_M7(const FlangeCleatRecord* used)
{
    return used && used->bolts.preloaded && used->bolts.slip_resistant;
}

void Flange_Cleat_Print_Input(const FlangeCleatRecord* stored, PrintStream* s, int info)
{
    if (!stored || !s)
        return;
    _Print_Embedded_Kept_Values(stored, s);
    FlangeCleatRecord used;             /* the values the edition computes with */
    Flange_Cleat_In_Use(stored, &used, nullptr);
    const double indent = Get_Paragraph_Indent();
    Print_List_Text(s, "%sFlanschwinkel:\n", LINE_LEAD);
    Set_Paragraph_Indent(indent + 0.3);
    if (stored->profile_flag) {
        Profile_Print(&stored->profile, s, 1, info, 1);
    } else {
        Print_List_Text(s, "%sSchenkel 1 an der Stütze:  ", LINE_LEAD);
        Print_List_Text(s, "Schenkeldicke t╬\\1a╬r = %.1lf mm,  Schenkellänge l╬\\1a╬r = %.1lf mm\n", stored->t_1a,
                        stored->l_1a);
        Print_List_Text(s, "%sSchenkel 2 am Träger:  ", LINE_LEAD);
        Print_List_Text(s, "Schenkeldicke t╬\\2a╬r = %.1lf mm\n", stored->t_2a);
        Print_List_Text(s, "%sAusrundungsradius r╬\\a╬r = %.1lf mm\n", LINE_LEAD, stored->r_a);
    }
    Print_List_Text(s, "%sBreite des Flanschwinkels b╬\\a╬r = %.1lf mm\n", LINE_LEAD, stored->b_a);
    if (!stored->profile_flag)
        Print_Steel_Material(&stored->material, s, 0, info, "");
    Set_Paragraph_Indent(indent);

    Print_List_Text(s, "%sAbstand des Trägerkopfes vom Stützenflansch g╬\\a╬r = %.1lf mm\n", LINE_LEAD, stored->g_a);
    if (stored->t_fc > 0.1)
        Print_List_Text(s, "%sDicke des Stützenflanschs t╬\\fc╬r = %.1lf mm\n", LINE_LEAD, stored->t_fc);

    Print_List_Text(s, "%sVerbindungsmittel:\n", LINE_LEAD);
    Set_Paragraph_Indent(indent + 0.3);
    Print_List_Text(s, "%sSchrauben, ", LINE_LEAD);
    Print_Fastener_Record(&used.bolts, -1, 6, s, info);
    Set_Paragraph_Indent(indent);

    Print_List_Text(s, "%sAbstand der Schraubenreihe (im Schenkel 1) vom Rand e╬\\1╬r = %.1lf mm\n", LINE_LEAD, stored->e1);
    Print_List_Text(s, "%sDie Berechnung der T-Stummel-Tragfähigkeit erfolgt mit dem %sVerfahren.\n", LINE_LEAD,
                    stored->alternative_method ? "alternativen " : "Standard-");
    Print_List_Text(s, "%sMaterialsicherheitsbeiwerte:  " G_GAMMA "╬\\M0╬r = %.2lf,  " G_GAMMA "╬\\M2╬r = %.2lf",
                    LINE_LEAD, used.gamma_M0, used.gamma_M2);
    /* γM7 where the bolts read it */
    if (Flange_Cleat_Reads_Gamma_M7(&used))
        Print_List_Text(s, ",  " G_GAMMA "╬\\M7╬r = %.2lf", used.gamma_M7);
    Print_List_Text(s, stored->std_factors ? "  (genormt)" : "  (benutzerdefiniert)");
    Print_List_Text(s, "\n");
}
