/* Print-list picture of basic component 8: view 1 the section across the
   web at the flange with the web welds, view 2 the web in elevation along
   the effective width with the tension forces. */
#include "sketches/beam_web_tension_sketch.h"

#include <cmath>

#include "itools/iprlplot.h"
#include "itools/tolm.h"
#include "profiles/profile.h"
#include "sketches/plotprim.h"
#include "sketches/profsect.h"
#include "stahl_ec3/drawhelp.h"

// Draws the two views of the web in tension and reports their size in mm beforehand. Both the size
// query and the drawing derive the same T dimensions from the record through _Web_T, so the
// reported extents and the picture agree. The drawing entry sets up the palette, checks that the
// chosen view has a usable width and passes the T to one view function. View 1 is centred on
// x_ref, while view 2 runs from x_ref towards smaller x.
static const double SQRT2 = 1.414213562373095;

/* The T drawn for the web at the flange: flange thickness T_f, root size c,
   height H and flange width B. Without a profile the flange is 1.5 t_wb
   thick with a root of 3 t_wb. */
struct _WebT {
    double T_f, c, H, B;
};

// In both branches H - T_f - c equals b_eff; the views rely on this to place the effective width
// between the end of the root and the top edge.
static _WebT _Web_T(const BeamWebTensionRecord* rec)
{
    _WebT t;
    if (rec->profile_flag) {
        const ProfileRecord& p = rec->profile;
        t.T_f = p.t_w;
        // A welded profile has no root radius, so the leg of its fillet weld, throat times root
        // two, takes its place.
        t.c = p.rolled ? p.r_o : SQRT2 * p.a_o;
        t.H = rec->b_eff + t.T_f + t.c;
        t.B = p.b_fo;
    } else {
        // With t_wb = 10 and b_eff = 200 this gives T_f = 15, c = 30 and H = B = 245.
        t.T_f = 1.5 * rec->t_wb;
        t.c = 3.0 * rec->t_wb;
        t.H = rec->b_eff + 4.5 * rec->t_wb;
        t.B = t.H;
    }
    return t;
}

/* Leg of the web fillet welds; a full-penetration weld shows none. */
static double _Weld_Leg(const BeamWebTensionRecord* rec)
{
    // A throat of 5 on a 10 web gives a leg of 7.07; a throat of 10 fails the test and gives 0,
    // which the callers take as no weld to draw.
    return (rec->welds && rec->a_w < rec->t_wb - 0.001) ? SQRT2 * rec->a_w : 0.0;
}

void Beam_Web_Tension_Sketch_Extent(BeamWebTensionRecord* rec, double* width_1, double* width_2, double* height_1,
                                    double* height_2)
{
    if (!rec)
        return;
    const _WebT t = _Web_T(rec);
    if (width_1)
        *width_1 = t.B;
    // Must match the length that _View_2 draws to the left of x_ref.
    if (width_2)
        *width_2 = 1.5 * rec->b_eff;
    if (height_1)
        *height_1 = t.H;
    if (height_2)
        *height_2 = t.H;
}

static void _View_1(const BeamWebTensionRecord* rec, PrintStream* s, double u, double x_ref, double y_ref, double gap_y,
                    const _WebT& t)
{
    const double t_wb = rec->t_wb, S = _Weld_Leg(rec);

    ProfileRecord tee;
    Profile_Init(&tee);
    tee.source = SOURCE_PARAMETRIC;
    tee.type = PROFILE_T;
    tee.rolled = 1;
    tee.h = t.H;
    tee.t_w = t_wb;
    tee.b_fo = t.B;
    tee.t_fo = t.T_f;
    tee.r_o = t.c;
    // t.c holds only the resulting root size, so the real radius, throat and rolled flag are taken
    // over for the section to show the profile's own kind of root.
    if (rec->profile_flag) {
        tee.r_o = rec->profile.r_o;
        tee.a_o = rec->profile.a_o;
        tee.rolled = rec->profile.rolled;
    }
    Profile_Compute(&tee, nullptr, 0, "");
    ProfilePlotParams pp;
    Clear_Profile_Plot_Params(&pp);
    pp.x = x_ref;
    pp.y = y_ref;
    pp.scale = u;
    pp.fill = PLOT_BLUE;
    pp.pen = 1;
    pp.outline = PLOT_BLACK;
    pp.mirror_y = 0;
    pp.profile = &tee;
    Plot_Profile_Section(&pp, s, 0, 0, 0);
    // Painted after the section, to clear the outline at the cut end of the web.
    Plot_Palette_Line(x_ref - t_wb / 2.0, y_ref + t.H, x_ref + t_wb / 2.0, y_ref + t.H, PLOT_WHITE, 1);

    if (S > 0.01) {
        const double y1 = y_ref + t.T_f + t.c, y2 = y_ref + t.H;
        // Mirrors the weld about the web axis: with t_wb = 10 and a leg of 7.07 it spans 5 to
        // 12.07 on either side.
        for (int side = -1; side <= 1; side += 2) {
            const double xw = x_ref + side * t_wb / 2.0;        /* at the web */
            const double xo = xw + side * S;                    /* outer side */
            Plot_Rect(xw, y1, xo, y2, PLOT_GREY, FILL_PATTERN_A, -1, PLOT_BLACK);
            Plot_Palette_Line(xw, y1, xo, y1, PLOT_GREY, 1);
            Plot_Palette_Line(xo, y1, xo, y2, PLOT_GREY, 1);
            Plot_Palette_Line(xw, y1, xw, y2, PLOT_BLACK, 1);
        }
        Plot_Weld_Label_Long(x_ref + t_wb / 2.0 + S, y1 + (t.H - t.T_f - t.c) / 2.0, rec->a_w, 0, u, -1, 1, PLOT_BLACK);
    }

    Set_Plot_Palette_Colour(PLOT_BLACK);
    const double y = y_ref + t.H + gap_y * u;
    Draw_Graphic_Dimension(x_ref + t_wb / 2.0, y, x_ref - t_wb / 2.0, y, 0.1, -2);
}

static void _View_2(const BeamWebTensionRecord* rec, double u, double x_ref, double y_ref, double gap_x,
                    const _WebT& t)
{
    const double b = rec->b_eff;
    const double xl = x_ref - 1.5 * b;
    // By the rule in _Web_T, y0 + b falls on the top edge y_ref + t.H.
    const double y0 = y_ref + t.T_f + t.c;             /* start of the effective width */

    Plot_Rect(x_ref, y_ref, xl, y_ref + t.T_f, PLOT_BLUE, FILL_PATTERN_D, -1, PLOT_BLACK);
    Plot_Palette_Line(x_ref, y_ref, xl, y_ref, PLOT_BLACK, 1);
    Plot_Rect(x_ref, y_ref + t.T_f, xl, y_ref + t.H, PLOT_LIGHT_BLUE, FILL_PATTERN_C, -1, PLOT_BLACK);
    Plot_Palette_Line(x_ref, y_ref + t.T_f, xl, y_ref + t.T_f, PLOT_BLACK, 1);
    Plot_Palette_Line(x_ref, y_ref + t.H, xl, y_ref + t.H, PLOT_BLACK, 1);
    Plot_Dashed_Line_Style();
    Plot_Palette_Line(x_ref, y0, xl, y0, PLOT_BLUE, 1);
    Print_to_Stream(Get_Graphic_Stream(), " 38 %d %s %d\n", 0, " ", 0);

    Set_Plot_Palette_Colour(PLOT_BLACK);
    const double xd = xl - gap_x * u;
    Draw_Graphic_Dimension(xd, y0, xd, y0 + b, 0.1, -2);

    // At least 0.6 u, so that the arrows stay legible when b_eff is below 2 u.
    const double La = fmax(0.3 * b, 0.6 * u);
    const double yF = y0 + b / 2.0;
    Set_Plot_Palette_Colour(PLOT_RED);
    Plot_Pen_Record(3);
    // Opposite signs at the two ends make the forces a pair, acting at mid-height of the effective
    // width.
    Draw_Graphic_Force_Arrow_X(xl, yF, -La, "Ft");
    Draw_Graphic_Force_Arrow_X(x_ref, yF, La, "Ft");
}

void Beam_Web_Tension_Print_Sketch(BeamWebTensionRecord* rec, PrintStream* s, double u, double x_ref, double y_ref,
                                   double gap_x, double gap_y, int view)
{
    if (!rec)
        return;
    Init_Plot_Palette();
    double w1 = 0.0, w2 = 0.0, h1 = 0.0, h2 = 0.0;
    Beam_Web_Tension_Sketch_Extent(rec, &w1, &w2, &h1, &h2);
    const _WebT t = _Web_T(rec);
    if (view == 1) {
        // Written as a negated comparison so that a NaN width is turned away too.
        if (!(w1 > 0.1))
            return;
        _View_1(rec, s, u, x_ref, y_ref, gap_y, t);
        Set_Plot_Palette_Colour(PLOT_BLACK);
    } else if (view == 2) {
        /* 1.5 b_eff,t,wb above 0.1 */
        if (!(rec->b_eff > 1.0 / 15.0))
            return;
        _View_2(rec, u, x_ref, y_ref, gap_x, t);
        Set_Plot_Palette_Colour(PLOT_BLACK);
    }
}
