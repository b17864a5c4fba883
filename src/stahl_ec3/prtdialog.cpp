/*
 * Runs the modal dialog that edits a print-control record in place. Each pass of the loop draws
 * the page from the record and then normalises it. If that opened the comment editor the page is
 * drawn again; otherwise the dialog waits for the next event. The remarks button, the line count
 * and the page form of the detailed load are static here and shared by drawing and normalising, so
 * they serve one dialog at a time.
 */
#include "stahl_ec3/prtdialog.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "formkit/comment_editor.h"
#include "formkit/uiutil.h"
#include "formkit/views.h"
#include "kwvlib/kwvmem.h"
#include "platform/vodudiredu.h"
#include "stahl_ec3/drawhelp.h"
#include "stahl_ec3/enddlg.h"

/* Page state: the remarks button, the shown line count and the detailed
   load combination in page form. */
static int REMARKS_BUTTON;
// Set at the end of Normalise_PrintControl and shown by the next drawing of the page.
static int REMARKS_LINES;
static int DETAIL_OPTION;
// Keeps the last combination number while another option is chosen.
static double DETAIL_NUMBER = 1.0;

/* Centre of the dialog, kept between openings; 0 = not yet placed. */
static int DIALOG_CX, DIALOG_CY, DIALOG_PLACED;

// Codes given to the sheet's items and compared with the result of Edit_Prop_Sheet.
enum { CODE_AREA = 1, CODE_OK = 8, CODE_CANCEL = 9 };

void Clamp_Tolerance(double* value)
{
    if (!value)
        return;
    if (*value < 0.0)
        *value = 0.0;
    else if (*value > 10.0)
        *value = 10.0;
}

// number is read as well as written: for a field of 0 or above it keeps its value unless that is
// below 0.1. Field -4 gives option 2 and number 4; any positive field gives option 1.
void Detailed_Load_To_Page(int field, int* option, double* number)
{
    if (field < 0) {
        *option = 2;
        *number = -field;
        return;
    }
    *option = field != 0 ? 1 : 0;
    if (*number < 0.1)
        *number = 1.0;
}

int Detailed_Load_From_Page(int option, double number)
{
    if (option == 1)
        return 1;
    // The cast cuts toward zero, and the 0.1 makes up for a number slightly below a whole one: 3.0
    // gives -3.1 and then -3, and 2.95 gives -3 too. A number below 0.9 ends as 0, which means
    // none.
    if (option == 2)
        return (int)(-(number + 0.1));
    return 0;
}

// Works in place: a blank is replaced by a line end, so the text keeps its length and needs no new
// memory. Repeating it on wrapped text changes nothing.
int Wrap_Remarks(char* text)
{
    if (!text)
        return 0;
    char* line = text;
    while (*line) {
        char* end = strchr(line, '\n');
        if (!end)
            break;                        /* an unended last line stays as it is */
        if (end - line > REMARKS_LINE_MAX) {
            // The search starts at index 109 of the line. A line of 120 characters with its last
            // such blank at index 100 becomes one of 100 and a rest of 19.
            char* blank = line + REMARKS_LINE_MAX - 1;
            while (blank >= line && *blank != ' ')
                blank--;
            if (blank >= line) {
                *blank = '\n';
                // The rest is tested again, as it may still be too long. Starting behind the blank
                // also makes each round move forward.
                line = blank + 1;
                continue;
            }
            /* no blank to break at: the line stays long */
        }
        line = end + 1;
    }
    // Counts line ends, not lines: "abc" without one gives 0.
    int count = 0;
    for (const char* p = text; *p; p++)
        if (*p == '\n')
            count++;
    return count;
}

/* The text box ends every text with a newline that no one typed: a text of
   nothing but blanks and line ends shows nothing and means no remarks. */
static bool _Shows_Text(const char* text)
{
    if (!text)
        return false;
    for (const char* p = text; *p; p++)
        if (*p != ' ' && *p != '\n' && *p != '\r' && *p != '\t')
            return true;
    return false;
}

// Without a click on the button only the wrapping and counting at the end take place. They also
// cover remarks that came from a file, and the wrapping changes the record's own text.
int Normalise_PrintControl(PrintControl* pc)
{
    if (!pc)
        return 0;
    int result = 0;
    if (REMARKS_BUTTON) {
        pc->detailed_load = Detailed_Load_From_Page(DETAIL_OPTION, DETAIL_NUMBER);
        char* copy = nullptr;
        if (pc->remarks) {
            // The editor is given a separate copy and the record's text is released, so from here
            // on the record holds only what the editor returns.
            copy = Strdup_Tracked(__FILE__, __LINE__, "null", pc->remarks);
            if (!copy)
                Abort_Out_Of_Memory();
            Free_Tracked(__FILE__, __LINE__, "null", pc->remarks);
            pc->remarks = nullptr;
        }
        // The address is noted as a number before the call, because the pointer itself could no
        // longer be used if the editor had released the text. With no remarks it is 0, and a null
        // result then counts as unchanged.
        const uintptr_t given = (uintptr_t)copy;
        char* edited = Edit_User_Comment(copy, "Vorbemerkungen");
        if ((uintptr_t)edited == given)
            pc->remarks = edited;         /* cancelled: the remarks stay as they were */
        else if (_Shows_Text(edited))
            pc->remarks = edited;         /* what the box showed, a one-line "abc" too */
        else if (edited)
            Free_Tracked(__FILE__, __LINE__, "null", edited);
        Detailed_Load_To_Page(pc->detailed_load, &DETAIL_OPTION, &DETAIL_NUMBER);
        // Left set, this would open the editor again on the next pass, and the drawing loop would
        // not end.
        REMARKS_BUTTON = 0;
        result = 1;
    }
    REMARKS_LINES = Wrap_Remarks(pc->remarks);
    return result;
}

/* ---- The page ---- */

void Draw_Print_Control_Page(PrintControl* pc, int view)
{
    // The colour is looked up at the first drawing and kept; a negative value means not yet looked
    // up.
    static int HEADING_BACKGROUND = -1;
    if (!pc)
        return;
    if (HEADING_BACKGROUND < 0)
        HEADING_BACKGROUND = Nearest_RGB_Color(203, 248, 235);
    int application = CurOb_Application_Number();
    char lines[32];

    Add_Frame_to_View(view, 10, 5, 340, 25, HEADING_BACKGROUND);
    Add_Caption_to_View(view, 35, 20, "Eingabeprotokoll", UI_FONT_HEADING, UI_BLACK, 0);
    // The button works on the flag that Normalise_PrintControl tests after the page is built.
    Add_Toggle_Button(view, 55, 47, &REMARKS_BUTTON, "Vorbemerkungen", 0);
    snprintf(lines, sizeof lines, REMARKS_LINES == 1 ? "(%d Zeile)" : "(%d Zeilen)", REMARKS_LINES);
    Add_Caption_to_View(view, 175, 47, lines, UI_FONT_TEXT, UI_BLACK, 0);
    Add_Check_Box_to_View(view, 55, 69, "Grafik", UI_FONT_TEXT, UI_BLACK, &pc->graphic, nullptr);
    // Without the graphic the scale field is left out, but the record keeps its scale.
    if (pc->graphic) {
        Add_Caption_to_View(view, 95, 69, "im Maßstab  1 :", UI_FONT_TEXT, UI_BLACK, 0);
        Add_Float_to_View(view, 195, 69, &pc->scale, "%5.1f", UI_FONT_TEXT, UI_BLACK, nullptr);
        Set_View_Change_Callback(view, Clamp_Non_Negative);
    }
    Add_Check_Box_to_View(view, 55, 91, "Eingabeparameter", UI_FONT_TEXT, UI_BLACK, &pc->input_params,
                          nullptr);
    // Both boxes share one place on the page. The value that is not offered stays in the record
    // unchanged.
    if (application == 152)
        Add_Check_Box_to_View(view, 55, 113, "Bemessungskräfte", UI_FONT_TEXT, UI_BLACK,
                              &pc->design_forces, nullptr);
    else
        Add_Check_Box_to_View(view, 55, 113, "Materialsicherheitsbeiwerte", UI_FONT_TEXT, UI_BLACK,
                              &pc->material_factors, nullptr);
    Add_Check_Box_to_View(view, 55, 135, "zusätzliche Informationen", UI_FONT_TEXT, UI_BLACK,
                          &pc->additional_info, nullptr);
    Add_Check_Box_to_View(view, 55, 157, "Parameter des nationalen Anhangs", UI_FONT_TEXT, UI_BLACK,
                          &pc->annex_params, nullptr);
    Add_Check_Box_to_View(view, 55, 179, "Vorschriften", UI_FONT_TEXT, UI_BLACK, &pc->standards, nullptr);

    Add_Frame_to_View(view, 10, 196, 340, 216, HEADING_BACKGROUND);
    Add_Caption_to_View(view, 35, 211, "Ergebnisse", UI_FONT_HEADING, UI_BLACK, 0);
    // A detail of 3, the default for most applications, matches none of these three buttons.
    Add_Option_Button_to_View(view, 55, 238, "ausführlich", UI_FONT_TEXT, UI_BLACK, DETAIL_FULL,
                              &pc->detail, nullptr);
    Add_Option_Button_to_View(view, 55, 256, "standard", UI_FONT_TEXT, UI_BLACK, DETAIL_STANDARD,
                              &pc->detail, nullptr);
    Add_Option_Button_to_View(view, 55, 274, "minimal", UI_FONT_TEXT, UI_BLACK, DETAIL_MINIMAL,
                              &pc->detail, nullptr);
    Add_Check_Box_to_View(view, 55, 301, "Abschnittsnummerierung unterdrücken", UI_FONT_TEXT, UI_BLACK,
                          &pc->numbering_suppressed, nullptr);
}

int Edit_Print_Control(PrintControl* pc)
{
    if (!pc)
        return 0;
    if (!DIALOG_PLACED) {
        DIALOG_CX = NPIXEL_X / 2;
        DIALOG_CY = NPIXEL_Y / 2;
        DIALOG_PLACED = 1;
    }
    // The frame reaches 185 left and 184 right of the centre: a centre at 640 gives 455 to 824.
    int x1 = DIALOG_CX - 185, y1 = DIALOG_CY - 292, x2 = DIALOG_CX + 184, y2 = DIALOG_CY + 292;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    // The check can change the corners, so the centre is taken back from the upper left one.
    DIALOG_CX = x1 + 185;
    DIALOG_CY = y1 + 292;

    Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, "Ausdrucksteuerung", 10, 1);
    int cancel = Add_Single_Button_to_PS(x1 + 14, y2 - 29, 0, CODE_CANCEL, nullptr,
                                         SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS((x1 + x2) / 2 - 10, y2 - 29, 0, 0, 0, "ec301_ausdruck");
    Add_Single_Button_to_PS(x2 - 40, y2 - 29, 0, CODE_OK, nullptr, SYMBOLIC_OK_RASTER, 0);
    int view = Create_View_Area(x1 + 10, y1 + 42, x2 - 10, y2 - 45, 0, 0);
    int area = Add_Escape_Area_to_PS(x1 + 10, y1 + 42, x2 - 30, y2 - 45, 1, CODE_AREA);
    Set_Escape_Area_to_MouseMoveEvent(area, 1);
    Move_Mouse_Cursor_to_Button_of_PS(cancel, 0, 0);

    Detailed_Load_To_Page(pc->detailed_load, &DETAIL_OPTION, &DETAIL_NUMBER);
    // Wraps and counts the remarks before the first drawing, which would otherwise show the count
    // of an earlier opening.
    Normalise_PrintControl(pc);
    Activate_Prop_Sheet();
    for (;;) {
        // Repeats as long as the comment editor was opened, so that the page laid out below shows
        // the new line count.
        do {
            Clear_View_Area(view);
            Draw_Print_Control_Page(pc, view);
        } while (Normalise_PrintControl(pc));
        Layout_View_Area(view);
        int code = Edit_Prop_Sheet();
        // After an event in the page the loop builds it anew, so items that depend on a value,
        // such as the scale field, appear or vanish at once.
        if (code == CODE_AREA)
            Handle_View_Events(view);
        else if (code == CODE_OK || code == CODE_CANCEL)
            break;
    }
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    // Adds the distance the sheet was moved, so the next opening starts from the new place.
    DIALOG_CX += dx;
    DIALOG_CY += dy;
    Free_View_Area(view);
    Undefine_Prop_Sheet();
    // Runs after OK and Cancel alike. Fields 0, 1 and -n come back as they were, while another
    // positive value comes back as 1.
    pc->detailed_load = Detailed_Load_From_Page(DETAIL_OPTION, DETAIL_NUMBER);
    return 0;
}
