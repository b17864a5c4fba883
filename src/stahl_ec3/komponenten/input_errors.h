/* The input errors of the last component check, each with the field it is
   about: the field's place in the component's record (offsetof, a member
   of a sub-record too) and a short note that names the field's symbol,
   its value and what is allowed, as the print list's line does. The page
   shows each note under its field. The print list and the result of the
   check do not depend on it.

   An input error is written once, by Input_Error: the print list's line
   with the error mark, the message box and the note come from one format,
   so that none of the three can be left out or say something else. */
#ifndef STAHL_EC3_KOMPONENTEN_INPUT_ERRORS_H
#define STAHL_EC3_KOMPONENTEN_INPUT_ERRORS_H

#include <cstdarg>
#include <cstddef>
#include <initializer_list>

#include "base/print_stream.h"

/* At most this many fields are noted per check; further ones are named in
   the print list only. */
const int MAX_INPUT_ERRORS = 32;
/* A field that is noted nowhere (a value the check derives). */
const long NO_FIELD = -1;

/* The input error of the field at offset field (NO_FIELD: a value the check
   derives from several fields, noted nowhere): the print-list line
   "<lead><text> !!" with the error mark (with a stream), the message box
   "<lead><text>" (with msgbox) and the note "<text>" under the field, text
   being format with its arguments. Symbols are written in print mark-up
   (t╬\\ep╬r); the box and the note show them without it (tep). Returns 1,
   so that a check can write error |= Input_Error(...). */
int Input_Error(PrintStream* s, int msgbox, long field, const char* lead, const char* format, ...)
    __attribute__((format(printf, 5, 6)));

/* A condition of the design that is not met and refuses nothing (a rule
   of the standard, of the national annex or of welding practice): written
   once as an input error is, from one format, with the purple EC 3
   condition mark in place of the error mark: the print-list line
   "<lead><text> EC 3-Bedingung !!" (with a stream; the pending EC 3 notice
   is set, so that the list closes with its line), the message box
   "<lead><text>" (with msgbox) and the note "<text>" under the field.
   Returns 0: the check's result stays what the refusals make it. */
int Input_Condition(PrintStream* s, int msgbox, long field, const char* lead, const char* format, ...)
    __attribute__((format(printf, 5, 6)));

/* What a violated rule of Input_Rule is. */
enum { INPUT_CONDITION = 0, INPUT_REFUSAL = 1 };

/* One rule of the design, its text formatted once: violated, a refusal
   (INPUT_REFUSAL: Input_Error, returns 1) or a condition (INPUT_CONDITION:
   Input_Condition, returns 0), each with its box and its note under the
   field; held, with a stream and print_held, the line
   "<lead><text>  <ok mark>" and 0. */
int Input_Rule(PrintStream* s, int msgbox, long field, const char* lead, int kind, int violated, int print_held,
               const char* format, ...) __attribute__((format(printf, 8, 9)));
/* The same with the arguments of a caller's own format. */
int Input_Rule_Args(PrintStream* s, int msgbox, long field, const char* lead, int kind, int violated, int print_held,
                    const char* format, va_list args);

/* While one lives, errors and conditions write their lines and boxes but
   note no field: a check run on a record of its own inside a component's
   (a stiffener's weld checked as a weld component) has offsets that mean
   other fields on the component's page. */
struct InputNotesMuted {
    InputNotesMuted();
    ~InputNotesMuted();
    InputNotesMuted(const InputNotesMuted&) = delete;
    InputNotesMuted& operator=(const InputNotesMuted&) = delete;
};

/* Forgets every note: at the start of each component check. */
void Clear_Input_Errors(void);
/* The latest note of the field at offset, or null. */
const char* Input_Error_Text(long offset);
/* The first of the fields (NO_FIELD skipped) with no note yet, so that a
   rule about several fields stands beside the others' notes; the first
   field where each has one. */
inline long First_Field_Without_Note(std::initializer_list<long> fields)
{
    for (long f : fields)
        if (f != NO_FIELD && !Input_Error_Text(f))
            return f;
    return *fields.begin();
}
/* 1 when the note of the field at offset is a condition's (Input_Condition),
   0 for an input error's or no note. */
int Input_Note_Is_Condition(long offset);
/* The number of noted fields. */
int Input_Error_Count(void);
/* The i-th note (0 .. count - 1) and its field's offset; null outside. */
const char* Input_Error_At(int i, long* offset);
/* A list text as a box and a note show it: without mark-up, the raised dot
   between factors as the dot G_DOT on the line, a raised "1/2" as the root
   sign before its radicand. */
void Input_Note_Plain_Text(char* out, size_t size, const char* marked);

#endif
