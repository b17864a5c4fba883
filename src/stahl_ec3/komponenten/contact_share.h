#ifndef STAHL_EC3_KOMPONENTEN_CONTACT_SHARE_H
#define STAHL_EC3_KOMPONENTEN_CONTACT_SHARE_H

/* The share of a compression force passed on by contact (a flange or a
   stiffener bearing on its counterpart), 0 to 1. The file keeps the share
   typed; the checks compute with the share in use and say so in the print
   list, the page says it under the field. Components 3, 7 and 20 use it. */

#include "base/print_stream.h"

/* The German annex of the 2025 edition lets at most 90 % of the force pass
   by contact; the rest goes through the welds. */
extern const double CONTACT_SHARE_NA_DE_MAX;

/* The share a check computes with: the stored share within 0 to 1, under
   the German annex of the 2025 edition at most CONTACT_SHARE_NA_DE_MAX. */
double Contact_Share_In_Use(double stored);

/* The print list's line when used differs from stored:
   "Druckkontakt 95%, gerechnet mit 90% nach NA-DE" (the reason only for the
   annex's cap). Nothing without a stream or a difference. */
void Print_Contact_Share_In_Use(PrintStream* s, double stored, double used);

/* The page's note under the field, which holds the share in percent:
   "gerechnet mit 90 % nach NA-DE" when the annex's cap applies to it,
   otherwise null. */
const char* Contact_Share_Page_Note(double stored_percent);

#endif
