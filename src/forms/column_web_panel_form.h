#ifndef FORMS_COLUMN_WEB_PANEL_FORM_H
#define FORMS_COLUMN_WEB_PANEL_FORM_H

/* Input form and screen sketch of basic component 1, the column web panel
   in shear. The record holds mm and N/mm² on the page as in the file. */

#include "stahl_ec3/komponenten/column_web_panel.h"

/* Form state from the record, and back (with the component's Prepare). */
void Column_Web_Panel_Record_To_Form(ColumnWebPanelRecord* rec);
void Column_Web_Panel_Form_To_Record(ColumnWebPanelRecord* rec);
/* The form from (x, *y) down; *y ends below it. */
void Column_Web_Panel_Form(ColumnWebPanelRecord* rec, int view, int x, int* y, int width, int enabled);
/* Elevation of the web panel with the beam, web plates, stiffeners and the
   shear arrows; *used_height = y1 - y0. 0, or 1 for invalid input. */
int Column_Web_Panel_Sketch(ColumnWebPanelRecord* rec, int x0, int y0, int x1, int y1, double scale,
                            int* used_height);

#endif
