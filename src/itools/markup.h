#ifndef ITOOLS_MARKUP_H
#define ITOOLS_MARKUP_H

/* Operations on texts that carry the print list's mark-up: the escape byte
   0xCE followed by one code byte ("╬r" ends every mark-up that is on,
   "╬\" subscript, "╬/" superscript, "╬_" underline, "╬b" bold, ...), or
   followed by a group "╬{...}". */

/* 1 when the two-byte code occurs in text before position and no "╬r"
   follows its last occurrence there; else 0. A null position means the end. */
int Is_Markup_Open(const char* text, const char* code, const char* position);
int Is_Subscript_Open(const char* text, const char* position);
int Is_Superscript_Open(const char* text, const char* position);
int Is_Underline_Open(const char* text, const char* position);
int Is_Bold_Open(const char* text, const char* position);
int Is_Lower_S_Open(const char* text, const char* position);

/* Replaces every occurrence of pattern by replacement and re-opens behind
   each replacement the codes that were open there, so that a replacement
   carrying "╬r" does not end the mark-up around it. The result is cut to
   size - 1 characters. */
void Replace_Keeping_Markup(char* text, const char* pattern, const char* replacement, int size);

/* Visible characters as the host counts them, sub- and superscript
   characters counting 0.8. */
int Visible_Width(const char* text);

#endif
