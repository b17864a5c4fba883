/* Weak stand-ins of two drawing-library routines (see drawing_standin.h);
   the library's own definitions replace them. Delete this file when the
   library is part of the build. */
#include "formkit/drawing_standin.h"

#include <cstring>

#include "platform/vodudiredu.h"

/* Percent above 0 lightens towards white, each component by that share of
   its distance to 255. */
__attribute__((weak)) int Lighten_Colour(int colour, double percent)
{
    int r = 0, g = 0, b = 0;
    pxQCR(colour, &r, &g, &b);
    double f = percent / 100.0;
    int rgb[3] = {r, g, b};
    for (int& c : rgb) {
        int v = (int)(c + (255 - c) * f);
        c = v < 0 ? 0 : v > 255 ? 255 : v;
    }
    return Nearest_RGB_Color(rgb[0], rgb[1], rgb[2]);
}

__attribute__((weak)) void Draw_Text_In_Font(int x, int y, const char* text, int font, int colour)
{
    if (!text)
        return;
    int previous = 0;
    pxQFgc(&previous);
    Pop_RFont(font);
    pxFgc(colour);
    pxText(x, y, text, (int)std::strlen(text));
    Push_RFont();
    pxFgc(previous);
}
