#ifndef FORMS_PLATE_BEARING_FORM_H
#define FORMS_PLATE_BEARING_FORM_H

/* Input form and screen sketch of basic component 12, the plate in bearing. */

#include "stahl_ec3/komponenten/plate_bearing.h"

/* Record -> form state in display units, and back. */
void Plate_Bearing_Record_To_Form(PlateBearingRecord* rec);
void Plate_Bearing_Form_To_Record(PlateBearingRecord* rec);
/* The form from (x, *y) down; *y ends below it. */
void Plate_Bearing_Form(PlateBearingRecord* rec, int view, int x, int* y, int width, int enabled);
/* The sketch in the fitted rectangle at the scale in pixels per mm;
   *used_height the height it takes. 0, or 1 for invalid input. */
int Plate_Bearing_Sketch(PlateBearingRecord* stored, int x0, int y0, int x1, int y1, double scale, int* used_height);

#endif
