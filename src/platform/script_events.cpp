/* The script driving the window: each entry is turned into the events a
   user makes (pointer motion, button press and release, key strokes with
   their text, the window's close) and put into the window's event queue,
   so that the program meets them on its real event path. An entry is
   turned when the queue has run empty, so the page at that moment is
   known: whether an editor, a popup menu, the character picker or a message
   box is open, and where its entries and buttons lie. The rules of the
   headless script hold here too: a held button lasts one timed wait, a
   typed entry waits for its editor, a box the script does not answer takes
   its default, and an exhausted script closes the window. */
#include "platform/script_events.h"

#ifdef KWV_HAVE_SDL2
#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/backend.h"
#include "platform/cp850.h"
#include "platform/vodudiredu.h"
#include "platform/window_ui.h"

namespace {

using kwv::Event;

int (*PUSH)(SDL_Event*) = nullptr;

SDL_Event _Blank(Uint32 type)
{
    SDL_Event s;
    std::memset(&s, 0, sizeof s);
    s.type = type;
    return s;
}

void _Motion(int x, int y)
{
    SDL_Event s = _Blank(SDL_MOUSEMOTION);
    s.motion.x = x;
    s.motion.y = y;
    s.motion.state = (M_LEFT ? SDL_BUTTON_LMASK : 0) | (M_RIGHT ? SDL_BUTTON_RMASK : 0);
    PUSH(&s);
}

void _Button(bool down, int button, int x, int y)
{
    SDL_Event s = _Blank(down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP);
    s.button.button = button == 2 ? SDL_BUTTON_RIGHT : SDL_BUTTON_LEFT;
    s.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    s.button.clicks = 1;
    s.button.x = x;
    s.button.y = y;
    PUSH(&s);
}

void _Click(int x, int y)
{
    _Motion(x, y);
    _Button(true, 1, x, y);
    _Button(false, 1, x, y);
}

void _Wheel(int steps, int x, int y)
{
    SDL_Event s = _Blank(SDL_MOUSEWHEEL);
    s.wheel.y = steps;
    s.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
#if SDL_VERSION_ATLEAST(2, 26, 0)
    s.wheel.mouseX = x;                      /* where the pointer is */
    s.wheel.mouseY = y;
#else
    (void)x;
    (void)y;
#endif
    PUSH(&s);
}

/* The text of one typed character or more; a keyboard gives one text
   event per character. */
void _Text(const std::string& utf8)
{
    size_t i = 0;
    while (i < utf8.size()) {
        size_t n = 1;
        while (i + n < utf8.size() && (utf8[i + n] & 0xC0) == 0x80)
            ++n;
        SDL_Event s = _Blank(SDL_TEXTINPUT);
        std::memcpy(s.text.text, utf8.data() + i, n < sizeof s.text.text ? n : sizeof s.text.text - 1);
        PUSH(&s);
        i += n;
    }
}

void _Stroke(SDL_Keycode sym, Uint16 mod, const std::string& utf8)
{
    SDL_Event s = _Blank(SDL_KEYDOWN);
    s.key.state = SDL_PRESSED;
    s.key.keysym.sym = sym;
    s.key.keysym.mod = mod;
    PUSH(&s);
    _Text(utf8);
    s.type = SDL_KEYUP;
    s.key.state = SDL_RELEASED;
    PUSH(&s);
}

struct KeySym {
    int code;
    SDL_Keycode sym;
    Uint16 mod;
};
const KeySym KEY_SYMS[] = {
    {27, SDLK_ESCAPE, 0},    {13, SDLK_RETURN, 0},  {9, SDLK_TAB, 0},         {8, SDLK_BACKSPACE, 0},
    {315, SDLK_F1, 0},       {327, SDLK_HOME, 0},   {375, SDLK_HOME, KMOD_LCTRL}, {328, SDLK_UP, 0},
    {329, SDLK_PAGEUP, 0},   {331, SDLK_LEFT, 0},   {333, SDLK_RIGHT, 0},     {335, SDLK_END, 0},
    {373, SDLK_END, KMOD_LCTRL}, {336, SDLK_DOWN, 0}, {337, SDLK_PAGEDOWN, 0}, {339, SDLK_DELETE, 0},
};

/* The strokes of the key code the program reads; false for a code no key
   of the window gives. */
bool _Key(int code)
{
    for (const KeySym& k : KEY_SYMS)
        if (k.code == code) {
            _Stroke(k.sym, k.mod, "");
            return true;
        }
    if (code >= 1 && code <= 26) {
        _Stroke(SDLK_a + code - 1, KMOD_LCTRL, "");
        return true;
    }
    if (code >= 32 && code <= 255) {
        char byte = (char)code;
        SDL_Keycode sym = SDLK_UNKNOWN;      /* 127 would be the Del key's code */
        Uint16 mod = 0;
        if (code >= 'A' && code <= 'Z') {
            sym = code - 'A' + 'a';
            mod = KMOD_LSHIFT;
        } else if (code < 127) {
            sym = code;
        }
        _Stroke(sym, mod, CP850_To_UTF8(&byte, 1));
        return true;
    }
    return false;
}

/* What the open field editor takes of a typed text: the characters it
   keeps (control characters it drops) up to its maximum length. The rest
   would only be refused one by one, and a queue filled with them loses
   what comes after (the leaving key). */
std::string _Taken(const std::string& cp850, size_t limit)
{
    std::string taken;
    for (char c : cp850) {
        if (taken.size() >= limit)
            break;
        if ((unsigned char)c >= 32 && c != 127)
            taken.push_back(c);
    }
    return taken;
}

/* Typed into the open field editor: its text is selected, so the typed
   text replaces it (an empty text deletes it); then the leaving key. A
   number field refuses a text that is not a number and stays open in red:
   the old text is typed back in its place and the key given again, so the
   value stays and the field is left with the script's key, as headless;
   standard error says so. */
void _Edit(const Event& e)
{
    std::string opened;
    bool number = false;
    size_t limit = 0;
    const bool open = kwv::Window_Editor_Field(&opened, &number, &limit);
    const std::string typed = open ? _Taken(e.text, limit) : std::string();
    if (e.text.empty())
        _Stroke(SDLK_BACKSPACE, 0, "");
    else if (!typed.empty())
        _Text(CP850_To_UTF8(typed.c_str()));
    _Key(e.key);
    const std::string& held = e.text.empty() || !typed.empty() ? typed : opened;    /* what the box holds */
    double v;
    /* a text field's check refuses the same way */
    const char* refused = e.key == 27 || !open ? nullptr : kwv::Window_Editor_Check(held);
    if (!refused && (e.key == 27 || !open || !number || held == opened || kwv::Field_Number(held, &v)))
        return;
    if (refused)
        kwv::Window_Editor_Field(&opened, nullptr);
    std::fprintf(stderr, "KWV_SCRIPT: Zeile %d: %s, der Wert bleibt %s: %s\n", e.line_no,
                 refused ? refused : "keine Zahl", opened.c_str(), e.line.c_str());
    std::fflush(stderr);
    _Key(1);                                 /* ctrl+a */
    if (opened.empty())
        _Stroke(SDLK_BACKSPACE, 0, "");
    else
        _Text(CP850_To_UTF8(opened.c_str()));
    _Key(e.key);
}

bool _Menu_Open()
{
    int x, y;
    return kwv::Window_Menu_Entry_Point(1, &x, &y);
}

bool _Picker_Open()
{
    int x, y;
    for (int b = 0; b < 256; ++b)
        if (kwv::Window_Special_Cell_Point(b, &x, &y))
            return true;
    return false;
}

bool _Is_Typed(const Event& e)
{
    return e.type == Event::EDIT || e.type == Event::ANSWER || e.type == Event::MENU ||
           e.type == Event::SPECIAL;
}

/* An entry for the open editor, menu or picker, which take nothing else. */
void _Into_Modal(const Event& e, bool editor, bool menu)
{
    Event::Type wanted = editor ? Event::EDIT : menu ? Event::MENU : Event::SPECIAL;
    if (e.type != wanted)
        kwv::Script_Out_Of_Step(e, editor ? "edit" : menu ? "menu" : "special");
    int x, y;
    if (editor)
        _Edit(e);
    else if (menu ? kwv::Window_Menu_Entry_Choosable(e.n) && kwv::Window_Menu_Entry_Point(e.n, &x, &y)
                  : kwv::Window_Special_Cell_Point(e.n, &x, &y))
        _Click(x, y);
    else
        _Key(27);                            /* nothing there to choose: the user gives up */
}

}

namespace kwv {

bool Script_Feed_Window(bool timed, int (*push)(SDL_Event* event))
{
    PUSH = push;
    Event* f = Script_Front();
    if (Box_Takes(f ? *f : Event()) >= 0) {
        /* a message box waits: the script's answer is a click on its
           button; what is not for the box leaves it to its default */
        if (!f || Box_Takes(*f) == 0)
            return false;
        if (f->type == Event::ANSWER) {
            int x, y;
            if (Box_Button_Point(f->n, &x, &y))
                _Click(x, y);
            Script_Pop();
            return true;
        }
    } else {
        bool editor = Window_Editor_Open(), menu = !editor && _Menu_Open(), picker = !editor && !menu && _Picker_Open();
        if (editor || menu || picker) {
            if (!f) {
                _Key(27);                    /* the script's end leaves them as Esc does */
                return true;
            }
            _Into_Modal(*f, editor, menu);
            Script_Pop();
            return true;
        }
    }
    if (!f) {
        SDL_Event s = _Blank(SDL_QUIT);      /* the user is done: the window is closed */
        PUSH(&s);
        Script_End_Closed();
        return true;
    }
    if (_Is_Typed(*f)) {
        if (timed)
            return false;                    /* its editor may open yet */
        Script_Out_Of_Step(*f, "Maus, Taste oder close");
    }
    if (f->hold && timed) {
        f->hold = false;                     /* the button is still held this once */
        return false;
    }
    Event move;
    if (Script_Lead_In(*f, move)) {
        _Motion(move.x, move.y);             /* the press follows at the next wait */
        return true;
    }
    switch (f->type) {
    case Event::MOVE:
        _Motion(f->x, f->y);
        break;
    case Event::PRESS:
    case Event::RELEASE:
        _Button(f->type == Event::PRESS, f->button, f->x, f->y);
        break;
    case Event::WHEEL:
        _Wheel(f->n, f->x, f->y);
        break;
    case Event::KEY:
        if (!_Key(f->key)) {
            std::fprintf(stderr, "KWV_SCRIPT: Zeile %d: die Taste %d gibt es im Fenster nicht\n", f->line_no, f->key);
            std::fflush(stderr);
        }
        break;
    case Event::CLOSE: {
        SDL_Event s = _Blank(SDL_QUIT);
        PUSH(&s);
        break;
    }
    default:
        break;
    }
    Script_Pop();
    return true;
}

}

#else

namespace kwv {

bool Script_Feed_Window(bool, int (*)(SDL_Event*)) { return false; }

}

#endif
