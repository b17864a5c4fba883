#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/hostfs.h"
#include "platform/testhooks.h"

#include <sys/stat.h>

namespace platform_file_faults_test {
namespace {

namespace fs = std::filesystem;

static std::string Make_Dir()
{
    const char* temp = getenv("TEMP");
    std::string dir = std::string(temp && temp[0] ? temp : "/tmp") + "/faults_XXXXXX";
    fs::create_directories(dir.substr(0, dir.rfind('/')));
    return mkdtemp(&dir[0]) ? dir : "";
}

/* Writes and renames that tests make fail stand for a full disk or a
   refused replacement; other paths and a reset are not affected. */
TEST(FileFaults, WritesAndRenamesFailOnlyWhereAsked)
{
    std::string d = Make_Dir();
    ASSERT_FALSE(d.empty());
    kwvtest::Reset();
    kwvtest::Fail_Writes_To("_01.INP");
    FILE* f = Host_Fopen((d + "/A_01.INP").c_str(), "w");
    ASSERT_NE(f, nullptr);
    fputs("data\n", f);
    bool written = fflush(f) == 0;
    written = !ferror(f) && written;
    written = fclose(f) == 0 && written;
    EXPECT_FALSE(written);
    EXPECT_FALSE(fs::exists(d + "/A_01.INP"));

    FILE* g = Host_Fopen((d + "/A_01.PRL").c_str(), "w");
    ASSERT_NE(g, nullptr);
    EXPECT_GT(fputs("list\n", g), -1);
    EXPECT_EQ(fclose(g), 0);

    kwvtest::Fail_Renames_To("_01.INP");
    EXPECT_NE(Host_Rename((d + "/A_01.PRL").c_str(), (d + "/A_01.INP").c_str()), 0);
    EXPECT_TRUE(fs::exists(d + "/A_01.PRL"));

    kwvtest::Reset();
    EXPECT_EQ(Host_Rename((d + "/A_01.PRL").c_str(), (d + "/A_01.INP").c_str()), 0);
    FILE* h = Host_Fopen((d + "/A_01.INP").c_str(), "a");
    ASSERT_NE(h, nullptr);
    fputs("more\n", h);
    EXPECT_EQ(fclose(h), 0);
    fs::remove_all(d);
}

/* A temporary file that replaces a user's file keeps the permissions a
   plainly created file would get; one of the run's own in TEMP, which
   other users may list, is the user's alone from its creation (0600, also
   under umask 022). */
TEST(TempFile, HasThePermissionsOfAPlainFileOrIsTheUsersAlone)
{
    std::string d = Make_Dir();
    ASSERT_FALSE(d.empty());
    const mode_t mask = umask(022);
    char target[512], replacing[512], own[512];
    ASSERT_EQ(Host_Begin_Replace((d + "/A_01.INP").c_str(), target, sizeof target, replacing, sizeof replacing), 0);
    ASSERT_EQ(Host_Make_Temp_File(d.c_str(), "KWV", own, sizeof own), 0);
    FILE* plain = fopen((d + "/plain").c_str(), "w");
    ASSERT_NE(plain, nullptr);
    fclose(plain);
    umask(mask);
    struct stat a, b, c;
    ASSERT_EQ(stat(replacing, &a), 0);
    ASSERT_EQ(stat(own, &c), 0);
    ASSERT_EQ(stat((d + "/plain").c_str(), &b), 0);
    EXPECT_EQ(a.st_mode & 0777, b.st_mode & 0777);
    EXPECT_EQ(c.st_mode & 0777, 0600u);
    fs::remove_all(d);
}

}  // namespace
}  // namespace platform_file_faults_test
