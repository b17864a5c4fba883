#ifndef NAD_NAD_PAGES_H
#define NAD_NAD_PAGES_H
/* Editor pages of the annex blocks in a view area; each returns the result
   of laying the view out. */
#include "nad/nad_ec0.h"
#include "nad/nad_ec2.h"
#include "nad/nad_ec3.h"
#include "nad/nad_ec5.h"
#include "nad/nad_ec6.h"
#include "nad/nad_ec9.h"

/* The EN 1990 page of block (editable: the values are input fields);
   Layout_View_Area's result. */
int  Edit_NAD_EC0_Params_Page(int view, NadEc0Params* block, int editable);
/* The EN 1992 page lays its view out and gives no result. */
void Edit_NAD_EC2_Params_Page(int view, NadEc2Params* block, int editable);
/* The EN 1993 page: both parts from y 20; Layout_View_Area's result. */
int  Edit_NAD_EC3_Params_Page(int view, NadEc3Params* block, int editable);
/* Add the sections of a part below *y and advance *y past them. */
void Build_NAD_EC3_Part1_Page(int view, int* y, NadEc3Part1Params* part, int editable);
/* The sections of part 8 (EN 1993-1-8, -1-5, -1-9, EN 1993-6), as part 1. */
void Build_NAD_EC3_Part8_Page(int view, int* y, NadEc3Part8Params* part, int editable);
/* The EN 1995 page; Layout_View_Area's result. */
int  Edit_NAD_EC5_Params_Page(int view, NadEc5Params* block, int editable);
/* The EN 1996 page; Layout_View_Area's result. */
int  Edit_NAD_EC6_Params_Page(int view, NadEc6Params* block, int editable);
/* The EN 1999 page; Layout_View_Area's result. */
int  Edit_NAD_EC9_Params_Page(int view, NadEc9Params* block, int editable);

/* A table row's bands and texts; the band's bottom, or y without a band. */
/* A row of the EN 1992, EN 1996 and EN 1999 tables: unless the height is 0,
   bands in the colour at x 4-56 and 200-382 from y - 5 to y + height; the
   texts given and not empty at x 10, 67 and 206 in the font; y + height. */
int  Add_NAD_Table_Row(int view, int y, int height, int colour, const char* chapter, const char* parameter,
                       const char* description, int font);
/* Add_NAD_Table_Row in the colour of the EN 1992 page. */
int  Add_NAD_EC2_Row(int view, int y, int height, const char* chapter, const char* parameter,
                     const char* description, int font);
/* A row of the EN 1993 part 1 page: bands from y - 8 (small font 0x1002)
   or y - 10 to y + height (height 1: y + 2; 0: no band), texts as
   Add_NAD_Table_Row; the band's bottom, or y without a band. */
int  Add_NAD_EC3_Part1_Row(int view, int y, int height, const char* chapter, const char* parameter,
                           const char* description, int font);
/* The same for part 8, bands from y - 10. */
int  Add_NAD_EC3_Part8_Row(int view, int y, int height, const char* chapter, const char* parameter,
                           const char* description, int font);
/* A row of the EN 1995 page: bands from y - 10 to y + height (height 1:
   y + 2) when height > 0; returns y. */
int  Add_NAD_EC5_Row(int view, int y, int height, const char* chapter, const char* parameter,
                     const char* description, int font);
/* Add_NAD_Table_Row in the colour of the EN 1996 page. */
int  Add_NAD_EC6_Row(int view, int y, int height, const char* chapter, const char* parameter,
                     const char* description, int font);
/* Draw routine of the EN 1995 page's pictures; data points to 1 ... 9. */
void Draw_NAD_EC5_Picture(int x0, int y0, int x1, int y1, void* data);
/* Change routine of the k_cr check box: k_cr_method 2 when set, else 1. */
void Set_NAD_EC5_K_Cr_Method(int value);

#endif
