#ifndef FORMS_PLATE_FORM_H
#define FORMS_PLATE_FORM_H

/* Input form and screen sketch of basic component 9, the plate in tension or compression. */

#include "stahl_ec3/komponenten/plate.h"

/* Record -> form state in display units, and back. */
void Plate_Record_To_Form(PlateComponentRecord* rec);
void Plate_Form_To_Record(PlateComponentRecord* rec);
/* The form from (x, *y) down; *y ends below it. */
void Plate_Form(PlateComponentRecord* rec, int view, int x, int* y, int width, int enabled);
/* The sketch in the fitted rectangle at the scale in pixels per mm;
   *used_height the height it takes. 0, or 1 for invalid input. */
int Plate_Sketch(PlateComponentRecord* rec, int x0, int y0, int x1, int y1, double scale, int* used_height);

#endif
