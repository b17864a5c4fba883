/*
 * Turns printf-style text into the records of the print list: paragraph starts, breaks, text
 * lines, tab lists, graphic headers and pictures. The format setters change only a pending format.
 * Print_List_Text formats its text, lets _Open_Paragraph compare the pending format with the one
 * last written, which puts out a record when they differ, and then writes the lines.
 * End_Print_List_Text closes the block and returns the pending format to the defaults. The writer
 * state is static and does not know its stream, so a block has to be ended before text goes to
 * another stream.
 */
#include "stahl_ec3/textout.h"

#include <cstdarg>
#include <cstring>
#include <string>

#include "kwvlib/kwvfile.h"
#include "kwvlib/kwvscan.h"
#include "kwvlib/kwvstdio.h"
#include "kwvlib/kwvtext.h"
#include "platform/hostfs.h"
#include "platform/print_symbols.h"
#include "platform/vodudiredu.h"
#include "stahl_ec3/verdict.h"

/* Largest formatted text of one Print_List_Text call is 999 characters;
   record lines are short. */
enum { TEXT_BUFFER = 1000, OUT_BUFFER = 1100, MAX_TABS = 100 };

// FRESH means not initialised yet, CLOSED that no paragraph block is open. In the other two a
// block is open, and they tell whether the next character begins a line and so needs the leading
// blank.
enum { STATE_FRESH = 0, STATE_CLOSED = 1, STATE_LINE_START = 2, STATE_MID_LINE = 3 };

// Each optional field holds the value at which Write_Paragraph_Record leaves its line out, so the
// default record is just the heading, "0x0" and "4".
const ParagraphFormat DEFAULT_PARAGRAPH_FORMAT = {
    0,          /* flags */
    nullptr,    /* record_fn_1 */
    nullptr,    /* record_fn_2 */
    4,          /* style */
    0.0,        /* space_before */
    0.0,        /* extra_length */
    2,          /* space_before_unit */
    2,          /* extra_length_unit */
    0.0,        /* indent */
    0.0,        /* second_indent */
    2,          /* indent_unit */
    2,          /* second_indent_unit */
    1.0,        /* line_factor */
    {0, 0},     /* extra_pair */
    nullptr,    /* tab_fn */
    nullptr     /* user_data */
};

/* One writer for the run, shared by all streams. */
static int TEXT_STATE = STATE_FRESH;
// The pending format: the setters change it, and it reaches the stream only with the next text.
static ParagraphFormat CURRENT_FORMAT;
// The format of the last record written. It also carries the mark of Flag_Paragraph_Transition
// until the next record replaces it.
static ParagraphFormat WRITTEN_FORMAT;
// Raised to force a new record although the formats are equal; a difference from
// WRITTEN_PARAGRAPH_NUMBER is enough.
static int PARAGRAPH_NUMBER = 0;
static int WRITTEN_PARAGRAPH_NUMBER = 0;
static int TAB_COUNT = 0; /* 0 none, -1 one stop, 1..100 a list */
// For a single stop (TAB_COUNT -1) only element 0 of both arrays counts.
static int TAB_UNITS[MAX_TABS];
static double TAB_POSITIONS[MAX_TABS];

/* ---- output through the host's stdio table -------------------------------- */

/* Formats into a buffer and hands it to the fprintf slot of the registered
   table: the host and the program share the streams only through it.
   0 = written, -1 = failure (no stream, no table, write error). */
static int _Out(PrintStream* stream, const char* format, ...) __attribute__((format(printf, 2, 3)));

static int _Out(PrintStream* stream, const char* format, ...)
{
    if (!stream || !KWV_STDIO_FCT || !KWV_STDIO_FCT->fprintf_fn)
        return -1;
    char buffer[OUT_BUFFER];
    va_list args;
    va_start(args, format);
    int n = vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    // A text that would be cut is refused as a whole, so no half record line reaches the stream.
    if (n < 0 || n >= (int)sizeof buffer)
        return -1;
    // The text is already formatted and may contain percent signs, so it goes through "%s" and not
    // as a format.
    return KWV_STDIO_FCT->fprintf_fn(stream, "%s", buffer) < 0 ? -1 : 0;
}

/* Unit code of a length from its unit flags; the viewer gives them meaning. */
static int _Unit_Code(int unit_flags)
{
    // Bit 2 wins when both bits are set; with neither the code is 4.
    if (unit_flags & UNIT_BIT_2)
        return 2;
    if (unit_flags & UNIT_BIT_1)
        return 1;
    return 4;
}

static bool _Same_Format(const ParagraphFormat& a, const ParagraphFormat& b)
{
    // Field by field, because a memory compare would also see padding bytes. A field added to
    // ParagraphFormat has to be added here too, or a change of it alone starts no new record.
    return a.flags == b.flags && a.record_fn_1 == b.record_fn_1 && a.record_fn_2 == b.record_fn_2 &&
           a.style == b.style && a.space_before == b.space_before &&
           a.extra_length == b.extra_length && a.space_before_unit == b.space_before_unit &&
           a.extra_length_unit == b.extra_length_unit && a.indent == b.indent &&
           a.second_indent == b.second_indent && a.indent_unit == b.indent_unit &&
           a.second_indent_unit == b.second_indent_unit && a.line_factor == b.line_factor &&
           a.extra_pair[0] == b.extra_pair[0] && a.extra_pair[1] == b.extra_pair[1] &&
           a.tab_fn == b.tab_fn && a.user_data == b.user_data;
}

/* ---- writer state ---------------------------------------------------------- */

static void _Init_Writer(void)
{
    TEXT_STATE = STATE_CLOSED;
    CURRENT_FORMAT = DEFAULT_PARAGRAPH_FORMAT;
    WRITTEN_FORMAT = DEFAULT_PARAGRAPH_FORMAT;
    TAB_COUNT = 0;
    PARAGRAPH_NUMBER = 0;
    WRITTEN_PARAGRAPH_NUMBER = 0;
}

// Runs first in the setters: a later _Init_Writer would overwrite a value set before it.
static void _Init_If_Fresh(void)
{
    if (TEXT_STATE == STATE_FRESH)
        _Init_Writer();
}

/* The writer's own tab function: the tab list of the writer state. */
static int _Write_Writer_Tabs(PrintStream* stream, void* user_data)
{
    (void)user_data;
    // Reads the tab list when the record is written, not when the stops were set, so the last list
    // set before the text is the one that counts. Returns 1 for success, as the caller of tab_fn
    // expects.
    if (TAB_COUNT == -1)
        return Write_Single_Tab(stream, TAB_UNITS[0], TAB_POSITIONS[0]);
    // The 2 has no effect here, since TAB_UNITS gives each stop its own unit.
    return Write_Tab_List(stream, 2, TAB_UNITS, TAB_POSITIONS, TAB_COUNT);
}

/* A changed tab list needs a new paragraph record. */
static void _Tabs_Changed(void)
{
    // Stays set for a cleared list as well, which is then written as "0x0 0", a list without
    // stops.
    CURRENT_FORMAT.tab_fn = _Write_Writer_Tabs;
    // _Same_Format sees only the function pointer, which is the same for two different lists; the
    // raised number is what forces the record.
    PARAGRAPH_NUMBER++;
}

/* Break flags from the current and the last written format. */
static int _Break_Flags(double space)
{
    int flags = 0;
    // Kept together only if the paragraph before the break and the one after it both ask for it.
    if ((CURRENT_FORMAT.flags & PARA_KEEP) && (WRITTEN_FORMAT.flags & PARA_KEEP))
        flags |= PARA_BREAK_KEEP;
    if (space != 0.0)
        flags |= PARA_BREAK_SPACE;
    // Taken from the written format alone, because the mark belongs to the paragraph that ends at
    // this break.
    if (WRITTEN_FORMAT.flags & PARA_TRANSITION)
        flags |= PARA_TRANSITION;
    return flags;
}

/* ---- format setters and getters -------------------------------------------- */

void New_Print_Paragraph(void)
{
    _Init_If_Fresh();
    // Even if the format was the default already, the next text gets a record of its own. The tab
    // count can be cleared directly, as the default format has no tab function.
    PARAGRAPH_NUMBER++;
    CURRENT_FORMAT = DEFAULT_PARAGRAPH_FORMAT;
    TAB_COUNT = 0;
}

// Like the setters below, this writes nothing. A value changed and set back before the next text
// leaves the formats equal and causes no record.
void Set_Paragraph_Style(int style)
{
    _Init_If_Fresh();
    CURRENT_FORMAT.style = style;
}

// The getters return the pending value, which may not have been written yet.
int Get_Paragraph_Style(void)
{
    _Init_If_Fresh();
    return CURRENT_FORMAT.style;
}

void Add_Paragraph_Space(double space)
{
    _Init_If_Fresh();
    // Adds up until the next text: 2.0 and then 1.5 give 3.5. _Open_Paragraph sets it back to 0
    // once written, so any space left here makes the formats differ and starts a new paragraph.
    CURRENT_FORMAT.space_before += space;
}

void Set_Paragraph_Indent(double indent)
{
    _Init_If_Fresh();
    CURRENT_FORMAT.indent = indent;
}

double Get_Paragraph_Indent(void)
{
    _Init_If_Fresh();
    return CURRENT_FORMAT.indent;
}

void Set_Paragraph_Second_Indent(double value)
{
    _Init_If_Fresh();
    CURRENT_FORMAT.second_indent = value;
}

double Get_Paragraph_Second_Indent(void)
{
    _Init_If_Fresh();
    return CURRENT_FORMAT.second_indent;
}

void Set_Paragraph_Line_Factor(double value)
{
    _Init_If_Fresh();
    CURRENT_FORMAT.line_factor = value;
}

double Get_Paragraph_Line_Factor(void)
{
    _Init_If_Fresh();
    return CURRENT_FORMAT.line_factor;
}

void Set_Paragraph_Extra_Length(double value)
{
    _Init_If_Fresh();
    CURRENT_FORMAT.extra_length = value;
}

double Get_Paragraph_Extra_Length(void)
{
    _Init_If_Fresh();
    return CURRENT_FORMAT.extra_length;
}

void Set_Paragraph_Alignment(int bits)
{
    _Init_If_Fresh();
    // Replaces only the alignment bits; other bits in the argument are dropped and other flags of
    // the format stay.
    CURRENT_FORMAT.flags = (CURRENT_FORMAT.flags & ~PARA_ALIGNMENT_MASK) | (bits & PARA_ALIGNMENT_MASK);
}

void Flag_Paragraph_Transition(void)
{
    _Init_If_Fresh();
    // Set on the written format, the mark makes it differ from the pending one, so the next text
    // begins with a break that carries the flag. With no block open, the next start record simply
    // overwrites it.
    WRITTEN_FORMAT.flags |= PARA_TRANSITION;
}

/* ---- tab stops --------------------------------------------------------------- */

void Set_Paragraph_Tabs(int unit_flags, const int* unit_flags_per_stop, const double* positions,
                        int count)
{
    // No count or no positions means clearing the list. Clearing a list that is empty already
    // starts no new record.
    if (count > 0 && positions) {
        // Stops beyond the hundredth are dropped.
        TAB_COUNT = count < MAX_TABS ? count : MAX_TABS;
        for (int i = 0; i < TAB_COUNT; i++) {
            TAB_UNITS[i] = unit_flags_per_stop ? unit_flags_per_stop[i] : unit_flags;
            TAB_POSITIONS[i] = positions[i];
        }
        _Tabs_Changed();
    } else if (TAB_COUNT != 0) {
        TAB_COUNT = 0;
        _Tabs_Changed();
    }
}

void Set_Paragraph_Tab(int unit_flags, double position)
{
    if (position > 0.0) {
        // -1 and not 1, because a single stop is written in another form ("0x2" without a count)
        // than a list of one.
        TAB_COUNT = -1;
        TAB_UNITS[0] = unit_flags;
        TAB_POSITIONS[0] = position;
        _Tabs_Changed();
    } else if (TAB_COUNT != 0) {
        TAB_COUNT = 0;
        _Tabs_Changed();
    }
}

void Clear_Paragraph_Tabs(void)
{
    if (TAB_COUNT != 0) {
        TAB_COUNT = 0;
        _Tabs_Changed();
    }
}

/* ---- record writers ---------------------------------------------------------- */

int Write_Paragraph_Record(PrintStream* stream, const ParagraphFormat* format, int with_header)
{
    if (!stream)
        return -1;
    // A null format stands for the defaults.
    const ParagraphFormat& f = format ? *format : DEFAULT_PARAGRAPH_FORMAT;

    // The bits for optional parts are taken out and set again from the fields, so the flags line
    // announces exactly the lines that follow. A space of 3.0 and a line factor of 1.5, for
    // example, set PARA_SPACE and PARA_LINE_FACTOR, whatever the caller had in these bits.
    int flags = f.flags & ~(PARA_RECORD_FN_1 | PARA_RECORD_FN_2 | PARA_SPACE | PARA_INDENT |
                            PARA_TABS | PARA_EXTRA_PAIR | PARA_LINE_FACTOR | PARA_EXTRA_LENGTH);
    if (f.record_fn_1)
        flags |= PARA_RECORD_FN_1;
    if (f.record_fn_2)
        flags |= PARA_RECORD_FN_2;
    if (f.space_before != 0.0)
        flags |= PARA_SPACE;
    if (f.indent != 0.0 || f.second_indent != 0.0)
        flags |= PARA_INDENT;
    if (f.tab_fn)
        flags |= PARA_TABS;
    if (f.extra_pair[0] != 0 || f.extra_pair[1] != 0)
        flags |= PARA_EXTRA_PAIR;
    if (f.line_factor != 1.0)
        flags |= PARA_LINE_FACTOR;
    if (f.extra_length != 0.0)
        flags |= PARA_EXTRA_LENGTH;

    // A continuation has no heading, since its break record stands in front instead.
    if (with_header && _Out(stream, "\n#SHOWPARA\n"))
        return -1;
    if (_Out(stream, "0x%x\n", (unsigned)flags))
        return -1;
    // Record and tab functions return non-zero for success, the opposite of _Out.
    if (f.record_fn_1 && !f.record_fn_1(stream, f.user_data))
        return -1;
    if (f.record_fn_2 && !f.record_fn_2(stream, f.user_data))
        return -1;
    if (_Out(stream, "%d\n", f.style))
        return -1;
    // The optional lines carry no label. A reader can tell them apart only by the flags line and
    // this fixed order: space, indents, tabs, line factor, extra length, extra pair.
    if ((flags & PARA_SPACE) &&
        _Out(stream, "%d %.6g\n", _Unit_Code(f.space_before_unit), f.space_before))
        return -1;
    // Both indents are written even if only one differs from 0, because they share one flag.
    if ((flags & PARA_INDENT) &&
        _Out(stream, "%d %.6g %d %.6g\n", _Unit_Code(f.indent_unit), f.indent,
             _Unit_Code(f.second_indent_unit), f.second_indent))
        return -1;
    if ((flags & PARA_TABS) && !f.tab_fn(stream, f.user_data))
        return -1;
    if ((flags & PARA_LINE_FACTOR) && _Out(stream, "%.6g\n", f.line_factor))
        return -1;
    if ((flags & PARA_EXTRA_LENGTH) &&
        _Out(stream, "%d %.6g\n", _Unit_Code(f.extra_length_unit), f.extra_length))
        return -1;
    if ((flags & PARA_EXTRA_PAIR) && _Out(stream, "%d %d\n", f.extra_pair[0], f.extra_pair[1]))
        return -1;
    return 0;
}

// Leaves the record open; the caller adds Write_Record_End, as _Open_Paragraph does.
int Write_Paragraph_Start(PrintStream* stream, const ParagraphFormat* format)
{
    return Write_Paragraph_Record(stream, format, 1);
}

/* The flags line of a break record and its space line. */
static int _Write_Break(PrintStream* stream, const ParagraphBreak* brk, int continuation)
{
    // A null break means no flags and no space.
    int flags = brk ? brk->flags : 0;
    bool space = brk && brk->space != 0.0;
    // This bit tells the two uses apart: set, a paragraph record follows; clear, the block ends.
    // It is therefore forced here, whatever brk contains.
    if (continuation)
        flags |= PARA_CONTINUATION;
    else
        flags &= ~PARA_CONTINUATION;
    if (space)
        flags |= PARA_BREAK_SPACE;
    if (_Out(stream, "0x%x\n", (unsigned)flags))
        return -1;
    if (space && _Out(stream, "%d %.6g\n", _Unit_Code(brk->space_unit), brk->space))
        return -1;
    return 0;
}

int Write_Paragraph_Continuation(PrintStream* stream, const ParagraphBreak* brk,
                                 const ParagraphFormat* format)
{
    if (!stream)
        return -1;
    // The break ends the old paragraph and must come before the record of the new one. The final
    // "-1" is left to the caller, while Write_Paragraph_Close writes it itself.
    if (_Write_Break(stream, brk, 1))
        return -1;
    return Write_Paragraph_Record(stream, format, 0);
}

int Write_Paragraph_Close(PrintStream* stream, const ParagraphBreak* brk)
{
    if (!stream)
        return -1;
    if (_Write_Break(stream, brk, 0))
        return -1;
    return Write_Record_End(stream);
}

int Write_Record_End(PrintStream* stream)
{
    return _Out(stream, "-1\n");
}

// Has to follow the last text line before any break record, and begins a line of its own.
int Write_End_Of_Text(PrintStream* stream)
{
    return _Out(stream, "#END_OF_TEXT\n");
}

int Write_Tab_List(PrintStream* stream, int unit_flags, const int* unit_flags_per_stop,
                   const double* positions, int count)
{
    if (count < 0)
        count = 0;
    // Refused before anything is written. This function and Write_Single_Tab return 1 for success
    // and 0 for failure, so that they can serve as the result of a tab function.
    if (count > 0 && !positions)
        return 0;
    if (_Out(stream, "0x%x %d\n", 0u, count))
        return 0;
    for (int i = 0; i < count; i++) {
        int unit = unit_flags_per_stop ? unit_flags_per_stop[i] : unit_flags;
        if (_Out(stream, "%d %.6g\n", _Unit_Code(unit), positions[i]))
            return 0;
    }
    return 1;
}

int Write_Single_Tab(PrintStream* stream, int unit_flags, double position)
{
    // The form for one stop has no count; the "0x2" distinguishes it from the "0x0 n" of a list.
    if (_Out(stream, "0x%x\n", 2u))
        return 0;
    if (_Out(stream, "%d %.6g\n", _Unit_Code(unit_flags), position))
        return 0;
    return 1;
}

/* ---- running text -------------------------------------------------------------- */

/* Writes the paragraph record that the next text needs, if any. */
static int _Open_Paragraph(PrintStream* stream)
{
    // First text of a block: a full start record with "#SHOWPARA", in which the space before the
    // paragraph is still part of the record.
    if (TEXT_STATE == STATE_CLOSED) {
        ParagraphFormat format = CURRENT_FORMAT;
        if (Write_Paragraph_Start(stream, &format) || Write_Record_End(stream))
            return -1;
        // The space is used up once written. Cleared in both formats, it neither repeats nor makes
        // them differ at the next text. The state changes only after a successful write.
        format.space_before = 0.0;
        CURRENT_FORMAT = format;
        WRITTEN_FORMAT = format;
        TEXT_STATE = STATE_LINE_START;
        PARAGRAPH_NUMBER = 0;
        WRITTEN_PARAGRAPH_NUMBER = 0;
        return 0;
    }
    // A fresh writer is refused; Print_List_Text initialises it before it comes here.
    if (TEXT_STATE != STATE_LINE_START && TEXT_STATE != STATE_MID_LINE)
        return -1;
    // The usual case: nothing was changed since the last record, so the text simply continues the
    // paragraph.
    if (_Same_Format(CURRENT_FORMAT, WRITTEN_FORMAT) && PARAGRAPH_NUMBER == WRITTEN_PARAGRAPH_NUMBER)
        return 0;

    // The line left open by the last text is ended first, because "#END_OF_TEXT" must not be
    // attached to it.
    if (TEXT_STATE == STATE_MID_LINE) {
        if (_Out(stream, "\n"))
            return -1;
        TEXT_STATE = STATE_LINE_START;
    }
    /* The space before the new paragraph goes into the break record. */
    ParagraphBreak brk;
    brk.space = CURRENT_FORMAT.space_before;
    brk.space_unit = 2;
    brk.flags = _Break_Flags(brk.space);
    ParagraphFormat format = CURRENT_FORMAT;
    format.space_before = 0.0;
    if (Write_End_Of_Text(stream) || Write_Paragraph_Continuation(stream, &brk, &format) ||
        Write_Record_End(stream))
        return -1;
    CURRENT_FORMAT = format;
    WRITTEN_FORMAT = format;
    // Makes the numbers agree again, so that further text needs no record.
    WRITTEN_PARAGRAPH_NUMBER = PARAGRAPH_NUMBER;
    return 0;
}

/* ---- numbers of the running text ------------------------------------------ */

enum { MAX_SIGNIFICANT_DIGITS = 15 };

/* Output of one conversion: written at the end of what is there while
   there is room, counted always, as vsnprintf counts. */
struct NumberTextOut {
    char* out;
    size_t size;
    // Characters so far, also those that found no room; -1 marks a failed conversion and turns
    // every later Put into a no-op.
    int count;
    // The type of value must be the one that the conversion and its length letters ask for, since
    // snprintf reads it unchecked.
    template <class T> void Put(const char* conversion_format, T value)
    {
        if (count < 0)
            return;
        const bool room = (size_t)count < size;
        // Without room snprintf gets a null pointer and size 0 and only counts. With size 10 and
        // count 8, "abc" stores "a" and the end mark, and the count becomes 11.
        int n = snprintf(room ? out + count : nullptr, room ? size - (size_t)count : 0, conversion_format, value);
        count = n < 0 ? -1 : count + n;
    }
};

/* Digits before the point of a finite value (at least 1). */
static int _Integer_Digits(long double v)
{
    v = v < 0 ? -v : v;
    int digits = 1;
    // For 1234.5 the limits 10, 100 and 1000 are passed and 10000 stops the loop: 4 digits. The
    // cap ends the loop even for an infinite value.
    for (long double limit = 10.0L; v >= limit && digits < 6000; limit *= 10.0L)
        digits++;
    return digits;
}

/* Whether the value as the conversion writes it shows no digit but zeros
   and a minus sign ("-0.0", "-0.00e+00"): a zero is printed without a
   sign, "N = -0.0 kN" tells the reader nothing but a rounding. */
static bool _Signed_Zero_Text(const char* conversion_format, long double v, bool long_double)
{
    // Written this way round, the test also sends a NaN back.
    if (!(v <= 0))
        return false;
    char text[128];
    int n = long_double ? snprintf(text, sizeof text, conversion_format, v)
                        : snprintf(text, sizeof text, conversion_format, (double)v);
    // A text too long for the buffer cannot be judged, and the value then keeps its sign.
    if (n < 0 || n >= (int)sizeof text || !strchr(text, '-'))
        return false;
    // Stops at the exponent, whose digits say nothing about the mantissa. With "%.1f", -0.04 gives
    // "-0.0" and is a signed zero, -0.06 gives "-0.1" and is not.
    for (const char* c = text; *c && *c != 'e' && *c != 'E'; c++)
        if (*c >= '1' && *c <= '9')
            return false;
    return true;
}

// Walks through the format and writes each conversion with an snprintf of its own, rebuilt from
// its parts. Numbers in floating point are held to 15 significant digits, about what a double can
// carry, and lose the sign of a rounded zero. Like vsnprintf it returns the full length, so a
// result of size or more means that the text was cut; a bad format gives -1.
int Format_Print_Number_Text(char* out, size_t size, const char* format, va_list args)
{
    if (!out || size == 0 || !format)
        return -1;
    out[0] = '\0';
    NumberTextOut o = {out, size, 0};
    const char* f = format;
    while (*f && o.count >= 0) {
        if (*f != '%') {
            const char* end = strchr(f, '%');
            const int n = end ? (int)(end - f) : (int)strlen(f);
            const bool room = (size_t)o.count < size;
            int written = snprintf(room ? out + o.count : nullptr, room ? size - (size_t)o.count : 0, "%.*s", n, f);
            o.count = written < 0 ? -1 : o.count + written;
            f += n;
            continue;
        }
        /* one conversion: %[flags][width][.precision][length]conversion */
        char flags[8] = "";
        size_t nf = 0;
        f++;
        while (*f && strchr("-+ #0", *f)) {
            if (nf + 1 < sizeof flags)
                flags[nf++] = *f, flags[nf] = '\0';
            f++;
        }
        // -1 stands for not given. A negative value fetched for a '*' has the same effect and is
        // left out of the rebuilt conversion.
        int width = -1, precision = -1;
        if (*f == '*') {
            width = va_arg(args, int);
            f++;
        } else if (*f >= '0' && *f <= '9') {
            width = 0;
            // Growth stops from 100000 on, so a long row of digits cannot overflow the int: the
            // largest possible value is 999999.
            for (; *f >= '0' && *f <= '9'; f++)
                width = width < 100000 ? width * 10 + (*f - '0') : width;
        }
        if (*f == '.') {
            f++;
            // A point without digits means precision 0, not the default of 6.
            precision = 0;
            if (*f == '*') {
                precision = va_arg(args, int);
                f++;
            } else {
                for (; *f >= '0' && *f <= '9'; f++)
                    precision = precision < 100000 ? precision * 10 + (*f - '0') : precision;
            }
        }
        char lengths[4] = "";
        size_t nl = 0;
        while (*f && strchr("hlLqjzt", *f)) {
            if (nl + 1 < sizeof lengths)
                lengths[nl++] = *f, lengths[nl] = '\0';
            f++;
        }
        const char conversion = *f;
        // A lone '%' at the end is an error, and "%n" is refused because it would write through a
        // pointer argument. The text before it stays in out.
        if (!conversion || conversion == 'n')
            return -1;
        f++;
        if (conversion == '%') {
            o.Put("%s", "%");
            continue;
        }
        char conversion_format[64];
        char w[16] = "";
        if (width >= 0)
            snprintf(w, sizeof w, "%d", width);
        if (strchr("fFeEgGaA", conversion)) {
            const bool long_double = strchr(lengths, 'L') || strchr(lengths, 'q');
            // Each argument has to be fetched with exactly the type that was passed, or all later
            // ones are read wrongly. Widening a double to long double loses nothing.
            long double v = long_double ? va_arg(args, long double) : (long double)va_arg(args, double);
            char kind = conversion;
            int p = precision;
            // printf's own default precision, needed for counting the digits; p stays negative so
            // that the rebuilt format leaves it out too.
            const int shown = precision < 0 ? 6 : precision;
            // A NaN fails the first comparison, an infinity the second, since infinity minus
            // infinity is a NaN. Both are printed without any limit on digits.
            const bool finite = v == v && v - v == 0;
            // 1234567 with "%.10f" would show 7 + 10 = 17 digits, so it becomes "%.10e" and prints
            // 1.2345670000e+06. With "%.2f" it needs 9 and stays as it is.
            if ((kind == 'f' || kind == 'F') && finite && _Integer_Digits(v) + shown > MAX_SIGNIFICANT_DIGITS) {
                kind = kind == 'f' ? 'e' : 'E';
                p = shown < MAX_SIGNIFICANT_DIGITS - 1 ? shown : MAX_SIGNIFICANT_DIGITS - 1;
            } else if ((kind == 'e' || kind == 'E') && shown > MAX_SIGNIFICANT_DIGITS - 1) {
                // The e form shows one digit before the point, so 14 decimals make 15 digits. The
                // precision of the g form counts significant digits itself and may be 15.
                p = MAX_SIGNIFICANT_DIGITS - 1;
            } else if ((kind == 'g' || kind == 'G') && shown > MAX_SIGNIFICANT_DIGITS) {
                p = MAX_SIGNIFICANT_DIGITS;
            }
            char dot[16] = "";
            if (p >= 0)
                snprintf(dot, sizeof dot, ".%d", p);
            snprintf(conversion_format, sizeof conversion_format, "%%%s%s%s%s%c", flags, w, dot, long_double ? "L" : "", kind);
            if (finite && _Signed_Zero_Text(conversion_format, v, long_double))
                v = 0.0L;
            if (long_double)
                o.Put(conversion_format, v);
            else
                o.Put(conversion_format, (double)v);
            continue;
        }
        char dot[16] = "";
        if (precision >= 0)
            snprintf(dot, sizeof dot, ".%d", precision);
        snprintf(conversion_format, sizeof conversion_format, "%%%s%s%s%s%c", flags, w, dot, lengths, conversion);
        switch (conversion) {
        case 's': o.Put(conversion_format, va_arg(args, const char*)); break;
        case 'p': o.Put(conversion_format, va_arg(args, void*)); break;
        case 'c': o.Put(conversion_format, va_arg(args, int)); break;
        case 'd': case 'i': case 'u': case 'o': case 'x': case 'X':
            // "ll" must be tested before the single 'l' it contains. Arguments of type char and
            // short arrive promoted to int, so "h" and "hh" belong to the last branch.
            if (strstr(lengths, "ll") || strchr(lengths, 'j') || strchr(lengths, 'q'))
                o.Put(conversion_format, va_arg(args, long long));
            else if (strchr(lengths, 'l') || strchr(lengths, 'z') || strchr(lengths, 't'))
                o.Put(conversion_format, va_arg(args, long));
            else
                o.Put(conversion_format, va_arg(args, int));
            break;
        default:
            // The type of the argument is unknown here, so the arguments after it could not be
            // found either.
            return -1;
        }
    }
    return o.count;
}

int Print_List_Text(PrintStream* stream, const char* format, ...)
{
    if (!stream || !format)
        return -1;
    char text[TEXT_BUFFER];
    va_list args;
    va_start(args, format);
    int n = Format_Print_Number_Text(text, sizeof text, format, args);
    va_end(args);
    // Checked before any output: a bad format or a text too long leaves stream and writer state as
    // they were.
    if (n < 0 || n >= (int)sizeof text)
        return -1;

    _Init_If_Fresh();
    if (_Open_Paragraph(stream))
        return -1;
    // An empty text still writes the paragraph record that is due, as _Open_Paragraph has run by
    // now.
    if (!text[0])
        return 0;

    /* Every line of a block begins with one blank; a text without a final
       line end leaves the line open for the next call. */
    const char* piece = text;
    // From the start of a line, "a\nb" is written as " a", a line end and " b", and the state ends
    // as STATE_MID_LINE.
    for (;;) {
        const char* end = strchr(piece, '\n');
        int length = end ? (int)(end - piece) : (int)strlen(piece);
        if (TEXT_STATE == STATE_LINE_START) {
            if (_Out(stream, " "))
                return -1;
            TEXT_STATE = STATE_MID_LINE;
        }
        if (length > 0 && _Out(stream, "%.*s", length, piece))
            return -1;
        if (!end)
            break;
        if (_Out(stream, "\n"))
            return -1;
        TEXT_STATE = STATE_LINE_START;
        piece = end + 1;
        // A final line end closes the text here; going on would write the blank of a line that
        // nobody has begun.
        if (!*piece)
            break;
    }
    return 0;
}

/* "<stored_format>, gerechnet mit <used_format>" as one format, with lead
   and end as given ("gerechnet mit <used_format>" for an empty stored
   part); false when it does not fit. */
static bool _Working_Format(char* out, size_t size, const char* lead, const char* stored_format,
                            const char* used_format, const char* end)
{
    // lead is plain text and has its percent signs doubled, while the other parts are joined as
    // formats. "%.1f" and "%.2f" with empty lead and end give "%.1f, gerechnet mit %.2f".
    if (!stored_format || !used_format)
        return false;
    std::string f;
    for (const char* c = lead; *c; c++)
        f += *c == '%' ? std::string("%%") : std::string(1, *c);
    f += stored_format;
    f += *stored_format ? ", gerechnet mit " : "gerechnet mit ";
    f += used_format;
    f += end;
    // The end mark needs a place too, so a length equal to size does not fit.
    if (f.size() >= size)
        return false;
    memcpy(out, f.c_str(), f.size() + 1);
    return true;
}

int Working_Value_Text(char* out, size_t size, const char* stored_format, const char* used_format, ...)
{
    if (!out || size == 0)
        return -1;
    out[0] = '\0';
    char format[TEXT_BUFFER];
    if (!_Working_Format(format, sizeof format, "", stored_format, used_format, ""))
        return -1;
    va_list args;
    va_start(args, used_format);
    // The arguments of the stored part come first, then those of the used part, in the order in
    // which the joined format reads them.
    const int n = Format_Print_Number_Text(out, size, format, args);
    va_end(args);
    return n;
}

int Print_Working_Value(PrintStream* stream, const char* stored_format, const char* used_format, ...)
{
    if (!stream)
        return -1;
    char format[TEXT_BUFFER];
    if (!_Working_Format(format, sizeof format, LINE_LEAD, stored_format, used_format, "\n"))
        return -1;
    char text[TEXT_BUFFER];
    va_list args;
    va_start(args, used_format);
    const int n = Format_Print_Number_Text(text, sizeof text, format, args);
    va_end(args);
    if (n < 0 || n >= (int)sizeof text)
        return -1;
    // Formatted already, so it passes through "%s"; a percent sign in the result must not be read
    // again as a conversion.
    return Print_List_Text(stream, "%s", text);
}

int End_Print_List_Text(PrintStream* stream)
{
    // Nothing was ever written, so there is nothing to close: the writer is only initialised and
    // the call reports -1.
    if (TEXT_STATE == STATE_FRESH) {
        _Init_Writer();
        PARAGRAPH_NUMBER = 1;
        return -1;
    }
    int result = -1;
    // A block that is closed already gives -1 as well, but the reset below still takes place.
    bool open = TEXT_STATE == STATE_LINE_START || TEXT_STATE == STATE_MID_LINE;
    if (stream && open) {
        result = 0;
        if (TEXT_STATE == STATE_MID_LINE) {
            if (_Out(stream, "\n"))
                result = -1;
            else
                TEXT_STATE = STATE_LINE_START;
        }
        if (result == 0) {
            /* space added after the last text is written here */
            ParagraphBreak brk;
            brk.space = CURRENT_FORMAT.space_before;
            brk.space_unit = 2;
            brk.flags = _Break_Flags(brk.space);
            if (Write_End_Of_Text(stream))
                result = -1;
            else
                result = Write_Paragraph_Close(stream, &brk);
        }
    }
    // The reset also follows a failed write, so the next text always starts a new block with the
    // default format and no tabs.
    PARAGRAPH_NUMBER++;
    CURRENT_FORMAT = DEFAULT_PARAGRAPH_FORMAT;
    TEXT_STATE = STATE_CLOSED;
    TAB_COUNT = 0;
    return result;
}

// Forgets the state without writing anything; an open block gets no end record, so
// End_Print_List_Text belongs before it.
void Reset_Text_Writer(void)
{
    TEXT_STATE = STATE_FRESH;
    CURRENT_FORMAT = DEFAULT_PARAGRAPH_FORMAT;
    WRITTEN_FORMAT = DEFAULT_PARAGRAPH_FORMAT;
    PARAGRAPH_NUMBER = 0;
    WRITTEN_PARAGRAPH_NUMBER = 0;
    TAB_COUNT = 0;
}

/* ---- relation signs ------------------------------------------------------------ */

/* Compared in single precision on purpose: a utilisation that agrees with
   1.0 in float prints the equality sign. */
const char* Relation_Sign_LE(float a, float b)
{
    // 1.00000001 passed as a float is 1.0 and gets the equality sign. A NaN fails both comparisons
    // and gives ">"; in Relation_Sign_GE it gives "<".
    if (a < b)
        return "<";
    if (a == b)
        return G_LE;
    return ">";
}

const char* Relation_Sign_GE(float a, float b)
{
    if (a > b)
        return ">";
    if (a == b)
        return G_GE;
    return "<";
}

/* ---- short formatter -------------------------------------------------------------- */

const char* Format_Short_Text(const char* format, ...)
{
    // One buffer for all calls: the next call overwrites the text, so two results cannot be used
    // in the same argument list.
    static char text[100];
    if (!format) {
        text[0] = '\0';
        return text;
    }
    va_list args;
    va_start(args, format);
    int n = vsnprintf(text, sizeof text, format, args);
    va_end(args);
    // A text that does not fit becomes empty, so a shortened number is never shown.
    if (n < 0 || n >= (int)sizeof text)
        text[0] = '\0';
    return text;
}

/* ---- start-up ----------------------------------------------------------------------- */

void Init_Host_Stdio(void)
{
    // _Out fails as long as KWV_STDIO_FCT is null, so the table has to be registered before the
    // first output.
    Register_Stdio_Table();
    Set_MouseWheel_Activity(1);
}

/* ---- mark-up stripper ---------------------------------------------------------------- */

/* Code page 850 to Windows 1252. Characters of both pages keep their
   meaning; the page-850 symbols 0x0F, 0x14, 0x15 become currency sign,
   pilcrow and section sign; shades, blocks and box drawings that 1252 lacks
   become '_', 0xA6 (broken bar), '-' and '+'; 0xFF (no-break space) a blank. */
static const unsigned char CP850_TO_CP1252[256] = {
    0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07,
    0x08, 0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0xA4,
    0x10, 0x11, 0x12, 0x13, 0xB6, 0xA7, 0x16, 0x17,
    0x18, 0x19, 0x1A, 0x1B, 0x1C, 0x1D, 0x1E, 0x1F,
    0x20, 0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27,
    0x28, 0x29, 0x2A, 0x2B, 0x2C, 0x2D, 0x2E, 0x2F,
    0x30, 0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x37,
    0x38, 0x39, 0x3A, 0x3B, 0x3C, 0x3D, 0x3E, 0x3F,
    0x40, 0x41, 0x42, 0x43, 0x44, 0x45, 0x46, 0x47,
    0x48, 0x49, 0x4A, 0x4B, 0x4C, 0x4D, 0x4E, 0x4F,
    0x50, 0x51, 0x52, 0x53, 0x54, 0x55, 0x56, 0x57,
    0x58, 0x59, 0x5A, 0x5B, 0x5C, 0x5D, 0x5E, 0x5F,
    0x60, 0x61, 0x62, 0x63, 0x64, 0x65, 0x66, 0x67,
    0x68, 0x69, 0x6A, 0x6B, 0x6C, 0x6D, 0x6E, 0x6F,
    0x70, 0x71, 0x72, 0x73, 0x74, 0x75, 0x76, 0x77,
    0x78, 0x79, 0x7A, 0x7B, 0x7C, 0x7D, 0x7E, 0x7F,
    0xC7, 0xFC, 0xE9, 0xE2, 0xE4, 0xE0, 0xE5, 0xE7,
    0xEA, 0xEB, 0xE8, 0xEF, 0xEE, 0xEC, 0xC4, 0xC5,
    0xC9, 0xE6, 0xC6, 0xF4, 0xF6, 0xF2, 0xFB, 0xF9,
    0xFF, 0xD6, 0xDC, 0xF8, 0xA3, 0xD8, 0xD7, 0x83,
    0xE1, 0xED, 0xF3, 0xFA, 0xF1, 0xD1, 0xAA, 0xBA,
    0xBF, 0xAE, 0xAC, 0xBD, 0xBC, 0xA1, 0xAB, 0xBB,
    0x5F, 0x5F, 0x5F, 0xA6, 0xA6, 0xC1, 0xC2, 0xC0,
    0xA9, 0xA6, 0xA6, 0x2B, 0x2B, 0xA2, 0xA5, 0x2B,
    0x2B, 0x2D, 0x2D, 0x2B, 0x2D, 0x2B, 0xE3, 0xC3,
    0x2B, 0x2B, 0x2D, 0x2D, 0xA6, 0x2D, 0x2B, 0xA4,
    0xF0, 0xD0, 0xCA, 0xCB, 0xC8, 0x69, 0xCD, 0xCE,
    0xCF, 0x2B, 0x2B, 0x5F, 0x5F, 0xA6, 0xCC, 0xB7,
    0xD3, 0xDF, 0xD4, 0xD2, 0xF5, 0xD5, 0xB5, 0xFE,
    0xDE, 0xDA, 0xDB, 0xD9, 0xFD, 0xDD, 0xAF, 0xB4,
    0xAD, 0xB1, 0x5F, 0xBE, 0xB6, 0xA7, 0xF7, 0xB8,
    0xB0, 0xA8, 0xB7, 0xB9, 0xB3, 0xB2, 0x5F, 0x20,
};

void Strip_Markup(char* text, int strip, int convert)
{
    if (!text)
        return;
    // Works in place: the result is never longer than the source, so the write position cannot
    // overtake the read position. It has to come before the conversion, which works on the same
    // byte values as the escape.
    if (strip) {
        unsigned char* out = (unsigned char*)text;
        const unsigned char* p = (const unsigned char*)text;
        while (*p) {
            if (*p != 0xCE) {
                *out++ = *p++;
                continue;
            }
            if (!p[1])
                break; /* a trailing escape byte is dropped */
            // Without a brace the escape is two bytes long, and both are dropped. "a", 0xCE,
            // "{b}c" becomes "ac".
            if (p[1] != '{') {
                p += 2;
                continue;
            }
            /* a group up to its '}', an unclosed one up to the line end */
            p += 2;
            while (*p && *p != '}' && *p != '\n')
                p++;
            if (*p == '}')
                p++;
        }
        *out = '\0';
    }
    // Meant for one pass: converted text run through the table again would be mapped a second
    // time.
    if (convert)
        for (unsigned char* p = (unsigned char*)text; *p; p++)
            *p = CP850_TO_CP1252[*p];
}

/* ---- framed text box on the screen ------------------------------------------------------ */

/* -10000 as a colour means "do not draw". */
enum { NO_COLOUR = -10000 };

void Draw_Text_Frame(int x1, int y1, int x2, int y2, const char* text, int alignment, int frame,
                     int font, int text_colour, int fill_colour)
{
    // Colour and view are fetched first and put back at the end, so the caller's drawing goes on
    // unchanged.
    int saved_colour = 0, vx1 = 0, vy1 = 0, vx2 = 0, vy2 = 0;
    pxQFgc(&saved_colour);
    pxQVwp(&vx1, &vy1, &vx2, &vy2);
    pxView(x1, y1, x2, y2);
    if (frame > 0) {
        Draw_Funny_Area_to_PS(frame, x1, y1, x2, y2, 0);
        // Moves the box inside the frame, so that the filling does not paint over it. With frame 3
        // a box from 0 to 100 is filled from 2 to 98, and its text runs from 5 to 97.
        const int inset = frame <= 2 ? 1 : 2;
        x1 += inset;
        y1 += inset;
        x2 -= inset;
        y2 -= inset;
    }
    if (fill_colour != NO_COLOUR) {
        pxFgc(fill_colour);
        pxRect(x1, y1, x2, y2);
    }
    if (text && text_colour != NO_COLOUR) {
        // A negative font keeps the current one. This call and the Push_RFont after the text
        // belong together and hang on the same condition.
        if (font >= 0)
            Pop_RFont(font);
        pxFgc(text_colour);
        const int left = frame > 0 ? x1 + 3 : x1;
        const int right = frame > 0 ? x2 - 1 : x2;
        pxBTxt(left, y1, right, y2, text, (int)strlen(text), alignment);
        if (font >= 0)
            Push_RFont();
    }
    pxFgc(saved_colour);
    pxView(vx1, vy1, vx2, vy2);
    pxFlsh();
}

/* ---- graphic header and picture records ------------------------------------------------ */

const GraphicHeader DEFAULT_GRAPHIC_HEADER = {
    0, nullptr, nullptr, 1, {0.0, 10.0, 0.0, 5.0}, 50.0, {0.0, 0.0, 0.0, 0.0}, nullptr};

const PictureRecord DEFAULT_PICTURE_RECORD = {0, 300, {1.0, 1.0}, {10.0, 10.0}};

// Writes only the head of the picture; the drawing records follow, and Write_Graphic_End closes
// it.
int Write_Graphic_Header(PrintStream* stream, const GraphicHeader* header)
{
    if (!stream)
        return -1;
    const GraphicHeader& h = header ? *header : DEFAULT_GRAPHIC_HEADER;
    if (_Out(stream, "\n\n#SHOWGRAFIC\n"))
        return -1;
    const GraphicTitleFn titles[2] = {h.title_fn_1, h.title_fn_2};
    // Both titles always take their place in the record: a missing function is replaced by the
    // line "0 0 0". A title function returns non-zero for success.
    for (GraphicTitleFn title : titles) {
        if (title ? !title(stream, h.user_data) : _Out(stream, "0 0 0\n") != 0)
            return -1;
    }
    // The flags go in front of the kind on the same line and only when set: kind 1 gives "1", with
    // flags 4 it gives "-999 4 1".
    if (h.flags && _Out(stream, "-999 %d ", h.flags))
        return -1;
    if (_Out(stream, "%d\n", h.kind))
        return -1;
    if ((h.flags & GRAPHIC_SECOND_WINDOW) && _Out(stream, "%.6g %.6g %.6g %.6g\n", h.second_window[0],
                                    h.second_window[1], h.second_window[2], h.second_window[3]))
        return -1;
    if (_Out(stream, "%.6g %.6g %.6g %.6g\n", h.window[0], h.window[1], h.window[2], h.window[3]))
        return -1;
    // Only kind 3 has a scale line, so the 50.0 of the default header, which has kind 1, is not
    // written.
    if (h.kind == 3 && _Out(stream, "%.6g\n", h.scale))
        return -1;
    return 0;
}

int Write_Graphic_End(PrintStream* stream)
{
    return _Out(stream, "0\n\n");
}

/* The file's bytes as lower-case hexadecimal digits, 64 bytes a line,
   between braces. */
static int _Write_Embedded_File(PrintStream* stream, FILE* file)
{
    if (_Out(stream, "{"))
        return -1;
    unsigned char bytes[64];
    size_t n;
    while ((n = fread(bytes, 1, sizeof bytes, file)) > 0) {
        // Two digits for each of the 64 bytes, the line end and the end mark.
        char line[2 * sizeof bytes + 2];
        // The size 3 includes an end mark, which the next pair overwrites.
        for (size_t i = 0; i < n; i++)
            snprintf(line + 2 * i, 3, "%02x", bytes[i]);
        // Only full lines get a line end: 100 bytes give one line of 128 digits, then 72 digits
        // directly followed by the closing brace.
        if (n == sizeof bytes)
            strcpy(line + 2 * n, "\n");
        if (_Out(stream, "%s", line))
            return -1;
        if (n < sizeof bytes)
            break;
    }
    // A short read can be the end of the file or an error; after an error the closing brace is not
    // written and the call fails.
    if (ferror(file))
        return -1;
    return _Out(stream, "}\n");
}

int Write_Picture_Record(PrintStream* stream, double x, double y, const char* path,
                         const PictureRecord* record)
{
    if (!stream || !path)
        return -1;
    const PictureRecord& r = record ? *record : DEFAULT_PICTURE_RECORD;
    const bool embedded = (r.flags & PICTURE_EMBEDDED) != 0;
    FILE* file = nullptr;
    if (embedded) {
        // Opened before the first output, so a missing file leaves no half record in the list.
        file = Host_Fopen(path, "rb");
        if (!file)
            return -1;
    }
    const char* name = path;
    if (embedded) {
        // The content travels with the list, so only the ending is kept of the name, ".bmp" for
        // "logo.bmp"; without a point the name is empty.
        const char* dot = strrchr(path, '.');
        name = dot ? dot : "";
    }
    int result = _Out(stream, "75 %d %.6g %.6g", r.flags, x, y);
    // Each step runs only if those before it succeeded, and there is no early return, so the file
    // is closed on every path from here.
    if (!result && (r.flags & PICTURE_VALUE))
        result = _Out(stream, " %d", r.value);
    if (!result && (r.flags & PICTURE_FIRST_PAIR))
        result = _Out(stream, " %.6g %.6g", r.first[0], r.first[1]);
    if (!result && (r.flags & PICTURE_SECOND_PAIR))
        result = _Out(stream, " %.6g %.6g", r.second[0], r.second[1]);
    if (!result)
        result = _Out(stream, " ");
    if (!result && Write_Delimited_String(stream, name, 0xAE, 0xAF) != 0)
        result = -1;
    if (!result)
        result = _Out(stream, "\n");
    if (!result && file)
        result = _Write_Embedded_File(stream, file);
    if (file)
        fclose(file);
    return result;
}

/* ---- picture information of the host's picture tool ---------------------------------------- */

static const char PICTURE_INFO_TAG[] = "PRL_GRAPHIC_Picture_Info";

// Gives every field a defined value, so that a caller who ignores a failed read still finds no
// random numbers.
static void _Reset_Picture_Info(PictureInfo* info)
{
    snprintf(info->name, sizeof info->name, "???");
    info->size[0] = info->size[1] = 0;
    info->resolution = 300;
    info->extent[0] = info->extent[1] = 0.0;
}

int Write_Picture_Info(FILE* stream, const PictureInfo* info)
{
    if (!stream)
        return 0;
    PictureInfo defaults;
    if (!info) {
        _Reset_Picture_Info(&defaults);
        info = &defaults;
    }
    // Tag, name, size, resolution and extent must keep this order, which Read_Picture_Info
    // follows. Returns 1 for success, unlike the record writers.
    if (fprintf(stream, "%s\n", PICTURE_INFO_TAG) < 0 ||
        fprintf(stream, "\xAE%s\xAF\n", info->name) < 0 ||
        fprintf(stream, "%d %d\n", info->size[0], info->size[1]) < 0 ||
        fprintf(stream, "%d\n", info->resolution) < 0 ||
        fprintf(stream, "%.4f %.4f\n", info->extent[0], info->extent[1]) < 0)
        return 0;
    return 1;
}

int Read_Picture_Info(FILE* stream, PictureInfo* info)
{
    if (!info)
        return 0;
    // Done before the stream is tested, so the defaults are there on any failure. A read that
    // breaks off later leaves the fields read so far, which is why only a result of 1 vouches for
    // the whole.
    _Reset_Picture_Info(info);
    if (!stream)
        return 0;
    char token[64];
    // The 63 leaves room for the end mark in token.
    if (Read_Values(stream, "%63s", token) != 1 || strcmp(token, PICTURE_INFO_TAG) != 0)
        return 0;
    if (Read_Delimited_String(stream, info->name, (int)sizeof info->name, 0xAE, 0xAF) < 0)
        return 0;
    if (Read_Values(stream, " %d%d", &info->size[0], &info->size[1]) != 2)
        return 0;
    if (Read_Values(stream, " %d", &info->resolution) != 1)
        return 0;
    if (Read_Values(stream, " %lf%lf", &info->extent[0], &info->extent[1]) != 2)
        return 0;
    return 1;
}

/* The host's tool grafinfo writes the information of a picture file into a
   result file; it is started with an argument vector, never a shell. */
int Get_Picture_Info(const char* path, PictureInfo* info)
{
    if (!info)
        return 0;
    _Reset_Picture_Info(info);
    if (!path)
        return 0;
    char result_name[KWV_TEMP_NAME_SIZE];
    if (!Make_Temp_File_Name(result_name))
        return 0;
    int result = 0;
    const char* exec = KWVGetEnv("EXEC");
    char program[KWV_PATH_MAX + 32];
    // Without EXEC, or with a path too long for the buffer, the tool is not started and the
    // defaults remain.
    if (exec && snprintf(program, sizeof program, "%s\\grafinfo.exe", exec) < (int)sizeof program) {
        const char* const argv[] = {program, path, result_name, nullptr};
        // The result of the start is not looked at; success shows in a result file that opens and
        // reads completely.
        KWVSpawnv(0, program, argv);
        FILE* file = Host_Fopen(result_name, "r");
        if (file) {
            result = Read_Picture_Info(file, info);
            fclose(file);
        }
    }
    // Removed on every path once the name was made, whether or not the tool ran.
    KWVRemoveFile(result_name, 0);
    return result;
}

void Insert_Font_Picture(PrintStream* s, const char* name, double width, double height)
{
    // Without a name or below the smallest size nothing is written, not even the heading.
    if (!s || !name || !name[0] || width < 1.0 || height < 0.5)
        return;
    fprintf(s, "#SHOWGRAFIC\n0 0 0\n0 0 0\n");
    fprintf(s, "-1\n");
    fprintf(s, "0 %lf 0 %lf\n", width, height);
    // The doubled percent signs print as single ones: for the name "abc" the line ends in
    // %FONT%\abc.ocm, and the placeholder goes into the list unresolved.
    fprintf(s, "27 0 %lf %%FONT%%\\%s.ocm\n", height, name);
    fprintf(s, "-1\n");
}
