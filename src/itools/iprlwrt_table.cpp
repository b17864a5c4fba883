/* Print-list table writer: a table of numbers and texts as one text block
   of the host's table mark-up, with special-value cells, marks of extreme
   values, a sum line, footnotes and remarks. */
#include <cmath>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "base/program_message.h"
#include "itools/iprlwrt.h"
#include "itools/markup.h"
#include "itools/numlib.h"
#include "itools/tolm.h"
#include "platform/diduvudoder.h"
#include "platform/print_symbols.h"
#include "platform/vodudiredu.h"

// Writes a table as mark-up text to a stream, either with one struct per column or transposed with
// one struct per row. Callers allocate the column array, fill in the data pointers, register
// footnotes and then print; the columns only point at the caller's data. PrlTabelle fixes the
// widths first, since separator positions, header lines and cells depend on them, then picks the
// marked cells and the rows to write, and formats each cell through Format_Table_Cell. The
// footnote list and the TABLE switches are file-wide state shared by these calls. Formatting a
// cell counts the uses of its footnote, so the footnotes can be printed only after the rows.
static const int MAX_COLUMN_WIDTH = 256;
static const int HEADER_LINE_SIZE = 400;    /* 399 characters and the zero */
// Larger than MAX_COLUMN_WIDTH, so a column of full width still has room for its leading blank,
// footnote mark and mark-up pairs.
static const int CELL_SIZE = 400;

// Settings that PrlTabelle and its helpers read but that are not among its parameters. The first
// two stay until they are set again; the last two are valid only while Print_Table_With_Options
// runs.
struct TableSwitches {
    int paging_rows;
    int allocated_columns;
    int reference_column;       /* of the options, for one call */
    const int* thin_lines;      /* of the options, for one call */
};

// Paging starts at 100 rows by default. With no columns allocated yet, a PrlTabelle call with a
// positive column count ends the program. Reference column -1 switches off the search for jumps.
static TableSwitches TABLE = {100, 0, -1, nullptr};

/* ---- Footnotes ---- */

struct TableFootnote {
    char mark[10];
    char text[200];
    // The value a cell's footnote key is matched against; it is unique in the list.
    int key;
    // Counted up by Format_Table_Cell; PrlTabelle prints a footnote only when this is above zero.
    int uses;
};

static TableFootnote* FOOTNOTES = nullptr;
static int FOOTNOTE_COUNT = 0;
static int FOOTNOTE_CAPACITY = 0;

// Returns the new number of footnotes, 0 when the mark is already in the list, or -1 when another
// mark holds the key. In the last two cases the list stays as it was. The mark test comes first,
// so an entry repeated with the same mark and key gives 0, not -1.
int Add_Table_Footnote(int key, const char* mark, const char* text)
{
    TableFootnote entry;
    // The mark is cut to 9 characters before it is compared, so two long marks that agree in their
    // first 9 count as the same. A null mark or text is stored as an empty one.
    snprintf(entry.mark, sizeof entry.mark, "%s", mark != nullptr ? mark : "");
    snprintf(entry.text, sizeof entry.text, "%s", text != nullptr ? text : "");
    entry.key = key;
    entry.uses = 0;
    for (int i = 0; i < FOOTNOTE_COUNT; i++)
        if (strcmp(FOOTNOTES[i].mark, entry.mark) == 0)
            return 0;
    for (int i = 0; i < FOOTNOTE_COUNT; i++)
        if (FOOTNOTES[i].key == key)
            return -1;
    if (FOOTNOTE_COUNT >= FOOTNOTE_CAPACITY) {
        // Room grows by five entries at a time. The block may move, so no pointer to an entry may
        // be kept across a call.
        FOOTNOTE_CAPACITY += 5;
        FOOTNOTES = (TableFootnote*)Realloc_Memory(
            FOOTNOTES, sizeof(TableFootnote) * (size_t)FOOTNOTE_CAPACITY, 0);
    }
    FOOTNOTES[FOOTNOTE_COUNT++] = entry;
    return FOOTNOTE_COUNT;
}

int Count_Table_Footnotes(void)
{
    return FOOTNOTE_COUNT;
}

// Drops the footnotes together with their use counts. PrlTabelle does not reset these counts
// itself, so a footnote used in one table is printed under later tables too until this is called.
void Clear_Table_Footnotes(void)
{
    Free_Memory(&FOOTNOTES);
    FOOTNOTE_COUNT = 0;
    // Must go back to zero with the block, so that the next Add_Table_Footnote allocates before it
    // stores.
    FOOTNOTE_CAPACITY = 0;
}

// Measures the mark inside the same mark-up that Format_Table_Cell writes, so the room reserved in
// the column and the room taken in the cell agree.
static int _Mark_Width(const char* mark)
{
    char text[32];
    snprintf(text, sizeof text, "╬/%s╬r", mark);
    return Visible_Width(text);
}

// The room for marks is the same in every footnote column: that of the widest registered mark,
// used or not. _Column_Widths adds it and Format_Table_Cell takes it off again, so the list must
// not change between the two.
static int _Widest_Footnote_Mark(void)
{
    int widest = 0;
    for (int i = 0; i < FOOTNOTE_COUNT; i++) {
        int w = _Mark_Width(FOOTNOTES[i].mark);
        if (w > widest)
            widest = w;
    }
    return widest;
}

/* ---- Columns ---- */

static void _Init_Table_Column(PrintTableColumn* column)
{
    // Clears the headings, sum flag and selection codes, so a new column has no heading, no sum
    // and no marked extremes. The kind set below makes it a row number column until the caller
    // changes it.
    memset(column, 0, sizeof *column);
    snprintf(column->subheading, sizeof column->subheading, "Nr");
    snprintf(column->kind, sizeof column->kind, "ZZ");
    column->width = 4;
    column->decimals = 0;
    column->data = nullptr;
    // Zero or less means the values lie one after the other; a positive stride is the distance in
    // bytes from one row's value to the next, as for a member in an array of structs.
    column->stride = -1;
    column->factor = 1.0;
    column->bold_rows = nullptr;
    column->footnote_keys = nullptr;
    column->separator = 1;
}

// Resizes the caller's array and resets each column to the defaults, so settings made before a
// second call are lost. A count below 1 frees the array and returns null.
PrintTableColumn* Alloc_Table_Columns(int count, PrintTableColumn** columns)
{
    if (columns == nullptr)
        return nullptr;
    if (count < 1) {
        Free_Memory(columns);
        TABLE.allocated_columns = 0;
        return nullptr;
    }
    *columns = (PrintTableColumn*)Realloc_Memory(*columns,
                                                 sizeof(PrintTableColumn) * (size_t)count, 0);
    for (int i = 0; i < count; i++)
        _Init_Table_Column(&(*columns)[i]);
    // The limit PrlTabelle checks. It belongs to the latest call, whichever array that was: after
    // allocating 8 columns and then 3 for another table, printing the 8 ends the program.
    TABLE.allocated_columns = count;
    return *columns;
}

static int _Is_Text_Kind(const char* kind)
{
    return strncmp(kind, "TXT", 3) == 0;
}

static int _Is_Bars_Kind(const char* kind)
{
    return strncmp(kind, "GEW", 3) == 0;
}

static int _Is_Row_Number_Kind(const char* kind)
{
    return strcmp(kind, "ZZ") == 0;
}

// A column is numeric when its kind is none of the reserved ones, so the kind of a numeric column
// is free text and doubles as its unit. Only numeric columns take part in extremes, marks and the
// search for zero rows.
int Column_Is_Numeric(const PrintTableColumn* column)
{
    const char* kind = column->kind;
    return !(_Is_Text_Kind(kind) || _Is_Bars_Kind(kind) || strcmp(kind, "CHAR") == 0
             || _Is_Row_Number_Kind(kind));
}

/* The third header line: the unit of a numeric column, the part of a text
   or bars kind after its first three characters, nothing else. */
static const char* _Unit_Text(const PrintTableColumn* column)
{
    const char* kind = column->kind;
    if (Column_Is_Numeric(column))
        return kind;
    // For example "TXTcm" gives "cm", while plain "TXT" has no unit.
    if ((_Is_Text_Kind(kind) || _Is_Bars_Kind(kind)) && strlen(kind) > 3)
        return kind + 3;
    return "";
}

// Tables with at least this many rows get the paging flags in PrlTabelle, even without flag 0x40.
void Set_Table_Paging_Rows(int rows)
{
    TABLE.paging_rows = rows;
}

/* ---- Values ---- */

static double _Raw_Value(const PrintTableColumn* column, int row)
{
    if (column->data == nullptr)
        return -3e100; /* no values: blank cells */
    double v;
    if (column->stride > 0)
        memcpy(&v, (const char*)column->data + (size_t)row * (size_t)column->stride, sizeof v);
    else
        v = ((const double*)column->data)[row];
    return v;
}

// Doubles near 1e100 lie far more than 0.01 apart, so this is in effect a test for the exact
// constant. Ordinary results are nowhere near it.
static int _Is_Value(double v, double special)
{
    return Round_to_Decimals(v - special, 2) == 0;
}

/* The text of a special result value, or null for an ordinary number. */
static const char* _Special_Text(double v)
{
    if (_Is_Value(v, -1e100))
        return "-" G_INFINITY " ";
    if (_Is_Value(v, 1e100))
        return " " G_INFINITY " ";
    if (_Is_Value(v, 2e100))
        return "n.e. ";
    if (_Is_Value(v, 3e100))
        return "auto";
    if (_Is_Value(v, -2e100))
        return "---";
    if (_Is_Value(v, -3e100))
        return "   ";
    return nullptr;
}

/* The value as shown: special values stay as they are. */
static double _Shown_Value(const PrintTableColumn* column, int row, double factor)
{
    double v = _Raw_Value(column, row);
    // A factor must not touch a special value: 1e100 times 0.001 would no longer be recognised and
    // would be printed as a huge number.
    return _Special_Text(v) != nullptr ? v : v * factor;
}

/* The shown values rounded to the column's decimals: the comparisons of
   the column. */
static std::vector<double> _Compared_Values(const PrintTableColumn* column, int rows)
{
    // Rounding first makes values that look alike in print count as equal. With 2 decimals 1.234
    // and 1.231 both become 1.23, and Find_Extreme_Row then takes the earlier row.
    std::vector<double> values((size_t)rows);
    for (int r = 0; r < rows; r++) {
        double v = _Shown_Value(column, r, column->factor);
        values[(size_t)r] = _Special_Text(v) != nullptr ? v : Round_to_Decimals(v, column->decimals);
    }
    return values;
}

// Not required, no result, automatic and blank cells can't be an extreme. The two infinities are
// left in on purpose of the order: 1e100 beats any ordinary number as the largest.
static int _Skipped_In_Extremes(double v)
{
    return _Is_Value(v, 2e100) || _Is_Value(v, -2e100) || _Is_Value(v, 3e100)
        || _Is_Value(v, -3e100);
}

// Modes: 0 largest, 1 smallest, 2 largest magnitude, 3 smallest magnitude. For -7, 3, 5 they give
// rows 2, 0, 0 and 1. Comparisons are strict, so of equal values the first row wins. A null
// visible array means that no row is hidden; the result is -1 when no row qualifies.
int Find_Extreme_Row(int mode, int rows, const double* values, const int* visible)
{
    int best = -1;
    double best_value = 0.0;
    for (int r = 0; r < rows; r++) {
        if (visible != nullptr && !visible[r])
            continue;
        double v = values[r];
        if (_Skipped_In_Extremes(v))
            continue;
        double key = mode >= 2 ? std::fabs(v) : v;
        int better = best < 0 || ((mode == 0 || mode == 2) ? key > best_value : key < best_value);
        if (better) {
            best = r;
            best_value = key;
        }
    }
    return best;
}

/* ---- Cells ---- */

static int _Round_Half_Away(double v)
{
    return v >= 0 ? (int)(v + 0.5) : -(int)(-v + 0.5);
}

/* Appends text to a buffer of the given size, cutting at its end. */
static void _Append(char* buffer, int size, const char* text)
{
    size_t used = strlen(buffer);
    if ((int)used < size - 1)
        snprintf(buffer + used, (size_t)size - used, "%s", text);
}

static void _Append_Blanks(char* buffer, int size, int n)
{
    for (int i = 0; i < n; i++)
        _Append(buffer, size, " ");
}

/* The text right-aligned in the width by its visible width. */
static void _Right_Aligned(char* out, int size, const char* text, int width)
{
    // A text wider than the field gets no blanks and is not shortened, so it pushes the rest of
    // its row to the right.
    out[0] = 0;
    _Append_Blanks(out, size, width - Visible_Width(text));
    _Append(out, size, text);
}

/* The row's text of a text column, left-aligned after one blank in a field
   of width - 1, cut to it by its visible width. */
static void _Text_Cell(const PrintTableColumn* column, int row, int width, char* out, int size)
{
    // Bytes per text in the caller's array when no stride is given: the larger of width and
    // decimals. A column can thus store texts of 40 characters (decimals 40) and show them in 12
    // (width 12). It uses the column's own width, not the laid-out one, which may have been
    // widened.
    int slot = column->width > column->decimals ? column->width : column->decimals;
    if (slot < 1)
        slot = 1;
    const char* source = nullptr;
    if (column->data != nullptr)
        source = (const char*)column->data
            + (size_t)row * (size_t)(column->stride > 0 ? column->stride : slot);
    char text[CELL_SIZE];
    // The search for the end stops at the slot, so a text that fills its slot needs no terminating
    // zero.
    size_t length = source != nullptr ? strnlen(source, (size_t)slot) : 0;
    if (length > 999)
        snprintf(text, sizeof text, "?");
    else
        snprintf(text, sizeof text, "%.*s", (int)length, source != nullptr ? source : "");
    int field = width - 1;
    /* cut by visible width, never inside a mark-up pair */
    size_t n = strlen(text);
    while (n > 0 && Visible_Width(text) > field) {
        n--;
        // Byte 0xCE begins a mark-up pair. When the byte just dropped was the second half of a
        // pair, the first half has to go too, or it would pair up with the blank that follows.
        if (n > 0 && (unsigned char)text[n - 1] == 0xCE)
            n--;
        text[n] = 0;
    }
    out[0] = 0;
    _Append(out, size, " ");
    _Append(out, size, text);
    _Append_Blanks(out, size, field - Visible_Width(text));
}

static const double BAR_DIAMETERS[12] = {6, 8, 10, 12, 14, 16, 20, 25, 28, 32, 18, 22};

static void _Bars_Cell(const PrintTableColumn* column, int row, int width, char* out, int size)
{
    // All zero, so a column without data falls into the branch for count 0 and gives blank cells.
    ChosenBars bars = {0, 0, 0};
    if (column->data != nullptr) {
        if (column->stride > 0)
            memcpy(&bars, (const char*)column->data + (size_t)row * (size_t)column->stride,
                   sizeof bars);
        else
            bars = ((const ChosenBars*)column->data)[row];
    }
    char text[64];
    // The order of the tests matters: count 0 is blank and a negative count shows dashes, whatever
    // the index holds. The index is then checked before it reaches the table of 12 diameters.
    if (bars.count == 0)
        text[0] = 0;
    else if (bars.count < 0)
        snprintf(text, sizeof text, "---  ");
    else if (bars.diameter_index < 0 || bars.diameter_index > 11)
        snprintf(text, sizeof text, "?"); /* no diameter of that index */
    else if (bars.bundle >= 2)
        snprintf(text, sizeof text, " ╬b%s%d %s %.0f %der Bnd.╬r", "╬u", bars.count, G_DIAMETER,
                 BAR_DIAMETERS[bars.diameter_index], bars.bundle);
    else
        snprintf(text, sizeof text, " ╬b%s%d %s %.0f╬r", "╬u", bars.count, G_DIAMETER,
                 BAR_DIAMETERS[bars.diameter_index]);
    text[29] = 0; /* the bar texts are cut to 29 characters */
    _Right_Aligned(out, size, text, width);
}

static void _Number_Cell(const PrintTableColumn* column, int row, int width, double factor,
                         char* out, int size)
{
    double v = _Shown_Value(column, row, factor);
    const char* special = _Special_Text(v);
    if (special != nullptr) {
        _Right_Aligned(out, size, special, width);
        return;
    }
    // An area in cm² that is practically zero shows a dash in the middle instead of 0.00: with
    // width 10 the dash stands at index 5. Special values have returned before this test.
    if (strstr(_Unit_Text(column), "cm╬/2") != nullptr && std::fabs(v) < 1e-8) {
        out[0] = 0;
        _Append_Blanks(out, size, width);
        if (width > 0 && width < size)
            out[width / 2] = '-';
        return;
    }
    // Holds a number of full column width and its zero, so the width passed in must not exceed
    // MAX_COLUMN_WIDTH.
    char number[MAX_COLUMN_WIDTH + 1];
    formatNumber(v, column->decimals == 0 ? 16 : 0, width, 0, column->decimals, number);
    snprintf(out, (size_t)size, "%s", number);
}

/* The cell's content without its leading blank and marks. */
static void _Cell_Content(const PrintTableColumn* column, int row, int width, double factor,
                          char* out, int size)
{
    const char* kind = column->kind;
    if (_Is_Text_Kind(kind)) {
        _Text_Cell(column, row, width, out, size);
    } else if (strcmp(kind, "CHAR") == 0) {
        out[0] = 0;
        _Append_Blanks(out, size, width);
        char c = column->data != nullptr
            ? *((const char*)column->data + (size_t)row * (size_t)(column->stride > 0 ? column->stride : 1))
            : ' ';
        // A zero character leaves the cell blank; stored here it would end the string and shorten
        // the cell.
        if (width > 0 && width < size && c != 0)
            out[width / 2] = c;
    } else if (_Is_Bars_Kind(kind)) {
        _Bars_Cell(column, row, width, out, size);
    } else if (_Is_Row_Number_Kind(kind)) {
        // A row number column has no decimals, so that field holds the number of the first row: 0
        // or 1 starts at 1, and 5 numbers the rows 5, 6, 7.
        int first = column->decimals >= 1 ? column->decimals : 1;
        snprintf(out, (size_t)size, "%*d", width, row + first);
    } else {
        _Number_Cell(column, row, width, factor, out, size);
    }
}

// Gives one blank, the footnote mark, and the content in the remaining width. The blank separates
// the columns and is not part of the width; the column starts in PrlTabelle count it as the extra
// 1. Governing wins over bold, and both act on numeric columns only.
void Format_Table_Cell(const PrintTableColumn* column, int row, int width, double factor,
                       int governing, int bold, const int* footnote_key, char* out, int size)
{
    if (out == nullptr || size < 1)
        return;
    out[0] = 0;
    char foot[64] = "";
    int value_width = width;
    if (footnote_key != nullptr) {
        int widest = _Widest_Footnote_Mark();
        // The mark's room comes out of the cell's width: with width 10 and a widest mark of 2 the
        // value gets 8 characters.
        value_width = width - widest;
        for (int i = 0; i < FOOTNOTE_COUNT; i++) {
            if (FOOTNOTES[i].key == *footnote_key) {
                snprintf(foot, sizeof foot, "╬/%s╬r", FOOTNOTES[i].mark);
                // PrlTabelle relies on this count to decide which footnotes to print below the
                // table.
                FOOTNOTES[i].uses++;
                break;
            }
        }
        // Shorter marks, and keys without a footnote, are filled up to the widest mark so that the
        // values stay aligned.
        _Append_Blanks(foot, (int)sizeof foot, widest - Visible_Width(foot));
    }
    char content[CELL_SIZE];
    _Cell_Content(column, row, value_width, factor, content, (int)sizeof content);
    int marked = Column_Is_Numeric(column) && (governing || bold);
    /* a cell wider than the caller's buffer is cut there */
    if (snprintf(out, (size_t)size, " %s%s%s%s", foot, marked ? (governing ? "╬u" : "╬b") : "", content,
                 marked ? "╬r" : "") >= size)
        out[size - 1] = '\0';
}

/* ---- In-text line and area groups ---- */

static double _Fraction(double v)
{
    // Heights inside a row are fractions from 0 to 1; anything outside is moved to the nearer end.
    return v < 0 ? 0.0 : (v > 1 ? 1.0 : v);
}

// Only the last two numbers are limited to the row; the first two are passed on as given.
void Write_Cell_Line(FILE* stream, double a, double b, double c, double d)
{
    Print_to_Stream(stream, " ╬{╬L 0 %f %f %f %f } ", a, b, _Fraction(c), _Fraction(d));
}

void Write_Cell_Rule(FILE* stream, double y)
{
    Print_to_Stream(stream, " ╬{╬L 0 -1 -1 %f %f }", _Fraction(y), _Fraction(y));
}

// Two rules 0.1 above and below the position: 0.5 gives 0.4 and 0.6. At the edge one is held back,
// so 1.0 gives 0.9 and 1.0.
void Write_Cell_Double_Rule(FILE* stream, double y)
{
    Print_to_Stream(stream, " ╬{╬L 0 -1 -1 %f %f } ", _Fraction(y - 0.1), _Fraction(y - 0.1));
    Print_to_Stream(stream, " ╬{╬L 0 -1 -1 %f %f } ", _Fraction(y + 0.1), _Fraction(y + 0.1));
}

static int _Area_Pattern(int grey, int pattern)
{
    // Patterns above 64 fall back to 0 before the grey offset is added: grey with pattern 5 gives
    // 3845, grey with 70 gives 3840.
    int p = pattern > 64 ? 0 : pattern;
    return grey ? p + 3840 : p;
}

void Write_Cell_Area(FILE* stream, int grey, int pattern, double a, double b, double y1,
                     double y2)
{
    // The two heights may come in either order; the lower is written first.
    double low = _Fraction(y1 < y2 ? y1 : y2), high = _Fraction(y1 < y2 ? y2 : y1);
    Print_to_Stream(stream, " ╬{╬R %d %f %f %f %f } ", _Area_Pattern(grey, pattern), a, b, low,
                    high);
}

void Write_Cell_Fill(FILE* stream, int grey, int pattern)
{
    Print_to_Stream(stream, " ╬{╬R %d -1 -1 -1 -1} ", _Area_Pattern(grey, pattern));
}

/* ---- Layout of the columns ---- */

/* The width of the column's largest number (by magnitude) as formatted. */
static int _Largest_Number_Width(const PrintTableColumn* column, int rows)
{
    double largest = 0.0;
    for (int r = 0; r < rows; r++) {
        double v = _Shown_Value(column, r, column->factor);
        if (_Special_Text(v) == nullptr && std::fabs(v) > std::fabs(largest))
            largest = v;
    }
    char number[MAX_COLUMN_WIDTH + 1];
    formatNumber(largest, column->decimals == 0 ? 16 : 0, 0, 0, column->decimals, number);
    return (int)strlen(number);
}

// A leading sign in a subheading is an alignment code and not text: minus sets it left, plus sets
// it right. It must be removed for measuring as well as for printing.
static const char* _Unsigned_Subheading(const char* text)
{
    return (text[0] == '-' || text[0] == '+') ? text + 1 : text;
}

// A heading beginning with "=" extends the heading of the column before it. Such a column gets
// neither a heading of its own nor a separator line.
static int _Continues(const PrintTableColumn* column)
{
    return column->heading[0] == '=';
}

// Starts from the width asked for and only widens: to the subheading and unit unless flag 0x80 is
// set, to the largest number with flag 0x20, and by the footnote marks. The result lies between 1
// and MAX_COLUMN_WIDTH, on which the fixed cell buffers depend.
static std::vector<int> _Column_Widths(int count, int rows, const PrintTableColumn* columns,
                                       int flags)
{
    std::vector<int> widths((size_t)count);
    int widest_mark = _Widest_Footnote_Mark();
    for (int c = 0; c < count; c++) {
        const PrintTableColumn* column = &columns[c];
        int w = column->width;
        if (!(flags & 0x80)) {
            int sub = Visible_Width(_Unsigned_Subheading(column->subheading)) + (c > 0 ? 1 : 0);
            const char* unit = _Unit_Text(column);
            int unit_width = unit[0] != 0 ? Visible_Width(unit) + 1 : 0;
            w = w > sub ? w : sub;
            w = w > unit_width ? w : unit_width;
        }
        if ((flags & 0x20) && Column_Is_Numeric(column) && column->data != nullptr) {
            int number = _Largest_Number_Width(column, rows) + 1;
            w = w > number ? w : number;
        }
        if (column->footnote_keys != nullptr)
            w += widest_mark;
        if (w < 1)
            w = 1;
        widths[(size_t)c] = w > MAX_COLUMN_WIDTH ? MAX_COLUMN_WIDTH : w;
    }
    /* a heading over several columns widens them one character at a time */
    for (int c = 0; c < count; c++) {
        if (columns[c].heading[0] == 0 || _Continues(&columns[c]))
            continue;
        int last = c;
        while (last + 1 < count && _Continues(&columns[last + 1]))
            last++;
        int need = Visible_Width(columns[c].heading);
        // The blanks between the joined columns count as room for the heading. Widths 4 and 4 give
        // 9; a heading of 12 then needs 3 more, handed out in turn, which makes 6 and 5.
        int total = last - c;
        for (int k = c; k <= last; k++)
            total += widths[(size_t)k];
        for (int k = c; total < need; k = k < last ? k + 1 : c) {
            if (widths[(size_t)k] < MAX_COLUMN_WIDTH) {
                widths[(size_t)k]++;
                // Without this the loop would go round for ever once the joined columns are all at
                // the maximum.
                total++;
            } else if (k == last) {
                break;
            }
        }
    }
    return widths;
}

/* ---- Header lines ---- */

struct HeaderLine {
    char text[HEADER_LINE_SIZE];
    int position; /* visible characters written */
};

static void _Header_Pad(HeaderLine* line, int position)
{
    // Both limits are needed: the position ends the normal case, the byte length ends it when the
    // buffer is full and the position could no longer be reached honestly.
    while (line->position < position && (int)strlen(line->text) < HEADER_LINE_SIZE - 1) {
        _Append(line->text, HEADER_LINE_SIZE, " ");
        line->position++;
    }
}

/* Blanks up to the text's place, "╬r", the text, blanks to the end of the
   column and one separator blank. A text wider than its room starts at the
   column's start. */
static void _Header_Place(HeaderLine* line, int start, int end, int offset, const char* text)
{
    _Header_Pad(line, start + (offset > 0 ? offset : 0));
    if (text[0] != 0) {
        _Append(line->text, HEADER_LINE_SIZE, "╬r");
        _Append(line->text, HEADER_LINE_SIZE, text);
        line->position += Visible_Width(text);
    }
    _Header_Pad(line, end + 1);
}

static int _Centred_Offset(int room, const char* text)
{
    // A room of 8 and a text of 3 give 2.5, rounded to 3. A text wider than its room gives a
    // negative offset, which _Header_Place takes as 0.
    return _Round_Half_Away((room - Visible_Width(text)) / 2.0);
}

/* A centred text, in a numeric column with d decimals moved to end d
   characters before the column's end when it would end before them. */
static int _Centred_Over_Numbers(const PrintTableColumn* column, int width, const char* text)
{
    int offset = _Centred_Offset(width, text);
    int d = column->decimals;
    int w = Visible_Width(text);
    // With width 12, 2 decimals and a text of 2, centring gives offset 5 and an end at 7, which is
    // before 10; the offset becomes 8, so the text stands over the digits before the decimals.
    if (Column_Is_Numeric(column) && d >= 1 && offset + w < width - d)
        offset = width - d - w;
    return offset;
}

static void _Write_Header_Lines(FILE* stream, int count, const PrintTableColumn* columns,
                                const std::vector<int>& widths, const std::vector<int>& starts,
                                int top, int unit_line)
{
    if (top) {
        HeaderLine line = {"", 0};
        for (int c = 0; c < count; c++) {
            if (_Continues(&columns[c]))
                continue;
            int last = c;
            while (last + 1 < count && _Continues(&columns[last + 1]))
                last++;
            // The heading is centred over its own column and the continuing ones up to the end of
            // the last, including the blanks between them.
            int end = starts[(size_t)last] + widths[(size_t)last];
            int room = end - starts[(size_t)c];
            _Header_Place(&line, starts[(size_t)c], end, _Centred_Offset(room, columns[c].heading),
                          columns[c].heading);
        }
        Print_to_Stream(stream, " %s\n", line.text);
    }

    HeaderLine sub = {"", 0};
    for (int c = 0; c < count; c++) {
        const char* text = columns[c].subheading;
        int w = widths[(size_t)c];
        const char* shown = _Unsigned_Subheading(text);
        int offset;
        if (text[0] == '-')
            offset = 1;
        else if (text[0] == '+')
            offset = w - Visible_Width(shown);
        else
            offset = _Centred_Over_Numbers(&columns[c], w, shown);
        _Header_Place(&sub, starts[(size_t)c], starts[(size_t)c] + w, offset, shown);
    }
    Print_to_Stream(stream, " %s\n", sub.text);

    if (unit_line) {
        HeaderLine units = {"", 0};
        for (int c = 0; c < count; c++) {
            const char* unit = _Unit_Text(&columns[c]);
            int w = widths[(size_t)c];
            _Header_Place(&units, starts[(size_t)c], starts[(size_t)c] + w,
                          _Centred_Over_Numbers(&columns[c], w, unit), unit);
        }
        Print_to_Stream(stream, " %s\n", units.text);
    }
}

/* ---- Rows ---- */

/* Rows to write, in order: all rows, or with 0x100 / 0x10 the marked rows
   (extremes; with 0x10 also the ends and where values turn, change sign or
   jump at one position of the reference column); visible rows only. */
static std::vector<int> _Written_Rows(int count, int rows, const PrintTableColumn* columns,
                                      const int* visible, int flags)
{
    std::vector<char> candidate((size_t)rows, 0);
    if (!(flags & (0x10 | 0x100))) {
        for (int r = 0; r < rows; r++)
            candidate[(size_t)r] = 1;
    } else {
        int reference = TABLE.reference_column;
        std::vector<double> reference_values;
        // Without a usable reference column the vector stays empty, and that switches off the jump
        // test below.
        if (reference >= 0 && reference < count && Column_Is_Numeric(&columns[reference]))
            reference_values = _Compared_Values(&columns[reference], rows);
        for (int c = 0; c < count; c++) {
            if (!Column_Is_Numeric(&columns[c]))
                continue;
            std::vector<double> v = _Compared_Values(&columns[c], rows);
            for (int mode = 0; mode < 2; mode++) {
                int r = Find_Extreme_Row(mode, rows, v.data(), nullptr);
                if (r >= 0)
                    candidate[(size_t)r] = 1;
            }
            if (!(flags & 0x10))
                continue;
            int d = columns[c].decimals;
            for (int m = 0; m + 2 < rows; m++) {
                double y0 = v[(size_t)m], y1 = v[(size_t)m + 1], y2 = v[(size_t)m + 2];
                double step1 = Round_to_Decimals(y1 - y0, d);
                double step2 = Round_to_Decimals(y2 - y1, d);
                // A turning point: for 1, 3, 2 the steps are 2 and -1, so the middle row is
                // marked. Steps that round to zero are no turn.
                if (step1 != 0 && step2 != 0 && (step1 > 0) != (step2 > 0))
                    candidate[(size_t)m + 1] = 1;
                // For a change of sign both neighbours are kept, so the zero crossing can be seen
                // between them.
                if (y0 != 0 && y1 != 0 && (y0 > 0) != (y1 > 0))
                    candidate[(size_t)m] = candidate[(size_t)m + 1] = 1;
                // Two rows at the same place with different values, such as 5 and 8 both at 2.00,
                // form a jump, and both sides are kept.
                if (!reference_values.empty()
                    && Round_to_Decimals(reference_values[(size_t)m + 1] - reference_values[(size_t)m],
                                         columns[reference].decimals)
                           == 0
                    && step1 != 0)
                    candidate[(size_t)m] = candidate[(size_t)m + 1] = 1;
            }
        }
        if (flags & 0x10)
            candidate[0] = candidate[(size_t)rows - 1] = 1;
    }

    int numeric_columns = 0;
    for (int c = 0; c < count; c++)
        numeric_columns += Column_Is_Numeric(&columns[c]);
    std::vector<int> order;
    for (int i = 0; i < rows; i++) {
        int r = (flags & 0x200) ? rows - 1 - i : i;
        if (!candidate[(size_t)r] || (visible != nullptr && !visible[r]))
            continue;
        // Flag 2 drops rows whose numeric cells all round to zero. Without the test for numeric
        // columns a table of texts alone would lose all its rows.
        if ((flags & 2) && numeric_columns > 0) {
            int all_zero = 1;
            for (int c = 0; c < count && all_zero; c++)
                if (Column_Is_Numeric(&columns[c])
                    && Round_to_Decimals(_Shown_Value(&columns[c], r, columns[c].factor),
                                         columns[c].decimals)
                           != 0)
                    all_zero = 0;
            if (all_zero)
                continue;
        }
        order.push_back(r);
    }
    return order;
}

/* Rows of the column selected by a selection code of the column. */
static void _Select_Rows(const PrintTableColumn* column, int rows, const int* visible, int code,
                         std::vector<char>& marks)
{
    if (code == 0 || !Column_Is_Numeric(column))
        return;
    std::vector<double> v = _Compared_Values(column, rows);
    int modes[2] = {-1, -1};
    switch (code) {
    case -1:
        modes[0] = 1;
        break;
    case 2:
        modes[0] = 2;
        break;
    case -2:
        modes[0] = 3;
        break;
    case 3:
        modes[0] = 2;
        modes[1] = 3;
        break;
    default:
        modes[0] = 0;
        break;
    }
    for (int mode : modes) {
        if (mode < 0)
            continue;
        int r = Find_Extreme_Row(mode, rows, v.data(), visible);
        if (r >= 0)
            marks[(size_t)r] = 1;
    }
}

/* The governing cells of the extreme selection x: per column the rows
   that carry the governing mark. */
static void _Governing_Cells(int count, int rows, const PrintTableColumn* columns,
                             const int* visible, int x, std::vector<std::vector<char>>& governing)
{
    if (x == 0)
        return;
    if (x >= -count && x <= count) {
        int c = (x > 0 ? x : -x) - 1;
        if (!Column_Is_Numeric(&columns[c]))
            return;
        std::vector<double> v = _Compared_Values(&columns[c], rows);
        int r = Find_Extreme_Row(x > 0 ? 0 : 1, rows, v.data(), visible);
        if (r >= 0)
            governing[(size_t)c][(size_t)r] = 1;
        return;
    }
    int want_largest = x > count;
    int want_smallest = x < -count || x == 9999 || x == 999999;
    if (x == 9999 || x == 999999)
        want_largest = 1;
    for (int mode = 0; mode < 2; mode++) {
        if ((mode == 0 && !want_largest) || (mode == 1 && !want_smallest))
            continue;
        int best_column = -1, best_row = -1;
        double best = 0.0;
        for (int c = 0; c < count; c++) {
            if (!Column_Is_Numeric(&columns[c]))
                continue;
            // Columns are compared by their shown values, after the factor and rounding, so this
            // makes sense for columns of like quantities. On a tie the leftmost column keeps the
            // mark.
            std::vector<double> v = _Compared_Values(&columns[c], rows);
            int r = Find_Extreme_Row(mode, rows, v.data(), visible);
            if (r < 0)
                continue;
            double value = v[(size_t)r];
            if (best_column < 0 || (mode == 0 ? value > best : value < best)) {
                best_column = c;
                best_row = r;
                best = value;
            }
        }
        if (best_column >= 0)
            governing[(size_t)best_column][(size_t)best_row] = 1;
    }
}

/* ---- The sum line ---- */

static void _Write_Sum_Line(FILE* stream, int count, int rows, const PrintTableColumn* columns,
                            const std::vector<int>& widths)
{
    int sigma_written = 0;
    for (int c = 0; c < count; c++) {
        const PrintTableColumn* column = &columns[c];
        int w = widths[(size_t)c];
        char cell[CELL_SIZE];
        if (column->sum_flag) {
            double sum = 0.0;
            int not_required = 0;
            for (int r = 0; r < rows; r++) {
                double v = _Raw_Value(column, r);
                if (_Is_Value(v, 2e100))
                    not_required = 1;
                else if (_Special_Text(v) == nullptr)
                    sum += v * column->factor;
            }
            if (not_required) {
                _Right_Aligned(cell, (int)sizeof cell, "n.e. ", w);
            } else {
                char number[MAX_COLUMN_WIDTH + 1];
                formatNumber(sum, column->decimals == 0 ? 16 : 0, w, 0, column->decimals, number);
                snprintf(cell, sizeof cell, "%s", number);
            }
        } else {
            cell[0] = 0;
            _Append_Blanks(cell, (int)sizeof cell, w);
            if (!sigma_written && w > 0) {
                // The sum sign goes once into the first column without a sum: at the right end
                // under row numbers, otherwise one place in. With width 4 that is index 3 or 1.
                int at = _Is_Row_Number_Kind(column->kind) ? w - 1 : (w > 1 ? 1 : 0);
                cell[at] = G_SUM[0];
                sigma_written = 1;
            }
        }
        Print_to_Stream(stream, " %s", cell);
    }
    Write_Cell_Rule(stream, 0.0);
    Print_to_Stream(stream, "\n");
}

/* ---- The table ---- */

static void _Too_Few_Columns(void)
{
    Print_Program_Message(
        "Fehler in Funktion 'PrlTabelle': zu wenig Spalten allociert! -> Programmabbruch");
    exit(0);
}

// Writes nothing for a null stream or an empty table. A null visible, underline or title argument
// means all rows, no lines and no titles. The underline and visible arrays are indexed by data
// row, not by written row, so they stay right when rows are dropped or reversed.
void PrlTabelle(FILE* stream, int column_count, int row_count, const PrintTableColumn* columns,
                const int* visible, const int* underline, int extreme, int flags,
                const int* title_counts, const char* const* titles, int remark_count,
                const char* const* remarks)
{
    if (stream == nullptr || column_count <= 0 || row_count <= 0)
        return;
    if (column_count > TABLE.allocated_columns)
        _Too_Few_Columns();
    const int count = column_count, rows = row_count;

    if (!(flags & 4))
        PRL_setYPositionCM(stream, 1, 0.1);
    if (flags & 0x400)
        PRL_setFlags(stream, 896);
    else if ((flags & 0x40) || rows >= TABLE.paging_rows)
        PRL_setFlags(stream, 640);

    if (title_counts != nullptr && titles != nullptr) {
        Print_to_Stream(stream, "#SHOWTABLE\n %d %d %d\n", title_counts[0], title_counts[1],
                        title_counts[2]);
        int lines = title_counts[0] + title_counts[1] + title_counts[2];
        for (int i = 0; i < lines; i++)
            Print_to_Stream(stream, " %s\n", titles[i] != nullptr ? titles[i] : "");
    } else {
        Print_to_Stream(stream, "#SHOWTABLE\n 0 0 0\n");
    }

    std::vector<int> widths = _Column_Widths(count, rows, columns, flags);
    std::vector<int> starts((size_t)count);
    // Each start is the end of the column before plus one blank: widths 4, 8, 6 give 0, 5, 14.
    for (int c = 1; c < count; c++)
        starts[(size_t)c] = starts[(size_t)c - 1] + widths[(size_t)c - 1] + 1;
    int top = 0;
    int tabs = 0;
    for (int c = 0; c < count; c++) {
        if (columns[c].heading[0] != 0 && !_Continues(&columns[c]))
            top = 1;
        // Must use the same condition as the loop that writes the positions below, since the
        // number announced here has to match the positions that follow.
        if (c > 0 && columns[c].separator && !_Continues(&columns[c]))
            tabs++;
    }

    if (flags & 8)
        Print_to_Stream(stream, " 0 0 0 0 0 0 0 %d", 2);
    else if (flags & 1)
        Print_to_Stream(stream, " %d 0 -1 -1 %d", top ? 2 : 1, tabs);
    else
        Print_to_Stream(stream, " %d 1 -1 -1 %d", top ? 2 : 1, tabs);
    Print_to_Stream(stream, "\n");
    if (count > 1) {
        for (int c = 1; c < count; c++)
            if (columns[c].separator && !_Continues(&columns[c]))
                Print_to_Stream(stream, " %f", (double)starts[(size_t)c]);
        Print_to_Stream(stream, "\n");
    }
    _Write_Header_Lines(stream, count, columns, widths, starts, top, !(flags & 1));

    // One flag for each column and data row. The selections of the single columns and the
    // table-wide extreme are gathered in the same governing array, so a cell picked twice is still
    // marked once.
    std::vector<std::vector<char>> governing((size_t)count, std::vector<char>((size_t)rows, 0));
    std::vector<std::vector<char>> second((size_t)count, std::vector<char>((size_t)rows, 0));
    for (int c = 0; c < count; c++) {
        _Select_Rows(&columns[c], rows, visible, columns[c].extreme_kind, governing[(size_t)c]);
        _Select_Rows(&columns[c], rows, visible, columns[c].second_kind, second[(size_t)c]);
    }
    _Governing_Cells(count, rows, columns, visible, extreme, governing);

    std::vector<int> order = _Written_Rows(count, rows, columns, visible, flags);
    for (size_t i = 0; i < order.size(); i++) {
        int r = order[i];
        for (int c = 0; c < count; c++) {
            const PrintTableColumn* column = &columns[c];
            int bold = second[(size_t)c][(size_t)r]
                || (column->bold_rows != nullptr && column->bold_rows[r]);
            char cell[CELL_SIZE];
            Format_Table_Cell(column, r, widths[(size_t)c], column->factor,
                              governing[(size_t)c][(size_t)r], bold,
                              column->footnote_keys != nullptr ? &column->footnote_keys[r]
                                                               : nullptr,
                              cell, (int)sizeof cell);
            Print_to_Stream(stream, "%s", cell);
        }
        // The thin line takes a text line of its own: the row is ended first and the rule is drawn
        // half-way up the next line.
        if (TABLE.thin_lines != nullptr && TABLE.thin_lines[r]) {
            Print_to_Stream(stream, "\n");
            Write_Cell_Rule(stream, 0.5);
        }
        // No line below the last written row, which is why the position in the order is tested and
        // not the data row.
        if (underline != nullptr && underline[r] && i + 1 < order.size())
            Write_Cell_Rule(stream, 1.0);
        Print_to_Stream(stream, "\n");
    }

    for (int c = 0; c < count; c++) {
        if (columns[c].sum_flag) {
            _Write_Sum_Line(stream, count, rows, columns, widths);
            break;
        }
    }

    Print_to_Stream(stream, "#END_OF_TEXT\n");
    if (!(flags & 4))
        PRL_setYPositionCM(stream, 1, -0.4);

    if (FOOTNOTE_COUNT > 0) {
        // Reserves 0.286 cm for every registered footnote, so 3 footnotes take 0.858 cm even if
        // only one of them was used.
        PRL_reserveSpaceCM(stream, FOOTNOTE_COUNT * 0.286);
        PRL_setYPositionCM(stream, 1, -0.114);
        for (int i = 0; i < FOOTNOTE_COUNT; i++)
            if (FOOTNOTES[i].uses > 0)
                Print_Note(stream, "╬/%s╬r %s", FOOTNOTES[i].mark, FOOTNOTES[i].text);
        PRL_setYPositionCM(stream, 1, 0.228);
        PRL_setMarginsCM(stream, 1, Get_Left_Margin(), Get_Right_Margin());
    }
    if (remark_count > 0 && remarks != nullptr) {
        PRL_reserveSpaceCM(stream, remark_count * 0.286);
        PRL_setYPositionCM(stream, 1, -0.19);
        for (int i = 0; i < remark_count; i++)
            Print_Note(stream, "%s", remarks[i] != nullptr ? remarks[i] : "");
        PRL_setYPositionCM(stream, 1, 0.19);
    }
    if (flags & 0x40)
        PRL_setFlags(stream, 896);
}

/* ---- Options ---- */

void Init_Table_Options(PrintTableOptions* options, int rows)
{
    options->flags = 0;
    options->visible = nullptr;
    if (rows > 0) {
        options->visible = (int*)Realloc_Memory(nullptr, sizeof(int) * (size_t)rows, 0);
        for (int r = 0; r < rows; r++)
            options->visible[r] = 1;
    }
    options->underline = nullptr;
    options->thin_lines = nullptr;
    options->reference_column = -1;
    options->remark_count = 0;
    options->remarks = nullptr;
}

// Only the visible array belongs to the options. The underline, thin line and remark arrays stay
// with the caller.
void Free_Table_Options(PrintTableOptions* options)
{
    Free_Memory(&options->visible);
}

void Print_Table_With_Options(FILE* stream, int rows, int column_count,
                              const PrintTableColumn* columns, const PrintTableOptions* options)
{
    // Without options the call repeats itself with the defaults and frees them afterwards.
    if (options == nullptr) {
        PrintTableOptions all;
        Init_Table_Options(&all, rows);
        Print_Table_With_Options(stream, rows, column_count, columns, &all);
        Free_Table_Options(&all);
        return;
    }
    TABLE.reference_column = options->reference_column;
    TABLE.thin_lines = options->thin_lines;
    PrlTabelle(stream, column_count, rows, columns, options->visible, options->underline, 0,
               options->flags, nullptr, nullptr, options->remark_count, options->remarks);
    // Put back because a later direct call of PrlTabelle would otherwise use this call's reference
    // column and a pointer to thin lines that may be gone.
    TABLE.reference_column = -1;
    TABLE.thin_lines = nullptr;
}

/* ---- Transposed form ---- */

static void _Padded(char* out, int size, const char* text, int width)
{
    snprintf(out, (size_t)size, "%s", text);
    _Append_Blanks(out, size, width - Visible_Width(text));
}

// Each struct describes one line here: heading, unit, then value_count values taken from its data
// as if they were rows. Footnotes, extremes and sums are not used, and the number of allocated
// columns is not checked.
void Print_Row_Table(FILE* stream, int record_count, int value_count,
                     const PrintTableColumn* records)
{
    if (stream == nullptr || record_count <= 0 || value_count <= 0 || records == nullptr)
        return;
    char text[CELL_SIZE];
    int name_width = 0, unit_width = 0, value_width = 1;
    for (int i = 0; i < record_count; i++) {
        snprintf(text, sizeof text, "╬b%s╬r", records[i].heading);
        int w = Visible_Width(text);
        name_width = w > name_width ? w : name_width;
        w = Visible_Width(_Unit_Text(&records[i]));
        unit_width = w > unit_width ? w : unit_width;
        w = records[i].width > MAX_COLUMN_WIDTH ? MAX_COLUMN_WIDTH : records[i].width;
        // All values share the widest width asked for, so the columns line up across records. Text
        // records still step through their data by their own width.
        value_width = w > value_width ? w : value_width;
    }
    PRL_setYPositionCM(stream, 1, 0.1);
    Print_to_Stream(stream, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1 %d\n", value_count + 1);
    // One line after the names, one after the units and one between values make value_count + 1
    // positions, as announced above. Name width 5, unit width 2, value width 8 and 3 values give
    // 6, 11, 20 and 29.
    double position = name_width + 1;
    Print_to_Stream(stream, " %f", position);
    position += unit_width + 3;
    Print_to_Stream(stream, " %f", position);
    for (int k = 1; k < value_count; k++) {
        position += value_width + 1;
        Print_to_Stream(stream, " %f", position);
    }
    Print_to_Stream(stream, "\n");
    for (int i = 0; i < record_count; i++) {
        const PrintTableColumn* record = &records[i];
        char name[CELL_SIZE];
        snprintf(text, sizeof text, _Is_Bars_Kind(record->kind) ? "╬u╬b%s╬r╬u" : "╬b%s╬r",
                 record->heading);
        _Padded(name, (int)sizeof name, text, name_width);
        Print_to_Stream(stream, " %s ", name);
        snprintf(text, sizeof text, "%s╬r", _Unit_Text(record));
        _Padded(name, (int)sizeof name, text, unit_width);
        Print_to_Stream(stream, " %s", name);
        for (int v = 0; v < value_count; v++) {
            char cell[CELL_SIZE];
            Format_Table_Cell(record, v, value_width, record->factor, 0, 0, nullptr, cell,
                              (int)sizeof cell);
            Print_to_Stream(stream, "%s", cell);
        }
        if (i + 1 < record_count)
            Write_Cell_Rule(stream, 1.0);
        Print_to_Stream(stream, "\n");
    }
    Print_to_Stream(stream, "#END_OF_TEXT\n");
    PRL_setYPositionCM(stream, 1, -0.4);
}
