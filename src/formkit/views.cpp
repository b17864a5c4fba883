/* View areas: the static table of 20 areas, their items and adders, the
   modifiers of the last item, layout and scrolling. */

#include "formkit/views.h"
#include "kwvlib/numbound.h"

#include "formkit/form_internal.h"
#include "formkit/textbox.h"
#include "formkit/uiutil.h"
#include "formkit/views_internal.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

static const char* const SHORT_KEY_NAMES[4] = {
    "UseSheetBreakShortKey", "UseSheetOkShortKey", "UseSheetHelpShortKey", "UseSheetJumpShortKey"};

static ViewArea _Free_Slot(void)
{
    ViewArea a;
    memset(&a, 0, sizeof a);
    a.host_area = VIEW_SLOT_FREE;
    return a;
}

static bool _Init_Table(void)
{
    for (ViewArea& a : VIEW_AREAS)
        a = _Free_Slot();
    return true;
}

ViewArea VIEW_AREAS[MAX_VIEW_AREAS];
static bool TABLE_READY = _Init_Table();

int USE_SHEET_BREAK_SHORT_KEY = 0, USE_SHEET_OK_SHORT_KEY = 0, USE_SHEET_HELP_SHORT_KEY = 0,
    USE_SHEET_JUMP_SHORT_KEY = 0;

static int DEFAULT_BACKGROUND = 0;
static bool FIRST_CREATION_DONE = false;

/* The default background and the four short keys, once per program. */
static void _First_Creation(void)
{
    if (FIRST_CREATION_DONE)
        return;
    FIRST_CREATION_DONE = true;
    DEFAULT_BACKGROUND = Nearest_Color_Index(255, 251, 240);
    int* settings[4] = {&USE_SHEET_BREAK_SHORT_KEY, &USE_SHEET_OK_SHORT_KEY,
                        &USE_SHEET_HELP_SHORT_KEY, &USE_SHEET_JUMP_SHORT_KEY};
    for (int i = 0; i < 4; i++) {
        char buffer[21] = "";
        int value;
        if (KWVGetUserString(SHORT_KEY_NAMES[i], buffer, 21) != 0 && sscanf(buffer, "%d", &value) == 1)
            *settings[i] = value;
    }
}

ViewArea* Get_View_Area(int view)
{
    (void)TABLE_READY;
    if (view < 0 || view >= MAX_VIEW_AREAS)
        return nullptr;
    ViewArea* a = &VIEW_AREAS[view];
    if (a->host_area < 0)
        return nullptr;
    return a;
}

/* A reserved slot counts as in use for the settings and adders. */
static ViewArea* _Area(int view) { return Get_View_Area(view); }

static char* _Copy(const char* text)
{
    if (!text)
        return nullptr;
    size_t n = strlen(text);
    char* copy = (char*)malloc(n + 1);
    if (!copy)
        Abort_Out_Of_Memory();
    memcpy(copy, text, n + 1);
    return copy;
}

/* ---- Creating and releasing ---- */

/* A slider is a strip of 17 pixels beyond the area's right or bottom edge. */
static const int SLIDER_WIDTH = 17;

static void _Register_Host_Area(ViewArea* a, int x0, int y0, int x1, int y1, int hslider, int vslider)
{
    a->x0 = x0;
    a->y0 = y0;
    a->outer_x1 = x1;
    a->outer_y1 = y1;
    a->x1 = vslider ? x1 - SLIDER_WIDTH : x1;
    a->y1 = hslider ? y1 - SLIDER_WIDTH : y1;
    a->activity = 1;
    a->host_area = Add_Scrollable_Area_to_PS(a->x0, a->y0, a->x1, a->y1, 1, 0, 10, 10,
                                             View_Redraw_Callback, a, 1);
    if (a->host_area < 0)
        a->host_area = VIEW_SLOT_RESERVED;  /* never leave an in-use slot looking free */
    a->vslider = 0;
    a->hslider = 0;
    if (vslider) {
        a->vslider = Add_VSlider_to_Scrollable_Area(a->host_area, 5, 10, -1, 0);
        Set_VSlider_Speed(a->vslider, 0.1, 0.0);
    }
    if (hslider) {
        a->hslider = Add_HSlider_to_Scrollable_Area(a->host_area, 5, 10, -1, 0);
        Set_HSlider_Speed(a->hslider, 0.1, 0.0);
    }
}

static int _Take_Slot(void)
{
    for (int i = 0; i < MAX_VIEW_AREAS; i++)
        if (VIEW_AREAS[i].host_area < 0)
            return i;
    printf("maximale Anzahl Scrollable_View_Areas erreicht\n");
    return -1;
}

static void _Fresh_Slot(ViewArea* a)
{
    *a = _Free_Slot();
    a->background = DEFAULT_BACKGROUND;
    a->frame = 1;
}

int Create_View_Area(int x0, int y0, int x1, int y1, int hslider, int vslider)
{
    _First_Creation();
    int view = _Take_Slot();
    if (view < 0)
        return -1;
    ViewArea* a = &VIEW_AREAS[view];
    _Fresh_Slot(a);
    _Register_Host_Area(a, x0, y0, x1, y1, hslider, vslider);
    return view;
}

int Reserve_View_Area(void)
{
    _First_Creation();
    int view = _Take_Slot();
    if (view < 0)
        return -1;
    ViewArea* a = &VIEW_AREAS[view];
    _Fresh_Slot(a);
    a->host_area = VIEW_SLOT_RESERVED;
    a->activity = 0;
    return view;
}

void Open_Reserved_View_Area(int view, int x0, int y0, int x1, int y1, int hslider, int vslider)
{
    ViewArea* a = _Area(view);
    if (!a || a->host_area != VIEW_SLOT_RESERVED)
        return;
    _Register_Host_Area(a, x0, y0, x1, y1, hslider, vslider);
}

static void _Free_Item(ViewItem* it)
{
    switch (it->kind) {
    case VIEW_CAPTION:
    case VIEW_BITMAP:
    case VIEW_ROTATED_CAPTION:
    case VIEW_LINK_CAPTION:
    case VIEW_BUTTON_AREA:
    case VIEW_DROP_DOWN:
        free(it->text);
        break;
    case VIEW_CHECK_BOX:
    case VIEW_OPTION_BUTTON:
        free(it->text);
        free(it->text2);
        break;
    case VIEW_FLOAT:
        free(it->text);
        free(it->text2);
        break;
    case VIEW_TEXT:
        free(it->text2);
        break;
    case VIEW_BITMAP_BUTTON:
        free(it->text);
        free(it->text2);
        break;
    case VIEW_TEXT_BOX:
        Free_Text_Box_State(it->box);
        break;
    default:
        break;
    }
    free(it);
}

static void _Free_Items(ViewArea* a)
{
    ViewItem* it = a->first;
    while (it) {
        ViewItem* next = it->next;
        _Free_Item(it);
        it = next;
    }
    a->first = a->last = nullptr;
    a->content_width = 0;
    a->content_height = 0;
}

static void _Read_Back_Scroll(ViewArea* a)
{
    if (a->activity != 0 && a->host_area != VIEW_SLOT_RESERVED)
        Inquire_Scrollable_Area_PS(a->host_area, &a->scroll_x, &a->scroll_y);
}

void Clear_View_Area(int view)
{
    ViewArea* a = _Area(view);
    if (!a)
        return;
    _Read_Back_Scroll(a);
    _Free_Items(a);
    Release_View_Fields(view);
}

void Free_View_Area(int view)
{
    ViewArea* a = _Area(view);
    if (!a)
        return;
    Clear_View_Area(view);
    a->host_area = VIEW_SLOT_FREE;
}

void Free_All_View_Areas(void)
{
    for (ViewArea& a : VIEW_AREAS) {
        if (a.host_area >= 0) {
            _Read_Back_Scroll(&a);
            _Free_Items(&a);
            Release_View_Fields((int)(&a - VIEW_AREAS));
        }
        a.host_area = VIEW_SLOT_FREE;
    }
}

void Remove_View_Group(int view, int key)
{
    ViewArea* a = _Area(view);
    if (!a)
        return;
    ViewItem* before = nullptr;
    for (ViewItem* it = a->first; it; before = it, it = it->next) {
        if (it->kind != VIEW_GROUP_MARK || it->aux != key)
            continue;
        while (it) {
            ViewItem* next = it->next;
            _Free_Item(it);
            it = next;
        }
        if (before)
            before->next = nullptr;
        else
            a->first = nullptr;
        a->last = before;
        return;
    }
}

/* 1 when p lies inside one of the blocks (sorted by address, size bytes
   each). */
static bool _Inside_Blocks(const void* p, const std::vector<const char*>& sorted, size_t size)
{
    if (!p)
        return false;
    const char* c = (const char*)p;
    /* the last block starting at or before p */
    auto after = std::upper_bound(sorted.begin(), sorted.end(), c, std::less<const char*>());
    if (after == sorted.begin())
        return false;
    const char* block = *(after - 1);
    return std::less_equal<const char*>()(block, c) && std::less<const char*>()(c, block + size);
}

/* The caller's memory an item is bound to (its variables, a text field's
   buffer, a custom area's data, a list's entries); owned copies are not. */
static bool _Bound_To_Blocks(const ViewItem* it, const std::vector<const char*>& sorted, size_t size)
{
    const bool caller_text = it->kind == VIEW_TEXT || it->kind == VIEW_TEXT_BOX;
    const void* bound[] = {it->value, it->enabled, it->dvalue, caller_text ? it->text : nullptr, it->object,
                           it->target, it->entries};
    for (const void* p : bound)
        if (_Inside_Blocks(p, sorted, size))
            return true;
    return false;
}

void Remove_View_Items_In(int view, const void* const* blocks, size_t count, size_t size)
{
    ViewArea* a = _Area(view);
    if (!a || !blocks || count == 0 || size == 0)
        return;
    std::vector<const char*> sorted;
    sorted.reserve(count);
    for (size_t i = 0; i < count; i++)
        if (blocks[i])
            sorted.push_back((const char*)blocks[i]);
    std::sort(sorted.begin(), sorted.end(), std::less<const char*>());
    ViewItem* before = nullptr;
    ViewItem* it = a->first;
    while (it) {
        ViewItem* next = it->next;
        if (_Bound_To_Blocks(it, sorted, size)) {
            if (before)
                before->next = next;
            else
                a->first = next;
            if (a->last == it)
                a->last = before;
            _Free_Item(it);
        } else {
            before = it;
        }
        it = next;
    }
}

/* ---- Settings ---- */

void Set_View_Background(int view, int colour)
{
    if (ViewArea* a = _Area(view))
        a->background = colour;
}

int Get_View_Background(int view)
{
    ViewArea* a = _Area(view);
    return a ? a->background : -1;
}

void Set_View_Frame(int view, int flag)
{
    ViewArea* a = _Area(view);
    if (!a)
        return;
    a->frame = flag;
    Set_Scrollable_Area_PS_Frameflag(a->host_area, flag);
}

void Set_View_Activity(int view, int state)
{
    ViewArea* a = _Area(view);
    if (!a || a->activity == state)
        return;
    a->activity = state;
    if (a->vslider)
        Change_Activity_PS(a->vslider, state);
    if (a->hslider)
        Change_Activity_PS(a->hslider, state);
    Change_Activity_PS(a->host_area, state);
}

void Set_View_Key_Exit(int view, int flag)
{
    if (ViewArea* a = _Area(view))
        a->key_exit = flag;
}

void Set_View_Right_Button_Exit(int view, int flag)
{
    if (ViewArea* a = _Area(view))
        a->right_button_exit = flag;
}

void Set_View_Stop_Flag(int view, int* flag)
{
    if (ViewArea* a = _Area(view))
        a->stop_flag = flag;
}

void Set_View_Hover_Rectangle(int view, int x0, int y0, int x1, int y1)
{
    ViewArea* a = _Area(view);
    if (!a)
        return;
    a->hover_rect = 1;
    a->hover_x0 = x0;
    a->hover_y0 = y0;
    a->hover_x1 = x1;
    a->hover_y1 = y1;
}

void Bind_View_Break_Key(int view, int value, int* target)
{
    if (ViewArea* a = _Area(view)) {
        a->break_value = value;
        a->break_target = target;
    }
}

void Bind_View_Ok_Key(int view, int value, int* target)
{
    if (ViewArea* a = _Area(view)) {
        a->ok_value = value;
        a->ok_target = target;
    }
}

void Bind_View_Help_Key(int view, int value, int* target)
{
    if (ViewArea* a = _Area(view)) {
        a->help_value = value;
        a->help_target = target;
    }
}

/* ---- Adders ---- */

static ViewItem* _Append(ViewArea* a, int kind)
{
    ViewItem* it = (ViewItem*)calloc(1, sizeof(ViewItem));
    if (!it)
        Abort_Out_Of_Memory();
    it->kind = kind;
    if (a->last)
        a->last->next = it;
    else
        a->first = it;
    a->last = it;
    return it;
}

/* The y rule: y + 9 reaching the content height makes it y + 10. */
static int _Y_Rule(ViewArea* a, int y)
{
    if (y + 9 >= a->content_height) {
        a->content_height = y + 10;
        return y + 10;
    }
    return y + 9;
}

static void _Margin_X(ViewArea* a, int x)
{
    if (x + 9 >= a->content_width)
        a->content_width = x + 10;
}

static void _Margin_Y(ViewArea* a, int y)
{
    if (y + 9 >= a->content_height)
        a->content_height = y + 10;
}

static void _At_Least_Width(ViewArea* a, int w)
{
    if (a->content_width < w)
        a->content_width = w;
}

static void _At_Least_Height(ViewArea* a, int h)
{
    if (a->content_height < h)
        a->content_height = h;
}

static const int STYLE_BITS = FONT_STYLE_BOLD | FONT_STYLE_SHADOW | FONT_STYLE_FAINT_SHADOW;

static int _Bold_Style(int font) { return (font & FONT_STYLE_BOLD) ? TEXT_BOLD : TEXT_PLAIN; }

int Add_Caption_to_View(int view, int x, int y, const char* text, int font, int colour, int align)
{
    ViewArea* a = _Area(view);
    if (!a)
        return 0;
    ViewItem* it = _Append(a, VIEW_CAPTION);
    int style = TEXT_PLAIN;
    if (font & FONT_STYLE_SHADOW)
        style = TEXT_SHADOW;           /* both shadow bits: the stronger shadow */
    else if (font & FONT_STYLE_FAINT_SHADOW)
        style = TEXT_FAINT_SHADOW;
    else if (font & FONT_STYLE_BOLD)
        style = TEXT_BOLD;
    it->font = font & ~STYLE_BITS;
    it->x2 = style;
    it->colour = colour;
    it->text = _Copy(text ? text : "");
    /* a bold caption is measured in the bold font, whose glyphs leave room
       for the second stroke */
    int w = Get_Text_Width_In_Font(it->text, style == TEXT_BOLD ? it->font | FONT_STYLE_BOLD : it->font);
    if (align == 1)
        x -= w;
    it->x = x;
    it->y = y;
    _At_Least_Width(a, x + w + 10);
    return _Y_Rule(a, y);
}

int Add_Rotated_Caption_to_View(int view, int x, int y, const char* text, int font, int colour, int angle)
{
    ViewArea* a = _Area(view);
    if (!a)
        return 0;
    ViewItem* it = _Append(a, VIEW_ROTATED_CAPTION);
    it->font = font & ~STYLE_BITS;
    it->x2 = _Bold_Style(font);
    it->y2 = angle == 90 ? 256 : angle == 180 ? 512 : angle == 270 ? 1024 : 0;
    it->colour = colour;
    it->x = x;
    it->y = y;
    it->text = _Copy(text ? text : "");
    int w = Get_Text_Width_In_Font(it->text, it->font);
    if (angle == 0) {
        _At_Least_Width(a, x + w + 10);
        _At_Least_Height(a, y + 10);
    } else if (angle == 270) {
        _At_Least_Width(a, x + 10);
        _At_Least_Height(a, y + w + 10);
    } else {
        _At_Least_Width(a, x + 10);
        _At_Least_Height(a, y + 10);
    }
    return 0;
}

int Add_Line_to_View(int view, int x1, int y1, int x2, int y2, int colour)
{
    ViewArea* a = _Area(view);
    if (!a)
        return 0;
    ViewItem* it = _Append(a, VIEW_LINE);
    it->x = x1;
    it->y = y1;
    it->x2 = x2;
    it->y2 = y2;
    it->colour = colour;
    _Margin_X(a, x1);
    _Margin_X(a, x2);
    _Margin_Y(a, y1);
    return _Y_Rule(a, y2);
}

int Add_Bitmap_to_View(int view, const char* file, int x0, int y0, int x1, int y1, int colour)
{
    ViewArea* a = _Area(view);
    if (!a)
        return 0;
    ViewItem* it = _Append(a, VIEW_BITMAP);
    it->text = _Copy(file ? file : "");
    it->x = x0;
    it->y = y0;
    it->x2 = x1;
    it->y2 = y1;
    it->colour = colour;
    _Margin_X(a, x0);
    _Margin_X(a, x1);
    _Margin_Y(a, y0);
    return _Y_Rule(a, y1);
}

int Add_Memory_Bitmap_to_View(int view, const KWVImage* image, int x0, int y0, int x1, int y1, int colour)
{
    ViewArea* a = _Area(view);
    if (!a)
        return 0;
    ViewItem* it = _Append(a, VIEW_MEMORY_BITMAP);
    it->image = image;
    it->x = x0;
    it->y = y0;
    it->x2 = x1;
    it->y2 = y1;
    it->colour = colour;
    _Margin_X(a, x0);
    _Margin_X(a, x1);
    _Margin_Y(a, y0);
    _Margin_Y(a, y1);
    return 0;
}

int Add_Image_to_View(int view, int x, int y, const ViewImage* image, int colour)
{
    ViewArea* a = _Area(view);
    if (!a || !image)
        return 0;
    ViewItem* it = _Append(a, VIEW_IMAGE);
    it->mask = image;
    it->x = x;
    it->y = y;
    it->x2 = x + image->width - 1;
    it->y2 = y + image->height - 1;
    it->colour = colour;
    _Margin_X(a, it->x);
    _Margin_X(a, it->x2);
    _Margin_Y(a, it->y);
    _Margin_Y(a, it->y2);
    return 0;
}

int Add_Custom_Area_to_View(int view, int x0, int y0, int x1, int y1, void* data, ViewDrawFct draw)
{
    ViewArea* a = _Area(view);
    if (!a)
        return 0;
    ViewItem* it = _Append(a, VIEW_CUSTOM_AREA);
    it->x = x0;
    it->y = y0;
    it->x2 = x1;
    it->y2 = y1;
    it->object = data;
    it->draw = draw;
    _Margin_X(a, x0);
    _Margin_X(a, x1);
    _Margin_Y(a, y0);
    return _Y_Rule(a, y1);
}

static ViewItem* _Add_Switch(ViewArea* a, int kind, int x, int y, const char* text, int font, int colour,
                             int* value, int* enabled)
{
    ViewItem* it = _Append(a, kind);
    it->x = x;
    it->y = y;
    it->font = font & ~STYLE_BITS;
    it->x2 = _Bold_Style(font);
    it->colour = colour;
    it->text = _Copy(text);
    it->value = value;
    it->enabled = enabled;
    int w = it->text ? Get_Text_Width_In_Font(it->text, it->font) : 0;
    _At_Least_Width(a, x + w + 10);
    return it;
}

int Add_Check_Box_to_View(int view, int x, int y, const char* text, int font, int colour, int* value,
                          int* enabled)
{
    ViewArea* a = _Area(view);
    if (!a)
        return 0;
    _Add_Switch(a, VIEW_CHECK_BOX, x, y, text, font, colour, value, enabled);
    return _Y_Rule(a, y);
}

int Add_Option_Button_to_View(int view, int x, int y, const char* text, int font, int colour,
                              int own_value, int* variable, int* enabled)
{
    ViewArea* a = _Area(view);
    if (!a)
        return 0;
    ViewItem* it = _Add_Switch(a, VIEW_OPTION_BUTTON, x, y, text, font, colour, variable, enabled);
    it->aux = own_value;
    return _Y_Rule(a, y);
}

int Add_Link_Caption_to_View(int view, int x, int y, const char* text, int font, int colour, int align,
                             int highlight, int value, int* target)
{
    ViewArea* a = _Area(view);
    if (!a)
        return 0;
    ViewItem* it = _Append(a, VIEW_LINK_CAPTION);
    it->font = font & ~STYLE_BITS;
    it->x2 = _Bold_Style(font);
    it->colour = colour;
    it->text = _Copy(text ? text : "");
    /* a bold caption is measured in the bold font, whose glyphs leave room
       for the second stroke */
    int w = Get_Text_Width_In_Font(it->text, it->x2 == TEXT_BOLD ? it->font | FONT_STYLE_BOLD : it->font);
    if (align == 1)
        x -= w;
    it->x = x;
    it->y = y;
    it->aux2 = highlight;
    it->click_value = value;
    it->target = target;
    _At_Least_Width(a, x + w + 10);
    return _Y_Rule(a, y);
}

/* Number and text fields: no style bits, no bit 0x1000. */
static int _Field_Font(int font) { return font & ~STYLE_BITS & ~0x1000; }

int Add_Float_to_View(int view, int x, int y, double* value, const char* format, int font, int colour,
                      int* enabled)
{
    ViewArea* a = _Area(view);
    if (!a)
        return 0;
    ViewItem* it = _Append(a, VIEW_FLOAT);
    const char* f = format ? format : "%g";
    it->x = x;
    it->y = y;
    it->font = _Field_Font(font);
    it->x2 = _Bold_Style(font);
    it->colour = colour;
    it->dvalue = value;
    it->enabled = enabled;
    it->text = _Copy(f);
    char shown[128];
    it->aux = snprintf(shown, sizeof shown, f, 0.0);
    snprintf(shown, sizeof shown, f, value ? *value : 0.0);
    int w = Get_Text_Width_In_Font(shown, it->font);
    _At_Least_Width(a, x + w + 10);
    return _Y_Rule(a, y);
}

int Add_Frame_to_View(int view, int x0, int y0, int x1, int y1, int colour)
{
    ViewArea* a = _Area(view);
    if (!a)
        return 0;
    ViewItem* it = _Append(a, VIEW_FRAME);
    it->x = x0;
    it->y = y0;
    it->x2 = x1;
    it->y2 = y1;
    it->colour = colour;
    _At_Least_Width(a, x0);
    _At_Least_Width(a, x1);
    _At_Least_Height(a, y0);
    _At_Least_Height(a, y1);
    return 0;
}

int Add_Button_Area_to_View(int view, int x0, int y0, int x1, int y1, int value, int* target)
{
    ViewArea* a = _Area(view);
    if (!a)
        return 0;
    ViewItem* it = _Append(a, VIEW_BUTTON_AREA);
    it->x = x0;
    it->y = y0;
    it->x2 = x1;
    it->y2 = y1;
    it->click_value = value;
    it->target = target;
    _Margin_X(a, x1);
    return _Y_Rule(a, y0);
}

int Add_Text_to_View(int view, int x, int y, char* buffer, int font, int colour, int* enabled)
{
    ViewArea* a = _Area(view);
    if (!a || !buffer)
        return 0;
    ViewItem* it = _Append(a, VIEW_TEXT);
    it->x = x;
    it->y = y;
    it->font = _Field_Font(font);
    it->x2 = _Bold_Style(font);
    it->colour = colour;
    it->text = buffer;
    it->aux = (int)strlen(buffer);
    it->y2 = it->aux;
    it->enabled = enabled;
    int w = Get_Text_Width_In_Font(buffer, it->font);
    _At_Least_Width(a, x + w + 10);
    return _Y_Rule(a, y);
}

int Add_List_to_View(int view, int x, int y, const ListEntry* entries, int font, int width, int count,
                     int* selected, int* enabled)
{
    ViewArea* a = _Area(view);
    if (!a)
        return 0;
    ViewItem* it = _Append(a, VIEW_LIST);
    if (selected && (*selected < 0 || *selected >= count))
        *selected = 0;
    it->x = x;
    it->y = y;
    it->font = font & ~STYLE_BITS;
    it->x2 = _Bold_Style(font);
    it->colour = width;
    Pop_RFont(0);
    it->aux = width * (RFONT_WIDTH + RFONT_SPACE);
    Push_RFont();
    it->aux2 = count;
    it->entries = entries;
    it->value = selected;
    it->enabled = enabled;
    _At_Least_Width(a, x + it->aux + 10);
    return _Y_Rule(a, y);
}

int Add_Drop_Down_to_View(int view, int x, int y, const char* file, int entry_width, int entry_height,
                          int count, int extra, int* selected, int* enabled)
{
    ViewArea* a = _Area(view);
    if (!a)
        return 0;
    ViewItem* it = _Append(a, VIEW_DROP_DOWN);
    if (selected && (*selected < 0 || *selected >= count))
        *selected = 0;
    it->x = x;
    it->y = y;
    it->x2 = entry_width;
    it->y2 = entry_height;
    it->aux = extra;
    it->aux2 = count;
    it->text = _Copy(file ? file : "");
    it->value = selected;
    it->enabled = enabled;
    if (x + entry_width + 30 >= a->content_width)
        a->content_width = x + entry_width + 31;
    if (y + entry_height + 15 >= a->content_height) {
        a->content_height = y + entry_height + 16;
        return y + entry_height + 16;
    }
    return y + entry_height;
}

int Add_Bitmap_Button_to_View(int view, int x, int y, int width, int height, const char* file, int sprite_row,
                              int key_colour, int cursor, const char* tooltip, int code, int* target,
                              int* enabled)
{
    ViewArea* a = _Area(view);
    if (!a)
        return 0;
    ViewItem* it = _Append(a, VIEW_BITMAP_BUTTON);
    it->x = x;
    it->y = y;
    it->x2 = x + width;
    it->y2 = y + height;
    it->text = _Copy(file ? file : "");
    it->text2 = _Copy(tooltip);
    it->aux = sprite_row;
    it->aux2 = key_colour;
    it->colour = cursor;
    it->font = code;
    it->value = target;
    it->enabled = enabled;
    _At_Least_Width(a, x);
    _At_Least_Width(a, x + width);
    _At_Least_Height(a, y);
    _At_Least_Height(a, y + height);
    return 0;
}

int Add_Text_Box_to_View(int view, int x0, int y0, int x1, int y1, char* buffer, int capacity, int colour,
                         int background, int frame, int* enabled)
{
    ViewArea* a = _Area(view);
    if (!a || !buffer)
        return 0;
    TextBoxState* box = New_Text_Box_State(buffer, capacity);
    if (!box)
        Abort_Out_Of_Memory();
    ViewItem* it = _Append(a, VIEW_TEXT_BOX);
    it->x = x0;
    it->y = y0;
    it->x2 = x1;
    it->y2 = y1;
    it->text = buffer;
    it->colour = colour;
    it->aux2 = background;
    it->aux = frame;
    it->enabled = enabled;
    it->box = box;
    box->item = it;
    box->background = background;
    box->colour = colour;
    if (x1 + 3 >= a->content_width)
        a->content_width = x1 + 4;
    if (y1 + 3 >= a->content_height) {
        a->content_height = y1 + 4;
        return y1 + 4;
    }
    return y1 + 3;
}

int Add_Group_Mark_to_View(int view, int key)
{
    ViewArea* a = _Area(view);
    if (!a)
        return 0;
    ViewItem* it = _Append(a, VIEW_GROUP_MARK);
    it->aux = key;
    return 0;
}

/* ---- Modifiers of the last item ---- */

static ViewItem* _Last_Of(int view, int k1, int k2 = -1, int k3 = -1, int k4 = -1)
{
    ViewArea* a = _Area(view);
    if (!a || !a->last)
        return nullptr;
    int k = a->last->kind;
    return (k == k1 || k == k2 || k == k3 || k == k4) ? a->last : nullptr;
}

void Set_View_Change_Callback(int view, ViewIntChangeFct callback)
{
    if (ViewItem* it = _Last_Of(view, VIEW_CHECK_BOX, VIEW_OPTION_BUTTON, VIEW_LIST, VIEW_DROP_DOWN))
        it->change_int = callback;
}

void Set_View_Change_Callback(int view, ViewFloatChangeFct callback)
{
    if (ViewItem* it = _Last_Of(view, VIEW_FLOAT))
        it->change_float = callback;
}

void Set_View_Text_Max_Length(int view, int n)
{
    if (ViewItem* it = _Last_Of(view, VIEW_TEXT))
        it->y2 = n < it->aux ? n : it->aux;
}

void Set_View_Field_Width(int view, int width)
{
    if (ViewItem* it = _Last_Of(view, VIEW_TEXT))
        it->aux2 = width > 0 ? width : 0;
}

void Set_View_Float_Unit(int view, double scale, const char* unit)
{
    ViewArea* a = _Area(view);
    ViewItem* last = nullptr;
    for (ViewItem* it = a ? a->first : nullptr; it; it = it->next)
        if (it->kind == VIEW_FLOAT)
            last = it;
    if (!last)
        return;
    last->stored_scale = scale > 0.0 ? scale : 1.0;
    last->unit = unit;
}

void Set_View_Float_Limit(int view, double limit)
{
    ViewArea* a = _Area(view);
    ViewItem* last = nullptr;
    for (ViewItem* it = a ? a->first : nullptr; it; it = it->next)
        if (it->kind == VIEW_FLOAT)
            last = it;
    if (last && limit > 0.0)
        last->limit = limit;
}

void Set_View_List_Shows(int view, double* value)
{
    ViewArea* a = _Area(view);
    ViewItem* last = nullptr;
    for (ViewItem* it = a ? a->first : nullptr; it; it = it->next)
        if (it->kind == VIEW_LIST)
            last = it;
    if (last)
        last->dvalue = value;
}

double View_Float_Limit(const ViewItem* field)
{
    const double scale = field && field->stored_scale > 0.0 ? field->stored_scale : 1.0;
    const double stored = FIELD_STORED_MAX / scale;
    return field && field->limit > 0.0 && field->limit < stored ? field->limit : stored;
}

void Set_View_Text_Check(int view, ViewTextCheckFct check)
{
    if (ViewItem* it = _Last_Of(view, VIEW_TEXT))
        it->check_text = check;
}

void Set_View_Disabled_Text(int view, const char* text)
{
    if (ViewItem* it = _Last_Of(view, VIEW_FLOAT, VIEW_TEXT)) {
        free(it->text2);
        it->text2 = _Copy(text);
    }
}

void Set_View_Button_Style(int view, int cursor)
{
    if (ViewItem* it = _Last_Of(view, VIEW_BUTTON_AREA))
        it->aux = cursor;
}

void Set_View_Button_Text(int view, const char* text, int font, int colour, int centred)
{
    ViewItem* it = _Last_Of(view, VIEW_BUTTON_AREA);
    if (!it)
        return;
    free(it->text);
    it->text = _Copy(text);
    it->aux2 = ((font & FONT_STYLE_BOLD) ? 1 : 0) + (centred == 1 ? 16 : 0);
    it->font = font & ~FONT_STYLE_BOLD;
    it->colour = colour;
}

void Set_View_Check_Images(int view, const KWVImage* checked, const KWVImage* unchecked)
{
    if (ViewItem* it = _Last_Of(view, VIEW_CHECK_BOX, VIEW_OPTION_BUTTON)) {
        it->image_checked = checked;
        it->image = unchecked;
    }
}

void Set_View_Option_Also_For(int view, int value)
{
    if (ViewItem* it = _Last_Of(view, VIEW_OPTION_BUTTON)) {
        it->also_chosen = 1;
        it->also_value = value;
    }
}

int View_Switch_Chosen(const ViewItem* it)
{
    if (!it || !it->value)
        return 0;
    if (it->kind == VIEW_CHECK_BOX)
        return *it->value != 0;
    return *it->value == it->aux || (it->also_chosen && *it->value == it->also_value);
}

void Set_View_Switch_Words(int view, const char* words)
{
    if (ViewItem* it = _Last_Of(view, VIEW_CHECK_BOX, VIEW_OPTION_BUTTON)) {
        free(it->text2);
        it->text2 = _Copy(words);
    }
}

const char* View_Switch_Words(const ViewItem* it)
{
    if (!it)
        return nullptr;
    return it->text2 ? it->text2 : it->text;
}

void Pin_View_Bitmap(int view)
{
    if (ViewItem* it = _Last_Of(view, VIEW_BITMAP))
        it->aux = 1;
}

void Set_View_Text_Box_Font(int view, int font)
{
    if (ViewItem* it = _Last_Of(view, VIEW_TEXT_BOX))
        if (it->box)
            it->box->font = font;
}

/* ---- Layout and scrolling ---- */

/* A slider only where the content exceeds the view: one that is not needed
   is switched off and the area takes its strip, so that a page that fits
   loses nothing behind an empty bar. One slider narrows the view for the
   other, which may then be needed too. */
static void _Fit_Sliders(ViewArea* a)
{
    if (!a->vslider && !a->hslider)
        return;
    const int width = a->outer_x1 - a->x0, height = a->outer_y1 - a->y0;
    int need_v = 0, need_h = 0;
    for (int pass = 0; pass < 2; pass++) {
        need_v = a->vslider && a->content_height > height - (need_h ? SLIDER_WIDTH : 0);
        need_h = a->hslider && a->content_width > width - (need_v ? SLIDER_WIDTH : 0);
    }
    /* off before the area takes their strips, on after it left them */
    if (a->vslider && !need_v)
        Change_Activity_PS(a->vslider, 0);
    if (a->hslider && !need_h)
        Change_Activity_PS(a->hslider, 0);
    const int x1 = a->outer_x1 - (need_v ? SLIDER_WIDTH : 0), y1 = a->outer_y1 - (need_h ? SLIDER_WIDTH : 0);
    if (x1 != a->x1 || y1 != a->y1) {
        a->x1 = x1;
        a->y1 = y1;
        Reshape_Scrollable_Area_PS(a->host_area, a->x0, a->y0, a->x1, a->y1, 5, 10, 5, 10);
    }
    if (need_v)
        Change_Activity_PS(a->vslider, 1);
    if (need_h)
        Change_Activity_PS(a->hslider, 1);
}

/* Content size and scroll position to the host, the host's clamped
   position back, sliders only when the content exceeds the view. */
static void _Apply_Layout(ViewArea* a)
{
    Resize_Origin_of_Scrollable_Area_PS(a->host_area, a->content_width, a->content_height);
    _Fit_Sliders(a);
    Set_Scrollable_Area_PS(a->host_area, a->scroll_x, a->scroll_y);
    Inquire_Scrollable_Area_PS(a->host_area, &a->scroll_x, &a->scroll_y);
    int dx, dy;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    Change_Activity_PS(a->host_area, 1);
}

int Layout_View_Area(int view)
{
    ViewArea* a = _Area(view);
    if (!a)
        return 0;
    _Apply_Layout(a);
    return 0;
}

void View_Apply_Scroll(ViewArea* a)
{
    _Apply_Layout(a);
}

static int _Clamp(int v, int lo, int hi)
{
    if (v > hi)
        v = hi;
    if (v < lo)
        v = lo;
    return v;
}

void Scroll_View_By(int view, int* dx, int* dy)
{
    ViewArea* a = _Area(view);
    if (!a)
        return;
    Inquire_Scrollable_Area_PS(a->host_area, &a->scroll_x, &a->scroll_y);
    if (dx) {
        if (a->hslider) {
            int wanted = a->scroll_x + *dx;
            int got = _Clamp(wanted, 0, a->content_width - (a->x1 - a->x0));
            *dx -= wanted - got;
            a->scroll_x = got;
        } else {
            *dx = 0;                   /* no slider: nothing scrolls */
        }
    }
    if (dy) {
        if (a->vslider) {
            int wanted = a->scroll_y + *dy;
            int got = _Clamp(wanted, 0, a->content_height - (a->y1 - a->y0));
            *dy -= wanted - got;
            a->scroll_y = got;
        } else {
            *dy = 0;
        }
    }
}

void Set_View_Scroll_Fraction(int view, double fx, double fy)
{
    ViewArea* a = _Area(view);
    if (!a)
        return;
    if (fx >= 0 && a->hslider) {
        int range = a->content_width - (a->x1 - a->x0);
        a->scroll_x = (int)((range > 0 ? range : 0) * (fx < 1 ? fx : 1));
    }
    if (fy >= 0 && a->vslider) {
        int range = a->content_height - (a->y1 - a->y0);
        a->scroll_y = (int)((range > 0 ? range : 0) * (fy < 1 ? fy : 1));
    }
}

void Get_View_Scroll_Fraction(int view, double* fx, double* fy)
{
    ViewArea* a = _Area(view);
    if (!a)
        return;
    int rx = a->content_width - (a->x1 - a->x0);
    int ry = a->content_height - (a->y1 - a->y0);
    if (fx)
        *fx = (a->hslider && rx > 0) ? (double)a->scroll_x / rx : 0.0;
    if (fy)
        *fy = (a->vslider && ry > 0) ? (double)a->scroll_y / ry : 0.0;
}

void Get_View_Scroll(int view, int* x, int* y)
{
    ViewArea* a = _Area(view);
    if (!a)
        return;
    int sx = 0, sy = 0;
    Inquire_Scrollable_Area_PS(a->host_area, &sx, &sy);
    if (x)
        *x = sx;
    if (y)
        *y = sy;
}

void Refresh_View_Scroll(int view)
{
    if (ViewArea* a = _Area(view))
        Inquire_Scrollable_Area_PS(a->host_area, &a->scroll_x, &a->scroll_y);
}

void Get_View_Screen_Origin(int view, int* x, int* y)
{
    ViewArea* a = _Area(view);
    if (!a)
        return;
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    if (x)
        *x = a->x0 + dx;
    if (y)
        *y = a->y0 + dy;
}

void Get_View_Size(int view, int* w, int* h)
{
    ViewArea* a = _Area(view);
    if (!a)
        return;
    if (w)
        *w = a->x1 - a->x0;
    if (h)
        *h = a->y1 - a->y0;
}

void Get_View_Content_Size(int view, int* w, int* h)
{
    ViewArea* a = _Area(view);
    if (!a)
        return;
    if (w)
        *w = a->content_width;
    if (h)
        *h = a->content_height;
}

void Reshape_View_Area(int view, int x0, int y0, int x1, int y1)
{
    ViewArea* a = _Area(view);
    if (!a)
        return;
    Reshape_Scrollable_Area_PS(a->host_area, x0, y0, x1, y1, 5, 10, 5, 10);
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    a->x0 = x0 - dx;
    a->y0 = y0 - dy;
    a->x1 = x1 - dx;
    a->y1 = y1 - dy;
    a->outer_x1 = a->x1 + (a->vslider ? SLIDER_WIDTH : 0);
    a->outer_y1 = a->y1 + (a->hslider ? SLIDER_WIDTH : 0);
}

void View_Redraw_Callback(int event, int sx, int sy, int x0, int y0, int x1, int y1, void* data)
{
    (void)event;
    ViewArea* a = (ViewArea*)data;
    if (a && a->activity == 1)
        Paint_View_Area(sx, sy, x0, y0, x1, y1, a);
}
