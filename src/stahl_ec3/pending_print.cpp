/* TEMPORARY stand-ins; weak, so that the owners' versions take precedence
   as they land. */
#include "stahl_ec3/pending_print.h"

#include <cmath>
#include <cstdarg>

#include "stahl_ec3/textout.h"

// Headings go out as plain text lines and graphics as raw records on the stream that Begin_Graphic
// remembers, while the remaining print calls do nothing. Being weak, each definition yields to a
// strong one at link time without a duplicate-symbol error.
#define PENDING_WEAK __attribute__((weak))

// Borrowed, never closed here; null until Begin_Graphic runs, which keeps the state calls silent.
static PrintStream* graphic_stream;

PENDING_WEAK void Reset_Heading_Numbers(int, int, int) {}
PENDING_WEAK void Set_Heading_Contents_Depth(int) {}
PENDING_WEAK void Set_Heading_Nesting_Depth(int) {}

static void _Heading(PrintStream* s, const char* format, va_list ap)
{
    char text[256];
    // Cuts a heading after 255 characters; the callers keep ownership of ap and end it.
    vsnprintf(text, sizeof text, format, ap);
    End_Print_List_Text(s);
    // The finished text passes through "%s" so that a percent sign in it is not read as a format
    // again.
    Print_List_Text(s, "%s\n", text);
}

PENDING_WEAK void Print_Heading(PrintStream* s, int, const char* format, ...)
{
    va_list ap;
    va_start(ap, format);
    _Heading(s, format, ap);
    va_end(ap);
}

PENDING_WEAK void Print_Heading_Bookmark(PrintStream* s, int, int, const char* format, ...)
{
    va_list ap;
    va_start(ap, format);
    _Heading(s, format, ap);
    va_end(ap);
}

PENDING_WEAK void Begin_Graphic(PrintStream* s, double x1, double y1, double x2, double y2,
                                double x_scale, double y_scale, double, const GraphicTitles*)
{
    graphic_stream = s;
    // The record takes both x limits first, then both y limits, unlike the parameter order.
    if (s)
        fprintf(s, "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n%lf %lf %lf %lf\n", x1 * x_scale, x2 * x_scale,
                y1 * y_scale, y2 * y_scale);
}

PENDING_WEAK void Set_Graphic_Colour_Mode(int) {}

PENDING_WEAK void Save_Graphic_State(void)
{
    if (graphic_stream)
        fprintf(graphic_stream, " 30\n");
}

PENDING_WEAK void Restore_Graphic_State(void)
{
    if (graphic_stream)
        fprintf(graphic_stream, " 31\n");
}

PENDING_WEAK void Set_Dimension_End_Flags(int) {}
PENDING_WEAK void Draw_Graphic_Text(double, double, int, int, const char*, ...) {}
PENDING_WEAK void Init_Plot_Palette(void) {}

PENDING_WEAK double Compute_Sketch_Scale(double width, double height, double available_width,
                                         double available_height, int)
{
    double rx = available_width > 0.999 ? width / available_width * 100.0 : 0.0;
    double ry = available_height > 0.999 ? height / available_height * 100.0 : 0.0;
    double r = rx > ry ? rx : ry;
    // Rounds up to a whole percent so the sketch still fits: width 250.4 in 100 gives 251, hence a
    // factor of about 0.398.
    double n = floor(r + 0.999);
    // Also covers two unusable available sizes, where r is 0, and prevents division by zero.
    if (n < 1.0)
        n = 1.0;
    return 100.0 / n;
}

PENDING_WEAK void Print_NAD_EC3_Part1_Params(PrintStream*) {}
