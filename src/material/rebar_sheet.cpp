/* The bar-area sheet: bar counts of the nine diameters 6 to 28 mm entered
   on a small modal sheet, each group's area and the total shown in cm² and
   the total handed back in m². The counts and the place of the sheet are
   kept for the run of the program. */
#include "material/rebar.h"

#include <cmath>
#include <cstdio>

#include "formkit/uitext.h"
#include "platform/print_symbols.h"
#include "platform/vodudiredu.h"

enum { SHEET_ROWS = 9, SHEET_CANCEL = 1, SHEET_OK = 2 };

/* The rows show the first nine diameters; 0x8C is the diameter sign of the
   host's screen font. */
static const char* const ROW_LABELS[SHEET_ROWS] = {
    G_DIAMETER "  6 =", G_DIAMETER "  8 =", G_DIAMETER " 10 =", G_DIAMETER " 12 =", G_DIAMETER " 14 =",
    G_DIAMETER " 16 =", G_DIAMETER " 20 =", G_DIAMETER " 25 =", G_DIAMETER " 28 =",
};
/* 0xB2: the sum sign of the host's screen font. */
static const char SUM_LABEL[] = G_SUM " =";

static double SHEET_COUNTS[SHEET_ROWS];
static int SHEET_CX, SHEET_CY, SHEET_PLACED;

/* The whole number of bars of a row. The field keeps its value within
   0 .. 99; a value from elsewhere is held to that range before it becomes
   an int. */
static int _Whole_Count(double count)
{
    if (!(count >= 0.0))
        return 0;
    return count > 99.0 ? 99 : (int)count;
}

/* An area in m² as "%6.2f cm²" at (x, y), over a cleared field. */
static void _Show_Area(int x, int y, double area)
{
    char text[32];
    snprintf(text, sizeof text, "%6.2f cm²", area * 10000.0);
    Clear_Text_Field_Background(x, y, 11);
    Draw_State_Text(x, y, text, 0, 1);
}

double Bar_Area_Sheet(void)
{
    if (!SHEET_PLACED) {
        SHEET_CX = NPIXEL_X / 2;
        SHEET_CY = NPIXEL_Y / 2;
        SHEET_PLACED = 1;
    }
    int buffering = pxBuff(-1);
    int x1 = SHEET_CX - 109, x2 = SHEET_CX + 108;
    int y1 = SHEET_CY - 165, y2 = SHEET_CY + 164;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    SHEET_CX = x1 + 109;
    SHEET_CY = y1 + 165;

    Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, "Bew.fläche Stabstahl", 29, 1);
    for (int i = 0; i < SHEET_ROWS; i++) {
        Draw_Funny_Text_to_PS(x1 + 68, y1 + 54 + 25 * i, ROW_LABELS[i], 0, 2);
        int field = Add_Float_to_PS(x1 + 13, y1 + 42 + 25 * i, 2, "%2.0f", 1, 10, &SHEET_COUNTS[i]);
        Add_SingleStep_to_Float(field, 0.0, 99.0, 1.0);
    }
    Draw_Funny_Line_to_PS(4, x1 + 80, y1 + 264, x1 + 203, y1 + 264);
    Draw_Funny_Text_to_PS(x1 + 91, y1 + 283, SUM_LABEL, 0, 2);
    int cancel = Add_Single_Button_to_PS(x1 + 12, y1 + 301, 0, SHEET_CANCEL, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    Set_Comment_to_Button_PS(cancel, "abbrechen");
    int ok = Add_Single_Button_to_PS(x1 + 179, y1 + 302, 0, SHEET_OK, nullptr, SYMBOLIC_OK_RASTER, 0);
    Set_Comment_to_Button_PS(ok, "übernehmen");
    Move_Mouse_Cursor_to_Button_of_PS(cancel, 0, 0);
    Set_Prop_Sheet_Edit_Float_Auto_Mode();
    Activate_Prop_Sheet();
    pxBuff(buffering);
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);

    for (;;) {
        double total = 0.0;
        for (int i = 0; i < SHEET_ROWS; i++) {
            double area = Bars_Area(_Whole_Count(SHEET_COUNTS[i]), BAR_DIAMETERS[i]);
            total += area;
            _Show_Area(x1 + 123, y1 + 54 + 25 * i, area);
        }
        _Show_Area(x1 + 123, y1 + 283, total);
        int code = Edit_Prop_Sheet();
        Prop_Sheet_Displacement(&dx, &dy);
        x1 += dx;
        y1 += dy;
        if (code == SHEET_CANCEL || code == SHEET_OK) {
            SHEET_CX = x1 + 109;
            SHEET_CY = y1 + 165;
            Undefine_Prop_Sheet();
            return code == SHEET_OK ? total : -1.0;
        }
    }
}
