/* Event handling of view areas: the hover wait, clicks on items, short
   keys, in-place editing of fields with the host's editors, and the
   animated scroll to a rectangle. */

#include "formkit/views.h"

#include "formkit/textbox.h"
#include "formkit/uiutil.h"
#include "formkit/views_internal.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

static const int KEY_ESC = 27, KEY_ENTER = 13, KEY_F1 = 315;

/* Clipping rectangle saved over a bitmap-button press. */
static int SAVED_CLIP[4];

static bool _Enabled(const ViewItem* it) { return !it->enabled || *it->enabled != 0; }

static ViewArea* _Area(int view) { return Get_View_Area(view); }

/* The area's screen placement for one call: origin of content (0, 0). */
struct Placement {
    int dx, dy;                      /* sheet displacement */
    int sx, sy;                      /* scroll position */
    int ox, oy;                      /* screen position of content (0, 0) */
};

static Placement _Placement(ViewArea* a)
{
    Placement p;
    Inquire_Prop_Sheet_Displacement(&p.dx, &p.dy);
    Inquire_Scrollable_Area_PS(a->host_area, &p.sx, &p.sy);
    p.ox = a->x0 + p.dx - p.sx;
    p.oy = a->y0 + p.dy - p.sy;
    return p;
}

static void _Repaint(ViewArea* a)
{
    if (a->activity != 1)
        return;
    int dx, dy, sx, sy;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    Inquire_Scrollable_Area_PS(a->host_area, &sx, &sy);
    Paint_View_Area(sx, sy, a->x0 + dx, a->y0 + dy, a->x1 + dx, a->y1 + dy, a);
}

static void _Wait_Release(void)
{
    while (M_LEFT)
        Get_Mouse_Event();
}

static int _Width_In(const char* text, int font)
{
    return text ? Get_Text_Width_In_Font(text, font) : 0;
}

static int _Float_Width(const ViewItem* it)
{
    char shown[256];
    Format_Field_Number(shown, sizeof shown, it->text, it->dvalue ? *it->dvalue : 0.0, it->aux);
    return _Width_In(shown, it->font);
}

/* Hit width of an editable field. */
static int _Field_Width(const ViewItem* it)
{
    switch (it->kind) {
    case VIEW_FLOAT:
        return _Float_Width(it);
    case VIEW_TEXT:
        return it->y2 * (_Width_In("X", it->font) + 1);
    case VIEW_LIST:
        return it->aux + 18;
    default:
        return 0;
    }
}

static bool _Short_Keys_On(void)
{
    return USE_SHEET_BREAK_SHORT_KEY || USE_SHEET_OK_SHORT_KEY || USE_SHEET_HELP_SHORT_KEY ||
           USE_SHEET_JUMP_SHORT_KEY;
}

/* A waiting key that is one of the switched-on short keys. */
static bool _Short_Key_Waiting(void)
{
    if (!_Short_Keys_On())
        return false;
    int key = hitkey();
    return (key == KEY_ESC && USE_SHEET_BREAK_SHORT_KEY) || (key == KEY_ENTER && USE_SHEET_OK_SHORT_KEY) ||
           (key == KEY_F1 && USE_SHEET_HELP_SHORT_KEY);
}

/* ---- Bitmap buttons ---- */

static void _Draw_Button_Column(ViewArea* a, const ViewItem* it, const Placement& p, int column)
{
    int w = it->x2 - it->x, h = it->y2 - it->y;
    int x = p.ox + it->x, y = p.oy + it->y;
    int r, g, b;
    pxQCR(it->aux2, &r, &g, &b);
    int v0, v1, v2, v3;
    pxQVwp(&v0, &v1, &v2, &v3);
    pxView(a->x0 + p.dx, a->y0 + p.dy, a->x1 + p.dx, a->y1 + p.dy);
    pxDrawPartialTransparentDIB(it->text, column * w, it->aux, column * w + w - 1, it->aux + h - 1, x, y,
                                x + w - 1, y + h - 1, 201, -1, r, g, b);
    pxView(v0, v1, v2, v3);
}

static void _Press_Bitmap_Button(ViewArea* a, const ViewItem* it, const Placement& p)
{
    pxQVwp(&SAVED_CLIP[0], &SAVED_CLIP[1], &SAVED_CLIP[2], &SAVED_CLIP[3]);
    _Draw_Button_Column(a, it, p, 3);
    _Wait_Release();
    _Draw_Button_Column(a, it, p, 1);
    pxView(SAVED_CLIP[0], SAVED_CLIP[1], SAVED_CLIP[2], SAVED_CLIP[3]);
    if (it->value)
        *it->value = it->font;         /* stored even when released outside */
}

/* ---- Hover wait ---- */

static int _Hover_Mask(ViewArea* a)
{
    int mask = (_Short_Keys_On() || a->key_exit) ? 0x94022 : 0x84022;
    if (a->right_button_exit)
        mask |= 0x8;
    if (a->stop_flag)
        mask |= 0x40000000;
    return mask;
}

static bool _Inside(int x, int y, int x0, int y0, int x1, int y1)
{
    return x >= x0 && x <= x1 && y >= y0 && y <= y1;
}

/* The conditions that end the hover wait at once. */
static bool _Hover_Ends(ViewArea* a, int w0, int w1, int w2, int w3)
{
    if (a->stop_flag && *a->stop_flag)
        return true;
    if (!_Inside(M_XPOS, M_YPOS, w0, w1, w2, w3))
        return true;
    if (M_LEFT || M_SCROLL || getkeymask() == 1)
        return true;
    if (a->key_exit && hitkey() != -1)
        return true;
    if (a->right_button_exit && M_RIGHT)
        return true;
    return _Short_Key_Waiting();
}

static void _Track_View_Hover(ViewArea* a)
{
    KWVMessage rec;
    InitKWVMessage(&rec);
    if (a->stop_flag)
        rec.v[6] = 100;
    int mask = _Hover_Mask(a);
    Placement p = _Placement(a);
    int w0 = a->x0 + p.dx, w1 = a->y0 + p.dy, w2 = a->x1 + p.dx, w3 = a->y1 + p.dy;
    if (a->hover_rect) {
        w0 = p.ox + a->hover_x0;
        w1 = p.oy + a->hover_y0;
        w2 = p.ox + a->hover_x1;
        w3 = p.oy + a->hover_y1;
    }
    /* Entered with the pointer already gone (one wait before this one met
       its move out), it ends at once: the next event, a press on the
       toolbar say, belongs to the sheet, not to a click on nothing here. */
    if (_Hover_Ends(a, w0, w1, w2, w3))
        return;
    for (;;) {
        if (a->stop_flag && *a->stop_flag)
            return;
        GetKWVMessage(mask, &rec);
        if (_Hover_Ends(a, w0, w1, w2, w3))
            return;
        const ViewItem* over = nullptr;
        for (const ViewItem* it = a->first; it; it = it->next) {
            bool candidate = (it->kind == VIEW_BITMAP_BUTTON && _Enabled(it)) ||
                             (it->kind == VIEW_BUTTON_AREA && (it->aux || it->text));
            if (candidate && _Inside(M_XPOS, M_YPOS, p.ox + it->x, p.oy + it->y, p.ox + it->x2, p.oy + it->y2)) {
                over = it;
                break;
            }
        }
        if (!over)
            continue;
        int cursor = over->kind == VIEW_BITMAP_BUTTON ? over->colour : over->aux;
        const char* tip = over->kind == VIEW_BITMAP_BUTTON ? over->text2 : over->text;
        if (over->kind == VIEW_BITMAP_BUTTON)
            _Draw_Button_Column(a, over, p, 2);
        if (cursor)
            setMouseCursor(cursor);
        if (tip)
            Show_View_Tooltip(tip, 1);
        int x0 = p.ox + over->x, y0 = p.oy + over->y, x1 = p.ox + over->x2, y1 = p.oy + over->y2;
        for (;;) {
            if (a->stop_flag && *a->stop_flag)
                break;
            GetKWVMessage(mask, &rec);
            if (_Hover_Ends(a, w0, w1, w2, w3) || !_Inside(M_XPOS, M_YPOS, x0, y0, x1, y1))
                break;
        }
        if (tip)
            Show_View_Tooltip(nullptr, 0);
        if (over->kind == VIEW_BITMAP_BUTTON)
            _Draw_Button_Column(a, over, p, 1);
        if (cursor)
            setMouseCursor(0);
        if (_Hover_Ends(a, w0, w1, w2, w3))
            return;
    }
}

void Wait_View_Idle(int view)
{
    if (ViewArea* a = _Area(view))
        _Track_View_Hover(a);
}

/* ---- Scrolling ---- */

/* Stores a scroll position and applies it as the layout does. */
static void _Scroll_To(ViewArea* a, int sx, int sy)
{
    a->scroll_x = sx;
    a->scroll_y = sy;
    View_Apply_Scroll(a);
}

/* Brings a field into view during the walk through the fields. */
static void _Scroll_Field_Into_View(ViewArea* a, const ViewItem* it)
{
    Placement p = _Placement(a);
    int w;
    if (it->kind == VIEW_FLOAT)
        w = ((_Float_Width(it) + 1) & ~1) + 2;
    else if (it->kind == VIEW_DROP_DOWN)
        w = it->x2 + 20;
    else
        w = _Field_Width(it);
    int sx = p.sx, sy = p.sy;
    if (it->x - sx < 9)
        sx = it->x - 9;
    if (it->y - sy < 13)
        sy = it->y - 13;
    int screen_x0 = a->x0 + p.dx, screen_y0 = a->y0 + p.dy;
    int screen_x1 = a->x1 + p.dx, screen_y1 = a->y1 + p.dy;
    if (screen_x0 + it->x - sx + w + 5 >= screen_x1)
        sx = it->x + screen_x0 + 6 + w - screen_x1;
    if (screen_y0 + it->y - sy + 4 >= screen_y1)
        sy = it->y + screen_y0 + 5 - screen_y1;
    if (sx < 0)
        sx = 0;
    if (sy < 0)
        sy = 0;
    if (sx != p.sx || sy != p.sy)
        _Scroll_To(a, sx, sy);
}

/* ---- In-place editing ---- */

static bool _Is_Field(const ViewItem* it)
{
    return it->kind == VIEW_FLOAT || it->kind == VIEW_TEXT || it->kind == VIEW_LIST || it->kind == VIEW_DROP_DOWN;
}

/* The name of a number field for a message: the symbol with its
   subscript in front of it on its line ("t_p"), else the nearest caption
   in front of it, else "dieses Feld". */
static void _Field_Name(const ViewArea* a, const ViewItem* field, char* name, size_t size)
{
    const ViewItem* near[2] = {nullptr, nullptr};      /* the nearest two captions in front */
    for (const ViewItem* c = a->first; c; c = c->next) {
        if (c->kind != VIEW_CAPTION || !c->text || !c->text[0] || c->x >= field->x || c->x < field->x - 400 ||
            c->y < field->y - 3 || c->y > field->y + 3)
            continue;
        if (!near[0] || c->x > near[0]->x) {
            near[1] = near[0];
            near[0] = c;
        } else if (!near[1] || c->x > near[1]->x) {
            near[1] = c;
        }
    }
    if (!near[0]) {
        snprintf(name, size, "dieses Feld");
        return;
    }
    /* a subscript stands 2 px lower than its symbol, close behind it */
    const ViewItem* index = near[0];
    const ViewItem* symbol = near[1];
    if (symbol && index->y == symbol->y + 2 && index->x - symbol->x <= 30)
        snprintf(name, size, "%s_%s", symbol->text, index->text);
    else
        snprintf(name, size, "%s", near[0]->text);
    /* a label's colon is no part of the name */
    size_t n = strlen(name);
    if (n > 1 && name[n - 1] == ':')
        name[n - 1] = '\0';
}

void Name_View_Field(int view, const ViewItem* field, char* name, size_t size)
{
    const ViewArea* a = Get_View_Area(view);
    if (!name || size == 0)
        return;
    if (!a || !field)
        snprintf(name, size, "dieses Feld");
    else
        _Field_Name(a, field, name, size);
}

/* A field that takes no negative values sets one typed there to 0: the
   box says so, so that no 0 stands in a dimension without the user
   knowing. */
static void _Say_Negative_Refused(ViewArea* a, const ViewItem* field, double typed)
{
    char name[80], line[200];
    _Field_Name(a, field, name, sizeof name);
    snprintf(line, sizeof line, "Für %s ist kein negativer Wert zulässig: %g wurde durch 0 ersetzt.", name, typed);
    if (a->chain_through_caller) {
        /* said on the page built from the value, not over the old one */
        snprintf(a->pending_box, sizeof a->pending_box, "%s", line);
        return;
    }
    Init_Message();
    Fill_Message(line);
    Draw_Message();
}

/* Edits one field; returns the editor's result (non-0: go on to the next). */
static int _Edit_Field(ViewArea* a, ViewItem* it)
{
    Placement p = _Placement(a);
    int x = p.ox + it->x, y = p.oy + it->y;
    int r = 0;
    switch (it->kind) {
    case VIEW_DROP_DOWN:
        r = Select_From_Image_Popup(a->y0 + p.dy, a->y1 + p.dy, x, y, it);
        if (it->change_int && it->value)
            it->change_int(*it->value);
        break;
    case VIEW_LIST:
        r = Select_From_List_Popup(x, y, it);
        if (it->change_int && it->value)
            it->change_int(*it->value);
        break;
    case VIEW_FLOAT: {
        Set_Short_Edit_Float_Limit(View_Float_Limit(it), it->unit);
        r = Short_Edit_Float(x - 8, y - 14, it->text, it->dvalue);
        const double typed = it->dvalue ? *it->dvalue : 0.0;
        if (it->change_float)
            it->change_float(it->dvalue);
        if (it->dvalue && typed < 0.0 && *it->dvalue == 0.0)
            _Say_Negative_Refused(a, it, typed);
        break;
    }
    case VIEW_TEXT: {
        /* the edit copy holds the whole buffer, so every field can be edited */
        int length = it->aux;
        char* copy = (char*)calloc((size_t)length + 1, 1);
        if (!copy)
            Abort_Out_Of_Memory();
        memcpy(copy, it->text, (size_t)length);
        copy[length] = '\0';
        if (it->y2 < length)
            Set_Short_Edit_Text_Scrollmode(length);
        Set_Short_Edit_Text_Check(it->check_text);
        r = Short_Edit_Text(x - 8, y - 14, copy, it->y2, 0);
        copy[length] = '\0';
        strcpy(it->text, copy);
        free(copy);
        break;
    }
    default:
        break;
    }
    M_XPOS = x;
    M_YPOS = y - 8;
    return r;
}

/* What a field edits: its number, text or choice; the same after the page
   was built anew. */
static const void* _Field_Value(const ViewItem* it)
{
    if (it->kind == VIEW_FLOAT)
        return it->dvalue;
    if (it->kind == VIEW_TEXT)
        return it->text;
    return it->value;
}

static int _In_Place_Edit(ViewArea* a, ViewItem* it)
{
    _Wait_Release();
    while (hitkey() != -1)
        getkey();
    int r = _Edit_Field(a, it);
    _Repaint(a);
    if (r == 0)
        return 1;
    if (a->chain_through_caller) {
        /* the caller takes the value, computes and builds the page; the
           next editor opens there (Resume_View_Edit) */
        a->resume_after = _Field_Value(it);
        a->resume_x = it->x;
        a->resume_y = it->y;
        return 1;
    }
    for (ViewItem* next = it->next; next; next = next->next) {
        if (!_Is_Field(next) || !_Enabled(next))
            continue;
        _Scroll_Field_Into_View(a, next);
        _Repaint(a);
        r = _Edit_Field(a, next);
        if (r == 0)
            break;
    }
    _Repaint(a);
    return 1;
}

void Repaint_View_Area(int view)
{
    if (ViewArea* a = _Area(view))
        _Repaint(a);
}

void Set_View_Chain_Through_Caller(int view, int on)
{
    ViewArea* a = _Area(view);
    if (!a)
        return;
    a->chain_through_caller = on != 0;
    a->resume_after = nullptr;
    a->pending_box[0] = '\0';
}

int Resume_View_Edit(int view)
{
    ViewArea* a = _Area(view);
    if (!a)
        return 0;
    if (a->pending_box[0]) {
        /* the box stands over the page of the value it speaks of: the
           caller built it, it is painted before the box opens */
        _Repaint(a);
        char line[sizeof a->pending_box];
        memcpy(line, a->pending_box, sizeof line);
        a->pending_box[0] = '\0';
        Init_Message();
        Fill_Message(line);
        Draw_Message();
    }
    const void* after = a->resume_after;
    a->resume_after = nullptr;
    if (!after)
        return 0;
    /* the field of the same value, or (a row of a table, whose fields are
       made anew with the page) the field at the same place */
    ViewItem* it = a->first;
    while (it && !(_Is_Field(it) && _Field_Value(it) == after))
        it = it->next;
    for (ViewItem* at = a->first; !it && at; at = at->next)
        if (_Is_Field(at) && at->x == a->resume_x && at->y == a->resume_y)
            it = at;
    if (!it)
        return 0;                      /* the field is gone from the new page: the chain ends */
    for (ViewItem* next = it->next; next; next = next->next) {
        if (!_Is_Field(next) || !_Enabled(next))
            continue;
        _Scroll_Field_Into_View(a, next);
        _Repaint(a);
        const int r = _Edit_Field(a, next);
        _Repaint(a);
        if (r != 0) {
            a->resume_after = _Field_Value(next);
            a->resume_x = next->x;
            a->resume_y = next->y;
        }
        return 1;
    }
    return 0;
}

/* ---- The call ---- */

static int _Short_Keys(ViewArea* a)
{
    if (!_Short_Keys_On())
        return 0;
    int key = hitkey();
    if (key == -1)
        return 0;
    int* target = nullptr;
    int value = 0;
    if (key == KEY_ESC && USE_SHEET_BREAK_SHORT_KEY) {
        target = a->break_target;
        value = a->break_value;
    } else if (key == KEY_ENTER && USE_SHEET_OK_SHORT_KEY) {
        target = a->ok_target;
        value = a->ok_value;
    } else if (key == KEY_F1 && USE_SHEET_HELP_SHORT_KEY) {
        target = a->help_target;
        value = a->help_value;
    } else {
        return 0;
    }
    if (!target)
        return 0;                      /* the key stays for the host */
    *target = value;
    getkey();
    return 1;
}

static unsigned long VIEW_EVENTS_TAKEN = 0;

unsigned long View_Events_Taken(void)
{
    return VIEW_EVENTS_TAKEN;
}

static int _Handle_View_Events(int view);

int Handle_View_Events(int view)
{
    const int taken = _Handle_View_Events(view);
    if (taken)
        VIEW_EVENTS_TAKEN++;
    return taken;
}

static int _Handle_View_Events(int view)
{
    ViewArea* a = _Area(view);
    if (!a)
        return 0;
    if (!M_LEFT)
        _Track_View_Hover(a);
    if (getkeymask() == 1)
        return 0;
    if (!M_LEFT)
        return _Short_Keys(a);

    Placement p = _Placement(a);
    int mx = M_XPOS, my = M_YPOS;
    int screen_bottom = a->y1 + p.dy;
    bool link_reset = false;
    for (ViewItem* it = a->first; it; it = it->next)
        if (it->kind == VIEW_LINK_CAPTION && it->target && *it->target != 0) {
            *it->target = 0;
            link_reset = true;
        }

    for (ViewItem* it = a->first; it; it = it->next) {
        int x = p.ox + it->x, y = p.oy + it->y;
        int x2 = p.ox + it->x2, y2 = p.oy + it->y2;
        switch (it->kind) {
        case VIEW_CHECK_BOX:
        case VIEW_OPTION_BUTTON: {
            if (!_Enabled(it))
                break;
            int w = _Width_In(it->text, it->font);
            if (w == 0)
                w = -9;
            if (!(_Inside(mx, my, x - 20, y - 10, x + w, y + 2)))
                break;
            int value = 0;
            if (it->value) {
                if (it->kind == VIEW_CHECK_BOX)
                    *it->value = *it->value == 0 ? 1 : 0;
                else
                    *it->value = it->aux;
                value = *it->value;
            }
            if (it->change_int)
                it->change_int(value);
            _Repaint(a);
            _Wait_Release();
            return 1;
        }
        case VIEW_LINK_CAPTION: {
            int w = _Width_In(it->text, it->font);
            if (!_Inside(mx, my, x - 2, y - 9, x + w + 2, y + 2))
                break;
            if (it->target)
                *it->target = it->click_value;
            _Repaint(a);
            _Wait_Release();
            return 1;
        }
        case VIEW_FLOAT:
        case VIEW_TEXT:
        case VIEW_LIST: {
            if (!_Enabled(it))
                break;
            int w = _Field_Width(it);
            if (!_Inside(mx, my, x - 6, y - 13, x + w + 6, y + 5))
                break;
            if (it->y - p.sy <= 11 || y + 2 >= screen_bottom)
                break;
            return _In_Place_Edit(a, it);
        }
        case VIEW_DROP_DOWN:
            if (!_Enabled(it) || !_Inside(mx, my, x, y, x + it->x2 + 20, y + it->y2 + 5))
                break;
            return _In_Place_Edit(a, it);
        case VIEW_BUTTON_AREA:
            if (!_Inside(mx, my, x, y, x2, y2))
                break;
            if (it->target)
                *it->target = it->click_value;
            _Repaint(a);
            _Wait_Release();
            return 1;
        case VIEW_BITMAP_BUTTON:
            if (!_Enabled(it) || !_Inside(mx, my, x, y, x2, y2))
                break;
            _Press_Bitmap_Button(a, it, p);
            _Repaint(a);
            _Wait_Release();
            return 1;
        case VIEW_TEXT_BOX:
            if (!_Inside(mx, my, x, y, x2, y2))
                break;
            Edit_Text_Box(view, it);
            /* The click that ended the editing is meant for what it landed
               on: a button beside the box acts at once, not only on a
               second click. */
            if (M_LEFT && _Inside(M_XPOS, M_YPOS, a->x0 + p.dx, a->y0 + p.dy, a->x1 + p.dx, a->y1 + p.dy))
                return _Handle_View_Events(view);
            return 0;
        default:
            break;
        }
    }
    _Wait_Release();
    if (link_reset) {
        _Repaint(a);
        return 1;
    }
    return 0;
}

void Scroll_View_to_Rectangle(int view, int x0, int y0, int x1, int y1)
{
    ViewArea* a = _Area(view);
    if (!a)
        return;
    int vw = a->x1 - a->x0, vh = a->y1 - a->y0;
    Inquire_Scrollable_Area_PS(a->host_area, &a->scroll_x, &a->scroll_y);
    int sx = a->scroll_x, sy = a->scroll_y;
    int right = x1 < a->content_width ? x1 : a->content_width;
    int bottom = y1 < a->content_height ? y1 : a->content_height;
    int tx = x0 > 0 ? x0 : 0, ty = y0 > 0 ? y0 : 0;
    bool straight = false;
    if (tx >= sx) {
        if (sx + vw >= right) {
            if (ty < sy) {
                if (right - tx < vw)
                    tx = right - vw;
                else
                    straight = true;
            } else {
                if (sy + vh >= bottom)
                    return;            /* already fully visible */
                if (right - tx < vw)
                    tx = right - vw;
            }
        } else if (right - tx < vw) {
            tx = right - vw;
        }
    }
    if (!straight && bottom - ty < vh && ty >= sy)
        ty = bottom - vh;
    int max_x = a->content_width - vw, max_y = a->content_height - vh;
    if (tx > max_x)
        tx = max_x;
    if (ty > max_y)
        ty = max_y;
    if (tx < 0)
        tx = 0;
    if (ty < 0)
        ty = 0;
    for (int k = 1; k <= 10; k++) {
        _Scroll_To(a, sx + k * (tx - sx) / 10, sy + k * (ty - sy) / 10);
        KWVSleep(30);
    }
}

int Measure_Text_Width(const char* text, int n)
{
    int ext[4] = {0, 0, 0, 0};
    pxQTxX(text, n, ext);
    return ext[1] - ext[0];
}
