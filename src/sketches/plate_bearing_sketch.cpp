#include "sketches/plate_bearing_sketch.h"

#include <cmath>
#include <cstring>

#include "fasteners/fastconn.h"
#include "itools/iprlplot.h"
#include "sketches/plotbolt.h"
#include "sketches/plotfast.h"
#include "sketches/plotprim.h"
#include "stahl_ec3/drawhelp.h"

/* The drawn bolt pattern: spacings with their stand-ins, the drawn counts
   and the plate width across the force. */
struct BearingPattern {
    double d, t, ts, p1, e2, p2, span, W2, hole_r;
    // The drawn counts can exceed n_s1 and n_s2 by a neighbour bolt that only serves to show a
    // spacing.
    int N1, N2;
};

static BearingPattern _Pattern(const PlateBearingRecord* used)
{
    BearingPattern b;
    const FastenerRecord& f = used->fastener;
    b.d = f.d;
    b.t = used->plate.t;
    // A zero here collapses the layer between ya and yb in _View_1, so one layout serves with and
    // without the second outer plate.
    b.ts = used->m > 1 ? b.t : 0.0;
    b.p1 = Distance_Given(used->p1) ? used->p1 : 5 * b.d;
    b.e2 = Distance_Given(used->e2) ? used->e2 : 3 * b.d;
    b.p2 = Distance_Given(used->p2) ? used->p2 : 3 * b.d;
    b.N1 = used->n_s1 >= 2 ? used->n_s1 : (Distance_Given(used->p1) ? 2 : 1);
    if (used->n_s2 >= 2) {
        b.N2 = used->n_s2;
        b.span = (b.N2 - 1) * b.p2;
    } else if (Distance_Given(used->p2)) {
        b.N2 = 2;
        b.span = b.p2;
    } else {
        b.N2 = 1;
        b.span = 0.0;
    }
    if (Plate_Bearing_Angle_In_Use(used))
        b.W2 = used->leg == 1 ? used->angle.h : used->angle.b_fo;
    else
        b.W2 = 2 * b.e2 + b.span;
    b.hole_r = b.d / 2 + f.clearance;
    return b;
}

void Plate_Bearing_Sketch_Extent(PlateBearingRecord* stored, double* width_1, double* width_2, double* height_1,
                                 double* height_2)
{
    if (stored == nullptr)
        return;
    PlateBearingRecord used;            /* drawn as the edition computes it */
    Plate_Bearing_Drawn(stored, &used);
    const FastenerRecord& f = used.fastener;
    double d = f.d, t = used.plate.t;
    double p1 = Distance_Given(used.p1) ? used.p1 : 5 * d;
    double P1;
    // The view shows e1 plus one pitch per drawn bolt: half a pitch lies before the plate end and
    // half a pitch after the last bolt. For e1 = 40, p1 = 70 and two bolts the width is 40 + 140 =
    // 180.
    if (used.n_s1 > 1)
        P1 = used.n_s1 * p1;
    else
        P1 = Distance_Given(used.p1) ? 2 * used.p1 : 5 * d;
    double w = used.e1 + P1;
    double h = 0.5 * f.head_k + 2 * t + used.t_p + f.head_k + 2 * f.washer_t + 0.15 * d + f.nut_m;
    // Second outer plate, the layer that _Pattern holds as ts.
    if (used.m >= 2)
        h += t;
    double h2;
    if (Plate_Bearing_Angle_In_Use(&used)) {
        // Same result as W2 in _Pattern; a change to one needs the other.
        h2 = used.leg == 1 ? used.angle.h : used.angle.b_fo;
    } else {
        double p2 = Distance_Given(used.p2) ? used.p2 : 3 * d;
        double e2 = Distance_Given(used.e2) ? used.e2 : 3 * d;
        if (used.n_s2 > 1)
            h2 = (used.n_s2 - 1) * p2;
        else
            h2 = Distance_Given(used.p2) ? used.p2 : 0.0;
        h2 += 2 * e2;
    }
    if (width_1)
        *width_1 = w;
    if (width_2)
        *width_2 = w;
    if (height_1)
        *height_1 = h;
    if (height_2)
        *height_2 = h2;
}

/* One piece of a layer between holes, filled in a style, with its edge lines. */
struct Piece {
    double x1, x2;
    int hole_left, hole_right;  /* the piece ends at a hole on that side */
};

// Cuts the strip from start to end at n holes and returns n + 1 pieces, so out needs room for n +
// 1. With start 0, end 180, xb 75, step 70, two holes and hole_r 11 the pieces are 0 to 64, 86 to
// 134 and 156 to 180. Overlapping holes give a piece with x2 <= x1, which the callers skip.
static int _Pieces(double start, double end, double xb, double step, int n, double hole_r, Piece* out)
{
    int k = 0;
    double x = start;
    for (int i = 0; i < n; i++) {
        double c = xb + i * step;
        out[k].x1 = x;
        out[k].x2 = c - hole_r;
        out[k].hole_left = i > 0;
        out[k].hole_right = 1;
        k++;
        x = c + hole_r;
    }
    out[k].x1 = x;
    out[k].x2 = end;
    out[k].hole_left = n > 0;
    out[k].hole_right = 0;
    return k + 1;
}

/* Fills a layer between y1 and y2 piece by piece; edges along the faces
   asked for, at the hole sides and, when given, at the plate end. */
static void _Layer(const Piece* pieces, int n, double y1, double y2, int colour, int pattern, int face1, int face2,
                   int end_edge)
{
    for (int i = 0; i < n; i++) {
        const Piece& p = pieces[i];
        if (p.x2 - p.x1 <= 0.0)
            continue;
        // A layer of no height gets no fill but still its face lines, which _View_1 relies on for
        // the packing of the second side.
        if (y2 > y1)
            Plot_Rect(p.x1, y1, p.x2, y2, colour, pattern, -1, PLOT_BLACK);
        if (face1)
            Plot_Palette_Line(p.x1, y1, p.x2, y1, PLOT_BLACK, 1);
        if (face2)
            Plot_Palette_Line(p.x1, y2, p.x2, y2, PLOT_BLACK, 1);
        if (p.hole_left)
            Plot_Palette_Line(p.x1, y1, p.x1, y2, PLOT_BLACK, 1);
        if (p.hole_right)
            Plot_Palette_Line(p.x2, y1, p.x2, y2, PLOT_BLACK, 1);
        if (i == 0 && end_edge)
            Plot_Palette_Line(p.x1, y1, p.x1, y2, PLOT_BLACK, 1);
    }
}

static void _View_1(const PlateBearingRecord* used, PrintStream* s, double u, double x_ref, double y_ref, double gap_x,
                    double gap_y, double w1, double H)
{
    const FastenerRecord* f = &used->fastener;
    BearingPattern b = _Pattern(used);
    // x_ref is the middle of this view, unlike in _View_2.
    double xl = x_ref - w1 / 2;
    double xb = xl + used->e1 + b.p1 / 2;
    // Layer faces in stacking order after head and washer: outer plate, plate in bearing, packing,
    // outer plate. With head_k 13, washer_t 3, t 10, t_p 0 and m = 2 they lie at 16, 26, 36, 36
    // and 46 from y_ref.
    double ya = y_ref + f->head_k + f->washer_t, yb = ya + b.ts, yc = yb + b.t, yd = yc + used->t_p, ye = yd + b.t;
    int end = Distance_Given(used->e1);
    double plate_end = end ? xb - used->e1 : xl;

    Piece pieces[64];
    // 60 holes give 61 pieces, which fit the arrays of 64; a higher cap needs larger arrays.
    int N1 = b.N1 > 60 ? 60 : b.N1;
    int n = _Pieces(plate_end, xl + w1, xb, b.p1, N1, b.hole_r, pieces);
    /* the pack, with the plate in bearing's edges */
    for (int i = 0; i < n; i++) {
        const Piece& p = pieces[i];
        if (p.x2 - p.x1 <= 0.0)
            continue;
        // The pack is painted through to ye in one style; the outer plate and the packing are
        // painted over it below, so this loop has to come first.
        Plot_Rect(p.x1, yb, p.x2, ye, PLOT_BLUE, FILL_PATTERN_D, -1, PLOT_BLACK);
        Plot_Palette_Line(p.x1, yb, p.x2, yb, PLOT_BLACK, 1);
        if (p.hole_left)
            Plot_Palette_Line(p.x1, yb, p.x1, yc, PLOT_BLACK, 1);
        if (p.hole_right)
            Plot_Palette_Line(p.x2, yb, p.x2, yc, PLOT_BLACK, 1);
        if (i == 0 && end)
            Plot_Palette_Line(p.x1, yb, p.x1, yc, PLOT_BLACK, 1);
    }
    Piece outer[64];
    int no = _Pieces(xl, xl + w1, xb, b.p1, N1, b.hole_r, outer);
    for (int j = 0; j < used->m; j++) {
        double y1 = j == 0 ? yd : ya, y2 = j == 0 ? ye : yb;
        _Layer(outer, no, y1, y2, PLOT_LIGHT_BLUE, 43, 1, 1, 0);
        if (used->t_p > 0.1) {
            // For j = 1 both faces are yb, so _Layer fills nothing and just draws the line there.
            double f1 = j == 0 ? yc : yb, f2 = j == 0 ? yd : yb;
            _Layer(pieces, n, f1, f2, PLOT_BROWN, 26, 1, 0, end);
        }
    }

    Plot_Fastener(s, u, xb, yc, f, b.ts + b.t, b.t, used->t_p, 0, 8);
    if (N1 > 1 && Distance_Given(used->p1)) {
        if (N1 != used->n_s1)
            Set_Fastener_Symbol_Mode(0);
        for (int i = 1; i < N1; i++)
            Plot_Fastener(s, u, xb + i * b.p1, yc, f, b.ts + b.t, b.t, used->t_p, 0, 8);
        Set_Fastener_Symbol_Mode(1);
    }

    Set_Plot_Palette_Colour(PLOT_BLACK);
    double yD = y_ref + H + gap_y * u;
    if (end)
        Draw_Graphic_Dimension(xb, yD, xb - used->e1, yD, 0.1, 2);
    if (N1 > 1 && Distance_Given(used->p1))
        for (int i = 0; i < N1 - 1; i++) {
            double x = xb + i * b.p1;
            Draw_Graphic_Dimension(x + b.p1, yD, x, yD, 0.1, 0);
        }
    double xD = xl + w1 + gap_x * u;
    Draw_Graphic_Dimension(xD, yb, xD, yc, 0.1, -2);
    if (used->t_p > 0.1)
        Draw_Graphic_Dimension(xD, yc, xD, yd, 0.1, 2);
}

static void _View_2(const PlateBearingRecord* used, double u, double x_ref, double y_ref, double gap_x, double gap_y,
                    double w2, double H)
{
    const FastenerRecord* f = &used->fastener;
    BearingPattern b = _Pattern(used);
    // x_ref is the right edge here and the bolts are counted back from it. With p1 = 70, two bolts
    // and e1 = 40 the first bolt is at x_ref - 105 and the plate end at x_ref - 145, which leaves
    // 35 of the 180 wide view for the plate behind.
    double xf = x_ref - b.p1 / 2 - (b.N1 - 1) * b.p1;
    double yf = y_ref + b.e2;
    double ytop = y_ref + b.W2;
    if (!Distance_Given(used->e1)) {
        Plot_Rect(x_ref - w2, y_ref, x_ref, ytop, PLOT_BLUE, FILL_PATTERN_D, -1, PLOT_BLACK);
        Plot_Palette_Line(x_ref - w2, y_ref, x_ref, y_ref, PLOT_BLACK, 1);
        Plot_Palette_Line(x_ref - w2, ytop, x_ref, ytop, PLOT_BLACK, 1);
    } else {
        double xe = xf - used->e1;
        Plot_Rect(x_ref - w2, y_ref, xe, ytop, PLOT_LIGHT_BLUE, 43, -1, PLOT_BLACK);
        Plot_Palette_Line(x_ref - w2, y_ref, xe, y_ref, PLOT_BLACK, 1);
        Plot_Palette_Line(x_ref - w2, ytop, xe, ytop, PLOT_BLACK, 1);
        Plot_Rect(xe, y_ref, x_ref, ytop, PLOT_BLUE, FILL_PATTERN_D, -1, PLOT_BLACK);
        Plot_Palette_Line(xe, y_ref, x_ref, y_ref, PLOT_BLACK, 1);
        Plot_Palette_Line(xe, ytop, x_ref, ytop, PLOT_BLACK, 1);
        Plot_Palette_Line(xe, y_ref, xe, ytop, PLOT_BLACK, 1);
        if (Plate_Bearing_Angle_In_Use(used)) {
            // The line marks the thickness of the other leg: t_fo when the drawn width is h, t_w
            // when it is b_fo.
            double to = used->leg == 1 ? used->angle.t_fo : used->angle.t_w;
            Plot_Palette_Line(xe, ytop - to, x_ref, ytop - to, PLOT_BLACK, 1);
        }
    }

    int countersunk = f->countersunk && f->t_ks > 0.1;
    for (int i = 0; i < b.N1; i++)
        for (int j = 0; j < b.N2; j++) {
            double x = xf + i * b.p1, y = yf + j * b.p2;
            int pen = (j < used->n_s2 && (i == 0 || i < used->n_s1)) ? 2 : 1;
            if (countersunk)
                Plot_Bolt_Top_View(x, y, 0, f->d / 2, f->s / 2, PLOT_GREEN, 59, PLOT_SLATE, pen);
            else
                Plot_Bolt_Top_View(x, y, f->d / 2, f->e / 2, f->washers == 2 ? floor(f->washer_d / 2) : 0.0,
                                   PLOT_GREEN, 59, PLOT_BROWN, pen);
        }

    Set_Plot_Palette_Colour(PLOT_BLACK);
    double yD = y_ref + H + gap_y * u;
    if (Distance_Given(used->e1))
        Draw_Graphic_Dimension(xf, yD, xf - used->e1, yD, 0.1, 2);
    if (b.N1 > 1 && Distance_Given(used->p1))
        for (int i = 0; i < b.N1 - 1; i++) {
            double x = xf + i * b.p1;
            Draw_Graphic_Dimension(x + b.p1, yD, x, yD, 0.1, 0);
        }
    double xD = x_ref + gap_x * u;
    if (Distance_Given(used->e2))
        Draw_Graphic_Dimension(xD, y_ref, xD, y_ref + b.e2, 0.1, -2);
    if (Distance_Given(used->p2))
        for (int j = 0; j < b.N2 - 1; j++)
            Draw_Graphic_Dimension(xD, yf + j * b.p2, xD, yf + (j + 1) * b.p2, 0.1, 0);
    double ylast = yf + (b.N2 - 1) * b.p2;
    if (!Plate_Bearing_Angle_In_Use(used)) {
        if (Distance_Given(used->e2))
            Draw_Graphic_Dimension(xD, ylast, xD, ylast + b.e2, 0.1, 2);
    } else {
        // For an angle the whole leg width is dimensioned instead of the second e2, at twice the
        // gap so that it clears the chain of e2 and p2.
        Draw_Graphic_Dimension(x_ref + 2 * gap_x * u, y_ref, x_ref + 2 * gap_x * u, ytop, 0.1, 2);
    }

    Set_Plot_Palette_Colour(PLOT_RED);
    Plot_Pen_Record(3);
    double La = fmax(0.8 * used->e1, 0.6 * u);
    // The arrow carries the share of one bolt: two by two bolts give "Fb/4".
    int count = used->n_s1 * used->n_s2;
    char label[24];
    if (count < 2)
        snprintf(label, sizeof label, "Fb");
    else
        snprintf(label, sizeof label, "Fb/%d", count);
    /* the label beside the arrow's tip, clear of the plate's edge, its
       middle on the arrow's line: centred, 0.22 high, about 0.18 per
       character */
    double x_free = xf - La;
    if (Distance_Given(used->e1))
        x_free = fmin(x_free, xf - used->e1);
    const double x_label = x_free - (0.12 + 0.09 * (double)strlen(label)) * u;
    for (int j = 0; j < used->n_s2; j++) {
        double y = yf + j * b.p2;
        Draw_Graphic_Force_Arrow_X(xf - La, y, -La, "");
        // The zero-length arrow just carries the text, which lets the label sit apart from the
        // arrow drawn before it.
        Draw_Graphic_Force_Arrow_X(x_label, y + 0.11 * u, 0, label);
    }
}

void Plate_Bearing_Print_Sketch(PlateBearingRecord* stored, PrintStream* s, double u, double x_ref, double y_ref,
                                double gap_x, double gap_y, int view)
{
    if (stored == nullptr)
        return;
    PlateBearingRecord used;            /* drawn as the edition computes it */
    Plate_Bearing_Drawn(stored, &used);
    Init_Plot_Palette();
    double w1, w2, h1, h2;
    // Takes the stored record because it makes its own working copy; passing used would run
    // Plate_Bearing_Drawn twice.
    Plate_Bearing_Sketch_Extent(stored, &w1, &w2, &h1, &h2);
    // The larger height goes to both views, so their dimension lines along the force lie equally
    // far from y_ref.
    double H = fmax(h1, h2);
    if (view == 1 && w1 > 0.1)
        _View_1(&used, s, u, x_ref, y_ref, gap_x, gap_y, w1, H);
    else if (view == 2 && w2 > 0.1)
        _View_2(&used, u, x_ref, y_ref, gap_x, gap_y, w2, H);
}
