#ifndef STAHL_EC3_PRTDIALOG_H
#define STAHL_EC3_PRTDIALOG_H

/* The modal dialog "Ausdrucksteuerung": one page of items that edit the
   job's print control directly, and the remarks ("Vorbemerkungen") in the
   comment editor. */

#include "stahl_ec3/prtctrl.h"

/* Remarks lines longer than this are broken at a blank. */
#define REMARKS_LINE_MAX 110

/* Returns 0. Cancel keeps the changes as OK does: the items edit the record. */
int Edit_Print_Control(PrintControl* pc);
/* Adds the items of the dialog's page for pc to view. */
void Draw_Print_Control_Page(PrintControl* pc, int view);
/* Runs after every build of the page: opens the comment editor when the
   remarks button was clicked (result 1, the page is built again), then
   wraps and counts the remarks. */
int Normalise_PrintControl(PrintControl* pc);
/* Value callback of the tolerance field: into 0 .. 10 percent. */
void Clamp_Tolerance(double* value);

/* Breaks every line longer than REMARKS_LINE_MAX characters at its last
   blank at or before that length; returns the number of line ends. */
int Wrap_Remarks(char* text);

/* The detailed load combination in its page form: option 0 none,
   1 governing, 2 the combination of the number. */
void Detailed_Load_To_Page(int field, int* option, double* number);
/* The print control's value: 0 none, 1 governing, -n combination n. */
int Detailed_Load_From_Page(int option, double number);

#endif
