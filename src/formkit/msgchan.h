#ifndef FORMKIT_MSGCHAN_H
#define FORMKIT_MSGCHAN_H

/* Program messages of the libraries: one printf-like call whose output goes
   where the message mode says (at most 499 characters). */
int Print_Program_Message(const char* format, ...) __attribute__((format(printf, 1, 2)));

#endif
