/* Colours, flag pool, print-graphic palette and drawing helpers of the
   forms, sketches and print-list pictures. */
#include "stahl_ec3/drawhelp.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "itools/geomlib.h"
#include "itools/iprlplot.h"
#include "itools/tolm.h"
#include "platform/print_symbols.h"
#include "platform/vodudiredu.h"

// Sets up the colours of screen and print and draws the shapes, arrows, dimensions and labels made
// with them. Init_UI_Colours and Init_Plot_Palette have to run first, since the UI_ colours and
// PLOT_ indices are plain globals that stand at 0 until then. The print helpers work on the
// graphic stream, and the shapes among them put their colour and pen changes between
// Save_Graphic_State and Restore_Graphic_State. The screen helpers use the px calls, and those
// that change the foreground colour put the old one back, while the arrows draw in the caller's
// colour. Rings and arcs built as polygons use fixed buffers, which is why their corners and steps
// are capped at 64.
static const double PI = 3.14159265358979323846;

/* ---- Form constants and screen colours ---- */

int UI_ENABLED = 1, UI_DISABLED = 0;
int UI_FONT_TEXT = 0x1000, UI_FONT_INDEX = 0x1002, UI_FONT_HEADING = 0x11000;
int UI_FONT_HEADING_INDEX = 0x11001;
int UI_BLACK, UI_WHITE, UI_GREY, UI_MID_GREY, UI_SILVER, UI_LIGHT_GREY, UI_PALE_GREY;
int UI_BLUE_GREY, UI_BLUE, UI_PALE_BLUE, UI_LIGHT_BLUE, UI_RED, UI_DARK_RED;
int UI_DARK_RED_2, UI_PINK, UI_PEACH, UI_GREEN, UI_PALE_GREEN, UI_LIGHT_GREEN;
int UI_BROWN, UI_BROWN_2, UI_PALE_YELLOW, UI_KHAKI, UI_HOST_COLOUR;
int UI_ORANGE, UI_SAGE, UI_MIST_GREEN, UI_BLUSH, UI_LIGHT_RED, UI_DARK_SILVER;
int UI_APRICOT, UI_HOST_BACKGROUND;
int UI_PURPLE;

// Ties a colour global to its RGB value, so that a new screen colour needs a row here besides its
// global; without the row it stays 0.
struct ScreenColourRow {
    int* colour;
    int red, green, blue;
};

static const ScreenColourRow SCREEN_COLOURS[] = {
    {&UI_BLACK, 0, 0, 0},           {&UI_WHITE, 255, 255, 255},     {&UI_GREY, 130, 130, 130},
    {&UI_MID_GREY, 160, 160, 160},  {&UI_SILVER, 192, 192, 192},    {&UI_LIGHT_GREY, 224, 224, 224},
    {&UI_PALE_GREY, 233, 233, 233}, {&UI_BLUE_GREY, 192, 192, 214}, {&UI_BLUE, 4, 2, 252},
    {&UI_PALE_BLUE, 213, 213, 255}, {&UI_LIGHT_BLUE, 196, 196, 255}, {&UI_RED, 255, 0, 0},
    {&UI_DARK_RED, 170, 0, 0},      {&UI_DARK_RED_2, 177, 0, 0},    {&UI_PINK, 255, 196, 196},
    {&UI_PEACH, 255, 231, 206},     {&UI_GREEN, 0, 128, 0},         {&UI_PALE_GREEN, 196, 217, 196},
    {&UI_LIGHT_GREEN, 219, 232, 219}, {&UI_BROWN, 128, 64, 0},      {&UI_BROWN_2, 128, 64, 0},
    {&UI_PALE_YELLOW, 255, 255, 196}, {&UI_KHAKI, 228, 228, 196},   {&UI_ORANGE, 255, 128, 0},
    {&UI_SAGE, 125, 172, 125},      {&UI_MIST_GREEN, 230, 238, 230}, {&UI_BLUSH, 255, 231, 231},
    {&UI_LIGHT_RED, 255, 100, 100}, {&UI_DARK_SILVER, 180, 180, 180}, {&UI_APRICOT, 255, 219, 183},
    {&UI_PURPLE, 165, 75, 165},
};

// Resolves each row's RGB value to the colour number Nearest_RGB_Color returns. Calling it again
// also overwrites a colour set through Set_UI_Host_Colour.
void Init_UI_Colours(void)
{
    UI_ENABLED = 1;
    UI_DISABLED = 0;
    UI_FONT_TEXT = 0x1000;
    UI_FONT_INDEX = 0x1002;
    UI_FONT_HEADING = 0x11000;
    UI_FONT_HEADING_INDEX = 0x11001;
    for (const ScreenColourRow& row : SCREEN_COLOURS)
        *row.colour = Nearest_RGB_Color(row.red, row.green, row.blue);
    // These two have no row in SCREEN_COLOURS, because they are asked for by number and not by RGB
    // value.
    UI_HOST_COLOUR = GetKWVColor(-21);
    UI_HOST_BACKGROUND = GetKWVColor(-1);
}

void Set_UI_Host_Colour(int colour)
{
    UI_HOST_COLOUR = colour;
}

/* ---- Flag pool ---- */

int UI_FLAG_POOL[1000];
// The slot handed out last; -1 makes the first call of Next_Enable_Slot return slot 0.
static int UI_FLAG_INDEX = -1;

void Reset_UI_Flag_Pool(void)
{
    memset(UI_FLAG_POOL, 0, sizeof UI_FLAG_POOL);
    UI_FLAG_INDEX = -1;
}

// Hands out the pool's slots in turn and wraps after index 999, so the 1001st call since a reset
// returns slot 0 again, shared with whoever got it first. The slot keeps its old value, as only
// Reset_UI_Flag_Pool clears the pool.
int* Next_Enable_Slot(void)
{
    UI_FLAG_INDEX = UI_FLAG_INDEX >= 999 ? 0 : UI_FLAG_INDEX + 1;
    return &UI_FLAG_POOL[UI_FLAG_INDEX];
}

/* ---- Print-graphic palette ---- */

int PLOT_PALETTE[30][3];
int PLOT_BLACK, PLOT_WHITE, PLOT_GREY, PLOT_LIGHT_RED, PLOT_RED, PLOT_LIGHT_BLUE;
int PLOT_BLUE, PLOT_DARK_BLUE, PLOT_LIGHT_GREEN, PLOT_DARK_GREEN, PLOT_GREEN;
int PLOT_LIGHT_YELLOW, PLOT_YELLOW, PLOT_BROWN, PLOT_OLIVE, PLOT_LIGHT_GREY, PLOT_SLATE;
int PLOT_PALE_GREY, PLOT_NEAR_WHITE, PLOT_PURPLE, PLOT_CRIMSON;
int FILL_PATTERN_A, FILL_PATTERN_B, FILL_PATTERN_C, FILL_PATTERN_D;

// The name points at the global that receives the row's index, so the order of the rows decides
// the palette numbers.
struct PaletteRow {
    int* name;
    int red, green, blue;
};

static const PaletteRow PALETTE[] = {
    {&PLOT_BLACK, 0, 0, 0},           {&PLOT_WHITE, 255, 255, 255},
    {&PLOT_GREY, 110, 110, 110},      {&PLOT_LIGHT_RED, 255, 100, 100},
    {&PLOT_RED, 255, 50, 50},         {&PLOT_LIGHT_BLUE, 125, 125, 255},
    {&PLOT_BLUE, 30, 30, 255},        {&PLOT_DARK_BLUE, 30, 30, 150},
    {&PLOT_LIGHT_GREEN, 100, 255, 100}, {&PLOT_DARK_GREEN, 0, 98, 0},
    {&PLOT_GREEN, 30, 150, 30},       {&PLOT_LIGHT_YELLOW, 255, 255, 100},
    {&PLOT_YELLOW, 255, 255, 50},     {&PLOT_BROWN, 128, 64, 0},
    {&PLOT_OLIVE, 128, 128, 0},       {&PLOT_LIGHT_GREY, 224, 224, 224},
    {&PLOT_SLATE, 72, 69, 126},       {&PLOT_PALE_GREY, 233, 233, 233},
    {&PLOT_NEAR_WHITE, 250, 250, 250}, {&PLOT_PURPLE, 165, 75, 165},
    {&PLOT_CRIMSON, 171, 12, 36},
};

// Fills the palette in row order and stores each row's index in its PLOT_ global: the 21 rows take
// 0 to 20, so PLOT_BLACK becomes 0 and PLOT_CRIMSON 20.
void Init_Plot_Palette(void)
{
    int i = 0;
    for (const PaletteRow& row : PALETTE) {
        PLOT_PALETTE[i][0] = row.red;
        PLOT_PALETTE[i][1] = row.green;
        PLOT_PALETTE[i][2] = row.blue;
        *row.name = i;
        i++;
    }
    // Entries 21 to 28 are marked undefined by three negative parts; entry 29 is left out because
    // it is set to black below.
    for (; i < 29; i++)
        PLOT_PALETTE[i][0] = PLOT_PALETTE[i][1] = PLOT_PALETTE[i][2] = -1;
    PLOT_PALETTE[29][0] = PLOT_PALETTE[29][1] = PLOT_PALETTE[29][2] = 0;
    FILL_PATTERN_A = 59;
    FILL_PATTERN_B = 26;
    FILL_PATTERN_C = 43;
    FILL_PATTERN_D = 34;
}

static int _Palette_Entry_Defined(int index)
{
    if (index < 0 || index > 29)
        return 0;
    const int* e = PLOT_PALETTE[index];
    // An entry counts as undefined only when all three parts are negative.
    return !(e[0] < 0 && e[1] < 0 && e[2] < 0);
}

// Returns 1 and black for an index out of range or an undefined entry, and 0 when the colour was
// found, so a nonzero result means failure.
int Get_Plot_Palette_Colour(int index, int* red, int* green, int* blue)
{
    if (!_Palette_Entry_Defined(index)) {
        *red = *green = *blue = 0;
        return 1;
    }
    *red = PLOT_PALETTE[index][0];
    *green = PLOT_PALETTE[index][1];
    *blue = PLOT_PALETTE[index][2];
    return 0;
}

void Set_Plot_Palette_Colour(int index)
{
    // An undefined index leaves the current graphic colour as it is, so what is drawn next takes
    // the colour set before.
    if (!_Palette_Entry_Defined(index))
        return;
    Set_Graphic_Colour_RGB(PLOT_PALETTE[index][0], PLOT_PALETTE[index][1], PLOT_PALETTE[index][2]);
}

/* ---- Print-graphic helpers ---- */

static void _Pen(int pen)
{
    Print_to_Stream(Get_Graphic_Stream(), " 4 %d\n", pen);
}

void Plot_Palette_Line(double x1, double y1, double x2, double y2, int index, int pen)
{
    if (index < 0 || pen < 0)
        return;
    Save_Graphic_State();
    Set_Plot_Palette_Colour(index);
    _Pen(pen);
    Draw_Graphic_Line(x1, y1, x2, y2);
    Restore_Graphic_State();
}

// A negative fill_index leaves out the fill and a negative pen leaves the pen and outline colour
// unset. The arc is drawn in either case, without a pen in the colour that is current by then,
// which is the fill's if there was one.
void Plot_Palette_Circle(double x, double y, double radius, int fill_index, int fill_pattern,
                         int pen, int outline_index)
{
    Save_Graphic_State();
    if (fill_index >= 0) {
        Set_Plot_Palette_Colour(fill_index);
        Set_Graphic_Fill_Pattern(fill_pattern);
        Fill_Graphic_Circle(x, y, 2 * radius);
    }
    if (pen >= 0) {
        _Pen(pen);
        Set_Plot_Palette_Colour(outline_index);
    }
    Draw_Graphic_Arc(x, y, 2 * radius, 0, 360);
    Restore_Graphic_State();
}

/* Corner points of a disc (n points) or of a ring (2n + 2 points: the
   outer polygon closed, then the inner one backwards and closed). */
static int _Ring_Points(double x, double y, double outer, double inner, int n, double* px,
                        double* py, int* ring)
{
    *ring = (0 < inner && inner < outer) || (outer < inner && inner < 0);
    int count = 0;
    // A ring repeats its first outer corner to close the outline before the path crosses to the
    // inner one. With n = 4 that gives 5 outer and 5 inner points, and with n = 64 it gives 130,
    // the size of the callers' buffers.
    int outer_count = *ring ? n + 1 : n;
    for (int i = 0; i < outer_count; i++) {
        // The index modulo n gives the closing point exactly the coordinates of the first, where
        // the angle 2 * PI would leave a rounding difference.
        double a = (i % n) * 2 * PI / n;
        px[count] = x + outer * std::cos(a);
        py[count] = y + outer * std::sin(a);
        count++;
    }
    if (*ring) {
        // Running backwards returns the path along the same seam at angle 0, so the filled polygon
        // goes around the hole instead of across it.
        for (int i = n; i >= 0; i--) {
            double a = (i % n) * 2 * PI / n;
            px[count] = x + inner * std::cos(a);
            py[count] = y + inner * std::sin(a);
            count++;
        }
    }
    return count;
}

void Plot_Palette_Ring(double x, double y, double outer_radius, double inner_radius, int corners,
                       int fill_index, int fill_pattern, int outline, int outline_index)
{
    // More than 64 corners would overrun the 130 points of px and py, and fewer than 1 would
    // divide by zero in _Ring_Points.
    if (fill_index < 0 || corners > 64 || corners < 1 || (outline < 0 && outline_index < 0))
        return;
    double px[130], py[130];
    int ring;
    int count = _Ring_Points(x, y, outer_radius, inner_radius, corners, px, py, &ring);
    Save_Graphic_State();
    Set_Plot_Palette_Colour(fill_index);
    Set_Graphic_Fill_Pattern(fill_pattern);
    Fill_Graphic_Polygon(count, px, py);
    if (outline >= 0 && outline_index >= 0) {
        Set_Plot_Palette_Colour(outline_index);
        _Pen(2);
        for (int i = 0; i < corners; i++) {
            // The modulo closes the outer outline without relying on the repeated corner, which a
            // plain disc does not have.
            int j = (i + 1) % corners;
            Draw_Graphic_Line(px[i], py[i], px[j], py[j]);
        }
        if (ring) {
            // The inner points start behind the corners + 1 outer ones and include their own
            // closing point, so i + 1 needs no wrap here.
            int first = corners + 1;
            for (int i = 0; i < corners; i++)
                Draw_Graphic_Line(px[first + i], py[first + i], px[first + i + 1],
                                  py[first + i + 1]);
        }
    }
    Restore_Graphic_State();
}

// Draws a line of real width as a filled rectangle around its axis, in the colour and fill pattern
// the caller has set. A width under 0.01, or plain, gives an ordinary line.
void Plot_Thick_Line(double x1, double y1, double x2, double y2, double width, int plain)
{
    if (width < 0.01 || plain) {
        Draw_Graphic_Line(x1, y1, x2, y2);
        return;
    }
    double length = std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
    // Two equal end points have no direction, and the division by length below would fail.
    if (length <= 0) {
        Draw_Graphic_Line(x1, y1, x2, y2);
        return;
    }
    // Half the width across the line: from (0, 0) to (10, 0) with width 2, nx is 0 and ny is 1, so
    // the rectangle reaches from y = -1 to y = 1.
    double nx = -(y2 - y1) / length * width / 2, ny = (x2 - x1) / length * width / 2;
    double px[4] = {x1 - nx, x2 - nx, x2 + nx, x1 + nx};
    double py[4] = {y1 - ny, y2 - ny, y2 + ny, y1 + ny};
    Fill_Graphic_Polygon(4, px, py);
}

// Approximates the arc by points on a fixed grid of 11.25 degrees, 32 to the full circle. Angle 0
// lies on the negative x side and y grows with the sine. The fill takes only the arc points, so it
// is bounded by the chord and not by the centre.
void Plot_Arc_Band(double x, double y, double radius, double start, double sweep, int fill_index,
                   int fill_pattern, int outline_index, double width, int plain)
{
    if (sweep < 0.001)
        return;
    // Both ends move to the nearest grid step: a start of 0 and a sweep of 90 give steps 0 to 8,
    // thus 9 points, and a start of 30 begins at step 3, which is 33.75 degrees.
    int first = Round_Pixel(start / 11.25);
    int last = Round_Pixel((start + sweep) / 11.25);
    // At most 65 points then result, which fit the 66 of px and py.
    if (last - first > 64)
        last = first + 64;
    double px[66], py[66];
    int n = 0;
    for (int k = first; k <= last; k++) {
        double a = k * 11.25 * PI / 180;
        px[n] = x - radius * std::cos(a);
        py[n] = y + radius * std::sin(a);
        n++;
    }
    Save_Graphic_State();
    if (fill_index >= 0) {
        Set_Plot_Palette_Colour(fill_index);
        Set_Graphic_Fill_Pattern(fill_pattern);
        Fill_Graphic_Polygon(n, px, py);
    }
    if (outline_index >= 0) {
        Set_Plot_Palette_Colour(outline_index);
        // The outline needs its own pattern, because Plot_Thick_Line fills polygons and would
        // otherwise take over the pattern of the band.
        Set_Graphic_Fill_Pattern(64);
        for (int i = 0; i + 1 < n; i++)
            Plot_Thick_Line(px[i], py[i], px[i + 1], py[i + 1], width, plain);
    }
    Restore_Graphic_State();
}

// Writes count, diameter and spacing as far as they are given: 5 pieces of 1.6 cm at spacing 15
// read "5", the diameter sign and "16/15". Nothing is written without a size, or when both count
// and spacing are missing.
void Plot_Count_Diameter_Label(double x, double y, int count, double size_cm, double spacing)
{
    double size_mm = size_cm * 10;
    int with_spacing = spacing > 0.01;
    if (size_cm < 0.001 || size_mm < 0 || (count < 1 && !with_spacing))
        return;
    // Sizes within 0.01 mm of a whole number are printed without decimals; 1.25 cm becomes 12.5,
    // and a spacing beside it then gets one decimal too.
    int whole = std::fabs(size_mm - Round_Pixel(size_mm)) < 0.01;
    int d = Round_Pixel(size_mm);
    char text[64];
    int blanks;
    if (count >= 1 && with_spacing) {
        if (whole)
            snprintf(text, sizeof text, "%d" G_DIAMETER "%d/%.0lf", count, d, spacing);
        else
            snprintf(text, sizeof text, "%d" G_DIAMETER "%.1lf/%.1lf", count, size_mm, spacing);
        blanks = whole ? 4 : 5;
    } else if (count >= 1) {
        if (whole)
            snprintf(text, sizeof text, "%d" G_DIAMETER "%d", count, d);
        else
            snprintf(text, sizeof text, "%d" G_DIAMETER "%.1lf", count, size_mm);
        blanks = whole ? 3 : 4;
    } else {
        if (whole)
            snprintf(text, sizeof text, G_DIAMETER "%d/%.0lf", d, spacing);
        else
            snprintf(text, sizeof text, G_DIAMETER "%.1lf/%.1lf", size_mm, spacing);
        blanks = whole ? 3 : 4;
    }
    char box[8] = "     ";
    // Cuts the five blanks to the number chosen for the text's form. This blank label is drawn
    // first and the text over it.
    box[blanks] = 0;
    Save_Graphic_State();
    Draw_Graphic_Label(x, y, 0.2, box);
    Set_Plot_Palette_Colour(PLOT_BLACK);
    Draw_Graphic_Text_Centered(x, y, text);
    Restore_Graphic_State();
}

/* ---- Screen primitives ---- */

static int _Saved_Colour(void)
{
    int colour = 0;
    pxQFgc(&colour);
    return colour;
}

// The foreground colour is put back afterwards, so a caller's own colour survives; a negative
// colour draws nothing.
void Fill_Screen_Rect(int x0, int y0, int x1, int y1, int colour)
{
    if (colour < 0)
        return;
    int saved = _Saved_Colour();
    int x[4] = {x0, x0, x1, x1};
    int y[4] = {y0, y1, y1, y0};
    pxFgc(colour);
    pxFill(4, x, y);
    pxFgc(saved);
}

/* The disc or ring polygon in pixels (truncated toward zero). */
static int _Screen_Ring(int x, int y, int outer, int inner, int n, int* px, int* py, int* ring)
{
    double dx[130], dy[130];
    int count = _Ring_Points(x, y, outer, inner, n, dx, dy, ring);
    for (int i = 0; i < count; i++) {
        px[i] = (int)dx[i];
        py[i] = (int)dy[i];
    }
    return count;
}

static void _Screen_Ring_Shape(int x, int y, int outer, int inner, int n, int fill_colour,
                               int outline_width, int outline_colour, int allow_ring)
{
    // The same limit as in Plot_Palette_Ring: 64 corners of a ring fill the 130 points.
    if (n > 64 || n < 1)
        return;
    int px[130], py[130];
    int ring;
    // An inner radius of 0 makes _Ring_Points treat the shape as a disc, so one routine serves
    // both Draw_Round_Disc and Draw_Round_Ring.
    int count = _Screen_Ring(x, y, outer, allow_ring ? inner : 0, n, px, py, &ring);
    int saved = _Saved_Colour();
    if (fill_colour >= 0) {
        pxFgc(fill_colour);
        pxFill(count, px, py);
    }
    if (outline_width >= 0 && outline_colour >= 0) {
        pxFgc(outline_colour);
        for (int i = 0; i < n; i++) {
            int j = (i + 1) % n;
            pxTkLn(px[i], py[i], px[j], py[j], outline_width);
        }
        if (ring) {
            int first = n + 1;
            for (int i = 0; i < n; i++)
                pxTkLn(px[first + i], py[first + i], px[first + i + 1], py[first + i + 1],
                       outline_width);
        }
    }
    pxFgc(saved);
}

void Draw_Round_Disc(int x, int y, int r, int corners, int fill_colour, int outline_width,
                     int outline_colour)
{
    _Screen_Ring_Shape(x, y, r, 0, corners, fill_colour, outline_width, outline_colour, 0);
}

void Draw_Round_Ring(int x, int y, int outer_r, int inner_r, int corners, int fill_colour,
                     int outline_width, int outline_colour)
{
    _Screen_Ring_Shape(x, y, outer_r, inner_r, corners, fill_colour, outline_width,
                       outline_colour, 1);
}

void Draw_Round_Sector(int x, int y, int r, double start, double sweep, int fill_colour,
                       int outline_colour, int outline_width)
{
    // Written as a negated comparison so that a NaN sweep is refused too; an infinite one passes
    // and is cut to 720 below.
    if (!(sweep >= 0.001) || !std::isfinite(start))
        return;
    start = Bounded_Angle(start, 360.0);  /* degrees; the grid index stays an int */
    if (sweep > 720.0)
        sweep = 720.0;                    /* the outline stops at 64 grid steps anyway */
    // The ends are truncated to the 11.25 degree grid and not rounded as in Plot_Arc_Band; the
    // 0.001 keeps an angle a hair below a step on that step. A start of 45 and a sweep of 90 give
    // steps 4 to 12.
    int first = (int)((start + 0.001) / 11.25);
    int last = (int)((start + sweep + 0.001) / 11.25 + 1) - 1;
    if (last - first > 64)
        last = first + 64;
    int px[66], py[66];
    int n = 0;
    for (int k = first; k <= last; k++) {
        double a = k * 11.25 * PI / 180;
        // Angle 0 lies to the left of the centre and 90 degrees below it, as screen y grows
        // downward.
        px[n] = x - Round_Pixel(r * std::cos(a));
        py[n] = y + Round_Pixel(r * std::sin(a));
        n++;
    }
    int saved = _Saved_Colour();
    // There may be no point at all: with start at -5 after the bounding and a sweep of 1, first is
    // 0 and last is -1.
    if (fill_colour >= 0 && n > 0) {
        pxFgc(fill_colour);
        pxFill(n, px, py);
    }
    if (outline_colour >= 0 && outline_width >= 0) {
        pxFgc(outline_colour);
        for (int i = 0; i + 1 < n; i++)
            pxTkLn(px[i], py[i], px[i + 1], py[i + 1], outline_width);
    }
    pxFgc(saved);
}

// Fills the corner between two legs of length r and a hollow arc, not a sector around (x, y). The
// arc's centre lies r away from the corner on both axes. For (100, 100), r = 20 and quadrant 0 the
// centre is (120, 80), and the arc runs from (100, 80) through (105, 94) to (120, 100).
void Draw_Quarter_Disc(int x, int y, int r, int quadrant, int fill_colour, int outline_width)
{
    // The directions in which the legs leave the corner, with y downward: right and up, left and
    // up, left and down, right and down.
    static const int SIGNS[4][2] = {{1, -1}, {-1, -1}, {-1, 1}, {1, 1}};
    int q = quadrant & 3;
    int dx = SIGNS[q][0], dy = SIGNS[q][1];
    double cx = x + dx * r, cy = y + dy * r;
    int px[10], py[10];
    px[0] = x;
    py[0] = y;
    for (int i = 0; i <= 8; i++) {
        double t = i * 11.25 * PI / 180;
        px[i + 1] = (int)(cx - dx * r * std::cos(t));
        py[i + 1] = (int)(cy - dy * r * std::sin(t));
    }
    int saved = _Saved_Colour();
    if (fill_colour >= 0) {
        pxFgc(fill_colour);
        pxFill(10, px, py);
        // Put back already here because the two legs below are drawn in the caller's colour; only
        // the arc is black.
        pxFgc(saved);
    }
    if (outline_width >= 0) {
        pxTkLn(x, y, px[1], py[1], outline_width);
        pxTkLn(x, y, px[9], py[9], outline_width);
        pxFgc(UI_BLACK);
        for (int i = 1; i < 9; i++)
            pxTkLn(px[i], py[i], px[i + 1], py[i + 1], outline_width);
    }
    pxFgc(saved);
}

/* Cosine and sine snapped to 0, 1 or -1 within 0.001. */
static void _Snapped_Direction(double angle, double* c, double* s)
{
    *c = Snap_Unit_Value(std::cos(angle));
    *s = Snap_Unit_Value(std::sin(angle));
}

/* A head with its tip at (tx, ty) pointing along (ux, uy). */
static void _Screen_Head(double tx, double ty, double ux, double uy, double length, double half)
{
    // The middle of the head's base, a length behind the tip; the other two corners lie half to
    // each side of it, so the base is 2 * half wide.
    double bx = tx - length * ux, by = ty - length * uy;
    pxTri((int)tx, (int)ty, (int)(bx - half * uy), (int)(by + half * ux), (int)(bx + half * uy),
          (int)(by - half * ux));
}

/* Half the extent of a w x h box along the unit direction (dx, dy). */
static double _Box_Reach(double dx, double dy, double w, double h)
{
    // For a box of 40 by 12 this is 20 along a horizontal direction and 6 along a vertical one,
    // the distance from its centre to its edge.
    return std::fabs(dx) * w / 2 + std::fabs(dy) * h / 2;
}

/* The label with the centre of its line box at (cx, cy): the box spans
   the ascent of the caller's font above the base line and its descent
   below. */
static void _Label_Centred_At(double cx, double cy, const char* label, int len, double w, int ascent,
                              int height)
{
    // The first part is the top of the box, and adding the ascent gives the base line: height 14
    // and ascent 11 around cy = 100 put the text at 93 + 11 = 104.
    pxText(Round_Pixel(cx - w / 2), Round_Pixel(cy - height / 2.0) + ascent, label, len);
}

/* The width, ascent and height of a label's line box in the text font
   (selected by the caller). */
static void _Label_Box(const char* label, int len, int* w, int* ascent, int* height)
{
    int ext[4];
    *w = pxQTxX(label, len, ext);
    *ascent = -ext[2];
    *height = ext[3] - ext[2];
}

/* Pixels between a force label and its arrow's shaft or head. */
static const int FORCE_LABEL_GAP = 3;
/* The half-width of a force arrow's head: the label keeps clear of it. */
static const int FORCE_HEAD_HALF = 5;

void Draw_Screen_Force_Arrow(int x, int y, int length, int reverse, const char* label,
                             double angle)
{
    Draw_Screen_Force_Arrow_Placed(x, y, length, reverse, label, angle, FORCE_LABEL_LEFT);
}

void Draw_Screen_Force_Arrow_Placed(int x, int y, int length, int reverse, const char* label,
                                    double angle, int place)
{
    if (!std::isfinite(angle))
        return;                 /* no direction: no arrow */
    /* by whole turns: each half turn below flips the arrow */
    angle = Bounded_Angle(angle, 2 * PI);
    // Subtracting PI negates cosine and sine, and turning reverse over negates them back, so the
    // head still points where the caller asked. An angle of PI becomes 0 with reverse set, and ux
    // stays -1.
    while (angle > PI / 2 + 0.001) {
        angle -= PI;
        reverse = !reverse;
    }
    int h = length / 2;
    double c, s;
    _Snapped_Direction(angle, &c, &s);
    // The shaft is centred on (x, y); the sine is taken with the opposite sign because screen y
    // grows downward.
    pxTkLn((int)(x - h * c), (int)(y + h * s), (int)(x + h * c), (int)(y - h * s), 2);
    double ux = reverse ? -c : c, uy = reverse ? s : -s;
    double ex = x + h * ux, ey = y + h * uy;
    // The tip stands 5 pixels past the shaft's end, and the 15 pixel head therefore covers the
    // last 10 pixels of the shaft.
    double tx = ex + 5 * ux, ty = ey + 5 * uy;
    _Screen_Head(tx, ty, ux, uy, 15, FORCE_HEAD_HALF);
    if (label == nullptr || label[0] == 0)
        return;
    int len = (int)strlen(label);
    // The font has to be selected before _Label_Box measures the label, and Push_RFont after the
    // drawing ends its use.
    Pop_RFont(UI_FONT_TEXT);
    int w, ascent, height;
    _Label_Box(label, len, &w, &ascent, &height);
    double cx, cy;
    if (place == FORCE_LABEL_BEYOND) {
        /* on the arrow's line, the gap past the tip */
        double reach = FORCE_LABEL_GAP + _Box_Reach(ux, uy, w, height);
        cx = tx + reach * ux;
        cy = ty + reach * uy;
    } else {
        /* beside the head: clear of its half-width by the gap across the
           arrow, ending level with the tip along it (screen y points
           down, so the left of (ux, uy) is (uy, -ux)) */
        double nx = place == FORCE_LABEL_RIGHT ? -uy : uy, ny = place == FORCE_LABEL_RIGHT ? ux : -ux;
        // For an arrow to the right and a label of 40 by 12, across is 5 + 3 + 6 = 14 and back is
        // 20, so the label ends level with the tip and its lower edge stays 8 pixels above the
        // shaft's axis.
        double across = FORCE_HEAD_HALF + FORCE_LABEL_GAP + _Box_Reach(nx, ny, w, height);
        double back = _Box_Reach(ux, uy, w, height);
        cx = tx + across * nx - back * ux;
        cy = ty + across * ny - back * uy;
    }
    _Label_Centred_At(cx, cy, label, len, w, ascent, height);
    Push_RFont();
}

// Here (x, y) is the tail, and the arrow runs against the angle: with angle 0 and length 90 the
// shaft ends 90 pixels to the left and the tip stands 10 further. The head scales with the length
// in whole pixels, so below a length of 9 its half-width is 0.
void Draw_Screen_Axis_Arrow(int x, int y, int length, const char* label, double angle)
{
    double c, s;
    _Snapped_Direction(angle, &c, &s);
    double ex = x - length * c, ey = y + length * s;
    pxTkLn((int)ex, (int)ey, x, y, 2);
    double ux = -c, uy = s;
    double tx = ex + (length / 9) * ux, ty = ey + (length / 9) * uy;
    _Screen_Head(tx, ty, ux, uy, length / 3, length / 9);
    if (label != nullptr && label[0] != 0)
        pxText((int)(tx + 8 * ux), (int)(ty + 8 * uy), label, (int)strlen(label));
}

void Draw_Screen_Arrowhead(int x, int y, double angle)
{
    int flip = 0;
    if (!std::isfinite(angle))
        return;
    /* by whole turns: a half turn flips the head */
    angle = Bounded_Angle(angle, 2 * PI);
    // Both loops fold the angle into a quarter turn either side of 0. As each half turn also
    // changes flip, the direction of the head stays the same.
    while (angle > PI / 2 + 0.001) {
        angle -= PI;
        flip = !flip;
    }
    while (angle < -PI / 2 - 0.001) {
        angle += PI;
        flip = !flip;
    }
    double c, s;
    _Snapped_Direction(angle, &c, &s);
    double ux = flip ? -c : c, uy = flip ? s : -s;
    _Screen_Head(x, y, ux, uy, 15, 5);
}

void Draw_Screen_Moment_Arrow(int x, int y, int size, int direction, const char* label,
                              double angle)
{
    double c, s;
    _Snapped_Direction(angle, &c, &s);
    int r = size / 2;
    /* a half circle opening towards the direction of the angle */
    int sx = (int)(x - r * s), sy = (int)(y - r * c);
    int ex = (int)(x + r * s), ey = (int)(y + r * c);
    // Three passes, shifted by nothing, one pixel to the right and one pixel up, thicken the arc.
    for (int i = 0; i < 3; i++) {
        int ox = i == 1 ? 1 : 0, oy = i == 2 ? -1 : 0;
        pxArc(x - r + ox, y - r + oy, x + r + ox, y + r + oy, sx + ox, sy + oy, ex + ox, ey + oy);
    }
    // The direction tilts the head by 10 degrees one way or the other; the head stays at the same
    // end of the arc.
    double turn = (direction ? 10.0 : -10.0) * PI / 180;
    double ux = std::cos(angle + PI + turn), uy = -std::sin(angle + PI + turn);
    _Screen_Head(ex, ey, ux, uy, 12, 5);
    if (label != nullptr && label[0] != 0) {
        int len = (int)strlen(label);
        pxBTxt(ex + 4, ey - 8, ex + 4 + 8 * len, ey + 8, label, len, 0xD1);
    }
}

/* Pixels from a dimension's end point to a label beyond it: the ring of
   radius 2 and a gap of 2. */
static const int DIMENSION_RING_CLEAR = 4;

void Draw_Screen_Dimension(int x1, int y1, int x2, int y2, const char* label, int placement)
{
    int saved = _Saved_Colour();
    pxFgc(UI_BLACK);
    // Set before any label, since _Label_Box measures in the font selected at that moment.
    pxSFnt(0x1000);
    pxTkLn(x1, y1, x2, y2, 1);
    const int ends[2][2] = {{x1, y1}, {x2, y2}};
    for (const auto& e : ends) {
        if (UI_WHITE >= 0) {
            // A white square covers the line's end so that the ring drawn over it looks open; it
            // has to follow the line and precede the ring.
            int px[4] = {e[0] - 2, e[0] - 2, e[0] + 2, e[0] + 2};
            int py[4] = {e[1] - 2, e[1] + 2, e[1] + 2, e[1] - 2};
            pxFgc(UI_WHITE);
            pxFill(4, px, py);
        }
        pxFgc(UI_BLACK);
        pxCrcl(e[0], e[1], 2);
    }
    if (label != nullptr && placement == DIMENSION_LABEL_BEYOND) {
        /* past the ring at the second end, on the line's continuation */
        int len = (int)strlen(label);
        int w, ascent, height;
        _Label_Box(label, len, &w, &ascent, &height);
        double dx = x2 - x1, dy = y2 - y1, d = std::sqrt(dx * dx + dy * dy);
        // End points that coincide give no direction, so the label goes to the right and the
        // division by zero is avoided.
        if (d < 1) {
            dx = 1;
            dy = 0;
        } else {
            dx /= d;
            dy /= d;
        }
        double reach = DIMENSION_RING_CLEAR + _Box_Reach(dx, dy, w, height);
        _Label_Centred_At(x2 + reach * dx, y2 + reach * dy, label, len, w, ascent, height);
    } else if (label != nullptr && placement >= 0 && placement <= 2) {
        int len = (int)strlen(label);
        int lx, ly;
        if (placement == 0) {
            /* the descent and a pixel clear of the line */
            lx = (x1 + x2) / 2 - 3 * len;
            // The height comes from y1 alone, which suits a horizontal line; placement 1 likewise
            // takes its x from x1 alone, for a vertical one.
            ly = y1 - 4;
        } else if (placement == 1) {
            lx = x1 + 4;
            ly = (y1 + y2) / 2 + 3;
        } else {
            lx = (x1 + x2) / 2 - 3 * len;
            ly = (y1 + y2) / 2 + 10;
        }
        pxText(lx, ly, label, len);
    }
    pxFgc(saved);
}

void Draw_Screen_Text(int x, int y, const char* text, int centred, int colour, int size)
{
    if (text == nullptr)
        return;
    int font = size == 1 ? 0x1002 : (size == 2 ? 0x1001 : 0x1000);
    double per_char = size == 1 ? 4.5 : (size == 2 ? 8.0 : 6.5);
    int len = (int)strlen(text);
    int saved = _Saved_Colour();
    Pop_RFont(font);
    if (colour >= 0)
        pxFgc(colour);
    // Moves the start left by an estimated width per character: 10 characters in the default size
    // shift it by 65 pixels.
    if (centred == 1)
        x = (int)(x - per_char * len);
    pxBTxt(x, y, x, y, text, len, 0x11);
    Push_RFont();
    pxFgc(saved);
}

/* ---- Rounding ---- */

/* Far beyond any screen, and small enough that the sketches' sums and
   differences of a few pixel values stay within an int when a dimension
   stands at a field's bound. */
static const double PIXEL_LIMIT = 16777216.0;

int Round_Pixel(double x)
{
    // Adding 5/9 rounds up from a fraction of about 0.444: 2.45 gives 3 and 2.44 gives 2. Working
    // on the absolute value makes -2.45 give -3, so shapes stay symmetrical about 0.
    double a = std::fabs(x) + 5.0 / 9.0;
    // The comparison is negated so that NaN fails it as well; converting NaN or an oversized value
    // to int would be undefined.
    if (!(a <= PIXEL_LIMIT))
        a = PIXEL_LIMIT;            /* NaN too */
    int v = (int)a;
    return x < 0 ? -v : v;
}

// Keeps nearly upright or level arrows exactly so: a cosine of 0.9999 times 50 would be truncated
// to 49 pixels, while the snapped 1 gives 50.
double Snap_Unit_Value(double x)
{
    if (std::fabs(x) < 0.001)
        return 0.0;
    if (std::fabs(x - 1) < 0.001)
        return 1.0;
    if (std::fabs(x + 1) < 0.001)
        return -1.0;
    return x;
}
