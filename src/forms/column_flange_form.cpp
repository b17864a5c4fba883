/* Basic component 4, column flange in bending (EN 1993-1-8 6.2.6.4): the
   form with the connection (end plate, flange cleat or welded beam), the
   column typed or taken from its I profile, the transverse stiffeners, the
   beam flange, the plate and bolts of a bolted connection, the bolt rows
   and the partial factors; the note on four bolts per row below the
   sketch; the sketch shows the tension zone of the column from the side
   with the bolt rows, the stiffeners and the force F_fc. */
#include "forms/column_flange_form.h"

#include <cmath>
#include <cstdio>
#include <initializer_list>

#include "base/edition.h"
#include "forms/bolt_rows.h"
#include "forms/component_lines.h"
#include "forms/error_notes.h"
#include "forms/factor_lines.h"
#include "forms/fastener_form.h"
#include "forms/formconv.h"
#include "forms/material_forms.h"
#include "forms/option_sides.h"
#include "forms/profile_form.h"
#include "platform/vodudiredu.h"
#include "sketches/screen_prim.h"
#include "sketches/screen_profile.h"
#include "stahl_ec3/declared_in_use.h"
#include "stahl_ec3/file_fields.h"
#include "stahl_ec3/komponenten/weld_throat.h"
#include "stahl_ec3/enddlg.h"
#include "stahl_ec3/textout.h"
#include "stahl_ec3/verdict.h"

/* What the page showed of the record: the values it shows in another
   shape than the record, and what the record held when shown. */
struct ColumnFlangeFormState {
    unsigned long job;          /* the job it was taken for */
    BoltRowForm rows;
    int stiffeners;
    int intermediate;           /* "Zwischensteife" of an end plate */
    double d_st;                /* stiffener spacings summed, mm */
    /* as the record gave them: stiffeners the user left keep their
       count and spacings as stored */
    int stiffeners_read, intermediate_read;
    double d_st_read;
    /* the materials the page does not show follow the one it shows only
       after the user changed that one on the page */
    FollowedMaterial followed;
    /* the page offers two bolts per row only: a stored model it lacks
       (four bolts per row) stands in a row of its own, red, and is kept
       until the user picks "2" */
    KeptChoice bolts_per_row;
    int bolts_row;              /* 0 "2", 1 the stored model */
};

static ColumnFlangeFormState FORM = {0, {0.0, 0.0, 0, -1, {0}, 0, {0}}, 0, 0, 0.0, 0, 0, 0.0, {}, {}, 0};

static void _Form_State_Init(ColumnFlangeFormState* f)
{
    f->job = Page_State_Job();
    f->rows = {0.0, 0.0, 0, -1, {0}, 0, {0}};
    f->stiffeners = 0;
    f->intermediate = 0;
    f->d_st = 0.0;
    f->stiffeners_read = 0;
    f->intermediate_read = 0;
    f->d_st_read = 0.0;
    Followed_Material_Init(&f->followed);
    f->bolts_per_row = {};
    f->bolts_row = 0;
}

/* Column, stiffener and beam lines: labels at x + 40, symbols at x + 320
   (subscripts 8 px right, 6 after "t"), values at x + 350, units at
   x + 415. Row lines: labels at x + 20, symbols at x + 310, values at
   x + 350. Plate lines of the end plate or cleat: labels at x + 20,
   symbols at x + 100, values at x + 130, units at x + 195. */
static const FormColumns MAIN = {40, 320, 328, 350, 415};
static const FormColumns MAIN_T = {40, 320, 326, 350, 415};
static const FormColumns INTERMEDIATE = {60, 320, 328, 350, 415};
static const FormColumns INTERMEDIATE_T = {60, 320, 326, 350, 415};
static const FormColumns ROWS = {20, 310, 318, 350, 415};
static const FormColumns PLATE = {20, 100, 108, 130, 195};
static const FormColumns PLATE_T = {20, 100, 106, 130, 195};
static const int RIGHT_EDGE = 435;

static const int I_TYPES[] = {PROFILE_I, PROFILE_H, PROFILE_DIL, PROFILE_S, PROFILE_W, -1};

static BoltRowFields _Rows(ColumnFlangeRecord* rec)
{
    return {&rec->n_rows, &rec->n_group_rows, &rec->n_sr, rec->row_bolts, rec->row_kind};
}

/* The bolts-per-row list's row for the stored model: "2" offered, any
   other model (four bolts per row, which the batch run computes, or a
   count it computes as two) in a second row of its own. */
static int _Bolts_Per_Row_Row(int n_sr, KeptChoice* choice)
{
    Form_Row_Of_Choice(n_sr, 2, 1, choice);
    if (choice->lacked)
        choice->row = 1;
    return choice->row;
}

/* The model the page holds: the stored one while its row stands. */
static int _Bolts_Per_Row(void)
{
    return Form_Choice_Or_Kept(FORM.bolts_row, &FORM.bolts_per_row);
}

/* The material the page shows for the column and what decides the
   following: the column from its profile, the welded kind. */
static const SteelMaterial* _Column_Material(const ColumnFlangeRecord* rec)
{
    return rec->column_source ? &rec->column_profile.material : &rec->column_flange.material;
}

/* The kind of connection as computed: a kind kept beyond the three offered
   is computed as its declaration says. */
static int _Kind(const ColumnFlangeRecord* rec)
{
    return Declared_In_Use(&COLUMN_FLANGE_BLOCK, COLUMN_FLANGE_CONNECTION, rec->connection_kind);
}

static int _Follow_State(const ColumnFlangeRecord* rec)
{
    return (rec->column_source ? 1 : 0) | (_Kind(rec) == CONNECTION_WELDED ? 2 : 0);
}

void Column_Flange_Record_To_Form(ColumnFlangeRecord* rec)
{
    if (!rec)
        return;
    if (Page_State_Is_Stale(FORM.job))
        _Form_State_Init(&FORM);
    Fastener_Record_To_Form(&rec->bolts);
    Bolt_Rows_To_Form(&FORM.rows, _Rows(rec));
    FORM.bolts_row = _Bolts_Per_Row_Row(rec->n_sr, &FORM.bolts_per_row);
    FORM.stiffeners = rec->stiffeners;
    /* a cleat is computed with two stiffeners, whatever the count */
    const int n_st = _Kind(rec) == CONNECTION_CLEAT ? 2 : rec->n_st > MAX_BOLT_ROWS ? MAX_BOLT_ROWS : rec->n_st;
    FORM.intermediate = rec->stiffeners && n_st > 2;
    FORM.d_st = 0.0;
    for (int k = 0; k < n_st - 1; k++)
        FORM.d_st += rec->p_st[k];
    FORM.stiffeners_read = FORM.stiffeners;
    FORM.intermediate_read = FORM.intermediate;
    FORM.d_st_read = FORM.d_st;
    Followed_Material_Shown(&FORM.followed, _Column_Material(rec), _Follow_State(rec));
}

void Column_Flange_Form_To_Record(ColumnFlangeRecord* rec)
{
    if (!rec)
        return;
    Fastener_Form_To_Record(&rec->bolts);
    rec->stiffeners = FORM.stiffeners;
    const int stiffeners_changed = FORM.stiffeners != FORM.stiffeners_read ||
                                   FORM.intermediate != FORM.intermediate_read || FORM.d_st != FORM.d_st_read;
    if (!stiffeners_changed) {
        /* count and spacings stay as stored */
    } else if (_Kind(rec) == CONNECTION_CLEAT) {
        /* a cleat holds one row: the check computes with one and says so,
           the row counts keep what they hold; its two stiffeners stand
           d_st apart (the lower one bounds the row's m2 when the upper one
           lies above it) */
        FORM.intermediate = 0;
        if (rec->stiffeners) {
            rec->n_st = 2;
            rec->p_st[0] = FORM.d_st;
        }
    } else if (rec->stiffeners) {
        rec->n_st = 2;
        if (_Kind(rec) == CONNECTION_END_PLATE && FORM.intermediate) {
            /* the first spacing is the intermediate stiffener's, edited in the form */
            rec->n_st = 3;
            rec->p_st[1] = std::fmax(0.0, FORM.d_st - rec->p_st[0]);
        } else {
            rec->p_st[0] = FORM.d_st;
        }
    }
    /* the four-bolt model stays as stored while the page shows it; "2"
       chosen makes every row of four a row of two */
    const int n_sr = _Bolts_Per_Row();
    FORM.rows.four_bolts = n_sr == 4;
    Bolt_Rows_From_Form(&FORM.rows, _Rows(rec));
    rec->n_sr = n_sr;
    /* the beam flange of a welded connection has a material field of its
       own on the page; for bolted kinds it and the backing plates follow
       the column flange (which follows the column's profile when taken
       from it) */
    const SteelMaterial column = *_Column_Material(rec);
    const int state = _Follow_State(rec);
    if (!rec->column_source)
        Follow_Material(&FORM.followed, &column, state, &rec->column_profile.material);
    if (_Kind(rec) != CONNECTION_WELDED)
        Follow_Material(&FORM.followed, &column, state, &rec->beam_flange.material);
    Follow_Material(&FORM.followed, &column, state, &rec->backing_plate.material);
    Column_Flange_Prepare(rec);
}

static void _Line(int view, int x, int y, const FormColumns& c, const ValueLine& line, int on, int* slot)
{
    Add_Value_Line(view, x, y, c, line, Form_Text_Colour(on), Form_Unit_Colour(on), slot);
}

/* A line with a note 12 px below it and, while the slot is enabled, a
   brown hint 12 px further down; *y ends on the next line: 22 px below the
   note, 18 below the hint. */
static void _Noted_Line(int view, int x, int* y, const FormColumns& c, const ValueLine& line, const char* note,
                        const char* hint, int on, int* slot)
{
    _Line(view, x, *y, c, line, on, slot);
    *y += FORM_SMALL_NOTE_STEP;
    Add_Caption_to_View(view, x + c.label, *y, note, FONT_SUBSCRIPT, Form_Text_Colour(on), 0);
    if (hint && on) {
        *y += FORM_SMALL_NOTE_STEP;
        Add_Caption_to_View(view, x + c.label, *y, hint, FONT_SUBSCRIPT, UI_BROWN, 0);
        *y += FORM_PAIR_STEP;
    } else {
        *y += FORM_LINE_STEP;
    }
}

static void _Column_Block(ColumnFlangeRecord* rec, int view, int x, int* y, int width, int enabled, int on,
                          int* slot)
{
    const int text = Form_Text_Colour(on);
    Add_Caption_to_View(view, x, *y, "Stütze:", FONT_BOLD, text, 0);
    *y += FORM_LINE_STEP;
    Add_Profile_Source_Options(view, x + 40, y, "I", text, &rec->column_source, slot, &COLUMN_FLANGE_BLOCK,
                               COLUMN_FLANGE_COLUMN_PROFILE);
    *y += FORM_LINE_STEP;
    if (rec->column_source) {
        int* profile_slot = Take_Enable_Slot(enabled);
        int wanted[sizeof I_TYPES / sizeof I_TYPES[0]];
        for (size_t i = 0; i < sizeof I_TYPES / sizeof I_TYPES[0]; i++)
            wanted[i] = I_TYPES[i];
        Profile_Sub_Form(&rec->column_profile, view, x + 40, y, FORM_LINE_STEP, FORM_PAIR_STEP, width, *profile_slot,
                         wanted, PROFILE_FORM_MATERIAL, 0, 38, 0, nullptr);
        /* the column flange is the profile's lower one: the notes of its
           sizes stand under the lines of the pair (the block's own) */
        return;
    }
    Add_Caption_to_View(view, x + 40, *y, "Stützenflansch:", FONT_BOLD, text, 0);
    *y += FORM_LINE_STEP;
    Set_Plate_Sub_Form_Style(0);
    Plate_Sub_Form(&rec->column_flange, view, x + 60, y, FORM_LINE_STEP, FORM_PAIR_STEP, width, *slot, UI_BLACK,
                   SUB_FORM_THICKNESS | SUB_FORM_WIDTH | SUB_FORM_MATERIAL, "fc");
    _Line(view, x, *y, MAIN,
          {"Höhe des Stützenstegs (ohne Ausrundung)", "d", "c", &rec->d_c, "%6.1f", Clamp_Non_Negative, "mm"}, on,
          slot);
    *y += FORM_LINE_STEP;
    _Line(view, x, *y, MAIN_T, {"Dicke des Stützenstegs", "t", "wc", &rec->t_wc, "%6.1f", Clamp_Non_Negative, "mm"},
          on, slot);
    *y += FORM_LINE_STEP;
    _Line(view, x, *y, MAIN, {"Ausrundungsradius /", "s", "c", &rec->s_c, "%6.1f", Clamp_Non_Negative, "mm"}, on,
          slot);
    Add_Caption_to_View(view, x + 40, *y + FORM_NOTE_STEP, "Länge des Schweißnahtschenkels am Steg", FONT_NORMAL,
                        text, 0);
    *y += FORM_NOTE_STEP + FORM_LINE_STEP;
}

/* Beside a field whose value the check bounds: the field keeps what was
   typed, the brown note at x + 455 says what is computed with. */
static void _Computed_With_Note(int view, int x, int y, double typed, double used)
{
    if (std::fabs(typed - used) < 0.001)
        return;
    char note[48];
    Working_Value_Text(note, sizeof note, "", "%.1lf mm", used);
    Add_Caption_to_View(view, x + 455, y, note, FONT_SUBSCRIPT, UI_BROWN, 0);
}

static void _Stiffener_Block(ColumnFlangeRecord* rec, int view, int x, int* y, int width, int on, int* slot)
{
    const int kind = _Kind(rec);
    const int text = Form_Text_Colour(on);
    Set_Plate_Sub_Form_Style(0);
    if (kind == CONNECTION_WELDED) {
        Plate_Sub_Form(&rec->stiffener_plate, view, x + 40, y, FORM_LINE_STEP, FORM_PAIR_STEP, width, *slot, UI_BLACK,
                       SUB_FORM_THICKNESS | SUB_FORM_WIDTH | SUB_FORM_LENGTH | SUB_FORM_MATERIAL, "st");
        /* beside the length and the width: two material lines lower, four with user values */
        const int user = rec->stiffener_plate.material.user_values;
        Add_Caption_to_View(view, x + 260, Form_Field_Line(view, &rec->stiffener_plate.l, *y - (user ? 110 : 66)),
                            "=0: zwischenliegend", FONT_SUBSCRIPT, UI_BROWN, 0);
        Add_Caption_to_View(view, x + 260, Form_Field_Line(view, &rec->stiffener_plate.b, *y - (user ? 132 : 88)),
                            "=0: maximal", FONT_SUBSCRIPT, UI_BROWN, 0);
        ColumnFlangeRecord w;
        Column_Flange_In_Use(rec, &w, nullptr);
        _Computed_With_Note(view, x, *y - (user ? 110 : 66), rec->stiffener_plate.l, w.stiffener_plate.l);
        /* a breadth not given ("=0: maximal") is computed with the flange's half */
        _Computed_With_Note(view, x, *y - (user ? 132 : 88), rec->stiffener_plate.b,
                            Column_Flange_Stiffener_Breadth(&w));
        _Line(view, x, *y, {40, 120, 128, 150, 215},
              {"Aussparung", "c", "st", &rec->c_st, "%6.1f", Clamp_Non_Negative, "mm"}, on, slot);
        char note[40];
        snprintf(note, sizeof note, "= 0: cst = %.1lf x sc", 1.5);
        Add_Caption_to_View(view, x + 255, *y, note, FONT_SUBSCRIPT, UI_BROWN, 0);
        *y += FORM_LINE_STEP;
    } else {
        Plate_Sub_Form(&rec->stiffener_plate, view, x + 40, y, FORM_LINE_STEP, FORM_PAIR_STEP, width, *slot, UI_BLACK,
                       SUB_FORM_THICKNESS | SUB_FORM_MATERIAL, "st");
        /* negative: the upper stiffener lies above the first row */
        _Noted_Line(view, x, y, MAIN, {"Abstand der obersten Quersteife", "e", "st", &rec->e_st, "%6.1f", nullptr, "mm"},
                    "von der ersten Schraubenreihe", "est < 0: Schraubenreihe liegt unterhalb der Quersteife", on,
                    slot);
        /* the outer stiffeners' spacing, of an end plate and of a cleat */
        _Line(view, x, *y, MAIN,
              {"Abstand Quersteifen voneinander", "d", "st", &FORM.d_st, "%6.1f", Clamp_Non_Negative, "mm",
               &rec->d_st},
              on, slot);
        /* the spacing the sum stands for: the first, or with the
           intermediate stiffener the second, whose line is not shown */
        Add_Error_Note(view, x + MAIN.value, *y, &rec->p_st[FORM.intermediate ? 1 : 0], slot);
        *y += FORM_LINE_STEP;
    }
    _Line(view, x, *y, MAIN,
          {"Schweißnaht Quersteife - Stützenflansch", "a", "st", &rec->a_st, "%6.1f", Clamp_Non_Negative, "mm"}, on,
          slot);
    ColumnFlangeRecord w;
    Column_Flange_In_Use(rec, &w, nullptr);
    _Computed_With_Note(view, x, *y, rec->a_st, w.a_st);
    *y += FORM_LINE_STEP;
    if (kind != CONNECTION_END_PLATE)
        return;
    Add_Check_Box_to_View(view, x + 60, *y, "Zwischensteife", FONT_NORMAL, text, &FORM.intermediate, slot);
    *y += FORM_LINE_STEP;
    if (!FORM.intermediate)
        return;
    _Line(view, x, *y, INTERMEDIATE_T,
          {"Dicke der Zwischensteife", "t", "st,z", &rec->t_stz, "%6.1f", Clamp_Non_Negative, "mm"}, on, slot);
    Add_Caption_to_View(view, x + 455, *y, "tst,z = 0: tst,z = tst", FONT_SUBSCRIPT, UI_BROWN, 0);
    *y += FORM_LINE_STEP;
    _Line(view, x, *y, INTERMEDIATE,
          {"Abstand der Zwischensteife", "d", "st,z", &rec->p_st[0], "%6.1f", Clamp_Non_Negative, "mm"}, on, slot);
    *y += FORM_SMALL_NOTE_STEP;
    Add_Caption_to_View(view, x + 60, *y, "von der oberen Quersteife", FONT_SUBSCRIPT, text, 0);
    *y += FORM_PAIR_STEP;
}

/* The end plate or cleat, its bolts and the backing plates. */
static void _Plate_Block(ColumnFlangeRecord* rec, int view, int x, int* y, int width, int enabled)
{
    int* slot = Take_Enable_Slot(enabled);
    const int on = Is_Enabled(*slot);
    const int text = Form_Text_Colour(on);
    const char* caption = _Kind(rec) == CONNECTION_END_PLATE ? "Stirnblech:" : "Flanschwinkel:";
    Add_Caption_to_View(view, x, *y, caption, FONT_BOLD, text, 0);
    *y += FORM_LINE_STEP;
    _Line(view, x, *y, PLATE, {"Blechbreite", "b", "ep", &rec->b_ep, "%6.1f", Clamp_Non_Negative, "mm"}, on, slot);
    *y += FORM_LINE_STEP;
    _Line(view, x, *y, PLATE_T, {"Blechdicke", "t", "ep", &rec->t_ep, "%6.1f", Clamp_Non_Negative, "mm"}, on, slot);
    *y += FORM_LINE_STEP;
    Add_Caption_to_View(view, x, *y, "Schrauben:", FONT_BOLD, text, 0);
    *y += FORM_LINE_STEP;
    Fastener_Sub_Form(&rec->bolts, view, x + 20, y, FORM_LINE_STEP, FORM_PAIR_STEP, width, *slot,
                      COLUMN_FLANGE_FASTENER_PAGE, 1);
    *y += Add_Declared_Check_Box(view, x + 40, *y, "Flanschverstärkung", FONT_NORMAL, text, &rec->backing_plates, slot,
                                 &COLUMN_FLANGE_BLOCK, COLUMN_FLANGE_BACKING_PLATES);
    *y += FORM_LINE_STEP;
    if (rec->backing_plates) {
        int* backing = Take_Enable_Slot(enabled);
        Set_Plate_Sub_Form_Style(0);
        Plate_Sub_Form(&rec->backing_plate, view, x + 40, y, FORM_LINE_STEP, FORM_PAIR_STEP, width, *backing,
                       UI_BLACK, SUB_FORM_THICKNESS | SUB_FORM_WIDTH | SUB_FORM_LENGTH, "bp");
        Take_Enable_Slot(enabled);
    }
}

/* The T-stub options, the row counts of an end plate and the row lines. */
static void _Row_Block(ColumnFlangeRecord* rec, int view, int x, int* y, int enabled)
{
    const int end_plate = _Kind(rec) == CONNECTION_END_PLATE;
    int* slot = Take_Enable_Slot(enabled);
    int on = Is_Enabled(*slot);
    const int text = Form_Text_Colour(on);
    if (end_plate) {
        *y += Add_Declared_Check_Box(view, x + 40, *y, "T-Stummel: Schweißnähte NICHT berücksichtigen", FONT_NORMAL,
                                     text, &rec->welds_ignored, slot, &COLUMN_FLANGE_BLOCK,
                                     COLUMN_FLANGE_WELDS_IGNORED);
        *y += FORM_LINE_STEP;
    }
    *y += Add_Declared_Check_Box(view, x + 40, *y, "T-Stummel: alternatives Verfahren", FONT_NORMAL, text,
                                 &rec->alternative_method, slot, &COLUMN_FLANGE_BLOCK, COLUMN_FLANGE_ALTERNATIVE);
    *y += FORM_LINE_STEP;
    *y -= 5;
    Add_Line_to_View(view, x + 20, *y, x + RIGHT_EDGE, *y, UI_GREY);
    *y += FORM_LINE_STEP;
    if (end_plate) {
        /* a row count below 1 or above the 20 rows that can be computed
           stays in its field, an input error of the check named with its
           limit in the note under it, as the same count in a file */
        Add_Value_Line(view, x, *y, ROWS,
                       {"Anzahl Schraubenreihen insgesamt", nullptr, nullptr, &FORM.rows.rows, "%6.0f",
                        Clamp_Non_Negative, "", &rec->n_rows},
                       text, Form_Unit_Colour(on), slot);
        *y += FORM_LINE_STEP;
        /* fewer rows in all than for grouping: the computation takes the
           group's rows, full rows of the layout beyond those given */
        ColumnFlangeRecord w;
        ColumnFlangeNotes notes;
        Column_Flange_In_Use(rec, &w, &notes);
        if (notes.group_rows) {
            char note[96];
            Working_Value_Text(note, sizeof note, "%d < %d zur Gruppenbildung", "%d Schraubenreihen",
                               rec->n_rows, rec->n_group_rows, w.n_rows);
            Add_Caption_to_View(view, x + 20, *y, note, FONT_NORMAL, on ? UI_BROWN : UI_SILVER, 0);
            *y += FORM_LINE_STEP;
        }
        int* group = Take_Enable_Slot(enabled && (_Bolts_Per_Row() != 4 ||
                                                  Declared_In_Use(&COLUMN_FLANGE_BLOCK, COLUMN_FLANGE_METHOD,
                                                                  rec->four_bolt_method) == 2));
        const int group_on = Is_Enabled(*group);
        Add_Value_Line(view, x, *y, ROWS,
                       {"Anzahl Schraubenreihen zur Gruppenbildung", nullptr, nullptr, &FORM.rows.group_rows, "%6.0f",
                        Clamp_Non_Negative, "", &rec->n_group_rows},
                       Form_Text_Colour(group_on), Form_Unit_Colour(group_on), group);
        if (group_on) {
            *y += FORM_SMALL_NOTE_STEP;
            Add_Caption_to_View(view, x + 20, *y, "gezählt von der obersten Schraubenreihe", FONT_SUBSCRIPT, UI_BROWN,
                                0);
            *y += FORM_PAIR_STEP;
        } else {
            *y += FORM_LINE_STEP;
        }
        slot = Take_Enable_Slot(enabled);
        on = Is_Enabled(*slot);
    }
    /* four bolts per row are not offered here: a stored model other than
       two bolts per row is shown red and kept, and computed as stored */
    if (FORM.bolts_per_row.lacked) {
        /* "2" offered; the stored model gets its own red row after it */
        static const char* const names[1] = {"2"};
        const int colour = Form_Text_Colour(on);
        Add_Caption_to_View(view, x + ROWS.label, *y, "Anzahl Schrauben je Schraubenreihe", FONT_NORMAL, colour, 0);
        Add_Caption_to_View(view, x + ROWS.symbol, *y, "n", FONT_NORMAL, colour, 0);
        Add_Caption_to_View(view, x + ROWS.index, *y + 2, "sr", FONT_SUBSCRIPT, colour, 0);
        Add_Choice_List(view, x + ROWS.value, *y, names, 1, 1, &FORM.bolts_row, slot, &FORM.bolts_per_row, "n_sr");
        /* the spacing w2 of outer and inner bolts belongs to the model kept
           here: its note under the list that keeps it */
        Add_Hidden_Error_Note(view, x + ROWS.value, *y, &rec->w2, slot, "w2");
        *y += FORM_LINE_STEP;
    }
    /* a cleat's row lies at or below the beam flange's axis: the field
       turns a negative e_fb into 0 and says so */
    _Noted_Line(view, x, y, ROWS, {"Abstand", "e", "fb", &rec->e_fb, "%6.1f", end_plate ? nullptr : Clamp_Non_Negative,
                                   "mm"},
                "Achse Trägerflansch von der ersten Schraubenreihe",
                end_plate ? "efb < 0: Schraubenreihe liegt unterhalb des Trägerflanschs" : nullptr, on, slot);
    _Noted_Line(view, x, y, ROWS, {"Abstand", "e", "2s", &rec->e2s, "%6.1f", Clamp_Non_Negative, "mm"},
                "der Schrauben vom seitlichen Rand des Stützenflanschs", nullptr, on, slot);
    _Noted_Line(view, x, y, ROWS, {"Abstand", "e", "1s", &rec->e1s, "%6.1f", Clamp_Non_Negative, "mm"},
                "der ersten Schraubenreihe vom Zugrand der Stütze", "e1s = 0: Abstand nicht maßgebend", on, slot);
    Add_Row_Spacing_Lines(view, x, y, Bolt_Row_Count(FORM.rows.rows), rec->p, ROWS, 20, nullptr, 0, on, slot);
    /* a row kind kept beyond the offered ones: its note once under the rows */
    const int stored_rows = rec->n_rows < 0 ? 0 : rec->n_rows > MAX_BOLT_ROWS ? MAX_BOLT_ROWS : rec->n_rows;
    int noted = 0;
    for (int i = 0; i < stored_rows && !noted; i++) {
        noted = Add_Kept_Value_Note(view, x + 20, *y - FORM_LINE_STEP, &COLUMN_FLANGE_BLOCK, COLUMN_FLANGE_ROW_KIND,
                                    rec->row_kind[i], slot);
        *y += noted;
    }
    if (!end_plate)
        return;
    int* groups = Take_Enable_Slot(enabled);
    const int groups_text = Form_Text_Colour(Is_Enabled(*groups));
    *y += Add_Declared_Check_Box(view, x + 40, *y, "Schraubengruppen automatisch bilden", FONT_NORMAL, groups_text,
                                 &rec->auto_groups, groups, &COLUMN_FLANGE_BLOCK, COLUMN_FLANGE_AUTO_GROUPS);
    if (rec->auto_groups) {
        *y += FORM_PAIR_STEP;
        *y += Add_Group_Choice(view, x + 40, *y, groups_text, &rec->all_groups, groups, &COLUMN_FLANGE_BLOCK,
                               COLUMN_FLANGE_ALL_GROUPS);
    }
    *y += FORM_LINE_STEP;
}

static int _Filler_Shown(const ColumnFlangeRecord* rec)
{
    if (ACTIVE_EDITION != EDITION_2025)
        return 0;
    const ProfileRecord* p = &rec->column_profile;
    const int welded_profile = _Kind(rec) == CONNECTION_END_PLATE && rec->column_source && p->source == 0 &&
                               !p->rolled && p->a_o > 0.01 && !rec->welds_ignored;
    return (FORM.stiffeners && rec->a_st > 0.01) || (_Kind(rec) == CONNECTION_WELDED && rec->a_r > 0.01) ||
           welded_profile;
}

void Column_Flange_Form(ColumnFlangeRecord* rec, int view, int x, int* y, int width, int enabled)
{
    if (!rec || !y)
        return;
    /* the stiffeners ticked set their count and spacing: ticked off again,
       the stored ones come back */
    const OptionPart stiffeners[] = {{&rec->n_st, sizeof rec->n_st}, {rec->p_st, sizeof rec->p_st}};
    Keep_Option_Sides(&FORM.stiffeners, stiffeners, 2);
    /* the typed column for the way back from the profile */
    const OptionPart typed[] = {{&rec->d_c, sizeof rec->d_c}, {&rec->t_wc, sizeof rec->t_wc}, {&rec->s_c, sizeof rec->s_c}, {&rec->column_flange, sizeof rec->column_flange}, {&rec->column_profile, sizeof rec->column_profile}};
    Keep_Option_Sides(&rec->column_source, typed, (int)(sizeof typed / sizeof typed[0]));
    int* slot = Begin_Form(view, x, y, 4, enabled);
    const int on = Is_Enabled(*slot);
    const int text = Form_Text_Colour(on);
    const DeclaredOption KINDS[] = {
        {x + 20, *y, "geschraubter Stirnblechanschluss", CONNECTION_END_PLATE},
        {x + 20, *y + FORM_PAIR_STEP, "geschraubter Winkelanschluss", CONNECTION_CLEAT},
        {x + 20, *y + 2 * FORM_PAIR_STEP, "geschweißter Anschluss", CONNECTION_WELDED},
    };
    *y += 2 * FORM_PAIR_STEP;
    *y += Add_Declared_Options(view, KINDS, FONT_NORMAL, text, &rec->connection_kind, slot, &COLUMN_FLANGE_BLOCK,
                               COLUMN_FLANGE_CONNECTION);
    *y += FORM_LINE_STEP;
    _Column_Block(rec, view, x, y, width, enabled, on, slot);

    *y += Add_Declared_Check_Box(view, x + 40, *y, "Verstärkung des Stützenprofils durch Stegsteifen", FONT_NORMAL,
                                 text, &FORM.stiffeners, slot, &COLUMN_FLANGE_BLOCK, COLUMN_FLANGE_STIFFENERS);
    *y += FORM_LINE_STEP;
    if (FORM.stiffeners)
        _Stiffener_Block(rec, view, x, y, width, on, slot);

    int* beam = Take_Enable_Slot(enabled);
    const int beam_on = Is_Enabled(*beam);
    const int welded = _Kind(rec) == CONNECTION_WELDED;
    Add_Caption_to_View(view, x, *y, "Trägerflansch:", FONT_BOLD, Form_Text_Colour(beam_on), 0);
    *y += FORM_LINE_STEP;
    Set_Plate_Sub_Form_Style(0);
    Plate_Sub_Form(&rec->beam_flange, view, x + 20, y, FORM_LINE_STEP, FORM_PAIR_STEP, width, *beam, UI_BLACK,
                   SUB_FORM_THICKNESS | SUB_FORM_WIDTH | (welded ? SUB_FORM_MATERIAL | SUB_FORM_BETA_W : 0), "fb");
    if (welded) {
        _Line(view, x, *y, {0, 320, 328, 350, 415},
              {"Schweißnaht Träger - Stütze:", "a", "b", &rec->a_r, "%6.1f", Clamp_Non_Negative, "mm"}, beam_on, beam);
        ColumnFlangeRecord w;
        Column_Flange_In_Use(rec, &w, nullptr);
        _Computed_With_Note(view, x, *y, rec->a_r, w.a_r);
        *y += FORM_LINE_STEP;
    } else {
        _Plate_Block(rec, view, x, y, width, enabled);
        _Row_Block(rec, view, x, y, enabled);
    }

    int* last = Take_Enable_Slot(enabled);
    const int last_on = Is_Enabled(*last);
    if (_Filler_Shown(rec)) {
        Add_Form_Separator(view, x, y, x + RIGHT_EDGE);
        Add_Filler_Metal_Lines(view, x, y, {20, 316, 395, {20, 290, 296, 330, 395}},
                               {&rec->filler_given, &rec->filler_index, &rec->filler_user, &rec->f_u_FM,
                                &COLUMN_FLANGE_BLOCK, COLUMN_FLANGE_FILLER_GIVEN, COLUMN_FLANGE_FILLER_OWN},
                               last_on, last);
        *y += FORM_LINE_STEP;
    }
    Add_Form_Separator(view, x, y, x + RIGHT_EDGE);
    /* γM7 where the computation reads it (the annex sets it always: its
       own value is kept with the others) */
    ColumnFlangeRecord in_use;
    Column_Flange_In_Use(rec, &in_use, nullptr);
    FactorLine factors[3] = {{"M0", &rec->gamma_M0}, {"M2", &rec->gamma_M2}, {"M7", &rec->gamma_M7}};
    Keep_Own_Factors(&rec->std_factors, factors, 3);
    Add_Partial_Factor_Lines(view, x, y, "Materialsicherheitsbeiwerte", {0, 310, 318, 350, 415}, &rec->std_factors,
                             &COLUMN_FLANGE_BLOCK, COLUMN_FLANGE_STD_FACTORS, enabled, last_on, last, factors,
                             Column_Flange_Reads_Gamma_M7(&in_use) ? 3 : 2);
    End_Form(enabled);
}

void Column_Flange_Extra_Form(ColumnFlangeRecord* rec, int view, int x, int* y, int width, int enabled)
{
    (void)enabled;
    if (rec)
        Add_Four_Bolt_Extra_Form(rec->n_sr, view, x, y, width);
}

/* ---- Sketch ---- */

static const double SQRT2 = 1.4142135623730951;

static int _Cut(double v)
{
    /* a dimension at its bound gives a value beyond an int: held at the
       range of Round_Pixel (NaN at its upper end), so that sums of a few
       pixel values stay ints */
    const double limit = 16777216.0;
    return std::fabs(v) <= limit ? (int)v : v < 0 ? -(int)limit : (int)limit;
}

/* The working values of the picture in mm. */
struct FlangeSketch {
    double D;                   /* drawn web depth */
    double u;                   /* flange thickness at the rows: beam flange, stiffener or column flange */
    double f;                   /* first row below the top */
    double h_b, L_b, t_ep, e, A, L_ep;
    double h_L;                 /* legs of the cleat */
    double top_margin;          /* pixels */
};

static void _Sketch_Values(const ColumnFlangeRecord* r, double s, int rows, FlangeSketch* k)
{
    const int kind = _Kind(r);
    const int S = r->stiffeners != 0;
    const double e_h = r->bolts.e, t_st = r->stiffener_plate.t;
    if (r->d_c > 0.01)
        k->D = r->d_c;
    else
        k->D = kind == CONNECTION_WELDED ? std::fmax(8.0 * r->s_c, 0.0) : std::fmax(5.0 * r->t_ep, 8.0 * r->s_c);
    k->top_margin = 0.0;
    k->L_ep = 0.0;
    k->h_L = 0.0;
    if (kind == CONNECTION_WELDED) {
        k->u = r->beam_flange.t;
        k->f = std::fmax(2.0 * r->a_r, 2.0 * r->column_flange.t);
        if (S)
            k->f = std::fmax(k->f, (t_st - k->u) / 2.0 + (r->a_st < t_st - 0.001 ? 2.0 * r->a_st : 0.0));
        k->h_b = r->beam_flange.b;
        k->L_b = k->D;
        k->t_ep = 0.0;
        k->e = 0.0;
        k->A = k->f;
        return;
    }
    k->u = S ? t_st : r->column_flange.t;
    k->A = e_h;
    k->t_ep = r->t_ep;
    k->e = r->e_fb;
    if (r->e1s > 0.001)
        k->f = r->e1s;
    else
        k->f = 2.0 * e_h + (r->e_fb < 0.0 ? -r->e_fb : 0.0);
    if (S && r->e1s > 0.001 && r->e_st + r->e1s < -0.001)
        k->top_margin = -2.0 * s * (r->e_st + r->e1s);
    if (kind == CONNECTION_CLEAT) {
        double h_L = k->f / 2.0 + r->e_fb - k->u / 2.0;
        if (h_L < 10.0 * r->t_ep) {
            h_L = 10.0 * r->t_ep;
            if (r->e1s < 0.001)
                k->f = 10.0 * r->t_ep - r->e_fb + k->u / 2.0;
        }
        k->L_b = 2.5 * r->s_c + h_L;
        k->h_L = h_L;
    } else {
        k->L_b = k->D;
    }
    double sum_p = 0.0;
    for (int i = 0; i < rows - 1; i++)
        sum_p += r->p[i];
    k->h_b = std::fmax(r->beam_flange.b, e_h + k->u - r->e_fb + sum_p);
    if (S)
        k->h_b = std::fmax(k->h_b, k->u + r->d_st);
    k->L_ep = std::fmax(std::fmax(0.0, r->e_fb + e_h - k->u / 2.0) + k->h_b, 2.0 * e_h + sum_p);
}

static void _Stiffener_Plate(int x_from, int x_to, int y_axis, int half, int t_px)
{
    Draw_Rect(x_to, y_axis - half, x_from, y_axis - half + t_px, UI_LIGHT_GREY, -1, -1);
    Draw_Line(x_from, y_axis - half, x_from, y_axis - half + t_px, UI_BLACK, 1);
    Draw_Line(x_to, y_axis - half, x_from, y_axis - half, UI_GREY, 1);
    Draw_Line(x_to, y_axis - half + t_px, x_from, y_axis - half + t_px, UI_GREY, 1);
}

int Column_Flange_Sketch(ColumnFlangeRecord* rec, int x0, int y0, int x1, int y1, double s, int* used_height)
{
    (void)x1;
    if (!rec)
        return 0;
    if (used_height)
        *used_height = y1 - y0;
    Column_Flange_Prepare(rec);
    const int error = Column_Flange_Check(rec, nullptr, 0, 0);
    /* drawn as computed: the working record with its bounds */
    ColumnFlangeRecord w;
    Column_Flange_In_Use(rec, &w, nullptr);
    const ColumnFlangeRecord* r = &w;
    const int kind = _Kind(r);
    const int S = r->stiffeners != 0;
    const double t_fc = r->column_flange.t, s_c = r->s_c;
    const double H = (y1 - y0 - 20) / s;
    /* a record may hold more rows than its 20 slots: draw those */
    const int rows = r->n_rows < 0 ? 0 : r->n_rows > MAX_BOLT_ROWS ? MAX_BOLT_ROWS : r->n_rows;
    FlangeSketch k;
    _Sketch_Values(r, s, rows, &k);
    const double D = k.D, u = k.u;

    /* the column from the side */
    const int x_F = x0 + 10 + Round_Pixel(s * D) + Round_Pixel(s * s_c) + Round_Pixel(s * t_fc);
    const int y_T = y0 + 10 + Round_Pixel(k.top_margin);
    const int y_B = y_T + Round_Pixel(s * H);
    const int x_fi = x_F - Round_Pixel(s * t_fc);
    const int x_W = x_F - (Round_Pixel(s * t_fc) + Round_Pixel(s * D) + Round_Pixel(s * s_c));
    Draw_Rect(x_fi, y_T, x_F, y_B, UI_LIGHT_BLUE, -1, -1);
    Draw_Rect(x_W, y_T, x_fi, y_B, UI_PALE_BLUE, -1, -1);
    Draw_Line(x_F, y_T, x_F, y_B, UI_BLACK, 1);
    Draw_Line(x_fi, y_T, x_fi, y_B, UI_BLACK, 1);
    if (kind != CONNECTION_WELDED && r->e1s > 0.1)
        Draw_Line(x_F, y_T, x_W, y_T, UI_BLACK, 1);
    pxSLn(4);
    Draw_Line(x_fi - Round_Pixel(s * s_c), y_T, x_fi - Round_Pixel(s * s_c), y_B, UI_BLUE, 1);
    pxSLn(0);

    /* the beam */
    const int y_1 = y_T + Round_Pixel(k.f * s);
    int x_E0 = x_F;
    if (kind == CONNECTION_END_PLATE)
        x_E0 = x_F + Round_Pixel(r->t_ep * s);
    else if (kind == CONNECTION_CLEAT)
        x_E0 = x_F + Round_Pixel(s_c * s / 2.0);
    const int x_E1 = x_E0 + Round_Pixel(k.L_b * s);
    const int u_px = Round_Pixel(s * u);
    const int e_px = Round_Pixel(k.e * s);
    const int y_U = e_px + y_1 - Round_Pixel(s * u / 2.0);
    const int y_Ub = y_U + u_px;
    const int y_L = y_Ub - u_px + Round_Pixel(s * k.h_b) - u_px;
    Draw_Rect(x_E0, y_U, x_E1, y_Ub, UI_LIGHT_BLUE, -1, -1);
    Draw_Line(x_E0, y_U, x_E1, y_U, UI_BLACK, 1);
    Draw_Rect(x_E0, y_Ub, x_E1, y_L, UI_PALE_BLUE, -1, -1);
    Draw_Line(x_E0, y_Ub, x_E1, y_Ub, UI_BLACK, 1);
    Draw_Rect(x_E0, y_L, x_E1, y_L + u_px, UI_LIGHT_BLUE, -1, -1);
    Draw_Line(x_E0, y_L, x_E1, y_L, UI_BLACK, 1);
    Draw_Line(x_E0, y_L + u_px, x_E1, y_L + u_px, UI_BLACK, 1);
    Draw_Line(x_E0, _Cut(e_px + y_1 - u_px / 2.0), x_E0, y_L + u_px, UI_BLACK, 1);

    const int n_st = r->n_st < 0 ? 0 : r->n_st > MAX_BOLT_ROWS ? MAX_BOLT_ROWS : r->n_st;
    if (kind == CONNECTION_WELDED) {
        if (S) {
            const double l_st = r->stiffener_plate.l, t_st = r->stiffener_plate.t;
            const double l_S = l_st <= 0.01 || l_st >= D + s_c - 0.01 ? D + s_c : l_st;
            const int x_S1 = x_fi - Round_Pixel(l_S * s);
            const int half = Round_Pixel(t_st * s / 2.0), t_px = 2 * half;
            int y_S = e_px + y_1;
            for (int i = 0; i < n_st; i++) {
                _Stiffener_Plate(x_fi, x_S1, y_S, half, t_px);
                if (l_S < D + s_c - 0.01)
                    Draw_Line(x_S1, y_S - half, x_S1, y_S + half, UI_GREY, 1);
                if (r->a_st < t_st - 0.001 && Weld_Throat_Given(r->a_st)) {
                    const int leg = Round_Pixel(r->a_st * SQRT2 * s);
                    Draw_Corner_Triangle(x_fi, y_S - half, leg, 1, UI_GREY, 1, UI_BLACK);
                    Draw_Corner_Triangle(x_fi, y_S + half, leg, 2, UI_GREY, 1, UI_BLACK);
                }
                y_S += Round_Pixel(s * k.h_b) - u_px;
            }
        }
        if (Weld_Throat_Given(r->a_r) && r->a_r < u - 0.001) {
            const int leg = Round_Pixel(r->a_r * SQRT2 * s);
            Draw_Corner_Triangle(x_F, _Cut(y_1 - u_px / 2.0), leg, 0, UI_GREY, 1, UI_BLACK);
            Draw_Corner_Triangle(x_F, _Cut(u_px / 2.0 + y_1), leg, 3, UI_GREY, 1, UI_BLACK);
        }
    } else {
        const FastenerRecord* b = &r->bolts;
        if (kind == CONNECTION_END_PLATE) {
            const int y_P = y_1 + Round_Pixel(std::fmin(0.0, r->e_fb - u / 2.0) * s) -
                            (r->e_fb > 0.0 ? Round_Pixel(b->e * s) : 0);
            Draw_Rect(x_F, y_P, x_F + Round_Pixel(r->t_ep * s), y_P + Round_Pixel(k.L_ep * s), UI_BLUE_GREY, 1,
                      UI_BLACK);
        } else {
            ProfileRecord cleat;
            Profile_Init(&cleat);
            cleat.source = SOURCE_PARAMETRIC;
            cleat.type = PROFILE_ANGLE;
            cleat.h = cleat.b_fo = k.h_L;
            cleat.t_w = cleat.t_fo = r->t_ep;
            cleat.rolled = 1;
            cleat.r_o = cleat.r_u = 2.0 * r->t_ep;
            Profile_Compute(&cleat, nullptr, 0, "");
            ProfileSketchParams pp;
            Clear_Profile_Sketch_Params(&pp);
            pp.x0 = pp.x1 = x_F;
            pp.y0 = pp.y1 = y_U;
            pp.scale = s;
            pp.fill = UI_BLUE_GREY;
            pp.width = 1;
            pp.outline = UI_BLACK;
            pp.profile = &cleat;
            Draw_Profile_Section(&pp, 0);
        }
        /* the bolts of the rows the model draws */
        const double b_p = r->backing_plates ? s * r->backing_plate.t : 0.0;
        const int x_N = x_fi - Round_Pixel(b_p);
        int y = y_1;
        for (int i = 0; i < rows; i++) {
            if (i > 0)
                y += Round_Pixel(s * r->p[i - 1]);
            const int drawn = r->n_sr != 4 || r->row_bolts[i] == 4 || r->row_kind[i] != 2;
            if (r->row_bolts[i] <= 0 || !drawn)
                continue;
            if (r->backing_plates) {
                const int half = 2 * Round_Pixel(b->e * s / 2.0);
                Draw_Rect(x_N, y - half, x_N + Round_Pixel(b_p), y + half, UI_LIGHT_GREY, 1, UI_BLACK);
            }
            Draw_Bolt_Side_View(x_F + Round_Pixel(r->t_ep * s), y, x_N, y, Round_Pixel(s * b->d / 2.0),
                                Round_Pixel(s * b->e / 2.0), Round_Pixel(s * b->head_k), Round_Pixel(s * b->nut_m),
                                b->hv_set ? Round_Pixel(s * b->washer_t) : 0, Round_Pixel(s * b->washer_t),
                                Round_Pixel(s * b->washer_d / 2.0), 0, UI_LIGHT_GREEN, 1, UI_BLACK);
        }
        if (S) {
            const int x_S1 = x_fi - Round_Pixel(s * D) - Round_Pixel(s * s_c);
            int y_S = y_1 + Round_Pixel(s * r->e_st);
            for (int i = 0; i < n_st; i++) {
                if (i > 0)
                    y_S += Round_Pixel(s * r->p_st[i - 1]);
                double t = r->stiffener_plate.t, a = r->a_st;
                if (i == 0) {
                    if (r->t_st1 > 0.1)
                        t = r->t_st1;
                    a = r->a_st1;
                } else if (i < n_st - 1 && r->t_stz > 0.1) {
                    t = r->t_stz;
                }
                const int half = Round_Pixel(s * t / 2.0), t_px = 2 * half;
                _Stiffener_Plate(x_fi, x_S1, y_S, half, t_px);
                if (a <= t - 0.001 && a > 0.1) {
                    const int leg = Round_Pixel(a * s * SQRT2);
                    const int upper = y_S - half, lower = y_S + half;
                    const int above = y0 + 10 + Round_Pixel(k.f * s) + 2 * Round_Pixel(a * s) < upper;
                    Draw_Corner_Triangle(x_fi, upper, leg, above ? 1 : 2, UI_GREY, 1, UI_BLACK);
                    /* below the lower face, unless the drawing ends within two legs */
                    Draw_Corner_Triangle(x_fi, lower, leg, lower > y_B - 2 * leg ? 1 : 2, UI_GREY, 1, UI_BLACK);
                }
            }
        }
    }

    /* F_fc pulls the flange to the right */
    const int N = _Cut(std::fmax(k.A, 15.0));
    int y_A = y_1;
    if (kind != CONNECTION_WELDED && r->n_group_rows > 2)
        y_A += Round_Pixel(s / 2.0 * (r->p[0] + r->p[1]));
    else if (kind != CONNECTION_WELDED && r->n_group_rows == 2)
        y_A += Round_Pixel(s / 2.0 * r->p[0]);
    pxFgc(UI_DARK_RED_2);
    Draw_Screen_Force_Arrow(x_fi - Round_Pixel(s * s_c) - N / 2, y_A, N, 1, "Ffc", 0.0);
    Draw_Screen_Force_Arrow(x_F + Round_Pixel(s * s_c) + N / 2, y_A, N, 0, "", 0.0);
    pxFgc(UI_BLACK);
    if (error)
        Show_Sketch_Error(x0 + 30, y1 + SKETCH_ERROR_BASELINE);   /* in the band below */
    return error ? 1 : 0;
}
