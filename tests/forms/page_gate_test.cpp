/* The gate of the checked build on the page: building the page from a
   record and converting the untouched page back gives the block that was
   read; a step that changes it ends the program and names the component,
   the step, the line of the block and the place of the value on it. */
#include <gtest/gtest.h>

#include <string>

#include "forms/compforms.h"
#include "platform/testhooks.h"
#include "stahl_ec3/job.h"
#include "stahl_ec3/stahl_ec3.h"
#include "support/headless_page.h"

namespace forms_page_gate_test {
namespace {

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

/* A build that leaves a value of its own in the form state, which the next
   way back writes, ends the program there, also when the way back right
   after the record went to the page found nothing: a column flange read
   with four bolts per row, which its page does not offer, is shown and
   built, and the conversion a save takes keeps the model; in a process of
   its own, which the gate ends when it meets a forcing. */
TEST(PageGateDeathTest, AnUntouchedPageKeepsAStoredModelItDoesNotOfferThroughTheBuild)
{
    testing::GTEST_FLAG(death_test_style) = "threadsafe";
    auto road = []() {
        kwvtest::Reset();
        kwvtest::Set_Env("KWV_BACKEND", "headless");
        const int view = Open_Headless_Page_View();
        Init_Job(&READ, 4);
        Set_Job_Defaults(&READ, 4);
        ColumnFlangeRecord& r = READ.column_flange;
        r.connection_kind = CONNECTION_END_PLATE;
        r.n_rows = 2;
        r.n_sr = 4;
        r.w2 = 60.0;
        r.row_bolts[0] = r.row_bolts[1] = 2;
        r.row_kind[0] = r.row_kind[1] = 0;
        const std::string read = Component_Stored_Block(&READ, 4);
        Component_Record_To_Form(&READ, 4);
        int y = 20;
        Component_Form(&READ, 4, view, 10, &y, 600, 1);
        Component_Form_To_Record(&READ, 4);
        exit(Component_Stored_Block(&READ, 4) == read ? 0 : 1);
    };
    EXPECT_EXIT(road(), testing::ExitedWithCode(0), "");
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

}  // namespace
}  // namespace forms_page_gate_test
