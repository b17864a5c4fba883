/*
 * Builds the small shapes of the pictures, such as weld and radius labels, polygons, wedges and
 * arc points, out of the fill, line and text calls of the drawing layer. A shape routine computes
 * its corners into local arrays, turns them about a point where needed and mostly hands them to a
 * shared painter, which fills first and outlines second so that the outline stays visible.
 * Painters and labels save the graphic state before changing it and restore it before returning.
 * The pen and line style writers restore nothing, and the rotation routines overwrite the
 * coordinates they are given.
 */
#include "sketches/plotprim.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "itools/iprlplot.h"
#include "itools/tolm.h"
#include "stahl_ec3/drawhelp.h"

static const double PI = 3.14159265358979323846;

/* sin(k pi/8) and cos(k pi/8), k = 0..15: the corners of the 16-gon. */
static const double SIN16[16] = {
    0.0, 0.38268343236508978, 0.70710678118654752, 0.92387953251128674,
    1.0, 0.92387953251128674, 0.70710678118654752, 0.38268343236508978,
    0.0, -0.38268343236508978, -0.70710678118654752, -0.92387953251128674,
    -1.0, -0.92387953251128674, -0.70710678118654752, -0.38268343236508978,
};
// The same values as SIN16 moved on by four entries, a quarter turn. Both tables are read with one
// index, so their order must stay matched.
static const double COS16[16] = {
    1.0, 0.92387953251128674, 0.70710678118654752, 0.38268343236508978,
    0.0, -0.38268343236508978, -0.70710678118654752, -0.92387953251128674,
    -1.0, -0.92387953251128674, -0.70710678118654752, -0.38268343236508978,
    0.0, 0.38268343236508978, 0.70710678118654752, 0.92387953251128674,
};
/* sin(k pi/3) and cos(k pi/3), k = 0..5: the corners of the hexagon. */
static const double SIN6[6] = {0.0, 0.86602540378443865, 0.86602540378443865, 0.0,
                               -0.86602540378443865, -0.86602540378443865};
static const double COS6[6] = {1.0, 0.5, -0.5, -1.0, -0.5, 0.5};

// The pen stays in force for what is drawn next; a caller outside a saved graphic state has to
// write the old pen again itself.
void Plot_Pen_Record(int pen)
{
    Print_to_Stream(Get_Graphic_Stream(), " 4 %d\n", pen);
}

void Plot_Solid_Line_Style(void)
{
    Print_to_Stream(Get_Graphic_Stream(), " 38 %d %s %d\n", 0, " ", 0);
}

// Pair each call with Plot_Solid_Line_Style, or the lines that follow are dashed too.
void Plot_Dashed_Line_Style(void)
{
    Print_to_Stream(Get_Graphic_Stream(), " 38 %d %s %d\n", 2, "0.1 0.1", 0);
}

/* ---- rotation ---------------------------------------------------------------- */

void Plot_Rotation_Factors(double angle, double* c, double* s)
{
    if (fabs(angle) < 0.001) {
        *c = 1.0;
        *s = 0.0;
    } else if (fabs(angle - PI) < 0.001) {
        *c = -1.0;
        *s = 1.2246467991473532e-16;
    } else if (fabs(angle - PI / 2) < 0.001) {
        *c = 6.123233995736766e-17;
        *s = 1.0;
    } else if (fabs(angle - 3 * PI / 2) < 0.001) {
        *c = -1.8369701987210297e-16;
        *s = -1.0;
    } else {
        *c = cos(angle);
        *s = sin(angle);
    }
}

// A positive angle turns +x towards -y: at a quarter turn the point (cx + 10, cy) goes to (cx, cy
// - 10).
void Plot_Rotate_About(double* x, double* y, double cx, double cy, double c, double s)
{
    // Both differences are taken before either coordinate is overwritten; the new y still needs
    // the old x.
    double dx = *x - cx, dy = *y - cy;
    *x = cx + c * dx + s * dy;
    *y = cy - s * dx + c * dy;
}

// The factors are worked out once for all points, so they turn as one rigid shape. The arrays are
// changed in place and are not checked for null.
static void _Rotate_N(double x[], double y[], int n, double cx, double cy, double angle)
{
    double c, s;
    Plot_Rotation_Factors(angle, &c, &s);
    for (int i = 0; i < n; i++)
        Plot_Rotate_About(&x[i], &y[i], cx, cy, c, s);
}

// Accepts a full turn as well as 0. The shortcut leaves the coordinates exactly as they were,
// without the rounding a computed turn would bring.
static int _Is_No_Turn(double angle)
{
    return fabs(angle) < 0.001 || fabs(angle - 2 * PI) < 0.001;
}

// Null arrays and angles that turn nothing leave the points untouched, and so does a count of 0 or
// less.
void Rotate_Plot_Points(double cx, double cy, double x[], double y[], int n, double angle)
{
    if (_Is_No_Turn(angle) || !x || !y)
        return;
    _Rotate_N(x, y, n, cx, cy, angle);
}

void Rotate_Plot_Point(double x[], double y[], double cx, double cy, double angle)
{
    Rotate_Plot_Points(cx, cy, x, y, 1, angle);
}

// Unlike Rotate_Plot_Point this goes straight to the turning loop: the pointers must be valid, and
// a full turn is computed and not skipped. The versions for four and six points do the same and
// need arrays of at least that length.
void Rotate_One_Plot_Point(double x[], double y[], double cx, double cy, double angle)
{
    _Rotate_N(x, y, 1, cx, cy, angle);
}

void Rotate_Four_Plot_Points(double x[], double y[], double cx, double cy, double angle)
{
    _Rotate_N(x, y, 4, cx, cy, angle);
}

void Rotate_Six_Plot_Points(double x[], double y[], double cx, double cy, double angle)
{
    _Rotate_N(x, y, 6, cx, cy, angle);
}

/* ---- labels ------------------------------------------------------------------ */

/* The weld symbol at the shoulder end: filled and outlined, or outlined only. */
static void _Weld_Symbol(const double* px, const double* py, int fill, int outline)
{
    // A negative fill leaves the triangle open, with only its outline drawn.
    if (fill >= 0) {
        Set_Plot_Palette_Colour(fill);
        Set_Graphic_Fill_Pattern(64);
        Fill_Graphic_Polygon(3, px, py);
        Set_Plot_Palette_Colour(outline);
        Draw_Graphic_Polyline(3, px, py);
    } else {
        Set_Plot_Palette_Colour(outline);
        Draw_Graphic_Polyline(3, px, py);
    }
}

/* The size a leader names, in whole millimetres as the drawings write it
   ("a5", "a4" for 3.5); a size that would read as 0 (a throat of 0.1 mm,
   which the list names so) with the decimals it takes, up to three:
   "a0.1", not "a0". */
static void _Size_Label(char* out, size_t size, char letter, double value)
{
    // The printed text itself is read back, so the test sees the rounded value: 0.1 gives "a0",
    // which reads as 0, then "a0.1", which is kept. A value that still reads as 0 with three
    // decimals keeps that last form.
    for (int decimals = 0; decimals <= 3; decimals++) {
        snprintf(out, size, "%c%.*lf", letter, decimals, value);
        if (atof(out + 1) != 0.0 || value == 0.0)
            return;
    }
}

// Draws a slanted leader from (x, y) to an elbow, a level shoulder, the size text and the weld
// symbol at the shoulder's end. Lengths are multiples of d, a tenth of h. A negative pen leaves
// only the leader and the text. The letter is r for kind 3 and a for the others; kind 2 is the
// long mark with the symbol on both sides.
void Plot_Leader_Label(int direction, int kind, int fill, double x, double y, double s, double h,
                       int pen, int outline)
{
    // This return comes before the state is saved; every return further down has to restore it.
    if (s < 0.001)
        return;
    Save_Graphic_State();
    if (pen >= 0)
        Plot_Pen_Record(pen);
    Plot_Solid_Line_Style();
    double d = 0.1 * h;

    /* elbow and shoulder; a direction outside 0-3 takes those of direction 0 */
    int dir = (direction >= 0 && direction <= 3) ? direction : 0;
    double x1, y1;
    switch (dir) {
    case 1: x1 = x - d; y1 = y - d; break;
    case 2: x1 = x - d; y1 = y + 2 * d; break;
    case 3: x1 = x + d; y1 = y + 2 * d; break;
    default: x1 = x + d; y1 = y - d; break;
    }
    // The long mark needs more distance, as its symbol reaches 2 d to both sides of the shoulder.
    // With h = 50 and direction 2, d is 5, y1 is y + 15 and the symbol spans y + 5 to y + 25,
    // clear of the point the leader starts from.
    if (kind == 2)
        y1 = (dir == 0 || dir == 1) ? y - 2 * d : y + 3 * d;
    double L = (s > 9.45) ? 6 * d : 5 * d;
    int right = (dir == 0 || dir == 3);
    double x2 = right ? x1 + L : x1 - L;

    Plot_Palette_Line(x, y, x1, y1, outline, pen);
    if (pen >= 0)
        Plot_Palette_Line(x1, y1, x2, y1, outline, pen);

    /* The text keeps a gap to every line of its own. The symbol hangs to
       the side -d of the shoulder; a leader coming in from that side too
       (directions 2, 3) leaves the side +d free, and the text stands there
       beside the elbow. A leader from the side +d (directions 0, 1) or the
       long mark with a symbol on either side takes both sides: the text then
       follows the shoulder's end. */
    Set_Plot_Palette_Colour(PLOT_BLACK);
    char label[48];
    _Size_Label(label, sizeof label, kind == 3 ? 'r' : 'a', s);
    const double gap = 0.4 * d;
    const double up = Get_Graphic_Y_Down() ? 1.0 : -1.0;     /* record y towards the page's top */
    const int above = d * up > 0;                             /* the side +d is the page's upper side */
    const double run = x2 >= x1 ? 1.0 : -1.0;                 /* the shoulder's way from the elbow */
    const int h_code = run > 0 ? 3 : 1;                       /* left or right end at the point */
    // Example at (100, 100) with h = 50, s = 5 and kind 1: direction 3 has its elbow at (105, 110)
    // and the shoulder ends at x = 130, with the text at (107, 112). Direction 0 has its shoulder
    // at y = 95 and the text at (134, 95), beyond the end. A direction outside 0 to 3 gets lines
    // but no text.
    if ((direction == 2 || direction == 3) && kind != 2)
        Draw_Graphic_Text(x1 + run * std::fabs(gap), y1 + gap, above ? 0 : 2, h_code, "%s", label);
    else if (direction >= 0 && direction <= 3)
        Draw_Graphic_Text(x2 + 2 * run * std::fabs(gap), y1, 4, h_code, "%s", label);

    if (pen < 0) {
        Restore_Graphic_State();
        return;
    }
    // The symbol's tip is the shoulder's end and its upright side stands 2 d back towards the
    // elbow.
    double bx = right ? x2 - 2 * d : x2 + 2 * d;
    double px[3] = {x2, bx, bx};
    double py[3] = {y1, y1 - 2 * d, y1};
    _Weld_Symbol(px, py, fill, outline);
    if (kind == 2) {
        // Only the third corner moves, so this triangle spans y1 - 2 d to y1 + 2 d and is drawn
        // over the first one.
        py[2] = y1 + 2 * d;
        _Weld_Symbol(px, py, fill, outline);
    }
    Restore_Graphic_State();
}

// Passes a on as the leader's size with kind 1. The direction comes after the size here but first
// in Plot_Leader_Label, so take care when changing one call into the other.
void Plot_Weld_Label(double x, double y, double a, int direction, double h, int fill, int pen,
                     int outline)
{
    Plot_Leader_Label(direction, 1, fill, x, y, a, h, pen, outline);
}

void Plot_Weld_Label_Long(double x, double y, double a, int direction, double h, int fill, int pen,
                          int outline)
{
    Plot_Leader_Label(direction, 2, fill, x, y, a, h, pen, outline);
}

// Writes only the text, with no leader or symbol, which is why fill, pen and outline are ignored.
// Directions 0 and 3 place it on the +x side and 1 and 2 on the -x side; codes 3 and 1 put its
// left or right end at the point, so it runs away from (x, y). Other directions draw nothing.
void Plot_Radius_Label(double x, double y, double r, int direction, double h, int fill, int pen,
                       int outline)
{
    (void)fill;
    (void)pen;
    (void)outline;
    if (r < 0.001)
        return;
    Save_Graphic_State();
    Plot_Solid_Line_Style();
    double d = 0.1 * h;
    Set_Plot_Palette_Colour(PLOT_BLACK);
    switch (direction) {
    case 0: Draw_Graphic_Text(x + d, y - d, 2, 3, "r%.0lf", r); break;
    case 1: Draw_Graphic_Text(x - d, y - d, 2, 1, "r%.0lf", r); break;
    case 2: Draw_Graphic_Text(x - d, y + 2 * d, 2, 1, "r%.0lf", r); break;
    case 3: Draw_Graphic_Text(x + d, y + 2 * d, 2, 3, "r%.0lf", r); break;
    default: break;
    }
    Restore_Graphic_State();
}

/* ---- circles and polygons ----------------------------------------------------- */

/* Fill, then the closed outline, of the 16-gon and the hexagon. */
static void _Round_Shape(int n, const double* px, const double* py, int fill, int pattern, int pen,
                         int outline)
{
    Save_Graphic_State();
    if (fill >= 0) {
        Set_Plot_Palette_Colour(fill);
        Set_Graphic_Fill_Pattern(pattern);
        Fill_Graphic_Polygon(n, px, py);
        Plot_Pen_Record(1);
    }
    if (outline >= 0) {
        // The outline colour is set only together with a pen. With a negative pen and an outline
        // of 0 or more, the line is still drawn, in the colour in force, which after a fill is the
        // fill colour.
        if (pen >= 0) {
            Plot_Pen_Record(pen);
            Set_Plot_Palette_Colour(outline);
        }
        Draw_Graphic_Polyline(n, px, py);
    }
    Restore_Graphic_State();
}

// The circle is drawn as 16 straight sides with corners on the radius, so the middle of a side
// lies about 0.02 r inside the true circle, 1.9 for r = 100. A radius below 0.1 draws nothing.
void Plot_Circle(int fill, int pattern, int pen, double cx, double cy, double r, int outline)
{
    if (r < 0.1)
        return;
    double px[16], py[16];
    for (int k = 0; k < 16; k++) {
        px[k] = cx + r * SIN16[k];
        py[k] = cy + r * COS16[k];
    }
    _Round_Shape(16, px, py, fill, pattern, pen, outline);
}

void Plot_Filled_Circle(double cx, double cy, double r, int fill, int pattern, int pen, int outline)
{
    if (r <= 0.1)
        return;
    Plot_Circle(fill, pattern, pen, cx, cy, r, outline);
}

// x takes the sine and y the cosine, so the first corner is at (cx, cy + r) and two sides run
// parallel to y. The shape is 2 r high and 1.73 r wide.
void Plot_Hexagon(int fill, int pattern, int pen, double cx, double cy, double r, int outline)
{
    if (r < 0.1)
        return;
    double px[6], py[6];
    for (int k = 0; k < 6; k++) {
        px[k] = cx + r * SIN6[k];
        py[k] = cy + r * COS6[k];
    }
    _Round_Shape(6, px, py, fill, pattern, pen, outline);
}

/* Fill, then every side as its own palette line. */
static void _Polygon_Shape(int n, const double* px, const double* py, int fill, int pattern, int pen,
                           int outline)
{
    Save_Graphic_State();
    if (fill >= 0) {
        Set_Plot_Palette_Colour(fill);
        Set_Graphic_Fill_Pattern(pattern);
        Fill_Graphic_Polygon(n, px, py);
    }
    // Both pen and outline must be 0 or more for the sides to appear. The index i % n closes the
    // shape: with n = 4 the last side runs from corner 3 back to corner 0.
    if (pen >= 0 && outline >= 0 && n > 0) {
        for (int i = 1; i <= n; i++)
            Plot_Palette_Line(px[i - 1], py[i - 1], px[i % n], py[i % n], outline, pen);
    }
    Restore_Graphic_State();
}

void Plot_Regular_Polygon(double cx, double cy, double r, int n, int fill, int pattern, int pen,
                          int outline)
{
    // The upper limit is the size of the local arrays and must change together with them.
    if (r < 0.1 || n < 1 || n > 64)
        return;
    double px[64], py[64];
    px[0] = cx;
    py[0] = cy + r;
    // Corners go from +y towards +x in equal steps: n = 4 and r = 10 give (0, 10), (10, 0), (0,
    // -10) and (-10, 0) about the centre, a square standing on its corner.
    for (int i = 1; i < n; i++) {
        px[i] = cx + r * sin(2 * PI * i / n);
        py[i] = cy + r * cos(2 * PI * i / n);
    }
    _Polygon_Shape(n, px, py, fill, pattern, pen, outline);
}

void Plot_Polygon(int n, double x[], double y[], int fill, int pattern, int pen, int outline)
{
    if (!x || !y)
        return;
    _Polygon_Shape(n, x, y, fill, pattern, pen, outline);
}

// The two points may be any pair of opposite corners, in either order.
void Plot_Rect(double x1, double y1, double x2, double y2, int fill, int pattern, int pen, int outline)
{
    double px[4] = {x1, x1, x2, x2};
    double py[4] = {y1, y2, y2, y1};
    _Polygon_Shape(4, px, py, fill, pattern, pen, outline);
}

// w and h are offsets along x and y, applied to both end points with opposite signs on the two
// long sides. A level band 10 thick needs w = 0 and h = 10, an upright one w = 10 and h = 0; with
// both set, a level band gets slanted ends.
void Plot_Band(double x1, double y1, double x2, double y2, double w, double h, int fill, int pattern,
               int pen, int outline)
{
    double px[4] = {x1 - w / 2, x2 - w / 2, x2 + w / 2, x1 + w / 2};
    double py[4] = {y1 - h / 2, y2 - h / 2, y2 + h / 2, y1 + h / 2};
    _Polygon_Shape(4, px, py, fill, pattern, pen, outline);
}

// The corners are laid out unturned about the centre and then turned, so w and h are measured
// along the rectangle's own sides. pen only decides whether there is an outline; no pen record is
// written, and the line uses the pen in force.
void Plot_Rect_Rotated(double cx, double cy, double w, double h, double angle, int fill, int pattern,
                       int pen, int outline)
{
    double px[4] = {cx + w / 2, cx + w / 2, cx - w / 2, cx - w / 2};
    double py[4] = {cy + h / 2, cy - h / 2, cy - h / 2, cy + h / 2};
    _Rotate_N(px, py, 4, cx, cy, angle);
    Save_Graphic_State();
    Set_Plot_Palette_Colour(fill);
    Set_Graphic_Fill_Pattern(pattern);
    if (fill >= 0) {
        Set_Plot_Palette_Colour(fill);
        Set_Graphic_Fill_Pattern(pattern);
        Fill_Graphic_Polygon(4, px, py);
    }
    if (pen >= 0 && outline >= 0) {
        Set_Plot_Palette_Colour(outline);
        Draw_Graphic_Polyline(4, px, py);
    }
    Restore_Graphic_State();
}

/* ---- triangles --------------------------------------------------------------- */

/* Filled with pattern 64 in the fill colour; the three sides as palette lines. */
static void _Triangle(const double* px, const double* py, int fill, int pen, int outline)
{
    Save_Graphic_State();
    Set_Plot_Palette_Colour(fill);
    Set_Graphic_Fill_Pattern(64);
    Fill_Graphic_Polygon(3, px, py);
    // The sides depend on pen alone; a negative value leaves the filled triangle without lines.
    if (pen >= 0) {
        Plot_Palette_Line(px[0], py[0], px[1], py[1], outline, pen);
        Plot_Palette_Line(px[0], py[0], px[2], py[2], outline, pen);
        Plot_Palette_Line(px[1], py[1], px[2], py[2], outline, pen);
    }
    Restore_Graphic_State();
}

// A straight-sided triangle, not a sector: the side opposite the centre is a chord. Angles are in
// radians from +x towards -y, b being the opening added to a. With a = 0, b = PI / 2 and r = 10
// the outer corners are (cx + 10, cy) and (cx, cy - 10).
void Plot_Wedge(double cx, double cy, double r, double a, double b, int fill, int pen, int outline)
{
    if (r < 0.001)
        return;
    double ca = Snap_Unit_Value(cos(a)), sa = Snap_Unit_Value(sin(a));
    double cb = Snap_Unit_Value(cos(a + b)), sb = Snap_Unit_Value(sin(a + b));
    double px[3] = {cx, cx + r * ca, cx + r * cb};
    double py[3] = {cy, cy - r * sa, cy - r * sb};
    _Triangle(px, py, fill, pen, outline);
}

// Quadrant 0 lies between +x and -y, and each further one is a quarter turn on in the same sense.
// The right angle is at (x, y).
void Plot_Corner_Triangle(double x, double y, double r, int quadrant, int fill, int pen, int outline)
{
    if (r < 0.001 || quadrant < 0 || quadrant > 3)
        return;
    Plot_Wedge(x, y, r, quadrant * PI / 2, PI / 2, fill, pen, outline);
}

// The quadrants are numbered differently from Plot_Corner_Triangle: 0 goes to -x and +y, 1 to +x
// and +y, 2 to +x and -y, and any other value to -x and -y. The right angle is not at (x, y) but
// at the end of side a: quadrant 1 with a = 30 and b = 10 gives (0, 0), (30, 0) and (30, 10) from
// the point.
void Plot_Rotated_Corner(int quadrant, int fill, int outline, double x, double y, double a, double b,
                         double angle)
{
    double sx, sy;
    switch (quadrant) {
    case 0: sx = -1; sy = 1; break;
    case 1: sx = 1; sy = 1; break;
    case 2: sx = 1; sy = -1; break;
    default: sx = -1; sy = -1; break;
    }
    double px[3] = {x, x + sx * a, x + sx * a};
    double py[3] = {y, y, y + sy * b};
    // The first corner is the centre of the turn, so only the other two are passed on. A quarter
    // turn takes (30, 0) and (30, 10) to (0, -30) and (10, -30).
    if (!_Is_No_Turn(angle))
        _Rotate_N(px + 1, py + 1, 2, x, y, angle);
    _Triangle(px, py, fill, 1, outline);
}

/* ---- arc points -------------------------------------------------------------- */

void Fillet_Arc_Points(double x[], double y[], int k, double cx, double cy, double rx, double ry,
                       int order)
{
    // Three points inside a quarter arc, at 22.5, 45 and 67.5 degrees past k times 22.5 degrees,
    // counted from -y towards +x. The arc's ends are left out, so the caller adds them. For k = 0
    // and both radii 10 the first point is (3.83, -9.24) from the centre; k = 4 starts the next
    // quarter.
    for (int j = 1; j <= 3; j++) {
        double t = (k + j) * PI / 8;
        x[j - 1] = cx + rx * sin(t);
        y[j - 1] = cy - ry * cos(t);
    }
    // A negative order is for outlines that run the other way round; the middle point keeps its
    // place.
    if (order < 0) {
        double tx = x[0], ty = y[0];
        x[0] = x[2];
        y[0] = y[2];
        x[2] = tx;
        y[2] = ty;
    }
}

// The general form with n inner points. k counts steps of a quarter divided by n + 1, so its
// meaning changes with n: for n = 2 a step is 30 degrees, k = 0 gives 30 and 60, and the next
// quarter starts at k = 3. With n = 3 the points match Fillet_Arc_Points. x and y need room for n
// values.
void Quarter_Arc_Points(double cx, double cy, double rx, double ry, double x[], double y[], int k, int n,
                        int order)
{
    if (n <= 0)
        return;
    for (int i = 1; i <= n; i++) {
        double t = (k + i) * (PI / 2) / (n + 1);
        x[i - 1] = cx + rx * sin(t);
        y[i - 1] = cy - ry * cos(t);
    }
    // Reverses the points in place by swapping from both ends inwards; a single point has nothing
    // to swap.
    if (order < 0 && n != 1) {
        for (int i = 0, j = n - 1; i < j; i++, j--) {
            double tx = x[i], ty = y[i];
            x[i] = x[j];
            y[i] = y[j];
            x[j] = tx;
            y[j] = ty;
        }
    }
}
