/* What the fastener block keeps between page builds and for the two
   conversions: the size row of each block, the hole length shown for a
   slotted hole, a kind the page does not offer, and the size, class and
   kind the page showed, whose catalogue values stay as the file has them
   until the user chooses another. */
#include "forms/fastener_form_internal.h"

#include <cstring>

#include "forms/compforms.h"
#include "forms/fastener_form.h"

using namespace fastform;

enum { FASTENER_SLOTS = 200, HOLE_LENGTHS = 200 };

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

static ShownHoleLength HOLE_LENGTH[HOLE_LENGTHS];
static int HOLE_LENGTH_NEXT = 0;

ShownKind fastform::SHOWN_KIND = {nullptr, 0, {-1}, 0};

ShownHoleLength* fastform::_Hole_Length(const FastenerRecord* f, int create)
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

int fastform::_Slotted(const FastenerRecord* f)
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

void fastform::_Start_Size_Rows(void)
{
    if (!LISTS_BUILT) {
        memset(FASTENER_SLOT, 0, sizeof FASTENER_SLOT);
        LISTS_BUILT = 1;
    }
}

int* fastform::_Size_Row(const FastenerRecord* f)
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

void fastform::_Keep_Size(const FastenerRecord* f)
{
    const int n = FASTENER_SUB_FORM_SLOT;
    if (n >= 0 && n < FASTENER_SLOTS && FASTENER_SLOT[n].owner == f)
        FASTENER_SLOT[n].size = f->size_index;
}

int* fastform::_Users_Bore_Type(FastenerRecord* f)
{
    return f->entered_held ? &f->entered.bore_type : &f->bore_type;
}

int* fastform::_Users_Two_Mm_Clearance(FastenerRecord* f)
{
    return f->entered_held ? &f->entered.two_mm_clearance : &f->two_mm_clearance;
}
