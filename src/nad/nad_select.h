#ifndef NAD_NAD_SELECT_H
#define NAD_NAD_SELECT_H
/* Annex selection sheet and the warning for an annex that is not found. */

#include "base/run_mode.h"

/* The modal sheet "Nationale Anwendungsdokumente"; the result of activating
   the annex current when it closes. */
int Select_NAD_Dialog();

/* The sheet "Warnung": the requested annex was not found and the substituted
   one is used. Non-zero when the user asks to choose another annex. */
int Show_NAD_Warning_Sheet(const char* requested, const char* substituted);

/* Takes over a pending selection and rebuilds the list view. */
void Build_NAD_List_View(int view);
/* Draw routine of a list row's flag; data points to the flag index. */
void Draw_NAD_List_Flag(int x, int y, int ignored_x1, int ignored_y1, void* data);

#endif
