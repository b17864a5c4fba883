#ifndef STAHL_EC3_KOMPONENTEN_STUB_HOOKS_H
#define STAHL_EC3_KOMPONENTEN_STUB_HOOKS_H

/* Results of the interim component operations, settable by tests: the check
   result (0 = input valid), the compute result (0 = resistance determined)
   and the number of compute calls. */
extern int STUB_CHECK_RESULT;
extern int STUB_COMPUTE_RESULT;
extern int STUB_COMPUTE_CALLS;

#endif
