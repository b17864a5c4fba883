#ifndef STAHL_EC3_PRLIST_H
#define STAHL_EC3_PRLIST_H

/* The print list: opening with its contents entry and version line, the
   generator that runs the job and writes the document (or only computes
   without a stream), the load list of the input protocol, the component's
   picture, and closing. */

#include <cstdio>

#include "base/print_stream.h"
#include "stahl_ec3/job.h"

/* The print list is written into a temporary file beside it and replaces
   the old one when it is closed complete. Open gives null when the file
   cannot be made; Close gives 0 when the list was written, 1 when a write,
   the close or the replacement failed. Either failure says why on standard
   error (Discard_Print_List). A list the run may not replace (read-only,
   in a read-only folder, no regular file) is kept as it is. */
PrintStream* Open_Print_List(const char* code, const char* name, int no_new_page,
                             double reserved_cm, int numbering_suppressed);
int Close_Print_List(PrintStream* s);
/* Removes the old print list of the design item where the run may replace
   it, so that no outdated calculation is shown as the current one; a list
   the run may not replace is kept, never emptied. One line on standard
   error gives the reason and what became of the old list. */
void Discard_Print_List(const char* reason);
void Generate_Print_List(JobRecord* job, int component, PrintStream* s);
void Print_Load_Combinations(JobRecord* job, int component, PrintStream* s, int detail);
void Print_Component_Graphic(JobRecord* job, int component, PrintStream* s, double scale);
void Component_Print_Sketch(JobRecord* job, int component, PrintStream* s, double a, double b,
                            int view);
void Component_Sketch_Extent(JobRecord* job, int component, double* width_1, double* width_2,
                             double* height_1, double* height_2);
void Insert_Font_Picture(PrintStream* s, const char* name, double width, double height);
/* The literature entry of the model for rows of four bolts (0 research
   report, 1 dissertation, 2 handbook), one to three lines. */
void Print_Four_Bolt_Literature(PrintStream* s, int method);

/* Table cells and file helpers of the print-list library; this module's
   own print list does not use them. */
void Print_List_Item(PrintStream* s, int counter, int per_line, const char* text);
void Print_Utilisation_Cell_3(PrintStream* s, double governing, double u);
void Print_Utilisation_Cell_2(PrintStream* s, double governing, double u);
void Print_Marked_Cell_2(PrintStream* s, double a, double b, double value);
void Print_Marked_Cell_3(PrintStream* s, double a, double b, double value);
void Print_Cell_8_1(PrintStream* s, double value);
void Print_Cell_7_1(PrintStream* s, double value);
void Print_Cell_6_1(PrintStream* s, double value);
void Print_Cell_4_1(PrintStream* s, double value);
void Print_Cell_9_2(PrintStream* s, double value);
int Copy_Text_File(const char* source, const char* target);
const char* Get_Path_Directory(const char* path);

#endif
