/* Graphic writer: the mirror of every drawing into a plot file of the
   host's plan viewer (header of tables, then one entity per drawing). */
#include <cmath>
#include <cstdarg>
#include <cstring>

#include "itools/geomlib.h"
#include "itools/iprlplot.h"
#include "itools/iprlplot_internal.h"

/* ---- Header ---- */

static const double PEN_WIDTHS[7] = {0.18, 0.20, 0.35, 0.50, 0.75, 1.0, 0.02};
// Indexed by font number / 2: the twelve fonts come in pairs, an upright one at the even number
// and its italic twin at the odd one. Font 7 is thus size 3, 0.50, in italics.
static const double FONT_SIZES[6] = {0.18, 0.20, 0.35, 0.50, 0.70, 1.0};
static const int FONT_THICK[6] = {0, 0, 1, 0, 1, 1};

// Pen numbers follow the formula 7 * colour + width index, with colour 0 included: colour 3 with
// width index 2 is pen 23, 0.35 wide. The filling tables and Set_Plot_Pen calculate with the same
// formula, so a change in the count of widths must be made in all of them.
static void _Write_Pens(FILE* stream)
{
    for (int c = 0; c <= GRAPHIC.colour_count; c++)
        for (int k = 0; k < 7; k++)
            fprintf(stream, " %d  %lf %d\n", 7 * c + k, PEN_WIDTHS[k], c);
}

/* grey: the layout of the grey header (wider numbers, "1.00" for the last
   italic font) */
static void _Write_Fonts(FILE* stream, int grey)
{
    fprintf(stream, "-fonts 12\n");
    for (int f = 0; f < 12; f++) {
        int size = f / 2;
        int italic = f % 2;
        char name[32];
        // The largest size has its own branch because its label is "1.0 " with a blank, padded to
        // the four characters that %.2f gives the other sizes.
        if (size == 5)
            snprintf(name, sizeof name, "\xAE %s  %s  \xAF", (grey && italic) ? "1.00" : "1.0 ",
                     italic ? "kursiv" : "normal");
        else
            snprintf(name, sizeof name, "\xAE %.2f  %s  \xAF", FONT_SIZES[size],
                     italic ? "kursiv" : "normal");
        // The height is ten times the nominal size, so 0.18 gives 1.8. Only size 1.0 reaches 10;
        // in the grey layout the shorter numbers get a second blank, which keeps the columns in
        // line.
        double height = 10 * FONT_SIZES[size];
        const char* lead = (grey && f < 10) ? "  " : " ";
        const char* gap = (grey && height < 10) ? "  " : " ";
        fprintf(stream, "%s%d %s 0 %d%s%lf 0.700000 3.000000 %lf 1\n", lead, f, name,
                FONT_THICK[size], gap, height, italic ? 15.0 : 0.0);
    }
}

static void _Write_Coordinates_And_Layers(FILE* stream, double a, double b)
{
    // The scale is written as a ratio: a plot_scale of 2 gives "1:50". It is a divisor here, so it
    // must not be zero. The shifts a and b arrive in drawing units and are scaled on writing.
    double s = GRAPHIC.plot_scale;
    fprintf(stream, "-coordinates 1\n");
    fprintf(stream, " 0 \xAE" "1:%.0lf\xAF %.0lf 0 %lf %lf 0 0.0 0.0 0 0.0 0.0\n", 100 / s, 100 / s,
            a * s, b * s);
    fprintf(stream, "-layers 5\n");
    // The literal is split after \xAE because a hex escape swallows every hex digit that follows,
    // and the F of "Folie" is one. The same holds for the B of "Bewehrung" and for the 1 of the
    // scale ratio, while S, V and T end the escape by themselves.
    fprintf(stream, " 0 \xAE" "Folie 1\xAF 1 1 \xAESchnitt\xAF\n");
    fprintf(stream, " 1 \xAE" "Folie 2\xAF 1 1 \xAE" "Bewehrung\xAF\n");
    fprintf(stream, " 2 \xAE" "Folie 3\xAF 1 1 \xAEVermaßung\xAF\n");
    fprintf(stream, " 3 \xAE" "Folie 4\xAF 1 1 \xAESchraffur\xAF\n");
    fprintf(stream, " 4 \xAE" "Folie 5\xAF 1 1 \xAETexte\xAF\n");
}

static void _Write_Header_Start(FILE* stream, const char* title, double width, double height)
{
    char cut[255];
    // Titles are cut to 254 bytes, and a null title leaves an empty line, so the lines after it
    // keep their place in the header.
    snprintf(cut, sizeof cut, "%s", title != nullptr ? title : "");
    fprintf(stream, "qelt-Bildschau (1.0)A\n");
    fprintf(stream, "%s\n", cut);
    fprintf(stream, "%lf %lf\n", width, height);
    fprintf(stream, "0\n\n");
    fprintf(stream, "*TABLES\n");
}

void Write_Plot_Header(FILE* stream, const char* title, double a, double b, double width,
                       double height)
{
    if (stream == nullptr)
        return;
    int cc = GRAPHIC.colour_count;
    _Write_Header_Start(stream, title, width, height);
    fprintf(stream, "-colors %d\n", cc);
    fprintf(stream, " 1  0 0 194\n 2  255 0 0\n 3  68 255 0\n 4  255 101 255\n 5  255 255 0\n");
    // Colours from 6 upwards are greys in steps of 20: colour 6 is 20 20 20, colour 7 is 40 40 40.
    for (int c = 6; c <= cc; c++)
        fprintf(stream, "%d  %d %d %d\n", c, 20 * (c - 5), 20 * (c - 5), 20 * (c - 5));
    fprintf(stream, "-pens %d\n", 7 * (cc + 1));
    _Write_Pens(stream);
    fprintf(stream, "-linetypes 4\n 0 0 1\n 1 1 0 2.0 1.0\n 2 2 0 3.0 1.0 1.0 1.0\n"
                    " 3 1 0 1.0 2.0\n");
    _Write_Fonts(stream, 0);
    fprintf(stream, "-fillings %d\n", 3 * (cc + 1));
    // Each colour has three fillings, numbered from 3 * c. The first two draw with the thinnest
    // pen of the colour, 7 * c + 6, the third with its first pen. Colour 2 has fillings 6, 7 and 8
    // with pens 20, 20 and 14.
    for (int c = 0; c <= cc; c++) {
        int h = 3 * c, p = 7 * c + 6;
        fprintf(stream, " %d -45.000000 1   0 1.000000 %d 0\n", h, p);
        fprintf(stream, " %d 45.000000 2   0 1.000000 %d 0    1 1.000000 %d 1 \n", h + 1, p, p);
        fprintf(stream, " %d 0.000000 1   0 0.010000 %d 0\n", h + 2, 7 * c);
    }
    _Write_Coordinates_And_Layers(stream, a, b);
    fprintf(stream, "*EOT\n\n");
    // Entities refer to each other by running numbers within one file, so both counters start
    // again with each header.
    GRAPHIC.element = 1;
    GRAPHIC.point = 1;
}

void Write_Plot_Header_Grey(FILE* stream, const char* title, double a, double b, double width,
                            double height)
{
    if (stream == nullptr)
        return;
    // The grey table is fixed at five colours. The count is stored in the shared state, not just
    // locally, because _Write_Pens and the limits in Set_Plot_Pen and Set_Plot_Filling read it
    // there; it stays at 5 after this call.
    GRAPHIC.colour_count = 5;
    int cc = GRAPHIC.colour_count;
    _Write_Header_Start(stream, title, width, height);
    fprintf(stream, "-colors 5\n 1 100 100 100\n 2 133 133 133\n 3 165 165 165\n"
                    " 4  198 198 198\n 5  230 230 230\n");
    // Six colours of seven pens give the numbers 0 to 41; the one extra pen, written below the
    // regular ones, is number 42.
    fprintf(stream, "-pens %d\n", 7 * (cc + 1) + 1);
    _Write_Pens(stream);
    fprintf(stream, " %d  0.0001 %d\n\n", 7 * (cc + 1), 5);
    fprintf(stream, "-linetypes 5\n0 0 1\n1 1 0 2.0 1.0\n2 2 0 3.0 1.0 0.5 1.0\n3 1 0 1.0 2.0\n"
                    "4 1 0 0.1 20.0\n");
    _Write_Fonts(stream, 1);
    // One filling per colour, 0 to 5, and two further ones make the eight announced here. Filling
    // c draws with pen 7 * c + 2, the 0.35 wide one.
    fprintf(stream, "-fillings %d\n", cc + 3);
    for (int c = 0; c <= cc; c++)
        fprintf(stream, " %d 00.0 1 0 0.20000 %d 0\n", c, 7 * c + 2);
    fprintf(stream, " %d 0.000000 1   0 1.000000 1 0\n", cc + 1);
    fprintf(stream, " %d 0.000000 1   0 10000.000000 1 4\n", cc + 2);
    _Write_Coordinates_And_Layers(stream, a, b);
    fprintf(stream, "*EOT\n\n");
    GRAPHIC.element = 1;
    GRAPHIC.point = 1;
}

/* ---- Openers ---- */

struct TitleHeader {
    // Borrowed: it points into the title buffer of _Open_Plot, which lives until the header is
    // written.
    const char* title;
    int grey;
};

// Adapter between the generic opener and the two header layouts: user_data must point to a
// TitleHeader, which the cast takes for granted.
static void _Title_Header(FILE* stream, void* user_data, double a, double b, double width,
                          double height)
{
    const TitleHeader* header = (const TitleHeader*)user_data;
    if (header->grey)
        Write_Plot_Header_Grey(stream, header->title, a, b, width, height);
    else
        Write_Plot_Header(stream, header->title, a, b, width, height);
}

// Turns the drawing's corners by the angle and takes their bounding box, so that a turned drawing
// still fits its page. The header receives the shift that moves the box to the origin, unscaled,
// and the page size, scaled. With corners (-1, 0) and (4, 3), angle 0 and scale 2 the shift is 1,
// 0 and the page 10 by 6.
void Open_Plot_File_With_Header(FILE* stream, double x1, double y1, double x2, double y2,
                                double scale, double angle, void* user_data,
                                PlotHeaderWriter header)
{
    // Stored before the test on purpose of the rule that a null stream switches the plot file off:
    // the entity functions test this pointer and then write nothing.
    GRAPHIC.plot = stream;
    GRAPHIC.plot_scale = scale;
    if (stream == nullptr)
        return;
    double x[4] = {x1, x2, x2, x1};
    double y[4] = {y1, y1, y2, y2};
    Rotate_Points(x, y, 4, 0.0, 0.0, angle, 1.0);
    double min_x, min_y, max_x, max_y;
    Bounding_Box(4, x, y, &min_x, &min_y, &max_x, &max_y);
    if (header != nullptr)
        header(stream, user_data, -min_x, -min_y, (max_x - min_x) * scale,
               (max_y - min_y) * scale);
    fprintf(stream, "*ENTITIES\n-setcoorsys 0\n-setlayer 0\n");
    // Pen, filling, line type and font are kept here and written with each entity, not as lines of
    // their own, so a new file must begin from known values.
    GRAPHIC.pen = 0;
    GRAPHIC.filling = 0;
    GRAPHIC.line_type = 0;
    GRAPHIC.font = 0;
}

static void _Open_Plot(FILE* stream, double x1, double y1, double x2, double y2, double scale,
                       double angle, int grey, const char* format, va_list args)
{
    char title[255];
    vsnprintf(title, sizeof title, format != nullptr ? format : "", args);
    TitleHeader header = {title, grey};
    Open_Plot_File_With_Header(stream, x1, y1, x2, y2, scale, angle, &header, _Title_Header);
}

void Open_Plot_File(FILE* stream, double x1, double y1, double x2, double y2, double scale,
                    double angle, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    _Open_Plot(stream, x1, y1, x2, y2, scale, angle, 0, format, args);
    va_end(args);
}

void Open_Plot_File_Grey(FILE* stream, double x1, double y1, double x2, double y2, double scale,
                         double angle, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    _Open_Plot(stream, x1, y1, x2, y2, scale, angle, 1, format, args);
    va_end(args);
}

int Close_Plot_File(void)
{
    // Closing with no file open counts as success. Otherwise the result is that of fclose, and the
    // pointer is cleared even when it fails, since the stream may not be used again; a second call
    // then returns 0.
    if (GRAPHIC.plot == nullptr)
        return 0;
    fprintf(GRAPHIC.plot, "*EOI\n\n");
    int result = fclose(GRAPHIC.plot);
    GRAPHIC.plot = nullptr;
    return result;
}

/* ---- Attributes ---- */

void Set_Plot_Pen(int n)
{
    // The highest pen depends on the header's colour count: with five colours it is 7 * 6 - 1 =
    // 41. Set the pen after the header, as numbers are limited by the count in force at the time
    // of the call.
    int top = 7 * (GRAPHIC.colour_count + 1) - 1;
    GRAPHIC.pen = n < 0 ? 0 : (n < top ? n : top);
}

int Set_Plot_Filling(int n)
{
    // Negative numbers become -1, which the area functions take as "no area at all". With five
    // colours the upper limit is 3 * 6 - 1 = 17. The limited value is returned, so the caller sees
    // what was really set.
    int top = 3 * (GRAPHIC.colour_count + 1) - 1;
    GRAPHIC.filling = n < 0 ? -1 : (n < top ? n : top);
    return GRAPHIC.filling;
}

void Set_Plot_Line_Type(int n)
{
    GRAPHIC.line_type = n < 0 ? 0 : (n > 3 ? 3 : n);
}

void Set_Plot_Font(int n)
{
    GRAPHIC.font = n < 0 ? 0 : (n > 11 ? 11 : n);
}

void Set_Plot_Layer(int n)
{
    // Unlike pen and filling, the layer is written to the file at once and not remembered; it
    // holds for the entities that follow, and without an open file the call has no effect.
    if (GRAPHIC.plot != nullptr)
        fprintf(GRAPHIC.plot, "-setlayer %d\n", n < 0 ? 0 : (n > 4 ? 4 : n));
}

int Get_Plot_Pen(void)
{
    return GRAPHIC.pen;
}

int Get_Plot_Filling(void)
{
    return GRAPHIC.filling;
}

int Get_Plot_Line_Type(void)
{
    return GRAPHIC.line_type;
}

int Get_Plot_Font(void)
{
    return GRAPHIC.font;
}

/* ---- Entities ---- */

/* A window running downwards is written with its y axis turned up. */
static double _Y(double y)
{
    return GRAPHIC.vertical == 2 ? GRAPHIC.mirror_sum - y : y;
}

void Plot_Entity_Line(double x1, double y1, double x2, double y2)
{
    FILE* f = GRAPHIC.plot;
    if (f == nullptr)
        return;
    // The start point is defined inside the line entity, the end point is referred to by #number
    // and defined right after it. With element 5 and point 8 this gives @5, start @8, end #9, then
    // -point @9; so one element and two points are used up.
    int e = GRAPHIC.element, p = GRAPHIC.point;
    fprintf(f, "-line @%d ( @%d %lf %lf ) #%d %d %d 1 0.0\n", e, p, x1, _Y(y1), p + 1,
            GRAPHIC.pen, GRAPHIC.line_type);
    fprintf(f, "-point @%d %lf %lf\n", p + 1, x2, _Y(y2));
    GRAPHIC.element = e + 1;
    GRAPHIC.point = p + 2;
}

/* One closed loop of straight edges; the last edge links back to the
   loop's first point. style 1: edges of a polygon area, 0: of a rectangle
   (the last corner of a rectangle written with four decimals). */
static void _Plot_Edges(int n, const double* x, const double* y, int style, int short_last)
{
    FILE* f = GRAPHIC.plot;
    // Remembered for the last edge, which closes the loop. Three corners starting at point 10 link
    // to #11, #12 and #10.
    int first = GRAPHIC.point;
    fprintf(f, " %d", n);
    for (int i = 0; i < n; i++) {
        int e = GRAPHIC.element, p = GRAPHIC.point;
        int next = i + 1 < n ? p + 1 : first;
        if (short_last && i == n - 1)
            fprintf(f, " 0 ( @%d ( @%d %.4f %.4f ) #%d %d 0 %d 0.0 )", e, p, x[i], _Y(y[i]), next,
                    GRAPHIC.pen, style);
        else
            fprintf(f, " 0 ( @%d ( @%d %lf %lf ) #%d %d 0 %d 0.0 )", e, p, x[i], _Y(y[i]), next,
                    GRAPHIC.pen, style);
        GRAPHIC.element = e + 1;
        GRAPHIC.point = p + 1;
    }
    fprintf(f, "\n");
}

/* Two half-circle arc edges of radius r about (x, y). */
static void _Plot_Circle_Edges(double x, double y, double r)
{
    FILE* f = GRAPHIC.plot;
    // The first arc starts at y + r and links to the second, which starts at y - r and links back.
    // With p = 4 the links are 4 to 5 and 5 to 4. The radius takes the place of the 0.0 that
    // straight edges have.
    int e = GRAPHIC.element, p = GRAPHIC.point;
    fprintf(f, " 2 0 ( @%d ( @%d %lf %lf ) #%d %d 0 0 %lf )", e, p, x, _Y(y + r), p + 1,
            GRAPHIC.pen, r);
    fprintf(f, " 0 ( @%d ( @%d %lf %lf ) #%d %d 0 0 %lf )\n", e + 1, p + 1, x, _Y(y - r), p,
            GRAPHIC.pen, r);
    GRAPHIC.element = e + 2;
    GRAPHIC.point = p + 2;
}

void Plot_Entity_Polygon(int n, const double* x, const double* y)
{
    if (GRAPHIC.plot == nullptr || GRAPHIC.filling < 0)
        return;
    fprintf(GRAPHIC.plot, "-area / 0 %d\n", GRAPHIC.filling);
    _Plot_Edges(n, x, y, 1, 0);
}

void Plot_Entity_Rectangle(double x1, double y1, double x2, double y2)
{
    if (GRAPHIC.plot == nullptr || GRAPHIC.filling < 0)
        return;
    // The corners run round the outline; each is linked to the next one, so listing them in
    // another order would cross the edges.
    double x[4] = {x1, x1, x2, x2};
    double y[4] = {y1, y2, y2, y1};
    fprintf(GRAPHIC.plot, "-area / 0 %d\n", GRAPHIC.filling);
    _Plot_Edges(4, x, y, 0, 1);
}

void Plot_Entity_Frame(double x1, double y1, double x2, double y2, int hole, double ix1,
                       double iy1, double ix2, double iy2)
{
    if (GRAPHIC.plot == nullptr || GRAPHIC.filling < 0)
        return;
    double x[4] = {x1, x1, x2, x2};
    double y[4] = {y1, y2, y2, y1};
    // hole serves both as a switch and as the written number of inner loops. One inner loop
    // follows at most, so it must be 0 or 1.
    fprintf(GRAPHIC.plot, "-area / %d %d\n", hole, GRAPHIC.filling);
    _Plot_Edges(4, x, y, 0, 1);
    if (hole) {
        double hx[4] = {ix1, ix1, ix2, ix2};
        double hy[4] = {iy1, iy2, iy2, iy1};
        _Plot_Edges(4, hx, hy, 0, 0);
    }
}

void Plot_Entity_Circle(double x, double y, double r)
{
    if (GRAPHIC.plot == nullptr || GRAPHIC.filling < 0)
        return;
    fprintf(GRAPHIC.plot, "-opengroup\n");
    fprintf(GRAPHIC.plot, "-area / 0 %d\n", GRAPHIC.filling);
    _Plot_Circle_Edges(x, y, r);
    fprintf(GRAPHIC.plot, "-closegroup\n");
}

void Plot_Entity_Ring(double x, double y, double outer_r, double inner_r)
{
    if (GRAPHIC.plot == nullptr || GRAPHIC.filling < 0)
        return;
    fprintf(GRAPHIC.plot, "-opengroup\n");
    fprintf(GRAPHIC.plot, "-area / 1 %d\n", GRAPHIC.filling);
    _Plot_Circle_Edges(x, y, outer_r);
    _Plot_Circle_Edges(x, y, inner_r);
    fprintf(GRAPHIC.plot, "-closegroup\n");
}

void Plot_Entity_Polygon_With_Holes(int n, const double* x, const double* y, int hole_count,
                                    const int* hole_sizes, const double* hx, const double* hy,
                                    int circle_count, const double* cx, const double* cy,
                                    const double* radii)
{
    if (GRAPHIC.plot == nullptr || GRAPHIC.filling < 0)
        return;
    // The area line announces the number of inner loops, polygons and circles together; exactly
    // that many must follow the outer loop.
    fprintf(GRAPHIC.plot, "-area / %d %d\n", hole_count + circle_count, GRAPHIC.filling);
    _Plot_Edges(n, x, y, 0, 0);
    int offset = 0;
    for (int h = 0; h < hole_count; h++) {
        // The holes lie one behind the other in hx and hy: with sizes 4 and 3 the second starts at
        // index 4. A negative size counts as 0 and still writes an empty loop, so the announced
        // number stays right.
        int size = hole_sizes[h] > 0 ? hole_sizes[h] : 0;
        _Plot_Edges(size, hx + offset, hy + offset, 0, 0);
        offset += size;
    }
    for (int c = 0; c < circle_count; c++)
        _Plot_Circle_Edges(cx[c], cy[c], radii[c]);
}

void Plot_Open_Group(void)
{
    if (GRAPHIC.plot != nullptr)
        fprintf(GRAPHIC.plot, "-opengroup\n");
}

void Plot_Close_Group(void)
{
    if (GRAPHIC.plot != nullptr)
        fprintf(GRAPHIC.plot, "-closegroup\n");
}

int Plot_Text_Position(int v, int h)
{
    // Maps the two alignment codes to a cell of a 3 by 3 grid numbered row by row from 1. v = 2
    // and h = 1 give row 2, column 2, so 9; v = 4 and h = 4 give the middle, 5, which also serves
    // for unknown codes.
    int row = v == 0 ? 0 : (v == 4 ? 1 : (v == 2 ? 2 : -1));
    int column = h == 3 ? 0 : (h == 4 ? 1 : (h == 1 ? 2 : -1));
    if (row < 0 || column < 0)
        return 5;
    return 3 * row + column + 1;
}

void Plot_Entity_Text(const char* text, int position, double x, double y, double angle_degrees,
                      const char* fixed_angle)
{
    FILE* f = GRAPHIC.plot;
    if (f == nullptr)
        return;
    // One more than the number of bytes: "abc" is announced as 4. The text must not be null.
    int length = (int)strlen(text) + 1;
    // A fixed angle is copied as the caller wrote it, which keeps its exact spelling in the file;
    // otherwise the number is formatted here.
    if (fixed_angle != nullptr)
        fprintf(f, "-text / 1 %d %d 2 1 %d %lf %lf %s 1.2 0. 0.\n", length, GRAPHIC.font,
                position, x, _Y(y), fixed_angle);
    else
        fprintf(f, "-text / 1 %d %d 2 1 %d %lf %lf %lf 1.2 0. 0.\n", length, GRAPHIC.font,
                position, x, _Y(y), angle_degrees);
    fprintf(f, "    \xAE%s\xAF\n", text);
}
