/* Host calls of library parts that the module carries and never reaches:
   minimal behaviour that compiles and stays sane, and the sheet controls
   the carried dialogs rely on (register tabs, float fields, string lists,
   the call-always function) working for scripted runs. */
#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "platform/host_internal.h"
#include "platform/screen.h"
#include "platform/vodudiredu.h"

/* State of the sheet controls below: registers with their tab members,
   float fields with their single steps, string lists and the call-always
   function. The sheet editor tells us of each pass and of each click on an
   escape area (Carried_Sheet_Pass, Carried_Area_Click). */
namespace {

struct RegisterRec {
    int handle;
    int y0, y1;                          /* the tab bar */
};
struct MemberRec {
    int handle;
    int code;
};
struct FloatRec {
    int handle;
    int sheet;                           /* the sheet it belongs to */
    int x, y;
    std::string format;
    double* value;
    int step_up, step_down;              /* escape areas of the single step, 0 none */
    double min, max, step;
};

std::vector<RegisterRec> REGISTERS;
std::vector<MemberRec> MEMBERS;
std::vector<FloatRec> FLOATS;
/* Fixed texts and lines of a sheet, drawn again whenever the sheet is
   painted whole. */
struct DecorRec {
    int sheet;
    bool line;
    int x0, y0, x1, y1;                  /* a text: x0, y0 its base point */
    int font, style;
    std::string text;
};
std::vector<DecorRec> DECOR;
std::map<const void*, std::vector<std::string>> STRING_LISTS;
int SELECTED_MEMBER = 0;
void (*CALL_ALWAYS)(void) = nullptr;
bool CALL_ALWAYS_ON = false;
bool CALL_ALWAYS_RUNNING = false;
kwvtest::CurrentObject CURRENT_OBJECT;

/* Field width of a float: its format applied to 0, 8 pixels a character. */
int _Float_Width(const FloatRec& f)
{
    char text[64];
    int n = std::snprintf(text, sizeof text, f.format.empty() ? "%g" : f.format.c_str(), 0.0);
    return (n > 0 && n < 40 ? n : 8) * 8 + 6;
}

/* A small button of the single step with its arrow, up or down. */
void _Draw_Step(int x0, int y0, int x1, int y1, bool up)
{
    pxFgc(BUTTON_CI);
    pxRect(x0, y0, x1, y1);
    pxFgc(GetKWVColor(-3));
    pxLine(x0, y0, x1, y0);
    pxLine(x1, y0, x1, y1);
    pxLine(x1, y1, x0, y1);
    pxLine(x0, y1, x0, y0);
    pxFgc(BLACK_CI);
    int cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
    for (int i = 0; i < 3; i++) {
        int row = up ? cy - 1 + i : cy + 1 - i;
        pxLine(cx - i, row, cx + i, row);
    }
}

void _Draw_Float(const FloatRec& f)
{
    if (!kwv::Screen_Is_Open() || !f.value)
        return;
    char text[64];
    std::snprintf(text, sizeof text, f.format.empty() ? "%g" : f.format.c_str(), *f.value);
    int old;
    pxQFgc(&old);
    pxFgc(WHITE_CI);
    pxRect(f.x, f.y, f.x + _Float_Width(f), f.y + 17);
    pxFgc(BLACK_CI);
    Pop_RFont(0x1000);
    pxText(f.x + 3, f.y + 13, text, (int)std::strlen(text));
    Push_RFont();
    if (f.step_up) {
        int x0 = f.x + _Float_Width(f) + 1;
        _Draw_Step(x0, f.y, x0 + 10, f.y + 8, true);
        _Draw_Step(x0, f.y + 9, x0 + 10, f.y + 17, false);
    }
    pxFgc(old);
}

/* Texts in the sheet's ink; lines etched into the sheet (dark over light),
   the host's look of its sheet lines. */
void _Draw_Decor(const DecorRec& d)
{
    if (!kwv::Screen_Is_Open())
        return;
    int old;
    pxQFgc(&old);
    if (d.line) {
        bool flat = std::abs(d.y1 - d.y0) <= std::abs(d.x1 - d.x0);
        pxFgc(GetKWVColor(-15));
        pxLine(d.x0, d.y0, d.x1, d.y1);
        pxFgc(GetKWVColor(-2));
        if (flat)
            pxLine(d.x0, d.y0 + 1, d.x1, d.y1 + 1);
        else
            pxLine(d.x0 + 1, d.y0, d.x1 + 1, d.y1);
    } else {
        pxFgc(BLACK_CI);
        Pop_RFont(d.font);
        pxText(d.x0, d.y0, d.text.c_str(), (int)d.text.size());
        Push_RFont();
    }
    pxFgc(old);
}

/* A value typed into a field with a single step stays within its bounds. */
void _Keep_In_Bounds(FloatRec& f)
{
    if (!f.value || !f.step_up)
        return;
    if (!std::isfinite(*f.value) || *f.value < f.min)
        *f.value = f.min;
    else if (*f.value > f.max)
        *f.value = f.max;
}

}

namespace kwv {

void Reset_Carried()
{
    REGISTERS.clear();
    MEMBERS.clear();
    FLOATS.clear();
    DECOR.clear();
    STRING_LISTS.clear();
    SELECTED_MEMBER = 0;
    CALL_ALWAYS = nullptr;
    CALL_ALWAYS_ON = false;
    CALL_ALWAYS_RUNNING = false;
    CURRENT_OBJECT = kwvtest::CurrentObject();
}

void Carried_Sheet_Pass()
{
    /* the function may run a sheet of its own: no second call inside it */
    if (!CALL_ALWAYS || !CALL_ALWAYS_ON || CALL_ALWAYS_RUNNING)
        return;
    CALL_ALWAYS_RUNNING = true;
    CALL_ALWAYS();
    CALL_ALWAYS_RUNNING = false;
}

bool Carried_Area_Click(int handle, void (*finish_click)(void))
{
    for (const MemberRec& m : MEMBERS)
        if (m.handle == handle) {
            SELECTED_MEMBER = handle;        /* a clicked tab is the selected one */
            return false;                    /* and the sheet returns its code */
        }
    for (FloatRec& f : FLOATS) {
        if (f.handle == handle) {
            if (finish_click)
                finish_click();
            if (f.value)
                Short_Edit_Float(f.x, f.y, f.format.empty() ? "%g" : f.format.c_str(), f.value);
            _Keep_In_Bounds(f);
            _Draw_Float(f);
            return true;                     /* edited in place, the sheet goes on */
        }
        if (handle != 0 && (handle == f.step_up || handle == f.step_down)) {
            if (finish_click)
                finish_click();
            if (f.value) {
                double v = *f.value + (handle == f.step_up ? f.step : -f.step);
                *f.value = v < f.min ? f.min : v > f.max ? f.max : v;
            }
            _Draw_Float(f);
            return true;
        }
    }
    return false;
}

void Carried_Sheet_Paint(int sheet)
{
    for (const DecorRec& d : DECOR)
        if (d.sheet == sheet)
            _Draw_Decor(d);
    for (const FloatRec& f : FLOATS)
        if (f.sheet == sheet)
            _Draw_Float(f);
}

/* The numbers of sheets are reused: what the closed sheet and any above it
   held goes with it. */
void Carried_Sheet_Closed(int sheet)
{
    DECOR.erase(std::remove_if(DECOR.begin(), DECOR.end(), [sheet](const DecorRec& d) { return d.sheet >= sheet; }),
                DECOR.end());
    FLOATS.erase(std::remove_if(FLOATS.begin(), FLOATS.end(), [sheet](const FloatRec& f) { return f.sheet >= sheet; }),
                 FLOATS.end());
}

}

namespace kwvtest {

void Set_Current_Object(const CurrentObject& object) { CURRENT_OBJECT = object; }

std::vector<std::string> String_List(const void* list)
{
    auto it = STRING_LISTS.find(list);
    return it == STRING_LISTS.end() ? std::vector<std::string>() : it->second;
}

int Selected_Register_Member() { return SELECTED_MEMBER; }

}

int Add_Float_to_PS(int x, int y, int a3, const char* format, int a5, int a6, double* value)
{
    kwv::Record_Call("Add_Float_to_PS(%d,%d,%d,%s,%d,%d)", x, y, a3, format ? format : "", a5, a6);
    FloatRec f;
    f.sheet = kwv::Sheet_Depth();
    f.x = x;
    f.y = y;
    f.format = format ? format : "";
    f.value = value;
    f.step_up = f.step_down = 0;
    f.min = f.max = f.step = 0.0;
    f.handle = Add_Escape_Area_to_PS(x, y, x + _Float_Width(f), y + 17, 0, -1);
    FLOATS.push_back(f);
    _Draw_Float(f);
    return f.handle;
}

/* Two small areas right of the field: the upper adds the step, the lower
   takes it away, the value kept within min .. max. */
void Add_SingleStep_to_Float(int handle, double min, double max, double step)
{
    kwv::Record_Call("Add_SingleStep_to_Float(%d,%g,%g,%g)", handle, min, max, step);
    for (FloatRec& f : FLOATS) {
        if (f.handle != handle)
            continue;
        int x0 = f.x + _Float_Width(f) + 1;
        f.min = min < max ? min : max;
        f.max = min < max ? max : min;
        f.step = step;
        f.step_up = Add_Escape_Area_to_PS(x0, f.y, x0 + 10, f.y + 8, 0, -1);
        f.step_down = Add_Escape_Area_to_PS(x0, f.y + 9, x0 + 10, f.y + 17, 0, -1);
        _Draw_Float(f);
        return;
    }
}

void Fill_Stringlist_of_PS(void* list, const char* text, int colour)
{
    kwv::Record_Call("Fill_Stringlist_of_PS(%s,%d)", text ? text : "", colour);
    STRING_LISTS[list].emplace_back(text ? text : "");
}

int Add_Register_to_PS(int x0, int y0, int x1, int y1, int bar_bottom)
{
    kwv::Record_Call("Add_Register_to_PS(%d,%d,%d,%d,%d)", x0, y0, x1, y1, bar_bottom);
    RegisterRec r;
    r.handle = Add_Escape_Area_to_PS(x0, y0, x1, bar_bottom, 0, -1);
    r.y0 = y0 < bar_bottom ? y0 : bar_bottom;
    r.y1 = y0 < bar_bottom ? bar_bottom : y0;
    REGISTERS.push_back(r);
    return r.handle;
}

/* A tab: a clickable area over the tab bar between x0 and x1 that returns
   its code; an absent one (activity 0) is not clickable. */
int Add_Member_to_Register(int reg, int x0, int x1, int activity, int code)
{
    kwv::Record_Call("Add_Member_to_Register(%d,%d,%d,%d,%d)", reg, x0, x1, activity, code);
    int y0 = 0, y1 = 0;
    for (const RegisterRec& r : REGISTERS)
        if (r.handle == reg) {
            y0 = r.y0;
            y1 = r.y1;
        }
    MemberRec m;
    m.code = code;
    m.handle = Add_Escape_Area_to_PS(x0, y0, x1, y1, 0, code);
    if (activity == 0)
        Change_Activity_PS(m.handle, 0);
    MEMBERS.push_back(m);
    return m.handle;
}

void Set_Selected_Register_Member(int member)
{
    kwv::Record_Call("Set_Selected_Register_Member(%d)", member);
    SELECTED_MEMBER = member;
}

void Define_Call_Allways_Function(void (*fn)(void))
{
    kwv::Record_Call("Define_Call_Allways_Function(%s)", fn ? "fn" : "null");
    CALL_ALWAYS = fn;
}

void Activate_Call_Allways_Function(int on)
{
    kwv::Record_Call("Activate_Call_Allways_Function(%d)", on);
    CALL_ALWAYS_ON = on != 0;
}

/* Texts and lines belong to the current sheet: drawn now and again with
   every full paint of it (its activation paints the background over what
   was drawn before). */
static void _Add_Decor(bool line, int x0, int y0, int x1, int y1, int font, int style, const char* text)
{
    DecorRec d;
    d.sheet = kwv::Sheet_Depth();
    d.line = line;
    d.x0 = x0;
    d.y0 = y0;
    d.x1 = x1;
    d.y1 = y1;
    d.font = font;
    d.style = style;
    d.text = text ? text : "";
    DECOR.push_back(d);
    _Draw_Decor(d);
}

void Draw_Funny_Text_to_PS(int x, int y, const char* text, int font, int a5)
{
    if (!text)
        return;
    kwv::Record_Call("Draw_Funny_Text_to_PS(%d,%d,%s,%d,%d)", x, y, text, font, a5);
    _Add_Decor(false, x, y, x, y, font, a5, text);
}

void Draw_Funny_Line_to_PS(int style, int x0, int y0, int x1, int y1)
{
    kwv::Record_Call("Draw_Funny_Line_to_PS(%d,%d,%d,%d,%d)", style, x0, y0, x1, y1);
    _Add_Decor(true, x0, y0, x1, y1, 0, style, nullptr);
}

/* Orientation of the following graphic texts, radians. */
static double TEXT_ORIENTATION = 0.0;

void pxOrnt(double angle, int a2)
{
    kwv::Record_Call("pxOrnt(%g,%d)", angle, a2);
    TEXT_ORIENTATION = angle;
}
void pxChH(double height) { kwv::Record_Call("pxChH(%g)", height); }
void pxExpF(double factor) { kwv::Record_Call("pxExpF(%g)", factor); }
void pxSpac(double spacing) { kwv::Record_Call("pxSpac(%g)", spacing); }

/* The text in the current raster font, centred on the box for every
   alignment and turned by the orientation: upright at the orientation pi
   (the host measures it against the reading direction, the pixel
   appearance is its own). */
void pxGBTt(int x0, int y0, int x1, int y1, const char* text, int len, int align)
{
    int n = text ? (len < 0 ? (int)std::strlen(text) : (int)strnlen(text, (size_t)len)) : 0;
    kwv::Record_Call("pxGBTt(%d,%d,%d,%d,%.*s,%d)", x0, y0, x1, y1, n, text ? text : "", align);
    if (n == 0 || !kwv::Screen_Is_Open())
        return;
    int ext[4];
    int width = pxQTxX(text, n, ext);
    double turn = 3.141592653589793 - TEXT_ORIENTATION;
    double c = std::cos(turn), s = std::sin(turn);
    /* from the box centre back by half the width along the text and down
       by half the height across it (y runs downward) */
    double cx = (x0 + x1) / 2.0, cy = (y0 + y1) / 2.0;
    double hw = width / 2.0, hh = (ext[3] + ext[2]) / 2.0;
    double px = cx - hw * c - hh * s, py = cy + hw * s - hh * c;
    int colour;
    pxQFgc(&colour);
    kwv::Screen_Text((int)std::lround(px), (int)std::lround(py), text, n, kwv::Colour_RGB(colour),
                     turn * 180.0 / 3.141592653589793);
}

int pxQGTX(const char* text, int len, int ext[4])
{
    kwv::Record_Call("pxQGTX(%.*s)", len < 0 ? 0 : len, text ? text : "");
    return pxQTxX(text, len, ext);
}

/* Rulers: recorded only; the stand-in draws none. */

void Set_Lineal_Type(int type) { kwv::Record_Call("Set_Lineal_Type(%d)", type); }

void Set_Lineal_Color(int colour1, int colour2, int colour3)
{
    kwv::Record_Call("Set_Lineal_Color(%d,%d,%d)", colour1, colour2, colour3);
}

void Set_Lineal_Viewport(int type, int x0, int y0, int x1, int y1)
{
    kwv::Record_Call("Set_Lineal_Viewport(%d,%d,%d,%d,%d)", type, x0, y0, x1, y1);
}

void Set_Lineal_Transform(LinealToPixel to_pixel_1, LinealToPixel to_pixel_2,
                          LinealToValue to_value_1, LinealToValue to_value_2)
{
    kwv::Record_Call("Set_Lineal_Transform(%s)",
                     to_pixel_1 && to_pixel_2 && to_value_1 && to_value_2 ? "4" : "incomplete");
}

void Draw_Lineal(void) { kwv::Record_Call("Draw_Lineal()"); }

int pxQSvR(int x0, int y0, int x1, int y1)
{
    int w = (x1 > x0 ? x1 - x0 : x0 - x1) + 1, h = (y1 > y0 ? y1 - y0 : y0 - y1) + 1;
    return 16 + 4 * w * h;
}

void pxSvRc(int x0, int y0, int x1, int y1, void* buffer)
{
    if (!buffer)
        return;
    kwv::SavedRect r;
    kwv::Screen_Save(x0, y0, x1, y1, r);
    int head[4] = {r.x0, r.y0, r.w, r.h};
    std::memcpy(buffer, head, sizeof head);
    if (!r.pixels.empty())
        std::memcpy((char*)buffer + 16, r.pixels.data(), r.pixels.size());
}

void pxStRc(int x0, int y0, int x1, int y1, const void* buffer)
{
    (void)x0;
    (void)y0;
    (void)x1;
    (void)y1;
    if (!buffer)
        return;
    int head[4];
    std::memcpy(head, buffer, sizeof head);
    kwv::SavedRect r;
    r.x0 = head[0];
    r.y0 = head[1];
    r.w = head[2];
    r.h = head[3];
    if (r.w <= 0 || r.h <= 0)
        return;
    r.pixels.assign((const char*)buffer + 16, (size_t)r.w * r.h * 4);
    kwv::Screen_Restore(r);
}

const char* CurOb_Basicname(void) { return CURRENT_OBJECT.basic.c_str(); }

/* The current host object: 0 and empty texts unless a test gives them. */
int CurOb_Object_Id(void) { return CURRENT_OBJECT.id; }
const char* CurOb_Filername(void) { return CURRENT_OBJECT.filer.c_str(); }
const char* CurOb_Programname(void) { return CURRENT_OBJECT.program.c_str(); }
const char* CurOb_Programstring(void) { return CURRENT_OBJECT.program_text.c_str(); }
const char* CurOb_Suffixname(void) { return CURRENT_OBJECT.suffix.c_str(); }
const char* CurOb_Versionstring(void) { return CURRENT_OBJECT.version.c_str(); }

/* The host's number formatter, as the print-list writers use it: the
   flags value 16 gives no decimals, any other the decimals asked for
   (0..15); with flag 0x20 the text stands without padding, otherwise it is
   right-aligned in the width (0..256). The fourth argument is not read.
   Always the C locale's decimal point. The caller's buffer holds at least
   the larger of the width and 40 characters, and the terminating zero; a
   number that needs more is shown as that many '*', never cut to a wrong
   value. */
static const int FORMAT_NUMBER_ROOM = 40;

char* formatNumber(double value, int flags, int width, int a4, int decimals, char* buffer)
{
    (void)a4;
    if (!buffer)
        return nullptr;
    if (flags == 16)
        decimals = 0;
    if (decimals < 0)
        decimals = 0;
    if (decimals > 15)
        decimals = 15;
    if (width < 0)
        width = 0;
    if (width > 256)
        width = 256;
    if (flags & 0x20)
        width = 0;
    int room = width > FORMAT_NUMBER_ROOM ? width : FORMAT_NUMBER_ROOM;
    char text[400];
    int n = std::snprintf(text, sizeof text, "%*.*f", width, decimals, value);
    if (n < 0 || n > room) {
        std::memset(buffer, '*', (size_t)room);
        buffer[room] = 0;
        return buffer;
    }
    /* a locale set elsewhere must not turn the point into a comma */
    char point = std::localeconv()->decimal_point[0];
    for (char* p = text; *p; p++)
        if (*p == point && point != '.')
            *p = '.';
    std::memcpy(buffer, text, (size_t)n + 1);
    return buffer;
}

const char* formatNumber(double value, int flags, int width, int a4, int decimals)
{
    static char buffer[257];
    return formatNumber(value, flags, width, a4, decimals, buffer);
}

int DOSFindFirst(const char* pattern, DOSFindRecord* rec) { return DOSFindFirstFile(pattern, rec); }
