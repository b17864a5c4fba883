#include "formkit/forceimport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "formkit/tool_folder.h"
#include "platform/testhooks.h"
#include "platform/vodudiredu.h"

namespace formkit_forceimport_test {
namespace {

namespace {

class ForceImport : public ::testing::Test {
protected:
    std::string exec, temp;
    ComponentSelection component;
    void SetUp() override
    {
        kwvtest::Reset();
        exec = Fresh_Folder("exec");
        temp = Fresh_Folder("temp");
        kwvtest::Set_Env("EXEC", exec.c_str());
        kwvtest::Set_Env("TEMP", temp.c_str());
        memset(&component, 0, sizeof component);
        snprintf(component.name1, sizeof component.name1, "Stütze S1");
        snprintf(component.export_path, sizeof component.export_path, "%s/pos7", exec.c_str());
    }
    // The tool is a process of its own, so the test waits for it before the platform is reset; one
    // still running could reach into the next test.
    void TearDown() override
    {
        Free_Force_Import();
        Wait_For_Tools(exec);
        kwvtest::Reset();
    }
    /* Kraftwahl answers with the given result file. */
    void Tool_Answers(const std::string& result)
    {
        // The answer is kept in the EXEC folder and reaches TEMP when the tool runs, so an import
        // that skips the tool finds no result.
        Write_File(exec + "/answer.res", result);
        Make_Tool(exec, "Kraftwahl", "cp '" + exec + "/answer.res' '" + temp + "/Kraftwahl.res'");
    }
};

// The second line announces two sets of three values. Each set has its values, then number and
// factor, then name and text between guillemets. The info part follows with five texts per set,
// all but the last empty for the second set.
const char SINGLE_RESULT[] = "V:1\n2 3\n"
                             "1.5 -2.5 3.25\n7 1.35\n\xAELK 1\xAF \xAE\xAF\n"
                             "4 5 6\n8 1.0\n\xAELK 2\xAF \xAEmit Text\xAF\n"
                             "2 Info\n\xAEi1\xAF \xAEi2\xAF \xAEi3\xAF \xAEi4\xAF \xAEi5\xAF\n"
                             "\xAE\xAF \xAE\xAF \xAE\xAF \xAE\xAF \xAEj5\xAF\n";

}

TEST_F(ForceImport, SingleImportReadsTheChosenSets)
{
    Tool_Answers(SINGLE_RESULT);
    ASSERT_EQ(Force_Tool_Installed(), 1);
    ASSERT_EQ(Import_Force_Sets(&component, 1, 2, 3, 4), 2);
    /* the tool got the export file and the four numbers */
    EXPECT_EQ(Read_File(exec + "/Kraftwahl.args"), exec + "/pos7.EX2\n1\n2\n3\n4\n");
    float v[3] = {0, 0, 0};
    ASSERT_EQ(Get_Force_Value_Count(), 3);
    ASSERT_EQ(Get_Force_Values(0, v), 1);
    EXPECT_FLOAT_EQ(v[0], 1.5f);
    EXPECT_FLOAT_EQ(v[1], -2.5f);
    EXPECT_FLOAT_EQ(v[2], 3.25f);
    EXPECT_EQ(Get_Force_Id(0), 7);
    EXPECT_FLOAT_EQ(Get_Force_Factor(0), 1.35f);
    EXPECT_STREQ(Get_Force_Name(0), "LK 1");
    EXPECT_EQ(Get_Force_Text(0), nullptr);                  /* an empty text is none */
    EXPECT_STREQ(Get_Force_Text(1), "mit Text");
    EXPECT_STREQ(Get_Force_Info(0, 3), "i3");
    // Info texts are counted from 1 to 5, unlike the sets, which start at 0. An empty text and a
    // number past 5 both give null.
    EXPECT_EQ(Get_Force_Info(1, 1), nullptr);
    EXPECT_STREQ(Get_Force_Info(1, 5), "j5");
    EXPECT_EQ(Get_Force_Info(1, 6), nullptr);
    /* outside the results nothing is copied */
    float untouched[3] = {9, 9, 9};
    EXPECT_EQ(Get_Force_Values(-1, untouched), 0);
    EXPECT_EQ(Get_Force_Values(2, untouched), 0);
    // The 9 put in beforehand shows that a refused call leaves the caller's array alone.
    EXPECT_FLOAT_EQ(untouched[0], 9.0f);
    EXPECT_EQ(Get_Force_Id(5), 0);
    EXPECT_EQ(Get_Force_Name(-1), nullptr);
    EXPECT_STREQ(Get_Import_Export_Path(), component.export_path);

    /* again for the same component: the user is asked, and agrees */
    kwvtest::Push_Script("answer yes\n");
    // Null stands for the component of the import before, which is why the user is asked first.
    EXPECT_EQ(Import_Force_Sets(nullptr, 1, 2, 3, 4), 2);
    ASSERT_FALSE(kwvtest::Messages().empty());
    EXPECT_EQ(kwvtest::Messages().back().lines,
              (std::vector<std::string>{"Gleiches Bauteil", "(St\x81tze S1)", "wie zuvor?"}));
}

/* A broken result part gives nothing; a broken info part keeps the sets. */
TEST_F(ForceImport, SingleImportOfBrokenFiles)
{
    // Two sets are announced, but the second breaks off after two of its three values. The
    // complete first set is dropped too.
    Tool_Answers("V:1\n2 3\n1 2 3\n7 1.0\n\xAE" "a\xAF \xAE\xAF\n4 5\n");
    EXPECT_EQ(Import_Force_Sets(&component, 0, 0, 0, 0), 0);
    Tool_Answers("V:1\n0 3\n");
    EXPECT_EQ(Import_Force_Sets(&component, 0, 0, 0, 0), 0);
    // A count far beyond what the file holds has to end in a plain 0 like the other broken files.
    Tool_Answers("V:1\n2000000000 3\n");
    EXPECT_EQ(Import_Force_Sets(&component, 0, 0, 0, 0), 0);
    // The one set is complete and the file ends after the first info text, so that text is kept
    // and the remaining ones read as null.
    Tool_Answers("V:1\n1 2\n1 2\n7 1.0\n\xAE" "a\xAF \xAE\xAF\n1 Info\n\xAEi1\xAF");
    EXPECT_EQ(Import_Force_Sets(&component, 0, 0, 0, 0), 1);
    EXPECT_STREQ(Get_Force_Info(0, 1), "i1");
    EXPECT_EQ(Get_Force_Info(0, 2), nullptr);
}

TEST_F(ForceImport, MultiCutImport)
{
    // A cut result has twelve values, and the second row is the negative of the first, so mixed-up
    // sets would show.
    std::string values1 = "1 2 3 4 5 6 7 8 9 10 11 12\n";
    std::string values2 = "-1 -2 -3 -4 -5 -6 -7 -8 -9 -10 -11 -12\n";
    // Two cut blocks come first, then the number of results for each cut, here 1 and 1, then the
    // results themselves in the same order.
    std::string result = "MULTICUT 2\n"
                         "\n0x3 1 \xAESchnitt 1\xAF 0 0\n0\n0 1 0\n 0.5\n"
                         "\n0x3 2 \xAESchnitt 2\xAF 0 0\n0\n0 1 0\n 1.5\n"
                         "RESULTS\n 1 1\n" +
                         values1 + "3 1.0 \xAE" "A\xAF \xAE\xAF\n" + values2 + "4 1.5 \xAE" "B\xAF \xAE" "b\xAF\n";
    Tool_Answers(result);
    const char* const extra[2] = {"x=0", "x=2.5"};
    ASSERT_EQ(Import_BeamCutMultiResults0(&component, 1, 0, 0, 0, 2, extra), 2);
    // The number of cuts and one extra text per cut are added after the four numbers.
    EXPECT_EQ(Read_File(exec + "/Kraftwahl.args"), exec + "/pos7.EX2\n1\n0\n0\n0\n2\nx=0\nx=2.5\n");
    EXPECT_EQ(Get_Force_Value_Count(), 12);
    float v[12];
    ASSERT_EQ(Get_Force_Values(1, v), 1);
    EXPECT_FLOAT_EQ(v[11], -12.0f);
    EXPECT_EQ(Get_Force_Id(1), 4);
    ASSERT_NE(Get_Cut_Definition(1), nullptr);
    EXPECT_STREQ(Get_Cut_Definition(1)->header.name, "Schnitt 2");
    EXPECT_EQ(Get_Cut_Result_Count(0), 1);
    EXPECT_EQ(Get_Cut_Definition(2), nullptr);

    /* a file for another number of cuts imports nothing */
    EXPECT_EQ(Import_BeamCutMultiResults0(&component, 1, 0, 0, 0, 3, nullptr), 0);
    EXPECT_EQ(Get_Force_Values(0, v), 0);
}

/* More than ten cuts, and an archive that cannot be unpacked, are refused
   before the tool is started. */
TEST_F(ForceImport, RefusedImportsStartNoTool)
{
    Tool_Answers(SINGLE_RESULT);
    // The refusal of eleven cuts is reported on standard output and not in a message box, so the
    // output has to be caught.
    testing::internal::CaptureStdout();
    EXPECT_EQ(Import_BeamCutMultiResults0(&component, 0, 0, 0, 0, 11, nullptr), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Import_BeamCutMultiResults0: n=11 ? to much :-(\n");
    component.packed = 1;
    // Names an archive that does not exist in the fresh folder, so unpacking must fail.
    snprintf(component.archive_path, sizeof component.archive_path, "%s/fehlt.7z", exec.c_str());
    EXPECT_EQ(Import_Force_Sets(&component, 0, 0, 0, 0), 0);
    // Checked in two ways: no start was recorded, and the tool left no file with its arguments.
    EXPECT_EQ(Count_Calls_Starting(kwvtest::Calls(), "KWVSpawnv("), 0);
    EXPECT_FALSE(File_Is_There(exec + "/Kraftwahl.args"));
    /* without TEMP nothing happens */
    component.packed = 0;
    kwvtest::Set_Env("TEMP", nullptr);
    EXPECT_EQ(Import_Force_Sets(&component, 0, 0, 0, 0), 0);
    EXPECT_EQ(Count_Calls_Starting(kwvtest::Calls(), "KWVSpawnv("), 0);
}

TEST_F(ForceImport, TheToolRunsOnceAtATime)
{
    // This tool keeps running until it is released, so the second start meets one that is still
    // busy.
    Make_Tool(exec, "Kraftwahl", Held_Until_Released(exec));
    const char* const argv[] = {"Kraftwahl", nullptr};
    ASSERT_EQ(KWVSpawnv(1, (exec + "/Kraftwahl").c_str(), argv), 0);
    // Here 0 means refused, whereas the 0 from KWVSpawnv above means started; the message box
    // confirms the refusal.
    EXPECT_EQ(Run_Force_Selection_Tool("x.EX2", 0, 0, 0, 0, 0, nullptr), 0);
    ASSERT_EQ(kwvtest::Messages().size(), 1u);
    EXPECT_EQ(kwvtest::Messages().back().lines.front(), "Das KWV-Werkzeug zur Auswahl von Schnittgr\x94\xE1" "en-");
}

}  // namespace
}  // namespace formkit_forceimport_test
