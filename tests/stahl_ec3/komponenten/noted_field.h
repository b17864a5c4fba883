/* What the last check noted for the page: the one noted field and the
   bound its note names. Shared by the tests of the notes where an input
   leaves no resistance. */
#ifndef TESTS_KOMPONENTEN_NOTED_FIELD_H
#define TESTS_KOMPONENTEN_NOTED_FIELD_H

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "stahl_ec3/komponenten/input_errors.h"

/* The one noted field of the last check: its offset, NO_FIELD when none
   was noted; the note in *note. */
inline long Noted(std::string* note)
{
    long offset = NO_FIELD;
    const char* text = Input_Error_At(0, &offset);
    *note = text ? text : "";
    return Input_Error_Count() == 1 ? offset : NO_FIELD;
}

/* The number after "höchstens " in a note; NAN when there is none. */
inline double Limit_In(const std::string& note)
{
    const size_t at = note.find("h\x94" "chstens ");
    return at == std::string::npos ? NAN : atof(note.c_str() + at + strlen("h\x94" "chstens "));
}

#endif
