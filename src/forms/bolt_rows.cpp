#include "forms/bolt_rows.h"

#include <cstdio>

#include "forms/fastener_form.h"
#include "forms/formconv.h"
#include "stahl_ec3/enddlg.h"

void Clamp_One_To_Twenty(double* value)
{
    if (!value)
        return;
    /* a value that is no number counts as below 1: truncated to a row
       count it would have no defined value */
    if (!(*value >= 1.0))
        *value = 1.0;
    else if (*value > 20.0)
        *value = 20.0;
}

const char* const FOUR_BOLT_METHOD_LABELS[3] = {"Fo.-Bericht", "Dissertat.", "Handbuch"};

int Bolt_Row_Count(double rows)
{
    if (!(rows > 0.0))
        return 0;
    return rows + 0.1 >= MAX_BOLT_ROWS ? MAX_BOLT_ROWS : (int)(rows + 0.1);
}

static int _Stored_Rows(int n)
{
    return n < 0 ? 0 : n > MAX_BOLT_ROWS ? MAX_BOLT_ROWS : n;
}

void Bolt_Rows_To_Form(BoltRowForm* form, const BoltRowFields& rec)
{
    form->rows = *rec.n_rows;
    form->group_rows = *rec.n_group_rows;
    form->four_bolts = form->memo = *rec.n_sr == 4;
    const int n = _Stored_Rows(*rec.n_rows);
    for (int i = 0; i < MAX_BOLT_ROWS; i++) {
        int a = ROW_FOUR_BOLTS;
        if (i < n && rec.row_bolts[i] == 2)
            a = rec.row_kind[i] == 1 ? ROW_INNER_BOLTS : ROW_OUTER_BOLTS;
        form->arrangement[i] = a;
        form->arrangement_read[i] = a;
    }
    form->rows_read = n;
}

void Bolt_Rows_From_Form(BoltRowForm* form, const BoltRowFields& rec)
{
    *rec.n_group_rows = Form_Count_Or_Kept(form->group_rows, *rec.n_group_rows);
    *rec.n_rows = Form_Count_Or_Kept(form->rows, *rec.n_rows);
    const int n = _Stored_Rows(*rec.n_rows);
    if (!form->four_bolts) {
        if (form->memo != 1)
            return;                     /* the rows stay as stored */
        /* the model switched off on the page: a count other than four
           stays as stored (the check computes it with two bolts and says
           so); a row of four the page no longer offers becomes two, a row
           stored without bolts keeps its count */
        if (*rec.n_sr == 4)
            *rec.n_sr = 2;
        for (int i = 0; i < n; i++)
            if (rec.row_bolts[i] == 4)
                rec.row_bolts[i] = 2;
        return;
    }
    /* the model just chosen: every row gets four bolts */
    const int chosen_now = form->memo != 1;
    *rec.n_sr = 4;
    for (int i = 0; i < n; i++) {
        const int a = form->arrangement[i];
        if (!chosen_now && i < form->rows_read && a == form->arrangement_read[i])
            continue;
        rec.row_bolts[i] = chosen_now || a == ROW_FOUR_BOLTS ? 4 : 2;
        rec.row_kind[i] = a == ROW_OUTER_BOLTS ? 0 : 1;
    }
    form->memo = 1;
}

const ListEntry* Row_Arrangement_List(void)
{
    static ListEntry LIST[3];
    LIST[0] = {UI_RED, "4 "};
    LIST[1] = {UI_RED, "2a"};
    LIST[2] = {UI_RED, "2i"};
    return LIST;
}

void Add_Row_Spacing_Lines(int view, int x, int* y, int rows, double* p, const FormColumns& c, int label_x,
                           int* arrangement, int list_x, int on, int* slot)
{
    const int R = rows > MAX_BOLT_ROWS ? MAX_BOLT_ROWS : rows;
    if (R < 2)
        return;
    const int text = Form_Text_Colour(on);
    Add_Caption_to_View(view, x + label_x, *y, "Abstand", FONT_NORMAL, text, 0);
    Add_Caption_to_View(view, x + label_x, *y + FORM_SMALL_NOTE_STEP, "der Schraubenreihen voneinander", FONT_SUBSCRIPT,
                        text, 0);
    for (int i = 1; i <= R - 1; i++) {
        char index[16];
        snprintf(index, sizeof index, "%d-%d", i, i + 1);
        Add_Value_Line(view, x, *y, c, {nullptr, "p", index, &p[i - 1], "%6.1f", Clamp_Non_Negative, "mm"}, text,
                       Form_Unit_Colour(on), slot);
        if (arrangement)
            Add_List_to_View(view, x + list_x, *y, Row_Arrangement_List(), FONT_NORMAL, 1, 3, &arrangement[i],
                             slot);
        *y += FORM_LINE_STEP;
    }
    if (R == 2)
        *y += FORM_SMALL_NOTE_STEP;
}

void Add_Four_Bolt_Extra_Form(int n_sr, int view, int x, int* y, int width)
{
    if (!y || n_sr != 4)
        return;
    *y += FORM_LINE_STEP;
    Add_Four_Bolt_Row_Note(view, (x + width - 445) / 2, y, FORM_LINE_STEP, UI_BLUE);
    *y -= FORM_LINE_STEP;
}

int Add_Group_Choice(int view, int x, int y, int colour, int* all_groups, int* slot, const BlockDecl* block,
                     int field)
{
    Add_Caption_to_View(view, x, y, "Berücks.", FONT_NORMAL, colour, 0);
    Add_Caption_to_View(view, x + 240, y, "Gruppe(n)", FONT_NORMAL, colour, 0);
    const DeclaredOption GROUPS[] = {
        {x + 80, y, "der maßgebenden", 0, "der maßgebenden Gruppe"},
        {x + 210, y, "aller", 2, "aller Gruppen"},
    };
    return Add_Declared_Options(view, GROUPS, FONT_NORMAL, colour, all_groups, slot, block, field);
}
