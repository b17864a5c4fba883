#ifndef FORMKIT_TEXTBOX_H
#define FORMKIT_TEXTBOX_H

/* The multi-line text box of a view area: word wrap, line table, scrolling,
   mouse selection, clipboard and the special-character menu. The text always
   keeps a last character (a final newline) that is never deleted, selected
   by Ctrl+A or passed by the cursor; the buffer is zero-filled from the end
   of the text up to capacity + 1 bytes. */

#include "formkit/views.h"

struct TextBoxState {
    int line_capacity;               /* 50 at creation */
    int lines;
    int cursor_x, cursor_y;          /* 0: no cursor shown */
    int x0, y0, x1, y1;              /* box on screen */
    int font;                        /* 0x1003 at creation; 0 means 8 pixels a character */
    int background, colour;
    int capacity;
    int length;
    int visible;
    int first_visible;
    char** line_table;
    char* cursor;
    char* text;
    char* sel_start;
    char* sel_end;
    ViewItem* item;
};

/* The text box being edited, else null. */
extern TextBoxState* CURRENT_TEXT_BOX;

/* Capacity of a paste. */
const int TEXT_BOX_PASTE_MAX = 5000;

/* A new state for a buffer (length = its string length), null when out of
   memory; freed with Free_Text_Box_State. */
TextBoxState* New_Text_Box_State(char* buffer, int capacity);
void Free_Text_Box_State(TextBoxState* box);

void Draw_Text_Box(ViewItem* item, int x0, int y0, int x1, int y1);
void Draw_Text_Box_Cursor(TextBoxState* box);
void Draw_Text_Box_Gauges(TextBoxState* box);
void Text_Box_Cursor_From_Mouse(TextBoxState* box);
void Text_Box_Scroll_To_Cursor(TextBoxState* box);
void Text_Box_Move_Cursor(int dx, int dy, TextBoxState* box);
void Text_Box_Delete_Selection(TextBoxState* box);
/* One key as the editing loop takes it (insertions, deletions, cursor keys,
   clipboard). */
void Text_Box_Key(TextBoxState* box, int key);
void Insert_Special_Character(void);
/* Extent {left, right, top, bottom} of n characters in the current box's
   font; returns the width. */
int Measure_Text_Box_Text(const char* text, int n, int extent[4]);

/* Edits the text box of the view until a left click outside it; returns 0. */
int Edit_Text_Box(int view, ViewItem* item);

#endif
