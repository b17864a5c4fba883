#ifndef FORMS_COMPFORMS_H
#define FORMS_COMPFORMS_H

/* The input forms of the basic components as the frame calls them. */

struct JobRecord;

/* Record -> form state, in the form's display units. */
void Component_Record_To_Form(JobRecord* job, int component);
/* Form state -> record, units back to N and mm. */
void Component_Form_To_Record(JobRecord* job, int component);
/* Rebuilds the job's load count and load array from the load table. */
void Load_Table_To_Records(void);

#endif
