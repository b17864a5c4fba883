/* Derivation of a fastener record from its kind, catalogue indices and
   options, and the admission rules of EN 1993-1-8 (Tables 3.1, 3.3, 3.4,
   clauses 3.6.1 and 3.9) with the German national annex. Every violated
   rule is noted and the derivation goes on, so that the record is always
   filled. The derivation writes nothing: its notes hold what the print
   list and the message boxes then say, and Print_Fastener_Notes says it. */
#include "fasteners/fastener.h"
#include "platform/print_symbols.h"
#include "stahl_ec3/komponenten/count_limits.h"

#include <cassert>
#include <cmath>
#include <cstddef>
#include <cstring>

/* The place of a field in the fastener record, for the page's note of its
   input error. */
#define FIELD_OF(member) ((long)offsetof(FastenerRecord, member))

/* -1: no EN 1993 block, 0: an annex without German rules, 1: NA-DE */
static int _Annex_Rules()
{
    const NadEc3Params* params = Get_NAD_EC3_Params();
    if (!params)
        return -1;
    return params->na_de_flag ? 1 : 0;
}

/* One note: its line (without lead and mark), its box (may be empty) and,
   for an error, its field in the fastener record (NO_FIELD: none). */
static void _Note(FastenerNotes* n, int kind, const char* line, const char* box, long field = NO_FIELD)
{
    assert(n->count < FASTENER_NOTES_MAX);
    if (n->count >= FASTENER_NOTES_MAX)
        return;
    FastenerNote& note = n->note[n->count++];
    note.kind = kind;
    note.field = field;
    /* a text longer than its field is cut there (the line holds one print
       line, the box one message line) */
    if (snprintf(note.line, sizeof note.line, "%s", line) >= (int)sizeof note.line)
        note.line[sizeof note.line - 1] = '\0';
    if (snprintf(note.box, sizeof note.box, "%s", box) >= (int)sizeof note.box)
        note.box[sizeof note.box - 1] = '\0';
}

/* The place of a field of the fastener in the component's record, from the
   fastener's place (NO_FIELD: noted nowhere). */
static long _Field_At(long fastener, long field)
{
    return fastener == NO_FIELD || field == NO_FIELD ? NO_FIELD : fastener + field;
}

/* A violated rule as an input error of the field: the line with the error
   mark, its box when asked for and the note under the field. */
static void _Violation(PrintStream* stream, int message_flag, long field, const char* line)
{
    Input_Error(stream, message_flag, field, "", "%s", line);
}

/* A violated rule noted with its field in the fastener record; its box
   says what its line says. */
static void _Note_Violation(FastenerNotes* n, long field, const char* line)
{
    _Note(n, FASTENER_NOTE_ERROR, line, "", field);
}

/* The material of a pin, a rivet or an anchor bolt checked at the
   thickness t (its strengths in use); its lines and boxes are the
   material check's own, said again from the material as it came. */
static int _Check_Material(FastenerRecord* f, double t, FastenerNotes* n)
{
    Copy_Steel_Material(&f->material, &n->material);
    n->material_t = t;
    _Note(n, FASTENER_NOTE_MATERIAL, "", "");
    return Check_Steel_Material(&f->material, t, nullptr, 0, "");
}

static int _Catalogue_Size(const FastenerRecord* f)
{
    return !f->nonstandard_size && f->size_index >= 0 && f->size_index < BOLT_SIZE_COUNT;
}

double Get_Normal_Clearance(const FastenerRecord* f)
{
    if (!f)
        return 0.0;
    if (f->fit_bolt)
        return f->clearance;
    return _Catalogue_Size(f) ? HOLE_CLEARANCE_NORMAL[f->size_index] : f->clearance;
}

static int _Is_Slot_Or_Oversized(int bore_type)
{
    return bore_type >= HOLE_OVERSIZED && bore_type <= HOLE_LONG_SLOT_ALONG;
}

/* Only for a catalogue size: both callers ask _Catalogue_Size first. */
static void _Take_Head_Table(FastenerRecord* f)
{
    assert(f->size_index >= 0 && f->size_index < BOLT_SIZE_COUNT);
    const BoltHeadRow& row = BOLT_HEAD_TABLES[(f->hv_set && f->size_index >= SIZE_M12) ? 1 : 0][f->size_index];
    f->s = row.s;
    f->e = row.e;
    f->washer_t = row.washer_t;
    f->washer_d = row.washer_d;
    f->head_k = row.head_k;
    f->nut_m = row.nut_m;
}

static void _Take_Countersink_Depths(FastenerRecord* f)
{
    if (!f->countersunk)
        return;
    if (f->t_ks > 0.001)
        f->head_k = f->t_ks;
    if (Fastener_Value_Given(f->t_ms))
        f->nut_m = f->t_ms;
}

/* ---- the user's values of the inputs an edition replaces ---- */

static FastenerEditionInputs _Edition_Inputs(const FastenerRecord* f)
{
    return {f->kind, f->bore_type, f->two_mm_clearance, f->countersunk, f->t_ms, f->bore_extra};
}

static void _Set_Edition_Inputs(FastenerRecord* f, const FastenerEditionInputs& v)
{
    f->kind = v.kind;
    f->bore_type = v.bore_type;
    f->two_mm_clearance = v.two_mm_clearance;
    f->countersunk = v.countersunk;
    f->t_ms = v.t_ms;
    f->bore_extra = v.bore_extra;
}

/* A field that differs from what the last derivation left was edited: it is
   the user's value now. Then every field gets the user's value back. */
static void _Take_Entered(FastenerRecord* f)
{
    const FastenerEditionInputs now = _Edition_Inputs(f);
    if (!f->entered_held) {
        f->entered = now;
    } else {
        if (now.kind != f->derived.kind)
            f->entered.kind = now.kind;
        if (now.bore_type != f->derived.bore_type)
            f->entered.bore_type = now.bore_type;
        if (now.two_mm_clearance != f->derived.two_mm_clearance)
            f->entered.two_mm_clearance = now.two_mm_clearance;
        if (now.countersunk != f->derived.countersunk)
            f->entered.countersunk = now.countersunk;
        /* a length shown in another form (the slot length) may come back
           with a rounding difference */
        if (fabs(now.t_ms - f->derived.t_ms) > 1e-6)
            f->entered.t_ms = now.t_ms;
        if (fabs(now.bore_extra - f->derived.bore_extra) > 1e-6)
            f->entered.bore_extra = now.bore_extra;
    }
    _Set_Edition_Inputs(f, f->entered);
}

static void _Keep_Derived(FastenerRecord* f)
{
    f->derived = _Edition_Inputs(f);
    f->entered_held = 1;
}

void Fastener_Record_As_Entered(const FastenerRecord* f, FastenerRecord* entered)
{
    if (!f || !entered)
        return;
    *entered = *f;
    if (f->entered_held)
        _Take_Entered(entered);
}

static int _Derive_Pin(FastenerRecord* f, FastenerNotes* n)
{
    int result = 0;
    int note = 0;
    char box[256], line[256];
    const int rules = _Annex_Rules();

    f->bore_type = HOLE_NORMAL;
    f->fit_bolt = 0;
    f->countersunk = 0;
    if (f->material_index == 2) {
        if (_Check_Material(f, f->d_pin, n))
            result = 1;
        const int grade = Steel_Grade_In_Use(&f->material);
        if (rules == 1 && !f->material.user_values && !Is_Grade_S235(grade) && !Is_Grade_S355(grade)) {
            const char* name = Get_Steel_Grade_Name(f->material.user_values, grade);
            snprintf(line, sizeof line, "NA-DE: Stahlgüte %s nicht zugelassen", name);
            _Note_Violation(n, FIELD_OF(material_index), line);
            result = 1;
        }
    } else {
        if (rules == 0) {
            _Note(n, FASTENER_NOTE_LINE, "Bolzenwerkstoff entsprechend ╬_deutschem╬r nationalen Anhang (NA-DE)", "");
            note = 1;
        }
        if (f->material_index == 0 || f->material_index == 1) {
            f->material.f_y = PIN_MATERIALS[f->material_index].f_y;
            f->material.f_u = PIN_MATERIALS[f->material_index].f_u;
        }
    }
    if (f->d_pin < 0.001) {
        snprintf(box, sizeof box, "Bolzendurchmesser = %.1lf mm", f->d_pin);
        _Note_Violation(n, FIELD_OF(d_pin), box);
        result = 1;
    }
    if (f->d0_given < f->d_pin)
        f->d0_given = f->d_pin;
    if (note)
        _Note(n, FASTENER_NOTE_SPACE, "", "");
    return result;
}

static int _Derive_Rivet(FastenerRecord* f, FastenerNotes* n)
{
    int result = 0;
    int note = 0;
    char box[256], line[256];
    const int rules = _Annex_Rules();

    f->threaded_hole = 0;
    f->hv_set = 0;
    f->bore_type = HOLE_NORMAL;
    f->fit_bolt = 0;
    if (ACTIVE_EDITION == EDITION_2010)
        f->countersunk = 0;
    else if (f->countersunk)
        f->t_ms = f->t_ks;
    if (f->material_index == 2) {
        if (_Check_Material(f, f->d0_given, n))
            result = 1;
        /* rivets of S235: f_ur = 400 N/mm² (EN 1993-1-8 Table 3.4 note) */
        if (!f->material.user_values && Is_Grade_S235(f->material.equivalent_grade))
            f->material.f_u = 400.0;
        const int grade = Steel_Grade_In_Use(&f->material);
        if (rules == 1 && !f->material.user_values && !Is_Grade_S235(grade)) {
            const char* name = Get_Steel_Grade_Name(f->material.user_values, grade);
            snprintf(box, sizeof box, "NA-DE: Stahlgüte %s nicht zugelassen", name);
            _Note_Violation(n, FIELD_OF(material_index), box);
            result = 1;
        }
        if (f->d0_given >= 0.001)
            return result;
    } else {
        if (rules == 0) {
            _Note(n, FASTENER_NOTE_LINE, "Nietwerkstoff entsprechend ╬_deutschem╬r nationalen Anhang (NA-DE)", "");
            note = 1;
        }
        if (f->material_index == 0 || f->material_index == 1) {
            f->material.f_y = RIVET_STEELS[f->material_index].f_y;
            f->material.f_u = RIVET_STEELS[f->material_index].f_u;
        }
    }
    if (f->d0_given < 0.001) {
        snprintf(line, sizeof line, "Nietlochdurchmesser = %.1lf mm", f->d0_given);
        _Note_Violation(n, FIELD_OF(d0_given), line);
        result = 1;
    }
    if (note)
        _Note(n, FASTENER_NOTE_SPACE, "", "");
    return result;
}

/* 1. options that the kind, the edition or the other options exclude */
static void _Derive_Options(FastenerRecord* f)
{
    const int edition_2025 = ACTIVE_EDITION == EDITION_2025;
    const int m12_or_m14 = _Catalogue_Size(f) && (f->size_index == SIZE_M12 || f->size_index == SIZE_M14);

    if (f->kind == FASTENER_INJECTION_BOLT) {
        f->hv_set = 1;
        f->threaded_hole = 0;
        f->fit_bolt = 0;
        f->countersunk = 0;
        if (f->bore_type >= HOLE_SHORT_SLOT_ACROSS && f->bore_type <= HOLE_LONG_SLOT_ALONG)
            f->bore_type = HOLE_OVERSIZED;
        return;
    }
    if (f->kind == FASTENER_ANCHOR) {
        f->hv_set = 0;
        f->fit_bolt = 0;
        f->countersunk = 0;
        f->threaded_hole = 1;
        f->bore_type = HOLE_NORMAL;
        return;
    }
    if (f->nonstandard_size)
        f->fit_bolt = 0;
    if (f->fit_bolt) {
        f->threaded_hole = 0;
        f->bore_type = HOLE_NORMAL;
        f->two_mm_clearance = 0;
        if (edition_2025 && f->countersunk)
            f->t_ms = 0.0;
    } else if (f->countersunk) {
        f->bore_type = HOLE_NORMAL;
        if (edition_2025)
            f->t_ms = 0.0;
        if (!(edition_2025 && m12_or_m14 && !f->threaded_hole))
            f->two_mm_clearance = 0;
    } else if (f->threaded_hole) {
        f->bore_type = HOLE_NORMAL;
        f->two_mm_clearance = 0;
    } else if (!edition_2025) {
        f->two_mm_clearance = 0;
        /* EN 1993-1-8:2010 Table 3.6 knows long slots only for slip-resistant joints */
        if (!f->slip_resistant) {
            if (f->bore_type == HOLE_LONG_SLOT_ACROSS)
                f->bore_type = HOLE_SHORT_SLOT_ACROSS;
            else if (f->bore_type == HOLE_LONG_SLOT_ALONG)
                f->bore_type = HOLE_SHORT_SLOT_ALONG;
        }
    } else if (!(f->bore_type == HOLE_NORMAL && m12_or_m14)) {
        f->two_mm_clearance = 0;
    }
}

/* 3. diameter, clearance, areas, head, nut and washer sizes */
static void _Derive_Catalogue_Values(FastenerRecord* f)
{
    const int slot_or_oversized = _Is_Slot_Or_Oversized(f->bore_type);
    if (_Catalogue_Size(f)) {
        const int i = f->size_index;
        f->d = BOLT_DIAMETER[i];
        if (f->fit_bolt) {
            f->d += 1.0;
            f->clearance = 0.0;
        } else if (f->bore_type == HOLE_OVERSIZED) {
            f->clearance = HOLE_CLEARANCE_OVERSIZE[i];
        } else if (f->two_mm_clearance) {
            f->clearance = 2.0;
        } else {
            f->clearance = HOLE_CLEARANCE_NORMAL[i];
        }
        f->A = M_PI / 4.0 * f->d * f->d;
        f->A_s = BOLT_STRESS_AREA[i] * 100.0;
        _Take_Head_Table(f);
        f->washers = 1;
        if (f->kind == FASTENER_ANCHOR) {
            f->washers = 2;
            f->head_k = f->nut_m;   /* a nut at each end */
        }
        _Take_Countersink_Depths(f);
        if (slot_or_oversized) {
            f->washers = 2;
            if (ACTIVE_EDITION == EDITION_2025) {
                if (f->bore_type == HOLE_OVERSIZED)
                    f->bore_extra = HOLE_CLEARANCE_OVERSIZE[i];
                else if (f->bore_type <= HOLE_SHORT_SLOT_ALONG)
                    f->bore_extra = SHORT_SLOT_EXTRA[i];
                else
                    f->bore_extra = LONG_SLOT_EXTRA[i];
            }
        }
    }
    if (slot_or_oversized && f->bore_extra < f->clearance)
        f->bore_extra = f->clearance;
    if (f->countersunk && f->d_m_countersunk < f->d + f->clearance)
        f->d_m_countersunk = (f->s + f->e) / 2.0;
}

/* 3a. a special size: its diameter and stress area are the user's, and
   every resistance divides by or scales with them; one of 0 or below
   cannot be computed and is named with its value as the file holds it */
static int _Derive_Special_Size(const FastenerRecord* f, FastenerNotes* n)
{
    if (_Catalogue_Size(f) || !f->nonstandard_size)
        return 0;
    struct Given { double value; long field; const char* symbol; const char* unit; };
    const Given GIVEN[] = {
        { f->d, FIELD_OF(d), "d", "mm" },
        { f->A_s, FIELD_OF(A_s), "A╬\\s╬r", "mm²" },
    };
    int result = 0;
    for (const Given& g : GIVEN) {
        if (g.value > 0.0)
            continue;
        char value[32], line[128];
        snprintf(line, sizeof line, "Sondergröße: %s = %s %s, > 0 erforderlich", g.symbol,
                 Stored_Value_Text(value, sizeof value, g.value), g.unit);
        _Note_Violation(n, g.field, line);
        result = 1;
    }
    return result;
}

/* 4. strengths from the grade, the material or the user */
static int _Derive_Strengths(FastenerRecord* f, FastenerNotes* n)
{
    int result = 0;
    char box[256];
    if (f->kind == FASTENER_ANCHOR && (f->material_index == 0 || f->material_index == 1)) {
        f->f_yb = REBAR_GRADES[f->material_index].f_y;
        f->f_ub = REBAR_GRADES[f->material_index].f_u;
        f->elongation = REBAR_GRADES[f->material_index].elongation;
        return 0;
    }
    if (f->kind == FASTENER_ANCHOR && f->material_index == 2) {
        if (_Check_Material(f, f->d0_given, n))
            result = 1;
        f->f_yb = f->material.f_y;
        f->f_ub = f->material.f_u;
        f->elongation = Get_Grade_Fracture_Elongation(f->material.user_values, Steel_Grade_In_Use(&f->material), 1);
        return result;
    }
    if (f->user_strengths) {
        const double excess = f->f_yb - f->f_ub;
        if (excess >= 0.1) {
            _Note_Violation(n, FIELD_OF(f_yb), "Streckgrenze > Zugfestigkeit");
            result = 1;
        } else if (excess > 0.0) {
            f->f_yb = f->f_ub;
        }
        return result;
    }
    const int g = f->grade_index;
    if (g < 0 || g >= BOLT_GRADE_COUNT)
        return 0;
    if (f->kind == FASTENER_BOLT && _Annex_Rules() == 1 && (g == GRADE_4_8 || g == GRADE_5_8 || g == GRADE_6_8)) {
        snprintf(box, sizeof box, "NA-DE: Schraubenklasse %.1lf nicht zugelassen", BOLT_GRADE_VALUE[g]);
        _Note_Violation(n, FIELD_OF(grade_index), box);
        result = 1;
    }
    if (f->kind == FASTENER_BOLT && ACTIVE_EDITION == EDITION_2010 && Is_Stainless_Bolt_Grade(g))
        f->countersunk = 0;
    if ((f->kind == FASTENER_ANCHOR && (g == GRADE_10_9 || Is_Stainless_Bolt_Grade(g)))
        || (f->kind == FASTENER_INJECTION_BOLT && g != GRADE_8_8 && g != GRADE_10_9)) {
        snprintf(box, sizeof box, "Schraubenklasse %s nicht zugelassen", Get_Bolt_Grade_Name(g));
        _Note_Violation(n, FIELD_OF(grade_index), box);
        result = 1;
    }
    f->f_yb = BOLT_FYB[g];
    f->f_ub = BOLT_FUB[g];
    if (!Is_Stainless_Bolt_Grade(g))
        f->elongation = BOLT_ELONGATION[g];
    return result;
}

/* 5. anchor bolts: 235 <= f_yb <= 640 (shear), <= 900 */
static int _Derive_Anchor_Strength(const FastenerRecord* f, FastenerNotes* n)
{
    int result = 0;
    const char* text = "Festigkeit der Ankerschrauben nicht zugelassen";
    if (f->f_yb < 234.999) {
        _Note_Violation(n, FIELD_OF(material_index), text);
        result = 1;
    }
    if (f->f_yb > 640.001) {
        _Note(n, FASTENER_NOTE_WARNING, "Festigkeit der Ankerschrauben bei Scherbeanspruchung nicht zugelassen", "");
        if (f->f_yb > 900.001) {
            _Note_Violation(n, FIELD_OF(material_index), text);
            result = 1;
        }
    }
    return result;
}

/* 6. stainless bolts: largest admitted size of each strength class */
static int _Derive_Stainless_Size(const FastenerRecord* f, FastenerNotes* n)
{
    if (f->kind != FASTENER_BOLT || f->user_strengths || !Is_Stainless_Bolt_Grade(f->grade_index))
        return 0;
    static const double D_MAX[3] = { 39.1, 24.1, 20.1 };
    if (f->d <= D_MAX[f->grade_index - GRADE_A50])
        return 0;
    char size[32], box[256];
    if (_Catalogue_Size(f))
        snprintf(size, sizeof size, "%s", Get_Bolt_Size_Name(f->size_index));
    else
        snprintf(size, sizeof size, "d = %.1lf mm", f->d);
    snprintf(box, sizeof box, "Edelstahl FK %s: Schraubengröße %s nicht zugelassen", Get_Bolt_Grade_Name(f->grade_index), size);
    _Note_Violation(n, FIELD_OF(size_index), box);
    return 1;
}

/* 7. preload: HV sets of 8.8, 10.9 and 80, EN 1993-1-8 3.1.2 */
static void _Derive_Preload(FastenerRecord* f, FastenerNotes* n)
{
    int preloadable = 0;
    if ((f->kind == FASTENER_BOLT || f->kind == FASTENER_INJECTION_BOLT) && f->hv_set) {
        if (f->user_strengths)
            preloadable = f->f_ub > HV_MIN_F_UB;
        else
            preloadable = f->grade_index == GRADE_8_8 || f->grade_index == GRADE_10_9 || f->grade_index == GRADE_A80;
    }
    if (!preloadable) {
        /* the record keeps the tick; the computation goes without it */
        if (f->slip_resistant)
            _Note(n, FASTENER_NOTE_LINE,
                  "gleitfeste Verbindung nur mit vorgespannten Schrauben, gerechnet ohne Gleitfestigkeit", "");
        f->preloaded = 0;
        f->slip_resistant = 0;
        return;
    }
    f->preloaded = 1;
    if (f->countersunk) {
        _Note(n, FASTENER_NOTE_LINE, "Senkschraube: Vorspannung der Schraube nicht möglich",
              "Senkschraube: Vorspannung der Schraube nicht möglich");
        f->hv_set = 0;
        f->preloaded = 0;
        f->slip_resistant = 0;
        /* without the HV set the ordinary head table applies, as a second
           derivation would find it */
        if (_Catalogue_Size(f)) {
            _Take_Head_Table(f);
            _Take_Countersink_Depths(f);
        }
        return;
    }
    if (f->threaded_hole)
        _Note(n, FASTENER_NOTE_WARNING,
              "Schraube mit planmäßiger Vorspannung im Bohrloch mit Gewinde: spezieller Nachweis erforderlich", "");
    if (_Catalogue_Size(f) && (f->kind == FASTENER_INJECTION_BOLT || !f->threaded_hole))
        f->washers = 2;
}

/* 8. anchor plate or stud head */
static int _Derive_Anchor_Plate(FastenerRecord* f, FastenerNotes* n)
{
    int result = 0;
    if (f->anchor_plate) {
        if (f->d_h < 1.5 * f->d + 0.001) {
            char line[128];
            snprintf(line, sizeof line, "Ankerschraube mit Ankerplatte/Kopfbolzen: Durchmesser " G_LE " 1.5%sd",
                     MULTIPLY_SIGN);
            _Note_Violation(n, FIELD_OF(d_h), line);
            result = 1;
        }
        if (f->t_h < 0.001) {
            _Note_Violation(n, FIELD_OF(t_h), "Ankerschraube mit Ankerplatte/Kopfbolzen: Dicke = 0");
            result = 1;
        }
    }
    if (f->d_h > f->d + 6.0 * f->t_h)
        f->d_h = f->d + 6.0 * f->t_h;
    return result;
}

/* 8a. a nut countersink or a preload the user typed at or below the bound
   of not given: the computation goes without it, and says so under its
   field (a 0 is the field left empty and says nothing) */
static void _Note_Not_Given(const FastenerRecord* f, FastenerNotes* n)
{
    struct Read { int read; double value; long field; const char* symbol; const char* unit; const char* taken; };
    const Read READ[] = {
        { f->countersunk, f->t_ms, FIELD_OF(t_ms), "t╬\\m,s╬r", "mm", "gerechnet ohne Senkung der Mutter" },
        { f->preloaded && f->slip_resistant, f->preload_given, FIELD_OF(preload_given), "F╬\\p,C╬r", "N",
          "gerechnet mit der Vorspannkraft aus f╬\\ub╬r und A╬\\s╬r" },
    };
    for (const Read& r : READ) {
        if (!r.read || r.value == 0.0 || Fastener_Value_Given(r.value))
            continue;
        char value[32], line[FASTENER_NOTE_TEXT];
        snprintf(line, sizeof line, "%s = %s %s: nicht angesetzt, %s", r.symbol,
                 Stored_Value_Text(value, sizeof value, r.value), r.unit, r.taken);
        _Note(n, FASTENER_NOTE_CONDITION, line, "", r.field);
    }
}

/* 9. nearest catalogue grade and size; ties go to the first in order */
static void _Derive_Nearest(FastenerRecord* f)
{
    if (f->user_strengths) {
        static const int CARBON[] = { GRADE_4_6, GRADE_5_6, GRADE_6_8, GRADE_8_8, GRADE_10_9 };
        static const int STAINLESS[] = { GRADE_A50, GRADE_A70, GRADE_A80 };
        const int stainless = f->grade_index >= GRADE_A50;
        const int* list = stainless ? STAINLESS : CARBON;
        const int count = stainless ? 3 : 5;
        int best = list[0];
        for (int k = 1; k < count; k++)
            if (fabs(BOLT_FUB[list[k]] - f->f_ub) < fabs(BOLT_FUB[best] - f->f_ub))
                best = list[k];
        f->grade_index = best;
    }
    f->nearest_grade = f->grade_index;
    if (f->nonstandard_size) {
        int best = 0;
        for (int k = 1; k < BOLT_SIZE_COUNT; k++)
            if (fabs(BOLT_DIAMETER[k] - f->d) < fabs(BOLT_DIAMETER[best] - f->d))
                best = k;
        f->size_index = best;
    }
    f->nearest_size = f->size_index;
}

static int _Derive(FastenerRecord* f, FastenerNotes* n);

int Derive_Pin_Fastener(FastenerRecord* f, PrintStream* stream, int message_flag)
{
    if (!f || f->kind != FASTENER_PIN)
        return 0;
    FastenerNotes n = {};
    _Take_Entered(f);
    n.refused = _Derive_Pin(f, &n);
    _Keep_Derived(f);
    return Print_Fastener_Notes(stream, message_flag, &n, NO_FIELD);
}

static void _Add_Note(char notes[][FASTENER_NOTE_SIZE], int* n, int max, const char* text)
{
    if (*n < max)
        snprintf(notes[(*n)++], FASTENER_NOTE_SIZE, "%s", text);
}

/* A note of an input the edition replaces by another value:
   "<stored>, gerechnet mit <used>". */
static void _Add_Working_Note(char notes[][FASTENER_NOTE_SIZE], int* n, int max, const char* stored, const char* used)
{
    if (*n < max)
        Working_Value_Text(notes[(*n)++], FASTENER_NOTE_SIZE, "%s", "%s", stored, used);
}

int Fastener_Edition_Notes(const FastenerRecord* f, char notes[][FASTENER_NOTE_SIZE], int max)
{
    if (!f || !f->entered_held)
        return 0;
    int n = 0;
    const FastenerEditionInputs& in = f->entered;
    if (ACTIVE_EDITION == EDITION_2010) {
        const int stainless_bolt =
            f->kind == FASTENER_BOLT && !f->user_strengths && Is_Stainless_Bolt_Grade(f->grade_index);
        if (in.bore_type >= HOLE_LONG_SLOT_ACROSS && f->bore_type < HOLE_LONG_SLOT_ACROSS)
            _Add_Working_Note(notes, &n, max,
                              "großes Langloch ist in dieser Ausgabe nur bei gleitfesten Verbindungen vorgesehen",
                              "kurzem Langloch");
        if (in.two_mm_clearance && !f->two_mm_clearance)
            _Add_Working_Note(notes, &n, max, "Lochspiel 2 mm ist in dieser Ausgabe nicht vorgesehen",
                              "dem Lochspiel der Schraubengröße");
        if (in.countersunk && !f->countersunk && f->kind == FASTENER_RIVET)
            _Add_Note(notes, &n, max, "Senkniet ist in dieser Ausgabe nicht vorgesehen, gerechnet ohne Senkung");
        if (in.countersunk && !f->countersunk && stainless_bolt)
            _Add_Note(notes, &n, max,
                      "Senkschraube aus Edelstahl ist in dieser Ausgabe nicht vorgesehen, gerechnet ohne Senkung");
    } else if (Fastener_Value_Given(in.t_ms) && !Fastener_Value_Given(f->t_ms) && f->countersunk) {
        char text[FASTENER_NOTE_SIZE];
        snprintf(text, sizeof text,
                 "Senkung der Mutter t = %.1lf mm ist in dieser Ausgabe nicht vorgesehen, gerechnet ohne", in.t_ms);
        _Add_Note(notes, &n, max, text);
    }
    return n;
}

/* The lines for inputs the edition in force does not offer: what the user
   entered and what the computation takes (the record keeps the input). */
static void _Note_Edition_Replacements(const FastenerRecord* f, FastenerNotes* n)
{
    char notes[FASTENER_NOTE_COUNT][FASTENER_NOTE_SIZE];
    const int count = Fastener_Edition_Notes(f, notes, FASTENER_NOTE_COUNT);
    for (int i = 0; i < count; i++)
        _Note(n, FASTENER_NOTE_LINE, notes[i], "");
}

void Fastener_Record_In_Use(const FastenerRecord* stored, FastenerRecord* used, FastenerNotes* notes)
{
    assert(stored != used);
    FastenerNotes n = {};
    if (stored && used && stored != used) {
        Copy_Fastener_Record(stored, used);
        _Take_Entered(used);
        n.refused = _Derive(used, &n);
        _Keep_Derived(used);
        _Note_Edition_Replacements(used, &n);
    }
    if (notes)
        *notes = n;
}

int Print_Fastener_Notes(PrintStream* stream, int message_flag, const FastenerNotes* notes, long field)
{
    if (!notes)
        return 0;
    for (int i = 0; i < notes->count && i < FASTENER_NOTES_MAX; i++) {
        const FastenerNote& note = notes->note[i];
        if (note.kind == FASTENER_NOTE_MATERIAL) {
            SteelMaterial material;
            Copy_Steel_Material(&notes->material, &material);
            Check_Steel_Material(&material, notes->material_t, stream, message_flag, "",
                                 field == NO_FIELD ? NO_FIELD : field + (long)offsetof(FastenerRecord, material));
            continue;
        }
        if (note.kind == FASTENER_NOTE_SPACE) {
            if (stream)
                Add_Paragraph_Space(0.3);
            continue;
        }
        if (note.kind == FASTENER_NOTE_ERROR) {
            _Violation(stream, message_flag, _Field_At(field, note.field), note.line);
            continue;
        }
        if (note.kind == FASTENER_NOTE_CONDITION) {
            Input_Condition(stream, message_flag, _Field_At(field, note.field), "", "%s", note.line);
            continue;
        }
        if (message_flag && note.box[0])
            PrintMessage("%s", note.box);
        if (note.kind == FASTENER_NOTE_WARNING)
            Print_List_Text(stream, "%s%s %s\n", LINE_LEAD, note.line, Warning_Mark_Markup());
        else
            Print_List_Text(stream, "%s%s\n", LINE_LEAD, note.line);
    }
    return notes->refused;
}

int Check_Fastener_Kind_Offered(const FastenerRecord* f, int offered, PrintStream* stream, int message_flag,
                                long field)
{
    if (!f || (f->kind >= 0 && f->kind < 31 && (offered & (1 << f->kind))))
        return 0;
    char text[128];
    const char* name = f->kind >= FASTENER_BOLT && f->kind <= FASTENER_ANCHOR ? FASTENER_KIND_NAMES[f->kind] : "?";
    snprintf(text, sizeof text, "Verbindungsmittel %s ist hier nicht vorgesehen", name);
    _Violation(stream, message_flag, _Field_At(field, FIELD_OF(kind)), text);
    return 1;
}

/* One option the page does not offer: its line names the option, the value
   and what is allowed; the note stands under field (a place in the
   component's record). */
static int _Not_Offered(PrintStream* stream, int message_flag, long field, const char* what, const char* allowed)
{
    char line[200];
    snprintf(line, sizeof line, "%s ist hier nicht vorgesehen (%s)", what, allowed);
    _Violation(stream, message_flag, field, line);
    return 1;
}

int Fastener_Hv_Strength(const FastenerRecord* f)
{
    if (!f)
        return 0;
    return f->user_strengths ? f->f_ub > HV_MIN_F_UB : f->grade_index == GRADE_8_8 || f->grade_index == GRADE_10_9;
}

/* One option a page may withhold: whether the record holds it against the
   page's flags, its caption, its field and what it names beside its value. */
struct PageOptionRule {
    int option;
    const char* caption;
    long field;                 /* in the fastener record */
    bool (*withheld)(const FastenerRecord* f, int page_flags);
    /* the option with its value; null: "<caption> = <the field's value>" */
    void (*what)(const FastenerRecord* f, char* text, size_t size);
    const char* allowed;
    /* the field its note stands under where that depends on the values;
       null: field */
    long (*noted_field)(const FastenerRecord* f);
};

static bool _Hv_Page(const FastenerRecord* f, int page_flags)
{
    return f->kind == FASTENER_BOLT && (page_flags & FASTENER_PAGE_HV) != 0;
}

/* In the order of FastenerPageOption. */
static constexpr PageOptionRule PAGE_OPTIONS[PAGE_OPTION_COUNT] = {
    {PAGE_OPTION_THREADED_HOLE, "Bohrloch mit Gewinde", FIELD_OF(threaded_hole),
     [](const FastenerRecord* f, int flags) {
         return (flags & (FASTENER_PAGE_BOLT_NO_NUT_SINK | FASTENER_PAGE_BOLT_NO_SINK)) && f->threaded_hole;
     },
     nullptr, "zulässig: 0", nullptr},
    {PAGE_OPTION_COUNTERSUNK, "Senkschraube", FIELD_OF(countersunk),
     [](const FastenerRecord* f, int flags) { return (flags & FASTENER_PAGE_BOLT_NO_SINK) && f->countersunk; },
     nullptr, "zulässig: 0", nullptr},
    /* the nut countersink is an input of the 2010 edition; 2025 computes
       without it and says so */
    {PAGE_OPTION_NUT_SINK, "Senkung der Mutter", FIELD_OF(t_ms),
     [](const FastenerRecord* f, int flags) {
         return (flags & FASTENER_PAGE_BOLT_NO_NUT_SINK) && ACTIVE_EDITION == EDITION_2010 && f->countersunk &&
                Fastener_Value_Given(f->t_ms);
     },
     [](const FastenerRecord* f, char* text, size_t size) {
         char t_ms[32];
         snprintf(text, size, "Senkung der Mutter t╬\\m,s╬r = %s mm", Stored_Value_Text(t_ms, sizeof t_ms, f->t_ms));
     },
     "zulässig: 0", nullptr},
    {PAGE_OPTION_SLIP, "gleitfeste Verbindung", FIELD_OF(slip_resistant),
     [](const FastenerRecord* f, int flags) { return (flags & FASTENER_PAGE_NO_SLIP) && f->slip_resistant; },
     nullptr, "zulässig: 0", nullptr},
    {PAGE_OPTION_FIT_BOLT, "Passschraube", FIELD_OF(fit_bolt),
     [](const FastenerRecord* f, int flags) { return (flags & FASTENER_PAGE_NO_FIT_BOLT) && f->fit_bolt; },
     nullptr, "zulässig: 0", nullptr},
    /* HV sets start at M12 */
    {PAGE_OPTION_WRENCH, "große Schlüsselweite", FIELD_OF(size_index),
     [](const FastenerRecord* f, int flags) {
         return f->kind == FASTENER_BOLT && f->hv_set &&
                ((flags & FASTENER_PAGE_NO_WRENCH) || (_Catalogue_Size(f) && f->size_index <= SIZE_M10));
     },
     [](const FastenerRecord* f, char* text, size_t size) {
         snprintf(text, size, "große Schlüsselweite (HV) = 1 bei %s",
                  _Catalogue_Size(f) ? Get_Bolt_Size_Name(f->size_index) : "dieser Schraube");
     },
     "HV-Garnituren ab M12", nullptr},
    {PAGE_OPTION_HV_SET, "große Schlüsselweite", FIELD_OF(hv_set),
     [](const FastenerRecord* f, int flags) { return _Hv_Page(f, flags) && !f->hv_set; },
     [](const FastenerRecord*, char* text, size_t size) { snprintf(text, size, "große Schlüsselweite (HV) = 0"); },
     "zulässig: 1", nullptr},
    {PAGE_OPTION_HV_GRADE, "Festigkeitsklasse", FIELD_OF(grade_index),
     [](const FastenerRecord* f, int flags) {
         return _Hv_Page(f, flags) && !f->user_strengths && f->grade_index != GRADE_8_8 &&
                f->grade_index != GRADE_10_9;
     },
     [](const FastenerRecord* f, char* text, size_t size) {
         snprintf(text, size, "Festigkeitsklasse %s", Get_Bolt_Grade_Name(f->grade_index));
     },
     "HV-Garnitur: 8.8 oder 10.9", nullptr},
    {PAGE_OPTION_HV_STRENGTHS, "char. Streckgrenze", FIELD_OF(f_yb),
     [](const FastenerRecord* f, int flags) {
         return _Hv_Page(f, flags) && f->user_strengths && (f->f_yb < HV_MIN_F_YB || f->f_ub < HV_MIN_F_UB);
     },
     [](const FastenerRecord* f, char* text, size_t size) {
         snprintf(text, size, "f╬\\yb╬r = %.1lf N/mm², f╬\\ub╬r = %.1lf N/mm²", f->f_yb, f->f_ub);
     },
     "HV-Garnitur: f╬\\yb╬r > 540, f╬\\ub╬r > 700 N/mm²",
     /* under the tensile strength where it falls short: the yield strength
        above it has a refusal of its own there */
     [](const FastenerRecord* f) { return f->f_ub < HV_MIN_F_UB ? FIELD_OF(f_ub) : FIELD_OF(f_yb); }},
};

constexpr bool _Options_In_Order()
{
    for (int i = 0; i < PAGE_OPTION_COUNT; i++)
        if (PAGE_OPTIONS[i].option != i || !PAGE_OPTIONS[i].withheld)
            return false;
    return true;
}
static_assert(_Options_In_Order(), "one rule per page option, in the order of FastenerPageOption");

static const PageOptionRule* _Page_Option(int option)
{
    if (option < 0 || option >= PAGE_OPTION_COUNT)
        return nullptr;
    return &PAGE_OPTIONS[option];
}

int Fastener_Option_Withheld(const FastenerRecord* f, int page_flags, int option)
{
    const PageOptionRule* rule = _Page_Option(option);
    if (!f || !rule || (f->kind != FASTENER_BOLT && f->kind != FASTENER_INJECTION_BOLT))
        return 0;
    return rule->withheld(f, page_flags) ? 1 : 0;
}

const char* Fastener_Option_Caption(int option)
{
    const PageOptionRule* rule = _Page_Option(option);
    return rule ? rule->caption : "";
}

int Check_Fastener_Options_Offered(const FastenerRecord* f, int page_flags, PrintStream* stream, int message_flag,
                                   long field)
{
    int refused = 0;
    for (const PageOptionRule& rule : PAGE_OPTIONS) {
        if (!Fastener_Option_Withheld(f, page_flags, rule.option))
            continue;
        char what[120];
        if (rule.what)
            rule.what(f, what, sizeof what);
        else
            snprintf(what, sizeof what, "%s = %d", rule.caption,
                     *(const int*)((const char*)f + rule.field));
        /* each option's note stands under its own field */
        const long noted = rule.noted_field ? rule.noted_field(f) : rule.field;
        refused |= _Not_Offered(stream, message_flag, _Field_At(field, noted), what, rule.allowed);
    }
    return refused;
}

/* The record's values for the edition in force, derived in place; the
   user's values of the inputs the edition replaces are kept for the input
   file and the other edition. */
int Derive_Fastener_Record(FastenerRecord* f, PrintStream* stream, int message_flag, long field)
{
    if (!f)
        return 0;
    FastenerRecord stored;
    Copy_Fastener_Record(f, &stored);
    FastenerNotes n;
    Fastener_Record_In_Use(&stored, f, &n);
    return Print_Fastener_Notes(stream, message_flag, &n, field);
}

static int _Derive(FastenerRecord* f, FastenerNotes* n)
{
    if (f->kind == FASTENER_PIN)
        return _Derive_Pin(f, n);
    if (f->kind == FASTENER_RIVET)
        return _Derive_Rivet(f, n);

    int result = 0;
    _Derive_Options(f);
    if ((f->kind == FASTENER_INJECTION_BOLT || f->kind == FASTENER_ANCHOR) && _Catalogue_Size(f)
        && f->size_index <= SIZE_M10) {
        char line[256];
        snprintf(line, sizeof line, "Schraubengröße %s nicht zugelassen", Get_Bolt_Size_Name(f->size_index));
        _Note_Violation(n, FIELD_OF(size_index), line);
        result = 1;
    }
    _Derive_Catalogue_Values(f);
    if (_Derive_Special_Size(f, n))
        result = 1;
    if (_Derive_Strengths(f, n))
        result = 1;
    if (f->kind == FASTENER_ANCHOR && _Derive_Anchor_Strength(f, n))
        result = 1;
    if (_Derive_Stainless_Size(f, n))
        result = 1;
    _Derive_Preload(f, n);
    if (f->kind == FASTENER_ANCHOR && _Derive_Anchor_Plate(f, n))
        result = 1;
    _Note_Not_Given(f, n);
    _Derive_Nearest(f);
    if (f->kind == FASTENER_ANCHOR) {
        const double minimum = f->size_index == 0 ? 30.0 : 40.0;
        if (f->thread_length < minimum)
            f->thread_length = minimum;
    }
    return result;
}

int Set_Fastener_Record_Defaults(FastenerRecord* f)
{
    if (!f)
        return 0;
    Init_Fastener_Record(f);
    /* the material as its reader leaves it (checked at thickness 0), so that
       a defaulted record reads back equal to itself */
    Set_Default_Steel_Material(&f->material);
    f->f_b_resin = 150.0;
    f->d_h = 100.0;
    f->t_h = 20.0;
    f->kind = FASTENER_BOLT;
    f->size_index = SIZE_M20;
    f->grade_index = GRADE_10_9;
    f->hv_set = 1;
    f->bore_type = HOLE_NORMAL;
    return Derive_Fastener_Record(f, nullptr, 0);
}
