#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/testhooks.h"
#include "platform/vodudiredu.h"
#include "profiles/profile.h"
#include "profiles/profile_db.h"
#include "support/manager_stand_in.h"

namespace profiles_profile_manager_test {
namespace {

/* Whether the new profile manager is there is decided once per run, so
   every road is taken in a fresh process of its own. */
class ProfileManagerRun : public ::testing::Test {
protected:
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

static bool Exists(const std::string& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

static int Count_Calls(const char* prefix)
{
    int n = 0;
    for (const std::string& c : kwvtest::Calls())
        if (c.compare(0, std::string(prefix).size(), prefix) == 0)
            n++;
    return n;
}

/* The project's exec folder holds no manager: nothing is started and no
   wait box shown; one box says so and how a profile is chosen instead, and
   a file PROFIL that stands in TEMP is not taken for an answer. */
static int Run_Without_Manager()
{
    std::string temp = Temp_Folder("nomanager");
    kwvtest::Set_Env("TEMP", temp.c_str());
    FILE* planted = std::fopen((temp + "/PROFIL").c_str(), "w");
    if (planted == nullptr)
        return 11;
    std::fputs("HE300B\n", planted);
    std::fclose(planted);
    if (Profile_Manager_Available(nullptr) != 0)
        return 1;
    if (Run_Profile_Manager(1) != nullptr)
        return 2;
    if (Count_Calls("Save_Screen_Rectangle(") != 0 || Count_Calls("pxDrawPartialTransparentDIB(") != 0)
        return 3;
    const std::vector<kwvtest::MessageRecord>& msgs = kwvtest::Messages();
    if (msgs.size() != 1 || msgs[0].lines.size() != 2 ||
        msgs[0].lines[0] != "Es ist kein Profilmanager installiert." ||
        msgs[0].lines[1] != "Das Profil wird \x81" "ber seinen Namen gew\x84hlt.")
        return 4;
    if (FindKWVWindow("KWV - Profilmanager", 19) != 0)
        return 6;                               /* no child left */
    if (Read_All(temp + "/PROFIL") != "HE300B\n")
        return 7;                               /* not taken, not deleted */
    /* the old manager was asked with "TRANSFER" only */
    bool spawned = false;
    for (const std::string& c : kwvtest::Calls())
        if (c.find("KWVSpawnv(1,") == 0 && c.find("PROFILE") != std::string::npos)
            spawned = true;
    if (!spawned)
        return 8;
    /* mode 0 only starts the old manager and does not wait */
    size_t calls = kwvtest::Calls().size();
    if (Run_Profile_Manager(0) != nullptr || Count_Calls("Save_Screen_Rectangle(") != 0)
        return 9;
    if (kwvtest::Calls().size() <= calls || kwvtest::Calls()[calls].find("KWVSpawnv(1,") != 0)
        return 10;
    std::remove((temp + "/PROFIL").c_str());
    std::remove(temp.c_str());
    return 0;
}

TEST_F(ProfileManagerRun, WithoutTheNewManagerNothingIsChosen)
{
    EXPECT_EXIT(std::exit(Run_Without_Manager()), ::testing::ExitedWithCode(0), "");
}

static int Run_With_Manager()
{
    std::string exec = Temp_Folder("exec"), temp = Temp_Folder("temp");
    std::string manager = Make_Manager(exec, temp, false);
    if (manager.empty())
        return 1;
    kwvtest::Set_Env("EXEC", exec.c_str());
    kwvtest::Set_Env("TEMP", temp.c_str());
    if (Profile_Manager_Available(nullptr) != 1)
        return 2;

    /* with the new manager the defaults take the database's names */
    ProfileRecord l;
    if (Profile_Default_L120x10(&l) != 0 || l.type != PROFILE_ANGLE ||
        std::string(l.name) != "L 120 X 10" || l.new_manager != 1 || l.h < 119.9)
        return 3;
    ProfileRecord t;
    if (Profile_Default_Tube88_9x5(&t) != 0 || t.hot_formed != 1)
        return 4;
    ManagerProfile* m = Get_Manager_Profile("HE280A");      /* by its alias */
    if (m == nullptr || std::string(m->name) != "HE280A" || m->type_letter != 'D')
        return 5;
    const char* NAMES[] = { "HE280A", "IPE200", "L 150 X 100 X 10", "L 120 X 10", "L 100 X 10",
                            "\xAB IPE200", "R 88.9 x 5.0(w)", "\xAB HE300A" };
    for (const char* n : NAMES)
        if (Get_Manager_Profile(n) == nullptr)
            return 6;

    Set_Profile_Manager_Default("HE 280 A");
    Set_Profile_Manager_Filter("D");
    const char* chosen = Run_Profile_Manager(1);
    if (chosen == nullptr || std::string(chosen) != "IPE200")
        return 7;
    if (Exists(temp + "/PROFIL"))
        return 8;                               /* the result file is deleted */
    std::string argv = Read_All(temp + "/argv.txt");
    if (argv.find("TRANSFER\nDEFAULT=HE~280~A\nFILTER=D\n") == std::string::npos ||
        argv.find("Shapesel\n") == std::string::npos)
        return 9;
    if (Count_Calls("Restore_Screen_Rectangle(") != 1)
        return 10;

    /* a manager that is still open: the second call only says so */
    Make_Manager(exec, temp, true);
    const char* const args[] = { manager.c_str(), "TRANSFER", nullptr };
    KWVSpawnv(1, manager.c_str(), args);
    const char* second = Run_Profile_Manager(1);
    Release_Manager(temp);
    if (second != nullptr)
        return 11;
    const std::vector<kwvtest::MessageRecord>& msgs = kwvtest::Messages();
    if (msgs.empty() || msgs.back().lines.empty() ||
        msgs.back().lines[0] != "Der Profilmanager ist bereits aktiv.")
        return 12;
    return 0;
}

TEST_F(ProfileManagerRun, NewManagerIsStartedAndItsChoiceRead)
{
    EXPECT_EXIT(std::exit(Run_With_Manager()), ::testing::ExitedWithCode(0), "");
}

TEST(ProfileManager, DefaultAndFilterAreKept)
{
    /* setting and clearing only; the arguments they give are checked above */
    Set_Profile_Manager_Default("HE 280 A");
    Set_Profile_Manager_Default(nullptr);
    Set_Profile_Manager_Filter("D");
    Set_Profile_Manager_Filter(nullptr);
    SUCCEED();
}

/* What stands as PROFIL in TEMP when the manager ends is its answer only
   when it is a regular file of this user written after the request. A
   manager that answers nothing leaves what stood before; one that writes
   through a link named PROFIL writes no answer either. */
enum AnswerPlant { PLANT_NONE, PLANT_OLD_FILE, PLANT_OTHER_USERS_FILE, PLANT_LINK, PLANT_PIPE };

static int Run_Answer_Files()
{
    std::string exec = Temp_Folder("exec"), temp = Temp_Folder("temp");
    kwvtest::Set_Env("EXEC", exec.c_str());
    kwvtest::Set_Env("TEMP", temp.c_str());
    struct Case {
        AnswerPlant plant;
        bool manager_answers;
        const char* chosen;                      /* null: none */
    };
    const Case cases[] = {
        {PLANT_NONE, true, "IPE200"},
        {PLANT_OLD_FILE, true, "IPE200"},        /* the answer replaces the old file */
        {PLANT_NONE, false, nullptr},
        {PLANT_OLD_FILE, false, nullptr},
        {PLANT_OTHER_USERS_FILE, false, nullptr},
        {PLANT_LINK, true, nullptr},
        {PLANT_PIPE, false, nullptr},
    };
    const std::string answer = temp + "/PROFIL", elsewhere = temp + "/elsewhere";
    int row = 0;
    for (const Case& c : cases) {
        ++row;
        if (c.plant == PLANT_OTHER_USERS_FILE && ::geteuid() != 0)
            continue;                            /* only the administrator gives a file away */
        std::remove(answer.c_str());
        std::remove(elsewhere.c_str());
        if (c.manager_answers) {
            if (Make_Manager(exec, temp, false).empty())
                return 100 + row;
        } else {
            FILE* f = std::fopen((exec + "/Shapesel").c_str(), "w");
            if (f == nullptr)
                return 100 + row;
            std::fputs("#!/bin/sh\nexit 0\n", f);
            std::fclose(f);
            ::chmod((exec + "/Shapesel").c_str(), 0755);
        }
        if (c.plant == PLANT_OLD_FILE || c.plant == PLANT_OTHER_USERS_FILE) {
            FILE* f = std::fopen(answer.c_str(), "w");
            if (f == nullptr)
                return 100 + row;
            std::fputs("HE300B\n", f);
            std::fclose(f);
            /* written an hour before the request */
            struct timespec times[2];
            ::clock_gettime(CLOCK_REALTIME, &times[0]);
            times[0].tv_sec -= 3600;
            times[1] = times[0];
            if (c.plant == PLANT_OLD_FILE && ::utimensat(AT_FDCWD, answer.c_str(), times, 0) != 0)
                return 100 + row;
            if (c.plant == PLANT_OTHER_USERS_FILE && ::chown(answer.c_str(), 65534, 65534) != 0)
                return 100 + row;
        } else if (c.plant == PLANT_LINK) {
            if (::symlink(elsewhere.c_str(), answer.c_str()) != 0)
                return 100 + row;
        } else if (c.plant == PLANT_PIPE) {
            if (::mkfifo(answer.c_str(), 0600) != 0)
                return 100 + row;
        }
        if (Profile_Manager_Available(nullptr) != 1)
            return 200 + row;
        const char* chosen = Run_Profile_Manager(1);
        if ((chosen == nullptr) != (c.chosen == nullptr) || (chosen && std::string(chosen) != c.chosen))
            return row;
        /* an answer taken is deleted; anything else stays */
        if (Exists(answer) != (c.plant != PLANT_NONE && c.chosen == nullptr))
            return 10 + row;
    }
    std::filesystem::remove_all(exec);
    std::filesystem::remove_all(temp);
    return 0;
}

TEST_F(ProfileManagerRun, OnlyAFreshAnswerOfThisUserIsTaken)
{
    EXPECT_EXIT(std::exit(Run_Answer_Files()), ::testing::ExitedWithCode(0), "");
}

/* A SIGTERM, SIGINT or SIGHUP while the manager's window is open ends the
   page at once, as it ends the wait for the print command: the run leaves
   through its terminate function (exit code 7 here) and the manager, held
   open for two seconds, runs on. Where the wait ignores the signal, the run
   takes the manager's answer once it is released and goes on. */
static int Run_Ended_While_The_Manager_Is_Open(int sig)
{
    std::string exec = Temp_Folder("exec"), temp = Temp_Folder("temp");
    if (Make_Manager(exec, temp, true).empty())
        return 1;
    kwvtest::Set_Env("EXEC", exec.c_str());
    kwvtest::Set_Env("TEMP", temp.c_str());
    if (Profile_Manager_Available(nullptr) != 1)
        return 2;
    KWVSetTerminateFct([] { return 7; });
    std::thread([sig] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        ::kill(::getpid(), sig);
    }).detach();
    /* released by a process of its own: it outlives a run that ends */
    std::fflush(nullptr);
    if (::fork() == 0) {
        ::sleep(2);
        Release_Manager(temp);
        ::_exit(0);
    }
    Run_Profile_Manager(1);
    return 3;                                   /* the run went on after the signal */
}

TEST_F(ProfileManagerRun, AnEndingSignalEndsTheWaitForTheManager)
{
    for (int sig : {SIGTERM, SIGINT, SIGHUP})
        EXPECT_EXIT(std::exit(Run_Ended_While_The_Manager_Is_Open(sig)), ::testing::ExitedWithCode(7), "") << sig;
}

}  // namespace
}  // namespace profiles_profile_manager_test
