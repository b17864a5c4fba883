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

}

#endif
