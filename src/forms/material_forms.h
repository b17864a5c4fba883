#ifndef FORMS_MATERIAL_FORMS_H
#define FORMS_MATERIAL_FORMS_H

/* The sub-forms that edit a plate, a steel material and the partial
   factors in place, on the caller's view from the caller's x and y. Each
   ends on a fresh enable slot holding its enable state. */

#include "material/partial_factors.h"
#include "material/steel_plate.h"

/* Flags of the plate and material sub-forms. */
enum {
    SUB_FORM_MATERIAL  = 0x01,      /* plate: append the material sub-form */
    SUB_FORM_BETA_W    = 0x02,      /* material, user values: β_w line */
    SUB_FORM_E         = 0x04,      /* material, user values: E line */
    SUB_FORM_LENGTH    = 0x10,
    SUB_FORM_WIDTH     = 0x20,
    SUB_FORM_THICKNESS = 0x40,
    SUB_FORM_ALPHA_T   = 0x80,      /* material, user values: α_T line */
    SUB_FORM_CIRCULAR  = 0x100      /* plate: one diameter line for width and length */
};

/* Label style of the plate lines: 0 long, 1 short, 2 none (any other
   value: 0); the value column offset 110, 80 or 30 is returned. */
int Set_Plate_Sub_Form_Style(int style);
/* Thickness, width, length or diameter lines (mm) by the flags, then the
   material with SUB_FORM_MATERIAL; index is written after each symbol.
   Flags 0 add nothing. The new y, also stored through y. */
int Plate_Sub_Form(SteelPlate* plate, int view, int x, int* y, int step, int step2, int width,
                   int enabled, int colour, int flags, const char* index);

/* Grade list (or alloy list) with "Vorgabe", the designation, and with
   user values their strength lines. The n-th material sub-form of a page
   keeps its list row in slot n - 1. Returns y, which holds the new y. */
int* Steel_Material_Sub_Form(SteelMaterial* material, int view, int x, int* y, int step, int step2,
                             int width, int enabled, int colour, int flags);
/* The same with the user strengths of all three thickness bands. */
int* Steel_Material_Sub_Form_Variant(SteelMaterial* material, int view, int x, int* y, int step,
                                     int step2, int width, int enabled, int colour, int flags);
/* A material the check reads in place of one the page shows (a column's
   steel that follows its profile's): each of its notes stands under the
   shown material's field of the same value, or where that material's
   lines put the notes of the values they show no field of. For the page
   build begun. */
void Show_Material_Notes_Through(const SteelMaterial* derived, const SteelMaterial* shown);
/* A material the page shows no lines of (a profile's whose steel the
   page leaves to the profile): its notes stand under the field that
   selects it. For the page build begun. */
void Show_Material_Notes_Under(const SteelMaterial* material, const void* field);
/* Forgets every remembered list row. */
void Reset_Steel_Material_Sub_Form(void);
/* Row of the steel-grade list of a grade: -1 for 48 and above, a negative
   grade unchanged. */
int Steel_Grade_List_Row(int grade);

/* "Materialsicherheit (genormt)" and the factor lines the selection flags
   pick (0 all); label mode 0 short labels in narrow columns, other modes
   long labels. The new y, also stored through y. */
int Partial_Factors_Sub_Form(PartialFactors* factors, int view, int x, int* y, int step, int step2,
                             int width, int enabled, int selection, int label_mode);

#endif
