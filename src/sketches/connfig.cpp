/* Figures of fastener and weld connections in the print list, in mm of
   the connection, y up the page: the bolt head below the plates, the
   dimension lines of the distances below the figure. */
#include "sketches/connfig.h"

#include <cmath>
#include <cstdio>

#include "itools/iprlplot.h"
#include "itools/tolm.h"
#include "material/ctools.h"
#include "platform/diduvudoder.h"
#include "sketches/plotfast.h"
#include "sketches/plotweld.h"
#include "stahl_ec3/drawhelp.h"

namespace {

/* Palette entries of the figures. */
const int BLACK = 0, WHITE = 1, GREY = 2, PLATE_2 = 5, PLATE_1 = 6, SCALE_TEXT = 10, WELD = 10;
const int RESIN = 13, FILLER = 14;
const int PLATE_PATTERN = 59, RESIN_PATTERN = 43, WELD_PATTERN = 34;

const double TEXT_HEIGHT = 0.1;            /* of every dimension line */

/* Figure frame: scale s (cm of paper per mm) and u = 1/s, one cm of paper
   in mm. */
struct _Frame {
    double s, u;
    bool fixed;
};

}

static _Frame _Scale(double M, double W, double H, double available_height)
{
    _Frame f;
    /* a scale of 0.001 or less asks for an automatic one */
    f.fixed = M > 0.001;
    f.s = f.fixed ? 0.1 / M : Compute_Sketch_Scale(W, H, 14.0, available_height, 1);
    f.u = 1.0 / f.s;
    return f;
}

static void _Open_Figure(FILE* stream, const _Frame& f, double M, double W, double H, double k)
{
    Init_Plot_Palette();
    Begin_Graphic(stream, -f.u, H + k * f.u, W + f.u, -f.u, f.s, f.s, 0, nullptr);
    Set_Graphic_Colour_Mode(1);
    Save_Graphic_State();
    Print_to_Stream(stream, " 8 %d\n", 6);
    Print_to_Stream(stream, " 7 %d\n", 9);
    Print_to_Stream(stream, " 4 %d\n", 1);
    Print_to_Stream(stream, " 38 %d %s %d\n", 0, " ", 0);
    Set_Dimension_End_Flags(8);
    Set_Graphic_Colour_Mode(1);
    if (f.fixed) {
        Set_Plot_Palette_Colour(SCALE_TEXT);
        Draw_Graphic_Text(-f.u, -f.u, 0, 3, "Maßstab 1:%.1lf", M);
        Set_Plot_Palette_Colour(BLACK);
    }
}

static void _Close_Figure(FILE* stream)
{
    Restore_Graphic_State();
    Print_to_Stream(stream, " -1\n");
    PRL_setYPositionCM(stream, 1, -0.5);
}

/* A plate part: filled in its colour and pattern, then its outline in
   black segment by segment, leaving out the segments whose bit is set in
   open (segment i runs from corner i to corner i + 1). */
static void _Plate(int n, const double* px, const double* py, int colour, int pattern, unsigned open)
{
    Set_Graphic_Fill_Pattern(pattern);
    Set_Plot_Palette_Colour(colour);
    Fill_Graphic_Polygon(n, px, py);
    Set_Plot_Palette_Colour(BLACK);
    for (int i = 0; i < n; i++)
        if (!(open & (1u << i)))
            Draw_Graphic_Line(px[i], py[i], px[(i + 1) % n], py[(i + 1) % n]);
}

const unsigned OPEN_RIGHT = 1u << 1, OPEN_LEFT = 1u << 3;

/* Corners (x1, y1), (x2, y1), (x2, y2), (x1, y2): segment 1 is the end at
   x2, segment 3 the end at x1. */
static void _Rect_Plate(double x1, double x2, double y1, double y2, int colour, unsigned open)
{
    const double px[4] = {x1, x2, x2, x1}, py[4] = {y1, y1, y2, y2};
    _Plate(4, px, py, colour, PLATE_PATTERN, open);
}

/* The part between two holes with no segment at its right end: an open
   chain of three segments. */
static void _Open_Between(double x1, double x2, double y1, double y2, int colour)
{
    const double px[4] = {x1, x2, x2, x1}, py[4] = {y1, y1, y2, y2};
    Set_Graphic_Fill_Pattern(PLATE_PATTERN);
    Set_Plot_Palette_Colour(colour);
    Fill_Graphic_Polygon(4, px, py);
    Set_Plot_Palette_Colour(BLACK);
    const double cx[4] = {x2, x1, x1, x2}, cy[4] = {y1, y1, y2, y2};
    Draw_Graphic_Polyline(-4, cx, cy);
}

static void _Label(double x, double y, const char* text)
{
    Set_Plot_Palette_Colour(BLACK);
    Draw_Graphic_Text_Centered(x, y, text);
}

static void _Dimension(double x1, double y1, double x2, double y2, int side)
{
    Draw_Graphic_Dimension(x1, y1, x2, y2, TEXT_HEIGHT, side);
}

/* ---- Bolted connection ---- */

namespace {

/* The geometry of one bolted figure, mm. */
struct _Bolted {
    int kind, two, option;
    double d, d0, h;                   /* shank or pin diameter, hole of rivet or pin, hole width */
    double t1, t2, tf, T, dt;          /* dt: play of a pin's eye bars */
    double e11, e12, e2, p1;           /* as given */
    double W, H, H0;
    double yb, yp;
    double xa, xL, xR;
    double l1, l2, h1, right1;
    bool open_far_1, open_right_2;
    int colour1, colour2;
};

}

static double _Or_Two_D(double e, double d)
{
    return e < 0.001 ? 2 * d : e;
}

static void _Bolted_Geometry(const FastenerConnection* c, _Bolted* g)
{
    const FastenerRecord& f = c->fastener;
    g->kind = f.kind;
    g->option = c->eye_bar_option;
    g->t1 = c->plate1.t;
    g->t2 = c->plate2.t;
    g->tf = c->filler_flag ? c->filler_t : 0.0;
    g->T = c->shear_planes == 2 ? g->t1 + g->t2 + g->tf : g->t1;
    g->dt = c->plate_gap;
    g->e11 = c->e1_1;
    g->e12 = c->e1_2;
    g->e2 = c->e2_1;
    g->p1 = c->p1;
    g->two = c->p1 > 0.1;
    g->d0 = f.d0_given;
    g->d = f.kind == FASTENER_RIVET ? g->d0 : f.kind == FASTENER_PIN && f.d_pin > 0 ? f.d_pin : f.d;
    const double d = g->d, tk = f.head_k, tm = f.nut_m, tp = f.washer_t;
    const double tp_both = f.washers == 2 ? tp : 0.0;

    /* hole width: a slot lies along the force for bolts with hole types 3 and 5 */
    if (f.kind == FASTENER_RIVET || f.kind == FASTENER_PIN)
        g->h = g->d0;
    else if (f.bore_type == HOLE_OVERSIZED ||
             (f.kind == FASTENER_BOLT && (f.bore_type == HOLE_SHORT_SLOT_ALONG || f.bore_type == HOLE_LONG_SLOT_ALONG)))
        g->h = d + f.bore_extra;
    else
        g->h = d + f.clearance;

    double e11 = _Or_Two_D(g->e11, d), e12 = _Or_Two_D(g->e12, d);
    switch (f.kind) {
    case FASTENER_RIVET:
        g->W = 1.5 * (e11 + e12) + g->p1;
        g->H = g->T + g->tf + 1.4 * g->d0 + g->t2;
        g->yb = g->T + 0.7 * g->d0;
        g->xa = e11 + g->p1 / 2 + e11 / 2;
        break;
    case FASTENER_PIN:
        if (g->option == 0)
            e11 = 1.5 * g->d0;
        g->W = 3 * e11 + 3 * g->dt + g->t1;
        g->H0 = g->t1 + 2 * (g->t2 + g->dt + 0.65 * d);
        g->H = g->option > 0 ? g->H0 + 2 * g->e2 : g->H0;
        g->yb = g->H0 / 2;
        g->xa = 1.5 * e11 + 3 * g->dt + g->t1;
        break;
    case FASTENER_ANCHOR:
        g->W = g->t2 + g->p1 + 2 * e11;
        g->H = g->T + 1.5 * tk + g->t2 + g->tf + tp_both + 0.15 * d;
        g->yb = g->T + 1.5 * tk + tp + 0.15 * d;
        g->xa = e11 + g->p1 / 2 + g->t2 / 2;
        break;
    default:
        g->W = 1.5 * (e11 + e12) + g->p1;
        g->H = g->T + 1.5 * tk + g->t2 + g->tf + tp_both + (f.threaded_hole ? 0.0 : tp + tm + 0.15 * d);
        g->yb = g->T + tk + tp;
        g->xa = e11 + g->p1 / 2 + e11 / 2;
        break;
    }
    g->yp = f.kind == FASTENER_PIN ? g->yb + g->t1 / 2 : g->yb;
    g->xL = g->two ? g->xa - g->p1 / 2 : g->xa;
    g->xR = g->two ? g->xa + g->p1 / 2 : g->xa;

    /* lengths of the plates beside the holes; a missing end distance gives
       3 d with an open end, the plate going on */
    g->open_far_1 = g->e11 < 0.1;
    g->open_right_2 = g->e12 < 0.1;
    g->l1 = g->open_far_1 ? 3 * d : g->e11;
    g->l2 = g->open_right_2 ? 3 * d : g->e12;
    if (f.kind == FASTENER_ANCHOR) {
        g->l2 = g->l1;
        g->h1 = g->open_far_1 ? g->t2 / 2 - d : g->t2 / 2;
        g->right1 = g->l2;
    } else if (f.kind == FASTENER_PIN) {
        g->l1 = g->option == 0 ? 1.5 * g->d0 : g->e11 < 0.001 ? 2 * d : g->e11;
        g->l2 = g->l1;
        g->h1 = g->l1 / 2;
        g->right1 = 1.5 * g->l1;
    } else {
        g->h1 = g->open_far_1 ? 0.0 : g->l1 / 2;
        g->right1 = g->l2 + g->e12 / 2;
    }
    g->colour1 = (c->options & FC_NO_CHECK_PLATE1) ? GREY : PLATE_1;
    g->colour2 = (c->options & FC_NO_CHECK_PLATE2) || f.kind == FASTENER_ANCHOR ? GREY : PLATE_2;
}

/* Plate 1 left of, between and right of the holes. */
static void _Plate_1(const _Bolted& g)
{
    bool anchor = g.kind == FASTENER_ANCHOR, pin = g.kind == FASTENER_PIN;
    double y1 = g.yp - g.t1, y2 = g.yp, hh = g.h / 2;
    double extra = anchor && g.open_far_1 ? g.h1 : 0.0;
    _Rect_Plate(g.xL - g.l1 - extra, g.xL - hh, y1, y2, g.colour1, g.open_far_1 && !pin ? OPEN_LEFT : 0u);
    if (g.two)
        _Rect_Plate(g.xL + hh, g.xR - hh, y1, y2, g.colour1, 0u);
    double x_end = g.xR + g.right1 + extra;
    _Rect_Plate(g.xR + hh, x_end, y1, y2, g.colour1, anchor && !g.open_far_1 ? 0u : OPEN_RIGHT);
    _Label((g.xR + hh + x_end) / 2, (y1 + y2) / 2, "1");
}

/* Plate 2 (or a filler) on the band y1..y2: right of, between and left of
   the holes; the left part starts at x_left. */
static void _Plate_2_Parts(const _Bolted& g, double y1, double y2, int colour, double x_left, bool open_right,
                           bool open_left, const char* label)
{
    double hh = g.h / 2;
    _Rect_Plate(g.xR + hh, g.xR + g.l2, y1, y2, colour, open_right ? OPEN_RIGHT : 0u);
    if (g.two)
        _Open_Between(g.xL + hh, g.xR - hh, y1, y2, colour);
    _Rect_Plate(x_left, g.xL - hh, y1, y2, colour, open_left ? OPEN_LEFT : 0u);
    if (label)
        _Label((x_left + g.xL - hh) / 2, (y1 + y2) / 2, label);
}

/* Plate 2 with a blind tapped hole at each axis, depth engagement plus
   clearance, from the face toward plate 1. */
static void _Tapped_Plate_2(const _Bolted& g, double depth)
{
    double ya = g.yp + g.tf, yb = ya + g.t2, hh = g.h / 2;
    double xl = g.xL - (g.h1 + g.l1);
    double xr = g.xR + g.l2 + (g.kind == FASTENER_ANCHOR ? g.h1 : 0.0);
    double px[12], py[12];
    int n = 0;
    auto add = [&](double x, double y) {
        px[n] = x;
        py[n] = y;
        n++;
    };
    add(xl, ya);
    const double axes[2] = {g.xL, g.xR};
    for (int i = 0; i < (g.two ? 2 : 1); i++) {
        add(axes[i] - hh, ya);
        add(axes[i] - hh, ya + depth);
        add(axes[i] + hh, ya + depth);
        add(axes[i] + hh, ya);
    }
    add(xr, ya);
    add(xr, yb);
    add(xl, yb);
    unsigned open = 1u << (n - 1);                 /* the left end */
    if (g.open_right_2)
        open |= 1u << (n - 3);                     /* the right end */
    _Plate(n, px, py, g.colour2, PLATE_PATTERN, open);
}

/* Resin of an injection bolt in the clearance on both sides of the shank. */
static void _Resin(const _Bolted& g, double d, bool double_shear)
{
    double y1 = double_shear ? g.yp - g.tf - g.t1 - g.t2 : g.yp - g.t1, y2 = g.yp + g.tf + g.t2;
    const double axes[2] = {g.xL, g.xR};
    for (int i = 0; i < (g.two ? 2 : 1); i++) {
        double x = axes[i];
        const double xs[2][2] = {{x - g.h / 2, x - d / 2}, {x + d / 2, x + g.h / 2}};
        for (const auto& r : xs) {
            Set_Graphic_Fill_Pattern(RESIN_PATTERN);
            Set_Plot_Palette_Colour(RESIN);
            Fill_Graphic_Rectangle(r[0], y1, r[1], y2);
            Set_Plot_Palette_Colour(BLACK);
            Draw_Graphic_Rectangle(r[0], y1, r[1], y2);
        }
    }
}

/* The two outer eye bars of a pin: right of the hole as open chains, left
   of it as one fork that narrows with 45-degree chamfers to a rod. */
static void _Eye_Bars(const _Bolted& g, int colour)
{
    double hh = g.h / 2, yc = g.yp - g.t1 / 2, gw = g.t1 / 2 + g.dt, t2 = g.t2;
    const double bands[2][2] = {{g.yp + g.dt, g.yp + g.dt + t2}, {g.yp - g.t1 - g.dt - t2, g.yp - g.t1 - g.dt}};
    for (const auto& b : bands) {
        const double px[4] = {g.xa + g.l1, g.xa + hh, g.xa + hh, g.xa + g.l1};
        const double py[4] = {b[0], b[0], b[1], b[1]};
        Set_Graphic_Fill_Pattern(PLATE_PATTERN);
        Set_Plot_Palette_Colour(colour);
        Fill_Graphic_Polygon(4, px, py);
        Set_Plot_Palette_Colour(BLACK);
        Draw_Graphic_Polyline(-4, px, py);
        _Label(g.xa + (hh + g.l1) / 2, (b[0] + b[1]) / 2, "2");
    }
    double xA = g.xa - g.dt - g.l1, xE = xA - 2 * gw - g.l1 / 2;
    const double px[12] = {g.xa - hh, g.xa - hh, xA - gw, xA - 2 * gw, xE, xE,
                           xA - 2 * gw, xA - gw, g.xa - hh, g.xa - hh, xA, xA};
    const double py[12] = {yc + gw, yc + gw + t2, yc + gw + t2, yc + t2, yc + t2, yc - t2,
                           yc - t2, yc - gw - t2, yc - gw - t2, yc - gw, yc - gw, yc + gw};
    _Plate(12, px, py, colour, PLATE_PATTERN, 1u << 4);
    Set_Plot_Palette_Colour(WHITE);                /* the rod goes on */
    Draw_Graphic_Line(px[4], py[4], px[5], py[5]);
    Set_Plot_Palette_Colour(BLACK);
}

static void _Plates(const FastenerConnection* c, const _Bolted& g, double u)
{
    const FastenerRecord& f = c->fastener;
    bool double_shear = c->shear_planes == 2;
    double hh = g.h / 2, edge = -0.6 * u;
    _Plate_1(g);
    /* the distances below the figure run left to right, so that their
       texts stand between the line and the figure, clear of the scale */
    if (g.e11 >= 0.1 && (g.kind != FASTENER_PIN || g.option > 0))
        _Dimension(g.xL - g.l1, edge, g.xL, edge, 2);
    if (g.two)
        _Dimension(g.xL, edge, g.xR, edge, 0);
    _Dimension(g.W + 0.6 * u, g.yp - g.t1, g.W + 0.6 * u, g.yp, 0);

    if (g.kind == FASTENER_PIN) {
        int colour = (c->options & FC_NO_CHECK_PLATE2) ? GREY : g.colour1;
        _Eye_Bars(g, colour);
        double xd = g.xa + g.l1 + u;
        _Dimension(xd, g.yp - g.t1 - g.dt - g.t2, xd, g.yp - g.t1 - g.dt, -2);
        _Dimension(xd, g.yp + g.dt, xd, g.yp + g.dt + g.t2, 2);
        double xw = g.W + 0.6 * u;
        _Dimension(xw, g.yp - g.t1 - g.dt, xw, g.yp - g.t1, -2);
        _Dimension(xw, g.yp, xw, g.yp + g.dt, 2);
        return;
    }

    double ya = g.yp + g.tf, yb = ya + g.t2;
    bool tapped = (g.kind == FASTENER_BOLT || g.kind == FASTENER_ANCHOR) && f.threaded_hole &&
                  f.thread_length > 0.1 && f.thread_length < g.t2 - 0.2;
    if (tapped) {
        _Tapped_Plate_2(g, f.thread_length + f.clearance);
        _Dimension(g.W + 0.6 * u, ya, g.W + 0.6 * u, ya + f.thread_length, 2);
    } else {
        _Plate_2_Parts(g, ya, yb, g.colour2, g.xL - (g.h1 + g.l1), g.open_right_2, true, "2");
    }
    if (g.two)
        _Dimension(g.xL, edge, g.xR, edge, 2);
    if (g.e12 > 0.001 && c->shear_category > 0)
        _Dimension(g.xR, edge, g.xR + g.l2, edge, 2);
    _Dimension(-0.6 * u, ya, -0.6 * u, yb, 2);
    if (g.kind == FASTENER_INJECTION_BOLT)
        _Resin(g, g.d, double_shear);
    bool filler_open_right = g.kind == FASTENER_ANCHOR ? g.open_far_1 : g.open_right_2;
    if (g.tf > 0) {
        _Plate_2_Parts(g, g.yp, g.yp + g.tf, FILLER, g.xL - g.l1, filler_open_right, g.open_far_1, nullptr);
        _Dimension(-0.6 * u, g.yp, -0.6 * u, g.yp + g.tf, -2);
    }
    if (double_shear) {
        double y1 = g.yp - g.tf - g.t1 - g.t2, y2 = g.yp - g.tf - g.t1;
        _Plate_2_Parts(g, y1, y2, g.colour2, g.xL - (g.h1 + g.l1), g.open_right_2, true, "2");
        _Dimension(-0.6 * u, y1, -0.6 * u, y2, -2);
        if (g.tf > 0) {
            _Plate_2_Parts(g, g.yp - g.t1 - g.tf, g.yp - g.t1, FILLER, g.xL - g.l1, filler_open_right,
                           g.open_far_1, nullptr);
            _Dimension(-0.6 * u, g.yp - g.t1 - g.tf, -0.6 * u, g.yp - g.t1, 2);
        }
    }
    int hole = f.bore_type;
    if (g.kind == FASTENER_BOLT && (hole == HOLE_OVERSIZED || hole == HOLE_SHORT_SLOT_ALONG || hole == HOLE_LONG_SLOT_ALONG))
        _Dimension(g.xL - hh, g.H + 0.6 * u, g.xL + hh, g.H + 0.6 * u, 0);
}

/* Section A-A through eye bar 1 of a pin with a geometry option: the cut,
   its caption and the plan of the eye with its dimensions. */
static void _Pin_Section(FILE* stream, const FastenerConnection* c, const _Bolted& g, double u)
{
    Draw_Graphic_Section_Mark(g.xa - g.e11 - g.dt / 2, g.yb + 0.2 * g.t1, g.W + g.dt / 2, g.yb + 0.2 * g.t1, 0.2,
                              "A", "A");
    Print_to_Stream(stream, " 7 %d\n", 4);
    Draw_Graphic_Text(0, g.H0 + 1.2 * u, 0, 3, "Schnitt A-A");
    double r = g.e2, yc = g.H0 + 1.2 * u + r, xc = g.xa - g.e11 + r, x_end = g.xa + 1.5 * g.e11;
    int colour = (c->options & FC_NO_CHECK_PLATE1) ? GREY : PLATE_1;
    Set_Graphic_Fill_Pattern(PLATE_PATTERN);
    Set_Plot_Palette_Colour(colour);
    Fill_Graphic_Sector(xc, yc, 2 * r, 90, 180);
    Fill_Graphic_Rectangle(xc, yc - r, x_end, yc + r);
    Set_Plot_Palette_Colour(BLACK);
    Print_to_Stream(stream, " 38 %d %s %d\n", 2, "0.1 0.1", 0);
    Draw_Graphic_Line(xc, yc - r, xc, yc + r);
    Print_to_Stream(stream, " 38 %d %s %d\n", 0, " ", 0);
    Set_Plot_Palette_Colour(WHITE);
    Fill_Graphic_Circle(g.xa, yc, g.d0);
    Set_Plot_Palette_Colour(BLACK);
    Draw_Graphic_Arc(g.xa, yc, g.d0, 0, 360);
    Draw_Graphic_Arc(xc, yc, 2 * r, 90, 180);
    Draw_Graphic_Line(xc, yc - r, x_end, yc - r);
    Draw_Graphic_Line(xc, yc + r, x_end, yc + r);
    _Dimension(xc, yc - r - 0.6 * u, xc - r, yc - r - 0.6 * u, 2);
    _Dimension(g.xa, yc, g.xa - g.e11, yc, 2);
    _Dimension(g.W + 0.6 * u, yc, g.W + 0.6 * u, yc - r, 0);
    _Dimension(g.W + 0.6 * u, yc, g.W + 0.6 * u, yc + r, 0);
}

int Plot_Bolted_Connection_Figure(FastenerConnection* connection, PrintStream* stream, double scale)
{
    if (connection == nullptr)
        return 1;
    int result = Check_Fastener_Connection_Input(connection, nullptr, nullptr);
    if (result != 0)
        return result;
    _Bolted g;
    _Bolted_Geometry(connection, &g);
    _Frame f = _Scale(scale, g.W, g.H, 19.4);
    _Open_Figure(stream, f, scale, g.W, g.H, 1.6);

    Print_to_Stream(stream, " 4 %d\n", 2);
    _Plates(connection, g, f.u);

    Print_to_Stream(stream, " 4 %d\n", 1);
    const FastenerRecord* fastener = &connection->fastener;
    int thread = (connection->options & FC_THREAD_IN_SHEAR_PLANE) ? 1 : 0;
    Plot_Fastener(stream, f.u, g.xL, g.yb, fastener, g.T, g.t2, g.tf, g.dt, thread);
    if (g.two) {
        Set_Fastener_Symbol_Mode(0);
        Plot_Fastener(stream, f.u, g.xL + g.p1, g.yb, fastener, g.T, g.t2, g.tf, g.dt, thread);
        Set_Fastener_Symbol_Mode(1);
    }
    if (g.kind == FASTENER_PIN && g.option > 0)
        _Pin_Section(stream, connection, g, f.u);
    _Close_Figure(stream);
    return 0;
}

/* ---- Weld connection ---- */

/* A slot or plug weld in plan view around (xm, ym). */
static void _Plug_Plan(FILE* stream, const WeldConnection* c, double xm, double ym, double u)
{
    const WeldRecord& w = c->weld;
    double ds = w.slot_d, e = (w.slot_l - ds) / 2, xl = xm - e, xr = xm + e;
    Print_to_Stream(stream, " 4 %d\n", 2);

    /* the plates, each with the end that goes on dashed */
    const double plates[2][4] = {{xl - 1.5 * ds, xr + ds, ym - ds, ym + ds},
                                 {xl - ds, xr + 1.5 * ds, ym - 0.75 * ds, ym + 0.75 * ds}};
    for (int i = 0; i < 2; i++) {
        const double* p = plates[i];
        _Rect_Plate(p[0], p[1], p[2], p[3], i == 0 ? PLATE_2 : PLATE_1, i == 0 ? OPEN_LEFT : OPEN_RIGHT);
        double x_end = i == 0 ? p[0] : p[1];
        Print_to_Stream(stream, " 38 %d %s %d\n", 2, "0.1 0.1", 0);
        Draw_Graphic_Line(x_end, p[2], x_end, p[3]);
        Print_to_Stream(stream, " 38 %d %s %d\n", 0, " ", 0);
    }
    _Label(xr + ds, ym, "1");

    /* the weld, and the open core of a slot weld */
    double ra = w.weld_type == WELD_SLOT ? w.a * std::sqrt(2.0) : ds / 2;
    double sizes[2] = {ds, ds - 2 * w.a * std::sqrt(2.0)};
    for (int i = 0; i < (w.weld_type == WELD_SLOT ? 2 : 1); i++) {
        double D = sizes[i];
        Set_Graphic_Fill_Pattern(i == 0 ? WELD_PATTERN : PLATE_PATTERN);
        Set_Plot_Palette_Colour(i == 0 ? WELD : PLATE_2);
        Fill_Graphic_Rectangle(xl, ym - D / 2, xr, ym + D / 2);
        Fill_Graphic_Sector(xl, ym, D, 90, 180);
        Fill_Graphic_Sector(xr, ym, D, 270, 180);
        Set_Plot_Palette_Colour(BLACK);
        Draw_Graphic_Line(xl, ym - D / 2, xr, ym - D / 2);
        Draw_Graphic_Line(xl, ym + D / 2, xr, ym + D / 2);
        Draw_Graphic_Arc(xl, ym, D, 90, 180);
        Draw_Graphic_Arc(xr, ym, D, 270, 180);
    }
    _Dimension(-0.6 * u, ym - ds / 2, -0.6 * u, ym + ds / 2, 2);
    double yd = ym + ds / 2 + 0.6 * u;
    _Dimension(xr + ds / 2, yd, xl - ds / 2, yd, 2);
    char text[64];
    std::snprintf(text, sizeof text, "a = %.1lf mm", w.a);
    Draw_Graphic_Text_Centered(xm, ym - ds / 2 + ra / 2, text);
    Print_to_Stream(stream, " 4 %d\n", 1);
}

int Plot_Weld_Connection_Figure(WeldConnection* connection, PrintStream* stream, double scale)
{
    if (connection == nullptr)
        return 1;
    int result = Check_Weld_Connection_Input(connection, nullptr, 0, 0);
    if (result != 0)
        return result;
    const WeldConnection* c = connection;
    const WeldRecord& w = c->weld;
    const double PI = 3.141592653589793;
    double t1 = c->plate1.t, t2 = c->plate2.t, tmax = std::fmax(t1, t2);
    double tf = w.weld_type == WELD_FILLET && c->has_filler_plate ? c->t_filler : 0.0;
    double phi = w.angle * PI / 180, cf = 1 / std::cos(phi / 2);
    if (c->side == 2) {
        phi = PI - phi;
        cf = 1 / std::cos(phi / 2);
    }
    double beta = PI - phi;

    bool plan = w.weld_type == WELD_SLOT || w.weld_type == WELD_PLUG;
    bool in_line = w.weld_type == WELD_BUTT && w.angle < 0.001;
    double W, H;
    if (plan) {
        W = 3 * w.slot_d + w.slot_l;
        H = 2 * w.slot_d;
    } else if (in_line) {
        W = 3 * tmax;
        H = tmax;
    } else {
        double K = w.weld_type == WELD_BUTT && w.full_penetration ? t2 : w.a;
        double L = w.weld_type == WELD_BUTT ? K : cf * K;
        if (w.weld_type == WELD_FILLET && c->side == 0 && phi + 0.001 < beta)
            L = w.a / std::cos(beta / 2);
        double K2 = tf <= std::sin(phi) * K * cf ? 0.0 : 2 * K;
        double D = K2 + std::fmax(1.2 * L, 1.5 * t1);
        W = 2 * std::fmax(D * std::fabs(std::cos(phi) / std::sin(phi)), D) + t2 / std::sin(phi);
        H = tf + t1 + D;
    }
    _Frame f = _Scale(scale, W, H, 20.6);
    _Open_Figure(stream, f, scale, W, H, 0.4);

    if (plan) {
        _Plug_Plan(stream, c, W / 2, H / 2, f.u);
    } else {
        /* an in-line butt joint shows the thicker plate first */
        bool swap = in_line && t2 > t1;
        double first = swap ? t2 : t1, second = swap ? t1 : t2;
        int n1 = swap ? 2 : 1, n2 = swap ? 1 : 2;
        int flag = c->side > 0 && !(c->options & WELD_OPTION_ECCENTRICITY);
        Print_to_Stream(stream, " 4 %d\n", 2);
        Plot_Welded_Plates(stream, f.u, W / 2, H - first, &w, c->side, tf, first, second, n1, n2, -0.6 * f.u,
                           -0.6 * f.u, W + 0.6 * f.u);
        Plot_Weld_Seam(stream, f.u, W / 2, H - first, &w, c->side, tf, second, flag);
        Print_to_Stream(stream, " 4 %d\n", 1);
    }
    _Close_Figure(stream);
    return 0;
}
