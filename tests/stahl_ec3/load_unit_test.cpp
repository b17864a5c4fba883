/* The weld (component 19) reads its stored design forces per cm while it
   has no length and as forces otherwise: the load table's headings name the
   unit in force, and a change of the length between 0 and a value, with
   loads entered, says in a box that the same numbers are now read in the
   other unit. The numbers themselves stay as stored. */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "forms/compforms.h"
#include "kwvlib/kwvmem.h"
#include "platform/testhooks.h"
#include "stahl_ec3/inputfile.h"
#include "stahl_ec3/komponenten/sample_run.h"
#include "stahl_ec3/mainloop.h"
#include "stahl_ec3/stahl_ec3.h"
#include "support/headless_page.h"

namespace stahl_ec3_load_unit_test {
namespace {

namespace {

/* The K23 sample (l_w 130 mm, one combination of 50 kN) in JOB. */
void Read_Weld_Sample()
{
    Load_Table_To_Records(&JOB);
    if (JOB.loads)
        Free_Tracked(__FILE__, __LINE__, "null", JOB.loads);
    JOB.loads = nullptr;
    JOB.n_loads = 0;
    const std::string text = Sample_Input(23);
    FILE* in = tmpfile();
    ASSERT_NE(in, nullptr);
    fwrite(text.data(), 1, text.size(), in);
    rewind(in);
    ASSERT_EQ(Read_Input_File(in, &JOB, 19), 0);
    fclose(in);
    CURRENT_COMPONENT = 19;
    ASSERT_EQ(JOB.n_loads, 1);
}

int Captions_With(int view, const char* text)
{
    int n = 0;
    const ViewArea* a = Get_View_Area(view);
    for (const ViewItem* it = a ? a->first : nullptr; it; it = it->next)
        if (it->kind == VIEW_CAPTION && it->text && std::string(it->text) == text)
            n++;
    return n;
}

struct UnitChange {
    double l_w_before, l_w_after;   /* mm */
    double load;                    /* N, the first value of the one combination */
    const char* first_line;         /* of the box; null: no box */
};

const UnitChange CHANGES[] = {
    {130.0, 0.0, 5000.0, "Ohne Nahtl\x84nge (lw = 0.0 mm \xF3 0.1 mm) werden die Bemessungskr\x84" "fte in kN/cm gelesen,"},
    {0.0, 130.0, 5000.0, "Mit einer Nahtl\x84nge (lw = 130.0 mm > 0.1 mm) werden die Bemessungskr\x84" "fte in kN gelesen,"},
    /* the length as typed, not a 0 the user did not type */
    {130.0, 0.05, 5000.0, "Ohne Nahtl\x84nge (lw = 0.05 mm \xF3 0.1 mm) werden die Bemessungskr\x84" "fte in kN/cm gelesen,"},
    {0.05, 0.2, 5000.0, "Mit einer Nahtl\x84nge (lw = 0.2 mm > 0.1 mm) werden die Bemessungskr\x84" "fte in kN gelesen,"},
    {130.0, 200.0, 5000.0, nullptr},    /* the unit stays kN */
    {0.0, 0.0, 5000.0, nullptr},
    {130.0, 0.0, 0.0, nullptr},         /* no load to be read otherwise */
    /* up to 0.1 mm a length is none: the unit follows the one bound */
    {130.0, 0.1, 5000.0, "Ohne Nahtl\x84nge (lw = 0.1 mm \xF3 0.1 mm) werden die Bemessungskr\x84" "fte in kN/cm gelesen,"},
    {0.1, 0.05, 5000.0, nullptr},
};

}

TEST(LoadUnit, AChangeOfTheUnitWithLoadsIsSaid)
{
    for (const UnitChange& c : CHANGES) {
        SCOPED_TRACE(std::to_string(c.l_w_before) + " -> " + std::to_string(c.l_w_after));
        kwvtest::Reset();
        Read_Weld_Sample();
        JOB.weld.weld.l_w = c.l_w_before;
        JOB.loads[0].values[0] = c.load;
        Follow_Load_Unit(1);
        EXPECT_TRUE(kwvtest::Messages().empty());
        JOB.weld.weld.l_w = c.l_w_after;
        Follow_Load_Unit(0);
        if (!c.first_line) {
            EXPECT_TRUE(kwvtest::Messages().empty());
        } else {
            ASSERT_EQ(kwvtest::Messages().size(), 1u);
            ASSERT_FALSE(kwvtest::Messages()[0].lines.empty());
            EXPECT_EQ(kwvtest::Messages()[0].lines[0], c.first_line);
        }
        /* the stored number is not touched */
        EXPECT_EQ(JOB.loads[0].values[0], c.load);
    }
}

/* The headings of the three columns say kN/cm while l_w = 0, and the
   picture's kN stands alone otherwise. */
TEST(LoadUnit, TheHeadingsNameTheUnitInForce)
{
    kwvtest::Reset();
    kwvtest::Set_Env("KWV_BACKEND", "headless");
    const int view = Open_Headless_Page_View();
    ASSERT_GE(view, 0);
    for (double l_w : {0.0, 130.0}) {
        Read_Weld_Sample();
        JOB.proof = 1;
        JOB.weld.weld.l_w = l_w;
        Job_To_Form(&JOB);
        Clear_View_Area(view);
        Draw_Main_Page(view, 0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        EXPECT_EQ(Captions_With(view, " [kN/cm]"), l_w == 0.0 ? 3 : 0) << l_w;
        Load_Table_To_Records(&JOB);
    }
    Free_View_Area(view);
    if (JOB.loads)
        Free_Tracked(__FILE__, __LINE__, "null", JOB.loads);
    JOB.loads = nullptr;
    JOB.n_loads = 0;
    kwvtest::Reset();
}

/* l_w typed 0 on the page: the value's check takes the load table's rows
   into the job and frees them, and the box that follows stands over the
   page built anew, whose table shows the load the box speaks of (it once
   repainted the rows just freed). */
TEST(LoadUnit, TheBoxStandsOverThePageWithItsLoads)
{
    kwvtest::Reset();
    kwvtest::Set_Env("KWV_BACKEND", "headless");
    const int view = Open_Headless_Page_View();
    ASSERT_GE(view, 0);
    MAIN_VIEW = view;
    Read_Weld_Sample();
    JOB.proof = 1;
    Job_To_Form(&JOB);
    Clear_View_Area(view);
    Draw_Main_Page(view, 0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Follow_Load_Unit(1);
    /* the value taken, as the page's event does: the page, then the check */
    JOB.weld.weld.l_w = 0.0;
    Job_To_Form(&JOB);
    Clear_View_Area(view);
    Draw_Main_Page(view, 0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Check_Job();
    JOB.weld.weld.l_w = 0.0;
    Follow_Load_Unit(0);
    ASSERT_EQ(kwvtest::Messages().size(), 1u);
    int loads_shown = 0;
    const ViewArea* a = Get_View_Area(view);
    for (const ViewItem* it = a ? a->first : nullptr; it; it = it->next)
        if (it->kind == VIEW_FLOAT && it->dvalue && *it->dvalue == 50.0)
            loads_shown++;
    EXPECT_EQ(loads_shown, 1);
    Load_Table_To_Records(&JOB);
    MAIN_VIEW = -1;
    Free_View_Area(view);
    if (JOB.loads)
        Free_Tracked(__FILE__, __LINE__, "null", JOB.loads);
    JOB.loads = nullptr;
    JOB.n_loads = 0;
    kwvtest::Reset();
}

}  // namespace
}  // namespace stahl_ec3_load_unit_test
