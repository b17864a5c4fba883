#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <set>
#include <string>
#include <vector>

#include <sys/time.h>

#include "../platform/other_user.h"
#include "base/edition.h"
#include "formkit/posfile.h"
#include "platform/terminal.h"
#include "platform/testhooks.h"
#include "stahl_ec3/inputfile.h"
#include "kwvlib/kwvfile.h"
#include "stahl_ec3/textout.h"
#include "stahl_ec3/stahl_ec3.h"

namespace stahl_ec3_startup_test {
namespace {

namespace fs = std::filesystem;

namespace {

const std::string BIN = STAHL_EC3_BIN;

std::string Make_Test_Dir()
{
    const char* temp = getenv("TEMP");
    std::string base = (temp && temp[0]) ? temp : fs::temp_directory_path().string();
    std::string dir = base + "/startup_XXXXXX";
    if (!mkdtemp(&dir[0]))
        return "";
    return dir;
}

std::string Read_File(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void Write_File(const std::string& path, const std::string& content)
{
    std::ofstream out(path, std::ios::binary);
    out << content;
}

std::string Quote(const std::string& s)
{
    std::string q = "'";
    for (char c : s) {
        if (c == '\'')
            q += "'\\''";
        else
            q += c;
    }
    return q + "'";
}

struct RunResult {
    int rc;
    std::string out;
};

/* Runs the program in dir; env is put in front of the command as given
   ("EXEC=d" or "env -u EXEC"). */
RunResult Run_Program(const std::string& dir, const std::string& env, const std::string& args)
{
    std::string cmd = "cd " + Quote(dir) + " && " + env + " " + Quote(BIN) + " " + args
                      + " >" + Quote(dir + "/.stdout") + " 2>&1; echo $? >" + Quote(dir + "/.rc");
    int status = std::system(cmd.c_str());
    (void)status;
    RunResult r;
    r.rc = atoi(Read_File(dir + "/.rc").c_str());
    r.out = Read_File(dir + "/.stdout");
    fs::remove(dir + "/.rc");
    fs::remove(dir + "/.stdout");
    return r;
}

std::vector<std::string> Files_In(const std::string& dir)
{
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir))
        names.push_back(e.path().filename().string());
    return names;
}

struct TestDir {
    std::string path;
    TestDir() : path(Make_Test_Dir()) {}
    ~TestDir() { fs::remove_all(path); }
};

} // namespace

TEST(StartUp, FewerThanFourArgumentsPrintTheUsage)
{
    TestDir d;
    ASSERT_FALSE(d.path.empty());
    RunResult r = Run_Program(d.path, "EXEC=d", "A 11 1");
    EXPECT_EQ(r.rc, 0);
    EXPECT_EQ(r.out, "usage: " + BIN + " Bauteilkennung Icon-Id File-Id Pos-Id [-refresh]\n");
    EXPECT_TRUE(Files_In(d.path).empty());
}

/* Without EXEC nothing happens but one line on standard error. */
TEST(StartUp, WithoutExecNothingHappens)
{
    TestDir d;
    const std::string said = "stahl_ec3: EXEC ist nicht gesetzt (Ordner der Programme und der Versionsdatei)\n";
    RunResult r = Run_Program(d.path, "env -u EXEC", "A 11 1 0 -refresh");
    EXPECT_EQ(r.rc, 0);
    EXPECT_EQ(r.out, said);
    EXPECT_TRUE(Files_In(d.path).empty());
    r = Run_Program(d.path, "EXEC=", "A 11 1 0 -refresh");      /* empty counts as missing */
    EXPECT_EQ(r.rc, 0);
    EXPECT_EQ(r.out, said);
    EXPECT_TRUE(Files_In(d.path).empty());
}

/* DATA or DRAM not set, or set to a path where no folder is: one line
   names the value (and the path), as for a missing EXEC, and the run goes
   on (K15, whose profile the list then computes with its stored values). A
   file in the folder's place is no folder either. */
TEST(StartUp, DataOrDramNamingNoFolderIsSaidOnce)
{
    const std::string data = Quote(std::string(STAHL_SOURCE_DIR) + "/data");
    const std::string data_line = "stahl_ec3: DATA nennt keinen Ordner: %s (Ordner der mitgelieferten Daten): keine "
                                  "Profiltabelle, keine mitgelieferten nationalen Anhänge\n";
    const std::string dram_line = "stahl_ec3: DRAM nennt keinen Ordner: %s (Ordner der Benutzerdaten): keine eigenen "
                                  "nationalen Anhänge\n";
    struct Case {
        const char* name;
        std::string env;
        std::string line;       /* with %s for the path */
        const char* path;
    };
    const Case CASES[] = {
        {"DATA unset", "env -u DATA DRAM=.",
         "stahl_ec3: DATA ist nicht gesetzt (Ordner der mitgelieferten Daten): keine Profiltabelle, keine "
         "mitgelieferten nationalen Anhänge\n",
         ""},
        {"DATA empty", "DRAM=. DATA=",
         "stahl_ec3: DATA ist nicht gesetzt (Ordner der mitgelieferten Daten): keine Profiltabelle, keine "
         "mitgelieferten nationalen Anhänge\n",
         ""},
        {"DATA nowhere", "DRAM=. DATA=nirgends", data_line, "nirgends"},
        {"DATA a file", "DRAM=. DATA=K15_01.TXT", data_line, "K15_01.TXT"},
        {"DRAM nowhere", "DRAM=nirgends DATA=" + data, dram_line, "nirgends"},
        {"DRAM a file", "DRAM=K15_01.TXT DATA=" + data, dram_line, "K15_01.TXT"},
        {"both folders", "DRAM=. DATA=" + data, "", ""},
    };
    const fs::path examples = fs::path(STAHL_SOURCE_DIR) / "examples";
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.name);
        TestDir d;
        fs::copy_file(examples / "K15_01.INP", d.path + "/K15_01.INP");
        fs::copy_file(examples / "K15_01.TXT", d.path + "/K15_01.TXT");
        RunResult r = Run_Program(d.path, "EXEC=d " + c.env, "K15 15 1 0 -refresh");
        EXPECT_EQ(r.rc, 1);
        std::string line = c.line;
        if (line.find("%s") != std::string::npos)
            line.replace(line.find("%s"), 2, c.path);
        EXPECT_EQ(r.out, Plain_Terminal_Text(line));      /* as the C locale's terminal gets it */
        EXPECT_TRUE(fs::exists(d.path + "/K15_01.PRL"));
    }
}

TEST(StartUp, UnusableArgumentsAreRefusedWithTheUsage)
{
    const char* const refused[] = {
        "ABCDEFGH 11 1 0", "../x 11 1 0", "'a/b' 11 1 0", "'C:x' 11 1 0", ".A 11 1 0",
        "'' 11 1 0", "A 9 1 0", "A 26 1 0", "A 1x 1 0", "A 11 x 0", "A 11 -1 0",
        /* a leading '-' would reach started programs as an option; control
           characters, ".." and the characters the host's names refuse */
        "-A 11 1 0", "-- 11 1 0", "a..b 11 1 0", "'a*' 11 1 0", "'a?b' 11 1 0", "'a|b' 11 1 0",
        "\"$(printf 'a\\tb')\" 11 1 0", "\"$(printf 'a\\001')\" 11 1 0",
    };
    TestDir d;
    for (const char* args : refused) {
        RunResult r = Run_Program(d.path, "EXEC=d", std::string(args) + " -refresh");
        EXPECT_EQ(r.rc, 0) << args;
        EXPECT_EQ(r.out, "usage: " + BIN + " Bauteilkennung Icon-Id File-Id Pos-Id [-refresh]\n") << args;
        EXPECT_TRUE(Files_In(d.path).empty()) << args;
    }
}

TEST(StartUp, BatchRunWithoutInputFileWritesThePrintList)
{
    TestDir d;
    /* with DRAM set the annex list reports nothing on standard output */
    RunResult r = Run_Program(d.path, "EXEC=d DRAM=.", "A 23 2 0 -refresh");
    EXPECT_EQ(r.rc, 1);
    /* one line says that the print list is not the item's own */
    EXPECT_EQ(r.out, "Eingabedatei A_02.INP nicht gefunden: die Druckliste zeigt die Anfangswerte\n");
    std::string prl = Read_File(d.path + "/A_02.PRL");
    EXPECT_NE(prl.find(" Gk 19, Schwei\xE1naht\n"), std::string::npos) << prl;
}

/* The copies a viewer or print program was handed are not waited for:
   each start of the program removes this user's that are five minutes old,
   so that none stays in TEMP for good; a younger one a viewer may still
   open stays. Only names of the copies' shape go (the prefix, six letters
   or digits, ".pdf", and their temporary files): a file of the user's that
   only shares the prefix stays, and so does a link (and its target). */
TEST(StartUp, EachRunRemovesLeftViewerAndPrintCopies)
{
    enum Kind { FILE_, LINK };
    struct LeftName {
        const char* name;
        Kind kind;
        bool stale;
        bool removed;
    };
    const LeftName NAMES[] = {
        {"KWV_Vorschau_old123.pdf", FILE_, true, true},
        {"KWV_Druck_old123.pdf", FILE_, true, true},
        {"KWV_Druck_Ab9xZ0.pdf.~tmpq1W2e3", FILE_, true, true},
        {"KWV_Vorschau_new123.pdf", FILE_, false, false},
        {"KWV_Druck_Bericht.pdf", FILE_, true, false},
        {"KWV_Druck_Bericht_Kunde_Mueller.pdf", FILE_, true, false},
        {"KWV_Vorschau_x.txt", FILE_, true, false},
        {"KWV_Vorschau_abc123.pdf.txt", FILE_, true, false},
        {"KWV_Druck_ab-123.pdf", FILE_, true, false},
        {"KWV_Vorschau_lnk123.pdf", LINK, true, false},
    };
    TestDir d;
    fs::create_directory(d.path + "/temp");
    const std::string target = d.path + "/notiz.txt";
    std::ofstream(target) << "eigene Notiz";
    const struct timeval old[2] = {{time(nullptr) - 301, 0}, {time(nullptr) - 301, 0}};
    for (const LeftName& n : NAMES) {
        const std::string path = d.path + "/temp/" + n.name;
        if (n.kind == LINK)
            fs::create_symlink(target, path);
        else
            std::ofstream(path) << "pdf";
        if (n.stale) {
            ASSERT_EQ(lutimes(path.c_str(), old), 0) << n.name;
        }
    }
    Run_Program(d.path, "EXEC=d DRAM=. TEMP=temp", "A 23 2 0 -refresh");
    for (const LeftName& n : NAMES)
        EXPECT_EQ(!fs::exists(fs::symlink_status(d.path + "/temp/" + n.name)), n.removed) << n.name;
    EXPECT_EQ(Read_File(target), "eigene Notiz");
}

/* A batch run needs no window and draws nothing: even with a display named,
   the loader maps neither the window nor the drawing library, nor the audio,
   font and display libraries they bring. */
TEST(StartUp, BatchRunLoadsNoWindowOrDrawingLibrary)
{
    TestDir d;
    const fs::path examples = fs::path(STAHL_SOURCE_DIR) / "examples";
    fs::copy_file(examples / "K15_01.INP", d.path + "/K15_01.INP");
    fs::copy_file(examples / "K15_01.TXT", d.path + "/K15_01.TXT");
    RunResult r = Run_Program(d.path,
                              "EXEC=" + Quote(std::string(STAHL_SOURCE_DIR) + "/exec") + " DRAM=. DISPLAY=:0 LD_DEBUG=libs",
                              "K15 15 1 0 -refresh");
    EXPECT_EQ(r.rc, 1);
    EXPECT_TRUE(fs::exists(d.path + "/K15_01.PRL"));
    ASSERT_NE(r.out.find("libc.so"), std::string::npos) << "no loader trace";
    for (const char* library : { "libSDL2", "libasound", "libpulse", "libwayland", "libdbus", "libcairo", "libfontconfig",
                                 "libfreetype", "libX11", "libxcb" })
        EXPECT_EQ(r.out.find(library), std::string::npos) << library;
}

TEST(StartUp, BatchRunEndsAtOnceOnAReadError)
{
    TestDir d;
    Write_File(d.path + "/A_02.INP", " 3\n");
    RunResult r = Run_Program(d.path, "EXEC=d DRAM=.", "A 23 2 0 -refresh");
    EXPECT_EQ(r.rc, 1);
    /* the cause with its line: a file newer than the program */
    EXPECT_EQ(r.out, Plain_Terminal_Text("Druckliste A_02.PRL nicht geschrieben: die Eingabedatei ist nicht lesbar: "
                                         "Zeile 1, Eingabedatei: Dateiversion = 3, erlaubt höchstens 2\n"));
    EXPECT_FALSE(fs::exists(d.path + "/A_02.PRL"));
}

/* An input file that is there but cannot be opened is not a new item. */
TEST(StartUp, BatchRunOnAnInputFileThatCannotBeOpened)
{
    TestDir d;
    fs::create_directory(d.path + "/A_02.INP");
    fs::permissions(d.path + "/A_02.INP", fs::perms::none);
    RunResult r = Run_Program(d.path, "EXEC=d DRAM=.", "A 23 2 0 -refresh");
    fs::permissions(d.path + "/A_02.INP", fs::perms::owner_all);
    EXPECT_EQ(r.rc, 1);
    EXPECT_EQ(r.out, "Druckliste A_02.PRL nicht geschrieben: die Eingabedatei ist nicht lesbar: A_02.INP ist ein Ordner\n");
    EXPECT_FALSE(fs::exists(d.path + "/A_02.PRL"));
}

/* A number beyond 10^15 in the input file (a damaged file) is a read error
   as nan is: no print list of 300-digit numbers ending "Nachweis erbracht".
   The line says which it is: a number too large, with the bound, as a
   number field of the page says it, or a token that is no number. */
TEST(StartUp, BatchRunRefusesAHugeNumber)
{
    const fs::path examples = fs::path(STAHL_SOURCE_DIR) / "examples";
    std::string input = Read_File((examples / "K19_01.INP").string());
    const std::string plate = " 280.000000 280.000000 8.000000 ";
    size_t at = input.find(plate);
    ASSERT_NE(at, std::string::npos);
    struct Case {
        const char* thickness;
        bool read;
        const char* why;        /* after the token */
    };
    const char* const too_large = ": Zahl zu groß, Betrag höchstens 10^15";
    const Case cases[] = {
        {"1e300", false, too_large},
        {"-2e15", false, too_large},
        {"1000000000000001", false, too_large},
        {"1e999", false, too_large},
        {"nan", false, " ist keine lesbare Zahl"},
        {"inf", false, " ist keine lesbare Zahl"},
        {"8.000000", true, ""},
        {"1e15", true, ""},
        {"-1e15", true, ""},
    };
    for (const Case& c : cases) {
        TestDir d;
        std::string changed = input;
        changed.replace(at, plate.size(), " 280.000000 280.000000 " + std::string(c.thickness) + " ");
        Write_File(d.path + "/K19_01.INP", changed);
        RunResult r = Run_Program(d.path, "EXEC=d DRAM=.", "K19 19 1 0 -refresh");
        EXPECT_EQ(r.rc, 1) << c.thickness;
        if (c.read) {
            EXPECT_EQ(r.out, "") << c.thickness;
            EXPECT_TRUE(fs::exists(d.path + "/K19_01.PRL")) << c.thickness;
        } else {
            EXPECT_EQ(r.out, Plain_Terminal_Text("Druckliste K19_01.PRL nicht geschrieben: die Eingabedatei ist nicht "
                                                 "lesbar: Zeile 5: «" + std::string(c.thickness) + "»" + c.why + "\n"))
                << c.thickness;
            EXPECT_FALSE(fs::exists(d.path + "/K19_01.PRL")) << c.thickness;
        }
    }
}

TEST(StartUp, BatchRunReadsInputAndPositionFile)
{
    TestDir d;
    Write_File(d.path + "/ABCD_03.INP",
               " 2\n 1 0\n 0\n 7\n 1 0 0 1 1 0.000000 0 1 1 1 1 1 0 0 0.000000\n 0\n 1\n 0\n");
    Write_File(d.path + "/ABCD_03.TXT", "K1:Stirnblechstoss\n");
    RunResult r = Run_Program(d.path, "EXEC=d", "ABCD 12 3 9 -refresh");
    EXPECT_EQ(r.rc, 1);
    std::string prl = Read_File(d.path + "/ABCD_03.PRL");
    EXPECT_NE(prl.find("#CONTENTS\n POS. K1: Stirnblechstoss\n"), std::string::npos) << prl;
    EXPECT_NE(prl.find("Gk 2, St\x81tzensteg mit Querdruckbeanspruchung\n"), std::string::npos) << prl;
}

TEST(StartUp, RefreshCountsOnlyAsFifthArgument)
{
    TestDir d;
    RunResult r = Run_Program(d.path, "EXEC=d", "A 23 2 -refresh");
    EXPECT_EQ(r.rc, 0);                         /* an interactive start */
    EXPECT_FALSE(fs::exists(d.path + "/A_02.PRL"));
    r = Run_Program(d.path, "EXEC=d", "A 23 2 0 refresh");
    EXPECT_EQ(r.rc, 0);
    EXPECT_FALSE(fs::exists(d.path + "/A_02.PRL"));
}

/* Started by hand without a screen and without a script, the page could
   not be seen nor answered: the run says so and how to compute the item in
   batch mode, and touches nothing. A named backend or a script starts it. */
TEST(StartUp, WithoutWindowAndScriptThePageSaysHowToRunInBatch)
{
    TestDir d;
    const std::string bare = "env -u KWV_BACKEND -u DISPLAY -u WAYLAND_DISPLAY -u KWV_SCRIPT EXEC=d";
    RunResult r = Run_Program(d.path, bare, "A 23 2 0");
    EXPECT_EQ(r.rc, 0);
    EXPECT_NE(r.out.find("Kein Fenster m"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("A 23 2 0 -refresh"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("KWV_SCRIPT: Meldung ohne Antwort"), std::string::npos) << r.out;
    EXPECT_TRUE(Files_In(d.path).empty());
    r = Run_Program(d.path, bare + " KWV_BACKEND=headless", "A 23 2 0");
    EXPECT_EQ(r.out.find("Kein Fenster m"), std::string::npos) << r.out;
}

/* A script that cannot be read is named and the page does not start: it
   would run without its entries and end as a run without a save does. The
   script of the README's example is there and drives the page to its end
   without a word on standard error. */
TEST(StartUp, ScriptThatCannotBeReadIsNamedAndThePageDoesNotStart)
{
    struct ScriptCase {
        const char* what;
        std::string script;                 /* KWV_SCRIPT */
        bool refused;
    };
    const std::string readme = std::string(STAHL_SOURCE_DIR) + "/examples/K15_01_script.txt";
    const ScriptCase CASES[] = {
        {"no such file", "script.txt", true},
        {"a folder", ".", true},
        {"the README's script", readme, false},
    };
    const std::string env = "KWV_BACKEND=headless EXEC=d DATA=" + Quote(std::string(STAHL_SOURCE_DIR) + "/data") +
                            " DRAM=. TEMP=.";
    for (const ScriptCase& c : CASES) {
        SCOPED_TRACE(c.what);
        TestDir d;
        RunResult r = Run_Program(d.path, env + " KWV_SCRIPT=" + Quote(c.script), "K15 15 1 0");
        EXPECT_EQ(r.rc, 0);
        if (c.refused) {
            EXPECT_EQ(r.out, "stahl_ec3: Skript nicht lesbar: KWV_SCRIPT=" + c.script +
                                 " (fehlt, ist ein Ordner oder ohne Leserecht)\n");
            EXPECT_TRUE(Files_In(d.path).empty());
        } else {
            /* no line of the program (a checked build adds its own) */
            EXPECT_EQ(r.out.find("stahl_ec3:"), std::string::npos) << r.out;
            EXPECT_EQ(r.out.find("KWV_SCRIPT"), std::string::npos) << r.out;
            EXPECT_TRUE(fs::exists(d.path + "/page.png"));
        }
    }
}

/* In-process: a batch run never shows a message box, not even for a file
   that is newer than the program. */
TEST(StartUpInProcess, BatchReadErrorShowsNothing)
{
    TestDir d;
    fs::path old = fs::current_path();
    fs::current_path(d.path);
    Write_File("A_02.INP", " 3\n");
    kwvtest::Reset();
    kwvtest::Set_Env("EXEC", "d");
    char a0[] = "stahl_ec3", a1[] = "A", a2[] = "23", a3[] = "2", a4[] = "0", a5[] = "-refresh";
    char* argv[] = { a0, a1, a2, a3, a4, a5, nullptr };
    EXPECT_EQ(Stahl_EC3_Main(6, argv), 1);
    EXPECT_TRUE(kwvtest::Messages().empty());
    EXPECT_FALSE(fs::exists("A_02.PRL"));
    fs::current_path(old);
    kwvtest::Reset();
}

/* Interactive loading of an unreadable file: the "Lesefehler" box with the
   cause, then the default job. */
TEST(StartUpInProcess, InteractiveReadErrorShowsTheBoxAndSetsDefaults)
{
    TestDir d;
    Write_File(d.path + "/A_02.INP", " 2\n 0 0\n 4\n 7\n x\n");
    kwvtest::Reset();
    Set_File_Prefix((d.path + "/A").c_str());
    snprintf(INPUT_SUFFIX, sizeof INPUT_SUFFIX, "_02.INP");
    CURRENT_COMPONENT = 19;
    REFRESH_MODE = 0;
    EXPECT_EQ(Load_Job(), 0);
    EXPECT_EQ(JOB.edition, EDITION_2025);
    bool found = false;
    for (const kwvtest::MessageRecord& m : kwvtest::Messages()) {
        if (m.title != "Lesefehler")
            continue;
        found = true;
        ASSERT_EQ(m.lines.size(), 4u);
        EXPECT_EQ(m.lines[0], "Die Daten k\x94nnen nicht gelesen werden!");
        /* the cause, with its line and value */
        EXPECT_EQ(m.lines[1].compare(0, 6, "Zeile "), 0) << m.lines[1];
        EXPECT_EQ(m.lines[2], "Der Datenzustand wird auf");
        EXPECT_EQ(m.lines[3], "voreingestellte Werte gesetzt!");
    }
    EXPECT_TRUE(found);
    kwvtest::Reset();
}

/* Another user's link at the input's or the position file's name (to a
   file of the user's he may not read) is not read on the page either: one
   box says which link is his; the input's is the "Lesefehler" box, after
   which the page shows the defaults. */
TEST(StartUpInProcess, InteractiveLoadSaysAnotherUsersLinkInOneBox)
{
    for (const char* name : {"A_02.INP", "A_02.TXT"}) {
        SCOPED_TRACE(name);
        Other_User_Guard guard;
        TestDir d;
        Write_File(d.path + "/wichtig.txt", "Zugang\nGeheim\n123\n");
        const std::string link = d.path + "/" + name;
        fs::create_symlink(d.path + "/wichtig.txt", link);
        ASSERT_TRUE(Make_Others(link));
        kwvtest::Reset();
        if (::geteuid() != 0)
            kwvtest::Set_User_Id((long long)::getuid() + 1);
        Set_File_Prefix((d.path + "/A").c_str());
        snprintf(INPUT_SUFFIX, sizeof INPUT_SUFFIX, "_02.INP");
        snprintf(POSITION_FILE_SUFFIX, sizeof POSITION_FILE_SUFFIX, "_02.TXT");
        CURRENT_COMPONENT = 19;
        REFRESH_MODE = 0;
        testing::internal::CaptureStderr();
        Read_Position_File((d.path + "/A_02.TXT").c_str());
        EXPECT_EQ(Load_Job(), 0);
        testing::internal::GetCapturedStderr();
        const std::string words = "die Verkn\x81pfung " + link + " geh\x94rt dem Benutzer " + Owner_Name(link) +
                                  ", sie wird nicht verfolgt";
        ASSERT_EQ(kwvtest::Messages().size(), 1u);
        const kwvtest::MessageRecord& m = kwvtest::Messages()[0];
        EXPECT_EQ(m.title, "Lesefehler");
        if (std::string(name) == "A_02.INP") {
            ASSERT_EQ(m.lines.size(), 4u);
            EXPECT_EQ(m.lines[1], words);
        } else {
            EXPECT_EQ(m.lines, (std::vector<std::string>{"Die Positionsdatei wird nicht gelesen:", words}));
            EXPECT_STREQ(POSITION_TITLE.code, "");
        }
        Read_Position_File(nullptr);
        kwvtest::Reset();
    }
}

/* Every sample design item runs in batch mode and gets its print list. */
TEST(Examples, EveryItemRunsInBatchMode)
{
    fs::path examples = fs::path(STAHL_SOURCE_DIR) / "examples";
    int items = 0;
    std::set<int> components;
    for (const auto& e : fs::directory_iterator(examples)) {
        std::string name = e.path().filename().string();
        if (e.path().extension() != ".INP" || name[0] != 'K')
            continue;
        std::string stem = e.path().stem().string();            /* K<icon>_NN */
        size_t us = stem.find('_');
        ASSERT_NE(us, std::string::npos) << name;
        std::string ident = stem.substr(0, us);
        int icon = atoi(ident.c_str() + 1);
        int file_id = atoi(stem.c_str() + us + 1);
        TestDir d;
        fs::copy_file(e.path(), d.path + "/" + name);
        fs::path txt = e.path();
        txt.replace_extension(".TXT");
        if (fs::exists(txt))
            fs::copy_file(txt, d.path + "/" + stem + ".TXT");
        RunResult r = Run_Program(d.path, "EXEC=" + Quote(std::string(STAHL_SOURCE_DIR) + "/exec"),
                            ident + " " + std::to_string(icon) + " " + std::to_string(file_id)
                                + " 0 -refresh");
        EXPECT_EQ(r.rc, 1) << name;
        std::string prl = Read_File(d.path + "/" + stem + ".PRL");
        int component = Icon_To_Component(icon);
        std::string title = "Gk " + std::to_string(component) + ", " + Component_Title(component, 0);
        EXPECT_NE(prl.find(title), std::string::npos) << name << "\n" << prl;
        if (component != 0) {
            /* with "Grafik" on, the picture follows the heading of the input
               protocol and comes before the protocol's text */
            size_t protocol = prl.find("Eingabeprotokoll\n#END_OF_TEXT");
            ASSERT_NE(protocol, std::string::npos) << name;
            size_t picture = prl.find("#SHOWGRAFIC", protocol);
            EXPECT_NE(picture, std::string::npos) << name;
            EXPECT_LT(picture, prl.find("#SHOWPARA", protocol)) << name;
            components.insert(component);
        }
        items++;
    }
    EXPECT_GE(items, 1);
    /* every basic component has a sample design item */
    EXPECT_EQ(components, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 15, 19, 20}));
}

}  // namespace
}  // namespace stahl_ec3_startup_test
