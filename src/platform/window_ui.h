/* Where the window's own modal editors are, for those who feed them events
   (the script driving the window). Platform folder only. */
#ifndef PLATFORM_WINDOW_UI_H
#define PLATFORM_WINDOW_UI_H

namespace kwv {

/* True while a number or text field editor is open in the window. */
bool Window_Editor_Open();
/* The centre of entry n (1 = first) of the innermost open popup menu in
   screen pixels; false when no menu is open or n is not one of its entries. */
bool Window_Menu_Entry_Point(int n, int* x, int* y);
/* The centre of the cell of the character byte in the open special-character
   picker; false when no picker is open or it does not offer the byte. */
bool Window_Special_Cell_Point(int byte, int* x, int* y);

}

#endif
