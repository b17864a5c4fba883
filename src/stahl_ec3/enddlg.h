#ifndef STAHL_EC3_ENDDLG_H
#define STAHL_EC3_ENDDLG_H

/* Small dialogs of the frame: the end dialog "BEARBEITUNG BEENDEN", a
   question sheet whose content the caller draws, the value callbacks that
   clamp number fields, bitmap buttons built from view items and a
   utilisation bar. */

/* Choices of the end dialog. */
#define END_SAVE_AND_LEAVE   1      /* "speichern und beenden" */
#define END_LEAVE_NO_SAVE    0      /* "beenden ohne zu speichern" */
#define END_CANCELLED       -1

/* 1, 0 or -1 (above). */
int Show_End_Dialog(void);

/* Draws the content of a question sheet: (view, 20, y from 20, data). */
typedef void (*AskDrawFct)(int view, int x, int* y, void* data);

/* kind < 0 "Info" with cancel only; 0 or 1 "Nachfrage" with cancel and OK
   (1: OK is the default); 2 and above "Nachfrage" with cancel only.
   1 when OK was pressed, else 0. */
int Ask_In_Sheet(int kind, int width, int height, const char* help_topic, void* data,
                 AskDrawFct draw);

/* Value callbacks of number fields. */
void Clamp_Non_Negative(double* value);    /* below 0 -> 0 */
void Clamp_At_Least_One(double* value);    /* below 1 -> 1 */
void Clamp_Zero_To_One(double* value);     /* into 0 .. 1 */
void Make_Absolute(double* value);         /* negative -> its magnitude */

/* Bitmap buttons: a click is kept pending and turned into *flag (1; the
   up/down button 1 for its upper, 2 for its lower half) by the next build
   of the page. */
void Add_Toggle_Button(int view, int x, int y, int* flag, const char* text, int no_caption);
/* The work button (bitmap left of x, the caption text at (x, y)). */
void Add_Work_Button(int view, int x, int y, int* flag, const char* text);
/* A button over the rectangle, with the text as its label when not empty. */
void Add_Area_Button(int view, int x0, int y0, int x1, int y1, int* flag, const char* text);
/* The up/down bitmap left-aligned at x around y. */
void Add_Up_Down_Button(int view, int x, int y, int* flag);

/* A bar 100 pixels wide and 9 high above y, filled green to ratio * 100;
   a ratio outside 0 .. 1 shows a red box with "xxxxxxxxxxxx". */
void Add_Utilisation_Bar(int view, int x, int y, double ratio);

#endif
