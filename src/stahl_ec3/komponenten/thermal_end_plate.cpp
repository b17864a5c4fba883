/* Basic component 15: end-plate splice with a thermal separation layer.
   The layer carries the compression of the characteristic forces and of the
   bolt preload as a uniform stress block over the effective length h_m; its
   mean stress is held against the admissible stress of the bearing approval
   (shape factor S of the perforated pad). The design resistance follows
   from the effective area at the compression flange, F_c,e,Rd = A_eff f_e /
   gamma_Me. Bolts inside the compression zone are checked as pins in shear
   and bending when a shear force acts. */
#include "stahl_ec3/komponenten/thermal_end_plate.h"

#include <cassert>
#include <cmath>
#include <cstring>

#include "fasteners/bolt_spacing.h"
#include "fasteners/fastconn.h"
#include "kwvlib/blockver.h"
#include "kwvlib/field_decl.h"
#include "kwvlib/kwvscan.h"
#include "material/partial_factors.h"
#include "platform/diduvudoder.h"
#include "platform/print_symbols.h"
#include "stahl_ec3/declared_in_use.h"
#include "stahl_ec3/file_fields.h"
#include "stahl_ec3/komponenten/count_limits.h"
#include "stahl_ec3/komponenten/weld_throat.h"
#include "stahl_ec3/textout.h"
#include "stahl_ec3/verdict.h"

/* The place of a field in the record, for the page's note of its input error. */
#define FIELD(member) ((long)offsetof(ThermalEndPlateRecord, member))

const double THERMAL_LAYER_THICKNESS[THERMAL_LAYER_SIZES] = {5.0, 10.0, 15.0, 20.0};

int Thermal_Layer_Size(double t)
{
    for (int i = 0; i < THERMAL_LAYER_SIZES; i++)
        if (std::fabs(t - THERMAL_LAYER_THICKNESS[i]) <= 0.01)
            return i;
    return -1;
}

/* Name of the approval's end year. */
static const char* _Approval_Year(int approval)
{
    return approval == APPROVAL_UNTIL_2016 ? "2016" : "2029";
}

/* Rows a record may hold: a count beyond the arrays is never used. */
static int _Rows(const ThermalEndPlateRecord* rec)
{
    if (rec->n_s < 0)
        return 0;
    return rec->n_s > THERMAL_MAX_ROWS ? THERMAL_MAX_ROWS : rec->n_s;
}

void Thermal_End_Plate_Init(ThermalEndPlateRecord* rec)
{
    if (!rec)
        return;
    memset(rec, 0, sizeof *rec);
    Init_Steel_Plate(&rec->layer);
    rec->uniform_forces = 1;
    Init_Fastener_Record(&rec->bolts);
    rec->std_factors = 1;
}

void Thermal_End_Plate_Clear(ThermalEndPlateRecord* rec)
{
    if (!rec)
        return;
    rec->A_eff = 0;
    rec->sigma_m_zul = 0;
    rec->F_c_e_Rd = 0;
    rec->eta_e = 0;
    rec->eta_b = 0;
}

void Thermal_End_Plate_Defaults(ThermalEndPlateRecord* rec)
{
    if (!rec)
        return;
    Thermal_End_Plate_Init(rec);
    rec->approval = APPROVAL_UNTIL_2029;
    rec->gamma_Me = 1.0;
    rec->layer.t = 10;
    rec->layer.b = 130;
    rec->layer.l = 320;
    rec->h_b = 300;
    rec->t_fb = 10.7;
    rec->z_sb = 150;
    rec->z_se = 160;
    rec->n_s = 2;
    rec->n_sr = 2;
    rec->uniform_forces = 1;
    rec->F_r[0] = rec->F_r[1] = 22000;
    rec->z_r[0] = -105;
    rec->z_r[1] = 105;
    Set_Fastener_Record_Defaults(&rec->bolts);
    rec->F_p_C = 80000;
    rec->N_k = 20000;
    rec->M_k = -30000000;
    rec->std_factors = 1;
    rec->t_p = 20;
    rec->a_p = 0;
    rec->V_Ed = 0;
    rec->u_e = 10;
    Thermal_End_Plate_Prepare(rec);
    /* a new item's own factors start as those of the annex it takes */
    rec->gamma_M0 = Partial_Factor_In_Use(rec->std_factors, rec->gamma_M0, &AnnexFactors::gamma_M0);
    rec->gamma_M2 = Partial_Factor_In_Use(rec->std_factors, rec->gamma_M2, &AnnexFactors::gamma_M2);
}

void Thermal_End_Plate_Copy(const ThermalEndPlateRecord* src, ThermalEndPlateRecord* dst)
{
    if (!src || !dst || src == dst)
        return;
    Thermal_End_Plate_Init(dst);
    dst->approval = src->approval;
    dst->gamma_Me = src->gamma_Me;
    Copy_Steel_Plate(&src->layer, &dst->layer);
    dst->h_b = src->h_b;
    dst->t_fb = src->t_fb;
    dst->z_sb = src->z_sb;
    dst->z_se = src->z_se;
    dst->n_s = src->n_s;
    dst->n_sr = src->n_sr;
    dst->uniform_forces = src->uniform_forces;
    for (int i = 0; i < THERMAL_MAX_ROWS; i++) {
        dst->F_r[i] = src->F_r[i];
        dst->z_r[i] = src->z_r[i];
    }
    Copy_Fastener_Record(&src->bolts, &dst->bolts);
    dst->F_p_C = src->F_p_C;
    dst->N_k = src->N_k;
    dst->M_k = src->M_k;
    dst->std_factors = src->std_factors;
    dst->gamma_M0 = src->gamma_M0;
    dst->gamma_M2 = src->gamma_M2;
    dst->t_p = src->t_p;
    dst->a_p = src->a_p;
    dst->V_Ed = src->V_Ed;
    dst->u_e = src->u_e;
    dst->A_eff = src->A_eff;
    dst->sigma_m_zul = src->sigma_m_zul;
    dst->F_c_e_Rd = src->F_c_e_Rd;
    dst->eta_e = src->eta_e;
    dst->eta_b = src->eta_b;
}

/* Prepare takes into the record what follows from other inputs: the
   strengths of the layer's steel grade, as the reader derives them. The
   annex's partial factors under the standard-factors switch are working
   values (Thermal_End_Plate_In_Use). */
void Thermal_End_Plate_Prepare(ThermalEndPlateRecord* rec)
{
    if (!rec)
        return;
    Check_Steel_Material(&rec->layer.material, 0.0, nullptr, 0, nullptr);
}

static int _No_Load(const ThermalEndPlateRecord* rec)
{
    return std::fabs(rec->N_k) < 0.001 && std::fabs(rec->M_k) < 0.001 && rec->F_p_C < 0.001;
}

/* The switches and choices the block keeps beyond their offered values,
   taken at the value their declaration computes them as. */
static const DeclaredSwitch<ThermalEndPlateRecord> THERMAL_END_PLATE_SWITCHES[] = {
    {THERMAL_END_PLATE_STD_FACTORS, &ThermalEndPlateRecord::std_factors},
};

void Thermal_End_Plate_In_Use(const ThermalEndPlateRecord* stored, ThermalEndPlateRecord* used,
                              ThermalEndPlateNotes* notes)
{
    assert(stored != used);
    if (!stored || !used || stored == used)
        return;
    ThermalEndPlateNotes n = {};
    *used = *stored;
    Declared_Switches_In_Use(&THERMAL_END_PLATE_BLOCK, THERMAL_END_PLATE_SWITCHES, used);
    /* under "genormt" the annex's factors; the record keeps those typed */
    used->gamma_M0 = Partial_Factor_In_Use(used->std_factors, stored->gamma_M0, &AnnexFactors::gamma_M0);
    used->gamma_M2 = Partial_Factor_In_Use(used->std_factors, stored->gamma_M2, &AnnexFactors::gamma_M2);
    /* the bolts as computed: the catalogue's values of the edition in force */
    Fastener_Record_In_Use(&stored->bolts, &used->bolts, &n.bolts);
    const double t_e = used->layer.t;
    if (used->u_e < 0) {
        used->u_e = 0;
        n.overhang = 1;
    } else if (used->u_e > t_e) {
        used->u_e = t_e;
        n.overhang = 2;
    }
    if (notes)
        *notes = n;
}

/* The lines that say what is computed with where it is not what the
   record holds. */
static void _Working_Value_Lines(PrintStream* s, const ThermalEndPlateRecord* stored, const ThermalEndPlateRecord* used,
                                 const ThermalEndPlateNotes* n)
{
    if (!s)
        return;
    if (n->overhang == 1)
        Print_Working_Value(s, "ü╬\\e╬r = %.1lf mm < 0", "ü╬\\e╬r = %.1lf mm", stored->u_e, used->u_e);
    else if (n->overhang == 2)
        Print_Working_Value(s, "ü╬\\e╬r = %.1lf mm > t╬\\e╬r = %.1lf mm", "ü╬\\e╬r = %.1lf mm", stored->u_e, used->layer.t,
                            used->u_e);
}

static int _Compute(ThermalEndPlateRecord* used, PrintStream* s, int detail);

/* The failure of the layer's verification without a compression zone, as
   the list says it and the page notes it. */
static const char NO_COMPRESSION_ZONE[] = "h╬\\m╬r " G_LE " 0  " G_ARROW "  Fehler: kein Druckbereich vorhanden";

/* Set by the layer's verification when it finds no compression zone; the
   last computation's, cleared before each. */
static int NO_ZONE_FOUND = 0;

/* 1 when the computation of a working copy gives a resistance; a layer
   that is not loaded asks none and counts as holding. */
static int _Resistance_Left(const ThermalEndPlateRecord* used)
{
    ThermalEndPlateRecord tried = *used;
    NO_ZONE_FOUND = 0;
    return _Compute(&tried, nullptr, 0) == 0;
}

/* A load of the page whose value alone can leave the verification of the
   layer or of its bolts without result: the record's member, its page
   unit per record unit and the symbol and unit of its note. */
struct DecidingLoad {
    double ThermalEndPlateRecord::*member;
    long field;
    double per;
    const char* symbol;
    const char* unit;
    const char* what;
};

/* The largest share of the load (0 .. 1) that still leaves a resistance,
   when the load at 0 leaves one; -1 when it does not. Found on the
   computation itself, the share that holds kept at every step. */
static double _Share_Left(const ThermalEndPlateRecord* used, double ThermalEndPlateRecord::*member)
{
    ThermalEndPlateRecord tried = *used;
    tried.*member = 0.0;
    if (!_Resistance_Left(&tried))
        return -1.0;
    double low = 0.0, high = 1.0;
    for (int i = 0; i < 50; i++) {
        const double mid = 0.5 * (low + high);
        tried.*member = mid * (used->*member);
        if (_Resistance_Left(&tried))
            low = mid;
        else
            high = mid;
    }
    return low;
}

/* The verification of the layer (the compression zone, the mean stress
   against the approval's) and of its bolts as pins holds or fails with
   the loads the fields allow one by one: a computation that fails there
   gives no resistance and writes why. For the page the check notes the
   load that decides, with no line of its own: the shear force when the
   layer holds without it (the pins), else the moment, the normal force or
   the preload (when the page shows it), the first whose absence leaves a
   resistance, with the largest value that still leaves one; when none
   alone decides, the moment with the forces that act together. */
static void _Note_No_Resistance(const ThermalEndPlateRecord* used)
{
    if (_Resistance_Left(used))
        return;
    /* the list's failure line without a compression zone stands beside the
       deciding load's note */
    const int no_zone = NO_ZONE_FOUND;
    static const DecidingLoad LOADS[] = {
        {&ThermalEndPlateRecord::V_Ed, FIELD(V_Ed), 0.001, "V╬\\Ed╬r", "kN", "Schrauben als Bolzen"},
        {&ThermalEndPlateRecord::M_k, FIELD(M_k), 1e-6, "M╬\\k╬r", "kNm", "Nachweis der Trennschicht"},
        {&ThermalEndPlateRecord::N_k, FIELD(N_k), 0.001, "N╬\\k╬r", "kN", "Nachweis der Trennschicht"},
        {&ThermalEndPlateRecord::F_p_C, FIELD(F_p_C), 0.001, "F╬\\p,C╬r", "kN", "Nachweis der Trennschicht"},
    };
    for (const DecidingLoad& load : LOADS) {
        const double given = used->*load.member;
        if (std::fabs(given) <= 0.001)
            continue;
        /* the preload has its field on the page with HV sets only */
        if (load.member == &ThermalEndPlateRecord::F_p_C && !used->bolts.hv_set)
            continue;
        const double share = _Share_Left(used, load.member);
        if (share < 0.0)
            continue;
        /* printed toward 0, so that the value named still leaves a resistance */
        const double bound = std::trunc(share * given * load.per * 10.0) / 10.0;
        if (no_zone)
            Input_Error(nullptr, 0, load.field, "", "%s", NO_COMPRESSION_ZONE);
        Input_Error(nullptr, 0, load.field, "", "%s = %.1lf %s, %s %.1lf %s (%s)", load.symbol, given * load.per,
                    load.unit, given > 0.0 ? "höchstens" : "mindestens", bound, load.unit, load.what);
        return;
    }
    if (no_zone)
        Input_Error(nullptr, 0, FIELD(M_k), "", "%s", NO_COMPRESSION_ZONE);
    Input_Error(nullptr, 0, FIELD(M_k), "", "M╬\\k╬r = %.1lf kNm, N╬\\k╬r = %.1lf kN: Trennschicht nicht nachgewiesen",
                used->M_k * 1e-6, used->N_k * 0.001);
}

/* The holes of row i in the end plate: a row whose holes reach the plate's
   edge, or those of another row, cannot be built; refused under the row's
   position (the nearest row before it in the list is named, so that rows
   in any order meet once). Rows lie along the beam height, the direction
   of the shear force at the end plate, which a slot of the bolts' hole
   type follows. The least distances of the standard are left out: the
   bolts carry the layer's tension and, in its compression zone, the shear
   as pins, and no bearing rule of this component reads the distances. */
static int _Row_Holes_Apart(const ThermalEndPlateRecord* stored, const FastenerRecord* bolts, int i, double plate_top,
                            double plate_bottom, PrintStream* s, int msgbox, long field)
{
    const double z = stored->z_r[i];
    char named[120];
    const double edge = std::fmin(z - plate_top, plate_bottom - z);
    std::snprintf(named, sizeof named, "Schraubenreihe %d bei z╬\\r,%d╬r = %.1lf mm: Randabstand zum Stirnblech", i + 1,
                  i + 1, z);
    if (Check_Bolt_Holes_Apart(bolts, edge, 0, 1, named, s, msgbox, field))
        return 1;
    int nearest = -1;
    for (int k = 0; k < i; k++)
        if (nearest < 0 || std::fabs(z - stored->z_r[k]) < std::fabs(z - stored->z_r[nearest]))
            nearest = k;
    if (nearest < 0)
        return 0;
    std::snprintf(named, sizeof named, "Schraubenreihe %d: Abstand zur Reihe %d |z╬\\r,%d╬r - z╬\\r,%d╬r|", i + 1,
                  nearest + 1, i + 1, nearest + 1);
    return Check_Bolt_Holes_Apart(bolts, std::fabs(z - stored->z_r[nearest]), 1, 1, named, s, msgbox, field);
}

int Thermal_End_Plate_Check(const ThermalEndPlateRecord* stored, PrintStream* s, int detail, int msgbox)
{
    (void)detail;
    if (!stored)
        return 0;
    ThermalEndPlateRecord used;
    ThermalEndPlateNotes notes;
    Thermal_End_Plate_In_Use(stored, &used, &notes);
    Print_Declared_Switches_In_Use(s, &THERMAL_END_PLATE_BLOCK, THERMAL_END_PLATE_SWITCHES, stored);
    int error = 0;
    if (_No_Load(stored)) {
        if (s)
            Print_List_Text(s, "%skeine Belastung vorhanden  " G_ARROW "  Tragfähigkeit nicht ermittelbar %s\n", LINE_LEAD,
                            Error_Mark_Markup());
        error = 1;
    }
    /* the layer's dimensions; its material is checked on a copy, the
       record keeps the strengths it was given */
    SteelPlate layer = stored->layer;
    if (Check_Steel_Plate(&layer, s, msgbox, 0x70, "Trennschicht: ", FIELD(layer)))
        error = 1;
    /* the page offers bolts only: another kind (an anchor bolt of rebar
       steel, a rivet) has no tension resistance of a bolt */
    if (Check_Fastener_Kind_Offered(&stored->bolts, FASTENER_OFFERS_BOLT, s, msgbox, FIELD(bolts)))
        error = 1;
    /* what the bolts' derivation says; the record keeps what was entered */
    if (Print_Fastener_Notes(s, msgbox, &notes.bolts, FIELD(bolts)))
        error = 1;
    if (Check_Fastener_Options_Offered(&stored->bolts, THERMAL_END_PLATE_FASTENER_PAGE, s, msgbox,
                                       FIELD(bolts)))
        error = 1;

    /* Values the form always gives; the approval and the row count come
       from a file too and select the rule of the layer and the rows of the
       arrays. */
    error |= Check_Partial_Factor(s, msgbox, "Materialsicherheitsbeiwert", G_GAMMA "╬\\Me╬r", stored->gamma_Me,
                                  FIELD(gamma_Me));
    error |= Check_Partial_Factor(s, msgbox, "Teilsicherheitsbeiwert", G_GAMMA "╬\\M0╬r", used.gamma_M0,
                                  FIELD(gamma_M0));
    error |= Check_Partial_Factor(s, msgbox, "Teilsicherheitsbeiwert", G_GAMMA "╬\\M2╬r", used.gamma_M2,
                                  FIELD(gamma_M2));
    error |= Check_Positive_Input(s, msgbox, "Abstand der Systemachse von Oberkante Träger", "z╬\\sb╬r", stored->z_sb, "mm",
                                  FIELD(z_sb));
    error |= Check_Positive_Input(s, msgbox, "Abstand der Systemachse von Oberkante Trennschicht", "z╬\\se╬r", stored->z_se, "mm",
                                  FIELD(z_se));
    error |= Check_Positive_Input(s, msgbox, "Stirnblech: Blechdicke", "t╬\\p╬r", stored->t_p, "mm", FIELD(t_p));
    error |= Check_Positive_Input(s, msgbox, "Träger: Flanschdicke", "t╬\\fb╬r", stored->t_fb, "mm",
                                  FIELD(t_fb));
    error |= Check_Positive_Input(s, msgbox, "Träger: Höhe", "h╬\\b╬r", stored->h_b, "mm", FIELD(h_b));
    error |= Check_Declared_Choice(s, msgbox, &THERMAL_END_PLATE_BLOCK, THERMAL_END_PLATE_BOLTS_PER_ROW,
                                   "Anzahl Schrauben je Reihe ", "n╬\\sr╬r =", stored->n_sr, FIELD(n_sr));
    error |= Check_Declared_Choice(s, msgbox, &THERMAL_END_PLATE_BLOCK, THERMAL_END_PLATE_APPROVAL, "", "Zulassung",
                                   stored->approval, FIELD(approval));
    /* a count below 0 is named with the count limit below */
    if (stored->n_s < 0)
        error = 1;
    if (Check_Declared_Count(s, msgbox, &THERMAL_END_PLATE_BLOCK, THERMAL_END_PLATE_ROWS, "Anzahl Schraubenreihen",
                             "n╬\\s╬r", stored->n_s, FIELD(n_s)))
        error = 1;

    /* the overhang of the end plate counts between 0 and the layer's
       thickness; the record keeps what was given */
    _Working_Value_Lines(s, stored, &used, &notes);
    const double t_e = used.layer.t, l_e = used.layer.l;
    const double u_e = used.u_e;

    /* the admissible stress of the approvals holds for their sizes only:
       another thickness is computed with the rule of its band */
    if (t_e >= 0.1 && Thermal_Layer_Size(t_e) < 0)
        Input_Condition(s, msgbox, FIELD(layer) + (long)offsetof(SteelPlate, t), "",
                        "Schichtdicke t╬\\e╬r = %.1lf mm hier nicht vorgesehen (Zulassung: 5, 10, 15 oder 20 mm)",
                        t_e);
    /* a row the end plate does not reach carries no bolt: the layer's
       stresses and the pins would be computed with bolts that are not
       there */
    const double plate_top = -(stored->z_se + u_e), plate_bottom = l_e - stored->z_se + u_e;
    for (int i = 0; i < _Rows(stored); i++) {
        const long field = FIELD(z_r) + i * (long)sizeof(double);
        const double z = stored->z_r[i];
        if (z < plate_top - 0.001 || z > plate_bottom + 0.001) {
            OutsideTexts shown;
            Outside_Range_Texts(z, 1, plate_top, plate_bottom, &shown);
            error |= Input_Error(s, msgbox, field, "",
                                 "Schraubenreihe %d außerhalb des Stirnblechs: z╬\\r,%d╬r = %s mm, "
                                 "zulässig %s bis %s mm",
                                 i + 1, i + 1, shown.value, shown.low, shown.high);
            continue;
        }
        error |= _Row_Holes_Apart(stored, &used.bolts, i, plate_top, plate_bottom, s, msgbox, field);
    }

    /* (a plate without thickness is named above) */
    if (stored->t_p >= 0.01 && t_e > stored->t_p + 0.001)
        error |= Input_Error(s, msgbox, FIELD(t_p),
                             "Die Trennschichtdicke ist größer als die Stirnblechdicke ",
                             "(t╬\\e╬r = %.1lf mm > t╬\\p╬r = %.1lf mm)", t_e, stored->t_p);

    /* The layer covers the beam where the beam bears on the end plate. */
    const double top = std::fmin(stored->z_sb, stored->z_se + u_e);
    const double bottom = std::fmin(stored->h_b - stored->z_sb, l_e - stored->z_se + u_e);
    /* the reason stands in the note under the layer's length too */
    if (top - 0.001 > stored->z_se || bottom - 0.001 > l_e - stored->z_se)
        error |= Input_Error(s, msgbox, FIELD(layer) + (long)offsetof(SteelPlate, l), "",
                             "Die Trennschichtlänge deckt nicht die gesamte Trägerhöhe ab (l╬\\e╬r = %.1lf mm)", l_e);

    if (stored->F_p_C > 0.01) {
        const double allowed = Calc_Preload_Force(used.bolts.f_ub, used.bolts.A_s, 0.0, nullptr, 0);
        if (stored->F_p_C > allowed + 0.001)
            error |= Input_Error(s, msgbox, FIELD(F_p_C), "Vorspannkraft überschreitet zul. Vorspannkraft ",
                                 "(F╬\\p,C╬r = %.1lf kN > zul F╬\\p,C╬r = %.1lf kN)", stored->F_p_C * 0.001,
                                 allowed * 0.001);
    }
    if (!error) {
        PendingNoticeKept kept;
        _Note_No_Resistance(&used);
    }
    return error;
}

/* ---- check of the separation layer ------------------------------------- */

/* Text after "Schraubenreihe" for a count. */
static const char* _Rows_Plural(int count)
{
    return count == 1 ? "" : "n";
}

/* Bolts of the compression zone as pins in shear and bending; n_d the
   bolts that share V_Ed. 0 held, 1 failed. */
static int _Check_Bolts_As_Pins(ThermalEndPlateRecord* used, PrintStream* s, int detail, int n_d)
{
    const double indent = s ? Get_Paragraph_Indent() : 0;
    const FastenerRecord* bolt = &used->bolts;
    const double t_e = used->layer.t;
    int shared = n_d;
    if (n_d == 0)
        shared = 1;
    const double F_Ed = std::fabs(used->V_Ed) / shared;
    const double d_s = 2.0 * std::sqrt(bolt->A_s / M_PI);     /* diameter of the stress area */

    if (s) {
        Print_List_Text(s, "%s", LINE_LEAD);
        if (detail > 0)
            Print_List_Text(s, "╬H");
        Print_List_Text(s, "Nachweis der Schrauben");
        if (detail >= 2)
            Print_List_Text(s, " (Bolzen)");
        Print_List_Text(s, ":\n");
        if (detail >= 2)
            Set_Paragraph_Indent(indent + 0.3);
        if (detail >= 1 && used->F_p_C > 0.1)
            Print_List_Text(s, "%s╬SDie Vorspannkraft wird analog EC 3-1-8 beim Nachweis der Schrauben nicht berücksichtigt.\n",
                            LINE_LEAD);
        if (detail >= 2) {
            Print_List_Text(s, "%sBemessungsgröße V╬\\" "Ed╬r = %.2lf kN\n", LINE_LEAD, std::fabs(used->V_Ed) * 0.001);
            if (n_d == 0)
                Print_List_Text(s, "%skeine Schraube im Druckbereich der Trennschicht  " G_ARROW "  Nachweis für n╬\\" "d╬r = %d Schraubenreihe.\n",
                                LINE_LEAD, 1);
        }
        if (detail >= 1) {
            Print_List_Text(s, "%sAbscherkraft:  F╬\\" "Ed╬r = V╬\\" "Ed╬r / n╬\\" "d╬r = %.1lf kN\n", LINE_LEAD,
                            F_Ed * 0.001);
            Print_List_Text(s, "%sBiegemoment:  M╬\\" "Ed╬r = V╬\\" "Ed╬r %s t╬\\" "e╬r / n╬\\" "d╬r = %.2lf kNm",
                            LINE_LEAD, MULTIPLY_SIGN, t_e * F_Ed * 1e-6);
            if (detail >= 2) {
                Print_List_Text(s, ", t╬\\" "e╬r = %.1lf mm, n╬\\" "d╬r = %d", t_e, shared);
                Print_List_Text(s, "\n");
                Print_List_Text(s, "%sNachweis für Schrauben mit dem Gewinde in der Scherfuge:\n", LINE_LEAD);
                Print_List_Text(s, "%s  Durchmesser des Spannungsquerschnitts d = 2%s(A╬\\s╬r/" G_PI ")╬/1/2╬r = %.2lf mm\n",
                                LINE_LEAD, MULTIPLY_SIGN, d_s);
            } else {
                Print_List_Text(s, "\n");
            }
        }
    }

    FastenerConnection c;
    Init_Fastener_Connection(&c);
    PartialFactors factors;
    Init_Partial_Factors(&factors);
    factors.annex.gamma_M0 = used->gamma_M0;
    factors.annex.gamma_M2 = used->gamma_M2;
    c.partial_factors = &factors;

    FastenerRecord* pin = &c.fastener;
    pin->kind = FASTENER_PIN;
    pin->grade_index = bolt->grade_index;
    pin->user_strengths = bolt->user_strengths;
    pin->nearest_grade = bolt->nearest_grade;
    pin->material_index = 2;                    /* the pin's own steel */
    Set_Default_Steel_Material(&pin->material);
    pin->material.user_values = 1;
    pin->material.f_y1 = pin->material.f_y2 = pin->material.f_y3 = bolt->f_yb;
    pin->material.f_u1 = pin->material.f_u2 = pin->material.f_u3 = bolt->f_ub;
    pin->f_yb = bolt->f_yb;
    pin->f_ub = bolt->f_ub;
    pin->d0_given = bolt->d + bolt->clearance;
    pin->d_pin = d_s;
    c.plate1.t = t_e;
    c.plate2.t = used->t_p;
    c.forces_given = 1;
    c.F_v_Ed = F_Ed;
    c.M_Ed_given = 0.001 * t_e * F_Ed;          /* N·m */
    c.options |= FC_PIN_SEPARATION_LAYER | FC_PIN_MOMENT_GIVEN | FC_PIN_NO_BEARING | FC_NO_CHECK_PLATE2;

    const int failed = Check_Fastener_Connection(&c, s, detail > 0 ? 1 : 0);
    used->eta_b = c.U_max;
    if (s && detail >= 2)
        Set_Paragraph_Indent(indent);
    return failed || c.U_max < 0 || c.U_max > 1.0;
}

/* Lines of the effective length at detail 2 (before it is limited to h0). */
struct LayerValues {
    double e, M0, N, sum_p, sigma_o, sigma_u, z0, z_c, h0, sum_F, sum_Fz, T, h_m;
    int k_t;
    int bottom_compressed, top_compressed;
    double z[THERMAL_MAX_ROWS];
    int tension_row[THERMAL_MAX_ROWS];
};

static void _Print_Effective_Length(const ThermalEndPlateRecord* used, const LayerValues& v, PrintStream* s, int n)
{
    const double l_e = used->layer.l;
    Print_List_Text(s, "%s", LINE_LEAD);
    Print_List_Text(s, "╬H");
    Print_List_Text(s, "effektive Trennschichtlänge:\n");
    Set_Paragraph_Indent(Get_Paragraph_Indent() + 0.3);
    if (used->uniform_forces && v.k_t > 0)
        Print_List_Text(s, "%sAnnahme: Schraubenzugkräfte gleichmäßig verteilt\n", LINE_LEAD);
    const int with_N = std::fabs(used->N_k) > 0.001, with_M = std::fabs(v.M0) > 0.001;
    if (with_N || with_M) {
        Print_List_Text(s, "%scharakteristische Schnittgrößen bzgl. der Trennschichtachse (e = %.1lf mm) ", LINE_LEAD, v.e);
        if (with_N)
            Print_List_Text(s, "N = %.2lf kN", used->N_k * 0.001);
        if (with_N && with_M)
            Print_List_Text(s, ",  ");
        if (with_M)
            Print_List_Text(s, "M = %.2lf kNm", v.M0 * 1e-6);
        Print_List_Text(s, "\n");
    }
    if (!used->uniform_forces) {
        Print_List_Text(s, "%sSchraubenzugkraft " G_SUM "F╬\\r,i╬r = %.1lf kN,  " G_SUM "(F╬\\r,i╬r%sz╬\\r,i╬r) = %.1lf kNm\n",
                        LINE_LEAD, v.sum_F * 0.001, MULTIPLY_SIGN, v.sum_Fz * 1e-6);
    } else {
        Print_List_Text(s, "%selastische Spannungen%s oben/unten " G_SIGMA "╬\\o╬r = %.2lf N/mm²,  " G_SIGMA "╬\\u╬r = %.2lf N/mm²\n",
                        LINE_LEAD, used->F_p_C > 0.001 ? " (einschl. Vorspannung)" : "", v.sigma_o, v.sigma_u);
        Print_List_Text(s, "%sNulldurchgang bzgl. der Trennschichtachse z╬\\0╬r = %.1lf mm", LINE_LEAD, v.z0);
        if (v.z0 > l_e / 2 - 0.001)
            Print_List_Text(s, "  " G_GE "  %.1lf mm  (überdrückt)", l_e / 2);
        else if (v.z0 < -l_e / 2 - 0.001)
            Print_List_Text(s, "  " G_LE "  %.1lf mm  (überdrückt)", -l_e / 2);
        Print_List_Text(s, "\n");
        if (v.k_t > 0) {
            Print_List_Text(s, "%sSchraubenkraft im elastischen Zugbereich (%d Schraubenreihe%s) " G_SUM "F╬\\r,i╬r = %.1lf kN,  " G_SUM "(F╬\\r,i╬r%sz╬\\r,i╬r) = %.2lf kNm\n",
                            LINE_LEAD, v.k_t, v.k_t > 1 ? "n" : "", v.sum_F * 0.001, MULTIPLY_SIGN, v.sum_Fz * 1e-6);
            Print_List_Text(s, "%s  mit F╬\\r╬r = " G_SUM "F╬\\r,i╬r/%d = %.1lf kN, ", LINE_LEAD, v.k_t,
                            v.sum_F / v.k_t * 0.001);
            int k = 0;
            for (int i = 0; i < _Rows(used); i++) {
                if (!v.tension_row[i])
                    continue;
                k++;
                Print_List_Text(s, "%sz╬\\r,%d╬r = %.1lf mm", k > 1 ? ", " : "", k, v.z[i]);
            }
            Print_List_Text(s, "\n");
        }
        if (used->F_p_C > 0.001) {
            Print_List_Text(s, "%sVorspannkraft insgesamt " G_SUM "F╬\\p,C╬r = n%s%d%sF╬\\p,C╬r = %.1lf kN", LINE_LEAD,
                            MULTIPLY_SIGN, used->n_sr, MULTIPLY_SIGN, n * used->F_p_C * 0.001);
            if (std::fabs(v.sum_p) > 0.001)
                Print_List_Text(s, ",  %d%sF╬\\p,C╬r%s" G_SUM "z╬\\r,i╬r = %.1lf kNm", used->n_sr, MULTIPLY_SIGN,
                                MULTIPLY_SIGN, v.sum_p * 1e-6);
            Print_List_Text(s, "\n");
        }
    }
    Print_List_Text(s, "%seffektive Trennschichtlänge h╬\\m╬r", LINE_LEAD);
    Print_List_Text(s, " = %s2%s(z + (M+" G_SUM "(F╬\\r,i╬r%sz╬\\r,i╬r)", v.sigma_o > v.sigma_u ? "-" : "", MULTIPLY_SIGN,
                    MULTIPLY_SIGN);
    if (std::fabs(v.sum_p) > 0.001)
        Print_List_Text(s, "+%d%sF╬\\p,C╬r%s" G_SUM "z╬\\r,i╬r", used->n_sr, MULTIPLY_SIGN, MULTIPLY_SIGN);
    Print_List_Text(s, ")/(N+" G_SUM "F╬\\r,i╬r");
    if (used->F_p_C > 0.001)
        Print_List_Text(s, "+" G_SUM "F╬\\p,C╬r");
    Print_List_Text(s, "))");
    Print_List_Text(s, " = %.1lf mm", v.h_m);
    Print_List_Text(s, ",  z = %.1lf mm", v.z_c);
    Print_List_Text(s, "\n");
}

/* The admissible mean stress of the approval and its line (detail 2). */
static double _Admissible_Stress(const ThermalEndPlateRecord* used, double S, PrintStream* s, int detail)
{
    double value, cap;
    const char* rule;
    if (used->approval == APPROVAL_UNTIL_2016) {
        value = (S * S + S + 1.0) / 0.7;
        cap = 30.0;
        rule = " = (S²+S+1)/0.7 = %.2lf N/mm²  %s  30 N/mm²";
    } else if (S <= 0) {
        /* no bearing area left beside the holes: the rule of the approval
           has no value, the layer cannot be counted on */
        value = 0.0;
        cap = used->layer.t >= 19.999 ? 63.0 : 42.0;
        rule = used->layer.t >= 19.999 ? " = 34.2%sS╬/0.70╬r = %.2lf N/mm²  %s  63 N/mm²" : " = 16.2%sS╬/0.75╬r = %.2lf N/mm²  %s  42 N/mm²";
    } else if (used->layer.t >= 19.999) {
        value = 34.2 * std::pow(S, 0.70);
        cap = 63.0;
        rule = " = 34.2%sS╬/0.70╬r = %.2lf N/mm²  %s  63 N/mm²";
    } else {
        value = 16.2 * std::pow(S, 0.75);
        cap = 42.0;
        rule = " = 16.2%sS╬/0.75╬r = %.2lf N/mm²  %s  42 N/mm²";
    }
    const double admissible = std::fmin(value, cap);
    if (s && detail >= 2) {
        Print_List_Text(s, "%szulässige mittlere Druckspannung " G_SIGMA "╬\\m%s,zul╬r", LINE_LEAD,
                        used->approval == APPROVAL_UNTIL_2029 ? "d" : "");
        if (used->approval == APPROVAL_UNTIL_2016)
            Print_List_Text(s, rule, value, Relation_Sign_LE((float)value, (float)cap));
        else
            Print_List_Text(s, rule, MULTIPLY_SIGN, value, Relation_Sign_LE((float)value, (float)cap));
        if (value > cap)
            Print_List_Text(s, "  " G_ARROW "  " G_SIGMA "╬\\m,zul╬r = %.2lf N/mm²", admissible);
        Print_List_Text(s, "\n");
    }
    return admissible;
}

/* Lever arms of the rows about the layer's axis and the elastic edge
   stresses, compression negative. */
static void _Edge_Stresses(const ThermalEndPlateRecord* used, LayerValues& v, int rows, int n)
{
    assert(rows >= 0 && rows <= THERMAL_MAX_ROWS);     /* _Rows(used) */
    const double b_e = used->layer.b, l_e = used->layer.l;

    v.e = used->z_se - l_e / 2;
    double sum_z = 0;
    for (int i = 0; i < rows; i++) {
        v.z[i] = used->z_r[i] + v.e;
        sum_z += v.z[i];
    }
    v.M0 = used->M_k + used->N_k * v.e;
    v.sum_p = std::fabs(sum_z) > 0.1 ? used->n_sr * used->F_p_C * sum_z : 0.0;
    v.N = used->N_k + n * used->F_p_C;

    const double sigma_N = -v.N / (b_e * l_e);
    const double k = 12.0 * (v.M0 + used->n_sr * used->F_p_C * sum_z) / (b_e * l_e * l_e * l_e);
    v.sigma_o = sigma_N + k * l_e / 2;
    v.sigma_u = sigma_N - k * l_e / 2;
    if (std::fabs(v.sigma_o - v.sigma_u) < 0.01)
        v.sigma_o = v.sigma_u = 0.5 * (v.sigma_o + v.sigma_u);
    v.bottom_compressed = v.sigma_u + 0.001 < v.sigma_o;
    v.top_compressed = v.sigma_o < v.sigma_u - 0.001;
}

/* Zero line and depth h0 of the compressed zone; 0 when the layer has no
   compression left. */
static int _Compression_Zone(const ThermalEndPlateRecord* used, LayerValues& v, PrintStream* s, int detail)
{
    const double l_e = used->layer.l;

    int compressed = 1;
    if (v.sigma_u > -0.001 && v.sigma_o > -0.001) {
        if (s && detail > 0)
            Print_List_Text(s, "%sTrennschicht überzogen: nur Zugspannungen vorhanden  " G_ARROW "  effektive Trennschichtlänge h╬\\m╬r = 0\n",
                            LINE_LEAD);
        compressed = 0;
    } else {
        double a;
        if (std::fabs(v.sigma_o - v.sigma_u) > 0.001) {
            a = l_e * v.sigma_o / (v.sigma_o - v.sigma_u);
            v.z0 = a - l_e / 2;
        } else {
            a = l_e;
            v.z0 = l_e / 2;
        }
        if (std::fabs(v.sigma_u - v.sigma_o) < 0.001) {
            v.z_c = v.z0;
            v.h0 = a;
        } else if (v.sigma_u < v.sigma_o) {
            v.h0 = l_e / 2 - v.z0;
            v.z_c = -l_e / 2;
        } else {
            v.h0 = a;
            v.z_c = l_e / 2;
        }
        v.h0 = std::fmax(0.0, std::fmin(v.h0, l_e));
        if (v.h0 < 0.001) {
            if (s && detail > 0)
                Print_List_Text(s, "%sTrennschicht überzogen: keine Druckzone vorhanden  " G_ARROW "  effektive Trennschichtlänge h╬\\m╬r = 0\n",
                                LINE_LEAD);
            compressed = 0;
        }
    }
    return compressed;
}

/* Rows in the tension zone and their forces; a row at the zero crossing
   belongs to neither zone. */
static void _Tension_Rows(const ThermalEndPlateRecord* used, LayerValues& v, int rows)
{
    assert(rows >= 0 && rows <= THERMAL_MAX_ROWS);     /* _Rows(used) */
    const double l_e = used->layer.l;
    const int bottom_compressed = v.bottom_compressed, top_compressed = v.top_compressed;

    for (int i = 0; i < rows; i++) {
        if ((bottom_compressed && v.z[i] < v.z0) || (top_compressed && v.z[i] > v.z0))
            v.tension_row[i] = 1;
    }
    if (!used->uniform_forces) {
        for (int i = 0; i < rows; i++) {
            if (v.tension_row[i] && used->F_r[i] > 0.001) {
                v.sum_F += used->F_r[i];
                v.sum_Fz += used->F_r[i] * v.z[i];
                v.k_t++;
            } else {
                v.tension_row[i] = 0;
            }
        }
    } else {
        double mean_z = 0;
        for (int i = 0; i < rows; i++) {
            if (v.tension_row[i]) {
                v.k_t++;
                mean_z += v.z[i];
            }
        }
        /* tension resultant of the elastic zone */
        v.T = 6.0 * v.M0 * (v.z0 * v.z0 - v.z_c * v.z_c) / (l_e * l_e * l_e) + v.N * (v.z0 - v.z_c) / l_e;
        if (v.sigma_u < v.sigma_o - 0.001)
            v.T = -v.T;
        if (v.T <= 0.001 || rows < 1) {
            v.sum_F = v.sum_Fz = v.sum_p = 0;
        } else if (v.k_t > 0) {
            v.sum_F = v.T;
            v.sum_Fz = v.T * mean_z / v.k_t;
        }
    }
}

/* Effective length of the uniform stress block; returns N + sum F_r,i. */
static double _Block_Length(const ThermalEndPlateRecord* used, LayerValues& v, PrintStream* s, int detail, int n)
{
    const double N_total = v.N + v.sum_F;
    if (std::fabs(used->N_k) <= 0.001 && std::fabs(v.M0) <= 0.001 && used->F_p_C <= 0.001)
        v.h_m = 0;
    else if (std::fabs(N_total) > 0.001) {
        v.h_m = 2.0 * ((v.M0 + v.sum_p + v.sum_Fz) / N_total + v.z_c);
        if (v.sigma_u < v.sigma_o - 0.001)
            v.h_m = -v.h_m;
    } else {
        v.h_m = v.h0;
    }
    if (s && detail >= 2)
        _Print_Effective_Length(used, v, s, n);
    else if (s && detail == 1)
        Print_List_Text(s, "%seffektive Trennschichtlänge h╬\\m╬r = %.1lf mm\n", LINE_LEAD, v.h_m);
    return N_total;
}

/* Mean compression stress of the block. */
static double _Mean_Stress(const ThermalEndPlateRecord* used, const LayerValues& v, double N_total, PrintStream* s,
                           int detail)
{
    const double b_e = used->layer.b;

    const double D = 2.0 * b_e * (v.z_c * N_total + v.M0 + v.sum_p + v.sum_Fz);
    double sigma_m = std::fabs(D) > 0.001 ? N_total * N_total / D : 0.0;
    if (v.sigma_o > v.sigma_u)
        sigma_m = -sigma_m;
    if (s && detail >= 1) {
        Print_List_Text(s, "%smittlere Druckspannung " G_SIGMA "╬\\m╬r", LINE_LEAD);
        if (detail >= 2) {
            Print_List_Text(s, " = %s(N+" G_SUM "F╬\\r,i╬r", v.sigma_o > v.sigma_u ? "-" : "");
            if (used->F_p_C > 0.001)
                Print_List_Text(s, "+" G_SUM "F╬\\p,C╬r");
            Print_List_Text(s, ")² / (b╬\\" "e╬r%s[2%sz%s(N+" G_SUM "F╬\\r,i╬r", MULTIPLY_SIGN, MULTIPLY_SIGN, MULTIPLY_SIGN);
            if (used->F_p_C > 0.001)
                Print_List_Text(s, "+" G_SUM "F╬\\p,C╬r");
            Print_List_Text(s, ") + 2%s(M+" G_SUM "(F╬\\r,i╬r%sz╬\\r,i╬r)", MULTIPLY_SIGN, MULTIPLY_SIGN);
            if (std::fabs(v.sum_p) > 0.001)
                Print_List_Text(s, "+%d%sF╬\\p,C╬r%s" G_SUM "z╬\\r,i╬r", used->n_sr, MULTIPLY_SIGN, MULTIPLY_SIGN);
            Print_List_Text(s, ")])");
        }
        Print_List_Text(s, " = %.2lf N/mm²\n", sigma_m);
    }
    return sigma_m;
}

/* Bolt rows inside the effective compression zone. */
static int _Rows_In_Compression(const ThermalEndPlateRecord* used, const LayerValues& v, int rows, double h_m)
{
    assert(rows >= 0 && rows <= THERMAL_MAX_ROWS);     /* _Rows(used) */
    const double l_e = used->layer.l;
    const int bottom_compressed = v.bottom_compressed, top_compressed = v.top_compressed;

    int rows_d = 0;
    for (int i = 0; i < rows; i++) {
        const double z = v.z[i];
        if (top_compressed) {
            if (z < h_m - (l_e / 2 + 0.001))
                rows_d++;
        } else if (bottom_compressed) {
            if (z > (l_e / 2 + 0.001) - h_m)
                rows_d++;
        } else if (v.sigma_o < -0.001 && v.sigma_u < -0.001) {
            if (z > -h_m / 2 + 0.001 && z < h_m / 2 - 0.001)
                rows_d++;
        }
    }
    return rows_d;
}

/* Shape factor of the perforated pad: the holes replace the bolts' areas. */
static double _Shape_Factor(const ThermalEndPlateRecord* used, PrintStream* s, int detail, double indent, double h_m,
                            int rows_d, int n_d)
{
    const double t_e = used->layer.t, b_e = used->layer.b;

    const double hole = used->bolts.d + used->bolts.clearance;
    const double A_s = M_PI * hole * hole / 4.0;
    const double U_s = M_PI * hole;
    const double S = (h_m * b_e - n_d * A_s) / (t_e * (2.0 * (h_m + b_e) + n_d * U_s));

    if (s) {
        Print_List_Text(s, "%s", LINE_LEAD);
        if (detail > 0)
            Print_List_Text(s, "╬H");
        Print_List_Text(s, "Nachweis der Trennschicht");
        Print_List_Text(s, ":\n");
        if (detail >= 2) {
            Set_Paragraph_Indent(indent + 0.3);
            Print_List_Text(s, "%sAnzahl Schrauben im effektiven Druckbereich (%d Schraubenreihe%s) n╬\\" "d╬r = %d\n", LINE_LEAD,
                            rows_d, _Rows_Plural(rows_d), n_d);
            Print_List_Text(s, "%sFormfaktor S", LINE_LEAD);
            Print_List_Text(s, " = (h╬\\m╬r%sb╬\\" "e╬r-n╬\\" "d╬r%sA╬\\s╬r) / (t╬\\" "e╬r%s(2%s(h╬\\m╬r+b╬\\" "e╬r)+n╬\\" "d╬r%sU╬\\s╬r))",
                            MULTIPLY_SIGN, MULTIPLY_SIGN, MULTIPLY_SIGN, MULTIPLY_SIGN, MULTIPLY_SIGN);
            Print_List_Text(s, " = %.3lf", S);
            Print_List_Text(s, ", A╬\\s╬r = " G_PI "%s(d+" G_DELTA "d)²/4 = %.1lf mm², U╬\\s╬r = " G_PI "%s(d+" G_DELTA "d) = %.1lf mm",
                            MULTIPLY_SIGN, A_s, MULTIPLY_SIGN, U_s);
            Print_List_Text(s, "\n");
        } else if (detail == 1) {
            Print_List_Text(s, "%sFormfaktor S", LINE_LEAD);
            Print_List_Text(s, " = %.3lf", S);
            Print_List_Text(s, " für %d Schrauben im Druckbereich", n_d);
            Print_List_Text(s, "\n");
        }
    }
    return S;
}

/* Admissible stress of the approval and the utilisation. */
static double _Utilisation(ThermalEndPlateRecord* used, PrintStream* s, int detail, double indent, double sigma_m,
                           double S)
{
    const double admissible = _Admissible_Stress(used, S, s, detail);
    used->sigma_m_zul = admissible;
    const double sigma_md = used->approval == APPROVAL_UNTIL_2029 ? 1.4 * sigma_m : sigma_m;
    double eta = admissible > 0 ? sigma_md / admissible : 1000.0;
    if (eta > 1.0 && eta < 1.001)
        eta = 1.0;
    used->eta_e = eta;
    if (s) {
        const char* d = used->approval == APPROVAL_UNTIL_2029 ? "d" : "";
        if (detail >= 2) {
            if (used->approval == APPROVAL_UNTIL_2029)
                Print_List_Text(s, "%sBemessungsspannung " G_SIGMA "╬\\md╬r = %.2lf N/mm²\n", LINE_LEAD, sigma_md);
            Print_List_Text(s, "%sAuslastung der Trennschicht", LINE_LEAD);
        } else if (detail == 1) {
            Print_List_Text(s, "%szulässige mittlere Druckspannung " G_SIGMA "╬\\m%s,zul╬r", LINE_LEAD, d);
            Print_List_Text(s, " = %.2lf N/mm²", admissible);
            Print_List_Text(s, "\n");
            Print_List_Text(s, "%sAuslastung der Trennschicht", LINE_LEAD);
        }
        if (detail != 1)
            Print_List_Text(s, " " G_SIGMA "╬\\m%s╬r/" G_SIGMA "╬\\m%s,zul╬r =", d, d);
        Print_List_Text(s, " %.3lf  %s  1  %s\n", eta, Relation_Sign_LE((float)eta, 1.0f),
                        eta <= 1.0 ? Ok_Markup() : Not_Ok_Markup());
        if (detail >= 2)
            Set_Paragraph_Indent(indent);
    }
    return eta;
}

double Check_Separation_Layer(ThermalEndPlateRecord* used, PrintStream* s, int detail)
{
    if (!used)
        return -1;
    if (_No_Load(used))
        return 0;
    const double indent = s ? Get_Paragraph_Indent() : 0;
    const int rows = _Rows(used);
    const int n = rows * used->n_sr;

    LayerValues v;
    memset(&v, 0, sizeof v);
    _Edge_Stresses(used, v, rows, n);

    int n_d = 0;
    if (!_Compression_Zone(used, v, s, detail)) {
        v.h_m = 0;
        n_d = rows;
        if (std::fabs(used->V_Ed) <= 0.001)
            return 0;
        return _Check_Bolts_As_Pins(used, s, detail, n_d) ? -1 : 0;
    }

    _Tension_Rows(used, v, rows);
    const double N_total = _Block_Length(used, v, s, detail, n);

    if (v.h_m < 0.001) {
        NO_ZONE_FOUND = 1;
        if (s && detail >= 1)
            Print_List_Text(s, "%s%s %s\n", LINE_LEAD, NO_COMPRESSION_ZONE, Error_Mark_Markup());
        if (s && detail >= 2)
            Set_Paragraph_Indent(indent);
        return -1;
    }
    if (v.h_m > v.h0 + 0.01) {
        if (s && detail >= 1)
            Print_List_Text(s, "%sh╬\\m╬r > h╬\\0╬r  " G_ARROW "  h╬\\m╬r = h╬\\0╬r = %.1lf mm\n", LINE_LEAD, v.h0);
        v.h_m = v.h0;
    }
    const double h_m = v.h_m;

    const double sigma_m = _Mean_Stress(used, v, N_total, s, detail);
    if (s && detail >= 2)
        Set_Paragraph_Indent(indent);

    const int rows_d = _Rows_In_Compression(used, v, rows, h_m);
    n_d = rows_d * used->n_sr;
    const double S = _Shape_Factor(used, s, detail, indent, h_m, rows_d, n_d);
    const double eta = _Utilisation(used, s, detail, indent, sigma_m, S);
    if (eta > 1.0)
        return -1;

    if (std::fabs(used->V_Ed) <= 0.001)
        return h_m;
    return _Check_Bolts_As_Pins(used, s, detail, n_d) ? -1 : h_m;
}

/* ---- resistance -------------------------------------------------------- */

/* Computes on the working values of _In_Use; only the results go back into
   the record. */
int Thermal_End_Plate_Compute(ThermalEndPlateRecord* stored, PrintStream* s, int detail)
{
    if (!stored)
        return 1;
    ThermalEndPlateRecord used;
    Thermal_End_Plate_In_Use(stored, &used, nullptr);
    const int result = _Compute(&used, s, detail);
    stored->A_eff = used.A_eff;
    stored->sigma_m_zul = used.sigma_m_zul;
    stored->F_c_e_Rd = used.F_c_e_Rd;
    stored->eta_e = used.eta_e;
    stored->eta_b = used.eta_b;
    return result;
}

static int _Compute(ThermalEndPlateRecord* used, PrintStream* s, int detail)
{
    Thermal_End_Plate_Clear(used);
    /* only the two approvals have a rule; the check refuses any other */
    if (used->approval != APPROVAL_UNTIL_2016 && used->approval != APPROVAL_UNTIL_2029)
        return 1;
    const double t_e = used->layer.t, b_e = used->layer.b, l_e = used->layer.l;

    if (s) {
        Print_List_Text(s, "%sDie Berechnung gilt für Elastomerlager des bauaufsichtlich zugelassenen Lagertyps", LINE_LEAD);
        Print_List_Text(s, ",\n%s  Zulassung als Baulager bis %s", LINE_LEAD,
                        used->approval == APPROVAL_UNTIL_2016 ? "2016 (zurückgezogen)" : "2029");
        Print_List_Text(s, ".\n");
        Print_List_Text(s, "%sDas Berechnungsverfahren gilt ebenso für den Anschluss eines Stahlträgers an eine Stahlbetonstütze.\n",
                        LINE_LEAD);
        if (t_e - 0.001 > used->u_e) {
            static const double TAB[] = { 5.5 };
            Set_Paragraph_Tabs(2, nullptr, TAB, 1);
            Print_List_Text(s, "%sü╬\\" "e╬r ╬H<╬r t╬\\" "e╬r: ╬tEs wird empfohlen, einen umlaufenden Randabstand gleich der Dicke der\n",
                            LINE_LEAD);
            Print_List_Text(s, "╬tthermischen Trennschicht zu verwenden %s\n", Warning_Mark_Markup());
        }
        Print_List_Text(s, "%sDie Schrauben werden mit dem Gewinde in der Scherfuge nachgewiesen.\n", LINE_LEAD);
        if (used->F_p_C > 0.1)
            Print_List_Text(s, "%sBei der Berechnung der Trennschicht wird eine Vorspannkraft der Schrauben von F╬\\p,C╬r = %.1lf kN berücksichtigt.\n",
                            LINE_LEAD, used->F_p_C * 0.001);
        if (detail > 0)
            Add_Paragraph_Space(0.1);
    }

    const double h = Check_Separation_Layer(used, s, detail);
    if (h < -0.001)
        return 1;
    if (h < 0.001) {
        used->F_c_e_Rd = 0;
        used->A_eff = 0;
        if (s)
            Print_List_Text(s, "%sTrennschicht nicht belastet  " G_ARROW "  F╬\\" "c,e,Rd╬r = " G_INFINITY "\n", LINE_LEAD);
        return 0;
    }
    if (h <= 0.001)
        return 0;

    /* Effective width at the compression flange: the spread on the far side
       is limited by the overhang of the layer below the beam. */
    const double weld = std::sqrt(2.0) * used->a_p;
    const double f = 1.25 * used->t_p + 0.5 * t_e + weld;
    const double u_b = l_e + used->z_sb - used->z_se - used->h_b;
    const double b_eff = used->t_fb + f + std::fmin(u_b, f);
    used->A_eff = b_e * b_eff;
    double f_e = used->sigma_m_zul;
    if (used->approval == APPROVAL_UNTIL_2029)
        f_e *= 5.0 / 7.0;
    used->F_c_e_Rd = used->A_eff * f_e / used->gamma_Me;

    if (!s)
        return used->F_c_e_Rd < 0.001 ? 1 : 0;

    const double indent = Get_Paragraph_Indent();
    const char* heading = "Tragfähigkeit eines Stirnblechstoßes mit thermischer Trennschicht:\n";
    if (detail <= 0) {
        Print_List_Text(s, "%s", LINE_LEAD);
        Print_List_Text(s, "%s", heading);
    } else {
        Print_List_Text(s, "%s", LINE_LEAD);
        Print_List_Text(s, "╬H");
        Print_List_Text(s, "%s", heading);
        Set_Paragraph_Indent(indent + 0.3);
    }
    if (detail >= 2) {
        Print_List_Text(s, "%seffektive Breite der Trennschicht b╬\\" "eff╬r = t╬\\" "fb╬r", LINE_LEAD);
        if (u_b < f) {
            if (weld > 0.001)
                Print_List_Text(s, " + 2╬/1/2╬r%sa╬\\p╬r", MULTIPLY_SIGN);
            Print_List_Text(s, " + 1.25%st╬\\p╬r + t╬\\" "e╬r/2 + ü╬\\" "b╬r", MULTIPLY_SIGN);
            Print_List_Text(s, " = %.1lf mm", b_eff);
            Print_List_Text(s, ",  ü╬\\" "b╬r = %.1lf mm", u_b);
        } else {
            if (weld > 0.001)
                Print_List_Text(s, " + 2%s2╬/1/2╬r%sa╬\\p╬r", MULTIPLY_SIGN, MULTIPLY_SIGN);
            Print_List_Text(s, " + 2.5%st╬\\p╬r + t╬\\" "e╬r", MULTIPLY_SIGN);
            Print_List_Text(s, " = %.1lf mm", b_eff);
        }
        if (weld > 0.001)
            Print_List_Text(s, ",  a╬\\p╬r = %.1lf mm", used->a_p);
        Print_List_Text(s, "\n");
        Print_List_Text(s, "%seffektive Fläche der Trennschicht A╬\\" "eff╬r", LINE_LEAD);
        Print_List_Text(s, " = b╬\\" "e╬r%sb╬\\" "eff╬r", MULTIPLY_SIGN);
        Print_List_Text(s, " = %.2lf cm²\n", used->A_eff * 0.01);
    }
    Print_List_Text(s, "%sF╬\\" "c,e,Rd╬r = A╬\\" "eff╬r %s f╬\\" "e╬r / " G_GAMMA "╬\\Me╬r = %.1lf kN", LINE_LEAD,
                    MULTIPLY_SIGN, used->F_c_e_Rd * 0.001);
    if (detail == 1)
        Print_List_Text(s, ",  A╬\\" "eff╬r = %.2lf cm²", used->A_eff * 0.01);
    if (detail >= 1) {
        Print_List_Text(s, ",  f╬\\" "e╬r = " G_SIGMA "╬\\m,zul╬r = %.2lf N/mm²", f_e);
        Print_List_Text(s, ",  " G_GAMMA "╬\\Me╬r = %.2lf", used->gamma_Me);
    }
    Print_List_Text(s, "\n");
    const int failure = Print_Resistance_End(s, used->F_c_e_Rd);
    if (detail > 0)
        Set_Paragraph_Indent(indent);
    return failure;
}

/* ---- input file -------------------------------------------------------- */

int Thermal_End_Plate_Write(FILE* fp, const ThermalEndPlateRecord* rec)
{
    if (!fp || !rec)
        return 1;
    ThermalEndPlateRecord r = *rec;     /* the sub-record writers take no const record */
    if (fprintf(fp, " %d\n", THERMAL_END_PLATE_BLOCK_VERSION) < 0)
        return 1;
    if (fprintf(fp, " %lf %d %lf %lf %d %d %d %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf\n", r.gamma_Me, r.std_factors,
                r.gamma_M0, r.gamma_M2, r.uniform_forces, r.n_sr, r.n_s, r.F_p_C, r.N_k, r.M_k, r.V_Ed, r.z_se, r.t_p,
                r.t_fb, r.h_b, r.u_e, r.z_sb) < 0)
        return 1;
    const int rows = _Rows(&r);
    for (int i = 0; i < rows; i++) {
        if (fprintf(fp, " %lf %lf", r.F_r[i], r.z_r[i]) < 0)
            return 1;
    }
    if (rows > 0 && fprintf(fp, "\n") < 0)
        return 1;
    if (Write_Steel_Plate(fp, &r.layer))
        return 1;
    if (Write_Fastener_Record(fp, &r.bolts))
        return 1;
    if (fprintf(fp, " %lf", r.a_p) < 0 || fprintf(fp, " %d\n", r.approval) < 0)
        return 1;
    return 0;
}

/* The force switch selects how the row forces are read (given or uniform): no meaning outside 0
   and 1. Bolts per row other than 2 or 4, a row count outside 1 to 20 and an approval the page does
   not offer are input errors the check names. */
static constexpr FieldDecl THERMAL_END_PLATE_FIELDS[] = {
    Kept_Switch(THERMAL_END_PLATE_STD_FACTORS, "Standardbeiwerte", Since{0}),
    Refused_Switch(THERMAL_END_PLATE_EVEN_FORCES, "gleichmäßige Schraubenkräfte", Since{0}, BEYOND_READ_ERROR),
    Refused_Value(THERMAL_END_PLATE_BOLTS_PER_ROW, "n_sr", FIELD_COUNT, Since{0}, Values(2, 4), BEYOND_INPUT_ERROR),
    Refused_Value(THERMAL_END_PLATE_ROWS, "Schraubenreihen n_s", FIELD_COUNT, Since{0}, Range(1, THERMAL_MAX_ROWS),
                BEYOND_INPUT_ERROR),
    Refused_Value(THERMAL_END_PLATE_APPROVAL, "Zulassung", FIELD_CHOICE, Since{2},
                Range(APPROVAL_UNTIL_2016, APPROVAL_UNTIL_2029), BEYOND_INPUT_ERROR),
};
extern const BlockDecl THERMAL_END_PLATE_BLOCK;
const BlockDecl THERMAL_END_PLATE_BLOCK = {"Stirnblech mit Trennschicht", THERMAL_END_PLATE_FIELDS, (int)(sizeof THERMAL_END_PLATE_FIELDS / sizeof THERMAL_END_PLATE_FIELDS[0])};

static int _Declared(FILE* fp, int field, int value, int back)
{
    return Read_Declared(fp, &THERMAL_END_PLATE_BLOCK, field, value, back);
}

int Thermal_End_Plate_Read(FILE* fp, ThermalEndPlateRecord* rec)
{
    if (!fp || !rec)
        return 1;
    int version = 0;
    if (Read_Values(fp, "%d", &version) != 1)
        return 1;
    if (!Check_Block_Version(version, THERMAL_END_PLATE_BLOCK_VERSION, 0))
        return 1;
    if (version > THERMAL_END_PLATE_BLOCK_VERSION)
        version = THERMAL_END_PLATE_BLOCK_VERSION;     /* a stored version above 9998 */
    ThermalEndPlateRecord& r = *rec;
    int n_s = 0;
    if (Read_Values(fp, "%lf%d%lf%lf%d%d%d%lf%lf%lf%lf%lf%lf%lf%lf%lf%lf", &r.gamma_Me, &r.std_factors, &r.gamma_M0,
               &r.gamma_M2, &r.uniform_forces, &r.n_sr, &n_s, &r.F_p_C, &r.N_k, &r.M_k, &r.V_Ed, &r.z_se, &r.t_p,
               &r.t_fb, &r.h_b, &r.u_e, &r.z_sb) != 17)
        return 1;
    if (_Declared(fp, THERMAL_END_PLATE_STD_FACTORS, r.std_factors, 15)
        || _Declared(fp, THERMAL_END_PLATE_EVEN_FORCES, r.uniform_forces, 12)
        || _Declared(fp, THERMAL_END_PLATE_BOLTS_PER_ROW, r.n_sr, 11) || _Declared(fp, THERMAL_END_PLATE_ROWS, n_s, 10))
        return 1;
    /* a count beyond the 20 rows is kept for the check to name; the block
       holds the rows the writer writes, at most 20 */
    r.n_s = n_s;
    for (int i = 0; i < _Rows(&r); i++) {
        if (Read_Values(fp, "%lf%lf", &r.F_r[i], &r.z_r[i]) != 2)
            return 1;
    }
    if (Read_Steel_Plate(fp, &r.layer))
        return 1;
    if (Read_Fastener_Record(fp, &r.bolts))
        return 1;
    if (version >= 1 && Read_Values(fp, "%lf", &r.a_p) != 1)
        return 1;
    if (version >= 2 && (Read_Values(fp, "%d", &r.approval) != 1
        || _Declared(fp, THERMAL_END_PLATE_APPROVAL, r.approval, 0)))
        return 1;
    return 0;
}

/* The kept values of the records the block embeds, in the order the reader
   above takes them. */
static void _Print_Embedded_Kept_Values(const ThermalEndPlateRecord* r, PrintStream* s)
{
    Print_Steel_Material_Kept_Values(&r->layer.material, s);
    Print_Fastener_Kept_Values(&r->bolts, s);
}

/* ---- input protocol ---------------------------------------------------- */

void Thermal_End_Plate_Print_Input(const ThermalEndPlateRecord* stored, PrintStream* s, int info)
{
    if (!stored || !s)
        return;
    _Print_Embedded_Kept_Values(stored, s);
    const double indent = Get_Paragraph_Indent();

    Print_List_Text(s, "%sThermische Trennschicht (Elastomerlager", LINE_LEAD);
    Print_List_Text(s, ", Zulassung bis %s", _Approval_Year(stored->approval));
    Print_List_Text(s, "):\n");
    Set_Paragraph_Indent(indent + 0.3);
    Print_Steel_Plate(&stored->layer, s, 0x70, info, "e");
    Print_List_Text(s, "%sMaterialsicherheitsbeiwert " G_GAMMA "╬\\Me╬r = %.2lf\n", LINE_LEAD, stored->gamma_Me);
    Set_Paragraph_Indent(indent);

    Print_List_Text(s, "%sTräger:  ", LINE_LEAD);
    Print_List_Text(s, "Höhe h╬\\" "b╬r = %.1lf mm,  Flanschdicke t╬\\" "fb╬r = %.1lf mm\n", stored->h_b, stored->t_fb);
    Print_List_Text(s, "%sStirnblech:  ", LINE_LEAD);
    Print_List_Text(s, "Blechdicke t╬\\p╬r = %.1lf mm", stored->t_p);
    if (Weld_Throat_Given(stored->a_p))
        Print_List_Text(s, ",  Schweißnahtdicke Träger-Stirnblech a╬\\p╬r = %.1lf mm", stored->a_p);
    Print_List_Text(s, "\n");

    Print_List_Text(s, "%sVerbindungsmittel:\n", LINE_LEAD);
    Set_Paragraph_Indent(indent + 0.3);
    if (Weld_Throat_Given(stored->a_p))
        Print_List_Text(s, "%sSchweißnaht zwischen Trägerflansch und Stirnblech, Dicke a╬\\p╬r = %.1lf mm\n", LINE_LEAD,
                        stored->a_p);
    Print_List_Text(s, "%sSchrauben, ", LINE_LEAD);
    /* the bolts as computed: the catalogue's values of the edition in force */
    ThermalEndPlateRecord used;
    Thermal_End_Plate_In_Use(stored, &used, nullptr);
    Print_Fastener_Record(&used.bolts, -1, 14, s, info);
    Print_List_Text(s, "%sn╬\\s╬r = %d Schraubenreihen mit je n╬\\sr╬r = %d Schrauben je Reihe\n", LINE_LEAD, stored->n_s,
                    stored->n_sr);
    if (stored->uniform_forces) {
        Print_List_Text(s, "%seinheitliche Schraubenkräfte\n", LINE_LEAD);
        /* the rows' places the stresses are computed at */
        Print_List_Text(s, "%sSchraubenachsenabstand z╬\\r╬r:\n", LINE_LEAD);
        for (int i = 0; i < _Rows(stored); i++)
            Print_List_Text(s, "%sReihe %d: ╬tz╬\\r,%d╬r = %.1lf mm\n", LINE_LEAD, i + 1, i + 1, stored->z_r[i]);
    } else {
        Print_List_Text(s, "%sSchraubenkraft F╬\\r╬r, Schraubenachsenabstand z╬\\r╬r:\n", LINE_LEAD);
        for (int i = 0; i < _Rows(stored); i++)
            Print_List_Text(s, "%sReihe %d: ╬tF╬\\r,%d╬r = %.1lf kN  ╬tz╬\\r,%d╬r = %.1lf mm\n", LINE_LEAD, i + 1, i + 1,
                            stored->F_r[i] * 0.001, i + 1, stored->z_r[i]);
    }
    /* the layer's stresses read the preload with either kind of bolt
       forces; the page shows it with HV sets */
    if (stored->uniform_forces == 1 || stored->bolts.hv_set)
        Print_List_Text(s, "%sVorspannkraft je Schraube F╬\\p,C╬r = %.1lf kN\n", LINE_LEAD, stored->F_p_C * 0.001);
    if (stored->V_Ed > 0.001) {
        Print_List_Text(s, "%sMaterialsicherheitsbeiwerte " G_GAMMA "╬\\M0╬r = %.2lf,  " G_GAMMA "╬\\M2╬r = %.2lf", LINE_LEAD,
                        used.gamma_M0, used.gamma_M2);
        Print_List_Text(s, stored->std_factors ? "  (genormt)" : "  (benutzerdefiniert)");
        Print_List_Text(s, "\n");
    }
    Set_Paragraph_Indent(indent);

    /* The sign convention of the forces stands in a right-hand column beside
       the following lines. */
    End_Print_List_Text(s);
    PRL_storeYPosition(s, 1);
    PRL_setMarginsCM(s, 1, 15.0, 0.0);
    Insert_Font_Picture(s, "kos_lasten_0", 1.5, 1.0);
    PRL_restoreYPosition(s, 1);
    PRL_setMarginsCM(s, 1, 0.0, 0.0);

    Print_List_Text(s, "%sSchnittgrößen (Vorzeichen EC3-konform):\n", LINE_LEAD);
    Set_Paragraph_Indent(indent + 0.3);
    Print_List_Text(s, "%sAbstand der Systemachse von Oberkante Trennschicht z╬\\se╬r = %.1lf mm\n", LINE_LEAD, stored->z_se);
    Print_List_Text(s, "%sNormalkraft, Biegemoment in der Systemachse (charakteristisch) N╬\\k╬r = %.1lf kN,  M╬\\k╬r = %.1lf kNm\n",
                    LINE_LEAD, stored->N_k * 0.001, stored->M_k * 1e-6);
    if (stored->V_Ed > 0.001)
        Print_List_Text(s, "%sQuerkraft am Stirnblech (design) V╬\\" "Ed╬r = %.1lf kN\n", LINE_LEAD, stored->V_Ed * 0.001);
    Set_Paragraph_Indent(indent);
}
