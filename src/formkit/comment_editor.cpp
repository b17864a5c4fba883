/*
 * Lets the user edit a comment in a modal window and supplies three separate helpers: wrapped
 * captions for a view, extraction of an archive by an external program, and checks or changes of
 * file names and texts. The editor works on its own buffer and rebuilds its whole view for every
 * event, so the caller's text stays untouched until the confirm button replaces it. The wrapping
 * measures growing pieces of the text and hands finished lines on as captions. Extraction tests
 * its preconditions first, then waits for the packer and reduces its exit code to one of the
 * result codes.
 */
#include "formkit/comment_editor.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "formkit/posfile.h"
#include "formkit/textbox.h"
#include "formkit/uiutil.h"
#include "formkit/views.h"
#include "kwvlib/kwvmem.h"
#include "kwvlib/strhelp.h"
#include "platform/hostfs.h"
#include "platform/vodudiredu.h"

/* ---- Comment editor ---- */

/* Centre of the editor's window, kept between calls (0: not yet placed). */
static int EDITOR_CX, EDITOR_CY, EDITOR_PLACED;

/* Codes of the editor's picture buttons. */
enum { COMMENT_CANCEL = 1, COMMENT_HELP = 2, COMMENT_CONFIRM = 3 };
/* Sheet codes: the view's area, and the window's close button. */
enum { SHEET_VIEW = 1, SHEET_CLOSE = 2 };

/* The smallest capacity of the edit buffer; a longer text gets four times
   its length. */
static const int COMMENT_CAPACITY_MIN = 5000;

char* Edit_User_Comment(char* text, const char* title)
{
    pxBuff(-1);
    // The window keeps clear of the screen edges in both directions, as the width is also held
    // below the screen height. On a 640 x 480 screen it is first 590, then 430, because 480 - 49
    // is not above 590.
    int width = NPIXEL_X < 650 ? NPIXEL_X - 50 : 600;
    if (NPIXEL_Y - 49 <= width)
        width = NPIXEL_Y - 50;
    int height = 400;
    if (!EDITOR_PLACED) {
        EDITOR_CX = NPIXEL_X / 2;
        EDITOR_CY = NPIXEL_Y / 2;
        EDITOR_PLACED = 1;
    }
    int x1 = EDITOR_CX - width / 2, y1 = EDITOR_CY - height / 2;
    int x2 = x1 + width, y2 = y1 + height;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    // The centre is taken again from the checked frame, so the next call starts from the place the
    // window really got.
    EDITOR_CX = x1 + width / 2;
    EDITOR_CY = y1 + height / 2;

    int length = text ? (int)strlen(text) : 0;
    // Gives room to type more: 1250 characters still get the minimum of 5000, 2000 characters get
    // 8000.
    int capacity = length > COMMENT_CAPACITY_MIN / 4 ? 4 * length : COMMENT_CAPACITY_MIN;
    char* buffer = Copy_Text_Alloc(text, capacity);
    if (!buffer)
        Abort_Out_Of_Memory();

    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, title ? title : "", 10, 1);
    int area = Add_Escape_Area_to_PS(x1 + 5, y1 + 34, x2 - 5, y2 - 5, 1, SHEET_VIEW);
    Set_Escape_Area_to_MouseMoveEvent(area, 1);
    int view = Create_View_Area(x1 + 5, y1 + 34, x2 - 5, y2 - 5, 0, 0);
    Set_Windows_Break_Button(SHEET_CLOSE);
    Activate_Prop_Sheet();

    int paper = Nearest_RGB_Color(255, 251, 240);
    int key = Nearest_RGB_Color(192, 192, 192);
    int black = Nearest_RGB_Color(0, 0, 0);
    int white = Nearest_RGB_Color(255, 255, 255);
    /* the buttons and the text box are placed from the size of the view
       inside the window's frame, so that they lie whole within it */
    int view_w = width - 10, view_h = height - 39;
    Get_View_Size(view, &view_w, &view_h);
    char* result = text;
    for (;;) {
        // Starts at 0 in every pass; Handle_View_Events sets it through the pointer given to the
        // buttons, so a pass without a button press simply builds the view again around the same
        // buffer.
        int pressed = 0;
        Clear_View_Area(view);
        Add_Bitmap_to_View(view, "UComment.bmp", 14, 5, 14 + 75, 5 + 70, paper);
        Add_Caption_to_View(view, 85, 20, "Geben Sie hier ihre Anmerkungen ein.", 0x1000, black, 0);
        Add_Caption_to_View(view, 85, 35, "Diese werden an geeigneter Stelle", 0x1000, black, 0);
        Add_Caption_to_View(view, 85, 50, "in der Druckliste ausgegeben.", 0x1000, black, 0);
        Add_Bitmap_Button_to_View(view, view_w - 120, 15, 36, 36, "Glory3.bmp", 0, key, 18, "abbrechen",
                                  COMMENT_CANCEL, &pressed, nullptr);
        Add_Bitmap_Button_to_View(view, view_w - 80, 15, 36, 36, "Glory3.bmp", 36, key, 18, "Hilfe",
                                  COMMENT_HELP, &pressed, nullptr);
        Add_Bitmap_Button_to_View(view, view_w - 40, 15, 36, 36, "Glory3.bmp", 72, key, 18, "bestätigen",
                                  COMMENT_CONFIRM, &pressed, nullptr);
        Add_Text_Box_to_View(view, 5, 60, view_w - 5, view_h - 5, buffer, capacity, black, white, 0,
                             nullptr);
        Layout_View_Area(view);
        int code = Edit_Prop_Sheet();
        // Closing the window counts as cancelling: result still holds the old pointer and the
        // edits go with the buffer.
        if (code == SHEET_CLOSE)
            break;
        Handle_View_Events(view);
        if (pressed == COMMENT_HELP) {
            Helpview("USER_COMMENT");
        } else if (pressed == COMMENT_CONFIRM) {
            // The copy is made before the old text is freed, and it is a copy because the buffer
            // itself is released below. The caller must go on with the returned pointer, as the
            // one passed in is gone after a confirmation.
            result = Strdup_Tracked(__FILE__, __LINE__, "null", buffer);
            if (!result)
                Abort_Out_Of_Memory();
            if (text)
                Free_Tracked(__FILE__, __LINE__, "null", text);
            break;
        } else if (pressed == COMMENT_CANCEL) {
            break;
        }
    }
    Free_View_Area(view);
    free(buffer);
    Undefine_Prop_Sheet();
    return result;
}

/* ---- Word-wrapped captions ---- */

static int _Width(const char* text, int length)
{
    if (length <= 0)
        return 0;
    int ext[4] = {0, 0, 0, 0};
    pxQTxX(text, length, ext);
    return ext[1] - ext[0];
}

static void _Add_Line(int view, int x, int y, const char* line, int length, int font, int colour)
{
    if (length > 0 && line[length - 1] == '\n')
        length--;
    if (length <= 0)
        return;
    // The line is a piece of a longer text without an end mark of its own, so it is copied to get
    // a terminated string.
    std::string copy(line, (size_t)length);
    Add_Caption_to_View(view, x, y, copy.c_str(), font, colour, 0);
}

/* The wrapping rule of the printed comment: the longest start that fits,
   else broken behind the last blank, else cut at the width. */
void Add_Wrapped_Caption_to_View(int view, int x, int* y, int width, const char* text, int font,
                                 int colour, int line_step)
{
    if (!y || !text)
        return;
    // Widths are measured without the style flags, while the captions still receive the full font
    // value. Push_RFont at the end closes this call, so no return may be put in between.
    Pop_RFont(font & ~(FONT_STYLE_BOLD | FONT_STYLE_SHADOW | FONT_STYLE_FAINT_SHADOW));
    const char* p = text;
    while (*p) {
        int line_length = 0;
        for (int len = 0;; len++) {
            if (_Width(p, len) <= width) {
                if (p[len] == '\0' || p[len + 1] == '\0' || p[len + 1] == '\n') {
                    line_length = p[len] == '\0' ? len : len + 1;
                    break;
                }
                continue;
            }
            // Here the first len characters are too wide. If "ab cd" of "ab cde" no longer fits,
            // the search goes back from index 5 to the blank at 2 and the line takes 3 characters;
            // the blank stays at its end and the next line starts with "cde".
            int blank = len;
            while (blank >= 1 && p[blank] != ' ')
                blank--;
            line_length = blank >= 1 ? blank + 1 : len;
            break;
        }
        if (line_length < 1)
            line_length = 1;               /* a glyph wider than the width still moves on */
        _Add_Line(view, x, *y, p, line_length, font, colour);
        *y += line_step;
        p += line_length;
        // The line end that closes this line costs no extra step, since *y has moved already.
        // Further ones each add an empty line: "a\n\nb" puts b two steps below a.
        if (*p == '\n')
            p++;
        while (*p == '\n') {
            *y += line_step;
            p++;
        }
    }
    Push_RFont();
}

/* ---- Unpacking a component archive ---- */

/* The packer is started with an argument vector, never through the command
   interpreter: folder and file names reach it as they are, whatever
   characters they hold. */
int Unpack_Component_Archive(const char* archive, const char* file_list, const char* target)
{
    // All conditions are tested before the mouse cursor changes, so an early return leaves it as
    // it was. The first one that fails decides the code.
    if (!archive || Host_Access(archive, 4) != 0)
        return UNPACK_NO_ARCHIVE;
    if (!target || Host_Access(target, 2) != 0)
        return UNPACK_NO_TARGET;
    const char* exec = KWVGetEnv("EXEC");
    if (!exec)
        return UNPACK_NO_EXEC;
    const char* temp = KWVGetEnv("TEMP");
    if (!temp)
        return UNPACK_NO_TEMP;

    setMouseCursor(6);
    std::string program = std::string(exec) + "\\7za";
    std::string protocol = std::string(temp) + "\\7zprot.txt";
    std::string output = std::string("-o") + target;
    // The names must be complete before argv takes pointers to them, because a growing vector may
    // move its strings. A null list leaves this empty, and 7-Zip then extracts the whole archive.
    std::vector<std::string> names;
    if (file_list) {
        const char* p = file_list;
        while (*p) {
            while (*p == ' ')
                p++;
            const char* start = p;
            while (*p && *p != ' ')
                p++;
            if (p > start)
                names.emplace_back(start, (size_t)(p - start));
        }
    }
    std::vector<const char*> argv;
    argv.push_back(program.c_str());
    // The command "e" puts the files straight into the target without the archive's folders, and
    // "-y" answers the packer's questions with yes, so that it does not wait for input.
    argv.push_back("e");
    argv.push_back(archive);
    for (const std::string& n : names)
        argv.push_back(n.c_str());
    argv.push_back(output.c_str());
    argv.push_back("-y");
    argv.push_back(nullptr);
    int rc = Host_Spawn_Wait(program.c_str(), argv.data(), protocol.c_str());
    setMouseCursor(0);
    return rc != 0 ? UNPACK_FAILED : UNPACK_OK;
}

/* ---- File names ---- */

int Is_Valid_File_Name(const char* name, int message)
{
    if (!name)
        return 1;
    if (strcmp(name, ".") == 0 || strcmp(name, "..") == 0) {
        if (message)
            Show_Message_Line("Eine Datei darf weder '.' noch '..' heißen!");
        return 0;
    }
    // Separators and the colon are among the refused characters, so a name with a path in front
    // fails as well.
    if (strpbrk(name, "\"*/:<>?\\|")) {
        if (message)
            Show_Message_Line("Unzulässige Zeichen (\\/:*?\"<>|) im Dateinamen!");
        return 0;
    }
    return 1;
}

const char* Replace_Apostrophes(const char* text)
{
    // One buffer serves all calls: a result holds until the next call, and two results cannot be
    // used side by side. Longer text is cut, and null gives an empty string.
    static char buffer[APOSTROPHE_TEXT_MAX + 1];
    snprintf(buffer, sizeof buffer, "%s", text ? text : "");
    for (char* p = buffer; *p; p++)
        if (*p == '\'')
            *p = '\xB4';
    return buffer;
}
