/* The ruler transform between the values of a section drawn to scale and
   screen pixels: the section's y axis runs mirrored along the screen's x
   from the pixel offset X0 (value A there), its z axis along the screen's
   y from Y0 (value B there), both at s pixels per section unit. The four
   mappings are the callbacks of the host's rulers (Set_Lineal_Transform,
   in this order). One transform per program, set by the section drawings. */
#ifndef SKETCHES_RULERS_H
#define SKETCHES_RULERS_H

void Set_Ruler_Transform(float a, float b, float scale, int x0, int y0);

/* Section value to pixel, truncated toward zero. */
int Ruler_World_To_Screen_Y(float value);
int Ruler_World_To_Screen_X(float value);
/* Pixel to section value. */
float Ruler_Screen_To_World_Y(int pixel);
float Ruler_Screen_To_World_X(int pixel);

/* Host rulers around the box (x1, y1)-(x2, y2) in two colours, with the
   transform set before. */
void Draw_Section_Rulers(int colour1, int colour2, int x1, int y1, int x2, int y2);

#endif
