#ifndef TESTS_KOMPONENTEN_CHECKED_LINES_H
#define TESTS_KOMPONENTEN_CHECKED_LINES_H

/* What a component's check writes into the list, in the words a page's
   note shows. */

#include <string>

#include "stahl_ec3/komponenten/input_errors.h"
#include "stahl_ec3/textout.h"
#include "stahl_ec3/verdict.h"
#include "support/print_capture.h"

/* The lines the check writes for r, without the list's mark-up; the notes
   and the pending EC 3 notice are this check's afterwards, its result in
   *result. */
template <class Check, class Record>
std::string Checked_Lines(Check check, const Record* r, int* result)
{
    EC3_NOTICE_PENDING = 0;
    Clear_Input_Errors();
    PrintCapture cap;
    *result = check(r, cap.Stream(), 0, 0);
    End_Print_List_Text(cap.Stream());
    std::string text = cap.Text();
    Strip_Markup(&text[0], 1, 0);
    return text;
}

#endif
