/* Host stand-in: the window (graphics mode, frame title, close callback,
   timer and sleep) and the program's waits for input outside the sheet
   editor: messages (GetKWVMessage), keys and the mouse. Also the records
   of help and viewer calls that tests read, and the reset of all input
   state. The events come from host_script.cpp; the sheets and their
   editor are in host_sheets.cpp, the scrollable areas in host_scroll.cpp,
   the in-place editors and the clipboard in host_editors.cpp, the menus
   and the picker in host_menus.cpp, the message boxes in host_boxes.cpp. */
#include <signal.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string>
#include <thread>
#include <vector>

#include "platform/backend.h"
#include "platform/host_internal.h"
#include "platform/host_sheets_internal.h"
#include "platform/screen.h"
#include "platform/script_events.h"
#include "platform/testhooks.h"
#include "platform/vodudiredu.h"
#include "platform/window_ui.h"

using namespace kwvhost;

int NPIXEL_X = 1280;
int NPIXEL_Y = 1024;
int M_XPOS = 0, M_YPOS = 0, M_LEFT = 0, M_RIGHT = 0, M_SCROLL = 0;

namespace kwvhost {

std::deque<int> KEYS;                        /* keys waiting for getkey */
int (*CLOSE_FCT)(void) = nullptr;
int CLOSE_EXIT_CODE = 0;

}

namespace {

int TIMEOUTS_IN_ROW = 0;
std::vector<std::string> HELP_TOPICS;
std::vector<kwvtest::ViewerCall> VIEWER_CALLS;
void (*EXIT_HANDLER)(int) = nullptr;
int (*TERMINATE_FCT)(void) = nullptr;
/* Set by the signal handler, read at the waits: nothing else is safe to
   do inside a handler. */
volatile sig_atomic_t TERMINATE_ASKED = 0;
bool TERMINATING = false;

/* A logout or a closed terminal (SIGTERM, SIGHUP) and Ctrl-C (SIGINT) end
   the page alike. */
const int TERMINATE_SIGNALS[] = {SIGTERM, SIGINT, SIGHUP};

extern "C" void _On_Terminate_Signal(int)
{
    TERMINATE_ASKED = 1;
}
int TIMER = 0;
bool GRAPHICS_ON = false;
std::string FRAME_TITLE;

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

}

namespace kwvhost {

void _Host_Exit(int code)
{
    if (EXIT_HANDLER)
        EXIT_HANDLER(code);
    std::fflush(nullptr);
    std::exit(code);
}

}

namespace kwv {

void Reset_Input()
{
    kwvhost::Reset_Script();
    kwvhost::Reset_Sheets();
    kwvhost::Reset_Editors();
    Reset_Window_UI();
    Set_Window_Idle_Hook(nullptr);
    FRAME_TITLE.clear();
    KEYS.clear();
    TIMEOUTS_IN_ROW = 0;
    HELP_TOPICS.clear();
    VIEWER_CALLS.clear();
    EXIT_HANDLER = nullptr;
    CLOSE_FCT = nullptr;
    if (TERMINATE_FCT)
        for (int sig : TERMINATE_SIGNALS)
            ::signal(sig, SIG_DFL);
    TERMINATE_FCT = nullptr;
    TERMINATE_ASKED = 0;
    TERMINATING = false;
    CLOSE_EXIT_CODE = 0;
    M_XPOS = M_YPOS = M_LEFT = M_RIGHT = M_SCROLL = 0;
    GRAPHICS_ON = false;
}

bool Terminate_If_Asked()
{
    if (TERMINATING)
        return true;
    if (!TERMINATE_ASKED || !TERMINATE_FCT)
        return false;
    TERMINATING = true;
    const int code = TERMINATE_FCT();
    _Host_Exit(code);
    return true;                        /* a test's exit handler may return */
}

bool Terminate_Pending()
{
    /* also while the terminate function runs: its own road (the list of
       the file written again) must not wait at each lock for a holder that
       is stopped, when the user asked the run to end */
    return TERMINATE_ASKED && TERMINATE_FCT;
}

const std::string& Frame_Title() { return FRAME_TITLE; }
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
    int w = kwv::SCREEN_DEFAULT_W, h = kwv::SCREEN_DEFAULT_H;
    bool given = false;
    const char* size = KWVGetEnv("KWV_SCREEN");
    if (size) {
        int a = 0, b = 0;
        if (std::sscanf(size, "%dx%d", &a, &b) == 2 && a >= kwv::SCREEN_MIN_W && b >= kwv::SCREEN_MIN_H &&
            a <= kwv::SCREEN_MAX_W && b <= kwv::SCREEN_MAX_H) {
            w = a;
            h = b;
            given = true;
        }
    }
    /* The window opens first: without a size given it is no larger than
       the display's usable area, so that the toolbar (save, end) never
       stands beyond the display's edge; the page scrolls instead. The
       screen takes the window's size. */
    const bool window = kwv::Backend_Open_Sized(&w, &h, !given);
    if (!kwv::Screen_Create(w, h)) {
        if (window)
            kwv::Backend_Close();
        return 1;
    }
    NPIXEL_X = w;
    NPIXEL_Y = h;
    GRAPHICS_ON = true;
    kwv::Screen_Present();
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

int KWVEnd_If_Asked(void)
{
    return kwv::Terminate_Pending() && kwv::Terminate_If_Asked() ? 1 : 0;
}

void KWVSetTerminateFct(int (*fn)(void))
{
    TERMINATE_FCT = fn;
    TERMINATE_ASKED = 0;
    TERMINATING = false;
    struct sigaction sa = {};
    sa.sa_handler = fn ? _On_Terminate_Signal : SIG_DFL;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    for (int sig : TERMINATE_SIGNALS)
        ::sigaction(sig, &sa, nullptr);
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
    /* a key is kept for the program only by a wait that takes keys (an
       open list or text box); one typed while a wait for the mouse runs
       (the pointer resting on a page, a button held) is for nobody */
    if (e.type == Event::KEY && (mask & 0x10000))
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
    /* while a close waits for the sheet editor no key is shown: getkey
       would give Esc and leave a key queued behind the close where it is,
       and a loop that reads keys while one is shown would never end (the
       Esc for the wait that met the close stands in KEYS already) */
    if (CLOSE_PENDING)
        return -1;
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
