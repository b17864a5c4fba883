/*
 * Draws the two printed views of a column web in tension at a beam flange and computes the room
 * they need. The extent and print functions each have Column_Web_Tension_In_Use fill a local
 * working record and take the sizes from it. Printing passes the computed widths and the larger
 * height to the section view or the elevation. The elevation sums the same parts as the width
 * formula, so that the beam ends at the reference point. Column, web plates, stiffeners, beam, end
 * plate, welds and force arrows follow in that order, later ones lying over earlier ones.
 */
#include "sketches/column_web_tension_sketch.h"

#include <cmath>
#include <initializer_list>

#include "itools/iprlplot.h"
#include "itools/tolm.h"
#include "sketches/colweb_section.h"
#include "sketches/plotprim.h"
#include "sketches/profsect.h"
#include "stahl_ec3/drawhelp.h"

// Turns a weld throat into its leg: a throat of 5 has a leg of about 7.07.
static const double SQRT2 = 1.4142135623730951;

/* h_c = d_c + 2 (t_fc + s_c): the column's depth. */
static double _Column_Depth(const ColumnWebTensionRecord* rec)
{
    return rec->d_c + 2.0 * (rec->t_fc + rec->s_c);
}

static double _View1_Width(const ColumnWebTensionRecord* rec)
{
    // The result is also the flange width of the section drawn in view 1. Without a profile it
    // comes from the stiffeners: b = 95, t_wc = 9 and a_st = 4 give 190 + 9 + 8 = 207. With
    // neither, 1.3 d_c supplies a plausible proportion.
    if (rec->profile_flag)
        return rec->profile.b_fo;
    if (rec->stiffener_flag)
        return 2.0 * rec->stiffener.b + rec->t_wc + 2.0 * rec->a_st;
    return 1.3 * rec->d_c;
}

void Column_Web_Tension_Sketch_Extent(ColumnWebTensionRecord* user, double* width_1, double* width_2, double* height_1,
                                      double* height_2)
{
    /* drawn as computed: the check's working record */
    ColumnWebTensionRecord in_use;
    if (user)
        Column_Web_Tension_In_Use(user, &in_use, nullptr);
    ColumnWebTensionRecord* rec = user ? &in_use : nullptr;
    if (!rec)
        return;
    const double h_c = _Column_Depth(rec);
    const int bolted = rec->connection != 0;
    const double H_x = bolted ? 1.2 * rec->t_fc : 0.0;
    /* the record keeps no spread length of the beam flange */
    const double L_f = 0.6 * rec->d_c;
    if (width_1)
        *width_1 = _View1_Width(rec);
    // From right to left these are the weld leg, the beam stub, the end plate if bolted, and the
    // column depth. _View_2 adds up the same terms for x_e; a term changed in one place only would
    // move the beam's end away from x_ref.
    if (width_2)
        *width_2 = H_x + std::fmax(0.6 * rec->d_c, h_c) + h_c + SQRT2 * rec->a_b;
    if (height_1)
        *height_1 = h_c;
    // As L_f equals 0.6 d_c, the second term is 0.6 d_c plus the distance between the beam flange
    // centres. With d_c = 200, h_c = 270 and t_fb = 12 it gives 120 + 258 = 378.
    if (height_2)
        *height_2 = std::fmax(h_c, (0.6 * rec->d_c + L_f) / 2.0 + h_c - rec->t_fb);
}

/* The column section of view 1: the record's profile, or a rolled I-section
   from the record's values. */
static void _Column_Section(const ColumnWebTensionRecord* rec, double b_fc, ProfileRecord* p)
{
    Column_Web_Section(&rec->profile, rec->profile_flag, _Column_Depth(rec), rec->t_wc, b_fc, rec->t_fc, rec->s_c, &rec->material, p);
}

/* Weld leg of the web plates; 0 for a butt-welded plate. */
static double _Plate_Weld_Leg(const ColumnWebTensionRecord* rec)
{
    return Column_Web_Plate_Weld_Leg(rec->a_s, rec->web_plate.t);
}

static void _View_1(ColumnWebTensionRecord* rec, PrintStream* s, double u, double x_ref, double y_ref, double gap_x,
                    double gap_y, double w1)
{
    const double t_wc = rec->t_wc, t_fc = rec->t_fc, s_c = rec->s_c, d_c = rec->d_c;
    const double h_c = _Column_Depth(rec);
    ProfileRecord section;
    // The view width doubles as the flange width here, so the dimension lines placed from w1 / 2
    // start at the edge of the drawn flange.
    _Column_Section(rec, w1, &section);

    Plot_Column_Web_Section(&section, s, u, x_ref, y_ref, rec->n_plates, &rec->web_plate, rec->a_s, rec->stiffener_flag, &rec->stiffener, rec->c_st);

    /* the edge of the fillet zone across the web */
    const double y_web = y_ref + t_fc + s_c + d_c;
    Plot_Palette_Line(x_ref - t_wc / 2, y_web, x_ref + t_wc / 2, y_web, PLOT_WHITE, 1);

    Set_Plot_Palette_Colour(PLOT_BLACK);
    Draw_Graphic_Text(x_ref, y_ref - 0.2 * gap_y * u, 2, 4, "Stützenprofil");
    const double y_top = y_ref + h_c + gap_y * u;
    Draw_Graphic_Dimension(x_ref - t_wc / 2, y_top, x_ref + t_wc / 2, y_top, 0.1, -2);
    const double x_dim = x_ref + w1 / 2 + gap_x * u;
    Draw_Graphic_Dimension(x_dim, y_ref, x_dim, y_ref + t_fc, 0.1, -2);
    Draw_Graphic_Dimension(x_dim, y_ref + t_fc, x_dim, y_ref + t_fc + s_c, 0.1, 0);
    Draw_Graphic_Dimension(x_dim, y_ref + t_fc + s_c, x_dim, y_web, 0.1, 2);

    if (rec->n_plates > 0) {
        const double t_s = rec->web_plate.t, b_s = rec->b_s;
        double T = 0, B = 0, T2 = 0, B2 = 0;
        Get_Profile_Corner_Sizes(&section, &T, &B, &T2, &B2);
        const double c = std::fmax(T, B);
        double e = 0.0;
        // The quotient is capped at 1 so that asin stays defined, and c = 0 skips the division.
        // With b_s = 230, d_c = 200 and c = 20, arg is 30 / 40 = 0.75 and e is about 6.8. The
        // thickness dimension further down is moved out by e to stay on the plate.
        if (b_s > d_c + 0.01 && c > 0.0) {
            /* a plate wider than the flat web stands off by the fillet */
            const double arg = std::fmin((b_s - d_c) / (2.0 * c), 1.0);
            e = c * (1.0 - std::cos(std::asin(arg)));
        }
        const double y_mid = y_ref + h_c / 2;
        Draw_Graphic_Dimension(x_ref - t_wc / 2 - t_s - e, y_mid, x_ref - t_wc / 2 - e, y_mid, 0.1, 2);
        Draw_Graphic_Dimension(x_ref + w1 / 2, y_mid - b_s / 2, x_ref + w1 / 2, y_mid + b_s / 2, 0.1, 2);
    }
}

static void _Dashed(void)
{
    Plot_Dashed_Line_Style();
}

static void _View_2(ColumnWebTensionRecord* rec, double u, double x_ref, double y_ref, double gap_x, double gap_y,
                    double w2, double H)
{
    const double t_fc = rec->t_fc, s_c = rec->s_c, d_c = rec->d_c, t_fb = rec->t_fb, a_b = rec->a_b;
    const double h_c = _Column_Depth(rec);
    const int bolted = rec->connection != 0;
    const double x_R = x_ref - w2 + h_c;
    const double y_top = y_ref + H;

    /* the column: flanges cut, the web seen in elevation */
    Plot_Rect(x_R - t_fc, y_ref, x_R, y_top, PLOT_BLUE, FILL_PATTERN_D, 1, -1);
    Plot_Rect(x_R - h_c + t_fc, y_ref, x_R - t_fc, y_top, PLOT_LIGHT_BLUE, FILL_PATTERN_C, 1, -1);
    Plot_Rect(x_R - h_c, y_ref, x_R - h_c + t_fc, y_top, PLOT_BLUE, FILL_PATTERN_D, 1, -1);
    for (double x : { x_R, x_R - t_fc, x_R - h_c + t_fc, x_R - h_c })
        Plot_Palette_Line(x, y_ref, x, y_top, PLOT_BLACK, 1);
    _Dashed();
    Plot_Palette_Line(x_R - t_fc - s_c, y_ref, x_R - t_fc - s_c, y_top, PLOT_BLUE, 1);
    Plot_Palette_Line(x_R - h_c + t_fc + s_c, y_ref, x_R - h_c + t_fc + s_c, y_top, PLOT_BLUE, 1);
    Plot_Solid_Line_Style();
    Set_Plot_Palette_Colour(PLOT_BLACK);

    const double y_dim = y_top + gap_y * u;
    Draw_Graphic_Dimension(x_R - t_fc, y_dim, x_R, y_dim, 0.1, -2);
    Draw_Graphic_Dimension(x_R - t_fc - s_c, y_dim, x_R - t_fc, y_dim, 0.1, 0);
    Draw_Graphic_Dimension(x_R - t_fc - s_c - d_c, y_dim, x_R - t_fc - s_c, y_dim, 0.1, 2);

    /* the beam flanges: the tension flange below, or at the stiffeners */
    const int stiffened = rec->stiffener_flag && rec->stiffener.t > 0.001;
    const double d_st = h_c - t_fb;
    const double y_mid = y_ref + H / 2;
    // Both cases normally give the same heights. For d_c = 200, h_c = 270, t_fb = 12 and H = 378,
    // the stiffened form gives 189 - 129 = 60 above y_ref, and 0.3 d_c is 60 as well.
    const double y_T = stiffened ? y_mid - d_st / 2 : y_ref + 0.3 * d_c;
    const double y_C = stiffened ? y_mid + d_st / 2 : y_top - 0.3 * d_c;

    if (rec->n_plates > 0) {
        const double t_st = rec->stiffener.t, b_s = rec->b_s, l_s = rec->web_plate.l;
        const double w_s = _Plate_Weld_Leg(rec);
        const double x_c = x_R - t_fc - s_c - d_c / 2;
        double L = l_s;
        // A length of 0.01 or less counts as not given. Between stiffeners the plate then fills
        // the gap less a weld leg at each end: 258 - 12 - 2 * 7 = 232. Without them it covers the
        // effective width in tension.
        if (L <= 0.01)
            L = stiffened ? d_st - t_st - 2.0 * w_s : rec->b_eff_t_wc;
        // An unstiffened plate is centred on the tension flange, where the force enters the web,
        // rather than on the middle of the panel.
        const double y_c = stiffened ? y_mid : y_T;
        double b_drawn = b_s;
        if (w_s > 0.0) {
            const double clear = d_c + 2.0 * s_c;
            double side = w_s;
            // Half the space left between plate and flanges limits the weld: with d_c = 200, s_c =
            // 20, b_s = 236 and a leg of 7 it is min(7, 2) = 2. A plate wider than clear would
            // make it negative, hence the cut to zero below.
            if (b_s > d_c + 0.01)
                side = std::fmin(w_s, (clear - b_s) / 2.0);
            if (side < 0.0)
                side = 0.0;
            const double grow = b_s <= d_c + 0.01 ? w_s : 0.0;
            Plot_Rect(x_c - b_s / 2 - side, y_c - L / 2 - grow, x_c + b_s / 2 + side, y_c + L / 2 + grow, PLOT_GREY,
                      64, 1, PLOT_GREY);
            if (b_s > d_c + 0.01) {
                Plot_Palette_Line(x_c - b_s / 2 - side, y_c - L / 2, x_c - b_s / 2 - side, y_c + L / 2, PLOT_BLACK, 1);
                Plot_Palette_Line(x_c + b_s / 2 + side, y_c - L / 2, x_c + b_s / 2 + side, y_c + L / 2, PLOT_BLACK, 1);
            }
            // When the plate reaches from flange to flange the weld strip would be hidden behind
            // it, so the plate is drawn one leg narrower on each side. The dimension keeps the
            // true b_s.
            if (b_s > clear - 0.01)
                b_drawn = b_s - 2.0 * w_s;
            Set_Plot_Palette_Colour(PLOT_BLACK);
            Plot_Weld_Label(x_c - b_s / 2 - side, 0.6 * (y_ref + H / 2), rec->a_s, 1, u, -1, 1, PLOT_BLACK);
        }
        Plot_Rect(x_c - b_drawn / 2, y_c - L / 2, x_c + b_drawn / 2, y_c + L / 2, PLOT_LIGHT_GREY, FILL_PATTERN_B, 1,
                  PLOT_GREY);
        Set_Plot_Palette_Colour(PLOT_BLACK);
        Draw_Graphic_Dimension(x_c - b_s / 2, y_ref - gap_y * u, x_c + b_s / 2, y_ref - gap_y * u, 0.1, 2);
    }

    if (stiffened) {
        const double t_st = rec->stiffener.t;
        const double x1 = x_R - h_c + t_fc, x2 = x_R - t_fc;
        for (double y : { y_T, y_C }) {
            Plot_Rect(x1, y - t_st / 2, x2, y + t_st / 2, PLOT_LIGHT_GREY, FILL_PATTERN_B, 1, PLOT_GREY);
            Plot_Palette_Line(x1, y - t_st / 2, x1, y + t_st / 2, PLOT_BLACK, 1);
            Plot_Palette_Line(x2, y - t_st / 2, x2, y + t_st / 2, PLOT_BLACK, 1);
            if (rec->a_st > 0.1)
                Plot_Weld_Label_Long(x_R - h_c / 2, y + t_st / 2, rec->a_st, 3, u, -1, 1, PLOT_BLACK);
        }
        Set_Plot_Palette_Colour(PLOT_BLACK);
        Draw_Graphic_Dimension(x1, y_ref - gap_y * u, x2, y_ref - gap_y * u, 0.1, 2);
        Draw_Graphic_Dimension(x_R - h_c / 2, y_T - t_st / 2, x_R - h_c / 2, y_T + t_st / 2, 0.1, -2);
    }

    /* the beam */
    const double x_b = bolted ? x_R + 1.2 * t_fc : x_R;
    const double x_e = x_b + std::fmax(h_c, 0.6 * d_c) + SQRT2 * a_b;
    Plot_Rect(x_b, y_T + t_fb / 2, x_e, y_C - t_fb / 2, PLOT_LIGHT_BLUE, FILL_PATTERN_C, 1, -1);
    for (double y : { y_T, y_C }) {
        Plot_Rect(x_b, y - t_fb / 2, x_e, y + t_fb / 2, PLOT_BLUE, FILL_PATTERN_D, 1, -1);
        Plot_Palette_Line(x_b, y - t_fb / 2, x_e, y - t_fb / 2, PLOT_BLACK, 1);
        Plot_Palette_Line(x_b, y + t_fb / 2, x_e, y + t_fb / 2, PLOT_BLACK, 1);
    }
    // The end plate stands 10 past the outer face of each beam flange: flange centres 258 apart
    // and t_fb = 12 make it 258 + 12 + 20 = 290 high.
    if (bolted)
        Plot_Rect(x_R, y_T - 10 - t_fb / 2, x_R + 1.2 * t_fc, y_C + 10 + t_fb / 2, PLOT_SLATE, FILL_PATTERN_C, 1,
                  PLOT_BLACK);
    if (a_b > 0.1) {
        const double leg = SQRT2 * a_b;
        Plot_Corner_Triangle(x_b, y_T + t_fb / 2, leg, 0, PLOT_GREY, 1, PLOT_BLACK);
        Plot_Corner_Triangle(x_b, y_T - t_fb / 2, leg, 3, PLOT_GREY, 1, PLOT_BLACK);
        /* the label at the weld on the flange's outer face, off the beam */
        Plot_Weld_Label_Long(x_b + leg / 2, y_T + t_fb / 2 + leg / 2, a_b, 3, u, -1, 1, PLOT_BLACK);
    }
    Set_Plot_Palette_Colour(PLOT_BLACK);
    Draw_Graphic_Dimension(x_ref + gap_x * u, y_T - t_fb / 2, x_ref + gap_x * u, y_T + t_fb / 2, 0.1, 2);

    /* the tension force at the beam flange */
    const double L = std::fmax(0.2 * d_c, 0.6 * u);
    Set_Plot_Palette_Colour(PLOT_RED);
    Plot_Pen_Record(3);
    // The two arrows have opposite signs, one in the column web and one on the beam side, both at
    // the height of the tension flange. They carry no text; the label is set by a call of zero
    // length, 0.2 u further left. L is at least 0.6 u, so a small column still gets readable
    // arrows.
    Draw_Graphic_Force_Arrow_X(x_R - t_fc - L, y_T, -L, "");
    Draw_Graphic_Force_Arrow_X(x_R - t_fc - L - 0.2 * u, y_T, 0.0, "Ft");
    Draw_Graphic_Force_Arrow_X(x_R + s_c + L, y_T, L, "");
    Set_Plot_Palette_Colour(PLOT_BLACK);
}

void Column_Web_Tension_Print_Sketch(ColumnWebTensionRecord* user, PrintStream* s, double u, double x_ref, double y_ref,
                                     double gap_x, double gap_y, int view)
{
    /* drawn as computed: the check's working record */
    ColumnWebTensionRecord in_use;
    if (user)
        Column_Web_Tension_In_Use(user, &in_use, nullptr);
    ColumnWebTensionRecord* rec = user ? &in_use : nullptr;
    if (!rec)
        return;
    Init_Plot_Palette();
    double w1 = 0, w2 = 0, h1 = 0, h2 = 0;
    // The extent function resolves the already resolved record once more, so that step must give
    // the same sizes when repeated; w2 and H would otherwise disagree with rec.
    Column_Web_Tension_Sketch_Extent(rec, &w1, &w2, &h1, &h2);
    const double H = std::fmax(h1, h2);
    if (view == 1 && w1 > 0.1)
        _View_1(rec, s, u, x_ref, y_ref, gap_x, gap_y, w1);
    else if (view == 2 && w2 > 0.1)
        _View_2(rec, u, x_ref, y_ref, gap_x, gap_y, w2, H);
}
