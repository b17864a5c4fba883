/*
 * Gives the hook variables their one definition, starting at success with zero calls.
 */
#include "stahl_ec3/komponenten/stub_hooks.h"

int STUB_CHECK_RESULT = 0;
int STUB_COMPUTE_RESULT = 0;
int STUB_COMPUTE_CALLS = 0;
