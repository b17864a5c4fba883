#include "forms/beam_web_tension_form.h"

#include "forms/formconv.h"

/* The form shows its title line; the sketch shows only the error texts
   of invalid input; the record needs no conversion yet. */

void Beam_Web_Tension_Record_To_Form(BeamWebTensionRecord* rec)
{
    (void)rec;
}

void Beam_Web_Tension_Form_To_Record(BeamWebTensionRecord* rec)
{
    (void)rec;
}

void Beam_Web_Tension_Form(BeamWebTensionRecord* rec, int view, int x, int* y, int width, int enabled)
{
    (void)rec;
    (void)width;
    Begin_Form(view, x, y, 8, enabled);
    End_Form(enabled);
}

int Beam_Web_Tension_Sketch(BeamWebTensionRecord* rec, int x0, int y0, int x1, int y1, double scale, int* used_height)
{
    (void)x1;
    (void)scale;
    if (used_height)
        *used_height = y1 - y0;
    return Show_Sketch_Error_If(Beam_Web_Tension_Check(rec, nullptr, 0, 0), x0 + 30, y0 + 30);
}
