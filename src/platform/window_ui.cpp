/* The window's own modal editors. Each takes its input from the window's
   event queue like every other wait of the host, draws over the page, and
   puts back what lay under it when it closes:
   - the field editor: a box over the number or text field with the text
     selected, a caret, the editing keys, the clipboard and typed text;
   - popup menus at the pointer, sub-menus beside their entry;
   - the special-character picker, a grid of the CP850 characters beyond
     ASCII that the fonts show. */
#include "platform/window_ui.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/cp850.h"
#include "platform/host_internal.h"
#include "platform/screen.h"
#include "platform/uifont.h"
#include "platform/vodudiredu.h"

namespace {

using kwv::Event;

const int KEY_CTRL_A = 1, KEY_CTRL_C = 3, KEY_BACKSPACE = 8, KEY_TAB = 9, KEY_ENTER = 13,
          KEY_CTRL_V = 22, KEY_ESC = 27, KEY_HOME = 327, KEY_UP = 328, KEY_LEFT = 331,
          KEY_RIGHT = 333, KEY_END = 335, KEY_DOWN = 336, KEY_DEL = 339, KEY_CTRL_END = 373,
          KEY_CTRL_HOME = 375;

const int PAGE_FONT = 0x1000;                /* the font of the page's fields */
const int PICKER_FONT = 1;                   /* the larger font: glyphs told apart */

/* Colours of the page's popups: the list popup's highlight, the text box's
   selection. */
int _Highlight() { return Nearest_RGB_Color(0, 80, 150); }
int _Selection() { return Nearest_RGB_Color(153, 180, 209); }
int _Grey_Text() { return Nearest_RGB_Color(160, 160, 160); }
int _Menu_Back() { return Nearest_RGB_Color(240, 240, 240); }
int _Red() { return Nearest_RGB_Color(230, 0, 0); }

int _Text_Width(const char* text, size_t n)
{
    return n ? kwv::UI_Text_Width(kwv::Current_Font(), text, (int)n) : 0;
}

void _Box(int x0, int y0, int x1, int y1, int fill, int frame)
{
    pxFgc(fill);
    pxRect(x0, y0, x1, y1);
    pxFgc(frame);
    pxLine(x0, y0, x1, y0);
    pxLine(x1, y0, x1, y1);
    pxLine(x1, y1, x0, y1);
    pxLine(x0, y1, x0, y0);
}

/* Drawing over the whole screen, whatever clipping the page left; the
   colour, clipping and font are restored by the destructor. */
struct Drawing {
    int colour, v[4];
    explicit Drawing(int font)
    {
        pxQFgc(&colour);
        pxQVwp(&v[0], &v[1], &v[2], &v[3]);
        pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        Pop_RFont(font);
    }
    ~Drawing()
    {
        Push_RFont();
        pxView(v[0], v[1], v[2], v[3]);
        pxFgc(colour);
    }
};

/* A rectangle of width w and height h at (x, y), moved onto the screen. */
void _Keep_On_Screen(int* x, int* y, int w, int h)
{
    if (*x + w > NPIXEL_X - 1)
        *x = NPIXEL_X - 1 - w;
    if (*y + h > NPIXEL_Y - 1)
        *y = NPIXEL_Y - 1 - h;
    if (*x < 0)
        *x = 0;
    if (*y < 0)
        *y = 0;
}

void (*WAIT_HOOK)(void) = nullptr;

/* The next event for a modal editor; false when the window has gone. */
bool _Next(Event& e)
{
    while (kwv::Backend_Is_Window()) {
        if (WAIT_HOOK)
            WAIT_HOOK();
        if (kwv::Window_Next_Event(e, -1))
            return true;
    }
    return false;
}

/* ---- Field editor ---------------------------------------------------------- */

struct Editor {
    bool open = false;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;      /* the box on screen */
    std::string text, initial;
    size_t caret = 0, anchor = 0;            /* the selection lies between them */
    size_t limit = 0;
    bool number = false;
    const char* (*check)(const char* text) = nullptr;
    bool refused = false;                    /* leaving was refused: not a number */
    double max = 0.0;                        /* a number field's bound, 0: the files' */
    std::string unit;
    kwv::SavedRect* under = nullptr;         /* the screen under the box and its note */
    bool dragging = false;
    int scroll = 0;                          /* pixels of text left of the box */
    bool note_shown = false;                 /* the reason of a refusal stands under the box */
    kwv::SavedRect note_under;
};
Editor EDITOR;

size_t _Sel_Start() { return std::min(EDITOR.caret, EDITOR.anchor); }
size_t _Sel_End() { return std::max(EDITOR.caret, EDITOR.anchor); }

/* Whether the box may be left with what it holds: a number field only with
   a finite number, or with the text it was opened with. */
bool _Takeable()
{
    if (EDITOR.check && EDITOR.text != EDITOR.initial)
        return EDITOR.check(EDITOR.text.c_str()) == nullptr;
    return !EDITOR.number || EDITOR.text == EDITOR.initial
           || kwv::Number_Refusal(EDITOR.text, EDITOR.max, EDITOR.unit).empty();
}

void _Delete_Selection()
{
    size_t a = _Sel_Start(), b = _Sel_End();
    EDITOR.text.erase(a, b - a);
    EDITOR.caret = EDITOR.anchor = a;
}

/* Typed or pasted characters at the caret, in place of the selection;
   control characters are dropped, and what exceeds the field's maximum
   length. */
void _Insert(const std::string& typed)
{
    std::string t;
    for (char c : typed)
        if ((unsigned char)c >= 32 && c != 127)
            t.push_back(c);
    if (t.empty())
        return;
    _Delete_Selection();
    size_t room = EDITOR.limit > EDITOR.text.size() ? EDITOR.limit - EDITOR.text.size() : 0;
    if (t.size() > room)
        t.resize(room);
    EDITOR.text.insert(EDITOR.caret, t);
    EDITOR.caret += t.size();
    EDITOR.anchor = EDITOR.caret;
}

int _Text_X() { return EDITOR.x0 + 7 - EDITOR.scroll; }

/* Scrolls the text so that the caret stays inside the box and no room is
   wasted at the right end. */
void _Scroll_To_Caret()
{
    Drawing d(PAGE_FONT);
    int inner = (EDITOR.x1 - 4) - (EDITOR.x0 + 7);
    int all = _Text_Width(EDITOR.text.data(), EDITOR.text.size());
    int caret = _Text_Width(EDITOR.text.data(), EDITOR.caret);
    if (all - EDITOR.scroll < inner)
        EDITOR.scroll = std::max(0, all - inner);
    if (caret - EDITOR.scroll > inner)
        EDITOR.scroll = caret - inner;
    if (caret < EDITOR.scroll)
        EDITOR.scroll = std::max(0, caret - inner / 2);
}

/* The character boundary nearest to screen x. */
size_t _Caret_At(int x)
{
    Drawing d(PAGE_FONT);
    int tx = _Text_X();
    size_t best = 0;
    int best_d = std::abs(x - tx);
    for (size_t i = 1; i <= EDITOR.text.size(); ++i) {
        int dist = std::abs(x - (tx + _Text_Width(EDITOR.text.data(), i)));
        if (dist < best_d) {
            best = i;
            best_d = dist;
        }
    }
    return best;
}

/* Why the box cannot be left with what it holds: the field's check's
   reason, or that a number field holds no number. */
const char* _Refusal_Reason()
{
    if (EDITOR.check && EDITOR.text != EDITOR.initial) {
        const char* reason = EDITOR.check(EDITOR.text.c_str());
        if (reason)
            return reason;
    }
    /* a number beyond the field's bound names the bound */
    static std::string why;
    why = EDITOR.number ? kwv::Number_Refusal(EDITOR.text, EDITOR.max, EDITOR.unit) : std::string();
    return why.empty() ? "keine Zahl" : why.c_str();
}

/* The pixels of the rectangle that differ from its first one: 0 where
   nothing is drawn. */
int _Ink_In(int x0, int y0, int w, int h)
{
    const int ground = kwv::Screen_Pixel(x0, y0);
    int ink = 0;
    for (int y = y0; y <= y0 + h; y++)
        for (int x = x0; x <= x0 + w; x++)
            ink += kwv::Screen_Pixel(x, y) != ground;
    return ink;
}

/* Where the reason's box of w x h stands: under the editor, else beside it
   on its row further right, else above it, the first place where nothing
   is drawn (the field's own notes under it stay readable); where every
   place covers something, the one that covers least. */
void _Refusal_Place(const Editor& ed, int w, int h, int* x, int* y)
{
    struct Place { int x, y; };
    Place places[44];
    int n = 0;
    places[n++] = {ed.x0, ed.y1 + 1};
    for (int k = 0; k < 42; k++)
        places[n++] = {ed.x1 + 2 + 8 * k, ed.y0 + (ed.y1 - ed.y0 - h) / 2};
    places[n++] = {ed.x0, ed.y0 - h - 1};
    int best = -1, least = 0;
    for (int i = 0; i < n; i++) {
        int px = places[i].x, py = places[i].y;
        _Keep_On_Screen(&px, &py, w, h);
        /* kept on screen, a place must still leave the editor free */
        if (px <= ed.x1 && px + w >= ed.x0 && py <= ed.y1 && py + h >= ed.y0)
            continue;
        const int ink = _Ink_In(px, py, w, h);
        if (best < 0 || ink < least) {
            best = i;
            least = ink;
            *x = px;
            *y = py;
        }
        if (ink == 0)
            return;
    }
}

/* The reason of a refused leaving in red under the box, as long as the text
   stays refused: a click elsewhere (the toolbar's "sichern") is not lost
   without a word. */
void _Draw_Refusal_Note()
{
    Editor& ed = EDITOR;
    const bool wanted = ed.refused && !_Takeable();
    if (ed.note_shown && !wanted) {
        kwv::Screen_Restore(ed.note_under);
        ed.note_shown = false;
    }
    if (!wanted || ed.note_shown)
        return;
    Drawing d(PAGE_FONT);
    const char* reason = _Refusal_Reason();
    const int n = (int)std::strlen(reason);
    const int w = _Text_Width(reason, (size_t)n) + 8, h = 18;
    int x0 = ed.x0, y0 = ed.y1 + 1;
    _Refusal_Place(ed, w, h, &x0, &y0);
    kwv::Screen_Save(x0, y0, x0 + w, y0 + h, ed.note_under);
    _Box(x0, y0, x0 + w, y0 + h, WHITE_CI, _Red());
    pxFgc(_Red());
    pxText(x0 + 4, y0 + 13, reason, n);
    ed.note_shown = true;
}

void _Draw_Editor()
{
    Editor& ed = EDITOR;
    Drawing d(PAGE_FONT);
    _Box(ed.x0, ed.y0, ed.x1, ed.y1, WHITE_CI, BLACK_CI);
    pxView(ed.x0 + 2, ed.y0 + 1, ed.x1 - 2, ed.y1 - 1);
    int tx = _Text_X();
    size_t a = _Sel_Start(), b = _Sel_End();
    if (a != b) {
        pxFgc(_Selection());
        pxRect(tx + _Text_Width(ed.text.data(), a), ed.y0 + 3, tx + _Text_Width(ed.text.data(), b) - 1, ed.y1 - 3);
    }
    const bool red = ed.refused && !_Takeable();
    pxFgc(red ? _Red() : BLACK_CI);
    pxText(tx, ed.y0 + 13, ed.text.data(), (int)ed.text.size());
    int cx = tx + _Text_Width(ed.text.data(), ed.caret);
    pxFgc(BLACK_CI);
    pxLine(cx, ed.y0 + 3, cx, ed.y1 - 3);
}

/* One key; true (with *leave set to the key) when it leaves the box. */
bool _Editor_Key(int key, int* leave)
{
    Editor& ed = EDITOR;
    bool selection = ed.caret != ed.anchor;
    switch (key) {
    case KEY_ESC:
        *leave = key;
        return true;
    case KEY_ENTER:
    case KEY_TAB:
    case KEY_UP:
    case KEY_DOWN:
        if (!_Takeable()) {
            ed.refused = true;
            return false;
        }
        *leave = key;
        return true;
    case KEY_LEFT:
        ed.caret = selection ? _Sel_Start() : (ed.caret > 0 ? ed.caret - 1 : 0);
        ed.anchor = ed.caret;
        break;
    case KEY_RIGHT:
        ed.caret = selection ? _Sel_End() : std::min(ed.caret + 1, ed.text.size());
        ed.anchor = ed.caret;
        break;
    case KEY_HOME:
    case KEY_CTRL_HOME:
        ed.caret = ed.anchor = 0;
        break;
    case KEY_END:
    case KEY_CTRL_END:
        ed.caret = ed.anchor = ed.text.size();
        break;
    case KEY_BACKSPACE:
        if (selection)
            _Delete_Selection();
        else if (ed.caret > 0) {
            ed.text.erase(ed.caret - 1, 1);
            ed.anchor = --ed.caret;
        }
        break;
    case KEY_DEL:
        if (selection)
            _Delete_Selection();
        else if (ed.caret < ed.text.size())
            ed.text.erase(ed.caret, 1);
        break;
    case KEY_CTRL_A:
        ed.anchor = 0;
        ed.caret = ed.text.size();
        break;
    case KEY_CTRL_C:
        if (selection)
            kwv::Backend_Set_Clipboard(CP850_To_UTF8(ed.text.data() + _Sel_Start(), (int)(_Sel_End() - _Sel_Start())));
        break;
    case KEY_CTRL_V:
        _Insert(UTF8_To_CP850(kwv::Backend_Get_Clipboard().c_str()));
        break;
    default:
        break;
    }
    return false;
}

bool _Inside_Editor(int x, int y)
{
    return x >= EDITOR.x0 && x <= EDITOR.x1 && y >= EDITOR.y0 && y <= EDITOR.y1;
}

/* ---- Popup menus ------------------------------------------------------------- */

const int MENU_ROW = 20, MENU_SEPARATOR = 8, MENU_PAD = 10, MENU_ARROW = 16;

struct MenuLevel {
    KWVMenu* menu = nullptr;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    std::vector<int> top;                    /* rows: top edge, the next row's is the bottom */
    int hover = -1;                          /* entry index highlighted, -1 none */
    kwv::SavedRect under;
};
std::vector<MenuLevel> MENUS;

bool _Separator(const KWVMenuEntry& e)
{
    return !e.text || !e.text[0] || std::strcmp(e.text, "-") == 0;
}

bool _Choosable(const KWVMenuEntry& e) { return !_Separator(e) && e.enabled; }

void _Draw_Menu(const MenuLevel& m)
{
    Drawing d(PAGE_FONT);
    _Box(m.x0, m.y0, m.x1, m.y1, _Menu_Back(), GetKWVColor(-3));
    const kwv::FontMetrics& f = kwv::Current_Font();
    for (int i = 0; i < m.menu->count; ++i) {
        const KWVMenuEntry& e = m.menu->entries[i];
        int top = m.top[i], bottom = m.top[i + 1] - 1;
        if (_Separator(e)) {
            int mid = (top + bottom) / 2;
            pxFgc(_Grey_Text());
            pxLine(m.x0 + 4, mid, m.x1 - 4, mid);
            pxFgc(WHITE_CI);
            pxLine(m.x0 + 4, mid + 1, m.x1 - 4, mid + 1);
            continue;
        }
        int ink = e.enabled ? BLACK_CI : _Grey_Text();
        if (i == m.hover && e.enabled) {
            pxFgc(_Highlight());
            pxRect(m.x0 + 2, top, m.x1 - 2, bottom);
            ink = WHITE_CI;
        }
        pxFgc(ink);
        pxText(m.x0 + MENU_PAD, top + (MENU_ROW - f.height) / 2 + f.ascent, e.text, (int)std::strlen(e.text));
        if (e.sub) {
            int mid = (top + bottom) / 2;
            pxTri(m.x1 - 12, mid - 4, m.x1 - 12, mid + 4, m.x1 - 8, mid);
        }
    }
}

/* Opens a menu level at (x, y) (a sub-menu: beside entry `entry` of the
   level before it, or on its other side where the screen ends). */
void _Open_Menu(KWVMenu* menu, int x, int y, int entry)
{
    MenuLevel m;
    m.menu = menu;
    int w = 0, h = 4;
    bool subs = false;
    {
        Drawing d(PAGE_FONT);
        for (int i = 0; i < menu->count; ++i) {
            const KWVMenuEntry& e = menu->entries[i];
            h += _Separator(e) ? MENU_SEPARATOR : MENU_ROW;
            if (!_Separator(e))
                w = std::max(w, _Text_Width(e.text, std::strlen(e.text)));
            subs = subs || e.sub;
        }
    }
    w += 2 * MENU_PAD + (subs ? MENU_ARROW : 0);
    if (!MENUS.empty()) {
        const MenuLevel& parent = MENUS.back();
        x = parent.x1 - 3;
        y = parent.top[entry] - 2;
        if (x + w > NPIXEL_X - 1)
            x = parent.x0 - w + 3;
    } else if (y + h > NPIXEL_Y - 1 && y - h >= 0) {
        y -= h;                              /* above the pointer */
    }
    _Keep_On_Screen(&x, &y, w, h);
    m.x0 = x;
    m.y0 = y;
    m.x1 = x + w;
    m.y1 = y + h;
    int row = y + 2;
    for (int i = 0; i < menu->count; ++i) {
        m.top.push_back(row);
        row += _Separator(menu->entries[i]) ? MENU_SEPARATOR : MENU_ROW;
    }
    m.top.push_back(row);
    kwv::Screen_Save(m.x0, m.y0, m.x1, m.y1, m.under);
    MENUS.push_back(m);
    _Draw_Menu(MENUS.back());
}

void _Close_Menus_From(size_t level)
{
    while (MENUS.size() > level) {
        kwv::Screen_Restore(MENUS.back().under);
        MENUS.pop_back();
    }
}

/* The level and entry under the pointer, innermost level first; false
   when it is over no menu (*level then -1). */
bool _Menu_Hit(int x, int y, int* level, int* entry)
{
    *level = -1;
    *entry = -1;
    for (int l = (int)MENUS.size() - 1; l >= 0; --l) {
        const MenuLevel& m = MENUS[l];
        if (x < m.x0 || x > m.x1 || y < m.y0 || y > m.y1)
            continue;
        *level = l;
        for (int i = 0; i < m.menu->count; ++i)
            if (y >= m.top[i] && y < m.top[i + 1])
                *entry = i;
        return true;
    }
    return false;
}

/* Highlights entry i of level l; an enabled entry with a sub-menu opens it,
   any other closes the levels beyond l. */
void _Hover(int l, int i)
{
    MenuLevel* m = &MENUS[l];
    bool sub_open = (int)MENUS.size() > l + 1 && m->hover == i;
    if (!sub_open)
        _Close_Menus_From(l + 1);
    m = &MENUS[l];
    if (m->hover != i) {
        m->hover = i;
        _Draw_Menu(*m);
    }
    if (i >= 0 && !sub_open) {
        const KWVMenuEntry& e = m->menu->entries[i];
        if (_Choosable(e) && e.sub && e.sub->count > 0 && e.sub->entries)
            _Open_Menu(e.sub, 0, 0, i);
    }
}

/* The next choosable entry of the innermost level from its highlight in
   direction step (wrapping); -1 when it has none. */
int _Step(int step)
{
    const MenuLevel& m = MENUS.back();
    int n = m.menu->count;
    int i = m.hover;
    for (int k = 0; k < n; ++k) {
        i = i < 0 ? (step > 0 ? 0 : n - 1) : (i + step + n) % n;
        if (_Choosable(m.menu->entries[i]))
            return i;
    }
    return -1;
}

/* ---- Special-character picker ------------------------------------------------ */

const int PICK_COLS = 16, PICK_CELL = 24, PICK_TITLE = 20, PICK_MARGIN = 4;

struct Picker {
    bool open = false;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    int hover = -1;
    kwv::SavedRect under;
};
Picker PICKER;

int _Pick_Count() { return (int)kwv::Special_Characters().size(); }
int _Pick_Rows() { return (_Pick_Count() + PICK_COLS - 1) / PICK_COLS; }

void _Cell(int i, int* x0, int* y0)
{
    *x0 = PICKER.x0 + PICK_MARGIN + (i % PICK_COLS) * PICK_CELL;
    *y0 = PICKER.y0 + PICK_TITLE + PICK_MARGIN + (i / PICK_COLS) * PICK_CELL;
}

int _Cell_At(int x, int y)
{
    int cx = x - (PICKER.x0 + PICK_MARGIN), cy = y - (PICKER.y0 + PICK_TITLE + PICK_MARGIN);
    if (cx < 0 || cy < 0 || cx >= PICK_COLS * PICK_CELL)
        return -1;
    int i = (cy / PICK_CELL) * PICK_COLS + cx / PICK_CELL;
    return i < _Pick_Count() ? i : -1;
}

void _Draw_Picker()
{
    const std::string& chars = kwv::Special_Characters();
    {
        Drawing d(PAGE_FONT);
        _Box(PICKER.x0, PICKER.y0, PICKER.x1, PICKER.y1, _Menu_Back(), GetKWVColor(-3));
        pxFgc(Nearest_RGB_Color(10, 36, 106));
        pxRect(PICKER.x0 + 1, PICKER.y0 + 1, PICKER.x1 - 1, PICKER.y0 + PICK_TITLE - 1);
        const kwv::FontMetrics& f = kwv::Current_Font();
        pxFgc(WHITE_CI);
        pxText(PICKER.x0 + 6, PICKER.y0 + (PICK_TITLE - f.height) / 2 + f.ascent, "Sonderzeichen", 13);
    }
    Drawing d(PICKER_FONT);
    const kwv::FontMetrics& f = kwv::Current_Font();
    for (int i = 0; i < (int)chars.size(); ++i) {
        int x0, y0;
        _Cell(i, &x0, &y0);
        bool hot = i == PICKER.hover;
        _Box(x0, y0, x0 + PICK_CELL, y0 + PICK_CELL, hot ? _Highlight() : WHITE_CI, Nearest_RGB_Color(200, 200, 200));
        int w = _Text_Width(&chars[i], 1);
        pxFgc(hot ? WHITE_CI : BLACK_CI);
        pxText(x0 + (PICK_CELL + 1 - w) / 2, y0 + (PICK_CELL + 1 - f.height) / 2 + f.ascent, &chars[i], 1);
    }
}

}

namespace kwv {

const std::string& Special_Characters()
{
    /* every glyph beyond ASCII once, without the box-drawing pieces, the
       no-break space and the soft hyphen */
    static const std::string CHARS = [] {
        std::string s;
        std::vector<unsigned int> seen;
        for (int b = 0x80; b <= 0xFF; ++b) {
            unsigned int cp = CP850_To_Unicode((unsigned char)b);
            if ((cp >= 0x2500 && cp <= 0x25FF) || cp == 0xA0 || cp == 0xAD)
                continue;
            if (std::find(seen.begin(), seen.end(), cp) != seen.end())
                continue;
            seen.push_back(cp);
            s.push_back((char)b);
        }
        return s;
    }();
    return CHARS;
}

/* The program's files hold no number of a larger magnitude (their readers
   refuse one as they refuse "nan"): a field does not take what could not
   be saved and read again. A field of the page passes its own, lower
   bound (Set_Short_Edit_Float_Limit). */
static const double FIELD_NUMBER_MAX = 1e15;

static bool _Number_Syntax(const std::string& text, double* value);

/* "10^9" for a power of ten, else the number as printf's %.15g writes it. */
static std::string _Limit_Text(double limit)
{
    const double e = std::round(std::log10(limit));
    char text[40];
    if (e >= 3 && std::fabs(std::pow(10.0, e) - limit) <= 1e-9 * limit)
        std::snprintf(text, sizeof text, "10^%d", (int)e);
    else
        std::snprintf(text, sizeof text, "%.15g", limit);
    return text;
}

std::string Number_Refusal(const std::string& text, double max, const std::string& unit)
{
    double v;
    if (!_Number_Syntax(text, &v))
        return "keine Zahl";
    const double limit = max > 0.0 && max < FIELD_NUMBER_MAX ? max : FIELD_NUMBER_MAX;
    if (std::fabs(v) <= limit)
        return "";
    return "Zahl zu groß, Betrag höchstens " + _Limit_Text(limit) + (unit.empty() ? "" : " " + unit);
}

/* 1 when the text is a number as a field takes it (a sign, digits with a
   point or a comma, an exponent); *value is what it means, infinite when
   it is beyond every double ("1e999"). */
static bool _Number_Syntax(const std::string& text, double* value)
{
    std::string t = text;
    std::replace(t.begin(), t.end(), ',', '.');
    size_t a = t.find_first_not_of(' ');
    if (a == std::string::npos)
        return false;
    t = t.substr(a, t.find_last_not_of(' ') - a + 1);
    auto digits = [&](size_t& i) {
        size_t from = i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9')
            ++i;
        return i - from;
    };
    size_t i = 0;
    if (t[i] == '+' || t[i] == '-')
        ++i;
    size_t mantissa = digits(i);
    if (i < t.size() && t[i] == '.') {
        ++i;
        mantissa += digits(i);
    }
    if (mantissa == 0)
        return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-'))
            ++i;
        if (digits(i) == 0)
            return false;
    }
    if (i != t.size())
        return false;
    /* the program runs in the C locale: strtod reads the point */
    *value = std::strtod(t.c_str(), nullptr);
    return true;
}

bool Field_Number(const std::string& text, double* value)
{
    double v;
    if (!_Number_Syntax(text, &v) || !std::isfinite(v) || std::fabs(v) > FIELD_NUMBER_MAX)
        return false;
    *value = v;
    return true;
}

int Window_Edit_Field(FieldEdit& field)
{
    Editor& ed = EDITOR;
    ed = Editor();
    ed.number = field.number;
    ed.check = field.check;
    ed.max = field.max;
    ed.unit = field.unit;
    ed.limit = field.limit > 0 ? (size_t)field.limit : 0;
    ed.text = field.text.substr(0, ed.limit);
    ed.initial = ed.text;
    ed.anchor = 0;
    ed.caret = ed.text.size();
    /* over the field's white box and its frame */
    int w = std::max(field.width, 24);
    ed.x0 = field.x + 1;
    ed.y0 = field.y + 1;
    ed.x1 = field.x + w + 15;
    ed.y1 = field.y + 19;
    int bx = ed.x0, by = ed.y0;
    _Keep_On_Screen(&bx, &by, ed.x1 - ed.x0, ed.y1 - ed.y0);
    ed.x1 += bx - ed.x0;
    ed.y1 += by - ed.y0;
    ed.x0 = bx;
    ed.y0 = by;
    SavedRect under;
    /* with the strip below the box where a number field's note may stand
       (at most 420 pixels wide, moved left where the screen ends) */
    const int note_x = std::max(0, std::min(ed.x0, NPIXEL_X - 1 - 420));
    if (ed.number)
        Screen_Save(note_x, ed.y0, std::max(ed.x1, note_x + 420), ed.y1 + 19, under);
    else
        Screen_Save(ed.x0, ed.y0, ed.x1, ed.y1, under);
    ed.under = &under;
    Backend_Text_Input_At(ed.x0, ed.y0, ed.x1, ed.y1);
    ed.open = true;
    /* a close answered "Ja" ends the run from inside the loop: no editor
       stays open on a box that is gone */
    struct OpenEditor {
        Editor& ed;
        ~OpenEditor()
        {
            ed.open = false;
            ed.under = nullptr;
        }
    } guard{ed};
    int leave = KEY_ESC;
    for (;;) {
        _Scroll_To_Caret();
        _Draw_Editor();
        _Draw_Refusal_Note();
        Event e;
        if (!_Next(e))
            break;
        bool done = false;
        switch (e.type) {
        case Event::TEXT:
            _Insert(e.text);
            break;
        case Event::KEY:
            done = _Editor_Key(e.key, &leave);
            break;
        case Event::PRESS:
            if (_Inside_Editor(e.x, e.y)) {
                Apply_Mouse_Event(e);
                if (e.button == 1) {
                    ed.caret = ed.anchor = _Caret_At(e.x);
                    ed.dragging = true;
                }
            } else if (_Takeable()) {
                /* The click is handled after the editor, as if the pointer
                   had just come there: the page's wait ends on the move and
                   the press reaches the toolbar or field under it. */
                Window_Put_Back(e);
                Event move = e;
                move.type = Event::MOVE;
                Window_Put_Back(move);
                leave = 0;
                done = true;
            } else {
                ed.refused = true;           /* stays open until corrected or Esc */
            }
            break;
        case Event::MOVE:
            Apply_Mouse_Event(e);
            if (ed.dragging)
                ed.caret = _Caret_At(e.x);
            break;
        case Event::RELEASE:
            Apply_Mouse_Event(e);
            ed.dragging = false;
            break;
        case Event::CLOSE:
            /* answered while the field stays open ("Nein" to the close
               question), or left to the sheet editor */
            if (field.on_close && field.on_close())
                break;
            Window_Put_Back(e);
            leave = KEY_ESC;
            done = true;
            break;
        default:
            break;
        }
        if (done)
            break;
    }
    ed.open = false;
    if (ed.note_shown)
        kwv::Screen_Restore(ed.note_under);
    ed.note_shown = false;
    Screen_Restore(under);
    ed.under = nullptr;
    field.text = ed.text;
    return leave;
}

int Window_Menu(KWVMenu* menu)
{
    if (!menu || menu->count < 1 || !menu->entries || !Backend_Is_Window())
        return -1;
    _Close_Menus_From(0);
    _Open_Menu(menu, M_XPOS, M_YPOS, -1);
    std::vector<int> path;                   /* the entries chosen, level by level */
    for (;;) {
        Event e;
        if (!_Next(e))
            break;
        int level, entry;
        if (e.type == Event::MOVE || e.type == Event::PRESS || e.type == Event::RELEASE) {
            Apply_Mouse_Event(e);
            bool over = _Menu_Hit(e.x, e.y, &level, &entry);
            if (e.type == Event::PRESS && !over)
                break;                       /* a click outside cancels */
            if (over)
                _Hover(level, entry);
            if (e.type == Event::RELEASE && over && entry >= 0) {
                const KWVMenuEntry& chosen = MENUS[level].menu->entries[entry];
                if (_Choosable(chosen) && !chosen.sub) {
                    for (int l = 0; l <= level; ++l)
                        path.push_back(MENUS[l].hover);
                    break;
                }
            }
        } else if (e.type == Event::KEY) {
            if (e.key == KEY_ESC)
                break;
            MenuLevel& m = MENUS.back();
            if (e.key == KEY_UP || e.key == KEY_DOWN) {
                int i = _Step(e.key == KEY_DOWN ? 1 : -1);
                if (i >= 0) {
                    m.hover = i;
                    _Draw_Menu(m);
                }
            } else if (e.key == KEY_LEFT && MENUS.size() > 1) {
                _Close_Menus_From(MENUS.size() - 1);
            } else if ((e.key == KEY_RIGHT || e.key == KEY_ENTER) && m.hover >= 0) {
                const KWVMenuEntry& chosen = m.menu->entries[m.hover];
                if (chosen.sub && chosen.sub->count > 0 && chosen.sub->entries) {
                    _Open_Menu(chosen.sub, 0, 0, m.hover);
                    MENUS.back().hover = _Step(1);
                    _Draw_Menu(MENUS.back());
                } else if (e.key == KEY_ENTER && _Choosable(chosen)) {
                    for (const MenuLevel& l : MENUS)
                        path.push_back(l.hover);
                    break;
                }
            }
        } else if (e.type == Event::CLOSE) {
            Window_Put_Back(e);
            break;
        }
    }
    /* the chosen entry's action runs with the menus gone: it may open a dialog */
    void (*action)(void) = nullptr;
    if (!path.empty()) {
        const MenuLevel& last = MENUS[path.size() - 1];
        action = last.menu->entries[path.back()].action;
    }
    _Close_Menus_From(0);
    if (path.empty())
        return -1;
    if (action)
        action();
    return path.front() + 1;
}

int Window_Special_Character()
{
    if (!Backend_Is_Window())
        return -1;
    int w = 2 * PICK_MARGIN + PICK_COLS * PICK_CELL, h = PICK_TITLE + 2 * PICK_MARGIN + _Pick_Rows() * PICK_CELL;
    int x = M_XPOS, y = M_YPOS;
    _Keep_On_Screen(&x, &y, w, h);
    PICKER = Picker();
    PICKER.x0 = x;
    PICKER.y0 = y;
    PICKER.x1 = x + w;
    PICKER.y1 = y + h;
    Screen_Save(PICKER.x0, PICKER.y0, PICKER.x1, PICKER.y1, PICKER.under);
    PICKER.open = true;
    int chosen = -1;
    for (;;) {
        _Draw_Picker();
        Event e;
        if (!_Next(e))
            break;
        if (e.type == Event::MOVE || e.type == Event::PRESS || e.type == Event::RELEASE) {
            Apply_Mouse_Event(e);
            bool inside = e.x >= PICKER.x0 && e.x <= PICKER.x1 && e.y >= PICKER.y0 && e.y <= PICKER.y1;
            if (e.type == Event::PRESS && !inside)
                break;                       /* a click outside cancels */
            PICKER.hover = _Cell_At(e.x, e.y);
            if (e.type == Event::RELEASE && PICKER.hover >= 0) {
                chosen = PICKER.hover;
                break;
            }
        } else if (e.type == Event::KEY) {
            int n = _Pick_Count(), i = PICKER.hover;
            if (e.key == KEY_ESC)
                break;
            if (e.key == KEY_ENTER && i >= 0) {
                chosen = i;
                break;
            }
            int step = e.key == KEY_LEFT ? -1 : e.key == KEY_RIGHT ? 1 : e.key == KEY_UP ? -PICK_COLS
                     : e.key == KEY_DOWN ? PICK_COLS : 0;
            if (step != 0)
                PICKER.hover = i < 0 ? 0 : std::min(std::max(i + step, 0), n - 1);
        } else if (e.type == Event::CLOSE) {
            Window_Put_Back(e);
            break;
        }
    }
    Screen_Restore(PICKER.under);
    PICKER.open = false;
    return chosen < 0 ? -1 : (unsigned char)Special_Characters()[chosen];
}

bool Window_Editor_Open() { return EDITOR.open; }

const char* Window_Editor_Check(const std::string& text)
{
    if (!EDITOR.open || text == EDITOR.initial)
        return nullptr;
    if (EDITOR.number) {
        /* a number beyond the field's bound; "keine Zahl" is the caller's */
        static std::string why;
        why = Number_Refusal(text, EDITOR.max, EDITOR.unit);
        return why.empty() || why == "keine Zahl" ? nullptr : why.c_str();
    }
    if (!EDITOR.check)
        return nullptr;
    return EDITOR.check(text.c_str());
}

bool Window_Editor_Field(std::string* opened, bool* number, size_t* limit)
{
    if (!EDITOR.open)
        return false;
    if (opened)
        *opened = EDITOR.initial;
    if (number)
        *number = EDITOR.number;
    if (limit)
        *limit = EDITOR.limit;
    return true;
}

bool Window_Menu_Entry_Point(int n, int* x, int* y)
{
    if (MENUS.empty())
        return false;
    const MenuLevel& m = MENUS.back();
    if (n < 1 || n > m.menu->count)
        return false;
    if (x)
        *x = (m.x0 + m.x1) / 2;
    if (y)
        *y = (m.top[n - 1] + m.top[n]) / 2;
    return true;
}

bool Window_Menu_Entry_Choosable(int n)
{
    if (MENUS.empty() || n < 1 || n > MENUS.back().menu->count)
        return false;
    const KWVMenuEntry& e = MENUS.back().menu->entries[n - 1];
    return _Choosable(e) && (!e.sub || (e.sub->count > 0 && e.sub->entries));
}

bool Window_Special_Cell_Point(int byte, int* x, int* y)
{
    if (!PICKER.open)
        return false;
    size_t i = Special_Characters().find((char)byte);
    if (byte < 0 || byte > 255 || i == std::string::npos)
        return false;
    int x0, y0;
    _Cell((int)i, &x0, &y0);
    if (x)
        *x = x0 + PICK_CELL / 2;
    if (y)
        *y = y0 + PICK_CELL / 2;
    return true;
}

void Set_Window_UI_Wait_Hook(void (*hook)(void)) { WAIT_HOOK = hook; }

void Reset_Window_UI()
{
    WAIT_HOOK = nullptr;
    EDITOR = Editor();
    MENUS.clear();
    PICKER = Picker();
}

}
