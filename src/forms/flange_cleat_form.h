#ifndef FORMS_FLANGE_CLEAT_FORM_H
#define FORMS_FLANGE_CLEAT_FORM_H

/* Input form and screen sketch of basic component 6, the flange cleat in bending. */

#include "stahl_ec3/komponenten/flange_cleat.h"

/* Record -> form state in display units, and back. */
void Flange_Cleat_Record_To_Form(FlangeCleatRecord* rec);
void Flange_Cleat_Form_To_Record(FlangeCleatRecord* rec);
/* The form from (x, *y) down; *y ends below it. */
void Flange_Cleat_Form(FlangeCleatRecord* rec, int view, int x, int* y, int width, int enabled);
/* The sketch in the fitted rectangle at the scale in pixels per mm;
   *used_height the height it takes. 0, or 1 for invalid input. */
int Flange_Cleat_Sketch(FlangeCleatRecord* rec, int x0, int y0, int x1, int y1, double scale, int* used_height);

#endif
