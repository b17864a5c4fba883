/* What a run of the program ended by the host (the close button throws in
   the tests) leaves behind: the page's load table, the job's loads and the
   page whose fields point into them. A test that runs the program gives
   them back, so that a later test starts from its own job and no repaint
   reaches a freed table. */
#ifndef TESTS_SUPPORT_RUN_LEFTOVERS_H
#define TESTS_SUPPORT_RUN_LEFTOVERS_H

#include "formkit/views.h"
#include "forms/compforms.h"
#include "kwvlib/kwvmem.h"
#include "stahl_ec3/mainloop.h"
#include "stahl_ec3/stahl_ec3.h"

inline void Drop_Run_Leftovers()
{
    Load_Table_To_Records(&JOB);
    if (MAIN_VIEW >= 0) {
        Free_View_Area(MAIN_VIEW);
        MAIN_VIEW = -1;
    }
    if (JOB.loads)
        Free_Tracked(__FILE__, __LINE__, "null", JOB.loads);
    JOB.loads = nullptr;
    JOB.n_loads = 0;
}

#endif
