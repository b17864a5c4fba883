#ifndef STAHL_EC3_MAINLOOP_H
#define STAHL_EC3_MAINLOOP_H

/* The interactive run on the full-screen page: the set-up of the sheet,
   the event loop with the toolbar, the main page of the design item, the
   paint callback of the component's sketch and the close callback. */

/* Runs the page until the end dialog leaves it; the result is the exit code
   (1 when the job was saved or its print list rebuilt, else 0). */
int Run_Interactive(void);

/* The host's close button: asks "Aktuelle Bearbeitung abbrechen?"; yes ends
   the sheets and the graphics and returns 0x8000 (the host ends the
   program, nothing is saved), no returns 0. */
int Confirm_Close(void);

/* Rebuilds all items of the page in the view (view coordinates; dx, dy the
   sheet displacement, right and bottom the screen's last pixel). */
void Draw_Main_Page(int view, int dx, int dy, int right, int bottom);

/* The toolbar's overlay: the annex button (code 8, its top-left corner at
   x, y) carries the flag of the annex in use on its pole, the European one
   for "EC-Standardparameter", the German one for "Deutschland", a user
   annex's own; nothing on any other button. */
void Draw_Annex_Button_Flag(int code, int x, int y);

/* Paint callback of the sketch area; data is the job. */
void Draw_Sketch_Callback(int x0, int y0, int x1, int y1, void* data);

/* Writes the input file of the job: into a temporary file beside it, every
   write checked, then renamed over it. 0 saved (result code 1, with
   confirm the box "gesichert"); 1 failed: the old file is kept and the box
   "Schreibfehler !!!" shown, which names the field and its value when a
   value the file cannot hold kept the save from being written. */
int Save_Job(int confirm);

/* The job read again from its saved input file, checked, and its print
   list written: the print list always belongs to what the file holds. */
void Rebuild_Saved_Print_List(void);

/* The unit the current component reads its stored design forces in (the
   weld: per cm without a length, else force), followed from one change of
   the page to the next: when it changes while a load combination holds a
   value, a box says that the numbers, which stay as stored, are now read
   in the other unit. start takes the unit without a word. */
void Follow_Load_Unit(int start);

/* Governing utilisation of the load combinations: from the first U, each
   larger one or one below -0.001 replaces it; a value below -0.001 ends
   the scan. count must be at least 1. */
double Governing_Utilisation(const struct LoadRecord* loads, int count);

/* The view of the page while the interactive run lasts, else -1. */
extern int MAIN_VIEW;

#endif
