/*
 * Works out the tension resistance of a group of equal bolts as the count times the smaller of the
 * enabled single-bolt resistances, bolt tension and punching of the plate, and checks, prints,
 * writes and reads the input for it. The stored record keeps what was typed; the check, the
 * computation and the input listing each derive a working record through Bolts_Tension_In_Use, so
 * that they agree on factors, fastener and category. Only F_tp_Rd goes back to the stored record.
 * Reading touches no more fields than the block's version covers, so the record needs its initial
 * values first.
 */
#include "stahl_ec3/komponenten/bolts_tension.h"
#include "kwvlib/field_decl.h"
#include "stahl_ec3/declared_in_use.h"
#include "stahl_ec3/file_fields.h"
#include "stahl_ec3/komponenten/count_limits.h"

#include <cassert>
#include <cstring>

#include "fasteners/fastconn.h"
#include "kwvlib/blockver.h"
#include "kwvlib/kwvscan.h"
#include "material/partial_factors.h"
#include "platform/print_symbols.h"
#include "stahl_ec3/prtctrl.h"
#include "stahl_ec3/textout.h"
#include "stahl_ec3/verdict.h"

/* The place of a field in the record, for the page's note of its input error. */
#define FIELD(member) ((long)offsetof(BoltsTensionRecord, member))

/* Bolt categories by index: shear A to C, tension D and E. */
static const char* const CATEGORY_LETTERS[] = { "-", "A", "B", "C", "D", "E" };

/* Both failure modes switched off: the text of the list's line and of the
   page's note. */
static const char NO_MODE_CHOSEN[] = "Zugversagen oder Durchstanzen: keiner gewählt";

// An index outside the table gives an empty text instead of a read past its end. The header's 4
// gives "D", its 5 gives "E".
static const char* _Category_Letter(int category)
{
    return (category >= 0 && category <= 5) ? CATEGORY_LETTERS[category] : "";
}

void Bolts_Tension_Init(BoltsTensionRecord* rec)
{
    if (!rec)
        return;
    // Zeroing comes first because the calls below initialise the sub-records in place; a later
    // memset would wipe them again.
    memset(rec, 0, sizeof *rec);
    rec->std_factors = 1;
    Init_Fastener_Record(&rec->fastener);
    // One bolt, because a block below version 3 carries no count: a record initialised before
    // reading then computes as a single bolt.
    rec->n = 1;
    Init_Steel_Plate(&rec->plate);
    // Both modes start switched on. A block below version 6 has no switches and leaves these
    // untouched when read, so such a file is computed with tension and punching.
    rec->check_tension = 1;
    rec->check_punching = 1;
    rec->tension_category = TENSION_CATEGORY_D;
}

void Bolts_Tension_Clear(BoltsTensionRecord* rec)
{
    if (rec)
        rec->F_tp_Rd = 0.0;
}

void Bolts_Tension_Defaults(BoltsTensionRecord* rec)
{
    if (!rec)
        return;
    // Comes before the other settings, which fill only some of the fields and would be undone by
    // it.
    Bolts_Tension_Init(rec);
    Set_Fastener_Record_Defaults(&rec->fastener);
    rec->plate.t = 20.0;
    Set_Default_Steel_Material(&rec->plate.material);
    Bolts_Tension_Prepare(rec);
    /* a new item's own factors start as those of the annex it takes */
    rec->gamma_M2 = Partial_Factor_In_Use(rec->std_factors, rec->gamma_M2, &AnnexFactors::gamma_M2);
    rec->gamma_M7 = Partial_Factor_In_Use(rec->std_factors, rec->gamma_M7, &AnnexFactors::gamma_M7);
}

void Bolts_Tension_Copy(const BoltsTensionRecord* src, BoltsTensionRecord* dst)
{
    if (!src || !dst)
        return;
    // What dst held is dropped here, before src is read, so the two must be different records.
    Bolts_Tension_Init(dst);
    // The plain assignment also overwrites dst's sub-records. The freshly initialised ones are set
    // aside and put back afterwards, so that the copy functions of fastener and plate write into
    // initialised targets and not into bitwise copies of src.
    FastenerRecord fastener = dst->fastener;
    SteelPlate plate = dst->plate;
    *dst = *src;
    dst->fastener = fastener;
    dst->plate = plate;
    Copy_Fastener_Record(&src->fastener, &dst->fastener);
    Copy_Steel_Plate(&src->plate, &dst->plate);
}

void Bolts_Tension_Prepare(BoltsTensionRecord* rec)
{
    if (!rec)
        return;
}

/* The fastener as stored, as a tension connection takes it: never slip
   resistant (it has no friction surface). */
static void _Fastener_Taken(const BoltsTensionRecord* stored, FastenerRecord* taken)
{
    // The flag is cleared on the copy only; the stored fastener keeps it, which
    // Bolts_Tension_In_Use relies on for its note.
    Copy_Fastener_Record(&stored->fastener, taken);
    taken->slip_resistant = 0;
}

/* Category E with a preloaded fastener, D otherwise, EN 1993-1-8 3.4.2. */
static int _Tension_Category(const FastenerRecord* used)
{
    return used->preloaded ? TENSION_CATEGORY_E : TENSION_CATEGORY_D;
}

/* The switches and choices the block keeps beyond their offered values,
   taken at the value their declaration computes them as. */
static const DeclaredSwitch<BoltsTensionRecord> BOLTS_TENSION_SWITCHES[] = {
    {BOLTS_TENSION_STD_FACTORS, &BoltsTensionRecord::std_factors},
    {BOLTS_TENSION_CHECKED, &BoltsTensionRecord::check_tension},
    {BOLTS_TENSION_PUNCHING, &BoltsTensionRecord::check_punching},
};

// The order matters: the whole record is copied, then the switches are settled, then the factors,
// the fastener and the plate are derived, and the category comes last because it reads the derived
// fastener.
void Bolts_Tension_In_Use(const BoltsTensionRecord* stored, BoltsTensionRecord* used, BoltsTensionNotes* notes)
{
    // used is overwritten while stored is still being read, so they may not be the same record. A
    // null pointer or the same record twice leaves used and notes untouched where assertions are
    // off.
    assert(stored != used);
    if (!stored || !used || stored == used)
        return;
    BoltsTensionNotes n = {};
    *used = *stored;
    // Has to run before the factors below: the settled std_factors decides between the annex's
    // factors and the typed ones.
    Declared_Switches_In_Use(&BOLTS_TENSION_BLOCK, BOLTS_TENSION_SWITCHES, used);
    /* under "genormt" the annex's factors; the record keeps those typed */
    used->gamma_M2 = Partial_Factor_In_Use(used->std_factors, stored->gamma_M2, &AnnexFactors::gamma_M2);
    used->gamma_M7 = Partial_Factor_In_Use(used->std_factors, stored->gamma_M7, &AnnexFactors::gamma_M7);
    FastenerRecord taken;
    _Fastener_Taken(stored, &taken);
    // Slip is already off in taken, so the edition's derivation starts from a fastener without it,
    // whatever the file says.
    Fastener_Record_In_Use(&taken, &used->fastener, &n.fastener);
    // Read from stored, as the flag is already cleared in taken.
    n.slip_dropped = stored->fastener.slip_resistant;
    // Called with no stream and no message box, for its effect on the working plate. Its result is
    // not used here; Bolts_Tension_Check makes its own call that reports the plate's errors.
    Check_Steel_Plate(&used->plate, nullptr, 0, 0, "", NO_FIELD);
    /* the category follows the fastener here, not only on the page, so that
       a file gives the same print list in batch mode and interactively */
    used->tension_category = _Tension_Category(&used->fastener);
    if (notes)
        *notes = n;
}

// Errors are collected and not returned at the first one, so that one run reports several of them.
// Values the user has to correct are taken from stored, derived ones such as γM2 from the working
// record.
int Bolts_Tension_Check(const BoltsTensionRecord* stored, PrintStream* s, int detail, int msgbox)
{
    (void)detail;
    if (!stored)
        return 1;
    BoltsTensionRecord used;
    BoltsTensionNotes notes;
    Bolts_Tension_In_Use(stored, &used, &notes);
    Print_Declared_Switches_In_Use(s, &BOLTS_TENSION_BLOCK, BOLTS_TENSION_SWITCHES, stored);
    // The count is tested as typed, against the range 1 to MAX_GROUP_BOLTS declared in the block's
    // table; the working record does not correct it.
    int error = Check_Declared_Count(s, msgbox, &BOLTS_TENSION_BLOCK, BOLTS_TENSION_COUNT, "Anzahl Schrauben",
                                     "n╬\\s╬r", stored->n, FIELD(n));
    /* the page offers bolts only: another kind is the user's to change */
    if (Check_Fastener_Kind_Offered(&stored->fastener, FASTENER_OFFERS_BOLT, s, msgbox, FIELD(fastener)))
        error = 1;
    /* a slip-resistant connection is computed without slip (said below) */
    if (Check_Fastener_Options_Offered(&stored->fastener, BOLTS_TENSION_FASTENER_PAGE & ~FASTENER_PAGE_NO_SLIP, s,
                                       msgbox, FIELD(fastener)))
        error = 1;
    /* what the fastener's derivation said */
    if (Print_Fastener_Notes(s, msgbox, &notes.fastener, FIELD(fastener)))
        error = 1;
    // A remark only: the error flag stays as it is, since the computation goes on without slip.
    if (notes.slip_dropped)
        Print_List_Text(s, "%sgleitfeste Verbindung wird bei Zugbeanspruchung nicht angesetzt\n", LINE_LEAD);
    // The plate check gets a copy, because stored must not change. It runs only with punching
    // switched on, so a missing thickness does not stop a pure tension check.
    SteelPlate plate;
    Copy_Steel_Plate(&stored->plate, &plate);
    if (Bolts_Tension_Reads_Plate(&used) &&
        Check_Steel_Plate(&plate, s, msgbox, PLATE_THICKNESS | PLATE_MATERIAL, "Anschlussblech: ", FIELD(plate)))
        error = 1;
    /* γM2 divides both resistances: a factor of 0 is an input error. */
    if (stored->check_tension || stored->check_punching)
        error |= Check_Partial_Factor(s, msgbox, "Teilsicherheitsbeiwert", G_GAMMA "╬\\M2╬r", used.gamma_M2,
                                      FIELD(gamma_M2));
    else
        /* neither failure mode checked leaves no resistance ("Widerstand =
           0"): the page says why under the first switch */
        Input_Error(nullptr, 0, FIELD(check_tension), "Nachweis gegen ", "%s", NO_MODE_CHOSEN);
    // Having no mode chosen does not raise the error by itself. The computation then arrives at a
    // resistance of 0 and reports that as its failure.
    return error;
}

// Null counts as a plate that is not read. Callers pass the working record, whose punching switch
// is already settled.
int Bolts_Tension_Reads_Plate(const BoltsTensionRecord* used)
{
    return used && used->check_punching;
}

static int _Compute(BoltsTensionRecord* used, PrintStream* s, int detail);

int Bolts_Tension_Compute(BoltsTensionRecord* stored, PrintStream* s, int detail)
{
    if (!stored)
        return 1;
    BoltsTensionRecord used;
    Bolts_Tension_In_Use(stored, &used, nullptr);
    // Kept until the resistance is copied back, so that a failed tension or punching check also
    // replaces an older stored resistance, with 0.
    const int result = _Compute(&used, s, detail);
    /* the resistance only: the file does not store it; the category stays
       the working record's */
    stored->F_tp_Rd = used.F_tp_Rd;
    return result;
}

// Takes the working record only and leaves the stored input alone. The two resistance functions
// put their single-bolt values into the connection c, from which the group value is formed.
static int _Compute(BoltsTensionRecord* used, PrintStream* s, int detail)
{
    used->F_tp_Rd = 0.0;

    // The connection keeps a pointer to these factors, so they have to live until both resistance
    // calls are done. The annex values are replaced by the working ones, which under std_factors 0
    // are the typed factors.
    PartialFactors factors;
    Init_Partial_Factors(&factors);
    factors.annex.gamma_M2 = used->gamma_M2;
    factors.annex.gamma_M7 = used->gamma_M7;

    FastenerConnection c;
    Init_Fastener_Connection(&c);
    c.partial_factors = &factors;
    Copy_Fastener_Record(&used->fastener, &c.fastener);
    Copy_Steel_Plate(&used->plate, &c.plate1);
    // The record knows one plate only; both plates of the connection get its thickness and steel.
    Copy_Steel_Plate(&c.plate1, &c.plate2);
    c.k2_one = 0;
    c.tension_category = used->tension_category;

    if (s && detail >= DETAIL_FULL)
        Print_List_Text(s, "%sKategorie der Zugverbindung %s:\n", LINE_LEAD,
                        _Category_Letter(used->tension_category));

    int failed = 0;
    if (used->check_tension && Calc_Fastener_Tension_Resistance(&c, s, detail))
        failed = 1;
    /* punching is checked also after a failed tension check */
    if (Bolts_Tension_Reads_Plate(used) && Calc_Punching_Shear_Resistance(&c, s, detail))
        failed = 1;
    // One failed mode is enough to give the group no resistance: F_tp_Rd is still the 0 set at the
    // start, even if the other mode gave a value.
    if (failed) {
        Print_Resistance_End(s, used->F_tp_Rd);
        return 1;
    }

    // A mode that is switched off is not computed and must stay out of the minimum; with punching
    // off, the 0 left in B_p_Rd would otherwise govern.
    const int both = used->check_tension && used->check_punching;
    double single;
    if (both)
        single = c.F_t_Rd <= c.B_p_Rd ? c.F_t_Rd : c.B_p_Rd;
    else if (used->check_tension)
        single = c.F_t_Rd;
    else
        single = c.B_p_Rd;      /* punching only, or nothing checked: 0 */
    const int n = used->n;
    // With 4 bolts, F_t_Rd = 90 kN and B_p_Rd = 120 kN, single is 90 kN and the group carries 360
    // kN. With tension switched off it would be 4 times 120, 480 kN.
    used->F_tp_Rd = n * single;

    // Low detail gives one result line, higher detail the formula for the group. A single bolt
    // with only one mode gets no line here, since its group value equals the single resistance.
    if (s) {
        const double kN = used->F_tp_Rd * 0.001;
        if (detail <= DETAIL_MINIMAL) {
            if (both)
                Print_List_Text(s, "%sZug-/Durchstanztragfähigkeit F╬\\tp,Rd╬r = %.2lf kN", LINE_LEAD, kN);
            else if (used->check_punching)
                Print_List_Text(s, "%sDurchstanztragfähigkeit B╬\\p,Rd╬r = %.2lf kN", LINE_LEAD, kN);
            else
                Print_List_Text(s, "%sZugtragfähigkeit F╬\\t,Rd╬r = %.2lf kN", LINE_LEAD, kN);
            if (n > 1)
                Print_List_Text(s, "  (%d Schrauben)", n);
            Print_List_Text(s, "\n");
        } else if (n > 1) {
            if (both)
                Print_List_Text(s, "%sZug-/Durchstanztragfähigkeit für %d Schrauben:  " G_SUM "F╬\\tp,Rd╬r = "
                                   "%d%smin(F╬\\t,Rd╬r, B╬\\p,Rd╬r) = %.2lf kN\n",
                                LINE_LEAD, n, n, MULTIPLY_SIGN, kN);
            else if (used->check_tension)
                Print_List_Text(s, "%sZugtragfähigkeit für %d Schrauben:  " G_SUM "F╬\\t,Rd╬r = %d%sF╬\\t,Rd╬r = %.2lf kN\n",
                                LINE_LEAD, n, n, MULTIPLY_SIGN, kN);
            else
                Print_List_Text(s, "%sDurchstanztragfähigkeit für %d Schrauben:  " G_SUM "B╬\\p,Rd╬r = "
                                   "%d%sB╬\\p,Rd╬r = %.2lf kN\n",
                                LINE_LEAD, n, n, MULTIPLY_SIGN, kN);
        } else if (both) {
            Print_List_Text(s, "%sZug-/Durchstanztragfähigkeit:  F╬\\tp,Rd╬r = min(F╬\\t,Rd╬r, B╬\\p,Rd╬r) = %.2lf kN\n",
                            LINE_LEAD, kN);
        }
    }
    return Print_Resistance_End(s, used->F_tp_Rd);
}

// The order has to match Bolts_Tension_Read. The fields follow the versions that brought them,
// which is why γM7 stands behind the plate and not beside γM2. The resistance and the category are
// left out, being derived again.
int Bolts_Tension_Write(FILE* fp, const BoltsTensionRecord* rec)
{
    if (!fp || !rec)
        return 1;
    SteelPlate plate = rec->plate;
    if (fprintf(fp, " %d\n", BOLTS_TENSION_BLOCK_VERSION) < 0)
        return 1;
    // The factor as typed, also under std_factors. The format keeps six decimals, so 1.25 is
    // written as 1.250000.
    if (fprintf(fp, " %lf\n", rec->gamma_M2) < 0)
        return 1;
    if (Write_Fastener_Record(fp, &rec->fastener))
        return 1;
    if (fprintf(fp, " %d", rec->std_factors) < 0 || fprintf(fp, " %d\n", rec->n) < 0)
        return 1;
    if (Write_Steel_Plate(fp, &plate))
        return 1;
    if (fprintf(fp, " %lf", rec->gamma_M7) < 0 ||
        fprintf(fp, " %d %d\n", rec->check_tension, rec->check_punching) < 0)
        return 1;
    return 0;
}

/* The count is the check's to name below one and above its limit; the
   switches are tested as non-zero. */
static constexpr FieldDecl BOLTS_TENSION_FIELDS[] = {
    Kept_Switch(BOLTS_TENSION_STD_FACTORS, "Standardbeiwerte", Since{2}),
    Refused_Value(BOLTS_TENSION_COUNT, "Anzahl Schrauben n_s", FIELD_COUNT, Since{3}, Range(1, MAX_GROUP_BOLTS),
                BEYOND_INPUT_ERROR),
    Kept_Switch(BOLTS_TENSION_CHECKED, "Zugnachweis", Since{6}),
    Kept_Switch(BOLTS_TENSION_PUNCHING, "Durchstanznachweis", Since{6}),
};
// A const object at namespace scope has internal linkage in C++; this declaration gives the
// definition below external linkage, so that other sources can refer to the block.
extern const BlockDecl BOLTS_TENSION_BLOCK;
// The number of entries is taken from the table itself, so a field added there is counted without
// a change here.
const BlockDecl BOLTS_TENSION_BLOCK = {"Schrauben auf Zug", BOLTS_TENSION_FIELDS,
                                       (int)(sizeof BOLTS_TENSION_FIELDS / sizeof BOLTS_TENSION_FIELDS[0])};

// Each step depends on the version read first. A version 3 block sets γM2, the fastener,
// std_factors and n, and leaves plate, γM7 and both switches as the caller initialised them. On an
// error the fields read up to then stay changed.
int Bolts_Tension_Read(FILE* fp, BoltsTensionRecord* rec)
{
    int v = 0;
    if (!fp || !rec)
        return 1;
    if (Read_Values(fp, "%d", &v) != 1)
        return 1;
    if (!Check_Block_Version(v, BOLTS_TENSION_BLOCK_VERSION, 0))
        return 1;
    // A version of 0 or below that got past the test above ends the block here: success, with rec
    // unchanged.
    if (v <= 0)
        return 0;
    if (Read_Values(fp, "%lf", &rec->gamma_M2) != 1)
        return 1;
    if (Read_Fastener_Record(fp, &rec->fastener))
        return 1;
    // The value is stored first and then held against its declaration, so a refused value is still
    // in rec when 1 is returned.
    if (v >= 2 && (Read_Values(fp, "%d", &rec->std_factors) != 1
                   || Read_Declared(fp, &BOLTS_TENSION_BLOCK, BOLTS_TENSION_STD_FACTORS, rec->std_factors, 0)))
        return 1;
    if (v >= 3 && (Read_Values(fp, "%d", &rec->n) != 1
                   || Read_Declared(fp, &BOLTS_TENSION_BLOCK, BOLTS_TENSION_COUNT, rec->n, 0)))
        return 1;
    if (v >= 4 && Read_Steel_Plate(fp, &rec->plate))
        return 1;
    if (v >= 5 && Read_Values(fp, "%lf", &rec->gamma_M7) != 1)
        return 1;
    if (v >= 6 && (Read_Values(fp, "%d%d", &rec->check_tension, &rec->check_punching) != 2
                   || Read_Declared(fp, &BOLTS_TENSION_BLOCK, BOLTS_TENSION_CHECKED, rec->check_tension, 1)
                   || Read_Declared(fp, &BOLTS_TENSION_BLOCK, BOLTS_TENSION_PUNCHING, rec->check_punching, 0)))
        return 1;
    return 0;
}

/* The kept values of the records the block embeds, in the order the reader
   above takes them. */
static void _Print_Embedded_Kept_Values(const BoltsTensionRecord* r, PrintStream* s)
{
    Print_Fastener_Kept_Values(&r->fastener, s);
    Print_Steel_Material_Kept_Values(&r->plate.material, s);
}

void Bolts_Tension_Print_Input(const BoltsTensionRecord* stored, PrintStream* s, int info)
{
    if (!stored || !s)
        return;
    _Print_Embedded_Kept_Values(stored, s);
    BoltsTensionRecord used;            /* the values the edition computes with */
    // The fastener, the category and the factors are printed from this record, plate, count and
    // switches from the stored one, as typed.
    Bolts_Tension_In_Use(stored, &used, nullptr);
    const FastenerRecord& fastener = used.fastener;
    // The indent is a setting shared by the whole list, so it is remembered here and put back
    // after each indented part.
    double indent = Get_Paragraph_Indent();
    Print_List_Text(s, "%sVerbindungsmittel:\n", LINE_LEAD);
    Set_Paragraph_Indent(indent + 0.3);
    Print_Fastener_Record(&fastener, -1, 133, s, info);
    Set_Paragraph_Indent(indent);

    if (Bolts_Tension_Reads_Plate(&used)) {
        Print_List_Text(s, "%sAnschlussblech:\n", LINE_LEAD);
        Set_Paragraph_Indent(indent + 0.3);
        Print_Steel_Plate(&stored->plate, s, 65, info, "p");
        Set_Paragraph_Indent(indent);
    }

    // One sentence built in pieces, for instance "Nachweis gegen Zugversagen, nicht vorgespannte
    // Zugverbindung (Kategorie D)". With no mode chosen the warning ends its own line, so the
    // second part starts without the comma.
    Print_List_Text(s, "%sNachweis gegen ", LINE_LEAD);
    if (stored->check_tension && stored->check_punching)
        Print_List_Text(s, "Zugversagen und Durchstanzen");
    else if (stored->check_tension)
        Print_List_Text(s, "Zugversagen");
    else if (stored->check_punching)
        Print_List_Text(s, "Durchstanzen");
    else
        Print_List_Text(s, "%s %s\n%s", NO_MODE_CHOSEN, Warning_Mark_Markup(), LINE_LEAD);
    Print_List_Text(s, "%s%svorgespannte Zugverbindung (Kategorie %s)",
                    stored->check_tension || stored->check_punching ? ", " : "", fastener.preloaded ? "" : "nicht ",
                    _Category_Letter(used.tension_category));
    Print_List_Text(s, "\n");

    // A single bolt is the plain case and gets no line.
    if (stored->n > 1)
        Print_List_Text(s, "%sAnzahl Schrauben n╬\\s╬r = %d\n", LINE_LEAD, stored->n);

    // From the working record, so that under "genormt" the annex's factor is shown and not the
    // typed one kept in the file.
    Print_List_Text(s, "%sMaterialsicherheitsbeiwerte:  " G_GAMMA "╬\\M2╬r = %.2lf", LINE_LEAD, used.gamma_M2);
    if (fastener.slip_resistant)
        Print_List_Text(s, ",  " G_GAMMA "╬\\M7╬r = %.2lf", used.gamma_M7);
    Print_List_Text(s, stored->std_factors ? "  (genormt)" : "  (benutzerdefiniert)");
    Print_List_Text(s, "\n");
}
