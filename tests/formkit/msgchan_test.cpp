/*
 * Exercises the program's message output: a text goes to the host's box, to the console, nowhere,
 * or into a numbered channel, depending on the current mode or one passed for a single call. Boxes
 * are checked through the records of the test hooks, console text by capturing stdout. The mode,
 * the console fallback and the channels outlive a single call, so the fixture puts them back
 * around each test. Channels are opened first, filled through the collecting calls, then counted,
 * shown, asked about or printed.
 */
#include "formkit/msgchan.h"

#include <gtest/gtest.h>

#include <string>

#include "itools/iprlwrt.h"
#include "platform/testhooks.h"
#include "stahl_ec3/stahl_ec3.h"

namespace formkit_msgchan_test {
namespace {

namespace {

class Messages : public ::testing::Test {
protected:
    void SetUp() override
    {
        kwvtest::Reset();
        Message_System_On();
        Set_Message_Mode(MESSAGE_HOST);
        Set_Message_Console_Fallback(nullptr);
        for (int i = 0; i < MESSAGE_CHANNELS; i++)
            Close_Message_Channel(i);
    }
    // SetUp runs again so that a mode, fallback or open channel left by this test does not reach
    // the next one.
    void TearDown() override
    {
        SetUp();
        kwvtest::Reset();
    }
    // Takes a plain function pointer, so the lambdas passed here cannot capture; what they need
    // must be static or global.
    std::string Console(void (*run)())
    {
        testing::internal::CaptureStdout();
        run();
        return testing::internal::GetCapturedStdout();
    }
};

}

/* The start mode: the host's box, without the leading codes; nothing in
   batch mode or while the system is off. */
TEST_F(Messages, HostBoxMode)
{
    EXPECT_EQ(Print_Program_Message("^b^2Achtung %d", 3), 1);
    ASSERT_EQ(kwvtest::Messages().size(), 1u);
    EXPECT_EQ(kwvtest::Messages()[0].lines, std::vector<std::string>{"Achtung 3"});
    EXPECT_EQ(Print_Program_Message("%s", ""), 0);
    REFRESH_MODE = 1;
    EXPECT_EQ(Print_Program_Message("im Stapel"), 0);
    // Put back before the system is switched off, so that the next zeros come from the switch
    // alone.
    REFRESH_MODE = 0;
    Message_System_Off();
    EXPECT_EQ(Print_Program_Message("aus"), 0);
    EXPECT_EQ(Print_Warning(MESSAGE_HOST, "aus"), 0);
    Message_System_On();
    // Still the one box from the start: the four calls that returned 0 opened none.
    EXPECT_EQ(kwvtest::Messages().size(), 1u);
    /* texts are cut at 499 characters */
    Print_Program_Message("%s", std::string(600, 'x').c_str());
    EXPECT_EQ(kwvtest::Messages().back().lines[0].size(), 499u);
}

TEST_F(Messages, ConsoleAndWrappers)
{
    EXPECT_EQ(Console([] {
                  Set_Message_Mode(MESSAGE_CONSOLE);
                  // -1 names no mode of its own, so the current one applies.
                  Print_Warning(-1, "x");
                  Print_Error(-1, "Wert %d", 4);
                  Print_Hint_Now("Hinweis");
                  Print_Program_Message("^pZeile");
              }),
              "WARNUNG: x!\nFEHLER: Wert 4!\nHINWEIS: Hinweis.\nZeile\n");
    /* a mode given for one message; the mode before comes back */
    EXPECT_EQ(Console([] {
                  Set_Message_Mode(MESSAGE_SUPPRESS);
                  Print_Program_Message("still");
                  Print_Program_Message_To(MESSAGE_CONSOLE, "laut");
                  Print_Error(MESSAGE_CONSOLE, "e");
                  Print_Program_Message("wieder still");
              }),
              "laut\nFEHLER: e!\n");
    EXPECT_TRUE(kwvtest::Messages().empty());
    EXPECT_EQ(Get_Message_Mode(), MESSAGE_SUPPRESS);
    /* with the console fallback, host messages go to the console for good */
    int anything = 0;
    EXPECT_EQ(Console([] {
                  Set_Message_Mode(MESSAGE_HOST);
                  // Static, so that the registered address stays valid after the lambda has
                  // returned.
                  static int target = 0;
                  Set_Message_Console_Fallback(&target);
                  Print_Program_Message("umgeleitet");
              }),
              "umgeleitet\n");
    (void)anything;
    // The fallback changed the mode itself, not just the route of that one message.
    EXPECT_EQ(Get_Message_Mode(), MESSAGE_CONSOLE);
    EXPECT_TRUE(kwvtest::Messages().empty());
}

/* Collected lines: duplicates of more than two characters once; a channel
   grows by ten lines. */
TEST_F(Messages, ChannelsCollect)
{
    int ch = Open_Message_Channel();
    ASSERT_EQ(ch, 0);
    Set_Message_Mode(MESSAGE_COLLECT);
    Print_Warning(-1, "Schraube zu kurz");
    Print_Warning(-1, "Schraube zu kurz");
    Print_Program_Message("ab");
    Print_Program_Message("ab");
    // Four prints leave three lines: the repeated warning is dropped, while "ab" with its two
    // characters is kept twice, at 1 and 2.
    EXPECT_EQ(Message_Channel_Count(ch), 3);
    EXPECT_STREQ(Get_Message_Channel_Line(ch, 0), "^bWARNUNG: Schraube zu kurz!\n");
    EXPECT_STREQ(Get_Message_Channel_Line(ch, 2), "ab\n");
    // Eight different texts, so none is dropped as a duplicate: 3 + 8 = 11 lines, one more than
    // ten, and the capacity becomes 20.
    for (int i = 0; i < 8; i++)
        Collect_Program_Message("Zeile %d", i);
    EXPECT_EQ(Message_Channel_Count(ch), 11);
    EXPECT_EQ(Message_Channel_Capacity(ch), 20);
    /* a line slot holds 498 characters and the newline */
    Collect_Program_Message("%s", std::string(499, 'y').c_str());
    EXPECT_EQ(std::string(Get_Message_Channel_Line(ch, 11)), std::string(498, 'y') + "\n");
    Close_Message_Channel(ch);
    EXPECT_EQ(Message_Channel_Count(ch), 0);
    /* into a free channel nothing is collected */
    Collect_Program_Message("verloren");
    EXPECT_EQ(Current_Channel_Count(), 0);
}

TEST_F(Messages, TenChannelsAtMost)
{
    for (int i = 0; i < MESSAGE_CHANNELS; i++)
        EXPECT_EQ(Open_Message_Channel(), i);
    EXPECT_EQ(Open_Message_Channel(), -1);
    // 2 means a number outside the channels, 1 a channel that is not open, 0 success; naming a
    // channel answers with the same codes.
    EXPECT_EQ(Select_Message_Channel(10), 2);
    Close_Message_Channel(4);
    EXPECT_EQ(Select_Message_Channel(4), 1);
    EXPECT_EQ(Select_Message_Channel(3), 0);
    EXPECT_EQ(Set_Message_Channel_Name(4, "x"), 1);
    EXPECT_EQ(Set_Message_Channel_Name(12, "x"), 2);
    EXPECT_EQ(Set_Message_Channel_Name(3, "Meldungen"), 0);
    EXPECT_EQ(Message_Channel_Count(11), 0);
    // Channel 4 is the only free one, so its number is given out again.
    EXPECT_EQ(Open_Message_Channel(), 4);
}

TEST_F(Messages, ShowingAChannel)
{
    int ch = Open_Message_Channel();
    Collect_Program_Message("^bEins");
    Collect_Program_Message("Zwei");
    Set_Message_Channel_Symbol(ch, 2);
    Show_Message_Channel(ch, MESSAGE_HOST);
    ASSERT_EQ(kwvtest::Messages().size(), 1u);
    EXPECT_EQ(kwvtest::Messages()[0].lines, (std::vector<std::string>{"Eins", "Zwei"}));
    EXPECT_EQ(kwvtest::Calls().back(), "Set_Message_Symbol(2,1,0,0)");
    // Showing does not empty the channel: the lines already shown in the box come again.
    EXPECT_EQ(Console([] { Show_Current_Channel(MESSAGE_CONSOLE); }), "Eins\nZwei\n");
    // The script holds one answer, used up by the first question.
    kwvtest::Push_Script("answer no\n");
    EXPECT_EQ(Ask_Message_Channel_Yes(), 0);
    EXPECT_EQ(kwvtest::Messages().back().kind, 1);
    EXPECT_EQ(Ask_Message_Channel_No(), 0);                 /* no answer in the script: the default */
    Set_Message_Mode(MESSAGE_CONSOLE);
    size_t boxes = kwvtest::Messages().size();
    EXPECT_EQ(Ask_Message_Channel_Yes(), 1);
    EXPECT_EQ(kwvtest::Messages().size(), boxes);           /* nothing asked in console mode */
    Message_System_Off();
    EXPECT_EQ(Ask_Dont_Show_Again(), 1);
    EXPECT_EQ(kwvtest::Messages().size(), boxes);
}

TEST_F(Messages, ChannelIntoThePrintList)
{
    Open_Message_Channel();
    Collect_Program_Message("Erste Zeile");
    Collect_Program_Message("Zweite");
    FILE* f = tmpfile();
    Print_Message_Channel(f);
    // Back to the start, since the printing left the position at the end.
    rewind(f);
    std::string printed;
    // An int, so that EOF stays distinct from every byte read.
    int c;
    while ((c = fgetc(f)) != EOF)
        printed += (char)c;
    fclose(f);
    EXPECT_NE(printed.find("╬bErste Zeile"), std::string::npos);
    EXPECT_NE(printed.find("╬bZweite"), std::string::npos);
    // Collected lines already end in a newline; printing must not add an empty line after them.
    EXPECT_EQ(printed.find("Zeile\n\n"), std::string::npos);
}

}  // namespace
}  // namespace formkit_msgchan_test
