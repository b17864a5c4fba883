/* Text, button and colour routines of the screen. */
#include "formkit/uitext.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "formkit/uiutil.h"
#include "itools/tolm.h"

namespace {

const int FONT_BOLD_BIT = 0x10000;

/* The eye of "optische Kontrolle": 35 x 20 pixels, 5 bytes a row. */
const unsigned char EYE_BITS[20][5] = {
    {0x00, 0x00, 0x00, 0x00, 0x00}, {0x00, 0x00, 0x00, 0x00, 0x00}, {0x00, 0x3f, 0x00, 0x00, 0x00},
    {0x01, 0xff, 0xf0, 0x00, 0x00}, {0x00, 0x00, 0xfc, 0x00, 0x00}, {0x00, 0x00, 0x0e, 0x00, 0x00},
    {0x00, 0x00, 0x03, 0x00, 0x00}, {0x01, 0xff, 0x83, 0xc0, 0x00}, {0x03, 0x00, 0x00, 0xf0, 0x00},
    {0x06, 0xff, 0x80, 0x38, 0x00}, {0x07, 0xef, 0xe0, 0x00, 0x00}, {0x07, 0xef, 0xf8, 0x00, 0x00},
    {0x03, 0xad, 0xcc, 0x00, 0x00}, {0x01, 0x8f, 0xc6, 0x00, 0x00}, {0x00, 0xc7, 0x83, 0x00, 0x00},
    {0x00, 0x30, 0x01, 0x80, 0x00}, {0x00, 0x0f, 0x00, 0x40, 0x00}, {0x00, 0x00, 0xff, 0xc0, 0x00},
    {0x00, 0x00, 0x00, 0x00, 0x00}, {0x00, 0x00, 0x00, 0x00, 0x00},
};

ButtonRaster EYE_RASTER = {35, 20, 3, 5, &EYE_BITS[0][0]};

/* Pointer positions relative to the sheets of the two menus. */
int BAR_POINTER[2] = {0, 0};
int LIST_POINTER[2] = {0, 0};
bool BAR_POINTER_SET = false;
bool LIST_POINTER_SET = false;

}

/* ---- Text fields and texts ---- */

void Fill_Text_Field_Background(int x, int y, double characters, int colour)
{
    pxFgc(colour);
    pxRect(x - 1, y + 3, (int)(x + 8 * characters), y - 10);
}

void Clear_Text_Field_Background(int x, int y, double characters)
{
    int previous;
    pxQFgc(&previous);
    Fill_Text_Field_Background(x, y, characters, GetKWVColor(-1));
    pxFgc(previous);
}

void Draw_Text_In_Font(int x, int y, const char* text, int font, int colour)
{
    if (!text)
        return;
    int previous;
    pxQFgc(&previous);
    Pop_RFont(font);
    pxFgc(colour);
    pxText(x, y, text, (int)std::strlen(text));
    Push_RFont();
    pxFgc(previous);
}

void Draw_State_Text(int x, int y, const char* text, int font, int state)
{
    int colour = state == -1 ? -6 : state == 0 ? -1 : -9;
    Draw_Text_In_Font(x, y, text, font, colour);
}

int Get_Font_Text_Width(const char* text, int font)
{
    int width = Get_Text_Width_In_Font(text, font & ~FONT_BOLD_BIT);
    return width + ((font & FONT_BOLD_BIT) ? 5 : 3);
}

/* ---- Buttons ---- */

int Init_Button_Raster(ButtonRaster* raster, int width, int height)
{
    if (!raster)
        return 0;
    raster->width = width;
    raster->height = height;
    raster->kind = 3;
    raster->bytes_per_row = 0;
    size_t bytes = width > 0 ? (size_t)(width + 7) / 8 : 1;
    raster->bits = (const unsigned char*)Realloc_Memory(nullptr, bytes, 1);
    return 0;
}

int Add_Visual_Check_Button(int x, int y, int code)
{
    int button = Add_Single_Button_to_PS(x, y, 1, code, nullptr, &EYE_RASTER, 0);
    Reset_Button_Frame(button);
    Set_Comment_to_Button_PS(button, "optische Kontrolle");
    return button;
}

/* ---- Colours ---- */

static int _Round_Component(double v)
{
    double x = v * 255;
    return (int)(x < 0 ? x - 0.5 : x + 0.5);
}

void Lighten_RGB(int* red, int* green, int* blue, double percent)
{
    if (!red || !green || !blue)
        return;
    const double k = 0.00392156862745098;
    double r = *red * k, g = *green * k, b = *blue * k;
    double M = std::fmax(r, std::fmax(g, b)), m = std::fmin(r, std::fmin(g, b));
    double l = (M + m) / 2, h = 0, s = 0;
    if (l > 0) {
        double d = M - m;
        if (d > 0) {
            s = M + m <= 1 ? d / (M + m) : d / (2 - M - m);
            double r2 = (M - r) / d, g2 = (M - g) / d, b2 = (M - b) / d;
            if (r == M)
                h = g == m ? 5 + b2 : 1 - g2;
            else if (g == M)
                h = b == m ? 1 + r2 : 3 - b2;
            else
                h = r == m ? 3 + g2 : 5 - r2;
            h /= 6;
        }
    }
    /* lightened at most to white, so that no component passes 255 */
    double lp = std::fmin((1 + percent * 0.01) * l, 1.0);
    double v = lp <= 0.5 ? lp * (1 + s) : lp + s - lp * s;
    if (v <= 0) {
        *red = *green = *blue = 0;
        return;
    }
    double n = 2 * lp - v, t = (v - n) / v;
    int sextant = (int)(6 * h);
    double f = 6 * h - sextant;
    double p = n + t * v * f, q = v - t * v * f;
    if (sextant == 6)
        sextant = 0;                   /* h = 1: reds whose green and blue are equal */
    double rgb[3];
    switch (sextant) {
    case 0: rgb[0] = v; rgb[1] = p; rgb[2] = n; break;
    case 1: rgb[0] = q; rgb[1] = v; rgb[2] = n; break;
    case 2: rgb[0] = n; rgb[1] = v; rgb[2] = p; break;
    case 3: rgb[0] = n; rgb[1] = q; rgb[2] = v; break;
    case 4: rgb[0] = p; rgb[1] = n; rgb[2] = v; break;
    default: rgb[0] = v; rgb[1] = n; rgb[2] = q; break;
    }
    *red = _Round_Component(rgb[0]);
    *green = _Round_Component(rgb[1]);
    *blue = _Round_Component(rgb[2]);
}

int Lighten_Colour(int colour, double percent)
{
    int r, g, b;
    pxQCR(colour, &r, &g, &b);
    Lighten_RGB(&r, &g, &b, percent);
    return Nearest_RGB_Color(r, g, b);
}

/* ---- Zoom animation ---- */

static void _Frame(int x1, int y1, int x2, int y2)
{
    pxLine(x1, y1, x2, y1);
    pxLine(x2, y1, x2, y2);
    pxLine(x2, y2, x1, y2);
    pxLine(x1, y2, x1, y1);
}

/* a + i (b - a) / 6, the sixth held in single precision, truncated. */
static int _Step(int a, int b, int i)
{
    float sixth = (float)(b - a) / 6.0f;
    return (int)(a + i * sixth);
}

void Animate_Zoom_Rectangle(int from_x1, int from_y1, int from_x2, int from_y2, int to_x1, int to_y1, int to_x2,
                            int to_y2)
{
    int previous;
    pxQFgc(&previous);
    pxFgc(1);
    pxSBop(3);
    for (int i = 0; i <= 6; i++) {
        int x1 = _Step(from_x1, to_x1, i), y1 = _Step(from_y1, to_y1, i);
        int x2 = _Step(from_x2, to_x2, i), y2 = _Step(from_y2, to_y2, i);
        _Frame(x1, y1, x2, y2);
        pxFlsh();
        KWVSleep(10);
        _Frame(x1, y1, x2, y2);
    }
    pxFgc(previous);
    pxSBop(0);
}

/* ---- Popup menus ---- */

enum { BAR_MENU = 0, LIST_MENU = 1 };

static void _Text_Twice(int x, int y, const char* text, int dx)
{
    int n = (int)std::strlen(text);
    pxText(x, y, text, n);
    pxText(x + dx, y, text, n);
}

static int _Popup_Menu(int kind, int anchor_x, int anchor_y, int* sheet_x, int* sheet_y, const char* title,
                       int w, int h, int n, const char* const* tooltips, const char* bitmap_file)
{
    if (!title)
        title = "";
    Pop_RFont(0);
    int H = RFONT_HEIGHT;
    int ext[4] = {0, 0, 0, 0};
    pxQTxX(title, (int)std::strlen(title), ext);
    int T = ext[1] - ext[0];
    int width, height, title_x, row_x = 0, pointer_x;
    if (kind == BAR_MENU) {
        int R = n * w + 5 * (n - 1);
        width = R + 16;
        if (width < T) {
            width = T + 16;
            title_x = 8;
            int c = (width - R) / 2;
            row_x = c - 1;
            pointer_x = c + w / 2;
        } else {
            row_x = 7;
            title_x = (width - T) / 2;
            pointer_x = 8 + w / 2;
        }
        height = H + 20 + h;
    } else {
        width = std::max(w + 16, T + 16);
        for (int i = 0; i < n; i++)
            if (tooltips && tooltips[i])
                width = std::max(width, w + 21 + Get_Text_Width(tooltips[i]));
        height = H + 20 + n * h + 5 * (n - 1);
        title_x = 8;
        pointer_x = w / 2 + 8;
    }

    int x1 = sheet_x ? *sheet_x : 0, y1 = sheet_y ? *sheet_y : 0;
    int x2 = x1 + width, y2 = y1 + height;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    if (sheet_x)
        *sheet_x = x1;
    if (sheet_y)
        *sheet_y = y1;
    Animate_Zoom_Rectangle(anchor_x, anchor_y, anchor_x + width / 2, anchor_y + height / 2, x1, y1, x2, y2);
    Define_Prop_Sheet(x1, y1, x2, y2, 0, 0, "", n, 0);

    int previous;
    pxQFgc(&previous);
    pxFgc(BLACK_CI);
    if (kind == BAR_MENU)
        _Text_Twice(x1 + title_x, y1 + H + 6, title, -1);
    else
        _Text_Twice(x1 + title_x, y1 + H + 6, title, 1);

    ButtonRaster blank;
    Init_Button_Raster(&blank, w, h);
    int* buttons = n > 0 ? (int*)Realloc_Memory(nullptr, (size_t)n * sizeof(int), 1) : nullptr;
    for (int i = 1; i <= n; i++) {
        int bx, by;
        if (kind == BAR_MENU) {
            bx = x1 + row_x + (i - 1) * (w + 5);
            by = y1 + H + 12;
        } else {
            bx = x1 + width - 8 - w;
            by = y1 + H + 12 + (i - 1) * (h + 5);
            const char* entry = tooltips && tooltips[i - 1] ? tooltips[i - 1] : "";
            pxText(x1 + 8, by + 1 + (H + h) / 2, entry, (int)std::strlen(entry));
        }
        int b = Add_Single_Button_to_PS(bx, by, 1, i, nullptr, &blank, 0);
        buttons[i - 1] = b;
        Change_Action_State_PS(b, 0);
        Reset_Button_Frame(b);
        Set_Comment_to_Button_PS(b, tooltips && tooltips[i - 1] ? tooltips[i - 1] : "");
    }
    pxFgc(previous);
    if (bitmap_file) {
        if (kind == BAR_MENU) {
            int bx = x1 + row_x + 1;
            pxDrawTransparentDIB(bitmap_file, bx, y1 + H + 13, bx + n * (w + 5), y1 + H + 13 + h, 201, -1, 192, 192,
                                 192);
        } else {
            int bx = x1 + width - 7 - w;
            pxDrawTransparentDIB(bitmap_file, bx, y1 + H + 13, bx + w, y1 + H + 13 + n * (h + 5), 201, -1, 192, 192,
                                 192);
        }
    }
    for (int i = 0; i < n; i++)
        Snap_Colored_Layout_of_Single_Button(buttons[i]);
    Add_Escape_Area_to_PS(x1, y1, x2, y2, 1, 99);
    Set_ClickOutsideEvent_to_PS(99);

    int* pointer = kind == BAR_MENU ? BAR_POINTER : LIST_POINTER;
    bool& pointer_set = kind == BAR_MENU ? BAR_POINTER_SET : LIST_POINTER_SET;
    if (!pointer_set) {
        pointer[0] = pointer_x;
        pointer[1] = H + 12 + h / 2;
        pointer_set = true;
    }
    msStCu(x1 + pointer[0], y1 + pointer[1]);
    Activate_Prop_Sheet();
    pxBuff(pxBuff(-1));
    int code = Edit_Prop_Sheet();
    GetKWVMessage(1, nullptr);
    int mx, my;
    msStat(&mx, &my);
    pointer[0] = mx - x1;
    pointer[1] = my - y1;
    Undefine_Prop_Sheet();
    Free_Memory(&blank.bits);
    Free_Memory(&buttons);
    Push_RFont();
    return code == n + 1 ? -1 : code;
}

int Popup_Button_Bar_Menu(int anchor_x, int anchor_y, int* sheet_x, int* sheet_y, const char* title,
                          int button_width, int button_height, int n, const char* const* tooltips,
                          const char* bitmap_file)
{
    return _Popup_Menu(BAR_MENU, anchor_x, anchor_y, sheet_x, sheet_y, title, button_width, button_height, n,
                       tooltips, bitmap_file);
}

int Popup_Button_List_Menu(int anchor_x, int anchor_y, int* sheet_x, int* sheet_y, const char* title,
                           int button_width, int button_height, int n, const char* const* tooltips,
                           const char* bitmap_file)
{
    return _Popup_Menu(LIST_MENU, anchor_x, anchor_y, sheet_x, sheet_y, title, button_width, button_height, n,
                       tooltips, bitmap_file);
}
