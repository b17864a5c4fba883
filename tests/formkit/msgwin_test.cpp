/*
 * Opens message channels and the progress window on the simulated screen, answers them with
 * scripted clicks and checks them by return values and by the recorded drawing calls. Scripts are
 * pushed before the call that shows a window, since that call takes its clicks from them. Channels
 * outlive a single test, so SetUp and TearDown both close them all.
 */
#include "formkit/msgchan.h"

#include <gtest/gtest.h>

#include <string>

#include "formkit/dialog_fixture.h"

namespace formkit_msgwin_test {
namespace {

namespace {

class MessageWindow : public ScriptedDialog {
protected:
    void SetUp() override
    {
        ScriptedDialog::SetUp();
        Message_System_On();
        Set_Message_Mode(MESSAGE_HOST);
        for (int i = 0; i < MESSAGE_CHANNELS; i++)
            Close_Message_Channel(i);
    }
    void TearDown() override
    {
        // The channels are closed before the base class takes down its own part, the reverse of
        // the order in SetUp.
        for (int i = 0; i < MESSAGE_CHANNELS; i++)
            Close_Message_Channel(i);
        ScriptedDialog::TearDown();
    }
};

}

/* The own window of a channel with the check box against the hint: two
   short lines make a window of 285 x 102 (the check box's width) around
   the centre, the sheet 490 .. 790 x 423 .. 600, its page from 498, 464;
   the check box at 40, 77 of the page, the OK button on 571. */
TEST_F(MessageWindow, DontShowAgain)
{
    Open_Message_Channel();
    Set_Message_Channel_Name(0, "Hinweise");
    Collect_Program_Message("^bSchraube zu kurz");
    // The literals are split after \xCE because a hex escape swallows the hex digits that follow
    // it: "\xCEC4" would be one escape too large for a char.
    Collect_Program_Message("Abstand \xCE" "C4 zu klein\xCEr gew\x84hlt");
    kwvtest::Push_Script("snapshot message_window.png\nclick 765 577\n");
    EXPECT_EQ(Ask_Dont_Show_Again(), 1);
    int r[4];
    ASSERT_TRUE(Last_Call_Numbers("Define_Prop_Sheet(", r, 4));
    EXPECT_EQ(r[2] - r[0] + 1, 8 + 285 + 8);
    // 33 + 8 + 102 + 8 + 27 = 178, the rows 423 to 600 with both ends counted; 102 is 2 * 16 for
    // the two lines plus 70.
    EXPECT_EQ(r[3] - r[1] + 1, 33 + 8 + 2 * 16 + 70 + 8 + 27);
    kwvtest::Push_Script("click 528 538\nclick 765 577\n");
    EXPECT_EQ(Ask_Dont_Show_Again(), 0);
    kwvtest::Push_Script("click 528 538\nclick 765 577\n");
    // The same two clicks give 0 above and 1 here: the two calls report a ticked box with opposite
    // values.
    EXPECT_EQ(Show_Channel_With_Button("Immer anzeigen"), 1);
}

TEST_F(MessageWindow, ChannelInTheOwnWindow)
{
    Open_Message_Channel();
    Set_Message_Channel_Name(0, "Meldungen");
    for (int i = 0; i < 5; i++)
        Collect_Program_Message("Zeile %d mit \xCE" "Bfettem\xCEr Text", i);
    Collect_Program_Message("^2halbe Zeile");
    kwvtest::Push_Script("snapshot message_channel.png\nclick 530 599\n");
    Show_Current_Channel(MESSAGE_WINDOW);
    EXPECT_EQ(Count_Calls("Undefine_Prop_Sheet("), 1);
}

TEST_F(MessageWindow, ProgressWindow)
{
    ProgressSetup setup;
    Init_Progress_Setup(&setup, 2);
    snprintf(setup.title, sizeof setup.title, "Berechnung");
    snprintf(setup.bar[0].caption, sizeof setup.bar[0].caption, "Lastkollektive");
    setup.bar[0].maximum = 10;
    snprintf(setup.bar[1].caption, sizeof setup.bar[1].caption, "Schnitte");
    setup.bar[1].maximal = 1;
    setup.width = 400;
    Open_Progress_Window(&setup);
    EXPECT_EQ(Progress_Window_Open(), 0);                   /* not enabled */
    Enable_Progress_Window();
    Open_Progress_Window(&setup);
    ASSERT_EQ(Progress_Window_Open(), 1);
    int r[4];
    ASSERT_TRUE(Last_Call_Numbers("Define_Prop_Sheet(", r, 4));
    EXPECT_EQ(r[2] - r[0] + 1, 400);
    EXPECT_EQ(r[3] - r[1] + 1, 2 * 48 + 31);
    for (int i = 0; i < 4; i++)
        Step_Progress(0);
    Step_Progress_Text(0, "Lk 5");
    Step_Progress(1);                                       /* no maximum: no step */
    // Four plain steps and the one with a text make 5, so Step_Progress_Text advances the bar too.
    EXPECT_EQ(Get_Progress_Value(0), 5);
    EXPECT_EQ(Get_Progress_Value(1), 0);
    // -1 tells a bar that does not exist from one that stands at 0.
    EXPECT_EQ(Get_Progress_Value(5), -1);
    Set_Progress_Max(1, 3);
    Set_Progress_Value(1, 2);
    kwvtest::Save_Screen_PNG("progress_window.png");
    Remove_Progress_Bar(1);
    EXPECT_EQ(Get_Progress_Value(1), 0);
    Close_Progress_Window();
    EXPECT_EQ(Progress_Window_Open(), 0);
    // One, although the window was opened twice: the first call came before the enabling and
    // defined no sheet.
    EXPECT_EQ(Count_Calls("Undefine_Prop_Sheet("), 1);
    Disable_Progress_Window();
}

}  // namespace
}  // namespace formkit_msgwin_test
