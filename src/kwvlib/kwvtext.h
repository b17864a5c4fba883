#ifndef KWVLIB_KWVTEXT_H
#define KWVLIB_KWVTEXT_H

#include <cstdio>

/* Text-file helpers shared by every reader and writer of the program's text
   files: names between « and » (CP850 0xAE, 0xAF), other delimited texts,
   trimmed and blank-filled copies, block tag lines and whole lines.
   A "\r\n" from files of the original platform counts as one line end. */

/* Size of the buffer Read_Guillemet_String fills: 99 characters and the 0. */
const int GUILLEMET_NAME_SIZE = 100;

int Skip_White(FILE* stream);
int Read_Guillemet_String(FILE* stream, char* buffer);
int Write_Guillemet_String(FILE* stream, const char* text);
int Read_Delimited_String(FILE* stream, char* buffer, int size, int open_char, int close_char);
int Write_Delimited_String(FILE* stream, const char* text, int open_char, int close_char);

/* Flags of Trim_Space and Copy_Trim_Pad. */
const int TRIM_LEADING = 1;
const int TRIM_TRAILING = 2;
const int PAD_BLANKS = 4;

int Trim_Space(char* text, int flags);
int Copy_Trim_Pad(const char* source, char* destination, int size, int flags);

int Find_Tag_Line(FILE* stream, const char* tag, int from_start);
int Skip_Line(FILE* stream);
int Read_Line(FILE* stream, char* buffer, int size);

#endif
