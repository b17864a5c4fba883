#ifndef FORMS_BEAM_WEB_TENSION_FORM_H
#define FORMS_BEAM_WEB_TENSION_FORM_H

/* Input form and screen sketch of basic component 8, the beam web in tension. */

#include "stahl_ec3/komponenten/beam_web_tension.h"

/* Record -> form state in display units, and back. */
void Beam_Web_Tension_Record_To_Form(BeamWebTensionRecord* rec);
void Beam_Web_Tension_Form_To_Record(BeamWebTensionRecord* rec);
/* The form from (x, *y) down; *y ends below it. */
void Beam_Web_Tension_Form(BeamWebTensionRecord* rec, int view, int x, int* y, int width, int enabled);
/* The sketch in the fitted rectangle at the scale in pixels per mm;
   *used_height the height it takes. 0, or 1 for invalid input. */
int Beam_Web_Tension_Sketch(BeamWebTensionRecord* rec, int x0, int y0, int x1, int y1, double scale, int* used_height);

#endif
