#include <gtest/gtest.h>

#include "other_user.h"
#include "prl_test_util.h"

#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/prlview.h"
#include "platform/testhooks.h"
#include "platform/vodudiredu.h"

namespace platform_viewer_test {
namespace {

namespace fs = std::filesystem;

static std::string Read_Bytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

static std::string Captured_Stdout(int (*fn)(const char*, const char*, FILE*, int), const char* id, const char* path,
                                   int* rc, int pdf_beside = 1)
{
    testing::internal::CaptureStdout();
    *rc = fn(id, path, nullptr, pdf_beside);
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

/* The print program's argument in args (a line of its own) as "<copy>"
   when it is a copy of the print program's own in TEMP (see
   PrintProgramGetsACopyOfItsOwn). */
static std::string Copy_Named(std::string args)
{
    const char* temp = std::getenv("TEMP");
    const std::string prefix = std::string(temp && *temp ? temp : "/tmp") + "/KWV_Druck_";
    const size_t at = args.find(prefix);
    if (at != std::string::npos)
        args.replace(at, args.find(".pdf\n", at) + 4 - at, "<copy>");
    return args;
}

/* A print program that writes its arguments into args.txt and keeps what
   it was handed to print as printed.pdf. */
static void Recording_Print_Program(const std::string& dir)
{
    std::ofstream(dir + "/print.sh") << "#!/bin/sh\nd=$(dirname \"$0\")\nprintf '%s\\n' \"$@\" >\"$d/args.txt\"\n"
                                        "for a; do last=$a; done\ncp \"$last\" \"$d/printed.pdf\"\n";
    ASSERT_EQ(chmod((dir + "/print.sh").c_str(), 0755), 0);
}

/* The print command is a program with its options, words between blanks
   with no shell between: a program that is not there is "nicht gefunden",
   one that is there and cannot be started (no program, not executable)
   "konnte nicht gestartet werden", one that ran and failed "meldet
   einen Fehler", and one a signal ended names the signal. */
TEST_F(Viewer, PrintCommandIsAProgramWithItsOptions)
{
    const std::string pdf = dir + "/ABCD_03.pdf", path = "PDF: " + pdf + "\n";
    Recording_Print_Program(dir);
    std::ofstream(dir + "/broken") << "\x7f" "ELF no program";
    ASSERT_EQ(chmod((dir + "/broken").c_str(), 0755), 0);
    std::ofstream(dir + "/plain") << "#!/bin/sh\n";
    ASSERT_EQ(chmod((dir + "/plain").c_str(), 0644), 0);
    std::ofstream(dir + "/killed.sh") << "#!/bin/sh\nkill -KILL $$\n";
    ASSERT_EQ(chmod((dir + "/killed.sh").c_str(), 0755), 0);
    struct Case {
        std::string command, said, args;
    };
    const Case cases[] = {
        {dir + "/print.sh -d  name", "", "-d\nname\n<copy>\n"},
        {"  true\t-x ", "", ""},
        {"   ", "Druck: KWV_PRINT_COMMAND ist nicht gesetzt (zum Beispiel KWV_PRINT_COMMAND=lp)\n" + path, ""},
        {"no-such-print-command -d name", "Druck: no-such-print-command nicht gefunden (KWV_PRINT_COMMAND)\n" + path, ""},
        {dir + "/none -d name", "Druck: " + dir + "/none nicht gefunden (KWV_PRINT_COMMAND)\n" + path, ""},
        {dir + "/broken -d name",
         "Druck: " + dir + "/broken konnte nicht gestartet werden (KWV_PRINT_COMMAND)\n" + path, ""},
        {dir + "/plain -d name",
         "Druck: " + dir + "/plain konnte nicht gestartet werden (KWV_PRINT_COMMAND)\n" + path, ""},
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
        EXPECT_EQ(Copy_Named(got.str()), c.args) << c.command;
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

/* The print program gets a copy of its own in TEMP, which no later write of
   the PDF beside the list (the page's leave road) replaces, and which goes
   when the program is done; copies left by a program the run did not wait
   for (a print program, a viewer) go at a later print once they are
   stale. A TEMP named relative to
   the working folder goes as "./NAME": a name that starts with '-' is not
   taken for an option. */
TEST_F(Viewer, PrintProgramGetsACopyOfItsOwn)
{
    Recording_Print_Program(dir);
    kwvtest::Set_Env("KWV_PRINT_COMMAND", (dir + "/print.sh").c_str());
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    ASSERT_EQ(chdir(dir.c_str()), 0);
    ASSERT_EQ(mkdir("-temp", 0700), 0);
    kwvtest::Set_Env("TEMP", "-temp");
    std::ofstream("-temp/KWV_Druck_stale1.pdf") << "left";
    std::ofstream("-temp/KWV_Druck_fresh1.pdf") << "printing";
    std::ofstream("-temp/KWV_Vorschau_stale1.pdf") << "shown";
    std::ofstream("-temp/KWV_Vorschau_fresh1.pdf") << "opening";
    const struct timeval stale[2] = {{time(nullptr) - 301, 0}, {time(nullptr) - 301, 0}};
    ASSERT_EQ(utimes("-temp/KWV_Druck_stale1.pdf", stale), 0);
    ASSERT_EQ(utimes("-temp/KWV_Vorschau_stale1.pdf", stale), 0);
    int rc = -1;
    const std::string out = Captured_Stdout(Quick_PRL_Print, "ABCD", "ABCD_03.PRL", &rc);
    std::ifstream args("args.txt");
    std::string first;
    std::getline(args, first);
    const bool fresh_kept = access("-temp/KWV_Druck_fresh1.pdf", F_OK) == 0
                            && access("-temp/KWV_Vorschau_fresh1.pdf", F_OK) == 0;
    const bool stale_gone = access("-temp/KWV_Druck_stale1.pdf", F_OK) != 0
                            && access("-temp/KWV_Vorschau_stale1.pdf", F_OK) != 0;
    const bool copy_gone = access(first.c_str(), F_OK) != 0;
    ASSERT_EQ(chdir(cwd), 0);
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(out, "");
    EXPECT_EQ(first.rfind("./-temp/KWV_Druck_", 0), 0u) << first;
    EXPECT_EQ(Read_Bytes(dir + "/printed.pdf"), Read_Bytes(dir + "/ABCD_03.pdf")) << "it printed another file";
    EXPECT_TRUE(copy_gone) << "the copy stays when the program is done";
    EXPECT_TRUE(stale_gone) << "a stale copy stays";
    EXPECT_TRUE(fresh_kept) << "a copy another print may still use went";
}

/* A print copy that cannot be made says what happened: TEMP missing, no
   folder or read-only (the PDF beside the list is named, as for a missing
   print program). The copy is made before the PDF beside the list goes
   in: a PDF removed between its render and the print (a run of the item
   removes it before its list replaces the one it was made of) changes
   nothing the program prints. */
static std::string REMOVED_PDF;

static void Remove_The_Pdf()
{
    std::remove(REMOVED_PDF.c_str());
}

TEST_F(Viewer, APrintCopyThatCannotBeMadeSaysWhatHappened)
{
    Recording_Print_Program(dir);
    kwvtest::Set_Env("KWV_PRINT_COMMAND", (dir + "/print.sh").c_str());
    const std::string pdf = dir + "/ABCD_03.pdf", path = "PDF: " + pdf + "\n";
    REMOVED_PDF = pdf;
    std::ofstream(dir + "/datei") << "keine Ablage";
    ASSERT_EQ(mkdir((dir + "/gesperrt").c_str(), 0500), 0);
    struct Case {
        const char* name;
        std::string temp;
        bool remove_pdf;
        int rc;
        std::string said;
    };
    const Case cases[] = {
        {"TEMP missing", dir + "/fehlt", false, 0,
         "Druck: keine Kopie des PDF in TEMP: der Ordner " + dir + "/fehlt fehlt\n" + path},
        {"TEMP no folder", dir + "/datei", false, 0,
         "Druck: keine Kopie des PDF in TEMP: " + dir + "/datei ist kein Ordner\n" + path},
        {"TEMP read-only", dir + "/gesperrt", false, 0,
         "Druck: keine Kopie des PDF in TEMP: der Ordner " + dir + "/gesperrt ist schreibgesch\x81tzt\n" + path},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.temp == dir + "/gesperrt" && geteuid() == 0)
            continue;                       /* the administrator writes into it all the same */
        std::remove((dir + "/args.txt").c_str());
        kwvtest::Set_Env("TEMP", c.temp.c_str());
        kwvtest::At_Kill_Point("print copy", c.remove_pdf ? Remove_The_Pdf : nullptr);
        int rc = -1;
        EXPECT_EQ(Captured_Stdout(Quick_PRL_Print, "ABCD", (dir + "/ABCD_03.PRL").c_str(), &rc), c.said);
        EXPECT_EQ(rc, c.rc);
        EXPECT_NE(access((dir + "/args.txt").c_str(), F_OK), 0) << "the print program was called";
    }
    kwvtest::Set_Env("TEMP", dir.c_str());
    kwvtest::At_Kill_Point("print copy", Remove_The_Pdf);
    int rc = -1;
    EXPECT_EQ(Captured_Stdout(Quick_PRL_Print, "ABCD", (dir + "/ABCD_03.PRL").c_str(), &rc), "");
    kwvtest::At_Kill_Point(nullptr, nullptr);
    EXPECT_EQ(rc, 0);
    const std::string check = dir + "/check.pdf";
    ASSERT_EQ(Render_Print_List_PDF((dir + "/ABCD_03.PRL").c_str(), check.c_str()), 0);
    EXPECT_EQ(Without_Dates(Read_Bytes(dir + "/printed.pdf")), Without_Dates(Read_Bytes(check)))
        << "the PDF removed meanwhile: not printed";
}

/* The viewer's files in TEMP that others may read, noted while its PDF is
   written (the list and the files the test put there are not its own). */
static std::string TEMP_SEEN;
static std::vector<std::string> READABLE_BY_OTHERS;

static void Note_Readable_By_Others()
{
    for (const fs::directory_entry& e : fs::directory_iterator(TEMP_SEEN)) {
        struct stat st;
        if (e.path().filename().string().rfind("KWV_", 0) == 0 && lstat(e.path().c_str(), &st) == 0
            && S_ISREG(st.st_mode) && (st.st_mode & 077) != 0)
            READABLE_BY_OTHERS.push_back(e.path().filename().string());
    }
}

/* What the viewer writes in TEMP, a folder other users may list and write,
   is its own: each copy is made exclusively and is the user's alone (0600,
   also under umask 022) from its creation to the program it is handed
   to, and a page's list put aside in TEMP gets no PDF beside it: a link or
   a file of that name stays as it is, link target and all, and the copy is
   shown, printed and named. */
TEST_F(Viewer, WhatTheViewerWritesInTempIsItsOwn)
{
    enum Object { NONE, LINK_TO_FILE, FILE_ };
    struct TempRoad {
        const char* name;
        bool in_temp;           /* the list is a page's list put aside in TEMP */
        Object object;          /* what stands at <list>.pdf */
        bool print;
    };
    const TempRoad ROADS[] = {
        {"print of a list beside its item", false, NONE, true},
        {"preview of a list in TEMP", true, NONE, false},
        {"preview, a link at its PDF's name", true, LINK_TO_FILE, false},
        {"preview, a file at its PDF's name", true, FILE_, false},
        {"print, a link at its PDF's name", true, LINK_TO_FILE, true},
    };
    const std::string temp = dir + "/temp", target = dir + "/wichtig.txt";
    ASSERT_EQ(mkdir(temp.c_str(), 01777), 0);
    kwvtest::Set_Env("TEMP", temp.c_str());
    /* the print program notes the mode of the copy it gets */
    std::ofstream(dir + "/print.sh") << "#!/bin/sh\nd=$(dirname \"$0\")\nfor a; do last=$a; done\n"
                                        "stat -c %a \"$last\" >\"$d/mode.txt\"\ncp \"$last\" \"$d/printed.pdf\"\n";
    ASSERT_EQ(chmod((dir + "/print.sh").c_str(), 0755), 0);
    kwvtest::Set_Env("KWV_PRINT_COMMAND", (dir + "/print.sh").c_str());
    const mode_t mask = umask(022);
    TEMP_SEEN = temp;
    kwvtest::At_Kill_Point("own pdf made", Note_Readable_By_Others);
    int n = 0;
    for (const TempRoad& r : ROADS) {
        SCOPED_TRACE(r.name);
        READABLE_BY_OTHERS.clear();
        const std::string list = r.in_temp ? temp + "/Vorschau_ABCD_03_PRL_ab12C" + std::to_string(n++)
                                           : dir + "/ABCD_03.PRL";
        if (r.in_temp)
            std::ofstream(list, std::ios::binary) << Read_Bytes(dir + "/ABCD_03.PRL");
        const std::string named = list + ".pdf";
        std::ofstream(target) << "eigene Notiz";
        if (r.object == LINK_TO_FILE) {
            ASSERT_EQ(symlink(target.c_str(), named.c_str()), 0);
        }
        if (r.object == FILE_)
            std::ofstream(named) << "eigene Datei";
        std::remove((dir + "/mode.txt").c_str());
        std::remove((dir + "/printed.pdf").c_str());
        int rc = -1;
        const std::string out =
            Captured_Stdout(r.print ? Quick_PRL_Print : Quick_PRL_View, "ABCD", list.c_str(), &rc, r.in_temp ? 0 : 1);
        EXPECT_EQ(rc, 0);
        if (r.print) {
            EXPECT_EQ(out, "");
            EXPECT_EQ(Read_Bytes(dir + "/mode.txt"), "600\n");
            EXPECT_EQ(Read_Bytes(dir + "/printed.pdf").rfind("%PDF", 0), 0u) << "nothing printed";
        } else {
            const std::string copy = out.substr(5, out.size() - 6);
            EXPECT_EQ(out.rfind("PDF: " + temp + "/KWV_Vorschau_", 0), 0u) << out;
            struct stat st;
            ASSERT_EQ(lstat(copy.c_str(), &st), 0) << copy;
            EXPECT_TRUE(S_ISREG(st.st_mode));
            EXPECT_EQ(st.st_mode & 0777, 0600u);
            EXPECT_EQ(Read_Bytes(copy).rfind("%PDF", 0), 0u) << "nothing shown";
            std::remove(copy.c_str());
        }
        EXPECT_EQ(READABLE_BY_OTHERS, std::vector<std::string>()) << "while the PDF was written";
        EXPECT_EQ(Read_Bytes(target), "eigene Notiz") << "written through the link";
        struct stat st;
        if (r.object == NONE && r.in_temp) {
            EXPECT_NE(lstat(named.c_str(), &st), 0) << "a PDF beside the list in TEMP";
        } else if (r.object == LINK_TO_FILE) {
            char to[4096];
            const ssize_t len = readlink(named.c_str(), to, sizeof to - 1);
            ASSERT_GT(len, 0) << "the link went";
            EXPECT_EQ(std::string(to, (size_t)len), target);
        } else if (r.object == FILE_) {
            EXPECT_EQ(Read_Bytes(named), "eigene Datei");
        }
        std::remove(named.c_str());
        if (r.in_temp)
            std::remove(list.c_str());
    }
    kwvtest::At_Kill_Point(nullptr, nullptr);
    umask(mask);
}

/* The copy goes to its program by its name: TEMP must be a folder where no
   other user can put his own file at that name. The user's own folder
   does (whatever its mode) and so does a sticky one of the
   administrator's; another user's (also behind a link, and sticky or not:
   its owner renames in it all the same), another user's link to a folder
   (he may point it elsewhere) and one of the administrator's
   that others may write without the sticky bit get no copy, and one line
   says why, as for a missing TEMP. */
TEST_F(Viewer, ATempAnotherUserMayRenameInGetsNoCopy)
{
    enum Owner { OWN, OTHERS, OTHERS_LINK, ADMINISTRATOR };
    struct TempRow {
        const char* name;
        Owner owner;
        int mode;
        bool through_link;
        bool printed;
        const char* why;        /* after the folder's name */
    };
    const TempRow ROWS[] = {
        {"the user's own folder", OWN, 0700, false, true, ""},
        {"the user's own folder, open to all", OWN, 0777, false, true, ""},
        {"another user's folder, sticky", OTHERS, 01777, false, false, " geh\x94rt dem Benutzer "},
        {"a link to another user's folder", OTHERS, 0700, true, false, " geh\x94rt dem Benutzer "},
        {"another user's link to the user's folder", OTHERS_LINK, 0700, true, false, " geh\x94rt dem Benutzer "},
        {"the administrator's folder, sticky", ADMINISTRATOR, 01777, false, true, ""},
        {"the administrator's folder, open, not sticky", ADMINISTRATOR, 0777, false, false, ""},
    };
    Recording_Print_Program(dir);
    kwvtest::Set_Env("KWV_PRINT_COMMAND", (dir + "/print.sh").c_str());
    const std::string pdf_line = "PDF: " + dir + "/ABCD_03.pdf\n";
    int n = 0;
    for (const TempRow& r : ROWS) {
        SCOPED_TRACE(r.name);
        if (r.owner == ADMINISTRATOR && ::geteuid() != 0)
            continue;                   /* no folder of his to be had */
        Other_User_Guard guard;
        const std::string folder = dir + "/temp" + std::to_string(n++);
        ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
        ASSERT_EQ(chmod(folder.c_str(), r.mode), 0);
        const std::string temp = r.through_link ? folder + ".link" : folder;
        if (r.through_link) {
            ASSERT_EQ(symlink(folder.c_str(), temp.c_str()), 0);
        }
        if (r.owner == OTHERS) {
            ASSERT_TRUE(Make_Others(folder));
        }
        if (r.owner == OTHERS_LINK) {
            ASSERT_TRUE(Make_Others(temp));
        }
        if (r.owner == ADMINISTRATOR)
            kwvtest::Set_User_Id(OTHER_UID);
        kwvtest::Set_Env("TEMP", temp.c_str());
        std::remove((dir + "/args.txt").c_str());
        int rc = -1;
        const std::string out = Captured_Stdout(Quick_PRL_Print, "ABCD", (dir + "/ABCD_03.PRL").c_str(), &rc);
        EXPECT_EQ(rc, 0);
        const std::string head = "Druck: keine Kopie des PDF in TEMP: ";
        if (r.printed) {
            EXPECT_EQ(out, "");
            EXPECT_EQ(Read_Bytes(dir + "/printed.pdf").rfind("%PDF", 0), 0u) << "nothing printed";
        } else if (r.owner == OTHERS_LINK || (r.through_link && ::geteuid() != 0)) {
            /* without a second account the user's own link counts as another's too */
            EXPECT_EQ(out, head + "die Verkn\x81pfung " + temp + r.why + Owner_Name(temp) + "\n" + pdf_line);
        } else if (r.owner == OTHERS) {
            EXPECT_EQ(out, head + "der Ordner " + temp + r.why + Owner_Name(folder) + "\n" + pdf_line);
        } else {
            EXPECT_EQ(out, head + "im Ordner " + temp +
                               " d\x81rfen andere Benutzer Dateien umbenennen und entfernen (ohne Sticky-Bit)\n" +
                               pdf_line);
        }
        EXPECT_EQ(access((dir + "/args.txt").c_str(), F_OK) == 0, r.printed) << "the print program was called";
        std::vector<std::string> left;
        for (const fs::directory_entry& e : fs::directory_iterator(folder))
            left.push_back(e.path().filename().string());
        EXPECT_EQ(left, std::vector<std::string>()) << "a copy stays in TEMP";
        std::remove((dir + "/printed.pdf").c_str());
    }
}

/* Each start removes this user's copies of a page's list put aside in TEMP
   (a run killed on that road leaves one) of exactly their shape, once they
   are five minutes old, as it does the viewer's and the print program's:
   "Vorschau_", the list's name with '_' for its dots (or cut at 40
   characters), '_' and six letters or digits. A file of the user's that
   only begins alike stays, and so does another user's. */
TEST_F(Viewer, TheStartUpRemovesLeftAsideCopiesOfTheirShapeOnly)
{
    struct Left {
        std::string name;
        bool stale;
        bool others;
        bool removed;
    };
    const Left LEFT[] = {
        {"Vorschau_K15_01_PRL_Ab12Cd", true, false, true},
        {"Vorschau_" + std::string(40, 'L') + "_Ab12Cd", true, false, true},
        {"Vorschau_K15_01_PRL_Jetzt1", false, false, false},
        {"Vorschau_Bericht_Mai123", true, false, false},
        {"Vorschau_K15_01.PRL_Ab12Cd", true, false, false},
        {"Vorschau_K15_01_PRL_Ab12Cd.txt", true, false, false},
        {"Vorschau_K15_01_PRL_Ab12C", true, false, false},
        {"Vorschau_" + std::string(41, 'L') + "_Ab12Cd", true, false, false},
        {"KWV_Druck_Ab9xZ0.pdf.~tmpq1W2e3.bak", true, false, false},
        {"Vorschau_K15_02_PRL_Fremd1", true, true, false},
    };
    const std::string temp = dir + "/temp";
    ASSERT_EQ(mkdir(temp.c_str(), 0700), 0);
    kwvtest::Set_Env("TEMP", temp.c_str());
    const struct timeval old[2] = {{time(nullptr) - 301, 0}, {time(nullptr) - 301, 0}};
    for (const Left& l : LEFT) {
        if (l.others && ::geteuid() != 0)
            continue;                   /* the user's own are the run's */
        const std::string path = temp + "/" + l.name;
        std::ofstream(path) << "#CONTENTS";
        if (l.others) {
            ASSERT_TRUE(Make_Others(path));
        }
        if (l.stale) {
            ASSERT_EQ(utimes(path.c_str(), old), 0) << l.name;
        }
    }
    Remove_Left_PRL_Copies();
    for (const Left& l : LEFT)
        if (!l.others || ::geteuid() == 0) {
            EXPECT_EQ(access((temp + "/" + l.name).c_str(), F_OK) != 0, l.removed) << l.name;
        }
}

}  // namespace
}  // namespace platform_viewer_test
