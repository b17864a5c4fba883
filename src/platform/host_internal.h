/* Shared state of the host stand-in (platform folder only). */
#ifndef PLATFORM_HOST_INTERNAL_H
#define PLATFORM_HOST_INTERNAL_H

#include <string>
#include <vector>

#include "platform/testhooks.h"
#include "platform/uifont.h"

namespace kwv {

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
/* The frame title as set last (CP850). */
const std::string& Frame_Title();

}

#endif
