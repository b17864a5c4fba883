#ifndef NAD_STANDARDS_H
#define NAD_STANDARDS_H
/* Designations and literature of the standards and the standards edition;
   the program's version text comes with kwvlib/version_file.h. */
#include "kwvlib/version_file.h"

/* Program-wide number of a standard (11 EN 1990, 12 EN 1993-1-1,
   13 EN 1993-1-8, ...). */
typedef unsigned int StandardCode;

enum { STANDARD_LITERATURE_LINES = 10 };

/* Designation of the standard (short form where one exists and short_form
   is set), with its edition date when with_edition is set; "" for an
   unknown code. A static buffer, valid until the next call. */
const char* Get_Standard_Designation(StandardCode code, int with_edition, int short_form);
/* Fills lines[] with up to ten pointers to static lines; the caller passes
   room for ten. Returns the number of lines. */
int Get_Standard_Literature(StandardCode code, char* lines[]);

/* Edition of EN 1993 in the designations: 0 2010 (default), 1 2025; the
   value set is returned. */
int Set_Standards_Edition(int edition);
/* The edition of EN 1993 set (0 2010, 1 2025). */
int Get_Standards_Edition();
/* DIN 1045-1 edition: 1 July 2001 with corrigendum 2 (default), 0 August
   2008; the value set is returned. */
int Set_DIN1045_1_Edition(int flag);
/* The DIN 1045-1 edition switch (1 2001, 0 2008). */
int Get_DIN1045_1_Edition();
/* Literature of EN 1992-1-2: 1 the ENV, 0 the EN (default); the value set
   is returned. */
int Set_ENV_1992_1_2_Switch(int flag);
/* The EN 1992-1-2 literature switch (1 ENV, 0 EN). */
int Get_ENV_1992_1_2_Switch();

#endif
