/* Host stand-in: raster fonts, colours and the drawing primitives. */
#include <cstring>
#include <vector>

#include "platform/host_internal.h"
#include "platform/vodudiredu.h"

int RFONT_HEIGHT = 16;
int RFONT_WIDTH = 7;
int RFONT_SPACE = 1;

int BLACK_CI = 0x20000000;
int WHITE_CI = 0x20FFFFFF;
int BUTTON_CI = 0x20000000 | (200 << 16) | (208 << 8) | 212;
int MENUE_CI = 0x20000000 | (240 << 16) | (240 << 8) | 240;

namespace {

/* Fixed-advance raster fonts; the advance is width + space. */
const kwv::FontMetrics FONT_0 = {16, 7, 1, 12};   /* fonts 0 and 3 */
const kwv::FontMetrics FONT_1 = {20, 9, 1, 15};
const kwv::FontMetrics FONT_2 = {12, 5, 1, 9};    /* fonts 2, 4, 5, 6 */

kwv::FontMetrics CURRENT = FONT_0;
std::vector<kwv::FontMetrics> FONT_STACK;

int FOREGROUND = 0x20000000;
int BACKGROUND = 0x20FFFFFF;

const kwv::FontMetrics& _Font_By_Code(int code)
{
    int n = (code & 0xFFFF) & ~0x1000;   /* style bits >= 0x10000 dropped */
    switch (n) {
    case 1:
        return FONT_1;
    case 2:
    case 4:
    case 5:
    case 6:
        return FONT_2;
    default:
        return FONT_0;
    }
}

void _Select(const kwv::FontMetrics& f)
{
    CURRENT = f;
    RFONT_HEIGHT = f.height;
    RFONT_WIDTH = f.width;
    RFONT_SPACE = f.space;
}

int _Make_Colour(int r, int g, int b)
{
    auto clamp = [](int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); };
    return 0x20000000 | (clamp(b) << 16) | (clamp(g) << 8) | clamp(r);
}

}

namespace kwv {

const FontMetrics& Current_Font() { return CURRENT; }

void Reset_Fonts()
{
    FONT_STACK.clear();
    _Select(FONT_0);
}

void Reset_Colours()
{
    FOREGROUND = 0x20000000;
    BACKGROUND = 0x20FFFFFF;
    BLACK_CI = 0x20000000;
    WHITE_CI = 0x20FFFFFF;
}

}

/* ---- Fonts -------------------------------------------------------------- */

void Init_RFont(void)
{
    FONT_STACK.clear();
    _Select(FONT_0);
}

void pxSFnt(int code)
{
    _Select(_Font_By_Code(code));
}

void Pop_RFont(int code)
{
    FONT_STACK.push_back(CURRENT);
    _Select(_Font_By_Code(code));
}

void Push_RFont(void)
{
    if (FONT_STACK.empty())
        return;
    _Select(FONT_STACK.back());
    FONT_STACK.pop_back();
}

int pxQTxX(const char* text, int len, int ext[4])
{
    int n = 0;
    if (text && len > 0)
        n = (int)strnlen(text, (size_t)len);
    int left = 0, right = 0, top = 0, bottom = 0;
    if (n > 0) {
        right = n * (CURRENT.width + CURRENT.space) - 3;
        top = -CURRENT.ascent;
        bottom = CURRENT.height - CURRENT.ascent;
    }
    if (ext) {
        ext[0] = left;
        ext[1] = right;
        ext[2] = top;
        ext[3] = bottom;
    }
    return right - left;
}

/* ---- Colours ------------------------------------------------------------ */

int Nearest_RGB_Color(int r, int g, int b) { return _Make_Colour(r, g, b); }
int Nearest_Color_Index(int r, int g, int b) { return _Make_Colour(r, g, b); }

int GetKWVColor(int n)
{
    switch (n) {
    case -2:
    case -21:
        return _Make_Colour(255, 255, 255);
    case -3:
        return _Make_Colour(64, 64, 64);
    case -6:
    case -9:
    case -15:
        return _Make_Colour(128, 128, 128);
    default:
        return _Make_Colour(212, 208, 200);
    }
}

/* The carried palette of indices 0..255: the 16 classic colours, then a
   grey ramp. */
static void _Palette_RGB(int index, int* r, int* g, int* b)
{
    static const unsigned char BASE[16][3] = {
        {0, 0, 0},       {0, 0, 128},     {0, 128, 0},   {0, 128, 128},
        {128, 0, 0},     {128, 0, 128},   {128, 128, 0}, {192, 192, 192},
        {128, 128, 128}, {0, 0, 255},     {0, 255, 0},   {0, 255, 255},
        {255, 0, 0},     {255, 0, 255},   {255, 255, 0}, {255, 255, 255},
    };
    if (index < 16) {
        *r = BASE[index][0];
        *g = BASE[index][1];
        *b = BASE[index][2];
        return;
    }
    int v = (index - 16) * 255 / 239;
    *r = *g = *b = v;
}

void pxQCR(int colour, int* r, int* g, int* b)
{
    int rr, gg, bb;
    if (colour < 0)
        colour = GetKWVColor(colour);
    if ((colour & 0x20000000) != 0) {
        rr = colour & 0xFF;
        gg = (colour >> 8) & 0xFF;
        bb = (colour >> 16) & 0xFF;
    } else {
        _Palette_RGB(colour & 0xFF, &rr, &gg, &bb);
    }
    if (r) *r = rr;
    if (g) *g = gg;
    if (b) *b = bb;
}

/* ---- Drawing primitives: recorded until the screen exists ---------------- */

void pxFgc(int colour) { FOREGROUND = colour; }
void pxQFgc(int* colour) { if (colour) *colour = FOREGROUND; }
void pxBgc(int colour) { BACKGROUND = colour; }
void pxCls(void) { kwv::Record_Call("pxCls()"); }

void pxLine(int x0, int y0, int x1, int y1)
{
    kwv::Record_Call("pxLine(%d,%d,%d,%d)", x0, y0, x1, y1);
}

void pxTkLn(int x0, int y0, int x1, int y1, int width)
{
    kwv::Record_Call("pxTkLn(%d,%d,%d,%d,%d)", x0, y0, x1, y1, width);
}

void pxSLn(int style) { kwv::Record_Call("pxSLn(%d)", style); }
void pxSULn(unsigned int pattern) { kwv::Record_Call("pxSULn(0x%x)", pattern); }

void pxRect(int x0, int y0, int x1, int y1)
{
    kwv::Record_Call("pxRect(%d,%d,%d,%d)", x0, y0, x1, y1);
}

void pxFill(int n, const int* x, const int* y)
{
    (void)x;
    (void)y;
    kwv::Record_Call("pxFill(%d)", n);
}

void pxTri(int x0, int y0, int x1, int y1, int x2, int y2)
{
    kwv::Record_Call("pxTri(%d,%d,%d,%d,%d,%d)", x0, y0, x1, y1, x2, y2);
}

void pxCrcl(int x, int y, int r) { kwv::Record_Call("pxCrcl(%d,%d,%d)", x, y, r); }

void pxArc(int x0, int y0, int x1, int y1, int xs, int ys, int xe, int ye)
{
    kwv::Record_Call("pxArc(%d,%d,%d,%d,%d,%d,%d,%d)", x0, y0, x1, y1, xs, ys, xe, ye);
}

void pxDot(int x, int y) { kwv::Record_Call("pxDot(%d,%d)", x, y); }
void pxSBop(int op) { kwv::Record_Call("pxSBop(%d)", op); }
void pxSUFA(const int pattern[16]) { (void)pattern; kwv::Record_Call("pxSUFA()"); }
void pxSFA(void) { kwv::Record_Call("pxSFA()"); }

void pxMask(int x0, int y0, int x1, int y1, const void* bits, int format)
{
    (void)bits;
    kwv::Record_Call("pxMask(%d,%d,%d,%d,%d)", x0, y0, x1, y1, format);
}

static int VIEW[4] = {0, 0, 1279, 1023};
static int BUFFER_MODE = 0;

void pxView(int x0, int y0, int x1, int y1)
{
    VIEW[0] = x0;
    VIEW[1] = y0;
    VIEW[2] = x1;
    VIEW[3] = y1;
}

void pxQVwp(int* x0, int* y0, int* x1, int* y1)
{
    if (x0) *x0 = VIEW[0];
    if (y0) *y0 = VIEW[1];
    if (x1) *x1 = VIEW[2];
    if (y1) *y1 = VIEW[3];
}

int pxBuff(int mode)
{
    int old = BUFFER_MODE;
    BUFFER_MODE = mode;
    return old;
}

void pxFlsh(void) {}

void pxText(int x, int y, const char* text, int len)
{
    kwv::Record_Call("pxText(%d,%d,%.*s)", x, y, len < 0 ? 0 : len, text ? text : "");
}

void pxBTxt(int x0, int y0, int x1, int y1, const char* text, int len, int align)
{
    kwv::Record_Call("pxBTxt(%d,%d,%d,%d,%.*s,%d)", x0, y0, x1, y1, len < 0 ? 0 : len,
                     text ? text : "", align);
}

void pxDrawTransparentDIB(const char* file, int x0, int y0, int x1, int y1,
                          int mode, int a7, int r, int g, int b)
{
    kwv::Record_Call("pxDrawTransparentDIB(%s,%d,%d,%d,%d,%d,%d,%d,%d,%d)", file ? file : "",
                     x0, y0, x1, y1, mode, a7, r, g, b);
}

void pxDrawPartialTransparentDIB(const char* file, int sx0, int sy0, int sx1, int sy1,
                                 int dx0, int dy0, int dx1, int dy1,
                                 int mode, int a11, int r, int g, int b)
{
    kwv::Record_Call("pxDrawPartialTransparentDIB(%s,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d)",
                     file ? file : "", sx0, sy0, sx1, sy1, dx0, dy0, dx1, dy1, mode, a11, r,
                     g, b);
}

void Draw_TreeViewImage(const KWVImage* image, int cx, int cy, int colour)
{
    (void)image;
    kwv::Record_Call("Draw_TreeViewImage(%d,%d,%d)", cx, cy, colour);
}

void Draw_RPC_File(const char* file, int a, int b)
{
    kwv::Record_Call("Draw_RPC_File(%s,%d,%d)", file ? file : "", a, b);
}
