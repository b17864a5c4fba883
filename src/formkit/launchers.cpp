/* Launchers of the host's picture viewer, component selection and plan
   editing. */
#include "formkit/launchers.h"

#include <cstdio>
#include <cstring>

#include "formkit/uiutil.h"
#include "kwvlib/kwvscan.h"
#include "platform/hostfs.h"
#include "platform/vodudiredu.h"

/* Process handle of the last viewer started; -1 none. */
static int VIEWER_HANDLE = -1;
static ComponentSelection SELECTION;

/* Looks for the tool's window: 30 times 100 ms for it to appear. */
static const int WINDOW_LOOKS = 30;
static const int LOOK_MS = 100;
static const int SQUARE_STEP_MS = 120;
static const int SQUARES = 10;

static void _Box(const char* title, const char* const* lines, int n)
{
    Init_Message();
    if (title)
        Set_Message_Title(title);
    for (int i = 0; i < n; i++)
        Fill_Message(lines[i]);
    Draw_Message();
}

int Tool_Program_Path(const char* name, char* out, int size)
{
    const char* exec = KWVGetEnv("EXEC");
    if (!exec) {
        static const char* const LINES[] = {"Das EXEC-Verzeichnis", "ist nicht ermittelbar!"};
        _Box("Installationsfehler", LINES, 2);
        return 1;
    }
    int n = snprintf(out, (size_t)size, "%s\\%s", exec, name);
    return (n < 0 || n >= size) ? 2 : 0;
}

static int _Window_Open(const char* title)
{
    return FindKWVWindow(title, (int)strlen(title));
}

static void _Square(int cx, int cy, int k, int fill, int outline)
{
    int x = cx - 110 + 23 * k;
    if (fill >= 0) {
        pxFgc(fill);
        pxRect(x, cy, x + 15, cy + 15);
    }
    pxFgc(outline);
    pxLine(x, cy, x + 15, cy);
    pxLine(x + 15, cy, x + 15, cy + 15);
    pxLine(x + 15, cy + 15, x, cy + 15);
    pxLine(x, cy + 15, x, cy);
}

/* The launchers' own wait box (no thread): ten squares, one filled after
   the other, while the tool's window is open. */
static void _Wait_For_Window(const char* title, const char* text, int text_dx)
{
    int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
    int blue = Nearest_RGB_Color(0, 128, 255);
    int old_colour;
    pxQFgc(&old_colour);
    Save_Screen_Rectangle(cx - 130, cy - 30, cx + 130, cy + 30);
    pxFgc(WHITE_CI);
    pxRect(cx - 130, cy - 30, cx + 130, cy + 30);
    pxFgc(BLACK_CI);
    pxLine(cx - 130, cy - 30, cx + 130, cy - 30);
    pxLine(cx + 130, cy - 30, cx + 130, cy + 30);
    pxLine(cx + 130, cy + 30, cx - 130, cy + 30);
    pxLine(cx - 130, cy + 30, cx - 130, cy - 30);
    Pop_RFont(4096);
    int n = (int)strlen(text);
    pxText(cx + text_dx, cy - 10, text, n);
    pxText(cx + text_dx + 1, cy - 10, text, n);   /* bold: twice, one pixel apart */
    Push_RFont();
    for (int k = 0; k < SQUARES; k++)
        _Square(cx, cy, k, -1, blue);
    pxFlsh();
    setMouseCursor(6);
    /* a SIGTERM, SIGINT or SIGHUP ends the run at once, as it ends the
       wait for the print command: the tool runs on */
    for (int look = 0; look < WINDOW_LOOKS && !_Window_Open(title) && !KWVEnd_If_Asked(); look++)
        KWVSleep(LOOK_MS);
    int k = 0;
    while (_Window_Open(title) && !KWVEnd_If_Asked()) {
        _Square(cx, cy, (k + SQUARES - 1) % SQUARES, WHITE_CI, blue);
        _Square(cx, cy, k, blue, BLACK_CI);
        pxFlsh();
        KWVSleep(SQUARE_STEP_MS);
        k = (k + 1) % SQUARES;
    }
    setMouseCursor(0);
    Restore_Screen_Rectangle(cx - 130, cy - 30, cx + 130, cy + 30);
    pxFgc(old_colour);
    pxFlsh();
}

int Launch_Tool_And_Wait(const char* title, const char* busy_line, const char* path,
                         const char* const argv[], const char* wait_text, int text_dx)
{
    if (_Window_Open(title)) {
        const char* lines[3] = {busy_line, "ist bereits aktiv. Bitte schließen Sie",
                                "das Fenster und versuchen es erneut."};
        _Box(nullptr, lines, 3);
        return 0;
    }
    fflush(nullptr);
    if (KWVSpawnv(1, path, argv) != 0)
        return 0;                            /* nothing started: nothing to wait for */
    _Wait_For_Window(title, wait_text, text_dx);
    return 1;
}

void Show_Picture_Viewer(const char* argument)
{
    if (VIEWER_HANDLE != -1 && CheckKWVProcess(VIEWER_HANDLE) != 1) {
        ShowKWVProcessWindow(VIEWER_HANDLE, 4);
        return;
    }
    char path[COMPONENT_PATH_SIZE];
    if (Tool_Program_Path("LICHTBILD.EXE", path, sizeof path) != 0)
        return;
    if (Host_Access(path, 0) != 0) {
        static const char* const LINES[] = {"Das KWV-Werkzeug", "- LICHTBILD -", "ist nicht installiert!"};
        _Box("Installationsproblem", LINES, 3);
        return;
    }
    const char* argv[3] = {path, argument ? argument : "", nullptr};
    fflush(nullptr);
    int handle = KWVSpawnv(2, path, argv);
    VIEWER_HANDLE = handle > 0 ? handle : -1;
}

/* A «» text cut to its field, read only when the next byte is «. */
static void _Read_Field_Text(FILE* file, char* field, int size)
{
    field[0] = '\0';
    int c = Skip_Blanks(file);
    if (c == EOF)
        return;
    ungetc(c, file);
    if (c != 0xAE)
        return;
    char text[GUILLEMET_TEXT_SIZE];
    if (Read_Guillemet_Text(file, text) >= 0)
        snprintf(field, (size_t)size, "%s", text);
}

/* The tool's answer: only this user's own file written since the tool was
   asked (TEMP may be a folder other users write). */
static const ComponentSelection* _Read_Selection(long long requested)
{
    const char* temp = KWVGetEnv("TEMP");
    char path[COMPONENT_PATH_SIZE];
    if (!temp || snprintf(path, sizeof path, "%s\\Teilwahl.tmp", temp) >= (int)sizeof path)
        return nullptr;
    FILE* file = Host_Open_Answer_File(path, requested);
    if (!file)
        return nullptr;
    memset(&SELECTION, 0, sizeof SELECTION);
    if (Read_Values(file, "%d%d", &SELECTION.value1, &SELECTION.value2) == 2) {
        char* const texts[6] = {SELECTION.name1, SELECTION.name2, SELECTION.name3,
                                SELECTION.export_path, SELECTION.name4, SELECTION.name5};
        for (int i = 0; i < 6; i++)
            _Read_Field_Text(file, texts[i], i == 3 ? COMPONENT_PATH_SIZE : COMPONENT_NAME_SIZE);
        if (Read_Values(file, "%d", &SELECTION.packed) == 1 && SELECTION.packed != 0)
            _Read_Field_Text(file, SELECTION.archive_path, COMPONENT_PATH_SIZE);
    }
    fclose(file);
    Host_Remove_Regular_File(path);
    return &SELECTION;
}

const ComponentSelection* Run_Component_Selection_Tool(int mode)
{
    char path[COMPONENT_PATH_SIZE];
    if (Tool_Program_Path("Teilwahl.exe", path, sizeof path) != 0)
        return nullptr;
    char mode_text[16];
    snprintf(mode_text, sizeof mode_text, "%d", mode);
    const char* argv[3] = {path, mode_text, nullptr};
    const long long requested = Host_Request_Stamp();
    if (!Launch_Tool_And_Wait("KWV - Bauteilauswahl", "Das KWV-Werkzeug zur Auswahl von Bauteilen", path,
                              argv, "Bitte wählen Sie ein Bauteil aus", -110))
        return nullptr;
    return _Read_Selection(requested);
}

int Run_Plan_Editing_Tool(const char* argument1, const char* argument2)
{
    char path[COMPONENT_PATH_SIZE];
    if (Tool_Program_Path("Bildschau.exe", path, sizeof path) != 0)
        return 0;
    const char* argv[4] = {path, argument1 ? argument1 : "", argument2, nullptr};
    return Launch_Tool_And_Wait("KWV - Planbearbeitung", "Das KWV-Werkzeug zur Planbearbeitung", path,
                                argv, "Warte auf Ende des Planerstellungsmoduls", -130);
}

int Run_Plan_Editing_Tool_1(const char* argument) { return Run_Plan_Editing_Tool(argument, nullptr); }
