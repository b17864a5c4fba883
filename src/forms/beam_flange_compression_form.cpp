#include "forms/beam_flange_compression_form.h"

#include "forms/formconv.h"

/* The form shows its title line; the sketch shows only the error texts
   of invalid input; the record needs no conversion yet. */

void Beam_Flange_Compression_Record_To_Form(BeamFlangeCompressionRecord* rec)
{
    (void)rec;
}

void Beam_Flange_Compression_Form_To_Record(BeamFlangeCompressionRecord* rec)
{
    (void)rec;
}

void Beam_Flange_Compression_Form(BeamFlangeCompressionRecord* rec, int view, int x, int* y, int width, int enabled)
{
    (void)rec;
    (void)width;
    Begin_Form(view, x, y, 7, enabled);
    End_Form(enabled);
}

int Beam_Flange_Compression_Sketch(BeamFlangeCompressionRecord* rec, int x0, int y0, int x1, int y1, double scale, int* used_height)
{
    (void)x1;
    (void)scale;
    if (used_height)
        *used_height = y1 - y0;
    return Show_Sketch_Error_If(Beam_Flange_Compression_Check(rec, nullptr, 0, 0), x0 + 30, y0 + 30);
}
