#ifndef FORMS_COLUMN_FLANGE_FORM_H
#define FORMS_COLUMN_FLANGE_FORM_H

/* Input form and screen sketch of basic component 4, the column flange in bending. */

#include "stahl_ec3/komponenten/column_flange.h"

/* Record -> form state in display units, and back. */
void Column_Flange_Record_To_Form(ColumnFlangeRecord* rec);
void Column_Flange_Form_To_Record(ColumnFlangeRecord* rec);
/* The form from (x, *y) down; *y ends below it. */
void Column_Flange_Form(ColumnFlangeRecord* rec, int view, int x, int* y, int width, int enabled);
/* The part of the page below the sketch. */
void Column_Flange_Extra_Form(ColumnFlangeRecord* rec, int view, int x, int* y, int width, int enabled);
/* The sketch in the fitted rectangle at the scale in pixels per mm;
   *used_height the height it takes. 0, or 1 for invalid input. */
int Column_Flange_Sketch(ColumnFlangeRecord* rec, int x0, int y0, int x1, int y1, double scale, int* used_height);

#endif
