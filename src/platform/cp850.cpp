/*
 * Converts between code page 850 bytes and Unicode through one 256-entry table, built on first
 * use: ASCII maps to itself, the upper half comes from the standard list, and the symbol list then
 * overwrites some of those entries. Conversion to UTF-8 looks up each byte and encodes the result.
 * The way back decodes UTF-8 and searches the same table, so both directions follow any change to
 * the lists.
 */
#include "platform/cp850.h"

#include <cstring>

namespace {

/* 0x80..0xFF of code page 850. */
const unsigned short HIGH[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,
    0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0,
    0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4,
    0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE,
    0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580,
    0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE,
    0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4,
    0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8,
    0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0,
};

/* The host fonts' symbols in place of the standard glyphs. */
struct Symbol {
    unsigned char byte;
    unsigned short cp;
};
// Entries belong at 0x80 or above, because the way back passes ASCII through and searches only the
// upper half. A replaced glyph loses its byte: 0x86 now gives U+2225, so U+00E5 is dropped on the
// way back.
const Symbol SYMBOLS[] = {
    {0x86, 0x2225}, {0x87, 0x22A5}, {0x88, 0x21D2}, {0x89, 0x2030}, {0x8C, 0x2300},
    {0xA3, 0x0394}, {0xA5, 0x03A6}, {0xB0, 0x03B8}, {0xB2, 0x03A3}, {0xB8, 0x03C8},
    {0xBA, 0x03B1}, {0xBB, 0x03B2}, {0xBC, 0x03C7}, {0xBD, 0x03C8}, {0xBE, 0x03B5},
    {0xC0, 0x03B3}, {0xC1, 0x03B7}, {0xC5, 0x03BB}, {0xC6, 0x03BC}, {0xC7, 0x03BD},
    {0xC9, 0x03C0}, {0xCB, 0x03C1}, {0xCC, 0x03C3}, {0xD0, 0x03C9}, {0xD2, 0x03C8},
    {0xD3, 0x03B6}, {0xD6, 0x03C4}, {0xDA, 0x03B8}, {0xE0, 0x03B1}, {0xEC, 0x221E},
    {0xF2, 0x2265}, {0xF3, 0x2264}, {0xF7, 0x2248}, {0xF9, 0x00B7}, {0xFA, 0x00B3}, {0xFB, 0x221A},
};

struct Table {
    unsigned int to_unicode[256];
    Table()
    {
        for (int i = 0; i < 128; ++i)
            to_unicode[i] = (unsigned int)i;
        for (int i = 0; i < 128; ++i)
            to_unicode[128 + i] = HIGH[i];
        // Must run after the standard half is filled, or that loop would overwrite the symbols.
        for (const Symbol& s : SYMBOLS)
            to_unicode[s.byte] = s.cp;
    }
};

const Table& _Table()
{
    static const Table t;
    return t;
}

}

unsigned int CP850_To_Unicode(unsigned char byte)
{
    return _Table().to_unicode[byte];
}

// The top bits go into the lead byte and six bits into each following one: U+2225 becomes E2 88
// A5.
void Append_UTF8(std::string& out, unsigned int cp)
{
    if (cp < 0x80) {
        out.push_back((char)cp);
    } else if (cp < 0x800) {
        out.push_back((char)(0xC0 | (cp >> 6)));
        out.push_back((char)(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back((char)(0xE0 | (cp >> 12)));
        out.push_back((char)(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back((char)(0x80 | (cp & 0x3F)));
    } else {
        out.push_back((char)(0xF0 | (cp >> 18)));
        out.push_back((char)(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back((char)(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back((char)(0x80 | (cp & 0x3F)));
    }
}

std::string CP850_To_UTF8(const char* text, int len)
{
    std::string out;
    if (!text)
        return out;
    size_t n = len < 0 ? std::strlen(text) : (size_t)len;
    // A zero byte ends the text even when len reaches further.
    for (size_t i = 0; i < n && text[i]; ++i)
        Append_UTF8(out, CP850_To_Unicode((unsigned char)text[i]));
    return out;
}

std::string UTF8_To_CP850(const char* utf8)
{
    std::string out;
    if (!utf8)
        return out;
    const unsigned char* p = (const unsigned char*)utf8;
    while (*p) {
        unsigned int cp;
        int extra;
        if (*p < 0x80) {
            cp = *p;
            extra = 0;
        } else if ((*p & 0xE0) == 0xC0) {
            cp = *p & 0x1F;
            extra = 1;
        } else if ((*p & 0xF0) == 0xE0) {
            cp = *p & 0x0F;
            extra = 2;
        } else if ((*p & 0xF8) == 0xF0) {
            cp = *p & 0x07;
            extra = 3;
        } else {
            // Bytes from 0xF8 up also end here and are skipped singly.
            ++p;                             /* stray continuation byte */
            continue;
        }
        ++p;
        bool ok = true;
        for (int i = 0; i < extra; ++i) {
            // The terminating zero fails this test too, so a cut-off sequence never reads past the
            // end. The offending byte is not consumed and is read again as a new start: C3 41
            // loses C3 but keeps "A".
            if ((*p & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (*p & 0x3F);
            ++p;
        }
        if (!ok)
            continue;
        if (cp < 0x80) {
            out.push_back((char)cp);
            continue;
        }
        // The lowest byte wins where several share a code point: U+03C8 stands at 0xB8, 0xBD and
        // 0xD2 and comes back as 0xB8. Without a match nothing is appended.
        for (int b = 0x80; b < 0x100; ++b)
            if (CP850_To_Unicode((unsigned char)b) == cp) {
                out.push_back((char)b);
                break;
            }
    }
    return out;
}
