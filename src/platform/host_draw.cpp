/* Host stand-in: raster fonts, colours and the drawing primitives. */
#include <cstring>
#include <vector>

#include "platform/host_internal.h"
#include "platform/vodudiredu.h"

int RFONT_HEIGHT = 13;
int RFONT_WIDTH = 6;
int RFONT_SPACE = 1;

int BLACK_CI = 0x20000000;
int WHITE_CI = 0x20FFFFFF;
int BUTTON_CI = 0x20000000 | (200 << 16) | (208 << 8) | 212;
int MENUE_CI = 0x20000000 | (240 << 16) | (240 << 8) | 240;

namespace {

/* The host's fonts in the sizes its pages were laid out for: font 0 is the
   dialog font (8 pt at 96 dpi: capitals 8 pixels high, about 6 pixels a
   character), font 1 a larger one (10 pt), font 2 the small one of indices (6 pt).
   Width and spacing are the average a character takes (list boxes are
   sized from them); texts are measured glyph by glyph. */
const kwv::FontMetrics FONT_0 = {13, 6, 1, 10, 8.0 * 96.0 / 72.0, 0};    /* fonts 0 and 3 */
const kwv::FontMetrics FONT_1 = {16, 7, 1, 12, 10.0 * 96.0 / 72.0, 0};
const kwv::FontMetrics FONT_2 = {10, 4, 1, 7, 6.0 * 96.0 / 72.0, 0};     /* fonts 2, 4, 5, 6 */
/* the same with the bold bit 0x10000: struck twice by the caller */
const kwv::FontMetrics FONT_0_BOLD = {13, 6, 1, 10, 8.0 * 96.0 / 72.0, 1};
const kwv::FontMetrics FONT_1_BOLD = {16, 7, 1, 12, 10.0 * 96.0 / 72.0, 1};
const kwv::FontMetrics FONT_2_BOLD = {10, 4, 1, 7, 6.0 * 96.0 / 72.0, 1};

kwv::FontMetrics CURRENT = FONT_0;
std::vector<kwv::FontMetrics> FONT_STACK;


const kwv::FontMetrics& _Font_By_Code(int code)
{
    int n = (code & 0xFFFF) & ~0x1000;   /* style bits >= 0x10000 dropped but bold */
    const bool bold = (code & 0x10000) != 0;
    switch (n) {
    case 1:
        return bold ? FONT_1_BOLD : FONT_1;
    case 2:
    case 4:
    case 5:
    case 6:
        return bold ? FONT_2_BOLD : FONT_2;
    default:
        return bold ? FONT_0_BOLD : FONT_0;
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
        right = kwv::UI_Text_Width(CURRENT, text, n);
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

namespace kwvtest {

void Load_Drawing()
{
    char bytes[224];
    for (int k = 0; k < 224; ++k)
        bytes[k] = (char)(32 + k);
    for (const kwv::FontMetrics* f : {&FONT_0, &FONT_1, &FONT_2})
        kwv::UI_Text_Width(*f, bytes, (int)sizeof bytes);
}

}
