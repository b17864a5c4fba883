/*
 * Lays out the concrete choice of a form: a row with the class list and a check box, and below it
 * a field for f_ck while user values are switched on. The controls get pointers into the caller's
 * record, so the choice and the strength live there and not here. The list entries are built once
 * and shared by later calls. The caller's *y moves down by s per row laid out, so what follows
 * starts below.
 */
#include "formkit/views.h"
#include "material/concrete_material.h"
#include "platform/vodudiredu.h"
#include "stahl_ec3/drawhelp.h"
#include "stahl_ec3/enddlg.h"

// Position in this array is the list row tied to grade_index, and the colour loop greys rows 0 to
// 4, so the order must stay.
static const char* const CLASS_NAMES[20] = {
    " B15",    " B25",    " B35",    " B45",    " B55",    " C12/15", " C16/20",
    " C20/25", " C25/30", " C30/37", " C35/45", " C40/50", " C45/55", " C50/60",
    " C55/67", " C60/75", " C70/85", " C80/95", " C90/105", " C100/115",
};

/* The class list, built at the first call; the old classes in grey. */
static ListEntry CLASS_LIST[20];
static int CLASS_LIST_BUILT = 0;

/* Enable value of the class list while the user gives f_ck. */
static int CLASS_LIST_OFF = 0;

void Concrete_Sub_Form(SteelMaterial* concrete, int view, int x, int* y, int w, int s, int unused_1,
                       int unused_2, int enable)
{
    (void)unused_1;
    (void)unused_2;
    if (concrete == nullptr || y == nullptr)
        return;
    if (!CLASS_LIST_BUILT) {
        int grey = Nearest_RGB_Color(130, 130, 130), black = Nearest_RGB_Color(0, 0, 0);
        for (int i = 0; i < 20; i++) {
            CLASS_LIST[i].colour = i < 5 ? grey : black;
            CLASS_LIST[i].text = CLASS_NAMES[i];
        }
        CLASS_LIST_BUILT = 1;
    }
    int black = Nearest_RGB_Color(0, 0, 0), off = Nearest_RGB_Color(192, 192, 192);
    int* slot = Next_Enable_Slot();
    *slot = enable;
    int text = enable ? black : off;
    int unit = enable ? Nearest_RGB_Color(160, 160, 160) : off;

    Add_Caption_to_View(view, x, *y, "Betongüte", UI_FONT_TEXT, text, 0);
    // With user values on, the list is tied to a constant zero instead of the slot, while the
    // check box keeps the slot so that the user can switch back.
    Add_List_to_View(view, x + w, *y, CLASS_LIST, UI_FONT_TEXT, 7, 20, &concrete->grade_index,
                     concrete->user_values ? &CLASS_LIST_OFF : slot);
    Add_Check_Box_to_View(view, x + w + 130, *y, "Vorgabe", UI_FONT_TEXT, text, &concrete->user_values, slot);
    *y += s;

    if (concrete->user_values) {
        int* value_slot = Next_Enable_Slot();
        *value_slot = enable;
        int colour = enable ? black : Nearest_RGB_Color(128, 64, 0);
        Add_Caption_to_View(view, x + 20, *y, "char. Druckfestigkeit", UI_FONT_TEXT, colour, 0);
        Add_Caption_to_View(view, x + w - 50, *y, "f", UI_FONT_TEXT, colour, 0);
        Add_Caption_to_View(view, x + w - 44, *y + 2, "ck", UI_FONT_INDEX, colour, 0);
        Add_Float_to_View(view, x + w - 20, *y, &concrete->f_y, "%6.1f", UI_FONT_TEXT, colour, value_slot);
        Set_View_Change_Callback(view, (ViewFloatChangeFct)Clamp_Non_Negative);
        Add_Caption_to_View(view, x + w + 45, *y, "N/mm²", UI_FONT_TEXT, unit, 0);
        *y += s;
        *Next_Enable_Slot() = enable;
        *Next_Enable_Slot() = enable;
    } else {
        *Next_Enable_Slot() = enable;
    }
}
