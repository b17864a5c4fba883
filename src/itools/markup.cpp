/*
 * Tells which mark-up codes are still in force at a point of a text, and replaces parts of a text
 * without losing the formatting around them. The queries for single codes go through
 * Is_Markup_Open, and Replace_Keeping_Markup asks it about each code it can re-open, at every hit.
 * Visible_Width scans the text by itself with its own on and off flags.
 */
#include "itools/markup.h"

#include <cstring>
#include <string>

#include "platform/diduvudoder.h"

static const char MARKUP_END[] = "╬r";

int Is_Markup_Open(const char* text, const char* code, const char* position)
{
    if (!text || !code || !code[0])
        return 0;
    size_t length = strlen(text);
    // A position before the text or at or behind its terminator falls back to the whole length. A
    // position equal to text leaves nothing to search, so the answer is 0.
    if (position && position >= text && (size_t)(position - text) < length)
        length = (size_t)(position - text);
    const std::string cut(text, length);
    size_t last = cut.rfind(code);
    if (last == std::string::npos)
        return 0;
    size_t end = cut.rfind(MARKUP_END);
    return end == std::string::npos || end < last ? 1 : 0;
}

int Is_Subscript_Open(const char* text, const char* position)
{
    return Is_Markup_Open(text, "╬\\", position);
}

int Is_Superscript_Open(const char* text, const char* position)
{
    return Is_Markup_Open(text, "╬/", position);
}

int Is_Underline_Open(const char* text, const char* position)
{
    return Is_Markup_Open(text, "╬_", position);
}

int Is_Bold_Open(const char* text, const char* position)
{
    return Is_Markup_Open(text, "╬b", position);
}

int Is_Lower_S_Open(const char* text, const char* position)
{
    return Is_Markup_Open(text, "╬s", position);
}

/* Codes re-opened behind a replacement, in this order. */
static const char* const REOPENED_CODES[] = {"╬\\", "╬/", "╬_", "╬u", "╬b", "╬s"};

/* The result is built in a growing buffer: many occurrences of a long
   replacement may exceed any fixed size before it is cut to the caller's. */
void Replace_Keeping_Markup(char* text, const char* pattern, const char* replacement, int size)
{
    if (!text || !pattern || !pattern[0] || size < 1)
        return;
    if (!replacement)
        replacement = "";
    const size_t pattern_length = strlen(pattern);
    std::string result;
    const char* rest = text;
    // Hits are searched in the untouched original, so a replacement that contains the pattern is
    // not replaced again and Is_Markup_Open judges the source text.
    for (const char* hit = strstr(rest, pattern); hit; hit = strstr(rest, pattern)) {
        result.append(rest, (size_t)(hit - rest));
        result += replacement;
        for (const char* code : REOPENED_CODES)
            if (Is_Markup_Open(text, code, hit))
                result += code;
        rest = hit + pattern_length;
    }
    result += rest;
    if (result.size() > (size_t)size - 1)
        result.resize((size_t)size - 1);
    memcpy(text, result.c_str(), result.size() + 1);
}

int Visible_Width(const char* text)
{
    if (!text)
        return 0;
    int superscript = 0, subscript = 0, small = 0;
    for (const unsigned char* p = (const unsigned char*)text; *p; p++) {
        if (*p == 0xCE) {
            // A lone escape byte at the end must stop the scan, or the two steps would pass the
            // terminator.
            if (!p[1])
                break;
            p++;
            if (*p == '/')
                superscript = 1;
            else if (*p == '\\')
                subscript = 1;
            else if (*p == 'r')
                superscript = subscript = 0;
            continue;
        }
        if (superscript || subscript)
            small++;
    }
    /* characters set small count 0.8; 1 - 0.8 in double is 0.19999999999999996 */
    const double reduction = 1.0 - 0.8;
    // The reduction is truncated: 10 small characters give 1.9999999999999996 and take off 1, 11
    // give about 2.2 and take off 2.
    return MT_String_Length(text) - (int)(small * reduction);
}
