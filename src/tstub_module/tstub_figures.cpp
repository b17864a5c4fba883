/* Print-list figures of the two T-stubs of the stand-alone component: the
   T-stub in tension as a section across the flange and a plan of it, both at
   one scale, and the T-stub in compression as a section through the plate.
   Model units are mm; the heights of web stub, welds and fillets are drawn
   from the flange thickness, m and the bolt set so that the picture stays
   readable. */
#include "tstub_module/tstub_module.h"

#include "itools/iprlplot.h"
#include "itools/tolm.h"
#include "material/ctools.h"
#include "platform/diduvudoder.h"
#include "sketches/plotfast.h"
#include "stahl_ec3/drawhelp.h"

#include <cmath>

// Draws the T-stub figures into a print stream through one shared drawing context.
// Plot_TStub_Figure checks the record, lets _Tension_Drawing derive a TStubDrawing, turns the
// extents into a scale factor and then paints either the section or the plan between _Begin and
// _End. Plot_Base_Plate_Figure takes the same route with a few lengths of its own. Pens and line
// styles go to the static OUT, which holds a stream just between _Begin and _End, so drawing
// outside that pair is not possible. Margins and dimension offsets are multiples of u, the model
// length of one paper unit.
enum {
    PAL_BLACK = 0, PAL_GREY = 2, PAL_LIGHT_RED = 3, PAL_LIGHT_BLUE = 5, PAL_BLUE = 6, PAL_GREEN = 10,
    PAL_OLIVE = 14
};
enum { FILL = 59, CONTACT_FILL = 26 };
enum { STYLE_SOLID = 0, STYLE_DASHED = 2, STYLE_DASH_DOT = 4 };

// Set by _Begin and cleared by _End. _Pen, _Style and the fastener plots are given this stream,
// while lines, areas and texts take no stream argument.
static PrintStream* OUT = nullptr;

static void _Pen(int pen)
{
    Print_to_Stream(OUT, " 4 %d\n", pen);
}

static void _Style(int style)
{
    // A solid line has no dash lengths, so its pattern field is a blank and the record keeps one
    // layout for the three styles.
    const char* pattern = style == STYLE_DASHED ? "0.1 0.1" : (style == STYLE_DASH_DOT ? "0.28 0.05 0.04 0.05" : " ");
    Print_to_Stream(OUT, " 38 %d %s %d\n", style, pattern, 0);
}

static void _Colour(int palette)
{
    Set_Plot_Palette_Colour(palette);
}

/* A filled polygon of the palette entry, outlined closed in black when asked. */
static void _Area(int n, const double* x, const double* y, int palette, int outline, int pattern = FILL)
{
    // Pattern and colour are set on each call, so the pattern of an earlier area does not carry
    // over. Without an outline the fill colour stays current, which is why callers select
    // PAL_BLACK again before they draw lines.
    Set_Graphic_Fill_Pattern(pattern);
    _Colour(palette);
    Fill_Graphic_Polygon(n, x, y);
    if (outline) {
        _Colour(PAL_BLACK);
        Draw_Graphic_Polyline(n, x, y);
    }
}

static void _Box(double x1, double y1, double x2, double y2, int palette, int outline)
{
    const double x[4] = { x1, x2, x2, x1 };
    const double y[4] = { y1, y1, y2, y2 };
    _Area(4, x, y, palette, outline);
}

static void _Line(double x1, double y1, double x2, double y2)
{
    Draw_Graphic_Line(x1, y1, x2, y2);
}

static void _Dimension(double x1, double y1, double x2, double y2, int side = 2)
{
    Draw_Graphic_Dimension(x1, y1, x2, y2, 0.1, side);
}

/* Opens the block of one view: window from -u to W + u across and from
   -bottom·u to H + 0.4u upwards. */
static void _Begin(PrintStream* s, double W, double H, double bottom, double factor)
{
    // OUT has to be set before _Pen and _Style below write their records.
    OUT = s;
    // At 1:10 the factor is 0.1 / 10 = 0.01 and u = 100 mm, which is 1 cm on paper. An offset of
    // 0.6 * u is therefore 6 mm on paper whatever the scale.
    const double u = 1.0 / factor;
    Init_Plot_Palette();
    Begin_Graphic(s, -u, H + 0.4 * u, W + u, -bottom * u, factor, factor, 0.0, nullptr);
    Set_Graphic_Colour_Mode(1);
    // The counterpart is Restore_Graphic_State in _End, so a _Begin needs exactly one _End.
    Save_Graphic_State();
    Print_to_Stream(s, " 8 %d\n", 6);
    Print_to_Stream(s, " 7 %d\n", 9);
    _Pen(1);
    _Style(STYLE_SOLID);
    Set_Dimension_End_Flags(8);
    Set_Graphic_Colour_Mode(1);
}

static void _Title(double x, double y, double scale)
{
    _Colour(PAL_GREEN);
    Draw_Graphic_Text(x, y, 0, 3, "Maßstab 1:%.1lf", scale);
    _Colour(PAL_BLACK);
}

static void _End(PrintStream* s)
{
    Restore_Graphic_State();
    Print_to_Stream(s, " -1\n");
    PRL_setYPositionCM(s, 1, -0.5);
    OUT = nullptr;
}

/* Rolled-section root fillet at an inside corner: the web face is the
   vertical line through (x, y), the flange side the horizontal one;
   orientation 1 has the web to the right of the corner. */
static void Plot_Root_Fillet(int orientation, int palette, int pattern, double x, double y, double r)
{
    // The arc centre lies r below the flange face and r away from the web face, so the arc is
    // tangent to both. For x = 100, y = 50, r = 6 and orientation 1 the centre is (94, 44), and
    // the arc runs from (100, 44) on the web to (94, 50) on the flange.
    const double cx = orientation == 1 ? x - r : x + r, cy = y - r;
    double px[10], py[10];
    px[0] = x;
    py[0] = y;
    // Nine points at 11.25 degrees span 8 * 11.25 = 90 degrees; with the corner in entry 0 they
    // fill the ten entries. The other orientation counts down from 180 degrees and so mirrors the
    // arc.
    for (int i = 0; i < 9; i++) {
        double angle = (orientation == 1 ? i * 11.25 : 180.0 - i * 11.25) * M_PI / 180.0;
        px[i + 1] = cx + r * cos(angle);
        py[i + 1] = cy + r * sin(angle);
    }
    Set_Graphic_Fill_Pattern(pattern);
    _Colour(palette);
    Fill_Graphic_Polygon(10, px, py);
    _Colour(PAL_BLACK);
    // Just the eight arc segments get a black line. The two straight legs lie against web and
    // flange, where a line would seem to cut the steel into separate parts.
    for (int i = 1; i < 9; i++)
        _Line(px[i], py[i], px[i + 1], py[i + 1]);
}

/* A transverse plate across the flange in plan, in two halves from the plate
   edges towards the centre: type 0 a column stiffener, 1 the beam tension
   flange below the rows of an end plate, 2 the beam tension flange above the
   row of an extension. */
static void Plot_Cross_Plate_Plan(int type, double x_c, double y_0, double L, double H, double a, double b,
                                  double r)
{
    const double x_l = x_c - L / 2, x_r = x_c + L / 2, reach_s = a + b;
    // y_s is the line at which the bolt distance ends, y_t the far side of the plate, y_in its
    // near face and y_toe the toe line. With y_0 = 0, H = 100 and r = 6, type 0 gives y_s = 94,
    // y_t = 100, y_in = 98.8 and y_toe = 92.8. Type 1 sits at the lower end and does not use H:
    // 12, 0, 7.2 and 13.2.
    const double y_s = type == 0 ? y_0 + H - r : (type == 1 ? y_0 + 2 * r : y_0 + H - 2 * r);
    const double y_t = type == 1 ? y_0 : y_0 + H;
    const double y_toe = type == 1 ? y_s + 0.2 * r : y_s - 0.2 * r;
    const double y_in = type == 1 ? y_s - 0.8 * r : y_s + 0.8 * r;
    const double toe_l = type == 2 ? x_l + reach_s : x_l + reach_s - 0.2 * r;
    const double toe_r = type == 2 ? x_r - reach_s : x_r - reach_s + 0.2 * r;
    // Types 0 and 1 run on by 0.8 * r past a + b. Type 2 stops at a + b; its caller passes half
    // the plate width and 0, so the two halves meet in the centre.
    const double reach = type == 2 ? reach_s : reach_s + 0.8 * r;

    _Pen(1);
    _Style(STYLE_DASHED);
    _Line(x_l, y_s, x_l + reach_s, y_s);
    _Line(x_r, y_s, x_r - reach_s, y_s);
    _Style(STYLE_SOLID);
    _Line(x_l, y_toe, toe_l, y_toe);
    _Line(x_r, y_toe, toe_r, y_toe);
    if (type != 2) {
        _Line(toe_l, y_toe, x_l + reach_s + 0.8 * r, y_in);
        _Line(toe_r, y_toe, x_r - reach_s - 0.8 * r, y_in);
    }
    _Pen(2);
    Set_Graphic_Fill_Pattern(FILL);
    _Colour(type == 0 ? PAL_LIGHT_RED : PAL_LIGHT_BLUE);
    Fill_Graphic_Rectangle(x_l, y_t, x_l + reach, y_in);
    Fill_Graphic_Rectangle(x_r, y_t, x_r - reach, y_in);
    _Colour(PAL_BLACK);
    for (int side = 0; side < 2; side++) {
        const double edge = side == 0 ? x_l : x_r, end = side == 0 ? x_l + reach : x_r - reach;
        _Line(edge, y_in, end, y_in);
        _Line(edge, y_in, edge, y_t);
        // A stiffener alone gets a line at its inner end; the other types stay open towards the
        // centre.
        if (type == 0)
            _Line(end, y_in, end, y_t);
    }
    _Pen(1);
}

static void Plot_Backing_Plate_Plan(double x, double y, double right, double left, double lower, double upper)
{
    _Pen(2);
    _Box(x - left, y - lower, x + right, y + upper, PAL_OLIVE, 1);
    _Pen(1);
}

static void Plot_Backing_Plate_Section(double x, double y, double d0, double t, double left, double right,
                                       double dimension_x)
{
    // A thickness of 0 stands for no backing plate, so the caller need not test for it; the
    // dimension is dropped as well.
    if (t <= 0.001)
        return;
    _Pen(2);
    // Two pieces leave the hole width d0 open around the bolt axis x.
    _Box(x + d0 / 2, y, x + right, y + t, PAL_OLIVE, 1);
    _Box(x - left, y, x - d0 / 2, y + t, PAL_OLIVE, 1);
    _Dimension(dimension_x, y, dimension_x, y + t, -2);
    _Pen(1);
}

/* ---- T-stub in tension ---- */

/* The drawing quantities of one T-stub, shared by both views. */
struct TStubDrawing {
    // n is 2 or 4, rows lies within 1 to TSTUB_MAX_ROWS and L_stub is 0 or 1, so the views need
    // not normalise them again.
    int n, kind, rows, L_stub, next_to;
    // E and M are the edge and web distance that apply to the element kind. w_ equals w where
    // inner bolts widen the section and is 0 for two bolts or an extension. e1_, X0 and X1 are end
    // distances with a fallback where none is given.
    double d0, h, H_b, t, y_f, t_f, r, r_e, E, M, w, w_, T, e1_, X0, X1;
    // W1 by H1 is the extent of the section, W0 by H0 that of the plan.
    double W1, H1, W0, H0;
};

static void _Tension_Drawing(const TStub* ts, TStubDrawing* g)
{
    g->n = ts->bolts_per_row == 4 ? 4 : 2;
    g->kind = ts->element_kind;
    g->rows = ts->rows < 1 ? 1 : (ts->rows > TSTUB_MAX_ROWS ? TSTUB_MAX_ROWS : ts->rows);
    g->L_stub = Is_L_Stub_Flange(ts);
    g->next_to = ts->next_to_stiffener;
    const FastenerRecord* b = &ts->bolts;
    // The clearance on one side of the shank: d = 20 and a = 1 give the hole width d0 = 22 and its
    // half h = 11. An oversized hole takes bore_extra if that exceeds 0.001, else the normal
    // clearance.
    const double a = b->bore_type == HOLE_OVERSIZED && b->bore_extra > 0.001 ? b->bore_extra : b->clearance;
    g->d0 = b->d + 2 * a;
    g->h = b->d / 2 + a;
    g->H_b = 3 * (b->washer_t + b->head_k);
    // Backing plates are drawn for a column flange with two bolts per row. Otherwise t is 0, the
    // flange underside y_f drops to H_b and the plate steps draw nothing.
    g->t = g->n == 2 && ts->backing_plates && g->kind == TSTUB_COLUMN_FLANGE ? ts->t_bp : 0;
    g->y_f = g->H_b + 3 * g->t;
    g->t_f = ts->flange.t;
    // The limit m / 6 keeps the fillets small beside the web distance. With t_f = 15 and m = 36, r
    // = min(10, 6) = 6 and r_e = min(5, 6) = 5.
    g->r = fmin(2 * g->t_f / 3, ts->m / 6);
    g->r_e = fmin(g->t_f / 3, ts->m / 6);
    g->E = g->kind == TSTUB_EXTENSION ? ts->e1 : ts->e;
    g->M = g->kind == TSTUB_EXTENSION ? ts->m1 : ts->m;
    g->w = g->n == 4 ? ts->w2 : 0;
    g->w_ = g->n == 4 && g->kind != TSTUB_EXTENSION ? g->w : 0;
    const double t_s = ts->second_plate.t;
    // Without a usable plate thickness the web is drawn 2 * (t_f - r) wide, 18 for t_f = 15 and r
    // = 6, and T_e = 30 goes into the window width. Four bolts per row use the real thickness if
    // it exceeds 0.1: second_plate.t for an extension, t_w otherwise.
    double T = 2 * (g->t_f - g->r), T_e = 2 * g->t_f;
    if (g->n == 4 && g->kind != TSTUB_EXTENSION && ts->t_w > 0.1) {
        T = ts->t_w;
        T_e = ts->t_w + 2 * g->r_e;
    } else if (g->n == 4 && g->kind == TSTUB_EXTENSION && t_s > 0.1) {
        T = t_s;
        T_e = t_s + 2 * g->r_e;
    }
    g->T = T;
    g->X1 = g->next_to ? ts->m2 : 2 * g->d0;
    if (g->kind == TSTUB_COLUMN_FLANGE)
        g->e1_ = ts->e1 < 0.01 ? 2 * g->d0 : ts->e1;
    else
        g->e1_ = Distance_Given(ts->e1) ? ts->e1 : g->X1;
    g->X0 = g->next_to ? ts->m2 : g->e1_;
    const double p_rows = (g->rows - 1) * ts->p;
    if (g->kind == TSTUB_EXTENSION) {
        g->W1 = 2 * (ts->e1 + ts->m1) + T_e;
        g->H1 = g->t_f + g->H_b;
        g->W0 = ts->flange.l;
        g->H0 = ts->e1 + ts->m1 + 2 * g->r_e;
    } else {
        g->W1 = 2 * (ts->e + ts->m + g->w_) + T_e;
        g->H1 = g->t_f + g->H_b + (g->kind == TSTUB_COLUMN_FLANGE ? 3 * g->t : 0);
        g->W0 = g->W1;
        g->H0 = g->kind == TSTUB_COLUMN_FLANGE ? p_rows + g->e1_ + g->X0 + g->r_e
                                               : p_rows + g->e1_ + g->X1 + 2 * g->r_e;
    }
    // With given effective lengths there is no plan, so its extents are zeroed and the maximum
    // taken in Plot_TStub_Figure depends on the section alone.
    if (ts->lengths_given)
        g->W0 = g->H0 = 0;
}

static void _Plot_Tension_Section(const TStub* ts, const TStubDrawing* g, double u)
{
    // The distance M ends 0.8 * r before the web face, so each side adds 0.8 * r. With E = 30, M =
    // 36, r = 6, T = 18 and w_ = 0 the flange is 2 * 70.8 + 18 = 159.6 wide; in the window W1 =
    // 162 it starts at x_L = 1.2.
    const double W_F = 2 * (g->E + g->M + g->w_ + 0.8 * g->r) + g->T;
    const double x_L = (g->W1 - W_F) / 2, x_R = x_L + W_F;
    const double h = g->h, r = g->r, y_f = g->y_f, y_top = y_f + g->t_f;
    const int inner = g->n == 4 && g->kind != TSTUB_EXTENSION && g->w > 0;
    const double x_1 = x_L + g->E, x_2 = x_1 + g->w;
    // x_i is the bolt next to the web on the left and x_j its mirror image, since x_L + x_R - x
    // reflects x about the middle.
    const double x_i = inner ? x_2 : x_1, x_j = x_L + x_R - x_i;
    const double x_wl = x_L + g->E + g->w_ + g->M + 0.8 * r, x_wr = x_wl + g->T;
    const double x_ml = x_wl - 0.8 * r, x_mr = x_wr + 0.8 * r;
    const int L = g->L_stub;
    // An L-stub has no right half, so its flange ends at the right web face instead of at the next
    // hole.
    const double mid_end = L ? x_wr : x_j - h;

    _Pen(2);
    _Box(x_L, y_f, x_1 - h, y_top, PAL_BLUE, 1);
    if (!L)
        _Box(x_R - g->E + h, y_f, x_R, y_top, PAL_BLUE, 1);
    if (inner) {
        _Box(x_1 + h, y_f, x_2 - h, y_top, PAL_BLUE, 1);
        if (!L)
            _Box(x_L + x_R - x_2 + h, y_f, x_L + x_R - x_1 - h, y_top, PAL_BLUE, 1);
    }
    // Flange middle and web are filled without outline, and the contour follows piece by piece
    // below. Outlined boxes would put a line across the joint of web and flange.
    _Box(x_i + h, y_f, mid_end, y_top, PAL_BLUE, 0);
    _Box(x_wl, 0, x_wr, y_f, g->kind == TSTUB_COLUMN_FLANGE ? PAL_BLUE : PAL_LIGHT_BLUE, 0);
    if (g->kind == TSTUB_COLUMN_FLANGE) {
        Plot_Root_Fillet(1, PAL_BLUE, FILL, x_wl, y_f, r);
        if (!L)
            Plot_Root_Fillet(0, PAL_BLUE, FILL, x_wr, y_f, r);
    } else {
        const double lx[3] = { x_wl, x_wl - r, x_wl }, ly[3] = { y_f - r, y_f, y_f };
        _Area(3, lx, ly, PAL_BLUE, 1);
        if (!L) {
            const double rx[3] = { x_wr, x_wr + r, x_wr };
            _Area(3, rx, ly, PAL_BLUE, 1);
        }
    }
    _Colour(PAL_BLACK);
    _Line(x_i + h, y_top, mid_end, y_top);
    _Line(x_i + h, y_f, x_i + h, y_top);
    _Line(x_i + h, y_f, x_wl - r, y_f);
    _Line(x_wl, y_f - r, x_wl, 0);
    _Line(mid_end, y_f, mid_end, y_top);
    if (!L)
        _Line(x_j - h, y_f, x_wr + r, y_f);
    _Line(x_wr, y_f - r, x_wr, 0);
    if (g->kind != TSTUB_COLUMN_FLANGE) {
        _Line(x_wl - r, 0, L ? x_wr : x_wr + r, 0);
        _Line(x_wl, y_f, x_wl, y_f - r);
        _Line(x_wr, y_f, x_wr, y_f - r);
    }

    _Style(STYLE_DASHED);
    _Pen(1);
    // The dashed lines mark where M ends, 0.8 * r in front of the web face; the dimension of M
    // below is taken to the same x_ml.
    _Line(x_wl - r, y_f, x_ml, y_f);
    _Line(x_ml, y_f, x_ml, 0);
    if (!L) {
        _Line(x_wr + r, y_f, x_mr, y_f);
        _Line(x_mr, y_f, x_mr, 0);
    }

    _Pen(2);
    _Style(STYLE_SOLID);
    _Dimension(-0.6 * u, y_f, -0.6 * u, y_top);
    _Dimension(x_1, 0.25 * u, x_L, 0.25 * u);
    if (inner && g->w > 0.001)
        _Dimension(x_2, 0.25 * u, x_1, 0.25 * u);
    _Dimension(x_ml, 0.25 * u, x_i, 0.25 * u);
    if (g->n == 4)
        _Dimension(x_wr, 0.25 * u, x_wl, 0.25 * u, -2);

    const double y_bolt = g->H_b + 2 * g->t + g->t_f;
    double bolts[4];
    int count = 0;
    bolts[count++] = x_1;
    if (!L)
        bolts[count++] = x_R - g->E;
    if (inner) {
        bolts[count++] = x_2;
        if (!L)
            bolts[count++] = x_R - g->E - g->w_;
    }
    for (int i = 0; i < count; i++)
        Plot_Fastener(OUT, u, bolts[i], y_bolt, &ts->bolts, g->t_f, 0, g->t, 0, 1);
    for (int i = 0; i < count; i++) {
        // The free edge lies on the outer side of a bolt, so the two reaches swap between the left
        // and right of the web.
        const int left_side = bolts[i] < (x_wl + x_wr) / 2;
        // The web face is M + 0.8 * r from the bolt and the fillet starts r before it, so the
        // plate may reach M - 0.2 * r: 34.8 for M = 36 and r = 6.
        const double to_web = g->M - 0.2 * r;
        // The plate fills H_b + 2 * t to H_b + 3 * t, which is y_f, and so lies directly against
        // the flange.
        Plot_Backing_Plate_Section(bolts[i], g->H_b + 2 * g->t, g->d0, g->t, left_side ? g->E : to_web,
                                   left_side ? to_web : g->E, -0.6 * u);
    }
    _Pen(1);
}

static void _Plot_Tension_Plan(const TStub* ts, const TStubDrawing* g, double u)
{
    const double r = g->r, p = ts->p;
    const int kind = g->kind;
    double x_L, x_R;
    // The plan allows a full r per side where the section takes 0.8 * r. E = 30, M = 36, r = 6, T
    // = 18 and w_ = 0 give 162, which equals W0, and x_L becomes 0.
    const double W_P = 2 * (g->E + g->M + g->w_ + r) + g->T;
    if (kind == TSTUB_EXTENSION) {
        x_L = 0;
        x_R = ts->flange.l;
    } else {
        x_L = (g->W0 - W_P) / 2;
        x_R = x_L + W_P;
    }
    const double web_l = x_L + g->E + g->w_ + g->M + 0.8 * r, web_r = x_R - (g->E + g->w_ + g->M + 0.8 * r);
    const double m_l = x_L + g->E + g->w_ + g->M, m_r = x_R - (g->E + g->w_ + g->M);
    // y_t starts from H0, and y_b is chosen so that the distances add up from both ends. For a
    // column flange y_t lies X0 + r above the last row, so the stiffener line y_t - r is m2 away
    // from it. For an end plate y_1 lies X1 above y_b + 2 * r, and y_t lies e1_ above the last
    // row.
    double y_b, y_1, y_t = g->H0;
    if (kind == TSTUB_COLUMN_FLANGE) {
        y_b = g->r_e - r;
        y_1 = y_b + g->e1_;
    } else if (kind == TSTUB_END_PLATE) {
        y_b = 2 * g->r_e - 2 * r;
        y_1 = y_b + 2 * r + g->X1;
    } else {
        y_b = 2 * g->r_e - 2 * r;
        y_1 = y_b + ts->e1;
        y_t = y_b + ts->e1 + ts->m1 + 2 * r;
    }
    // The plan of an extension has one row whatever rows says.
    const int rows = kind == TSTUB_EXTENSION ? 1 : g->rows;
    const double y_last = y_1 + (rows - 1) * p;

    _Pen(2);
    _Box(x_L, y_b, x_R, y_t, PAL_BLUE, 0);
    _Colour(PAL_BLACK);
    _Line(x_L, y_b, x_L, y_t);
    _Line(x_R, y_b, x_R, y_t);

    if (kind == TSTUB_EXTENSION) {
        const double b_p = ts->flange.l;
        _Dimension(b_p, -1.2 * u, 0, -1.2 * u);
        _Colour(PAL_BLACK);
        _Line(x_L, y_b, x_R, y_b);
        const double width = g->n == 4 ? ts->b_st : b_p;
        Plot_Cross_Plate_Plan(2, b_p / 2, y_b, width, ts->e1 + ts->m1 + 2 * r, width / 2, 0, r);
        if (ts->rib) {
            _Pen(2);
            // The rib ends at y_t - 1.2 * r, the near face of the type 2 plate.
            _Box(b_p / 2 - r / 2, y_b, b_p / 2 + r / 2, y_t - 1.2 * r, PAL_LIGHT_BLUE, 1);
        }
    } else if (kind == TSTUB_COLUMN_FLANGE) {
        const int st = g->next_to;
        _Line(x_L, y_b, x_R, y_b);
        _Box(web_l, y_b, web_r, y_t, PAL_LIGHT_BLUE, 0);
        _Colour(PAL_BLACK);
        _Line(web_l, y_b, web_l, y_t);
        _Line(web_r, y_b, web_r, y_t);
        _Line(web_l, y_b, web_r, y_b);
        _Pen(1);
        _Style(STYLE_DASHED);
        _Line(m_l, y_b, m_l, st ? y_t - r : y_t);
        _Line(m_r, y_b, m_r, st ? y_t - r : y_t);
        _Style(STYLE_SOLID);
        _Line(m_l - 0.2 * r, y_b, m_l - 0.2 * r, st ? y_t - 1.8 * r : y_t);
        _Line(m_r + 0.2 * r, y_b, m_r + 0.2 * r, st ? y_t - 1.8 * r : y_t);
        _Pen(2);
        if (st)
            Plot_Cross_Plate_Plan(0, (web_l + web_r) / 2, y_b, W_P, (g->rows - 1) * p + ts->m2 + g->e1_ + r, g->E,
                                  g->M, r);
        if (Distance_Given(ts->e1))
            _Dimension(-0.6 * u, y_b, -0.6 * u, y_1);
    } else {
        const int fl = g->next_to;
        _Box(web_l, y_b, web_r, y_t, PAL_LIGHT_BLUE, 0);
        _Colour(PAL_BLACK);
        // Next to the flange the lines of web, M and fillet start at 1.2, 2 and 2.2 times r. These
        // are y_in, y_s and y_toe of the type 1 plate, so the factors must change in both places
        // together.
        _Line(web_l, fl ? y_b + 1.2 * r : y_b, web_l, y_t);
        _Line(web_r, fl ? y_b + 1.2 * r : y_b, web_r, y_t);
        _Pen(1);
        _Style(STYLE_DASHED);
        _Line(m_l, fl ? y_b + 2 * r : y_b, m_l, y_t);
        _Line(m_r, fl ? y_b + 2 * r : y_b, m_r, y_t);
        _Style(STYLE_SOLID);
        _Line(m_l - 0.2 * r, fl ? y_b + 2.2 * r : y_b, m_l - 0.2 * r, y_t);
        _Line(m_r + 0.2 * r, fl ? y_b + 2.2 * r : y_b, m_r + 0.2 * r, y_t);
        _Pen(2);
        if (fl)
            Plot_Cross_Plate_Plan(1, (web_l + web_r) / 2, y_b, W_P, (g->rows - 1) * p + ts->m2 + g->e1_ + 2 * r,
                                  g->E, g->M, r);
        if (Distance_Given(ts->e1)) {
            _Pen(3);
            _Line(x_L, y_t, x_R, y_t);
            _Pen(2);
        }
        if (fl)
            _Dimension(-0.6 * u, y_b + 2 * r, -0.6 * u, y_1);
    }
    // Unlike inner in the section, this one includes an extension: the plan shows its four bolts
    // side by side, while the section looks along the row and shows them as one.
    const int inner = g->n == 4 && g->w > 0.001;
    if (kind == TSTUB_EXTENSION) {
        _Dimension(-0.6 * u, y_b, -0.6 * u, y_1);
        _Dimension(x_L + g->E, -0.6 * u, x_L, -0.6 * u);
        if (g->n == 4) {
            _Dimension(x_L + g->E + g->w, -0.6 * u, x_L + g->E, -0.6 * u);
            _Dimension(x_R - g->E - g->w, -0.6 * u, x_L + g->E + g->w, -0.6 * u);
        }
    }

    /* bolt rows, seen along the bolt axes */
    double columns[4];
    int count = 0;
    columns[count++] = x_L + g->E;
    if (!(kind == TSTUB_EXTENSION && g->n == 2 && ts->one_bolt_in_extension && ts->forces_given))
        columns[count++] = x_R - g->E;
    if (inner) {
        columns[count++] = x_L + g->E + g->w;
        columns[count++] = x_R - g->E - g->w;
    }
    const double d = ts->bolts.d;
    for (int k = 1; k <= rows; k++) {
        const double y_k = y_1 + (k - 1) * p;
        for (int i = 0; i < count; i++) {
            if (kind == TSTUB_COLUMN_FLANGE && g->t > 0.001) {
                const int left_side = columns[i] < (web_l + web_r) / 2;
                const double to_web = g->M - 0.2 * r;
                // Between rows a backing plate reaches at most p / 2, so neighbours do not
                // overlap: d = 20 and p = 70 give min(40, 35) = 35 and the plates touch, while p =
                // 100 gives 40 and leaves a gap of 20. Before a stiffener the last plate stops at
                // its toe line, 0.2 * r short of m2.
                const double lower = k == 1 ? g->e1_ : fmin(2 * d, p / 2);
                const double upper = k < rows ? fmin(2 * d, p / 2) : (g->next_to ? ts->m2 - 0.2 * r : g->e1_);
                Plot_Backing_Plate_Plan(columns[i], y_k, left_side ? to_web : g->E, left_side ? g->E : to_web, lower,
                                        upper);
            }
            // Drawn after the backing plate, whose fill would otherwise cover the bolt.
            Plot_Fastener_Top_View(OUT, u, columns[i], y_k, &ts->bolts, 0);
        }
        if (g->rows > 1) {
            char number[12];
            snprintf(number, sizeof number, "%d", k);
            for (int i = 0; i < count; i++)
                Draw_Graphic_Text_Rotated(columns[i], y_k, number);
            if (k >= 2)
                _Dimension(-0.6 * u, y_k - p, -0.6 * u, y_k);
        }
    }
    if (kind == TSTUB_COLUMN_FLANGE && g->next_to)
        _Dimension(-0.6 * u, y_last, -0.6 * u, y_last + ts->m2);
    else if (kind == TSTUB_END_PLATE && Distance_Given(ts->e1))
        _Dimension(-0.6 * u, y_last, -0.6 * u, y_t);
    else if (kind == TSTUB_EXTENSION)
        _Dimension(-0.6 * u, y_1, -0.6 * u, y_1 + ts->m1);

    _Pen(1);
    _Style(STYLE_DASH_DOT);
    Draw_Graphic_Rectangle(x_L, y_b, x_R, y_t);
    _Pen(3);
    _Colour(PAL_GREY);
    // A single row gets a grey line through a bolt axis, 0.3 * r longer than the plate at both
    // ends: along the row for flange and end plate, across it through the left bolt for an
    // extension.
    if (g->rows == 1) {
        if (kind == TSTUB_EXTENSION)
            _Line(x_L + g->E, y_b - 0.3 * r, x_L + g->E, y_t + 0.3 * r);
        else
            _Line(x_L - 0.3 * r, y_1, x_R + 0.3 * r, y_1);
    }
    _Colour(PAL_BLACK);
    _Pen(1);
    _Style(STYLE_SOLID);
}

/* Fixed scale 1:x (factor 0.1/x) above 0.001, else fitted to the extents:
   0.001 itself is automatic, as for the connection figures of the same print
   list (1:0.001 would ask for a window of some 200 m of paper). */
static double _Scale_Factor(double scale, double W, double H, double available_height)
{
    if (scale > 0.001)
        return 0.1 / scale;
    return Compute_Sketch_Scale(W, H, 14.0, available_height, 1);
}

void Plot_TStub_Figure(TStub* ts, PrintStream* s, double scale, int section)
{
    if (!ts || !s)
        return;
    if (ts->lengths_given && !section)
        return;
    // Invalid dimensions end the call before _Begin, so no half-finished figure reaches the
    // stream.
    if (Check_TStub_Dimensions(ts, nullptr, 0, 0))
        return;
    TStubDrawing g;
    _Tension_Drawing(ts, &g);
    const int extension_plan = g.kind == TSTUB_EXTENSION && !section;
    // The larger extent of both views sets the factor, so that section and plan fit the same
    // scale. The extension plan needs a bottom margin of 1.6 instead of 0.4 for its dimension line
    // at -1.2 * u, and the available height shrinks by the same 1.2.
    const double factor = _Scale_Factor(scale, fmax(g.W1, g.W0), fmax(g.H1, g.H0), 21.2 - (extension_plan ? 1.2 : 0));
    if (factor <= 0)
        return;
    const double u = 1.0 / factor;
    _Begin(s, section ? g.W1 : g.W0, section ? g.H1 : g.H0, extension_plan ? 1.6 : 0.4, factor);
    if (section && scale > 0.001)
        _Title(-u, -0.4 * u, scale);
    if (section)
        _Plot_Tension_Section(ts, &g, u);
    else
        _Plot_Tension_Plan(ts, &g, u);
    _End(s);
}

/* ---- T-stub in compression ---- */

void Plot_Base_Plate_Figure(CompressionTStub* r, PrintStream* s, double scale)
{
    if (!r || !s)
        return;
    if (Check_TStub_Compression_Input(r, nullptr, 0, 0))
        return;
    // From c2 = 0.1 on, the view is c1 + c2 + t_s wide with b_eff centred in it; below that the
    // plate takes its own length from x = 0.
    const int flange = r->c2 >= 0.1;
    const double t_p = r->plate.t;
    // H is made up of 1.2 * t_p for the web stub and t_p for the plate: t_p = 20 puts the stub at
    // 0 to 24 and the plate at 24 to 44.
    const double W = flange ? r->c1 + r->c2 + r->t_s : r->plate.l, H = 2.2 * t_p;
    const double x_P = flange ? W / 2 - r->b_eff / 2 : 0, l_P = flange ? r->b_eff : r->plate.l;
    const double x_c = x_P + r->c1;
    const double factor = _Scale_Factor(scale, W, H, 20.6);
    if (factor <= 0)
        return;
    const double u = 1.0 / factor;
    _Begin(s, W, H, 1.0, factor);
    if (scale > 0.001)
        _Title(-u, -u, scale);

    _Pen(2);
    const double band_x[4] = { -0.6 * u, W + 0.6 * u, W + 0.6 * u, -0.6 * u };
    const double band_y[4] = { H, H, H, H };
    _Area(4, band_x, band_y, PAL_GREY, 0, CONTACT_FILL);
    _Colour(PAL_BLACK);
    _Line(W + 0.6 * u, H, -0.6 * u, H);

    // The stub gets lines along its two faces alone, so its lower end stays open like a cut.
    _Box(x_c, 0, x_c + r->t_s, 1.2 * t_p, PAL_LIGHT_BLUE, 0);
    _Colour(PAL_BLACK);
    _Line(x_c, 0, x_c, 1.2 * t_p);
    _Line(x_c + r->t_s, 0, x_c + r->t_s, 1.2 * t_p);
    // The weld triangles have legs of 0.25 * t_p: for t_p = 20 they are 5 wide and rise from 19 to
    // the plate at 24.
    const double wl_x[3] = { x_c, x_c - 0.25 * t_p, x_c };
    const double wr_x[3] = { x_c + r->t_s, x_c + r->t_s + 0.25 * t_p, x_c + r->t_s };
    const double w_y[3] = { 0.95 * t_p, 1.2 * t_p, 1.2 * t_p };
    _Area(3, wl_x, w_y, PAL_BLUE, 1);
    _Area(3, wr_x, w_y, PAL_BLUE, 1);
    _Box(x_P, 1.2 * t_p, x_P + l_P, 2.2 * t_p, PAL_BLUE, 1);

    _Dimension(-0.6 * u, 1.2 * t_p, -0.6 * u, 2.2 * t_p);
    _Dimension(x_c, 0, x_P, 0);
    _Dimension(x_P + l_P, 0, x_c + r->t_s, 0);
    _Dimension(x_c + r->t_s, 0, x_c, 0);
    // The total width lies 0.6 * u below the base, within the bottom margin of 1.0 * u passed to
    // _Begin.
    _Dimension(x_P + l_P, -0.6 * u, x_P, -0.6 * u);
    _Pen(1);
    _End(s);
}
