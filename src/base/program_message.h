#ifndef BASE_PROGRAM_MESSAGE_H
#define BASE_PROGRAM_MESSAGE_H

/* The one call of the message system (formkit/msgchan.h) that the lower
   libraries use: a printf-like message that goes where the message mode
   says (nothing in batch mode, 0 while the system is off). Defined in
   formkit/msgchan.cpp. */
int Print_Program_Message(const char* format, ...) __attribute__((format(printf, 1, 2)));

#endif
