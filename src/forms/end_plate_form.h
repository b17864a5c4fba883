#ifndef FORMS_END_PLATE_FORM_H
#define FORMS_END_PLATE_FORM_H

/* Input form and screen sketch of basic component 5, the end plate in bending. */

#include "stahl_ec3/komponenten/end_plate.h"

/* Record -> form state in display units, and back. */
void End_Plate_Record_To_Form(EndPlateRecord* rec);
void End_Plate_Form_To_Record(EndPlateRecord* rec);
/* The form from (x, *y) down; *y ends below it. */
void End_Plate_Form(EndPlateRecord* rec, int view, int x, int* y, int width, int enabled);
/* The part of the page below the sketch. */
void End_Plate_Extra_Form(EndPlateRecord* rec, int view, int x, int* y, int width, int enabled);
/* The sketch in the fitted rectangle at the scale in pixels per mm;
   *used_height the height it takes. 0, or 1 for invalid input. */
int End_Plate_Sketch(EndPlateRecord* rec, int x0, int y0, int x1, int y1, double scale, int* used_height);

#endif
