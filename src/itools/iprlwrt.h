#ifndef ITOOLS_IPRLWRT_H
#define ITOOLS_IPRLWRT_H

/* Print-list text writers: numbered headings with their table-of-contents
   entries, the page-position state (margins, line width, stored vertical
   positions, characters per line), paragraphs and notes, comparison texts,
   tab rows, the legend of symbols, the literature list and picture blocks.
   A null stream writes nothing. Program-wide state, one thread. */

#include <cstdio>

/* ---- Headings ---- */

/* flags bit 0: a blank between number and title and no indentation of the
   text after the heading; bit 1: headings without numbers. */
void Reset_Heading_Numbers(int deepest_level, int indent_mode, int flags);
void Set_Heading_Contents_Depth(int level);
void Set_Heading_Nesting_Depth(int level);
void Set_Heading_Indent_Modes(const int* modes);
void Heading_Numbers_Off(void);
void Heading_Numbers_On(void);

/* Level 0: an unnumbered emphasised line. Titles are cut to 255 characters. */
void Print_Heading(FILE* stream, int level, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
void Print_Heading_Bookmark(FILE* stream, int level, int kind, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
void Print_Heading_Without_Bookmark(FILE* stream, int level, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
/* Numbers and enters the heading without writing it. */
void Count_Heading(FILE* stream, int level, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
void Close_Heading_Bookmarks(FILE* stream);

int Get_Heading_Counter(int level);
void Set_Heading_Counter(int level, int value);
void Increment_Heading_Counter(int level);
/* The number part of the last numbered heading ("1.2."); null while the
   headings carry no numbers. */
const char* Get_Heading_Number_Text(void);

/* ---- Page position ---- */

void Set_Left_Margin(FILE* stream, float cm);
void Set_Right_Margin(FILE* stream, float cm);
float Get_Left_Margin(void);
float Get_Right_Margin(void);
double Get_Line_Width(void);
void Set_Line_Width(double cm);

void Skip_Lines(FILE* stream, int n);
void Reserve_Lines(FILE* stream, int n);
void Reserve_Small_Lines(FILE* stream, int n);
void Skip_Below_Graphic(FILE* stream);
void Skip_Space_CM(FILE* stream, double cm);
/* Slot 0..9, or -1 (null stream, or all ten slots used). */
int Store_Y_Position(FILE* stream);
void Restore_Y_Position(FILE* stream, int slot);
void Return_To_Y_Position(FILE* stream, int slot);
void Free_Y_Position(int slot);
void Free_All_Y_Positions(void);

int Chars_Per_Line(int style);
int Chars_Per_Line_Current_Font(void);
void Set_Text_Style(int style);
int Get_Text_Style(void);

/* ---- Paragraphs and notes (texts cut to 255 characters) ---- */

void Set_Trailing_Zero_Strip(const void* flag);
const void* Get_Trailing_Zero_Strip(void);
void Print_Paragraph(FILE* stream, const char* format, ...) __attribute__((format(printf, 2, 3)));
int Print_Note(FILE* stream, const char* format, ...) __attribute__((format(printf, 2, 3)));
int Print_Note_Always(FILE* stream, const char* format, ...)
    __attribute__((format(printf, 2, 3)));
void Print_Subheading(FILE* stream, const char* format, ...)
    __attribute__((format(printf, 2, 3)));
void Print_Tabbed_Text(FILE* stream, double position, const char* text);
void Print_Tabbed_Format(FILE* stream, double position, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
/* The text as a paragraph; without the no-mark flag a bold "!!" at the
   right edge of the same line. */
void Print_Paragraph_Marked(FILE* stream, const char* text, int no_mark);
void Print_Version_Note(FILE* stream, const char* program_folder);

/* ---- Comparisons ---- */

/* '=', '>' or '<' of a - b rounded to n decimals; a below b within the
   tolerance gives the byte 0xF7. */
int Compare_Code(double a, double b, int decimals, double tolerance);
int Compare_Code_Exact(double a, double b, int decimals);
/* "a unit code b unit", with a name the governing value after 0x88
   (kind 2: a when a > b; 3: b when a < b; 4: b when a > b; else a when
   a < b). Static buffer. */
const char* Format_Comparison(double a, double b, int decimals, double tolerance, int kind,
                              const char* name, const char* unit);
/* "a code b"; when the relation ("<=", "=<", ">=", "=>", "<", ">") does not
   hold, the name with b after 0x88. Written into out of the given size. */
char* Format_Relation_Check(const char* name, double a, const char* relation, double b,
                            int decimals, char* out, int size);
/* 1 when the relation holds, else 0; the check line as a marked paragraph. */
int Print_Relation_Check(FILE* stream, const char* label, double a, const char* relation,
                         double b, int decimals, const char* unit, const char* ok_text,
                         const char* fail_text);
int Trimmed_Text_Length(const char* text);

/* ---- Tab rows ---- */

void Set_Tab_Row_Style(int style);
int Get_Tab_Row_Style(void);
void Begin_Tab_Row(int count, const double* positions);
void Begin_Tab_Row_2(double p1, double p2);
void Begin_Tab_Row_3(double p1, double p2, double p3);
int Tab_Row_Cell(FILE* stream, const char* format, ...) __attribute__((format(printf, 2, 3)));
void Tab_Row_Cells(FILE* stream, const char* text1, const char* text2, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
void Tab_Row_Comparison(FILE* stream, const char* text1, const char* text2,
                        const char* format_a, double a, int code, const char* format_b,
                        double b);
int Tab_Row_Comparison_Check(FILE* stream, const char* text1, const char* text2,
                             const char* format_a, double a, int code, const char* format_b,
                             double b, int ok, const char* fail_text);
void Add_Line_Space(double n);
void End_Tab_Rows(FILE* stream);

/* ---- Legend (75 entries) and literature (20 entries) ---- */

void Clear_Legend(void);
/* 1 when added; 0 for a symbol already listed or a full legend. */
int Add_Legend_Entry(const char* symbol, const char* format, ...)
    __attribute__((format(printf, 2, 3)));
int Add_Legend_Entry_Int(const char* symbol_format, const char* description, int value);
int Add_Legend_Literature(const char* symbol, const char* reference_format,
                          const char* literature);
int Add_Legend_Literature_Int(const char* symbol_format, const char* reference_format, int value,
                              const char* literature);
int Legend_Count(void);
void Save_Legend_Count(void);
void Restore_Legend_Count(void);
void Drop_Legend_Entries(int n);
void Print_Legend(FILE* stream);
void Print_Legend_Table(FILE* stream);

void Clear_Literature(void);
/* Number from 1 (an equal text is found again); 0 when the list is full. */
int Add_Literature(const char* text);
void Print_Literature(FILE* stream);

/* ---- Pictures ---- */

void Set_Picture_Folder(const char* folder);
void Print_Picture(FILE* stream, double width, double height, const char* name);
void Print_Framed_Picture(FILE* stream, double width, double height, const char* name);

/* ---- Tables ----
   One text block of the host's table mark-up: "#SHOWTABLE", the tab
   positions of the columns, up to three header lines, one line per row and
   the row separators, then footnotes and remarks below the table.
   Special values in numeric cells (compared at 2 decimals): -1e100 "-\xEC",
   +1e100 "\xEC" (infinity in the print font), 2e100 "n.e.", 3e100 "auto",
   -2e100 "---", -3e100 blanks. */

struct PrintTableColumn {
    char heading[100];      /* top header; "=" continues the column before */
    char subheading[75];    /* "-" left-aligned, "+" right-aligned, else centred */
    char kind[45];          /* "TXT", "CHAR", "GEW", "ZZ" or the unit of a numeric column */
    int width;              /* cell width in characters, widened to fit the headers */
    int decimals;           /* numbers; the slot size of a text column; first "ZZ" number */
    const void* data;       /* doubles, texts in slots, characters or ChosenBars */
    int stride;             /* > 0: bytes from one value to the next (records) */
    double factor;          /* every number is multiplied by it */
    int extreme_kind;       /* first selection: 0 none, -1 smallest, 2 largest |v|,
                               -2 smallest |v|, 3 both |v|, other largest */
    int second_kind;        /* second selection, the same codes */
    const int* bold_rows;   /* per row: non-0 bold */
    int sum_flag;           /* non-0: a sum line with the column's sum */
    const int* footnote_keys; /* per row: key of the footnote shown in front */
    int separator;          /* the column gets a tab position */
};

/* Row record of a "GEW" column: chosen reinforcement bars. */
struct ChosenBars {
    int count;              /* 0 empty, negative "---" */
    int bundle;             /* bars per bundle */
    int diameter_index;     /* 0..11: 6, 8, 10, 12, 14, 16, 20, 25, 28, 32, 18, 22 mm */
};

struct PrintTableOptions {
    int flags;
    int* visible;           /* per row, owned (Init_Table_Options) */
    const int* underline;   /* per row: a rule below the row */
    const int* thin_lines;  /* per row: a thin rule after the row */
    int reference_column;   /* numeric column whose equal values mark jumps; -1 none */
    int remark_count;
    const char* const* remarks;
};

/* Table flags: 1 no unit line, 2 skip rows of zeros, 4 no position steps,
   8 the wide table line, 0x10 only rows where the values turn, change sign
   or jump, 0x20 columns as wide as their largest number, 0x40 paging flags,
   0x80 headers do not widen columns, 0x100 only the extreme rows, 0x200
   rows from the last to the first, 0x400 the no-paging flags. */

/* Grows the array to count columns, every one set to its defaults, and
   remembers count as the number of columns allocated. */
PrintTableColumn* Alloc_Table_Columns(int count, PrintTableColumn** columns);
int Column_Is_Numeric(const PrintTableColumn* column);
/* extreme: 0 none; k or -k the largest or smallest of column k (from 1);
   beyond the column count (999, -999) the largest or smallest of all
   numeric columns; 9999 and 999999 both. title_counts: lines above, in
   the middle and below the title. More columns than allocated end the
   program (exit code 0) after a program message. */
void PrlTabelle(FILE* stream, int column_count, int row_count, const PrintTableColumn* columns,
                const int* visible, const int* underline, int extreme, int flags,
                const int* title_counts, const char* const* titles, int remark_count,
                const char* const* remarks);
void Print_Table_With_Options(FILE* stream, int rows, int column_count,
                              const PrintTableColumn* columns, const PrintTableOptions* options);
void Init_Table_Options(PrintTableOptions* options, int rows);
void Free_Table_Options(PrintTableOptions* options);
/* Transposed: one line per record (heading as name, unit, then its
   value_count values across). */
void Print_Row_Table(FILE* stream, int record_count, int value_count,
                     const PrintTableColumn* records);
void Set_Table_Paging_Rows(int rows);
/* One cell " %s" (or " ╬u%s╬r" governing, " ╬b%s╬r" bold) of the
   width, cut to size - 1 bytes. footnote_key: the row's key in a column with
   footnote keys, else null. */
void Format_Table_Cell(const PrintTableColumn* column, int row, int width, double factor,
                       int governing, int bold, const int* footnote_key, char* out, int size);
/* mode 0 largest, 1 smallest, 2 largest |v|, 3 smallest |v| of the visible
   rows (visible null: all); values at 2e100 or 3e100 (either sign) are
   skipped; the first row of a tie; -1 when none qualifies. */
int Find_Extreme_Row(int mode, int rows, const double* values, const int* visible);

/* Footnotes of table cells: mark of at most 9 and text of at most 199
   characters. The new count; 0 when the mark is taken; -1 when only the
   key is (nothing added). */
int Add_Table_Footnote(int key, const char* mark, const char* text);
int Count_Table_Footnotes(void);
void Clear_Table_Footnotes(void);

/* ---- In-text line and area groups of table cells (fractions 0..1) ---- */

void Write_Cell_Line(FILE* stream, double a, double b, double c, double d);
void Write_Cell_Rule(FILE* stream, double y);
void Write_Cell_Double_Rule(FILE* stream, double y);
/* pattern above 64 counts 0; the grey flag adds 3840 */
void Write_Cell_Area(FILE* stream, int grey, int pattern, double a, double b, double y1,
                     double y2);
void Write_Cell_Fill(FILE* stream, int grey, int pattern);

/* ---- Message lists 0..10: up to 100 lines of 299 characters ---- */

void Open_Message_List(int list);
void Open_Message_List_2(int list, double tab1, double tab2);
void Open_Message_List_3(int list, double tab1, double tab2, double tab3);
int Is_Message_List_Open(int list);
/* 1 when the line was added; 0 for a closed, unknown or full list. */
int Add_Message_List_Line(int list, const char* format, ...)
    __attribute__((format(printf, 2, 3)));
/* "?????" for a list not open or unknown, or an index outside 0..99. */
const char* Get_Message_List_Line(int list, int index);
int Message_List_Count(int list);
void Remove_Message_List_Lines(int list, int n);
/* style 0 plain, 1 bulleted, 2 numbered, 3 warnings, 4 notes; closes the
   list. Lines beginning with "+" continue the line before. */
void Print_Message_List_Lines(int list, int style, FILE* stream);
/* The lines in a drawn box; a negative width fits the widest line. */
void Print_Message_List(FILE* stream, int list, double width);
void Print_Message_List_Notes(FILE* stream, int list, double width);

/* ---- Load-combination table ---- */

struct CombinationEntry {
    const char* name;       /* not owned; null prints "???" */
    int situation;          /* design situation code */
    double* a;              /* one factor per load case, 1.0 */
    double* b;              /* one factor per load case, 1.0 */
};

struct CombinationTable {
    int wide_header;        /* non-0: the wide table line */
    int names_off;          /* non-0: no "Bezeichnung" column */
    int situations_off;     /* non-0: no "Bemessungssit." column */
    int case_count;
    int* case_numbers;      /* number of each case in the texts; -1 leaves it out */
    int combination_count;
    CombinationEntry* combinations;
    const char* (*case_name)(int case_index);     /* null: "Lf%d" */
    const char* (*situation_name)(int situation); /* null: "???" */
};

void Init_Combination_Table(int case_count, int combination_count, CombinationTable* table);
void Free_Combination_Table(CombinationTable* table);
/* The factorisation text of a combination of the last table printed;
   "???" beyond the count. */
const char* Get_Combination_Text(int index);
void Print_Load_Combination_Table(FILE* stream, CombinationTable* table);

#endif
