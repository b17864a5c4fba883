/* Row tables: rows of one fixed-size record in a view area. */

#include "formkit/rowtable.h"

#include "formkit/views.h"
#include "formkit/views_internal.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

RowTable ROW_TABLES[MAX_ROW_TABLES];

static RowTable* _Table(int table)
{
    if (table < 0 || table >= MAX_ROW_TABLES || !ROW_TABLES[table].used)
        return nullptr;
    return &ROW_TABLES[table];
}

static TableRow* _New_Row(const RowTable* t, const void* data)
{
    TableRow* row = (TableRow*)calloc(1, sizeof(TableRow));
    if (!row)
        return nullptr;
    row->data = calloc(1, (size_t)(t->row_size > 0 ? t->row_size : 1));
    if (!row->data) {
        free(row);
        return nullptr;
    }
    if (data && t->row_size > 0)
        memcpy(row->data, data, (size_t)t->row_size);
    return row;
}

static void _Free_Row(TableRow* row)
{
    if (!row)
        return;
    free(row->data);
    free(row);
}

int Create_Row_Table(int view, int y, int x0, int x1, int row_height, int row_size, RowDrawFct draw)
{
    for (int i = 0; i < MAX_ROW_TABLES; i++) {
        RowTable* t = &ROW_TABLES[i];
        if (t->used)
            continue;
        memset(t, 0, sizeof *t);
        t->used = 1;
        t->view = view;
        t->y = y;
        t->x0 = x0;
        t->x1 = x1;
        t->row_height = row_height;
        t->row_size = row_size;
        t->draw = draw;
        return i;
    }
    return -1;
}

void Set_Row_Table_Action(int table, int action, int dx, int dy)
{
    RowTable* t = _Table(table);
    if (!t)
        return;
    switch (action) {
    case ROW_ACTION_DELETE:
        t->delete_on = 1, t->delete_dx = dx, t->delete_dy = dy;
        break;
    case ROW_ACTION_DUPLICATE:
        t->duplicate_on = 1, t->duplicate_dx = dx, t->duplicate_dy = dy;
        break;
    case ROW_ACTION_APPEND:
        t->append_on = 1, t->append_dx = dx, t->append_dy = dy;
        break;
    case ROW_ACTION_NUMBERS:
        t->numbers_on = 1, t->numbers_dx = dx, t->numbers_dy = dy;
        break;
    default:
        break;
    }
}

void Set_Table_Template_Row(int table, const void* data)
{
    RowTable* t = _Table(table);
    if (!t)
        return;
    if (t->template_row) {
        if (data && t->row_size > 0)
            memcpy(t->template_row->data, data, (size_t)t->row_size);
        return;
    }
    t->template_row = _New_Row(t, data);
}

/* Links a new row after prev (null: at the start). */
static void _Link_After(RowTable* t, TableRow* prev, TableRow* row)
{
    row->prev = prev;
    row->next = prev ? prev->next : t->first;
    if (row->next)
        row->next->prev = row;
    else
        t->last = row;
    if (prev)
        prev->next = row;
    else
        t->first = row;
    t->count++;
}

void Append_Table_Row(int table, const void* data)
{
    RowTable* t = _Table(table);
    if (!t)
        return;
    TableRow* row = _New_Row(t, data);
    if (row)
        _Link_After(t, t->last, row);
}

void Set_Row_Table_Max_Rows(int table, int n)
{
    if (RowTable* t = _Table(table))
        t->max_rows = n;
}

int Count_Table_Rows(int table)
{
    RowTable* t = _Table(table);
    return t ? t->count : 0;
}

void* First_Table_Row(int table)
{
    RowTable* t = _Table(table);
    if (!t)
        return nullptr;
    t->cursor = t->first;
    t->cursor_started = 1;
    return t->cursor ? t->cursor->data : nullptr;
}

void* Next_Table_Row(int table)
{
    RowTable* t = _Table(table);
    if (!t || !t->cursor)
        return nullptr;
    t->cursor = t->cursor->next;
    return t->cursor ? t->cursor->data : nullptr;
}

static void _Unlink(RowTable* t, TableRow* row)
{
    if (row->prev)
        row->prev->next = row->next;
    else
        t->first = row->next;
    if (row->next)
        row->next->prev = row->prev;
    else
        t->last = row->prev;
    if (t->cursor == row)
        t->cursor = nullptr;
    t->count--;
}

/* The fields drawn from rows leave the table's view before the rows are
   freed: no repaint, event or lookup of the view reaches a row that is
   gone (the page is drawn anew from the new rows). */
static void _Remove_Row_Items(const RowTable* t, const TableRow* only)
{
    if (t->row_size <= 0)
        return;
    std::vector<const void*> rows;
    for (const TableRow* row = t->first; row; row = row->next)
        if (!only || row == only)
            rows.push_back(row->data);
    Remove_View_Items_In(t->view, rows.data(), rows.size(), (size_t)t->row_size);
}

void Clear_Table_Rows(int table)
{
    RowTable* t = _Table(table);
    if (!t)
        return;
    _Remove_Row_Items(t, nullptr);
    TableRow* row = t->first;
    while (row) {
        TableRow* next = row->next;
        _Free_Row(row);
        row = next;
    }
    t->first = t->last = t->cursor = nullptr;
    t->count = 0;
}

void Free_Row_Table(int table)
{
    RowTable* t = _Table(table);
    if (!t)
        return;
    Clear_Table_Rows(table);
    _Free_Row(t->template_row);
    TableColumn* c = t->first_column;
    while (c) {
        TableColumn* next = c->next;
        free(c);
        c = next;
    }
    memset(t, 0, sizeof *t);
}

void Free_View_Row_Tables(int view)
{
    for (int i = 0; i < MAX_ROW_TABLES; i++)
        if (ROW_TABLES[i].used && ROW_TABLES[i].view == view)
            Free_Row_Table(i);
}

void Move_Row_Table(int table, int y, int x0)
{
    RowTable* t = _Table(table);
    if (!t)
        return;
    int dx = x0 - t->x0, dy = y - t->y;
    t->x0 = x0;
    t->x1 += dx;
    t->y = y;
    for (TableColumn* c = t->first_column; c; c = c->next) {
        c->x += dx;
        c->y += dy;
    }
}

void Add_Table_Column(int table, int x, int y, int value, int flags, const char* format, int offset)
{
    RowTable* t = _Table(table);
    if (!t)
        return;
    TableColumn* c = (TableColumn*)calloc(1, sizeof(TableColumn));
    if (!c)
        return;
    snprintf(c->format, sizeof c->format, "%s", format ? format : "%14.8f");
    c->x = x;
    c->y = y;
    c->value = value;
    c->flags = flags;
    c->offset = offset;
    if (t->last_column)
        t->last_column->next = c;
    else
        t->first_column = c;
    t->last_column = c;
}

int Table_Row_Number(int table, const void* data)
{
    RowTable* t = _Table(table);
    if (!t)
        return 0;
    int n = 1;
    for (TableRow* row = t->first; row; row = row->next, n++)
        if (row->data == data)
            return n;
    return 0;
}

/* ---- Built-in pictures, drawn once into ARGB blocks ---- */

static const unsigned int INK = 0xFF000000u, RED = 0xFFC00000u, GREY = 0xFFA0A0A0u, BLUE = 0xFF0050A0u,
                          NONE = 0x00000000u;

struct Picture {
    unsigned int pixels[35 * 16];
    KWVImage image;
};

static Picture DELETE_PICTURE, DUPLICATE_PICTURE, DUPLICATE_GREY_PICTURE, APPEND_PICTURE, COLUMN_PICTURE;

static void _Begin(Picture& p, int w, int h)
{
    for (unsigned int& px : p.pixels)
        px = NONE;
    p.image.width = w;
    p.image.height = h;
    p.image.pixels = p.pixels;
}

static void _Dot(Picture& p, int x, int y, unsigned int c)
{
    if (x >= 0 && y >= 0 && x < p.image.width && y < p.image.height)
        p.pixels[y * p.image.width + x] = c;
}

static void _Box(Picture& p, int x0, int y0, int x1, int y1, unsigned int c)
{
    for (int x = x0; x <= x1; x++) {
        _Dot(p, x, y0, c);
        _Dot(p, x, y1, c);
    }
    for (int y = y0; y <= y1; y++) {
        _Dot(p, x0, y, c);
        _Dot(p, x1, y, c);
    }
}

static void _Make_Pictures(void)
{
    static bool done = false;
    if (done)
        return;
    done = true;
    /* delete: a red cross */
    _Begin(DELETE_PICTURE, 14, 16);
    for (int i = 0; i < 10; i++) {
        _Dot(DELETE_PICTURE, 2 + i, 3 + i, RED);
        _Dot(DELETE_PICTURE, 3 + i, 3 + i, RED);
        _Dot(DELETE_PICTURE, 11 - i, 3 + i, RED);
        _Dot(DELETE_PICTURE, 12 - i, 3 + i, RED);
    }
    /* duplicate: two overlapping sheets, and its greyed form */
    Picture* dup[2] = {&DUPLICATE_PICTURE, &DUPLICATE_GREY_PICTURE};
    for (int k = 0; k < 2; k++) {
        unsigned int c = k == 0 ? INK : GREY;
        _Begin(*dup[k], 18, 16);
        _Box(*dup[k], 1, 1, 10, 11, c);
        _Box(*dup[k], 6, 4, 16, 14, c);
    }
    /* append: a sheet with a plus */
    _Begin(APPEND_PICTURE, 35, 16);
    _Box(APPEND_PICTURE, 1, 2, 33, 13, INK);
    for (int i = 0; i < 9; i++) {
        _Dot(APPEND_PICTURE, 13 + i, 7, BLUE);
        _Dot(APPEND_PICTURE, 13 + i, 8, BLUE);
        _Dot(APPEND_PICTURE, 17, 3 + i, BLUE);
        _Dot(APPEND_PICTURE, 18, 3 + i, BLUE);
    }
    /* column menu: a box with an arrow down */
    _Begin(COLUMN_PICTURE, 28, 16);
    _Box(COLUMN_PICTURE, 0, 0, 27, 15, INK);
    for (int row = 0; row < 5; row++)
        for (int x = 9 + row; x <= 18 - row; x++)
            _Dot(COLUMN_PICTURE, x, 5 + row, INK);
}

/* ---- Drawing ---- */

static int _Grey(int level)
{
    return Nearest_Color_Index(level, level, level);
}

void Draw_Row_Table(int table)
{
    RowTable* t = _Table(table);
    if (!t)
        return;
    _Make_Pictures();
    int view = t->view;
    int grey = _Grey(232);
    int k = 0;
    for (TableRow* row = t->first; row; row = row->next, k++) {
        int yk = t->y + k * t->row_height;
        Add_Frame_to_View(view, t->x0, k == 0 ? t->y - 6 : yk, t->x1, yk + t->row_height, grey);
        if (t->draw)
            t->draw(1, view, t->x0, yk, row->data);
        if (t->delete_on) {
            int bx = t->x0 + t->delete_dx, by = yk + t->delete_dy;
            Add_Memory_Bitmap_to_View(view, &DELETE_PICTURE.image, bx, by, bx + 14, by + 16, BLACK_CI);
            Add_Button_Area_to_View(view, bx, by, bx + 14, by + 16, k + 1, &t->row_to_delete);
            Set_View_Button_Style(view, 18);
            Set_View_Button_Text(view, "Zeile löschen", 0x41006, BLACK_CI, 0);
        }
        if (t->duplicate_on) {
            int bx = t->x0 + t->duplicate_dx, by = yk + t->duplicate_dy;
            if (t->max_rows > 0 && t->count >= t->max_rows) {
                Add_Memory_Bitmap_to_View(view, &DUPLICATE_GREY_PICTURE.image, bx, by, bx + 18, by + 16, BLACK_CI);
            } else {
                Add_Memory_Bitmap_to_View(view, &DUPLICATE_PICTURE.image, bx, by, bx + 18, by + 16, BLACK_CI);
                Add_Button_Area_to_View(view, bx, by, bx + 18, by + 16, k + 1, &t->row_to_duplicate);
                Set_View_Button_Style(view, 18);
                Set_View_Button_Text(view, "Zeile duplizieren", 0x41006, BLACK_CI, 0);
            }
        }
        if (t->numbers_on) {
            char number[16];
            snprintf(number, sizeof number, "%d:", k + 1);
            Add_Caption_to_View(view, t->x0 + t->numbers_dx, yk + t->numbers_dy, number, 0x1000, _Grey(130), 1);
        }
    }
    if (t->append_on && (t->max_rows <= 0 || t->count < t->max_rows)) {
        int yn = t->y + t->count * t->row_height;
        Add_Frame_to_View(view, t->x0, yn, t->x1, yn + t->row_height - 5, grey);
        int bx = t->x0 + t->append_dx, by = yn + t->append_dy;
        Add_Memory_Bitmap_to_View(view, &APPEND_PICTURE.image, bx, by, bx + 35, by + 16, BLACK_CI);
        Add_Button_Area_to_View(view, bx, by, bx + 35, by + 16, 1, &t->append_clicked);
        Set_View_Button_Style(view, 18);
        Set_View_Button_Text(view, "neue Zeile anfügen", 0x41006, BLACK_CI, 0);
    }
    int n = 1;
    for (TableColumn* c = t->first_column; c; c = c->next, n++) {
        Add_Memory_Bitmap_to_View(view, &COLUMN_PICTURE.image, c->x - 14, c->y - 8, c->x + 14, c->y + 8, BLACK_CI);
        Add_Button_Area_to_View(view, c->x - 14, c->y - 8, c->x + 14, c->y + 8, n, &t->clicked_column);
        Set_View_Button_Style(view, 18);
    }
}

/* ---- Column menu ---- */

static int MENU_TABLE = -1, MENU_COLUMN = 0;

static void _Sort_Ascending(void) { Sort_Table_Column(MENU_TABLE, MENU_COLUMN, 0); }
static void _Sort_Descending(void) { Sort_Table_Column(MENU_TABLE, MENU_COLUMN, 1); }
static void _Fill_Column(void) { Fill_Table_Column_Dialog(MENU_TABLE, MENU_COLUMN); }

static KWVMenuEntry SORT_ENTRIES[2] = {
    {"aufsteigend", 1, " ", _Sort_Ascending, nullptr},
    {"absteigend", 1, " ", _Sort_Descending, nullptr},
};
static KWVMenu SORT_MENU = {11, 2, SORT_ENTRIES};
static KWVMenuEntry COLUMN_ENTRIES[2] = {
    {"Spalte sortieren", 1, " ", nullptr, &SORT_MENU},
    {"Spalte belegen", 1, " ", _Fill_Column, nullptr},
};
static KWVMenu COLUMN_MENU = {16, 2, COLUMN_ENTRIES};

static TableColumn* _Column(RowTable* t, int column)
{
    int n = 1;
    for (TableColumn* c = t->first_column; c; c = c->next, n++)
        if (n == column)
            return c;
    return nullptr;
}

static TableRow* _Row(RowTable* t, int number)
{
    int n = 1;
    for (TableRow* row = t->first; row; row = row->next, n++)
        if (n == number)
            return row;
    return nullptr;
}

static double* _Cell(TableRow* row, const TableColumn* c)
{
    return (double*)((char*)row->data + c->offset);
}

static bool _Cell_Fits(const RowTable* t, const TableColumn* c)
{
    return c->offset >= 0 && c->offset + (int)sizeof(double) <= t->row_size;
}

void Sort_Table_Column(int table, int column, int descending)
{
    RowTable* t = _Table(table);
    if (!t)
        return;
    TableColumn* c = _Column(t, column);
    if (!c || !_Cell_Fits(t, c))
        return;
    void* swap = malloc((size_t)t->row_size);
    if (!swap)
        return;
    for (TableRow* a = t->first; a; a = a->next)
        for (TableRow* b = a->next; b; b = b->next) {
            double va = *_Cell(a, c), vb = *_Cell(b, c);
            if (descending ? va < vb : va > vb) {
                memcpy(swap, a->data, (size_t)t->row_size);
                memcpy(a->data, b->data, (size_t)t->row_size);
                memcpy(b->data, swap, (size_t)t->row_size);
            }
        }
    free(swap);
}

void Fill_Table_Column(int table, int column, int whole, int first, int last, double start, double increment)
{
    RowTable* t = _Table(table);
    if (!t)
        return;
    TableColumn* c = _Column(t, column);
    if (!c || !_Cell_Fits(t, c))
        return;
    int n = 1, k = 0;
    for (TableRow* row = t->first; row; row = row->next, n++) {
        if (!whole && (n < first || n > last))
            continue;
        *_Cell(row, c) = start + k * increment;
        k++;
    }
}

/* ---- Fill dialog "Tabellenspalte belegen" ---- */

static const int FILL_WIDTH = 326, FILL_HEIGHT = 238;
static const int FILL_OK = 1, FILL_CANCEL = 2, FILL_VIEW = 100;

static int FILL_PLACED = 0;
static int FILL_POS[2];
static int FILL_OPTION = 1;
static double FILL_FIRST = 1, FILL_LAST = 1000;
static int FILL_ROWS_ACTIVE = 0;

static void _Fill_Option_Changed(int value) { FILL_ROWS_ACTIVE = value == 2 ? 1 : 0; }

static void _Fill_First_Changed(double* value)
{
    (void)value;
    if (FILL_FIRST > FILL_LAST)
        FILL_LAST = FILL_FIRST;
}

static void _Fill_Last_Changed(double* value)
{
    (void)value;
    if (FILL_FIRST > FILL_LAST)
        FILL_FIRST = FILL_LAST;
}

/* Host fields sit with their top-left corner at (x, y); a view field's
   anchor is the left end of its base line. */
static int _Field_X(int x) { return x + 8; }
static int _Field_Y(int y) { return y + 14; }

void Fill_Table_Column_Dialog(int table, int column)
{
    RowTable* t = _Table(table);
    if (!t)
        return;
    TableColumn* c = _Column(t, column);
    if (!c)
        return;
    if (!FILL_PLACED) {
        FILL_POS[0] = (NPIXEL_X - FILL_WIDTH) / 2;
        FILL_POS[1] = (NPIXEL_Y - FILL_HEIGHT) / 2;
        FILL_PLACED = 1;
    }
    int x0 = FILL_POS[0], y0 = FILL_POS[1], x1 = x0 + FILL_WIDTH, y1 = y0 + FILL_HEIGHT;
    Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
    Define_Prop_Sheet(x0, y0, x1, y1, 1, 1, "Tabellenspalte belegen", 11, 1);
    Add_Single_Button_to_PS(x0 + 19, y0 + 210, 0, FILL_CANCEL, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(x0 + 152, y0 + 210, 0, 0, 0, "");
    Add_Single_Button_to_PS(x0 + 285, y0 + 210, 0, FILL_OK, nullptr, SYMBOLIC_OK_RASTER, 0);
    int vx0 = x0 + 4, vy0 = y0 + 30, vx1 = x1 - 4, vy1 = y0 + 200;
    int view = Create_View_Area(vx0, vy0, vx1, vy1, 0, 0);
    if (view < 0) {
        Undefine_Prop_Sheet();
        return;
    }
    Set_View_Frame(view, 0);
    Add_Escape_Area_to_PS(vx0, vy0, vx1, vy1, 1, FILL_VIEW);

    FILL_OPTION = 1;
    FILL_FIRST = 1;
    FILL_LAST = 1000;
    FILL_ROWS_ACTIVE = 0;
    double start = 1, increment = 0;
    static int ALWAYS = 1;
    int ox = x0 - vx0, oy = y0 - vy0;   /* sheet offsets to content coordinates */
    int black = Nearest_Color_Index(0, 0, 0);

    msStCu(x0 + 27, y0 + 218);
    int result = 0;
    for (;;) {
        Set_View_Activity(view, 0);
        Clear_View_Area(view);
        Add_Caption_to_View(view, ox + 21, oy + 60, "anwenden auf", 0x1000, black, 0);
        Add_Option_Button_to_View(view, ox + 128, oy + 61, "gesamte Spalte", 0x1000, black, 1, &FILL_OPTION, &ALWAYS);
        Set_View_Change_Callback(view, _Fill_Option_Changed);
        Add_Option_Button_to_View(view, ox + 128, oy + 78, "Zeilenausschnitt", 0x1000, black, 2, &FILL_OPTION, &ALWAYS);
        Set_View_Change_Callback(view, _Fill_Option_Changed);
        Add_Caption_to_View(view, ox + 21, oy + 104, "erste Zeile", 0x1000, black, 0);
        Add_Caption_to_View(view, ox + 168, oy + 104, "letzte Zeile", 0x1000, black, 0);
        Add_Float_to_View(view, ox + _Field_X(90), oy + _Field_Y(91), &FILL_FIRST, "%5.0f", 0, black, &FILL_ROWS_ACTIVE);
        Set_View_Change_Callback(view, _Fill_First_Changed);
        Add_Float_to_View(view, ox + _Field_X(237), oy + _Field_Y(91), &FILL_LAST, "%5.0f", 0, black, &FILL_ROWS_ACTIVE);
        Set_View_Change_Callback(view, _Fill_Last_Changed);
        Add_Caption_to_View(view, ox + 21, oy + 141, "Startwert", 0x1000, black, 0);
        Add_Caption_to_View(view, ox + 22, oy + 153, "(für erste Zeile)", 0x1002, black, 0);
        Add_Float_to_View(view, ox + _Field_X(197), oy + _Field_Y(133), &start, c->format, 0, black, &ALWAYS);
        Add_Caption_to_View(view, ox + 21, oy + 173, "Inkrement", 0x1000, black, 0);
        Add_Caption_to_View(view, ox + 22, oy + 185, "(Zuwachs für jede weitere Zeile)", 0x1002, black, 0);
        Add_Float_to_View(view, ox + _Field_X(197), oy + _Field_Y(165), &increment, c->format, 0, black, &ALWAYS);
        Set_View_Activity(view, 1);
        Layout_View_Area(view);
        int code = Edit_Prop_Sheet();
        if (code == FILL_OK || code == FILL_CANCEL) {
            result = code;
            break;
        }
        if (code == FILL_VIEW)
            Handle_View_Events(view);
    }
    FILL_POS[0] = x0;
    FILL_POS[1] = y0;
    Free_View_Area(view);
    Undefine_Prop_Sheet();
    if (result != FILL_OK)
        return;
    if (FILL_OPTION == 1)
        Fill_Table_Column(table, column, 1, 0, 0, start, increment);
    else
        Fill_Table_Column(table, column, 0, (int)FILL_FIRST, (int)FILL_LAST, start, increment);
}

/* ---- Events ---- */

static int _Pending_Action(RowTable* t)
{
    if (t->row_to_delete) {
        int n = t->row_to_delete;
        t->row_to_delete = 0;
        TableRow* row = t->delete_on ? _Row(t, n) : nullptr;
        if (row) {
            _Remove_Row_Items(t, row);
            _Unlink(t, row);
            _Free_Row(row);
            return 2;
        }
    }
    if (t->row_to_duplicate) {
        int n = t->row_to_duplicate;
        t->row_to_duplicate = 0;
        TableRow* row = t->duplicate_on ? _Row(t, n) : nullptr;
        if (row) {
            TableRow* copy = _New_Row(t, row->data);
            if (copy)
                _Link_After(t, row, copy);
            return 2;
        }
    }
    if (t->append_clicked) {
        t->append_clicked = 0;
        if (t->append_on) {
            /* without a template there is nothing to copy: the click is ignored */
            if (!t->template_row)
                return 1;
            TableRow* row = _New_Row(t, t->template_row->data);
            if (row)
                _Link_After(t, t->last, row);
            return 2;
        }
    }
    if (t->clicked_column) {
        int n = t->clicked_column;
        t->clicked_column = 0;
        TableColumn* c = _Column(t, n);
        if (c) {
            COLUMN_ENTRIES[0].enabled = (c->flags & COLUMN_SORTABLE) ? 1 : 0;
            COLUMN_ENTRIES[1].enabled = (c->flags & COLUMN_FILLABLE) ? 1 : 0;
            MENU_TABLE = (int)(t - ROW_TABLES);
            MENU_COLUMN = n;
            Menue_Manager(&COLUMN_MENU);
            MENU_TABLE = -1;
            MENU_COLUMN = 0;
            Layout_View_Area(t->view);
            return 1;
        }
    }
    return 0;
}

int Handle_Row_Table_Events(int table)
{
    RowTable* t = _Table(table);
    if (!t)
        return 0;
    if (!M_LEFT) {
        Wait_View_Idle(t->view);
        if (!M_LEFT)
            return 0;
    }
    for (;;) {
        int w = 0, h = 0, ox = 0, oy = 0, sx = 0, sy = 0;
        Get_View_Size(t->view, &w, &h);
        Get_View_Screen_Origin(t->view, &ox, &oy);
        Get_View_Scroll(t->view, &sx, &sy);
        int left = ox + t->x0 - sx, right = ox + t->x1 - sx;
        int top = oy + t->y - (t->first_column ? 25 : 0) - sy;
        int bottom = oy + t->y + (t->count + (t->append_on ? 1 : 0)) * t->row_height - sy;
        if (M_XPOS < left || M_XPOS > right || M_YPOS < top || M_YPOS > bottom)
            return 0;
        LAST_SHEET_EDIT_KEY = 0;
        if (Handle_View_Events(t->view) == 0) {
            while (M_LEFT)
                Get_Mouse_Event();
            return 1;
        }
        int pending = _Pending_Action(t);
        if (pending)
            return pending;
        if (LAST_SHEET_EDIT_KEY == 328) {
            M_YPOS -= t->row_height;
            M_LEFT = 1;
            if (M_YPOS <= oy + 9 && sy > 0) {
                int dy = -t->row_height;
                Scroll_View_By(t->view, nullptr, &dy);
                Layout_View_Area(t->view);
                M_YPOS -= dy;
            }
            continue;
        }
        if (LAST_SHEET_EDIT_KEY == 336) {
            M_YPOS += t->row_height;
            M_LEFT = 1;
            if (M_YPOS > oy + h - t->row_height + 10) {
                int dy = t->row_height;
                Scroll_View_By(t->view, nullptr, &dy);
                Layout_View_Area(t->view);
                M_YPOS -= dy;
            }
            continue;
        }
        return 1;
    }
}
