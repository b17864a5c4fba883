#ifndef FORMKIT_COMMENT_H
#define FORMKIT_COMMENT_H

/* The user's free comment, printed word-wrapped as running text. */

#include "stahl_ec3/textout.h"

/* Writes the text word-wrapped at the current wrapping width (pixels of the
   current raster font), one running-text call per output line. */
void Print_User_Comment(PrintStream* stream, const char* text);

/* Framed forms of the printed comment: with the logo picture at its left
   (width 600) and plain (width 675); an empty text, one blank or one line
   end writes nothing. */
void Print_User_Comment_With_Logo(PrintStream* stream, const char* text);
void Print_User_Comment_Plain(PrintStream* stream, const char* text);

#endif
