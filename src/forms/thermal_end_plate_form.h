#ifndef FORMS_THERMAL_END_PLATE_FORM_H
#define FORMS_THERMAL_END_PLATE_FORM_H

/* Input form and screen sketch of basic component 15, the end plate with a thermal separation layer. */

#include "stahl_ec3/komponenten/thermal_end_plate.h"

/* Record -> form state in display units, and back. */
void Thermal_End_Plate_Record_To_Form(ThermalEndPlateRecord* rec);
void Thermal_End_Plate_Form_To_Record(ThermalEndPlateRecord* rec);
/* The form from (x, *y) down; *y ends below it. */
void Thermal_End_Plate_Form(ThermalEndPlateRecord* rec, int view, int x, int* y, int width, int enabled);
/* The sketch in the fitted rectangle at the scale in pixels per mm;
   *used_height the height it takes. 0, or 1 for invalid input. */
int Thermal_End_Plate_Sketch(ThermalEndPlateRecord* rec, int x0, int y0, int x1, int y1, double scale, int* used_height);

#endif
