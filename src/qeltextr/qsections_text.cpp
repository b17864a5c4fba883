/* Reading an imported section's exchange text (block finder, line reader,
   value lookup) and the print-list tables of imported sections. */
#include "qeltextr/qsections.h"

#include "kwvlib/kwvscan.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "itools/tolm.h"
#include "platform/print_symbols.h"
#include "qeltextr/qsections_internal.h"
#include "sketches/section_model.h"

/* The line at which the next Next_Section_Line starts; none at the end of
   the text. Set by the last block search. */
static const char* LINE_CURSOR = nullptr;

/* Counts of a block size its tables: beyond this the block is taken as
   missing rather than trusted. */
static const int MAX_BLOCK_COUNT = 100000;

// One value for the whole program, kept until the next Set_Import_Graphic_Factor, which stores the
// int as given without a range check.
static int GRAPHIC_FACTOR = 1710;

// Gives null on the last line, whether or not it has a closing line end: in "a\nb\n" the line
// after b is null, not an empty line.
static const char* _Next_Line(const char* p)
{
    const char* end = std::strchr(p, '\n');
    return end != nullptr && end[1] != '\0' ? end + 1 : nullptr;
}

/* The first line starting with key, searched from text on (a line starts
   after a line end). */
static const char* _Find_Key_Line(const char* text, const char* key)
{
    size_t n = std::strlen(key);
    // The search begins at the first line end, so the line that text points at is not tested
    // itself. The key need only be a prefix: "AB" also finds a line "ABC".
    for (const char* p = std::strchr(text, '\n'); p != nullptr; p = std::strchr(p + 1, '\n'))
        if (std::strncmp(p + 1, key, n) == 0)
            return p + 1;
    return nullptr;
}

// Puts the shared cursor on the line after the key line. When it returns 0, the cursor and *count
// keep their old values, so a caller that ignores the result would read on from the block found
// before.
int Find_Section_Block(const ImportedSection* section, const char* key, int* count)
{
    if (section == nullptr || section->bytes == nullptr || section->size <= 0 || key == nullptr || key[0] == '\0')
        return 0;
    const char* line = _Find_Key_Line(section->bytes, key);
    if (line == nullptr)
        return 0;
    // The count follows the key on the same line: with key "ABC" and line "ABC 12" the scan starts
    // at " 12" and gives 12. A null count skips this, for callers that need no count.
    if (count != nullptr) {
        char buffer[128];
        Copy_Section_Line(line + std::strlen(key), buffer, sizeof buffer);
        int n;
        if (Scan_Values(buffer, "%d", &n) != 1 || n < 0 || n > MAX_BLOCK_COUNT)
            return 0;
        *count = n;
    }
    LINE_CURSOR = _Next_Line(line);
    return 1;
}

// Returns a pointer into the section's own text, not a terminated copy, so it is valid only as
// long as that text. The cursor does not notice the end of a block; the caller has to stop by its
// count. Two blocks cannot be read in turns, since each successful Find_Section_Block moves the
// one cursor.
const char* Next_Section_Line()
{
    const char* line = LINE_CURSOR;
    if (line != nullptr)
        LINE_CURSOR = _Next_Line(line);
    return line;
}

// Looks up one number behind the VALUES line and leaves *value untouched on failure. It does not
// use LINE_CURSOR, so it may be called between two Next_Section_Line calls.
int Get_Section_Value(const ImportedSection* section, const char* key, double* value)
{
    if (section == nullptr || section->bytes == nullptr || key == nullptr || value == nullptr)
        return 0;
    const char* block = _Find_Key_Line(section->bytes, "VALUES");
    if (block == nullptr)
        return 0;
    // Starting from the VALUES line skips keys that stand earlier in the text; the search then
    // runs to the end of the text.
    const char* line = _Find_Key_Line(block, key);
    if (line == nullptr)
        return 0;
    char buffer[128];
    Copy_Section_Line(line, buffer, sizeof buffer);
    double v;
    // The number is read from the fifth character on, so keys are four characters wide: ".A__
    // 12.5" gives 12.5. The length test keeps buffer + 4 inside the string when the line is
    // shorter.
    if (std::strlen(buffer) < 4 || Scan_Values(buffer + 4, "%lf", &v) != 1)
        return 0;
    *value = v;
    return 1;
}

void Set_Import_Graphic_Factor(int factor)
{
    GRAPHIC_FACTOR = factor;
}

int Get_Import_Graphic_Factor()
{
    return GRAPHIC_FACTOR;
}

/* ---- printed tables ---- */

static double _Value(const ImportedSection* s, const char* key)
{
    double v = 0.0;
    // A missing value becomes 0.0 and cannot be told from a stored zero; _Value_Lines leaves the
    // line out instead.
    return Get_Section_Value(s, key, &v) ? v : 0.0;
}

// One table row: a four-character key and a format with exactly one double conversion. A nonzero
// absolute prints the magnitude, so -35.2 appears as 35.20.
struct ValueLine {
    const char* key;
    const char* format;
    int absolute;
};

static void _Value_Lines(PrintStream* stream, const ImportedSection* s, const ValueLine* lines, int n)
{
    for (int i = 0; i < n; i++) {
        double v;
        if (Get_Section_Value(s, lines[i].key, &v))
            Print_to_Stream(stream, lines[i].format, lines[i].absolute ? std::fabs(v) : v);
    }
}

static const char TITLE_LINE[] = " Sonderquerschnitt: %s\n";

// Prints a heading table, the drawing and a table of values, in that order. The model is built
// before any output, so the fallback to the plain print never follows a half-written table.
void Print_Thin_Walled_Section(PrintStream* stream, const ImportedSection* s, int flags)
{
    if (stream == nullptr || s == nullptr)
        return;
    SectionElementModel* model = Build_Section_Element_Model(s);
    if (model == nullptr) {
        Print_Thin_Walled_Section_Plain(stream, s, flags);
        return;
    }
    Compute_Section_Model(model);
    // Width and height come from the computed model, while the limits printed beside them come
    // from the section's text.
    const double w = model->y_max - model->y_min, h = model->z_max - model->z_min;
    const double ratio = h > 0.0 ? w / h : 1.0;
    double W, H;
    // Fits the drawing into 6 by 4.5 with its proportions kept: ratio 2 gives 6 by 3, ratio 1
    // gives 4.5 by 4.5. At 4/3 both branches would give 6 by 4.5, so the size does not jump there.
    if (ratio > 4.0 / 3.0) {
        W = 6.0;
        H = 6.0 / ratio;
    } else {
        W = 4.5 * ratio;
        H = 4.5;
    }
    const double y_min = _Value(s, ".YMN"), y_max = _Value(s, ".YMX"), z_min = _Value(s, ".ZMN"),
                 z_max = _Value(s, ".ZMX"), e_y = _Value(s, ".EY_"), e_z = _Value(s, ".EZ_"),
                 y_M = _Value(s, ".YM_"), z_M = _Value(s, ".ZM_"), alpha = _Value(s, ".ALF");

    Print_to_Stream(stream, "#SHOWTABLE\n");
    if (flags & IMPORT_PRINT_NO_TITLE) {
        Print_to_Stream(stream, "0 0 0\n");
    } else {
        Print_to_Stream(stream, "1 0 1\n");
        Print_to_Stream(stream, TITLE_LINE, s->name);
        Print_to_Stream(stream, " importiert aus dem Programm ╬H╬_Y7-SEKA╬r,  Typ: dünnwandig\n");
    }
    Print_to_Stream(stream, " 0 0 -1 -1 0\n");
    // The factor is 180/pi: an angle of 0.5 prints as 28.65 degrees.
    const double deg = alpha * 57.29577951308232;
    // Lengths are held in cm. One decimal in mm shows the same resolution as two in cm: 12.34 cm
    // prints as 123.4 mm.
    if (flags & IMPORT_PRINT_MM) {
        Print_to_Stream(stream,
                        " Querschnittsabmessungen:  y╬\\min╬r = %.1f mm, y╬\\max╬r = %.1f mm, z╬\\min╬r = %.1f mm, "
                        "z╬\\max╬r = %.1f mm\n",
                        y_min * 10, y_max * 10, z_min * 10, z_max * 10);
        Print_to_Stream(stream, " Querschnittsbreite/höhe:  b = %.1f mm, h = %.1f mm\n", w * 10, h * 10);
        Print_to_Stream(stream, " Schwerpunkt, Hauptachsendrehwinkel:  e╬\\y╬r = %.1f mm, e╬\\z╬r = %.1f mm, " G_ALPHA " = %.2f °\n",
                        e_y * 10, e_z * 10, deg);
        // Both points are stored from the same origin, so the difference is the offset from the
        // centroid: y_M 1.5 and e_y 4.0 print as -2.50 cm.
        if (flags & IMPORT_PRINT_SHEAR_CENTRE)
            Print_to_Stream(stream, " Abstand Schubmittelpunkt vom Schwerpunkt:  y╬\\SM╬r = %.1f mm, z╬\\SM╬r = %.1f mm\n",
                            (y_M - e_y) * 10, (z_M - e_z) * 10);
    } else {
        Print_to_Stream(stream,
                        " Querschnittsabmessungen:  y╬\\min╬r = %.2f cm, y╬\\max╬r = %.2f cm, z╬\\min╬r = %.2f cm, "
                        "z╬\\max╬r = %.2f cm\n",
                        y_min, y_max, z_min, z_max);
        Print_to_Stream(stream, " Querschnittsbreite/höhe:  b = %.2f cm, h = %.2f cm\n", w, h);
        Print_to_Stream(stream, " Schwerpunkt, Hauptachsendrehwinkel:  e╬\\y╬r = %.2f cm, e╬\\z╬r = %.2f cm, " G_ALPHA " = %.2f °\n",
                        e_y, e_z, deg);
        if (flags & IMPORT_PRINT_SHEAR_CENTRE)
            Print_to_Stream(stream, " Abstand Schubmittelpunkt vom Schwerpunkt:  y╬\\SM╬r = %.2f cm, z╬\\SM╬r = %.2f cm\n",
                            y_M - e_y, z_M - e_z);
    }
    Print_to_Stream(stream, "#END_OF_TEXT\n");

    Print_to_Stream(stream, "#SETFLAGS\n");
    Print_to_Stream(stream, " %d\n\n", 4231);
    Print_to_Stream(stream, "#SETYPOS\n%d 1\n", 768);
    Print_to_Stream(stream, "#SHOWGRAFIC\n");
    Print_to_Stream(stream, "0 0 0\n");
    Print_to_Stream(stream, "0 0 0\n");
    Print_to_Stream(stream, "%d\n", -1);
    // The window spans 0 to W and 0 to H, the same size handed to Plot_Section_Model; change both
    // together.
    Print_to_Stream(stream, "%f %f %f %f\n", 0.0, W, 0.0, H);
    Plot_Section_Model(stream, model, 0.0, 0.0, W, H);
    Print_to_Stream(stream, "%d\n", -1);
    // The plot is the model's last use. No return lies between the null check and this call, so
    // one release is enough.
    Free_Section_Element_Model(model);

    Print_to_Stream(stream, "#SETMARGINS\n%d %f 0\n", 257, 8.5);
    Print_to_Stream(stream, "#SETYPOS\n%d 1\n", 1024);
    Print_to_Stream(stream, "#SETYPOS\n%d -0.25\n", 256);
    Print_to_Stream(stream, "#SHOWTABLE\n");
    Print_to_Stream(stream, "0 0 0\n");
    Print_to_Stream(stream, " 0 0 -1 -1 0\n");
    // These rows stay in cm units even with IMPORT_PRINT_MM.
    static const ValueLine VALUES[] = {
        {".A__", " Querschnittsfläche         A   = %12.2f cm╬/2╬r\n", 0},
        {".I11", " Biegeträgheitsmoment       I╬\\" G_ETA "╬r  = %12.2f cm╬/4╬r\n", 0},
        {".I22", " Biegeträgheitsmoment       I╬\\" G_ZETA "╬r  = %12.2f cm╬/4╬r\n", 0},
        {".W1+", " Widerstandsmoment          W" G_ETA "+ = %12.2f cm╬/3╬r\n", 1},
        {".W1-", " Widerstandsmoment          W" G_ETA "- = %12.2f cm╬/3╬r\n", 1},
        {".W2+", " Widerstandsmoment          W" G_ZETA "+ = %12.2f cm╬/3╬r\n", 1},
        {".W2-", " Widerstandsmoment          W" G_ZETA "- = %12.2f cm╬/3╬r\n", 1},
        {".IT_", " Torsionsträgheitsmoment    I╬\\T╬r  = %12.2f cm╬/4╬r\n", 0},
    };
    // The row count is written by hand here and in the similar calls below; it must follow the
    // table when rows are added or removed.
    _Value_Lines(stream, s, VALUES, 8);
    if (flags & IMPORT_PRINT_SHEAR_CENTRE) {
        static const ValueLine WARPING[] = {
            {".CM_", " Wölbträgheitsmoment        I╬\\" G_OMEGA "╬r  = %12.2f cm╬/6╬r\n", 0},
            {".iM_", " Querschnittsstrecke        i╬\\M╬r  = %12.2f cm\n", 0},
            {".r1_", " Querschnittsstrecke        r╬\\" G_ETA "╬r  = %12.2f cm\n", 0},
            {".r2_", " Querschnittsstrecke        r╬\\" G_ZETA "╬r  = %12.2f cm\n", 0},
            {".rom", " Querschnittsstrecke        r╬\\" G_OMEGA "╬r  = %12.2f\n", 0},
        };
        _Value_Lines(stream, s, WARPING, 5);
    }
    Print_to_Stream(stream, "#END_OF_TEXT\n");
    Print_to_Stream(stream, "#SETMARGINS\n%d 0 0\n", 257);
    Print_to_Stream(stream, "#SETYPOS\n%d 0\n", 4);
}

// Prints text only: no model is built, and without flags the title is always included.
void Print_Thick_Walled_Section(PrintStream* stream, const ImportedSection* s)
{
    if (stream == nullptr || s == nullptr)
        return;
    Print_to_Stream(stream, "#SHOWTABLE\n");
    Print_to_Stream(stream, "1 0 1\n");
    Print_to_Stream(stream, TITLE_LINE, s->name);
    Print_to_Stream(stream, " importiert aus dem Programm ╬H╬_Y7-SEKA╬r,  Typ: dickwandig (ohne Abbildung)\n");
    Print_to_Stream(stream, " 1 0 -1 -1 0\n");
    Print_to_Stream(stream, " Kennwerte\n");
    static const ValueLine VALUES[] = {
        {".A__", "     Querschnittsfläche         A   = %12.2f cm╬/2╬r\n", 0},
        {".ALF", "     Hauptachsenwinkel          " G_ALPHA "   = %12.2f °\n", 0},
        {".I11", "     Trägheitsmoment            I╬\\" G_ETA "╬r  = %12.2f cm╬/4╬r\n", 0},
        {".I22", "     Trägheitsmoment            I╬\\" G_ZETA "╬r  = %12.2f cm╬/4╬r\n", 0},
        {".W1+", "     Widerstandsmoment          W" G_ETA "+ = %12.2f cm╬/3╬r\n", 1},
        {".W1-", "     Widerstandsmoment          W" G_ETA "- = %12.2f cm╬/3╬r\n", 1},
        {".W2+", "     Widerstandsmoment          W" G_ZETA "+ = %12.2f cm╬/3╬r\n", 1},
        {".W2-", "     Widerstandsmoment          W" G_ZETA "- = %12.2f cm╬/3╬r\n", 1},
    };
    _Value_Lines(stream, s, VALUES, 8);
    Print_to_Stream(stream, "#END_OF_TEXT\n");
}

// Chooses by the flag alone and does not look at the section's kind, unlike Print_Marked_Sections.
void Print_Imported_Section(PrintStream* stream, const ImportedSection* section, int flags)
{
    if (flags & IMPORT_PRINT_ENGINE)
        Print_Thin_Walled_Section(stream, section, flags);
    else
        Print_Thin_Walled_Section_Plain(stream, section, flags);
}

void Print_Imported_Section_Plain(PrintStream* stream, const ImportedSection* section)
{
    Print_Thin_Walled_Section_Plain(stream, section, 0);
}

// Walks the list from the first section; an empty list prints nothing. The marks are not cleared,
// so a second call prints the same sections again.
void Print_Marked_Sections(PrintStream* stream, int flags)
{
    for (ImportedSection* s = Get_Imported_Section(1); s != nullptr; s = s->next) {
        if (!s->print_mark)
            continue;
        // Kind 1 is the thin-walled case; other kinds get the thick-walled table, which ignores
        // flags.
        if (s->kind != 1)
            Print_Thick_Walled_Section(stream, s);
        else if (flags & IMPORT_PRINT_ENGINE)
            Print_Thin_Walled_Section(stream, s, flags);
        else
            Print_Thin_Walled_Section_Plain(stream, s, flags);
    }
}

// Flags 0 sends kind 1 to the plain print; marked sections of other kinds still get the
// thick-walled table.
void Print_Marked_Sections_Plain(PrintStream* stream)
{
    Print_Marked_Sections(stream, 0);
}
