/* The dialog engine: plain dialogs, register dialogs with tabs and the
   simple register dialog, with the field registries they convert back. */
#include "formkit/dialog.h"

#include <cstring>
#include <vector>

#include "formkit/form_internal.h"
#include "formkit/formelem.h"
#include "formkit/hover.h"
#include "formkit/rowtable.h"
#include "formkit/uitext.h"
#include "formkit/views.h"
#include "platform/vodudiredu.h"
#include "stahl_ec3/textout.h"

/* ---- Field registries: shared by the levels, each level owning the
   entries it added last ---- */

struct IntField {
    // The int is edited through a double: forms get the address of working, and the rounded value
    // reaches the int on a repeated registration, a confirmation or the closing.
    int* target;
    double working;
};
// A double that is shown in another unit. The variable itself holds the scaled value while the
// entry exists, so an entry may leave the table only after the value was converted back.
struct FactorField {
    double* target;
    double factor;
    int view;                        /* the view of the field's page */
    double stored, shown;            /* the value before and after the scaling */
};
// The range of a double, looked up by its address when Clamp_Limited_Field is called; registering
// alone does not change the value.
struct LimitField {
    double* target;
    double minimum, maximum;
    int view;
};

// The entries of all levels lie one after another in level order, without gaps. Where a level
// starts follows solely from the counts below, so a count and its table must be changed together.
static IntField INT_FIELDS[DIALOG_REGISTRY_SIZE];
static FactorField FACTOR_FIELDS[DIALOG_REGISTRY_SIZE];
static LimitField LIMIT_FIELDS[DIALOG_REGISTRY_SIZE];
/* Entries per level (0: outside any dialog). */
static int INT_COUNT[MAX_DIALOG_LEVELS + 1];
static int FACTOR_COUNT[MAX_DIALOG_LEVELS + 1];
static int LIMIT_COUNT[MAX_DIALOG_LEVELS + 1];

// The running level, 0 outside any dialog. New registrations go to this level.
static int DEPTH = 0;
// Set to 0 while Confirm_All_Dialogs runs, so that a Confirm_Dialog_Level called from a validation
// leaves the int entries in place.
static int DROP_ON_CLOSE = 1;

// The cast cuts towards zero, so the half is added away from zero: 2.5 gives 3 and -2.5 gives -3.
static int _Round_Half_Away(double x) { return (int)(x < 0 ? x - 0.5 : x + 0.5); }

/* First index of a level's entries. */
static int _First(const int* counts, int level)
{
    // With counts 2, 3, 1 level 0 starts at 0, level 1 at 2 and level 2 at 5.
    int first = 0;
    for (int l = 0; l < level; l++)
        first += counts[l];
    return first;
}

static int _Total(const int* counts)
{
    // One level past the last is asked for, so that the sum takes in the last level too.
    return _First(counts, MAX_DIALOG_LEVELS + 1);
}

/* Removes a level's entries from the table (levels above move down). */
template <class Entry>
static void _Drop(Entry* table, int* counts, int level)
{
    // With counts 1, 2, 3 dropping level 1 gives first 1, n 2 and total 6: the three entries from
    // index 3 move to index 1. The count is cleared last because all three values are derived from
    // it.
    int first = _First(counts, level), n = counts[level], total = _Total(counts);
    memmove(table + first, table + first + n, sizeof(Entry) * (size_t)(total - first - n));
    counts[level] = 0;
}

int Dialog_Level(void) { return DEPTH; }

static IntField* _Find_Int(int* target, int level)
{
    int first = _First(INT_COUNT, level);
    for (int i = first; i < first + INT_COUNT[level]; i++)
        if (INT_FIELDS[i].target == target)
            return &INT_FIELDS[i];
    return nullptr;
}

// Returns the address a form can edit in place of the int. A page registers its fields anew in
// each build; a field already known in this level keeps its working value and address, and the int
// is brought up to date so that the build sees the current number. Null comes back for a null
// target or a full table.
double* Register_Int_Field(int* target)
{
    if (!target)
        return nullptr;
    if (IntField* f = _Find_Int(target, DEPTH)) {
        *target = _Round_Half_Away(f->working);
        return &f->working;
    }
    if (_Total(INT_COUNT) >= DIALOG_REGISTRY_SIZE)
        return nullptr;                      /* full: refused, nothing written past the table */
    int at = _First(INT_COUNT, DEPTH) + INT_COUNT[DEPTH];
    // Makes room at the end of the current level. While that is the topmost level nothing lies
    // behind it, so addresses handed out for outer levels stay valid.
    memmove(INT_FIELDS + at + 1, INT_FIELDS + at, sizeof(IntField) * (size_t)(_Total(INT_COUNT) - at));
    INT_FIELDS[at].target = target;
    INT_FIELDS[at].working = *target;
    INT_COUNT[DEPTH]++;
    return &INT_FIELDS[at].working;
}

/* The newest registration of the int in any level. */
static IntField* _Find_Int_Anywhere(int* target)
{
    // Runs from the end because inner levels lie behind outer ones; an int registered in levels 1
    // and 2 is found in level 2.
    for (int i = _Total(INT_COUNT) - 1; i >= 0; i--)
        if (INT_FIELDS[i].target == target)
            return &INT_FIELDS[i];
    return nullptr;
}

void Set_Int_Field(int* target, int value)
{
    // Both sides are set: with the int alone changed, the next registration would write the old
    // working value over it. An unregistered int is left alone.
    if (IntField* f = _Find_Int_Anywhere(target)) {
        *target = value;
        f->working = value;
    }
}

int Get_Int_Field(int* target)
{
    // Gives the int itself, not the working value, so input made since the last build shows up
    // after the field has been registered again.
    return _Find_Int_Anywhere(target) ? *target : UNREGISTERED_INT_FIELD;
}

// Scales the variable in place for display: 0.25 with factor 100 becomes 25 until it is converted
// back. Returns 1 when scaled, 0 when this level has scaled it already, which keeps a rebuilt page
// from multiplying twice, and -1 when refused with the value unchanged.
int Scale_Displayed_Value(double* target, double factor)
{
    int first = _First(FACTOR_COUNT, DEPTH);
    for (int i = first; i < first + FACTOR_COUNT[DEPTH]; i++)
        if (FACTOR_FIELDS[i].target == target)
            return 0;
    // A factor of 0 is refused because the way back divides by it.
    if (_Total(FACTOR_COUNT) >= DIALOG_REGISTRY_SIZE || factor == 0.0)
        return -1;                           /* not registered: never scaled, never left converted */
    int at = first + FACTOR_COUNT[DEPTH];
    memmove(FACTOR_FIELDS + at + 1, FACTOR_FIELDS + at,
            sizeof(FactorField) * (size_t)(_Total(FACTOR_COUNT) - at));
    FactorField& f = FACTOR_FIELDS[at];
    f.target = target;
    f.factor = factor;
    f.view = FORM.view;
    f.stored = *target;
    *target *= factor;
    // Kept so that Release_View_Fields can tell by an exact comparison whether the value was
    // edited while it was shown.
    f.shown = *target;
    FACTOR_COUNT[DEPTH]++;
    return 1;
}

int Register_Field_Limits(double* target, double minimum, double maximum)
{
    int first = _First(LIMIT_COUNT, DEPTH);
    // The first registration of a level stands: other limits given for the same variable in a
    // later build are ignored until the entries are dropped.
    for (int i = first; i < first + LIMIT_COUNT[DEPTH]; i++)
        if (LIMIT_FIELDS[i].target == target)
            return 0;
    if (_Total(LIMIT_COUNT) >= DIALOG_REGISTRY_SIZE)
        return -1;
    int at = first + LIMIT_COUNT[DEPTH];
    memmove(LIMIT_FIELDS + at + 1, LIMIT_FIELDS + at, sizeof(LimitField) * (size_t)(_Total(LIMIT_COUNT) - at));
    LIMIT_FIELDS[at] = {target, minimum, maximum, FORM.view};
    LIMIT_COUNT[DEPTH]++;
    return 1;
}

void Clamp_Limited_Field(double* value)
{
    // Looks in the current level alone; a variable without limits there stays as it is.
    int first = _First(LIMIT_COUNT, DEPTH);
    for (int i = first; i < first + LIMIT_COUNT[DEPTH]; i++) {
        const LimitField& f = LIMIT_FIELDS[i];
        if (f.target != value)
            continue;
        if (*value < f.minimum)
            *value = f.minimum;
        else if (*value > f.maximum)
            *value = f.maximum;
        return;
    }
}

/* Shown values back into stored units (the entries dropped). */
static void _Convert_Factors(int level)
{
    // Dropping the entries with the division makes a second call harmless: _Close may follow a
    // confirmation without dividing the same values again.
    int first = _First(FACTOR_COUNT, level);
    for (int i = first; i < first + FACTOR_COUNT[level]; i++)
        *FACTOR_FIELDS[i].target /= FACTOR_FIELDS[i].factor;
    _Drop(FACTOR_FIELDS, FACTOR_COUNT, level);
}

/* A page outside any dialog ends with its view (cleared for the next build
   or freed): its scaled values go back into stored units, and its entries
   leave the registries, which would otherwise fill up for the rest of the
   run. An unchanged value gets its stored value back bit for bit, so that
   the rebuilds of a page never let it drift. */
void Release_View_Fields(int view)
{
    int total = _Total(FACTOR_COUNT);
    // Level 0 lies at the front of the table, so its indices start at 0. Running backwards keeps
    // the removal from skipping an entry, and the move takes the entries of open dialogs along,
    // which is why total covers every level.
    for (int i = FACTOR_COUNT[0] - 1; i >= 0; i--) {
        FactorField& f = FACTOR_FIELDS[i];
        if (f.view != view)
            continue;
        if (*f.target == f.shown)
            *f.target = f.stored;
        else
            *f.target /= f.factor;
        memmove(FACTOR_FIELDS + i, FACTOR_FIELDS + i + 1, sizeof(FactorField) * (size_t)(total - i - 1));
        FACTOR_COUNT[0]--;
        total--;
    }
    total = _Total(LIMIT_COUNT);
    for (int i = LIMIT_COUNT[0] - 1; i >= 0; i--) {
        if (LIMIT_FIELDS[i].view != view)
            continue;
        memmove(LIMIT_FIELDS + i, LIMIT_FIELDS + i + 1, sizeof(LimitField) * (size_t)(total - i - 1));
        LIMIT_COUNT[0]--;
        total--;
    }
}

/* Working values into their ints (the entries dropped when asked). */
static void _Write_Ints(int level, bool drop)
{
    int first = _First(INT_COUNT, level);
    for (int i = first; i < first + INT_COUNT[level]; i++)
        *INT_FIELDS[i].target = _Round_Half_Away(INT_FIELDS[i].working);
    if (drop)
        _Drop(INT_FIELDS, INT_COUNT, level);
}

/* ---- Levels ---- */

struct Level {
    // One running dialog. The slots are fixed, so references and the addresses of dx and dy stay
    // good while further dialogs open on top.
    DialogDesc* desc;                /* null for the simple register dialog */
    DialogPage* pages;
    int count;
    int current;
    int built;                       /* the page built last; -1 none */
    int veto_asked;                  /* the change to current was agreed already */
    int type;
    int simple;
    int tabs;
    int x0, y0, x1, y1;
    // How far the user has moved the sheet since it opened. The corners above keep their opening
    // values, so drawing on a moved sheet has to add these.
    int dx, dy;
    int default_button;
    // The status text is drawn between these two x positions, from right of the help button to
    // left of the confirm button.
    int help_x, status_right;
    void (*status)(char* buffer);
    // One element per page in each of these; view and table are -1 for a page that was not opened,
    // which the loops below test before using it.
    std::vector<int> view, area, table, shown, member, last_state;
    std::vector<int> hovered;        /* the page's view is a registered hover view */
    int bar_x0, bar_bottom, tab_width, spacing;
    FormContext outer_form;          /* the caller's form context, given back at the end */
};

static Level LEVELS[MAX_DIALOG_LEVELS + 1];

// Screen centre for the next dialog, -1 until the first one opens. The displacement is added when
// a dialog ends, so that the next opens where the user left this one; simple register dialogs keep
// a centre of their own.
static int CENTRE_X = -1, CENTRE_Y = -1;
static int SIMPLE_CENTRE_X = -1, SIMPLE_CENTRE_Y = -1;
static int POSITION_X = 0, POSITION_Y = 0;
// Wishes set by callbacks. _Dispatch looks at the first two after it has handled an event,
// _Build_Page at the third after the page's build.
static int CANCEL_REQUEST = 0, CONFIRM_REQUEST = 0, REBUILD_REQUEST = 0;
static int MOUSE_TO_DEFAULT = 1;
/* Simple register dialogs reopen on the page their level showed last. */
static int SIMPLE_LAST_PAGE[MAX_DIALOG_LEVELS + 1];

DialogDesc* Init_Dialog_Desc(DialogDesc* desc)
{
    if (!desc)
        return nullptr;
    // Everything set before is wiped, so this has to run before the caller fills in its own
    // values; what is not listed below stays zero, which means no callback and empty texts.
    memset(desc, 0, sizeof *desc);
    desc->type = 0;
    desc->sheet_parameter = 40;
    desc->content_height = 150;
    desc->content_width = 200;
    desc->top = desc->bottom = desc->left = desc->right = 8;
    // No page shown yet, so the first opening starts on page 0.
    desc->last_page = -1;
    // A value from 0 up would be taken as the first event in place of the user's.
    desc->preset_code = -1;
    return desc;
}

void Init_Dialog_Pages(int n, DialogPage* pages)
{
    for (int i = 0; pages && i < n; i++) {
        DialogPage* p = &pages[i];
        memset(p, 0, sizeof *p);
        p->state = PAGE_PRESENT;
        p->label_colour = -9;
        p->inactive_label_colour = -6;
        // The -1 values stand for "not given": the page fills the whole box, its scroll position
        // is left alone and the row table reaches to the right edge of the view.
        p->area_x = p->area_y = p->area_width = p->area_height = -1;
        p->scroll_x = p->scroll_y = -1;
        p->row_table_width = -1;
        p->row_table_x = 30;
        p->row_table_y = 10;
    }
}

// The position noted in the last pass of the edit loop, still available after the dialog has
// closed; either pointer may be null.
void Get_Dialog_Position(int* x, int* y)
{
    if (x)
        *x = POSITION_X;
    if (y)
        *y = POSITION_Y;
}

void Request_Dialog_Cancel(void) { CANCEL_REQUEST = 1; }
void Request_Dialog_Confirm(void) { CONFIRM_REQUEST = 1; }
// Meant for use inside a page's build: _Build_Page clears the flag before it builds, and a new
// pass builds the page anyway.
void Request_Page_Rebuild(void) { REBUILD_REQUEST = 1; }
// The simple register dialog does not heed this flag and moves the mouse in any case.
void Set_Mouse_To_Default(int flag) { MOUSE_TO_DEFAULT = flag; }
void Enable_Mouse_To_Default(void) { MOUSE_TO_DEFAULT = 1; }
void Disable_Mouse_To_Default(void) { MOUSE_TO_DEFAULT = 0; }

static int _Validate(const Level& L)
{
    // Stops at the first page that objects and passes its code on. Pages that were not opened are
    // asked as well and get -1 for their row table.
    for (int i = 0; i < L.count; i++)
        if (L.pages[i].validate)
            if (int r = L.pages[i].validate(L.table[i]))
                return r;
    return 0;
}

int Confirm_Dialog_Level(int level)
{
    if (level < 1 || level > DEPTH)
        return 0;
    // Values go back to stored units and ints are written before the validation, so the pages'
    // checks see final numbers. When a check refuses, the dialog stays open and the next build
    // registers and scales its fields again. A level outside 1 to DEPTH returns 0 like a success.
    _Convert_Factors(level);
    _Write_Ints(level, DROP_ON_CLOSE != 0);
    return _Validate(LEVELS[level]);
}

int Confirm_All_Dialogs(void)
{
    if (DEPTH == 0)
        return 0;
    DROP_ON_CLOSE = 0;
    _Convert_Factors(DEPTH);
    // The int entries stay, as the dialogs go on running and their forms still hold the addresses.
    // The fields of the innermost level are written, then the levels are checked from the inside
    // out until one refuses.
    _Write_Ints(DEPTH, false);
    int result = 0;
    for (int level = DEPTH; level >= 1 && result == 0; level--)
        result = _Validate(LEVELS[level]);
    DROP_ON_CLOSE = 1;
    return result;
}

/* ---- Opening ---- */

/* Title bar and button row of a type. */
static bool _Full_Screen(int type) { return type == 4 || type == 8; }
static int _Title_Height(int type) { return _Full_Screen(type) ? 0 : 33; }
static int _Button_Row(int type) { return (type == 2 || _Full_Screen(type)) ? 0 : 27; }
static bool _Hover_Type(int type) { return type != 1 && type != 3; }

/* The host's preparations before a sheet is defined. */
static void _Prepare_Sheet(int type)
{
    // Has to run before the sheet is defined, since the frame flag applies to the next sheet.
    Init_Mouse_Move_Restriction();
    Set_Prop_Sheet_Screen_Base(2, 2, NPIXEL_X - 10, NPIXEL_Y - 10);
    if (type == 8)
        KWVSetMinMaxSize(NPIXEL_X, NPIXEL_Y, NPIXEL_X, NPIXEL_Y);
    if (_Full_Screen(type))
        Set_NoFrameFlag_to_Next_PropSheet();
    if (type == 8) {
        pxBgc(MENUE_CI);
        pxCls();
    }
}

/* A framed sheet of the size around the centre, moved onto the screen. */
static void _Define_Framed(Level& L, int width, int height, int cx, int cy, const char* title, int parameter)
{
    // The right and bottom edges are inclusive: width 216 around centre 400 gives 292 to 507. The
    // check may move the frame, so everything placed later is derived from the corners in L.
    L.x0 = cx - width / 2;
    L.x1 = L.x0 + width - 1;
    L.y0 = cy - height / 2;
    L.y1 = L.y0 + height - 1;
    Check_Prop_Sheet_Frames(&L.x0, &L.y0, &L.x1, &L.y1);
    Define_Prop_Sheet(L.x0, L.y0, L.x1, L.y1, 1, 0, title, parameter, 1);
}

static void _Define_Full_Screen(Level& L, int parameter)
{
    L.x0 = 0;
    L.y0 = 0;
    L.x1 = NPIXEL_X - 1;
    L.y1 = NPIXEL_Y - 1;
    Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, 0, "", parameter, 1);
}

/* A new level on the stack; null when five already run. */
static Level* _Push(DialogDesc* desc, DialogPage* pages, int n, int type, int simple)
{
    // Slot 0 of the tables stands for "outside any dialog", so levels run from 1 to
    // MAX_DIALOG_LEVELS.
    if (DEPTH >= MAX_DIALOG_LEVELS)
        return nullptr;
    Hide_Hover_Feedback();
    if (CENTRE_X < 0) {
        CENTRE_X = NPIXEL_X / 2;
        CENTRE_Y = NPIXEL_Y / 2;
    }
    DEPTH++;
    Level& L = LEVELS[DEPTH];
    L.desc = desc;
    L.pages = pages;
    L.count = n;
    L.current = 0;
    L.built = -1;
    L.veto_asked = 0;
    L.type = type;
    L.simple = simple;
    L.tabs = 0;
    L.dx = L.dy = 0;
    L.default_button = 0;
    L.status = desc ? desc->status : nullptr;
    L.view.assign((size_t)n, -1);
    L.hovered.assign((size_t)n, 0);
    L.area.assign((size_t)n, 0);
    L.table.assign((size_t)n, -1);
    L.shown.assign((size_t)n, 1);
    L.member.assign((size_t)n, 0);
    L.last_state.assign((size_t)n, 0);
    for (int i = 0; i < n; i++)
        L.last_state[(size_t)i] = pages[i].state;
    // The new dialog's builds set FORM to their own views; without this copy the caller's
    // half-built page could not go on after the dialog.
    L.outer_form = FORM;
    INT_COUNT[DEPTH] = FACTOR_COUNT[DEPTH] = LIMIT_COUNT[DEPTH] = 0;
    return &L;
}

/* The page's area, view, hover view and row table inside the box. */
static void _Open_Page(Level& L, int i, int x0, int y0, int x1, int y1)
{
    DialogPage& p = L.pages[i];
    // The view index stays -1 here, which marks the page as one without content.
    if (p.state == PAGE_ABSENT || !p.build)
        return;
    // The page may ask for a part of the box: in a box from 100 to 499 an area at 50 with width
    // 200 covers 150 to 349. An area reaching past the box is cut at its edge.
    if (p.area_x >= 0 && p.area_width > 0) {
        x0 += p.area_x;
        if (x0 + p.area_width - 1 < x1)
            x1 = x0 + p.area_width - 1;
    }
    if (p.area_y >= 0 && p.area_height > 0) {
        y0 += p.area_y;
        if (y0 + p.area_height - 1 < y1)
            y1 = y0 + p.area_height - 1;
    }
    // The sliders' strips of 17 pixels belong to the view but not to the event area. The code
    // carries the page number, by which the edit loop finds the page again.
    int area = Add_Escape_Area_to_PS(x0, y0, x1 - (p.vslider ? 17 : 0), y1 - (p.hslider ? 17 : 0), 0,
                                     DIALOG_PAGE_CODE + i);
    Set_Escape_Area_to_MouseMoveEvent(area, 1);
    int view = Create_View_Area(x0, y0, x1, y1, p.hslider, p.vslider);
    L.area[(size_t)i] = area;
    L.view[(size_t)i] = view;
    // The result is kept because _Close may take back just those registrations that succeeded.
    if (_Hover_Type(L.type) && view >= 0)
        L.hovered[(size_t)i] = Register_Hover_View(area, view, x0, y0, x1, y1, &L.dx, &L.dy);
    int w = 0, h = 0;
    Get_View_Size(view, &w, &h);
    int right = p.row_table_width > 0 ? p.row_table_x + p.row_table_width : w - 10 - (p.vslider ? 17 : 0);
    L.table[(size_t)i] = Create_Row_Table(view, p.row_table_y, p.row_table_x, right, 20, p.row_size, p.row_draw);
    L.shown[(size_t)i] = 1;
}

/* A picture button with its tooltip. */
static int _Picture_Button(int x, int y, int code, const ButtonRaster* raster, const char* tip)
{
    int b = Add_Single_Button_to_PS(x, y, 1, code, nullptr, raster, 0);
    Set_Comment_to_Button_PS(b, tip);
    return b;
}

/* The buttons of the dialog type; the default one is remembered. */
static void _Add_Buttons(Level& L)
{
    const DialogDesc& d = *L.desc;
    int t = L.type;
    int y = L.y1 - (t == 8 ? 37 : 29);
    int centre = (int)((L.x0 + L.x1) / 2.0 + 0.5);
    // With a status text the help button moves to the left, so that the middle of the row is free
    // for the text.
    L.help_x = L.status ? L.x0 + d.left + 32 : centre - 23;
    int ok_x = L.x1 - d.right - 23;
    L.status_right = ok_x - 20;
    bool cancel = t == 0 || t == 5 || t == 7;
    bool help = (t == 0 || t == 5 || t == 7 || t == 9) && d.help_topic[0];
    bool ok = t == 0 || t == 5 || t == 6 || t == 9;
    // A type with the single button "Weiter" ends through the ordinary codes: type 1 as a
    // cancellation with result 0, types 3 and 8 as a confirmation with result 1, checks and vetoes
    // included.
    int weiter_code = t == 1 ? DIALOG_CANCEL : (t == 3 || t == 8) ? DIALOG_CONFIRM : -1;
    int cancel_button = 0, ok_button = 0;
    if (weiter_code >= 0)
        L.default_button = Add_Single_Button_to_PS(centre - 50, y, 1, weiter_code, "Weiter      ", nullptr, 0);
    if (cancel)
        cancel_button = _Picture_Button(L.x0 + d.left - 3, y, DIALOG_CANCEL, SYMBOLIC_BREAK_RASTER, "abbrechen");
    if (help)
        Set_Comment_to_Button_PS(Add_Help_to_PS(L.help_x, y, 1, 0, 0, d.help_topic), "Hilfe");
    if (ok)
        ok_button = _Picture_Button(ok_x, y, DIALOG_CONFIRM, SYMBOLIC_OK_RASTER, "bestätigen");
    // Types 0 and 7 have the cancel button as default, types 5, 6 and 9 the confirm button; types
    // 2 and 4 get no button here and keep 0.
    if (cancel || ok)
        L.default_button = (t == 0 || t == 7) ? cancel_button : ok_button;
}

/* After the buttons: the caller's controls, the pages' setup, the mouse on
   the default button, the sheet shown. */
static void _Finish_Opening(Level& L)
{
    if (L.desc && L.desc->after_define)
        L.desc->after_define(L.x0, L.y0, L.x1, L.y1);
    // All pages are open by now, so a setup can rely on its row table; pages that were not opened
    // pass -1.
    for (int i = 0; i < L.count; i++)
        if (L.pages[i].setup)
            L.pages[i].setup(L.table[(size_t)i]);
    if ((MOUSE_TO_DEFAULT || L.simple) && L.default_button)
        Move_Mouse_Cursor_to_Button_of_PS(L.default_button, 0, 0);
    Activate_Prop_Sheet();
    Prop_Sheet_Displacement(&L.dx, &L.dy);
}

/* ---- Passes ---- */

static void _Draw_Status(Level& L)
{
    if (!L.status)
        return;
    // The callback is not told the size: it must stay within 199 characters and the end mark.
    char buffer[200];
    memset(buffer, 0, sizeof buffer);
    L.status(buffer);
    Draw_Text_Frame(L.help_x + 30 + L.dx, L.y1 - 26 + L.dy, L.status_right + L.dx, L.y1 - 9 + L.dy, buffer, 209, 1,
                    0x1000, BLACK_CI, BUTTON_CI);
}

/* The label of a tab in its colour. */
static void _Draw_Tab_Label(const Level& L, int i, int slot, int colour)
{
    const DialogPage& p = L.pages[i];
    // Slots count the tabs that are present, one pixel apart: with a tab width of 100 the labels
    // start 8, 109 and 210 pixels into the bar.
    int x = L.bar_x0 + 8 + slot * (L.tab_width + 1);
    if (p.upper_label[0]) {
        Draw_Text_In_Font(x, L.bar_bottom - 18, p.upper_label, 0x1002, colour);
        Draw_Text_In_Font(x, L.bar_bottom - 6, p.label, 0x1000, colour);
    } else {
        Draw_Text_In_Font(x, L.bar_bottom - 10, p.label, 0x1000, colour);
    }
}

static void _Build_Page(Level& L)
{
    int i = L.current;
    int view = L.view[(size_t)i];
    DialogPage& p = L.pages[i];
    if (view < 0 || !p.build)
        return;
    // Runs in every pass of the edit loop, so the page follows the data after each event. The
    // second round is the last one, so a build that asks for a rebuild every time cannot hang the
    // dialog.
    for (int round = 0; round < 2; round++) {
        REBUILD_REQUEST = 0;
        int target = pxBuff(-1);
        Clear_View_Area(view);
        // Set after clearing and before the build, because the fields the build registers are
        // filed under FORM.view.
        Set_Form_Context(view);
        p.build(view, L.table[(size_t)i]);
        if (L.shown[(size_t)i])
            Draw_Row_Table(L.table[(size_t)i]);
        if (p.scroll_x >= 0 || p.scroll_y >= 0) {
            int sx = 0, sy = 0;
            Get_View_Scroll(view, &sx, &sy);
            // The page states an absolute position, the host scrolls by a difference: from 40 to a
            // wanted 120 gives 80. The wish is dropped afterwards, otherwise each pass would undo
            // the user's own scrolling.
            int dx = p.scroll_x >= 0 ? p.scroll_x - sx : 0, dy = p.scroll_y >= 0 ? p.scroll_y - sy : 0;
            Scroll_View_By(view, &dx, &dy);
            p.scroll_x = p.scroll_y = -1;
        }
        Set_View_Activity(view, 1);
        Layout_View_Area(view);
        Change_Activity_PS(L.area[(size_t)i], 1);
        pxBuff(target);
        if (!REBUILD_REQUEST)
            break;                           /* a rebuild asked for during the build: once more */
    }
    REBUILD_REQUEST = 0;
    L.built = i;
}

/* Going to another page: the old one off, the change agreed by the veto. */
static void _Change_Page(Level& L)
{
    // Nothing to do before the first build or while the page stays the same; L.built still names
    // the page on the screen.
    if (L.built < 0 || L.current == L.built)
        return;
    int old = L.built;
    if (L.view[(size_t)old] >= 0) {
        Set_View_Activity(L.view[(size_t)old], 0);
        Change_Activity_PS(L.area[(size_t)old], 0);
    }
    // Asked here for changes made with the tabs or by _Keep_Tabs; Select_Dialog_Page has asked
    // already and says so in veto_asked. After a refusal the old page is current again, and
    // _Build_Page switches its view back on.
    if (!L.veto_asked && L.desc && L.desc->page_veto && L.desc->page_veto(old, L.current)) {
        L.current = old;
        if (L.tabs)
            Set_Selected_Register_Member(L.member[(size_t)old]);
    }
    L.veto_asked = 0;
}

/* Register dialogs: a selected page that became inactive passes the
   selection on, and the inactive tabs are drawn in their colour. */
static void _Keep_Tabs(Level& L)
{
    if (!L.tabs)
        return;
    DialogPage* pages = L.pages;
    if (L.simple) {
        /* the tab before takes the selection (the second for the first) */
        if (pages[L.current].state == PAGE_INACTIVE) {
            // From an inactive page 2 the selection goes to page 1, from page 0 to page 1, and
            // with a single page it stays.
            L.current = L.current > 0 ? L.current - 1 : (L.count > 1 ? 1 : 0);
            Set_Selected_Register_Member(L.member[(size_t)L.current]);
        }
        for (int i = 0; i < L.count; i++) {
            // The host is told about a tab when its state differs from the one noted last, not in
            // every pass.
            if (pages[i].state != L.last_state[(size_t)i]) {
                Change_Activity_PS(L.member[(size_t)i], pages[i].state == PAGE_INACTIVE ? -1 : 1);
                L.last_state[(size_t)i] = pages[i].state;
            }
            if (i != L.current)
                _Draw_Tab_Label(L, i, i, pages[i].state == PAGE_INACTIVE ? pages[i].inactive_label_colour
                                                                         : pages[i].label_colour);
        }
        return;
    }
    if (pages[L.current].state == PAGE_INACTIVE) {
        // Takes the first page that can be selected, counted from the front and not from the
        // current one.
        for (int i = 0; i < L.count; i++)
            if (pages[i].state != PAGE_INACTIVE && pages[i].state != PAGE_ABSENT) {
                L.current = i;
                break;
            }
        Set_Selected_Register_Member(L.member[(size_t)L.current]);
    }
    // With a picture as tab bar the labels were not drawn as text, so there is nothing to
    // recolour.
    if (L.desc->tab_bitmap[0])
        return;
    int slot = 0;
    for (int i = 0; i < L.count; i++) {
        if (pages[i].state == PAGE_ABSENT)
            continue;
        if (pages[i].state == PAGE_INACTIVE && i != L.current)
            _Draw_Tab_Label(L, i, slot, pages[i].inactive_label_colour);
        // Absent pages have no place in the bar, so the slot falls behind the page index after the
        // first of them.
        slot++;
    }
}

/* One code of the sheet: 1 the dialog ends with the result, 0 go on. */
static int _Dispatch(Level& L, int code, int* result)
{
    // A third result, -1, means that the end was refused; the edit loop then clears pending
    // requests and goes on. Needs a descriptor, so simple register dialogs do not come through
    // here.
    DialogDesc* d = L.desc;
    if (code == DIALOG_CANCEL || code == DIALOG_CONFIRM) {
        CENTRE_X += L.dx;
        CENTRE_Y += L.dy;
        if (code == DIALOG_CANCEL) {
            if (d->cancel_veto && d->cancel_veto())
                return -1;
            *result = 0;
            return 1;
        }
        // The fields are written and checked before confirm_veto is asked, so that callback sees
        // stored units and finished ints, and it is not called after a failed check.
        if (Confirm_Dialog_Level(DEPTH) != 0 || (d->confirm_veto && d->confirm_veto()))
            return -1;
        *result = 1;
        return 1;
    }
    if (L.tabs && code >= DIALOG_TAB_CODE && code < DIALOG_TAB_CODE + L.count) {
        // Notes the choice only; the veto, the switch of the views and the build follow in the
        // next pass.
        L.current = code - DIALOG_TAB_CODE;
    } else {
        int handled = 0;
        if (d->code_handler) {
            Resume_Hover(0);                 /* the caller's own drawing is left alone */
            handled = d->code_handler(code);
            Resume_Hover(1);
        }
        int page = code - DIALOG_PAGE_CODE;
        if (!handled && page >= 0 && page < L.count && L.view[(size_t)page] >= 0) {
            // The row table sees the event first, and the view gets it when the table returns 0.
            if (Handle_Row_Table_Events(L.table[(size_t)page]) == 0)
                Handle_View_Events(L.view[(size_t)page]);
        }
    }
    // A request made during the handling is treated like a press of the button, vetoes included.
    // If both are set, cancelling wins. The call goes one level deep, since the branch for these
    // two codes returns in every case.
    if (CANCEL_REQUEST)
        return _Dispatch(L, DIALOG_CANCEL, result);
    if (CONFIRM_REQUEST)
        return _Dispatch(L, DIALOG_CONFIRM, result);
    return 0;
}

/* Closing a level: fields converted back, pages released, the sheet gone. */
static void _Close(Level& L)
{
    // Needed after a cancellation too, because the variables themselves hold the scaled numbers.
    // It converts what the user typed and does not bring old values back, so a caller that wants
    // to undo on result 0 must keep its own copy.
    _Convert_Factors(DEPTH);
    if (L.simple)
        _Drop(INT_FIELDS, INT_COUNT, DEPTH);   /* only a confirmation writes them here */
    else
        _Write_Ints(DEPTH, true);
    _Drop(LIMIT_FIELDS, LIMIT_COUNT, DEPTH);
    Hide_Hover_Feedback();
    for (int i = 0; i < L.count; i++) {
        int view = L.view[(size_t)i];
        if (view < 0)
            continue;
        // Kept in the page description, so a dialog run again with the same pages opens scrolled
        // to the same place.
        Get_View_Scroll(view, &L.pages[i].scroll_x, &L.pages[i].scroll_y);
        Free_View_Row_Tables(view);
        Free_View_Area(view);
        Release_Form_Lists(view);
        if (L.hovered[(size_t)i])            /* a refused registration pops nobody else's */
            Unregister_Hover_View();
        L.hovered[(size_t)i] = 0;
    }
    // The callback runs with the fields converted and the views freed, but with this level still
    // on the stack and its sheet still defined.
    if (L.desc && L.desc->close)
        L.desc->close();
    if (L.desc)
        L.desc->last_page = L.current;
    // Must come before DEPTH goes down, since the page is remembered by level.
    if (L.simple)
        SIMPLE_LAST_PAGE[DEPTH] = L.current;
    Undefine_Prop_Sheet();
    FORM = L.outer_form;                     /* the caller's page goes on where it was */
    L.view.clear();
    L.pages = nullptr;
    DEPTH--;
    // A request left over from this dialog must not end the one below it.
    CANCEL_REQUEST = CONFIRM_REQUEST = 0;
}

/* The passes of the edit loop until the dialog ends; the result. */
static int _Edit_Loop(Level& L)
{
    CANCEL_REQUEST = CONFIRM_REQUEST = 0;
    int result = 0;
    for (;;) {
        _Draw_Status(L);
        if (L.default_button)
            Change_Activity_PS(L.default_button, 1);
        int target = pxBuff(-1);
        // Called before the tabs are looked after, so page states it changes take effect in the
        // same pass.
        if (L.desc && L.desc->pass)
            L.desc->pass(L.current);
        pxBuff(target);
        // The order matters: _Keep_Tabs may move the selection off an inactive page, _Change_Page
        // then asks the veto and switches the old view off, and _Build_Page builds whichever page
        // is left as current.
        _Keep_Tabs(L);
        _Change_Page(L);
        _Build_Page(L);
        int code;
        if (L.desc && L.desc->preset_code >= 0) {
            code = L.desc->preset_code;      /* for exactly one pass */
            L.desc->preset_code = -1;
        } else {
            code = Edit_Prop_Sheet();
        }
        // Read again after each event, as the user may have dragged the window while the call was
        // waiting.
        Inquire_Prop_Sheet_Displacement(&L.dx, &L.dy);
        POSITION_X = L.x0 + L.dx;
        POSITION_Y = L.y0 + L.dy;
        int r = L.simple ? 0 : _Dispatch(L, code, &result);
        if (L.simple) {
            // Codes 1 and 2 are the ones Run_Simple_Register_Dialog gives its cancel and confirm
            // buttons.
            if (code == 1) {
                result = 0;
                r = 1;
            } else if (code == 2) {
                // The result is set even when a check refuses; it counts once r is 1, and a later
                // cancellation sets it back to 0.
                r = Confirm_Dialog_Level(DEPTH) != 0 ? -1 : 1;
                result = 1;
            } else if (L.tabs && code >= DIALOG_TAB_CODE && code < DIALOG_TAB_CODE + L.count) {
                L.current = code - DIALOG_TAB_CODE;
            } else if (code >= DIALOG_PAGE_CODE && code < DIALOG_PAGE_CODE + L.count) {
                int page = code - DIALOG_PAGE_CODE;
                if (Handle_Row_Table_Events(L.table[(size_t)page]) == 0)
                    Handle_View_Events(L.view[(size_t)page]);
            }
            if (r == 1) {
                SIMPLE_CENTRE_X += L.dx;
                SIMPLE_CENTRE_Y += L.dy;
            }
        }
        if (r == 1)
            break;
        if (r == -1)
            CANCEL_REQUEST = CONFIRM_REQUEST = 0;   /* refused: the passes go on */
    }
    _Close(L);
    return result;
}

/* ---- The dialogs ---- */

int Run_Dialog(DialogDesc* desc, DialogPage* pages)
{
    return Run_Register_Dialog(desc, 1, pages);
}

int Run_Register_Dialog(DialogDesc* desc, int n, DialogPage* pages)
{
    if (!desc || !pages || n < 1)
        return 0;
    // A type outside 0 to 9 is run as type 0.
    int type = (desc->type < 0 || desc->type > 9) ? 0 : desc->type;
    Level* level = _Push(desc, pages, n, type, 0);
    if (!level)
        return 0;                            /* a sixth nested dialog is not opened */
    Level& L = *level;
    // The margin around the page and the tab bar exist with several pages only; a single page gets
    // the plain box.
    int s = n > 1 ? 10 : 0;
    int t = n > 1 ? (desc->tab_height > 0 ? desc->tab_height : 30) : 0;
    int title = _Title_Height(type), row = _Button_Row(type);
    int w = desc->content_width;
    int available_w = NPIXEL_X - 2 * s - desc->left - desc->right - 15;
    if (w > available_w)
        w = available_w;
    int present = 0, last_present = 0;
    for (int i = 0; i < n; i++)
        if (pages[i].state != PAGE_ABSENT) {
            present++;
            last_present = i;
        }
    // Without a given width the bar is shared out: content width 400 and 3 tabs give (420 - 2) / 3
    // = 139, the 2 being the gaps between them.
    L.tab_width = desc->tab_width >= 1 ? desc->tab_width : present > 0 ? (w + 2 * s - (present - 1)) / present : 0;
    _Prepare_Sheet(type);
    if (_Full_Screen(type)) {
        _Define_Full_Screen(L, desc->sheet_parameter + 100 + 5 * n);
    } else {
        int h = desc->content_height;
        int available_h = NPIXEL_Y - 2 * s - t - title - desc->top - desc->bottom - row - 30;
        if (h > available_h)
            h = available_h;
        // With the defaults and type 0 a single page gives 150 + 33 + 8 + 8 + 27 = 226 high and 8
        // + 200 + 8 = 216 wide; with tabs it is 276 by 236.
        int height = h + (n > 1 ? t + 10 : 0) + s + title + desc->top + desc->bottom + row;
        int width = desc->left + w + 2 * s + desc->right;
        _Define_Framed(L, width, height, CENTRE_X, CENTRE_Y, desc->title, desc->sheet_parameter + 100 + 5 * n);
    }
    if (n > 1) {
        /* the tab bar with its labels and the host's register over it */
        L.tabs = 1;
        int bx0 = L.x0 + desc->left, bx1 = L.x1 - desc->right, by0 = L.y0 + title + desc->top;
        L.bar_x0 = bx0;
        L.bar_bottom = by0 + t;
        int old;
        pxQFgc(&old);
        pxFgc(GetKWVColor(-1));
        pxRect(bx0, by0, bx1, by0 + t);
        pxFgc(old);
        if (desc->tab_bitmap[0]) {
            pxDrawTransparentDIB(desc->tab_bitmap, bx0, by0, bx1, by0 + t, 201, -1, 192, 192, 192);
        } else {
            int slot = 0;
            for (int i = 0; i < n; i++) {
                const DialogPage& p = pages[i];
                if (p.state == PAGE_ABSENT)
                    continue;
                int x = bx0 + 8 + slot++ * (L.tab_width + 1);
                if (p.upper_label[0]) {
                    Draw_Funny_Text_to_PS(x, L.bar_bottom - 18, p.upper_label, 0x1002, 2);
                    Draw_Funny_Text_to_PS(x, L.bar_bottom - 6, p.label, 0x1000, 2);
                } else {
                    Draw_Funny_Text_to_PS(x, L.bar_bottom - 10, p.label, 0x1000, 2);
                }
            }
        }
        int reg = Add_Register_to_PS(bx0, by0, bx1, L.y1 - desc->bottom - row, L.bar_bottom);
        int x = bx0;
        for (int i = 0; i < n; i++) {
            if (pages[i].state == PAGE_ABSENT) {
                // An absent page still gets a member, without width at the right edge, so that
                // member indices and tab codes agree with the page numbers.
                L.member[(size_t)i] = Add_Member_to_Register(reg, bx1, bx1, 0, DIALOG_TAB_CODE + i);
                continue;
            }
            // The last visible tab takes the pixels left over by the division, unless the caller
            // fixed the width.
            int x1 = (i == last_present && desc->tab_width < 1) ? bx1 : x + L.tab_width - 1;
            L.member[(size_t)i] = Add_Member_to_Register(reg, x, x1, 1, DIALOG_TAB_CODE + i);
            x = x1 + 2;
        }
        if (!_Full_Screen(type)) {
            // The page shown last is held within 0 to n - 1, as the dialog may now have fewer
            // pages. If that page is absent, the last present one is opened; full-screen types
            // start on page 0.
            int first = desc->last_page < 0 ? 0 : desc->last_page >= n ? n - 1 : desc->last_page;
            if (pages[first].state == PAGE_ABSENT)
                first = last_present;
            L.current = first;
            Set_Selected_Register_Member(L.member[(size_t)first]);
        }
    }
    // The insets match the height sum above: with tabs and the defaults 81 pixels go off the top
    // and 45 off the bottom, and of 276 the content height of 150 remains.
    for (int i = 0; i < n; i++)
        _Open_Page(L, i, L.x0 + s + desc->left, L.y0 + s + title + desc->top + t, L.x1 - s - desc->right,
                   L.y1 - s - desc->bottom - row);
    _Add_Buttons(L);
    _Finish_Opening(L);
    return _Edit_Loop(L);
}

int Run_Simple_Register_Dialog(int content_height, int content_width, const char* title, int n,
                               DialogPage* pages, void (*status)(char* buffer), const char* help_topic)
{
    if (!pages || n < 1)
        return 0;
    Level* level = _Push(nullptr, pages, n, 0, 1);
    if (!level)
        return 0;
    Level& L = *level;
    // Has to follow _Push, which sets the status callback to null when there is no descriptor.
    L.status = status;
    bool several = n > 1;
    int s = several ? 10 : 7, t = several ? 30 : 0, top = several ? 40 : 35, bottom = several ? 35 : 30;
    int inset = several ? 20 : 14;
    int w = content_width, h = content_height;
    // Content too large for the screen is reduced, so that frame, tabs and buttons still have
    // room.
    if (w > NPIXEL_X - inset - 30)
        w = NPIXEL_X - inset - 30;
    if (h > NPIXEL_Y - top - bottom - t - 45)
        h = NPIXEL_Y - top - bottom - t - 45;
    if (SIMPLE_CENTRE_X < 0) {
        SIMPLE_CENTRE_X = NPIXEL_X / 2;
        SIMPLE_CENTRE_Y = NPIXEL_Y / 2;
    }
    _Prepare_Sheet(0);
    L.x0 = SIMPLE_CENTRE_X - (w + 4 * s) / 2;
    L.x1 = L.x0 + w + 4 * s - 1;
    // The sum equals the insets used for the pages below: with several pages 80 above and 45 below
    // make h + 125, with a single page 42 and 37 make h + 79.
    L.y0 = SIMPLE_CENTRE_Y - (h + (several ? 40 : 7) + s + top + bottom) / 2;
    L.y1 = L.y0 + h + (several ? 40 : 7) + s + top + bottom - 1;
    Check_Prop_Sheet_Frames(&L.x0, &L.y0, &L.x1, &L.y1);
    // Taken from the checked frame, so that _Edit_Loop adds the user's displacement to the
    // position really used.
    SIMPLE_CENTRE_X = (L.x0 + L.x1) / 2;
    SIMPLE_CENTRE_Y = (L.y0 + L.y1) / 2;
    Define_Prop_Sheet(L.x0, L.y0, L.x1, L.y1, 1, 0, title ? title : "", 140, 1);
    L.tab_width = (w + 2 * s - (n - 1)) / n;
    if (several) {
        L.tabs = 1;
        L.bar_x0 = L.x0 + s;
        L.bar_bottom = L.y0 + top + 30;
        int old;
        pxQFgc(&old);
        pxFgc(GetKWVColor(-1));
        pxRect(L.x0 + s, L.y0 + top, L.x1 - s, L.bar_bottom);
        pxFgc(old);
        int reg = Add_Register_to_PS(L.x0 + s, L.y0 + top, L.x1 - s, L.y1 - bottom, L.bar_bottom);
        for (int i = 0; i < n; i++) {
            _Draw_Tab_Label(L, i, i, pages[i].state == PAGE_INACTIVE ? pages[i].inactive_label_colour
                                                                      : pages[i].label_colour);
            int x0 = L.x0 + s + i * (L.tab_width + 1);
            int x1 = i == n - 1 ? L.x1 - s : x0 + L.tab_width - 1;
            // Every page has a tab here, so slot and page index are the same; an inactive page is
            // entered with -1, the value _Keep_Tabs uses as well.
            L.member[(size_t)i] = Add_Member_to_Register(reg, x0, x1, pages[i].state == PAGE_INACTIVE ? -1 : 1,
                                                         DIALOG_TAB_CODE + i);
        }
        int previous = SIMPLE_LAST_PAGE[DEPTH];
        // The remembered page belongs to the nesting level, not to a particular dialog, so it may
        // lie beyond this dialog's last page and is cut to n - 1.
        L.current = previous < 0 ? 0 : previous > n - 1 ? n - 1 : previous;
        Set_Selected_Register_Member(L.member[(size_t)L.current]);
    }
    for (int i = 0; i < n; i++)
        _Open_Page(L, i, L.x0 + inset, L.y0 + s + top + t, L.x1 - inset, L.y1 - bottom - s);
    int y = L.y1 - 29;
    int centre = (L.x0 + L.x1) / 2;
    L.help_x = status ? L.x0 + s + 30 : centre;
    L.status_right = L.x1 - s - 40;
    // The codes 1 and 2 are tested literally in _Edit_Loop and must be changed there too. Cancel
    // is the default button, the place the mouse is moved to.
    L.default_button = _Picture_Button(L.x0 + s - 3, y, 1, SYMBOLIC_BREAK_RASTER, "abbrechen");
    Set_Comment_to_Button_PS(Add_Help_to_PS(L.help_x, y, 1, 0, 0, help_topic ? help_topic : ""), "Hilfe");
    _Picture_Button(L.x1 - s - 20, y, 2, SYMBOLIC_OK_RASTER, "bestätigen");
    _Finish_Opening(L);
    return _Edit_Loop(L);
}

/* ---- The running dialog's pages ---- */

static Level* _Running(void) { return DEPTH > 0 ? &LEVELS[DEPTH] : nullptr; }

int Get_Dialog_Page(void)
{
    // Page 0 is also the answer when no dialog runs.
    Level* L = _Running();
    return L ? L->current : 0;
}

int Select_Dialog_Page(int page)
{
    Level* L = _Running();
    if (!L || page < 0 || page >= L->count || page == L->current)
        return 0;
    int old = L->current;
    // The page and its tab are changed before the veto is asked, so the callback already finds the
    // new page as current; a refusal puts both back. The views are switched in the next pass.
    L->current = page;
    if (L->tabs)
        Set_Selected_Register_Member(L->member[(size_t)page]);
    int veto = (L->desc && L->desc->page_veto) ? L->desc->page_veto(old, page) : 0;
    if (veto) {
        L->current = old;
        if (L->tabs)
            Set_Selected_Register_Member(L->member[(size_t)old]);
    } else {
        // Tells _Change_Page that the question was answered, so the user is not asked twice for
        // one change.
        L->veto_asked = 1;
    }
    return veto;
}

void Set_Page_State(int page, int state)
{
    // Writes into the caller's own page description; the tabs follow in the next pass through
    // _Keep_Tabs.
    Level* L = _Running();
    if (L && page >= 0 && page < L->count)
        L->pages[page].state = state;
}

int Get_Page_State(int page)
{
    Level* L = _Running();
    // A page number out of range, or no running dialog, gives 0.
    return (L && page >= 0 && page < L->count) ? L->pages[page].state : 0;
}

void Set_Page_Row_Table_Shown(int page, int flag)
{
    // Takes effect with the next build, where the flag decides whether the row table is drawn; the
    // table itself stays.
    Level* L = _Running();
    if (L && page >= 0 && page < L->count)
        L->shown[(size_t)page] = flag;
}
