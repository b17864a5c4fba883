#include "formkit/comment.h"

#include <cstdio>
#include <cstring>

#include "platform/diduvudoder.h"
#include "platform/vodudiredu.h"

/* Wrapping width in pixels of the host's raster font; the framings set it. */
static int COMMENT_WIDTH = 600;

/* The comment is printed in the host's standard raster font 0. */
enum { COMMENT_FONT = 4096 };

static int _Text_Width(const char* text, int length)
{
    if (length <= 0)
        return 0;
    int ext[4] = {0, 0, 0, 0};
    pxQTxX(text, length, ext);
    return ext[1] - ext[0];
}

/* One running-text call per line, with its line end; a line longer than
   one call takes (a font of narrow glyphs) is written in pieces that
   continue the same line. */
static void _Print_Line(PrintStream* stream, const char* line, int length)
{
    enum { PIECE = 900 };
    while (length > PIECE) {
        Print_List_Text(stream, "%.*s", (int)PIECE, line);
        line += PIECE;
        length -= PIECE;
    }
    if (length > 0 && line[length - 1] == '\n')
        Print_List_Text(stream, "%.*s", length, line);
    else
        Print_List_Text(stream, "%.*s\n", length, line);
}

void Print_User_Comment(PrintStream* stream, const char* text)
{
    if (!stream || !text)
        return;
    const char* p = text;
    while (*p) {
        /* the longest start of the rest that fits the width */
        int line_length = 0, next = 0;
        for (int len = 0;; len++) {
            if (_Text_Width(p, len) <= COMMENT_WIDTH) {
                if (p[len] == '\0' || p[len + 1] == '\0' || p[len + 1] == '\n') {
                    line_length = p[len] == '\0' ? len : len + 1;
                    next = line_length;
                    break;
                }
                continue;
            }
            /* too wide: break behind the last blank, else cut */
            int blank = len;
            while (blank >= 1 && p[blank] != ' ')
                blank--;
            if (blank >= 1) {
                line_length = blank + 1;
                next = blank + 1;
            } else {
                line_length = len;
                next = len;
            }
            break;
        }

        if (line_length == 1 && p[0] == '\n')
            Print_List_Text(stream, " \n");
        else
            _Print_Line(stream, p, line_length);
        p += next;

        /* the line end behind the line is its own; each further one is an
           empty line */
        if (*p == '\n')
            p++;
        while (*p == '\n') {
            Print_List_Text(stream, " \n");
            p++;
        }
    }
}

static bool _Nothing_To_Print(const char* text)
{
    return !text || !text[0] || strcmp(text, " ") == 0 || strcmp(text, "\n") == 0;
}

void Print_User_Comment_With_Logo(PrintStream* stream, const char* text)
{
    if (!stream || _Nothing_To_Print(text))
        return;
    PRL_setFlags(stream, 0x1000000 | 0x8000000 | 512);
    PRL_storeYPosition(stream, 1);
    fprintf(stream, "#SHOWGRAFIC\n");
    fprintf(stream, "0 0 0\n");
    fprintf(stream, "0 0 0\n");
    fprintf(stream, "-1\n");
    fprintf(stream, "0.0 1.2 1.2 0.0\n");
    /* %FONT% is expanded by the viewer to its font folder */
    fprintf(stream, "27 0.0 0.0 %%FONT%%\\UserCommentLogo.ocm\n");
    fprintf(stream, "-1\n");
    PRL_pushMargins(stream);
    PRL_setMarginsCM(stream, 1, 1.4, 0);
    PRL_restoreYPosition(stream, 1);
    COMMENT_WIDTH = 600;
    Pop_RFont(COMMENT_FONT);
    New_Print_Paragraph();
    Print_User_Comment(stream, text);
    Flag_Paragraph_Transition();
    End_Print_List_Text(stream);
    Push_RFont();
    PRL_popMargins(stream, 0x100000);
    PRL_setYPositionCM(stream, 4, 0);
    PRL_setFlags(stream, 0x2000000);
}

void Print_User_Comment_Plain(PrintStream* stream, const char* text)
{
    if (!stream || _Nothing_To_Print(text))
        return;
    PRL_setFlags(stream, 0x1000000 | 0x8000000 | 512);
    COMMENT_WIDTH = 675;
    Pop_RFont(COMMENT_FONT);
    New_Print_Paragraph();
    Print_User_Comment(stream, text);
    Flag_Paragraph_Transition();
    End_Print_List_Text(stream);
    Push_RFont();
    PRL_setFlags(stream, 0x2000000);
}
