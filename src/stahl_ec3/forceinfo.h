#ifndef STAHL_EC3_FORCEINFO_H
#define STAHL_EC3_FORCEINFO_H

/* Information on the import of design forces from the frame programs of
   the host: the exporting programs, the export file next to the design
   item's files ("<prefix>.EXP") and a form block listing its lines. */

#include <cstdio>

/* Lines of the export file are read in pieces of this many characters. */
#define FORCE_EXPORT_LINE_MAX 199

/* The programs that export design forces, as lines; a static text. */
const char* Get_Force_Import_Info(void);
/* The name part between the prefix and ".EXP" (empty). */
const char* Get_Export_Name_Part(void);
/* The export file opened for reading (no other user's link followed);
   null without one. The exporting programs write and remove it: no road
   of this program writes it by name beside the item. */
FILE* Open_Force_Export_File(void);
/* Pieces of at most FORCE_EXPORT_LINE_MAX characters read from the export
   file (a longer line counts more than once); 0 without a file. */
int Count_Force_Export_Lines(void);
/* Caption and the lines of the export file from (x, *y); *y below them.
   Without a file nothing is added and *y stays. */
void Add_Force_Export_Info(int view, int x, int* y);

#endif
