/* Input events and the window backend (SDL2 when built with it and a
   display is there; otherwise none, and the script drives the program).
   Platform folder only. */
#ifndef PLATFORM_BACKEND_H
#define PLATFORM_BACKEND_H

#include <string>

namespace kwv {

struct Event {
    enum Type { MOVE, PRESS, RELEASE, WHEEL, KEY, TEXT, CLOSE, EXPOSE, EDIT, ANSWER, MENU, SPECIAL, SNAPSHOT, SIGNAL };
    Type type = MOVE;
    int x = 0, y = 0;
    int button = 1;                          /* 1 left, 2 right */
    int n = 0;                               /* wheel steps, answer, menu entry, byte, signal */
    int key = 0;
    std::string text;                        /* CP850: typed text (TEXT, EDIT); snapshot file */
    std::string line;                        /* the script line, for messages */
    int line_no = 0;                         /* its number in the script */
    bool hold = false;                       /* the release of a click: a timed wait
                                                first passes, as a real press lasts */
};

/* Loads the window library (SDL2) once; false, with a message on standard
   error, when it or one of its functions is missing. Backend_Open calls it. */
bool Load_Window_Library(const char* soname);
/* Opens the window when the window backend is chosen; false headless. */
bool Backend_Open(int width, int height);
/* As Backend_Open; with fit a size larger than the usable area of the
   display (less the window's frame) is lowered to it. *width and *height
   are the size the window shows. */
bool Backend_Open_Sized(int* width, int* height, bool fit);
void Backend_Close();
bool Backend_Is_Window();
/* Waits for the next event (timeout_ms < 0: without limit); false on
   timeout. */
bool Backend_Wait_Event(Event& e, int timeout_ms);
void Backend_Set_Title(const char* cp850);
/* Typed text is wanted for an editor at this screen rectangle (where an
   input method shows its candidates). */
void Backend_Text_Input_At(int x0, int y0, int x1, int y1);
void Backend_Post_Close();
int  Backend_Key_Mask();
std::string Backend_Get_Clipboard();
void Backend_Set_Clipboard(const std::string& utf8);

/* Called each time the window backend waits for an event and none is
   queued: a test plays the user there (it may push events). Null: none;
   the reset of the input ends it. */
void Set_Window_Idle_Hook(void (*hook)(void));

/* Internal hooks of the stand-in. */
void Reset_Input();
void Reset_Bitmaps();
int  Script_Answer(int default_answer, bool* scripted);
void Record_Help(const std::string& topic);
void Record_Viewer(const char* id, const char* path, int print);
bool Graphics_On();

}

#endif
