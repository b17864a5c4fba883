#ifndef STAHL_EC3_MAINLOOP_H
#define STAHL_EC3_MAINLOOP_H

/* The interactive run on the full-screen page; its result is the exit code
   (1 when the job was saved or its print list rebuilt). */
int Run_Interactive(void);

#endif
