/* What the parts of the host stand-in's input and sheets share: the script
   and the event queue (host_script.cpp), the window and its waits for
   messages, keys and the mouse (host_window.cpp), the property sheets and
   their editor (host_sheets.cpp), the scrollable areas (host_scroll.cpp),
   the in-place editors and the clipboard (host_editors.cpp), the menu
   manager and the special-character picker (host_menus.cpp). Each object
   declared here is defined once, in the file named above its group; what
   one file alone uses stays in that file. The names live in namespace
   kwvhost, which each part uses whole. Not for other files: they call
   vodudiredu.h, backend.h and host_internal.h. */
#ifndef PLATFORM_HOST_SHEETS_INTERNAL_H
#define PLATFORM_HOST_SHEETS_INTERNAL_H

#include <deque>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/screen.h"
#include "platform/vodudiredu.h"

namespace kwvhost {

using kwv::Event;

/* ---- host_script.cpp: the script and the event queue */

extern std::deque<Event> SCRIPT;
extern bool SCRIPT_GIVEN;                    /* a script drives the run (file or pushed lines) */
extern bool SCRIPT_END_CLOSED;               /* the window was closed for the exhausted script */
extern const char* WAITER;                   /* who waits for the script's next entry */
extern bool CLOSE_PENDING;                   /* a close of the window waits for the sheet editor */
extern bool LEAD_IN;                         /* set while GetKWVMessage waits */
extern std::deque<Event> PUT_BACK;           /* window events put back to be handled next */

/* Reads the file KWV_SCRIPT once into the script. */
void _Load_Script_File();
/* Snapshots at the head of the script are taken at once. */
void _Take_Snapshots();
/* The window's next event, typed text split into one key per character. */
bool _Window_Event(Event& e, int timeout_ms);
/* The next input event (window or script); timeout_ms < 0 without limit. */
bool _Next_Event(Event& e, int timeout_ms, const char* waiter);
/* The next typed answer of the given kind for an editor or dialog. */
bool _Next_Answer(Event::Type type, Event& e, const char* waiter);
/* The host's mouse variables follow a pointer event. */
void _Apply_Mouse(const Event& e);
void Reset_Script();

/* ---- host_window.cpp: the window and its waits */

extern std::deque<int> KEYS;                 /* keys waiting for getkey */
extern int (*CLOSE_FCT)(void);
extern int CLOSE_EXIT_CODE;

/* Ends the run with that exit code; a test's exit handler is told first. */
void _Host_Exit(int code);

/* ---- host_sheets.cpp: the property sheets */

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

extern std::vector<Item> ITEMS;              /* handle = index + 1 */
extern std::vector<Sheet> SHEETS;
extern int LAST_AREA;                        /* the escape area the sheet editor returned last */

/* A text for the call record: "(null)" for none. */
const char* _S(const char* s);
/* The live item of a handle, or null. */
Item* _Item(int handle);
/* Adds an item to the current sheet; its handle. */
int _Add(const Item& it);
bool _Inside(const Item& it, int x, int y);
void _Fill(int x0, int y0, int x1, int y1, int colour);
void _Frame(int x0, int y0, int x1, int y1, int colour);
/* The code that closing a sheet gives; -1 when it has none. */
int _Close_Code(int sheet);
void Reset_Sheets();

/* ---- host_scroll.cpp: the scrollable areas */

void _Paint_Scroll(Item& a);
void _Paint_Slider(const Item& s);
void _Clamp_Scroll(Item& a);

/* ---- host_editors.cpp: the in-place editors */

void Reset_Editors();

}

#endif
