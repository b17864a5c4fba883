/* Screen drawing in world coordinates (metres of a structure, say) through
   one program-wide view: a world origin, a rotation and two scales map a
   world point to pixels of the host's drawing area,
       x' = ((x - x0) cos a + (y - y0) sin a) sx,
       y' = ((y - y0) cos a - (x - x0) sin a) sy,
   every pixel coordinate rounded half away from zero. Lines of a width and
   dash style, dots, rectangles, circles, polygons, bands, arrows, axes,
   dimension lines with their measure in metres (two decimals and a raised
   "5" for half centimetres) and texts. Colour, fill and font are the
   host's current ones unless a routine says otherwise. */
#ifndef SKETCHES_WORLDVIEW_H
#define SKETCHES_WORLDVIEW_H

void Set_World_View(double x0, double y0, double angle, double sx, double sy);
double Get_World_View_Scale_X(void);
double Get_World_View_Scale_Y(void);
/* In place; with one pointer null the other coordinate is only scaled. */
void World_To_View(double* x, double* y);
void View_To_World(double* x, double* y);
double World_View_Distance(double x1, double y1, double x2, double y2);
void Set_View_Line_Width(int pixels);
void Set_View_Line_Style(int style);
int Get_View_Line_Style(void);

/* Fill patterns of 16 rows for the host (pxSUFA). */
void Set_View_Fill_Pattern_Dots(void);
void Set_View_Fill_Pattern_Waves(void);
void Set_View_Fill_Pattern_Stripes(void);

void Draw_View_Line(double x1, double y1, double x2, double y2);
void Draw_View_Dot(double x, double y);
/* pattern: 16 rows or null. */
void Fill_View_Band(double x1, double y1, double x2, double y2, double width, const int* pattern);
void Draw_View_Rectangle(double x1, double y1, double x2, double y2);
void Draw_View_Box_Centred(double x, double y, double w, double h);
void Fill_View_Rectangle(double x1, double y1, double x2, double y2);
void Fill_View_Box_Centred(double x, double y, double w, double h);
void Clear_View_Rectangle(double x1, double y1, double x2, double y2);
void Draw_View_Circle(double x, double y, double r);
void Fill_View_Circle(double x, double y, double r);
void Draw_View_Polygon(int n, const double* x, const double* y);
void Fill_View_Polygon(int n, const double* x, const double* y);
/* From the tail (x1, y1) to the tip (x2, y2); filled 1: a filled head. */
void Draw_View_Arrow(double x1, double y1, double x2, double y2, double head_length, double head_width,
                     int filled);
/* Lengths in pixels at the given scale. */
void Draw_View_Axes(double x, double y, const char* label1, const char* label2, double length1,
                    double length2, double angle, double scale);
void Draw_View_Axes_Ext(double x, double y, const char* label1, const char* label2, double unused,
                        double length1, double length2, double angle, double scale);
/* Mode 0: y1, y2 are view ordinates; mode 1: x1, x2 view abscissae; any
   other mode: world values. The offset is in pixels. */
void Draw_View_Dimension(int mode, double x1, double y1, double x2, double y2, double offset);
void Draw_View_Dimension_Text(int mode, double x1, double y1, double x2, double y2, const char* text,
                              const char* raised, double offset);
void Draw_View_Text(double x, double y, const char* text, int font, int bold);
void Draw_View_Text_Plain(double x, double y, const char* text, int font);
void Draw_View_Text_Bold(double x, double y, const char* text, int font);
void Draw_View_Text_Right(double x, double y, const char* text, int font);
/* vertical 0 bottom, 4 middle, other top; horizontal 1 right, 4 centre,
   other left. */
void Draw_View_Text_Aligned(double x, double y, const char* text, int font, int vertical, int horizontal);

#endif
