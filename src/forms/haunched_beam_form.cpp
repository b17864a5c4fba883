#include "forms/haunched_beam_form.h"

#include "forms/formconv.h"

/* The form shows its title line; the sketch shows only the error texts
   of invalid input; the record needs no conversion yet. */

void Haunched_Beam_Record_To_Form(HaunchedBeamRecord* rec)
{
    (void)rec;
}

void Haunched_Beam_Form_To_Record(HaunchedBeamRecord* rec)
{
    (void)rec;
}

void Haunched_Beam_Form(HaunchedBeamRecord* rec, int view, int x, int* y, int width, int enabled)
{
    (void)rec;
    (void)width;
    Begin_Form(view, x, y, 20, enabled);
    End_Form(enabled);
}

int Haunched_Beam_Sketch(HaunchedBeamRecord* rec, int x0, int y0, int x1, int y1, double scale, int* used_height)
{
    (void)x1;
    (void)scale;
    if (used_height)
        *used_height = y1 - y0;
    return Show_Sketch_Error_If(Haunched_Beam_Check(rec, nullptr, 0, 0), x0 + 30, y0 + 30);
}
