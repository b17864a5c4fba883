/* Host report library: layout records of the print list, written where
   the text flow stands; the viewer interprets them. */
#include <cstring>

#include "platform/diduvudoder.h"
#include "platform/host_internal.h"

// Writes layout records as plain text into the caller's stream, and has helpers that measure
// marked-up text and handle a table. Each record writer puts a "#" keyword line first and its
// values, if it has some, after it; it does nothing on a null stream, so records stand in call
// order. The table helpers form a chain: one counts the lines, one logs that count, one frees the
// table. The table colours are the only state kept between calls.
void PRL_setFlags(FILE* stream, int flags)
{
    if (stream)
        std::fprintf(stream, "#SETFLAGS\n %d\n\n", flags);
}

void PRL_reserveSpaceCM(FILE* stream, double cm)
{
    if (stream)
        std::fprintf(stream, "#RESERVE\n%g\n", cm);
}

void PRL_setYPositionCM(FILE* stream, int mode, double cm)
{
    if (stream)
        std::fprintf(stream, "#SETYPOS\n%d %g\n", mode, cm);
}

void PRL_storeYPosition(FILE* stream, int slot)
{
    if (stream)
        std::fprintf(stream, "#STOREYPOS\n%d\n", slot);
}

void PRL_restoreYPosition(FILE* stream, int slot)
{
    if (stream)
        std::fprintf(stream, "#RESTOREYPOS\n%d\n", slot);
}

void PRL_setMarginsCM(FILE* stream, int flags, double left, double right)
{
    if (stream)
        std::fprintf(stream, "#SETMARGINS\n%d %g %g\n", flags, left, right);
}

void PRL_setBookmark(FILE* stream, int kind, const char* text)
{
    // The text stands between the bytes 0xAE and 0xAF; a null text still gives a complete record
    // with an empty pair.
    if (stream)
        std::fprintf(stream, "#BOOKMARK\n%d \xAE%s\xAF\n", kind, text ? text : "");
}

void PRL_pushMargins(FILE* stream)
{
    if (stream)
        std::fprintf(stream, "#PUSHMARGINS\n");
}

void PRL_popMargins(FILE* stream, int flags)
{
    if (stream)
        std::fprintf(stream, "#POPMARGINS\n%d\n", flags);
}

void PRL_setConvertionFlags(FILE* stream, int flags)
{
    if (stream)
        std::fprintf(stream, "#CONVFLAGS\n%d\n", flags);
}

void PRL_setLayout(FILE* stream, int layout)
{
    if (stream)
        std::fprintf(stream, "#SETLAYOUT\n%d\n", layout);
}

void PRL_setMarginsChar(FILE* stream, int flags, float margin, int a4, int a5, int a6)
{
    if (stream)
        std::fprintf(stream, "#SETMARGINSCHAR\n%d %g %d %d %d\n", flags, (double)margin, a4, a5, a6);
}

void PRL_resetMaxMargin(FILE* stream)
{
    if (stream)
        std::fprintf(stream, "#RESETMAXMARGIN\n");
}

// Counts the bytes that remain once line breaks and the codes led by 0xCE are dropped: "A", 0xCE,
// "{xy}", "B\n" gives 2.
int MT_String_Length(const char* text)
{
    if (!text)
        return 0;
    // Through a signed char the byte 0xCE would read as negative and never match.
    const unsigned char* p = (const unsigned char*)text;
    int n = 0;
    while (*p) {
        if (*p == 0xCE) {
            ++p;
            // A lead byte at the very end must stop here, or the next step would run past the
            // terminator.
            if (!*p)
                break;
            if (*p == '{') {
                /* a group runs to the first '}', else to the line end */
                while (*p && *p != '}' && *p != '\n')
                    ++p;
                if (*p == '}')
                    ++p;
                continue;
            }
            ++p;                             /* the code byte */
            continue;
        }
        if (*p != '\n' && *p != '\r')
            ++n;
        ++p;
    }
    return n;
}

/* ---- Table viewer: no viewer window here; the table is only counted. ---- */

struct PRLTable {
    int lines;
};

// Reads from the stream's present position to its end and leaves it open. The caller owns the
// result and frees it with deletePRLTable.
PRLTable* readPRLTableFromFILE(FILE* stream)
{
    if (!stream)
        return nullptr;
    PRLTable* t = new PRLTable{0};
    char line[1024];
    while (std::fgets(line, sizeof line, stream))
        ++t->lines;
    return t;
}

int PRLTablePropSheet(const char* title, int a2, PRLTable* table, PRLTableViewSettings* settings)
{
    (void)settings;
    // A null table is logged as -1, which keeps it apart from an empty one with 0 lines.
    kwv::Record_Call("PRLTablePropSheet(%s,%d,%d)", title ? title : "", a2, table ? table->lines : -1);
    return 0;
}

void deletePRLTable(PRLTable* table)
{
    delete table;
}

static PRLTableColours TABLE_COLOURS = {{0x20FFFFFF, 0x20FFFFFF, 0x20000000, 0x20000000,
                                         0x20C8D0D4, 0x20000000, 0x20000000, 0x20000000}};

int getPRLTableColours(PRLTableColours* colours)
{
    if (!colours)
        return 0;
    *colours = TABLE_COLOURS;
    return 1;
}

void setPRLTableColours(const PRLTableColours* colours)
{
    if (colours)
        TABLE_COLOURS = *colours;
}
