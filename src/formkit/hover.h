#ifndef FORMKIT_HOVER_H
#define FORMKIT_HOVER_H

/* Feedback while the mouse rests on an element of a dialog page: a tooltip
   box next to the element, or a hover picture and bold text over a button.
   The host calls Draw_Hover_Feedback between events while a view is
   registered; it draws straight onto the screen and puts back what it
   covered. Also the buttons that register hover pictures, and four
   ready-made buttons for importing loads. */

const int MAX_HOVER_VIEWS = 20;
const int MAX_TOOLTIPS = 100;
const int MAX_HOVER_PICTURES = 100;
const int TOOLTIP_LINES = 5;
const int TOOLTIP_LINE_SIZE = 100;       /* 99 characters and the 0 */

struct Tooltip {
    int area;
    int x0, x1, y0, y1;                  /* element box, content coordinates */
    int lines;
    char line[TOOLTIP_LINES][TOOLTIP_LINE_SIZE];
    int width, height;
    int placement;                       /* 0 above the element, else below */
    int direction;                       /* 3 to the left of its centre, else right */
};

struct HoverPicture {
    int area;
    const char* normal;                  /* drawn back on leaving; null: the saved screen */
    const char* hover;                   /* drawn while over it; null: none */
    int x0, x1, y0, y1;
    int key_colour;
    const char* text;
    int font;                            /* FONT_STYLE_BOLD: drawn twice, a pixel apart */
    int text_x, text_y;
    int text_colour;
};

/* A view of a dialog with its screen rectangle at opening and the sheet's
   displacement; the first makes Draw_Hover_Feedback the call-always
   function. A registration beyond 20 is refused: 0, else 1; only a
   registered view is unregistered again. */
int Register_Hover_View(int area, int view, int x0, int y0, int x1, int y1, int* dx, int* dy);
void Unregister_Hover_View(void);
/* The call-always function on (flag and a view registered) or off. */
void Resume_Hover(int flag);
/* A tooltip of up to five lines for the element added last (nothing while
   no view is registered or for a disabled element; beyond 100 refused). */
void Set_Element_Tooltip(const char* text, int placement, int direction);
const Tooltip* Get_Tooltip(int index);
int Tooltip_Count(void);
int Hover_Picture_Count(void);
void Draw_Hover_Feedback(void);

/* Buttons with hover pictures (nothing while no view is registered). */
const char* Add_Hover_Bitmap_Area(int view, double x, double y, double w, double h, int vertical, int horizontal,
                                  const char* picture, const char* inactive_picture, const char* hover_picture,
                                  const char* inactive_hover_picture, int key_colour, int value, int* target,
                                  int enabled);
void Add_Frame_Button(int view, int x, int y, int w, int vertical, int horizontal, int text_colour,
                      int frame_colour, int ignored, const char* text, int value, int* target, int enabled);
const HoverPicture* Add_Text_Button(int view, int x, int y, int w, int vertical, int horizontal, const char* text,
                                    int value, int* target, int enabled);

/* Import buttons in the current form view; each returns its width. */
int Add_Delete_Loads_Button(int x, int y, const char* tooltip, int code, int* target, int* enabled);
/* Enabled only while the force selection tool is installed. */
int Add_Tool_Import_Button(int x, int y, const char* text, int code, int* target, int* enabled);
int Add_File_Import_Button(int x, int y, const char* text, int code, int* target, int* enabled);
int Add_Browse_Button(int x, int y, int code, int* target, int* enabled);

#endif
