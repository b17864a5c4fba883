#include "forms/error_notes.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "formkit/uiutil.h"
#include "formkit/views.h"
#include "forms/formconv.h"
#include "stahl_ec3/komponenten/input_errors.h"

/* Rows of one build that carry a note: the note's caption, the row's y
   and the field's x. */
struct ErrorNoteRow {
    ViewItem* note;
    int y;
    int x;
};

/* Note lines of one build: a note wider than its column takes several. */
enum { MAX_NOTE_LINES = 4 * MAX_INPUT_ERRORS };

/* A value whose notes stand under another one's field; a build holds at
   most this many (a profile from the profile data takes 14, a material
   that follows another 11, each material's lines up to 7). */
enum { MAX_NOTED_THROUGH = 192 };

struct NotedThrough {
    const void* value;
    const void* shown;
    const char* name;           /* null: none */
    int refusals_only;
};

static struct {
    int view;
    const char* base;
    size_t size;
    ViewItem* before;           /* the view's last item before the build: what follows is the build's */
    ErrorNoteRow rows[MAX_NOTE_LINES];
    int n_rows;
    NotedThrough through[MAX_NOTED_THROUGH];
    int n_through;
} BUILD = {-1, nullptr, 0, nullptr, {}, 0, {}, 0};

/* The page's notes: the fields' offsets and texts. */
static struct {
    const void* base;           /* the record they were taken for */
    long offset[MAX_INPUT_ERRORS];
    char text[MAX_INPUT_ERRORS][200];
    int condition[MAX_INPUT_ERRORS];    /* a condition not met: purple, as the list's mark */
    int placed[MAX_INPUT_ERRORS];       /* under a field of the page's build since they were taken */
    int n;
} TAKEN = {nullptr, {}, {}, {}, {}, 0};

void Take_Error_Notes(const void* base)
{
    /* the page's forms are built around the results of the record as the
       page shows it: a note that a form built before stands under its
       field stays placed when the same note is taken again */
    struct {
        long offset[MAX_INPUT_ERRORS];
        char text[MAX_INPUT_ERRORS][200];
        int placed[MAX_INPUT_ERRORS];
    } before;
    const int n_before = TAKEN.n;
    memcpy(before.offset, TAKEN.offset, sizeof before.offset);
    memcpy(before.text, TAKEN.text, sizeof before.text);
    memcpy(before.placed, TAKEN.placed, sizeof before.placed);
    const void* base_before = TAKEN.base;
    TAKEN.base = base;
    TAKEN.n = 0;
    long offset;
    const char* text;
    while (TAKEN.n < MAX_INPUT_ERRORS && (text = Input_Error_At(TAKEN.n, &offset)) != nullptr) {
        TAKEN.offset[TAKEN.n] = offset;
        snprintf(TAKEN.text[TAKEN.n], sizeof TAKEN.text[0], "%s", text);
        TAKEN.condition[TAKEN.n] = Input_Note_Is_Condition(offset);
        TAKEN.placed[TAKEN.n] = 0;
        if (base_before == base)
            for (int i = 0; i < n_before; i++)
                if (before.placed[i] && before.offset[i] == offset && strcmp(before.text[i], TAKEN.text[TAKEN.n]) == 0)
                    TAKEN.placed[TAKEN.n] = 1;
        TAKEN.n++;
    }
}

void Begin_Error_Notes_Page(void)
{
    for (int i = 0; i < TAKEN.n; i++)
        TAKEN.placed[i] = 0;
}

/* The k-th note (from 0) of the field at offset: a field may hold several
   conditions. */
static const char* _Taken_Text(long offset, int k, int* condition)
{
    for (int i = 0; i < TAKEN.n; i++)
        if (TAKEN.offset[i] == offset && k-- == 0) {
            *condition = TAKEN.condition[i];
            return TAKEN.text[i];
        }
    return nullptr;
}

int Error_Notes_Not_Placed(long* offsets, const char** texts, int max)
{
    int n = 0;
    for (int i = 0; i < TAKEN.n; i++)
        if (!TAKEN.placed[i]) {
            if (n < max && offsets)
                offsets[n] = TAKEN.offset[i];
            if (n < max && texts)
                texts[n] = TAKEN.text[i];
            n++;
        }
    return n;
}

/* A row's own items stand at its y (a subscript 2 px lower); the next row
   begins at least FORM_PAIR_STEP lower, its boxes and pictures from their
   top a few pixels above their text. */
static const int ROW_OWN_DEPTH = 4;

void Begin_Error_Notes(int view, const void* base, size_t size)
{
    const ViewArea* a = Get_View_Area(view);
    BUILD.view = a && base && base == TAKEN.base ? view : -1;
    BUILD.base = (const char*)base;
    BUILD.size = size;
    BUILD.before = a ? a->last : nullptr;
    BUILD.n_rows = 0;
    BUILD.n_through = 0;
}

void Show_Error_Notes_Through(const void* value, const void* shown, const char* name, int refusals_only)
{
    if (!value || !shown || value == shown || BUILD.n_through >= MAX_NOTED_THROUGH)
        return;
    BUILD.through[BUILD.n_through++] = {value, shown, name, refusals_only};
}

/* The k-th note of the field at value for a build, or null; condition set
   to 1 for a condition not met. */
static const char* _Note_Of(int view, const void* value, int k, int* condition)
{
    if (view < 0 || view != BUILD.view || !value || BUILD.n_rows >= MAX_NOTE_LINES)
        return nullptr;
    const char* p = (const char*)value;
    if (p < BUILD.base || p >= BUILD.base + BUILD.size)
        return nullptr;
    return _Taken_Text((long)(p - BUILD.base), k, condition);
}

/* The page's column of the notes; right 0: none. */
static struct {
    int left, right;
} COLUMN = {0, 0};

void Set_Error_Note_Column(int left, int right)
{
    COLUMN.left = left;
    COLUMN.right = right;
}

/* Where a note of a field at x begins: at the field, or further left so
   that it ends at the column's edge (a note cut by the divider or painted
   over by the other column names no limit). */
static int _Note_X(int x, const char* text)
{
    if (COLUMN.right <= 0)
        return x;
    const int width = Get_Text_Width_In_Font(text, FONT_SUBSCRIPT);
    if (x + width <= COLUMN.right)
        return x;
    return std::max(COLUMN.left, COLUMN.right - width);
}

/* The first line of text that fits in width: up to the last blank before
   the width is reached (a single word wider than it whole). Returns its
   length; *next is where the following line begins. */
static size_t _Line_Fitting(const char* text, int width, const char** next)
{
    const size_t n = strlen(text);
    char line[256];
    size_t cut = 0;
    for (size_t i = 0; i <= n && i < sizeof line; i++) {
        if (i < n && text[i] != ' ')
            continue;
        snprintf(line, sizeof line, "%.*s", (int)i, text);
        if (cut > 0 && Get_Text_Width_In_Font(line, FONT_SUBSCRIPT) > width)
            break;
        cut = i;
        if (i == n)
            break;
    }
    if (cut == 0)
        cut = n;
    *next = text + cut;
    while (**next == ' ')
        (*next)++;
    return cut;
}

static void _Add_Note(int view, int x, int y, const char* text, int condition, const int* activity)
{
    const int colour = activity && !Is_Enabled(*activity) ? UI_SILVER : condition ? UI_PURPLE : UI_RED;
    /* a note wider than the column stands in lines under one another, each
       broken at a blank, all beginning where the widest one ends at the
       column's edge, so that no word is cut by the divider */
    const int column = COLUMN.right - COLUMN.left;
    char lines[8][200];
    int n_lines = 0, widest = 0;
    if (COLUMN.right > 0 && Get_Text_Width_In_Font(text, FONT_SUBSCRIPT) > column) {
        for (const char* p = text; *p && n_lines < 8; n_lines++) {
            const char* next;
            const size_t len = _Line_Fitting(p, column, &next);
            snprintf(lines[n_lines], sizeof lines[0], "%.*s", (int)len, p);
            widest = std::max(widest, Get_Text_Width_In_Font(lines[n_lines], FONT_SUBSCRIPT));
            p = next;
        }
    } else {
        snprintf(lines[0], sizeof lines[0], "%s", text);
        n_lines = 1;
    }
    /* a second field shown at the same place (a sum and the spacing it
       stands for) puts its note under the first one's; a note that stands
       there already (reached by two ways) stands once */
    int below = 1;
    for (int i = 0; i < BUILD.n_rows; i++)
        if (BUILD.rows[i].y == y && BUILD.rows[i].x == x) {
            if (BUILD.rows[i].note && BUILD.rows[i].note->text && strcmp(BUILD.rows[i].note->text, lines[0]) == 0)
                return;
            below++;
        }
    const int x_note = n_lines > 1 ? std::max(COLUMN.left, std::min(x, COLUMN.right - widest)) : _Note_X(x, text);
    const ViewArea* a = Get_View_Area(view);
    for (int k = 0; k < n_lines && BUILD.n_rows < MAX_NOTE_LINES; k++) {
        Add_Caption_to_View(view, x_note, y + (below + k) * FORM_NOTE_STEP, lines[k], FONT_SUBSCRIPT, colour, 0);
        BUILD.rows[BUILD.n_rows++] = {a ? a->last : nullptr, y, x};
    }
}

/* The notes of the value, after "<name>: " where a name is given. */
static void _Add_Named_Note(int view, int x, int y, const void* value, const int* activity, const char* name,
                            int refusals_only)
{
    int condition = 0;
    const char* text;
    for (int k = 0; (text = _Note_Of(view, value, k, &condition)) != nullptr; k++) {
        if (condition && refusals_only)
            continue;
        TAKEN.placed[(text - TAKEN.text[0]) / sizeof TAKEN.text[0]] = 1;     /* text is a row of TAKEN.text */
        if (!name) {
            _Add_Note(view, x, y, text, condition, activity);
            continue;
        }
        char named[256];
        snprintf(named, sizeof named, "%s: %s", name, text);
        _Add_Note(view, x, y, named, condition, activity);
    }
}

/* The notes of the values shown through the field of shown, and of those
   shown through theirs; depth bounds a chain that closes on itself. */
static void _Add_Notes_Through(int view, int x, int y, const void* shown, const int* activity, int refusals_only,
                               int depth)
{
    if (depth > 4)
        return;
    for (int i = 0; i < BUILD.n_through; i++) {
        const NotedThrough& t = BUILD.through[i];
        if (t.shown != shown)
            continue;
        const int refusals = refusals_only || t.refusals_only;
        _Add_Named_Note(view, x, y, t.value, activity, t.name, refusals);
        _Add_Notes_Through(view, x, y, t.value, activity, refusals, depth + 1);
    }
}

void Add_Error_Note(int view, int x, int y, const void* value, const int* activity)
{
    _Add_Named_Note(view, x, y, value, activity, nullptr, 0);
    _Add_Notes_Through(view, x, y, value, activity, 0, 0);
}

void Add_Hidden_Error_Note(int view, int x, int y, const void* value, const int* activity, const char* name)
{
    _Add_Named_Note(view, x, y, value, activity, name ? name : "", 0);
    _Add_Notes_Through(view, x, y, value, activity, 0, 0);
}

/* The note lines under the row at y: the most notes of one field place. */
static int _Note_Lines(int y)
{
    int most = 0;
    for (int i = 0; i < BUILD.n_rows; i++) {
        if (BUILD.rows[i].y != y)
            continue;
        int here = 0;
        for (int k = 0; k < BUILD.n_rows; k++)
            if (BUILD.rows[k].y == y && BUILD.rows[k].x == BUILD.rows[i].x)
                here++;
        most = std::max(most, here);
    }
    return most;
}

/* The kinds whose y2 is a y of the content (a bottom edge, a line's end). */
static int _Y2_Is_A_Place(int kind)
{
    switch (kind) {
    case VIEW_LINE:
    case VIEW_BITMAP:
    case VIEW_MEMORY_BITMAP:
    case VIEW_IMAGE:
    case VIEW_CUSTOM_AREA:
    case VIEW_FRAME:
    case VIEW_BUTTON_AREA:
    case VIEW_BITMAP_BUTTON:
    case VIEW_TEXT_BOX:
        return 1;
    default:
        return 0;
    }
}

/* 1 when the item is the note of a row at y. */
static int _Is_Note_Of_Row(const ViewItem* it, int y)
{
    for (int i = 0; i < BUILD.n_rows; i++)
        if (BUILD.rows[i].note == it && BUILD.rows[i].y == y)
            return 1;
    return 0;
}

/* How far below the row at y its label's second line stands (0: none):
   a label that goes on in small type under the row ("Abstand" / "der
   Schraubenreihe vom Zugrand ...") belongs to it, so that the row's notes
   stand under both lines and never between them. */
static int _Label_Depth(const ViewArea* a, int y)
{
    int depth = 0;
    for (const ViewItem* it = BUILD.before ? BUILD.before->next : a->first; it; it = it->next)
        if (it->kind == VIEW_CAPTION && it->font == FONT_SUBSCRIPT && it->y > y + ROW_OWN_DEPTH &&
            it->y < y + FORM_NOTE_STEP && !_Is_Note_Of_Row(it, y))
            depth = std::max(depth, it->y - y);
    return depth;
}

/* Moves the build's items below the row at y down by step; an item that
   reaches from above the row to below it grows by step. The row's notes
   move down by its label's second line, and what follows by as much
   more, so that the next row's field stands clear of the notes. Returns
   the step taken. */
static int _Move_Below(ViewArea* a, int y, int step)
{
    const int label = _Label_Depth(a, y);
    step += label;
    const int below = y + std::max(ROW_OWN_DEPTH, label);
    for (ViewItem* it = BUILD.before ? BUILD.before->next : a->first; it; it = it->next) {
        if (_Is_Note_Of_Row(it, y)) {
            it->y += label;
            continue;
        }
        const int y2_place = _Y2_Is_A_Place(it->kind);
        if (it->y > below) {
            it->y += step;
            if (y2_place)
                it->y2 += step;
        } else if (y2_place && it->y2 > below) {
            it->y2 += step;
        }
    }
    return step;
}

int End_Error_Notes(int view)
{
    ViewArea* a = view == BUILD.view ? Get_View_Area(view) : nullptr;
    int added = 0;
    if (a) {
        /* the rows from the lowest up, so that each row's y is still the
           one it was built at; notes side by side on one row take one
           step, notes under one another one step each */
        int ys[MAX_NOTE_LINES];
        int n = 0;
        for (int i = 0; i < BUILD.n_rows; i++) {
            int k = 0;
            while (k < n && ys[k] != BUILD.rows[i].y)
                k++;
            if (k == n)
                ys[n++] = BUILD.rows[i].y;
        }
        std::sort(ys, ys + n, [](int l, int r) { return l > r; });
        for (int k = 0; k < n; k++) {
            added += _Move_Below(a, ys[k], FORM_NOTE_STEP * _Note_Lines(ys[k]));
        }
    }
    BUILD.view = -1;
    BUILD.base = nullptr;
    BUILD.n_rows = 0;
    BUILD.n_through = 0;
    return added;
}
