#ifndef NAD_STANDARDS_H
#define NAD_STANDARDS_H
/* Designations and literature of the standards and the standards edition;
   the program's version text comes with kwvlib/version_file.h. */
#include "kwvlib/version_file.h"

/* Program-wide number of a standard (11 EN 1990, 12 EN 1993-1-1,
   13 EN 1993-1-8, ...). */
typedef unsigned int StandardCode;

enum { STANDARD_LITERATURE_LINES = 10 };

const char* Get_Standard_Designation(StandardCode code, int with_edition, int short_form);
/* Fills lines[] with up to ten pointers to static lines; the caller passes
   room for ten. Returns the number of lines. */
int Get_Standard_Literature(StandardCode code, char* lines[]);

int Set_Standards_Edition(int edition);
int Get_Standards_Edition();
int Set_DIN1045_1_Edition(int flag);
int Get_DIN1045_1_Edition();
int Set_ENV_1992_1_2_Switch(int flag);
int Get_ENV_1992_1_2_Switch();

#endif
