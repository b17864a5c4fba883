/* Every test of every test program starts with the host stand-in as a new
   program finds it: no environment overrides, the default application
   number, no script, no messages, no screen, and no graphic block still
   writing into a stream an earlier test opened. A test that forgets to give
   back what it changed cannot reach the next one, whatever the order. */
#include "itools/iprlplot.h"
#include "platform/testhooks.h"

#include <gtest/gtest.h>

namespace {

class FreshHostState : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override
    {
        kwvtest::Reset();
        Forget_Graphic_Stream(Get_Graphic_Stream());
    }
};

const bool REGISTERED =
    (::testing::UnitTest::GetInstance()->listeners().Append(new FreshHostState), true);

}
