/* Every test of the program starts without the loads an earlier test's job
   kept: a test that starts a job of its own would otherwise drop them. */
#include "kwvlib/kwvmem.h"
#include "stahl_ec3/stahl_ec3.h"

#include <gtest/gtest.h>

namespace {

class FreshJobLoads : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override
    {
        if (JOB.loads)
            Free_Tracked(__FILE__, __LINE__, "null", JOB.loads);
        JOB.loads = nullptr;
        JOB.n_loads = 0;
    }
};

const bool REGISTERED =
    (::testing::UnitTest::GetInstance()->listeners().Append(new FreshJobLoads), true);

}
