#ifndef FORMS_COMPFORMS_H
#define FORMS_COMPFORMS_H

/* The input forms of the basic components as the frame calls them: the
   form and the screen sketch of the current component, the part of the
   page below the sketch, the load table and the slots of the shared
   sub-forms. A component number outside the fifteen makes every
   dispatcher return without effect. */

#include "forms/option_sides.h"

struct JobRecord;
struct LoadRecord;

/* The page title "Grundkomponente N:" ("Sonderkomponente N:" for a
   special one) and after it, this many pixels to the right, the short
   title; 125 and a basic component for numbers outside the fifteen. */
int Component_Title_Offset(int component);
int Component_Is_Special(int component);

/* Record -> form state, in the form's display units (kN, kNm, percent). */
/* The component's record in the job and its size in bytes, the base of
   the places its input errors name; null (size 0) for none. */
const void* Component_Record_Bytes(JobRecord* job, int component, size_t* size);
void Component_Record_To_Form(JobRecord* job, int component);
/* Form state -> record, units back to N, N*mm and ratios. */
void Component_Form_To_Record(JobRecord* job, int component);

/* The component's input form from (x, *y) down; *y ends below it. */
void Component_Form(JobRecord* job, int component, int view, int x, int* y, int width, int enabled);
/* The part of the page below the sketch (components 4 and 5). */
void Component_Extra_Form(JobRecord* job, int component, int view, int x, int* y, int width,
                          int enabled);
/* The page's column, from left to right, that the notes under the fields
   of the next forms stand in; right 0: none (forms/error_notes.h). */
void Set_Component_Form_Column(int left, int right);
/* Fits the frame of the sketch into the rectangle, draws it and the
   component's sketch; *used_height the height the sketch took. The result
   is the component sketch's (0, or 1 for invalid input). */
int Component_Sketch(JobRecord* job, int component, int x0, int y0, int x1, int y1,
                     int* used_height);

/* ---- The load table of the main page ----
   Shown under a header picture that names the columns of the component;
   the rows hold the design values in kN while the table exists. The table
   is built from the job's loads when none exists and released by every
   write-back. */

/* The job whose switches the next table builds follow: a value column
   whose check is switched off is read-only with its heading greyed. */
void Load_Table_Switches(const JobRecord* job);
/* Draws the header at (x, y) and builds the table below it when none
   exists; width is not used (the component gives the table's width).
   Returns y + 70, the y of the first row. */
int Load_Table_Form(int count, LoadRecord* loads, int component, int view, int x, int y, int width);
void Load_Table_Show(void);
/* 0 the event was not on the table, 1 the table handled it (a field or a
   column menu), 2 rows were deleted, duplicated or appended. */
int Load_Table_Event(void);
/* The y of the last drawn row's fields (y + 70 for an empty table). */
int Load_Table_Bottom(void);
/* Row-draw callback of the load table; returns 1. */
int Load_Table_Row_Form(int mode, int view, int x, int y, void* row);
/* Rebuilds the job's load count and load array (values x 1000, kN to N)
   from the table and releases the table; 0, and nothing done, when no
   table exists. */
int Load_Table_To_Records(JobRecord* job);

/* ---- Slots under which the next sub-forms of a page keep their state ---- */

extern int PROFILE_FORM_SLOT, STEEL_MATERIAL_SUB_FORM_SLOT, FASTENER_SUB_FORM_SLOT;
void Set_Profile_Form_Slot(int slot);
void Set_Steel_Material_Sub_Form_Slot(int slot);
void Set_Fastener_Sub_Form_Slot(int slot);

#endif
