/* The gate of the checked build on the page: building the page from a
   record and converting the untouched page back gives the block that was
   read; a step that changes it ends the program and names the component,
   the step, the line of the block and the place of the value on it. */
#include <gtest/gtest.h>

#include <string>

#include "forms/compforms.h"
#include "stahl_ec3/job.h"
#include "stahl_ec3/stahl_ec3.h"

#ifdef STAHL_STORED_GATE
namespace {

JobRecord READ, FORCED;

}

/* Component 11's block: line 1 its version, line 2 " 0 <shear-plane value>
   <gamma_M2>"; a page that wrote 4 over a stored 1 changed value 2 of line 2. */
TEST(PageGateDeathTest, AChangedValueEndsTheProgramNamingComponentStepLineAndValue)
{
    testing::GTEST_FLAG(death_test_style) = "threadsafe";
    Init_Job(&READ, 11);
    READ.bolts_shear.shear_plane_flags = 1;
    FORCED = READ;
    FORCED.bolts_shear.shear_plane_flags = 4;
    const std::string read = Component_Stored_Block(&READ, 11);
    EXPECT_DEATH(Component_Stored_Block_Unchanged(11, "the page build", read, Component_Stored_Block(&FORCED, 11)),
                 "stored-value gate: component 11, the page build changed the value 2 of line 2 of its block");
    /* the same block passes */
    Component_Stored_Block_Unchanged(11, "the page build", read, Component_Stored_Block(&READ, 11));
}

/* The record of a value the page does not offer goes through the page's
   conversions untouched: the gate in them stays quiet. */
TEST(PageGateDeathTest, AValueThePageDoesNotOfferPassesTheConversions)
{
    Init_Job(&READ, 11);
    READ.bolts_shear.shear_plane_flags = 2;
    const std::string read = Component_Stored_Block(&READ, 11);
    Component_Record_To_Form(&READ, 11);
    Component_Form_To_Record(&READ, 11);
    EXPECT_EQ(Component_Stored_Block(&READ, 11), read);
}
#endif
