/* Small screen services on the host's pixel and property-sheet calls: the
   background of a text field, texts in a font, a colour or a state, text
   widths with the bold flag, colours lightened or darkened through hue,
   saturation and lightness, the zoom animation, two popup menus of bitmap
   buttons and the "optische Kontrolle" button. */
#ifndef FORMKIT_UITEXT_H
#define FORMKIT_UITEXT_H

#include "platform/vodudiredu.h"

void Clear_Text_Field_Background(int x, int y, double characters);
/* Leaves the colour set. */
void Fill_Text_Field_Background(int x, int y, double characters, int colour);
void Draw_Text_In_Font(int x, int y, const char* text, int font, int colour);
/* State -1 greyed, 0 plain, any other marked. */
void Draw_State_Text(int x, int y, const char* text, int font, int state);
/* Two pixels wider when the font has the bold flag. */
int Get_Font_Text_Width(const char* text, int font);

/* A blank raster of the size (one zeroed row buffer, which the caller
   releases with Free_Memory on raster.bits); 0. */
int Init_Button_Raster(ButtonRaster* raster, int width, int height);
int Add_Visual_Check_Button(int x, int y, int code);

/* Percent > 0 lightens, < 0 darkens; lightness at most white. */
int Lighten_Colour(int colour, double percent);
void Lighten_RGB(int* r, int* g, int* b, double percent);

/* Seven exclusive-or frames from the first rectangle to the second. */
void Animate_Zoom_Rectangle(int from_x1, int from_y1, int from_x2, int from_y2, int to_x1, int to_y1, int to_x2,
                            int to_y2);

/* A row (bar) or a column (list, the tooltips shown as entry texts) of n
   bitmap buttons under a title, zooming open from the anchor; the sheet
   position is moved onto the screen and kept in *sheet_x, *sheet_y. The
   button's number 1..n, 99 for a click beside the buttons or outside, -1
   for the sheet's own cancel. */
int Popup_Button_Bar_Menu(int anchor_x, int anchor_y, int* sheet_x, int* sheet_y, const char* title,
                          int button_width, int button_height, int n, const char* const* tooltips,
                          const char* bitmap_file);
int Popup_Button_List_Menu(int anchor_x, int anchor_y, int* sheet_x, int* sheet_y, const char* title,
                           int button_width, int button_height, int n, const char* const* tooltips,
                           const char* bitmap_file);

#endif
