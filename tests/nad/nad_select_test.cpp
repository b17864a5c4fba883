/* Selection and warning sheets, driven by scripted mouse input of the host
   stand-in. The selection sheet opens at the screen centre: its top-left
   corner is (NPIXEL_X / 2 - 145, NPIXEL_Y / 2 - 145), the list view starts
   60 pixels below and 12 to the right of it, entry i 5 + 25 i further down. */
#include "nad/nad.h"
#include "nad/nad_select.h"
#include "formkit/views.h"
#include "platform/testhooks.h"
#include "platform/vodudiredu.h"
#include "nad_test_util.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace nad_nad_select_test {
namespace {

using namespace nadtest;

static const std::string DATA_DIR = std::string(STAHL_SOURCE_DIR) + "/data";

class NadSheets : public ::testing::Test {
protected:
    Folder dram, exec;
    void SetUp() override
    {
        kwvtest::Reset();
        Free_All_View_Areas();
        Init_Grafik_Mode();
        Init_Prop_Sheets();
        REFRESH_MODE = 0;
        Env("DATA", DATA_DIR.c_str());
        Env("DRAM", dram.str().c_str());
        Env("EXEC", exec.str().c_str());
        Write(dram.path / "NADS" / "1.NAD", "NAD/Version 1\n\n 5 \xAE" "Firma\xAF 0\n");
    }
    void TearDown() override
    {
        Free_All_View_Areas();
        kwvtest::Reset();
    }
    static int X0() { return NPIXEL_X / 2 - 145; }
    static int Y0() { return NPIXEL_Y / 2 - 145; }
    static std::string Click(int x, int y)
    {
        return "press " + std::to_string(x) + " " + std::to_string(y) + "\nrelease " + std::to_string(x) + " "
               + std::to_string(y) + "\n";
    }
    static std::string Click_Entry(int i) { return Click(X0() + 12 + 100, Y0() + 60 + 5 + 25 * i + 11); }
    static std::string Cancel() { return Click(X0() + 16 + 6, Y0() + 261 + 6); }
    static std::string Ok() { return Click(X0() + 250 + 6, Y0() + 261 + 6); }
    static int Sheets_Titled(const std::string& title)
    {
        int n = 0;
        for (const std::string& c : kwvtest::Calls())
            if (c.rfind("Define_Prop_Sheet(", 0) == 0 && c.find("," + title + ",") != std::string::npos)
                n++;
        return n;
    }
};

TEST_F(NadSheets, ClickThenCancelKeepsTheAnnex)
{
    EXPECT_STREQ(Get_NAD_Name(), "Deutschland");
    kwvtest::Push_Script(Click_Entry(0) + Cancel());
    Select_NAD_Dialog();
    EXPECT_STREQ(Get_NAD_Name(), "Deutschland");
    EXPECT_EQ(Get_NAD_NA_DE_Flag(), 1);
    EXPECT_EQ(Sheets_Titled("Nationale Anwendungsdokumente"), 1);
}

TEST_F(NadSheets, ClickThenOkActivatesTheEntry)
{
    kwvtest::Push_Script(Click_Entry(0) + Ok());
    Select_NAD_Dialog();
    EXPECT_STREQ(Get_NAD_Name(), "EC-Standardparameter");
    EXPECT_EQ(Get_NAD_NA_DE_Flag(), 0);
    kwvtest::Push_Script(Click_Entry(2) + Ok());
    Select_NAD_Dialog();
    EXPECT_STREQ(Get_NAD_Name(), "Firma");
    EXPECT_EQ(Get_NAD_Record()->user_file, 1);
}

/* The editor gets its own path and the current name as arguments; a new
   user annex it writes is listed at once. */
TEST_F(NadSheets, EditButtonRunsTheAnnexEditorAndRereadsTheList)
{
    std::string editor = (exec.path / "Annexor").string();
    Write(editor, "#!/bin/sh\nprintf '%s|%s' \"$0\" \"$1\" > \"$DRAM/args.txt\"\n"
                  "printf 'NAD/Version 1\\n\\n 6 \\256Neu\\257 0\\n' > \"$DRAM/NADS/2.NAD\"\n");
    chmod(editor.c_str(), 0755);
    kwvtest::Push_Script(Click(X0() + 12 + 255, Y0() + 35 + 10) + Click_Entry(3) + Ok());
    Select_NAD_Dialog();
    std::string args = Read(dram.path / "args.txt");
    EXPECT_NE(args.find("Annexor|Deutschland"), std::string::npos) << args;
    EXPECT_EQ(NAD_LIST.count, 4);
    EXPECT_STREQ(Get_NAD_Name(), "Neu");
}

TEST_F(NadSheets, MissingAnnexShowsTheWarningOnlyInteractively)
{
    kwvtest::Push_Script("close\n");
    EXPECT_EQ(Set_NAD_By_Name("Gibtsnicht"), 0);
    EXPECT_STREQ(Get_NAD_Name(), "Deutschland");
    EXPECT_EQ(Sheets_Titled("Warnung"), 1);
    /* closed through the window: no selection sheet follows */
    EXPECT_EQ(Sheets_Titled("Nationale Anwendungsdokumente"), 0);

    kwvtest::Reset();
    REFRESH_MODE = 1;
    EXPECT_EQ(Set_NAD_By_Name("Gibtsnicht"), 0);
    REFRESH_MODE = 0;
    EXPECT_STREQ(Get_NAD_Name(), "Deutschland");
    EXPECT_EQ(Sheets_Titled("Warnung"), 0);
}

}  // namespace
}  // namespace nad_nad_select_test
