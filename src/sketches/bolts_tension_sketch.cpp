/*
 * Draws one fastener with two vertical force arrows pulling away from each other and reports the
 * picture's extents through the shared fastener helper. A null record draws nothing and leaves the
 * extents untouched. The arrows come after the fastener because they switch colour and pen, and
 * black is restored at the end.
 */
#include "sketches/bolts_tension_sketch.h"

#include <cmath>

#include "itools/iprlplot.h"
#include "sketches/plotfast.h"
#include "sketches/plotprim.h"
#include "stahl_ec3/drawhelp.h"

void Bolts_Tension_Sketch_Extent(BoltsTensionRecord* rec, double* width_1, double* width_2, double* height_1,
                                 double* height_2)
{
    if (rec != nullptr)
        Fastener_Picture_Extent(&rec->fastener, 4.15, width_1, width_2, height_1, height_2);
}

void Bolts_Tension_Print_Sketch(BoltsTensionRecord* rec, PrintStream* s, double u, double x_ref, double y_ref,
                                double gap_x, double gap_y, int view)
{
    (void)gap_x;
    (void)gap_y;
    if (rec == nullptr)
        return;
    Init_Plot_Palette();
    const FastenerRecord* f = &rec->fastener;
    if (view != 1 || f->washer_d <= 0.025)
        return;
    double d = f->d, k = f->head_k, m = f->nut_m, hw = f->washer_t;
    /* two plates of thickness d, the thread from the middle of the first */
    Plot_Fastener(s, u, x_ref, y_ref + 2 * d + k + hw, f, d, d, 0, 0, 1);
    Set_Plot_Palette_Colour(PLOT_RED);
    Plot_Pen_Record(3);
    // With d = 20 and u = 50 this is max(16, 30) = 30.
    double La = fmax(0.8 * d, 0.6 * u);
    // The lower arrow has a negative length and so points down; the one after it mirrors it above
    // the nut.
    Draw_Graphic_Force_Arrow_Y(x_ref, y_ref - 0.9 * u + d - La, -La, "Ft");
    Draw_Graphic_Force_Arrow_Y(x_ref, y_ref + 0.5 * u + k + m + 2 * hw + 4.15 * d + 0.5 * k - d + La, La, "Ft");
    Set_Plot_Palette_Colour(PLOT_BLACK);
}
