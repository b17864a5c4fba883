/* Form elements: the form context, text widths and the captions. The
   fields, rows and lists are in formfields.cpp. */
#include "formkit/formelem.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "formkit/form_internal.h"
#include "formkit/sketch.h"
#include "formkit/uitext.h"
#include "formkit/uiutil.h"

static const int ESCAPE = 0xCE;
static const int STYLE_BITS = FONT_STYLE_BOLD | FONT_STYLE_SHADOW | FONT_STYLE_FAINT_SHADOW;

FormContext FORM = {
    -1, FORM_FONT, -1, -1, -1, 0, -1000, -1000, -1000, -1000, nullptr, nullptr, 0, 0, 0, 0, 0,
};

#define ONCE_COLOUR(name, lookup, r, g, b) \
    int name(void)                         \
    {                                      \
        static int value = lookup(r, g, b); \
        return value;                      \
    }

ONCE_COLOUR(Form_Black, Nearest_Color_Index, 0, 0, 0)
ONCE_COLOUR(Form_White, Nearest_Color_Index, 255, 255, 255)
ONCE_COLOUR(Form_Disabled_Colour, Nearest_RGB_Color, 198, 195, 198)

int Form_Read_Only_Shade(void)
{
    if (FORM.read_only_shade == -1)
        FORM.read_only_shade = Nearest_RGB_Color(220, 220, 220);
    return FORM.read_only_shade;
}

/* The text colour before any context was set. */
static int _Text_Colour(void) { return FORM.text_colour == -1 ? Form_Black() : FORM.text_colour; }

int Form_State_Colour(int state)
{
    if (state == 1)
        return _Text_Colour();
    if (state == -1)
        return Lighten_Colour(_Text_Colour(), 40);
    return Form_Disabled_Colour();
}

void Set_Last_Element(int x0, int y0, int x1, int y1, int active)
{
    FORM.last_x0 = x0;
    FORM.last_y0 = y0;
    FORM.last_x1 = x1;
    FORM.last_y1 = y1;
    FORM.last_active = active;
}

/* ---- Context ---- */

void Set_Form_Context(int view)
{
    Clear_Hover_Entries();
    Release_Form_Lists(view);
    FORM.view = view;
    FORM.font = FORM_FONT;
    FORM.text_colour = Form_Black();
    FORM.fill_colour = Form_White();
    const HoverView* h = Find_Hover_View(view);
    if (h) {
        FORM.hover_area = h->area;
        FORM.hover_x0 = h->x0;
        FORM.hover_y0 = h->y0;
        FORM.hover_x1 = h->x1;
        FORM.hover_y1 = h->y1;
        FORM.hover_dx = h->dx;
        FORM.hover_dy = h->dy;
    } else {
        FORM.hover_x0 = FORM.hover_y0 = -1000;
        FORM.hover_x1 = FORM.hover_y1 = -1000;
    }
}

int Get_Form_View(void) { return FORM.view; }
void Set_Form_Font(int font) { FORM.font = font; }
int Get_Form_Font(void) { return FORM.font; }
void Set_Form_Text_Colour(int colour) { FORM.text_colour = colour; }
int Get_Form_Text_Colour(void) { return _Text_Colour(); }
void Set_Form_Fill_Colour(int colour) { FORM.fill_colour = colour; }
int Get_Form_Fill_Colour(void) { return FORM.fill_colour == -1 ? Form_White() : FORM.fill_colour; }
void Set_Read_Only_Shade(int colour) { FORM.read_only_shade = colour; }

/* ---- Widths ---- */

int Get_Markup_Text_Width(const char* text)
{
    if (!text)
        return 0;
    int width = 0;
    const char* p = text;
    for (;;) {
        const char* open = strchr(p, ESCAPE);
        width += Measure_Text_Width(p, open ? (int)(open - p) : (int)strlen(p));
        if (!open || !open[1])
            return width;
        int letter = open[1] | 0x20;         /* taken without case */
        const char* body = open + 2;
        const char* close = strchr(body, ESCAPE);
        int length = close ? (int)(close - body) : (int)strlen(body);
        if (letter == 'c') {
            /* a colour word up to the first blank, then the text */
            const char* blank = (const char*)memchr(body, ' ', (size_t)length);
            if (blank)
                width += Measure_Text_Width(blank + 1, length - (int)(blank + 1 - body));
        } else if (letter == 'b') {
            width += Measure_Text_Width(body, length);
        }
        /* the closing escape and its letter are not shown */
        if (!close || !close[1])
            return width;
        p = close + 2;
    }
}

static bool _Has_Style(int font) { return (font & STYLE_BITS) != 0; }

/* The markup width in the font without its style bits. */
static int _Plain_Width(const char* text, int font)
{
    Pop_RFont(font & ~STYLE_BITS);
    int w = Get_Markup_Text_Width(text);
    Push_RFont();
    return w;
}

int Get_Label_Width(const char* text, int font)
{
    int s = _Has_Style(font) ? 2 : 0;
    int w = _Plain_Width(text, font);
    return w > 0 ? w + 3 + s : s;
}

static int _Half_Away(double x) { return (int)(x < 0 ? x - 0.5 : x + 0.5); }

/* The base line y of a caption by the vertical mode. */
static int _Base_Line(int y, int vertical)
{
    return vertical == 0 ? y + 9 : vertical == 4 ? y + 5 : y;
}

/* The left x of a caption of the width by the horizontal mode. */
static int _Left(int x, int width, int horizontal)
{
    return horizontal == 1 ? x - width : horizontal == 4 ? x - _Half_Away(width / 2.0) : x;
}

/* ---- Captions ---- */

static int _Caption_Colour(const int* enabled)
{
    return (enabled && *enabled == 0) ? Form_Disabled_Colour() : _Text_Colour();
}

/* One caption item in the font; its label width. No view check (the view
   adder ignores a bad view). */
static int _Caption_In(int x, int y, const char* text, int font, int colour)
{
    Add_Caption_to_View(FORM.view, x, y, text ? text : "", font, colour, 0);
    return Get_Label_Width(text, font);
}

static bool _No_View(void) { return FORM.view < 0; }

int Add_Caption(int x, int y, const char* text, int* enabled)
{
    if (_No_View())
        return 0;
    return _Caption_In(x, y, text, FORM.font, _Caption_Colour(enabled));
}

int Add_Label(int x, int y, const char* text, int enabled)
{
    return _Caption_In(x, y, text, FORM.font, enabled ? _Text_Colour() : Form_Disabled_Colour());
}

int Add_Caption_Format(int x, int y, const char* format, ...)
{
    if (_No_View())
        return 0;
    char text[256];
    va_list args;
    va_start(args, format);
    vsnprintf(text, sizeof text, format ? format : "", args);
    va_end(args);
    return _Caption_In(x, y, text, FORM.font, _Text_Colour());
}

int Add_Caption_Aligned(int x, int y, const char* text, int vertical, int horizontal, int* enabled)
{
    if (_No_View())
        return 0;
    int width = Get_Label_Width(text, FORM.font);
    return _Caption_In(_Left(x, width, horizontal), _Base_Line(y, vertical), text, FORM.font,
                       _Caption_Colour(enabled));
}

int Add_Caption_Centred(int x, int y, const char* text, int* enabled)
{
    int width = Get_Label_Width(text, FORM.font);
    return _Caption_In(x - _Half_Away(width / 2.0), y, text, FORM.font, _Caption_Colour(enabled));
}

/* The middle of the current view in content coordinates: of its hover
   view, else of the view itself. */
static int _View_Middle(void)
{
    if (FORM.hover_x0 != -1000)
        return (FORM.hover_x1 - FORM.hover_x0) / 2;
    int w = 0, h = 0;
    Get_View_Size(FORM.view, &w, &h);
    return w / 2;
}

int Add_Caption_Centred_In_View(int y, const char* text, int* enabled)
{
    if (_No_View())
        return 0;
    int width = Get_Label_Width(text, FORM.font);
    return _Caption_In(_View_Middle() - _Half_Away(width / 2.0), y, text, FORM.font, _Caption_Colour(enabled));
}

int Add_View_Centred_Caption(int y, const char* text, int* enabled)
{
    if (_No_View())
        return 0;
    return Add_Caption_Centred(_View_Middle(), y, text, enabled);
}

/* Width of a caption drawn with an extra style: w + 5, or 2 for no text. */
static int _Styled_Width(const char* text, int font)
{
    int w = _Plain_Width(text, font);
    return w > 0 ? w + 5 : 2;
}

int Add_Shadow_Caption(int x, int y, const char* text, int* enabled)
{
    if (_No_View())
        return 0;
    int font = FORM.font | FONT_STYLE_SHADOW;
    _Caption_In(x, y, text, font, _Caption_Colour(enabled));
    return _Styled_Width(text, font);
}

int Add_Shadow_Caption_Format(int x, int y, const char* format, ...)
{
    if (_No_View())
        return 0;
    char text[256];
    va_list args;
    va_start(args, format);
    vsnprintf(text, sizeof text, format ? format : "", args);
    va_end(args);
    int font = FORM.font | FONT_STYLE_SHADOW;
    _Caption_In(x, y, text, font, _Text_Colour());
    return _Styled_Width(text, font);
}

int Add_Small_Caption(int x, int y, const char* text, int* enabled)
{
    if (_No_View())
        return 0;
    return _Caption_In(x, y, text, FORM.font + 2, _Caption_Colour(enabled));
}

int Add_Small_Bold_Caption(int x, int y, const char* text, int* enabled)
{
    if (_No_View())
        return 0;
    int font = (FORM.font + 2) | FONT_STYLE_BOLD;
    _Caption_In(x, y, text, font, _Caption_Colour(enabled));
    return _Styled_Width(text, font);
}

int Add_Link_Label(int x, int y, const char* text, int value, int* target, int* enabled)
{
    int width = _Caption_In(x, y, text, FORM.font, _Caption_Colour(enabled));
    if (!enabled || *enabled) {
        Add_Button_Area_to_View(FORM.view, x, y - 10, x + width, y, value, target);
        Set_View_Button_Style(FORM.view, 18);
    }
    return width;
}

int Add_Link_Caption(int x, int y, const char* text, int value, int* target, int* enabled)
{
    if (_No_View())
        return 0;
    return Add_Link_Label(x, y, text, value, target, enabled);
}

int Add_Underlined_Caption(int x, int y, const char* text, int* enabled)
{
    if (_No_View())
        return 0;
    int width = Get_Label_Width(text, FORM.font);
    Sketch_Line(x - 2, y + 3, x + width + 2, y + 3);
    _Caption_In(x, y, text, FORM.font, _Caption_Colour(enabled));
    int w = _Plain_Width(text, FORM.font);
    return (w > 0 ? w + 7 : 4) + (_Has_Style(FORM.font) ? 2 : 0);
}

/* The filled box behind a boxed caption. */
static void _Caption_Box(int x, int y, const char* text)
{
    Sketch_Fill_Box(x - 3, y + 5, x + Get_Label_Width(text, FORM.font) + 3, y - 12);
}

int Add_Boxed_Caption(int x, int y, const char* text, int* enabled)
{
    if (_No_View())
        return 0;
    _Caption_Box(x, y, text);
    _Caption_In(x, y, text, FORM.font, _Caption_Colour(enabled));
    int w = _Plain_Width(text, FORM.font);
    return (w > 0 ? w + 11 : 8) - (_Has_Style(FORM.font) ? 0 : 2);
}

int Add_Boxed_Shadow_Caption(int x, int y, const char* text, int* enabled)
{
    if (_No_View())
        return 0;
    _Caption_Box(x, y, text);
    return Add_Shadow_Caption(x, y, text, enabled) + 6;
}

/* ---- Captions with an index ---- */

static int _Index_Width(const char* index, int font)
{
    return _Plain_Width(index, (font & FONT_STYLE_BOLD) ? FORM_SMALL_FONT | FONT_STYLE_BOLD : FORM_SMALL_FONT);
}

/* Text in 0x1000 and the index in 0x1002, both with the bold bit given. */
static int _Indexed(int x, int y, const char* text, const char* index, int bold, int colour)
{
    int font = FORM_FONT | bold, small = FORM_SMALL_FONT | bold;
    int label = _Caption_In(x, y, text, font, colour);
    if (index && index[0])
        Add_Caption_to_View(FORM.view, x + label + 1, y + 1, index, small, colour, 0);
    int s = bold ? 2 : 0;
    int iw = _Index_Width(index, small);
    return label + s + (iw < 1 ? 1 : iw + 4);
}

int Add_Indexed_Label(int x, int y, const char* text, const char* index, int* enabled)
{
    return _Indexed(x, y, text, index, FORM.font & FONT_STYLE_BOLD, _Caption_Colour(enabled));
}

int Add_Indexed_Caption(int x, int y, const char* text, const char* index, int* enabled)
{
    if (_No_View())
        return 0;
    return Add_Indexed_Label(x, y, text, index, enabled);
}

int Add_Bold_Indexed_Caption(int x, int y, const char* text, const char* index, int* enabled)
{
    if (_No_View())
        return 0;
    return _Indexed(x, y, text, index, FONT_STYLE_BOLD, _Caption_Colour(enabled));
}

int Add_Indexed_Label_Aligned(int x, int y, const char* text, const char* index, int vertical,
                              int horizontal, int* enabled)
{
    int style = FORM.font & STYLE_BITS;
    int font = FORM_FONT | style, small = FORM_SMALL_FONT | style;
    int s = style ? 2 : 0;
    int w = _Plain_Width(text, font);
    int d = (w > 0 ? w + 3 : 0) + s;
    int iw = _Plain_Width(index, small);
    int width = d + (iw > 0 ? iw + 6 : 3) - (style ? 0 : 2);
    int left = _Left(x, width, horizontal), base = _Base_Line(y, vertical);
    int colour = _Caption_Colour(enabled);
    Add_Caption_to_View(FORM.view, left, base, text ? text : "", font, colour, 0);
    if (index && index[0])
        Add_Caption_to_View(FORM.view, left + d + 1, base + 1, index, small, colour, 0);
    return width;
}

int Add_Indexed_Caption_Aligned(int x, int y, const char* text, const char* index, int vertical,
                                int horizontal, int* enabled)
{
    if (_No_View())
        return 0;
    return Add_Indexed_Label_Aligned(x, y, text, index, vertical, horizontal, enabled);
}

int Add_Indexed_Caption_Exponent(int x, int y, const char* text, const char* index, const char* exponent,
                                 int* enabled)
{
    if (_No_View())
        return 0;
    int width = Add_Indexed_Caption(x, y, text, index, enabled);
    bool has_index = index && index[0];
    int small = FORM_SMALL_FONT | (FORM.font & FONT_STYLE_BOLD);
    Add_Caption_to_View(FORM.view, x + width - (has_index ? 1 : 0), y - 5, exponent ? exponent : "", small,
                        _Caption_Colour(enabled), 0);
    int ew = _Plain_Width(exponent, small);
    return width + (_Has_Style(FORM.font) ? 2 : 0) + (ew > 0 ? ew + 3 : 0) - (has_index ? 1 : 0);
}
