#ifndef STAHL_EC3_PRLIST_FILE_H
#define STAHL_EC3_PRLIST_FILE_H

/* The print list's file beside the item: its temporary file, the mark, the
   folder lock, the identity of the input file the list is of, and the PDF
   beside it. The composition of the list is prlist's. */

#include "base/print_stream.h"

/* The list is written into a temporary file beside it and replaces the old
   one when it is closed complete. Begin gives the stream of the temporary
   file, null when it cannot be made (a list the run may not replace, in a
   read-only folder, no regular file, is kept as it is; either is said on
   standard error, Discard_Print_List). */
PrintStream* Begin_Print_List_File(void);
/* Closes the stream and puts the list in place: 0 written and in place, 1
   failed (old list kept or removed as Discard_Print_List says), 2 in place
   but not known to be on the disk (the folder's sync failed; one line says
   so, and the mark stays for the next run of the item). A list of the file
   goes in marked, as a save's file does: the input file on disk is
   compared with the one the run read (Print_List_Input_Read) in the folder
   lock together with the rename, and a list of an input replaced meanwhile
   that cannot be marked does not go in. The mark goes afterwards only
   while the list there is the one it wrote and the input is still the one
   read. A page's list where no mark can be made goes to TEMP instead
   (0; Page_List_Shown_Path names it). The PDF beside a list is made only
   from the list standing beside it (Render_Print_List_PDF). */
int  End_Print_List_File(PrintStream* s);
/* The input file as the loading of the job read it (none: null or a stamp
   that does not exist). */
struct HostFileStamp;
void Print_List_Input_Read(const HostFileStamp* read);
/* Where the page's last written list stands: the item's list, or its copy
   in TEMP; empty when none was written. The copies in TEMP and their PDFs
   go when the run ends. */
const char* Page_List_Shown_Path(void);
/* The page's last list beside the item as it wrote it, kept open from
   before it went in until the next list is written; null where the list
   went to TEMP or none was written. The viewer shows and prints what it
   reads from it (a batch run of the item may replace the list meanwhile). */
FILE* Page_List_Shown_File(void);
/* 1 when the page's last list went to TEMP (Page_List_Shown_Path names the
   copy there): the viewer puts no PDF beside it. */
int Page_List_Shown_Aside(void);
/* A run that ends while its list is being written (a signal at a box
   raised meanwhile) leaves no temporary file of it: the stream is closed
   and the file removed; the mark, where the list made it, stays for the
   leave road to settle. */
void Abandon_Print_List(void);
/* A list of the page's values (a preview, a print) is written between
   Print_List_From_Page(1) and (0). It is marked beside the item before it
   is written; when it cannot be written the old list stays and the line
   says so. Any other list is the one of the input file: once it stands,
   the PDF that stood beside the old list is made again from it and the
   mark goes. Before a list replaces another, the PDF beside it is removed
   (one the run may not replace stays, said in one line). */
void Print_List_From_Page(int on);
/* The mark ("<list>.offen") stands while the list beside the item may not
   be the one of its input file: from before a list of the page's values or
   a save is written until a list of the file stands. It is a regular file
   made new beside the list, never through a link; a folder, link or other
   object of its name is no mark and is left alone (one line says so). Mark:
   1 made, 0 it stood already, -1 it cannot be made or is not known to be
   on the disk. Any run of the item that finds it writes the list of the
   file. */
int  Mark_Print_List(void);
/* The mark made where none stands (another run took it away): 1 made. An
   object of its name that is no mark stays, unsaid. */
int  Mark_Print_List_Again(void);
int  Print_List_Marked(void);
void Unmark_Print_List(void);
/* The line said when the run's last list of the input file could not be
   written ("Druckliste ... nicht geschrieben: ..."), which also says what
   became of the list standing (a marked list of the page's values stays
   with its mark); empty when it was written. */
const char* Print_List_Not_Written_Line(void);
/* Removes the page's list of a new item (no input file), its PDF and the
   mark. */
void Remove_Page_Print_List(void);
/* Removes the old print list of the design item where the run may replace
   it, so that no outdated calculation is shown as the current one; a list
   the run may not replace is kept, never emptied. One line on standard
   error gives the reason and what became of the old list. The PDF beside
   it goes too, and the mark. */
void Discard_Print_List(const char* reason);

#endif
