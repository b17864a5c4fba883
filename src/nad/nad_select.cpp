/* Annex selection sheet "Nationale Anwendungsdokumente" and the warning
   sheet for an annex named by an input file that does not exist. */
#include "nad/nad_select.h"
#include "nad/nad.h"
#include "formkit/uiutil.h"
#include "formkit/views.h"
#include "platform/vodudiredu.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

// Runs two modal sheets for national annexes: one picks the current annex from a list, the other
// warns that a requested annex was replaced. A click on a list row stores its index in PENDING,
// and rebuilding the list view then makes that entry current. The choice therefore takes effect
// while the sheet is still open, and cancel has to put the remembered name back. The list view
// points into NAD_LIST, so it is rebuilt after a reload. Each sheet keeps its own centre between
// calls.
static int SELECT_CENTRE_SET = 0, SELECT_CX = 0, SELECT_CY = 0;
static int WARNING_CENTRE_SET = 0, WARNING_CX = 0, WARNING_CY = 0;
static int COLOURS_MADE = 0;
static int WHITE = 0, BLUE = 0, BUTTON_KEY = 0, YELLOW = 0;
static int PENDING = -1;                /* list entry clicked last, -1 none */
static int EDIT_STATE = 0;              /* the editor button was pressed */
// The bitmap buttons take the address of their enable flag, hence a variable for each constant
// state.
static int ENABLED = 1;
static int NEVER_ENABLED = 0;

// Looks the colours up on the first call and keeps them. Functions that draw with them call this
// first, because until then all four are 0.
static void _Make_Colours()
{
    if (COLOURS_MADE)
        return;
    WHITE = Nearest_RGB_Color(255, 255, 255);
    BLUE = Nearest_RGB_Color(0, 100, 150);
    BUTTON_KEY = Nearest_RGB_Color(212, 208, 200);
    YELLOW = Nearest_RGB_Color(232, 232, 0);
    COLOURS_MADE = 1;
}

void Draw_NAD_List_Flag(int x, int y, int ignored_x1, int ignored_y1, void* data)
{
    (void)ignored_x1;
    (void)ignored_y1;
    const char* data_dir = KWVGetEnv("DATA");
    if (!data_dir || !data)
        return;
    char path[1024];
    int n = snprintf(path, sizeof path, "%s\\NAD\\EuroFlags.bmp", data_dir);
    if (n < 0 || n >= (int)sizeof path)
        return;
    int i = *(const int*)data;
    // The flags are stacked in one bitmap, 19 pixels apart: index 2 takes rows 38 to 56, index 18
    // rows 342 to 360.
    pxDrawPartialTransparentDIB(path, 0, 19 * i, 25, 19 * i + 18, x, y, x + 24, y + 18, 201, -1, 255, 251, 240);
}

/* The name as shown: cut one character at a time, with "...", while it is
   wider than 180 pixels in font 0x1000. */
static void _Fit_Name(const char* name, char* out, int size)
{
    snprintf(out, size, "%s", name);
    int length = (int)strlen(name);
    // Each pass cuts from the full name again, so the dots never pile up: "Deutschland" becomes
    // "Deutschlan...", then "Deutschla...". At k == length only "..." is left and the loop ends,
    // whatever its width.
    for (int k = 1; k <= length && Get_Text_Width_In_Font(out, 0x1000) > 180; k++)
        snprintf(out, size, "%.*s...", length - k, name);
}

void Build_NAD_List_View(int view)
{
    _Make_Colours();
    // The click is applied before the view is cleared, so the frame below already marks the new
    // entry. The range check matters because the index may stem from a list that has since been
    // reloaded.
    if (PENDING >= 0 && PENDING < NAD_LIST.count && NAD_LIST.name[PENDING])
        Set_NAD_Current_Name(NAD_LIST.name[PENDING]);
    PENDING = -1;
    Clear_View_Area(view);
    const char* current = Get_NAD_Current_Name();
    int t = 0;
    for (int i = 0; i < NAD_LIST.count; i++) {
        int y = 5 + 25 * i;
        if (current && NAD_LIST.name[i] && strcmp(NAD_LIST.name[i], current) == 0) {
            Add_Frame_to_View(view, 2, y - 1, 240, y + 23, WHITE);
            Add_Line_to_View(view, 2, y - 1, 240, y - 1, BLACK_CI);
            Add_Line_to_View(view, 2, y + 23, 240, y + 23, BLACK_CI);
            Add_Line_to_View(view, 2, y - 1, 2, y + 23, BLACK_CI);
            Add_Line_to_View(view, 240, y - 1, 240, y + 23, BLACK_CI);
            // Remembers the lower edge of the current row for the scroll call below. Row 3 has y =
            // 80, so t = 105 and the rectangle 70 to 140 is brought into view; with no match t
            // stays 0 and the top of the list is used.
            t = y + 25;
        }
    }
    for (int i = 0; i < NAD_LIST.count; i++) {
        int y = 5 + 25 * i;
        // The draw routine gets a pointer into NAD_LIST, not a copy of the index, so the view must
        // not outlive the loaded list it was built from.
        Add_Custom_Area_to_View(view, 5, y + 2, 220, y + 27, &NAD_LIST.flag_index[i], Draw_NAD_List_Flag);
        // Four characters more than a name, which leaves room for the dots.
        char shown[NAD_NAME_SIZE + 4];
        _Fit_Name(NAD_LIST.name[i] ? NAD_LIST.name[i] : "", shown, sizeof shown);
        Add_Caption_to_View(view, 37, y + 14, shown, 0x11000, i < 2 ? BLUE : BLACK_CI, 0);
        // Clicking the row writes i to PENDING; the next rebuild picks it up.
        Add_Button_Area_to_View(view, 2, y - 1, 220, y + 23, i, &PENDING);
    }
    Scroll_View_to_Rectangle(view, 0, t - 35, 100, t + 35);
    Layout_View_Area(view);
}

/* Starts the annex editor on the current annex and waits for it; the
   name goes as its own argument, never through a shell. */
static void _Run_Annex_Editor()
{
    const char* exec = KWVGetEnv("EXEC");
    if (!exec)
        return;
    char path[1024];
    int n = snprintf(path, sizeof path, "%s\\Annexor", exec);
    // A cut-off path could name a different program, so nothing is started.
    if (n < 0 || n >= (int)sizeof path)
        return;
    const char* argv[3] = { path, Get_NAD_Current_Name(), nullptr };
    KWVSpawnv(0, path, argv);           /* a missing editor fails quietly */
}

int Select_NAD_Dialog()
{
    _Make_Colours();
    Load_NAD_List();
    char remembered[NAD_NAME_SIZE];
    const char* current = Get_NAD_Current_Name();
    // A copy is needed because clicks change the current name while the sheet is open. Without a
    // current name, cancel selects "Deutschland".
    snprintf(remembered, sizeof remembered, "%s", current ? current : "Deutschland");

    if (!SELECT_CENTRE_SET) {
        SELECT_CX = NPIXEL_X / 2;
        SELECT_CY = NPIXEL_Y / 2;
        SELECT_CENTRE_SET = 1;
    }
    int x0 = SELECT_CX - 145, x1 = SELECT_CX + 145, y0 = SELECT_CY - 145, y1 = SELECT_CY + 144;
    Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
    // The frame check may have shifted the corners, so the centre is taken from them again; 145 is
    // the offset used to build x0 and y0.
    SELECT_CX = x0 + 145;
    SELECT_CY = y0 + 145;

    int buffer_mode = pxBuff(-1);
    Define_Prop_Sheet(x0, y0, x1, y1, 1, 0, "Nationale Anwendungsdokumente", 16, 1);
    int cancel = Add_Single_Button_to_PS(x0 + 16, y0 + 261, 1, 3, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(x0 + 133, y0 + 261, 0, 0, 0, "NAD_SELECTION_SHEET");
    Add_Single_Button_to_PS(x0 + 250, y0 + 261, 1, 2, nullptr, SYMBOLIC_OK_RASTER, 0);
    Add_Single_Button_to_PS(x0 + 237, y0 + 113, 0, 4, nullptr, SYMBOLIC_MORE_RASTER, 0);
    /* closing the window is a cancel */
    Set_Windows_Break_Button(3);

    Add_Escape_Area_to_PS(x0 + 12, y0 + 60, x0 + 260, y1 - 37, 0, 1);
    int list = Create_View_Area(x0 + 12, y0 + 60, x0 + 275, y1 - 37, 0, 1);

    int head_area = Add_Escape_Area_to_PS(x0 + 12, y0 + 35, x0 + 275, y0 + 50, 0, 4);
    Set_Escape_Area_to_MouseMoveEvent(head_area, 1);
    int head = Create_View_Area(x0 + 12, y0 + 35, x0 + 275, y0 + 50, 0, 0);
    Set_View_Background(head, GetKWVColor(-1));
    Set_View_Frame(head, 0);
    Add_Caption_to_View(head, 3, 13, "Auswahl:", 0x1000, BLACK_CI, 0);
    static int unused_target = 0;
    Add_Bitmap_Button_to_View(head, 206, 6, 42, 8, "NAD\\Buttons.bmp", 577, BUTTON_KEY, 0, nullptr, 0,
                              &unused_target, &NEVER_ENABLED);
    // Cleared before the button is attached, so that only a press in this sheet starts the editor.
    EDIT_STATE = 0;
    Add_Bitmap_Button_to_View(head, 251, 7, 9, 7, "NAD\\Buttons.bmp", 587, BUTTON_KEY, 0,
                              "Anwendungs-\ndokumente\nbearbeiten", 1, &EDIT_STATE, &ENABLED);
    Layout_View_Area(head);

    PENDING = -1;
    Build_NAD_List_View(list);
    Move_Mouse_Cursor_to_Button_of_PS(cancel, 0, 0);
    Activate_Prop_Sheet();
    pxBuff(buffer_mode);
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);

    for (;;) {
        int code = Edit_Prop_Sheet();
        if (code == 1) {
            if (Handle_View_Events(list))
                Build_NAD_List_View(list);
        } else if (code == 4) {
            // The head area also reports mouse movement, so an event alone is not enough;
            // EDIT_STATE tells a real press.
            if (Handle_View_Events(head) && EDIT_STATE) {
                _Run_Annex_Editor();
                // The editor may have changed the set of annexes, so the list is read again before
                // the rows are rebuilt.
                Load_NAD_List();
                Build_NAD_List_View(list);
                // Without this reset the next event in the head area would start the editor again.
                EDIT_STATE = 0;
            }
        } else if (code == 2 || code == 3) {
            // OK needs no action of its own, as the clicked entry is already current. Cancel
            // restores the name only; changes made in the editor stay.
            if (code == 3)
                Set_NAD_Current_Name(remembered);
            Prop_Sheet_Displacement(&dx, &dy);
            // Adds how far the user moved the sheet, so it opens there next time.
            SELECT_CX += dx;
            SELECT_CY += dy;
            Free_View_Area(list);
            Free_View_Area(head);
            Undefine_Prop_Sheet();
            // Activation runs after cancel too, and its result is what the caller gets.
            return Activate_NAD();
        }
    }
}

int Show_NAD_Warning_Sheet(const char* requested, const char* substituted)
{
    _Make_Colours();
    if (!WARNING_CENTRE_SET) {
        WARNING_CX = NPIXEL_X / 2;
        WARNING_CY = NPIXEL_Y / 2;
        WARNING_CENTRE_SET = 1;
    }
    int x0 = WARNING_CX - 130, x1 = WARNING_CX + 130, y0 = WARNING_CY - 112, y1 = WARNING_CY + 112;
    Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
    WARNING_CX = x0 + 130;              /* the user's displacement is not kept */
    WARNING_CY = y0 + 112;

    Define_Prop_Sheet(x0, y0, x1, y1, 1, 0, "Warnung", 16, 1);
    int area = Add_Escape_Area_to_PS(x0 + 10, y0 + 40, x1 - 10, y1 - 10, 0, 1);
    Set_Escape_Area_to_MouseMoveEvent(area, 1);
    int view = Create_View_Area(x0 + 10, y0 + 40, x1 - 10, y1 - 10, 0, 0);

    const int SENTENCE = 0x41003, NAME = 0x11003;
    Add_Caption_to_View(view, 10, 20, "Das mit dem Programm verknüpfte NAD", SENTENCE, BLACK_CI, 0);
    Add_Frame_to_View(view, 10, 27, 230, 42, YELLOW);
    Add_Caption_to_View(view, 14, 38, requested ? requested : "", NAME, BLACK_CI, 0);
    Add_Caption_to_View(view, 10, 56, "kann nicht gefunden werden.", SENTENCE, BLACK_CI, 0);
    Add_Caption_to_View(view, 10, 79, "Um die Stabilität des Programms zu", SENTENCE, BLACK_CI, 0);
    Add_Caption_to_View(view, 10, 95, "gewährleisten, wird auf das NAD", SENTENCE, BLACK_CI, 0);
    Add_Frame_to_View(view, 10, 102, 230, 117, YELLOW);
    Add_Caption_to_View(view, 14, 113, substituted ? substituted : "", NAME, BLACK_CI, 0);
    Add_Caption_to_View(view, 10, 131, "umgeschaltet. Wenn Sie dies", SENTENCE, BLACK_CI, 0);
    Add_Caption_to_View(view, 10, 147, "nicht wünschen, wählen Sie", SENTENCE, BLACK_CI, 0);
    Add_Caption_to_View(view, 10, 163, "bitte ein anderes NAD aus.", SENTENCE, BLACK_CI, 0);
    static int pressed;
    // The variable is static and keeps its value between calls, so an earlier press would
    // otherwise end this sheet at its first handled event.
    pressed = 0;
    Add_Bitmap_Button_to_View(view, 173, 124, 40, 41, "NAD\\Buttons.bmp", 598, Get_View_Background(view), 0,
                              "Anwendungs-\ndokument\nauswählen", 1, &pressed, &ENABLED);
    Layout_View_Area(view);
    Set_Windows_OK_Button(2);           /* closing the window counts as OK */
    Activate_Prop_Sheet();

    for (;;) {
        int code = Edit_Prop_Sheet();
        if (code == 1) {
            // Other events in the view leave the sheet open; only the selection button ends it
            // from here.
            if (Handle_View_Events(view) && pressed)
                break;
        } else if (code == 2) {
            break;
        }
    }
    Free_View_Area(view);
    Undefine_Prop_Sheet();
    // Gives 1 after the selection button and 0 when the user accepts the substituted annex with
    // OK.
    return pressed ? 1 : 0;
}
