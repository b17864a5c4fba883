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

#endif
