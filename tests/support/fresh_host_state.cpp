/* Every test of every test program starts with the host stand-in as a new
   program finds it: no environment overrides, the default application
   number, no script, no messages, no screen, no graphic block still
   writing into a stream an earlier test opened, no list row a material
   sub-form kept from an earlier test's page, and no profile name, value or
   shown road a profile block kept from an earlier test's page (their
   records may lie at the same address). A test that forgets to give back
   what it changed cannot reach the next one, whatever the order. */
#include "forms/material_forms.h"
#include "forms/profile_form.h"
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
        Reset_Steel_Material_Sub_Form();
        Reset_Profile_Sub_Forms();
    }
};

const bool REGISTERED =
    (::testing::UnitTest::GetInstance()->listeners().Append(new FreshHostState), true);

}
