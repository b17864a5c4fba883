#include "formkit/tooltip.h"

#include <cstring>

#include "platform/vodudiredu.h"

void Draw_Tooltip_Box(const char* text, int edge, int background, int ink, int box[4])
{
    int old;
    pxQFgc(&old);
    Pop_RFont(0x1000);
    int lines = 0, widest = 0;
    for (const char* p = text;;) {
        const char* end = strchr(p, '\n');
        int len = end ? (int)(end - p) : (int)strlen(p);
        int ext[4];
        int w = pxQTxX(p, len, ext);
        if (w > widest)
            widest = w;
        lines++;
        if (!end)
            break;
        p = end + 1;
    }
    int x0 = M_XPOS, y0 = M_YPOS + 20;
    int x1 = x0 + widest + 10, y1 = y0 + RFONT_HEIGHT * lines + 5;
    if (x1 >= NPIXEL_X - edge) {
        int shift = x1 - (NPIXEL_X - edge - 1);
        x0 -= shift;
        x1 -= shift;
    }
    if (y1 >= NPIXEL_Y - edge) {
        int shift = y1 - (NPIXEL_Y - edge - 1);
        y0 -= shift;
        y1 -= shift;
    }
    Save_Screen_Rectangle(x0, y0, x1, y1);
    Paint_Tooltip_Box(text, x0, y0, x1, y1, 5, RFONT_HEIGHT, background, ink);
    Push_RFont();
    pxFgc(old);
    box[0] = x0;
    box[1] = y0;
    box[2] = x1;
    box[3] = y1;
}

void Paint_Tooltip_Box(const char* text, int x0, int y0, int x1, int y1, int text_dx, int line_step,
                       int background, int ink)
{
    int old;
    pxQFgc(&old);
    pxFgc(background);
    pxRect(x0, y0, x1, y1);
    pxFgc(ink);
    pxLine(x0, y0, x1, y0);
    pxLine(x1, y0, x1, y1);
    pxLine(x1, y1, x0, y1);
    pxLine(x0, y1, x0, y0);
    Pop_RFont(0x1000);
    int i = 0;
    for (const char* p = text ? text : "";; i++) {
        const char* end = strchr(p, '\n');
        int len = end ? (int)(end - p) : (int)strlen(p);
        pxText(x0 + text_dx, y0 + line_step * (i + 1), p, len);
        if (!end)
            break;
        p = end + 1;
    }
    Push_RFont();
    pxFgc(old);
}
