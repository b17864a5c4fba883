#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "../platform/other_user.h"
#include "forms/compforms.h"
#include "kwvlib/kwvfile.h"
#include "kwvlib/kwvmem.h"
#include "kwvlib/numbound.h"
#include "platform/testhooks.h"
#include "stahl_ec3/inputfile.h"
#include "stahl_ec3/mainloop.h"
#include "stahl_ec3/stahl_ec3.h"

namespace stahl_ec3_saved_numbers_test {
namespace {

/* A saved input file is one the program can read again: a job holding a
   number the readers refuse is not saved, and the old file stays. */

namespace fs = std::filesystem;

namespace {

const int WELD = 19;

std::string Read(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

/* The values a user might get into a number field, and whether a file may
   hold them: the readers take finite values up to FILE_NUMBER_MAX. */
struct Value {
    const char* name;
    double value;
    bool saved;
};

const Value VALUES[] = {
    {"nan", NAN, false},
    {"inf", INFINITY, false},
    {"-inf", -INFINITY, false},
    {"1e999", std::strtod("1e999", nullptr), false},
    {"1e308", 1e308, false},
    {"just above the bound", 1.0000000001e15, false},
    {"the bound", 1e15, true},
    {"minus the bound", -1e15, true},
    {"an ordinary thickness", 12.5, true},
};

/* Where the value goes: a field of the component block (written by the
   component), a load value, the print scale. */
struct Field {
    const char* name;
    std::function<double*(JobRecord*)> at;
};

const Field FIELDS[] = {
    {"filler plate thickness of the weld", [](JobRecord* j) { return &j->weld.t_p; }},
    {"plate 1 thickness of the weld", [](JobRecord* j) { return &j->weld.plate1.t; }},
    {"design force of the load combination", [](JobRecord* j) { return &j->loads[0].values[1]; }},
    {"print scale", [](JobRecord* j) { return &j->print.scale; }},
};

/* The weld's default job with one load combination. */
void Weld_Job(JobRecord* job)
{
    memset(job, 0, sizeof *job);
    Init_Job(job, WELD);
    Set_Job_Defaults(job, WELD);
    job->n_loads = 1;
    job->loads = (LoadRecord*)Calloc_Tracked(__FILE__, __LINE__, "null", 1, sizeof(LoadRecord));
    snprintf(job->loads[0].name, sizeof job->loads[0].name, "LK1");
    job->loads[0].values[0] = 50000.0;
}

void Free_Job_Heap(JobRecord* job)
{
    if (job->loads)
        Free_Tracked(__FILE__, __LINE__, "null", job->loads);
    job->loads = nullptr;
    job->n_loads = 0;
    if (job->print.remarks)
        Free_Tracked(__FILE__, __LINE__, "null", job->print.remarks);
    job->print.remarks = nullptr;
}

}

/* The writer refuses a job it could not read again; what it writes reads
   back to the value written. */
TEST(SavedNumbers, WriterRefusesWhatTheReadersRefuse)
{
    static JobRecord job, back;
    for (const Field& f : FIELDS) {
        for (const Value& v : VALUES) {
            SCOPED_TRACE(std::string(f.name) + " = " + v.name);
            Weld_Job(&job);
            *f.at(&job) = v.value;
            FILE* fp = tmpfile();
            ASSERT_NE(fp, nullptr);
            EXPECT_EQ(Write_Input_File(fp, &job, WELD), v.saved ? 0 : 1);
            if (v.saved) {
                rewind(fp);
                memset(&back, 0, sizeof back);
                ASSERT_EQ(Read_Input_File(fp, &back, WELD), 0);
                EXPECT_EQ(*f.at(&back), v.value);
                Free_Job_Heap(&back);
            }
            fclose(fp);
            Free_Job_Heap(&job);
        }
    }
}

/* Saving on the page: such a value fails the save with the write-error
   box, the old file stays as it was and still reads; a good value is
   saved and reads back. */
class SaveOnThePage : public ::testing::Test {
protected:
    std::string dir;
    fs::path old;
    void SetUp() override
    {
        kwvtest::Reset();
        const char* temp = getenv("TEMP");
        std::string base = temp && temp[0] ? temp : "/tmp";
        fs::create_directories(base);
        dir = base + "/savednum_XXXXXX";
        ASSERT_NE(mkdtemp(&dir[0]), nullptr);
        old = fs::current_path();
        fs::current_path(dir);
        Set_File_Prefix("A");
        snprintf(INPUT_SUFFIX, sizeof INPUT_SUFFIX, "_01.INP");
        snprintf(PRINT_SUFFIX, sizeof PRINT_SUFFIX, "_01.PRL");     /* the save's mark is named after it */
        CURRENT_COMPONENT = WELD;
        RESULT_CODE = 0;
    }
    void TearDown() override
    {
        Free_Job_Heap(&JOB);
        Init_Job(&JOB, WELD);
        CURRENT_COMPONENT = 0;
        RESULT_CODE = 0;
        Set_File_Prefix("");
        fs::current_path(old);
        fs::remove_all(dir);
        kwvtest::Reset();
    }
    int Write_Error_Boxes()
    {
        int n = 0;
        for (const kwvtest::MessageRecord& m : kwvtest::Messages())
            for (const std::string& l : m.lines)
                if (l == "Schreibfehler !!!")
                    n++;
        return n;
    }
};

TEST_F(SaveOnThePage, ValueTheReadersRefuseFailsTheSaveAndKeepsTheOldFile)
{
    static JobRecord back;
    /* the old file: the weld's default job, saved */
    Weld_Job(&JOB);
    Component_Record_To_Form(&JOB, WELD);
    ASSERT_EQ(Save_Job(0), 0);
    ASSERT_FALSE(Read("A_01.INP").empty());

    for (const Value& v : VALUES) {
        SCOPED_TRACE(v.name);
        kwvtest::Reset();
        Free_Job_Heap(&JOB);
        Weld_Job(&JOB);
        JOB.weld.t_p = v.value;
        Component_Record_To_Form(&JOB, WELD);       /* the form shows the job */
        const std::string before = Read("A_01.INP");
        EXPECT_EQ(Save_Job(1), v.saved ? 0 : 1);
        EXPECT_EQ(Write_Error_Boxes(), v.saved ? 0 : 1);

        FILE* fp = fopen("A_01.INP", "r");
        ASSERT_NE(fp, nullptr);
        memset(&back, 0, sizeof back);
        EXPECT_EQ(Read_Input_File(fp, &back, WELD), 0);
        fclose(fp);
        if (v.saved) {
            EXPECT_EQ(back.weld.t_p, v.value);
        } else {
            EXPECT_EQ(Read("A_01.INP"), before);
        }
        Free_Job_Heap(&back);
        /* no temporary file; the mark of the first save says that the
           print list is not yet the one of the saved file */
        for (const auto& e : fs::directory_iterator("."))
            EXPECT_TRUE(e.path().filename() == "A_01.INP" || e.path().filename() == "A_01.PRL.offen")
                << e.path();
    }
}

/* An input file that is another user's link (to another project's input
   of the user's) is not saved through: one line names the link and its
   owner, the box says that the save failed in the line's words, and that
   project's input stays as it was, and so does the link. */
TEST_F(SaveOnThePage, AnotherUsersLinkAtTheInputIsNotSavedThrough)
{
    Other_User_Guard guard;
    const std::string elsewhere = dir + ".projekt";
    fs::create_directories(elsewhere);
    std::ofstream(elsewhere + "/B_01.INP") << " -1\n";
    fs::create_symlink(elsewhere + "/B_01.INP", "A_01.INP");
    ASSERT_TRUE(Make_Others("A_01.INP"));
    Weld_Job(&JOB);
    Component_Record_To_Form(&JOB, WELD);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Save_Job(1), 1);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Write_Error_Boxes(), 1);
    EXPECT_EQ(said, "Eingabedatei A_01.INP nicht geschrieben: die Verkn\x81pfung A_01.INP geh\x94rt dem Benutzer " +
                        Owner_Name("A_01.INP") + ", sie wird nicht verfolgt\n");
    ASSERT_EQ(kwvtest::Messages().size(), 1u);
    const std::vector<std::string> box = {"Schreibfehler !!!", "Eingabedatei A_01.INP nicht geschrieben:",
                                          "die Verkn\x81pfung A_01.INP geh\x94rt dem Benutzer " + Owner_Name("A_01.INP") +
                                              ", sie wird nicht verfolgt"};
    EXPECT_EQ(kwvtest::Messages()[0].lines, box);
    EXPECT_EQ(Read(elsewhere + "/B_01.INP"), " -1\n");
    EXPECT_TRUE(fs::is_symlink("A_01.INP"));
    fs::remove_all(elsewhere);
}

}  // namespace
}  // namespace stahl_ec3_saved_numbers_test
