#include "sketches/column_flange_sketch.h"

void Column_Flange_Print_Sketch(ColumnFlangeRecord* rec, PrintStream* s, double u, double x_ref, double y_ref,
                      double gap_x, double gap_y, int view)
{
    (void)rec; (void)s; (void)u; (void)x_ref; (void)y_ref;
    (void)gap_x; (void)gap_y; (void)view;
}

void Column_Flange_Sketch_Extent(ColumnFlangeRecord* rec, double* width_1, double* width_2, double* height_1,
                       double* height_2)
{
    (void)rec;
    if (width_1)
        *width_1 = 0.0;
    if (width_2)
        *width_2 = 0.0;
    if (height_1)
        *height_1 = 0.0;
    if (height_2)
        *height_2 = 0.0;
}
