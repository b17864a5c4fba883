#ifndef FORMS_BOLTS_SHEAR_FORM_H
#define FORMS_BOLTS_SHEAR_FORM_H

/* Input form and screen sketch of basic component 11, the bolts in shear. */

#include "stahl_ec3/komponenten/bolts_shear.h"

/* Record -> form state in display units, and back. */
void Bolts_Shear_Record_To_Form(BoltsShearRecord* rec);
void Bolts_Shear_Form_To_Record(BoltsShearRecord* rec);
/* The form from (x, *y) down; *y ends below it. */
void Bolts_Shear_Form(BoltsShearRecord* rec, int view, int x, int* y, int width, int enabled);
/* The sketch in the fitted rectangle at the scale in pixels per mm;
   *used_height the height it takes. 0, or 1 for invalid input. */
int Bolts_Shear_Sketch(BoltsShearRecord* rec, int x0, int y0, int x1, int y1, double scale, int* used_height);

#endif
