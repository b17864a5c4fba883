#ifndef STAHL_EC3_LOADCHECK_H
#define STAHL_EC3_LOADCHECK_H

/* Check with load combinations: the only place where the design values of
   the load table meet the resistances of the current component. Fills the
   utilisation U of every load combination and, with a stream, writes the
   check lines and the final verdict. Nothing happens without the proof
   switch. */

#include "stahl_ec3/job.h"
#include "stahl_ec3/load_columns.h"

/* s may be null (utilisations only); detail is DETAIL_*. */
void Verify_Load_Combinations(JobRecord* job, int component, PrintStream* s, int detail);

/* A design value column (0 to 2) that the component's current switches
   leave out of the check: the switch as the page names it ("Nachweis Druck
   nicht gewählt"); null when the column is checked. A value typed there is
   named in the check with this reason. */
const char* Load_Column_Switched_Off(const JobRecord* job, int component, int column);

/* The switches that decide which design values a component takes, as its
   computation reads them (a value kept beyond the offered ones at the
   value its declaration names): the weld's directional method, the bolts'
   shear with tension. The load list's labels, the page's columns and the
   check read them here. */
int Load_Weld_Directional(const JobRecord* job);
int Load_Bolts_Shear_With_Tension(const JobRecord* job);

/* The print list's label of a load column's quantity, the subscript in the
   print font's markup ("F╬\\t,Ed╬r"), into label; returns label. */
const char* Load_Column_Label(const LoadColumnHeading* h, char* label, int size);

#endif
