/* Fastener record: initialisation, copy, comparison and its block in the
   input data file. */
#include "fasteners/fastener.h"
#include "kwvlib/field_decl.h"
#include "kwvlib/blockver.h"
#include "kwvlib/kwvscan.h"
#include "stahl_ec3/declared_in_use.h"

#include <cmath>
#include <cstring>

// Sets up, copies and compares fastener records and moves them to and from a versioned text block.
// Writing and the list of kept values both start from the record as the user entered it, obtained
// through Fastener_Record_As_Entered. The block holds the version, a line of bolt values, the
// steel material and a closing line for anchors; the reader takes them in the same order and skips
// the groups that an older version lacks. Integers with an entry in the field table pass through
// Read_Declared right after they are read, and a non-zero result ends the read. A new stored value
// therefore needs a higher version here, a place in the writer and a version test in the reader.
static const int FASTENER_BLOCK_VERSION = 9;

/* The kind, the catalogue rows and the hole index tables: a value outside
   them has no row to read and is refused. The switches the checks test as
   0 or 1 are refused outside, the washers are one side (1) or both (2), 0
   in a block of a record never derived. The switches no check reads as
   other than "non-zero" keep what the file holds. */
static constexpr FieldDecl FASTENER_FIELDS[] = {
    Refused_Value(FASTENER_KIND_FIELD, "Art des Verbindungsmittels", FIELD_CHOICE, Since{0},
                Range(FASTENER_BOLT, FASTENER_ANCHOR), BEYOND_READ_ERROR),
    Refused_Value(FASTENER_GRADE_FIELD, "Festigkeitsklasse", FIELD_INDEX, Since{0}, Range(0, BOLT_GRADE_COUNT - 1),
                BEYOND_READ_ERROR),
    Refused_Switch(FASTENER_SLIP_RESISTANT_FIELD, "gleitfeste Verbindung", Since{0}, BEYOND_READ_ERROR),
    Refused_Value(FASTENER_HOLE_TYPE_FIELD, "Lochart", FIELD_CHOICE, Since{0}, Range(HOLE_NORMAL, HOLE_LONG_SLOT_ALONG),
                BEYOND_READ_ERROR),
    Refused_Switch(FASTENER_HV_SET_FIELD, "HV-Garnitur", Since{0}, BEYOND_READ_ERROR),
    Refused_Switch(FASTENER_FIT_BOLT_FIELD, "Passschraube", Since{0}, BEYOND_READ_ERROR),
    Refused_Value(FASTENER_SIZE_FIELD, "Schraubengröße", FIELD_INDEX, Since{0}, Range(0, BOLT_SIZE_COUNT - 1),
                BEYOND_READ_ERROR),
    Kept_Switch(FASTENER_OWN_STRENGTHS_FIELD, "eigene Festigkeiten", Since{0}, "eigene Festigkeiten"),
    Kept_Switch(FASTENER_SPECIAL_SIZE_FIELD, "Sondergröße", Since{0}, "eigene Abmessungen"),
    Kept_Switch(FASTENER_REPLACEABLE_PIN_FIELD, "auswechselbarer Bolzen", Since{0}, "auswechselbar"),
    Kept_As_Stored(FASTENER_MATERIAL_FIELD, "Werkstoff", FIELD_INDEX, Since{0}, Range(0, 2),
                "gerechnet mit den gespeicherten Festigkeiten"),
    Refused_Switch(FASTENER_COUNTERSUNK_FIELD, "Senkschraube", Since{2}, BEYOND_READ_ERROR),
    Refused_Value(FASTENER_WASHERS_FIELD, "Unterlegscheiben", FIELD_COUNT, Since{5}, Range(0, 2), BEYOND_READ_ERROR),
    Refused_Switch(FASTENER_TAPPED_HOLE_FIELD, "Gewindeloch", Since{6}, BEYOND_READ_ERROR),
    Kept_Switch(FASTENER_CLEARANCE_2MM_FIELD, "2 mm Lochspiel", Since{7}),
    /* the anchoring: 0 threaded rod or ribbed bar, 1 anchor plate or headed
       stud, 2 bonded anchor (its own pull-out resistance; the page names
       0 and 1 only) */
    Kept_Choice(FASTENER_ANCHOR_PLATE_FIELD, "Ankerplatte", Since{8}, Range(0, 2), ComputedAs{1, "Ankerplatte"}),
    Kept_Switch(FASTENER_TESTS_FIELD, "Versuche", Since{9}),
};
// A const object at namespace scope is private to its source file in C++; this declaration gives
// the definition below external linkage, so other sources can refer to it.
extern const BlockDecl FASTENER_BLOCK;
// The count is derived from the array, so a field added to the table is included without a change
// here.
const BlockDecl FASTENER_BLOCK = {"Verbindungsmittel", FASTENER_FIELDS, (int)(sizeof FASTENER_FIELDS / sizeof FASTENER_FIELDS[0])};

// The order matters: clearing the whole record after the material was initialised would wipe out
// what that call had set. A null pointer is ignored.
void Init_Fastener_Record(FastenerRecord* fastener)
{
    if (!fastener)
        return;
    memset(fastener, 0, sizeof *fastener);
    Init_Steel_Material(&fastener->material);
}

void Copy_Fastener_Record(const FastenerRecord* source, FastenerRecord* target)
{
    if (!source || !target)
        return;
    // The material goes through its own copy function into a local first. The plain assignment
    // then overwrites target->material as well, so the local is put back last; this also works
    // when source and target are the same record.
    SteelMaterial material;
    Copy_Steel_Material(&source->material, &material);
    *target = *source;
    target->material = material;
}

// The tolerance is absolute and the same for all quantities, 0.01 in the unit of the field:
// diameters of 20.000 and 20.005 mm match, 20.00 and 20.02 mm do not. A NaN matches nothing, not
// even itself.
static int _Near(double a, double b)
{
    return fabs(a - b) <= 0.01;
}

// Gives 0 at the first difference, and also when a pointer is null, even if both are. Indices and
// switches must match exactly, so a switch holding 2 differs from one holding 1; dimensions,
// strengths and forces go through _Near.
int Compare_Fastener_Records(const FastenerRecord* a, const FastenerRecord* b)
{
    if (!a || !b)
        return 0;
    if (a->kind != b->kind || a->grade_index != b->grade_index || a->slip_resistant != b->slip_resistant
        || a->bore_type != b->bore_type || a->two_mm_clearance != b->two_mm_clearance || a->hv_set != b->hv_set
        || a->fit_bolt != b->fit_bolt || a->countersunk != b->countersunk || a->threaded_hole != b->threaded_hole
        || a->size_index != b->size_index || a->user_strengths != b->user_strengths
        || a->nonstandard_size != b->nonstandard_size || a->replaceable_pin != b->replaceable_pin
        || a->material_index != b->material_index || a->anchor_plate != b->anchor_plate)
        return 0;
    // The values are copied in pairs so that one loop can apply the tolerance; a double missing
    // from this list has no influence on the result.
    const double pairs[][2] = {
        { a->t_ks, b->t_ks }, { a->t_ms, b->t_ms }, { a->d_m_countersunk, b->d_m_countersunk },
        { a->thread_length, b->thread_length }, { a->f_yb, b->f_yb }, { a->f_ub, b->f_ub },
        { a->elongation, b->elongation }, { a->d, b->d }, { a->clearance, b->clearance },
        { a->d0_given, b->d0_given }, { a->A, b->A }, { a->A_s, b->A_s }, { a->s, b->s }, { a->e, b->e },
        { a->washer_t, b->washer_t }, { a->washer_d, b->washer_d }, { a->head_k, b->head_k },
        { a->nut_m, b->nut_m }, { a->f_b_resin, b->f_b_resin }, { a->bore_extra, b->bore_extra },
        { a->d_pin, b->d_pin }, { a->preload_given, b->preload_given }, { a->d_h, b->d_h }, { a->t_h, b->t_h },
    };
    for (const auto& p : pairs)
        if (!_Near(p[0], p[1]))
            return 0;
    // Reached only when all the values above agree, so the material alone decides the result.
    return Compare_Steel_Material(&a->material, &b->material);
}

// Returns 0 on success and 1 for a null argument or a failed write. A failure part way leaves an
// incomplete block in the file.
int Write_Fastener_Record(FILE* file, const FastenerRecord* fastener)
{
    if (!file || !fastener)
        return 1;
    /* the file keeps the user's values, not what an edition replaced them by */
    FastenerRecord as_entered;
    Fastener_Record_As_Entered(fastener, &as_entered);
    const FastenerRecord* f = &as_entered;
    if (fprintf(file, " %d\n", FASTENER_BLOCK_VERSION) < 0)
        return 1;
    // The 37 values follow the reader's groups: 28 common to all versions, then 3 for version 2,
    // one each for 3, 4 and 5, two for 6 and one for 7. An exchange of two values must be made in
    // both functions. Doubles are written with six decimals, so finer digits are lost.
    if (fprintf(file, " %d %d %d %d %lf %d %d %d %d %d %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf"
                      " %d %d %d %lf %lf %lf %lf %d %d %lf %d\n",
                f->kind, f->grade_index, f->slip_resistant, f->bore_type, f->t_ks, f->hv_set, f->fit_bolt,
                f->size_index, f->user_strengths, f->nonstandard_size, f->f_yb, f->f_ub, f->d, f->clearance,
                f->d0_given, f->A, f->A_s, f->s, f->e, f->washer_t, f->washer_d, f->head_k, f->nut_m,
                f->f_b_resin, f->bore_extra, f->d_pin, f->replaceable_pin, f->material_index, f->countersunk,
                f->t_ms, f->d_m_countersunk, f->elongation, f->preload_given, f->washers, f->threaded_hole,
                f->thread_length, f->two_mm_clearance) < 0)
        return 1;
    SteelMaterial material = f->material;    /* the writer turns blanks into '~' and back */
    if (Write_Steel_Material(file, &material))
        return 1;
    // These four values come after the material because the reader looks for them there.
    if (fprintf(file, " %d %lf %lf %d\n", f->anchor_plate, f->d_h, f->t_h, f->anchor_tests) < 0)
        return 1;
    return 0;
}

// Reports fields that the table declares as kept, those whose unusual values are not refused on
// reading. The material's own kept values are listed between the bolt and the anchor fields, as in
// the block.
void Print_Fastener_Kept_Values(const FastenerRecord* fastener, PrintStream* stream)
{
    if (!fastener)
        return;
    /* as the block holds them: the user's values, not the edition's */
    FastenerRecord f;
    Fastener_Record_As_Entered(fastener, &f);
    Print_Embedded_In_Use(stream, &FASTENER_BLOCK, FASTENER_OWN_STRENGTHS_FIELD, f.user_strengths);
    Print_Embedded_In_Use(stream, &FASTENER_BLOCK, FASTENER_SPECIAL_SIZE_FIELD, f.nonstandard_size);
    Print_Embedded_In_Use(stream, &FASTENER_BLOCK, FASTENER_REPLACEABLE_PIN_FIELD, f.replaceable_pin);
    Print_Embedded_In_Use(stream, &FASTENER_BLOCK, FASTENER_CLEARANCE_2MM_FIELD, f.two_mm_clearance);
    Print_Steel_Material_Kept_Values(&f.material, stream);
    Print_Embedded_In_Use(stream, &FASTENER_BLOCK, FASTENER_ANCHOR_PLATE_FIELD, f.anchor_plate);
    Print_Embedded_In_Use(stream, &FASTENER_BLOCK, FASTENER_TESTS_FIELD, f.anchor_tests);
}

/* Reads the block as it was written by any version up to the current one;
   values an older version lacks keep what the record held. */
int Read_Fastener_Record(FILE* file, FastenerRecord* f)
{
    // Returns 1 on any failure. Values go straight into the caller's record, so after a failure it
    // can hold a mixture of new and earlier contents.
    if (!file || !f)
        return 1;
    f->entered_held = 0;                /* the values read are the user's */
    int version = 0;
    // Success is judged by the number of values converted, so a short or unreadable block is
    // noticed at the group where it breaks off.
    if (Read_Values(file, "%d", &version) != 1)
        return 1;
    if (!Check_Block_Version(version, FASTENER_BLOCK_VERSION, 0))
        return 1;
    // These 28 values are present in every version. Fields of later versions are left alone here,
    // so a record should be initialised before an old block is read: from a version 6 block,
    // two_mm_clearance stays as the caller had it.
    if (Read_Values(file, "%d%d%d%d%lf%d%d%d%d%d %lf%lf%lf%lf%lf%lf%lf%lf%lf%lf%lf%lf%lf%lf%lf%lf%d%d",
               &f->kind, &f->grade_index, &f->slip_resistant, &f->bore_type, &f->t_ks, &f->hv_set, &f->fit_bolt,
               &f->size_index, &f->user_strengths, &f->nonstandard_size, &f->f_yb, &f->f_ub, &f->d, &f->clearance,
               &f->d0_given, &f->A, &f->A_s, &f->s, &f->e, &f->washer_t, &f->washer_d, &f->head_k, &f->nut_m,
               &f->f_b_resin, &f->bore_extra, &f->d_pin, &f->replaceable_pin, &f->material_index) != 28)
        return 1;
    // The shift has to come before the table below, which copies the values: a stored 0 becomes
    // index 4, and it is this catalogue index that is checked against the size range.
    if (version <= 0)
        f->size_index += 4;     /* version 0 knew the sizes from M12 on */
    /* the first line's integers, with how many values the read took after
       each */
    const struct {
        int id;
        // back counts the values that the same read took after this one. The kind is the first of
        // 28, hence 27; hv_set is the sixth, hence 22. The step from 24 to 22 is the double t_ks,
        // which has no entry. A value inserted in the read changes the numbers of those before it.
        int value, back;
    } first[] = {
        {FASTENER_KIND_FIELD, f->kind, 27}, {FASTENER_GRADE_FIELD, f->grade_index, 26},
        {FASTENER_SLIP_RESISTANT_FIELD, f->slip_resistant, 25}, {FASTENER_HOLE_TYPE_FIELD, f->bore_type, 24},
        {FASTENER_HV_SET_FIELD, f->hv_set, 22}, {FASTENER_FIT_BOLT_FIELD, f->fit_bolt, 21},
        {FASTENER_SIZE_FIELD, f->size_index, 20}, {FASTENER_OWN_STRENGTHS_FIELD, f->user_strengths, 19},
        {FASTENER_SPECIAL_SIZE_FIELD, f->nonstandard_size, 18}, {FASTENER_REPLACEABLE_PIN_FIELD, f->replaceable_pin, 1},
        {FASTENER_MATERIAL_FIELD, f->material_index, 0},
    };
    // The check receives a copy of the value, so a kept value stays in the record as it was read.
    for (const auto& field : first)
        if (Read_Declared(file, &FASTENER_BLOCK, field.id, field.value, field.back))
            return 1;
    // The version tests build on one another: a version 4 block passes through the groups for 2, 3
    // and 4 and skips the rest. Their order is the order in the file and cannot be changed.
    if (version >= 2) {
        if (Read_Values(file, "%d%lf%lf", &f->countersunk, &f->t_ms, &f->d_m_countersunk) != 3)
            return 1;
        if (Read_Declared(file, &FASTENER_BLOCK, FASTENER_COUNTERSUNK_FIELD, f->countersunk, 2))
            return 1;
    }
    if (version >= 3 && Read_Values(file, "%lf", &f->elongation) != 1)
        return 1;
    if (version >= 4 && Read_Values(file, "%lf", &f->preload_given) != 1)
        return 1;
    // The left side of the "or" has to run first, since it fills the value that the right side
    // checks.
    if (version >= 5 && (Read_Values(file, "%d", &f->washers) != 1
                         || Read_Declared(file, &FASTENER_BLOCK, FASTENER_WASHERS_FIELD, f->washers, 0)))
        return 1;
    if (version >= 6 && (Read_Values(file, "%d%lf", &f->threaded_hole, &f->thread_length) != 2
                         || Read_Declared(file, &FASTENER_BLOCK, FASTENER_TAPPED_HOLE_FIELD, f->threaded_hole, 1)))
        return 1;
    if (version >= 7 && (Read_Values(file, "%d", &f->two_mm_clearance) != 1
                         || Read_Declared(file, &FASTENER_BLOCK, FASTENER_CLEARANCE_2MM_FIELD, f->two_mm_clearance, 0)))
        return 1;
    // The material is read for every version and lies between the groups of versions 7 and 8;
    // moved elsewhere, it would take its values from the wrong place.
    if (Read_Steel_Material(file, &f->material))
        return 1;
    if (version >= 8) {
        if (Read_Values(file, "%d%lf%lf", &f->anchor_plate, &f->d_h, &f->t_h) != 3
            || Read_Declared(file, &FASTENER_BLOCK, FASTENER_ANCHOR_PLATE_FIELD, f->anchor_plate, 2))
            return 1;
        if (version >= 9) {
            if (Read_Values(file, "%d", &f->anchor_tests) != 1
                || Read_Declared(file, &FASTENER_BLOCK, FASTENER_TESTS_FIELD, f->anchor_tests, 0))
                return 1;
        } else {
            // A version 8 block has the plate data but no entry for the tests; the 0 replaces
            // whatever the record held before.
            f->anchor_tests = 0;
        }
    } else {
        // Unlike the bolt fields above, the anchor values of blocks before version 8 do not keep
        // the record's contents but get fixed ones: no plate, with a head diameter of 100 mm and a
        // thickness of 20 mm held ready.
        f->anchor_plate = 0;
        f->d_h = 100.0;
        f->t_h = 20.0;
        f->anchor_tests = 0;
    }
    return 0;
}
