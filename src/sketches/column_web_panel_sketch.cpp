/*
 * Draws the two printed views of a column web panel under shear and computes the room they need.
 * The extent and print functions each have Column_Web_Panel_In_Use fill a local working record and
 * take the sizes from it. Printing gets widths and heights from the extent function, takes the
 * larger height and passes them to the section view or the elevation. The elevation counts back
 * from its right end by the computed width, so the extent formulas and the drawing have to change
 * together. Shapes are drawn from back to front: column, web plates, stiffeners, beam, then the
 * shear arrows.
 */
#include "sketches/column_web_panel_sketch.h"

#include <cmath>
#include <initializer_list>

#include "itools/iprlplot.h"
#include "itools/tolm.h"
#include "kwvlib/strhelp.h"
#include "sketches/colweb_section.h"
#include "sketches/plotprim.h"
#include "sketches/profsect.h"
#include "stahl_ec3/drawhelp.h"

static const double SQRT2 = 1.4142135623730951;

/* h_c = d_c + 2 (t_fc + r_c): the column's depth. */
static double _Column_Depth(const ColumnWebPanelRecord* rec)
{
    // With d_c = 200, t_fc = 15 and r_c = 20 this gives 200 + 2 * 35 = 270.
    return rec->d_c + 2.0 * (rec->t_fc + rec->r_c);
}

/* Weld leg of the web plates; 0 for a butt-welded plate. */
static double _Plate_Weld_Leg(const ColumnWebPanelRecord* rec)
{
    return Column_Web_Plate_Weld_Leg(rec->a_s, rec->web_plate.t);
}

/* Length of the web plates drawn in the elevation. */
static double _Plate_Length(const ColumnWebPanelRecord* rec)
{
    // A length in the record wins; 0.01 or less counts as not given. Between stiffeners the plate
    // then fills the clear gap less one weld leg at each end: d_st = 300, t = 15 and a leg of 7
    // give 300 - 15 - 14 = 271. Without stiffeners it runs r_c past the column depth at both ends.
    if (rec->web_plate.l > 0.01)
        return rec->web_plate.l;
    if (rec->stiffeners)
        return rec->d_st - rec->stiffener_plate.t - 2.0 * _Plate_Weld_Leg(rec);
    return _Column_Depth(rec) + 2.0 * rec->r_c;
}

// A null record returns before any output is written, so a caller has to preset its variables, as
// the print function does with zeros.
void Column_Web_Panel_Sketch_Extent(ColumnWebPanelRecord* user, double* width_1, double* width_2, double* height_1,
                                    double* height_2)
{
    /* drawn as computed: the check's working record */
    ColumnWebPanelRecord in_use;
    if (user)
        Column_Web_Panel_In_Use(user, &in_use, nullptr);
    ColumnWebPanelRecord* rec = user ? &in_use : nullptr;
    if (!rec)
        return;
    const double h_c = _Column_Depth(rec), r_c = rec->r_c;
    const double t_st = rec->stiffener_plate.t, d_st = rec->d_st, h_b = rec->h_b, a_s = rec->a_s;
    const int plates = rec->n_web_plates > 0, stiffeners = rec->stiffeners != 0;
    if (width_1)
        *width_1 = rec->b_fc;
    // The column depth plus the stub of beam to its right. With stiffeners the stub is half the
    // smaller of the two depths: h_c = 270 and h_b = 400 give 270 + 135 = 405. Otherwise it is
    // half of h_c.
    if (width_2)
        *width_2 = stiffeners ? h_c + 0.5 * std::fmin(h_c, h_b) : 1.5 * h_c;
    if (height_1)
        *height_1 = h_c;
    if (height_2) {
        double h2;
        if (!plates && !stiffeners) {
            // The beam is drawn h_c deep in this case, so 2 r_c of column stays visible above and
            // below it.
            h2 = h_c + 4.0 * r_c;
        } else if (!plates) {
            // The second term reaches over the outer faces of the stiffeners and can exceed the
            // beam depth: h_b = 300, d_st = 290, t_st = 12 and r_c = 20 give 340 against 342, so
            // 342 is used.
            h2 = std::fmax(2.0 * r_c + std::fmax(h_b, d_st - t_st), 2.0 * r_c + t_st + d_st);
        } else {
            // With web plates the height must also hold the plate length plus 2 a_s for the welds
            // and 2 r_c of margin, whichever of beam, stiffeners and plate reaches furthest.
            const double L = _Plate_Length(rec);
            if (!stiffeners)
                h2 = std::fmax(2.0 * r_c + std::fmax(h_c, L), L + 2.0 * r_c + 2.0 * a_s);
            else
                h2 = std::fmax(std::fmax(2.0 * r_c + std::fmax(h_b, L), 2.0 * r_c + t_st + d_st),
                               L + 2.0 * r_c + 2.0 * a_s);
        }
        *height_2 = h2;
    }
}

/* The column section of view 1: the record's profile, or a rolled I-section
   from the record's values. */
static void _Column_Section(const ColumnWebPanelRecord* rec, ProfileRecord* p)
{
    Column_Web_Section(&rec->column_profile, rec->from_profiles, _Column_Depth(rec), rec->t_wc, rec->b_fc, rec->t_fc, rec->r_c, &rec->column_material, p);
}

// x_ref is the section's vertical axis and y_ref its lower edge. The flange and web dimensions are
// read from the built section, not from the record, so the numbers match the shape drawn.
static void _View_1(ColumnWebPanelRecord* rec, PrintStream* s, double u, double x_ref, double y_ref, double gap_x,
                    double gap_y, double w1)
{
    ProfileRecord section;
    _Column_Section(rec, &section);

    Plot_Column_Web_Section(&section, s, u, x_ref, y_ref, rec->n_web_plates, &rec->web_plate, rec->a_s, rec->stiffeners, &rec->stiffener_plate, 0.0);

    Set_Plot_Palette_Colour(PLOT_BLACK);
    char caption[80];
    snprintf(caption, sizeof caption, "Stützenprofil");
    // The name is printed only for a profile from the manager. It is trimmed in a local copy,
    // which leaves the section's own name as it was.
    if (rec->from_profiles && section.source == SOURCE_MANAGER) {
        char name[PROFILE_NAME_SIZE];
        snprintf(name, sizeof name, "%s", section.name);
        Trim_Blanks(name);
        snprintf(caption, sizeof caption, "Stützenprofil %s", name);
    }
    Trim_Blanks(caption);
    Draw_Graphic_Text(x_ref, y_ref - 0.2 * gap_y * u, 2, 4, "%s", caption);

    const double b = section.b_fo, t_w = section.t_w, h = section.h;
    const double y_below = y_ref - gap_y * u, y_above = y_ref + h + gap_y * u;
    /* the width is measured from right to left so that its number lies
       below its line, clear of the caption above the line */
    Draw_Graphic_Dimension(x_ref + b / 2, y_below, x_ref - b / 2, y_below, 0.1, 2);
    Draw_Graphic_Dimension(x_ref - t_w / 2, y_above, x_ref + t_w / 2, y_above, 0.1, 2);
    double T = 0, B = 0, T2 = 0, B2 = 0;
    Get_Profile_Corner_Sizes(&section, &T, &B, &T2, &B2);
    const double x_dim = x_ref + w1 / 2 + gap_x * u;
    const double t_f1 = section.t_fu, t_f2 = section.t_fo;
    Draw_Graphic_Dimension(x_dim, y_ref, x_dim, y_ref + t_f1, 0.1, -2);
    Draw_Graphic_Dimension(x_dim, y_ref + h - t_f2 - T - section.d_w, x_dim, y_ref + h - t_f2 - T, 0.1, 2);

    const double y_mid = y_ref + h / 2;
    if (rec->n_web_plates > 0) {
        const double t_s = rec->web_plate.t, b_s = rec->b_s, d = section.d_w;
        const double c = std::fmax(T, B);
        double e = 0.0;
        // The test c > 0 prevents a division by zero, and the cap at 1 keeps asin within its
        // domain. With b_s = 220, d = 200 and c = 20, arg is 20 / 40 = 0.5 and e = 20 * (1 -
        // 0.866), about 2.7; at the cap e equals c.
        if (b_s > d + 0.01 && c > 0.0) {
            /* a plate wider than the flat web stands off by the fillet */
            const double arg = std::fmin((b_s - d) / (2.0 * c), 1.0);
            e = c * (1.0 - std::cos(std::asin(arg)));
        }
        Draw_Graphic_Dimension(x_ref - t_w / 2 - t_s - e, y_mid, x_ref - t_w / 2 - e, y_mid, 0.1, 2);
        Draw_Graphic_Dimension(x_dim, y_mid - b_s / 2, x_dim, y_mid + b_s / 2, 0.1, 2);
    }
    if (rec->stiffeners) {
        const double l_st = rec->stiffener_plate.l, b_st = rec->stiffener_plate.b;
        if (l_st > 0.1)
            Draw_Graphic_Dimension(x_dim, y_ref + t_f1, x_dim, y_ref + t_f1 + l_st, 0.1, 2);
        if (b_st > 0.1)
            Draw_Graphic_Dimension(x_ref + t_w / 2, y_above, x_ref + t_w / 2 + b_st, y_above, 0.1, -2);
    }
}

static void _View_2(ColumnWebPanelRecord* rec, double u, double x_ref, double y_ref, double gap_x, double gap_y,
                    double w2, double H)
{
    const double t_fc = rec->t_fc, r_c = rec->r_c, d_c = rec->d_c;
    const double h_c = _Column_Depth(rec);
    // Places the column so that its left face lies at x_ref - w2 and the beam stub ends at x_ref.
    // With w2 = 405 and h_c = 270 the right face is 135 left of x_ref.
    const double x_R = x_ref - w2 + h_c;
    const double y_top = y_ref + H, y_mid = y_ref + H / 2;
    const int stiffened = rec->stiffeners != 0;

    /* the column: flanges cut, the web seen in elevation */
    Plot_Rect(x_R - t_fc, y_ref, x_R, y_top, PLOT_BLUE, FILL_PATTERN_D, 1, -1);
    Plot_Rect(x_R - h_c + t_fc, y_ref, x_R - t_fc, y_top, PLOT_LIGHT_BLUE, FILL_PATTERN_C, 1, -1);
    Plot_Rect(x_R - h_c, y_ref, x_R - h_c + t_fc, y_top, PLOT_BLUE, FILL_PATTERN_D, 1, -1);
    for (double x : { x_R, x_R - t_fc, x_R - h_c + t_fc, x_R - h_c })
        Plot_Palette_Line(x, y_ref, x, y_top, PLOT_BLACK, 1);
    Plot_Dashed_Line_Style();
    Plot_Palette_Line(x_R - t_fc - r_c, y_ref, x_R - t_fc - r_c, y_top, PLOT_BLUE, 1);
    Plot_Palette_Line(x_R - h_c + t_fc + r_c, y_ref, x_R - h_c + t_fc + r_c, y_top, PLOT_BLUE, 1);
    Plot_Solid_Line_Style();
    Set_Plot_Palette_Colour(PLOT_BLACK);

    const double y_dim = y_top + 0.3 * gap_y * u;
    Draw_Graphic_Dimension(x_R - t_fc, y_dim, x_R, y_dim, 0.1, -2);
    Draw_Graphic_Dimension(x_R - t_fc - r_c - d_c, y_dim, x_R - t_fc - r_c, y_dim, 0.1, 2);

    const double x_c = x_R - t_fc - r_c - d_c / 2;
    double plate_L = 0.0;
    if (rec->n_web_plates > 0) {
        const double b_s = rec->b_s;
        const double w_s = _Plate_Weld_Leg(rec);
        const double L = _Plate_Length(rec);
        plate_L = L;
        double b_drawn = b_s;
        if (w_s > 0.0) {
            // The room between the flanges limits the side weld of a plate wider than the flat
            // web. With d_c = 200, r_c = 20, b_s = 230 and a leg of 7, clear is 240 and side
            // becomes min(7, 5) = 5. A narrower plate gets the full leg on all four sides through
            // grow.
            const double clear = d_c + 2.0 * r_c;
            double side = w_s;
            if (b_s > d_c + 0.01)
                side = std::fmax(std::fmin(w_s, (clear - b_s) / 2.0), 0.0);
            const double grow = b_s <= d_c + 0.01 ? w_s : 0.0;
            Plot_Rect(x_c - b_s / 2 - side, y_mid - L / 2 - grow, x_c + b_s / 2 + side, y_mid + L / 2 + grow,
                      PLOT_GREY, 64, 1, PLOT_GREY);
            if (b_s > d_c + 0.01) {
                Plot_Palette_Line(x_c - b_s / 2 - side, y_mid - L / 2, x_c - b_s / 2 - side, y_mid + L / 2, PLOT_BLACK,
                                  1);
                Plot_Palette_Line(x_c + b_s / 2 + side, y_mid - L / 2, x_c + b_s / 2 + side, y_mid + L / 2, PLOT_BLACK,
                                  1);
            }
            // A plate that fills the whole clear width leaves no room for a weld beside it, so the
            // plate is drawn one leg narrower at each side and the grey strip shows. The dimension
            // below still gives the full b_s.
            if (b_s > clear - 0.01)
                b_drawn = b_s - 2.0 * w_s;
            Set_Plot_Palette_Colour(PLOT_BLACK);
            Plot_Weld_Label(x_c - b_s / 2 - side, 0.6 * (y_ref + H / 2), rec->a_s, 1, u, -1, 1, PLOT_BLACK);
        }
        Plot_Rect(x_c - b_drawn / 2, y_mid - L / 2, x_c + b_drawn / 2, y_mid + L / 2, PLOT_LIGHT_GREY, FILL_PATTERN_B,
                  1, PLOT_GREY);
        Set_Plot_Palette_Colour(PLOT_BLACK);
        Draw_Graphic_Dimension(x_c - b_s / 2, y_ref - gap_y * u, x_c + b_s / 2, y_ref - gap_y * u, 0.1, 2);
    }

    if (stiffened) {
        const double t_st = rec->stiffener_plate.t, d_st = rec->d_st;
        const double x1 = x_R - h_c + t_fc, x2 = x_R - t_fc;
        for (double y : { y_mid - d_st / 2, y_mid + d_st / 2 }) {
            Plot_Rect(x1, y - t_st / 2, x2, y + t_st / 2, PLOT_LIGHT_GREY, FILL_PATTERN_B, 1, PLOT_GREY);
            Plot_Palette_Line(x1, y - t_st / 2, x1, y + t_st / 2, PLOT_BLACK, 1);
            Plot_Palette_Line(x2, y - t_st / 2, x2, y + t_st / 2, PLOT_BLACK, 1);
        }
        Set_Plot_Palette_Colour(PLOT_BLACK);
        const double y_lo = y_mid - d_st / 2, y_hi = y_mid + d_st / 2;
        Draw_Graphic_Dimension(x_ref + gap_x * u, y_lo - t_st / 2, x_ref + gap_x * u, y_lo + t_st / 2, 0.1, -2);
        Draw_Graphic_Dimension(x_ref + gap_x * u, y_hi - t_st / 2, x_ref + gap_x * u, y_hi + t_st / 2, 0.1, 2);
        Draw_Graphic_Dimension(x_ref + 2 * gap_x * u, y_lo, x_ref + 2 * gap_x * u, y_hi, 0.1, 2);
        Draw_Graphic_Dimension(x1, y_ref - gap_y * u, x2, y_ref - gap_y * u, 0.1, 2);
    }

    /* the beam */
    const double h = stiffened ? rec->h_b : h_c;
    const double t_f = stiffened ? rec->t_fb : t_fc;
    const double y_lo = y_mid - h / 2, y_hi = y_mid + h / 2;
    Plot_Rect(x_R, y_lo, x_ref, y_hi, PLOT_LIGHT_BLUE, FILL_PATTERN_C, 1, -1);
    Plot_Palette_Line(x_R, y_lo, x_R, y_hi, PLOT_BLACK, 1);
    for (double y : { y_lo, y_hi, y_lo + t_f, y_hi - t_f })
        Plot_Palette_Line(x_R, y, x_ref, y, PLOT_GREY, 1);

    /* shear of the web panel: two pairs at opposite corners */
    const double L = std::fmax(0.25 * d_c, 0.6 * u);
    double x = x_R - t_fc - r_c - L / 2;
    double y = stiffened ? y_ref + r_c + t_f / 2 + rec->stiffener_plate.t : y_ref + r_c + t_fc / 2;
    if (rec->n_web_plates > 0) {
        x = x_c + rec->b_s / 2 - L / 2;
        // A short plate puts the arrows at its lower end, a long one at the beam's lower flange.
        // For plate_L = 310, L = 60 and h = 270, 310 is within 330 and y is y_mid - 125. At the
        // limit the first formula gives y_lo, so the arrows never drop below the beam.
        y = plate_L <= L + h ? y_mid - plate_L / 2 + L / 2 : y_lo + t_f / 2;
    }
    Set_Plot_Palette_Colour(PLOT_RED);
    Plot_Pen_Record(3);
    Draw_Graphic_Force_Arrow_X(x, y, L, "");
    Draw_Graphic_Force_Arrow_Y(x, y + L / 2, -L, "");
    Draw_Graphic_Force_Arrow_Y(x, y + L / 2 - 0.2 * u, 0.0, "Vwp");
    double x2 = x_R - t_fc - r_c - d_c + L / 2;
    if (rec->n_web_plates > 0)
        x2 = x_c - rec->b_s / 2 + L / 2;
    // Mirrors the height about y_mid; x2 is likewise the mirror of x about the web's centre line.
    // The second pair is thus the first turned by half a turn, which is why its lengths carry the
    // opposite signs.
    const double y2 = 2.0 * y_mid - y;
    Draw_Graphic_Force_Arrow_X(x2, y2, -L, "");
    Draw_Graphic_Force_Arrow_Y(x2, y2 - L / 2, L, "");
    /* the label as the first pair's, turned about the middle: beside the
       horizontal arrow, inside the web, clear of its edge */
    Draw_Graphic_Force_Arrow_Y(x2, y2 - L / 2 + 0.2 * u, 0.0, "Vwp");
    Set_Plot_Palette_Colour(PLOT_BLACK);
}

void Column_Web_Panel_Print_Sketch(ColumnWebPanelRecord* user, PrintStream* s, double u, double x_ref, double y_ref,
                                   double gap_x, double gap_y, int view)
{
    /* drawn as computed: the check's working record */
    ColumnWebPanelRecord in_use;
    if (user)
        Column_Web_Panel_In_Use(user, &in_use, nullptr);
    ColumnWebPanelRecord* rec = user ? &in_use : nullptr;
    if (!rec)
        return;
    Init_Plot_Palette();
    double w1 = 0, w2 = 0, h1 = 0, h2 = 0;
    // rec has already been through Column_Web_Panel_In_Use and goes through it again inside this
    // call. The second pass has to leave the sizes as they are, or w2 and H would not fit the
    // record drawn below.
    Column_Web_Panel_Sketch_Extent(rec, &w1, &w2, &h1, &h2);
    const double H = std::fmax(h1, h2);
    // Any other view number, or a width of 0.1 or less, draws nothing.
    if (view == 1 && w1 > 0.1)
        _View_1(rec, s, u, x_ref, y_ref, gap_x, gap_y, w1);
    else if (view == 2 && w2 > 0.1)
        _View_2(rec, u, x_ref, y_ref, gap_x, gap_y, w2, H);
}
