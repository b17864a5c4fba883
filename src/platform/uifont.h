/* The screen's text face: a proportional sans-serif face at the sizes the
   host's dialogs were laid out for (font 0 about 8 pt at 96 dpi), with a
   second face for the few symbols the first one lacks. Measuring and
   drawing use the same hinted advances, so that a width the program asks
   for is the width it gets on the screen. Platform folder only. */
#ifndef PLATFORM_UIFONT_H
#define PLATFORM_UIFONT_H

#include <cairo.h>

namespace kwv {

/* A raster font of the host: line height, average character width and
   spacing (the values of RFONT_HEIGHT, RFONT_WIDTH, RFONT_SPACE), the
   ascent above the base line, all in pixels, and the face's size. A bold
   text is struck twice, one pixel apart: its font gives every glyph one
   pixel more advance (bold 1), so that the second stroke does not close
   the gap to the next letter. */
struct FontMetrics {
    int height, width, space, ascent;
    double size;
    int bold;
};

/* Advance of n CP850 bytes (n < 0: up to the terminating zero), rounded to
   whole pixels. */
int UI_Text_Width(const FontMetrics& f, const char* text, int n);

/* Draws n CP850 bytes with the left end of the base line at the current
   point of cr, in cr's source; cr's transformation applies (turned texts). */
void UI_Show_Text(cairo_t* cr, const FontMetrics& f, const char* text, int n);

/* Family names of the face and of the face for missing symbols. */
extern const char* const UI_FACE;
extern const char* const UI_SYMBOL_FACE;

}

#endif
