#ifndef FORMS_BEAM_FLANGE_COMPRESSION_FORM_H
#define FORMS_BEAM_FLANGE_COMPRESSION_FORM_H

/* Input form and screen sketch of basic component 7, the beam flange and web in compression. */

#include "stahl_ec3/komponenten/beam_flange_compression.h"

/* Record -> form state in display units, and back. */
void Beam_Flange_Compression_Record_To_Form(BeamFlangeCompressionRecord* rec);
void Beam_Flange_Compression_Form_To_Record(BeamFlangeCompressionRecord* rec);
/* The form from (x, *y) down; *y ends below it. */
void Beam_Flange_Compression_Form(BeamFlangeCompressionRecord* rec, int view, int x, int* y, int width, int enabled);
/* The sketch in the fitted rectangle at the scale in pixels per mm;
   *used_height the height it takes. 0, or 1 for invalid input. */
int Beam_Flange_Compression_Sketch(BeamFlangeCompressionRecord* rec, int x0, int y0, int x1, int y1, double scale, int* used_height);

#endif
