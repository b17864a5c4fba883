#ifndef FORMS_BOLT_ROWS_H
#define FORMS_BOLT_ROWS_H

/* What the forms of bolt rows share: the row counts of the column flange,
   the end plate, the end plate with a thermal separation layer and the
   stand-alone T-stub edit rows of records that hold 20 rows; the column
   flange and the end plate also share the model of four bolts per row,
   with each row's arrangement "4 ", "2a" or "2i". */

#include "forms/formconv.h"
#include "stahl_ec3/komponenten/column_flange.h"

/* Change callback of a row count: below 1 becomes 1, above 20 becomes 20,
   so that no form, conversion or sketch runs beyond the 20 rows of a
   record. */
void Clamp_One_To_Twenty(double* value);

/* "Berücks. der maßgebenden | aller Gruppe(n)" at (x, y): the options of
   the declared choice of the groups compared (0 the governing group, 2
   all of them); the height of a kept value's note under them. */
int Add_Group_Choice(int view, int x, int y, int colour, int* all_groups, int* slot, const BlockDecl* block,
                     int field);

/* Short names of the literature bases of four bolts per row (method 0 a
   research report, 1 a doctoral thesis, 2 a handbook). */
extern const char* const FOUR_BOLT_METHOD_LABELS[3];

/* Arrangements of the bolts of one row under the four-bolt model. */
enum { ROW_FOUR_BOLTS = 0, ROW_OUTER_BOLTS = 1, ROW_INNER_BOLTS = 2 };

/* The rows as the forms show them: counts as numbers, the bolts-per-row
   choice (0 two, 1 four), whether the record held the four-bolt model at
   the last conversion (-1 not yet known), and each row's arrangement. */
struct BoltRowForm {
    double rows;
    double group_rows;
    int four_bolts;
    int memo;
    int arrangement[MAX_BOLT_ROWS];
    /* as the record gave them: a row the user left keeps what it stores */
    int rows_read;
    int arrangement_read[MAX_BOLT_ROWS];
};

/* The rows of a record: counts, model 2 or 4, per row the bolts (2 or 4)
   and the position flag (1 inner, 0 outer). */
struct BoltRowFields {
    int* n_rows;
    int* n_group_rows;
    int* n_sr;
    int* row_bolts;
    int* row_kind;
};

/* Record -> form. Rows beyond the first 20 are never touched. */
void Bolt_Rows_To_Form(BoltRowForm* form, const BoltRowFields& rec);
/* Form -> record: the counts (+ 0.1, truncated; a count the field left
   as stored stays, so that the check reports a count beyond 20 or below
   1), and the model: under four bolts per row a row whose arrangement the
   user chose, and a row the user added, follow the arrangement; on the
   first conversion after the model was chosen every row gets four bolts;
   switched to two bolts per row, every row gets two bolts and keeps its
   position flag. A row the user left keeps what the record stores. */
void Bolt_Rows_From_Form(BoltRowForm* form, const BoltRowFields& rec);

/* The rows of the form: the count truncated, at most 20. */
int Bolt_Row_Count(double rows);

/* The arrangement lists "4 ", "2a", "2i" in red. */
const ListEntry* Row_Arrangement_List(void);

/* The spacing lines "p" with the subscript "1-2", "2-3" ... of the rows 1
   to R (at most 20), "Abstand" at label_x and "der Schraubenreihen
   voneinander" 12 px lower on the first; with arrangements, each line also
   carries the list of the lower row's arrangement at list_x. *y ends where
   the next line goes: 22 px below the last spacing, 34 with one spacing.
   Nothing for R < 2. */
void Add_Row_Spacing_Lines(int view, int x, int* y, int rows, double* p, const FormColumns& c, int label_x,
                           int* arrangement, int list_x, int on, int* slot);

/* Below the sketch of the column flange and the end plate, while the
   record holds the four-bolt model (n_sr 4): the note that the model goes
   beyond EN 1993-1-8, in blue at x_n = (x + width - 445) / 2, one line
   below *y; *y ends a line above the note's end. Nothing otherwise. */
void Add_Four_Bolt_Extra_Form(int n_sr, int view, int x, int* y, int width);

#endif
