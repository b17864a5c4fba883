/* Graphic writer: the sample page of the fill patterns, into a stream of
   the caller's (no file of it is written by name beside the item). */
#include <cstdio>

#include "itools/iprlplot.h"
#include "itools/iprlwrt.h"
#include "itools/tolm.h"

void Write_Fill_Pattern_Sample(FILE* stream)
{
    Print_Paragraph(stream, "╬bAuswahl an Füllmustern zur Schichtdarstelllung im Ausdruck:");
    Begin_Graphic(stream, 0, 26, 15, 0, 1, 1, 0, nullptr);
    double x = 0.0, y = 0.0;
    for (int i = 0; i <= 64; i++) {
        Set_Graphic_Fill_Pattern(i);
        Fill_Graphic_Rectangle(x, y, x + 2.5, y + 2);
        Draw_Graphic_Rectangle(x, y, x + 2.5, y + 2);
        Set_Graphic_Fill_Pattern(0);
        Fill_Graphic_Rectangle(x + 1, y + 0.75, x + 1.5, y + 1.25);
        char number[12];
        snprintf(number, sizeof number, "%d", i);
        Draw_Graphic_Text_Centered(x + 1.25, y + 1, number);
        if (x >= 12.5) {
            x = 0.0;
            y += 2;
        } else {
            x += 2.5;
        }
    }
    Print_to_Stream(stream, " -1\n");
}
