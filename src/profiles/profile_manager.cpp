/* Availability of the new profile manager, decided once per run. */
#include "profiles/profile.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "formkit/uiutil.h"
#include "platform/hostfs.h"
#include "platform/vodudiredu.h"
#include "qeltextr/dwqb.h"
#include "qeltextr/qimport.h"

// Finds out which external programs are installed, starts the profile manager, waits until its
// window has closed and returns the one line it left in the TEMP folder. Presence checks keep
// their result in file-level statics, so a program added later in the run goes unnoticed. A
// default and a filter set beforehand are held as heap copies and reach only the new manager. That
// manager counts as absent until it has been enabled, which Profile_Manager_Available does on its
// first call.
static int NEW_MANAGER_ALLOWED = 0;
static int NEW_MANAGER_PRESENT = -1;        /* -1 not yet decided */
static int AVAILABILITY_DECIDED = 0;
static int AVAILABILITY = 0;

void Enable_New_Profile_Manager()
{
    NEW_MANAGER_ALLOWED = 1;
    Dwqb_Set_Full_Mode(1);
}

int Is_New_Profile_Manager_Available()
{
    if (!NEW_MANAGER_ALLOWED)
        return 0;
    if (NEW_MANAGER_PRESENT >= 0)
        return NEW_MANAGER_PRESENT;
    const char* exec = KWVGetEnv("EXEC");
    // Without EXEC nothing is decided: the presence stays at -1 and a later call looks again.
    if (exec == nullptr)
        return 0;
    char path[512];
    NEW_MANAGER_PRESENT = 0;
    /* the program may carry the Windows extension or none */
    static const char* const NAMES[] = { "Shapesel.exe", "Shapesel" };
    for (const char* name : NAMES) {
        int n = std::snprintf(path, sizeof path, "%s\\%s", exec, name);
        // snprintf returns the length the full path needs, so a result of 512 or more means the
        // path was cut off, and a cut path must not be tested in place of the real one.
        if (n > 0 && n < (int)sizeof path && Host_Access(path, 0) == 0)
            NEW_MANAGER_PRESENT = 1;
    }
    return NEW_MANAGER_PRESENT;
}

int Profile_Manager_Available(ProfileNameSlot* slot)
{
    if (!AVAILABILITY_DECIDED) {
        Enable_New_Profile_Manager();
        AVAILABILITY = Is_New_Profile_Manager_Available();
        Dwqb_Set_Full_Mode(1);
        Dwqb_Set_Thick_Lines(1);
        Enable_Section_Import();
        AVAILABILITY_DECIDED = 1;
    }
    // The slot is emptied on each call, not just the deciding one; null suits a caller that wants
    // only the answer.
    if (slot != nullptr) {
        slot->name[0] = '\0';
        slot->manager_profile = nullptr;
        slot->db_record = nullptr;
    }
    return AVAILABILITY;
}

/* ---- Starting the profile manager and reading its choice ---------------- */

static int SECTION_MODELLER_PRESENT = -1;   /* -1 not yet decided */

int Is_Section_Modeller_Available()
{
    if (SECTION_MODELLER_PRESENT >= 0)
        return SECTION_MODELLER_PRESENT;
    const char* exec = KWVGetEnv("EXEC");
    if (exec == nullptr)
        return 0;
    char path[512];
    // SECTION_MODELLER_PATH is joined to the format at compile time, so it must be a string
    // literal, and a percent sign in it would be read as a conversion.
    int n = std::snprintf(path, sizeof path, "%s" SECTION_MODELLER_PATH, exec);
    SECTION_MODELLER_PRESENT = (n > 0 && n < (int)sizeof path && Host_Access(path, 0) == 0) ? 1 : 0;
    return SECTION_MODELLER_PRESENT;
}

static char* MANAGER_DEFAULT = nullptr;
static char* MANAGER_FILTER = nullptr;

// Gives a heap copy including the terminator, or null when memory runs out; the holder frees it.
// The text must not be null.
static char* _Duplicate(const char* text)
{
    size_t n = std::strlen(text);
    char* copy = (char*)std::malloc(n + 1);
    if (copy != nullptr)
        std::memcpy(copy, text, n + 1);
    return copy;
}

// Null clears the default. Otherwise the name is copied and its blanks become tildes, so "HEA 200"
// is later passed as DEFAULT=HEA~200.
void Set_Profile_Manager_Default(const char* name)
{
    std::free(MANAGER_DEFAULT);
    MANAGER_DEFAULT = nullptr;
    if (name == nullptr)
        return;
    MANAGER_DEFAULT = _Duplicate(name);
    /* handed over as one argument token */
    for (char* c = MANAGER_DEFAULT; c != nullptr && *c; c++)
        if (*c == ' ')
            *c = '~';
}

void Set_Profile_Manager_Filter(const char* letters)
{
    std::free(MANAGER_FILTER);
    MANAGER_FILTER = letters != nullptr ? _Duplicate(letters) : nullptr;
}

// The lengths are those of the two strings, 19 characters and 4 more for " 2.0"; text and number
// have to change together.
static const char* _Manager_Title(int* length)
{
    if (Is_New_Profile_Manager_Available()) {
        *length = 23;
        return "KWV - Profilmanager 2.0";
    }
    *length = 19;
    return "KWV - Profilmanager";
}

static int _Manager_Window_Open()
{
    int length;
    const char* title = _Manager_Title(&length);
    return FindKWVWindow(title, length);
}

// Mode 0 starts PROFILE and returns null without waiting; other modes ask for an answer. The
// pointer returned leads to a static buffer that the next answer overwrites, and an empty answer
// file gives an empty string, not null.
const char* Run_Profile_Manager(int mode)
{
    const char* exec = KWVGetEnv("EXEC");
    if (exec == nullptr)
        return nullptr;
    if (_Manager_Window_Open()) {
        Init_Message();
        Fill_Message("Der Profilmanager ist bereits aktiv.");
        Fill_Message("Bitte schließen Sie das Fenster");
        Fill_Message("und versuchen es erneut.");
        Draw_Message();
        return nullptr;
    }
    char path[512];
    int new_manager = mode != 0 && Is_New_Profile_Manager_Available();
    int n = std::snprintf(path, sizeof path, "%s\\%s", exec, new_manager ? "Shapesel" : "PROFILE");
    if (n < 0 || n >= (int)sizeof path)
        return nullptr;
    if (mode == 0) {
        const char* const argv[] = { path, nullptr };
        KWVSpawnv(1, path, argv);
        return nullptr;
    }
    char default_arg[600], filter_arg[600];
    // Two fixed arguments, up to two options and the closing null fill the five places: argc
    // reaches 4 at most, so argv[4] stays null.
    const char* argv[5] = { path, "TRANSFER", nullptr, nullptr, nullptr };
    int argc = 2;
    if (new_manager && MANAGER_DEFAULT != nullptr) {
        std::snprintf(default_arg, sizeof default_arg, "DEFAULT=%s", MANAGER_DEFAULT);
        argv[argc++] = default_arg;
    }
    if (new_manager && MANAGER_FILTER != nullptr) {
        std::snprintf(filter_arg, sizeof filter_arg, "FILTER=%s", MANAGER_FILTER);
        argv[argc++] = filter_arg;
    }
    /* an answer file older than this request is none of this run's */
    const long long requested = Host_Request_Stamp();
    if (KWVSpawnv(1, path, argv) != 0) {
        Init_Message();
        Fill_Message("Es ist kein Profilmanager installiert.");
        Fill_Message("Das Profil wird über seinen Namen gewählt.");
        Draw_Message();
        return nullptr;
    }

    /* wait box with the animation while the manager's window is open */
    int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
    // The saved area reaches 10 pixels beyond the box on the right and below. Both restore calls
    // must name these same corners.
    Save_Screen_Rectangle(cx - 120, cy - 45, cx + 130, cy + 55);
    Draw_Prop_Sheet_Box(cx - 120, cy - 45, cx + 120, cy + 45);
    pxFgc(Nearest_Color_Index(192, 192, 192));
    pxRect(cx - 118, cy - 43, cx + 118, cy + 43);
    pxFgc(BLACK_CI);
    Pop_RFont(4096);
    pxText(cx - 25, cy - 5, "Warte auf Antwort", 17);
    pxText(cx - 25, cy + 13, "des Profilmanagers", 18);
    Push_RFont();
    /* a SIGTERM, SIGINT or SIGHUP ends the page at once, as it ends the
       wait for the print command: the manager runs on */
    int frame = 0;
    // Gives the window up to 30 times 100 ms, about three seconds, to appear. If it does not, the
    // next loop is skipped and the answer file is looked for at once.
    while (frame < 30 && !_Manager_Window_Open() && !KWVEnd_If_Asked()) {
        KWVSleep(100);
        frame++;
    }
    while (_Manager_Window_Open()) {
        if (KWVEnd_If_Asked()) {
            Restore_Screen_Rectangle(cx - 120, cy - 45, cx + 130, cy + 55);
            return nullptr;             /* only where a test's exit handler returns */
        }
        // The start-up wait can leave frame above 17, so 20 becomes picture 2. Pictures are 63
        // pixels wide; number 17 covers columns 1071 to 1133.
        int i = frame % 18;         /* the strip holds 18 frames */
        pxDrawPartialTransparentDIB("Anima1.bmp", 63 * i, 0, 63 * i + 62, 62, cx - 100, cy - 30,
                                    cx - 38, cy + 32, 201, -1, -1, -1, -1);
        pxFlsh();
        KWVSleep(60);
        frame = i + 1 == 18 ? 0 : i + 1;
    }
    Restore_Screen_Rectangle(cx - 120, cy - 45, cx + 130, cy + 55);

    const char* temp = KWVGetEnv("TEMP");
    if (temp == nullptr)
        return nullptr;
    char result_path[512];
    n = std::snprintf(result_path, sizeof result_path, "%s\\PROFIL", temp);
    if (n < 0 || n >= (int)sizeof result_path)
        return nullptr;
    /* TEMP may be a folder other users write: only this user's own file,
       written since the request, is the manager's answer */
    FILE* file = Host_Open_Answer_File(result_path, requested);
    if (file == nullptr)
        return nullptr;
    static char RESULT[101];
    char line[101];
    if (std::fgets(line, sizeof line, file) == nullptr)
        line[0] = '\0';
    std::fclose(file);
    // The file is closed first, since Windows refuses to delete an open one, and removed so that
    // the same answer is not taken twice.
    Host_Remove_Regular_File(result_path);
    line[std::strcspn(line, "\r\n")] = '\0';
    std::snprintf(RESULT, sizeof RESULT, "%s", Trim_Text(line));
    return RESULT;
}
