/* The script driving the window: each entry becomes the events a user's
   hand and keyboard make, put into the window's event queue when the queue
   has run empty, one entry at a time, so that the page as it is at that
   moment decides where a box's button or a menu entry lies. Platform folder
   only. */
#ifndef PLATFORM_SCRIPT_EVENTS_H
#define PLATFORM_SCRIPT_EVENTS_H

union SDL_Event;

namespace kwv {

struct Event;

/* The script (host_script.cpp). */
/* Whether a script drives the run (KWV_SCRIPT set or lines pushed). */
bool Script_Given();
/* The next entry, snapshots at the head taken first; null when the script
   is exhausted. Script_Pop takes it. */
Event* Script_Front();
void Script_Pop();
/* The pointer's move that goes before the entry, when the waiting side
   wants one (see GetKWVMessage). */
bool Script_Lead_In(const Event& e, Event& move);
/* The window is closed because the script is exhausted: a sheet that goes
   on after the close ends the run, as headless. */
void Script_End_Closed();
/* Ends the run: the entry does not fit what the program waits for. */
[[noreturn]] void Script_Out_Of_Step(const Event& e, const char* wanted);

/* The message box that waits for its answer (host_boxes.cpp): -1 none
   waits, 0 the entry is not for it, 1 it is; the centre of its button of
   the answer (1 yes or OK, 0 no). */
int Box_Takes(const Event& e);
bool Box_Button_Point(int answer, int* x, int* y);

/* The next entry into events for push (script_events.cpp), called by the
   window backend when its queue is empty and a script is given. false: the
   wait ends without an event (a timed wait while a button is held or a
   typed answer waits for its editor; a box the script does not answer). */
bool Script_Feed_Window(bool timed, int (*push)(SDL_Event* event));

/* Whether the window's queue holds events (backend_sdl.cpp). */
bool Backend_Events_Waiting();

}

#endif
