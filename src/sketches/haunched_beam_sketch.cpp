/*
 * Draws a haunched beam joint in two views and reports the space each needs. Both entry points
 * first pass the entered record through Haunched_Beam_In_Use and work on the local result, so the
 * drawing shows the dimensions in use. _Haunch turns that result into the angles and heights both
 * views build on, with y running upward and the haunch above the beam. The extent function
 * calculates the same sizes by its own formulas, so a change to a margin has to be made in both
 * places. The drawing calls share one current colour, line style and graphic state, hence the
 * resets and the save and restore pairs between steps.
 */
#include "sketches/haunched_beam_sketch.h"

#include <cmath>
#include <cstring>

#include "itools/iprlplot.h"
#include "itools/tolm.h"
#include "sketches/plotprim.h"
#include "sketches/profsect.h"
#include "stahl_ec3/drawhelp.h"

// Indices into the palette that Init_Plot_Palette sets up before either view draws. The names
// don't limit their use: C_BOLT and P_BOLT fill the haunch flange, C_SIDE_PLATE the haunch web and
// the stiffener.
enum {
    C_BLACK = 0, C_WHITE = 1, C_GREY = 2, C_FORCE = 4, C_ELEVATION = 5, C_SECTION = 6, C_BROWN = 13,
    C_SIDE_PLATE = 15, C_BOLT = 16
};
enum { P_SIDE_PLATE = 26, P_SECTION = 34, P_BOLT = 43 };

// Each output is written only when its pointer is given. With a null record nothing is written, so
// the caller's variables keep what they held.
void Haunched_Beam_Sketch_Extent(const HaunchedBeamRecord* entered, double* width_1, double* width_2,
                                 double* height_1, double* height_2)
{
    if (!entered)
        return;
    HaunchedBeamRecord used;            /* drawn as computed */
    Haunched_Beam_In_Use(entered, &used, nullptr);
    const HaunchedBeamRecord* rec = &used;
    /* room of 6 t_f,b for the beam beyond the haunch on either side */
    const double c = 2.0 * std::fmax(6.0 * rec->t_f_b, 0.0);
    // Must equal H1 in _Haunch. With h_b = 300, t_f,b = 10, L_v = 500 and α_v = 30°, c is 120 and
    // the haunch adds 288.7, giving a height of 708.7 and a width_1 of 620.
    const double height = rec->h_b + c + rec->L_v * std::tan(rec->alpha_v * M_PI / 180.0);
    if (width_1)
        *width_1 = rec->L_v + c;
    // The wider of the two flanges plus 5 mm on either side; _View_Sections repeats this formula
    // as W2.
    if (width_2)
        *width_2 = std::fmax(rec->b_f_v, rec->b_f_b) + 10.0;
    if (height_1)
        *height_1 = height;
    if (height_2)
        *height_2 = height;
}

/* The haunch geometry shared by both views. */
struct Haunch {
    // alpha is in radians, while the record holds degrees. E is the margin beyond the joint on
    // each side, dh the rise of the haunch over L_v, and H1 the full picture height including both
    // margins.
    double alpha, sin_a, cos_a, tan_a, E, dh, H1;
};

static Haunch _Haunch(const HaunchedBeamRecord* r)
{
    Haunch h;
    h.alpha = r->alpha_v * M_PI / 180.0;
    h.sin_a = sin(h.alpha);
    h.cos_a = cos(h.alpha);
    h.tan_a = tan(h.alpha);
    h.E = fmax(6 * r->t_f_b, 0.0);
    h.dh = r->L_v * h.tan_a;
    h.H1 = r->h_b + 2 * h.E + h.dh;
    return h;
}

/* t_f,v / sin α, the reach of the haunch flange along the beam; none
   without inclination. */
static double _Along(double t, const Haunch& h)
{
    // The limit avoids a division by zero for a haunch without inclination. A 10 mm flange at 30°
    // covers 20 mm along the beam.
    return h.sin_a > 1e-9 ? t / h.sin_a : 0.0;
}

/* Text height of the force labels, cm on paper; the line box of a text
   reaches 0.24 of its font size (height / 0.73) below the base line. */
static const double FORCE_TEXT_HEIGHT = 0.2;
static const double FORCE_TEXT_DESCENT = 0.24 / 0.73 * FORCE_TEXT_HEIGHT;
/* Paper between a label and the outline it stands beside, cm. */
static const double LABEL_GAP = 0.1;

/* A force label above the haunch flange, starting at x: its line box
   clear of the flange's outer line (through (x1, yh), falling by tan α)
   by the gap, and of the inclination mark's line at xa when it reaches
   over that. u: drawing units per cm of paper. */
static void _Flange_Force_Label(double x, double x1, double yh, double xa, const Haunch& g, double u,
                                const char* label)
{
    // Height of the flange's outer line directly under the start of the label. The line falls to
    // the right, so the label's left end is the critical one.
    const double y_flange = yh - (x - x1) * g.tan_a;
    // Dividing by cos α turns the gap measured square to the sloping flange into a vertical
    // distance; the descent then lifts the base line so that the line box, not the letters' foot,
    // keeps that gap.
    double y = y_flange + LABEL_GAP * u / g.cos_a + FORCE_TEXT_DESCENT * u;
    // Estimated, not measured: 0.6 of the font size per character, which makes a two-letter label
    // about 0.33 cm wide on paper.
    const double width = 0.6 * FORCE_TEXT_HEIGHT / 0.73 * strlen(label) * u;
    if (x + width > xa)
        y = fmax(y, yh - (xa - x1) * g.tan_a + (LABEL_GAP + FORCE_TEXT_DESCENT) * u);
    Save_Graphic_State();
    Print_to_Stream(Get_Graphic_Stream(), " 13 %lf\n", FORCE_TEXT_HEIGHT);
    Print_to_Stream(Get_Graphic_Stream(), " 8 %d\n", 6);
    if (Get_Graphic_Text_Angle() != 0.0)
        Set_Graphic_Text_Angle(0.0);        /* upright, as the arrow's own label */
    Draw_Graphic_Text_Rotated_Format(x, y, 0, 3, "%s", label);
    Restore_Graphic_State();
}

// View 1, centred on x_ref. The column face is at x1, the beam's flange on the haunch side has its
// outer edge at y2, and the haunch meets the column at yh; nearly all positions below derive from
// these three.
static void _View_Side(HaunchedBeamRecord* r, double u, double x_ref, double y_ref, double gap_x, double gap_y)
{
    const Haunch g = _Haunch(r);
    const double L_v = r->L_v, t_fb = r->t_f_b, h_b = r->h_b, t_fv = r->t_f_v, s_b = r->s_b;
    const double W1 = L_v + 2 * g.E;
    const double xl = x_ref - W1 / 2, x1 = xl + g.E;
    const double y2 = y_ref + g.E + h_b, yh = y2 + g.dh;
    const double xe = x1 + L_v + g.E, ytop = y_ref + g.H1;
    const double xc = x1 - 1.8 * t_fb;

    /* the column */
    Plot_Rect(x1, y_ref, xc, ytop, C_SECTION, P_SECTION, -1, C_BLACK);
    // The fills are passed -1 and edges follow as separate lines. Only x1 and xc get one, so the
    // column stays open at the picture's border.
    Plot_Palette_Line(x1, y_ref, x1, ytop, C_BLACK, 1);
    Plot_Rect(xc, y_ref, xl, ytop, C_ELEVATION, P_SIDE_PLATE, -1, C_BLACK);
    Plot_Palette_Line(xc, y_ref, xc, ytop, C_BLACK, 1);

    /* the beam with its flange on the haunch side at y2 */
    Save_Graphic_State();
    Plot_Rect(x1, y2 - t_fb, xe, y2, C_SECTION, P_SECTION, -1, C_BLACK);
    Plot_Palette_Line(x1, y2, xe, y2, C_BLACK, 1);
    Plot_Rect(x1, y2 - h_b + t_fb, xe, y2 - t_fb, C_ELEVATION, P_SIDE_PLATE, -1, C_BLACK);
    Plot_Palette_Line(x1, y2 - t_fb, xe, y2 - t_fb, C_BLACK, 1);
    // Marks the depth s_b below the flange, the same value view 2 uses as the beam's root radius.
    if (r->beam_junction) {
        Plot_Dashed_Line_Style();
        Plot_Palette_Line(x1, y2 - t_fb - s_b, xe, y2 - t_fb - s_b, C_SECTION, 1);
        Plot_Solid_Line_Style();
    }
    Plot_Rect(x1, y2 - h_b, xe, y2 - h_b + t_fb, C_ELEVATION, P_SIDE_PLATE, -1, C_BLACK);
    Plot_Palette_Line(x1, y2 - h_b, xe, y2 - h_b, C_BLACK, 1);
    Plot_Palette_Line(x1, y2 - h_b + t_fb, xe, y2 - h_b + t_fb, C_BLACK, 1);
    Plot_Palette_Line(x1, y2 - h_b, x1, y2, C_BLACK, 1);
    const double t_s = r->stiffener_plate.t, l_s = r->stiffener_plate.l;
    // A length up to 0.01 counts as not given and yields the full clear depth between the flanges;
    // a longer plate is cut to that depth so it can't run over the far flange.
    const double hs = l_s > 0.01 ? fmin(l_s, h_b - 2 * t_fb) : h_b - 2 * t_fb;
    // Centres the stiffener under the strip where the haunch flange lands on the beam. With L_v =
    // 500 and a 10 mm flange at 30° the strip is 20 wide and the centre lies 490 from the column
    // face.
    const double xs = x1 + L_v - _Along(t_fv, g) / 2;
    if (r->stiffener)
        Plot_Rect(xs - t_s / 2, y2 - t_fb - hs, xs + t_s / 2, y2 - t_fb, C_SIDE_PLATE, P_SIDE_PLATE, 1, C_GREY);
    Restore_Graphic_State();

    // In radians, about 0.06°. Below it the haunch, its dimensions and the inclination mark are
    // left out.
    const int haunch = g.alpha > 0.001;
    if (haunch) {
        Save_Graphic_State();
        // Inner edge of the haunch flange at the column face. The thickness is measured square to
        // the slope, so its vertical cut is t / cos α: 11.55 for 10 mm at 30°.
        const double yi = yh - t_fv / g.cos_a;
        // Web triangle between beam, column and the flange's inner edge; that edge reaches y2 at
        // L_v - t / sin α, which keeps it parallel to the outer one.
        double wx[3] = {x1, x1, x1 + L_v - _Along(t_fv, g)};
        double wy[3] = {y2, yi, y2};
        Plot_Polygon(3, wx, wy, C_SIDE_PLATE, P_SIDE_PLATE, 1, C_BLACK);
        Plot_Dashed_Line_Style();
        Plot_Palette_Line(x1, yh - (t_fv + r->s_v) / g.cos_a, x1 + L_v - _Along(t_fv + r->s_v, g), y2, C_GREY, 1);
        Plot_Solid_Line_Style();
        double fx[4] = {x1, x1, x1 + L_v, x1 + L_v - _Along(t_fv, g)};
        double fy[4] = {yi, yh, y2, y2};
        Plot_Polygon(4, fx, fy, C_BOLT, P_BOLT, 1, C_BLACK);
        Restore_Graphic_State();
        // The welds appear only when the throat is given and stays thinner than the haunch flange.
        if (r->column_junction && r->welds && r->a_f > 0.01 && r->a_f < t_fv - 0.001) {
            const double a_f = r->a_f;
            // The side length is chosen so that a wedge with two equal sides has the throat a_f as
            // its height. Outside the flange the corner opens to 90° + α, inside to 90° - α: at
            // 30° a throat of 5 needs sides of 10 and 5.77.
            Plot_Wedge(x1, yh, a_f / cos((M_PI / 2 + g.alpha) / 2), -M_PI / 2, M_PI / 2 + g.alpha, C_GREY, 1, C_BLACK);
            Plot_Weld_Label_Long(x1 + a_f / 2, yh + a_f / 2, a_f, 3, u, -1, 1, C_BLACK);
            Plot_Wedge(x1, yi, a_f / cos((M_PI / 2 - g.alpha) / 2), g.alpha, M_PI / 2 - g.alpha, C_GREY, 1, C_BLACK);
        }
    }

    Set_Plot_Palette_Colour(C_BLACK);
    const double xm = x1 + L_v / 2;
    Draw_Graphic_Dimension(xm, y2 - h_b, xm, y2, 0.1, 2);
    Draw_Graphic_Dimension(xm - gap_x * u, y2 - t_fb, xm - gap_x * u, y2, 0.1, 2);
    Draw_Graphic_Dimension(xm - gap_x * u, y2 - t_fb - s_b, xm - gap_x * u, y2 - t_fb, 0.1, -2);
    if (r->beam_junction)
        Draw_Graphic_Dimension(x1 + L_v, y2 + gap_y * u, x1 + L_v - _Along(t_fv, g), y2 + gap_y * u, 0.1, 0);
    if (r->stiffener) {
        const double xd = xs + t_s / 2 + gap_x * u;
        Draw_Graphic_Dimension(xd, y2 - t_fb - hs, xd, y2 - t_fb, 0.1, 0);
        const double yd = y2 - hs - t_fb - 0.5 * gap_y * u;
        Draw_Graphic_Dimension(xs + t_s / 2, yd, xs - t_s / 2, yd, 0.1, 0);
    }
    if (haunch) {
        const double ym = yh - (L_v / 2) * g.tan_a;
        // Steps from the outer edge inward along the flange's normal (sin α, cos α), so the
        // thickness and the s_v beyond it are measured square to the slope.
        const double bx = xm - t_fv * g.sin_a, by = ym - t_fv * g.cos_a;
        Draw_Graphic_Dimension(bx, by, xm, ym, 0.1, 2);
        Draw_Graphic_Dimension(bx - r->s_v * g.sin_a, by - r->s_v * g.cos_a, bx, by, 0.1, -2);
    }
    Draw_Graphic_Dimension(x1 + L_v, ytop + gap_y * u, x1, ytop + gap_y * u, 0.1, -2);

    /* the inclination of the haunch */
    if (haunch) {
        Save_Graphic_State();
        Print_to_Stream(Get_Graphic_Stream(), " 7 %d\n", 7);
        // A point on the flange's outer edge at 0.6 L_v. The call to _Flange_Force_Label repeats
        // this position as its xa, so both have to move together.
        const double xa = x1 + 0.6 * L_v, ya = yh - 0.6 * L_v * g.tan_a;
        Plot_Palette_Line(xa, ya, xa + 0.7 * u, ya, C_BLACK, 1);
        /* the value beyond the end of its reference line, clear of the
           flange, which falls away below the line */
        Draw_Graphic_Text(xa + 0.85 * u, ya, 4, 3, "%.0lf°", r->alpha_v);
        Restore_Graphic_State();
    }

    // At least 0.6 cm on paper, so that the arrows stay readable at small scales.
    const double La = fmax(0.6 * u, g.E);
    Set_Plot_Palette_Colour(C_FORCE);
    Plot_Pen_Record(3);
    /* the arrow lies in the haunch flange: its label stands outside the
       flange beside the arrow's tail */
    const double y_tip = yh - (L_v / 2) * g.tan_a - t_fv / (2 * g.cos_a);
    // The tip lies at mid-thickness halfway along the haunch and points up the slope to the
    // column. The tail is therefore La cos α to the right, where the label starts.
    Draw_Graphic_Force_Arrow(xm, y_tip, M_PI - g.alpha, La, 0.2 * La, 0.12 * La, 2, 0.2, nullptr);
    _Flange_Force_Label(xm + La * g.cos_a, x1, yh, x1 + 0.6 * L_v, g, u, "Fc");
    Set_Plot_Palette_Colour(C_BROWN);
    if (r->column_junction)
        Draw_Graphic_Force_Arrow(x1 + 1.8 * t_fb, yh - t_fv / (2 * g.cos_a), M_PI, La, 0.2 * La, 0.12 * La, 2, 0.2,
                                 "Fcf");
    if (r->beam_junction)
        Draw_Graphic_Force_Arrow(x1 + L_v - _Along(t_fv, g) / 2, y2 - t_fb - s_b, M_PI / 2, La, 0.2 * La,
                                 0.12 * La, 2, 0.2, "Fcw");
    Set_Plot_Palette_Colour(C_BLACK);
}

// View 2. Here x_ref is the right edge of the picture and not its centre: everything lies within
// W2 to the left of it.
static void _View_Sections(HaunchedBeamRecord* r, PrintStream* s, double u, double x_ref, double y_ref,
                           double gap_x, double gap_y)
{
    const Haunch g = _Haunch(r);
    const double W2 = fmax(r->b_f_v, r->b_f_b) + 10;
    const double xc = x_ref - W2 / 2, ytop = y_ref + g.H1;
    const double h_b = r->h_b, t_fb = r->t_f_b, t_wb = r->t_w_b, b_fb = r->b_f_b;
    const double yb = y_ref + g.E;

    Plot_Rect(x_ref - W2, y_ref, x_ref, ytop, C_ELEVATION, P_SIDE_PLATE, -1, C_BLACK);
    Plot_Palette_Line(x_ref - W2, y_ref, x_ref - W2, ytop, C_BLACK, 1);
    Plot_Palette_Line(x_ref, y_ref, x_ref, ytop, C_BLACK, 1);

    ProfileRecord beam;
    Profile_Init(&beam);
    beam.source = SOURCE_PARAMETRIC;
    beam.type = PROFILE_I;
    beam.rolled = 1;
    beam.h = h_b;
    beam.t_w = t_wb;
    beam.b_fo = beam.b_fu = b_fb;
    beam.t_fo = beam.t_fu = t_fb;
    beam.r_o = beam.r_u = r->s_b;
    Profile_Compute(&beam, nullptr, 0, nullptr);
    // A local copy, as the plot parameters take the plate by pointer; it has to live until
    // Plot_Profile_Section returns.
    SteelPlate stiffener = r->stiffener_plate;
    ProfilePlotParams pp;
    Clear_Profile_Plot_Params(&pp);
    pp.x = xc;
    pp.y = yb;
    pp.scale = u;
    pp.fill = C_SECTION;
    pp.pen = 1;
    pp.outline = C_BLACK;
    pp.mirror_y = 1;
    pp.profile = &beam;
    pp.stiffeners = r->stiffener;
    pp.stiffener = &stiffener;
    pp.snipe = r->c_st;
    pp.stiffener_side = 0;
    Plot_Profile_Section(&pp, s, 0, 0, 0);
    Plot_Palette_Line(xc - t_wb / 2, y_ref, xc + t_wb / 2, y_ref, C_WHITE, 1);

    Set_Plot_Palette_Colour(C_BLACK);
    Draw_Graphic_Dimension(xc + b_fb / 2, y_ref - gap_y * u, xc - b_fb / 2, y_ref - gap_y * u, 0.1, -2);
    Draw_Graphic_Dimension(x_ref + gap_x * u, yb, x_ref + gap_x * u, yb + h_b, 0.1, -2);
    if (r->stiffener) {
        const double b_s = r->stiffener_plate.b > 0.01 ? r->stiffener_plate.b : b_fb;
        const double l = r->stiffener_plate.l > 0.01 ? r->stiffener_plate.l : h_b - 2 * t_fb;
        const double y = yb + h_b - l / 2;
        Draw_Graphic_Dimension(xc - t_wb / 2, y, xc - t_wb / 2 - b_s, y, 0.1, -2);
    }
    Draw_Graphic_Dimension(xc + t_wb / 2, yb + h_b / 2, xc - t_wb / 2, yb + h_b / 2, 0.1, -2);

    /* the haunch as a T hanging from its flange down to the beam */
    ProfileRecord tee;
    Profile_Init(&tee);
    tee.source = SOURCE_PARAMETRIC;
    tee.type = PROFILE_T;
    tee.rolled = 1;
    tee.h = g.dh;
    tee.t_w = r->t_w_v;
    tee.b_fo = r->b_f_v;
    // The section cuts the sloping flange vertically, so it shows t / cos α, matching the height
    // of the flange at the column in view 1.
    tee.t_fo = r->t_f_v / g.cos_a;
    tee.r_o = r->s_v;
    // A haunch taken from a profile brings its own radius, weld and rolled flag, which replace the
    // s_v default set above.
    if (r->haunch_from_profile) {
        tee.r_o = r->haunch.r_o;
        tee.a_o = r->haunch.a_o;
        tee.rolled = r->haunch.rolled;
    }
    Profile_Compute(&tee, nullptr, 0, nullptr);
    // The parameters are reused from the beam. Clearing them first keeps its stiffener settings
    // from carrying over to the haunch, which sets none.
    Clear_Profile_Plot_Params(&pp);
    pp.x = xc;
    pp.y = yb + h_b + g.dh;
    pp.scale = u;
    pp.fill = C_BOLT;
    pp.pen = 1;
    pp.outline = C_BLACK;
    pp.mirror_y = 1;
    pp.profile = &tee;
    Plot_Profile_Section(&pp, s, 0, 0, 0);

    Set_Plot_Palette_Colour(C_BLACK);
    Draw_Graphic_Dimension(xc + r->b_f_v / 2, ytop + gap_y * u, xc - r->b_f_v / 2, ytop + gap_y * u, 0.1, -2);
    // Middle of the free web between the beam and the haunch flange. It reads tee.t_fo, the
    // vertical thickness, not t_f,v.
    const double y_web = yb + h_b + (g.dh - tee.t_fo) / 2;
    Draw_Graphic_Dimension(xc + r->t_w_v / 2, y_web, xc - r->t_w_v / 2, y_web, 0.1, -2);
}

void Haunched_Beam_Print_Sketch(HaunchedBeamRecord* entered, PrintStream* s, double u, double x_ref, double y_ref,
                                double gap_x, double gap_y, int view)
{
    if (entered == nullptr)
        return;
    /* drawn as computed: the chosen profiles' dimensions, α_v's size, the
       stiffener's working width and length */
    HaunchedBeamRecord used;
    Haunched_Beam_In_Use(entered, &used, nullptr);
    HaunchedBeamRecord* rec = &used;
    Init_Plot_Palette();
    double w1, w2, h1, h2;
    // Haunched_Beam_In_Use runs a second time inside this call, on a record that has already been
    // through it.
    Haunched_Beam_Sketch_Extent(rec, &w1, &w2, &h1, &h2);
    // Skips a view without width. w2 includes the fixed 10 mm, so zero flange widths still pass
    // its test; any other view number draws nothing.
    if (view == 1 && w1 > 0.1)
        _View_Side(rec, u, x_ref, y_ref, gap_x, gap_y);
    else if (view == 2 && w2 > 0.1)
        _View_Sections(rec, s, u, x_ref, y_ref, gap_x, gap_y);
}
