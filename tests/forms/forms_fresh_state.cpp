/* Every form test starts in the edition a fresh program starts in, with
   the profile blocks as new and a load table that follows no job: a page
   test that switches the edition leaves it switched, one that showed the
   type message leaves it shown, an option's kept sides belong to the
   test's job, and a test's job is gone after it. */
#include "base/edition.h"
#include "forms/compforms.h"
#include "forms/option_sides.h"
#include "forms/profile_form.h"

#include <gtest/gtest.h>

namespace {

class FreshEdition : public ::testing::EmptyTestEventListener {
public:
    FreshEdition() : start_(ACTIVE_EDITION) {}
    void OnTestStart(const ::testing::TestInfo&) override
    {
        Set_Edition(start_);
        Reset_Profile_Sub_Forms();
        Load_Table_Switches(nullptr);
        Forget_Option_Sides();
    }

private:
    int start_;
};

const bool REGISTERED =
    (::testing::UnitTest::GetInstance()->listeners().Append(new FreshEdition), true);

}
