/*
 * Draws a column web under compression, in cross-section and in elevation with the connected beam,
 * and reports the extents of both pictures. Each entry point first derives a working record, so
 * the picture shows the values used in the check and not the raw entries. The print function then
 * takes its widths and height from the extent function, and the views place their parts from those
 * numbers. A change to a length in the extents therefore has to be matched in view 2, which relies
 * on the sum to end at x_ref.
 */
#include "sketches/column_web_compression_sketch.h"

#include <cmath>
#include <initializer_list>

#include "base/edition.h"
#include "itools/iprlplot.h"
#include "itools/tolm.h"
#include "sketches/colweb_section.h"
#include "sketches/plotprim.h"
#include "sketches/profsect.h"
#include "stahl_ec3/drawhelp.h"

static const double SQRT2 = 1.4142135623730951;

/* h_c = d_c + 2 (t_fc + s_c): the column's depth. */
static double _Column_Depth(const ColumnWebCompressionRecord* rec)
{
    // For d_c = 200, t_fc = 15 and s_c = 25 this gives 280.
    return rec->d_c + 2.0 * (rec->t_fc + rec->s_c);
}

static int _Stiffened(const ColumnWebCompressionRecord* rec)
{
    // The flag alone is not enough: a stiffener 0.1 wide or less is treated as absent in view 2.
    return rec->stiffener && rec->stiffeners.b > 0.1;
}

/* Load spread of the beam flange beside the stiffeners (R of the extents). */
static double _Spread(const ColumnWebCompressionRecord* rec)
{
    const double d_c = rec->d_c;
    if (rec->connection == CWC_ANGLE_CLEAT)
        return rec->t_fb + 1.4 * d_c;
    /* the dispersion through an end plate is the record's extra spread */
    const double x = rec->connection == CWC_END_PLATE ? rec->s_p : 0.0;
    // Half the sum of two spreads. With d_c = 200 and no end plate it is (120 + 120) / 2 = 120; an
    // end plate with s_p = 20 and t_fb = 15 gives (120 + 55) / 2 = 87.5.
    return (0.6 * d_c + (x >= 0.001 ? rec->t_fb + 2.0 * x : 0.6 * d_c)) / 2.0;
}

void Column_Web_Compression_Sketch_Extent(ColumnWebCompressionRecord* user, double* width_1, double* width_2,
                                          double* height_1, double* height_2)
{
    /* drawn as computed: the check's working record */
    ColumnWebCompressionRecord in_use;
    if (user)
        Column_Web_Compression_In_Use(user, &in_use, nullptr);
    ColumnWebCompressionRecord* rec = user ? &in_use : nullptr;
    // Without a record the four outputs are left as they were.
    if (!rec)
        return;
    const double h_c = _Column_Depth(rec), d_c = rec->d_c, t_fb = rec->t_fb;
    const int cleat = rec->connection == CWC_ANGLE_CLEAT;
    // M and L_x are the pieces between column and beam: the weld's leg, and the end plate's drawn
    // thickness or the cleat's gap. A cleat has no leg here, and a plain welded beam has no L_x.
    const double M = cleat ? 0.0 : SQRT2 * rec->a;
    const double L_x = cleat ? 0.5 * t_fb : rec->connection == CWC_END_PLATE ? 1.2 * rec->t_fc : 0.0;
    const double R = _Spread(rec);
    // U becomes the height of view 1 and T that of view 2; both start at the column's depth.
    double U = h_c, T = h_c;
    if (rec->stiffener) {
        // Stiffeners set the height by their distance. With d_st = 300, t_fb = 15 and R = 120, U
        // is 315 and T is max(315, 420) = 420; for a cleat t_fb is subtracted and U is 285.
        U = cleat ? rec->d_st - t_fb : t_fb + rec->d_st;
        T = std::fmax(U, rec->d_st + R);
    }
    if (rec->n_plates > 0)
        T = std::fmax(T, U + R - t_fb);
    if (width_1) {
        // A chosen profile brings its own flange width. Failing that, the stiffeners on both sides
        // and the web decide, and without stiffeners the web depth d_c serves as the width.
        if (rec->profile_flag)
            *width_1 = rec->profile.b_fo;
        else if (rec->stiffener)
            *width_1 = 2.0 * rec->stiffeners.b + rec->t_wc + 5.0;
        else
            *width_1 = d_c;
    }
    // View 2 uses exactly these parts from left to right: column, plate or gap, weld leg and a
    // beam stub of 0.8 d_c.
    if (width_2)
        *width_2 = h_c + M + L_x + 0.8 * d_c;
    if (height_1)
        *height_1 = U;
    // A cleat needs 1.4 d_c above U for its upright leg, even if the spread asks for less.
    if (height_2)
        *height_2 = cleat ? std::fmax(T, U + 1.4 * d_c) : T;
}

/* The column section of view 1: the record's profile, or a rolled I-section
   from the record's values. */
static void _Column_Section(const ColumnWebCompressionRecord* rec, double b_fc, ProfileRecord* p)
{
    Column_Web_Section(&rec->profile, rec->profile_flag, _Column_Depth(rec), rec->t_wc, b_fc, rec->t_fc, rec->s_c, &rec->material, p);
}

/* Weld leg of the web plates; 0 for a butt-welded plate. */
static double _Plate_Weld_Leg(const ColumnWebCompressionRecord* rec)
{
    return Column_Web_Plate_Weld_Leg(rec->a_s, rec->web_plate.t);
}

static void _View_1(ColumnWebCompressionRecord* rec, PrintStream* s, double u, double x_ref, double y_ref,
                    double gap_x, double gap_y, double w1)
{
    const double t_wc = rec->t_wc, t_fc = rec->t_fc, s_c = rec->s_c, d_c = rec->d_c;
    const double h_c = _Column_Depth(rec);
    ProfileRecord section;
    // w1 is passed as the flange width, so a section built from plain values fills the width that
    // was reported.
    _Column_Section(rec, w1, &section);

    Plot_Column_Web_Section(&section, s, u, x_ref, y_ref, rec->n_plates, &rec->web_plate, rec->a_s, rec->stiffener, &rec->stiffeners, rec->c_st);

    Set_Plot_Palette_Colour(PLOT_BLACK);
    Draw_Graphic_Text(x_ref, y_ref - 0.2 * gap_y * u, 2, 4, "Stützenprofil");
    const double y_top = y_ref + h_c + gap_y * u;
    Draw_Graphic_Dimension(x_ref - t_wc / 2, y_top, x_ref + t_wc / 2, y_top, 0.1, -2);
    const double x_dim = x_ref + w1 / 2 + gap_x * u;
    // Flange, root and flat web are dimensioned in one chain from the bottom; the upper half is
    // symmetrical and is left without numbers.
    Draw_Graphic_Dimension(x_dim, y_ref, x_dim, y_ref + t_fc, 0.1, -2);
    Draw_Graphic_Dimension(x_dim, y_ref + t_fc, x_dim, y_ref + t_fc + s_c, 0.1, 0);
    Draw_Graphic_Dimension(x_dim, y_ref + t_fc + s_c, x_dim, y_ref + t_fc + s_c + d_c, 0.1, 2);

    if (rec->n_plates > 0) {
        const double t_s = rec->web_plate.t, b_s = rec->b_s;
        double T = 0, B = 0, T2 = 0, B2 = 0;
        Get_Profile_Corner_Sizes(&section, &T, &B, &T2, &B2);
        const double c = std::fmax(T, B);
        double e = 0.0;
        if (b_s > d_c + 0.01 && c > 0.0) {
            /* a plate wider than the flat web stands off by the fillet */
            const double arg = std::fmin((b_s - d_c) / (2.0 * c), 1.0);
            e = c * (1.0 - std::cos(std::asin(arg)));
        }
        const double y_mid = y_ref + h_c / 2;
        // The plate's thickness is measured on the left of the web, moved out by e so that it
        // meets the plate as drawn.
        Draw_Graphic_Dimension(x_ref - t_wc / 2 - t_s - e, y_mid, x_ref - t_wc / 2 - e, y_mid, 0.1, 2);
        Draw_Graphic_Dimension(x_ref + w1 / 2, y_mid - b_s / 2, x_ref + w1 / 2, y_mid + b_s / 2, 0.1, 2);
    }
}

/* The welded beam (kinds 0 and 1) starting at x_b with its flanges at y_F
   and y_L; welds of throat a at the upper flange. */
static void _Beam(double x_b, double x_e, double y_F, double y_L, double t_fb, double a, double u)
{
    // y_F must lie above y_L, since the web fills the space between the two flanges. Only the
    // flange at y_F gets welds and labels, and none if the throat is 0.1 or less.
    Plot_Rect(x_b, y_L + t_fb / 2, x_e, y_F - t_fb / 2, PLOT_LIGHT_BLUE, FILL_PATTERN_C, 1, -1);
    for (double y : { y_F, y_L }) {
        Plot_Rect(x_b, y - t_fb / 2, x_e, y + t_fb / 2, PLOT_BLUE, FILL_PATTERN_D, 1, -1);
        Plot_Palette_Line(x_b, y - t_fb / 2, x_e, y - t_fb / 2, PLOT_BLACK, 1);
        Plot_Palette_Line(x_b, y + t_fb / 2, x_e, y + t_fb / 2, PLOT_BLACK, 1);
    }
    Plot_Palette_Line(x_b, y_L - t_fb / 2, x_b, y_F + t_fb / 2, PLOT_BLACK, 1);
    if (a > 0.1) {
        const double leg = SQRT2 * a;
        Plot_Corner_Triangle(x_b, y_F - t_fb / 2, leg, 0, PLOT_GREY, 1, PLOT_BLACK);
        Plot_Corner_Triangle(x_b, y_F + t_fb / 2, leg, 3, PLOT_GREY, 1, PLOT_BLACK);
        Plot_Weld_Label(x_b + leg / 2, y_F - t_fb / 2 - leg / 2, a, 0, u, -1, 1, PLOT_BLACK);
        Plot_Weld_Label(x_b + leg / 2, y_F + t_fb / 2 + leg / 2, a, 3, u, -1, 1, PLOT_BLACK);
    }
}

static void _View_2(ColumnWebCompressionRecord* rec, double u, double x_ref, double y_ref, double gap_x,
                    double gap_y, double w2, double H)
{
    const double t_fc = rec->t_fc, s_c = rec->s_c, d_c = rec->d_c, t_fb = rec->t_fb, a = rec->a;
    const double h_c = _Column_Depth(rec);
    // The column takes the left h_c of the width and x_R is its right face; the rest up to x_ref
    // belongs to the connection.
    const double x_R = x_ref - w2 + h_c;
    const double y_top = y_ref + H, y_mid = y_ref + H / 2;
    const int stiffened = _Stiffened(rec);
    const int kind = rec->connection;

    /* the column: flanges cut, the web seen in elevation */
    Plot_Rect(x_R - t_fc, y_ref, x_R, y_top, PLOT_BLUE, FILL_PATTERN_D, 1, -1);
    Plot_Rect(x_R - h_c + t_fc, y_ref, x_R - t_fc, y_top, PLOT_LIGHT_BLUE, FILL_PATTERN_C, 1, -1);
    Plot_Rect(x_R - h_c, y_ref, x_R - h_c + t_fc, y_top, PLOT_BLUE, FILL_PATTERN_D, 1, -1);
    for (double x : { x_R, x_R - t_fc, x_R - h_c + t_fc, x_R - h_c })
        Plot_Palette_Line(x, y_ref, x, y_top, PLOT_BLACK, 1);
    // Dashed lines mark the ends of the roots. The solid style has to come back before the
    // dimensions.
    Plot_Dashed_Line_Style();
    Plot_Palette_Line(x_R - t_fc - s_c, y_ref, x_R - t_fc - s_c, y_top, PLOT_BLUE, 1);
    Plot_Palette_Line(x_R - h_c + t_fc + s_c, y_ref, x_R - h_c + t_fc + s_c, y_top, PLOT_BLUE, 1);
    Plot_Solid_Line_Style();
    Set_Plot_Palette_Colour(PLOT_BLACK);

    /* the flange's number goes outside beyond its outer edge: the root
       radius's number takes the room on the inner side */
    const double y_dim = y_top + gap_y * u;
    Draw_Graphic_Dimension(x_R - t_fc, y_dim, x_R, y_dim, 0.1, 2);
    Draw_Graphic_Dimension(x_R - t_fc - s_c, y_dim, x_R - t_fc, y_dim, 0.1, 0);
    Draw_Graphic_Dimension(x_R - t_fc - s_c - d_c, y_dim, x_R - t_fc - s_c, y_dim, 0.1, 2);

    const double d_st = rec->d_st, t_st = rec->stiffeners.t;
    // Starting positions, replaced for a cleat or for stiffeners. With H = 420 and d_st = 300 the
    // flanges move to 60 from the top and 60 from the bottom, in line with the stiffeners drawn
    // later about mid-height.
    double y_F = y_top - 0.3 * d_c, y_L = y_ref + 0.3 * d_c;
    if (kind == CWC_ANGLE_CLEAT) {
        y_F = y_top - (t_fb + 1.4 * d_c) / 2;
    } else if (stiffened) {
        y_F = y_top - (H - d_st) / 2;
        y_L = y_F - d_st;
    }

    if (rec->n_plates > 0) {
        const double b_s = rec->b_s, l_s = rec->web_plate.l;
        const double w_s = _Plate_Weld_Leg(rec);
        const double x_c = x_R - t_fc - s_c - d_c / 2;
        // A given plate length counts only under the 2025 edition. Otherwise the plate fills the
        // gap between the stiffeners less its welds, for example 300 - 15 - 2 * 7 = 271, or takes
        // the effective width if there are no stiffeners.
        double L = (ACTIVE_EDITION == EDITION_2025 && l_s > 0.01) ? l_s : 0.0;
        if (L <= 0.01)
            L = stiffened ? d_st - t_st - 2.0 * w_s : rec->b_eff_c_wc;
        // Centred between the stiffeners, or on the loaded flange when there are none.
        const double y_c = stiffened ? y_F - d_st / 2 : y_F;
        double b_drawn = b_s;
        if (w_s > 0.0) {
            const double clear = d_c + 2.0 * s_c;
            // The weld beside a wide plate cannot be wider than the room left up to the column
            // flange. With d_c = 200 and s_c = 25 the clear width is 250, so a plate of 240 leaves
            // 5 per side even for a leg of 7, and one of 250 leaves 0.
            double side = w_s;
            if (b_s > d_c + 0.01)
                side = std::fmax(std::fmin(w_s, (clear - b_s) / 2.0), 0.0);
            // Only a plate within the flat web shows weld strips at its upper and lower ends.
            const double grow = b_s <= d_c + 0.01 ? w_s : 0.0;
            Plot_Rect(x_c - b_s / 2 - side, y_c - L / 2 - grow, x_c + b_s / 2 + side, y_c + L / 2 + grow, PLOT_GREY,
                      64, 1, PLOT_GREY);
            if (b_s > d_c + 0.01) {
                Plot_Palette_Line(x_c - b_s / 2 - side, y_c - L / 2, x_c - b_s / 2 - side, y_c + L / 2, PLOT_BLACK, 1);
                Plot_Palette_Line(x_c + b_s / 2 + side, y_c - L / 2, x_c + b_s / 2 + side, y_c + L / 2, PLOT_BLACK, 1);
            }
            // A plate that fills the clear width is drawn narrower by two legs, so the grey weld
            // area stays visible at its edges. The dimension below still gives the full b_s.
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
        const double x1 = x_R - h_c + t_fc, x2 = x_R - t_fc;
        const double ya = y_mid + d_st / 2, yb = y_mid - d_st / 2;
        for (double y : { ya, yb }) {
            Plot_Rect(x1, y - t_st / 2, x2, y + t_st / 2, PLOT_LIGHT_GREY, FILL_PATTERN_B, 1, PLOT_GREY);
            Plot_Palette_Line(x1, y - t_st / 2, x1, y + t_st / 2, PLOT_BLACK, 1);
            Plot_Palette_Line(x2, y - t_st / 2, x2, y + t_st / 2, PLOT_BLACK, 1);
            // Welds are drawn only at the right-hand flange, where the beam's force enters.
            if (rec->a_st > 0.1) {
                const double leg = SQRT2 * rec->a_st;
                Plot_Corner_Triangle(x2, y + t_st / 2, leg, 2, PLOT_GREY, 1, PLOT_GREY);
                Plot_Corner_Triangle(x2, y - t_st / 2, leg, 1, PLOT_GREY, 1, PLOT_GREY);
                Plot_Weld_Label_Long(x2 - leg, y + t_st / 2 + leg / 2, rec->a_st, 2, u, -1, 1, PLOT_BLACK);
            }
        }
        Set_Plot_Palette_Colour(PLOT_BLACK);
        Draw_Graphic_Dimension(x_R - 0.75 * h_c, ya - t_st / 2, x_R - 0.75 * h_c, ya + t_st / 2, 0.1, -2);
        Draw_Graphic_Dimension(x_ref + 2 * gap_x * u, yb, x_ref + 2 * gap_x * u, ya, 0.1, 2);
    }

    /* the beam connection at the compression flange */
    double x_tip = x_R + s_c;
    if (kind == CWC_ANGLE_CLEAT) {
        // The beam begins half of t_fb away from the column, which is the L_x of the extents for a
        // cleat.
        const double x_b = x_R + t_fb / 2;
        Plot_Rect(x_b, y_F + t_fb, x_b + 0.8 * d_c, y_F + 2 * t_fb, PLOT_BLUE, FILL_PATTERN_D, 1, PLOT_BLACK);
        Plot_Rect(x_R, y_F, x_R + t_fb, y_F + 1.4 * d_c / 2, PLOT_SLATE, FILL_PATTERN_C, 1, PLOT_BLACK);
        Plot_Rect(x_R, y_F, x_b + 0.8 * d_c, y_F + t_fb, PLOT_SLATE, FILL_PATTERN_C, 1, PLOT_BLACK);
        if (a > 0.1)
            Plot_Weld_Label(x_R + t_fb + a / 4, y_F + t_fb / 2 + a / 4, a, 3, u, -1, 1, PLOT_BLACK);
        Set_Plot_Palette_Colour(PLOT_BLACK);
        Draw_Graphic_Dimension(x_ref + gap_x * u, y_F, x_ref + gap_x * u, y_F + t_fb, 0.1, 2);
        x_tip = x_R + t_fb + a;
        // Lifts the force to the contact plane between the cleat's flat leg and the beam flange
        // resting on it.
        y_F += t_fb;
    } else {
        const int plate = kind == CWC_END_PLATE;
        // The end plate is drawn 1.2 t_fc thick, as the extents assume, so that the beam stub ends
        // at x_ref.
        const double x_b = plate ? x_R + 1.2 * t_fc : x_R;
        const double x_e = x_b + SQRT2 * a + 0.8 * d_c;
        _Beam(x_b, x_e, y_F, y_L, t_fb, a, u);
        Set_Plot_Palette_Colour(PLOT_BLACK);
        if (plate) {
            // The plate projects at least 10 past the beam flange, and more where the spread and
            // the weld need it.
            const double over = std::fmax(rec->s_p / 2 + SQRT2 * a, 10.0);
            Plot_Rect(x_R, y_L - 10 - t_fb / 2, x_R + 1.2 * t_fc, y_F + t_fb / 2 + over, PLOT_SLATE, FILL_PATTERN_C, 1,
                      PLOT_BLACK);
            Plot_Dashed_Line_Style();
            // The dashed lines show the load spreading through the plate, from the weld's toe on
            // the beam side to s_p / 2 further out at the column. With t_fb = 15, a = 5 and s_p =
            // 40 near is about 14.6 and far about 34.6.
            const double near = t_fb / 2 + SQRT2 * a, far = near + rec->s_p / 2;
            Plot_Palette_Line(x_R, y_F + far, x_R + 1.2 * t_fc, y_F + near, PLOT_BLACK, 2);
            Plot_Palette_Line(x_R, y_F - far, x_R + 1.2 * t_fc, y_F - near, PLOT_BLACK, 2);
            Plot_Solid_Line_Style();
            Set_Plot_Palette_Colour(PLOT_BLACK);
            Draw_Graphic_Dimension(x_ref + gap_x * u, y_F - far, x_ref + gap_x * u, y_F - t_fb / 2, 0.1, -2);
        } else {
            Draw_Graphic_Dimension(x_ref + gap_x * u, y_F - t_fb / 2, x_ref + gap_x * u, y_F + t_fb / 2, 0.1, -2);
        }
    }

    /* the compression force at the flange level */
    const double L = std::fmax(0.2 * d_c, 0.6 * u);
    Set_Plot_Palette_Colour(PLOT_RED);
    Plot_Pen_Record(3);
    // The two arrows point at each other across the flange to show compression. The left one
    // starts at the flange's inner face.
    Draw_Graphic_Force_Arrow_X(x_tip, y_F, -L, "");
    Draw_Graphic_Force_Arrow_X(x_R - t_fc, y_F, L, "");
    /* the label beyond the tail, clear of its line */
    Draw_Graphic_Force_Arrow_X(x_R - t_fc - L - 0.35 * u, y_F, 0.0, "Fc");
    Set_Plot_Palette_Colour(PLOT_BLACK);
}

void Column_Web_Compression_Print_Sketch(ColumnWebCompressionRecord* user, PrintStream* s, double u, double x_ref,
                                         double y_ref, double gap_x, double gap_y, int view)
{
    /* drawn as computed: the check's working record */
    ColumnWebCompressionRecord in_use;
    if (user)
        Column_Web_Compression_In_Use(user, &in_use, nullptr);
    ColumnWebCompressionRecord* rec = user ? &in_use : nullptr;
    if (!rec)
        return;
    Init_Plot_Palette();
    double w1 = 0, w2 = 0, h1 = 0, h2 = 0;
    // The extent function takes this derived record through the same derivation once more before
    // it measures.
    Column_Web_Compression_Sketch_Extent(rec, &w1, &w2, &h1, &h2);
    // View 2 is drawn over the larger of the two heights. A view whose width is 0.1 or less is
    // skipped.
    const double H = std::fmax(h1, h2);
    if (view == 1 && w1 > 0.1)
        _View_1(rec, s, u, x_ref, y_ref, gap_x, gap_y, w1);
    else if (view == 2 && w2 > 0.1)
        _View_2(rec, u, x_ref, y_ref, gap_x, gap_y, w2, H);
}
