#ifndef FORMKIT_POSFILE_H
#define FORMKIT_POSFILE_H

/* The position file of a design item: its code and name for the frame title
   and the print list's contents entry. */

#include <cstdio>

struct PositionTitle {
    char code[7];               /* at most 6 characters */
    char name[51];              /* at most 50 characters */
};

extern PositionTitle POSITION_TITLE;

/* Suffix of the position file ("_%02d.TXT" with the file number), prepared by
   the start-up. */
extern char POSITION_FILE_SUFFIX[16];

/* 0 when the title was read, 1 when the file is missing or too short. The
   file name is the first four characters of the identifier and the suffix. */
int Read_Position_Title(const char* identifier);
int Read_Position_File(const char* path);
/* After a read: the words why the position file was refused (another
   user's link at its name, "die Verknüpfung ... gehört dem Benutzer ...,
   sie wird nicht verfolgt"), said in one line on standard error; null when
   it was read, missing or none of that kind. The run refuses the item. */
const char* Position_File_Refusal(void);

/* Error lists: a print-list table stream ("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n",
   one line per message) of the caller's, shown in the host's table viewer.
   No writer of a list file beside the item is kept: such a file would be
   written by name where another user may put his link. */
int Add_Error_Line(FILE* list, int code, const char* text);
void Show_Error_List(FILE* list);
int Copy_Error_List(FILE* out, FILE* list);
int Copy_Error_List_With_Note(FILE* out, FILE* list);
void Init_Error_List_Colours(void);

/* Message boxes for file errors; the result is the box's code. */
int Read_Error_Box(void);                /* 101 */
int Write_Error_Box(void);               /* 102 */
int Data_Error_Box(void);                /* 103 */
void Show_Message_Line(const char* text);
void No_Operation(void);

/* Folder of the pictures of Show_Sketch_Picture; empty: the current folder. */
extern char PICTURE_FOLDER[261];
void Show_Sketch_Picture(const char* name, int a, int b);

/* A text between « and » (at most 100 characters; buffer of 101 bytes):
   0 read, 1 not. */
int Read_Guillemet_Field(FILE* stream, char* buffer);
/* "«text»" and a line end: 0 written, 1 not. */
int Write_Guillemet_Line(FILE* stream, const char* text);

#endif
