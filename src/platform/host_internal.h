/* Shared state of the host stand-in (platform folder only). */
#ifndef PLATFORM_HOST_INTERNAL_H
#define PLATFORM_HOST_INTERNAL_H

#include <string>
#include <vector>

#include "platform/testhooks.h"
#include "platform/uifont.h"

namespace kwv {

/* SIGTERM: when it came and the program registered its terminate function
   (KWVSetTerminateFct), runs that function and ends the run with its exit
   code. Every wait for input calls it first. true while the function runs:
   a wait then gets nothing (a box takes its default). */
bool Terminate_If_Asked();
/* true once an ending signal came and the program registered its
   terminate function, also while that function runs: a wait for a started
   program or for a folder's lock then stops waiting. */
bool Terminate_Pending();

/* Appends "name(args)" to the call record; args formatted printf-like. */
void Record_Call(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Record_Message(const kwvtest::MessageRecord& box);

/* Current raster font and its metrics. */
const FontMetrics& Current_Font();
void Reset_Fonts();
void Reset_Colours();
void Reset_File_Faults();
void Reset_Boxes();

struct Event;
/* The next input to a modal box of the stand-in: the window's next event,
   or headless the script's next entry when for_box says it is meant for
   the box (it is then taken). false when the script has nothing for it. */
bool Next_Box_Event(Event& e, bool (*for_box)(const Event& e, const void* data), const void* data);
/* The window's next event (timeout_ms < 0: without limit): an event put
   back first, then the window's queue. Typed text comes whole (TEXT). */
bool Window_Next_Event(Event& e, int timeout_ms);
/* Puts an event back: it is the next one anybody waiting gets (a click
   that closed an editor, a close request that ended a menu). */
void Window_Put_Back(const Event& e);
/* The host's mouse variables follow a pointer event. */
void Apply_Mouse_Event(const Event& e);
/* The frame title as set last (CP850). */
const std::string& Frame_Title();

/* The number of the current property sheet (the count of sheets defined
   and not yet undefined); 0 for none. */
int Sheet_Depth();

/* Sheet controls of the carried library (carried.cpp): forgotten by Reset;
   told of each pass of the sheet editor (runs the call-always function), of
   each click on an escape area (true when the click was taken there: a
   float field edited or stepped; a tab becomes the selected member and its
   code goes back to the program), of each full paint of a sheet (its fixed
   texts, lines and float fields are drawn again over the sheet's
   background) and of each sheet undefined (its texts, lines and fields are
   forgotten). */
void Reset_Carried();
void Carried_Sheet_Pass();
bool Carried_Area_Click(int handle, void (*finish_click)(void));
void Carried_Sheet_Paint(int sheet);
void Carried_Sheet_Closed(int sheet);

}

#endif
