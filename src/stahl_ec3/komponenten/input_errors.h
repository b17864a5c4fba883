/* The input errors of the last component check, each with the field it is
   about: the field's place in the component's record (offsetof, a member
   of a sub-record too) and a short note that names the field's symbol,
   its value and what is allowed, as the print list's line does. The page
   shows each note under its field. The print list and the result of the
   check do not depend on it. */
#ifndef STAHL_EC3_KOMPONENTEN_INPUT_ERRORS_H
#define STAHL_EC3_KOMPONENTEN_INPUT_ERRORS_H

#include <cstddef>

/* At most this many fields are noted per check; further ones are named in
   the print list only. */
const int MAX_INPUT_ERRORS = 32;
/* A field that is noted nowhere (a value the check derives). */
const long NO_FIELD = -1;

/* Forgets every note: at the start of each component check. */
void Clear_Input_Errors(void);
/* The note of the field at offset (NO_FIELD: nothing); a second note of the
   same field replaces the first. The text is cut at 95 bytes. */
void Note_Input_Error(long offset, const char* format, ...) __attribute__((format(printf, 2, 3)));
/* The sizes of a plate that the plate check refuses (those of mask, as
   Check_Steel_Plate takes it), each noted under its own field; plate is
   the plate's place in the component's record (NO_FIELD: nothing). */
struct SteelPlate;
void Note_Plate_Errors(long plate, const SteelPlate* used, int mask);

/* The note of the field at offset, or null. */
const char* Input_Error_Text(long offset);
/* The number of noted fields. */
int Input_Error_Count(void);
/* The i-th note (0 .. count - 1) and its field's offset; null outside. */
const char* Input_Error_At(int i, long* offset);

#endif
