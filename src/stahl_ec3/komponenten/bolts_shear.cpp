#include "stahl_ec3/komponenten/bolts_shear.h"
#include "kwvlib/field_decl.h"
#include "stahl_ec3/declared_in_use.h"
#include "stahl_ec3/komponenten/count_limits.h"

#include <cassert>
#include <cstdio>
#include <cstring>

#include "fasteners/bolt_catalogue.h"
#include "fasteners/fastconn.h"
#include "kwvlib/blockver.h"
#include "stahl_ec3/file_fields.h"
#include "kwvlib/kwvscan.h"
#include "material/partial_factors.h"
#include "platform/print_symbols.h"
#include "stahl_ec3/prtctrl.h"
#include "stahl_ec3/textout.h"
#include "stahl_ec3/verdict.h"

/* The place of a field in the record, for the page's note of its input error. */
#define FIELD(member) ((long)offsetof(BoltsShearRecord, member))

/* Bolt categories by index: shear A to C, tension D and E. */
static const char* const CATEGORY_LETTERS[] = { "-", "A", "B", "C", "D", "E" };

static const char* _Category_Letter(int category)
{
    return (category >= 0 && category <= 5) ? CATEGORY_LETTERS[category] : "";
}

/* The slip class indexes the slip-factor table of the fasteners. */
static int _Slip_Class_Valid(int slip_class)
{
    return slip_class >= 0 && slip_class < SLIP_CLASS_COUNT;
}

void Bolts_Shear_Init(BoltsShearRecord* rec)
{
    if (!rec)
        return;
    memset(rec, 0, sizeof *rec);
    rec->std_factors = 1;
    Init_Fastener_Record(&rec->fastener);
    rec->m = 1;
    rec->n = 1;
    rec->shear_category = SHEAR_CATEGORY_A;
    rec->tension_category = 1;
}

void Bolts_Shear_Clear(BoltsShearRecord* rec)
{
    if (!rec)
        return;
    rec->F_v_Rd = 0.0;
    rec->F_t_Rd = 0.0;
}

void Bolts_Shear_Defaults(BoltsShearRecord* rec)
{
    if (!rec)
        return;
    Bolts_Shear_Init(rec);
    Set_Fastener_Record_Defaults(&rec->fastener);
    Bolts_Shear_Prepare(rec);
    /* a new item's own factors start as those of the annex it takes */
    rec->gamma_M2 = Partial_Factor_In_Use(rec->std_factors, rec->gamma_M2, &AnnexFactors::gamma_M2);
    rec->gamma_M3 = Partial_Factor_In_Use(rec->std_factors, rec->gamma_M3, &AnnexFactors::gamma_M3);
}

void Bolts_Shear_Copy(const BoltsShearRecord* src, BoltsShearRecord* dst)
{
    if (!src || !dst)
        return;
    Bolts_Shear_Init(dst);
    FastenerRecord fastener = dst->fastener;
    *dst = *src;
    dst->fastener = fastener;
    Copy_Fastener_Record(&src->fastener, &dst->fastener);
}

void Bolts_Shear_Prepare(BoltsShearRecord* rec)
{
    if (!rec)
        return;
}

/* The categories that follow the fastener: C when slip resistant, else A;
   E when preloaded, else D (EN 1993-1-8 3.4). */
static void _Take_Categories(BoltsShearRecord* used)
{
    used->shear_category = used->fastener.slip_resistant ? SHEAR_CATEGORY_C : SHEAR_CATEGORY_A;
    used->tension_category = used->fastener.preloaded ? TENSION_CATEGORY_E : TENSION_CATEGORY_D;
}

/* The switches and choices the block keeps beyond their offered values,
   taken at the value their declaration computes them as. */
static const DeclaredSwitch<BoltsShearRecord> BOLTS_SHEAR_SWITCHES[] = {
    {BOLTS_SHEAR_STD_FACTORS, &BoltsShearRecord::std_factors},
    {BOLTS_SHEAR_AND_TENSION, &BoltsShearRecord::shear_with_tension},
};

void Bolts_Shear_In_Use(const BoltsShearRecord* stored, BoltsShearRecord* used, BoltsShearNotes* notes)
{
    assert(stored != used);
    if (!stored || !used || stored == used)
        return;
    BoltsShearNotes n = {};
    *used = *stored;
    Declared_Switches_In_Use(&BOLTS_SHEAR_BLOCK, BOLTS_SHEAR_SWITCHES, used);
    /* under "genormt" the annex's factors; the record keeps those typed */
    used->gamma_M2 = Partial_Factor_In_Use(used->std_factors, stored->gamma_M2, &AnnexFactors::gamma_M2);
    used->gamma_M3 = Partial_Factor_In_Use(used->std_factors, stored->gamma_M3, &AnnexFactors::gamma_M3);
    Fastener_Record_In_Use(&stored->fastener, &used->fastener, &n.fastener);
    _Take_Categories(used);
    /* the second class C (μ 0.35) is a class of the 2025 edition: 2010
       computes with the last class it knows; the stored record keeps the class */
    const int top = ACTIVE_EDITION == EDITION_2025 ? SLIP_CLASS_COUNT - 1 : SLIP_CLASS_COUNT - 2;
    used->slip_class = stored->slip_class > top ? top : stored->slip_class;
    n.slip_class = used->slip_class != stored->slip_class;
    if (notes)
        *notes = n;
}

int Bolts_Shear_Check(const BoltsShearRecord* stored, PrintStream* s, int detail, int msgbox)
{
    (void)detail;
    if (!stored)
        return 1;
    int error = 0;
    if (Check_Declared_Count(s, msgbox, &BOLTS_SHEAR_BLOCK, BOLTS_SHEAR_COUNT, "Anzahl Schrauben", "n╬\\s╬r",
                             stored->n, FIELD(n)))
        error = 1;
    const int thread = (stored->shear_plane_flags & BOLTS_SHEAR_THREAD_FLAG) != 0;
    if (Check_Stored_Value_Offered(s, msgbox, FIELD(shear_plane_flags), &BOLTS_SHEAR_BLOCK, BOLTS_SHEAR_PLANE_FLAGS,
                                   "Scherfuge (Gewinde/Schaft)", stored->shear_plane_flags))
        error = 1;
    /* the page offers bolts only: another kind is the user's to change */
    if (Check_Fastener_Kind_Offered(&stored->fastener, FASTENER_OFFERS_BOLT, s, msgbox, FIELD(fastener)))
        error = 1;
    if (Check_Fastener_Options_Offered(&stored->fastener, BOLTS_SHEAR_FASTENER_PAGE(stored), s, msgbox,
                                       FIELD(fastener)))
        error = 1;
    /* what the fastener's derivation said */
    BoltsShearRecord used;
    BoltsShearNotes notes;
    Bolts_Shear_In_Use(stored, &used, &notes);
    Print_Declared_Switches_In_Use(s, &BOLTS_SHEAR_BLOCK, BOLTS_SHEAR_SWITCHES, stored);
    const FastenerRecord& fastener = used.fastener;
    if (Print_Fastener_Notes(s, msgbox, &notes.fastener, FIELD(fastener)))
        error = 1;
    /* a fit bolt's shank fills the hole: its shear plane is never in the thread */
    if (fastener.fit_bolt && thread)
        error |= Input_Error(s, msgbox, FIELD(shear_plane_flags), "",
                             "Passschraube mit Gewinde in der Scherfuge ist nicht vorgesehen (zulässig: Schaft)");
    const int slip = fastener.slip_resistant != 0;
    /* a damaged file must not index past the slip-factor table */
    if (slip && !_Slip_Class_Valid(stored->slip_class))
        error |= Check_Choice_Range(s, msgbox, "Gleitflächenklasse", stored->slip_class, 0, SLIP_CLASS_COUNT - 1,
                                    FIELD(slip_class));
    /* the partial factors that Compute divides by */
    if (!slip || stored->shear_with_tension)
        error |= Check_Partial_Factor(s, msgbox, "Teilsicherheitsbeiwert", G_GAMMA "╬\\M2╬r", used.gamma_M2,
                                      FIELD(gamma_M2));
    if (slip)
        error |= Check_Partial_Factor(s, msgbox, "Teilsicherheitsbeiwert", G_GAMMA "╬\\M3╬r", used.gamma_M3,
                                      FIELD(gamma_M3));
    return error;
}

int Bolts_Shear_Kept_Tension_Unused(const BoltsShearRecord* stored)
{
    if (!stored || !stored->shear_with_tension || std::fabs(stored->F_t_Ed) <= 0.001)
        return 0;
    BoltsShearRecord used;
    Bolts_Shear_In_Use(stored, &used, nullptr);
    return !used.fastener.slip_resistant;
}

/* The tension part: F_t,Rd of the group on a connection of its own with γM2
   only; 0 ok, 1 without a positive resistance. */
static int _Compute_Tension(BoltsShearRecord* used, PrintStream* s, int detail)
{
    PartialFactors factors;
    Init_Partial_Factors(&factors);
    factors.annex.gamma_M2 = used->gamma_M2;

    FastenerConnection c;
    Init_Fastener_Connection(&c);
    c.partial_factors = &factors;
    Copy_Fastener_Record(&used->fastener, &c.fastener);
    c.tension_category = used->tension_category;

    if (s && detail >= DETAIL_FULL)
        Print_List_Text(s, "%sKategorie der Zugverbindung %s:\n", LINE_LEAD,
                        _Category_Letter(used->tension_category));
    if (Calc_Fastener_Tension_Resistance(&c, s, detail)) {
        Print_Resistance_End(s, used->F_t_Rd);
        return 1;
    }
    const int n = used->n;
    used->F_t_Rd = n * c.F_t_Rd;
    if (s) {
        if (detail <= DETAIL_MINIMAL)
            Print_List_Text(s, "%sF╬\\t,Rd╬r = %.2lf kN\n", LINE_LEAD, used->F_t_Rd * 0.001);
        else if (n > 1)
            Print_List_Text(s, "%sZugtragfähigkeit für %d Schrauben:  " G_SUM "F╬\\t,Rd╬r = %d%sF╬\\t,Rd╬r = %.2lf kN\n",
                            LINE_LEAD, n, n, MULTIPLY_SIGN, used->F_t_Rd * 0.001);
    }
    return Print_Resistance_End(s, used->F_t_Rd);
}

static int _Compute(BoltsShearRecord* used, PrintStream* s, int detail);

int Bolts_Shear_Compute(BoltsShearRecord* stored, PrintStream* s, int detail)
{
    if (!stored)
        return 1;
    BoltsShearRecord used;
    Bolts_Shear_In_Use(stored, &used, nullptr);
    const int result = _Compute(&used, s, detail);
    /* the resistances only: the file stores neither; the categories stay
       the working record's */
    stored->F_v_Rd = used.F_v_Rd;
    stored->F_t_Rd = used.F_t_Rd;
    return result;
}

static int _Compute(BoltsShearRecord* used, PrintStream* s, int detail)
{
    used->F_v_Rd = 0.0;
    used->F_t_Rd = 0.0;

    PartialFactors factors;
    Init_Partial_Factors(&factors);
    factors.annex.gamma_M2 = used->gamma_M2;
    factors.annex.gamma_M3 = used->gamma_M3;

    FastenerConnection c;
    Init_Fastener_Connection(&c);
    c.partial_factors = &factors;
    const FastenerRecord& fastener = used->fastener;
    Copy_Fastener_Record(&fastener, &c.fastener);
    if (used->shear_plane_flags & BOLTS_SHEAR_THREAD_FLAG)
        c.options |= FC_THREAD_IN_SHEAR_PLANE;
    c.filler_t = used->t_p;
    c.filler_flag = used->t_p > 0.001;
    c.shear_category = used->shear_category;
    /* Long joints, EN 1993-1-8 3.8: F_v,Rd is reduced by beta_Lf in both
       editions; p1 = L_j / 2 lets the shear check evaluate the factor. */
    c.L_j = used->L_j;
    c.p1 = 0.5 * used->L_j;

    const int slip = fastener.slip_resistant != 0;
    const int n = used->n, m = used->m;
    int sub_result;
    double single, value;
    if (slip) {
        c.shear_planes = m;
        c.slip_class = used->slip_class;
        c.F_t_Ed = used->shear_with_tension ? used->F_t_Ed : 0.0;
        if (s && detail >= DETAIL_STANDARD)
            Print_List_Text(s, "%sKategorie der Scherverbindung %s,  Gleitflächenklasse %s:\n", LINE_LEAD,
                            _Category_Letter(used->shear_category), Get_Slip_Class_Letter(c.slip_class));
        sub_result = Calc_Slip_Resistance(&c, s, detail);
        single = c.F_s_Rd;
        value = single * n;
    } else {
        if (s && detail >= DETAIL_FULL)
            Print_List_Text(s, "%sKategorie der Scherverbindung %s:\n", LINE_LEAD,
                            _Category_Letter(used->shear_category));
        sub_result = Calc_Shear_Resistance(&c, s, detail);
        single = c.F_v_Rd;
        value = single * n * m;
    }
    /* Nothing to sum (e.g. a slot along the force): the sub-check decides.
       The load check then reports the zero resistance. */
    if (single < 0.001)
        return sub_result;

    used->F_v_Rd = value;
    if (s) {
        const char* symbol = slip ? "s" : "v";
        if (detail <= DETAIL_MINIMAL) {
            Print_List_Text(s, "%sF╬\\v,Rd╬r = %.2lf kN\n", LINE_LEAD, value * 0.001);
        } else if (n > 1) {
            Print_List_Text(s, "%sAbschertragfähigkeit für %d Schraube%s (%d-schnittig):  " G_SUM "F╬\\v,Rd╬r = %d%s",
                            LINE_LEAD, n, "n", m, n, MULTIPLY_SIGN);
            /* the friction surfaces are already in F_s,Rd: no factor m */
            if (m > 1 && !slip)
                Print_List_Text(s, "%d%s", m, MULTIPLY_SIGN);
            Print_List_Text(s, "F╬\\%s,Rd╬r = %.2lf kN\n", symbol, value * 0.001);
        } else if (m > 1) {
            Print_List_Text(s, "%sAbschertragfähigkeit je Schraube (%d-schnittig):  " G_SUM "F╬\\v,Rd╬r = ", LINE_LEAD, m);
            if (!slip)
                Print_List_Text(s, "%d%s", m, MULTIPLY_SIGN);
            Print_List_Text(s, "F╬\\%s,Rd╬r = %.2lf kN\n", symbol, value * 0.001);
        }
    }
    int result = Print_Resistance_End(s, value) ? 1 : sub_result;

    if (used->shear_with_tension && _Compute_Tension(used, s, detail))
        result = 1;
    return result ? 1 : 0;
}

int Bolts_Shear_Write(FILE* fp, const BoltsShearRecord* rec)
{
    if (!fp || !rec)
        return 1;
    if (fprintf(fp, " %d\n", BOLTS_SHEAR_BLOCK_VERSION) < 0)
        return 1;
    if (fprintf(fp, " %d %d %lf\n", rec->retired, rec->shear_plane_flags, rec->gamma_M2) < 0)
        return 1;
    if (Write_Fastener_Record(fp, &rec->fastener))
        return 1;
    if (fprintf(fp, " %lf", rec->t_p) < 0 || fprintf(fp, " %d", rec->std_factors) < 0 ||
        fprintf(fp, " %d\n", rec->n) < 0)
        return 1;
    if (fprintf(fp, " %d %lf %d %d %lf", rec->slip_class, rec->gamma_M3, rec->shear_with_tension, rec->m,
                rec->L_j) < 0 ||
        fprintf(fp, " %lf", rec->F_t_Ed) < 0 || fprintf(fp, "\n") < 0)
        return 1;
    return 0;
}

/* The shear-plane flags offer the thread in the shear plane (4) or not
   (0); other flags are the check's input error. The count is checked by
   the check against its limit. The slip class indexes the slip-factor
   table and the shear planes multiply the resistance: no meaning outside
   them. The retired first value is written back as read. */
static constexpr FieldDecl BOLTS_SHEAR_FIELDS[] = {
    Refused_Value(BOLTS_SHEAR_PLANE_FLAGS, "Scherfugen-Kennung", FIELD_CHOICE, Since{1},
                Values(0, BOLTS_SHEAR_THREAD_FLAG), BEYOND_INPUT_ERROR),
    Kept_Switch(BOLTS_SHEAR_STD_FACTORS, "Standardbeiwerte", Since{3}),
    Refused_Value(BOLTS_SHEAR_COUNT, "Anzahl Schrauben n_s", FIELD_COUNT, Since{4}, Range(1, MAX_GROUP_BOLTS),
                BEYOND_INPUT_ERROR),
    Refused_Value(BOLTS_SHEAR_SLIP_CLASS, "Gleitflächenklasse", FIELD_INDEX, Since{5}, Range(0, SLIP_CLASS_COUNT - 1),
                BEYOND_READ_ERROR),
    Kept_Switch(BOLTS_SHEAR_AND_TENSION, "Abscheren und Zug", Since{6}),
    Refused_Value(BOLTS_SHEAR_PLANES, "Scherfugen m", FIELD_COUNT, Since{7}, Values(1, 2), BEYOND_READ_ERROR),
};
extern const BlockDecl BOLTS_SHEAR_BLOCK;
const BlockDecl BOLTS_SHEAR_BLOCK = {"Schrauben auf Abscheren", BOLTS_SHEAR_FIELDS,
                                     (int)(sizeof BOLTS_SHEAR_FIELDS / sizeof BOLTS_SHEAR_FIELDS[0])};

static int _Declared(FILE* fp, int field, int value, int back)
{
    return Read_Declared(fp, &BOLTS_SHEAR_BLOCK, field, value, back);
}

int Bolts_Shear_Read(FILE* fp, BoltsShearRecord* rec)
{
    int v = 0;
    if (!fp || !rec)
        return 1;
    if (Read_Values(fp, "%d", &v) != 1)
        return 1;
    if (!Check_Block_Version(v, BOLTS_SHEAR_BLOCK_VERSION, 0))
        return 1;
    if (v <= 0)
        return 0;
    if (Read_Values(fp, "%d%d%lf", &rec->retired, &rec->shear_plane_flags, &rec->gamma_M2) != 3
        || _Declared(fp, BOLTS_SHEAR_PLANE_FLAGS, rec->shear_plane_flags, 1))
        return 1;
    if (Read_Fastener_Record(fp, &rec->fastener))
        return 1;
    if (v == 1) {
        /* the first version kept a whole filler plate: only its thickness survives */
        SteelPlate filler;
        Init_Steel_Plate(&filler);
        if (Read_Steel_Plate(fp, &filler))
            return 1;
        rec->t_p = filler.t;
        return 0;
    }
    if (Read_Values(fp, "%lf", &rec->t_p) != 1)
        return 1;
    if (v >= 3 && (Read_Values(fp, "%d", &rec->std_factors) != 1
        || _Declared(fp, BOLTS_SHEAR_STD_FACTORS, rec->std_factors, 0)))
        return 1;
    if (v >= 4 && (Read_Values(fp, "%d", &rec->n) != 1 || _Declared(fp, BOLTS_SHEAR_COUNT, rec->n, 0)))
        return 1;
    if (v >= 5) {
        if (Read_Values(fp, "%d%lf", &rec->slip_class, &rec->gamma_M3) != 2
            || _Declared(fp, BOLTS_SHEAR_SLIP_CLASS, rec->slip_class, 1))
            return 1;
    }
    if (v >= 6 && (Read_Values(fp, "%d", &rec->shear_with_tension) != 1
                   || _Declared(fp, BOLTS_SHEAR_AND_TENSION, rec->shear_with_tension, 0)))
        return 1;
    if (v >= 7) {
        if (Read_Values(fp, "%d", &rec->m) != 1 || _Declared(fp, BOLTS_SHEAR_PLANES, rec->m, 0))
            return 1;
    }
    if (v >= 8 && Read_Values(fp, "%lf", &rec->L_j) != 1)
        return 1;
    if (v >= 9 && Read_Values(fp, "%lf", &rec->F_t_Ed) != 1)
        return 1;
    return 0;
}

void Bolts_Shear_Print_Input(const BoltsShearRecord* stored, PrintStream* s, int info)
{
    if (!stored || !s)
        return;
    Print_Fastener_Kept_Values(&stored->fastener, s);
    BoltsShearRecord used;              /* the values the edition computes with */
    BoltsShearNotes notes;
    Bolts_Shear_In_Use(stored, &used, &notes);
    const FastenerRecord& fastener = used.fastener;
    const int thread = (stored->shear_plane_flags & BOLTS_SHEAR_THREAD_FLAG) != 0;
    Print_Fastener_Record(&fastener, thread ? 1 : 0, stored->shear_with_tension ? 1 : 2, s, info);

    Print_List_Text(s, "%s%d-schnittige Verbindung", LINE_LEAD, stored->m);
    if (stored->t_p > 0.001)
        Print_List_Text(s, " mit Futterblech, Blechdicke t╬\\p╬r = %.1lf mm", stored->t_p);
    Print_List_Text(s, "\n");

    if (stored->L_j > 0.001)
        Print_List_Text(s, "%slanger Anschluss in Kraftrichtung: Abstand zwischen erster und letzter Schraube "
                           "L╬\\j╬r = %.1lf mm\n",
                        LINE_LEAD, stored->L_j);
    if (fastener.slip_resistant) {
        if (notes.slip_class)
            Print_Working_Value(s, "Gleitflächenklasse %s (" G_MU " = %.2lf) ist in dieser Ausgabe nicht vorgesehen",
                                "Gleitflächenklasse %s", Get_Slip_Class_Letter(stored->slip_class),
                                Get_Slip_Factor_Mu(stored->slip_class), Get_Slip_Class_Letter(used.slip_class));
        Print_List_Text(s, "%sGleiten:  Gleitflächenklasse %s (Reibungszahl " G_MU " = %.2lf)\n", LINE_LEAD,
                        Get_Slip_Class_Letter(used.slip_class), Get_Slip_Factor_Mu(used.slip_class));
    }
    if (stored->shear_with_tension) {
        Print_List_Text(s, "%sAbscheren mit Zug", LINE_LEAD);
        /* the record's tension per bolt enters the slip resistance only; a
           bearing-type connection takes the tension of each load
           combination, and a value kept from a slip-resistant one is
           named as not taken */
        if (fastener.slip_resistant)
            Print_List_Text(s, ",  Zugkraft je Schraube F╬\\t,Ed╬r = %.1lf kN", stored->F_t_Ed * 0.001);
        else if (Bolts_Shear_Kept_Tension_Unused(stored))
            Print_List_Text(s, ",  Zugkraft je Schraube F╬\\t,Ed╬r = %.1lf kN nicht angesetzt (nur bei gleitfester "
                               "Verbindung)",
                            stored->F_t_Ed * 0.001);
        Print_List_Text(s, "\n");
    }
    if (stored->n > 1)
        Print_List_Text(s, "%sAnzahl Schrauben n╬\\s╬r = %d\n", LINE_LEAD, stored->n);

    Print_List_Text(s, "%sMaterialsicherheitsbeiwerte:  " G_GAMMA "╬\\M2╬r = %.2lf", LINE_LEAD, used.gamma_M2);
    if (fastener.preloaded && fastener.slip_resistant)
        Print_List_Text(s, ",  " G_GAMMA "╬\\M3╬r = %.2lf", used.gamma_M3);
    Print_List_Text(s, stored->std_factors ? "  (genormt)" : "  (benutzerdefiniert)");
    Print_List_Text(s, "\n");
}
