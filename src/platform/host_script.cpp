/* Host stand-in: the script and the event queue. Headless, the events come
   from a script (file KWV_SCRIPT or lines pushed by tests), each line
   turned into the events a hand and a keyboard make; with the window
   backend from SDL, after the events put back. Owns the next event and the
   next typed answer that every wait of the stand-in takes, and the
   pointer's lead-in before a press. The waits live with their owners: the
   window's messages, keys and mouse in host_window.cpp, the sheet editor
   in host_sheets.cpp, the in-place editors in host_editors.cpp, the menus
   and the picker in host_menus.cpp, the message boxes in host_boxes.cpp;
   the script fed into the window's queue is script_events.cpp. */
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <locale>
#include <sstream>
#include <string>
#include <vector>

#include "platform/terminal.h"
#include "platform/backend.h"
#include "platform/cp850.h"
#include "platform/host_internal.h"
#include "platform/host_sheets_internal.h"
#include "platform/screen.h"
#include "platform/script_events.h"
#include "platform/testhooks.h"
#include "platform/vodudiredu.h"

using namespace kwvhost;

namespace kwvhost {

std::deque<Event> SCRIPT;
bool SCRIPT_GIVEN = false;                   /* a script drives the run (file or pushed lines) */
bool SCRIPT_END_CLOSED = false;              /* the window was closed for the exhausted script */

/* Who waits for the script's next entry, for the line that names a script
   out of step. */
const char* WAITER = "Fenster";

/* A close of the window that waits for the sheet editor (see GetKWVMessage). */
bool CLOSE_PENDING = false;

/* Set while GetKWVMessage waits (see _Lead_In). */
bool LEAD_IN = false;

/* Window events put back to be handled next: the click that closed an
   editor, the close request that ended a menu, the further characters of
   a typed text. */
std::deque<Event> PUT_BACK;

}

namespace {

bool SCRIPT_FILE_READ = false;
int LEAD_INS = 0, LEAD_IN_LINE = 0;          /* lead-in moves given for the press of that line */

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
    if (word == "signal") {
        /* the run gets the signal where the script stands: TERM as at a
           logout, HUP as at a closed terminal, INT as at Ctrl-C, KILL as at
           a kill or a power loss */
        std::string name;
        in >> name;
        name = _Lower(name);
        e.type = Event::SIGNAL;
        e.n = name == "term" ? SIGTERM : name == "int" ? SIGINT : name == "hup" ? SIGHUP
            : name == "kill" ? SIGKILL : 0;
        if (e.n == 0)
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

bool _Is_Typed(const Event& e)
{
    return e.type == Event::EDIT || e.type == Event::ANSWER || e.type == Event::MENU ||
           e.type == Event::SPECIAL;
}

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

namespace kwvhost {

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
            std::fprintf(stderr, "KWV_SCRIPT: %s hat mehr als 16 MB und wird nicht gelesen\n", Path_Text(path).c_str());
            std::fflush(stderr);
            return;
        }
    }
    _Push_Lines(text);
}

/* Snapshots at the head are taken at once. */
void _Take_Snapshots()
{
    while (!SCRIPT.empty() && (SCRIPT.front().type == Event::SNAPSHOT || SCRIPT.front().type == Event::SIGNAL)) {
        Event e = SCRIPT.front();
        SCRIPT.pop_front();
        if (e.type == Event::SNAPSHOT) {
            kwv::Screen_Save_PNG(e.text.c_str());
        } else {
            std::fflush(nullptr);
            ::kill(::getpid(), e.n);
            kwv::Terminate_If_Asked();
        }
    }
}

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
    if (kwv::Terminate_If_Asked())
        return false;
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
    if (kwv::Terminate_If_Asked())
        return false;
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

void Reset_Script()
{
    SCRIPT.clear();
    SCRIPT_FILE_READ = false;
    SCRIPT_GIVEN = false;
    SCRIPT_END_CLOSED = false;
    LEAD_IN = false;
    LEAD_INS = LEAD_IN_LINE = 0;
    WAITER = "Fenster";
    SCRIPT_LINES = 0;
    CLOSE_PENDING = false;
    PUT_BACK.clear();
}

}

/* ---- Input handed back -------------------------------------------------------- */

/* Headless the script's head is the next input; in the window the events
   put back come before the window's queue. */
static void _Give_Back(const Event& e)
{
    if (kwv::Backend_Is_Window())
        PUT_BACK.push_front(e);
    else
        SCRIPT.push_front(e);
}

void KWVPutBackKey(int key)
{
    kwv::Record_Call("KWVPutBackKey(%d)", key);
    if (CLOSE_PENDING)
        return;
    Event e;
    e.type = Event::KEY;
    e.key = key;
    e.line = "(Taste, vom Textfeld weitergegeben)";
    _Give_Back(e);
}

void KWVPutBackMousePress(int x, int y, int button)
{
    kwv::Record_Call("KWVPutBackMousePress(%d,%d,%d)", x, y, button);
    Event e;
    e.type = Event::PRESS;
    e.x = x;
    e.y = y;
    e.button = button == 2 ? 2 : 1;
    e.line = "(Klick, vom Textfeld weitergegeben)";
    _Give_Back(e);
}

namespace kwv {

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
    if (Terminate_If_Asked())
        return false;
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

}

namespace kwvtest {

void Push_Script(const std::string& lines) { _Push_Lines(lines); }

}
