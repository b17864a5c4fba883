#include "forms/compforms.h"

/* The forms come with the interactive page; a batch run never shows them,
   and these three leave the job, and above all its loads, as they are. */

void Component_Record_To_Form(JobRecord* job, int component)
{
    (void)job;
    (void)component;
}

void Component_Form_To_Record(JobRecord* job, int component)
{
    (void)job;
    (void)component;
}

void Load_Table_To_Records(void)
{
}
