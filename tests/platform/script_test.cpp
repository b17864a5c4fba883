#include <gtest/gtest.h>

#include <string>

#include "platform/testhooks.h"
#include "platform/vodudiredu.h"

namespace platform_script_test {
namespace {

/* A script drives a sheet the way a user would. */
class Script : public ::testing::Test {
protected:
    int button = 0, help = 0, area = 0, scroll = 0;
    void SetUp() override
    {
        kwvtest::Reset();
        kwvtest::Set_Env("KWV_BACKEND", "headless");
        kwvtest::Set_Env("KWV_SCREEN", "640x480");
        kwvtest::Set_Exit_Handler([](int code) { throw kwv::HostExit(code); });
        ASSERT_EQ(Init_Grafik_Mode(), 0);
        Init_Prop_Sheets();
        Set_NoFrameFlag_to_Next_PropSheet();
        Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, 0, "", 120, 1);
        button = Add_Single_Button_to_PS(10, 10, 0, 7, "Ende", nullptr, 0);       /* 10..51 x 10..33 */
        help = Add_Help_to_PS(100, 10, 1, 0, 0, "di303_komponente_3");
        area = Add_Escape_Area_to_PS(9, 55, NPIXEL_X - 26, NPIXEL_Y - 26, 1, 100);
        Set_Escape_Area_to_MouseMoveEvent(area, 1);
        Set_Windows_Break_Button(-1);
        Activate_Prop_Sheet();
    }
    void TearDown() override { kwvtest::Reset(); }
};

TEST_F(Script, ClickPressHelpAndKeys)
{
    kwvtest::Push_Script("click 20 20\n"
                         "press left 200 200\nrelease 200 200\n"
                         "click 110 20\nmove 300 300\n");
    EXPECT_EQ(Edit_Prop_Sheet(), 7);                    /* the button's code */
    EXPECT_EQ(M_LEFT, 0);
    EXPECT_EQ(Edit_Prop_Sheet(), 100);                  /* area press: its code ... */
    EXPECT_EQ(M_LEFT, 1);                               /* ... with the release pending */
    EXPECT_EQ(M_XPOS, 200);
    Get_Mouse_Event();
    EXPECT_EQ(M_LEFT, 0);
    /* help opens its topic and does not return; the move then does */
    EXPECT_EQ(Edit_Prop_Sheet(), 100);
    ASSERT_EQ(kwvtest::Help_Topics().size(), 1u);
    EXPECT_EQ(kwvtest::Help_Topics()[0], "di303_komponente_3");
}

TEST_F(Script, EscapeGivesTheBreakCodeAndCloseEndsTheRun)
{
    Set_Windows_Break_Button(2);
    kwvtest::Push_Script("key esc\n");
    EXPECT_EQ(Edit_Prop_Sheet(), 2);
    Set_Windows_Break_Button(-1);
    static int asked = 0;
    asked = 0;
    KWVSetCloseFct([]() { ++asked; return Answer_is_Yes(1) ? 0x8000 : 0; });
    kwvtest::Push_Script("close\n");
    EXPECT_THROW(Edit_Prop_Sheet(), kwv::HostExit);
    EXPECT_EQ(asked, 1);
}

/* The exit code a run ends with, and what it wrote to standard error. */
static int Exit_Code_Of(void (*run)(), std::string* err)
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

/* A script out of step with the program ends the run with its own exit code
   and names the line it stopped at: a typed answer where the sheet waits
   for the mouse, ... */
TEST_F(Script, OutOfStepEndsWithTheLineNamed)
{
    std::string err;
    kwvtest::Push_Script("move 5 5\nanswer yes\n");
    EXPECT_EQ(Exit_Code_Of([] { Edit_Prop_Sheet(); }, &err), kwvtest::SCRIPT_OUT_OF_STEP);
    EXPECT_NE(err.find("Zeile 2"), std::string::npos) << err;
    EXPECT_NE(err.find("answer yes"), std::string::npos) << err;
}

/* ... or a click where an editor waits for typed text */
TEST_F(Script, OutOfStepInAnEditor)
{
    std::string err;
    kwvtest::Push_Script("click 20 20\n");
    EXPECT_EQ(Exit_Code_Of([] {
                  double v = 0;
                  Short_Edit_Float(100, 100, "%8.2f", &v);
              }, &err),
              kwvtest::SCRIPT_OUT_OF_STEP);
    EXPECT_NE(err.find("Zeile 1 "), std::string::npos) << err;
    EXPECT_NE(err.find("click 20 20"), std::string::npos) << err;
}

TEST_F(Script, NumberAndTextEditors)
{
    kwvtest::Push_Script("edit \"1,5\" enter\n"
                         "edit \"abc\" enter\n"
                         "edit \"2\" up\n"
                         "edit \"7\" esc\n"
                         "edit \"Tr\xC3\xA4" "ger\" tab\n");
    double v = 3.0;
    EXPECT_NE(Short_Edit_Float(100, 100, "%8.2f", &v), 0);
    EXPECT_DOUBLE_EQ(v, 1.5);
    EXPECT_EQ(LAST_SHEET_EDIT_KEY, 13);
    EXPECT_NE(Short_Edit_Float(100, 100, "%8.2f", &v), 0);
    EXPECT_DOUBLE_EQ(v, 1.5);                           /* unparsable: the old value */
    EXPECT_EQ(Short_Edit_Float(100, 100, "%8.2f", &v), 0);
    EXPECT_DOUBLE_EQ(v, 2.0);
    EXPECT_EQ(LAST_SHEET_EDIT_KEY, 328);                /* same field a row up */
    EXPECT_EQ(Short_Edit_Float(100, 100, "%8.2f", &v), 0);
    EXPECT_DOUBLE_EQ(v, 2.0);                           /* Esc keeps the old value */
    char text[11] = "alt";
    EXPECT_NE(Short_Edit_Text(100, 100, text, 10, 0), 0);
    EXPECT_STREQ(text, "Tr\x84ger");                    /* typed UTF-8 arrives as CP850 */
    EXPECT_EQ(LAST_SHEET_EDIT_KEY, 9);
}

/* A text that is not a finite number keeps the field's value and says so,
   as the window's editor keeps its box open: a saved "nan", "inf" or
   overflow would make the input file unreadable. */
TEST_F(Script, NumberEditorKeepsTheValueForWhatIsNoNumber)
{
    static const char* const TYPED[] = {"abc", "nan", "inf", "-infinity", "1e999", "0x10", "", "2,5,1"};
    for (const char* typed : TYPED) {
        /* a number beyond every double is a number too large */
        const std::string reason = std::string(typed) == "1e999" ? "Zahl zu gro\xE1, Betrag h\x94" "chstens 10^15"
                                                                  : "keine Zahl";
        kwvtest::Push_Script(std::string("edit \"") + typed + "\" tab\n");
        double v = 20.0;
        testing::internal::CaptureStderr();
        EXPECT_NE(Short_Edit_Float(100, 100, "%8.2f", &v), 0) << typed;
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_DOUBLE_EQ(v, 20.0) << typed;
        EXPECT_NE(err.find(reason + ", der Wert bleibt 20.00: edit \"" + std::string(typed) + "\" tab"),
                  std::string::npos) << err;
    }
    kwvtest::Push_Script("edit \" -1.5E+2 \" enter\n");
    double v = 20.0;
    EXPECT_NE(Short_Edit_Float(100, 100, "%8.2f", &v), 0);
    EXPECT_DOUBLE_EQ(v, -150.0);
}

TEST_F(Script, AnswersAndTimedWaits)
{
    /* a typed answer at the head makes a timed wait time out without popping */
    kwvtest::Push_Script("answer no\n");
    KWVMessage rec;
    InitKWVMessage(&rec);
    EXPECT_EQ(GetKWVMessage(0x40000022, &rec), 0);
    Init_Message();
    Fill_Message("Aktuelle Bearbeitung abbrechen?");
    EXPECT_EQ(Answer_is_Yes(1), 0);
    ASSERT_EQ(kwvtest::Messages().size(), 1u);
    EXPECT_EQ(kwvtest::Messages()[0].kind, 1);
    EXPECT_EQ(kwvtest::Messages()[0].answer, 0);
    /* without an answer the default is taken and recorded */
    EXPECT_EQ(Answer_is_Yes(1), 1);
    EXPECT_EQ(kwvtest::Messages().back().answer, 1);
    /* events come with their bits */
    kwvtest::Push_Script("move 5 6\nwheel 2 300 300\nkey a\n");
    EXPECT_EQ(GetKWVMessage(0x40000022, &rec), 0x20);
    EXPECT_EQ(M_XPOS, 5);
    EXPECT_EQ(GetKWVMessage(0x4000, &rec), 0x4000);
    EXPECT_EQ(M_SCROLL, 2);
    EXPECT_EQ(hitkey(), 'a');
    EXPECT_EQ(getkey(), 'a');
    EXPECT_EQ(hitkey(), -1);
}

TEST_F(Script, ScrollPositionReadBackClamped)
{
    Undefine_Prop_Sheet();
    Define_Prop_Sheet(0, 0, 400, 400, 0, 0, "", 120, 1);
    static int painted = 0;
    painted = 0;
    int a = Add_Scrollable_Area_to_PS(10, 10, 209, 309, 1, 0, 10, 10,
                                      [](int, int, int, int, int, int, int, void*) { ++painted; }, nullptr, 1);
    int v = Add_VSlider_to_Scrollable_Area(a, 5, 10, -1, 0);
    EXPECT_NE(v, 0);
    Resize_Origin_of_Scrollable_Area_PS(a, 200, 1000);  /* content 1000 high, visible 300 */
    int sx, sy;
    Set_Scrollable_Area_PS(a, 0, 900);
    Inquire_Scrollable_Area_PS(a, &sx, &sy);
    EXPECT_EQ(sy, 700);
    Set_Scrollable_Area_PS(a, 0, -5);
    Inquire_Scrollable_Area_PS(a, &sx, &sy);
    EXPECT_EQ(sy, 0);
    Activate_Prop_Sheet();
    EXPECT_GE(painted, 1);
    /* the wheel over the area scrolls it by a tenth of its height */
    kwvtest::Push_Script("wheel -1 50 50\nclose\n");
    Set_Windows_OK_Button(9);
    EXPECT_EQ(Edit_Prop_Sheet(), 9);
    Inquire_Scrollable_Area_PS(a, &sx, &sy);
    EXPECT_EQ(sy, 30);
}

/* The window's close button reaches the close callback also while the
   program waits for messages over the page (hover waits). */
TEST_F(Script, CloseWhileWaitingReachesTheCallback)
{
    static int asked = 0;
    asked = 0;
    KWVSetCloseFct([]() { ++asked; return 0; });     /* "Nein": the run goes on */
    kwvtest::Push_Script("close\nmove 300 300\n");
    KWVMessage rec;
    InitKWVMessage(&rec);
    EXPECT_EQ(GetKWVMessage(0x40000022, &rec), 0);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(GetKWVMessage(0x40000022, &rec), 0x20);  /* the page goes on */
}

/* Over a dialog the close ends the wait (the pointer counts as gone) and
   the sheet editor then closes the dialog with its cancel button's code;
   the dialog's close box and Esc do the same. */
TEST_F(Script, DialogsCloseThroughCloseBoxEscAndWindow)
{
    Define_Prop_Sheet(100, 100, 399, 299, 1, 1, "Ausdrucksteuerung", 10, 1);
    Add_Single_Button_to_PS(114, 270, 0, 9, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    Add_Single_Button_to_PS(359, 270, 0, 8, nullptr, SYMBOLIC_OK_RASTER, 0);
    int area = Add_Escape_Area_to_PS(110, 142, 370, 250, 1, 1);
    Set_Escape_Area_to_MouseMoveEvent(area, 1);
    Activate_Prop_Sheet();
    static int asked = 0;
    asked = 0;
    KWVSetCloseFct([]() { ++asked; return 0; });
    kwvtest::Push_Script("key esc\nclick 388 110\nclose\n");
    EXPECT_EQ(Edit_Prop_Sheet(), 9);                    /* Esc */
    EXPECT_EQ(Edit_Prop_Sheet(), 9);                    /* the close box right in the title bar */
    KWVMessage rec;
    InitKWVMessage(&rec);
    EXPECT_EQ(GetKWVMessage(0x40000022, &rec), 0);      /* the window's close button ... */
    EXPECT_EQ(M_XPOS, -1);
    EXPECT_EQ(Edit_Prop_Sheet(), 9);                    /* ... closes the dialog */
    EXPECT_EQ(asked, 0);
}

/* A click is a press and a release; a timed wait right after the press
   still sees the button held, as it would with a hand on the mouse, so a
   tracker that looks first (the toolbar) takes the click without a move. */
TEST_F(Script, ClickHoldsTheButtonForOneTimedWait)
{
    kwvtest::Push_Script("click 200 200\n");
    EXPECT_EQ(Edit_Prop_Sheet(), 100);
    EXPECT_EQ(M_LEFT, 1);
    KWVMessage rec;
    InitKWVMessage(&rec);
    EXPECT_EQ(GetKWVMessage(0x40000022, &rec), 0);
    EXPECT_EQ(M_LEFT, 1);
    EXPECT_EQ(GetKWVMessage(0x40000023, &rec), 0x1);
    EXPECT_EQ(M_LEFT, 0);
}

/* Enter presses a dialog's default button only while that button can be
   pressed: a disabled or greyed default leaves the Enter to the program,
   and the Esc after it cancels. */
TEST_F(Script, EnterPressesOnlyAnEnabledDefaultButton)
{
    struct EnterCase {
        int state;      /* 1 active, 0 off, -1 greyed */
        int code;       /* what the sheet editor gives */
    };
    const EnterCase CASES[] = {{1, 8}, {0, 9}, {-1, 9}};
    for (const EnterCase& c : CASES) {
        SCOPED_TRACE(c.state);
        Define_Prop_Sheet(100, 100, 399, 299, 1, 1, "Ausdrucksteuerung", 10, 1);
        Add_Single_Button_to_PS(114, 270, 0, 9, nullptr, SYMBOLIC_BREAK_RASTER, 0);
        int ok = Add_Single_Button_to_PS(359, 270, 0, 8, nullptr, SYMBOLIC_OK_RASTER, 0);
        Move_Mouse_Cursor_to_Button_of_PS(ok, 0, 0);   /* the default button */
        Change_Activity_PS(ok, c.state);
        Activate_Prop_Sheet();
        kwvtest::Push_Script("key enter\nkey esc\n");
        EXPECT_EQ(Edit_Prop_Sheet(), c.code);
        Undefine_Prop_Sheet();
    }
}

/* The window's close while a wait takes keys (a text box): the wait gets
   one Esc, and no key queued behind the close is shown until the sheet
   editor has taken the close, so a loop that reads keys while one is
   shown ends (hitkey showed the key behind, getkey gave Esc and left it). */
TEST_F(Script, KeysBehindACloseAreNotShown)
{
    Define_Prop_Sheet(100, 100, 300, 300, 1, 0, "Dialog", 10, 1);
    Set_Windows_Break_Button(2);
    Activate_Prop_Sheet();
    kwvtest::Push_Script("close\nkey z\n");
    EXPECT_EQ(GetKWVMessage(0x1400A, nullptr), 0x10000);
    EXPECT_EQ(hitkey(), 27);
    EXPECT_EQ(getkey(), 27);
    int reads = 0;
    while (hitkey() != -1 && reads < 5) {
        getkey();
        reads++;
    }
    EXPECT_EQ(reads, 0);
    EXPECT_EQ(GetKWVMessage(0x1400A, nullptr), 0);      /* the pointer has left */
    EXPECT_EQ(M_XPOS, -1);
    EXPECT_EQ(Edit_Prop_Sheet(), 2);                    /* the dialog closes */
    EXPECT_EQ(getkey(), 'z');                           /* the key behind it stays for later */
    Undefine_Prop_Sheet();
}

}  // namespace
}  // namespace platform_script_test
