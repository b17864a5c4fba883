#ifndef FORMKIT_FORMELEM_H
#define FORMKIT_FORMELEM_H

#include "formkit/views.h"

/* Form elements of the dialog pages: captions (with indices, exponents,
   links, boxes), text fields, check and option rows, pick lists and number
   fields with a three-way state, numbers shown in other units or with
   limits. Each adder adds its items to the current view of the form
   context, returns the width it took in pixels and records its box for a
   tooltip. Without a current view the adders return 0 (or their fixed
   widths), unless noted.

   States of fields, rows and lists (an int of the caller): 1 editable,
   -1 read-only (shown, not editable), any other value disabled (grey).
   Font codes carry the style bits of views.h; code + 2 is the small font. */

const int FORM_FONT = 0x1000;
const int FORM_SMALL_FONT = 0x1002;

/* ---- Context ---- */

/* Current view; font 0x1000, black text, white fill; tooltips and hover
   pictures emptied; the view's hover view looked up. */
void Set_Form_Context(int view);
int Get_Form_View(void);
void Set_Form_Font(int font);
int Get_Form_Font(void);
void Set_Form_Text_Colour(int colour);
int Get_Form_Text_Colour(void);
void Set_Form_Fill_Colour(int colour);
int Get_Form_Fill_Colour(void);
void Set_Read_Only_Shade(int colour);

/* Pixels of the visible part of a text with the window mark-up (0xCE
   codes) in the current host font. */
int Get_Markup_Text_Width(const char* text);
/* Width of a caption in the font: text width + 3, + 2 with a style bit. */
int Get_Label_Width(const char* text, int font);

/* ---- Captions (result: the width) ----
   Vertical mode: 0 y is the top of the line, 4 its middle, else the base
   line. Horizontal mode: 1 right-aligned at x, 4 centred on x, else left. */

int Add_Caption(int x, int y, const char* text, int* enabled);
int Add_Label(int x, int y, const char* text, int enabled);
int Add_Caption_Format(int x, int y, const char* format, ...) __attribute__((format(printf, 3, 4)));
int Add_Caption_Aligned(int x, int y, const char* text, int vertical, int horizontal, int* enabled);
int Add_Caption_Centred(int x, int y, const char* text, int* enabled);
int Add_Caption_Centred_In_View(int y, const char* text, int* enabled);
int Add_View_Centred_Caption(int y, const char* text, int* enabled);
int Add_Shadow_Caption(int x, int y, const char* text, int* enabled);
int Add_Shadow_Caption_Format(int x, int y, const char* format, ...) __attribute__((format(printf, 3, 4)));
int Add_Small_Caption(int x, int y, const char* text, int* enabled);
int Add_Small_Bold_Caption(int x, int y, const char* text, int* enabled);
/* A click stores value into *target (while enabled). */
int Add_Link_Caption(int x, int y, const char* text, int value, int* target, int* enabled);
int Add_Link_Label(int x, int y, const char* text, int value, int* target, int* enabled);
int Add_Underlined_Caption(int x, int y, const char* text, int* enabled);
int Add_Boxed_Caption(int x, int y, const char* text, int* enabled);
int Add_Boxed_Shadow_Caption(int x, int y, const char* text, int* enabled);
/* The index as a subscript in the small font after the text. */
int Add_Indexed_Label(int x, int y, const char* text, const char* index, int* enabled);
int Add_Indexed_Caption(int x, int y, const char* text, const char* index, int* enabled);
int Add_Bold_Indexed_Caption(int x, int y, const char* text, const char* index, int* enabled);
int Add_Indexed_Caption_Aligned(int x, int y, const char* text, const char* index, int vertical,
                                int horizontal, int* enabled);
int Add_Indexed_Label_Aligned(int x, int y, const char* text, const char* index, int vertical,
                              int horizontal, int* enabled);
int Add_Indexed_Caption_Exponent(int x, int y, const char* text, const char* index, const char* exponent,
                                 int* enabled);

/* ---- Text fields: editable in state 1 ---- */

int Add_Text_Field(int x, int y, char* buffer, int ignored, int* state);
/* First pads the buffer to exactly n characters (room for n + 1). */
int Add_Padded_Text_Field(int x, int y, char* buffer, int n, int* state);
/* Pads to the larger of length and n (room for it + 1), edits at most n. */
int Add_Text_Field_Max(int x, int y, char* buffer, int length, int n, int* state);

/* ---- Rows, pictures ---- */

int Add_Option_Row(int x, int y, const char* text, int own_value, int* variable, int* enabled);
int Add_Check_Row(int x, int y, const char* text, int* value, int* state);
/* Pictures: selected, unselected, selected disabled, unselected disabled. */
int Add_Image_Option(int view, double x, double y, int own_value, int* variable, const char* selected,
                     const char* unselected, const char* selected_disabled, const char* unselected_disabled,
                     int* enabled);
int Add_Image_Check(int view, double x, double y, int* value, const char* selected, const char* unselected,
                    const char* selected_disabled, const char* unselected_disabled, int* enabled);
int Add_Bitmap_Area(int view, double x, double y, double w, double h, int vertical, int horizontal,
                    const char* picture, const char* inactive_picture, int colour, int value, int* target,
                    int enabled);

/* ---- Pick lists: texts of stride bytes each ---- */

int Get_List_Width(const char* texts, int stride, int count, int font);
/* colours null: the state's colour for every entry. */
int Add_Pick_List(int x, int y, const char* texts, const int* colours, int stride, int count, int* selected,
                  int* state);

/* ---- Number fields: n characters, 8 n + 15 pixels ---- */

int Add_Number_Field(int x, int y, double* value, int n, int decimals, int* state);
int Add_Coloured_Number_Field(int x, int y, double* value, int n, int decimals, int colour, int* state);
/* The value shown times the factor while the dialog runs (once per level);
   the dialog divides it back. A full registry leaves it unscaled. */
int Add_Scaled_Number_Field(int x, int y, double* value, double factor, int n, int decimals, int* state);
/* An int edited as a number through its registered working value. */
int Add_Int_Field(int x, int y, int* value, int n, int* state);
int Add_Bounded_Int_Field(int x, int y, int* value, int n, int minimum, int maximum, int* state);
int Add_Labelled_Number_Field(int x, int y, const char* label, double* value, int n, int decimals,
                              const char* unit, int* state);
int Add_Indexed_Number_Field(int x, int y, const char* text, const char* index, double* value, double factor,
                             int n, int decimals, const char* unit, int* state);
/* A scaled field, then the limits (in shown units): a value beyond them is
   set to the limit, with a notice naming the field when a name is given. */
int Add_Limited_Number_Field(int x, int y, double* value, double factor, int n, int decimals, double minimum,
                             double maximum, const char* name, int* state);
/* Density in kg/m³ ("%8.1f"), kept within 500 .. 2200. */
int Add_Density_Field(int x, int y, double* value, int* enabled);

/* The working value of an int field in the current dialog level (the int
   set to it rounded), registered when new; null when the registry is full. */
double* Register_Int_Field(int* target);
/* Keeps a value within the limits registered for it in the current level. */
void Clamp_Limited_Field(double* value);

#endif
