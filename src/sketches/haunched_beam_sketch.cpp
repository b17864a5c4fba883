#include "sketches/haunched_beam_sketch.h"

void Haunched_Beam_Print_Sketch(HaunchedBeamRecord* rec, PrintStream* s, double u, double x_ref, double y_ref,
                      double gap_x, double gap_y, int view)
{
    (void)rec; (void)s; (void)u; (void)x_ref; (void)y_ref;
    (void)gap_x; (void)gap_y; (void)view;
}
