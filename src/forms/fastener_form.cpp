/* The layout of the fastener block of the component forms. Sizes in
   mm, areas in cm² and preload in kN on the page. */
#include "forms/fastener_form.h"

#include <cstdio>

#include "base/edition.h"
#include "forms/compforms.h"
#include "forms/error_notes.h"
#include "forms/fastener_form_internal.h"
#include "forms/formconv.h"
#include "forms/material_forms.h"
#include "forms/option_sides.h"
#include "platform/print_symbols.h"
#include "platform/vodudiredu.h"
#include "stahl_ec3/enddlg.h"
#include "stahl_ec3/file_fields.h"
#include "stahl_ec3/verdict.h"

using namespace fastform;

int Add_Four_Bolt_Row_Note(int view, int x, int* y, int step, int colour)
{
    if (!y)
        return 0;
    static const char* const LINES[5] = {
        "Im EC 3-1-8 ist nur das Modell des äquivalenten T-Stummels mit",
        "zwei Schrauben je Schraubenreihe beschrieben.",
        "Die Erweiterung auf vier Schrauben je Reihe basiert auf verschiedenen",
        "Veröffentlichungen und wird unter Beachtung der jeweiligen",
        "Randbedingungen durchgeführt.",
    };
    const int dy[5] = {0, 18, 18 + step, 36 + step, 54 + step};
    for (int i = 0; i < 5; i++)
        Add_Caption_to_View(view, x, *y + dy[i], LINES[i], FONT_NORMAL, colour, 0);
    *y += 54 + 2 * step;
    return *y;
}

/* ---- The block ---- */

/* The state of one build of the block. */
struct FastenerBlock {
    FastenerRecord* f;
    int view, x, y, step, step2, width, enabled, flags, layout;
    int text, unit;
    int* slot;
    int note_bottom;            /* the line below the lowest note */
};

static void _New_Slot(FastenerBlock& b, int on)
{
    b.slot = Take_Enable_Slot(b.enabled && on);
    b.text = Form_Text_Colour(Is_Enabled(*b.slot));
    b.unit = Form_Unit_Colour(Is_Enabled(*b.slot));
}

static void _Caption(FastenerBlock& b, int dx, int dy, const char* text, int font, int colour)
{
    Add_Caption_to_View(b.view, b.x + dx, b.y + dy, text, font, colour, 0);
}

/* The class the page shows: with user strengths the one nearest to them. */
static int _Grade_Shown(const FastenerRecord* f)
{
    return f->user_strengths ? f->nearest_grade : f->grade_index;
}

/* The red of a value the page does not offer here. */
static int _Kept_Colour(const FastenerBlock& b)
{
    return b.slot && Is_Enabled(*b.slot) ? UI_RED : UI_SILVER;
}

/* A switch the page does not offer here but the file sets: shown red with
   its note and kept, until the user clears it (set: the value it has to
   differ from to be shown). A switch the block keeps beyond on and off
   (field: its declaration, -1 none) has the note of that value under it,
   the check's note below that. */
static void _Kept_Switch(FastenerBlock& b, const char* caption, int* flag, int offered_value = 0, int field = -1)
{
    if (*flag == offered_value)
        return;
    const int red = _Kept_Colour(b);
    const int noted = Add_Declared_Check_Box(b.view, b.x + 20, b.y, caption, FONT_NORMAL, red, flag, b.slot,
                                             &FASTENER_BLOCK, field);
    Add_Caption_to_View(b.view, b.x + 225, b.y + 2, "hier nicht vorgesehen", FONT_SUBSCRIPT, red, 0);
    Add_Error_Note(b.view, b.x + 20, b.y + noted, flag, b.slot);
    b.y += b.step + noted;
}


static void _Value(FastenerBlock& b, const FormColumns& c, const char* label, const char* symbol, const char* index,
                   double* value, const char* format, ViewFloatChangeFct clamp, const char* unit,
                   int* activity = nullptr)
{
    /* a value the program fixes (the hole size of a catalogue bolt, the
       clearance of an oversized hole) shows read-only in brown */
    const int fixed = activity && !Is_Enabled(*activity) && Is_Enabled(*b.slot);
    Add_Value_Line(b.view, b.x, b.y, c, {label, symbol, index, value, format, clamp, unit}, b.text, b.unit,
                   activity ? activity : b.slot, fixed ? UI_BROWN : -1);
}

/* The material sub-form of a rivet, pin or anchor of "Stahlsorte". */
static void _Own_Material(FastenerBlock& b)
{
    Steel_Material_Sub_Form(&b.f->material, b.view, b.x + 135, &b.y, b.step, b.step2, b.width, b.enabled, UI_BLACK, 0);
}

/* Anchor bolts: threaded rod or anchor plate. */
static void _Anchor_Lines(FastenerBlock& b)
{
    FastenerRecord* f = b.f;
    _Caption(b, 0, 0, "Verankerung mit", FONT_NORMAL, b.text);
    /* the anchoring as computed: a kept value reads as its option, with
       the note under it (the bonded anchor, 2, has no option here) */
    const int anchoring = Declared_In_Use(&FASTENER_BLOCK, FASTENER_ANCHOR_PLATE_FIELD, f->anchor_plate);
    const int top = b.y;
    int tests_noted = 0;
    if (anchoring == 0)
        tests_noted = Add_Declared_Check_Box(b.view, b.x + 335, top, "mit Eignungsprüfungen", FONT_NORMAL, b.text,
                                             &f->anchor_tests, b.slot, &FASTENER_BLOCK, FASTENER_TESTS_FIELD,
                                             {b.x + 155});
    b.y = top + b.step2 + tests_noted;
    const DeclaredOption ANCHORING[] = {
        {b.x + 135, top, "Gewindestange/Rippenstahl", 0},
        {b.x + 135, b.y, "Ankerplatte/Kopfbolzen", 1},
    };
    const int noted = Add_Declared_Options(b.view, ANCHORING, FONT_NORMAL, b.text, &f->anchor_plate, b.slot,
                                           &FASTENER_BLOCK, FASTENER_ANCHOR_PLATE_FIELD);
    if (anchoring == 1) {
        _Value(b, {285, 365, 373, 390, 455}, "Durchmesser", "d", "h", &f->d_h, "%6.1f", Clamp_Non_Negative, "mm");
        b.y += b.step + noted;
        _Value(b, {285, 365, 371, 390, 455}, "Dicke", "t", "h", &f->t_h, "%6.1f", Clamp_Non_Negative, "mm");
    }
    b.y += b.step + 5;
}

/* The material line of a rivet or pin: a named material refers to the
   German annex, "Stahlsorte" brings the material sub-form; then the slot
   of the fastener's own lines. */
static void _Material_Line(FastenerBlock& b, const char* caption, const ListEntry* list, int width, int note_dx)
{
    FastenerRecord* f = b.f;
    _Caption(b, 0, 0, caption, FONT_NORMAL, b.text);
    const FieldDecl* decl = Block_Field(&FASTENER_BLOCK, FASTENER_MATERIAL_FIELD);
    if (decl && !Field_Offered(decl, f->material_index)) {
        /* a material the list does not offer is computed with the stored
           strengths: no list that would put a row of its own in its
           place, the kept value's note and those strengths */
        b.y += Add_Kept_Value_Note(b.view, b.x + 135, b.y, &FASTENER_BLOCK, FASTENER_MATERIAL_FIELD,
                                   f->material_index, b.slot);
        b.y += b.step;
        _Own_Material(b);
        _New_Slot(b, 1);
        return;
    }
    Add_List_to_View(b.view, b.x + 135, b.y, list, FONT_NORMAL, width, 3, &f->material_index, b.slot);
    if (f->material_index < 2)
        _Caption(b, note_dx, 0, "s. NA-DE", FONT_NORMAL, b.text);
    b.y += b.step;
    if (f->material_index == 2)
        _Own_Material(b);
    _New_Slot(b, 1);
}

/* Rivets and pins end the block after their own lines. */
static void _Rivet_Lines(FastenerBlock& b)
{
    FastenerRecord* f = b.f;
    _Material_Line(b, "Nietwerkstoff", RIVET_LIST, 7, 225);
    _Value(b, {20, 155, 163, 215, 280}, "Nietlochdurchmesser", "d", "0", &f->d0_given, "%6.1f", Clamp_Non_Negative,
           "mm");
    b.y += b.step;
    if (ACTIVE_EDITION == EDITION_2025) {
        Add_Check_Box_to_View(b.view, b.x + 20, b.y, "Senkniet", FONT_NORMAL, b.text, &f->countersunk, b.slot);
        if (f->countersunk) {
            _Value(b, {0, 155, 161, 215, 270}, nullptr, "t", "k,s", &f->t_ks, "%5.1f", Clamp_Non_Negative, "mm");
            _Caption(b, 155, FORM_NOTE_STEP, "Senkung der Köpfe", FONT_SUBSCRIPT, UI_BROWN);
        }
        b.y += b.step;
    }
}

static void _Pin_Lines(FastenerBlock& b)
{
    FastenerRecord* f = b.f;
    _Material_Line(b, "Bolzenwerkstoff", PIN_LIST, 22, 355);
    _Value(b, {20, 155, 163, 215, 280}, "Bolzendurchmesser", "d", nullptr, &f->d_pin, "%6.1f", Clamp_Non_Negative,
           "mm");
    b.y += b.step;
    _Value(b, {20, 155, 163, 215, 280}, "Bolzenlochdurchmesser", "d", "0", &f->d0_given, "%6.1f",
           Clamp_Non_Negative, "mm");
    b.y += b.step;
    b.y += Add_Declared_Check_Box(b.view, b.x + 20, b.y, "Bolzen austauschbar", FONT_NORMAL, b.text,
                                  &f->replaceable_pin, b.slot, &FASTENER_BLOCK, FASTENER_REPLACEABLE_PIN_FIELD);
    b.y += b.step;
}

static void _User_Dimensions(FastenerBlock& b)
{
    FastenerRecord* f = b.f;
    const int anchor = f->kind == FASTENER_ANCHOR;
    const FormColumns c = {20, 205, 213, 240, 305};
    const FormColumns ct = {20, 205, 211, 240, 305};
    struct DimensionLine {
        const char* label;
        const char* symbol;
        const char* index;
        double* value;
        const char* format;
        const char* unit;
        int narrow;
    };
    const DimensionLine lines[] = {
        {"Schaftdurchmesser", "d", nullptr, &f->d, "%6.1f", "mm", 0},
        {"Nennlochspiel", G_DELTA "d", nullptr, &f->clearance, "%6.1f", "mm", 0},
        {"Bruttofläche (Schaft)", "A", nullptr, &f->A, "%6.3f", "cm²", 0},
        {"Spannungsfläche", "A", "s", &f->A_s, "%6.3f", "cm²", 0},
        {anchor ? "Schraubenmutter-Schlüsselweite" : "Schraubenkopf-Schlüsselweite", "d", "s", &f->s, "%6.2f", "mm", 0},
        {anchor ? "Schraubenmutter-Eckenmaß" : "Schraubenkopf-Eckenmaß", "d", "e", &f->e, "%6.2f", "mm", 0},
        {anchor ? nullptr : "Schraubenkopfhöhe", "t", "k", &f->head_k, "%6.1f", "mm", 1},
        {"Höhe der Mutter", "t", "m", &f->nut_m, "%6.1f", "mm", 1},
        {"Unterlegscheibe-Durchmesser", "d", "p", &f->washer_d, "%6.1f", "mm", 0},
        {"Unterlegscheibe-Blechdicke", "t", "p", &f->washer_t, "%6.1f", "mm", 1},
    };
    _New_Slot(b, 1);
    for (const DimensionLine& d : lines) {
        if (!d.label)
            continue;           /* an anchor bolt has no head */
        b.y += b.step;
        /* the clearance of an oversized hole follows from the hole */
        int* activity = d.value == &f->clearance && f->bore_type == HOLE_OVERSIZED ? &ITEM_DISABLED : nullptr;
        _Value(b, d.narrow ? ct : c, d.label, d.symbol, d.index, d.value, d.format, Clamp_Non_Negative, d.unit,
               activity);
    }
    if (!anchor) {
        b.y += b.step;
        _Caption(b, 20, 0, "Unterlegscheibe", FONT_NORMAL, b.text);
        Add_Option_Button_to_View(b.view, b.x + 190, b.y, "einseitig", FONT_NORMAL, b.text, 1, &f->washers, b.slot);
        Add_Option_Button_to_View(b.view, b.x + 270, b.y, "beidseitig", FONT_NORMAL, b.text, 2, &f->washers, b.slot);
    }
}

static void _Size_Block(FastenerBlock& b)
{
    FastenerRecord* f = b.f;
    int* row = _Size_Row(f);
    int* list_slot = Take_Enable_Slot(b.enabled && !f->nonstandard_size);
    _Caption(b, 0, 0, "Schraubengröße", FONT_NORMAL, b.text);
    Add_List_to_View(b.view, b.x + 135, b.y, SIZE_LIST, FONT_NORMAL, 3, BOLT_SIZE_COUNT, row, list_slot);
    /* the list shows a row of its own: the check's note is the size's */
    Add_Error_Note(b.view, b.x + 135, b.y, &f->size_index, b.slot);
    _Keep_Size(f);
    _New_Slot(b, 1);
    /* a kept value's note under the size list */
    const int noted = Add_Declared_Check_Box(b.view, b.x + 225, b.y, "Vorgabe", FONT_NORMAL, b.text,
                                             &f->nonstandard_size, b.slot, &FASTENER_BLOCK,
                                             FASTENER_SPECIAL_SIZE_FIELD, {b.x + 135});
    const int two_mm_offered = ACTIVE_EDITION == EDITION_2025 && !f->nonstandard_size && f->kind == FASTENER_BOLT &&
                               !f->fit_bolt && !f->threaded_hole && f->bore_type == HOLE_NORMAL &&
                               (f->size_index == SIZE_M12 || f->size_index == SIZE_M14);
    /* offered only without a size of its own: its note and the size's
       never stand together */
    if (two_mm_offered)
        b.y += Add_Declared_Check_Box(b.view, b.x + 305, b.y, "Lochspiel 2 mm", FONT_NORMAL, b.text,
                                      &f->two_mm_clearance, b.slot, &FASTENER_BLOCK, FASTENER_CLEARANCE_2MM_FIELD,
                                      {b.x + 135});
    b.y += noted;
    if (f->nonstandard_size)
        _User_Dimensions(b);
    b.y += b.step;
    /* the 2010 edition's note says that it computes without it */
    if (ACTIVE_EDITION == EDITION_2025 && !two_mm_offered)
        _Kept_Switch(b, "Lochspiel 2 mm", _Users_Two_Mm_Clearance(f), 0, FASTENER_CLEARANCE_2MM_FIELD);
}

/* The strength class or the user strengths; an anchor bolt of a rebar
   grade or a steel grade has no class. */
static void _Strength_Block(FastenerBlock& b)
{
    FastenerRecord* f = b.f;
    _New_Slot(b, 1);
    if (f->kind == FASTENER_ANCHOR) {
        _Caption(b, 0, 0, "Ankerwerkstoff", FONT_NORMAL, b.text);
        Add_List_to_View(b.view, b.x + 135, b.y, ANCHOR_LIST, FONT_NORMAL, 14, 4, &f->material_index, b.slot);
        Add_Error_Note(b.view, b.x + 135, b.y, &f->material_index, b.slot);
        b.y += b.step;
        if (f->material_index == 2)
            _Own_Material(b);
        if (f->material_index != 3)
            return;
    }
    int* list_slot = Take_Enable_Slot(b.enabled && !f->user_strengths);
    _Caption(b, 0, 0, "Festigkeitsklasse", FONT_NORMAL, b.text);
    const int grades = (b.flags & FASTENER_FORM_NO_STAINLESS) ? 7 : BOLT_GRADE_COUNT;
    /* user strengths: the switched-off list shows the class nearest to
       them, the record keeps the class it stores */
    int* grade = f->user_strengths ? _Nearest_Grade_Row(f) : &f->grade_index;
    Add_List_to_View(b.view, b.x + 135, b.y, GRADE_LIST, FONT_NORMAL, 3, grades, grade, list_slot);
    Add_Error_Note(b.view, b.x + 135, b.y, &f->grade_index, b.slot);
    _New_Slot(b, 1);
    /* a kept value's note under the class list */
    const int noted = Add_Declared_Check_Box(b.view, b.x + 225, b.y, "Vorgabe", FONT_NORMAL, b.text,
                                             &f->user_strengths, b.slot, &FASTENER_BLOCK,
                                             FASTENER_OWN_STRENGTHS_FIELD, {b.x + 135});
    /* an HV set takes 8.8 or 10.9: another class from the file stays red */
    const int kept_grade = Fastener_Option_Withheld(f, b.flags, PAGE_OPTION_HV_GRADE);
    if (kept_grade)
        _Caption(b, 295, 2, "hier nicht vorgesehen", FONT_SUBSCRIPT, _Kept_Colour(b));
    else if (Is_Stainless_Bolt_Grade(_Grade_Shown(f)))
        _Caption(b, 295, 0, "Edelstahl", FONT_SUBSCRIPT, UI_BROWN);
    b.y += noted;
    b.y += b.step;
    if (!f->user_strengths)
        return;
    _New_Slot(b, 1);
    const FormColumns c = {20, 145, 151, 180, 245};
    _Value(b, c, "char. Streckgrenze", "f", "yb", &f->f_yb, "%6.1f", Make_Absolute, "N/mm²");
    b.y += b.step;
    _Value(b, c, "char. Zugfestigkeit", "f", "ub", &f->f_ub, "%6.1f", Make_Absolute, "N/mm²");
    b.y += b.step;
    if (f->kind == FASTENER_BOLT && (b.flags & FASTENER_FORM_ELONGATION)) {
        _Value(b, c, "Bruchdehnung", G_EPS, "ub", &f->elongation, "%6.1f", Clamp_Non_Negative, "%");
        b.y += b.step;
    }
    /* an HV set needs f_yb above 540 and f_ub above 700 N/mm²: lower values
       from the file stay red */
    if (Fastener_Option_Withheld(f, b.flags, PAGE_OPTION_HV_STRENGTHS)) {
        _Caption(b, 20, 0, "unter den Mindestwerten der HV-Garnitur (540 / 700 N/mm²): hier nicht vorgesehen", FONT_SUBSCRIPT,
                 _Kept_Colour(b));
        b.y += b.step;
    }
}

/* A note in the small font at y: the next line may start no higher than
   its descenders plus the 14 px a field or list box reaches above its
   line, so that the box does not cut the note. */
static void _Note_At(FastenerBlock& b, int y)
{
    const int below = y + FORM_SMALL_NOTE_STEP + 6;
    if (below > b.note_bottom)
        b.note_bottom = below;
}

/* One note of the preload block in the small font. */
static void _Preload_Note(FastenerBlock& b, int x, int y, const char* text)
{
    Add_Caption_to_View(b.view, x, y, text, FONT_SUBSCRIPT, Is_Enabled(*b.slot) ? UI_BLUE : UI_SILVER, 0);
    _Note_At(b, y);
}

/* The notes on the preload under the wrench-size options. */
static void _Preload_Notes(FastenerBlock& b, int second_x, int dy)
{
    FastenerRecord* f = b.f;
    const int y = b.y + dy;
    if (f->hv_set) {
        const int hv = Fastener_Hv_Strength(f) || (!f->user_strengths && f->grade_index == GRADE_A80);
        if (hv) {
            const int nx = second_x - 20;
            if (f->user_strengths) {
                _Preload_Note(b, nx, y, "f     > 700 N/mm²: HV-Schraube");
                _Preload_Note(b, nx + 6, y + 2, "ub");
            } else {
                _Preload_Note(b, nx, y,
                              f->grade_index == GRADE_A80 ? "Edelstahl A80: HV-Schraube"
                                                          : "FK 8.8 oder 10.9: HV-Schraube");
            }
            if (f->bore_type == HOLE_NORMAL && !f->countersunk) {
                const int controlled = f->slip_resistant && !(b.flags & FASTENER_FORM_NO_SLIP);
                _Preload_Note(b, nx, y + FORM_SMALL_NOTE_STEP,
                              controlled ? "kontrolliert voll vorgespannt" : "planmäßig vorgespannt");
            } else if (f->countersunk) {
                /* the derivation takes the countersink, kept red below */
                _Preload_Note(b, nx, y + FORM_SMALL_NOTE_STEP, "Senkschraube: nicht vorgespannt");
            }
        } else if (!(b.flags & FASTENER_FORM_HV)) {
            _Preload_Note(b, second_x, y, "vorgespannt");
        }
    } else if (!(f->user_strengths ? f->f_ub == HV_MIN_F_UB : f->grade_index == GRADE_A80)) {
        _Preload_Note(b, b.x + 20, y, "nicht vorgespannt");
    }
}

/* Wrench size, fit bolt, slip resistance and the preload. */
static void _Preload_Block(FastenerBlock& b)
{
    FastenerRecord* f = b.f;
    const int size = f->nonstandard_size ? f->nearest_size : f->size_index;
    if (size < 0 || size >= BOLT_SIZE_COUNT)
        return;
    _New_Slot(b, 1);
    const int bolt_only = b.flags & (FASTENER_FORM_BOLT_NO_NUT_SINK | FASTENER_FORM_BOLT_NO_SINK);
    const int screwed = f->kind != FASTENER_INJECTION_BOLT && f->kind != FASTENER_ANCHOR;
    if (screwed) {
        const int second_x = b.x + (bolt_only ? 190 : 225);
        if (size <= SIZE_M10 || (b.flags & FASTENER_FORM_NO_WRENCH)) {
            /* no HV sets below M12: a large wrench size from the file stays red */
            if (f->hv_set)
                _Kept_Switch(b, Fastener_Option_Caption(PAGE_OPTION_WRENCH), &f->hv_set);
            else
                _Preload_Notes(b, second_x, FORM_NOTE_STEP);
        } else if (b.flags & FASTENER_FORM_HV) {
            if (Fastener_Option_Withheld(f, b.flags, PAGE_OPTION_HV_SET))
                _Kept_Switch(b, Fastener_Option_Caption(PAGE_OPTION_HV_SET), &f->hv_set, 1);
            else
                _Preload_Notes(b, second_x, 0);
        } else if (b.layout == 0) {
            /* the older layout: the note on the strength line */
            if (f->hv_set && Fastener_Hv_Strength(f))
                _Preload_Note(b, b.x + (f->user_strengths ? 175 : 130), b.y - b.step,
                              f->user_strengths ? "f     > 700 N/mm²: HV-Schraube" : "FK 8.8 oder 10.9: HV-Schraube");
        } else {
            Add_Option_Button_to_View(b.view, b.x + 20, b.y, "normale Schlüsselweite", FONT_NORMAL, b.text, 0,
                                      &f->hv_set, b.slot);
            Add_Option_Button_to_View(b.view, second_x, b.y, "große Schlüsselweite", FONT_NORMAL, b.text, 1,
                                      &f->hv_set, b.slot);
            _Preload_Notes(b, second_x, FORM_NOTE_STEP);
        }
        b.y += b.step;
        if (b.layout != 0 && !(b.flags & FASTENER_FORM_NO_FIT_BOLT) && !f->nonstandard_size &&
            !(!f->user_strengths && Is_Stainless_Bolt_Grade(f->grade_index))) {
            Add_Check_Box_to_View(b.view, b.x + 20, b.y, "Passschraube", FONT_NORMAL, b.text, &f->fit_bolt, b.slot);
            b.y += b.step;
        } else {
            _Kept_Switch(b, Fastener_Option_Caption(PAGE_OPTION_FIT_BOLT), &f->fit_bolt);
        }
    } else {
        _Kept_Switch(b, Fastener_Option_Caption(PAGE_OPTION_FIT_BOLT), &f->fit_bolt);
    }
    const int hv_strength = Fastener_Hv_Strength(f);
    if (b.layout != 0 && f->hv_set && hv_strength && !(b.flags & FASTENER_FORM_NO_SLIP)) {
        Add_Check_Box_to_View(b.view, b.x + 20, b.y, "gleitfeste Verbindung", FONT_NORMAL, b.text, &f->slip_resistant,
                              b.slot);
        if (f->slip_resistant) {
            b.y += (b.flags & FASTENER_FORM_NO_FIT_BOLT) || f->nonstandard_size ? b.step : b.step2;
            _Value(b, {20, 190, 198, 225, 290}, "Vorspannkraft je Schraube", "F", "p,C", &f->preload_given, "%6.1f",
                   Clamp_Non_Negative, "kN");
            _Preload_Note(b, b.x + 205, b.y + FORM_NOTE_STEP, "= 0: volle Vorspannung");
        }
        b.y += b.step;
    } else {
        _Kept_Switch(b, Fastener_Option_Caption(PAGE_OPTION_SLIP), &f->slip_resistant);
    }
    if (b.y < b.note_bottom)
        b.y = b.note_bottom;
}

/* The caption of the hole type's option as the edition shows it. */
static const char* _Hole_Caption(const FastenerRecord* f, int bore_type)
{
    static const char* const CAPTION[] = {
        "normales Lochspiel",
        "übergroßes Loch",
        "kurzes Langloch " G_PERPENDICULAR " Kraftrichtg.",
        "kurzes Langloch " G_PARALLEL " Kraftrichtg.",
        "großes Langloch " G_PERPENDICULAR " Kraftrichtg.",
        "großes Langloch " G_PARALLEL " Kraftrichtg.",
    };
    if (ACTIVE_EDITION == EDITION_2010 && !f->slip_resistant && bore_type == HOLE_SHORT_SLOT_ACROSS)
        return "Langloch horizontal";
    if (ACTIVE_EDITION == EDITION_2010 && !f->slip_resistant && bore_type == HOLE_SHORT_SLOT_ALONG)
        return "Langloch vertikal";
    const int n = (int)(sizeof CAPTION / sizeof CAPTION[0]);
    return bore_type >= 0 && bore_type < n ? CAPTION[bore_type] : "Lochart";
}

/* The clearance of an oversized hole or the length of a slot, which the
   derivation reads. */
static void _Hole_Size(FastenerBlock& b)
{
    FastenerRecord* f = b.f;
    /* the 2025 edition fixes the hole sizes of catalogue bolts */
    int* activity = nullptr;
    if (ACTIVE_EDITION == EDITION_2025 && !f->nonstandard_size) {
        activity = Next_Enable_Slot();
        *activity = ITEM_DISABLED;
    }
    if (f->bore_type == HOLE_OVERSIZED) {
        _Value(b, {20, 129, 145, 180, 245}, "großes Lochspiel", G_DELTA "d", "groß", &f->bore_extra, "%6.1f",
               Clamp_Non_Negative, "mm", activity);
        b.y += b.step;
    } else if (_Slotted(f)) {
        _Value(b, {20, 129, 137, 180, 245}, "Lochlänge", "d", "lang", &_Hole_Length(f, 1)->length, "%6.1f",
               Clamp_Non_Negative, "mm", activity);
        b.y += b.step;
    }
}

/* A hole type the page does not show for this fastener or page: red and
   kept until the user clears it. */
static void _Kept_Hole(FastenerBlock& b)
{
    int* bore_type = _Users_Bore_Type(b.f);
    if (*bore_type == HOLE_NORMAL)
        return;
    _New_Slot(b, 1);
    _Kept_Switch(b, _Hole_Caption(b.f, *bore_type), bore_type);
    /* the hole as computed: its size under the switch where the check
       reads it (not beside a fit bolt, a countersink or a tapped hole) */
    FastenerRecord used;
    Fastener_Record_In_Use(b.f, &used, nullptr);
    if (used.bore_type == b.f->bore_type && b.f->bore_type != HOLE_NORMAL)
        _Hole_Size(b);
}

static void _Hole_Block(FastenerBlock& b)
{
    FastenerRecord* f = b.f;
    const int bolt_only = b.flags & (FASTENER_FORM_BOLT_NO_NUT_SINK | FASTENER_FORM_BOLT_NO_SINK);
    /* a fit bolt, a countersunk bolt and a tapped hole take the normal
       clearance: the derivation computes with it and says so */
    if (f->fit_bolt || f->countersunk || f->threaded_hole || (bolt_only && !(b.flags & FASTENER_FORM_HOLES))) {
        _Kept_Hole(b);
        return;
    }
    _New_Slot(b, 1);
    Add_Option_Button_to_View(b.view, b.x + 20, b.y, "normales Lochspiel", FONT_NORMAL, b.text, HOLE_NORMAL,
                              &f->bore_type, b.slot);
    Add_Option_Button_to_View(b.view, b.x + 225, b.y, "übergroßes Loch", FONT_NORMAL, b.text, HOLE_OVERSIZED,
                              &f->bore_type, b.slot);
    if (f->kind == FASTENER_BOLT) {
        b.y += b.step2;
        if (ACTIVE_EDITION == EDITION_2010 && !f->slip_resistant) {
            Add_Option_Button_to_View(b.view, b.x + 20, b.y, "Langloch horizontal", FONT_NORMAL, b.text, 2,
                                      &f->bore_type, b.slot);
            Add_Option_Button_to_View(b.view, b.x + 225, b.y, "Langloch vertikal", FONT_NORMAL, b.text, 3,
                                      &f->bore_type, b.slot);
        } else {
            Add_Option_Button_to_View(b.view, b.x + 20, b.y, "kurzes Langloch " G_PERPENDICULAR " Kraftrichtg.", FONT_NORMAL, b.text,
                                      2, &f->bore_type, b.slot);
            Add_Option_Button_to_View(b.view, b.x + 225, b.y, "kurzes Langloch " G_PARALLEL " Kraftrichtg.", FONT_NORMAL,
                                      b.text, 3, &f->bore_type, b.slot);
            b.y += b.step2;
            Add_Option_Button_to_View(b.view, b.x + 20, b.y, "großes Langloch " G_PERPENDICULAR " Kraftrichtg.", FONT_NORMAL, b.text,
                                      4, &f->bore_type, b.slot);
            Add_Option_Button_to_View(b.view, b.x + 225, b.y, "großes Langloch " G_PARALLEL " Kraftrichtg.", FONT_NORMAL,
                                      b.text, 5, &f->bore_type, b.slot);
        }
    }
    b.y += b.step;
    /* a hole the derivation replaced (a slot of a fastener other than a
       bolt, a hole beside a countersink the edition drops) stays red; the
       2010 edition's long slot has its note */
    const int users = *_Users_Bore_Type(f);
    const int long_slot_noted = ACTIVE_EDITION == EDITION_2010 && users >= HOLE_LONG_SLOT_ACROSS;
    if (users != f->bore_type && !long_slot_noted)
        _Kept_Switch(b, _Hole_Caption(f, users), _Users_Bore_Type(f));
    _Hole_Size(b);
    b.y += 5;
}

/* The thread engagement of a tapped hole, with its note. */
static void _Thread_Length(FastenerBlock& b, int c1)
{
    _Value(b, {0, c1 + 145, c1 + 153, c1 + 180, c1 + 245}, nullptr, G_DELTA "e", nullptr, &b.f->thread_length,
           "%6.1f", Clamp_Non_Negative, "mm");
    _Caption(b, c1 + 145, FORM_NOTE_STEP, "Einschraubtiefe", FONT_SUBSCRIPT, UI_BROWN);
}

/* A tapped hole the page does not offer (a stainless class, a bolt-only
   page): red and kept, as the derivation computes it, with the thread
   engagement it reads under it. */
static void _Kept_Tapped_Hole(FastenerBlock& b)
{
    FastenerRecord* f = b.f;
    if (!f->threaded_hole || f->kind == FASTENER_ANCHOR)
        return;
    _New_Slot(b, 1);
    _Kept_Switch(b, Fastener_Option_Caption(PAGE_OPTION_THREADED_HOLE), &f->threaded_hole);
    FastenerRecord used;
    Fastener_Record_In_Use(f, &used, nullptr);
    if (!f->threaded_hole || !used.threaded_hole)
        return;
    _Thread_Length(b, 10);
    b.y += FORM_NOTE_STEP + b.step;
}

/* The countersink depths a countersunk bolt is computed with: on the line
   of the offered switch (offered), or on a line of their own under a switch
   kept red. The nut's (2010) where the page offers it, or red where the
   file holds one the page does not offer; one at or below the bound of not
   given is shown with the check's note that it is not taken. */
static void _Countersink_Depths(FastenerBlock& b, int offered)
{
    FastenerRecord* f = b.f;
    const int y2010 = ACTIVE_EDITION == EDITION_2010;
    const int c0 = y2010 ? -35 : 10;
    _Value(b, {0, c0 + 145, c0 + 151, c0 + 180, c0 + (y2010 ? 235 : 245)}, nullptr, "t", "k,s", &f->t_ks,
           y2010 ? "%5.1f" : "%6.1f", Clamp_Non_Negative, "mm");
    _Caption(b, c0 + 145, FORM_NOTE_STEP, "Senkung des Kopfes", FONT_SUBSCRIPT, UI_BROWN);
    const FormColumns nut = {0, c0 + 265, c0 + 271, c0 + 300, c0 + 355};
    if (y2010 && offered && !(b.flags & FASTENER_FORM_BOLT_NO_NUT_SINK) && !f->threaded_hole) {
        _Value(b, nut, nullptr, "t", "m,s", &f->t_ms, "%5.1f", Clamp_Non_Negative, "mm");
        _Caption(b, c0 + 265, FORM_NOTE_STEP, "Senkung der Mutter", FONT_SUBSCRIPT, UI_BROWN);
    } else if (y2010 && f->t_ms != 0.0) {
        _Value(b, nut, nullptr, "t", "m,s", &f->t_ms, "%5.1f", Clamp_Non_Negative, "mm");
        if (Fastener_Value_Given(f->t_ms))
            _Caption(b, c0 + 265, FORM_NOTE_STEP, "hier nicht vorgesehen", FONT_SUBSCRIPT, _Kept_Colour(b));
    }
    b.y += FORM_NOTE_STEP;
}

/* A countersunk bolt the page does not offer (a page without countersunk
   bolts, or the large wrench size that hides the switch): red and kept,
   the depths the derivation reads under it. */
static void _Kept_Countersink(FastenerBlock& b)
{
    FastenerRecord* f = b.f;
    _New_Slot(b, 1);
    const int row = b.y;
    _Kept_Switch(b, Fastener_Option_Caption(PAGE_OPTION_COUNTERSUNK), &f->countersunk);
    if (!f->countersunk)
        return;
    /* a note of the check on a nut countersink of 0 (2010), which shows no
       field, stands under the switch */
    if (ACTIVE_EDITION == EDITION_2010 && f->t_ms == 0.0)
        Add_Hidden_Error_Note(b.view, b.x + 20, row, &f->t_ms, b.slot, "Senkung der Mutter");
    _Countersink_Depths(b, 0);
    b.y += b.step;
}

/* The tapped hole of a bolt with its thread engagement, or the embedment
   of an anchor bolt, which the derivation always takes as embedded. */
static void _Thread_Line(FastenerBlock& b)
{
    FastenerRecord* f = b.f;
    const int anchor = f->kind == FASTENER_ANCHOR;
    _New_Slot(b, !f->fit_bolt);
    if (anchor)
        _Caption(b, 0, 0, "Einbindetiefe", FONT_NORMAL, b.text);
    else
        Add_Check_Box_to_View(b.view, b.x + 20, b.y, "Bohrloch mit Gewinde", FONT_NORMAL, b.text, &f->threaded_hole,
                              b.slot);
    if (anchor)
        _Value(b, {0, 130, 138, 165, 230}, nullptr, G_DELTA "e", nullptr, &f->thread_length, "%6.1f",
               Clamp_Non_Negative, "mm");
    else if (f->threaded_hole)
        _Thread_Length(b, 10);
    b.y += b.step;
}

static void _Countersink_And_Thread(FastenerBlock& b)
{
    FastenerRecord* f = b.f;
    const int bolt = f->kind == FASTENER_BOLT || f->kind == FASTENER_INJECTION_BOLT;
    const int stainless = Is_Stainless_Bolt_Grade(_Grade_Shown(f));
    if (f->kind == FASTENER_ANCHOR) {
        _Thread_Line(b);
        return;
    }
    if (!bolt)
        return;
    if (ACTIVE_EDITION == EDITION_2010 && stainless) {
        /* the edition's note says that the countersink is computed without */
        _Kept_Tapped_Hole(b);
        return;
    }
    if (f->hv_set && f->countersunk && !(b.flags & FASTENER_FORM_BOLT_NO_SINK)) {
        /* the large wrench size hides the countersink, which the derivation
           takes before the preload: red until the user clears it or goes
           back to the normal wrench size */
        _Kept_Countersink(b);
    } else if (!f->hv_set && !(b.flags & FASTENER_FORM_BOLT_NO_SINK)) {
        _New_Slot(b, _Grade_Shown(f) <= GRADE_10_9);
        Add_Check_Box_to_View(b.view, b.x + 20, b.y, "Senkschraube", FONT_NORMAL, b.text, &f->countersunk, b.slot);
        if (f->countersunk)
            _Countersink_Depths(b, 1);
        b.y += b.step;
    } else if (b.flags & FASTENER_FORM_BOLT_NO_SINK) {
        _Kept_Countersink(b);
    }
    if (stainless) {
        _Kept_Tapped_Hole(b);
        return;
    }
    if (b.flags & (FASTENER_FORM_BOLT_NO_NUT_SINK | FASTENER_FORM_BOLT_NO_SINK)) {
        _Kept_Tapped_Hole(b);
        return;
    }
    _Thread_Line(b);
}

/* A kind the page does not offer, kept from the file: red on a list of its
   own with the kinds offered, until the user chooses one of them. */
static void _Kept_Kind(FastenerBlock& b, int kinds)
{
    FastenerRecord* f = b.f;
    static ListEntry OFFERED[KIND_COUNT + 1];
    static char KEPT_TEXT[24];
    if (f->kind >= 0 && f->kind < KIND_COUNT)
        snprintf(KEPT_TEXT, sizeof KEPT_TEXT, "%s", KIND_TEXT[f->kind]);
    else
        snprintf(KEPT_TEXT, sizeof KEPT_TEXT, "Art %d", f->kind);
    const int red = b.enabled ? UI_RED : UI_SILVER;
    ShownKind& shown_kind = _Shown_Kind();
    if (shown_kind.owner != f) {
        shown_kind.owner = f;
        shown_kind.shown = 0;
    }
    OFFERED[0] = {red, KEPT_TEXT};
    shown_kind.kind_of_row[0] = -1;
    for (int k = 0; k < kinds; k++) {
        OFFERED[k + 1] = {b.text, KIND_TEXT[k]};
        shown_kind.kind_of_row[k + 1] = k;
    }
    shown_kind.rows = kinds + 1;
    _Caption(b, 0, 0, "Verbindungsmittel", FONT_BOLD, red);
    const int list_x = b.x + 135, list_chars = 14;
    Add_List_to_View(b.view, list_x, b.y, OFFERED, FONT_NORMAL, list_chars, kinds + 1, &shown_kind.shown, b.slot);
    Add_Error_Note(b.view, list_x, b.y, &f->kind, b.slot);
    /* the note starts clear of the list's frame and its drop-down button
       (the frame ends 25 px beyond the text width, as the list is drawn) */
    Pop_RFont(0);
    const int list_right = list_x + list_chars * (RFONT_WIDTH + RFONT_SPACE) + 25;
    Push_RFont();
    Add_Caption_to_View(b.view, list_right + 8, b.y, "hier nicht vorgesehen", FONT_SUBSCRIPT, red, 0);
    b.y += b.step;
}

int* Fastener_Sub_Form(FastenerRecord* f, int view, int x, int* y, int step, int step2, int width, int enabled,
                       int flags, int option_layout)
{
    if (!f || !y)
        return y;
    /* the user's dimensions and strengths for the way back from the
       catalogue's, which "Vorgabe" switched off puts in their place */
    const OptionPart dimensions[] = {{&f->d, (size_t)((char*)(&f->nut_m + 1) - (char*)&f->d)}};
    Keep_Option_Sides(&f->nonstandard_size, dimensions, 1);
    const OptionPart strengths[] = {{&f->f_yb, (size_t)((char*)(&f->elongation + 1) - (char*)&f->f_yb)}};
    Keep_Option_Sides(&f->user_strengths, strengths, 1);
    _Start_Size_Rows();
    const int entry_y = *y;
    const int on = enabled != 0;
    FastenerBlock b = {f, view, x, *y, step, step2, width, on, flags, option_layout, 0, 0, nullptr, *y};
    const int bolt_only = flags & (FASTENER_FORM_BOLT_NO_NUT_SINK | FASTENER_FORM_BOLT_NO_SINK);
    _Build_Lists(f, on, flags);

    _New_Slot(b, 1);
    /* the anchor bolt is a fastener of the 2025 edition: the shorter list
       of 2010 leaves it in the record */
    const int kinds = bolt_only ? 1 : ACTIVE_EDITION == EDITION_2025 ? 5 : 4;
    if (f->kind < 0 || f->kind >= kinds) {
        _Kept_Kind(b, kinds);
    } else if (!bolt_only) {
        _Caption(b, 0, 0, "Verbindungsmittel", FONT_BOLD, b.text);
        Add_List_to_View(view, x + 135, b.y, KIND_LIST, FONT_NORMAL, 14, kinds, &f->kind, b.slot);
        b.y += step;
    }
    /* a kind kept from the file where the page offers bolts only is computed
       as that kind: its own lines show what the check reads of it */
    if (f->kind == FASTENER_ANCHOR) {
        _Anchor_Lines(b);
    } else if (f->kind == FASTENER_RIVET || f->kind == FASTENER_PIN) {
        if (f->kind == FASTENER_RIVET)
            _Rivet_Lines(b);
        else
            _Pin_Lines(b);
        b.y = b.y > entry_y ? b.y : entry_y;
        End_Form(on);
        FASTENER_SUB_FORM_SLOT++;
        *y = b.y;
        return y;
    }
    if (!(flags & FASTENER_FORM_NO_SIZE))
        _Size_Block(b);
    _Strength_Block(b);
    if (f->kind == FASTENER_INJECTION_BOLT) {
        _New_Slot(b, 1);
        _Value(b, {0, 205, 211, 260, 325}, "Festigkeit des Injektionsharzes", "f", "b,resin", &f->f_b_resin, "%6.1f",
               Make_Absolute, "N/mm²");
        b.y += step;
    }
    _Preload_Block(b);
    _Hole_Block(b);
    _Countersink_And_Thread(b);
    /* inputs the edition in force does not offer stay in the record: say
       what is computed instead */
    char notes[FASTENER_NOTE_COUNT][FASTENER_NOTE_SIZE];
    const int n_notes = Fastener_Edition_Notes(f, notes, FASTENER_NOTE_COUNT);
    for (int i = 0; i < n_notes; i++) {
        Add_Caption_to_View(view, x, b.y, notes[i], FONT_SUBSCRIPT, on ? UI_RED : UI_SILVER, 0);
        b.y += step;
    }
    b.y = b.y > entry_y ? b.y : entry_y;
    End_Form(on);
    FASTENER_SUB_FORM_SLOT++;
    *y = b.y;
    return y;
}
