/*
 * Draws one bolt, rivet, pin or anchor into the open graphic block, as a side view along the axis
 * or as a top view. Plot_Fastener drops a null record or a kind outside the list, passes the rest
 * to the routine for its kind and puts pen 1 back at the end. Each side view routine first turns
 * plate thicknesses and record fields into y levels; the shank is then drawn first and the bolt's
 * thread, washers, nut and head follow on top of it. The file-wide symbol mode chooses the pen,
 * the size label and the anchor plate dimensions, so it has to be set before drawing.
 */
#include "sketches/plotfast.h"

#include <cmath>

#include "fasteners/bolt_catalogue.h"
#include "itools/iprlplot.h"
#include "itools/tolm.h"
#include "sketches/plotprim.h"
#include "stahl_ec3/drawhelp.h"

// Only rivets and pins have a side view routine of their own; the other three share _Bolt, which
// tests for injection bolts and anchors itself. Plot_Fastener uses KIND_ANCHOR as its upper limit,
// so a kind added after it is not drawn until that limit moves.
enum { KIND_BOLT = 0, KIND_RIVET = 1, KIND_INJECTION = 2, KIND_PIN = 3, KIND_ANCHOR = 4 };

// On until a caller switches it off, and then in force for every later picture. A caller that
// changes it for one picture can read the old value first and set it again afterwards.
static int SYMBOL_MODE = 1;

void Set_Fastener_Symbol_Mode(int mode)
{
    // Any nonzero mode is stored as 1, so the getter returns either 0 or 1.
    SYMBOL_MODE = mode != 0;
}

int Get_Fastener_Symbol_Mode(void)
{
    return SYMBOL_MODE;
}

/* Filled in a colour and pattern, then outlined in black. */
static void _Filled_Outlined(int n, const double* px, const double* py, int colour, int pattern)
{
    Set_Graphic_Fill_Pattern(pattern);
    Set_Plot_Palette_Colour(colour);
    Fill_Graphic_Polygon(n, px, py);
    // Black stays the current colour on return; Plot_Fastener_Head relies on this for its edge
    // lines.
    Set_Plot_Palette_Colour(PLOT_BLACK);
    Draw_Graphic_Polyline(n, px, py);
}

// The total height is c_near + h + c_far: a nut passes 0.15 m + 0.7 m + 0.15 m, a bolt head 0 +
// 0.8 k + 0.2 k. With c_near at 0, yn equals y and the bearing face keeps its full width.
void Plot_Fastener_Head(int colour, int pattern, double x, double y, double h, double c_far, double c_near,
                        double w)
{
    // The chamfers draw the corners in by a twelfth of the width: for w = 24 the end face runs
    // from x - 10 to x + 10.
    double c = w / 12;
    double yn = y - c_near, yh = y - c_near - h, yf = y - c_near - h - c_far;
    double px[8] = {x - w / 2, x - w / 2, x - w / 2 + c, x + w / 2 - c, x + w / 2, x + w / 2, x + w / 2 - c,
                    x - w / 2 + c};
    double py[8] = {yn, yh, yf, yf, yh, yn, y, y};
    _Filled_Outlined(8, px, py, colour, pattern);
    // A hexagon seen across its corners shows two inner edges a quarter of the width from the
    // axis, for w = 24 at x - 6 and x + 6. From each edge two strokes spread to the end face; a
    // chamfer of height 0 gets none.
    const double edges[2] = {x - w / 4, x + w / 4};
    for (double xs : edges) {
        Draw_Graphic_Line(xs, yn, xs, yh);
        if (c_far > 0) {
            Draw_Graphic_Line(xs, yh, xs - c, yf);
            Draw_Graphic_Line(xs, yh, xs + c, yf);
        }
        if (c_near > 0) {
            Draw_Graphic_Line(xs, yn, xs - c, y);
            Draw_Graphic_Line(xs, yn, xs + c, y);
        }
    }
}

// The corners go round the rectangle and not across it, because the polygon calls join them in the
// given order. px and py need room for four values.
static void _Rect(double x1, double y1, double x2, double y2, double* px, double* py)
{
    px[0] = x1; py[0] = y1;
    px[1] = x1; py[1] = y2;
    px[2] = x2; py[2] = y2;
    px[3] = x2; py[3] = y1;
}

// dw is the full width and ya, yb are the two faces. The washer is filled right across the axis,
// so it has to be drawn after the shank it hides.
static void _Washer(double x, double dw, double ya, double yb)
{
    double px[4], py[4];
    _Rect(x - dw / 2, ya, x + dw / 2, yb, px, py);
    _Filled_Outlined(4, px, py, PLOT_RED, 26);
}

// The levels come first: y1 and y3 are the outer faces of the pack, zH the bearing face of the
// head and zE the end of the full shank. All later parts are placed from these four, so a change
// to wh, wn or L moves them together.
static void _Bolt(double u, double x, double y, const FastenerRecord* f, double t1, double t2, double t3,
                  int thread_flag)
{
    double d = f->d, k = f->head_k, m = f->nut_m, hw = f->washer_t, dw = f->washer_d;
    int anchor = f->kind == KIND_ANCHOR;
    int pen = SYMBOL_MODE ? 2 : 1;

    // The nut side starts with a washer whatever the count in the record, the head side only with
    // a count of 2. A countersunk end sits inside its plate and loses its washer.
    double wh = f->washers == 2 ? hw : 0.0, wn = hw;
    if (f->countersunk) {
        if (f->t_ks > 0.001)
            wh = 0.0;
        if (f->t_ms > 0.001)
            wn = 0.0;
    }
    double c = anchor ? 0.0 : 0.15 * d;
    double y1 = y - t1, zH = y1 - wh, y3 = y + t3 + t2;
    double L = t1 + t3 + wh, l = 0.0;
    if (f->threaded_hole) {
        // thread_length includes the end chamfer: zE lies l beyond the near face of plate 2 and
        // the tip another c further. A nonzero l also keeps the nut from being drawn below.
        l = f->thread_length - c;
        if (t2 > 0.001) {
            L += l;
            wn = 0.0;
        } else {
            c = 0.0;
        }
    } else if (t2 <= 0.001) {
        // Without plate 2 the shank is cut off at y + t3. It gets no end chamfer, and further down
        // only its two sides are drawn, so that both ends stay open.
        c = 0.0;
    } else {
        L += wn + t2;
        if (f->countersunk && f->t_ms > 0.001)
            c = 0.0;
        else
            L += 0.5 * k + m;
    }
    // Example with a plain head, no head washer and a nut: t1 = 10, t2 = 12, t3 = 0, a washer 3
    // thick, k = 10 and m = 13 give L = 10 + 3 + 12 + 5 + 13 = 43 and zE = y + 33. The nut ends at
    // y + 28, so the shank stands 0.5 k = 5 beyond it, plus the chamfer.
    double zE = zH + L;
    Plot_Pen_Record(pen);

    /* shank */
    double px[8], py[8];
    int n;
    double zT = zH - 1.5 * k, c4 = 0.15 * d;
    if (!anchor) {
        const double X[6] = {x - d / 2, x - d / 2, x - d / 2 + c, x + d / 2 - c, x + d / 2, x + d / 2};
        const double Y[6] = {zH, zE, zE + c, zE + c, zE, zH};
        for (int i = 0; i < 6; i++) {
            px[i] = X[i];
            py[i] = Y[i];
        }
        n = 6;
    } else {
        // An anchor rod runs on past the bearing face by 1.5 k to zT and has its chamfer there. At
        // the other end c is 0, so the corners at zE and zE + c coincide.
        const double X[8] = {x - d / 2, x - d / 2, x - d / 2 + c, x + d / 2 - c, x + d / 2, x + d / 2,
                             x + d / 2 - c4, x - d / 2 + c4};
        const double Y[8] = {zT, zE, zE + c, zE + c, zE, zT, zT - c4, zT - c4};
        for (int i = 0; i < 8; i++) {
            px[i] = X[i];
            py[i] = Y[i];
        }
        n = 8;
    }
    Set_Graphic_Fill_Pattern(34);
    Set_Plot_Palette_Colour(PLOT_GREEN);
    Fill_Graphic_Polygon(n, px, py);
    Set_Plot_Palette_Colour(PLOT_BLACK);
    if (t2 <= 0.001) {
        Draw_Graphic_Line(px[0], py[0], px[0], zE);
        Draw_Graphic_Line(x + d / 2, py[0], x + d / 2, zE);
    } else {
        Draw_Graphic_Polyline(n, px, py);
    }
    // This must wait until the shank is drawn, whose corners need c = 0 for an anchor. From here
    // on c is the thread depth.
    if (anchor)
        c = c4;

    /* thread */
    if (c > 0.001) {
        Plot_Pen_Record(1);
        Set_Plot_Palette_Colour(PLOT_BLACK);
        if (!anchor) {
            double s;
            // s is where the thread begins. An injection bolt keeps its full shank through both
            // plates; otherwise the thread starts in the middle of plate 2, or of plate 1 with
            // thread_flag. The slanted strokes lead from the thread root out to the full diameter.
            if (f->kind == KIND_INJECTION)
                s = y + t3 + t2;
            else
                s = thread_flag ? y - t1 / 2 : y + t3 + t2 / 2;
            Draw_Graphic_Line(x - d / 2, s, x + d / 2, s);
            Draw_Graphic_Line(x - d / 2, zE, x + d / 2, zE);
            Draw_Graphic_Line(x - d / 2 + c, s, x - d / 2 + c, zE + c);
            Draw_Graphic_Line(x + d / 2 - c, s, x + d / 2 - c, zE + c);
            Draw_Graphic_Line(x - d / 2 + c, s, x - d / 2, s - c);
            Draw_Graphic_Line(x + d / 2 - c, s, x + d / 2, s - c);
        } else {
            // An anchor's thread starts at the zT end. With thread_flag it covers the whole rod,
            // and s = zE - c leaves just enough room for the slanted strokes to finish at zE.
            double s = thread_flag ? zE - c : y - t1 / 2;
            Draw_Graphic_Line(x - d / 2, s, x + d / 2, s);
            Draw_Graphic_Line(x - d / 2, zT, x + d / 2, zT);
            Draw_Graphic_Line(x - (d / 2 - c), s, x - (d / 2 - c), zT - c);
            Draw_Graphic_Line(x + (d / 2 - c), s, x + (d / 2 - c), zT - c);
            Draw_Graphic_Line(x - d / 2 + c, s, x - d / 2, s + c);
            Draw_Graphic_Line(x + d / 2 - c, s, x + d / 2, s + c);
        }
        Plot_Pen_Record(pen);
    }

    if (t2 > 0.001 && wn > 0.001)
        _Washer(x, dw, y3, y3 + wn);
    if (wh > 0.001)
        _Washer(x, dw, zH, y1);

    /* nut */
    if (t2 > 0.001 && l < 0.001) {
        if (f->countersunk && f->t_ms > 0.001) {
            double dk = f->d_m_countersunk;
            double qx[4] = {x - d / 2, x - dk / 2, x + dk / 2, x + d / 2};
            double qy[4] = {y3 - f->t_ms, y3, y3, y3 - f->t_ms};
            _Filled_Outlined(4, qx, qy, PLOT_GREEN, 34);
        } else {
            // The head routine builds towards smaller y, so it gets the outer face of the nut; the
            // three heights add up to m and end on y3 + wn.
            Plot_Fastener_Head(PLOT_GREEN, 34, x, y3 + wn + m, 0.7 * m, 0.15 * m, 0.15 * m, f->e);
        }
    }

    /* anchor plate */
    if (anchor && l > 0.001 && f->anchor_plate == 1 && f->d_h > 0.1) {
        // c was 0 when an anchor's l was formed, so with plate 2 present yA equals zE and the
        // plate sits on the end of the rod.
        double yA = y + t3 + l, dh = f->d_h, th = f->t_h;
        double qx[4], qy[4];
        _Rect(x - dh / 2, yA, x + dh / 2, yA + th, qx, qy);
        _Filled_Outlined(4, qx, qy, PLOT_GREEN, 34);
        if (SYMBOL_MODE) {
            Draw_Graphic_Dimension(x + dh / 2, yA + th + 0.5 * u, x - dh / 2, yA + th + 0.5 * u, 0.1, -2);
            Draw_Graphic_Dimension(x + dh / 2 + 0.5 * u, yA, x + dh / 2 + 0.5 * u, yA + th, 0.1, -2);
        }
    }

    /* head */
    if (anchor) {
        Plot_Fastener_Head(PLOT_GREEN, 34, x, zH, 0.7 * m, 0.15 * m, 0.15 * m, f->e);
    } else if (f->countersunk && f->t_ks > 0.001) {
        double dk = f->d_m_countersunk;
        double qx[4] = {x - dk / 2, x - d / 2, x + d / 2, x + dk / 2};
        double qy[4] = {y1, y1 + f->t_ks, y1 + f->t_ks, y1};
        _Filled_Outlined(4, qx, qy, PLOT_GREEN, 34);
    } else {
        Plot_Fastener_Head(PLOT_GREEN, 34, x, zH, 0.8 * k, 0.2 * k, 0.0, f->e);
    }

    /* size label with the catalogue diameter of the size, its top a clear
       gap below the head's outline (0.05 u let the glyphs touch it) */
    if (!f->nonstandard_size && SYMBOL_MODE && f->size_index >= 0 && f->size_index < BOLT_SIZE_COUNT) {
        // size_index has been checked against both ends of the diameter table. The format pads on
        // the right, so a diameter of 16 gives M16 and one blank.
        FILE* s = Get_Graphic_Stream();
        Print_to_Stream(s, " 7 %d\n", 7);
        Draw_Graphic_Text(x, zH - (SIZE_LABEL_GAP * u + k), 2, 4, "M%-3.0f", BOLT_DIAMETER[f->size_index]);
        Print_to_Stream(s, " 7 %d\n", 9);
    }
}

// yT and yB are the centres of the round heads, moved into the plates by the countersink depths.
// With t1 = 10, t2 = 12, t3 = 0, t_ks = 3 and t_ms = 2, t1p is 7 and L is 17, so the shank runs
// from y - 7 to y + 10.
static void _Rivet(double u, double x, double y, const FastenerRecord* f, double t1, double t2, double t3)
{
    double d0 = f->d0_given;
    double t1p = t1, L = t1 + t2 + t3;
    if (f->countersunk) {
        if (f->t_ks > 0.01) {
            t1p = t1 - f->t_ks;
            L -= f->t_ks;
        }
        if (f->t_ms > 0.01)
            L -= f->t_ms;
    }
    Plot_Pen_Record(2);
    double yT = y - t1p, yB = yT + L;
    double px[4], py[4];
    _Rect(x - d0 / 2, yT, x + d0 / 2, yB, px, py);
    Set_Graphic_Fill_Pattern(34);
    Set_Plot_Palette_Colour(PLOT_GREEN);
    Fill_Graphic_Polygon(4, px, py);
    // The size passed is a diameter: the short lines below widen the shank by 0.2 d0 on each side
    // to 0.7 d0, just where the arcs end.
    Fill_Graphic_Sector(x, yT, 1.4 * d0, 180, 180);
    Fill_Graphic_Sector(x, yB, 1.4 * d0, 0, 180);
    Set_Plot_Palette_Colour(PLOT_BLACK);
    Draw_Graphic_Line(x - d0 / 2, yT, x - d0 / 2, yB);
    Draw_Graphic_Line(x + d0 / 2, yT, x + d0 / 2, yB);
    Draw_Graphic_Line(x - d0 / 2, yT, x - d0 / 2 - 0.2 * d0, yT);
    Draw_Graphic_Line(x + d0 / 2, yT, x + d0 / 2 + 0.2 * d0, yT);
    Draw_Graphic_Line(x - d0 / 2, yB, x - d0 / 2 - 0.2 * d0, yB);
    Draw_Graphic_Line(x + d0 / 2, yB, x + d0 / 2 + 0.2 * d0, yB);
    Draw_Graphic_Arc(x, yT, 1.4 * d0, 180, 180);
    Draw_Graphic_Arc(x, yB, 1.4 * d0, 0, 180);
    Draw_Graphic_Dimension(x + d0 / 2, y - t1p / 2, x - d0 / 2, y - t1p / 2, 0.1, 2);
    if (f->countersunk) {
        if (f->t_ks > 0.01)
            Draw_Graphic_Dimension(x + u + d0 / 2, yT - f->t_ks, x + u + d0 / 2, yT, 0.1, 2);
        if (f->t_ms > 0.01)
            Draw_Graphic_Dimension(x + u + d0 / 2, yB, x + u + d0 / 2, yB + f->t_ms, 0.1, 2);
    }
}

// The pin is symmetric about y and stands d / 2 beyond each outer plate, plus the chamfer. For t1
// = 20, t2 = 10, t4 = 2 and d = 30, yT and yB lie 2 + 10 + 10 + 15 = 37 from y.
static void _Pin(double x, double y, const FastenerRecord* f, double t1, double t2, double t4)
{
    double d = f->d_pin > 0.0 ? f->d_pin : f->d, d0 = f->d0_given;
    Plot_Pen_Record(2);
    double yT = y - (t4 + t1 / 2 + t2 + d / 2), yB = y + t1 / 2 + t2 + t4 + d / 2, c = 0.15 * d;
    double px[8] = {x - d / 2, x - d / 2, x - d / 2 + c, x + d / 2 - c, x + d / 2, x + d / 2, x + d / 2 - c,
                    x - d / 2 + c};
    double py[8] = {yT, yB, yB + c, yB + c, yB, yT, yT - c, yT - c};
    _Filled_Outlined(8, px, py, PLOT_GREEN, 34);
    Draw_Graphic_Dimension(x + d / 2, y, x - d / 2, y, 0.1, 2);
    Draw_Graphic_Dimension(x + d0 / 2, yB, x - d0 / 2, yB, 0.1, 2);
}

void Plot_Fastener(PrintStream* stream, double u, double x, double y, const FastenerRecord* fastener,
                   double t1, double t2, double t3, double t4, int thread_flag)
{
    (void)stream;
    if (fastener == nullptr || fastener->kind < 0 || fastener->kind > KIND_ANCHOR)
        return;
    switch (fastener->kind) {
    case KIND_RIVET: _Rivet(u, x, y, fastener, t1, t2, t3); break;
    case KIND_PIN: _Pin(x, y, fastener, t1, t2, t4); break;
    default: _Bolt(u, x, y, fastener, t1, t2, t3, thread_flag); break;
    }
    Plot_Pen_Record(1);
}

// The kind is not looked at: the picture is a hexagon with a dashed circle, over a washer disc if
// the record counts two washers. The washer thickness only decides whether the disc is drawn.
void Plot_Fastener_Top_View(PrintStream* stream, double u, double x, double y,
                            const FastenerRecord* fastener, int dimensions)
{
    (void)stream;
    if (fastener == nullptr)
        return;
    const FastenerRecord* f = fastener;
    double w = f->washers == 2 ? f->washer_t : 0.0, r = f->e / 2, dw = f->washer_d;
    Plot_Pen_Record(SYMBOL_MODE ? 2 : 1);
    if (w > 0.001) {
        Set_Graphic_Fill_Pattern(26);
        Set_Plot_Palette_Colour(PLOT_BROWN);
        Fill_Graphic_Circle(x, y, dw);
        Set_Plot_Palette_Colour(PLOT_BLACK);
        Draw_Graphic_Arc(x, y, dw, 0, 360);
        if (dimensions)
            Draw_Graphic_Dimension(x + u + r, y - dw / 2, x + u + r, y + dw / 2, 0.1, 2);
    }
    // r is half the width across corners and h half the width across flats: e = 20 gives r = 10
    // and h = 8.66. Two corners lie on the x direction.
    const double h = 0.8660254037844386 * r;
    double px[6] = {x - r, x - r / 2, x + r / 2, x + r, x + r / 2, x - r / 2};
    double py[6] = {y, y + h, y + h, y, y - h, y - h};
    _Filled_Outlined(6, px, py, PLOT_GREEN, 34);
    if (dimensions)
        Draw_Graphic_Dimension(x + r, y + r + 0.5 * u, x - r, y + r + 0.5 * u, 0.1, 2);
    FILE* s = Get_Graphic_Stream();
    // The shank hidden under the hexagon is shown dashed with the thin pen record. The line style
    // stays in force in the stream, so the solid style has to be written again afterwards.
    Plot_Pen_Record(1);
    Print_to_Stream(s, " 38 %d %s %d\n", 2, "0.1 0.1", 0);
    Draw_Graphic_Arc(x, y, f->d, 0, 360);
    Plot_Solid_Line_Style();
}

// Each output may be null and is then skipped, but the record itself must be valid.
void Fastener_Picture_Extent(const FastenerRecord* f, double d_factor, double* width_1, double* width_2,
                             double* height_1, double* height_2)
{
    double w = 4 * f->washer_d;
    double h = d_factor * f->d + 2 * f->washer_t + 1.5 * f->head_k + f->nut_m;
    if (width_1)
        *width_1 = w;
    if (width_2)
        *width_2 = w;
    if (height_1)
        *height_1 = h;
    if (height_2)
        *height_2 = h;
}
