/* Test access to the host stand-in: what was shown, what was called, the
   screen's pixels, scripted input, and overrides of the host's environment. */
#ifndef PLATFORM_TESTHOOKS_H
#define PLATFORM_TESTHOOKS_H

#include <stdexcept>
#include <string>
#include <vector>

namespace kwv {

/* Thrown by the exit handler tests install in place of ending the process. */
struct HostExit : std::runtime_error {
    explicit HostExit(int code) : std::runtime_error("host exit"), code(code) {}
    int code;
};

}

namespace kwvtest {

/* Exit code of a run whose script is out of step with the program (an
   editor met a click, or a sheet met a typed answer); the line goes to
   standard error first. */
const int SCRIPT_OUT_OF_STEP = 3;

struct MessageRecord {
    std::string title;
    std::vector<std::string> lines;  /* CP850 bytes */
    int kind;                        /* 0 OK box, 1 yes/no question, 2 shown without waiting */
    int answer;                      /* yes/no: 1 yes, 0 no; OK box: 1 */
    int x0 = 0, y0 = 0, x1 = -1, y1 = -1;    /* where it was drawn; none without a screen */
};

struct ViewerCall {
    std::string identifier, path;
    int print;                       /* 0 view, 1 print */
};

/* One px call of the screen as data. args holds the int arguments in order;
   pxFill: the count, then the points as x0, y0, x1, y1, ...; pxMask: x0, y0,
   x1, y1, format, then the rows of its pattern; pxQFgc: the colour it
   stored. text is the text of pxText and pxBTxt. colour is the drawing
   colour when the call was made (for pxFgc the one it replaces). */
struct DrawCall {
    std::string name;
    std::vector<int> args;
    std::string text;
    int colour;
};

/* Forgets messages, calls, script, overrides; closes the screen; resets
   fonts and colours. */
void Reset();
const std::vector<MessageRecord>& Messages();
/* Host calls without an effect of their own, recorded as "Name(arg,...)"
   with ints as %d, doubles as %g and texts as given. */
const std::vector<std::string>& Calls();
/* The px calls of the screen (drawing, line style, pxFgc and pxQFgc) since
   the last Reset, beside the text record of Calls. */
const std::vector<DrawCall>& Draw_Calls();
const std::vector<std::string>& Help_Topics();
const std::vector<ViewerCall>& Viewer_Calls();
/* Appends script lines (the format of the file KWV_SCRIPT). */
void Push_Script(const std::string& lines);
/* Maps the drawing library and measures every byte in each size of the
   page's fonts, as a program's first page does: a test that starts many
   children from one process pays it once, before the first. */
void Load_Drawing();
/* Pixel 0xRRGGBB of the screen, -1 outside or without a screen. */
int Pixel(int x, int y);
int Save_Screen_PNG(const char* path);
/* Pixel 0xRRGGBB of a PNG file (a snapshot), -1 outside or unreadable. */
int PNG_Pixel(const char* path, int x, int y);
/* Called where the host would end the program after the close callback
   answered 0x8000; null restores the default (exit code 0). */
void Set_Exit_Handler(void (*handler)(int code));
/* Overrides KWVGetEnv for the name; a null value makes it missing. */
void Set_Env(const char* name, const char* value);
void Set_Application_Number(int number);
/* The window backend: whether a window is open; asks it to close as the
   window's close button would. */
bool Window_Is_Open();
void Post_Close_Request();
/* Faults of the file layer on purpose: an open for writing whose mapped
   path contains the fragment gets a stream on a full device (every write
   fails by its flush or close at the latest), and a rename onto a path
   that contains it fails. Null ends it; Reset ends both. */
void Fail_Writes_To(const char* fragment);
void Fail_Renames_To(const char* fragment);
/* A sync (Host_Sync) of a path that contains the fragment fails, as on a
   disk that cannot take the bytes. Null ends it; Reset ends it. The sync
   of a folder alone (not of the files in it) fails by KWV_SYNC_FAULT
   (hostfs.h), set with Set_Env or in a started program's environment. */
void Fail_Syncs_To(const char* fragment);
/* The user the file layer takes the run to be (Host_User_Id), so that what
   the test made counts as another user's without a second account; a
   negative value (and Reset) gives the run's own back. */
void Set_User_Id(long long uid);
/* How long Host_Lock_Folder_Of waits for a lock another process holds, in
   milliseconds; Reset restores the run's bound. */
void Set_Lock_Wait(int ms);
/* At the kill point of that name (Host_Kill_Point) call runs, at each
   pass, in place of a kill: what another run does at that moment. Null
   ends it; Reset ends it. */
void At_Kill_Point(const char* name, void (*call)(void));

/* The host's current object, as CurOb_Object_Id and the CurOb_ names give
   it; Reset returns it to 0 and empty texts. */
struct CurrentObject {
    int id = 0;
    std::string filer, basic, suffix, program, program_text, version;
};
void Set_Current_Object(const CurrentObject& object);
/* The entries Fill_Stringlist_of_PS gave a list, in order. */
std::vector<std::string> String_List(const void* list);
/* The register member selected last (by Set_Selected_Register_Member or a
   click on its tab); 0 none. */
int Selected_Register_Member();

}

#endif
