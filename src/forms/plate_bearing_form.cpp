#include "forms/plate_bearing_form.h"

#include "forms/formconv.h"

/* The form shows its title line; the sketch shows only the error texts
   of invalid input; the record needs no conversion yet. */

void Plate_Bearing_Record_To_Form(PlateBearingRecord* rec)
{
    (void)rec;
}

void Plate_Bearing_Form_To_Record(PlateBearingRecord* rec)
{
    (void)rec;
}

void Plate_Bearing_Form(PlateBearingRecord* rec, int view, int x, int* y, int width, int enabled)
{
    (void)rec;
    (void)width;
    Begin_Form(view, x, y, 12, enabled);
    End_Form(enabled);
}

int Plate_Bearing_Sketch(PlateBearingRecord* rec, int x0, int y0, int x1, int y1, double scale, int* used_height)
{
    (void)x1;
    (void)scale;
    if (used_height)
        *used_height = y1 - y0;
    return Show_Sketch_Error_If(Plate_Bearing_Check(rec, nullptr, 0, 0), x0 + 30, y0 + 30);
}
