#ifndef TESTS_TSTUB_MODULE_HARNESS_PAGE_H
#define TESTS_TSTUB_MODULE_HARNESS_PAGE_H
/* A test-only page for the stand-alone component, as a host page would
   hold it: one static record, the four check switches, the forces-given
   flag and the print option, and the forms of the switched-on checks on one
   view. While the page is shown the record holds display units; every
   change converts it to stored units, runs the driver without stream,
   converts back and rebuilds the page. No road of the program reaches it. */
#include "tstub_module/tstub_forms.h"

namespace harness {

FastenerWeldTStubRecord* Record();
/* Init and Defaults of the record, then display units; the sub-forms'
   remembered list rows are forgotten. */
void Open();
/* The switches and the forms from y 10 on; the page's height. */
int Build(int view);
/* One event of the view; after a change the page is built, the record
   recomputed and the page built again. The event's result. */
int Handle(int view);
/* The print list of the record into the stream. */
void Print(PrintStream* stream);
/* Stored units between To_Record and To_Form. */
void To_Record();
void To_Form();

}

#endif
