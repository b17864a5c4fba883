/* Long-text blocks of the host export format. */
#include "kwvlib/textblock.h"

#include <cstring>

#include "formkit/uiutil.h"
#include "kwvlib/kwvmem.h"
#include "kwvlib/kwvscan.h"

static const char* const SOURCE = "formkit/textblock.cpp";

/* Stands for a newline inside a chunk, so that a chunk stays on its line. */
static const char STORED_NEWLINE = 0x01;

int Write_Text_Block(FILE* stream, const char* text)
{
    if (!stream)
        return 0;
    int length = text ? (int)strlen(text) : 0;
    if (fprintf(stream, "TXB%d\n", length) < 0)
        return 0;
    for (int start = 0; start < length; start += TEXT_BLOCK_CHUNK) {
        int n = length - start < TEXT_BLOCK_CHUNK ? length - start : TEXT_BLOCK_CHUNK;
        char chunk[TEXT_BLOCK_CHUNK + 1];
        memcpy(chunk, text + start, (size_t)n);
        chunk[n] = '\0';
        for (int i = 0; i < n; i++)
            if (chunk[i] == '\n')
                chunk[i] = STORED_NEWLINE;
        if (fprintf(stream, "«%s»\n", chunk) < 0)
            return 0;
    }
    return ferror(stream) ? 0 : 1;
}

char* Read_Text_Block(FILE* stream)
{
    if (!stream)
        return nullptr;
    int c;
    do {
        c = fgetc(stream);
    } while (c == '\n' || c == ' ' || c == '\r');
    int length = 0;
    if (c != 'T' || Read_Values(stream, "XB%d", &length) != 1)
        return nullptr;
    /* the reader stops after 100000 chunks of 100 bytes: a longer claim is
       no block of ours, and nothing of its size is allocated */
    if (length <= 0 || length > TEXT_BLOCK_MAX)
        return nullptr;
    char* text = (char*)Malloc_Tracked(SOURCE, __LINE__, "null", (size_t)length + 1);
    if (!text)
        return nullptr;
    text[0] = '\0';
    int filled = 0;
    int remaining = length;
    char chunk[GUILLEMET_TEXT_SIZE];
    for (int chunks = 0; remaining > 0 && chunks < TEXT_BLOCK_MAX / TEXT_BLOCK_CHUNK; chunks++) {
        int n = Read_Guillemet_Text(stream, chunk);
        if (n < 0)
            break;
        /* a chunk longer than the tag still has room for is cut there: the
           text never outgrows the length it was allocated for */
        int take = n < remaining ? n : remaining;
        for (int i = 0; i < take; i++)
            text[filled + i] = chunk[i] == STORED_NEWLINE ? '\n' : chunk[i];
        filled += take;
        text[filled] = '\0';
        remaining -= take;
    }
    return text;
}

int Get_Text_Size(const char* text)
{
    return text ? (int)strlen(text) + 1 : 0;
}

char* Free_Text(char* text)
{
    if (text)
        Free_Tracked(SOURCE, __LINE__, "null", text);
    return nullptr;
}
