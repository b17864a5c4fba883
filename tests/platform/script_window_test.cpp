/* The script drives the window as it drives the headless screen: each entry
   becomes the events a user makes, and the program meets them on the
   window's event path. Every case runs with both backends; the window ones
   under SDL's offscreen driver in a child process of this program (the
   window library, once loaded, stays mapped, and another test checks that a
   headless run never maps it). */
#include <gtest/gtest.h>

#include "support/self_path.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "formkit/views.h"
#include "platform/testhooks.h"
#include "platform/vodudiredu.h"

extern char** environ;

namespace platform_script_window_test {
namespace {

namespace {

namespace fs = std::filesystem;

const char* const CHILD_FLAG = "SCRIPT_WINDOW_CHILD";

std::string Read(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

enum ChildRun { IN_CHILD, CHILD_RAN, CHILD_SKIPPED };

/* Runs the current test again in a child process with the window under the
   offscreen driver; in the parent the child's outcome is checked, the child
   goes on with the test. */
ChildRun Run_In_Window_Child()
{
    if (std::getenv(CHILD_FLAG))
        return IN_CHILD;
    const testing::TestInfo* t = testing::UnitTest::GetInstance()->current_test_info();
    std::string filter = std::string("--gtest_filter=") + t->test_suite_name() + "." + t->name();
    std::string self = Self_Path();
    std::string out = fs::temp_directory_path().string() + "/script_window_" + std::to_string(getpid()) + ".out";
    std::vector<std::string> env_text = {std::string(CHILD_FLAG) + "=1", "SDL_VIDEODRIVER=offscreen",
                                         "ASAN_OPTIONS=detect_leaks=0"};
    /* the child runs its one test whole, whatever shard the parent is */
    for (char** e = environ; *e; ++e) {
        const std::string var(*e);
        bool kept = true;
        for (const char* name : {"SDL_VIDEODRIVER=", "ASAN_OPTIONS=", "GTEST_TOTAL_SHARDS=", "GTEST_SHARD_INDEX=",
                                 "GTEST_SHARD_STATUS_FILE="})
            kept = kept && var.rfind(name, 0) != 0;
        if (kept)
            env_text.push_back(*e);
    }
    std::vector<char*> env;
    for (std::string& s : env_text)
        env.push_back(&s[0]);
    env.push_back(nullptr);
    std::vector<char*> argv = {&self[0], &filter[0], nullptr};
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&files, 1, 2);
    pid_t pid = 0;
    int rc = posix_spawn(&pid, self.c_str(), &files, nullptr, argv.data(), env.data());
    posix_spawn_file_actions_destroy(&files);
    EXPECT_EQ(rc, 0);
    int status = 0;
    if (rc == 0)
        waitpid(pid, &status, 0);
    std::string text = Read(out);
    fs::remove(out);
    if (text.find("[  SKIPPED ]") != std::string::npos)
        return CHILD_SKIPPED;
    EXPECT_TRUE(rc == 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0) << text;
    EXPECT_NE(text.find("[  PASSED  ] 1 test"), std::string::npos) << text;
    return CHILD_RAN;
}

/* The exit code a run ends with (the exit handler throws it), and what it
   wrote to standard error. */
int Exit_Code_Of(void (*run)(), std::string* err)
{
    int code = -1;
    testing::internal::CaptureStderr();
    try {
        run();
    } catch (const kwv::HostExit& e) {
        code = e.code;
    }
    *err = testing::internal::GetCapturedStderr();
    return code;
}

/* A full-screen page (640 x 480) with a button, a page area that reports
   moves and a view on it, headless or in the window. */
class ScriptBothWays : public ::testing::TestWithParam<const char*> {
protected:
    bool parent = false;
    int view = -1;
    void SetUp() override
    {
        kwvtest::Reset();
        kwvtest::Set_Exit_Handler([](int code) { throw kwv::HostExit(code); });
        kwvtest::Set_Env("KWV_SCREEN", "640x480");
        kwvtest::Set_Env("KWV_BACKEND", GetParam());
        if (std::string(GetParam()) == "window") {
            ChildRun run = Run_In_Window_Child();
            parent = run != IN_CHILD;
            if (run == CHILD_SKIPPED)
                GTEST_SKIP() << "no window under the offscreen driver";
            if (parent)
                return;
        }
        ASSERT_EQ(Init_Grafik_Mode(), 0);
        if (std::string(GetParam()) == "window" && !kwvtest::Window_Is_Open())
            GTEST_SKIP() << "no window";
        Init_Prop_Sheets();
        Set_NoFrameFlag_to_Next_PropSheet();
        Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, 0, "", 120, 1);
        Add_Single_Button_to_PS(10, 10, 0, 7, "Ende", nullptr, 0);             /* 10..51 x 10..33 */
        int area = Add_Escape_Area_to_PS(9, 55, NPIXEL_X - 26, NPIXEL_Y - 26, 1, 100);
        Set_Escape_Area_to_MouseMoveEvent(area, 1);
        view = Create_View_Area(9, 55, NPIXEL_X - 26, NPIXEL_Y - 26, 0, 0);
        Activate_Prop_Sheet();
    }
    void TearDown() override
    {
        if (view >= 0)
            Free_View_Area(view);
        kwvtest::Reset();
    }
};

INSTANTIATE_TEST_SUITE_P(Backends, ScriptBothWays, ::testing::Values("headless", "window"));

}

/* A click after a move on the page: the page's waits (two in a row, as the
   load table's and the page's) meet the pointer's move away and end, and
   the press reaches the button instead of being taken as a click on
   nothing of the page. */
TEST_P(ScriptBothWays, PressAfterAMoveOnThePageReachesTheButton)
{
    if (parent)
        return;
    kwvtest::Push_Script("move 300 300\nclick 20 20\n");
    EXPECT_EQ(Edit_Prop_Sheet(), 100);
    Wait_View_Idle(view);
    EXPECT_EQ(Handle_View_Events(view), 0);
    EXPECT_EQ(M_LEFT, 0);
    EXPECT_EQ(Edit_Prop_Sheet(), 7);
}

/* A key that no open editor or list takes goes nowhere: typed while the
   sheet editor waits, while a page's wait for the mouse runs, or kept by a
   wait that then took none, it does not reach the next reader of keys (a
   text box that opens next, the remarks' say, would start with it). */
TEST_P(ScriptBothWays, KeysThatNoOneTakesGoNowhere)
{
    if (parent)
        return;
    struct Road {
        const char* what;
        const char* script;
        void (*waits)(int view);
    };
    static const Road ROADS[] = {
        {"the sheet editor waits", "key 7\nkey 7\nclick 20 20\nkey a\n",
         [](int) { EXPECT_EQ(Edit_Prop_Sheet(), 7); }},
        {"the page's wait for the mouse", "move 300 300\nkey 7\nkey 7\nmove 20 20\nkey a\n",
         [](int view) {
             EXPECT_EQ(Edit_Prop_Sheet(), 100);
             Wait_View_Idle(view);
             EXPECT_EQ(M_XPOS, 20);
         }},
        {"a wait kept a key it did not take", "key 7\nclick 20 20\nkey a\n",
         [](int) {
             KWVMessage rec;
             InitKWVMessage(&rec);
             EXPECT_EQ(GetKWVMessage(0x10000, &rec), 0x10000);
             EXPECT_EQ(Edit_Prop_Sheet(), 7);
         }},
    };
    for (const Road& r : ROADS) {
        kwvtest::Push_Script(r.script);
        r.waits(view);
        EXPECT_EQ(getkey(), 'a') << r.what;
        EXPECT_EQ(hitkey(), -1) << r.what;
    }
}

/* Esc closes a dialog also while the pointer rests on its page and the
   page's wait takes no keys; the next entry then goes to the page again. */
TEST_P(ScriptBothWays, EscClosesADialogWhosePageWaits)
{
    if (parent)
        return;
    Define_Prop_Sheet(100, 100, 400, 400, 1, 1, "Dialog", 10, 1);
    Add_Single_Button_to_PS(120, 360, 0, 5, "Weiter", nullptr, 0);              /* 120..x x 360..383 */
    int area = Add_Escape_Area_to_PS(110, 130, 390, 340, 1, 1);
    Set_Escape_Area_to_MouseMoveEvent(area, 1);
    Set_Windows_Break_Button(9);
    int dialog_view = Create_View_Area(110, 130, 390, 340, 0, 0);
    Activate_Prop_Sheet();
    kwvtest::Push_Script("move 200 200\nkey esc\nclick 130 370\n");
    EXPECT_EQ(Edit_Prop_Sheet(), 1);
    EXPECT_EQ(Handle_View_Events(dialog_view), 0);
    EXPECT_EQ(Edit_Prop_Sheet(), 9);                    /* Esc: the break code */
    EXPECT_EQ(Edit_Prop_Sheet(), 5);                    /* the click after it */
    Free_View_Area(dialog_view);
    Undefine_Prop_Sheet();
}

/* A key entry reaches the program as the same code either way: special
   keys, control keys, printable characters and CP850 letters. */
TEST_P(ScriptBothWays, KeysArriveAsTheirCodes)
{
    if (parent)
        return;
    struct KeyCase {
        const char* entry;
        int code;
    };
    static const KeyCase KEYS[] = {
        {"esc", 27},   {"enter", 13},      {"tab", 9},         {"backspace", 8}, {"f1", 315},
        {"up", 328},   {"pgdn", 337},      {"del", 339},       {"ctrl+home", 375}, {"ctrl+end", 373},
        {"ctrl+c", 3}, {"ctrl+z", 26},     {"a", 'a'},         {"Z", 'Z'},       {"7", '7'},
        {",", ','},    {"132", 0x84},      {"225", 0xE1},      {"253", 0xFD},
    };
    std::string script;
    for (const KeyCase& k : KEYS)
        script += std::string("key ") + k.entry + "\n";
    kwvtest::Push_Script(script);
    for (const KeyCase& k : KEYS)
        EXPECT_EQ(getkey(), k.code) << k.entry;
}

/* A message box takes the script's answer as a click on its button; an
   entry that is not for the box leaves it to its default and stays for the
   page. */
TEST_P(ScriptBothWays, MessageBoxAnsweredByItsButtons)
{
    if (parent)
        return;
    kwvtest::Push_Script("answer no\nanswer yes\nclick 20 20\n");
    Fill_Message("Weiter?");
    EXPECT_EQ(Answer_is_Yes(1), 0);
    Fill_Message("Weiter?");
    EXPECT_EQ(Answer_is_Yes(0), 1);
    std::string err;
    testing::internal::CaptureStderr();
    Fill_Message("Weiter?");
    EXPECT_EQ(Answer_is_Yes(0), 0);                     /* the click is not on the box */
    err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Meldung ohne Antwort"), std::string::npos) << err;
    EXPECT_EQ(Edit_Prop_Sheet(), 7);
}

/* The wheel scrolls the area under its position, not the one where the
   pointer was. */
TEST_P(ScriptBothWays, WheelScrollsTheAreaUnderIt)
{
    if (parent)
        return;
    int left = Add_Scrollable_Area_to_PS(60, 60, 200, 200, 0, 0, 0, 0, nullptr, nullptr, 0);
    int right = Add_Scrollable_Area_to_PS(300, 60, 440, 200, 0, 0, 0, 0, nullptr, nullptr, 0);
    Resize_Origin_of_Scrollable_Area_PS(left, 141, 1000);
    Resize_Origin_of_Scrollable_Area_PS(right, 141, 1000);
    Set_Windows_Break_Button(9);
    kwvtest::Push_Script("wheel -1 350 100\nkey esc\n");
    EXPECT_EQ(Edit_Prop_Sheet(), 9);
    int sx, sy;
    Inquire_Scrollable_Area_PS(right, &sx, &sy);
    EXPECT_EQ(sy, 14);                                  /* a tenth of its 141 pixels */
    Inquire_Scrollable_Area_PS(left, &sx, &sy);
    EXPECT_EQ(sy, 0);
}

/* Any number of wheel steps, up to the largest an int holds, ends at the
   area's top or bottom. */
TEST_P(ScriptBothWays, WheelOfAnyStepsEndsAtTopOrBottom)
{
    if (parent)
        return;
    int area = Add_Scrollable_Area_to_PS(300, 60, 440, 200, 0, 0, 0, 0, nullptr, nullptr, 0);
    Resize_Origin_of_Scrollable_Area_PS(area, 141, 1000);
    Set_Windows_Break_Button(9);
    struct WheelCase {
        const char* entry;
        int sy;                                         /* of 1000 - 141 = 859 */
    };
    const WheelCase CASES[] = {
        {"wheel -2147483647 350 100", 859},
        {"wheel 2147483647 350 100", 0},
        {"wheel -2147483648 350 100", 859},
        {"wheel -1 350 100", 859},
        {"wheel 1 350 100", 845},                       /* a tenth of its 141 pixels up */
    };
    for (const WheelCase& c : CASES) {
        kwvtest::Push_Script(std::string(c.entry) + "\nkey esc\n");
        EXPECT_EQ(Edit_Prop_Sheet(), 9) << c.entry;
        int sx, sy;
        Inquire_Scrollable_Area_PS(area, &sx, &sy);
        EXPECT_EQ(sy, c.sy) << c.entry;
    }
}

/* A typed entry where the page waits for the mouse ends the run with the
   line named. */
TEST_P(ScriptBothWays, OutOfStepEndsTheRun)
{
    if (parent)
        return;
    std::string err;
    kwvtest::Push_Script("move 5 5\nedit \"12\" enter\n");
    EXPECT_EQ(Exit_Code_Of([] { Edit_Prop_Sheet(); }, &err), kwvtest::SCRIPT_OUT_OF_STEP);
    EXPECT_NE(err.find("Zeile 2"), std::string::npos) << err;
    EXPECT_NE(err.find("edit \"12\" enter"), std::string::npos) << err;
}

/* A number field's editor: the typed text replaces the value and the
   script's key leaves it; a text that is not a number keeps the old value
   and leaves with the same key (in the window the editor refuses it and
   the old text is typed back), and standard error says so; the text as
   opened changes nothing, not even the digits the field does not show. */
TEST_P(ScriptBothWays, NumberFieldEditsEndAlike)
{
    if (parent)
        return;
    struct EditCase {
        const char* entry;
        double value;                        /* afterwards, from 20.04 */
        int result, key;
        const char* refused;                 /* the reason on standard error, or null */
    };
    /* every number too large says so, up to 1e999, which no double holds */
    static const char* const LARGE = "Zahl zu gro\xE1, Betrag h\x94" "chstens 10^15";
    static const EditCase CASES[] = {
        {"edit \"22,5\" enter", 22.5, 1, 13, nullptr},
        {"edit \" 3e2 \" up", 300.0, 0, 328, nullptr},
        {"edit \"abc\" enter", 20.04, 1, 13, "keine Zahl"},
        {"edit \"\" tab", 20.04, 1, 9, "keine Zahl"},
        {"edit \"1e999\" down", 20.04, 0, 336, LARGE},
        /* no file of the program holds a magnitude above 10^15 */
        {"edit \"1e15\" enter", 1e15, 1, 13, nullptr},
        {"edit \"-1e15\" tab", -1e15, 1, 9, nullptr},
        {"edit \"1.0000001e15\" enter", 20.04, 1, 13, LARGE},
        {"edit \"-2e15\" tab", 20.04, 1, 9, LARGE},
        {"edit \"1e20\" enter", 20.04, 1, 13, LARGE},
        {"edit \"-1e400\" tab", 20.04, 1, 9, LARGE},
        {"edit \"abc\" esc", 20.04, 0, 27, nullptr},
        {"edit \"20.0\" enter", 20.04, 1, 13, nullptr},
    };
    for (const EditCase& c : CASES) {
        kwvtest::Push_Script(std::string(c.entry) + "\nkey x\n");
        double v = 20.04;
        testing::internal::CaptureStderr();
        int result = Short_Edit_Float(200, 200, "%6.1f", &v);
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_DOUBLE_EQ(v, c.value) << c.entry;
        EXPECT_EQ(result, c.result) << c.entry;
        EXPECT_EQ(LAST_SHEET_EDIT_KEY, c.key) << c.entry;
        if (c.refused)
            EXPECT_NE(err.find(std::string(c.refused) + ", der Wert bleibt 20.0: " + c.entry), std::string::npos)
                << c.entry << "\n" << err;
        else
            EXPECT_EQ(err.find("der Wert bleibt"), std::string::npos) << c.entry << "\n" << err;
        EXPECT_EQ(getkey(), 'x') << c.entry << ": the editor is closed";
    }
}

/* A field with a bound of its own (10^9 kN, a field whose file holds N)
   takes the bound and refuses what lies beyond it, headless and in the
   window alike: the old value stays, the script's key leaves, and
   standard error names the bound with the unit. */
TEST_P(ScriptBothWays, BoundedNumberFieldEditsEndAlike)
{
    if (parent)
        return;
    struct EditCase {
        const char* entry;
        double value;                        /* afterwards, from 20.04 */
        int key;
        bool refused;
    };
    static const EditCase CASES[] = {
        {"edit \"1e9\" enter", 1e9, 13, false},
        {"edit \"-1e9\" tab", -1e9, 9, false},
        {"edit \"1.000001e9\" enter", 20.04, 13, true},
        {"edit \"-2e9\" tab", 20.04, 9, true},
    };
    for (const EditCase& c : CASES) {
        kwvtest::Push_Script(std::string(c.entry) + "\nkey x\n");
        double v = 20.04;
        testing::internal::CaptureStderr();
        Set_Short_Edit_Float_Limit(1e9, "kN");
        Short_Edit_Float(200, 200, "%6.1f", &v);
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_DOUBLE_EQ(v, c.value) << c.entry;
        EXPECT_EQ(LAST_SHEET_EDIT_KEY, c.key) << c.entry;
        EXPECT_EQ(err.find("chstens 10^9 kN, der Wert bleibt 20.0: " + std::string(c.entry)) != std::string::npos,
                  c.refused) << c.entry << "\n" << err;
        EXPECT_EQ(getkey(), 'x') << c.entry << ": the editor is closed";
    }
}

/* The editor opens with the field's whole value, also where the field's
   format is narrower than the value: leaving it refused names the value
   as it stands, and retyping it changes nothing. */
TEST_P(ScriptBothWays, NumberEditorShowsTheWholeValue)
{
    if (parent)
        return;
    struct WideCase {
        const char* format;
        double value;
        const char* opened;
    };
    static const WideCase CASES[] = {
        {"%6.1f", 1e14, "100000000000000.0"},
        {"%6.1f", -123456789.25, "-123456789.2"},
        {"%5.0f", 1e15, "1000000000000000"},
        {"%6.1f", 20.04, "20.0"},
    };
    for (const WideCase& c : CASES) {
        kwvtest::Push_Script("edit \"abc\" enter\nkey x\n");
        double v = c.value;
        testing::internal::CaptureStderr();
        Short_Edit_Float(200, 200, c.format, &v);
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(v, c.value) << c.opened;
        EXPECT_NE(err.find(std::string("keine Zahl, der Wert bleibt ") + c.opened + ": edit"), std::string::npos)
            << err;
        EXPECT_EQ(getkey(), 'x') << c.opened;
    }
}

/* A popup menu's entry chosen by the script; a separator, a disabled entry
   and one that is not there give none, also in a sub-menu, and the menu is
   closed after it either way: the next key reaches the page. */
static int MENU_ACTIONS = 0;
TEST_P(ScriptBothWays, MenuEntriesThatCannotBeChosenGiveNone)
{
    if (parent)
        return;
    static KWVMenuEntry SUB_ENTRIES[2] = {
        {"Eins", 1, " ", [] { MENU_ACTIONS += 10; }, nullptr},
        {"Zwei", 0, " ", [] { MENU_ACTIONS += 100; }, nullptr},
    };
    static KWVMenu SUB = {6, 2, SUB_ENTRIES};
    static KWVMenuEntry ENTRIES[4] = {
        {"Kopieren", 1, " ", [] { MENU_ACTIONS += 1; }, nullptr},
        {"-", 1, " ", [] { MENU_ACTIONS += 1000; }, nullptr},
        {"Gesperrt", 0, " ", [] { MENU_ACTIONS += 1000; }, nullptr},
        {"Mehr", 1, " ", nullptr, &SUB},
    };
    static KWVMenu MENU = {10, 4, ENTRIES};
    struct MenuCase {
        const char* entries;
        int result, actions;
    };
    static const MenuCase CASES[] = {
        {"menu 1", 1, 1},        {"menu 2", -1, 0},         {"menu 3", -1, 0},         {"menu 9", -1, 0},
        {"menu 0", -1, 0},       /* entries count from 1: none, and nothing before the first */
        {"menu 4\nmenu 1", 4, 10}, {"menu 4\nmenu 2", -1, 0}, {"menu 4\nmenu 3", -1, 0},
    };
    for (const MenuCase& c : CASES) {
        MENU_ACTIONS = 0;
        M_XPOS = 200;
        M_YPOS = 200;
        kwvtest::Push_Script(std::string(c.entries) + "\nkey x\n");
        EXPECT_EQ(Menue_Manager(&MENU), c.result) << c.entries;
        EXPECT_EQ(MENU_ACTIONS, c.actions) << c.entries;
        EXPECT_EQ(getkey(), 'x') << c.entries << ": the menu is closed";
    }
    /* a script that ends while the menu is open closes it as Esc does */
    MENU_ACTIONS = 0;
    kwvtest::Push_Script("");
    EXPECT_EQ(Menue_Manager(&MENU), -1);
    EXPECT_EQ(MENU_ACTIONS, 0);
}

/* The picker gives only the characters it offers. */
TEST_P(ScriptBothWays, PickerGivesOnlyWhatItOffers)
{
    if (parent)
        return;
    struct PickCase {
        int byte, result;
    };
    static const PickCase CASES[] = {{225, 225}, {0x84, 0x84}, {0xC4, -1}, {'A', -1}, {225 + 256, -1}, {-31, -1}};
    for (const PickCase& c : CASES) {
        M_XPOS = 200;
        M_YPOS = 200;
        kwvtest::Push_Script("special " + std::to_string(c.byte) + "\nkey x\n");
        EXPECT_EQ(Get_UserSelected_SpecialCharacter(), c.result) << c.byte;
        EXPECT_EQ(getkey(), 'x') << c.byte << ": the picker is closed";
    }
}

/* An exhausted script closes the window; a page that goes on after the
   close callback ends the run, as nothing more will come. */
TEST_P(ScriptBothWays, ExhaustedScriptClosesTheWindow)
{
    if (parent)
        return;
    static int asked = 0;
    asked = 0;
    KWVSetCloseFct([]() { return ++asked, 0; });
    kwvtest::Push_Script("move 6 6\n");
    std::string err;
    EXPECT_EQ(Exit_Code_Of([] { Edit_Prop_Sheet(); }, &err), 0);
    EXPECT_EQ(asked, 1);
}

namespace {

/* Scripts of sample items that change values and save (screen 1280 x 1024:
   toolbar save at 1150 27 and end at 1240 27; the end dialog's "beenden
   ohne zu speichern" and OK; the save's box answered). Some begin with a
   move on the page before their first click: the click still reaches its
   place. */
struct SampleScript {
    int icon;
    const char* entries;
    const char* note = nullptr;              /* the line both runs write to standard error */
    std::vector<const char*> holds = {};     /* lines the saved input file holds (CP850) */
    const char* printed = nullptr;           /* a text the print list holds (CP850) */
};

const char* const SAVE_AND_END = "click 1150 27\nanswer yes\nclick 1240 27\nclick 555 528\nclick 730 570\n";

const SampleScript SAMPLES[] = {
    /* the shear panel: reinforcing plates on, parameters typed in */
    {11, "move 300 300\nclick 25 330\nclick 25 93\n"},
    /* the end plate: normal nut width, T-stub welds not taken into account; the
       save right after a move on the page */
    {15, "move 400 400\nclick 45 595\nclick 25 786\nmove 400 700\n"},
    /* the plate: compression on, a second load combination, factors not standard */
    {19, "click 25 203\nmove 500 500\nclick 658 236\nclick 25 282\n"},
    /* the plate in bearing: fitted bolt, double shear, deformation limited */
    {22, "move 200 200\nclick 95 159\nclick 155 274\nclick 25 552\n"},
    /* values typed into the fields' editors: the end plate 25 thick (Enter
       walks on to its width, left with Esc), load 1 150 kN and, after Tab
       over the other two values, its name with umlauts */
    {15, "click 164 115\nedit \"25\" enter\nedit \"\" esc\nclick 703 214\nedit \"150\" tab\n"
         "edit \"0\" tab\nedit \"0\" tab\nedit \"Schnee \xC3\xA4\xC3\xB6\xC3\xBC\" enter\n",
     nullptr, {"\n 25.000000 280.000000 400.000000\n", "\n Schnee~\x84\x94\x81~", "\n 150000.000000 0.000000 0.000000\n"}},
    /* the load, the other two values and its name, the column's mark; Enter on the mark walks on to
       the standard's list, which Esc closes */
    {11, "click 703 215\nedit \"250\" tab\nedit \"0\" tab\nedit \"0\" tab\nedit \"Ecke S\xC3\xBC" "d\" enter\nclick 157 286\n"
         "edit \"St\xC3\xBCtze B2\" enter\nkey esc\n",
     nullptr, {"\n St\x81tze~B2~", "\n Ecke~S\x81" "d~", "\n 250000.000000 0.000000 0.000000\n"}},
    /* a text that is not a number: the thickness stays 8.0 and the editor
       is left with Enter all the same (on to the width, left with Esc); the
       load with a decimal comma */
    {19, "click 290 137\nedit \"abc\" enter\nedit \"300\" esc\nclick 703 215\nedit \"275,5\" enter\n"
         "edit \"\" esc\n",
     "KWV_SCRIPT: Zeile 2: keine Zahl, der Wert bleibt 8.0: edit \"abc\" enter\n",
     {"\n 275500.000000 0.000000 150000.000000\n"}},
    /* the plate 15 thick (Enter opens the steel grade's list, Esc closes
       it), the bolt pitch 100; a load typed and left with Esc stays */
    {22, "click 184 181\nedit \"15\" enter\nkey esc\nclick 243 379\nedit \"100\" enter\nedit \"\" esc\n"
         "click 703 215\nedit \"350\" esc\n",
     nullptr, {"\n 15.000000 0.000000 0.000000\n", "\n 40.000000 30.000000 100.000000 80.000000\n",
               "\n 400000.000000 0.000000 0.000000\n"}},
    /* remarks in the print control's text box: typed, the sharp s from the
       box's popup menu and the special-character picker, the box and both
       sheets left with OK */
    {15, "click 1024 28\nclick 507 305\nclick 600 450\nkey S\nkey t\nkey o\nclick right 600 450\nmenu 1\n"
         "special 225\nkey e\nclick 912 378\nclick 799 786\n",
     nullptr, {}, "Sto\xE1" "e"},
};

std::string Quote(const std::string& s) { return "'" + s + "'"; }

/* A sample run that has not ended after this long hangs: far above what a
   sanitizer build takes on a loaded machine several times slower than ours
   (a few seconds each). */
const int SAMPLE_RUN_SECONDS = 900;

/* Runs the sample item in a fresh folder with the script; the exit code,
   the folder's input file and print list, and what went to standard error. */
struct SampleRun {
    int code = -1;
    std::string input, print_list, err;
};

SampleRun Run_Sample(int icon, const std::string& script, const std::string& backend)
{
    SampleRun r;
    const char* temp = std::getenv("TEMP");
    std::string dir = std::string(temp && temp[0] ? temp : "/tmp") + "/sample_" + backend + "_XXXXXX";
    if (!mkdtemp(&dir[0]))
        return r;
    const std::string stem = "K" + std::to_string(icon) + "_01";
    const fs::path examples = fs::path(STAHL_SOURCE_DIR) / "examples";
    fs::copy_file(examples / (stem + ".INP"), dir + "/" + stem + ".INP");
    fs::copy_file(examples / (stem + ".TXT"), dir + "/" + stem + ".TXT");
    std::ofstream(dir + "/script.txt") << script;
    const std::string cmd = "cd " + Quote(dir) + " && KWV_BACKEND=" + backend +
                            " SDL_VIDEODRIVER=offscreen KWV_SCREEN=1280x1024 KWV_SCRIPT=script.txt EXEC=" +
                            Quote(std::string(STAHL_SOURCE_DIR) + "/exec") + " DATA=" +
                            Quote(std::string(STAHL_SOURCE_DIR) + "/data") + " timeout " +
                            std::to_string(SAMPLE_RUN_SECONDS) + " " + Quote(STAHL_EC3_BIN) +
                            " K" + std::to_string(icon) + " " + std::to_string(icon) + " 1 0 >/dev/null 2>" +
                            Quote(dir + "/.err") + "; echo $? >" + Quote(dir + "/.rc");
    if (std::system(cmd.c_str()) == 0) {
        r.code = std::atoi(Read(dir + "/.rc").c_str());
        r.input = Read(dir + "/" + stem + ".INP");
        r.print_list = Read(dir + "/" + stem + ".PRL");
        r.err = Read(dir + "/.err");
        if (r.code == 124)                  /* timeout's exit code: the watchdog fired */
            ADD_FAILURE() << "K" << icon << " with the " << backend << " backend did not end within "
                          << SAMPLE_RUN_SECONDS << " s: the page waits for an event its script never gives";
    }
    fs::remove_all(dir);
    return r;
}

}

/* The same script gives the same saved input file and print list headless
   and in the window (offscreen driver), byte for byte; the input file is
   not the sample's any more, and both runs stay in step with their script
   (no line of it on standard error). */
TEST(SamplePagesInTheWindow, SaveTheSameFilesAsHeadless)
{
    for (const SampleScript& s : SAMPLES) {
        const std::string script = std::string(s.entries) + SAVE_AND_END;
        SampleRun headless = Run_Sample(s.icon, script, "headless");
        SampleRun window = Run_Sample(s.icon, script, "window");
        if (window.err.find("Kein Fenster m") != std::string::npos)
            GTEST_SKIP() << window.err;
        const std::string sample = Read(std::string(STAHL_SOURCE_DIR) + "/examples/K" + std::to_string(s.icon) + "_01.INP");
        EXPECT_EQ(headless.code, 1) << s.icon << "\n" << headless.err;
        EXPECT_EQ(window.code, 1) << s.icon << "\n" << window.err;
        EXPECT_NE(headless.input, sample) << s.icon;
        EXPECT_EQ(window.input, headless.input) << s.icon;
        for (const char* line : s.holds)
            EXPECT_NE(headless.input.find(line), std::string::npos) << s.icon << ": " << line;
        EXPECT_FALSE(headless.print_list.empty()) << s.icon;
        if (s.printed) {
            EXPECT_NE(headless.print_list.find(s.printed), std::string::npos) << s.icon << ": " << s.printed;
        }
        EXPECT_EQ(window.print_list, headless.print_list) << s.icon;
        for (const SampleRun* r : {&headless, &window}) {
            std::string err = r->err;
            if (s.note) {
                size_t at = err.find(s.note);
                EXPECT_NE(at, std::string::npos) << s.icon << "\n" << err;
                if (at != std::string::npos)
                    err.erase(at, std::strlen(s.note));
            }
            EXPECT_EQ(err.find("KWV_SCRIPT"), std::string::npos) << s.icon << "\n" << r->err;
            EXPECT_EQ(r->err.find("ERROR: "), std::string::npos) << s.icon << "\n" << r->err;   /* the sanitizers */
        }
    }
}

/* A page saved as it was read, or with an option clicked on and off again
   (the haunch's and the beam's "aus Profil"), saves the sample it read,
   byte for byte, in the window as headless: the profile names stored
   without trailing blanks (K12, K13, K24) among them. */
TEST(SamplePagesInTheWindow, AnOptionClickedOnAndOffSavesTheSample)
{
    const struct {
        int icon;
        const char* entries;
    } CASES[] = {
        {24, ""},
        {24, "click 45 194\nclick 45 176\n"},
        {24, "click 45 402\nclick 45 384\n"},
        {12, ""},
        {13, ""},
    };
    auto first_difference = [](const std::string& a, const std::string& b) {
        size_t at = 0, line = 1;
        while (at < a.size() && at < b.size() && a[at] == b[at])
            line += a[at++] == '\n';
        const size_t from = a.rfind('\n', at == 0 ? 0 : at - 1);
        const size_t start = from == std::string::npos ? 0 : from + 1;
        return "line " + std::to_string(line) + ": \"" + a.substr(start, a.find('\n', start) - start) +
               "\" -> \"" + b.substr(start, b.find('\n', start) - start) + "\"";
    };
    for (const auto& c : CASES) {
        const std::string sample = Read(std::string(STAHL_SOURCE_DIR) + "/examples/K" + std::to_string(c.icon) + "_01.INP");
        for (const char* backend : {"headless", "window"}) {
            SampleRun r = Run_Sample(c.icon, std::string(c.entries) + SAVE_AND_END, backend);
            if (r.err.find("Kein Fenster m") != std::string::npos)
                GTEST_SKIP() << r.err;
            EXPECT_EQ(r.code, 1) << "K" << c.icon << " " << backend << "\n" << r.err;
            EXPECT_TRUE(r.input == sample) << "K" << c.icon << " \"" << c.entries << "\" " << backend << ": "
                                           << first_difference(sample, r.input);
        }
    }
}

/* An edit far longer than its field: the field takes what it holds (a
   number field 31 characters, the load's name its 39), the rest is not
   typed at all, and the leaving key still arrives, so the window saves the
   same files as headless. */
TEST(SamplePagesInTheWindow, AnEditLongerThanItsFieldTakesWhatTheFieldHolds)
{
    std::string name, blanks(70000, ' ');
    for (int i = 0; i < 70000; ++i)
        name += (char)('A' + i % 26);
    const std::string script = "click 164 115\nedit \"25" + blanks + "\" enter\nedit \"\" esc\nclick 703 214\n"
                               "edit \"150\" tab\nedit \"0\" tab\nedit \"0\" tab\nedit \"" + name + "\" enter\n" + SAVE_AND_END;
    SampleRun headless = Run_Sample(15, script, "headless");
    SampleRun window = Run_Sample(15, script, "window");
    if (window.err.find("Kein Fenster m") != std::string::npos)
        GTEST_SKIP() << window.err;
    EXPECT_EQ(headless.code, 1) << headless.err;
    EXPECT_EQ(window.code, 1) << window.err;
    EXPECT_NE(headless.input.find("\n 25.000000 280.000000 400.000000\n"), std::string::npos);
    EXPECT_NE(headless.input.find("\n " + name.substr(0, 39) + "~"), std::string::npos);
    EXPECT_EQ(window.input, headless.input);
    EXPECT_EQ(window.print_list, headless.print_list);
    EXPECT_EQ(window.err.find("KWV_SCRIPT"), std::string::npos) << window.err;
}

/* SIGTERM, SIGINT (Ctrl-C) and SIGHUP (a closed terminal) end a run in
   the window as they end one without: as "beenden ohne zu speichern"
   does, with nothing saved, also while a script still has entries to
   give; nothing was changed, so the exit code is 0. The signal is sent
   once the run has reached its snapshot. */
class EndingSignal : public ::testing::TestWithParam<int> {};

TEST_P(EndingSignal, EndsTheRunInTheWindowAsWithoutAWindow)
{
    const int signal_sent = GetParam();
    const char* temp = std::getenv("TEMP");
    std::string dir = std::string(temp && temp[0] ? temp : "/tmp") + "/signal_XXXXXX";
    ASSERT_NE(mkdtemp(&dir[0]), nullptr);
    const fs::path examples = fs::path(STAHL_SOURCE_DIR) / "examples";
    fs::copy_file(examples / "K15_01.INP", dir + "/K15_01.INP");
    fs::copy_file(examples / "K15_01.TXT", dir + "/K15_01.TXT");
    {
        std::ofstream script(dir + "/script.txt");
        script << "move 400 400\nsnapshot " << dir << "/ready.png\n";
        for (int i = 0; i < 20000; ++i)
            script << "move " << 300 + i % 200 << " 400\n";
        script << SAVE_AND_END;
    }
    std::vector<std::string> env_text = {"KWV_BACKEND=window", "SDL_VIDEODRIVER=offscreen", "KWV_SCREEN=1280x1024",
                                         "KWV_SCRIPT=" + dir + "/script.txt", "ASAN_OPTIONS=detect_leaks=0",
                                         "EXEC=" + std::string(STAHL_SOURCE_DIR) + "/exec",
                                         "DATA=" + std::string(STAHL_SOURCE_DIR) + "/data"};
    const size_t own = env_text.size();
    for (char** e = environ; *e; ++e) {
        const std::string v = *e;
        bool replaced = false;
        for (size_t i = 0; i < own; ++i)
            replaced = replaced || v.rfind(env_text[i].substr(0, env_text[i].find('=') + 1), 0) == 0;
        if (!replaced)
            env_text.push_back(v);
    }
    std::vector<char*> env;
    for (std::string& s : env_text)
        env.push_back(&s[0]);
    env.push_back(nullptr);
    std::string bin = STAHL_EC3_BIN, a1 = "K15", a2 = "15", a3 = "1", a4 = "0";
    std::vector<char*> argv = {&bin[0], &a1[0], &a2[0], &a3[0], &a4[0], nullptr};
    const std::string err_path = dir + ".err";
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 2, err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addchdir_np(&files, dir.c_str());
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, bin.c_str(), &files, nullptr, argv.data(), env.data()), 0);
    posix_spawn_file_actions_destroy(&files);

    /* watchdogs only, generous for a sanitizer build on a busy machine */
    int status = 0;
    bool ended = false;
    for (int i = 0; i < 3000 && !fs::exists(dir + "/ready.png"); ++i) {
        if (waitpid(pid, &status, WNOHANG) == pid) {
            ended = true;
            break;
        }
        usleep(100000);
    }
    const bool ready = fs::exists(dir + "/ready.png");
    if (!ended)
        kill(pid, signal_sent);
    for (int i = 0; !ended && i < 3000; ++i) {
        ended = waitpid(pid, &status, WNOHANG) == pid;
        if (!ended)
            usleep(100000);
    }
    if (!ended) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
    }
    const std::string err = Read(err_path);
    fs::remove(err_path);
    if (err.find("Kein Fenster m") != std::string::npos) {
        fs::remove_all(dir);
        GTEST_SKIP() << err;
    }
    EXPECT_TRUE(ready) << "the run never reached its snapshot\n" << err;
    EXPECT_TRUE(ended) << "the run did not end within the watchdog's 300 s after " << strsignal(signal_sent);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << (WIFEXITED(status) ? "exit code " + std::to_string(WEXITSTATUS(status))
                              : std::string("ended by ") + strsignal(WTERMSIG(status)))
        << "\n" << err;
    EXPECT_EQ(Read(dir + "/K15_01.INP"), Read((examples / "K15_01.INP").string()));
    for (const auto& e : fs::directory_iterator(dir)) {
        const std::string n = e.path().filename().string();
        EXPECT_TRUE(n == "K15_01.INP" || n == "K15_01.TXT" || n == "script.txt" || n == "ready.png") << n;
    }
    fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(SamplePagesInTheWindow, EndingSignal, ::testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param == SIGTERM ? "SIGTERM"
                                                : info.param == SIGINT ? "SIGINT" : "SIGHUP");
                         });

}  // namespace
}  // namespace platform_script_window_test
