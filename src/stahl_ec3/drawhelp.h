#ifndef STAHL_EC3_DRAWHELP_H
#define STAHL_EC3_DRAWHELP_H

/* Colours, fonts and small drawing helpers shared by the input forms, the
   screen sketches and the print-list pictures: screen colour values made
   once at start-up, the pool of on/off flags of form items, the 30-entry
   palette of the print-list pictures with its named indices and fill
   patterns, palette-based print-graphic helpers, screen primitives built on
   the host's px calls, and pixel rounding. Screen coordinates are pixels
   (y down); a negative screen colour means "none". */

/* ---- Form constants and screen colours (set by Init_UI_Colours) ---- */

extern int UI_ENABLED, UI_DISABLED;
extern int UI_FONT_TEXT, UI_FONT_INDEX, UI_FONT_HEADING, UI_FONT_HEADING_INDEX;
extern int UI_BLACK, UI_WHITE, UI_GREY, UI_MID_GREY, UI_SILVER, UI_LIGHT_GREY, UI_PALE_GREY;
extern int UI_BLUE_GREY, UI_BLUE, UI_PALE_BLUE, UI_LIGHT_BLUE, UI_RED, UI_DARK_RED;
extern int UI_DARK_RED_2, UI_PINK, UI_PEACH, UI_GREEN, UI_PALE_GREEN, UI_LIGHT_GREEN;
extern int UI_BROWN, UI_BROWN_2, UI_PALE_YELLOW, UI_KHAKI, UI_HOST_COLOUR;
/* further colours of the component forms */
extern int UI_ORANGE, UI_SAGE, UI_MIST_GREEN, UI_BLUSH, UI_LIGHT_RED, UI_DARK_SILVER;
extern int UI_APRICOT, UI_HOST_BACKGROUND;
/* the purple of the list's conditions, for a page's note of a condition */
extern int UI_PURPLE;

/* Sets the form constants and makes the screen colours (nearest host colour
   of each RGB value, host colour and background from the host). */
void Init_UI_Colours(void);
/* Replaces the host's accent colour UI_HOST_COLOUR. */
void Set_UI_Host_Colour(int colour);

/* ---- Flag pool of the form items ---- */

extern int UI_FLAG_POOL[1000];
/* All flags 0; the next slot is slot 0. */
void Reset_UI_Flag_Pool(void);
/* The next slot (index + 1, after 999 slot 0 again). */
int* Next_Enable_Slot(void);

/* ---- Print-graphic palette ---- */

extern int PLOT_PALETTE[30][3];
extern int PLOT_BLACK, PLOT_WHITE, PLOT_GREY, PLOT_LIGHT_RED, PLOT_RED, PLOT_LIGHT_BLUE;
extern int PLOT_BLUE, PLOT_DARK_BLUE, PLOT_LIGHT_GREEN, PLOT_DARK_GREEN, PLOT_GREEN;
extern int PLOT_LIGHT_YELLOW, PLOT_YELLOW, PLOT_BROWN, PLOT_OLIVE, PLOT_LIGHT_GREY, PLOT_SLATE;
extern int PLOT_PALE_GREY, PLOT_NEAR_WHITE, PLOT_PURPLE, PLOT_CRIMSON;
extern int FILL_PATTERN_A, FILL_PATTERN_B, FILL_PATTERN_C, FILL_PATTERN_D;

/* Fills the palette from its table, sets the named indices and fill
   patterns; entries without a colour hold -1, entry 29 black. */
void Init_Plot_Palette(void);
/* 0, or 1 with three zeros for a bad index or an undefined entry. */
int Get_Plot_Palette_Colour(int index, int* red, int* green, int* blue);
/* Makes the entry the drawing colour of the print graphic; a bad index or
   undefined entry changes nothing. */
void Set_Plot_Palette_Colour(int index);

/* ---- Print-graphic helpers (palette indices, drawing units) ---- */

/* A line in the palette colour index with pen pen (nothing for a negative
   index or pen); the graphic state is restored. */
void Plot_Palette_Line(double x1, double y1, double x2, double y2, int index, int pen);
/* A circle, filled when fill_index >= 0, its outline with pen (>= 0) in
   outline_index. */
void Plot_Palette_Circle(double x, double y, double radius, int fill_index, int fill_pattern,
                         int pen, int outline_index);
/* A disc as a polygon of corners (1 to 64) points, a ring when the inner
   radius lies between 0 and the outer one; filled, with the outline when
   outline and outline_index are >= 0. Nothing without a fill index. */
void Plot_Palette_Ring(double x, double y, double outer_radius, double inner_radius, int corners,
                       int fill_index, int fill_pattern, int outline, int outline_index);
/* A line drawn as a filled band of the width, or plain (plain set, width
   below 0.01 or no length). */
void Plot_Thick_Line(double x1, double y1, double x2, double y2, double width, int plain);
/* An arc of the radius from start over sweep (degrees, steps of 11.25, at
   most 64) as a polygon, filled and/or outlined with Plot_Thick_Line. */
void Plot_Arc_Band(double x, double y, double radius, double start, double sweep, int fill_index,
                   int fill_pattern, int outline_index, double width, int plain);
/* The label "count⌀d/spacing" (d in mm from size_cm; parts left out when
   count < 1 or spacing <= 0.01) centred on (x, y) over a blank box. */
void Plot_Count_Diameter_Label(double x, double y, int count, double size_cm, double spacing);

/* ---- Screen primitives (pixels; the drawing colour is kept) ---- */

/* The rectangle filled in colour (nothing for a negative colour). */
void Fill_Screen_Rect(int x0, int y0, int x1, int y1, int colour);
/* A disc as a polygon of corners (1 to 64) points, filled and outlined
   where the colours and width are >= 0. */
void Draw_Round_Disc(int x, int y, int r, int corners, int fill_colour, int outline_width,
                     int outline_colour);
/* The same as a ring when 0 < inner_r < outer_r. */
void Draw_Round_Ring(int x, int y, int outer_r, int inner_r, int corners, int fill_colour,
                     int outline_width, int outline_colour);
/* Angles from the negative x direction turning downwards on the screen. */
void Draw_Round_Sector(int x, int y, int r, double start, double sweep, int fill_colour,
                       int outline_colour, int outline_width);
/* A quarter disc with its corner at (x, y) in quadrant (0 to 3), filled
   when fill_colour >= 0, outlined when outline_width >= 0. */
void Draw_Quarter_Disc(int x, int y, int r, int quadrant, int fill_colour, int outline_width);
/* Where a force arrow's label stands, always a gap clear of the shaft and
   the head: beside the head on the left or the right of the direction the
   head points in (as seen looking along it), its far end level with the
   tip; or beyond the tip on the arrow's line. An arrow that lies on a
   member's line takes a side, one that points into open space may take
   the place beyond. */
enum { FORCE_LABEL_LEFT = 0, FORCE_LABEL_RIGHT = 1, FORCE_LABEL_BEYOND = 2 };
/* The label on the left of the head (FORCE_LABEL_LEFT). */
void Draw_Screen_Force_Arrow(int x, int y, int length, int reverse, const char* label,
                             double angle);
void Draw_Screen_Force_Arrow_Placed(int x, int y, int length, int reverse, const char* label,
                                    double angle, int place);
/* An axis arrow from (x, y) of length in the direction angle (rad), the
   label beyond its head. */
void Draw_Screen_Axis_Arrow(int x, int y, int length, const char* label, double angle);
/* An arrowhead at (x, y) in the direction angle (rad). */
void Draw_Screen_Arrowhead(int x, int y, double angle);
/* A half circle of diameter size around (x, y) with a head at its end
   (direction 0 or 1: the sense of turning), the label beside the head. */
void Draw_Screen_Moment_Arrow(int x, int y, int size, int direction, const char* label,
                              double angle);
/* placement 0 above, 1 beside, 2 below, 3 beyond the second end on the
   line's continuation (where the space between the ends is taken); other
   values: no label */
enum { DIMENSION_LABEL_BEYOND = 3 };
void Draw_Screen_Dimension(int x1, int y1, int x2, int y2, const char* label, int placement);
/* text at (x, y) in the small (size 1), large (2) or normal font; centred
   1 moves x left by 4.5, 8 or 6.5 pixels a character; colour < 0 keeps the
   drawing colour. */
void Draw_Screen_Text(int x, int y, const char* text, int centred, int colour, int size);

/* ---- Rounding ---- */

/* sign(x) * trunc(|x| + 5/9): fractions from 4/9 on round away from zero. */
int Round_Pixel(double x);
/* 0, 1 or -1 when x lies within 0.001 of it, else x. */
double Snap_Unit_Value(double x);

#endif
