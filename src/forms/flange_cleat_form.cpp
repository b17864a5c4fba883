#include "forms/flange_cleat_form.h"

#include "forms/formconv.h"

/* The form shows its title line; the sketch shows only the error texts
   of invalid input; the record needs no conversion yet. */

void Flange_Cleat_Record_To_Form(FlangeCleatRecord* rec)
{
    (void)rec;
}

void Flange_Cleat_Form_To_Record(FlangeCleatRecord* rec)
{
    (void)rec;
}

void Flange_Cleat_Form(FlangeCleatRecord* rec, int view, int x, int* y, int width, int enabled)
{
    (void)rec;
    (void)width;
    Begin_Form(view, x, y, 6, enabled);
    End_Form(enabled);
}

int Flange_Cleat_Sketch(FlangeCleatRecord* rec, int x0, int y0, int x1, int y1, double scale, int* used_height)
{
    (void)x1;
    (void)scale;
    if (used_height)
        *used_height = y1 - y0;
    return Show_Sketch_Error_If(Flange_Cleat_Check(rec, nullptr, 0, 0), x0 + 30, y1 - 25);
}
