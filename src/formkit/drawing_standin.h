#ifndef FORMKIT_DRAWING_STANDIN_H
#define FORMKIT_DRAWING_STANDIN_H
/* The drawing library's text and colour routines that the forms use. The
   library (sketches/uitext.*) declares them the same way; until it is part
   of the build, drawing_standin.cpp gives weak definitions that its own
   definitions replace. */
int Lighten_Colour(int colour, double percent);
void Draw_Text_In_Font(int x, int y, const char* text, int font, int colour);
#endif
