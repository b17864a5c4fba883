#ifndef NAD_NAD_SUPPLIED_H
#define NAD_NAD_SUPPLIED_H
/* The two annexes supplied with the program, "Standard" (shown as
   "EC-Standardparameter") and "Deutschland", set up from the compiled-in
   values and written as DATA\NAD\Standard.NAD and DATA\NAD\Deutschland.NAD. */

struct NadRecord;

/* german 0: "EC-Standardparameter", 1: "Deutschland". */
void Build_Supplied_NAD(int german, NadRecord* record);
/* Writes both files into the folder; 0 when both were written. */
int  Write_Supplied_NAD_Files(const char* folder);

#endif
