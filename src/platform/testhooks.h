/* Test access to the host stand-in: what was shown, what was called, and
   overrides of the host's environment. */
#ifndef PLATFORM_TESTHOOKS_H
#define PLATFORM_TESTHOOKS_H

#include <string>
#include <vector>

namespace kwvtest {

struct MessageRecord {
    std::string title;
    std::vector<std::string> lines;  /* CP850 bytes */
    int kind;                        /* 0 OK box, 1 yes/no question, 2 shown without waiting */
    int answer;                      /* yes/no: 1 yes, 0 no; OK box: 1 */
};

/* Forgets messages, calls and overrides; resets fonts and colours. */
void Reset();
const std::vector<MessageRecord>& Messages();
/* Every host call that has no effect of its own is recorded as
   "Name(arg,arg,...)" with ints as %d, doubles as %g and texts as given. */
const std::vector<std::string>& Calls();
/* Overrides KWVGetEnv for the name; a null value makes it missing. */
void Set_Env(const char* name, const char* value);
void Set_Application_Number(int number);

}

#endif
