/*
 * Checks the text that names the exporting programs and the listing of an export file's lines in a
 * view. The fixture starts a headless display, opens a view and points the file prefix at a fresh
 * temporary directory, so a test decides what the import finds by writing A.EXP or leaving it out.
 * Results are read back from the view's item list and from the y position the listing moves on.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "formkit/views.h"
#include "kwvlib/kwvfile.h"
#include "platform/testhooks.h"
#include "platform/vodudiredu.h"
#include "stahl_ec3/drawhelp.h"
#include "stahl_ec3/forceinfo.h"

namespace stahl_ec3_forceinfo_test {
namespace {

namespace fs = std::filesystem;

namespace {

class ExportFile : public ::testing::Test {
protected:
    std::string dir;
    int view = -1;
    void SetUp() override
    {
        kwvtest::Reset();
        kwvtest::Set_Env("KWV_BACKEND", "headless");
        ASSERT_EQ(Init_Grafik_Mode(), 0);
        Init_Prop_Sheets();
        Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, 0, "", 120, 1);
        Init_UI_Colours();
        view = Create_View_Area(0, 0, 600, 400, 0, 0);
        const char* temp = getenv("TEMP");
        std::string base = temp && temp[0] ? temp : "/tmp";
        fs::create_directories(base);
        // mkdtemp replaces the six X in place, so the template string becomes the real path that
        // TearDown removes.
        dir = base + "/forceinfo_XXXXXX";
        ASSERT_NE(mkdtemp(&dir[0]), nullptr);
        Set_File_Prefix((dir + "/A").c_str());
    }
    void TearDown() override
    {
        Free_View_Area(view);
        fs::remove_all(dir);
        kwvtest::Reset();
    }
    // Keeps the order of the view's list. The pointers refer to the view's own items, so they must
    // not be used after Free_View_Area.
    std::vector<const ViewItem*> Captions()
    {
        std::vector<const ViewItem*> out;
        for (const ViewItem* it = Get_View_Area(view)->first; it; it = it->next)
            if (it->kind == VIEW_CAPTION)
                out.push_back(it);
        return out;
    }
};

}

TEST(ForceImport, InformationNamesTheExportingPrograms)
{
    EXPECT_STREQ(Get_Force_Import_Info(), "Schnittgrößenimport aus\nY7-TAWO\xFD (2D-Rahmen)\n"
                                          "Y7-PELD\xFD (3D-Stabtragwerk)\nY7-KORIN (Durchlauftr\x84ger)");
    EXPECT_STREQ(Get_Export_Name_Part(), "");
}

TEST_F(ExportFile, MissingFileAddsNothing)
{
    int y = 40;
    EXPECT_EQ(Count_Force_Export_Lines(), 0);
    Add_Force_Export_Info(view, 10, &y);
    EXPECT_EQ(y, 40);
    EXPECT_TRUE(Captions().empty());
}

/* Three lines, the second empty, Windows line ends: each line end goes whole. */
TEST_F(ExportFile, LinesAreListedBelowTheCaption)
{
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is counted. Binary mode keeps the mixed line ends as written.
    std::ofstream(dir + "/A.EXP", std::ios::binary) << "Pos. 12\r\n\nRahmen R1\n";
    EXPECT_EQ(Count_Force_Export_Lines(), 3);
    int y = 40;
    Add_Force_Export_Info(view, 10, &y);
    std::vector<const ViewItem*> c = Captions();
    ASSERT_EQ(c.size(), 4u);
    EXPECT_STREQ(c[0]->text, "Schnittgrößenimport: Informationen zum exportierenden Bauteil:");
    EXPECT_EQ(c[0]->y, 40);
    EXPECT_STREQ(c[1]->text, "Pos. 12");
    EXPECT_EQ(c[1]->y, 40 + 22);
    EXPECT_STREQ(c[2]->text, "");
    EXPECT_EQ(c[2]->y, 40 + 22 + 18);
    EXPECT_STREQ(c[3]->text, "Rahmen R1");
    EXPECT_EQ(c[3]->y, 40 + 22 + 36);
    // From the caption at 40 the lines stand at 62, 80 and 98, the empty one taking a full step of
    // 18, and y ends at 116.
    EXPECT_EQ(y, 40 + 22 + 54);
}

}  // namespace
}  // namespace stahl_ec3_forceinfo_test
