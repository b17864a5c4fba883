/* Every form test starts in the edition a fresh program starts in: a page
   test that switches the edition leaves it switched. */
#include "stahl_ec3/verdict.h"

#include <gtest/gtest.h>

namespace {

class FreshEdition : public ::testing::EmptyTestEventListener {
public:
    FreshEdition() : start_(ACTIVE_EDITION) {}
    void OnTestStart(const ::testing::TestInfo&) override { Set_Edition(start_); }

private:
    int start_;
};

const bool REGISTERED =
    (::testing::UnitTest::GetInstance()->listeners().Append(new FreshEdition), true);

}
