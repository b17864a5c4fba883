/* Print-list picture of basic component 7: view 1 the beam end against the
   plate in elevation with the compression force in the top flange, view 2
   the beam section in front of the plate with its flange welds. */
#include "sketches/beam_flange_compression_sketch.h"

#include <cmath>

#include "itools/iprlplot.h"
#include "itools/tolm.h"
#include "profiles/profile.h"
#include "sketches/plotprim.h"
#include "sketches/profsect.h"
#include "stahl_ec3/drawhelp.h"

static const double SQRT2 = 1.414213562373095;

/* Leg of the flange fillet welds; a full-penetration weld shows none. */
static double _Weld_Leg(const BeamFlangeCompressionRecord* rec)
{
    return (rec->welds && rec->a_f < rec->t_f - 0.001) ? SQRT2 * rec->a_f : 0.0;
}

/* Width of the flange in view 2: b_f for a welded flange, else h. */
static double _Flange_Width(const BeamFlangeCompressionRecord* rec)
{
    return rec->welds ? rec->b_f : rec->h;
}

void Beam_Flange_Compression_Sketch_Extent(BeamFlangeCompressionRecord* rec, double* width_1, double* width_2,
                                           double* height_1, double* height_2)
{
    if (!rec)
        return;
    /* the section the check takes: the profile's while it is chosen */
    BeamFlangeCompressionRecord shown;
    Beam_Flange_Compression_Section_Shown(rec, &shown);
    rec = &shown;
    if (width_1)
        *width_1 = rec->h + 2.0 * rec->t_f + (rec->welds ? SQRT2 * rec->a_f : 0.0);
    if (width_2)
        *width_2 = rec->t_f + _Flange_Width(rec);
    if (height_1)
        *height_1 = 1.4 * rec->h;
    if (height_2)
        *height_2 = 1.4 * rec->h;
}

static void _Arrow_Colour(int colour)
{
    Set_Plot_Palette_Colour(colour);
    Plot_Pen_Record(3);
}

static void _View_1(const BeamFlangeCompressionRecord* rec, double u, double x_ref, double y_ref, double gap_y, double W)
{
    const double h = rec->h, t_f = rec->t_f, S = _Weld_Leg(rec);
    const double H = 0.5 * h + t_f;
    const double xl = x_ref - W / 2.0;
    const double X5 = xl + H;                   /* face of the plate at the beam end */
    const double X6 = X5 - t_f;
    const double yb0 = y_ref + 0.2 * h, yt0 = yb0 + h, top = y_ref + 1.4 * h;
    const double xe = X5 + H + S;

    /* the plate in section, the member behind it in elevation */
    Plot_Rect(X5, y_ref, X6, top, PLOT_BLUE, FILL_PATTERN_D, -1, PLOT_BLACK);
    Plot_Palette_Line(X5, y_ref, X5, top, PLOT_BLACK, 1);
    Plot_Rect(X6, y_ref, xl, top, PLOT_LIGHT_BLUE, FILL_PATTERN_C, -1, PLOT_BLACK);
    Plot_Palette_Line(X6, y_ref, X6, top, PLOT_BLACK, 1);

    /* the beam: flanges in section, web in elevation */
    Plot_Rect(X5, yt0 - t_f, xe, yt0, PLOT_BLUE, FILL_PATTERN_D, -1, PLOT_BLACK);
    Plot_Palette_Line(X5, yt0, xe, yt0, PLOT_BLACK, 1);
    Plot_Rect(X5, yb0 + t_f, xe, yt0 - t_f, PLOT_LIGHT_BLUE, FILL_PATTERN_C, -1, PLOT_BLACK);
    Plot_Palette_Line(X5, yt0 - t_f, xe, yt0 - t_f, PLOT_BLACK, 1);
    Plot_Rect(X5, yb0, xe, yb0 + t_f, PLOT_BLUE, FILL_PATTERN_D, -1, PLOT_BLACK);
    Plot_Palette_Line(X5, yb0 + t_f, xe, yb0 + t_f, PLOT_BLACK, 1);
    Plot_Palette_Line(X5, yb0, xe, yb0, PLOT_BLACK, 1);
    Plot_Palette_Line(X5, yt0 + t_f / 2.0, X5, yb0, PLOT_BLACK, 1);

    if (S > 0.01) {
        Plot_Corner_Triangle(X5, yt0 - t_f, SQRT2 * rec->a_f, 0, PLOT_GREY, 1, PLOT_BLACK);
        Plot_Corner_Triangle(X5, yt0, SQRT2 * rec->a_f, 3, PLOT_GREY, 1, PLOT_BLACK);
        Plot_Weld_Label_Long(X5 + S / 2.0, yt0 + S / 2.0, rec->a_f, 3, u, -1, 1, PLOT_BLACK);
    }

    Set_Plot_Palette_Colour(PLOT_BLACK);
    const double x1 = xe + gap_y * u;
    Draw_Graphic_Dimension(x1, yt0 - t_f, x1, yt0, 0.1, 2);
    Draw_Graphic_Dimension(x1, yb0, x1, yb0 + t_f, 0.1, -2);
    Draw_Graphic_Dimension(x1 + gap_y * u, yb0, x1 + gap_y * u, yt0, 0.1, -2);

    const double La = fmax(0.6 * u, 0.5 * H);
    const double yf = yt0 - t_f / 2.0;
    _Arrow_Colour(PLOT_RED);
    Draw_Graphic_Force_Arrow_X(X5 + 0.2 * H, yf, -La, "");
    /* the label beyond the tail, above the flange's outer face (it hangs
       from its point, 0.22 high), clear of the flange's edges */
    Draw_Graphic_Force_Arrow_X(X5 + 0.2 * H + 1.225 * La, yt0 + 0.3 * u, 0.0, "Fc");
    Draw_Graphic_Force_Arrow_X(X6 - 0.2 * H, yf, La, "");
    if (fabs(rec->V_Ed) > 0.1) {
        _Arrow_Colour(PLOT_BROWN);
        Draw_Graphic_Force_Arrow_Y(X5 + 0.2 * H, yt0 - 0.25 * h, fmax(0.6 * u, 0.25 * h), "VEd");
    }
}

static void _View_2(const BeamFlangeCompressionRecord* rec, PrintStream* s, double u, double x_ref, double y_ref,
                    double gap_y)
{
    const double h = rec->h, t_f = rec->t_f, S = _Weld_Leg(rec), B = _Flange_Width(rec);
    const double xc = x_ref + gap_y * u - B / 2.0;
    const double half = (t_f + B) / 2.0, top = y_ref + 1.4 * h;

    Plot_Rect(xc - half, y_ref, xc + half, top, PLOT_LIGHT_BLUE, FILL_PATTERN_C, -1, PLOT_BLACK);
    Plot_Palette_Line(xc - half, y_ref, xc - half, top, PLOT_BLACK, 1);
    Plot_Palette_Line(xc + half, y_ref, xc + half, top, PLOT_BLACK, 1);

    /* the beam section drawn as a rolled I of the flange's proportions */
    ProfileRecord beam;
    Profile_Init(&beam);
    beam.source = SOURCE_PARAMETRIC;
    beam.type = PROFILE_I;
    beam.rolled = 1;
    beam.h = h;
    beam.t_w = t_f / 2.0;
    beam.b_fo = beam.b_fu = B;
    beam.t_fo = beam.t_fu = t_f;
    beam.r_o = beam.r_u = 2.0 * t_f;
    Profile_Compute(&beam, nullptr, 0, "");
    ProfilePlotParams pp;
    Clear_Profile_Plot_Params(&pp);
    pp.x = xc;
    pp.y = y_ref + 0.2 * h;
    pp.scale = u;
    pp.fill = PLOT_BLUE;
    pp.pen = 1;
    pp.outline = PLOT_BLACK;
    pp.mirror_y = 0;
    pp.profile = &beam;
    /* the whole I is seen, its top flange's upper edge included: no web
       end is open here to be cleared, as it is in the T sections of the
       other pictures */
    Plot_Profile_Section(&pp, s, 0, 0, 0);

    if (S > 0.01) {
        const double yo = y_ref + 1.2 * h, yu = yo - t_f;
        Plot_Rect(xc - B / 2.0, yo, xc + B / 2.0, yo + S, PLOT_GREY, FILL_PATTERN_A, 1, PLOT_BLACK);
        Plot_Rect(xc - B / 2.0, yu, xc - t_f / 4.0 - 2.0 * t_f, yu - S, PLOT_GREY, FILL_PATTERN_A, 1, PLOT_BLACK);
        Plot_Rect(xc + B / 2.0, yu, xc + t_f / 4.0 + 2.0 * t_f, yu - S, PLOT_GREY, FILL_PATTERN_A, 1, PLOT_BLACK);
    }
    if (rec->welds) {
        Set_Plot_Palette_Colour(PLOT_BLACK);
        const double y = y_ref + 1.2 * h + S + gap_y * u;
        Draw_Graphic_Dimension(xc + rec->b_f / 2.0, y, xc - rec->b_f / 2.0, y, 0.1, -2);
    }
}

void Beam_Flange_Compression_Print_Sketch(BeamFlangeCompressionRecord* rec, PrintStream* s, double u, double x_ref,
                                          double y_ref, double gap_x, double gap_y, int view)
{
    (void)gap_x;
    if (!rec)
        return;
    BeamFlangeCompressionRecord shown;
    Beam_Flange_Compression_Section_Shown(rec, &shown);
    rec = &shown;
    Init_Plot_Palette();
    double w1 = 0.0, w2 = 0.0, h1 = 0.0, h2 = 0.0;
    Beam_Flange_Compression_Sketch_Extent(rec, &w1, &w2, &h1, &h2);
    if (view == 1) {
        if (!(w1 > 0.1))
            return;
        _View_1(rec, u, x_ref, y_ref, gap_y, w1);
        Set_Plot_Palette_Colour(PLOT_BLACK);
    } else if (view == 2) {
        if (!(w2 > 0.1))
            return;
        _View_2(rec, s, u, x_ref, y_ref, gap_y);
        Set_Plot_Palette_Colour(PLOT_BLACK);
    }
}
