/* Host stand-in: message boxes, questions and the help viewer's box.
   With a screen every box is drawn in the style of the sheets (title bar,
   wrapped lines, the host's buttons) and waits for its answer: from the
   window (a click on a button, Enter for the default button, Esc), or
   headless from the script (`answer yes|no`, `key enter|esc`, a click on
   a button). A box the script does not answer takes its default and says
   so on standard error. Without a screen (batch mode, library tests) a box
   is only recorded. */
#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/cp850.h"
#include "platform/host_internal.h"
#include "platform/screen.h"
#include "platform/script_events.h"
#include "platform/testhooks.h"
#include "platform/vodudiredu.h"
#include "platform/cairo_lazy.h"

namespace {

using kwv::Event;

/* The box being filled between Init_Message and Draw_Message. */
kwvtest::MessageRecord PENDING_BOX;
bool BOX_OPEN = false;
int PENDING_SYMBOL = -1;

/* What lies under a box shown without waiting, until Quit_Message. */
kwv::SavedRect SHOWN_UNDER;
bool SHOWN = false;

const unsigned int FACE_RGB = 0xD4D0C8;     /* the host's background colour */
const unsigned int TITLE_RGB = 0x0A246A;
const unsigned int TEXT_RGB = 0x000000;
const unsigned int SHADE_RGB = 0x404040;
const unsigned int PRESSED_RGB = 0x808080;
const unsigned int LIGHT_RGB = 0xFFFFFF;

const int TITLE_H = 20;
const int PAD = 14;
const int ICON = 32;
const int BUTTON_W = 75, BUTTON_H = 23, BUTTON_GAP = 10;

enum { BOX_OK = 0, BOX_QUESTION = 1, BOX_NO_WAIT = 2 };

struct Button {
    int x0, y0, x1, y1;
    const char* label;
    int answer;                              /* 1 yes / OK, 0 no */
};

struct Box {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    std::string title;
    std::vector<std::string> lines;          /* wrapped, CP850 */
    char icon = 0;                           /* '?', '!' or none */
    std::vector<Button> buttons;
    int default_answer = 1;
};

void _Split_Lines(const char* text, std::vector<std::string>& lines)
{
    const char* p = text;
    for (;;) {
        const char* nl = std::strchr(p, '\n');
        if (!nl) {
            lines.emplace_back(p);
            break;
        }
        lines.emplace_back(p, nl - p);
        p = nl + 1;
    }
}

/* A formatted text of at most 2047 bytes. */
std::string _Format(const char* format, va_list ap)
{
    char buffer[2048];
    std::vsnprintf(buffer, sizeof buffer, format ? format : "", ap);
    return buffer;
}

int _Width(const std::string& s) { return kwv::UI_Text_Width(kwv::Current_Font(), s.c_str(), (int)s.size()); }

/* A line wider than the limit is broken at its last blank that fits, or
   where it reaches the limit when it has none. */
void _Wrap(const std::string& line, int limit, std::vector<std::string>& out)
{
    std::string rest = line;
    while (_Width(rest) > limit && rest.size() > 1) {
        size_t fit = 1;
        while (fit < rest.size() && _Width(rest.substr(0, fit + 1)) <= limit)
            ++fit;
        size_t cut = rest.rfind(' ', fit);
        if (cut == std::string::npos || cut == 0)
            cut = fit;
        out.push_back(rest.substr(0, cut));
        size_t next = rest.find_first_not_of(' ', cut);
        rest = next == std::string::npos ? std::string() : rest.substr(next);
    }
    out.push_back(rest);
}

/* ---- Drawing, straight onto the screen over the whole of it ---------------- */

void _Fill(int x0, int y0, int x1, int y1, unsigned int rgb)
{
    cairo_t* cr = kwv::Screen_Context();
    if (!cr)
        return;
    kwv::Colour_Source(cr, rgb);
    cairo_rectangle(cr, x0, y0, x1 - x0 + 1, y1 - y0 + 1);
    cairo_fill(cr);
    kwv::Screen_Release(cr);
}

void _Frame(int x0, int y0, int x1, int y1, unsigned int rgb)
{
    _Fill(x0, y0, x1, y0, rgb);
    _Fill(x0, y1, x1, y1, rgb);
    _Fill(x0, y0, x0, y1, rgb);
    _Fill(x1, y0, x1, y1, rgb);
}

void _Text(int x, int y, const std::string& s, unsigned int rgb)
{
    kwv::Screen_Text(x, y, s.c_str(), (int)s.size(), rgb);
}

void _Paint_Button(const Box& box, const Button& b, bool pressed)
{
    _Fill(b.x0, b.y0, b.x1, b.y1, pressed ? PRESSED_RGB : FACE_RGB);
    _Frame(b.x0, b.y0, b.x1, b.y1, SHADE_RGB);
    if (b.answer == box.default_answer)      /* the button Enter presses */
        _Frame(b.x0 + 1, b.y0 + 1, b.x1 - 1, b.y1 - 1, SHADE_RGB);
    const kwv::FontMetrics& f = kwv::Current_Font();
    int w = _Width(b.label);
    int x = (b.x0 + b.x1 + 1 - w) / 2, y = (b.y0 + b.y1 + 1 - f.height) / 2 + f.ascent;
    _Text(x + (pressed ? 1 : 0), y + (pressed ? 1 : 0), b.label, TEXT_RGB);
}

void _Paint_Icon(int x, int y, char icon)
{
    cairo_t* cr = kwv::Screen_Context();
    if (!cr)
        return;
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_GRAY);
    double c = ICON / 2.0;
    if (icon == '?') {
        kwv::Colour_Source(cr, 0x2050C0);
        cairo_arc(cr, x + c, y + c, c - 1, 0, 2 * 3.14159265358979);
    } else {
        kwv::Colour_Source(cr, 0xE8B800);
        cairo_move_to(cr, x + c, y + 1);
        cairo_line_to(cr, x + ICON - 1, y + ICON - 2);
        cairo_line_to(cr, x + 1, y + ICON - 2);
        cairo_close_path(cr);
    }
    cairo_fill(cr);
    kwv::Screen_Release(cr);
    Pop_RFont(1);
    std::string mark(1, icon);
    int w = _Width(mark);
    _Text(x + (ICON - w) / 2, y + (icon == '?' ? 22 : 25), mark, icon == '?' ? LIGHT_RGB : TEXT_RGB);
    _Text(x + (ICON - w) / 2 + 1, y + (icon == '?' ? 22 : 25), mark, icon == '?' ? LIGHT_RGB : TEXT_RGB);
    Push_RFont();
}

void _Paint(const Box& box)
{
    const kwv::FontMetrics& f = kwv::Current_Font();
    _Fill(box.x0, box.y0, box.x1, box.y1, FACE_RGB);
    _Fill(box.x0, box.y0, box.x1, box.y0 + TITLE_H - 1, TITLE_RGB);
    _Frame(box.x0, box.y0, box.x1, box.y1, TEXT_RGB);
    _Text(box.x0 + 6, box.y0 + (TITLE_H - f.height) / 2 + f.ascent, box.title, LIGHT_RGB);
    int x = box.x0 + PAD, y = box.y0 + TITLE_H + PAD;
    if (box.icon) {
        _Paint_Icon(x, y, box.icon);
        x += ICON + 12;
    }
    int step = f.height + 3;
    for (size_t i = 0; i < box.lines.size(); ++i)
        _Text(x, y + (int)i * step + f.ascent, box.lines[i], TEXT_RGB);
    for (const Button& b : box.buttons)
        _Paint_Button(box, b, false);
}

/* ---- Layout ------------------------------------------------------------------ */

Box _Layout(const kwvtest::MessageRecord& rec, int kind, int default_answer, int symbol)
{
    Box box;
    box.default_answer = kind == BOX_QUESTION ? (default_answer ? 1 : 0) : 1;
    box.title = rec.title.empty() ? kwv::Frame_Title() : rec.title;
    int limit = std::min(560, NPIXEL_X - 120);
    for (const std::string& l : rec.lines)
        _Wrap(l, limit, box.lines);
    if (kind == BOX_QUESTION)
        box.icon = '?';
    else if (symbol >= 0 || (!rec.lines.empty() && rec.lines[0] == "!! ACHTUNG !!"))
        box.icon = '!';
    const kwv::FontMetrics& f = kwv::Current_Font();
    int text_w = 0;
    for (const std::string& l : box.lines)
        text_w = std::max(text_w, _Width(l));
    int icon_w = box.icon ? ICON + 12 : 0;
    int n_buttons = kind == BOX_QUESTION ? 2 : (kind == BOX_OK ? 1 : 0);
    int buttons_w = n_buttons * BUTTON_W + (n_buttons > 0 ? (n_buttons - 1) * BUTTON_GAP : 0);
    int text_h = (int)box.lines.size() * (f.height + 3);
    int body_h = std::max(text_h, box.icon ? ICON : 0);
    int w = std::max({240, 2 * PAD + icon_w + text_w, 2 * PAD + buttons_w, _Width(box.title) + 2 * PAD});
    int h = TITLE_H + PAD + body_h + PAD + (n_buttons > 0 ? BUTTON_H + PAD : 0);
    w = std::min(w, NPIXEL_X - 2);
    h = std::min(h, NPIXEL_Y - 2);
    box.x0 = (NPIXEL_X - w) / 2;
    box.y0 = (NPIXEL_Y - h) / 2;
    box.x1 = box.x0 + w - 1;
    box.y1 = box.y0 + h - 1;
    int bx = (box.x0 + box.x1 + 1 - buttons_w) / 2, by = box.y1 - PAD - BUTTON_H + 1;
    if (kind == BOX_QUESTION) {
        box.buttons.push_back({bx, by, bx + BUTTON_W - 1, by + BUTTON_H - 1, "Ja", 1});
        bx += BUTTON_W + BUTTON_GAP;
        box.buttons.push_back({bx, by, bx + BUTTON_W - 1, by + BUTTON_H - 1, "Nein", 0});
    } else if (kind == BOX_OK) {
        box.buttons.push_back({bx, by, bx + BUTTON_W - 1, by + BUTTON_H - 1, "OK", 1});
    }
    return box;
}

const Button* _Button_At(const Box& box, int x, int y)
{
    for (const Button& b : box.buttons)
        if (x >= b.x0 && x <= b.x1 && y >= b.y0 && y <= b.y1)
            return &b;
    return nullptr;
}

/* The answer a key gives, or -1: Enter the default button, Esc "Nein" (or
   OK), J and N their buttons. */
int _Key_Answer(const Box& box, int key)
{
    bool question = box.buttons.size() == 2;
    if (key == 13)
        return box.default_answer;
    if (key == 27)
        return question ? 0 : 1;
    if (question && (key == 'j' || key == 'J'))
        return 1;
    if (question && (key == 'n' || key == 'N'))
        return 0;
    return -1;
}

/* Which script entries a box takes: answers, its keys, a press or release
   on one of its buttons. */
bool _For_Box(const Event& e, const void* data)
{
    const Box& box = *(const Box*)data;
    switch (e.type) {
    case Event::ANSWER:
        return true;
    case Event::KEY:
        return _Key_Answer(box, e.key) >= 0;
    case Event::PRESS:
    case Event::RELEASE:
        return e.button == 1 && _Button_At(box, e.x, e.y) != nullptr;
    default:
        return false;
    }
}

void _Report_Unanswered(const Box& box, int answer)
{
    const char* taken = box.buttons.size() == 2 ? (answer ? "Ja" : "Nein") : "OK";
    /* CP850 like every message: standard error shows it in the terminal's
       encoding */
    std::string text = box.title;
    for (const std::string& l : box.lines)
        text += " | " + l;
    std::fprintf(stderr, "KWV_SCRIPT: Meldung ohne Antwort, genommen \"%s\": %s\n", taken, text.c_str());
    std::fflush(stderr);
}

/* The box that waits for its answer, for the script driving the window. */
const Box* WAITING_BOX = nullptr;

struct Waiting {
    explicit Waiting(const Box& box) { WAITING_BOX = &box; }
    ~Waiting() { WAITING_BOX = nullptr; }
};

/* Waits for the answer of a drawn box. */
int _Wait_Answer(const Box& box)
{
    Waiting waiting(box);
    const Button* held = nullptr;
    for (;;) {
        Event e;
        if (!kwv::Next_Box_Event(e, _For_Box, &box)) {
            _Report_Unanswered(box, box.default_answer);
            return box.default_answer;
        }
        switch (e.type) {
        case Event::ANSWER:
            return box.buttons.size() == 2 ? e.n : 1;
        case Event::KEY: {
            int a = _Key_Answer(box, e.key);
            if (a >= 0)
                return a;
            break;
        }
        case Event::CLOSE:
            return _Key_Answer(box, 27);     /* the window's close button cancels the box */
        case Event::PRESS:
            held = e.button == 1 ? _Button_At(box, e.x, e.y) : nullptr;
            if (held) {
                _Paint_Button(box, *held, true);
                kwv::Screen_Present();
            }
            break;
        case Event::RELEASE:
            if (held) {
                _Paint_Button(box, *held, false);
                kwv::Screen_Present();
                if (_Button_At(box, e.x, e.y) == held)
                    return held->answer;
            }
            held = nullptr;
            break;
        default:
            break;
        }
    }
}

/* Shows the pending box: kind BOX_OK, BOX_QUESTION or BOX_NO_WAIT; returns
   the answer (1 yes or OK, 0 no). */
int _Show(int kind, int default_answer)
{
    kwvtest::MessageRecord rec = PENDING_BOX;
    int symbol = PENDING_SYMBOL;
    BOX_OPEN = false;
    PENDING_SYMBOL = -1;
    rec.kind = kind;
    int answer = kind == BOX_QUESTION ? (default_answer ? 1 : 0) : (kind == BOX_OK ? 1 : 0);
    if (!kwv::Screen_Is_Open()) {
        if (kind == BOX_QUESTION)
            answer = kwv::Script_Answer(answer, nullptr);
        rec.answer = kind == BOX_OK ? 1 : answer;
        kwv::Record_Message(rec);
        return rec.answer;
    }
    if (SHOWN) {
        kwv::Screen_Restore(SHOWN_UNDER);    /* one box without waiting at a time */
        SHOWN = false;
    }
    int view[4];
    pxQVwp(&view[0], &view[1], &view[2], &view[3]);
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Pop_RFont(0x1000);
    Box box = _Layout(rec, kind, default_answer, symbol);
    rec.x0 = box.x0;
    rec.y0 = box.y0;
    rec.x1 = box.x1;
    rec.y1 = box.y1;
    kwv::SavedRect under;
    kwv::Screen_Save(box.x0, box.y0, box.x1, box.y1, under);
    _Paint(box);
    kwv::Screen_Present();
    if (kind == BOX_NO_WAIT) {
        SHOWN_UNDER = under;
        SHOWN = true;
    } else {
        answer = _Wait_Answer(box);
        kwv::Screen_Restore(under);
        kwv::Screen_Present();
    }
    Push_RFont();
    pxView(view[0], view[1], view[2], view[3]);
    rec.answer = kind == BOX_OK ? 1 : answer;
    kwv::Record_Message(rec);
    return rec.answer;
}

}

namespace kwv {

int Box_Takes(const Event& e)
{
    if (!WAITING_BOX)
        return -1;
    return _For_Box(e, WAITING_BOX) ? 1 : 0;
}

bool Box_Button_Point(int answer, int* x, int* y)
{
    if (!WAITING_BOX || WAITING_BOX->buttons.empty())
        return false;
    const Button* b = &WAITING_BOX->buttons[0];
    for (const Button& c : WAITING_BOX->buttons)
        if (c.answer == answer)
            b = &c;                          /* a box with one button: OK answers anything */
    *x = (b->x0 + b->x1) / 2;
    *y = (b->y0 + b->y1) / 2;
    return true;
}

void Reset_Boxes()
{
    PENDING_BOX = kwvtest::MessageRecord();
    BOX_OPEN = false;
    PENDING_SYMBOL = -1;
    SHOWN = false;
    SHOWN_UNDER = SavedRect();
    WAITING_BOX = nullptr;
}

}

void Init_Message(void)
{
    PENDING_BOX = kwvtest::MessageRecord();
    PENDING_SYMBOL = -1;
    BOX_OPEN = true;
}

void Set_Message_Title(const char* title)
{
    if (!BOX_OPEN)
        Init_Message();
    PENDING_BOX.title = title ? title : "";
}

void Fill_Message(const char* line)
{
    if (!BOX_OPEN)
        Init_Message();
    PENDING_BOX.lines.emplace_back(line ? line : "");
}

void Set_Message_Symbol(int symbol, int a2, int a3, int a4)
{
    kwv::Record_Call("Set_Message_Symbol(%d,%d,%d,%d)", symbol, a2, a3, a4);
    if (!BOX_OPEN)
        Init_Message();
    PENDING_SYMBOL = symbol;
}

void Draw_Message(void)
{
    if (!BOX_OPEN)
        Init_Message();
    _Show(BOX_OK, 1);
}

int Answer_is_Yes(int default_answer)
{
    if (!BOX_OPEN)
        Init_Message();
    return _Show(BOX_QUESTION, default_answer);
}

void PrintMessage(const char* format, ...)
{
    va_list ap;
    va_start(ap, format);
    std::string text = _Format(format, ap);
    va_end(ap);
    Init_Message();
    _Split_Lines(text.c_str(), PENDING_BOX.lines);
    _Show(BOX_OK, 1);
}

void Show_Message(void)
{
    /* a box shown without waiting (wait boxes) stays until Quit_Message */
    if (!BOX_OPEN)
        Init_Message();
    _Show(BOX_NO_WAIT, 0);
}

void Quit_Message(void)
{
    kwv::Record_Call("Quit_Message()");
    if (SHOWN && kwv::Screen_Is_Open()) {
        kwv::Screen_Restore(SHOWN_UNDER);
        kwv::Screen_Present();
    }
    SHOWN = false;
}

void Init_Helpview(const char* folder, const char* file)
{
    kwv::Record_Call("Init_Helpview(%s,%s)", folder ? folder : "", file ? file : "");
}

void Helpview(const char* format, ...)
{
    va_list ap;
    va_start(ap, format);
    std::string topic = _Format(format, ap);
    va_end(ap);
    kwv::Record_Help(topic);
    /* there is no help file on this platform: the box names the topic */
    Init_Message();
    Set_Message_Title("Hilfe");
    Fill_Message(topic.c_str());
    Draw_Message();
}
