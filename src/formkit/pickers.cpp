/* Factor pickers, the remarks dialog and the notices page. */
#include "formkit/pickers.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "formkit/dialog.h"
#include "formkit/form_internal.h"
#include "formkit/formelem.h"
#include "formkit/hover.h"
#include "formkit/sketch.h"
#include "formkit/textbox.h"
#include "formkit/uiutil.h"
#include "formkit/views.h"
#include "itools/tolm.h"
#include "kwvlib/kwvmem.h"
#include "kwvlib/strhelp.h"

static const char* const SOURCE = "formkit/pickers.cpp";

static const int REMARKS_CAPACITY = 5000;

static int _Half_Away(double v) { return (int)(v < 0 ? v - 0.5 : v + 0.5); }

/* ---- Factor pickers ---- */

static void _Set_Up_Entries(FactorEntry* entries, int n)
{
    for (int i = 0; i < n; i++) {
        FactorEntry* e = &entries[i];
        memset(e, 0, sizeof *e);
        snprintf(e->description, sizeof e->description, "Welcher Faktor ?");
        snprintf(e->symbol, sizeof e->symbol, "???");
        snprintf(e->value, sizeof e->value, "???");
        e->x = 68 * i;
        e->tag = 6;
        e->width = 63;
        e->gap = 5;
    }
}

static void _Reset_Values(FactorPicker* picker)
{
    picker->state[0] = picker->state[1] = 0;
    picker->state[2] = picker->state[3] = 1;
    picker->left = 0;
    picker->further[0] = picker->further[1] = 0;
    picker->count = 0;
    picker->line_end = -1;
}

/* The array grown or shrunk to n entries, set up; null when n <= 0 or no
   memory. */
static FactorEntry* _Resize_Entries(FactorEntry* entries, int n)
{
    if (n <= 0) {
        Free_Tracked(SOURCE, __LINE__, "null", entries);
        return nullptr;
    }
    FactorEntry* grown = (FactorEntry*)Realloc_Tracked(SOURCE, __LINE__, "null", entries,
                                                       sizeof(FactorEntry) * (size_t)n);
    if (!grown)
        Abort_Out_Of_Memory();
    _Set_Up_Entries(grown, n);
    return grown;
}

FactorEntry* Reset_Factor_Picker(FactorPicker* picker, int n)
{
    if (!picker)
        return nullptr;
    _Reset_Values(picker);
    picker->entries = _Resize_Entries(picker->entries, n);
    picker->capacity = picker->entries ? n : 0;
    return picker->entries;
}

FactorEntry* Init_Factor_Picker(FactorPicker* picker, int n, FactorEntry** entries)
{
    if (!picker || !entries)
        return nullptr;
    _Reset_Values(picker);
    *entries = _Resize_Entries(*entries, n);
    picker->entries = *entries;
    picker->capacity = *entries ? n : 0;
    return *entries;
}

void Clear_Factor_Picker(FactorPicker* picker)
{
    if (!picker)
        return;
    picker->count = 0;
    if (picker->entries)
        Free_Tracked(SOURCE, __LINE__, "null", picker->entries);
    picker->entries = nullptr;
    picker->capacity = 0;
}

int Get_Factor_Picker_Width(const FactorPicker* picker)
{
    if (!picker)
        return 0;
    int width = picker->left + 8;
    for (int i = 0; i < picker->count; i++)
        width += picker->entries[i].width + picker->entries[i].gap;
    return width;
}

FactorEntry* Add_Factor_Entry(FactorPicker* picker, const char* description, const char* symbol,
                              const char* index, const char* value, int tag, int width, int gap)
{
    if (!picker || !picker->entries || picker->count >= picker->capacity)
        return nullptr;
    FactorEntry* e = &picker->entries[picker->count];
    e->x = Get_Factor_Picker_Width(picker);
    snprintf(e->description, sizeof e->description, "%s", description ? description : "");
    snprintf(e->symbol, sizeof e->symbol, "%s", symbol ? symbol : "");
    snprintf(e->index, sizeof e->index, "%s", index ? index : "");
    snprintf(e->value, sizeof e->value, "%s", value ? value : "");
    e->tag = tag;
    e->width = width;
    e->gap = gap;
    picker->count++;
    return e;
}

/* Symbols above and values below the boxes of the entries. */
static void _Symbols_And_Values(int x, int y, int n, const FactorEntry* entries, int symbols_above,
                                bool values)
{
    Set_Form_Font(0x11000);
    Set_Form_Text_Colour(Form_Black());
    for (int i = 0; i < n; i++) {
        const FactorEntry& e = entries[i];
        int cx = x + e.x + _Half_Away(e.width / 2.0) - 4;
        if (e.index[0])
            Add_Indexed_Label_Aligned(cx, y - symbols_above, e.symbol, e.index, 2, 4, nullptr);
        else
            Add_Caption_Centred(cx, y - symbols_above, e.symbol, nullptr);
    }
    if (!values)
        return;
    Set_Form_Font(0x1000);
    Set_Form_Text_Colour(Nearest_RGB_Color(160, 160, 164));
    for (int i = 0; i < n; i++) {
        const FactorEntry& e = entries[i];
        Add_Caption_Centred(x + e.x + _Half_Away(e.width / 2.0) - 4, y - 15, e.value, nullptr);
    }
}

void Draw_Factor_Picker_Header(int x, int y, const FactorPicker* picker)
{
    if (!picker)
        return;
    int colour = Get_Form_Text_Colour(), font = Get_Form_Font();
    bool values = false;
    for (int i = 0; i < picker->count; i++)
        if (picker->entries[i].value[0])
            values = true;
    _Symbols_And_Values(x, y, picker->count, picker->entries, values ? 31 : 16, values);
    Set_Form_Text_Colour(colour);
    int end = x + Get_Factor_Picker_Width(picker);
    if (picker->line_end > 0 && picker->line_end > end)
        end = picker->line_end;
    Set_Sketch_Draw_Mode(1);
    Sketch_Line(x, y - 9, end, y - 9);
    Set_Form_Font(font);
}

void Draw_Factor_Header(int x, int y, int ignored, int n, const FactorEntry* entries)
{
    (void)ignored;
    if (!entries || n <= 0)
        return;
    _Symbols_And_Values(x, y, n, entries, 31, true);
    Set_Form_Font(0x1000);
    Set_Form_Text_Colour(Form_Black());
    const FactorEntry& last = entries[n - 1];
    Set_Sketch_Draw_Mode(1);
    Sketch_Line(x, y - 9, x + last.x + last.width + last.gap, y - 9);
}

void Draw_Factor_List(int x, int y, int n, const FactorEntry* entries)
{
    if (!entries)
        return;
    Set_Form_Text_Colour(Nearest_RGB_Color(128, 128, 128));
    Set_Form_Font(0x1000);
    int e = 50;
    for (int i = 0; i < n; i++) {
        if (!entries[i].description[0])
            continue;
        int w = 6 * (int)strlen(entries[i].index) + 8 * (int)strlen(entries[i].symbol) + 5;
        if (w > e)
            e = w;
    }
    int row = y;
    for (int i = 0; i < n; i++) {
        const FactorEntry& f = entries[i];
        if (!f.description[0])
            continue;                        /* no gap for an entry without a description */
        Add_Indexed_Label(x, row, f.symbol, f.index, nullptr);
        Add_Label(x + e, row, f.description, 1);
        row += 18;
    }
}

/* ---- Remarks ---- */

static char* REMARKS_BUFFER = nullptr;

void Draw_Remarks_Page(int view)
{
    if (REMARKS_BUFFER)
        Add_Text_Box_to_View(view, 10, 10, 430, 210, REMARKS_BUFFER, REMARKS_CAPACITY, Form_Black(),
                             Nearest_RGB_Color(255, 255, 255), 1, nullptr);
}

static void _Remarks_Page(int view, int row_table)
{
    (void)row_table;
    Draw_Remarks_Page(view);
}

int Edit_Remarks(char** text)
{
    if (!text)
        return 0;
    char* buffer = Copy_Text_Alloc(*text, REMARKS_CAPACITY);
    if (!buffer)
        return 0;
    static DialogDesc desc;
    static DialogPage page;
    Init_Dialog_Desc(&desc);
    Init_Dialog_Pages(1, &page);
    snprintf(page.label, sizeof page.label, "Vorbemerkung");
    page.build = _Remarks_Page;
    snprintf(desc.title, sizeof desc.title, "Vorbemerkung");
    desc.type = 0;
    desc.content_height = 220;
    desc.content_width = 440;
    char* outer = REMARKS_BUFFER;            /* a remarks dialog inside another */
    REMARKS_BUFFER = buffer;
    int result = Run_Dialog(&desc, &page);
    REMARKS_BUFFER = outer;
    if (result == 1) {
        char* copy = Copy_Text_Alloc(buffer, (int)strlen(buffer));
        if (copy) {
            free(*text);
            *text = copy;
        } else {
            result = 0;
        }
    }
    free(buffer);
    return result;
}

/* ---- Notices page ---- */

static int REACTIVATE = 0;
static int NOTICE_BUTTON_ON = 0;

static int _Centred_X(int width, int text_width) { return _Half_Away((width - text_width) / 2.0); }

void Draw_Notices_Page(int view, int switches[4], int width)
{
    Set_Form_Context(view);
    if (REACTIVATE == 1)
        for (int i = 0; i < 4; i++)
            switches[i] = 1;
    REACTIVATE = 0;
    Set_Form_Font(0x1000);
    int black = Form_Black(), green = Nearest_Color_Index(0, 95, 0);
    Set_Form_Text_Colour(black);
    int n = 0;
    for (int i = 0; i < 4; i++)
        if (switches[i] == 0)
            n++;
    char line[160];
    snprintf(line, sizeof line, "Von insgesamt %s möglichen Programmhinweisen %s", Get_Count_Word(4),
             n < 2 ? "ist" : "sind");
    Add_Label(_Centred_X(width, Get_Label_Width(line, 0x1000)), 50, line, 1);
    Set_Form_Text_Colour(green);
    const char* count = Get_Count_Word(n);
    Add_Shadow_Caption(_Centred_X(width, Get_Label_Width(count, 0x1000 | FONT_STYLE_SHADOW)), 75, count, nullptr);
    Set_Form_Text_Colour(black);
    Add_Label(_Centred_X(width, Get_Label_Width("deaktiviert.", 0x1000)), 100, "deaktiviert.", 1);

    char tip[64];
    snprintf(tip, sizeof tip, "%d %s wieder aktivieren", n, n < 2 ? "Hinweis" : "Hinweise");
    NOTICE_BUTTON_ON = n >= 1;
    Add_Bitmap_Button_to_View(view, _Half_Away((width - 212) / 2.0), 130, 212, 21, "but_hinweise_reaktivieren.bmp", 0,
                              Nearest_Color_Index(255, 251, 240), 18, tip, 1, &REACTIVATE, &NOTICE_BUTTON_ON);

    int x0 = _Half_Away((width - 365) / 2.0) - 3;
    Set_Form_Fill_Colour(Nearest_RGB_Color(240, 240, 240));
    Sketch_Fill_Box(x0, 202, x0 + 365, 262);
    Set_Form_Text_Colour(green);
    Set_Sketch_Draw_Mode(1);
    Sketch_Rectangle(x0, 202, x0 + 365, 262);
    Set_Form_Fill_Colour(Nearest_RGB_Color(255, 251, 240));
    const char* title = "Programmhinweise";
    Sketch_Fill_Box(x0 + 5, 210, x0 + 11 + Get_Label_Width(title, 0x1000), 193);
    Add_Shadow_Caption(x0 + 8, 205, title, nullptr);
    static const char* const LINES[4] = {
        "Programmhinweise machen den Anwender darauf aufmerksam, dass die",
        "aktuellen Einstellungen entweder den Anwendungsvoraussetzungen nicht",
        "entsprechen oder zu ungültigen bzw. außergewöhnlichen Ergebnissen",
        "führen.",
    };
    for (int i = 0; i < 4; i++)
        Add_Small_Caption(x0 + 8, 221 + 10 * i, LINES[i], nullptr);
    Set_Form_Text_Colour(black);
}
