#include "forms/bolts_tension_form.h"

#include "forms/formconv.h"

/* The form shows its title line; the sketch shows only the error texts
   of invalid input; the record needs no conversion yet. */

void Bolts_Tension_Record_To_Form(BoltsTensionRecord* rec)
{
    (void)rec;
}

void Bolts_Tension_Form_To_Record(BoltsTensionRecord* rec)
{
    (void)rec;
}

void Bolts_Tension_Form(BoltsTensionRecord* rec, int view, int x, int* y, int width, int enabled)
{
    (void)rec;
    (void)width;
    Begin_Form(view, x, y, 10, enabled);
    End_Form(enabled);
}

int Bolts_Tension_Sketch(BoltsTensionRecord* rec, int x0, int y0, int x1, int y1, double scale, int* used_height)
{
    (void)x1;
    (void)scale;
    if (used_height)
        *used_height = y1 - y0;
    return Show_Sketch_Error_If(Bolts_Tension_Check(rec, nullptr, 0, 0), x0 + 30, y0 + 30);
}
