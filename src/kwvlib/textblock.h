#ifndef KWVLIB_TEXTBLOCK_H
#define KWVLIB_TEXTBLOCK_H

#include <cstdio>

/* Long-text blocks: a text of any length, line breaks included, in a file
   otherwise read with formatted input. The block is the tag line
   "TXB<length>" and the text in chunks of at most 100 bytes between « and »
   (CP850 0xAE, 0xAF), one chunk a line, each newline of the text stored as
   the byte 0x01. Texts holding 0xAF or 0x01 do not survive a write and read
   (the first ends a chunk early, the second reads back as a newline). */

/* Bytes of one chunk. */
const int TEXT_BLOCK_CHUNK = 100;
/* Longest text a block may claim: the reader's 100000 chunks of 100 bytes. */
const int TEXT_BLOCK_MAX = 10000000;

/* Writes the block of the text (a null or empty text: "TXB0" only);
   1 on success, 0 on a null stream or a failed write. */
int Write_Text_Block(FILE* stream, const char* text);
/* A new text (the caller frees it with Free_Text) or null: for a missing
   tag, a length of 0 or less, a length above TEXT_BLOCK_MAX or no memory.
   A chunk never adds more than the bytes the tag still has room for. */
char* Read_Text_Block(FILE* stream);
/* String length + 1, or 0 for null. */
int Get_Text_Size(const char* text);
/* Frees a non-null text; returns null for the caller's pointer. */
char* Free_Text(char* text);

#endif
