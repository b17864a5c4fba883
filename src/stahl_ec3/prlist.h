#ifndef STAHL_EC3_PRLIST_H
#define STAHL_EC3_PRLIST_H

/* The print list: opening with its contents entry and version line, the
   generator that runs the job and writes the document (or only computes
   without a stream), the load list of the input protocol, the component's
   picture, and closing. */

#include <cstdio>

#include "base/print_stream.h"
#include "stahl_ec3/job.h"
#include "stahl_ec3/prlist_file.h"

/* The print list of the item, written into a temporary file beside it
   that replaces the old one when it is closed complete (prlist_file.h says
   how the file, its mark and its PDF are kept apart from other runs). Open
   gives null when the file cannot be made; Close gives what
   End_Print_List_File gives: 0 written, 1 failed, 2 in place but not known
   to be on the disk. */
PrintStream* Open_Print_List(const char* code, const char* name, int no_new_page,
                             double reserved_cm, int numbering_suppressed);
int Close_Print_List(PrintStream* s);
/* Runs the job's check and computation for the component and writes the
   document (input protocol, derivation, check of every load) into s; a null
   s only computes, filling the utilisations and the failure flag. */
void Generate_Print_List(JobRecord* job, int component, PrintStream* s);
/* The load list of the input protocol: one line per load with its
   labels and values, or a note that there are none. */
void Print_Load_Combinations(JobRecord* job, int component, PrintStream* s, int detail);
/* How far, in cm of paper, what a component's picture draws may reach
   beyond its window before the picture says that it cannot draw the
   design (in place of a picture shrunk to a line or a part far off). */
const double PRINT_PICTURE_REACH = 3.0;
/* The least share of the automatic scale's box that a drawing at a fixed
   scale fills: below it the dimension texts pile on the parts they name. */
const double PRINT_FIXED_SCALE_FLOOR = 0.4;
/* The scale a fixed scale 1:wanted of a picture of W x H mm is drawn at:
   wanted where the drawing fills between PRINT_FIXED_SCALE_FLOOR and all
   of the automatic scale's box of 12.8 x 20 cm, else the nearer bound with
   one decimal. */
double Print_Fixed_Scale_Drawn(double W, double H, double wanted);
/* The component's picture block: both views side by side; scale > 0.001
   draws at the scale Print_Fixed_Scale_Drawn gives with the label
   "M 1:<that scale>", otherwise the scale is fitted to 12.8 x 20 cm. Nothing for a component whose check fails; the
   two lines "Skizze bei diesen Abmessungen" and "nicht darstellbar" for a
   design one of whose extents dwarfs the other, or that a page cannot
   hold at the smallest scale, or whose picture reaches further. */
void Print_Component_Graphic(JobRecord* job, int component, PrintStream* s, double scale);
/* One view (1 or 2) of the component's picture into the open graphic block,
   a the offset unit, b the view's reference x. */
void Component_Print_Sketch(JobRecord* job, int component, PrintStream* s, double a, double b,
                            int view);
/* Widths and heights (mm) of the picture's two views; left unchanged for a
   component without a picture. */
void Component_Sketch_Extent(JobRecord* job, int component, double* width_1, double* width_2,
                             double* height_1, double* height_2);
/* The literature entry of the model for rows of four bolts (0 research
   report, 1 dissertation, 2 handbook), one to three lines. */
void Print_Four_Bolt_Literature(PrintStream* s, int method);

/* Table cells and file helpers of the print-list library; this module's
   own print list does not use them. */
void Print_List_Item(PrintStream* s, int counter, int per_line, const char* text);
/* A utilisation u with 3 decimals, underlined when it is the governing one,
   red above 1.001; "---" for 0 and a red "Fehler" for a negative u. */
void Print_Utilisation_Cell_3(PrintStream* s, double governing, double u);
/* As above with 2 decimals and never red. */
void Print_Utilisation_Cell_2(PrintStream* s, double governing, double u);
/* A value with 2 (3) decimals, underlined when it equals a or b. */
void Print_Marked_Cell_2(PrintStream* s, double a, double b, double value);
void Print_Marked_Cell_3(PrintStream* s, double a, double b, double value);
/* A plain cell " %W.Plf" of width W and P decimals as the name says. */
void Print_Cell_8_1(PrintStream* s, double value);
void Print_Cell_7_1(PrintStream* s, double value);
void Print_Cell_6_1(PrintStream* s, double value);
void Print_Cell_4_1(PrintStream* s, double value);
void Print_Cell_9_2(PrintStream* s, double value);
/* Copies the file byte for byte; 0 when copied, 1 when the source is
   missing or cannot be read whole, or the copy cannot be written (an old
   target is then left as it was). */
int Copy_Text_File(const char* source, const char* target);
/* The absolute folder of the path with its trailing slash, in a static
   buffer; empty when it cannot be made. */
const char* Get_Path_Directory(const char* path);

#endif
