/* Print-list text writers: numbered headings, table-of-contents entries and
   the page-position state. */
#include "itools/iprlwrt.h"

#include <cstdarg>
#include <cstring>

#include "itools/iprlplot.h"
#include "itools/tolm.h"
#include "platform/diduvudoder.h"
#include "stahl_ec3/textout.h"

/* Bookmark kinds of the host's table of contents. */
enum {
    // Print_Heading picks between PLAIN and OPEN_LEVEL by the level of the heading;
    // Print_Heading_Bookmark passes on whatever kind its caller gives.
    BOOKMARK_PLAIN = 0,
    BOOKMARK_GRAPHIC_END = 15,
    BOOKMARK_OPEN_LEVEL = 16,
    BOOKMARK_CLOSE_LEVEL = 17
};

static const int MAX_LEVEL = 6;

// Program-wide state of the headings. Arrays are indexed by level - 1. The indents are derived
// from indent_modes, so whoever changes a mode must recompute them. open_level is the level of the
// last contents branch opened, or -1 when there is none.
struct HeadingState {
    int counters[6];
    int deepest;
    int indent_modes[6];
    double indents[6];
    int numbers_off;
    int no_indent;
    int contents_depth;
    int nesting_depth;
    int open_level;
    int writing;
    char last_number[80];
};

static HeadingState HEADINGS = {
    {0, 0, 0, 0, 0, 0}, 3, {1, 1, 1, 1, 1, 1}, {0, 0, 0, 0, 0, 0}, 0, 0, 2, 3, -1, 1, "???",
};

// The margins are kept here because the host call takes both at once. A non-zero slot marks a
// stored vertical position as in use.
struct PageState {
    float left_margin;
    float right_margin;
    double line_width;
    int text_style;
    int slots[10];
};

static PageState PAGE = {0.0f, 0.0f, 17.0, 7, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}};

/* ---- Set-up ---- */

static double _Indent_Of_Mode(int mode)
{
    return mode == 1 ? 0.28 : 0.48;
}

// Flags 1 drops the indentation, 2 drops the numbers, 3 does both. Contents depth and nesting
// depth keep their values. Open contents branches are forgotten here without being closed, so
// Close_Heading_Bookmarks has to run before this.
void Reset_Heading_Numbers(int deepest_level, int indent_mode, int flags)
{
    for (int i = 0; i < MAX_LEVEL; i++) {
        HEADINGS.counters[i] = 0;
        HEADINGS.indent_modes[i] = indent_mode;
        HEADINGS.indents[i] = _Indent_Of_Mode(indent_mode);
    }
    HEADINGS.deepest = deepest_level < MAX_LEVEL ? deepest_level : MAX_LEVEL;
    HEADINGS.no_indent = flags & 1;
    HEADINGS.numbers_off = (flags >> 1) & 1;
    HEADINGS.open_level = -1;
}

void Set_Heading_Contents_Depth(int level)
{
    HEADINGS.contents_depth = level;
}

void Set_Heading_Nesting_Depth(int level)
{
    HEADINGS.nesting_depth = level;
}

// Reads one mode for each level up to the deepest in use, so the array needs at least that many
// elements and Reset_Heading_Numbers should have set the depth before. Deeper levels keep their
// modes.
void Set_Heading_Indent_Modes(const int* modes)
{
    for (int i = 0; i < HEADINGS.deepest && i < MAX_LEVEL; i++)
        HEADINGS.indent_modes[i] = modes[i];
    for (int i = 0; i < MAX_LEVEL; i++)
        HEADINGS.indents[i] = _Indent_Of_Mode(HEADINGS.indent_modes[i]);
}

// The counters go on counting while numbers are off, so numbering resumes at the advanced value
// after Heading_Numbers_On.
void Heading_Numbers_Off(void)
{
    HEADINGS.numbers_off = 1;
}

void Heading_Numbers_On(void)
{
    HEADINGS.numbers_off = 0;
}

/* ---- Headings ---- */

/* Level 0: an unnumbered, emphasised line in paragraph style 4. */
static void _Level_Zero(FILE* stream, const char* title)
{
    if (stream == nullptr)
        return;
    PRL_setYPositionCM(stream, 1, 0.114);
    // The caller's paragraph style is put back afterwards, so an unnumbered line does not change
    // the text that follows.
    int style = Get_Paragraph_Style();
    if (style != 4)
        Set_Paragraph_Style(4);
    Print_List_Text(stream, "╬H%s╬r\n", title);
    End_Print_List_Text(stream);
    if (style != 4)
        Set_Paragraph_Style(style);
}

/* Indentation of the text after a heading: the indents of the levels in use
   and a step by the deepest level. */
static double _Text_Indent(void)
{
    double x = 0.0;
    int deepest = HEADINGS.deepest < MAX_LEVEL ? HEADINGS.deepest : MAX_LEVEL;
    for (int i = 0; i < deepest; i++)
        x += HEADINGS.indents[i];
    switch (deepest) {
    case 3:
        x += 0.3;
        break;
    case 4:
        x += 0.2;
        break;
    default:
        x += 0.35;
        break;
    }
    return x;
}

// Joins the counters down to the level: counters 2, 4 at level 2 give "2.4.". A counter takes at
// most 12 characters with its point, so six levels need at most 72 and fit the 80-byte buffers of
// the callers.
static void _Number_Text(int level, char* number, int size)
{
    number[0] = 0;
    int used = 0;
    for (int i = 0; i < level && used < size; i++) {
        int n = snprintf(number + used, (size_t)(size - used), "%d.", HEADINGS.counters[i]);
        if (n < 0)
            break;
        used += n;
    }
}

static void _Text_Form(FILE* stream, int E, const char* title, int entry_wanted, int kind)
{
    int indent = !HEADINGS.no_indent;
    if (HEADINGS.writing) {
        // The heading itself starts at the left edge, although the text before it may still be
        // indented from the previous heading.
        if (indent)
            Set_Left_Margin(stream, 0.0f);
        PRL_setYPositionCM(stream, 1, 0.254);
        PRL_reserveSpaceCM(stream, 3.0);
    }

    char printed[400], entry[400];
    double x = 0.0;
    if (HEADINGS.numbers_off) {
        snprintf(printed, sizeof printed, "%s", title);
        snprintf(entry, sizeof entry, "%s", title);
    } else {
        char number[80];
        _Number_Text(E, number, sizeof number);
        snprintf(HEADINGS.last_number, sizeof HEADINGS.last_number, "%s", number);
        // The printed line separates number and title by a tab when the text is indented; the
        // contents entry uses a blank in either case.
        snprintf(printed, sizeof printed, "╬@%s%s%s", number, indent ? "╬t" : " ", title);
        snprintf(entry, sizeof entry, "╬@%s %s", number, title);
        if (indent)
            x = _Text_Indent();
    }

    // Stands before the check of the writing flag, so that Count_Heading still produces the
    // contents entry.
    if (entry_wanted && E <= HEADINGS.contents_depth)
        PRL_setBookmark(stream, kind, entry);
    if (!HEADINGS.writing)
        return;

    // Unlike in _Level_Zero, the style set here stays in force after the heading.
    Set_Paragraph_Style(E == 1 ? 5 : 4);
    if (indent)
        Set_Paragraph_Tabs(17, nullptr, &x, 1);
    if (E == 1) {
        Print_List_Text(stream, "%s\n", printed);
        Add_Paragraph_Space(0.1);
        End_Print_List_Text(stream);
        PRL_setYPositionCM(stream, 1, 0.1);
    } else {
        Print_List_Text(stream, "╬H%s╬r\n", printed);
        End_Print_List_Text(stream);
    }
    // Text after the heading lines up with its title, because the tab position and the new left
    // margin are the same x.
    if (indent)
        Set_Left_Margin(stream, (float)x);
}

/* The older form of a heading: a small graphic block of text records. */
static void _Graphic_Form(FILE* stream, int E, const char* title, int entry_wanted, int kind)
{
    int indent = !HEADINGS.no_indent;
    if (HEADINGS.writing) {
        Set_Left_Margin(stream, 0.0f);
        PRL_reserveSpaceCM(stream, 3.0);
    }
    int pen = E == 1 ? 5 : 4;
    double height = E == 1 ? 0.8 : 0.7;
    double y = E == 1 ? 0.2 : 0.1;
    double y2 = E == 1 ? 0.21 : 0.11;
    int bold = E == 2 || E == 3;

    char text[400];
    double title_x = 0.0;
    if (HEADINGS.writing) {
        Print_to_Stream(stream, "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n");
        Print_to_Stream(stream, "%d\n", -1);
        Print_to_Stream(stream, " %lf %lf %lf %lf\n", 0.0, 17.0, 0.0, height);
        Print_to_Stream(stream, " 7 %d\n", pen);
    }
    struct Placed {
        double x;
        const char* text;
    };
    // The longest int with its point and the terminating zero takes 13 bytes, so 16 are enough.
    char numbers[6][16];
    // Room for six level numbers and the title. The entries only point into numbers and text, so
    // both must stay unchanged until the records are written.
    Placed placed[7];
    int count = 0;
    if (HEADINGS.numbers_off) {
        snprintf(text, sizeof text, "%s", title);
        placed[count++] = {0.0, text};
    } else if (!indent) {
        char number[80];
        _Number_Text(E, number, sizeof number);
        snprintf(HEADINGS.last_number, sizeof HEADINGS.last_number, "%s", number);
        snprintf(text, sizeof text, "%s %s", number, title);
        placed[count++] = {0.0, text};
    } else {
        for (int i = 0; i < E; i++) {
            snprintf(numbers[i], sizeof numbers[i], "%d.", HEADINGS.counters[i]);
            // Each number gets its own column: in mode 1 the numbers of a level 3 heading stand at
            // 0, 0.28 and 0.56.
            placed[count++] = {i * HEADINGS.indents[i], numbers[i]};
        }
        title_x = _Text_Indent();
        snprintf(text, sizeof text, "%s", title);
        placed[count++] = {title_x, text};
    }
    if (HEADINGS.writing) {
        for (int i = 0; i < count; i++) {
            const char* t = placed[i].text;
            double px = placed[i].x;
            Print_to_Stream(stream, " 2 %lf %lf \xAE%s\xAF\n", px, y, t);
            // Levels 2 and 3 look bold because the same text is written four times, shifted by
            // 0.01 in x, in y and in both.
            if (bold) {
                Print_to_Stream(stream, " 2 %lf %lf \xAE%s\xAF\n", px + 0.01, y, t);
                Print_to_Stream(stream, " 2 %lf %lf \xAE%s\xAF\n", px, y2, t);
                Print_to_Stream(stream, " 2 %lf %lf \xAE%s\xAF\n", px + 0.01, y2, t);
            }
        }
        Print_to_Stream(stream, " -1\n");
    }
    if (entry_wanted && E <= HEADINGS.contents_depth) {
        // The entry takes the text as placed above, so in the indented form it holds the title
        // without its number.
        PRL_setBookmark(stream, kind, text);
        PRL_setBookmark(stream, BOOKMARK_GRAPHIC_END, "");
    }
    if (HEADINGS.writing) {
        PRL_setYPositionCM(stream, 1, -0.6);
        Set_Left_Margin(stream, indent ? (float)title_x : 0.0f);
    }
}

/* Numbers the heading and writes it in the form of the layout version. */
static void _Numbered_Heading(FILE* stream, int level, const char* title, int entry_wanted,
                              int kind)
{
    // Levels beyond 6 count as level 6. The level must be at least 1, since E - 1 is used as an
    // index; the callers handle 0 and negative levels themselves.
    int E = level < MAX_LEVEL ? level : MAX_LEVEL;
    if (HEADINGS.deepest <= 0)
        HEADINGS.deepest = 1;
    // Must come before the form is chosen, since the text indentation is computed from the deepest
    // level. A first heading of a deeper level therefore widens the indentation from there on.
    if (E > HEADINGS.deepest)
        HEADINGS.deepest = E;
    HEADINGS.counters[E - 1]++;
    // A new heading restarts everything below it: counters 2, 3, 1 become 2, 4, 0 after a level 2
    // heading. This happens for a null stream too, so numbering does not depend on output.
    for (int i = E; i < MAX_LEVEL; i++)
        HEADINGS.counters[i] = 0;
    if (stream == nullptr)
        return;
    if (Get_Layout_Version() > 334)
        _Text_Form(stream, E, title, entry_wanted, kind);
    else
        _Graphic_Form(stream, E, title, entry_wanted, kind);
    if (level == 1)
        PRL_setYPositionCM(stream, 1, -0.19);
}

static void _Print_Heading_Text(FILE* stream, int level, const char* title)
{
    if (level < 0)
        return;
    if (level == 0) {
        _Level_Zero(stream, title);
        return;
    }
    // Only levels above the last one shown in the contents can open a branch, as deeper ones would
    // have no entries to hold. The initial depths 2 and 3 give m = 1, so only level 1 headings
    // open branches.
    int m = HEADINGS.nesting_depth < HEADINGS.contents_depth - 1 ? HEADINGS.nesting_depth
                                                                 : HEADINGS.contents_depth - 1;
    int kind = BOOKMARK_PLAIN;
    if (level >= 1 && level <= m) {
        // A branch at the same or a deeper level has to be closed before the new one opens. With
        // level 3 open, a level 2 heading closes 3 - 2 + 1 = 2 branches; with level 1 open it
        // closes none and nests inside.
        int closings = 0;
        if (HEADINGS.open_level == level)
            closings = 1;
        else if (HEADINGS.open_level > level)
            closings = HEADINGS.open_level - level + 1;
        for (int i = 0; i < closings; i++)
            PRL_setBookmark(stream, BOOKMARK_CLOSE_LEVEL, nullptr);
        HEADINGS.open_level = level;
        kind = BOOKMARK_OPEN_LEVEL;
    }
    _Numbered_Heading(stream, level, title, 1, kind);
}

void Print_Heading(FILE* stream, int level, const char* format, ...)
{
    char title[256];
    va_list args;
    va_start(args, format);
    vsnprintf(title, sizeof title, format, args);
    va_end(args);
    _Print_Heading_Text(stream, level, title);
}

// Leaves open_level untouched, so a caller passing opening or closing kinds has to keep them
// balanced itself.
void Print_Heading_Bookmark(FILE* stream, int level, int kind, const char* format, ...)
{
    if (level < 0)
        return;
    char title[256];
    va_list args;
    va_start(args, format);
    vsnprintf(title, sizeof title, format, args);
    va_end(args);
    if (level == 0)
        _Level_Zero(stream, title);
    else
        _Numbered_Heading(stream, level, title, 1, kind);
}

void Print_Heading_Without_Bookmark(FILE* stream, int level, const char* format, ...)
{
    if (level < 0)
        return;
    char title[256];
    va_list args;
    va_start(args, format);
    vsnprintf(title, sizeof title, format, args);
    va_end(args);
    if (level == 0)
        _Level_Zero(stream, title);
    else
        _Numbered_Heading(stream, level, title, 0, BOOKMARK_PLAIN);
}

void Count_Heading(FILE* stream, int level, const char* format, ...)
{
    char title[256];
    va_list args;
    va_start(args, format);
    vsnprintf(title, sizeof title, format, args);
    va_end(args);
    // The flag is program-wide and must be set back to 1 right after the call, or later headings
    // would be entered in the contents but not printed.
    HEADINGS.writing = 0;
    _Print_Heading_Text(stream, level, title);
    HEADINGS.writing = 1;
}

void Close_Heading_Bookmarks(FILE* stream)
{
    if (stream == nullptr)
        return;
    // Writes one closing for each level down to the open one; with open_level at -1 the loop does
    // not run.
    for (int i = 0; i < HEADINGS.open_level; i++)
        PRL_setBookmark(stream, BOOKMARK_CLOSE_LEVEL, nullptr);
}

static int _Clamp_Level(int level)
{
    return level < 1 ? 1 : (level > MAX_LEVEL ? MAX_LEVEL : level);
}

int Get_Heading_Counter(int level)
{
    return HEADINGS.counters[_Clamp_Level(level) - 1];
}

// The next heading of this level increments first: to get number 5, set 4 here. Levels outside
// 1..6 are moved to the nearest valid one.
void Set_Heading_Counter(int level, int value)
{
    HEADINGS.counters[_Clamp_Level(level) - 1] = value;
}

void Increment_Heading_Counter(int level)
{
    HEADINGS.counters[_Clamp_Level(level) - 1]++;
}

// Points to the shared buffer, which the next numbered heading overwrites; copy the text to keep
// it. Changing a counter directly does not update it.
const char* Get_Heading_Number_Text(void)
{
    return HEADINGS.numbers_off ? nullptr : HEADINGS.last_number;
}

/* ---- Margins and line width ---- */

void Set_Left_Margin(FILE* stream, float cm)
{
    if (stream == nullptr)
        return;
    PAGE.left_margin = cm;
    PRL_setMarginsCM(stream, 1, PAGE.left_margin, PAGE.right_margin);
}

void Set_Right_Margin(FILE* stream, float cm)
{
    if (stream == nullptr)
        return;
    PAGE.right_margin = cm;
    PRL_setMarginsCM(stream, 1, PAGE.left_margin, PAGE.right_margin);
}

float Get_Left_Margin(void)
{
    return PAGE.left_margin;
}

float Get_Right_Margin(void)
{
    return PAGE.right_margin;
}

double Get_Line_Width(void)
{
    return PAGE.line_width;
}

// The width must not be 0, because Chars_Per_Line divides by it.
void Set_Line_Width(double cm)
{
    PAGE.line_width = cm;
}

/* ---- Vertical position ---- */

void Skip_Lines(FILE* stream, int n)
{
    if (stream != nullptr)
        PRL_setYPositionCM(stream, 1, n * 0.38);
}

void Reserve_Lines(FILE* stream, int n)
{
    if (stream != nullptr)
        PRL_reserveSpaceCM(stream, n * 0.38);
}

void Reserve_Small_Lines(FILE* stream, int n)
{
    if (stream != nullptr)
        PRL_reserveSpaceCM(stream, n * 0.286);
}

void Skip_Below_Graphic(FILE* stream)
{
    if (stream != nullptr)
        PRL_setYPositionCM(stream, 4, 0.0);
}

void Skip_Space_CM(FILE* stream, double cm)
{
    if (stream != nullptr)
        PRL_setYPositionCM(stream, 1, cm);
}

// Takes the lowest free slot. The slot stays occupied until Restore_Y_Position or one of the
// freeing functions releases it; Return_To_Y_Position does not.
int Store_Y_Position(FILE* stream)
{
    if (stream == nullptr)
        return -1;
    int slot = -1;
    for (int i = 0; i < 10; i++) {
        if (!PAGE.slots[i]) {
            slot = i;
            break;
        }
    }
    if (slot < 0) {
        printf("Fehler in 'iprlwrt': Kein Positionierungsindex mehr frei!\n");
        fflush(nullptr);
        return -1;
    }
    PAGE.slots[slot] = 1;
    PRL_storeYPosition(stream, slot);
    return slot;
}

// Goes back to the position and gives up the slot, so a second call with the same slot does
// nothing. Use Return_To_Y_Position to go back several times.
void Restore_Y_Position(FILE* stream, int slot)
{
    if (stream == nullptr || slot < 0 || slot > 9)
        return;
    if (PAGE.slots[slot])
        PRL_restoreYPosition(stream, slot);
    PAGE.slots[slot] = 0;
}

void Return_To_Y_Position(FILE* stream, int slot)
{
    if (stream == nullptr || slot < 0 || slot > 9)
        return;
    if (PAGE.slots[slot])
        PRL_restoreYPosition(stream, slot);
}

void Free_Y_Position(int slot)
{
    if (slot >= 0 && slot <= 9)
        PAGE.slots[slot] = 0;
}

void Free_All_Y_Positions(void)
{
    for (int i = 0; i < 10; i++)
        PAGE.slots[i] = 0;
}

/* ---- Characters per line ---- */

static const int CHARS_PER_LINE[11] = {106, 106, 165, 125, 96, 73, 106, 106, 132, 132, 165};

// Scales the full-line count of the style by the share of the line right of the left margin. Style
// 7 with a margin of 1.14 on a width of 17 gives 106 * 15.86 / 17 = 98.9, rounded to 99. Unknown
// styles count as 96 characters. A margin beyond the line width gives a negative result.
int Chars_Per_Line(int style)
{
    int n = style >= 0 && style <= 10 ? CHARS_PER_LINE[style] : 96;
    double v = n * (PAGE.line_width - PAGE.left_margin) / PAGE.line_width;
    return v >= 0 ? (int)(v + 0.5) : -(int)(-v + 0.5);
}

int Chars_Per_Line_Current_Font(void)
{
    return Chars_Per_Line(PAGE.text_style);
}

void Set_Text_Style(int style)
{
    PAGE.text_style = style;
}

int Get_Text_Style(void)
{
    return PAGE.text_style;
}
