#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/testhooks.h"
#include "platform/vodudiredu.h"

static std::string Captured_Stdout(int (*fn)(const char*, const char*), const char* id, const char* path, int* rc)
{
    testing::internal::CaptureStdout();
    *rc = fn(id, path);
    return testing::internal::GetCapturedStdout();
}

class Viewer : public ::testing::Test {
protected:
    std::string dir;
    void SetUp() override
    {
        kwvtest::Reset();
        kwvtest::Set_Env("KWV_BACKEND", "headless");
        kwvtest::Set_Env("KWV_PRINT_COMMAND", nullptr);
        const char* t = std::getenv("TEMP");
        char name[512];
        std::snprintf(name, sizeof name, "%s/viewerXXXXXX", (t && *t) ? t : "/tmp");
        ASSERT_NE(mkdtemp(name), nullptr);
        dir = name;
        std::ofstream(dir + "/ABCD_03.PRL", std::ios::binary)
            << "#CONTENTS\n POS. 1: Test\n\n#SHOWPARA\n0x0\n4\n-1\n Gk 19, Schwei\xE1naht\n#END_OF_TEXT\n0x0\n-1\n";
    }
    void TearDown() override
    {
        kwvtest::Reset();
        (void)std::system(("rm -rf '" + dir + "'").c_str());
    }
};

TEST_F(Viewer, PreviewWritesThePdfBesideTheListAndSaysWhere)
{
    /* the program forms Windows paths */
    std::string win = dir + "\\ABCD_03.PRL";
    int rc = -1;
    std::string out = Captured_Stdout(Quick_PRL_View, "ABCD", win.c_str(), &rc);
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(out, "PDF: " + dir + "/ABCD_03.pdf\n");
    EXPECT_EQ(access((dir + "/ABCD_03.pdf").c_str(), R_OK), 0);
    ASSERT_EQ(kwvtest::Viewer_Calls().size(), 1u);
    EXPECT_EQ(kwvtest::Viewer_Calls()[0].identifier, "ABCD");
    EXPECT_EQ(kwvtest::Viewer_Calls()[0].print, 0);
}

TEST_F(Viewer, PrintHandsThePdfToThePrintCommand)
{
    /* "true" stands for the print command: it takes the PDF and succeeds */
    kwvtest::Set_Env("KWV_PRINT_COMMAND", "true");
    int rc = -1;
    std::string out = Captured_Stdout(Quick_PRL_Print, "ABCD", (dir + "/ABCD_03.PRL").c_str(), &rc);
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(out, "");
    EXPECT_EQ(access((dir + "/ABCD_03.pdf").c_str(), R_OK), 0);
    /* without a print command, or with one that is not there, a line says
       what to set and the path follows */
    kwvtest::Set_Env("KWV_PRINT_COMMAND", nullptr);
    out = Captured_Stdout(Quick_PRL_Print, "ABCD", (dir + "/ABCD_03.PRL").c_str(), &rc);
    EXPECT_EQ(out, "Druck: KWV_PRINT_COMMAND ist nicht gesetzt (zum Beispiel KWV_PRINT_COMMAND=lp)\n"
                   "PDF: " + dir + "/ABCD_03.pdf\n");
    EXPECT_EQ(kwvtest::Viewer_Calls().back().print, 1);
    kwvtest::Set_Env("KWV_PRINT_COMMAND", "no-such-print-command");
    out = Captured_Stdout(Quick_PRL_Print, "ABCD", (dir + "/ABCD_03.PRL").c_str(), &rc);
    EXPECT_EQ(out, "Druck: no-such-print-command nicht gefunden (KWV_PRINT_COMMAND)\n"
                   "PDF: " + dir + "/ABCD_03.pdf\n");
}

/* The print command is a program with its options, words between blanks
   with no shell between: a program that is not there is "nicht gefunden",
   one that cannot be started says so, one that ran and failed "meldet
   einen Fehler", and one a signal ended names the signal. */
TEST_F(Viewer, PrintCommandIsAProgramWithItsOptions)
{
    const std::string pdf = dir + "/ABCD_03.pdf", path = "PDF: " + pdf + "\n";
    std::ofstream(dir + "/print.sh") << "#!/bin/sh\nprintf '%s\\n' \"$@\" >\"$(dirname \"$0\")/args.txt\"\n";
    ASSERT_EQ(chmod((dir + "/print.sh").c_str(), 0755), 0);
    std::ofstream(dir + "/broken") << "\x7f" "ELF no program";
    ASSERT_EQ(chmod((dir + "/broken").c_str(), 0755), 0);
    std::ofstream(dir + "/killed.sh") << "#!/bin/sh\nkill -KILL $$\n";
    ASSERT_EQ(chmod((dir + "/killed.sh").c_str(), 0755), 0);
    struct Case {
        std::string command, said, args;
    };
    const Case cases[] = {
        {dir + "/print.sh -d  name", "", "-d\nname\n" + pdf + "\n"},
        {"  true\t-x ", "", ""},
        {"   ", "Druck: KWV_PRINT_COMMAND ist nicht gesetzt (zum Beispiel KWV_PRINT_COMMAND=lp)\n" + path, ""},
        {"no-such-print-command -d name", "Druck: no-such-print-command nicht gefunden (KWV_PRINT_COMMAND)\n" + path, ""},
        {dir + "/none -d name", "Druck: " + dir + "/none nicht gefunden (KWV_PRINT_COMMAND)\n" + path, ""},
        {dir + "/broken -d name",
         "Druck: " + dir + "/broken konnte nicht gestartet werden (KWV_PRINT_COMMAND)\n" + path, ""},
        {"false -d name", "Druck: false -d name meldet einen Fehler (Status 1)\n" + path, ""},
        /* it ran: a signal that ended it is no failure to start */
        {dir + "/killed.sh -d name",
         "Druck: " + dir + "/killed.sh -d name wurde durch das Signal SIGKILL beendet (KWV_PRINT_COMMAND)\n" + path, ""},
    };
    for (const Case& c : cases) {
        std::remove((dir + "/args.txt").c_str());
        kwvtest::Set_Env("KWV_PRINT_COMMAND", c.command.c_str());
        int rc = -1;
        std::string out = Captured_Stdout(Quick_PRL_Print, "ABCD", (dir + "/ABCD_03.PRL").c_str(), &rc);
        EXPECT_EQ(rc, 0) << c.command;
        EXPECT_EQ(out, c.said) << c.command;
        std::ifstream args(dir + "/args.txt");
        std::stringstream got;
        got << args.rdbuf();
        EXPECT_EQ(got.str(), c.args) << c.command;
    }
}

TEST_F(Viewer, MissingListIsReported)
{
    int rc = 0;
    std::string missing = dir + "/NONE_01.PRL";
    std::string out = Captured_Stdout(Quick_PRL_View, "NONE", missing.c_str(), &rc);
    EXPECT_NE(rc, 0);
    EXPECT_EQ(out, "Druckliste nicht lesbar: " + missing + "\n");
}

/* A list named relative to the working folder goes to the print program as
   "./NAME": a name that starts with '-' is not taken for an option. */
TEST_F(Viewer, PrintProgramGetsTheFileAsAPath)
{
    std::ofstream(dir + "/print.sh") << "#!/bin/sh\nprintf '%s\\n' \"$@\" >\"$(dirname \"$0\")/args.txt\"\n";
    ASSERT_EQ(chmod((dir + "/print.sh").c_str(), 0755), 0);
    std::ifstream in(dir + "/ABCD_03.PRL", std::ios::binary);
    std::ofstream(dir + "/-A_03.PRL", std::ios::binary) << in.rdbuf();
    kwvtest::Set_Env("KWV_PRINT_COMMAND", (dir + "/print.sh").c_str());
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    ASSERT_EQ(chdir(dir.c_str()), 0);
    int rc = -1;
    Captured_Stdout(Quick_PRL_Print, "-A", "-A_03.PRL", &rc);
    ASSERT_EQ(chdir(cwd), 0);
    EXPECT_EQ(rc, 0);
    std::ifstream args(dir + "/args.txt");
    std::string first;
    std::getline(args, first);
    EXPECT_EQ(first, "./-A_03.pdf");
}
