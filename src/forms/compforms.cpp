#include "forms/compforms.h"

#include "formkit/views.h"
#include "stahl_ec3/drawhelp.h"
#include "stahl_ec3/job.h"

/* The component forms, their screen sketches and the load table come
   later. Until then the page shows the component's title, the sketch area
   stays empty, and the job, above all the loads read from the input file,
   passes through the form conversions unchanged. */

int PROFILE_FORM_SLOT, STEEL_MATERIAL_SUB_FORM_SLOT, FASTENER_SUB_FORM_SLOT;

/* y below the load table, kept from its last build. */
static int LOAD_TABLE_Y;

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

void Component_Form(JobRecord* job, int component, int view, int x, int* y, int width, int enabled)
{
    (void)job;
    (void)width;
    (void)enabled;
    if (!y)
        return;
    Add_Caption_to_View(view, x, *y, Component_Title(component, 0), UI_FONT_HEADING, UI_BLACK, 0);
    *y += 22;
}

void Component_Extra_Form(JobRecord* job, int component, int view, int x, int* y, int width,
                          int enabled)
{
    (void)job;
    (void)component;
    (void)view;
    (void)x;
    (void)y;
    (void)width;
    (void)enabled;
}

void Component_Sketch(JobRecord* job, int component, int x0, int y0, int x1, int y1,
                      int* used_height)
{
    (void)job;
    (void)component;
    (void)x0;
    (void)y0;
    (void)x1;
    (void)y1;
    if (used_height)
        *used_height = 0;
}

void Load_Table_Form(int count, LoadRecord* loads, int component, int view, int x, int y, int width)
{
    (void)count;
    (void)loads;
    (void)component;
    (void)view;
    (void)x;
    (void)width;
    LOAD_TABLE_Y = y;
}

void Load_Table_Show(void)
{
}

int Load_Table_Event(void)
{
    return 0;
}

int Load_Table_Bottom(void)
{
    return LOAD_TABLE_Y;
}

int Load_Table_Row_Form(int mode, int view, int x0, int y, void* row)
{
    (void)mode;
    (void)view;
    (void)x0;
    (void)y;
    (void)row;
    return 1;
}

void Set_Profile_Form_Slot(int slot)
{
    PROFILE_FORM_SLOT = slot;
}

void Set_Steel_Material_Sub_Form_Slot(int slot)
{
    STEEL_MATERIAL_SUB_FORM_SLOT = slot;
}

void Set_Fastener_Sub_Form_Slot(int slot)
{
    FASTENER_SUB_FORM_SLOT = slot;
}
