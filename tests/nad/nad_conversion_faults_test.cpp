/* The one-time conversion of the old annex file under faults: a folder of
   user annexes exists whole or not at all, and a start after a failed or
   killed conversion converts every annex. */
#include "nad/nad.h"
#include "nad/nad_files.h"
#include "nad_test_util.h"
#include "platform/hostfs.h"
#include "platform/testhooks.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>

namespace nad_nad_conversion_faults_test {
namespace {

using namespace nadtest;

namespace {

/* An entry of the old file: flag, name, the EN 1992 block at its defaults
   and an EN 1993 block of the older form with its own γM0. */
std::string Old_Entry(int flag, const std::string& name, double gamma_M0)
{
    static NadEc2Params ec2;
    Init_NAD_EC2_Params(&ec2);
    std::string ec2_text = Capture([](FILE* f) { Write_NAD_EC2_Params(f, &ec2); });
    char ec3[300];
    snprintf(ec3, sizeof ec3, " EC3 Parameter\n 1\n EC3-1 Parameter\n 5 %.6f 1.1 1.25 1 1 1.15 1 1\n 0.4 0.75 0 1 1 1\n"
                              " 600 550 350 250 150 600 550 350 250 150\n EC3-8 Parameter\n 5 1.25 1 1 1 1.1 1.1\n",
             gamma_M0);
    return "#NAD\n " + std::to_string(flag) + " \xAE" + name + "\xAF\n" + ec2_text + "\n" + ec3;
}

const std::string OLD_FILE = "Kopfzeile\n" + Old_Entry(7, "Eins", 1.05) + Old_Entry(8, "Zwei", 1.0)
                             + Old_Entry(9, "Drei", 1.1);

/* Every file below folder with its bytes, by path relative to it. */
std::map<std::string, std::string> Tree(const fs::path& folder)
{
    std::map<std::string, std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        files[fs::relative(e.path(), folder).string()] = e.is_directory() ? "<folder>" : Read(e.path());
    return files;
}

/* The conversion in a user folder at a start of the program; what it
   wrote on standard output. */
std::string Convert(const Folder& dram)
{
    Env("DRAM", dram.str().c_str());
    Reset_Current_NAD();
    testing::internal::CaptureStdout();
    Safeguard_Proper_Version();
    return testing::internal::GetCapturedStdout();
}

/* What a conversion without faults leaves: the old file and NADS with
   1.NAD ... 3.NAD. */
std::map<std::string, std::string> Clean_Conversion()
{
    Folder dram;
    Write(dram.path / "NADs-EC2.DEF", OLD_FILE);
    EXPECT_EQ(Convert(dram), "");
    return Tree(dram.path);
}

void Age(const fs::path& p, int seconds)
{
    fs::last_write_time(p, fs::file_time_type::clock::now() - std::chrono::seconds(seconds));
}

}

/* A write that fails after the k-th annex (a full disk) or a rename that
   is refused: nothing named NADS, no temporary folder, the old file as it
   was and the error on standard output; the next start converts all. */
TEST(NadConversionFaults, FailedConversionLeavesNothingAndIsDoneAgain)
{
    struct Fault {
        const char* name;
        const char* write_fault;
        const char* rename_fault;
        const char* report;
        const char* sync_fault = nullptr;   /* an annex's bytes not known to be on the disk */
    };
    const Fault FAULTS[] = {
        {"write fails at the first annex", "/1.NAD", nullptr, "Safeguard_Proper_Version: ERROR 4\n"},
        {"write fails after the first annex", "/2.NAD", nullptr, "Safeguard_Proper_Version: ERROR 4\n"},
        {"write fails after the second annex", "/3.NAD", nullptr, "Safeguard_Proper_Version: ERROR 4\n"},
        {"rename refused", nullptr, "NADS", "Safeguard_Proper_Version: ERROR 3\n"},
        {"the second annex cannot be synced", nullptr, nullptr, "Safeguard_Proper_Version: ERROR 4\n", "/2.NAD"},
    };
    Env("DATA", nullptr);
    const std::map<std::string, std::string> clean = Clean_Conversion();
    ASSERT_EQ(clean.size(), 5u);                        /* old file, NADS and three annexes */
    for (const Fault& c : FAULTS) {
        SCOPED_TRACE(c.name);
        Folder dram;
        Write(dram.path / "NADs-EC2.DEF", OLD_FILE);
        kwvtest::Fail_Writes_To(c.write_fault);
        kwvtest::Fail_Renames_To(c.rename_fault);
        kwvtest::Fail_Syncs_To(c.sync_fault);
        EXPECT_EQ(Convert(dram), c.report);
        kwvtest::Fail_Writes_To(nullptr);
        kwvtest::Fail_Renames_To(nullptr);
        kwvtest::Fail_Syncs_To(nullptr);
        EXPECT_EQ(Tree(dram.path), (std::map<std::string, std::string>{{"NADs-EC2.DEF", OLD_FILE}}));

        EXPECT_EQ(Convert(dram), "");
        EXPECT_EQ(Tree(dram.path), clean);
    }
}

/* The folders of user annexes on a file system that does not sync folders
   (EINVAL, ENOTSUP): the first start converts every annex and says
   nothing. A folder sync that fails on a disk (EIO) before the converted
   folder is named fails the conversion, which the next start does again. */
TEST(NadConversionFaults, AFolderSyncAnswersAsItsFileSystem)
{
    struct FolderSync {
        const char* fault;
        const char* report;
    };
    const FolderSync CASES[] = {
        {"EINVAL", ""},
        {"ENOTSUP", ""},
        {"EIO", "Safeguard_Proper_Version: ERROR 4\n"},
    };
    Env("DATA", nullptr);
    const std::map<std::string, std::string> clean = Clean_Conversion();
    for (const FolderSync& c : CASES) {
        SCOPED_TRACE(c.fault);
        Folder dram;
        Write(dram.path / "NADs-EC2.DEF", OLD_FILE);
        Env("KWV_SYNC_FAULT", (std::string(c.fault) + ":" + dram.str()).c_str());
        EXPECT_EQ(Convert(dram), c.report);
        Env("KWV_SYNC_FAULT", nullptr);
        if (c.report[0]) {
            EXPECT_EQ(Tree(dram.path), (std::map<std::string, std::string>{{"NADs-EC2.DEF", OLD_FILE}}));
            EXPECT_EQ(Convert(dram), "");
        }
        EXPECT_EQ(Tree(dram.path), clean);
    }
}

/* A run builds the annex list more than once (the annex of the input
   file, the selection sheet): each build tries the failed conversion again,
   and its error is said once in the run. */
TEST(NadConversionFaults, ErrorIsReportedOnceInARun)
{
    Env("DATA", nullptr);
    Folder dram;
    Write(dram.path / "NADs-EC2.DEF", OLD_FILE);
    Env("DRAM", dram.str().c_str());
    kwvtest::Fail_Writes_To("/2.NAD");
    testing::internal::CaptureStdout();
    Load_NAD_List();
    Set_NAD_By_Name("Deutschland");
    Load_NAD_List();
    const std::string said = testing::internal::GetCapturedStdout();
    kwvtest::Fail_Writes_To(nullptr);
    EXPECT_EQ(said, "Safeguard_Proper_Version: ERROR 4\n");
    EXPECT_FALSE(fs::exists(dram.path / "NADS"));

    /* the fault gone, the next build in the same run converts */
    testing::internal::CaptureStdout();
    Load_NAD_List();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_TRUE(fs::exists(dram.path / "NADS" / "3.NAD"));
}

/* An old file that opens but cannot be read (a folder of that name) is
   not an old file without annexes: the conversion fails and leaves no
   folder of user annexes. */
TEST(NadConversionFaults, UnreadableOldFileFailsTheConversion)
{
    Env("DATA", nullptr);
    Folder dram;
    fs::create_directory(dram.path / "NADs-EC2.DEF");
    EXPECT_EQ(Convert(dram), "Safeguard_Proper_Version: ERROR 4\n");
    EXPECT_EQ(Tree(dram.path), (std::map<std::string, std::string>{{"NADs-EC2.DEF", "<folder>"}}));
}

/* A conversion killed halfway leaves its temporary folder: once nobody
   has touched it for the stale time it is removed, and the next start
   converts all annexes. One younger than that belongs to a conversion
   still running and is left to it; whatever else lies there is not ours. */
TEST(NadConversionFaults, HalfWrittenTemporaryFolderIsNotTakenForTheConversion)
{
    Env("DATA", nullptr);
    std::map<std::string, std::string> expected = Clean_Conversion();
    for (bool stale : {true, false}) {
        SCOPED_TRACE(stale ? "left by a killed start" : "of a running start");
        Folder dram;
        Write(dram.path / "NADs-EC2.DEF", OLD_FILE);
        const fs::path left = dram.path / "NADS.~tmpK1lled";
        Write(left / "1.NAD", expected["NADS/1.NAD"]);
        Write(left / "2.NAD", expected["NADS/2.NAD"].substr(0, 40));
        Write(dram.path / "NADS.sicherung" / "1.NAD", "NAD/Version 1\n");
        if (stale) {
            Age(left / "1.NAD", HOST_STALE_TEMP_SECONDS + 60);
            Age(left / "2.NAD", HOST_STALE_TEMP_SECONDS + 60);
            Age(left, HOST_STALE_TEMP_SECONDS + 60);
        }
        EXPECT_EQ(Convert(dram), "");
        std::map<std::string, std::string> tree = Tree(dram.path);
        for (const auto& [name, bytes] : expected)
            EXPECT_EQ(tree[name], bytes) << name;
        EXPECT_EQ(fs::exists(left), !stale);
        EXPECT_TRUE(fs::exists(dram.path / "NADS.sicherung" / "1.NAD"));

        /* converted: a later start only clears what is stale by then */
        if (!stale) {
            Age(left / "1.NAD", HOST_STALE_TEMP_SECONDS + 60);
            Age(left / "2.NAD", HOST_STALE_TEMP_SECONDS + 60);
            Age(left, HOST_STALE_TEMP_SECONDS + 60);
            EXPECT_EQ(Convert(dram), "");
            EXPECT_FALSE(fs::exists(left));
            EXPECT_EQ(Read(dram.path / "NADS" / "3.NAD"), expected["NADS/3.NAD"]);
        }
    }
}

/* Without the old file there is nothing to convert: the empty folder says
   so, as before. */
TEST(NadConversionFaults, WithoutTheOldFileTheFolderIsCreatedEmpty)
{
    Env("DATA", nullptr);
    Folder dram;
    EXPECT_EQ(Convert(dram), "");
    EXPECT_EQ(Tree(dram.path), (std::map<std::string, std::string>{{"NADS", "<folder>"}}));
}

}  // namespace
}  // namespace nad_nad_conversion_faults_test
