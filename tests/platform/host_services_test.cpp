#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/testhooks.h"
#include "platform/vodudiredu.h"

namespace platform_host_services_test {
namespace {

class HostServices : public ::testing::Test {
protected:
    void SetUp() override { kwvtest::Reset(); }
};

static int Width(int font, const char* text, int len)
{
    Pop_RFont(font);
    int ext[4] = {-9, -9, -9, -9};
    int w = pxQTxX(text, len, ext);
    EXPECT_EQ(ext[0], 0);
    EXPECT_EQ(ext[1] - ext[0], w);
    Push_RFont();
    return w;
}

/* The fonts are proportional: a text is as wide as its characters, each as
   wide as its glyph. The bold bit (the text struck twice, a pixel apart)
   gives each glyph one pixel more, so that the letters keep their gaps;
   the other style bits do not change the font. */
TEST_F(HostServices, TextExtentsAreProportional)
{
    EXPECT_EQ(Width(0x1000, "", 0), 0);
    EXPECT_EQ(Width(0x1000, "abcdef", 2), Width(0x1000, "ab", 2));
    EXPECT_LT(Width(0x1000, "iiii", 4), Width(0x1000, "WWWW", 4));
    EXPECT_EQ(Width(0x11000, "Vorschrift", 10), Width(0x1000, "Vorschrift", 10) + 10);
    EXPECT_EQ(Width(0x21000, "Vorschrift", 10), Width(0x1000, "Vorschrift", 10));
    EXPECT_LT(Width(0x1002, "Vorschrift", 10), Width(0x1000, "Vorschrift", 10));
    EXPECT_LT(Width(0x1000, "Vorschrift", 10), Width(0x1001, "Vorschrift", 10));
    /* a symbol the text face lacks (0x86, parallel) still takes room */
    EXPECT_GT(Width(0x1000, "\x86", 1), 0);
}

/* Font 0 is the dialog font the pages were laid out for: 8 pt at 96 dpi,
   about 6 pixels a character, so that the captions fit their places: the
   edition list of 16 characters shows "EC 3 - Ausgabe 2010" whole, and
   "maximale Ausnutzung" (bold: set in the bold font, drawn twice) ends before
   "U" 135 pixels to the right of it. */
TEST_F(HostServices, DialogFontFitsThePage)
{
    Init_RFont();
    EXPECT_EQ(RFONT_HEIGHT, 13);
    EXPECT_EQ(RFONT_WIDTH + RFONT_SPACE, 7);
    double average = Width(0x1000, "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ", 52) / 52.0;
    EXPECT_GT(average, 5.0);
    EXPECT_LT(average, 7.0);
    EXPECT_LT(Width(0x1000, "EC 3 - Ausgabe 2010", 19), 16 * (RFONT_WIDTH + RFONT_SPACE));
    EXPECT_LT(Width(0x11000, "maximale Ausnutzung", 19) + 1, 135);
}

TEST_F(HostServices, FontStackReturnsToPrevious)
{
    Init_RFont();
    EXPECT_EQ(RFONT_HEIGHT, 13);
    EXPECT_EQ(RFONT_WIDTH, 6);
    EXPECT_EQ(RFONT_SPACE, 1);
    Pop_RFont(0x1002);
    EXPECT_EQ(RFONT_HEIGHT, 10);
    Pop_RFont(0x1001);
    EXPECT_EQ(RFONT_HEIGHT, 16);
    Push_RFont();
    EXPECT_EQ(RFONT_HEIGHT, 10);
    Push_RFont();
    EXPECT_EQ(RFONT_HEIGHT, 13);
    Push_RFont();                       /* nothing left to return to */
    EXPECT_EQ(RFONT_HEIGHT, 13);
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

}  // namespace
}  // namespace platform_host_services_test
