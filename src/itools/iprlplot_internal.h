/* Drawing state shared by the files of the graphic writer. */
#ifndef ITOOLS_IPRLPLOT_INTERNAL_H
#define ITOOLS_IPRLPLOT_INTERNAL_H

#include <cstdio>

struct GraphicState {
    FILE* stream;
    FILE* redirect;             /* kept by Redirect_Graphic_Stream */
    double sx, sy;
    double min_scale, max_scale;
    double unit;                /* 0.3 / larger scale */
    double rotation;            /* base rotation, radians */
    double text_angle;          /* extra text angle, radians */
    int horizontal;             /* 1: x2 > x1, else 3 */
    int vertical;               /* 2: y1 >= y2, else 0 */
    int y_down;
    double direction_sign;
    double mirror_sum;          /* y1 + y2 of the window */
    int stagger_toggle;
    double min_x, min_y, max_x, max_y;
    int colour_mode;
    int fill_switch;
    int layout_version;
    /* the one save slot */
    double saved_text_angle, saved_rotation;
    int saved_pen, saved_filling, saved_line_type, saved_font;
    /* plot-file mirror */
    FILE* plot;
    double plot_scale;
    int colour_count;
    int pen, filling, line_type, font;
    int element, point;
};

extern GraphicState GRAPHIC;

/* The point turned by minus the base rotation about (0, 0), not scaled. */
void Graphic_Turn_Point(double x, double y, double* tx, double* ty);
void Graphic_Widen_Extent(double x, double y);
/* Text between « and », cut to 254 characters. */
const char* Graphic_Cut_Text(const char* text);

/* Plot-file entities (coordinates: turned drawing units; nothing without
   an open plot file). */
void Plot_Entity_Line(double x1, double y1, double x2, double y2);
void Plot_Entity_Polygon(int n, const double* x, const double* y);
void Plot_Entity_Rectangle(double x1, double y1, double x2, double y2);
void Plot_Entity_Frame(double x1, double y1, double x2, double y2, int hole, double ix1,
                       double iy1, double ix2, double iy2);
void Plot_Entity_Circle(double x, double y, double r);
void Plot_Entity_Ring(double x, double y, double outer_r, double inner_r);
void Plot_Entity_Polygon_With_Holes(int n, const double* x, const double* y, int hole_count,
                                    const int* hole_sizes, const double* hx, const double* hy,
                                    int circle_count, const double* cx, const double* cy,
                                    const double* radii);
void Plot_Open_Group(void);
void Plot_Close_Group(void);
/* position 1..9 as on a keypad; fixed_angle: null writes the angle in
   degrees, else the given literal ("0." or "90."). */
void Plot_Entity_Text(const char* text, int position, double x, double y, double angle_degrees,
                      const char* fixed_angle);
/* Keypad position of the caller's (v, h) pair; 5 for other pairs. */
int Plot_Text_Position(int v, int h);

/* Records of the drawing state: " %d %d" (pen 4, 7, 8 ...), " %d %lf"
   (line width 6, text height 13, 16 ...), and a dash style " 38". */
void Graphic_Int_Record(int record, int value);
void Graphic_Real_Record(int record, double value);
void Graphic_Dash_Style(int count, const char* dashes);
/* +1 / -1: the window's x and y run as given (x1 < x2, y1 < y2) or back. */
double Graphic_Orientation_X(void);
double Graphic_Orientation_Y(void);

#endif
