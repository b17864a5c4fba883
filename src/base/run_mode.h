#ifndef BASE_RUN_MODE_H
#define BASE_RUN_MODE_H

/* Non-0 in batch mode ("-refresh"): the run shows nothing, no box, no sheet
   and no window. Set once by Stahl_EC3_Main from the command line. */
extern int REFRESH_MODE;

#endif
