/* Input form and screen sketch of the equivalent T-stub in tension: the
   bolt set, the flange plate (with a backing plate or a tension
   stiffener), the check parameters and the tension force per bolt of each
   row (kN on the form, N in the record). */
#include "tstub_module/tstub_forms.h"

#include "base/edition.h"
#include "forms/bolt_rows.h"
#include "forms/fastener_form.h"
#include "forms/formconv.h"
#include "forms/material_forms.h"
#include "platform/vodudiredu.h"
#include "stahl_ec3/drawhelp.h"
#include "stahl_ec3/enddlg.h"
#include "stahl_ec3/verdict.h"

#include <cmath>
#include <cstdio>

/* Form state for the run: four bolts per row (list index 0 two, 1 four)
   and the number of bolt rows as the form edits it. */
static int FOUR_BOLTS = 0;
// Kept as a double because a float field of the form edits it directly. Together with FOUR_BOLTS
// it is shared by whatever record is on the form: Record_To_Form loads both and Form_To_Record
// stores them.
static double ROWS = 1;
/* Height the sketch used at its last painting; this form alone reads it. */
static int SKETCH_HEIGHT = 0;

int Fastener_Weld_TStub_Tension_Sketch_Height(void)
{
    return SKETCH_HEIGHT;
}

// Turns an edited row number into a valid count. The 0.1 keeps a value such as 2.95 from being cut
// to 2, while 2.8 still gives 2. The result lies between 1 and TSTUB_MAX_ROWS, so 0 or a negative
// number counts as one row, and loops over the forces have a fixed upper limit.
static int _Row_Count(double rows)
{
    int n = (int)(rows + 0.1);
    return n < 1 ? 1 : (n > TSTUB_MAX_ROWS ? TSTUB_MAX_ROWS : n);
}

// Scales the forces of the first n rows from N to kN in place, so 50000 becomes 50. Each call
// needs one Form_To_Record before the next, or the forces are scaled twice. Returns the list index
// for four bolts, which is 0 as well for a null record.
int Fastener_Weld_TStub_Tension_Record_To_Form(TStub* t)
{
    if (!t)
        return 0;
    const int n = _Row_Count(t->rows);
    for (int i = 0; i < n; i++)
        t->F_t_Ed[i] *= 0.001;
    Fastener_Record_To_Form(&t->bolts);
    FOUR_BOLTS = t->bolts_per_row == 4;
    ROWS = t->rows;
    return FOUR_BOLTS;
}

// Undoes Record_To_Form and takes over the edited row count and bolt number. Between the two calls
// the record holds display units and is not fit for a computation.
void Fastener_Weld_TStub_Tension_Form_To_Record(TStub* t)
{
    if (!t)
        return;
    /* the forces of the rows shown, as Record_To_Form scaled them */
    const int shown = _Row_Count(t->rows);
    // The loop uses the old t->rows, not ROWS. If the user raised the rows from 1 to 3, only the
    // first force is in kN; the other two are still in N and must not be multiplied.
    for (int i = 0; i < shown; i++)
        t->F_t_Ed[i] *= 1000;
    Fastener_Form_To_Record(&t->bolts);
    // Stored only after the loop above, which needs the former count to know which forces were
    // scaled.
    t->rows = _Row_Count(ROWS);
    t->bolts_per_row = FOUR_BOLTS == 1 ? 4 : 2;
}

// Returns the list index, 1 for four bolts and 0 for two, not the number of bolts.
int Fastener_Weld_TStub_Tension_Form_Four_Bolts(void)
{
    return FOUR_BOLTS;
}

// Hands out the address of the form's own variable. A value written through it reaches a record at
// the next Form_To_Record, where _Row_Count limits it.
double* Fastener_Weld_TStub_Tension_Form_Rows(void)
{
    return &ROWS;
}

/* One parameter line of the left column: label, symbol with subscript,
   field, unit and remark. */
static void _Line(int view, int x, int y, const char* label, const char* symbol, const char* index, int index_x,
                  double* value, const char* format, ViewFloatChangeFct clamp, const char* unit, const char* remark,
                  int text, int unit_colour, int* slot)
{
    if (label)
        Add_Caption_to_View(view, x, y, label, FONT_NORMAL, text, 0);
    Add_Caption_to_View(view, x + 190, y, symbol, FONT_NORMAL, text, 0);
    if (index)
        Add_Caption_to_View(view, x + index_x, y + 2, index, FONT_SUBSCRIPT, text, 0);
    Add_Float_to_View(view, x + 220, y, value, format, FONT_NORMAL, text, slot);
    // The callback is set with the view alone and no field, so this call has to follow directly on
    // the field it is meant for.
    if (clamp)
        Set_View_Change_Callback(view, clamp);
    if (unit)
        Add_Caption_to_View(view, x + 285, y, unit, FONT_NORMAL, unit_colour, 0);
    // Without a unit the remark moves left into the unit's place, from 310 to 285.
    if (remark)
        Add_Caption_to_View(view, x + (unit ? 310 : 285), y + 2, remark, FONT_SUBSCRIPT, text, 0);
}

// A _Line for lengths: one decimal, in mm, negative input clamped, and the subscript placed right
// behind a one-letter symbol.
static void _Length(int view, int x, int y, const char* label, const char* symbol, const char* index,
                    double* value, const char* remark, int text, int unit, int* slot)
{
    _Line(view, x, y, label, symbol, index, 198, value, "%6.1f", Clamp_Non_Negative, "mm", remark, text, unit, slot);
}

/* Layout, colours and form state that pass between the steps of
   Fastener_Weld_TStub_Tension_Form. */
struct TensionFormWork {
    // The record being edited; the steps read it and also write to it, clearing or copying values
    // that the present choice does not ask for.
    TStub* t;
    int view, x, step, step2, right, on;
    int grey, black, text, unit;
    // Choices as they stood when the build began. A click changes the record or FOUR_BOLTS, but
    // this build goes on with these copies. The value of four is set by _Plates, so the later
    // steps depend on that one having run.
    int kind, edition_2025, four;
    int* slot;                          /* enable slot of the fields being added */
    // y_p is the height of the check parameter heading, where the right column starts again with
    // the loads.
    int y0, y_p, yy, yr;                /* left column (yy) and right column (yr) */
    // Number of rows that get a force and a row distance; it stays 1 unless _Rows finds a group.
    int rows_used;
};

static void _Work_Init(TensionFormWork* w)
{
    *w = TensionFormWork();
}

/* The lists, rebuilt at every build. */
static ListEntry METHOD_LIST[2], BOLTS_LIST[2], LITERATURE_LIST[3];

static void _Build_Lists(int black, int red)
{
    METHOD_LIST[0] = { black, "1" };
    METHOD_LIST[1] = { black, "2" };
    BOLTS_LIST[0] = { black, "2" };
    // The list colours do not depend on whether the form is enabled; the grey for disabled text is
    // not passed in here.
    BOLTS_LIST[1] = { red, "4" };
    for (int i = 0; i < 3; i++)
        LITERATURE_LIST[i] = { black, FOUR_BOLT_METHOD_LABELS[i] };
}

/* 3.-5. flange plate, backing plate and the tension stiffener of four bolts per row */
static void _Plates(TensionFormWork* w)
{
    TStub* t = w->t;
    const int view = w->view, x = w->x, step = w->step, step2 = w->step2, right = w->right, on = w->on;
    const int text = w->text, unit = w->unit, kind = w->kind, y0 = w->y0;
    int* slot = w->slot;
    int yr = 0;

    /* 3. flange plate */
    const int material = t->print_option == 0 ? SUB_FORM_MATERIAL : 0;
    Add_Caption_to_View(view, x + 492, y0, "T-Stummelflansch", FONT_BOLD, text, 0);
    Add_Caption_to_View(view, x + 602, y0, kind == TSTUB_COLUMN_FLANGE ? "(Stützenflansch)" : "(Stirnblech)",
                        FONT_NORMAL, text, 0);
    yr = y0 + step;
    // Read from the form state, because t->bolts_per_row changes only when the form is stored
    // back.
    const int four = FOUR_BOLTS == 1;
    const int with_length = kind == TSTUB_EXTENSION || (four && t->four_bolt_method == 1);
    // The sub form gets yr by address and can move it down, so what follows is placed below its
    // last line. The flange length is asked for only where with_length says so.
    Plate_Sub_Form(&t->flange, view, x + 492, &yr, step, step2, right, *slot, text,
                   (with_length ? SUB_FORM_THICKNESS | SUB_FORM_LENGTH : SUB_FORM_THICKNESS) | material, "f");

    /* 4. backing plate */
    if (!four && kind == TSTUB_COLUMN_FLANGE) {
        Add_Check_Box_to_View(view, x + 512, yr + 5, "Verstärkung", FONT_NORMAL, text, &t->backing_plates, slot);
        if (t->backing_plates) {
            int* bp = Take_Enable_Slot(on);
            Add_Caption_to_View(view, x + 587, yr, "mit", FONT_NORMAL, text, 0);
            // The returned value shifts symbol, field and unit sideways. With v = 100 the symbol
            // stands at x + 622 and the field at x + 652.
            const int v = Set_Plate_Sub_Form_Style(0);
            Add_Caption_to_View(view, x + 492 + v + 30, yr, "t", FONT_NORMAL, text, 0);
            Add_Caption_to_View(view, x + 492 + v + 36, yr + 2, "p", FONT_SUBSCRIPT, text, 0);
            Add_Float_to_View(view, x + 492 + v + 60, yr, &t->t_bp, "%6.1f", FONT_NORMAL, text, bp);
            Set_View_Change_Callback(view, Clamp_Non_Negative);
            Add_Caption_to_View(view, x + 492 + v + 125, yr, "mm", FONT_NORMAL, unit, 0);
        }
        // Outside the inner condition, so the line takes the same room with or without the tick
        // and the parts below do not jump.
        yr += step;
    }

    /* 5. tension stiffener of four bolts per row */
    if (four) {
        Add_Caption_to_View(view, x + 492, yr + 5, "Zugsteife", FONT_BOLD, text, 0);
        if (kind != TSTUB_COLUMN_FLANGE)
            Add_Caption_to_View(view, x + 552, yr + 5, "(Trägerzugflansch)", FONT_NORMAL, text, 0);
        yr += step;
        if (kind != TSTUB_COLUMN_FLANGE) {
            // The length of the stiffener is asked for only with method index 1; the other methods
            // get a thickness field alone.
            const int plate_flags = t->four_bolt_method == 1 ? SUB_FORM_THICKNESS | SUB_FORM_LENGTH
                                                             : SUB_FORM_THICKNESS;
            Plate_Sub_Form(&t->second_plate, view, x + 492, &yr, step, step2, right, *slot, text,
                           plate_flags | material, "st");
            // b_st is a copy of the plate length. It is renewed at each build that comes through
            // here, so an edit of the length reaches it with the next build.
            t->b_st = t->second_plate.l;
        } else {
            Plate_Sub_Form(&t->second_plate, view, x + 492, &yr, step, step2, right, *slot, text, SUB_FORM_THICKNESS,
                           "st");
            // A column flange has no length field for the stiffener, so both values follow the
            // flange length, whatever they held before.
            t->second_plate.l = t->b_st = t->flange.l;
        }
    }
    w->four = four;
    w->yr = yr;
}

/* 8. given effective lengths instead of the element kind */
static void _Given_Lengths(TensionFormWork* w)
{
    TStub* t = w->t;
    const int view = w->view, x = w->x, step = w->step, on = w->on, text = w->text, unit = w->unit;
    int yy = w->yy;
    int* slot = Take_Enable_Slot(on);

    yy += step;
    Add_Caption_to_View(view, x + 20, yy, "für Modus 1", FONT_NORMAL, text, 0);
    // The line is drawn 30 to the left, which puts the field at x + 190. _Line would then set the
    // unit at x + 255, so none is passed and "mm" is written separately at x + 285, in line with
    // the other units.
    _Line(view, x - 30, yy, nullptr, "l", "eff,1", 208, &t->sum_leff_1, "%6.1f", Clamp_Non_Negative, nullptr,
          nullptr, text, unit, slot);
    Add_Caption_to_View(view, x + 285, yy, "mm", FONT_NORMAL, unit, 0);
    yy += step;
    Add_Caption_to_View(view, x + 20, yy, "für Modus 2", FONT_NORMAL, text, 0);
    _Line(view, x - 30, yy, nullptr, "l", "eff,2", 208, &t->sum_leff_2, "%6.1f", Clamp_Non_Negative, nullptr,
          nullptr, text, unit, slot);
    Add_Caption_to_View(view, x + 285, yy, "mm", FONT_NORMAL, unit, 0);
    yy += step;
    Add_Check_Box_to_View(view, x + 40, yy, "Berechnung als L-Stummel (reduzierter T-Stummel)", FONT_NORMAL,
                          text, &t->l_stub, slot);
    // Leaves yy on the next free line. _Element_Kind instead stops on the last line it used, so
    // the caller adds a step after that one only.
    yy += step;
    w->slot = slot;
    w->yy = yy;
}

/* 9. element kind */
static void _Element_Kind(TensionFormWork* w)
{
    TStub* t = w->t;
    const int view = w->view, x = w->x, step = w->step, step2 = w->step2, text = w->text, kind = w->kind;
    const int edition_2025 = w->edition_2025, four = w->four;
    int* slot = w->slot;
    int yy = w->yy;

    yy += step;
    // The button writes the new kind into the record, while the sub-options below follow the copy
    // in kind. They therefore change with the next build, not with the click.
    Add_Option_Button_to_View(view, x + 20, yy, "Tragfähigkeit des Stützenflanschs", FONT_NORMAL, text,
                              TSTUB_COLUMN_FLANGE, &t->element_kind, slot);
    // Sub-options sit step2 below their button, and yy moves only when they are shown, so the
    // kinds not chosen take one line each.
    if (kind == TSTUB_COLUMN_FLANGE) {
        Add_Check_Box_to_View(view, x + 40, yy + step2,
                              ROWS < 1.1 ? "Schraubenreihe neben einer Steife"
                                         : "eine Schraubenreihe neben einer Steife",
                              FONT_NORMAL, text, &t->next_to_stiffener, slot);
        yy += step2;
    }
    yy += step;
    Add_Option_Button_to_View(view, x + 20, yy, "Tragfähigkeit des Stirnblechs - zwischen den Trägerflanschen",
                              FONT_NORMAL, text, TSTUB_END_PLATE, &t->element_kind, slot);
    if (kind == TSTUB_END_PLATE) {
        if (ROWS < 1.1) {
            if (t->inner_row) {
                Add_Check_Box_to_View(view, x + 40, yy + step2, "Schraubenreihe neben dem Trägerzugflansch",
                                      FONT_NORMAL, text, &t->next_to_stiffener, slot);
                yy += step2;
                // The choice between the two joint types needs four bolts per row and an inner row
                // next to the beam's tension flange. The buttons store 1 for IH2 and 0 for IH4.
                if (four && t->next_to_stiffener) {
                    Add_Option_Button_to_View(view, x + 40, yy + step2, "IH2-Anschluss", FONT_NORMAL, text, 1,
                                              &t->joint_type, slot);
                    Add_Option_Button_to_View(view, x + 210, yy + step2, "IH4-Anschluss", FONT_NORMAL, text, 0,
                                              &t->joint_type, slot);
                    yy += step2;
                }
            } else if (edition_2025) {
                Add_Check_Box_to_View(view, x + 40, yy + step2, "Schraubenreihe am freien Zugrand", FONT_NORMAL,
                                      text, &t->end_row, slot);
                yy += step2;
            } else {
                // The box is not offered in this edition, so a tick made under the other one is
                // removed; it would otherwise stay in the record unseen.
                t->end_row = 0;
            }
        } else {
            Add_Caption_to_View(view, x + 20, yy + FORM_SMALL_NOTE_STEP,
                                "erste Schraubenreihe neben dem Trägerzugflansch", FONT_SUBSCRIPT, text, 0);
            yy += FORM_SMALL_NOTE_STEP;
        }
    }
    yy += step;
    Add_Option_Button_to_View(view, x + 20, yy, "Tragfähigkeit des Stirnblechs - überstehender Teil",
                              FONT_NORMAL, text, TSTUB_EXTENSION, &t->element_kind, slot);
    if (kind == TSTUB_EXTENSION) {
        Add_Caption_to_View(view, x + 20, yy + FORM_SMALL_NOTE_STEP,
                            "nur eine Schraubenreihe neben dem Trägerzugflansch", FONT_SUBSCRIPT, text, 0);
        yy += FORM_SMALL_NOTE_STEP;
        if (!four) {
            yy += step;
            Add_Check_Box_to_View(view, x + 40, yy, "zusätzliche Steife im Stirnblechüberstand", FONT_NORMAL,
                                  text, &t->rib, slot);
        } else {
            // With four bolts the stiffener is entered in _Plates, so the separate rib is switched
            // off.
            t->rib = 0;
        }
        yy += step;
        Add_Check_Box_to_View(view, x + 40, yy, "Berechnung als L-Stummel (reduzierter T-Stummel)", FONT_NORMAL,
                              text, &t->l_stub, slot);
    }
    w->yy = yy;
}

// Asks for the number of rows and what depends on it. For the extension nothing is shown and
// rows_used keeps the 1 set by _Check_Parameters, since that part has a single row.
static void _Rows(TensionFormWork* w)
{
    TStub* t = w->t;
    const int view = w->view, x = w->x, step = w->step, step2 = w->step2, black = w->black, text = w->text;
    const int unit = w->unit, kind = w->kind;
    int* slot = w->slot;
    int yy = w->yy;
    int rows_used = w->rows_used;

    /* 10. rows */
    if (kind != TSTUB_EXTENSION) {
        // The field edits ROWS and not t->rows. The record must keep its old count until
        // Form_To_Record has scaled back the forces of the rows shown.
        _Line(view, x, yy, "Anzahl der Schraubenreihen", "n", "b", 198, &ROWS, "%6.0f", Clamp_One_To_Twenty,
              nullptr, nullptr, text, unit, slot);
        Add_Caption_to_View(view, x + 285, yy,
                            ROWS < 1.1 ? "= 1: Schraubenreihe einzeln" : "> 1: Schraubengruppe", FONT_NORMAL,
                            text, 0);
        rows_used = _Row_Count(ROWS);
        if (kind == TSTUB_COLUMN_FLANGE) {
            Add_Caption_to_View(view, x, yy + FORM_SMALL_NOTE_STEP, "2 Schrauben je Reihe", FONT_SUBSCRIPT,
                                text, 0);
        }
        yy += step;
        // A single row is either an inner or an outer one; for a group the question is instead
        // whether the rows are also looked at one by one.
        if (rows_used == 1) {
            Add_Option_Button_to_View(view, x + 210, yy, "innere Schraubenreihe", FONT_NORMAL, text, 1,
                                      &t->inner_row, slot);
            Add_Option_Button_to_View(view, x + 210, yy + step2, "äußere Schraubenreihe", FONT_NORMAL, text, 0,
                                      &t->inner_row, slot);
            yy += step2;
        } else {
            // The gap after the l in the label is room for the subscript "eff", which the next
            // call draws into it. A change of the text or the font has to keep the two in step.
            Add_Check_Box_to_View(view, x + 210, yy, "l     für: Schraubenreihe einzeln betrachtet", FONT_NORMAL,
                                  black, &t->single_row, slot);
            Add_Caption_to_View(view, x + 214 + 16, yy + 2, "eff", FONT_SUBSCRIPT, black, 0);
        }
        yy += step;
    }
    w->rows_used = rows_used;
    w->yy = yy;
}

/* 7. check parameters: the head, then given lengths or element kind and rows */
static void _Check_Parameters(TensionFormWork* w)
{
    TStub* t = w->t;
    const int view = w->view, x = w->x, step = w->step, on = w->on, text = w->text;
    int yy = w->yy;
    int* slot = w->slot;

    yy += step;
    slot = Take_Enable_Slot(on);
    // Remembered for two later uses: the top of the load column and the top of the lower vertical
    // divider.
    const int y_p = yy;
    Add_Caption_to_View(view, x, yy, "Nachweisparameter", FONT_BOLD, text, 0);
    yy += step;
    Add_Check_Box_to_View(view, x + 20, yy, "Vorgabe der wirksamen Längen", FONT_NORMAL, text, &t->lengths_given,
                          slot);
    w->slot = slot;
    w->y_p = y_p;
    // Set before the branch, because with given lengths _Rows does not run and _Distances and
    // _Loads still need a count.
    w->rows_used = 1;
    w->yy = yy;
    // With given effective lengths the element kind and the rows are not asked for. The record
    // keeps its former kind, which later steps still read, so several of them test lengths_given
    // first.
    if (t->lengths_given) {
        _Given_Lengths(w);
    } else {
        _Element_Kind(w);
        yy = w->yy;
        yy += step;
        w->yy = yy;
        _Rows(w);
    }
}

/* 11.-12. bolts per row */
static void _Bolts_Per_Row(TensionFormWork* w)
{
    TStub* t = w->t;
    const int view = w->view, x = w->x, step = w->step, on = w->on, text = w->text, unit = w->unit, kind = w->kind;
    const int four = w->four;
    int yy = w->yy;

    int* slot = Take_Enable_Slot(on);
    if (kind != TSTUB_COLUMN_FLANGE) {
        Add_Caption_to_View(view, x, yy, "Anzahl Schrauben je Reihe", FONT_NORMAL, text, 0);
        // The list stores an index, 0 for two bolts and 1 for four. The lines below still go by
        // the old choice until the form is built again.
        Add_List_to_View(view, x + 242, yy, BOLTS_LIST, FONT_NORMAL, 1, 2, &FOUR_BOLTS, slot);
        yy += step;
    }
    /* 12. four bolts per row */
    if (four) {
        Add_Caption_to_View(view, x, yy, "Berechnungsmethode", FONT_NORMAL, text, 0);
        Add_List_to_View(view, x + 178, yy, LITERATURE_LIST, FONT_NORMAL, 9, 3, &t->four_bolt_method, slot);
        yy += step;
        // The same copying as in _Plates, repeated so that both values agree again before the
        // distances are shown.
        if (kind != TSTUB_COLUMN_FLANGE)
            t->b_st = t->second_plate.l;
        else
            t->second_plate.l = t->b_st = t->flange.l;
        _Length(view, x, yy, "Abstand", "w", nullptr, &t->w2, "der äußeren von der inneren Schraube", text, unit,
                slot);
        yy += step;
    }
    w->slot = slot;
    w->yy = yy;
}

/* 13. distances */
static void _Distances(TensionFormWork* w)
{
    TStub* t = w->t;
    const int view = w->view, x = w->x, step = w->step, text = w->text, unit = w->unit, kind = w->kind;
    const int edition_2025 = w->edition_2025, four = w->four, rows_used = w->rows_used;
    int* slot = w->slot;
    int yy = w->yy;

    const char* e_remark = t->lengths_given            ? "zum Flanschrand"
                           : kind != TSTUB_COLUMN_FLANGE ? "zum seitl. Rand des Stirnblechs"
                                                         : "zum Flanschrand der Stütze";
    _Length(view, x, yy, "Schraubenabstand", "e", nullptr, &t->e, e_remark, text, unit, slot);
    yy += step;
    // In the extension the distance towards the beam flange is m1, asked for further down, so m is
    // left out there unless the lengths are given.
    if (t->lengths_given || kind != TSTUB_EXTENSION) {
        static const char* const M_REMARK[3] = { "zum Steg der Stütze", "zum Steg des Trägers",
                                                 "zum Trägerzugflansch" };
        // The kind picks the text, with values outside 0 to 2 falling back to the first entry, so
        // an odd kind cannot read past the array.
        _Length(view, x, yy, "Schraubenabstand", "m", nullptr, &t->m,
                t->lengths_given ? "zum Steganschnitt" : M_REMARK[kind < 0 || kind > 2 ? 0 : kind], text, unit, slot);
        yy += step;
    }
    // Needed for four bolts, for given lengths and for a row next to a stiffener or beam flange;
    // in other cases the stored m2 stays as it is but has no field.
    if (four || t->lengths_given || t->next_to_stiffener) {
        _Length(view, x, yy, "Schraubenabstand", "m", "2", &t->m2,
                kind == TSTUB_COLUMN_FLANGE ? "zur nächsten Stegsteife" : "zum Flansch des Trägers", text, unit, slot);
        yy += step;
    }
    // From here on the distances depend on kind and rows. With given lengths the whole part is
    // passed over and e1, m1 and p keep their values.
    if (!t->lengths_given) {
        // A single end plate row away from the beam flange. Here e1 matters only for an outer row
        // at a free edge in the 2025 edition; otherwise it is set to 0, which elsewhere on this
        // form means that there is no free end.
        if (kind == TSTUB_END_PLATE && rows_used == 1 && !t->next_to_stiffener) {
            if (edition_2025 && !t->inner_row && t->end_row) {
                _Length(view, x, yy, "Schraubenabstand", "e", "1", &t->e1, "zum freien Ende des Anschlussblechs",
                        text, unit, slot);
                yy += step;
            } else {
                t->e1 = 0;
            }
            t->m1 = 0;
        } else if (!(kind == TSTUB_END_PLATE && rows_used == 1)) {
            // Reached for a column flange, for the extension and for a group of end plate rows. An
            // e1 of 0 is valid input for the first and the last of these, as the small note says.
            _Length(view, x, yy, "Schraubenabstand (Endreihe)", "e", "1", &t->e1,
                    kind == TSTUB_COLUMN_FLANGE ? "zum freien Ende des Stützenflanschs"
                                                : "zum freien Ende des Anschlussblechs",
                    text, unit, slot);
            if (kind != TSTUB_EXTENSION) {
                Add_Caption_to_View(view, x + 310, yy + FORM_SMALL_NOTE_STEP,
                                    kind == TSTUB_COLUMN_FLANGE ? "e1 = 0: kein freies Ende vorhanden"
                                                                : "e1 = 0: Druckflansch vorhanden",
                                    FONT_SUBSCRIPT, text, 0);
                yy += FORM_SMALL_NOTE_STEP;
                t->m1 = 0;
            }
            yy += step;
        } else {
            // The remaining case, a single end plate row next to the beam flange: m1 is cleared as
            // in the other branches without an extension, while e1 is left alone.
            t->m1 = 0;
        }
        if (kind == TSTUB_EXTENSION) {
            _Length(view, x, yy, "Schraubenabstand", "m", "1", &t->m1, "zum Flansch des Trägers", text, unit, slot);
            yy += step;
        }
        // The distance p lies between two rows, so one row has none.
        if (rows_used > 1) {
            _Length(view, x, yy, "Schraubenabstand", "p", nullptr, &t->p, "zwischen den Reihen", text, unit, slot);
            yy += step;
        }
    }
    w->yy = yy;
}

/* 14.-16. web or weld thickness, method of mode 1 and one bolt in the extension */
static void _Method(TensionFormWork* w)
{
    TStub* t = w->t;
    const int view = w->view, x = w->x, step = w->step, text = w->text, unit = w->unit, kind = w->kind;
    const int edition_2025 = w->edition_2025, four = w->four;
    int* slot = w->slot;
    int yy = w->yy;

    if (four) {
        // Four bolts need one more thickness: the weld at the tension flange for the extension,
        // the web of the T-stub for the other kinds. The sketch uses t_w as well when it is above
        // 0.1.
        if (kind == TSTUB_EXTENSION)
            _Length(view, x, yy, "Schweißnahtdicke", "a", "st", &t->a_st, "am Trägerzugflansch", text, unit, slot);
        else
            _Line(view, x, yy, "Dicke", "t", "w", 196, &t->t_w, "%6.1f", Clamp_Non_Negative, "mm",
                  "des T-Stummelstegs", text, unit, slot);
        yy += step;
    }
    /* 15. method of mode 1 */
    if (!four || t->four_bolt_method == 1) {
        // Offered for two bolts per row and for method index 1 of four bolts. The stored value is
        // the list index, so 0 shows as method 1 and 1 as method 2.
        Add_Caption_to_View(view, x, yy, "Verfahren", FONT_NORMAL, text, 0);
        Add_List_to_View(view, x + 220, yy, METHOD_LIST, FONT_NORMAL, 2, 2, &t->alternative_method, slot);
        Add_Caption_to_View(view, x + 285, yy, t->alternative_method ? "= 2: alternativ" : "= 1: standard",
                            FONT_NORMAL, text, 0);
        yy += step;
    }
    /* 16. one bolt in the extension (2010 only) */
    if (edition_2025) {
        // Cleared, because the box below is not offered in this edition and an old tick would stay
        // in force unseen.
        t->one_bolt_in_extension = 0;
    } else if (kind == TSTUB_EXTENSION && !four && t->forces_given) {
        Add_Check_Box_to_View(view, x + 20, yy, "Nachweis für nur eine Schraube im Überstand", FONT_NORMAL, text,
                              &t->one_bolt_in_extension, slot);
        yy += step;
    }
    w->yy = yy;
}

/* 17. loads and utilisation */
static void _Loads(TensionFormWork* w)
{
    TStub* t = w->t;
    const int view = w->view, x = w->x, step = w->step, right = w->right, on = w->on, grey = w->grey;
    const int black = w->black, text = w->text, unit = w->unit, kind = w->kind, y_p = w->y_p;
    const int rows_used = w->rows_used;
    int yr = 0;

    // The right column starts again at the check parameter heading, so the height reached by the
    // plates is dropped on purpose. Without given forces yr stays here and the sketch takes the
    // place of the loads.
    yr = y_p;
    if (t->forces_given) {
        int* load = Take_Enable_Slot(on);
        Add_Caption_to_View(view, x + 492, yr, "Belastung", FONT_BOLD, text, 0);
        // One force for the extension and for given lengths, otherwise one for each row. These
        // fields are in kN, so Record_To_Form must have scaled the same rows before they are
        // shown.
        const int n = kind == TSTUB_EXTENSION || t->lengths_given ? 1 : rows_used;
        for (int i = 0; i < n; i++) {
            yr += step;
            Add_Caption_to_View(view, x + 492, yr, "Bemessungswert der Zugkraft", FONT_NORMAL, text, 0);
            if (n > 1) {
                char label[24];
                // The text for row 20 takes 11 characters and the closing zero, well within the
                // 24.
                snprintf(label, sizeof label, "in Reihe %d", i + 1);
                Add_Caption_to_View(view, x + 669, yr, label, FONT_NORMAL, text, 0);
            }
            Add_Caption_to_View(view, x + 742, yr, "F", FONT_NORMAL, text, 0);
            Add_Caption_to_View(view, x + 750, yr + 2, "t,Ed", FONT_SUBSCRIPT, text, 0);
            Add_Float_to_View(view, x + 792, yr, &t->F_t_Ed[i], "%6.1f", FONT_NORMAL, text, load);
            // The sign is dropped on input, so a tension force typed as -50 is kept as 50.
            Set_View_Change_Callback(view, Make_Absolute);
            Add_Caption_to_View(view, x + 857, yr, "kN", FONT_NORMAL, unit, 0);
            Add_Caption_to_View(view, x + 492, yr + FORM_SMALL_NOTE_STEP, "je Schraube", FONT_SUBSCRIPT, text, 0);
            yr += FORM_SMALL_NOTE_STEP;
        }
        // The utilisation is shown on an enabled form only; a disabled one shows the forces
        // without a result.
        if (on) {
            Add_Line_to_View(view, x + 742, yr + 5, x + 877, yr + 5, black);
            yr += step;
            char verdict[64];
            int colour;
            Fastener_Weld_TStub_Utilisation_Text(t->U, verdict, sizeof verdict, &colour);
            Add_Caption_to_View(view, x + 492, yr, "maximale Ausnutzung", FONT_BOLD, black, 0);
            Add_Caption_to_View(view, x + 742, yr, "U      =", FONT_BOLD, colour, 0);
            Add_Caption_to_View(view, x + 752, yr + 2, "max", FONT_SUBSCRIPT, colour, 0);
            Add_Caption_to_View(view, x + 792, yr, verdict, FONT_BOLD, colour, 0);
        }
        yr += step;
        Add_Line_to_View(view, x + 492, yr, right - 10, yr, grey);
        yr += step;
    }
    w->yr = yr;
}

/* 18.-20. sketch, the note after a computation and the four-bolt note */
static void _Sketch_And_Notes(TensionFormWork* w)
{
    TStub* t = w->t;
    const int view = w->view, x = w->x, step = w->step, right = w->right, on = w->on, four = w->four;
    int yr = w->yr;

    Take_Enable_Slot(on);
    // The record goes along as untyped data and comes back to the sketch as its last argument. The
    // area is registered 200 high, while the sketch may use less.
    Add_Custom_Area_to_View(view, x + 492, yr, right - 10, yr + 200, t, Fastener_Weld_TStub_Tension_Sketch);
    // Moves on by the height found at the last painting and not by the 200 of the area, so that
    // the notes follow closely under the picture.
    yr += SKETCH_HEIGHT + step;
    /* 19. note after a computation */
    if (t->U > 0.01) {
        const int blue = Nearest_RGB_Color(4, 2, 252);
        Add_Caption_to_View(view, x + 492, yr,
                            "Das Modell des äquivalenten T-Stummels mit Zugbeanspruchung dient zur Bemessung",
                            FONT_SUBSCRIPT, blue, 0);
        yr += FORM_NOTE_STEP;
        static const char* const USES[4] = { "- eines Stützenflanschs mit Biegebeanspruchung",
                                             "- eines Stirnblechs mit Biegebeanspruchung",
                                             "- eines Flanschwinkels mit Biegebeanspruchung",
                                             "- einer Fußplatte mit Biegebeanspruchung aus Zug" };
        for (int i = 0; i < 4; i++) {
            Add_Caption_to_View(view, x + 492, yr, USES[i], FONT_SUBSCRIPT, blue, 0);
            yr += FORM_SMALL_NOTE_STEP;
        }
        // The loop has already moved down by a small step after the last line, so only the rest of
        // a full step is added. With a step of 25 and a small step of 15 that is 10.
        yr += step - FORM_SMALL_NOTE_STEP;
    }
    /* 20. four-bolt note */
    if (four)
        Add_Four_Bolt_Row_Note(view, x + 492, &yr, step, Nearest_RGB_Color(4, 2, 252));
    w->yr = yr;
}

// Builds the page in a fixed order and returns the lower end of the longer column, also through y.
// The record should have gone through Record_To_Form before, since the fields show kN and the form
// state loaded there. With a null record y stays unchanged and nothing is drawn.
int Fastener_Weld_TStub_Tension_Form(TStub* t, int view, int x, int* y, int step, int step2, int right, int enabled)
{
    if (!t || !y)
        return y ? *y : 0;
    const int y0 = *y;
    // Only the value 1 enables the form; any other number gives grey text.
    const int on = enabled == 1;
    const int grey = Nearest_RGB_Color(130, 130, 130);
    const int black = Nearest_RGB_Color(0, 0, 0);
    const int red = Nearest_RGB_Color(255, 0, 0);
    const int text = on ? black : grey;
    const int unit = on ? Nearest_RGB_Color(160, 160, 160) : grey;
    const int kind = t->element_kind;
    const int edition_2025 = ACTIVE_EDITION == EDITION_2025;

    /* 1. the lists, rebuilt at every build */
    _Build_Lists(black, red);
    int* slot = Take_Enable_Slot(on);
    TensionFormWork w;
    _Work_Init(&w);
    w.t = t;
    w.view = view;
    w.x = x;
    w.step = step;
    w.step2 = step2;
    w.right = right;
    w.on = on;
    w.grey = grey;
    w.black = black;
    w.text = text;
    w.unit = unit;
    w.kind = kind;
    w.edition_2025 = edition_2025;
    w.y0 = y0;

    /* 2. bolt set */
    int y_left = y0;
    Fastener_Sub_Form(&t->bolts, view, x, &y_left, step, step2, right, *slot,
                      FASTENER_FORM_BOLT_NO_SINK | FASTENER_FORM_NO_SLIP | FASTENER_FORM_NO_FIT_BOLT, 1);

    w.slot = slot;
    // Runs before the other steps because it sets four, which they read, and the height of the
    // right column, which the divider needs.
    _Plates(&w);
    int yr = w.yr;

    /* 6. dividers of the upper part */
    int yy = y_left > yr ? y_left : yr;
    Add_Line_to_View(view, x + 472, y0 - step, x + 472, yy - step, grey);
    Add_Line_to_View(view, x, yy, right - 10, yy, grey);
    w.yy = yy;
    // The order of these calls matters. Each one starts at the yy left by the one before, and this
    // one supplies y_p and rows_used for the distances and the loads.
    _Check_Parameters(&w);
    _Bolts_Per_Row(&w);
    _Distances(&w);
    _Method(&w);
    _Loads(&w);
    _Sketch_And_Notes(&w);
    yy = w.yy;
    yr = w.yr;
    const int y_p = w.y_p;

    /* 21. */
    int y_end = yy > yr ? yy : yr;
    // The divider is drawn last, when the end of both columns is known. It ends a step higher, as
    // both columns stop on a free line.
    Add_Line_to_View(view, x + 472, y_p, x + 472, y_end - step, grey);
    Take_Enable_Slot(on);
    *y = y_end;
    return y_end;
}

/* The section of the T-stub through a bolt row in screen pixels, drawn as
   EN 1993-1-8 shows the T-stub: the web stub standing on the flange, the
   fillets of a rolled column or the welds of an end plate at its foot,
   the bolts with their heads on the web side and, on a column flange with
   two bolts per row, the backing plates cut at the holes between the
   flange and the heads. */
static void _Tension_Sketch(int x0, int y0, int x1, int y1, TStub* t)
{
    // Reset first, so that every way out leaves a defined height: 0 if nothing can be drawn, 60
    // with the error text, otherwise that of the picture.
    SKETCH_HEIGHT = 0;
    if (Check_TStub_Dimensions(t, nullptr, 0, 0)) {
        Show_Sketch_Error(x0 + 30, y0 + 30);
        SKETCH_HEIGHT = 60;
        return;
    }
    // For an L-stub only the left half is drawn, with the web as its right end; the later tests of
    // L leave out the right flange, bolts and fillet.
    const int L = Is_L_Stub_Flange(t);
    const int kind = t->element_kind;
    const int four = t->bolts_per_row == 4;
    const FastenerRecord* b = &t->bolts;
    const double a = b->bore_type == HOLE_OVERSIZED && b->bore_extra > 0.001 ? b->bore_extra : b->clearance;
    // Half the width of the hole. With d = 20 and a = 1 it is 11, so the flange is drawn with a
    // gap of 22.
    const double h = b->d / 2 + a;
    const double t_f = t->flange.t;
    // Size of the fillet or weld, chosen for the picture and not read from the record. For a
    // flange of 20 and m = 30 it is the smaller of 13.3 and 5, so 5.
    const double r = fmin(2 * t_f / 3, t->m / 6);
    // The extension is drawn with e1 and m1 in place of e and m, so one set of formulas below
    // serves all kinds.
    const double E = kind == TSTUB_EXTENSION ? t->e1 : t->e;
    const double M = kind == TSTUB_EXTENSION ? t->m1 : t->m;
    const double w_ = four && kind != TSTUB_EXTENSION ? t->w2 : 0;
    // Thickness of the web in the picture. Without an entered value it follows from the flange: 2
    // * (20 - 5) = 30. Four bolts per row replace it by the web or stiffener thickness if that is
    // above 0.1.
    double T = 2 * (t_f - r);
    if (four && kind != TSTUB_EXTENSION && t->t_w > 0.1)
        T = t->t_w;
    else if (four && kind == TSTUB_EXTENSION && t->second_plate.t > 0.1)
        T = t->second_plate.t;
    const double t_bp = !four && t->backing_plates && kind == TSTUB_COLUMN_FLANGE ? t->t_bp : 0;
    const double head = b->washer_t + b->head_k;
    /* under the flange the washer, the nut and the bolt's end, so that
       they stay inside the cleared area */
    const double nut = b->washer_t + b->nut_m + 0.5 * b->head_k + 0.15 * b->d;
    // Full width in mm from edge to edge. With T = 30, r = 5, e = 50, m = 30 and no outer bolts it
    // is 30 + 2 * (4 + 50 + 30) = 198.
    const double W_S = T + 2 * (0.8 * r + w_ + E + M);
    const double H_S = t_f + 2 * (head + t_bp) + nut;
    // Both values are divisors just below, so a picture without size ends here with height 0.
    if (W_S < 1 || H_S < 1)
        return;
    // One scale for both directions, the smaller of the two, after 25 pixels for margins; the box
    // then shrinks in the other direction. For an area of 400 by 200 and a section of 198 by 100
    // the scales are 1.89 and 1.75, so 1.75 is used and the box ends 371 pixels from its left
    // side.
    const double s_w = (x1 - x0 - 25) / W_S, s_h = (y1 - y0 - 25) / H_S;
    double s;
    int right = x1, bottom = y1;
    if (s_w < s_h) {
        s = s_w;
        bottom = (int)(y0 + 25 + H_S * s);
    } else {
        s = s_h;
        right = (int)(x0 + 25 + W_S * s);
    }
    SKETCH_HEIGHT = bottom - y0;
    auto px = [s](double v) { return Round_Pixel(v * s); };

    const int black = Nearest_RGB_Color(0, 0, 0);
    const int flange_fill = Nearest_RGB_Color(196, 196, 255);
    const int web_fill = kind == TSTUB_COLUMN_FLANGE ? flange_fill : Nearest_RGB_Color(213, 213, 255);
    /* x across the flange, y down from the top of the web stub */
    const int X_L = x0 + 15, X_R = X_L + px(W_S);
    const int Y_w = y0 + 20;
    // The web stub is twice as high as a bolt head with washer and backing plate, so it rises
    // above the heads beside it.
    const int Y_t = Y_w + px(2 * (head + t_bp)), Y_u = Y_t + px(t_f);
    const int H = px(h), R = px(r), BP = px(t_bp);
    // Bolt axes counted inwards from each flange edge: index 1 is the outer bolt, index 2 the
    // inner one. With w_ = 0 both fall on the same place.
    const int X_1 = X_L + px(E), X_2 = X_1 + px(w_);
    const int X_r1 = X_R - px(E), X_r2 = X_r1 - px(w_);
    // The distance m ends 0.8 r before the web face, so the face lies at E + w_ + M + 0.8 r, for
    // the values above 50 + 0 + 30 + 4 = 84 mm from the edge. The m-lines X_ml and X_mr are found
    // by going back those 0.8 r.
    const int X_wl = X_L + px(E + w_ + M + 0.8 * r), X_wr = X_wl + px(T);
    const int X_ml = X_wl - px(0.8 * r), X_mr = X_wr + px(0.8 * r);
    const int pairs = four && kind != TSTUB_EXTENSION && t->w2 > 0;
    // The bolts nearest to the web, from which the middle flange piece and the dimension m start.
    const int X_i = pairs ? X_2 : X_1, X_j = pairs ? X_r2 : X_r1;
    // The middle piece ends at the web's right face for an L-stub, otherwise at the hole of the
    // inner bolt on the right.
    const int X_end = L ? X_wr : X_j - H;

    pxFgc(GetKWVColor(-21));
    pxRect(x0, y0, right, bottom);
    /* flange pieces between the holes; the middle one is outlined below */
    auto piece = [&](int xa, int xb, int outline) {
        // If a hole reaches the edge or the next hole, no flange is left between them and the
        // piece is skipped.
        if (xb <= xa)
            return;
        Fill_Screen_Rect(xa, Y_t, xb, Y_u, flange_fill);
        if (!outline)
            return;
        pxFgc(black);
        pxTkLn(xa, Y_t, xb, Y_t, 1);
        pxTkLn(xb, Y_t, xb, Y_u, 1);
        pxTkLn(xb, Y_u, xa, Y_u, 1);
        pxTkLn(xa, Y_u, xa, Y_t, 1);
    };
    piece(X_L, X_1 - H, 1);
    if (!L)
        piece(X_r1 + H, X_R, 1);
    if (pairs) {
        piece(X_1 + H, X_2 - H, 1);
        if (!L)
            piece(X_r2 + H, X_r1 - H, 1);
    }
    // Filled without an outline, because its upper edge is broken where the web and its fillets
    // stand. The lines further down draw the edge in parts.
    piece(X_i + H, X_end, 0);
    /* web stub and its fillets or welds */
    Fill_Screen_Rect(X_wl, Y_w, X_wr, Y_t, web_fill);
    pxFgc(flange_fill);
    if (kind == TSTUB_COLUMN_FLANGE) {
        Draw_Quarter_Disc(X_wl, Y_t, R, 1, flange_fill, 1);
        if (!L)
            Draw_Quarter_Disc(X_wr, Y_t, R, 0, flange_fill, 1);
    } else {
        Draw_Weld_Triangle(X_wl, Y_t, R, 1, flange_fill);
        if (!L)
            Draw_Weld_Triangle(X_wr, Y_t, R, 0, flange_fill);
    }
    /* outline of the middle piece and the web faces */
    pxFgc(black);
    pxTkLn(X_i + H, Y_u, X_end, Y_u, 1);
    pxTkLn(X_i + H, Y_t, X_i + H, Y_u, 1);
    // The upper edge stops R before the web and the web face starts R above the flange, which
    // leaves the corner free for the fillet.
    pxTkLn(X_i + H, Y_t, X_wl - R, Y_t, 1);
    pxTkLn(X_wl, Y_t - R, X_wl, Y_w, 1);
    pxTkLn(X_end, Y_t, X_end, Y_u, 1);
    if (!L)
        pxTkLn(X_j - H, Y_t, X_wr + R, Y_t, 1);
    // An L-stub of a column flange has no fillet on the right, so the web face runs down to the
    // flange. In the other cases it stops R above.
    pxTkLn(X_wr, L && kind == TSTUB_COLUMN_FLANGE ? Y_t : Y_t - R, X_wr, Y_w, 1);
    if (kind != TSTUB_COLUMN_FLANGE) {
        // A weld is a triangle with visible legs, so for end plates the parts left open above are
        // closed along the flange and up the web.
        pxTkLn(X_wl - R, Y_t, L ? X_wr : X_wr + R, Y_t, 1);
        pxTkLn(X_wl, Y_t, X_wl, Y_t - R, 1);
        pxTkLn(X_wr, Y_t, X_wr, Y_t - R, 1);
    }

    /* dashed guide lines up to the dimensions, behind the bolts: the
       flange edge, the axes of the left bolts and the m-lines */
    const int y_guide = y0 + 8;
    pxSLn(3);
    pxTkLn(X_L, Y_t, X_L, y_guide, 1);
    pxTkLn(X_1, Y_t, X_1, y_guide, 1);
    if (pairs)
        pxTkLn(X_2, Y_t, X_2, y_guide, 1);
    pxTkLn(X_ml, Y_t - R, X_ml, y_guide, 1);
    if (!L)
        pxTkLn(X_mr, Y_t - R, X_mr, y_guide, 1);
    // Back to solid lines; the line style would otherwise carry over to the bolts and dimensions.
    pxSLn(0);

    /* bolts, heads on the web side, and the backing plates under the
       heads: reaching E to the flange edge and M - 0.2 r towards the web */
    int bolts[4];
    // Counts the bolts to draw: one for an L-stub, two for a full T-stub, and twice as many with
    // pairs, so at most the four the array can hold.
    int n = 0;
    bolts[n++] = X_1;
    if (!L)
        bolts[n++] = X_r1;
    if (pairs) {
        bolts[n++] = X_2;
        if (!L)
            bolts[n++] = X_r2;
    }
    for (int i = 0; i < n; i++)
        Draw_Fastener(bolts[i], Y_t, s, b, BP, px(t_f), 0, 0);
    const int hole = px(2 * h), edge = px(E), inward = px(M - 0.2 * r);
    const int backing_fill = Nearest_RGB_Color(255, 231, 206);
    // The first length points to the left and the second to the right, so the right-hand plate
    // below swaps edge and inward. The outer bolts are enough here: backing plates occur with two
    // bolts per row only, pairs with four.
    Draw_Plate_Section_At_Hole(X_1, Y_t - BP, hole, BP, edge, inward, backing_fill);
    if (!L)
        Draw_Plate_Section_At_Hole(X_r1, Y_t - BP, hole, BP, inward, edge, backing_fill);

    /* dimensions above the picture */
    pxFgc(black);
    const int y_dim = y0 + 12;
    // The labels follow the choice of E and M above, so the picture names the distances as the
    // form does.
    if (kind == TSTUB_EXTENSION) {
        Draw_Screen_Dimension(X_1, y_dim, X_L, y_dim, "e1", 0);
        Draw_Screen_Dimension(X_ml, y_dim, X_i, y_dim, "m1", 0);
    } else {
        Draw_Screen_Dimension(X_1, y_dim, X_L, y_dim, "e", 0);
        if (pairs)
            Draw_Screen_Dimension(X_2, y_dim, X_1, y_dim, "w", 0);
        Draw_Screen_Dimension(X_ml, y_dim, X_i, y_dim, "m", 0);
    }
    // With two bolts per row the web thickness was made up for the picture, so it gets no
    // dimension.
    if (four && T > 0.1)
        Draw_Screen_Dimension(X_wr, Y_w + 12, X_wl, Y_w + 12, kind == TSTUB_EXTENSION ? "tst" : "tw", 0);
    Draw_Screen_Dimension(X_L + 5, Y_t, X_L + 5, Y_u, "tf", 1);
    if (BP > 0)
        Draw_Screen_Dimension(X_L + 5, Y_t - BP, X_L + 5, Y_t, "tp", 1);
}

// Painting callback of the form. Storing the form first also brings the edited rows and bolt
// number into the record, so the picture shows the present input. The drawing is a function of its
// own because it has early returns: the conversion back must follow every conversion, or the
// forces would stay in N on a page that shows kN.
void Fastener_Weld_TStub_Tension_Sketch(int x0, int y0, int x1, int y1, void* data)
{
    TStub* t = (TStub*)data;
    if (!t)
        return;
    /* the record holds display units while the page is shown */
    Fastener_Weld_TStub_Tension_Form_To_Record(t);
    _Tension_Sketch(x0, y0, x1, y1, t);
    Fastener_Weld_TStub_Tension_Record_To_Form(t);
}
