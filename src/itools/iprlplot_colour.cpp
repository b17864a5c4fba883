/* Graphic writer: colours (lightened or darkened in HSL space), fill
   patterns, line styles and colour groups. */
#include <cmath>

#include "itools/iprlplot.h"
#include "itools/iprlplot_internal.h"
#include "itools/tolm.h"
#include "platform/vodudiredu.h"

struct ColourState {
    int red, green, blue;
    double percent;
};

static ColourState COLOUR = {0, 0, 0, 0.0};
static ColourState COLOUR2 = {0, 0, 0, 0.0};
static int GROUP_VALUE = 0;

void Set_Graphic_Fill_Pattern(int pattern)
{
    Print_to_Stream(GRAPHIC.stream, " 20  %d\n", GRAPHIC.fill_switch ? pattern : 0);
}

void Set_Graphic_Line_Style(unsigned int style)
{
    const char* dashes;
    int count;
    switch (style) {
    case 1:
        count = 2;
        dashes = "0.1 0.1";
        break;
    case 2:
        count = 2;
        dashes = "0.03 0.05";
        break;
    case 3:
        count = 4;
        dashes = "0.28 0.05 0.04 0.05";
        break;
    case 4:
        count = 2;
        dashes = "0.01 0.28";
        break;
    default:
        count = 0;
        dashes = " ";
        break;
    }
    Print_to_Stream(GRAPHIC.stream, " 38 %d %s %d\n", count, dashes, 0);
}

static int _Round_Away(double v)
{
    return v >= 0 ? (int)(v + 0.5) : -(int)(-v + 0.5);
}

/* The colour with its HSL lightness multiplied by factor; not clamped, so
   a colour lightened beyond white gives parts above 255. */
static void _Adjust_Lightness(int red, int green, int blue, double factor, int* r_out,
                              int* g_out, int* b_out)
{
    const double k = 0.00392156862745098;   /* 1 / 255 */
    double R = red * k, G = green * k, B = blue * k;
    double mx = R > G ? (R > B ? R : B) : (G > B ? G : B);
    double mn = R < G ? (R < B ? R : B) : (G < B ? G : B);
    double L = (mx + mn) / 2;
    double H = 0.0, S = 0.0;
    if (L > 0) {
        double d = mx - mn;
        if (d > 0) {
            S = mx + mn <= 1 ? d / (mx + mn) : d / (2 - mx - mn);
            double rr = (mx - R) / d, gg = (mx - G) / d, bb = (mx - B) / d;
            if (R == mx)
                H = G == mn ? 5 + bb : 1 - gg;
            else if (G == mx)
                H = B == mn ? 1 + rr : 3 - bb;
            else
                H = R == mn ? 3 + gg : 5 - rr;
            H /= 6;
        }
    }
    double Lp = L * factor;
    double v = Lp <= 0.5 ? Lp * (1 + S) : Lp + S - Lp * S;
    double out_r = 0, out_g = 0, out_b = 0;
    if (v > 0) {
        double m = 2 * Lp - v;
        double sv = (v - m) / v;
        double h6 = 6 * H;
        int sextant = (int)h6;
        double f = h6 - sextant;
        if (sextant == 6)
            sextant = 0;
        double a = m + v * sv * f;
        double b = v - v * sv * f;
        switch (sextant) {
        case 0: out_r = v; out_g = a; out_b = m; break;
        case 1: out_r = b; out_g = v; out_b = m; break;
        case 2: out_r = m; out_g = v; out_b = a; break;
        case 3: out_r = m; out_g = b; out_b = v; break;
        case 4: out_r = a; out_g = m; out_b = v; break;
        default: out_r = v; out_g = m; out_b = b; break;
        }
    }
    *r_out = _Round_Away(out_r * 255);
    *g_out = _Round_Away(out_g * 255);
    *b_out = _Round_Away(out_b * 255);
}

static void _Write_Colour(int record, const ColourState* colour)
{
    if (!GRAPHIC.colour_mode)
        return;
    int r, g, b;
    _Adjust_Lightness(colour->red, colour->green, colour->blue, 1 + colour->percent / 100, &r, &g,
                      &b);
    Print_to_Stream(GRAPHIC.stream, "%d %d %d %d\n", record, r, g, b);
}

void Set_Graphic_Colour(int packed)
{
    Unpack_RGB(packed, &COLOUR.red, &COLOUR.green, &COLOUR.blue);
    _Write_Colour(50, &COLOUR);
}

void Set_Graphic_Colour_RGB(int red, int green, int blue)
{
    COLOUR.red = red;
    COLOUR.green = green;
    COLOUR.blue = blue;
    _Write_Colour(50, &COLOUR);
}

void Set_Graphic_Colour_Lightness(double percent)
{
    COLOUR.percent = percent;
    _Write_Colour(50, &COLOUR);
}

void Set_Graphic_Colour2(int packed)
{
    Unpack_RGB(packed, &COLOUR2.red, &COLOUR2.green, &COLOUR2.blue);
    _Write_Colour(51, &COLOUR2);
}

void Set_Graphic_Colour2_RGB(int red, int green, int blue)
{
    COLOUR2.red = red;
    COLOUR2.green = green;
    COLOUR2.blue = blue;
    _Write_Colour(51, &COLOUR2);
}

void Set_Graphic_Colour2_Lightness(double percent)
{
    COLOUR2.percent = percent;
    _Write_Colour(51, &COLOUR2);
}

static void _Write_Group_Record(const char* record)
{
    if (GRAPHIC.colour_mode)
        Print_to_Stream(GRAPHIC.stream, "%s\n", record);
}

void Write_Colour_Record_59(void)
{
    _Write_Group_Record("59");
}

void Write_Colour_Record_60(void)
{
    _Write_Group_Record("60");
}

void Write_Colour_Record_61(void)
{
    _Write_Group_Record("61");
}

void Set_Graphic_Group_Pattern(int value, int pattern)
{
    if (!GRAPHIC.colour_mode)
        return;
    GROUP_VALUE = value;
    if (!GRAPHIC.fill_switch) {
        Print_to_Stream(GRAPHIC.stream, "20 0\n");
        return;
    }
    Print_to_Stream(GRAPHIC.stream, "61\n");
    Print_to_Stream(GRAPHIC.stream, "62 %d\n", GROUP_VALUE);
    Print_to_Stream(GRAPHIC.stream, "59\n");
    Print_to_Stream(GRAPHIC.stream, " 20  %d\n", pattern);
    Print_to_Stream(GRAPHIC.stream, "60\n");
}

int Lighter_Screen_Colour(int packed, double percent)
{
    int r, g, b;
    Unpack_RGB(packed, &r, &g, &b);
    _Adjust_Lightness(r, g, b, 1 + percent / 100, &r, &g, &b);
    return Nearest_RGB_Color(r, g, b);
}

int Darker_Screen_Colour(int packed, double percent)
{
    int r, g, b;
    Unpack_RGB(packed, &r, &g, &b);
    _Adjust_Lightness(r, g, b, 1 - percent / 100, &r, &g, &b);
    return Nearest_RGB_Color(r, g, b);
}

static int _Clamp_Part(int v)
{
    return v < 0 ? 0 : (v > 255 ? 255 : v);
}

int Pack_RGB(int red, int green, int blue)
{
    return _Clamp_Part(red) | (_Clamp_Part(green) << 8) | (_Clamp_Part(blue) << 16);
}

void Unpack_RGB(int packed, int* red, int* green, int* blue)
{
    if (red != nullptr)
        *red = packed & 0xFF;
    if (green != nullptr)
        *green = (packed >> 8) & 0xFF;
    if (blue != nullptr)
        *blue = (packed >> 16) & 0xFF;
}
