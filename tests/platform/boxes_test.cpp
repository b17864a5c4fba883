#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/testhooks.h"
#include "platform/vodudiredu.h"

namespace platform_boxes_test {
namespace {

/* Message boxes on a headless screen: drawn, waiting for the script's
   answer, taking their default (and saying so) when it has none. */
class Boxes : public ::testing::Test {
protected:
    void SetUp() override
    {
        kwvtest::Reset();
        kwvtest::Set_Env("KWV_BACKEND", "headless");
        kwvtest::Set_Env("KWV_SCREEN", "640x480");
        ASSERT_EQ(Init_Grafik_Mode(), 0);
        Init_Prop_Sheets();
        Set_NoFrameFlag_to_Next_PropSheet();
        Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, 0, "", 120, 1);
        Activate_Prop_Sheet();
    }
    void TearDown() override { kwvtest::Reset(); }
    /* "Aktuelle Bearbeitung abbrechen?" asked with a default; the answer,
       and what went to standard error */
    int Ask(int default_answer, std::string* err)
    {
        testing::internal::CaptureStderr();
        Init_Message();
        Fill_Message("Aktuelle Bearbeitung abbrechen?");
        int a = Answer_is_Yes(default_answer);
        *err = testing::internal::GetCapturedStderr();
        return a;
    }
};

struct AnswerCase {
    const char* script;
    int default_answer, expected;
};

/* "Ja" and "Nein" sit side by side, centred at the bottom of the box. */
static const AnswerCase ANSWERS[] = {
    {"answer no\n", 1, 0},
    {"answer yes\n", 0, 1},
    {"key enter\n", 1, 1},           /* Enter presses the default button */
    {"key enter\n", 0, 0},
    {"key esc\n", 1, 0},             /* Esc says no */
    {"key j\n", 0, 1},
    {"key n\n", 1, 0},
};

TEST_F(Boxes, QuestionsWaitForTheirAnswer)
{
    for (const AnswerCase& c : ANSWERS) {
        kwvtest::Push_Script(c.script);
        std::string err;
        EXPECT_EQ(Ask(c.default_answer, &err), c.expected) << c.script;
        EXPECT_EQ(err, "") << c.script;
        EXPECT_EQ(kwvtest::Messages().back().answer, c.expected);
    }
    /* a click on a button answers with it: learn where the box stands, then
       press "Nein" (right of the centre) and "Ja" (left of it) */
    const kwvtest::MessageRecord& m = kwvtest::Messages().back();
    int centre = (m.x0 + m.x1) / 2, y = m.y1 - 25;
    std::string err;
    kwvtest::Push_Script("click " + std::to_string(centre + 40) + " " + std::to_string(y) + "\n");
    EXPECT_EQ(Ask(1, &err), 0);
    kwvtest::Push_Script("click " + std::to_string(centre - 40) + " " + std::to_string(y) + "\n");
    EXPECT_EQ(Ask(0, &err), 1);
    EXPECT_EQ(err, "");
}

/* The box is on the screen while it waits (a snapshot taken then shows it)
   and gone afterwards. */
TEST_F(Boxes, ShownWhileWaitingAndRemovedAfter)
{
    const char* t = std::getenv("TEMP");
    std::string png = std::string((t && *t) ? t : "/tmp") + "/boxes_snapshot.png";
    int before = kwvtest::Pixel(320, 240);
    kwvtest::Push_Script("snapshot " + png + "\nanswer yes\n");
    Init_Message();
    Set_Message_Title("Lesefehler");
    Fill_Message("Die Daten k\x94nnen nicht gelesen werden!");
    Draw_Message();
    const kwvtest::MessageRecord& m = kwvtest::Messages().back();
    ASSERT_LT(m.x0, m.x1);
    EXPECT_EQ(kwvtest::PNG_Pixel(png.c_str(), m.x1 - 10, m.y0 + 3), 0x0A246A);   /* title bar */
    EXPECT_EQ(kwvtest::PNG_Pixel(png.c_str(), m.x0 + 2, m.y1 - 2), 0xD4D0C8);    /* the box's face */
    EXPECT_EQ(kwvtest::Pixel(320, 240), before);                               /* screen restored */
    std::remove(png.c_str());
}

/* Without an answer in the script a box takes its default and writes one
   line to standard error, so that a test or a user sees it; the script's
   next entry is left for the page. */
TEST_F(Boxes, UnansweredBoxTakesItsDefaultAndSaysSo)
{
    kwvtest::Push_Script("move 5 5\n");
    std::string err;
    EXPECT_EQ(Ask(1, &err), 1);
    EXPECT_NE(err.find("Meldung ohne Antwort"), std::string::npos) << err;
    EXPECT_NE(err.find("Aktuelle Bearbeitung abbrechen?"), std::string::npos) << err;
    EXPECT_EQ(Ask(0, &err), 0);
    KWVMessage rec;
    InitKWVMessage(&rec);
    EXPECT_EQ(GetKWVMessage(0x40000022, &rec), 0x20);           /* the move is still there */
    /* an OK box with the same */
    testing::internal::CaptureStderr();
    Init_Message();
    Fill_Message("Der aktuelle Datenzustand wurde gesichert.");
    Draw_Message();
    err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Der aktuelle Datenzustand wurde gesichert."), std::string::npos) << err;
}

/* Long lines are wrapped to the box; the help viewer's box names its topic. */
TEST_F(Boxes, LongLinesWrapAndHelpNamesItsTopic)
{
    kwvtest::Push_Script("answer yes\nanswer yes\n");
    std::string line;
    for (int i = 0; i < 30; ++i)
        line += "Wort" + std::to_string(i) + " ";
    PrintMessage("%s", line.c_str());
    const kwvtest::MessageRecord& m = kwvtest::Messages().back();
    EXPECT_LE(m.x1 - m.x0 + 1, NPIXEL_X);
    EXPECT_GT(m.y1 - m.y0, 100);                                 /* several lines high */
    Helpview("di303_komponente_%d", 15);
    ASSERT_EQ(kwvtest::Help_Topics().size(), 1u);
    EXPECT_EQ(kwvtest::Messages().back().title, "Hilfe");
    ASSERT_EQ(kwvtest::Messages().back().lines.size(), 1u);
    EXPECT_NE(kwvtest::Messages().back().lines[0].find("di303_komponente_15"), std::string::npos);
}

/* Without a screen (batch mode) a box is only recorded: nothing on standard
   error, a question takes its default. */
TEST(BoxesWithoutScreen, RecordedOnly)
{
    kwvtest::Reset();
    testing::internal::CaptureStderr();
    Init_Message();
    Fill_Message("Lesefehler !!!");
    Draw_Message();
    EXPECT_EQ(Answer_is_Yes(0), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    ASSERT_EQ(kwvtest::Messages().size(), 2u);
    EXPECT_EQ(kwvtest::Messages()[0].lines[0], "Lesefehler !!!");
    EXPECT_GT(kwvtest::Messages()[0].x0, kwvtest::Messages()[0].x1);   /* not drawn */
    kwvtest::Reset();
}

}  // namespace
}  // namespace platform_boxes_test
