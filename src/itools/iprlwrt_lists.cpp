/* Message lists that collect short lines during a computation and print
   them afterwards, and the load-combination table with its factorisation
   texts. */
#include <cstdarg>
#include <cstring>

#include "itools/iprlplot.h"
#include "itools/iprlwrt.h"
#include "itools/markup.h"
#include "itools/tolm.h"
#include "platform/diduvudoder.h"
#include "platform/vodudiredu.h"
#include "stahl_ec3/textout.h"

/* ---- Message lists ---- */

static const int LIST_COUNT = 11;
static const int LIST_LINES = 100;
static const int LINE_SIZE = 300;       /* 299 characters and the zero */

// Text and blank lines share the lines array in order of arrival, so text_lines + blank_lines is
// the fill level and also the next free slot. The two are counted apart because the box height
// weighs them differently.
struct MessageList {
    int open;
    int mode;                           /* 1, 2 or 3 columns */
    int text_lines;
    int blank_lines;
    // Measured in characters; a box printed with a negative width takes 0.18 per character from
    // it.
    int widest;
    char lines[LIST_LINES][LINE_SIZE];
};

static MessageList LISTS[LIST_COUNT];
static int LISTS_CREATED = 0;
/* the tab positions of two- and three-column lists, one set for all */
static double LIST_TABS[3] = {0.0, 0.0, 0.0};

static MessageList* _List(int list)
{
    if (list < 0 || list >= LIST_COUNT)
        return nullptr;
    return &LISTS[list];
}

// Gives null for a number out of range as well as for a closed list, so callers need one test for
// both.
static MessageList* _Open_List(int list)
{
    MessageList* l = _List(list);
    return l != nullptr && l->open ? l : nullptr;
}

static int _Line_Count(const MessageList* l)
{
    return l->text_lines + l->blank_lines;
}

// Starts a list empty, and reopening one discards its lines. The mode is not set here per list:
// the column variants set it after this call.
void Open_Message_List(int list)
{
    // Runs on the first call whatever its list number, and puts all lists in a defined state with
    // one column.
    if (!LISTS_CREATED) {
        for (int i = 0; i < LIST_COUNT; i++) {
            LISTS[i].open = 0;
            LISTS[i].mode = 1;
        }
        LISTS_CREATED = 1;
    }
    MessageList* l = _List(list);
    if (l == nullptr)
        return;
    l->open = 1;
    l->text_lines = 0;
    l->blank_lines = 0;
    l->widest = 0;
    // Emptying each slot makes Get_Message_List_Line return an empty text for a slot not yet
    // filled, instead of a line from the previous use.
    for (int i = 0; i < LIST_LINES; i++)
        l->lines[i][0] = 0;
}

// The number is checked before LISTS is indexed directly. The mode must be set after
// Open_Message_List, because the very first opening resets the mode of all lists to 1.
void Open_Message_List_2(int list, double tab1, double tab2)
{
    if (_List(list) == nullptr)
        return;
    Open_Message_List(list);
    LISTS[list].mode = 2;
    // These positions are shared, so a list with columns has to be printed before another one is
    // opened with different tabs; otherwise it is laid out with the later positions.
    LIST_TABS[0] = tab1;
    LIST_TABS[1] = tab2;
}

void Open_Message_List_3(int list, double tab1, double tab2, double tab3)
{
    if (_List(list) == nullptr)
        return;
    Open_Message_List(list);
    LISTS[list].mode = 3;
    LIST_TABS[0] = tab1;
    LIST_TABS[1] = tab2;
    LIST_TABS[2] = tab3;
}

int Is_Message_List_Open(int list)
{
    return _Open_List(list) != nullptr;
}

/* Blank: empty, or its first characters (up to 99) are all blanks. */
static int _Is_Blank_Line(const char* line)
{
    for (int i = 0; i < 99 && line[i] != 0; i++)
        if (line[i] != ' ')
            return 0;
    return 1;
}

// Returns 1 when the line was stored, and 0 when the list is closed, out of range or already holds
// 100 lines. Blank lines use up slots like text does.
int Add_Message_List_Line(int list, const char* format, ...)
{
    MessageList* l = _Open_List(list);
    if (l == nullptr || _Line_Count(l) >= LIST_LINES)
        return 0;
    int index = _Line_Count(l);
    char* line = l->lines[index];
    va_list args;
    va_start(args, format);
    // Longer texts are cut to 299 characters. A null format is replaced by an empty one and so
    // ends up as a blank line.
    vsnprintf(line, LINE_SIZE, format != nullptr ? format : "", args);
    va_end(args);
    if (_Is_Blank_Line(line)) {
        l->blank_lines++;
        return 1;
    }
    l->text_lines++;
    int width = Visible_Width(line);
    double candidate = width;
    // The slot index decides the column, so only a line that closes a row can raise the width.
    // With two columns, index 0 gives 0 and index 1 gives the second tab plus its width; with
    // three columns, index 2 is the first that counts.
    if (l->mode == 2)
        candidate = index % 2 == 1 ? LIST_TABS[1] + width : 0;
    else if (l->mode == 3)
        candidate = index % 3 == 2 ? LIST_TABS[2] + width : 0;
    if (candidate > l->widest)
        l->widest = (int)candidate;
    return 1;
}

// The index is checked against the capacity, not against the number of lines. The result points
// into the list itself, so its text changes when the list is reopened or the slot is written
// again.
const char* Get_Message_List_Line(int list, int index)
{
    MessageList* l = _Open_List(list);
    if (l == nullptr || index < 0 || index >= LIST_LINES)
        return "?????";
    return l->lines[index];
}

// Works on closed lists too: printing closes a list but leaves the counters, so the count can
// still be read until the next opening.
int Message_List_Count(int list)
{
    MessageList* l = _List(list);
    return l != nullptr ? _Line_Count(l) : 0;
}

// Lowers the text counter and stops at 0: with 5 text lines, n = 2 leaves 3 and n = 9 leaves none.
// The characters stay in their slots until a later line overwrites them.
void Remove_Message_List_Lines(int list, int n)
{
    MessageList* l = _List(list);
    if (l == nullptr || n <= 0)
        return;
    l->text_lines = n < l->text_lines ? l->text_lines - n : 0;
}

// The mode doubles as the number of cells per row. A blank line becomes 0.19 of vertical space
// instead of a cell, the same amount _Print_Boxed allows for it in its height.
static void _Print_Tab_Rows(MessageList* l, FILE* stream)
{
    Begin_Tab_Row(l->mode, LIST_TABS);
    for (int i = 0; i < _Line_Count(l); i++) {
        if (_Is_Blank_Line(l->lines[i]))
            Add_Paragraph_Space(0.19);
        else
            Tab_Row_Cell(stream, "%s", l->lines[i]);
    }
    End_Tab_Rows(stream);
    // Back to one column, so that a later plain Open_Message_List does not inherit the tabs.
    l->mode = 1;
}

// A leading '+' marks a continuation of the line before. In styles 1 to 3 it is dropped and
// replaced by blanks as wide as the prefix: style 3 puts five characters, " >>> ", before a new
// line and five blanks before a continued one. Other styles print the line unchanged.
static void _Print_Block_Line(FILE* stream, int style, int index, const char* line)
{
    int continued = line[0] == '+';
    const char* rest = continued ? line + 1 : line;
    switch (style) {
    case 1:
        if (continued)
            Print_to_Stream(stream, "   %s\n", rest);
        else
            Print_to_Stream(stream, " ╬/o╬r %s\n", line);
        break;
    case 2:
        if (continued)
            Print_to_Stream(stream, "    %s\n", rest);
        else
            Print_to_Stream(stream, " %2d %s\n", index, line);
        break;
    case 3:
        if (continued)
            Print_to_Stream(stream, "     %s !\n", rest);
        else
            Print_to_Stream(stream, " >>> %s !\n", line);
        break;
    default:
        Print_to_Stream(stream, " %s\n", line);
        break;
    }
}

// Printing closes the list, so it can be printed once per filling and must be opened again before
// new lines are accepted. With a null stream it returns early and the list stays open.
void Print_Message_List_Lines(int list, int style, FILE* stream)
{
    MessageList* l = _Open_List(list);
    if (l == nullptr || stream == nullptr)
        return;
    if (l->mode == 2 || l->mode == 3) {
        _Print_Tab_Rows(l, stream);
    } else if (style == 4) {
        // Style 4 sends each line as a note of its own through Print_Note, which keeps 255
        // characters; lines that start with '+' are left out.
        for (int i = 0; i < _Line_Count(l); i++) {
            const char* line = l->lines[i];
            if (_Is_Blank_Line(line))
                Print_to_Stream(stream, " \n");
            else if (line[0] != '+')
                Print_Note(stream, "%s", line);
        }
    } else {
        // The lines must stand between this head and the closing #END_OF_TEXT, so both are written
        // even when the list holds no lines.
        Print_to_Stream(stream, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n");
        for (int i = 0; i < _Line_Count(l); i++) {
            if (_Is_Blank_Line(l->lines[i]))
                Print_to_Stream(stream, " \n");
            else
                _Print_Block_Line(stream, style, i, l->lines[i]);
        }
        Print_to_Stream(stream, "#END_OF_TEXT\n");
    }
    l->open = 0;
}

static void _Print_Boxed(FILE* stream, int list, double width, int notes)
{
    MessageList* l = _Open_List(list);
    if (l == nullptr || stream == nullptr)
        return;
    double f = notes ? 0.286 : 0.38;
    // Held as double so that the divisions below keep fractions: 4 lines in three columns count as
    // 1.33 rows, not 1.
    double n = l->text_lines, k = l->blank_lines;
    // Height is rows plus 0.8 of a row as margin, then the blank lines. Five text lines and one
    // blank line in one column give (5 + 0.8) * 0.38 + 0.38 = 2.584. This must be worked out
    // before the lines are printed, because printing tab rows resets the mode.
    double h;
    if (l->mode == 2)
        h = (n * 0.5 + 0.8) * f + k * 0.19;
    else if (l->mode == 3)
        h = (n / 3 + 0.8) * f + k * 0.19;
    else
        h = (n + 0.8) * f + k * 0.38;
    double w = width < 0 ? l->widest * 0.18 : width;

    PRL_reserveSpaceCM(stream, h + 0.5);
    // The position is stored before the frame and restored after it, so that the text is written
    // into the box and not below it.
    int slot = Store_Y_Position(stream);
    Begin_Graphic_Uniform(stream, 0, 0, w, h, 1, 0, nullptr);
    Draw_Graphic_Rectangle(0, 0, w, h);
    Print_to_Stream(stream, " -1\n");
    Restore_Y_Position(stream, slot);

    PRL_setYPositionCM(stream, 1, 0.19);
    float left = Get_Left_Margin();
    Set_Left_Margin(stream, left + 0.3f);
    // Notes use style 4, other boxes style 0, which prints the lines without a prefix. This call
    // also closes the list.
    Print_Message_List_Lines(list, notes ? 4 : 0, stream);
    Set_Left_Margin(stream, left);
}

// A negative width fits the box to the widest line: 20 characters give 3.6.
void Print_Message_List(FILE* stream, int list, double width)
{
    _Print_Boxed(stream, list, width, 0);
}

void Print_Message_List_Notes(FILE* stream, int list, double width)
{
    _Print_Boxed(stream, list, width, 1);
}

/* ---- Load-combination table ---- */

static const int NAME_SLOT = 30;         /* 29 characters kept */
static const int TEXT_SLOT_LIMIT = 75;   /* 74 characters kept */

// One block of COMBINATION_TEXT_COUNT rows, each COMBINATION_TEXT_SLOT bytes long. It outlives the
// printing and is replaced by the next call of Print_Load_Combination_Table.
static char* COMBINATION_TEXTS = nullptr;
static int COMBINATION_TEXT_COUNT = 0;
static int COMBINATION_TEXT_SLOT = 0;

// Overwrites the pointers without looking at them, so the table may be uninitialised, but one that
// already owns arrays has to go through Free_Combination_Table first. Negative counts become 0.
void Init_Combination_Table(int case_count, int combination_count, CombinationTable* table)
{
    table->wide_header = 0;
    table->names_off = 1;
    table->situations_off = 0;
    table->case_count = case_count > 0 ? case_count : 0;
    table->combination_count = combination_count > 0 ? combination_count : 0;
    table->case_numbers = nullptr;
    table->combinations = nullptr;
    table->case_name = nullptr;
    table->situation_name = nullptr;
    int cases = table->case_count;
    if (cases > 0) {
        table->case_numbers = (int*)Realloc_Memory(nullptr, sizeof(int) * (size_t)cases, 0);
        for (int i = 0; i < cases; i++)
            table->case_numbers[i] = i + 1;
    }
    if (table->combination_count > 0) {
        table->combinations = (CombinationEntry*)Realloc_Memory(
            nullptr, sizeof(CombinationEntry) * (size_t)table->combination_count, 0);
        for (int k = 0; k < table->combination_count; k++) {
            CombinationEntry* e = &table->combinations[k];
            e->name = nullptr;
            e->situation = 0;
            e->a = nullptr;
            e->b = nullptr;
            if (cases > 0) {
                e->a = (double*)Realloc_Memory(nullptr, sizeof(double) * (size_t)cases, 0);
                e->b = (double*)Realloc_Memory(nullptr, sizeof(double) * (size_t)cases, 0);
                // With both factors at 1 a case appears in the factorisation text without any
                // factor; setting either one to 0 removes it from the text.
                for (int i = 0; i < cases; i++)
                    e->a[i] = e->b[i] = 1.0;
            }
        }
    }
}

void Free_Combination_Table(CombinationTable* table)
{
    // The factor arrays are reachable only through the combinations, so they must be released
    // before that array. Names are not released here and remain with whoever set them.
    for (int k = 0; k < table->combination_count && table->combinations != nullptr; k++) {
        Free_Memory(&table->combinations[k].a);
        Free_Memory(&table->combinations[k].b);
    }
    Free_Memory(&table->combinations);
    Free_Memory(&table->case_numbers);
    table->case_count = 0;
    table->combination_count = 0;
}

// Has texts once Print_Load_Combination_Table has run, even with a null stream. The pointer is
// valid until the next run, which frees the block.
const char* Get_Combination_Text(int index)
{
    if (index < 0 || index >= COMBINATION_TEXT_COUNT || COMBINATION_TEXTS == nullptr)
        return "???";
    return COMBINATION_TEXTS + (size_t)index * (size_t)COMBINATION_TEXT_SLOT;
}

static void _Append_Text(char* text, int size, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

// Appends at the current end and cuts at the buffer size: with 1000 of 1024 bytes used, 23 more
// characters fit. The text must already be terminated, since its length is measured on each call.
static void _Append_Text(char* text, int size, const char* format, ...)
{
    size_t used = strlen(text);
    if ((int)used >= size - 1)
        return;
    va_list args;
    va_start(args, format);
    vsnprintf(text + used, (size_t)size - used, format, args);
    va_end(args);
}

static void _Append_Factor(char* text, int size, double factor)
{
    char number[64];
    formatNumber(factor, 882, 20, 5, 2, number);
    _Append_Text(text, size, "%s╬/.╬r", number);
}

// A naming function takes precedence over the "Lf" number, even when it returns null; the case
// then adds an empty text.
static void _Append_Case(char* text, int size, const CombinationTable* table, int i)
{
    const char* name = table->case_name != nullptr ? table->case_name(i) : nullptr;
    if (table->case_name != nullptr)
        _Append_Text(text, size, "%s", name != nullptr ? name : "");
    else
        _Append_Text(text, size, "Lf%d", table->case_numbers[i]);
}

/* Groups of load cases with the same two factors: the factors that differ
   from 1, then the cases joined by "+", in brackets when the group holds
   more than one case behind a factor. */
static void _Factorisation_Text(const CombinationTable* table, const CombinationEntry* e,
                                char* text, int size)
{
    text[0] = 0;
    int cases = table->case_count;
    // One flag per case, read before it is first set, so the block has to start zeroed. The size
    // is at least 1, also for a table without cases.
    char* written = (char*)Realloc_Memory(nullptr, (size_t)(cases > 0 ? cases : 1), 1);
    int groups = 0;
    for (int i = 0; i < cases; i++) {
        // Skips cases already written with an earlier group, cases whose number is -1, and cases
        // where either factor is 0.
        if (written[i] || table->case_numbers[i] == -1 || e->a[i] == 0 || e->b[i] == 0)
            continue;
        int members = 0;
        for (int j = i; j < cases; j++)
            if (!written[j] && table->case_numbers[j] != -1 && e->a[j] == e->a[i]
                && e->b[j] == e->b[i])
                members++;
        if (groups > 0)
            _Append_Text(text, size, "+");
        int factor = 0;
        if (e->a[i] != 1.0) {
            _Append_Factor(text, size, e->a[i]);
            factor = 1;
        }
        if (e->b[i] != 1.0) {
            _Append_Factor(text, size, e->b[i]);
            factor = 1;
        }
        // Factors 1.35, 1.35 and 1.5 with second factors of 1 give 1.35 times (Lf1+Lf2) plus 1.5
        // times Lf3: the first group has two members behind a factor, the second only one. A group
        // with both factors at 1 needs no brackets.
        int bracket = members > 1 && factor;
        if (bracket)
            _Append_Text(text, size, "(");
        int first = 1;
        for (int j = i; j < cases; j++) {
            if (written[j] || table->case_numbers[j] == -1 || e->a[j] != e->a[i]
                || e->b[j] != e->b[i])
                continue;
            if (!first)
                _Append_Text(text, size, "+");
            _Append_Case(text, size, table, j);
            written[j] = 1;
            first = 0;
        }
        if (bracket)
            _Append_Text(text, size, ")");
        groups++;
    }
    Free_Memory(&written);
}

/* Texts in slots of a packed table column; cut to slot - 1 characters. */
static char* _Text_Slots(int rows, int slot)
{
    return (char*)Realloc_Memory(nullptr, (size_t)rows * (size_t)slot, 1);
}

static void _Set_Slot(char* slots, int slot, int row, const char* text)
{
    /* a text longer than its slot is cut there: the column is as wide as its slot */
    char* at = slots + (size_t)row * (size_t)slot;
    if (snprintf(at, (size_t)slot, "%s", text != nullptr ? text : "???") >= slot && slot > 0)
        at[slot - 1] = '\0';
}

// Lengths are in bytes, with any markup included.
static int _Widest_Slot(const char* slots, int slot, int rows)
{
    int widest = 0;
    for (int r = 0; r < rows; r++) {
        int w = (int)strlen(slots + (size_t)r * (size_t)slot);
        widest = w > widest ? w : widest;
    }
    return widest;
}

// The column keeps the pointer to the slots, so they must stay allocated until the table is
// printed. For these text columns the decimals field carries the slot length.
static void _Text_Column(PrintTableColumn* column, const char* subheading, const char* slots,
                         int slot, int width)
{
    snprintf(column->subheading, sizeof column->subheading, "%s", subheading);
    snprintf(column->kind, sizeof column->kind, "TXT");
    column->data = slots;
    column->decimals = slot;
    column->width = width;
}

// Builds the texts twice: the first pass finds the longest, the second stores them in slots of
// that size. The texts are rebuilt on each call, so they follow changes to the table.
void Print_Load_Combination_Table(FILE* stream, CombinationTable* table)
{
    int rows = table->combination_count;
    /* the factorisation texts, kept for Get_Combination_Text */
    Free_Memory(&COMBINATION_TEXTS);
    COMBINATION_TEXT_COUNT = 0;
    if (rows <= 0) {
        if (stream != nullptr)
            PRL_setFlags(stream, 896);
        return;
    }
    static char text[1024];
    int longest = 0;
    for (int k = 0; k < rows; k++) {
        _Factorisation_Text(table, &table->combinations[k], text, (int)sizeof text);
        int n = (int)strlen(text);
        longest = n > longest ? n : longest;
    }
    // Slots hold 10 to 75 bytes including the zero: a longest text of 3 gives 10, one of 40 gives
    // 41, and one of 200 gives 75, which cuts it to 74 characters.
    int slot = longest + 1 > 10 ? longest + 1 : 10;
    slot = slot < TEXT_SLOT_LIMIT ? slot : TEXT_SLOT_LIMIT;
    COMBINATION_TEXTS = _Text_Slots(rows, slot);
    COMBINATION_TEXT_SLOT = slot;
    COMBINATION_TEXT_COUNT = rows;
    for (int k = 0; k < rows; k++) {
        _Factorisation_Text(table, &table->combinations[k], text, (int)sizeof text);
        _Set_Slot(COMBINATION_TEXTS, slot, k, text);
    }
    // With a null stream the call serves to prepare the texts for Get_Combination_Text.
    if (stream == nullptr)
        return;

    if (rows > 10)
        PRL_setFlags(stream, 640);
    PrintTableColumn* columns = nullptr;
    Alloc_Table_Columns(7, &columns);
    // Grows with each column in use, so the optional name and situation columns leave no gap when
    // they are switched off.
    int count = 0;
    PrintTableColumn* number = &columns[count++];
    snprintf(number->subheading, sizeof number->subheading, "LK");
    number->width = 3;

    char* names = nullptr;
    if (!table->names_off) {
        names = _Text_Slots(rows, NAME_SLOT);
        for (int k = 0; k < rows; k++)
            _Set_Slot(names, NAME_SLOT, k, table->combinations[k].name);
        _Text_Column(&columns[count++], "Bezeichnung", names, NAME_SLOT,
                     _Widest_Slot(names, NAME_SLOT, rows) + 1);
    }
    char* situations = nullptr;
    if (!table->situations_off) {
        situations = _Text_Slots(rows, NAME_SLOT);
        for (int k = 0; k < rows; k++)
            _Set_Slot(situations, NAME_SLOT, k,
                      table->situation_name != nullptr
                          ? table->situation_name(table->combinations[k].situation)
                          : nullptr);
        _Text_Column(&columns[count++], "Bemessungssit.", situations, NAME_SLOT,
                     _Widest_Slot(situations, NAME_SLOT, rows) + 1);
    }
    int widest = _Widest_Slot(COMBINATION_TEXTS, slot, rows) + 1;
    _Text_Column(&columns[count++], "Faktorisierung", COMBINATION_TEXTS, slot,
                 widest < TEXT_SLOT_LIMIT ? widest : TEXT_SLOT_LIMIT);

    PrlTabelle(stream, count, rows, columns, nullptr, nullptr, 0, table->wide_header ? 9 : 1,
               nullptr, nullptr, 0, nullptr);
    // Released after the table is printed, because the columns point into these blocks.
    // COMBINATION_TEXTS is kept for later queries.
    Free_Memory(&names);
    Free_Memory(&situations);
    Free_Memory(&columns);
    PRL_setFlags(stream, 896);
}
