/* Upper limits of the count fields of the components: as many bolts as the
   sketches, the bolt-by-bolt checks and the print list can carry. A count
   below one or above its limit is an input error of the component's check,
   named with its field and the limit; the record keeps the count. */
#ifndef STAHL_EC3_KOMPONENTEN_COUNT_LIMITS_H
#define STAHL_EC3_KOMPONENTEN_COUNT_LIMITS_H

#include "base/print_stream.h"
#include "kwvlib/field_decl.h"
#include "stahl_ec3/komponenten/input_errors.h"

/* Fasteners of the group of components 10 and 11 (a factor of the
   resistance, drawn as one bolt). */
const int MAX_GROUP_BOLTS = 1000;
/* Bolt rows in the force direction and bolts per row of component 12, each
   bolt drawn and checked on its own: the bound of the bolt rows of the
   end plate. */
const int MAX_BEARING_BOLTS = 20;

/* The checks of one input each, written through Input_Error: the line in
   the print list with the error mark (symbol in print mark-up), the
   message box with msgbox and the note of the field at offset field of
   the component's record (NO_FIELD: a value derived from several fields).
   Each gives 0 when the value is allowed, else 1. */

/* value in 1 .. limit: "<name> <symbol> = <value>, höchstens <limit>
   zulässig" (or "mindestens 1 erforderlich" below one). */
int Check_Count_Limit(PrintStream* s, int msgbox, const char* name, const char* symbol, int value, int limit,
                      long field);

/* The least value of an input the computation divides by or measures
   with: below it a thickness, a width or a factor is not given. */
const double POSITIVE_INPUT_LEAST = 0.01;

/* 1 when an input the computation divides by or measures with is given:
   at least POSITIVE_INPUT_LEAST, below which Check_Positive_Input refuses
   it with its field. */
inline int Positive_Input_Given(double value)
{
    return value >= POSITIVE_INPUT_LEAST;
}

/* 1 when a partial factor is given: at least POSITIVE_INPUT_LEAST, below
   which Check_Partial_Factor refuses it with its field. */
inline int Partial_Factor_Given(double gamma)
{
    return Positive_Input_Given(gamma);
}

/* value at least POSITIVE_INPUT_LEAST: "<name> <symbol> = <value> <unit>,
   > 0 erforderlich" at 0 and below, "..., mindestens 0.01 <unit>
   erforderlich" above 0 (the value as the file stores it), an input the computation divides by or measures with. */
int Check_Positive_Input(PrintStream* s, int msgbox, const char* name, const char* symbol, double value,
                         const char* unit, long field);

/* A distance that must be given (a spacing of several bolts in a row):
   "<name> <symbol> = <value> mm, > 0.1 mm erforderlich" at or below
   DISTANCE_NOT_GIVEN (fasteners/fastconn.h), the value as stored. */
int Check_Distance_Given(PrintStream* s, int msgbox, const char* name, const char* symbol, double value, long field);

/* value as the file stores it, for a line that says how a value is read:
   one decimal where that is the value (0.0, 0.1, 40.0), else as many as it
   takes (0.05, 0.005), so that a value the list reads as not given never
   shows as another. Returns out. */
const char* Stored_Value_Text(char* out, size_t size, double value);

/* The texts of a line that says a value lies outside low ... high (a bound
   of -HUGE_VAL or HUGE_VAL: none on that side, its text empty): the value
   and the bounds with the field's decimals, more where these would show
   the value on or inside the bounds as shown (2.001 as "2.00" against 2,
   170.01 as "170.0" against 170.0), so that the line never reads as a
   value it allows. */
struct OutsideTexts {
    char value[32];
    char low[32];
    char high[32];
};
void Outside_Range_Texts(double value, int decimals, double low, double high, OutsideTexts* out);

/* The largest partial factor a check takes: an annex's factors lie
   between 1 and 1.5, and a factor of this size already divides a
   resistance down to nearly nothing. */
const double MAX_PARTIAL_FACTOR = 10.0;

/* A partial factor in 0.01 .. MAX_PARTIAL_FACTOR: "<name> <symbol> =
   <value>, > 0 erforderlich" below, "... höchstens 10.00 zulässig" above
   (two decimals, as its field shows it). One below PARTIAL_FACTOR_LEAST is
   computed with and said as a condition: "<name> <symbol> = <value> <
   1.00: Bemessungswert über dem charakteristischen Wert EC 3-Bedingung !!"
   (two decimals, more where the file stores more), with its note under
   the field. */
int Check_Partial_Factor(PrintStream* s, int msgbox, const char* name, const char* symbol, double value, long field);

/* value in low .. high: "<name> <value> nicht zulässig, nur <low> bis
   <high>". */
int Check_Choice_Range(PrintStream* s, int msgbox, const char* name, int value, int low, int high, long field);

/* The checks of a field its block declares an input error outside the
   values it offers (kwvlib/field_decl.h): the range is the declaration's,
   so that reader, page and check keep one range, written once. declared
   is the field's constant of the block; a constant the block does not
   declare is a fault of the program and refused. Each gives 0 when the
   declaration offers the value, else 1. */

/* A count: "<name> <symbol> = <value>, höchstens <high> zulässig", or
   "mindestens <low> erforderlich" below the declared low. */
int Check_Declared_Count(PrintStream* s, int msgbox, const BlockDecl* block, int declared, const char* name,
                         const char* symbol, int value, long field);

/* A choice or a list of values: "<lead><what> <value> nicht zulässig, nur
   <low> bis <high>" (or the declared values, "2 oder 4"). */
int Check_Declared_Choice(PrintStream* s, int msgbox, const BlockDecl* block, int declared, const char* lead,
                          const char* what, int value, long field);

#endif
