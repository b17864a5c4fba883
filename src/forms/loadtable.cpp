/* The load table of the main page: one row per load combination with its
   name and its three design values in kN, on a row table built from the
   job's load records and written back into a new array after every change. */
#include <cstdio>
#include <cstring>

#include "formkit/rowtable.h"
#include "formkit/uiutil.h"
#include "forms/compforms.h"
#include "forms/formconv.h"
#include "forms/load_headings.h"
#include "kwvlib/kwvmem.h"
#include "kwvlib/strhelp.h"
#include "platform/print_symbols.h"
#include "stahl_ec3/job.h"
#include "stahl_ec3/loadcheck.h"

/* One row of the table: the name as in the load record (40 characters,
   blank-padded, terminated) and the design values in kN. */
struct LoadTableRow {
    char name[48];
    double values[3];
};

/* The fields are always editable. */
static int LOAD_TABLE_ACTIVE = 1;
/* The y of the last drawn row's fields. */
static int LOAD_TABLE_BOTTOM = -1;
/* The row table, -1 while none exists. */
static int LOAD_TABLE = -1;
/* The component whose columns the rows show. */
static int LOAD_TABLE_COMPONENT = -1;
static int LOAD_TABLE_COLOUR;
/* The job whose switches decide which columns are checked (null: all). */
static const JobRecord* LOAD_TABLE_JOB = nullptr;
/* Per value column: 1 while the component's switches leave it out of the
   check; its fields are then read-only and its heading greyed. */
static int LOAD_COLUMN_OFF[3];

/* Columns of a component: the value fields' x offsets, the name's, the
   table width. */
struct LoadColumns {
    int values;
    int value_x[3];
    int name_x;
    int width;
};

/* The row numbers end this far left of the table. */
static const int LOAD_NUMBER_GAP = 13;
/* The name boxes end this far inside the table's width. */
static const int LOAD_NAME_BOX_MARGIN = 14;

static LoadColumns _Columns(int component)
{
    const LoadTableLayout* l = Load_Table_Layout(component);
    if (!l)
        return {1, {47, 0, 0}, 129, 0};     /* no picture */
    return {l->values, {l->value_x[0], l->value_x[1], l->value_x[2]}, l->name_x, l->width};
}

void Load_Table_Switches(const JobRecord* job)
{
    LOAD_TABLE_JOB = job;
}

/* A value column's heading written over the picture's: the picture's
   heading covered in the page's colour and written again, centred on the
   field as the picture centres it, in the colour and with the unit given
   (greyed for a column whose check is off; the weld without a length reads
   its design forces per cm). */
static void _Write_Heading(int view, int x, int picture_y, const LoadTableLayout* l, int k, const char* unit_text,
                           int colour)
{
    const LoadColumnHeading& h = l->heading[k];
    const int base = picture_y + LOAD_HEADING_BASE_LINE;
    const int column = x + l->value_x[k];
    Add_Frame_to_View(view, column - 10, base - 12, column + 71, base + 5, Get_View_Background(view));
    char unit[16];
    snprintf(unit, sizeof unit, " %s", unit_text);
    const int field = Get_Text_Width_In_Font("     0.0", FONT_NORMAL);
    const int w = Get_Text_Width_In_Font(h.symbol, FONT_NORMAL) + Get_Text_Width_In_Font(h.index, FONT_SUBSCRIPT)
                  + Get_Text_Width_In_Font(unit, FONT_NORMAL);
    int at = column + field / 2 - w / 2;
    Add_Caption_to_View(view, at, base, h.symbol, FONT_NORMAL, colour, 0);
    at += Get_Text_Width_In_Font(h.symbol, FONT_NORMAL);
    Add_Caption_to_View(view, at, base + 2, h.index, FONT_SUBSCRIPT, colour, 0);
    at += Get_Text_Width_In_Font(h.index, FONT_SUBSCRIPT);
    Add_Caption_to_View(view, at, base, unit, FONT_NORMAL, colour, 0);
}

/* The header: its picture and, for the weld, what the three values mean. */
static void _Load_Table_Header(int component, int view, int x, int y)
{
    const LoadTableLayout* l = Load_Table_Layout(component);
    if (!l)
        return;
    Add_Bitmap_to_View(view, l->picture, x + LOAD_PICTURE_X, y + l->picture_y,
                       x + LOAD_PICTURE_X + Load_Picture_Width(l), y + l->picture_y + 65, UI_WHITE);
    if (l->notes) {
        /* "je Naht" stands out in red inside the brown line; in the
           proportional dialog font its place is measured, so the line is
           set in three pieces that follow one another */
        static const char* const PIECES[3] = {"Bemessungskräfte in der wirks. Nahtebene (", "je Naht",
                                              "),  lw = 0: in kN/cm eingeben"};
        int at = x + 21;
        for (int i = 0; i < 3; i++) {
            Add_Caption_to_View(view, at, y + 5, PIECES[i], FONT_SUBSCRIPT, i == 1 ? UI_RED : UI_BROWN, 0);
            at += Get_Text_Width_In_Font(PIECES[i], FONT_SUBSCRIPT);
        }
        Add_Caption_to_View(view, x + 21, y + 17,
                            "richtungsbez. Verfahren: FEd(" G_SIGMA G_PERPENDICULAR ") = F1,w,Ed, FEd(" G_TAU G_PERPENDICULAR ") = F2,w,Ed, "
                            "FEd(" G_TAU G_PARALLEL ") = F3,w,Ed",
                            FONT_SUBSCRIPT, UI_BROWN, 0);
        Add_Caption_to_View(view, x + 21, y + 29, "vereinfachtes Verfahren: Fw,Ed = F1,w,Ed", FONT_SUBSCRIPT,
                            UI_BROWN, 0);
    }
    /* the picture says kN; a component that reads its stored numbers per
       cm names that unit over every column */
    const int per_length = LOAD_TABLE_JOB && Component_Loads_Per_Length(LOAD_TABLE_JOB, component);
    for (int k = 0; k < l->values; k++)
        if (LOAD_COLUMN_OFF[k] || per_length)
            _Write_Heading(view, x, y + l->picture_y, l, k, per_length ? LOAD_HEADING_UNIT_PER_LENGTH : LOAD_HEADING_UNIT,
                           LOAD_COLUMN_OFF[k] ? Form_Text_Colour(0) : UI_BLACK);
}

/* The row table's draw callback gives no result. */
static void _Draw_Load_Row(int mode, int view, int x, int y, void* row)
{
    Load_Table_Row_Form(mode, view, x, y, row);
}

int Load_Table_Form(int count, LoadRecord* loads, int component, int view, int x, int y, int width)
{
    (void)width;
    LOAD_TABLE_COMPONENT = component;
    LOAD_TABLE_COLOUR = UI_BROWN;
    for (int k = 0; k < 3; k++)
        LOAD_COLUMN_OFF[k] = Load_Column_Switched_Off(LOAD_TABLE_JOB, component, k) != nullptr;
    _Load_Table_Header(component, view, x, y);
    if (LOAD_TABLE < 0) {
        int table = Create_Row_Table(view, y + 70, x, x + _Columns(component).width + LOAD_ROW_BAND_BEYOND, 22,
                                     (int)sizeof(LoadTableRow), _Draw_Load_Row);
        LoadTableRow row;
        memset(&row, 0, sizeof row);
        memset(row.name, ' ', LOAD_NAME_MAX);
        Set_Table_Template_Row(table, &row);
        /* the numbers stand right-aligned left of the page's divider,
           which runs 10 pixels left of the table */
        Set_Row_Table_Action(table, ROW_ACTION_NUMBERS, -LOAD_NUMBER_GAP, 10);
        Set_Row_Table_Action(table, ROW_ACTION_DELETE, 0, -2);
        Set_Row_Table_Action(table, ROW_ACTION_DUPLICATE, 19, -2);
        Set_Row_Table_Action(table, ROW_ACTION_APPEND, 3, -2);
        for (int i = 0; loads && i < count; i++) {
            memset(&row, 0, sizeof row);
            snprintf(row.name, sizeof row.name, "%.*s", LOAD_NAME_MAX, loads[i].name);
            Pad_Blanks(row.name, LOAD_NAME_MAX + 1);
            for (int k = 0; k < 3; k++)
                row.values[k] = loads[i].values[k] * 0.001;
            Append_Table_Row(table, &row);
        }
        LOAD_TABLE = table;
        Set_Row_Table_Max_Rows(table, 10000);
    }
    LOAD_TABLE_BOTTOM = y + 70;
    return LOAD_TABLE_BOTTOM;
}

int Load_Table_Row_Form(int mode, int view, int x, int y, void* data)
{
    (void)mode;
    LoadTableRow* row = (LoadTableRow*)data;
    if (!row)
        return 1;
    const LoadColumns c = _Columns(LOAD_TABLE_COMPONENT);
    y += 10;
    /* negative values are loads the other way round: no clamp; a column
       whose check is off shows its values read-only */
    const int per_length = LOAD_TABLE_JOB && Component_Loads_Per_Length(LOAD_TABLE_JOB, LOAD_TABLE_COMPONENT);
    for (int k = 0; k < c.values; k++) {
        if (LOAD_COLUMN_OFF[k])
            Add_Float_to_View(view, x + c.value_x[k], y, &row->values[k], "%8.1f", FONT_NORMAL,
                              Form_Text_Colour(0), &ITEM_DISABLED);
        else
            Add_Float_to_View(view, x + c.value_x[k], y, &row->values[k], "%8.1f", FONT_NORMAL,
                              LOAD_TABLE_COLOUR, &LOAD_TABLE_ACTIVE);
        /* kN on the page, N in the records */
        Set_View_Float_Unit(view, 1000.0, per_length ? "kN/cm" : "kN");
    }
    Add_Text_to_View(view, x + c.name_x, y, row->name, FONT_NORMAL, LOAD_TABLE_COLOUR, &LOAD_TABLE_ACTIVE);
    Set_View_Text_Max_Length(view, LOAD_NAME_MAX - 1);
    /* every name's box as wide as the others, up to the table's edge */
    Set_View_Field_Width(view, c.width - c.name_x - LOAD_NAME_BOX_MARGIN);
    LOAD_TABLE_BOTTOM = y;
    return 1;
}

void Load_Table_Show(void)
{
    Draw_Row_Table(LOAD_TABLE);
}

int Load_Table_Event(void)
{
    int result = Handle_Row_Table_Events(LOAD_TABLE);
    if (result == 1) {
        for (void* row = First_Table_Row(LOAD_TABLE); row; row = Next_Table_Row(LOAD_TABLE)) {
        }
    }
    return result;
}

int Load_Table_Bottom(void)
{
    return LOAD_TABLE_BOTTOM;
}

int Load_Table_To_Records(JobRecord* job)
{
    if (LOAD_TABLE < 0 || !job)
        return 0;
    if (job->loads)
        Free_Tracked(__FILE__, __LINE__, "null", job->loads);
    job->loads = nullptr;
    int count = Count_Table_Rows(LOAD_TABLE);
    LoadRecord* loads = nullptr;
    if (count > 0) {
        loads = (LoadRecord*)Calloc_Tracked(__FILE__, __LINE__, "null", (size_t)count, sizeof(LoadRecord));
        if (!loads)
            Abort_Out_Of_Memory();
        for (int i = 0; i < count; i++) {
            memset(loads[i].name, ' ', LOAD_NAME_MAX);
            loads[i].name[LOAD_NAME_MAX] = '\0';
        }
        /* a name shortened in its field keeps the blanks up to 40 characters */
        int i = 0;
        for (void* data = First_Table_Row(LOAD_TABLE); data && i < count; data = Next_Table_Row(LOAD_TABLE), i++) {
            const LoadTableRow* row = (const LoadTableRow*)data;
            memcpy(loads[i].name, row->name, strnlen(row->name, LOAD_NAME_MAX));
            for (int k = 0; k < 3; k++)
                loads[i].values[k] = row->values[k] * 1000.0;
        }
    }
    job->loads = loads;
    job->n_loads = loads ? count : 0;
    Free_Row_Table(LOAD_TABLE);
    LOAD_TABLE = -1;
    LOAD_TABLE_BOTTOM = -1;
    return 0;
}
