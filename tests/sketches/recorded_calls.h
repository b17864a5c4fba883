/* The host stand-in's records of one call name: the structured px calls
   and the text record of the other host calls. */
#ifndef TESTS_SKETCHES_RECORDED_CALLS_H
#define TESTS_SKETCHES_RECORDED_CALLS_H

#include <algorithm>
#include <string>
#include <vector>

#include "platform/testhooks.h"

inline std::vector<kwvtest::DrawCall> Draw_Calls_Named(const char* name)
{
    std::vector<kwvtest::DrawCall> v;
    for (const kwvtest::DrawCall& c : kwvtest::Draw_Calls())
        if (c.name == name)
            v.push_back(c);
    return v;
}

/* The call as recorded, "Name(arg,...)". */
inline bool Was_Called(const std::string& call)
{
    const std::vector<std::string>& calls = kwvtest::Calls();
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

#endif
