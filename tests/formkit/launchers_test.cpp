#include "formkit/launchers.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>

#include "formkit/tool_folder.h"
#include "platform/testhooks.h"
#include "platform/vodudiredu.h"

namespace formkit_launchers_test {
namespace {

namespace {

class Launchers : public ::testing::Test {
protected:
    std::string exec, temp;
    void SetUp() override
    {
        kwvtest::Reset();
        exec = Fresh_Folder("exec");
        temp = Fresh_Folder("temp");
        kwvtest::Set_Env("EXEC", exec.c_str());
        kwvtest::Set_Env("TEMP", temp.c_str());
        ASSERT_EQ(Init_Grafik_Mode(), 0);
    }
    void TearDown() override
    {
        Wait_For_Tools(exec);
        kwvtest::Reset();
    }
    const kwvtest::MessageRecord& Last_Box() { return kwvtest::Messages().back(); }
};

}

TEST_F(Launchers, WithoutExecTheInstallationErrorBox)
{
    kwvtest::Set_Env("EXEC", nullptr);
    EXPECT_EQ(Run_Component_Selection_Tool(3), nullptr);
    ASSERT_EQ(kwvtest::Messages().size(), 1u);
    EXPECT_EQ(Last_Box().title, "Installationsfehler");
    EXPECT_EQ(Last_Box().lines, (std::vector<std::string>{"Das EXEC-Verzeichnis", "ist nicht ermittelbar!"}));
    EXPECT_EQ(Run_Plan_Editing_Tool("a", "b"), 0);
    Show_Picture_Viewer("bild.jpg");
    EXPECT_EQ(kwvtest::Messages().size(), 3u);
    EXPECT_EQ(Count_Calls_Starting(kwvtest::Calls(), "KWVSpawnv("), 0);
}

/* On this platform none of the host's tools is installed. */
TEST_F(Launchers, MissingToolsStartNothing)
{
    Show_Picture_Viewer("bild.jpg");
    ASSERT_EQ(kwvtest::Messages().size(), 1u);
    EXPECT_EQ(Last_Box().title, "Installationsproblem");
    EXPECT_EQ(Last_Box().lines,
              (std::vector<std::string>{"Das KWV-Werkzeug", "- LICHTBILD -", "ist nicht installiert!"}));
    EXPECT_EQ(Run_Component_Selection_Tool(3), nullptr);
    EXPECT_EQ(Run_Plan_Editing_Tool_1("plan"), 0);
    EXPECT_EQ(Count_Calls_Starting(kwvtest::Calls(), "Save_Screen_Rectangle("), 0);   /* no wait box */
}

/* The tool's result: the texts cut to their fields, no archive path for
   an unpacked component, and the file removed after reading. */
TEST_F(Launchers, ComponentSelectionReadsTheResultFile)
{
    std::string name45(45, 'N');
    Make_Tool(exec, "Teilwahl",
              "sleep 0.2\nprintf '4 5\\n\\256" + name45 + "\\257 \\256Zwei\\257\\n\\256Drei\\257\\n"
              "\\256/daten/pos7\\257\\n\\256Vier\\257 \\256F\\374nf\\257\\n0\\n\\256/nicht/da.7z\\257\\n'"
              " > '" + temp + "/Teilwahl.tmp'");
    const ComponentSelection* c = Run_Component_Selection_Tool(3);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->value1, 4);
    EXPECT_EQ(c->value2, 5);
    EXPECT_EQ(std::string(c->name1), std::string(39, 'N'));
    EXPECT_STREQ(c->name2, "Zwei");
    EXPECT_STREQ(c->name3, "Drei");
    EXPECT_STREQ(c->export_path, "/daten/pos7");
    EXPECT_STREQ(c->name4, "Vier");
    EXPECT_STREQ(c->name5, "F\xFCnf");
    EXPECT_EQ(c->packed, 0);
    EXPECT_STREQ(c->archive_path, "");                     /* not read when not packed */
    EXPECT_FALSE(File_Is_There(temp + "/Teilwahl.tmp"));
    EXPECT_EQ(Read_File(exec + "/Teilwahl.args"), "3\n");
    /* the wait box came and went, and left the screen as it was */
    EXPECT_EQ(Count_Calls_Starting(kwvtest::Calls(), "Save_Screen_Rectangle("), 1);
    EXPECT_EQ(Count_Calls_Starting(kwvtest::Calls(), "Restore_Screen_Rectangle("), 1);
    EXPECT_GE(Count_Calls_Starting(kwvtest::Calls(), "pxText(530,502,Bitte w\x84hlen Sie ein Bauteil aus)"), 1);

    /* a packed component names its archive */
    Make_Tool(exec, "Teilwahl",
              "printf '1 1 \\256A\\257 \\256\\257 \\256\\257 \\256\\257 \\256\\257 \\256\\257 1 \\256/arch/a.7z\\257'"
              " > '" + temp + "/Teilwahl.tmp'");
    c = Run_Component_Selection_Tool(3);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->packed, 1);
    EXPECT_STREQ(c->archive_path, "/arch/a.7z");
}

/* What stands as Teilwahl.tmp is the tool's answer only when this user's
   tool wrote it after the request: a file from before and a link are not
   read (and stay), the tool's own answer through nothing but its name is. */
TEST_F(Launchers, ComponentSelectionTakesOnlyAFreshAnswer)
{
    const std::string answer = temp + "/Teilwahl.tmp", elsewhere = temp + "/elsewhere";
    const std::string writes = "printf '4 5\\n' > '" + answer + "'";
    struct Case {
        const char* what;
        const char* plant;                       /* "old", "link" or none */
        bool tool_answers, taken;
    };
    const Case cases[] = {
        {"fresh answer", "", true, true},
        {"fresh answer over an old file", "old", true, true},
        {"old file, no answer", "old", false, false},
        {"answer written through a link", "link", true, false},
    };
    for (const Case& c : cases) {
        std::remove(answer.c_str());
        std::remove(elsewhere.c_str());
        if (std::string(c.plant) == "old") {
            std::ofstream(answer) << "1 1\n";
            struct timespec times[2];
            ::clock_gettime(CLOCK_REALTIME, &times[0]);
            times[0].tv_sec -= 3600;             /* an hour before the request */
            times[1] = times[0];
            ASSERT_EQ(::utimensat(AT_FDCWD, answer.c_str(), times, 0), 0);
        } else if (std::string(c.plant) == "link") {
            ASSERT_EQ(::symlink(elsewhere.c_str(), answer.c_str()), 0);
        }
        Make_Tool(exec, "Teilwahl", c.tool_answers ? writes : "");
        const ComponentSelection* got = Run_Component_Selection_Tool(3);
        EXPECT_EQ(got != nullptr, c.taken) << c.what;
        if (got != nullptr) {
            EXPECT_EQ(got->value1, 4) << c.what;
        }
        struct stat st;
        EXPECT_EQ(::lstat(answer.c_str(), &st) == 0, !c.taken) << c.what;
        Wait_For_Tools(exec);
    }
}

TEST_F(Launchers, ARunningToolIsNotStartedTwice)
{
    Make_Tool(exec, "Teilwahl", Held_Until_Released(exec));
    const char* const argv[] = {"Teilwahl", nullptr};
    ASSERT_EQ(KWVSpawnv(1, (exec + "/Teilwahl").c_str(), argv), 0);
    int spawned = Count_Calls_Starting(kwvtest::Calls(), "KWVSpawnv(");
    EXPECT_EQ(Run_Component_Selection_Tool(3), nullptr);
    EXPECT_EQ(Count_Calls_Starting(kwvtest::Calls(), "KWVSpawnv("), spawned);
    ASSERT_EQ(kwvtest::Messages().size(), 1u);
    EXPECT_EQ(Last_Box().lines, (std::vector<std::string>{"Das KWV-Werkzeug zur Auswahl von Bauteilen",
                                                           "ist bereits aktiv. Bitte schlie\xE1" "en Sie",
                                                           "das Fenster und versuchen es erneut."}));
    EXPECT_EQ(Run_Plan_Editing_Tool_1("plan"), 0);
    EXPECT_EQ(Last_Box().lines.front(), "Das KWV-Werkzeug zur Planbearbeitung");
}

TEST_F(Launchers, PlanEditingPassesItsArguments)
{
    Make_Tool(exec, "Bildschau", "");
    EXPECT_EQ(Run_Plan_Editing_Tool("plan.plt", "-z"), 1);
    EXPECT_EQ(Read_File(exec + "/Bildschau.args"), "plan.plt\n-z\n");
    EXPECT_EQ(Run_Plan_Editing_Tool_1("plan.plt"), 1);
    EXPECT_EQ(Read_File(exec + "/Bildschau.args"), "plan.plt\n");
}

/* A viewer still running is brought to the front instead of started again. */
TEST_F(Launchers, PictureViewerRunsOnce)
{
    Make_Tool(exec, "LICHTBILD", Held_Until_Released(exec));
    Show_Picture_Viewer("bild.jpg");
    EXPECT_EQ(Count_Calls_Starting(kwvtest::Calls(), "KWVSpawnv(2,"), 1);
    Show_Picture_Viewer("bild2.jpg");
    EXPECT_EQ(Count_Calls_Starting(kwvtest::Calls(), "KWVSpawnv(2,"), 1);
    EXPECT_EQ(Count_Calls_Starting(kwvtest::Calls(), "ShowKWVProcessWindow("), 1);
    Wait_For_Tools(exec);
    EXPECT_EQ(Read_File(exec + "/LICHTBILD.args"), "bild.jpg\n");
    Show_Picture_Viewer("bild3.jpg");
    EXPECT_EQ(Count_Calls_Starting(kwvtest::Calls(), "KWVSpawnv(2,"), 2);
    EXPECT_TRUE(kwvtest::Messages().empty());
}

/* A SIGTERM while the tool's window is open ends the run through its
   terminate function at once (exit code 7 here), as the print command's
   wait does; the tool runs on. Where the wait ignores it, the run goes on
   once the tool is released (two seconds later). */
TEST_F(Launchers, AnEndingSignalEndsTheWaitForATool)
{
    Make_Tool(exec, "Bildschau", Held_Until_Released(exec));
    KWVSetTerminateFct([] { return 7; });
    kwvtest::Set_Exit_Handler([](int code) { throw kwv::HostExit(code); });
    fflush(nullptr);
    const pid_t releaser = fork();
    if (releaser == 0) {
        sleep(2);
        Write_File(exec + "/release", "");
        _exit(0);
    }
    raise(SIGTERM);
    int code = -1;
    try {
        Run_Plan_Editing_Tool_1("plan.plt");
    } catch (const kwv::HostExit& e) {
        code = e.code;
    }
    EXPECT_EQ(code, 7);
    EXPECT_TRUE(FindKWVWindow("", 0)) << "the tool did not run on";
    waitpid(releaser, nullptr, 0);
}

}  // namespace
}  // namespace formkit_launchers_test
