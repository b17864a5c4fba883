#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "forms/compforms.h"
#include "kwvlib/kwvmem.h"
#include "platform/testhooks.h"
#include "platform/vodudiredu.h"
#include "stahl_ec3/job.h"
#include "stahl_ec3/mainloop.h"
#include "stahl_ec3/stahl_ec3.h"
#include "support/headless_page.h"
#include "support/run_leftovers.h"

namespace stahl_ec3_mainloop_test {
namespace {

namespace fs = std::filesystem;

namespace {

std::string Read(const std::string& path)
{
    return Read_File_Bytes(path);
}

void Write(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

/* An input file without a component (Icon-Id 10, no component block) with
   the proof switch on and one load combination of 50 kN, as a save writes it. */
const std::string INPUT = std::string(" 2\n 1 1\n 7\n 1 0 0 1 1 0.000000 0 1 1 1 1 1 0 0 0.000000\n 0\n"
                                      " 1\n 1\n LK1") + std::string(37, '~')
                          + "\n 50000.000000 0.000000 0.000000\n\n\nACTIV_NADNAME\n«Deutschland»\n";

class Run : public ::testing::Test {
protected:
    std::string dir;
    fs::path old;
    void SetUp() override
    {
        kwvtest::Reset();
        kwvtest::Set_Env("KWV_BACKEND", "headless");
        kwvtest::Set_Env("KWV_SCREEN", "1280x1024");
        kwvtest::Set_Env("EXEC", (std::string(STAHL_SOURCE_DIR) + "/exec").c_str());
        kwvtest::Set_Exit_Handler([](int code) { throw kwv::HostExit(code); });
        const char* temp = getenv("TEMP");
        std::string base = temp && temp[0] ? temp : "/tmp";
        fs::create_directories(base);
        dir = base + "/mainloop_XXXXXX";
        ASSERT_NE(mkdtemp(&dir[0]), nullptr);
        old = fs::current_path();
        fs::current_path(dir);
        Write("A_01.INP", INPUT);
        Write("A_01.TXT", "P1:Stuetze\n");
        Drop_Page_Loads();
    }
    void TearDown() override
    {
        fs::current_path(old);
        fs::remove_all(dir);
        Drop_Page_Loads();
        kwvtest::Reset();
    }
    /* A run's job keeps its loads, and a run that the close button ended
       its page's load table: both given back, so that a later test
       starting a job of its own leaks nothing and reads its own loads. */
    static void Drop_Page_Loads()
    {
        Drop_Run_Leftovers();
    }
    int Start(const std::string& script)
    {
        kwvtest::Push_Script(script);
        char a0[] = "stahl_ec3", a1[] = "A", a2[] = "10", a3[] = "1", a4[] = "0";
        char* argv[] = {a0, a1, a2, a3, a4, nullptr};
        return Stahl_EC3_Main(5, argv);
    }
    int Boxes_With(const std::string& line)
    {
        int n = 0;
        for (const kwvtest::MessageRecord& m : kwvtest::Messages())
            for (const std::string& l : m.lines)
                if (l == line)
                    n++;
        return n;
    }
};

const std::string SAVED = "Der aktuelle Datenzustand wurde gesichert.";
const std::string WRITE_ERROR = "Schreibfehler !!!";

}

TEST_F(Run, FrameTitleNamesThePosition)
{
    EXPECT_EQ(Start(Toolbar_Click(7) + END_NO_SAVE + END_OK), 0);
    bool found = false;
    for (const std::string& c : kwvtest::Calls())
        if (c == "KWVSetFrameTitle(Position P1: Stuetze)")
            found = true;
    EXPECT_TRUE(found);
}

/* Saving, then leaving without a save: the saved file is read again and its
   print list rebuilt; the exit code stays 1. */
TEST_F(Run, SaveThenLeaveRebuildsThePrintList)
{
    Write("A_01.INP", INPUT + "\n");    /* differs from what a save writes */
    EXPECT_EQ(Start(Toolbar_Click(5) + Toolbar_Click(7) + END_NO_SAVE + END_OK), 1);
    EXPECT_EQ(Boxes_With(SAVED), 1);
    std::string saved = Read("A_01.INP");
    EXPECT_EQ(saved, INPUT);
    EXPECT_TRUE(fs::exists("A_01.PRL"));
    for (const auto& e : fs::directory_iterator("."))
        EXPECT_EQ(e.path().filename().string().find(".INP."), std::string::npos) << "temporary file left";
}

TEST_F(Run, LeavingWithoutSaveWritesNothing)
{
    EXPECT_EQ(Start(Toolbar_Click(7) + END_NO_SAVE + END_OK), 0);
    EXPECT_EQ(Read("A_01.INP"), INPUT);
    EXPECT_FALSE(fs::exists("A_01.PRL"));
    EXPECT_EQ(Boxes_With(SAVED), 0);
}

/* "speichern und beenden" saves the input file first, then writes the
   print list from it. */
TEST_F(Run, SaveAndLeaveWritesInputThenPrintList)
{
    EXPECT_EQ(Start(Toolbar_Click(7) + END_OK), 1);
    ASSERT_TRUE(fs::exists("A_01.PRL"));
    EXPECT_GE(fs::last_write_time("A_01.PRL"), fs::last_write_time("A_01.INP"));
    EXPECT_EQ(Boxes_With(SAVED), 0);
}

/* Enter in the end dialog presses its default button, OK, with the option
   chosen: saves and leaves, or leaves without a save. */
TEST_F(Run, EnterInTheEndDialogPressesOk)
{
    EXPECT_EQ(Start(Toolbar_Click(7) + "key enter\n"), 1);
    EXPECT_TRUE(fs::exists("A_01.PRL"));
}

TEST_F(Run, EnterInTheEndDialogLeavesWithoutSaveWhenChosen)
{
    EXPECT_EQ(Start(Toolbar_Click(7) + END_NO_SAVE + "key enter\n"), 0);
    EXPECT_FALSE(fs::exists("A_01.PRL"));
    EXPECT_EQ(Read("A_01.INP"), INPUT);
}

/* The end dialog opens with "speichern und beenden" whatever was chosen
   before: cancel after choosing the other option, then OK saves. */
TEST_F(Run, EndDialogAlwaysOffersSaveFirst)
{
    EXPECT_EQ(Start(Toolbar_Click(7) + END_NO_SAVE + END_CANCEL + Toolbar_Click(7) + END_OK), 1);
    EXPECT_TRUE(fs::exists("A_01.PRL"));
}

/* A save that cannot be written keeps the old file, says so, and counts as
   no save: leaving afterwards gives 0. */
TEST_F(Run, FailedSaveKeepsTheOldFile)
{
    for (int rename : {0, 1}) {
        kwvtest::Reset();
        kwvtest::Set_Env("KWV_BACKEND", "headless");
        kwvtest::Set_Env("EXEC", (std::string(STAHL_SOURCE_DIR) + "/exec").c_str());
        kwvtest::Set_Exit_Handler([](int code) { throw kwv::HostExit(code); });
        if (rename)
            kwvtest::Fail_Renames_To("_01.INP");
        else
            kwvtest::Fail_Writes_To("_01.INP");
        EXPECT_EQ(Start(Toolbar_Click(5) + Toolbar_Click(7) + END_NO_SAVE + END_OK), 0) << rename;
        EXPECT_EQ(Boxes_With(WRITE_ERROR), 1) << rename;
        EXPECT_EQ(Boxes_With(SAVED), 0);
        EXPECT_EQ(Read("A_01.INP"), INPUT);
        EXPECT_FALSE(fs::exists("A_01.PRL"));
        for (const auto& e : fs::directory_iterator("."))
            EXPECT_EQ(e.path().filename().string().find(".INP."), std::string::npos);
    }
}

/* "speichern und beenden" with a failing write stays on the page. */
TEST_F(Run, FailedSaveAndLeaveStaysOnThePage)
{
    kwvtest::Fail_Writes_To("_01.INP");
    EXPECT_EQ(Start(Toolbar_Click(7) + END_OK + BOX_OK + Toolbar_Click(7) + END_NO_SAVE + END_OK), 0);
    EXPECT_EQ(Boxes_With(WRITE_ERROR), 1);
    EXPECT_EQ(Read("A_01.INP"), INPUT);
}

/* What a save leaves of the input file: a file of mode 600 stays 600; a
   read-only one (444) is not replaced (the box "Schreibfehler !!!", the old
   file as it was); behind a link the link stays and its target in the other
   folder is replaced. */
TEST_F(Run, SaveKeepsTheModeRefusesReadOnlyFilesAndFollowsLinks)
{
    struct SaveCase {
        const char* name;
        fs::perms mode;
        bool link, saved;
    };
    const SaveCase CASES[] = {
        {"mode 600", fs::perms(0600), false, true},
        {"mode 444", fs::perms(0444), false, false},
        {"behind a link", fs::perms(0640), true, true},
    };
    for (const SaveCase& c : CASES) {
        SCOPED_TRACE(c.name);
        kwvtest::Reset();
        kwvtest::Set_Env("KWV_BACKEND", "headless");
        kwvtest::Set_Env("EXEC", (std::string(STAHL_SOURCE_DIR) + "/exec").c_str());
        kwvtest::Set_Exit_Handler([](int code) { throw kwv::HostExit(code); });
        fs::remove("A_01.INP");
        std::string file = "A_01.INP";
        if (c.link) {
            fs::create_directories("elsewhere");
            file = "elsewhere/B.INP";
            fs::create_symlink("elsewhere/B.INP", "A_01.INP");
        }
        Write(file, INPUT + "\n");          /* differs from what a save writes */
        fs::permissions(file, c.mode);
        EXPECT_EQ(Start(Toolbar_Click(5) + Toolbar_Click(7) + END_NO_SAVE + END_OK), c.saved ? 1 : 0);
        EXPECT_EQ(Read(file), c.saved ? INPUT : INPUT + "\n");
        EXPECT_EQ(fs::status(file).permissions() & fs::perms::mask, c.mode);
        EXPECT_EQ(Boxes_With(WRITE_ERROR), c.saved ? 0 : 1);
        EXPECT_EQ(Boxes_With(SAVED), c.saved ? 1 : 0);
        EXPECT_EQ(fs::is_symlink("A_01.INP"), c.link);
        for (const char* folder : {".", "elsewhere"}) {
            if (!fs::exists(folder))
                continue;
            for (const auto& e : fs::directory_iterator(folder))
                EXPECT_EQ(e.path().filename().string().find(".INP."), std::string::npos) << e.path();
        }
        fs::permissions(file, fs::perms(0644));
        fs::remove("A_01.INP");
        fs::remove_all("elsewhere");
        fs::remove("A_01.PRL");
    }
}

/* "speichern und beenden" on a full disk: the old input file stays whole
   and no print list is written from the values that were not saved: the
   old one stays as it was. */
TEST_F(Run, SaveAndLeaveOnAFullDiskLeavesNoHalfFile)
{
    const std::string old_list = "#CONTENTS\n alte Berechnung\n";
    Write("A_01.PRL", old_list);
    kwvtest::Fail_Writes_To("A_01.");
    testing::internal::CaptureStderr();
    EXPECT_EQ(Start(Toolbar_Click(7) + END_OK + BOX_OK + Toolbar_Click(7) + END_NO_SAVE + END_OK), 0);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Boxes_With(WRITE_ERROR), 1);
    EXPECT_EQ(Read("A_01.INP"), INPUT);
    EXPECT_EQ(Read("A_01.PRL"), old_list);
    EXPECT_EQ(err, "");
    for (const auto& e : fs::directory_iterator("."))      /* no temporary file */
        EXPECT_TRUE(e.path().filename() == "A_01.INP" || e.path().filename() == "A_01.TXT" ||
                    e.path().filename() == "A_01.PRL") << e.path();
}

TEST_F(Run, PreviewAndPrintHandThePrintListToTheViewer)
{
    /* the list of the page's values is rebuilt from the file on leaving: exit code 1 */
    EXPECT_EQ(Start(Toolbar_Click(2) + Toolbar_Click(3) + Toolbar_Click(7) + END_NO_SAVE + END_OK), 1);
    ASSERT_EQ(kwvtest::Viewer_Calls().size(), 2u);
    EXPECT_EQ(kwvtest::Viewer_Calls()[0].identifier, "A");
    EXPECT_EQ(kwvtest::Viewer_Calls()[0].path, "A_01.PRL");
    EXPECT_EQ(kwvtest::Viewer_Calls()[0].print, 0);
    EXPECT_EQ(kwvtest::Viewer_Calls()[1].print, 1);
    EXPECT_TRUE(fs::exists("A_01.PRL"));
}

/* A print list that cannot be written is not shown: the viewer would show
   an old file of that name. */
TEST_F(Run, UnwritablePrintListIsNotShown)
{
    fs::create_directory("A_01.PRL");
    EXPECT_EQ(Start(Toolbar_Click(2) + Toolbar_Click(7) + END_NO_SAVE + END_OK), 0);
    EXPECT_TRUE(kwvtest::Viewer_Calls().empty());
    EXPECT_EQ(Boxes_With(WRITE_ERROR), 1);
}

TEST_F(Run, HelpTopicOfTheComponent)
{
    EXPECT_EQ(Start(Toolbar_Click(6) + Toolbar_Click(7) + END_NO_SAVE + END_OK), 0);
    ASSERT_EQ(kwvtest::Help_Topics().size(), 1u);
    EXPECT_EQ(kwvtest::Help_Topics()[0], "di303_komponente_0");
}

/* The close button: "no" goes on, "yes" ends the program without a save. */
TEST_F(Run, CloseRequestAsksFirst)
{
    EXPECT_EQ(Start("close\nanswer no\n" + Toolbar_Click(7) + END_NO_SAVE + END_OK), 0);
    int asked = 0;
    for (const kwvtest::MessageRecord& m : kwvtest::Messages())
        if (!m.lines.empty() && m.lines[0] == "Aktuelle Bearbeitung abbrechen?") {
            asked++;
            EXPECT_EQ(m.answer, 0);
        }
    EXPECT_EQ(asked, 1);

    kwvtest::Reset();
    kwvtest::Set_Env("KWV_BACKEND", "headless");
    kwvtest::Set_Env("EXEC", (std::string(STAHL_SOURCE_DIR) + "/exec").c_str());
    kwvtest::Set_Exit_Handler([](int code) { throw kwv::HostExit(code); });
    try {
        Start("close\nanswer yes\n");
        ADD_FAILURE() << "the host must end the program";
    } catch (const kwv::HostExit& e) {
        EXPECT_EQ(e.code, 0);               /* nothing saved in this run */
    }
    EXPECT_FALSE(fs::exists("A_01.PRL"));
    EXPECT_EQ(Read("A_01.INP"), INPUT);
}

/* Closing the window after a save leaves as "beenden ohne zu speichern"
   does: the print list is rebuilt from the saved file and the exit code is
   1; nothing new is saved. K15 with t_ep typed as 25 (the field at 164, 115
   of the page; Enter goes on to b_ep, which Esc leaves), saved, closed. */
TEST_F(Run, CloseAfterASaveRebuildsThePrintListFromTheSavedFile)
{
    const fs::path examples = fs::path(STAHL_SOURCE_DIR) / "examples";
    fs::copy_file(examples / "K15_01.INP", "K15_01.INP");
    fs::copy_file(examples / "K15_01.TXT", "K15_01.TXT");
    kwvtest::Push_Script("click 164 115\nedit \"25\" enter\nedit \"\" esc\n" + Toolbar_Click(5) + BOX_OK +
                         "close\nanswer yes\n");
    char a0[] = "stahl_ec3", a1[] = "K15", a2[] = "15", a3[] = "1", a4[] = "0";
    char* argv[] = {a0, a1, a2, a3, a4, nullptr};
    int code = -1;
    try {
        Stahl_EC3_Main(5, argv);
        ADD_FAILURE() << "the host must end the program";
    } catch (const kwv::HostExit& e) {
        code = e.code;
    }
    EXPECT_EQ(code, 1);
    EXPECT_EQ(Boxes_With(SAVED), 1);
    const std::string saved = Read("K15_01.INP");
    EXPECT_NE(saved.find("\n 25.000000 "), std::string::npos) << saved;
    const std::string closed = Read("K15_01.PRL");
    EXPECT_NE(closed.find("Dicke t\xCE\\ep\xCEr = 25.0 mm"), std::string::npos) << closed;

    /* the print list is the one a batch run writes for the saved file */
    kwvtest::Reset();
    kwvtest::Set_Env("EXEC", (std::string(STAHL_SOURCE_DIR) + "/exec").c_str());
    fs::create_directory("batch");
    fs::copy_file("K15_01.INP", "batch/K15_01.INP");
    fs::copy_file("K15_01.TXT", "batch/K15_01.TXT");
    fs::current_path("batch");
    char a5[] = "-refresh";
    char* batch[] = {a0, a1, a2, a3, a4, a5, nullptr};
    EXPECT_EQ(Stahl_EC3_Main(6, batch), 1);             /* the print list written */
    EXPECT_EQ(closed, Read("K15_01.PRL"));
    fs::current_path(dir);
}

/* After "Lesefehler" the defaults are shown; the first save, by the toolbar
   or by "speichern und beenden", asks before it replaces the unreadable
   file, with "Nein" preselected. "Nein" leaves the file as it was and the
   user on the page; "Ja" saves, and a later save asks no more. */
TEST_F(Run, SaveAfterAReadErrorAsksFirst)
{
    const std::string DAMAGED = " 2\n 1 x\n";
    const std::string LINE_1 = "Die Eingabedatei konnte nicht gelesen werden.";
    const std::string LINE_2 = "Mit den angezeigten Werten \x81" "berschreiben?";
    struct AskCase {
        const char* name;
        std::string script;
        int exit_code;
        bool replaced;
        int asked;
    };
    const std::string leave = Toolbar_Click(7) + END_NO_SAVE + END_OK;
    const AskCase CASES[] = {
        {"toolbar, no", Toolbar_Click(5) + "answer no\n" + leave, 0, false, 1},
        {"toolbar, Enter takes no", Toolbar_Click(5) + "key enter\n" + leave, 0, false, 1},
        {"toolbar, yes, then a second save", Toolbar_Click(5) + "answer yes\n" + BOX_OK + Toolbar_Click(5) + BOX_OK +
                                                 leave, 1, true, 1},
        {"end dialog, no: still on the page", Toolbar_Click(7) + END_OK + "answer no\n" + leave, 0, false, 1},
        {"end dialog, yes", Toolbar_Click(7) + END_OK + "answer yes\n", 1, true, 1},
    };
    for (const AskCase& c : CASES) {
        SCOPED_TRACE(c.name);
        kwvtest::Reset();
        kwvtest::Set_Env("KWV_BACKEND", "headless");
        kwvtest::Set_Env("KWV_SCREEN", "1280x1024");
        kwvtest::Set_Env("EXEC", (std::string(STAHL_SOURCE_DIR) + "/exec").c_str());
        kwvtest::Set_Exit_Handler([](int code) { throw kwv::HostExit(code); });
        fs::remove("A_01.PRL");
        Write("A_01.INP", DAMAGED);
        EXPECT_EQ(Start(BOX_OK + c.script), c.exit_code);
        int read_error = 0, asked = 0;
        for (const kwvtest::MessageRecord& m : kwvtest::Messages()) {
            if (m.title == "Lesefehler")
                read_error++;
            if (m.lines.size() == 2 && m.lines[0] == LINE_1 && m.lines[1] == LINE_2) {
                asked++;
                EXPECT_EQ(m.kind, 1);
            }
        }
        EXPECT_EQ(read_error, 1);
        EXPECT_EQ(asked, c.asked);
        if (c.replaced) {
            EXPECT_NE(Read("A_01.INP"), DAMAGED);
        } else {
            EXPECT_EQ(Read("A_01.INP"), DAMAGED);
            EXPECT_FALSE(fs::exists("A_01.PRL"));
        }
    }
}

/* A file read without fault is saved without the question. */
TEST_F(Run, SaveOfAReadableFileDoesNotAsk)
{
    EXPECT_EQ(Start(Toolbar_Click(5) + BOX_OK + Toolbar_Click(7) + END_NO_SAVE + END_OK), 1);
    for (const kwvtest::MessageRecord& m : kwvtest::Messages())
        EXPECT_NE(m.kind, 1) << (m.lines.empty() ? "" : m.lines[0]);
}


/* Remarks typed in the print control's comment editor reach the next print
   list. */
TEST_F(Run, PrintControlReachesThePrintList)
{
    std::string script = Toolbar_Click(1) + "click 525 306\n" + "click 352 415\n";
    for (const char* k : {"B", "e", "m", "e", "r", "k", "u", "n", "g", "X"})
        script += std::string("key ") + k + "\n";
    script += "click 360 360\nclick 920 380\nclick 794 784\n";
    /* saved, so that the list left beside the item, which is always the
       file's, is the one of these settings */
    EXPECT_EQ(Start(script + Toolbar_Click(5) + BOX_OK + Toolbar_Click(2) + Toolbar_Click(7) + END_NO_SAVE + END_OK),
              1);
    std::string prl = Read("A_01.PRL");
    EXPECT_NE(prl.find("Vorbemerkungen"), std::string::npos) << prl;
    EXPECT_NE(prl.find("BemerkungX"), std::string::npos) << prl;
}

/* A snapshot of the headless screen shows the page. */
TEST_F(Run, SnapshotOfThePage)
{
    EXPECT_EQ(Start("snapshot page.png\n" + Toolbar_Click(7) + END_NO_SAVE + END_OK), 0);
    std::string png = Read("page.png");
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png.compare(0, 8, "\x89PNG\r\n\x1A\n"), 0);
}

namespace {

/* The sample item K<icon>_01 in the test's folder, run on the page with
   the script to its end by the end dialog or the close button; the exit
   code either way. */
int Run_Sample(const std::string& icon, const std::string& script)
{
    kwvtest::Set_Env("KWV_BACKEND", "headless");
    kwvtest::Set_Env("KWV_SCREEN", "1280x1024");
    kwvtest::Set_Env("EXEC", (std::string(STAHL_SOURCE_DIR) + "/exec").c_str());
    kwvtest::Set_Exit_Handler([](int code) { throw kwv::HostExit(code); });
    kwvtest::Push_Script(script);
    std::string id = "K" + icon;
    std::vector<char> a0(std::begin("stahl_ec3"), std::end("stahl_ec3"));
    std::vector<char> a1(id.begin(), id.end()), a2(icon.begin(), icon.end());
    a1.push_back('\0');
    a2.push_back('\0');
    char a3[] = "1", a4[] = "0";
    char* argv[] = {a0.data(), a1.data(), a2.data(), a3, a4, nullptr};
    int code;
    try {
        code = Stahl_EC3_Main(5, argv);
    } catch (const kwv::HostExit& e) {
        code = e.code;
    }
    /* the page's load table of a run the close button ended stays: taken
       up, so that the next run starts from its own file; and its page,
       whose fields point into that table, goes with it */
    Load_Table_To_Records(&JOB);
    if (MAIN_VIEW >= 0) {
        Free_View_Area(MAIN_VIEW);
        MAIN_VIEW = -1;
    }
    return code;
}

/* The print list a batch run writes for the input file given. */
std::string Batch_List(const std::string& icon, const std::string& input)
{
    const fs::path here = fs::current_path();
    fs::create_directory("batch");
    const std::string id = "K" + icon;
    std::ofstream("batch/" + id + "_01.INP", std::ios::binary) << input;
    fs::copy_file(fs::path(STAHL_SOURCE_DIR) / "examples" / (id + "_01.TXT"), "batch/" + id + "_01.TXT",
                  fs::copy_options::overwrite_existing);
    fs::current_path("batch");
    kwvtest::Reset();
    kwvtest::Set_Env("EXEC", (std::string(STAHL_SOURCE_DIR) + "/exec").c_str());
    std::vector<char> a1(id.begin(), id.end()), a2(icon.begin(), icon.end());
    a1.push_back('\0');
    a2.push_back('\0');
    char a0[] = "stahl_ec3", a3[] = "1", a4[] = "0", a5[] = "-refresh";
    char* argv[] = {a0, a1.data(), a2.data(), a3, a4, a5, nullptr};
    Stahl_EC3_Main(6, argv);
    std::string list = Read_File_Bytes(id + "_01.PRL");
    fs::current_path(here);
    fs::remove_all("batch");
    return list;
}

/* K15's page: t_ep (field at 164, 115; Enter goes on to b_ep, which Esc
   leaves) and the first load value F_ep,Ed in kN (field at 700, 214; Enter
   goes on to the name, which Esc leaves). */
std::string Type_T_ep(const char* value)
{
    return std::string("click 164 115\nedit \"") + value + "\" enter\nedit \"\" esc\n";
}
std::string Type_Load(const char* value)
{
    return std::string("click 700 214\nedit \"") + value + "\" enter\nedit \"\" esc\n";
}

const std::string OLD_LIST = "#CONTENTS\n POS. alt\n";
const std::string CLOSE_YES = "close\nanswer yes\n";
/* The two roads out without a save: the end dialog, the window's close button. */
const struct {
    const char* name;
    std::string script;
} ROADS[] = {
    {"end dialog", Toolbar_Click(7) + END_NO_SAVE + END_OK},
    {"close button", CLOSE_YES},
};

}

/* A save that fails, for the file or for a value the file cannot hold,
   writes no print list from the values that were not saved: left by
   "beenden ohne zu speichern" or by the window's close button, the old
   print list stays as it was, the input file too, and the exit code is 0.
   K15 with t_ep typed as 25 (the file holds 20). */
TEST_F(Run, FailedSaveWritesNoPrintListOfUnsavedValues)
{
    enum Fault { WRITE_FAILS, RENAME_FAILS, READ_ONLY };
    struct FaultCase {
        const char* name;
        Fault fault;
    };
    const FaultCase FAULTS[] = {
        {"the write fails", WRITE_FAILS},
        {"the rename fails", RENAME_FAILS},
        {"the input file is read-only", READ_ONLY},
    };
    /* a value the file could not hold no longer reaches a save: its field
       refuses it (ValueBeyondTheFieldBoundNeverReachesTheSave) */
    const std::string original = Read_File_Bytes(std::string(STAHL_SOURCE_DIR) + "/examples/K15_01.INP");
    for (const FaultCase& f : FAULTS) {
        for (const auto& road : ROADS) {
            SCOPED_TRACE(std::string(f.name) + ", left by the " + road.name);
            kwvtest::Reset();
            fs::remove("K15_01.INP");
            Write("K15_01.INP", original);
            Write("K15_01.PRL", OLD_LIST);
            fs::copy_file(fs::path(STAHL_SOURCE_DIR) / "examples" / "K15_01.TXT", "K15_01.TXT",
                          fs::copy_options::overwrite_existing);
            if (f.fault == WRITE_FAILS)
                kwvtest::Fail_Writes_To("K15_01.INP");
            if (f.fault == RENAME_FAILS)
                kwvtest::Fail_Renames_To("K15_01.INP");
            if (f.fault == READ_ONLY)
                fs::permissions("K15_01.INP", fs::perms(0444));
            std::string script = Type_T_ep("25");
            /* "speichern und beenden": the box, the page stays */
            script += Toolbar_Click(7) + END_OK + BOX_OK + road.script;
            EXPECT_EQ(Run_Sample("15", script), 0);
            fs::permissions("K15_01.INP", fs::perms(0644));
            EXPECT_EQ(Boxes_With(WRITE_ERROR), 1);
            EXPECT_EQ(Read("K15_01.INP"), original);
            EXPECT_EQ(Read("K15_01.PRL"), OLD_LIST);
        }
    }
}

/* After a save earlier in the run (t_ep 22), a load typed as 10^15 kN,
   which the file could not hold, is refused by its field (at most 10^9 kN):
   the later "speichern und beenden" saves what the page shows, t_ep 25 and
   the load as it was, with the print list a batch run of that file
   writes, and exit code 1. No box of a refused save. */
TEST_F(Run, LoadBeyondItsBoundAfterASaveIsRefusedByItsField)
{
    const std::string original = Read_File_Bytes(std::string(STAHL_SOURCE_DIR) + "/examples/K15_01.INP");
    kwvtest::Reset();
    Write("K15_01.INP", original);
    Write("K15_01.PRL", OLD_LIST);
    fs::copy_file(fs::path(STAHL_SOURCE_DIR) / "examples" / "K15_01.TXT", "K15_01.TXT",
                  fs::copy_options::overwrite_existing);
    const std::string script = Type_T_ep("22") + Toolbar_Click(5) + BOX_OK + Type_T_ep("25") + Type_Load("1e15") +
                               Toolbar_Click(7) + END_OK;
    EXPECT_EQ(Run_Sample("15", script), 1);
    EXPECT_EQ(Boxes_With(WRITE_ERROR), 0);
    const std::string saved = Read("K15_01.INP");
    EXPECT_NE(saved.find("\n 25.000000 "), std::string::npos) << saved;
    /* the sample's load, 100 kN */
    EXPECT_NE(saved.find("\n 100000.000000 0.000000 0.000000\n"), std::string::npos) << saved;
    const std::string list = Read("K15_01.PRL");
    EXPECT_NE(list.find("Dicke t\xCE\\ep\xCEr = 25.0 mm"), std::string::npos);
    EXPECT_EQ(list, Batch_List("15", saved));
}

/* A value the file could not hold never reaches a save: K17's V_Ed (field
   at 313, 282) in kN, which the file holds in N, typed as 10^15 kN, is
   refused by its field (at most 10^9 kN), which keeps 400 kN; the save
   then writes the file with 400000 N and no box of a refused value. */
TEST_F(Run, ValueBeyondTheFieldBoundNeverReachesTheSave)
{
    const std::string original = Read_File_Bytes(std::string(STAHL_SOURCE_DIR) + "/examples/K17_01.INP");
    Write("K17_01.INP", original);
    fs::copy_file(fs::path(STAHL_SOURCE_DIR) / "examples" / "K17_01.TXT", "K17_01.TXT");
    const std::string script = "click 313 282\nedit \"1e15\" enter\nedit \"\" esc\n" + Toolbar_Click(5) + BOX_OK +
                               Toolbar_Click(7) + END_NO_SAVE + END_OK;
    EXPECT_EQ(Run_Sample("17", script), 1);
    EXPECT_EQ(Boxes_With(WRITE_ERROR), 0);
    EXPECT_EQ(Boxes_With(SAVED), 1);
    EXPECT_EQ(Read("K17_01.INP"), original);
}

namespace {

/* Whether the snapshot shows a pixel of the colour on the middle row of
   K15's governing utilisation, where "0.697 <= 1 ok" stands in green on the
   sample's page (x 770 to 905) and a red "Tragfähigkeit nicht
   ermittelbar" begins further left. */
bool U_Row_Shows(const char* png, bool green)
{
    for (int x = green ? 770 : 630; x <= 905; x++) {
        const int p = kwvtest::PNG_Pixel(png, x, 268);
        const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
        if (p >= 0 && (green ? g > 90 && r < 80 && b < 80 : r > 150 && g < 80 && b < 80))
            return true;
    }
    return false;
}

}

/* A box opens over the page of the value it speaks of: -5 typed in K15's
   t_ep is set to 0, the design can no longer be computed, and while the
   box is open the page says so where it showed the green "0.697 <= 1 ok"
   of the sample's 20 mm. */
TEST_F(Run, ABoxOpensOverThePageOfTheNewValue)
{
    const std::string line = "F\x81r t_ep ist kein negativer Wert zul\x84ssig: -5 wurde durch 0 ersetzt.";
    const fs::path examples = fs::path(STAHL_SOURCE_DIR) / "examples";
    fs::copy_file(examples / "K15_01.INP", "K15_01.INP");
    fs::copy_file(examples / "K15_01.TXT", "K15_01.TXT");
    kwvtest::Reset();
    const std::string script = "snapshot before.png\nclick 164 115\nedit \"-5\" enter\nsnapshot box.png\n" + BOX_OK +
                               "edit \"\" esc\n" + Toolbar_Click(7) + END_NO_SAVE + END_OK;
    EXPECT_EQ(Run_Sample("15", script), 0);
    EXPECT_EQ(Boxes_With(line), 1);
    EXPECT_TRUE(U_Row_Shows("before.png", true));
    EXPECT_FALSE(U_Row_Shows("box.png", true));
    EXPECT_TRUE(U_Row_Shows("box.png", false));
}

/* A file refused at opening shows its "Lesefehler" box once: the page
   closed without a save reads it again for the list it leaves behind (a
   list of the page's values from a preview, or an older list beside it),
   silently, and leaves no list, as a batch run of the file. K15 with a
   word in place of n_sr. */
TEST_F(Run, AReadErrorBoxIsShownOnceWhateverClosesThePage)
{
    std::string damaged = Read_File_Bytes(std::string(STAHL_SOURCE_DIR) + "/examples/K15_01.INP");
    const size_t line_20 = damaged.find("\n 1 20.000000 0 2 ");
    ASSERT_NE(line_20, std::string::npos);
    damaged.replace(line_20, 18, "\n 1 20.000000 0 zwei ");
    struct Case {
        const char* name;
        bool older_list;
        std::string before;
    };
    const Case CASES[] = {
        {"a preview", false, Toolbar_Click(2)},
        {"an older list beside", true, ""},
    };
    for (const Case& c : CASES) {
        for (const auto& road : ROADS) {
            SCOPED_TRACE(std::string(c.name) + ", left by the " + road.name);
            kwvtest::Reset();
            fs::remove("K15_01.PRL");
            Write("K15_01.INP", damaged);
            fs::copy_file(fs::path(STAHL_SOURCE_DIR) / "examples" / "K15_01.TXT", "K15_01.TXT",
                          fs::copy_options::overwrite_existing);
            if (c.older_list) {
                Write("K15_01.PRL", OLD_LIST);
                fs::last_write_time("K15_01.PRL", fs::last_write_time("K15_01.INP") - std::chrono::seconds(60));
            }
            Run_Sample("15", BOX_OK + c.before + road.script);
            int read_error = 0;
            for (const kwvtest::MessageRecord& m : kwvtest::Messages())
                read_error += m.title == "Lesefehler";
            EXPECT_EQ(read_error, 1);
            EXPECT_EQ(Read("K15_01.INP"), damaged);
            EXPECT_FALSE(fs::exists("K15_01.PRL"));
        }
    }
}

}  // namespace
}  // namespace stahl_ec3_mainloop_test
