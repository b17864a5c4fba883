#ifndef STAHL_EC3_PENDING_PRINT_H
#define STAHL_EC3_PENDING_PRINT_H

/* TEMPORARY: numbered headings, the graphic writer, the plot palette, the
   sketch scale and the annex table as the print-list driver calls them,
   until their owners' headers are in the tree. The weak stand-ins in
   pending_print.cpp give way to the real definitions. */

#include <cstdio>

typedef FILE PrintStream;
struct GraphicTitles;

void Reset_Heading_Numbers(int deepest_level, int indent_mode, int flags);
void Set_Heading_Contents_Depth(int level);
void Set_Heading_Nesting_Depth(int level);
void Print_Heading(PrintStream* s, int level, const char* format, ...);
void Print_Heading_Bookmark(PrintStream* s, int level, int kind, const char* format, ...);

void Begin_Graphic(PrintStream* s, double x1, double y1, double x2, double y2, double x_scale,
                   double y_scale, double rotation, const GraphicTitles* titles);
void Set_Graphic_Colour_Mode(int flag);
void Save_Graphic_State(void);
void Restore_Graphic_State(void);
void Set_Dimension_End_Flags(int flags);
void Draw_Graphic_Text(double x, double y, int v, int h, const char* format, ...);
void Init_Plot_Palette(void);

double Compute_Sketch_Scale(double width, double height, double available_width,
                            double available_height, int exact);
void Print_NAD_EC3_Part1_Params(PrintStream* s);

#endif
