/*
 * Draws a joint at a column flange in two views and reports how much room they take. Both entry
 * points pass the stored record through _Drawn and hand the result to _Frame, so the reported
 * extents and the drawn lengths come from one calculation. Each view then works up from y_ref:
 * column first, then beam or plate, bolts, stiffeners and dimensions. A welded joint takes its own
 * branch throughout, since it has no rows or plate. The pen colour is shared state, set again
 * before dimensions and left black at the end.
 */
#include "sketches/column_flange_sketch.h"

#include <cmath>

#include "fasteners/bolt_catalogue.h"
#include "itools/iprlplot.h"
#include "itools/tolm.h"
#include "sketches/plotbolt.h"
#include "sketches/plotprim.h"
#include "sketches/profsect.h"
#include "stahl_ec3/drawhelp.h"
#include "stahl_ec3/komponenten/weld_throat.h"

static const double SQRT2 = 1.4142135623730951;

/* The quantities of the drawing, the same as the extent rules use: G the web
   zone drawn, v the thickness of the beam flanges drawn at an end plate or
   cleat, c_f row 1 to the beam flange's centre line, C row 1 above the
   reference, E the height of the beam drawn, V the welded beam flange's
   centre line above the reference, h_ep the height of the end plate and
   ep_low its lower edge relative to row 1 (both views draw it from there). */
struct FlangeFrame {
    // n is the row count after clamping to 0..MAX_BOLT_ROWS, and stiff is reduced to 0 or 1.
    int kind, n, stiff;
    double t_fc, b_fc, s_c, t_b, b_b, e_b;
    // C_height is the height of row 1 actually drawn. It equals C except where a long cleat leg
    // pushes the row up.
    double G, v, c_f, C, C_height, sum_p, E, V, h_ep, ep_low;
    // Widths of view 1 and view 2; H is the one height both views share.
    double W1, W2, H;
    double y[MAX_BOLT_ROWS];
};

/* The stored record as drawn: its entries, with the kind of connection,
   the bolts per row with each row's bolts and kind, the backing plates'
   sizes and the stiffeners' distance as the computation derives them. */
static ColumnFlangeRecord _Drawn(const ColumnFlangeRecord* stored)
{
    ColumnFlangeRecord used;
    // The derivation writes to a separate record, and only the values copied below are taken from
    // it. The other entries stay as stored, so the picture shows what was entered.
    Column_Flange_In_Use(stored, &used, nullptr);
    ColumnFlangeRecord drawn = *stored;
    drawn.connection_kind = used.connection_kind;
    drawn.n_sr = used.n_sr;
    for (int i = 0; i < MAX_BOLT_ROWS; i++) {
        drawn.row_bolts[i] = used.row_bolts[i];
        drawn.row_kind[i] = used.row_kind[i];
    }
    drawn.b_bp = used.b_bp;
    drawn.l_bp = used.l_bp;
    drawn.d_st = used.d_st;
    return drawn;
}

// Turns the record into drawing lengths without plotting or changing anything. The extent function
// and both views call it with a record from _Drawn, so a change here moves all of them together.
static FlangeFrame _Frame(const ColumnFlangeRecord* r)
{
    FlangeFrame f;
    f.kind = r->connection_kind;
    // The clamp keeps the loops over p and the local row heights inside their arrays, whatever
    // count is stored.
    f.n = r->n_rows < 0 ? 0 : (r->n_rows > MAX_BOLT_ROWS ? MAX_BOLT_ROWS : r->n_rows);
    f.stiff = r->stiffeners != 0;
    f.t_fc = r->column_flange.t;
    f.b_fc = r->column_flange.b;
    f.s_c = r->s_c;
    f.t_b = r->beam_flange.t;
    f.b_b = r->beam_flange.b;
    f.e_b = r->bolts.e;
    const double t_st = r->stiffener_plate.t;
    f.sum_p = 0;
    // n rows have n - 1 distances between them, so none or one row gives a sum of 0.
    for (int i = 0; i + 1 < f.n; i++)
        f.sum_p += r->p[i];

    if (f.kind == CONNECTION_WELDED) {
        // Without a given web depth the drawn zone is 8 s_c, for example 216 for s_c = 27.
        f.G = r->d_c > 0.01 ? r->d_c : 8 * f.s_c;
        // V leaves room below the lower beam flange for the column's edge and the welds. With t_fc
        // = 15 and a_r = 5 it is max(30, 10) = 30; a stiffener thicker than the beam flange can
        // raise it further.
        f.V = fmax(2 * f.t_fc, 2 * r->a_r);
        if (f.stiff)
            f.V = fmax(f.V, (t_st - f.t_b) / 2 + 2 * r->a_st);
        // The row and plate lengths have no meaning for a welded joint; zeroing them leaves no
        // undefined values in the returned frame.
        f.v = f.c_f = f.C = f.C_height = f.E = f.h_ep = f.ep_low = 0;
        f.W1 = 2 * f.G + f.t_fc + f.s_c;
        f.W2 = fmax(f.b_fc, f.b_b);
        // The welded beam is drawn as high as its flange is wide, b_b, in both views.
        f.H = f.b_b + 2 * f.V;
    } else {
        f.G = r->d_c > 0.01 ? r->d_c : fmax(8 * f.s_c, 5 * r->t_ep);
        f.v = f.stiff ? t_st : f.t_fc;
        // An end plate takes the stored e_fb, which may be negative when the beam flange lies
        // below row 1. A cleat puts the flange's lower face exactly 2 e_b above row 1, because
        // y_lo later subtracts v / 2 again.
        f.c_f = f.kind == CONNECTION_END_PLATE ? r->e_fb : 2 * f.e_b + f.v / 2;
        // Without a given end distance the room below row 1 grows by however far the beam flange
        // lies beneath it: e_b = 40 and e_fb = -60 give 80 + 60 = 140.
        f.C = r->e1s > 0.001 ? r->e1s : 2 * f.e_b + fmax(-r->e_fb, 0.0);
        f.C_height = f.C;
        if (f.kind == CONNECTION_END_PLATE) {
            f.W1 = r->t_ep + 2 * f.G + f.t_fc + f.s_c;
        } else {
            // Leg length of the cleat, the same 10 t_ep used for the angle in view 1.
            const double reach = 10 * r->t_ep;
            f.W1 = fmax(reach, f.C / 2 + 2 * f.e_b) + 3 * f.s_c + f.G + f.t_fc + f.s_c;
            // Raises row 1 until the flange's lower face is a full leg length above the reference.
            // With t_ep = 20 and e_b = 40, reach is 200 against 120, so C_height becomes 120 and
            // the face lies at 120 + 80 = 200. A given e1s fixes the row, so it is left alone.
            if (reach > f.C / 2 + 2 * f.e_b && r->e1s < 0.001)
                f.C_height = f.v / 2 + reach - f.c_f;
        }
        // The beam must reach past the last row: its top ends at least e_b + v / 2 above that row.
        f.E = fmax(f.b_b, f.e_b + f.v - f.c_f + f.sum_p);
        // E - v is the distance between the two flange centre lines, so this keeps them at least
        // d_st apart.
        if (f.stiff)
            f.E = fmax(f.E, f.v + r->d_st);
        // Margin above the topmost part. e1s + e_st is the first stiffener's height above the free
        // end; when it is negative, twice the overhang is added: e1s = 50 and e_st = -70 add 40.
        double lift = f.e_b;
        if (f.stiff && r->e1s > 0.001 && r->e1s + r->e_st < -0.001)
            lift = f.e_b - 2 * (r->e1s + r->e_st);
        // The higher of the top bolt row with its edge distance and the beam's top decides the
        // height.
        f.H = lift + fmax(f.e_b + f.C_height + f.sum_p, f.C_height + f.c_f + f.E - f.v / 2);
        f.W2 = fmax(f.b_fc, r->b_ep);
        f.V = 0;
        // With c_f = 60, v = 20, e_b = 40, E = 300 and sum_p = 100 the plate is max(90 + 300, 180)
        // = 390 high and starts 40 below row 1. It then ends 350 above the row, level with the
        // beam's top.
        f.h_ep = fmax(fmax(f.c_f + f.e_b - f.v / 2, 0.0) + f.E, 2 * f.e_b + f.sum_p);
        f.ep_low = fmin(f.c_f - f.v / 2, 0.0) - f.e_b;
    }
    return f;
}

void Column_Flange_Sketch_Extent(ColumnFlangeRecord* rec, double* width_1, double* width_2, double* height_1,
                                 double* height_2)
{
    // The outputs keep their old values when there is no record, so callers need their own
    // defaults.
    if (rec == nullptr)
        return;
    const ColumnFlangeRecord drawn = _Drawn(rec);
    const FlangeFrame f = _Frame(&drawn);
    if (width_1)
        *width_1 = f.W1;
    if (width_2)
        *width_2 = f.W2;
    if (height_1)
        *height_1 = f.H;
    if (height_2)
        *height_2 = f.H;
}

// Draws one dashed line and returns to the solid style, so that later lines are not dashed. The
// colour is not restored; callers set black again before dimensioning.
static void _Dashed_Line(double x1, double y1, double x2, double y2, int colour)
{
    Print_to_Stream(Get_Graphic_Stream(), " 38 %d %s %d\n", 2, "0.1 0.1", 0);
    Plot_Palette_Line(x1, y1, x2, y2, colour, 1);
    Plot_Solid_Line_Style();
}

// Takes the weld throat and converts it to the leg of a 45 degree fillet: a = 5 gives a leg of
// 7.07.
static void _Triangle(double x, double y, double a, int quadrant)
{
    Plot_Corner_Triangle(x, y, SQRT2 * a, quadrant, PLOT_GREY, 1, PLOT_BLACK);
}

/* Rows drawn: any row of the two-bolt model, and in the four-bolt model rows
   of four and rows of two that have bolts. */
static int _Row_Drawn(const ColumnFlangeRecord* r, int i)
{
    const int n_i = r->row_bolts[i];
    if (n_i <= 0)
        return 0;
    if (r->n_sr == 2)
        return 1;
    // A four-bolt row count of 4 is drawn for any row_kind, a count of 2 unless row_kind is 2, and
    // other counts not at all. A model that is neither 2 nor 4 draws no rows.
    return r->n_sr == 4 && (n_i == 4 || (n_i == 2 && r->row_kind[i] != 2));
}

/* Heights and thicknesses of the transverse stiffeners at an end plate or
   cleat: the first and the last t_st, those between t_st,z when given. */
static int _Stiffeners(const ColumnFlangeRecord* r, double y_1, double* ys, double* ts)
{
    // ys and ts must each hold MAX_BOLT_ROWS values. Only the first n are filled, and n is
    // returned.
    int n = r->n_st < 0 ? 0 : (r->n_st > MAX_BOLT_ROWS ? MAX_BOLT_ROWS : r->n_st);
    const double t_st = r->stiffener_plate.t;
    for (int j = 0; j < n; j++) {
        // Heights chain upwards: the first stiffener is e_st from row 1, and each next one adds
        // the distance p_st to the one before.
        ys[j] = j == 0 ? y_1 + r->e_st : ys[j - 1] + r->p_st[j - 1];
        // For three stiffeners with t_st = 15 and t_stz = 12 the thicknesses are 15, 12, 15; with
        // t_stz = 0 they are all 15.
        ts[j] = (j == 0 || j == n - 1 || r->t_stz <= 0.1) ? t_st : r->t_stz;
    }
    return n;
}

/* One stiffener of view 1 from x_I to x_end with its welds; lim the distance
   from the view's ends below which a weld is left out. */
static void _Side_Stiffener(double x_I, double x_end, double y_s, double t, double a_st, double lim, double y_ref,
                            double y_T, double u)
{
    // x_end lies to the left of x_I in the calls from view 1, so the strip runs from the flange
    // into the web zone.
    Plot_Rect(x_I, y_s - t / 2, x_end, y_s + t / 2, PLOT_LIGHT_GREY, 26, -1, PLOT_BLACK);
    Plot_Palette_Line(x_I, y_s - t / 2, x_I, y_s + t / 2, PLOT_BLACK, 1);
    Plot_Palette_Line(x_I, y_s - t / 2, x_end, y_s - t / 2, PLOT_GREY, 1);
    Plot_Palette_Line(x_I, y_s + t / 2, x_end, y_s + t / 2, PLOT_GREY, 1);
    // Welds appear only for a given throat clearly thinner than the plate. Each face is then
    // tested on its own, so a stiffener close to the view's lower or upper end loses just the weld
    // that would stick out. The label goes with the upper weld and vanishes with it.
    if (Weld_Throat_Given(a_st) && a_st < t - 0.001) {
        if (y_s - t / 2 > y_ref + lim)
            _Triangle(x_I, y_s - t / 2, a_st, 1);
        if (y_s + t / 2 < y_T - lim) {
            _Triangle(x_I, y_s + t / 2, a_st, 2);
            Plot_Weld_Label_Long(x_I - a_st / 2, y_s + t / 2 + a_st / 2, a_st, 2, u, -1, 1, PLOT_BLACK);
        }
    }
}

/* View 1: the column flange in section with the web zone on its left, the
   beam, the end plate or cleat, the bolt rows and the force. */
static void _View_1(ColumnFlangeRecord* r, PrintStream* s, double u, double x_ref, double y_ref, double gap_x,
                    double gap_y)
{
    const FlangeFrame f = _Frame(r);
    if (f.W1 <= 0.1)
        return;
    const FastenerRecord* b = &r->bolts;
    const double y_T = y_ref + f.H;
    // The view is centred on x_ref and built from its left edge. With G = 200, s_c = 27 and t_fc =
    // 15 the flange's inner face x_I is 227 from that edge and its outer face x_F is 242. For an
    // end plate of 20 the beam then ends at 262 + 200 = 462, exactly W1.
    const double X0 = x_ref - f.W1 / 2;
    const double x_F = X0 + f.G + f.s_c + f.t_fc;
    const double x_I = x_F - f.t_fc;
    const double x_P = x_F + r->t_ep;
    const int free_end = r->e1s > 0.1;
    double y[MAX_BOLT_ROWS];
    for (int i = 0; i < f.n; i++)
        y[i] = i == 0 ? y_ref + f.C_height : y[i - 1] + r->p[i - 1];
    // Beam, plate and stiffeners are placed from y_1, so they keep their position even when there
    // are no rows.
    const double y_1 = f.n > 0 ? y[0] : y_ref + f.C_height;

    Plot_Rect(x_I, y_ref, x_F, y_T, PLOT_BLUE, 34, -1, PLOT_BLACK);
    Plot_Palette_Line(x_F, y_ref, x_F, y_T, PLOT_BLACK, 1);
    Plot_Rect(X0, y_ref, x_I, y_T, PLOT_LIGHT_BLUE, 43, -1, PLOT_BLACK);
    Plot_Palette_Line(x_I, y_ref, x_I, y_T, PLOT_BLACK, 1);
    // An edge line is drawn at the bottom only if the column ends there; otherwise the flange is
    // shown as running on.
    if (free_end)
        Plot_Palette_Line(x_F, y_ref, X0, y_ref, PLOT_BLACK, 1);
    _Dashed_Line(x_I - f.s_c, y_ref, x_I - f.s_c, y_T, PLOT_BLUE);
    Set_Plot_Palette_Colour(PLOT_BLACK);

    const double yD = y_T + gap_y * u;
    /* drawn left to right: a text too long for the flange stands off the
       line above it, not on the flange */
    Draw_Graphic_Dimension(x_I, yD, x_F, yD, 0.1, f.kind == CONNECTION_END_PLATE ? 0 : -2);
    // The web zone gets a number only when d_c was entered. The substitute length of 8 s_c is for
    // drawing only and must not appear as a dimension.
    const int web_given = f.kind == CONNECTION_WELDED && r->d_c > 0.1;
    Draw_Graphic_Dimension(x_I, yD, x_I - f.s_c, yD, 0.1, web_given ? 0 : 2);
    if (web_given)
        Draw_Graphic_Dimension(x_I - f.s_c, yD, x_I - f.s_c - r->d_c, yD, 0.1, 2);
    if (f.kind == CONNECTION_END_PLATE)
        Draw_Graphic_Dimension(x_P, yD, x_F, yD, 0.1, -2);

    /* the beam as a band of flange, web and flange */
    double xb1, xb2, y_lo, t_lo, y_hi, t_hi;
    if (f.kind == CONNECTION_WELDED) {
        xb1 = x_F;
        xb2 = x_F + f.G;
        y_lo = y_ref + f.V - f.t_b / 2;
        t_lo = t_hi = f.t_b;
        y_hi = y_lo + f.b_b;
    } else {
        // An end plate moves the beam out by the plate's thickness, while a cleat leaves a gap of
        // s_c between column and beam.
        xb1 = f.kind == CONNECTION_END_PLATE ? x_P : x_F + f.s_c;
        xb2 = f.kind == CONNECTION_END_PLATE ? x_P + f.G : x_F + 4 * f.s_c + 10 * r->t_ep;
        const double y_f = y_1 + f.c_f;
        y_lo = y_f - f.v / 2;
        t_lo = t_hi = f.v;
        y_hi = y_f - f.v / 2 + f.E;
    }
    Plot_Rect(xb1, y_lo, xb2, y_lo + t_lo, PLOT_BLUE, 34, -1, PLOT_BLACK);
    Plot_Rect(xb1, y_lo + t_lo, xb2, y_hi - t_hi, PLOT_LIGHT_BLUE, 43, -1, PLOT_BLACK);
    Plot_Rect(xb1, y_hi - t_hi, xb2, y_hi, PLOT_BLUE, 34, -1, PLOT_BLACK);
    Plot_Palette_Line(xb1, y_lo, xb2, y_lo, PLOT_BLACK, 1);
    Plot_Palette_Line(xb1, y_lo + t_lo, xb2, y_lo + t_lo, PLOT_BLACK, 1);
    Plot_Palette_Line(xb1, y_hi - t_hi, xb2, y_hi - t_hi, PLOT_BLACK, 1);
    Plot_Palette_Line(xb1, y_hi, xb2, y_hi, PLOT_BLACK, 1);
    Plot_Palette_Line(xb1, y_lo, xb1, y_hi, PLOT_BLACK, 1);

    // The two triangles sit on either face of the lower beam flange, the one that carries the
    // force arrow. A throat as large as the flange thickness draws none.
    if (f.kind == CONNECTION_WELDED && Weld_Throat_Given(r->a_r) && r->a_r < f.t_b - 0.001) {
        _Triangle(x_F, y_lo, r->a_r, 0);
        _Triangle(x_F, y_lo + f.t_b, r->a_r, 3);
        Plot_Weld_Label_Long(x_F + SQRT2 * r->a_r / 2, y_lo + f.t_b + SQRT2 * r->a_r / 2, r->a_r, 3, u, -1, 1,
                             PLOT_BLACK);
    }

    // Zero without backing plates, which puts the nut side of the bolts directly on the flange's
    // inner face.
    const double t_bp = r->backing_plates ? r->backing_plate.t : 0.0;
    if (f.kind == CONNECTION_END_PLATE) {
        const double y_ep = y_1 + f.ep_low;
        Plot_Rect(x_F, y_ep, x_P, y_ep + f.h_ep, PLOT_SLATE, 43, 1, PLOT_BLACK);
    } else if (f.kind == CONNECTION_CLEAT) {
        // The cleat is built as a temporary equal-leg angle from t_ep alone: t_ep = 10 gives legs
        // of 100, thickness 10 and a root radius of 20. The sizes have to be set before
        // Profile_Compute, and that has to run before the plot.
        ProfileRecord angle;
        Profile_Init(&angle);
        angle.source = SOURCE_PARAMETRIC;
        angle.type = PROFILE_ANGLE;
        angle.rolled = 1;
        angle.h = 10 * r->t_ep;
        angle.t_w = r->t_ep;
        angle.b_fo = 10 * r->t_ep;
        angle.t_fo = r->t_ep;
        angle.r_o = 2 * r->t_ep;
        Profile_Compute(&angle, nullptr, 0, "");
        // The parameters are static and keep values from the previous call, so they are cleared
        // and pointed at this call's angle before plotting.
        static ProfilePlotParams params;
        Clear_Profile_Plot_Params(&params);
        params.x = x_F;
        params.y = y_1 + f.c_f - f.v / 2;
        params.scale = u;
        params.fill = PLOT_SLATE;
        params.pen = 1;
        params.outline = PLOT_BLACK;
        params.profile = &angle;
        Plot_Profile_Section(&params, s, 0, 0, 0);
    }
    if (f.kind != CONNECTION_WELDED) {
        const double x_N = x_I - t_bp;
        for (int i = 0; i < f.n; i++) {
            if (!_Row_Drawn(r, i))
                continue;
            if (r->backing_plates)
                Plot_Rect(x_I - t_bp, y[i] - f.e_b, x_I, y[i] + f.e_b, PLOT_GREY, 59, 1, PLOT_BLACK);
            // A washer under the head is drawn only for an hv_set, while the nut side gets
            // washer_t in either case. The size label below is moved out by the same amount to
            // stay clear of the head.
            const double head_washer = b->hv_set ? b->washer_t : 0.0;
            Plot_Bolt_Side_View(x_P, y[i], x_N, y[i], b->d / 2, f.e_b / 2, b->head_k, b->nut_m, head_washer,
                                b->washer_t, b->washer_d / 2, 0, PLOT_GREEN, 59, 1);
            // A nonstandard size gets no label, because the name is looked up by catalogue index.
            if (!b->nonstandard_size)
                Draw_Graphic_Text(x_P + head_washer + b->head_k + 0.1 * u, y[i], 4, 3, "%s",
                                  Get_Bolt_Size_Name(b->size_index));
        }
    }

    Set_Plot_Palette_Colour(PLOT_BLACK);
    const double xD = x_ref + f.W1 / 2 + gap_x * u;
    if (f.kind == CONNECTION_WELDED) {
        Draw_Graphic_Dimension(xD, y_lo, xD, y_lo + f.t_b, 0.1, -2);
    } else {
        // The distance from the free end to row 1 is shown only where such an end exists and there
        // is a row to measure to.
        if (free_end && f.n > 0)
            Draw_Graphic_Dimension(xD, y_ref, xD, y[0], 0.1, 0);
        for (int i = 0; i + 1 < f.n; i++)
            Draw_Graphic_Dimension(xD, y[i], xD, y[i + 1], 0.1, 0);
        if (r->backing_plates)
            Draw_Graphic_Dimension(x_I, y_ref - gap_y * u, x_I - t_bp, y_ref - gap_y * u, 0.1, -2);
    }

    // At an end plate or cleat the stiffeners follow the stored list and cross the whole web zone
    // to the left edge. Dimensions join neighbours, so they begin with the second one.
    if (f.stiff && f.kind != CONNECTION_WELDED) {
        double ys[MAX_BOLT_ROWS], ts[MAX_BOLT_ROWS];
        const int n_st = _Stiffeners(r, y_1, ys, ts);
        for (int j = 0; j < n_st; j++) {
            _Side_Stiffener(x_I, X0, ys[j], ts[j], r->a_st, 2 * r->a_st, y_ref, y_T, u);
            if (j > 0) {
                Set_Plot_Palette_Colour(PLOT_BLACK);
                Draw_Graphic_Dimension(X0 + 0.6 * gap_x * u, ys[j - 1], X0 + 0.6 * gap_x * u, ys[j], 0.1, 0);
            }
        }
    } else if (f.stiff) {
        const double l_st = r->stiffener_plate.l;
        // A shorter plate length is drawn as given; a missing length, or one that fills the zone,
        // becomes the full depth. With G = 200 and s_c = 27, a length of 150 stays 150 and 300
        // becomes 227.
        const double reach = (l_st > 0.01 && l_st < f.G + f.s_c - 0.01) ? l_st : f.G + f.s_c;
        const double t_st = r->stiffener_plate.t;
        _Side_Stiffener(x_I, x_I - reach, y_ref + f.V, t_st, r->a_st, SQRT2 * r->a_st, y_ref, y_T, u);
        _Side_Stiffener(x_I, x_I - reach, y_ref + f.V + f.b_b - f.t_b, t_st, r->a_st, SQRT2 * r->a_st, y_ref, y_T, u);
        Set_Plot_Palette_Colour(PLOT_BLACK);
        Draw_Graphic_Dimension(x_ref + f.W1 / 2 + 2 * gap_x * u, y_ref + f.V, x_ref + f.W1 / 2 + 2 * gap_x * u,
                               y_ref + f.V + f.b_b - f.t_b, 0.1, 0);
    }

    Set_Plot_Palette_Colour(PLOT_RED);
    Plot_Pen_Record(3);
    double L, y_F;
    if (f.kind == CONNECTION_WELDED) {
        L = fmax(0.6 * u, f.V);
        y_F = y_ref + f.V;
    } else {
        L = fmax(0.6 * u, f.e_b);
        // The force acts at the middle of the row group. With distances of 80 and 100, a group of
        // three is loaded 90 above row 1 and a group of two 40 above it. Larger groups are treated
        // as three, and the row count is checked too so that unused distances are not read.
        const int g = r->n_group_rows;
        if (g >= 3 && f.n >= 3)
            y_F = y_1 + (r->p[0] + r->p[1]) / 2;
        else if (g >= 2 && f.n >= 2)
            y_F = y_1 + r->p[0] / 2;
        else
            y_F = y_1;
    }
    Draw_Graphic_Force_Arrow_X(x_I - L, y_F, -L, "");
    // An arrow of length 0 serves only to place the label beyond the tip of the left arrow.
    Draw_Graphic_Force_Arrow_X(x_I - L - 0.4 * u, y_F, 0, "Ffc");
    Draw_Graphic_Force_Arrow_X(x_F + f.s_c + L, y_F, L, "");
    Set_Plot_Palette_Colour(PLOT_BLACK);
}

// A countersunk head counts only if t_ks exceeds 0.1; otherwise the ordinary head is drawn. The
// washer circle is passed only for exactly two washers and is 0 otherwise.
static void _Top_Bolt(const FastenerRecord* b, double x, double y)
{
    if (b->countersunk && b->t_ks > 0.1)
        Plot_Bolt_Top_View(x, y, 0.0, b->d / 2, b->s / 2, PLOT_GREEN, 59, PLOT_SLATE, 1);
    else
        Plot_Bolt_Top_View(x, y, b->d / 2, b->e / 2, b->washers == 2 ? b->washer_d / 2 : 0.0, PLOT_GREEN, 59,
                           PLOT_SLATE, 1);
}

/* View 2: onto the face of the column flange, the bolts along their axes,
   the end plate's outline, stiffeners and backing plates. */
static void _View_2(ColumnFlangeRecord* r, PrintStream* s, double u, double x_ref, double y_ref, double gap_x,
                    double gap_y)
{
    const FlangeFrame f = _Frame(r);
    if (f.W2 <= 0.1)
        return;
    const FastenerRecord* b = &r->bolts;
    const double y_T = y_ref + f.H;
    // Unlike view 1, this view ends at x_ref on its right, so x_c is half the width to the left.
    // Dimensions placed at x_ref + gap_x * u therefore stand outside the drawing.
    const double x_c = x_ref - f.W2 / 2;
    const double hb = f.b_fc / 2, hw = r->t_wc / 2;
    const int free_end = r->e1s > 0.1;
    const int four = r->n_sr == 4;
    double y[MAX_BOLT_ROWS];
    for (int i = 0; i < f.n; i++)
        y[i] = i == 0 ? y_ref + f.C_height : y[i - 1] + r->p[i - 1];
    const double y_1 = f.n > 0 ? y[0] : y_ref + f.C_height;
    const double y_B = y_ref + f.V - f.t_b / 2;

    Plot_Rect(x_c - hb, y_ref, x_c + hb, y_T, PLOT_LIGHT_BLUE, 43, -1, PLOT_BLACK);
    Plot_Palette_Line(x_c - hb, y_ref, x_c - hb, y_T, PLOT_BLACK, 1);
    Plot_Palette_Line(x_c + hb, y_ref, x_c + hb, y_T, PLOT_BLACK, 1);
    if (free_end)
        Plot_Palette_Line(x_c - hb, y_ref, x_c + hb, y_ref, PLOT_BLACK, 1);

    if (f.kind == CONNECTION_WELDED) {
        // The beam behind the flange is a temporary I-section whose height and flange widths are
        // all b_b. It starts at y_B, the height of the lower flange in view 1, and is drawn in
        // outline only.
        ProfileRecord beam;
        Profile_Init(&beam);
        beam.source = SOURCE_PARAMETRIC;
        beam.type = PROFILE_I;
        beam.rolled = 1;
        beam.h = f.b_b;
        beam.t_w = r->t_wc;
        beam.b_fo = beam.b_fu = f.b_b;
        beam.t_fo = beam.t_fu = f.t_b;
        beam.r_o = beam.r_u = f.s_c;
        Profile_Compute(&beam, nullptr, 0, "");
        static ProfilePlotParams params;
        Clear_Profile_Plot_Params(&params);
        params.x = x_c;
        params.y = y_B;
        params.scale = u;
        params.fill = -1;
        params.pen = 1;
        params.outline = PLOT_GREY;
        params.profile = &beam;
        Plot_Profile_Section(&params, s, 0, 0, 0);
        Set_Plot_Palette_Colour(PLOT_BLACK);
        Draw_Graphic_Dimension(x_c + f.b_b / 2, y_ref - gap_y * u, x_c - f.b_b / 2, y_ref - gap_y * u, 0.1, -2);
    }

    /* the web strip over the whole view (a welded beam flange shows it too) */
    Plot_Rect(x_c - hw, y_ref, x_c + hw, y_T, PLOT_BLUE, 34, -1, PLOT_BLACK);
    Plot_Palette_Line(x_c - hw, y_ref, x_c - hw, y_T, PLOT_BLACK, 1);
    Plot_Palette_Line(x_c + hw, y_ref, x_c + hw, y_T, PLOT_BLACK, 1);
    if (free_end)
        Plot_Palette_Line(x_c - hw, y_ref, x_c + hw, y_ref, PLOT_BLACK, 1);
    _Dashed_Line(x_c - hw - f.s_c, y_ref, x_c - hw - f.s_c, y_T, PLOT_BLUE);
    _Dashed_Line(x_c + hw + f.s_c, y_ref, x_c + hw + f.s_c, y_T, PLOT_BLUE);
    Set_Plot_Palette_Colour(PLOT_BLACK);

    // Distances of the bolts from the web's axis, mirrored to both sides. With b_fc = 300, e2s =
    // 50 and w2 = 60 the outer bolts are at 100 and the inner ones at 40.
    const double x_out = hb - r->e2s;
    const double x_in = x_out - r->w2;
    // In the four-bolt model the space above the view is taken by the inner bolt distances, so the
    // web's dimensions move to mid-height.
    const double y_W = four ? y_ref + f.H / 2 : y_T + gap_y * u;
    Draw_Graphic_Dimension(x_c - hw, y_W, x_c + hw, y_W, 0.1, 0);   /* a long text above, off the web */
    if (f.kind != CONNECTION_WELDED) {
        Draw_Graphic_Dimension(x_c + hw + f.s_c, y_W, x_c + hw, y_W, 0.1, -2);
        Draw_Graphic_Dimension(x_c - hw - f.s_c, y_W, x_c - (four ? x_in : x_out), y_W, 0.1, 0);
        Draw_Graphic_Dimension(x_c + hb, y_ref - gap_y * u, x_c - hb, y_ref - gap_y * u, 0.1, -2);

        /* outline of the end plate or cleat */
        const double y_L = y_1 + f.ep_low;
        const double y_top = y_L + f.h_ep;
        const double be = r->b_ep / 2;
        // A plate that starts below the reference is drawn only where it shows beneath the
        // column's end. Otherwise its edges are drawn on both sides of the web, mirrored by side =
        // -1 and 1.
        if (y_L <= y_ref) {
            Plot_Rect(x_c - be, y_L, x_c + be, y_ref, PLOT_SLATE, 43, -1, PLOT_BLACK);
            Plot_Palette_Line(x_c - be, y_L, x_c - be, y_ref, PLOT_GREY, 1);
            Plot_Palette_Line(x_c + be, y_L, x_c + be, y_ref, PLOT_GREY, 1);
            Plot_Palette_Line(x_c - be, y_L, x_c + be, y_L, PLOT_GREY, 1);
        } else {
            for (int side = -1; side <= 1; side += 2) {
                // A wider plate shows filled strips beyond the flange, a narrower one just its
                // edge lines. Within 0.001 of equal width the flange's own edge is enough.
                if (r->b_ep > f.b_fc + 0.001) {
                    Plot_Rect(x_c + side * hb, y_L, x_c + side * be, y_top, PLOT_SLATE, 43, -1, PLOT_BLACK);
                    Plot_Palette_Line(x_c + side * be, y_L, x_c + side * be, y_top, PLOT_GREY, 1);
                    Plot_Palette_Line(x_c + side * hb, y_L, x_c + side * hb, y_top, PLOT_BLACK, 1);
                } else if (r->b_ep < f.b_fc - 0.001) {
                    Plot_Palette_Line(x_c + side * be, y_L, x_c + side * be, y_top, PLOT_GREY, 1);
                }
                Plot_Palette_Line(x_c + side * be, y_L, x_c + side * hw, y_L, PLOT_GREY, 1);
                Plot_Palette_Line(x_c + side * be, y_top, x_c + side * hw, y_top, PLOT_GREY, 1);
            }
        }

        for (int i = 0; i < f.n; i++) {
            if (!_Row_Drawn(r, i))
                continue;
            const int n_i = r->row_bolts[i];
            // The two-bolt model uses the outer positions for every row. In the four-bolt model a
            // row of four fills both, while a row of two is outer for row_kind 0 and inner for
            // row_kind 1.
            const int outer = !four || n_i == 4 || r->row_kind[i] == 0;
            const int inner = four && (n_i == 4 || r->row_kind[i] == 1);
            // Backing plates lie under the outer bolts only and are drawn before them so the bolts
            // remain visible. l_bp runs across the flange, b_bp along the column.
            if (outer && r->backing_plates) {
                const double l = r->l_bp / 2, w = r->b_bp / 2;
                Plot_Rect(x_c - x_out - l, y[i] - w, x_c - x_out + l, y[i] + w, PLOT_GREY, 59, 1, PLOT_GREY);
                Plot_Rect(x_c + x_out - l, y[i] - w, x_c + x_out + l, y[i] + w, PLOT_GREY, 59, 1, PLOT_GREY);
            }
            if (outer) {
                _Top_Bolt(b, x_c - x_out, y[i]);
                _Top_Bolt(b, x_c + x_out, y[i]);
            }
            if (inner) {
                _Top_Bolt(b, x_c - x_in, y[i]);
                _Top_Bolt(b, x_c + x_in, y[i]);
            }
        }

        Set_Plot_Palette_Colour(PLOT_BLACK);
        const double yD = y_T + gap_y * u;
        Draw_Graphic_Dimension(x_c - x_out, yD, x_c - hb, yD, 0.1, -2);
        Draw_Graphic_Dimension(x_c + hb, yD, x_c + x_out, yD, 0.1, 2);
        if (four) {
            Draw_Graphic_Dimension(x_c - x_in, yD, x_c - x_out, yD, 0.1, -2);
            Draw_Graphic_Dimension(x_c + x_out, yD, x_c + x_in, yD, 0.1, 2);
            Draw_Graphic_Dimension(x_c + x_in, yD, x_c - x_in, yD, 0.1, 2);
        }
        // A plate as wide as the flange needs no number of its own, since the flange width is
        // already dimensioned.
        if (fabs(r->b_ep - f.b_fc) > 0.1)
            Draw_Graphic_Dimension(x_c + be, y_ref, x_c - be, y_ref, 0.1, -2);

        if (f.stiff) {
            double ys[MAX_BOLT_ROWS], ts[MAX_BOLT_ROWS];
            const int n_st = _Stiffeners(r, y_1, ys, ts);
            for (int j = 0; j < n_st; j++) {
                for (int side = -1; side <= 1; side += 2) {
                    Plot_Rect(x_c + side * hb, ys[j] - ts[j] / 2, x_c + side * hw, ys[j] + ts[j] / 2, PLOT_LIGHT_GREY,
                              26, 1, PLOT_BLACK);
                    Plot_Palette_Line(x_c + side * hb, ys[j] - ts[j] / 2, x_c + side * hw, ys[j] - ts[j] / 2,
                                      PLOT_GREY, 1);
                    Plot_Palette_Line(x_c + side * hb, ys[j] + ts[j] / 2, x_c + side * hw, ys[j] + ts[j] / 2,
                                      PLOT_GREY, 1);
                }
                Set_Plot_Palette_Colour(PLOT_BLACK);
                Draw_Graphic_Dimension(x_ref + gap_x * u, ys[j] - ts[j] / 2, x_ref + gap_x * u, ys[j] + ts[j] / 2, 0.1,
                                       -2);
            }
            if (n_st > 0) {
                const double x2 = x_ref + 2 * gap_x * u;
                // The offset of the first stiffener is shown on the right when it lies above row 1
                // and on the left when below. Within 0.1 of the row it is left out.
                if (r->e_st > 0.1)
                    Draw_Graphic_Dimension(x2, y_1, x2, y_1 + r->e_st, 0.1, -2);
                else if (r->e_st < -0.1)
                    Draw_Graphic_Dimension(x_ref - gap_x * u, y_1 + r->e_st, x_ref - gap_x * u, y_1, 0.1, -2);
                Draw_Graphic_Dimension(x2, y_1 + r->e_st, x2, y_1 + r->e_st + r->d_st, 0.1, 0);
            }
        }
    } else {
        if (f.stiff) {
            // Without a given width the stiffener fills the flange beside the web: b_fc = 300 and
            // t_wc = 11 give 144.5 on each side.
            const double w = r->stiffener_plate.b > 0.01 ? r->stiffener_plate.b : (f.b_fc - r->t_wc) / 2;
            const double t_st = r->stiffener_plate.t;
            // The same two heights as in view 1, so the stiffeners line up between the views.
            const double yc[2] = { y_ref + f.V, y_ref + f.V + f.b_b - f.t_b };
            for (int k = 0; k < 2; k++) {
                for (int side = -1; side <= 1; side += 2) {
                    Plot_Rect(x_c + side * hw, yc[k] - t_st / 2, x_c + side * (hw + w), yc[k] + t_st / 2,
                              PLOT_LIGHT_GREY, 26, 1, PLOT_BLACK);
                    Plot_Palette_Line(x_c + side * hw, yc[k] - t_st / 2, x_c + side * (hw + w), yc[k] - t_st / 2,
                                      PLOT_GREY, 1);
                    Plot_Palette_Line(x_c + side * hw, yc[k] + t_st / 2, x_c + side * (hw + w), yc[k] + t_st / 2,
                                      PLOT_GREY, 1);
                }
                // Both pairs have equal sizes, so only the lower one is dimensioned.
                if (k == 0) {
                    Set_Plot_Palette_Colour(PLOT_BLACK);
                    Draw_Graphic_Dimension(x_ref + gap_x * u, yc[0] - t_st / 2, x_ref + gap_x * u, yc[0] + t_st / 2,
                                           0.1, -2);
                    const double yD = y_T + gap_y * u;
                    Draw_Graphic_Dimension(x_c - hw, yD, x_c - hw - w, yD, 0.1, -2);
                    Draw_Graphic_Dimension(x_c + hw + w, yD, x_c + hw, yD, 0.1, 2);
                }
            }
        }
        // Seen from the front, the fillets of the lower flange are strips one leg high. The strip
        // below runs through; the one above stops at s_c + t_b / 2 from the axis to leave room for
        // the beam's web and its root.
        if (Weld_Throat_Given(r->a_r) && r->a_r < f.t_b - 0.001) {
            const double a = SQRT2 * r->a_r;
            Plot_Rect(x_c - f.b_b / 2, y_B - a, x_c + f.b_b / 2, y_B, PLOT_GREY, 59, 1, PLOT_GREY);
            const double inner = f.s_c + f.t_b / 2;
            Plot_Rect(x_c - f.b_b / 2, y_B + f.t_b, x_c - inner, y_B + f.t_b + a, PLOT_GREY, 59, 1, PLOT_GREY);
            Plot_Rect(x_c + inner, y_B + f.t_b, x_c + f.b_b / 2, y_B + f.t_b + a, PLOT_GREY, 59, 1, PLOT_GREY);
        }
    }
    Set_Plot_Palette_Colour(PLOT_BLACK);
}

void Column_Flange_Print_Sketch(ColumnFlangeRecord* rec, PrintStream* s, double u, double x_ref, double y_ref,
                                double gap_x, double gap_y, int view)
{
    if (rec == nullptr)
        return;
    Init_Plot_Palette();
    // A local copy with the derived values is drawn, so the caller's record stays unchanged. A
    // view other than 1 or 2 draws nothing.
    ColumnFlangeRecord drawn = _Drawn(rec);
    if (view == 1)
        _View_1(&drawn, s, u, x_ref, y_ref, gap_x, gap_y);
    else if (view == 2)
        _View_2(&drawn, s, u, x_ref, y_ref, gap_x, gap_y);
}
