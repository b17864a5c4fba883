/* Host calls of library parts that the module carries and never reaches:
   minimal behaviour that compiles and stays sane. */
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/host_internal.h"
#include "platform/screen.h"
#include "platform/vodudiredu.h"

int Add_Float_to_PS(int x, int y, int a3, const char* format, int a5, int a6, double* value)
{
    (void)value;
    kwv::Record_Call("Add_Float_to_PS(%d,%d,%d,%s,%d,%d)", x, y, a3, format ? format : "", a5, a6);
    return Add_Escape_Area_to_PS(x, y, x + 40, y + 17, 0, -1);
}

void Add_SingleStep_to_Float(int handle, double min, double max, double step)
{
    kwv::Record_Call("Add_SingleStep_to_Float(%d,%g,%g,%g)", handle, min, max, step);
}

void Fill_Stringlist_of_PS(void* list, const char* text, int colour)
{
    (void)list;
    kwv::Record_Call("Fill_Stringlist_of_PS(%s,%d)", text ? text : "", colour);
}

int Add_Register_to_PS(int x0, int y0, int x1, int y1, int bar_bottom)
{
    kwv::Record_Call("Add_Register_to_PS(%d,%d,%d,%d,%d)", x0, y0, x1, y1, bar_bottom);
    return Add_Escape_Area_to_PS(x0, y0, x1, bar_bottom, 0, -1);
}

int Add_Member_to_Register(int reg, int x0, int x1, int activity, int code)
{
    kwv::Record_Call("Add_Member_to_Register(%d,%d,%d,%d,%d)", reg, x0, x1, activity, code);
    return Add_Escape_Area_to_PS(x0, 0, x1, 0, 0, code);
}

void Set_Selected_Register_Member(int member)
{
    kwv::Record_Call("Set_Selected_Register_Member(%d)", member);
}

void Define_Call_Allways_Function(void (*fn)(void))
{
    kwv::Record_Call("Define_Call_Allways_Function(%s)", fn ? "fn" : "null");
}

void Activate_Call_Allways_Function(int on) { kwv::Record_Call("Activate_Call_Allways_Function(%d)", on); }

void Draw_Funny_Text_to_PS(int x, int y, const char* text, int font, int a5)
{
    (void)a5;
    if (!text)
        return;
    Pop_RFont(font);
    pxText(x, y, text, (int)std::strlen(text));
    Push_RFont();
}

void Draw_Funny_Line_to_PS(int style, int x0, int y0, int x1, int y1)
{
    (void)style;
    pxLine(x0, y0, x1, y1);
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

const char* CurOb_Basicname(void) { return ""; }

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
