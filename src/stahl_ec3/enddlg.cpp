/*
 * Runs two modal sheets and adds small controls to view pages. Both sheets place a frame around a
 * remembered centre, define buttons and a view area, then rebuild the view and wait for a code
 * until OK or cancel arrives. The bitmap buttons depend on such rebuilding: a click lands in a
 * static slot, and the next build of a button of that kind passes it to the caller's flag. The
 * clamp functions change a number in place, and the utilisation bar is put together from view
 * items.
 */
#include "stahl_ec3/enddlg.h"

#include <cstring>

#include "formkit/views.h"
#include "platform/vodudiredu.h"
#include "stahl_ec3/drawhelp.h"

/* Sheet codes of the small dialogs. */
enum { CODE_CANCEL = 1, CODE_OK = 2, CODE_VIEW = 20 };

/* ---- End dialog ---- */

/* Centre of the end dialog, kept between openings (0: not yet placed). */
static int END_CX, END_CY, END_PLACED;

// The option buttons write into the local choice while view events are handled, so the caller
// learns of a selection only through the return value, and cancel discards it.
int Show_End_Dialog(void)
{
    if (!END_PLACED) {
        END_CX = NPIXEL_X / 2;
        END_CY = NPIXEL_Y / 2;
        END_PLACED = 1;
    }
    int choice = END_SAVE_AND_LEAVE;            /* always offered first */
    int buffering = pxBuff(-1);

    int base = NPIXEL_X < 280 ? NPIXEL_X : 280;
    int width = base - 40, height = 70, slider = 0;
    int sheet_height = 155;
    // With NPIXEL_Y at 174 or less the 70 pixel view does not fit and gets a slider. The view
    // gives up the slider's 17 pixels, so the sheet keeps its width: 240 + 20 = 260 without it,
    // 223 + 20 + 17 = 260 with it.
    if (height >= NPIXEL_Y - 104) {
        width = base - 57;
        slider = 1;
        height = NPIXEL_Y - 105;
        sheet_height = NPIXEL_Y - 20;
    }
    int sheet_width = width + 20 + (slider ? 17 : 0);
    int x1 = END_CX - sheet_width / 2, y1 = END_CY - 77;
    int x2 = x1 + sheet_width, y2 = y1 + sheet_height;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    // The frame check takes the corners by address and may change them, so the centre is derived
    // again from the checked corner.
    END_CX = x1 + sheet_width / 2;
    END_CY = y1 + 77;

    Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, "BEARBEITUNG BEENDEN", 10, 1);
    Add_Single_Button_to_PS(x1 + 30, y2 - 28, 0, CODE_CANCEL, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    int ok = Add_Single_Button_to_PS(x2 - 50, y2 - 28, 0, CODE_OK, nullptr, SYMBOLIC_OK_RASTER, 0);
    Move_Mouse_Cursor_to_Button_of_PS(ok, 0, 0);
    Set_Prop_Sheet_Edit_Float_Auto_Mode();
    int vx0 = x1 + 10, vy0 = y1 + 40;
    int vx1 = vx0 + width + (slider ? 17 : 0), vy1 = vy0 + height;
    int area = Add_Escape_Area_to_PS(vx0, vy0, vx1, vy1, 1, CODE_VIEW);
    Set_Escape_Area_to_MouseMoveEvent(area, 1);
    int view = Create_View_Area(vx0, vy0, vx1, vy1, 0, slider);
    Activate_Prop_Sheet();
    pxBuff(buffering);

    int result;
    // Each pass builds the items anew from choice, so a changed option shows on the next pass;
    // only OK and cancel leave the loop.
    for (;;) {
        Clear_View_Area(view);
        Add_Caption_to_View(view, 20, 20, "Bearbeitungszustand", UI_FONT_HEADING, UI_BLACK, 0);
        Add_Option_Button_to_View(view, 40, 38, "speichern und beenden", UI_FONT_TEXT, UI_BLACK,
                                  END_SAVE_AND_LEAVE, &choice, nullptr);
        Add_Option_Button_to_View(view, 40, 56, "beenden ohne zu speichern", UI_FONT_TEXT, UI_BLACK,
                                  END_LEAVE_NO_SAVE, &choice, nullptr);
        Layout_View_Area(view);
        int code = Edit_Prop_Sheet();
        if (code == CODE_VIEW) {
            Handle_View_Events(view);
        } else if (code == CODE_OK) {
            result = choice;
            break;
        } else if (code == CODE_CANCEL) {
            result = END_CANCELLED;
            break;
        }
    }
    // The displacement is read before the sheet is undefined and added to the stored centre, from
    // which the next opening is placed.
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    END_CX += dx;
    END_CY += dy;
    Free_View_Area(view);
    Undefine_Prop_Sheet();
    return result;
}

/* ---- Question sheet ---- */

static int ASK_CX, ASK_CY, ASK_PLACED;

// Uses the same event loop as the end dialog but its own stored centre, so moving one sheet does
// not move the other.
int Ask_In_Sheet(int kind, int width, int height, const char* help_topic, void* data,
                 AskDrawFct draw)
{
    if (!ASK_PLACED) {
        ASK_CX = NPIXEL_X / 2;
        ASK_CY = NPIXEL_Y / 2;
        ASK_PLACED = 1;
    }
    if (width > NPIXEL_X - 40)
        width = NPIXEL_X - 40;
    int slider = 0;
    // A view too high for the screen is cut and gets a slider, whose 17 pixels come out of the
    // view's width so that both together keep the limit set above. With NPIXEL_Y = 768, a height
    // of 700 reaches the bound of 664 and becomes 663.
    if (height >= NPIXEL_Y - 104) {
        slider = 17;
        width -= 17;
        height = NPIXEL_Y - 105;
    }
    int x1 = ASK_CX - (width + slider + 20) / 2, x2 = ASK_CX + width + slider + 19;
    int y1 = ASK_CY - (height + 85) / 2, y2 = ASK_CY + height + 84;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    ASK_CX = x1 + (width + slider + 20) / 2;
    ASK_CY = y1 + (height + 85) / 2;

    Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, kind < 0 ? "Info" : "Nachfrage", 10, 1);
    int cancel = Add_Single_Button_to_PS(x1 + 30, y2 - 28, 0, CODE_CANCEL, nullptr,
                                         SYMBOLIC_BREAK_RASTER, 0);
    int ok = -1;
    if (kind == 0 || kind == 1)
        ok = Add_Single_Button_to_PS(x2 - 50, y2 - 28, 0, CODE_OK, nullptr, SYMBOLIC_OK_RASTER, 0);
    if (help_topic)
        Add_Help_to_PS((x1 + x2) / 2 - 10, y2 - 28, 0, 0, 0, help_topic);
    // The index ok is -1 unless kind is 0 or 1, so it may be used only for kind 1; the other kinds
    // start on cancel.
    Move_Mouse_Cursor_to_Button_of_PS(kind == 1 ? ok : cancel, 0, 0);
    int vx0 = x1 + 10, vy0 = y1 + 40;
    int vx1 = vx0 + width + slider, vy1 = vy0 + height;
    int area = Add_Escape_Area_to_PS(vx0, vy0, vx1, vy1, 1, CODE_VIEW);
    Set_Escape_Area_to_MouseMoveEvent(area, 1);
    int view = Create_View_Area(vx0, vy0, vx1, vy1, 0, slider ? 1 : 0);
    Activate_Prop_Sheet();

    int result;
    for (;;) {
        Clear_View_Area(view);
        int y = 20;
        // The callback runs on every pass with y back at 20, so it must be repeatable and data
        // must stay valid until the sheet closes. Without a callback the view stays empty.
        if (draw)
            draw(view, 20, &y, data);
        Layout_View_Area(view);
        int code = Edit_Prop_Sheet();
        if (code == CODE_VIEW) {
            Handle_View_Events(view);
        } else if (code == CODE_OK) {
            result = 1;
            break;
        } else if (code == CODE_CANCEL) {
            result = 0;
            break;
        }
    }
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    ASK_CX += dx;
    ASK_CY += dy;
    Free_View_Area(view);
    Undefine_Prop_Sheet();
    return result;
}

/* ---- Value callbacks ---- */

void Clamp_Non_Negative(double* value)
{
    // A null pointer is ignored, and a NaN stays as it is because the comparison is false; the
    // same holds for the other value callbacks.
    if (value && *value < 0.0)
        *value = 0.0;
}

void Clamp_At_Least_One(double* value)
{
    if (value && *value < 1.0)
        *value = 1.0;
}

void Clamp_Zero_To_One(double* value)
{
    if (!value)
        return;
    if (*value < 0.0)
        *value = 0.0;
    else if (*value > 1.0)
        *value = 1.0;
}

void Make_Absolute(double* value)
{
    if (value && *value < 0.0)
        *value = -*value;
}

/* ---- Buttons ---- */

/* The pending click of each button kind: a button area stores 1 (the
   up/down button 1 or 2) here, the next build hands it to the caller. */
static int TOGGLE_PENDING, WORK_PENDING, AREA_PENDING, UPDOWN_PENDING;

// Writes the flag only when a click is pending, so otherwise the caller's value stands and the
// caller has to reset it. The slot is cleared even without a flag, so a click is delivered once at
// most.
static void _Take_Pending(int* pending, int* flag)
{
    if (*pending) {
        if (flag)
            *flag = *pending;
        *pending = 0;
    }
}

// Estimates the width at 6 pixels a byte, whatever the font: "abc" gives 18, null gives 0.
static int _Text_Pixels(const char* text)
{
    return text ? 6 * (int)strlen(text) : 0;
}

static void _Bitmap_Button(int view, const char* bitmap, int x, int y, int* pending, int* flag,
                           const char* text, int caption)
{
    // The earlier click is taken before the new button area is tied to the same slot.
    _Take_Pending(pending, flag);
    Add_Bitmap_to_View(view, bitmap, x - 20, y - 9, x - 7, y + 4, -1);
    if (caption && text)
        Add_Caption_to_View(view, x, y, text, UI_FONT_HEADING, UI_BLACK, 0);
    // With a caption the clickable area reaches over the text, for a two-byte text up to x + 12;
    // without one it ends at the bitmap's right edge, x - 7.
    int right = caption ? x + _Text_Pixels(text) : x - 7;
    Add_Button_Area_to_View(view, x - 20, y - 9, right, y + 4, 1, pending);
    Set_View_Button_Style(view, 18);
    if (text)
        Set_View_Button_Text(view, text, UI_FONT_TEXT, UI_BLACK, 0);
}

void Add_Toggle_Button(int view, int x, int y, int* flag, const char* text, int no_caption)
{
    _Bitmap_Button(view, "act_but.bmp", x, y, &TOGGLE_PENDING, flag, text, !no_caption);
}

void Add_Work_Button(int view, int x, int y, int* flag, const char* text)
{
    _Bitmap_Button(view, "work_but.bmp", x, y, &WORK_PENDING, flag, text, 1);
}

// Draws no bitmap or caption of its own; a null or empty text also leaves the button style unset.
void Add_Area_Button(int view, int x0, int y0, int x1, int y1, int* flag, const char* text)
{
    _Take_Pending(&AREA_PENDING, flag);
    Add_Button_Area_to_View(view, x0, y0, x1, y1, 1, &AREA_PENDING);
    if (text && text[0]) {
        Set_View_Button_Style(view, 18);
        Set_View_Button_Text(view, text, UI_FONT_TEXT, UI_BLACK, 0);
    }
}

void Add_Up_Down_Button(int view, int x, int y, int* flag)
{
    _Take_Pending(&UPDOWN_PENDING, flag);
    Add_Bitmap_to_View(view, "updown_but.bmp", x, y - 12, x + 15, y + 5, -1);
    // Both halves share one slot and differ by the stored value; they meet at y - 3.
    Add_Button_Area_to_View(view, x, y - 12, x + 15, y - 3, 1, &UPDOWN_PENDING);
    Add_Button_Area_to_View(view, x, y - 3, x + 15, y + 5, 2, &UPDOWN_PENDING);
}

/* ---- Utilisation bar ---- */

static int BAR_COLOURS_MADE, BAR_BACKGROUND, BAR_FRAME, BAR_RED, BAR_GREENS[10];

// The greens rise to 230 in the sixth row and fall again, which shades the bar like a rounded
// surface.
static void _Make_Bar_Colours(void)
{
    static const int GREENS[10] = {89, 108, 128, 164, 187, 230, 187, 164, 128, 108};
    if (BAR_COLOURS_MADE)
        return;
    BAR_BACKGROUND = Nearest_RGB_Color(220, 220, 220);
    BAR_FRAME = Nearest_RGB_Color(120, 120, 120);
    BAR_RED = Nearest_RGB_Color(255, 0, 0);
    for (int i = 0; i < 10; i++)
        BAR_GREENS[i] = Nearest_RGB_Color(0, GREENS[i], 0);
    BAR_COLOURS_MADE = 1;
}

void Add_Utilisation_Bar(int view, int x, int y, double ratio)
{
    _Make_Bar_Colours();
    Add_Frame_to_View(view, x, y - 9, x + 100, y, BAR_BACKGROUND);
    Add_Line_to_View(view, x - 1, y - 10, x + 101, y - 10, BAR_FRAME);
    Add_Line_to_View(view, x - 1, y + 1, x + 101, y + 1, BAR_FRAME);
    Add_Line_to_View(view, x - 1, y - 10, x - 1, y + 1, BAR_FRAME);
    Add_Line_to_View(view, x + 101, y - 10, x + 101, y + 1, BAR_FRAME);
    // Exactly 0 and exactly 1 still count as valid; the return keeps the green rows from covering
    // the red box.
    if (ratio < 0.0 || ratio > 1.0) {
        Add_Frame_to_View(view, x, y - 8, x + 100, y - 1, BAR_RED);
        Add_Caption_to_View(view, x + 2, y - 2, "xxxxxxxxxxxx", UI_FONT_TEXT, UI_WHITE, 0);
        return;
    }
    // Round_Pixel rounds up from a fraction of 4/9: a ratio of 0.756 gives 76 pixels, 0.754 gives
    // 75.
    int length = Round_Pixel(ratio * 100.0);
    for (int i = 0; i < 10; i++)
        Add_Line_to_View(view, x, y - 9 + i, x + length, y - 9 + i, BAR_GREENS[i]);
}
