/* Test access to the host stand-in: what was shown, what was called, the
   screen's pixels, scripted input, and overrides of the host's environment. */
#ifndef PLATFORM_TESTHOOKS_H
#define PLATFORM_TESTHOOKS_H

#include <stdexcept>
#include <string>
#include <vector>

namespace kwv {

/* A scripted run met a wait of the wrong kind (an editor met a click, or a
   sheet met a typed answer); the text names both. */
struct ScriptMismatch : std::runtime_error {
    explicit ScriptMismatch(const std::string& what) : std::runtime_error(what) {}
};

/* Thrown by the exit handler tests install in place of ending the process. */
struct HostExit : std::runtime_error {
    explicit HostExit(int code) : std::runtime_error("host exit"), code(code) {}
    int code;
};

}

namespace kwvtest {

struct MessageRecord {
    std::string title;
    std::vector<std::string> lines;  /* CP850 bytes */
    int kind;                        /* 0 OK box, 1 yes/no question, 2 shown without waiting */
    int answer;                      /* yes/no: 1 yes, 0 no; OK box: 1 */
};

struct ViewerCall {
    std::string identifier, path;
    int print;                       /* 0 view, 1 print */
};

/* Forgets messages, calls, script, overrides; closes the screen; resets
   fonts and colours. */
void Reset();
const std::vector<MessageRecord>& Messages();
/* Host calls without an effect of their own, recorded as "Name(arg,...)"
   with ints as %d, doubles as %g and texts as given. */
const std::vector<std::string>& Calls();
const std::vector<std::string>& Help_Topics();
const std::vector<ViewerCall>& Viewer_Calls();
/* Appends script lines (the format of the file KWV_SCRIPT). */
void Push_Script(const std::string& lines);
/* Pixel 0xRRGGBB of the screen, -1 outside or without a screen. */
int Pixel(int x, int y);
int Save_Screen_PNG(const char* path);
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
