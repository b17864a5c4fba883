/* Host stand-in: window, input events, property sheets, scrollable areas
   and in-place editors. Headless, the events come from a script (file
   KWV_SCRIPT or lines pushed by tests); with the window backend from SDL. */
#include <algorithm>
#include <chrono>
#include <climits>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/backend.h"
#include "platform/cp850.h"
#include "platform/host_internal.h"
#include "platform/screen.h"
#include "platform/script_events.h"
#include "platform/testhooks.h"
#include "platform/vodudiredu.h"
#include "platform/window_ui.h"

int NPIXEL_X = 1280;
int NPIXEL_Y = 1024;
int M_XPOS = 0, M_YPOS = 0, M_LEFT = 0, M_RIGHT = 0, M_SCROLL = 0;
int LAST_SHEET_EDIT_KEY = 0;

static const ButtonRaster BREAK_RASTER = {32, 24, 0};
static const ButtonRaster OK_RASTER = {32, 24, 1};
static const ButtonRaster MORE_RASTER = {32, 24, 2};
const ButtonRaster* SYMBOLIC_BREAK_RASTER = &BREAK_RASTER;
const ButtonRaster* SYMBOLIC_OK_RASTER = &OK_RASTER;
const ButtonRaster* SYMBOLIC_MORE_RASTER = &MORE_RASTER;

namespace {

using kwv::Event;

const char* _S(const char* s) { return s ? s : "(null)"; }

/* ---- Script and event queue ------------------------------------------------ */

std::deque<Event> SCRIPT;
bool SCRIPT_FILE_READ = false;
bool SCRIPT_GIVEN = false;                   /* a script drives the run (file or pushed lines) */
bool SCRIPT_END_CLOSED = false;              /* the window was closed for the exhausted script */
std::deque<int> KEYS;                        /* keys waiting for getkey */
int TIMEOUTS_IN_ROW = 0;
std::vector<std::string> HELP_TOPICS;
std::vector<kwvtest::ViewerCall> VIEWER_CALLS;
void (*EXIT_HANDLER)(int) = nullptr;
int (*CLOSE_FCT)(void) = nullptr;
int CLOSE_EXIT_CODE = 0;
void (*IDLE_FCT)(void) = nullptr;
int TIMER = 0;
bool GRAPHICS_ON = false;
std::string FRAME_TITLE;

struct KeyName {
    const char* name;
    int code;
};
const KeyName KEY_NAMES[] = {
    {"esc", 27},    {"enter", 13},  {"tab", 9},     {"backspace", 8}, {"f1", 315},
    {"home", 327},  {"up", 328},    {"pgup", 329},  {"left", 331},    {"right", 333},
    {"end", 335},   {"down", 336},  {"pgdn", 337},  {"del", 339},     {"ctrl+end", 373},
    {"ctrl+home", 375},
};

std::string _Lower(std::string s)
{
    for (char& c : s)
        if (c >= 'A' && c <= 'Z')
            c = (char)(c - 'A' + 'a');
    return s;
}

int _Key_Code(const std::string& word)
{
    std::string w = _Lower(word);
    for (const KeyName& k : KEY_NAMES)
        if (w == k.name)
            return k.code;
    if (w.size() == 6 && w.compare(0, 5, "ctrl+") == 0 && w[5] >= 'a' && w[5] <= 'z')
        return w[5] - 'a' + 1;
    if (word.size() == 1)
        return (unsigned char)word[0];
    char* end = nullptr;
    long v = std::strtol(word.c_str(), &end, 10);
    return (end && *end == '\0') ? (int)v : -1;
}

/* One script line into events; false for a line that is not understood. */
bool _Parse_Line(const std::string& raw, int line_no, std::vector<Event>& out)
{
    std::string line = raw;
    while (!line.empty() && (line.back() == '\r' || line.back() == ' '))
        line.pop_back();
    size_t first = line.find_first_not_of(' ');
    if (first == std::string::npos || line[first] == '#')
        return true;
    line = line.substr(first);
    std::istringstream in(line);
    in.imbue(std::locale::classic());
    std::string word;
    in >> word;
    word = _Lower(word);
    Event e;
    e.line = line;
    e.line_no = line_no;
    if (word == "move" || word == "press" || word == "release" || word == "click") {
        std::string b;
        std::streampos pos = in.tellg();
        in >> b;
        int button = 1;
        if (_Lower(b) == "left")
            button = 1;
        else if (_Lower(b) == "right")
            button = 2;
        else {
            in.clear();
            in.seekg(pos);
        }
        if (!(in >> e.x >> e.y))
            return false;
        e.button = button;
        if (word == "move") {
            e.type = Event::MOVE;
            out.push_back(e);
        } else if (word == "press") {
            e.type = Event::PRESS;
            out.push_back(e);
        } else if (word == "release") {
            e.type = Event::RELEASE;
            out.push_back(e);
        } else {
            e.type = Event::PRESS;
            out.push_back(e);
            e.type = Event::RELEASE;
            e.hold = true;
            out.push_back(e);
        }
        return true;
    }
    if (word == "wheel") {
        e.type = Event::WHEEL;
        if (!(in >> e.n >> e.x >> e.y))
            return false;
        out.push_back(e);
        return true;
    }
    if (word == "key") {
        std::string k;
        in >> k;
        e.type = Event::KEY;
        e.key = _Key_Code(k);
        if (e.key < 0)
            return false;
        out.push_back(e);
        return true;
    }
    if (word == "close") {
        e.type = Event::CLOSE;
        out.push_back(e);
        return true;
    }
    if (word == "edit") {
        size_t a = line.find('"'), b = line.rfind('"');
        if (a == std::string::npos || b == a)
            return false;
        e.type = Event::EDIT;
        e.text = UTF8_To_CP850(line.substr(a + 1, b - a - 1).c_str());
        std::string end = _Lower(line.substr(b + 1));
        size_t s = end.find_first_not_of(' ');
        end = s == std::string::npos ? "enter" : end.substr(s);
        e.key = end == "tab" ? 9 : end == "esc" ? 27 : end == "up" ? 328 : end == "down" ? 336 : 13;
        out.push_back(e);
        return true;
    }
    if (word == "answer") {
        std::string a;
        in >> a;
        e.type = Event::ANSWER;
        e.n = _Lower(a) == "yes" ? 1 : 0;
        out.push_back(e);
        return true;
    }
    if (word == "menu" || word == "special") {
        e.type = word == "menu" ? Event::MENU : Event::SPECIAL;
        if (!(in >> e.n))
            return false;
        out.push_back(e);
        return true;
    }
    if (word == "snapshot") {
        e.type = Event::SNAPSHOT;
        in >> e.text;
        out.push_back(e);
        return true;
    }
    return false;
}

/* Lines of the script counted from its first, over all pushed parts. */
int SCRIPT_LINES = 0;

void _Push_Lines(const std::string& text)
{
    SCRIPT_GIVEN = true;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        std::vector<Event> events;
        if (!_Parse_Line(line, ++SCRIPT_LINES, events)) {
            std::fprintf(stderr, "KWV_SCRIPT: Zeile %d nicht verstanden: %s\n", SCRIPT_LINES, line.c_str());
            continue;
        }
        for (const Event& e : events)
            SCRIPT.push_back(e);
    }
}

void _Load_Script_File()
{
    if (SCRIPT_FILE_READ)
        return;
    SCRIPT_FILE_READ = true;
    const char* path = KWVGetEnv("KWV_SCRIPT");
    if (!path)
        return;
    /* a script is a few thousand lines at most; a name such as /dev/zero
       would otherwise be read until memory runs out */
    const size_t SCRIPT_LIMIT = 16u * 1024 * 1024;
    std::ifstream in(path, std::ios::binary);
    std::string text;
    char chunk[65536];
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        text.append(chunk, (size_t)in.gcount());
        if (text.size() > SCRIPT_LIMIT) {
            std::fprintf(stderr, "KWV_SCRIPT: %s hat mehr als 16 MB und wird nicht gelesen\n", path);
            std::fflush(stderr);
            return;
        }
    }
    _Push_Lines(text);
}

bool _Is_Typed(const Event& e)
{
    return e.type == Event::EDIT || e.type == Event::ANSWER || e.type == Event::MENU ||
           e.type == Event::SPECIAL;
}

/* Snapshots at the head are taken at once. */
void _Take_Snapshots()
{
    while (!SCRIPT.empty() && SCRIPT.front().type == Event::SNAPSHOT) {
        kwv::Screen_Save_PNG(SCRIPT.front().text.c_str());
        SCRIPT.pop_front();
    }
}


void _Host_Exit(int code);

/* Who waits for the script's next entry, for the line that names a script
   out of step. */
const char* WAITER = "Fenster";

/* A script that is out of step with the program ends the run: the line it
   stopped at and what the program waited for go to standard error. */
[[noreturn]] void _Out_Of_Step(const Event& e, const char* waiter, const char* wanted)
{
    std::fprintf(stderr, "KWV_SCRIPT: Zeile %d passt nicht zum Programm: \"%s\"; %s wartet auf %s\n",
                 e.line_no, e.line.c_str(), waiter, wanted);
    std::fflush(stderr);
    _Host_Exit(kwvtest::SCRIPT_OUT_OF_STEP);
    std::abort();                            /* an exit handler that returns */
}

/* A close of the window that waits for the sheet editor (see GetKWVMessage). */
bool CLOSE_PENDING = false;

/* Set while GetKWVMessage waits (see _Lead_In). */
bool LEAD_IN = false;
bool _Lead_In(const Event& e, Event& move);
int LEAD_INS = 0, LEAD_IN_LINE = 0;          /* lead-in moves given for the press of that line */

/* Window events put back to be handled next: the click that closed an
   editor, the close request that ended a menu, the further characters of
   a typed text. */
std::deque<Event> PUT_BACK;

/* The length a text field's editor may scroll through (its buffer's),
   asked for the next text editor only; 0 none. */
int SCROLL_LENGTH = 0;
/* The check of the next text editor only; null none. */
TextEditCheck TEXT_CHECK = nullptr;

/* The window's next event with typed text split into one key per
   character, as the program's key queue takes them. */
bool _Window_Event(Event& e, int timeout_ms)
{
    if (!kwv::Window_Next_Event(e, timeout_ms))
        return false;
    if (e.type == Event::TEXT) {
        std::string typed = e.text;
        for (size_t i = typed.size(); i-- > 1;) {
            Event k;
            k.type = Event::KEY;
            k.key = (unsigned char)typed[i];
            PUT_BACK.push_front(k);
        }
        e = Event();
        e.type = Event::KEY;
        e.key = (unsigned char)typed[0];
    }
    return true;
}

/* The next input event: from the window backend when it runs, else from
   the script. timeout_ms < 0 waits without limit. false on timeout or when
   there is nothing more to come. */
bool _Next_Event(Event& e, int timeout_ms, const char* waiter)
{
    if (CLOSE_PENDING) {
        CLOSE_PENDING = false;
        e = Event();
        e.type = Event::CLOSE;
        return true;
    }
    WAITER = waiter;
    if (kwv::Backend_Is_Window())
        return _Window_Event(e, timeout_ms);
    _Load_Script_File();
    _Take_Snapshots();
    if (SCRIPT.empty())
        return false;
    if (_Is_Typed(SCRIPT.front())) {
        if (timeout_ms >= 0)
            return false;                    /* a timed wait times out, the answer stays */
        _Out_Of_Step(SCRIPT.front(), waiter, "Maus, Taste oder close");
    }
    if (SCRIPT.front().hold && timeout_ms >= 0) {
        SCRIPT.front().hold = false;         /* the button is still held this once */
        return false;
    }
    if (_Lead_In(SCRIPT.front(), e))
        return true;                         /* the press stays for the next wait */
    e = SCRIPT.front();
    SCRIPT.pop_front();
    return true;
}

/* The next typed answer of the given kind for an editor or dialog; false
   when the script is exhausted (or the window backend runs). */
bool _Next_Answer(Event::Type type, Event& e, const char* waiter)
{
    if (kwv::Backend_Is_Window())
        return false;
    _Load_Script_File();
    _Take_Snapshots();
    if (SCRIPT.empty())
        return false;
    if (SCRIPT.front().type != type)
        _Out_Of_Step(SCRIPT.front(), waiter,
                     type == Event::EDIT ? "edit" : type == Event::MENU ? "menu" : "special");
    e = SCRIPT.front();
    SCRIPT.pop_front();
    return true;
}

void _Apply_Mouse(const Event& e)
{
    switch (e.type) {
    case Event::MOVE:
        M_XPOS = e.x;
        M_YPOS = e.y;
        break;
    case Event::PRESS:
        M_XPOS = e.x;
        M_YPOS = e.y;
        if (e.button == 2)
            M_RIGHT = 1;
        else
            M_LEFT = 1;
        break;
    case Event::RELEASE:
        M_XPOS = e.x;
        M_YPOS = e.y;
        if (e.button == 2)
            M_RIGHT = 0;
        else
            M_LEFT = 0;
        break;
    case Event::WHEEL:
        M_XPOS = e.x;
        M_YPOS = e.y;
        M_SCROLL = e.n;
        break;
    default:
        break;
    }
}

int _Event_Bit(const Event& e)
{
    switch (e.type) {
    case Event::RELEASE:
        return e.button == 2 ? 0x8 : 0x1;
    case Event::PRESS:
        return e.button == 2 ? 0x8 : 0x2;
    case Event::MOVE:
        return 0x20;
    case Event::WHEEL:
        return 0x4000;
    case Event::KEY:
        return 0x10000;
    default:
        return 0x80000;                      /* close, expose */
    }
}

/* ---- Sheets ------------------------------------------------------------------- */

enum ItemKind { BUTTON, HELP, AREA, SCROLL, VSLIDER, HSLIDER, REGISTER };

struct Item {
    ItemKind kind = BUTTON;
    int sheet = 0;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    int code = 0;
    int state = 1;                           /* 1 active, 0 off, -1 greyed */
    bool move_events = false;
    std::string text, topic, comment;
    const ButtonRaster* raster = nullptr;
    KWVScrollDrawFct cb = nullptr;
    void* data = nullptr;
    int content_w = 0, content_h = 0, sx = 0, sy = 0;
    int owner = 0;                           /* sliders: their area */
    bool dirty = true;
    bool alive = true;
};

struct Sheet {
    int x0, y0, x1, y1;
    bool framed;
    std::string title;
    kwv::SavedRect under;
    int break_code = -1, ok_code = -1;
    bool active = false;
    bool float_auto = false;                 /* an edited float field ends Edit_Prop_Sheet */
    int default_button = 0;                  /* the button the pointer was put on: Enter presses it */
};

std::vector<Item> ITEMS;                     /* handle = index + 1 */
std::vector<Sheet> SHEETS;
int LAST_AREA = 0;                           /* the escape area the sheet editor returned last */
bool NO_FRAME_NEXT = false;
int BASE[4] = {0, 0, 0, 0};
bool BASE_SET = false;

Item* _Item(int handle)
{
    if (handle < 1 || handle > (int)ITEMS.size() || !ITEMS[handle - 1].alive)
        return nullptr;
    return &ITEMS[handle - 1];
}

int _Add(const Item& it)
{
    ITEMS.push_back(it);
    ITEMS.back().sheet = (int)SHEETS.size();
    return (int)ITEMS.size();
}

bool _Inside(const Item& it, int x, int y)
{
    return x >= it.x0 && x <= it.x1 && y >= it.y0 && y <= it.y1;
}

void _Fill(int x0, int y0, int x1, int y1, int colour)
{
    int old;
    pxQFgc(&old);
    pxFgc(colour);
    pxRect(x0, y0, x1, y1);
    pxFgc(old);
}

void _Frame(int x0, int y0, int x1, int y1, int colour)
{
    int old;
    pxQFgc(&old);
    pxFgc(colour);
    pxLine(x0, y0, x1, y0);
    pxLine(x1, y0, x1, y1);
    pxLine(x1, y1, x0, y1);
    pxLine(x0, y1, x0, y0);
    pxFgc(old);
}

void _Draw_Text_In(int x0, int y0, int x1, int y1, const std::string& text, int colour)
{
    int old;
    pxQFgc(&old);
    pxFgc(colour);
    Pop_RFont(0x1000);
    pxBTxt(x0, y0, x1, y1, text.c_str(), (int)text.size(), 0xC0 + 16 + 2);
    Push_RFont();
    pxFgc(old);
}

void _Paint_Button(const Item& b, bool pressed)
{
    if (b.state == 0 || !kwv::Screen_Is_Open())
        return;
    _Fill(b.x0, b.y0, b.x1, b.y1, pressed ? GetKWVColor(-15) : BUTTON_CI);
    _Frame(b.x0, b.y0, b.x1, b.y1, GetKWVColor(-3));
    int ink = b.state < 0 ? GetKWVColor(-6) : BLACK_CI;
    if (b.kind == HELP) {
        _Draw_Text_In(b.x0, b.y0, b.x1, b.y1, "?", ink);
    } else if (b.raster && b.raster->bits) {
        /* an image raster of the program: its set bits in the ink colour */
        const ButtonRaster& r = *b.raster;
        unsigned int rgb = kwv::Colour_RGB(ink);
        for (int row = 0; row < r.height; ++row)
            for (int col = 0; col < r.width && col < 8 * r.bytes_per_row; ++col)
                if (r.bits[row * r.bytes_per_row + col / 8] & (0x80 >> (col % 8)))
                    kwv::Screen_Set_Pixel(b.x0 + col, b.y0 + row, rgb);
    } else if (b.raster) {
        int cx = (b.x0 + b.x1) / 2, cy = (b.y0 + b.y1) / 2;
        int old;
        pxQFgc(&old);
        pxFgc(b.raster->kind == 0 ? Nearest_RGB_Color(200, 0, 0) : b.raster->kind == 1 ? Nearest_RGB_Color(0, 140, 0) : ink);
        if (b.raster->kind == 0) {           /* cross */
            pxTkLn(cx - 6, cy - 6, cx + 6, cy + 6, 3);
            pxTkLn(cx - 6, cy + 6, cx + 6, cy - 6, 3);
        } else if (b.raster->kind == 1) {    /* tick */
            pxTkLn(cx - 7, cy, cx - 2, cy + 6, 3);
            pxTkLn(cx - 2, cy + 6, cx + 8, cy - 6, 3);
        } else {
            pxFgc(ink);
            pxBTxt(b.x0, b.y0, b.x1, b.y1, "...", 3, 0xC0 + 16 + 2);
        }
        pxFgc(old);
    } else {
        _Draw_Text_In(b.x0, b.y0, b.x1, b.y1, b.text, ink);
    }
}

void _Paint_Scroll(Item& a)
{
    if (a.state != 1 || !a.cb || !kwv::Screen_Is_Open())
        return;
    int v[4];
    pxQVwp(&v[0], &v[1], &v[2], &v[3]);
    pxView(a.x0, a.y0, a.x1, a.y1);
    a.cb(0, a.sx, a.sy, a.x0, a.y0, a.x1, a.y1, a.data);
    pxView(v[0], v[1], v[2], v[3]);
    a.dirty = false;
}

void _Paint_Slider(const Item& s)
{
    const Item* a = _Item(s.owner);
    if (!a || s.state == 0 || !kwv::Screen_Is_Open())
        return;
    _Fill(s.x0, s.y0, s.x1, s.y1, GetKWVColor(-2));
    _Frame(s.x0, s.y0, s.x1, s.y1, GetKWVColor(-6));
    if (s.state != 1)
        return;
    if (s.kind == VSLIDER) {
        int vis = a->y1 - a->y0 + 1, len = s.y1 - s.y0 + 1;
        if (a->content_h > vis) {
            int th = std::max(10, len * vis / a->content_h);
            int ty = s.y0 + (len - th) * a->sy / std::max(1, a->content_h - vis);
            _Fill(s.x0 + 2, ty, s.x1 - 2, ty + th - 1, BUTTON_CI);
        }
    } else {
        int vis = a->x1 - a->x0 + 1, len = s.x1 - s.x0 + 1;
        if (a->content_w > vis) {
            int tw = std::max(10, len * vis / a->content_w);
            int tx = s.x0 + (len - tw) * a->sx / std::max(1, a->content_w - vis);
            _Fill(tx, s.y0 + 2, tx + tw - 1, s.y1 - 2, BUTTON_CI);
        }
    }
}

void _Clamp_Scroll(Item& a)
{
    int max_x = std::max(0, a.content_w - (a.x1 - a.x0 + 1));
    int max_y = std::max(0, a.content_h - (a.y1 - a.y0 + 1));
    a.sx = std::max(0, std::min(a.sx, max_x));
    a.sy = std::max(0, std::min(a.sy, max_y));
}

/* The code that closing a sheet gives (its close box, Esc, the window's
   close button): its break code, else its OK code, else the code of its
   cancel button (the cross); -1 when it has none. */
int _Close_Code(int sheet)
{
    if (sheet < 1 || sheet > (int)SHEETS.size())
        return -1;
    const Sheet& s = SHEETS[sheet - 1];
    if (s.break_code >= 0)
        return s.break_code;
    if (s.ok_code >= 0)
        return s.ok_code;
    for (const Item& it : ITEMS)
        if (it.alive && it.sheet == sheet && it.kind == BUTTON && it.raster && it.raster->kind == 0)
            return it.code;
    return -1;
}

/* The close box at the right end of a framed sheet's title bar. */
bool _Close_Box(const Sheet& s, int* x0, int* y0, int* x1, int* y1)
{
    if (!s.framed)
        return false;
    *x0 = s.x1 - 18;
    *y0 = s.y0 + 3;
    *x1 = s.x1 - 4;
    *y1 = s.y0 + 16;
    return true;
}

void _Paint_Close_Box(const Sheet& s, bool pressed)
{
    int x0, y0, x1, y1;
    if (!kwv::Screen_Is_Open() || !_Close_Box(s, &x0, &y0, &x1, &y1))
        return;
    _Fill(x0, y0, x1, y1, pressed ? GetKWVColor(-15) : BUTTON_CI);
    _Frame(x0, y0, x1, y1, GetKWVColor(-3));
    int old;
    pxQFgc(&old);
    pxFgc(BLACK_CI);
    int cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
    pxTkLn(cx - 3, cy - 3, cx + 3, cy + 3, 2);
    pxTkLn(cx - 3, cy + 3, cx + 3, cy - 3, 2);
    pxFgc(old);
}

void _Paint_Sheet(const Sheet& s)
{
    if (!kwv::Screen_Is_Open())
        return;
    if (s.framed) {
        _Fill(s.x0, s.y0, s.x1, s.y1, GetKWVColor(-1));
        _Fill(s.x0, s.y0, s.x1, s.y0 + 19, Nearest_RGB_Color(10, 36, 106));
        _Frame(s.x0, s.y0, s.x1, s.y1, BLACK_CI);
        int old;
        pxQFgc(&old);
        pxFgc(WHITE_CI);
        Pop_RFont(0x1000);
        const kwv::FontMetrics& f = kwv::Current_Font();
        pxText(s.x0 + 6, s.y0 + (20 - f.height) / 2 + f.ascent, s.title.c_str(), (int)s.title.size());
        Push_RFont();
        pxFgc(old);
        if (_Close_Code((int)SHEETS.size()) >= 0)
            _Paint_Close_Box(s, false);
    }
}

void _Repaint_Dirty()
{
    int current = (int)SHEETS.size();
    for (size_t i = 0; i < ITEMS.size(); ++i) {
        Item& it = ITEMS[i];
        if (!it.alive || it.sheet != current)
            continue;
        if (it.kind == SCROLL && it.dirty)
            _Paint_Scroll(it);
    }
}

void _Repaint_All()
{
    if (SHEETS.empty())
        return;
    _Paint_Sheet(SHEETS.back());
    int current = (int)SHEETS.size();
    kwv::Carried_Sheet_Paint(current);
    for (Item& it : ITEMS) {
        if (!it.alive || it.sheet != current)
            continue;
        if (it.kind == BUTTON || it.kind == HELP)
            _Paint_Button(it, false);
        else if (it.kind == SCROLL)
            it.dirty = true;
        else if (it.kind == VSLIDER || it.kind == HSLIDER)
            _Paint_Slider(it);
    }
    _Repaint_Dirty();
}

void _Host_Exit(int code)
{
    if (EXIT_HANDLER)
        EXIT_HANDLER(code);
    std::fflush(nullptr);
    std::exit(code);
}

/* The release of a click taken by the sheet itself (an in-place editor
   follows). */
void _Finish_Click()
{
    Event r;
    if (!kwv::Backend_Is_Window()) {
        if (!SCRIPT.empty() && SCRIPT.front().type == Event::RELEASE) {
            r = SCRIPT.front();
            SCRIPT.pop_front();
            _Apply_Mouse(r);
        }
    } else {
        while (M_LEFT && _Window_Event(r, 100))
            _Apply_Mouse(r);
    }
    M_LEFT = 0;
}

/* A scroll area under (x, y) of the current sheet, or null. */
Item* _Scroll_At(int x, int y)
{
    int current = (int)SHEETS.size();
    for (auto it = ITEMS.rbegin(); it != ITEMS.rend(); ++it)
        if (it->alive && it->sheet == current && it->kind == SCROLL && it->state == 1 && _Inside(*it, x, y))
            return &*it;
    return nullptr;
}

/* A hand that presses somewhere moves the pointer there first. While the
   program handles an escape area (the sheet editor returned its code) its
   waits end when the pointer leaves the area, and a press outside it would
   be taken as a click on nothing of the area and lost. So a press outside
   the area that GetKWVMessage is about to give comes after the pointer's
   move to its place: each wait meets the move and ends, and the press waits
   for the sheet editor, which gives it to its own area or button. A wait
   that does not end on the move gets the press after a few moves. */
bool _Lead_In(const Event& e, Event& move)
{
    if (!LEAD_IN || e.type != Event::PRESS)
        return false;
    if (e.line_no != LEAD_IN_LINE) {
        LEAD_IN_LINE = e.line_no;
        LEAD_INS = 0;
    }
    if (LEAD_INS >= 4)
        return false;
    const Item* area = _Item(LAST_AREA);
    if (!area || area->sheet != (int)SHEETS.size() || _Inside(*area, e.x, e.y))
        return false;
    ++LEAD_INS;
    move = e;
    move.type = Event::MOVE;
    move.hold = false;
    return true;
}

}

namespace kwv {

void Reset_Input()
{
    SCRIPT.clear();
    SCRIPT_FILE_READ = false;
    SCRIPT_GIVEN = false;
    SCRIPT_END_CLOSED = false;
    LEAD_IN = false;
    LEAD_INS = LEAD_IN_LINE = 0;
    LAST_AREA = 0;
    WAITER = "Fenster";
    SCRIPT_LINES = 0;
    CLOSE_PENDING = false;
    PUT_BACK.clear();
    SCROLL_LENGTH = 0;
    TEXT_CHECK = nullptr;
    Reset_Window_UI();
    FRAME_TITLE.clear();
    KEYS.clear();
    TIMEOUTS_IN_ROW = 0;
    HELP_TOPICS.clear();
    VIEWER_CALLS.clear();
    EXIT_HANDLER = nullptr;
    CLOSE_FCT = nullptr;
    CLOSE_EXIT_CODE = 0;
    ITEMS.clear();
    SHEETS.clear();
    NO_FRAME_NEXT = false;
    BASE_SET = false;
    M_XPOS = M_YPOS = M_LEFT = M_RIGHT = M_SCROLL = 0;
    LAST_SHEET_EDIT_KEY = 0;
    GRAPHICS_ON = false;
}

int Script_Answer(int default_answer, bool* scripted)
{
    Event e;
    bool got = false;
    if (!SCRIPT.empty() || !SCRIPT_FILE_READ) {
        _Load_Script_File();
        _Take_Snapshots();
        if (!SCRIPT.empty() && SCRIPT.front().type == Event::ANSWER) {
            e = SCRIPT.front();
            SCRIPT.pop_front();
            got = true;
        }
    }
    if (scripted)
        *scripted = got;
    return got ? e.n : default_answer;
}

bool Window_Next_Event(Event& e, int timeout_ms)
{
    if (!PUT_BACK.empty()) {
        e = PUT_BACK.front();
        PUT_BACK.pop_front();
        return true;
    }
    return Backend_Wait_Event(e, timeout_ms);
}

void Window_Put_Back(const Event& e) { PUT_BACK.push_front(e); }

void Apply_Mouse_Event(const Event& e) { _Apply_Mouse(e); }

bool Next_Box_Event(Event& e, bool (*for_box)(const Event& e, const void* data), const void* data)
{
    if (Backend_Is_Window())
        return _Window_Event(e, -1);
    _Load_Script_File();
    _Take_Snapshots();
    if (SCRIPT.empty() || !for_box(SCRIPT.front(), data))
        return false;
    e = SCRIPT.front();
    SCRIPT.pop_front();
    _Apply_Mouse(e);
    return true;
}

bool Script_Given()
{
    _Load_Script_File();
    return SCRIPT_GIVEN;
}

Event* Script_Front()
{
    _Load_Script_File();
    _Take_Snapshots();
    return SCRIPT.empty() ? nullptr : &SCRIPT.front();
}

void Script_Pop()
{
    if (!SCRIPT.empty())
        SCRIPT.pop_front();
}

bool Script_Lead_In(const Event& e, Event& move) { return _Lead_In(e, move); }

void Script_End_Closed() { SCRIPT_END_CLOSED = true; }

void Script_Out_Of_Step(const Event& e, const char* wanted) { _Out_Of_Step(e, WAITER, wanted); }

const std::string& Frame_Title() { return FRAME_TITLE; }

int Sheet_Depth() { return (int)SHEETS.size(); }

void Record_Help(const std::string& topic) { HELP_TOPICS.push_back(topic); }
void Record_Viewer(const char* id, const char* path, int print)
{
    VIEWER_CALLS.push_back({id ? id : "", path ? path : "", print});
}

bool Graphics_On() { return GRAPHICS_ON; }

}

namespace kwvtest {

const std::vector<std::string>& Help_Topics() { return HELP_TOPICS; }
const std::vector<ViewerCall>& Viewer_Calls() { return VIEWER_CALLS; }
void Push_Script(const std::string& lines) { _Push_Lines(lines); }
void Set_Exit_Handler(void (*handler)(int code)) { EXIT_HANDLER = handler; }
int Pixel(int x, int y) { return kwv::Screen_Pixel(x, y); }
bool Window_Is_Open() { return kwv::Backend_Is_Window(); }
void Post_Close_Request() { kwv::Backend_Post_Close(); }
int Save_Screen_PNG(const char* path) { return kwv::Screen_Save_PNG(path); }

}

/* ---- Window ----------------------------------------------------------------------- */

int Init_Grafik_Mode(void)
{
    kwv::Record_Call("Init_Grafik_Mode()");
    kwv::Record_Call("Init_Grafik_Mode()");
    int w = 1280, h = 1024;
    const char* size = KWVGetEnv("KWV_SCREEN");
    if (size) {
        int a = 0, b = 0;
        if (std::sscanf(size, "%dx%d", &a, &b) == 2 && a >= 320 && b >= 240 && a <= 8192 && b <= 8192) {
            w = a;
            h = b;
        }
    }
    if (!kwv::Screen_Create(w, h))
        return 1;
    NPIXEL_X = w;
    NPIXEL_Y = h;
    GRAPHICS_ON = true;
    kwv::Backend_Open(w, h);
    return 0;
}

void Exit_Grafik_Mode(void)
{
    kwv::Record_Call("Exit_Grafik_Mode()");
    kwv::Backend_Close();
    kwv::Screen_Destroy();
    GRAPHICS_ON = false;
}

void KWVSetFrameTitle(const char* title)
{
    kwv::Record_Call("KWVSetFrameTitle(%s)", title ? title : "(null)");
    FRAME_TITLE = title ? title : "";
    kwv::Backend_Set_Title(FRAME_TITLE.c_str());
}

void KWVSetCloseExitCode(int code)
{
    CLOSE_EXIT_CODE = code;
}

void KWVSetCloseFct(int (*fn)(void))
{
    CLOSE_FCT = fn;
    kwv::Record_Call("KWVSetCloseFct()");
}

void KWVSetMinMaxSize(int min_x, int min_y, int max_x, int max_y)
{
    kwv::Record_Call("KWVSetMinMaxSize(%d,%d,%d,%d)", min_x, min_y, max_x, max_y);
}

void Set_MouseWheel_Activity(int on) { kwv::Record_Call("Set_MouseWheel_Activity(%d)", on); }

int KWVSetTimer(int value)
{
    int old = TIMER;
    TIMER = value;
    return old;
}

void KWVSleep(int ms)
{
    if (kwv::Backend_Is_Window()) {
        kwv::Screen_Present();
        std::this_thread::sleep_for(std::chrono::milliseconds(ms > 0 ? ms : 0));
        return;
    }
    /* headless nobody is waited for */
    if (ms > 10)
        ms = 10;
    if (ms > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void Wait_Seconds(double seconds) { KWVSleep((int)(seconds * 1000.0)); }

/* ---- Property sheets ------------------------------------------------------------- */

void Init_Prop_Sheets(void) { kwv::Record_Call("Init_Prop_Sheets()"); }

void Exit_Prop_Sheets(void)
{
    kwv::Record_Call("Exit_Prop_Sheets()");
    while (!SHEETS.empty())
        Undefine_Prop_Sheet();
}

void Set_Prop_Sheet_Screen_Base(int x0, int y0, int x1, int y1)
{
    kwv::Record_Call("Set_Prop_Sheet_Screen_Base(%d,%d,%d,%d)", x0, y0, x1, y1);
    BASE[0] = x0;
    BASE[1] = y0;
    BASE[2] = x1;
    BASE[3] = y1;
    BASE_SET = true;
}

void Set_NoFrameFlag_to_Next_PropSheet(void)
{
    kwv::Record_Call("Set_NoFrameFlag_to_Next_PropSheet()");
    NO_FRAME_NEXT = true;
}

void Check_Prop_Sheet_Frames(int* x0, int* y0, int* x1, int* y1)
{
    kwv::Record_Call("Check_Prop_Sheet_Frames()");
    /* the rectangle is moved onto the screen base, its size kept */
    if (!x0 || !y0 || !x1 || !y1)
        return;
    int bx0 = BASE_SET ? BASE[0] : 0, by0 = BASE_SET ? BASE[1] : 0;
    int bx1 = BASE_SET ? BASE[2] : NPIXEL_X - 1, by1 = BASE_SET ? BASE[3] : NPIXEL_Y - 1;
    int w = *x1 - *x0, h = *y1 - *y0;
    if (*x1 > bx1) { *x0 = bx1 - w; *x1 = bx1; }
    if (*y1 > by1) { *y0 = by1 - h; *y1 = by1; }
    if (*x0 < bx0) { *x0 = bx0; *x1 = bx0 + w; }
    if (*y0 < by0) { *y0 = by0; *y1 = by0 + h; }
}

int Define_Prop_Sheet(int x0, int y0, int x1, int y1, int frame, int a6,
                      const char* title, int a8, int a9)
{
    kwv::Record_Call("Define_Prop_Sheet(%d,%d,%d,%d,%d,%d,%s,%d,%d)", x0, y0, x1, y1, frame, a6,
                     title ? title : "(null)", a8, a9);
    Sheet s;
    s.x0 = std::min(x0, x1);
    s.y0 = std::min(y0, y1);
    s.x1 = std::max(x0, x1);
    s.y1 = std::max(y0, y1);
    s.framed = !NO_FRAME_NEXT && frame != 0;
    NO_FRAME_NEXT = false;
    s.title = title ? title : "";
    kwv::Screen_Save(s.x0, s.y0, s.x1, s.y1, s.under);   /* what lies under the sheet returns */
    SHEETS.push_back(s);
    return (int)SHEETS.size();
}

void Activate_Prop_Sheet(void)
{
    kwv::Record_Call("Activate_Prop_Sheet()");
    if (SHEETS.empty())
        return;
    SHEETS.back().active = true;
    _Repaint_All();
    kwv::Screen_Present();
}

void Undefine_Prop_Sheet(void)
{
    kwv::Record_Call("Undefine_Prop_Sheet()");
    if (SHEETS.empty())
        return;
    int current = (int)SHEETS.size();
    for (Item& it : ITEMS)
        if (it.sheet == current)
            it.alive = false;
    kwv::Carried_Sheet_Closed(current);
    kwv::Screen_Restore(SHEETS.back().under);
    SHEETS.pop_back();
    kwv::Screen_Present();
}

void Prop_Sheet_Displacement(int* dx, int* dy)
{
    /* sheets cannot be moved here */
    if (dx) *dx = 0;
    if (dy) *dy = 0;
}

void Inquire_Prop_Sheet_Displacement(int* dx, int* dy) { Prop_Sheet_Displacement(dx, dy); }

int Add_Escape_Area_to_PS(int x0, int y0, int x1, int y1, int flag, int code)
{
    kwv::Record_Call("Add_Escape_Area_to_PS(%d,%d,%d,%d,%d,%d)", x0, y0, x1, y1, flag, code);
    (void)flag;
    Item it;
    it.kind = AREA;
    it.x0 = std::min(x0, x1);
    it.y0 = std::min(y0, y1);
    it.x1 = std::max(x0, x1);
    it.y1 = std::max(y0, y1);
    it.code = code;
    return _Add(it);
}

void Set_Escape_Area_to_MouseMoveEvent(int area, int on)
{
    kwv::Record_Call("Set_Escape_Area_to_MouseMoveEvent(%d,%d)", area, on);
    if (Item* it = _Item(area))
        it->move_events = on != 0;
}

void Set_ClickOutsideEvent_to_PS(int code) { kwv::Record_Call("Set_ClickOutsideEvent_to_PS(%d)", code); }

int Add_Single_Button_to_PS(int x, int y, int kind, int code, const char* text,
                            const ButtonRaster* raster, int flag)
{
    kwv::Record_Call("Add_Single_Button_to_PS(%d,%d,%d,%d,%s,%d)", x, y, kind, code, _S(text), flag);
    (void)flag;
    Item it;
    it.kind = BUTTON;
    it.code = code;
    it.text = text ? text : "";
    it.raster = raster;
    int w, h = 24;
    if (raster) {
        w = raster->width;
        h = raster->height;
    } else {
        int ext[4];
        Pop_RFont(0x1000);
        w = pxQTxX(it.text.c_str(), (int)it.text.size(), ext) + 16;
        Push_RFont();
        if (kind > 0 && kind * 8 > w)
            w = kind * 8;                    /* the width class as a least width */
    }
    it.x0 = x;
    it.y0 = y;
    it.x1 = x + w - 1;
    it.y1 = y + h - 1;
    return _Add(it);
}

int Add_Help_to_PS(int x, int y, int a3, int a4, int a5, const char* topic)
{
    kwv::Record_Call("Add_Help_to_PS(%d,%d,%d,%d,%d,%s)", x, y, a3, a4, a5, _S(topic));
    (void)a3;
    (void)a4;
    (void)a5;
    Item it;
    it.kind = HELP;
    it.topic = topic ? topic : "";
    it.x0 = x;
    it.y0 = y;
    it.x1 = x + 23;
    it.y1 = y + 23;
    return _Add(it);
}

void Move_Mouse_Cursor_to_Button_of_PS(int button, int dx, int dy)
{
    kwv::Record_Call("Move_Mouse_Cursor_to_Button_of_PS(%d,%d,%d)", button, dx, dy);
    if (Item* it = _Item(button)) {
        M_XPOS = (it->x0 + it->x1) / 2 + dx;
        M_YPOS = (it->y0 + it->y1) / 2 + dy;
        if (it->kind == BUTTON && it->sheet >= 1 && it->sheet <= (int)SHEETS.size())
            SHEETS[it->sheet - 1].default_button = button;
    }
}

void Set_Comment_to_Button_PS(int button, const char* text)
{
    kwv::Record_Call("Set_Comment_to_Button_PS(%d,%s)", button, _S(text));
    if (Item* it = _Item(button))
        it->comment = text ? text : "";
}

void Set_Windows_Break_Button(int code)
{
    kwv::Record_Call("Set_Windows_Break_Button(%d)", code);
    if (!SHEETS.empty())
        SHEETS.back().break_code = code;
}

void Set_Windows_OK_Button(int code)
{
    kwv::Record_Call("Set_Windows_OK_Button(%d)", code);
    if (!SHEETS.empty())
        SHEETS.back().ok_code = code;
}

static void _Set_Activity(int handle, int state)
{
    Item* it = _Item(handle);
    if (!it)
        return;
    int old = it->state;
    it->state = state > 0 ? 1 : (state < 0 ? -1 : 0);
    if (old != it->state) {
        it->dirty = true;
        if (!SHEETS.empty() && SHEETS.back().active && it->kind != SCROLL && it->kind != AREA) {
            if (it->kind == BUTTON || it->kind == HELP)
                _Paint_Button(*it, false);
            else if (it->kind == VSLIDER || it->kind == HSLIDER)
                _Paint_Slider(*it);
        }
    }
}

void Change_Activity_PS(int handle, int state)
{
    kwv::Record_Call("Change_Activity_PS(%d,%d)", handle, state);
    _Set_Activity(handle, state);
}

void Set_Prop_Sheet_Edit_Float_Auto_Mode(void)
{
    kwv::Record_Call("Set_Prop_Sheet_Edit_Float_Auto_Mode()");
    if (!SHEETS.empty())
        SHEETS.back().float_auto = true;
}

int ActivState_of_Button_PS(int handle)
{
    Item* it = _Item(handle);
    return it ? it->state : 0;
}

/* The action state is a button's pressed look (0 released), not its
   activity: the button stays as active as it was. */
void Change_Action_State_PS(int handle, int state)
{
    kwv::Record_Call("Change_Action_State_PS(%d,%d)", handle, state);
}
void Reset_Button_Frame(int handle)
{
    kwv::Record_Call("Reset_Button_Frame(%d)", handle);
    (void)handle;
}
void Snap_Colored_Layout_of_Single_Button(int handle)
{
    kwv::Record_Call("Snap_Colored_Layout_of_Single_Button(%d)", handle);
    (void)handle;
}

void Set_CallSometimesFunc_to_PS(void (*fn)(void))
{
    IDLE_FCT = fn;
    kwv::Record_Call("Set_CallSometimesFunc_to_PS(%s)", fn ? "fn" : "null");
}

/* ---- Scrollable areas ----------------------------------------------------------- */

int Add_Scrollable_Area_to_PS(int x0, int y0, int x1, int y1, int a5, int a6,
                              int a7, int a8, KWVScrollDrawFct cb, void* data, int a11)
{
    kwv::Record_Call("Add_Scrollable_Area_to_PS(%d,%d,%d,%d,%d,%d,%d,%d,%d)", x0, y0, x1, y1, a5,
                     a6, a7, a8, a11);
    (void)a5;
    (void)a6;
    (void)a7;
    (void)a8;
    (void)a11;
    Item it;
    it.kind = SCROLL;
    it.x0 = std::min(x0, x1);
    it.y0 = std::min(y0, y1);
    it.x1 = std::max(x0, x1);
    it.y1 = std::max(y0, y1);
    it.cb = cb;
    it.data = data;
    it.content_w = it.x1 - it.x0 + 1;
    it.content_h = it.y1 - it.y0 + 1;
    return _Add(it);
}

/* Sliders are 17-pixel strips beyond the area's right or bottom edge. */
int Add_VSlider_to_Scrollable_Area(int area, int a2, int a3, int a4, int a5)
{
    kwv::Record_Call("Add_VSlider_to_Scrollable_Area(%d,%d,%d,%d,%d)", area, a2, a3, a4, a5);
    (void)a2; (void)a3; (void)a4; (void)a5;
    Item* a = _Item(area);
    if (!a)
        return 0;
    Item it;
    it.kind = VSLIDER;
    it.owner = area;
    it.x0 = a->x1 + 1;
    it.x1 = a->x1 + 17;
    it.y0 = a->y0;
    it.y1 = a->y1;
    return _Add(it);
}

int Add_HSlider_to_Scrollable_Area(int area, int a2, int a3, int a4, int a5)
{
    kwv::Record_Call("Add_HSlider_to_Scrollable_Area(%d,%d,%d,%d,%d)", area, a2, a3, a4, a5);
    (void)a2; (void)a3; (void)a4; (void)a5;
    Item* a = _Item(area);
    if (!a)
        return 0;
    Item it;
    it.kind = HSLIDER;
    it.owner = area;
    it.x0 = a->x0;
    it.x1 = a->x1;
    it.y0 = a->y1 + 1;
    it.y1 = a->y1 + 17;
    return _Add(it);
}

void Set_VSlider_Speed(int slider, double speed, double a3)
{
    kwv::Record_Call("Set_VSlider_Speed(%d,%g,%g)", slider, speed, a3);
    (void)slider; (void)speed; (void)a3;
}
void Set_HSlider_Speed(int slider, double speed, double a3)
{
    kwv::Record_Call("Set_HSlider_Speed(%d,%g,%g)", slider, speed, a3);
    (void)slider; (void)speed; (void)a3;
}

void Resize_Origin_of_Scrollable_Area_PS(int area, int width, int height)
{
    kwv::Record_Call("Resize_Origin_of_Scrollable_Area_PS(%d,%d,%d)", area, width, height);
    Item* a = _Item(area);
    if (!a)
        return;
    a->content_w = std::max(0, width);
    a->content_h = std::max(0, height);
    _Clamp_Scroll(*a);
    a->dirty = true;
}

void Set_Scrollable_Area_PS(int area, int sx, int sy)
{
    kwv::Record_Call("Set_Scrollable_Area_PS(%d,%d,%d)", area, sx, sy);
    Item* a = _Item(area);
    if (!a)
        return;
    a->sx = sx;
    a->sy = sy;
    _Clamp_Scroll(*a);
    a->dirty = true;
}

void Inquire_Scrollable_Area_PS(int area, int* sx, int* sy)
{
    Item* a = _Item(area);
    if (sx) *sx = a ? a->sx : 0;
    if (sy) *sy = a ? a->sy : 0;
}

void Set_Scrollable_Area_PS_Frameflag(int area, int flag)
{
    kwv::Record_Call("Set_Scrollable_Area_PS_Frameflag(%d,%d)", area, flag);
    (void)area; (void)flag;
}

void Reshape_Scrollable_Area_PS(int area, int x0, int y0, int x1, int y1,
                                int a6, int a7, int a8, int a9)
{
    kwv::Record_Call("Reshape_Scrollable_Area_PS(%d,%d,%d,%d,%d,%d,%d,%d,%d)", area, x0, y0, x1,
                     y1, a6, a7, a8, a9);
    (void)a6; (void)a7; (void)a8; (void)a9;
    Item* a = _Item(area);
    if (!a)
        return;
    a->x0 = std::min(x0, x1);
    a->y0 = std::min(y0, y1);
    a->x1 = std::max(x0, x1);
    a->y1 = std::max(y0, y1);
    _Clamp_Scroll(*a);
    a->dirty = true;
}

void Draw_Funny_Area_to_PS(int style, int x0, int y0, int x1, int y1, int flag)
{
    kwv::Record_Call("Draw_Funny_Area_to_PS(%d,%d,%d,%d,%d,%d)", style, x0, y0, x1, y1, flag);
    (void)flag;
    if (!kwv::Screen_Is_Open())
        return;
    /* a sunken 3-D frame; style 0 raised */
    int light = GetKWVColor(-2), dark = GetKWVColor(-15);
    int a = style == 0 ? light : dark, b = style == 0 ? dark : light;
    int old;
    pxQFgc(&old);
    pxFgc(a);
    pxLine(x0, y0, x1, y0);
    pxLine(x0, y0, x0, y1);
    pxFgc(b);
    pxLine(x1, y0, x1, y1);
    pxLine(x0, y1, x1, y1);
    pxFgc(old);
}

void Draw_Prop_Sheet_Box(int x0, int y0, int x1, int y1)
{
    kwv::Record_Call("Draw_Prop_Sheet_Box(%d,%d,%d,%d)", x0, y0, x1, y1);
    if (!kwv::Screen_Is_Open())
        return;
    _Fill(x0, y0, x1, y1, GetKWVColor(-1));
    Draw_Funny_Area_to_PS(0, x0, y0, x1, y1, 0);
}

/* ---- The sheet editor --------------------------------------------------------------- */

/* A button press lasts until its release: the script's next entry, or the
   window's events while the button is down. */
static void _Wait_Release_Of_Press()
{
    kwv::Screen_Present();
    Event r;
    if (!kwv::Backend_Is_Window()) {
        if (!SCRIPT.empty() && SCRIPT.front().type == Event::RELEASE) {
            r = SCRIPT.front();
            SCRIPT.pop_front();
            _Apply_Mouse(r);
        }
    } else {
        while (M_LEFT && _Window_Event(r, 100))
            _Apply_Mouse(r);
    }
    M_LEFT = 0;
}

int Edit_Prop_Sheet(void)
{
    kwv::Record_Call("Edit_Prop_Sheet()");
    int current = (int)SHEETS.size();
    for (;;) {
        _Repaint_Dirty();
        kwv::Carried_Sheet_Pass();
        kwv::Screen_Present();
        Event e;
        LAST_AREA = 0;
        bool got = _Next_Event(e, -1, "Edit_Prop_Sheet");
        if (!got) {
            e = Event();
            e.type = Event::CLOSE;           /* script exhausted: the user closes the window */
            e.line = "(end of script)";
        }
        _Apply_Mouse(e);
        if (e.type == Event::CLOSE)
            KEYS.clear();                    /* an Esc given to an inner wait is spent */
        if (e.type == Event::PRESS && e.button == 1 && !SHEETS.empty()) {
            /* (0) the close box of a framed sheet */
            int x0, y0, x1, y1, code = _Close_Code(current);
            if (code >= 0 && _Close_Box(SHEETS.back(), &x0, &y0, &x1, &y1) && e.x >= x0 && e.x <= x1 &&
                e.y >= y0 && e.y <= y1) {
                _Paint_Close_Box(SHEETS.back(), true);
                _Wait_Release_Of_Press();
                _Paint_Close_Box(SHEETS.back(), false);
                return code;
            }
        }
        if (e.type == Event::PRESS && e.button == 1) {
            /* (1) an active button: pressed until the release */
            for (Item& it : ITEMS) {
                if (!it.alive || it.sheet != current || (it.kind != BUTTON && it.kind != HELP) ||
                    it.state != 1 || !_Inside(it, e.x, e.y))
                    continue;
                _Paint_Button(it, true);
                _Wait_Release_Of_Press();
                _Paint_Button(it, false);
                if (it.kind == HELP) {
                    Helpview("%s", it.topic.c_str());
                    goto next;
                }
                return it.code;
            }
            /* (2) sliders: handled here */
            for (Item& it : ITEMS) {
                if (!it.alive || it.sheet != current || (it.kind != VSLIDER && it.kind != HSLIDER) ||
                    it.state != 1 || !_Inside(it, e.x, e.y))
                    continue;
                Item* a = _Item(it.owner);
                if (!a)
                    break;
                if (it.kind == VSLIDER) {
                    int len = it.y1 - it.y0 + 1;
                    a->sy = (int)((long long)(e.y - it.y0) * a->content_h / std::max(1, len)) - (a->y1 - a->y0 + 1) / 2;
                } else {
                    int len = it.x1 - it.x0 + 1;
                    a->sx = (int)((long long)(e.x - it.x0) * a->content_w / std::max(1, len)) - (a->x1 - a->x0 + 1) / 2;
                }
                _Clamp_Scroll(*a);
                a->dirty = true;
                _Paint_Slider(it);
                goto next;
            }
            /* (3) escape areas, the last added first */
            for (auto it = ITEMS.rbegin(); it != ITEMS.rend(); ++it) {
                if (!it->alive || it->sheet != current || it->kind != AREA || it->state == 0 ||
                    !_Inside(*it, e.x, e.y))
                    continue;
                if (kwv::Carried_Area_Click((int)(&*it - &ITEMS[0]) + 1, _Finish_Click)) {
                    /* in the automatic mode the program sees the new value */
                    if (SHEETS.back().float_auto)
                        return it->code;
                    goto next;
                }
                M_LEFT = 1;                  /* the release is still to come */
                LAST_AREA = (int)(&*it - &ITEMS[0]) + 1;
                return it->code;
            }
        } else if (e.type == Event::MOVE) {
            /* (4) movement in an area that reports moves */
            for (auto it = ITEMS.rbegin(); it != ITEMS.rend(); ++it) {
                if (!it->alive || it->sheet != current || it->kind != AREA || !it->move_events ||
                    it->state == 0 || !_Inside(*it, e.x, e.y))
                    continue;
                LAST_AREA = (int)(&*it - &ITEMS[0]) + 1;
                return it->code;
            }
        } else if (e.type == Event::WHEEL) {
            /* (5) the wheel scrolls the area under the mouse by 10 % */
            if (Item* a = _Scroll_At(e.x, e.y)) {
                /* any number of steps ends at the area's top or bottom */
                long long sy = (long long)a->sy - (long long)e.n * std::max(1, (a->y1 - a->y0 + 1) / 10);
                a->sy = (int)std::max<long long>(INT_MIN, std::min<long long>(INT_MAX, sy));
                _Clamp_Scroll(*a);
                a->dirty = true;
                for (Item& s : ITEMS)
                    if (s.alive && s.owner == (int)(a - &ITEMS[0]) + 1 && s.kind == VSLIDER)
                        _Paint_Slider(s);
            }
            M_SCROLL = 0;
        } else if (e.type == Event::KEY) {
            /* (6) keys wait for the program; Esc closes a dialog, Enter
               presses its default button, as in a message box */
            if (e.key == 27 && _Close_Code(current) >= 0)
                return _Close_Code(current);
            if (e.key == 13 && current >= 1) {
                Item* b = _Item(SHEETS[current - 1].default_button);
                if (b && b->sheet == current && b->kind == BUTTON && b->state == 1)
                    return b->code;
            }
            KEYS.push_back(e.key);
        } else if (e.type == Event::CLOSE) {
            /* (7) the window's close button: closes a dialog, else asks the
               close callback */
            if (_Close_Code(current) >= 0)
                return _Close_Code(current);
            if (CLOSE_FCT) {
                int r = CLOSE_FCT();
                if (r == 0x8000)
                    _Host_Exit(CLOSE_EXIT_CODE);
            } else {
                _Host_Exit(0);
            }
            if ((!got && !kwv::Backend_Is_Window()) || SCRIPT_END_CLOSED)
                _Host_Exit(0);               /* nothing more will come */
        }
    next:;
    }
}

/* ---- Editors -------------------------------------------------------------------- */

static void _Draw_Field(int x, int y, int chars, const std::string& text)
{
    if (!kwv::Screen_Is_Open())
        return;
    int w = chars * 8 + 6;
    _Fill(x, y, x + w, y + 17, WHITE_CI);
    _Frame(x, y, x + w, y + 17, GetKWVColor(-3));
    int old;
    pxQFgc(&old);
    pxFgc(BLACK_CI);
    Pop_RFont(0x1000);
    pxText(x + 3, y + 13, text.c_str(), (int)text.size());
    Push_RFont();
    pxFgc(old);
}

/* The width of a field's text as the page paints it: in the page font,
   rounded up to even pixels. */
static int _Painted_Width(const std::string& text)
{
    Pop_RFont(0x1000);
    int w = kwv::UI_Text_Width(kwv::Current_Font(), text.c_str(), (int)text.size());
    Push_RFont();
    return (w + 1) & ~1;
}

static std::string _Trimmed(const std::string& text, bool left)
{
    size_t b = text.find_last_not_of(' ');
    if (b == std::string::npos)
        return "";
    size_t a = left ? text.find_first_not_of(' ') : 0;
    return text.substr(a, b - a + 1);
}

/* The longest text a number field's editor takes. */
static const int NUMBER_EDIT_LENGTH = 31;

int Short_Edit_Float(int x, int y, const char* format, double* value)
{
    kwv::Record_Call("Short_Edit_Float(%d,%d,%s)", x, y, _S(format));
    /* the whole value, also where the page shows it shortened to the
       field's width: the editor never shows digits that are not there */
    const char* f = format ? format : "%g";
    const double d = value ? *value : 0.0;
    int length = std::snprintf(nullptr, 0, f, d);
    std::string whole((size_t)std::max(length, 0) + 1, '\0');
    std::snprintf(&whole[0], whole.size(), f, d);
    whole.resize((size_t)std::max(length, 0));
    const char* shown = whole.c_str();
    char zero[64];
    int chars = std::max(std::snprintf(zero, sizeof zero, f, 0.0), (int)whole.size());
    if (kwv::Backend_Is_Window()) {
        kwv::FieldEdit field;
        field.x = x;
        field.y = y;
        field.width = _Painted_Width(shown);
        field.text = _Trimmed(shown, true);
        field.limit = std::max(NUMBER_EDIT_LENGTH, (int)field.text.size());
        field.number = true;
        std::string opened = field.text;
        int key = kwv::Window_Edit_Field(field);
        LAST_SHEET_EDIT_KEY = key;
        /* the text as opened is the rounded value: leaving it changes nothing */
        double v;
        if (key != 27 && value && field.text != opened && kwv::Field_Number(field.text, &v))
            *value = v;
        return (key == 13 || key == 9) ? 1 : 0;
    }
    kwv::SavedRect under;
    kwv::Screen_Save(x, y, x + chars * 8 + 6, y + 17, under);
    _Draw_Field(x, y, chars, shown);
    Event e;
    int result = 0;
    if (!_Next_Answer(Event::EDIT, e, "Short_Edit_Float")) {
        LAST_SHEET_EDIT_KEY = 27;            /* script exhausted: Esc */
    } else {
        LAST_SHEET_EDIT_KEY = e.key;
        double v;
        /* as in the window: the text as opened is the rounded value, leaving
           it changes nothing */
        if (e.key != 27 && value && e.text != _Trimmed(shown, true)) {
            if (kwv::Field_Number(e.text, &v))
                *value = v;
            else                             /* the window's box would stay open */
                std::fprintf(stderr, "KWV_SCRIPT: Zeile %d: keine Zahl, der Wert bleibt %s: %s\n", e.line_no,
                             _Trimmed(shown, true).c_str(), e.line.c_str());
        }
        result = (e.key == 13 || e.key == 9) ? 1 : 0;
    }
    kwv::Screen_Restore(under);
    return result;
}

/* The text a field's editor gives back into its buffer: at most limit
   characters; a field whose text was filled up with blanks keeps that
   length, filled again with blanks. */
static void _Take_Text(char* buffer, const std::string& text, int limit, const std::string& old)
{
    std::string t = text.substr(0, (size_t)limit);
    if (!old.empty() && old.back() == ' ' && t.size() < old.size())
        t.append(std::min(old.size(), (size_t)limit) - t.size(), ' ');
    std::memcpy(buffer, t.c_str(), t.size() + 1);
}

int Short_Edit_Text(int x, int y, char* buffer, int maxlen, int a5)
{
    kwv::Record_Call("Short_Edit_Text(%d,%d,%d,%d)", x, y, maxlen, a5);
    (void)a5;
    int scroll_length = SCROLL_LENGTH;
    SCROLL_LENGTH = 0;
    TextEditCheck check = TEXT_CHECK;
    TEXT_CHECK = nullptr;
    std::string old = buffer ? buffer : "";
    if (kwv::Backend_Is_Window()) {
        kwv::FieldEdit field;
        field.x = x;
        field.y = y;
        field.width = _Painted_Width(old.substr(0, (size_t)std::max(maxlen, 0)));
        if (scroll_length <= maxlen) {
            /* the box holds the longest text; with scrolling it keeps the
               field's width */
            Pop_RFont(0x1000);
            field.width = std::max(field.width, std::max(maxlen, 0) * (RFONT_WIDTH + RFONT_SPACE));
            Push_RFont();
        }
        field.text = _Trimmed(old, false);
        field.limit = maxlen;
        field.check = check;
        std::string opened = field.text;
        int key = kwv::Window_Edit_Field(field);
        LAST_SHEET_EDIT_KEY = key;
        if (key != 27 && buffer && maxlen > 0 && field.text != opened)
            _Take_Text(buffer, field.text, maxlen, old);
        return (key == 13 || key == 9) ? 1 : 0;
    }
    int chars = maxlen > 0 ? maxlen : 10;
    kwv::SavedRect under;
    kwv::Screen_Save(x, y, x + chars * 8 + 6, y + 17, under);
    _Draw_Field(x, y, chars, old);
    Event e;
    int result = 0;
    if (!_Next_Answer(Event::EDIT, e, "Short_Edit_Text")) {
        LAST_SHEET_EDIT_KEY = 27;
    } else {
        LAST_SHEET_EDIT_KEY = e.key;
        const std::string opened = _Trimmed(old, false);
        const char* refused = e.key != 27 && check && e.text != opened ? check(e.text.c_str()) : nullptr;
        if (refused)                         /* the window's box would stay open */
            std::fprintf(stderr, "KWV_SCRIPT: Zeile %d: %s, der Wert bleibt %s: %s\n", e.line_no, refused,
                         _Trimmed(old, true).c_str(), e.line.c_str());
        else if (e.key != 27 && buffer && maxlen > 0)
            _Take_Text(buffer, e.text, maxlen, old);
        result = (e.key == 13 || e.key == 9) ? 1 : 0;
    }
    kwv::Screen_Restore(under);
    return result;
}

void Set_Short_Edit_Text_Check(TextEditCheck check)
{
    TEXT_CHECK = check;
}

void Set_Short_Edit_Text_Scrollmode(int length)
{
    kwv::Record_Call("Set_Short_Edit_Text_Scrollmode(%d)", length);
    SCROLL_LENGTH = length > 0 ? length : 0;
}

int Menue_Manager(KWVMenu* menu)
{
    kwv::Record_Call("Menue_Manager()");
    if (kwv::Backend_Is_Window())
        return kwv::Window_Menu(menu);
    /* as in the window: no menu shows without entries, and a separator or
       an entry whose sub-menu is empty cannot be chosen */
    if (!menu || menu->count < 1 || !menu->entries)
        return -1;
    Event e;
    if (!_Next_Answer(Event::MENU, e, "Menue_Manager"))
        return -1;
    if (e.n < 1 || e.n > menu->count)
        return -1;
    KWVMenuEntry& entry = menu->entries[e.n - 1];
    if (!entry.enabled || !entry.text || !entry.text[0] || std::strcmp(entry.text, "-") == 0 ||
        (entry.sub && (entry.sub->count < 1 || !entry.sub->entries)))
        return -1;
    if (entry.sub)
        return Menue_Manager(entry.sub) < 0 ? -1 : e.n;
    if (entry.action)
        entry.action();
    return e.n;
}

int Get_UserSelected_SpecialCharacter(void)
{
    if (kwv::Backend_Is_Window())
        return kwv::Window_Special_Character();
    Event e;
    if (!_Next_Answer(Event::SPECIAL, e, "Get_UserSelected_SpecialCharacter"))
        return -1;
    /* only what the window's picker offers can be picked */
    if (e.n < 0 || e.n > 255 || kwv::Special_Characters().find((char)e.n) == std::string::npos)
        return -1;
    return e.n;
}

int KWVGetClipboardText(char* buffer, int size)
{
    if (!buffer || size < 1)
        return 0;
    std::string text = UTF8_To_CP850(kwv::Backend_Get_Clipboard().c_str());
    std::snprintf(buffer, (size_t)size, "%s", text.c_str());
    return (int)std::strlen(buffer);
}

int KWVSetClipboardText(const char* text)
{
    kwv::Record_Call("KWVSetClipboardText(%s)", _S(text));
    kwv::Backend_Set_Clipboard(CP850_To_UTF8(text ? text : ""));
    return 1;
}

/* ---- Mouse and keyboard ------------------------------------------------------------ */

void Get_Mouse_Event(void)
{
    Event e;
    if (kwv::Backend_Is_Window()) {
        WAITER = "Get_Mouse_Event";
        if (SCRIPT_GIVEN && !kwv::Backend_Events_Waiting()) {
            /* as headless: a script that goes on with something other than
               the mouse has let go of the buttons */
            const Event* f = kwv::Script_Front();
            if (!f || !(f->type == Event::MOVE || f->type == Event::PRESS || f->type == Event::RELEASE ||
                        f->type == Event::WHEEL)) {
                M_LEFT = M_RIGHT = 0;
                return;
            }
        }
        if (_Window_Event(e, 20))
            _Apply_Mouse(e);
        return;
    }
    _Load_Script_File();
    _Take_Snapshots();
    if (SCRIPT.empty()) {
        M_LEFT = M_RIGHT = 0;                /* nobody holds a button any more */
        return;
    }
    const Event& h = SCRIPT.front();
    if (h.type == Event::MOVE || h.type == Event::PRESS || h.type == Event::RELEASE || h.type == Event::WHEEL) {
        e = h;
        SCRIPT.pop_front();
        _Apply_Mouse(e);
    } else {
        M_LEFT = M_RIGHT = 0;
    }
}

void InitKWVMessage(KWVMessage* rec)
{
    if (!rec)
        return;
    for (int& v : rec->v)
        v = 0;
    rec->v[6] = 100;
}

/* The window's close button while the program waits for messages: with a
   dialog open the close waits for the sheet editor, which closes the
   dialog, and the wait ends as if the pointer had left (a popup list gets
   Esc); on the page the close callback runs here, as the host runs it
   inside its event handling. */
void _Close_While_Waiting(int mask)
{
    if (_Close_Code((int)SHEETS.size()) >= 0) {
        if (!CLOSE_PENDING && (mask & 0x10000))
            KEYS.push_back(27);
        CLOSE_PENDING = true;
    } else if (!CLOSE_FCT || CLOSE_FCT() == 0x8000) {
        _Host_Exit(CLOSE_EXIT_CODE);
    }
}

int GetKWVMessage(int mask, KWVMessage* rec)
{
    if (!KEYS.empty() && (mask & 0x10000))
        return 0x10000;
    if (CLOSE_PENDING) {
        M_XPOS = M_YPOS = -1;
        M_LEFT = M_RIGHT = 0;
        return 0;
    }
    bool timed = (mask & 0x40000000) != 0;
    int timeout = timed ? ((rec && rec->v[6] > 0) ? rec->v[6] : 100) : -1;
    Event e;
    LEAD_IN = true;
    bool got = _Next_Event(e, timed ? timeout : -1, "GetKWVMessage");
    LEAD_IN = false;
    if (!got) {
        if (++TIMEOUTS_IN_ROW >= 1000) {
            M_XPOS = -1;                     /* the user has left the window */
            M_YPOS = -1;
        }
        if (!kwv::Backend_Is_Window() && SCRIPT.empty())
            M_LEFT = M_RIGHT = 0;            /* nobody holds a button any more */
        return 0;
    }
    TIMEOUTS_IN_ROW = 0;
    if (e.type == Event::KEY && e.key == 27 && !(mask & 0x10000) && _Close_Code((int)SHEETS.size()) >= 0)
        e.type = Event::CLOSE;               /* a wait that takes no keys: Esc closes the dialog, as its
                                                close box does, also while the pointer rests on its page */
    if (e.type == Event::CLOSE) {
        _Close_While_Waiting(mask);
        if (CLOSE_PENDING) {
            M_XPOS = M_YPOS = -1;
            M_LEFT = M_RIGHT = 0;
            return (mask & 0x10000) && !KEYS.empty() ? 0x10000 : 0;
        }
        return 0;
    }
    _Apply_Mouse(e);
    if (e.type == Event::KEY)
        KEYS.push_back(e.key);
    return _Event_Bit(e) & mask & ~0x40000000;
}

int getkey(void)
{
    if (!KEYS.empty()) {
        int k = KEYS.front();
        KEYS.pop_front();
        return k;
    }
    Event e;
    for (;;) {
        if (CLOSE_PENDING || !_Next_Event(e, -1, "getkey"))
            return 27;                       /* script exhausted or closing: Esc */
        if (e.type == Event::CLOSE) {
            _Close_While_Waiting(0);
            continue;
        }
        _Apply_Mouse(e);
        if (e.type == Event::KEY)
            return e.key;
    }
}

int hitkey(void)
{
    if (!KEYS.empty())
        return KEYS.front();
    if (kwv::Backend_Is_Window()) {
        if (!PUT_BACK.empty() && PUT_BACK.front().type == Event::KEY)
            return PUT_BACK.front().key;
    } else {
        _Load_Script_File();
        _Take_Snapshots();
        if (!SCRIPT.empty() && SCRIPT.front().type == Event::KEY)
            return SCRIPT.front().key;
    }
    return -1;
}

int getkeymask(void) { return kwv::Backend_Key_Mask(); }
void setMouseCursor(int shape) { (void)shape; }

void msStCu(int x, int y)
{
    M_XPOS = x;
    M_YPOS = y;
}

void msStat(int* x, int* y)
{
    if (x) *x = M_XPOS;
    if (y) *y = M_YPOS;
}

void msVisi(int on) { (void)on; }
void Init_Mouse_Move_Restriction(void) {}
void Pop_Mouse_Move_Restriction(int x0, int y0, int x1, int y1) { (void)x0; (void)y0; (void)x1; (void)y1; }
void Push_Mouse_Move_Restriction(void) {}

static int SAVED_MOUSE[2] = {0, 0};
void Init_Mouse_Position(void) { SAVED_MOUSE[0] = SAVED_MOUSE[1] = 0; }
void Save_Mouse_Position(void) { SAVED_MOUSE[0] = M_XPOS; SAVED_MOUSE[1] = M_YPOS; }
void Restore_Mouse_Position(void) { M_XPOS = SAVED_MOUSE[0]; M_YPOS = SAVED_MOUSE[1]; }
