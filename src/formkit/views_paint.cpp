/* Painting of view areas: the items with their enabled and disabled looks,
   the popup list of a list box and the tooltips. */

#include "formkit/views.h"
#include "formkit/tooltip.h"

#include "formkit/textbox.h"
#include "formkit/uiutil.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

/* ---- Colours, each computed once ---- */

static int _Colour(int& slot, bool& done, int (*fn)(int, int, int), int r, int g, int b)
{
    // The first call decides: once done is set, fn and r, g, b are ignored, so a slot and its flag
    // must belong to one colour.
    if (!done) {
        slot = fn(r, g, b);
        done = true;
    }
    return slot;
}

// A macro rather than a shared function, because each expansion needs its own pair of statics. The
// colour is looked up at its first use in painting, not at program start.
#define ONCE_COLOUR(name, fn, r, g, b)                 \
    static int name(void)                              \
    {                                                  \
        static int value;                              \
        static bool done = false;                      \
        return _Colour(value, done, fn, r, g, b);      \
    }

ONCE_COLOUR(_Disabled_Grey, Nearest_Color_Index, 190, 190, 190)
ONCE_COLOUR(_Frame_Black, Nearest_Color_Index, 0, 0, 0)
ONCE_COLOUR(_Field_White, Nearest_Color_Index, 255, 255, 255)
ONCE_COLOUR(_Popup_Background, Nearest_RGB_Color, 235, 255, 255)
ONCE_COLOUR(_Popup_Highlight, Nearest_Color_Index, 0, 80, 150)
ONCE_COLOUR(_Popup_Track, Nearest_RGB_Color, 201, 237, 237)
ONCE_COLOUR(_Open_List_Mark, Nearest_Color_Index, 255, 0, 0)
ONCE_COLOUR(_Tooltip_Background, Nearest_RGB_Color, 255, 255, 255)
ONCE_COLOUR(_Tooltip_Ink, Nearest_RGB_Color, 0, 0, 0)

/* ---- Built-in masks: one 16-bit word per row, leftmost pixel the top bit ---- */

static const unsigned short CHECK_ON[13] = {0xfff8, 0xfff8, 0xc018, 0xc058, 0xc0d8, 0xd1d8, 0xdb98,
                                            0xdf18, 0xce18, 0xc418, 0xc018, 0xfff8, 0xfff8};
static const unsigned short CHECK_OFF[13] = {0xfff8, 0xfff8, 0xc018, 0xc018, 0xc018, 0xc018, 0xc018,
                                             0xc018, 0xc018, 0xc018, 0xc018, 0xfff8, 0xfff8};
// A mask must have as many rows as the rectangle it is drawn in: 12 rows here for y - 10 to y + 1,
// against 13 for the check box and y + 2.
static const unsigned short OPTION_ON[12] = {0x0f00, 0x3fc0, 0x70e0, 0x6060, 0xc630, 0xcf30,
                                             0xcf30, 0xc630, 0x6060, 0x70e0, 0x3fc0, 0x0f00};
static const unsigned short OPTION_OFF[12] = {0x0f00, 0x3fc0, 0x70e0, 0x6060, 0xc030, 0xc030,
                                              0xc030, 0xc030, 0x6060, 0x70e0, 0x3fc0, 0x0f00};
static const unsigned short LIST_ARROW[13] = {0xfff8, 0x8008, 0x8008, 0x8008, 0x8008, 0xbfe8, 0x9fc8,
                                              0x8f88, 0x8708, 0x8208, 0x8008, 0x8008, 0xfff8};
static const unsigned short SCROLL_UP[13] = {0xfff8, 0x8008, 0x8008, 0x8008, 0x8208, 0x8708, 0x8f88,
                                             0x9fc8, 0xbfe8, 0x8008, 0x8008, 0x8008, 0xfff8};
static const unsigned short OPEN_DOT[12] = {0x0000, 0x1f00, 0x3f80, 0x7fc0, 0x7fc0, 0x7fc0,
                                            0x7fc0, 0x7fc0, 0x3f80, 0x1f00, 0x0000, 0x0000};

// An item without a flag counts as enabled. The flag is read anew at each paint, so a changed
// variable shows with the next repaint.
static bool _Enabled(const ViewItem* it) { return !it->enabled || *it->enabled != 0; }

// Rounds up to an even number: 7 becomes 8, 8 stays 8.
static int _Even(int w) { return (w + 1) & ~1; }

static void _Text(int x, int y, const char* text, int len, int bold)
{
    pxText(x, y, text, len);
    // Bold is a second pass one pixel to the right, so the text covers one pixel more than the
    // width measured for a single pass.
    if (bold)
        pxText(x + 1, y, text, len);
}

/* Dotted rectangle outline. */
static void _Dotted_Frame(int x0, int y0, int x1, int y1, int colour)
{
    pxFgc(colour);
    // Every second bit of the line pattern is set, which makes the dots.
    pxSULn(0xaaaaaaaau);
    pxLine(x0, y0, x1, y0);
    pxLine(x1, y0, x1, y1);
    pxLine(x1, y1, x0, y1);
    pxLine(x0, y1, x0, y0);
    // Back to solid lines. The pattern outlasts the call, and without this the plain lines drawn
    // later would come out dotted as well.
    pxSULn(0xffffffffu);
}

static int _Mix(int background, int ink, double share_background)
{
    int rb, gb, bb, ri, gi, bi;
    pxQCR(background, &rb, &gb, &bb);
    pxQCR(ink, &ri, &gi, &bi);
    double s = share_background, t = 1.0 - share_background;
    return Nearest_RGB_Color((int)(s * rb + t * ri), (int)(s * gb + t * gi), (int)(s * bb + t * bi));
}

/* ---- Items ---- */

static void _Caption(const ViewItem* it, int x, int y, int background)
{
    int len = (int)strlen(it->text);
    Pop_RFont(it->x2 == TEXT_BOLD ? it->font | FONT_STYLE_BOLD : it->font);
    // For captions x2 holds a text style, not a right edge. The shadow goes first, one pixel to
    // the right, so that the text itself lies on top of it.
    if (it->x2 == TEXT_SHADOW || it->x2 == TEXT_FAINT_SHADOW) {
        pxFgc(_Mix(background, it->colour, it->x2 == TEXT_SHADOW ? 0.65 : 0.9));
        pxText(x + 1, y, it->text, len);
    }
    pxFgc(it->colour);
    _Text(x, y, it->text, len, it->x2 == TEXT_BOLD);
    Push_RFont();
}

static void _Switch(const ViewItem* it, int x, int y)
{
    int colour = _Enabled(it) ? it->colour : _Disabled_Grey();
    pxFgc(colour);
    if (it->text) {
        Pop_RFont(it->font);
        _Text(x, y, it->text, (int)strlen(it->text), it->x2 == TEXT_BOLD);
        Push_RFont();
    }
    bool on = View_Switch_Chosen(it) != 0;
    // Each state has its own image, and a null one falls back to the built-in mask. An item may
    // therefore have an image for one state and the mask for the other.
    const KWVImage* custom = on ? it->image_checked : it->image;
    if (custom) {
        Draw_TreeViewImage(custom, x - 13, y - 3, colour);
    } else if (it->kind == VIEW_CHECK_BOX) {
        // The mark stands left of the text position. The click test in _Handle_View_Events starts
        // at the same x - 20, y - 10, so moving the mark means moving that test too.
        pxMask(x - 20, y - 10, x - 8, y + 2, on ? CHECK_ON : CHECK_OFF, 2);
    } else {
        pxMask(x - 20, y - 10, x - 9, y + 1, on ? OPTION_ON : OPTION_OFF, 2);
    }
}

static void _Clip_Right(int x_max);

/* Number and text fields: shown text, white box when enabled, dotted frame;
   a text field of a fixed width cuts its text at the box. */
static void _Field(const ViewItem* it, int x, int y, const char* shown)
{
    bool enabled = _Enabled(it);
    const char* text = shown;
    int font = it->font;
    // A disabled field may show a substitute text in place of its value; the item's own font is
    // then not used either.
    if (!enabled && it->text2) {
        text = it->text2;
        font = 0x1000;
    }
    int len = (int)strlen(text);
    Pop_RFont(font);
    const int fixed = it->kind == VIEW_TEXT ? it->aux2 : 0;
    // Measured in the font selected just above, so the order matters. Without a fixed width the
    // box follows the text, and a number field grows and shrinks with its number.
    int w = fixed > 0 ? fixed : _Even(Get_Text_Width(text));
    if (enabled) {
        pxFgc(_Field_White());
        pxRect(x - 6, y - 13, x + w + 6, y + 5);
    }
    int a, b, c, d;
    pxQVwp(&a, &b, &c, &d);
    if (fixed > 0)
        _Clip_Right(x + w + 5);
    pxFgc(it->colour);
    _Text(x, y, text, len, it->x2 == TEXT_BOLD);
    // The clip goes back before the frame is drawn: the frame's right side at x + w + 7 lies
    // beyond the text limit of x + w + 5 and would be cut off.
    pxView(a, b, c, d);
    Push_RFont();
    _Dotted_Frame(x - 7, y - 13, x + w + 7, y + 5, enabled ? _Frame_Black() : _Disabled_Grey());
}

/* The most characters of a whole number a field shows wider than its
   format: the files' largest magnitude, 10^15, with its sign. */
static const int MAX_WHOLE_DIGITS = 17;

// Writes the number in its own format and, if that is longer than width, in ever fewer digits
// until it fits. The format must take exactly one double. _Float_Width in the event code calls
// this with the same arguments, so the clickable width follows the number shown.
void Format_Field_Number(char* out, size_t size, const char* format, double value, int width)
{
    if (!out || size == 0)
        return;
    // Leaves an empty string behind when there is no format.
    snprintf(out, size, "%s", "");
    if (!format)
        return;
    snprintf(out, size, format, value);
    // A width of 0 or less means no limit. A width that would not fit the buffer with its
    // terminator also ends here, which the padding and the stars below rely on.
    if (width <= 0 || (int)strlen(out) <= width || width >= (int)size)
        return;
    /* fewer digits, but never fewer than the whole number: 123456.7 as
       "123457", 1e9 as "1e+09", 99999999 never as "1e+08" */
    for (int digits = width; digits >= 1; digits--) {
        char fitted[320];
        // For 1234.567 in a width of 6, six digits give "1234.57", still 7 characters; five give
        // "1234.6", which fits and is off by about 0.03.
        snprintf(fitted, sizeof fitted, "%.*g", digits, value);
        // A short form must also read back to within 0.5 of the value. 99999999 in a width of 6
        // gives "1e+08", which fits but is off by 1, so it is refused and the whole number is
        // written further down.
        if ((int)strlen(fitted) <= width && std::fabs(strtod(fitted, nullptr) - value) <= 0.5) {
            // Padded on the left to the full width, so 1e9 in a width of 6 becomes " 1e+09".
            snprintf(out, size, "%*s", width, fitted);
            return;
        }
    }
    /* the whole number wider than the field rather than another number */
    char whole[320];
    if (snprintf(whole, sizeof whole, "%.0f", value) <= MAX_WHOLE_DIGITS && (int)strlen(whole) < (int)size) {
        snprintf(out, size, "%s", whole);
        return;
    }
    // Stars stand for a number that has no honest short form and is too long as a whole one:
    // 1.23456789e20 in a width of 5 could be "1e+20", but that is far off, and its 21 digits
    // exceed the limit.
    memset(out, '*', (size_t)width);
    out[width] = '\0';
}

static void _Float_Field(const ViewItem* it, int x, int y)
{
    char shown[256];
    // A field without a variable shows 0 in its format.
    Format_Field_Number(shown, sizeof shown, it->text, it->dvalue ? *it->dvalue : 0.0, it->aux);
    _Field(it, x, y, shown);
}

static void _Text_Field(const ViewItem* it, int x, int y)
{
    char shown[4096];
    // y2 is the number of characters to show, held between 0 and the buffer's 4095. The precision
    // in the format also stops the reading of the text there.
    int n = it->y2 < (int)sizeof shown - 1 ? it->y2 : (int)sizeof shown - 1;
    snprintf(shown, sizeof shown, "%.*s", n > 0 ? n : 0, it->text);
    _Field(it, x, y, shown);
}

static void _Clip_Right(int x_max)
{
    int a, b, c, d;
    pxQVwp(&a, &b, &c, &d);
    // Narrows the right border and leaves it alone if it is already further left. The caller has
    // to save the clip before and set it back afterwards.
    pxView(a, b, c < x_max ? c : x_max, d);
}

static void _List(const ViewItem* it, int x, int y)
{
    bool enabled = _Enabled(it);
    int w = _Even(it->aux);
    int index = it->value ? *it->value : 0;
    // An index outside the entries, or a list without entries, gives an empty box instead of a
    // read beyond the array.
    const ListEntry* e = (it->entries && index >= 0 && index < it->aux2) ? &it->entries[index] : nullptr;
    if (enabled) {
        pxFgc(_Field_White());
        pxRect(x - 6, y - 13, x + w + 24, y + 5);
    }
    if (e && e->text) {
        int a, b, c, d;
        pxQVwp(&a, &b, &c, &d);
        // Keeps a long entry off the arrow, which starts at x + w + 10. The clip is set back
        // before the frame and the arrow, as both lie to the right of this limit.
        _Clip_Right(x + w + 6);
        Pop_RFont(it->font);
        pxFgc(e->colour);
        _Text(x, y, e->text, (int)strlen(e->text), it->x2 == TEXT_BOLD);
        Push_RFont();
        pxView(a, b, c, d);
    }
    int frame = enabled ? _Frame_Black() : _Disabled_Grey();
    _Dotted_Frame(x - 7, y - 13, x + w + 25, y + 5, frame);
    pxFgc(frame);
    pxMask(x + w + 10, y - 10, x + w + 22, y + 2, LIST_ARROW, 2);
}

static void _Drop_Down(const ViewItem* it, int x, int y)
{
    bool enabled = _Enabled(it);
    int ew = it->x2, eh = it->y2;
    int n = _Even(ew) + 20;
    // The box height comes out even: an image height of 15 gives 20, one of 16 gives 22.
    // Select_From_Image_Popup repeats this sum to open right at the lower edge, so both must
    // change together.
    int m = eh + 5 + (eh % 2 == 0 ? 1 : 0);
    if (enabled) {
        pxFgc(_Field_White());
        pxRect(x, y, x + n, y + m);
    }
    int frame = enabled ? _Frame_Black() : _Disabled_Grey();
    _Dotted_Frame(x, y, x + n, y + m, frame);
    pxFgc(frame);
    pxMask(x + n - 15, y + 3, x + n - 3, y + 15, LIST_ARROW, 2);
    int index = it->value ? *it->value : 0;
    int col = enabled ? 0 : 1;
    // The picture is a sheet with one row per entry, enabled looks in column 0 and disabled ones
    // in column 1. Entry 2 of a disabled 40 by 16 list is cut from 40, 32 to 79, 47.
    pxDrawPartialTransparentDIB(it->text, col * ew, index * eh, col * ew + ew - 1, index * eh + eh - 1, x + 3,
                                y + 3, x + 3 + ew - 1, y + 3 + eh - 1, 201, -1, 255, 255, 255);
}

static void _Bitmap_Button(const ViewItem* it, int x, int y, int x2, int y2)
{
    int w = it->x2 - it->x, h = it->y2 - it->y;
    // The looks lie side by side in the sheet: column 0 disabled, 1 normal. _Draw_Button_Column
    // takes 2 under the pointer and 3 while pressed from the same sheet, so a button needs all
    // four.
    int col = _Enabled(it) ? 1 : 0;
    int r, g, b;
    pxQCR(it->aux2, &r, &g, &b);
    // aux is the row of the sheet where this button's strip begins, so several buttons can share
    // one picture.
    pxDrawPartialTransparentDIB(it->text, col * w, it->aux, col * w + w - 1, it->aux + h - 1, x, y, x2 - 1,
                                y2 - 1, 201, -1, r, g, b);
}

/* Rectangle items wholly outside the visible content are skipped. */
static bool _Outside(const ViewItem* it, int sx, int sy, int vw, int vh)
{
    // The corners are sorted first, because a line may run from right to left or upwards. This
    // holds for items whose x2, y2 is a second corner; other kinds use these fields for styles or
    // sizes.
    int lx = it->x < it->x2 ? it->x : it->x2, hx = it->x < it->x2 ? it->x2 : it->x;
    int ly = it->y < it->y2 ? it->y : it->y2, hy = it->y < it->y2 ? it->y2 : it->y;
    return hx < sx || lx > sx + vw || hy < sy || ly > sy + vh;
}

// Draws the whole area: background first, then the items in list order, so a later item covers an
// earlier one. x0 to y1 are screen positions, sx and sy the scroll position. Colour, clip and
// buffer setting are those of the caller again at the end, so a new way out after this point must
// restore them too.
void Paint_View_Area(int sx, int sy, int x0, int y0, int x1, int y1, ViewArea* area)
{
    if (!area)
        return;
    int old_colour;
    int v0, v1, v2, v3;
    pxQFgc(&old_colour);
    pxQVwp(&v0, &v1, &v2, &v3);
    // Before the clip is set, since the frame lies 2 pixels outside the area.
    if (area->frame)
        Draw_Funny_Area_to_PS(4, x0 - 2, y0 - 2, x1 + 2, y1 + 2, 0);
    pxView(x0, y0, x1, y1);
    int old_buffer = pxBuff(-1);
    pxFgc(area->background);
    pxRect(x0, y0, x1, y1);
    int vw = x1 - x0, vh = y1 - y0;
    for (const ViewItem* it = area->first; it; it = it->next) {
        // From content to screen: an item at 120 in an area starting at 20 and scrolled by 100 is
        // drawn at 40.
        int x = x0 + it->x - sx, y = y0 + it->y - sy;
        int x2 = x0 + it->x2 - sx, y2 = y0 + it->y2 - sy;
        switch (it->kind) {
        case VIEW_CAPTION:
            // y is the text's base line, so a caption up to 12 pixels below the edge may still
            // reach into view. The left side is not tested, because the width is not known here;
            // the clip cuts such text.
            if (y < y0 || y > y1 + 12 || x > x1)
                break;
            _Caption(it, x, y, area->background);
            break;
        case VIEW_LINE:
            if (_Outside(it, sx, sy, vw, vh))
                break;
            pxFgc(it->colour);
            pxLine(x, y, x2, y2);
            break;
        case VIEW_BITMAP: {
            // A bitmap with aux set ignores the scroll position and stays in place in the area, so
            // the test against the scrolled content must not drop it.
            if (_Outside(it, sx, sy, vw, vh) && !it->aux)
                break;
            int r, g, b;
            pxQCR(it->colour, &r, &g, &b);
            if (it->aux)
                pxDrawTransparentDIB(it->text, x0 + it->x, y0 + it->y, x0 + it->x2, y0 + it->y2, 201, -1, r, g, b);
            else
                pxDrawTransparentDIB(it->text, x, y, x2, y2, 201, -1, r, g, b);
            break;
        }
        case VIEW_CUSTOM_AREA:
            // Called even when the rectangle is scrolled out of view. The callback gets screen
            // positions, with the clip still set to the area.
            if (it->draw)
                it->draw(x, y, x2, y2, it->object);
            break;
        case VIEW_IMAGE:
            if (_Outside(it, sx, sy, vw, vh) || !it->mask)
                break;
            pxFgc(it->colour);
            pxMask(x, y, x2, y2, it->mask->bits, it->mask->format);
            break;
        case VIEW_ROTATED_CAPTION: {
            int len = (int)strlen(it->text);
            Pop_RFont(it->font);
            pxFgc(it->colour);
            pxBTxt(x, y, x, y, it->text, len, it->y2);
            if (it->x2 == TEXT_BOLD) {
                // The second pass for bold moves in a direction that depends on y2: left for 512,
                // down for 1024, up for 256, otherwise right.
                int bx = x, by = y;
                if (it->y2 == 512)
                    bx = x - 1;
                else if (it->y2 == 1024)
                    by = y + 1;
                else if (it->y2 == 256)
                    by = y - 1;
                else
                    bx = x + 1;
                pxBTxt(bx, by, bx, by, it->text, len, it->y2);
            }
            Push_RFont();
            break;
        }
        case VIEW_CHECK_BOX:
        case VIEW_OPTION_BUTTON:
            // Switches and fields are drawn without a test for visibility; the clip keeps those
            // outside off the screen.
            _Switch(it, x, y);
            break;
        case VIEW_LINK_CAPTION: {
            // Measured with the same bold choice that _Caption makes, so that the bar below fits
            // the text.
            Pop_RFont(it->x2 == TEXT_BOLD ? it->font | FONT_STYLE_BOLD : it->font);
            int w = Get_Text_Width(it->text);
            Push_RFont();
            // The link whose click_value stands in its target is shown as chosen. The bar has to
            // come before the caption, or it would cover the text. A click elsewhere in the area
            // sets the target to 0 in _Handle_View_Events and so removes the bar.
            if (it->target && *it->target == it->click_value) {
                pxFgc(it->aux2);
                pxRect(x - 2, y - 10, x + w + 4, y + 2);
            }
            _Caption(it, x, y, area->background);
            break;
        }
        case VIEW_FLOAT:
            _Float_Field(it, x, y);
            break;
        case VIEW_FRAME:
            if (_Outside(it, sx, sy, vw, vh))
                break;
            pxFgc(it->colour);
            pxRect(x, y, x2, y2);
            break;
        case VIEW_MEMORY_BITMAP:
            if (_Outside(it, sx, sy, vw, vh) || !it->image)
                break;
            Draw_TreeViewImage(it->image, (x + x2) / 2, (y + y2) / 2, it->colour);
            break;
        case VIEW_TEXT:
            _Text_Field(it, x, y);
            break;
        case VIEW_LIST:
            _List(it, x, y);
            break;
        case VIEW_DROP_DOWN: {
            // For a drop-down x2, y2 is the size of one image, not a corner. A copy gets the real
            // lower right corner, as _Outside expects; the 6 is the larger of the two height
            // additions in _Drop_Down.
            ViewItem box = *it;
            box.x2 = it->x + _Even(it->x2) + 20;
            box.y2 = it->y + it->y2 + 6;
            if (_Outside(&box, sx, sy, vw, vh))
                break;
            _Drop_Down(it, x, y);
            break;
        }
        case VIEW_BITMAP_BUTTON:
            _Bitmap_Button(it, x, y, x2, y2);
            break;
        case VIEW_TEXT_BOX:
            if (it->aux)
                _Dotted_Frame(x, y, x2, y2, _Enabled(it) ? _Frame_Black() : _Disabled_Grey());
            Draw_Text_Box(const_cast<ViewItem*>(it), x, y, x2, y2);
            break;
        default:
            break;
        }
    }
    pxBuff(old_buffer);
    pxFgc(old_colour);
    pxView(v0, v1, v2, v3);
}

/* ---- Tooltips ---- */

static int TIP_SHOWN = 0;
// The rectangle of the open tooltip, filled by Draw_Tooltip_Box and valid while TIP_SHOWN is set.
static int TIP_BOX[4];

void Show_View_Tooltip(const char* text, int on)
{
    // A null text hides the tooltip just as on = 0 does. Hiding twice is harmless, since the
    // screen is put back only while one is shown.
    if (!on || !text) {
        if (TIP_SHOWN)
            Restore_Screen_Rectangle(TIP_BOX[0], TIP_BOX[1], TIP_BOX[2], TIP_BOX[3]);
        TIP_SHOWN = 0;
        return;
    }
    // There is one saved rectangle, so the old tooltip must go before the new one overwrites
    // TIP_BOX; otherwise its place could no longer be restored.
    if (TIP_SHOWN)
        Show_View_Tooltip(nullptr, 0);
    Draw_Tooltip_Box(text, 8, _Tooltip_Background(), _Tooltip_Ink(), TIP_BOX);
    TIP_SHOWN = 1;
}

/* ---- Popup lists ---- */

void Draw_List_Popup(const ListPopup* p, const ViewItem* item)
{
    int old_buffer = pxBuff(-1);
    int n = item->aux2;
    pxFgc(_Popup_Background());
    pxRect(p->x0, p->y0, p->x1, p->y1);
    _Dotted_Frame(p->x0, p->y0, p->x1, p->y1, _Frame_Black());
    Pop_RFont(item->font);
    for (int i = 0; i < p->rows && p->first + i < n; i++) {
        int index = p->first + i;
        const ListEntry& e = item->entries[index];
        // Base line of the row, 13 pixels apart: row 2 is written at y0 + 39, its bar runs from y0
        // + 28 to y0 + 42. _Popup_Loop finds the row under the pointer with the same row height.
        int base = p->y0 + 13 + 13 * i;
        if (index == p->highlight) {
            pxFgc(_Popup_Highlight());
            pxRect(p->x0 + 2, base - 11, p->x1 - 2, base + 3);
            pxFgc(_Popup_Background());
        } else {
            pxFgc(e.colour);
        }
        if (e.text)
            pxText(p->anchor_x, base, e.text, (int)strlen(e.text));
    }
    Push_RFont();
    if (p->rows < n) {
        pxFgc(_Popup_Background());
        // Clears the strip of the scroll bar first, because a long entry may have been written
        // into it.
        pxRect(p->x1 - 15, p->y0 + 1, p->x1 - 1, p->y1 - 1);
        pxFgc(_Frame_Black());
        pxMask(p->x1 - 15, p->y0 + 3, p->x1 - 3, p->y0 + 15, SCROLL_UP, 2);
        pxMask(p->x1 - 15, p->y1 - 15, p->x1 - 3, p->y1 - 3, LIST_ARROW, 2);
        pxFgc(_Popup_Track());
        pxRect(p->x1 - 13, p->y0 + 16, p->x1 - 5, p->y1 - 16);
        int t0 = p->y0 + 16 + p->thumb_offset;
        pxFgc(_Popup_Background());
        pxRect(p->x1 - 15, t0, p->x1 - 3, t0 + p->thumb_length);
        pxFgc(_Frame_Black());
        pxLine(p->x1 - 15, t0, p->x1 - 3, t0);
        pxLine(p->x1 - 3, t0, p->x1 - 3, t0 + p->thumb_length);
        pxLine(p->x1 - 3, t0 + p->thumb_length, p->x1 - 15, t0 + p->thumb_length);
        pxLine(p->x1 - 15, t0 + p->thumb_length, p->x1 - 15, t0);
    }
    pxBuff(old_buffer);
}

void Draw_Image_Popup(const ListPopup* p, const ViewItem* item)
{
    int old_buffer = pxBuff(-1);
    int n = item->aux2, ew = item->x2, eh = item->y2, rh = eh + 4;
    pxFgc(_Popup_Background());
    pxRect(p->x0, p->y0, p->x1, p->y1);
    _Dotted_Frame(p->x0, p->y0, p->x1, p->y1, _Frame_Black());
    for (int i = 0; i < p->rows && p->first + i < n; i++) {
        int index = p->first + i;
        int top = p->y0 + 2 + rh * i;
        pxDrawPartialTransparentDIB(item->text, 0, index * eh, ew - 1, index * eh + eh - 1, p->x0 + 3, top + 2,
                                    p->x0 + 3 + ew - 1, top + 2 + eh - 1, 201, -1, 255, 255, 255);
        if (index == p->highlight) {
            pxFgc(_Popup_Highlight());
            // With a scroll bar the mark ends in front of it. Two outlines, one inside the other,
            // make a line of 2 pixels that leaves the image visible, unlike the filled bar of the
            // text list.
            int r = p->x1 - (p->rows < n ? 16 : 2);
            pxLine(p->x0 + 1, top, r, top);
            pxLine(r, top, r, top + rh - 1);
            pxLine(r, top + rh - 1, p->x0 + 1, top + rh - 1);
            pxLine(p->x0 + 1, top + rh - 1, p->x0 + 1, top);
            pxLine(p->x0 + 2, top + 1, r - 1, top + 1);
            pxLine(r - 1, top + 1, r - 1, top + rh - 2);
            pxLine(r - 1, top + rh - 2, p->x0 + 2, top + rh - 2);
            pxLine(p->x0 + 2, top + rh - 2, p->x0 + 2, top + 1);
        }
    }
    if (p->rows < n) {
        pxFgc(_Popup_Track());
        pxRect(p->x1 - 13, p->y0 + 16, p->x1 - 5, p->y1 - 16);
        pxFgc(_Frame_Black());
        pxMask(p->x1 - 15, p->y0 + 3, p->x1 - 3, p->y0 + 15, SCROLL_UP, 2);
        pxMask(p->x1 - 15, p->y1 - 15, p->x1 - 3, p->y1 - 3, LIST_ARROW, 2);
        int t0 = p->y0 + 16 + p->thumb_offset;
        pxRect(p->x1 - 15, t0, p->x1 - 3, t0 + p->thumb_length);
    }
    pxBuff(old_buffer);
}

static int _Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

/* Thumb of the popup's scroll bar for its first entry. */
static void _Place_Thumb(ListPopup* p, int n, int body)
{
    if (p->rows >= n) {
        p->thumb_length = 0;
        p->thumb_offset = 0;
        return;
    }
    // The thumb has the visible share of the bar. With 10 of 40 rows and a body of 104 it is 26
    // long; the remaining 78 spread over 30 positions give 2.6 pixels per entry, so first = 15
    // puts it at 39.
    int thumb = p->rows * body / n;
    // A long list would otherwise leave a thumb too thin to grab.
    if (thumb < 6)
        thumb = 6;
    double s = (double)(body - thumb) / (n - p->rows);
    p->thumb_length = thumb;
    p->thumb_offset = (int)(p->first * s + 0.5);
}

/* The selection loop shared by both popups; row height rh, rows of the
   scroll bar body. draw repaints the popup. */
static int _Popup_Loop(ListPopup* p, ViewItem* item, int rh, int top_pad,
                       void (*draw)(const ListPopup*, const ViewItem*))
{
    int n = item->aux2;
    // Must equal the height - 32 that the callers passed to _Place_Thumb, or the thumb would jump
    // at the first scroll.
    int body = (p->y1 - p->y0) - 32;
    // chosen stays -1 when the popup is left without a choice. result becomes 1 with the Enter key
    // alone: a mouse click stores its choice too but returns 0, and the in-place editing then does
    // not go on to the next field.
    int chosen = -1, result = 0;
    KWVMessage rec;
    InitKWVMessage(&rec);
    bool done = false;
    while (!done) {
        int got = GetKWVMessage(0x14022, &rec);
        if (got & 0x10000) {
            int key = getkey();
            if (key == 328 || key == 336) {
                // With no row marked, as after the pointer has left the popup, the arrow keys
                // start from the stored value. 336 moves down, 328 up.
                int h = p->highlight < 0 ? _Clamp(item->value ? *item->value : 0, 0, n - 1) : p->highlight;
                h = _Clamp(h + (key == 336 ? 1 : -1), 0, n - 1);
                p->highlight = h;
                // Scrolls just far enough to keep the marked row visible: with 10 rows from 0,
                // moving to row 10 makes the first one 1.
                if (h < p->first)
                    p->first = h;
                if (h >= p->first + p->rows)
                    p->first = h - p->rows + 1;
                _Place_Thumb(p, n, body);
                draw(p, item);
                continue;
            }
            // Enter without a marked row closes the popup like any other key, and the value stays
            // as it was.
            if (key == 13 && p->highlight >= 0) {
                chosen = p->highlight;
                result = 1;
            }
            done = true;
            continue;
        }
        bool inside = M_XPOS >= p->x0 && M_XPOS <= p->x1 && M_YPOS >= p->y0 && M_YPOS <= p->y1;
        if (!inside) {
            if (p->highlight != -1) {
                p->highlight = -1;
                draw(p, item);
            }
            // A press outside closes the popup without a choice.
            if (M_LEFT)
                done = true;
            if (got == 0 && !M_LEFT && M_XPOS < 0)
                done = true;             /* the user has left the window */
            continue;
        }
        if (M_SCROLL != 0) {
            if (p->rows < n) {
                p->first = _Clamp(p->first + (M_SCROLL < 0 ? 1 : -1), 0, n - p->rows);
                // The mark moves along with the rows, so it stays on the line under a resting
                // pointer.
                if (p->highlight >= 0)
                    p->highlight = _Clamp(p->highlight + (M_SCROLL < 0 ? 1 : -1), 0, n - 1);
                _Place_Thumb(p, n, body);
                draw(p, item);
            }
            // Used up here, so that this turn of the wheel is not counted again on a later pass.
            M_SCROLL = 0;
            continue;
        }
        bool on_bar = p->rows < n && M_XPOS > p->x1 - 14;
        if (on_bar) {
            if (!M_LEFT)
                continue;
            // Holding the button on an arrow scrolls one entry each 100 ms. Get_Mouse_Event has to
            // be called in the loop, as it brings M_LEFT up to date.
            if (M_YPOS < p->y0 + 14 || M_YPOS > p->y1 - 14) {
                int step = M_YPOS < p->y0 + 14 ? -1 : 1;
                while (M_LEFT) {
                    p->first = _Clamp(p->first + step, 0, n - p->rows);
                    _Place_Thumb(p, n, body);
                    draw(p, item);
                    KWVSleep(100);
                    Get_Mouse_Event();
                }
            } else {
                int t0 = p->y0 + 16 + p->thumb_offset;
                // A press beside the thumb jumps to the start or the end of the list, not by a
                // page.
                if (M_YPOS < t0)
                    p->first = 0;
                else if (M_YPOS > t0 + p->thumb_length)
                    p->first = n - p->rows;
                else {
                    // The distance from the thumb's top to the pointer is kept during the drag, so
                    // the thumb does not jump under the pointer.
                    int grab = M_YPOS - t0;
                    while (M_LEFT) {
                        int off = M_YPOS - grab - (p->y0 + 16);
                        double s = (double)(body - p->thumb_length) / (n - p->rows);
                        // The reverse of _Place_Thumb: at 2.6 pixels per entry an offset of 39
                        // gives entry 15. If the thumb fills the bar, s is not positive and the
                        // division is avoided.
                        p->first = _Clamp(s > 0 ? (int)(off / s + 0.5) : 0, 0, n - p->rows);
                        _Place_Thumb(p, n, body);
                        draw(p, item);
                        Get_Mouse_Event();
                    }
                }
                _Place_Thumb(p, n, body);
                draw(p, item);
            }
            continue;
        }
        // A pointer 30 pixels below the top, with rows of 13, a pad of 2 and first = 5, is on row
        // 2 and so on entry 7. The clamp catches the border below the last row.
        int h = _Clamp((M_YPOS - p->y0 - top_pad) / rh + p->first, 0, n - 1);
        if (h != p->highlight) {
            p->highlight = h;
            draw(p, item);
        }
        if (M_LEFT) {
            // The choice counts on release: sliding out of the popup before letting go cancels it.
            // Moving to another row meanwhile changes nothing, as h stays the row that was
            // pressed.
            while (M_LEFT)
                Get_Mouse_Event();
            bool still = M_XPOS >= p->x0 && M_XPOS <= p->x1 && M_YPOS >= p->y0 && M_YPOS <= p->y1;
            if (still)
                chosen = h;
            done = true;
        }
    }
    // A button still down, from a press outside say, is waited for, so that the same press does
    // not act on the page behind.
    while (M_LEFT)
        Get_Mouse_Event();
    if (chosen >= 0 && item->value)
        *item->value = chosen;
    return result;
}

int Select_From_List_Popup(int x, int y, ViewItem* item)
{
    // The rest relies on at least one entry, since n - 1 is the upper limit for the selected row.
    if (!item || item->aux2 <= 0 || !item->entries)
        return 0;
    int n = item->aux2, w = item->aux;
    ListPopup p;
    memset(&p, 0, sizeof p);
    p.x0 = x - 7;
    // Same width as the frame _List draws: a text width of 50 gives 82, one of 51 gives 84.
    int width = w + 32 + (w % 2 != 0 ? 1 : 0);
    p.x1 = p.x0 + width;
    p.anchor_x = x;
    p.rows = n;
    int height = 13 * n + 6;
    int below = NPIXEL_Y - y, above = y;
    // Below the field if it fits with 30 pixels to spare, else above it, else on the roomier side
    // with fewer rows and a scroll bar.
    if (height < below - 30) {
        p.y0 = y + 5;
    } else if (height < above - 30) {
        p.y0 = y - height - 13;
    } else {
        int space = above > below ? above : below;
        // A space of 400 leaves room for 27 rows and a popup 357 high. One row remains even if
        // there is no room.
        p.rows = (space - 48) / 13;
        if (p.rows < 1)
            p.rows = 1;
        height = 13 * p.rows + 6;
        p.y0 = above > below ? y - height - 13 : y + 5;
    }
    p.y1 = p.y0 + height;
    int selected = _Clamp(item->value ? *item->value : 0, 0, n - 1);
    // Puts the selected entry near the middle: entry 20 of 40 with 10 rows starts the popup at 15.
    // Near the ends the clamp keeps the rows filled.
    p.first = p.rows < n ? _Clamp(selected - p.rows / 2, 0, n - p.rows) : 0;
    p.highlight = selected;
    _Place_Thumb(&p, n, height - 32);

    int old;
    pxQFgc(&old);
    pxFgc(_Open_List_Mark());
    // The red dot on the arrow lies outside the popup, so restoring the screen below does not
    // remove it; the repaint after the editing does.
    pxMask(p.x0 + width - 14, y - 9, p.x0 + width - 4, y + 1, OPEN_DOT, 2);
    int v0, v1, v2, v3;
    pxQVwp(&v0, &v1, &v2, &v3);
    pxView(p.x0, p.y0, p.x1, p.y1);
    // The screen must be saved before the popup is drawn over it. The mouse is then held inside
    // the popup, and its old position is restored after that hold has been lifted.
    Save_Screen_Rectangle(p.x0, p.y0, p.x1, p.y1);
    Save_Mouse_Position();
    Pop_Mouse_Move_Restriction(p.x0, p.y0, p.x1, p.y1);
    // Puts the pointer on the selected row, so the first mouse message marks the same entry as the
    // drawing does.
    msStCu(p.x0 + width / 2, p.y0 + 6 + 13 * (selected - p.first));
    Draw_List_Popup(&p, item);
    int result = _Popup_Loop(&p, item, 13, 2, Draw_List_Popup);
    Restore_Screen_Rectangle(p.x0, p.y0, p.x1, p.y1);
    pxView(v0, v1, v2, v3);
    Push_Mouse_Move_Restriction();
    Restore_Mouse_Position();
    pxFgc(old);
    return result;
}

int Select_From_Image_Popup(int top, int bottom, int x, int y, ViewItem* item)
{
    if (!item || item->aux2 <= 0)
        return 0;
    int n = item->aux2, ew = item->x2, eh = item->y2, rh = eh + 4;
    ListPopup p;
    memset(&p, 0, sizeof p);
    int width = _Even(ew) + 20;
    p.x0 = x;
    p.x1 = x + width;
    p.anchor_x = x;
    // The lower edge of the closed box, as _Drop_Down computes its height.
    int y_below = y + eh + 5 + (eh % 2 == 0 ? 1 : 0);
    int full = rh * n + 4;
    // Room is counted within the view area's top and bottom here, while the text list uses the
    // whole screen.
    int space_below = bottom - y_below, space_above = y - top;
    p.rows = n;
    if (full <= space_below) {
        p.y0 = y_below;
    } else if (full <= space_above) {
        p.y0 = y - full;
    } else {
        bool use_below = space_below >= space_above;
        int space = use_below ? space_below : space_above;
        p.rows = (space - 4) / rh;
        // With 12 entries, rows of 20 and a space of 64, 3 rows fit; that is less than 4, so 6
        // rows open downwards, past the area's edge if needed and limited by the screen.
        if (p.rows < n / 3) {           /* too few: at least half the entries, to the screen bottom */
            use_below = true;
            p.rows = n / 2;
            int fit = (NPIXEL_Y - y_below - 4) / rh;
            if (p.rows > fit)
                p.rows = fit;
        }
        if (p.rows < 1)
            p.rows = 1;
        full = rh * p.rows + 4;
        p.y0 = use_below ? y_below : y - full;
    }
    p.y1 = p.y0 + full;
    int selected = _Clamp(item->value ? *item->value : 0, 0, n - 1);
    p.first = p.rows < n ? _Clamp(selected - p.rows / 2, 0, n - p.rows) : 0;
    p.highlight = selected;
    _Place_Thumb(&p, n, full - 32);

    int old;
    pxQFgc(&old);
    pxFgc(_Open_List_Mark());
    pxMask(x + width - 14, y + 4, x + width - 4, y + 15, OPEN_DOT, 2);
    int v0, v1, v2, v3;
    pxQVwp(&v0, &v1, &v2, &v3);
    pxView(p.x0, p.y0, p.x1, p.y1);
    Save_Screen_Rectangle(p.x0, p.y0, p.x1, p.y1);
    Save_Mouse_Position();
    Pop_Mouse_Move_Restriction(p.x0, p.y0, p.x1, p.y1);
    // The middle of the selected row, which _Popup_Loop turns back into the same entry.
    msStCu(p.x0 + width / 2, p.y0 + 2 + rh * (selected - p.first) + rh / 2);
    Draw_Image_Popup(&p, item);
    int result = _Popup_Loop(&p, item, rh, 2, Draw_Image_Popup);
    Restore_Screen_Rectangle(p.x0, p.y0, p.x1, p.y1);
    pxView(v0, v1, v2, v3);
    Push_Mouse_Move_Restriction();
    Restore_Mouse_Position();
    pxFgc(old);
    return result;
}
