#ifndef FORMKIT_TOOLTIP_H
#define FORMKIT_TOOLTIP_H

/* Draws a tooltip of one or more lines ('\n') below the mouse: measured in
   the small font, kept `edge` pixels inside the screen, the screen below it
   saved first. box receives the rectangle for restoring it later. The
   drawing colour and font are left as they were. */
void Draw_Tooltip_Box(const char* text, int edge, int background, int ink, int box[4]);

/* The painting of every tooltip box, nothing saved: x0..x1, y0..y1 filled
   with the background and framed in the ink, the lines ('\n') in font
   0x1000 and the ink at x0 + text_dx, their base lines line_step apart
   from y0 + line_step. */
void Paint_Tooltip_Box(const char* text, int x0, int y0, int x1, int y1, int text_dx, int line_step,
                       int background, int ink);

#endif
