/* The page of the sample item K11_01 (component 1, proof switch on, one
   combination "LK 1" of 300 kN): built in-process as the main loop builds
   it, and run with a script on the headless screen. */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "form_fixture.h"
#include "kwvlib/kwvmem.h"
#include "stahl_ec3/inputfile.h"
#include "stahl_ec3/mainloop.h"
#include "stahl_ec3/stahl_ec3.h"
#include "support/headless_page.h"

namespace forms_panel_page_test {
namespace {

namespace fs = std::filesystem;

namespace {

/* A screen point of a view item: the page's view starts at (9, 55). */
std::string At(int x, int y)
{
    return std::to_string(9 + x) + " " + std::to_string(55 + y);
}

class K11Page : public ::testing::Test {
protected:
    std::string dir;
    fs::path old;
    int view = -1;
    void SetUp() override
    {
        kwvtest::Reset();
        kwvtest::Set_Env("KWV_BACKEND", "headless");
        kwvtest::Set_Env("KWV_SCREEN", "1280x1024");
        kwvtest::Set_Env("EXEC", (std::string(STAHL_SOURCE_DIR) + "/exec").c_str());
        kwvtest::Set_Exit_Handler([](int code) { throw kwv::HostExit(code); });
        const char* temp = getenv("TEMP");
        dir = std::string(temp && temp[0] ? temp : "/tmp") + "/k11page_XXXXXX";
        ASSERT_NE(mkdtemp(&dir[0]), nullptr);
        old = fs::current_path();
        fs::current_path(dir);
        const fs::path examples = fs::path(STAHL_SOURCE_DIR) / "examples";
        fs::copy_file(examples / "K11_01.INP", "K11_01.INP");
        fs::copy_file(examples / "K11_01.TXT", "K11_01.TXT");
        /* a load table left by an earlier test of this process goes first */
        Load_Table_To_Records(&JOB);
    }
    void TearDown() override
    {
        if (view >= 0)
            Free_View_Area(view);
        Load_Table_To_Records(&JOB);
        fs::current_path(old);
        fs::remove_all(dir);
        kwvtest::Reset();
    }
    /* The job of K11_01 in the page's units, on a sheet like the run's. */
    void Open_Page()
    {
        view = Open_Headless_Page_View();
        ASSERT_GE(view, 0);
        CURRENT_COMPONENT = 1;
        FILE* fp = fopen("K11_01.INP", "r");
        ASSERT_NE(fp, nullptr);
        ASSERT_EQ(Read_Input_File(fp, &JOB, 1), 0);
        fclose(fp);
        Job_To_Form(&JOB);
        Check_Job();
    }
    void Draw()
    {
        Clear_View_Area(view);
        Draw_Main_Page(view, 0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    }
    int Start(const std::string& script)
    {
        kwvtest::Push_Script(script);
        char a0[] = "stahl_ec3", a1[] = "K11", a2[] = "11", a3[] = "1", a4[] = "0";
        char* argv[] = {a0, a1, a2, a3, a4, nullptr};
        return Stahl_EC3_Main(5, argv);
    }
};

}

/* The left column holds the form of component 1, the right column the load
   table of 300 kN and the sketch area below the governing utilisation. */
TEST_F(K11Page, FormLoadTableAndSketchArea)
{
    Open_Page();
    ASSERT_EQ(JOB.proof, 1);
    ASSERT_EQ(JOB.n_loads, 1);
    Draw();
    const ViewItem* title = Caption_At(view, 10, 20);
    ASSERT_NE(title, nullptr);
    EXPECT_STREQ(title->text, "Grundkomponente 1:");
    ASSERT_NE(Caption_At(view, 10 + 125, 20), nullptr);
    EXPECT_STREQ(Caption_At(view, 10 + 125, 20)->text, "Stützenstegfeld mit Schub");
    /* stored in mode 1 with HE280A */
    EXPECT_EQ(JOB.column_web_panel.from_profiles, 1);
    EXPECT_EQ(Field_Of(view, &JOB.column_web_panel.t_wc), nullptr);

    const int mid = (NPIXEL_X - 1 - 40) / 2;
    const ViewItem* header = Item_With(view, VIEW_BITMAP, "EC3_lasten_komp1.bmp");
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->x, mid + 10 + 31);
    const ViewItem* load = nullptr;
    for (const ViewItem* it : Items(view))
        if (it->kind == VIEW_FLOAT && it->x == mid + 10 + 47)
            load = it;
    ASSERT_NE(load, nullptr);
    EXPECT_DOUBLE_EQ(*load->dvalue, 300.0);
    char shown[32];
    snprintf(shown, sizeof shown, load->text, *load->dvalue);
    EXPECT_STREQ(shown, "   300.0");

    const ViewItem* area = nullptr;
    for (const ViewItem* it : Items(view))
        if (it->kind == VIEW_CUSTOM_AREA)
            area = it;
    ASSERT_NE(area, nullptr);
    const int y = Load_Table_Bottom() + 32 + 22 + 22;
    EXPECT_EQ(area->x, mid + 10);
    EXPECT_EQ(area->y, y);
    EXPECT_EQ(area->x2, NPIXEL_X - 1 - 50);
    EXPECT_EQ(area->y2, y + 200);
    EXPECT_NE(Caption_With(view, "maximale Ausnutzung"), nullptr);

    /* painted: the frame's top side, 2 px wide and grey 130, on the screen */
    Layout_View_Area(view);
    Activate_Prop_Sheet();
    if (const char* keep = getenv("FORMS_SNAPSHOT_DIR"))
        kwvtest::Save_Screen_PNG((std::string(keep) + "/k11_page.png").c_str());
    EXPECT_EQ(kwvtest::Pixel(9 + area->x + 20, 55 + area->y - 1), 0x828282);
    EXPECT_EQ(kwvtest::Pixel(9 + area->x + 20, 55 + area->y), 0x828282);
    EXPECT_EQ(kwvtest::Pixel(9 + area->x + 20, 55 + area->y + 4), 0xFFFFFF);
}

/* A scripted run shows the sketch: frame, column, beam and the shear
   arrows; the snapshot is a PNG. */
TEST_F(K11Page, ScriptedRunPaintsTheSketch)
{
    EXPECT_EQ(Start("snapshot k11.png\n" + Toolbar_Click(7) + END_NO_SAVE + END_OK), 0);
    std::string png = Read_File_Bytes("k11.png");
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png.compare(0, 8, "\x89PNG\r\n\x1A\n"), 0);
    if (const char* keep = getenv("FORMS_SNAPSHOT_DIR"))
        fs::copy_file("k11.png", std::string(keep) + "/k11.png", fs::copy_options::overwrite_existing);

    const int grey = Nearest_RGB_Color(130, 130, 130), red = Nearest_RGB_Color(177, 0, 0);
    int frame_x = -1, arrows = 0, labels = 0, fills = 0;
    for (const kwvtest::DrawCall& c : kwvtest::Draw_Calls()) {
        if (c.name == "pxTkLn" && c.args[4] == 2 && c.colour == grey && frame_x < 0)
            frame_x = c.args[0];
        if (c.name == "pxTkLn" && c.args[4] == 2 && c.colour == red)
            arrows++;
        if (c.name == "pxText" && c.text == "Vwp" && c.colour == red)
            labels++;
        if (c.name == "pxFill" && c.colour == Nearest_RGB_Color(213, 213, 255))
            fills++;
    }
    ASSERT_GE(frame_x, 0);
    EXPECT_GE(arrows, 4);
    EXPECT_GE(labels, 2);
    EXPECT_GE(fills, 2);                   /* the web and the beam */
}

/* The save road: switch K11_01 to typed values, type t_wc = 12, save, leave
   without saving again; the file holds mode 0 and t_wc 12 mm. */
TEST_F(K11Page, TypedValueIsSaved)
{
    /* where the run will show the option and, after it, the field */
    Open_Page();
    Draw();
    const ViewItem* option = Item_With(view, VIEW_OPTION_BUTTON, "Eingabe der benötigten Parameter");
    ASSERT_NE(option, nullptr);
    const std::string click_option = "click " + At(option->x - 10, option->y - 4) + "\n";
    JOB.column_web_panel.from_profiles = 0;
    Check_Job();
    Draw();
    const ViewItem* field = Field_Of(view, &JOB.column_web_panel.t_wc);
    ASSERT_NE(field, nullptr);
    const std::string click_field = "click " + At(field->x + 10, field->y - 4) + "\n";
    Free_View_Area(view);
    view = -1;
    Load_Table_To_Records(&JOB);
    kwvtest::Reset();
    kwvtest::Set_Env("KWV_BACKEND", "headless");
    kwvtest::Set_Env("KWV_SCREEN", "1280x1024");
    kwvtest::Set_Env("EXEC", (std::string(STAHL_SOURCE_DIR) + "/exec").c_str());
    kwvtest::Set_Exit_Handler([](int code) { throw kwv::HostExit(code); });

    /* Enter goes on to the next field (t_fc), which Esc leaves unchanged */
    EXPECT_EQ(Start(click_option + click_field + "edit \"12\" enter\nedit \"\" esc\n" + Toolbar_Click(5) +
                    BOX_OK + Toolbar_Click(7) + END_NO_SAVE + END_OK),
              1);
    int saved = 0;
    for (const kwvtest::MessageRecord& m : kwvtest::Messages())
        for (const std::string& l : m.lines)
            if (l == "Der aktuelle Datenzustand wurde gesichert.")
                saved++;
    EXPECT_EQ(saved, 1);

    static JobRecord job;
    Init_Job(&job, 1);
    FILE* fp = fopen("K11_01.INP", "r");
    ASSERT_NE(fp, nullptr);
    ASSERT_EQ(Read_Input_File(fp, &job, 1), 0);
    fclose(fp);
    EXPECT_EQ(job.column_web_panel.from_profiles, 0);
    EXPECT_DOUBLE_EQ(job.column_web_panel.t_wc, 12.0);
    /* the loads went through the table and back in N */
    ASSERT_EQ(job.n_loads, 1);
    EXPECT_DOUBLE_EQ(job.loads[0].values[0], 300000.0);
    EXPECT_NE(Read_File_Bytes("K11_01.INP").find("\n LK~1" + std::string(36, '~') + "\n 300000.000000 "), std::string::npos);
    /* the job is static: the next repeat's Init_Job must not clear freed rows */
    Free_Tracked(__FILE__, __LINE__, "null", job.loads);
    job.loads = nullptr;                /* the record outlives this run of the test */
    job.n_loads = 0;
}

}  // namespace
}  // namespace forms_panel_page_test
