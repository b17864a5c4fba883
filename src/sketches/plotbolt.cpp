/*
 * Draws bolts from the side, straight or turned by an angle, and from the top, as well as slotted
 * holes. A side view is put together from shank, washers, head, nut and bolt end. Head and nut
 * share _Hex_Body, which lays out corners and strokes in a local frame that _Map and, for turned
 * bolts, Plot_Rotate_About bring into the drawing. Parts are painted in sequence, later ones over
 * earlier ones, and colour and fill pattern are shared graphic state, so the order of the calls
 * matters.
 */
#include "sketches/plotbolt.h"

#include <cmath>

#include "itools/iprlplot.h"
#include "itools/tolm.h"
#include "sketches/plotprim.h"
#include "stahl_ec3/drawhelp.h"

static const double PI = 3.14159265358979323846;

static int _Outline_Colour(int fill, int flag)
{
    // A negative flag gives the outline the fill colour, so the part appears as one plain shape.
    return flag >= 0 ? PLOT_BLACK : fill;
}

/* ---- head and nut ------------------------------------------------------------ */

/* The eight corners and the edge and chamfer strokes of a hexagon body in its
   local frame: v across the axis, u along it from the end face. */
struct HexBody {
    double cv[8], cu[8];
    // At most ten strokes are stored, five for each of the two edges, so the arrays of 12 suffice.
    int lines;
    double lv1[12], lu1[12], lv2[12], lu2[12];
};

// p3 is the chamfer height at the end face, p1 the straight part and p2 the chamfer at the far
// side, so the body is p1 + p2 + p3 high. D is its full width. For D = 24 the chamfers cut in by 2
// on each side and the two inner edges lie at -6 and 6.
static void _Hex_Body(HexBody* b, double p1, double p2, double p3, double D)
{
    double c = D / 12;
    // The corners run once round the contour, as the polygon fill needs them; v and u must be kept
    // in step.
    const double v[8] = {-D / 2, -D / 2, -D / 2 + c, D / 2 - c, D / 2, D / 2, D / 2 - c, -D / 2 + c};
    const double u[8] = {p3, p3 + p1, p3 + p1 + p2, p3 + p1 + p2, p3 + p1, p3, 0, 0};
    for (int i = 0; i < 8; i++) {
        b->cv[i] = v[i];
        b->cu[i] = u[i];
    }
    b->lines = 0;
    auto add = [b](double v1, double u1, double v2, double u2) {
        b->lv1[b->lines] = v1;
        b->lu1[b->lines] = u1;
        b->lv2[b->lines] = v2;
        b->lu2[b->lines] = u2;
        b->lines++;
    };
    const double edges[2] = {-D / 4, D / 4};
    for (double e : edges) {
        add(e, p3, e, p3 + p1);
        // Without a chamfer on a side the strokes would shrink onto the end face, so they are left
        // out.
        if (p2 > 0) {
            add(e, p3 + p1, e - c, p3 + p1 + p2);
            add(e, p3 + p1, e + c, p3 + p1 + p2);
        }
        if (p3 > 0) {
            add(e, p3, e - c, 0);
            add(e, p3, e + c, 0);
        }
    }
}

/* Fill and outline of the corners, then the strokes, in the body's colours. */
static void _Draw_Hex_Body(const double* px, const double* py, int nlines, const double* x1,
                           const double* y1, const double* x2, const double* y2, int fill, int pattern,
                           int flag)
{
    int outline = _Outline_Colour(fill, flag);
    // Save and restore enclose the changes of pattern and colour, since the callers go on drawing
    // after the body.
    Save_Graphic_State();
    Set_Graphic_Fill_Pattern(pattern);
    Set_Plot_Palette_Colour(fill);
    Fill_Graphic_Polygon(8, px, py);
    Set_Plot_Palette_Colour(outline);
    Draw_Graphic_Polyline(8, px, py);
    Set_Plot_Palette_Colour(outline);
    for (int i = 0; i < nlines; i++)
        Draw_Graphic_Line(x1[i], y1[i], x2[i], y2[i]);
    Restore_Graphic_State();
}

/* Orientations 1 and 3: (v, u) -> (x + v, y - u); otherwise (x + u, y + v). */
static void _Map(int orientation, double x, double y, double v, double u, double* px, double* py)
{
    // Orientations 0 and 2 map alike, as do 1 and 3. Which end is the free one is settled by the
    // caller through the reference point and the order of p2 and p3.
    if (orientation == 1 || orientation == 3) {
        *px = x + v;
        *py = y - u;
    } else {
        *px = x + u;
        *py = y + v;
    }
}

void Plot_Hex_Side_View(int orientation, int fill, int pattern, double x, double y, double p1, double p2,
                        double p3, double D, int flag)
{
    HexBody b;
    _Hex_Body(&b, p1, p2, p3, D);
    double px[8], py[8], x1[12], y1[12], x2[12], y2[12];
    for (int i = 0; i < 8; i++)
        _Map(orientation, x, y, b.cv[i], b.cu[i], &px[i], &py[i]);
    for (int i = 0; i < b.lines; i++) {
        _Map(orientation, x, y, b.lv1[i], b.lu1[i], &x1[i], &y1[i]);
        _Map(orientation, x, y, b.lv2[i], b.lu2[i], &x2[i], &y2[i]);
    }
    _Draw_Hex_Body(px, py, b.lines, x1, y1, x2, y2, fill, pattern, flag);
}

void Plot_Hex_Side_View_Rotated(int fill, int pattern, int flag, double x, double y, double p1, double p2,
                                double p3, double D, double angle)
{
    HexBody b;
    _Hex_Body(&b, p1, p2, p3, D);
    double c, s;
    // _Map lays the body along y, while Plot_Bolt_Side_View_Rotated lays the bolt along x at angle
    // 0; the added three-quarter turn lines the two up.
    Plot_Rotation_Factors(angle + 3 * PI / 2, &c, &s);
    double px[8], py[8], x1[12], y1[12], x2[12], y2[12];
    for (int i = 0; i < 8; i++) {
        _Map(1, x, y, b.cv[i], b.cu[i], &px[i], &py[i]);
        // Each point is mapped first and then turned about the body's own reference point (x, y),
        // so the caller has to pass that point already turned.
        Plot_Rotate_About(&px[i], &py[i], x, y, c, s);
    }
    for (int i = 0; i < b.lines; i++) {
        _Map(1, x, y, b.lv1[i], b.lu1[i], &x1[i], &y1[i]);
        _Map(1, x, y, b.lv2[i], b.lu2[i], &x2[i], &y2[i]);
        Plot_Rotate_About(&x1[i], &y1[i], x, y, c, s);
        Plot_Rotate_About(&x2[i], &y2[i], x, y, c, s);
    }
    _Draw_Hex_Body(px, py, b.lines, x1, y1, x2, y2, fill, pattern, flag);
}

/* ---- bolt end ---------------------------------------------------------------- */

static void _Bolt_End_Corners(int orientation, double x, double y, double s, double h, double* px,
                              double* py)
{
    // The tip is chamfered by 0.15 of the diameter, added to h: s = 20 and h = 8 reach 11 from the
    // start.
    double c = 0.15 * s;
    // The chamfer takes the sign of h so that it extends the end in either direction; the callers
    // use a negative h to turn the end round.
    double e = h >= 0 ? c : -c;
    if (orientation == 1 || orientation == 3) {
        const double X[6] = {x - s / 2, x - s / 2, x - s / 2 + c, x + s / 2 - c, x + s / 2, x + s / 2};
        const double Y[6] = {y, y + h, y + h + e, y + h + e, y + h, y};
        for (int i = 0; i < 6; i++) {
            px[i] = X[i];
            py[i] = Y[i];
        }
    } else {
        const double X[6] = {x, x - h, x - h - e, x - h - e, x - h, x};
        const double Y[6] = {y - s / 2, y - s / 2, y - s / 2 + c, y + s / 2 - c, y + s / 2, y + s / 2};
        for (int i = 0; i < 6; i++) {
            px[i] = X[i];
            py[i] = Y[i];
        }
    }
}

static void _Draw_Bolt_End(const double* px, const double* py, int fill, int pattern, int flag)
{
    Save_Graphic_State();
    Set_Plot_Palette_Colour(fill);
    Set_Graphic_Fill_Pattern(pattern);
    Fill_Graphic_Polygon(6, px, py);
    Set_Plot_Palette_Colour(_Outline_Colour(fill, flag));
    Draw_Graphic_Polyline(6, px, py);
    Restore_Graphic_State();
}

void Plot_Bolt_End_Side_View(int orientation, int fill, int pattern, double x, double y, double s,
                             double h, int flag)
{
    double px[6], py[6];
    _Bolt_End_Corners(orientation, x, y, s, h, px, py);
    _Draw_Bolt_End(px, py, fill, pattern, flag);
}

/* ---- side view --------------------------------------------------------------- */

void Plot_Bolt_Side_View(double x1, double y1, double x2, double y2, double r, double e_half, double k,
                         double m, double t1, double t2, double w, int direction, int fill, int pattern,
                         int flag)
{
    int washer = flag >= 0 ? PLOT_BROWN : fill;
    int outline = _Outline_Colour(fill, flag);
    double D = 2 * e_half;
    Save_Graphic_State();
    Set_Plot_Palette_Colour(fill);
    Set_Graphic_Fill_Pattern(pattern);
    switch (direction) {
    case 0: {
        // The shank runs through both washers up to the seats of head and nut.
        double xa = x1 + t1, xb = x2 - t2;
        Fill_Graphic_Rectangle(xa, y1 - r, xb, y2 + r);
        Plot_Palette_Line(xa, y1 - r, xb, y1 - r, outline, 1);
        Plot_Palette_Line(xa, y2 + r, xb, y2 + r, outline, 1);
        if (t1 > 0.1)
            Plot_Rect(x1, y1 - w, x1 + t1, y2 + w, washer, pattern, 1, outline);
        // The head is k high, 0.8 k straight and 0.2 k chamfer at the free end: k = 10 gives 8 and
        // 2.
        Plot_Hex_Side_View(0, fill, pattern, x1 + t1, y1, 0.8 * k, 0.2 * k, 0, D, flag);
        if (t2 > 0.1)
            Plot_Rect(x2, y2 - w, x2 - t2, y2 + w, washer, pattern, 1, outline);
        Plot_Bolt_End_Side_View(0, fill, pattern, x2 - t2 - m, y2, 2 * r, 0.5 * m, flag);
        // The nut is chamfered on both faces, and 0.7 + 0.15 + 0.15 add up to its height m. It
        // starts at its outer face, x2 - t2 - m, and ends at the washer.
        Plot_Hex_Side_View(0, fill, pattern, x2 - t2 - m, y2, 0.7 * m, 0.15 * m, 0.15 * m, D, flag);
        break;
    }
    case 1: {
        double ya = y1 - t1, yb = y2 + t2;
        Fill_Graphic_Rectangle(x1 - r, ya, x2 + r, yb);
        Plot_Palette_Line(x1 - r, ya, x1 - r, yb, outline, 1);
        Plot_Palette_Line(x2 + r, ya, x2 + r, yb, outline, 1);
        if (t1 > 0.1)
            Plot_Rect(x1 - w, y1, x2 + w, y1 - t1, washer, pattern, 1, outline);
        Plot_Hex_Side_View(1, fill, pattern, x1, y1 - t1, 0.8 * k, 0.2 * k, 0, D, flag);
        if (t2 > 0.1)
            Plot_Rect(x1 - w, y2, x2 + w, y2 + t2, washer, pattern, 1, outline);
        /* this direction's bolt end is half the head height long */
        Plot_Bolt_End_Side_View(1, fill, pattern, x1, y2 + t2 + m, 2 * r, 0.5 * k, flag);
        Plot_Hex_Side_View(1, fill, pattern, x1, y2 + t2 + m, 0.7 * m, 0.15 * m, 0.15 * m, D, flag);
        break;
    }
    case 2: {
        double xa = x1 + t2, xb = x2 - t1;
        Fill_Graphic_Rectangle(xa, y1 - r, xb, y2 + r);
        Plot_Palette_Line(xa, y1 - r, xb, y1 - r, outline, 1);
        Plot_Palette_Line(xa, y2 + r, xb, y2 + r, outline, 1);
        if (t1 > 0.1)
            Plot_Rect(x2, y1 - w, x2 - t1, y2 + w, washer, pattern, 1, outline);
        // The body still grows towards larger x, so it starts at the free end, k beyond the seat,
        // and the chamfer moves from p2 to p3.
        Plot_Hex_Side_View(2, fill, pattern, x2 - t1 - k, y1, 0.8 * k, 0, 0.2 * k, D, flag);
        if (t2 > 0.1)
            Plot_Rect(x1, y2 - w, x1 + t2, y2 + w, washer, pattern, 1, outline);
        // The negative length makes the bolt end point away from the nut, towards larger x.
        Plot_Bolt_End_Side_View(2, fill, pattern, x1 + t2 + m, y2, 2 * r, -0.5 * m, flag);
        Plot_Hex_Side_View(2, fill, pattern, x1 + t2, y2, 0.7 * m, 0.15 * m, 0.15 * m, D, flag);
        break;
    }
    case 3: {
        double ya = y1 - t2, yb = y2 + t1;
        Fill_Graphic_Rectangle(x1 - r, ya, x2 + r, yb);
        Plot_Palette_Line(x1 - r, ya, x1 - r, yb, outline, 1);
        Plot_Palette_Line(x2 + r, ya, x2 + r, yb, outline, 1);
        if (t1 > 0.1)
            Plot_Rect(x1 - w, y2, x2 + w, y2 + t1, washer, pattern, 1, outline);
        // Starts k beyond the seat because _Map runs towards smaller y; the chamfer at the free
        // end is therefore p3.
        Plot_Hex_Side_View(3, fill, pattern, x1, y2 + t1 + k, 0.8 * k, 0, 0.2 * k, D, flag);
        if (t2 > 0.1)
            Plot_Rect(x1 - w, y1, x2 + w, y1 - t2, washer, pattern, 1, outline);
        Plot_Bolt_End_Side_View(3, fill, pattern, x1, y1 - t2 - m, 2 * r, -0.5 * m, flag);
        Plot_Hex_Side_View(3, fill, pattern, x1, y1 - t2, 0.7 * m, 0.15 * m, 0.15 * m, D, flag);
        break;
    }
    default: break;
    }
    Restore_Graphic_State();
}

/* A rectangle from x_a to x_b between y_a and y_b, turned about (x, y). */
static void _Turned_Rect(double xa, double xb, double ya, double yb, double x, double y, double c, double s,
                         double* px, double* py)
{
    // Corners 0 to 1 and 3 to 2 are the long sides; Plot_Bolt_Side_View_Rotated draws its shank
    // edges from these indices.
    px[0] = xa; py[0] = ya;
    px[1] = xb; py[1] = ya;
    px[2] = xb; py[2] = yb;
    px[3] = xa; py[3] = yb;
    for (int i = 0; i < 4; i++)
        Plot_Rotate_About(&px[i], &py[i], x, y, c, s);
}

static void _Turned_Washer(double xa, double xb, double y, double w, double x0, double c, double s,
                           int washer, int outline, int fill)
{
    double px[4], py[4];
    _Turned_Rect(xa, xb, y - w, y + w, x0, y, c, s, px, py);
    Set_Plot_Palette_Colour(washer);
    Fill_Graphic_Polygon(4, px, py);
    Set_Plot_Palette_Colour(outline);
    Draw_Graphic_Polyline(4, px, py);
    // Goes back to the fill colour that the caller had set.
    Set_Plot_Palette_Colour(fill);
}

// Lays the bolt out along x as if the angle were 0, head side at x and nut side at x - L, and
// turns each part about (x, y). L is the clamped thickness without washers.
void Plot_Bolt_Side_View_Rotated(double x, double y, double L, double r, double e_half, double k, double m,
                                 double t1, double t2, double w, double angle, int fill, int pattern,
                                 int flag)
{
    int washer = flag >= 0 ? PLOT_BROWN : fill;
    int outline = _Outline_Colour(fill, flag);
    double D = 2 * e_half;
    double c, s;
    Plot_Rotation_Factors(angle, &c, &s);
    Save_Graphic_State();
    Set_Plot_Palette_Colour(fill);
    Set_Graphic_Fill_Pattern(pattern);

    // Sized for the six corners of the bolt end; the shank uses four of them first, and its edges
    // are drawn before the array is filled again.
    double px[6], py[6];
    _Turned_Rect(x + t1, x - L - t2, y - r, y + r, x, y, c, s, px, py);
    Fill_Graphic_Polygon(4, px, py);
    Plot_Palette_Line(px[0], py[0], px[1], py[1], outline, 1);
    Plot_Palette_Line(px[3], py[3], px[2], py[2], outline, 1);

    if (t1 > 0)
        _Turned_Washer(x, x + t1, y, w, x, c, s, washer, outline, fill);
    double hx = x + t1, hy = y;
    // The seat is turned about the bolt's reference here, after which the head is turned about the
    // seat itself.
    Plot_Rotate_About(&hx, &hy, x, y, c, s);
    Plot_Hex_Side_View_Rotated(fill, pattern, flag, hx, hy, 0.8 * k, 0.4 * k, 0, D, angle);

    if (t2 > 0)
        _Turned_Washer(x - L, x - L - t2, y, w, x, c, s, washer, outline, fill);

    double bx = x - L - t2 - m, by = y;
    Plot_Rotate_About(&bx, &by, x, y, c, s);
    // The corners are built upright at the turned point, then rotated about it by the same extra
    // three-quarter turn as in Plot_Hex_Side_View_Rotated.
    _Bolt_End_Corners(1, bx, by, 2 * r, 0.5 * m, px, py);
    double ce, se;
    Plot_Rotation_Factors(angle + 3 * PI / 2, &ce, &se);
    for (int i = 0; i < 6; i++)
        Plot_Rotate_About(&px[i], &py[i], bx, by, ce, se);
    _Draw_Bolt_End(px, py, fill, pattern, flag);

    double nx = x - L - t2, ny = y;
    Plot_Rotate_About(&nx, &ny, x, y, c, s);
    // The nut is laid from its seat outwards, opposite to the head, hence the additional half
    // turn.
    Plot_Hex_Side_View_Rotated(fill, pattern, flag, nx, ny, 0.7 * m, 0.15 * m, 0.15 * m, D, angle + PI);
    Restore_Graphic_State();
}

/* ---- top views --------------------------------------------------------------- */

void Plot_Bolt_Top_View(double cx, double cy, double a, double b, double c, int fill, int pattern,
                        int washer, int pen)
{
    if (fill < 0)
        fill = 0;
    // Washer, hexagon and shank are drawn from the outside in, since the filled shapes would cover
    // anything smaller drawn before them. A size of 0.1 or less leaves its part out.
    if (c > 0.1) {
        if (washer >= 0)
            Plot_Circle(washer, FILL_PATTERN_A, pen, cx, cy, c, washer);
        else
            Plot_Circle(fill, FILL_PATTERN_A, pen, cx, cy, c, PLOT_GREY);
    }
    if (b > 0.1) {
        // With no shank circle the hexagon takes the washer colour as outline, as for the
        // countersunk bolts in _View_2 of the plate bearing sketch.
        int outline = washer < 0 ? PLOT_GREY : (a > 0.1 ? fill : washer);
        Plot_Hexagon(fill, pattern, pen, cx, cy, b, outline);
    }
    if (a > 0.1) {
        // Changes the line style for the shank circle; Plot_Solid_Line_Style has to follow so that
        // later lines are solid again.
        Print_to_Stream(Get_Graphic_Stream(), " 38 %d %s %d\n", 2, "0.03 0.05", 0);
        Plot_Circle(-1, 0, pen, cx, cy, a, washer < 0 ? PLOT_GREY : fill);
        Plot_Solid_Line_Style();
    }
}

void Plot_Bolt_Top_View_Outline(double cx, double cy, double a, double b, double c, int pen, int outline)
{
    if (c > 0.1)
        Plot_Circle(-1, 0, pen, cx, cy, c, outline);
    if (b > 0.1)
        Plot_Hexagon(-1, 0, pen, cx, cy, b, outline);
    if (a > 0.1)
        Plot_Circle(-1, 0, pen, cx, cy, a, outline);
}

/* ---- slotted hole ------------------------------------------------------------ */

void Plot_Slotted_Hole(double cx, double cy, double r, double d, double angle_degrees, int fill,
                       int pattern, int pen, int outline)
{
    // d is the distance between the centres of the two end arcs, so the slot is d + 2 r long: r =
    // 10 and d = 20 give 40.
    if (r < 0.1 || d < r - 0.01)
        return;
    double px[18], py[18];
    // Nine points in steps of 22.5 degrees form each end arc, 18 in all.
    for (int k = 0; k <= 8; k++) {
        px[k] = d / 2 + r * sin(k * PI / 8);
        py[k] = r * cos(k * PI / 8);
    }
    for (int k = 8; k <= 16; k++) {
        // k = 8 occurs in both loops, once for each arc, and the two points span one long side.
        // The shift to k + 1 keeps them apart.
        px[k + 1] = -d / 2 + r * sin(k * PI / 8);
        py[k + 1] = r * cos(k * PI / 8);
    }
    if (fabs(angle_degrees) > 0.01) {
        double phi = angle_degrees * PI / 180, c = cos(phi), s = sin(phi);
        for (int i = 0; i < 18; i++) {
            // Both old coordinates are needed for both new ones, so they are copied before being
            // overwritten.
            double x = px[i], y = py[i];
            // A positive angle turns the x axis towards negative y: at 90 degrees the point (20,
            // 0) goes to (0, -20). The turn precedes the shift to (cx, cy), so the slot rotates
            // about its own centre.
            px[i] = x * c + y * s;
            py[i] = y * c - x * s;
        }
    }
    for (int i = 0; i < 18; i++) {
        px[i] += cx;
        py[i] += cy;
    }
    Save_Graphic_State();
    if (fill >= 0) {
        Set_Plot_Palette_Colour(fill);
        Set_Graphic_Fill_Pattern(pattern);
        Fill_Graphic_Polygon(18, px, py);
        Plot_Pen_Record(1);
    }
    if (outline >= 0) {
        // With a negative pen neither pen nor colour is set, and the outline uses what is current.
        if (pen >= 0) {
            Plot_Pen_Record(pen);
            Set_Plot_Palette_Colour(outline);
        }
        Draw_Graphic_Polyline(18, px, py);
    }
    Restore_Graphic_State();
}
