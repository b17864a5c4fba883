#ifndef STAHL_EC3_STAHL_EC3_H
#define STAHL_EC3_STAHL_EC3_H

/* Start-up of the module: command line, file names, batch or interactive run.
   The result is the exit code the host expects. */
int Stahl_EC3_Main(int argc, char** argv);

#endif
