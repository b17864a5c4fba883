#ifndef FORMS_BOLTS_TENSION_FORM_H
#define FORMS_BOLTS_TENSION_FORM_H

/* Input form and screen sketch of basic component 10, the bolts in tension. */

#include "stahl_ec3/komponenten/bolts_tension.h"

/* Record -> form state in display units, and back. */
void Bolts_Tension_Record_To_Form(BoltsTensionRecord* rec);
void Bolts_Tension_Form_To_Record(BoltsTensionRecord* rec);
/* The form from (x, *y) down; *y ends below it. */
void Bolts_Tension_Form(BoltsTensionRecord* rec, int view, int x, int* y, int width, int enabled);
/* The sketch in the fitted rectangle at the scale in pixels per mm;
   *used_height the height it takes. 0, or 1 for invalid input. */
int Bolts_Tension_Sketch(BoltsTensionRecord* rec, int x0, int y0, int x1, int y1, double scale, int* used_height);

#endif
