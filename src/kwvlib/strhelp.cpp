/*
 * Edits short texts in place: swaps blanks and tildes, trims, pads, raises case and replaces, plus
 * one allocating copy. Apart from that copy no function allocates, so the caller's buffer must be
 * large enough.
 */
#include "kwvlib/strhelp.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

int Tilde_To_Blank(char* text)
{
    if (!text)
        return 0;
    int other = 0;
    for (char* p = text; *p; p++) {
        if (*p == '~')
            *p = ' ';
        else
            other = 1;
    }
    return other;
}

int Blank_To_Tilde(char* text)
{
    if (text)
        for (char* p = text; *p; p++)
            if (*p == ' ')
                *p = '~';
    return 1;
}

// A text of blanks only becomes empty but still returns 1, as the result reflects the text before
// trimming.
int Trim_Blanks(char* text)
{
    if (!text || !text[0])
        return 0;
    size_t n = strlen(text);
    while (n > 0 && text[n - 1] == ' ')
        n--;
    text[n] = '\0';
    size_t start = 0;
    while (text[start] == ' ')
        start++;
    if (start > 0)
        memmove(text, text + start, n - start + 1);
    return 1;
}

int Remove_Blanks(char* text)
{
    Trim_Blanks(text);
    // Tested again after the trim, since a text of blanks is empty only now.
    if (!text || !text[0])
        return 0;
    char* out = text;
    for (const char* p = text; *p; p++)
        if (*p != ' ')
            *out++ = *p;
    *out = '\0';
    return 1;
}

void Pad_Blanks(char* text, int size)
{
    if (!text || size < 1)
        return;
    // With size 6, "ab" becomes "ab" and three blanks; a longer text is cut to 5 characters.
    int n = 0;
    while (n < size - 1 && text[n])
        n++;
    for (; n < size - 1; n++)
        text[n] = ' ';
    text[size - 1] = '\0';
}

void To_Upper(char* text)
{
    if (!text)
        return;
    for (unsigned char* p = (unsigned char*)text; *p; p++)
        if (*p >= 'a' && *p <= 'z')
            *p = (unsigned char)toupper(*p);
}

void Replace_Text(char* destination, const char* source, int size)
{
    if (!destination || !destination[0] || size <= 1 || !source || !source[0])
        return;
    size_t n = strlen(source);
    if (n > (size_t)size - 1)
        n = (size_t)size - 1;
    // memmove allows the source to lie inside the destination.
    memmove(destination, source, n);
    destination[n] = '\0';
}

char* Copy_Text_Alloc(const char* text, int n)
{
    if (n < 1)
        n = 1;                         /* room for the final newline of a missing text */
    // strncpy writes no terminator when it copies n characters; the extra zeroed byte supplies it.
    char* block = (char*)calloc((size_t)n + 1, 1);
    if (!block)
        return nullptr;
    if (!text)
        block[0] = '\n';
    else
        strncpy(block, text, (size_t)n);
    return block;
}
