/* The notes of the last check's input errors on a component page: a row
   whose field is one the check found wrong shows the check's note in red
   under the field, and what the form builds below that row moves down by
   the note's height. */
#ifndef FORMS_ERROR_NOTES_H
#define FORMS_ERROR_NOTES_H

#include <cstddef>

/* The input errors the last component check noted
   (stahl_ec3/komponenten/input_errors.h) become the page's notes, until
   the next call: taken when the record at base goes to the page. With
   keep_placed (a check taken again for a later form of the same page, the
   forms above it standing built), a note the same as one taken before for
   that record keeps the field that shows it. */
void Take_Error_Notes(const void* base, int keep_placed = 0);
/* A page build of the record at base (size bytes) into the view begins:
   each note taken for that record stands under the field bound to its
   place in it. A null base: no notes. */
void Begin_Error_Notes(int view, const void* base, size_t size);
/* For a number or text field at x whose row stands at y, bound to value: its note,
   if the check noted one, at (x, y + FORM_NOTE_STEP) in the small font,
   red, or purple for a condition not met that refuses nothing (silver
   while the field is not editable); a further note at the
   same x and y (a record field the shown value stands for) one
   FORM_NOTE_STEP lower each. Nothing outside a build or for a value
   outside the record. */
void Add_Error_Note(int view, int x, int y, const void* value, const int* activity);
/* For a value the page does not show (kept from the file, asked for by
   another edition or choice): its note after the value's name, "<name>:
   <note>", as Add_Error_Note places it under the field at x whose row
   stands at y, the field that leads to the value. */
void Add_Hidden_Error_Note(int view, int x, int y, const void* value, const int* activity, const char* name);
/* A value the page shows through another one's field (a column's web
   thickness taken from its profile's, the lower flange that the field of a
   pair stands for, a web plate as thick as the web): its notes stand
   under the field bound to shown as that field's own, after "<name>: "
   where a name is given; with refusals_only a condition's note does not.
   A chain of them leads to the field at its end. For the build begun
   (Begin_Error_Notes) until it ends; a value a field of the page shows
   itself keeps its note there too. */
void Show_Error_Notes_Through(const void* value, const void* shown, const char* name, int refusals_only = 0);
/* The column the notes of the next builds stand in, from left to right
   (the page's: a form's column ends short of the divider). A note that
   would reach past the right edge stands further left and ends there, but
   not left of the column's left edge. right 0: no column (notes stand at
   their fields whatever their length). */
void Set_Error_Note_Column(int left, int right);
/* How many of the notes taken (Take_Error_Notes) no field of the builds
   since has shown, neither its own nor one it is shown through; the first
   max of them by their places in the record and their texts (either array
   may be null). A note that stands nowhere is a value the page cannot
   mend. */
int Error_Notes_Not_Placed(long* offsets, const char** texts, int max);
/* The build ends: whatever it added below a row with notes moves down by
   FORM_NOTE_STEP for each note line of each such row above it. Returns the
   height added. */
int End_Error_Notes(int view);

#endif
