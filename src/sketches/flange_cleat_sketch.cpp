#include "sketches/flange_cleat_sketch.h"

#include <cmath>

#include "fasteners/bolt_catalogue.h"
#include "itools/iprlplot.h"
#include "itools/tolm.h"
#include "sketches/plotbolt.h"
#include "sketches/plotprim.h"
#include "sketches/profsect.h"
#include "stahl_ec3/drawhelp.h"

/* The quantities both views share: D the cleat width with leg 1, T the
   column flange drawn (a thin stand-in without t_fc), A the gap with the
   bolt head, L the length of leg 2 drawn. */
struct CleatFrame {
    double D, T, A, L, h1;
};

static CleatFrame _Frame(const FlangeCleatRecord* r)
{
    CleatFrame f;
    const double e_b = r->bolts.e;
    f.D = r->b_a + r->t_1a;
    f.T = r->t_fc > 0.1 ? r->t_fc : 0.05 * f.D;
    f.A = r->g_a + e_b;
    f.L = fmax(1.5 * r->l_1a, f.A);
    f.h1 = e_b + r->l_1a + 0.5 * r->b_a;
    return f;
}

void Flange_Cleat_Sketch_Extent(FlangeCleatRecord* rec, double* width_1, double* width_2, double* height_1,
                                double* height_2)
{
    if (rec == nullptr)
        return;
    const CleatFrame f = _Frame(rec);
    if (width_1)
        *width_1 = 0.1 * f.D + f.L + f.A + 0.4 * f.D + f.T;
    if (width_2)
        *width_2 = f.D;
    if (height_1)
        *height_1 = f.h1;
    if (height_2)
        *height_2 = f.h1;
}

static void _Dashed_Line(double x1, double y1, double x2, double y2, int colour)
{
    Plot_Dashed_Line_Style();
    Plot_Palette_Line(x1, y1, x2, y2, colour, 1);
    Plot_Solid_Line_Style();
}

/* A rolled profile built for the picture and drawn through the shared
   parameter record at (x, y). */
static void _Draw_Profile(ProfileRecord* p, PrintStream* s, double u, double x, double y, int fill)
{
    static ProfilePlotParams params;
    Clear_Profile_Plot_Params(&params);
    params.x = x;
    params.y = y;
    params.scale = u;
    params.fill = fill;
    params.pen = 1;
    params.outline = PLOT_BLACK;
    params.mirror_y = 0;
    params.profile = p;
    Plot_Profile_Section(&params, s, 0, 0, 0);
}

static void _New_Profile(ProfileRecord* p, int type, double h, double t_w, double b, double t_f, double r)
{
    Profile_Init(p);
    p->source = SOURCE_PARAMETRIC;
    p->type = type;
    p->rolled = 1;
    p->h = h;
    p->t_w = t_w;
    p->b_fo = b;
    p->t_fo = t_f;
    p->r_o = r;
    Profile_Compute(p, nullptr, 0, "");
}

/* View 1: the joint cut along the bolt row, the column on the left, the
   cleat bolted to the column flange and the beam end resting on leg 2. */
static void _View_1(FlangeCleatRecord* r, PrintStream* s, double u, double x_ref, double y_ref, double gap_x,
                    double gap_y)
{
    const CleatFrame f = _Frame(r);
    const FastenerRecord* b = &r->bolts;
    const double W = f.L + 0.5 * f.D + f.A + f.T;
    if (W <= 0.1)
        return;
    const double e_b = b->e;
    const double yb = y_ref + e_b + r->e1;              /* bolt axis */
    const double yh = y_ref + e_b + r->l_1a;            /* top of leg 2 */
    const double yt = y_ref + f.h1;
    const double xl = x_ref - W / 2;
    const double X0 = xl + f.T + 0.6 * f.D;             /* face of the column flange */
    const double Xc = X0 - f.T;
    const double Xw = Xc - 0.1 * f.D;

    /* column flange in section, the column behind it */
    Plot_Rect(X0, y_ref, Xc, yt, PLOT_BLUE, 34, -1, PLOT_BLACK);
    Plot_Palette_Line(X0, y_ref, X0, yt, PLOT_BLACK, 1);
    Plot_Rect(Xc, y_ref, xl, yt, PLOT_LIGHT_BLUE, 43, -1, PLOT_BLACK);
    Plot_Palette_Line(Xc, y_ref, Xc, yt, PLOT_BLACK, 1);
    _Dashed_Line(Xw, y_ref, Xw, yt, PLOT_BLUE);

    /* the beam on leg 2, its flange drawn T thick */
    const double xb = X0 + r->g_a;
    const double xe = xb + e_b + f.L;
    Plot_Rect(xb, yh, xe, yh + f.T, PLOT_BLUE, 34, -1, PLOT_BLACK);
    Plot_Palette_Line(xb, yh, xe, yh, PLOT_BLACK, 1);
    Plot_Rect(xb, yh + f.T, xe, yh + 0.5 * r->b_a, PLOT_LIGHT_BLUE, 43, -1, PLOT_BLACK);
    Plot_Palette_Line(xb, yh + f.T, xe, yh + f.T, PLOT_BLACK, 1);
    Plot_Palette_Line(xb, yh, xb, yh + 0.5 * r->b_a, PLOT_BLACK, 1);

    Set_Plot_Palette_Colour(PLOT_BLACK);
    Draw_Graphic_Dimension(xb, yt + gap_y * u, X0, yt + gap_y * u, 0.1, -2);

    /* the cleat: leg 2 along the beam, leg 1 against the column */
    ProfileRecord angle;
    if (r->profile_flag) {
        Profile_Init(&angle);
        Profile_Copy(&r->profile, &angle);
    } else {
        _New_Profile(&angle, PROFILE_ANGLE, f.L, r->t_2a, r->l_1a, r->t_1a, r->r_a);
    }
    _Draw_Profile(&angle, s, u, X0, yh, PLOT_SLATE);
    if (angle.rolled)
        Plot_Radius_Label(X0 + r->t_1a + 0.25 * r->r_a, yh - r->t_2a - 0.25 * r->r_a, r->r_a, 0, u, PLOT_GREY, -1,
                          PLOT_BLACK);

    Set_Plot_Palette_Colour(PLOT_BLACK);
    const double xD = x_ref + W / 2 + gap_x * u;
    const double yD = y_ref - gap_y * u;
    Draw_Graphic_Dimension(xD, yh - r->t_2a, xD, yh, 0.1, -2);
    Draw_Graphic_Dimension(X0 + r->t_1a, yD, X0, yD, 0.1, -2);
    if (r->t_fc > 0.1)
        Draw_Graphic_Dimension(X0, yD, X0 - r->t_fc, yD, 0.1, 2);

    /* the bolt through leg 1 and the column flange; a washer under the head
       only with the HV set */
    Plot_Bolt_Side_View(X0 + r->t_1a, yb, Xc, yb, b->d / 2, e_b / 2, b->head_k, b->nut_m, b->hv_set ? b->washer_t : 0.0,
                        b->washer_t, b->washer_d / 2, 0, PLOT_GREEN, 59, 1);
    if (!b->nonstandard_size)
        Draw_Graphic_Text(X0 + r->t_1a + b->washer_t + b->head_k + 0.1 * u, yb, 4, 3, "%s",
                          Get_Bolt_Size_Name(b->size_index));

    Set_Plot_Palette_Colour(PLOT_BLACK);
    if (r->e1 > 0.1)
        Draw_Graphic_Dimension(xD, yb - r->e1, xD, yb, 0.1, -2);

    Set_Plot_Palette_Colour(PLOT_RED);
    Plot_Pen_Record(3);
    const double La = fmax(0.6 * u, e_b);
    Draw_Graphic_Force_Arrow_X(Xw - La, yb, -La, "");
    Draw_Graphic_Force_Arrow_X(Xw - La - 0.2 * u, yb, 0, "Fa");
    Draw_Graphic_Force_Arrow_X(X0 + f.L + La, yh - r->t_2a / 2, La, "");
    Set_Plot_Palette_Colour(PLOT_BLACK);
}

/* View 2: the cleat seen from the beam side, leg 1 with its two bolts on the
   column flange and the beam section on leg 2. */
static void _View_2(FlangeCleatRecord* r, PrintStream* s, double u, double x_ref, double y_ref, double gap_x,
                    double gap_y)
{
    const CleatFrame f = _Frame(r);
    const FastenerRecord* b = &r->bolts;
    if (f.D <= 0.1)
        return;
    const double e_b = b->e;
    const double yb = y_ref + e_b + r->e1;
    const double yh = y_ref + e_b + r->l_1a;
    const double yt = y_ref + f.h1;
    const double xc = x_ref - f.D / 2;
    const double half = r->b_a / 2;

    Plot_Rect(xc - f.D / 2, y_ref, xc + f.D / 2, yt, PLOT_LIGHT_BLUE, 43, -1, PLOT_BLACK);
    Plot_Palette_Line(xc - f.D / 2, y_ref, xc - f.D / 2, yt, PLOT_BLACK, 1);
    Plot_Palette_Line(xc + f.D / 2, y_ref, xc + f.D / 2, yt, PLOT_BLACK, 1);

    ProfileRecord beam;
    _New_Profile(&beam, PROFILE_T, 0.5 * r->b_a, 0.8 * f.T, r->b_a, f.T, 0.1 * f.D);
    _Draw_Profile(&beam, s, u, xc, yh, PLOT_BLUE);
    Plot_Palette_Line(xc - 0.4 * f.T, yh + 0.5 * r->b_a, xc + 0.4 * f.T, yh + 0.5 * r->b_a, PLOT_WHITE, 1);

    Plot_Rect(xc - half, yb - r->e1, xc + half, yh, PLOT_SLATE, 43, 1, PLOT_BLACK);
    Plot_Palette_Line(xc - half, yh - r->t_2a, xc + half, yh - r->t_2a, PLOT_BLACK, 1);
    _Dashed_Line(xc - half, yh - r->t_2a - r->r_a, xc + half, yh - r->t_2a - r->r_a, PLOT_SLATE);

    Set_Plot_Palette_Colour(PLOT_BLACK);
    Draw_Graphic_Dimension(x_ref + gap_x * u, yb - r->e1, x_ref + gap_x * u, yh, 0.1, -2);
    Draw_Graphic_Dimension(xc + half, y_ref - gap_y * u, xc - half, y_ref - gap_y * u, 0.1, -2);

    const int countersunk = b->countersunk && b->t_ks > 0.1;
    for (int side = -1; side <= 1; side += 2) {
        const double x = xc + side * r->b_a / 4;
        if (countersunk)
            Plot_Bolt_Top_View(x, yb, 0.0, b->d / 2, b->s / 2, PLOT_GREEN, 59, PLOT_SLATE, 1);
        else
            Plot_Bolt_Top_View(x, yb, b->d / 2, e_b / 2, b->washers == 2 ? b->washer_d / 2 : 0.0, PLOT_GREEN, 59,
                               PLOT_SLATE, 1);
    }
    Set_Plot_Palette_Colour(PLOT_BLACK);
}

void Flange_Cleat_Print_Sketch(FlangeCleatRecord* rec, PrintStream* s, double u, double x_ref, double y_ref,
                               double gap_x, double gap_y, int view)
{
    if (rec == nullptr)
        return;
    Init_Plot_Palette();
    if (view == 1)
        _View_1(rec, s, u, x_ref, y_ref, gap_x, gap_y);
    else if (view == 2)
        _View_2(rec, s, u, x_ref, y_ref, gap_x, gap_y);
}
