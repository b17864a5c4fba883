#include "formkit/waitbox.h"

#include <gtest/gtest.h>

#include <vector>

#include "formkit/msgchan.h"
#include "platform/testhooks.h"
#include "platform/vodudiredu.h"

namespace formkit_waitbox_test {
namespace {

namespace {

class WaitBox : public ::testing::Test {
protected:
    void SetUp() override
    {
        kwvtest::Reset();
        kwvtest::Set_Env("KWV_SCREEN", "1280x1024");
        ASSERT_EQ(Init_Grafik_Mode(), 0);
        Message_System_On();
    }
    void TearDown() override
    {
        Stop_Busy_Animation();
        Close_Wait_Box();
        kwvtest::Reset();
    }
    static std::vector<int> Pixels(int x0, int y0, int x1, int y1)
    {
        std::vector<int> p;
        for (int y = y0; y <= y1; y++)
            for (int x = x0; x <= x1; x++)
                p.push_back(kwvtest::Pixel(x, y));
        return p;
    }
};

}

TEST_F(WaitBox, StopWithoutAnimationReturnsZero)
{
    EXPECT_EQ(Stop_Busy_Animation(), 0);
}

/* The thread draws its frames over the box and, stopped, is joined after
   it put back what lay under the box: right after the stop the screen is
   as before, and a second stop finds no thread left to join. How long the
   stop takes is the machine's business, not the test's. */
TEST_F(WaitBox, AnimationRunsAndRestoresTheScreen)
{
    pxFgc(Nearest_RGB_Color(10, 200, 30));
    pxRect(600, 450, 700, 560);
    std::vector<int> before = Pixels(590, 440, 730, 580);
    int x = 1280 / 2 - 41, y = 1024 / 2 - 41;
    std::vector<int> under = Pixels(x, y, x + 83, y + 83);
    Start_Busy_Animation(-1, 100);                          /* a negative coordinate centres it */
    bool drawn = false;
    for (int i = 0; i < 6000 && !drawn; i++) {           /* a minute at most, on a loaded machine */
        KWVSleep(10);
        drawn = Pixels(x, y, x + 83, y + 83) != under;
    }
    EXPECT_TRUE(drawn);
    kwvtest::Save_Screen_PNG("waitbox_animation.png");
    EXPECT_EQ(Stop_Busy_Animation(), 1);
    EXPECT_EQ(Pixels(590, 440, 730, 580), before);
    EXPECT_EQ(Stop_Busy_Animation(), 0);
}

TEST_F(WaitBox, BoxWithStatusLine)
{
    EXPECT_EQ(Wait_Box_Open(), 0);
    Update_Wait_Box("nicht offen");
    EXPECT_TRUE(kwvtest::Messages().empty());
    EXPECT_EQ(Show_Wait_Box_Format("Schritt %d von %d", 1, 3), 1);
    EXPECT_EQ(Wait_Box_Open(), 1);
    ASSERT_EQ(kwvtest::Messages().size(), 1u);
    const kwvtest::MessageRecord& box = kwvtest::Messages()[0];
    EXPECT_EQ(box.kind, 2);
    ASSERT_EQ(box.lines.size(), 8u);
    EXPECT_EQ(box.lines[6], "................... Bitte etwas Geduld ...................");
    Update_Wait_Box("Schritt %d von %d", 2, 3);
    EXPECT_EQ(kwvtest::Messages().size(), 1u);             /* the box stays, the line changes */
    bool status = false;
    for (const std::string& c : kwvtest::Calls())
        if (c == "pxBTxt(640,565,640,565,Schritt 2 von 3,210)")
            status = true;
    EXPECT_TRUE(status);
    kwvtest::Save_Screen_PNG("waitbox_status.png");
    /* while the message system is off the box stays open */
    Message_System_Off();
    Close_Wait_Box();
    EXPECT_EQ(Wait_Box_Open(), 1);
    EXPECT_EQ(Show_Wait_Box_Format("x"), 0);
    Message_System_On();
    Close_Wait_Box();
    EXPECT_EQ(Wait_Box_Open(), 0);
    EXPECT_EQ(kwvtest::Calls().back(), "Quit_Message()");
}

}  // namespace
}  // namespace formkit_waitbox_test
