/* Upper limits of the count fields of the components: as many bolts as the
   sketches, the bolt-by-bolt checks and the print list can carry. A count
   below one or above its limit is an input error of the component's check,
   named with its field and the limit; the record keeps the count. */
#ifndef STAHL_EC3_KOMPONENTEN_COUNT_LIMITS_H
#define STAHL_EC3_KOMPONENTEN_COUNT_LIMITS_H

#include "base/print_stream.h"
#include "stahl_ec3/komponenten/input_errors.h"

/* Fasteners of the group of components 10 and 11 (a factor of the
   resistance, drawn as one bolt). */
const int MAX_GROUP_BOLTS = 1000;
/* Bolt rows in the force direction and bolts per row of component 12, each
   bolt drawn and checked on its own: the bound of the bolt rows of the
   end plate. */
const int MAX_BEARING_BOLTS = 20;

/* 0 when value lies in 1 .. limit. Otherwise 1, and the line "<name>
   <symbol> = <value>, höchstens <limit> zulässig" (or "mindestens 1
   erforderlich" below one) in the print list (symbol in print mark-up) and
   in a message box with msgbox (plain symbol). An error of the field at
   offset field of the component's record is noted for the page with the
   plain symbol (input_errors.h). */
int Check_Count_Limit(PrintStream* s, int msgbox, const char* name, const char* symbol, const char* plain, int value,
                      int limit, long field = NO_FIELD);

/* 0 when value is at least 0.01. Otherwise 1, and the line "<name>
   <symbol> = <value> <unit>, > 0 erforderlich" with the error mark in the
   print list (symbol in print mark-up) and in a message box with msgbox
   (plain symbol): an input the computation divides by or measures with,
   named with its value; noted for the page as "<plain> = <value> <unit>,
   > 0 erforderlich" when field is given. */
int Check_Positive_Input(PrintStream* s, int msgbox, const char* name, const char* symbol, const char* plain,
                         double value, const char* unit, long field = NO_FIELD);

/* 0 when value lies in low .. high. Otherwise 1, and the line "<name> <value>
   nicht zulässig, nur <low> bis <high>" with the error mark (and in a
   message box with msgbox), noted for the page when field is given. */
int Check_Choice_Range(PrintStream* s, int msgbox, const char* name, int value, int low, int high,
                       long field = NO_FIELD);

#endif
