/* The main pages of components 2 to 8: built on the headless sheet as the
   main loop builds them, in both editions, painted and kept as PNG files
   in the build tree (TEMP/pages); and a scripted run of each sample item
   K12_01 ... K18_01 that paints its sketch and ends without a save. */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "form_fixture.h"
#include "forms/option_sides.h"
#include "kwvlib/kwvmem.h"
#include "stahl_ec3/inputfile.h"
#include "stahl_ec3/mainloop.h"
#include "stahl_ec3/stahl_ec3.h"
#include "support/edition_scope.h"
#include "support/headless_page.h"

namespace forms_pages_2_8_test {
namespace {

namespace fs = std::filesystem;

namespace {

/* The folder of the snapshots in the build tree. */
std::string Snapshot_Dir()
{
    const char* temp = getenv("TEMP");
    const std::string dir = std::string(temp && temp[0] ? temp : "/tmp") + "/pages";
    fs::create_directories(dir);
    return dir;
}

int Count_Calls(const char* name, const std::string& text, int colour = -1)
{
    int n = 0;
    for (const kwvtest::DrawCall& c : kwvtest::Draw_Calls())
        if (c.name == name && (text.empty() || c.text == text) && (colour < 0 || c.colour == colour))
            n++;
    return n;
}

/* What decides a component's page in an edition: a caption that must be
   there and one that must not. */
struct PageCase {
    int component, edition;
    const char *shown, *hidden;
};

const PageCase PAGES[] = {
    {2, EDITION_2010, "tp \xF3 sp \xF3 2 tp,  tp = Dicke des Stirnblechs", "Schweißnähte berücksichtigen"},
    {2, EDITION_2025, "tp \xF3 sp \xF3 2 tp,  tp = Dicke des Stirnblechs", "Schweißnähte berücksichtigen"},
    {3, EDITION_2010, "wirksame Breite des Stützenstegs (Zug)", "Verstärkung des Stützenprofils durch Stegsteifen"},
    {3, EDITION_2025, "wirksame Breite des Stützenstegs (Zug)", "Verstärkung des Stützenprofils durch Stegsteifen"},
    {4, EDITION_2010, "Anzahl Schraubenreihen insgesamt", "Schweißzusatzwerkstoff bei hochfesten Blechen"},
    {4, EDITION_2025, "Anzahl Schraubenreihen insgesamt", "Zwischensteife"},
    {5, EDITION_2010, "T-Stummel: wenn Schraubenreihe im Überstand,", "Schweißzusatzwerkstoff bei hochfesten Blechen"},
    {5, EDITION_2025, "Schweißzusatzwerkstoff bei hochfesten Blechen", "!!"},
    {6, EDITION_2010, "Biegung des Winkelschenkels am Anschnitt", "Dicke des Winkelschenkels"},
    {6, EDITION_2025, "Biegung des Winkelschenkels am Anschnitt", "Dicke des Winkelschenkels"},
    {7, EDITION_2010, "Querschnittsklasse", "Schubfläche"},
    {7, EDITION_2025, "Querschnittsklasse", "Schubfläche"},
    {8, EDITION_2010, "wirksame Breite des Trägerstegs (Zug)", "Dicke der Schweißnaht"},
    {8, EDITION_2025, "wirksame Breite des Trägerstegs (Zug)", "Dicke der Schweißnaht"},
};

class Pages : public ::testing::Test {
protected:
    int view = -1;
    int saved_edition = EDITION_2025;
    void SetUp() override
    {
        saved_edition = ACTIVE_EDITION;
        kwvtest::Reset();
        kwvtest::Set_Env("KWV_BACKEND", "headless");
        kwvtest::Set_Env("KWV_SCREEN", "1280x1024");
        view = Open_Headless_Page_View();
        ASSERT_GE(view, 0);
    }
    void TearDown() override
    {
        Free_View_Area(view);
        Load_Table_To_Records(&JOB);
        if (JOB.loads)
            Free_Tracked(__FILE__, __LINE__, "null", JOB.loads);
        JOB.loads = nullptr;
        JOB.n_loads = 0;
        Set_Edition(saved_edition);
        kwvtest::Reset();
    }
    /* The job of the component with its defaults and one load combination,
       shown in the page's units, then the page twice as after a change. */
    void Open(int component, int edition)
    {
        if (JOB.loads)
            Free_Tracked(__FILE__, __LINE__, "null", JOB.loads);
        JOB.loads = nullptr;
        Init_Job(&JOB, component);
        Set_Job_Defaults(&JOB, component);
        Forget_Option_Sides();
        JOB.edition = edition;
        JOB.proof = 1;
        JOB.n_loads = 1;
        JOB.loads = (LoadRecord*)Calloc_Tracked(__FILE__, __LINE__, "null", 1, sizeof(LoadRecord));
        Clear_Load_Records(JOB.loads, 1);
        JOB.loads[0].values[0] = 50000.0;
        CURRENT_COMPONENT = component;
        Set_Edition(edition);
        Job_To_Form(&JOB);
        Check_Job();
        for (int pass = 0; pass < 2; pass++) {
            Clear_View_Area(view);
            Draw_Main_Page(view, 0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        }
    }
};

}

/* Each page holds the title line and the decisive lines of its edition,
   and paints its sketch: the frame and the arrows in red 177, 0, 0, no
   error texts for the defaults. */
TEST_F(Pages, EveryPageInBothEditions)
{
    for (const PageCase& c : PAGES) {
        const std::string name = "k" + std::to_string(10 + c.component) + "_" +
                                 (c.edition == EDITION_2010 ? "2010" : "2025");
        Open(c.component, c.edition);
        const ViewItem* title = Caption_At(view, 10, 20);
        ASSERT_NE(title, nullptr) << name;
        EXPECT_EQ(std::string(title->text), "Grundkomponente " + std::to_string(c.component) + ":");
        EXPECT_EQ(Item_With(view, VIEW_CAPTION, c.shown) != nullptr || Item_With(view, VIEW_CHECK_BOX, c.shown),
                  true)
            << name << ": " << c.shown;
        EXPECT_EQ(Item_With(view, VIEW_CAPTION, c.hidden), nullptr) << name << ": " << c.hidden;
        EXPECT_EQ(Item_With(view, VIEW_CHECK_BOX, c.hidden), nullptr) << name << ": " << c.hidden;
        const size_t before = kwvtest::Draw_Calls().size();
        Layout_View_Area(view);
        Activate_Prop_Sheet();
        int arrows = 0, errors = 0;
        const std::vector<kwvtest::DrawCall>& calls = kwvtest::Draw_Calls();
        for (size_t i = before; i < calls.size(); i++) {
            if (calls[i].name == "pxTkLn" && calls[i].args[4] == 2 && calls[i].colour == Nearest_RGB_Color(177, 0, 0))
                arrows++;
            if (calls[i].name == "pxText" && calls[i].text == "Fehler in den Eingabedaten")
                errors++;
        }
        EXPECT_GE(arrows, 2) << name;
        EXPECT_EQ(errors, 0) << name;
        EXPECT_EQ(kwvtest::Save_Screen_PNG((Snapshot_Dir() + "/" + name + ".png").c_str()), 0);
        Job_To_Form(&JOB);
        Form_To_Job(&JOB);
        Load_Table_To_Records(&JOB);
    }
}

/* The scripted run of the sample items: the page, its sketch painted and
   a snapshot, the run ends with the script (the window is closed), the
   input file unchanged, exit code 0. */
class Samples : public ::testing::Test {
protected:
    std::string dir;
    fs::path old;
    int saved_edition = EDITION_2025;
    /* A fresh headless host whose program exit comes back as an exception. */
    static void Headless_Run()
    {
        kwvtest::Reset();
        kwvtest::Set_Env("KWV_BACKEND", "headless");
        kwvtest::Set_Env("KWV_SCREEN", "1280x1024");
        kwvtest::Set_Env("EXEC", (std::string(STAHL_SOURCE_DIR) + "/exec").c_str());
        kwvtest::Set_Exit_Handler([](int code) { throw kwv::HostExit(code); });
    }
    void SetUp() override
    {
        saved_edition = ACTIVE_EDITION;
        Headless_Run();
        const char* temp = getenv("TEMP");
        dir = std::string(temp && temp[0] ? temp : "/tmp") + "/samples28_XXXXXX";
        ASSERT_NE(mkdtemp(&dir[0]), nullptr);
        old = fs::current_path();
        fs::current_path(dir);
        Load_Table_To_Records(&JOB);
    }
    void TearDown() override
    {
        Load_Table_To_Records(&JOB);
        Free_All_View_Areas();          /* the runs' pages stay open after the exit */
        fs::current_path(old);
        fs::remove_all(dir);
        Set_Edition(saved_edition);
        kwvtest::Reset();
    }
};

TEST_F(Samples, ScriptedRunsPaintTheSketch)
{
    for (int icon = 12; icon <= 18; icon++) {
        const std::string stem = "K" + std::to_string(icon) + "_01";
        const fs::path examples = fs::path(STAHL_SOURCE_DIR) / "examples";
        fs::copy_file(examples / (stem + ".INP"), stem + ".INP", fs::copy_options::overwrite_existing);
        fs::copy_file(examples / (stem + ".TXT"), stem + ".TXT", fs::copy_options::overwrite_existing);
        const std::string input = Read_File_Bytes(stem + ".INP");
        Headless_Run();
        kwvtest::Push_Script("snapshot " + stem + ".png\n");
        std::string a1 = "K" + std::to_string(icon), a2 = std::to_string(icon);
        char a0[] = "stahl_ec3", a3[] = "1", a4[] = "0";
        char* argv[] = {a0, &a1[0], &a2[0], a3, a4, nullptr};
        int rc = -1;
        try {
            rc = Stahl_EC3_Main(5, argv);
        } catch (const kwv::HostExit& e) {
            rc = e.code;
        }
        EXPECT_EQ(rc, 0) << stem;
        EXPECT_EQ(Read_File_Bytes(stem + ".INP"), input) << stem;
        const std::string png = Read_File_Bytes(stem + ".png");
        ASSERT_GT(png.size(), 8u) << stem;
        EXPECT_EQ(png.compare(0, 8, "\x89PNG\r\n\x1A\n"), 0);
        fs::copy_file(stem + ".png", Snapshot_Dir() + "/" + stem + ".png", fs::copy_options::overwrite_existing);
        EXPECT_GE(Count_Calls("pxTkLn", "", Nearest_RGB_Color(177, 0, 0)), 2) << stem;
        EXPECT_EQ(Count_Calls("pxText", "Fehler in den Eingabedaten"), 0) << stem;
        Free_All_View_Areas();          /* the ended run leaves its page's view behind */
        Load_Table_To_Records(&JOB);
    }
}

}  // namespace
}  // namespace forms_pages_2_8_test
