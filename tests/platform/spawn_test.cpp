#include <gtest/gtest.h>

#include "support/self_path.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/hostfs.h"
#include "platform/testhooks.h"
#include "platform/vodudiredu.h"

namespace platform_spawn_test {
namespace {

/* This test program doubles as the started child: with KWV_ARGDUMP set it
   writes its arguments (one per line) into that file and exits with
   KWV_ARGDUMP_STATUS; with KWV_CHILD_HOLD it first waits until that file
   exists (ten minutes at most), so that a test sees it running whatever the
   machine's speed; with KWV_CHILD_TERM_PARENT it writes its pid into that
   file and sends SIGTERM to the program that started it before it waits.
   It runs before GoogleTest sees the arguments. */
static int Child_Main()
{
    const char* hold = std::getenv("KWV_CHILD_HOLD");
    const char* dump = std::getenv("KWV_ARGDUMP");
    if (!hold && !dump)
        return 0;
    if (const char* pid_file = std::getenv("KWV_CHILD_TERM_PARENT")) {
        if (FILE* f = std::fopen(pid_file, "w")) {
            std::fprintf(f, "%d\n", (int)getpid());
            std::fclose(f);
        }
        kill(getppid(), SIGTERM);
    }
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
        unsetenv("KWV_CHILD_TERM_PARENT");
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

/* An ending signal while a started program is waited for (the print
   command) ends the run as at any wait for input, at once: the program is
   left to run on (a print job handed on is not lost) and is not waited
   for. The child sends the signal itself and then waits for a release
   that only comes after the wait has ended. */
static int TERMINATE_CALLS = 0;
static int Count_Terminate()
{
    ++TERMINATE_CALLS;
    return 3;
}

TEST_F(Spawn, EndingSignalStopsTheWaitAndLeavesTheProgramRunning)
{
    const std::string release = dump + ".release", pid_file = dump + ".pid";
    setenv("KWV_ARGDUMP", dump.c_str(), 1);
    setenv("KWV_CHILD_HOLD", release.c_str(), 1);
    setenv("KWV_CHILD_TERM_PARENT", pid_file.c_str(), 1);
    std::remove(dump.c_str());
    kwvtest::Reset();
    kwvtest::Set_Exit_Handler([](int code) { throw kwv::HostExit(code); });
    TERMINATE_CALLS = 0;
    KWVSetTerminateFct(Count_Terminate);
    /* a watchdog only: without the stop the wait would last the child's hold */
    std::thread watchdog([release] {
        for (int i = 0; i < 1200 && access(release.c_str(), F_OK) != 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        std::ofstream(release).close();
    });
    std::string self = Self_Path();
    const char* argv[] = {self.c_str(), nullptr};
    int code = -1;
    try {
        KWVSpawnv(0, self.c_str(), argv);
    } catch (const kwv::HostExit& e) {
        code = e.code;
    }
    const bool child_ran_on = access(dump.c_str(), F_OK) != 0;     /* it writes only after the release */
    std::ofstream(release).close();
    watchdog.join();
    EXPECT_EQ(code, 3);
    EXPECT_EQ(TERMINATE_CALLS, 1);
    EXPECT_TRUE(child_ran_on) << "the wait lasted until the started program ended";
    int pid = 0;
    FILE* f = std::fopen(pid_file.c_str(), "r");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(std::fscanf(f, "%d", &pid), 1);
    std::fclose(f);
    int status = 0;
    EXPECT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    kwvtest::Reset();
    std::remove(release.c_str());
    std::remove(pid_file.c_str());
}

}  // namespace
}  // namespace platform_spawn_test
