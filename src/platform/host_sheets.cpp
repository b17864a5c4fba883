/* Host stand-in: property sheets, their buttons, help buttons and escape
   areas, and the sheet editor (Edit_Prop_Sheet) that takes a sheet's
   events: a click on its close box, a button, a slider or an area, a move
   in an area, the wheel over a scrollable area, keys and the window's
   close. The scrollable areas and their sliders are in host_scroll.cpp,
   the in-place editors in host_editors.cpp, the events in host_script.cpp,
   the waits outside a sheet in host_window.cpp; the float fields and tabs
   of the carried library in carried.cpp. */
#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/host_internal.h"
#include "platform/host_sheets_internal.h"
#include "platform/screen.h"
#include "platform/vodudiredu.h"

using namespace kwvhost;

static const ButtonRaster BREAK_RASTER = {32, 24, 0};
static const ButtonRaster OK_RASTER = {32, 24, 1};
static const ButtonRaster MORE_RASTER = {32, 24, 2};
const ButtonRaster* SYMBOLIC_BREAK_RASTER = &BREAK_RASTER;
const ButtonRaster* SYMBOLIC_OK_RASTER = &OK_RASTER;
const ButtonRaster* SYMBOLIC_MORE_RASTER = &MORE_RASTER;

namespace kwvhost {

const char* _S(const char* s) { return s ? s : "(null)"; }

std::vector<Item> ITEMS;                     /* handle = index + 1 */
std::vector<Sheet> SHEETS;
int LAST_AREA = 0;                           /* the escape area the sheet editor returned last */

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

}

namespace {

void (*IDLE_FCT)(void) = nullptr;
bool NO_FRAME_NEXT = false;
int BASE[4] = {0, 0, 0, 0};
bool BASE_SET = false;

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

}

namespace kwvhost {

void Reset_Sheets()
{
    LAST_AREA = 0;
    ITEMS.clear();
    SHEETS.clear();
    NO_FRAME_NEXT = false;
    BASE_SET = false;
}

}

namespace kwv {

int Sheet_Depth() { return (int)SHEETS.size(); }

}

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
    SHEETS.push_back(std::move(s));                       /* a full screen's pixels: not copied */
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
    /* No editor, list or menu is open while the sheet editor waits: a key
       that a wait before it kept without taking it (typed while the pointer
       rested on the page) is for nobody, and the next editor that opens, the
       remarks' say, must not start with it. */
    KEYS.clear();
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
            /* (6) Esc closes a dialog, Enter presses its default button, as
               in a message box; any other key is taken by no one here and
               goes nowhere */
            if (e.key == 27 && _Close_Code(current) >= 0)
                return _Close_Code(current);
            if (e.key == 13 && current >= 1) {
                Item* b = _Item(SHEETS[current - 1].default_button);
                if (b && b->sheet == current && b->kind == BUTTON && b->state == 1)
                    return b->code;
            }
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
