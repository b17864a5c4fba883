#include "sketches/haunched_beam_sketch.h"

#include <cmath>

void Haunched_Beam_Print_Sketch(HaunchedBeamRecord* rec, PrintStream* s, double u, double x_ref, double y_ref,
                      double gap_x, double gap_y, int view)
{
    (void)rec; (void)s; (void)u; (void)x_ref; (void)y_ref;
    (void)gap_x; (void)gap_y; (void)view;
}

void Haunched_Beam_Sketch_Extent(const HaunchedBeamRecord* rec, double* width_1, double* width_2, double* height_1,
                                 double* height_2)
{
    if (!rec)
        return;
    /* room of 6 t_f,b for the beam beyond the haunch on either side */
    const double c = 2.0 * std::fmax(6.0 * rec->t_f_b, 0.0);
    const double height = rec->h_b + c + rec->L_v * std::tan(rec->alpha_v * M_PI / 180.0);
    if (width_1)
        *width_1 = rec->L_v + c;
    if (width_2)
        *width_2 = std::fmax(rec->b_f_v, rec->b_f_b) + 10.0;
    if (height_1)
        *height_1 = height;
    if (height_2)
        *height_2 = height;
}
