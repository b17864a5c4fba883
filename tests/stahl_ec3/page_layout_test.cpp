#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "formkit/views.h"
#include "forms/compforms.h"
#include "kwvlib/kwvmem.h"
#include "platform/testhooks.h"
#include "platform/vodudiredu.h"
#include "stahl_ec3/drawhelp.h"
#include "stahl_ec3/inputfile.h"
#include "stahl_ec3/job.h"
#include "stahl_ec3/mainloop.h"
#include "stahl_ec3/prtdialog.h"
#include "stahl_ec3/stahl_ec3.h"
#include "support/text_collision.h"

namespace stahl_ec3_page_layout_test {
namespace {

namespace {

class Layout : public ::testing::Test {
protected:
    void SetUp() override
    {
        kwvtest::Reset();
        kwvtest::Set_Env("KWV_BACKEND", "headless");
        ASSERT_EQ(Init_Grafik_Mode(), 0);
        Init_Prop_Sheets();
        Set_NoFrameFlag_to_Next_PropSheet();
        Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, 0, "", 120, 1);
        Init_UI_Colours();
    }
    void TearDown() override
    {
        /* the page's load table outlives its view: give it back, so that the
           next page builds its own from its job */
        Load_Table_To_Records(&JOB);
        if (JOB.loads)
            Free_Tracked(__FILE__, __LINE__, "null", JOB.loads);
        JOB.loads = nullptr;
        JOB.n_loads = 0;
        kwvtest::Reset();
    }
    /* A job of the component with its defaults, the proof switched on and
       one load combination. */
    void Job_For(int component)
    {
        if (JOB.loads)
            Free_Tracked(__FILE__, __LINE__, "null", JOB.loads);
        JOB.loads = nullptr;
        Init_Job(&JOB, component);
        Set_Job_Defaults(&JOB, component);
        JOB.proof = 1;
        JOB.n_loads = 1;
        JOB.loads = (LoadRecord*)Calloc_Tracked(__FILE__, __LINE__, "null", 1, sizeof(LoadRecord));
        Clear_Load_Records(JOB.loads, 1);
        JOB.loads[0].values[0] = 50000.0;
    }
};

}

/* The main page of every component in both editions: captions, the list
   "Vorschrift", the proof switch and the governing utilisation stand apart,
   and the page is no wider than its view: a page longer than the view (K14,
   K15) shows its vertical slider and no horizontal one. */
TEST_F(Layout, MainPageOfEveryComponent)
{
    int view = Create_View_Area(9, 55, NPIXEL_X - 14, NPIXEL_Y - 14, 1, 1);
    int long_pages = 0;
    for (int icon = COMPONENT_ICON_FIRST; icon <= COMPONENT_ICON_LAST; ++icon) {
        for (int edition = 0; edition <= 1; ++edition) {
            int component = Icon_To_Component(icon);
            Job_For(component);
            JOB.edition = edition;
            CURRENT_COMPONENT = component;
            Job_To_Form(&JOB);              /* the page shows display units, as after loading */
            Clear_View_Area(view);
            Draw_Main_Page(view, 0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
            Expect_No_Collision(view, "Icon " + std::to_string(icon) + " edition " + std::to_string(edition));
            Layout_View_Area(view);
            const ViewArea* a = Get_View_Area(view);
            ASSERT_NE(a, nullptr);
            EXPECT_EQ(ActivState_of_Button_PS(a->hslider), 0)
                << "Icon " << icon << " edition " << edition << ": a horizontal slider for a page "
                << a->content_width << " px wide in a view of " << a->x1 - a->x0;
            long_pages += ActivState_of_Button_PS(a->vslider) == 1;
        }
    }
    EXPECT_GT(long_pages, 0);
    Free_View_Area(view);
}

/* The page of "Ausdrucksteuerung" with the graphic and its scale shown. */
TEST_F(Layout, PrintControlPage)
{
    int x1 = NPIXEL_X / 2 - 185, y1 = NPIXEL_Y / 2 - 292, x2 = NPIXEL_X / 2 + 184, y2 = NPIXEL_Y / 2 + 292;
    int view = Create_View_Area(x1 + 10, y1 + 42, x2 - 10, y2 - 45, 0, 0);
    Job_For(5);
    JOB.print.graphic = 1;
    Draw_Print_Control_Page(&JOB.print, view);
    Expect_No_Collision(view, "Ausdrucksteuerung");
    Free_View_Area(view);
}

/* The sketch of every sample item on its page: no label is crossed by a
   line the sketch draws, neither by its own arrow, leader or dimension line
   nor by an outline of the members. The sketch is drawn as the page's
   painter draws it, into the rectangle of its custom area. */
TEST_F(Layout, SampleSketchLabelsClearOfTheirLines)
{
    namespace fs = std::filesystem;
    kwvtest::Set_Env("EXEC", STAHL_SOURCE_DIR "/exec");
    kwvtest::Set_Env("DATA", STAHL_SOURCE_DIR "/data");
    int view = Create_View_Area(9, 55, NPIXEL_X - 14, NPIXEL_Y - 14, 1, 1);
    const ViewArea* area = Get_View_Area(view);
    ASSERT_NE(area, nullptr);
    int samples = 0;
    for (const auto& e : fs::directory_iterator(fs::path(STAHL_SOURCE_DIR) / "examples")) {
        const std::string name = e.path().filename().string();
        if (e.path().extension() != ".INP" || name.find("_01.") == std::string::npos)
            continue;
        const int component = Icon_To_Component(std::atoi(name.c_str() + 1));
        Job_For(component);
        FILE* fp = fopen(e.path().c_str(), "r");
        ASSERT_NE(fp, nullptr) << name;
        int read = Read_Input_File(fp, &JOB, component);
        fclose(fp);
        ASSERT_EQ(read, 0) << name;
        CURRENT_COMPONENT = component;
        Job_To_Form(&JOB);
        Clear_View_Area(view);
        Draw_Main_Page(view, 0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        const ViewItem* sketch = area->first;
        while (sketch && sketch->kind != VIEW_CUSTOM_AREA)
            sketch = sketch->next;
        ASSERT_NE(sketch, nullptr) << name;
        size_t mark = kwvtest::Draw_Calls().size();
        sketch->draw(area->x0 + sketch->x, area->y0 + sketch->y, area->x0 + sketch->x2, area->y0 + sketch->y2,
                     sketch->object);
        const std::vector<kwvtest::DrawCall>& all = kwvtest::Draw_Calls();
        Expect_Labels_Clear_Of_Lines(std::vector<kwvtest::DrawCall>(all.begin() + (long)mark, all.end()), name);
        ++samples;
        /* the component's form keeps the sample's values: back to the
           defaults, as the other pages of these tests find them */
        Job_For(component);
        Job_To_Form(&JOB);
    }
    EXPECT_EQ(samples, 16);
    Free_View_Area(view);
}

}  // namespace
}  // namespace stahl_ec3_page_layout_test
