/* Shared state of the host stand-in (platform folder only). */
#ifndef PLATFORM_HOST_INTERNAL_H
#define PLATFORM_HOST_INTERNAL_H

#include <string>
#include <vector>

#include "platform/testhooks.h"

namespace kwv {

/* Appends "name(args)" to the call record; args formatted printf-like. */
void Record_Call(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Record_Message(const kwvtest::MessageRecord& box);

/* Current raster font and its metrics. */
struct FontMetrics {
    int height, width, space, ascent;
};
const FontMetrics& Current_Font();
void Reset_Fonts();
void Reset_Colours();
void Reset_File_Faults();

/* Sheet controls of the carried library (carried.cpp): forgotten by Reset;
   told of each pass of the sheet editor (runs the call-always function) and
   of each click on an escape area (true when the click was taken there:
   a float field edited, a single step; a tab becomes the selected member
   and its code goes back to the program). */
void Reset_Carried();
void Carried_Sheet_Pass();
bool Carried_Area_Click(int handle, void (*finish_click)(void));

}

#endif
