#ifndef KWVLIB_STRHELP_H
#define KWVLIB_STRHELP_H

/* Small string helpers of the text-block readers and writers, in place on
   terminated single-byte texts. */

/* '~' -> ' '; 1 when the text holds another character, else 0. */
int Tilde_To_Blank(char* text);
/* ' ' -> '~'; always 1. */
int Blank_To_Tilde(char* text);
/* Leading and trailing blanks off; 0 for a null or empty text. */
int Trim_Blanks(char* text);
/* Every blank off; 0 when nothing is left. */
int Remove_Blanks(char* text);
/* Blanks up to size - 1 characters, terminated at size - 1. */
void Pad_Blanks(char* text, int size);
/* a-z -> A-Z; other bytes stay. */
void To_Upper(char* text);
/* source into a non-empty destination of size bytes, cut to size - 1;
   nothing for an empty destination or source. */
void Replace_Text(char* destination, const char* source, int size);

/* A new zero-filled block of n + 1 bytes with the first n characters of text
   (fewer when shorter), "\n" for a null text; null when out of memory. The
   caller frees it with free(). */
char* Copy_Text_Alloc(const char* text, int n);

#endif
