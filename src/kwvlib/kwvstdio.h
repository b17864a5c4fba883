#ifndef KWVLIB_KWVSTDIO_H
#define KWVLIB_KWVSTDIO_H

#include "platform/vodudiredu.h"

/* The program's own stream functions, handed to the host at start-up so
   that streams opened by the program can be used through the host's
   KWV_STDIO_FCT (the print-list text writer writes through its fprintf).
   One static instance for the run. */
extern KWVStdioTable PROGRAM_STDIO_TABLE;

/* KWVSetStdioFctPtr with the program's table; once, at start-up. */
void Register_Stdio_Table(void);

#endif
