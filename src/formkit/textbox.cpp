/* The multi-line text box: line table with word wrap, drawing, cursor and
   selection, keys, clipboard and the special-character menu. */

#include "formkit/textbox.h"

#include "formkit/uiutil.h"

#include <cstdlib>
#include <cstring>

TextBoxState* CURRENT_TEXT_BOX = nullptr;

static const int LINE_STEP = 14;

#define ONCE_RGB(name, r, g, b)                      \
    static int name(void)                            \
    {                                                \
        static int value = Nearest_RGB_Color(r, g, b); \
        return value;                                \
    }

ONCE_RGB(_Selection_Colour, 153, 180, 209)
ONCE_RGB(_Cursor_Colour, 0, 0, 255)
ONCE_RGB(_Fill_Gauge_Colour, 255, 140, 140)
ONCE_RGB(_Scroll_Gauge_Colour, 88, 199, 143)

static KWVMenuEntry TEXT_MENU_ENTRIES[1] = {{"Sonderzeichen", 1, "_SPEC", Insert_Special_Character, nullptr}};
static KWVMenu TEXT_MENU = {13, 1, TEXT_MENU_ENTRIES};

TextBoxState* New_Text_Box_State(char* buffer, int capacity)
{
    TextBoxState* box = (TextBoxState*)calloc(1, sizeof(TextBoxState));
    if (!box)
        return nullptr;
    box->line_capacity = 50;
    box->line_table = (char**)calloc(50, sizeof(char*));
    if (!box->line_table) {
        free(box);
        return nullptr;
    }
    box->font = 0x1003;
    box->capacity = capacity;
    box->text = buffer;
    box->cursor = buffer;
    box->length = buffer ? (int)strlen(buffer) : 0;
    return box;
}

void Free_Text_Box_State(TextBoxState* box)
{
    if (!box)
        return;
    if (CURRENT_TEXT_BOX == box)
        CURRENT_TEXT_BOX = nullptr;
    free(box->line_table);
    free(box);
}

/* ---- Measuring ---- */

/* Width of n characters in the box's font; font 0 is 8 pixels a character. */
static int _Width(const TextBoxState* box, const char* text, int n)
{
    if (n <= 0)
        return 0;
    if (box->font == 0)
        return 8 * n - 3;
    Pop_RFont(box->font);
    int ext[4];
    int w = pxQTxX(text, n, ext);
    Push_RFont();
    return w;
}

int Measure_Text_Box_Text(const char* text, int n, int extent[4])
{
    int ext[4] = {0, 0, 0, 0};
    TextBoxState* box = CURRENT_TEXT_BOX;
    if (n > 0 && text) {
        if (box && box->font == 0) {
            ext[1] = 8 * n - 3;
        } else {
            if (box)
                Pop_RFont(box->font);
            pxQTxX(text, n, ext);
            if (box)
                Push_RFont();
        }
    }
    if (extent)
        memcpy(extent, ext, sizeof ext);
    return ext[1] - ext[0];
}

/* ---- Line table ---- */

static bool _Add_Line(TextBoxState* box, char* start)
{
    if (box->lines >= box->line_capacity) {
        int capacity = box->line_capacity * 4;
        char** table = (char**)realloc(box->line_table, (size_t)capacity * sizeof(char*));
        if (!table)
            return false;
        box->line_table = table;
        box->line_capacity = capacity;
    }
    box->line_table[box->lines++] = start;
    return true;
}

/* Breaks the text into lines: after a newline, or after the last blank
   before the point where the line grows wider than the box (at that
   character when there is no blank). The terminating zero starts a last,
   empty line. */
static void _Build_Lines(TextBoxState* box)
{
    box->lines = 0;
    if (!box->text)
        return;
    int max_width = box->x1 - box->x0 - 20;
    char* p = box->text;
    if (!_Add_Line(box, p))
        return;
    while (*p) {
        char* q = p;
        char* blank = nullptr;
        while (*q && *q != '\n') {
            if (q > p && _Width(box, p, (int)(q - p) + 1) > max_width)
                break;
            if (*q == ' ')
                blank = q;
            q++;
        }
        char* next;
        if (*q == '\n')
            next = q + 1;
        else if (*q == '\0')
            next = q;
        else
            next = blank ? blank + 1 : q;
        p = next;
        if (!_Add_Line(box, p))
            return;
    }
}

/* Index of the line holding pointer c: the last line whose start is not after it. */
static int _Line_Of(const TextBoxState* box, const char* c)
{
    int line = 0;
    for (int i = 0; i < box->lines; i++)
        if (box->line_table[i] <= c)
            line = i;
    return line;
}

static char* _Last_Char(TextBoxState* box) { return box->text + (box->length > 0 ? box->length - 1 : 0); }

/* Last cursor position of a line: before its newline, or before the start
   of the next line of a wrapped paragraph; never past the last character. */
static char* _Line_End(TextBoxState* box, int line)
{
    char* start = box->line_table[line];
    char* end = start;
    if (line + 1 < box->lines && box->line_table[line + 1] > start)
        end = box->line_table[line + 1] - 1;
    if (end > _Last_Char(box))
        end = _Last_Char(box);
    if (end < start)
        end = start;
    return end;
}

static bool _Has_Selection(const TextBoxState* box)
{
    return box->sel_start && box->sel_end && box->sel_start < box->sel_end;
}

static void _Clear_Selection(TextBoxState* box) { box->sel_start = box->sel_end = nullptr; }

/* ---- Drawing ---- */

void Draw_Text_Box(ViewItem* item, int x0, int y0, int x1, int y1)
{
    if (!item || !item->box)
        return;
    TextBoxState* box = item->box;
    box->x0 = x0;
    box->y0 = y0;
    box->x1 = x1;
    box->y1 = y1;
    int c0, c1, c2, c3, old;
    pxQVwp(&c0, &c1, &c2, &c3);
    pxQFgc(&old);
    int v0 = c0 > x0 + 1 ? c0 : x0 + 1, v1 = c1 > y0 + 1 ? c1 : y0 + 1;
    int v2 = c2 < x1 - 1 ? c2 : x1 - 1, v3 = c3 < y1 - 1 ? c3 : y1 - 1;
    pxView(v0, v1, v2, v3);
    pxFgc(item->aux2);
    pxRect(v0, v1, v2, v3);
    box->visible = (y1 - y0 - 22) / LINE_STEP;
    _Build_Lines(box);
    Pop_RFont(box->font);
    for (int i = box->first_visible; i <= box->first_visible + box->visible && i < box->lines; i++) {
        char* start = box->line_table[i];
        char* end = i + 1 < box->lines ? box->line_table[i + 1] : start + strlen(start);
        int len = (int)(end - start);
        if (len > 0 && start[len - 1] == '\n')
            len--;
        int base = y0 + 16 + LINE_STEP * (i - box->first_visible);
        if (_Has_Selection(box) && box->sel_start < start + len && box->sel_end > start) {
            char* a = box->sel_start > start ? box->sel_start : start;
            char* b = box->sel_end < start + len ? box->sel_end : start + len;
            pxFgc(_Selection_Colour());
            pxRect(x0 + 7 + _Width(box, start, (int)(a - start)), base - 10,
                   x0 + 7 + _Width(box, start, (int)(b - start)), base + 2);
        }
        pxFgc(item->colour);
        if (len > 0)
            pxText(x0 + 7, base, start, len);
    }
    Push_RFont();
    box->cursor_x = 0;
    pxFgc(old);
    pxView(c0, c1, c2, c3);
}

static void _Cursor_Line(int x, int y, int colour)
{
    pxFgc(colour);
    pxLine(x, y - 10, x, y + 4);
}

static void _Erase_Cursor(TextBoxState* box)
{
    if (box->cursor_x != 0)
        _Cursor_Line(box->cursor_x, box->cursor_y, box->background);
    box->cursor_x = 0;
}

void Draw_Text_Box_Cursor(TextBoxState* box)
{
    if (!box || box->lines <= 0)
        return;
    int old;
    pxQFgc(&old);
    _Erase_Cursor(box);
    int line = _Line_Of(box, box->cursor);
    if (line < box->first_visible || line > box->first_visible + box->visible) {
        pxFgc(old);
        return;
    }
    char* start = box->line_table[line];
    int x = box->cursor == start ? box->x0 + 7 : box->x0 + 9 + _Width(box, start, (int)(box->cursor - start));
    int y = box->y0 + 16 + LINE_STEP * (line - box->first_visible);
    _Cursor_Line(x, y, _Cursor_Colour());
    box->cursor_x = x;
    box->cursor_y = y;
    pxFgc(old);
}

void Draw_Text_Box_Gauges(TextBoxState* box)
{
    if (!box || box->capacity <= 0)
        return;
    int old;
    pxQFgc(&old);
    pxFgc(_Fill_Gauge_Colour());
    pxRect(box->x0 + 2, box->y1 - 3,
           box->x0 + 2 + (int)((double)box->length / box->capacity * (box->x1 - box->x0 - 7)), box->y1 - 2);
    if (box->lines > box->visible && box->lines > 1) {
        double span = box->y1 - box->y0 - 4;
        pxFgc(_Scroll_Gauge_Colour());
        pxRect(box->x1 - 3, box->y0 + 2 + (int)((double)box->first_visible / (box->lines - 1) * span), box->x1 - 2,
               box->y0 + 2 + (int)((double)(box->first_visible + box->visible + 1) / (box->lines - 1) * span));
    }
    pxFgc(old);
}

static void _Repaint(TextBoxState* box)
{
    if (box->item)
        Draw_Text_Box(box->item, box->x0, box->y0, box->x1, box->y1);
}

/* ---- Cursor ---- */

/* Nearest character boundary of a line to a pixel column (widths + 2). */
static char* _Nearest_In_Line(TextBoxState* box, int line, int column)
{
    char* start = box->line_table[line];
    char* end = _Line_End(box, line);
    char* best = start;
    int best_distance = column < 0 ? -column : column;
    for (char* c = start + 1; c <= end; c++) {
        int w = _Width(box, start, (int)(c - start)) + 2;
        int d = w > column ? w - column : column - w;
        if (d < best_distance) {
            best = c;
            best_distance = d;
        }
    }
    return best;
}

void Text_Box_Cursor_From_Mouse(TextBoxState* box)
{
    if (!box || !box->text)
        return;
    _Build_Lines(box);
    int line = (M_YPOS - box->y0 - 7) / LINE_STEP + box->first_visible;
    if (line < 0)
        line = 0;
    if (line > box->lines - 2) {
        box->cursor = _Last_Char(box);
        return;
    }
    box->cursor = _Nearest_In_Line(box, line, M_XPOS - box->x0 - 7);
}

void Text_Box_Scroll_To_Cursor(TextBoxState* box)
{
    if (!box)
        return;
    _Build_Lines(box);
    int line = _Line_Of(box, box->cursor);
    int first = box->first_visible;
    if (line < first)
        first = line;
    else if (line > first + box->visible)
        first = line - box->visible;
    if (first != box->first_visible) {
        box->first_visible = first;
        _Repaint(box);
    }
}

void Text_Box_Move_Cursor(int dx, int dy, TextBoxState* box)
{
    if (!box || !box->text)
        return;
    if (dx != 0) {
        char* c = box->cursor + dx;
        if (c < box->text)
            c = box->text;
        if (c > _Last_Char(box))
            c = _Last_Char(box);
        box->cursor = c;
    }
    if (dy == 0)
        return;
    _Build_Lines(box);
    int last_real = box->lines - 2;
    int line = _Line_Of(box, box->cursor);
    if ((dy < 0 && line == 0) || (dy > 0 && line >= last_real))
        return;
    int target = line + dy;
    if (target < 0)
        target = 0;
    if (target > last_real)
        target = last_real;
    char* start = box->line_table[line];
    int column = box->cursor == start ? 0 : _Width(box, start, (int)(box->cursor - start)) + 2;
    char* t = box->line_table[target];
    char* end = _Line_End(box, target);
    char* c = t;
    while (c < end && (c == t ? 0 : _Width(box, t, (int)(c - t)) + 2) < column)
        c++;
    box->cursor = c;
}

void Text_Box_Delete_Selection(TextBoxState* box)
{
    if (!box || !_Has_Selection(box))
        return;
    size_t old_length = strlen(box->text);
    size_t tail = strlen(box->sel_end);
    memmove(box->sel_start, box->sel_end, tail + 1);
    size_t new_length = strlen(box->text);
    memset(box->text + new_length, 0, old_length - new_length);
    box->cursor = box->sel_start;
    box->length = (int)new_length;
    _Clear_Selection(box);
}

/* ---- Keys ---- */

static void _Insert(TextBoxState* box, int c)
{
    if (_Has_Selection(box))
        Text_Box_Delete_Selection(box);
    if (box->length >= box->capacity)
        return;                        /* beyond the capacity: dropped */
    size_t tail = strlen(box->cursor);
    memmove(box->cursor + 1, box->cursor, tail + 1);
    *box->cursor = (char)(c == 13 ? '\n' : c);
    box->cursor++;
    box->length++;
    box->text[box->length] = '\0';
}

static void _Delete_At(TextBoxState* box, char* c)
{
    size_t tail = strlen(c + 1);
    memmove(c, c + 1, tail + 1);
    box->length--;
    box->text[box->length] = '\0';
}

static void _Copy_Selection(TextBoxState* box)
{
    if (!_Has_Selection(box))
        return;
    size_t n = (size_t)(box->sel_end - box->sel_start);
    char* copy = (char*)malloc(n + 1);
    if (!copy)
        return;
    memcpy(copy, box->sel_start, n);
    copy[n] = '\0';
    KWVSetClipboardText(copy);
    free(copy);
}

static void _Paste(TextBoxState* box)
{
    Text_Box_Delete_Selection(box);
    char* buffer = (char*)calloc(TEXT_BOX_PASTE_MAX, 1);
    if (!buffer)
        return;
    KWVGetClipboardText(buffer, TEXT_BOX_PASTE_MAX);
    for (int i = 0; i < TEXT_BOX_PASTE_MAX && buffer[i] && box->length < box->capacity; i++) {
        if (buffer[i] == '\n' && i > 0 && buffer[i - 1] == '\r')
            continue;                  /* a "\r\n" line end is one newline */
        _Insert(box, buffer[i] == '\r' ? '\n' : (unsigned char)buffer[i]);
    }
    free(buffer);
}

void Text_Box_Key(TextBoxState* box, int key)
{
    if (!box || !box->text)
        return;
    _Build_Lines(box);
    if ((key >= 32 && key <= 255) || key == 13) {
        _Insert(box, key);
        return;
    }
    switch (key) {
    case 8:
        if (_Has_Selection(box))
            Text_Box_Delete_Selection(box);
        else if (box->cursor > box->text) {
            box->cursor--;
            _Delete_At(box, box->cursor);
        }
        break;
    case 339:
        if (_Has_Selection(box))
            Text_Box_Delete_Selection(box);
        else if (box->cursor[0] && box->cursor[1])
            _Delete_At(box, box->cursor);
        break;
    case 1:
        box->sel_start = box->text;
        box->sel_end = _Last_Char(box);
        box->cursor = box->sel_end;
        break;
    case 3:
        _Copy_Selection(box);
        break;
    case 24:
        _Copy_Selection(box);
        Text_Box_Delete_Selection(box);
        break;
    case 22:
        _Paste(box);
        break;
    case 328:
        Text_Box_Move_Cursor(0, -1, box);
        break;
    case 336:
        Text_Box_Move_Cursor(0, 1, box);
        break;
    case 329:
        Text_Box_Move_Cursor(0, -box->visible, box);
        break;
    case 337:
        Text_Box_Move_Cursor(0, box->visible, box);
        break;
    case 331:
        Text_Box_Move_Cursor(-1, 0, box);
        break;
    case 333:
        Text_Box_Move_Cursor(1, 0, box);
        break;
    case 327:
        _Clear_Selection(box);
        box->cursor = box->line_table[_Line_Of(box, box->cursor)];
        break;
    case 335: {
        _Clear_Selection(box);
        int line = _Line_Of(box, box->cursor);
        char* c = line + 1 < box->lines ? box->line_table[line + 1] - 1 : box->cursor;
        if (c < box->line_table[line])
            c = box->line_table[line];
        if (c > _Last_Char(box))
            c = _Last_Char(box);
        box->cursor = c;
        break;
    }
    case 375:
        _Clear_Selection(box);
        box->cursor = box->text;
        break;
    case 373:
        _Clear_Selection(box);
        box->cursor = _Last_Char(box);
        break;
    default:
        break;
    }
}

void Insert_Special_Character(void)
{
    int c = Get_UserSelected_SpecialCharacter();
    if (c < 0 || !CURRENT_TEXT_BOX)
        return;
    _Insert(CURRENT_TEXT_BOX, c);
}

/* ---- Editing ---- */

static bool _Inside_Box(const TextBoxState* box)
{
    return M_XPOS >= box->x0 && M_XPOS <= box->x1 && M_YPOS >= box->y0 && M_YPOS <= box->y1;
}

/* One line of scrolling: +1 down, -1 up, within the wheel's limits. */
static bool _Scroll_Line(TextBoxState* box, int step)
{
    if (step > 0 && box->first_visible + box->visible < box->lines - 2) {
        box->first_visible++;
        return true;
    }
    if (step < 0 && box->first_visible > 0) {
        box->first_visible--;
        return true;
    }
    return false;
}

/* Nothing more can come: the headless host reports the mouse gone. */
static bool _Input_Gone(int got) { return got == 0 && M_XPOS == -1 && M_YPOS == -1; }

int Edit_Text_Box(int view, ViewItem* item)
{
    ViewArea* a = Get_View_Area(view);
    if (!a || !item || !item->box)
        return 0;
    TextBoxState* box = item->box;
    int dx = 0, dy = 0, sx = 0, sy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    Inquire_Scrollable_Area_PS(a->host_area, &sx, &sy);
    int ax0 = a->x0 + dx, ay0 = a->y0 + dy, ax1 = a->x1 + dx, ay1 = a->y1 + dy;
    box->x0 = ax0 + item->x - sx;
    box->y0 = ay0 + item->y - sy;
    box->x1 = ax0 + item->x2 - sx;
    box->y1 = ay0 + item->y2 - sy;
    box->background = item->aux2;
    box->colour = item->colour;
    box->text = item->text;
    box->length = (int)strlen(box->text);
    box->item = item;

    int s0, s1, s2, s3;
    pxQVwp(&s0, &s1, &s2, &s3);
    int c0 = ax0 > box->x0 ? ax0 : box->x0, c1 = ay0 > box->y0 ? ay0 : box->y0;
    int c2 = ax1 < box->x1 ? ax1 : box->x1, c3 = ay1 < box->y1 ? ay1 : box->y1;
    pxView(c0, c1, c2, c3);
    CURRENT_TEXT_BOX = box;
    Pop_RFont(box->font);
    box->visible = (box->y1 - box->y0 - 22) / LINE_STEP;
    Text_Box_Cursor_From_Mouse(box);
    Draw_Text_Box_Cursor(box);
    Draw_Text_Box_Gauges(box);
    GetKWVMessage(1, nullptr);

    for (;;) {
        int got = GetKWVMessage(0x1400A, nullptr);
        if (M_SCROLL != 0) {
            int step = M_SCROLL < 0 ? 1 : -1;
            if (_Scroll_Line(box, step)) {
                Text_Box_Move_Cursor(0, step, box);
                _Repaint(box);
                Draw_Text_Box_Cursor(box);
            }
            M_SCROLL = 0;
        } else if (M_LEFT) {
            if (!_Inside_Box(box)) {
                /* A press beyond the view (the sheet's close box or one of
                   its buttons) is the sheet's: it ends the editing and is
                   handed on, so that one click does what it landed on. A
                   press inside the view is handed on by the view. */
                if (M_XPOS < ax0 || M_XPOS > ax1 || M_YPOS < ay0 || M_YPOS > ay1) {
                    KWVPutBackMousePress(M_XPOS, M_YPOS, 1);
                    M_LEFT = 0;
                }
                break;
            }
            _Erase_Cursor(box);
            Text_Box_Cursor_From_Mouse(box);
            Draw_Text_Box_Cursor(box);
            char* anchor = box->cursor;
            int px = M_XPOS, py = M_YPOS;
            bool dragging = false;
            KWVMessage rec;
            InitKWVMessage(&rec);
            rec.v[6] = 50;
            _Clear_Selection(box);
            while (M_LEFT) {
                GetKWVMessage(0x40000021, &rec);
                if (!M_LEFT)
                    break;
                if (!dragging && (abs(M_XPOS - px) >= 6 || abs(M_YPOS - py) >= 6))
                    dragging = true;
                if (!dragging)
                    continue;
                if (M_YPOS >= box->y1 && _Scroll_Line(box, 1))
                    KWVSleep(50);
                else if (M_YPOS <= box->y0 && _Scroll_Line(box, -1))
                    KWVSleep(50);
                Text_Box_Cursor_From_Mouse(box);
                box->sel_start = anchor < box->cursor ? anchor : box->cursor;
                box->sel_end = anchor < box->cursor ? box->cursor : anchor;
                _Repaint(box);
                Draw_Text_Box_Cursor(box);
            }
            if (!dragging || !_Has_Selection(box)) {
                _Clear_Selection(box);
                _Repaint(box);
                Draw_Text_Box_Cursor(box);
            }
        } else if (M_RIGHT) {
            while (M_RIGHT)
                Get_Mouse_Event();
            Menue_Manager(&TEXT_MENU);
            _Repaint(box);
            Text_Box_Scroll_To_Cursor(box);
            Draw_Text_Box_Cursor(box);
        } else if (hitkey() != -1) {
            int key = getkey();
            if (key == 27) {
                /* Esc closes the sheet, as it does everywhere else: the
                   editing ends and the key goes on to the sheet, whose
                   cancel keeps the text it was opened with */
                KWVPutBackKey(27);
                break;
            }
            Text_Box_Key(box, key);
            _Erase_Cursor(box);
            _Repaint(box);
            Text_Box_Scroll_To_Cursor(box);
            Draw_Text_Box_Cursor(box);
        } else if (_Input_Gone(got)) {
            break;
        }
        Draw_Text_Box_Gauges(box);
    }

    _Erase_Cursor(box);
    box->first_visible = 0;
    _Clear_Selection(box);
    _Repaint(box);
    Push_RFont();
    pxView(s0, s1, s2, s3);
    CURRENT_TEXT_BOX = nullptr;
    return 0;
}
