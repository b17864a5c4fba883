#include <gtest/gtest.h>

#include "support/self_path.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/hostfs.h"
#include "platform/vodudiredu.h"

/* This test program doubles as the started child: with KWV_ARGDUMP set it
   writes its arguments (one per line) into that file and exits with
   KWV_ARGDUMP_STATUS; with KWV_CHILD_HOLD it first waits until that file
   exists (ten minutes at most), so that a test sees it running whatever the
   machine's speed. It runs before GoogleTest sees the arguments. */
static int Child_Main()
{
    const char* hold = std::getenv("KWV_CHILD_HOLD");
    const char* dump = std::getenv("KWV_ARGDUMP");
    if (!hold && !dump)
        return 0;
    for (int i = 0; hold && i < 6000 && access(hold, F_OK) != 0; i++)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    if (dump) {
        std::ifstream cmd("/proc/self/cmdline", std::ios::binary);
        std::string all((std::istreambuf_iterator<char>(cmd)), std::istreambuf_iterator<char>());
        FILE* f = std::fopen(dump, "w");
        size_t start = 0;
        while (f && start < all.size()) {
            size_t end = all.find('\0', start);
            std::fprintf(f, "%s\n", all.substr(start, end - start).c_str());
            start = end + 1;
        }
        if (f)
            std::fclose(f);
    }
    const char* status = std::getenv("KWV_ARGDUMP_STATUS");
    _exit(status ? std::atoi(status) : 0);
}
static const int CHILD_MAIN_RUN = Child_Main();

static std::vector<std::string> Read_Lines(const std::string& path)
{
    std::vector<std::string> lines;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line))
        lines.push_back(line);
    return lines;
}

class Spawn : public ::testing::Test {
protected:
    std::string dump;
    void SetUp() override
    {
        (void)CHILD_MAIN_RUN;
        char name[4096];
        const char* t = std::getenv("TEMP");
        std::snprintf(name, sizeof name, "%s/argdumpXXXXXX", (t && *t) ? t : "/tmp");
        int fd = mkstemp(name);
        ASSERT_GE(fd, 0);
        close(fd);
        dump = name;
    }
    void TearDown() override
    {
        unsetenv("KWV_ARGDUMP");
        unsetenv("KWV_ARGDUMP_STATUS");
        unsetenv("KWV_CHILD_HOLD");
        std::remove(dump.c_str());
    }
};

TEST_F(Spawn, ArgumentsArriveWholeWithoutShell)
{
    setenv("KWV_ARGDUMP", dump.c_str(), 1);
    setenv("KWV_ARGDUMP_STATUS", "7", 1);
    std::string self = Self_Path();
    const char* argv[] = {self.c_str(), "Deutschland; rm x", "DEFAULT=HE~280~A", "$HOME", "a b", nullptr};
    EXPECT_EQ(KWVSpawnv(0, self.c_str(), argv), 7);
    EXPECT_EQ(Read_Lines(dump), (std::vector<std::string>{self, "Deutschland; rm x",
                                                          "DEFAULT=HE~280~A", "$HOME", "a b"}));
}

TEST_F(Spawn, ExeSuffixAndMissingProgram)
{
    setenv("KWV_ARGDUMP", dump.c_str(), 1);
    std::string self = Self_Path();
    std::string win = self + ".exe";
    const char* argv[] = {win.c_str(), nullptr};
    EXPECT_EQ(KWVSpawnv(0, win.c_str(), argv), 0);
    const char* none[] = {"/nonexistent/prog", nullptr};
    EXPECT_EQ(KWVSpawnv(0, "/nonexistent/prog", none), -1);
    EXPECT_EQ(KWVSpawnv(1, "C:\\prog.exe", none), -1);
}

TEST_F(Spawn, WindowSeenWhileStartedProgramRuns)
{
    const std::string release = dump + ".release";
    setenv("KWV_CHILD_HOLD", release.c_str(), 1);
    std::string self = Self_Path();
    const char* argv[] = {self.c_str(), nullptr};
    EXPECT_EQ(FindKWVWindow("KWV - Profilmanager 2.0", 23), 0);
    EXPECT_EQ(KWVSpawnv(1, self.c_str(), argv), 0);
    EXPECT_NE(FindKWVWindow("KWV - Profilmanager 2.0", 23), 0);
    std::ofstream(release).close();
    int polls = 0;
    while (FindKWVWindow("KWV - Profilmanager 2.0", 23) && polls < 3000) {     /* a minute at most */
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ++polls;
    }
    EXPECT_EQ(FindKWVWindow("KWV - Profilmanager 2.0", 23), 0);
    std::remove(release.c_str());
}

TEST_F(Spawn, OutputRedirectedToFile)
{
    std::string self = Self_Path();
    const char* argv[] = {self.c_str(), "--gtest_list_tests", "--gtest_filter=Spawn.OutputRedirectedToFile", nullptr};
    EXPECT_EQ(Host_Spawn_Wait(self.c_str(), argv, dump.c_str()), 0);
    auto lines = Read_Lines(dump);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], "Spawn.");
}
