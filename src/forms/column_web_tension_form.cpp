#include "forms/column_web_tension_form.h"

#include "forms/formconv.h"

/* The form shows its title line; the sketch shows only the error texts
   of invalid input; the record needs no conversion yet. */

void Column_Web_Tension_Record_To_Form(ColumnWebTensionRecord* rec)
{
    (void)rec;
}

void Column_Web_Tension_Form_To_Record(ColumnWebTensionRecord* rec)
{
    (void)rec;
}

void Column_Web_Tension_Form(ColumnWebTensionRecord* rec, int view, int x, int* y, int width, int enabled)
{
    (void)rec;
    (void)width;
    Begin_Form(view, x, y, 3, enabled);
    End_Form(enabled);
}

int Column_Web_Tension_Sketch(ColumnWebTensionRecord* rec, int x0, int y0, int x1, int y1, double scale, int* used_height)
{
    (void)x1;
    (void)scale;
    if (used_height)
        *used_height = y1 - y0;
    return Show_Sketch_Error_If(Column_Web_Tension_Check(rec, nullptr, 0, 0), x0 + 30, y0 + 30);
}
