#ifndef TESTS_FORMKIT_DIALOG_FIXTURE_H
#define TESTS_FORMKIT_DIALOG_FIXTURE_H

/* Scripted dialogs on the headless screen: the sheet comes up at 1280 x
   1024, and a dialog's pass callback can click its own buttons (their
   places read from the recorded host calls) or take a picture. */

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/testhooks.h"
#include "platform/vodudiredu.h"

class ScriptedDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        kwvtest::Reset();
        kwvtest::Set_Env("KWV_SCREEN", "1280x1024");
        kwvtest::Set_Exit_Handler([](int code) { throw kwv::HostExit(code); });
        ASSERT_EQ(Init_Grafik_Mode(), 0);
        Init_Prop_Sheets();
    }
    void TearDown() override { kwvtest::Reset(); }
};

/* The last recorded call beginning with the prefix, its numbers after the
   prefix in out (up to n); false when there is none. */
inline bool Last_Call_Numbers(const std::string& prefix, int* out, int n)
{
    const std::vector<std::string>& calls = kwvtest::Calls();
    for (auto it = calls.rbegin(); it != calls.rend(); ++it) {
        if (it->compare(0, prefix.size(), prefix) != 0)
            continue;
        const char* p = it->c_str() + prefix.size();
        for (int i = 0; i < n; i++) {
            char* end = nullptr;
            long v = std::strtol(p, &end, 10);
            if (end == p)
                return false;
            out[i] = (int)v;
            p = end;
            while (*p == ',')
                p++;
        }
        return true;
    }
    return false;
}

/* The script line that clicks the button of the code added last. */
inline std::string Click_Button_Line(int code)
{
    const std::vector<std::string>& calls = kwvtest::Calls();
    for (auto it = calls.rbegin(); it != calls.rend(); ++it) {
        int x, y, kind, c;
        if (std::sscanf(it->c_str(), "Add_Single_Button_to_PS(%d,%d,%d,%d,", &x, &y, &kind, &c) == 4 && c == code)
            return "click " + std::to_string(x + 6) + " " + std::to_string(y + 6) + "\n";
    }
    return "";
}

inline int Count_Calls(const std::string& prefix)
{
    int n = 0;
    for (const std::string& c : kwvtest::Calls())
        if (c.compare(0, prefix.size(), prefix) == 0)
            n++;
    return n;
}

#endif
