#ifndef FORMS_COLUMN_WEB_TENSION_FORM_H
#define FORMS_COLUMN_WEB_TENSION_FORM_H

/* Input form and screen sketch of basic component 3, the column web in transverse tension. */

#include "stahl_ec3/komponenten/column_web_tension.h"

/* Record -> form state in display units, and back. */
void Column_Web_Tension_Record_To_Form(ColumnWebTensionRecord* rec);
void Column_Web_Tension_Form_To_Record(ColumnWebTensionRecord* rec);
/* The form from (x, *y) down; *y ends below it. */
void Column_Web_Tension_Form(ColumnWebTensionRecord* rec, int view, int x, int* y, int width, int enabled);
/* The sketch in the fitted rectangle at the scale in pixels per mm;
   *used_height the height it takes. 0, or 1 for invalid input. */
int Column_Web_Tension_Sketch(ColumnWebTensionRecord* rec, int x0, int y0, int x1, int y1, double scale, int* used_height);

#endif
