#ifndef STAHL_EC3_STAHL_EC3_H
#define STAHL_EC3_STAHL_EC3_H

/* Start-up of the module: command line, file names, batch or interactive
   run, and the job operations that load, check and compute the one job.
   The result of Stahl_EC3_Main is the exit code the host expects. */

#include "base/run_mode.h"
#include "stahl_ec3/job.h"

/* argv: identifier, icon id, file id, position id, optionally "-refresh". */
int Stahl_EC3_Main(int argc, char** argv);

/* The values of the run. */
extern JobRecord JOB;
extern int CURRENT_COMPONENT;
extern int IMPORT_FLAG;                 /* Check_Job imports first */
extern int RESULT_CODE;                 /* 1 once the job was saved */
extern char IDENTIFIER[8];              /* "Bauteilkennung", file-name base */
extern char INPUT_SUFFIX[16];           /* "_%02d.INP" */
extern char PRINT_SUFFIX[16];           /* "_%02d.PRL" */

/* The usage line to standard output. */
void Print_Usage(const char* program);

/* 0, or 1 when a read error ended a batch run (exit code 1 at once). On
   the page a read error shows the "Lesefehler" box. */
int Load_Job(void);
/* Load_Job for the list left behind when the page is closed: the input
   file is read again without a box (a file the page saved reads, and the
   read error of one it did not replace was shown when the page opened). */
int Reload_Job_For_List(void);
/* Reads JOB from the import file in TEMP; on a read error the defaults. */
void Import_Job(void);
/* Form to JOB, the import when IMPORT_FLAG is set, the component's check
   without messages, JOB back to the form. */
void Check_Job(void);
/* Computes JOB (the form taken first unless refreshing), with the print
   list written when with_print_list is set. */
void Compute_Job(int with_print_list);
/* The current component's record of job into the form. */
void Job_To_Form(JobRecord* job);
/* The form into the current component's record of job, and the load table
   into its load combinations. */
void Form_To_Job(JobRecord* job);

#endif
