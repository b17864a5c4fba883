#include "forms/end_plate_form.h"

#include "forms/formconv.h"

/* The form shows its title line; the sketch shows only the error texts
   of invalid input; the record needs no conversion yet. */

void End_Plate_Record_To_Form(EndPlateRecord* rec)
{
    (void)rec;
}

void End_Plate_Form_To_Record(EndPlateRecord* rec)
{
    (void)rec;
}

void End_Plate_Form(EndPlateRecord* rec, int view, int x, int* y, int width, int enabled)
{
    (void)rec;
    (void)width;
    Begin_Form(view, x, y, 5, enabled);
    End_Form(enabled);
}

void End_Plate_Extra_Form(EndPlateRecord* rec, int view, int x, int* y, int width, int enabled)
{
    (void)rec;
    (void)view;
    (void)x;
    (void)y;
    (void)width;
    (void)enabled;
}

int End_Plate_Sketch(EndPlateRecord* rec, int x0, int y0, int x1, int y1, double scale, int* used_height)
{
    (void)x1;
    (void)scale;
    if (used_height)
        *used_height = y1 - y0;
    return Show_Sketch_Error_If(End_Plate_Check(rec, nullptr, 0, 0), x0 + 30, y1 - 25);
}
