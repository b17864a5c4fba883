#ifndef FORMKIT_MSGWIN_INTERNAL_H
#define FORMKIT_MSGWIN_INTERNAL_H

#include "formkit/msgchan.h"

/* The own message window (msgwin.cpp) for the message system. */

/* The next line of the window at the top again: (15, 20). */
void Reset_Message_Window_Position(void);
/* The lines (each with its newline) in a dialog titled with the name; with
   a check text, a check box of it under the lines whose state goes into
   *state. 1 when shown, 0 when nothing could be shown. */
int Show_Channel_Window(const char* name, const char (*lines)[MESSAGE_LINE_SLOT], int count,
                        const char* check_text, int* state);

#endif
