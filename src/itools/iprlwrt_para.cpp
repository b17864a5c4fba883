/* Print-list text writers: paragraphs and notes, comparison texts, tab
   rows, the legend of symbols, the literature list and picture blocks. */
#include <cctype>
#include <cmath>
#include <cstdarg>
#include <cstring>

#include "itools/iprlplot.h"
#include "itools/iprlwrt.h"
#include "itools/markup.h"
#include "itools/numlib.h"
#include "itools/tolm.h"
#include "kwvlib/version_file.h"
#include "platform/diduvudoder.h"
#include "platform/print_symbols.h"
#include "stahl_ec3/textout.h"

// Chooses between two ways of output: newer layouts use paragraph styles, older ones write
// #SHOWTABLE blocks followed by a vertical correction.
static int _Newer_Layout(void)
{
    return Get_Layout_Version() > 334;
}

/* ---- Paragraphs ---- */

static const void* TRAILING_ZERO_STRIP = nullptr;

// Works as a switch: Print_Paragraph tests whether the pointer is null and does not read what it
// points to.
void Set_Trailing_Zero_Strip(const void* flag)
{
    TRAILING_ZERO_STRIP = flag;
}

const void* Get_Trailing_Zero_Strip(void)
{
    return TRAILING_ZERO_STRIP;
}

/* Every decimal number loses the zeros at the end of its decimal places,
   and its point when only zeros followed. */
static void _Strip_Trailing_Zeros(char* text)
{
    int n = (int)strlen(text);
    // "2.50" becomes "2.5" and "3.00 m" becomes "3 m". A point counts as decimal only with a digit
    // before it.
    for (int i = 1; i < n - 1; i++) {
        if (text[i] != '.' || !isdigit((unsigned char)text[i - 1]))
            continue;
        int j = i + 1;
        while (j < n && isdigit((unsigned char)text[j]))
            j++;
        // A point with no digit after it, such as one that ends a sentence, stays.
        if (j == i + 1)
            continue;
        int k = j;
        while (k > i + 1 && text[k - 1] == '0')
            k--;
        // When only zeros followed, the cut starts at the point itself; otherwise it starts behind
        // the last digit that is not zero.
        int from = k == i + 1 ? i : k;
        // The extra byte moves the terminating zero along with the rest of the text.
        memmove(text + from, text + j, (size_t)(n - j + 1));
        n -= j - from;
    }
}

/* A text that ends its line. */
static void _Write_Line(FILE* stream, const char* text)
{
    size_t n = strlen(text);
    Print_List_Text(stream, n > 0 && text[n - 1] == '\n' ? "%s" : "%s\n", text);
}

// The style has to be set before the text is written, and the paragraph is closed afterwards, so
// each call yields a complete paragraph.
static void _Styled_Paragraph(FILE* stream, int style, const char* text)
{
    Set_Paragraph_Style(style);
    _Write_Line(stream, text);
    End_Print_List_Text(stream);
}

// The formatted text is cut to 255 characters before the raised digits are put in. The cut
// therefore cannot split their markup, and the larger buffer is there for the growth.
void Print_Paragraph(FILE* stream, const char* format, ...)
{
    if (stream == nullptr)
        return;
    /* room for a text of 255 whose every byte became "╬/2╬r" */
    static char text[1300];
    va_list args;
    va_start(args, format);
    vsnprintf(text, 256, format, args);
    va_end(args);
    if (TRAILING_ZERO_STRIP != nullptr)
        _Strip_Trailing_Zeros(text);
    Replace_Keeping_Markup(text, "²", "╬/2╬r", (int)sizeof text);
    Replace_Keeping_Markup(text, G_CUBE, "╬/3╬r", (int)sizeof text);
    if (_Newer_Layout()) {
        _Styled_Paragraph(stream, Get_Text_Style(), text);
        return;
    }
    // In the older layout a text with this mark gets an extra blank line inside the block, and the
    // position moves back by 0.38 afterwards to make up for it.
    int underline = strstr(text, "╬_") != nullptr;
    size_t n = strlen(text);
    Print_to_Stream(stream, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n");
    Print_to_Stream(stream, n > 0 && text[n - 1] == '\n' ? " %s" : " %s\n", text);
    if (underline)
        Print_to_Stream(stream, " \n");
    Print_to_Stream(stream, "#END_OF_TEXT\n");
    if (underline)
        PRL_setYPositionCM(stream, 1, -0.38);
    PRL_setYPositionCM(stream, 1, -0.6011333);
}

// Returns 1 when the note was handed on and 0 for a null stream. Both public note functions end
// here, after cutting their text to 255 characters.
static int _Note(FILE* stream, const char* text)
{
    if (stream == nullptr)
        return 0;
    if (_Newer_Layout()) {
        _Styled_Paragraph(stream, 3, text);
        return 1;
    }
    size_t n = strlen(text);
    Print_to_Stream(stream, "#SHOWTABLE\n 0 0 1\n");
    Print_to_Stream(stream, n > 0 && text[n - 1] == '\n' ? " %s" : " %s\n", text);
    Print_to_Stream(stream, " 0 0 0 0\n");
    PRL_setYPositionCM(stream, 1, -0.85);
    return 1;
}

int Print_Note(FILE* stream, const char* format, ...)
{
    char text[256];
    va_list args;
    va_start(args, format);
    vsnprintf(text, sizeof text, format, args);
    va_end(args);
    return _Note(stream, text);
}

int Print_Note_Always(FILE* stream, const char* format, ...)
{
    char text[256];
    va_list args;
    va_start(args, format);
    vsnprintf(text, sizeof text, format, args);
    va_end(args);
    return _Note(stream, text);
}

void Print_Subheading(FILE* stream, const char* format, ...)
{
    if (stream == nullptr)
        return;
    char text[256];
    va_list args;
    va_start(args, format);
    vsnprintf(text, sizeof text, format, args);
    va_end(args);
    if (_Newer_Layout()) {
        _Styled_Paragraph(stream, 5, text);
        return;
    }
    Print_to_Stream(stream, "#SHOWTABLE\n 1 0 0\n");
    Print_to_Stream(stream, " %s\n", text);
    Print_to_Stream(stream, " 0 0 0 0\n");
    PRL_setYPositionCM(stream, 1, -0.9);
}

// The text is passed on as it stands, without an added tab mark or line end. The single tab stop
// is cleared again before the paragraph is closed, so it does not carry over to the next one.
void Print_Tabbed_Text(FILE* stream, double position, const char* text)
{
    if (stream == nullptr)
        return;
    Set_Paragraph_Style(Get_Text_Style());
    Set_Paragraph_Tabs(50, nullptr, &position, 1);
    Print_List_Text(stream, "%s", text != nullptr ? text : "");
    Clear_Paragraph_Tabs();
    End_Print_List_Text(stream);
}

void Print_Tabbed_Format(FILE* stream, double position, const char* format, ...)
{
    char text[256];
    va_list args;
    va_start(args, format);
    vsnprintf(text, sizeof text, format, args);
    va_end(args);
    Print_Tabbed_Text(stream, position, text);
}

void Print_Paragraph_Marked(FILE* stream, const char* text, int no_mark)
{
    if (stream == nullptr)
        return;
    // 0.76 is two steps of 0.38, asked for before the text is printed so that the text and its
    // mark stay together.
    PRL_reserveSpaceCM(stream, 0.76);
    Print_Paragraph(stream, "%s", text != nullptr ? text : "");
    if (!no_mark) {
        // Goes up by 0.38, level with the text, and prints the mark with the left margin set to
        // the line width, which puts it at the right edge. The old margin is put back afterwards.
        PRL_setYPositionCM(stream, 1, -0.38);
        float left = Get_Left_Margin();
        Set_Left_Margin(stream, (float)Get_Line_Width());
        Print_Paragraph(stream, "╬b!!");
        Set_Left_Margin(stream, left);
    }
}

void Print_Version_Note(FILE* stream, const char* program_folder)
{
    if (stream == nullptr)
        return;
    char text[256];
    const char* version = Read_Program_Version_Text(program_folder);
    if (version != nullptr) {
        snprintf(text, sizeof text, "%s", version);
    } else {
        char folder[128];
        snprintf(folder, sizeof folder, "%s", program_folder != nullptr ? program_folder : "");
        for (char* p = folder; *p; p++)
            *p = (char)toupper((unsigned char)*p);
        snprintf(text, sizeof text, "%s Version: ???", folder);
    }
    if (text[0] == 0)
        return;
    float left = Get_Left_Margin();
    // Aligns the note to the right by counting 0.13333 per character: 30 characters take about 4,
    // so with a left margin of 0 and a line width of 17 the note starts at about 14.
    Set_Left_Margin(stream,
                    (float)(left + Get_Line_Width() + 1 - (double)strlen(text) * 0.13333));
    Print_Note_Always(stream, "%s", text);
    Set_Left_Margin(stream, left);
}

/* ---- Comparisons ---- */

int Compare_Code(double a, double b, int decimals, double tolerance)
{
    // The difference is rounded first, so 1.004 against 1.00 with two decimals counts as equal. A
    // value below b by no more than the tolerance gets the code 0xF7: 0.97 against 1.00 does so
    // with a tolerance of 0.05, but gets '<' with 0.02.
    double d = Round_to_Decimals(a - b, decimals);
    if (d == 0)
        return '=';
    if (d > 0)
        return '>';
    if (Round_to_Decimals(std::fabs(a - b) - tolerance, decimals) <= 0)
        return 0xF7;
    return '<';
}

// Has no tolerance step: a value below b after rounding gives '<'.
int Compare_Code_Exact(double a, double b, int decimals)
{
    double d = Round_to_Decimals(a - b, decimals);
    return d == 0 ? '=' : (d > 0 ? '>' : '<');
}

// Returns a static buffer that the next call overwrites, so two results cannot be used in the same
// print call. Without a name it is the bare comparison.
const char* Format_Comparison(double a, double b, int decimals, double tolerance, int kind,
                              const char* name, const char* unit)
{
    static char text[512];
    int code = Compare_Code(a, b, decimals, tolerance);
    /* the unit is inserted as text, never used as a format */
    if (unit != nullptr)
        snprintf(text, sizeof text, "%.*f %s %c %.*f %s", decimals, a, unit, code, decimals, b,
                 unit);
    else
        snprintf(text, sizeof text, "%.*f %c %.*f", decimals, a, code, decimals, b);
    if (name == nullptr)
        return text;
    // Both values are rounded separately, so the decision below follows the digits that are
    // printed.
    double ra = Round_to_Decimals(a, decimals), rb = Round_to_Decimals(b, decimals);
    int add = 0;
    double value = 0.0;
    // Kinds 2 and 4 add the result when a is larger, the others when a is smaller; kinds 3 and 4
    // show b, the others a. For 2.5 against 3.0, kind 3 adds the name with 3.0, the default adds
    // it with 2.5, and kinds 2 and 4 add nothing.
    switch (kind) {
    case 2:
        add = ra > rb;
        value = a;
        break;
    case 3:
        add = ra < rb;
        value = b;
        break;
    case 4:
        add = ra > rb;
        value = b;
        break;
    default:
        add = ra < rb;
        value = a;
        break;
    }
    if (add) {
        size_t n = strlen(text);
        snprintf(text + n, sizeof text - n, "  " G_ARROW " %s = %.*f%s%s", name, decimals, value,
                 unit != nullptr ? " " : "", unit != nullptr ? unit : "");
    }
    return text;
}

// Compares the rounded difference with zero, so 1.004 "<=" 1.00 holds with two decimals. A null or
// unknown relation counts as not fulfilled.
static int _Relation_Holds(double a, const char* relation, double b, int decimals)
{
    double d = Round_to_Decimals(a - b, decimals);
    if (relation == nullptr)
        return 0;
    if (strcmp(relation, "<=") == 0 || strcmp(relation, "=<") == 0)
        return d <= 0;
    if (strcmp(relation, ">=") == 0 || strcmp(relation, "=>") == 0)
        return d >= 0;
    if (strcmp(relation, "<") == 0)
        return d < 0;
    if (strcmp(relation, ">") == 0)
        return d > 0;
    return 0;
}

char* Format_Relation_Check(const char* name, double a, const char* relation, double b,
                           int decimals, char* out, int size)
{
    if (out == nullptr || size < 1)
        return out;
    snprintf(out, (size_t)size, "%.*f %c %.*f", decimals, a, Compare_Code(a, b, decimals, 0.0),
             decimals, b);
    if (!_Relation_Holds(a, relation, b, decimals)) {
        size_t n = strlen(out);
        snprintf(out + n, (size_t)size - n, "  " G_ARROW "  %s = %.*f", name != nullptr ? name : "",
                 decimals, b);
    }
    return out;
}

// Returns the result of the check even with a null stream, so it can also be used without
// printing. A failed check puts "╬b" before the numbers and before the verdict.
int Print_Relation_Check(FILE* stream, const char* label, double a, const char* relation,
                         double b, int decimals, const char* unit, const char* ok_text,
                         const char* fail_text)
{
    int holds = _Relation_Holds(a, relation, b, decimals);
    if (stream != nullptr) {
        char comparison[128];
        snprintf(comparison, sizeof comparison, "%.*f %c %.*f", decimals, a,
                 Compare_Code(a, b, decimals, 0.0), decimals, b);
        const char* mark = holds ? "" : "╬b";
        const char* verdict = holds ? ok_text : fail_text;
        char line[512];
        snprintf(line, sizeof line, "%s %s%s╬r %s %s%s", label != nullptr ? label : "", mark,
                 comparison, unit != nullptr ? unit : "", mark, verdict != nullptr ? verdict : "");
        // The mark at the right edge appears only for a failed check that has a text to explain
        // it.
        int no_mark = holds || fail_text == nullptr || fail_text[0] == 0;
        Print_Paragraph_Marked(stream, line, no_mark);
    }
    return holds;
}

// Counts bytes without the blanks at the end and leaves the text itself unchanged; tabs and line
// ends are not trimmed.
int Trimmed_Text_Length(const char* text)
{
    if (text == nullptr)
        return 0;
    int n = (int)strlen(text);
    while (n > 0 && text[n - 1] == ' ')
        n--;
    return n;
}

/* ---- Tab rows ---- */

static int TAB_ROW_STYLE = 7;
static int TAB_ROW_CELLS = 0;
// Index of the next cell in the current row, from 0 to TAB_ROW_CELLS - 1, and -1 when no rows are
// open.
static int TAB_ROW_COUNTER = -1;
static int TAB_ROW_ACTIVE = 0;
static int TAB_ROW_FIRST_AT_MARGIN = 0;

void Set_Tab_Row_Style(int style)
{
    TAB_ROW_STYLE = style;
}

int Get_Tab_Row_Style(void)
{
    return TAB_ROW_STYLE;
}

// One call serves any number of rows, because the cell counter wraps. The style is read here, so
// Set_Tab_Row_Style has to come first. Invalid arguments leave the state as it was.
void Begin_Tab_Row(int count, const double* positions)
{
    if (count <= 0 || positions == nullptr)
        return;
    Set_Paragraph_Style(TAB_ROW_STYLE);
    // A first position that rounds to 0 means the first cell starts at the margin. Positions 0, 4
    // and 8 set tabs at 4 and 8, and the first cell gets no tab mark; positions 2 and 6 set both,
    // and each cell gets one.
    if (Round_to_Decimals(positions[0], 2) == 0) {
        if (count > 1)
            Set_Paragraph_Tabs(2, nullptr, positions + 1, count - 1);
        TAB_ROW_FIRST_AT_MARGIN = 1;
    } else {
        Set_Paragraph_Tabs(2, nullptr, positions, count);
        TAB_ROW_FIRST_AT_MARGIN = 0;
    }
    TAB_ROW_CELLS = count;
    TAB_ROW_COUNTER = 0;
    TAB_ROW_ACTIVE = 1;
}

void Begin_Tab_Row_2(double p1, double p2)
{
    const double positions[2] = {p1, p2};
    Begin_Tab_Row(2, positions);
}

void Begin_Tab_Row_3(double p1, double p2, double p3)
{
    const double positions[3] = {p1, p2, p3};
    Begin_Tab_Row(3, positions);
}

static int _Tab_Cell(FILE* stream, const char* text)
{
    if (!TAB_ROW_ACTIVE || stream == nullptr)
        return 0;
    // With three cells the counter runs 0, 1, 2. At 2 the cell is the last one: it gets the line
    // end, and the counter returns to 0 for the next row.
    int last = TAB_ROW_COUNTER + 1 >= TAB_ROW_CELLS;
    const char* lead = (TAB_ROW_COUNTER == 0 && TAB_ROW_FIRST_AT_MARGIN) ? "" : "╬t";
    int result = Print_List_Text(stream, last ? "%s%s\n" : "%s%s", lead, text);
    TAB_ROW_COUNTER = last ? 0 : TAB_ROW_COUNTER + 1;
    return result;
}

int Tab_Row_Cell(FILE* stream, const char* format, ...)
{
    char text[256];
    va_list args;
    va_start(args, format);
    vsnprintf(text, sizeof text, format, args);
    va_end(args);
    return _Tab_Cell(stream, text);
}

void Tab_Row_Cells(FILE* stream, const char* text1, const char* text2, const char* format, ...)
{
    char text[256];
    va_list args;
    va_start(args, format);
    vsnprintf(text, sizeof text, format, args);
    va_end(args);
    _Tab_Cell(stream, text1 != nullptr ? text1 : "");
    _Tab_Cell(stream, text2 != nullptr ? text2 : "");
    _Tab_Cell(stream, text);
}

// Writes three cells, so it fits rows begun with three positions. Each format must take one
// double, and the code is printed as a character, as Compare_Code returns it.
void Tab_Row_Comparison(FILE* stream, const char* text1, const char* text2,
                        const char* format_a, double a, int code, const char* format_b,
                        double b)
{
    char va[64], vb[64], cell[160];
    snprintf(va, sizeof va, format_a, a);
    snprintf(vb, sizeof vb, format_b, b);
    snprintf(cell, sizeof cell, "%s %c %s", va, code, vb);
    _Tab_Cell(stream, text1 != nullptr ? text1 : "");
    _Tab_Cell(stream, text2 != nullptr ? text2 : "");
    _Tab_Cell(stream, cell);
}

int Tab_Row_Comparison_Check(FILE* stream, const char* text1, const char* text2,
                             const char* format_a, double a, int code, const char* format_b,
                             double b, int ok, const char* fail_text)
{
    if (ok) {
        Tab_Row_Comparison(stream, text1, text2, format_a, a, code, format_b, b);
        return ok;
    }
    char va[64], vb[64], cell[256];
    snprintf(va, sizeof va, format_a, a);
    snprintf(vb, sizeof vb, format_b, b);
    snprintf(cell, sizeof cell, "╬b%s╬b %c ╬b%s╬b  %s", va, code, vb,
             fail_text != nullptr ? fail_text : "");
    _Tab_Cell(stream, text1 != nullptr ? text1 : "");
    _Tab_Cell(stream, text2 != nullptr ? text2 : "");
    _Tab_Cell(stream, cell);
    // The third cell has ended the row, so going up by 0.38 returns to its height. The mark is
    // printed with the indent at the line width, and the old indent is then restored.
    if (stream != nullptr) {
        Add_Paragraph_Space(-0.38);
        double indent = Get_Paragraph_Indent();
        Set_Paragraph_Indent(Get_Line_Width());
        Print_List_Text(stream, "╬b!!\n");
        Set_Paragraph_Indent(indent);
    }
    return ok;
}

void Add_Line_Space(double n)
{
    Add_Paragraph_Space(n * 0.38);
}

// Cells written after this are ignored until the next Begin_Tab_Row.
void End_Tab_Rows(FILE* stream)
{
    End_Print_List_Text(stream);
    TAB_ROW_ACTIVE = 0;
    TAB_ROW_COUNTER = -1;
}

/* ---- Legend ---- */

struct LegendEntry {
    char symbol[25];
    char description[200];
    // Holds the longest case: 24 bytes of symbol, 199 of description, the " - " and two "╬r" marks
    // come to 234 bytes plus the zero, with ╬ taking three bytes.
    char formatted[235];
};

static const int LEGEND_SIZE = 75;
static LegendEntry LEGEND[LEGEND_SIZE];
static int LEGEND_COUNT = 0;
static int LEGEND_SAVED = 0;

void Clear_Legend(void)
{
    LEGEND_COUNT = 0;
}

// Returns 1 for a new entry and 0 for one that is already there or does not fit. Symbols are
// compared over the 24 characters that are stored, and the first description for a symbol is kept.
static int _Add_Legend(const char* symbol, const char* description)
{
    for (int i = 0; i < LEGEND_COUNT; i++)
        if (strncmp(LEGEND[i].symbol, symbol, sizeof LEGEND[i].symbol - 1) == 0)
            return 0;
    if (LEGEND_COUNT >= LEGEND_SIZE)
        return 0;                       /* full: further entries are dropped */
    LegendEntry& e = LEGEND[LEGEND_COUNT];
    char cut_symbol[sizeof e.symbol];
    char cut_description[sizeof e.description];
    snprintf(cut_symbol, sizeof cut_symbol, "%s", symbol);
    snprintf(cut_description, sizeof cut_description, "%s", description);
    memcpy(e.symbol, cut_symbol, sizeof e.symbol);
    memcpy(e.description, cut_description, sizeof e.description);
    snprintf(e.formatted, sizeof e.formatted, "%s╬r - %s╬r", cut_symbol, cut_description);
    LEGEND_COUNT++;
    return 1;
}

int Add_Legend_Entry(const char* symbol, const char* format, ...)
{
    char description[200];
    va_list args;
    va_start(args, format);
    vsnprintf(description, sizeof description, format, args);
    va_end(args);
    return _Add_Legend(symbol != nullptr ? symbol : "", description);
}

int Add_Legend_Entry_Int(const char* symbol_format, const char* description, int value)
{
    char symbol[25];
    snprintf(symbol, sizeof symbol, symbol_format, value);
    return _Add_Legend(symbol, description != nullptr ? description : "");
}

// The literature is registered first, because its number goes into the description. It is
// therefore added even when the symbol is already in the legend. The number is 0 when the
// literature list is full.
int Add_Legend_Literature(const char* symbol, const char* reference_format,
                          const char* literature)
{
    int number = Add_Literature(literature);
    char description[200];
    snprintf(description, sizeof description, reference_format, number);
    return _Add_Legend(symbol != nullptr ? symbol : "", description);
}

int Add_Legend_Literature_Int(const char* symbol_format, const char* reference_format, int value,
                              const char* literature)
{
    char symbol[25];
    snprintf(symbol, sizeof symbol, symbol_format, value);
    return Add_Legend_Literature(symbol, reference_format, literature);
}

int Legend_Count(void)
{
    return LEGEND_COUNT;
}

void Save_Legend_Count(void)
{
    LEGEND_SAVED = LEGEND_COUNT;
}

// Entries are added at the end, so going back to the saved count drops those added since
// Save_Legend_Count.
void Restore_Legend_Count(void)
{
    LEGEND_COUNT = LEGEND_SAVED < 0 ? 0 : LEGEND_SAVED;
}

void Drop_Legend_Entries(int n)
{
    LEGEND_COUNT -= n;
    if (LEGEND_COUNT < 0)
        LEGEND_COUNT = 0;
}

void Print_Legend(FILE* stream)
{
    if (stream == nullptr || LEGEND_COUNT == 0)
        return;
    double width = Get_Line_Width();
    // A full line counts as 160 characters, and the left margin takes its share: with a line width
    // of 17 and a margin of 1.7, 144 remain.
    double cv = 160 * (width - Get_Left_Margin()) / width;
    int c = (int)(cv + 0.5);
    char line[160] = "";
    int used = 0;
    for (int i = 0; i < LEGEND_COUNT; i++) {
        int length = MT_String_Length(LEGEND[i].formatted) + 4;
        // Entries are collected until the next one would not fit: at 144 characters, three entries
        // of 60 give one line with two and one with the third. The test for used keeps a single
        // overlong entry from producing an empty note first.
        if (used > 0 && used + length > c) {
            Print_Note(stream, "%s", line);
            line[0] = 0;
            used = 0;
        }
        size_t n = strlen(line);
        snprintf(line + n, sizeof line - n, "%s     ", LEGEND[i].formatted);
        used += length;
    }
    if (line[0] != 0)
        Print_Note(stream, "%s", line);
    PRL_setYPositionCM(stream, 1, 0.4);
}

void Print_Legend_Table(FILE* stream)
{
    if (stream == nullptr || LEGEND_COUNT == 0)
        return;
    int widest = 0;
    for (int i = 0; i < LEGEND_COUNT; i++) {
        int n = MT_String_Length(LEGEND[i].symbol);
        if (n > widest)
            widest = n;
    }
    int saved_style = TAB_ROW_STYLE;
    // Must be changed before the rows begin, since Begin_Tab_Row reads it. The caller's style is
    // put back at the end.
    TAB_ROW_STYLE = 3;
    /* one character of the note style in cm */
    double per_char = Get_Line_Width() / Chars_Per_Line(3);
    // The descriptions start one character behind the widest symbol: 6 characters at 0.15 each put
    // the tab at 1.05. The 0.0 keeps the symbols at the margin.
    Begin_Tab_Row_2(0.0, (widest + 1) * per_char);
    for (int i = 0; i < LEGEND_COUNT; i++) {
        Tab_Row_Cell(stream, "%s", LEGEND[i].symbol);
        Tab_Row_Cell(stream, "%s", LEGEND[i].description);
    }
    End_Tab_Rows(stream);
    TAB_ROW_STYLE = saved_style;
}

/* ---- Literature ---- */

static const int LITERATURE_SIZE = 20;
static char LITERATURE[LITERATURE_SIZE][201];
static int LITERATURE_COUNT = 0;

void Clear_Literature(void)
{
    LITERATURE_COUNT = 0;
}

// Returns the number under which the text is printed, counted from 1; a known text gets its
// existing number and a full list gives 0.
int Add_Literature(const char* text)
{
    char entry[201];
    // Cut before the search, so that a text over 200 characters still matches its stored, equally
    // cut entry.
    snprintf(entry, sizeof entry, "%s", text != nullptr ? text : "");
    for (int i = 0; i < LITERATURE_COUNT; i++)
        if (strcmp(LITERATURE[i], entry) == 0)
            return i + 1;
    if (LITERATURE_COUNT >= LITERATURE_SIZE)
        return 0;                       /* full: further entries are dropped */
    memcpy(LITERATURE[LITERATURE_COUNT], entry, sizeof entry);
    LITERATURE_COUNT++;
    return LITERATURE_COUNT;
}

void Print_Literature(FILE* stream)
{
    if (stream == nullptr || LITERATURE_COUNT == 0)
        return;
    int n = LITERATURE_COUNT;
    // Three rows are added to the entries for the heading and spacing: 5 entries ask for 8 * 0.286
    // = 2.288.
    PRL_reserveSpaceCM(stream, (n + 3) * 0.286);
    Print_to_Stream(stream, "#SHOWTABLE\n 0 1 0\n Literatur und Normen:\n");
    Print_to_Stream(stream, "0 0 -1 -1\n");
    Print_to_Stream(stream, "#END_OF_TEXT\n");
    PRL_setYPositionCM(stream, 1, -0.8);
    // Switched on for the list of entries and set back to 0 at the end, so that it does not affect
    // later output.
    PRL_setConvertionFlags(stream, 1);
    // The row count in the head must equal the number of lines written below it.
    Print_to_Stream(stream, "#SHOWTABLE\n 0 0 %d\n", n);
    for (int i = 0; i < n; i++)
        Print_to_Stream(stream, "  [%d] %s\n", i + 1, LITERATURE[i]);
    Print_to_Stream(stream, "0 0 -1 -1\n");
    Print_to_Stream(stream, "#END_OF_TEXT\n");
    PRL_setConvertionFlags(stream, 0);
}

/* ---- Pictures ---- */

static char PICTURE_FOLDER[100] = "";

// The folder is put directly in front of the picture name, so it has to end with its own
// separator. It is cut to 99 characters.
void Set_Picture_Folder(const char* folder)
{
    snprintf(PICTURE_FOLDER, sizeof PICTURE_FOLDER, "%s", folder != nullptr ? folder : "");
}

// Opens the picture block and sets its range from 0 to the width and 0 to the height, with one
// decimal. The caller must close it with the final "-1".
static void _Picture_Head(FILE* stream, double width, double height)
{
    Print_to_Stream(stream, "\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n");
    Print_to_Stream(stream, "-1\n");
    Print_to_Stream(stream, "0 %.1lf 0 %.1lf\n", width, height);
}

void Print_Picture(FILE* stream, double width, double height, const char* name)
{
    if (stream == nullptr)
        return;
    _Picture_Head(stream, width, height);
    Print_to_Stream(stream, " 27 0 %.1lf %%FONT%%\\%s%s\n", height, PICTURE_FOLDER,
                    name != nullptr ? name : "");
    Print_to_Stream(stream, "-1\n");
    PRL_setYPositionCM(stream, 1, -0.3);
}

// Takes the name directly below %FONT% and does not use the folder from Set_Picture_Folder.
void Print_Framed_Picture(FILE* stream, double width, double height, const char* name)
{
    if (stream == nullptr)
        return;
    _Picture_Head(stream, width, height);
    Print_to_Stream(stream, " 27 0 %.1lf %%FONT%%\\%s\n", height, name != nullptr ? name : "");
    // The four lines run from corner to corner, each starting where the one before ended, so the
    // frame closes at the origin.
    Print_to_Stream(stream, " 1  %lf %lf %lf %lf\n", 0.0, 0.0, 0.0, height);
    Print_to_Stream(stream, " 1  %lf %lf %lf %lf\n", 0.0, height, width, height);
    Print_to_Stream(stream, " 1  %lf %lf %lf %lf\n", width, height, width, 0.0);
    Print_to_Stream(stream, " 1  %lf %lf %lf %lf\n", width, 0.0, 0.0, 0.0);
    Print_to_Stream(stream, "-1\n");
    PRL_setYPositionCM(stream, 1, -0.3);
}
