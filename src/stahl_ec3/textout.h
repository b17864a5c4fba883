#ifndef STAHL_EC3_TEXTOUT_H
#define STAHL_EC3_TEXTOUT_H

/* Running-text writer of the print list.

   Every line of running text goes through Print_List_Text, which wraps the
   texts in the viewer's text blocks:
       (empty line) #SHOWPARA  paragraph record  -1
        text lines, each led by one blank
       #END_OF_TEXT  continuation record  paragraph record  -1   (new paragraph)
       #END_OF_TEXT  closing record  -1                           (end of block)
   A paragraph record is written only when the format or the paragraph number
   changed since the last one. All output goes through the fprintf slot of the
   program's stdio table registered with the host (KWV_STDIO_FCT). */

#include <cstdio>

#include "base/print_stream.h"

/* Writes extra lines into a paragraph record; non-0 = success. */
typedef int (*ParagraphRecordFn)(PrintStream* stream, void* user_data);

/* Paragraph flag bits (alignment bits 0x188 are the viewer's). */
enum {
    PARA_RECORD_FN_1 = 0x1,
    PARA_RECORD_FN_2 = 0x2,
    PARA_CONTINUATION = 0x4,
    PARA_ALIGNMENT_MASK = 0x188,
    PARA_SPACE = 0x10,
    PARA_INDENT = 0x20,
    PARA_TABS = 0x40,
    PARA_KEEP = 0x80,
    PARA_BREAK_KEEP = 0x100,
    PARA_EXTRA_PAIR = 0x200,
    PARA_LINE_FACTOR = 0x400,
    PARA_EXTRA_LENGTH = 0x800,
    PARA_BREAK_SPACE = 0x1000,
    PARA_TRANSITION = 0x2000
};

struct ParagraphFormat {
    int flags;
    ParagraphRecordFn record_fn_1;
    ParagraphRecordFn record_fn_2;
    int style;
    double space_before;
    double extra_length;
    int space_before_unit;
    int extra_length_unit;
    double indent;
    double second_indent;
    int indent_unit;
    int second_indent_unit;
    double line_factor;
    int extra_pair[2];
    ParagraphRecordFn tab_fn;
    void* user_data;
};

/* Ends one paragraph inside a block (continuation) or the block (closing). */
struct ParagraphBreak {
    int flags;
    double space;
    int space_unit;
};

extern const ParagraphFormat DEFAULT_PARAGRAPH_FORMAT;

/* Format setters and getters (initialise a fresh writer first). */
void New_Print_Paragraph(void);
/* Lengths in the unit of the format's unit flags (2 by default: cm). A
   changed format takes effect with the next paragraph record; the format
   returns to its default when End_Print_List_Text closes the block. */
/* Text style number of the viewer for the following text. */
void Set_Paragraph_Style(int style);
/* The current text style number. */
int Get_Paragraph_Style(void);
/* Adds space to the space before the paragraph (after the last text: at the
   block's end). */
void Add_Paragraph_Space(double space);
/* Left indent of the lines. */
void Set_Paragraph_Indent(double indent);
/* The current left indent. */
double Get_Paragraph_Indent(void);
/* Indent of the second and further lines of a paragraph. */
void Set_Paragraph_Second_Indent(double value);
/* The current second-line indent. */
double Get_Paragraph_Second_Indent(void);
/* Line spacing factor (1 default). */
void Set_Paragraph_Line_Factor(double value);
/* The current line spacing factor. */
double Get_Paragraph_Line_Factor(void);
/* Extra length of the paragraph record. */
void Set_Paragraph_Extra_Length(double value);
/* The current extra length. */
double Get_Paragraph_Extra_Length(void);
/* Alignment bits (only those of PARA_ALIGNMENT_MASK are taken). */
void Set_Paragraph_Alignment(int bits);
/* Marks the last written paragraph as a transition: the next break carries
   PARA_TRANSITION and the next text writes a new paragraph record. */
void Flag_Paragraph_Transition(void);

/* Bits of the unit flags of a length (tab stop, space, indent): bit 2 gives
   unit code 2, else bit 1 unit code 1, else code 4; the viewer gives the
   codes their meaning. Other bits are ignored. */
enum { UNIT_BIT_1 = 0x1, UNIT_BIT_2 = 0x2 };

/* Tab stops (do not initialise a fresh writer). */
/* Up to 100 stops at positions (count > 0 and positions given), unit flags
   per stop from the array or unit_flags for all; otherwise the stops are
   cleared. */
void Set_Paragraph_Tabs(int unit_flags, const int* unit_flags_per_stop, const double* positions,
                        int count);
/* One stop at position > 0; otherwise the stops are cleared. */
void Set_Paragraph_Tab(int unit_flags, double position);
/* No tab stops from the next paragraph record on. */
void Clear_Paragraph_Tabs(void);

/* printf into the buffer, with no number of more than 15 significant
   digits: a fixed-point conversion ("%.1lf") whose value would need more
   is written with an exponent ("%.1le"), a larger precision of the other
   floating-point conversions is taken down to 15 digits. Digits beyond the
   15th of a double are noise, and a value of 1e300 would fill the line.
   The result of vsnprintf, -1 for a conversion this does not take ("%n"). */
int Format_Print_Number_Text(char* out, size_t size, const char* format, va_list args);

/* Writing: 0 = success, -1 = failure. At most 999 characters a call;
   numbers as Format_Print_Number_Text writes them. */
int Print_List_Text(PrintStream* stream, const char* format, ...)
    __attribute__((format(printf, 2, 3)));
/* The line of a working value: "<what the file stores>, gerechnet mit
   <what is computed with>". Each part is a format as above; the arguments
   of the stored part come first. The file keeps its value; the line says
   what a check computes with instead. Working_Value_Text writes the same
   text without the line's lead and end (for the page's notes). An empty
   stored part writes "gerechnet mit <used>" alone: a page's note under the
   field that shows the stored value. Both return as Print_List_Text and
   Format_Print_Number_Text do. */
int Print_Working_Value(PrintStream* stream, const char* stored_format, const char* used_format, ...);
int Working_Value_Text(char* out, size_t size, const char* stored_format, const char* used_format, ...);

/* Closes the open text block (the open line ended, #END_OF_TEXT and the
   closing record) and resets format and tab stops. 0 success, -1 failure or
   no text written since the writer was fresh or closed. */
int End_Print_List_Text(PrintStream* stream);

/* Returns the writer to its fresh state, as at program start; lets tests and
   in-process runs begin from a known state. */
void Reset_Text_Writer(void);

/* Relation signs compared in single precision: "<", 0xF3 (<=) or ">";
   ">", 0xF2 (>=) or "<". */
const char* Relation_Sign_LE(float a, float b);
/* See Relation_Sign_LE; a static string. */
const char* Relation_Sign_GE(float a, float b);

/* Lower-level record writers: 0 or -1 (-1 also for a null stream);
   the two tab writers 1 on success, 0 on failure. */
/* A paragraph record of format (null: the default), its flags derived from
   the values set; with_header preceded by "#SHOWPARA". */
int Write_Paragraph_Record(PrintStream* stream, const ParagraphFormat* format, int with_header);
/* Write_Paragraph_Record with the header. */
int Write_Paragraph_Start(PrintStream* stream, const ParagraphFormat* format);
/* A continuation break (brk may be null) and the next paragraph record. */
int Write_Paragraph_Continuation(PrintStream* stream, const ParagraphBreak* brk,
                                 const ParagraphFormat* format);
/* The closing break of a block (brk may be null) and "-1". */
int Write_Paragraph_Close(PrintStream* stream, const ParagraphBreak* brk);
/* The line "-1". */
int Write_Record_End(PrintStream* stream);
/* The line "#END_OF_TEXT". */
int Write_End_Of_Text(PrintStream* stream);
/* A tab record of count stops (count < 0: 0; no positions with count > 0:
   nothing written, failure). 1 success, 0 failure. */
int Write_Tab_List(PrintStream* stream, int unit_flags, const int* unit_flags_per_stop,
                   const double* positions, int count);
/* A tab record of one stop. 1 success, 0 failure. */
int Write_Single_Tab(PrintStream* stream, int unit_flags, double position);

/* Start-up: hands the stdio table to the host, switches the mouse wheel on. */
void Init_Host_Stdio(void);

/* Screen: a box with optional host frame (1, 2: 1 pixel; 3 and more: 2
   pixels), fill and text; colour -10000 draws no fill or no text, font -1
   keeps the current raster font. */
void Draw_Text_Frame(int x1, int y1, int x2, int y2, const char* text, int alignment, int frame,
                     int font, int text_colour, int fill_colour);

/* printf into a static buffer of 100 characters; a longer result gives "". */
const char* Format_Short_Text(const char* format, ...) __attribute__((format(printf, 1, 2)));

/* In place: removes the print-list mark-up (strip flag) and/or maps the
   bytes from code page 850 to Windows 1252 (convert flag). */
void Strip_Markup(char* text, int strip, int convert);

/* ---- Library records of graphic blocks and pictures -------------------- */

/* Writes the lines of a title of a graphic header; non-0 = success. */
typedef int (*GraphicTitleFn)(PrintStream* stream, void* user_data);

/* Bits of GraphicHeader::flags. */
enum { GRAPHIC_SECOND_WINDOW = 0x10000 };   /* a second window follows */

struct GraphicHeader {
    int flags;               /* GRAPHIC_SECOND_WINDOW */
    GraphicTitleFn title_fn_1;
    GraphicTitleFn title_fn_2;
    int kind;                /* 3: a scale follows */
    double window[4];
    double scale;
    double second_window[4];
    void* user_data;
};
extern const GraphicHeader DEFAULT_GRAPHIC_HEADER;

/* Bits of PictureRecord::flags: which values the record carries. */
enum {
    PICTURE_FIRST_PAIR = 0x1,
    PICTURE_SECOND_PAIR = 0xE,     /* any of 0x2, 0x4, 0x8 */
    PICTURE_VALUE = 0x30,          /* any of 0x10, 0x20: the integer */
    PICTURE_EMBEDDED = 0x1000      /* the file's bytes embedded */
};

struct PictureRecord {
    int flags;               /* PICTURE_* */
    int value;
    double first[2];
    double second[2];
};
extern const PictureRecord DEFAULT_PICTURE_RECORD;

/* What the host's picture tool reports of a picture file. */
struct PictureInfo {
    char name[20];
    int size[2];
    int resolution;
    double extent[2];
};

/* The header of a graphic block (null: the default header), its titles by
   the title functions. 0 success, -1 failure. */
int Write_Graphic_Header(PrintStream* stream, const GraphicHeader* header);
/* The end of a graphic block. 0 success, -1 failure. */
int Write_Graphic_End(PrintStream* stream);
/* Picture record 75 at (x, y) with the values record's flags name (null: the
   default record); with PICTURE_EMBEDDED the file's bytes in hexadecimal,
   else its path. 0 success, -1 failure (also a file that cannot be read). */
int Write_Picture_Record(PrintStream* stream, double x, double y, const char* path,
                         const PictureRecord* record);
/* The picture information block (null info: "???" and zeros). 1 success,
   0 failure or null stream. */
int Write_Picture_Info(FILE* stream, const PictureInfo* info);
/* Reads a picture information block into info (reset first). 1 success,
   0 failure. */
int Read_Picture_Info(FILE* stream, PictureInfo* info);
/* The information of the picture file at path by the host's picture tool,
   through a temporary result file that is removed. 1 success, 0 failure
   (info then reset). */
int Get_Picture_Info(const char* path, PictureInfo* info);

/* A picture block showing the font picture name (width, height in cm);
   nothing for a null or empty name, width < 1 or height < 0.5. */
void Insert_Font_Picture(PrintStream* s, const char* name, double width, double height);

#endif
