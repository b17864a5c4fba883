#ifndef FORMS_COMPFORMS_H
#define FORMS_COMPFORMS_H

/* The input forms of the basic components as the frame calls them: the
   form and the screen sketch of the current component, the part of the
   page below the sketch, the load table and the slots of the shared
   sub-forms. */

struct JobRecord;
struct LoadRecord;

/* Record -> form state, in the form's display units. */
void Component_Record_To_Form(JobRecord* job, int component);
/* Form state -> record, units back to N and mm. */
void Component_Form_To_Record(JobRecord* job, int component);
/* Rebuilds the job's load count and load array from the load table. */
void Load_Table_To_Records(void);

/* The component's input form from (x, *y) down; *y ends below it. */
void Component_Form(JobRecord* job, int component, int view, int x, int* y, int width, int enabled);
/* The part of the page below the sketch. */
void Component_Extra_Form(JobRecord* job, int component, int view, int x, int* y, int width,
                          int enabled);
/* Paints the screen sketch into the rectangle; *used_height the height it took. */
void Component_Sketch(JobRecord* job, int component, int x0, int y0, int x1, int y1,
                      int* used_height);

/* The load table of the main page. */
void Load_Table_Form(int count, LoadRecord* loads, int component, int view, int x, int y, int width);
void Load_Table_Show(void);
/* 0 nothing happened on the table, 1 rows added or removed, 2 another change. */
int Load_Table_Event(void);
/* The y below the load table. */
int Load_Table_Bottom(void);
/* Row-draw callback of the load table; returns 1. */
int Load_Table_Row_Form(int mode, int view, int x0, int y, void* row);

/* Slots under which the next sub-forms keep their state. */
extern int PROFILE_FORM_SLOT, STEEL_MATERIAL_SUB_FORM_SLOT, FASTENER_SUB_FORM_SLOT;
void Set_Profile_Form_Slot(int slot);
void Set_Steel_Material_Sub_Form_Slot(int slot);
void Set_Fastener_Sub_Form_Slot(int slot);

#endif
