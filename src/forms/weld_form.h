#ifndef FORMS_WELD_FORM_H
#define FORMS_WELD_FORM_H

/* Input form and screen sketch of basic component 19, the weld. */

#include "stahl_ec3/komponenten/weld.h"

/* Record -> form state in display units, and back. */
void Weld_Record_To_Form(WeldComponentRecord* rec);
void Weld_Form_To_Record(WeldComponentRecord* rec);
/* The form from (x, *y) down; *y ends below it. */
void Weld_Form(WeldComponentRecord* rec, int view, int x, int* y, int width, int enabled);
/* The sketch in the fitted rectangle at the scale in pixels per mm;
   *used_height the height it takes. 0, or 1 for invalid input. */
int Weld_Sketch(WeldComponentRecord* rec, int x0, int y0, int x1, int y1, double scale, int* used_height);

#endif
