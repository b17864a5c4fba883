#ifndef FORMKIT_TOOLTIP_H
#define FORMKIT_TOOLTIP_H

/* Draws a tooltip of one or more lines ('\n') below the mouse: measured in
   the small font, kept `edge` pixels inside the screen, the screen below it
   saved first. box receives the rectangle for restoring it later. The
   drawing colour and font are left as they were. */
void Draw_Tooltip_Box(const char* text, int edge, int background, int ink, int box[4]);

#endif
