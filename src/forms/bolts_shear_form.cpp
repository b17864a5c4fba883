#include "forms/bolts_shear_form.h"

#include "forms/formconv.h"

/* The form shows its title line; the sketch shows only the error texts
   of invalid input; the record needs no conversion yet. */

void Bolts_Shear_Record_To_Form(BoltsShearRecord* rec)
{
    (void)rec;
}

void Bolts_Shear_Form_To_Record(BoltsShearRecord* rec)
{
    (void)rec;
}

void Bolts_Shear_Form(BoltsShearRecord* rec, int view, int x, int* y, int width, int enabled)
{
    (void)rec;
    (void)width;
    Begin_Form(view, x, y, 11, enabled);
    End_Form(enabled);
}

int Bolts_Shear_Sketch(BoltsShearRecord* rec, int x0, int y0, int x1, int y1, double scale, int* used_height)
{
    (void)x1;
    (void)scale;
    if (used_height)
        *used_height = y1 - y0;
    return Show_Sketch_Error_If(Bolts_Shear_Check(rec, nullptr, 0, 0), x0 + 30, y0 + 30);
}
