/*
 * Places one fastener picture with a pair of opposed force arrows and reports the room it needs.
 * The extent function only forwards to the shared fastener helper; the print function sets up the
 * palette, draws the fastener, then the arrows in red, and leaves the colour black for whatever is
 * drawn next.
 */
#include "sketches/bolts_shear_sketch.h"

#include <cmath>

#include "itools/iprlplot.h"
#include "sketches/plotfast.h"
#include "sketches/plotprim.h"
#include "stahl_ec3/drawhelp.h"

void Bolts_Shear_Sketch_Extent(BoltsShearRecord* rec, double* width_1, double* width_2, double* height_1,
                               double* height_2)
{
    if (rec != nullptr)
        Fastener_Picture_Extent(&rec->fastener, 2.15, width_1, width_2, height_1, height_2);
}

void Bolts_Shear_Print_Sketch(BoltsShearRecord* rec, PrintStream* s, double u, double x_ref, double y_ref,
                              double gap_x, double gap_y, int view)
{
    (void)gap_x;
    (void)gap_y;
    if (rec == nullptr)
        return;
    Init_Plot_Palette();
    const FastenerRecord* f = &rec->fastener;
    // Views other than 1 stay blank, as does a fastener whose washer_d is 0.025 or less.
    if (view != 1 || f->washer_d <= 0.025)
        return;
    double d = f->d;
    double y = y_ref + f->washer_t + d + f->head_k;
    Plot_Fastener(s, u, x_ref, y, f, d, d, 0, 0, rec->shear_plane_flags & 4);
    /* the two plates pulled apart along the shear plane */
    Set_Plot_Palette_Colour(PLOT_RED);
    Plot_Pen_Record(3);
    // The unit sets a minimum length: d = 20 and u = 50 give max(40, 30) = 40, but d = 10 gives
    // 30.
    double L = fmax(2 * d, 0.6 * u);
    Draw_Graphic_Force_Arrow_X(x_ref + L / 2, y - 0.2 * d, L, "Fv");
    Draw_Graphic_Force_Arrow_X(x_ref - L / 2, y + 0.2 * d, -L, "Fv");
    Set_Plot_Palette_Colour(PLOT_BLACK);
}
