/* Ruler transform of section drawings. */
#include "sketches/rulers.h"

#include "platform/vodudiredu.h"

namespace {

struct RulerTransform {
    float a;                /* value of the mirrored axis at the offset x0 */
    float b;                /* value of the other axis at the offset y0 */
    float scale;            /* pixels per section unit */
    int x0, y0;
};

RulerTransform RULER = {0.0f, 0.0f, 1.0f, 0, 0};

}

void Set_Ruler_Transform(float a, float b, float scale, int x0, int y0)
{
    RULER.a = a;
    RULER.b = b;
    RULER.scale = scale;
    RULER.x0 = x0;
    RULER.y0 = y0;
}

int Ruler_World_To_Screen_Y(float value)
{
    return (int)((RULER.a - value) * RULER.scale + RULER.x0);
}

int Ruler_World_To_Screen_X(float value)
{
    return (int)((value - RULER.b) * RULER.scale + RULER.y0);
}

float Ruler_Screen_To_World_Y(int pixel)
{
    return RULER.a - (pixel - RULER.x0) / RULER.scale;
}

float Ruler_Screen_To_World_X(int pixel)
{
    return (pixel - RULER.y0) / RULER.scale + RULER.b;
}

void Draw_Section_Rulers(int colour1, int colour2, int x1, int y1, int x2, int y2)
{
    Set_Lineal_Type(15);
    Set_Lineal_Color(colour1, colour2, 4);
    Set_Lineal_Viewport(17, x1 - 20, y1 - 20, x2 + 20, y2 + 20);
    Set_Lineal_Transform(Ruler_World_To_Screen_Y, Ruler_World_To_Screen_X, Ruler_Screen_To_World_Y,
                         Ruler_Screen_To_World_X);
    Draw_Lineal();
}
