#ifndef FORMS_BOLT_ROWS_H
#define FORMS_BOLT_ROWS_H

/* What the forms of bolt rows share: the row counts of the column flange,
   the end plate, the end plate with a thermal separation layer and the
   stand-alone T-stub edit rows of records that hold 20 rows. */

/* Change callback of a row count: below 1 becomes 1, above 20 becomes 20,
   so that no form, conversion or sketch runs beyond the 20 rows of a
   record. */
void Clamp_One_To_Twenty(double* value);

#endif
