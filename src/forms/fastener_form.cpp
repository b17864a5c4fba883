/* The fastener block of the component forms and its conversions. Sizes in
   mm, areas in cm² and preload in kN on the page. */
#include "forms/fastener_form.h"

#include <cstdio>
#include <cstring>

#include "base/edition.h"
#include "forms/compforms.h"
#include "forms/error_notes.h"
#include "forms/formconv.h"
#include "forms/material_forms.h"
#include "forms/option_sides.h"
#include "nad/nad.h"
#include "platform/print_symbols.h"
#include "platform/vodudiredu.h"
#include "stahl_ec3/enddlg.h"
#include "stahl_ec3/verdict.h"

enum { FASTENER_SLOTS = 200, HOLE_LENGTHS = 200, KIND_COUNT = 5 };

/* The size list in order of diameter: its rows and the catalogue indices. */
static const int SIZE_OF_ROW[BOLT_SIZE_COUNT] = {SIZE_M5,  SIZE_M6,  SIZE_M8,  SIZE_M10, SIZE_M12,
                                                 SIZE_M14, SIZE_M16, SIZE_M18, SIZE_M20, SIZE_M22,
                                                 SIZE_M24, SIZE_M27, SIZE_M30, SIZE_M36};

static int _Row_Of_Size(int size)
{
    for (int r = 0; r < BOLT_SIZE_COUNT; r++)
        if (SIZE_OF_ROW[r] == size)
            return r;
    return 0;
}

/* The size row a fastener block keeps between page builds, the record it
   was taken for and the size the last build gave that record: a record
   that holds another size since (read from a file, a page opened anew in
   the same place) starts from its own size. */
struct FastenerSlot {
    int has_row;
    int row;
    const FastenerRecord* owner;
    int size;
};

static int LISTS_BUILT = 0;
static FastenerSlot FASTENER_SLOT[FASTENER_SLOTS];
static int SPARE_ROW[16];

/* The hole length shown for a slotted hole (slot length beyond d plus d),
   kept per record between the two conversions. */
struct ShownHoleLength {
    const FastenerRecord* owner;
    double length;
};
static ShownHoleLength HOLE_LENGTH[HOLE_LENGTHS];
static int HOLE_LENGTH_NEXT = 0;

/* A kind the page does not offer (another kind where only bolts are, the
   anchor bolt in the 2010 list) is shown red on a list of its own; the
   user's choice there replaces the record's kind on the way back, never
   the building of the page. */
struct ShownKind {
    const FastenerRecord* owner;
    int shown;                  /* the row chosen on the list */
    int kind_of_row[KIND_COUNT + 1];    /* the kind each row stands for; -1 the kept one */
    int rows;
};
static ShownKind SHOWN_KIND = {nullptr, 0, {-1}, 0};

static char GRADE_TEXT[BOLT_GRADE_COUNT][5];
static char SIZE_TEXT[BOLT_SIZE_COUNT][5];
static ListEntry GRADE_LIST[BOLT_GRADE_COUNT];
static ListEntry SIZE_LIST[BOLT_SIZE_COUNT];
static ListEntry KIND_LIST[KIND_COUNT];
static ListEntry RIVET_LIST[3];
static ListEntry PIN_LIST[3];
static ListEntry ANCHOR_LIST[4];

static const char* const KIND_TEXT[KIND_COUNT] = {"Schraube", "Niet", "Injektionsschraube", "Bolzen",
                                                  "Ankerschraube"};

/* The entry of the record's shown hole length; a new one (the oldest
   replaced when all are taken) with create. */
static ShownHoleLength* _Hole_Length(const FastenerRecord* f, int create)
{
    for (ShownHoleLength& h : HOLE_LENGTH)
        if (h.owner == f)
            return &h;
    if (!create)
        return nullptr;
    ShownHoleLength* h = &HOLE_LENGTH[HOLE_LENGTH_NEXT];
    HOLE_LENGTH_NEXT = (HOLE_LENGTH_NEXT + 1) % HOLE_LENGTHS;
    h->owner = f;
    h->length = 0.0;
    return h;
}

static int _Slotted(const FastenerRecord* f)
{
    return f->bore_type >= HOLE_SHORT_SLOT_ACROSS;
}

/* What the page showed of a record: its catalogue values are the file's
   until the user chooses another size, class or kind there. Kept per record;
   a record the page did not show (a copy converted back) is compared with
   the last one shown. */
struct ShownChoice {
    const FastenerRecord* owner;
    int kind, size_index, nonstandard_size, grade_index, user_strengths, material_index;
};
enum { SHOWN_CHOICES = 16 };
static ShownChoice SHOWN_CHOICE[SHOWN_CHOICES];
static int SHOWN_CHOICE_LAST = -1;

static ShownChoice _Choice_Of(const FastenerRecord* f)
{
    return {f, f->kind, f->size_index, f->nonstandard_size, f->grade_index, f->user_strengths, f->material_index};
}

static void _Keep_Shown_Choice(const FastenerRecord* f)
{
    int at = -1;
    for (int i = 0; i < SHOWN_CHOICES && at < 0; i++)
        if (SHOWN_CHOICE[i].owner == f)
            at = i;
    if (at < 0)
        at = (SHOWN_CHOICE_LAST + 1) % SHOWN_CHOICES;
    SHOWN_CHOICE[at] = _Choice_Of(f);
    SHOWN_CHOICE_LAST = at;
}

static const ShownChoice* _Shown_Choice(const FastenerRecord* f)
{
    for (const ShownChoice& c : SHOWN_CHOICE)
        if (c.owner == f)
            return &c;
    return SHOWN_CHOICE_LAST >= 0 ? &SHOWN_CHOICE[SHOWN_CHOICE_LAST] : nullptr;
}

void Fastener_Record_To_Form(FastenerRecord* f)
{
    if (!f)
        return;
    f->A *= 0.01;
    f->A_s *= 0.01;
    f->preload_given *= 0.001;
    if (_Slotted(f))
        _Hole_Length(f, 1)->length = f->bore_extra + f->d;
    _Keep_Shown_Choice(f);
}

/* What the page takes from the derivation: the values that follow from the
   catalogue size and grade while they are chosen (the file stores them for
   the page), the nearest size and grade of user values, and the inputs an
   edition replaces together with the user's values of them (written back to
   the file by its writer). A clamp of a typed value, an option the others
   exclude and a switch the fastener cannot take stay as typed: the check
   computes with a derived copy and says what it takes. */
static void _Take_Derived(FastenerRecord* f, const FastenerRecord* used)
{
    /* the catalogue values of a size and class the page showed stay as the
       file has them; a choice made on the page brings its own */
    const ShownChoice* shown = _Shown_Choice(f);
    const int size_kept = shown && shown->kind == f->kind && shown->size_index == f->size_index &&
                          shown->nonstandard_size == f->nonstandard_size;
    const int strength_kept = shown && shown->kind == f->kind && shown->grade_index == f->grade_index &&
                              shown->user_strengths == f->user_strengths &&
                              shown->material_index == f->material_index;
    f->kind = used->kind;
    f->bore_type = used->bore_type;
    f->two_mm_clearance = used->two_mm_clearance;
    f->countersunk = used->countersunk;
    f->t_ms = used->t_ms;
    f->bore_extra = used->bore_extra;
    f->entered_held = used->entered_held;
    f->entered = used->entered;
    f->derived = used->derived;
    f->nearest_grade = used->nearest_grade;
    f->nearest_size = used->nearest_size;
    f->preloaded = used->preloaded;
    /* the washers stay as stored: a catalogue size derives them for every
       computation and sketch, a user size has them chosen on the page */
    /* with user dimensions the size stays as stored; the page shows the
       nearest one */
    if (!f->nonstandard_size && !size_kept) {
        f->d = used->d;
        f->clearance = used->clearance;
        f->A = used->A;
        f->A_s = used->A_s;
        f->s = used->s;
        f->e = used->e;
        f->washer_t = used->washer_t;
        f->washer_d = used->washer_d;
        f->head_k = used->head_k;
        f->nut_m = used->nut_m;
    }
    /* with user strengths the class stays as stored; the page shows the
       nearest one */
    if (!f->user_strengths && !strength_kept) {
        f->f_yb = used->f_yb;
        f->f_ub = used->f_ub;
        f->elongation = used->elongation;
    }
    if (!strength_kept)
        f->material = used->material;
}

/* The size the user chose on the list of the record's block; a record that
   holds another size than at the build (read anew) keeps its own. */
static void _Take_Chosen_Size(FastenerRecord* f)
{
    if (f->nonstandard_size)
        return;                         /* the list shows the nearest size */
    for (FastenerSlot& s : FASTENER_SLOT)
        if (s.has_row && s.owner == f && s.size == f->size_index && s.row >= 0 && s.row < BOLT_SIZE_COUNT) {
            f->size_index = SIZE_OF_ROW[s.row];
            s.size = f->size_index;
            return;
        }
}

int Fastener_Form_To_Record(FastenerRecord* f)
{
    if (!f)
        return 0;
    if (SHOWN_KIND.owner == f) {
        const int row = SHOWN_KIND.shown;
        if (row >= 0 && row < SHOWN_KIND.rows && SHOWN_KIND.kind_of_row[row] >= 0)
            f->kind = SHOWN_KIND.kind_of_row[row];
        SHOWN_KIND.owner = nullptr;
    }
    f->A *= 100.0;
    f->A_s *= 100.0;
    f->preload_given *= 1000.0;
    const ShownHoleLength* h = _Hole_Length(f, 0);
    if (_Slotted(f) && h)
        f->bore_extra = h->length - f->d;
    _Take_Chosen_Size(f);
    FastenerRecord used;
    Copy_Fastener_Record(f, &used);
    const int result = Derive_Fastener_Record(&used, nullptr, 0);
    _Take_Derived(f, &used);
    return result;
}

void Reset_Fastener_Sub_Form(void)
{
    LISTS_BUILT = 0;
}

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

static int _Grade_Colour(const FastenerRecord* f, int grade, int flags)
{
    if (flags & FASTENER_FORM_HV)
        return grade == GRADE_8_8 || grade == GRADE_10_9 ? UI_BLACK : UI_GREY;
    switch (f->kind) {
    case FASTENER_ANCHOR:
        return grade <= GRADE_8_8 ? UI_BLACK : UI_GREY;
    case FASTENER_INJECTION_BOLT:
        return grade == GRADE_8_8 || grade == GRADE_10_9 ? UI_BLACK : UI_GREY;
    default:
        break;
    }
    if (Is_Stainless_Bolt_Grade(grade))
        return UI_BROWN;
    /* the German rules admit no 4.8, 5.8 and 6.8 */
    const NadEc3Params* nad = Get_NAD_EC3_Params();
    if (nad && nad->na_de_flag && (grade == GRADE_4_8 || grade == GRADE_5_8 || grade == GRADE_6_8))
        return UI_GREY;
    return UI_BLACK;
}

static void _Build_Lists(const FastenerRecord* f, int on, int flags)
{
    for (int g = 0; g < BOLT_GRADE_COUNT; g++) {
        snprintf(GRADE_TEXT[g], sizeof GRADE_TEXT[g], "%s", Get_Bolt_Grade_Name(g));
        GRADE_LIST[g] = {on ? _Grade_Colour(f, g, flags) : UI_SILVER, GRADE_TEXT[g]};
    }
    for (int r = 0; r < BOLT_SIZE_COUNT; r++) {
        const int size = SIZE_OF_ROW[r];
        snprintf(SIZE_TEXT[r], sizeof SIZE_TEXT[r], "%s", Get_Bolt_Size_Name(size));
        const int rare = size == SIZE_M14 || size == SIZE_M18 || size == SIZE_M22;
        SIZE_LIST[r] = {!on ? UI_SILVER : rare ? UI_GREY : UI_BLACK, SIZE_TEXT[r]};
    }
    const int colour = Form_Text_Colour(on);
    for (int k = 0; k < KIND_COUNT; k++)
        KIND_LIST[k] = {colour, KIND_TEXT[k]};
    for (int i = 0; i < 2; i++) {
        RIVET_LIST[i] = {colour, Get_Rivet_Steel_Name(i)};
        PIN_LIST[i] = {colour, Get_Pin_Material_Name(i)};
        ANCHOR_LIST[i] = {colour, Get_Rebar_Grade_Name(i)};
    }
    RIVET_LIST[2] = PIN_LIST[2] = ANCHOR_LIST[2] = {colour, "Stahlsorte"};
    ANCHOR_LIST[3] = {colour, "Schraubenfestigkeit"};
}

/* The size row of the block being built; a slot that another record
   occupies now starts again from that record's size. Beyond the last slot
   the row comes from the record at every build. */
static int* _Size_Row(const FastenerRecord* f)
{
    int n = FASTENER_SUB_FORM_SLOT;
    if (f->nonstandard_size) {
        /* user dimensions: the switched-off list shows the size nearest to
           them, the record keeps the size it stores */
        static int NEAREST_ROW[16];
        int* shown = &NEAREST_ROW[(unsigned)n % 16u];
        *shown = _Row_Of_Size(f->nearest_size);
        return shown;
    }
    if (n < 0 || n >= FASTENER_SLOTS) {
        int* spare = &SPARE_ROW[(unsigned)n % 16u];
        *spare = _Row_Of_Size(f->size_index);
        return spare;
    }
    FastenerSlot* s = &FASTENER_SLOT[n];
    if (!s->has_row || s->owner != f || s->size != f->size_index) {
        s->row = _Row_Of_Size(f->size_index);
        s->has_row = 1;
        s->owner = f;
    }
    return &s->row;
}

/* The record's size at the build, for the next build of its slot. */
static void _Keep_Size(const FastenerRecord* f)
{
    const int n = FASTENER_SUB_FORM_SLOT;
    if (n >= 0 && n < FASTENER_SLOTS && FASTENER_SLOT[n].owner == f)
        FASTENER_SLOT[n].size = f->size_index;
}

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
   differ from to be shown). */
static void _Kept_Switch(FastenerBlock& b, const char* caption, int* flag, int offered_value = 0)
{
    if (*flag == offered_value)
        return;
    const int red = _Kept_Colour(b);
    Add_Check_Box_to_View(b.view, b.x + 20, b.y, caption, FONT_NORMAL, red, flag, b.slot);
    Add_Caption_to_View(b.view, b.x + 225, b.y + 2, "hier nicht vorgesehen", FONT_SUBSCRIPT, red, 0);
    Add_Error_Note(b.view, b.x + 20, b.y, flag, b.slot);
    b.y += b.step;
}

/* The user's value of an input the edition may replace: after a way back
   the record holds the derived value, and the file the user's. */
static int* _Users_Bore_Type(FastenerRecord* f)
{
    return f->entered_held ? &f->entered.bore_type : &f->bore_type;
}

static int* _Users_Two_Mm_Clearance(FastenerRecord* f)
{
    return f->entered_held ? &f->entered.two_mm_clearance : &f->two_mm_clearance;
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

static int _Hv_Capable(const FastenerRecord* f)
{
    return f->user_strengths ? f->f_ub > 700.1 : f->grade_index == GRADE_8_8 || f->grade_index == GRADE_10_9;
}

/* Anchor bolts: threaded rod or anchor plate. */
static void _Anchor_Lines(FastenerBlock& b)
{
    FastenerRecord* f = b.f;
    _Caption(b, 0, 0, "Verankerung mit", FONT_NORMAL, b.text);
    Add_Option_Button_to_View(b.view, b.x + 135, b.y, "Gewindestange/Rippenstahl", FONT_NORMAL, b.text, 0,
                              &f->anchor_plate, b.slot);
    if (f->anchor_plate == 0)
        Add_Check_Box_to_View(b.view, b.x + 335, b.y, "mit Eignungsprüfungen", FONT_NORMAL, b.text, &f->anchor_tests,
                              b.slot);
    b.y += b.step2;
    Add_Option_Button_to_View(b.view, b.x + 135, b.y, "Ankerplatte/Kopfbolzen", FONT_NORMAL, b.text, 1,
                              &f->anchor_plate, b.slot);
    if (f->anchor_plate == 1) {
        _Value(b, {285, 365, 373, 390, 455}, "Durchmesser", "d", "h", &f->d_h, "%6.1f", Clamp_Non_Negative, "mm");
        b.y += b.step;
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
    Add_Check_Box_to_View(b.view, b.x + 20, b.y, "Bolzen austauschbar", FONT_NORMAL, b.text, &f->replaceable_pin,
                          b.slot);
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
    Add_Check_Box_to_View(b.view, b.x + 225, b.y, "Vorgabe", FONT_NORMAL, b.text, &f->nonstandard_size, b.slot);
    const int two_mm_offered = ACTIVE_EDITION == EDITION_2025 && !f->nonstandard_size && f->kind == FASTENER_BOLT &&
                               !f->fit_bolt && !f->threaded_hole && f->bore_type == HOLE_NORMAL &&
                               (f->size_index == SIZE_M12 || f->size_index == SIZE_M14);
    if (two_mm_offered)
        Add_Check_Box_to_View(b.view, b.x + 305, b.y, "Lochspiel 2 mm", FONT_NORMAL, b.text, &f->two_mm_clearance,
                              b.slot);
    if (f->nonstandard_size)
        _User_Dimensions(b);
    b.y += b.step;
    /* the 2010 edition's note says that it computes without it */
    if (ACTIVE_EDITION == EDITION_2025 && !two_mm_offered)
        _Kept_Switch(b, "Lochspiel 2 mm", _Users_Two_Mm_Clearance(f));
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
    static int NEAREST_SHOWN[16];
    int* grade = &f->grade_index;
    if (f->user_strengths) {
        grade = &NEAREST_SHOWN[(unsigned)FASTENER_SUB_FORM_SLOT % 16u];
        *grade = f->nearest_grade;
    }
    Add_List_to_View(b.view, b.x + 135, b.y, GRADE_LIST, FONT_NORMAL, 3, grades, grade, list_slot);
    Add_Error_Note(b.view, b.x + 135, b.y, &f->grade_index, b.slot);
    _New_Slot(b, 1);
    Add_Check_Box_to_View(b.view, b.x + 225, b.y, "Vorgabe", FONT_NORMAL, b.text, &f->user_strengths, b.slot);
    /* an HV set takes 8.8 or 10.9: another class from the file stays red */
    const int kept_grade = !f->user_strengths && (b.flags & FASTENER_FORM_HV) && f->grade_index != GRADE_8_8 &&
                           f->grade_index != GRADE_10_9;
    if (kept_grade)
        _Caption(b, 295, 2, "hier nicht vorgesehen", FONT_SUBSCRIPT, _Kept_Colour(b));
    else if (Is_Stainless_Bolt_Grade(_Grade_Shown(f)))
        _Caption(b, 295, 0, "Edelstahl", FONT_SUBSCRIPT, UI_BROWN);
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
    if ((b.flags & FASTENER_FORM_HV) && (f->f_yb < 540.1 || f->f_ub < 700.1)) {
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
        const int hv = _Hv_Capable(f) || (!f->user_strengths && f->grade_index == GRADE_A80);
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
    } else if (!(f->user_strengths ? f->f_ub == 700.1 : f->grade_index == GRADE_A80)) {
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
                _Kept_Switch(b, "große Schlüsselweite", &f->hv_set);
            else
                _Preload_Notes(b, second_x, FORM_NOTE_STEP);
        } else if (b.flags & FASTENER_FORM_HV) {
            if (!f->hv_set)
                _Kept_Switch(b, "große Schlüsselweite", &f->hv_set, 1);
            else
                _Preload_Notes(b, second_x, 0);
        } else if (b.layout == 0) {
            /* the older layout: the note on the strength line */
            if (f->hv_set && _Hv_Capable(f))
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
            _Kept_Switch(b, "Passschraube", &f->fit_bolt);
        }
    } else {
        _Kept_Switch(b, "Passschraube", &f->fit_bolt);
    }
    const int hv_strength = f->user_strengths ? f->f_ub > 700.1 : f->grade_index == GRADE_8_8 || f->grade_index == GRADE_10_9;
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
        _Kept_Switch(b, "gleitfeste Verbindung", &f->slip_resistant);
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

/* A hole type the page does not show for this fastener or page: red and
   kept until the user clears it. */
static void _Kept_Hole(FastenerBlock& b)
{
    int* bore_type = _Users_Bore_Type(b.f);
    if (*bore_type == HOLE_NORMAL)
        return;
    _New_Slot(b, 1);
    _Kept_Switch(b, _Hole_Caption(b.f, *bore_type), bore_type);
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
    b.y += 5;
}

/* A tapped hole the page does not offer (a stainless class, a bolt-only
   page): red and kept, as the derivation computes it. */
static void _Kept_Tapped_Hole(FastenerBlock& b)
{
    if (!b.f->threaded_hole || b.f->kind == FASTENER_ANCHOR)
        return;
    _New_Slot(b, 1);
    _Kept_Switch(b, "Bohrloch mit Gewinde", &b.f->threaded_hole);
}

static void _Countersink_And_Thread(FastenerBlock& b)
{
    FastenerRecord* f = b.f;
    const int bolt = f->kind == FASTENER_BOLT || f->kind == FASTENER_INJECTION_BOLT;
    const int stainless = Is_Stainless_Bolt_Grade(_Grade_Shown(f));
    if (!bolt && f->kind != FASTENER_ANCHOR)
        return;
    if (bolt && ACTIVE_EDITION == EDITION_2010 && stainless) {
        /* the edition's note says that the countersink is computed without */
        _Kept_Tapped_Hole(b);
        return;
    }
    if (bolt && f->hv_set && f->countersunk && !(b.flags & FASTENER_FORM_BOLT_NO_SINK)) {
        /* the large wrench size hides the countersink, which the derivation
           takes before the preload: red until the user clears it or goes
           back to the normal wrench size */
        _New_Slot(b, 1);
        _Kept_Switch(b, "Senkschraube", &f->countersunk);
    } else if (bolt && !f->hv_set && !(b.flags & FASTENER_FORM_BOLT_NO_SINK)) {
        _New_Slot(b, _Grade_Shown(f) <= GRADE_10_9);
        Add_Check_Box_to_View(b.view, b.x + 20, b.y, "Senkschraube", FONT_NORMAL, b.text, &f->countersunk, b.slot);
        if (f->countersunk) {
            const int y2010 = ACTIVE_EDITION == EDITION_2010;
            const int c0 = y2010 ? -35 : 10;
            _Value(b, {0, c0 + 145, c0 + 151, c0 + 180, c0 + (y2010 ? 235 : 245)}, nullptr, "t", "k,s", &f->t_ks,
                   y2010 ? "%5.1f" : "%6.1f", Clamp_Non_Negative, "mm");
            _Caption(b, c0 + 145, FORM_NOTE_STEP, "Senkung des Kopfes", FONT_SUBSCRIPT, UI_BROWN);
            if (y2010 && !(b.flags & FASTENER_FORM_BOLT_NO_NUT_SINK) && !f->threaded_hole) {
                _Value(b, {0, c0 + 265, c0 + 271, c0 + 300, c0 + 355}, nullptr, "t", "m,s", &f->t_ms, "%5.1f",
                       Clamp_Non_Negative, "mm");
                _Caption(b, c0 + 265, FORM_NOTE_STEP, "Senkung der Mutter", FONT_SUBSCRIPT, UI_BROWN);
            } else if (y2010 && f->t_ms > 0.001) {
                /* a nut countersink the page does not offer here stays red */
                _Value(b, {0, c0 + 265, c0 + 271, c0 + 300, c0 + 355}, nullptr, "t", "m,s", &f->t_ms, "%5.1f",
                       Clamp_Non_Negative, "mm");
                _Caption(b, c0 + 265, FORM_NOTE_STEP, "hier nicht vorgesehen", FONT_SUBSCRIPT, _Kept_Colour(b));
            }
            b.y += FORM_NOTE_STEP;
        }
        b.y += b.step;
    } else if (bolt && (b.flags & FASTENER_FORM_BOLT_NO_SINK)) {
        _New_Slot(b, 1);
        _Kept_Switch(b, "Senkschraube", &f->countersunk);
    }
    if (stainless) {
        _Kept_Tapped_Hole(b);
        return;
    }
    if (b.flags & (FASTENER_FORM_BOLT_NO_NUT_SINK | FASTENER_FORM_BOLT_NO_SINK)) {
        _New_Slot(b, 1);
        _Kept_Switch(b, "Bohrloch mit Gewinde", &f->threaded_hole);
        return;
    }
    _New_Slot(b, !f->fit_bolt);
    const int anchor = f->kind == FASTENER_ANCHOR;
    if (anchor)
        _Caption(b, 0, 0, "Einbindetiefe", FONT_NORMAL, b.text);
    else
        Add_Check_Box_to_View(b.view, b.x + 20, b.y, "Bohrloch mit Gewinde", FONT_NORMAL, b.text, &f->threaded_hole,
                              b.slot);
    if (f->threaded_hole) {
        const int c1 = anchor ? -15 : 10;
        _Value(b, {0, c1 + 145, c1 + 153, c1 + 180, c1 + 245}, nullptr, G_DELTA "e", nullptr, &f->thread_length,
               "%6.1f", Clamp_Non_Negative, "mm");
        if (!anchor)
            _Caption(b, c1 + 145, FORM_NOTE_STEP, "Einschraubtiefe", FONT_SUBSCRIPT, UI_BROWN);
    }
    b.y += b.step;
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
    if (SHOWN_KIND.owner != f) {
        SHOWN_KIND.owner = f;
        SHOWN_KIND.shown = 0;
    }
    OFFERED[0] = {red, KEPT_TEXT};
    SHOWN_KIND.kind_of_row[0] = -1;
    for (int k = 0; k < kinds; k++) {
        OFFERED[k + 1] = {b.text, KIND_TEXT[k]};
        SHOWN_KIND.kind_of_row[k + 1] = k;
    }
    SHOWN_KIND.rows = kinds + 1;
    _Caption(b, 0, 0, "Verbindungsmittel", FONT_BOLD, red);
    const int list_x = b.x + 135, list_chars = 14;
    Add_List_to_View(b.view, list_x, b.y, OFFERED, FONT_NORMAL, list_chars, kinds + 1, &SHOWN_KIND.shown, b.slot);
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
    if (!LISTS_BUILT) {
        memset(FASTENER_SLOT, 0, sizeof FASTENER_SLOT);
        LISTS_BUILT = 1;
    }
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
    if (!bolt_only) {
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
