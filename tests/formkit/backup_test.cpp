#include "formkit/backup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

#include "formkit/tool_folder.h"
#include "platform/hostfs.h"
#include "platform/testhooks.h"
#include "platform/vodudiredu.h"

namespace formkit_backup_test {
namespace {

namespace {

/* The program's data: one text. */
std::string DATA = "Position 7\n";
std::string READ_BACK;

int Write_Data(FILE* f) { return fputs(DATA.c_str(), f) < 0 ? 1 : 0; }

int Read_Data(FILE* f)
{
    READ_BACK.clear();
    int c;
    while ((c = fgetc(f)) != EOF)
        READ_BACK += (char)c;
    return READ_BACK.compare(0, 8, "Position") == 0 ? 0 : 1;
}

/* A death test in a fresh process (the "threadsafe" style starts the test
   program again, by its absolute path: tests/support/test_environment.cpp). */
class FreshProcessScope {
public:
    FreshProcessScope() : style_(GTEST_FLAG_GET(death_test_style))
    {
        GTEST_FLAG_SET(death_test_style, "threadsafe");
    }
    ~FreshProcessScope() { GTEST_FLAG_SET(death_test_style, style_); }

private:
    std::string style_;
};

class Backups : public ::testing::Test {
protected:
    std::string folder;
    void SetUp() override
    {
        kwvtest::Reset();
        folder = Fresh_Folder("backup") + "/";
        DATA = "Position 7\n";
        READ_BACK.clear();
        ASSERT_EQ(Setup_Temp_Backup_In(Read_Data, Write_Data, folder.c_str(), "POS1", "POS1_01.INP", "POS1_01.PRL"), 0);
    }
    void TearDown() override { kwvtest::Reset(); }
    std::string Bak() { return folder + "POS1.bak"; }
};

}

TEST_F(Backups, ComparesFilesByteForByte)
{
    Write_File(folder + "a", "");
    Write_File(folder + "b", "");
    EXPECT_EQ(Files_Differ((folder + "a").c_str(), (folder + "b").c_str()), 0);
    Write_File(folder + "c", "abc");
    Write_File(folder + "d", "abcd");
    EXPECT_EQ(Files_Differ((folder + "c").c_str(), (folder + "d").c_str()), 1);
    EXPECT_EQ(Files_Differ((folder + "d").c_str(), (folder + "c").c_str()), 1);
    EXPECT_EQ(Files_Differ_2((folder + "c").c_str(), (folder + "c").c_str()), 0);
    EXPECT_EQ(Files_Differ((folder + "c").c_str(), (folder + "fehlt").c_str()), 1);
    ASSERT_EQ(Copy_File((folder + "e").c_str(), (folder + "d").c_str()), 0);
    EXPECT_EQ(Read_File(folder + "e"), "abcd");
    EXPECT_EQ(Copy_File((folder + "f").c_str(), (folder + "fehlt").c_str()), 1);
}

TEST_F(Backups, WritesAndComparesTheCurrentData)
{
    EXPECT_EQ(Temp_Backup_Exists(), 0);
    ASSERT_EQ(Write_Temp_Backup(), 0);
    EXPECT_EQ(Read_File(Bak()), "Position 7\n");
    EXPECT_EQ(Temp_Backup_Exists(), 1);
    EXPECT_EQ(Backup_Differs(), 0);
    DATA = "Position 8\n";
    EXPECT_EQ(Backup_Differs(), 1);
    EXPECT_EQ(Regular_Differs(), 1);                        /* no regular file yet */
    Write_File(folder + "POS1_01.INP", "Position 8\n");
    EXPECT_EQ(Regular_Differs(), 0);
    /* the calculation backup needs its result file */
    ASSERT_EQ(Write_Calc_Backup(), 0);
    EXPECT_EQ(Calc_Backup_Differs(), 1);
    Write_File(folder + "POS1_01.PRL", "x");
    EXPECT_EQ(Calc_Backup_Differs(), 0);
    EXPECT_EQ(Read_Temp_Backup_With([](FILE* f, const char*) { fclose(f); return 5; }), 5);
    Remove_All_Backups();
    EXPECT_FALSE(File_Is_There(Bak()));
    EXPECT_FALSE(File_Is_There(folder + "POS1.clcbak"));
    EXPECT_FALSE(File_Is_There(folder + "POS1.cmp"));
    EXPECT_EQ(Read_Temp_Backup_With([](FILE* f, const char*) { fclose(f); return 0; }), 1);
}

/* A writer that fails leaves the file it was to replace as it was. */
TEST_F(Backups, AFailedWriteKeepsTheOldBackup)
{
    ASSERT_EQ(Write_Temp_Backup(), 0);
    Setup_Temp_Backup(Read_Data, [](FILE*) { return 3; }, folder.c_str(), "POS1", nullptr, nullptr);
    EXPECT_EQ(Write_Temp_Backup(), 3);
    EXPECT_EQ(Read_File(Bak()), "Position 7\n");
}

/* Run in a child process: the old backup, then 8 KiB from a writer that
   does not look at its own writes, under a file-size limit of 100 bytes.
   Only the stream's error flag tells that the write stopped part way. */
static void _Partial_Write_Child(const std::string& bak)
{
    if (Write_Temp_Backup() != 0) {
        fputs("old backup not written\n", stderr);
        _exit(2);
    }
    const std::string folder = bak.substr(0, bak.size() - std::string("POS1.bak").size());
    Setup_Temp_Backup(Read_Data, [](FILE* f) {
        static const std::string BIG(8192, 'x');
        fputs(BIG.c_str(), f);               /* result not looked at */
        return 0;
    }, folder.c_str(), "POS1", nullptr, nullptr);
    signal(SIGXFSZ, SIG_IGN);
    struct rlimit old_limit;
    getrlimit(RLIMIT_FSIZE, &old_limit);
    struct rlimit limit = old_limit;
    limit.rlim_cur = 100;
    setrlimit(RLIMIT_FSIZE, &limit);
    const int result = Write_Temp_Backup();
    setrlimit(RLIMIT_FSIZE, &old_limit);
    if (result == 0) {
        fputs("partial write reported as done\n", stderr);
        _exit(3);
    }
    if (Read_File(bak) != "Position 7\n") {
        fprintf(stderr, "old backup replaced by %zu bytes\n", Read_File(bak).size());
        _exit(4);
    }
    for (const auto& e : std::filesystem::directory_iterator(folder))
        if (e.path().filename().string().find(HOST_TEMP_MARK) != std::string::npos) {
            fputs("temporary file left\n", stderr);
            _exit(5);
        }
    _exit(0);
}

TEST_F(Backups, APartialWriteUnderAFileSizeLimitKeepsTheOldBackup)
{
    /* a fresh process: a backup switched off earlier in this run must not count */
    FreshProcessScope fresh;
    EXPECT_EXIT(_Partial_Write_Child(Bak()), ::testing::ExitedWithCode(0), "");
}

TEST_F(Backups, RecoveryAnsweredYesLoadsTheBackup)
{
    Write_File(Bak(), "Position 9\n");                      /* left by an irregular end */
    kwvtest::Push_Script("answer yes\n");
    EXPECT_EQ(Offer_Backup_Recovery(), 0);
    EXPECT_EQ(READ_BACK, "Position 9\n");
    ASSERT_EQ(kwvtest::Messages().size(), 1u);
    EXPECT_EQ(kwvtest::Messages()[0].kind, 1);
    EXPECT_EQ(kwvtest::Messages()[0].lines.size(), 6u);
    EXPECT_EQ(kwvtest::Messages()[0].lines[0], "Es existiert noch eine tempor\x84re Sicherung, die w\x84hrend");
    EXPECT_EQ(kwvtest::Messages()[0].lines[2], "Dies l\x84\xE1t auf einen irregul\x84ren Abbruch schlie\xE1" "en.");
    EXPECT_FALSE(File_Is_There(Bak()));
}

TEST_F(Backups, RecoveryDeclinedRemovesTheBackups)
{
    Write_File(Bak(), "Position 9\n");
    Write_File(folder + "POS1.clcbak", "y");
    kwvtest::Push_Script("answer no\n");
    EXPECT_EQ(Offer_Backup_Recovery(), 0);
    EXPECT_EQ(READ_BACK, "");
    EXPECT_FALSE(File_Is_There(Bak()));
    EXPECT_FALSE(File_Is_There(folder + "POS1.clcbak"));
}

/* A backup equal to the current data is not offered. */
TEST_F(Backups, AnUnchangedBackupIsNotOffered)
{
    ASSERT_EQ(Write_Temp_Backup(), 0);
    EXPECT_EQ(Offer_Backup_Recovery(), 0);
    EXPECT_TRUE(kwvtest::Messages().empty());
    EXPECT_FALSE(File_Is_There(Bak()));
    EXPECT_EQ(Offer_Backup_Recovery(), 0);                  /* no backup: nothing */
}

/* Off for the rest of the run: equal files count as different, the
   recovery still asks, cannot read and removes nothing. The switch does not
   come back, so this runs in a fresh process of its own and the other
   tests find the backups on in any order. */
TEST_F(Backups, SwitchedOffForTheRestOfTheRun)
{
    auto switched_off = [this]() {
        Write_File(folder + "a", "x");
        Write_File(Bak(), "Position 9\n");
        Disable_Temp_Backup();
        EXPECT_EQ(Files_Differ((folder + "a").c_str(), (folder + "a").c_str()), 1);
        EXPECT_EQ(Write_Temp_Backup(), 1);
        EXPECT_EQ(Open_Temp_Backup(), nullptr);
        kwvtest::Push_Script("answer yes\n");
        EXPECT_EQ(Offer_Backup_Recovery(), 1);
        ASSERT_EQ(kwvtest::Messages().size(), 2u);
        EXPECT_EQ(kwvtest::Messages()[1].lines,
                  std::vector<std::string>{"FEHLER: Datensatz der tempor\x84ren Sicherung nicht lesbar!"});
        EXPECT_TRUE(File_Is_There(Bak()));
        EXPECT_EQ(Remove_All_Backups(), 0);
        EXPECT_TRUE(File_Is_There(Bak()));
    };
    FreshProcessScope fresh;
    /* the child's failures are printed on its standard output */
    EXPECT_EXIT(
        {
            switched_off();
            _exit(::testing::Test::HasFailure() ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(BackupPaths, TooLongPathsFail)
{
    std::string folder(300, 'f');
    EXPECT_EQ(Setup_Temp_Backup(Read_Data, Write_Data, folder.c_str(), "POS1", nullptr, nullptr), 1);
    EXPECT_EQ(Temp_Backup_Exists(), 0);
    EXPECT_EQ(Write_Temp_Backup(), 1);
}

}  // namespace
}  // namespace formkit_backup_test
