/* The page gate of the checked build watches an untouched page: a build
   that leaves a value of its own in the form state, which the next way
   back would write, ends the program at that way back and names it; the
   same value changed after the build, as the user changes it, passes.

   The value is changed through the named point the checked build passes
   where the block is taken after the form's build, before the gate notes
   what the build left: there it stands for the form's own doing. Each road
   runs in a process of its own, which the gate ends when it meets it. */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "forms/compforms.h"
#include "platform/testhooks.h"
#include "stahl_ec3/job.h"
#include "stahl_ec3/stahl_ec3.h"
#include "support/headless_page.h"

namespace stahl_ec3_page_gate_watch_test {
namespace {

#ifdef STAHL_STORED_GATE
namespace {

JobRecord SHOWN;
int VIEW = -1;
bool CHANGED = false;

/* The first number field of the page bound to the form state (not to the
   job's record), one more than it shows: the way back converts it into
   the record. */
void Change_Form_State()
{
    if (CHANGED)
        return;
    const char* job = (const char*)&SHOWN;
    const ViewArea* a = Get_View_Area(VIEW);
    for (const ViewItem* it = a ? a->first : nullptr; it; it = it->next)
        if (it->kind == VIEW_FLOAT && it->dvalue &&
            ((const char*)it->dvalue < job || (const char*)it->dvalue >= job + sizeof SHOWN)) {
            *it->dvalue += 1.0;
            CHANGED = true;
            return;
        }
}

/* The sample record of the component shown on a page of its own and built;
   by_build: the value changed by the build, else after it as the user
   does; then the way back a save takes. Exit code 0 when the way back
   passed. */
void Road(int component, bool by_build)
{
    kwvtest::Reset();
    kwvtest::Set_Env("KWV_BACKEND", "headless");
    VIEW = Open_Headless_Page_View();
    CHANGED = false;
    Init_Job(&SHOWN, component);
    Set_Job_Defaults(&SHOWN, component);
    Component_Record_To_Form(&SHOWN, component);
    if (by_build)
        kwvtest::At_Kill_Point("stored block", Change_Form_State);
    int y = 20;
    Component_Form(&SHOWN, component, VIEW, 10, &y, 600, 1);
    kwvtest::At_Kill_Point(nullptr, nullptr);
    if (!by_build)
        Change_Form_State();
    if (!CHANGED)
        exit(2);
    Component_Form_To_Record(&SHOWN, component);
    exit(0);
}

}

TEST(PageGateWatchDeathTest, AValueTheBuildLeavesInTheFormStateEndsTheRunAtTheWayBack)
{
    testing::GTEST_FLAG(death_test_style) = "threadsafe";
    for (int component : {11, 5}) {
        SCOPED_TRACE("component " + std::to_string(component));
        const std::string gate = "stored-value gate: component " + std::to_string(component) +
                                 ", the page's way back after its build changed";
        EXPECT_DEATH(Road(component, true), gate);
        EXPECT_EXIT(Road(component, false), testing::ExitedWithCode(0), "");
    }
}
#endif

}  // namespace
}  // namespace stahl_ec3_page_gate_watch_test
