#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/testhooks.h"
#include "platform/vodudiredu.h"

class HostServices : public ::testing::Test {
protected:
    void SetUp() override { kwvtest::Reset(); }
};

/* Font 0: advance 8 pixels, extent of n characters is 8n - 3 wide. */
TEST_F(HostServices, RasterFontExtents)
{
    struct Case { int font; const char* text; int len; int width; };
    static const Case CASES[] = {
        {0x1000, "abc", 3, 8 * 3 - 3},
        {0x1000, "", 0, 0},
        {0x1000, "abcdef", 2, 8 * 2 - 3},
        {0x1002, "abc", 3, 6 * 3 - 3},
        {0x1001, "abc", 3, 10 * 3 - 3},
        {0x11000, "abc", 3, 8 * 3 - 3},     /* bold bit ignored */
    };
    for (const Case& c : CASES) {
        Pop_RFont(c.font);
        int ext[4] = {-9, -9, -9, -9};
        EXPECT_EQ(pxQTxX(c.text, c.len, ext), c.width) << c.font << " " << c.text;
        EXPECT_EQ(ext[0], 0);
        EXPECT_EQ(ext[1] - ext[0], c.width);
        Push_RFont();
    }
}

TEST_F(HostServices, FontStackReturnsToPrevious)
{
    Init_RFont();
    EXPECT_EQ(RFONT_HEIGHT, 16);
    EXPECT_EQ(RFONT_WIDTH, 7);
    EXPECT_EQ(RFONT_SPACE, 1);
    Pop_RFont(0x1002);
    EXPECT_EQ(RFONT_HEIGHT, 12);
    Pop_RFont(0x1001);
    EXPECT_EQ(RFONT_HEIGHT, 20);
    Push_RFont();
    EXPECT_EQ(RFONT_HEIGHT, 12);
    Push_RFont();
    EXPECT_EQ(RFONT_HEIGHT, 16);
    Push_RFont();                       /* nothing left to return to */
    EXPECT_EQ(RFONT_HEIGHT, 16);
}

TEST_F(HostServices, EnvironmentOverridesAndEmptyValues)
{
    kwvtest::Set_Env("KWV_TEST_A", "x");
    ASSERT_NE(KWVGetEnv("KWV_TEST_A"), nullptr);
    EXPECT_STREQ(KWVGetEnv("KWV_TEST_A"), "x");
    kwvtest::Set_Env("KWV_TEST_A", "");
    EXPECT_EQ(KWVGetEnv("KWV_TEST_A"), nullptr);
    kwvtest::Set_Env("PATH", nullptr);
    EXPECT_EQ(KWVGetEnv("PATH"), nullptr);
    kwvtest::Reset();
    EXPECT_NE(KWVGetEnv("PATH"), nullptr);
    EXPECT_EQ(KWVGetEnv(nullptr), nullptr);
}

TEST_F(HostServices, ApplicationNumber)
{
    EXPECT_EQ(CurOb_Application_Number(), 152);
    kwvtest::Set_Application_Number(160);
    EXPECT_EQ(CurOb_Application_Number(), 160);
    kwvtest::Reset();
    EXPECT_EQ(CurOb_Application_Number(), 152);
}

TEST_F(HostServices, MessageBoxesAreRecorded)
{
    Init_Message();
    Set_Message_Title("Lesefehler");
    Fill_Message("Die Daten können nicht gelesen werden!");
    Fill_Message("voreingestellte Werte gesetzt!");
    Draw_Message();
    PrintMessage("!! ACHTUNG !!\nZeile %d", 2);
    Init_Message();
    Fill_Message("Aktuelle Bearbeitung abbrechen?");
    EXPECT_EQ(Answer_is_Yes(1), 1);

    const auto& m = kwvtest::Messages();
    ASSERT_EQ(m.size(), 3u);
    EXPECT_EQ(m[0].title, "Lesefehler");
    ASSERT_EQ(m[0].lines.size(), 2u);
    EXPECT_EQ(m[0].lines[0], "Die Daten k\x94nnen nicht gelesen werden!");
    EXPECT_EQ(m[0].kind, 0);
    ASSERT_EQ(m[1].lines.size(), 2u);
    EXPECT_EQ(m[1].lines[0], "!! ACHTUNG !!");
    EXPECT_EQ(m[1].lines[1], "Zeile 2");
    EXPECT_EQ(m[2].kind, 1);
    EXPECT_EQ(m[2].answer, 1);
    kwvtest::Reset();
    EXPECT_TRUE(kwvtest::Messages().empty());
}

static int Dummy_Fprintf(FILE*, const char*, ...) { return 0; }

TEST_F(HostServices, StdioTableRegistration)
{
    static KWVStdioTable table = {};
    table.count = 18;
    table.fprintf_fn = Dummy_Fprintf;
    KWVSetStdioFctPtr(&table);
    EXPECT_EQ(KWV_STDIO_FCT, &table);
    EXPECT_EQ(KWV_STDIO_FCT->count, 18);
    KWVSetStdioFctPtr(nullptr);
}

TEST_F(HostServices, ColoursAreExactRgb)
{
    EXPECT_EQ(Nearest_RGB_Color(1, 2, 3), 0x20000000 | (3 << 16) | (2 << 8) | 1);
    EXPECT_EQ(Nearest_Color_Index(240, 240, 240), 0x20F0F0F0);
    int r, g, b;
    pxQCR(GetKWVColor(-1), &r, &g, &b);
    EXPECT_EQ(r, 212);
    EXPECT_EQ(g, 208);
    EXPECT_EQ(b, 200);
    pxQCR(-3, &r, &g, &b);
    EXPECT_EQ(r, 64);
    pxQCR(BUTTON_CI, &r, &g, &b);
    EXPECT_EQ(r, 212);
    EXPECT_EQ(b, 200);
}
