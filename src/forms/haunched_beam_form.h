#ifndef FORMS_HAUNCHED_BEAM_FORM_H
#define FORMS_HAUNCHED_BEAM_FORM_H

/* Input form and screen sketch of basic component 20, the haunched beam. */

#include "stahl_ec3/komponenten/haunched_beam.h"

/* Record -> form state in display units, and back. */
void Haunched_Beam_Record_To_Form(HaunchedBeamRecord* rec);
void Haunched_Beam_Form_To_Record(HaunchedBeamRecord* rec);
/* The form from (x, *y) down; *y ends below it. */
void Haunched_Beam_Form(HaunchedBeamRecord* rec, int view, int x, int* y, int width, int enabled);
/* The sketch in the fitted rectangle at the scale in pixels per mm;
   *used_height the height it takes. 0, or 1 for invalid input. */
int Haunched_Beam_Sketch(HaunchedBeamRecord* rec, int x0, int y0, int x1, int y1, double scale, int* used_height);

#endif
