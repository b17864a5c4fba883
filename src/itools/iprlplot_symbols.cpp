/* Graphic writer: engineering symbols - dimension chains, level marks and
   supports, reinforcement bars, section marks, bold text, hatched strips,
   leader texts and fastener symbols. */
#include <cmath>
#include <cstdarg>
#include <cstring>

#include "itools/geomlib.h"
#include "itools/iprlplot.h"
#include "itools/iprlplot_internal.h"
#include "itools/tolm.h"

static const double PI = 3.14159265358979323846;
// Multiplies degrees to give radians of the opposite sense: 90 becomes -1.5708.
static const double MINUS_DEGREE = -0.017453292519943295; /* turned by minus the angle */

/* ---- Records of the drawing state ---- */

void Graphic_Int_Record(int record, int value)
{
    Print_to_Stream(GRAPHIC.stream, " %d %d\n", record, value);
}

void Graphic_Real_Record(int record, double value)
{
    Print_to_Stream(GRAPHIC.stream, " %d %lf\n", record, value);
}

void Graphic_Dash_Style(int count, const char* dashes)
{
    // The count must match the number of values in the string: 4 and "0.2 0.07 0.008 0.07" write "
    // 38 4 0.2 0.07 0.008 0.07 0".
    Print_to_Stream(GRAPHIC.stream, " 38 %d %s %d\n", count, dashes, 0);
}

double Graphic_Orientation_X(void)
{
    // Sign for offsets along x, so that a symbol looks the same on the page whichever way the
    // window's axis runs. Graphic_Orientation_Y does the same for y, with 0 as the upright case.
    return GRAPHIC.horizontal == 1 ? 1.0 : -1.0;
}

double Graphic_Orientation_Y(void)
{
    return GRAPHIC.vertical == 0 ? 1.0 : -1.0;
}

enum {
    PEN = 4,
    LINE_WIDTH = 6,
    RECORD_7 = 7,
    RECORD_8 = 8,
    TEXT_HEIGHT = 13,
    RECORD_16 = 16
};

/* ---- Dimension chains ---- */

static int _Compare_X_Ascending(const void* a, const void* b)
{
    // The arguments are the points themselves, two doubles each, and not pointers to list entries.
    // Comparing instead of subtracting matters: a difference of 0.4 would become 0 as an int.
    double u = ((const double*)a)[0], v = ((const double*)b)[0];
    return u < v ? -1 : (u > v ? 1 : 0);
}

static int _Compare_X_Descending(const void* a, const void* b)
{
    // Swapping the arguments reverses the order and leaves equal points equal.
    return _Compare_X_Ascending(b, a);
}

static int _Compare_Y_Ascending(const void* a, const void* b)
{
    double u = ((const double*)a)[1], v = ((const double*)b)[1];
    return u < v ? -1 : (u > v ? 1 : 0);
}

static int _Compare_Y_Descending(const void* a, const void* b)
{
    return _Compare_Y_Ascending(b, a);
}

/* One link in the style of the unit text. */
static double _Dimension_Link(const char* unit, double x1, double y1, double x2, double y2,
                              double text_height, double factor, int side)
{
    // "cm" takes the conversion factor, "mm" the plain form, and everything else, null included,
    // is drawn in metres, where factor and side play no part.
    if (unit != nullptr && strcmp(unit, "cm") == 0) {
        if (std::fabs(factor) < 0.00001)
            return 0.0; /* no conversion factor: no value to show */
        return Draw_Graphic_Dimension_Scaled(side, x1, y1, x2, y2, text_height, factor);
    }
    if (unit != nullptr && strcmp(unit, "mm") == 0)
        return Draw_Graphic_Dimension(x1, y1, x2, y2, text_height, side);
    return Draw_Graphic_Dimension_Metres(x1, y1, x2, y2, text_height);
}

static double* _Point(PtrArray* points, int i)
{
    return (double*)Get_PtrArray_Item(points, i);
}

/* Releases every point (they come from the tool library's allocation) and
   empties the list. */
static void _Release_Points(PtrArray* points)
{
    for (int i = 0; i < Count_PtrArray(points); i++) {
        double* p = _Point(points, i);
        Free_Memory(&p);
    }
    Clear_PtrArray(points);
}

// Moves every point onto the chain's line, sorts them and draws one link between each pair of
// neighbours. From two points on, the function takes over the points: they are freed and the list
// emptied. With fewer it returns at once, and they stay with the caller.
double Draw_Graphic_Dimension_Chain_Sorted(PtrArray* points, const char* unit, double x,
                                           double y, double angle, double text_height,
                                           double factor, int side, int order)
{
    if (points == nullptr || Count_PtrArray(points) < 2)
        return 0.0;
    // The line's own position in the turned frame. Giving each point this y and turning it back is
    // a projection onto the line: at angle 0 and y = 5 the points (1, 2) and (4, 9) become (1, 5)
    // and (4, 5).
    double line_x = x, line_y = y;
    Rotate_Points(&line_x, &line_y, 1, 0.0, 0.0, angle, 1.0);
    int n = Count_PtrArray(points);
    for (int i = 0; i < n; i++) {
        double* p = _Point(points, i);
        Rotate_Points(&p[0], &p[1], 1, 0.0, 0.0, angle, 1.0);
        p[1] = line_y;
        Rotate_Points_Back(&p[0], &p[1], 1, 0.0, 0.0, angle, 1.0);
    }
    // Any other order keeps the sequence in which the points were added.
    switch (order) {
    case 1:
        Sort_PtrArray(points, _Compare_X_Descending);
        break;
    case 2:
        Sort_PtrArray(points, _Compare_X_Ascending);
        break;
    case 3:
        Sort_PtrArray(points, _Compare_Y_Descending);
        break;
    case 4:
        Sort_PtrArray(points, _Compare_Y_Ascending);
        break;
    default:
        break;
    }
    double largest = 0.0;
    // n points give n - 1 links. The result is the largest value a link returned, and not below 0.
    for (int k = 0; k + 1 < n; k++) {
        const double* p = _Point(points, k);
        const double* q = _Point(points, k + 1);
        double v = _Dimension_Link(unit, p[0], p[1], q[0], q[1], text_height, factor, side);
        largest = v > largest ? v : largest;
    }
    _Release_Points(points);
    return largest;
}

double Draw_Graphic_Dimension_Chain(PtrArray* points, const char* unit, double x, double y,
                                    double angle, double text_height, double factor, int side)
{
    // Order 2 sorts by ascending x. For a chain running along y the x values are equal and give no
    // order; such chains need the sorted form with order 3 or 4.
    return Draw_Graphic_Dimension_Chain_Sorted(points, unit, x, y, angle, text_height, factor,
                                               side, 2);
}

// Variant for chains parallel to an axis: c is the fixed coordinate of the line, and no rotation
// is needed. An order outside 0 to 3 returns early, before the points are touched or freed.
double Draw_Graphic_Dimension_Chain_Axis(PtrArray* points, const char* unit, int order,
                                         double c, double text_height, double factor, int side)
{
    if (points == nullptr || Count_PtrArray(points) < 2 || order < 0 || order > 3)
        return 0.0;
    // This numbering differs from that of Draw_Graphic_Dimension_Chain_Sorted: even numbers run
    // along x, odd ones along y, and the first two descend.
    static int (*const ORDERS[4])(const void*, const void*) = {
        _Compare_X_Descending, _Compare_Y_Descending, _Compare_X_Ascending,
        _Compare_Y_Ascending};
    Sort_PtrArray(points, ORDERS[order]);
    int horizontal = order == 0 || order == 2;
    int n = Count_PtrArray(points);
    double largest = 0.0;
    for (int k = 0; k + 1 < n; k++) {
        double* p = _Point(points, k);
        double* q = _Point(points, k + 1);
        double v = 0.0;
        if (horizontal) {
            // Points at the same place along the axis give no link. They are not moved either,
            // which does no harm, as each drawn link sets both of its own ends: with x values 1,
            // 1, 4 the first pair is skipped and the second still lands on c.
            if (std::fabs(p[0] - q[0]) < 0.00001)
                continue;
            p[1] = q[1] = c;
        } else {
            if (std::fabs(p[1] - q[1]) < 0.00001)
                continue;
            p[0] = q[0] = c;
        }
        v = _Dimension_Link(unit, p[0], p[1], q[0], q[1], text_height, factor, side);
        largest = v > largest ? v : largest;
    }
    _Release_Points(points);
    return largest;
}

void Draw_Graphic_Dimension_Line(double x1, double y1, double x2, double y2, const char* upper,
                                 const char* lower)
{
    if (upper == nullptr)
        upper = "";
    if (lower == nullptr)
        lower = "";
    Save_Graphic_State();
    Graphic_Real_Record(LINE_WIDTH, 0.017);
    double theta = Calc_Line_Angle(x1, y1, x2, y2);
    double S = GRAPHIC.max_scale;
    // Length of the arrow strokes. Dividing by the scale keeps the size on the page constant: 0.35
    // at scale 1, 0.175 drawing units at scale 2.
    double a = 0.35 / S;
    double mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
    double ux = std::cos(theta), uy = std::sin(theta);
    double nx = -std::sin(theta), ny = std::cos(theta);
    /* without an upper text the lower one stands in a gap of the line */
    double g = upper[0] == 0 ? strlen(lower) * 0.0625 / S : 0.0;
    // Both halves stop g short of the middle. With an upper text g is 0 and they meet; a lower
    // text "2.40" alone at scale 1 gives g = 4 * 0.0625 = 0.25, so a gap of 0.5.
    Draw_Graphic_Line(x1, y1, mx - g * ux, my - g * uy);
    Draw_Graphic_Line(mx + g * ux, my + g * uy, x2, y2);
    const double half = 0.3141592653589793; /* 18 degrees */
    // Two strokes 18 degrees to either side of the line form each arrowhead. At the first end they
    // run towards the second, at the second end the minus signs turn them back.
    Draw_Graphic_Line(x1 + a * std::cos(theta + half), y1 + a * std::sin(theta + half), x1, y1);
    Draw_Graphic_Line(x1 + a * std::cos(theta - half), y1 + a * std::sin(theta - half), x1, y1);
    Draw_Graphic_Line(x2 - a * std::cos(theta + half), y2 - a * std::sin(theta + half), x2, y2);
    Draw_Graphic_Line(x2 - a * std::cos(theta - half), y2 - a * std::sin(theta - half), x2, y2);
    Set_Graphic_Text_Angle(theta);
    Graphic_Real_Record(TEXT_HEIGHT, 0.25);
    double c = 0.2 / GRAPHIC.sy;
    Draw_Graphic_Text_Rotated(mx + c * nx, my + c * ny, upper);
    // The lower text moves below the line only if there is an upper one; alone it sits on the
    // line's middle, in the gap left above.
    if (upper[0] != 0)
        Draw_Graphic_Text_Rotated(mx - c * nx, my - c * ny, lower);
    else
        Draw_Graphic_Text_Rotated(mx, my, lower);
    Restore_Graphic_State();
}

/* ---- Level marks and supports ---- */

/* The triangle on its tip at the level point, the same on the page in
   every window orientation. */
static void _Level_Triangle(double x, double y, double s, double* tx, double* ty)
{
    // Half the width and the height of the triangle in page units, divided by the axis scales: at
    // size 1 and sx = 2 the half width is 0.08 drawing units.
    double dx = 0.16 * Graphic_Orientation_X() * s / GRAPHIC.sx;
    double dy = 0.22 * Graphic_Orientation_Y() * s / GRAPHIC.sy;
    tx[0] = x;
    ty[0] = y;
    tx[1] = x + dx;
    ty[1] = y + dy;
    tx[2] = x - dx;
    ty[2] = y + dy;
}

static void _Level_Text(double x, double y, double dx, double dy, double s, const char* text)
{
    // Level texts are placed without the text angle the caller has set.
    GRAPHIC.text_angle = 0.0;
    Draw_Graphic_Text_Angled(x + dx * Graphic_Orientation_X() * s / GRAPHIC.sx,
                             y + dy * Graphic_Orientation_Y() * s / GRAPHIC.sy,
                             text != nullptr ? text : "");
}

void Draw_Graphic_Level_Mark(double x, double y, const char* text, int filled, double size)
{
    Save_Graphic_State();
    double tx[3], ty[3];
    _Level_Triangle(x, y, size, tx, ty);
    // The fill is written before the outline, so the edges are drawn over it. The fill switch
    // suppresses just the area; the outline and text appear in any case.
    Set_Graphic_Fill_Pattern(filled ? 64 : 0);
    if (GRAPHIC.fill_switch)
        Write_Graphic_Triangle(tx, ty);
    Draw_Graphic_Polyline(3, tx, ty);
    Graphic_Real_Record(TEXT_HEIGHT, 0.24 * size);
    _Level_Text(x, y, -0.14, 0.33, size, text);
    Restore_Graphic_State();
}

void Draw_Graphic_Level_Mark_Line(double x, double y, double length, const char* upper,
                                  const char* side_text, int pattern, double size)
{
    Save_Graphic_State();
    double fx = Graphic_Orientation_X();
    Graphic_Real_Record(LINE_WIDTH, 0.035 * size);
    Set_Graphic_Fill_Pattern(pattern);
    double tx[3], ty[3];
    _Level_Triangle(x, y, size, tx, ty);
    Draw_Graphic_Polyline(3, tx, ty);
    if (GRAPHIC.fill_switch)
        Write_Graphic_Triangle(tx, ty);
    // The line starts a little behind the tip and runs length page units forward: with x = 10,
    // size 1, sx = 1 and length 3, in an upright window, it goes from 9.83 to 13.
    Draw_Graphic_Line(x - 0.17 * fx * size / GRAPHIC.sx, y, x + length * fx * size / GRAPHIC.sx,
                      y);
    Graphic_Real_Record(TEXT_HEIGHT, 0.24 * size);
    _Level_Text(x, y, -0.14, 0.33, size, upper);
    // The smaller height and thinner line come after the upper text is out, so that they apply to
    // the side text alone.
    Graphic_Real_Record(TEXT_HEIGHT, 0.2 * size);
    Graphic_Int_Record(RECORD_8, 0);
    Graphic_Real_Record(LINE_WIDTH, 0.02 * size);
    Graphic_Real_Record(RECORD_16, 0.05 * size / GRAPHIC.sx);
    _Level_Text(x, y, 0.25, 0.1, size, side_text);
    Restore_Graphic_State();
}

void Draw_Graphic_Ground_Level_Mark(double x, double y, const char* text, double size)
{
    Save_Graphic_State();
    // This call saves and restores for itself, so its text height and pattern do not reach the two
    // strokes below, which use the caller's line settings.
    Draw_Graphic_Level_Mark(x, y, text, 1, size);
    double fx = Graphic_Orientation_X(), fy = Graphic_Orientation_Y();
    // Two strokes on the far side of the tip, the outer one shorter: half widths 0.16 and 0.1 at
    // distances 0.08 and 0.16.
    double y1 = y - 0.08 * fy * size / GRAPHIC.sy;
    double y2 = y - 0.16 * fy * size / GRAPHIC.sy;
    Draw_Graphic_Line(x - 0.16 * fx * size / GRAPHIC.sx, y1, x + 0.16 * fx * size / GRAPHIC.sx, y1);
    Draw_Graphic_Line(x - 0.1 * fx * size / GRAPHIC.sx, y2, x + 0.1 * fx * size / GRAPHIC.sx, y2);
    Restore_Graphic_State();
}

void Draw_Graphic_Support(double x, double y, double angle, int pattern, int hinge, int ground,
                          double size)
{
    double h = 0.08 * Graphic_Orientation_X() * size / GRAPHIC.sx;
    double o = -0.15 * Graphic_Orientation_Y() * size / GRAPHIC.sy;
    double t = o - 0.04 * size / GRAPHIC.sy;
    // Built about the origin: points 0 to 2 are the triangle with its tip first, 3 and 4 the ends
    // of the ground line. A single call brings all five to (x, y), so the parts turn together.
    double px[5] = {0.0, h, -h, h, -h};
    double py[5] = {0.0, o, o, t, t};
    Rotate_Points_Back(px, py, 5, x, y, angle * MINUS_DEGREE, 1.0);
    Save_Graphic_State();
    Set_Graphic_Fill_Pattern(pattern);
    // Takes the first three of the five points, as does the polyline.
    if (GRAPHIC.fill_switch)
        Write_Graphic_Triangle(px, py);
    Graphic_Real_Record(LINE_WIDTH, 0.015 * size);
    Draw_Graphic_Polyline(3, px, py);
    if (ground)
        Draw_Graphic_Line(px[3], py[3], px[4], py[4]);
    // The hinge circle is centred on the tip and comes last, so that it lies over the triangle's
    // lines there.
    if (hinge) {
        double d = 0.065 * size / GRAPHIC.sx;
        Set_Graphic_Fill_Pattern(0);
        Draw_Graphic_Arc(x, y, d, 0, 360);
        Fill_Graphic_Circle(x, y, d);
    }
    Restore_Graphic_State();
}

void Draw_Graphic_Fixed_Support(double x, double y, double angle, double size)
{
    double c = 0.15 * size / GRAPHIC.sx;
    double b = 0.1 * size / GRAPHIC.sy;
    // Point 0 is the support point, in the middle of the edge from 4 to 1; points 3 and 2 are the
    // ends of the opposite edge, where the slanted strokes finish. That opposite edge itself is
    // not drawn.
    double px[5] = {0.0, c, c, -c, -c};
    double py[5] = {0.0, 0.0, b, b, 0.0};
    Rotate_Points_Back(px, py, 5, x, y, angle * MINUS_DEGREE, 1.0);
    Save_Graphic_State();
    Graphic_Real_Record(LINE_WIDTH, 0.015 * size);
    Draw_Graphic_Line(px[1], py[1], px[4], py[4]);
    Graphic_Int_Record(PEN, 1);
    // A sixth of the drawn edge, taken after the rotation so that it follows the angle. Stroke k
    // leaves this edge at k sixths and ends at k - 1 sixths of the opposite one, hence the slant:
    // at size 1 the first goes from -0.10 to -0.15 along the unturned edge.
    double dx = (px[1] - px[4]) / 6, dy = (py[1] - py[4]) / 6;
    for (int k = 1; k <= 6; k++)
        Draw_Graphic_Line(px[4] + k * dx, py[4] + k * dy, px[3] + (k - 1) * dx,
                          py[3] + (k - 1) * dy);
    Restore_Graphic_State();
}

/* ---- Reinforcement bar, section mark and bold text ---- */

static const int REBAR_DIAMETERS[12] = {6, 8, 12, 14, 16, 18, 20, 22, 25, 28, 0, 0};
static const char* const STEEL_GRADES[3] = {"BSt 220/340", "BSt 420S", "BSt 500S"};

// Draws the bar with end marks and four rows of text parallel to it: area and diameter with
// spacing on the left of the direction from point 1 to point 2, the C and V values and the steel
// grade on the right. Offsets are multiples of size. Bars too short for the texts and unknown
// table indexes draw nothing.
void Draw_Graphic_Rebar(double x1, double y1, double x2, double y2, double size, int grade,
                        int diameter_index, double spacing, double area, double c_value,
                        double v_value, int position)
{
    // Squared lengths save the root. The limit lies a hair under 25, so a bar of exactly 5 units,
    // such as 3 across and 4 up, is still drawn.
    if ((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1) < 24.999999999999996)
        return; /* shorter than 5 drawing units */
    if (diameter_index < 0 || diameter_index > 11 || grade < 0 || grade > 2)
        return; /* no table entry: no bar rather than a value from beyond a table */
    const double d = size, sx = GRAPHIC.sx, sy = GRAPHIC.sy;
    Save_Graphic_State();
    Graphic_Int_Record(PEN, 1);
    Set_Graphic_Line_Style(0);
    double theta = Calc_Line_Angle(x1, y1, x2, y2);
    double c = std::cos(theta), s = std::sin(theta);
    // Left normal of the bar, divided by each axis scale, so that a multiple of d has the same
    // length on the page in both directions.
    double nx = -s / sx, ny = c / sy;
    // The bar line runs on by d beyond each end, the cross strokes reach 6 d to the left and 4.4 d
    // to the right of it.
    Draw_Graphic_Line(x1 - d * c / sx, y1 - d * s / sy, x2 + d * c / sx, y2 + d * s / sy);
    Draw_Graphic_Line(x1 + 6 * d * nx, y1 + 6 * d * ny, x1 - 4.4 * d * nx, y1 - 4.4 * d * ny);
    Draw_Graphic_Line(x2 + 6 * d * nx, y2 + 6 * d * ny, x2 - 4.4 * d * nx, y2 - 4.4 * d * ny);
    double e = 0.8485281374238571 * d; /* 1.5 * 0.5656854249492381 * d */
    // Diagonal stroke through each end at 45 degrees to the bar; e is half of its length.
    double ex = e * std::cos(theta + PI / 4) / sx, ey = e * std::sin(theta + PI / 4) / sy;
    Draw_Graphic_Line(x1 - ex, y1 - ey, x1 + ex, y1 + ey);
    Draw_Graphic_Line(x2 - ex, y2 - ey, x2 + ex, y2 + ey);
    Set_Graphic_Text_Angle(theta);
    Graphic_Real_Record(TEXT_HEIGHT, 2.1 * d);
    Graphic_Int_Record(RECORD_8, 6);

    double mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
    double ax = -s / sy, ay = c / sy; /* along the left normal, per y scale */
    char text[128];
    snprintf(text, sizeof text, "%5.2f cm²", area);
    Draw_Graphic_Text_Rotated(mx + 1.6 * d * ax, my + 1.6 * d * ay, text);
    double tx = mx + 4.8 * d * ax, ty = my + 4.8 * d * ay;
    // Position in page units, hence multiplied by the scales again, then shifted left by 8.48 d
    // and up by 1.3 d. The doubled percent signs print as single ones, so the line ends in
    // %FONT%\DURCHM.OCM.
    Print_to_Stream(GRAPHIC.stream, " 27 %.1f %.1f %%FONT%%\\%s\n", tx * sx - 8.48 * d,
                    ty * sy + 1.3 * d, "DURCHM.OCM");
    snprintf(text, sizeof text, "   %d/%4.1f", REBAR_DIAMETERS[diameter_index], spacing);
    Draw_Graphic_Text_Rotated(tx, ty, text);
    Graphic_Real_Record(TEXT_HEIGHT, 1.8 * d);
    // c_value comes in metres and is shown in centimetres without decimals: 0.03 prints "C=3cm".
    snprintf(text, sizeof text, "C=%.0fcm V=%.0f", c_value * 100, v_value);
    Draw_Graphic_Text_Rotated(mx - 1.6 * d * ax, my - 1.6 * d * ay, text);
    // A position of zero or less means the bar has no number, and the grade stands alone.
    if (position > 0)
        snprintf(text, sizeof text, "%s Nr. %i", STEEL_GRADES[grade], position);
    else
        snprintf(text, sizeof text, "%s", STEEL_GRADES[grade]);
    Draw_Graphic_Text_Rotated(mx - 4 * d * ax, my - 4 * d * ay, text);
    Restore_Graphic_State();
}

// Draws the section line with a leg, an arrowhead and a label at each end. The sign of size
// chooses the side of the line for all three. A null label drops the whole end, while an empty one
// keeps leg and arrowhead and drops just the text.
void Draw_Graphic_Section_Mark(double x1, double y1, double x2, double y2, double size,
                               const char* label1, const char* label2)
{
    const double e = size, sx = GRAPHIC.sx, sy = GRAPHIC.sy;
    Save_Graphic_State();
    Graphic_Real_Record(LINE_WIDTH, 0.025);
    Graphic_Dash_Style(4, "0.2 0.07 0.008 0.07");
    double theta = Calc_Line_Angle(x1, y1, x2, y2);
    // Offset of the leg ends, 2 * size along the left normal; a negative size puts them on the
    // right.
    double ox = 2 * e * -std::sin(theta) / sx, oy = 2 * e * std::cos(theta) / sy;
    double ax = x1 + ox, ay = y1 + oy, bx = x2 + ox, by = y2 + oy;
    if (label1 != nullptr)
        Draw_Graphic_Line(ax, ay, x1, y1);
    Draw_Graphic_Line(x1, y1, x2, y2);
    if (label2 != nullptr)
        Draw_Graphic_Line(x2, y2, bx, by);
    double h = 0.26 / GRAPHIC.max_scale;
    // The sign follows the side, so that the arrowheads point away from the line. For a line along
    // x with positive size and max_scale 1, h is -0.26: the tip is the leg's end and the base
    // corners lie 0.13 to either side and 0.225 back towards the line.
    if (e > 0)
        h = -h;
    Set_Graphic_Fill_Pattern(64);
    // Ends the dash pattern set above, which is meant for the section line and its legs.
    Set_Graphic_Line_Style(0);
    if (label1 != nullptr && GRAPHIC.fill_switch) {
        double hx[3] = {ax, ax + h * std::cos(theta + 2 * PI / 3), ax + h * std::cos(theta + PI / 3)};
        double hy[3] = {ay, ay + h * std::sin(theta + 2 * PI / 3), ay + h * std::sin(theta + PI / 3)};
        Write_Graphic_Triangle(hx, hy);
    }
    if (label2 != nullptr && GRAPHIC.fill_switch) {
        double hx[3] = {bx, bx - h * std::cos(theta - PI / 3), bx - h * std::cos(theta - 2 * PI / 3)};
        double hy[3] = {by, by - h * std::sin(theta - PI / 3), by - h * std::sin(theta - 2 * PI / 3)};
        Write_Graphic_Triangle(hx, hy);
    }
    Graphic_Real_Record(TEXT_HEIGHT, 0.25);
    Graphic_Int_Record(RECORD_8, 6);
    const char* labels[2] = {label1, label2};
    const double at_x[2] = {ax, bx}, at_y[2] = {ay, by};
    for (int i = 0; i < 2; i++) {
        if (labels[i] == nullptr || labels[i][0] == 0)
            continue;
        // Longer labels stand further off, as they are centred on their position and turned with
        // the line: "A" gets 1.5 * 0.0926 = 0.139 page units, "A-A" gets 0.324.
        double w = (strlen(labels[i]) + 0.5) * 0.09259259259259259 / sx;
        if (e < 0)
            w = -w;
        Draw_Graphic_Text_Rotated(at_x[i] + w * -std::sin(theta), at_y[i] + w * std::cos(theta),
                                  labels[i]);
    }
    Restore_Graphic_State();
}

void Draw_Graphic_Bold_Text(double x, double y, const char* text)
{
    // Boldness comes from four copies of the text, shifted by 0.01 page units in x, y and both.
    // The group keeps them together in the plot file; without one the group calls do nothing.
    double dx = 0.01 / GRAPHIC.sx, dy = 0.01 / GRAPHIC.sy;
    Plot_Open_Group();
    Draw_Graphic_Text_Simple(x, y, text);
    Draw_Graphic_Text_Simple(x + dx, y, text);
    Draw_Graphic_Text_Simple(x, y + dy, text);
    Draw_Graphic_Text_Simple(x + dx, y + dy, text);
    Plot_Close_Group();
}

/* ---- Hatched strips and leader texts ---- */

static void _Swap(double* a, double* b)
{
    double t = *a;
    *a = *b;
    *b = t;
}

/* More hatch lines than a page can show apart. */
static const double MAX_HATCH_LINES = 10000;

/* The strip as hatch lines of the plot file, in the plot file's y. */
static void _Plot_Hatch(double p1x, double p1y, double p2x, double p2y, double q1x, double q1y,
                        double dx, double dy, double theta, double w, int side)
{
    Set_Plot_Line_Type(0);
    Set_Plot_Pen(0);
    // From here on y is that of the plot file; the loop turns it back before each line is handed
    // over.
    if (GRAPHIC.vertical == 2) {
        p1y = GRAPHIC.mirror_sum - p1y;
        p2y = GRAPHIC.mirror_sum - p2y;
        q1y = GRAPHIC.mirror_sum - q1y;
    }
    // The walk starts at the lower corner of the box spanned by p2 and q1 and ends at p1, so p1
    // must hold the larger coordinates. The negated test also returns when a coordinate is not a
    // number.
    double X0 = std::fmin(p2x, q1x), X1 = std::fmax(p2x, q1x);
    double Y0 = std::fmin(p2y, q1y), Y1 = std::fmax(p2y, q1y);
    if (!(X0 <= p1x && Y0 <= p1y))
        return;
    /* the walk steps by the strip's width: a strip of no width, or one
       far longer than wide, gets no hatch lines rather than a walk
       without end */
    const double walk_x = std::fabs(dy) > 0 ? (p1x - X0) / std::fabs(dy) : HUGE_VAL;
    // Steps needed until y passes the end; an axis that does not advance counts as endless. The
    // walk stops as soon as either axis is through, so the smaller number decides: a level strip
    // 100 long and 0.5 wide needs 200 steps.
    const double walk_y = std::fabs(dx) > 0 ? (p1y - Y0) / std::fabs(dx) : HUGE_VAL;
    if (!(std::fmin(walk_x, walk_y) <= MAX_HATCH_LINES))
        return;
    double hx, hy;
    // Each line crosses the strip at 45 degrees. The factor 1.41 is slightly less than the root of
    // 2, so for a level strip the rise is 0.997 w, which stays inside the strict limit in the
    // loop; rounded up, it would fail there.
    if (side == 2) {
        hx = 1.41 * w * std::sin(theta + PI / 4);
        hy = 1.41 * w * std::cos(theta + PI / 4);
    } else if (side == 0) {
        hx = 1.41 * w * std::sin(theta - PI / 4);
        hy = -1.41 * w * std::cos(theta - PI / 4);
    } else {
        hx = 1.41 * w * std::sin(theta - PI / 4);
        hy = 1.41 * w * std::cos(theta - PI / 4);
    }
    // The steps |dy| and |dx| are w times cosine and sine of the angle, together one step of
    // length w along the strip.
    for (double x = X0, y = Y0; x <= p1x && y <= p1y; x += std::fabs(dy), y += std::fabs(dx)) {
        // A line that would reach or pass the upper bounds is left out, not shortened.
        if (x + hx < X1 && y + hy < Y1) {
            /* the entity mirrors y itself: hand it the drawing's y */
            double ya = GRAPHIC.vertical == 2 ? GRAPHIC.mirror_sum - y : y;
            double yb = GRAPHIC.vertical == 2 ? GRAPHIC.mirror_sum - (y + hy) : y + hy;
            Plot_Entity_Line(x, ya, x + hx, yb);
        }
    }
}

void Draw_Graphic_Hatched_Strip(double x1, double y1, double x2, double y2, double width,
                                int side)
{
    double theta = Calc_Line_Angle(x1, y1, x2, y2);
    double s = std::sin(theta), c = std::cos(theta), w = width;
    double dx = 0.0, dy = 0.0;
    // The side selects the direction of the width. For a line along x, sides 0 and 2 go down and 1
    // and 3 go up; for a line along y, sides 1 and 2 go to +x and 0 and 3 to -x. Another value
    // gives a strip of no width and so no hatch.
    switch (side) {
    case 0:
        dx = -w * s;
        dy = -w * c;
        break;
    case 1:
        dx = w * s;
        dy = w * c;
        break;
    case 2:
        dx = w * s;
        dy = -w * c;
        break;
    case 3:
        dx = -w * s;
        dy = w * c;
        break;
    default:
        break;
    }
    double px[4] = {x2, x1, x1 + dx, x2 + dx}; /* P2, P1, Q1, Q2 */
    double py[4] = {y2, y1, y1 + dy, y2 + dy};
    Save_Graphic_State();
    Graphic_Real_Record(LINE_WIDTH, 0.0);
    Graphic_Dash_Style(2, "0.01 0.55");
    Set_Graphic_Fill_Pattern(45);
    /* corners in order, coordinate by coordinate */
    if (px[1] <= px[0]) {
        _Swap(&px[1], &px[0]);
        _Swap(&px[2], &px[3]);
    }
    // _Plot_Hatch expects the larger y of the plot file at index 1. In a window running downwards
    // the mirroring makes the smaller drawing y the larger one, hence the reversed comparison.
    int swap_y = GRAPHIC.vertical == 2 ? !(py[1] < py[0]) : !(py[1] > py[0]);
    if (swap_y) {
        _Swap(&py[1], &py[0]);
        _Swap(&py[2], &py[3]);
    }
    if (GRAPHIC.fill_switch) {
        FILE* plot = GRAPHIC.plot; /* the area goes to the print list only */
        // While the pointer is null the entity functions are silent. It must be back before the
        // hatch test below, which reads it.
        GRAPHIC.plot = nullptr;
        Write_Graphic_Quad(px, py);
        GRAPHIC.plot = plot;
    }
    /* a strip without width has no hatch: the hatch loop would not advance */
    if (GRAPHIC.plot != nullptr && (dx != 0 || dy != 0))
        _Plot_Hatch(px[1], py[1], px[0], py[0], px[2], py[2], dx, dy, theta, w, side);
    Restore_Graphic_State();
}

/* Opens the bracket of a leader text with its pen and solid style and
   formats the text without its trailing blanks; its length in bytes. */
static int _Open_Leader(char* text, int size, const char* format, va_list args)
{
    // The matching restore is the last call of each leader function; a new way out of those
    // functions has to make it too.
    Save_Graphic_State();
    Graphic_Int_Record(PEN, 1);
    Set_Graphic_Line_Style(0);
    vsnprintf(text, (size_t)size, format != nullptr ? format : "", args);
    Trim_Trailing_Blanks(text);
    // Measured after cutting to the buffer and trimming, so the underline fits the text really
    // drawn. Bytes are counted, not characters.
    return (int)strlen(text);
}

/* The leader to the nearer end of the underline, then the underline;
   1 when the leader meets the far end. */
static int _Leader_And_Underline(double x1, double y1, double x2, double y2, double xe)
{
    // Squared distances from the leader's start to both ends. With the underline from 10 to 16 and
    // a start at x = 14 they are 16 and 4 plus the same y part, so the leader goes to 16. Equal
    // distances keep x2.
    int far_end = (x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1)
        > (xe - x1) * (xe - x1) + (y2 - y1) * (y2 - y1);
    Draw_Graphic_Line(x1, y1, far_end ? xe : x2, y2);
    Draw_Graphic_Line(x2, y2, xe, y2);
    return far_end;
}

void Draw_Graphic_Leader_Text(double x1, double y1, double x2, double y2, double text_height,
                              const char* format, ...)
{
    char text[255];
    va_list args;
    va_start(args, format);
    int n = _Open_Leader(text, (int)sizeof text, format, args);
    va_end(args);
    if (GRAPHIC.plot != nullptr) {
        Set_Plot_Line_Type(0);
        Set_Plot_Pen(0);
        Set_Plot_Filling(5);
        Set_Plot_Font(4);
    }
    double unit = text_height / GRAPHIC.sy; /* lengths along x too */
    // Each byte is allowed one text height, plus one to spare: 5 bytes at height 0.25, sy = 1 and
    // x2 = 10 end the underline at 11.5.
    double xe = x2 + (n + 1) * unit;
    int far_end = _Leader_And_Underline(x1, y1, x2, y2, xe);
    // Keeps the text above the underline whichever way y runs.
    double ty = GRAPHIC.y_down ? y2 - 0.2 * unit : y2 + 0.2 * unit;
    // The text is anchored at the end the leader meets, 0.6 of a unit inside the underline.
    if (far_end)
        Draw_Graphic_Text_Rotated_Format(xe - 0.6 * unit, ty, 2, 1, "%s", text);
    else
        Draw_Graphic_Text_Rotated_Format(x2 + 0.6 * unit, ty, 2, 3, "%s", text);
    Restore_Graphic_State();
}

void Draw_Graphic_Leader_Mark_Text(double x1, double y1, double x2, double y2, int no_marker,
                                   double text_height, const char* format, ...)
{
    char text[255];
    va_list args;
    va_start(args, format);
    int n = _Open_Leader(text, (int)sizeof text, format, args);
    va_end(args);
    Graphic_Real_Record(TEXT_HEIGHT, text_height);
    double unit = text_height / GRAPHIC.sy;
    // Narrower allowance than in Draw_Graphic_Leader_Text, with two extra places for the marker: 5
    // bytes at height 0.25, sy = 1 and x2 = 10 give 10 + 7 * 0.82 * 0.25 = 11.435.
    double xe = x2 + (n + 2) * 0.82 * unit;
    // The result is not needed: the text starts near x2 whichever end the leader meets.
    _Leader_And_Underline(x1, y1, x2, y2, xe);
    // Signed height, so that both the text offset and the marker's upright side point up on the
    // page.
    double h = GRAPHIC.y_down ? -text_height : text_height;
    double ty = y2 + 0.2 * h / GRAPHIC.sy;
    Draw_Graphic_Text_Rotated_Format(x2 + 0.1 * unit, ty, 2, 3, "%s", text);
    Set_Graphic_Fill_Pattern(1);
    if (GRAPHIC.plot != nullptr)
        Set_Plot_Filling(0);
    // Right-angled marker behind the text, its corner on the text's base line, one unit wide and
    // one text height high.
    double mx[3] = {x2 + n * text_height * 0.96 / GRAPHIC.sy, 0.0, 0.0};
    double my[3] = {ty, ty, ty + h / GRAPHIC.sy};
    mx[1] = mx[0] + unit;
    mx[2] = mx[0];
    if (!no_marker && GRAPHIC.fill_switch)
        Write_Graphic_Triangle(mx, my);
    Graphic_Int_Record(PEN, 2);
    if (!no_marker)
        Draw_Graphic_Polyline(3, mx, my);
    Restore_Graphic_State();
}

/* ---- Fastener symbols ---- */

/* Pattern record of a filled part; with an open plot file its line type,
   pen and filling first. */
static void _Filled_Part_Pattern(int pattern)
{
    if (GRAPHIC.plot != nullptr) {
        Set_Plot_Line_Type(0);
        Set_Plot_Pen(1);
        // The plot file has its own filling numbers: pattern 1 becomes 4, pattern 19 becomes 1,
        // and the rest share 3.
        Set_Plot_Filling(pattern == 1 ? 4 : (pattern == 19 ? 1 : 3));
    }
    Set_Graphic_Fill_Pattern(pattern);
}

static void _Filled_Quad(double xa, double ya, double xb, double yb)
{
    double x[4] = {xa, xb, xb, xa};
    double y[4] = {ya, ya, yb, yb};
    if (GRAPHIC.fill_switch)
        Write_Graphic_Quad(x, y);
}

static void _Filled_Hexagon(double x, double y, double a, double d)
{
    // Two sides are upright at x - a and x + a, the tips lie at y - d / 2 and y + d / 2. With a =
    // 0.433 * d, which is d / 2 times the cosine of 30 degrees, all six sides are d / 2 long.
    double hx[6] = {x + a, x, x - a, x - a, x, x + a};
    double hy[6] = {y - d / 4, y - d / 2, y - d / 4, y + d / 4, y + d / 2, y + d / 4};
    if (GRAPHIC.fill_switch)
        Write_Graphic_Polygon(6, hx, hy);
}

static void _Bolt_Head(int type, double d, double x, double y)
{
    double Yl = y - d / 2, Yh = y + d / 2;
    // Type 1 extends towards +x, type 0 towards -x. For type 1 with x = 0 and d = 16 the plate
    // runs from 0 to 4, the bands from 4 to 12 and the end piece to 17.
    double s = type == 1 ? 1.0 : -1.0;
    double xp = x + 4 * s;
    double xh = xp + s * d / 2;
    /* type 0 faces -x: its bands run from xh to xp */
    double xa = type == 1 ? xp : xh, xb = type == 1 ? xh : xp;
    // The two outer bands exchange their patterns in a window running downwards, so the shading
    // stays on the same side on the page. The bands take a quarter, a half and a quarter of d.
    int down = GRAPHIC.vertical == 2;
    _Filled_Part_Pattern(1);
    _Filled_Quad(x, Yl - 4, xp, Yh + 4);
    _Filled_Part_Pattern(down ? 1 : 19);
    _Filled_Quad(xa, Yl, xb, Yl + d / 4);
    _Filled_Part_Pattern(11);
    _Filled_Quad(xa, Yl + d / 4, xb, Yl + 3 * d / 4);
    _Filled_Part_Pattern(down ? 19 : 1);
    _Filled_Quad(xa, Yl + 3 * d / 4, xb, Yh);
    if (type == 1) {
        _Filled_Part_Pattern(20);
        _Filled_Quad(xh, Yl + 0.16 * d, xh + 5, Yh - 0.16 * d);
    }
    Graphic_Real_Record(LINE_WIDTH, 0.015);
    Set_Graphic_Line_Style(3);
    // Needs no test for an open plot file, as it just stores the number.
    Set_Plot_Line_Type(2);
    if (type == 1)
        Draw_Graphic_Line(x + 4 - d, y, xh + d, y);
    else
        Draw_Graphic_Line(xh - d, y, x - 4 + d, y);
}

/* Solid thick lines of the axis and cross symbols. */
static void _Axis_Lines(void)
{
    Graphic_Real_Record(LINE_WIDTH, 0.035);
    Set_Graphic_Line_Style(0);
    Set_Plot_Pen(3);
    Set_Plot_Line_Type(0);
}

// Draws one of eight symbols about (x, y), chosen by type: 0 and 1 a side view, 2 and 3 a hexagon,
// 4 and 5 an axis of length L, 6 and 7 a cross. L matters for types 4 and 5 alone. An unknown type
// draws nothing, and the saved state is restored in any case.
void Draw_Graphic_Fastener_Symbol(int unused, int type, double d, double x, double y, double L)
{
    (void)unused;
    Save_Graphic_State();
    Graphic_Real_Record(LINE_WIDTH, 0.02);
    double fy = GRAPHIC.vertical == 2 ? -1.0 : 1.0; /* mirrored in a window running down */
    switch (type) {
    case 0:
    case 1:
        _Bolt_Head(type, d, x, y);
        break;
    case 2:
    case 3:
        _Filled_Part_Pattern(43);
        _Filled_Hexagon(x, y, 0.433 * d, d);
        // Type 3 is type 2 with a second hexagon of half the size filled over the first, before
        // the axis cross goes on top.
        if (type == 3) {
            _Filled_Part_Pattern(1);
            _Filled_Hexagon(x, y, 0.216 * d, d / 2);
        }
        Graphic_Real_Record(LINE_WIDTH, 0.015);
        Set_Graphic_Line_Style(0);
        Draw_Graphic_Line(x - 0.8 * d, y, x + 0.8 * d, y);
        Draw_Graphic_Line(x, y - 0.8 * d, x, y + 0.8 * d);
        break;
    case 4:
    case 5:
        _Axis_Lines();
        Draw_Graphic_Line(x - d / 2, y, x + L + d / 2, y);
        Draw_Graphic_Line(x - d / 4, y - d / 4, x - d / 4, y + d / 4);
        Draw_Graphic_Line(x + L + d / 4, y - d / 4, x + L + d / 4, y + d / 4);
        // Type 4 adds a small flag at the far end. With d = 8, L = 40 and x = y = 0 it goes from
        // (42, 2) to (44, 4) and on to (44.96, 3.04); fy turns it over so that it points up on the
        // page.
        if (type == 4) {
            Draw_Graphic_Line(x + L + d / 4, y + fy * d / 4, x + L + d / 2, y + fy * d / 2);
            Draw_Graphic_Line(x + L + d / 2, y + fy * d / 2, x + L + 0.62 * d, y + fy * 0.38 * d);
        }
        break;
    case 6:
    case 7:
        _Axis_Lines();
        Draw_Graphic_Line(x, y - 0.6 * d, x, y + 0.6 * d);
        Draw_Graphic_Line(x - 0.6 * d, y, x + 0.6 * d, y);
        Set_Plot_Filling(0);
        Set_Graphic_Fill_Pattern(64);
        Fill_Graphic_Circle(x, y, 0.2 * d);
        // Type 6 adds a flag from the centre: with d = 10 it runs to (4.26, 4.26) and then back
        // down to (5.46, 2.46), relative to the centre.
        if (type == 6) {
            Draw_Graphic_Line(x, y, x + 0.426 * d, y + fy * 0.426 * d);
            Draw_Graphic_Line(x + 0.426 * d, y + fy * 0.426 * d, x + 0.546 * d,
                              y + fy * 0.246 * d);
        }
        break;
    default:
        break;
    }
    Restore_Graphic_State();
}
