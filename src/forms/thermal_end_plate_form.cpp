#include "forms/thermal_end_plate_form.h"

#include "forms/formconv.h"

/* The form shows its title line; the sketch shows only the error texts
   of invalid input; the record needs no conversion yet. */

void Thermal_End_Plate_Record_To_Form(ThermalEndPlateRecord* rec)
{
    (void)rec;
}

void Thermal_End_Plate_Form_To_Record(ThermalEndPlateRecord* rec)
{
    (void)rec;
}

void Thermal_End_Plate_Form(ThermalEndPlateRecord* rec, int view, int x, int* y, int width, int enabled)
{
    (void)rec;
    (void)width;
    Begin_Form(view, x, y, 15, enabled);
    End_Form(enabled);
}

int Thermal_End_Plate_Sketch(ThermalEndPlateRecord* rec, int x0, int y0, int x1, int y1, double scale, int* used_height)
{
    (void)x1;
    (void)scale;
    if (used_height)
        *used_height = y1 - y0;
    return Show_Sketch_Error_If(Thermal_End_Plate_Check(rec, nullptr, 0, 0), x0 + 30, y0 + 30);
}
