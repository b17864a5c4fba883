#include "forms/weld_form.h"

#include "forms/formconv.h"

/* The form shows its title line; the sketch shows only the error texts
   of invalid input; the record needs no conversion yet. */

void Weld_Record_To_Form(WeldComponentRecord* rec)
{
    (void)rec;
}

void Weld_Form_To_Record(WeldComponentRecord* rec)
{
    (void)rec;
}

void Weld_Form(WeldComponentRecord* rec, int view, int x, int* y, int width, int enabled)
{
    (void)rec;
    (void)width;
    Begin_Form(view, x, y, 19, enabled);
    End_Form(enabled);
}

int Weld_Sketch(WeldComponentRecord* rec, int x0, int y0, int x1, int y1, double scale, int* used_height)
{
    (void)x1;
    (void)scale;
    if (used_height)
        *used_height = y1 - y0;
    return Show_Sketch_Error_If(Weld_Check(rec, nullptr, 0, 0), x0 + 30, y0 + 30);
}
