#include <gtest/gtest.h>

#include <string>

#include "platform/testhooks.h"
#include "platform/vodudiredu.h"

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
    /* the script exhausted acts as a close: the callback ends the run */
    kwvtest::Push_Script("answer yes\n");
    EXPECT_THROW(Edit_Prop_Sheet(), kwv::ScriptMismatch);   /* a typed answer where an event is awaited */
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
    /* an editor that meets an event is a mismatch */
    kwvtest::Push_Script("click 20 20\n");
    EXPECT_THROW(Short_Edit_Float(100, 100, "%8.2f", &v), kwv::ScriptMismatch);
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
