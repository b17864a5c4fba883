#ifndef FORMKIT_FORM_INTERNAL_H
#define FORMKIT_FORM_INTERNAL_H

/* State the parts of the form library share (form elements, hover
   feedback, form sketches, dialog engine). Form library only. */

/* The form context: the view the element adders draw into, with its font
   and colours, the hover view it lies in, and the last element added. */
struct FormContext {
    int view;                        /* -1: none */
    int font;                        /* host font code with style bits */
    int text_colour;
    int fill_colour;
    int read_only_shade;             /* -1 until first needed */
    int hover_area;                  /* escape area of the hover view */
    int hover_x0, hover_y0;          /* the view's corner on the screen at opening; -1000 none */
    int hover_x1, hover_y1;
    int* hover_dx;                   /* the sheet's displacement since opening */
    int* hover_dy;
    int last_x0, last_y0, last_x1, last_y1;   /* last element, content coordinates */
    int last_active;
};

extern FormContext FORM;

/* Colours of the form library (nearest host colours, looked up once). */
int Form_Black(void);
int Form_White(void);
int Form_Disabled_Colour(void);
int Form_Read_Only_Shade(void);
/* The text colour of an element in the three-way state: editable, read-only
   (lightened by 40 %) or disabled. */
int Form_State_Colour(int state);

void Set_Last_Element(int x0, int y0, int x1, int y1, int active);

/* ---- Field registries of the dialog engine (dialog.cpp) ---- */

/* Nesting depth: 0 when no dialog runs. */
int Dialog_Level(void);
/* Registers a displayed value's factor in the current level, for the view
   of the form context, and scales the value: 1 newly registered and scaled,
   0 already registered there (scaled before), -1 refused because the
   registry is full (the value stays unscaled). */
int Scale_Displayed_Value(double* target, double factor);
/* The end of a page outside any dialog (its view cleared or freed): its
   scaled values back into stored units, its registrations released. */
void Release_View_Fields(int view);
/* Limits of a value in the current level, once: 1 registered, 0 already,
   -1 full. */
int Register_Field_Limits(double* target, double minimum, double maximum);

/* ---- Hover feedback (hover.cpp) ---- */

struct HoverView {
    int area;
    int view;
    int x0, y0, x1, y1;
    int* dx;
    int* dy;
};

/* The last registration of the view, or null. */
const HoverView* Find_Hover_View(int view);
/* Empties the tooltips and hover pictures (each build of a page). */
void Clear_Hover_Entries(void);
int Hover_Active(void);
/* Takes a tooltip or hover picture that is shown down again. */
void Hide_Hover_Feedback(void);

/* The list-entry tables of the pick lists of a view: freed when the view
   is built anew or released. */
void Release_Form_Lists(int view);

#endif
