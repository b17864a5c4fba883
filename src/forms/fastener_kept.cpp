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

enum { FASTENER_SLOTS = 200, HOLE_LENGTHS = 200, SPARE_ROWS = 16, SHOWN_CHOICES = 16 };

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

/* What the page showed of a record: its catalogue values are the file's
   until the user chooses another size, class or kind there. Kept per record;
   a record the page did not show (a copy converted back) is compared with
   the last one shown. */
struct ShownChoice {
    const FastenerRecord* owner;
    int kind, size_index, nonstandard_size, grade_index, user_strengths, material_index;
};

/* Everything the fastener blocks of the page keep between its builds and
   for the two conversions. A block's size row is found by its place on the
   page (its sub-form slot); the hole length and the choice shown go with
   the record, as the conversions meet the record without its place. */
struct FastenerPageState {
    int lists_built;                            /* 0: the size rows start again at the next build */
    FastenerSlot slot[FASTENER_SLOTS];          /* the size row of each block, by its slot */
    int spare_row[SPARE_ROWS];                  /* a block beyond the last slot: its row at this build */
    int nearest_row[SPARE_ROWS];                /* user dimensions: the nearest size's row shown */
    int nearest_grade_row[SPARE_ROWS];          /* user strengths: the nearest class's row shown */
    ShownHoleLength hole_length[HOLE_LENGTHS];
    int hole_length_next;                       /* the entry a new record takes (the oldest) */
    ShownChoice shown_choice[SHOWN_CHOICES];
    int shown_choice_last;                      /* the entry last kept; -1 none */
    ShownKind shown_kind;
};

static void _Fastener_Page_State_Init(FastenerPageState* s)
{
    memset(s, 0, sizeof *s);
    s->shown_choice_last = -1;
    s->shown_kind.kind_of_row[0] = -1;
}

static FastenerPageState& _Page(void)
{
    static FastenerPageState PAGE;
    static int ready = 0;
    if (!ready) {
        _Fastener_Page_State_Init(&PAGE);
        ready = 1;
    }
    return PAGE;
}

ShownKind& fastform::_Shown_Kind(void)
{
    return _Page().shown_kind;
}

ShownHoleLength* fastform::_Hole_Length(const FastenerRecord* f, int create)
{
    FastenerPageState& page = _Page();
    for (ShownHoleLength& h : page.hole_length)
        if (h.owner == f)
            return &h;
    if (!create)
        return nullptr;
    ShownHoleLength* h = &page.hole_length[page.hole_length_next];
    page.hole_length_next = (page.hole_length_next + 1) % HOLE_LENGTHS;
    h->owner = f;
    h->length = 0.0;
    return h;
}

int fastform::_Slotted(const FastenerRecord* f)
{
    return f->bore_type >= HOLE_SHORT_SLOT_ACROSS;
}

static ShownChoice _Choice_Of(const FastenerRecord* f)
{
    return {f, f->kind, f->size_index, f->nonstandard_size, f->grade_index, f->user_strengths, f->material_index};
}

static void _Keep_Shown_Choice(const FastenerRecord* f)
{
    FastenerPageState& page = _Page();
    int at = -1;
    for (int i = 0; i < SHOWN_CHOICES && at < 0; i++)
        if (page.shown_choice[i].owner == f)
            at = i;
    if (at < 0)
        at = (page.shown_choice_last + 1) % SHOWN_CHOICES;
    page.shown_choice[at] = _Choice_Of(f);
    page.shown_choice_last = at;
}

static const ShownChoice* _Shown_Choice(const FastenerRecord* f)
{
    const FastenerPageState& page = _Page();
    for (const ShownChoice& c : page.shown_choice)
        if (c.owner == f)
            return &c;
    return page.shown_choice_last >= 0 ? &page.shown_choice[page.shown_choice_last] : nullptr;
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
    for (FastenerSlot& s : _Page().slot)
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
    ShownKind& shown_kind = _Shown_Kind();
    if (shown_kind.owner == f) {
        const int row = shown_kind.shown;
        if (row >= 0 && row < shown_kind.rows && shown_kind.kind_of_row[row] >= 0)
            f->kind = shown_kind.kind_of_row[row];
        shown_kind.owner = nullptr;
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
    _Page().lists_built = 0;
}

void fastform::_Start_Size_Rows(void)
{
    FastenerPageState& page = _Page();
    if (!page.lists_built) {
        memset(page.slot, 0, sizeof page.slot);
        page.lists_built = 1;
    }
}

int* fastform::_Size_Row(const FastenerRecord* f)
{
    FastenerPageState& page = _Page();
    int n = FASTENER_SUB_FORM_SLOT;
    if (f->nonstandard_size) {
        /* user dimensions: the switched-off list shows the size nearest to
           them, the record keeps the size it stores */
        int* shown = &page.nearest_row[(unsigned)n % SPARE_ROWS];
        *shown = _Row_Of_Size(f->nearest_size);
        return shown;
    }
    if (n < 0 || n >= FASTENER_SLOTS) {
        int* spare = &page.spare_row[(unsigned)n % SPARE_ROWS];
        *spare = _Row_Of_Size(f->size_index);
        return spare;
    }
    FastenerSlot* s = &page.slot[n];
    if (!s->has_row || s->owner != f || s->size != f->size_index) {
        s->row = _Row_Of_Size(f->size_index);
        s->has_row = 1;
        s->owner = f;
    }
    return &s->row;
}

int* fastform::_Nearest_Grade_Row(const FastenerRecord* f)
{
    int* shown = &_Page().nearest_grade_row[(unsigned)FASTENER_SUB_FORM_SLOT % SPARE_ROWS];
    *shown = f->nearest_grade;
    return shown;
}

void fastform::_Keep_Size(const FastenerRecord* f)
{
    const int n = FASTENER_SUB_FORM_SLOT;
    FastenerPageState& page = _Page();
    if (n >= 0 && n < FASTENER_SLOTS && page.slot[n].owner == f)
        page.slot[n].size = f->size_index;
}

int* fastform::_Users_Bore_Type(FastenerRecord* f)
{
    return f->entered_held ? &f->entered.bore_type : &f->bore_type;
}

int* fastform::_Users_Two_Mm_Clearance(FastenerRecord* f)
{
    return f->entered_held ? &f->entered.two_mm_clearance : &f->two_mm_clearance;
}
