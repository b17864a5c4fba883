#ifndef ITOOLS_IPRLPLOT_H
#define ITOOLS_IPRLPLOT_H

/* Print-list graphic writer: graphic blocks ("#SHOWGRAFIC" ... " -1") with
   their drawing records, written through one program-wide drawing state
   (stream, scales, base rotation, extra text angle, window orientation,
   drawn-extent box, colour-mode and fill switches, one save slot), and the
   mirror of every drawing into a plot file of the host's plan viewer.

   Coordinates are drawing units (the window's units); every x written is
   multiplied by the x scale and every y by the y scale. Rotated points are
   turned by minus the base rotation about (0, 0) first. A null stream drops
   every record; the state still changes. Callers close a block by writing
   " -1\n" with Print_to_Stream after their last record. */

#include <cstdio>

#include "kwvlib/ptrarr.h"

/* Six title lines: 1 to 3 above, 4 to 6 below the picture; a line whose
   first byte is zero is absent. */
struct GraphicTitles {
    char line[6][80];
};

/* ---- Block and drawing state ---- */

void Begin_Graphic(FILE* stream, double x1, double y1, double x2, double y2, double x_scale,
                   double y_scale, double rotation, const GraphicTitles* titles);
void Begin_Graphic_Uniform(FILE* stream, double x1, double y1, double x2, double y2,
                           double scale, double rotation, const GraphicTitles* titles);

/* " 30" / " 31" with " 52" / " 53" in colour mode; one save slot: an inner
   save overwrites it. */
void Save_Graphic_State(void);
void Restore_Graphic_State(void);

void Set_Graphic_Colour_Mode(int flag);
int Get_Graphic_Colour_Mode(void);
void Set_Graphic_Fill_Switch(int flag);
int Get_Graphic_Fill_Switch(void);
void Set_Layout_Version(int version);
int Get_Layout_Version(void);

/* Radians; stored times the window's direction sign. */
void Set_Graphic_Text_Angle(double angle);
double Get_Graphic_Text_Angle(void);

void Redirect_Graphic_Stream(FILE* stream);
void Restore_Graphic_Stream(void);
/* The stream of the open block (null: records are dropped). */
FILE* Get_Graphic_Stream(void);
/* Called before a stream is closed: a graphic block still pointing at it
   drops its records from then on instead of writing into a closed file. */
void Forget_Graphic_Stream(FILE* stream);

double Get_Graphic_Scale_X(void);
double Get_Graphic_Scale_Y(void);
double Get_Graphic_Min_Scale(void);
double Get_Graphic_Max_Scale(void);
double Get_Graphic_Rotation(void);
/* 1 when the window was given with y1 >= y2 (y runs downwards). */
int Get_Graphic_Y_Down(void);

void Graphic_Point_To_Page(double x, double y, double* page_x, double* page_y);
void Print_Length_To_Drawing(double length, double* dx, double* dy);

void Reset_Graphic_Extent(void);
void Get_Graphic_Extent(double* min_x, double* min_y, double* max_x, double* max_y);

/* First index i with min(aw / dw, ah / dh) > 1 / denominators[i]; -1 with a
   program message when none fits. */
int Find_Print_Scale(double available_width, double available_height, double drawing_width,
                     double drawing_height, int count, const double* denominators);

/* ---- Lines, polygons, rectangles ---- */

void Draw_Graphic_Line(double x1, double y1, double x2, double y2);
/* n > 0: closed outline of n points; n < 0: open chain of -n points. */
void Draw_Graphic_Polyline(int n, const double* x, const double* y);
void Fill_Graphic_Polygon(int n, const double* x, const double* y);
void Write_Graphic_Polygon(int n, const double* x, const double* y);
void Write_Graphic_Triangle(const double* x, const double* y);
void Write_Graphic_Quad(const double* x, const double* y);
void Draw_Graphic_Rectangle(double x1, double y1, double x2, double y2);
void Fill_Graphic_Rectangle(double x1, double y1, double x2, double y2);
void Draw_Graphic_Centred_Rectangle(double x, double y, double width, double height);
void Fill_Graphic_Centred_Rectangle(double x, double y, double width, double height);
void Fill_Graphic_Frame(double ox1, double oy1, double ox2, double oy2, double ix1, double iy1,
                        double ix2, double iy2);
void Draw_Graphic_Thick_Line(double x1, double y1, double x2, double y2, double width,
                             int outline);
void Fill_Graphic_Polygon_With_Holes(int n, const double* x, const double* y, int hole_count,
                                     const int* hole_sizes, const double* hx, const double* hy,
                                     int circle_count, const double* cx, const double* cy,
                                     const double* areas);
void Draw_Graphic_Line_Arrow(double tip_x, double tip_y, double tail_x, double tail_y,
                             double head_length, double head_width);

/* ---- Circles and arcs: diameters; angles in degrees ---- */

void Draw_Graphic_Arc(double x, double y, double d, double start, double sweep);
void Fill_Graphic_Circle(double x, double y, double d);
void Fill_Graphic_Sector(double x, double y, double d, double start, double sweep);
void Fill_Graphic_Ring(double x, double y, double outer_d, double inner_d);
void Draw_Graphic_Round_Arc(double x, double y, double d, double start, double sweep);
void Fill_Graphic_Round_Circle(double x, double y, double d);
void Draw_Graphic_Line_At(double dx1, double dy1, double dx2, double dy2, double ox, double oy);
void Draw_Graphic_Slot(double x, double y, double width, double height);
void Fill_Graphic_Slot(double x, double y, double width, double height);

/* ---- Texts and labels ----
   Positions: vertical 0 bottom, 4 middle, other top; horizontal 1 right,
   4 centre, other left. Formatted texts are cut to 254 characters. */

void Draw_Graphic_Text(double x, double y, int v, int h, const char* format, ...)
    __attribute__((format(printf, 5, 6)));
void Draw_Graphic_Text_Simple(double x, double y, const char* text);
void Draw_Graphic_Text_Centered(double x, double y, const char* text);
void Draw_Graphic_Text_Right(double x, double y, const char* text);
void Draw_Graphic_Text_Top(double x, double y, const char* text);
void Draw_Graphic_Text_Bottom(double x, double y, const char* text);
void Draw_Graphic_Text_Vertical(double x, double y, const char* text);
void Draw_Graphic_Text_Angled(double x, double y, const char* text);
void Draw_Graphic_Text_Rotated(double x, double y, const char* text);
void Draw_Graphic_Text_Rotated_Format(double x, double y, int v, int h, const char* format, ...)
    __attribute__((format(printf, 5, 6)));
void Draw_Graphic_Box_Label(const char* text, double x, double y, double c, double d);
void Draw_Graphic_Label(double x, double y, double text_height, const char* text);
void Draw_Graphic_Label_Sized(double x, double y, double c, double d, const char* text);
void Draw_Graphic_Label_Format(double x, double y, double c, double d, const char* format, ...)
    __attribute__((format(printf, 5, 6)));
void Draw_Graphic_Number_Label(double x, double y, double text_height, int n);
void Draw_Graphic_Circle_Label(double x, double y, double c, double d, const char* text);
void Draw_Graphic_Circle_Label_Format(double x, double y, double c, double d,
                                      const char* format, ...)
    __attribute__((format(printf, 5, 6)));
void Draw_Graphic_Circle_Number(double x, double y, double c, double d, int n);
void Write_Fill_Pattern_Sample(FILE* stream);

/* ---- Dimensions: side -2..2, text height H in page units; each returns
   0, or 2.0 / 3.2 when its text was moved away from the line ---- */

double Draw_Graphic_Dimension(double x1, double y1, double x2, double y2, double H, int side);
double Draw_Graphic_Dimension_Offset(double x1, double y1, double x2, double y2, double offset,
                                     double H, int side);
double Draw_Graphic_Dimension_Scaled(int side, double x1, double y1, double x2, double y2,
                                     double H, double factor);
double Draw_Graphic_Dimension_Factor(double x1, double y1, double x2, double y2, double H,
                                     double factor, int side);
double Draw_Graphic_Dimension_Metres(double x1, double y1, double x2, double y2, double H);
void Draw_Graphic_Dimension_Chain_Metres(int n, const double* x, const double* y, double x1,
                                         double y1, double x2, double y2, double H);
/* Bit 0 / 1: no marks at the first / second end; bit 3: dots instead of
   ticks; bit 4: whole numbers from 100 on and two decimals below 1 m. */
void Set_Dimension_End_Flags(int flags);
int Get_Dimension_End_Flags(void);
void Enable_Dimension_Stagger(void);
void Disable_Dimension_Stagger(void);
/* The list owns blocks of two doubles (x, y); 1, or 0 without memory. */
int Add_Graphic_Point(PtrArray* list, double x, double y);

/* ---- Colours, fill patterns, line styles ---- */

void Set_Graphic_Fill_Pattern(int pattern);
void Set_Graphic_Line_Style(unsigned int style);
/* Packed colour: red bits 0-7, green 8-15, blue 16-23. */
void Set_Graphic_Colour(int packed);
void Set_Graphic_Colour_RGB(int red, int green, int blue);
void Set_Graphic_Colour_Lightness(double percent);
void Set_Graphic_Colour2(int packed);
void Set_Graphic_Colour2_RGB(int red, int green, int blue);
void Set_Graphic_Colour2_Lightness(double percent);
void Write_Colour_Record_59(void);
void Write_Colour_Record_60(void);
void Write_Colour_Record_61(void);
void Set_Graphic_Group_Pattern(int value, int pattern);
int Lighter_Screen_Colour(int packed, double percent);
int Darker_Screen_Colour(int packed, double percent);
int Pack_RGB(int red, int green, int blue);
void Unpack_RGB(int packed, int* red, int* green, int* blue);

/* ---- Plot file of the plan viewer ---- */

typedef void (*PlotHeaderWriter)(FILE* stream, void* user_data, double a, double b,
                                 double width, double height);

void Open_Plot_File(FILE* stream, double x1, double y1, double x2, double y2, double scale,
                    double angle, const char* format, ...)
    __attribute__((format(printf, 8, 9)));
void Open_Plot_File_Grey(FILE* stream, double x1, double y1, double x2, double y2, double scale,
                         double angle, const char* format, ...)
    __attribute__((format(printf, 8, 9)));
void Open_Plot_File_With_Header(FILE* stream, double x1, double y1, double x2, double y2,
                                double scale, double angle, void* user_data,
                                PlotHeaderWriter header);
void Write_Plot_Header(FILE* stream, const char* title, double a, double b, double width,
                       double height);
void Write_Plot_Header_Grey(FILE* stream, const char* title, double a, double b, double width,
                            double height);
int Close_Plot_File(void);
void Set_Plot_Pen(int n);
int Set_Plot_Filling(int n);
void Set_Plot_Line_Type(int n);
void Set_Plot_Font(int n);
void Set_Plot_Layer(int n);
int Get_Plot_Pen(void);
int Get_Plot_Filling(void);
int Get_Plot_Line_Type(void);
int Get_Plot_Font(void);

/* ---- Axes and force arrows (head style 0 open, 1 outlined, 2 filled) ---- */

void Set_Graphic_Axes_Switch(int on);
void Draw_Graphic_Axes(double x, double y, const char* label1, const char* label2, double length,
                       double angle);
void Draw_Graphic_Axis(double x, double y, double size, double angle, const char* label);
void Draw_Graphic_Force_Arrow_Y(double x, double y, double length, const char* label);
void Draw_Graphic_Force_Arrow_X(double x, double y, double length, const char* label);
void Draw_Graphic_Arrow(double x, double y, double angle, double length, double head_length,
                        double head_width, int head_style);
void Draw_Graphic_Force_Arrow(double x, double y, double angle, double length,
                              double head_length, double head_width, int head_style,
                              double text_height, const char* label);
void Draw_Graphic_Arrow_Between(double x1, double y1, double x2, double y2, double head_length,
                                double head_width, int head_style);
void Draw_Graphic_Moment_Arrow(double x, double y, double radius, double start_angle,
                               double end_angle, double head_length, double head_width,
                               int head_style, double text_height, const char* label);

/* ---- Dimension chains: the list holds blocks of two doubles (x, y) as
   Add_Graphic_Point appends them; a chain moves the points onto its line,
   orders them, dimensions every two neighbours in the style of the unit
   ("cm": Draw_Graphic_Dimension_Scaled with the factor, "mm":
   Draw_Graphic_Dimension, any other: Draw_Graphic_Dimension_Metres),
   releases the points and empties the list. Each returns the largest value
   of its links' dimensions (0 when nothing was drawn); a list of fewer
   than two points is left alone. ---- */

/* Along the line through (x, y) with the direction angle; x ascending. */
double Draw_Graphic_Dimension_Chain(PtrArray* points, const char* unit, double x, double y,
                                    double angle, double text_height, double factor, int side);
/* order 1 / 2: x descending / ascending, 3 / 4: y descending / ascending,
   other: as listed. */
double Draw_Graphic_Dimension_Chain_Sorted(PtrArray* points, const char* unit, double x,
                                           double y, double angle, double text_height,
                                           double factor, int side, int order);
/* Parallel to an axis at the coordinate c: order 0 / 2 horizontal with x
   descending / ascending, 1 / 3 vertical with y descending / ascending;
   neighbours closer than 0.00001 are skipped; other orders draw nothing. */
double Draw_Graphic_Dimension_Chain_Axis(PtrArray* points, const char* unit, int order,
                                         double c, double text_height, double factor, int side);
/* Free dimension line with open arrowheads at both ends; without an upper
   text the lower one stands in a gap at the middle. */
void Draw_Graphic_Dimension_Line(double x1, double y1, double x2, double y2, const char* upper,
                                 const char* lower);

/* ---- Level marks and supports: size s on the page; angles in degrees,
   turned by minus the angle ---- */

void Draw_Graphic_Level_Mark(double x, double y, const char* text, int filled, double size);
void Draw_Graphic_Level_Mark_Line(double x, double y, double length, const char* upper,
                                  const char* side_text, int pattern, double size);
void Draw_Graphic_Ground_Level_Mark(double x, double y, const char* text, double size);
void Draw_Graphic_Support(double x, double y, double angle, int pattern, int hinge, int ground,
                          double size);
void Draw_Graphic_Fixed_Support(double x, double y, double angle, double size);

/* ---- Distributed loads (heights in drawing units) ---- */

void Draw_Graphic_Line_Load(double x1, double y1, double x2, double y2, double q,
                            double text_height, const char* label);
void Draw_Graphic_Trapezoid_Load(double x1, double y1, double x2, double y2, double q1, double q2,
                                 double text_height, const char* label);
void Draw_Graphic_Axial_Load(double x1, double y1, double x2, double y2, double q1, double q2);
void Draw_Graphic_Load_X(double x1, double y1, double x2, double y2, double q1, double q2);
void Draw_Graphic_Load_Y(double x1, double y1, double x2, double y2, double q1, double q2);
void Draw_Graphic_Load_Normal(double x1, double y1, double x2, double y2, double q1, double q2);

/* ---- Reinforcement bar, section mark, bold text ---- */

/* grade 0..2 ("BSt 220/340", "BSt 420S", "BSt 500S"), diameter index 0..11;
   an index outside its table, or a bar shorter than 5, draws nothing. */
void Draw_Graphic_Rebar(double x1, double y1, double x2, double y2, double size, int grade,
                        int diameter_index, double spacing, double area, double c_value,
                        double v_value, int position);
/* A negative size puts the viewing arrows on the other side; a null label
   leaves out its end's tick, head and letter. */
void Draw_Graphic_Section_Mark(double x1, double y1, double x2, double y2, double size,
                               const char* label1, const char* label2);
void Draw_Graphic_Bold_Text(double x, double y, const char* text);

/* ---- Member diagrams ---- */

struct MemberDiagram {
    char name[12];
    int fill_pattern;       /* negative: no pattern record */
    double x1, y1, x2, y2;  /* the member axis */
    int reference_line;     /* non-0: the dashed line beside the axis */
    int mode;
    int count;
    double* positions;      /* owned: distance of each ordinate from the start */
    double* values;         /* owned */
    double scale;           /* drawing units per value unit */
    double label_distance;  /* page units beyond the ordinates */
    int decimals;
    int opposite_side;      /* non-0: positive values to the right of the axis */
};

void Init_Member_Diagram(MemberDiagram* diagram, int count);
void Copy_Member_Diagram(MemberDiagram* target, const MemberDiagram* source);
void Free_Member_Diagram(MemberDiagram* diagram);
void Draw_Graphic_Member_Diagram(const MemberDiagram* diagram);

/* ---- Chart frames ---- */

struct ChartFrame {
    double width, height;   /* page units */
    double top, right, bottom, left;
    double x_min, x_max, y_min, y_max;
    int x_orientation;      /* 1: x to the right, other: to the left */
    int y_orientation;      /* 0: y upwards, other: downwards */
    double x_step, y_step;  /* 0 or less: no ticks */
    int grid;
    char x_title[100];
    char y_title[100];
};

ChartFrame* Init_Chart_Frame(ChartFrame* frame);
/* 0 when the chart was opened; 1 for an empty value range (nothing written,
   and End_Chart and Draw_Graphic_Quick_Plot write nothing until the next
   chart opens). */
int Begin_Chart(FILE* stream, const ChartFrame* frame);
int End_Chart(void);
void Draw_Graphic_Quick_Plot(FILE* stream, int count, const double* x, const double* y,
                             int x_orientation, int y_orientation, double width, double height);

/* ---- Hatched strips and leader texts ---- */

/* side 0..3: below, above, right and left of the edge; another side code
   gives a strip without width and without hatch. */
void Draw_Graphic_Hatched_Strip(double x1, double y1, double x2, double y2, double width,
                                int side);
void Draw_Graphic_Leader_Text(double x1, double y1, double x2, double y2, double text_height,
                              const char* format, ...) __attribute__((format(printf, 6, 7)));
void Draw_Graphic_Leader_Mark_Text(double x1, double y1, double x2, double y2, int no_marker,
                                   double text_height, const char* format, ...)
    __attribute__((format(printf, 7, 8)));

/* ---- Vertical value diagrams in the area a..c x b..d: 1 drawn, 0 refused
   (2..100 samples); constant values get their first and last entry set to
   0 in the caller's array ---- */

int Draw_Graphic_Vertical_Diagram(double a, double b, double c, double d, const double* positions,
                                  double* values, int count, const char* axis_text,
                                  const char* title, double text_height);
int Draw_Graphic_Vertical_Diagram_Equidistant(double a, double b, double c, double d,
                                              double start, double end, double* values, int count,
                                              const char* axis_text, const char* title,
                                              double text_height);

/* ---- Fastener symbols: 0 / 1 bolt head from the side, 2 / 3 hexagon,
   4 / 5 bolt axis, 6 / 7 position cross; other types draw nothing ---- */

void Draw_Graphic_Fastener_Symbol(int unused, int type, double d, double x, double y, double L);

#endif
