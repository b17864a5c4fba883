#include "forms/column_flange_form.h"

#include "forms/formconv.h"

/* The form shows its title line; the sketch shows only the error texts
   of invalid input; the record needs no conversion yet. */

void Column_Flange_Record_To_Form(ColumnFlangeRecord* rec)
{
    (void)rec;
}

void Column_Flange_Form_To_Record(ColumnFlangeRecord* rec)
{
    (void)rec;
}

void Column_Flange_Form(ColumnFlangeRecord* rec, int view, int x, int* y, int width, int enabled)
{
    (void)rec;
    (void)width;
    Begin_Form(view, x, y, 4, enabled);
    End_Form(enabled);
}

void Column_Flange_Extra_Form(ColumnFlangeRecord* rec, int view, int x, int* y, int width, int enabled)
{
    (void)rec;
    (void)view;
    (void)x;
    (void)y;
    (void)width;
    (void)enabled;
}

int Column_Flange_Sketch(ColumnFlangeRecord* rec, int x0, int y0, int x1, int y1, double scale, int* used_height)
{
    (void)x1;
    (void)scale;
    if (used_height)
        *used_height = y1 - y0;
    return Show_Sketch_Error_If(Column_Flange_Check(rec, nullptr, 0, 0), x0 + 30, y1 - 25);
}
