/*
 * Reads and writes the text pieces of a file: delimited names, tag lines and whole lines, plus
 * trimmed and padded copies in memory. The delimited readers skip white space, test the opening
 * character and share one loop that collects up to the closing one. The readers move the stream
 * forward and leave it just behind what they consumed, so calls have to follow the order of the
 * file.
 */
#include "kwvlib/kwvtext.h"

#include <cstring>

static const int OPEN_GUILLEMET = 0xAE;  /* « in CP850 */
static const int CLOSE_GUILLEMET = 0xAF; /* » in CP850 */

/* Compares at most this many characters of a tag. */
static const int TAG_COMPARE_LIMIT = 100;

/* White space of the C locale's classification. */
static int _Is_Space(int c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

/* A '\r' directly before '\n' belongs to the line end: consumes both and
   gives '\n'. Any other '\r' stays a character of its own. */
static int _Get_Line_Char(FILE* stream)
{
    // Needs one character of lookahead. A character that does not complete the line end goes back
    // with ungetc, so the next read still sees it.
    int c = fgetc(stream);
    if (c == '\r') {
        int next = fgetc(stream);
        if (next == '\n')
            return '\n';
        if (next != EOF)
            ungetc(next, stream);
    }
    return c;
}

// Returns the first other character, which is then already consumed. A '\r' is not skipped here
// and comes back as such a character.
int Skip_White(FILE* stream)
{
    if (!stream)
        return EOF;
    int c;
    do {
        c = fgetc(stream);
    } while (c == ' ' || c == '\t' || c == '\n');
    return c;
}

/* Reads up to the close character or the end of the file, keeps at most
   limit characters and drops the rest up to and including the close. */
static int _Read_Until_Close(FILE* stream, char* buffer, int limit, int close_char)
{
    int kept = 0;
    int c;
    while ((c = fgetc(stream)) != EOF && c != close_char) {
        // The limit leaves out the terminator: callers pass the buffer size less 1, so the 0
        // written at the end still fits.
        if (kept < limit)
            buffer[kept++] = (char)c;
    }
    buffer[kept] = '\0';
    return kept;
}

int Read_Guillemet_String(FILE* stream, char* buffer)
{
    if (!buffer)
        return 0;
    buffer[0] = '\0';
    if (!stream)
        return 0;
    int c;
    do {
        c = _Get_Line_Char(stream);
    } while (c == ' ' || c == '\t' || c == '\n');
    // The character that failed the test is consumed and not put back. The result 0 stands for a
    // missing name as well as for an empty one.
    if (c != OPEN_GUILLEMET)
        return 0;
    return _Read_Until_Close(stream, buffer, GUILLEMET_NAME_SIZE - 1, CLOSE_GUILLEMET);
}

int Write_Guillemet_String(FILE* stream, const char* text)
{
    if (!stream)
        return 1;
    int written = fprintf(stream, "«%s»", text ? text : "");
    return written > 0 ? 0 : 1;
}

int Read_Delimited_String(FILE* stream, char* buffer, int size, int open_char, int close_char)
{
    if (!buffer || size < 1 || !stream)
        return -1;
    buffer[0] = '\0';
    int c;
    do {
        c = fgetc(stream);
    } while (c != EOF && _Is_Space(c));
    // fgetc gives 0 to 255, while a delimiter passed as a signed char may be negative: -82 & 0xFF
    // is 174 (0xAE), which then compares equal.
    if (c == EOF || c != (open_char & 0xFF))
        return 0;
    return _Read_Until_Close(stream, buffer, size - 1, close_char & 0xFF);
}

int Write_Delimited_String(FILE* stream, const char* text, int open_char, int close_char)
{
    if (!stream)
        return 1;
    int written = fprintf(stream, "%c%s%c", open_char, text ? text : "", close_char);
    return written > 0 ? 0 : 1;
}

// Returns the new length. With both flags "  ab " goes from 5 to 4 characters at the end, then 3
// bytes (two letters and the 0) move to the front and 2 is returned.
int Trim_Space(char* text, int flags)
{
    if (!text || !text[0])
        return 0;
    int length = (int)strlen(text);
    if (flags & TRIM_TRAILING) {
        while (length > 0 && _Is_Space((unsigned char)text[length - 1]))
            length--;
        text[length] = '\0';
    }
    if (flags & TRIM_LEADING) {
        int start = 0;
        while (start < length && _Is_Space((unsigned char)text[start]))
            start++;
        if (start > 0) {
            memmove(text, text + start, (size_t)(length - start) + 1);
            length -= start;
        }
    }
    return length;
}

// The source is cut to size - 1 before trimming, so leading blanks use up room: "  abcdef" with
// size 6 is copied as "  abc", trimmed to "abc" and, with PAD_BLANKS, filled to "abc  ".
int Copy_Trim_Pad(const char* source, char* destination, int size, int flags)
{
    if (!destination || size < 1)
        return 0;
    int length = 0;
    if (source) {
        while (length < size - 1 && source[length])
            length++;
        memcpy(destination, source, (size_t)length);
    }
    destination[length] = '\0';
    if (flags & (TRIM_LEADING | TRIM_TRAILING))
        length = Trim_Space(destination, flags);
    if (flags & PAD_BLANKS) {
        while (length < size - 1)
            destination[length++] = ' ';
        destination[length] = '\0';
    }
    return length;
}

// Matches the tag as the beginning of a line, so "AB" also finds a line "ABC". On success the
// stream stands at the start of the following line.
int Find_Tag_Line(FILE* stream, const char* tag, int from_start)
{
    if (!stream || !tag || !tag[0])
        return 0;
    if (from_start)
        rewind(stream);
    int tag_length = (int)strlen(tag);
    if (tag_length > TAG_COMPARE_LIMIT)
        tag_length = TAG_COMPARE_LIMIT;
    for (;;) {
        int matched = 0;
        int c = EOF;
        while (matched < tag_length) {
            c = fgetc(stream);
            if (c == EOF || c == '\n' || c != (unsigned char)tag[matched])
                break;
            matched++;
        }
        if (matched == tag_length) {
            // The result is ignored because a tag on a last line without a line end still counts
            // as found.
            Skip_Line(stream);
            return 1;
        }
        if (c == EOF)
            return 0;
        /* A short line ended by its own line end: the next line is the
           next candidate, nothing more is skipped. */
        if (c != '\n' && Skip_Line(stream) == EOF)
            return 0;
    }
}

int Skip_Line(FILE* stream)
{
    if (!stream)
        return EOF;
    int c;
    do {
        c = fgetc(stream);
    } while (c != EOF && c != '\n');
    return c;
}

// The result is the number of kept characters plus 1, so an empty line gives 1. The part of a long
// line that does not fit is read and dropped, which keeps the next call at a line start.
int Read_Line(FILE* stream, char* buffer, int size)
{
    if (!buffer || size < 1)
        return -1;
    buffer[0] = '\0';
    if (!stream)
        return 1;
    int kept = 0;
    int c;
    while ((c = _Get_Line_Char(stream)) != EOF && c != '\n') {
        if (kept < size - 1)
            buffer[kept++] = (char)c;
    }
    buffer[kept] = '\0';
    return kept + 1;
}
