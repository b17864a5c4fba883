#include "sketches/end_plate_sketch.h"

#include <cmath>

#include "fasteners/bolt_catalogue.h"
#include "itools/iprlplot.h"
#include "itools/tolm.h"
#include "sketches/plotbolt.h"
#include "sketches/plotprim.h"
#include "sketches/profsect.h"
#include "stahl_ec3/drawhelp.h"

/* Heights of the drawing: the plate's tension edge y_p lies e_b above the
   reference, the rows, the first flange and the rest follow upwards. */
struct PlateFrame {
    double B, W1, H;
    double y_p, y_f, y_fc, y_g, y_s, y_T;
    int n;
    double y[MAX_BOLT_ROWS];
};

static PlateFrame _Frame(const EndPlateRecord* r, double y_ref)
{
    PlateFrame f;
    const double e_b = r->bolts.e;
    f.B = fmax(fmax(r->b_fb, r->b_fc), r->plate.b);
    f.W1 = r->plate.t + 1.7 * f.B + (r->t_fc > 0.1 ? r->t_fc : 0.05 * f.B);
    f.H = fmax(r->h_b + r->h_pu, r->plate.l) + 2 * e_b;
    f.y_p = y_ref + e_b;
    f.y_f = f.y_p + r->h_pu;
    f.y_fc = f.y_f + r->t_fb / 2;
    f.y_g = f.y_f + r->h_b;
    f.y_s = f.y_fc + r->p_st;
    f.y_T = y_ref + f.H;
    f.n = r->n_rows < 0 ? 0 : (r->n_rows > MAX_BOLT_ROWS ? MAX_BOLT_ROWS : r->n_rows);
    for (int i = 0; i < f.n; i++)
        f.y[i] = i == 0 ? f.y_p + r->e1 : f.y[i - 1] + r->p[i - 1];
    return f;
}

void End_Plate_Sketch_Extent(EndPlateRecord* rec, double* width_1, double* width_2, double* height_1,
                             double* height_2)
{
    if (rec == nullptr)
        return;
    /* drawn as computed: the welds, the overhang and the rows in use */
    EndPlateRecord work;
    End_Plate_In_Use(rec, &work, nullptr);
    const PlateFrame f = _Frame(&work, 0.0);
    if (width_1)
        *width_1 = f.W1;
    if (width_2)
        *width_2 = f.B;
    if (height_1)
        *height_1 = f.H;
    if (height_2)
        *height_2 = f.H;
}

static void _Triangle(double x, double y, double a, int quadrant)
{
    Plot_Corner_Triangle(x, y, 1.4142135623730951 * a, quadrant, PLOT_GREY, 1, PLOT_BLACK);
}

static void _Long_Label(double x, double y, double a, int direction, double u)
{
    Plot_Weld_Label_Long(x, y, a, direction, u, -1, 1, PLOT_BLACK);
}

static int _Weld_Drawn(double a, double t)
{
    return a > 0.1 && a < t - 0.001;
}

/* View 1: column flange and web zone on the left, the end plate, the beam
   welded to it, the bolt rows in side view and the force. */
static void _View_1(EndPlateRecord* r, double u, double x_ref, double y_ref, double gap_x, double gap_y)
{
    const PlateFrame f = _Frame(r, y_ref);
    if (f.W1 <= 0.1)
        return;
    const FastenerRecord* b = &r->bolts;
    const double e_b = b->e;
    const double t_f = r->t_fc > 0.1 ? r->t_fc : 0.05 * r->b_fc;
    const double X0 = x_ref - f.W1 / 2;
    const double x_F = X0 + t_f + 0.9 * r->b_fc;
    const double x_I = x_F - t_f;
    const double x_P = x_F + r->plate.t;
    const double x_E = x_P + 0.8 * r->b_fc;
    const int one_flange = r->last_row_at_edge;

    Plot_Rect(x_I, y_ref, x_F, f.y_T, PLOT_BLUE, 34, -1, PLOT_BLACK);
    Plot_Palette_Line(x_F, y_ref, x_F, f.y_T, PLOT_BLACK, 1);
    Plot_Rect(X0, y_ref, x_I, f.y_T, PLOT_LIGHT_BLUE, 43, -1, PLOT_BLACK);
    Plot_Palette_Line(x_I, y_ref, x_I, f.y_T, PLOT_BLACK, 1);

    /* the beam */
    const double y_w = f.y_g - r->t_fb2;
    Plot_Rect(x_P, f.y_f, x_E, f.y_f + r->t_fb, PLOT_BLUE, 34, -1, PLOT_BLACK);
    Plot_Palette_Line(x_P, f.y_f, x_E, f.y_f, PLOT_BLACK, 1);
    Plot_Rect(x_P, f.y_f + r->t_fb, x_E, y_w, PLOT_LIGHT_BLUE, 43, -1, PLOT_BLACK);
    Plot_Palette_Line(x_P, f.y_f + r->t_fb, x_E, f.y_f + r->t_fb, PLOT_BLACK, 1);
    if (!one_flange) {
        Plot_Rect(x_P, y_w, x_E, f.y_g, PLOT_BLUE, 34, -1, PLOT_BLACK);
        Plot_Palette_Line(x_P, y_w, x_E, y_w, PLOT_BLACK, 1);
        Plot_Palette_Line(x_P, f.y_g, x_E, f.y_g, PLOT_BLACK, 1);
    }
    Plot_Palette_Line(x_P, f.y_f, x_P, one_flange ? y_w : f.y_g, PLOT_BLACK, 1);

    if (r->stiffener) {
        Plot_Rect(x_P, f.y_s - r->t_st / 2, x_E, f.y_s + r->t_st / 2, PLOT_LIGHT_GREY, 26, -1, PLOT_BLACK);
        Plot_Palette_Line(x_P, f.y_s - r->t_st / 2, x_E, f.y_s - r->t_st / 2, PLOT_BLACK, 1);
        Plot_Palette_Line(x_P, f.y_s + r->t_st / 2, x_E, f.y_s + r->t_st / 2, PLOT_BLACK, 1);
    }

    Plot_Rect(x_F, f.y_p, x_P, f.y_p + r->plate.l, PLOT_SLATE, 43, 1, PLOT_BLACK);
    Set_Plot_Palette_Colour(PLOT_BLACK);
    const double yD = f.y_T + gap_y * u;
    Draw_Graphic_Dimension(x_P, yD, x_F, yD, 0.1, -2);
    if (r->t_fc > 0.1)
        Draw_Graphic_Dimension(x_F, yD, x_I, yD, 0.1, 2);

    /* the rib in the overhang; its cut edge at the corner gets no line */
    if (r->rib && r->h_pu > 0.1) {
        const double l_R = r->rib_plate.l;
        const double c_R = r->c_R >= 0.1 ? r->c_R : 1.5 * 1.4142135623730951 * r->a_f;
        const double b_R = r->rib_plate.b >= 0.1 ? r->rib_plate.b : l_R;
        const double px[4] = { x_P, x_P, x_P + b_R, x_P + c_R };
        const double py[4] = { f.y_f - c_R, f.y_f - l_R, f.y_f, f.y_f };
        Set_Plot_Palette_Colour(PLOT_LIGHT_GREY);
        Set_Graphic_Fill_Pattern(26);
        Fill_Graphic_Polygon(4, px, py);
        Set_Plot_Palette_Colour(PLOT_BLACK);
        Draw_Graphic_Polyline(4, px, py);
        Draw_Graphic_Dimension(x_P + b_R, f.y_f - l_R - gap_y * u, x_P, f.y_f - l_R - gap_y * u, 0.1, -2);
        Draw_Graphic_Dimension(x_P + b_R + gap_x * u, f.y_f - l_R, x_P + b_R + gap_x * u, f.y_f, 0.1, -2);
        if (_Weld_Drawn(r->a_R, r->rib_plate.t))
            _Long_Label(x_P, f.y_f - l_R + r->a_R, r->a_R, 0, u);
    }

    /* bolt rows: in this view the bolt count alone decides */
    for (int i = 0; i < f.n; i++) {
        if (r->row_bolts[i] <= 0)
            continue;
        Plot_Bolt_Side_View(x_P, f.y[i], x_I, f.y[i], b->d / 2, e_b / 2, b->head_k, b->nut_m,
                            b->hv_set ? b->washer_t : 0.0, b->washer_t, b->washer_d / 2, 0, PLOT_GREEN, 59, 1);
        if (!b->nonstandard_size)
            Draw_Graphic_Text(x_I - 2 * b->nut_m - b->washer_t, f.y[i], 4, 1, "%s", Get_Bolt_Size_Name(b->size_index));
    }

    Set_Plot_Palette_Colour(PLOT_BLACK);
    const double xD = x_ref + f.W1 / 2 + gap_x * u;
    if (f.n > 0) {
        if (r->e1 > r->h_pu) {
            Draw_Graphic_Dimension(xD, f.y_p, xD, f.y_f, 0.1, -2);
            Draw_Graphic_Dimension(xD, f.y_f, xD, f.y[0], 0.1, 0);
        } else {
            Draw_Graphic_Dimension(xD, f.y_p, xD, f.y[0], 0.1, -2);
        }
        for (int i = 0; i + 1 < f.n; i++)
            Draw_Graphic_Dimension(xD, f.y[i], xD, f.y[i + 1], 0.1, 0);
        if (!one_flange)
            Draw_Graphic_Dimension(xD, f.y[f.n - 1], xD, f.y_g, 0.1, 2);
    }
    if (r->stiffener) {
        const double xS = xD + gap_x * u;
        Draw_Graphic_Dimension(xS, f.y_fc, xS, f.y_s, 0.1, 0);
        Draw_Graphic_Dimension(xS, f.y_s, xS, f.y_fc + r->h_b - (r->t_fb + r->t_fb2) / 2, 0.1, -2);
    }

    if (_Weld_Drawn(r->a_f, r->t_fb)) {
        if (r->h_pu > 2 * r->a_f) {
            _Triangle(x_P, f.y_f, r->a_f, 0);
            _Long_Label(x_P + r->a_f / 2, f.y_f - r->a_f / 2, r->a_f, 0, u);
        } else {
            _Triangle(x_P, f.y_f, r->a_f, 3);
            Plot_Weld_Label(x_P + r->a_f / 2, f.y_f, r->a_f, 0, u, -1, 1, PLOT_BLACK);
        }
        _Triangle(x_P, f.y_f + r->t_fb, r->a_f, 3);
    }
    if (!one_flange && _Weld_Drawn(r->a_f2, r->t_fb2)) {
        _Triangle(x_P, y_w, r->a_f2, 0);
        if (f.y_p + r->plate.l - 2 * r->a_f2 > f.y_g) {
            _Triangle(x_P, f.y_g, r->a_f2, 3);
            _Long_Label(x_P + r->a_f2 / 2, f.y_g + r->a_f2 / 2, r->a_f2, 3, u);
        } else {
            _Triangle(x_P, f.y_g, r->a_f2, 0);
            Plot_Weld_Label(x_P + r->a_f2 / 2, f.y_g, r->a_f2, 3, u, -1, 1, PLOT_BLACK);
        }
    }
    if (r->stiffener && _Weld_Drawn(r->a_st, r->t_st)) {
        _Triangle(x_P, f.y_s - r->t_st / 2, r->a_st, 0);
        _Triangle(x_P, f.y_s + r->t_st / 2, r->a_st, 3);
        _Long_Label(x_P + r->a_st / 2, f.y_s - r->t_st / 2 - r->a_st / 2, r->a_st, 0, u);
    }
    const double y_1 = f.n > 0 ? f.y[0] : f.y_p + r->e1;
    _Long_Label(x_P, y_1 + r->h_b / 2, r->a_w, 0, u);

    Set_Plot_Palette_Colour(PLOT_RED);
    Plot_Pen_Record(3);
    const double L = fmax(0.6 * u, e_b);
    const double y_F = f.n > 1 ? y_1 + r->p[0] / 2 : y_1;
    Draw_Graphic_Force_Arrow_X(x_I - 0.1 * r->b_fc - L, y_F, -L, "");
    Draw_Graphic_Force_Arrow_X(x_P + L, y_F, L, "");
    /* the label beside the tip of the arrow at the column, its middle on
       the arrow's line (the label hangs from its point, 0.22 high: half of
       it up); at the beam's arrow a flange's edge may run along the line */
    Draw_Graphic_Force_Arrow_X(x_I - 0.1 * r->b_fc - 2 * L - 0.45 * u, y_F + 0.11 * u, 0, "Fep");
    Set_Plot_Palette_Colour(PLOT_BLACK);
}

/* Rows drawn in the view onto the plate: any row of the two-bolt model, and
   in the four-bolt model rows of four and rows of two that have bolts. */
static int _Row_Drawn(const EndPlateRecord* r, int i)
{
    const int n_i = r->row_bolts[i];
    if (n_i <= 0)
        return 0;
    if (r->n_sr == 2)
        return 1;
    return r->n_sr == 4 && (n_i == 4 || (n_i == 2 && r->row_kind[i] != 2));
}

static void _Top_Bolt(const FastenerRecord* b, double x, double y)
{
    if (b->countersunk && b->t_ks > 0.1)
        Plot_Bolt_Top_View(x, y, 0.0, b->d / 2, b->s / 2, PLOT_GREEN, 59, PLOT_SLATE, 1);
    else
        Plot_Bolt_Top_View(x, y, b->d / 2, b->e / 2, b->washers == 2 ? b->washer_d / 2 : 0.0, PLOT_GREEN, 59,
                           PLOT_SLATE, 1);
}

/* View 2: onto the end plate, the column flange behind it, the bolts along
   their axes and the beam in section. */
static void _View_2(EndPlateRecord* r, PrintStream* s, double u, double x_ref, double y_ref, double gap_x,
                    double gap_y)
{
    const PlateFrame f = _Frame(r, y_ref);
    if (f.B <= 0.1)
        return;
    const FastenerRecord* b = &r->bolts;
    const double x_c = x_ref - f.B / 2;
    const double b_p = r->plate.b, l_p = r->plate.l;
    const double bw = r->b_fb > 0.1 ? r->b_fb : b_p;

    Plot_Rect(x_c - r->b_fc / 2, y_ref, x_c + r->b_fc / 2, f.y_T, PLOT_LIGHT_BLUE, 43, -1, PLOT_BLACK);
    Plot_Palette_Line(x_c - r->b_fc / 2, y_ref, x_c - r->b_fc / 2, f.y_T, PLOT_BLACK, 1);
    Plot_Palette_Line(x_c + r->b_fc / 2, y_ref, x_c + r->b_fc / 2, f.y_T, PLOT_BLACK, 1);

    Plot_Rect(x_c - b_p / 2, f.y_p, x_c + b_p / 2, f.y_p + l_p, PLOT_SLATE, 43, 1, PLOT_BLACK);
    Set_Plot_Palette_Colour(PLOT_BLACK);
    Draw_Graphic_Dimension(x_ref + 2 * gap_x * u, f.y_p, x_ref + 2 * gap_x * u, f.y_p + l_p, 0.1, -2);
    Draw_Graphic_Dimension(x_c + b_p / 2, y_ref - gap_y * u, x_c - b_p / 2, y_ref - gap_y * u, 0.1, -2);

    if (r->rib && r->h_pu > 0.1) {
        const double t_R = r->rib_plate.t, l_R = r->rib_plate.l;
        if (_Weld_Drawn(r->a_R, t_R)) {
            _Triangle(x_c - t_R / 2, f.y_f, r->a_R, 1);
            _Long_Label(x_c - t_R / 2 - 0.7 * r->a_R, f.y_f - 0.7 * r->a_R, r->a_R, 1, u);
            _Triangle(x_c + t_R / 2, f.y_f, r->a_R, 0);
        }
        Plot_Rect(x_c - t_R / 2, f.y_f - l_R, x_c + t_R / 2, f.y_f, PLOT_LIGHT_GREY, 26, 1, PLOT_BLACK);
        Set_Plot_Palette_Colour(PLOT_BLACK);
        Draw_Graphic_Dimension(x_c + t_R / 2, f.y_f - l_R - gap_y * u, x_c - t_R / 2, f.y_f - l_R - gap_y * u, 0.1, 0);
    }

    if (r->stiffener) {
        const double y1 = f.y_s - r->t_st / 2, y2 = f.y_s + r->t_st / 2;
        const double xw = r->t_wb / 2;
        Plot_Rect(x_c - xw, y1, x_c - b_p / 2, y2, PLOT_LIGHT_GREY, 26, 1, PLOT_BLACK);
        Plot_Rect(x_c + xw, y1, x_c + b_p / 2, y2, PLOT_LIGHT_GREY, 26, 1, PLOT_BLACK);
        if (_Weld_Drawn(r->a_st, r->t_st)) {
            const double o = 0.7 * r->a_st;
            _Triangle(x_c - xw, y1, r->a_st, 1);
            _Triangle(x_c - xw, y2, r->a_st, 2);
            _Long_Label(x_c - xw - o, y2 + o, r->a_st, 2, u);
            _Triangle(x_c + xw, y1, r->a_st, 0);
            _Triangle(x_c + xw, y2, r->a_st, 3);
            _Long_Label(x_c + xw + o, y2 + o, r->a_st, 3, u);
        }
        Set_Plot_Palette_Colour(PLOT_BLACK);
        Draw_Graphic_Dimension(x_c - b_p / 4, y1, x_c - b_p / 4, y2, 0.1, -2);
    }

    const double x_out = b_p / 2 - r->e2;
    const double x_in = x_out - r->w2;
    for (int i = 0; i < f.n; i++) {
        if (!_Row_Drawn(r, i))
            continue;
        const int four = r->n_sr == 4;
        const int n_i = r->row_bolts[i];
        if (!four || n_i == 4 || r->row_kind[i] == 0) {
            _Top_Bolt(b, x_c - x_out, f.y[i]);
            _Top_Bolt(b, x_c + x_out, f.y[i]);
        }
        if (four && (n_i == 4 || r->row_kind[i] == 1)) {
            _Top_Bolt(b, x_c - x_in, f.y[i]);
            _Top_Bolt(b, x_c + x_in, f.y[i]);
        }
    }

    Set_Plot_Palette_Colour(PLOT_BLACK);
    const double yD = f.y_T + gap_y * u;
    Draw_Graphic_Dimension(x_c - x_out, yD, x_c - b_p / 2, yD, 0.1, 2);
    Draw_Graphic_Dimension(x_c + b_p / 2, yD, x_c + x_out, yD, 0.1, -2);
    if (r->n_sr == 4) {
        Draw_Graphic_Dimension(x_c - x_in, yD, x_c - x_out, yD, 0.1, 0);
        Draw_Graphic_Dimension(x_c + x_out, yD, x_c + x_in, yD, 0.1, 0);
        Draw_Graphic_Dimension(x_c + x_in, yD, x_c - x_in, yD, 0.1, 2);
    }
    /* measured from left to right: the number stands above the column's
       top edge, clear of its hatch */
    Draw_Graphic_Dimension(x_c - r->b_fb / 2, f.y_T, x_c + r->b_fb / 2, f.y_T, 0.1, 2);
    if (fabs(r->b_fc - b_p) > 0.1)
        Draw_Graphic_Dimension(x_c + r->b_fc / 2, y_ref, x_c - r->b_fc / 2, y_ref, 0.1, -2);

    ProfileRecord beam;
    Profile_Init(&beam);
    beam.source = SOURCE_PARAMETRIC;
    beam.type = r->last_row_at_edge ? PROFILE_T : PROFILE_I;
    beam.rolled = 1;
    beam.h = r->h_b;
    beam.t_w = r->t_wb;
    beam.b_fo = bw;
    beam.t_fo = r->t_fb;
    beam.b_fu = bw;
    beam.t_fu = r->t_fb2;
    beam.r_o = 0.1 * bw;
    beam.r_u = 0.1 * bw;
    Profile_Compute(&beam, nullptr, 0, "");
    static ProfilePlotParams params;
    Clear_Profile_Plot_Params(&params);
    params.x = x_c;
    params.y = f.y_f;
    params.scale = u;
    params.fill = PLOT_BLUE;
    params.pen = 1;
    params.outline = PLOT_BLACK;
    params.profile = &beam;
    Plot_Profile_Section(&params, s, 0, 0, 0);

    Set_Plot_Palette_Colour(PLOT_BLACK);
    const double xh = x_ref + gap_x * u;
    Draw_Graphic_Dimension(xh, f.y_f, xh, f.y_g, 0.1, -2);
    if (r->h_pu > 0.1)
        Draw_Graphic_Dimension(xh, f.y_p, xh, f.y_f, 0.1, -2);
    Draw_Graphic_Dimension(x_ref - gap_x * u, f.y_f, x_ref - gap_x * u, f.y_f + r->t_fb, 0.1, -2);
    Draw_Graphic_Dimension(x_c + r->t_wb / 2, f.y_f + r->h_b / 2, x_c - r->t_wb / 2, f.y_f + r->h_b / 2, 0.1, -2);
}

void End_Plate_Print_Sketch(EndPlateRecord* rec, PrintStream* s, double u, double x_ref, double y_ref,
                            double gap_x, double gap_y, int view)
{
    if (rec == nullptr)
        return;
    /* drawn as computed: the welds, the overhang and the rows in use */
    EndPlateRecord work;
    End_Plate_In_Use(rec, &work, nullptr);
    Init_Plot_Palette();
    if (view == 1)
        _View_1(&work, u, x_ref, y_ref, gap_x, gap_y);
    else if (view == 2)
        _View_2(&work, s, u, x_ref, y_ref, gap_x, gap_y);
}
